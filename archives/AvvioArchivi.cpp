#include "AvvioArchivi.h"

#include <QDir>

#include "ModPemora.h"
#include "core/ArchiviLavoro.h"
#include "modLutria_Gen.h"

// The working databases lie where the drive root of a Windows installation would
// be: on Linux, the user's data folder.

void ApriDatabase_MaterialiVelk()
{
    ImpostaPercorsoDef_Materiali();
    PercorsoDBMateriali = QDir(CartellaDatiUtente()).filePath(QStringLiteral("MaterialiVelk.QMZ"));
    const DescrizioneArchivio a{PercorsoDBMateriali, PercorsoDefMateriali,
                                QStringLiteral("Impossibile gestire il database dei materiali."),
                                QStringLiteral("ERRORE CREAZIONE DATABASE MATERIALI"), 5};
    if (!PreparaArchivioLavoro(a))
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
    if (!PreparaArchivioLavoro(a))
        return;
    ApriDatabase_Sezioni();
}
