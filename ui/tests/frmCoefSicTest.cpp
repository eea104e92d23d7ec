// The safety-factors window: the record shown formatted, bad or out-of-range factors
// refused, recording, the code's defaults, exit and Enter.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "StatoProgramma.h"
#include "TestSupport.h"
#include "FinestreUiDiProva.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/SettingsStore.h"
#include "ui/frmCoefSic.h"

using namespace Qt::StringLiterals;

namespace {

class CoefSicTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        Imposta_CoefNormativi_Default();
    }
    void TearDown() override { StatoProgramma::TearDown(); }

    FinestreUiDiProva finestre;
    SostituzioneFinestre sostituzione{finestre};
    std::array<bool, NumeroToggle> &toggle = finestre.premuti;
    int &ridisegni = finestre.ridisegni;
};

struct Fattori
{
    float g1, g2, gq;
    QVector<float> x0, x1, x2;
    bool operator==(const Fattori &) const = default;
};

Fattori fattori()
{
    return {Prog.GammaG1, Prog.GammaG2, Prog.GammaGQ, Prog.x0i, Prog.x1i, Prog.x2i};
}

} // namespace

TEST_F(CoefSicTest, OpensOnTheFirstTabWithTheRecordFormatted)
{
    Prog.x2i[14] = 0.125f;
    frmCoefSic w;
    EXPECT_EQ(w.Schede->currentIndex(), 0);
    EXPECT_EQ(w.txtCoefAz[1]->text(), "1,30");
    EXPECT_EQ(w.txtCoefAz[3]->text(), "1,50");
    EXPECT_EQ(w.txtXOI[5]->text(), "1,00");
    EXPECT_EQ(w.txtX1I[11]->text(), "0,20");
    EXPECT_EQ(w.txtX2I[8]->text(), "0,00");
    EXPECT_EQ(w.txtX2I[14]->text(), "0,125"); // every digit the project holds, none rounded away
}

struct CasoErrato
{
    const char *box; // objectName of the faulty box
    const char *testo;
    const char *nome; // the factor and its row, as the refusal names the box
};

const CasoErrato casiErrati[] = {
    {"txtCoefAz_1", "", "γG1 - Carichi permanenti strutturali"}, // an empty box is not a number
    {"txtCoefAz_2", "1,3a", "γG2 - Carichi permanenti non strutturali"}, // a number followed by a letter
    {"txtXOI_5", "abc", "ψ0i - Categoria E - Biblioteche, archivi, magazzini e ambienti ad uso industriale"},
    {"txtX1I_9", " ", "ψ1i - Categoria I - Coperture praticabili"},
    {"txtX2I_14", "0,2,1", "ψ2i - Variazioni termiche"},
};

TEST_F(CoefSicTest, ABadFactorIsRefusedAndNothingIsStored)
{
    for (const CasoErrato &c : casiErrati) {
        SCOPED_TRACE(c.box);
        prompts.messaggi.clear();
        frmCoefSic w;
        w.show();
        auto *box = w.findChild<QLineEdit *>(c.box);
        ASSERT_TRUE(box);
        w.txtCoefAz[3]->setText("2,5"); // a good change before the fault is not stored either
        box->setText(c.testo);
        const Fattori prima = fattori();
        const int beep = prompts.beeps;
        w.Command1_Click();

        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].testo,
                  u"Inserire "_s + QString::fromUtf8(c.nome) + u" con formato numerico corretto"_s);
        EXPECT_EQ(prompts.messaggi[0].titolo, TitoloProgramma);
        EXPECT_EQ(prompts.messaggi[0].pulsanti, Pulsanti::Ok);
        EXPECT_EQ(prompts.messaggi[0].icona, Icona::Nessuna);
        EXPECT_EQ(prompts.beeps, beep + 1);
        EXPECT_TRUE(fattori() == prima);
        EXPECT_EQ(Prog.ProgettoModificato, 0);
        EXPECT_TRUE(GetSetting(TitoloProgramma, "CoefNorm", "GammaG1").isEmpty());
        EXPECT_EQ(w.Schede->currentIndex(), 0); // the current tab is not changed
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
}

