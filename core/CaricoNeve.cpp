// The snow calculation: zone captions, the altitude check, the shape coefficient, the
// ground and roof loads with their formulas, and the hand-over of "Applica".
#include "CaricoNeve.h"

#include <cmath>

#include "IntervalliCarichi.h"
#include "LetturaCasella.h"
#include "NumeroTesto.h"
#include "core/FormatoProgetto.h"
#include "platform/Regionale.h"

using Regionale::Format;

// Only the exact texts "Ia", "I", "Im" and "II" select a zone by name. Any other text, including
// an empty or lower-case one, falls through to zone III without any fault being raised.
ZonaNeve ZonaNeveDaCodice(const QString &codice)
{
    if (codice == QLatin1String("Ia") || codice == QLatin1String("I"))
        return ZonaNeve::IAlpina;
    if (codice == QLatin1String("Im"))
        return ZonaNeve::IMediterranea;
    if (codice == QLatin1String("II"))
        return ZonaNeve::II;
    return ZonaNeve::III;
}

// III breaks out of the switch, so it shares the final return with any enum value outside the four
// cases.
QString CodiceZonaNeve(ZonaNeve zona)
{
    switch (zona) {
    case ZonaNeve::IAlpina: return QStringLiteral("Ia");
    case ZonaNeve::IMediterranea: return QStringLiteral("Im");
    case ZonaNeve::II: return QStringLiteral("II");
    case ZonaNeve::III: break;
    }
    return QStringLiteral("III");
}

// Indexed by the enum's underlying value, so the array order must stay that of ZonaNeve: IAlpina
// 0, IMediterranea 1, II 2, III 3.
QString DidascaliaZonaNeve(ZonaNeve zona)
{
    static const char *const didascalie[4] = {"ZONA I  - Alpina", "ZONA I  - Mediterranea",
                                              "ZONA II : ", "ZONA III : "};
    return QString::fromUtf8(didascalie[int(zona)]);
}

// Indexed by the enum value like the captions; each string lists the provinces of one zone, in
// ZonaNeve order.
QString ProvinceZonaNeve(ZonaNeve zona)
{
    static const char *const province[4] = {
        "Aosta, Belluno, Bergamo, Biella, Bolzano, Brescia, Como, Cuneo, Lecco, Pordenone, Sondrio, Torino, Trento, "
        "Udine, Verbano- Cusio-Ossola, Vercelli, Vicenza",
        "Alessandria, Ancona, Asti, Bologna, Cremona, Forlì-Cesena, Lodi, Milano, Modena, Monza Brianza, Novara, "
        "Parma, Pavia, Pesaro e Urbino, Piacenza, Ravenna, Reggio Emilia, Rimini, Treviso, Varese",
        "Arezzo, Ascoli Piceno, Avellino, Bari, Barletta-Andria-Trani, Benevento, Campobasso, Chieti, Fermo, Ferrara, "
        "Firenze, Foggia, Frosinone, Genova, Gorizia, Imperia, Isernia, L’Aquila, La Spezia, Lucca, Macerata, Mantova, "
        "Massa Carrara, Padova, Perugia, Pescara, Pistoia, Prato, Rieti, Rovigo, Savona, Teramo, Trieste, Venezia, "
        "Verona",
        "Agrigento, Brindisi, Cagliari, Caltanissetta, Carbonia-Iglesias, Caserta, Catania, Catanzaro, Cosenza, "
        "Crotone, Enna, Grosseto, Latina, Lecce, Livorno, Matera, Medio Campidano, Messina, Napoli, Nuoro, Ogliastra, "
        "Olbia-Tempio, Oristano, Palermo, Pisa, Potenza, Ragusa, Reggio Calabria, Roma, Salerno, Sassari, Siena, "
        "Siracusa, Taranto, Terni, Trapani, Vibo Valentia, Viterbo",
    };
    return QString::fromUtf8(province[int(zona)]);
}

