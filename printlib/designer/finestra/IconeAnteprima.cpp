// The pictures of the preview window's tool-bar buttons, by the button's key, drawn on a
// 24-pixel square, and the cross-hair pointer of the page box.
#include "IconeAnteprima.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>

namespace {

// Every picture is drawn on a 24 x 24 grid.
constexpr int Lato = 24;

// Shared palette for every drawing. Tones are varied with darker() rather than new colours, for
// example Giallo.darker(140) for the pencil strokes.
const QColor Inchiostro(40, 40, 40);
const QColor Blu(30, 90, 200);
const QColor Rosso(200, 40, 40);
const QColor Verde(20, 140, 60);
const QColor Giallo(235, 190, 60);

using Disegno = std::function<void(QPainter &)>;

// Draws a sheet whose top-right corner is folded by 4 units. The outline cuts from (right-4, top)
// to (right, top+4), and two lines then mark the fold. With the default rect (5,2,14,19), the cut
// runs from (15,2) to (19,6) and the sheet ends at y 21. The white fill covers what lies beneath,
// so callers stacking sheets draw the back one first.
void Foglio(QPainter &p, const QRectF &r = QRectF(5, 2, 14, 19))
{
    QPainterPath f;
    f.moveTo(r.left(), r.top());
    f.lineTo(r.right() - 4, r.top());
    f.lineTo(r.right(), r.top() + 4);
    f.lineTo(r.right(), r.bottom());
    f.lineTo(r.left(), r.bottom());
    f.closeSubpath();
    p.setPen(QPen(Inchiostro, 1));
    p.setBrush(Qt::white);
    p.drawPath(f);
    p.drawLine(QPointF(r.right() - 4, r.top()), QPointF(r.right() - 4, r.top() + 4));
    p.drawLine(QPointF(r.right() - 4, r.top() + 4), QPointF(r.right(), r.top() + 4));
}

// The printer is drawn back to front: the paper in the feeder, then the grey body over its lower
// edge, then the printed sheet over the body. The wide green point at (18,12) sits on the body as
// a lamp.
void Stampante(QPainter &p)
{
    p.setPen(QPen(Inchiostro, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 3, 10, 7));
    p.setBrush(QColor(170, 170, 180));
    p.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 14, 10, 7));
    p.setPen(QPen(Verde, 2));
    p.drawPoint(QPointF(18, 12));
}

// Draws a line from da to a with two barbs of length punta at a. The barbs are the backward
// direction turned 0.5 radian each way. For (12,9) to (12,1.5) with punta 3, ang is -π/2 and the
// barbs end near (13.44,4.13) and (10.56,4.13), trailing back toward the tail.
void Freccia(QPainter &p, QPointF da, QPointF a, const QColor &c, double punta = 4)
{
    // Round caps and joins make the shaft and both barbs meet in one rounded tip.
    p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(da, a);
    // atan2 of a zero-length arrow gives 0, so its barbs lie as for an arrow pointing right.
    const double ang = std::atan2(a.y() - da.y(), a.x() - da.x());
    const QPointF s1 = a - QPointF(std::cos(ang - 0.5) * punta, std::sin(ang - 0.5) * punta);
    const QPointF s2 = a - QPointF(std::cos(ang + 0.5) * punta, std::sin(ang + 0.5) * punta);
    p.drawLine(a, s1);
    p.drawLine(a, s2);
}

// The triangle points right when avanti and left otherwise, with its tip at x 17 or x 7. When
// estremo is set, a 2.5-wide bar is added just past the tip, from x 17 to 19.5 or from 4.5 to 7.
void Navigazione(QPainter &p, bool avanti, bool estremo)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Blu);
    QPolygonF t;
    if (avanti)
        t << QPointF(8, 5) << QPointF(17, 12) << QPointF(8, 19);
    else
        t << QPointF(16, 5) << QPointF(7, 12) << QPointF(16, 19);
    p.drawPolygon(t);
    if (estremo)
        p.drawRect(avanti ? QRectF(17, 5, 2.5, 14) : QRectF(4.5, 5, 2.5, 14));
}

