// The default data of the sections archive: the thirteen families written into an empty
// table only, data added when new, an unreadable table, the combo box.
#include <QComboBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "ArchiviDiProva.h"
#include "archives/widgets/ComboDatiDefault.h"
#include "core/Programma.h"

namespace {
QStringList famiglie()
{
    QStringList voci;
    CaricaComboDatiDefault(CategoriaProfili, &voci);
    return voci;
}
} // namespace

using DatiDefaultTest = ArchiviDiProva;

TEST_F(DatiDefaultTest, EmptyTableReceivesTheThirteenFamiliesInOrder)
{
    apri();
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    const QStringList attese = {
        "IPN: Profili IPN Serie Normale",
        "IPE: Profili IPE ad ali parallele",
        "HE : Profili HE ad ali larghe parallele",
        "U  : Profili ad U",
        "2U : Profili ad U accoppiati",
        "LU : Profili ad L ad ali uguali",
        "2LU: Profili ad L ali uguali accoppiati",
        "LV : Profili ad L ad ali disuguali",
        "2LV: Profili ad L ali disuguali accoppiati",
        "T  : Profili a T capovolta",
        "PCC: Profili circolari",
        "PCQ: Profili quadrati",
        "PCR: Profili rettangolari",
    };
    EXPECT_EQ(famiglie(), attese);
    // They are in the file: the next start-up finds them and adds nothing.
    ChiudiDatabase_Sezioni();
    PercorsoDBSezioni = percorso("SezioniVelk.QSZ");
    ApriDatabase_Sezioni();
    EXPECT_EQ(RsDatiDefault->recordCount(), 13);
    RsDatiDefault->moveLast();
    EXPECT_EQ(RsDatiDefault->value("ID_Dati").toInt(), 13);
}

TEST_F(DatiDefaultTest, TableHoldingAnyRowReceivesNothing)
{
    ApriDatabase_Sezioni();
    ASSERT_TRUE(esegui(ConnSezioni, "DELETE FROM DatiDefault"));
    ASSERT_TRUE(esegui(ConnSezioni, "INSERT INTO DatiDefault (TipoDato, NomeDato) VALUES ('AltroTipo', 'x')"));
    InizializzaDatiDefault();
    EXPECT_EQ(RsDatiDefault->recordCount(), 1);
    EXPECT_TRUE(famiglie().isEmpty());
}

TEST_F(DatiDefaultTest, AddingADatumOnlyWhenNewAndListingAfterIt)
{
    apri();
    // Start-up leaves the filter on the last family it added.
    EXPECT_EQ(RsDatiDefault->recordCount(), 1);
    EXPECT_EQ(famiglie().size(), 13);
    // Blank names add nothing.
    EXPECT_TRUE(AggiungiDatoDefault(CategoriaProfili, ""));
    EXPECT_TRUE(AggiungiDatoDefault(CategoriaProfili, "   "));
    EXPECT_EQ(RsDatiDefault->recordCount(), 13);

    // A family already there adds nothing and leaves the filter on it.
    EXPECT_TRUE(AggiungiDatoDefault(CategoriaProfili, "U  : Profili ad U"));
    EXPECT_EQ(RsDatiDefault->recordCount(), 1);
    EXPECT_EQ(famiglie().size(), 13);

    // A new family with an apostrophe is written and listed last.
    const QString nuova = "XY : Profili dell'officina 100% _";
    ErroreDb errore;
    EXPECT_TRUE(AggiungiDatoDefault(CategoriaProfili, nuova, &errore));
    EXPECT_FALSE(errore.presente());
    EXPECT_EQ(RsDatiDefault->recordCount(), 1); // the new row passes the filter left in force
    EXPECT_TRUE(AggiungiDatoDefault(CategoriaProfili, nuova));
    const QStringList dopo = famiglie();
    ASSERT_EQ(dopo.size(), 14);
    EXPECT_EQ(dopo.last(), nuova);
    EXPECT_TRUE(RsDatiDefault->filter().isEmpty());

    ChiudiDatabase_Sezioni();
    PercorsoDBSezioni = percorso("SezioniVelk.QSZ");
    ApriDatabase_Sezioni();
    EXPECT_EQ(famiglie().last(), nuova);
}

TEST_F(DatiDefaultTest, UnreadableTableIsReportedAndLeavesNothingToWorkOn)
{
    ApriDatabase_Sezioni();
    ASSERT_TRUE(esegui(ConnSezioni, "DROP TABLE DatiDefault"));
    InizializzaDatiDefault();
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo,
              "Errore nella lettura del Database, Tabella DatiDefault\n"
              "Errore N. 1 nella lettura del Database.\n\nArchivio: database dei Profili\nFile: "
                  + PercorsoDBSezioni + "\n\nNel file dell'archivio manca la tabella DatiDefault.");
    EXPECT_EQ(prompts.messaggi[0].titolo, TitoloProgramma);
    EXPECT_TRUE(RsDatiDefault.isNull());
    EXPECT_TRUE(AggiungiDatoDefault(CategoriaProfili, "IPE: Profili IPE ad ali parallele"));
    QStringList voci{"resto"};
    CaricaComboDatiDefault(CategoriaProfili, &voci);
    EXPECT_TRUE(voci.isEmpty());
}

TEST_F(DatiDefaultTest, ComboBoxListsTheFamiliesWithAnEmptyText)
{
    apri();
    QComboBox combo;
    combo.setEditable(true);
    combo.addItem("vecchia");
    combo.setEditText("IPE");
    QSignalSpy testo(&combo, &QComboBox::editTextChanged);
    CaricaComboDatiDefault(CategoriaProfili, &combo);
    EXPECT_EQ(combo.count(), 13);
    EXPECT_EQ(combo.itemText(3), "U  : Profili ad U");
    EXPECT_EQ(combo.currentText(), "");
    for (const QList<QVariant> &s : testo)
        EXPECT_EQ(s[0].toString(), ""); // the text never shows an entry on the way
}
