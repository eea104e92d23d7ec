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
            esegui(w, d.azione);
            QApplication::processEvents();
            VerificaFinestre(w);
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
        }
        chiudi(w);
    }
}

} // namespace
