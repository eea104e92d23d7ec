#pragma once
// The chapter writers of the calculation report. Each writes at the caret of the writer's
// box, following its conventions, and gives false when it stopped before its end.
// The check chapters compute on `lavoro` (the composer's copy of the record, whose
// permanent loads are already computed) and leave the results in it.

#include <QString>
#include <vector>

struct DatiTestata;
struct ModOrvantoSL;
class ScritturaRelazione;

// How a text of the cover goes on when it takes more than one line.
enum class DisposizioneCampo
{
    Centrato, // every line centred
    Colonna,  // every line from the same tab stop, the first after its label
    Firma     // under a signature, in its own column
};

// A text of the cover that may take several lines, in the order printed (a field printed
// twice has two entries). Colonna: `tabulazioniPrima` tabs after the label, the text from
// the `colonna`-th default tab stop on every line. Firma: the name's column among the two
// under the signatures, the designer's at a tab stop of its own (`colonna` default stops).
struct CampoFrontespizio
{
    const char *nome = "";
    QString DatiTestata::*campo = nullptr;
    DisposizioneCampo disposizione = DisposizioneCampo::Colonna;
    int tabulazioniPrima = 0;
    int colonna = 0;
};
const std::vector<CampoFrontespizio> &CampiFrontespizio();

// Cover page: logo, municipality, subject, client, materials, signature lines.
bool Scrivi_Relazione_Frontespizio(ScritturaRelazione &w, const DatiTestata &testata);
// Introduction: method, code references, static scheme of the beams.
bool Scrivi_Relazione_Premessa(ScritturaRelazione &w, const ModOrvantoSL &p);
// Floor geometry, beam section and steel.
bool Scrivi_Relazione_CaratteristicheGeometriche(ScritturaRelazione &w, const ModOrvantoSL &p);
// Load analysis per square metre: G1 and its parts, G2, variable, snow and wind loads.
bool Scrivi_Relazione_AnalisiCarichi(ScritturaRelazione &w, const ModOrvantoSL &p);
// Ultimate limit state: combination rule, factors, combinations, strength checks.
bool Scrivi_Relazione_VerificheSLU(ScritturaRelazione &w, ModOrvantoSL &lavoro);
bool Scrivi_Relazione_CombinazioniSLU(ScritturaRelazione &w, const ModOrvantoSL &p);
// Serviceability: method, deflection formula, loads per metre, deflection lines.
bool Scrivi_Relazione_VerificheSLE(ScritturaRelazione &w, ModOrvantoSL &lavoro);
// A check chapter whose verification cannot be made: its title, then the reason; no check
// line. Always false (the chapter is not a whole one).
bool Scrivi_Relazione_VerificaImpossibile(ScritturaRelazione &w, const QString &titolo, const QString &motivo);
// The load-analysis chapter when a snow or wind load is not up to date: its title, then the
// reason; no load. Always false.
bool Scrivi_Relazione_CarichiNonAggiornati(ScritturaRelazione &w, const QString &motivo);
void Scrivi_Relazione_CarichiSLE(ScritturaRelazione &w, const ModOrvantoSL &p);

// The end-moment term 8x of the deflection formula: when whole to two decimals, 8x with one
// decimal, read back in single precision and written as a whole number ("96" for x = 12,
// empty below 0,5); otherwise with two decimals ("84,40" for x = 10,55); beyond single
// precision (x = 10^50, no end moment) in scientific notation ("8,00E+50").
QString TermineMomentoEstremi(double x);
