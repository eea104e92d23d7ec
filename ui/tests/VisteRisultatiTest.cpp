// Results are shown only while they hold. Every route by which the user writes the project
// (the program's own list, VieScrittura) is driven with the views of results showing the
// example verified: the verification window open or closed, the report window open with
// every chapter composed or closed, the project-state window open. Afterwards no view shows
// a result that the project no longer gives:
// - the verification window is closed (its toggle released) or shows what a verification
//   run now on the project writes;
// - a verdict ("[x] Verifica", the report's check chapters) stands only for the data it was
//   given on: the verification window shows a run of the data now, or a run now writes what
//   the verdict's run wrote;
// - the state window shows what drawing it now from the project draws (checklist and edge
//   detail);
// - the report window offers its chapters again, or holds the report that composing it now
//   from the project gives.
#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>

#include "CarichiCoerenti.h"
#include "GuidaModale.h"
#include "ComandiUtente.h"
#include "ProgrammaAvviato.h"
#include "VisteMostrate.h"
#include "core/EseguiVerifica.h"
#include "core/FileProgetto.h"
#include "loads/windows/sovraccarichi.h"
#include "platform/RichTextBox.h"
#include "platform/widgets/PictureBox.h"
#include "report/ComponiRelazione.h"
#include "report/windows/frmRel.h"
#include "report/windows/frmtestata.h"
#include "ui/Vincolo.h"
#include "ui/cargeom.h"
#include "ui/frecform.h"
#include "ui/frmCoefSic.h"
#include "ui/frmStatoProg.h"
#include "ui/frmVerifica.h"

using namespace Qt::StringLiterals;

