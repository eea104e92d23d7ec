#pragma once
// The files a user may give as a picture, for the tests of every place that takes one: what is no
// picture, what is a picture cut short, and good pictures. A picture is red where it is drawn.

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <random>
#include <vector>

namespace immaginidiprova {

// A picture of 200 x 200 pixels, red with some noise (so that its coded data fills most of the
// file), in `formato`.
inline QByteArray Rossa(const char *formato)
{
    QImage img(200, 200, QImage::Format_RGB32);
    std::mt19937 g(93);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(230 + int(g() % 26), int(g() % 30), int(g() % 30)));
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, formato, 90);
    return b;
}

inline QByteArray Casuali(int n)
{
    std::mt19937 g(86);
    QByteArray b(n, '\0');
    for (char &c : b)
        c = char(g());
    return b;
}

struct CasoImmagine
{
    const char *nome;
    const char *file;
    QByteArray contenuto;
    bool buona; // taken and drawn; else refused where it is chosen, and said where it is printed
};

inline std::vector<CasoImmagine> Casi()
{
    const QByteArray jpeg = Rossa("JPG");
    const QByteArray png = Rossa("PNG");
    const QByteArray bmp = Rossa("BMP");
    const qsizetype inizioDati = jpeg.indexOf("\xFF\xDA");
    return {
        {"vuoto", "vuoto.bmp", QByteArray(), false},
        {"byte a caso", "junk.jpg", Casuali(5 * 1024), false},
        {"testo chiamato bmp", "testo.bmp", QByteArrayLiteral("Questo non e' un'immagine.\r\n"), false},
        // Cut before the frame that tells its size: no picture begins.
        {"jpeg tagliato prima dell'immagine", "tagliato.jpg", jpeg.left(jpeg.indexOf("\xFF\xC0")), false},
        // Cut in their coded data: their decoders would fill the rest, or give up.
        {"jpeg tagliato a un terzo", "terzo.jpg", jpeg.left(jpeg.size() / 3), false},
        {"jpeg tagliato nei dati", "mezzo.jpg", jpeg.left(inizioDati + (jpeg.size() - inizioDati) / 2), false},
        {"png tagliato a un terzo", "terzo.png", png.left(png.size() / 3), false},
        {"bmp tagliato a un terzo", "terzo.bmp", bmp.left(bmp.size() / 3), false},
        {"jpeg buono", "buona.jpg", jpeg, true},
        {"png buono", "buona.png", png, true},
        {"bmp buono", "buona.bmp", bmp, true},
    };
}

// Red as a JPEG keeps it.
inline bool Rosso(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 70 && qBlue(c) < 70;
}

} // namespace immaginidiprova
