// The limits of the numbers of command strings.
#include "LimitiValori.h"

#include "CaratteriLetti.h"
#include "EstraiValore.h"
#include "LetturaComando.h"

#include "platform/Regionale.h"

#include <QHash>
#include <QStringView>

#include <algorithm>
#include <bit>
#include <iterator>
#include <memory>
#include <cmath>
#include <vector>

namespace {

const QString ChiaviConteggio[] = {
    QStringLiteral("NCar"),          QStringLiteral("NX"),    QStringLiteral("NY"),
    QStringLiteral("NRighexPagina"), QStringLiteral("nVert"), QStringLiteral("N"),
};

// The measure keys of each kind, as its renderer reads them. Kinds whose string is turned
// into a "Testo" (data fields, VAT lines, delivery rows, carcass slices) read the text's keys.
struct Misure
{
    QStringList chiavi;
    bool vertici = false; // x1, y1 ... x<nVert>, y<nVert> besides
};

const Misure *MisureDi(const QString &tipo)
{
    static const QStringList testo = {QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("Altezza"),
                                      QStringLiteral("Angolo"), QStringLiteral("SpaceCar")};
    static const QStringList segmento = {QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("x2"),
                                         QStringLiteral("y2"), QStringLiteral("SpesCont")};
    static const Misure campo{testo};
    static const Misure colonna{{QStringLiteral("x1"), QStringLiteral("x2"), QStringLiteral("Y"), QStringLiteral("DX"),
                                 QStringLiteral("Altezza"), QStringLiteral("Angolo"), QStringLiteral("SpaceCar")}};
    static const QHash<QString, Misure> tabella = {
        {QStringLiteral("Linea"), {segmento}},
        {QStringLiteral("Cerchio"), {segmento}},
        {QStringLiteral("Arco"),
         {{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("x2"), QStringLiteral("y2"), QStringLiteral("x3"),
           QStringLiteral("y3"), QStringLiteral("SpesCont")}}},
        {QStringLiteral("Rettangolo"),
         {{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("x2"), QStringLiteral("y2"), QStringLiteral("x3"),
           QStringLiteral("y3"), QStringLiteral("x4"), QStringLiteral("y4"), QStringLiteral("SpesCont")}}},
        {QStringLiteral("Polilinea"), {{QStringLiteral("SpesCont")}, true}},
        {QStringLiteral("Superficie"), {{QStringLiteral("SpesCont")}, true}},
        {QStringLiteral("Immagine"),
         {{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("L"), QStringLiteral("H")}}},
        {QStringLiteral("Immagine Prodotto"),
         {{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("L"), QStringLiteral("H")}}},
        {QStringLiteral("Testo"), {testo}},
        {QStringLiteral("Data Stampa"), {testo}},
        {QStringLiteral("Titolo Documento"), {testo}},
        {QStringLiteral("Testo Esteso"),
         {{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("Interlinea"), QStringLiteral("Altezza"),
           QStringLiteral("Angolo"), QStringLiteral("SpaceCar")}}},
        {QStringLiteral("Quota"),
         {{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("x2"), QStringLiteral("y2"),
           QStringLiteral("DimSimbolo"), QStringLiteral("AngoloQuota"), QStringLiteral("Altezza")}}},
        {QStringLiteral("Casella di Testo"),
         {{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("L"), QStringLiteral("H"),
           QStringLiteral("Angolo"), QStringLiteral("SpaceCar"), QStringLiteral("Altezza")}}},
        {QStringLiteral("Impostazioni Righe"), {{QStringLiteral("Altezza"), QStringLiteral("SpesCont")}}},
        {QStringLiteral("Riepilogo Imponibile IVA"), {testo}},
        {QStringLiteral("Riepilogo Imposta x AliquotaIVA"), {testo}},
        {QStringLiteral("Rigo DDTMac"), {testo}},
        {QStringLiteral("IdCarcassa"), {testo}},
        {QStringLiteral("Codice a Barre"),
         {{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("Altezza"), QStringLiteral("Angolo")}}},
        {QStringLiteral("Array Etichette"), {{QStringLiteral("DX"), QStringLiteral("DY")}}},
    };
    const auto it = tabella.constFind(tipo);
    if (it != tabella.constEnd())
        return &*it;
    if (!ComandoValido(tipo))
        return nullptr;
    if (tipo.startsWith(QLatin1String("Campo Colonna")))
        return &colonna;
    if (tipo.startsWith(QLatin1String("Campo")))
        return &campo;
    return nullptr;
}

// Each field of a command string, as clsEstrai_Valore reads it: a key stands after a bar and
// its value runs to the next bar; the text after the last bar has no closing bar and so no
// value. `f(chiave, valore)` for each field holding a '=', in the string's order; nothing is
// copied.
template<typename F>
void PerOgniCampo(QStringView specifica, F &&f)
{
    // One walk: the bar that opens the field, the first '=' after it, the bar that closes it.
    const QChar *s = specifica.data();
    const qsizetype n = specifica.size();
    qsizetype inizio = -1, uguale = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (c == u'|') {
            if (inizio >= 0 && uguale >= 0)
                f(QStringView(s + inizio + 1, uguale - inizio - 1), QStringView(s + uguale + 1, i - uguale - 1));
            inizio = i;
            uguale = -1;
        } else if (c == u'=' && uguale < 0 && inizio >= 0) {
            uguale = i;
        }
    }
}

