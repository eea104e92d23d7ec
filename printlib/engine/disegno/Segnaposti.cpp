// The placeholders that data fields draw in place of their values.
#include "Segnaposti.h"

#include "LimitiValori.h"

#include <algorithm>
#include <cmath>

namespace {

int ArrotondaPari(double v)
{
    return int(std::nearbyint(v));
}

// How a name longer than the field's width shows.
enum class NomeLungo
{
    Tagliato,
    Intero
};

// "<" shown "___" ">", exactly nCar characters when the name fits: the width for the name is
// nCar - 2; `nome` decides whether it fits, `mostrato` (the name or its short form) is written.
QString Segnaposto(const QString &nome, const QString &mostrato, double nCar, NomeLungo lungo)
{
    // Bounded before it becomes an int: a count beyond the limits fills no more than the limit.
    const int k = ArrotondaPari(std::clamp(std::isfinite(nCar) ? nCar : 0.0, -double(ConteggioMassimo),
                                           double(ConteggioMassimo))
                                - 2);
    if (k > 0 && nome.size() < k)
        return QLatin1Char('<') + mostrato + QString(qMax<qsizetype>(0, k - mostrato.size()), QLatin1Char('_'))
            + QLatin1Char('>');
    if (k < 1 || lungo == NomeLungo::Intero)
        return QLatin1Char('<') + mostrato + QLatin1Char('>');
    return QLatin1Char('<') + mostrato.left(k) + QLatin1Char('>');
}

} // namespace

QString SegnapostoCampo(const QString &t, double nCar)
{
    return Segnaposto(t, t, nCar, NomeLungo::Tagliato);
}

QString SegnapostoColonna(const QString &nome, double nCar)
{
    QString mostrato = nome;
    if (nome == QLatin1String("Sconto"))
        mostrato = QStringLiteral("S.to");
    else if (nome.startsWith(QStringLiteral("Quantità")))
        mostrato = QStringLiteral("Quant.");
    else if (nome == QLatin1String("UnitMis"))
        mostrato = QStringLiteral("U.M.");
    return Segnaposto(nome, mostrato, nCar, NomeLungo::Tagliato);
}

QString SegnapostoRigo(const QString &rigo, double nCar)
{
    QString mostrato = rigo;
    if (rigo.startsWith(QStringLiteral("Quantità_")))
        mostrato = QStringLiteral("Q.") + rigo.right(3);
    else if (rigo.startsWith(QLatin1String("Peso_")))
        mostrato = QStringLiteral("P.") + rigo.right(3);
    return Segnaposto(rigo, mostrato, nCar, NomeLungo::Intero);
}