namespace {

using ComandiUtente::Comando;
using ComandiUtente::Digita;
using VisteMostrate::InAttesa;
using VisteMostrate::StatoComeOra;
using VisteMostrate::VerificaMostrata;
using VisteMostrate::VerificaOra;

// The example with another span, saved where "Apri" takes it from. Not marked verified: the
// verdict on it is given only by a run the route makes.
QString AltroProgetto(const QString &cartella)
{
    ModOrvantoSL p;
    QFile esempio(kEsempio);
    EXPECT_TRUE(esempio.open(QIODevice::ReadOnly));
    EXPECT_EQ(LeggiDatiProgetto(esempio, p, VersioneFileProgetto()).esito, LetturaProgetto::Esito::Letto);
    p.LuceSolaio = 5.2f;
    p.VerificaEseguita = 0;
    const QString file = cartella + u"/altro.ORX"_s;
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_TRUE(ScriviDatiProgetto(f, p, VersioneFileProgetto()));
    return file;
}

// What the route does to the verification window open on the project verified.
enum class Esito
{
    Riesegue, // it runs again on the new data: open, showing a run of the data now
    Chiude,   // it closes, its toggle released
    Resta,    // it stays as it was: the route writes nothing the verification reads
};

// How the user takes a route, each writing a value other than the project's. `prepara` runs
// on the example before it is verified (a value the route then writes differently).
// `verificaAperta`: what the route must do to the verification window: a record command runs
// the verification again when its window is open (geometry, constraint, safety factors and
// loads: "Registra"), and so does opening a project; "Nuovo" releases the window's toggle; a
// value written at once while a window still holds the edit (an infill option, the deflection
// limits, the code's factors or coefficients) leaves no recorded data to verify, so the window
// goes; the report header is no datum of the verification, and the window stays as it was.
struct Guida
{
    ViaProgetto via;
    const char *nome;
    Esito verificaAperta;
    std::function<void(frmMain &, ScriptedPrompts &, const QString &cartella)> esegui;
    std::function<void(ModOrvantoSL &)> prepara = nullptr;
};

const std::vector<Guida> &Guide()
{
    static const std::vector<Guida> guide = {
        {ViaProgetto::RegistraGeometria, "luce", Esito::Riesegue,
         [](frmMain &w, ScriptedPrompts &, const QString &) {
             Comando(w, "mnuGeom");
             Digita(cargeom::istanza(), "TxtLuce", u"5,1"_s);
             QTest::mouseClick(cargeom::istanza()->Command1, Qt::LeftButton);
         }},
        // The other infill option chosen, the window left with "Annulla".
        {ViaProgetto::TavelloniGeometria, "tavelloni, Annulla", Esito::Chiude,
         [](frmMain &w, ScriptedPrompts &prompts, const QString &) {
             Comando(w, "mnuGeom");
             cargeom &g = *cargeom::istanza();
             (g.Option1->isChecked() ? g.Option2 : g.Option1)->click();
             prompts.rispondi(Risposta::No); // should the window ask about its boxes
             QTest::mouseClick(cargeom::istanza()->Command3, Qt::LeftButton);
         }},
        {ViaProgetto::LimitiFreccia, "Rmax", Esito::Chiude,
         [](frmMain &w, ScriptedPrompts &, const QString &) {
             Comando(w, "mnuGeom");
             TestSupport::GuidaProssimoModale([](QWidget *modale) {
                 frecform &f = *qobject_cast<frecform *>(modale);
                 f.Text1->setText(u"150"_s);
                 f.Command1_Click();
             });
             QTest::mouseClick(cargeom::istanza()->Command4, Qt::LeftButton);
         }},
        {ViaProgetto::RegistraVincolo, "incastro", Esito::Riesegue,
         [](frmMain &w, ScriptedPrompts &, const QString &) {
             Comando(w, "mnuVincolo");
             Vincolo::istanza()->Option2->click();
             QTest::mouseClick(Vincolo::istanza()->Command1, Qt::LeftButton);
         },
         [](ModOrvantoSL &p) { // simply supported, so that fixed ends are another constraint
             p.TipoVincolo = ValoreInt16(1);
             p.DivMomentoEstremi = ValoreInt16(0);
             p.DivMomentoMezzeria = ValoreInt16(8);
         }},
        {ViaProgetto::RegistraCoefficienti, "gamma G2", Esito::Riesegue,
         [](frmMain &w, ScriptedPrompts &, const QString &) {
             TestSupport::GuidaProssimoModale([](QWidget *modale) {
                 Digita(modale, "txtCoefAz_2", u"1,4"_s);
                 qobject_cast<frmCoefSic *>(modale)->Command1_Click();
             });
             Comando(w, "mnuCoefSic");
         }},
        {ViaProgetto::CoefficientiNormativi, "coefficienti da normativa", Esito::Chiude,
         [](frmMain &w, ScriptedPrompts &prompts, const QString &) {
             TestSupport::GuidaProssimoModale([&prompts](QWidget *modale) {
                 auto &d = *qobject_cast<frmCoefSic *>(modale);
                 prompts.rispondi(Risposta::Si);
                 d.Command3_Click();
                 d.Command2_Click(); // "Esci"
             });
             Comando(w, "mnuCoefSic");
         },
         [](ModOrvantoSL &p) { p.GammaG2 = 1.3f; }},
        {ViaProgetto::RegistraCarichi, "permanente", Esito::Riesegue,
         [](frmMain &w, ScriptedPrompts &, const QString &) {
             Comando(w, "mnuCarichi");
             sovraccarichi::istanza()->chkPerm[5]->click();
             QTest::mouseClick(sovraccarichi::istanza()->Command1, Qt::LeftButton);
         }},
        // A load file opened in the load window, then recorded.
        {ViaProgetto::RegistraCarichi, "file di carichi", Esito::Riesegue,
         [](frmMain &w, ScriptedPrompts &prompts, const QString &cartella) {
             Comando(w, "mnuCarichi");
             sovraccarichi &s = *sovraccarichi::istanza();
             const QString file = cartella + u"/carichi.ACS"_s;
             s.chkPerm[5]->click();
             prompts.nomeFile(file);
             s.aprisalv(u"SalvaConNome"_s);
             s.chkPerm[5]->click(); // the window shows the project again
             prompts.nomeFile(file);
             s.aprisalv(u"Apri"_s);
             EXPECT_TRUE(s.chkPerm[5]->isChecked());
             QTest::mouseClick(s.Command1, Qt::LeftButton);
         }},
        {ViaProgetto::InizializzaCarichi, "coefficienti di neve e vento", Esito::Chiude,
         [](frmMain &w, ScriptedPrompts &prompts, const QString &) {
             Comando(w, "mnuCarichi");
             prompts.rispondi(Risposta::Si);
             sovraccarichi::istanza()->Command9_Click();
         },
         // Snow included, computed with an exposure coefficient the code's values reset.
         [](ModOrvantoSL &p) { TestSupport::ImpostaNeveCoerente(p, 1.2f); }},
        {ViaProgetto::TestataRelazione, "comune", Esito::Resta,
         [](frmMain &w, ScriptedPrompts &, const QString &) {
             TestSupport::GuidaProssimoModale([](QWidget *modale) {
                 auto &d = *qobject_cast<frmtestata *>(modale);
                 // The header is kept by the program: each start shows the last one.
                 const QString comune = u"Città di Castello"_s;
                 d.Text(1)->setText(d.Text(1)->text() == comune ? u"Umbertide"_s : comune);
                 d.Command1_Click();
             });
             Comando(w, "mnuTestata");
         }},
        // The changed project is not saved ("No").
        {ViaProgetto::Apri, "altro progetto", Esito::Riesegue,
         [](frmMain &w, ScriptedPrompts &prompts, const QString &cartella) {
             prompts.rispondi(Risposta::No);
             prompts.nomeFile(AltroProgetto(cartella));
             Comando(w, "mnuApri");
         }},
        {ViaProgetto::Nuovo, "progetto vuoto", Esito::Chiude,
         [](frmMain &w, ScriptedPrompts &prompts, const QString &) {
             prompts.rispondi(Risposta::No);
             Comando(w, "mnuNuovo");
         }},
    };
    return guide;
}

// The ways of taking `via` (none: the route has no row yet).
std::vector<const Guida *> GuideDi(ViaProgetto via)
{
    std::vector<const Guida *> trovate;
    for (const Guida &g : Guide())
        if (g.via == via)
            trovate.push_back(&g);
    return trovate;
}

// The report chapters the user ticks before the route (index 1..6): each pair of chapters
// that come and go together (geometry and loads, the two checks) has one ticked, one not.
constexpr bool kCapitoliScelti[7] = {false, true, false, true, false, true, false};

struct Viste
{
    bool verificaAperta;
    bool relazioneAperta;
};

std::string NomeViste(const Viste &v)
{
    return std::string(v.verificaAperta ? "verifica aperta" : "verifica chiusa") + ", "
        + (v.relazioneAperta ? "relazione aperta" : "relazione chiusa");
}

class VisteRisultatiTest : public ProgrammaAvviato, public ::testing::WithParamInterface<ViaScrittura>
{
protected:
    // The example verified, with the state window open and the views asked for.
    QString avviaVerificato(const Guida &g, const Viste &viste)
    {
        frmMain &w = avvia(kEsempio);
        if (g.prepara) {
            g.prepara(Prog);
            Prog.ProgettoModificato = 0;
        }
        w.impostaToggle(int(Toggle::StatoProgetto), true);
        EXPECT_TRUE(frmStatoProg::isLoaded());
        Comando(w, "mnuVerifica");
        const QString verificata = VerificaMostrata();
        EXPECT_TRUE(verificata.contains(u"VERIFICHE S.L.U."_s)) << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(Prog.VerificaEseguita, 1);
        if (!viste.verificaAperta) {
            w.impostaToggle(int(Toggle::Verifica), false);
            InAttesa();
            EXPECT_FALSE(frmVerifica::isLoaded());
        }
        if (viste.relazioneAperta) {
            Comando(w, "mnuRelCalc");
            frmRel &r = *frmRel::istanza();
            // The chapters the user chose, some ticked and some not, the checks among both.
            for (int k = 1; k <= 6; ++k) {
                EXPECT_TRUE(r.Check1(k)->isEnabled()) << "chapter " << k;
                if (r.Check1(k)->isChecked() != kCapitoliScelti[k])
                    r.Check1(k)->click();
                EXPECT_EQ(r.Check1(k)->isChecked(), kCapitoliScelti[k]) << "chapter " << k;
            }
            QTest::mouseClick(r.Picture1()->findChild<QPushButton *>(u"Command4"_s), Qt::LeftButton);
            EXPECT_TRUE(r.box()->text().contains(u"VERIFICA"_s));
        }
        InAttesa();
        prompts.messaggi.clear();
        return verificata;
    }

