// Asking before a file this program did not write is replaced by one it writes under a
// name of its own choosing.
#include "SostituzioneFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Prompts.h"
#include "SalvataggioSicuro.h"

bool SostituzioneConsentita(const QString &percorso, qint64 quanti, const FileRiconosciuto &nostro, const QString &cosa,
                            const QString &titolo)
{
    const QFileInfo info(percorso);
    if (!info.exists() || info.isDir() || !FileScrivibile(percorso))
        return true;
    // A file that cannot be read cannot show it is ours: it is somebody else's.
    QFile f(percorso);
    if (f.open(QIODevice::ReadOnly) && nostro && nostro(f.read(quanti)))
        return true;
    f.close();
    Beep();
    const Risposta r = MsgBox(QStringLiteral("Il file:\n") + QDir::toNativeSeparators(info.absoluteFilePath())
                                  + QStringLiteral("\nesiste già e non è stato scritto da questo programma.\n\n"
                                                   "Sostituirlo con ")
                                  + cosa
                                  + QStringLiteral("? Il contenuto attuale del file andrà perso.\n\n"
                                                   "Rispondendo No non si scrive nulla: rinominare o spostare il "
                                                   "file, poi ripetere il comando."),
                              Pulsanti::SiNo, Icona::Attenzione, titolo);
    return r == Risposta::Si;
}
