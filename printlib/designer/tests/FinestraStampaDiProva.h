#pragma once
// The preview window opened on a test's document as ending the document opens it, but
// without waiting for it to close: built, shown at the test screen size and exposed; and a
// fixture that closes it after the test.

#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "frmStampa.h"

#include "platform/Prompts.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Starts recording a document of type `tipoDocumento` for the preview, by a host named
// "Prova", on an A4 portrait sheet: the commands added next go to its first page.
inline void IniziaDocumentoDiProva(clsModStampa &cls, const QString &tipoDocumento = QStringLiteral("Fattura"))
{
    cls.Anteprima(true);
    cls.NomeSoftware(QStringLiteral("Prova"));
    cls.TipoDocumento(tipoDocumento);
    cls.PaperSize(Dimensioni_Foglio::a4);
    cls.Orientation(OrientamentoDelFoglio::Verticale);
}

// The window on `cls`, its first page drawn and its form set, not yet shown.
inline std::unique_ptr<frmStampa> CreaFinestraStampa(clsModStampa &cls)
{
    auto win = std::make_unique<frmStampa>();
    cls.dati().ImpostaUscita(win->PicPrinter());
    win->Init(cls);
    cls.dati().finestra = win.get();
    win->ShowFirstPage();
    win->ImpostaForm();
    return win;
}

// Shows the window (at 1366 x 768 unless `grandezzaSchermo` is false) and waits for it.
inline void MostraFinestraStampa(frmStampa &win, bool grandezzaSchermo = true)
{
    if (grandezzaSchermo)
        win.resize(1366, 768);
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
}

// Both of the above; call it under ASSERT_NO_FATAL_FAILURE.
inline void ApriFinestraStampa(clsModStampa &cls, std::unique_ptr<frmStampa> &win)
{
    win = CreaFinestraStampa(cls);
    MostraFinestraStampa(*win);
}

// A window test on `cls`: scripted message boxes, and the window `win` (with its drawing
// surface `pic`) closed at the end when the test opened it.
class ProvaFinestraStampa : public testing::Test
{
protected:
    void SetUp() override { Prompts::setInstance(&prompts); }
    void TearDown() override
    {
        ChiudiFinestra();
        Prompts::setInstance(nullptr);
    }
    void ChiudiFinestra()
    {
        if (win) {
            cls.dati().finestra = nullptr;
            win.reset();
        }
    }

    ScriptedPrompts prompts;
    clsModStampa cls;
    std::unique_ptr<frmStampa> win;
    QWidget *pic = nullptr;
};
