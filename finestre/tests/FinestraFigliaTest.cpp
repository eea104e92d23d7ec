// Child windows of the main window: they open whole inside the visible area and stay in
// view when the area shrinks.
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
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

// A window put into the area by other means than the holder opens whole in view too.
// When the area gets smaller (the main window made smaller, or maximised by the window
// system after the start-up placed its windows) the window comes back into view, made
// smaller no further than it allows; one that needs more than the area is reached by
// scrolling.
TEST_F(FinestraFigliaTest, AWindowAddedDirectlyOpensInsideAndComesBackIntoViewWhenTheAreaShrinks)
{
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *contenuto = new QWidget;
    contenuto->setMinimumSize(350, 150);
    QMdiSubWindow *cornice = area.addSubWindow(contenuto);
    cornice->resize(900, 700);
    cornice->move(400, 300);
    cornice->show();
    EXPECT_TRUE(QRect(QPoint(0, 0), area.viewport()->size()).contains(cornice->geometry()))
        << cornice->x() << "," << cornice->y() << " " << cornice->width() << "x" << cornice->height();

    const struct
    {
        QSize area;
        bool scorre; // smaller than the window can be
    } casi[] = {{{500, 300}, false}, {{450, 260}, false}, {{300, 120}, true}};
    for (const auto &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.area.width()).arg(c.area.height()).toStdString());
        area.resize(600, 400);
        QCoreApplication::processEvents();
        cornice->setGeometry(area.viewport()->width() - 300, area.viewport()->height() - 200, 300, 200);
        area.resize(c.area);
        QCoreApplication::processEvents();
        const QSize vista = area.viewport()->size();
        EXPECT_GE(contenuto->width(), 350);
        EXPECT_GE(contenuto->height(), 150);
        EXPECT_EQ(QRect(QPoint(0, 0), vista).contains(cornice->geometry()), !c.scorre)
            << cornice->x() << "," << cornice->y() << " " << cornice->width() << "x" << cornice->height();
        EXPECT_GE(cornice->x(), 0);
        EXPECT_GE(cornice->y(), 0);
        EXPECT_GE(area.horizontalScrollBar()->maximum(), cornice->geometry().right() + 1 - vista.width());
        EXPECT_GE(area.verticalScrollBar()->maximum(), cornice->geometry().bottom() + 1 - vista.height());
    }
    delete cornice;
}

// A window that places its controls by hand gives itself a minimum size; one with a
// layout needs what its layout needs. The frame adds its borders and title bar, a size
// stored smaller comes back as large, and no arrangement makes it smaller.
class AMano : public QWidget, public FinestraUnica<AMano>
{
    friend class FinestraUnica<AMano>;
    AMano()
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setMinimumSize(380, 260);
    }
    void Form_Load()
    {
        FinestraFiglia::Contenitore(this)->resize(500, 400);
        FinestraFiglia::LeggiPosizione(this, QStringLiteral("AMano"), true);
    }
};

