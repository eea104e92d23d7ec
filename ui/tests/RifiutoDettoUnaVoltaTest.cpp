// A refusal that a window and a command can both say is said once, by the window that owns
// the value, and never for a value that is not used: opening a project whose loads the
// verification refuses, "Verifica" on it, "Registra" of the geometry and of the loads with a
// building category that does not suit the load (which the verification refuses too), a load
// outside its range left for "Registra", for another box, or for "Esci" with its item ticked
// or not. While each message is up, no view shows results the project on screen does not give:
// the verification window is closed or shows a run of the data now, the state window what
// drawing it now draws.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>

#include "CarichiCoerenti.h"
#include "ComandiUtente.h"
#include "ProgrammaAvviato.h"
#include "VisteMostrate.h"
#include "core/CalcoloCarichi.h"
#include "core/EseguiVerifica.h"
#include "core/FileProgetto.h"
#include "loads/windows/sovraccarichi.h"
#include "ui/cargeom.h"
#include "ui/frmStatoProg.h"
#include "ui/frmVerifica.h"

using namespace Qt::StringLiterals;

namespace {

using ComandiUtente::Comando;
using VisteMostrate::InAttesa;

// Scripted prompts that look at the views each time a message is shown.
class PromptsCheGuardano : public ScriptedPrompts
{
public:
    std::function<void(const Messaggio &)> aOgniMessaggio;
    Risposta msgBox(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo) override
    {
        const Risposta r = ScriptedPrompts::msgBox(testo, pulsanti, icona, titolo);
        if (aOgniMessaggio && !m_dentro) {
            m_dentro = true;
            const qsizetype detti = messaggi.size();
            aOgniMessaggio(messaggi.last());
            messaggi.resize(detti); // what looking said is not the program's
            m_dentro = false;
        }
        return r;
    }

private:
    bool m_dentro = false;
};

// The views, while a message is up, show the project on screen.
void VisteDelProgetto(const ScriptedPrompts::Messaggio &m)
{
    const std::string detto = m.testo.left(60).toStdString();
    if (frmVerifica::isLoaded()) {
        const QString motivo = MotivoVerificaImpossibile(Prog);
        EXPECT_TRUE(motivo.isEmpty()) << "behind \"" << detto << "\" the verification window shows results of "
                                      << "data the run refuses";
        if (motivo.isEmpty()) {
            EXPECT_EQ(VisteMostrate::VerificaMostrata().toStdString(), VisteMostrate::VerificaOra().toStdString())
                << "behind \"" << detto << "\"";
        }
    }
    if (frmStatoProg *stato = frmStatoProg::istanza()) {
        EXPECT_TRUE(VisteMostrate::StatoComeOra(*stato))
            << "behind \"" << detto << "\" the state window shows a project other than the one on screen";
    }
}

// A project file: the example, changed by `cambia`.
QString ScriviProgetto(const QString &file, const std::function<void(ModOrvantoSL &)> &cambia)
{
    ModOrvantoSL p;
    QFile esempio(kEsempio);
    EXPECT_TRUE(esempio.open(QIODevice::ReadOnly));
    EXPECT_EQ(LeggiDatiProgetto(esempio, p, VersioneFileProgetto()).esito, LetturaProgetto::Esito::Letto);
    cambia(p);
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_TRUE(ScriviDatiProgetto(f, p, VersioneFileProgetto()));
    return file;
}

// A snow load its parameters no longer give: the verification refuses it.
void NeveSuperata(ModOrvantoSL &p)
{
    TestSupport::ImpostaNeveCoerente(p, 1.2f);
    p.CaricoNeve = 1.5f;
}

// The first value from 1 to `ultimo` of `campo` (the geometry list's building category, or the
// load row) that does not suit the rest of `p`.
int PrimoNonAdatto(ModOrvantoSL p, qint16 ModOrvantoSL::*campo, qint16 ultimo)
{
    for (qint16 v = 1; v <= ultimo; ++v) {
        p.*campo = v;
        bool adatta = true;
        QString testo;
        Descrivi_CategoriaEdificio(p, adatta, testo);
        if (!adatta)
            return v;
    }
    ADD_FAILURE() << "every value suits the rest of the project";
    return 1;
}

sovraccarichi &FinestraCarichi(frmMain &w)
{
    Comando(w, "mnuCarichi");
    sovraccarichi &s = *sovraccarichi::istanza();
    QWidget *finestra = s.window();
    finestra->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(finestra, 10000));
    return s;
}

