// Plane geometry of the print library: distances, angles, intersections and circles through
// points, each with a defined answer for degenerate input.
#include "ModuloFunzioniGeometria.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ModuloFunzioniGeometria {

namespace {

// Every angle is compared against and reduced by this float rounding of 2π, so the results of
// angoloGrezzo stay below it.
constexpr float DuePiF = static_cast<float>(DuePiGreco); // 6.2831854820251465
// AngoloPuntoDaCentro turns any angle within this of 0 or of DuePiF into exactly 0.
constexpr float ToleranzaAngolo = 0.00001f;
// A line intersection with either coordinate beyond this magnitude counts as not found.
constexpr float LimiteIntersezione = 5e10f;

bool finito(Punto p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Exact comparison with no tolerance: points that differ only by rounding still define a segment.
bool stessoPunto(Punto a, Punto b)
{
    return a.x == b.x && a.y == b.y;
}

// Steps shared by both angle functions: arcsine of dy/L placed in its quadrant, whole turns removed.
float angoloGrezzo(float dx, float dy)
{
    // A null vector, an overflowing sum of squares or a NaN coordinate gives angle 0 instead of a
    // division by zero.
    const float L = std::sqrt(dx * dx + dy * dy);
    if (L == 0.0f || !std::isfinite(L))
        return 0.0f;
    // Rounding can push dy/L just past ±1, where asin would return NaN.
    const float s = std::clamp(dy / L, -1.0f, 1.0f);
    // Straight along the y axis: π/2 when dy is positive (downwards on the sheet), 3π/2 when
    // negative.
    if (s == 1.0f)
        return static_cast<float>(PiGreco / 2);
    if (s == -1.0f)
        return static_cast<float>(3 * PiGreco / 2);
    float c = std::asin(s);
    // asin only gives (-π/2, π/2). Example: dx = -1, dy = -1 gives asin = -π/4, then 3π + π/4 ≈
    // 10.21, which the reduction below brings to 5π/4 ≈ 3.93.
    if (dx <= 0.0f)
        c = dy >= 0.0f ? static_cast<float>(PiGreco) - c : static_cast<float>(TrePiGreco) - c;
    else if (dy <= 0.0f)
        c = DuePiF + c;
    // Besides the 3π branch, this also handles dx > 0 and dy = 0: there c is DuePiF + 0, which
    // this step turns back into 0.
    if (c >= DuePiF)
        c -= DuePiF * std::floor(c / DuePiF);
    return c;
}

// The bounds may come in either order, so segment ends need no sorting.
bool traInclusi(float v, float a, float b)
{
    return v >= std::min(a, b) && v <= std::max(a, b);
}

// Both lines given by two distinct points; tolerance only on the horizontal test.
void intersezioneRette(Punto A, Punto B, Punto C, Punto D, Punto &P, int &flag, float tolOrizzontale)
{
    // P is written only on success, so on failure the caller's P keeps its old value.
    flag = 0;
    if (stessoPunto(A, B) || stessoPunto(C, D))
        return;
    Punto R;
    // Within the tolerance a line counts as horizontal at A.y or C.y, even if its other end
    // differs slightly.
    const bool abOrizzontale = tolOrizzontale > 0 ? std::fabs(B.y - A.y) < tolOrizzontale : B.y == A.y;
    const bool cdOrizzontale = tolOrizzontale > 0 ? std::fabs(D.y - C.y) < tolOrizzontale : D.y == C.y;
    if (abOrizzontale) {
        // Only an exactly horizontal CD is rejected here. A CD that is only within the tolerance
        // still gets its inverse slope, which can be very large.
        if (D.y == C.y)
            return;
        // k is the change in x per unit of y, so a vertical line gives k = 0 and needs no special
        // case.
        const float k = (D.x - C.x) / (D.y - C.y);
        R.y = A.y;
        R.x = C.x + (A.y - C.y) * k;
    } else if (cdOrizzontale) {
        const float k1 = (B.x - A.x) / (B.y - A.y);
        R.y = C.y;
        R.x = A.x + (C.y - A.y) * k1;
    } else {
        const float k1 = (B.x - A.x) / (B.y - A.y);
        const float k2 = (D.x - C.x) / (D.y - C.y);
        // Equal inverse slopes mean parallel or coincident lines, which have no single point.
        if (k1 == k2)
            return;
        // Solves A.x + (y - A.y)k1 = C.x + (y - C.y)k2. Example: A(0,0), B(1,1) gives k1 = 1;
        // C(2,0), D(0,1) gives k2 = -2; then R.y = 2/3 and R.x = 2/3.
        R.y = (C.x - A.x - C.y * k2 + A.y * k1) / (k1 - k2);
        R.x = A.x + (R.y - A.y) * k1;
    }
    // A nearly horizontal line can still give an infinite or undefined product.
    if (!finito(R) || std::fabs(R.x) > LimiteIntersezione || std::fabs(R.y) > LimiteIntersezione)
        return;
    P = R;
    flag = 1;
}

// One side of the window, given by its two corners.
struct Lato
{
    Punto a, b;
};

// The window's sides in the order the polyline, surface, circle and arc tests walk them.
std::array<Lato, 4> latiFinestra(Punto W1, Punto W2)
{
    // W1 holds the smaller x and y, so with y pointing downwards it is the top-left corner.
    const Punto altoDx{W2.x, W1.y}, bassoSx{W1.x, W2.y};
    // Top, bottom, left, right. segmentoTaglia stops at the first side met, so the order only
    // changes how soon it stops, never its answer.
    return {{{W1, altoDx}, {bassoSx, W2}, {W1, bassoSx}, {altoDx, W2}}};
}

// The order the line and rectangle tests use.
std::array<Lato, 4> latiFinestraLinea(Punto W1, Punto W2)
{
    const Punto altoDx{W2.x, W1.y}, bassoSx{W1.x, W2.y};
    return {{{bassoSx, W2}, {W1, altoDx}, {W1, bassoSx}, {altoDx, W2}}};
}

// True as soon as AB meets any side. The ends of the sides count, within PuntoSuSegmento's
// tolerance.
bool segmentoTaglia(Punto A, Punto B, const std::array<Lato, 4> &lati)
{
    for (const Lato &l : lati) {
        Punto P;
        int flag = 0;
        IntersezioneSegmenti(A, B, l.a, l.b, P, flag);
        if (flag == 1)
            return true;
    }
    return false;
}

// W1 and W2 are copies here, so the reordering done by PuntoInFinestra never reaches the callers'
// corners.
bool dentro(Punto P, Punto W1, Punto W2)
{
    return PuntoInFinestra(P, W1, W2);
}

// Cheap vertex tests first, then each pair of consecutive vertices as a segment.
bool spezzataTocca(Punto W1, Punto W2, std::span<const Punto> v, bool chiusa)
{
    for (const Punto &p : v)
        if (dentro(p, W1, W2))
            return true;
    const auto lati = latiFinestra(W1, W2);
    for (size_t j = 0; j + 1 < v.size(); ++j)
        if (segmentoTaglia(v[j], v[j + 1], lati))
            return true;
    // With only two vertices the closing segment would repeat the first one.
    if (chiusa && v.size() > 2 && segmentoTaglia(v.front(), v.back(), lati))
        return true;
    return false;
}

} // namespace

float AngoloPuntoDaCentro(Punto C, Punto P)
{
    const float c = angoloGrezzo(P.x - C.x, P.y - C.y);
    if (std::fabs(c - DuePiF) < ToleranzaAngolo || std::fabs(c) < ToleranzaAngolo)
        return 0.0f;
    return c;
}

float AngoloVettore(Punto P1, Punto P2)
{
    return angoloGrezzo(P2.x - P1.x, P2.y - P1.y);
}

// Each axis is swapped on its own, so the corners may end up as ones not passed in. Example:
// W1(10,0) and W2(0,5) become (0,0) and (10,5).
bool PuntoInFinestra(Punto P, Punto &W1, Punto &W2)
{
    if (W1.x > W2.x)
        std::swap(W1.x, W2.x);
    if (W1.y > W2.y)
        std::swap(W1.y, W2.y);
    return W1.x <= P.x && P.x <= W2.x && W1.y <= P.y && P.y <= W2.y;
}

bool PuntoSuSegmento(Punto P, Punto A, Punto B)
{
    constexpr float tol = 0.0001f;
    // For a near-horizontal segment, a P at another height fails at once. A P at the right height
    // but outside the x range falls through to the general test.
    if (std::fabs(B.y - A.y) < tol) {
        if (!(std::fabs(P.y - A.y) < tol))
            return false;
        if (traInclusi(P.x, A.x, B.x))
            return true;
    }
    if (std::fabs(B.x - A.x) < tol) {
        if (!(std::fabs(P.x - A.x) < tol))
            return false;
        if (traInclusi(P.y, A.y, B.y))
            return true;
    }
    // The tolerance acts on the cross product, so it tightens as the segment grows.
    if (!(std::fabs((P.y - A.y) * (B.x - A.x) - (P.x - A.x) * (B.y - A.y)) < 0.001f))
        return false;
    // The box test is exact, so a point past an end by rounding alone is rejected.
    return traInclusi(P.x, A.x, B.x) && traInclusi(P.y, A.y, B.y);
}

void PuntoIntersezioneRette(Punto A, Punto B, Punto C, Punto D, Punto &P, int &flag)
{
    intersezioneRette(A, B, C, D, P, flag, 0.00001f);
}

void IntersezioneRette(Punto A, Punto B, Punto C, Punto D, Punto &P, int &flag)
{
    intersezioneRette(A, B, C, D, P, flag, 0.0f);
}

void IntersezioneSegmenti(Punto A, Punto B, Punto C, Punto D, Punto &P, int &flag)
{
    flag = 0;
    // A segment of zero length defines no line: it meets the other where its point lies on it.
    if (stessoPunto(A, B) || stessoPunto(C, D)) {
        const Punto punto = stessoPunto(A, B) ? A : C;
        // When both segments are single points, the box test in PuntoSuSegmento collapses to
        // equality, so they meet only when they are exactly equal.
        const bool su = stessoPunto(A, B) ? PuntoSuSegmento(A, C, D) : PuntoSuSegmento(C, A, B);
        if (su) {
            P = punto;
            flag = 1;
        }
        return;
    }
    Punto R;
    int trovato = 0;
    // The tolerant line routine is used. Requiring the point on both segments rejects meetings
    // beyond either end. Overlapping parallel segments give no single point, so flag stays 0.
    PuntoIntersezioneRette(A, B, C, D, R, trovato);
    if (trovato == 1 && PuntoSuSegmento(R, A, B) && PuntoSuSegmento(R, C, D)) {
        P = R;
        flag = 1;
    }
}

bool RisolviEquazione2Grado(float a, float b, float c, float &delta, float &x1, float &x2)
{
    if (a == 0.0f) {
        if (b == 0.0f) {
            // -1 marks an equation with no unknown left.
            delta = -1.0f;
            return false;
        }
        delta = 0.0f;
        x1 = x2 = -c / b;
        return true;
    }
    delta = b * b - 4 * a * c;
    // Example: a = 1, b = -3, c = 2 gives delta = 1, so x1 = 2 and x2 = 1. The + root always goes
    // to x1.
    if (delta > 0) {
        const float rd = std::sqrt(delta);
        x1 = (-b + rd) / (2 * a);
        x2 = (-b - rd) / (2 * a);
        return true;
    }
    if (delta == 0) {
        x1 = x2 = -b / (2 * a);
        return true;
    }
    // A negative or NaN delta fails both tests above.
    return false;
}

bool IntersezioneSegmentoCerchio(Punto C, float r, Punto A, Punto B, Punto &I1, Punto &I2, int &on1, int &on2)
{
    on1 = on2 = 0;
    if (stessoPunto(A, B)) {
        // A segment of no length meets the circle where its one point lies on it.
        if (!(std::fabs(DistanzaPunti(A, C) - r) < 0.0001f * std::max(1.0f, std::fabs(r))))
            return false;
        I1 = I2 = A;
        on1 = on2 = 1;
        return true;
    }
    float delta = 0, u1 = 0, u2 = 0;
    Punto R1, R2;
    // Substitutes x = A.x and solves for y. Example: C(0,0), r = 5, A.x = 3 gives c = 9 - 25 =
    // -16, so the roots are y = 4 and y = -4.
    if (A.x == B.x) {
        if (!RisolviEquazione2Grado(1, -2 * C.y, (A.x - C.x) * (A.x - C.x) + C.y * C.y - r * r, delta, u1, u2))
            return false;
        R1 = {A.x, u1};
        R2 = {A.x, u2};
    } else if (A.y == B.y) {
        if (!RisolviEquazione2Grado(1, -2 * C.x, (A.y - C.y) * (A.y - C.y) + C.x * C.x - r * r, delta, u1, u2))
            return false;
        R1 = {u1, A.y};
        R2 = {u2, A.y};
    } else {
        // Substitutes y = A.y + m(x - A.x) into the circle's equation, so the roots are the x
        // values.
        const float m = (B.y - A.y) / (B.x - A.x);
        const float a = 1 + m * m;
        const float b = -2 * C.x + 2 * m * A.y - 2 * m * m * A.x - 2 * m * C.y;
        const float c = C.x * C.x + C.y * C.y + A.y * A.y + m * m * A.x * A.x - 2 * m * A.x * A.y - 2 * C.y * A.y
            + 2 * m * C.y * A.x - r * r;
        if (!RisolviEquazione2Grado(a, b, c, delta, u1, u2))
            return false;
        R1 = {u1, A.y + m * (u1 - A.x)};
        R2 = {u2, A.y + m * (u2 - A.x)};
    }
    // I1 and I2 hold the line's meeting points even when they lie off the segment. on1 and on2
    // tell which ones lie on it.
    I1 = R1;
    I2 = R2;
    on1 = PuntoSuSegmento(R1, A, B) ? 1 : 0;
    on2 = PuntoSuSegmento(R2, A, B) ? 1 : 0;
    return true;
}

int IntersezioneCerchi(Cerchio c1, Cerchio c2, Punto &I1, Punto &I2)
{
    const float dx = c2.x - c1.x, dy = c2.y - c1.y;
    const float d2 = dx * dx + dy * dy;
    // Checked before the radius signs and before any write, so I1 and I2 stay untouched. Example:
    // c1 at (0,0) with r 1 and c2 at (3,0) with r 5 give d² = 9 ≤ 25, so the result is 2.
    if (d2 <= c2.r * c2.r && c2.r > c1.r)
        return 2;
    if (c1.r < 0 || c2.r < 0)
        return 0;
    const float d = std::sqrt(d2);
    // Concentric circles count as meeting, so that a pick at a circle's centre finds it. They
    // have no radical line and no single meeting point: the ends of the first circle's
    // horizontal diameter stand for them.
    if (d == 0.0f) {
        I1 = {c1.x + c1.r, c1.y};
        I2 = {c1.x - c1.r, c1.y};
        return 1;
    }
    // Too far apart, or one circle strictly inside the other.
    if (d > c1.r + c2.r || d < std::fabs(c1.r - c2.r))
        return 0;
    // Foot of the radical line on the line of centres, then half the chord either side.
    const float a = (c1.r * c1.r - c2.r * c2.r + d2) / (2 * d);
    // Rounding at tangency can make the difference slightly negative. Clamping it gives h = 0, so
    // I1 equals I2.
    const float h = std::sqrt(std::max(0.0f, c1.r * c1.r - a * a));
    const float mx = c1.x + a * dx / d, my = c1.y + a * dy / d;
    I1 = {mx + h * dy / d, my - h * dx / d};
    I2 = {mx - h * dy / d, my + h * dx / d};
    return 1;
}

namespace {

// The coefficients of x² + y² + Dx + Ey + F = 0.
struct CoeffCerchio
{
    float D, E, F;
};

std::optional<CoeffCerchio> cerchio3Punti(Punto p1, Punto p2, Punto p3)
{
    const float x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y;
    // M is the determinant of the rows (x, y, 1). It is zero for collinear or coinciding points,
    // and is the divisor of Cramer's rule below.
    const float M = x1 * (y2 - y3) - y1 * (x2 - x3) + (x2 * y3 - y2 * x3);
    if (M == 0.0f)
        return std::nullopt;
    const float k1 = -(x1 * x1 + y1 * y1), k2 = -(x2 * x2 + y2 * y2), k3 = -(x3 * x3 + y3 * y3);
    CoeffCerchio c;
    c.D = (k1 * (y2 - y3) - y1 * (k2 - k3) + (y3 * k2 - y2 * k3)) / M;
    c.E = (x1 * (k2 - k3) - k1 * (x2 - x3) + (x2 * k3 - k2 * x3)) / M;
    c.F = (x1 * (y2 * k3 - y3 * k2) - y1 * (x2 * k3 - k2 * x3) + k1 * (x2 * y3 - y2 * x3)) / M;
    // A tiny nonzero M can still overflow the quotients.
    if (!std::isfinite(c.D) || !std::isfinite(c.E) || !std::isfinite(c.F))
        return std::nullopt;
    return c;
}

} // namespace

std::optional<Punto> CentroCerchio3Punti(Punto P1, Punto P2, Punto P3)
{
    const auto c = cerchio3Punti(P1, P2, P3);
    if (!c)
        return std::nullopt;
    // Example: (0,0), (2,0) and (0,2) give M = 4 and D = E = -2, so the centre is (1,1).
    return Punto{-c->D / 2, -c->E / 2};
}

std::optional<float> RaggioCerchio3Punti(Punto P1, Punto P2, Punto P3)
{
    const auto c = cerchio3Punti(P1, P2, P3);
    if (!c)
        return std::nullopt;
    // q is r². For the example above it is 1 + 1 - 0 = 2, so r = √2.
    const float q = c->D * c->D / 4 + c->E * c->E / 4 - c->F;
    // The negated test also rejects NaN.
    if (!(q >= 0.0f) || !std::isfinite(q))
        return std::nullopt;
    return std::sqrt(q);
}

bool PuntoSuArco(Punto P, Punto C, Punto S, Punto E)
{
    const float a = AngoloPuntoDaCentro(C, S);
    const float b = AngoloPuntoDaCentro(C, E);
    const float f = AngoloPuntoDaCentro(C, P);
    // The arc runs from a down to b; when b is the larger it passes through angle 0.
    if (a >= b)
        return f <= a && f >= b;
    // Example: a = 0.5 and b = 6 give an arc through 0, so f = 0.2 and f = 6.1 lie on it while f =
    // 3 does not.
    return f <= a || f >= b;
}

bool IntersezioneLineaFinestra(Punto A, Punto B, Punto W1, Punto W2)
{
    if (dentro(A, W1, W2) || dentro(B, W1, W2))
        return true;
    return segmentoTaglia(A, B, latiFinestraLinea(W1, W2));
}

bool IntersezionePolilineaFinestra(Punto W1, Punto W2, std::span<const Punto> vertici)
{
    return spezzataTocca(W1, W2, vertici, false);
}

bool IntersezioneSuperficieFinestra(Punto W1, Punto W2, std::span<const Punto> vertici)
{
    return spezzataTocca(W1, W2, vertici, true);
}

// Vertex tests first, then the four segments between the vertices, then a fifth segment joining
// the midpoints of V1–V3 and V2–V4.
bool IntersezioneRettangoloFinestra(Punto V1, Punto V2, Punto V3, Punto V4, Punto W1, Punto W2)
{
    for (const Punto &v : {V1, V2, V3, V4})
        if (dentro(v, W1, W2))
            return true;
    const auto lati = latiFinestraLinea(W1, W2);
    const Punto m13{(V1.x + V3.x) / 2, (V1.y + V3.y) / 2};
    const Punto m24{(V2.x + V4.x) / 2, (V2.y + V4.y) / 2};
    const Lato bordi[] = {{V1, V2}, {V3, V4}, {V1, V4}, {V2, V3}, {m13, m24}};
    for (const Lato &b : bordi)
        if (segmentoTaglia(b.a, b.b, lati))
            return true;
    return false;
}

bool IntersezioneCerchioFinestra(Cerchio c, Punto W1, Punto W2)
{
    // Only the circle's rightmost point is tested for lying inside the window, then each side is
    // tested for meeting the circle.
    if (dentro({c.x + c.r, c.y}, W1, W2))
        return true;
    for (const Lato &l : latiFinestra(W1, W2)) {
        Punto I1, I2;
        int on1 = 0, on2 = 0;
        if (IntersezioneSegmentoCerchio({c.x, c.y}, c.r, l.a, l.b, I1, I2, on1, on2) && (on1 == 1 || on2 == 1))
            return true;
    }
    return false;
}

bool IntersezioneArcoFinestra(Punto W1, Punto W2, Punto P1, Punto P2, Punto P3)
{
    if (dentro(P1, W1, W2) || dentro(P2, W1, W2) || dentro(P3, W1, W2))
        return true;
    const auto centro = CentroCerchio3Punti(P1, P2, P3);
    const auto raggio = RaggioCerchio3Punti(P1, P2, P3);
    if (!centro || !raggio)
        return false;
    for (const Lato &l : latiFinestra(W1, W2)) {
        Punto I1, I2;
        int on1 = 0, on2 = 0;
        if (!IntersezioneSegmentoCerchio(*centro, *raggio, l.a, l.b, I1, I2, on1, on2))
            continue;
        // A meeting point counts only when it lies on the side and its angle lies on the arc from
        // P1 to P2 as PuntoSuArco reads it.
        if ((on1 == 1 && PuntoSuArco(I1, *centro, P1, P2)) || (on2 == 1 && PuntoSuArco(I2, *centro, P1, P2)))
            return true;
    }
    return false;
}

float DistanzaPunti(Punto P1, Punto P2)
{
    // hypot does not overflow where squaring the differences would.
    return std::hypot(P2.x - P1.x, P2.y - P1.y);
}

bool PuntoNelCerchio(Punto P, Cerchio c)
{
    return DistanzaPunti(P, {c.x, c.y}) <= c.r;
}

float AreaCerchio(Punto centro, Punto bordo)
{
    const float r = DistanzaPunti(centro, bordo);
    return static_cast<float>(PiGreco) * r * r;
}

float CirconferenzaCerchio(Punto centro, Punto bordo)
{
    return static_cast<float>(DuePiGreco) * DistanzaPunti(centro, bordo);
}

// Shoelace sum with the last vertex wrapping to the first. The absolute value makes either winding
// positive. Example: square (0,0), (2,0), (2,2), (0,2) gives 0 + 4 + 4 + 0 = 8, so the area is 4.
// An empty list gives 0.
float AreaPoligono(std::span<const Punto> v)
{
    float doppia = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const Punto &p = v[i], &q = v[(i + 1) % v.size()];
        doppia += p.x * q.y - q.x * p.y;
    }
    return std::fabs(doppia) / 2;
}

