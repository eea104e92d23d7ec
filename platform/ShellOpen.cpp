// Opening a document or address with the desktop's program, the opener tests install,
// and the messages for a failed open request.
#include "ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

namespace {
DesktopShellOpen g_desktop;
ShellOpen *g_current = &g_desktop;

// The failure the user is told about when the desktop gives no reason: for a file that
// exists the usual one is a missing association.
int Fallito(const QUrl &indirizzo)
{
    return indirizzo.isLocalFile() ? ShellOpen::NessunProgramma : ShellOpen::ErroreSconosciuto;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
constexpr int AttesaAvvioMs = 30000;

// The desktop's opener, started with the document as its one argument. Its answer is
// awaited for a short time only: the program it hands the document to may keep it running
// for as long as the document is open.
int ApriConXdgOpen(const QUrl &indirizzo, int attesaMs)
{
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (programma.isEmpty())
        return Fallito(indirizzo);
    // Never destroyed while it runs (that would end it): it deletes itself when it ends.
    auto *processo = new QProcess;
    processo->setProgram(programma);
    processo->setArguments({indirizzo.isLocalFile() ? indirizzo.toLocalFile() : indirizzo.toString()});
    processo->setStandardInputFile(QProcess::nullDevice());
    processo->setStandardOutputFile(QProcess::nullDevice());
    processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(processo, &QProcess::finished, processo, &QObject::deleteLater);
    processo->start();
    // A start that fails is known at once; only a busy machine makes a good one slow, and
    // that must not count as a failure.
    if (!processo->waitForStarted(std::max(attesaMs, AttesaAvvioMs))) {
        delete processo;
        return Fallito(indirizzo);
    }
    if (!processo->waitForFinished(attesaMs))
        return ShellOpen::Aperto; // still at work: the document is being shown
    const bool riuscito = processo->exitStatus() == QProcess::NormalExit && processo->exitCode() == 0;
    // 2: the opener found no such file.
    const int codice = processo->exitStatus() == QProcess::NormalExit ? processo->exitCode() : -1;
    if (riuscito)
        return ShellOpen::Aperto;
    return codice == 2 ? ShellOpen::FileNonTrovato : Fallito(indirizzo);
}
#endif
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
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The toolkit's open call says yes as soon as it has started the opener, even when no
    // program takes the document, so the opener's own answer is awaited here.
    return ApriConXdgOpen(indirizzo, m_attesaMs);
#else
    (void)m_attesaMs;
    return QDesktopServices::openUrl(indirizzo) ? Aperto : Fallito(indirizzo);
#endif
}

QString MessaggioApertura(int codice, const QString &percorso)
{
    switch (codice) {
    case 2: return QStringLiteral("File non trovato.");
    case 3: return QStringLiteral("Percorso non trovato");
    case 5: return QStringLiteral("Accesso negato");
    case 8: return QStringLiteral("Memoria insufficiente per aprire il file");
    case 11: return QStringLiteral("Invalid EXE file or error in EXE image");
    case 26: return QStringLiteral("A sharing violation occurred");
    case 27: return QStringLiteral("Incomplete or invalid file association");
    case 28: return QStringLiteral("DDE Time out");
    case 29: return QStringLiteral("DDE transaction failed");
    case 30: return QStringLiteral("DDE busy");
    case 31:
        return QStringLiteral("Nessun Programma installato nel PC è dedicato ad aprire file con estensione ")
            + percorso.right(4).toUpper();
    case 32: return QStringLiteral("DLL not found");
    default: return QStringLiteral("Errore non individuabile nell'apertura del File");
    }
}
