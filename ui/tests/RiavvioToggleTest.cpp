// The side-panel windows come back as the user left them, each through the start-up the
// program runs (its own timer, after the main window is shown): every window of the
// program's list opened by a click on its toggle, the program left through "Esci" and
// started again; the window is open, its toggle pressed and lit, and one click on the
// toggle closes it.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "ProgrammaAvviato.h"

namespace {

const QColor kAcceso(255, 255, 128);

class RiavvioToggleTest : public ProgrammaAvviato
{
protected:
    // As main() starts the program: no tick run by hand, the start-up step comes from the
    // main window's own timer.
    frmMain &avviaComeMain()
    {
        Main({QString(), 10});
        frmMain &w = frmMain::instance();
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.avvioCompleto(); }));
        QApplication::processEvents();
        return w;
    }
    static void esci(frmMain &w)
    {
        Prog.ProgettoModificato = 0;
        w.azione(QStringLiteral("mnuEsci"))->trigger();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(frmMain::isLoaded());
    }
    static bool aperta(const frmMain &w, const char *classe)
    {
        for (const QMdiSubWindow *f : w.mdiArea()->subWindowList())
            if (!f->isHidden() && f->widget() && QLatin1String(f->widget()->metaObject()->className()) == QLatin1String(classe))
                return true;
        return false;
    }
    static bool acceso(const QPushButton *b) { return b->palette().color(QPalette::Button) == kAcceso; }
};

} // namespace

TEST_F(RiavvioToggleTest, EveryToggleIsLitAfterARestartAndOneClickClosesItsWindow)
{
    for (const frmMain::FinestraArea &finestra : frmMain::FinestreFiglie()) {
        // The verification window is never reopened at start-up.
        if (finestra.toggle < 0 || finestra.toggle == 4)
            continue;
        SCOPED_TRACE(finestra.classe);
        for (int k = 0; k < 7; ++k)
            SaveSetting(TitoloProgramma, "CheckAttivi", QString::number(k), "NO");

        frmMain &primo = avviaComeMain();
        QPushButton *toggle = primo.Check1(finestra.toggle);
        ASSERT_FALSE(toggle->isChecked());
        QTest::mouseClick(toggle, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return aperta(primo, finestra.classe); }));
        ASSERT_TRUE(toggle->isChecked());
        esci(primo);

        frmMain &w = avviaComeMain();
        toggle = w.Check1(finestra.toggle);
        EXPECT_TRUE(aperta(w, finestra.classe));
        EXPECT_TRUE(toggle->isChecked());
        EXPECT_TRUE(acceso(toggle));
        // One click on the lit toggle closes the window and puts the toggle out.
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !aperta(w, finestra.classe); }));
        EXPECT_FALSE(toggle->isChecked());
        EXPECT_FALSE(acceso(toggle));
        esci(w);
    }
}
