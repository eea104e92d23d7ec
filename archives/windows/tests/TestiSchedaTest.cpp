// Conversions of the archive cards: the number a text begins with, numbers written for
// the archive, and the fields' values shown in the boxes.
#include <gtest/gtest.h>

#include "archives/windows/TestiScheda.h"

namespace {

TEST(TestiScheda, NumeroInizialeLettoConIlPunto)
{
    const struct
    {
        const char *testo;
        double valore;
    } casi[] = {
        {"12", 12},     {"12,5", 12}, // the comma ends the number
        {" -5", -5},    {"0", 0},        {"", 0},
        {"abc", 0},     {"1.5e2x", 150}, {"3e", 3}, // an exponent without digits is not read
        {"1 2 3", 123}, {".5", 0.5},     {"+7", 7},
    };
    for (const auto &c : casi)
        EXPECT_DOUBLE_EQ(NumeroIniziale(QString::fromLatin1(c.testo)), c.valore) << c.testo;
}

TEST(TestiScheda, NumeriPerLArchivio)
{
    const struct
    {
        const char *casella, *archivio;
    } casi[] = {
        {"235,5", " 235.5"},     {"-3", "-3"},          {"0", " 0"},
        {"1,2E-05", " 1.2E-05"}, {"210000", " 210000"}, {"1.000", " 1000"}, // grouping dot
    };
    for (const auto &c : casi)
        EXPECT_EQ(ConvertiPerArchivio(QString::fromLatin1(c.casella)), QString::fromLatin1(c.archivio)) << c.casella;
    EXPECT_FALSE(ConvertiPerArchivio(QStringLiteral("12a")));
    EXPECT_FALSE(ConvertiPerArchivio(QString()));
}

TEST(TestiScheda, ValoriDeiCampiNelleCaselle)
{
    EXPECT_EQ(TestoCampo(QVariant(235.5)), QStringLiteral("235,5"));
    EXPECT_EQ(TestoCampo(QVariant(qlonglong(41))), QStringLiteral("41"));
    EXPECT_EQ(TestoCampo(QVariant(1.2e-5)), QStringLiteral("0,000012"));
    EXPECT_EQ(TestoCampo(QVariant(QStringLiteral("S235"))), QStringLiteral("S235"));
    EXPECT_TRUE(TestoCampo(QVariant()).isEmpty());
    EXPECT_EQ(TestoConSegno(1), QStringLiteral(" 1"));
    EXPECT_EQ(TestoConSegno(-2), QStringLiteral("-2"));
}

} // namespace
