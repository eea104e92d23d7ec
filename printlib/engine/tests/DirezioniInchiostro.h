#pragma once
// Which way the ink of a drawing runs, read on its pixels: the directions along which the ink of
// a hatch continues, and the quarters around a point that hold the strokes of a symbol. Shared by
// the tests of the page's outputs and of the dialogs' samples.

#include <QImage>
#include <QPointF>
#include <QRect>

#include <cmath>
#include <ostream>
#include <string>

namespace direzioni {

// Dark enough to be ink on every output (a PDF read back at 96 dpi without smoothing included).
inline bool Inchiostro(QRgb p)
{
    return qGray(p) < 128;
}

// Of the ink within `zona`, the share from which the ink goes on for `passi` pixels in each
// direction: along the row, along the column, along the diagonal that falls to the right (y = x + c
// on the image, y growing downwards) and along the one that rises to the right (y = -x + c). A
// line of a hatch goes on along itself; across it, it ends within its width.
struct Continuazioni
{
    int inchiostro = 0;
    double orizzontale = 0, verticale = 0, scende = 0, sale = 0;

    std::string Testo() const
    {
        return "ink " + std::to_string(inchiostro) + ", along the rows " + std::to_string(orizzontale)
            + ", the columns " + std::to_string(verticale) + ", falling to the right " + std::to_string(scende)
            + ", rising to the right " + std::to_string(sale);
    }
};

inline Continuazioni MisuraContinuazioni(const QImage &img, QRect zona, int passi = 5)
{
    zona = zona.intersected(img.rect().adjusted(passi, passi, -passi, -passi));
    const auto ink = [&img](int x, int y) { return Inchiostro(img.pixel(x, y)); };
    const auto prosegue = [&](int x, int y, int dx, int dy) {
        for (int n = 1; n <= passi; ++n)
            if (!ink(x + n * dx, y + n * dy))
                return 0;
        return 1;
    };
    Continuazioni c;
    int o = 0, v = 0, g = 0, s = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x) {
            if (!ink(x, y))
                continue;
            ++c.inchiostro;
            o += prosegue(x, y, 1, 0);
            v += prosegue(x, y, 0, 1);
            g += prosegue(x, y, 1, 1);
            s += prosegue(x, y, 1, -1);
        }
    if (c.inchiostro > 0) {
        c.orizzontale = double(o) / c.inchiostro;
        c.verticale = double(v) / c.inchiostro;
        c.scende = double(g) / c.inchiostro;
        c.sale = double(s) / c.inchiostro;
    }
    return c;
}

// A direction the ink runs along continues for most of it; one it does not, for little of it
// (the crossings of two directions, and the steps of a smoothed line, are the rest).
inline bool Lungo(double quota)
{
    return quota >= 0.45;
}
inline bool NonLungo(double quota)
{
    return quota <= 0.2;
}

// The ink in the four quarters around `centro` (pixels), within `raggio` of it along both axes,
// leaving out the band of `banda` pixels either side of each axis through it (where the line
// and the line across its end run).
struct Quarti
{
    int suDestra = 0, suSinistra = 0, giuDestra = 0, giuSinistra = 0;

    std::string Testo() const
    {
        return "up-right " + std::to_string(suDestra) + ", up-left " + std::to_string(suSinistra) + ", down-right "
            + std::to_string(giuDestra) + ", down-left " + std::to_string(giuSinistra);
    }
};

inline Quarti MisuraQuarti(const QImage &img, QPointF centro, double raggio, double banda)
{
    Quarti q;
    for (int y = int(centro.y() - raggio); y <= int(centro.y() + raggio) + 1; ++y)
        for (int x = int(centro.x() - raggio); x <= int(centro.x() + raggio) + 1; ++x) {
            if (!img.valid(x, y) || !Inchiostro(img.pixel(x, y)))
                continue;
            const double dx = x + 0.5 - centro.x(), dy = y + 0.5 - centro.y();
            if (std::abs(dx) <= banda || std::abs(dy) <= banda || std::abs(dx) > raggio || std::abs(dy) > raggio)
                continue;
            (dy < 0 ? (dx > 0 ? q.suDestra : q.suSinistra) : (dx > 0 ? q.giuDestra : q.giuSinistra)) += 1;
        }
    return q;
}

// The hatch of each fill code as the GDI hatch style it stands for: 0 horizontal, 1 vertical,
// 2 forward diagonal (the lines fall from left to right: y = x + c with y downwards), 3 backward
// diagonal (they rise from left to right: y = -x + c), 4 cross, 5 diagonal cross.
struct TratteggioAtteso
{
    short codice;
    const char *stile;
    bool orizzontale, verticale, scende, sale;
};
inline void PrintTo(const TratteggioAtteso &t, std::ostream *os)
{
    *os << t.codice << " " << t.stile;
}
inline constexpr TratteggioAtteso TratteggiAttesi[] = {
    {0, "orizzontale", true, false, false, false},         {1, "verticale", false, true, false, false},
    {2, "diagonale_avanti", false, false, true, false},    {3, "diagonale_indietro", false, false, false, true},
    {4, "quadretti", true, true, false, false},            {5, "rombi", false, false, true, true},
};

// The directions of `c` against those of hatch `t`, one failure for each that differs.
inline std::string ConfrontaTratteggio(const Continuazioni &c, const TratteggioAtteso &t)
{
    std::string errori;
    const auto verifica = [&errori](const char *nome, double quota, bool atteso) {
        if (atteso ? !Lungo(quota) : !NonLungo(quota))
            errori += std::string(atteso ? "no lines " : "lines ") + nome + "; ";
    };
    verifica("along the rows", c.orizzontale, t.orizzontale);
    verifica("along the columns", c.verticale, t.verticale);
    verifica("falling to the right", c.scende, t.scende);
    verifica("rising to the right", c.sale, t.sale);
    return errori;
}

} // namespace direzioni
