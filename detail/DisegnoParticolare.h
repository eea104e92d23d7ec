#pragma once
// The construction detail of the floor edge: the numbers read from the window's options,
// the derived geometry, the check that refuses what cannot be drawn, and the one routine
// that draws elements 1 to 22 through a drawing surface, for the preview or for the CAD
// drawing file. Lengths in cm, y growing downward.

#include <QPointF>
#include <cmath>
#include <QRectF>
#include <QString>
#include <span>

#include "OpzioniPartBord.h"
#include "ProfiliTrave.h"
#include "core/DominiValori.h"

class GeneratoreCasuale;

// pi as the program holds it, in single precision.
inline const float PiGrecoParticolare = static_cast<float>(4 * std::atan(1.0));
class SuperficieDisegno;

// The preview and the drawing file differ in a few points: reference height (40 or 30),
// rubble-stone unit length, pens, the ring beam's stirrup and bars, the spacing label.
enum class ModoDisegno
{
    Anteprima,
    Cad
};

// A number box of the window: its field among the options, the control that holds it,
// the name its refusal gives it and the values it may hold.
struct CasellaParticolare
{
    QString OpzioniPartBord::*campo;
    const char *controllo; // "Text4"
    const char *nome;      // UTF-8, "Interasse Travi Principali"
    Dominio dominio;
};
// Every number box, in the order of the window's controls (Text1 to Text12).
std::span<const CasellaParticolare> CaselleParticolare();

// What the drawing reads of the options: a blank box counts as 0, the wall thickness is
// at least 24, the ring beam at least 10, the canopy 3 when off, at least 3, and at least
// 5 with outer plaster; the tiles at most H - 2e. A box the drawing uses that holds no
// number, or one beyond its limits, is refused by its name (`rifiuto`): nothing is drawn.
struct IngressoParticolare
{
    int tipoMuro = -1;
    QString testoMuro;
    QString testoProfilo;
    FamigliaProfilo famiglia = FamigliaProfilo::Generico;
    float gradi = 0;                  // inclination as typed
    bool testo45 = false;             // the inclination box holds exactly "45"
    float alfa = 0;                   // radians
    float B = 0, H = 0, a = 0, e = 0; // section, cm
    float i = 0;                      // beam spacing
    float d = 0;                      // hollow-tile thickness
    float m = 24, r = 10;             // wall thickness, ring-beam height
    float gb = 0, gh = 0;             // gutter base and height
    float p = 3;                      // canopy overhang
    bool grondaia = false, intonacoInterno = false, intonacoEsterno = false, legenda = false,
         impermeabilizzante = false, tegole = false;
    QString rifiuto;        // the first box refused, in the order the drawing reads them; empty when none
    QString testoRifiutato; // what that box holds

    bool operator==(const IngressoParticolare &) const = default;
};

IngressoParticolare LeggiIngresso(const OpzioniPartBord &o);

// Points and lengths of the detail for a reference height of 40 (preview) or 30 (file).
struct GeometriaParticolare
{
    double c = 1, s = 0, t = 0; // cos, sin, tan of the inclination
    double hw = 0;              // drawn wall height
    double L = 0;               // slope length of the drawn floor
    QPointF E, R, E1, R1;       // eaves, far end; underside of the top layer there
    double Wout = 0, Yot = 0, Win = 0, Yit = 0, Ybot = 0;
    QPointF interno;       // (Win, Yit), the eaves underside E1 with no wall
    QPointF Pb1, Pb2, Pb3; // beam origins
    double D = 0;          // extent of the preview

    QPointF suPendenza(double l) const { return QPointF(l * c, -l * s); } // up the slope
    QPointF inDentro(double l) const { return QPointF(l * s, l * c); }    // into the floor
};

GeometriaParticolare CalcolaGeometria(const IngressoParticolare &in, double riferimento);

// The preview's coordinate window: top-left (-10, -40), D wide and D high.
QRectF FinestraAnteprima(const GeometriaParticolare &g);

// Whether the detail can be drawn. A box refused as it was read is refused; an
// inclination above 70 degrees is too steep (the window puts 70 in its box and draws
// again); one at or below -90 degrees, a measure beyond 20 m or a geometry without a
// floor length is refused.
struct EsitoControllo
{
    enum Tipo
    {
        Valido,
        InclinazioneEccessiva,
        NonDisegnabile
    };
    Tipo tipo = Valido;
    QString messaggio;
    bool valido() const { return tipo == Valido; }
};
EsitoControllo ControllaParticolare(const IngressoParticolare &in);

// Beeps and shows the message of a check that failed, with the program's title; true when
// the detail can be drawn.
bool AvvisaEsitoControllo(const EsitoControllo &esito);

// A number inside a legend text: point as decimal separator, no zero before it, no
// blanks ("200", "12.5", ".5").
QString TestoLegenda(float valore);

// Draws the detail: elements 1 to 13, and 14 to 22 (legend, dimensions, title) when the
// legend is on. Draws nothing, and gives false, without a wall type or for an input that
// ControllaParticolare does not find valid.
bool DisegnaParticolare(SuperficieDisegno &s, const IngressoParticolare &in, ModoDisegno modo, GeneratoreCasuale &caso);