float PerimetroPoligono(std::span<const Punto> v)
{
    if (v.size() < 2)
        return 0;
    float somma = 0;
    for (size_t i = 0; i < v.size(); ++i)
        somma += DistanzaPunti(v[i], v[(i + 1) % v.size()]);
    return somma;
}

float AreaQuadrilatero(Punto V1, Punto V2, Punto V3, Punto V4)
{
    const Punto v[] = {V1, V2, V3, V4};
    return AreaPoligono(v);
}

float PerimetroQuadrilatero(Punto V1, Punto V2, Punto V3, Punto V4)
{
    const Punto v[] = {V1, V2, V3, V4};
    return PerimetroPoligono(v);
}

bool PuntoInPoligono(Punto P, std::span<const Punto> v)
{
    if (v.size() < 3)
        return false;
    bool dentroPoligono = false;
    // Even-odd ray cast towards growing x, with j trailing i so the last vertex pairs with the
    // first.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Punto &a = v[i], &b = v[j];
        // The half-open comparison counts a vertex on the ray once and never counts horizontal
        // edges, so the division below never sees equal y values.
        if ((a.y > P.y) != (b.y > P.y)) {
            const float xTaglio = a.x + (P.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (P.x < xTaglio)
                dentroPoligono = !dentroPoligono;
        }
    }
    return dentroPoligono;
}

// A plain linear scale, with nothing else affecting the result.
float GradiInKm(float gradi)
{
    return gradi * 111.111f;
}

} // namespace ModuloFunzioniGeometria
