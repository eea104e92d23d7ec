#pragma once
// The chapter writers of the calculation report. Each writes at the caret of the writer's
// box, following its conventions, and gives false when it stopped before its end.
// The check chapters compute on `lavoro` (the composer's copy of the record, whose
// permanent loads are already computed) and leave the results in it.

struct DatiTestata;
struct ModOrvantoSL;
class QString;
class ScritturaRelazione;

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
void Scrivi_Relazione_CarichiSLE(ScritturaRelazione &w, const ModOrvantoSL &p);

// The end-moment term 8x of the deflection formula: when whole to two decimals, 8x with one
// decimal, read back in single precision and written as a whole number ("96" for x = 12,
// empty below 0,5); otherwise with two decimals ("84,40" for x = 10,55); beyond single
// precision (x = 10^50, no end moment) in scientific notation ("8,00E+50").
QString TermineMomentoEstremi(double x);
