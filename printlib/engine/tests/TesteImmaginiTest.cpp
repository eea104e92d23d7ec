// What a picture's header tells is taken at its word before any pixel is read: a BMP whose
// width, height and bits give more bytes than a 64-bit count holds is refused by its header (its
// expected length computed so that no header overflows it), as is one beyond what the reader
// may hold; a GIF is charged and bounded by the logical screen its decoder paints on, not by
// its frame.
#include "ImmaginiLette.h"
#include "LavoroPagina.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

void Parola32(QByteArray &b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b += char((v >> (8 * i)) & 0xFF);
}

void Parola16(QByteArray &b, quint32 v)
{
    b += char(v & 0xFF);
    b += char((v >> 8) & 0xFF);
}

// An 88-byte BMP file whose header says `larghezza` x `altezza` pixels of `bit` bits, uncompressed.
QByteArray Bmp88(quint32 larghezza, quint32 altezza, quint32 bit)
{
    QByteArray b("BM");
    Parola32(b, 88);
    Parola32(b, 0);
    Parola32(b, 54);
    Parola32(b, 40);
    Parola32(b, larghezza);
    Parola32(b, altezza);
    Parola16(b, 1);
    Parola16(b, bit);
    Parola32(b, 0); // uncompressed
    Parola32(b, 0);
    Parola32(b, 2835);
    Parola32(b, 2835);
    Parola32(b, 0);
    Parola32(b, 0);
    b += QByteArray(88 - b.size(), '\xFF');
    return b;
}

// A GIF of one pixel on a logical screen of `larghezza` x `altezza`.
QByteArray GifSuSchermo(quint32 larghezza, quint32 altezza)
{
    QByteArray b("GIF89a");
    Parola16(b, larghezza);
    Parola16(b, altezza);
    b += char(0x80); // a global palette of 2 colours
    b += '\0';
    b += '\0';
    b += QByteArray("\xFF\x00\x00\x00\x00\x00", 6);
    b += ',';
    Parola16(b, 0);
    Parola16(b, 0);
    Parola16(b, 1);
    Parola16(b, 1);
    b += '\0';
    b += char(2);                             // code size
    b += QByteArray("\x02\x44\x01\x00", 4); // clear, 0, end
    b += ';';
    return b;
}

const QString OltreIlLettore = u"che il lettore di immagini può occupare. Non è disegnata."_s;

TEST(TesteImmagini, LeMisureDellIntestazioneSonoPreseInParola)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const quint32 massimo = 0x7FFFFFFF;
    const struct
    {
        const char *caso;
        QByteArray file;
        const char *nome;
        QString detto; // what its refusal says; empty when it is taken
    } casi[] = {
        {"bmp di un punto", Bmp88(1, 1, 24), "uno.bmp", QString()},
        // Within a 64-bit count and within what the reader holds: only its length is short.
        {"bmp 200 x 200 in 88 byte", Bmp88(200, 200, 24), "corto.bmp", u"L'immagine non è intera"_s},
        // Within a 64-bit count, beyond the reader.
        {"bmp 65535 x 65535", Bmp88(65535, 65535, 24), "grande.bmp", OltreIlLettore},
        // Row bytes times height just under 2^63, then past it: the header alone refuses both.
        {"bmp al limite del conto", Bmp88(massimo, 0x3FFFFFFF, 32), "limite.bmp", OltreIlLettore},
        {"bmp oltre il conto", Bmp88(massimo, massimo, 32), "oltre.bmp", OltreIlLettore},
        {"bmp oltre il conto, 65535 bit", Bmp88(massimo, massimo, 65535), "bit.bmp", OltreIlLettore},
        {"bmp di misure negative estreme", Bmp88(0x80000000u, 0x80000000u, 65535), "negativa.bmp", OltreIlLettore},
        // A GIF is read onto its screen: beyond the reader.
        {"gif di un punto su uno schermo di 65535 x 65535", GifSuSchermo(65535, 65535), "enorme.gif", OltreIlLettore},
        {"gif di un punto su uno schermo di un punto", GifSuSchermo(1, 1), "piccola.gif", QString()},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const QString file = dir.filePath(QString::fromUtf8(c.nome));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.file);
        }
        ImmaginiNuovaLettura();
        BilancioLavoro bilancio(LavoroPaginaMassimo);
        const ImmagineLetta letta = LeggiImmagine(file);
        if (c.detto.isEmpty()) {
            EXPECT_FALSE(letta.immagine.isNull()) << letta.errore.toStdString();
            continue;
        }
        EXPECT_TRUE(letta.immagine.isNull());
        EXPECT_TRUE(letta.errore.contains(c.detto)) << letta.errore.toStdString();
        if (c.detto == OltreIlLettore) {
            EXPECT_TRUE(letta.errore.contains(QString::number(QImageReader::allocationLimit()) + u" MB"_s))
                << letta.errore.toStdString();
        }
    }
}

// A GIF of one pixel on a screen of 4000 x 4000 is decoded onto the whole screen: charged as
// 16 million pixels, not as one. On a budget that holds one pixel's decoding and not the
// screen's, the page runs out before the picture is decoded.
TEST(TesteImmagini, UnaGifCostaIlSuoSchermo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"schermo.gif"_s);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GifSuSchermo(4000, 4000));
    }
    const qint64 schermo = (4000LL * 4000 + 639) / 640; // the pixels decoded, in units
    for (const qint64 bilancio : {schermo / 2, schermo + 100}) {
        SCOPED_TRACE(bilancio);
        ImmaginiNuovaLettura();
        BilancioLavoro b(bilancio);
        bool esaurito = false;
        try {
            const ImmagineLetta letta = LeggiImmagine(file);
            EXPECT_EQ(letta.immagine.size(), QSize(4000, 4000)) << letta.errore.toStdString();
        } catch (const LavoroEsaurito &) {
            esaurito = true;
        }
        EXPECT_EQ(esaurito, bilancio < schermo);
    }
}

} // namespace
