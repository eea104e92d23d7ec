// The main window at work: its layout, the side-panel toggles, the exit and the background
// of the work area. The start-up step is in frmMainAvvio.cpp, the menu and toolbar
// commands in frmMainComandi.cpp.
#include "frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "ModAvvio.h"
#include "SfondoPrincipale.h"
#include "finestre/FinestraFiglia.h"
#include "logovendit.h"
#include "core/DatiStudio.h"
#include "core/Finestre.h"
#include "core/ComandiProgetto.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "core/VersioneProgramma.h"
#include "platform/widgets/PictureBox.h"

namespace {

bool g_inChiusura = false;

const QColor kPremuto(255, 255, 128);

} // namespace

frmMain &frmMain::instance()
{
    return *caricaCon([](frmMain *) {});
}

bool frmMain::inChiusura()
{
    return g_inChiusura;
}

std::array<double, 3> frmMain::larghezzePannelli(double w)
{
    if (w <= 5600)
        return {0.5 * w, 0.2 * w, 0.15 * w};
    return {w - 5600, 2000, 1500};
}

void frmMain::displaycambia()
{
    if (isMinimized())
        return;
    const auto l = larghezzePannelli(width() * 15.0);
    for (int i = 0; i < 3; ++i)
        m_pannelli[i]->setMinimumWidth(int(l[i] / 15.0 * 0.5)); // the strip holds all three
}

bool frmMain::event(QEvent *e)
{
    // The windows of the last session open once this paint has ended.
    if (e->type() == QEvent::Paint && m_riapriFinestre)
        QMetaObject::invokeMethod(this, &frmMain::riapriFinestre, Qt::QueuedConnection);
    if (e->type() == QEvent::WindowActivate) {
        m_pannelli[2]->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        displaycambia();
        primaAttivazione();
    }
    return QMainWindow::event(e);
}

void frmMain::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        displaycambia();
}

// ---- Toggles -------------------------------------------------------------------

void frmMain::impostaToggle(int i, bool premuto)
{
    if (i < 0 || i > 6)
        return;
    if (m_check1[i]->isChecked() == premuto)
        coloraToggle(i);
    else
        m_check1[i]->setChecked(premuto);
}

void frmMain::rilasciaToggle(int i)
{
    if (i < 0 || i > 6)
        return;
    m_check1[i]->setEnabled(false);
    impostaToggle(i, false);
    m_check1[i]->setEnabled(true);
}

void frmMain::premiToggleSenzaAzione(int i)
{
    m_check1[i]->setEnabled(false);
    impostaToggle(i, true);
    m_check1[i]->setEnabled(true);
}

void frmMain::Check1_Click(int i)
{
    QPushButton *b = m_check1[i];
    if (b->isEnabled()) {
        if (b->isChecked()) {
            apriFinestraLaterale(i);
        } else {
            scaricaFinestraLaterale(i);
        }
    }
    coloraToggle(i);
}

void frmMain::coloraToggle(int i)
{
    QPushButton *b = m_check1[i];
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, b->isChecked() ? kPremuto : QApplication::palette().color(QPalette::Button));
    b->setPalette(pal);
}

// ---- Exit ------------------------------------------------------------------------

void frmMain::closeEvent(QCloseEvent *event)
{
    // The input windows with unrecorded edits ask first, each its own question, so that
    // the project question that follows saves what the user sees. Those asked record
    // that they were open at the exit.
    g_inChiusura = true;
    const bool modificheRisolte = RisolviModificheFinestre();
    g_inChiusura = false;
    if (!modificheRisolte) {
        event->ignore();
        return;
    }
    if (Prog.ProgettoModificato == 1) {
        const Risposta r = ChiediSalvataggioModifiche(QStringLiteral("Salvare le modifiche al File/Progetto: "));
        // A save that was cancelled or failed keeps the program open: the project is not
        // lost. Once saved, under its own name or a new one, the exit goes on.
        if (r == Risposta::Annulla) {
            event->ignore();
            return;
        }
        if (r == Risposta::No) {
            for (int i = 1; i <= 3; ++i)
                if (ToggleAttivo(i))
                    Finestre().ScriviModificato(ToggleNumero(i), 0);
        }
    }

    // The child windows close first (each records whether it was open); the clean-up
    // runs only once the close is certain.
    g_inChiusura = true;
    // Latest first, so that a card is asked before the list it came from; one that
    // refuses (its edits not yet recorded) keeps the program open and the rest as it is.
    const QList<QMdiSubWindow *> aperte = m_mdi->subWindowList(QMdiArea::CreationOrder);
    for (auto it = aperte.crbegin(); it != aperte.crend(); ++it) {
        const QPointer<QMdiSubWindow> finestra(*it);
        if (finestra && !finestra->close()) {
            g_inChiusura = false;
            event->ignore();
            return;
        }
    }
    Timer1->stop();
    ChiudiApplicazione();
    FinestraFiglia::ImpostaArea(nullptr);
    g_inChiusura = false;
    event->accept();
}

// ---- Background and side panel -------------------------------------------------

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picture4 && event->type() == QEvent::Resize)
        Picture4_Resize();
    // The background is as large as the work area: composed again for each new size,
    // it is never repeated nor cut.
    if (watched == m_mdi->viewport() && event->type() == QEvent::Resize && m_sfondoComposto)
        componiSfondo();
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::Picture4_Resize()
{
    if (isMinimized())
        return;
    DisponiPannello({Picture4,
                     {m_check1[0], m_check1[1], m_check1[2], m_check1[3], m_check1[4], m_check1[5], m_check1[6]},
                     Picture3,
                     Picture1},
                    logovendit::instance());
}

void frmMain::ImpostaSfondo()
{
    Leggi_DatiStudio();
    m_sfondoComposto = true;
    componiSfondo();
}

void frmMain::componiSfondo()
{
    // The canvas is drawn whole before the work area shows it: the window is not painted
    // while it is composed, and a canvas shown half-way would be copied whole for each
    // further text drawn on it. It is only as large as what is drawn on it: the rest of the
    // work area is its plain colour.
    const QColor fondo = palette().color(QPalette::Window);
    const DatiSfondo dati{picSA, Prog.TestataRelazione.FileLogo, Prog.Studio, VersioneCorrente()};
    const QImage tela = SfondoComposto(dati, m_mdi->viewport()->size(), fondo);
    Picture6->resize(tela.size());
    Picture6->setBackColor(fondo);
    Picture6->image() = tela;
    m_mdi->setSfondo(tela, fondo);
}