bool Cifra(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The number a value holds, as every reader of the value reads it.
std::optional<double> NumeroDi(QStringView valore)
{
    return NumeroLetto(valore);
}

// True when `valore` is a number beyond the limits of `g`, among them a number written in a
// number's form too large for any double ("1e999"). A value that is not a number is within
// them: the renderer reports it as it reads it.
bool Oltre(QStringView valore, Grandezza g)
{
    // The common case read in place: a sign, at most 5 digits (4 for a count) and decimals
    // after a comma is a number below 100000 (10000), within either limit.
    const qsizetype cifreMassime = g == Grandezza::Conteggio ? 4 : 5;
    qsizetype i = 0;
    const qsizetype n = valore.size();
    if (i < n && (valore[i] == QLatin1Char('-') || valore[i] == QLatin1Char('+')))
        ++i;
    const qsizetype primaCifra = i;
    while (i < n && Cifra(valore[i]))
        ++i;
    const qsizetype cifre = i - primaCifra;
    if (cifre >= 1 && cifre <= cifreMassime) {
        if (i < n && valore[i] == Regionale::SeparatoreDecimale)
            for (++i; i < n && Cifra(valore[i]);)
                ++i;
        if (i == n)
            return false;
    }
    const std::optional<double> v = NumeroDi(valore);
    if (!v)
        return Regionale::IsNumeric(valore.toString()); // a number's form that overflows
    return !NumeroNeiLimiti(*v, g);
}

// A vertex key of a polygon, "x<i>" or "y<i>" with i written as QString::number writes it
// and 1 <= i <= n: its place in the renderer's order (x1, y1, x2, ...), or -1.
qint32 RangoVertice(QStringView chiave, qint32 n)
{
    if (chiave.size() < 2 || chiave.size() > 6 || (chiave[0] != QLatin1Char('x') && chiave[0] != QLatin1Char('y'))
        || chiave[1] == QLatin1Char('0'))
        return -1;
    qint32 i = 0;
    for (const QChar c : chiave.mid(1)) {
        if (!Cifra(c))
            return -1;
        i = i * 10 + (c.unicode() - '0');
    }
    if (i < 1 || i > n)
        return -1;
    return 2 * i + (chiave[0] == QLatin1Char('y') ? 1 : 0);
}

// The first value of each of a few keys, read in one pass over the string.
class PrimiValori
{
public:
    static constexpr int Massimo = 24;

    // The keys asked for, each standing for `g`, in the order they are checked. `chiavi` is
    // kept: the keys are the tables' own, which live for the program's life.
    void Cerca(const QString *chiavi, qsizetype quante, Grandezza g)
    {
        for (qsizetype i = 0; i < quante && m_quante < Massimo; ++i) {
            m_chiavi[m_quante] = &chiavi[i];
            m_grandezze[m_quante] = g;
            m_dimensioni[m_quante] = chiavi[i].size();
            m_iniziali[m_quante] = chiavi[i].isEmpty() ? u'\0' : chiavi[i].front().unicode();
            m_candidate[Segno(m_dimensioni[m_quante], m_iniziali[m_quante])] |= 1u << m_quante;
            ++m_quante;
        }
    }
    // A value beyond its limits under a key that may be a vertex key is remembered (the
    // vertices are looked at afterwards, once nVert is known).
    void Leggi(QStringView specifica, bool vertici)
    {
        PerOgniCampo(specifica, [&](QStringView chiave, QStringView valore) {
            if (Trovato(chiave, valore))
                return;
            if (vertici && !m_verticeOltre && RangoVertice(chiave, ConteggioMassimo) >= 0
                && Oltre(valore, Grandezza::Misura))
                m_verticeOltre = true;
        });
    }
    // The same from the reading in force for `specifica` (EstraiValore.h): a look-up a key.
    void LeggiLetto(const QString &specifica)
    {
        // Read as it stands: its fields from the index, the first of each key.
        if (PerOgniCampoLetto(specifica, [&](QStringView chiave, QStringView valore) { Trovato(chiave, valore); }))
            return;
        // Read changed: the values as read, held here.
        m_testi = std::make_unique<QString[]>(Massimo);
        for (int i = 0; i < m_quante; ++i)
            if (std::optional<QString> v = ValoreLettoGrezzo(specifica, *m_chiavi[i])) {
                m_testi[i] = *v;
                m_valori[i] = m_testi[i];
                m_presente[i] = true;
            }
    }
    // The field (chiave, valore) of the string, in order: true when it is the first of a key asked for.
    bool Trovato(QStringView chiave, QStringView valore)
    {
        const qsizetype n = chiave.size();
        const char16_t iniziale = n > 0 ? chiave.front().unicode() : u'\0';
        // Only the keys asked for of this length and initial, in the order they were asked.
        for (quint32 candidate = m_candidate[Segno(n, iniziale)]; candidate != 0; candidate &= candidate - 1) {
            const int i = std::countr_zero(candidate);
            if (m_dimensioni[i] == n && m_iniziali[i] == iniziale && !m_presente[i] && chiave == *m_chiavi[i]) {
                m_presente[i] = true;
                m_valori[i] = valore;
                return true;
            }
        }
        return false;
    }
    // The first value beyond the limits of its key, in the order the keys were asked for.
    std::optional<ValoreFuori> PrimoFuori() const
    {
        for (int i = 0; i < m_quante; ++i)
            if (m_presente[i] && Oltre(m_valori[i], m_grandezze[i]))
                return ValoreFuori{*m_chiavi[i], m_valori[i].toString(), m_grandezze[i]};
        return std::nullopt;
    }
    // The value of `chiave`, a key asked for; nothing when the string lacks it.
    std::optional<QStringView> Valore(const QString &chiave) const
    {
        for (int i = 0; i < m_quante; ++i)
            if (*m_chiavi[i] == chiave)
                return m_presente[i] ? std::optional<QStringView>(m_valori[i]) : std::nullopt;
        return std::nullopt;
    }
    // NumeroValore of the value: 0 for a key the string lacks.
    std::optional<double> Numero(const QString &chiave) const
    {
        const std::optional<QStringView> v = Valore(chiave);
        return v ? NumeroDi(*v) : std::optional<double>(0.0);
    }
    bool VerticeOltre() const { return m_verticeOltre; }

private:
    // A key's length and initial, folded to a slot of m_candidate.
    static int Segno(qsizetype dimensione, char16_t iniziale)
    {
        return int((quint32(iniziale) ^ (quint32(dimensione) << 3)) & 63u);
    }
    static_assert(Massimo <= 32, "the keys asked for are bits of a 32-bit word");

    quint32 m_candidate[64] = {}; // the keys asked for, as bits, by the slot of their length and initial
    const QString *m_chiavi[Massimo] = {};
    Grandezza m_grandezze[Massimo] = {};
    qsizetype m_dimensioni[Massimo] = {};
    char16_t m_iniziali[Massimo] = {};
    QStringView m_valori[Massimo];
    std::unique_ptr<QString[]> m_testi; // for a string read changed
    bool m_presente[Massimo] = {};
    int m_quante = 0;
    bool m_verticeOltre = false;
};

// The first vertex beyond the limits in the renderer's order, among the first occurrences of
// the vertex keys up to n; only looked for when some vertex value is beyond them.
std::optional<ValoreFuori> VerticeFuori(QStringView specifica, qint32 n)
{
    std::vector<bool> visto(size_t(2 * n + 2), false);
    qint32 migliore = -1;
    QStringView chiaveMigliore, valoreMigliore;
    PerOgniCampo(specifica, [&](QStringView chiave, QStringView valore) {
        const qint32 rango = RangoVertice(chiave, n);
        if (rango < 0 || visto[size_t(rango)])
            return;
        visto[size_t(rango)] = true;
        if ((migliore < 0 || rango < migliore) && Oltre(valore, Grandezza::Misura)) {
            migliore = rango;
            chiaveMigliore = chiave;
            valoreMigliore = valore;
        }
    });
    if (migliore < 0)
        return std::nullopt;
    return ValoreFuori{chiaveMigliore.toString(), valoreMigliore.toString(), Grandezza::Misura};
}

// The same from the vertex fields as the reading in force reads them (EstraiValore.h), which
// come in the renderer's order.
std::optional<ValoreFuori> VerticeLettoFuori(const QString &specifica, qint32 n)
{
    if (const std::optional<VerticiInPosto> letti = VerticiLettiInPosto(specifica)) {
        for (const VerticeComando &v : *letti->vertici) {
            if (v.k > n)
                break;
            for (const char asse : {'x', 'y'}) {
                const qsizetype inizio = asse == 'x' ? v.inizioX : v.inizioY;
                const QStringView valore = letti->testo.mid(inizio, asse == 'x' ? v.lunghezzaX : v.lunghezzaY);
                if (inizio >= 0 && Oltre(valore, Grandezza::Misura))
                    return ValoreFuori{QLatin1Char(asse) + QString::number(v.k), valore.toString(), Grandezza::Misura};
            }
        }
        return std::nullopt;
    }
    for (const CampoVertice &c : CampiVertici(specifica, n))
        if (Oltre(c.valore, Grandezza::Misura))
            return ValoreFuori{QLatin1Char(c.asse) + QString::number(c.k), c.valore, Grandezza::Misura};
    return std::nullopt;
}

} // namespace

