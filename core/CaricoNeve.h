#pragma once
// Snow load on the roof by the national code: qs = μ1·qsk·CE·Ct, with the ground load
// qsk from the snow zone and the site altitude, and μ1 from the roof slope and the parapet.
// Inputs are the texts of the snow window's boxes; results carry every value and text
// the window shows.

#include <QString>
#include <optional>
#include <span>

#include "core/DominiValori.h"
#include "core/LetturaCasella.h"

enum class ZonaNeve
{
    IAlpina,
    IMediterranea,
    II,
    III
};

// Zone of a zone code: "Ia" and "I" the alpine zone, "Im" the Mediterranean one, "II";
// anything else zone III.
ZonaNeve ZonaNeveDaCodice(const QString &codice);
// The code the load window keeps: "Ia", "Im", "II", "III".
QString CodiceZonaNeve(ZonaNeve zona);

// Caption of the zone's option ("ZONA I  - Alpina" ...) and its list of provinces.
QString DidascaliaZonaNeve(ZonaNeve zona);
QString ProvinceZonaNeve(ZonaNeve zona);

// The snow window's inputs: the zone option that is on and the boxes as they stand.
struct FinestraNeve
{
    ZonaNeve zona = ZonaNeve::III;
    QString altitudine = QStringLiteral("750");           // site altitude a_s, m
    QString esposizione = QStringLiteral("1,00");         // exposure coefficient CE
    QString coefficienteTermico = QStringLiteral("1,00"); // thermal coefficient Ct
    QString coefficienteForma;                            // shape coefficient μ1
    QString inclinazione;                                 // roof slope α, degrees
    bool dueFalde = false;                                // "a due Falde" on, else "Ad una Falda"
    bool parapetto = false;                               // "Con Parapetto" on, else "Senza Parapetto"
};

// What the altitude box holds, as leaving the box and "Applica" judge it.
struct ControlloAltitudine
{
    enum class Esito
    {
        Vuota,
        Valida,
        NonNumerica,
        Negativa,
        FuoriIntervallo
    };
    Esito esito = Esito::Vuota;
    float valore = 0;  // m; 0 unless Valida
    QString messaggio; // the message to show, for NonNumerica, Negativa, FuoriIntervallo
};
// An empty box is no fault (it counts as 0); a text that is no number, or a number too
// large for a single, draws the format message; a number below 0 the positive-value one;
// one above the altitude range (IntervalliCarichi.h) the range one.
ControlloAltitudine ControllaAltitudineNeve(const QString &altitudine);

// Shape coefficient from the slope text (0 when no number) and the parapet: 0,80 up to
// 30°, falling linearly to 0 at 60°, 0 from 60° on; a negative slope counts by its size;
// with a parapet never below 0,80.
struct FormaNeve
{
    float alfa = 0;            // degrees, as read
    float mu = 0;              // μ1
    QString coefficienteForma; // μ1 formatted "#0.00"
    bool dueFalde = false;     // which roof sketch is on show
};
FormaNeve DeterminaMiu(const QString &inclinazione, bool parapetto, bool dueFalde);

// The fault of one input of the snow window (altitude, CE, Ct or μ1), as leaving its box
// and "Applica" report it: the altitude's as ControllaAltitudineNeve judges it; for a
// coefficient, a number outside its range (IntervalliCarichi.h), one too large for a
// single (1E50) included, and a text that is no number, named by its box
// (LeggiCasella). Empty when the box can be used: an empty box counts as 0.
QString ErroreCasellaNeve(const FinestraNeve &f, QString FinestraNeve::*campo);

// The snow window's coefficient boxes: the input, the name its refusals give it, its
// domain (core/DominiValori.h) and the project-file record of the value it fills
// (core/FormatoProgetto.h). The altitude has its own check (ControllaAltitudineNeve).
struct CasellaNeve
{
    QString FinestraNeve::*campo;
    const char *grandezza;
    Dominio dominio;
    int record;
};
std::span<const CasellaNeve> CoefficientiNeve();
// The altitude box's row, the one ControllaAltitudineNeve checks against.
const CasellaNeve &AltitudineNeve();

// The snow window's numbers, each read from its box and checked against its domain.
struct IngressiNeve
{
    NumeroControllato as, ce, ct, mu;
};

struct RisultatoNeve
{
    // The inputs the calculation ran with; none when an input has a fault
    // (ErroreCasellaNeve, in the order altitude, CE, Ct, μ1): then `errore` holds the
    // message, `campoErrato` names the input, and no load is given (every text below is
    // empty).
    std::optional<IngressiNeve> letti;
    bool calcolato() const { return letti.has_value(); }
    QString errore;
    QString FinestraNeve::*campoErrato = nullptr;

    float as = 0, ce = 0, ct = 0, mu = 0; // inputs as read
    float qsk = 0;                        // kN/m²
    float qs = 0;                         // kN/m²
    QString formulaQsk;                   // "1.50", "1,39·[1+(750/728)²]" ...
    QString lineaQsk;                     // qsk formula " = " value " kN/mq"
    QString testoQsk;                     // qsk "##0.00"
    QString descrizione;                  // qs formula with its value: the snow description line
    QString testoQs;                      // qs "##0.00"
};
// The snow window's calculation over its inputs (μ1 is the text of its box as it stands).
RisultatoNeve Calcola_qs(const FinestraNeve &f);

// The warning for a site above the altitude at which the technical code's snow and wind
// formulas stop (Domini::AltitudineNormata): the value typed and what to do; empty at or
// below it. Nothing is refused by it.
QString AvvisoAltitudine(double altitudine);

// What "Applica" hands over to the load window, or why it is refused.
struct ConsegnaNeve
{
    bool rifiutata = false;
    QString titolo, messaggio;                                            // the refusal, shown with the critical icon
    QString FinestraNeve::*campoDaCorreggere = &FinestraNeve::altitudine; // the input to correct

    bool impostaHsl = false; // Hsl takes `Hsl` at once
    float Hsl = 0;
    // The load window's boxes and what they receive.
    QString descrizioneNeve, altitudine, zonaNeve, coefficienteForma, esposizioneNeve, coefficienteTermico, caricoNeve,
        falde, parapetto;
    QString inclinazione; // the roof slope the load was computed with (the floor's, as the window had it)
};
// Refused when the last calculation gave no load (an altitude out of its range is said
// first), and when the altitude does not agree with the one the included wind load uses
// (`ConVento` 1, `Hsl` not 0): the load window's, which a load file read may have changed
// since the project was registered.
ConsegnaNeve ApplicaNeve(const FinestraNeve &f, const RisultatoNeve &ultimo, qint16 ConVento, float Hsl);
