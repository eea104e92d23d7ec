// The geometry window: look-ups in the archives, the display of the record, the sketches,
// the keys, the deflection dialog, the close question and the main window's toggle.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "GuidaModale.h"
#include "StatoProgramma.h"

#include "GeomTest.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/Regionale.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/PictureBox.h"
#include "ui/cargeom.h"
#include "ui/frmMain.h"
#include "ui/frecform.h"

TEST_F(GeomTest, SectionAndSteelNumbersFillTheirBoxesFromTheArchives)
{
    cargeom &w = apriFinestra();
    scrivi(w.Text1, "30");
    EXPECT_EQ(w.Text4->text(), FamigliaIPE);
    const char *attesi[14] = {nullptr, "IPE 200", "200",    "100",  "5,6",    "8,5",   "28,48",
                              "22,36", "1943,23", "194,32", "8,26", "142,37", "28,47", "2,24"};
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(w.txtProf[i]->text(), attesi[i]) << i;
    EXPECT_EQ(w.Modificato, 1);

    // Typing 12 looks up steel 1, then steel 12 (missing); each becomes the default steel.
    scrivi(w.Text2, "");
    QTest::keyClicks(w.Text2, "1");
    EXPECT_EQ(w.Text3->text(), "Acciaio S235 - laminato a caldo, t <= 40 mm");
    EXPECT_EQ(w.txtMat[1]->text(), "235");
    EXPECT_EQ(w.txtMat[3]->text(), "210000");
    EXPECT_EQ(Prog.NumMaterialeDefault, 1);
    QTest::keyClicks(w.Text2, ".,2");
    EXPECT_EQ(w.Text2->text(), "12");
    EXPECT_EQ(w.Text3->text(), "Materiale: inesistente nel DB");
    EXPECT_EQ(w.txtMat[1]->text(), "");
    EXPECT_EQ(Prog.NumMaterialeDefault, 12);
    EXPECT_EQ(GetSetting(TitoloProgramma, "Materiale Default", "Numero"), "12");

    // A missing section empties the boxes; a non-number keeps the category box's text.
    scrivi(w.Text1, "9999");
    EXPECT_EQ(w.Text4->text(), "Profilo: inesistente nel DB");
    EXPECT_EQ(w.txtProf[1]->text(), "");
    EXPECT_EQ(w.txtProf[2]->text(), "");
    scrivi(w.Text1, "x");
    EXPECT_EQ(w.Text4->text(), "Profilo: inesistente nel DB");
    EXPECT_TRUE(prompts.messaggi.isEmpty()); // the look-ups show no message box
}

TEST_F(GeomTest, LookUpFailureTextIsShownButNotRecordedAsAName)
{
    cargeom &w = apriFinestra();
    digitaGeometria(w);
    scrivi(w.Text1, "9999");
    ChiudiDatabase_Materiali();
    scrivi(w.Text2, "3");
    EXPECT_TRUE(w.Text3->text().startsWith("Errore N."));
    for (int i = 1; i <= 3; ++i)
        scrivi(w.txtMat[i], "100"); // typed by hand
    ASSERT_TRUE(w.Command1_Click());
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    EXPECT_EQ(Prog.NumMateriale, 3);
    EXPECT_EQ(Prog.NomeAcciaio, "");
    EXPECT_FLOAT_EQ(Prog.Fyk, 100);
    EXPECT_EQ(Prog.NumProfilo, 9999);
    EXPECT_EQ(Prog.CategoriaProfilo, "");
    // The boxes still show what the look-ups answered.
    EXPECT_TRUE(w.Text3->text().isEmpty() || w.Text3->text().startsWith("Errore N."));
    EXPECT_EQ(w.Text4->text(), "Profilo: inesistente nel DB");
}

