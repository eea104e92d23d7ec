// The barcode face: complete symbols, the standard's module widths, digits outside the bars,
// characters outside the set, exact rendering and a real reader's decoding.
#include "FacciaBarreEAN.h"
#include "UPCEAN.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace FacciaBarreEAN;

namespace {

// Dark and light modules from the first bar to the end of the last one.
QByteArray moduli(const Impaginazione &l)
{
    QByteArray m(l.fineUltimaBarra() - l.primaBarra(), '0');
    for (const Barra &b : l.barre)
        for (int i = 0; i < b.larghezza; ++i)
            m[b.x - l.primaBarra() + i] = '1';
    return m;
}

QString cifre(const Impaginazione &l)
{
    QString s;
    for (const Cifra &c : l.cifre)
        s += c.cifra;
    return s;
}

struct Simbolo
{
    const char *nome;
    QString codificato;
    const char *leggibile; // digits in the order they are printed
    int moduliBarre;       // from the start guard to the end guard
    const char *zbar;      // what a reader reports
};

std::vector<Simbolo> simboli()
{
    return {
        {"ean13", UPCEAN::CodificaEAN13(u"400638133393"_qs), "4006381333931", 95, "EAN-13:4006381333931"},
        {"ean8", UPCEAN::CodificaEAN8(u"9638507"_qs), "96385074", 67, "EAN-8:96385074"},
        {"upca", UPCEAN::CodificaUPCA(u"03600029145"_qs), "036000291452", 95, "UPC-A:036000291452"},
        {"upce", UPCEAN::CodificaUPCE(u"123456"_qs), "01234565", 51, "UPC-E:01234565"},
    };
}

TEST(FacciaBarreEAN, SimboliCompleti)
{
    for (const Simbolo &s : simboli()) {
        const Impaginazione l = Impagina(s.codificato);
        EXPECT_EQ(l.fineUltimaBarra() - l.primaBarra(), s.moduliBarre) << s.nome;
        EXPECT_EQ(cifre(l), QString::fromLatin1(s.leggibile)) << s.nome;
        EXPECT_EQ(l.caratteriNonDisegnati, 0) << s.nome;
        // Guards reach below the ordinary bars at both ends.
        EXPECT_EQ(l.barre.front().altezza, AltezzaGuardia) << s.nome;
        EXPECT_EQ(l.barre.back().altezza, AltezzaGuardia) << s.nome;
    }
}

TEST(FacciaBarreEAN, ModuliDelloStandard)
{
    // Published module patterns of two symbols, guards included.
    const struct
    {
        QString codificato;
        const char *atteso;
    } casi[] = {
        // EAN-8 96385074: 101, L9 L6 L3 L8, 01010, R5 R0 R7 R4, 101
        {UPCEAN::CodificaEAN8(u"9638507"_qs),
         "101"
         "0001011"
         "0101111"
         "0111101"
         "0110111"
         "01010"
         "1001110"
         "1110010"
         "1000100"
         "1011100"
         "101"},
        // UPC-E 123456, check 5, parity even-odd-odd-even-even-odd; end guard 010101 (its last bar ends it)
        {UPCEAN::CodificaUPCE(u"123456"_qs),
         "101"
         "0110011"
         "0010011"
         "0111101"
         "0011101"
         "0111001"
         "0101111"
         "010101"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(moduli(Impagina(c.codificato)), QByteArray(c.atteso)) << c.atteso;
}

TEST(FacciaBarreEAN, CifreFuoriDalleBarre)
{
    const Impaginazione ean13 = Impagina(UPCEAN::CodificaEAN13(u"400638133393"_qs));
    EXPECT_LE(ean13.cifre.front().x + LarghezzaCifra, ean13.primaBarra()); // first digit before the start guard
    const Impaginazione upca = Impagina(UPCEAN::CodificaUPCA(u"03600029145"_qs));
    EXPECT_LE(upca.cifre.front().x + LarghezzaCifra, upca.primaBarra());
    EXPECT_GE(upca.cifre.back().x, upca.fineUltimaBarra()); // check digit after the end guard
    // UPC-A number-system and check-digit bars are as long as the guards.
    for (const Barra &b : upca.barre)
        if (b.x < upca.primaBarra() + 10 || b.x >= upca.fineUltimaBarra() - 10) {
            EXPECT_EQ(b.altezza, AltezzaGuardia) << b.x;
        }
}

TEST(FacciaBarreEAN, CaratteriFuoriDalSet)
{
    const Impaginazione l = Impagina(u"1 %"_qs);
    EXPECT_EQ(l.caratteriNonDisegnati, 2);
    EXPECT_EQ(l.larghezza, 3 * LarghezzaCifra);
    EXPECT_EQ(cifre(l), u"1"_qs);
    EXPECT_TRUE(RenderSimbolo(u"  "_qs, 2).isNull());
    EXPECT_TRUE(RenderSimbolo(QString(), 2).isNull());
}

// Every module of the rendered symbol is whole pixels of one colour, in the pattern of the layout,
// with light quiet zones of at least the published minimum on both sides.
TEST(FacciaBarreEAN, RenderModuliEsatti)
{
    for (int modulo : {1, 2, 3}) {
        for (const Simbolo &s : simboli()) {
            const Impaginazione l = Impagina(s.codificato);
            const QImage img = RenderSimbolo(s.codificato, modulo);
            ASSERT_FALSE(img.isNull());
            const int origine = std::max(0, ZonaMutaSinistra - l.primaBarra()); // module of x = 0
            const int riga = (3 + AltezzaBarra / 2) * modulo;                   // across every bar
            const QByteArray atteso = moduli(l);
            QByteArray letto;
            for (int m = 0; m < img.width() / modulo; ++m) {
                const QRgb primo = img.pixel(m * modulo, riga);
                for (int k = 1; k < modulo; ++k)
                    ASSERT_EQ(img.pixel(m * modulo + k, riga), primo) << s.nome << " modulo " << m;
                ASSERT_TRUE(primo == qRgb(0, 0, 0) || primo == qRgb(255, 255, 255)) << s.nome;
                letto += primo == qRgb(0, 0, 0) ? '1' : '0';
            }
            const int inizio = origine + l.primaBarra();
            EXPECT_EQ(letto.mid(inizio, atteso.size()), atteso) << s.nome << " " << modulo;
            EXPECT_GE(inizio, ZonaMutaSinistra);
            EXPECT_EQ(letto.left(inizio).count('1'), 0) << s.nome;
            EXPECT_EQ(letto.mid(inizio + atteso.size()).count('1'), 0) << s.nome;
            EXPECT_GE(letto.size() - inizio - atteso.size(), ZonaMutaDestra) << s.nome;
            // Each readable digit leaves ink in its cell below the bars.
            for (const Cifra &c : l.cifre) {
                int scuri = 0;
                for (int y = (3 + CimaCifre) * modulo; y < (3 + ModuliPerEm) * modulo; ++y)
                    for (int x = (origine + c.x) * modulo; x < (origine + c.x + LarghezzaCifra) * modulo; ++x)
                        scuri += qGray(img.pixel(x, y)) < 128;
                EXPECT_GT(scuri, 0) << s.nome << " cifra " << c.x;
            }
        }
    }
}

TEST(FacciaBarreEAN, LettoDaUnLettoreDiCodici)
{
    const QString zbarimg = QStandardPaths::findExecutable(u"zbarimg"_qs);
    if (zbarimg.isEmpty())
        GTEST_SKIP() << "zbarimg missing";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Simbolo &s : simboli()) {
        const QString file = dir.filePath(QString::fromLatin1(s.nome) + u".png"_qs);
        ASSERT_TRUE(RenderSimbolo(s.codificato, 4).save(file, "PNG"));
        QProcess p;
        // UPC-A and UPC-E are reported as such, not folded into EAN-13.
        p.start(zbarimg, {u"-q"_qs, u"-Supca.enable=1"_qs, u"-Supce.enable=1"_qs, file});
        ASSERT_TRUE(p.waitForFinished(-1)) << s.nome;
        EXPECT_EQ(QString::fromLatin1(p.readAllStandardOutput()).trimmed(), QString::fromLatin1(s.zbar)) << s.nome;
    }
}

} // namespace
