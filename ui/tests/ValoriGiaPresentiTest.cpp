// A command that writes into the project at once, given the values the project already holds,
// changes nothing: the project is not marked changed (closing asks nothing), the verdict
// stands and the verification window keeps showing it. The commands are those that store as
// soon as they are confirmed: the infill option, the deflection limits, the code's safety
// factors, the report header.
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>

#include "ComandiUtente.h"
#include "GuidaModale.h"
#include "ProgrammaAvviato.h"
#include "VisteMostrate.h"
#include "report/windows/frmtestata.h"
#include "ui/cargeom.h"
#include "ui/frecform.h"
#include "ui/frmCoefSic.h"
#include "ui/frmStatoProg.h"
#include "ui/frmVerifica.h"

using namespace Qt::StringLiterals;

namespace {

using ComandiUtente::Comando;
using VisteMostrate::InAttesa;

struct Caso
{
    const char *nome;
    std::function<void(ModOrvantoSL &)> prepara; // before the verification
    std::function<void(frmMain &, ScriptedPrompts &)> esegui;
};

const std::vector<Caso> &Casi()
{
    static const std::vector<Caso> casi = {
        {"tavelloni, la scelta che il progetto ha", nullptr,
         [](frmMain &w, ScriptedPrompts &) {
             Comando(w, "mnuGeom");
             cargeom &g = *cargeom::istanza();
             g.Modificato = 0;
             QRadioButton *scelta = Prog.ConTavelloni ? g.Option1 : g.Option2;
             scelta->click();
             EXPECT_TRUE(scelta->isChecked());
         }},
        {"freccia massima, OK sui valori mostrati", nullptr,
         [](frmMain &w, ScriptedPrompts &) {
             Comando(w, "mnuGeom");
             TestSupport::GuidaProssimoModale([](QWidget *modale) { qobject_cast<frecform *>(modale)->Command1_Click(); });
             QTest::mouseClick(cargeom::istanza()->Command4, Qt::LeftButton);
         }},
        {"coefficienti da normativa, gia' quelli del progetto", [](ModOrvantoSL &) { Imposta_CoefNormativi_Default(); },
         [](frmMain &w, ScriptedPrompts &prompts) {
             TestSupport::GuidaProssimoModale([&prompts](QWidget *modale) {
                 auto &d = *qobject_cast<frmCoefSic *>(modale);
                 prompts.rispondi(Risposta::Si);
                 d.Command3_Click();
                 d.Command2_Click(); // "Esci"
             });
             Comando(w, "mnuCoefSic");
         }},
        {"testata, OK sui valori mostrati", nullptr,
         [](frmMain &w, ScriptedPrompts &) {
             TestSupport::GuidaProssimoModale([](QWidget *modale) { qobject_cast<frmtestata *>(modale)->Command1_Click(); });
             Comando(w, "mnuTestata");
         }},
    };
    return casi;
}

class ValoriGiaPresentiTest : public ProgrammaAvviato, public ::testing::WithParamInterface<size_t>
{};

TEST_P(ValoriGiaPresentiTest, NothingNewChangesNothing)
{
    const Caso &c = Casi()[GetParam()];
    SCOPED_TRACE(c.nome);
    frmMain &w = avvia(kEsempio);
    if (c.prepara)
        c.prepara(Prog);
    w.impostaToggle(int(Toggle::StatoProgetto), true);
    Comando(w, "mnuVerifica");
    ASSERT_TRUE(frmVerifica::isLoaded()) << prompts.ultimoTesto().toStdString();
    InAttesa();
    const QString verdetto = VisteMostrate::VerificaMostrata();
    Prog.ProgettoModificato = 0;
    const ModOrvantoSL prima = Prog;
    prompts.messaggi.clear();

    c.esegui(w, prompts);
    InAttesa();

    // The default steel of the program follows the geometry window's steel box: no datum of
    // the project.
    ModOrvantoSL attesi = prima;
    attesi.NumMaterialeDefault = Prog.NumMaterialeDefault;
    EXPECT_TRUE(Prog == attesi) << "the command wrote other values than the project's";
    EXPECT_EQ(Prog.ProgettoModificato, 0) << "the project is marked changed";
    EXPECT_EQ(Prog.VerificaEseguita, 1) << "the verdict is gone";
    EXPECT_TRUE(frmVerifica::isLoaded()) << "the verification window closed";
    EXPECT_EQ(VisteMostrate::VerificaMostrata().toStdString(), verdetto.toStdString());
    if (frmStatoProg *stato = frmStatoProg::istanza()) {
        EXPECT_TRUE(VisteMostrate::StatoComeOra(*stato));
    }

    // Leaving the program asks nothing of the project.
    for (const Toggle t : {Toggle::Geometria, Toggle::Vincolo, Toggle::Carichi})
        Finestre().ScriviModificato(t, 0);
    prompts.messaggi.clear();
    frmMain::instance().close();
    InAttesa();
    for (const ScriptedPrompts::Messaggio &m : prompts.messaggi)
        ADD_FAILURE() << "asked on closing: " << m.testo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Comandi, ValoriGiaPresentiTest, ::testing::Range(size_t(0), Casi().size()),
                         [](const ::testing::TestParamInfo<size_t> &info) {
                             return ComandiUtente::NomeDiRiga(Casi()[info.param].nome);
                         });

} // namespace
