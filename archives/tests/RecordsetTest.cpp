// The record set over an archive query: sorting, filters, bookmarks, writes back to the
// file, duplicate numbers, failed queries and the watchers of a shared set.
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "ArchiviDiProva.h"
#include "archives/ConnessioneArchivio.h"
#include "archives/ErroreArchivio.h"
#include "archives/ModPemora.h"
#include "archives/ModProfili.h"
#include "archives/modLutria_Gen.h"

namespace {

QList<qlonglong> numeri(Recordset &rs)
{
    QList<qlonglong> n;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        n.append(rs.value("Numero").toLongLong());
    return n;
}

RecordsetRef leggiAcciai(const QString &sql = "Select * from Acciaio ", const QVariantList &parametri = {})
{
    RecordsetRef rs;
    QString errore;
    LeggiRecordset_Materiali(rs, sql, errore, parametri);
    EXPECT_EQ(errore, "");
    return rs;
}

// Adds a steel the way the material card writes it: numbers as point-decimal texts.
void aggiungiAcciaio(Recordset &rs, const QString &numero, const QString &sigla, const QString &descrizione)
{
    ASSERT_TRUE(rs.addNew());
    ASSERT_TRUE(rs.setValue("Numero", numero));
    ASSERT_TRUE(rs.setValue("sigla", sigla));
    ASSERT_TRUE(rs.setValue("Descrizione", descrizione));
    ASSERT_TRUE(rs.setValue("Fyk", " 235.5"));
    ASSERT_TRUE(rs.setValue("ftk", " 360"));
    ASSERT_TRUE(rs.setValue("alfa", " 1.2E-05"));
    ASSERT_TRUE(rs.update()) << rs.lastError().descrizione.toStdString();
}

} // namespace

using RecordsetTest = ArchiviDiProva;

TEST(TestoErroreDatabaseTest, BlankBeforeANumberThatIsNotNegative)
{
    struct Caso
    {
        int numero;
        const char *atteso;
    } casi[] = {
        {1, "Errore N. 1 nella lettura del Database.\n\nguasto"},
        {0, "Errore N. 0 nella lettura del Database.\n\nguasto"},
        {-2147217865, "Errore N.-2147217865 nella lettura del Database.\n\nguasto"}, // minus sign, no blank
        // The engine's failures to write say so, whatever statement met them.
        {778, "Errore N. 778 nella scrittura del Database.\n\nguasto"},   // a write that failed
        {1034, "Errore N. 1034 nella scrittura del Database.\n\nguasto"}, // a flush that failed
        {13, "Errore N. 13 nella scrittura del Database.\n\nguasto"},     // a full disk
        {776, "Errore N. 776 nella scrittura del Database.\n\nguasto"},   // a journal on a read-only file
        {266, "Errore N. 266 nella lettura del Database.\n\nguasto"},     // a read that failed
        {10, "Errore N. 10 nella lettura del Database.\n\nguasto"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(TestoErroreDatabase({c.numero, "guasto"}), c.atteso);
}

TEST_F(RecordsetTest, FailedQueryGivesErrorTextAndLeavesCallersRecordsetAlone)
{
    apri();
    RecordsetRef rs = leggiAcciai();
    const RecordsetRef prima = rs;
    QString errore;
    LeggiRecordset_Materiali(rs, "Select * from Inesistente ", errore);
    // The archive and its file are named before the cause.
    EXPECT_EQ(errore, "Errore N. 1 nella lettura del Database.\n\nArchivio: database dei materiali\nFile: "
                          + PercorsoDBMateriali + "\n\nNel file dell'archivio manca la tabella Inesistente.");
    EXPECT_EQ(rs, prima);

    // Without a connection every query fails with an error text.
    ChiudiDatabase_Sezioni();
    RecordsetRef profili;
    LeggiRecordset_Profili(profili, "Select * from Profili ", errore);
    EXPECT_TRUE(errore.startsWith("Errore N. 3001 nella lettura del Database.\n\n"));
    EXPECT_TRUE(profili.isNull());
}

// A database of another program in the archive's place opens, and holds none of the
// archive's tables: every message of it names the archive, its file and what is missing.
TEST_F(RecordsetTest, AFileOfAnotherSchemaNamesTheArchiveItsFileAndTheCause)
{
    const QString altro = percorso("altro programma.QSZ");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("altro"));
        db.setDatabaseName(altro);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Clienti (Nome TEXT)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("altro"));
    PercorsoDBSezioni = altro;
    prompts.messaggi.clear();
    ApriDatabase_Sezioni();
    RecordsetRef rs;
    QString errore;
    LeggiRecordset_Profili(rs, "Select * from Profili ", errore);
    EXPECT_EQ(errore, "Errore N. 1 nella lettura del Database.\n\nArchivio: database dei Profili\nFile: " + altro
                          + "\n\nNel file dell'archivio manca la tabella Profili.");
    for (const auto &m : prompts.messaggi) {
        EXPECT_TRUE(m.testo.contains(altro)) << m.testo.toStdString();
        EXPECT_TRUE(m.testo.contains("database dei Profili")) << m.testo.toStdString();
    }
}