bool NumeroNeiLimiti(double v, Grandezza g)
{
    if (!std::isfinite(v))
        return false;
    const double limite = g == Grandezza::Conteggio ? double(ConteggioMassimo) : MisuraMassima;
    return std::fabs(v) <= limite;
}

bool ChiaveConteggio(const QString &chiave)
{
    for (const QString &c : ChiaviConteggio)
        if (c == chiave)
            return true;
    return false;
}

QStringList ChiaviMisura(const QString &tipo)
{
    const Misure *m = MisureDi(tipo);
    return m ? m->chiavi : QStringList();
}

LimitiDelTipo::LimitiDelTipo(const QString &tipo)
{
    if (const Misure *m = MisureDi(tipo)) {
        m_misure = &m->chiavi;
        m_vertici = m->vertici;
    }
}

bool LimitiDelTipo::Oltre(QStringView chiave, QStringView valore) const
{
    // A key is looked for among those of its length and initial only: a string has a dozen
    // fields, and most of them are none of these keys.
    const qsizetype n = chiave.size();
    if (n == 0)
        return false;
    const QChar iniziale = chiave.front();
    const auto uguale = [&](const QString &c) { return c.size() == n && c.front() == iniziale && chiave == c; };
    for (const QString &c : ChiaviConteggio)
        if (uguale(c))
            return ::Oltre(valore, Grandezza::Conteggio);
    if (m_misure)
        for (const QString &c : *m_misure)
            if (uguale(c))
                return ::Oltre(valore, Grandezza::Misura);
    return m_vertici && RangoVertice(chiave, ConteggioMassimo) >= 0 && ::Oltre(valore, Grandezza::Misura);
}

