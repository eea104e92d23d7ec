// The chart of the exposure categories and the roof sketches of the snow and wind windows,
// and `Disegno`, the widget that shows any of their pictures.
#include "DisegniNeveVento.h"

#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/CaricoVento.h"

namespace {

// --- Drawing helpers for the sketches ----------------------------------------------------

void Freccia(QPainter &p, QPointF da, QPointF a)
{
    // Draws the shaft, then fills a triangular head at `a`. u is the unit vector along the shaft
    // and n its normal, and s = 4, so the head's back corners sit 6.4 px behind the tip and 3.2 px
    // to either side of it.
    p.drawLine(da, a);
    const QPointF d = a - da;
    const double l = std::hypot(d.x(), d.y());
    // A shaft under 1 px long gets no head, which also keeps the division by l away from zero.
    if (l < 1)
        return;
    const QPointF u = d / l, n(-u.y(), u.x());
    const double s = 4;
    QPolygonF punta;
    punta << a << a - u * s * 1.6 + n * s * 0.8 << a - u * s * 1.6 - n * s * 0.8;
    // The head is filled with the pen's colour, and that brush stays set after the call returns.
    p.setBrush(p.pen().color());
    p.drawPolygon(punta);
}

// A load block of height `h` whose base is the horizontal segment a-b (left to right),
// with arrows and its text above.
void Carico(QPainter &p, QPointF a, QPointF b, double h, const QString &testo)
{
    // y grows downward, so subtracting h lifts the top edge above the base a-b.
    const QColor riempimento(0xcf, 0xe3, 0xf7);
    QPolygonF blocco;
    blocco << a << b << b - QPointF(0, h) << a - QPointF(0, h);
    p.setPen(QPen(QColor(0x30, 0x50, 0x80), 1));
    p.setBrush(riempimento);
    p.drawPolygon(blocco);
    // One division for every 14 px of base, with at least two. For a 100 px base n = 7 and arrows
    // stand at i = 1..6, so none falls on the block's ends; with n = 2 there is a single arrow in
    // the middle.
    const int n = std::max(2, int(std::abs(b.x() - a.x()) / 14));
    for (int i = 1; i < n; ++i) {
        const QPointF base = a + (b - a) * (double(i) / n);
        // Each arrow runs from 2 px below the block's top down to 1 px above its base, so it
        // points down onto the roof.
        Freccia(p, base - QPointF(0, h - 2), base - QPointF(0, 1));
    }
    const QFontMetricsF fm(p.font());
    p.setPen(Qt::black);
    const QPointF sopra = (a + b) / 2 - QPointF(0, h);
    // The text box is 140 px wide, centred over the block, and its bottom edge is 1 px above the
    // block's top.
    p.drawText(QRectF(sopra.x() - 70, sopra.y() - fm.height() - 1, 140, fm.height()), Qt::AlignCenter, testo);
}

// An angle mark at `vertice` between the horizontal towards `verso` (+1 right, -1 left)
// and the roof rising at `gradi`, with its name inside the angle.
void Angolo(QPainter &p, QPointF vertice, int verso, double gradi, double raggio, const QString &testo)
{
    // The dashed horizontal reference runs raggio + 34 px from the vertex towards `verso`.
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(vertice, vertice + QPointF(verso * (raggio + 34), 0));
    p.setPen(QPen(Qt::black, 1));
    const QRectF r(vertice.x() - raggio, vertice.y() - raggio, 2 * raggio, 2 * raggio);
    // Qt arcs take sixteenths of a degree, counter-clockwise from 3 o'clock. To the right the arc
    // spans 0..gradi; to the left it starts at 180 − gradi and spans gradi (for 25°, from 155° to
    // 180°). Either way it opens upward between the horizontal and the roof.
    if (verso > 0)
        p.drawArc(r, 0, int(gradi * 16));
    else
        p.drawArc(r, int((180 - gradi) * 16), int(gradi * 16));
    // The label sits raggio + 17 px out along the horizontal and 7 px above it, which places it
    // inside the arc's opening.
    const QPointF t = vertice + QPointF(verso * (raggio + 17), -7);
    p.drawText(QRectF(t.x() - 14, t.y() - 8, 28, 16), Qt::AlignCenter, testo);
}

// Draws two 2-px walls of the same height hanging from the two eaves, and a 1-px ground line that
// reaches 8 px past each wall.
void Muri(QPainter &p, QPointF sinistra, QPointF destra, double altezza)
{
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 2));
    p.drawLine(sinistra, sinistra + QPointF(0, altezza));
    p.drawLine(destra, destra + QPointF(0, altezza));
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.drawLine(sinistra + QPointF(-8, altezza), destra + QPointF(8, altezza));
}

