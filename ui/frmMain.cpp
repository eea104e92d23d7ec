// The main window at work: start-up and exit, the side-panel toggles, the menu and toolbar
// commands, the recent files and the background of the work area.
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QGuiApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <optional>
#include <utility>

#include "CollegaFinestre.h"
#include "IconeBarra.h"
#include "Vincolo.h"
#include "archives/windows/FrmListaAcciaio.h"
#include "archives/windows/FrmListaSezProf.h"
#include "cargeom.h"
#include "frmCoefSic.h"
#include "frmStatoProg.h"
#include "frmVerifica.h"
#include "loads/windows/sovraccarichi.h"
#include "report/windows/frmRel.h"
#include "report/windows/frmtestata.h"
#include "finestre/FinestraFiglia.h"
#include "ModAvvio.h"
#include "SfondoPrincipale.h"
#include "AggiornamentoSoftware.h"
#include "logovendit.h"
#include "maschera.h"
#include "core/DatiStudio.h"
#include "core/VersioneProgramma.h"
#include "platform/widgets/PictureBox.h"
#include "core/Finestre.h"
#include "core/ComandiProgetto.h"
#include "core/EseguiVerifica.h"
#include "core/FileProgetto.h"
#include "core/FamiglieProfili.h"
#include "core/FileRecenti.h"
#include "core/ChiaviImpostazioni.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "core/ServiziComuni.h"
#include "detail/windows/partbord.h"
#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

bool g_inChiusura = false;

const QColor kPremuto(255, 255, 128);

