// The report window on its own: whatever changes the project's data or the report header
// while the window shows a composed report, the program's next wait for the user finds the
// report dropped and the chapters offered again; a change to what no report prints keeps it.
#include <QEventLoop>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "EsempioProgetto.h"
#include "StatoProgramma.h"
#include "core/ModOrvantoSL.h"
#include "platform/RichTextBox.h"
#include "report/windows/frmRel.h"

using FrmRelDatiTest = TestSupport::StatoProgramma;

namespace {

// Runs the program's own event loop, the change made from inside it as a command would make
// it, until the window shows the chapter panel or the loop has waited `secondi` for it.
bool PannelloDopo(frmRel *w, const std::function<void()> &cambia, int secondi)
{
    QTimer::singleShot(0, cambia);
    QEventLoop ciclo;
    QTimer controllo;
    QObject::connect(&controllo, &QTimer::timeout, &ciclo, [&] {
        if (!w->Picture1()->isHidden())
            ciclo.quit();
    });
    controllo.start(10);
    QTimer::singleShot(secondi * 1000, &ciclo, &QEventLoop::quit);
    ciclo.exec();
    return !w->Picture1()->isHidden();
}

} // namespace

TEST_F(FrmRelDatiTest, AComposedReportIsDroppedWhenItsDataChange)
{
    const struct
    {
        const char *caso;
        std::function<void()> cambia;
    } casi[] = {
        {"luce", [] { Prog.LuceSolaio = 7; }},
        {"verifica non più valida", [] { Prog.VerificaEseguita = 0; }},
        {"descrizione di un carico", [] { Prog.DescrPermanenti[2] = QStringLiteral("Massetto alleggerito"); }},
        {"testata", [] { Prog.TestataRelazione.Committente = QStringLiteral("Condominio Aurora"); }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        frmRel::scarica();
        Prog = TestSupport::EsempioProgetto();
        Prog.VerificaEseguita = 1;
        frmRel *w = frmRel::mostra();
        w->SelezionaParagrafi();
        QTest::mouseClick(w->Picture1()->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
        ASSERT_TRUE(w->Picture1()->isHidden());
        ASSERT_TRUE(w->RelazioneAttuale());
        EXPECT_TRUE(PannelloDopo(w, c.cambia, 20));
        EXPECT_FALSE(w->RelazioneAttuale());
        EXPECT_FALSE(w->box()->text().contains(QStringLiteral("PREMESSA")));
    }
    frmRel::scarica();
}

// Saving the report, or a run storing its results, changes nothing the report prints: the report
// stays, and a second save writes it again.
TEST_F(FrmRelDatiTest, WhatNoReportPrintsKeepsIt)
{
    frmRel::scarica();
    Prog = TestSupport::EsempioProgetto();
    Prog.VerificaEseguita = 1;
    frmRel *w = frmRel::mostra();
    w->SelezionaParagrafi();
    QTest::mouseClick(w->Picture1()->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
    for (const QString &nome : {percorso("prima.rtf"), percorso("seconda.rtf")}) {
        prompts.nomeFile(nome);
        QTest::mouseClick(w->Frame1()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        EXPECT_TRUE(QFile::exists(nome));
        Prog.ProgettoModificato = 1;
        Prog.MyRd = ValoreDouble(99);
        QEventLoop ciclo;
        QTimer::singleShot(0, &ciclo, &QEventLoop::quit);
        ciclo.exec();
        EXPECT_TRUE(w->RelazioneAttuale());
        EXPECT_TRUE(w->Picture1()->isHidden());
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    frmRel::scarica();
}
