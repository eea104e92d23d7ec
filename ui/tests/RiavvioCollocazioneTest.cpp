// Every window of the program's list left minimised, maximised or normal when the program
// closes through "Esci": at the next start it comes back shown normally where the user last
// had it so (as large, for the windows that keep their size), never smaller than its
// readable size, and its side-panel toggle is lit. The archive lists keep their state too.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

#include "ProgrammaAvviato.h"
#include "archives/windows/SchedaProf.h"
#include "finestre/FinestraFiglia.h"
#include "ui/maschera.h"

// Rectangles and points printed as a reader checks them.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
inline void PrintTo(const QPoint &p, std::ostream *os)
{
    *os << p.x() << "," << p.y();
}
QT_END_NAMESPACE

namespace {

// What each window keeps of its placement when the program closes.
enum class Conserva
{
    PosizioneEDimensione, // comes back where it stood, at its size
    Posizione,            // comes back where it stood, at its own size
    PosizioneEAltezza,    // the results: where it stood, as high, at least as wide (wider for a long line)
    StatoECollocazione,   // the archive lists: their state too; a minimised one comes back minimised
    Niente,               // opens at its own place every time
};

std::optional<Conserva> Conservato(QLatin1String classe)
{
    const struct
    {
        const char *classe;
        Conserva conserva;
    } tabella[] = {
        {"frmStatoProg", Conserva::PosizioneEDimensione},
        {"frmVerifica", Conserva::PosizioneEAltezza},
        {"frmRel", Conserva::PosizioneEDimensione},
        {"cargeom", Conserva::Posizione},
        {"Vincolo", Conserva::Posizione},
        {"sovraccarichi", Conserva::Posizione},
        {"FrmListaAcciaio", Conserva::StatoECollocazione},
        {"FrmListaSezProf", Conserva::StatoECollocazione},
        {"SchedaAcciaio", Conserva::Niente},
        {"SchedaProf", Conserva::Niente},
        {"maschera", Conserva::Niente},
    };
    for (const auto &r : tabella)
        if (classe == QLatin1String(r.classe))
            return r.conserva;
    return std::nullopt;
}

enum class Stato
{
    Normale,
    Ridotta,
    Ingrandita
};

class RiavvioCollocazioneTest : public ProgrammaAvviato
{
protected:
    // The example project in a 1366x768 main window, from before the start-up step
    // reopens the windows of the last session.
    frmMain &avviaA()
    {
        Main({kEsempio, 600000});
        frmMain &w = frmMain::instance();
        w.showNormal();
        w.resize(1366, 768);
        QApplication::processEvents();
        w.Timer1_Timer();
        AttendiAvvio(w);
        QApplication::processEvents();
        return w;
    }
    static QMdiSubWindow *cornice(const frmMain &w, const char *classe)
    {
        for (QMdiSubWindow *f : w.mdiArea()->subWindowList())
            if (!f->isHidden() && f->widget()
                && QLatin1String(f->widget()->metaObject()->className()) == QLatin1String(classe))
                return f;
        return nullptr;
    }
    // "Esci" without questions: every window records its placement as it closes.
    static void esci(frmMain &w)
    {
        for (QMdiSubWindow *f : w.mdiArea()->subWindowList())
            if (auto *scheda = qobject_cast<SchedaProf *>(f->widget()))
                scheda->modif = 0;
        Prog.ProgettoModificato = 0;
        for (const Toggle t : {Toggle::Geometria, Toggle::Vincolo, Toggle::Carichi})
            Finestre().ScriviModificato(t, 0);
        w.azione(QStringLiteral("mnuEsci"))->trigger();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(frmMain::isLoaded());
    }
};

} // namespace

