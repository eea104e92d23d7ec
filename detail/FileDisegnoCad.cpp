// The CAD drawing file: a six-line header, then "Linea", "Cerchio" and "Testo" records,
// one value a line ended by CR LF.
#include "FileDisegnoCad.h"

#include <QBuffer>
#include <QIODevice>

#include "platform/Cp1252.h"
#include "platform/Regionale.h"

QString NumeroCad(float valore)
{
    const QString t = Regionale::TestoNumero(valore);
    return (t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t) + QLatin1Char(' ');
}

QString NumeroCad(qint64 valore)
{
    const QString t = Regionale::TestoNumero(valore);
    return (valore < 0 ? t : QLatin1Char(' ') + t) + QLatin1Char(' ');
}

QByteArray IntestazioneCad()
{
    QByteArray byte;
    QBuffer buffer(&byte);
    buffer.open(QIODevice::WriteOnly);
    FileDisegnoCad(buffer).intestazione();
    return byte;
}

bool FileDisegnoCadRiconosciuto(const QByteArray &inizio)
{
    return inizio.startsWith(IntestazioneCad());
}

FileDisegnoCad::FileDisegnoCad(QIODevice &dispositivo) : m_dev(dispositivo) {}

// The checks run in order: a failed earlier write wins, then a line break is refused before riga,
// which adds its own code-page check.
void FileDisegnoCad::testo(const QString &valore, const QString &campo)
{
    if (!ok())
        return;
    // A text is one line: a line break would shift every line after it.
    if (valore.contains(QLatin1Char('\r')) || valore.contains(QLatin1Char('\n'))) {
        m_errore =
            QStringLiteral("Record %1 (Testo), %2 \"%3\": il testo va a capo, il file ne contiene una riga sola.")
                .arg(m_record)
                .arg(campo, valore);
        return;
    }
    riga(valore, campo);
}

// Once m_errore is set every later line is dropped, so the file ends midway through a record and
// ok() stays false. Messages name m_record, which already counts the record under way.
void FileDisegnoCad::riga(const QString &valore, const QString &campo)
{
    if (!ok())
        return;
    // Every line in Windows-1252: a text the code page cannot hold would not come back as written.
    bool intero = true;
    // Conversion and CR LF happen before the write, so an unrepresentable character leaves nothing
    // of the line in the file.
    const QByteArray byte = Cp1252::fromUnicode(valore, &intero) + "\r\n";
    if (!intero) {
        m_errore = QStringLiteral(
                       "Record %1 (Testo), %2 \"%3\": il testo contiene caratteri che il file non può contenere (%4).")
                       .arg(m_record)
                       .arg(campo, valore, Cp1252::unrepresentable(valore));
        return;
    }
    // A short write counts as a failure; an empty or generic "Unknown error" from the device is
    // replaced by a message of its own.
    if (m_dev.write(byte) != byte.size()) {
        m_errore = m_dev.errorString();
        if (m_errore.isEmpty() || m_errore == QLatin1String("Unknown error"))
            m_errore = QStringLiteral("Scrittura non riuscita.");
    }
}

// The value is narrowed to float before dividing, so 123.4 cm becomes 12.34 in single precision.
void FileDisegnoCad::coordinata(double valore)
{
    // Coordinates are held in single precision, and so is their tenth.
    numero(static_cast<float>(valore) / 10.0f);
}

// The header lines are 15, 5, "OFF", 5, "OFF", 5, with numbers in the NumeroCad form.
void FileDisegnoCad::intestazione()
{
    intero(15);
    intero(5);
    riga(QStringLiteral("OFF"));
    intero(5);
    riga(QStringLiteral("OFF"));
    intero(5);
}

void FileDisegnoCad::dislineacad(double x1, double y1, double x2, double y2)
{
    // The record number goes up before any line is written, so an error names the record it
    // stopped in.
    ++m_record;
    riga(QStringLiteral("Linea"));
    intero(colorecad);
    numero(spessorecad);
    intero(tipolineacad);
    coordinata(x1);
    coordinata(y1);
    coordinata(x2);
    coordinata(y2);
}

// The pen colour is written twice, and the radius is written as the x of a point on the circle at
// the centre's height. For centre (50, 20) and radius 5 the last four values are 5, 2, 5.5 and 2.
void FileDisegnoCad::cerchio(int tipo, double x, double y, double r)
{
    ++m_record;
    riga(QStringLiteral("Cerchio"));
    intero(tipo);
    intero(colorecad);
    intero(colorecad);
    numero(spessorecad);
    intero(tipolineacad);
    coordinata(x);
    coordinata(y);
    numero(static_cast<float>(x) / 10.0f + static_cast<float>(r) / 10.0f);
    coordinata(y);
}

void FileDisegnoCad::discerchiopienocad(double x, double y, double r)
{
    cerchio(6, x, y, r);
}

void FileDisegnoCad::discerchiocad(double x, double y, double r)
{
    cerchio(7, x, y, r);
}

// The record holds the reference point, the nine values as given (not divided), the font face,
// then the text. The last two lines go through testo, so a line break or an unrepresentable
// character stops the record after its numbers.
void FileDisegnoCad::scrivitestocad(double x, double y, const std::array<float, 9> &valori, const QString &carattere,
                                    const QString &testo)
{
    ++m_record;
    riga(QStringLiteral("Testo"));
    coordinata(x);
    coordinata(y);
    for (float v : valori)
        numero(v);
    this->testo(carattere, QStringLiteral("tipo di carattere"));
    this->testo(testo, QStringLiteral("testo"));
}

void FileDisegnoCad::disrettcad(double x1, double y1, double x2, double y2)
{
    dislineacad(x1, y1, x2, y1);
    dislineacad(x2, y1, x2, y2);
    dislineacad(x2, y2, x1, y2);
    dislineacad(x1, y1, x1, y2);
}
