// Outlines of one beam section cut across its length, lying on the sloping floor, in
// the section's own coordinates turned by the floor's inclination.
#include "ProfiliTrave.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

using Lato = std::pair<QPointF, QPointF>; // an edge in section coordinates (u, v)

// Rotates each (u, v) edge by alfa about the origin and draws it as one line; each edge's ends are
// mapped on their own. Example: alfa 0 draws (u, v) at (x + u, y + v), while alfa 90° puts (1, 0)
// at (x, y - 1).
void traccia(SuperficieDisegno &s, const SezioneTrave &t, QPointF o, const Penna &penna,
             std::initializer_list<Lato> lati)
{
    const double c = std::cos(t.alfa), sn = std::sin(t.alfa);
    auto mappa = [&](QPointF uv) {
        return QPointF(o.x() + uv.x() * c + uv.y() * sn, o.y() - uv.x() * sn + uv.y() * c);
    };
    for (const Lato &l : lati)
        s.linea(mappa(l.first), mappa(l.second), penna);
}

void sezioneI(SuperficieDisegno &s, const SezioneTrave &t, QPointF o, const Penna &penna, bool giunto)
{
    const double B = t.B, H = t.H, ua = (t.B - t.a) / 2, ub = (t.B + t.a) / 2, va = t.e, vb = t.H - t.e;
    traccia(s, t, o, penna,
            {{{0, 0}, {0, va}},
             {{0, va}, {ua, va}},
             {{ua, va}, {ua, vb}},
             {{ua, vb}, {0, vb}},
             {{0, vb}, {0, H}},
             {{0, H}, {B, H}},
             {{B, H}, {B, vb}},
             {{B, vb}, {ub, vb}},
             {{ub, vb}, {ub, va}},
             {{ub, va}, {B, va}},
             {{B, va}, {B, 0}},
             {{0, 0}, {B, 0}}});
    if (giunto)
        traccia(s, t, o, penna, {{{B / 2, H}, {B / 2, 0}}});
}

void sezioneL(SuperficieDisegno &s, const SezioneTrave &t, QPointF o, const Penna &penna, bool giunto)
{
    const double B = t.B, H = t.H, ua = (t.B - t.a) / 2, ub = (t.B + t.a) / 2, vb = t.H - t.e;
    traccia(s, t, o, penna,
            {{{ua, 0}, {ub, 0}},
             {{ua, 0}, {ua, vb}},
             {{ua, vb}, {0, vb}},
             {{0, vb}, {0, H}},
             {{0, H}, {B, H}},
             {{B, H}, {B, vb}},
             {{B, vb}, {ub, vb}},
             {{ub, vb}, {ub, 0}}});
    // The centre line splits web and flange into two angles.
    if (giunto)
        traccia(s, t, o, penna, {{{B / 2, H}, {B / 2, 0}}});
}

} // namespace

// left() returns the whole string when it is shorter, so short or empty text fails every test and
// ends as Generico. Example: "2LV - Profili..." has t2 "2L" (not "2U") and t3 "2LV", so it gives
// DoppioL.
FamigliaProfilo FamigliaDaTesto(const QString &testo)
{
    const QString t3 = testo.left(3), t2 = testo.left(2);
    if (t3 == QLatin1String("IPN") || t3 == QLatin1String("IPE") || t2 == QLatin1String("HE"))
        return FamigliaProfilo::IPN;
    if (t2 == QLatin1String("2U"))
        return FamigliaProfilo::DoppioU;
    if (t3 == QLatin1String("2LU") || t3 == QLatin1String("2LV"))
        return FamigliaProfilo::DoppioL;
    if (testo.startsWith(QLatin1Char('T')))
        return FamigliaProfilo::T;
    return FamigliaProfilo::Generico;
}

void dispicture_profiloIPN(SuperficieDisegno &s, const SezioneTrave &t, QPointF origine, const Penna &penna)
{
    sezioneI(s, t, origine, penna, false);
}

void dispicture_profilo2U(SuperficieDisegno &s, const SezioneTrave &t, QPointF origine, const Penna &penna)
{
    sezioneI(s, t, origine, penna, true);
}

void dispicture_profilo2LU(SuperficieDisegno &s, const SezioneTrave &t, QPointF origine, const Penna &penna)
{
    // Both two-angle entries ("2LU" and "2LV") reach this through DoppioL and draw the same
    // outline.
    sezioneL(s, t, origine, penna, true);
}

void dispicture_profiloT(SuperficieDisegno &s, const SezioneTrave &t, QPointF origine, const Penna &penna)
{
    sezioneL(s, t, origine, penna, false);
}

void dispicture_profiloGenerico(SuperficieDisegno &s, const SezioneTrave &t, QPointF origine, const Penna &penna)
{
    const double B = t.B, H = t.H;
    // A B by H rectangle with both diagonals, in the same rotated frame as the other sections.
    traccia(
        s, t, origine, penna,
        {{{0, 0}, {0, H}}, {{0, H}, {B, H}}, {{B, H}, {B, 0}}, {{0, 0}, {B, 0}}, {{0, 0}, {B, H}}, {{0, H}, {B, 0}}});
}

void DisegnaProfilo(SuperficieDisegno &s, FamigliaProfilo f, const SezioneTrave &t, QPointF origine, const Penna &penna)
{
    // Each enumerator has its own case and there is no default, so a value outside the five draws
    // nothing.
    switch (f) {
    case FamigliaProfilo::IPN: dispicture_profiloIPN(s, t, origine, penna); break;
    case FamigliaProfilo::DoppioU: dispicture_profilo2U(s, t, origine, penna); break;
    case FamigliaProfilo::DoppioL: dispicture_profilo2LU(s, t, origine, penna); break;
    case FamigliaProfilo::T: dispicture_profiloT(s, t, origine, penna); break;
    case FamigliaProfilo::Generico: dispicture_profiloGenerico(s, t, origine, penna); break;
    }
}
