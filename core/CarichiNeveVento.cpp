// The project's snow and wind loads against the project's values they are computed with.
#include "CarichiNeveVento.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

#include "NumeroTesto.h"
#include "platform/Regionale.h"

using Regionale::Format;
using Regionale::TestoNumero;

namespace {

using V = ValoreNeveVento::Valore;

const ValoreNeveVento Valori[] = {
    {V::Altitudine, "Altezza sul Livello del Mare", "m", true, true, &ModOrvantoSL::Hsl},
    {V::Inclinazione, "Inclinazione del solaio", "°", true, false, &ModOrvantoSL::InclinazioneSolaio},
};

QString DueDecimali(float v)
{
    return Format(v, QStringLiteral("##0.00"));
}

// A load as the messages show it: two decimals, unless it holds more.
QString TestoCarico(float v)
{
    const QString due = DueDecimali(v);
    return NumeroTesto(due) == v ? due : TestoNumero(v);
}

QString ConUnita(const QString &numero, const char *unita)
{
    const QString u = QString::fromUtf8(unita);
    return numero + (u == QStringLiteral("°") ? QString() : QStringLiteral(" ")) + u;
}

const ValoreNeveVento &Valore(V v)
{
    for (const ValoreNeveVento &x : Valori)
        if (x.valore == v)
            return x;
    return Valori[0];
}

QString Nome(V v)
{
    return QString::fromUtf8(Valore(v).nome);
}

// "name: calcolato con X, ora Y" for a value known to have changed.
std::optional<QString> CambiatoNoto(const ModOrvantoSL &p, V v, bool neve)
{
    const auto noto = ValoreDelCalcolo(p, v, neve);
    const float ora = p.*(Valore(v).campo);
    if (!noto || *noto == ora)
        return std::nullopt;
    return Nome(v) + QStringLiteral(": calcolato con ") + ConUnita(TestoNumero(*noto), Valore(v).unita)
        + QStringLiteral(", ora ") + ConUnita(TestoNumero(ora), Valore(v).unita);
}


// The ground-load formula inside a snow description ("1,39·[1+(750/728)²]" in
// "0,80·[1,39·[1+(750/728)²]]·1,00·1,00 = ..."), empty when there is none.
QString FormulaQsk(const QString &descrizione)
{
    const qsizetype inizio = descrizione.indexOf(QStringLiteral("·["));
    const qsizetype fine = descrizione.lastIndexOf(QStringLiteral("]·"));
    return inizio < 0 || fine <= inizio ? QString() : descrizione.mid(inizio + 2, fine - inizio - 2);
}

// The altitude a ground-load formula was written with: its number, or "≤200" for a
// zone's constant; empty when the text is no such formula.
QString AltitudineFormula(const QString &formula)
{
    static const QRegularExpression conAltitudine(QStringLiteral("\\(([-0-9]+)/[0-9]+\\)"));
    const auto m = conAltitudine.match(formula);
    if (m.hasMatch())
        return m.captured(1);
    static const QRegularExpression costante(QStringLiteral("^[0-9]\\.[0-9][0-9]$"));
    return costante.match(formula).hasMatch() ? QStringLiteral("≤200") : QString();
}

// `conferma`, when given, takes the place of the load the project's values give: what to
// do about a value the load may well hold as meant.
CaricoNonAggiornato Descrivi(bool neve, const ModOrvantoSL &p, float registrato, QStringList cambiati,
                             const QString &ricalcolato, const QString &conferma = QString())
{
    CaricoNonAggiornato c;
    c.neve = neve;
    c.carico = neve ? QStringLiteral("Carico da neve") : QStringLiteral("Carico da vento");
    c.titolo = neve ? QStringLiteral("Carico da neve") : QStringLiteral("Carico da Vento");
    c.cambiati = cambiati;
    c.ricalcolato = ricalcolato;
    c.descrizione = QStringLiteral("Il ") + c.carico + QStringLiteral(" (") + TestoCarico(registrato)
        + QStringLiteral(" kN/m²) non è quello che danno i suoi parametri con i valori del progetto");
    if (!cambiati.isEmpty()) {
        c.descrizione += QStringLiteral(":\n- ") + cambiati.join(QStringLiteral(";\n- ")) + QLatin1Char('.');
    } else {
        QStringList attuali;
        for (const ValoreNeveVento &v : Valori)
            if (neve ? v.neve : v.vento)
                attuali << QString::fromUtf8(v.nome) + QStringLiteral(" = ")
                        + ConUnita(TestoNumero(p.*(v.campo)), v.unita);
        c.descrizione += QStringLiteral(" (") + attuali.join(QStringLiteral("; "))
            + QStringLiteral("): è stato calcolato con altri valori o con altri parametri, o letto da un File di "
                             "Analisi che non li contiene.");
    }
    if (!conferma.isEmpty())
        c.descrizione += QLatin1Char('\n') + conferma;
    else if (!ricalcolato.isEmpty())
        c.descrizione += QStringLiteral("\nCon i valori del progetto il ") + c.carico + QStringLiteral(" è ")
            + ricalcolato + QStringLiteral(" kN/m².");
    else
        c.descrizione += QStringLiteral("\nCon i valori e i parametri del progetto il ") + c.carico
            + QStringLiteral(" non si può calcolare.");
    return c;
}

} // namespace