// The checks run in a fixed order: a non-number first, then a negative value, then any other
// refusal such as a value above the range. So -5 gets the positive-value message even though it is
// also outside the domain. A blank box returns the default Vuota, with valore 0 and no message.
ControlloAltitudine ControllaAltitudineNeve(const QString &altitudine)
{
    ControlloAltitudine c;
    if (altitudine.trimmed().isEmpty())
        return c;
    // Read as every box is read; told in the words of this check.
    const CasellaNeve &casella = AltitudineNeve();
    // Uses the same row that LeggiNeve falls back to for the altitude. The name in a range refusal
    // and the domain therefore match what the calculation applies.
    const LetturaCasella l = LeggiCasella(altitudine, QString::fromUtf8(casella.grandezza), casella.dominio);
    if (l.esito() == LetturaCasella::Esito::NonNumero) {
        c.esito = ControlloAltitudine::Esito::NonNumerica;
        c.messaggio = QStringLiteral("Inserire Altezza Livello Mare con formato numerico corretto.");
    } else if (*l.valoreLetto() < 0) {
        c.esito = ControlloAltitudine::Esito::Negativa;
        c.messaggio = QStringLiteral("Inserire Altezza Livello Mare : valore positivo");
    } else if (!l) {
        c.esito = ControlloAltitudine::Esito::FuoriIntervallo;
        c.messaggio = l.rifiuto();
    } else {
        c.esito = ControlloAltitudine::Esito::Valida;
        c.valore = l->singolo();
    }
    return c;
}

// Worked values: 45° gives 0.8·15/30 = 0.40, which becomes 0.80 with a parapet, and -45° gives the
// same. At 30° and 60° the bands meet exactly (0.8 and 0), so μ1 has no jump.
FormaNeve DeterminaMiu(const QString &inclinazione, bool parapetto, bool dueFalde)
{
    FormaNeve f;
    f.alfa = NumeroOZero(inclinazione);
    f.dueFalde = dueFalde;
    // A slope falling the other way loads the roof as the same slope does.
    const double a = std::abs(double(f.alfa));
    double mu;
    if (a <= 30)
        mu = 0.8;
    else if (a < 60)
        mu = 0.8 * (60 - a) / 30;
    else
        mu = 0;
    // The parapet only raises μ1 and never lowers it, so for slopes up to 30° it changes nothing.
    if (parapetto && mu < 0.8)
        mu = 0.8;
    f.mu = float(mu);
    // Calcola_qs reads μ1 from the box text FinestraNeve::coefficienteForma, not from this float.
    f.coefficienteForma = Format(f.mu, QStringLiteral("#0.00"));
    return f;
}

namespace {

// Per-zone constants of qsk. Each number is paired with its decimal-comma text, so the formula
// shows the constants as written rather than as reformatted doubles.
struct CostantiZona
{
    float fissa;       // qsk up to 200 m
    const char *testo; // its text
    double fattore;    // qsk above 200 m: fattore·[1 + (a_s/divisore)²]
    const char *fattoreTesto;
    // Kept as an integer so QString::number prints it without decimals inside the formula text.
    int divisore;
};

CostantiZona Costanti(ZonaNeve z)
{
    switch (z) {
    case ZonaNeve::IAlpina: return {1.5f, "1,50", 1.39, "1,39", 728};
    case ZonaNeve::IMediterranea: return {1.5f, "1,50", 1.35, "1,35", 602};
    case ZonaNeve::II: return {1.0f, "1,00", 0.85, "0,85", 481};
    case ZonaNeve::III: break;
    }
    return {0.6f, "0,60", 0.51, "0,51", 481};
}

// This order only governs the lookups in LeggiNeve and ErroreCasellaNeve; Calcola_qs checks the
// inputs in its own order.
const CasellaNeve Coefficienti[] = {
    {&FinestraNeve::esposizione, "Coefficiente di Esposizione", Intervalli::Coefficiente,
     FormatoProgetto::RecCoefEsposizione},
    {&FinestraNeve::coefficienteTermico, "Coefficiente Termico", Intervalli::Coefficiente,
     FormatoProgetto::RecCoefTermico},
    {&FinestraNeve::coefficienteForma, "Coefficiente di Forma", Intervalli::Coefficiente,
     FormatoProgetto::RecCoefFormaNeve},
};

// The snow window takes no site below the sea, which the file holds for the wind's sake.
const CasellaNeve CasellaAltitudine{&FinestraNeve::altitudine, "Altezza Livello Mare", Intervalli::Altitudine,
                                    FormatoProgetto::RecHsl};

} // namespace

std::span<const CasellaNeve> CoefficientiNeve()
{
    return Coefficienti;
}

const CasellaNeve &AltitudineNeve()
{
    return CasellaAltitudine;
}

