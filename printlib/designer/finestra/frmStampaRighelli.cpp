// The preview window's rulers: millimetre ticks and centimetre numbers along the page box,
// counting paper millimetres whatever the zoom.
#include "frmStampa.h"
#include "ImmaginiRecenti.h"
#include "frmStampaMisure.h"

#include "platform/widgets/PictureBox.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>

using namespace MisureFinestra;

namespace {

const QColor BluPalette(0, 0, 255); // colour 9 of the 16-colour palette

// Ticks this close together would merge into a band over the numbers.
constexpr double DistanzaMinimaTacche = 2.0;

} // namespace

DisegnoRighello MisureFinestra::ComponiRighello(bool verticale, double lungo, double pxLungo, double pxLargo,
                                                const QFontMetricsF &fm)
{
    DisegnoRighello r;
    if (!(lungo > 0) || !(pxLungo > 0) || !(pxLargo > 0))
        return r;
    const auto punto = [&](double lungoU, double largoU) {
        return verticale ? QPointF(largoU * pxLargo, lungoU * pxLungo) : QPointF(lungoU * pxLungo, largoU * pxLargo);
    };
    const int fine = int(N(lungo + 5));
    // At small zooms the numbers would run into each other: every n-th centimetre only.
    const double ingombro = verticale ? fm.height() : fm.horizontalAdvance(QStringLiteral(" %1").arg(fine / 10)) + 2;
    const int passo = 10 * PassoEtichetteRighello(10 * pxLungo, ingombro);
    for (int i = 0; i <= fine; i += passo) {
        NumeroRighello n;
        n.testo = QStringLiteral(" ") + QString::number(i / 10);
        QPointF pos = punto(i, 7);
        if (!verticale && i > 90)
            pos.rx() -= fm.horizontalAdvance(n.testo) / 2;
        // The number's top-left corner sits at the point; its digits follow the blank.
        n.base = QPointF(pos.x(), pos.y() + fm.ascent());
        const QString cifre = QString::number(i / 10);
        const QRectF box = fm.tightBoundingRect(cifre);
        n.riquadro = box.translated(n.base + QPointF(fm.horizontalAdvance(QStringLiteral(" ")), 0));
        r.numeri.append(n);
    }
    const bool millimetri = pxLungo >= DistanzaMinimaTacche;
    const bool mezzi = 5 * pxLungo >= DistanzaMinimaTacche;
    for (int i = 0; i <= fine; ++i) {
        double da = 6, a = 8;
        if (i % 10 == 0) {
            da = 2;
            a = 12;
        } else if (i % 5 == 0) {
            if (!mezzi)
                continue;
            da = 4;
            a = 10;
        } else if (!millimetri) {
            continue;
        }
        QLineF tacca(punto(i, da), punto(i, a));
        // Where the tick would cross a number, it stops short of the digits (or is left out).
        for (const NumeroRighello &n : r.numeri) {
            const QRectF box = n.riquadro.adjusted(-1, -1, 1, 1);
            const double lungoTacca = verticale ? tacca.p1().y() : tacca.p1().x();
            const double daBox = verticale ? box.top() : box.left();
            const double aBox = verticale ? box.bottom() : box.right();
            if (lungoTacca < daBox || lungoTacca > aBox)
                continue;
            const double inizioBox = verticale ? box.left() : box.top();
            const double inizio = verticale ? tacca.p1().x() : tacca.p1().y();
            const double fineTacca = qMin(verticale ? tacca.p2().x() : tacca.p2().y(), inizioBox);
            if (fineTacca <= inizio) {
                tacca = QLineF();
                break;
            }
            tacca = verticale ? QLineF(tacca.p1(), QPointF(fineTacca, tacca.p2().y()))
                              : QLineF(tacca.p1(), QPointF(tacca.p2().x(), fineTacca));
        }
        if (!tacca.isNull())
            r.tacche.append(tacca);
    }
    r.tacche.append(QLineF(punto(0, 0), punto(lungo, 0)));
    r.tacche.append(QLineF(punto(0, 0.97 * 15), punto(lungo, 0.97 * 15)));
    return r;
}

namespace {

QFont CarattereRighelli()
{
    QFont carattere(QStringLiteral("Arial"));
    carattere.setPointSizeF(6.75);
    return carattere;
}

// What a ruler's picture depends on, the font its numbers are drawn in as this system
// resolves it included.
struct ChiaveRighello
{
    bool verticale = false;
    int zoom = 0;
    QSizeF boxMm;
    QSize misura;
    QRgb sfondo = 0;
    QString famiglia, stile;
    bool operator==(const ChiaveRighello &) const = default;
};

// The rulers drawn lately by any window: every window opened on the same sheet at the same
// zoom shows the same two pictures. Never destroyed: no picture is released after the
// application at exit.
QList<std::pair<ChiaveRighello, QImage>> &RighelliRecenti()
{
    static auto &recenti = *new QList<std::pair<ChiaveRighello, QImage>>;
    return recenti;
}
constexpr qsizetype RighelliTenuti = 8;

} // namespace

QImage MisureFinestra::ImmagineRighello(bool verticale, int zoom, const QSizeF &boxMm, const QSize &misura,
                                        const QColor &sfondo)
{
    QImage img(misura.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(sfondo);
    const double d = 100.0 / (zoom > 0 ? zoom : 100);
    // Paper millimetres along the ruler, 15 units across it.
    const double lungo = (verticale ? boxMm.height() : boxMm.width()) * d;
    if (!(lungo > 0))
        return img;
    const double pxLungo = (verticale ? misura.height() : misura.width()) / lungo;
    const double pxLargo = (verticale ? misura.width() : misura.height()) / 15.0;
    const QFont carattere = CarattereRighelli();
    QPainter p(&img);
    p.setPen(QPen(BluPalette, 1));
    p.setFont(carattere);
    const QFontMetricsF fm(carattere, &img);
    const DisegnoRighello disegno = ComponiRighello(verticale, lungo, pxLungo, pxLargo, fm);
    p.drawLines(disegno.tacche);
    for (const NumeroRighello &n : disegno.numeri)
        p.drawText(n.base, n.testo);
    return img;
}

void frmStampa::DisegnaScalaMillimetri()
{
    const int z = Zoom() > 0 ? Zoom() : 100;
    for (int r = 0; r < 2; ++r) {
        PictureBox *righello = PicRighello[r];
        const QColor sfondo = PicContainerRighello[r]->palette().color(QPalette::Window);
        // The same ruler on a picture nobody drew on since is not drawn again.
        RighelloDisegnato fatto{z, m_boxMm, righello->size(), sfondo.rgba(), righello->image().cacheKey()};
        if (fatto == m_righelliDisegnati[r])
            continue;
        righello->setBackColor(sfondo);
        const bool verticale = r == 0;
        const QSize misura = righello->size();
        const QFontInfo risolto(CarattereRighelli());
        const ChiaveRighello chiave{verticale,          z, m_boxMm, misura, sfondo.rgba(), risolto.family(),
                                    risolto.styleName()};
        righello->image() = ImmagineRecente(RighelliRecenti(), chiave, RighelliTenuti, [&] {
            return ImmagineRighello(verticale, z, m_boxMm, misura, sfondo);
        });
        fatto.immagine = righello->image().cacheKey();
        m_righelliDisegnati[r] = fatto;
        righello->update();
    }
}