TEST_F(GeomTest, DisplayShowsTheRecord)
{
    Prog.LuceSolaio = 0;
    Prog.InterasseProfili = 80;
    Prog.CatEdif = 9; // category I has no entry: the first is selected
    Prog.ConTavelloni = Vero;
    Prog.PesoSpecCls = 2400;
    Prog.MontaIniziale = 0;
    Prog.NumProfilo = 30;
    Prog.NomeSezione = "IPE 200 bis";
    Prog.AltezzaProfilo = 0; // not entered: empty, whatever the archive's record has
    Prog.BaseProfilo = 101.5f;
    Prog.NumMateriale = 2;
    Prog.NomeAcciaio = "S275 di progetto";
    cargeom &w = apriFinestra();
    EXPECT_EQ(w.TxtLuce->text(), "");
    EXPECT_EQ(w.txtInterasse->text(), "80");
    EXPECT_EQ(w.txtMonta->text(), "0");
    EXPECT_EQ(w.txtRmax->text(), "250");
    EXPECT_EQ(w.Combo2->currentIndex(), 0);
    EXPECT_EQ(w.Combo2->toolTip(), "Categoria A      Ambienti ad uso residenziale");
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_TRUE(w.txtPcls->isEnabled());
    EXPECT_EQ(w.txtPcls->text(), "2400,00");
    EXPECT_EQ(w.txtHtav->text(), "6,00");
    EXPECT_EQ(w.txtProf[1]->text(), "IPE 200 bis");
    EXPECT_EQ(w.txtProf[2]->text(), "");
    EXPECT_EQ(w.txtProf[3]->text(), "101,5");
    EXPECT_EQ(w.Text3->text(), "S275 di progetto");
    EXPECT_EQ(w.txtMat[1]->text(), ""); // the project's fyk is 0, the archive's 275 is not shown

    // A display marks the window edited; the core reaches it while it is loaded.
    Finestre().MostraDatiGeometria();
    EXPECT_EQ(Finestre().LeggiModificato(Toggle::Geometria), 1);
    Finestre().ScriviModificato(Toggle::Geometria, 0);
    EXPECT_EQ(w.Modificato, 0);
}

TEST_F(GeomTest, SlopeLabelAndSketchFollowTheInclination)
{
    cargeom &w = apriFinestra();
    const struct
    {
        const char *alfa;
        const char *etichetta;
        bool inclinato;
    } casi[] =
        {
            {"10", "(Pendenza P=17,63 %)", true},
            {"45", "(Pendenza P=  100 %)", true}, // right-aligned in five characters
            {"5", "(Pendenza P= 8,75 %)", true},
            {"", "(Pendenza P= 0 %)", false},
            {"abc", "(Pendenza P= 0 %)", false},
            {"0", "(Pendenza P= 0 %)", false},
            {"0,0", "(Pendenza P= 0 %)", true}, // a zero not written as "0" still gives the inclined sketch
        };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.alfa);
        scrivi(w.TxtAlfa, c.alfa);
        EXPECT_EQ(w.Label21->text(), c.etichetta);
        EXPECT_EQ(w.Picture2->image(), c.inclinato ? w.TP_incl : w.TP_Or);
    }
    w.Option1->click();
    EXPECT_EQ(w.Picture2->image(), w.TP_tav_incl);
    EXPECT_EQ(Prog.ConTavelloni, Vero); // at once, without "Registra"
    scrivi(w.TxtAlfa, "0");
    EXPECT_EQ(w.Picture2->image(), w.TP_tav_Or);
}