namespace {

// An input of the snow window read from its box: the altitude by its own check, a
// coefficient within its domain; a blank box counts as 0.
LetturaCasella LeggiNeve(const FinestraNeve &f, QString FinestraNeve::*campo)
{
    // Any member not found in Coefficienti, the altitude included, is read against the altitude
    // row.
    const CasellaNeve *casella = &CasellaAltitudine;
    for (const CasellaNeve &c : Coefficienti)
        if (c.campo == campo)
            casella = &c;
    // SeVuota::Zero makes a blank box read as 0 instead of a refusal. This agrees with
    // ControllaAltitudineNeve, which gives no message for a blank box.
    return LeggiCasella(f.*campo, QString::fromUtf8(casella->grandezza), casella->dominio, SeVuota::Zero);
}

} // namespace

QString ErroreCasellaNeve(const FinestraNeve &f, QString FinestraNeve::*campo)
{
    // The altitude goes through ControllaAltitudineNeve so that its message can single out a
    // negative value, which the plain LeggiCasella refusal does not.
    if (campo == &FinestraNeve::altitudine)
        return ControllaAltitudineNeve(f.altitudine).messaggio;
    for (const CasellaNeve &c : Coefficienti)
        if (c.campo == campo)
            return LeggiNeve(f, campo).rifiuto();
    // A member pointer that is not one of the four inputs, inclinazione for instance, has no fault
    // to report.
    return {};
}

namespace {

// Example: zone III at 750 m, μ1 0.80, CE and Ct 1.00. Then qsk = 0.51·[1+(750/481)²] ≈ 1.75 and
// qs = 0.80·1.75·1·1 ≈ 1.40 kN/m².
void CalcolaNeve(ZonaNeve zona, const IngressiNeve &i, RisultatoNeve &r)
{
    r.letti = i;
    r.as = i.as.singolo();
    r.ce = i.ce.singolo();
    r.ct = i.ct.singolo();
    r.mu = i.mu.singolo();

    const CostantiZona c = Costanti(zona);
    // At exactly 200 m the fixed value still applies; the altitude formula starts only above it.
    if (r.as <= 200) {
        r.qsk = c.fissa;
        r.formulaQsk = QString::fromLatin1(c.testo);
    } else {
        const double rapporto = double(r.as) / c.divisore;
        r.qsk = float(c.fattore * (1 + rapporto * rapporto));
        r.formulaQsk = QString::fromLatin1(c.fattoreTesto) + QStringLiteral("·[1+(")
            + Format(r.as, QStringLiteral("##")) + QLatin1Char('/') + QString::number(c.divisore)
            + QStringLiteral(")²]");
    }
    r.lineaQsk =
        r.formulaQsk + QStringLiteral(" = ") + Format(r.qsk, QStringLiteral("##0.00")) + QStringLiteral(" kN/mq");
    r.testoQsk = Format(r.qsk, QStringLiteral("##0.00"));

    // Single precision at each product, in the order of the formula.
    float qs = r.mu * r.qsk;
    qs = qs * r.ce;
    qs = qs * r.ct;
    r.qs = qs;
    // The description shows qsk through its formula text in brackets rather than its value,
    // followed by CE and Ct in that order.
    r.descrizione = Format(r.mu, QStringLiteral("##0.00")) + QStringLiteral("·[") + r.formulaQsk + QStringLiteral("]·")
        + FattoreFormula(r.ce, QStringLiteral("##0.00")) + QStringLiteral("·")
        + FattoreFormula(r.ct, QStringLiteral("##0.00"))
        + QStringLiteral(" = ") + Format(r.qs, QStringLiteral("##0.00")) + QStringLiteral(" kN/mq");
    r.testoQs = Format(r.qs, QStringLiteral("##0.00"));
}

} // namespace

