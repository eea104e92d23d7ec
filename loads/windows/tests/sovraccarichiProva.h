#pragma once
// Fixtures: the load window with its windows substituted and unloaded after each test,
// alone or over a project record with the structural parts a geometry leaves.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "FinestreDiProva.h"
#include "GuidaFinestraCarico.h"
#include "StatoProgramma.h"
#include "core/ComandiProgetto.h"
#include "core/FileProgetto.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "loads/FileAnalisi.h"
#include "loads/windows/sovraccarichi.h"
#include "platform/SettingsStore.h"

// The load window with the windows it opens substituted, unloaded after each test.
class FinestraCarichiDiProva : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        m_guardia = std::make_unique<SostituzioneFinestre>(finestre);
    }
    void TearDown() override
    {
        if (sovraccarichi *w = sovraccarichi::istanza()) {
            w->Modificato = 0;
            sovraccarichi::scarica();
        }
        m_guardia.reset();
        StatoProgramma::TearDown();
    }

    sovraccarichi &apri()
    {
        sovraccarichi *w = sovraccarichi::mostra();
        w->Modificato = 0;
        return *w;
    }

    TestSupport::FinestreDiProva finestre;
    std::unique_ptr<SostituzioneFinestre> m_guardia;
};

// The same over a project record with the structural parts a geometry leaves.
class Sovraccarichi : public FinestraCarichiDiProva
{
protected:
    void SetUp() override
    {
        FinestraCarichiDiProva::SetUp();
        // Structural parts as a geometry would leave them.
        Prog.PesoCls = 0.2f;
        Prog.PesoProprioTravi = 1.5f;
        Prog.PesoTavelloni = 0.8f;
        Prog.CatEdif = 1;
    }
};
