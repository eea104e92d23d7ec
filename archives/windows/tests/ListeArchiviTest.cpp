// The two archive lists: the shipped rows in order and format, columns that fit, the
// filters, and changes made in a card shown on activation.
#include <QAction>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QRegularExpression>
#include <QMdiSubWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "FinestreDiProva.h"
#include "TestSupport.h"
#include "archives/windows/SchedaProf.h"
#include "archives/windows/SchedaAcciaio.h"
#include "archives/windows/ModLutria_Acciaio.h"
#include "finestre/FinestraFiglia.h"
#include <QApplication>
#include <QPushButton>
#include "archives/windows/SchedeProfili.h"
#include "archives/ModPemora.h"
#include "archives/ModProfili.h"
#include "archives/modLutria_Gen.h"
#include "archives/windows/FrmListaAcciaio.h"
#include "archives/windows/FrmListaSezProf.h"
#include "archives/windows/ModelloRecordset.h"
#include "core/Finestre.h"
#include "core/Programma.h"
#include "platform/SettingsStore.h"

using namespace Qt::StringLiterals;

namespace {

class ListeArchiviTest : public TestSupport::Sandbox
{
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        ASSERT_TRUE(QFile::copy(PROGRAM_DIR "/ArchMatVelk.DEF", percorso("MaterialiVelk.QMZ")));
        ASSERT_TRUE(QFile::copy(PROGRAM_DIR "/ArchSezVelk.DEF", percorso("SezioniVelk.QSZ")));
        PercorsoDBMateriali = percorso("MaterialiVelk.QMZ");
        PercorsoDBSezioni = percorso("SezioniVelk.QSZ");
        ApriDatabase_Materiali();
        ApriDatabase_Sezioni();
        ASSERT_TRUE(DatabaseMaterialiAperto());
        ASSERT_TRUE(DatabaseSezioniAperto());
        area = std::make_unique<QMdiArea>();
        area->resize(1000, 700);
        area->show();
    }
    void TearDown() override
    {
        FrmListaAcciaio::scarica();
        FrmListaSezProf::scarica();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        area.reset();
        ChiudiDatabase_Materiali();
        ChiudiDatabase_Sezioni();
        Sandbox::TearDown();
    }

    // Texts of one column of the grid, top to bottom.
    static QStringList colonna(FinestraListaArchivio *w, const QString &campo)
    {
        ModelloRecordset *m = w->modello();
        int c = -1;
        for (int i = 0; i < m->columnCount(); ++i)
            if (m->headerData(i, Qt::Horizontal).toString().compare(campo, Qt::CaseInsensitive) == 0)
                c = i;
        QStringList testi;
        for (int r = 0; c >= 0 && r < m->rowCount(); ++r)
            testi.append(m->data(m->index(r, c)).toString());
        return testi;
    }
    static QString cella(FinestraListaArchivio *w, const QString &campo)
    {
        return colonna(w, campo).value(w->DataGrid1->currentIndex().row());
    }
    // Another child window becomes active, then the list again: the way a card closing
    // in front of the list reactivates it.
    void riattiva(FinestraListaArchivio *w)
    {
        auto *altra = area->addSubWindow(new QWidget);
        altra->show();
        area->setActiveSubWindow(altra);
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        ASSERT_NE(sub, nullptr);
        altra->close();
        area->setActiveSubWindow(sub);
        ASSERT_EQ(area->activeSubWindow(), sub);
    }
    static int contaProfili(const QString &where = {})
    {
        QSqlQuery q(QSqlDatabase::database(ConnSezioni));
        q.exec("SELECT COUNT(*) FROM Profili " + where);
        q.next();
        return q.value(0).toInt();
    }

    std::unique_ptr<QMdiArea> area;
    TestSupport::FinestreDiProva finestre;
    SostituzioneFinestre sostituzione{finestre};
    QList<int> &rilasciati = finestre.rilasciati;
};

