// The wind calculation: zone constants and captions, the exposure category and
// coefficient, the kinetic and net pressures with their formulas, and the hand-over.
#include "CaricoVento.h"

#include <cmath>

#include "IntervalliCarichi.h"
#include "LetturaCasella.h"
#include "NumeroTesto.h"
#include "core/FormatoProgetto.h"
#include "platform/Regionale.h"

using Regionale::Format;
using Regionale::TestoNumero;

// Row 0 is a placeholder so that the zone number indexes the table directly. A zone outside 1–9
// takes zone 4's constants, the same fallback CalcolaVento applies to r.zona.
ZonaVento CostantiZonaVento(int zona)
{
    static const ZonaVento zone[10] = {
        {0, 0, 0},         // unused
        {25, 1000, 0.40f}, // 1 northern regions
        {25, 750, 0.45f},  // 2 Emilia Romagna
        {27, 500, 0.37f},  // 3 central and southern regions
        {28, 500, 0.36f},  // 4 Sicily, Reggio Calabria
        {28, 750, 0.40f},  // 5 eastern Sardinia
        {28, 500, 0.36f},  // 6 western Sardinia
        {28, 1000, 0.54f}, // 7 Liguria
        {30, 1500, 0.50f}, // 8 Trieste
        {31, 500, 0.32f},  // 9 minor islands
    };
    return zone[zona >= 1 && zona <= 9 ? zona : 4];
}

namespace {

// Row 0 is empty so that zone numbers index the table directly.
const struct
{
    const char *didascalia;
    const char *regione;
} TestiZone[10] = {
    {"", ""},
    {"ZONA 1 : ",
     "Valle D'Aosta, Piemonte, Lombardia, Trentino Alto Adige, Veneto, Friuli Venezia Giulia (esclusa prov. "
     "Trieste)"},                    // 1
    {"ZONA 2 : ", "Emilia Romagna"}, // 2
    {"ZONA 3 : ",
     "Toscana, Marche, Umbria, Lazio, Abruzzo, Molise, Puglia, Campania, Basilicata, Calabria (escl. prov. "
     "ReggioC)"},                                      // 3
    {"ZONA 4 : ", "Sicilia e prov. Reggio Calabria"},  // 4
    {"ZONA 5 : ", "Sardegna (zona orientale)"},        // 5
    {"ZONA 6 : ", "Sardegna (zona occidentale)"},      // 6
    {"ZONA 7 . . . . . . . . . . . . . .", "Liguria"}, // 7
    {"ZONA 8 . . . . . . ", "Provincia di trieste"},   // 8
    {"ZONA 9 . . . . . . . . . . .", "Isole Minori"},  // 9
};

const char *const DescrizioniClassi[4] = {
    " Aree Urbane in cui almeno 15% della superficie coperto da edifici di altezza media > 15m",      // A
    " Aree Urbane non di classe A, suburbane, industriali e boschive",                                // B
    " Aree con ostacoli diffusi (alberi, case,..); con rugosità non riconducibile alle classi A,B,D", // C
    " a) Mare e fascia entro 2 km; b) Lago e fascia entro 1 km c) Aree prive di ostacoli . . . .",    // D
};

} // namespace

// Outside 1–9 this returns empty text, rather than falling back to zone 4 as the constants do.
QString DidascaliaZonaVento(int zona)
{
    return zona >= 1 && zona <= 9 ? QString::fromUtf8(TestiZone[zona].didascalia) : QString();
}

QString RegioneZonaVento(int zona)
{
    return zona >= 1 && zona <= 9 ? QString::fromUtf8(TestiZone[zona].regione) : QString();
}

QString DescrizioneClasse(const QString &classe)
{
    const auto c = ClasseDaTesto(classe);
    // ClasseDaTesto accepts only the exact letters "A" to "D", so the index c[0] - 'A' is always 0
    // to 3. Any other text gives an empty description.
    return c ? QString::fromUtf8(DescrizioniClassi[c->at(0).unicode() - 'A']) : QString();
}

