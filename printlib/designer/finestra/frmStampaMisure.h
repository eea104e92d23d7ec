#pragma once
// The sizes of the preview window's strips, in pixels, and the conversion of paper millimetres
// to screen pixels: shared by the code that builds the window's controls and lays them out.

#include "frmStampa.h"

#include "platform/Regionale.h"

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

#include <cmath>

namespace MisureFinestra {

// Heights and widths of the strips, in pixels (the design's twips ÷ 15).
inline constexpr int AltezzaStrumenti = 33;
inline constexpr int AltezzaCoordinate = 31;
inline constexpr int AltezzaComandi = 53;
inline constexpr int LarghezzaDivisore = 7;
inline constexpr int SpessoreRighello = 34;
inline constexpr int Spazio = 3; // 50 twips between the items of a strip
// The page box: no narrower than the design's, and the space a line edit leaves on each side of
// its text inside its frame and margins.
inline constexpr int LarghezzaMinimaTxtPag = 90;
inline constexpr int MargineOrizzontaleCasella = 2;

// Nearest whole number, a half to the even neighbour.
inline double N(double x)
{
    return double(Regionale::ArrotondaPari(x));
}

// Screen pixels of a length in millimetres.
inline int Px(double mm)
{
    return int(std::lround(mm * frmStampa::PxPerMm()));
}

// Every how many centimetres a ruler writes its number: the fewest of 1, 2, 5, 10, 20, 50, ...
// that leave `ingombro` pixels (a number's width, or its height on the vertical ruler) between
// two numbers `pxPerCm` apart.
inline int PassoEtichetteRighello(double pxPerCm, double ingombro)
{
    if (!(pxPerCm > 0))
        return 1;
    for (int decade = 1;; decade *= 10)
        for (int f : {1, 2, 5})
            if (f * decade * pxPerCm >= ingombro || decade >= 1000000)
                return f * decade;
}

// What a ruler draws, in its picture's pixels: the ticks and the centimetre numbers, each
// number with its text, where its baseline starts and the box its digits take.
struct NumeroRighello
{
    QString testo;
    QPointF base;
    QRectF riquadro;
};
struct DisegnoRighello
{
    QList<QLineF> tacche;
    QList<NumeroRighello> numeri;
};

// The ruler of `lungo` paper millimetres, `pxLungo` pixels to the millimetre along it and
// `pxLargo` pixels to each of its 15 units across. Ticks every millimetre (from 6 to 8 units
// across), every 5 (4 to 10) and every 10 (2 to 12), a number every n-th centimetre as room
// allows; a tick never runs into a number's digits, and millimetre and half-centimetre ticks
// closer than two pixels to each other are left out.
DisegnoRighello ComponiRighello(bool verticale, double lungo, double pxLungo, double pxLargo, const QFontMetricsF &fm);

// The picture of a ruler `misura` pixels large on `sfondo`, along a page box of `boxMm`
// millimetres of the page area at `zoom` per cent, drawn now.
QImage ImmagineRighello(bool verticale, int zoom, const QSizeF &boxMm, const QSize &misura, const QColor &sfondo);

// The page area's background, `misura` pixels large, over `fondo`: bands from dark at the
// bottom to light at the top, blue for a document and grey for a template; drawn now.
QImage ImmagineSfondo(const QSize &misura, bool modello, const QColor &fondo);

} // namespace MisureFinestra
