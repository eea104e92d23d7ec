// "Registra" of the geometry window: what it records and brings up to date, the fault that
// stops it at its box with its message, the ranges, blank boxes and notices.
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
#include "platform/SettingsStore.h"
#include "platform/widgets/PictureBox.h"
#include "ui/cargeom.h"
#include "ui/frmMain.h"
#include "ui/frecform.h"

// Types a full geometry, records it with a real click, then checks every field of the record, the
// project flags, the derived loads, the refresh counts and the window's captions afterwards.
TEST_F(GeomTest, TypedGeometryIsRecordedWithItsFollowUps)
{
    // Entries 0 and 3 of toggle are set here. RecordWithoutOpenWindowsSkipsTheirRefresh leaves
    // them unset and counts no refresh, so these two make ridisegni reach 2 and totali reach 1
    // below.
    toggle[0] = toggle[3] = true;
    cargeom &w = apriFinestra();
    digitaGeometria(w);
    // The span box shows a comma as its decimal separator, and the record reads it back as 4.5 in
    // LuceSolaio.
    EXPECT_EQ(w.TxtLuce->text(), "4,5");
    // Typing alone marks the window edited. Nothing reaches Prog until the click.
    EXPECT_EQ(w.Modificato, 1);
    // A mouse click on Command1 goes through the button's connected slot, where the later cases
    // call Command1_Click directly.
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    // Valid input with no notice conditions shows no message box at all.
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    const ModOrvantoSL &p = Prog;
    EXPECT_FLOAT_EQ(p.LuceSolaio, 4.5f);
    EXPECT_FLOAT_EQ(p.InclinazioneSolaio, 10);
    EXPECT_FLOAT_EQ(p.InterasseProfili, 80);
    EXPECT_EQ(p.ConTavelloni, Vero);
    EXPECT_FLOAT_EQ(p.PesoSpecCls, 2400);
    EXPECT_FLOAT_EQ(p.SpessoreTavelloni, 8);
    EXPECT_FLOAT_EQ(p.PesoSpecTavelloni, 750);
    EXPECT_FLOAT_EQ(p.MontaIniziale, 1.5f);
    EXPECT_FLOAT_EQ(p.RapportoFrecciaMax, 250);
    EXPECT_FLOAT_EQ(p.RapportoFrecciaVar, 350);
    EXPECT_EQ(p.CatEdif, 2);
    EXPECT_EQ(p.NumProfilo, 30);
    EXPECT_EQ(p.CategoriaProfilo, FamigliaIPE);
    EXPECT_EQ(p.NomeSezione, "IPE 200");
    EXPECT_FLOAT_EQ(p.AltezzaProfilo, 200);
    EXPECT_FLOAT_EQ(p.BaseProfilo, 100);
    EXPECT_FLOAT_EQ(p.SpessoreAnima, 5.6f);
    EXPECT_FLOAT_EQ(p.SpessoreAli, 8.5f);
    EXPECT_FLOAT_EQ(p.AreaSezione, 28.48f);
    EXPECT_FLOAT_EQ(p.PesoProfilo, 22.36f); // kg/m stored as daN/m
    EXPECT_FLOAT_EQ(p.InerziaY, 1943.23f);
    EXPECT_FLOAT_EQ(p.ModResY, 194.32f);
    EXPECT_FLOAT_EQ(p.RaggioInerziaY, 8.26f);
    EXPECT_FLOAT_EQ(p.InerziaZ, 142.37f);
    EXPECT_FLOAT_EQ(p.ModResZ, 28.47f);
    EXPECT_FLOAT_EQ(p.RaggioInerziaZ, 2.24f);
    EXPECT_EQ(p.NumMateriale, 2);
    EXPECT_EQ(p.NomeAcciaio, S275);
    EXPECT_FLOAT_EQ(p.Fyk, 275);
    EXPECT_FLOAT_EQ(p.Ftk, 430);
    EXPECT_FLOAT_EQ(p.ModuloElastico, 210000);

    // Recording marks the project changed and clears VerificaEseguita.
    EXPECT_EQ(p.ProgettoModificato, 1);
    EXPECT_EQ(p.VerificaEseguita, 0);
    // Worked: 22.36 daN/m divided by 0.8 m gives 27.95 daN/m², that is 0.2795 kN/m²; the tolerance
    // absorbs float rounding.
    EXPECT_NEAR(p.PesoProprioTravi, 0.2795f, 1e-6); // 22,36 daN/m over 0,8 m, in kN/m²
    EXPECT_GT(p.G1, p.PesoProprioTravi);            // tiles and fill added
    EXPECT_EQ(ridisegni, 2); // the infill option, stored at once, and the record
    EXPECT_EQ(totali, 1);
    // After an accepted record the changed flag is 0, the caption becomes "Registra Modifica" and
    // the button stays disabled until the next edit.
    EXPECT_EQ(w.Modificato, 0);
    EXPECT_EQ(w.Command1->text(), "Registra Modifica");
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_EQ(w.Command3->text(), "Esci");
    // Recording does not close the window.
    EXPECT_TRUE(cargeom::isLoaded());
    // The building category became a program-wide default; the default steel followed the box.
    EXPECT_EQ(GetSetting(TitoloProgramma, "Materiale Default", "Numero"), "2");

    // A later edit enables the button again; the captions stay.
    scrivi(w.TxtLuce, "5");
    // An edit enables the button again but does not bring back the "Registra" caption.
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_EQ(w.Command1->text(), "Registra Modifica");
}

