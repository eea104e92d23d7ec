#pragma once
// Net wind pressure on the roof by the national code: reference velocity vb from the
// zone and the site altitude, kinetic pressure qr = ½·ρ·vb², exposure category from
// zone, roughness class, distance from the sea and altitude, exposure coefficient ce at
// the building height, p = qr·ce·cp·cd. Inputs are the texts of the wind window's boxes;
// results carry every value and text the window shows.

#include <QString>
#include <optional>
#include <span>

#include "core/DominiValori.h"
#include "core/LetturaCasella.h"

// Constants of a wind zone (1 to 9): basic velocity vb0 (m/s), altitude a0 (m), ka.
struct ZonaVento
{
    int vb0;
    int a0;
    float ka;
};
// Zones outside 1 to 9 give zone 4.
ZonaVento CostantiZonaVento(int zona);

// Caption of zone option 1..9 and the regions beside it (empty outside 1..9).
QString DidascaliaZonaVento(int zona);
QString RegioneZonaVento(int zona);
// Description beside roughness class "A" to "D" (empty for any other text).
QString DescrizioneClasse(const QString &classe);

// Altitude factor: 1 up to a0, then 1 + ka·(a_s/a0 − 1).
double FattoreAltitudine(int zona, float as);

// Exposure category "I" to "V" for zone, roughness class ("A" to "D"), distance from
// the sea d (km) and altitude a_s (m); empty where the code gives none (the sea column
// for the rougher classes).
QString CategoriaEsposizione(int zona, const QString &classe, float d, float as);

// kr, z0 (m) and zmin (m) of a category; an empty category gives 0, 1, 1.
struct ParametriCategoria
{
    float kr;
    float z0;
    float zmin;
};
ParametriCategoria ParametriEsposizione(const QString &categoria);

// ce(z) = kr²·ct·ln(z'/z0)·[7 + ct·ln(z'/z0)], z' = max(z, zmin); 0 with no category.
float CoefficienteEsposizione(const QString &categoria, float z, float ct);

// Zone number of a zone box text: exactly "1" to "9", else nothing.
std::optional<int> ZonaVentoDaTesto(const QString &testo);
// Roughness class of a class box text: exactly "A" to "D", else nothing.
std::optional<QString> ClasseDaTesto(const QString &testo);

// The wind window's inputs: the options that are on and the boxes as they stand.
struct FinestraVento
{
    int zona = 4;                                            // first OptZona on
    QString classe = QStringLiteral("D");                    // caption of the first OptClasse on
    QString altitudine = QStringLiteral("750");              // site altitude a_s, m
    QString altezzaEdificio = QStringLiteral("4,00");        // building height z, m
    QString distanzaMare = QStringLiteral("50,00");          // distance from the sea d, km
    QString coefficienteTopografia = QStringLiteral("1,00"); // topography coefficient ct
    QString coefficienteDinamico = QStringLiteral("1,00");   // dynamic coefficient cd
    QString coefficientePressione = QStringLiteral("0,40");  // pressure coefficient cp
};

// The wind window's numeric boxes: the input, the name its refusals give it and its
// domain (core/DominiValori.h), in the order the calculation checks them.
struct CasellaVento
{
    QString FinestraVento::*campo;
    const char *grandezza;
    Dominio dominio;
    int record; // the project-file record of the value it fills (core/FormatoProgetto.h)
};
std::span<const CasellaVento> CaselleVento();

// The wind window's numbers, each read from its box and checked against its domain.
struct IngressiVento
{
    NumeroControllato as, z, d, ct, cd, cp;
};

struct RisultatoVento
{
    // The inputs the calculation ran with. The first input that is no number, or out of
    // its range, stops the calculation: none, the input and the message.
    std::optional<IngressiVento> letti;
    bool inputValidi() const { return letti.has_value(); }
    QString FinestraVento::*campoErrato = nullptr;
    QString erroreInput;

    // A calculation that passed the checks but found no exposure category gives no
    // pressure: `completo` false and `erroreCategoria` says why.
    bool completo = false;
    QString erroreCategoria;

    int zona = 0;
    QString classe;
    float as = 0, z = 0, d = 0, ct = 0, cd = 0, cp = 0;
    float rho = 1.25f; // kg/m³
    int vb0 = 0, a0 = 0;
    float ka = 0;
    float ca = 0;      // altitude factor
    float vb = 0;      // m/s
    QString categoria; // "I" to "V", or empty
    float kr = 0, z0 = 0, zmin = 0, zCalcolo = 0;
    float ce = 0;
    float qr = 0; // N/m²
    float pN = 0; // N/m²
    float p = 0;  // kN/m²
    QString formulaQr, formulaP;

    // vb and ce in their boxes as the formulas write them (two decimals); the hand-over
    // keeps every digit.
    QString testoVb;        // vb
    QString testoCategoria; // category
    QString testoCe;        // ce
    QString lineaQr;        // qr formula " = " value " N/m²"
    QString testoQr;        // qr in kN/m², "##0.00"
    QString descrizione;    // p formula with its value: the wind description line
    QString testoP;         // p in kN/m², "##0.00"
};
RisultatoVento Calcola_P(const FinestraVento &f);

// What "Applica" hands over to the load window, or why it is refused.
struct ConsegnaVento
{
    bool rifiutata = false;
    QString titolo, messaggio;

    bool impostaHsl = false;
    float Hsl = 0;
    QString altitudine, descrizioneVento, caricoVento, zonaVento, classeRugosita, distanzaMare, altezzaEdificio,
        categoriaEsposizione, esposizioneVento, coefficienteTopografia, coefficienteDinamico, coefficientePressione,
        velocitaRiferimento;
};
// `ultimo` is the calculation of the boxes as they stand (a default RisultatoVento when
// none ran); `altitudine` the altitude box. Refused when the altitude does not agree with the
// one the included snow load uses (`ConNeve` 1, `Hsl` not 0: the load window's), and when
// that calculation stopped at a box or found no exposure category: nothing is handed over
// then. An altitude out of its range is said before any disagreement.
ConsegnaVento ApplicaVento(const RisultatoVento &ultimo, const QString &altitudine, qint16 ConNeve, float Hsl);
