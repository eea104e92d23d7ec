#pragma once
// Every character of the Windows-1252 code page with its byte, written here from the code
// page's published table (never from the program's own converter), for round trips of the
// files the program writes in that code page; and a generated text that holds them all with
// line breaks, separators and blanks at its ends.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace LettereCp1252 {

// The characters of bytes 0x80..0x9F; 0 where the code page defines none (0x81, 0x8D,
// 0x8F, 0x90, 0x9D).
inline constexpr char16_t Alti[32] = {
    u'€', 0,    u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š', u'‹', u'Œ', 0, u'Ž', 0,
    0,    u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', 0, u'ž', u'Ÿ',
};

// Every character the code page defines, from byte `da` on, with its byte.
inline QList<QPair<QChar, char>> Tutte(int da = 0x01)
{
    QList<QPair<QChar, char>> l;
    for (int b = da; b <= 0xFF; ++b) {
        const char16_t u = b >= 0x80 && b <= 0x9F ? Alti[b - 0x80] : char16_t(b);
        if (u != 0 || b == 0)
            l.append({QChar(u), char(b)});
    }
    return l;
}

// The printable characters (no control character): the letters a line of text holds.
inline QString Stampabili()
{
    QString t;
    for (const auto &[c, b] : Tutte(0x20))
        if (c != QChar(0x7F))
            t += c;
    return t;
}

// The bytes of `testo` in the code page, by the table above; characters it does not hold
// are left out (the caller's texts hold none).
inline QByteArray Byte(const QString &testo)
{
    const auto tutte = Tutte(0x00);
    QByteArray b;
    for (const QChar c : testo)
        for (const auto &[ch, byte] : tutte)
            if (ch == c) {
                b += byte;
                break;
            }
    return b;
}

} // namespace LettereCp1252
