// Edits not yet recorded in an input window, met by "Esci", "Nuovo", "Apri" and the recent
// files: the window asks first, then the project question, and "Annulla" anywhere stops;
// the report window follows the project that is open.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "ProgrammaAvviato.h"
#include "core/FileProgetto.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "platform/RichTextBox.h"
#include "report/windows/frmRel.h"
#include "ui/cargeom.h"
#include "ui/frmMain.h"

#include <QCheckBox>
#include <QFrame>

using namespace Qt::StringLiterals;

namespace {

const QString kDomandaGeometria = u"Attenzione!\nLe caratteristiche geometriche non sono state registrate. "
                                  u"\nSalvare le modifiche apportate prima di Uscire?"_s;
// Asked on the way to another project: nothing is exited.
const QString kDomandaGeometriaCambio = u"Attenzione!\nLe caratteristiche geometriche non sono state registrate. "
                                        u"\nRegistrare le modifiche apportate prima di proseguire?"_s;

class ModificheInSospesoTest : public ProgrammaAvviato
{
protected:
    void SetUp() override
    {
        ProgrammaAvviato::SetUp();
        // A copy of the example (span 4,5 m) that the tests may write over.
        file = percorso("solaio.ORX");
        ASSERT_TRUE(QFile::copy(kEsempio, file));
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    // Opens the geometry window from the menu and types a new span, not recorded.
    static cargeom &digitaLuce(frmMain &w, const QString &luce)
    {
        if (!cargeom::isLoaded())
            esegui(w, "mnuGeom");
        cargeom &g = *cargeom::istanza();
        g.TxtLuce->selectAll();
        QTest::keyClicks(g.TxtLuce, luce);
        EXPECT_EQ(g.Modificato, 1);
        return g;
    }

    // The span stored in the file on disk, read with no window involved.
    static float luceSuDisco(const QString &percorsoFile)
    {
        FinestreAssenti nessuna;
        const SostituzioneFinestre sostituzione(nessuna);
        const ModOrvantoSL prima = Prog;
        Prog.PercorsoProgetto = percorsoFile;
        const float luce = LeggiProgetto() ? Prog.LuceSolaio : -1;
        Prog = prima;
        return luce;
    }

    QStringList domande() const
    {
        QStringList testi;
        for (const auto &m : prompts.messaggi)
            testi << m.testo;
        return testi;
    }

    QString file;
};

// One "Esci" answered "Sì" to each question records the edit, saves it and ends the program.
TEST_F(ModificheInSospesoTest, ExitAsksTheWindowFirstThenSavesWhatItRecorded)
{
    frmMain &w = avvia(file);
    digitaLuce(w, u"6,1"_s);
    Prog.ProgettoModificato = 1; // the project was changed before as well
    prompts.messaggi.clear();
    prompts.rispondi(Risposta::Si); // the geometry window's question
    prompts.rispondi(Risposta::Si); // the project's

    EXPECT_TRUE(w.close());
    QApplication::processEvents();
    EXPECT_FALSE(frmMain::isLoaded());
    EXPECT_EQ(domande(),
              (QStringList{kDomandaGeometria, u"Salvare le modifiche al File/Progetto: \""_s + file + u"\""_s}));
    EXPECT_FLOAT_EQ(luceSuDisco(file), 6.1f);
    EXPECT_EQ(GetSetting(TitoloProgramma, "CheckAttivi", "1"), "SI"); // open at the exit
}

// "Annulla" at the window's question or at the project's keeps the program open and writes
// nothing to disk.
TEST_F(ModificheInSospesoTest, CancelAtAnyQuestionStopsTheExit)
{
    frmMain &w = avvia(file);
    cargeom &g = digitaLuce(w, u"6,1"_s);
    Prog.ProgettoModificato = 1;

    prompts.messaggi.clear();
    prompts.rispondi(Risposta::Annulla);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(domande(), QStringList{kDomandaGeometria}); // the project is not asked about
    EXPECT_TRUE(frmMain::isLoaded());
    ASSERT_TRUE(cargeom::isLoaded());
    EXPECT_EQ(g.TxtLuce->text(), "6,1");
    EXPECT_EQ(g.Modificato, 1);
    EXPECT_FLOAT_EQ(Prog.LuceSolaio, 4.5f);

    prompts.messaggi.clear();
    prompts.rispondi(Risposta::Si);
    prompts.rispondi(Risposta::Annulla);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(prompts.messaggi.size(), 2);
    EXPECT_TRUE(frmMain::isLoaded());
    EXPECT_TRUE(cargeom::isLoaded());
    EXPECT_FLOAT_EQ(Prog.LuceSolaio, 6.1f); // recorded on "Sì"
    EXPECT_EQ(Prog.ProgettoModificato, 1);
    EXPECT_FLOAT_EQ(luceSuDisco(file), 4.5f);
}

// "Nuovo", "Apri" and a recent file ask the window before they replace the project; "Sì"
// records and saves the edit, "Annulla" leaves everything as it was.
TEST_F(ModificheInSospesoTest, NewAndOpenAskTheWindowBeforeReplacingTheProject)
{
    frmMain &w = avvia(file);
    cargeom &g = digitaLuce(w, u"6,1"_s);
    ASSERT_EQ(Prog.ProgettoModificato, 0);

    for (const char *comando : {"mnuNuovo", "mnuApri", "ultimifile_0"}) {
        SCOPED_TRACE(comando);
        prompts.messaggi.clear();
        prompts.dialoghi.clear();
        prompts.rispondi(Risposta::Annulla);
        esegui(w, comando);
        EXPECT_EQ(domande(), QStringList{kDomandaGeometriaCambio});
        EXPECT_TRUE(prompts.dialoghi.isEmpty()); // no open dialog follows
        EXPECT_EQ(Prog.PercorsoProgetto, file);
        EXPECT_EQ(g.TxtLuce->text(), "6,1");
        EXPECT_EQ(g.Modificato, 1);
    }

    // "Nuovo", "Sì" to both: the file holds the edit, then the new project is shown.
    prompts.messaggi.clear();
    prompts.rispondi(Risposta::Si);
    prompts.rispondi(Risposta::Si);
    esegui(w, "mnuNuovo");
    EXPECT_EQ(domande(), (QStringList{kDomandaGeometriaCambio, u"Salvare le modifiche al file: \""_s + file + u"\""_s}));
    EXPECT_FLOAT_EQ(luceSuDisco(file), 6.1f);
    EXPECT_EQ(Prog.PercorsoProgetto, SenzaNome);
    ASSERT_TRUE(cargeom::isLoaded());
    EXPECT_EQ(g.TxtLuce->text(), "");
    EXPECT_EQ(g.Modificato, 0);

    // "Apri" with an edit of the new project: "No" gives it up, then the file opens.
    digitaLuce(w, u"7"_s);
    prompts.messaggi.clear();
    prompts.rispondi(Risposta::No);
    prompts.nomeFile(file);
    esegui(w, "mnuApri");
    EXPECT_EQ(domande(), QStringList{kDomandaGeometriaCambio});
    EXPECT_EQ(Prog.PercorsoProgetto, file);
    EXPECT_FLOAT_EQ(Prog.LuceSolaio, 6.1f);
    EXPECT_FLOAT_EQ(luceSuDisco(file), 6.1f);
}

// After "Nuovo" or "Apri" the report window no longer shows the report of the project
// before: it offers the chapters of the project now open.
TEST_F(ModificheInSospesoTest, ReportWindowFollowsTheOpenProject)
{
    frmMain &w = avvia(file);
    esegui(w, "mnuVerifica");
    esegui(w, "mnuRelCalc");
    ASSERT_TRUE(frmRel::isLoaded());
    frmRel &r = *frmRel::istanza();
    const QString istruzioni = r.box()->text();
    r.CompilaRelaz();
    const QString composta = r.box()->text();
    ASSERT_NE(composta, istruzioni);

    prompts.rispondi(Risposta::No);
    esegui(w, "mnuNuovo");
    ASSERT_EQ(Prog.PercorsoProgetto, SenzaNome);
    ASSERT_TRUE(frmRel::isLoaded());
    EXPECT_EQ(r.box()->text(), istruzioni);
    EXPECT_FALSE(r.Picture1()->isHidden()); // the chapter panel is up
    EXPECT_FALSE(r.Check1(5)->isEnabled()); // nothing verified in the new project

    r.CompilaRelaz();
    ASSERT_NE(r.box()->text(), istruzioni);
    prompts.nomeFile(file);
    esegui(w, "mnuApri");
    ASSERT_EQ(Prog.PercorsoProgetto, file);
    EXPECT_EQ(r.box()->text(), istruzioni);
}

} // namespace
