// Start-up of the two archives: the working file in place (the shipped copy offered for
// an empty or unreadable one), then the connection; a failure hides the toggle.
#include "AvvioArchivi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ConnessioneArchivio.h"
#include "ModPemora.h"
#include "core/ArchiviLavoro.h"
#include "core/Finestre.h"
#include "modLutria_Gen.h"
#include "platform/Prompts.h"

// The working databases lie where the drive root of a Windows installation would
// be: on Linux, the user's data folder.

namespace {

// A working file that is empty or cannot be read as a database is replaced by the shipped
// copy when the user agrees; the old file is kept beside it. False when the archive stays
// unavailable (the user has been told).
bool RipristinaSeDanneggiato(const DescrizioneArchivio &a, const QString &nomeArchivio)
{
    QString motivo;
    if (ArchivioLeggibile(a.percorsoLavoro, &motivo) || !QFileInfo(a.percorsoDef).isFile()
        || !ArchivioLeggibile(a.percorsoDef))
        return true; // the open routine shows what is wrong
    // The old file is kept under the first name beside it that no file holds: an earlier
    // kept copy, or a file of the user's, is never replaced.
    QString conservato = a.percorsoLavoro + QStringLiteral(".danneggiato");
    for (int n = 2; QFileInfo::exists(conservato); ++n)
        conservato = a.percorsoLavoro + QStringLiteral(".danneggiato (%1)").arg(n);
    Beep();
    const Risposta r =
        MsgBox(QStringLiteral("Il file dell'archivio ") + nomeArchivio + QStringLiteral(":\n") + a.percorsoLavoro
                   + QStringLiteral("\nè vuoto o danneggiato e non può essere letto.\n\n"
                                    "Sostituirlo con la copia distribuita con il programma?\n"
                                    "Il file attuale sarà conservato come:\n")
                   + conservato
                   + QStringLiteral("\n\nI dati aggiunti o modificati nell'archivio non saranno più disponibili."),
               Pulsanti::SiNo, Icona::Domanda, QStringLiteral("Archivio danneggiato"));
    if (r != Risposta::Si)
        return true;

    QString errore;
    if (!QFile::rename(a.percorsoLavoro, conservato)) {
        errore = QStringLiteral("Impossibile rinominare il file danneggiato.");
    } else {
        QFile sorgente(a.percorsoDef);
        if (!sorgente.copy(a.percorsoLavoro)) {
            errore = QStringLiteral("Impossibile copiare la copia distribuita (") + sorgente.errorString()
                + QStringLiteral(").");
            QFile::rename(conservato, a.percorsoLavoro);
        }
    }
    if (!errore.isEmpty()) {
        MsgBox(a.primaRiga + QStringLiteral("\n\nIl file:\n") + a.percorsoLavoro
                   + QStringLiteral("\nnon è stato sostituito: ") + errore
                   + QStringLiteral("\n\nChiudere il programma, eliminare o rinominare il file e riavviare: "
                                    "sarà ricreato dalla copia distribuita con il programma."),
               Pulsanti::Ok, Icona::Critico, a.titoloCopia);
        Finestre().MostraToggle(ToggleNumero(a.toggle), false);
        return false;
    }
    // The shipped copy may be read-only; the working file must be writable.
    QFile(a.percorsoLavoro).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

} // namespace

void ApriDatabase_MaterialiVelk()
{
    ImpostaPercorsoDef_Materiali();
    PercorsoDBMateriali = QDir(CartellaDatiUtente()).filePath(QStringLiteral("MaterialiVelk.QMZ"));
    const DescrizioneArchivio a{PercorsoDBMateriali, PercorsoDefMateriali,
                                QStringLiteral("Impossibile gestire il database dei materiali."),
                                QStringLiteral("ERRORE CREAZIONE DATABASE MATERIALI"), 5};
    if (!PreparaArchivioLavoro(a) || !RipristinaSeDanneggiato(a, QStringLiteral("dei materiali")))
        return;
    ApriDatabase_Materiali();
}

void ApriDatabase_SezioniVelk()
{
    ImpostaPercorsoDef_Sezioni();
    PercorsoDBSezioni = QDir(CartellaDatiUtente()).filePath(QStringLiteral("SezioniVelk.QSZ"));
    const DescrizioneArchivio a{PercorsoDBSezioni, PercorsoDefSezioni,
                                QStringLiteral("Impossibile gestire il database dei Profili."),
                                QStringLiteral("ERRORE CREAZIONE DATABASE PROFILI ACCIAIO"), 6};
    if (!PreparaArchivioLavoro(a) || !RipristinaSeDanneggiato(a, QStringLiteral("dei profili")))
        return;
    ApriDatabase_Sezioni();
}
