// The EAN/UPC encoders: check digits, encodings, fixed lengths, parity after a wrong code,
// UPC-E expansion and the text under the bars.
#include "UPCEAN.h"

#include <gtest/gtest.h>

using namespace UPCEAN;

namespace {

// Human-readable digits of the face are U+00C0 + d: \u00C0 is 0, \u00C2 is 2, \u00C4 is 4 ...

struct CasoControllo
{
    const char16_t *cifre;
    int atteso;
};

const CasoControllo casiControllo[] = {
    {u"400638133393", 1}, // sum 89: 10 - 9
    {u"03600029145", 2},
    {u"9638507", 4},
    {u"01234500006", 5},  // the expansion of UPC-E 123456
    {u"123000000000", 0}, // sum 10: a multiple of ten gives 0, not 10
    {u"", 0},
    {u"12a4", -1}, // not a digit: no check digit
    {u" 123", -1},
};

TEST(UPCEAN, CifraControllo)
{
    for (const auto &c : casiControllo)
        EXPECT_EQ(CifraControllo(QString::fromUtf16(c.cifre)), c.atteso) << QString::fromUtf16(c.cifre).toStdString();
}

struct CasoCodifica
{
    QString (*codifica)(const QString &);
    const char16_t *cifre;
    const char16_t *atteso;
};

const CasoCodifica casiCodifica[] = {
    // first digit 4: parity ABAABB; check digit 1 -> "B"
    {CodificaEAN13, u"400638133393", u"\u00C4(0Q63YR*DDDJDB)"},
    // a 13th character (the check digit) is dropped and computed again
    {CodificaEAN13, u"4006381333931", u"\u00C4(0Q63YR*DDDJDB)"},
    {CodificaEAN13, u"4006381333939999", u"\u00C4(0Q63YR*DDDJDB)"},
    // zeros are added at the end: 123000000000, parity AABABB, check 0
    {CodificaEAN13, u"123", u"\u00C1(23Q0QQ*AAAAAA)"},
    // first digit 0: all odd parity; the last of the twelve is a data digit, check 0
    {CodificaEAN13, u"012345678905", u"\u00C0(123456*HIJAFA)"},
    // check digit 4 -> "E"
    {CodificaEAN8, u"9638507", u"(9638*FAHE)"},
    {CodificaEAN8, u"96385074", u"(9638*FAHE)"},
    // 9600000: check digit 3*(0+0+0+9)+... = 9*3+6 = 33 -> 7
    {CodificaEAN8, u"96", u"(9600*AAAH)"},
    // number system 0 as bars "a", check 2 as bars "s" and as the last readable digit
    {CodificaUPCA, u"03600029145", u"\u00C0(a36000*CJBEFs)\u00C2"},
    {CodificaUPCA, u"036000291452", u"\u00C0(a36000*CJBEFs)\u00C2"},
    // expansion 01234500006, check 5, parity BAABBA
    {CodificaUPCE, u"123456", u"\u00C0(R23UV6+\u00C5"},
    {CodificaUPCE, u"1234567", u"\u00C0(R23UV6+\u00C5"},
    // 123000 expands to 01200000300 (last digit 0..2 rule), check 4, parity BABBAA
    {CodificaUPCE, u"123", u"\u00C0(R2TQ00+\u00C4"},
    // not made of digits: nothing, whatever the position of the fault
    {CodificaEAN13, u"x00638133393", u""},
    {CodificaEAN13, u"40063813339-", u""},
    {CodificaEAN8, u"96 8507", u""},
    {CodificaUPCA, u"A3600029145", u""},
    {CodificaUPCE, u"12345\u00E9", u""},
};

TEST(UPCEAN, Codifiche)
{
    for (const auto &c : casiCodifica) {
        const QString cifre = QString::fromUtf16(c.cifre);
        EXPECT_EQ(c.codifica(cifre), QString::fromUtf16(c.atteso)) << cifre.toStdString();
    }
}

TEST(UPCEAN, LunghezzeFisse)
{
    for (const char16_t *s : {u"", u"1", u"12345678901234567890"}) {
        const QString cifre = QString::fromUtf16(s);
        EXPECT_EQ(CodificaEAN13(cifre).size(), 16);
        EXPECT_EQ(CodificaEAN8(cifre).size(), 11);
        EXPECT_EQ(CodificaUPCA(cifre).size(), 17);
        EXPECT_EQ(CodificaUPCE(cifre).size(), 10);
    }
}

TEST(UPCEAN, UnCodiceErratoNonRiusaLaParitaPrecedente)
{
    // A first digit 9 sets parity ABBABA; a following call whose first character is not a digit
    // must not draw with it, and the call after that must be as if made first.
    EXPECT_EQ(CodificaEAN13(u"912345678904"_qs), u"\u00C9(1ST4V6*HIJAEE)"_qs);
    EXPECT_TRUE(CodificaEAN13(u"?12345678904"_qs).isEmpty());
    EXPECT_EQ(CodificaEAN13(u"400638133393"_qs), u"\u00C4(0Q63YR*DDDJDB)"_qs);
}

struct CasoEspansione
{
    const char16_t *upce;
    const char16_t *upca;
};

const CasoEspansione casiEspansione[] = {
    {u"0123450", u"01200000345"}, // last digit 0..2: it follows the first two, four zeros, then d3 d4 d5
    {u"0123451", u"01210000345"},
    {u"0123452", u"01220000345"},
    {u"0123453", u"01230000045"}, // 3: five zeros before d4 d5
    {u"0123454", u"01234000005"}, // 4: five zeros before d5
    {u"0123455", u"01234500005"}, // 5..9: four zeros before d6
    {u"0123456", u"01234500006"},
    {u"0123459", u"01234500009"},
    {u"1123456", u"11234500006"}, // the number system is carried over
    {u"012345x", u""},            // last character not a digit
    {u"0x23456", u""},            // any character not a digit
    {u"012345", u""},             // too short
    {u"01234567", u""},           // too long
};

TEST(UPCEAN, EspandiUPCE)
{
    for (const auto &c : casiEspansione)
        EXPECT_EQ(EspandiUPCE(QString::fromUtf16(c.upce)), QString::fromUtf16(c.upca))
            << QString::fromUtf16(c.upce).toStdString();
}

struct CasoComando
{
    const char16_t *tipo;
    const char16_t *campo;
    int nCar;
    const char16_t *testo;
    bool errore;
};

const CasoComando casiComando[] = {
    {u"EAN13", u"400638133393", 0, u"\u00C4(0Q63YR*DDDJDB)", false},
    {u"EAN13", u"400638133393 lotto 7", 12, u"\u00C4(0Q63YR*DDDJDB)", false}, // NCar keeps the digits only
    {u"EAN13", u"400638133393 lotto 7", 0, u"", true},  // the whole field is no code: never cut to one
    {u"EAN13", u"40063813339 lotto 7", 0, u"", true},                         // a blank among the 12
    {u"EAN13", u"12345 12345", -1, u"", true},                                // a blank is not a digit
    {u"EAN8", u"9638507", 3, u"", true},                  // NCar leaves three digits: no EAN-8, never 9630000
    {u"EAN8", u"96385074 lotto", 8, u"(9638*FAHE)", false}, // NCar keeps the code with its right check digit
    {u"UPC-A", u"03600029145", 0, u"\u00C0(a36000*CJBEFs)\u00C2", false},
    {u"UPC-E", u"123456", 0, u"\u00C0(R23UV6+\u00C5", false},
    {u"EAN13", u"", 0, u"", false}, // an empty field draws nothing and is no fault
    {u"UPC-E", u"   ", 0, u"", false},
    {u"", u"Lotto 12/B", 0, u"Lotto 12/B", false},          // no symbology: the text itself
    {u"Code39", u"ABC", 2, u"AB", false},                   // unknown symbology: the text itself, cut by NCar
    {u"ean13", u"400638133393", 0, u"400638133393", false}, // the type is matched exactly
};

TEST(UPCEAN, TestoCodiceABarre)
{
    for (const auto &c : casiComando) {
        const auto r = TestoCodiceABarre(QString::fromUtf16(c.tipo), QString::fromUtf16(c.campo), c.nCar);
        const std::string caso =
            QString::fromUtf16(c.tipo).toStdString() + "/" + QString::fromUtf16(c.campo).toStdString();
        EXPECT_EQ(r.testo, QString::fromUtf16(c.testo)) << caso;
        EXPECT_EQ(!r.errore.isEmpty(), c.errore) << caso;
    }
}

} // namespace