// The same typed geometry with no toggle entry set: the record goes through but neither refresh
// counter moves.
TEST_F(GeomTest, RecordWithoutOpenWindowsSkipsTheirRefresh)
{
    cargeom &w = apriFinestra();
    digitaGeometria(w);
    // Called directly; its bool result is not checked here.
    w.Command1_Click();
    EXPECT_EQ(ridisegni, 0);
    EXPECT_EQ(totali, 0);
}

namespace {

// One box edit: the objectName of the box and the text typed into it. An empty Voce {} leaves both
// null and stands for no second edit.
struct Voce
{
    const char *box; // objectName
    const char *testo;
};

// One refusal case: a label for SCOPED_TRACE, up to two edits, the message expected and the box
// expected to be left selected.
struct CasoRifiuto
{
    const char *nome;
    Voce voci[2];          // boxes changed on a complete geometry (a second one may be empty)
    const char *messaggio; // the first fault in the fixed order
    // The objectName of the box the refusal must leave selected. In every case of both tables it
    // equals voci[0].box.
    const char *selezionato;
};

// Where a second edit is given, it is also invalid but comes later in the checking order, so only
// the first message appears. For example, "4,5m" in TxtLuce wins over "x" in txtMat_1. Some values
// parse but break a range, as 1E+50 for a span limited to 0–100 m, or -2 for iz.
const CasoRifiuto casiRifiuto[] = {
    {"span", {{"TxtLuce", "4,5m"}, {"txtMat_1", "x"}}, "Inserire Luce Solaio con Formato numerico Corretto", "TxtLuce"},
    {"span too large for a single",
     {{"TxtLuce", "1E+50"}, {}},
     "Luce Solaio: valore fuori dai limiti: da 0 a 100 m.",
     "TxtLuce"},
    {"inclination",
     {{"TxtAlfa", "dieci"}, {"txtInterasse", "x"}},
     "Inserire Inclinazione Solaio con Formato numerico Corretto",
     "TxtAlfa"},
    {"spacing after a valid span",
     {{"txtInterasse", "8O"}, {}},
     "Inserire Interasse Profili con Formato numerico Corretto",
     "txtInterasse"},
    {"concrete fill",
     {{"txtPcls", "a"}, {"txtHtav", "b"}},
     "Inserire Peso Specifico CLS di Riempimento con Formato numerico Corretto",
     "txtPcls"},
    {"tile thickness", {{"txtHtav", "b"}, {}}, "Inserire Spessore Tavelloni con Formato numerico Corretto", "txtHtav"},
    {"tile weight",
     {{"txtPtav", "c"}, {}},
     "Inserire Peso Specifico Tavelloni con Formato numerico Corretto",
     "txtPtav"},
    {"camber", {{"txtMonta", "-"}, {}}, "Inserire Monta Iniziale Profili con Formato numerico Corretto", "txtMonta"},
    {"Rmax",
     {{"txtRmax", "L/250"}, {}},
     "Inserire Limite Spostamento Massimo con Formato numerico Corretto",
     "txtRmax"},
    {"R2", {{"txtR2", "x"}, {}}, "Inserire Limite Spostamento R2 con Formato numerico Corretto", "txtR2"},
    {"section number", {{"Text1", "IPE"}, {}}, "Inserire Numero Profilo con Formato Corretto", "Text1"},
    {"height below 0",
     {{"txtProf_2", "-1"}, {}},
     "Altezza Profilo Travi Principali: valore fuori dai limiti: da 0 a 10000 mm.",
     "txtProf_2"},
    {"modulus Wy before iz",
     {{"txtProf_9", "x"}, {"txtProf_13", "-2"}},
     "Inserire Modulo Resistenza Y Profilo Travi Principali con Formato numerico Corretto",
     "txtProf_9"},
    {"iz", {{"txtProf_13", "-2"}, {}}, "iz Profilo Travi Principali: valore fuori dai limiti: da 0 a 10000 cm.", "txtProf_13"},
    {"steel number", {{"Text2", "S275"}, {}}, "Inserire Numero Materiale Acciaio con Formato Corretto", "Text2"},
    {"yield strength below 0",
     {{"txtMat_1", "-275"}, {}},
     "Resistenza Snervamento : Fyk Acciaio: valore fuori dai limiti: da 0 a 10000 N/mm².",
     "txtMat_1"},
    {"ultimate strength",
     {{"txtMat_2", "a"}, {}},
     "Inserire Resistenza Ultima: Ftk Acciaio con Formato numerico Corretto",
     "txtMat_2"},
    {"elastic modulus",
     {{"txtMat_3", "E"}, {}},
     "Inserire Modulo Elastico Acciaio con Formato numerico Corretto",
     "txtMat_3"},
};

} // namespace

