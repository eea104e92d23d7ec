// The sketch of a cross-section drawn in the profile card's preview: what to draw is
// computed here as a list of shapes, apart from the widget that paints them.
#include "DisegnoProfilo.h"

#include <QPainter>
#include <cmath>

#include "archives/ModProfili.h"

namespace {

// The thirteen family codes that FormeSezione has a branch for; FamigliaDisegnabile tests
// membership in this list.
const QStringList Codici = {QStringLiteral("IPN"), QStringLiteral("IPE"), QStringLiteral("HE"),  QStringLiteral("U"),
                            QStringLiteral("2U"),  QStringLiteral("LU"),  QStringLiteral("2LU"), QStringLiteral("LV"),
                            QStringLiteral("2LV"), QStringLiteral("T"),   QStringLiteral("PCC"), QStringLiteral("PCQ"),
                            QStringLiteral("PCR")};

FormaSezione rettangolo(double x1, double x2, double y1, double y2, const QColor &colore = ColoreSezione)
{
    FormaSezione f;
    f.tipo = FormaSezione::Rettangolo;
    f.x1 = x1;
    f.x2 = x2;
    f.y1 = y1;
    f.y2 = y2;
    f.colore = colore;
    return f;
}

} // namespace

QString CodiceFamiglia(const QString &categoria)
{
    // Trimming both before and after cutting: "  HE : Profili" becomes "HE : Profili", then "HE ",
    // then "HE"; "2LU x" gives "2LU".
    return categoria.trimmed().left(3).trimmed();
}

bool FamigliaDisegnabile(const QString &codice)
{
    return Codici.contains(codice);
}

double DimensioneMassimaCategoria(const QString &categoria)
{
    RecordsetRef rs;
    QString errore;
    // The category goes in as a value: any character it holds is only text.
    LeggiRecordset_Profili(rs, QStringLiteral("Select * from Profili Where Categoria = ? COLLATE NOCASE"), errore,
                           {categoria});
    double D = 0;
    // A read error, a missing record set or a category with no rows all give 0.
    if (!errore.trimmed().isEmpty() || !rs || rs->recordCount() == 0)
        return D;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        // Both fields of every row are compared; null values are skipped, so D is the largest
        // stored value of either.
        for (const char *campo : {"Base", "Altezza"}) {
            const QVariant v = rs->value(QLatin1String(campo));
            if (!v.isNull() && v.toDouble() > D)
                D = v.toDouble();
        }
    }
    rs->close();
    return D;
}

