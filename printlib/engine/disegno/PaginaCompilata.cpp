// A page's commands of the common kinds read once, before the page is drawn, and drawn from
// what was read.
#include "PaginaCompilata.h"

#include "CaratteriLetti.h"
#include "DispatchComandi.h"
#include "LavoroPagina.h"
#include "LettoriComando.h"
#include "LimitiValori.h"

#include <QSemaphore>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

namespace {

// The kinds read ahead, each under the name its renderer records and reports it with.
enum class Tipo { Nessuno, Linea, Polilinea, Superficie, Rettangolo, Cerchio, Testo, TestoEsteso, Quota };

struct Nome
{
    Tipo tipo;
    QString nome;
    QString primaRiga;
    LimitiDelTipo limiti{nome};
};

const auto &Nomi()
{
    static const Nome nomi[] = {
        {Tipo::Linea, QStringLiteral("Linea"), QStringLiteral("Errore nella Stampa della Linea.")},
        {Tipo::Polilinea, QStringLiteral("Polilinea"), QStringLiteral("Errore nella Stampa della Polilinea.")},
        {Tipo::Superficie, QStringLiteral("Superficie"), QStringLiteral("Errore nella Stampa della Superficie.")},
        {Tipo::Rettangolo, QStringLiteral("Rettangolo"), QStringLiteral("Errore nella Stampa del Rettangolo.")},
        {Tipo::Cerchio, QStringLiteral("Cerchio"), QStringLiteral("Errore nella Stampa del Cerchio.")},
        {Tipo::Testo, QStringLiteral("Testo"), QStringLiteral("Errore nella Stampa del Testo.")},
        {Tipo::Quota, QStringLiteral("Quota"), QStringLiteral("Errore nella Stampa della Quota.")},
        // Each line reports under the text's title.
        {Tipo::TestoEsteso, QStringLiteral("Testo Esteso"), QStringLiteral("Errore nella Stampa del Testo.")},
    };
    return nomi;
}

const Nome *NomeDi(const QString &tipo)
{
    for (const Nome &n : Nomi())
        if (tipo == n.nome)
            return &n;
    return nullptr;
}

const Nome &NomeDi(Tipo tipo)
{
    for (const Nome &n : Nomi())
        if (n.tipo == tipo)
            return n;
    return Nomi()[0];
}

// The kind a command was read as.
template <class L> Tipo TipoDi(const L &letto)
{
    return std::visit(
        [](const auto &d) {
            using D = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<D, DatiLinea>)
                return Tipo::Linea;
            else if constexpr (std::is_same_v<D, DatiPolilinea>)
                return Tipo::Polilinea;
            else if constexpr (std::is_same_v<D, DatiSuperficie>)
                return Tipo::Superficie;
            else if constexpr (std::is_same_v<D, DatiRettangolo>)
                return Tipo::Rettangolo;
            else if constexpr (std::is_same_v<D, DatiCerchio>)
                return Tipo::Cerchio;
            else if constexpr (std::is_same_v<D, DatiTesto>)
                return Tipo::Testo;
            else if constexpr (std::is_same_v<D, DatiQuota>)
                return Tipo::Quota;
            else if constexpr (std::is_same_v<D, DatiTestoEsteso>)
                return Tipo::TestoEsteso;
            else
                return Tipo::Nessuno;
        },
        letto);
}

// Kinds that read the page's other commands as they draw them.
bool LeggeLaPagina(const QString &tipo)
{
    return tipo == u"Array Etichette" || tipo == u"Impostazioni Righe";
}

} // namespace

QStringList TipiLettiPrima()
{
    QStringList tipi;
    for (const Nome &n : Nomi())
        tipi << n.nome;
    return tipi;
}

namespace {

// The elements of the kinds whose count does not depend on their strings (ElementiOggetto: the
// points a label array would move), or -1.
qint64 ElementiFissi(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Linea:
    case Tipo::Cerchio:
    case Tipo::Quota: return 2;
    case Tipo::Rettangolo: return 4;
    default: return -1;
    }
}

} // namespace