// Pasted with a decimal point, a number is no number in these boxes either: the slope is not
// that of 45 degrees, no section 30 or steel 12 is looked up, and no steel becomes the
// default.
TEST_F(GeomTest, PastedDecimalPointIsNoNumberForTheReactionsAndLookUps)
{
    cargeom &w = apriFinestra();
    scrivi(w.Text1, "1");
    const QString categoria = w.Text4->text();
    scrivi(w.Text2, "1");
    ASSERT_EQ(Prog.NumMaterialeDefault, 1);

    w.TxtAlfa->setText("4.5");
    EXPECT_EQ(w.Label21->text(), "(Pendenza P= 0 %)");
    EXPECT_EQ(w.Picture2->image(), w.TP_Or);
    w.Text1->setText("3.0");
    EXPECT_EQ(w.txtProf[1]->text(), "");
    EXPECT_EQ(w.Text4->text(), categoria);
    w.Text2->setText("1.2");
    EXPECT_EQ(w.Text3->text(), "");
    EXPECT_EQ(Prog.NumMaterialeDefault, 1);
    EXPECT_EQ(GetSetting(TitoloProgramma, "Materiale Default", "Numero"), "1");
    // The same numbers with their thousands grouped are numbers.
    w.Text2->setText("1.000");
    EXPECT_EQ(w.Text3->text(), "Materiale: inesistente nel DB");
    EXPECT_EQ(Prog.NumMaterialeDefault, 1000);
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(GeomTest, KeysOfTheBoxes)
{
    cargeom &w = apriFinestra();
    scrivi(w.txtInterasse, "1.5");
    EXPECT_EQ(w.txtInterasse->text(), "1,5");
    scrivi(w.Text1, "3.0,");
    EXPECT_EQ(w.Text1->text(), "30");
    // Enter moves on and selects the next box's text.
    w.TxtAlfa->setText("12");
    QTest::keyClick(w.TxtLuce, Qt::Key_Return);
    EXPECT_EQ(w.TxtAlfa->selectedText(), "12");
    EXPECT_EQ(w.TxtLuce->text(), "");
    QTest::keyClick(w.txtProf[13], Qt::Key_Enter);
    EXPECT_EQ(w.Text2->selectedText(), w.Text2->text());
}

TEST_F(GeomTest, DeflectionDialogFromTheQuestionMarkButton)
{
    cargeom &w = apriFinestra();
    TestSupport::GuidaProssimoModale([](QWidget *modale) {
        frecform &f = *qobject_cast<frecform *>(modale);
        f.Text1->setText("200");
        f.Text3->setText("0");
        f.Command1_Click();
    });
    w.Command4_Click();
    EXPECT_FLOAT_EQ(Prog.RapportoFrecciaMax, 200);
    EXPECT_EQ(w.txtRmax->text(), "200");
    EXPECT_EQ(w.txtMonta->text(), "0"); // a camber of 0 shows as it does when the window opens
    // The dialog stored the limits and changed the project: the window shows what the
    // project holds, nothing is left to record.
    EXPECT_EQ(w.Modificato, 0);
    EXPECT_EQ(Prog.ProgettoModificato, 1);
}

// "Annulla" in the dialog leaves the boxes and the changed flag as they were; only a value
// that an "OK" refused part-way had already stored is shown, and marks the window.
TEST_F(GeomTest, DeflectionDialogCancelChangesNothing)
{
    cargeom &w = apriFinestra();
    scrivi(w.txtR2, "320"); // an edit of the window's own, not recorded
    w.Modificato = 0;
    TestSupport::GuidaProssimoModale([this](QWidget *modale) {
        frecform &f = *qobject_cast<frecform *>(modale);
        f.Text3->setText("7");
        prompts.rispondi(Risposta::No); // its question about the edit: given up
        f.Command2_Click();
    });
    w.Command4_Click();
    EXPECT_EQ(w.txtMonta->text(), "0");
    EXPECT_EQ(w.txtRmax->text(), "250");
    EXPECT_EQ(w.txtR2->text(), "320");
    EXPECT_EQ(w.Modificato, 0);
    EXPECT_FLOAT_EQ(Prog.MontaIniziale, 0);

    TestSupport::GuidaProssimoModale([this](QWidget *modale) {
        frecform &f = *qobject_cast<frecform *>(modale);
        f.Text1->setText("180");
        f.Text2->setText("-1"); // refused after 180 was stored
        f.Command1_Click();
        prompts.rispondi(Risposta::No);
        f.Command2_Click();
    });
    w.Command4_Click();
    EXPECT_FLOAT_EQ(Prog.RapportoFrecciaMax, 180);
    EXPECT_EQ(w.txtRmax->text(), "180");
    // The three limits shown again are the project's (R2 320 gave way to the stored 300),
    // and the value stored changed the project: nothing is left to record.
    EXPECT_EQ(w.txtR2->text(), "300");
    EXPECT_EQ(w.Modificato, 0);
    EXPECT_EQ(Prog.ProgettoModificato, 1);
}

// After the deflection dialog the three boxes show the record as the window shows it when it
// opens: a value of 0 is "0", never an empty box (which reads as a value removed).
TEST_F(GeomTest, DeflectionBoxesAfterTheDialogShowTheRecordAsTheWindowDoes)
{
    const struct
    {
        const char *caso;
        float monta, rmax, r2;         // the record before
        const char *tMonta, *tRmax, *tR2; // typed in the dialog; "OK", then "Annulla" if refused
        const char *boxMonta, *boxRmax, *boxR2;
    } casi[] = {
        {"OK, camber 0", 0, 250, 300, "0", "250", "300", "0", "250", "300"},
        {"OK, camber 0 typed over 1,5", 1.5f, 250, 300, "0", "250", "300", "0", "250", "300"},
        {"OK, camber 1,5", 0, 250, 300, "1,5", "200", "350", "1,5", "200", "350"},
        {"no deflection check, R2 refused", 0, 0, 0, "0", "180", "-1", "0", "180", "0"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Prog.MontaIniziale = c.monta;
        Prog.RapportoFrecciaMax = c.rmax;
        Prog.RapportoFrecciaVar = c.r2;
        cargeom &w = apriFinestra();
        w.MostraDatiGeometria();
        w.Modificato = 0;
        TestSupport::GuidaProssimoModale([&c, this](QWidget *modale) {
            frecform &f = *qobject_cast<frecform *>(modale);
            f.Text1->setText(QString::fromLatin1(c.tRmax));
            f.Text2->setText(QString::fromLatin1(c.tR2));
            f.Text3->setText(QString::fromLatin1(c.tMonta));
            f.Command1_Click();
            if (f.isVisible()) {
                prompts.rispondi(Risposta::No); // a refused value: the edits given up
                f.Command2_Click();
            }
        });
        w.Command4_Click();
        EXPECT_EQ(w.txtMonta->text(), QString::fromLatin1(c.boxMonta));
        EXPECT_EQ(w.txtRmax->text(), QString::fromLatin1(c.boxRmax));
        EXPECT_EQ(w.txtR2->text(), QString::fromLatin1(c.boxR2));
    }
}

// "Annulla" after an "OK" refused part-way: every value the dialog had already stored is
// shown by its box of the window, each of the three.
TEST_F(GeomTest, DeflectionDialogCancelShowsEveryValueStored)
{
    const struct
    {
        const char *caso;
        const char *rmax, *r2, *monta; // typed in the dialog; the first refused stops "OK"
        const char *boxRmax, *boxR2;   // the window's boxes afterwards
    } casi[] = {
        {"R2 refused", "180", "-1", "1", "180", "300"},
        {"camber refused", "250", "410", "-101", "250", "410"},
        {"both ratios, camber refused", "190", "420", "-200", "190", "420"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Prog.RapportoFrecciaMax = 250;
        Prog.RapportoFrecciaVar = 300;
        Prog.MontaIniziale = 0;
        cargeom &w = apriFinestra();
        w.MostraDatiGeometria();
        w.Modificato = 0;
        TestSupport::GuidaProssimoModale([&c, this](QWidget *modale) {
            frecform &f = *qobject_cast<frecform *>(modale);
            f.Text1->setText(QString::fromLatin1(c.rmax));
            f.Text2->setText(QString::fromLatin1(c.r2));
            f.Text3->setText(QString::fromLatin1(c.monta));
            f.Command1_Click();
            if (f.isVisible())
                prompts.rispondi(Risposta::No); // a refused value: the edits given up
            f.Command2_Click();
        });
        w.Command4_Click();
        EXPECT_EQ(w.txtRmax->text(), QString::fromLatin1(c.boxRmax));
        EXPECT_EQ(w.txtR2->text(), QString::fromLatin1(c.boxR2));
        EXPECT_EQ(w.txtRmax->text(), Regionale::TestoNumero(Prog.RapportoFrecciaMax));
        EXPECT_EQ(w.txtR2->text(), Regionale::TestoNumero(Prog.RapportoFrecciaVar));
        // What was stored is the project's, and changed it: nothing is left to record.
        EXPECT_EQ(w.Modificato, 0);
        EXPECT_EQ(Prog.ProgettoModificato, 1);
    }
}

TEST_F(GeomTest, CloseQuestionAnswers)
{
    SaveSetting(TitoloProgramma, "CarGeom", "Top", "1500");
    SaveSetting(TitoloProgramma, "CarGeom", "Left", "?"); // unreadable: skipped
    cargeom &w = apriFinestra();
    EXPECT_EQ(w.pos().y(), 100);
    digitaGeometria(w);

    // Cancel: the window stays, nothing is recorded.
    prompts.rispondi(Risposta::Annulla);
    cargeom::scarica();
    ASSERT_TRUE(cargeom::isLoaded());
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo,
              "Attenzione!\nLe caratteristiche geometriche non sono state registrate. "
              "\nSalvare le modifiche apportate prima di Uscire?");
    EXPECT_EQ(prompts.messaggi[0].pulsanti, Pulsanti::SiNoAnnulla);
    EXPECT_EQ(prompts.messaggi[0].icona, Icona::Informazione);
    EXPECT_EQ(GetSetting(TitoloProgramma, "CheckAttivi", "1"), "NO");
    EXPECT_EQ(Prog.NumProfilo, 0);

    // Yes: recorded, and the window stays open.
    prompts.rispondi(Risposta::Si);
    cargeom::scarica();
    ASSERT_TRUE(cargeom::isLoaded());
    EXPECT_EQ(Prog.NumProfilo, 30);
    EXPECT_EQ(w.Modificato, 0);
    EXPECT_TRUE(rilasciati.isEmpty());

    // No: the edits are dropped and the window closes, releasing its toggle.
    scrivi(w.TxtLuce, "7");
    w.move(30, 45);
    prompts.rispondi(Risposta::No);
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    EXPECT_FALSE(cargeom::isLoaded());
    EXPECT_EQ(rilasciati, QList<int>{1});
    EXPECT_FLOAT_EQ(Prog.LuceSolaio, 4.5f);
    EXPECT_EQ(Finestre().LeggiModificato(Toggle::Geometria), std::nullopt);
    EXPECT_EQ(GetSetting(TitoloProgramma, "CarGeom", "Top"), "675");
    EXPECT_EQ(GetSetting(TitoloProgramma, "CarGeom", "Left"), "450");

    // Closing with the main window records that the window was open.
    finestre.chiusura = true;
    apriFinestra();
    cargeom::scarica();
    EXPECT_EQ(GetSetting(TitoloProgramma, "CheckAttivi", "1"), "SI");
}

TEST_F(GeomTest, NewProjectOpensWithTheDefaultSteelThenTheRecordsZero)
{
    Prog.NumMaterialeDefault = 2;
    cargeom &w = apriFinestra();
    EXPECT_EQ(w.Text2->text(), "0");
    EXPECT_EQ(w.Text1->text(), "0");
    EXPECT_EQ(w.Text4->text(), "Profilo: inesistente nel DB");
    EXPECT_EQ(w.txtProf[1]->text(), "");
    EXPECT_EQ(Prog.NumMaterialeDefault, 0);
    EXPECT_EQ(GetSetting(TitoloProgramma, "Materiale Default", "Numero"), "0");
}

TEST_F(GeomTest, ToggleOneOfTheMainWindowOpensAndClosesIt)
{
    Prog.LuceSolaio = 6;
    frmMain &m = frmMain::instance();
    m.show();
    QPushButton *toggle1 = m.Check1(1);
    toggle1->click();
    cargeom *w = cargeom::istanza();
    ASSERT_TRUE(w);
    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->mdiArea(), m.mdiArea());
    EXPECT_EQ(w->TxtLuce->text(), "6");
    EXPECT_EQ(w->Modificato, 0);
    EXPECT_TRUE(toggle1->isChecked());

    // Releasing the toggle with unrecorded edits asks; Cancel keeps the window and its toggle.
    scrivi(w->TxtLuce, "7");
    prompts.rispondi(Risposta::Annulla);
    toggle1->click();
    ASSERT_TRUE(cargeom::isLoaded());
    EXPECT_TRUE(toggle1->isChecked());
    EXPECT_EQ(w->TxtLuce->text(), "7");

    // No closes it and releases the toggle.
    prompts.rispondi(Risposta::No);
    toggle1->click();
    EXPECT_FALSE(cargeom::isLoaded());
    EXPECT_FALSE(toggle1->isChecked());
    EXPECT_EQ(GetSetting(TitoloProgramma, "CheckAttivi", "1"), "NO");
    EXPECT_FLOAT_EQ(Prog.LuceSolaio, 6);

    // Open when the main window closes: recorded as open.
    m.mnuGeom_Click();
    ASSERT_TRUE(cargeom::isLoaded());
    m.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(cargeom::isLoaded());
    EXPECT_EQ(GetSetting(TitoloProgramma, "CheckAttivi", "1"), "SI");
}