    // The program closed without questions, for the next case.
    void chiudi()
    {
        prompts.risposte.clear();
        prompts.nomiFile.clear();
        Prog.ProgettoModificato = 0;
        for (const Toggle t : {Toggle::Geometria, Toggle::Vincolo, Toggle::Carichi})
            Finestre().ScriviModificato(t, 0);
        frmMain::instance().close();
        InAttesa();
    }

    // Every view against the project as it is now. `verdetto`: the text of the run that gave
    // the verdict the program showed before the route.
    void controllaViste(const QString &verdetto)
    {
        const frmMain &w = frmMain::instance();
        const QString ora = VerificaOra();

        // The verification window: closed with its toggle, or the run of the data now.
        EXPECT_EQ(w.Check1(int(Toggle::Verifica))->isChecked(), frmVerifica::isLoaded());
        if (frmVerifica::isLoaded()) {
            EXPECT_FALSE(ora.isEmpty());
            EXPECT_EQ(VerificaMostrata().toStdString(), ora.toStdString());
        }

        // A verdict stands only for the data it was given on.
        const bool verdettoValido = VerificaValida(Prog);
        if (verdettoValido) {
            EXPECT_TRUE((frmVerifica::isLoaded() && VerificaMostrata() == ora) || ora == verdetto)
                << "the verdict of data that give other results is still shown";
        }

        // The state window: what drawing it now draws, the mark and the edge detail both.
        frmStatoProg *stato = frmStatoProg::istanza();
        EXPECT_NE(stato, nullptr);
        if (stato) {
            EXPECT_TRUE(StatoComeOra(*stato)) << "the state window shows the project before";
        }

        // The report window: the chapters offered again, or the report of the data now.
        if (frmRel *r = frmRel::istanza()) {
            for (int k : {5, 6}) {
                if (r->Check1(k)->isEnabled()) {
                    EXPECT_TRUE(verdettoValido) << "check chapter " << k << " offered without a verdict";
                }
            }
            if (r->Picture1()->isHidden()) {
                CapitoliRelazione capitoli;
                for (int k = 1; k <= 6; ++k)
                    capitoli.scrivi[size_t(k)] = r->Check1(k)->isChecked() && r->Check1(k)->isEnabled();
                if (capitoli(Capitolo::VerificheSLU) || capitoli(Capitolo::VerificheSLE)) {
                    EXPECT_TRUE(verdettoValido) << "the report holds checks without a verdict";
                }
                RichTextBox fresca;
                ComponiRelazione(Prog, Prog.TestataRelazione, capitoli, fresca);
                EXPECT_EQ(r->box()->text().toStdString(), fresca.text().toStdString())
                    << "the report of the data before is still shown";
            }
        }
    }
};

// What the route did to the verification window: what the route is told to do.
void ControllaEsitoVerifica(const Guida &g, const Viste &viste, const QString &verdetto)
{
    const bool aperta = frmVerifica::isLoaded();
    EXPECT_EQ(frmMain::instance().Check1(int(Toggle::Verifica))->isChecked(), aperta);
    if (!viste.verificaAperta) {
        EXPECT_FALSE(aperta) << "the route opened the verification window";
        return;
    }
    switch (g.verificaAperta) {
    case Esito::Riesegue: {
        EXPECT_TRUE(aperta) << "the verification window closed instead of running again on the new data";
        const QString ora = VerificaOra();
        EXPECT_FALSE(ora.isEmpty());
        EXPECT_EQ(VerificaMostrata().toStdString(), ora.toStdString());
        EXPECT_EQ(Prog.VerificaEseguita, 1);
        break;
    }
    case Esito::Chiude: EXPECT_FALSE(aperta) << "the verification window stays open"; break;
    case Esito::Resta:
        EXPECT_TRUE(aperta) << "the verification window closed";
        EXPECT_EQ(VerificaMostrata().toStdString(), verdetto.toStdString());
        EXPECT_EQ(Prog.VerificaEseguita, 1);
        break;
    }
}

// Once the results hold again (a verification, then the report header confirmed, which brings
// the chapter panel up), every chapter offered is ticked as the user left it.
void ControllaCapitoliRipresi(frmMain &w, ScriptedPrompts &prompts, const QString &cartella)
{
    frmRel *r = frmRel::istanza();
    ASSERT_NE(r, nullptr);
    prompts.messaggi.clear();
    Comando(w, "mnuVerifica");
    InAttesa();
    for (const Guida &g : Guide())
        if (g.via == ViaProgetto::TestataRelazione)
            g.esegui(w, prompts, cartella);
    InAttesa();
    r = frmRel::istanza();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Picture1()->isHidden()) << "the chapter panel is not offered";
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("chapter " + std::to_string(k));
        if (r->Check1(k)->isEnabled()) {
            EXPECT_EQ(r->Check1(k)->isChecked(), kCapitoliScelti[k]) << "not ticked as the user left it";
        } else {
            EXPECT_FALSE(r->Check1(k)->isChecked());
        }
    }
    // The checks come back as soon as the project verifies again.
    if (Prog.VerificaEseguita == 1) {
        EXPECT_TRUE(r->Check1(5)->isEnabled());
        EXPECT_TRUE(r->Check1(6)->isEnabled());
    }
}