// Draws a board, a grey clip over its top edge and a white sheet inside. Callers draw their own
// marks on top of it.
void Appunti(QPainter &p)
{
    p.setPen(QPen(Inchiostro, 1));
    p.setBrush(QColor(200, 160, 100));
    p.drawRoundedRect(QRectF(4, 4, 14, 18), 2, 2);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(8, 2, 6, 4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 8, 10, 12));
}

// The lens has radius 6 and is centred on (9,9). The handle starts at (14,14), just past the rim's
// lower-right point near (13.2,13.2), so the thick round-capped stroke joins the ring.
void Lente(QPainter &p)
{
    p.setPen(QPen(Inchiostro, 2));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QRectF(3, 3, 12, 12));
    p.setPen(QPen(Inchiostro, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 14), QPointF(20, 20));
}

using VociDisegni = QList<std::pair<QString, Disegno>>;

// The template, printing, export and zoom buttons of the first tool bar.
VociDisegni DisegniModello()
{
    // Each entry pairs a button key with a lambda. Keys are matched exactly against the argument
    // of IconaAnteprima, including spaces, case and accented letters.
    return {
        {QStringLiteral("Nuovo"), [](QPainter &p) { Foglio(p); }},
        {QStringLiteral("Apri"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 1));
             // The darker rectangle is the folder's back. The full-yellow slanted polygon drawn
             // after it is the front flap.
             p.setBrush(Giallo.darker(115));
             p.drawRect(QRectF(3, 6, 16, 13));
             p.setBrush(Giallo);
             QPolygonF a;
             a << QPointF(6, 10) << QPointF(22, 10) << QPointF(19, 19) << QPointF(3, 19);
             p.drawPolygon(a);
         }},
        {QStringLiteral("Salva"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 1));
             p.setBrush(Blu);
             p.drawRect(QRectF(4, 4, 16, 16));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(7, 4, 10, 6));
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(QRectF(7, 13, 10, 7));
         }},
        {QStringLiteral("Salva con Nome"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 1));
             p.setBrush(Blu);
             p.drawRect(QRectF(2, 6, 14, 14));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(5, 6, 8, 5));
             // A round-capped 3-wide stroke in Giallo.darker(140) serves as a pencil over the
             // smaller disk; the same kind of stroke appears in Compila Moduli.
             p.setPen(QPen(Giallo.darker(140), 3, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(13, 17), QPointF(21, 5));
         }},
        {QStringLiteral("Chiudi"),
         [](QPainter &p) {
             Foglio(p);
             p.setPen(QPen(Rosso, 2));
             p.drawLine(QPointF(8, 9), QPointF(16, 17));
             p.drawLine(QPointF(16, 9), QPointF(8, 17));
         }},
        {QStringLiteral("ShowPrinter"),
         [](QPainter &p) {
             // A printer with a white ring over its lower-right corner.
             Stampante(p);
             p.setPen(QPen(Blu, 2));
             p.setBrush(Qt::white);
             p.drawEllipse(QRectF(14, 13, 8, 8));
         }},
        {QStringLiteral("Stampa"), [](QPainter &p) { Stampante(p); }},
        {QStringLiteral("Pagine"),
         [](QPainter &p) {
             // The back sheet is drawn first so that the front sheet's white fill covers the
             // overlap. The green plus is centred on (10,15), on the front sheet.
             Foglio(p, QRectF(8, 2, 12, 16));
             Foglio(p, QRectF(4, 6, 12, 16));
             p.setPen(QPen(Verde, 2));
             p.drawLine(QPointF(10, 11), QPointF(10, 19));
             p.drawLine(QPointF(6, 15), QPointF(14, 15));
         }},
        {QStringLiteral("Crea BMP"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 1));
             p.setBrush(QColor(170, 210, 255));
             p.drawRect(QRectF(3, 4, 18, 16));
             p.setPen(Qt::NoPen);
             p.setBrush(Verde);
             QPolygonF m;
             // The end points at x 3.5 and 20.5 and y 19.5 sit half a unit inside the frame's
             // edges at 3, 21 and 20. This keeps the hill from painting over the 1-wide outline.
             m << QPointF(3.5, 19.5) << QPointF(10, 10) << QPointF(14, 15) << QPointF(17, 12) << QPointF(20.5, 19.5);
             p.drawPolygon(m);
             p.setBrush(Giallo);
             p.drawEllipse(QRectF(14, 6, 4, 4));
         }},
        {QStringLiteral("Crea DXF"),
         [](QPainter &p) {
             Foglio(p);
             p.setPen(QPen(Blu, 1.5));
             p.drawLine(QPointF(7, 17), QPointF(12, 8));
             p.drawLine(QPointF(12, 8), QPointF(17, 17));
             p.drawLine(QPointF(7, 17), QPointF(17, 17));
             p.drawEllipse(QRectF(9.5, 11.5, 5, 5));
         }},
        {QStringLiteral("Adatta"),
         [](QPainter &p) {
             Foglio(p, QRectF(7, 5, 10, 14));
             // Both arrows start inside the sheet, whose top is at 5 and bottom at 19, and end at
             // 1.5 and 22.5, near the edges of the 24 grid.
             Freccia(p, QPointF(12, 9), QPointF(12, 1.5), Blu, 3);
             Freccia(p, QPointF(12, 15), QPointF(12, 22.5), Blu, 3);
         }},
        {QStringLiteral("Zoom"),
         [](QPainter &p) {
             Lente(p);
             p.setPen(QPen(Inchiostro, 1.5));
             p.drawLine(QPointF(6, 9), QPointF(12, 9));
             p.drawLine(QPointF(9, 6), QPointF(9, 12));
         }},
        {QStringLiteral("Esci"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 1));
             p.setBrush(QColor(160, 110, 60));
             // A brown door, with a red arrow leading from its middle out past its right edge.
             p.drawRect(QRectF(4, 3, 10, 18));
             Freccia(p, QPointF(11, 12), QPointF(21, 12), Rosso);
         }},
    };
}

