// Where the working archive databases live and how a missing one is made from the copy
// shipped with the program.
#include "ArchiviLavoro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "Finestre.h"
#include "platform/Prompts.h"

namespace {
QString g_cartellaDati;
}

const QStringList SuffissiFileCompagni = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

QString PercorsoRadiceUnita(const QString &cartellaProgramma, const QString &nomeFile)
{
    const QString terzo = cartellaProgramma.mid(2, 1);
    if (terzo == QLatin1String("\\") || terzo == QLatin1String("/"))
        return cartellaProgramma.left(3) + nomeFile;
    return cartellaProgramma.left(2) + QLatin1Char('\\') + nomeFile;
}

QString CartellaDatiUtente()
{
    QString dir = g_cartellaDati;
    if (dir.isEmpty())
        dir = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                  .filePath(QStringLiteral("Orvanto"));
    QDir().mkpath(dir);
    return dir;
}

void ImpostaCartellaDatiUtente(const QString &cartella)
{
    g_cartellaDati = cartella;
}

bool PreparaArchivioLavoro(const DescrizioneArchivio &a, QString *causa)
{
    // The cause follows the first line of the message, which names the archive.
    auto fallito = [&](const QString &dettaglio, const QString &titolo) {
        Beep();
        MsgBox(a.primaRiga + QStringLiteral("\n\n") + dettaglio, Pulsanti::Ok, Icona::Nessuna, titolo);
        Finestre().MostraToggle(ToggleNumero(a.toggle), false);
        if (causa)
            *causa = dettaglio.trimmed();
        return false;
    };
    // Something that is not a regular file in the working file's place is never opened (a pipe
    // would hold the start-up) nor copied over: it is told as what it is.
    if (const QString motivo = MotivoFileNominato(a.percorsoLavoro, a.apertura); !motivo.isEmpty())
        return fallito(QStringLiteral("Il file dell'archivio:\r") + a.percorsoLavoro + QStringLiteral("\r\n") + motivo
                           + QStringLiteral("\n\nEliminare o rinominare ciò che occupa quel percorso e riavviare "
                                            "il programma: il file sarà ricreato dalla copia distribuita con il "
                                            "programma.\n"),
                       a.titoloCopia);
    if (QFileInfo(a.percorsoLavoro).isFile())
        return true;

    if (!QFileInfo(a.percorsoDef).isFile())
        return fallito(QStringLiteral("Il file distribuito con il programma: \r") + a.percorsoDef
                           + QStringLiteral("\r\nnon esiste.\n\n"
                                            "Copiare tale file nella directory di installazione del software o "
                                            "reinstallare lo stesso.\n"),
                       QStringLiteral("ERRORE SISTEMA SOFTWARE"));

    QFile sorgente(a.percorsoDef);
    QString errore;
    for (const QString &s : SuffissiFileCompagni) {
        if (errore.isEmpty() && QFileInfo::exists(a.percorsoLavoro + s) && !QFile::remove(a.percorsoLavoro + s))
            errore = QStringLiteral("Impossibile eliminare il file ") + a.percorsoLavoro + s
                + QStringLiteral(", rimasto da un archivio che non esiste più.");
    }
    if (!errore.isEmpty()) {
        // told below
    } else if (!QDir().mkpath(QFileInfo(a.percorsoLavoro).absolutePath())) {
        errore = QStringLiteral("Impossibile creare la cartella di destinazione.");
    } else if (!sorgente.copy(a.percorsoLavoro)) {
        // Qt describes the failure in English: an Italian sentence comes first.
        errore = QStringLiteral("La copia del file distribuito non è riuscita: la cartella potrebbe non "
                                "consentire la scrittura o il disco essere pieno. Dettaglio del sistema: ")
            + sorgente.errorString();
    }
    if (!errore.isEmpty())
        return fallito(QStringLiteral("Errore nella inizializzazione dello stesso \r") + a.percorsoLavoro
                           + QStringLiteral("\r\n") + errore + QStringLiteral("\n\n"),
                       a.titoloCopia);
    // The shipped copy may be read-only; the working file must be writable.
    QFile(a.percorsoLavoro).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}