// Permanent item 5 ticked, a load outside its range typed in its box, the box keeping the focus.
void VoceFuoriLimiti(sovraccarichi &s)
{
    s.SSTab1->setCurrentIndex(0);
    if (!s.chkPerm[5]->isChecked())
        s.chkPerm[5]->click();
    s.txtPerm[5]->setFocus();
    s.txtPerm[5]->selectAll();
    QTest::keyClicks(s.txtPerm[5], u"1e30"_s);
    EXPECT_TRUE(s.txtPerm[5]->hasFocus());
}

struct Caso
{
    const char *nome;
    // The project the program starts with (the example when null), verified or not.
    std::function<void(ModOrvantoSL &)> progetto;
    bool verificaAperta;
    std::function<void(frmMain &, PromptsCheGuardano &, const QString &cartella)> esegui;
    int rifiuti;                        // refusals said: messages with OK alone
    const char *detto;                  // a text the refusal holds
    std::function<void()> poi = nullptr; // what else holds afterwards
};

// "Apri" of a project saved as verified whose snow load its parameters no longer give.
void ApriNeveSuperata(frmMain &w, PromptsCheGuardano &p, const QString &cartella)
{
    p.nomeFile(ScriviProgetto(cartella + u"/neve.ORX"_s, [](ModOrvantoSL &q) {
        NeveSuperata(q);
        q.VerificaEseguita = 1;
    }));
    Comando(w, "mnuApri");
}

const std::vector<Caso> &Casi()
{
    static const std::vector<Caso> casi = {
        {"Apri: carico da neve superato, verifica aperta", nullptr, true,
         ApriNeveSuperata,
         1, "Impossibile eseguire Verifica!", [] { EXPECT_FALSE(frmVerifica::isLoaded()); }},
        {"Apri: carico da neve superato, verifica chiusa", nullptr, false,
         ApriNeveSuperata,
         1, "Impossibile eseguire Verifica!", [] { EXPECT_FALSE(frmVerifica::isLoaded()); }},
        {"Verifica: carico da neve superato", NeveSuperata, false,
         [](frmMain &w, PromptsCheGuardano &, const QString &) { Comando(w, "mnuVerifica"); }, 1,
         "Impossibile eseguire Verifica!", [] { EXPECT_FALSE(frmVerifica::isLoaded()); }},
        {"Registra geometria: categoria non adatta al carico, verifica aperta", nullptr, true,
         [](frmMain &w, PromptsCheGuardano &, const QString &) {
             Comando(w, "mnuGeom");
             cargeom &g = *cargeom::istanza();
             g.Combo2->setCurrentIndex(PrimoNonAdatto(Prog, &ModOrvantoSL::CatEdif, 8) - 1);
             QTest::mouseClick(g.Command1, Qt::LeftButton);
         },
         1, "non è congruente", [] { EXPECT_FALSE(frmVerifica::isLoaded()); }},
        {"Registra carichi: carico non adatto alla categoria, verifica aperta", nullptr, true,
         [](frmMain &w, PromptsCheGuardano &, const QString &) {
             sovraccarichi &s = FinestraCarichi(w);
             s.SSTab1->setCurrentIndex(2);
             s.Option1[PrimoNonAdatto(Prog, &ModOrvantoSL::TipoVarMedia, 18)]->click();
             QTest::mouseClick(s.Command1, Qt::LeftButton);
         },
         1, "non è congruente", [] { EXPECT_FALSE(frmVerifica::isLoaded()); }},
        {"Permanenti: voce fuori dai limiti, Registra", nullptr, true,
         [](frmMain &w, PromptsCheGuardano &, const QString &) {
             sovraccarichi &s = FinestraCarichi(w);
             VoceFuoriLimiti(s);
             QTest::mouseClick(s.Command1, Qt::LeftButton);
         },
         1, "Carico della voce 5", [] { EXPECT_TRUE(sovraccarichi::isLoaded()); }},
        {"Permanenti: voce fuori dai limiti, un'altra casella", nullptr, true,
         [](frmMain &w, PromptsCheGuardano &, const QString &) {
             sovraccarichi &s = FinestraCarichi(w);
             VoceFuoriLimiti(s);
             QTest::keyClick(s.txtPerm[5], Qt::Key_Tab);
         },
         1, "Carico della voce 5"},
        // The close question answered "Sì": "Registra" says the fault, the window stays.
        {"Permanenti: voce fuori dai limiti, Esci", nullptr, true,
         [](frmMain &w, PromptsCheGuardano &p, const QString &) {
             sovraccarichi &s = FinestraCarichi(w);
             VoceFuoriLimiti(s);
             p.rispondi(Risposta::Si);
             QTest::mouseClick(s.Command2, Qt::LeftButton);
         },
         1, "Carico della voce 5", [] { EXPECT_TRUE(sovraccarichi::isLoaded()); }},
        // The item unticked: its box is no value of the project, and "Esci" closes.
        {"Permanenti: voce tolta fuori dai limiti, Esci", nullptr, true,
         [](frmMain &w, PromptsCheGuardano &p, const QString &) {
             sovraccarichi &s = FinestraCarichi(w);
             VoceFuoriLimiti(s);
             QTest::mouseClick(s.chkPerm[5], Qt::LeftButton);
             EXPECT_FALSE(s.chkPerm[5]->isChecked());
             InAttesa();
             p.rispondi(Risposta::No); // should the window ask about its edits
             QTest::mouseClick(s.Command2, Qt::LeftButton);
         },
         0, "", [] { EXPECT_FALSE(sovraccarichi::isLoaded()) << "the click on \"Esci\" was lost"; }},
    };
    return casi;
}

