// Plane geometry of the print library: points in millimetres of the sheet, x to the right, y downwards.
// Angles are radians in [0, 2π), measured from the x axis towards the y axis (clockwise on the sheet).
// Every function is pure. Degenerate input (coincident points, zero-length segments, concentric or
// disjoint circles, parallel lines) gives a defined "no solution" that the caller can test; nothing
// divides by zero.
#pragma once

#include <optional>
#include <span>

namespace ModuloFunzioniGeometria {

struct Punto
{
    float x = 0;
    float y = 0;
};

struct Cerchio
{
    float x = 0;
    float y = 0;
    float r = 0;
};

inline constexpr double PiGreco = 3.14159265358979;
inline constexpr double DuePiGreco = 6.28318530717958;
inline constexpr double TrePiGreco = 9.42477796076937;

// Angle of P seen from C; 0 when the points coincide or the angle is within 0.00001 of 0 or 2π.
float AngoloPuntoDaCentro(Punto C, Punto P);
// Angle of the vector P1 -> P2, without snapping near 0; 0 for a null vector.
float AngoloVettore(Punto P1, Punto P2);

// True when P lies in the window W1-W2 (border included). Orders the corners in the caller's
// variables first, so that W1 holds the smaller x and y.
bool PuntoInFinestra(Punto P, Punto &W1, Punto &W2);
// True when P lies on segment AB, within the tolerances of 32-bit coordinates.
bool PuntoSuSegmento(Punto P, Punto A, Punto B);

// Intersection of line AB and line CD. flag = 1 and P written when found; flag = 0 and P untouched
// when the lines are parallel, meet farther than 5e10 away, or AB or CD is a single point.
void PuntoIntersezioneRette(Punto A, Punto B, Punto C, Punto D, Punto &P, int &flag);
// As PuntoIntersezioneRette with exact comparisons (no tolerance for horizontal lines).
void IntersezioneRette(Punto A, Punto B, Punto C, Punto D, Punto &P, int &flag);
// flag = 1 when segments AB and CD meet, P the meeting point; flag = 0 otherwise (parallel segments
// included). A zero-length segment meets the other one when its point lies on it.
void IntersezioneSegmenti(Punto A, Punto B, Punto C, Punto D, Punto &P, int &flag);

// Real roots of a x² + b x + c = 0. Returns false and leaves x1, x2 untouched when there is none
// (delta < 0, or a = b = 0). For a = 0 the single root of the linear equation goes to both.
bool RisolviEquazione2Grado(float a, float b, float c, float &delta, float &x1, float &x2);

// Meeting points of segment AB with the circle (C, r). Returns false with on1 = on2 = 0 when the
// line misses the circle; otherwise I1, I2 hold the meeting points of the line (equal when
// tangent) and on1/on2 say whether each lies on the segment. A segment of no length meets the
// circle only where its point lies on it (within 0,0001 per mm of radius): I1 = I2 = A.
bool IntersezioneSegmentoCerchio(Punto C, float r, Punto A, Punto B, Punto &I1, Punto &I2, int &on1, int &on2);

// 2 when the first centre lies inside a larger second circle (nothing else computed); 1 when the
// circles meet, I1 and I2 the meeting points (equal when tangent), and for concentric circles,
// which count as meeting, the ends of the first circle's horizontal diameter; 0 when they do not
// meet or have a negative radius (I1, I2 untouched).
int IntersezioneCerchi(Cerchio c1, Cerchio c2, Punto &I1, Punto &I2);

// Centre and radius of the circle through three points; no value when they are collinear or coincide.
std::optional<Punto> CentroCerchio3Punti(Punto P1, Punto P2, Punto P3);
std::optional<float> RaggioCerchio3Punti(Punto P1, Punto P2, Punto P3);

// True when the angle of P seen from C lies within the arc drawn from S to E, which runs
// counter-clockwise on the sheet (decreasing angles), across 0 when it must.
bool PuntoSuArco(Punto P, Punto C, Punto S, Punto E);

// Window tests: W1 must hold the smaller x and y. True when the figure touches the window (border
// included). Vertex lists hold their points in order.
bool IntersezioneLineaFinestra(Punto A, Punto B, Punto W1, Punto W2);
bool IntersezionePolilineaFinestra(Punto W1, Punto W2, std::span<const Punto> vertici);
bool IntersezioneSuperficieFinestra(Punto W1, Punto W2, std::span<const Punto> vertici);
bool IntersezioneRettangoloFinestra(Punto V1, Punto V2, Punto V3, Punto V4, Punto W1, Punto W2);
bool IntersezioneCerchioFinestra(Cerchio c, Punto W1, Punto W2);
// Arc from P1 (start) to P2 (end) through P3. An arc on collinear points touches the window only
// through one of its points.
bool IntersezioneArcoFinestra(Punto W1, Punto W2, Punto P1, Punto P2, Punto P3);

// Plain formulas.
float DistanzaPunti(Punto P1, Punto P2);
bool PuntoNelCerchio(Punto P, Cerchio c);
float AreaCerchio(Punto centro, Punto bordo);
float CirconferenzaCerchio(Punto centro, Punto bordo);
float AreaQuadrilatero(Punto V1, Punto V2, Punto V3, Punto V4);
float PerimetroQuadrilatero(Punto V1, Punto V2, Punto V3, Punto V4);
float AreaPoligono(std::span<const Punto> vertici);
float PerimetroPoligono(std::span<const Punto> vertici);
// Even-odd rule; a polygon of fewer than three vertices holds no point.
bool PuntoInPoligono(Punto P, std::span<const Punto> vertici);
float GradiInKm(float gradi);

} // namespace ModuloFunzioniGeometria