TEST_F(RecordsetTest, RowsComeSortedByNumeroAndFieldsIgnoreCase)
{
    apri();
    ASSERT_TRUE(esegui(ConnMateriali, "INSERT INTO Acciaio (Numero, sigla) VALUES (10, 'X10')"));
    ASSERT_TRUE(esegui(ConnMateriali, "INSERT INTO Acciaio (Numero, sigla) VALUES (7, 'X7')"));
    RecordsetRef rs = leggiAcciai();
    EXPECT_EQ(rs->sort(), "Numero");
    EXPECT_EQ(numeri(*rs), (QList<qlonglong>{1, 2, 3, 4, 5, 7, 10}));
    EXPECT_EQ(rs->recordCount(), 7);
    rs->moveFirst();
    EXPECT_EQ(rs->value("SIGLA").toString(), "S235");
    EXPECT_DOUBLE_EQ(rs->value("fyk").toDouble(), 235);
    EXPECT_TRUE(rs->value("nessuno").isNull());
    EXPECT_EQ(rs->lastError().numero, CodiciErroreDb::CampoInesistente);

    ASSERT_TRUE(rs->setSort("sigla"));
    EXPECT_EQ(numeri(*rs), (QList<qlonglong>{1, 2, 3, 4, 5, 10, 7})); // texts: "X10" before "X7"
}

TEST_F(RecordsetTest, EndsOfRowsAndBookmarks)
{
    apri();
    RecordsetRef vuoto = leggiAcciai("Select * From Acciaio where Numero =0");
    EXPECT_EQ(vuoto->recordCount(), 0);
    EXPECT_TRUE(vuoto->bof() && vuoto->eof());
    vuoto->moveLast();
    EXPECT_TRUE(vuoto->bof() && vuoto->eof());
    EXPECT_EQ(vuoto->bookmark(), -1);

    RecordsetRef rs = leggiAcciai();
    EXPECT_FALSE(rs->bof() || rs->eof()); // on the first row after the query
    rs->moveLast();
    EXPECT_EQ(rs->value("Numero").toInt(), 5);
    EXPECT_TRUE(rs->moveNext());
    EXPECT_TRUE(rs->eof());
    EXPECT_FALSE(rs->moveNext());
    rs->moveFirst();
    EXPECT_TRUE(rs->movePrevious());
    EXPECT_TRUE(rs->bof());

    rs->setAbsolutePosition(2);
    const qint64 segno = rs->bookmark();
    rs->moveFirst();
    ASSERT_TRUE(rs->setBookmark(segno));
    EXPECT_EQ(rs->value("Numero").toInt(), 3);
    // A row filtered out cannot be returned to.
    rs->setFilter({Uguale("sigla", "S460")});
    EXPECT_FALSE(rs->setBookmark(segno));
    EXPECT_EQ(rs->value("Numero").toInt(), 5);
}

