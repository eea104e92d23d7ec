#pragma once
// Conversion between text and the Windows-1252 code page, the "system code page"
// of the program's binary files.

#include <QByteArray>
#include <QString>

namespace Cp1252 {

// Characters that the code page cannot hold become '?'; *lossless tells whether any did.
QByteArray fromUnicode(const QString &text, bool *lossless = nullptr);
// True when the code page holds the character, so that it comes back from the file as written.
bool representable(QChar ch);
// The characters of `text` the code page cannot hold, each once, in their order: what a
// message names when a text cannot be stored.
QString unrepresentable(const QString &text);
QString toUnicode(const QByteArray &bytes);

} // namespace Cp1252
