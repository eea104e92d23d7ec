// The preview as the edge-detail window shows it: texts no smaller than can be read,
// numbers with the decimal comma, and texts placed clear of the lines and of each other.
#include "AnteprimaLeggibile.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "AiutiDisegno.h"
#include "DisegnoParticolare.h"

namespace {

// Whether segment `l` crosses or lies in `r` (Liang-Barsky clipping).
bool tocca(const QLineF &l, const QRectF &r)
{
    double t0 = 0, t1 = 1;
    const double dx = l.dx(), dy = l.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {l.x1() - r.left(), r.right() - l.x1(), l.y1() - r.top(), r.bottom() - l.y1()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

QList<QLineF> lati(const QPolygonF &p)
{
    QList<QLineF> l;
    for (qsizetype k = 0; k < p.size(); ++k)
        l.append(QLineF(p[k], p[(k + 1) % p.size()]));
    return l;
}

// Records the texts of a drawing and nothing else.
class SoloTesti : public SuperficieDisegno
{
public:
    QList<std::pair<QPointF, TestoDisegno>> testi;
    void linea(QPointF, QPointF, const Penna &) override {}
    void rettangolo(QPointF, QPointF, const Penna &) override {}
    void cerchio(QPointF, double, bool, const Penna &) override {}
    void testo(QPointF punto, const TestoDisegno &t) override { testi.append({punto, t}); }
};

} // namespace

AnteprimaLeggibile::AnteprimaLeggibile(QPainter &painter, const QRectF &finestra, const QRectF &destinazione)
    : AnteprimaPainter(painter, finestra, destinazione), m_area(destinazione)
{
}

void AnteprimaLeggibile::linea(QPointF da, QPointF a, const Penna &penna)
{
    m_tratti.append(QLineF(mappa(da), mappa(a)));
    AnteprimaPainter::linea(da, a, penna);
}

void AnteprimaLeggibile::rettangolo(QPointF c1, QPointF c2, const Penna &penna)
{
    m_tratti.append(lati(QPolygonF(QRectF(mappa(c1), mappa(c2)).normalized())));
    AnteprimaPainter::rettangolo(c1, c2, penna);
}

void AnteprimaLeggibile::cerchio(QPointF centro, double raggio, bool pieno, const Penna &penna)
{
    const double r = raggio * scala();
    const QPointF c = mappa(centro);
    m_tratti.append(lati(QPolygonF(QRectF(c - QPointF(r, r), c + QPointF(r, r)))));
    AnteprimaPainter::cerchio(centro, raggio, pieno, penna);
}

void AnteprimaLeggibile::testo(QPointF punto, const TestoDisegno &originale)
{
    // On screen a number takes the decimal comma, ".5" as well as "12.5"; the point of
    // "cm." is not a number's.
    static const QRegularExpression separatore(QStringLiteral("(?<![^\\s\\d=])\\.(?=\\d)"));
    TestoDisegno t = originale;
    t.testo.replace(separatore, QStringLiteral(","));
    const double dpi = painter().device()->logicalDpiY();
    const std::optional<QFont> font = carattere(t);
    if (!font)
        return;
    const double prima = t.inScala ? font->pixelSize() : t.altezza * dpi / 72;
    const double minimo = PuntiLeggibili * dpi / 72;
    if (prima >= minimo || !(scala() > 0)) {
        m_trattenuti.append({punto, t});
        return;
    }
    TestoDisegno u = t;
    u.inScala = false;
    u.altezza = PuntiLeggibili;
    // A text made larger keeps its foot where it was, so it grows away from the line it
    // stands on: up in the text's own frame, which is turned by its angle.
    const double a = t.angolo * std::numbers::pi / 180;
    punto -= QPointF(std::sin(a), std::cos(a)) * ((minimo - prima) / scala());
    m_trattenuti.append({punto, u});
}

void AnteprimaLeggibile::completa()
{
    const QList<Trattenuto> trattenuti = std::exchange(m_trattenuti, {});
    for (const Trattenuto &t : trattenuti)
        colloca(t);
}

void AnteprimaLeggibile::colloca(const Trattenuto &t)
{
    const std::optional<QFont> font = carattere(t.testo);
    if (!font)
        return;
    const QFontMetricsF fm(*font, painter().device());
    const double w = fm.horizontalAdvance(t.testo.testo), h = fm.height();
    // The text's own frame: origin at its top-left corner, x along the text.
    const QPointF origine = mappa(t.punto);
    QTransform verso;
    verso.translate(origine.x(), origine.y());
    verso.rotate(-t.testo.angolo);
    const QTransform inverso = verso.inverted();

    // Only what lies near the text can be in its way.
    const QRectF vicino(-w - 4, -3 * h, 3 * w + 8, 7 * h);
    QList<QLineF> ostacoli;
    auto aggiungi = [&](const QLineF &l) {
        const QLineF locale = inverso.map(l);
        if (tocca(locale, vicino))
            ostacoli.append(locale);
    };
    for (const QLineF &l : std::as_const(m_tratti))
        aggiungi(l);
    for (const QPolygonF &p : std::as_const(m_testi))
        for (const QLineF &l : lati(p))
            aggiungi(l);
    // Another text inside this one's box is in its way too.
    QList<QPolygonF> altri;
    for (const QPolygonF &p : std::as_const(m_testi))
        altri.append(inverso.map(p));

    auto libero = [&](QPointF spostamento) {
        const QRectF r = QRectF(spostamento, QSizeF(w, h));
        // A pixel of air around the text; its foot may rest on the line it stands on.
        const QRectF dentro = r.adjusted(-2, -1, 2, 0);
        for (const QLineF &l : std::as_const(ostacoli))
            if (tocca(l, dentro))
                return false;
        for (const QPolygonF &p : std::as_const(altri))
            if (dentro.contains(p.first()) || p.containsPoint(dentro.center(), Qt::OddEvenFill))
                return false;
        const QPolygonF sulDispositivo = verso.map(QPolygonF(r));
        return std::all_of(sulDispositivo.begin(), sulDispositivo.end(),
                           [&](const QPointF &p) { return m_area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(p); });
    };

    // Tried from the nearest: along the text first (a label slides along its shelf),
    // then up or down by half a line at a time.
    QPointF scelto(0, 0);
    if (!libero(scelto)) {
        QList<std::pair<double, QPointF>> prove;
        for (double dy : {0.0, -0.5, -1.0, 0.5, -1.5, 1.0, -2.0, 1.5, -2.5, 2.0})
            for (double dx = -w; dx <= w; dx += 1)
                prove.append({std::abs(dx) + 3 * std::abs(dy * h), QPointF(dx, dy * h)});
        std::stable_sort(prove.begin(), prove.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &p : std::as_const(prove)) {
            if (libero(p.second)) {
                scelto = p.second;
                break;
            }
        }
    }
    m_testi.append(verso.map(QPolygonF(QRectF(scelto, QSizeF(w, h)))));
    m_scritte.append(t.testo.testo);
    const QPointF punto = t.punto + (verso.map(scelto) - origine) / scala();
    AnteprimaPainter::testo(punto, t.testo);
}

QRectF FinestraLeggibile(const IngressoParticolare &in, double lato, const QPaintDevice &dispositivo)
{
    const GeometriaParticolare g = CalcolaGeometria(in, 40);
    QRectF f = FinestraAnteprima(g);
    if (!in.legenda || !(lato > 0))
        return f;
    // A leader's shelf ends 55 outside the wall's outer face; its label starts there.
    f.setLeft(std::min(f.left(), g.Wout - 60));
    f.setHeight(f.width());

    // The labels left of the wall, as wide as they are drawn, end where they end at the
    // detail's own size: the window reaches far enough left for them.
    SoloTesti testi;
    GeneratoreCasuale caso(1);
    DisegnaParticolare(testi, in, ModoDisegno::Anteprima, caso);
    for (int passo = 0; passo < 10; ++passo) {
        const double scala = lato / f.width();
        double sinistra = f.left();
        for (const auto &[punto, t] : std::as_const(testi.testi)) {
            if (t.inScala || t.angolo != 0 || punto.x() >= g.Wout)
                continue;
            QFont font(t.carattere);
            font.setPointSizeF(t.altezza);
            const double prima = QFontMetricsF(font, &dispositivo).horizontalAdvance(t.testo);
            font.setPointSizeF(std::max<double>(t.altezza, AnteprimaLeggibile::PuntiLeggibili));
            const double dopo = QFontMetricsF(font, &dispositivo).horizontalAdvance(t.testo);
            // It ends where it ended at its own size, and short of the wall.
            // (the shelf's end, where the leader rises to the wall).
            const double fine = std::min(punto.x() + prima / scala, g.Wout - 5) - 2 / scala;
            sinistra = std::min(sinistra, fine - (dopo + 4) / scala);
        }
        if (sinistra >= f.left())
            break;
        f.setLeft(sinistra);
        f.setHeight(f.width());
    }
    return f;
}