// One gable in `r`, from the top: the load texts, the load blocks over the two pitches
// (fs, fd: 1 or 0,5 of μ1), the roof with its slopes, the walls, the case's name.
void Capanna(QPainter &p, const QRectF &r, double fs, double fd, const QString &ts, const QString &td,
             const QString &caso)
{
    const QFontMetricsF fm(p.font());
    const double riga = fm.height() + 2;
    // The full-load block height is 16% of the rectangle, kept between 12 and 24 px. A block at
    // 0,5 of μ1 is drawn half as tall.
    const double hPieno = std::clamp(r.height() * 0.16, 12.0, 24.0);
    const double muro = std::clamp(r.height() * 0.12, 8.0, 20.0);
    // Every gable is drawn at a fixed 25°.
    const double tangente = std::tan(25 * M_PI / 180);
    double base = r.width() * 0.62;
    double salita = base / 2 * tangente;
    // What remains of the height after the text row, a full block, a 2 px gap, the wall, the name
    // row and 4 px. If the roof at 62% of the width would rise more than this, the rise is cut (to
    // no less than 4 px) and the base shrinks to keep 25°. For example, a rise of 10 gives a base
    // of 2·10/tan 25° ≈ 42.9.
    const double salitaMassima = r.height() - (riga + hPieno + 2 + muro + riga + 4);
    if (salita > salitaMassima) {
        salita = std::max(4.0, salitaMassima);
        base = 2 * salita / tangente;
    }
    // The ridge sits 2 px below the blocks' common base, so both blocks rest flat over their half
    // of the span instead of following the pitch.
    const double yBlocchi = r.top() + riga + hPieno; // base of the load blocks
    const QPointF colmo(r.center().x(), yBlocchi + 2);
    const QPointF a(colmo.x() - base / 2, colmo.y() + salita), b(colmo.x() + base / 2, colmo.y() + salita);
    // The left half takes fs and the right half fd; each block's height is hPieno scaled by its
    // factor.
    Carico(p, QPointF(a.x(), yBlocchi), QPointF(colmo.x(), yBlocchi), hPieno * fs, ts);
    Carico(p, QPointF(colmo.x(), yBlocchi), QPointF(b.x(), yBlocchi), hPieno * fd, td);
    p.setPen(QPen(QColor(0x80, 0x30, 0x20), 2));
    p.drawLine(a, colmo);
    p.drawLine(colmo, b);
    Muri(p, a, b, muro);
    Angolo(p, a, 1, 25, 18, QStringLiteral("α1"));
    Angolo(p, b, -1, 25, 18, QStringLiteral("α2"));
    QFont f = p.font();
    f.setBold(true);
    // save and restore keep the bold font and black pen away from whatever is drawn after the
    // gable.
    p.save();
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(r.left(), a.y() + muro + 1, r.width(), riga), Qt::AlignCenter, caso);
    p.restore();
}

} // namespace

// --- Exposure categories -------------------------------------------------------------------