TEST_F(FinestraFigliaTest, AStoredSizeBelowTheReadableOneComesBackReadable)
{
    SaveSetting(TitoloProgramma, "AMano", "Width", "150"); // 10 pixels
    SaveSetting(TitoloProgramma, "AMano", "Height", "150");
    AMano *w = AMano::mostra();
    QWidget *cornice = FinestraFiglia::Contenitore(w);
    const QSize minimo = FinestraFiglia::DimensioneLeggibile(w);
    EXPECT_GT(minimo.width(), 380); // with the frame's borders
    EXPECT_GT(minimo.height(), 260); // and its title bar
    EXPECT_GE(cornice->width(), minimo.width());
    EXPECT_GE(cornice->height(), minimo.height());
    EXPECT_GE(w->width(), 380);
    EXPECT_GE(w->height(), 260);
    AMano::scarica();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Side by side or one above the other, windows share the area: one that needs more than
// its share keeps what it needs and the others share the rest; windows that do not fit in
// one row or column form a grid; windows that no grid holds overlap inside the area
// without covering a title bar. Only a window larger than the area goes beyond it.
TEST_F(FinestraFigliaTest, ArrangementsKeepEveryWindowReadableInsideTheAreaWithItsTitleBarInView)
{
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.resize(1100, 600);
    QCoreApplication::processEvents();
    const struct
    {
        const char *caso;
        FinestraFiglia::Disposizione disposizione;
        QList<QSize> minimi; // of the windows' contents
        bool sovrapposte;    // no grid holds them side by side
        bool scorre;         // a window larger than the area
    } casi[] = {
        {"side by side, one wide", FinestraFiglia::Disposizione::Verticale,
         {{50, 50}, {50, 50}, {400, 50}, {50, 50}, {50, 50}, {50, 50}}, false, false},
        {"side by side, too many for one row: two rows", FinestraFiglia::Disposizione::Verticale,
         {{300, 50}, {300, 50}, {300, 50}, {300, 50}}, false, false},
        {"one above the other, one tall", FinestraFiglia::Disposizione::Orizzontale,
         {{50, 50}, {50, 300}, {50, 50}}, false, false},
        {"one above the other, too tall for one column: two columns", FinestraFiglia::Disposizione::Orizzontale,
         {{50, 250}, {50, 250}, {50, 250}}, false, false},
        {"side by side, no grid holds them", FinestraFiglia::Disposizione::Verticale,
         {{900, 350}, {900, 350}}, true, false},
        {"one above the other, no grid holds them", FinestraFiglia::Disposizione::Orizzontale,
         {{700, 400}, {700, 300}, {200, 100}}, true, false},
        {"cascaded", FinestraFiglia::Disposizione::Cascata, {{50, 50}, {900, 500}, {50, 400}}, true, false},
        {"cascaded, one larger than the area", FinestraFiglia::Disposizione::Cascata,
         {{50, 50}, {1200, 50}, {50, 50}}, true, true},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QList<QMdiSubWindow *> finestre;
        for (const QSize &m : c.minimi) {
            auto *contenuto = new QWidget;
            contenuto->setMinimumSize(m);
            QMdiSubWindow *f = area.addSubWindow(contenuto);
            f->resize(120, 90);
            f->show();
            finestre << f;
        }
        FinestraFiglia::Disponi(&area, c.disposizione);
        QCoreApplication::processEvents();
        const QSize vista = area.viewport()->size();
        const QList<QMdiSubWindow *> pila = area.subWindowList(QMdiArea::StackingOrder);
        QRect unione;
        bool sovrapposte = false;
        for (qsizetype i = 0; i < finestre.size(); ++i) {
            const QMdiSubWindow *f = finestre[i];
            EXPECT_GE(f->widget()->width(), c.minimi[i].width()) << i;
            EXPECT_GE(f->widget()->height(), c.minimi[i].height()) << i;
            EXPECT_GE(f->x(), 0) << i;
            EXPECT_GE(f->y(), 0) << i;
            unione |= f->geometry();
            const QRect titolo(f->pos(), QSize(f->width(), f->widget()->mapTo(f, QPoint(0, 0)).y()));
            for (qsizetype j = pila.indexOf(f) + 1; j < pila.size(); ++j)
                EXPECT_FALSE(pila[j]->geometry().intersects(titolo)) << i << " under " << pila.indexOf(f);
            for (qsizetype j = i + 1; j < finestre.size(); ++j)
                sovrapposte = sovrapposte || f->geometry().intersects(finestre[j]->geometry());
        }
        EXPECT_EQ(sovrapposte, c.sovrapposte);
        EXPECT_EQ(!QRect(QPoint(0, 0), vista).contains(unione), c.scorre);
        EXPECT_GE(area.horizontalScrollBar()->maximum(), unione.right() + 1 - vista.width());
        EXPECT_GE(area.verticalScrollBar()->maximum(), unione.bottom() + 1 - vista.height());
        if (c.disposizione != FinestraFiglia::Disposizione::Cascata && !c.sovrapposte) {
            // Shared whole: the grid fills the area.
            EXPECT_EQ(unione.size(), vista);
        }
        qDeleteAll(finestre);
    }
}

} // namespace
