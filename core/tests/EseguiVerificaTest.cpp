// The verification run: missing input, pending edits and category mismatch refused, the
// results written with their timing, failed and not computable checks.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "FinestreDiProva.h"
#include "core/Finestre.h"
#include "core/EseguiVerifica.h"
#include "core/FamiglieProfili.h"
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
    for (const auto &c : casi) {
        ModOrvantoSL p = completo();
        c.modifica(p);
        EXPECT_EQ(ElencoDatiMancanti(p), QString::fromUtf8(c.atteso)) << c.caso;
    }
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
        finestre.box = &box;
    }
    void TearDown() override { Sandbox::TearDown(); }
    RichTextBox box;
    TestSupport::FinestreDiProva finestre;
    SostituzioneFinestre sostituzione{finestre};
    const int &mostrata = finestre.verificaMostrata;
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

    // Rmax = 0: no serviceability part, deflections stay cleared.
    Prog.RapportoFrecciaMax = 0;
    EseguiVerifica();
    EXPECT_FALSE(box.text().contains("VERIFICHE S.L.E."));
    EXPECT_EQ(Prog.FrecciaTotale, 0);
}

// Every datum the run checks refuses the run when missing, names itself, and leaves no
// verdict: a flag set by an earlier run (or read from a file) does not survive the refusal.
TEST_F(EseguiVerificaRun, EveryMissingDatumRefusesAndClearsTheVerdict)
{
    ASSERT_FALSE(DatiRichiestiVerifica().empty());
    for (const DatoRichiesto &d : DatiRichiestiVerifica()) {
        SCOPED_TRACE(d.etichetta);
        Prog = completo();
        Imposta_CoefNormativi_Default();
        ASSERT_FALSE(d.manca(Prog));
        d.togli(Prog);
        ASSERT_TRUE(d.manca(Prog));
        // Named once, on a line of its own (the fixture has no weak-axis values: on an inclined
        // floor both are named).
        EXPECT_EQ(ElencoDatiMancanti(Prog).split(QLatin1Char('\n')).count(QString::fromUtf8(d.etichetta)), 1);
        EXPECT_FALSE(MotivoVerificaImpossibile(Prog).isEmpty());
        Prog.VerificaEseguita = 1;
        finestre.chiamate.clear();
        finestre.verificaMostrata = 0;
        prompts.messaggi.clear();
        box.setText("vecchio testo");
        EseguiVerifica();
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_TRUE(prompts.messaggi[0].testo.contains(QStringLiteral("INSERIRE\n\n")));
        EXPECT_TRUE(prompts.messaggi[0].testo.contains(QLatin1Char('\n') + QString::fromUtf8(d.etichetta) + QLatin1Char('\n')));
        EXPECT_EQ(Prog.VerificaEseguita, 0);
        EXPECT_FALSE(VerificaValida(Prog));
        EXPECT_EQ(mostrata, 0);
        EXPECT_EQ(box.text(), "vecchio testo");
        EXPECT_TRUE(finestre.chiamate.contains("toggle 4 0"));
    }
}