class RifiutoDettoUnaVoltaTest : public ProgrammaAvviato, public ::testing::WithParamInterface<size_t>
{
protected:
    void TearDown() override
    {
        Prompts::setInstance(&prompts);
        ProgrammaAvviato::TearDown();
    }
    PromptsCheGuardano guardano;
};

TEST_P(RifiutoDettoUnaVoltaTest, OneRefusalOneMessageWithTheProjectOnScreen)
{
    const Caso &c = Casi()[GetParam()];
    SCOPED_TRACE(c.nome);
    QString avvio = kEsempio;
    if (c.progetto)
        avvio = ScriviProgetto(percorso(u"avvio.ORX"_s), c.progetto);
    frmMain &w = avvia(avvio);
    w.impostaToggle(int(Toggle::StatoProgetto), true);
    ASSERT_TRUE(frmStatoProg::isLoaded());
    if (c.verificaAperta) {
        Comando(w, "mnuVerifica");
        ASSERT_TRUE(frmVerifica::isLoaded()) << prompts.ultimoTesto().toStdString();
    }
    InAttesa();
    Prog.ProgettoModificato = 0;

    Prompts::setInstance(&guardano);
    guardano.aOgniMessaggio = VisteDelProgetto;
    c.esegui(w, guardano, m_dir.path());
    InAttesa();
    guardano.aOgniMessaggio = nullptr;

    QStringList rifiuti;
    for (const ScriptedPrompts::Messaggio &m : guardano.messaggi)
        if (m.pulsanti == Pulsanti::Ok)
            rifiuti << m.titolo + u": "_s + m.testo;
    QStringList tutti;
    for (const ScriptedPrompts::Messaggio &m : guardano.messaggi)
        tutti << m.titolo + u": "_s + m.testo;
    EXPECT_EQ(rifiuti.size(), c.rifiuti) << tutti.join(u"\n----\n"_s).toStdString();
    if (!rifiuti.isEmpty()) {
        EXPECT_TRUE(rifiuti.first().contains(QString::fromUtf8(c.detto))) << rifiuti.first().toStdString();
    }
    if (c.poi)
        c.poi();
    // The views show the project on screen once all is said, too.
    VisteDelProgetto({u"(fine)"_s, QString(), Pulsanti::Ok, Icona::Nessuna});

    guardano.risposte.clear();
    Prompts::setInstance(&prompts);
}

INSTANTIATE_TEST_SUITE_P(Rifiuti, RifiutoDettoUnaVoltaTest, ::testing::Range(size_t(0), Casi().size()),
                         [](const ::testing::TestParamInfo<size_t> &info) {
                             return ComandiUtente::NomeDiRiga(Casi()[info.param].nome);
                         });

} // namespace
