// Save, reopen, compare: a state the user reaches in the windows and registers (a shape
// coefficient typed over the slope's, the parapet and the pitches, a wind whose kinetic
// pressure groups its thousands, a suction, a load read from a load-analysis file, a value
// changed after a load was computed), saved with "Salva", opened again in a freshly started
// program: "Verifica", the report and the load window's "Registra" do what they did before
// the save.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <cctype>
#include <functional>
#include <iterator>
#include <string>
#include <gtest/gtest.h>

#include "GuidaModale.h"
#include "ProgrammaAvviato.h"
#include "loads/windows/sovraccarichi.h"
#include "loads/windows/sovrcar_neve.h"
#include "loads/windows/sovrcar_vento.h"
#include "platform/RichTextBox.h"
#include "report/ComponiRelazione.h"
#include "ui/Vincolo.h"
#include "ui/cargeom.h"

namespace {

// What the program does with the project: the verification (done or not, and what it said),
// the report (the chapters that stopped and why) and "Registra" of the load window (taken
// or not, and what it said).
struct Esiti
{
    int verificaEseguita = -1;
    QString verificaDetto;
    QList<Capitolo> capitoliFalliti;
    QString relazioneVerifica, relazioneCarichi;
    bool registrato = false;
    QString registraDetto;
    QString coefficienteFormaFinestra; // μ1 the snow window opens with ("" when not opened)
};

// What the program gives now is what it gave before.
void AttesiComePrima(const Esiti &ora, const Esiti &prima)
{
    EXPECT_EQ(ora.verificaEseguita, prima.verificaEseguita) << ora.verificaDetto.toStdString();
    EXPECT_EQ(ora.verificaDetto, prima.verificaDetto);
    EXPECT_EQ(ora.capitoliFalliti, prima.capitoliFalliti);
    EXPECT_EQ(ora.relazioneVerifica, prima.relazioneVerifica);
    EXPECT_EQ(ora.relazioneCarichi, prima.relazioneCarichi);
    EXPECT_EQ(ora.coefficienteFormaFinestra, prima.coefficienteFormaFinestra);
    EXPECT_EQ(ora.registrato, prima.registrato) << ora.registraDetto.toStdString();
    EXPECT_EQ(ora.registraDetto, prima.registraDetto);
}

class SalvaRiapri : public ProgrammaAvviato
{
protected:
    void TearDown() override
    {
        if (sovraccarichi *w = sovraccarichi::istanza())
            w->Modificato = 0;
        ProgrammaAvviato::TearDown();
    }

public:
    sovraccarichi &carichi(frmMain &m)
    {
        if (!sovraccarichi::isLoaded())
            esegui(m, "mnuCarichi");
        sovraccarichi *w = sovraccarichi::istanza();
        EXPECT_NE(w, nullptr);
        w->SSTab1->setCurrentIndex(3);
        return *w;
    }

    void chiudiCarichi()
    {
        if (sovraccarichi *w = sovraccarichi::istanza()) {
            if (w->Modificato == 1)
                prompts.rispondi(Risposta::No);
            w->Command2->click();
            QApplication::processEvents();
        }
        ASSERT_FALSE(sovraccarichi::isLoaded());
    }

    static void Spunta(QCheckBox *c, bool si)
    {
        if (c->isChecked() != si)
            c->click();
    }

    // The geometry window changed by `cambia` and registered.
    void geometria(frmMain &m, const std::function<void(cargeom &)> &cambia)
    {
        chiudiCarichi();
        esegui(m, "mnuGeom");
        cargeom *g = cargeom::istanza();
        ASSERT_NE(g, nullptr);
        cambia(*g);
        g->Command1->click();
        ASSERT_EQ(g->Modificato, 0);
    }

    void inclina(frmMain &m, const char *alfa)
    {
        geometria(m, [&](cargeom &g) { g.TxtAlfa->setText(QString::fromLatin1(alfa)); });
    }

    // The constraint window: semi-fixed ends with the end divisor 36 (a midspan divisor of
    // 288/28 that only a double holds), registered.
    void semincastro(frmMain &m)
    {
        esegui(m, "mnuVincolo");
        Vincolo *v = Vincolo::istanza();
        ASSERT_NE(v, nullptr);
        v->Option3->click();
        v->Text4->setText(QStringLiteral("36"));
        QTest::mouseClick(v->Command1, Qt::LeftButton);
        ASSERT_EQ(v->Modificato, 0);
    }