// Up to a0 the factor is 1; above it the factor grows linearly. At as = 2·a0 it is 1 + ka, and at
// 1.5·a0 it is 1 + ka/2.
double FattoreAltitudine(int zona, float as)
{
    const ZonaVento z = CostantiZonaVento(zona);
    if (as <= float(z.a0))
        return 1;
    // Single precision throughout, as the velocity is held.
    const float rapporto = as / float(z.a0) - 1.0f;
    return double(1.0f + z.ka * rapporto);
}

// Rows are the roughness classes A–D. Columns are the distance band d from the sea in km and, from
// 30 km on, the altitude band. An empty string means the pairing has no category, which
// CalcolaVento reports as an error. A class that is not one of the four letters returns no
// category at once.
QString CategoriaEsposizione(int zona, const QString &classe, float d, float as)
{
    const int k = classe == QLatin1String("A") ? 0
        : classe == QLatin1String("B")         ? 1
        : classe == QLatin1String("C")         ? 2
        : classe == QLatin1String("D")         ? 3
                                               : -1;
    if (k < 0)
        return {};
    const char *cat = "";
    if (zona == 6) {
        // sea, d < 10, d < 30, d >= 30 up to 500 m, d >= 30 above 500 m
        static const char *const t[4][5] = {
            {"", "III", "IV", "V", "V"},
            {"", "II", "III", "IV", "IV"},
            {"", "II", "III", "III", "IV"},
            {"I", "I", "II", "II", "III"},
        };
        // Any d <= 0, a negative one included, is read as a site at sea.
        const int col = d <= 0 ? 0 : d < 10 ? 1 : d < 30 ? 2 : as <= 500 ? 3 : 4;
        cat = t[k][col];
    } else if (zona == 7 || zona == 8) {
        static const char *const t[4][2] = {{"", "IV"}, {"", "IV"}, {"", "III"}, {"I", "III"}};
        // Zones 7 and 8 only tell sea from inland. Zone 8 then lowers class D inland from III to
        // II.
        cat = t[k][d <= 0 ? 0 : 1];
        if (zona == 8 && k == 3 && d > 0)
            cat = "II";
    } else if (zona == 9) {
        // In zone 9 every class gets I, except class A at sea, which gets none.
        cat = (k == 0 && d <= 0) ? "" : "I";
    } else {
        // Zones 1 to 5 (and any other): sea, d < 10, d < 30, d >= 30 up to 500 m, up to
        // 750 m, above 750 m.
        static const char *const t[4][6] = {
            {"", "IV", "IV", "V", "V", "V"},
            {"", "III", "III", "IV", "IV", "IV"},
            {"", "II", "III", "III", "IV", "IV"},
            {"I", "II", "II", "II", "III", "III"},
        };
        // Example: zone 3, class C, d 20 km falls in column 2, giving "III". Class B, d 50 km at
        // 600 m falls in column 4, giving "IV".
        const int col = d <= 0 ? 0 : d < 10 ? 1 : d < 30 ? 2 : as <= 500 ? 3 : as <= 750 ? 4 : 5;
        cat = t[k][col];
        // Exceptions to the shared table: in zone 5, class C within 10 km takes III instead of II.
        // In zone 1, class D above 750 m takes IV instead of III.
        if (zona == 5 && k == 2 && col == 1)
            cat = "III";
        if (zona == 1 && k == 3 && col == 5)
            cat = "IV";
    }
    return QString::fromLatin1(cat);
}

// Any other text, including the empty category of a pairing without one, gets the last triple.
ParametriCategoria ParametriEsposizione(const QString &categoria)
{
    if (categoria == QLatin1String("I"))
        return {0.17f, 0.01f, 2};
    if (categoria == QLatin1String("II"))
        return {0.19f, 0.05f, 4};
    if (categoria == QLatin1String("III"))
        return {0.20f, 0.10f, 5};
    if (categoria == QLatin1String("IV"))
        return {0.22f, 0.30f, 8};
    if (categoria == QLatin1String("V"))
        return {0.23f, 0.70f, 12};
    return {0, 1, 1};
}

