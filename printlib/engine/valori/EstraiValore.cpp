// Reading and writing the keys of command strings, and the numbers, integers and booleans
// their values hold in the regional format.
#include "EstraiValore.h"

#include "FormaValori.h"

#include "platform/Regionale.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cstring>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <limits>

namespace {

thread_local qint64 caratteriLetti = 0;
thread_local qint64 sogliaLetture = std::numeric_limits<qint64>::max();
thread_local void (*osservatoreLetture)() = nullptr;
// Set once, as the page's work loads, for every thread.
void (*spesaLetture)(qint64) = nullptr;

// ---------------------------------------------------------------- the index of one string

// A string cut at its bars: segment 0 is the text before the first bar, segment k >= 1 the
// text after bar k; a segment is closed when a bar follows it. A closed segment k >= 1 that
// holds a '=' is a field, its key the text before that '='.
class Indice
{
public:
    explicit Indice(const QString &s) : testo(s)
    {
        const QChar *d = s.constData();
        const qsizetype n = s.size();
        qsizetype inizio = 0, uguale = -1;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = d[i].unicode();
            if (c == u'|') {
                segmenti.append({inizio, i - inizio, uguale, true});
                inizio = i + 1;
                uguale = -1;
            } else if (c == u'=' && uguale < 0) {
                uguale = i - inizio;
            }
        }
        segmenti.append({inizio, n - inizio, uguale, false});
        ContaCaratteriLetti(n);
        // Beyond a few fields a key is found through a table, not by looking at each field.
        if (segmenti.size() > 24)
            for (int k = 1; k < int(segmenti.size()); ++k)
                if (segmenti.at(k).uguale >= 0)
                    tabella[Chiave(k)].append(k);
    }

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
        if (!vertici)
            vertici = VerticiComando(testo, std::numeric_limits<qint32>::max());
        return *vertici;
    }

private:
    mutable std::optional<QList<VerticeComando>> vertici;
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

// The indexes kept by the MemoriaLetture in force, by the data of their strings.
thread_local QHash<const QChar *, std::shared_ptr<const Indice>> *memoria = nullptr;

bool StessiDati(const QString &a, const QString &b)
{
    return !a.isEmpty() && a.constData() == b.constData() && a.size() == b.size();
}

} // namespace

