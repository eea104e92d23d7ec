#pragma once
// A window test that edits the first page of a document with the mouse, as its user does:
// the window opened on the recorded document, a 5 mm grid step, clicks at page millimetres,
// the window's close question and the page's commands as text.

#include "ClsComandi.h"
#include "FinestraStampaDiProva.h"
#include "MacchinaComandi.h"

#include <QLabel>
#include <QStringList>

#include <cmath>

// The pixel of the drawing surface at (x, y) mm of the page.
inline QPoint PixelPagina(const frmStampa &f, double x, double y)
{
    const double k = frmStampa::PxPerMm() * f.ScalaPagina();
    return QPoint(int(std::lround(x * k)), int(std::lround(y * k)));
}

class ProvaPaginaModificata : public ProvaFinestraStampa
{
protected:
    void TearDown() override
    {
        cls.ModifDoc = 0;
        ProvaFinestraStampa::TearDown();
    }
    // Ends the document recorded on `cls` and opens the window on it, unmarked as just
    // opened. Step 5 mm: each click goes to the pitch point above and left of it. Call it
    // under ASSERT_NO_FATAL_FAILURE.
    void ApriPagina()
    {
        cls.EndDoc();
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
        pic = win->findChild<QWidget *>(QStringLiteral("PicPrinter"));
        cls.ModifDoc = 0;
        QTest::mouseClick(win->findChild<QLabel *>(QStringLiteral("Label8")), Qt::LeftButton);
        win->Macchina().aiuti.PassoGridStep = 5;
    }
    void Clic(double x, double y, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseMove(pic, PixelPagina(*win, x, y));
        QTest::mouseClick(pic, b, {}, PixelPagina(*win, x, y));
    }
    // Closing the window: whether it asked to save (the scripted answer cancels the close).
    bool ChiusuraChiede()
    {
        const qsizetype prima = prompts.messaggi.size();
        win->close();
        bool chiesto = false;
        for (qsizetype i = prima; i < prompts.messaggi.size(); ++i)
            chiesto = chiesto || prompts.messaggi.at(i).titolo == QStringLiteral("Esci");
        return chiesto;
    }
    // The first page's commands, each as its kind and its string.
    QStringList Comandi()
    {
        QStringList r;
        for (const ClsComandi &c : cls.dati().Pagina(1).Comandi)
            r << c.NomeComando + QLatin1Char(' ') + c.StringaComando;
        return r;
    }
};
