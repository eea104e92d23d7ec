// "Registra" of the load window: the checks that stop it, in the window's order, and the
// write of the checked boxes into the project record.
#include "AnalisiCarichi.h"

#include <cmath>

#include "core/IntervalliCarichi.h"
#include "core/LetturaCasella.h"
#include "NeveDaBox.h"
#include "core/CalcoloCarichi.h"
#include "core/FileProgetto.h"
#include "platform/Regionale.h"

using Regionale::Format;
using Regionale::TestoNumero;

// --- "Registra" --------------------------------------------------------------------

namespace {

// A text field of exactly n characters: cut, or padded with blanks on the right.
QString TestoFisso(const QString &t, int n)
{
    // Cuts or pads to exactly n characters, so "B" with n = 3 becomes "B  " and "ABCD" becomes
    // "ABC"; the wind part uses it for the roughness class (1) and the exposure category (3).
    return t.left(n).leftJustified(n, QLatin1Char(' '));
}

using C = ErroreRegistra::Casella;
namespace F = FormatoProgetto;

// One row per kind of load box: its range (the spread loads 0..1000, the concentrated one
// 0..10000), the project record that takes item i, and how many items it has; the category values
// ignore i because each has a single record.
const CasellaRegistra TabellaCaselle[] = {
    {C::ValorePermanente, Intervalli::CaricoRipartito, [](int i) { return F::RecValPermanenti(i); }, NumPermanenti},
    {C::ValoreLungaDurata, Intervalli::CaricoRipartito, [](int i) { return F::RecValVarLunga(i); }, NumVarLunga},
    {C::DistribuitoCategoria, Intervalli::CaricoRipartito, [](int) { return F::RecValVarMedia(1); }, 1},
    {C::ConcentratoCategoria, Intervalli::CaricoConcentrato, [](int) { return F::RecValVarMedia(2); }, 1},
};

// Linear search of the table above; every casella passed in has to be one of its rows, since
// nothing is returned past the loop.
const Dominio &DominioDi(C casella)
{
    for (const CasellaRegistra &c : TabellaCaselle)
        if (c.casella == casella)
            return c.dominio;
    Q_UNREACHABLE();
}

} // namespace

// The static array converts to a span over the same storage, valid for the whole run.
std::span<const CasellaRegistra> CaselleRegistra()
{
    return TabellaCaselle;
}

namespace {

// A caption without its dot leaders and doubled blanks: "Intonaco (1,5cm)".
QString SenzaPuntini(const QString &didascalia)
{
    // Trailing dots and white space are chopped first, then simplified() collapses inner runs, so
    // "Intonaco  (1,5cm)....." gives "Intonaco (1,5cm)"; leading dots stay.
    QString t = didascalia;
    while (!t.isEmpty() && (t.back() == QLatin1Char('.') || t.back().isSpace()))
        t.chop(1);
    return t.simplified();
}

} // namespace

// The name a refusal message gives the box; items 11 to 13 and the free row 19 prefer the text the
// user typed, when it is not blank, over the printed caption.
QString NomeCasellaCarico(const BoxCarichi &b, ErroreRegistra::Casella casella, int indice)
{
    switch (casella) {
    case C::ValorePermanente: {
        QString nome = SenzaPuntini(DidascaliaPermanente(indice));
        // The user's descriptions are kept at indices 1..3 for items 11..13, hence indice - 10:
        // item 12 reads descrizionePermanente[2].
        if (indice >= 11 && !b.descrizionePermanente[indice - 10].trimmed().isEmpty())
            nome = b.descrizionePermanente[indice - 10].trimmed();
        return QStringLiteral("Carico della voce %1 \"%2\"").arg(indice).arg(nome);
    }
    case C::ValoreLungaDurata: {
        const QString descrizione = b.descrizioneLungaDurata[indice].trimmed();
        return descrizione.isEmpty()
            ? QStringLiteral("Carico di lunga durata della voce %1").arg(indice)
            : QStringLiteral("Carico di lunga durata della voce %1 \"%2\"").arg(indice).arg(descrizione);
    }
    case C::DistribuitoCategoria:
    case C::ConcentratoCategoria: {
        QString riga = SenzaPuntini(DidascaliaCategoria(indice));
        if (indice == RigaCategoriaLibera && !b.nomeCategoriaLibera.trimmed().isEmpty())
            riga = b.nomeCategoriaLibera.trimmed();
        return (casella == C::DistribuitoCategoria ? QStringLiteral("Carico Ripartito")
                                                   : QStringLiteral("Carico Concentrato"))
            + QStringLiteral(" della riga %1 \"%2\"").arg(indice).arg(riga);
    }
    }
    // Reached only for a casella outside the four handled above.
    return QString();
}