// For each case, rebuilds the record and lets registraRifiutato type and click. It then checks the
// message box and that no recorded field moved.
TEST_F(GeomTest, EachFaultStopsAtItsBoxWithItsMessageAndRecordsNothing)
{
    for (const CasoRifiuto &c : casiRifiuto) {
        SCOPED_TRACE(c.nome);
        // A fresh record per case keeps one case's leftovers from hiding the next case's result.
        Prog = ModOrvantoSL{};
        // The infill the boxes are typed with: the option stores nothing new at once.
        Prog.ConTavelloni = Vero;
        // Set to 1 so the refusal can be seen to leave it alone, where an accepted record clears
        // it.
        Prog.VerificaEseguita = 1;
        // A snapshot, compared field by field after the refusal.
        const ModOrvantoSL prima = Prog;
        prompts.messaggi.clear();
        ASSERT_NO_FATAL_FAILURE(registraRifiutato(c.voci, c.messaggio, c.selezionato));
        // The window is still loaded after a refusal, so istanza returns it.
        cargeom &w = *cargeom::istanza();
        // Only the first message is inspected: it carries the program title and a lone OK button.
        EXPECT_EQ(prompts.messaggi[0].titolo, TitoloProgramma);
        EXPECT_EQ(prompts.messaggi[0].pulsanti, Pulsanti::Ok);
        // Nothing of the record is written before every box passed.
        EXPECT_EQ(Prog.LuceSolaio, prima.LuceSolaio);
        EXPECT_EQ(Prog.InclinazioneSolaio, prima.InclinazioneSolaio);
        EXPECT_EQ(Prog.InterasseProfili, prima.InterasseProfili);
        EXPECT_EQ(Prog.CatEdif, prima.CatEdif);
        EXPECT_EQ(Prog.NumProfilo, prima.NumProfilo);
        EXPECT_EQ(Prog.NomeSezione, prima.NomeSezione);
        EXPECT_EQ(Prog.NumMateriale, prima.NumMateriale);
        EXPECT_EQ(Prog.NomeAcciaio, prima.NomeAcciaio);
        // ProgettoModificato: left as the refused record found it (registraRifiutato).
        EXPECT_EQ(Prog.VerificaEseguita, 1);
        // A refused record keeps the window edited, the button enabled and its caption "Registra".
        EXPECT_EQ(w.Modificato, 1);
        EXPECT_TRUE(w.Command1->isEnabled());
        EXPECT_EQ(w.Command1->text(), "Registra");
        // Clearing the changed flag before scarica keeps the close question from being asked;
        // CloseQuestionAnswers shows that question appears for an edited window.
        w.Modificato = 0;
        cargeom::scarica();
    }
}

