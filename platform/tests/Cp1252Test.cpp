#include <gtest/gtest.h>

#include "platform/Cp1252.h"

TEST(Cp1252, ItalianTextRoundTrips)
{
    const QString testo = QString::fromUtf8("Città, perché è così: più € – “solaio”");
    bool lossless = false;
    const QByteArray b = Cp1252::fromUnicode(testo, &lossless);
    EXPECT_TRUE(lossless);
    EXPECT_EQ(b.size(), testo.size()); // one byte per character
    EXPECT_EQ(static_cast<unsigned char>(b.at(4)), 0xE0); // à
    EXPECT_EQ(static_cast<unsigned char>(b.at(b.indexOf(char(0x80)))), 0x80); // €
    EXPECT_EQ(Cp1252::toUnicode(b), testo);
}

TEST(Cp1252, UnmappableCharactersBecomeQuestionMarks)
{
    bool lossless = true;
    const QByteArray b = Cp1252::fromUnicode(QString::fromUtf8("α=1"), &lossless);
    EXPECT_FALSE(lossless);
    EXPECT_EQ(b, QByteArray("?=1"));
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