TEST_F(ListeArchiviTest, MaterialsGridShowsShippedSteelsInOrderWithTheirFormats)
{
    FrmListaAcciaio *w = FrmListaAcciaio::mostra(area.get());
    EXPECT_EQ(w->windowTitle(), "DataBase Materiale Acciaio");
    EXPECT_EQ(w->Text1->text(), "Archivio: \"" + PercorsoDBMateriali + "\"   [ Valori in N/mm² ]");
    EXPECT_EQ(w->pulsante(2)->toolTip(), "Nuovo Materiale (ACCIAIO)");
    EXPECT_EQ(colonna(w, "Numero"), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(colonna(w, "sigla"), QStringList({"S235", "S275", "S355", "S420", "S460"}));
    // Numbers as the material card's boxes show them: the number text, no grouping.
    EXPECT_EQ(colonna(w, "Fyk").first(), "235");
    EXPECT_EQ(colonna(w, "E").first(), "210000");
    EXPECT_EQ(colonna(w, "v").first(), "0,3");
    EXPECT_EQ(colonna(w, "alfa").first(), "0,000012");
    EXPECT_EQ(colonna(w, "rok").first(), "7850");
    EXPECT_EQ(w->DataGrid1->currentIndex().row(), 0);
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(ListeArchiviTest, SectionsGridShowsEveryShippedSectionInNumberOrder)
{
    FrmListaSezProf *w = FrmListaSezProf::mostra(area.get());
    EXPECT_EQ(w->windowTitle(), "DataBase Profili Metallici");
    EXPECT_EQ(w->Text2->text(), "Archivio: \"" + PercorsoDBSezioni + "\"");
    EXPECT_EQ(w->pulsante(2)->toolTip(), "Nuovo Profilo");
    const QStringList numeri = colonna(w, "Numero");
    ASSERT_EQ(numeri.size(), contaProfili());
    for (int i = 1; i < numeri.size(); ++i)
        EXPECT_LT(numeri[i - 1].toInt(), numeri[i].toInt());
    // Numbers as the profile card's boxes show them: no grouping, no trailing zeros.
    for (const QString &altezza : colonna(w, "Altezza"))
        EXPECT_TRUE(QRegularExpression("^\\d+(,\\d*[1-9])?$").match(altezza).hasMatch()) << altezza.toStdString();
    // The family list is filled and the filter starts empty.
    EXPECT_EQ(w->Combo1->count(), CategorieStandard.size());
    EXPECT_EQ(w->Combo1->currentText(), "");
}

// The grids can be read: every column is at least as wide as its heading and its widest
// text in the font the grid draws with, in the order and with the captions the lists
// have; the text column takes what a wider window adds; the family list shows each
// family's full name.
TEST_F(ListeArchiviTest, ColumnsFitTheirTextsAndWidenWithTheWindow)
{
    const QList<FinestraListaArchivio *> liste{FrmListaAcciaio::mostra(area.get()),
                                               FrmListaSezProf::mostra(area.get())};
    const QStringList colonneTesto{"Descrizione", "Categoria"};
    for (int l = 0; l < liste.size(); ++l) {
        FinestraListaArchivio *w = liste[l];
        SCOPED_TRACE(w->objectName().toStdString());
        QTableView *g = w->DataGrid1;
        ModelloRecordset *m = w->modello();
        const QFontMetrics celle(g->font());
        const QFontMetrics titoli(g->horizontalHeader()->font());
        EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Numero");
        int testo = -1;
        for (int c = 0; c < m->columnCount(); ++c) {
            const QString titolo = m->headerData(c, Qt::Horizontal).toString();
            if (titolo == colonneTesto[l])
                testo = c;
            int piuLargo = titoli.horizontalAdvance(titolo);
            QString esempio = titolo;
            for (int r = 0; r < m->rowCount(); ++r) {
                const QString t = m->data(m->index(r, c)).toString();
                if (celle.horizontalAdvance(t) > piuLargo) {
                    piuLargo = celle.horizontalAdvance(t);
                    esempio = t;
                }
            }
            EXPECT_GE(g->columnWidth(c), piuLargo + 4) << titolo.toStdString() << ": " << esempio.toStdString();
        }
        ASSERT_GE(testo, 0);

        // A wider window: the columns fill the grid, the extra going to the text column.
        QWidget *cornice = w->parentWidget();
        cornice->resize(2000, 600);
        const int prima = g->columnWidth(testo);
        int totale = 0;
        for (int c = 0; c < m->columnCount(); ++c)
            totale += g->columnWidth(c);
        if (totale < g->viewport()->width())
            ADD_FAILURE() << "columns " << totale << " narrower than the grid " << g->viewport()->width();
        cornice->resize(2000 + 200, 600);
        EXPECT_EQ(g->columnWidth(testo), prima + 200);
    }

    FrmListaSezProf *sezioni = FrmListaSezProf::istanza();
    const QFontMetrics famiglie(sezioni->Combo1->view()->font());
    sezioni->Combo1->showPopup();
    for (int i = 0; i < sezioni->Combo1->count(); ++i)
        EXPECT_GT(sezioni->Combo1->view()->viewport()->width(),
                  famiglie.horizontalAdvance(sezioni->Combo1->itemText(i)))
            << sezioni->Combo1->itemText(i).toStdString();
    sezioni->Combo1->hidePopup();
}

struct CasoFiltroAcciaio
{
    const char *testo;
    QStringList sigle; // steels shown afterwards
};

TEST_F(ListeArchiviTest, DescriptionFilterNarrowsTheSteels)
{
    const QStringList tutte{"S235", "S275", "S355", "S420", "S460"};
    const CasoFiltroAcciaio casi[] = {
        {"Acciaio S3", {"S355"}},
        {"acciaio s4", {"S420", "S460"}}, // letter case ignored
        {"   ", tutte},                   // blanks only: no filter
        {" _ ", tutte},                   // "_" alone: no filter
        {" Acciaio", {}},                 // leading blanks are part of the prefix
        {"Acciaio'", {}},                 // a quote is an ordinary character, no error
        {"%", {}},                        // so is a wildcard
        {"Acciaio_S235", {}},
        {"", tutte},
    };
    FrmListaAcciaio *w = FrmListaAcciaio::mostra(area.get());
    for (const CasoFiltroAcciaio &c : casi) {
        w->Text3->clear();
        QTest::keyClicks(w->Text3, c.testo);
        EXPECT_EQ(colonna(w, "sigla"), c.sigle) << c.testo;
        EXPECT_TRUE(w->DataGrid1->isEnabled());
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

// The filtered grid ends at S355 (number 3); 4 belongs to S420, out of sight: the new card
// proposes the first number no steel holds.
TEST_F(ListeArchiviTest, NewSteelUnderAFilterProposesAFreeNumber)
{
    FrmListaAcciaio *w = FrmListaAcciaio::mostra(area.get());
    QTest::keyClicks(w->Text3, "Acciaio S3");
    ASSERT_EQ(colonna(w, "sigla"), QStringList({"S355"}));
    w->pulsante(2)->trigger();
    ASSERT_TRUE(SchedaAcciaioCorrente);
    EXPECT_EQ(SchedaAcciaioCorrente->Text2->text(), "6");
    delete SchedaAcciaioCorrente.data();
}

struct CasoFiltroProfili
{
    const char *testo;
    QStringList famiglie; // codes of the families shown (first three characters, trimmed)
};

TEST_F(ListeArchiviTest, FamilyFilterNarrowsTheSections)
{
    const CasoFiltroProfili casi[] = {
        {"HE", {"HE"}},
        {"2", {"2U", "2LU", "2LV"}},
        {"  ipe  ", {"IPE"}}, // trimmed, letter case ignored
        {"IPE'", {}},         // a quote matches nothing and breaks nothing
        {"%", {}},
        {"", {}}, // all: checked by count below
    };
    FrmListaSezProf *w = FrmListaSezProf::mostra(area.get());
    for (const CasoFiltroProfili &c : casi) {
        w->Combo1->clearEditText();
        QTest::keyClicks(w->Combo1, c.testo);
        QStringList famiglie;
        for (const QString &categoria : colonna(w, "Categoria")) {
            const QString codice = categoria.left(3).trimmed();
            if (!famiglie.contains(codice))
                famiglie.append(codice);
        }
        if (QString(c.testo).isEmpty()) {
            EXPECT_EQ(w->modello()->rowCount(), contaProfili());
        } else {
            famiglie.sort();
            QStringList attese = c.famiglie;
            attese.sort();
            EXPECT_EQ(famiglie, attese) << c.testo;
        }
    }
    // Choosing an entry of the list filters too.
    w->Combo1->setCurrentIndex(3); // "U  : Profili ad U"
    EXPECT_EQ(w->modello()->rowCount(), contaProfili("WHERE Categoria LIKE 'U %'"));
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(ListeArchiviTest, SteelChangedInACardShowsAfterActivationWithTheSameRowCurrent)
{
    FrmListaAcciaio *w = FrmListaAcciaio::mostra(area.get());
    w->DataGrid1->setCurrentIndex(w->modello()->index(2, 0));
    ASSERT_EQ(w->rsLista->value("Numero").toInt(), 3); // the click moved the record set

    // A material card writes through its own one-row record set.
    RecordsetRef scheda;
    QString errore;
    LeggiRecordset_Materiali(scheda, "Select * From Acciaio Where Numero=?", errore, {3});
    ASSERT_EQ(errore, "");
    ASSERT_TRUE(scheda->setValue("Fyk", " 360.5"));
    ASSERT_TRUE(scheda->update());
    EXPECT_EQ(cella(w, "Fyk"), "355"); // not yet re-read

    riattiva(w);
    EXPECT_EQ(cella(w, "Fyk"), "360,5");
    EXPECT_EQ(w->DataGrid1->currentIndex().row(), 2);
    EXPECT_EQ(w->rsLista->value("Numero").toInt(), 3);
}

TEST_F(ListeArchiviTest, SectionChangedOnTheSharedRecordsetShowsAtOnceAndAfterActivation)
{
    FrmListaSezProf *w = FrmListaSezProf::mostra(area.get());
    w->DataGrid1->setCurrentIndex(w->modello()->index(10, 0));
    RecordsetRef rs = w->rsLista; // what a profile card in modify mode holds
    const int numero = rs->value("Numero").toInt();
    ASSERT_TRUE(rs->setValue("sigla", "PROVA 1"));
    ASSERT_TRUE(rs->update());
    EXPECT_EQ(cella(w, "sigla"), "PROVA 1");

    riattiva(w);
    EXPECT_NE(w->rsLista, rs); // re-read into a new record set
    EXPECT_TRUE(rs->isOpen()); // the card's record set stays usable
    EXPECT_EQ(w->DataGrid1->currentIndex().row(), 10);
    EXPECT_EQ(cella(w, "sigla"), "PROVA 1");
    EXPECT_EQ(w->rsLista->value("Numero").toInt(), numero);

    // Deleting a row above the current one does not move the current row to another
    // section on the next activation.
    ASSERT_TRUE(QSqlQuery(QSqlDatabase::database(ConnSezioni))
                    .exec("DELETE FROM Profili WHERE Numero = (SELECT MIN(Numero) FROM Profili)"));
    riattiva(w);
    EXPECT_EQ(w->rsLista->value("Numero").toInt(), numero);
    EXPECT_EQ(w->DataGrid1->currentIndex().row(), 9);

    // A delete card removes the row from the grid at once.
    const int righe = w->modello()->rowCount();
    ASSERT_TRUE(w->rsLista->deleteCurrent());
    EXPECT_EQ(w->modello()->rowCount(), righe - 1);
}

TEST_F(ListeArchiviTest, ActivationKeepsTheFamilyFilterAndListsNewFamilies)
{
    FrmListaSezProf *w = FrmListaSezProf::mostra(area.get());
    QTest::keyClicks(w->Combo1, "HE");
    const int righeHE = contaProfili("WHERE Categoria LIKE 'HE%'");
    ASSERT_EQ(w->modello()->rowCount(), righeHE);
    w->DataGrid1->setCurrentIndex(w->modello()->index(3, 0));
    ASSERT_TRUE(AggiungiDatoDefault(CategoriaProfili, "HX : Profili di prova"));

    riattiva(w);
    EXPECT_EQ(w->Combo1->currentText(), "HE");
    EXPECT_EQ(w->modello()->rowCount(), righeHE);
    EXPECT_EQ(w->DataGrid1->currentIndex().row(), 0); // the filter puts the first row current
    EXPECT_EQ(w->Combo1->count(), CategorieStandard.size() + 1);
    EXPECT_EQ(w->Combo1->itemText(w->Combo1->count() - 1), "HX : Profili di prova");

    // The materials list drops its filter on activation; the box keeps its text.
    FrmListaAcciaio *m = FrmListaAcciaio::mostra(area.get());
    QTest::keyClicks(m->Text3, "Acciaio S4");
    ASSERT_EQ(m->modello()->rowCount(), 2);
    riattiva(m);
    EXPECT_EQ(m->modello()->rowCount(), 5);
    EXPECT_EQ(m->Text3->text(), "Acciaio S4");
}

TEST_F(ListeArchiviTest, NewProfileWithAFamilyProposesFromTheWholeTableAndFillsTheCard)
{
    FrmListaSezProf *w = FrmListaSezProf::mostra(area.get());
    QTest::keyClicks(w->Combo1, "HE");
    w->pulsante(2)->trigger();
    SchedaProf *scheda = SchedaProfCorrente;
    ASSERT_NE(scheda, nullptr);
    EXPECT_EQ(scheda->Combo1->currentText(), "HE");
    EXPECT_EQ(scheda->Text1[0]->text(), "HE");
    // The number proposed comes from the whole table, not from the filtered rows.
    EXPECT_GT(scheda->Text2->text().toInt(), contaProfili("WHERE Categoria LIKE 'HE%'"));
    EXPECT_EQ(w->modello()->rowCount(), contaProfili("WHERE Categoria LIKE 'HE%'"));
    scheda->close();

    w->Combo1->setCurrentIndex(1); // "IPE: Profili IPE ad ali parallele"
    w->pulsante(2)->trigger();
    scheda = SchedaProfCorrente;
    ASSERT_NE(scheda, nullptr);
    EXPECT_EQ(scheda->Combo1->currentText(), "IPE: Profili IPE ad ali parallele");
    EXPECT_EQ(scheda->Text1[0]->text(), "IPE");
    // What the list put into the card is no edit of the user's: it closes without a question.
    const QPointer<SchedaProf> chiusa = scheda;
    prompts.messaggi.clear();
    scheda->close();
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    EXPECT_TRUE(chiusa.isNull() || !chiusa->isVisible());
}

struct CasoVuoto
{
    int pulsante;
};

TEST_F(ListeArchiviTest, ViewChangeOrDeleteWithAnEmptyGridSaysSo)
{
    FrmListaAcciaio *m = FrmListaAcciaio::mostra(area.get());
    FrmListaSezProf *s = FrmListaSezProf::mostra(area.get());
    QTest::keyClicks(m->Text3, "nessuno");
    QTest::keyClicks(s->Combo1, "nessuna");
    ASSERT_EQ(m->modello()->rowCount(), 0);
    ASSERT_EQ(s->modello()->rowCount(), 0);
    for (int pulsante : {3, 4, 5}) {
        prompts.messaggi.clear();
        m->pulsante(pulsante)->trigger();
        ASSERT_EQ(prompts.messaggi.size(), 1) << pulsante;
        EXPECT_EQ(prompts.messaggi[0].testo, "Nessun materiale selezionato nell'elenco.");
        s->pulsante(pulsante)->trigger();
        ASSERT_EQ(prompts.messaggi.size(), 2) << pulsante;
        EXPECT_EQ(prompts.messaggi[1].testo, "Nessun profilo selezionato nell'elenco.");
    }
}

TEST_F(ListeArchiviTest, AFailedReadIsShownAndLeavesTheGridEmpty)
{
    FrmListaAcciaio *w = FrmListaAcciaio::mostra(area.get());
    ChiudiDatabase_Materiali();
    w->pulsante(7)->trigger();
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].titolo, "Lettura Database Acciaio");
    EXPECT_TRUE(prompts.messaggi[0].testo.startsWith("Errore N. ")) << prompts.messaggi[0].testo.toStdString();
    EXPECT_EQ(w->modello()->rowCount(), 0);
    EXPECT_TRUE(FrmListaAcciaio::isLoaded());
    // Activations re-read the list; the same failure is not shown again (each message
    // would activate the list once more), an explicit re-read shows it.
    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    for (int i = 0; i < 3; ++i) {
        area->setActiveSubWindow(nullptr);
        area->setActiveSubWindow(sub);
    }
    EXPECT_EQ(prompts.messaggi.size(), 1);
    w->pulsante(7)->trigger();
    ASSERT_EQ(prompts.messaggi.size(), 2);
    QTest::keyClicks(w->Text3, "x'"); // filtering without a record set does nothing
    // A command on the unread list says the archive's failure again, not that no row is chosen.
    w->pulsante(4)->trigger();
    ASSERT_EQ(prompts.messaggi.size(), 3);
    EXPECT_EQ(prompts.messaggi.last().titolo, "Lettura Database Acciaio");
    EXPECT_TRUE(prompts.messaggi.last().testo.startsWith("Errore N. ")) << prompts.messaggi.last().testo.toStdString();
}

// Every button of both lists, with the archive readable and with a folder where the
// database engine keeps its journal (nothing can then be read): a command either does its
// work or says the archive's own failure, naming the journal; never that no row is chosen.
TEST_F(ListeArchiviTest, EveryCommandOfAListThatCannotBeReadSaysTheArchivesFailure)
{
    struct Lista
    {
        const char *nome;
        std::function<FinestraListaArchivio *(QMdiArea *)> apri;
        std::function<void()> scarica;
        const QString *archivio;
    };
    const Lista liste[] = {
        {"materiali", [](QMdiArea *a) -> FinestraListaArchivio * { return FrmListaAcciaio::mostra(a); },
         [] { FrmListaAcciaio::scarica(); }, &PercorsoDBMateriali},
        {"profili", [](QMdiArea *a) -> FinestraListaArchivio * { return FrmListaSezProf::mostra(a); },
         [] { FrmListaSezProf::scarica(); }, &PercorsoDBSezioni},
    };
    auto schede = [] {
        QList<QWidget *> aperte;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<SchedaAcciaio *>(w) || qobject_cast<SchedaProf *>(w))
                aperte << w;
        return aperte;
    };
    const QString fallita = u"La lettura dell'archivio non è riuscita"_s;
    for (const bool leggibile : {true, false}) {
        for (const Lista &l : liste) {
            const QString giornale = *l.archivio + u"-journal"_s;
            // The buttons as the window itself lists them.
            FinestraListaArchivio *prima = l.apri(area.get());
            QStringList voci;
            for (int i = 1; i <= 9; ++i)
                if (!prima->pulsante(i)->isSeparator())
                    voci << prima->pulsante(i)->toolTip();
            l.scarica();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(voci.size(), 6) << l.nome;
            for (const QString &voce : voci) {
                SCOPED_TRACE(std::string(l.nome) + (leggibile ? ", leggibile, " : ", giornale inservibile, ")
                             + voce.toStdString());
                if (!leggibile) {
                    ASSERT_TRUE(QDir().mkdir(giornale));
                }
                prompts.messaggi.clear();
                FinestraListaArchivio *w = l.apri(area.get());
                if (leggibile) {
                    EXPECT_TRUE(prompts.messaggi.isEmpty());
                    ASSERT_GT(w->modello()->rowCount(), 0);
                } else {
                    // Opening says the failure and leaves the grid empty.
                    ASSERT_FALSE(prompts.messaggi.isEmpty());
                    for (const auto &m : prompts.messaggi) {
                        EXPECT_TRUE(m.testo.contains(fallita)) << m.testo.toStdString();
                        EXPECT_TRUE(m.testo.contains(giornale)) << m.testo.toStdString();
                    }
                    EXPECT_EQ(w->modello()->rowCount(), 0);
                }
                prompts.messaggi.clear();
                const int schedePrima = schede().size();
                QAction *comando = nullptr;
                for (int i = 1; i <= 9; ++i)
                    if (!w->pulsante(i)->isSeparator() && w->pulsante(i)->toolTip() == voce)
                        comando = w->pulsante(i);
                ASSERT_TRUE(comando);
                comando->trigger();
                const auto messaggi = prompts.messaggi;
                const int schedeDopo = schede().size();
                const bool chiusa = !w->isVisible() || voce == u"Chiudi Elenco"_s;
                if (!leggibile) {
                    ASSERT_TRUE(QDir().rmdir(giornale));
                }

                if (voce == u"Chiudi Elenco"_s) {
                    EXPECT_TRUE(messaggi.isEmpty()); // closing works in both states
                } else if (leggibile) {
                    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.value(0).testo.toStdString();
                    // Refresh re-reads; each other command opens its card.
                    EXPECT_EQ(schedeDopo, schedePrima + (voce == u"Refresh Database"_s ? 0 : 1));
                } else {
                    EXPECT_EQ(messaggi.size(), 1);
                    for (const auto &m : messaggi) {
                        EXPECT_TRUE(m.testo.contains(fallita)) << m.testo.toStdString();
                        EXPECT_TRUE(m.testo.contains(giornale)) << m.testo.toStdString();
                        EXPECT_FALSE(m.testo.contains(u"selezionato"_s)) << m.testo.toStdString();
                    }
                    EXPECT_EQ(schedeDopo, schedePrima); // no card over an archive that cannot be read
                    EXPECT_FALSE(chiusa);
                }
                for (QWidget *s : schede()) {
                    if (auto *a = qobject_cast<SchedaAcciaio *>(s))
                        a->modif = 0;
                    if (auto *p = qobject_cast<SchedaProf *>(s))
                        p->modif = 0;
                    delete s;
                }
                l.scarica();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }
}

struct CasoChiusura
{
    const char *nome;
    bool sezioni;
    int modo;                // 0 Esc in the filter box, 1 Esc on the grid, 2 "Chiudi Elenco", 3 main window closing
    const char *checkAttivi; // value written under "CheckAttivi"
};

TEST_F(ListeArchiviTest, ClosingReleasesTheToggleAndRecordsTheOpenState)
{
    const CasoChiusura casi[] = {
        {"materiali Esc filtro", false, 0, "NO"}, {"materiali Esc griglia", false, 1, "NO"},
        {"materiali pulsante", false, 2, "NO"},   {"materiali chiusura principale", false, 3, "SI"},
        {"profili Esc filtro", true, 0, "NO"},    {"profili Esc griglia", true, 1, "NO"},
        {"profili pulsante", true, 2, "NO"},      {"profili chiusura principale", true, 3, "SI"},
    };
    for (const CasoChiusura &c : casi) {
        rilasciati.clear();
        finestre.chiusura = c.modo == 3;
        FinestraListaArchivio *w = c.sezioni ? static_cast<FinestraListaArchivio *>(FrmListaSezProf::mostra(area.get()))
                                             : FrmListaAcciaio::mostra(area.get());
        QWidget *filtro = c.sezioni ? static_cast<QWidget *>(FrmListaSezProf::istanza()->Combo1->lineEdit())
                                    : FrmListaAcciaio::istanza()->Text3;
        switch (c.modo) {
        case 0: QTest::keyClick(filtro, Qt::Key_Escape); break;
        case 1: QTest::keyClick(w->DataGrid1, Qt::Key_Escape); break;
        case 2: w->pulsante(9)->trigger(); break;
        default: area->closeAllSubWindows(); break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int toggle = c.sezioni ? 6 : 5;
        EXPECT_FALSE(c.sezioni ? FrmListaSezProf::isLoaded() : FrmListaAcciaio::isLoaded()) << c.nome;
        EXPECT_EQ(rilasciati, QList<int>({toggle})) << c.nome;
        EXPECT_EQ(GetSetting(TitoloProgramma, "CheckAttivi", QString::number(toggle)), c.checkAttivi) << c.nome;
        EXPECT_TRUE(area->subWindowList().isEmpty()) << c.nome;
    }
}

TEST_F(ListeArchiviTest, PlacementWrittenOnClosingIsReadOnReopening)
{
    FrmListaSezProf::mostra(area.get());
    auto *sub = qobject_cast<QMdiSubWindow *>(FrmListaSezProf::istanza()->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->setGeometry(30, 40, 500, 300);
    FrmListaSezProf::scarica();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(GetSetting(TitoloProgramma, "ListaProfili", "WindowState"), "0");
    EXPECT_EQ(GetSetting(TitoloProgramma, "ListaProfili", "Top"), "600"); // twips
    EXPECT_EQ(GetSetting(TitoloProgramma, "ListaProfili", "Width"), "7500");

    FrmListaSezProf::mostra(area.get());
    sub = qobject_cast<QMdiSubWindow *>(FrmListaSezProf::istanza()->parentWidget());
    EXPECT_EQ(sub->geometry(), QRect(30, 40, 500, 300));

    // A stored maximised state gives a normal window that fills the client area.
    FrmListaSezProf::scarica();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SaveSetting(TitoloProgramma, "ListaProfili", "Windowstate", "2");
    for (const char *chiave : {"Top", "Left", "Width", "Height"})
        DeleteSetting(TitoloProgramma, "ListaProfili", chiave);
    FrmListaSezProf::mostra(area.get());
    sub = qobject_cast<QMdiSubWindow *>(FrmListaSezProf::istanza()->parentWidget());
    EXPECT_EQ(sub->geometry(), QRect(QPoint(0, 0), area->viewport()->size()));

    // Maximising it does the same.
    sub->resize(300, 200);
    sub->showMaximized();
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), QRect(QPoint(0, 0), area->viewport()->size()));
}

// The cards live in the main window's area, where another child window opened before the
// list (the project state, a load window) is the one the area activates when a card
// closes: the list must not wait for an activation that does not come.
class ListaDopoSchedaTest : public ListeArchiviTest
{
protected:
    void SetUp() override
    {
        ListeArchiviTest::SetUp();
        FinestraFiglia::ImpostaArea(area.get());
        area->addSubWindow(new QWidget)->show();
    }
    void TearDown() override
    {
        FinestraFiglia::ImpostaArea(nullptr);
        ListeArchiviTest::TearDown();
    }
    // The grid's current row, by its number.
    void scegli(FinestraListaArchivio *w, int numero)
    {
        const int riga = colonna(w, "Numero").indexOf(QString::number(numero));
        ASSERT_GE(riga, 0);
        w->DataGrid1->setCurrentIndex(w->modello()->index(riga, 0));
    }
};

TEST_F(ListaDopoSchedaTest, SteelListShowsWhatTheCardWroteOnceItCloses)
{
    FrmListaAcciaio *w = FrmListaAcciaio::mostra(area.get());
    ASSERT_EQ(colonna(w, "Numero"), QStringList({"1", "2", "3", "4", "5"}));

    w->pulsante(2)->trigger(); // "Registra" of a new steel
    SchedaAcciaio *s = SchedaAcciaioCorrente;
    ASSERT_TRUE(s);
    s->Text1[0]->setText("S 500");
    s->Text1[1]->setText("Acciaio di prova");
    const char *quantita[] = {"235", "360", "210000", "80769", "0,3", "0,000012", "7850"};
    for (int i = 2; i < 9; ++i)
        s->Text1[i]->setText(quantita[i - 2]);
    QTest::mouseClick(s->Command1, Qt::LeftButton);
    ASSERT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    ASSERT_NE(area->activeSubWindow(), w->parentWidget()); // the list was not reactivated
    EXPECT_EQ(colonna(w, "Numero"), QStringList({"1", "2", "3", "4", "5", "6"}));

    scegli(w, 2); // "Conferma Elimina"
    w->pulsante(5)->trigger();
    ASSERT_TRUE(SchedaAcciaioCorrente);
    QTest::mouseClick(SchedaAcciaioCorrente->Command1, Qt::LeftButton);
    EXPECT_EQ(colonna(w, "Numero"), QStringList({"1", "3", "4", "5", "6"}));

    scegli(w, 4); // a card closed without writing leaves the list as it is
    w->pulsante(3)->trigger();
    ASSERT_TRUE(SchedaAcciaioCorrente);
    QSqlQuery(QSqlDatabase::database(ConnMateriali)).exec("DELETE FROM Acciaio WHERE Numero = 1");
    QTest::mouseClick(SchedaAcciaioCorrente->Command2, Qt::LeftButton);
    EXPECT_EQ(colonna(w, "Numero").size(), 5);
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
}

// A number two steels share (an archive written by an older version): the list's buttons
// open the card of the row chosen, whichever of the two it is.
TEST_F(ListaDopoSchedaTest, SteelSharingItsNumberOpensFromTheRowChosen)
{
    ASSERT_TRUE(QSqlQuery(QSqlDatabase::database(ConnMateriali))
                    .exec("INSERT INTO Acciaio SELECT * FROM Acciaio WHERE Numero = 2"));
    ASSERT_TRUE(QSqlQuery(QSqlDatabase::database(ConnMateriali))
                    .exec("UPDATE Acciaio SET sigla = 'Copia' WHERE rowid = (SELECT max(rowid) FROM Acciaio)"));
    FrmListaAcciaio *w = FrmListaAcciaio::mostra(area.get());
    for (const char *sigla : {"Copia", "S275"}) {
        const int riga = colonna(w, "sigla").indexOf(sigla);
        ASSERT_GE(riga, 0);
        w->DataGrid1->setCurrentIndex(w->modello()->index(riga, 0));
        w->pulsante(4)->trigger();
        ASSERT_TRUE(SchedaAcciaioCorrente) << sigla;
        EXPECT_EQ(SchedaAcciaioCorrente->Text1[0]->text(), sigla);
        EXPECT_EQ(SchedaAcciaioCorrente->windowTitle(), QString("Modifica Scheda Materiale (ACCIAIO): ") + sigla);
        FinestraFiglia::Contenitore(SchedaAcciaioCorrente)->close();
    }
    EXPECT_EQ(prompts.messaggi.size(), 2); // each opening says what to do
}

TEST_F(ListaDopoSchedaTest, SectionListShowsANewSectionOnceTheCardCloses)
{
    FrmListaSezProf *w = FrmListaSezProf::mostra(area.get());
    const int righe = w->modello()->rowCount();
    w->pulsante(2)->trigger();
    SchedaProf *s = SchedaProfCorrente;
    ASSERT_TRUE(s);
    const QString numero = s->Text2->text();
    s->Combo1->setCurrentText("IPE: Profili IPE ad ali parallele");
    s->Text1[0]->setText("IPE 999");
    for (int i = 1; i <= 12; ++i)
        s->Text1[i]->setText("1");
    QTest::mouseClick(s->Command1, Qt::LeftButton);
    ASSERT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    ASSERT_NE(area->activeSubWindow(), w->parentWidget());
    EXPECT_EQ(w->modello()->rowCount(), righe + 1);
    EXPECT_EQ(colonna(w, "Numero").last(), numero);
}

// A share of the rows of one list: those whose place, divided by `parti`, leaves `parte`.
struct Quota
{
    bool profili;
    int parte;
    int parti;
};

class OgniCellaTest : public ListeArchiviTest, public testing::WithParamInterface<Quota>
{
};

// Every row of both lists, every field a card shows in a box: the list's cell reads as the
// card's box does when the card is opened on that row. The long list of sections is taken a
// share of its rows at a time.
TEST_P(OgniCellaTest, EveryCellReadsAsTheCardsBox)
{
    const struct
    {
        const char *lista;
        std::function<FinestraListaArchivio *(QMdiArea *)> mostra;
        std::function<QWidget *(RecordsetRef &)> apri; // the card on the list's current row
    } liste[] = {
        {"materiali", [](QMdiArea *a) -> FinestraListaArchivio * { return FrmListaAcciaio::mostra(a); },
         [](RecordsetRef &rs) -> QWidget * {
             VisualizzaSchedaAcciaio(rs);
             return SchedaAcciaioCorrente;
         }},
        {"profili", [](QMdiArea *a) -> FinestraListaArchivio * { return FrmListaSezProf::mostra(a); },
         [](RecordsetRef &rs) -> QWidget * {
             VisualizzaSchedaProf(rs);
             return SchedaProfCorrente;
         }},
    };
    const Quota quota = GetParam();
    // A value with digits a two-decimal pattern would round away or group.
    QSqlQuery q(QSqlDatabase::database(ConnMateriali));
    ASSERT_TRUE(q.exec("UPDATE Acciaio SET E = 210000.125, rok = 7850 WHERE Numero = 2"));
    {
        const auto &l = liste[quota.profili ? 1 : 0];
        SCOPED_TRACE(l.lista);
        FinestraListaArchivio *w = l.mostra(area.get());
        ModelloRecordset *m = w->modello();
        ASSERT_GT(m->rowCount(), 0);
        int confronti = 0, righe = 0;
        for (int r = quota.parte; r < m->rowCount(); r += quota.parti) {
            ++righe;
            w->DataGrid1->setCurrentIndex(m->index(r, 0));
            QWidget *scheda = l.apri(w->rsLista);
            ASSERT_TRUE(scheda) << r;
            for (const QLineEdit *box : scheda->findChildren<QLineEdit *>()) {
                const QString campo = box->property("campo").toString();
                if (campo.isEmpty())
                    continue;
                const QStringList celle = colonna(w, campo);
                if (celle.isEmpty())
                    continue; // a field the list does not show
                EXPECT_EQ(celle.value(r), box->text()) << "riga " << r << ", " << campo.toStdString();
                ++confronti;
            }
            scheda->close();
            scheda->deleteLater();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_GT(righe, 0);
        EXPECT_GT(confronti, righe); // several fields a row
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

std::vector<Quota> Quote()
{
    const int partiProfili = 8;
    std::vector<Quota> quote{{false, 0, 1}};
    for (int k = 0; k < partiProfili; ++k)
        quote.push_back({true, k, partiProfili});
    return quote;
}

INSTANTIATE_TEST_SUITE_P(ListeArchiviTest, OgniCellaTest, testing::ValuesIn(Quote()),
                         [](const testing::TestParamInfo<Quota> &q) {
                             return std::string(q.param.profili ? "profili" : "materiali") + "_"
                                 + std::to_string(q.param.parte + 1) + "di" + std::to_string(q.param.parti);
                         });

} // namespace
