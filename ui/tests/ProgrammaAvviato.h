#pragma once
// Fixture for the tests that start the whole program: a user data folder in the sandbox, the
// main window started as from a command line and closed after each test without questions.

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include "StatoProgramma.h"
#include "core/ArchiviLavoro.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/SettingsStore.h"
#include "ui/ModAvvio.h"
#include "ui/frmMain.h"

// The example project shipped with the program.
inline const QString kEsempio = QStringLiteral(EXAMPLES_DIR "/solaio-IPE.ORX");

class ProgrammaAvviato : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        ImpostaCartellaDatiUtente(percorso("dati"));
        // The project-state window has a position: it does not open at the first activation.
        SaveSetting(TitoloProgramma, "frmStatoProg", "Top", "600");
    }
    void TearDown() override
    {
        if (frmMain::isLoaded()) {
            Prog.ProgettoModificato = 0;
            for (const Toggle t : {Toggle::Geometria, Toggle::Vincolo, Toggle::Carichi})
                Finestre().ScriviModificato(t, 0); // no question on the way out
            frmMain::instance().close();
            QApplication::processEvents();
        }
        ImpostaCartellaDatiUtente(QString());
        StatoProgramma::TearDown();
    }
    frmMain &avvia(const QString &rigaDiComando = QString())
    {
        Main({rigaDiComando, 10}); // the start-up screen closes at once
        frmMain &w = frmMain::instance();
        w.Timer1_Timer();
        AttendiAvvio(w);
        return w;
    }
    // The windows of the last session open once the main window has painted.
    static void AttendiAvvio(const frmMain &w)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.avvioCompleto(); }));
    }
    static void esegui(frmMain &w, const char *azione)
    {
        QAction *a = w.azione(QLatin1String(azione));
        ASSERT_NE(a, nullptr) << azione;
        a->trigger();
    }
    // The example project's bytes.
    static QByteArray esempio()
    {
        QFile f(kEsempio);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Opens `contenuto` with "Apri" (written to a file of its own).
    void apri(frmMain &w, const QByteArray &contenuto)
    {
        const QString nome = percorso(QStringLiteral("caso%1.ORX").arg(++m_file));
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        f.close();
        Prog.ProgettoModificato = 0;
        prompts.nomeFile(nome);
        esegui(w, "mnuApri");
        ASSERT_EQ(Prog.PercorsoProgetto, nome);
    }

private:
    int m_file = 0;
};
