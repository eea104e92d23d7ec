// The input windows that record into the project ("Registra", then "Registra Modifica"),
// refreshed from outside by "Nuovo" and "Apri": afterwards they hold nothing unrecorded,
// so their record button is off, and the boxes of the section show the new record, empty
// where it holds nothing.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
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
};

TEST_P(RegistraModificaTest, NuovoAndApriLeaveNothingToRecord)
{
    const QString progetto = percorso(u"solaio.ORX"_s);
    ASSERT_TRUE(QFile::copy(kEsempio, progetto));
    QFile(progetto).setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    const Finestra finestre[] = {
        {"Geometria", Toggle::Geometria, "mnuGeom", [] { return cargeom::istanza()->Command1; }},
        {"Vincolo", Toggle::Vincolo, "mnuVincolo", [] { return Vincolo::istanza()->Command1; }},
        {"Carichi", Toggle::Carichi, "mnuCarichi", [] { return sovraccarichi::istanza()->Command1; }},
    };
    // Every window that keeps a changed flag has its row.
    for (const Toggle t : {Toggle::Geometria, Toggle::Vincolo, Toggle::Carichi})
        EXPECT_TRUE(std::any_of(std::begin(finestre), std::end(finestre),
                                [&](const Finestra &f) { return f.toggle == t; }));

    frmMain &w = avvia(progetto);
    for (const Finestra &f : finestre) {
        esegui(w, f.menu);
        // Recorded once: the button is now "Registra Modifica", off until an edit.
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
            f.registra()->click();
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

} // namespace