// The page buttons of the command bar.
VociDisegni DisegniNavigazione()
{
    // All four buttons share Navigazione; only its two flags differ.
    return {
        {QStringLiteral("Prima"), [](QPainter &p) { Navigazione(p, false, true); }},
        {QStringLiteral("Precedente"), [](QPainter &p) { Navigazione(p, false, false); }},
        {QStringLiteral("Successiva"), [](QPainter &p) { Navigazione(p, true, false); }},
        {QStringLiteral("Ultima"), [](QPainter &p) { Navigazione(p, true, true); }},
    };
}

// The drawing objects of the second tool bar.
VociDisegni DisegniOggetti()
{
    return {
        {QStringLiteral("Linea"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 2, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(4, 20), QPointF(20, 4));
         }},
        {QStringLiteral("Cerchio"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 2));
             p.drawEllipse(QRectF(4, 4, 16, 16));
         }},
        {QStringLiteral("Arco"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 2));
             // Qt takes arc angles in sixteenths of a degree, counter-clockwise from 3 o'clock, so
             // 0 to 180*16 is the upper half of the circle.
             p.drawArc(QRectF(4, 6, 16, 16), 0, 180 * 16);
         }},
        {QStringLiteral("Testo"),
         [](QPainter &p) {
             QFont f = p.font();
             // The size is given in painter units. Since Pittura scales the painter, 18 units
             // become 36 pixels at scale 2.
             f.setPixelSize(18);
             f.setBold(true);
             p.setFont(f);
             p.setPen(Inchiostro);
             p.drawText(QRectF(0, 0, Lato, Lato), Qt::AlignCenter, QStringLiteral("A"));
         }},
        {QStringLiteral("Testo Esteso"),
         [](QPainter &p) {
             QFont f = p.font();
             f.setPixelSize(12);
             f.setBold(true);
             p.setFont(f);
             p.setPen(Inchiostro);
             p.drawText(QRectF(2, 1, 10, 12), Qt::AlignCenter, QStringLiteral("A"));
             p.setPen(QPen(Inchiostro, 1.5));
             // The first rule starts at x 13 so it clears the letter's box, which spans x 2 to 12.
             // The lower rules run from x 3.
             for (int y : {8, 12, 16, 20})
                 p.drawLine(QPointF(y == 8 ? 13 : 3, y), QPointF(21, y));
         }},
        {QStringLiteral("Polilinea"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             QPolygonF l;
             l << QPointF(3, 19) << QPointF(8, 6) << QPointF(14, 16) << QPointF(21, 5);
             p.drawPolyline(l);
         }},
        {QStringLiteral("Superficie"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 1.5));
             // A diagonal hatch in blue fills the shape, so the outline and the surface under it
             // both stay visible.
             p.setBrush(QBrush(Blu, Qt::BDiagPattern));
             QPolygonF s;
             s << QPointF(3, 18) << QPointF(7, 4) << QPointF(20, 7) << QPointF(17, 20);
             p.drawPolygon(s);
         }},
        {QStringLiteral("Rettangolo"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 2));
             p.drawRect(QRectF(3, 6, 18, 12));
         }},
        {QStringLiteral("Immagine"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 1));
             p.setBrush(QColor(200, 225, 255));
             p.drawRect(QRectF(3, 5, 18, 14));
             p.setBrush(Verde);
             p.setPen(Qt::NoPen);
             QPolygonF m;
             // Same half-unit inset as in Crea BMP, keeping the green hill inside the frame's
             // outline.
             m << QPointF(3.5, 18.5) << QPointF(9, 11) << QPointF(13, 15) << QPointF(20.5, 18.5);
             p.drawPolygon(m);
         }},
        {QStringLiteral("Quota"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 1));
             p.drawLine(QPointF(3, 8), QPointF(3, 18));
             p.drawLine(QPointF(21, 8), QPointF(21, 18));
             // The two arrows run from the centre (12,14) outward to just inside the extension
             // lines at x 3 and x 21.
             Freccia(p, QPointF(12, 14), QPointF(4, 14), Blu, 3);
             Freccia(p, QPointF(12, 14), QPointF(20, 14), Blu, 3);
             QFont f = p.font();
             f.setPixelSize(8);
             p.setFont(f);
             p.setPen(Inchiostro);
             // The small number is centred above the dimension line.
             p.drawText(QRectF(4, 2, 16, 9), Qt::AlignCenter, QStringLiteral("10"));
         }},
    };
}

