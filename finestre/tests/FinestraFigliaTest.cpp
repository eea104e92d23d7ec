// Child windows of the main window: they open whole inside the visible area and stay in
// view when the area shrinks.
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/Programma.h"
#include "finestre/FinestraUnica.h"
#include "platform/SettingsStore.h"

namespace {

// A child window that takes a size of its own and then its stored placement on loading,
// as the program's windows do.
class Collocata : public QWidget, public FinestraUnica<Collocata>
{
public:
    static inline QSize dimensione;

private:
    friend class FinestraUnica<Collocata>;
    Collocata() { setAttribute(Qt::WA_DeleteOnClose); }
    void Form_Load()
    {
        FinestraFiglia::Contenitore(this)->resize(dimensione);
        FinestraFiglia::LeggiPosizione(this, QStringLiteral("Collocata"), false);
    }
};

class FinestraFigliaTest : public TestSupport::Sandbox
{
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        area.resize(600, 400);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        FinestraFiglia::ImpostaArea(&area);
    }
    void TearDown() override
    {
        Collocata::scarica();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FinestraFiglia::ImpostaArea(nullptr);
        Sandbox::TearDown();
    }
    QMdiArea area;
};

// Whatever its size and stored placement, a window opens whole inside the visible area;
// a placement that is already inside is kept as stored.
TEST_F(FinestraFigliaTest, OpensWholeInsideTheVisibleArea)
{
    const struct
    {
        const char *caso;
        QSize dimensione;
        QString top, left; // twips; empty: none stored
        QPoint attesa;     // expected top-left; (-1, -1) any; (-2, -2) the bottom-right corner
    } casi[] = {
        {"larger than the area, no placement", {900, 700}, {}, {}, {0, 0}},
        {"stored far to the right and below", {300, 200}, "30000", "45000", {-2, -2}},
        {"stored above and to the left", {300, 200}, "-3000", "-1500", {0, 0}},
        {"stored inside", {300, 200}, "1500", "750", {50, 100}},
        {"no placement", {300, 200}, {}, {}, {-1, -1}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Collocata::dimensione = c.dimensione;
        SaveSetting(TitoloProgramma, "Collocata", "Top", c.top);
        SaveSetting(TitoloProgramma, "Collocata", "Left", c.left);
        Collocata *w = Collocata::mostra();
        QWidget *cornice = FinestraFiglia::Contenitore(w);
        ASSERT_NE(cornice, w);
        EXPECT_TRUE(QRect(QPoint(0, 0), area.viewport()->size()).contains(cornice->geometry()))
            << cornice->geometry().x() << "," << cornice->geometry().y() << " " << cornice->width() << "x"
            << cornice->height();
        const QSize vista = area.viewport()->size();
        if (c.attesa.x() >= 0) {
            EXPECT_EQ(cornice->pos(), c.attesa);
        } else if (c.attesa.x() == -2) {
            EXPECT_EQ(cornice->pos(), QPoint(vista.width() - cornice->width(), vista.height() - cornice->height()));
        }
        EXPECT_EQ(area.activeSubWindow(), cornice); // in front
        Collocata::scarica();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A window put into the area by other means than the holder opens whole in view too,
// and stays in view.
TEST_F(FinestraFigliaTest, AWindowAddedDirectlyOpensInsideAndStaysInViewWhenTheAreaShrinks)
{
    QMdiSubWindow *cornice = area.addSubWindow(new QWidget);
    cornice->resize(900, 700);
    cornice->move(400, 300);
    cornice->show();
    EXPECT_TRUE(QRect(QPoint(0, 0), area.viewport()->size()).contains(cornice->geometry()))
        << cornice->x() << "," << cornice->y() << " " << cornice->width() << "x" << cornice->height();

    // The area gets smaller (the main window maximised by the window manager, or made
    // smaller by the user): its windows come back into view.
    cornice->resize(300, 200);
    cornice->move(area.viewport()->width() - 300, area.viewport()->height() - 200);
    area.resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_TRUE(QRect(QPoint(0, 0), area.viewport()->size()).contains(cornice->geometry()))
        << cornice->x() << "," << cornice->y() << " " << cornice->width() << "x" << cornice->height();
    delete cornice;
}

} // namespace
