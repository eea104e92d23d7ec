#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/Agganci.h"
#include "core/EseguiVerifica.h"
#include "core/ModOrvantoSL.h"
#include "platform/RichTextBox.h"

namespace {

// A floor that can be verified: every value the run needs is set.
ModOrvantoSL completo()
{
    ModOrvantoSL p;
    p.LuceSolaio = 4.5f;
    p.AreaSezione = 28.5f;
    p.PesoProfilo = 22.4f;
    p.InerziaY = 1943;
    p.ModResY = 194.3f;
    p.InterasseProfili = 100;
    p.ModuloElastico = 210000;
    p.Fyk = 275;
    p.SpessoreAnima = 5.6f;
    p.SpessoreAli = 8.5f;
    return p;
}

TEST(EseguiVerifica, MissingInputList)
{
    const struct
    {
        const char *caso;
        std::function<void(ModOrvantoSL &)> modifica;
        const char *atteso;
    } casi[] = {
        {"completo", [](ModOrvantoSL &) {}, ""},
        {"luce e area", [](ModOrvantoSL &p) { p.LuceSolaio = 0, p.AreaSezione = 0; },
         "Luce solaio\nArea travi principali\n"},
        // Horizontal floor: the weak-axis values are never named.
        {"Iz orizzontale", [](ModOrvantoSL &p) { p.InerziaZ = 0, p.ModResZ = 0; }, ""},
        {"Iz inclinato", [](ModOrvantoSL &p) { p.InclinazioneSolaio = -10; },
         "Momento d'Inerzia: Iz travi principali\nModulo resistenza: Wz travi principali\n"},
        {"spessori", [](ModOrvantoSL &p) { p.SpessoreAnima = 0, p.SpessoreAli = 0; },
         "Spessore anima travi principali\nSpessore ali travi principali\n"},
        // Simply supported: the end divisor is not used, 0 is fine.
        {"appoggio", [](ModOrvantoSL &p) { p.DivMomentoEstremi = ValoreInt16(0); }, ""},
        {"semincastro senza divisore",
         [](ModOrvantoSL &p) { p.TipoVincolo = ValoreInt16(3), p.DivMomentoEstremi = ValoreDouble(0); },
         "Divisore momenti agli estremi (Ipotesi di Vincolo)\n"},
        {"mezzeria", [](ModOrvantoSL &p) { p.DivMomentoMezzeria = ValoreInt16(0); },
         "Divisore momento in mezzeria (Ipotesi di Vincolo)\n"},
        {"gammaM", [](ModOrvantoSL &p) { p.GammaM = 0; }, "Coefficiente parziale acciaio GammaM\n"},
    };
    const ModOrvantoSL salvato = Prog;
    for (const auto &c : casi) {
        Prog = completo();
        c.modifica(Prog);
        EXPECT_EQ(ElencoDatiMancanti(), QString::fromUtf8(c.atteso)) << c.caso;
    }
    Prog = salvato;
}

TEST(EseguiVerifica, SolutionTime)
{
    const QString lungo = TestoTempoSoluzione(75.3);
    EXPECT_TRUE(lungo.endsWith("\nSolution Time          01 min. 15,3 sec.")) << lungo.toStdString();
    EXPECT_TRUE(TestoTempoSoluzione(0.4).endsWith("00 min. 00,4 sec."));
    EXPECT_TRUE(lungo.startsWith("Solution Completed on  "));
}

class EseguiVerificaRun : public TestSupport::Sandbox
{
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        Prog = completo();
        Imposta_CoefNormativi_Default();
        Agganci().BoxVerifica = [this] { return &box; };
        Agganci().MostraVerifica = [this] { ++mostrata; };
    }
    void TearDown() override
    {
        Agganci().BoxVerifica = nullptr;
        Agganci().MostraVerifica = nullptr;
        Sandbox::TearDown();
    }
    RichTextBox box;
    int mostrata = 0;
};

TEST_F(EseguiVerificaRun, CompletedRunWritesTimingFirstAndSetsFlags)
{
    box.setText("vecchio testo");
    EseguiVerifica();
    EXPECT_EQ(mostrata, 1);
    EXPECT_FALSE(box.text().contains("vecchio testo"));
    EXPECT_TRUE(box.text().startsWith("Solution Completed on  "));
    EXPECT_TRUE(box.text().contains("   VERIFICHE S.L.E.\n"));
    EXPECT_EQ(Prog.VerificaEseguita, 1);
    EXPECT_EQ(Prog.RtfRelazione, nullptr);

    // Rmax = 0: no serviceability part, deflections stay cleared.
    Prog.RapportoFrecciaMax = 0;
    EseguiVerifica();
    EXPECT_FALSE(box.text().contains("VERIFICHE S.L.E."));
    EXPECT_EQ(Prog.FrecciaTotale, 0);
}

TEST_F(EseguiVerificaRun, PendingEditsRefuse)
{
    Agganci().ToggleAttivo = [](int i) { return i == 1; };
    Agganci().LeggiModificato[1] = [] { return qint16(1); };
    EseguiVerifica();
    Agganci().ToggleAttivo = nullptr;
    Agganci().LeggiModificato[1] = nullptr;
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].titolo, "Esegui Verifica Solaio");
    EXPECT_EQ(mostrata, 0);
    EXPECT_EQ(Prog.VerificaEseguita, 0);
}

} // namespace