// A family none of the shear-area rules holds is refused, named; every family of the
// table is computed. A project with no family (a section typed by hand) keeps the rule
// of the whole area.
TEST_F(EseguiVerificaRun, AFamilyTheChecksDoNotKnowIsRefusedNamingIt)
{
    QStringList famiglie = FamiglieNote();
    ASSERT_FALSE(famiglie.isEmpty());
    for (const QString &f : famiglie) {
        SCOPED_TRACE(f.toStdString());
        Prog = completo();
        Imposta_CoefNormativi_Default();
        Prog.CategoriaProfilo = f.leftJustified(3) + QStringLiteral(": Profili");
        EXPECT_TRUE(FamigliaSconosciuta(Prog).isEmpty());
        prompts.messaggi.clear();
        EseguiVerifica();
        EXPECT_EQ(Prog.VerificaEseguita, 1);
    }
    for (const char *sconosciuta : {"XYZ: Profili saldati", "HEA200", "ipe: minuscolo"}) {
        SCOPED_TRACE(sconosciuta);
        Prog = completo();
        Imposta_CoefNormativi_Default();
        Prog.CategoriaProfilo = QString::fromUtf8(sconosciuta);
        Prog.VerificaEseguita = 1;
        EXPECT_EQ(FamigliaSconosciuta(Prog), QString::fromUtf8(sconosciuta));
        prompts.messaggi.clear();
        finestre.verificaMostrata = 0;
        EseguiVerifica();
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_TRUE(prompts.messaggi[0].testo.contains(u'"' + QString::fromUtf8(sconosciuta) + u'"'))
            << prompts.messaggi[0].testo.toStdString();
        EXPECT_EQ(Prog.VerificaEseguita, 0);
        EXPECT_EQ(mostrata, 0);
    }
    Prog = completo();
    Imposta_CoefNormativi_Default();
    Prog.CategoriaProfilo.clear();
    EseguiVerifica();
    EXPECT_EQ(Prog.VerificaEseguita, 1);
}

TEST_F(EseguiVerificaRun, PendingEditsRefuse)
{
    Prog.VerificaEseguita = 1;
    finestre.premuti[1] = true;
    finestre.modificato[1] = 1;
    EseguiVerifica();
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].titolo, "Esegui Verifica Solaio");
    EXPECT_EQ(mostrata, 0);
    EXPECT_EQ(Prog.VerificaEseguita, 0);
}

TEST_F(EseguiVerificaRun, BuildingCategoryMismatchRefusesBeforeAnyResult)
{
    Prog.CatEdif = 1;      // A) residential: use rows 1 and 4
    Prog.TipoVarMedia = 2; // an office row
    Prog.DescrVarMedia = QStringLiteral("Uffici non aperti al pubblico");
    Prog.VerificaEseguita = 1;
    box.setText("vecchio testo");
    EseguiVerifica();
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].titolo, "Categoria Edificio / Carichi Variabili di Media Durata");
    EXPECT_TRUE(prompts.messaggi[0].testo.contains("Categoria Edificio = A) Ambienti ad uso residenziale\n"
                                                   "Carico Variabile    = Uffici non aperti al pubblico"));
    EXPECT_EQ(finestre.chiamate, QStringList({"toggle 4 0"})); // the verification toggle is released
    EXPECT_EQ(mostrata, 0);
    EXPECT_EQ(box.text(), "vecchio testo");
    EXPECT_EQ(Prog.VerificaEseguita, 0);
}