// ce = kr²·(ct·ln(z/z0))·(7 + ct·ln(z/z0)), with z first raised to zmin. For example, with ct 1
// and ln(z/z0) = 3, ce = 3·10·kr² = 30·kr².
float CoefficienteEsposizione(const QString &categoria, float z, float ct)
{
    const ParametriCategoria c = ParametriEsposizione(categoria);
    // A category that ParametriEsposizione does not know gives ce 0 here, before the logarithm is
    // taken.
    if (c.kr == 0)
        return 0;
    // Heights below zmin, 0 included, use zmin, so the logarithm's argument is never below
    // zmin/z0.
    const float zc = z < c.zmin ? c.zmin : z;
    const double ln = std::log(double(zc) / double(c.z0));
    return float(std::pow(double(c.kr), 2) * (double(ct) * ln) * (7 + double(ct) * ln));
}

// Only the exact texts "1" to "9" match; "03" or " 3" give no zone.
std::optional<int> ZonaVentoDaTesto(const QString &testo)
{
    for (int i = 1; i <= 9; ++i)
        if (testo == QString::number(i))
            return i;
    return std::nullopt;
}

// The match is case-sensitive, so "a" is no class. On a match the text itself is returned.
std::optional<QString> ClasseDaTesto(const QString &testo)
{
    for (const char *c : {"A", "B", "C", "D"})
        if (testo == QLatin1String(c))
            return testo;
    return std::nullopt;
}

namespace {

// Each box within its domain (a height below zmin counts as zmin, a distance of 0 is the
// sea), so that qr, ce and p stay finite. In the order the calculation checks them.
const CasellaVento CaselleVentoTabella[] = {
    {&FinestraVento::altitudine, "Altezza sul Livello del Mare", Intervalli::AltitudineVento, FormatoProgetto::RecHsl},
    {&FinestraVento::altezzaEdificio, "Altezza Edificio", Intervalli::AltezzaEdificio, FormatoProgetto::RecHedificio},
    {&FinestraVento::distanzaMare, "Distanza dal Mare", Intervalli::DistanzaMare, FormatoProgetto::RecDistanzaMare},
    {&FinestraVento::coefficienteTopografia, "Coefficiente di Topografia", Intervalli::Coefficiente,
     FormatoProgetto::RecCtop},
    {&FinestraVento::coefficienteDinamico, "Coefficiente Dinamico", Intervalli::Coefficiente, FormatoProgetto::RecCdin},
    {&FinestraVento::coefficientePressione, "Coefficiente di Forma", Intervalli::CoefficientePressione,
     FormatoProgetto::RecCpres},
};

} // namespace

std::span<const CasellaVento> CaselleVento()
{
    return CaselleVentoTabella;
}

