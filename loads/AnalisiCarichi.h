#pragma once
// The load window's content as texts and ticks, and what the window does with it: the
// running sums and the total Qt, the code values, the fill from the project record with
// the silent recompute of snow and wind, and the checks and writes of "Registra".
// Lists are 1-based: element 0 is unused.

#include <QString>
#include <array>
#include <optional>
#include <span>

#include "core/CaricoNeve.h"
#include "core/CaricoVento.h"
#include "core/CarichiNeveVento.h"
#include "core/ModOrvantoSL.h"

inline constexpr int NumCategorie = 19;
inline constexpr int NumClassiTramezzi = 5;
inline constexpr int RigaCategoriaLibera = 19;

// Caption of permanent item i (1..13), as shown and recorded for items 1 to 9.
QString DidascaliaPermanente(int i);
// Caption of use-category row i (1..19), recorded as its description.
QString DidascaliaCategoria(int i);
// Partition class j (0..4) of the item-10 list, and the value it writes into item 10.
QString ClasseTramezzi(int j);
QString ValoreClasseTramezzi(int j); // any other j: "0,40"
// Recorded description of item 10 with class j.
QString DescrizioneTramezzi(int j);
// The class a recorded description of item 10 names (also as earlier versions wrote
// it); -1 when it names none.
int ClasseDaDescrizioneTramezzi(const QString &descrizione);
// The class a value of item 10 belongs to: the first whose value covers it (above the
// last class's value, the last); -1 when the text is no number or is negative.
int ClasseDaValoreTramezzi(const QString &valore);

// Every box of the load window that holds a load, a tick or a choice; the window maps
// each to its control. A default BoxCarichi holds the texts the window is created with.
struct BoxCarichi
{
    BoxCarichi();

    // Permanent items 1..13
    std::array<bool, NumPermanenti + 1> permanenteIncluso{};
    std::array<QString, NumPermanenti + 1> valorePermanente;
    int classeTramezzi = -1;                      // partition class chosen, -1 none
    std::array<QString, 4> descrizionePermanente; // free descriptions of items 11, 12, 13
    QString sommaPermanenti;                      // G2 sum

    // Long-duration items 1..5
    std::array<bool, NumVarLunga + 1> lungaDurataInclusa{};
    std::array<QString, NumVarLunga + 1> descrizioneLungaDurata;
    std::array<QString, NumVarLunga + 1> valoreLungaDurata;
    QString sommaLungaDurata; // Qk1 sum

    // Use categories 1..19
    int rigaCategoria = 0;                                      // the row chosen, 0 none
    std::array<QString, NumCategorie + 1> distribuitoCategoria; // kN/m²
    std::array<QString, NumCategorie + 1> concentratoCategoria; // kN
    QString nomeCategoriaLibera;                                // free name of row 19
    QString distribuitoScelto, concentratoScelto;               // the chosen row's values

    // Snow and wind rows
    bool neveInclusa = false;
    QString descrizioneNeve, caricoNeve; // description, qs
    bool ventoIncluso = false;
    QString descrizioneVento, caricoVento; // description, p

    // Snow parameters (frame "PARAMETRI NEVE")
    QString altitudine = QStringLiteral("800");        // site altitude, m
    QString zonaNeve = QStringLiteral("III");          // zone code
    QString coefficienteForma = QStringLiteral("1");   // shape coefficient
    QString esposizioneNeve = QStringLiteral("1");     // exposure coefficient
    QString coefficienteTermico = QStringLiteral("1"); // thermal coefficient
    QString falde = QStringLiteral("1");               // roof pitches
    QString parapetto = QStringLiteral("0");           // parapet as the snow window writes it: "1" / "0"
    QString parapettoSiNo = QStringLiteral("NO");      // parapet as "Registra" reads it

    // Wind parameters (frame "PARAMETRI VENTO")
    QString zonaVento = QStringLiteral("4");                 // zone
    QString classeRugosita = QStringLiteral("D");            // roughness class
    QString distanzaMare = QStringLiteral("50");             // distance from the sea, km
    QString altezzaEdificio = QStringLiteral("4");           // building height, m
    QString categoriaEsposizione = QStringLiteral("III");    // exposure category
    QString esposizioneVento = QStringLiteral("1");          // ce
    QString coefficienteTopografia = QStringLiteral("1");    // ct
    QString coefficienteDinamico = QStringLiteral("1");      // cd
    QString coefficientePressione = QStringLiteral("0,001"); // cp
    QString velocitaRiferimento = QStringLiteral("0");       // vb

