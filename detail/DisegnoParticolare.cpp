// The drawing of the construction detail, element by element, through a drawing surface,
// for the preview and for the CAD drawing file alike.
#include "DisegnoParticolare.h"

#include <cmath>
#include <numbers>

#include "AiutiDisegno.h"
#include "SuperficieDisegno.h"

namespace {

// True for every wall type from Mattoni through Pietrame, so it depends on the order of the
// TipoMuro values; only these types get units drawn as element 5.
bool muratura(int tipo)
{
    return tipo >= TipoMuro::Mattoni && tipo <= TipoMuro::Pietrame;
}

// Walls drawn only as their two faces, with no units: contornoMuro draws those faces, and both
// contornoMuro and intonaci end them at Ybot instead of Ybot + 3.
bool tracciato(int tipo) // outline of faces, no units
{
    return tipo == TipoMuro::Vuoto || tipo == TipoMuro::LineeConCordolo || tipo == TipoMuro::LineeSenzaCordolo;
}

// Every type at or above Vuoto except LineeSenzaCordolo gets a ring beam (element 13) and its
// leader (element 19).
bool conCordolo(int tipo)
{
    return tipo >= TipoMuro::Vuoto && tipo != TipoMuro::LineeSenzaCordolo;
}

// Draws one detail in one pass, element by element, into the surface it was given. The element
// numbers announced through inizio let a placing surface group each leader with its label.
class Disegnatore
{
public:
    // m_cad is declared before m_g, so it is already set when CalcolaGeometria runs. The same
    // reference value (30 for the file, 40 for the preview) goes to the geometry and is kept in
    // m_rif for the far-end offsets.
    Disegnatore(SuperficieDisegno &s, const IngressoParticolare &in, ModoDisegno modo, GeneratoreCasuale &caso)
        : m_s(s),
          m_in(in),
          m_cad(modo == ModoDisegno::Cad),
          m_caso(caso),
          m_g(CalcolaGeometria(in, m_cad ? 30 : 40)),
          m_rif(m_cad ? 30 : 40)
    {
    }

    // The order of the calls matters: impermeabilizzante sets m_tw0 and m_tw1, which tegole reads;
    // tegole sets m_tend, which taglioFinale reads.
    void disegna();

private:
    // Sets the current pen, which linea and the direct cerchio calls use until the next call.
    void penna(int colore, float spessore = 0.1f, TipoLinea tipo = TipoLinea::Continua)
    {
        m_penna = Penna{colore, spessore, tipo};
    }
    void linea(QPointF a, QPointF b) { m_s.linea(a, b, m_penna); }
    // Every line and text sent after this belongs to element n.
    void inizio(int n) { m_s.elemento(n); }

    void grondaia();
    void soletta();
    void impermeabilizzante();
    void tegole();
    void muratura();
    void tratteggio();
    void contornoMuro();
    void travi();
    void tavelloni();
    void taglioFinale();
    void intonaci();
    void cordolo();
    void legenda();
    void etichetta(QPointF punto, const QString &testo);
    void richiamo(QPointF &S, QPointF &M, QPointF &G2, QPointF u1, QPointF u2, const QString &testo);
    void richiamoMuro(QPointF centro, const QString &testo);