PaginaCompilata::Letto PaginaCompilata::Leggi(double altezzaUtile, int tipo, const CampiComando &campi, qint64 &elementi,
                                              Vertici &vertici)
{
    // The elements as the count before drawing finds them (ElementiOggetto): the vertices a
    // polygon's string holds, the characters of a text.
    elementi = ElementiFissi(Tipo(tipo));
    vertici = Vertici();
    // The vertex fields of n vertices, as their renderer reads them (NumeroPuntiPoligono): the
    // points found, their walk and what each reading of them costs.
    const auto leggiVertici = [&](qint32 n, bool nelConteggio) -> qsizetype {
        if (n < 1)
            return 0;
        campi.NumeroPuntiPoligono(n); // walked, if not yet
        const LettureInSospeso lettura;
        const qsizetype punti = campi.NumeroPuntiPoligono(n);
        vertici.letti = true;
        vertici.nelConteggio = nelConteggio;
        vertici.walk = campi.Letti() - campi.Specifica().size();
        vertici.lettura = lettura.Sospese();
        return punti;
    };
    switch (Tipo(tipo)) {
    case Tipo::Linea: return LeggiLinea(campi);
    case Tipo::Cerchio: return LeggiCerchio(campi);
    case Tipo::Quota: return LeggiQuota(campi);
    case Tipo::Rettangolo: {
        DatiRettangolo d = LeggiRettangolo(campi);
        leggiVertici(4, false);
        return d;
    }
    case Tipo::Polilinea:
    case Tipo::Superficie: {
        const qint32 n = LettoreCampi{campi}.Intero(QStringLiteral("|nVert="));
        Letto d;
        if (Tipo(tipo) == Tipo::Polilinea)
            d = LeggiPolilinea(campi);
        else
            d = LeggiSuperficie(campi);
        elementi = std::max<qint64>(1, leggiVertici(n, true));
        return d;
    }
    case Tipo::Testo: {
        DatiTesto d = LeggiTestoSemplice(campi, true);
        elementi = std::max<qint64>(1, d.testo.size());
        return d;
    }
    case Tipo::TestoEsteso: {
        DatiTestoEsteso d = LeggiTestoEsteso(campi, altezzaUtile);
        // Its characters and the notice it may end with, whatever its lines.
        const qint64 caratteri = campi.Testo(QStringLiteral("|Testo=")).size();
        elementi = caratteri > 0 ? caratteri + NotaTestoOltre : 1;
        return d;
    }
    case Tipo::Nessuno: break;
    }
    throw ComandoNonCompilato();
}

std::optional<PaginaCompilata::Letto> PaginaCompilata::LeggiComando(double altezzaUtile, const QString &specifica,
                                                                    int tipo, qint64 &elementi, Vertici &vertici)
{
    // Held, and never charged: the page is charged for its strings as its renderers read them.
    const LettureInSospeso sospese;
    const CampiComando campi(specifica);
    // A value beyond the limits is its renderer's to report.
    if (campi.OltreILimiti(NomeDi(Tipo(tipo)).limiti))
        return std::nullopt;
    try {
        return Leggi(altezzaUtile, tipo, campi, elementi, vertici);
    } catch (const ComandoNonCompilato &) {
        return std::nullopt;
    }
}

namespace {

// Pages of at least so many commands to read are read by several threads at once, in runs of
// `ComandiPerTurno` commands taken in turn: the strings are read apart from one another.
constexpr size_t ComandiInParallelo = 1024;
constexpr size_t ComandiPerTurno = 256;

} // namespace

