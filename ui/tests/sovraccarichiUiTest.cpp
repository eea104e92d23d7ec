// The load window inside the program: opened from the main window, refreshed by the
// project commands, and its recorded loads reaching the verification and the report.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "ProgrammaAvviato.h"
#include "StatoProgramma.h"
#include "core/ArchiviLavoro.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "loads/windows/sovraccarichi.h"
#include "platform/Regionale.h"
#include "platform/RichTextBox.h"
#include "platform/SettingsStore.h"
#include "report/ComponiRelazione.h"
#include "ui/ModAvvio.h"
#include "ui/frmMain.h"
#include "ui/frmVerifica.h"
#include "ui/maschera.h"

using namespace Qt::StringLiterals;
using Regionale::TestoNumero;

namespace {

class SovraccarichiUi : public ProgrammaAvviato
{
protected:
    void TearDown() override
    {
        if (sovraccarichi *w = sovraccarichi::istanza())
            w->Modificato = 0;
        ProgrammaAvviato::TearDown();
    }
};

TEST_F(SovraccarichiUi, OpensFromTheMainWindowAndFollowsTheProjectCommands)
{
    frmMain &m = avvia(kEsempio);
    m.Check1(3)->click();
    ASSERT_TRUE(sovraccarichi::isLoaded());
    sovraccarichi &w = *sovraccarichi::istanza();
    EXPECT_TRUE(m.Check1(3)->isChecked());
    EXPECT_EQ(w.Modificato, 0);
    // The example's recorded loads are on show, Qt with the structural parts.
    ASSERT_GT(Prog.G2, 0);
    ASSERT_GT(Prog.TipoVarMedia, 0);
    EXPECT_EQ(w.txtValPerm->text(), Regionale::TestoNumero(Prog.G2));
    EXPECT_EQ(w.box().rigaCategoria, Prog.TipoVarMedia);
    EXPECT_TRUE(w.Text1->text().startsWith(QStringLiteral("Qt = ")));

    // The geometry's "Registra" refreshes Qt: the structural parts are the record's.
    const QString prima = w.Text1->text();
    Prog.PesoCls += 1;
    Finestre().aggQtot();
    EXPECT_NE(w.Text1->text(), prima);

    // "Nuovo" asks about the unrecorded edit first ("Sì" records it, "No" to the project
    // question), then fills the open window from the fresh record: no edit is pending.
    w.chkPerm[7]->click();
    ASSERT_EQ(w.Modificato, 1);
    Prog.ProgettoModificato = 0;
    prompts.rispondi(Risposta::Si);
    prompts.rispondi(Risposta::No);
    esegui(m, "mnuNuovo");
    ASSERT_TRUE(sovraccarichi::isLoaded());
    EXPECT_TRUE(prompts.risposte.isEmpty()); // both questions were asked
    EXPECT_EQ(Prog.PercorsoProgetto, SenzaNome);
    EXPECT_EQ(w.Modificato, 0);
    EXPECT_EQ(w.txtValPerm->text(), QStringLiteral("0"));
    EXPECT_FALSE(w.chkPerm[7]->isChecked());

    // Opening a project does the same.
    prompts.nomeFile(kEsempio);
    esegui(m, "mnuApri");
    EXPECT_EQ(Prog.PercorsoProgetto, kEsempio);
    EXPECT_EQ(w.Modificato, 0);
    EXPECT_EQ(w.txtValPerm->text(), Regionale::TestoNumero(Prog.G2));

    // An unrecorded edit holds back the project's save.
    w.chkPerm[7]->click();
    esegui(m, "mnuSalva");
    ASSERT_FALSE(prompts.messaggi.isEmpty());
    EXPECT_TRUE(prompts.messaggi.last().testo.contains(QStringLiteral("Analisi dei Carichi")));

    // Releasing the toggle asks first: Cancel keeps the window and its toggle pressed.
    prompts.rispondi(Risposta::Annulla);
    m.Check1(3)->click();
    QApplication::processEvents();
    EXPECT_TRUE(sovraccarichi::isLoaded());
    EXPECT_TRUE(m.Check1(3)->isChecked());
    EXPECT_EQ(w.Modificato, 1);

    // No closes the window; the user's close is recorded as "NO".
    prompts.rispondi(Risposta::No);
    m.Check1(3)->click();
    QApplication::processEvents();
    EXPECT_FALSE(sovraccarichi::isLoaded());
    EXPECT_FALSE(m.Check1(3)->isChecked());
    EXPECT_EQ(GetSetting(TitoloProgramma, "CheckAttivi", "3"), "NO");

    // The menu entry opens it as well; closing with the main window records "SI".
    esegui(m, "mnuCarichi");
    ASSERT_TRUE(sovraccarichi::isLoaded());
    EXPECT_TRUE(m.Check1(3)->isChecked());
    EXPECT_EQ(sovraccarichi::istanza()->Modificato, 0);
    Prog.ProgettoModificato = 0;
    m.close();
    QApplication::processEvents();
    EXPECT_FALSE(sovraccarichi::isLoaded());
    EXPECT_EQ(GetSetting(TitoloProgramma, "CheckAttivi", "3"), "SI");
}

TEST_F(SovraccarichiUi, RecordedLoadsReachTheVerificationAndTheReport)
{
    frmMain &m = avvia(kEsempio);
    esegui(m, "mnuVerifica");
    ASSERT_TRUE(frmVerifica::isLoaded());
    esegui(m, "mnuCarichi");
    sovraccarichi &w = *sovraccarichi::istanza();

    // G2 = 0,30 + 0,50 + 0,40 (class 0) = 1,2; Qk1 = 0,75; Qk2 = 2,00 (row 1).
    for (int i = 1; i <= NumPermanenti; ++i)
        if (w.chkPerm[i]->isChecked())
            w.chkPerm[i]->click();
    w.txtPerm[1]->setText(QStringLiteral("0,30"));
    w.txtPerm[2]->setText(QStringLiteral("0,50"));
    w.chkPerm[1]->click();
    w.chkPerm[2]->click();
    w.chkPerm[10]->click();
    w.Combo1->setCurrentIndex(0);
    w.chkLD[1]->click();
    w.txtLD[1]->setText(QStringLiteral("Scaffalature"));
    w.txtVLD[1]->setText(QStringLiteral("0,75"));
    w.Option1[1]->click();
    w.Text2[1]->setText(QStringLiteral("2,00"));
    // Snow and wind as their windows hand them over, at 600 m.
    // Snow, zone III: qsk = 0,51·[1+(600/481)²] = 1,3036; qs = 0,80·1,3036 = 1,04.
    w.CheckNeve->click();
    FinestraNeve fn;
    fn.zona = ZonaNeve::III;
    fn.altitudine = QStringLiteral("600");
    fn.inclinazione = TestoNumero(Prog.InclinazioneSolaio);
    fn.coefficienteForma = DeterminaMiu(fn.inclinazione, false, false).coefficienteForma;
    const ConsegnaNeve neve = ApplicaNeve(fn, Calcola_qs(fn), Prog.ConVento, Prog.Hsl);
    ASSERT_FALSE(neve.rifiutata);
    w.applicaConsegna(neve);
    // Wind, zone 3, class C, 50 km from the sea: ca = 1 + 0,37·(600/500 − 1) = 1,074, vb = 29,00,
    // qr = 525,55 N/m²; category IV (a_s > 500), z raised to zmin 8: ce = 0,22²·ln(8/0,3)·(7 + ln(8/0,3))
    // = 1,6342; p = 525,55·1,6342·0,40 = 343,5 N/m², 0,34 kN/m².
    w.CheckVento->click();
    FinestraVento fv;
    fv.zona = 3;
    fv.classe = QStringLiteral("C");
    fv.altitudine = QStringLiteral("600");
    const ConsegnaVento vento = ApplicaVento(Calcola_P(fv), fv.altitudine, Prog.ConNeve, Prog.Hsl);
    ASSERT_FALSE(vento.rifiutata);
    w.applicaConsegna(vento);

    ASSERT_TRUE(w.Command1_Click());
    EXPECT_FLOAT_EQ(Prog.G2, 1.2f);
    EXPECT_FLOAT_EQ(Prog.Qk1, 0.75f);
    EXPECT_FLOAT_EQ(Prog.Qk2, 2.0f);
    EXPECT_FLOAT_EQ(Prog.CaricoNeve, 1.04f);
    EXPECT_FLOAT_EQ(Prog.CaricoVento, 0.34f);
    EXPECT_EQ(Prog.ConNeve, 1);
    EXPECT_EQ(Prog.ConVento, 1);
    EXPECT_EQ(Prog.ClasseRugosita, QStringLiteral("C"));
    EXPECT_EQ(Prog.CatEsposizione, QStringLiteral("IV "));

    // The open verification ran again on the recorded loads: four variable actions in order.
    EXPECT_EQ(Prog.VerificaEseguita, 1);
    ASSERT_EQ(Prog.NumAzioniVar, 4);
    const float attese[] = {0.75f, 2.0f, 1.04f, 0.34f};
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(Prog.QkAzioni.value(k + 1), attese[k]) << k;
    EXPECT_TRUE(frmVerifica::istanza()->box()->text().contains(QStringLiteral("Carico totale:")));

    // The report's load chapter writes each recorded load.
    RichTextBox relazione;
    CapitoliRelazione capitoli;
    capitoli.imposta(Capitolo::AnalisiCarichi, true);
    ComponiRelazione(Prog, Prog.TestataRelazione, capitoli, relazione);
    const QString testo = relazione.text();
    for (const QString &atteso : {u"1,20 kN/mq"_s, u"0,75 kN/mq"_s, u"2,00 kN/mq"_s, u"1,04 kN/mq"_s, u"0,34 kN/mq"_s,
                                  neve.descrizioneNeve, vento.descrizioneVento, u"Scaffalature"_s,
                                  u"Incidenza Tramezzi 0,00 <= G/ml <= 1,00 kN/m"_s})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
}

} // namespace