    SuperficieDisegno &m_s;
    const IngressoParticolare &m_in;
    const bool m_cad;
    GeneratoreCasuale &m_caso;
    const GeometriaParticolare m_g;
    const double m_rif;
    Penna m_penna;
    QPointF m_tw0, m_tw1, m_tend;
};

void Disegnatore::disegna()
{
    penna(0);
    grondaia();
    soletta();
    impermeabilizzante();
    tegole();
    muratura();
    tratteggio();
    contornoMuro();
    travi();
    tavelloni();
    taglioFinale();
    intonaci();
    cordolo();
    if (m_in.legenda)
        legenda();
}

// Element 1
void Disegnatore::grondaia()
{
    // Without a gutter, element 1 is never announced.
    if (!m_in.grondaia)
        return;
    inizio(1);
    // The gutter is a box from x = 10 to E's x, running from E's height to gh further down (y
    // grows downward).
    const double xe = m_g.E.x(), ye = m_g.E.y(), gh = m_in.gh;
    penna(4, 0.3f);
    linea(QPointF(10, ye), QPointF(10, ye + gh));
    linea(QPointF(10, ye + gh), QPointF(xe, ye + gh));
    linea(m_g.E, QPointF(xe, ye + gh));
    // The top edge, from x = 10 to E, is drawn last with a thinner pen.
    penna(4, 0.1f);
    linea(QPointF(10, ye), m_g.E);
}

// Element 2
void Disegnatore::soletta()
{
    inizio(2);
    penna(2);
    linea(m_g.E, m_g.R);
    linea(m_g.E, m_g.E1);
    linea(m_g.R, m_g.R1);
    linea(m_g.E1, m_g.R1);
}

// Element 3; also sets the top of the waterproofing used by the tiles and the far-end cut.
void Disegnatore::impermeabilizzante()
{
    // The waterproofing is two lines lifted by 1/c and 0.5/c above the roof line E–R; the dashed
    // middle one becomes the top (m_tw0, m_tw1) for the tiles and the far-end cut. Without
    // waterproofing, that top stays E and R.
    const double c = m_g.c, xe = m_g.E.x(), ye = m_g.E.y(), x1 = m_g.R.x();
    m_tw0 = m_g.E;
    m_tw1 = m_g.R;
    if (m_in.impermeabilizzante) {
        inizio(3);
        penna(9);
        linea(m_g.E, QPointF(xe, ye - 1 / c));
        linea(QPointF(xe, ye - 1 / c), QPointF(x1, m_rif - 1 / c));
        penna(9, 0.5f, TipoLinea::Tratteggiata);
        linea(QPointF(x1, m_rif - 0.5 / c), QPointF(xe, ye - 0.5 / c));
        m_tw0 = QPointF(xe, ye - 0.5 / c);
        m_tw1 = QPointF(x1, m_rif - 0.5 / c);
    }
    penna(0);
}

// Element 4
void Disegnatore::tegole()
{
    // Set even without tiles, although taglioFinale reads it only when tiles are drawn.
    m_tend = m_tw0;
    if (!m_in.tegole)
        return;
    inizio(4);
    penna(4);
    const double s = m_g.s, c = m_g.c, L = m_g.L;
    const QPointF fuori(-s, -c); // out of the roof
    QPointF P = m_tw0;
    // n whole tiles, each 25 long along the slope; e.g. L = 110 gives n = 4 and a last, shorter
    // tile for the remaining 10. Each tile rises 12 out of the roof at P and runs to 9 out at the
    // next point Q.
    const double n = std::floor(L / 25);
    for (double k = 0; k < n; ++k) {
        const QPointF A = P + 12 * fuori;
        const QPointF Q = P + m_g.suPendenza(25);
        const QPointF C = Q + 9 * fuori;
        linea(P, A);
        linea(A, C);
        m_tend = C;
        P = Q;
    }
    // A remainder gives a cut tile whose end F lies straight above Q, and F becomes the tiles'
    // end.
    if (L / 25 != n) {
        const double rr = L - 25 * n;
        const QPointF A = P + 12 * fuori;
        const QPointF Q = P + m_g.suPendenza(rr);
        const QPointF F(Q.x(), Q.y() - 12 / c + 3 * rr / 25);
        linea(P, A);
        linea(A, F);
        m_tend = F;
    }
    penna(0);
}

// Element 5
void Disegnatore::muratura()
{
    const int tipo = m_in.tipoMuro;
    // The :: is needed because the member function muratura hides the free function of the same
    // name.
    if (!::muratura(tipo))
        return;
    inizio(5);
    // Unit width u and course height h default to 30 by 33; bricks are 24 by 11, hollow blocks are
    // 28 high, and stones are 40 wide in the file and 30 in the preview.
    double u = 30, h = 33;
    switch (tipo) {
    case TipoMuro::Mattoni:
        u = 24;
        h = 11;
        break;
    case TipoMuro::Forati: h = 28; break;
    case TipoMuro::Pietrame: u = m_cad ? 40 : 30; break;
    default: break;
    }
    const double r = m_in.r, Wout = m_g.Wout, Win = m_g.Win;
    const Penna nera{0, 0.1f, TipoLinea::Continua};
    const Penna verde{2, 0.1f, TipoLinea::Continua};
    penna(0);
    // Draws one unit, leaving 3 free at its top for the joint; stones are drawn by dispietra with
    // the random generator, and hollow blocks add their inner pattern in the green pen.
    auto unita = [&](double xl, double xr, double top, double bottom) {
        const QPointF a(xl, top + 3), b(xr, bottom);
        if (tipo == TipoMuro::Pietrame) {
            dispietra(m_s, xl, top + 3, xr, bottom, nera, m_caso);
            return;
        }
        m_s.rettangolo(a, b, nera);
        if (tipo == TipoMuro::Forati)
            disforati(m_s, xl, top + 3, xr, bottom, h, verde);
    };
    // A unit starting at or past the inner face Win is skipped. One that would pass Win is cut off
    // at Win; any other keeps a 3-wide joint on its right.
    auto posa = [&](double X, double top, double bottom) {
        if (X < Win)
            unita(X, X + u < Win ? X + u - 3 : Win, top, bottom);
    };

    // Courses stack upward from Ybot: course k spans Ybot - k·h to that + h. The top course is
    // clamped to Yot + r, and a course 3 or less high is skipped. Even courses start with a half
    // unit so the joints alternate.
    const int N = static_cast<int>(std::floor((m_g.hw - r) / h));
    for (int k = 1; k <= N + 1; ++k) {
        double top = m_g.Ybot - k * h;
        const double bottom = top + h;
        if (top < m_g.Yot + r)
            top = m_g.Yot + r;
        if (!(bottom > top + 3))
            continue;
        if (k % 2 == 1) {
            for (double X = Wout; X <= Win; X += u)
                posa(X, top, bottom);
        } else {
            unita(Wout, Wout + u / 2 - 3, top, bottom);
            for (double X = Wout + u / 2; X <= Win; X += u)
                posa(X, top, bottom);
        }
    }
}

// Element 6
void Disegnatore::tratteggio()
{
    const int tipo = m_in.tipoMuro;
    if (tipo != TipoMuro::LineeConCordolo && tipo != TipoMuro::LineeSenzaCordolo)
        return;
    inizio(6);
    penna(9);
    const double Wout = m_g.Wout, Win = m_g.Win, Ybot = m_g.Ybot;
    // 45-degree hatching every 5 along the bottom: each line rises from (x, Ybot) to the inner
    // face, as high as it is far from it.
    for (double x = Wout + 5; x < Win; x += 5)
        linea(QPointF(x, Ybot), QPointF(Win, Ybot - (Win - x)));

    // The hatching stops at Q1–Q2: the sloped wall top without a ring beam, or the level underside
    // of the ring beam with one.
    const bool senza = tipo == TipoMuro::LineeSenzaCordolo;
    const QPointF Q1 = senza ? QPointF(Wout, m_g.Yot) : QPointF(Wout, m_g.Yot + m_in.r);
    const QPointF Q2 = senza ? QPointF(Win, m_g.Yit) : QPointF(Win, m_g.Yot + m_in.r);
    // The hatch line P1–P2 climbs m from the outer to the inner face; each pass moves it up by 5
    // and ends it where it meets Q1–Q2.
    QPointF P1(Wout, Ybot), P2(Win, Ybot - m_in.m);

    // On a roof of 45 degrees or more without a ring beam, the lines are first drawn from the
    // inner face until P2 reaches the top. Intersections of 5e9 or more away are not drawn, and
    // ends beyond the outer face are put at the outer face.
    if (senza && m_in.gradi >= 45) {
        while (P2.y() > Q2.y()) {
            if (!m_in.testo45) {
                if (auto X = detintersrette(P1, P2, Q1, Q2); X && std::fabs(X->x()) < 5e9 && std::fabs(X->y()) < 5e9) {
                    QPointF fine = *X;
                    if (fine.x() < Wout)
                        fine = QPointF(Wout, P1.y());
                    linea(P2, fine);
                }
            } else {
                linea(P1, QPointF(Win, P2.y()));
            }
            P1.ry() -= 5;
            P2.ry() -= 5;
        }
    }
    // Meetings past the inner face are brought back onto it along 45 degrees: a meeting at (Win +
    // 4, y) becomes (Win, y + 4).
    while (P1.y() > Q1.y()) {
        if (auto X = detintersrette(P1, P2, Q1, Q2)) {
            QPointF fine = *X;
            if (fine.x() > Win)
                fine = QPointF(Win, fine.y() + (fine.x() - Win) * std::tan(std::numbers::pi / 4));
            linea(P1, fine);
        }
        P1.ry() -= 5;
        P2.ry() -= 5;
    }
}

// Element 7
void Disegnatore::contornoMuro()
{
    const int tipo = m_in.tipoMuro;
    if (tipo < TipoMuro::Vuoto)
        return;
    inizio(7);
    const double Wout = m_g.Wout, Win = m_g.Win, Yot = m_g.Yot, Yit = m_g.Yit, Ybot = m_g.Ybot;
    // The dashed cut across the wall's foot lies 3 below Ybot for walls of units and at Ybot for
    // outlines, where intonaci also ends the plaster.
    double yTaglio = Ybot + 3;
    if (tracciato(tipo)) {
        penna(0);
        linea(QPointF(Wout, Yot), QPointF(Wout, Ybot));
        linea(QPointF(Win, Yit), QPointF(Win, Ybot));
        if (!m_cad) {
            linea(QPointF(Wout, Yot + 20), QPointF(Wout, Yot));
            linea(QPointF(Win, Yot + 20), QPointF(Win, Yit));
        }
        yTaglio = Ybot;
    }
    // The cut is dashed in colour 4 in the file and dotted black in the preview; afterwards the
    // file keeps colour 4.
    if (m_cad)
        penna(4, 0.1f, TipoLinea::Tratteggiata);
    else
        penna(0, 0.1f, TipoLinea::Punteggiata);
    linea(QPointF(Wout - 10, yTaglio), QPointF(Win + 10, yTaglio));
    penna(m_cad ? 4 : 0);
}

// Element 8
void Disegnatore::travi()
{
    inizio(8);
    // All three beams share one section and the red pen, and each is drawn at its own origin from
    // the geometry.
    const SezioneTrave t{m_in.B, m_in.H, m_in.a, m_in.e, m_in.alfa};
    const Penna rossa{4, 0.2f, TipoLinea::Continua};
    for (QPointF o : {m_g.Pb1, m_g.Pb2, m_g.Pb3})
        DisegnaProfilo(m_s, m_in.famiglia, t, o, rossa);
}

// Element 9
void Disegnatore::tavelloni()
{
    const double d = m_in.d;
    if (d == 0)
        return;
    inizio(9);
    penna(6, 0.0f);
    const double c = m_g.c, t = m_g.t, B = m_in.B, a = m_in.a, H = m_in.H, e = m_in.e, i = m_in.i;
    // Lines at each quarter of the slab's thickness; e.g. d = 8 gives 2, 4, 6 and 8.
    const double js[] = {d / 4, d / 2, 3 * d / 4, d};
    // Offset inward by H - e from a beam's origin, where the hollow slabs sit against the beam.
    const QPointF faccia = m_g.inDentro(H - e);

    // Span 1: from the wall's inner face to the web of beam 1.
    {
        // Inner plaster, 3 thick, moves the start of span 1 off the wall's inner face by 3 across
        // and by 3·t in height.
        const double q = m_in.intonacoInterno ? 3 : 0;
        const QPointF S(m_g.interno.x() + q, m_g.interno.y() + (H - e) / c - q * t);
        const QPointF T = m_g.Pb1 + m_g.suPendenza((B - a) / 2) + faccia;
        linea(S, T);
        linea(T, T - m_g.inDentro(d));
        linea(S, QPointF(S.x(), S.y() - d / c));
        for (double j : js)
            linea(QPointF(S.x(), S.y() - j / c), T - m_g.inDentro(j));
    }
    // Spans 2 and 3: between the beams.
    for (QPointF Pb : {m_g.Pb1, m_g.Pb2}) {
        const QPointF S = Pb + m_g.suPendenza((B + a) / 2) + faccia;
        const QPointF T = S + m_g.suPendenza(i - a);
        linea(S, T);
        linea(T, T - m_g.inDentro(d));
        linea(S, S - m_g.inDentro(d));
        for (double j : js)
            linea(S - m_g.inDentro(j), T - m_g.inDentro(j));
    }
    // Span 4: from beam 3 to the far end, where the offsets run straight up.
    {
        const double x1 = m_g.R.x();
        const QPointF S = m_g.Pb3 + m_g.suPendenza((B + a) / 2) + faccia;
        // At the far end, the slab ends on the vertical x1, and its thickness lines are stepped
        // straight down that vertical by d·c and j·c.
        const QPointF T(x1, m_rif + 2 / c + (H - e) / c);
        linea(S, T);
        linea(T, QPointF(x1, T.y() - d * c));
        linea(S, S - m_g.inDentro(d));
        for (double j : js)
            linea(S - m_g.inDentro(j), QPointF(x1, T.y() - j * c));
    }
}

// Element 10
void Disegnatore::taglioFinale()
{
    inizio(10);
    const double c = m_g.c, x1 = m_g.R.x();
    // The far-end cut runs from 10 above the top (the tiles' end, or else the waterproofing top)
    // down to m_rif + 2/c + z. z is (H + 5)/c when there are beams and slabs, otherwise 15.
    const double ytop = m_in.tegole ? m_tend.y() : m_tw1.y();
    const double z = (m_in.H != 0 && m_in.d != 0) ? (m_in.H + 5) / c : 15;
    penna(0, 0.1f, m_cad ? TipoLinea::Tratteggiata : TipoLinea::Punteggiata);
    linea(QPointF(x1, ytop - 10), QPointF(x1, m_rif + 2 / c + z));
    penna(0);
}

// Elements 11 and 12
void Disegnatore::intonaci()
{
    // The plaster ends at the same height as the wall-foot cut drawn by contornoMuro.
    const double yb = tracciato(m_in.tipoMuro) ? m_g.Ybot : m_g.Ybot + 3;
    if (m_in.intonacoInterno) {
        inizio(11);
        penna(0);
        linea(QPointF(m_g.interno.x() + 3, m_g.interno.y() - 3 * m_g.t), QPointF(m_g.interno.x() + 3, yb));
    }
    if (m_in.intonacoEsterno) {
        inizio(12);
        penna(0);
        linea(QPointF(m_g.Wout - 3, m_g.Yot + 3 * m_g.t), QPointF(m_g.Wout - 3, yb));
    }
}

// Element 13
void Disegnatore::cordolo()
{
    if (!conCordolo(m_in.tipoMuro))
        return;
    inizio(13);
    const double Wout = m_g.Wout, Win = m_g.Win, Yot = m_g.Yot, Yit = m_g.Yit, r = m_in.r, t = m_g.t;
    penna(0);
    // The ring beam's underside at Yot + r, and its sides up to the outer top Yot and the inner
    // top Yit.
    linea(QPointF(Wout, Yot + r), QPointF(Win, Yot + r));
    linea(QPointF(Wout, Yot + r), QPointF(Wout, Yot));
    linea(QPointF(Win, Yot + r), QPointF(Win, Yit));

    // The file's stirrup lies closer to the edges and its bars are thicker.
    const double k = m_cad ? 2 : 3;
    // The stirrup is inset by k; its top corners K3 and K4 also move by k·t, so they follow the
    // sloped top.
    const QPointF K1(Wout + k, Yot + r - k), K2(Win - k, Yot + r - k), K3(Win - k, Yit + k + k * t),
        K4(Wout + k, Yot + k - k * t);
    penna(9);
    linea(K1, K2);
    linea(K2, K3);
    linea(K3, K4);
    linea(K4, K1);
    // Four filled bars, each b from the ring beam's corners, with the file's bars at 3.3 and
    // radius 1.2.
    const double b = m_cad ? 3.3 : 6, raggio = m_cad ? 1.2 : 1;
    for (QPointF centro : {QPointF(Wout + b, Yot + r - b), QPointF(Win - b, Yot + r - b),
                           QPointF(Wout + b, Yot + b - b * t), QPointF(Win - b, Yit + b + b * t)})
        m_s.cerchio(centro, raggio, true, m_penna);
}

void Disegnatore::etichetta(QPointF punto, const QString &testo)
{
    // Every label shares one fixed-pitch font and colour 9, with a height of 12 in the file and 5
    // in the preview.
    TestoDisegno t;
    t.testo = testo;
    t.carattere = QStringLiteral("Courier New");
    t.altezza = m_cad ? 12 : 5;
    t.colore = 9;
    m_s.testo(punto, t);
}

// Leaders of elements 17 and 18: moved 10 up, cut on the line u1-u2 when they meet it.
void Disegnatore::richiamo(QPointF &S, QPointF &M, QPointF &G2, QPointF u1, QPointF u2, const QString &testo)
{
    // S, M and G2 are moved through the references, so a second call (the tiles after the
    // waterproofing) stacks its leader 10 higher again. The leader is sent first, then the shelf,
    // then the label, which is the order a placing surface groups them in.
    S.ry() -= 10;
    M.ry() -= 10;
    G2.ry() -= 10;
    const auto X = detintersrette(S, G2, u1, u2);
    // With no intersection, the leader runs all the way to G2.
    linea(S, X ? *X : G2);
    linea(QPointF(M.x() - 70, S.y()), S);
    etichetta(QPointF(M.x() - 70, S.y() - 5), testo);
}

// Leaders of elements 19 and 20: 45 degrees down to 5 outside the wall, then a shelf.
void Disegnatore::richiamoMuro(QPointF centro, const QString &testo)
{
    const double xN = m_g.Wout - 5;
    // N lies 5 outside the outer face, dropped by as much as it moved left, at 45 degrees; e.g. a
    // centre at (Wout + 15, y0) gives N = (Wout - 5, y0 + 20).
    const QPointF N(xN, centro.y() + (centro.x() - xN));
    linea(centro, N);
    linea(N, QPointF(N.x() - 50, N.y()));
    etichetta(QPointF(N.x() - 50, N.y() - 5), testo);
}

// Elements 14 to 22
void Disegnatore::legenda()
{
    inizio(14);
    // The preview draws the legend in the text colour; the file in black.
    penna(m_cad ? 0 : 9);
    const double c = m_g.c, s = m_g.s, t = m_g.t, B = m_in.B, H = m_in.H, i = m_in.i, m = m_in.m;
    const double Wout = m_g.Wout, Win = m_g.Win, Yot = m_g.Yot, Ybot = m_g.Ybot;
    // T1 is beam 1's mid-width, M is halfway along a span, and G2 is at the span's end, H/2
    // inward. S stands straight above M, as high over G2 as G2 lies right of M, so S–G2 is at 45
    // degrees.
    const QPointF T1 = m_g.Pb1 + m_g.suPendenza(B / 2);
    QPointF M = T1 + m_g.suPendenza(i / 2);
    QPointF G2 = M + m_g.suPendenza(i / 2) + m_g.inDentro(H / 2);
    QPointF S(M.x(), G2.y() - (G2.x() - M.x()));
    const QPointF D1 = T1 + m_g.inDentro(1.5 * H);
    const QPointF D2 = G2 + m_g.inDentro(H);
    const bool cad = m_cad;

    if (H > 0) {
        inizio(15);
        linea(S, G2);
        linea(QPointF(M.x() - 70, S.y()), S);
        // The profile family is read from the text's first two or three characters, in this order;
        // any other text gets the generic label with H·10 in mm.
        const QString t3 = m_in.testoProfilo.left(3), t2 = m_in.testoProfilo.left(2);
        const QString altezza = TestoLegenda(m_in.H * 10);
        QString testo;
        if (t3 == QLatin1String("IPN"))
            testo = QStringLiteral("Profili IPN") + altezza;
        else if (t3 == QLatin1String("IPE"))
            testo = QStringLiteral("Profili IPE") + altezza;
        else if (t2 == QLatin1String("HE"))
            testo = QStringLiteral("Profili HE") + altezza;
        else if (t2 == QLatin1String("2U"))
            testo = QStringLiteral("Profili accoppiati U") + altezza;
        else if (t3 == QLatin1String("2LU"))
            testo = QStringLiteral("Profili accoppiati LU") + altezza;
        else if (t3 == QLatin1String("2LV"))
            testo = QStringLiteral("Profili accoppiati LV") + altezza;
        else if (m_in.testoProfilo.startsWith(QLatin1Char('T')))
            testo = QStringLiteral("Profili T") + altezza;
        else
            testo = QStringLiteral("Profili Genrico H=") + altezza + QStringLiteral("mm");
        etichetta(QPointF(M.x() - 70, S.y() - 5), testo);

        inizio(16);
        // The dimension line, extended 5 along the slope past D1 and D2, must come first among
        // element 16's lines: a placing surface takes element 16's first line as the dimension
        // line to keep its label above.
        linea(D1 - m_g.suPendenza(5), D2 + m_g.suPendenza(5));
        linea(D1 - m_g.inDentro(5), D1 + m_g.inDentro(5));
        linea(D2 - m_g.inDentro(5), D2 + m_g.inDentro(5));
        const double dx = D2.x() - D1.x();
        // The label sits along the dimension by a share of its horizontal run: an eighth for i
        // under 30, a quarter under 50, and otherwise a third. E.g. dx = 48 with i = 60 gives 16.
        const double w = i < 30 ? dx / 8 : (i < 50 ? dx / 4 : dx / 3);
        const double fuori = cad ? 4 : 6;
        TestoDisegno q;
        q.testo = QStringLiteral("i = cm. ") + TestoLegenda(m_in.i);
        q.carattere = QStringLiteral("Courier New");
        q.altezza = cad ? 12 : 10;
        // alfa is turned from radians to degrees, so the spacing label lies along the slope.
        q.angolo = m_in.alfa * 180 / PiGrecoParticolare;
        q.colore = 9;
        q.inScala = true;
        // Moved off the dimension line by fuori along (-s, -c), which is 4 in the file and 6 in
        // the preview.
        m_s.testo(QPointF(D1.x() + w - fuori * s, D1.y() - w * t - fuori * c), q);
        m_s.cerchio(D1, 1, cad, m_penna);
        m_s.cerchio(D2, 1, cad, m_penna);
    }

    if (m_in.impermeabilizzante) {
        inizio(17);
        // Both leaders cut their line at a parallel to the wall's top: 2.5/c above it for the
        // waterproofing and 9/c for the tiles.
        richiamo(S, M, G2, QPointF(Wout, Yot - 2.5 / c), QPointF(m_g.interno.x(), m_g.interno.y() - 2.5 / c),
                 QStringLiteral("Impermeabilizzante"));
    }
    if (m_in.tegole) {
        inizio(18);
        richiamo(S, M, G2, QPointF(Wout, Yot - 9 / c), QPointF(m_g.interno.x(), m_g.interno.y() - 9 / c),
                 QStringLiteral("Tegole"));
    }

    const int tipo = m_in.tipoMuro;
    if (conCordolo(tipo)) {
        inizio(19);
        richiamoMuro(QPointF(Wout + m / 2, Yot + m_in.r / 2),
                     QStringLiteral("Cordolo c.a. ") + TestoLegenda(m_in.m) + QLatin1Char('x') + TestoLegenda(m_in.r));
    }
    if (tipo >= TipoMuro::Vuoto) {
        inizio(20);
        // The wall's type name is added unless the wall is Vuoto or its name starts with "Linee".
        QString testo = QStringLiteral("Muratura");
        if (tipo != TipoMuro::Vuoto && !m_in.testoMuro.startsWith(QLatin1String("Linee")))
            testo += QStringLiteral(" in ") + m_in.testoMuro;
        richiamoMuro(QPointF(Wout + m / 2, Yot + m_g.hw / 2.5), testo);

        inizio(21);
        // Element 21 is the wall's width, dimensioned 15 below its foot with ticks of 10 at both
        // faces. Its label moves right by m/8, m/4 or m/3 as the width grows.
        const double y = Ybot + 15;
        linea(QPointF(Wout - 5, y), QPointF(Win + 5, y));
        linea(QPointF(Wout, y - 5), QPointF(Wout, y + 5));
        linea(QPointF(Win, y - 5), QPointF(Win, y + 5));
        double w;
        QString testo21;
        if (m <= 30) {
            w = m / 8;
            testo21 = QStringLiteral("B=cm.");
        } else if (m < 50) {
            w = m / 4;
            testo21 = QStringLiteral("B =cm.");
        } else {
            w = m / 3;
            testo21 = QStringLiteral("B = cm. ");
        }
        etichetta(QPointF(Wout + w, y - 5), testo21 + TestoLegenda(m_in.m));
        m_s.cerchio(QPointF(Wout, y), 1, cad, m_penna);
        m_s.cerchio(QPointF(Win, y), 1, cad, m_penna);
    }

    inizio(22);
    TestoDisegno titolo;
    titolo.testo = QStringLiteral("PARTICOLARE COSTRUTTIVO DI BORDO");
    titolo.carattere = QStringLiteral("Times New Roman");
    titolo.altezza = cad ? 20 : 8;
    titolo.colore = 9;
    titolo.sottolineato = true;
    // The underlined title stands 30 below the wall's foot, starting at its outer face.
    m_s.testo(QPointF(Wout, Ybot + 30), titolo);
}

} // namespace

bool DisegnaParticolare(SuperficieDisegno &s, const IngressoParticolare &in, ModoDisegno modo, GeneratoreCasuale &caso)
{
    // Nothing is drawn for a negative wall type or an input that ControllaParticolare rejects.
    if (in.tipoMuro < 0 || !ControllaParticolare(in).valido())
        return false;
    // The temporary drawer holds references to the surface, the input and the generator only for
    // this call.
    Disegnatore(s, in, modo, caso).disegna();
    return true;
}
