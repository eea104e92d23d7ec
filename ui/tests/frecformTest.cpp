// The deflection dialog: the record shown formatted, each value stored once it passes,
// ranges refused at their box, the keys, and Cancel.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "GuidaModale.h"
#include "StatoProgramma.h"
#include "TestSupport.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "ui/frecform.h"

namespace {

class FrecformTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        Prog.MontaIniziale = 1.5f;
    }
    void TearDown() override { StatoProgramma::TearDown(); }
};

struct CasoOk
{
    const char *nome;
    const char *rmax, *r2, *monta; // texts in the boxes when "OK" is pressed
    const char *messaggio;         // the refusal, or nullptr when the dialog closes
    float attesoRmax, attesoR2, attesoMonta;
};

const CasoOk casiOk[] = {
    {"unchanged", "250", "300", "1,50", nullptr, 250, 300, 1.5f},
    {"Rmax below 0 refused, nothing stored", "-1", "400", "2", "Inserire valore maggiore o uguale a zero", 250, 300,
     1.5f},
    {"R2 refused after Rmax stored", "500", "-3", "2", "Inserire valore maggiore o uguale a zero", 500, 300, 1.5f},
    // A limit of 0 (no deflection check) and a camber below 0, as the geometry window takes them.
    {"Rmax 0 taken", "0", "300", "1,50", nullptr, 0, 300, 1.5f},
    {"R2 0 taken", "250", "0", "1,50", nullptr, 250, 0, 1.5f},
    {"letters after a ratio are refused", "250abc", "350 ", "0",
     "Inserire Limite Spostamento Massimo con formato numerico corretto", 250, 300, 1.5f},
    {"a ratio of letters is refused by its name", "250", "abc", "0",
     "Inserire Limite Spostamento R2 con formato numerico corretto", 250, 300, 1.5f},
    {"a camber of letters is refused by its name", "250", "300", "0,5O",
     "Inserire Monta Iniziale Profili con formato numerico corretto", 250, 300, 1.5f},
    {"ratio with a blank after it", "250", "350 ", "0", nullptr, 250, 350, 0},
    {"negative camber taken", "250", "300", "-0,5", nullptr, 250, 300, -0.5f},
    {"empty camber reads 0", "250", "300", "", nullptr, 250, 300, 0},
    // A point groups thousands only: a camber pasted with a decimal point is no number.
    {"camber with a decimal point refused by its name", "250", "300", "2.7",
     "Inserire Monta Iniziale Profili con formato numerico corretto", 250, 300, 1.5f},
    {"ratio too large for the record", "1E+50", "300", "0",
     "Limite Spostamento Massimo: valore fuori dai limiti: da 0 a 100000.", 250, 300, 1.5f},
};

} // namespace

TEST_F(FrecformTest, ShowsTheRecordFormatted)
{
    Prog.RapportoFrecciaMax = 249.6f;
    frecform f;
    EXPECT_EQ(f.windowTitle(), "Freccia Massima");
    EXPECT_EQ(f.Text1->text(), "249,6"); // every digit the project holds
    EXPECT_EQ(f.Text2->text(), "300");
    EXPECT_EQ(f.Text3->text(), "1,50");
}

TEST_F(FrecformTest, OkStoresEachValueOnceItPasses)
{
    for (const CasoOk &c : casiOk) {
        SCOPED_TRACE(c.nome);
        Prog = ModOrvantoSL{};
        Prog.MontaIniziale = 1.5f;
        prompts.messaggi.clear();
        const int beep = prompts.beeps;
        frecform f;
        f.show();
        f.Text1->setText(c.rmax);
        f.Text2->setText(c.r2);
        f.Text3->setText(c.monta);
        QTest::mouseClick(f.Command1, Qt::LeftButton);

        EXPECT_FLOAT_EQ(Prog.RapportoFrecciaMax, c.attesoRmax);
        EXPECT_FLOAT_EQ(Prog.RapportoFrecciaVar, c.attesoR2);
        EXPECT_FLOAT_EQ(Prog.MontaIniziale, c.attesoMonta);
        // A value stored that the project did not hold changes the project.
        const bool cambiato = c.attesoRmax != 250 || c.attesoR2 != 300 || c.attesoMonta != 1.5f;
        EXPECT_EQ(Prog.ProgettoModificato, cambiato ? 1 : 0);
        if (c.messaggio) {
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_EQ(prompts.messaggi[0].testo, c.messaggio);
            EXPECT_EQ(prompts.messaggi[0].titolo, TitoloProgramma);
            EXPECT_EQ(prompts.messaggi[0].icona, Icona::Nessuna);
            EXPECT_EQ(prompts.beeps, beep + 1);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.result(), 0);
        } else {
            EXPECT_TRUE(prompts.messaggi.isEmpty());
            EXPECT_FALSE(f.isVisible());
            EXPECT_EQ(f.result(), QDialog::Accepted);
        }
    }
}

