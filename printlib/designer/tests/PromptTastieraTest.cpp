// What the user types while a command awaits it goes to the command's prompt, wherever on the
// command bar the user clicked and whatever control had the keyboard before: the zoom list
// keeps its zoom, and the command takes the typed point and then the typed radius.
#include "FinestraAnteprima.h"
#include "MacchinaComandi.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "FinestraStampaDiProva.h"
#include "frmStampa.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

class PromptTastiera : public ProvaFinestraStampa
{
protected:
    void Apri(clsModStampa &doc)
    {
        doc.Anteprima(true);
        doc.TipoDocumento(QStringLiteral("Modello Fattura"));
        doc.PaperSize(Dimensioni_Foglio::a4);
        doc.NewPage(); // two pages: the page box takes what is typed
        doc.EndDoc();
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(doc, win));
        win->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    }
    // Keys typed where the keyboard is, as the user types them.
    static void Digita(const QString &testo, bool invio = true)
    {
        QWidget *f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr) << "nothing has the keyboard";
        QTest::keyClicks(f, testo);
        if (invio)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
};

TEST_F(PromptTastiera, CioCheSiDigitaVaAlComandoDovunqueSiCliccaNellaBarra)
{
    // Each place of the command bar a user may click to type: the prompts, their boxes (greyed
    // or not) and the bar's own ground between them; the keyboard before in the zoom list, just
    // chosen, or in the page box.
    for (const char *prima : {"CmbZoom", "TxtPag"})
        for (const char *dove : {"Label2", "Text2", "Label1", "Text1", "PicComandi"}) {
            SCOPED_TRACE(std::string(prima) + ", " + dove);
            clsModStampa doc;
            ASSERT_NO_FATAL_FAILURE(Apri(doc));
            auto *zoom = win->findChild<QComboBox *>(QStringLiteral("CmbZoom"));
            auto *barra = win->findChild<QToolBar *>(QStringLiteral("Toolbar1_2"));
            ASSERT_NE(zoom, nullptr);
            ASSERT_NE(barra, nullptr);
            QTest::mouseClick(barra->widgetForAction(barra->findChild<QAction *>(QStringLiteral("Cerchio"))),
                              Qt::LeftButton);
            ASSERT_EQ(win->Macchina().NomeNormalizzato(), QStringLiteral("Cerchio"));
            // The zoom chosen from its list, which a click leaves with the keyboard.
            zoom->setFocus(Qt::MouseFocusReason);
            zoom->setCurrentIndex(zoom->findData(30));
            emit zoom->activated(zoom->currentIndex());
            ASSERT_EQ(zoom->currentData().toInt(), 30);
            if (QByteArray(prima) == "TxtPag") {
                auto *pagina = win->findChild<QLineEdit *>(QStringLiteral("TxtPag"));
                ASSERT_NE(pagina, nullptr);
                QTest::mouseClick(pagina, Qt::LeftButton);
                ASSERT_TRUE(pagina->hasFocus());
            }

            auto *w = win->findChild<QWidget *>(QString::fromLatin1(dove));
            ASSERT_NE(w, nullptr);
            // On the bar's ground: right of the first box, before the printer's caption.
            const QPoint punto = QByteArray(dove) == "PicComandi"
                ? QPoint(win->findChild<QLineEdit *>(QStringLiteral("Text1"))->geometry().right() + 3, w->height() / 2)
                : QPoint(4, w->height() / 2);
            // The pointer crossed the page on its way: the prompt shows where it went.
            QWidget *pagina = win->findChild<QWidget *>(QStringLiteral("PicPrinter"));
            ASSERT_NE(pagina, nullptr);
            QTest::mouseMove(pagina, QPoint(120, 150));
            ASSERT_FALSE(win->Macchina().barra.Text1.isEmpty());
            QTest::mouseClick(w, Qt::LeftButton, {}, punto);
            ASSERT_NO_FATAL_FAILURE(Digita(QStringLiteral("50;80")));
            EXPECT_EQ(zoom->currentData().toInt(), 30);
            const MacchinaComandi &m = win->Macchina();
            EXPECT_EQ(m.NomeNormalizzato(), QStringLiteral("Cerchio"));
            EXPECT_EQ(m.FaseComando, 1);
            EXPECT_EQ(m.ComandoInCorso.x1, 50.0f);
            EXPECT_EQ(m.ComandoInCorso.y1, 80.0f);
            EXPECT_EQ(win->findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("Raggio: "));

            // The radius follows, typed where the prompt now is, over the radius the trace wrote.
            QTest::mouseMove(pagina, QPoint(200, 150));
            ASSERT_FALSE(win->Macchina().barra.Text2.isEmpty());
            ASSERT_NO_FATAL_FAILURE(Digita(QStringLiteral("25")));
            EXPECT_EQ(zoom->currentData().toInt(), 30);
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
            const QList<ClsComandi> &comandi = doc.dati().Pagina(1).Comandi;
            ASSERT_FALSE(comandi.isEmpty());
            EXPECT_EQ(comandi.last().NomeComando, QStringLiteral("Cerchio"));
            EXPECT_TRUE(
                comandi.last().StringaComando.startsWith(QStringLiteral("|x1=50,000|y1=80,000|x2=75,000|y2=80,000|")))
                << comandi.last().StringaComando.toStdString();
            doc.dati().finestra = nullptr;
            win.reset();
        }
}

} // namespace
