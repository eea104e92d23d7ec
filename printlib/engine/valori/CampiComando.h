#pragma once
// A command string read as it stands, walked once, its keys then looked up without another
// walk: what a page's drawing reads each of its commands with before it paints them.
//
// The values answer as the key readers answer for a string read as it stands (EstraiValore.h):
// the first closed field of a key counts, a missing key reads 0, False or "", and the white
// colour written with grouping reads 16711680. A value that does not read gives nothing.

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>
#include <utility>

class IndiceComando;
class LimitiDelTipo;

class CampiComando
{
public:
    // The walk is charged as any reading of the string is (CaratteriLetti.h).
    explicit CampiComando(const QString &specifica);
    ~CampiComando();
    CampiComando(const CampiComando &) = delete;
    CampiComando &operator=(const CampiComando &) = delete;

    // `chiave` as the renderers name it, with its bar and equals sign: "|x1=". With `da`, only the
    // fields from field `da` on are looked at (a reading from a field on, LetturaComando::DalCampo).
    std::optional<double> Numero(QStringView chiave, int da = 1) const;
    std::optional<qint32> Intero(QStringView chiave, int da = 1) const;
    std::optional<bool> Booleano(QStringView chiave, int da = 1) const;
    // As clsEstrai_Valore gives it, a missing key as "".
    QString Testo(QStringView chiave, int da = 1) const;
    // The first field whose key is `chiave` ("Carattere"), closed or not, as DalCampo finds it, and
    // where it starts in the string (after its bar); -1 when there is none.
    int Campo(QStringView chiave) const;
    qsizetype InizioCampo(int campo) const;

    // The points of a polygon of n vertices, as PuntiPoligono gives them for the string read as
    // it stands (empty, `illeggibile` set, at an unreadable value), and how many points the count
    // before drawing finds (NumeroPuntiPoligono). Each answer is charged as those charge it.
    QList<QPointF> PuntiPoligono(qint32 n, std::pair<QString, QString> *illeggibile) const;
    qsizetype NumeroPuntiPoligono(qint32 n) const;

    // True when a field of the string holds a value beyond the limits of the kind (LimitiDelTipo).
    bool OltreILimiti(const LimitiDelTipo &limiti) const;

    const QString &Specifica() const;
    // What its walks have cost: the string's, and its vertex fields' once they were looked for.
    qint64 Letti() const;

private:
    const IndiceComando &Indice() const;
    // The index lives here, not on the heap: a page reads thousands of strings one after another.
    alignas(std::max_align_t) unsigned char m_spazio[640];
};
