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

// How the user takes a route, each writing a value other than the project's. `prepara` runs
// on the example before it is verified (a value the route then writes differently).
struct Guida
{
    ViaProgetto via;
    const char *nome;
    std::function<void(frmMain &, ScriptedPrompts &, const QString &cartella)> esegui;
    std::function<void(ModOrvantoSL &)> prepara = nullptr;
};

const std::vector<Guida> &Guide()
{
    static const std::vector<Guida> guide = {
        {ViaProgetto::RegistraGeometria, "luce",
         [](frmMain &w, ScriptedPrompts &, const QString &) {
             Comando(w, "mnuGeom");
             Digita(cargeom::istanza(), "TxtLuce", u"5,1"_s);
             QTest::mouseClick(cargeom::istanza()->Command1, Qt::LeftButton);
         }},
        // The other infill option chosen, the window left with "Annulla".
        {ViaProgetto::TavelloniGeometria, "tavelloni, Annulla",
         [](frmMain &w, ScriptedPrompts &prompts, const QString &) {
             Comando(w, "mnuGeom");
             cargeom &g = *cargeom::istanza();
             (g.Option1->isChecked() ? g.Option2 : g.Option1)->click();
             prompts.rispondi(Risposta::No); // should the window ask about its boxes
             QTest::mouseClick(cargeom::istanza()->Command3, Qt::LeftButton);
         }},
        {ViaProgetto::LimitiFreccia, "Rmax",
         [](frmMain &w, ScriptedPrompts &, const QString &) {
             Comando(w, "mnuGeom");
             TestSupport::GuidaProssimoModale([](QWidget *modale) {
                 frecform &f = *qobject_cast<frecform *>(modale);
                 f.Text1->setText(u"150"_s);
                 f.Command1_Click();
             });
             QTest::mouseClick(cargeom::istanza()->Command4, Qt::LeftButton);
         }},
        {ViaProgetto::RegistraVincolo, "incastro",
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
        {ViaProgetto::RegistraCoefficienti, "gamma G2",
         [](frmMain &w, ScriptedPrompts &, const QString &) {
             TestSupport::GuidaProssimoModale([](QWidget *modale) {
                 Digita(modale, "txtCoefAz_2", u"1,4"_s);
                 qobject_cast<frmCoefSic *>(modale)->Command1_Click();
             });
             Comando(w, "mnuCoefSic");
         }},
        {ViaProgetto::CoefficientiNormativi, "coefficienti da normativa",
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
        {ViaProgetto::RegistraCarichi, "permanente",
         [](frmMain &w, ScriptedPrompts &, const QString &) {
             Comando(w, "mnuCarichi");
             sovraccarichi::istanza()->chkPerm[5]->click();
             QTest::mouseClick(sovraccarichi::istanza()->Command1, Qt::LeftButton);
         }},
        // A load file opened in the load window, then recorded.
        {ViaProgetto::RegistraCarichi, "file di carichi",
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
        {ViaProgetto::InizializzaCarichi, "coefficienti di neve e vento",
         [](frmMain &w, ScriptedPrompts &prompts, const QString &) {
             Comando(w, "mnuCarichi");
             prompts.rispondi(Risposta::Si);
             sovraccarichi::istanza()->Command9_Click();
         },
         // Snow included, computed with an exposure coefficient the code's values reset.
         [](ModOrvantoSL &p) { TestSupport::ImpostaNeveCoerente(p, 1.2f); }},
        {ViaProgetto::TestataRelazione, "comune",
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
        {ViaProgetto::Apri, "altro progetto",
         [](frmMain &w, ScriptedPrompts &prompts, const QString &cartella) {
             prompts.rispondi(Risposta::No);
             prompts.nomeFile(AltroProgetto(cartella));
             Comando(w, "mnuApri");
         }},
        {ViaProgetto::Nuovo, "progetto vuoto",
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

// A verification text without its two timing lines.
QString SenzaTempi(const QString &testo)
{
    QStringList righe = testo.split(QLatin1Char('\n'));
    righe.removeIf([](const QString &r) { return r.startsWith(u"Solution "_s); });
    return righe.join(QLatin1Char('\n'));
}

// What a verification run now on the project writes (empty when it refuses), the project left
// as it is: the run goes into a box of its own, with no window to ask about.
class SoloBoxVerifica : public FinestreAssenti
{
public:
    RichTextBox box;
    RichTextBox *BoxVerifica() override { return &box; }
};

QString VerificaOra()
{
    const ModOrvantoSL prima = Prog;
    SoloBoxVerifica finestre;
    {
        SostituzioneFinestre sostituzione(finestre);
        EseguiVerifica();
    }
    const bool eseguita = Prog.VerificaEseguita == 1;
    Prog = prima;
    return eseguita ? SenzaTempi(finestre.box.text()) : QString();
}

// The verification window's text, when it is open.
QString VerificaMostrata()
{
    frmVerifica *v = frmVerifica::istanza();
    return v ? SenzaTempi(v->box()->text()) : QString();
}

// Whether the state window shows what drawing it now from the project draws. The rubble
// stone of the wall is drawn at random each time: the pixels that differ between fresh
// drawings, and those beside them, are left out.
bool StatoComeOra(frmStatoProg &stato)
{
    const QImage mostrata = stato.Picture1->image().convertToFormat(QImage::Format_ARGB32);
    std::vector<QImage> fresche;
    for (int i = 0; i < 6; ++i) {
        stato.Dis_StatoProgetto();
        fresche.push_back(stato.Picture1->image().convertToFormat(QImage::Format_ARGB32));
        if (fresche.back().size() != mostrata.size())
            return false;
    }
    const int w = mostrata.width(), h = mostrata.height();
    std::vector<bool> casuale(size_t(w) * size_t(h), false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (const QImage &f : fresche)
                if (f.pixel(x, y) != fresche.front().pixel(x, y))
                    for (int dy = -2; dy <= 2; ++dy)
                        for (int dx = -2; dx <= 2; ++dx)
                            if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h)
                                casuale[size_t(y + dy) * size_t(w) + size_t(x + dx)] = true;
    int confrontati = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (casuale[size_t(y) * size_t(w) + size_t(x)])
                continue;
            ++confrontati;
            if (mostrata.pixel(x, y) != fresche.front().pixel(x, y))
                return false;
        }
    // Most of the picture is compared: the checklist and the detail but the stones.
    return confrontati > w * h / 2;
}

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
    // The program has handled what the user did and waits for the next input; windows
    // closed meanwhile are gone.
    static void InAttesa()
    {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        emit QAbstractEventDispatcher::instance()->aboutToBlock();
        QApplication::processEvents();
    }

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
                chiudi();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(VieScrittura, VisteRisultatiTest, ::testing::ValuesIn(VieScrittura()),
                         [](const ::testing::TestParamInfo<ViaScrittura> &info) {
                             std::string nome;
                             for (const char c : std::string(info.param.nome))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     nome += c;
                             return nome;
                         });

} // namespace
