// The maps of the snow and wind windows: the zones over Italy, their colours, legends and
// captions, drawn to fit the rectangle they are given.
#include "DisegniNeveVento.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// --- Geography ------------------------------------------------------------------------
// Outlines in degrees of longitude and latitude, simplified to what a small map shows.

struct Punto
{
    double lon, lat;
};
using Contorno = std::vector<Punto>;

const Contorno Penisola = {
    {7.53, 43.78},  {7.90, 43.85},  {8.20, 43.97},  {8.40, 44.17},  {8.75, 44.42},  {8.95, 44.41},  {9.25, 44.33},
    {9.50, 44.22},  {9.85, 44.07},  {10.10, 44.00}, {10.25, 43.85}, {10.30, 43.55}, {10.50, 43.25}, {10.50, 42.93},
    {10.80, 42.75}, {11.10, 42.55}, {11.15, 42.40}, {11.60, 42.30}, {11.80, 42.05}, {12.25, 41.75}, {12.65, 41.45},
    {13.05, 41.22}, {13.55, 41.21}, {13.90, 41.00}, {14.10, 40.80}, {14.25, 40.83}, {14.45, 40.70}, {14.33, 40.57},
    {14.60, 40.63}, {14.75, 40.67}, {14.95, 40.40}, {14.92, 40.22}, {15.30, 40.03}, {15.65, 40.00}, {15.80, 39.75},
    {16.00, 39.40}, {16.10, 39.05}, {16.20, 38.90}, {16.00, 38.72}, {15.85, 38.62}, {15.92, 38.45}, {15.70, 38.25},
    {15.64, 38.00}, {15.85, 37.92}, {16.05, 37.92}, {16.20, 38.15}, {16.45, 38.40}, {16.55, 38.70}, {17.05, 38.90},
    {17.15, 39.05}, {17.12, 39.40}, {16.80, 39.60}, {16.50, 39.75}, {16.65, 40.15}, {16.95, 40.42}, {17.25, 40.47},
    {17.60, 40.30}, {17.95, 40.05}, {18.35, 39.80}, {18.50, 40.15}, {18.10, 40.55}, {17.50, 40.85}, {16.85, 41.13},
    {16.30, 41.32}, {15.90, 41.55}, {16.05, 41.75}, {16.18, 41.88}, {15.95, 41.93}, {15.55, 41.92}, {15.00, 42.00},
    {14.70, 42.10}, {14.20, 42.45}, {13.90, 42.90}, {13.70, 43.30}, {13.60, 43.55}, {13.50, 43.62}, {13.20, 43.72},
    {12.90, 43.92}, {12.57, 44.06}, {12.30, 44.30}, {12.25, 44.70}, {12.40, 44.85}, {12.55, 44.97}, {12.30, 45.20},
    {12.35, 45.45}, {12.70, 45.55}, {13.10, 45.65}, {13.40, 45.70}, {13.60, 45.78}, {13.75, 45.65}, {13.80, 45.58},
    {13.90, 45.60}, {13.60, 45.95}, {13.55, 46.20}, {13.40, 46.30}, {13.70, 46.52}, {12.90, 46.62}, {12.45, 46.68},
    {12.15, 46.95}, {11.60, 47.00}, {11.10, 46.95}, {10.50, 46.85}, {10.45, 46.55}, {10.15, 46.45}, {9.55, 46.30},
    {9.30, 46.50},  {9.00, 46.05},  {8.85, 46.00},  {8.75, 46.10},  {8.45, 46.45},  {8.10, 46.25},  {7.85, 45.95},
    {7.00, 45.85},  {6.80, 45.65},  {7.10, 45.25},  {6.65, 45.10},  {6.75, 44.90},  {6.95, 44.60},  {6.90, 44.35},
    {7.40, 44.12},  {7.65, 44.15},  {7.55, 43.90},
};

const Contorno Sicilia = {
    {15.65, 38.27}, {15.55, 38.10}, {15.30, 37.85}, {15.10, 37.50}, {15.20, 37.30}, {15.30, 37.05}, {15.10, 36.68},
    {14.85, 36.72}, {14.25, 37.05}, {13.60, 37.25}, {13.08, 37.50}, {12.60, 37.65}, {12.43, 37.80}, {12.50, 38.00},
    {12.75, 38.18}, {13.00, 38.05}, {13.35, 38.13}, {13.70, 37.98}, {14.02, 38.03}, {14.75, 38.16}, {15.25, 38.25},
};

