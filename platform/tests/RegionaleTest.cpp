// Numbers as the program reads and writes them: the decimal comma, singles, patterns,
// rounding half to even and values the type cannot hold.
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <gtest/gtest.h>

#include "platform/InteroSicuro.h"
#include "platform/Regionale.h"

using namespace Regionale;

struct NumCase
{
    const char *testo;
    bool numerico;
    double valore;
};

TEST(Regionale, IsNumericAndToNumber)
{
    const NumCase casi[] = {
        {"1,5", true, 1.5},                                                         // decimal comma
        {" 250 ", true, 250},                                                       // blanks around
        {"-0,4", true, -0.4},     {"+3", true, 3},       {"1.234,5", true, 1234.5}, // grouping dot
        {"1.5", true, 15},                               // a dot is a grouping mark on an Italian system
        {",5", true, 0.5},        {"1E+50", true, 1e50}, // exponent
        {"2,5e-3", true, 0.0025}, {"", false, 0},        {"   ", false, 0},         {"abc", false, 0},
        {"1,2,3", false, 0},      {"12a", false, 0},     {"-", false, 0},           {",", false, 0},
        {"1E", false, 0},         {".5", false, 0}, // a grouping mark needs a digit before it
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(IsNumeric(c.testo), c.numerico);
        const auto v = ToNumber(c.testo);
        ASSERT_EQ(v.has_value(), c.numerico);
        if (v) {
            EXPECT_DOUBLE_EQ(*v, c.valore);
        }
    }
}