TEST_F(RiavvioCollocazioneTest, EveryWindowComesBackAtItsNormalPlacementWhateverStateItWasLeftIn)
{
    const struct
    {
        Stato stato;
        const char *nome;
    } stati[] = {{Stato::Normale, "normal"}, {Stato::Ridotta, "minimised"}, {Stato::Ingrandita, "maximised"}};
    for (const frmMain::FinestraArea &finestra : frmMain::FinestreFiglie()) {
        const std::optional<Conserva> conserva = Conservato(QLatin1String(finestra.classe));
        ASSERT_TRUE(conserva.has_value()) << "what " << finestra.classe << " keeps of its placement is not stated";
        for (const auto &s : stati) {
            SCOPED_TRACE(std::string(finestra.classe) + ", left " + s.nome);
            for (int k = 0; k < NumeroToggle; ++k)
                SaveSetting(TitoloProgramma, "CheckAttivi", QString::number(k), "NO");

            frmMain &primo = avviaA();
            maschera::unload();
            QApplication::processEvents();
            finestra.apri(primo);
            QApplication::processEvents();
            QMdiSubWindow *f = cornice(primo, finestra.classe);
            ASSERT_NE(f, nullptr);
            // A placement of the user's own: near the top-left corner, a little larger than
            // the window's readable size.
            const QRect data(QPoint(23, 17), FinestraFiglia::DimensioneLeggibile(f->widget()) + QSize(31, 19));
            if (*conserva != Conserva::Niente) {
                ASSERT_TRUE(QRect(QPoint(0, 0), primo.mdiArea()->viewport()->size()).contains(data));
                f->setGeometry(data);
                QApplication::processEvents();
                ASSERT_EQ(f->geometry(), data);
            }
            if (s.stato == Stato::Ridotta) {
                f->showMinimized();
                QApplication::processEvents();
                ASSERT_TRUE(f->isMinimized());
                ASSERT_NE(f->size(), data.size());
            } else if (s.stato == Stato::Ingrandita) {
                f->showMaximized();
                QApplication::processEvents();
                ASSERT_NE(f->geometry(), data);
            }
            esci(primo);

            frmMain &w = avviaA();
            maschera::unload();
            QApplication::processEvents();
            f = cornice(w, finestra.classe);
            // Reopened at start-up, or opened again by the user.
            if (!f) {
                finestra.apri(w);
                QApplication::processEvents();
                f = cornice(w, finestra.classe);
            }
            ASSERT_NE(f, nullptr);
            EXPECT_FALSE(f->isMaximized());
            const QSize area = w.mdiArea()->viewport()->size();
            QRect attesa = data;
            if (*conserva == Conserva::StatoECollocazione) {
                if (s.stato == Stato::Ridotta) {
                    // It comes back minimised, as it was left.
                    EXPECT_TRUE(f->isMinimized());
                    f->showNormal();
                    QApplication::processEvents();
                } else if (s.stato == Stato::Ingrandita) {
                    // Maximised, a list fills the work area as a normal window.
                    attesa = QRect(QPoint(0, 0), area);
                }
            }
            EXPECT_FALSE(f->isMinimized());
            const QSize leggibile = FinestraFiglia::DimensioneLeggibile(f->widget());
            EXPECT_GE(f->width(), leggibile.width());
            EXPECT_GE(f->height(), leggibile.height());
            if (*conserva == Conserva::PosizioneEDimensione
                || (*conserva == Conserva::StatoECollocazione && s.stato != Stato::Ridotta)) {
                EXPECT_EQ(f->geometry(), attesa);
            } else if (*conserva == Conserva::Posizione) {
                EXPECT_EQ(f->pos(), attesa.topLeft());
            } else if (*conserva == Conserva::PosizioneEAltezza) {
                EXPECT_EQ(f->pos(), attesa.topLeft());
                EXPECT_EQ(f->height(), attesa.height());
                EXPECT_GE(f->width(), attesa.width());
            }
            if (finestra.toggle >= 0) {
                const QPushButton *toggle = w.Check1(finestra.toggle);
                EXPECT_TRUE(toggle->isChecked());
                EXPECT_EQ(toggle->palette().color(QPalette::Button), QColor(255, 255, 128));
            }
            esci(w);
        }
    }
}