namespace {

// A load box read within its range, its refusals naming the row it stands in.
LetturaCasella LeggiCarico(const BoxCarichi &b, C casella, int indice, const QString &testo)
{
    // Every load box is read against its table range under the name built above, so the check and
    // the write refuse the same texts.
    return LeggiCasella(testo, NomeCasellaCarico(b, casella, indice), DominioDi(casella));
}

// A load box's value as "Registra" records it: the number read; a text refused (which
// ControllaRegistra stops before) is recorded nowhere, the field keeps what it holds.
void ScriviCarico(const BoxCarichi &b, C casella, int indice, const QString &testo, float &campo)
{
    // A refused text leaves campo untouched instead of writing 0.
    if (const LetturaCasella l = LeggiCarico(b, casella, indice, testo))
        campo = l->singolo();
}

// The totals the window computes into locked boxes: a blank one, or one that is no number,
// is recorded as 0 and shown so.
struct Totale
{
    // Member pointers let one loop read each locked total box and write its project field.
    QString BoxCarichi::*testo;
    const char *nome;
    Dominio dominio;
    float ModOrvantoSL::*campo;
};
// G2, Qk1, Qk2 and the concentrated load, each with the range its total box is read against.
const Totale Totali[] = {
    {&BoxCarichi::sommaPermanenti, "Carico Permanente non Strutturale G2", Domini::SommaPermanenti, &ModOrvantoSL::G2},
    {&BoxCarichi::sommaLungaDurata, "Carico Variabile di Lunga Durata Qk1", Domini::SommaLungaDurata,
     &ModOrvantoSL::Qk1},
    {&BoxCarichi::distribuitoScelto, "Carico Variabile di Media Durata Qk2", Intervalli::CaricoRipartito,
     &ModOrvantoSL::Qk2},
    {&BoxCarichi::concentratoScelto, "Carico Concentrato di Media Durata", Intervalli::CaricoConcentrato,
     &ModOrvantoSL::Qk2Conc},
};

// A project value a row was computed with, held by the window as number text: nothing
// when it is not known (empty).
std::optional<float> ValoreDelCalcolo(const QString &testo, const char *nome, const Dominio &dominio)
{
    // An empty or refused text gives nullopt, which the record stores as "not known".
    const LetturaCasella l = LeggiCasella(testo, QString::fromUtf8(nome), dominio);
    return l ? std::optional<float>(l->singolo()) : std::nullopt;
}

} // namespace

// Only ticked items and a chosen row in 1..NumCategorie are checked, in window order (permanent,
// long-duration, the row's spread value, then its concentrated value); the first refusal is
// returned with the section title, casella and index, so the window can point at that box.
std::optional<ErroreRegistra> ControllaRegistra(const BoxCarichi &b)
{
    // A text that is no number, or a number outside its range, named by the row it
    // stands in.
    const auto errore = [&b](const QString &testo, C casella, int indice) -> std::optional<QString> {
        const LetturaCasella l = LeggiCarico(b, casella, indice, testo);
        if (l)
            return std::nullopt;
        return l.rifiuto();
    };
    for (int i = 1; i <= NumPermanenti; ++i)
        if (b.permanenteIncluso[i])
            if (const auto e = errore(b.valorePermanente[i], C::ValorePermanente, i))
                return ErroreRegistra{*e, QStringLiteral("Carichi Permanenti non Strutturali"),
                                      ErroreRegistra::Casella::ValorePermanente, i};
    for (int i = 1; i <= NumVarLunga; ++i)
        if (b.lungaDurataInclusa[i])
            if (const auto e = errore(b.valoreLungaDurata[i], C::ValoreLungaDurata, i))
                return ErroreRegistra{*e, QStringLiteral("Carichi Variabili di Lunga Durata"),
                                      ErroreRegistra::Casella::ValoreLungaDurata, i};
    const int c = b.rigaCategoria;
    if (c >= 1 && c <= NumCategorie) {
        if (const auto e = errore(b.distribuitoCategoria[c], C::DistribuitoCategoria, c))
            return ErroreRegistra{*e, QStringLiteral("Carichi Variabili di Media Durata"),
                                  ErroreRegistra::Casella::DistribuitoCategoria, c};
        if (const auto e = errore(b.concentratoCategoria[c], C::ConcentratoCategoria, c))
            return ErroreRegistra{*e, QStringLiteral("Carichi Variabili di Media Durata"),
                                  ErroreRegistra::Casella::ConcentratoCategoria, c};
    }
    return std::nullopt;
}

