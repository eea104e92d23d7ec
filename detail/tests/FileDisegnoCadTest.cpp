// The CAD drawing file's records byte for byte, number printing, pens, and writes that
// fail or texts the file cannot hold, which stop the writing.
#include <QBuffer>
#include <functional>
#include <gtest/gtest.h>

#include "SupportoDettaglio.h"
#include "detail/FileDisegnoCad.h"
#include "detail/SuperficieCad.h"

namespace {

struct CasoScrittura
{
    const char *nome;
    std::function<void(FileDisegnoCad &)> scrivi;
    QByteArray atteso;
};

QByteArray scrivi(const std::function<void(FileDisegnoCad &)> &f)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    FileDisegnoCad file(b);
    f(file);
    EXPECT_TRUE(file.ok());
    return b.data();
}

class ScritturaCad : public testing::TestWithParam<CasoScrittura>
{
};

TEST_P(ScritturaCad, WritesTheRecordByteForByte)
{
    EXPECT_EQ(scrivi(GetParam().scrivi), GetParam().atteso);
}

const CasoScrittura casi[] = {
    {"Header", [](FileDisegnoCad &f) { f.intestazione(); },
     // whole numbers between blanks, the two texts bare
     " 15 \r\n 5 \r\nOFF\r\n 5 \r\nOFF\r\n 5 \r\n"},
    {"FilledCircle",
     [](FileDisegnoCad &f) {
         f.colorecad = 16711680;
         f.spessorecad = 0.1f;
         f.tipolineacad = 0;
         f.discerchiopienocad(33, 57, 1.2);
     },
     // kind 6, the colour twice, centre 3,3 5,7 and the rightmost point 3,42 5,7
     "Cerchio\r\n 6 \r\n 16711680 \r\n 16711680 \r\n 0,1 \r\n 0 \r\n 3,3 \r\n 5,7 \r\n 3,42 \r\n 5,7 \r\n"},
    {"OutlineCircle", [](FileDisegnoCad &f) { f.discerchiocad(0, -10, 0); },
     // kind 7; radius 0 and a negative centre are written like any other value
     "Cerchio\r\n 7 \r\n 0 \r\n 0 \r\n 0,1 \r\n 0 \r\n 0 \r\n-1 \r\n 0 \r\n-1 \r\n"},
    {"NegativeCoordinatesAndWidthZero",
     [](FileDisegnoCad &f) {
         f.colorecad = 32896;
         f.spessorecad = 0;
         f.tipolineacad = 1;
         f.dislineacad(-15, 20, 30, -4.5);
     },
     // the minus sign takes the leading blank's place; width 0 is a whole number
     "Linea\r\n 32896 \r\n 0 \r\n 1 \r\n-1,5 \r\n 2 \r\n 3 \r\n-0,45 \r\n"},
    {"WidthHalf",
     [](FileDisegnoCad &f) {
         f.spessorecad = 0.5f;
         f.dislineacad(123.4567, 0.05, 1e-6, 100000);
     },
     // 0,5; the shortest form of each tenth; a tiny value in the exponent form
     "Linea\r\n 0 \r\n 0,5 \r\n 0 \r\n 12,34567 \r\n 0,005 \r\n 1E-07 \r\n 10000 \r\n"},
    {"LabelWithBlanksAndCommas",
     [](FileDisegnoCad &f) {
         f.scrivitestocad(100, 50, {0, 1, 0, 0, 1, 20, 16.5f, 0, 0}, QStringLiteral("Times New Roman"),
                          QStringLiteral("Muratura, in Forati  perché"));
     },
     // the nine values unchanged, the face and the label unquoted in the 8-bit set
     "Testo\r\n 10 \r\n 5 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n 20 \r\n 16,5 \r\n 0 \r\n 0 \r\n"
     "Times New Roman\r\nMuratura, in Forati  perch\xE9\r\n"},
    {"RectangleEdgeOrder", [](FileDisegnoCad &f) { f.disrettcad(10, 20, 50, 60); },
     // top left to right, right side down, bottom right to left, left side down
     "Linea\r\n 0 \r\n 0,1 \r\n 0 \r\n 1 \r\n 2 \r\n 5 \r\n 2 \r\n"
     "Linea\r\n 0 \r\n 0,1 \r\n 0 \r\n 5 \r\n 2 \r\n 5 \r\n 6 \r\n"
     "Linea\r\n 0 \r\n 0,1 \r\n 0 \r\n 5 \r\n 6 \r\n 1 \r\n 6 \r\n"
     "Linea\r\n 0 \r\n 0,1 \r\n 0 \r\n 1 \r\n 2 \r\n 1 \r\n 6 \r\n"},
};

