// Materials archive: paths of the working database and of the shipped copy, its one
// connection, and the queries on the steels.
#include "modLutria_Gen.h"

#include <QDir>

#include "ConnessioneArchivio.h"
#include "core/ModOrvantoSL.h"
#include "platform/Prompts.h"

QString PercorsoDBMateriali;
QString PercorsoDefMateriali;

void ImpostaPercorsoDef_Materiali()
{
    PercorsoDBMateriali.clear();
    PercorsoDefMateriali = QDir(Prog.DirLavoro).filePath(QStringLiteral("ArchMatVelk.DEF"));
}

void ApriDatabase_Materiali()
{
    // The result comes back as a value. presente() separates success from failure, so each of the
    // two branches below runs on just one outcome.
    const ErroreDb e = ApriConnessioneArchivio(ConnMateriali, PercorsoDBMateriali);
    if (!e.presente())
        RegistraArchivioAperto(ConnMateriali, NomeArchivioMateriali, PercorsoDBMateriali);
    if (e.presente()) {
        // The failure is recorded and shown while PercorsoDBMateriali still holds the path that
        // failed. Only after that is the path emptied and the connection closed.
        RegistraArchivioNonAperto(ConnMateriali, NomeArchivioMateriali, PercorsoDBMateriali, e.descrizione);
        MsgBox(e.descrizione, Pulsanti::Ok, Icona::Critico, QStringLiteral("Sub: Apri Database Materiali"));
        PercorsoDBMateriali.clear();
        ChiudiDatabase_Materiali();
    }
}

void ChiudiDatabase_Materiali()
{
    ChiudiConnessioneArchivio(ConnMateriali);
}

bool DatabaseMaterialiAperto()
{
    return ConnessioneArchivioAperta(ConnMateriali);
}

void LeggiRecordset_Materiali(RecordsetRef &rs, const QString &sql, QString &errore, const QVariantList &parametri)
{
    // ConnMateriali makes the query run on the materials database. parametri is passed on
    // unchanged, so "?" placeholders are bound rather than spliced into the text.
    LeggiRecordsetArchivio(ConnMateriali, QStringLiteral("Numero"), rs, sql, errore, parametri);
}
