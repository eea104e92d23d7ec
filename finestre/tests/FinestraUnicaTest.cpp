// One-at-a-time windows: loaded once, released by their close or destruction, and a
// hidden window keeping its state across closes.
#include <QCoreApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "finestre/FinestraUnica.h"

namespace {

// A child window as the program makes them: unloaded by its close, which it may refuse.
class Prova : public QWidget, public FinestraUnica<Prova>
{
public:
    static inline int caricamenti = 0;
    static inline bool rifiuta = false;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        if (rifiuta)
            e->ignore();
        else
            e->accept();
    }

private:
    friend class FinestraUnica<Prova>;
    Prova() { setAttribute(Qt::WA_DeleteOnClose); }
    void Form_Load() { ++caricamenti; }
};

// A window that lives hidden until shut-down: its close only hides it.
class Nascosta : public QWidget, public FinestraUnica<Nascosta>
{
public:
    static Nascosta &instance()
    {
        return *caricaCon([](Nascosta *) {});
    }

private:
    friend class FinestraUnica<Nascosta>;
    Nascosta() = default;
    void Form_Load() {}
};

class FinestraUnicaTest : public TestSupport::Sandbox
{
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        Prova::caricamenti = 0;
        Prova::rifiuta = false;
    }
    void TearDown() override
    {
        Prova::rifiuta = false;
        Prova::scarica();
        delete Nascosta::istanza();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FinestraFiglia::ImpostaArea(nullptr);
        Sandbox::TearDown();
    }
};

TEST_F(FinestraUnicaTest, OneWindowLoadedOnceAndReleasedByItsClose)
{
    const struct
    {
        const char *caso;
        bool inArea; // inside the main window's area, else top-level
    } casi[] = {{"finestra principale", false}, {"area dei documenti", true}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QMdiArea area;
        FinestraFiglia::ImpostaArea(c.inArea ? &area : nullptr);
        Prova::caricamenti = 0;

        Prova *w = Prova::mostra();
        EXPECT_EQ(Prova::mostra(), w); // the same window, brought to the front
        EXPECT_EQ(Prova::caricamenti, 1);
        EXPECT_EQ(qobject_cast<QMdiSubWindow *>(w->parentWidget()) != nullptr, c.inArea);

        // A refused close keeps the window and its registration.
        Prova::rifiuta = true;
        Prova::scarica();
        EXPECT_EQ(Prova::istanza(), w);
        // An accepted close releases it at once, before the window is deleted.
        Prova::rifiuta = false;
        Prova::scarica();
        EXPECT_FALSE(Prova::isLoaded());
        EXPECT_EQ(Prova::istanza(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The next request loads a new window.
        Prova::carica();
        EXPECT_EQ(Prova::caricamenti, 2);
        Prova::scarica();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FinestraFiglia::ImpostaArea(nullptr);
    }
}

TEST_F(FinestraUnicaTest, DestroyedWithoutCloseIsReleased)
{
    Prova *w = Prova::carica();
    delete w;
    EXPECT_FALSE(Prova::isLoaded());
}

TEST_F(FinestraUnicaTest, AHiddenWindowKeepsItsStateAcrossCloses)
{
    Nascosta &w = Nascosta::instance();
    w.setWindowTitle(QStringLiteral("stato"));
    w.show();
    w.close(); // hides it: the same window comes back, with what it held
    EXPECT_EQ(&Nascosta::instance(), &w);
    EXPECT_EQ(Nascosta::instance().windowTitle(), "stato");
    delete &w;
    EXPECT_FALSE(Nascosta::isLoaded());
}

} // namespace