TEST_P(VisteRisultatiTest, NoViewShowsAResultTheProjectNoLongerGives)
{
    const ViaScrittura &via = GetParam();
    const std::vector<const Guida *> guide = GuideDi(via.via);
    ASSERT_FALSE(guide.empty()) << "no way to take the route \"" << via.nome << "\" in this test";
    for (const Guida *g : guide) {
        for (const bool verificaAperta : {true, false}) {
            for (const bool relazioneAperta : {true, false}) {
                const Viste viste{verificaAperta, relazioneAperta};
                SCOPED_TRACE(std::string(g->nome) + ", " + NomeViste(viste));
                const QString verdetto = avviaVerificato(*g, viste);
                const ModOrvantoSL prima = Prog;
                g->esegui(frmMain::instance(), prompts, m_dir.path());
                InAttesa();
                // The route wrote the project: otherwise the case proves nothing.
                EXPECT_FALSE(Prog == prima) << "the route left the project as it was";
                controllaViste(verdetto);
                ControllaEsitoVerifica(*g, viste, verdetto);
                if (viste.relazioneAperta)
                    ControllaCapitoliRipresi(frmMain::instance(), prompts, m_dir.path());
                chiudi();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(VieScrittura, VisteRisultatiTest, ::testing::ValuesIn(VieScrittura()),
                         [](const ::testing::TestParamInfo<ViaScrittura> &info) {
                             return ComandiUtente::NomeDiRiga(info.param.nome);
                         });

} // namespace
