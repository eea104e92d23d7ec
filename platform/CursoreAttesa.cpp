// The hourglass pointer for the lifetime of the object; the normal pointer comes back when
// it goes out of scope, whatever path the routine leaves by.
#include "CursoreAttesa.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>

CursoreAttesa::CursoreAttesa()
{
    // Without a GUI application (command-line tools) there is no pointer to change, and
    // with no window on screen yet (the start-up's first steps) none to show it over.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const QWindowList finestre = QGuiApplication::topLevelWindows();
    if (std::none_of(finestre.cbegin(), finestre.cend(), [](const QWindow *f) { return f->isExposed(); }))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_attivo = true;
}

CursoreAttesa::~CursoreAttesa()
{
    if (m_attivo)
        QGuiApplication::restoreOverrideCursor();
}
