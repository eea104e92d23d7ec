#pragma once
// The bench's page of commands (lines, circles, texts, extended texts, polylines, surfaces,
// rectangles and dimension lines spread over an A4 sheet), and the same shapes painted straight
// with plain QPainter calls: no command string, no library code, one pen, brush and font set
// when they change. It is the floor the library's drawing of the page is measured against: the
// same shapes, fills and font sizes as the library draws them (the rectangles hatched, as their
// strings name no fill), near enough in pixels for the work to be the same.

#include <QImage>
#include <QString>

// Where command i of the page stands (mm from the sheet's corner) and its kind, 0 to 7 in the
// order above: the file written for the library and the straight painting share it.
struct PostoBanco
{
    int tipo;
    double x, y;
};
inline PostoBanco PostoDelComando(int i)
{
    return {i % 8, 10.0 + (i * 7 % 170), 10.0 + (i * 13 % 260)};
}
inline constexpr int TipiBanco = 8;

// The `comandi` shapes of page `pagina` painted on `img` (an A4 sheet at 96 dpi, 794 x 1123),
// white first: its time in ms.
double DipingiPaginaDiretta(QImage &img, int comandi, int pagina = 1);