std::optional<ValoreFuori> ValoreFuoriLimiti(const QString &tipo, const QString &specifica)
{
    // One pass over the string, nothing allocated while every value is within its limits.
    const Misure *m = MisureDi(tipo);
    PrimiValori valori;
    valori.Cerca(ChiaviConteggio, std::size(ChiaviConteggio), Grandezza::Conteggio);
    if (m)
        valori.Cerca(m->chiavi.constData(), m->chiavi.size(), Grandezza::Misura);
    // Read once already (a renderer's own reading): its keys are looked up.
    const LetturaComando *letta = LetturaDi(specifica);
    if (letta)
        valori.LeggiLetto(specifica);
    else
        valori.Leggi(specifica, m && m->vertici);
    // The count keys, then the measure keys of the kind.
    if (auto f = valori.PrimoFuori())
        return f;
    if (!m)
        return std::nullopt;
    if (tipo == QLatin1String("Casella di Testo")) {
        static const QString x1 = QStringLiteral("x1"), y1 = QStringLiteral("y1"), l = QStringLiteral("L"),
                             h = QStringLiteral("H"), angolo = QStringLiteral("Angolo");
        const auto vx = valori.Numero(x1), vy = valori.Numero(y1), vl = valori.Numero(l), vh = valori.Numero(h),
                   va = valori.Numero(angolo);
        if (vx && vy && vl && vh)
            if (auto f = CorniceFuoriLimiti(*vx, *vy, *vl, *vh, va.value_or(0.0)))
                return f;
    }
    if (m->vertici && (letta || valori.VerticeOltre())) {
        // The vertices the renderer reads: nVert of them, a count already within its limit.
        // Only the vertex keys the string holds are looked at (in the renderer's order, x1, y1,
        // x2, ...), so a large nVert over a few vertices costs what the string holds.
        static const QString nVert = QStringLiteral("nVert");
        const std::optional<QStringView> v = valori.Valore(nVert);
        const std::optional<qint32> n = v ? InteroValore(v->toString()) : std::optional<qint32>(0);
        if (n && *n >= 1)
            return letta ? VerticeLettoFuori(specifica, *n) : VerticeFuori(specifica, *n);
    }
    return std::nullopt;
}