namespace {

// The steps run in order: zone and velocity, then category and ce, then kinetic pressure, and only
// when a category exists, the net pressure. For example, ρ 1.25 and vb 25 m/s give qr =
// 0.5·1.25·625 ≈ 390.63 N/m², shown in testoQr as 0.39 kN/m².
void CalcolaVento(const FinestraVento &f, const IngressiVento &i, RisultatoVento &r)
{
    r.as = i.as.singolo();
    r.z = i.z.singolo();
    r.d = i.d.singolo();
    r.ct = i.ct.singolo();
    r.cd = i.cd.singolo();
    r.cp = i.cp.singolo();
    r.letti = i;

    // An unknown zone falls back to 4 and an unknown class to D, the same defaults the helpers
    // use. The stored zona and classe are therefore the ones the numbers were computed with.
    r.zona = f.zona >= 1 && f.zona <= 9 ? f.zona : 4;
    r.classe = ClasseDaTesto(f.classe).value_or(QStringLiteral("D"));
    const ZonaVento zv = CostantiZonaVento(r.zona);
    r.vb0 = zv.vb0;
    r.a0 = zv.a0;
    r.ka = zv.ka;
    r.ca = float(FattoreAltitudine(r.zona, r.as));
    r.vb = float(zv.vb0) * r.ca;
    r.testoVb = Format(r.vb, QStringLiteral("#0.00"));

    r.categoria = CategoriaEsposizione(r.zona, r.classe, r.d, r.as);
    const ParametriCategoria pc = ParametriEsposizione(r.categoria);
    r.kr = pc.kr;
    r.z0 = pc.z0;
    r.zmin = pc.zmin;
    // zCalcolo is only for display; CoefficienteEsposizione applies the same clamp to r.z itself.
    r.zCalcolo = r.z < pc.zmin ? pc.zmin : r.z;
    r.ce = CoefficienteEsposizione(r.categoria, r.z, r.ct);
    r.testoCategoria = r.categoria;
    r.testoCe = Format(r.ce, QStringLiteral("#0.00"));

    r.formulaQr = QStringLiteral("(1/2)·ρ·Vr² = 0,5·") + Format(r.rho, QStringLiteral("#0.00")) + QStringLiteral("·")
        + Format(r.vb, QStringLiteral("#0.00")) + QStringLiteral("²");
    r.qr = float(double(r.vb) * double(r.vb) * (double(r.rho) * 0.5));
    r.lineaQr = r.formulaQr + QStringLiteral(" = ") + Format(r.qr, QStringLiteral("##0.00")) + QStringLiteral(" N/m²");
    r.testoQr = Format(r.qr / 1000.0f, QStringLiteral("##0.00"));

    // Here ce is already 0, but completo stays false. p, pN and their texts keep their defaults,
    // and ApplicaVento refuses with erroreCategoria.
    if (r.categoria.isEmpty()) {
        // No category means no pressure to speak of, not a pressure of 0.
        r.erroreCategoria =
            QStringLiteral("Nessuna Categoria di Esposizione per la Classe di Rugosità %1 a distanza dal mare di %2 km "
                           "(Zona %3).\nImpossibile calcolare la pressione del vento: "
                           "indicare una Distanza dal Mare maggiore di 0 o un'altra Classe di Rugosità.")
                .arg(r.classe, TestoNumero(r.d))
                .arg(r.zona);
        return;
    }
    r.completo = true;
    // Multiplied in float in the order qr, Ce, Cp, Cd, the same order the description line shows.
    float p = r.qr * r.ce;
    p = p * r.cp;
    p = p * r.cd;
    r.pN = p;
    // qr with its thousands grouped ("1.049,91"), as the description line has always had it.
    r.formulaP = QStringLiteral("qr·Ce·Cp·Cd =") + Format(r.qr, QStringLiteral("##,#0.00")) + QStringLiteral("·")
        + FattoreFormula(r.ce, QStringLiteral("#0.00")) + QStringLiteral("·")
        + FattoreFormula(r.cp, QStringLiteral("#0.00")) + QStringLiteral("·")
        + FattoreFormula(r.cd, QStringLiteral("#0.00")) + QStringLiteral(" = ")
        + Format(r.pN, QStringLiteral("##0.00")) + QStringLiteral(" N/m²");
    r.descrizione = r.formulaP;
    // p is in kN/m², the unit handed to the load window; pN stays in N/m² for the formula.
    r.p = r.pN / 1000.0f;
    r.testoP = Format(r.p, QStringLiteral("##0.00"));
}

} // namespace