struct LetturaComando::Stato
{
    std::shared_ptr<const Indice> indice;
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

namespace {

thread_local LetturaComando::Stato *letturaInCima = nullptr;

const LetturaComando::Stato *StatoDi(const QString &s)
{
    for (const LetturaComando::Stato *l = letturaInCima; l; l = l->precedente)
        if (StessiDati(s, l->indice->testo))
            return l;
    return nullptr;
}

// `Variabile` as a key the index answers: "|key=" with no bar or '=' in the key itself.
std::optional<QStringView> ChiaveSemplice(const QString &Variabile)
{
    const qsizetype n = Variabile.size();
    const char16_t *d = reinterpret_cast<const char16_t *>(Variabile.constData());
    if (n < 3 || d[0] != u'|' || d[n - 1] != u'=')
        return std::nullopt;
    for (qsizetype i = 1; i < n - 1; ++i)
        if (d[i] == u'|' || d[i] == u'=')
            return std::nullopt;
    return QStringView(d + 1, n - 2);
}

// Where the value of `Variabile` lies in `Specifica`: start and length, or nothing.
std::optional<std::pair<qsizetype, qsizetype>> PosizioneValore(const QString &Variabile, const QString &Specifica)
{
    if (Variabile.isEmpty())
        return std::nullopt;
    qsizetype pos = -1;
    const qsizetype m = Variabile.size(), n = Specifica.size();
    if (m <= 32) {
        // A key is short: compared where its first two characters stand, in one walk.
        const QChar *s = Specifica.constData(), *k = Variabile.constData();
        for (qsizetype i = 0; i + m <= n; ++i)
            if (s[i] == k[0] && (m == 1 || s[i + 1] == k[1]) && QStringView(s + i, m) == QStringView(k, m)) {
                pos = i;
                break;
            }
    } else {
        pos = Specifica.indexOf(Variabile, 0, Qt::CaseSensitive);
    }
    if (pos < 0) {
        ContaCaratteriLetti(n);
        return std::nullopt;
    }
    // Skip the key's own bar, so the search finds the bar that closes the value.
    const qsizetype inizioRicerca = Variabile.startsWith(QLatin1Char('|')) ? pos + 1 : pos;
    const qsizetype barra = Specifica.indexOf(QLatin1Char('|'), inizioRicerca);
    const qsizetype inizioValore = pos + Variabile.size();
    ContaCaratteriLetti(barra < 0 ? n : barra + 1);
    // A bar inside the key itself would close the value before it starts: no value.
    if (barra < 0 || barra == pos || barra < inizioValore)
        return std::nullopt;
    return std::make_pair(inizioValore, barra - inizioValore);
}

// The white colour written with digit grouping, which reads as 16711680.
bool BiancoRaggruppato(QStringView valore)
{
    return valore == u"16.711.680" || valore == u"16 711 680";
}

} // namespace

qint64 CaratteriLetti()
{
    return caratteriLetti;
}

void ContaCaratteriLetti(qint64 n)
{
    if (n <= 0)
        return;
    caratteriLetti += n;
    if (caratteriLetti > sogliaLetture && osservatoreLetture) {
        sogliaLetture = std::numeric_limits<qint64>::max();
        osservatoreLetture();
    }
    if (spesaLetture)
        spesaLetture(n);
}

void RegistraSpesaLetture(void (*spendi)(qint64 caratteri))
{
    spesaLetture = spendi;
}

void OsservaLetture(qint64 soglia, void (*osservatore)())
{
    sogliaLetture = osservatore ? soglia : std::numeric_limits<qint64>::max();
    osservatoreLetture = osservatore;
}

// ---------------------------------------------------------------- readings

LetturaComando::LetturaComando(const QString &specifica, bool conserva) : m_stato(new Stato)
{
    if (const Stato *in = StatoDi(specifica)) {
        *m_stato = *in;
    } else {
        const auto tenuto = memoria && !specifica.isEmpty() ? memoria->constFind(specifica.constData())
                                                           : QHash<const QChar *, std::shared_ptr<const Indice>>::const_iterator();
        if (memoria && !specifica.isEmpty() && tenuto != memoria->constEnd() && StessiDati(specifica, (*tenuto)->testo)) {
            m_stato->indice = *tenuto;
        } else {
            m_stato->indice = std::make_shared<const Indice>(specifica);
            if (conserva && memoria && !specifica.isEmpty())
                memoria->insert(specifica.constData(), m_stato->indice);
        }
        m_stato->a = m_stato->indice->Numero();
    }
    m_stato->precedente = letturaInCima;
    m_stato->proprietario = this;
    letturaInCima = m_stato;
}

LetturaComando::~LetturaComando()
{
    Q_ASSERT(letturaInCima == m_stato);
    letturaInCima = m_stato->precedente;
    delete m_stato;
}

bool LetturaComando::Sostituisci(QStringView chiave, const QString &valore, const QString &nuovaChiave)
{
    const QString nuova = nuovaChiave.isNull() ? chiave.toString() : nuovaChiave;
    for (Stato::Campo &c : m_stato->anteposti)
        if (c.chiave == chiave) {
            c.chiave = nuova;
            c.valore = valore;
            return true;
        }
    const auto [k, m] = m_stato->Trova(chiave, false);
    if (k < 0)
        return false;
    if (m) {
        auto &modifica = const_cast<Stato::Modifica &>(*m);
        modifica.chiave = nuova;
        modifica.valore = valore;
    } else {
        m_stato->modifiche.append({k, nuova, valore});
    }
    return true;
}

void LetturaComando::Anteponi(const QString &chiave, const QString &valore)
{
    m_stato->anteposti.append({chiave, valore});
}

bool LetturaComando::DalCampo(QStringView chiave)
{
    const int k = m_stato->Trova(chiave, true).first;
    if (k < 0)
        return false;
    m_stato->da = k;
    return true;
}

void LetturaComando::SoloCampi(int primo, int ultimo)
{
    Q_ASSERT(primo >= 1 && ultimo + 1 < m_stato->indice->Numero());
    m_stato->da = primo;
    m_stato->a = ultimo + 1;
    m_stato->chiudi = true;
}

void LetturaComando::SpostaPunti(int p, double sx, double sy)
{
    Q_ASSERT(m_stato->SoloSpostata() && m_stato->spostati == 0);
    m_stato->spostati = p;
    m_stato->sx = sx;
    m_stato->sy = sy;
}

void LetturaComando::SostituisciCampo(int campo, const QString &chiave, const QString &valore)
{
    for (Stato::Modifica &m : m_stato->modifiche)
        if (m.segmento == campo) {
            m.chiave = chiave;
            m.valore = valore;
            return;
        }
    m_stato->modifiche.append({campo, chiave, valore});
}

bool LetturaComando::Invariata() const
{
    return m_stato->Invariata();
}

namespace {

// The last string written out, with the reading it came from: a report made again and again of
// the same reading (each line of a text that fails alike) writes it once.
struct UltimaScritta
{
    std::shared_ptr<const Indice> indice;
    QList<std::pair<QString, QString>> anteposti;
    QList<std::tuple<int, QString, QString>> modifiche;
    int da = 0, a = 0, spostati = 0;
    bool chiudi = false;
    double sx = 0.0, sy = 0.0;
    QString testo;
};
thread_local UltimaScritta ultimaScritta;

} // namespace

QString LetturaComando::Testo() const
{
    const Stato &st = *m_stato;
    if (st.Invariata())
        return st.indice->testo;
    UltimaScritta chiave;
    chiave.indice = st.indice;
    for (const Stato::Campo &c : st.anteposti)
        chiave.anteposti.append({c.chiave, c.valore});
    for (const Stato::Modifica &m : st.modifiche)
        chiave.modifiche.append({m.segmento, m.chiave, m.valore});
    chiave.da = st.da;
    chiave.a = st.a;
    chiave.spostati = st.spostati;
    chiave.chiudi = st.chiudi;
    chiave.sx = st.sx;
    chiave.sy = st.sy;
    const UltimaScritta &u = ultimaScritta;
    if (u.indice == chiave.indice && u.anteposti == chiave.anteposti && u.modifiche == chiave.modifiche
        && u.da == chiave.da && u.a == chiave.a && u.spostati == chiave.spostati && u.chiudi == chiave.chiudi
        && u.sx == chiave.sx && u.sy == chiave.sy)
        return u.testo;
    QString r;
    if (st.da == 0)
        r += st.indice->TestoSegmento(0);
    for (const Stato::Campo &c : st.anteposti)
        r += QLatin1Char('|') + c.chiave + QLatin1Char('=') + c.valore;
    for (int k = std::max(st.da, 1); k < st.a; ++k) {
        r += QLatin1Char('|');
        if (const Stato::Modifica *m = st.ModificaDi(k))
            r += m->chiave + QLatin1Char('=') + m->valore;
        else if (const QString v = st.Spostato(k); !v.isNull())
            r += st.indice->Chiave(k).toString() + QLatin1Char('=') + v;
        else
            r += st.indice->TestoSegmento(k);
    }
    if (st.chiudi)
        r += QLatin1Char('|');
    ContaCaratteriLetti(r.size());
    chiave.testo = r;
    ultimaScritta = std::move(chiave);
    return r;
}

const LetturaComando *LetturaDi(const QString &specifica)
{
    const LetturaComando::Stato *l = StatoDi(specifica);
    return l ? l->proprietario : nullptr;
}

std::optional<QString> ValoreLettoGrezzo(const QString &specifica, QStringView chiave)
{
    const LetturaComando::Stato *st = StatoDi(specifica);
    return st ? st->Valore(chiave) : std::nullopt;
}

bool PerOgniCampoLetto(const QString &specifica, void (*f)(void *, QStringView, QStringView), void *contesto)
{
    const LetturaComando::Stato *st = StatoDi(specifica);
    if (!st || !st->Invariata())
        return false;
    st->indice->PerOgniCampo([&](QStringView chiave, QStringView valore) { f(contesto, chiave, valore); });
    return true;
}

QString ComandoLetto(const QString &specifica)
{
    const LetturaComando *l = LetturaDi(specifica);
    return l && !l->Invariata() ? l->Testo() : specifica;
}

MemoriaLetture::MemoriaLetture(qsizetype attese) : m_propria(memoria == nullptr)
{
    if (m_propria) {
        memoria = new QHash<const QChar *, std::shared_ptr<const Indice>>();
        memoria->reserve(attese);
    }
}

MemoriaLetture::~MemoriaLetture()
{
    if (m_propria) {
        delete memoria;
        memoria = nullptr;
    }
}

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
        const std::optional<double> v =
            BiancoRaggruppato(valore) ? std::optional<double>(16711680.0) : Regionale::ToNumber(valore);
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
const QList<VerticeComando> &VerticiLettiContati(const LetturaComando::Stato &st, qint32 n)
{
    const QList<VerticeComando> &vertici = st.indice->Vertici();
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
        return NumeroPuntiDeiVertici(VerticiLettiContati(*st, n), n);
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
            return PuntiDeiVertici(st->indice->testo, VerticiLettiContati(*st, n), n, illeggibile);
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

bool ValoreAmmesso(const QString &valore)
{
    return !valore.contains(QLatin1Char('|')) && !valore.contains(QLatin1Char('\n'))
        && !valore.contains(QLatin1Char('\r'));
}

namespace {

// A string read changed is written whole before it is written to.
void ScriviLetto(QString &Specifica)
{
    if (const LetturaComando *l = LetturaDi(Specifica); l && !l->Invariata())
        Specifica = l->Testo();
}

// The value of `Variabile` as the reading in force reads `Specifica`: nothing when none is in
// force; a null string for a missing key.
std::optional<QString> ValoreLetto(const QString &Variabile, const QString &Specifica, QString *scritto)
{
    const LetturaComando::Stato *st = StatoDi(Specifica);
    if (!st)
        return std::nullopt;
    if (const std::optional<QStringView> chiave = ChiaveSemplice(Variabile)) {
        const std::optional<QString> v = st->Valore(*chiave);
        if (!v)
            return QString();
        return v->isNull() ? QString(QLatin1String("")) : *v;
    }
    // A key the index does not answer (a bar or '=' inside it): the string as read is walked.
    if (!st->Invariata())
        *scritto = st->proprietario->Testo();
    return std::nullopt;
}

} // namespace

bool ScriviValoreChiave(QString &Specifica, const QString &Variabile, const QString &valore)
{
    ScriviLetto(Specifica);
    const auto posizione = PosizioneValore(Variabile, Specifica);
    if (!posizione || !ValoreAmmesso(valore))
        return false;
    Specifica.replace(posizione->first, posizione->second, valore);
    return true;
}

bool RinominaChiave(QString &Specifica, const QString &Variabile, const QString &nuovaChiave, const QString &valore)
{
    ScriviLetto(Specifica);
    const auto posizione = PosizioneValore(Variabile, Specifica);
    if (!posizione || !ValoreAmmesso(valore) || !ValoreAmmesso(nuovaChiave) || nuovaChiave.contains(QLatin1Char('=')))
        return false;
    // The key's own text lies just before its value: its bar stays, the rest is written anew.
    const qsizetype chiave = posizione->first - Variabile.size() + (Variabile.startsWith(QLatin1Char('|')) ? 1 : 0);
    Specifica.replace(chiave, posizione->first + posizione->second - chiave, nuovaChiave + QLatin1Char('=') + valore);
    return true;
}

QString clsEstrai_Valore(const QString &Variabile, const QString &Specifica)
{
    QString valore;
    QString scritto;
    if (std::optional<QString> letto = ValoreLetto(Variabile, Specifica, &scritto)) {
        if (letto->isNull())
            return QString();
        valore = *letto;
    } else {
        const QString &testo = scritto.isNull() ? Specifica : scritto;
        const auto posizione = PosizioneValore(Variabile, testo);
        if (!posizione)
            return QString();
        valore = testo.mid(posizione->first, posizione->second);
        if (valore.isNull())
            valore = QLatin1String("");
    }
    if (valore == QLatin1String("Falso"))
        return QStringLiteral("False");
    if (valore == QLatin1String("Vero"))
        return QStringLiteral("True");
    if (BiancoRaggruppato(valore))
        return QStringLiteral("16711680");
    return valore;
}

std::optional<double> NumeroValore(const QString &valore)
{
    if (valore.isNull())
        return 0.0;
    return Regionale::ToNumber(valore);
}

namespace {

std::optional<qint32> Intero(const std::optional<double> &v)
{
    if (!v)
        return std::nullopt;
    // Range test before rounding to the integer type, so huge values never overflow it.
    if (*v < double(std::numeric_limits<qint32>::min()) - 0.5 || *v >= double(std::numeric_limits<qint32>::max()) + 0.5)
        return std::nullopt;
    return qint32(Regionale::ArrotondaPari(*v));
}

} // namespace

std::optional<qint32> InteroValore(const QString &valore)
{
    return Intero(NumeroValore(valore));
}

std::optional<double> NumeroChiave(const QString &Variabile, const QString &Specifica)
{
    // Read as it stands: the value is read where it lies.
    if (const LetturaComando::Stato *st = StatoDi(Specifica); st && st->Invariata())
        if (const std::optional<QStringView> chiave = ChiaveSemplice(Variabile)) {
            const std::optional<QStringView> valore = st->ValoreInPosto(*chiave);
            if (!valore)
                return 0.0; // as a null value
            if (BiancoRaggruppato(*valore))
                return 16711680.0;
            return Regionale::ToNumber(*valore);
        }
    QString scritto;
    const std::optional<QString> letto = ValoreLetto(Variabile, Specifica, &scritto);
    if (letto && letto->isNull())
        return 0.0; // as a null value
    QStringView valore;
    if (letto) {
        valore = *letto;
    } else {
        const QString &testo = scritto.isNull() ? Specifica : scritto;
        const auto posizione = PosizioneValore(Variabile, testo);
        if (!posizione)
            return 0.0; // as a null value
        valore = QStringView(testo).mid(posizione->first, posizione->second);
    }
    if (BiancoRaggruppato(valore)) // as clsEstrai_Valore gives it
        return 16711680.0;
    return Regionale::ToNumber(valore);
}

std::optional<qint32> InteroChiave(const QString &Variabile, const QString &Specifica)
{
    return Intero(NumeroChiave(Variabile, Specifica));
}

std::optional<bool> BooleanoValore(const QString &valore)
{
    if (valore.isNull())
        return false;
    const QString t = valore.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<double> v = Regionale::ToNumber(t);
    if (!v)
        return std::nullopt;
    return *v != 0.0;
}

double NumeroOZero(const QString &valore)
{
    return NumeroValore(valore).value_or(0.0);
}

qint32 InteroOZero(const QString &valore)
{
    return InteroValore(valore).value_or(0);
}

bool BooleanoOFalso(const QString &valore)
{
    return BooleanoValore(valore).value_or(false);
}

const QStringList &NomiComandi()
{
    static const QStringList nomi = {
        QStringLiteral("Linea"),
        QStringLiteral("Polilinea"),
        QStringLiteral("Cerchio"),
        QStringLiteral("Arco"),
        QStringLiteral("Testo"),
        QStringLiteral("Testo Esteso"),
        QStringLiteral("Superficie"),
        QStringLiteral("Rettangolo"),
        QStringLiteral("Immagine"),
        QStringLiteral("Immagine Prodotto"),
        QStringLiteral("Quota"),
        QStringLiteral("New Page"),
        QStringLiteral("Data Stampa"),
        QStringLiteral("Titolo Documento"),
        QStringLiteral("Campo Azienda"),
        QStringLiteral("Campo Cliente"),
        QStringLiteral("Campo Utente"),
        QStringLiteral("Campo Tecnico"),
        QStringLiteral("Campo Parrocchia"),
        QStringLiteral("Campo Pratica"),
        QStringLiteral("Campo Testata"),
        QStringLiteral("Campo Titolare"),
        QStringLiteral("Campo Fornitore"),
        QStringLiteral("Campo Prodotto Magazzino"),
        QStringLiteral("Campo Pagine"),
        QStringLiteral("Campo Documento"),
        QStringLiteral("Campo Colonna"),
        QStringLiteral("Campo Commessa"),
        QStringLiteral("Impostazioni Righe"),
        QStringLiteral("Array Etichette"),
        QStringLiteral("Riepilogo Imponibile IVA"),
        QStringLiteral("Riepilogo Imposta x AliquotaIVA"),
        QStringLiteral("Codice a Barre"),
        QStringLiteral("Rigo DDTMac"),
        QStringLiteral("IdCarcassa"),
        QStringLiteral("Campo Aziende di Provenienza"),
        QStringLiteral("Campo Colonna AttMac"),
        QStringLiteral("Campo Colonna RegVet"),
        QStringLiteral("Campo Richiedente Macellazione"),
        QStringLiteral("Campo Bovino"),
        QStringLiteral("Campo Equino"),
        QStringLiteral("Campo Animali"),
        QStringLiteral("Campo Tecnici"),
        QStringLiteral("Campo Partita Suini"),
        QStringLiteral("Campo Partita Ovi-Caprini"),
        QStringLiteral("Campo Partita Struzzi"),
        QStringLiteral("Campo Suini"),
        QStringLiteral("Campo Ovini"),
        QStringLiteral("Campo Ovi-Caprini"),
        QStringLiteral("Campo Struzzi"),
        QStringLiteral("Campo Conti"),
        QStringLiteral("Campo SottoConti"),
        QStringLiteral("Campo Bilancio"),
        QStringLiteral("Casella di Testo"),
        QStringLiteral("CheckBox"),
        QStringLiteral("RadioButton"),
    };
    return nomi;
}

bool ComandoValido(const QString &auxCom)
{
    // Asked for each command of a page, and more than once: a look-up, not a walk of the list.
    static const QSet<QString> nomi(NomiComandi().cbegin(), NomiComandi().cend());
    return nomi.contains(auxCom);
}
