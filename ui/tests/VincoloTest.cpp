// The constraint window: each hypothesis with its divisors, bad or out-of-range divisors
// refused, the stored constraint shown, and the keys of the boxes.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "StatoProgramma.h"
#include "TestSupport.h"
#include "FinestreUiDiProva.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/SettingsStore.h"
#include "ui/Vincolo.h"

using namespace Qt::StringLiterals;

namespace {

// Fixture for the constraint window. Each test starts from the program state that StatoProgramma
// prepares, with the window hooks answered by a FinestreUiDiProva in place of the real ones.
class VincoloTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override { StatoProgramma::SetUp(); }
    // Clearing the flag before unloading lets the window go without a prompt. Posting the deferred
    // deletions right after destroys it before the base teardown resets the program state, so no
    // window survives into the next test.
    void TearDown() override
    {
        if (Vincolo *w = Vincolo::istanza())
            w->Modificato = 0; // no question on the way out
        Vincolo::scarica();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StatoProgramma::TearDown();
    }

    // Opens the window as the main window does: shown, then its changed flag cleared.
    Vincolo &apri()
    {
        Vincolo *w = Vincolo::mostra();
        w->Modificato = 0;
        return *w;
    }

    FinestreUiDiProva finestre;
    // Members are built in the order they are declared, so finestre must come before sostituzione,
    // which takes it by reference.
    SostituzioneFinestre sostituzione{finestre};
    // These are aliases into finestre, so a test reads or sets the fake's state directly. Index 0
    // of toggle is what the redraw tests set to have the project-state window count as open.
    std::array<bool, NumeroToggle> &toggle = finestre.premuti;
    QList<int> &rilasciati = finestre.rilasciati;
    int &ridisegni = finestre.ridisegni;
};

// Gives the stored number whether the Valore holds a 16-bit integer or a double, so the
// expectations compare numbers and not types.
double valore(const Valore &v)
{
    return Numero(v);
}

// True only for a Valore held as QMetaType::Short. This tells the fixed pairs (simply supported,
// fixed ends) from the typed divisors, which are stored as doubles.
bool intero16(const Valore &v)
{
    return v.typeId() == QMetaType::Short;
}

// One hypothesis as the user picks it: the option clicked, the text typed into its boxes, then the
// type and divisors the record must hold afterwards.
struct CasoIpotesi
{
    const char *nome;
    int opzione;          // 1..4
    const char *estremi;  // text typed in the end box of the option (Text4 or Text6)
    const char *mezzeria; // text typed in Text8 (option 4)
    int tipo;
    double divEstremi, divMezzeria;
    bool interi; // stored as 16-bit integers
};

// For semi-fixed the midspan divisor comes from the end divisor d as |8·d / (d − 8)|. For example,
// 36 gives 288/28, 12 gives 96/4 = 24, and 4 gives 32/−4, taken as 8. With 8 the denominator is
// zero, so 1E+50 is stored. A leading blank is accepted, and "*" in the end box stands for 1E+50.
const CasoIpotesi casiIpotesi[] = {
    {"appoggio", 1, "", "", 1, 0, 8, true},
    {"incastro", 2, "", "", 2, 12, 24, true},
    {"semincastro 36", 3, " 36", "", 3, 36, 288.0 / 28.0, false},     // |8·36 / 28|
    {"semincastro 12", 3, "12", "", 3, 12, 24, false},                // |96 / 4|
    {"semincastro 4", 3, "4", "", 3, 4, 8, false},                    // |32 / -4|
    {"semincastro 8", 3, "8", "", 3, 8, 1e50, false},                 // no midspan moment
    {"imposte", 4, "12", "10", 4, 12, 10, false},
    {"imposte senza momento agli estremi", 4, "*", "10", 4, 1e50, 10, false},
    {"imposte esponente", 4, "1E+50", "9", 4, 1e50, 9, false},
};

} // namespace