// Factors that read as numbers but no factor can be, typed as the user does: refused at
// their box, in the order of the boxes, nothing stored.
TEST_F(CoefSicTest, AFactorOutsideItsRangeIsRefused)
{
    // Each message names the factor it refuses, then says the limits.
    const QString gamma = u":\nInserire Valore maggiore di zero e non superiore a 10."_s;
    const QString psi = u":\nInserire Valore compreso tra 0 e 1."_s;
    const struct
    {
        const char *box, *testo;
        QString messaggio;
    } casi[] = {
        {"txtCoefAz_2", "0", u"γG2 - Carichi permanenti non strutturali"_s + gamma}, // no factor on them
        {"txtCoefAz_3", "-1,5", u"γQi - Carichi variabili"_s + gamma},
        {"txtCoefAz_1", "10,5", u"γG1 - Carichi permanenti strutturali"_s + gamma},
        {"txtXOI_3", "99999", u"ψ0i - Categoria C - Ambienti suscettibili di affollamento"_s + psi},
        {"txtX1I_7", "-0,1", u"ψ1i - Categoria G - Rimesse e parcheggi (veicoli oltre 30 kN)"_s + psi},
        {"txtX2I_14", "1,01", u"ψ2i - Variazioni termiche"_s + psi},
        // too large for a single: out of range, not badly formed
        {"txtXOI_1", "1E+99", u"ψ0i - Categoria A - Ambienti ad uso residenziale"_s + psi},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.box);
        prompts.messaggi.clear();
        frmCoefSic w;
        w.show();
        auto *box = w.findChild<QLineEdit *>(c.box);
        ASSERT_TRUE(box);
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(c.testo));
        ASSERT_EQ(box->text(), QString::fromUtf8(c.testo));
        const Fattori prima = fattori();
        QTest::mouseClick(w.Command1, Qt::LeftButton);

        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].testo, c.messaggio);
        EXPECT_TRUE(fattori() == prima);
        EXPECT_EQ(Prog.ProgettoModificato, 0);
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }

    // The ends of the ranges are factors.
    frmCoefSic w;
    w.show();
    for (const auto &[box, testo] : {std::pair{w.txtCoefAz[3], "10"}, {w.txtXOI[1], "0"}, {w.txtX2I[2], "1"}}) {
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(testo));
    }
    prompts.messaggi.clear();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    EXPECT_EQ(Prog.GammaGQ, 10);
    EXPECT_EQ(Prog.x0i[1], 0);
    EXPECT_EQ(Prog.x2i[2], 1);
}