QString tra(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

frmMain &frmMain::instance()
{
    return *caricaCon([](frmMain *) {});
}

bool frmMain::inChiusura()
{
    return g_inChiusura;
}

void frmMain::mostra(const OpzioniAvvio &opzioni)
{
    m_avvio = opzioni;
    // The window manager maximises the window some time after it is shown: it starts as
    // large as the screen's free area, so that the windows opened at start-up are placed
    // for the work area they will have.
    if (QScreen *schermo = screen())
        resize(schermo->availableGeometry().size());
    // Painted first when the start-up step has composed the background and read the
    // project, not empty before it.
    setUpdatesEnabled(false);
    showMaximized();
    Timer1->start(1);
    displaycambia();
    AggiornaMenuFileRecenti();
    m_pannelli[2]->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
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

bool frmMain::StatoProgettoPosizionato()
{
    const ChiaveImpostazione &sopra = Impostazioni::StatoProgettoSopra;
    return !GetSetting(TitoloProgramma, SezioneDi(sopra), ChiaveDi(sopra)).trimmed().isEmpty();
}

void frmMain::primaAttivazione()
{
    // First run: the project-state window opens until it has a stored position.
    if (!AvvioEseguito && !property("inAvvio").toBool() && !StatoProgettoPosizionato())
        impostaToggle(0, true);
}

void frmMain::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        displaycambia();
}

void frmMain::Timer1_Timer()
{
    m_pannelli[1]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    if (AvvioEseguito || property("inAvvio").toBool())
        return;
    // Messages below run their own event loop: no later tick may start this again.
    setProperty("inAvvio", true);
    // The window system may activate the window only after this tick (a window manager
    // takes its time): the start-up does what the first activation would have done.
    const bool primoAvvio = !StatoProgettoPosizionato();
    maschera::mostra(m_avvio.durataMaschera);
    // While the project of the command line is being opened, the start-up screen names it;
    // once read (or refused) the screen's project line follows the status bar.
    if (const QString daAprire = fileRigaDiComando(); !daAprire.isEmpty() && maschera::isLoaded())
        maschera::istanza()->Text1->setText(QStringLiteral("Apertura Progetto : \"") + daAprire
                                            + QLatin1Char('"'));
    Timer1->setInterval(1000);
    ImpostaSfondo();
    // A message about the project file shows over a painted window.
    setUpdatesEnabled(true);
    apriDaRigaDiComando();
    if (maschera::isLoaded())
        maschera::istanza()->Text1->setText(m_pannelli[0]->text());
    AvvioEseguito = true;
    setProperty("inAvvio", false);
    setWindowTitle(QStringLiteral("[Velk] - %1 - Versione %2.%3")
                       .arg(NomeProdotto)
                       .arg(VersioneCorrente().Major)
                       .arg(VersioneCorrente().Minor));
    // The main window shows its background and the project before the windows open at
    // the last exit (or, at a first start, the project state) open over it, with the
    // project already read. A window the window system has not shown yet cannot paint
    // now: the windows then open right after its first paint.
    m_riapriFinestre = [this, primoAvvio] {
        if (primoAvvio)
            impostaToggle(0, true);
        Leggi_Parametri_Registro_CheckFrmMain();
    };
    if (windowHandle() && windowHandle()->isExposed()) {
        repaint();
        riapriFinestre();
    }
}

void frmMain::riapriFinestre()
{
    if (const std::function<void()> riapri = std::exchange(m_riapriFinestre, nullptr))
        riapri();
}

void frmMain::Leggi_Parametri_Registro_CheckFrmMain()
{
    for (int k = 0; k <= 6; ++k) {
        const QString v =
            GetSetting(TitoloProgramma, SezioneDi(Impostazioni::CheckAttivi), ChiaveDi(Impostazioni::CheckAttivi, k));
        if (v == QLatin1String("SI") && k != 4 && m_check1[k]->isVisible())
            impostaToggle(k, true);
    }
}

QString frmMain::fileRigaDiComando() const
{
    QString s =
        m_avvio.rigaDiComando ? *m_avvio.rigaDiComando : QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
    if (s.isEmpty())
        return s;
    if (s.startsWith(QLatin1Char('"')))
        s.remove(0, 1);
    if (s.endsWith(QLatin1Char('"')))
        s.chop(1);
    // A relative path is taken from the folder the program was started in (the
    // current folder has since moved to the program folder).
    if (!s.isEmpty() && QFileInfo(s).isRelative())
        s = QDir::cleanPath(QDir(CartellaAvvio()).absoluteFilePath(s));
    return s;
}

void frmMain::apriDaRigaDiComando()
{
    if (m_avvio.rigaDiComando ? m_avvio.rigaDiComando->isEmpty()
                              : QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')).isEmpty())
        return;
    const QString s = fileRigaDiComando();
    if (!QFileInfo(s).isFile()) {
        Beep();
        MsgBox(QStringLiteral("File non trovato:\n") + s, Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
        return;
    }
    QFile f(s);
    if (!f.open(QIODevice::ReadOnly)) {
        Beep();
        MsgBox(QStringLiteral("File: ") + tra(s) + QStringLiteral(" inesistente o non leggibile dal programma."),
               Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
        return;
    }
    f.close();
    // The reader reports its own faults and leaves the project whole when it fails.
    const QString prima = Prog.PercorsoProgetto;
    Prog.PercorsoProgetto = s;
    if (!LeggiProgetto())
        Prog.PercorsoProgetto = prima;
}

void frmMain::aggiornaMenuRecenti()
{
    bool qualcuno = false;
    for (int i = 0; i < 5; ++i) {
        const QString didascalia = DidascaliaFileRecente(i);
        m_ultimifile[i]->setText(didascalia);
        m_ultimifile[i]->setVisible(!didascalia.isEmpty());
        qualcuno = qualcuno || !didascalia.isEmpty();
    }
    m_separ1->setVisible(qualcuno);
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

// ---- Commands ------------------------------------------------------------------

void frmMain::mnuGeom_Click()
{
    premiToggleSenzaAzione(1);
    FinestraFiglia::TieniLeggibile(cargeom::mostra());
    Finestre().MostraDatiGeometria();
    QApplication::processEvents();
    QApplication::processEvents();
    Finestre().ScriviModificato(Toggle::Geometria, 0);
}

void frmMain::mnuVincolo_Click()
{
    premiToggleSenzaAzione(2);
    FinestraFiglia::TieniLeggibile(Vincolo::mostra());
    QApplication::processEvents();
    QApplication::processEvents();
    Finestre().ScriviModificato(Toggle::Vincolo, 0);
}

void frmMain::mnuCarichi_Click()
{
    premiToggleSenzaAzione(3);
    FinestraFiglia::TieniLeggibile(sovraccarichi::mostra());
    QApplication::processEvents();
    QApplication::processEvents();
    Finestre().ScriviModificato(Toggle::Carichi, 0);
}

void frmMain::mnuArchMat_Click()
{
    premiToggleSenzaAzione(5);
    FrmListaAcciaio::mostra(m_mdi);
}

void frmMain::mnuArchProf_Click()
{
    premiToggleSenzaAzione(6);
    FrmListaSezProf::mostra(m_mdi);
}

void frmMain::mnuVerifica_Click()
{
    premiToggleSenzaAzione(4);
    EseguiVerifica();
}

void frmMain::mnuCoefSic_Click()
{
    frmCoefSic::mostraModale();
}

void frmMain::mnuTestata_Click()
{
    frmtestata::mostraModale(this);
}

void frmMain::mnuHelp_Click()
{
    Apri_Help();
}

void frmMain::mnuContrAgg_Click()
{
    ControllaAggiornamenti();
}

void frmMain::mnuInfo_Click()
{
    maschera::mostra(m_avvio.durataMaschera);
}

void frmMain::mnuEsci_Click()
{
    close();
}

void frmMain::mnuNuovo_Click()
{
    // Cancelled anywhere: the windows keep what they show, unrecorded edits included.
    if (!NuovoProgetto())
        return;
    if (ToggleAttivo(1)) {
        Finestre().MostraDatiGeometria();
        Finestre().ScriviModificato(Toggle::Geometria, 0);
    }
    if (ToggleAttivo(2)) {
        Finestre().MostraVincolo();
        Finestre().ScriviModificato(Toggle::Vincolo, 0);
    }
    if (ToggleAttivo(3)) {
        Finestre().MostraAnalisi();
        Finestre().ScriviModificato(Toggle::Carichi, 0);
    }
    impostaToggle(4, false);
    if (ToggleAttivo(0))
        Finestre().Dis_StatoProgetto();
}

void frmMain::mnuApri_Click()
{
    // The windows' questions come before the project's, so that a project saved here
    // holds the edits recorded on "Sì". A save that did not happen keeps the changed
    // project: nothing is replaced.
    if (!RisolviModificheFinestre())
        return;
    if (Prog.ProgettoModificato == 1
        && ChiediSalvataggioModifiche(QStringLiteral("Salvare le modifiche al File/Progetto: ")) == Risposta::Annulla)
        return;
    ApriSalvaProgetto(QStringLiteral("Apri"));
}

void frmMain::ultimifile_Click(int k)
{
    if (k < 0 || k > 4)
        return;
    const QString percorso = Prog.ElencoRecenti[k];
    const bool procedi = RisolviModificheFinestre()
        && (Prog.ProgettoModificato != 1
            || ChiediSalvataggioModifiche(QStringLiteral("Salvare le modifiche al file: ")) != Risposta::Annulla);
    if (procedi)
        ApriFileRecente(percorso);
    if (ToggleAttivo(0))
        Finestre().Dis_StatoProgetto();
}

void frmMain::mnuSalva_Click()
{
    QString messaggio;
    if (!Controlla_ModificheInSospeso(messaggio)) {
        MsgBox(messaggio, Pulsanti::Ok, Icona::Critico, QStringLiteral("Salva File/Progetto"));
        return;
    }
    ApriSalvaProgetto(QStringLiteral("Salva"));
}

void frmMain::mnuSalvaNome_Click()
{
    QString messaggio;
    if (!Controlla_ModificheInSospeso(messaggio)) {
        MsgBox(messaggio, Pulsanti::Ok, Icona::Critico, QStringLiteral("Salva con Nome File/Progetto"));
        return;
    }
    ApriSalvaProgetto(QStringLiteral("SalvaConNome"));
}

void frmMain::mnuRelCalc_Click()
{
    if (m_mnuRelCalc->isChecked()) {
        m_mnuRelCalc->setChecked(false);
        m_barra[14]->setChecked(false);
        frmRel::scarica();
        return;
    }
    QString messaggio;
    if (!Controlla_ModificheInSospeso(messaggio)) {
        MsgBox(messaggio, Pulsanti::Ok, Icona::Critico, QStringLiteral("Genera Relazione di Calcolo"));
        return;
    }
    frmRel *relazione = frmRel::mostra();
    m_mnuRelCalc->setChecked(true);
    m_barra[14]->setChecked(true);
    relazione->SelezionaParagrafi();
}

void frmMain::relazioneChiusa()
{
    m_mnuRelCalc->setChecked(false);
    m_barra[14]->setChecked(false);
}

void frmMain::mnuPartBord_Click()
{
    partbord &w = partbord::instance();
    w.imposta(OpzioniDaProgetto(Prog, w.opzioni()));
    if (!property("senzaModale").toBool())
        w.apriModale(this);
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