const Contorno Sardegna = {
    {9.20, 41.25}, {9.45, 41.15}, {9.60, 40.92}, {9.80, 40.55}, {9.72, 40.35}, {9.70, 39.93}, {9.65, 39.60},
    {9.55, 39.15}, {9.10, 39.20}, {8.90, 39.00}, {8.65, 38.87}, {8.40, 39.00}, {8.45, 39.30}, {8.50, 39.70},
    {8.45, 39.90}, {8.40, 40.25}, {8.30, 40.55}, {8.15, 40.65}, {8.20, 40.95}, {8.60, 40.88}, {8.85, 40.95},
};

// Minor islands, shown as dots.
const Punto IsoleMinori[] = {
    {10.25, 42.78}, {10.90, 42.36}, {12.95, 40.90}, {13.90, 40.73}, {14.22, 40.55},
    {14.95, 38.48}, {15.20, 38.79}, {13.18, 38.70}, {12.33, 37.93}, {11.95, 36.80},
    {12.60, 35.50}, {15.50, 42.12}, {9.42, 41.22},  {8.28, 39.14},  {8.27, 41.05},
};

// Maps longitude and latitude into a rectangle, keeping the shape.
class Proiezione
{
public:
    Proiezione(const QRectF &area, double lonMin, double lonMax, double latMin, double latMax)
        : m_lon0(lonMin), m_lat1(latMax)
    {
        // Each degree of longitude is shortened by m_coseno before fitting, so that east–west
        // distances keep their proportion to north–south ones on the drawn map.
        const double larghezza = (lonMax - lonMin) * m_coseno;
        const double altezza = latMax - latMin;
        // One scale for both axes, the smaller of the two fits, so the whole box fits and the
        // shape is kept. For example, an area of 400×300 with longitudes 6.4–18.8 and latitudes
        // 36.5–47.2 gives a width of 12.4·0.75 = 9.3 and a height of 10.7. The two scales are
        // about 43.0 and 28.0, so 28.0 is used.
        m_scala = std::min(area.width() / larghezza, area.height() / altezza);
        // Centres the fitted box in the area. In the example above the height fills the area, and
        // the map is about 260.7 px wide with about 69.6 px left on each side.
        m_origine = QPointF(area.center().x() - larghezza * m_scala / 2, area.center().y() - altezza * m_scala / 2);
    }
    QPointF operator()(double lon, double lat) const
    {
        // The y offset is taken from m_lat1, so the northernmost latitude lies at the top and
        // latitudes grow downwards, as screen y does. x grows eastwards from m_lon0.
        return m_origine + QPointF((lon - m_lon0) * m_coseno * m_scala, (m_lat1 - lat) * m_scala);
    }
    QPolygonF poligono(const Contorno &c) const
    {
        QPolygonF p;
        for (const Punto &q : c)
            p << (*this)(q.lon, q.lat);
        return p;
    }
    // Pixels per degree of latitude; the wind map sizes its island dots from it.
    double scala() const { return m_scala; }

private:
    static constexpr double m_coseno = 0.75; // cosine of the mean latitude
    // The longitude of the left edge and the latitude of the top edge of the fitted box, which
    // m_origine places on screen.
    double m_lon0, m_lat1;
    double m_scala = 1;
    QPointF m_origine;
};

QPainterPath Terra(const Proiezione &pr)
{
    QPainterPath t;
    // Each outline is closed as its own subpath, so the islands do not join the peninsula or each
    // other with a stray edge.
    for (const Contorno *c : {&Penisola, &Sicilia, &Sardegna})
        t.addPolygon(pr.poligono(*c)), t.closeSubpath();
    return t;
}

// Fills `regione` (closed polygon) where it lies on land.
void Colora(QPainter &p, const Proiezione &pr, const QPainterPath &terra, const Contorno &regione, const QColor &c)
{
    QPainterPath r;
    r.addPolygon(pr.poligono(regione));
    r.closeSubpath();
    // The zone polygons reach well past the coast, up to 5° and 48° on their outer sides.
    // Intersecting them with the land keeps the sea in its own colour, so a zone outline only
    // needs to be drawn with care where it crosses land.
    p.fillPath(terra.intersected(r), c);
}