std::optional<ValoreFuori> CorniceFuoriLimiti(double x1, double y1, double l, double h, double angolo)
{
    // The corners as the text box's renderer places them (y grows downwards).
    const double a = angolo * 3.14159265358979323846 / 180.0;
    const double x2 = x1 + l * std::cos(a), y2 = y1 - l * std::sin(a);
    const double xs[] = {x2, x2 + h * std::sin(a), x1 + h * std::sin(a)};
    const double ys[] = {y2, y2 + h * std::cos(a), y1 + h * std::cos(a)};
    for (int i = 0; i < 3; ++i) {
        if (!NumeroNeiLimiti(xs[i], Grandezza::Misura))
            return ValoreFuori{QStringLiteral("x1+L"), Regionale::TestoNumero(std::round(xs[i] * 1000.0) / 1000.0),
                               Grandezza::Misura};
        if (!NumeroNeiLimiti(ys[i], Grandezza::Misura))
            return ValoreFuori{QStringLiteral("y1+H"), Regionale::TestoNumero(std::round(ys[i] * 1000.0) / 1000.0),
                               Grandezza::Misura};
    }
    return std::nullopt;
}

QString DescrizioneFuoriLimiti(const ValoreFuori &fuori)
{
    const QString limite = fuori.grandezza == Grandezza::Conteggio ? QString::number(ConteggioMassimo)
                                                                   : QString::number(qint64(MisuraMassima));
    return QStringLiteral("Overflow: %1 supera il limite di %2.").arg(fuori.chiaveValore(), limite);
}

LimitiCasella LimitiDi(ValoreCasella v)
{
    const double misura = MisuraMassima, conteggio = double(ConteggioMassimo);
    switch (v) {
    case ValoreCasella::Misura: return {Grandezza::Misura, -misura, misura, false};
    case ValoreCasella::MisuraNonNegativa: return {Grandezza::Misura, 0.0, misura, false};
    case ValoreCasella::MisuraPositiva: return {Grandezza::Misura, 0.0, misura, true};
    case ValoreCasella::Conteggio: return {Grandezza::Conteggio, -conteggio, conteggio, false};
    case ValoreCasella::ConteggioPositivo: return {Grandezza::Conteggio, 1.0, conteggio, false};
    case ValoreCasella::FattoreTesto: return {Grandezza::Misura, 0.0, FattoreTestoMassimo, true};
    }
    return {};
}

