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

// A GIF of `lato` x `lato` pixels, all of colour 0 (red), its codes written without
// compression (9-bit codes, a clear code before the table grows).
inline QByteArray GifRossa(int lato = 40)
{
    QByteArray b("GIF89a");
    const auto parola = [&b](int v) {
        b += char(v & 0xFF);
        b += char((v >> 8) & 0xFF);
    };
    parola(lato);
    parola(lato);
    b += char(0xF7); // a global palette of 256 colours
    b += '\0';
    b += '\0';
    for (int i = 0; i < 256; ++i) {
        b += char(i == 0 ? 255 : i);
        b += '\0';
        b += '\0';
    }
    b += ',';
    parola(0);
    parola(0);
    parola(lato);
    parola(lato);
    b += '\0';
    b += char(8); // code size
    QByteArray dati;
    quint32 accumulo = 0;
    int bit = 0;
    const auto codice = [&](int c) {
        accumulo |= quint32(c) << bit;
        bit += 9;
        while (bit >= 8) {
            dati += char(accumulo & 0xFF);
            accumulo >>= 8;
            bit -= 8;
        }
    };
    const int pixel = lato * lato;
    for (int i = 0; i < pixel; ++i) {
        if (i % 250 == 0)
            codice(256); // clear
        codice(0);
    }
    codice(257); // end of information
    if (bit > 0)
        dati += char(accumulo & 0xFF);
    for (qsizetype i = 0; i < dati.size(); i += 255) {
        const QByteArray pezzo = dati.mid(i, 255);
        b += char(pezzo.size());
        b += pezzo;
    }
    b += '\0';
    b += ';';
    return b;
}

// A BMP of `lato` x `lato` pixels (at most 255), all of colour 0 (red), coded in RLE8 runs, its
// header not telling the size of its pixels (0, as writers may leave it).
inline QByteArray BmpRle8Rossa(int lato = 40)
{
    QByteArray dati;
    for (int y = 0; y < lato; ++y) {
        dati += char(lato);
        dati += '\0';
        dati += '\0'; // end of line
        dati += '\0';
    }
    dati += '\0';
    dati += char(1); // end of bitmap
    QByteArray b("BM");
    const auto parola32 = [&b](quint32 v) {
        for (int i = 0; i < 4; ++i)
            b += char((v >> (8 * i)) & 0xFF);
    };
    const auto parola16 = [&b](int v) {
        b += char(v & 0xFF);
        b += char((v >> 8) & 0xFF);
    };
    const quint32 inizio = 14 + 40 + 256 * 4;
    parola32(inizio + quint32(dati.size()));
    parola32(0);
    parola32(inizio);
    parola32(40);
    parola32(quint32(lato));
    parola32(quint32(lato));
    parola16(1);
    parola16(8);
    parola32(1); // RLE8
    parola32(0); // the size of its pixels, not told
    parola32(2835);
    parola32(2835);
    parola32(256);
    parola32(0);
    for (int i = 0; i < 256; ++i)
        parola32(i == 0 ? 0x00FF0000u : quint32(i));
    return b + dati;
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
    const QByteArray gif = GifRossa();
    const QByteArray rle = BmpRle8Rossa();
    // Its first row an absolute run of 44 pixels in a row of 40: its decoder would cut the run at
    // the row's end and read the pixels left over as codes.
    QByteArray rleOltre = rle;
    rleOltre.replace(14 + 40 + 256 * 4, 2, QByteArray("\x00\x2C", 2) + QByteArray(44, '\x01'));
    // Bytes of no segment between the first segment after the start and the next: its decoder
    // warns of them reading the header, and not again reading the pixels.
    const qsizetype dopoIlPrimo = 4 + (uchar(jpeg[4]) << 8 | uchar(jpeg[5]));
    const QByteArray estranei = jpeg.left(dopoIlPrimo) + QByteArray("\x01\x02\x03\x04") + jpeg.mid(dopoIlPrimo);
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
        // Cut short, yet ending as a whole file ends: a GIF in its data just after a byte 0x3B (its
        // trailer's value), a JPEG in its data with its end marker after it (its decoder warns and
        // fills the rest grey), a BMP coded in runs whose header does not tell their size.
        {"gif tagliato dopo un byte 0x3B", "punto.gif", gif.left(gif.size() / 2) + ';', false},
        {"jpeg tagliato nei dati con la sua fine", "fine.jpg",
         jpeg.left(inizioDati + (jpeg.size() - inizioDati) / 2) + QByteArray("\xFF\xD9"), false},
        {"bmp rle8 senza misura tagliato nelle sequenze", "rle.bmp", rle.left(rle.size() - 41), false},
        {"jpeg con byte estranei fra due segmenti", "estranei.jpg", estranei, false},
        {"bmp rle8 con una sequenza oltre la riga", "rle-oltre.bmp", rleOltre, false},
        {"gif buono", "buona.gif", gif, true},
        {"bmp rle8 buono", "rle-buona.bmp", rle, true},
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
