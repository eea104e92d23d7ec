// Where the child windows of the main window stand: every window of the program, in every
// arrangement of the "Finestra" menu with one to all of them open, at a first start and
// after a restart with stored placements of every kind, inside the visible work area and
// never smaller than the size at which its controls are whole.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <gtest/gtest.h>

#include "ProgrammaAvviato.h"
#include "archives/windows/SchedaProf.h"
#include "finestre/FinestraFiglia.h"
#include "report/windows/frmRel.h"
#include "ui/frmMain.h"
#include "ui/frmStatoProg.h"

namespace {

// Why the controls of `finestra` are not whole: a label or button narrower or lower than
// its text needs, a control smaller than the least it is made for (a box with scroll
// bars, a picture area that must show its drawing), or one standing partly outside what
// holds it (a scrolled view aside).
QStringList ControlliTagliati(QWidget *finestra)
{
    QStringList difetti;
    for (QWidget *c : finestra->findChildren<QWidget *>()) {
        if (!c->isVisibleTo(finestra))
            continue;
        auto *etichetta = qobject_cast<QLabel *>(c);
        auto *pulsante = qobject_cast<QAbstractButton *>(c);
        auto *vista = qobject_cast<QAbstractScrollArea *>(c);
        const QString testo = etichetta ? etichetta->text() : pulsante ? pulsante->text() : QString();
        const bool minimoProprio = !c->minimumSize().isEmpty();
        if (testo.isEmpty() && !vista && !minimoProprio)
            continue;
        bool parteDiVista = false; // a scroll bar or the viewport of a view: the view's own
        for (QWidget *p = c->parentWidget(); p && p != finestra; p = p->parentWidget())
            parteDiVista = parteDiVista || qobject_cast<QAbstractScrollArea *>(p);
        if (parteDiVista)
            continue;
        const QString nome = c->objectName() + QStringLiteral(" \"") + testo + QLatin1Char('"');
        // A label that wraps its words needs the height of its text at its width.
        QSize serve = etichetta && etichetta->wordWrap()
            ? QSize(etichetta->minimumSizeHint().width(), etichetta->heightForWidth(etichetta->width()))
            : testo.isEmpty() && !vista ? QSize(0, 0) : c->minimumSizeHint();
        serve = serve.expandedTo(c->minimumSize());
        if (c->width() < serve.width() || c->height() < serve.height())
            difetti << QStringLiteral("%1 %2x%3 < %4x%5").arg(nome).arg(c->width()).arg(c->height())
                           .arg(serve.width()).arg(serve.height());
        for (QWidget *p = c; p != finestra; p = p->parentWidget()) {
            QWidget *sopra = p->parentWidget();
            auto *scorre = qobject_cast<QAbstractScrollArea *>(sopra->parentWidget());
            if (scorre && (scorre->viewport() == sopra || sopra != scorre->viewport()))
                break; // reached by scrolling the view, or a part of the view itself
            if (!sopra->rect().contains(p->geometry())) {
                difetti << nome + QStringLiteral(" cut by ") + sopra->objectName();
                break;
            }
        }
    }
    return difetti;
}

// What a window is readable at, its frame aside: never less than two lines of its text,
// whatever the window says it needs (a window that gives no readable size comes back as a
// bare title bar).
QSize ContenutoLeggibile(const QMdiSubWindow *f)
{
    const QSize cornice = f->size() - f->widget()->size();
    const QSize riga(f->widget()->fontMetrics().averageCharWidth() * 10, f->widget()->fontMetrics().height() * 2);
    return (FinestraFiglia::DimensioneLeggibile(const_cast<QWidget *>(f->widget())) - cornice).expandedTo(riga);
}

// Whether the frame's title bar shows the whole title: the part of the bar the style gives
// the label at the frame's present width (inside a border of 4 pixels, as frames draw it)
// holds the title in the title bar's font, bold being the widest.
bool TitoloIntero(const QMdiSubWindow *f)
{
    QStyleOptionTitleBar o;
    o.initFrom(f);
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = f->windowFlags();
    o.titleBarState = int(f->windowState());
    o.text = f->windowTitle();
    o.rect = QRect(4, 4, f->width() - 8, f->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, f));
    const int etichetta = f->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarLabel, f).width();
    QFont font = f->font();
    font.setBold(true);
    return QFontMetrics(font).elidedText(f->windowTitle(), Qt::ElideRight, etichetta) == f->windowTitle();
}

