// The vertices of command strings: their fields found in one walk, the points of a polygon, and
// the same from the reading in force.
#include "VerticiComando.h"

#include "CaratteriLetti.h"
#include "EstraiValore.h"
#include "FormaValori.h"
#include "IndiceComando.h"

#include "platform/Regionale.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <utility>

qint32 IndiceVertice(QStringView chiave, char &asse)
{
    if (chiave.size() < 2 || chiave.size() > 6 || (chiave[0] != QLatin1Char('x') && chiave[0] != QLatin1Char('y'))
        || chiave[1] == QLatin1Char('0'))
        return 0;
    qint32 k = 0;
    for (const QChar c : chiave.mid(1)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        k = k * 10 + (c.unicode() - '0');
    }
    asse = chiave[0] == QLatin1Char('x') ? 'x' : 'y';
    return k;
}

QList<VerticeComando> VerticiComando(const QString &specifica, qint32 n)
{
    QList<VerticeComando> vertici;
    // The place of each index in `vertici`: looked for among the few there are, through a table
    // once they are many. The two keys of a vertex usually stand side by side.
    constexpr qsizetype Pochi = 16;
    QHash<qint32, qsizetype> dove;
    const auto posto = [&](qint32 k) -> qsizetype {
        if (!vertici.isEmpty() && vertici.constLast().k == k)
            return vertici.size() - 1;
        if (vertici.size() <= Pochi) {
            for (qsizetype i = 0; i < vertici.size(); ++i)
                if (vertici.at(i).k == k)
                    return i;
        } else {
            if (dove.isEmpty())
                for (qsizetype i = 0; i < vertici.size(); ++i)
                    dove.insert(vertici.at(i).k, i);
            if (const auto i = dove.constFind(k); i != dove.constEnd())
                return *i;
            dove.insert(k, vertici.size());
        }
        vertici.append(VerticeComando{k});
        return vertici.size() - 1;
    };
    PerOgniCampoComando(specifica, [&](QStringView chiave, QStringView valore, qsizetype inizio) {
        char asse = 0;
        const qint32 k = IndiceVertice(chiave, asse);
        if (k < 1 || k > n)
            return;
        VerticeComando &v = vertici[posto(k)];
        if (asse == 'x' && v.inizioX < 0) {
            v.inizioX = inizio;
            v.lunghezzaX = valore.size();
        } else if (asse == 'y' && v.inizioY < 0) {
            v.inizioY = inizio;
            v.lunghezzaY = valore.size();
        }
    });
    const auto prima = [](const VerticeComando &a, const VerticeComando &b) { return a.k < b.k; };
    if (!std::is_sorted(vertici.cbegin(), vertici.cend(), prima))
        std::sort(vertici.begin(), vertici.end(), prima);
    return vertici;
}

std::optional<VerticiInPosto> VerticiLettiInPosto(const QString &specifica)
{
    const LetturaComando::Stato *st = StatoDi(specifica);
    if (!st || !st->Invariata())
        return std::nullopt;
    return VerticiInPosto{st->indice->testo, &st->indice->Vertici()};
}

QList<QPointF> VerticiOZero(const QString &specifica, qint32 n)
{
    QList<QPointF> punti(qMax<qint32>(0, n));
    for (const VerticeComando &v : VerticiComando(specifica, n)) {
        QPointF &p = punti[v.k - 1];
        if (v.inizioX >= 0)
            p.setX(NumeroOZero(specifica.mid(v.inizioX, v.lunghezzaX)));
        if (v.inizioY >= 0)
            p.setY(NumeroOZero(specifica.mid(v.inizioY, v.lunghezzaY)));
    }
    return punti;
}

QList<CampoVertice> CampiVertici(const QString &specifica, qint32 n)
{
    QList<CampoVertice> campi;
    const LetturaComando::Stato *st = StatoDi(specifica);
    if (st && !st->SoloSpostata()) {
        const QString scritta = st->proprietario->Testo();
        return CampiVertici(scritta, n);
    }
    const QList<VerticeComando> tutti = st ? QList<VerticeComando>() : VerticiComando(specifica, n);
    const QList<VerticeComando> &vertici = st ? st->indice->Vertici() : tutti;
    const QString &testo = st ? st->indice->testo : specifica;
    const auto valore = [&](qsizetype inizio, qsizetype lunghezza, char asse, qint32 k) {
        const QString v = testo.mid(inizio, lunghezza);
        if (!st || k > st->spostati)
            return v.isNull() ? QString(QLatin1String("")) : v;
        return DueDecimali(NumeroValore(v).value_or(0.0) + (asse == 'x' ? st->sx : st->sy));
    };
    for (const VerticeComando &v : vertici) {
        if (v.k > n)
            break;
        if (v.inizioX >= 0)
            campi.append({v.k, 'x', valore(v.inizioX, v.lunghezzaX, 'x', v.k)});
        if (v.inizioY >= 0)
            campi.append({v.k, 'y', valore(v.inizioY, v.lunghezzaY, 'y', v.k)});
    }
    return campi;
}

