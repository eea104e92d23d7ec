// The drawing calls the edge detail needs, in the detail's own units (cm, y growing
// downward), shared by the preview and the CAD drawing file.
#include "SuperficieDisegno.h"

qint32 ValoreColore(int indice)
{
    // The standard 16-colour palette, as (red, green, blue).
    static constexpr int tavolozza[16][3] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                                             {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                                             {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                                             {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    if (indice < 0 || indice > 15)
        indice = 0;
    const auto &c = tavolozza[indice];
    return c[0] + 256 * c[1] + 65536 * c[2];
}

void SuperficieDisegno::rettangolo(QPointF c1, QPointF c2, const Penna &penna)
{
    linea(c1, QPointF(c2.x(), c1.y()), penna);
    linea(QPointF(c2.x(), c1.y()), c2, penna);
    linea(c2, QPointF(c1.x(), c2.y()), penna);
    linea(c1, QPointF(c1.x(), c2.y()), penna);
}