void PaginaCompilata::LeggiInParallelo(double altezzaUtile, const QList<ClsComandi> &comandi,
                                       const std::vector<std::pair<qsizetype, int>> &daLeggere)
{
    std::vector<qint64> elementi(daLeggere.size(), -1);
    std::atomic<size_t> prossimo{0};
    const size_t turni = (daLeggere.size() + ComandiPerTurno - 1) / ComandiPerTurno;
    const auto leggi = [&] {
        for (size_t t = prossimo.fetch_add(1); t < turni; t = prossimo.fetch_add(1))
            for (size_t i = t * ComandiPerTurno; i < std::min(daLeggere.size(), (t + 1) * ComandiPerTurno); ++i) {
                const auto [k, tipo] = daLeggere[i];
                try {
                    if (std::optional<Letto> letto = LeggiComando(altezzaUtile, comandi.at(k).StringaComando, tipo,
                                                                  elementi[i], m_vertici[size_t(k)]))
                        m_letti[size_t(k)] = std::move(*letto);
                    else
                        elementi[i] = -1;
                } catch (...) {
                    // Whatever went wrong reading it ahead, its renderer reads it.
                    m_letti[size_t(k)] = std::monostate();
                    elementi[i] = -1;
                }
            }
    };
    // Helpers from the pool, as many as it has free threads; this thread reads as well, and waits
    // for every helper started before the records are used.
    QSemaphore finiti;
    int avviati = 0;
    QThreadPool &pool = *QThreadPool::globalInstance();
    for (size_t h = 1; h < std::min<size_t>(turni, size_t(std::max(1, pool.maxThreadCount()))); ++h) {
        if (!pool.tryStart([&] {
                leggi();
                finiti.release();
            }))
            break;
        ++avviati;
    }
    leggi();
    finiti.acquire(avviati);
    for (size_t i = 0; i < daLeggere.size(); ++i)
        if (elementi[i] >= 0)
            m_elementi[daLeggere[i].first] = elementi[i];
}

namespace {

// The records of the pages drawn lately, their room kept for the next page: a page is drawn again
// and again (a repaint, a zoom, the next page) and its records need as much room each time.
template <class L> std::vector<std::vector<L>> &Riserva()
{
    static thread_local std::vector<std::vector<L>> riserva;
    return riserva;
}
constexpr size_t RiservaMassima = 65536; // records a kept room holds at most

} // namespace

PaginaCompilata::~PaginaCompilata()
{
    m_letti.clear();
    auto &riserva = Riserva<Letto>();
    if (m_letti.capacity() > 0 && m_letti.capacity() <= RiservaMassima && riserva.size() < 2)
        riserva.push_back(std::move(m_letti));
}

