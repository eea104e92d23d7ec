// The Windows-1252 code page: Italian text round trips, characters it cannot hold become
// question marks and are reported, every byte survives.
#include <gtest/gtest.h>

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