namespace {

// The points of the vertices 1..n of `vertici` (by increasing index, each holding the places of
// its values in `testo`), as PuntiPoligono gives them.
QList<QPointF> PuntiDeiVertici(QStringView testo, const QList<VerticeComando> &vertici, qint32 n,
                               std::pair<QString, QString> *illeggibile)
{
    QList<QPointF> punti;
    punti.reserve(vertici.size() * 2 + 1);
    bool letto = true;
    const auto numero = [&](qsizetype inizio, qsizetype lunghezza, char asse, qint32 k) {
        if (inizio < 0 || !letto)
            return 0.0;
        const QStringView valore = testo.mid(inizio, lunghezza);
        const std::optional<double> v = NumeroLetto(valore);
        if (v)
            return *v;
        if (illeggibile) {
            letto = false;
            *illeggibile = {QStringLiteral("|%1%2=").arg(QLatin1Char(asse)).arg(k), valore.toString()};
        }
        return 0.0;
    };
    qint32 atteso = 1;
    for (const VerticeComando &v : vertici) {
        if (v.k > n)
            break;
        if (v.k > atteso)
            punti.append(QPointF(0.0, 0.0));
        punti.append(QPointF(numero(v.inizioX, v.lunghezzaX, 'x', v.k), numero(v.inizioY, v.lunghezzaY, 'y', v.k)));
        if (!letto)
            return {};
        atteso = v.k + 1;
    }
    if (atteso <= n)
        punti.append(QPointF(0.0, 0.0));
    return punti;
}

// How many points PuntiDeiVertici gives for the vertices 1..n of `vertici` when it reads on
// through unreadable values: one a vertex, and one for each run of vertices missing.
qsizetype NumeroPuntiDeiVertici(const QList<VerticeComando> &vertici, qint32 n)
{
    qsizetype punti = 0;
    qint32 atteso = 1;
    for (const VerticeComando &v : vertici) {
        if (v.k > n)
            break;
        punti += v.k > atteso ? 2 : 1;
        atteso = v.k + 1;
    }
    return atteso <= n ? punti + 1 : punti;
}

// Digits of a vertex index as QString::number writes it.
qsizetype CifreIndice(qint32 k)
{
    qsizetype cifre = 1;
    for (; k >= 10; k /= 10)
        ++cifre;
    return cifre;
}

} // namespace

namespace {

// The vertex fields of a string read as it stands, from its index: charged what writing them
// out as a string of their own and walking that would cost, "|" and "x<k>=<value>|" for each
// field, as a changed reading costs in PuntiPoligono.
const QList<VerticeComando> &VerticiLettiContati(const IndiceComando &indice, qint32 n)
{
    const QList<VerticeComando> &vertici = indice.Vertici();
    qsizetype caratteri = 1;
    for (const VerticeComando &v : vertici) {
        if (v.k > n)
            break;
        if (v.inizioX >= 0)
            caratteri += 3 + CifreIndice(v.k) + v.lunghezzaX;
        if (v.inizioY >= 0)
            caratteri += 3 + CifreIndice(v.k) + v.lunghezzaY;
    }
    ContaCaratteriLetti(caratteri);
    return vertici;
}

} // namespace

qsizetype NumeroPuntiPoligono(const QString &specifica, qint32 n)
{
    if (n < 1)
        return 0;
    const LetturaComando::Stato *st = StatoDi(specifica);
    if (st && st->Invariata())
        return NumeroPuntiDeiVertici(VerticiLettiContati(*st->indice, n), n);
    if (!st)
        return NumeroPuntiDeiVertici(VerticiComando(specifica, n), n);
    return PuntiPoligono(specifica, n).size();
}

QList<QPointF> PuntiPoligono(const QString &specifica, qint32 n, std::pair<QString, QString> *illeggibile)
{
    if (n < 1)
        return {};
    if (const LetturaComando::Stato *st = StatoDi(specifica)) {
        if (st->Invariata()) {
            // Read as it stands: the vertex fields of its index, walked once for all its readings.
            return PuntiDeiVertici(st->indice->testo, VerticiLettiContati(*st->indice, n), n, illeggibile);
        }
        // Read changed (a label array's copy): its vertex fields as read, written out as a string
        // of their own, whose walk gives the points as the copy's would.
        QString vertici = QStringLiteral("|");
        for (const CampoVertice &c : CampiVertici(specifica, n))
            vertici += QLatin1Char(c.asse) + QString::number(c.k) + QLatin1Char('=') + c.valore + QLatin1Char('|');
        return PuntiPoligono(vertici, n, illeggibile);
    }
    return PuntiDeiVertici(specifica, VerticiComando(specifica, n), n, illeggibile);
}

qsizetype NumeroPuntiPoligono(const IndiceComando &indice, qint32 n)
{
    return n < 1 ? 0 : NumeroPuntiDeiVertici(VerticiLettiContati(indice, n), n);
}

QList<QPointF> PuntiPoligono(const IndiceComando &indice, qint32 n, std::pair<QString, QString> *illeggibile)
{
    if (n < 1)
        return {};
    return PuntiDeiVertici(indice.testo, VerticiLettiContati(indice, n), n, illeggibile);
}