RisultatoNeve Calcola_qs(const FinestraNeve &f)
{
    RisultatoNeve r;
    // One slot per input. All four are filled whenever the loop ends without returning, so the
    // dereferences in the call below always hold a value.
    std::optional<NumeroControllato> letti[4];
    QString FinestraNeve::*const campi[4] = {&FinestraNeve::altitudine, &FinestraNeve::esposizione,
                                              &FinestraNeve::coefficienteTermico, &FinestraNeve::coefficienteForma};
    for (int k = 0; k < 4; ++k) {
        QString FinestraNeve::*campo = campi[k];
        const LetturaCasella l = LeggiNeve(f, campo);
        // The first faulty box, in the order altitude, CE, Ct, μ1, stops the calculation. The
        // message comes from ErroreCasellaNeve, so it matches what leaving that box reports.
        // r.letti stays empty, so calcolato() is false.
        if (!l) {
            r.errore = ErroreCasellaNeve(f, campo);
            r.campoErrato = campo;
            return r;
        }
        letti[k] = l.numero();
    }
    CalcolaNeve(f.zona, IngressiNeve{*letti[0], *letti[1], *letti[2], *letti[3]}, r);
    return r;
}

QString AvvisoAltitudine(double altitudine)
{
    // The negated comparison also yields no warning for NaN, since every comparison with NaN is
    // false. An altitude equal to the limit gets no warning either.
    if (!(altitudine > Domini::AltitudineNormata))
        return {};
    return QStringLiteral("Attenzione!\nAltitudine del sito = ") + Regionale::TestoNumero(altitudine)
        + QStringLiteral(" m, oltre i ") + Regionale::TestoNumero(Domini::AltitudineNormata)
        + QStringLiteral(" m per i quali valgono le formule della normativa per neve e vento: oltre tale quota "
                         "occorre uno studio specifico.\nControllare il valore inserito.");
}

namespace {

// "Applica" refused by a calculation that gave no load: its message, its box to correct.
ConsegnaNeve Rifiuto(const RisultatoNeve &ultimo)
{
    ConsegnaNeve c;
    c.rifiutata = true;
    c.titolo = QStringLiteral("Carico da neve");
    // Uses the calculation's own message when there is one, and a generic text otherwise.
    c.messaggio = ultimo.errore.isEmpty() ? QStringLiteral("Carico da neve non calcolato.") : ultimo.errore;
    // When no input was named, campoDaCorreggere keeps its altitude default.
    if (ultimo.campoErrato)
        c.campoDaCorreggere = ultimo.campoErrato;
    return c;
}

} // namespace

// The refusals come in order: an altitude fault, then a mismatch with the wind load's altitude,
// then any other fault. For example, ConVento 1, Hsl 500 and the box "750" are refused for the
// mismatch even when qs was computed.
ConsegnaNeve ApplicaNeve(const FinestraNeve &f, const RisultatoNeve &ultimo, qint16 ConVento, float Hsl)
{
    ConsegnaNeve c;
    const auto altitudine = NumeroTesto(f.altitudine);
    // An altitude the formulas do not take is said as such, before any comparison with the
    // wind load's.
    if (!ultimo.calcolato() && ultimo.campoErrato == &FinestraNeve::altitudine)
        return Rifiuto(ultimo);
    // The comparison between floats is exact. It is skipped when the box text is no number or Hsl
    // is 0.
    if (ConVento == 1 && altitudine && Hsl != 0 && *altitudine != Hsl) {
        c.rifiutata = true;
        c.titolo = QStringLiteral("Errore Altezza Livello Mare");
        c.messaggio = QStringLiteral("Impossibile Procedere, l'Altezza sul Livello del mare indicata per il calcolo "
                                     "dell'azione del vento è diversa da quella indicata per l'azione della neve.\n"
                                     "Hsl(vento) = ")
            + Format(Hsl, QStringLiteral("##0.00"));
        return c;
    }
    if (!ultimo.calcolato())
        return Rifiuto(ultimo);
    // Hsl is set only when the box text reads as a number. The box texts below are passed on as
    // typed, while the load is testoQs.
    if (altitudine) {
        c.impostaHsl = true;
        c.Hsl = *altitudine;
    }
    c.descrizioneNeve = ultimo.descrizione;
    c.altitudine = f.altitudine;
    c.zonaNeve = CodiceZonaNeve(f.zona);
    c.coefficienteForma = f.coefficienteForma;
    c.esposizioneNeve = f.esposizione;
    c.coefficienteTermico = f.coefficienteTermico;
    c.caricoNeve = ultimo.testoQs;
    c.falde = f.dueFalde ? QStringLiteral("2") : QStringLiteral("1");
    c.parapetto = f.parapetto ? QStringLiteral("1") : QStringLiteral("0");
    c.inclinazione = f.inclinazione;
    return c;
}
