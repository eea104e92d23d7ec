// The report window on its own: whatever changes the project's data or the report header
// while the window shows a composed report, the program's next wait for the user finds the
// report dropped and the chapters offered again; a change to what no report prints keeps it.
#include <QCheckBox>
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

// "Salva su File" in every state the window can be in: only a report composed from the data as
// they are is written; otherwise no file is made, and the user is told why.
TEST_F(FrmRelDatiTest, OnlyAComposedReportIsSaved)
{
    auto compila = [](frmRel *w) {
        QTest::mouseClick(w->Picture1()->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
    };
    auto annulla = [](frmRel *w) {
        QTest::mouseClick(w->Picture1()->findChild<QPushButton *>(QStringLiteral("Command5")), Qt::LeftButton);
    };
    auto paragrafi = [](frmRel *w) {
        QTest::mouseClick(w->Frame1()->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
    };
    enum Esito
    {
        Scritta,
        DaComporre,
        Superata
    };
    const struct
    {
        const char *caso;
        std::function<void(frmRel *)> porta; // from the window just opened, chapter panel up
        Esito esito;
    } casi[] = {
        {"mai compilata, pannello annullato", annulla, DaComporre},
        {"compilata", compila, Scritta},
        {"compilata, azzerata da un cambiamento, pannello annullato",
         [&](frmRel *w) {
             compila(w);
             ASSERT_TRUE(PannelloDopo(w, [] { Prog.LuceSolaio = 7; }, 20));
             annulla(w);
         },
         DaComporre},
        {"compilata, pannello riaperto e annullato",
         [&](frmRel *w) {
             compila(w);
             paragrafi(w);
             annulla(w);
         },
         DaComporre},
        {"compilata senza paragrafi",
         [&](frmRel *w) {
             for (int i = 1; i <= 6; ++i)
                 w->Check1(i)->setChecked(false);
             compila(w);
         },
         DaComporre},
        {"compilata, dati cambiati prima che la finestra li veda",
         [&](frmRel *w) {
             compila(w);
             Prog.LuceSolaio = 7;
         },
         Superata},
        {"compilata, poi di nuovo compilata dopo il pannello",
         [&](frmRel *w) {
             compila(w);
             paragrafi(w);
             compila(w);
         },
         Scritta},
    };
    int n = 0;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        frmRel::scarica();
        Prog = TestSupport::EsempioProgetto();
        Prog.VerificaEseguita = 1;
        frmRel *w = frmRel::mostra();
        w->SelezionaParagrafi();
        c.porta(w);
        ASSERT_FALSE(w->Frame1()->isHidden()); // the button is there to be pressed
        const QString file = percorso(QStringLiteral("relazione%1.rtf").arg(++n));
        prompts.messaggi.clear();
        prompts.nomiFile.clear();
        shell.richieste.clear();
        prompts.nomeFile(file);
        QTest::mouseClick(w->Frame1()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        QFile scritto(file);
        if (c.esito == Scritta) {
            EXPECT_TRUE(prompts.messaggi.isEmpty());
            ASSERT_TRUE(scritto.open(QIODevice::ReadOnly));
            const QByteArray rtf = scritto.readAll();
            EXPECT_TRUE(rtf.contains("PREMESSA"));
            EXPECT_FALSE(rtf.contains("Selezionare Paragrafi"));
            continue;
        }
        EXPECT_FALSE(scritto.exists());
        EXPECT_TRUE(shell.richieste.isEmpty());
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].titolo, u"Salva File Relazione di Calcolo");
        EXPECT_EQ(prompts.messaggi[0].testo.startsWith(u"Non c'è una relazione da salvare: occorre prima compilarla."),
                  c.esito == DaComporre)
            << prompts.messaggi[0].testo.toStdString();
        EXPECT_EQ(prompts.messaggi[0].testo.startsWith(u"La relazione non è stata salvata: i dati del progetto"),
                  c.esito == Superata)
            << prompts.messaggi[0].testo.toStdString();
        // The dialog was not even offered.
        EXPECT_EQ(prompts.nomiFile.size(), 1);
    }
    frmRel::scarica();
}