// The page is charged for reading its strings as its renderers would charge it, whichever way a
// command is drawn: the count before drawing walks every string once for the page, before the
// page's budget opens (ElementiOggetto, its reading kept for the page: one string shared by
// copies or by several kinds is walked once), and what a renderer reads again as it draws (a
// polygon's vertex fields) is charged to the budget as each command is drawn (Disegna). The
// reading made here, ahead, walks each string once, is charged to nothing itself, and learns
// what those readings cost: the count takes the commands read here as they were counted
// (Elementi), and what it would have read of them is charged here, once (ContaLetture).
PaginaCompilata::PaginaCompilata(clsModStampa &cls, const QList<ClsComandi> &comandi)
{
    m_elementi.fill(-1, comandi.size());
    if (std::any_of(comandi.cbegin(), comandi.cend(), [](const ClsComandi &c) { return LeggeLaPagina(c.NomeComando); }))
        return;
    if (auto &riserva = Riserva<Letto>(); !riserva.empty()) {
        m_letti = std::move(riserva.back());
        riserva.pop_back();
    }
    m_letti.resize(size_t(comandi.size()));
    m_vertici.assign(size_t(comandi.size()), Vertici());
    m_radice.assign(size_t(comandi.size()), -1);
    m_verticiContati.assign(size_t(comandi.size()), 0);
    // The commands to read: those of a kind read ahead that still has its own renderer (looked up
    // once for the page).
    enum : char { DaVedere, Proprio, Sostituito };
    char renderer[int(Tipo::Quota) + 1] = {};
    std::vector<std::pair<qsizetype, int>> daLeggere;
    std::vector<std::pair<qsizetype, qsizetype>> copie; // (command, the one it is a copy of)
    std::unordered_map<const QChar *, qsizetype> primi;
    primi.reserve(size_t(comandi.size()));
    for (qsizetype k = 0; k < comandi.size(); ++k) {
        const ClsComandi &c = comandi.at(k);
        const Nome *nome = NomeDi(c.NomeComando);
        if (!nome || c.StringaComando.isEmpty())
            continue;
        char &proprio = renderer[int(nome->tipo)];
        if (proprio == DaVedere)
            proprio = RendererProprio(nome->nome) ? Proprio : Sostituito;
        if (proprio == Sostituito)
            continue;
        // A string the page holds more than once (a copy sharing its data) is read once, as its
        // renderers read it once for the page (MemoriaLetture): its copies draw from that reading.
        const auto [primo, nuovo] = primi.try_emplace(c.StringaComando.constData(), k);
        m_radice[size_t(k)] = primo->second;
        if (!nuovo) {
            const ClsComandi &p = comandi.at(primo->second);
            if (p.StringaComando.size() == c.StringaComando.size() && p.NomeComando == c.NomeComando) {
                copie.emplace_back(k, primo->second);
                continue;
            }
        }
        daLeggere.emplace_back(k, int(nome->tipo));
    }
    m_altezzaUtile = AltezzaUtileMm(cls);
    if (daLeggere.size() >= ComandiInParallelo) {
        LeggiInParallelo(m_altezzaUtile, comandi, daLeggere);
    } else {
        LeggiInOrdine(comandi, daLeggere);
    }
    for (const auto &[k, primo] : copie) {
        m_letti[size_t(k)] = Copia{primo};
        m_elementi[k] = m_elementi[primo];
    }
    LasciaCondivise(comandi);
    ContaLetture(comandi);
}

void PaginaCompilata::LasciaCondivise(const QList<ClsComandi> &comandi)
{
    // The strings of the commands left to their renderers (their kind is not read ahead, their
    // renderer was replaced, their reading failed); most pages have none in common with others.
    const auto lasciato = [&](qsizetype k) {
        const Letto &l = m_letti[size_t(k)];
        if (const auto *copia = std::get_if<Copia>(&l))
            return std::holds_alternative<std::monostate>(m_letti[size_t(copia->primo)]);
        return std::holds_alternative<std::monostate>(l);
    };
    std::unordered_set<const QChar *> lasciate;
    for (qsizetype k = 0; k < comandi.size(); ++k) {
        const QString &s = comandi.at(k).StringaComando;
        if (!s.isEmpty() && (m_radice[size_t(k)] < 0 || lasciato(k)))
            lasciate.insert(s.constData());
    }
    if (lasciate.empty())
        return;
    for (qsizetype k = 0; k < comandi.size(); ++k)
        if (m_radice[size_t(k)] >= 0 && lasciate.count(comandi.at(k).StringaComando.constData())) {
            m_letti[size_t(k)] = std::monostate();
            m_elementi[k] = -1;
            m_radice[size_t(k)] = -1;
        }
}

void PaginaCompilata::ContaLetture(const QList<ClsComandi> &comandi)
{
    for (qsizetype k = 0; k < comandi.size(); ++k) {
        const qsizetype radice = m_radice[size_t(k)];
        if (radice < 0)
            continue;
        // The count walks a string the first time the page holds it (its copies and the other
        // kinds holding it find its reading kept) and reads a polygon's vertex fields each time.
        if (radice == k)
            ContaCaratteriLetti(comandi.at(k).StringaComando.size());
        const auto *copia = std::get_if<Copia>(&m_letti[size_t(k)]);
        const Vertici &v = m_vertici[size_t(copia ? copia->primo : k)];
        if (!v.letti || !v.nelConteggio)
            continue;
        if (!m_verticiContati[size_t(radice)]) {
            m_verticiContati[size_t(radice)] = 1;
            ContaCaratteriLetti(v.walk);
        }
        ContaCaratteriLetti(v.lettura);
    }
}

