#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "StatoProgramma.h"
#include "TestSupport.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/RichTextBox.h"
#include "platform/SettingsStore.h"
#include "report/windows/frmRel.h"
#include "report/windows/frmtestata.h"

using FrmRelTest = TestSupport::StatoProgramma;

TEST_F(FrmRelTest, ChaptersOfferedByTheDataPresent)
{
    const struct
    {
        const char *caso;
        float base, interasse, area, qk1;
        qint16 verificata;
        bool attesi[7]; // chapters 1..6 enabled
    } casi[] = {
        {"vuoto", 0, 0, 0, 0, 0, {false, true, true, false, false, false, false}},
        {"solo base", 100, 0, 0, 0, 0, {false, true, true, true, false, false, false}},
        {"carichi", 0, 0, 0, 2, 0, {false, true, true, false, true, false, false}},
        {"verificato", 100, 100, 28.5f, 2, 1, {false, true, true, true, true, true, true}},
    };
    for (const auto &c : casi) {
        Prog = ModOrvantoSL{};
        Prog.BaseProfilo = c.base, Prog.InterasseProfili = c.interasse, Prog.AreaSezione = c.area;
        Prog.Qk1 = c.qk1, Prog.VerificaEseguita = c.verificata;
        frmRel *w = frmRel::mostra();
        w->SelezionaParagrafi();
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(w->Check1(i)->isEnabled(), c.attesi[i]) << c.caso << " " << i;
            if (!c.attesi[i]) {
                EXPECT_FALSE(w->Check1(i)->isChecked()) << c.caso << " " << i;
            }
        }
        EXPECT_TRUE(w->box()->text().startsWith(" Selezionare Paragrafi"));
        EXPECT_FALSE(w->Picture1()->isHidden());
        EXPECT_TRUE(w->Frame1()->isHidden());
        struct : FinestreAssenti
        {
            int chiusure = 0;
            void RelazioneChiusa() override { ++chiusure; }
        } finestre;
        const SostituzioneFinestre sostituzione(finestre);
        frmRel::scarica();
        EXPECT_EQ(finestre.chiusure, 1);
        EXPECT_FALSE(frmRel::isLoaded());
    }
}

TEST_F(FrmRelTest, HeaderOkStoresFieldsAndSettings)
{
    Prog = ModOrvantoSL{};
    Prog.TestataRelazione.Comune = "Forlì";
    frmtestata d;
    EXPECT_EQ(d.Text(1)->text(), "Forlì");
    d.Text(3)->setText("Solaio copertura");
    d.Text(8)->setText("/home/studio/logo.png");
    d.Command1_Click();
    EXPECT_EQ(Prog.TestataRelazione.Oggetto, "Solaio copertura");
    EXPECT_EQ(Prog.TestataRelazione.FileLogo.size(), 250);
    EXPECT_EQ(GetSetting(TitoloProgramma, "Testata", "Oggetto"), "Solaio copertura");
    EXPECT_EQ(GetSetting(TitoloProgramma, "Testata", "FileLogo").trimmed(), "/home/studio/logo.png");
}