TEST_F(RecordsetTest, FiltersTakeTypedTextLiterallyAndKeepTheSort)
{
    apri();
    ASSERT_TRUE(
        esegui(ConnMateriali,
               "INSERT INTO Acciaio (Numero, Descrizione) VALUES (9, 'Acciaio dell''officina 100% _speciale')"));
    ASSERT_TRUE(esegui(ConnMateriali, "INSERT INTO Acciaio (Numero, Descrizione) VALUES (8, 'Acciaio dellXofficina')"));
    RecordsetRef rs = leggiAcciai();

    struct Caso
    {
        const char *prefisso;
        QList<qlonglong> attesi;
    } casi[] = {
        {"acciaio s3", {3}},                   // letter case ignored
        {"Acciaio dell'", {9}},                // an apostrophe is a character
        {"Acciaio dell'officina 100%", {9}},   // so is "%"
        {"Acciaio dell'officina 100% _", {9}}, // and "_"
        {"Acciaio dell_", {}},                 // "_" is no wildcard
        {"%", {}},                             // "%" is no wildcard
        {"Acciaio", {1, 2, 3, 4, 5, 8, 9}},    // in Numero order
        {"", {1, 2, 3, 4, 5, 8, 9}},           // every description starts with ""
    };
    for (const Caso &c : casi) {
        ASSERT_TRUE(rs->setFilter({IniziaCon("Descrizione", c.prefisso)}));
        EXPECT_EQ(numeri(*rs), c.attesi) << c.prefisso;
        EXPECT_EQ(rs->recordCount(), c.attesi.size()) << c.prefisso;
    }
    ASSERT_TRUE(rs->setFilter({Uguale("Descrizione", "ACCIAIO DELL'OFFICINA 100% _SPECIALE"), Uguale("Numero", "9")}));
    EXPECT_EQ(rs->recordCount(), 1);
    EXPECT_FALSE(rs->setFilter({Uguale("Manca", "x")}));
    EXPECT_EQ(rs->recordCount(), 1); // the filter in force stays
    rs->clearFilter();
    EXPECT_EQ(rs->recordCount(), 7);
}

TEST_F(RecordsetTest, AddUpdateDeleteRoundTripsThroughTheFile)
{
    apri();
    RecordsetRef rs = leggiAcciai("Select * From Acciaio where Numero =0");
    aggiungiAcciaio(*rs, "42", "S'42", "Acciaio dell'Aquila");
    EXPECT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value("Numero").toLongLong(), 42); // the new row is current, read back from the file

    RecordsetRef letto = leggiAcciai("Select * From Acciaio where Numero=?", {42});
    ASSERT_EQ(letto->recordCount(), 1);
    EXPECT_EQ(letto->value("sigla").toString(), "S'42");
    EXPECT_EQ(letto->value("Descrizione").toString(), "Acciaio dell'Aquila");
    EXPECT_DOUBLE_EQ(letto->value("Fyk").toDouble(), 235.5);
    EXPECT_DOUBLE_EQ(letto->value("alfa").toDouble(), 1.2E-5);
    EXPECT_TRUE(letto->value("E").isNull());

    // Changing a row; a text that is not a number is refused before anything is written.
    ASSERT_TRUE(letto->setValue("Descrizione", "L'acciaio modificato"));
    EXPECT_FALSE(letto->setValue("Fyk", "235,5"));
    EXPECT_EQ(letto->lastError().numero, CodiciErroreDb::ValoreNonValido);
    // A whole-number field refuses what no integer holds.
    for (const QVariant &enorme : {QVariant(1e300), QVariant("1e300"), QVariant(-9.3e18)}) {
        EXPECT_FALSE(letto->setValue("Numero", enorme)) << enorme.toString().toStdString();
        EXPECT_EQ(letto->lastError().numero, CodiciErroreDb::ValoreNonValido);
    }
    EXPECT_EQ(letto->value("Numero").toLongLong(), 42);
    ASSERT_TRUE(letto->update());
    RecordsetRef dopo = leggiAcciai("Select * From Acciaio where Descrizione=?", {"L'acciaio modificato"});
    EXPECT_EQ(dopo->recordCount(), 1);

    // A cancelled change leaves the file and the row as they were.
    ASSERT_TRUE(dopo->setValue("sigla", "ZZ"));
    EXPECT_EQ(dopo->value("sigla").toString(), "ZZ");
    dopo->cancelUpdate();
    EXPECT_EQ(dopo->value("sigla").toString(), "S'42");

    ASSERT_TRUE(dopo->deleteCurrent());
    EXPECT_EQ(dopo->recordCount(), 0);
    EXPECT_TRUE(dopo->eof());
    EXPECT_EQ(leggiAcciai("Select * From Acciaio where Numero=?", {42})->recordCount(), 0);
    EXPECT_EQ(leggiAcciai()->recordCount(), 5);
}