namespace {

const QColor ColoreCategoria[6] = {
    QColor(0xee, 0xee, 0xee), // none
    QColor(0xd6, 0xea, 0xfb), // I
    QColor(0xc8, 0xeb, 0xc4), // II
    QColor(0xfa, 0xf0, 0xb4), // III
    QColor(0xfb, 0xd5, 0xa8), // IV
    QColor(0xf4, 0xb4, 0xb4), // V
};

// A name missing from the list gives −1 from indexOf, which max raises to 0, the same grey an
// empty name gets.
int IndiceCategoria(const QString &c)
{
    static const QStringList nomi = {QString(), "I", "II", "III", "IV", "V"};
    return std::max(0, int(nomi.indexOf(c)));
}

// Column heading plus a sample point (d in km, as in m) inside the column's band; each row's class
// is evaluated at that point.
struct Colonna
{
    QString intestazione;
    float d, as; // a point of the column
};

// One panel: the rows A..D, a column per distance (and altitude) band; a cell where the
// zones of the panel differ names the exception.
void Pannello(QPainter &p, const QRectF &r, const QString &titolo, const std::vector<int> &zone,
              const std::vector<Colonna> &colonne)
{
    const QFontMetricsF fm(p.font());
    const double hTitolo = fm.height() + 4;
    const double hIntest = 2 * fm.height() + 4;
    const double lClasse = fm.horizontalAdvance(QStringLiteral("Classe")) + 10;
    // A title row and a two-line header, with the four class rows sharing the remaining height
    // equally. The cells split whatever width the class column leaves.
    const double hRiga = (r.height() - hTitolo - hIntest) / 4;
    const double lCella = (r.width() - lClasse) / double(colonne.size());

    QFont grassetto = p.font();
    grassetto.setBold(true);
    p.save();
    p.setFont(grassetto);
    p.setPen(Qt::black);
    p.drawText(QRectF(r.left(), r.top(), r.width(), hTitolo), Qt::AlignVCenter | Qt::AlignLeft, titolo);
    p.restore();

    const double y0 = r.top() + hTitolo;
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(QColor(0xf4, 0xf4, 0xf4));
    p.drawRect(QRectF(r.left(), y0, r.width(), hIntest));
    p.setPen(Qt::black);
    p.drawText(QRectF(r.left(), y0, lClasse, hIntest), Qt::AlignCenter, QStringLiteral("Classe"));
    for (size_t c = 0; c < colonne.size(); ++c)
        p.drawText(QRectF(r.left() + lClasse + c * lCella, y0, lCella, hIntest), Qt::AlignCenter,
                   colonne[c].intestazione);

    const char *classi[4] = {"A", "B", "C", "D"};
    for (int k = 0; k < 4; ++k) {
        const double y = y0 + hIntest + k * hRiga;
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        p.setBrush(QColor(0xf4, 0xf4, 0xf4));
        p.drawRect(QRectF(r.left(), y, lClasse, hRiga));
        p.setPen(Qt::black);
        p.drawText(QRectF(r.left(), y, lClasse, hRiga), Qt::AlignCenter, QString::fromLatin1(classi[k]));
        for (size_t c = 0; c < colonne.size(); ++c) {
            // The category most zones of the panel give, and the exceptions.
            QMap<QString, QList<int>> perCategoria;
            for (int z : zone)
                perCategoria[CategoriaEsposizione(z, QString::fromLatin1(classi[k]), colonne[c].d, colonne[c].as)] << z;
            QString principale;
            qsizetype massimo = 0;
            // The strict > lets the first key in QMap's sorted order win a tie. For zones 1–5
            // giving II, II, II, II, III, the cell reads "II (III zona 5)".
            for (auto it = perCategoria.cbegin(); it != perCategoria.cend(); ++it)
                if (it.value().size() > massimo)
                    massimo = it.value().size(), principale = it.key();
            // An empty category shows as a dash, both as the main text and inside an exception.
            QString testo = principale.isEmpty() ? QStringLiteral("—") : principale;
            for (auto it = perCategoria.cbegin(); it != perCategoria.cend(); ++it) {
                if (it.key() == principale)
                    continue;
                QStringList zz;
                for (int z : it.value())
                    zz << QString::number(z);
                testo += QStringLiteral(" (%1 zona %2)")
                             .arg(it.key().isEmpty() ? QStringLiteral("—") : it.key(), zz.join(QLatin1Char(',')));
            }
            const QRectF cella(r.left() + lClasse + c * lCella, y, lCella, hRiga);
            p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
            // Only the main category chooses the fill colour; exceptions appear only in the text.
            p.setBrush(ColoreCategoria[IndiceCategoria(principale)]);
            p.drawRect(cella);
            p.setPen(Qt::black);
            p.drawText(cella, Qt::AlignCenter, testo);
        }
    }
}

} // namespace

void DisegnaCategorieEsposizione(QPainter &p, const QRectF &area)
{
    p.save();
    // Antialiasing is off so the grid lines stay crisp. A font with no point size (pointSizeF ≤ 0)
    // falls back to 8 pt.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(area, Qt::white);
    QFont f = p.font();
    f.setPointSizeF(f.pointSizeF() > 0 ? f.pointSizeF() * 0.9 : 8);
    p.setFont(f);

    const QString mare = QStringLiteral("mare\nd ≤ 0");
    const QString d10 = QStringLiteral("0 < d < 10");
    const QString d30 = QStringLiteral("10 ≤ d < 30");
    const double m = 4, gap = 8;
    const QRectF r = area.adjusted(m, m, -m, -m);
    // Three rows of equal height h separated by gap; the bottom row is split into two halves.
    const double h = (r.height() - 2 * gap) / 3;

    // Each sample point is picked inside its band, e.g. d = 20 for 10 ≤ d < 30, as = 600 for 500 <
    // as ≤ 750. The trailing "\n" gives one-line headings two lines, like their neighbours.
    Pannello(p, QRectF(r.left(), r.top(), r.width(), h), QStringLiteral("Zone 1, 2, 3, 4, 5   (d in km, as in m)"),
             {1, 2, 3, 4, 5},
             {{mare, 0, 0},
              {d10 + QStringLiteral("\n"), 5, 0},
              {d30 + QStringLiteral("\n"), 20, 0},
              {QStringLiteral("d ≥ 30\nas ≤ 500"), 40, 400},
              {QStringLiteral("d ≥ 30\n500 < as ≤ 750"), 40, 600},
              {QStringLiteral("d ≥ 30\nas > 750"), 40, 800}});
    // Zone 6 splits the inland columns only at 500 m, so it has five columns.
    Pannello(p, QRectF(r.left(), r.top() + h + gap, r.width(), h), QStringLiteral("Zona 6"), {6},
             {{mare, 0, 0},
              {d10 + QStringLiteral("\n"), 5, 0},
              {d30 + QStringLiteral("\n"), 20, 0},
              {QStringLiteral("d ≥ 30\nas ≤ 500"), 40, 400},
              {QStringLiteral("d ≥ 30\nas > 500"), 40, 600}});
    const double meta = (r.width() - gap) / 2;
    // Zones 7 to 9 tell only the sea from inland.
    Pannello(p, QRectF(r.left(), r.top() + 2 * (h + gap), meta, h), QStringLiteral("Zone 7, 8"), {7, 8},
             {{mare, 0, 0}, {QStringLiteral("d > 0\n"), 5, 0}});
    Pannello(p, QRectF(r.left() + meta + gap, r.top() + 2 * (h + gap), meta, h), QStringLiteral("Zona 9"), {9},
             {{mare, 0, 0}, {QStringLiteral("d > 0\n"), 5, 0}});
    p.restore();
}

