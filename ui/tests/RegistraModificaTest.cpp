// The input windows that record into the project ("Registra", then "Registra Modifica"),
// refreshed from outside by "Nuovo" and "Apri": afterwards they hold nothing unrecorded,
// so their record button is off, and the boxes of the section show the new record, empty
// where it holds nothing.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "ProgrammaAvviato.h"
#include "core/Finestre.h"
#include "loads/windows/sovraccarichi.h"
#include "ui/Vincolo.h"
#include "ui/cargeom.h"

using namespace Qt::StringLiterals;

namespace {

enum class Comando
{
    Nuovo,
    Apri,
    NuovoRegistraNuovo, // a new project, a record tried on it (blank boxes read 0), a new one again
};

class RegistraModificaTest : public ProgrammaAvviato, public testing::WithParamInterface<Comando>
{
};

// An input window as the test drives it.
struct Finestra
{
    const char *nome;
    Toggle toggle;
    const char *menu;
    std::function<QPushButton *()> registra; // its record button, once open
    std::function<void()> modifica;           // an edit, so that there is something to record
    std::function<void()> registraOra;        // "Registra", whether offered or not
};

TEST_P(RegistraModificaTest, NuovoAndApriLeaveNothingToRecord)
{
    const QString progetto = percorso(u"solaio.ORX"_s);
    ASSERT_TRUE(QFile::copy(kEsempio, progetto));
    QFile(progetto).setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    const Finestra finestre[] = {
        {"Geometria", Toggle::Geometria, "mnuGeom", [] { return cargeom::istanza()->Command1; },
         [] { cargeom::istanza()->TxtLuce->setText(u"6,5"_s); }, [] { cargeom::istanza()->Command1_Click(); }},
        {"Vincolo", Toggle::Vincolo, "mnuVincolo", [] { return Vincolo::istanza()->Command1; },
         [] { Vincolo::istanza()->Option2->click(); }, [] { Vincolo::istanza()->Command1_Click(); }},
        {"Carichi", Toggle::Carichi, "mnuCarichi", [] { return sovraccarichi::istanza()->Command1; },
         [] { sovraccarichi::istanza()->chkPerm[6]->click(); }, [] { sovraccarichi::istanza()->Command1_Click(); }},
    };
    // Every window that keeps a changed flag has its row.
    for (const Toggle t : {Toggle::Geometria, Toggle::Vincolo, Toggle::Carichi})
        EXPECT_TRUE(std::any_of(std::begin(finestre), std::end(finestre),
                                [&](const Finestra &f) { return f.toggle == t; }));

    frmMain &w = avvia(progetto);
    for (const Finestra &f : finestre) {
        esegui(w, f.menu);
        // Recorded once: the button is now "Registra Modifica", off until an edit.
        f.modifica();
        f.registra()->click();
        ASSERT_EQ(f.registra()->text(), u"Registra Modifica"_s) << f.nome;
        ASSERT_FALSE(f.registra()->isEnabled()) << f.nome;
    }
    prompts.messaggi.clear();
    const auto nuovo = [&] {
        prompts.risposte.clear();
        prompts.rispondi(Risposta::No); // the recorded change is not saved
        esegui(w, "mnuNuovo");
    };
    switch (GetParam()) {
    case Comando::Nuovo:
        nuovo();
        break;
    case Comando::Apri:
        prompts.rispondi(Risposta::No);
        prompts.nomeFile(progetto);
        esegui(w, "mnuApri");
        break;
    case Comando::NuovoRegistraNuovo:
        nuovo();
        for (const Finestra &f : finestre)
            f.registraOra();
        nuovo();
        break;
    }
    for (const Finestra &f : finestre) {
        SCOPED_TRACE(f.nome);
        EXPECT_EQ(Finestre().LeggiModificato(f.toggle), 0);
        EXPECT_FALSE(f.registra()->isEnabled()) << "nothing edited, yet the record button is on";
    }
    // The section boxes show the record: empty in a new project.
    const cargeom &g = *cargeom::istanza();
    for (int i = 1; i <= 13; ++i) {
        SCOPED_TRACE("txtProf " + std::to_string(i));
        EXPECT_EQ(g.txtProf[i]->text().isEmpty(), GetParam() != Comando::Apri) << g.txtProf[i]->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Comandi, RegistraModificaTest,
                         testing::Values(Comando::Nuovo, Comando::Apri, Comando::NuovoRegistraNuovo));

// What the user typed into the section and steel boxes of the geometry window, recorded
// or not, is gone once another project is shown: the boxes show that project's values (or
// the archive's for its numbers), as they did when it was first shown. Unrecorded typing
// closes the window on the way (its question answered No): opened again, it shows the
// project too.
struct Battitura
{
    const char *nome;
    Comando comando; // Nuovo: from a new project to another; Apri: the example opened again
    const char *testo;
    bool registrata;
};

void PrintTo(const Battitura &b, std::ostream *os)
{
    *os << b.nome;
}

class BoxDopoBattitura : public ProgrammaAvviato, public testing::WithParamInterface<Battitura>
{
};

QStringList CaselleSezione(const cargeom &g)
{
    QStringList t{g.Text1->text(), g.Text2->text(), g.Text3->text(), g.Text4->text()};
    for (int i = 1; i <= 13; ++i)
        t << g.txtProf[i]->text();
    for (int i = 1; i <= 3; ++i)
        t << g.txtMat[i]->text();
    return t;
}

TEST_P(BoxDopoBattitura, SectionBoxesShowTheProjectShown)
{
    const Battitura b = GetParam();
    const QString progetto = percorso(u"solaio.ORX"_s);
    ASSERT_TRUE(QFile::copy(kEsempio, progetto));
    QFile(progetto).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    frmMain &w = avvia(progetto);
    esegui(w, "mnuGeom");
    const auto cambia = [&] {
        prompts.risposte.clear();
        for (int i = 0; i < 4; ++i)
            prompts.rispondi(Risposta::No); // neither the typing nor the project is saved
        if (b.comando == Comando::Apri) {
            prompts.nomeFile(progetto);
            esegui(w, "mnuApri");
        } else {
            esegui(w, "mnuNuovo");
        }
        prompts.risposte.clear();
    };
    if (b.comando != Comando::Apri)
        cambia(); // a new project first
    const QStringList attese = CaselleSezione(*cargeom::istanza());

    cargeom &g = *cargeom::istanza();
    for (QLineEdit *box : {g.txtProf[2], g.txtProf[3], g.txtProf[4], g.txtProf[5], g.txtProf[6], g.txtProf[7],
                           g.txtProf[8], g.txtProf[9], g.txtProf[10], g.txtProf[11], g.txtProf[12], g.txtProf[13],
                           g.txtMat[1], g.txtMat[2], g.txtMat[3]}) {
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(b.testo));
        ASSERT_EQ(box->text(), QString::fromLatin1(b.testo)) << box->objectName().toStdString();
    }
    // A new project holds 0 in every section box, shown empty: typing 0 changes no value.
    const bool stessoValore = b.comando == Comando::Nuovo && QLatin1String(b.testo) == u"0"_s;
    ASSERT_EQ(Finestre().LeggiModificato(Toggle::Geometria), stessoValore ? 0 : 1);
    if (b.registrata) {
        prompts.messaggi.clear();
        g.Command1->click();
        ASSERT_EQ(Finestre().LeggiModificato(Toggle::Geometria), 0)
            << "not recorded: " << prompts.ultimoTesto().toStdString();
    }
    cambia();
    if (!cargeom::isLoaded()) {
        ASSERT_FALSE(b.registrata) << "a window with nothing to record closed";
        esegui(w, "mnuGeom");
    }

    const QStringList mostrate = CaselleSezione(*cargeom::istanza());
    for (qsizetype i = 0; i < attese.size(); ++i)
        EXPECT_EQ(mostrate[i], attese[i]) << "box " << i << " (Text1..4, txtProf 1..13, txtMat 1..3)";
}

INSTANTIATE_TEST_SUITE_P(Battiture, BoxDopoBattitura,
                         testing::Values(Battitura{"NuovoZeroRecorded", Comando::Nuovo, "0", true},
                                         Battitura{"NuovoRecorded", Comando::Nuovo, "777", true},
                                         Battitura{"NuovoTyped", Comando::Nuovo, "777", false},
                                         Battitura{"ApriZeroRecorded", Comando::Apri, "0", true},
                                         Battitura{"ApriRecorded", Comando::Apri, "777", true},
                                         Battitura{"ApriTyped", Comando::Apri, "777", false}),
                         [](const testing::TestParamInfo<Battitura> &i) { return std::string(i.param.nome); });

} // namespace
