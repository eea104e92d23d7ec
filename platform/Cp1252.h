#pragma once
// Conversion between text and the Windows-1252 code page, the "system code page"
// of the program's binary files.

#include <QByteArray>
#include <QString>

namespace Cp1252 {

// Characters that the code page cannot hold become '?'; *lossless tells whether any did.
QByteArray fromUnicode(const QString &text, bool *lossless = nullptr);
QString toUnicode(const QByteArray &bytes);

} // namespace Cp1252
