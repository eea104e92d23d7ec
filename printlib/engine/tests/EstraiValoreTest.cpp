// Reading command strings: the key reader, the value conversions and the kind names, in
// the regional format.
#include "EstraiValore.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct CasoChiave
{
    const char *chiave;
    const char *specifica;
    const char *atteso; // nullptr: no value (a null text)
};

const CasoChiave casiChiave[] = {
    {"|x1=", "|x1=12,5|y1=3|", "12,5"},
    {"|y1=", "|x1=12,5|y1=3|", "3"},             // last key, closed by the final bar
    {"|x2=", "|x1=12,5|y1=3|", nullptr},         // missing key
    {"|X1=", "|x1=12,5|y1=3|", nullptr},         // keys are case-sensitive
    {"|Testo=", "|Testo=a=b|", "a=b"},           // a stray "=" belongs to the value
    {"|Testo=", "|Testo=|", ""},                 // present but empty: empty, not missing
    {"|Col=", "|Col=255", nullptr},              // no closing bar
    {"|x1=", "|x1=1|x1=2|", "1"},                // the first occurrence counts
    {"|x1=", "|xx1=5|x1=7|", "7"},               // a key never matches inside a longer key
    {"|Grassetto=", "|Grassetto=Vero|", "True"}, // regional Booleans
    {"|Grassetto=", "|Grassetto=Falso|", "False"},
    {"|Grassetto=", "|Grassetto=vero|", "vero"}, // other spellings stay as they are
    {"|Col=", "|Col=16.711.680|", "16711680"},   // white written with grouping
    {"|Col=", "|Col=16 711 680|", "16711680"},
    {"|Col=", "|Col=16.711.681|", "16.711.681"},   // any other grouped number is unchanged
    {"|Col=", "|Col= 16.711.680|", " 16.711.680"}, // the comparison is exact
    {"", "|x1=1|", nullptr},                       // an empty key finds nothing
    {"|a|b=", "|a|b=4|", nullptr},                 // a bar inside the key: no value, no crash
    {"x1=", "x1=5|", "5"},                         // a key without its bar
    {"|x1=", "", nullptr},
    {"|x1=", "|x1=99999999999999999999999999999|", "99999999999999999999999999999"},
    {"x1=", "|ax1=2|x1=3|", "2"}, // without its bar a key may stand inside another
    {"|", "|x1=1|", "x1=1"}, // the bar alone: what runs to the next bar
    {"|Chiave Lunga Oltre Trentadue Caratteri=", "|a=1|Chiave Lunga Oltre Trentadue Caratteri=7|", "7"},
    {"|x1=", "|x1", nullptr}, // the string ends inside the key
};

TEST(EstraiValore, LeggeIlValoreDellaChiave)
{
    for (const CasoChiave &c : casiChiave) {
        SCOPED_TRACE(std::string(c.chiave) + " in " + c.specifica);
        const QString v = clsEstrai_Valore(QString::fromUtf8(c.chiave), QString::fromUtf8(c.specifica));
        if (!c.atteso) {
            EXPECT_TRUE(v.isNull()) << v.toStdString();
        } else {
            EXPECT_FALSE(v.isNull());
            EXPECT_EQ(v, QString::fromUtf8(c.atteso));
        }
        // The numbers read in place are those of the value read.
        EXPECT_EQ(NumeroChiave(QString::fromUtf8(c.chiave), QString::fromUtf8(c.specifica)), NumeroValore(v));
        EXPECT_EQ(InteroChiave(QString::fromUtf8(c.chiave), QString::fromUtf8(c.specifica)), InteroValore(v));
    }
}

struct CasoNumero
{
    const char *valore; // nullptr: the key was missing
    std::optional<double> numero;
    std::optional<qint32> intero;
};

const CasoNumero casiNumero[] = {
    {nullptr, 0.0, 0},                // missing reads as 0
    {"", std::nullopt, std::nullopt}, // present but empty is a conversion error
    {"12,5", 12.5, 12},               // decimal comma; 12,5 rounds to the even 12
    {"13,5", 13.5, 14},
    {"-3,25", -3.25, -3},
    {" \t12,5 ", 12.5, 12}, // blanks around it
    {"1,5e2", 150.0, 150},
    {"0,1234567890123456789012345678901234567890123456789012345678901234567890", 0.12345678901234568, 0},
    {"16711680", 16711680.0, 16711680},
    {"16.711.681", 16711681.0, 16711681}, // regional grouping
    {"1.234,5", 1234.5, 1234},
    {"abc", std::nullopt, std::nullopt},
    {"12,5mm", std::nullopt, std::nullopt},
    {"1E+400", std::nullopt, std::nullopt},       // beyond a double
    {"99999999999999999999", 1e20, std::nullopt}, // beyond a 32-bit integer
    {"2147483647", 2147483647.0, std::numeric_limits<qint32>::max()},
    {"2147483648", 2147483648.0, std::nullopt},
    {"-2147483648", -2147483648.0, std::numeric_limits<qint32>::min()},
};

TEST(EstraiValore, ConverteINumeriRegionali)
{
    for (const CasoNumero &c : casiNumero) {
        const QString valore = c.valore ? QString::fromUtf8(c.valore) : QString();
        SCOPED_TRACE(c.valore ? c.valore : "(mancante)");
        EXPECT_EQ(NumeroValore(valore), c.numero);
        EXPECT_EQ(InteroValore(valore), c.intero);
        EXPECT_EQ(NumeroOZero(valore), c.numero.value_or(0.0));
        EXPECT_EQ(InteroOZero(valore), c.intero.value_or(0));
        // Read in place from a command string.
        const QString s = c.valore ? u"|a=1|v="_s + valore + u"|b=2|"_s : u"|a=1|b=2|"_s;
        EXPECT_EQ(NumeroChiave(u"|v="_s, s), c.numero);
        EXPECT_EQ(InteroChiave(u"|v="_s, s), c.intero);
    }
}

TEST(EstraiValore, ConverteIBooleani)
{
    struct Caso
    {
        const char *valore;
        std::optional<bool> atteso;
    } casi[] = {
        {nullptr, false}, // missing reads as False
        {"True", true},
        {"False", false},
        {"true", true}, // any case
        {"-1", true},   // a number: not 0 is True
        {"0", false},
        {"", std::nullopt}, // empty or unreadable: conversion error
        {"Forse", std::nullopt},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.valore ? c.valore : "(mancante)");
        EXPECT_EQ(BooleanoValore(c.valore ? QString::fromUtf8(c.valore) : QString()), c.atteso);
    }
    // Through the reader, the regional words become readable Booleans.
    EXPECT_EQ(BooleanoValore(clsEstrai_Valore(QStringLiteral("|Opaco="), QStringLiteral("|Opaco=Vero|"))), true);
}

TEST(EstraiValore, RiconosceSoloINomiDeiComandi)
{
    EXPECT_EQ(NomiComandi().size(), 56);
    for (const QString &nome : NomiComandi())
        EXPECT_TRUE(ComandoValido(nome)) << nome.toStdString();
    for (const char *nome : {"testo", "Testo ", " Testo", "Label", "", "New page", "Campo"})
        EXPECT_FALSE(ComandoValido(QString::fromUtf8(nome))) << nome;
}

} // namespace
