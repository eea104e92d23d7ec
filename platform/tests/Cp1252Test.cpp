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