FinestraNeve FinestraNeveDelProgetto(const ModOrvantoSL &p)
{
    FinestraNeve f;
    f.zona = ZonaNeveDaCodice(p.ZonaNeve);
    f.altitudine = TestoNumero(p.Hsl);
    f.esposizione = TestoNumero(p.CoefEsposizione);
    f.coefficienteTermico = TestoNumero(p.CoefTermico);
    f.inclinazione = TestoNumero(p.InclinazioneSolaio);
    f.dueFalde = p.NumFalde == 2;
    f.parapetto = p.Parapetto == 1;
    return f;
}

std::span<const ValoreNeveVento> ValoriNeveVentoDalProgetto()
{
    return Valori;
}

std::optional<float> ValoreDelCalcolo(const ModOrvantoSL &p, V v, bool neve)
{
    const ModOrvantoSL::ValoriCalcolo &c = p.CalcoloNeveVento;
    if (v == V::Inclinazione)
        return neve ? c.inclinazioneNeve : std::nullopt;
    return neve ? c.altitudineNeve : c.altitudineVento;
}

void ImpostaValoreDelCalcolo(ModOrvantoSL &p, V v, bool neve, std::optional<float> valore)
{
    ModOrvantoSL::ValoriCalcolo &c = p.CalcoloNeveVento;
    if (v == V::Inclinazione) {
        if (neve)
            c.inclinazioneNeve = valore;
        return;
    }
    (neve ? c.altitudineNeve : c.altitudineVento) = valore;
}

namespace {

// The shape coefficient a fresh computation takes (see NeveDelProgetto), as number text.
QString CoefficienteFormaDelProgetto(const ModOrvantoSL &p)
{
    const FinestraNeve f = FinestraNeveDelProgetto(p);
    const auto inclinazione = ValoreDelCalcolo(p, V::Inclinazione, true);
    return inclinazione && *inclinazione == p.InclinazioneSolaio
        ? TestoNumero(p.CoefFormaNeve)
        : DeterminaMiu(f.inclinazione, f.parapetto, f.dueFalde).coefficienteForma;
}

} // namespace

RisultatoNeve NeveDelProgetto(const ModOrvantoSL &p)
{
    FinestraNeve f = FinestraNeveDelProgetto(p);
    f.coefficienteForma = CoefficienteFormaDelProgetto(p);
    return Calcola_qs(f);
}

RisultatoVento VentoDelProgetto(const ModOrvantoSL &p)
{
    FinestraVento f;
    f.zona = ZonaVentoDaTesto(QString::number(p.ZonaVento)).value_or(4);
    f.classe = ClasseDaTesto(p.ClasseRugosita.trimmed()).value_or(QStringLiteral("D"));
    f.altitudine = TestoNumero(p.Hsl);
    f.distanzaMare = TestoNumero(p.DistanzaMare);
    f.altezzaEdificio = TestoNumero(p.Hedificio);
    f.coefficienteTopografia = TestoNumero(p.Ctop);
    f.coefficienteDinamico = TestoNumero(p.Cdin);
    f.coefficientePressione = TestoNumero(p.Cpres);
    return Calcola_P(f);
}