TEST_F(RecordsetTest, DuplicateNumeroRowsAreKeptApartByTheirKey)
{
    apri();
    RecordsetRef rs = leggiAcciai();
    aggiungiAcciaio(*rs, "1", "DOPPIO", "Secondo acciaio numero 1");
    RecordsetRef doppi = leggiAcciai("Select * From Acciaio where Numero=?", {"1"});
    ASSERT_EQ(doppi->recordCount(), 2); // the database does not enforce unique numbers

    ASSERT_TRUE(doppi->setFilter({Uguale("sigla", "DOPPIO")}));
    ASSERT_TRUE(doppi->setValue("Fyk", " 999"));
    ASSERT_TRUE(doppi->update());
    ASSERT_TRUE(doppi->deleteCurrent());

    RecordsetRef resto = leggiAcciai("Select * From Acciaio where Numero=?", {1});
    ASSERT_EQ(resto->recordCount(), 1);
    EXPECT_EQ(resto->value("sigla").toString(), "S235");
    EXPECT_DOUBLE_EQ(resto->value("Fyk").toDouble(), 235); // the twin's change never reached it
}

// A reader can see whether its row still holds in the file what it was given, read it
// again, and is told when the row is gone; its key is the same in every record set.
TEST_F(RecordsetTest, TheFileRowIsComparedReadAgainAndMissedByItsKey)
{
    apri();
    RecordsetRef uno = leggiAcciai("Select * From Acciaio where Numero=?", {3});
    RecordsetRef tutti = leggiAcciai();
    ASSERT_TRUE(tutti->setAbsolutePosition(2));
    ASSERT_EQ(tutti->chiave(), uno->chiave());
    EXPECT_EQ(leggiAcciai("Select count(*) From Acciaio")->chiave(), -1); // read-only: no key

    ASSERT_TRUE(tutti->setValue("Fyk", " 280"));
    ASSERT_TRUE(tutti->update());
    QVector<QVariant> nelFile;
    ASSERT_TRUE(uno->valoriNelFile(&nelFile));
    EXPECT_DOUBLE_EQ(nelFile[uno->fieldIndex("Fyk")].toDouble(), 280);
    EXPECT_DOUBLE_EQ(uno->value("Fyk").toDouble(), 355); // the copy is untouched

    QSignalSpy modificate(uno.data(), &Recordset::rigaModificata);
    ASSERT_TRUE(uno->setValue("ftk", " 1"));
    ASSERT_TRUE(uno->resync()); // drops the pending change
    EXPECT_FALSE(uno->inModifica());
    EXPECT_DOUBLE_EQ(uno->value("Fyk").toDouble(), 280);
    EXPECT_DOUBLE_EQ(uno->value("ftk").toDouble(), 510);
    EXPECT_EQ(modificate.size(), 1);

    ASSERT_TRUE(tutti->deleteCurrent());
    EXPECT_FALSE(uno->valoriNelFile(&nelFile));
    EXPECT_EQ(uno->lastError().numero, CodiciErroreDb::RigaNonTrovata);
    EXPECT_FALSE(uno->resync());
    EXPECT_DOUBLE_EQ(uno->value("Fyk").toDouble(), 280); // the copy stays as it was
}