    // The snow window opened with "*" and applied: zone II at `as`, the options, then μ1
    // typed over when given.
    void neve(frmMain &m, const char *as, bool parapetto, bool dueFalde, const char *mu)
    {
        sovraccarichi &w = carichi(m);
        Spunta(w.CheckNeve, true);
        TestSupport::GuidaProssimoModale([&](QWidget *d) {
            auto *f = qobject_cast<sovrcar_neve *>(d);
            ASSERT_NE(f, nullptr);
            f->Option2->click();
            if (parapetto)
                f->Option4->click();
            if (dueFalde)
                f->Option7->click();
            f->Text7->setText(QString::fromLatin1(as));
            if (mu)
                f->Text5->setText(QString::fromUtf8(mu));
            QTest::mouseClick(f->Command1, Qt::LeftButton);
        });
        QTest::mouseClick(w.Command7, Qt::LeftButton);
        ASSERT_TRUE(w.Command1_Click());
    }

    // The wind window applied: zone 3, class C, 30 km, 9 m, at `as`, with the pressure
    // coefficient `cp`.
    void vento(frmMain &m, const char *as, const char *cp)
    {
        sovraccarichi &w = carichi(m);
        Spunta(w.CheckVento, true);
        TestSupport::GuidaProssimoModale([&](QWidget *d) {
            auto *f = qobject_cast<sovrcar_vento *>(d);
            ASSERT_NE(f, nullptr);
            f->OptZona[3]->click();
            f->OptClasse[3]->click();
            f->Text4->setText(QStringLiteral("30"));
            f->Text3->setText(QStringLiteral("9"));
            f->Text16->setText(QString::fromUtf8(cp));
            f->Text7->setText(QString::fromLatin1(as));
            QTest::mouseClick(f->Command1, Qt::LeftButton);
        });
        QTest::mouseClick(w.Command8, Qt::LeftButton);
        ASSERT_TRUE(w.Command1_Click());
    }

    // The snow of zone II at 500 m written to a load-analysis file, the row taken out of the
    // project, then the file opened in the load window and registered.
    void neveDaFile(frmMain &m)
    {
        neve(m, "500", false, false, nullptr);
        sovraccarichi &w = carichi(m);
        const QString file = percorso(QStringLiteral("neve.ACS"));
        prompts.nomeFile(file);
        w.aprisalv(QStringLiteral("SalvaConNome"));
        Spunta(w.CheckNeve, false);
        ASSERT_TRUE(w.Command1_Click());
        prompts.nomeFile(file);
        w.aprisalv(QStringLiteral("Apri"));
        ASSERT_TRUE(w.CheckNeve->isChecked());
        ASSERT_TRUE(w.Command1_Click());
    }

    QString dettoDa(qsizetype da) const
    {
        QString t;
        for (qsizetype i = da; i < prompts.messaggi.size(); ++i)
            t += prompts.messaggi[i].testo + QLatin1Char('\n');
        return t;
    }