// The editing commands of the third tool bar.
VociDisegni DisegniModifica()
{
    return {
        {QStringLiteral("Cancella"),
         [](QPainter &p) {
             p.setPen(QPen(Rosso, 3, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(6, 6), QPointF(18, 18));
             p.drawLine(QPointF(18, 6), QPointF(6, 18));
         }},
        {QStringLiteral("Sposta"),
         [](QPainter &p) {
             Freccia(p, QPointF(12, 12), QPointF(12, 2), Inchiostro, 3);
             Freccia(p, QPointF(12, 12), QPointF(12, 22), Inchiostro, 3);
             Freccia(p, QPointF(12, 12), QPointF(2, 12), Inchiostro, 3);
             Freccia(p, QPointF(12, 12), QPointF(22, 12), Inchiostro, 3);
         }},
        {QStringLiteral("Copia"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 1.5));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(3, 3, 11, 11));
             p.setBrush(QColor(220, 235, 255));
             p.drawRect(QRectF(10, 10, 11, 11));
         }},
        {QStringLiteral("Ruota"),
         [](QPainter &p) {
             p.setPen(QPen(Blu, 2));
             // The arc starts at 12 o'clock (90) and sweeps 270 degrees counter-clockwise to 3
             // o'clock, leaving the upper-right quarter open. The arrow at the top points right,
             // into that gap.
             p.drawArc(QRectF(4, 4, 16, 16), 90 * 16, 270 * 16);
             Freccia(p, QPointF(12, 4), QPointF(16, 4), Blu, 4);
         }},
        {QStringLiteral("Specchio"),
         [](QPainter &p) {
             // The dashed axis lies at x 12. The filled and hollow triangles mirror each other
             // across it, pairing x 10 with 14 and x 3 with 21.
             p.setPen(QPen(Inchiostro, 1, Qt::DashLine));
             p.drawLine(QPointF(12, 2), QPointF(12, 22));
             p.setPen(QPen(Inchiostro, 1));
             p.setBrush(Blu);
             QPolygonF a;
             a << QPointF(10, 5) << QPointF(10, 19) << QPointF(3, 19);
             p.drawPolygon(a);
             p.setBrush(Qt::white);
             QPolygonF b;
             b << QPointF(14, 5) << QPointF(14, 19) << QPointF(21, 19);
             p.drawPolygon(b);
         }},
        {QStringLiteral("Stira"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 1, Qt::DashLine));
             // The dashed 8-wide square is the shape before stretching; the solid 18-wide
             // rectangle drawn over it is the result.
             p.drawRect(QRectF(3, 8, 8, 8));
             p.setPen(QPen(Inchiostro, 1.5));
             p.drawRect(QRectF(3, 8, 18, 8));
             Freccia(p, QPointF(13, 12), QPointF(20, 12), Blu, 3);
         }},
        {QStringLiteral("Proprietà Oggetto"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 1));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(3, 3, 18, 18));
             p.setPen(QPen(Blu, 2));
             // Three rows, each a bullet point followed by a line.
             for (int y : {8, 12, 16}) {
                 p.drawPoint(QPointF(7, y));
                 p.drawLine(QPointF(10, y), QPointF(18, y));
             }
         }},
        {QStringLiteral("Distanza-Angolo"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 1.5));
             p.drawLine(QPointF(3, 20), QPointF(21, 20));
             p.drawLine(QPointF(3, 20), QPointF(18, 5));
             p.setPen(QPen(Rosso, 1.5));
             // The rect (-5,12,16,16) is centred on (3,20), where both lines meet, giving radius
             // 8. The span 0 to 45*16 runs from the horizontal line to the diagonal, which rises
             // 15 over 15, that is 45 degrees.
             p.drawArc(QRectF(-5, 12, 16, 16), 0, 45 * 16);
         }},
        {QStringLiteral("Copia negli Appunti"),
         [](QPainter &p) {
             Appunti(p);
             // The arrow starts at the grid's right edge and points into the board.
             Freccia(p, QPointF(23, 14), QPointF(14, 14), Verde, 3);
         }},
        {QStringLiteral("Incolla Appunti"),
         [](QPainter &p) {
             Appunti(p);
             // A sheet drawn over the lower-right part of the board.
             Foglio(p, QRectF(12, 10, 10, 12));
         }},
        {QStringLiteral("Compila Moduli"),
         [](QPainter &p) {
             // The sheet is moved left of the default position to leave room for the pencil on the
             // right.
             Foglio(p, QRectF(3, 2, 14, 19));
             p.setPen(QPen(Inchiostro, 1));
             for (int y : {7, 11, 15})
                 p.drawRect(QRectF(6, y, 8, 2.5));
             p.setPen(QPen(Giallo.darker(140), 3, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(13, 21), QPointF(22, 10));
         }},
        {QStringLiteral("Filtro Selezione"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 1));
             p.setBrush(QColor(120, 170, 230));
             QPolygonF f;
             // Six points trace a funnel: a wide top narrowing to a spout from y 12 to about 20.
             f << QPointF(3, 4) << QPointF(21, 4) << QPointF(14, 12) << QPointF(14, 20) << QPointF(10, 18)
               << QPointF(10, 12);
             p.drawPolygon(f);
         }},
    };
}

