// The Windows-1252 code page: Italian text round trips, characters it cannot hold become
// question marks and are reported, every byte survives.
#include <gtest/gtest.h>
#include <iterator>

#include "platform/Cp1252.h"

TEST(Cp1252, ItalianTextRoundTrips)
{
    const QString testo = QString::fromUtf8("Città, perché è così: più € – “solaio”");
    bool lossless = false;
    const QByteArray b = Cp1252::fromUnicode(testo, &lossless);
    EXPECT_TRUE(lossless);
    // à E0, é E9, è E8, ì EC, ù F9, € 80, en dash 96, curly quotes 93 and 94.
    EXPECT_EQ(b, QByteArray("Citt\xE0, perch\xE9 \xE8 cos\xEC: pi\xF9 \x80 \x96 \x93solaio\x94"));
    EXPECT_EQ(Cp1252::toUnicode(b), testo);
}

TEST(Cp1252, UnmappableCharactersBecomeQuestionMarks)
{
    bool lossless = true;
    const QByteArray b = Cp1252::fromUnicode(QString::fromUtf8("α=1"), &lossless);
    EXPECT_FALSE(lossless);
    EXPECT_EQ(b, QByteArray("?=1"));
}

// What a refusal names: each character the code page cannot hold, once, in order; a
// character outside the basic plane counts as one.
TEST(Cp1252, UnrepresentableCharactersAreNamedOnce)
{
    EXPECT_EQ(Cp1252::unrepresentable(QString::fromUtf8("Sala Ω ≥ 5 Ω € à")), QString::fromUtf8("Ω≥"));
    EXPECT_EQ(Cp1252::unrepresentable(QString::fromUtf8("trave 😀")), QString::fromUtf8("😀"));
    EXPECT_TRUE(Cp1252::unrepresentable(QString::fromUtf8("Città €")).isEmpty());
}

TEST(Cp1252, EveryByteSurvivesReadingAndWriting)
{
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D are undefined in the code page; a text holding them
    // must still come back byte for byte after it is opened and saved.
    QByteArray tutti;
    for (int b = 0; b < 256; ++b)
        tutti += char(b);
    bool lossless = false;
    EXPECT_EQ(Cp1252::fromUnicode(Cp1252::toUnicode(tutti), &lossless), tutti);
    EXPECT_TRUE(lossless);
}

// Every character the conversion calls lossless comes back as itself: the C1 control
// characters U+0080 to U+009F are not the code page's characters at the bytes 0x80 to
// 0x9F (but the five undefined bytes are read as theirs, so those five come back).
TEST(Cp1252, WhatIsCalledLosslessComesBackAsItself)
{
    for (char16_t u = 0x0001; u <= 0x00FF; ++u) {
        const QString c(QChar{u});
        bool lossless = false;
        const QByteArray b = Cp1252::fromUnicode(c, &lossless);
        EXPECT_EQ(Cp1252::representable(QChar(u)), lossless) << std::hex << int(u);
        if (lossless) {
            const QString indietro = Cp1252::toUnicode(b);
            ASSERT_EQ(indietro.size(), 1);
            EXPECT_EQ(indietro[0].unicode(), u) << std::hex << int(u);
        }
    }
}

// The 27 characters the code page puts at 0x80 to 0x9F, each at its byte and back.
TEST(Cp1252, TheCharactersAt80To9FRoundTrip)
{
    const struct
    {
        unsigned char byte;
        char16_t carattere;
    } casi[] = {
        {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020},
        {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152},
        {0x8E, 0x017D}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022},
        {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},
        {0x9C, 0x0153}, {0x9E, 0x017E}, {0x9F, 0x0178},
    };
    static_assert(std::size(casi) == 27);
    for (const auto &k : casi) {
        const QString c(QChar{k.carattere});
        bool lossless = false;
        EXPECT_EQ(Cp1252::fromUnicode(c, &lossless), QByteArray(1, char(k.byte))) << std::hex << int(k.byte);
        EXPECT_TRUE(lossless) << std::hex << int(k.byte);
        const QString indietro = Cp1252::toUnicode(QByteArray(1, char(k.byte)));
        ASSERT_EQ(indietro.size(), 1);
        EXPECT_EQ(indietro[0].unicode(), k.carattere) << std::hex << int(k.byte);
    }
}
