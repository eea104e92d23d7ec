// The style dialogs' samples, drawn by the page's primitives.
#include "CampioniStile.h"

#include "FiguraQuota.h"
#include "Primitive.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Empty when v lies outside the limits of riga; otherwise the value paired with its row.
std::optional<ValoreVerificato> ValoreNeiLimiti(double v, ValoreCasella riga)
{
    if (!NumeroNeiLimiti(v, LimitiDi(riga)))
        return std::nullopt;
    return ValoreVerificato(v, riga);
}

// A pixel count checked as a Misura value and paired with 1.0; outside Misura's limits .value()
// throws std::bad_optional_access.
MisuraCampione PixelCampione(double pixel)
{
    return MisuraCampione{ValoreNeiLimiti(pixel, ValoreCasella::Misura).value(), 1.0};
}

namespace {

// A pen of whole pixels, at least one: a checked width times its pixels a unit.
float PixelPenna(const MisuraCampione &spessore)
{
    // Example: 0.4 rounds to 0 and becomes 1; 2.6 gives 3.
    return float(std::max(1.0, std::round(spessore.Pixel())));
}

} // namespace

// Index 0 gives 5, indices 1 to 5 give 0 to 4, any other index gives 0.
short TipoContDelCampione(int indice)
{
    if (indice == 0)
        return 5;
    if (indice >= 1 && indice <= 5)
        return short(indice - 1);
    return 0;
}

void CampioneTratto(QPainter &p, QPointF da, QPointF a, short tipoCont, const MisuraCampione &spessore,
                    qint32 colore)
{
    polilinea linea;
    linea.DC = &p;
    // Room for two vertices is set before they are inserted as vertex 1 and 2.
    linea.vertic(2);
    linea.inser_vert_pol(float(da.x()), float(da.y()), 1);
    linea.inser_vert_pol(float(a.x()), float(a.y()), 2);
    linea.trattcont = tipoCont;
    linea.spescont = PixelPenna(spessore);
    linea.colcont = colore;
    linea.disPolyline();
}

void CampioneFigura(QPainter &p, const QRectF &area, bool cerchio, short tipoCont, const MisuraCampione &larghezza,
                    qint32 colcont, short campitura, qint32 colCamp, const QImage &motivo)
{
    const float spessore = PixelPenna(larghezza);
    if (cerchio) {
        // The circle fits the smaller side of area; the primitive takes the centre and a point r
        // to the right of it.
        const double r = std::min(area.width(), area.height()) / 2.0;
        Cerchio c;
        c.DC = &p;
        c.Xcentro = float(area.center().x());
        c.Ycentro = float(area.center().y());
        c.Xpunto = float(area.center().x() + r);
        c.YPunto = c.Ycentro;
        c.trattcont = tipoCont;
        c.spescont = spessore;
        c.colcont = colcont;
        c.campitura = campitura;
        c.colocampitura = colCamp;
        c.hBmp = motivo;
        c.discerchio();
        return;
    }
    superficie s;
    s.DC = &p;
    s.vertic(4);
    // The rectangle as a four-vertex surface, from top-left clockwise on screen, vertices numbered
    // from 1.
    s.inser_vert_sup(float(area.left()), float(area.top()), 1);
    s.inser_vert_sup(float(area.right()), float(area.top()), 2);
    s.inser_vert_sup(float(area.right()), float(area.bottom()), 3);
    s.inser_vert_sup(float(area.left()), float(area.bottom()), 4);
    s.trattcont = tipoCont;
    s.spescont = spessore;
    s.colcont = colcont;
    s.campitura = campitura;
    s.colocampitura = colCamp;
    s.hBmp = motivo;
    s.DisSup();
}

void CampioneQuota(QPainter &p, QPointF p1, QPointF p2, const MisuraCampione &dim, const QString &simbolo,
                   qint32 colore)
{
    // A non-positive dimension value is drawn as 1 unit, so the figure still has a size.
    const double unita = dim.valore.valore() > 0.0 ? dim.valore.valore() : 1.0;
    // The figure's unit in pixels is the dimension value times pixelPerUnita.
    const FiguraQuota figura = FiguraDiQuota(p1, p2, unita * dim.pixelPerUnita, simbolo);
    for (const QLineF &t : figura.tratti)
        CampioneTratto(p, t.p1(), t.p2(), 0, PixelCampione(1.0), colore);
    for (const QPointF &c : figura.anelli) {
        Cerchio anello;
        anello.DC = &p;
        anello.Xcentro = float(c.x());
        anello.Ycentro = float(c.y());
        anello.Xpunto = float(c.x() + figura.raggioAnelli);
        anello.YPunto = anello.Ycentro;
        anello.trattcont = 0;
        anello.spescont = 1.0f;
        anello.colcont = colore;
        // Rings take the line colour for outline and campitura alike.
        anello.campitura = 6;
        anello.colocampitura = colore;
        anello.discerchio();
    }
}

namespace {

// The text primitive for `t` in the style of `carattere` on `dispositivo`, at the preview's cell
// of a text of that many points (22,388 twips a point).
testo TestoDelCampione(const QPaintDevice *dispositivo, const QString &t, const QFont &carattere)
{
    testo tx;
    tx.stringa_testo = t;
    tx.nCartesto = qint32(t.size());
    tx.carattere_testo(carattere.family());
    tx.bold_testo = carattere.bold();
    tx.corsivo_testo = carattere.italic();
    tx.sottolineato_testo = carattere.underline();
    tx.barrato_testo = carattere.strikeOut();
    // A missing device, or one reporting no positive dpi, is taken as 96.
    const int dpi = dispositivo && dispositivo->logicalDpiY() > 0 ? dispositivo->logicalDpiY() : 96;
    // Example: 10 points at 96 dpi gives 10 × 22.388 / 1440 × 96 ≈ 14.93.
    tx.dimens_testo = float(carattere.pointSizeF() * 22.388 / 1440.0 * dpi);
    return tx;
}

QSizeF Misura(const testo &tx, const QPaintDevice *dispositivo)
{
    const QFont f = tx.Carattere();
    const qreal scala = tx.ScalaCarattere();
    const QFontMetricsF fm(f, dispositivo);
    // Width is the drawn text's advance and height is ascent plus descent, both times the
    // primitive's font scale.
    return QSizeF(LarghezzaTesto(f, tx.TestoDaDisegnare(), dispositivo) * scala, (fm.ascent() + fm.descent()) * scala);
}

} // namespace

QSizeF MisuraCampioneTesto(const QPaintDevice *dispositivo, const QString &t, const QFont &carattere)
{
    const testo tx = TestoDelCampione(dispositivo, t, carattere);
    // Empty text, or a size that is not positive (NaN included), measures as an empty QSizeF.
    if (t.isEmpty() || !(tx.dimens_testo > 0.0f))
        return QSizeF();
    return Misura(tx, dispositivo);
}

void CampioneTesto(QPainter &p, const QRectF &area, const QString &t, const QFont &carattere, qint32 colore)
{
    testo tx = TestoDelCampione(p.device(), t, carattere);
    if (t.isEmpty() || !(tx.dimens_testo > 0.0f))
        return;
    tx.DC = &p;
    tx.colore_testo = colore;
    // Measured on the painter's own device so the placement matches what is drawn.
    const QSizeF misura = Misura(tx, p.device());
    // The measured box is centred on area: half its width and height are taken off the centre.
    tx.pos_testox = float(area.center().x() - misura.width() / 2.0);
    tx.pos_testoy = float(area.center().y() - misura.height() / 2.0);
    tx.dis_testo();
}