QList<FormaSezione> FormeSezione(const DatiSezione &d)
{
    const double W = d.W, V = d.V;
    // k maps millimetres to drawing units so that the largest section of the category spans half
    // the width: W = 4000 and D = 300 give k = 2000 / 300 ≈ 6.67. With D = 0, D falls back to W
    // and k is 0.5.
    const double D = d.D == 0 ? W : d.D;
    const double cx = W / 2, cy = V / 2;
    const double k = D == 0 ? 0.5 : (W / 2) / D;
    const double H = d.H, B = d.B, tw = d.tw, tf = d.tf;
    const QString &c = d.codice;

    // Heights shared by the I-shaped families.
    const double animaAlto = cy - k * (H - 2 * tf) / 2, animaBasso = cy + k * (H - 2 * tf) / 2;
    const double alto = cy - k * H / 2, basso = cy + k * H / 2;

    QList<FormaSezione> forme;
    if (c == QLatin1String("IPN") || c == QLatin1String("IPE") || c == QLatin1String("HE")) {
        // Web between the flanges, then the top and bottom flanges, each B wide.
        forme << rettangolo(cx - k * tw / 2, cx + k * tw / 2, animaAlto, animaBasso)
              << rettangolo(cx - k * B / 2, cx + k * B / 2, alto, animaAlto)
              << rettangolo(cx - k * B / 2, cx + k * B / 2, animaBasso, basso);
    } else if (c == QLatin1String("U")) {
        // s is the left edge of a flange of width B centred on cx; the web is centred on s and
        // both flanges run rightwards from the web's outer edge.
        const double s = cx - k * B / 2;
        forme << rettangolo(s - k * tw / 2, s + k * tw / 2, animaAlto, animaBasso)
              << rettangolo(s - k * tw / 2, s + k * B, alto, animaAlto)
              << rettangolo(s - k * tw / 2, s + k * B, animaBasso, basso);
    } else if (c == QLatin1String("2U")) {
        // Two channels back to back: a web 1.2 times tw, two flanges, and a thin strip in
        // ColoreSeparazione drawn last over the full height to split them.
        forme << rettangolo(cx - 1.2 * k * tw / 2, cx + 1.2 * k * tw / 2, animaAlto, animaBasso)
              << rettangolo(cx - k * B / 2, cx + k * B / 2, alto, animaAlto)
              << rettangolo(cx - k * B / 2, cx + k * B / 2, animaBasso, basso)
              << rettangolo(cx - 0.2 * k * tw / 2, cx + 0.2 * k * tw / 2, alto, basso, ColoreSeparazione);
    } else if (c == QLatin1String("LU") || c == QLatin1String("LV")) {
        // LU draws its horizontal leg H long and LV draws it B long; both legs have thickness tw.
        const double lato = c == QLatin1String("LU") ? H : B;
        const double s = cx - k * lato / 2;
        // The vertical leg spans H - tw and the horizontal leg sits under it, tw thick, so the
        // angle is H high in total.
        const double gambaAlto = cy - k * (H - tw) / 2, gambaBasso = cy + k * (H - tw) / 2;
        forme << rettangolo(s - k * tw / 2, s + k * tw / 2, gambaAlto, gambaBasso)
              << rettangolo(s - k * tw / 2, s - k * tw / 2 + k * lato, gambaBasso, gambaBasso + k * tw);
    } else if (c == QLatin1String("2LU") || c == QLatin1String("2LV") || c == QLatin1String("T")) {
        // The stem spans H - tf with the flange under it, tf thick; the double angles add a
        // separating strip through stem and flange, which T does not.
        const double su = cy - k * (H - tf) / 2, giu = cy + k * (H - tf) / 2;
        forme << rettangolo(cx - 1.2 * k * tw / 2, cx + 1.2 * k * tw / 2, su, giu)
              << rettangolo(cx - k * B / 2, cx + k * B / 2, giu, giu + k * tf);
        if (c != QLatin1String("T"))
            forme << rettangolo(cx - 0.2 * k * tw / 2, cx + 0.2 * k * tw / 2, su, giu + k * tf, ColoreSeparazione);
    } else if (c == QLatin1String("PCC")) {
        // Outer circle, then inner circle whose radius takes off the wall thickness tw from each
        // side; a wall as thick as the radius gives no inner circle.
        for (const double r : {k * H / 2, k * (H - 2 * tw) / 2}) {
            if (r <= 0)
                continue;
            FormaSezione f;
            f.tipo = FormaSezione::Cerchio;
            f.centro = QPointF(cx, cy);
            f.raggio = r;
            f.colore = ColoreSezione;
            forme << f;
        }
    } else if (c == QLatin1String("PCQ") || c == QLatin1String("PCR")) {
        const double sx = cx - k * B / 2, dx = cx + k * B / 2;
        // Hollow rectangle or square from four walls: bottom and top tf thick, left and right tw
        // thick.
        forme << rettangolo(sx, dx, basso - k * tf, basso) << rettangolo(sx, dx, alto, alto + k * tf)
              << rettangolo(sx, sx + k * tw, alto, basso) << rettangolo(dx - k * tw, dx, alto, basso);
    }
    return forme;
}

void DisegnaFormeSezione(QPainter &p, const QList<FormaSezione> &forme, double unitaPerPixel)
{
    // save and restore keep the caller's pen, brush and render hints unchanged.
    p.save();
    for (const FormaSezione &f : forme) {
        if (f.tipo == FormaSezione::Cerchio) {
            // Antialiasing is switched on only for circles and off again for rectangles, so the
            // boxes keep hard pixel edges.
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(f.colore, 1));
            p.setBrush(Qt::NoBrush);
            // Drawing units divided by unitaPerPixel give pixels; with 15 units per pixel a radius
            // of 300 becomes 20.
            const double r = f.raggio / unitaPerPixel;
            p.drawEllipse(QPointF(f.centro.x() / unitaPerPixel, f.centro.y() / unitaPerPixel), r, r);
            continue;
        }
        // A part without area shows nothing; any other covers at least one pixel, both
        // corners included, so thin walls stay visible at small scales.
        if (f.x1 == f.x2 || f.y1 == f.y2)
            continue;
        p.setRenderHint(QPainter::Antialiasing, false);
        const QPoint a(int(std::lround(f.x1 / unitaPerPixel)), int(std::lround(f.y1 / unitaPerPixel)));
        const QPoint b(int(std::lround(f.x2 / unitaPerPixel)), int(std::lround(f.y2 / unitaPerPixel)));
        // QRect built from two corners covers both of them, so x1 = 10 and x2 = 12 at 15 units per
        // pixel both round to 1 and still give one pixel column; normalized handles x2 smaller
        // than x1.
        p.fillRect(QRect(a, b).normalized(), f.colore);
    }
    p.restore();
}