// --- Roof sketches ---------------------------------------------------------------------------

void DisegnaFaldaSingola(QPainter &p, const QRectF &area)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);
    const QFontMetricsF fm(p.font());
    const QRectF r = area.adjusted(20, 20, -20, -20);
    // Drawn at a fixed 22°. The high end b is on the right and the low eave a on the left, lower
    // by the rise.
    const double gradi = 22;
    const double base = r.width() * 0.72;
    const double salita = base * std::tan(gradi * M_PI / 180);
    const double hCarico = std::min(r.height() * 0.14, 34.0);
    const double muro = r.height() * 0.22;
    // The block's base line lies 2 px above the roof's high end, so the block stands flat over the
    // whole slope.
    const double yBlocco = r.top() + fm.height() + 4 + hCarico;
    const QPointF b(r.center().x() + base / 2, yBlocco + 2), a(r.center().x() - base / 2, yBlocco + 2 + salita);
    Carico(p, QPointF(a.x(), yBlocco), QPointF(b.x(), yBlocco), hCarico, QStringLiteral("μ1(α)"));
    p.setPen(QPen(QColor(0x80, 0x30, 0x20), 2));
    p.drawLine(a, b);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 2));
    p.drawLine(a, a + QPointF(0, muro));
    // The right wall runs down to the same ground line as the left one, so it is taller by the
    // rise.
    p.drawLine(b, QPointF(b.x(), a.y() + muro));
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.drawLine(a + QPointF(-10, muro), QPointF(b.x() + 10, a.y() + muro));
    Angolo(p, a, 1, gradi, 26, QStringLiteral("α"));
    p.setPen(Qt::black);
    p.drawText(QRectF(r.left(), a.y() + muro + 6, r.width(), fm.height() + 2), Qt::AlignCenter,
               QStringLiteral("Copertura ad una falda"));
    p.restore();
}

void DisegnaDueFalde(QPainter &p, const QRectF &area)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);
    const QRectF r = area.adjusted(6, 6, -6, -6);
    const double h = r.height() / 3;
    const QString m1 = QStringLiteral("μ1(α1)"), m2 = QStringLiteral("μ1(α2)");
    const QString m1m = QStringLiteral("0,5μ1(α1)"), m2m = QStringLiteral("0,5μ1(α2)");
    Capanna(p, QRectF(r.left(), r.top(), r.width(), h), 1, 1, m1, m2, QStringLiteral("Caso I"));
    Capanna(p, QRectF(r.left(), r.top() + h, r.width(), h), 0.5, 1, m1m, m2, QStringLiteral("Caso II"));
    Capanna(p, QRectF(r.left(), r.top() + 2 * h, r.width(), h), 1, 0.5, m1, m2m, QStringLiteral("Caso III"));
    p.restore();
}

// --- Widget ------------------------------------------------------------------------------------

Disegno::Disegno(Funzione f, QWidget *parent) : QWidget(parent), m_funzione(std::move(f))
{
    // With WA_OpaquePaintEvent Qt does not erase the background first, so paintEvent fills it
    // white itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Disegno::impostaFunzione(Funzione f)
{
    m_funzione = std::move(f);
    // Schedules a repaint, so the new picture shows at the next paint.
    update();
}

void Disegno::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Without a function the area stays blank white.
    if (m_funzione)
        m_funzione(p, QRectF(rect()));
}