// Only an out-of-range number counts; a text that is no number gives nullopt here.
std::optional<QString> CaricoFuoriLimiti(const BoxCarichi &b, ErroreRegistra::Casella casella, int indice,
                                         const QString &testo)
{
    const LetturaCasella l = LeggiCarico(b, casella, indice, testo);
    if (l.esito() != LetturaCasella::Esito::FuoriDominio)
        return std::nullopt;
    return l.rifiuto();
}

// Same order as ControllaRegistra, but for the chosen row only its spread value is looked at.
std::optional<QString> PrimoCaricoFuoriLimiti(const BoxCarichi &b)
{
    for (int i = 1; i <= NumPermanenti; ++i)
        if (b.permanenteIncluso[i])
            if (const auto e = CaricoFuoriLimiti(b, C::ValorePermanente, i, b.valorePermanente[i]))
                return e;
    for (int i = 1; i <= NumVarLunga; ++i)
        if (b.lungaDurataInclusa[i])
            if (const auto e = CaricoFuoriLimiti(b, C::ValoreLungaDurata, i, b.valoreLungaDurata[i]))
                return e;
    const int c = b.rigaCategoria;
    if (c >= 1 && c <= NumCategorie)
        return CaricoFuoriLimiti(b, C::DistribuitoCategoria, c, b.distribuitoCategoria[c]);
    return std::nullopt;
}

QString LineaQtFuoriLimiti()
{
    return QStringLiteral("Qt non calcolabile: carico fuori dai limiti");
}

