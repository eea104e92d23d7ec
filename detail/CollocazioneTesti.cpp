// Where the detail's texts go: held back until the whole detail is drawn, then put clear
// of its lines and of each other, each leader's label on its own shelf.
#include "CollocazioneTesti.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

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

constexpr double AriaPx = AriaEtichettaPx;
// How far (device pixels) a shelf beside the wall may move down or up its face.
constexpr int RichiamoSpostamentoPx = 120;

} // namespace

bool RichiamoInPila(int elemento)
{
    return elemento == 15 || elemento == 17 || elemento == 18;
}

bool RichiamoConMensola(int elemento)
{
    return RichiamoInPila(elemento) || elemento == 19 || elemento == 20;
}

CollocazioneTesti::CollocazioneTesti(const QRectF &finestra, const QRectF &destinazione)
    : m_finestra(finestra), m_origine(destinazione.topLeft()), m_area(destinazione)
{
    if (m_finestra.width() > 0)
        m_scala = destinazione.width() / m_finestra.width();
}

QPointF CollocazioneTesti::mappa(QPointF p) const
{
    return m_origine + (p - m_finestra.topLeft()) * m_scala;
}

void CollocazioneTesti::linea(QPointF da, QPointF a, const Penna &penna)
{
    if (RichiamoConMensola(m_elemento)) {
        if (m_richiami.isEmpty() || m_richiami.last().elemento != m_elemento)
            m_richiami.append(Richiamo{m_elemento, {}, {}});
        m_richiami.last().linee.append({QLineF(da, a), penna});
        return;
    }
    if (m_elemento == 16 && !m_lineaQuota)
        m_lineaQuota = QLineF(da, a);
    m_tratti.append(QLineF(mappa(da), mappa(a)));
    tracciaLinea(da, a, penna);
}

void CollocazioneTesti::rettangolo(QPointF c1, QPointF c2, const Penna &penna)
{
    m_tratti.append(lati(QPolygonF(QRectF(mappa(c1), mappa(c2)).normalized())));
    tracciaRettangolo(c1, c2, penna);
}

void CollocazioneTesti::cerchio(QPointF centro, double raggio, bool pieno, const Penna &penna)
{
    const double r = raggio * scala();
    const QPointF c = mappa(centro);
    m_tratti.append(lati(QPolygonF(QRectF(c - QPointF(r, r), c + QPointF(r, r)))));
    tracciaCerchio(centro, raggio, pieno, penna);
}

void CollocazioneTesti::testo(QPointF punto, const TestoDisegno &originale)
{
    const int indice = m_indice++;
    TestoDisegno t = originale;
    if (!prepara(punto, t) || !misura(t))
        return;
    Trattenuto tr{indice, punto, t};
    if (RichiamoConMensola(m_elemento) && !m_richiami.isEmpty() && m_richiami.last().elemento == m_elemento) {
        m_richiami.last().etichetta = tr; // placed with its leader
        return;
    }
    if (m_elemento == 16 && m_lineaQuota && scala() > 0) {
        // The spacing label stands above its dimension line with its whole height, however
        // tall the readable font makes it.
        const QSizeF dim = dimensione(tr.testo);
        const double a = tr.testo.angolo * std::numbers::pi / 180;
        const QPointF giu(std::sin(a), std::cos(a)), lungo(std::cos(a), -std::sin(a));
        const QLineF quota(mappa(m_lineaQuota->p1()), mappa(m_lineaQuota->p2()));
        const QPointF origine = mappa(tr.punto);
        QPointF n(-quota.dy(), quota.dx());
        n /= std::hypot(n.x(), n.y());
        if (QPointF::dotProduct(n, -giu) < 0)
            n = -n; // toward the text's top
        const double coseno = QPointF::dotProduct(n, -giu);
        if (quota.length() > 0 && coseno > 0.1) {
            const QPointF piede = origine + giu * dim.height();
            const double distanza = std::min(QPointF::dotProduct(piede - quota.p1(), n),
                                             QPointF::dotProduct(piede + lungo * dim.width() - quota.p1(), n));
            if (distanza < AriaPx)
                tr.punto -= giu * ((AriaPx - distanza) / coseno / scala());
        }
    }
    m_trattenuti.append(tr);
}

void CollocazioneTesti::completa()
{
    disponiRichiami();
    const QList<Trattenuto> trattenuti = std::exchange(m_trattenuti, {});
    for (const Trattenuto &t : trattenuti)
        colloca(t);
}

