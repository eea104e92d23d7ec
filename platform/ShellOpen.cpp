#include "ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace {
DesktopShellOpen g_desktop;
ShellOpen *g_current = &g_desktop;
} // namespace

ShellOpen &ShellOpen::instance()
{
    return *g_current;
}

void ShellOpen::setInstance(ShellOpen *opener)
{
    g_current = opener ? opener : &g_desktop;
}

int DesktopShellOpen::apri(const QUrl &indirizzo)
{
    if (!indirizzo.isValid())
        return ErroreSconosciuto;
    if (indirizzo.isLocalFile() && !QFileInfo::exists(indirizzo.toLocalFile()))
        return FileNonTrovato;
    if (QDesktopServices::openUrl(indirizzo))
        return Aperto;
    // The desktop gives no reason; for a file that exists the usual one is a missing association.
    return indirizzo.isLocalFile() ? NessunProgramma : ErroreSconosciuto;
}
