// Start-up of the two archives: the working file in place (the shipped copy offered for
// an empty or unreadable one), then the connection; a failure hides the toggle.
#include "AvvioArchivi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QStringList>

#include "ConnessioneArchivio.h"
#include "ModPemora.h"
#include "core/ArchiviLavoro.h"
#include "core/Finestre.h"
#include "modLutria_Gen.h"
#include "platform/Prompts.h"

// The working databases lie where the drive root of a Windows installation would
// be: on Linux, the user's data folder.

namespace {

// A working file the engine finds empty, not a database or damaged (once it has opened it
// as at any open, a journal left by a cut-off write rolled back) is replaced by the shipped
// copy when the user agrees; the old file is kept beside it with the engine's files that
// belong to it. False when the archive stays unavailable (the user has been told; `causa`
// says why).
bool RipristinaSeDanneggiato(const DescrizioneArchivio &a, const QString &nomeArchivio, QString &causa)
{
    if (!EsaminaArchivio(a.percorsoLavoro).danneggiato || !QFileInfo(a.percorsoDef).isFile()
        || EsaminaArchivio(a.percorsoDef).errore.presente())
        return true; // the open routine shows what is wrong
    // The old file is kept under the first name beside it that no file holds, nor any of
    // its companions: an earlier kept copy, or a file of the user's, is never replaced.
    auto libero = [](const QString &nome) {
        if (QFileInfo::exists(nome))
            return false;
        for (const QString &s : SuffissiFileCompagni)
            if (QFileInfo::exists(nome + s))
                return false;
        return true;
    };
    QString conservato = a.percorsoLavoro + QStringLiteral(".danneggiato");
    for (int n = 2; !libero(conservato); ++n)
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

    // The journal (or the log and its index) the engine keeps beside the file goes with it:
    // left beside the fresh copy, it would be applied to a file it does not belong to.
    QList<QPair<QString, QString>> spostati;
    auto annulla = [&] {
        for (auto it = spostati.crbegin(); it != spostati.crend(); ++it)
            QFile::rename(it->second, it->first);
        spostati.clear();
    };
    QString errore;
    QStringList daSpostare{a.percorsoLavoro};
    for (const QString &s : SuffissiFileCompagni)
        if (QFileInfo::exists(a.percorsoLavoro + s))
            daSpostare << a.percorsoLavoro + s;
    for (const QString &nome : daSpostare) {
        const QString nuovo = conservato + nome.mid(a.percorsoLavoro.size());
        if (!QFile::rename(nome, nuovo)) {
            errore = QStringLiteral("Impossibile rinominare il file danneggiato ") + nome + QLatin1Char('.');
            annulla();
            break;
        }
        spostati.append({nome, nuovo});
    }
    if (errore.isEmpty()) {
        QFile sorgente(a.percorsoDef);
        if (!sorgente.copy(a.percorsoLavoro)) {
            errore = QStringLiteral("Impossibile copiare la copia distribuita (") + sorgente.errorString()
                + QStringLiteral(").");
            annulla();
        }
    }
    if (!errore.isEmpty()) {
        causa = QStringLiteral("Il file non è stato sostituito con la copia distribuita: ") + errore;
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
    const DescrizioneArchivio a{PercorsoDBMateriali,
                                PercorsoDefMateriali,
                                QStringLiteral("Impossibile gestire il ") + NomeArchivioMateriali + QLatin1Char('.'),
                                QStringLiteral("ERRORE CREAZIONE DATABASE MATERIALI"),
                                5,
                                FileNominato::ArchivioMateriali};
    QString causa;
    if (!PreparaArchivioLavoro(a, &causa) || !RipristinaSeDanneggiato(a, QStringLiteral("dei materiali"), causa)) {
        RegistraArchivioNonAperto(ConnMateriali, NomeArchivioMateriali, a.percorsoLavoro, causa);
        return;
    }
    ApriDatabase_Materiali();
}

void ApriDatabase_SezioniVelk()
{
    ImpostaPercorsoDef_Sezioni();
    PercorsoDBSezioni = QDir(CartellaDatiUtente()).filePath(QStringLiteral("SezioniVelk.QSZ"));
    const DescrizioneArchivio a{PercorsoDBSezioni,
                                PercorsoDefSezioni,
                                QStringLiteral("Impossibile gestire il ") + NomeArchivioProfili + QLatin1Char('.'),
                                QStringLiteral("ERRORE CREAZIONE DATABASE PROFILI ACCIAIO"),
                                6,
                                FileNominato::ArchivioProfili};
    QString causa;
    if (!PreparaArchivioLavoro(a, &causa) || !RipristinaSeDanneggiato(a, QStringLiteral("dei profili"), causa)) {
        RegistraArchivioNonAperto(ConnSezioni, NomeArchivioProfili, a.percorsoLavoro, causa);
        return;
    }
    ApriDatabase_Sezioni();
}