    // The current load-analysis file, shown in the title box.
    QString NomeFileAnalisi = QStringLiteral("Senza Nome");

    // The project's values each row was computed with (ValoriNeveVentoDalProgetto), as
    // number text; empty where they are not known (a row registered earlier, or read
    // from a file). Held by the window, shown in no box.
    QString altitudineNeve, inclinazioneNeve, altitudineVento;
};

// A recorded load as its box shows it: two decimals, as the design values and a fresh
// entry are written, unless the value holds more (no recorded digit is rounded away).
QString TestoValoreCarico(float v);

// --- Snow and wind loads and the project's values they are computed with ------------

// The values the snow and wind loads take from the project are core's list
// (ValoriNeveVentoDalProgetto, core/CarichiNeveVento.h).
// The value as the project will hold it once the boxes are registered: the altitude of the
// snow box when the snow is included (it is recorded with it), else the project's; the slope
// is the project's.
float ValoreDaRegistrare(ValoreNeveVento::Valore v, const BoxCarichi &b, const ModOrvantoSL &p);

// The project as "Registra" would leave it with these boxes (the values each load was
// computed with included); `p` is not changed.
ModOrvantoSL RegistrataDaBox(const BoxCarichi &b, const ModOrvantoSL &p);
// The snow and wind loads the rows' own parameters give at the project's values as they
// will be registered (NeveDelProgetto, VentoDelProgetto of RegistrataDaBox).
RisultatoNeve NeveAiValoriDelProgetto(const BoxCarichi &b, const ModOrvantoSL &p);
RisultatoVento VentoAiValoriDelProgetto(const BoxCarichi &b, const ModOrvantoSL &p);

// An included snow or wind row that its parameters do not give at the project's values, as
// core's check (CaricoNeveVentoNonAggiornato) finds it on the project registered with the
// boxes: the message names the load, the values that changed and the load they give now,
// and says that nothing was registered.
struct CaricoSuperato
{
    bool neve = false; // else the wind
    QString titolo, messaggio;
};
std::optional<CaricoSuperato> CaricoNeveVentoSuperato(const BoxCarichi &b, const ModOrvantoSL &p);

// --- Sums and total ---------------------------------------------------------------

// G2: the values of the ticked permanent items that are numbers, added as singles; a
// text that is no number (empty, letters) adds nothing. Number text; empty (no sum) when a
// ticked item is a number outside its range (1E30, 1E400).
QString SommaPermanenti(const BoxCarichi &b);
// Qk1: the same over the long-duration items.
QString SommaVarLunga(const BoxCarichi &b);
// sommaPermanenti and sommaLungaDurata from the items.
void AggiornaSomme(BoxCarichi &b);
// What a category total shows for a row's box: its text when it is a number (one beyond
// every range included), else "0".
QString TotaleCategoria(const QString &testoRiga);
// Choosing row i (1..19): distribuitoScelto and concentratoScelto from its boxes. Releasing (0): no row,
// both totals empty.
void ScegliCategoria(BoxCarichi &b, int riga);
// The partition class j: item 10 gets its value.
void ScegliClasseTramezzi(BoxCarichi &b, int j);

// Qt, kN/m²: the structural parts of the record plus G2, Qk1, the distributed category
// load and the ticked snow and wind loads, each added as a single when it is a number; a
// favourable variable load (below 0) adds nothing, as in the combinations.
float CalcolaQtot(const BoxCarichi &b, const ModOrvantoSL &p);
// "Qt = 7,200 kN/mq".
QString LineaQt(float qt);

// --- Code values ("Inizializza") ----------------------------------------------------

struct ValoriNormativa
{
    std::array<QString, NumCategorie + 1> distribuitoCategoria, concentratoCategoria; // rows 1..19
    std::array<QString, 10> valorePermanente;                                         // items 1..9
};
const ValoriNormativa &ValoriDaNormativa();
// The question asked first, and its title.
QString DomandaInizializza();
QString TitoloInizializza();
// Writes the code values into the category rows and items 1 to 9, the chosen class's
// value into item 10, and refreshes the sums and the chosen row's totals (with no row
// chosen the totals stay as they were). Items 11 to 13 and the long-duration items stay.
void InizializzaBox(BoxCarichi &b);
// The snow and wind coefficients the command resets in the record: μ, CE, Ct, ct, cd 1;
// cp 0,4; vb 1.
void ReimpostaCoefficienti(ModOrvantoSL &p);

// --- Fill from the record ----------------------------------------------------------

// Parapet flag into both of its boxes: parapetto "1"/"0" (or the number), parapettoSiNo "SI"/"NO".
void ImpostaParapetto(BoxCarichi &b, qint16 parapetto);

