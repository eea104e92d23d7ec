#pragma once
// The CAD drawing file: a six-line header, then "Linea", "Cerchio" and "Testo" records,
// one value a line ended by CR LF. Numbers are written in the regional print form
// (decimal comma, a blank before a number that is not negative, a blank after every
// number, no trailing zeros); coordinates and radii are divided by 10 on the way out.

#include <QString>
#include <array>

class QIODevice;

// " 15 ", "-3,3 ", " 0,1 ": a number as the drawing file holds it. Single-precision
// values show up to 7 significant digits, whole numbers no separator.
QString NumeroCad(float valore);
QString NumeroCad(qint64 valore);

// The six header lines as the file holds them, and whether the first bytes of a file are
// those lines: the mark of a drawing file this program wrote.
QByteArray IntestazioneCad();
bool FileDisegnoCadRiconosciuto(const QByteArray &inizio);

// Writes records to a device opened for writing. The first failed write is remembered
// and nothing more is written; ok() and errore() tell the caller.
class FileDisegnoCad
{
public:
    explicit FileDisegnoCad(QIODevice &dispositivo);

    // The current pen, read by every line and circle record.
    qint32 colorecad = 0;
    float spessorecad = 0.1f;
    qint32 tipolineacad = 0; // 0 continuous, 1 dashed

    // The six header lines.
    void intestazione();
    // One "Linea" from (x1, y1) to (x2, y2).
    void dislineacad(double x1, double y1, double x2, double y2);
    // One "Cerchio" of kind 6 (filled) or 7 (outline), centre (x, y), radius r.
    void discerchiopienocad(double x, double y, double r);
    void discerchiocad(double x, double y, double r);
    // One "Testo": reference point, the nine values of lines 4 to 12, font face, text.
    // A font face or text that is not one line of Windows-1252 characters stops the file
    // there, as a failed write does, with an error naming the record and the field.
    void scrivitestocad(double x, double y, const std::array<float, 9> &valori, const QString &carattere,
                        const QString &testo);
    // Four "Linea": (x1,y1)-(x2,y1), (x2,y1)-(x2,y2), (x2,y2)-(x1,y2), (x1,y1)-(x1,y2).
    void disrettcad(double x1, double y1, double x2, double y2);

    bool ok() const { return m_errore.isEmpty(); }
    QString errore() const { return m_errore; }
    int numeroRecord() const { return m_record; }

private:
    void riga(const QString &valore, const QString &campo = QString());
    void testo(const QString &valore, const QString &campo);
    void numero(float valore) { riga(NumeroCad(valore)); }
    void intero(qint64 valore) { riga(NumeroCad(valore)); }
    void coordinata(double valore);
    void cerchio(int tipo, double x, double y, double r);

    QIODevice &m_dev;
    QString m_errore;
    int m_record = 0;
};
