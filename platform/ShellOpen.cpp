// Opening a document or address with the desktop's program, the opener tests install,
// the messages for a failed open request, and the watch kept on a started program.
#include "ShellOpen.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "Prompts.h"

namespace {
DesktopShellOpen g_desktop;
ShellOpen *g_current = &g_desktop;
int g_sorvegliati = 0;

// The programs being watched: held here until they end, so that none is taken for lost.
QList<QProcess *> &InCorso()
{
    static QList<QProcess *> inCorso;
    return inCorso;
}

// The failure the user is told about when the desktop gives no reason: for a file that
// exists the usual one is a missing association.
int Fallito(const QUrl &indirizzo)
{
    return indirizzo.isLocalFile() ? ShellOpen::NessunProgramma : ShellOpen::ErroreSconosciuto;
}

// A start that fails is known at once; only a busy machine makes a good one slow, and that
// must not count as a failure.
constexpr int AttesaAvvioMs = 30000;
} // namespace

ShellOpen &ShellOpen::instance()
{
    return *g_current;
}

void ShellOpen::setInstance(ShellOpen *opener)
{
    g_current = opener ? opener : &g_desktop;
}

bool AvviaSorvegliato(const QString &programma, const QStringList &argomenti, std::function<void(int uscita)> seFallisce)
{
    // Never destroyed while it runs (that would end it): it deletes itself when it ends,
    // and one still running when the program ends is left to go on.
    auto *processo = new QProcess;
    processo->setProgram(programma);
    processo->setArguments(argomenti);
    processo->setStandardInputFile(QProcess::nullDevice());
    processo->setStandardOutputFile(QProcess::nullDevice());
    processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processo->start();
    if (!processo->waitForStarted(AttesaAvvioMs)) {
        delete processo;
        return false;
    }
    ++g_sorvegliati;
    InCorso().append(processo);
    QObject::connect(processo, &QProcess::finished, processo,
                     [processo, seFallisce = std::move(seFallisce)](int codice, QProcess::ExitStatus stato) {
                         InCorso().removeOne(processo);
                         processo->deleteLater();
                         const bool riuscito = stato == QProcess::NormalExit && codice == 0;
                         const int uscita = stato == QProcess::NormalExit ? codice : -1;
                         // Told once the process is done with, from the event loop: the
                         // message may open a window of its own.
                         QMetaObject::invokeMethod(
                             QCoreApplication::instance(),
                             [riuscito, uscita, seFallisce] {
                                 if (!riuscito && seFallisce)
                                     seFallisce(uscita);
                                 --g_sorvegliati;
                             },
                             Qt::QueuedConnection);
                     });
    return true;
}

int ProgrammiSorvegliati()
{
    return g_sorvegliati;
}

int DesktopShellOpen::richiedi(const QUrl &indirizzo, SeFallisce seFallisce)
{
    if (!indirizzo.isValid())
        return ErroreSconosciuto;
    if (indirizzo.isLocalFile() && !QFileInfo::exists(indirizzo.toLocalFile()))
        return FileNonTrovato;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The toolkit's open call says yes as soon as it has started the opener, even when no
    // program takes the document, so the opener's own end is watched here.
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (programma.isEmpty())
        return Fallito(indirizzo);
    const QString argomento = indirizzo.isLocalFile() ? indirizzo.toLocalFile() : indirizzo.toString();
    const bool avviato = AvviaSorvegliato(programma, {argomento}, [indirizzo, seFallisce](int uscita) {
        // 2: the opener found no such file; 3: it found no program for it ("no method
        // available"); anything else (4 "action failed", a crash): the opening failed.
        if (!seFallisce)
            return;
        if (uscita == 2)
            seFallisce(FileNonTrovato);
        else if (uscita == 3)
            seFallisce(Fallito(indirizzo));
        else
            seFallisce(indirizzo.isLocalFile() ? AperturaNonRiuscita : ErroreSconosciuto);
    });
    if (!avviato)
        return indirizzo.isLocalFile() ? AperturaNonRiuscita : ErroreSconosciuto;
    return Aperto;
#else
    (void)seFallisce;
    return QDesktopServices::openUrl(indirizzo) ? Aperto : Fallito(indirizzo);
#endif
}

QString MessaggioApertura(int codice, const QString &percorso)
{
    switch (codice) {
    case 2: return QStringLiteral("File non trovato.");
    case 4:
        return QStringLiteral("Apertura non riuscita del file ") + QFileInfo(percorso).fileName()
            + QStringLiteral(": il programma che il sistema usa per i file con estensione ")
            + percorso.right(4).toUpper() + QStringLiteral(" ha segnalato un errore.");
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

QString ConsiglioApertura(const QString &percorso, bool scritto)
{
    const bool indirizzo = percorso.startsWith(QLatin1String("http")) || percorso.startsWith(QLatin1String("mailto"));
    if (indirizzo) {
        return QStringLiteral("Aprire l'indirizzo con il programma adatto, copiandolo da qui:\n") + percorso;
    }
    const QFileInfo file(percorso);
    const QString tipo = file.suffix().isEmpty() ? QString()
                                                 : QStringLiteral(" ai file .") + file.suffix().toUpper();
    return (scritto ? QStringLiteral("Il file è stato scritto ed è in:\n") : QStringLiteral("Il file è in:\n"))
        + QDir::toNativeSeparators(file.absoluteFilePath())
        + QStringLiteral("\n\nAprirlo con un programma adatto%1, oppure associarne uno a questo tipo di file "
                         "nelle impostazioni del sistema.")
              .arg(tipo);
}

void ApriAvvisando(const QUrl &indirizzo, const QString &percorso, bool scritto, const QString &titolo)
{
    const auto avvisa = [percorso, scritto, titolo](int codice) {
        MsgBox(MessaggioApertura(codice, percorso) + QStringLiteral("\n\n") + ConsiglioApertura(percorso, scritto),
               Pulsanti::Ok, Icona::Nessuna, titolo);
    };
    const int codice = ShellOpen::instance().apri(indirizzo, avvisa);
    if (codice <= 32)
        avvisa(codice);
}
