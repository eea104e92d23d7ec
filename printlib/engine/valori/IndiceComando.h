#pragma once
// The index of a command string and the state of a reading over it: what the readings, the key
// readers and the vertex readers of this group share. Not seen outside the group.

#include "CaratteriLetti.h"
#include "EstraiValore.h"
#include "FormaValori.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

// The most segments a string's index looks through one by one; beyond them it finds a key through
// a table of the segments of each key.
inline constexpr int SegmentiSenzaTabella = 24;

// A string cut at its bars: segment 0 is the text before the first bar, segment k >= 1 the
// text after bar k; a segment is closed when a bar follows it. A closed segment k >= 1 that
// holds a '=' is a field, its key the text before that '='.
class IndiceComando
{
public:
    explicit IndiceComando(const QString &s);

    int Numero() const { return int(segmenti.size()); }
    bool Chiuso(int k) const { return segmenti.at(k).chiuso; }
    // The key of segment k (k >= 1), or a null view when it has no '='.
    QStringView Chiave(int k) const
    {
        const Segmento &g = segmenti.at(k);
        return g.uguale < 0 ? QStringView() : QStringView(testo).mid(g.inizio, g.uguale);
    }
    QStringView TestoSegmento(int k) const
    {
        const Segmento &g = segmenti.at(k);
        return QStringView(testo).mid(g.inizio, g.lunghezza);
    }
    // The value of field k; long values are made once, whatever the number of readings.
    QString Valore(int k) const
    {
        const Segmento &g = segmenti.at(k);
        const qsizetype lunghezza = g.lunghezza - g.uguale - 1;
        if (lunghezza <= 64)
            return testo.mid(g.inizio + g.uguale + 1, lunghezza);
        auto it = valori.constFind(k);
        if (it == valori.constEnd())
            it = valori.insert(k, testo.mid(g.inizio + g.uguale + 1, lunghezza));
        return *it;
    }
    // f(key, value) for each closed field, in order.
    template <class F> void PerOgniCampo(F &&f) const
    {
        const QChar *d = testo.constData();
        for (qsizetype k = 1; k < segmenti.size(); ++k) {
            const Segmento &g = segmenti[k];
            if (g.chiuso && g.uguale >= 0)
                f(QStringView(d + g.inizio, g.uguale), QStringView(d + g.inizio + g.uguale + 1, g.lunghezza - g.uguale - 1));
        }
    }
    qsizetype InizioValore(int k) const { return segmenti.at(k).inizio + segmenti.at(k).uguale + 1; }
    qsizetype LunghezzaValore(int k) const { return segmenti.at(k).lunghezza - segmenti.at(k).uguale - 1; }

    // The first segment k in [da, a) whose key is `chiave` and for which accetta(k) holds; -1.
    template <class F> int Primo(QStringView chiave, int da, int a, F &&accetta) const
    {
        da = std::max(da, 1);
        a = std::min(a, Numero());
        if (tabella.isEmpty()) {
            const QChar *d = testo.constData();
            const qsizetype n = chiave.size();
            for (int k = da; k < a; ++k) {
                const Segmento &g = segmenti[k];
                if (g.uguale == n && (n == 0 || std::memcmp(d + g.inizio, chiave.data(), size_t(n) * sizeof(QChar)) == 0)
                    && accetta(k))
                    return k;
            }
            return -1;
        }
        const auto it = tabella.constFind(chiave);
        if (it == tabella.constEnd())
            return -1;
        for (auto p = std::lower_bound(it->cbegin(), it->cend(), da); p != it->cend() && *p < a; ++p)
            if (accetta(*p))
                return *p;
        return -1;
    }

    const QString testo;
    // The vertex fields of the string, every index, walked once.
    const QList<VerticeComando> &Vertici() const
    {
        if (!vertici) {
            const qint64 prima = CaratteriLetti();
            vertici = VerticiComando(testo, std::numeric_limits<qint32>::max());
            lettiDopo = CaratteriLetti() - prima;
        } else if (!verticiContati) {
            ContaCaratteriLetti(lettiDopo);
        }
        verticiContati = true;
        return *vertici;
    }
    // What the index has read since it was made (its vertex fields).
    qint64 LettiDopo() const { return lettiDopo; }
    // A kept index taken again by a later drawing: its vertex walk is charged again when that
    // drawing first needs it, as a new index's would be, whatever kind needed it before.
    void ContaVerticiDiNuovo() const { verticiContati = false; }

private:
    mutable std::optional<QList<VerticeComando>> vertici;
    mutable qint64 lettiDopo = 0;
    mutable bool verticiContati = false;
    struct Segmento
    {
        qsizetype inizio;
        qsizetype lunghezza;
        qsizetype uguale; // from the segment's start; -1 without one
        bool chiuso;
    };
    // A command string has a dozen fields or so: they are held in the index itself, which stays
    // small enough for the allocator's quick reuse (a page makes and frees thousands of them).
    QVarLengthArray<Segmento, 16> segmenti;
    QHash<QStringView, QList<int>> tabella;
    mutable QHash<int, QString> valori;
};