void CollocazioneTesti::disponiRichiami()
{
    const QList<Richiamo> richiami = std::exchange(m_richiami, {});
    const int elemento = std::exchange(m_elemento, 0);
    QList<Trattenuto> etichette;
    QList<QRectF> collocate; // the labels placed, on the device
    QList<QLineF> vicine;    // the lines near the shelf being placed
    // Each shelf stays below the one above it by a label's height and air on both sides.
    double limite = std::numeric_limits<double>::infinity();
    for (const Richiamo &r : richiami) {
        if (r.linee.size() != 2 || !(scala() > 0)) {
            for (const auto &[l, penna] : r.linee)
                linea(l.p1(), l.p2(), penna);
            if (r.etichetta)
                etichette.append(*r.etichetta);
            continue;
        }
        const auto &[capo, pennaCapo] = r.linee[0];
        const auto &[mensola, pennaMensola] = r.linee[1];
        const QSizeF dim = r.etichetta ? dimensione(r.etichetta->testo) : QSizeF();
        // The shelf reaches left from where it meets the leader (J); the leader's other end
        // is what it points at.
        const QPointF J0 = mensola.x1() > mensola.x2() ? mensola.p1() : mensola.p2();
        QPointF J = J0;
        const QPointF punta = QLineF(capo.p1(), J).length() < QLineF(capo.p2(), J).length() ? capo.p2() : capo.p1();
        const bool pila = RichiamoInPila(r.elemento);
        double lunghezza = std::max(mensola.length(), (dim.width() + 2 * AriaPx) / scala());
        // Whether the label on the shelf ending at height y, `lung` long, meets a line.
        auto occupato = [&](double y, double lung) {
            const QPointF j = mappa(QPointF(J.x(), y));
            const QRectF box(j.x() - lung * scala(), j.y() - AriaPx - dim.height(), dim.width(), dim.height());
            const QRectF dentro = box.adjusted(-2, -1, 2, 0);
            return std::any_of(m_tratti.begin(), m_tratti.end(), [&](const QLineF &l) { return tocca(l, dentro); });
        };
        // Whether the leader and its shelf ending at height y, `lung` long, with the label on
        // the shelf, keep clear of the lines, of the labels placed before and of the area's
        // edges, as the placing of the texts will ask (colloca).
        auto libero = [&](double y, double lung) {
            const QPointF j = mappa(QPointF(J.x(), y));
            const QRectF box(j.x() - lung * scala(), j.y() - AriaPx - dim.height(), dim.width(), dim.height());
            if (!m_area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
                return false;
            const QRectF dentro = box.adjusted(-2, -1, 2, 0);
            for (const QLineF &l : std::as_const(vicine))
                if (tocca(l, dentro))
                    return false;
            const QLineF capoQui(j, mappa(punta)), mensolaQui(QPointF(j.x() - lung * scala(), j.y()), j);
            for (const QRectF &altra : std::as_const(collocate))
                if (altra.intersects(box.adjusted(-2, -1, 2, 1)) || tocca(capoQui, altra.adjusted(-1, -1, 1, 1))
                    || tocca(mensolaQui, altra.adjusted(-1, -1, 1, 1)))
                    return false;
            return true;
        };
        if (pila) {
            J.setY(std::min(J.y(), limite));
            // A shelf lying on the roof or the tiles is raised, a pixel at a time, until its
            // label is clear of the drawing, as high as the label stays inside the area: the
            // label stays on its own shelf.
            const double spazio = mappa(J).y() - AriaPx - dim.height() - m_area.top();
            const int salita = int(std::max(3 * dim.height(), spazio));
            for (int px = 0; px <= salita; ++px) {
                if (!occupato(J.y() - px / scala(), lunghezza)) {
                    J.setY(J.y() - px / scala());
                    break;
                }
            }
        } else if (r.etichetta) {
            // Only the lines near the shelf's possible places can be in the label's way.
            const double fascia = RichiamoSpostamentoPx + dim.height() + 4;
            vicine.clear();
            const QRectF zona(m_area.left() - 4, mappa(J).y() - fascia, m_area.width() + 8, 2 * fascia);
            for (const QLineF &l : std::as_const(m_tratti))
                if (tocca(l, zona))
                    vicine.append(l);
            if (!libero(J.y(), lunghezza)) {
                // A shelf beside the wall whose label meets a line (the gutter, the canopy, the
                // tiles of a steep roof) or another label is lengthened to the left, a pixel at
                // a time, as far as the label stays inside the area; when no length clears it,
                // the shelf is moved down or up the wall's face, the nearest place first, each
                // place with the shortest length that clears the label: the label stays on its
                // own shelf and the leader still reaches what it names.
                const auto trova = [&](double y) -> std::optional<double> {
                    const double spazio = mappa(QPointF(J.x(), y)).x() - lunghezza * scala() - m_area.left();
                    for (int px = 0; px <= spazio; ++px)
                        if (libero(y, lunghezza + px / scala()))
                            return lunghezza + px / scala();
                    return std::nullopt;
                };
                for (int px = 0; px <= RichiamoSpostamentoPx; ++px) {
                    std::optional<double> trovata;
                    double y = J.y();
                    for (const int verso : {1, -1}) {
                        y = J.y() + verso * px / scala();
                        if ((trovata = trova(y)))
                            break;
                        if (px == 0)
                            break;
                    }
                    if (trovata) {
                        J.setY(y);
                        lunghezza = *trovata;
                        break;
                    }
                }
            }
        }
        linea(J, punta, pennaCapo);
        const QPointF sinistra(J.x() - lunghezza, J.y());
        linea(sinistra, J, pennaMensola);
        richiamoCollocato(r.elemento, {capo, mensola},
                          {capo.p1() == J0 ? QLineF(J, punta) : QLineF(punta, J),
                           mensola.p2() == J0 ? QLineF(sinistra, J) : QLineF(J, sinistra)});
        if (r.etichetta) {
            Trattenuto t = *r.etichetta;
            t.punto = QPointF(J.x() - lunghezza, J.y() - (AriaPx + dim.height()) / scala());
            etichette.append(t);
            collocate.append(QRectF(mappa(t.punto), dim));
        }
        if (pila)
            limite = J.y() - (dim.height() + 2 * AriaPx + 1) / scala();
    }
    m_elemento = elemento;
    // Placed first: the other texts keep clear of them.
    m_trattenuti = etichette + m_trattenuti;
}

void CollocazioneTesti::colloca(const Trattenuto &t)
{
    const QSizeF dim = dimensione(t.testo);
    const double w = dim.width(), h = dim.height();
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

    auto liberoTra = [&](QPointF spostamento, const QList<QLineF> &linee) {
        const QRectF r = QRectF(spostamento, QSizeF(w, h));
        // A pixel of air around the text; its foot may rest on the line it stands on.
        const QRectF dentro = r.adjusted(-2, -1, 2, 0);
        for (const QLineF &l : linee)
            if (tocca(l, dentro))
                return false;
        // Another text keeps its air below this one's foot too.
        const QRectF conAria = r.adjusted(-2, -1, 2, 1);
        for (const QPolygonF &p : std::as_const(altri)) {
            if (dentro.contains(p.first()) || p.containsPoint(dentro.center(), Qt::OddEvenFill))
                return false;
            const QList<QLineF> bordi = lati(p);
            if (std::any_of(bordi.begin(), bordi.end(), [&](const QLineF &l) { return tocca(l, conAria); }))
                return false;
        }
        const QPolygonF sulDispositivo = verso.map(QPolygonF(r));
        return std::all_of(sulDispositivo.begin(), sulDispositivo.end(),
                           [&](const QPointF &p) { return m_area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(p); });
    };
    auto libero = [&](QPointF spostamento) { return liberoTra(spostamento, ostacoli); };

    // Tried from the nearest: along the text first (a label slides along its shelf),
    // then up or down by half a line at a time.
    QPointF scelto(0, 0);
    if (!libero(scelto)) {
        QList<std::pair<double, QPointF>> prove;
        for (double dy : {0.0, -0.5, -1.0, 0.5, -1.5, 1.0, -2.0, 1.5, -2.5, 2.0})
            for (double dx = -w; dx <= w; dx += 1)
                prove.append({std::abs(dx) + 3 * std::abs(dy * h), QPointF(dx, dy * h)});
        std::stable_sort(prove.begin(), prove.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        bool trovato = false;
        for (const auto &p : std::as_const(prove)) {
            if (libero(p.second)) {
                scelto = p.second;
                trovato = true;
                break;
            }
        }
        // Nothing free near it (a steep floor crowds the labels together, or its place is
        // outside the picture): the nearest free place anywhere in the picture, so that the
        // text is never cut nor drawn across a line.
        if (!trovato) {
            QList<QLineF> tutte;
            for (const QLineF &l : std::as_const(m_tratti))
                tutte.append(inverso.map(l));
            for (const QPolygonF &p : std::as_const(m_testi))
                for (const QLineF &l : lati(p))
                    tutte.append(inverso.map(l));
            const QRectF area = inverso.mapRect(m_area);
            double migliore = std::numeric_limits<double>::infinity();
            // Row by row, the nearest rows first, until no row is nearer than the best place
            // found; only the lines that reach the row's band are looked at.
            QList<double> righe;
            for (double y = area.top(); y + h <= area.bottom(); y += h / 4)
                righe.append(y);
            std::stable_sort(righe.begin(), righe.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
            for (const double y : std::as_const(righe)) {
                if (std::abs(y) >= migliore)
                    break;
                const QRectF fascia(area.left() - 4, y - 2, area.width() + 8, h + 4);
                QList<QLineF> riga;
                for (const QLineF &l : std::as_const(tutte))
                    if (tocca(l, fascia))
                        riga.append(l);
                for (double x = area.left(); x + w <= area.right(); x += 2) {
                    const double d = std::hypot(x, y);
                    if (d < migliore && liberoTra(QPointF(x, y), riga)) {
                        migliore = d;
                        scelto = QPointF(x, y);
                    }
                }
            }
        }
    }
    m_testi.append(verso.map(QPolygonF(QRectF(scelto, QSizeF(w, h)))));
    m_scritte.append(t.testo.testo);
    const QPointF punto = t.punto + (verso.map(scelto) - origine) / scala();
    tracciaTesto(t.indice, punto, t.testo);
}