namespace {

// A number of a description line: its value and the decimals it is written with.
struct NumeroDescrizione
{
    double valore;
    int decimali;
};

bool Cifra(const QString &t, qsizetype i)
{
    return i >= 0 && i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9');
}

bool SeparatoreNumero(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

// The numbers of a description line in order. A run of digits with points and commas
// between them is one number: with both signs the last is the decimal one and the others
// group thousands; with one sign once, it is the decimal one unless three digits follow it
// after a whole part that is not 0 ("1.049"); a sign repeated groups thousands. A minus
// right before the digits ("-0,60", "(-0,60)") makes it negative.
std::vector<NumeroDescrizione> NumeriDescrizione(const QString &t)
{
    std::vector<NumeroDescrizione> numeri;
    qsizetype i = 0;
    while (i < t.size()) {
        if (!Cifra(t, i)) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (Cifra(t, j) || (j < t.size() && SeparatoreNumero(t[j]) && Cifra(t, j + 1)))
            ++j;
        const QString n = t.mid(i, j - i);
        const bool negativo = i > 0 && t[i - 1] == QLatin1Char('-');
        i = j;

        const qsizetype punti = n.count(QLatin1Char('.')), virgole = n.count(QLatin1Char(','));
        qsizetype decimale = -1;
        if (punti > 0 && virgole > 0) {
            decimale = std::max(n.lastIndexOf(QLatin1Char('.')), n.lastIndexOf(QLatin1Char(',')));
        } else if (punti + virgole == 1) {
            const qsizetype s = std::max(n.indexOf(QLatin1Char('.')), n.indexOf(QLatin1Char(',')));
            const bool migliaia = n.size() - s - 1 == 3 && n.left(s) != QLatin1String("0");
            decimale = migliaia ? -1 : s;
        }
        QString cifre;
        for (qsizetype k = 0; k < n.size(); ++k) {
            if (k == decimale)
                cifre += QLatin1Char('.');
            else if (!SeparatoreNumero(n[k]))
                cifre += n[k];
        }
        const int decimali = decimale < 0 ? 0 : int(n.size() - decimale - 1);
        const double v = cifre.toDouble();
        numeri.push_back({negativo ? -v : v, decimali});
    }
    return numeri;
}

} // namespace

bool StessaDescrizione(const QString &registrata, const QString &calcolata)
{
    const std::vector<NumeroDescrizione> a = NumeriDescrizione(registrata), b = NumeriDescrizione(calcolata);
    if (a.size() != b.size() || calcolata.isEmpty())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        // At the decimals the computation prints.
        const double scala = std::pow(10.0, b[k].decimali);
        if (std::llround(a[k].valore * scala) != std::llround(b[k].valore * scala))
            return false;
    }
    return true;
}

bool CaricoNeveUsato(const ModOrvantoSL &p)
{
    return p.ConNeve == 1 || p.CaricoNeve != 0;
}

bool CaricoVentoUsato(const ModOrvantoSL &p)
{
    return p.ConVento == 1 || p.CaricoVento != 0;
}