// True when `a` and `b` share their data: a copy of a string is read by the string's reading.
inline bool StessiDati(const QString &a, const QString &b)
{
    return !a.isEmpty() && a.constData() == b.constData() && a.size() == b.size();
}

struct LetturaComando::Stato
{
    std::shared_ptr<const IndiceComando> indice;
    struct Campo
    {
        QString chiave;
        QString valore;
    };
    QList<Campo> anteposti;
    struct Modifica
    {
        int segmento;
        QString chiave;
        QString valore;
    };
    QList<Modifica> modifiche;
    int da = 0;
    int a = 0;
    bool chiudi = false;
    int spostati = 0; // points 1..spostati moved by (sx, sy)
    double sx = 0.0, sy = 0.0;
    LetturaComando::Stato *precedente = nullptr;
    const LetturaComando *proprietario = nullptr;

    const Modifica *ModificaDi(int k) const
    {
        for (const Modifica &m : modifiche)
            if (m.segmento == k)
                return &m;
        return nullptr;
    }
    bool Chiuso(int k) const { return indice->Chiuso(k) || (chiudi && k == a - 1); }
    QStringView Chiave(int k) const
    {
        const Modifica *m = ModificaDi(k);
        return m ? QStringView(m->chiave) : indice->Chiave(k);
    }
    // The segment of the first field of `chiave` as read (closed, or any when `aperti`), and
    // the change that holds it when one does; -1 when there is none.
    std::pair<int, const Modifica *> Trova(QStringView chiave, bool aperti) const
    {
        int migliore = INT_MAX;
        const Modifica *trovata = nullptr;
        for (const Modifica &m : modifiche)
            if (m.segmento >= da && m.segmento < a && m.segmento < migliore && m.chiave == chiave
                && (aperti || Chiuso(m.segmento))) {
                migliore = m.segmento;
                trovata = &m;
            }
        const int k = indice->Primo(chiave, da, std::min(a, migliore),
                                    [&](int j) { return (aperti || Chiuso(j)) && !ModificaDi(j); });
        if (k >= 0)
            return {k, nullptr};
        return {trovata ? migliore : -1, trovata};
    }
    // The moved value of segment k when it is the first field of a moved point; null otherwise.
    QString Spostato(int k) const
    {
        if (spostati <= 0)
            return QString();
        char asse = 0;
        const QStringView chiave = indice->Chiave(k);
        const qint32 i = chiave.isNull() ? 0 : IndiceVertice(chiave, asse);
        if (i < 1 || i > spostati || indice->Primo(chiave, 1, indice->Numero(), [&](int j) { return indice->Chiuso(j); }) != k)
            return QString();
        const double v = NumeroValore(indice->Valore(k)).value_or(0.0);
        return DueDecimali(v + (asse == 'x' ? sx : sy));
    }
    // The value of `chiave` as read, or nothing.
    std::optional<QString> Valore(QStringView chiave) const
    {
        for (const Campo &c : anteposti)
            if (c.chiave == chiave)
                return c.valore;
        const auto [k, m] = Trova(chiave, false);
        if (k < 0)
            return std::nullopt;
        if (m)
            return m->valore;
        if (QString v = Spostato(k); !v.isNull())
            return v;
        return indice->Valore(k);
    }
    // The value of `chiave` as a view into the string, for a reading of it as it stands.
    std::optional<QStringView> ValoreInPosto(QStringView chiave) const
    {
        Q_ASSERT(Invariata());
        const int k = indice->Primo(chiave, da, a, [&](int j) { return indice->Chiuso(j); });
        if (k < 0)
            return std::nullopt;
        return QStringView(indice->testo).mid(indice->InizioValore(k), indice->LunghezzaValore(k));
    }
    bool Invariata() const
    {
        return anteposti.isEmpty() && modifiche.isEmpty() && da == 0 && a == indice->Numero() && !chiudi
            && spostati == 0;
    }
    bool SoloSpostata() const
    {
        return anteposti.isEmpty() && modifiche.isEmpty() && da == 0 && a == indice->Numero() && !chiudi;
    }
};

// The reading in force for `s` (one sharing its data) on this thread, or null.
const LetturaComando::Stato *StatoDi(const QString &s);

// NumeroPuntiPoligono and PuntiPoligono (VerticiComando.h) of the string of `indice` read as it
// stands, charged as a reading in force charges them.
qsizetype NumeroPuntiPoligono(const IndiceComando &indice, qint32 n);
QList<QPointF> PuntiPoligono(const IndiceComando &indice, qint32 n, std::pair<QString, QString> *illeggibile);

// The white colour written with digit grouping, which reads as 16711680.
inline bool BiancoRaggruppato(QStringView valore)
{
    return valore == u"16.711.680" || valore == u"16 711 680";
}