// The snow parameter boxes from the record, and the snow row recomputed from them and
// the floor inclination (the shape coefficient follows the slope and the parapet).
// Returns the calculation; when it gave no load the row's texts are empty.
RisultatoNeve ImpostaCarNeve(const ModOrvantoSL &p, BoxCarichi &b);
// The same for wind (no load, and empty texts, when the record's class and distance
// give no exposure category).
RisultatoVento ImpostaCarVento(const ModOrvantoSL &p, BoxCarichi &b);
// The record's registered snow and wind parts, with their boxes ticked.
void MostraCarNeve(const ModOrvantoSL &p, BoxCarichi &b);
void MostraCarVento(const ModOrvantoSL &p, BoxCarichi &b);
// The whole window from the record. An item the record does not include shows what the
// record still holds for it, or its design text when the record holds nothing for it.
// The partition class is chosen before item 10's value is shown, so a recorded value
// typed over the class's own stays as recorded.
void MostraAnalisi(const ModOrvantoSL &p, BoxCarichi &b);

// The snow window as the "*" button fills it from the boxes (the slope is the floor's).
FinestraNeve FinestraNeveDaBox(const BoxCarichi &b, float InclinazioneSolaio);
// The wind window as the "*" button fills it (the altitude is the record's).
FinestraVento FinestraVentoDaBox(const BoxCarichi &b, float Hsl);
// Whether the wind parameters in the boxes, with the site altitude `Hsl`, give the wind
// row shown (its description line); false when they give another one or none.
bool ParametriVentoDelCarico(const BoxCarichi &b, float Hsl);
// An accepted hand-over into the boxes and the record (altitude at once, switch 1).
void ApplicaConsegna(const ConsegnaNeve &c, BoxCarichi &b, ModOrvantoSL &p);
void ApplicaConsegna(const ConsegnaVento &c, BoxCarichi &b, ModOrvantoSL &p);

// --- "Registra" --------------------------------------------------------------------

struct ErroreRegistra
{
    // The box to focus: the value of an item or of a category row.
    enum class Casella
    {
        ValorePermanente,
        ValoreLungaDurata,
        DistribuitoCategoria,
        ConcentratoCategoria
    };
    QString messaggio;
    QString titolo; // shown with the critical icon
    Casella casella = Casella::ValorePermanente;
    int indice = 0; // its element
};
// The kinds of load box "Registra" checks: the domain of the value typed and the
// project-file record it fills for element `indice`. `elementi` counts the boxes of the
// kind that fill records of their own (the chosen category row's value goes to one
// record, whichever the row).
struct CasellaRegistra
{
    ErroreRegistra::Casella casella;
    Dominio dominio;
    int (*record)(int indice);
    int elementi;
};
std::span<const CasellaRegistra> CaselleRegistra();
// The first box that stops the recording, in the order permanent items, long-duration
// items, chosen category (distributed before concentrated): a text that is no number, or
// a load outside its range (IntervalliCarichi.h); nothing when all pass.
std::optional<ErroreRegistra> ControllaRegistra(const BoxCarichi &b);
// The name a load box is told by: its row and the row's caption (or the name the user gave
// it), 'Carico della voce 1 "Intonaco (1,5cm)"'.
QString NomeCasellaCarico(const BoxCarichi &b, ErroreRegistra::Casella casella, int indice);
// The refusal of a load box's text that is a number outside its range (one too large for
// any number included), naming its row; nothing for a number within it or no number.
std::optional<QString> CaricoFuoriLimiti(const BoxCarichi &b, ErroreRegistra::Casella casella, int indice,
                                         const QString &testo);
// The first load that adds to Qt and lies outside its range (an item ticked, the chosen
// row's distributed load): Qt cannot be given with it.
std::optional<QString> PrimoCaricoFuoriLimiti(const BoxCarichi &b);
// The total line then: "Qt non calcolabile: carico fuori dai limiti".
QString LineaQtFuoriLimiti();

struct EsitoRegistra
{
    bool categoriaCongruente = true;
    QString titolo, messaggio; // the incongruence warning (critical icon), when not congruente
};
// Writes the checked boxes into the record (call ControllaRegistra first): items,
// category (none chosen: TipoVarMedia 0, empty description, values 0), totals (a total
// that is no number becomes "0" in its box and 0 in the record), snow and wind, and marks
// the project changed with its verification not done. The category warning is returned,
// the loads are recorded anyway.
EsitoRegistra RegistraAnalisi(BoxCarichi &b, ModOrvantoSL &p);