namespace {

// Values that read as numbers but lie outside what a floor can be: each is refused at its
// box, the others on a complete geometry being valid.
const CasoRifiuto casiFuoriIntervallo[] = {
    {"negative span", {{"TxtLuce", "-4,5"}, {}}, "Luce Solaio: valore fuori dai limiti: da 0 a 100 m.", "TxtLuce"},
    {"vertical floor",
     {{"TxtAlfa", "90"}, {}},
     "Inclinazione Solaio: valore fuori dai limiti: da -89 a 89 gradi.",
     "TxtAlfa"},
    {"spacing of 1,2E+14 cm",
     {{"txtInterasse", "123456789012345"}, {}},
     "Interasse Profili: valore fuori dai limiti: da 0 a 1000 cm.",
     "txtInterasse"},
    {"fill weight",
     {{"txtPcls", "1E+30"}, {}},
     "Peso Specifico CLS di Riempimento: valore fuori dai limiti: da 0 a 10000 daN/mc.",
     "txtPcls"},
    {"negative tile thickness",
     {{"txtHtav", "-8"}, {}},
     "Spessore Tavelloni: valore fuori dai limiti: da 0 a 100 cm.",
     "txtHtav"},
    {"camber",
     {{"txtMonta", "-150"}, {}},
     "Monta Iniziale Profili: valore fuori dai limiti: da -100 a 100 cm.",
     "txtMonta"},
    {"negative Rmax",
     {{"txtRmax", "-250"}, {}},
     "Limite Spostamento Massimo: valore fuori dai limiti: da 0 a 100000.",
     "txtRmax"},
    {"R2", {{"txtR2", "1E+9"}, {}}, "Limite Spostamento R2: valore fuori dai limiti: da 0 a 100000.", "txtR2"},
    {"height",
     {{"txtProf_2", "20000"}, {}},
     "Altezza Profilo Travi Principali: valore fuori dai limiti: da 0 a 10000 mm.",
     "txtProf_2"},
    {"second moment",
     {{"txtProf_8", "1E+20"}, {}},
     "Inerzia Y Profilo Travi Principali: valore fuori dai limiti: da 0 a 10000000000 cm⁴.",
     "txtProf_8"},
    {"elastic modulus",
     {{"txtMat_3", "1E+12"}, {}},
     "Modulo Elastico Acciaio: valore fuori dai limiti: da 0 a 10000000 N/mm².",
     "txtMat_3"},
};

} // namespace

// Uses the same machinery as the previous test, with values that parse as numbers but fall outside
// a range. It then shows that the range ends themselves are accepted.
TEST_F(GeomTest, ValuesOutsideWhatAFloorCanBeAreRefused)
{
    for (const CasoRifiuto &c : casiFuoriIntervallo) {
        SCOPED_TRACE(c.nome);
        Prog = ModOrvantoSL{};
        const ModOrvantoSL prima = Prog;
        prompts.messaggi.clear();
        ASSERT_NO_FATAL_FAILURE(registraRifiutato(c.voci, c.messaggio, c.selezionato));
        cargeom &w = *cargeom::istanza();
        EXPECT_EQ(Prog.LuceSolaio, prima.LuceSolaio);
        EXPECT_EQ(Prog.InterasseProfili, prima.InterasseProfili);
        EXPECT_EQ(Prog.ModuloElastico, prima.ModuloElastico);
        // ProgettoModificato: left as the refused record found it (registraRifiutato).
        w.Modificato = 0;
        cargeom::scarica();
    }

    // The ends of each range are values a floor can have.
    cargeom &w = apriFinestra();
    digitaGeometria(w);
    scrivi(w.TxtLuce, "100");
    scrivi(w.TxtAlfa, "-89");
    scrivi(w.txtMonta, "-100");
    scrivi(w.txtR2, "100000");
    prompts.messaggi.clear();
    // Command1_Click returns true when the record is accepted.
    ASSERT_TRUE(w.Command1_Click());
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    EXPECT_EQ(Prog.LuceSolaio, 100);
    EXPECT_EQ(Prog.InclinazioneSolaio, -89);
    EXPECT_EQ(Prog.MontaIniziale, -100);
}