INSTANTIATE_TEST_SUITE_P(Casi, ScritturaCad, testing::ValuesIn(casi),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(NumeroCad, PrintForm)
{
    const struct
    {
        float valore;
        const char *atteso;
    } casi[] = {
        {0.1f, " 0,1 "},        // zero before the comma
        {-0.25f, "-0,25 "},     // minus in place of the blank
        {250, " 250 "},         // whole: no separator
        {3.4199998f, " 3,42 "}, // seven significant digits at most
        {-0.0f, " 0 "},         // a negative zero is zero
    };
    for (const auto &c : casi)
        EXPECT_EQ(NumeroCad(c.valore), QString::fromLatin1(c.atteso)) << c.valore;
    EXPECT_EQ(NumeroCad(qint64(-7)), "-7 ");
}

TEST(SuperficieCad, PenOfEachCallBecomesTheRecordPen)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    FileDisegnoCad file(b);
    SuperficieCad cad(file);
    cad.linea({0, 0}, {10, 0}, Penna{9, 0.5f, TipoLinea::Tratteggiata});
    cad.linea({0, 0}, {10, 0}, Penna{4, 0.1f, TipoLinea::Punteggiata}); // dotted is written dashed
    cad.rettangolo({0, 0}, {10, 10}, Penna{0, 0.1f, TipoLinea::Continua});
    cad.cerchio({0, 0}, 1, true, Penna{6, 0, TipoLinea::Continua});
    TestoDisegno titolo{QStringLiteral("T"), QStringLiteral("Times New Roman"), 20, 0, 9, true, false};
    cad.testo({10, 10}, titolo);
    const QList<QByteArray> righe = b.data().split('\n');
    EXPECT_EQ(righe[1], " 16711680 \r");
    EXPECT_EQ(righe[2], " 0,5 \r");
    EXPECT_EQ(righe[3], " 1 \r");
    EXPECT_EQ(righe[9], " 128 \r");
    EXPECT_EQ(righe[11], " 1 \r");
    EXPECT_EQ(file.numeroRecord(), 2 + 4 + 1 + 1);
    // the title: 1 in lines 5 and 8, height 20
    const QByteArray testo = b.data().mid(b.data().indexOf("Testo"));
    EXPECT_EQ(testo,
              "Testo\r\n 1 \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n 20 \r\n 0 \r\n 0 \r\n 0 \r\n"
              "Times New Roman\r\nT\r\n");
}

TEST(FileDisegnoCad, FailedWriteIsReportedAndStopsWriting)
{
    DispositivoGuasto guasto(31); // the header exactly
    FileDisegnoCad file(guasto);
    file.intestazione();
    EXPECT_TRUE(file.ok());
    file.dislineacad(1, 2, 3, 4);
    file.dislineacad(1, 2, 3, 4);
    EXPECT_FALSE(file.ok());
    EXPECT_EQ(file.errore(), "disco pieno (simulato)");
    EXPECT_EQ(guasto.scritti.size(), 31);
}

// A text the file cannot hold as one line of the code page stops the file at its record.
TEST(FileDisegnoCad, TextTheFileCannotHoldStopsWriting)
{
    const struct
    {
        const char *caso;
        QString carattere, testo;
        const char *nelMessaggio;
    } casi[] = {
        {"outside the code page", QStringLiteral("Arial"), QString::fromUtf8("Sala Ω ≥ 5"),
         "Record 2 (Testo), testo \"Sala Ω ≥ 5\": il testo contiene caratteri che il file non può contenere (Ω≥)."},
        {"font face", QString::fromUtf8("Arial Ω"), QStringLiteral("T"), "tipo di carattere \"Arial Ω\""},
        {"two lines", QStringLiteral("Arial"), QStringLiteral("Cordolo\r\nc.a."), "va a capo"},
    };
    for (const auto &c : casi) {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        FileDisegnoCad file(b);
        file.dislineacad(1, 2, 3, 4);
        file.scrivitestocad(1, 2, {}, c.carattere, c.testo);
        file.dislineacad(1, 2, 3, 4);
        EXPECT_FALSE(file.ok()) << c.caso;
        EXPECT_TRUE(file.errore().contains(QString::fromUtf8(c.nelMessaggio))) << file.errore().toStdString();
        EXPECT_EQ(b.data().count("Linea"), 1) << c.caso; // nothing after the refused text
    }
    // Accented Italian text and the code page's own signs are written.
    EXPECT_TRUE(scrivi([](FileDisegnoCad &f) {
                    f.scrivitestocad(0, 0, {}, QStringLiteral("Arial"), QString::fromUtf8("Città – 5° € ±"));
                }).endsWith("Arial\r\nCitt\xE0 \x96 5\xB0 \x80 \xB1\r\n"));
}

} // namespace