TEST_F(CoefSicTest, RecordStoresSavesAndCloses)
{
    Prog.VerificaEseguita = 1;
    toggle[0] = true;
    frmCoefSic w;
    w.show();
    w.txtCoefAz[1]->clear();
    QTest::keyClicks(w.txtCoefAz[1], "1.35"); // the typed point becomes a comma
    EXPECT_EQ(w.txtCoefAz[1]->text(), "1,35");
    w.txtX2I[13]->setText("0,25");
    QTest::mouseClick(w.Command1, Qt::LeftButton);

    EXPECT_FLOAT_EQ(Prog.GammaG1, 1.35f);
    EXPECT_FLOAT_EQ(Prog.x2i[13], 0.25f);
    EXPECT_EQ(GetSetting(TitoloProgramma, "CoefNorm", "GammaG1"), "1,35");
    EXPECT_EQ(GetSetting(TitoloProgramma, "CoefNorm", "x2i13"), "0,25");
    EXPECT_EQ(Prog.ProgettoModificato, 1);
    EXPECT_EQ(Prog.VerificaEseguita, 0);
    EXPECT_EQ(ridisegni, 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(CoefSicTest, RestoreDefaultsThenRecord)
{
    Prog.GammaG1 = 2;
    Prog.x0i[3] = 0.1f;
    Prog.x2i[14] = 0.9f;

    // Answered No: nothing changes.
    frmCoefSic w;
    w.show();
    prompts.rispondi(Risposta::No);
    w.Command3_Click();
    EXPECT_FLOAT_EQ(Prog.GammaG1, 2);
    EXPECT_EQ(w.txtCoefAz[1]->text(), "2,00");
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].titolo, "Coefficienti Normativi = D.M. 17/01/2018");
    EXPECT_EQ(prompts.messaggi[0].pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(prompts.messaggi[0].icona, Icona::Critico);
    EXPECT_TRUE(prompts.messaggi[0].testo.startsWith("Attenzione!\nIl comando, cancella tutti i Valori"));
    EXPECT_TRUE(prompts.messaggi[0].testo.endsWith(
        "creazione del programma stesso.\n\nConfermi inizializzazione Coefficienti?\n"));

    // Yes: the defaults go into the record at once, and the project is changed.
    prompts.rispondi(Risposta::Si);
    w.Command3_Click();
    ModOrvantoSL attesi;
    {
        const ModOrvantoSL salvato = Prog;
        Imposta_CoefNormativi_Default();
        attesi = Prog;
        Prog = salvato;
    }
    EXPECT_FLOAT_EQ(Prog.GammaG1, attesi.GammaG1);
    EXPECT_EQ(Prog.x0i, attesi.x0i);
    EXPECT_EQ(Prog.x2i, attesi.x2i);
    EXPECT_EQ(w.txtCoefAz[1]->text(), "1,30");
    EXPECT_EQ(w.txtXOI[3]->text(), "0,70");
    EXPECT_EQ(Prog.ProgettoModificato, 1);
    EXPECT_TRUE(GetSetting(TitoloProgramma, "CoefNorm", "GammaG1").isEmpty());

    w.Command1_Click();
    EXPECT_FLOAT_EQ(Prog.GammaG1, 1.3f);
    EXPECT_EQ(Prog.x0i, attesi.x0i);
    EXPECT_EQ(Prog.x1i, attesi.x1i);
    EXPECT_EQ(Prog.x2i, attesi.x2i);
    EXPECT_EQ(GetSetting(TitoloProgramma, "CoefNorm", "GammaG1"), "1,3");
    EXPECT_EQ(GetSetting(TitoloProgramma, "CoefNorm", "x0i3"), "0,7");
    EXPECT_EQ(GetSetting(TitoloProgramma, "CoefNorm", "x2i14"), "0");
    EXPECT_EQ(Prog.ProgettoModificato, 1);
}

TEST_F(CoefSicTest, ExitStoresNothing)
{
    frmCoefSic w;
    w.show();
    w.txtCoefAz[1]->setText("9");
    prompts.rispondi(Risposta::No); // the question about the edit: dropped
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    EXPECT_FLOAT_EQ(Prog.GammaG1, 1.3f);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Prog.ProgettoModificato, 0);
}

TEST_F(CoefSicTest, EnterWalksTheBoxesInOrder)
{
    frmCoefSic w;
    w.show();
    QTest::keyClick(w.txtCoefAz[3], Qt::Key_Return);
    EXPECT_EQ(w.Schede->currentIndex(), 1); // from the last partial factor to the second tab
    struct
    {
        QLineEdit *da, *a;
    } passi[] = {{w.txtXOI[12], w.txtXOI[13]}, {w.txtXOI[14], w.txtX1I[1]}, {w.txtX1I[14], w.txtX2I[1]}};
    for (const auto &p : passi) {
        QTest::keyClick(p.da, Qt::Key_Return);
        EXPECT_EQ(p.a->selectedText(), p.a->text()) << p.a->objectName().toStdString();
    }
    EXPECT_EQ(w.txtXOI[12]->text(), "0,50"); // Enter leaves the text as it was
}