std::optional<CaricoNonAggiornato> NeveNonAggiornata(const ModOrvantoSL &p)
{
    if (!CaricoNeveUsato(p))
        return std::nullopt;
    const RisultatoNeve r = NeveDelProgetto(p);
    // The registered shape coefficient is the one computed with (the report prints both).
    const bool forma = Format(p.CoefFormaNeve, QStringLiteral("#0.00"))
        == Format(NumeroOZero(CoefficienteFormaDelProgetto(p)), QStringLiteral("#0.00"));
    if (r.calcolato() && forma && StessaDescrizione(p.DescrCaricoNeve, r.descrizione)
        && DueDecimali(p.CaricoNeve) == r.testoQs)
        return std::nullopt;

    QStringList cambiati;
    if (const auto a = CambiatoNoto(p, V::Altitudine, true)) {
        cambiati << *a;
    } else if (!ValoreDelCalcolo(p, V::Altitudine, true)) {
        // Not known: the altitude the description's ground load was written with.
        const QString prima = AltitudineFormula(FormulaQsk(p.DescrCaricoNeve));
        const QString ora = AltitudineFormula(r.formulaQsk);
        if (!prima.isEmpty() && !ora.isEmpty() && prima != ora)
            cambiati << Nome(V::Altitudine) + QStringLiteral(": calcolato con ") + prima
                    + QStringLiteral(" m, ora ") + ConUnita(TestoNumero(p.Hsl), "m");
    }
    if (const auto i = CambiatoNoto(p, V::Inclinazione, true)) {
        cambiati << *i;
    } else if (!ValoreDelCalcolo(p, V::Inclinazione, true)) {
        // Not known: the registered shape coefficient against the slope's own. It may have been
        // typed over it at this very slope: the user confirms it or changes it, and is not led
        // to the slope's own by the load that one gives.
        FinestraNeve f = FinestraNeveDelProgetto(p);
        const QString mu = DeterminaMiu(f.inclinazione, f.parapetto, f.dueFalde).coefficienteForma;
        const QString registrato = Format(p.CoefFormaNeve, QStringLiteral("#0.00"));
        if (registrato != mu) {
            const QString inclinazione = ConUnita(TestoNumero(p.InclinazioneSolaio), "°");
            cambiati << Nome(V::Inclinazione) + QStringLiteral(": il coefficiente di forma registrato (μ1 = ")
                    + registrato + QStringLiteral(") non è quello dell'inclinazione di ") + inclinazione
                    + QStringLiteral(" (μ1 = ") + mu + QLatin1Char(')');
            f.coefficienteForma = TestoNumero(p.CoefFormaNeve);
            const RisultatoNeve registrata = Calcola_qs(f);
            QString conferma = QStringLiteral("Non è noto se μ1 = ") + registrato
                + QStringLiteral(" sia stato scelto per l'inclinazione di ") + inclinazione
                + QStringLiteral(": il pulsante \"*\" lo propone nella finestra del Carico da neve, da confermare "
                                 "con \"Applica\" o da correggere.");
            if (registrata.calcolato())
                conferma += QStringLiteral(" Con μ1 = ") + registrato
                    + QStringLiteral(" e i valori del progetto il Carico da neve è ") + registrata.testoQs
                    + QStringLiteral(" kN/m².");
            return Descrivi(true, p, p.CaricoNeve, cambiati, registrata.calcolato() ? registrata.testoQs : QString(),
                            conferma);
        }
    }
    return Descrivi(true, p, p.CaricoNeve, cambiati, r.calcolato() ? r.testoQs : QString());
}

std::optional<CaricoNonAggiornato> VentoNonAggiornato(const ModOrvantoSL &p)
{
    if (!CaricoVentoUsato(p))
        return std::nullopt;
    const RisultatoVento r = VentoDelProgetto(p);
    if (r.completo && StessaDescrizione(p.DescrCaricoVento, r.descrizione)
        && DueDecimali(p.CaricoVento) == r.testoP)
        return std::nullopt;

    QStringList cambiati;
    if (const auto a = CambiatoNoto(p, V::Altitudine, false)) {
        cambiati << *a;
    } else if (!ValoreDelCalcolo(p, V::Altitudine, false) && r.inputValidi()) {
        // Not known: the reference velocity and the exposure category registered with the
        // load, which the altitude gives.
        const bool velocita = DueDecimali(p.VelRif) != DueDecimali(r.vb);
        const bool categoria = p.CatEsposizione.trimmed() != r.categoria;
        if (velocita || categoria)
            cambiati << Nome(V::Altitudine) + QStringLiteral(": la velocità di riferimento (vb = ")
                    + DueDecimali(p.VelRif) + QStringLiteral(" m/s) e la categoria di esposizione (")
                    + p.CatEsposizione.trimmed() + QStringLiteral(") registrate non sono quelle di ")
                    + ConUnita(TestoNumero(p.Hsl), "m") + QStringLiteral(" (vb = ") + DueDecimali(r.vb)
                    + QStringLiteral(" m/s, categoria ") + r.categoria + QLatin1Char(')');
    }
    return Descrivi(false, p, p.CaricoVento, cambiati, r.completo ? r.testoP : QString());
}

std::optional<CaricoNonAggiornato> CaricoNeveVentoNonAggiornato(const ModOrvantoSL &p)
{
    if (auto n = NeveNonAggiornata(p))
        return n;
    return VentoNonAggiornato(p);
}

QString DescrizioneCarichiNonAggiornati(const ModOrvantoSL &p)
{
    QStringList testi;
    for (const auto &c : {NeveNonAggiornata(p), VentoNonAggiornato(p)})
        if (c)
            testi << c->descrizione;
    return testi.join(QStringLiteral("\n\n"));
}

QString RimedioCarichiNonAggiornati()
{
    return QStringLiteral("Ricalcolare il carico nella finestra Analisi dei Carichi (pulsante \"*\", \"Applica\", "
                          "\"Registra\"), oppure escluderlo.");
}