// A check whose resistance is zero or negative never vanishes: every block is written,
// the check reads "NON VERIFICA", and the run says why; it is still a verification done.
TEST_F(EseguiVerificaRun, ChecksWithoutAPositiveResistanceAreShownAsFailed)
{
    const struct
    {
        const char *caso;
        void (*imposta)(ModOrvantoSL &);
        int nonVerifica; // "NON VERIFICA" lines written
        bool avviso;     // the run names the cause and is not recorded
    } casi[] = {
        // 1 m span, 860 kN/m²: Vy,Ed = 645,2 kN against Vy,c,Rd = 430,9 kN (1,497 times);
        // ρ = 3,98 takes My,c,Rd to -326,7 kNm. Failed bending (no ratio) and failed shear.
        {"V = 1,5 VRd", [](ModOrvantoSL &p) { p.LuceSolaio = 1, p.Qk1 = 860; }, 2, true},
        // IPE with A = 1 cm²: Av = A - 2·B·tf is negative, so is Vy,c,Rd.
        {"A = 1 cm²",
         [](ModOrvantoSL &p) {
             p.CategoriaProfilo = QStringLiteral("IPE");
             p.BaseProfilo = 82, p.SpessoreAli = 7.4f, p.AreaSezione = 1, p.Qk1 = 2;
         },
         1, true},
        // 4,5 m, 2 kN/m²: every ratio well below 1.
        {"verificato", [](ModOrvantoSL &p) { p.Qk1 = 2; }, 0, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Prog = completo();
        Imposta_CoefNormativi_Default();
        c.imposta(Prog);
        prompts.messaggi.clear();
        finestre.verificaMostrata = 0;
        EseguiVerifica();
        const QString testo = box.text();
        EXPECT_EQ(mostrata, 1);
        EXPECT_TRUE(testo.contains("VERIFICA FLESSIONE - SEZIONE MEZZERIA\n"));
        EXPECT_TRUE(testo.contains("        My,d / My,c,Rd            =    "));
        EXPECT_TRUE(testo.contains("VERIFICA TAGLIO\n"));
        EXPECT_TRUE(testo.contains("        Vy,d / Vy,c,Rd            = "));
        EXPECT_TRUE(testo.contains("   VERIFICHE S.L.E.\n"));
        EXPECT_EQ(int(testo.count("NON VERIFICA")), c.nonVerifica) << testo.toStdString();
        EXPECT_FALSE(testo.contains("inf") || testo.contains("nan"));
        // Stops this run of the table with a report instead of reading a message that is not there.
        ASSERT_EQ(prompts.messaggi.size(), c.avviso ? 1 : 0);
        if (c.avviso) {
            EXPECT_TRUE(prompts.messaggi[0].testo.contains("nulla o negativa"))
                << prompts.messaggi[0].testo.toStdString();
        }
        EXPECT_EQ(Prog.VerificaEseguita, 1);
    }
}

// Data so large (or so small) that a quantity overflows: the quantity reads "n.s.", never
// a number, the check that needs it fails, the run warns and is recorded as done.
TEST_F(EseguiVerificaRun, QuantitiesThatAreNotFiniteAreShownAsNotComputable)
{
    const struct
    {
        const char *caso;
        void (*imposta)(ModOrvantoSL &);
        const char *riga; // beginning of a line that must show "n.s." where its value stands
    } casi[] = {
        // γG2·G2 = 1,5·3E+38 is beyond single precision: every combination, the load per
        // beam and all that follows from it overflow.
        {"combinazione", [](ModOrvantoSL &p) { p.G2 = 3e38f; }, "        Carico su 1 trave:       q  = "},
        // 1,2E+14 cm between the beams with 1E+30 kN/m²: the combinations are finite, the
        // load per beam is not.
        {"interasse", [](ModOrvantoSL &p) { p.InterasseProfili = 123456789012345.0f, p.Qk1 = 1e30f; },
         "        Carico su 1 trave:       q  = "},
        // A stiffness of 1E-38 cm⁴: the deflections overflow single precision.
        {"rigidezza", [](ModOrvantoSL &p) { p.InerziaY = 1e-38f, p.Qk1 = 2; },
         "        Freccia dovuta ai carichi permanenti "},
        // Imposed moments with a midspan divisor of 1E-310: the midspan moment overflows.
        {"divisore",
         [](ModOrvantoSL &p) {
             p.TipoVincolo = ValoreInt16(4), p.DivMomentoEstremi = ValoreDouble(12);
             p.DivMomentoMezzeria = ValoreDouble(1e-310), p.Qk1 = 2;
         },
         "        My,d    = qv·L²/"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Prog = completo();
        Imposta_CoefNormativi_Default();
        c.imposta(Prog);
        prompts.messaggi.clear();
        EseguiVerifica();
        const QString testo = box.text();
        QString riga;
        for (const QString &r : testo.split(QLatin1Char('\n')))
            if (r.startsWith(QString::fromUtf8(c.riga)) && riga.isEmpty())
                riga = r;
        EXPECT_TRUE(riga.contains("n.s.")) << testo.toStdString();
        EXPECT_TRUE(testo.contains("NON VERIFICA"));
        EXPECT_FALSE(testo.contains("inf") || testo.contains("nan"));
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].titolo, "Esegui Verifica Solaio");
        EXPECT_TRUE(prompts.messaggi[0].testo.contains("fuori scala")) << prompts.messaggi[0].testo.toStdString();
        EXPECT_EQ(Prog.VerificaEseguita, 1);
    }
}

} // namespace