// The buttons of the object panel.
VociDisegni DisegniPannello()
{
    return {
        {QStringLiteral("Aggiungi"),
         [](QPainter &p) {
             p.setPen(QPen(Verde, 3, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(12, 5), QPointF(12, 19));
             p.drawLine(QPointF(5, 12), QPointF(19, 12));
         }},
        {QStringLiteral("Modifica"),
         [](QPainter &p) {
             // The 4-wide stroke is the pencil's body. The thin line from (3,21) continues it as
             // the tip.
             p.setPen(QPen(Giallo.darker(140), 4, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(6, 18), QPointF(18, 6));
             p.setPen(QPen(Inchiostro, 1));
             p.drawLine(QPointF(3, 21), QPointF(6, 18));
         }},
        {QStringLiteral("Elimina"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 1));
             p.setBrush(QColor(190, 190, 190));
             // The bin is drawn first, then the wider lid across its top.
             p.drawRect(QRectF(6, 7, 12, 14));
             p.drawRect(QRectF(4, 4, 16, 3));
         }},
        {QStringLiteral("Nascondi"),
         [](QPainter &p) {
             p.setPen(QPen(Inchiostro, 1));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(4, 4, 16, 16));
             p.setPen(QPen(Inchiostro, 2));
             p.drawLine(QPointF(8, 8), QPointF(16, 16));
             p.drawLine(QPointF(16, 8), QPointF(8, 16));
         }},
    };
}

