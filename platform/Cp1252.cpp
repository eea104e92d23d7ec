// Conversion between text and the Windows-1252 code page, the "system code page" of the
// program's binary files.
#include "Cp1252.h"

#include <QList>

namespace Cp1252 {

namespace {
// 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte of `u`, or -1 when the code page does not hold it.
int byteOf(char16_t u)
{
    // The five bytes the code page leaves undefined were read as the control characters
    // of the same number: they go back to the same byte.
    const bool indefinito = u >= 0x80 && u <= 0x9F && kHigh[u - 0x80] == 0;
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || indefinito)
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == u)
            return 0x80 + i;
    return -1;
}
} // namespace

bool representable(QChar ch)
{
    return byteOf(ch.unicode()) >= 0;
}

QString unrepresentable(const QString &text)
{
    QString fuori;
    for (const char32_t u : text.toUcs4()) {
        const QString c = QString::fromUcs4(&u, 1);
        if ((u > 0xFFFF || !representable(QChar(u))) && !fuori.contains(c))
            fuori += c;
    }
    return fuori;
}

QByteArray fromUnicode(const QString &text, bool *lossless)
{
    QByteArray out;
    out.reserve(text.size());
    bool ok = true;
    for (QChar ch : text) {
        const int b = byteOf(ch.unicode());
        if (b >= 0) {
            out += char(b);
        } else {
            out += '?';
            ok = false;
        }
    }
    if (lossless)
        *lossless = ok;
    return out;
}

QString toUnicode(const QByteArray &bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0)
            *d++ = QChar(kHigh[b - 0x80]);
        else
            *d++ = QChar(b); // undefined bytes map to the matching control character
    }
    return out;
}

} // namespace Cp1252