TEST_F(RecordsetTest, SharedRecordsetTellsItsWatchersWhatChanged)
{
    apri();
    RecordsetRef lista;
    QString errore;
    LeggiRecordset_Profili(lista, "Select * from Profili ", errore);
    ASSERT_EQ(errore, "");
    RecordsetRef scheda = lista; // a card works on the list's own record set
    QSignalSpy modificata(lista.data(), &Recordset::rigaModificata);
    QSignalSpy cambiate(lista.data(), &Recordset::righeCambiate);

    ASSERT_TRUE(lista->setFilter({IniziaCon("Categoria", "IPE")}));
    EXPECT_EQ(cambiate.size(), 1);
    const int ipe = lista->recordCount();
    lista->setAbsolutePosition(1);
    ASSERT_TRUE(scheda->setValue("sigla", "IPE 100 mod"));
    ASSERT_TRUE(scheda->update());
    EXPECT_EQ(modificata.size(), 1);
    EXPECT_EQ(modificata[0][0].toInt(), 1);
    EXPECT_EQ(lista->valueAt(1, lista->fieldIndex("sigla")).toString(), "IPE 100 mod");

    ASSERT_TRUE(scheda->deleteCurrent());
    EXPECT_EQ(lista->recordCount(), ipe - 1);
    EXPECT_EQ(cambiate.size(), 2);
}

TEST_F(RecordsetTest, TypedValuesReachTheQueriesAsBoundValues)
{
    apri();
    RecordsetRef rs;
    QString errore;
    LeggiRecordset_Profili(rs, "Select * from Profili Where Categoria = ?", errore, {"U  : Profili ad U"});
    ASSERT_EQ(errore, "");
    EXPECT_EQ(rs->recordCount(), 16);

    // A family typed with an apostrophe is stored and found again, whatever it holds.
    const QString famiglia = "XY : Profili dell'officina'; DROP TABLE Profili; --";
    LeggiRecordset_Profili(rs, "Select * From Profili where Numero =0", errore);
    ASSERT_TRUE(rs->addNew());
    rs->setValue("Numero", "1000");
    rs->setValue("Categoria", famiglia);
    rs->setValue("sigla", "XY'1");
    ASSERT_TRUE(rs->update());
    LeggiRecordset_Profili(rs, "Select * from Profili Where Categoria = ?", errore, {famiglia});
    ASSERT_EQ(errore, "");
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value("sigla").toString(), "XY'1");
    LeggiRecordset_Profili(rs, "Select * from Profili ", errore);
    EXPECT_EQ(rs->recordCount(), 310);
}

TEST_F(RecordsetTest, FileThatIsNotADatabaseFailsToOpen)
{
    QFile f(percorso("MaterialiVelk.QMZ"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("questo non è un database, ma un file di testo abbastanza lungo da sembrare qualcosa");
    f.close();
    ApriDatabase_Materiali();
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].titolo, "Sub: Apri Database Materiali");
    // An error, with the error icon and its cause in Italian.
    EXPECT_EQ(prompts.messaggi[0].icona, Icona::Critico);
    EXPECT_TRUE(
        prompts.messaggi[0].testo.contains(QString::fromUtf8("(il file non è un archivio leggibile dal programma)")))
        << prompts.messaggi[0].testo.toStdString();
    EXPECT_TRUE(PercorsoDBMateriali.isEmpty());
    EXPECT_FALSE(DatabaseMaterialiAperto());
    RecordsetRef rs;
    QString errore;
    LeggiRecordset_Materiali(rs, "Select * from Acciaio ", errore);
    EXPECT_FALSE(errore.isEmpty());
}

// The engine's result codes told in Italian: the common causes of a refused write, an
// extended code as its primary one, and a code of no known cause with its number.
TEST(CausaErroreArchivioTest, EachCodeHasItsItalianCause)
{
    const struct
    {
        int codice;
        const char *contiene;
    } casi[] = {
        {8, "sola lettura"},            // read-only file or folder
        {8 | (4 << 8), "sola lettura"}, // an extended read-only code
        {13, "disco è pieno"},
        {5, "in uso da un altro programma"},
        {26, "non è un archivio"},
        {11, "danneggiato"},
        {999, "numero 999"},
        {10 | (3 << 8), "scrittura sul disco"}, // a disk's failures say which way they failed
        {10 | (1 << 8), "lettura dal disco"},
    };
    for (const auto &c : casi)
        EXPECT_TRUE(CausaErroreArchivio(c.codice).contains(QString::fromUtf8(c.contiene)))
            << c.codice << ": " << CausaErroreArchivio(c.codice).toStdString();
}
