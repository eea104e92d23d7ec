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
// When the area gets smaller the window stays where it is and the area scrolls to it.
TEST_F(FinestraFigliaTest, AWindowAddedDirectlyOpensInsideAndIsReachedByScrollingWhenTheAreaShrinks)
{
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QMdiSubWindow *cornice = area.addSubWindow(new QWidget);
    cornice->resize(900, 700);
    cornice->move(400, 300);
    cornice->show();
    EXPECT_TRUE(QRect(QPoint(0, 0), area.viewport()->size()).contains(cornice->geometry()))
        << cornice->x() << "," << cornice->y() << " " << cornice->width() << "x" << cornice->height();

    // The area gets smaller (the main window made smaller by the user).
    cornice->resize(300, 200);
    const QPoint prima(area.viewport()->width() - 300, area.viewport()->height() - 200);
    cornice->move(prima);
    area.resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(cornice->pos(), prima);
    const QSize vista = area.viewport()->size();
    EXPECT_GE(area.horizontalScrollBar()->maximum(), cornice->geometry().right() + 1 - vista.width());
    EXPECT_GE(area.verticalScrollBar()->maximum(), cornice->geometry().bottom() + 1 - vista.height());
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
// its share keeps what it needs and the others share the rest, so nothing overlaps and
// the area scrolls only when the windows need more than it has, in every arrangement.
TEST_F(FinestraFigliaTest, ArrangementsShareTheAreaWithoutGoingBelowAnyMinimum)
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
        bool scorre;         // the windows need more than the area
    } casi[] = {
        {"side by side, one wide", FinestraFiglia::Disposizione::Verticale,
         {{50, 50}, {50, 50}, {400, 50}, {50, 50}, {50, 50}, {50, 50}}, false},
        {"side by side, too many wide ones", FinestraFiglia::Disposizione::Verticale,
         {{300, 50}, {300, 50}, {300, 50}, {300, 50}}, true},
        {"one above the other, one tall", FinestraFiglia::Disposizione::Orizzontale,
         {{50, 50}, {50, 300}, {50, 50}}, false},
        {"one above the other, too tall", FinestraFiglia::Disposizione::Orizzontale,
         {{50, 250}, {50, 250}, {50, 250}}, true},
        {"cascaded, one larger than the area", FinestraFiglia::Disposizione::Cascata,
         {{50, 50}, {1200, 50}, {50, 50}}, true},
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
        QRect unione;
        for (qsizetype i = 0; i < finestre.size(); ++i) {
            const QMdiSubWindow *f = finestre[i];
            EXPECT_GE(f->widget()->width(), c.minimi[i].width()) << i;
            EXPECT_GE(f->widget()->height(), c.minimi[i].height()) << i;
            unione |= f->geometry();
            for (qsizetype j = i + 1; j < finestre.size(); ++j) {
                if (c.disposizione == FinestraFiglia::Disposizione::Cascata) {
                    EXPECT_GT(finestre[j]->y(), f->y() + f->widget()->mapTo(f, QPoint(0, 0)).y() - 1) << i;
                } else {
                    EXPECT_FALSE(f->geometry().intersects(finestre[j]->geometry())) << i << " " << j;
                }
            }
        }
        const bool fuori = !QRect(QPoint(0, 0), vista).contains(unione);
        EXPECT_EQ(fuori, c.scorre);
        EXPECT_GE(area.horizontalScrollBar()->maximum(), unione.right() + 1 - vista.width());
        EXPECT_GE(area.verticalScrollBar()->maximum(), unione.bottom() + 1 - vista.height());
        if (c.disposizione != FinestraFiglia::Disposizione::Cascata && !c.scorre) {
            // Shared whole: the row fills the area.
            const bool affiancate = c.disposizione == FinestraFiglia::Disposizione::Verticale;
            EXPECT_EQ(affiancate ? unione.width() : unione.height(), affiancate ? vista.width() : vista.height());
        }
        qDeleteAll(finestre);
    }
}

} // namespace