// A blank or all-space box is recorded as 0. With infill off, the infill boxes are neither checked
// nor recorded.
TEST_F(GeomTest, BlankBoxesReadZeroAndInfillIsCheckedOnlyWithInfill)
{
    cargeom &w = apriFinestra();
    digitaGeometria(w);
    // Option2 turns infill off, and txtPcls is disabled, so the "abc" typed into it is never read.
    w.Option2->click();
    scrivi(w.txtPcls, "abc"); // disabled, not checked without infill
    scrivi(w.TxtLuce, "");
    // A box holding only spaces reads as blank, just like the empty span box.
    scrivi(w.txtProf[5], "  ");
    ASSERT_TRUE(w.Command1_Click());
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    EXPECT_EQ(Prog.LuceSolaio, 0);
    EXPECT_EQ(Prog.SpessoreAli, 0);
    EXPECT_EQ(Prog.ConTavelloni, Falso);
    EXPECT_FLOAT_EQ(Prog.PesoSpecCls, 800); // untouched
    EXPECT_EQ(w.TxtLuce->text(), "");       // the record's 0 shows as an empty span box
    EXPECT_EQ(w.txtProf[5]->text(), ""); // as the record holds it, not the archive's
}

// Two notices come before the record is stored. A snow notice appears when the inclination changes
// with ConNeve set, and a critical one when the building category does not match the
// medium-duration variable load. Neither notice stops the record.
TEST_F(GeomTest, NoticesInformButDoNotStopTheRecord)
{
    Prog.ConNeve = 1;
    Prog.TipoVarMedia = 16; // roofs: not a use of offices
    Prog.DescrVarMedia = "Coperture";
    cargeom &w = apriFinestra();
    digitaGeometria(w); // inclination 10 differs from the stored 0; category B
    // A relative count: only the beep added by this record is checked.
    const int beep = prompts.beeps;
    ASSERT_TRUE(w.Command1_Click());
    ASSERT_EQ(prompts.messaggi.size(), 2);
    EXPECT_EQ(prompts.messaggi[0].titolo, "Modifica Inclinazione solaio");
    EXPECT_EQ(prompts.messaggi[0].icona, Icona::Informazione);
    EXPECT_EQ(prompts.messaggi[0].testo,
              "Attenzione!\nPoiché si è modificata l'inclinazione del solaio, se "
              "necessario occorre modificare il carico neve.");
    EXPECT_EQ(prompts.messaggi[1].titolo, "Categoria Edificio");
    EXPECT_EQ(prompts.messaggi[1].icona, Icona::Critico);
    EXPECT_EQ(prompts.messaggi[1].testo,
              "Attenzione!\n\nLa Categoria dell'edificio specificata non è congruente con Il Carico Variabile di "
              "Media Durata.\n\nCategoria Edificio = B) Uffici\nCarico Variabile    = Coperture\n\nPrima di "
              "avviare il calcolo, occorrerà rendere congruenti i due parametri");
    // One beep for the two notices.
    EXPECT_EQ(prompts.beeps, beep + 1);
    // Both values are stored despite the notices.
    EXPECT_EQ(Prog.CatEdif, 2);
    EXPECT_FLOAT_EQ(Prog.InclinazioneSolaio, 10);

    // The same inclination again: no notice; a later fault still follows the notices.
    prompts.messaggi.clear();
    // 12 is typed against the stored 10, with an invalid R2 after it.
    scrivi(w.TxtAlfa, "12");
    scrivi(w.txtR2, "x");
    // The refusal returns false, and its message is the second of the two shown.
    EXPECT_FALSE(w.Command1_Click());
    ASSERT_EQ(prompts.messaggi.size(), 2);
    EXPECT_EQ(prompts.messaggi[1].testo, "Inserire Limite Spostamento R2 con Formato numerico Corretto");
    // The refused record leaves the earlier inclination of 10 in place, even though 12 was typed.
    EXPECT_FLOAT_EQ(Prog.InclinazioneSolaio, 10);
}
