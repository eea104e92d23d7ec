// Sections archive: paths of the working database and of the shipped copy, its one
// connection, and the table of default data with its filter.
#include "ModPemora.h"

#include <QDir>

#include "ConnessioneArchivio.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/Prompts.h"

// Opening the sections archive needs PercorsoDBSezioni to be set after ImpostaPercorsoDef_Sezioni
// clears it; ApriDatabase_Sezioni then opens the connection on that path and loads every
// DatiDefault row into the shared RsDatiDefault. When the table is empty, the thirteen standard
// profile families are written into it. AggiungiDatoDefault and CaricaComboDatiDefault both narrow
// that one record set with filters, and only CaricaComboDatiDefault clears its filter before
// returning. A failed open records the cause, so later queries on the connection repeat it, then
// empties the path and releases the connection, leaving RsDatiDefault null.
QString PercorsoDBSezioni;
QString PercorsoDefSezioni;
RecordsetRef RsDatiDefault;

const QStringList CategorieStandard = {
    QStringLiteral("IPN: Profili IPN Serie Normale"),
    QStringLiteral("IPE: Profili IPE ad ali parallele"),
    QStringLiteral("HE : Profili HE ad ali larghe parallele"),
    QStringLiteral("U  : Profili ad U"),
    QStringLiteral("2U : Profili ad U accoppiati"),
    QStringLiteral("LU : Profili ad L ad ali uguali"),
    QStringLiteral("2LU: Profili ad L ali uguali accoppiati"),
    QStringLiteral("LV : Profili ad L ad ali disuguali"),
    QStringLiteral("2LV: Profili ad L ali disuguali accoppiati"),
    QStringLiteral("T  : Profili a T capovolta"),
    QStringLiteral("PCC: Profili circolari"),
    QStringLiteral("PCQ: Profili quadrati"),
    QStringLiteral("PCR: Profili rettangolari"),
};

void ImpostaPercorsoDef_Sezioni()
{
    PercorsoDBSezioni.clear();
    // The working path is cleared here; the caller sets it again only after this call.
    PercorsoDefSezioni = QDir(Prog.DirLavoro).filePath(QStringLiteral("ArchSezVelk.DEF"));
}

void ApriDatabase_Sezioni()
{
    const ErroreDb e = ApriConnessioneArchivio(ConnSezioni, PercorsoDBSezioni);
    if (!e.presente())
        RegistraArchivioAperto(ConnSezioni, NomeArchivioProfili, PercorsoDBSezioni);
    if (e.presente()) {
        // The cause is recorded before the path is emptied below, so later queries on this
        // connection still name the file.
        RegistraArchivioNonAperto(ConnSezioni, NomeArchivioProfili, PercorsoDBSezioni, e.descrizione);
        MsgBox(e.descrizione, Pulsanti::Ok, Icona::Critico, QStringLiteral("Sub: Apri Database Sezioni"));
        PercorsoDBSezioni.clear();
        ChiudiDatabase_Sezioni();
        return;
    }
    InizializzaDatiDefault();
}

void ChiudiDatabase_Sezioni()
{
    RsDatiDefault.reset();
    ChiudiConnessioneArchivio(ConnSezioni);
}

bool DatabaseSezioniAperto()
{
    return ConnessioneArchivioAperta(ConnSezioni);
}

// Rows come back sorted by ID_Dati only when the query's result has that field.
void LeggiRecordset_DatiDefault(RecordsetRef &rs, const QString &sql, QString &errore, const QVariantList &parametri)
{
    LeggiRecordsetArchivio(ConnSezioni, QStringLiteral("ID_Dati"), rs, sql, errore, parametri);
}

void InizializzaDatiDefault()
{
    RsDatiDefault.reset();
    QString errore;
    LeggiRecordset_DatiDefault(RsDatiDefault, QStringLiteral("Select * from DatiDefault "), errore);
    if (!errore.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Errore nella lettura del Database, Tabella DatiDefault\n") + errore, Pulsanti::Ok,
               Icona::Nessuna, TitoloProgramma);
        return;
    }
    // This is reached only after a read with no error; a null record set skips the seeding.
    if (RsDatiDefault && RsDatiDefault->recordCount() == 0) {
        // A failed row is skipped: start-up goes on with the families that were written.
        for (const QString &nome : CategorieStandard)
            AggiungiDatoDefault(CategoriaProfili, nome);
    }
}

bool AggiungiDatoDefault(const QString &TipoDato, const QString &NomeDato, ErroreDb *errore)
{
    if (errore)
        *errore = {};
    // A missing or closed record set, or a blank name, counts as success with nothing written and
    // `errore` left empty.
    if (!RsDatiDefault || !RsDatiDefault->isOpen() || NomeDato.trimmed().isEmpty())
        return true;
    Recordset &rs = *RsDatiDefault;
    auto fallito = [&]() {
        if (errore)
            *errore = rs.lastError();
        rs.cancelUpdate();
        return false;
    };
    // With rows present, the set is filtered to this exact pair, and a match means the name is
    // already stored, so no duplicate is added. An empty set skips the filter, as during the first
    // seeding.
    if (rs.recordCount() > 0) {
        if (!rs.setFilter({Uguale(QStringLiteral("TipoDato"), TipoDato), Uguale(QStringLiteral("NomeDato"), NomeDato)}))
            return fallito();
        if (rs.recordCount() > 0)
            return true;
    }
    // A failure at any step cancels the pending row and passes on the record set's last error.
    if (!rs.addNew() || !rs.setValue(QStringLiteral("TipoDato"), TipoDato)
        || !rs.setValue(QStringLiteral("NomeDato"), NomeDato) || !rs.update())
        return fallito();
    return true;
}

void CaricaComboDatiDefault(const QString &TipoDato, QStringList *voci)
{
    if (voci)
        voci->clear();
    if (!RsDatiDefault || !RsDatiDefault->isOpen() || RsDatiDefault->recordCount() == 0)
        return;
    Recordset &rs = *RsDatiDefault;
    rs.setFilter({Uguale(QStringLiteral("TipoDato"), TipoDato)});
    if (rs.recordCount() > 0) {
        rs.moveLast();
        rs.moveFirst();
        while (!rs.eof()) {
            if (voci)
                voci->append(rs.value(QStringLiteral("NomeDato")).toString());
            rs.moveNext();
        }
    }
    // The filter is cleared so the next reader of the shared set sees every row again.
    rs.clearFilter();
}