bool NumeroNeiLimiti(double v, const LimitiCasella &l)
{
    return std::isfinite(v) && v <= l.massimo && (l.minimoEscluso ? v > l.minimo : v >= l.minimo);
}

QString MessaggioFuoriLimiti(const QString &valore, const LimitiCasella &l)
{
    if (l.minimoEscluso)
        return QStringLiteral("Il valore %1 è fuori dai limiti ammessi (maggiore di %2, fino a %3).")
            .arg(valore, Regionale::TestoNumero(l.minimo), Regionale::TestoNumero(l.massimo));
    return QStringLiteral("Il valore %1 è fuori dai limiti ammessi (da %2 a %3).")
        .arg(valore, Regionale::TestoNumero(l.minimo), Regionale::TestoNumero(l.massimo));
}

QString MessaggioFuoriLimiti(const QString &valore, ValoreCasella v)
{
    return MessaggioFuoriLimiti(valore, LimitiDi(v));
}

QString MessaggioFuoriLimiti(const QString &valore, Grandezza g)
{
    return MessaggioFuoriLimiti(valore, g == Grandezza::Conteggio ? ValoreCasella::Conteggio : ValoreCasella::Misura);
}

// The limits of a string as it stands are the same whoever asks: the reader of a file asks for
// each command it reads, and the drawings of the command it stores (the same string, shared) find
// the answer with the string (kept as a copy: its data stay the same while kept), for the kind
// that asked, with what looking at it read charged again. A string read changed (an array's copy,
// a line of an extended text) is looked at each time.
std::optional<ValoreFuori> MisuraFuoriLimiti(const QString &chiave, const QString &valore)
{
    if (!Oltre(valore, Grandezza::Misura))
        return std::nullopt;
    return ValoreFuori{chiave, valore, Grandezza::Misura};
}

namespace {

// `a`, kept, is `b`: the same data held (a copy of it, which no one can change while both hold
// it), or the same characters.
bool StessaStringa(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    const auto *d = const_cast<QString &>(a).data_ptr().d_ptr();
    return (d && d == const_cast<QString &>(b).data_ptr().d_ptr()) || a == b;
}

} // namespace

std::optional<ValoreFuori> ValoreFuoriLimitiTenuto(const QString &tipo, const QString &specifica)
{
    const LetturaComando *lettura = LetturaDi(specifica);
    if (specifica.isEmpty() || (lettura && !lettura->Invariata()))
        return ValoreFuoriLimiti(tipo, specifica);
    struct Tenuto
    {
        QString specifica;
        QString tipo;
        std::optional<ValoreFuori> fuori;
        qint64 letti;
    };
    // Never destroyed: strings outliving the application at exit must not be released then.
    static thread_local QHash<const QChar *, Tenuto> &tenuti = *new QHash<const QChar *, Tenuto>;
    if (const auto it = tenuti.constFind(specifica.constData());
        it != tenuti.constEnd() && it->tipo == tipo && StessaStringa(it->specifica, specifica)) {
        ContaCaratteriLetti(it->letti);
        return it->fuori;
    }
    const qint64 prima = CaratteriLetti();
    std::optional<ValoreFuori> fuori = ValoreFuoriLimiti(tipo, specifica);
    const qint64 letti = CaratteriLetti() - prima;
    // The strings kept stay alive with their answers: a few pages' worth, never a closed
    // document's huge strings for long. Those no one else holds any longer (a document closed,
    // a command changed) go first.
    static thread_local qint64 caratteriTenuti = 0;
    if (tenuti.size() >= 65536 || caratteriTenuti + specifica.size() > 8 * 1024 * 1024) {
        for (auto it = tenuti.begin(); it != tenuti.end();) {
            if (it->specifica.isDetached()) {
                caratteriTenuti -= it->specifica.size();
                it = tenuti.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (tenuti.size() >= 65536 || caratteriTenuti + specifica.size() > 8 * 1024 * 1024) {
        tenuti.clear();
        caratteriTenuti = 0;
    }
    if (specifica.size() <= 8 * 1024 * 1024) {
        caratteriTenuti += specifica.size();
        tenuti.insert(specifica.constData(), Tenuto{specifica, tipo, fuori, letti});
    }
    return fuori;
}