// Table from key to drawing, built on the first call by merging the five groups. C++ initialises
// the local static only once, even with concurrent first calls. QHash::insert replaces, so a key
// repeated across groups would keep the later group's drawing.
const QHash<QString, Disegno> &Disegni()
{
    static const QHash<QString, Disegno> t = [] {
        QHash<QString, Disegno> h;
        for (const VociDisegni &gruppo :
             {DisegniModello(), DisegniNavigazione(), DisegniOggetti(), DisegniModifica(), DisegniPannello()})
            for (const auto &voce : gruppo)
                h.insert(voce.first, voce.second);
        return h;
    }();
    return t;
}

// Renders a drawing onto a transparent square of Lato*scala pixels. Scaling the painter lets the
// drawing code keep its 24-unit coordinates: scala 2 gives a 48 x 48 pixmap with every coordinate
// doubled.
QPixmap Pittura(const Disegno &d, int scala)
{
    QPixmap pm(Lato * scala, Lato * scala);
    // A new QPixmap holds undefined pixels, so it is cleared to transparent; the button shows
    // through wherever nothing is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scala, scala);
    d(p);
    return pm;
}

} // namespace

// Returns the icon for a button key, drawing it on the first request and returning the cached copy
// afterwards. Each icon holds 24 and 48 pixel pictures in both normal and disabled form, so QIcon
// can choose the sharper size on high-density screens.
QIcon IconaAnteprima(const QString &chiave)
{
    // Drawn once for the program's life: every preview window shows the same sixty of them.
    // Never destroyed: a picture must not be released after the application at exit.
    static QHash<QString, QIcon> &fatte = *new QHash<QString, QIcon>;
    if (const auto fatta = fatte.constFind(chiave); fatta != fatte.constEnd())
        return *fatta;
    // A key with no drawing gets a plain outlined square rather than an empty icon. That square is
    // then cached under the key like any other.
    const Disegno d = Disegni().value(chiave, [](QPainter &p) {
        p.setPen(QPen(Inchiostro, 1));
        p.drawRect(QRectF(4, 4, 16, 16));
    });
    QIcon icona;
    // Scale 1 gives the 24-pixel picture and scale 2 the 48-pixel one.
    for (int scala : {1, 2}) {
        const QPixmap pm = Pittura(d, scala);
        icona.addPixmap(pm);
        // Drawn faint when disabled: the style's grey version of a black picture stays black.
        QPixmap spento(pm.size());
        spento.fill(Qt::transparent);
        QPainter p(&spento);
        // The disabled picture is the normal one drawn at 30% opacity.
        p.setOpacity(0.3);
        p.drawPixmap(0, 0, pm);
        // The painter is ended before the pixmap is handed to the icon.
        p.end();
        icona.addPixmap(spento, QIcon::Disabled);
    }
    fatte.insert(chiave, icona);
    return icona;
}

// A cross-hair 21 pixels wide whose arms cross at pixel 10. That crossing is also the hotspot, so
// a click lands exactly where the lines meet.
QCursor CursoreMirino()
{
    QPixmap pm(21, 21);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // White 3-wide lines go down first and black 1-wide lines over them, so the black cross is
    // edged in white and shows on both dark and light pages.
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(10, 0, 10, 20);
    p.drawLine(0, 10, 20, 10);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(10, 0, 10, 20);
    p.drawLine(0, 10, 20, 10);
    p.end();
    return QCursor(pm, 10, 10);
}
