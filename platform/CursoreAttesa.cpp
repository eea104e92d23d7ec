// The hourglass pointer for the lifetime of the object; the normal pointer comes back when
// it goes out of scope, whatever path the routine leaves by.
#include "CursoreAttesa.h"

#include <QCursor>
#include <QGuiApplication>

CursoreAttesa::CursoreAttesa()
{
    // Without a GUI application (command-line tools) there is no pointer to change.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_attivo = true;
    }
}

CursoreAttesa::~CursoreAttesa()
{
    if (m_attivo)
        QGuiApplication::restoreOverrideCursor();
}