void Sfondo(QPainter &p, const QRectF &area)
{
    // The sea is just the background of the whole map rectangle; land is painted over it
    // afterwards.
    p.fillRect(area, QColor(0xe4, 0xf0, 0xfa)); // sea
    p.setPen(QPen(QColor(0x70, 0x80, 0x90), 1));
    // Inset by half a pixel so the 1-pixel frame falls on whole pixels inside the rectangle.
    p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

void Contorni(QPainter &p, const QPainterPath &terra)
{
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(terra);
}

void Etichetta(QPainter &p, const QPointF &centro, const QString &testo)
{
    // An 80×20 box centred on the point, so the text is centred on the given coordinates.
    const QRectF r(centro.x() - 40, centro.y() - 10, 80, 20);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, testo);
}

struct VoceLegenda
{
    QColor colore;
    QString testo, valore;
};

// Height of a legend of `righe` rows (with its title line when there is one).
double AltezzaLegenda(const QPainter &p, int righe, bool titolo)
{
    const QFontMetricsF fm(p.font());
    // Each row is the font height plus 3, the title counts as one more row, and 8 covers the top
    // and bottom margins. For example, with a font height of 14, two rows and a title give 17·3 +
    // 8 = 59.
    return (fm.height() + 3) * (righe + (titolo ? 1 : 0)) + 8;
}

// A legend in the strip under the map: coloured squares with their texts, in columns,
// each value right-aligned in its own column.
void Legenda(QPainter &p, const QRectF &striscia, const QString &titolo, const std::vector<VoceLegenda> &voci,
             int colonne)
{
    const QFontMetricsF fm(p.font());
    const double riga = fm.height() + 3;
    p.setPen(QPen(QColor(0x70, 0x80, 0x90), 1));
    p.setBrush(Qt::white);
    p.drawRect(striscia.adjusted(0.5, 0.5, -0.5, -0.5));
    // 4 px top margin, matching half of the 8 px reserved by AltezzaLegenda.
    double y = striscia.top() + 4;
    p.setPen(Qt::black);
    if (!titolo.isEmpty()) {
        p.drawText(QRectF(striscia.left() + 6, y, striscia.width() - 12, riga), Qt::AlignVCenter | Qt::AlignLeft,
                   titolo);
        y += riga;
    }
    // Rows per column, rounded up: 4 entries in 2 columns give 2 rows, and 9 in 3 columns give 3.
    const int righe = int((voci.size() + colonne - 1) / colonne);
    const double larghezza = (striscia.width() - 12) / colonne;
    for (size_t i = 0; i < voci.size(); ++i) {
        // Entries fill a column from top to bottom before moving to the next one. With 9 entries
        // and 3 rows, entry 4 goes to column 1, row 1.
        const int c = int(i) / righe, r = int(i) % righe;
        // 6 px side margins, and 8 px kept clear at the right of each column so a right-aligned
        // value does not touch the next column.
        const QRectF cella(striscia.left() + 6 + c * larghezza, y + r * riga, larghezza - 8, riga);
        // The square is 6 px smaller than the row and starts 3 px down, so it is centred
        // vertically in the row.
        const QRectF q(cella.left(), cella.top() + 3, riga - 6, riga - 6);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(voci[i].colore);
        p.drawRect(q);
        p.setPen(Qt::black);
        // The text starts one row-height in, past the square and its gap; the name and the value
        // share this same cell, left- and right-aligned.
        const QRectF testo = cella.adjusted(riga, 0, 0, 0);
        p.drawText(testo, Qt::AlignVCenter | Qt::AlignLeft, voci[i].testo);
        if (!voci[i].valore.isEmpty())
            p.drawText(testo, Qt::AlignVCenter | Qt::AlignRight, voci[i].valore);
    }
}

// --- Snow zones -------------------------------------------------------------------------
// Province borders simplified: the Alpine provinces, the Po valley and the northern
// Adriatic ones, and the band of zone II across the centre; the rest is zone III.