TEST_F(VincoloTest, EachHypothesisStoresItsDivisors)
{
    for (const CasoIpotesi &c : casiIpotesi) {
        SCOPED_TRACE(c.nome);
        // A fresh record already holds simply supported (type 1, midspan 8, as the refusal test
        // checks), so only option 1 needs another hypothesis loaded to make the click a change.
        Prog = ModOrvantoSL{};
        Prog.VerificaEseguita = 1;
        // A record holding another hypothesis, so that the choice is a change.
        if (c.opzione == 1) {
            Prog.TipoVincolo = ValoreInt16(2);
            Prog.DivMomentoEstremi = ValoreInt16(12);
            Prog.DivMomentoMezzeria = ValoreInt16(24);
        }
        Vincolo &w = apri();
        QRadioButton *opzioni[] = {w.Option1, w.Option2, w.Option3, w.Option4};
        // The options are numbered from 1, the array from 0.
        opzioni[c.opzione - 1]->click();
        EXPECT_EQ(w.Modificato, 1);
        if (c.opzione == 3)
            w.Text4->setText(c.estremi);
        if (c.opzione == 4) {
            w.Text6->setText(c.estremi);
            w.Text8->setText(c.mezzeria);
        }
        // Recording goes through a real mouse click on "Registra", so the button's signal
        // connection is exercised too.
        QTest::mouseClick(w.Command1, Qt::LeftButton);

        EXPECT_EQ(valore(Prog.TipoVincolo), c.tipo);
        EXPECT_TRUE(intero16(Prog.TipoVincolo));
        EXPECT_DOUBLE_EQ(valore(Prog.DivMomentoEstremi), c.divEstremi);
        EXPECT_DOUBLE_EQ(valore(Prog.DivMomentoMezzeria), c.divMezzeria);
        EXPECT_EQ(intero16(Prog.DivMomentoEstremi), c.interi);
        EXPECT_EQ(intero16(Prog.DivMomentoMezzeria), c.interi);
        // A successful record marks the project changed and resets the window: its flag is
        // cleared, the record button is relabelled and disabled, and the close button becomes
        // "Esci".
        EXPECT_EQ(Prog.ProgettoModificato, 1);
        EXPECT_EQ(Prog.VerificaEseguita, 0); // a new constraint makes the verification stale
        EXPECT_EQ(w.Modificato, 0);
        EXPECT_EQ(w.Command1->text(), "Registra Modifica");
        EXPECT_FALSE(w.Command1->isEnabled());
        EXPECT_EQ(w.Command2->text(), "Esci");
        EXPECT_TRUE(Vincolo::isLoaded()); // the window stays open
        // Unloading each time makes the next apri build a window that shows the freshly reset
        // record.
        Vincolo::scarica();
    }
}

struct CasoRifiuto
{
    const char *nome;
    int opzione;
    const char *estremi, *mezzeria;
    const char *messaggio;
};

// A letter in any box gives the format message, and so does "*" in the midspan box, which only the
// end box accepts. A number at or below zero, or one too large to read (1E+999), gives the ">0"
// message. An empty midspan box gets the ">0" message too, not the format one.
const CasoRifiuto casiRifiuto[] = {
    {"lettere", 3, "abc", "", "Inserire denominatore Me con formato numerico corretto"},
    {"lettere finali", 3, "12abc", "", "Inserire denominatore Me con formato numerico corretto"},
    {"lettere in mezzeria", 4, "12", "0,5O", "Inserire denominatore Mm con formato numerico corretto"},
    {"negativo", 3, "-5", "", "Inserire Valore >0 per denominatore Me"},
    {"zero", 3, "0", "", "Inserire Valore >0 per denominatore Me"},
    {"fuori scala", 3, "1E+999", "", "Inserire Valore >0 per denominatore Me"},
    {"estremi nulli", 4, "0", "10", "Inserire Valore >0 per denominatore Me"},
    {"mezzeria asterisco", 4, "12", "*", "Inserire denominatore Mm con formato numerico corretto"},
    {"mezzeria vuota", 4, "12", "", "Inserire Valore >0 per denominatore Mm"},
};

TEST_F(VincoloTest, ABadDivisorIsRefusedAndNothingIsStored)
{
    for (const CasoRifiuto &c : casiRifiuto) {
        SCOPED_TRACE(c.nome);
        Prog = ModOrvantoSL{};
        Prog.VerificaEseguita = 1;
        prompts.messaggi.clear();
        Vincolo &w = apri();
        (c.opzione == 3 ? w.Option3 : w.Option4)->click();
        if (c.opzione == 3)
            w.Text4->setText(c.estremi);
        else {
            w.Text6->setText(c.estremi);
            w.Text8->setText(c.mezzeria);
        }
        // The beep count is taken just before the click, so exactly one beep per refusal is
        // checked.
        const int beep = prompts.beeps;
        w.Command1_Click();

        // A refusal shows a single message with the program title, an Ok button and no icon. It
        // leaves the record at its defaults and both project flags untouched, while the window
        // keeps its edits pending under "Registra".
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].testo, c.messaggio);
        EXPECT_EQ(prompts.messaggi[0].titolo, TitoloProgramma);
        EXPECT_EQ(prompts.messaggi[0].pulsanti, Pulsanti::Ok);
        EXPECT_EQ(prompts.messaggi[0].icona, Icona::Nessuna);
        EXPECT_EQ(prompts.beeps, beep + 1);
        EXPECT_EQ(valore(Prog.TipoVincolo), 1);
        EXPECT_EQ(valore(Prog.DivMomentoMezzeria), 8);
        EXPECT_EQ(Prog.ProgettoModificato, 0);
        EXPECT_EQ(Prog.VerificaEseguita, 1);
        EXPECT_EQ(w.Modificato, 1);
        EXPECT_EQ(w.Command1->text(), "Registra");
        Vincolo::scarica();
    }
}

