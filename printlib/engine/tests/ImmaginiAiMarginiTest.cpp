// Pictures whose files tell a whole picture from one cut short only at their edges: a camera's
// JPEG whose embedded thumbnail ends before its main scan begins, BMP rows padded to four bytes,
// and files ending just past a multiple of the piece a file is read by (256 KiB), where the end
// marker is split between two pieces or the last piece holds only its last bytes. Each file is
// built here byte by byte, so what is whole and what is cut comes from the file itself.
#include "ImmaginiLette.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 Pezzo = 256 * 1024;

QByteArray Salvata(const QImage &img, const char *formato)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    EXPECT_TRUE(img.save(&buf, formato, 90));
    return b;
}

// A picture of w x h pixels, a different colour in each pixel.
QImage Colorata(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, (x * y * 7) % 256));
    return img;
}

void Parola16BE(QByteArray &b, int v)
{
    b.append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
}

void Parola32BE(QByteArray &b, quint32 v)
{
    for (int s : {24, 16, 8, 0})
        b.append(char((v >> s) & 0xFF));
}

void Parola16LE(QByteArray &b, int v)
{
    b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

void Parola32LE(QByteArray &b, quint32 v)
{
    for (int s : {0, 8, 16, 24})
        b.append(char((v >> s) & 0xFF));
}

quint32 Crc32(const QByteArray &b)
{
    static const std::array<quint32, 256> tabella = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (char ch : b)
        c = tabella[(c ^ uchar(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// A PNG of `byte` bytes exactly: a small picture with a text chunk before its closing chunk
// (12 bytes: length, "IEND", CRC) that fills it out.
QByteArray PngDi(qint64 byte)
{
    const QByteArray png = Salvata(Colorata(16, 16), "PNG");
    const qsizetype fine = png.size() - 12;
    EXPECT_EQ(png.mid(fine + 4, 4), "IEND");
    const qint64 dati = byte - png.size() - 12;
    EXPECT_GE(dati, 8);
    QByteArray corpo = "tEXtComment";
    corpo.append('\0');
    corpo.append(QByteArray(dati - 8, 'a'));
    QByteArray pezzo;
    Parola32BE(pezzo, quint32(dati));
    pezzo += corpo;
    Parola32BE(pezzo, Crc32(corpo));
    QByteArray r = png.left(fine) + pezzo + png.mid(fine);
    EXPECT_EQ(r.size(), byte);
    return r;
}

// A JPEG of `byte` bytes exactly, ending with its end marker (FF D9): comment segments after its
// start fill it out.
QByteArray JpegDi(qint64 byte)
{
    const QByteArray jpeg = Salvata(Colorata(16, 16), "JPG");
    EXPECT_TRUE(jpeg.endsWith("\xFF\xD9"));
    qint64 resto = byte - jpeg.size();
    QByteArray commenti;
    while (resto > 0) {
        // A segment is 4 bytes at least (marker and length) and 65537 at most.
        qint64 n = std::min<qint64>(resto, 65537);
        if (resto - n > 0 && resto - n < 4)
            n -= 4;
        commenti.append("\xFF\xFE", 2);
        Parola16BE(commenti, int(n - 2));
        commenti.append(QByteArray(n - 4, 'c'));
        resto -= n;
    }
    QByteArray r = jpeg.left(2) + commenti + jpeg.mid(2);
    EXPECT_EQ(r.size(), byte);
    return r;
}

// A camera's photograph: its start, an application segment holding a thumbnail (a whole JPEG of
// its own, with its own scan and end marker), then the main picture's segments and scan.
QByteArray JpegConMiniatura()
{
    const QByteArray miniatura = Salvata(Colorata(8, 8), "JPG");
    const QByteArray principale = Salvata(Colorata(120, 90), "JPG");
    // Its data: a little-endian TIFF header, an empty first directory, and a second one naming
    // the thumbnail's place (tag 0x201) and length (tag 0x202), the thumbnail right after it.
    QByteArray tiff = "II*";
    tiff.append('\0');
    Parola32LE(tiff, 8);
    Parola16LE(tiff, 0);
    Parola32LE(tiff, 14);
    Parola16LE(tiff, 2);
    for (const auto &[etichetta, valore] : {std::pair{0x201, 44u}, std::pair{0x202, quint32(miniatura.size())}}) {
        Parola16LE(tiff, etichetta);
        Parola16LE(tiff, 4); // LONG
        Parola32LE(tiff, 1);
        Parola32LE(tiff, valore);
    }
    Parola32LE(tiff, 0);
    EXPECT_EQ(tiff.size(), 44);
    QByteArray app1 = "Exif";
    app1.append(QByteArray(2, '\0'));
    app1 += tiff + miniatura;
    QByteArray r = "\xFF\xD8\xFF\xE1";
    Parola16BE(r, int(app1.size() + 2));
    r += app1;
    r += principale.mid(2);
    return r;
}

// An uncompressed BMP of w x h pixels at 24 bits, each row padded to a multiple of 4 bytes.
QByteArray Bmp24(int w, int h)
{
    const int riga = (w * 3 + 3) / 4 * 4;
    const quint32 dati = quint32(riga * h);
    QByteArray b = "BM";
    Parola32LE(b, 54 + dati);
    Parola32LE(b, 0);
    Parola32LE(b, 54);
    Parola32LE(b, 40);
    Parola32LE(b, quint32(w));
    Parola32LE(b, quint32(h));
    Parola16LE(b, 1);
    Parola16LE(b, 24);
    Parola32LE(b, 0); // no compression
    Parola32LE(b, dati);
    Parola32LE(b, 2835);
    Parola32LE(b, 2835);
    Parola32LE(b, 0);
    Parola32LE(b, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            b.append(char(200)).append(char(40 * x)).append(char(30 * y)); // blue, green, red
        b.append(QByteArray(riga - w * 3, '\0'));
    }
    return b;
}

class ImmaginiAiMargini : public testing::Test
{
protected:
    // What choosing the file with `contenuto` says: empty when the picture is taken.
    QString Scelta(const QString &nome, const QByteArray &contenuto)
    {
        const QString p = dir.filePath(nome);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(f.write(contenuto), contenuto.size());
        f.close();
        const ImmagineLetta letta = ImmagineDaScegliere(p);
        if (letta.errore.isEmpty()) {
            EXPECT_FALSE(letta.immagine.isNull());
        }
        return letta.errore;
    }
    QTemporaryDir dir;
};

TEST_F(ImmaginiAiMargini, UnJpegConMiniaturaTagliatoNellaScansionePrincipaleERifiutato)
{
    const QByteArray foto = JpegConMiniatura();
    // The main scan is the last start-of-scan marker of the file; the thumbnail's end comes before it.
    const qsizetype scansione = foto.lastIndexOf("\xFF\xDA");
    ASSERT_GT(scansione, foto.indexOf("\xFF\xD9"));
    EXPECT_EQ(Scelta(u"foto.jpg"_s, foto), QString());
    for (const qsizetype taglio : {scansione + 20, (scansione + foto.size()) / 2, foto.size() - 3}) {
        SCOPED_TRACE(taglio);
        const QString detto = Scelta(u"foto tagliata.jpg"_s, foto.left(taglio));
        EXPECT_TRUE(detto.contains(u"troncato"_s)) << detto.toStdString();
    }
}

TEST_F(ImmaginiAiMargini, UnBmpConRigheRiempiteTagliatoNelRiempimentoERifiutato)
{
    // Rows of 3, 6 and 9 bytes padded to 4, 8 and 12.
    for (const int w : {1, 2, 3}) {
        const int riempimento = (4 - w * 3 % 4) % 4;
        const QByteArray bmp = Bmp24(w, 5);
        SCOPED_TRACE(w);
        EXPECT_EQ(Scelta(u"intera.bmp"_s, bmp), QString());
        for (int meno = 1; meno <= riempimento; ++meno) {
            SCOPED_TRACE(meno);
            const QString detto = Scelta(u"tagliata.bmp"_s, bmp.chopped(meno));
            EXPECT_TRUE(detto.contains(u"troncato"_s)) << detto.toStdString();
        }
    }
}

// A whole file ending anywhere from a multiple of the piece to 16 bytes past it is taken; the
// same file without its end (a JPEG's last byte, a PNG's closing chunk) is not.
TEST_F(ImmaginiAiMargini, UnFileCheFiniscePocoOltreUnPezzoELettoIntero)
{
    for (const qint64 multiplo : {Pezzo, 2 * Pezzo}) {
        for (qint64 oltre = 0; oltre <= 16; ++oltre) {
            const qint64 byte = multiplo + oltre;
            SCOPED_TRACE(byte);
            const QByteArray png = PngDi(byte);
            EXPECT_EQ(Scelta(u"pezzi.png"_s, png), QString());
            // Without its closing chunk.
            EXPECT_TRUE(Scelta(u"pezzi tagliato.png"_s, png.chopped(12)).contains(u"troncato"_s));
            const QByteArray jpeg = JpegDi(byte);
            EXPECT_EQ(Scelta(u"pezzi.jpg"_s, jpeg), QString());
            EXPECT_TRUE(Scelta(u"pezzi tagliato.jpg"_s, jpeg.chopped(1)).contains(u"troncato"_s));
        }
    }
}

} // namespace
