// The bitmap a page is saved as, read back by a reader of the format written here from its
// definition (not the library's image reader): every pixel as drawn, every value of each
// channel, row widths of every padding, the smallest picture and the resolution.
#include "EsportaBMP.h"

#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

struct BitmapLetta
{
    QString errore;
    int larghezza = 0, altezza = 0;
    qint32 puntiPerMetroX = 0, puntiPerMetroY = 0;
    QList<QRgb> pixel; // row by row from the top
};

// A BMP of 24 or 32 bits a pixel, uncompressed (or with the three plain masks of 32 bits), rows
// from the bottom unless the height is negative, each row padded to four bytes.
BitmapLetta LeggiBmp(const QByteArray &f)
{
    BitmapLetta r;
    const auto u16 = [&f](qsizetype i) { return qFromLittleEndian<quint16>(f.constData() + i); };
    const auto u32 = [&f](qsizetype i) { return qFromLittleEndian<quint32>(f.constData() + i); };
    const auto i32 = [&f](qsizetype i) { return qFromLittleEndian<qint32>(f.constData() + i); };
    if (f.size() < 54 || f.left(2) != "BM") {
        r.errore = QStringLiteral("non è un BMP");
        return r;
    }
    if (u32(2) != quint32(f.size()))
        r.errore = QStringLiteral("dimensione del file %1 invece di %2").arg(u32(2)).arg(f.size());
    const quint32 dati = u32(10);
    const qint32 w = i32(18), h = i32(22);
    const quint16 bit = u16(28);
    const quint32 compressione = u32(30);
    if (u16(26) != 1 || (bit != 24 && bit != 32) || (compressione != 0 && compressione != 3) || w <= 0 || h == 0) {
        r.errore = QStringLiteral("forma non letta: %1 bit, compressione %2").arg(bit).arg(compressione);
        return r;
    }
    r.larghezza = w;
    r.altezza = qAbs(h);
    r.puntiPerMetroX = i32(38);
    r.puntiPerMetroY = i32(42);
    const qsizetype riga = ((qsizetype(w) * bit / 8) + 3) / 4 * 4;
    if (dati + riga * r.altezza > quint32(f.size())) {
        r.errore = QStringLiteral("righe oltre la fine del file");
        return r;
    }
    for (int y = 0; y < r.altezza; ++y) {
        const qsizetype inizio = dati + riga * (h > 0 ? r.altezza - 1 - y : y);
        for (int x = 0; x < w; ++x) {
            const auto *p = reinterpret_cast<const uchar *>(f.constData() + inizio + qsizetype(x) * bit / 8);
            r.pixel.append(qRgb(p[2], p[1], p[0]));
        }
    }
    return r;
}

// Pictures of the sizes where the row padding differs and the smallest one, filled with every
// value of each channel and then a fixed random sequence: saved, read back pixel for pixel,
// with the resolution the page was drawn at.
TEST(BmpAndataRitorno, OgniPixelLettoComeDisegnato)
{
    QTemporaryDir cartella;
    QRandomGenerator caso(76);
    const QSize misure[] = {{1, 1}, {2, 3}, {3, 2}, {4, 1}, {5, 7}, {256, 3}, {794, 1123}};
    for (const QSize &m : misure) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(m.width()).arg(m.height()).toStdString());
        QImage img(m, QImage::Format_RGB32);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(11811);
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x) {
                const int i = y * m.width() + x;
                img.setPixel(x, y, i < 256 ? qRgb(i, 255 - i, (i * 7) & 255) : (caso.generate() & 0xFFFFFF));
            }
        const QString percorso = cartella.filePath(QStringLiteral("pagina.bmp"));
        QString errore;
        ASSERT_TRUE(SalvaBitmap(img, percorso, &errore)) << errore.toStdString();
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const BitmapLetta letta = LeggiBmp(f.readAll());
        ASSERT_TRUE(letta.errore.isEmpty()) << letta.errore.toStdString();
        ASSERT_EQ(letta.larghezza, m.width());
        ASSERT_EQ(letta.altezza, m.height());
        EXPECT_EQ(letta.puntiPerMetroX, 3780);
        EXPECT_EQ(letta.puntiPerMetroY, 11811);
        int diversi = 0;
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x)
                diversi += letta.pixel.at(y * m.width() + x) != (img.pixel(x, y) | 0xFF000000u);
        EXPECT_EQ(diversi, 0);
    }
}

} // namespace
