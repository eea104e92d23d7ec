#pragma once
// Sections archive: paths, connection and the table of default data.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "Recordset.h"

extern QString PercorsoDBSezioni;  // working database; empty when none is in use
extern QString PercorsoDefSezioni; // shipped copy
// Name of the one connection to the sections database.
inline const QString ConnSezioni = QStringLiteral("ConnSezioni");
// The archive as the messages name it.
inline const QString NomeArchivioProfili = QStringLiteral("database dei Profili");
// Every row of DatiDefault sorted by ID_Dati, from a successful open to the close;
// null when the table could not be read. Carries the filter of the routines below.
extern RecordsetRef RsDatiDefault;

// The kind of datum of the section families.
inline const QString CategoriaProfili = QStringLiteral("CategoriaProfili");
// The standard section families, in the order they go into an empty DatiDefault.
extern const QStringList CategorieStandard;

// Empties the working path and sets the path of the shipped copy: the program folder
// and "ArchSezVelk.DEF".
void ImpostaPercorsoDef_Sezioni();
// Opens the connection to the working file, then InizializzaDatiDefault. A failure is
// shown (title "Sub: Apri Database Sezioni"), empties the working path and leaves no
// connection.
void ApriDatabase_Sezioni();
// Closes and releases the connection and RsDatiDefault.
void ChiudiDatabase_Sezioni();
bool DatabaseSezioniAperto();

// As LeggiRecordset_Profili, sorted by `ID_Dati`.
void LeggiRecordset_DatiDefault(RecordsetRef &rs, const QString &sql, QString &errore,
                                const QVariantList &parametri = {});

// Reads DatiDefault into RsDatiDefault and, when the table holds no row at all, adds
// the standard families. A failed read is shown and adds nothing.
void InizializzaDatiDefault();

// Adds the row (TipoDato, NomeDato) unless NomeDato is blank or the pair is there
// (texts compared ignoring letter case). Leaves RsDatiDefault filtered on the pair.
// Returns false with the database's error when the row cannot be written; does nothing
// without RsDatiDefault.
bool AggiungiDatoDefault(const QString &TipoDato, const QString &NomeDato, ErroreDb *errore = nullptr);

// Clears `voci`, then fills it with NomeDato of every row of kind TipoDato, in ID_Dati
// order, and clears the filter of RsDatiDefault. When RsDatiDefault shows no row under
// its current filter (or does not exist) the list stays empty and the filter is kept.
void CaricaComboDatiDefault(const QString &TipoDato, QStringList *voci);
