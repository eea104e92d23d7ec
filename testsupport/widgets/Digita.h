#pragma once
// Typing any text into a widget, key by key (QTest::keyClicks takes ASCII only), for the
// window tests.

#include <QString>
#include <QTest>
#include <QWidget>

namespace TestSupport {

// One key press and release per character, carrying the character as its text, as a
// keyboard that has the character sends it.
inline void Digita(QWidget *w, const QString &testo)
{
    for (QChar c : testo)
        QTest::sendKeyEvent(QTest::Click, w, c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
}

} // namespace TestSupport