const Contorno NeveIAlpina = {
    {5.0, 48.0},    {15.0, 48.0},   {15.0, 46.30},  {13.70, 46.20}, {13.45, 45.95}, {13.30, 45.70}, {13.00, 45.55},
    {12.85, 45.80}, {12.55, 45.88}, {12.30, 46.00}, {11.90, 45.95}, {11.70, 45.75}, {11.75, 45.45}, {11.55, 45.30},
    {11.35, 45.35}, {11.20, 45.60}, {11.10, 45.75}, {10.85, 45.85}, {10.65, 45.60}, {10.50, 45.35}, {10.35, 45.20},
    {9.90, 45.30},  {9.60, 45.45},  {9.45, 45.65},  {9.15, 45.70},  {9.00, 45.80},  {8.95, 46.05},  {8.75, 46.10},
    {8.60, 45.90},  {8.55, 45.75},  {8.45, 45.60},  {8.50, 45.35},  {8.55, 45.15},  {8.30, 45.05},  {8.05, 45.00},
    {7.95, 44.80},  {8.10, 44.60},  {8.20, 44.45},  {8.00, 44.20},  {7.70, 44.08},  {7.50, 44.10},  {6.90, 44.15},
    {5.0, 44.20},
};

// It overlaps NeveIAlpina. The snow map paints the Alpine zone afterwards, so this outline matters
// only where it is not covered by that zone.
const Contorno NeveIMediterranea = {
    {5.0, 47.0},    {10.30, 47.0},  {10.35, 45.20}, {10.50, 45.00}, {10.80, 44.95}, {11.25, 44.85}, {11.40, 44.75},
    {11.75, 44.60}, {12.10, 44.60}, {12.30, 44.65}, {12.40, 44.70}, {13.50, 44.70}, {14.50, 44.00}, {14.00, 43.30},
    {13.60, 43.35}, {13.20, 43.30}, {12.85, 43.35}, {12.60, 43.45}, {12.20, 43.60}, {11.70, 43.80}, {11.20, 44.10},
    {10.90, 44.15}, {10.40, 44.25}, {10.00, 44.35}, {9.70, 44.45},  {9.45, 44.55},  {9.10, 44.50},  {8.90, 44.55},
    {8.60, 44.50},  {8.30, 44.45},  {8.10, 44.40},  {5.0, 44.40},
};

// Painted in the same colour as the Mediterranean zone I.
const Contorno NeveTreviso = {
    {11.80, 45.95}, {12.55, 45.95}, {12.85, 45.80}, {12.75, 45.70}, {12.50, 45.50}, {12.10, 45.55}, {11.80, 45.70},
};

const Contorno NeveII = {
    {5.0, 48.0},    {19.5, 48.0},   {19.5, 41.00},  {17.40, 40.85}, {16.90, 40.70}, {16.50, 40.80}, {16.00, 41.00},
    {15.60, 41.00}, {15.40, 40.85}, {15.00, 40.75}, {14.60, 40.90}, {14.45, 41.20}, {13.95, 41.40}, {13.30, 41.45},
    {13.00, 41.70}, {12.60, 42.10}, {12.75, 42.45}, {12.40, 42.65}, {11.95, 42.90}, {11.70, 43.25}, {11.20, 43.45},
    {10.85, 43.60}, {10.40, 43.78}, {10.25, 43.82}, {9.00, 43.50},  {5.0, 43.50},
};

// Indexed in the same order as the legend rows; index 3 is the colour the whole land starts with.
const QColor ColoreNeve[4] = {
    QColor(0x5a, 0x7c, 0xc4), // I Alpina
    QColor(0x9c, 0xbc, 0xec), // I Mediterranea
    QColor(0xa6, 0xd8, 0x9a), // II
    QColor(0xf6, 0xe7, 0xa0), // III
};

// --- Wind zones --------------------------------------------------------------------------

// The northern regions down to the Ligurian ridge and the Po.
const Contorno VentoZona1 = {
    {5.0, 48.0},    {15.0, 48.0},   {15.0, 45.00},  {12.60, 44.90}, {12.30, 44.85}, {12.00, 44.95},
    {11.70, 44.98}, {11.40, 45.05}, {11.00, 45.00}, {10.50, 44.95}, {10.00, 45.05}, {9.60, 45.10},
    {9.40, 44.95},  {9.20, 44.75},  {9.15, 44.60},  {8.90, 44.55},  {8.60, 44.50},  {8.20, 44.45},
    {8.00, 44.20},  {7.70, 44.08},  {7.50, 43.95},  {5.0, 43.80},
};

// Its northern edge repeats the points of VentoZona1's southern edge in reverse order, so the two
// zones meet with no gap and no overlap. VentoZona7 shares points with both zones in the same way.
const Contorno VentoZona2 = {
    {9.15, 44.60},  {9.20, 44.75},  {9.40, 44.95},  {9.60, 45.10},  {10.00, 45.05}, {10.50, 44.95},
    {11.00, 45.00}, {11.40, 45.05}, {11.70, 44.98}, {12.00, 44.95}, {12.30, 44.85}, {12.60, 44.90},
    {13.50, 44.90}, {13.50, 43.95}, {12.75, 43.95}, {12.20, 43.75}, {11.75, 43.80}, {11.20, 44.10},
    {10.90, 44.15}, {10.40, 44.25}, {10.00, 44.35}, {9.70, 44.45},  {9.45, 44.55},
};