    // What the program does with the project as it stands (the load window closed).
    Esiti esiti(frmMain &m)
    {
        Esiti e;
        chiudiCarichi();
        qsizetype da = prompts.messaggi.size();
        esegui(m, "mnuVerifica");
        e.verificaEseguita = Prog.VerificaEseguita;
        e.verificaDetto = dettoDa(da);

        CapitoliRelazione scelta;
        for (int k = 1; k <= 6; ++k)
            scelta.imposta(Capitolo(k), true);
        RichTextBox box;
        const EsitoRelazione r = ComponiRelazione(Prog, Prog.TestataRelazione, scelta, box);
        e.capitoliFalliti = r.falliti;
        e.relazioneVerifica = r.verificaImpossibile;
        e.relazioneCarichi = r.carichiNonAggiornati;

        // The snow window as "*" opens it on the project, cancelled.
        sovraccarichi &w = carichi(m);
        if (w.CheckNeve->isChecked()) {
            TestSupport::GuidaProssimoModale([&](QWidget *d) {
                auto *f = qobject_cast<sovrcar_neve *>(d);
                ASSERT_NE(f, nullptr);
                e.coefficienteFormaFinestra = f->Text5->text();
                f->Command2->click();
            });
            QTest::mouseClick(w.Command7, Qt::LeftButton);
        }
        da = prompts.messaggi.size();
        e.registrato = w.Command1_Click();
        e.registraDetto = dettoDa(da);
        return e;
    }
};

// A state the user reaches in the windows and registers.
struct StatoRegistrato
{
    const char *nome;
    std::function<void(SalvaRiapri &, frmMain &)> prepara;
    bool stantio;              // a load no longer the one the project's values give
    bool incongruente = false; // the building category refuses the medium-duration load
};

const StatoRegistrato kStati[] = {
    {"no snow or wind", [](SalvaRiapri &, frmMain &) {}, false},
    {"snow, μ1 typed over the slope's",
     [](SalvaRiapri &t, frmMain &m) {
         t.inclina(m, "45");
         t.neve(m, "500", false, false, "0,50");
     },
     false},
    {"snow, μ1 typed, then the slope changed",
     [](SalvaRiapri &t, frmMain &m) {
         t.inclina(m, "45");
         t.neve(m, "500", false, false, "0,50");
         t.inclina(m, "40");
     },
     true},
    {"snow of the slope, then the slope changed",
     [](SalvaRiapri &t, frmMain &m) {
         t.inclina(m, "45");
         t.neve(m, "500", false, false, nullptr);
         t.inclina(m, "50");
     },
     true},
    {"snow with parapet on two pitches",
     [](SalvaRiapri &t, frmMain &m) {
         t.inclina(m, "45");
         t.neve(m, "500", true, true, nullptr);
     },
     false},
    {"snow read from a load-analysis file", [](SalvaRiapri &t, frmMain &m) { t.neveDaFile(m); }, false},
    {"wind at 1200 m (qr above 1000 N/m²)", [](SalvaRiapri &t, frmMain &m) { t.vento(m, "1200", "0,50"); }, false},
    {"wind suction", [](SalvaRiapri &t, frmMain &m) { t.vento(m, "1200", "-0,50"); }, false},
    // A pressure coefficient of 0 and the ends of its domain: the file's own, never the
    // settings' (which hold another) once reopened.
    {"wind Cp 0", [](SalvaRiapri &t, frmMain &m) { t.vento(m, "1200", "0"); }, false},
    {"wind Cp -10", [](SalvaRiapri &t, frmMain &m) { t.vento(m, "1200", "-10"); }, false},
    {"wind Cp 10", [](SalvaRiapri &t, frmMain &m) { t.vento(m, "1200", "10"); }, false},
    {"constraint semi-fixed", [](SalvaRiapri &t, frmMain &m) { t.semincastro(m); }, false},
    {"floor with the other filling",
     [](SalvaRiapri &t, frmMain &m) {
         t.geometria(m, [](cargeom &g) { (g.Option1->isChecked() ? g.Option2 : g.Option1)->click(); });
     },
     false},
    {"another building category, with snow",
     [](SalvaRiapri &t, frmMain &m) {
         t.geometria(
             m, [](cargeom &g) { g.Combo2->setCurrentIndex((g.Combo2->currentIndex() + 1) % g.Combo2->count()); });
         t.neve(m, "500", false, false, nullptr);
     },
     false, true},
};

// One row a test, so that no single test comes near its time limit.
class SalvaRiapriStati : public SalvaRiapri, public ::testing::WithParamInterface<std::size_t>
{
};

} // namespace