// Writes whatever the boxes hold without checking them first; a refused load text is written
// nowhere, so ControllaRegistra is meant to run before it.
EsitoRegistra RegistraAnalisi(BoxCarichi &b, ModOrvantoSL &p)
{
    // Comes before any indexed write into the record's lists below.
    DimensionaListe(p);

    for (int i = 1; i <= NumPermanenti; ++i) {
        if (!b.permanenteIncluso[i]) {
            // Unticking clears only the switch, so ticking again brings back the earlier value and
            // description.
            p.SelPermanenti[i] = 0; // value and description stay as recorded
            continue;
        }
        p.SelPermanenti[i] = 1;
        ScriviCarico(b, C::ValorePermanente, i, b.valorePermanente[i], p.ValPermanenti[i]);
        // Items 1..9 take the printed caption, item 10 the text of the chosen partition class,
        // items 11..13 what the user typed.
        if (i <= 9)
            p.DescrPermanenti[i] = DidascaliaPermanente(i);
        else if (i == 10)
            p.DescrPermanenti[i] = DescrizioneTramezzi(b.classeTramezzi);
        else
            p.DescrPermanenti[i] = b.descrizionePermanente[i - 10];
    }
    for (int i = 1; i <= NumVarLunga; ++i) {
        if (!b.lungaDurataInclusa[i]) {
            p.SelVarLunga[i] = 0;
            continue;
        }
        p.DescrVarLunga[i] = b.descrizioneLungaDurata[i];
        p.SelVarLunga[i] = 1;
        ScriviCarico(b, C::ValoreLungaDurata, i, b.valoreLungaDurata[i], p.ValVarLunga[i]);
    }

    // A row outside 1..NumCategorie counts as no row chosen.
    const int c = b.rigaCategoria;
    if (c >= 1 && c <= NumCategorie) {
        p.TipoVarMedia = qint16(c);
        // The free row records the user's name; any other row records its caption.
        p.DescrVarMedia = c == RigaCategoriaLibera ? b.nomeCategoriaLibera : DidascaliaCategoria(c);
        ScriviCarico(b, C::DistribuitoCategoria, c, b.distribuitoCategoria[c], p.ValVarMedia[1]);
        ScriviCarico(b, C::ConcentratoCategoria, c, b.concentratoCategoria[c], p.ValVarMedia[2]);
    } else {
        // No row chosen: no earlier row lingers in the record.
        p.TipoVarMedia = 0;
        p.DescrVarMedia.clear();
        p.ValVarMedia[1] = 0;
        p.ValVarMedia[2] = 0;
    }

    EsitoRegistra esito;
    QString categoria;
    // A use row that does not fit the building's category only produces a warning in esito; the
    // record is still written and the function goes on.
    Descrivi_CategoriaEdificio(p, esito.categoriaCongruente, categoria);
    if (!esito.categoriaCongruente) {
        esito.titolo = QStringLiteral("Carichi Variabili di Media Durata");
        esito.messaggio =
            QStringLiteral("Attenzione!\n\nIl Carico Variabile di Media Durata specificato non è congruente "
                           "con la Categoria dell'edificio.\n\nCarico Variabile    = ")
            + p.DescrVarMedia + QStringLiteral("\nCategoria Edificio = ") + categoria
            + QStringLiteral("\n\nPrima di avviare il calcolo, occorrerà rendere congruenti i due parametri");
    }

    // A total that is blank or refused is recorded as 0 and its box rewritten to "0", so the
    // window shows what was stored: an empty sommaPermanenti gives G2 = 0 and a box reading "0".
    for (const Totale &t : Totali) {
        const LetturaCasella l = LeggiCasella(b.*t.testo, QString::fromUtf8(t.nome), t.dominio);
        if (!l)
            b.*t.testo = QStringLiteral("0");
        p.*t.campo = l ? l->singolo() : 0.0f;
    }

    // What each load is registered with: its parameters, and the project's values it was
    // computed with where the window knows them.
    if (b.neveInclusa) {
        p.ConNeve = 1;
        ScriviNeveDaBox(b, p);
        p.CalcoloNeveVento.altitudineNeve = ValoreDelCalcolo(b.altitudineNeve, "Altezza Livello Mare", Domini::Altitudine);
        p.CalcoloNeveVento.inclinazioneNeve =
            ValoreDelCalcolo(b.inclinazioneNeve, "Inclinazione Solaio", Domini::InclinazioneSolaio);
    } else {
        // Excluding snow zeroes only the load and forgets what it was computed with; the other
        // snow parameters stay as recorded.
        p.ConNeve = 0;
        p.CaricoNeve = 0;
        p.CalcoloNeveVento.altitudineNeve.reset();
        p.CalcoloNeveVento.inclinazioneNeve.reset();
    }
    if (b.ventoIncluso) {
        p.ConVento = 1;
        p.DescrCaricoVento = b.descrizioneVento;
        using ParametriDaBox::Scrivi;
        Scrivi(b.caricoVento, "Carico Vento", Domini::CaricoVento, p.CaricoVento);
        Scrivi(b.zonaVento, "Zona Vento", F::AmmessiZonaVento, p.ZonaVento);
        // Fixed-width text fields are cut or padded instead of being range-checked.
        p.ClasseRugosita = TestoFisso(b.classeRugosita, 1);
        Scrivi(b.distanzaMare, "Distanza dal Mare", Domini::DistanzaMare, p.DistanzaMare);
        Scrivi(b.altezzaEdificio, "Altezza Edificio", Domini::AltezzaEdificio, p.Hedificio);
        p.CatEsposizione = TestoFisso(b.categoriaEsposizione, 3);
        Scrivi(b.esposizioneVento, "Coefficiente di Esposizione", Domini::CoefficienteEsposizione, p.Cesp);
        Scrivi(b.coefficienteTopografia, "Coefficiente di Topografia", Domini::Coefficiente, p.Ctop);
        Scrivi(b.coefficienteDinamico, "Coefficiente Dinamico", Domini::Coefficiente, p.Cdin);
        Scrivi(b.coefficientePressione, "Coefficiente di Forma", Domini::CoefficientePressione, p.Cpres);
        Scrivi(b.velocitaRiferimento, "Velocità di Riferimento", Domini::VelocitaRiferimento, p.VelRif);
        p.CalcoloNeveVento.altitudineVento =
            ValoreDelCalcolo(b.altitudineVento, "Altezza sul Livello del Mare", Domini::Altitudine);
    } else {
        // As with snow, only the load and its computation altitude are cleared.
        p.ConVento = 0;
        p.CaricoVento = 0;
        p.CalcoloNeveVento.altitudineVento.reset();
    }

    // Every registration marks the project as modified and clears the verification flag, whether
    // or not any value changed.
    p.ProgettoModificato = 1;
    p.VerificaEseguita = 0;
    return esito;
}