const Contorno VentoZona7 = {
    {7.30, 43.50}, {7.30, 43.80}, {7.50, 43.95}, {7.70, 44.08}, {8.00, 44.20},  {8.20, 44.45},  {8.60, 44.50},
    {8.90, 44.55}, {9.15, 44.60}, {9.45, 44.55}, {9.70, 44.45}, {10.00, 44.35}, {10.05, 44.05}, {10.00, 43.50},
};

const Contorno VentoZona8 = {
    {13.55, 45.78}, {13.70, 45.85}, {13.95, 45.62}, {13.85, 45.45}, {13.60, 45.55},
};

// Covers all land south of this line, Sicily included.
const Contorno VentoZona4 = {
    {11.0, 38.55}, {15.60, 38.55}, {16.60, 38.45}, {17.50, 38.00}, {17.50, 35.0}, {11.0, 35.0},
};

// East of the line from Capo Teulada to the Maddalena islands.
const Contorno VentoZona5 = {
    {8.50, 38.40},
    {9.55, 41.70},
    {10.5, 41.70},
    {10.5, 38.40},
};

// Indexed by zone number; index 0 is never used. Zone 9 colours the island dots, not an area.
const QColor ColoreVento[10] = {
    QColor(),
    QColor(0xa8, 0xc8, 0xf0), // 1
    QColor(0xf4, 0xc2, 0x8c), // 2
    QColor(0xf6, 0xea, 0xa6), // 3
    QColor(0xf0, 0xa6, 0xa6), // 4
    QColor(0xb4, 0xe0, 0xa8), // 5
    QColor(0x86, 0xc8, 0xb4), // 6
    QColor(0xcc, 0xb0, 0xe6), // 7
    QColor(0x5c, 0x8c, 0xd8), // 8
    QColor(0xe0, 0x60, 0x60), // 9
};

} // namespace

// --- Maps ------------------------------------------------------------------------------------

void DisegnaMappaNeve(QPainter &p, const QRectF &area)
{
    // The state is saved so the render hint, pens, brushes and font set here go back to the
    // caller's state at restore().
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The legend strip is measured first; the map takes the rest of the area, less a 4 px gap.
    const double hLegenda = AltezzaLegenda(p, 2, true);
    const QRectF mappa(area.left(), area.top(), area.width(), area.height() - hLegenda - 4);
    Sfondo(p, mappa);
    const Proiezione pr(mappa.adjusted(6, 6, -6, -6), 6.4, 18.8, 36.5, 47.2);
    const QPainterPath terra = Terra(pr);
    // The whole land starts as zone III, which is what is left wherever no later fill reaches.
    p.fillPath(terra, ColoreNeve[3]);
    Colora(p, pr, terra, NeveII, ColoreNeve[2]);
    Colora(p, pr, terra, NeveIMediterranea, ColoreNeve[1]);
    Colora(p, pr, terra, NeveTreviso, ColoreNeve[1]);
    Colora(p, pr, terra, NeveIAlpina, ColoreNeve[0]);
    Contorni(p, terra);

    // The bold font is only for the zone captions. It is set back to regular before the legend
    // because Legenda draws with p.font(), and the strip height was measured with the regular
    // font.
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    Etichetta(p, pr(9.6, 46.15), QStringLiteral("I-A"));
    Etichetta(p, pr(10.4, 44.85), QStringLiteral("I-M"));
    Etichetta(p, pr(13.2, 42.3), QStringLiteral("II"));
    Etichetta(p, pr(16.1, 40.35), QStringLiteral("III"));
    Etichetta(p, pr(9.05, 40.1), QStringLiteral("III"));
    Etichetta(p, pr(14.2, 37.55), QStringLiteral("III"));
    f.setBold(false);
    p.setFont(f);

    // The strip takes exactly the height reserved at the bottom of the area. Four entries in 2
    // columns give the 2 rows that height was measured for.
    Legenda(p, QRectF(area.left(), area.bottom() - hLegenda, area.width(), hLegenda),
            QStringLiteral("qsk fino a 200 m s.l.m. (kN/m²)"),
            {{ColoreNeve[0], QStringLiteral("I - Alpina"), QStringLiteral("1,50")},
             {ColoreNeve[1], QStringLiteral("I - Mediterranea"), QStringLiteral("1,50")},
             {ColoreNeve[2], QStringLiteral("II"), QStringLiteral("1,00")},
             {ColoreNeve[3], QStringLiteral("III"), QStringLiteral("0,60")}},
            2);
    p.restore();
}