RisultatoVento Calcola_P(const FinestraVento &f)
{
    RisultatoVento r;
    QString FinestraVento::*const campi[] = {
        &FinestraVento::altitudine,           &FinestraVento::altezzaEdificio,      &FinestraVento::distanzaMare,
        &FinestraVento::coefficienteTopografia, &FinestraVento::coefficienteDinamico, &FinestraVento::coefficientePressione,
    };
    // Ties the member list to the table's size, so adding a box to only one of them fails to
    // compile.
    static_assert(std::size(campi) == std::size(CaselleVentoTabella));
    // Read in the order of the table, which is the order the window reports its faults in.
    std::optional<NumeroControllato> letti[std::size(campi)];
    // On the first refused box, campoErrato and erroreInput are set and CalcolaVento never runs,
    // so completo stays false.
    for (const CasellaVento &c : CaselleVento()) {
        const LetturaCasella l = LeggiCasella(f.*c.campo, QString::fromUtf8(c.grandezza), c.dominio);
        if (!l) {
            r.campoErrato = c.campo;
            r.erroreInput = l.rifiuto();
            return r;
        }
        // Each value lands at its member's index in campi, so IngressiVento receives as, z, d, ct,
        // cd, cp in campi order whatever the table order is.
        for (size_t k = 0; k < std::size(campi); ++k)
            if (campi[k] == c.campo)
                letti[k] = l.numero();
    }
    // Every member of the table appears in campi, so all six slots are filled once the loop ends.
    CalcolaVento(f, IngressiVento{*letti[0], *letti[1], *letti[2], *letti[3], *letti[4], *letti[5]}, r);
    return r;
}

// Unlike ApplicaNeve, which returns an altitude fault at once, this only skips the comparison when
// the altitude box is at fault. The completo check then refuses with erroreInput.
ConsegnaVento ApplicaVento(const RisultatoVento &r, const QString &testoAltitudine, qint16 ConNeve, float Hsl)
{
    ConsegnaVento c;
    const auto altitudine = NumeroTesto(testoAltitudine);
    // An altitude the formulas do not take is said as such, before any comparison with the
    // snow load's.
    const bool altitudineErrata = !r.inputValidi() && r.campoErrato == &FinestraVento::altitudine;
    // The comparison between floats is exact. It is skipped when ConNeve is not 1, when the text
    // is no number, or when Hsl is 0.
    if (!altitudineErrata && ConNeve == 1 && altitudine && Hsl != 0 && *altitudine != Hsl) {
        c.rifiutata = true;
        c.titolo = QStringLiteral("Errore Altezza Livello Mare");
        c.messaggio = QStringLiteral("Impossibile Procedere, l'Altezza sul Livello del mare indicata per il calcolo "
                                     "dell'azione della Neve è diversa da quella indicata per l'azione del Vento.\n"
                                     "Hsl(mare) = ")
            + Format(Hsl, QStringLiteral("##0.00"));
        return c;
    }
    if (!r.completo) {
        c.rifiutata = true;
        c.titolo = QStringLiteral("Carico da Vento");
        // erroreInput and erroreCategoria never both hold, because a refused box returns before
        // CalcolaVento can set the category message.
        c.messaggio = !r.erroreCategoria.isEmpty() ? r.erroreCategoria
            : !r.erroreInput.isEmpty()             ? r.erroreInput
                                                   : QStringLiteral("Carico da vento non calcolato.");
        return c;
    }
    if (altitudine) {
        c.impostaHsl = true;
        c.Hsl = *altitudine;
    }
    c.altitudine = testoAltitudine;
    c.descrizioneVento = r.formulaP;
    // The load is handed over in kN/m² with two decimals; the other numbers go through
    // TestoNumero.
    c.caricoVento = Format(r.p, QStringLiteral("##0.00"));
    c.zonaVento = QString::number(r.zona);
    c.classeRugosita = r.classe;
    c.distanzaMare = TestoNumero(r.d);
    c.altezzaEdificio = TestoNumero(r.z);
    c.categoriaEsposizione = r.categoria;
    c.esposizioneVento = TestoNumero(r.ce);
    c.coefficienteTopografia = TestoNumero(r.ct);
    c.coefficienteDinamico = TestoNumero(r.cd);
    c.coefficientePressione = TestoNumero(r.cp);
    c.velocitaRiferimento = TestoNumero(r.vb);
    return c;
}