// Values typed as the user does that no limit ratio or camber can be: refused at their
// box; the values accepted before stay stored, as with every refusal of this dialog.
TEST_F(FrecformTest, ValuesBeyondTheirRangeAreRefused)
{
    const char *const oltre = "Limite Spostamento Massimo: valore fuori dai limiti: da 0 a 100000.";
    const char *const oltreR2 = "Limite Spostamento R2: valore fuori dai limiti: da 0 a 100000.";
    const char *const oltreMonta = "Monta Iniziale Profili: valore fuori dai limiti: da -100 a 100 cm.";
    const CasoOk casi[] = {
        {"Rmax", "1000000", "300", "0", oltre, 250, 300, 1.5f},
        {"R2 after Rmax stored", "500", "999999", "0", oltreR2, 500, 300, 1.5f},
        {"camber", "250", "300", "150", oltreMonta, 250, 300, 1.5f},
        {"camber of 1E+30", "250", "300", "1E+30", oltreMonta, 250, 300, 1.5f},
        {"camber below its range", "250", "300", "-101", oltreMonta, 250, 300, 1.5f},
        // The ends of the ranges are accepted.
        {"ends", "100000", "1", "100", nullptr, 100000, 1, 100},
        {"lower ends", "0", "0", "-100", nullptr, 0, 0, -100},
    };
    for (const CasoOk &c : casi) {
        SCOPED_TRACE(c.nome);
        Prog = ModOrvantoSL{};
        Prog.MontaIniziale = 1.5f;
        prompts.messaggi.clear();
        frecform f;
        f.show();
        for (const auto &[box, testo] : {std::pair{f.Text1, c.rmax}, {f.Text2, c.r2}, {f.Text3, c.monta}}) {
            box->selectAll();
            box->del();
            QTest::keyClicks(box, QString::fromUtf8(testo));
        }
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        EXPECT_FLOAT_EQ(Prog.RapportoFrecciaMax, c.attesoRmax);
        EXPECT_FLOAT_EQ(Prog.RapportoFrecciaVar, c.attesoR2);
        EXPECT_FLOAT_EQ(Prog.MontaIniziale, c.attesoMonta);
        if (c.messaggio) {
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_EQ(prompts.messaggi[0].testo, c.messaggio);
            EXPECT_EQ(f.result(), 0);
        } else {
            EXPECT_TRUE(prompts.messaggi.isEmpty());
            EXPECT_EQ(f.result(), QDialog::Accepted);
        }
    }
}

TEST_F(FrecformTest, RefusedBoxIsSelected)
{
    frecform f;
    f.show();
    f.Text2->setText("-1");
    f.Command1_Click();
    EXPECT_EQ(f.Text2->selectedText(), "-1");
}

TEST_F(FrecformTest, KeysAndTheModalDriver)
{
    TestSupport::GuidaProssimoModale([](QWidget *modale) {
        frecform &f = *qobject_cast<frecform *>(modale);
        f.Text1->clear();
        QTest::keyClicks(f.Text1, "2.0,0"); // whole numbers: point and comma swallowed
        f.Text3->clear();
        QTest::keyClicks(f.Text3, "1.5"); // the point key gives the decimal comma
        EXPECT_EQ(f.Text1->text(), "200");
        EXPECT_EQ(f.Text3->text(), "1,5");
        f.Command1_Click();
    });
    frecform::mostraModale();
    EXPECT_FLOAT_EQ(Prog.RapportoFrecciaMax, 200);
    EXPECT_FLOAT_EQ(Prog.MontaIniziale, 1.5f);
}

TEST_F(FrecformTest, CancelKeepsWhatAnInterruptedOkStored)
{
    frecform f;
    f.show();
    f.Text1->setText("180");
    f.Text2->setText("-1");
    f.Command1_Click();
    prompts.rispondi(Risposta::No); // the boxes still hold edits: given up
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FLOAT_EQ(Prog.RapportoFrecciaMax, 180);
    EXPECT_FLOAT_EQ(Prog.RapportoFrecciaVar, 300);
}

// Whatever the geometry window records, the dialog opened on it takes back unchanged: a camber
// below 0, limits of 0 (no deflection check), the ends of their ranges. "OK" closes without a
// word and the project holds what it held.
TEST_F(FrecformTest, OkUnchangedKeepsWhatTheGeometryWindowRecorded)
{
    const struct
    {
        float rmax, r2, monta;
    } casi[] = {
        {250, 300, -1}, {250, 300, -100}, {250, 300, 100}, {0, 300, 0}, {250, 0, -0.5f}, {100000, 1, -2.25f},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::to_string(c.rmax) + " " + std::to_string(c.r2) + " " + std::to_string(c.monta));
        Prog.RapportoFrecciaMax = c.rmax;
        Prog.RapportoFrecciaVar = c.r2;
        Prog.MontaIniziale = c.monta;
        const ModOrvantoSL prima = Prog;
        prompts.messaggi.clear();
        frecform f;
        f.show();
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_TRUE(Prog == prima);
    }
}