void DisegnaMappaVento(QPainter &p, const QRectF &area)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // No title line, and 3 rows for the nine zones laid out in 3 columns.
    const double hLegenda = AltezzaLegenda(p, 3, false);
    const QRectF mappa(area.left(), area.top(), area.width(), area.height() - hLegenda - 4);
    Sfondo(p, mappa);
    // The southern bound is lower than on the snow map, so the dot at latitude 35.5 and the
    // caption placed at 35.9 fall inside the map.
    const Proiezione pr(mappa.adjusted(6, 6, -6, -6), 6.4, 18.8, 35.3, 47.2);
    const QPainterPath terra = Terra(pr);
    p.fillPath(terra, ColoreVento[3]);
    Colora(p, pr, terra, VentoZona1, ColoreVento[1]);
    Colora(p, pr, terra, VentoZona2, ColoreVento[2]);
    Colora(p, pr, terra, VentoZona7, ColoreVento[7]);
    Colora(p, pr, terra, VentoZona8, ColoreVento[8]);
    // Painted after the northern zones; it covers the land south of its line.
    Colora(p, pr, terra, VentoZona4, ColoreVento[4]);
    // Sardinia: zone 6 to the west, zone 5 to the east.
    QPainterPath sardegna;
    sardegna.addPolygon(pr.poligono(Sardegna));
    sardegna.closeSubpath();
    // Sardinia is first filled whole as zone 6. Zone 5 is then clipped to the island alone rather
    // than to all land, so its polygon can only colour Sardinia.
    p.fillPath(sardegna, ColoreVento[6]);
    Colora(p, pr, sardegna, VentoZona5, ColoreVento[5]);
    // The outlines are drawn after every fill, so no zone colour covers a coastline.
    Contorni(p, terra);

    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(ColoreVento[9]);
    // The radius follows the map scale but is never below 2.5 px. For example, a scale of 28 gives
    // 2.52, and a scale of 20 would give 1.8, so 2.5 is used.
    const double r = std::max(2.5, pr.scala() * 0.09);
    for (const Punto &i : IsoleMinori)
        p.drawEllipse(pr(i.lon, i.lat), r, r);

    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    Etichetta(p, pr(10.0, 45.9), QStringLiteral("1"));
    Etichetta(p, pr(11.0, 44.5), QStringLiteral("2"));
    Etichetta(p, pr(13.6, 42.0), QStringLiteral("3"));
    Etichetta(p, pr(14.1, 37.55), QStringLiteral("4"));
    Etichetta(p, pr(9.35, 40.05), QStringLiteral("5"));
    Etichetta(p, pr(8.75, 39.65), QStringLiteral("6"));
    Etichetta(p, pr(8.6, 43.75), QStringLiteral("7"));
    // Zone 8 is small: its number stands in the sea with a leader line.
    const QPointF trieste = pr(13.75, 45.65), nota = pr(14.9, 45.1);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(trieste, nota);
    Etichetta(p, nota + QPointF(6, 6), QStringLiteral("8"));
    // The line starts at the same coordinates as the last dot of IsoleMinori, the only dot with a
    // caption of its own.
    const QPointF isola = pr(12.6, 35.5), nota9 = pr(13.8, 35.9);
    p.drawLine(isola, nota9);
    Etichetta(p, nota9 + QPointF(8, 0), QStringLiteral("9"));
    f.setBold(false);
    p.setFont(f);

    std::vector<VoceLegenda> voci;
    // One entry per zone, 1 to 9, with an empty value, so Legenda draws no right-aligned text. In
    // 3 columns, zones 1–3 fill the first column.
    for (int z = 1; z <= 9; ++z)
        voci.push_back({ColoreVento[z], QStringLiteral("Zona %1").arg(z), QString()});
    Legenda(p, QRectF(area.left(), area.bottom() - hLegenda, area.width(), hLegenda), QString(), voci, 3);
    p.restore();
}