TEST(Regionale, NumberTextOfSingles)
{
    const struct
    {
        float v;
        const char *atteso;
    } casi[] = {
        {0.8f, "0,8"}, // shortest form, 7 digits
        {0.0f, "0"},
        {250.0f, "250"},
        {1.05f, "1,05"},
        {-1.5f, "-1,5"},
        {0.4f, "0,4"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1,234568E+07"}, // beyond 7 digits: scientific
        {0.0001f, "0,0001"},
        {0.000001f, "1E-06"},
        {1.0f / 3.0f, "0,3333333"},
        {7850.0f, "7850"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.atteso);
        EXPECT_EQ(TestoNumero(c.v), QString::fromUtf8(c.atteso));
    }
    EXPECT_EQ(TestoNumero(1e50), "1E+50");
    EXPECT_EQ(TestoNumero(36.0), "36");
    EXPECT_EQ(TestoNumero(0.1), "0,1");
    EXPECT_EQ(TestoNumero(42), "42");
}

TEST(Regionale, Patterns)
{
    const struct
    {
        double v;
        const char *pattern;
        const char *atteso;
    } casi[] = {
        {3.14159, "##0.00", "3,14"},
        {0.5, "###0.00", "0,50"},       // at least one digit before the separator
        {1234.5, "###0.00", "1234,50"}, // no grouping
        {1234.5, "##,#0.00", "1.234,50"},
        {123456, "#,##0", "123.456"},             // a full first group: no separator before it
        {-123456.5, "#,##0.00", "-123.456,50"},
        {123456789, "#,##0", "123.456.789"},
        {1234567.25, "#,##0.00", "1.234.567,25"},
        {2.675, "0.00", "2,68"}, // halves away from zero on the decimal text
        {-2.675, "0.00", "-2,68"},
        {-0.001, "0.00", "0,00"}, // no negative zero
        {0.3, "####", ""},        // nothing for a value below 0,5
        {0.5, "####", "1"},
        {12.5, "###0", "13"},
        {0.000123, "###0.0000000", "0,0001230"},
        {1e50, "Scientific", "1,00E+50"},
        {12345.678, "Scientific", "1,23E+04"},
        {9.99, "##0.0", "10,0"},
        {0.3333, "0.000", "0,333"},
        {5, "##0", "5"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.atteso);
        EXPECT_EQ(Format(c.v, c.pattern), QString::fromUtf8(c.atteso));
    }
    // A single keeps 7 significant digits before rounding: 2.675f is 2,675 to the user.
    EXPECT_EQ(Format(2.675f, "0.00"), "2,68");
    EXPECT_EQ(Format(0.1f, "0.000"), "0,100");
}

TEST(Regionale, TextPatterns)
{
    EXPECT_EQ(FormatTesto("12,50", "@@@@@@@@@@ kN/mq"), "     12,50 kN/mq");
    EXPECT_EQ(FormatTesto("9999", "@@@"), "9999"); // longer text is not cut
    EXPECT_EQ(FormatTesto("36", "@@@"), " 36");
    EXPECT_EQ(FormatTesto("", "@@@@"), "    ");
    EXPECT_EQ(FormatTesto("1", "@@@@@ cm"), "    1 cm");
}

TEST(Regionale, HalfToEven)
{
    EXPECT_EQ(ArrotondaPari(2.5), 2);
    EXPECT_EQ(ArrotondaPari(3.5), 4);
    EXPECT_EQ(ArrotondaPari(-2.5), -2);
    EXPECT_EQ(ArrotondaPari(2.6), 3);
    // Beyond the range: the nearest end, never an undefined cast.
    EXPECT_EQ(ArrotondaPari(1e300), std::numeric_limits<qint64>::max());
    EXPECT_EQ(ArrotondaPari(-1e300), std::numeric_limits<qint64>::min());
    EXPECT_EQ(ArrotondaPari(std::nan("")), 0);
}

TEST(InteroSicuro, RefusesWhatTheTypeCannotHold)
{
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    struct Caso
    {
        double v;
        std::optional<qint16> i16;
        std::optional<qint32> i32;
        std::optional<qint64> i64;
    } casi[] = {
        {2.5, 2, 2, 2},                        // a half to the even number
        {-32768.4, -32768, -32768, -32768},    // rounds to the lowest qint16
        {32767.5, std::nullopt, 32768, 32768}, // rounds past the highest qint16
        {1e300, std::nullopt, std::nullopt, std::nullopt},
        {-1e300, std::nullopt, std::nullopt, std::nullopt},
        {9223372036854775807.0, std::nullopt, std::nullopt, std::nullopt}, // is 2^63, one past the end
        {-9223372036854775808.0, std::nullopt, std::nullopt, std::numeric_limits<qint64>::min()},
        {nan, std::nullopt, std::nullopt, std::nullopt},
        {inf, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(InteroSicuro<qint16>(c.v), c.i16) << c.v;
        EXPECT_EQ(InteroSicuro<qint32>(c.v), c.i32) << c.v;
        EXPECT_EQ(InteroSicuro<qint64>(c.v), c.i64) << c.v;
    }
    EXPECT_EQ(InteroSicuro<quint8>(-1), std::nullopt);
    EXPECT_EQ(InteroSicuro<quint8>(255), 255);
}

// Numbers of the common form ("-12,375", "0,25", "7") are read without the full parser; they must
// be the very same doubles, bit for bit, that the locale-free conversion gives for the same digits with a
// point, at every length up to where the shortcut stops and past it.
TEST(Regionale, NumeriComuniBitPerBit)
{
    quint64 seme = 88172645463325252ull; // xorshift: the same numbers every run
    const auto caso = [&seme] {
        seme ^= seme << 13;
        seme ^= seme >> 7;
        seme ^= seme << 17;
        return seme;
    };
    int provati = 0;
    for (int intere = 0; intere <= 9; ++intere)
        for (int decimali = 0; decimali <= 9; ++decimali)
            for (int k = 0; k < 200; ++k) {
                QString testo = caso() % 2 ? QStringLiteral("-") : QString();
                QByteArray c = testo.toLatin1();
                for (int i = 0; i < qMax(1, intere); ++i) {
                    // No leading zero, except for a whole part of 0 alone.
                    const char ch = intere == 0          ? '0'
                        : i == 0 && intere > 1 ? char('1' + caso() % 9)
                                               : char('0' + caso() % 10);
                    testo += QLatin1Char(ch);
                    c += ch;
                }
                if (decimali > 0) {
                    testo += QLatin1Char(',');
                    c += '.';
                    for (int i = 0; i < decimali; ++i) {
                        const char ch = char('0' + caso() % 10);
                        testo += QLatin1Char(ch);
                        c += ch;
                    }
                }
                const std::optional<double> letto = ToNumber(testo);
                double atteso = 0.0;
                std::from_chars(c.constData(), c.constData() + c.size(), atteso);
                ASSERT_TRUE(letto.has_value()) << testo.toStdString();
                ASSERT_EQ(std::memcmp(&*letto, &atteso, sizeof atteso), 0)
                    << testo.toStdString() << " " << *letto << " " << atteso;
                ++provati;
            }
    EXPECT_EQ(provati, 10 * 10 * 200);
    // Values known by hand, the sign of zero kept.
    EXPECT_EQ(*ToNumber(QStringLiteral("0,3")), 0.3);
    EXPECT_EQ(*ToNumber(QStringLiteral("-12,375")), -12.375);
    EXPECT_TRUE(std::signbit(*ToNumber(QStringLiteral("-0"))));
    EXPECT_EQ(*ToNumber(QStringLiteral("007")), 7.0);
}

// Past 15 digits a number is read by the whole conversion, whatever its length: the same
// double, and no sum of its digits that overflows on the way (the sanitizers' build says so).
TEST(Regionale, NumeriLunghiComeLaConversioneIntera)
{
    const QString nove(19, u'9'), uno(40, u'1'), sette(30, u'7'), tre(30, u'3'), molti(300, u'8');
    for (const QString &testo : {nove, uno, QStringLiteral("-") + sette + QStringLiteral(",5"), QStringLiteral("1,") + tre,
                                 molti + QStringLiteral(",25")}) {
        QByteArray c = testo.toLatin1();
        c.replace(',', '.');
        double atteso = 0.0;
        std::from_chars(c.constData(), c.constData() + c.size(), atteso);
        const std::optional<double> letto = ToNumber(testo);
        ASSERT_TRUE(letto.has_value()) << testo.toStdString();
        EXPECT_EQ(std::memcmp(&*letto, &atteso, sizeof atteso), 0) << testo.toStdString();
    }
}