QString Descrivi(const QMdiSubWindow *f)
{
    return QStringLiteral("%1 %2,%3 %4x%5")
        .arg(QLatin1String(f->widget()->metaObject()->className()))
        .arg(f->x())
        .arg(f->y())
        .arg(f->width())
        .arg(f->height());
}

class DisposizioniTest : public ProgrammaAvviato
{
protected:
    // The program as a user starts it, in a 1366x768 main window (the start-up screen
    // stays until closed).
    frmMain &avviaA(QSize dimensione = QSize(1366, 768), const QString &riga = kEsempio)
    {
        Main({riga, 600000});
        frmMain &w = frmMain::instance();
        w.Timer1_Timer();
        AttendiAvvio(w);
        w.showNormal();
        w.resize(dimensione);
        QApplication::processEvents();
        return w;
    }
    static QList<QMdiSubWindow *> aperte(const frmMain &w)
    {
        QList<QMdiSubWindow *> r;
        for (QMdiSubWindow *f : w.mdiArea()->subWindowList(QMdiArea::StackingOrder))
            if (!f->isHidden())
                r << f;
        return r;
    }
    // Every window in view, each readable, no title bar covered by a window in front of it.
    static void VerificaFinestre(const frmMain &w)
    {
        const QRect visibile(QPoint(0, 0), w.mdiArea()->viewport()->size());
        const QList<QMdiSubWindow *> finestre = aperte(w);
        for (qsizetype i = 0; i < finestre.size(); ++i) {
            const QMdiSubWindow *f = finestre[i];
            const QString nome = Descrivi(f);
            SCOPED_TRACE(nome.toStdString());
            EXPECT_TRUE(visibile.contains(f->geometry()))
                << "outside " << visibile.width() << "x" << visibile.height();
            const QSize minimo = FinestraFiglia::DimensioneLeggibile(f->widget());
            EXPECT_GE(f->width(), minimo.width());
            EXPECT_GE(f->height(), minimo.height());
            EXPECT_GE(f->widget()->width(), ContenutoLeggibile(f).width());
            EXPECT_GE(f->widget()->height(), ContenutoLeggibile(f).height());
            EXPECT_EQ(ControlliTagliati(f->widget()), QStringList());
            // The title bar, close button included, is not under a window in front.
            const QRect titolo(f->geometry().topLeft(), QSize(f->width(), f->widget()->mapTo(f, QPoint(0, 0)).y()));
            for (qsizetype j = i + 1; j < finestre.size(); ++j)
                EXPECT_FALSE(finestre[j]->geometry().intersects(titolo)) << "title under " << Descrivi(finestre[j]).toStdString();
        }
        EXPECT_FALSE(w.mdiArea()->horizontalScrollBar()->isVisibleTo(w.mdiArea()));
        EXPECT_FALSE(w.mdiArea()->verticalScrollBar()->isVisibleTo(w.mdiArea()));
    }
    // Closes the program without questions (each window records its placement).
    static void chiudi(frmMain &w)
    {
        for (QMdiSubWindow *f : w.mdiArea()->subWindowList())
            if (auto *scheda = qobject_cast<SchedaProf *>(f->widget()))
                scheda->modif = 0;
        Prog.ProgettoModificato = 0;
        for (const Toggle t : {Toggle::Geometria, Toggle::Vincolo, Toggle::Carichi})
            Finestre().ScriviModificato(t, 0);
        w.close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Every window of the program's list, opened one after the other; with one to all of
// them open, each arrangement keeps every window inside the visible work area, readable,
// and its title bar in view.
TEST_F(DisposizioniTest, EveryArrangementWithOneToAllWindowsOpenFitsTheWorkArea)
{
    frmMain &w = avviaA();
    maschera::unload(); // the start-up screen is one of the windows the list opens
    QApplication::processEvents();
    const struct
    {
        const char *azione;
        const char *nome;
    } disposizioni[] = {{"mnuFinSovr", "cascade"}, {"mnuFinOr", "tiled horizontally"}, {"mnuFinVert", "tiled vertically"}};
    QSet<QString> previste;
    for (const frmMain::FinestraArea &finestra : frmMain::FinestreFiglie()) {
        finestra.apri(w);
        QApplication::processEvents();
        previste << QLatin1String(finestra.classe);
        QSet<QString> viste;
        for (const QMdiSubWindow *f : aperte(w))
            viste << QLatin1String(f->widget()->metaObject()->className());
        // Every window in the work area is one of the program's list.
        EXPECT_EQ(viste, previste) << finestra.classe;
        for (const auto &d : disposizioni) {
            SCOPED_TRACE(std::string(d.nome) + ", up to " + finestra.classe);
            prompts.messaggi.clear();
            esegui(w, d.azione);
            QApplication::processEvents();
            VerificaFinestre(w);
            // Tiled, the windows stand side by side; where they cannot, the user is told.
            if (QLatin1String(d.azione) != QLatin1String("mnuFinSovr")) {
                bool sovrapposte = false;
                const QList<QMdiSubWindow *> tutte = aperte(w);
                for (qsizetype i = 0; i < tutte.size(); ++i)
                    for (qsizetype j = i + 1; j < tutte.size(); ++j)
                        sovrapposte = sovrapposte || tutte[i]->geometry().intersects(tutte[j]->geometry());
                EXPECT_EQ(prompts.messaggi.size(), sovrapposte ? 1 : 0) << prompts.ultimoTesto().toStdString();
                if (sovrapposte && !prompts.messaggi.isEmpty()) {
                    EXPECT_TRUE(prompts.messaggi[0].testo.startsWith(
                        QStringLiteral("Le finestre aperte non possono stare tutte affiancate")));
                }
            } else {
                EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
            }
            if (frmRel *rel = frmRel::istanza()) {
                // The button strip, in place of the chapter panel.
                rel->findChild<QPushButton *>(QStringLiteral("Command5"))->click();
                EXPECT_EQ(ControlliTagliati(rel), QStringList()) << "strip";
                rel->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
            }
        }
    }
    chiudi(w);
}

// A first start (no stored placement) opens the project state whole inside the work
// area, also when the work area gets smaller after it opened (the window system
// maximises the main window after the start-up step).
TEST_F(DisposizioniTest, FirstStartOpensTheProjectStateInsideTheWorkArea)
{
    const struct
    {
        QSize allAvvio, poi; // main window at the first tick, then
    } casi[] = {{{1366, 768}, {1366, 768}}, {{1600, 1000}, {1366, 768}}, {{1366, 768}, {1024, 600}}};
    for (const auto &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1x%2 then %3x%4")
                         .arg(c.allAvvio.width()).arg(c.allAvvio.height()).arg(c.poi.width()).arg(c.poi.height())
                         .toStdString());
        SaveSetting(TitoloProgramma, "frmStatoProg", "Top", "");
        Main({kEsempio, 600000});
        frmMain &w = frmMain::instance();
        w.showNormal();
        w.resize(c.allAvvio);
        QApplication::processEvents();
        w.Timer1_Timer();
        AttendiAvvio(w);
        ASSERT_TRUE(frmStatoProg::isLoaded());
        w.resize(c.poi);
        QApplication::processEvents();
        maschera::unload();
        QApplication::processEvents();
        VerificaFinestre(w);
        EXPECT_EQ(aperte(w).size(), 1);
        chiudi(w);
        // The next start is not a first one: forget what this one stored.
        for (const char *chiave : {"Top", "Left", "Width", "Height"})
            SaveSetting(TitoloProgramma, "frmStatoProg", chiave, "");
    }
}

// Each window's stored placement (every section the windows write when the program
// closes) set to values of every kind: after a restart every window comes back inside the
// work area and readable.
TEST_F(DisposizioniTest, StoredPlacementsOfEveryKindComeBackInsideAndReadable)
{
    frmMain &primo = avviaA();
    for (const frmMain::FinestraArea &finestra : frmMain::FinestreFiglie())
        finestra.apri(primo);
    QApplication::processEvents();
    chiudi(primo);
    // The sections the windows wrote their placement to.
    QSet<QString> sezioni;
    QFile file(SettingsStore::instance().filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QString &riga : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList campi = riga.split(QLatin1Char('\t'));
        if (campi.size() == 4 && campi[2] == QLatin1String("Left"))
            sezioni << campi[1];
    }
    EXPECT_GE(sezioni.size(), 6) << QStringList(sezioni.begin(), sezioni.end()).join(u' ').toStdString();

    const struct
    {
        const char *caso;
        const char *top, *left, *width, *height; // twips
    } casi[] = {
        {"zero", "0", "0", "0", "0"},
        {"no width, a height below zero", "600", "600", "0", "-100"},
        {"15 twips", "15", "15", "15", "15"},
        {"negative", "-3000", "-4500", "-3000", "-1500"},
        {"larger than the screen", "-60000", "-90000", "90000", "60000"},
        {"beyond the screen", "60000", "90000", "4500", "3000"},
        {"at the far corner, as large as the screen", "11520", "20490", "20490", "11520"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        for (const QString &sezione : sezioni) {
            SaveSetting(TitoloProgramma, sezione, "Top", QLatin1String(c.top));
            SaveSetting(TitoloProgramma, sezione, "Left", QLatin1String(c.left));
            SaveSetting(TitoloProgramma, sezione, "Width", QLatin1String(c.width));
            SaveSetting(TitoloProgramma, sezione, "Height", QLatin1String(c.height));
        }
        frmMain &w = avviaA();
        maschera::unload();
        QApplication::processEvents();
        for (const frmMain::FinestraArea &finestra : frmMain::FinestreFiglie()) {
            SCOPED_TRACE(finestra.classe);
            finestra.apri(w);
            QApplication::processEvents();
            // The window just opened is in front: nothing covers its title bar.
            const QList<QMdiSubWindow *> finestre = aperte(w);
            ASSERT_FALSE(finestre.isEmpty());
            QMdiSubWindow *f = finestre.last();
            const QRect visibile(QPoint(0, 0), w.mdiArea()->viewport()->size());
            EXPECT_TRUE(visibile.contains(f->geometry())) << Descrivi(f).toStdString();
            const QSize minimo = FinestraFiglia::DimensioneLeggibile(f->widget());
            EXPECT_GE(f->width(), minimo.width()) << Descrivi(f).toStdString();
            EXPECT_GE(f->height(), minimo.height()) << Descrivi(f).toStdString();
            EXPECT_GE(f->widget()->width(), ContenutoLeggibile(f).width()) << Descrivi(f).toStdString();
            EXPECT_GE(f->widget()->height(), ContenutoLeggibile(f).height()) << Descrivi(f).toStdString();
            EXPECT_EQ(ControlliTagliati(f->widget()), QStringList()) << Descrivi(f).toStdString();
            EXPECT_TRUE(TitoloIntero(f)) << Descrivi(f).toStdString() << " \"" << f->windowTitle().toStdString()
                                         << "\"";
        }
        chiudi(w);
    }
}

} // namespace

namespace {

// Every window of the program's list standing in the far corner of the work area, then the
// main window made narrower, shorter, both or larger: the window comes back whole into
// view in each direction the area lost (a window larger than the area stands at its
// near edge, the area scrolling to the rest).
TEST_F(DisposizioniTest, EveryWindowStaysInViewWhenTheWorkAreaShrinksInEitherDirection)
{
    const struct
    {
        const char *nome;
        int dx, dy; // change of the main window's size
    } casi[] = {{"narrower", -160, 0}, {"shorter", 0, -90}, {"both", -160, -90}, {"larger", 200, 150}};
    for (const frmMain::FinestraArea &finestra : frmMain::FinestreFiglie())
        for (const auto &c : casi) {
            SCOPED_TRACE(std::string(finestra.classe) + ", " + c.nome);
            for (int k = 0; k < NumeroToggle; ++k)
                SaveSetting(TitoloProgramma, "CheckAttivi", QString::number(k), "NO");
            frmMain &w = avviaA();
            maschera::unload();
            QApplication::processEvents();
            finestra.apri(w);
            QApplication::processEvents();
            const QList<QMdiSubWindow *> finestre = aperte(w);
            ASSERT_FALSE(finestre.isEmpty());
            QMdiSubWindow *f = finestre.last();
            const QSize vista = w.mdiArea()->viewport()->size();
            f->move(std::max(0, vista.width() - f->width()), std::max(0, vista.height() - f->height()));
            QApplication::processEvents();
            w.resize(w.size() + QSize(c.dx, c.dy));
            QApplication::processEvents();
            const QRect visibile(QPoint(0, 0), w.mdiArea()->viewport()->size());
            ASSERT_LT(visibile.height(), c.dy < 0 ? vista.height() : 100000) << "the area did not get shorter";
            ASSERT_LT(visibile.width(), c.dx < 0 ? vista.width() : 100000) << "the area did not get narrower";
            const QRect g = f->geometry();
            if (g.width() <= visibile.width())
                EXPECT_TRUE(g.left() >= 0 && g.right() <= visibile.right()) << Descrivi(f).toStdString();
            else
                EXPECT_EQ(g.left(), 0) << Descrivi(f).toStdString();
            if (g.height() <= visibile.height())
                EXPECT_TRUE(g.top() >= 0 && g.bottom() <= visibile.bottom()) << Descrivi(f).toStdString();
            else
                EXPECT_EQ(g.top(), 0) << Descrivi(f).toStdString();
            chiudi(w);
        }
}

// Every side-panel window of the program's list open at the exit: after a restart its
// window is open again and its toggle pressed, in the pressed colour, the verification
// window aside (never reopened at start-up, its toggle released).
TEST_F(DisposizioniTest, EverySidePanelToggleShowsItsWindowAfterARestart)
{
    for (const frmMain::FinestraArea &finestra : frmMain::FinestreFiglie()) {
        if (finestra.toggle < 0)
            continue;
        SCOPED_TRACE(finestra.classe);
        for (int k = 0; k < NumeroToggle; ++k)
            SaveSetting(TitoloProgramma, "CheckAttivi", QString::number(k), "NO");
        frmMain &primo = avviaA();
        finestra.apri(primo);
        QApplication::processEvents();
        chiudi(primo);

        frmMain &w = avviaA();
        bool aperta = false;
        for (const QMdiSubWindow *f : aperte(w))
            aperta = aperta || QLatin1String(f->widget()->metaObject()->className()) == QLatin1String(finestra.classe);
        const bool attesa = QLatin1String(finestra.classe) != QLatin1String("frmVerifica");
        EXPECT_EQ(aperta, attesa);
        const QPushButton *toggle = w.Check1(finestra.toggle);
        EXPECT_EQ(toggle->isChecked(), attesa);
        EXPECT_EQ(toggle->palette().color(QPalette::Button) == QColor(255, 255, 128), attesa);
        chiudi(w);
    }
}

} // namespace