TEST_P(SalvaRiapriStati, EveryRegisteredStateDoesAfterReopeningWhatItDidBefore)
{
    const StatoRegistrato &s = kStati[GetParam()];
    SCOPED_TRACE(s.nome);
    frmMain &m = avvia(kEsempio);
    s.prepara(*this, m);
    if (HasFatalFailure())
        return;
    const Esiti prima = esiti(m);
    EXPECT_EQ(prima.verificaEseguita, s.stantio || s.incongruente ? 0 : 1) << prima.verificaDetto.toStdString();
    EXPECT_EQ(prima.registrato, !s.stantio) << prima.registraDetto.toStdString();

    // Saved (after "Registra" the project is as before, only marked changed).
    chiudiCarichi();
    const QString file = percorso(QStringLiteral("salvato.ORX"));
    QFile::remove(file);
    Prog.PercorsoProgetto = file;
    esegui(m, "mnuSalva");
    ASSERT_TRUE(QFile::exists(file));

    // A freshly started program, whose settings hold another pressure coefficient.
    TearDown();
    SetUp();
    ASSERT_TRUE(SaveSetting(TitoloProgramma, "Carico Vento", "Cpres", "0,7"));
    frmMain &riaperto = avvia(file);
    ASSERT_EQ(Prog.PercorsoProgetto, file);
    const Esiti dopo = esiti(riaperto);
    AttesiComePrima(dopo, prima);
    // The snow window writes μ1 as it does every other time.
    if (!prima.coefficienteFormaFinestra.isEmpty()) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9],[0-9][0-9]$"))
                        .match(dopo.coefficienteFormaFinestra)
                        .hasMatch())
            << dopo.coefficienteFormaFinestra.toStdString();
    }

    // The loads written to a load-analysis file and read back into the same project:
    // "Registra" takes them as it took the project's own, and the rest follows.
    {
        SCOPED_TRACE("load-analysis file");
        sovraccarichi &w = carichi(riaperto);
        const QString analisi = percorso(QStringLiteral("salvato.ACS"));
        QFile::remove(analisi);
        prompts.nomeFile(analisi);
        w.aprisalv(QStringLiteral("SalvaConNome"));
        ASSERT_TRUE(QFile::exists(analisi));
        chiudiCarichi();
        sovraccarichi &letta = carichi(riaperto);
        prompts.nomeFile(analisi);
        letta.aprisalv(QStringLiteral("Apri"));
        ASSERT_EQ(letta.Text13->text(), analisi);
        const qsizetype da = prompts.messaggi.size();
        EXPECT_EQ(letta.Command1_Click(), prima.registrato) << dettoDa(da).toStdString();
        EXPECT_EQ(dettoDa(da), prima.registraDetto);
        const Esiti daFile = esiti(riaperto);
        AttesiComePrima(daFile, prima);
    }
}

INSTANTIATE_TEST_SUITE_P(Stati, SalvaRiapriStati, ::testing::Range(std::size_t(0), std::size(kStati)),
                         [](const ::testing::TestParamInfo<std::size_t> &i) {
                             std::string n;
                             for (const char ch : std::string(kStati[i.param].nome))
                                 n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return std::to_string(i.param) + "_" + n;
                         });

// The case as it was met: slope 45°, snow zone II at 500 m with μ1 typed 0,50 over the
// slope's 0,40 (qs 0,88), registered, verified, saved without a warning; opened again: the
// verification passes, the load window's row registers, and the snow window opens with 0,50.
TEST_F(SalvaRiapri, ATypedShapeCoefficientIsStillTheLoadsAfterReopening)
{
    frmMain &m = avvia(kEsempio);
    inclina(m, "45");
    neve(m, "500", false, false, "0,50");
    EXPECT_FLOAT_EQ(Prog.CoefFormaNeve, 0.5f);
    EXPECT_FLOAT_EQ(Prog.CaricoNeve, 0.88f);
    chiudiCarichi();
    const QString file = percorso(QStringLiteral("mu.ORX"));
    Prog.PercorsoProgetto = file;
    const qsizetype da = prompts.messaggi.size();
    esegui(m, "mnuSalva");
    EXPECT_EQ(dettoDa(da), QString());

    TearDown();
    SetUp();
    frmMain &r = avvia(file);
    EXPECT_FLOAT_EQ(Prog.CoefFormaNeve, 0.5f);
    const Esiti e = esiti(r);
    EXPECT_EQ(e.verificaEseguita, 1) << e.verificaDetto.toStdString();
    EXPECT_EQ(e.coefficienteFormaFinestra, QStringLiteral("0,50"));
    EXPECT_TRUE(e.registrato) << e.registraDetto.toStdString();
    EXPECT_FLOAT_EQ(Prog.CoefFormaNeve, 0.5f);
}