void PaginaCompilata::LeggiInOrdine(const QList<ClsComandi> &comandi,
                                    const std::vector<std::pair<qsizetype, int>> &daLeggere)
{
    for (const auto &[k, tipo] : daLeggere) {
        qint64 elementi = -1;
        if (std::optional<Letto> letto =
                LeggiComando(m_altezzaUtile, comandi.at(k).StringaComando, tipo, elementi, m_vertici[size_t(k)])) {
            m_letti[size_t(k)] = std::move(*letto);
            m_elementi[k] = elementi;
        }
    }
}

bool PaginaCompilata::Disegna(clsModStampa &cls, qsizetype k, const ClsComandi &comando) const
{
    if (size_t(k) >= m_letti.size())
        return false;
    // The next record is read while this one draws: a page's records are read one after another.
    if (size_t(k) + 1 < m_letti.size()) {
        const char *seguente = reinterpret_cast<const char *>(&m_letti[size_t(k) + 1]);
        __builtin_prefetch(seguente);
        __builtin_prefetch(seguente + sizeof(Letto) - 1);
    }
    if (std::holds_alternative<std::monostate>(m_letti[size_t(k)]))
        return false;
    const QString &s = comando.StringaComando;
    const Letto *lettoPtr = &m_letti[size_t(k)];
    qsizetype origine = k;
    if (const auto *copia = std::get_if<Copia>(lettoPtr)) {
        origine = copia->primo;
        lettoPtr = &m_letti[size_t(copia->primo)];
        if (std::holds_alternative<std::monostate>(*lettoPtr))
            return false;
    }
    const Letto &letto = *lettoPtr;
    const Nome &nome = NomeDi(TipoDi(letto));
    if (const auto *esteso = std::get_if<DatiTestoEsteso>(&letto)) {
        // Its lines, and the notice a text that runs past the page ends with, are told as its own.
        const ComandoInDisegno inDisegno(cls, s, false);
        DisegnaTestoEstesoLetto(cls, *esteso);
        return true;
    }
    // A command drawn in one frame is told with its own string (Segnala), as ComandoInDisegno
    // would have it.
    EseguiCorpo(cls, nome.primaRiga, s, [&](Cornice &c) {
        // What its renderer reads again as it draws, charged as it charges it: a polygon's vertex
        // fields, their walk the first time the page's drawing needs them.
        if (const Vertici &v = m_vertici[size_t(origine)]; v.letti) {
            if (char &contati = m_verticiContati[size_t(m_radice[size_t(k)])]; !contati) {
                contati = 1;
                ContaCaratteriLetti(v.walk);
            }
            ContaCaratteriLetti(v.lettura);
        }
        std::visit(
            [&](const auto &d) {
                using D = std::decay_t<decltype(d)>;
                if constexpr (std::is_same_v<D, DatiLinea>)
                    DisegnaLineaLetta(c, d, true);
                else if constexpr (std::is_same_v<D, DatiPolilinea>)
                    DisegnaPolilineaLetta(c, d, true);
                else if constexpr (std::is_same_v<D, DatiSuperficie>)
                    DisegnaSuperficieLetta(c, d, true);
                else if constexpr (std::is_same_v<D, DatiRettangolo>)
                    DisegnaRettangoloLetto(c, d, true);
                else if constexpr (std::is_same_v<D, DatiCerchio>)
                    DisegnaCerchioLetto(c, d, true);
                else if constexpr (std::is_same_v<D, DatiTesto>)
                    DisegnaTestoLetto(c, d);
                else if constexpr (std::is_same_v<D, DatiQuota>)
                    DisegnaQuotaLetta(c, d, true);
                else
                    static_assert(std::is_same_v<D, std::monostate> || std::is_same_v<D, DatiTestoEsteso>
                                  || std::is_same_v<D, Copia>);
            },
            letto);
    }, StatoPittore::DeiPrimitivi);
    return true;
}