// Divisors typed as the user does that read as numbers above 0 but outside what a divisor
// can be: refused with the range, nothing stored.
TEST_F(VincoloTest, ADivisorOutsideItsRangeIsRefused)
{
    // Each text reads as a number above 0, so these reach the range check of 1 to 1E+50. 1E-310 is
    // below the smallest normal double. In the last case the "*" end box is accepted, so it is the
    // midspan that gets refused.
    const CasoRifiuto casi[] = {
        // The moment would be 1E+300 times q·L²: it overflows.
        {"estremi minuscoli", 3, "1E-300", "", "Inserire Valore compreso tra 1 e 1E+50 per denominatore Me"},
        {"estremi sotto 1", 3, "5E-1", "", "Inserire Valore compreso tra 1 e 1E+50 per denominatore Me"},
        {"estremi oltre", 4, "1E+60", "10", "Inserire Valore compreso tra 1 e 1E+50 per denominatore Me"},
        {"mezzeria minuscola", 4, "12", "1E-310", "Inserire Valore compreso tra 1 e 1E+50 per denominatore Mm"},
        {"mezzeria oltre", 4, "*", "1E+51", "Inserire Valore compreso tra 1 e 1E+50 per denominatore Mm"},
    };
    for (const CasoRifiuto &c : casi) {
        SCOPED_TRACE(c.nome);
        Prog = ModOrvantoSL{};
        prompts.messaggi.clear();
        Vincolo &w = apri();
        (c.opzione == 3 ? w.Option3 : w.Option4)->click();
        // Typing through key events passes the box's own key filter. Since point and comma are
        // swallowed, fractions are written with exponents, as in "5E-1".
        auto digita = [](QLineEdit *box, const char *testo) {
            box->selectAll();
            box->del();
            QTest::keyClicks(box, QString::fromUtf8(testo));
        };
        if (c.opzione == 3) {
            digita(w.Text4, c.estremi);
        } else {
            digita(w.Text6, c.estremi);
            digita(w.Text8, c.mezzeria);
        }
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].testo, c.messaggio);
        EXPECT_EQ(valore(Prog.TipoVincolo), 1);
        EXPECT_EQ(valore(Prog.DivMomentoMezzeria), 8);
        EXPECT_EQ(Prog.ProgettoModificato, 0);
        Vincolo::scarica();
    }

    // 1, the smallest divisor, is a divisor.
    Prog = ModOrvantoSL{};
    prompts.messaggi.clear();
    Vincolo &w = apri();
    w.Option3->click();
    // The typed "1" replaces the selected text, testing the lower bound itself.
    w.Text4->selectAll();
    QTest::keyClicks(w.Text4, QStringLiteral("1"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    EXPECT_EQ(valore(Prog.TipoVincolo), 3);
    EXPECT_EQ(valore(Prog.DivMomentoEstremi), 1);
    Vincolo::scarica();
}

// The "*" in the end box is rewritten as 1E+50 while the boxes are read, and it stays rewritten
// even when the midspan box is then refused.
TEST_F(VincoloTest, AStarReplacedBeforeARefusalStaysInTheBox)
{
    Vincolo &w = apri();
    w.Option4->click();
    w.Text6->setText("*");
    w.Text8->setText("abc");
    w.Command1_Click();
    EXPECT_EQ(prompts.ultimoTesto(), "Inserire denominatore Mm con formato numerico corretto");
    EXPECT_EQ(w.Text6->text(), "1E+50");
}

TEST_F(VincoloTest, ShowsTheStoredConstraintWithALeadingBlank)
{
    Prog.TipoVincolo = ValoreInt16(4);
    Prog.DivMomentoEstremi = ValoreDouble(1e50);
    Prog.DivMomentoMezzeria = ValoreDouble(10);
    Vincolo &w = apri();
    EXPECT_TRUE(w.Option4->isChecked());
    // Stored values are shown with a leading blank, and only the boxes of the checked option are
    // enabled.
    EXPECT_EQ(w.Text6->text(), " 1E+50");
    EXPECT_EQ(w.Text8->text(), " 10");
    EXPECT_TRUE(w.Text6->isEnabled());
    EXPECT_TRUE(w.Text8->isEnabled());
    EXPECT_FALSE(w.Text4->isEnabled());
    // Reading the boxes back gives the stored values.
    w.Command1_Click();
    EXPECT_DOUBLE_EQ(valore(Prog.DivMomentoEstremi), 1e50);
    EXPECT_DOUBLE_EQ(valore(Prog.DivMomentoMezzeria), 10);

    // Refreshed while open from a semi-fixed record with a fractional divisor.
    Prog.TipoVincolo = ValoreInt16(3);
    Prog.DivMomentoEstremi = ValoreDouble(1.5);
    // MostraVincolo refreshes the open window from the record, switching the option and enabling
    // its boxes.
    w.MostraVincolo();
    EXPECT_TRUE(w.Option3->isChecked());
    EXPECT_EQ(w.Text4->text(), " 1.5");
    EXPECT_TRUE(w.Text4->isEnabled());
    EXPECT_FALSE(w.Text6->isEnabled());
    w.Command1_Click();
    EXPECT_DOUBLE_EQ(valore(Prog.DivMomentoEstremi), 1.5);
}

TEST_F(VincoloTest, DivisorBoxesSwallowPointAndComma)
{
    Vincolo &w = apri();
    w.Option3->click();
    w.Text4->clear();
    QTest::keyClicks(w.Text4, "1.2,3*");
    EXPECT_EQ(w.Text4->text(), "123*");
}

TEST_F(VincoloTest, DivisorShownIsTheDivisorRecorded)
{
    // Whatever digits a divisor holds, the box shows a text that "Registra" reads back as
    // that divisor: fifteen digits do not hold 10/3 or 1/3 + 1, the shortest text does.
    Vincolo &w = apri();
    // These values need up to seventeen significant digits to round-trip. The midspan divisor is
    // set to 0 so only the end divisor decides what is recorded.
    const double divisori[] = {36, 1.5, 1e50, 10.0 / 3, 1.0 / 3 + 1, 123456789.123456789, 7e-1 + 2};
    for (const double d : divisori) {
        SCOPED_TRACE(d);
        Prog.TipoVincolo = ValoreInt16(3);
        Prog.DivMomentoEstremi = ValoreDouble(d);
        Prog.DivMomentoMezzeria = ValoreDouble(0);
        w.MostraVincolo();
        w.Command1_Click();
        // On failure the box text is printed, which shows the digits that were lost.
        EXPECT_EQ(valore(Prog.DivMomentoEstremi), d) << w.Text4->text().toStdString();
    }
}

TEST_F(VincoloTest, NoOptionSelectedStoresNothingButCompletesTheRecordStep)
{
    // Type 7 matches none of the four options, so none is checked.
    Prog.TipoVincolo = ValoreInt16(7);
    Prog.VerificaEseguita = 1;
    toggle[0] = true;
    Vincolo &w = apri();
    EXPECT_FALSE(w.Option1->isChecked() || w.Option2->isChecked() || w.Option3->isChecked() || w.Option4->isChecked());
    // With no option checked, nothing is written to the hypothesis, yet the project is marked
    // changed and the state window is redrawn once. VerificaEseguita stays 1.
    w.Command1_Click();
    EXPECT_EQ(valore(Prog.TipoVincolo), 7);
    EXPECT_EQ(Prog.ProgettoModificato, 1);
    EXPECT_EQ(Prog.VerificaEseguita, 1); // nothing new was recorded
    EXPECT_EQ(ridisegni, 1);
    EXPECT_EQ(w.Command2->text(), "Esci");
}

TEST_F(VincoloTest, RecordRedrawsTheProjectStateOnlyWhenItsWindowIsOpen)
{
    Vincolo &w = apri();
    w.Option2->click();
    w.Command1_Click();
    // The state window's toggle is off here, so recording draws nothing. Once toggle[0] is set,
    // the next record redraws once.
    EXPECT_EQ(ridisegni, 0);
    toggle[0] = true;
    w.Option1->click();
    w.Command1_Click();
    EXPECT_EQ(ridisegni, 1);
}

// Closing with edits not recorded asks first, as the other input windows do: "Annulla"
// keeps the window and its edits, "Sì" records them and keeps the window, "No" drops them.
TEST_F(VincoloTest, CloseAsksAboutEditsNotRecorded)
{
    const struct
    {
        const char *nome;
        Risposta risposta;
        bool aperta;        // the window stays open
        double divMezzeria; // recorded: 24 from the end divisor 12, else still 8
        qint16 modificato;  // the window's flag afterwards, while open
    } casi[] = {
        {"Annulla", Risposta::Annulla, true, 8, 1},
        {"Si", Risposta::Si, true, 24, 0},
        {"No", Risposta::No, false, 8, 0},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        Prog = ModOrvantoSL{};
        prompts.messaggi.clear();
        Vincolo &w = apri();
        w.Option3->click();
        w.Text4->selectAll();
        QTest::keyClicks(w.Text4, QStringLiteral("12"));
        // The answer is queued before the click so the close question gets it.
        prompts.rispondi(c.risposta);
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].testo,
                  u"Attenzione!\nL'Ipotesi di Vincolo non è stata registrata. \n"
                  u"Salvare le modifiche apportate prima di Uscire?"_s);
        EXPECT_EQ(prompts.messaggi[0].pulsanti, Pulsanti::SiNoAnnulla);
        EXPECT_EQ(Vincolo::isLoaded(), c.aperta);
        EXPECT_DOUBLE_EQ(valore(Prog.DivMomentoMezzeria), c.divMezzeria);
        if (c.aperta) {
            EXPECT_EQ(w.Modificato, c.modificato);
            // The window left open still has its own flag, which is cleared so unloading does not
            // ask again.
            w.Modificato = 0;
            Vincolo::scarica();
        }
        // Run the deferred deletion for the window that "No" closed before the next case reopens
        // one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VincoloTest, HooksAndSettingsFollowTheWindowsLife)
{
    // Positions are stored at 15 units per pixel, so "1500" places the top at 100. The unreadable
    // left is ignored.
    SaveSetting(TitoloProgramma, "Vincoli", "Top", "1500");
    SaveSetting(TitoloProgramma, "Vincoli", "Left", "xyz"); // unreadable: skipped
    Vincolo &w = apri();
    EXPECT_EQ(w.pos().y(), 100);
    // LeggiModificato gives a value while the window is loaded and nullopt once it is unloaded.
    // ScriviModificato writes through to the window's flag.
    ASSERT_TRUE(Finestre().LeggiModificato(Toggle::Vincolo));
    w.Option2->click();
    EXPECT_EQ(Finestre().LeggiModificato(Toggle::Vincolo), 1);
    Finestre().ScriviModificato(Toggle::Vincolo, 0);
    EXPECT_EQ(w.Modificato, 0);
    Prog.TipoVincolo = ValoreInt16(1);
    Finestre().MostraVincolo();
    EXPECT_TRUE(w.Option1->isChecked());
    // Shown afresh, the window holds the project: nothing to record until a new choice.
    EXPECT_EQ(w.Modificato, 0);
    w.Option2->click();

    // After moving to x 40, y 60, closing saves 600 and 900, and releases toggle 2, recorded as
    // "NO" among the active checks.
    w.move(40, 60);
    ASSERT_EQ(w.Modificato, 1);
    prompts.rispondi(Risposta::No);
    QTest::mouseClick(w.Command2, Qt::LeftButton); // "Annulla", "No" to its question: drops the edits
    EXPECT_FALSE(Vincolo::isLoaded());
    EXPECT_EQ(rilasciati, QList<int>{2});
    EXPECT_EQ(Finestre().LeggiModificato(Toggle::Vincolo), std::nullopt);
    EXPECT_EQ(GetSetting(TitoloProgramma, "Vincoli", "Top"), "900");
    EXPECT_EQ(GetSetting(TitoloProgramma, "Vincoli", "Left"), "600");
    EXPECT_EQ(GetSetting(TitoloProgramma, "CheckAttivi", "2"), "NO");
    EXPECT_EQ(valore(Prog.TipoVincolo), 1);

    // With chiusura set on the fake, unloading leaves the window recorded as active ("SI") instead
    // of released.
    finestre.chiusura = true;
    apri();
    Vincolo::scarica();
    EXPECT_EQ(GetSetting(TitoloProgramma, "CheckAttivi", "2"), "SI");
}
