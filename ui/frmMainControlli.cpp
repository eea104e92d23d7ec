// The main window's construction: the work area, the side panel of toggles and logos,
// the menus, the toolbar and the status bar, each wired to its command.
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "CollegaFinestre.h"
#include "IconeBarra.h"
#include "SfondoPrincipale.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "finestre/FinestraFiglia.h"
#include "logovendit.h"
#include "platform/Prompts.h"
#include "platform/widgets/PictureBox.h"

// The work area and side panel are built before the menus and toolbar, and CollegaFinestre runs
// last, once every widget it may reach exists.
frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    // The main window is destroyed when it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TitoloFinestraIniziale);
    resize(1024, 720);

    m_mdi = new AreaLavoro(this);
    m_mdi->setObjectName(QStringLiteral("MDIArea"));
    m_mdi->viewport()->installEventFilter(this); // the background follows the work area's size
    // A window kept larger than an arrangement gives it is reached by scrolling.
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Child windows are placed in this work area.
    FinestraFiglia::ImpostaArea(m_mdi);

    auto *centro = new QWidget(this);
    auto *riga = new QHBoxLayout(centro);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(0);
    // Picture4 is built with the main window as parent and then moved into the central widget,
    // left of the work area. The stretch of 1 gives the work area all extra width.
    creaPannelloLaterale();
    Picture4->setParent(centro);
    riga->addWidget(Picture4);
    riga->addWidget(m_mdi, 1);
    setCentralWidget(centro);

    creaMenu();
    creaBarra();

    // Three sunken status panels: the first stretches with the bar, the other two keep their own
    // width.
    for (int i = 0; i < 3; ++i) {
        m_pannelli[i] = new QLabel(this);
        m_pannelli[i]->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i + 1));
        m_pannelli[i]->setFrameShape(QFrame::Panel);
        m_pannelli[i]->setFrameShadow(QFrame::Sunken);
        statusBar()->addWidget(m_pannelli[i], i == 0 ? 1 : 0);
    }
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    m_pannelli[0]->setText(TestoPannelloProgetto());

    // A change of the display settings lays the window out again.
    auto seguiSchermo = [this](QScreen *schermo) {
        // A null screen is skipped.
        if (schermo)
            connect(schermo, &QScreen::geometryChanged, this, &frmMain::displaycambia);
    };
    seguiSchermo(QGuiApplication::primaryScreen());
    // When the primary screen changes, its geometry is followed too and the window is laid out at
    // once.
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this, seguiSchermo](QScreen *schermo) {
        seguiSchermo(schermo);
        displaycambia();
    });

    // The timer is created here but not started; Timer1_Timer runs on each timeout.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);

    CollegaFinestre();
}

void frmMain::creaPannelloLaterale()
{
    // 2565 twips over 171 pixels is 15 twips per pixel. The event filter lets frmMain handle the
    // panel's events.
    Picture4 = new PictureBox(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setFixedWidth(171); // 2565 twips
    Picture4->setBackColor(QColor(192, 192, 192));
    Picture4->installEventFilter(this);
    // Caption i belongs to toggle i: 0 state, 1 geometry, 2 constraint, 3 loads, 4 verification, 5
    // steel list, 6 profile list.
    const QString didascalie[7] = {QStringLiteral("Stato Progetto"),     QStringLiteral("Geometria Solaio"),
                                   QStringLiteral("Ipotesi di Vincolo"), QStringLiteral("Analisi dei Carichi"),
                                   QStringLiteral("Verifica"),           QStringLiteral("Archivio Acciai"),
                                   QStringLiteral("Archivio Profili")};
    // Placed by Picture4_Resize.
    for (int i = 0; i < 7; ++i) {
        auto *b = new QPushButton(didascalie[i], Picture4);
        b->setObjectName(QStringLiteral("Check1_%1").arg(i));
        b->setCheckable(true);
        b->setFixedHeight(21); // 315 twips
        b->resize(144, 21);    // 2165 twips
        b->setAutoFillBackground(true);
        m_check1[i] = b;
        // toggled is also emitted when the check changes from code, so Check1_Click runs on
        // programmatic changes as well as clicks.
        connect(b, &QPushButton::toggled, this, [this, i] { Check1_Click(i); });
    }
    m_check1[0]->setToolTip(QStringLiteral("Mostra Grafica Stato Progetto"));
    // Picture3 shows the software-house logo; Picture1 has the same size and starts hidden.
    Picture3 = new QLabel(Picture4);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setFixedSize(144, 101); // 2160 x 1515 twips
    Picture3->setScaledContents(true);
    Picture3->setToolTip(TooltipLogoSoftwareHouse);
    Picture1 = new QLabel(Picture4);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(144, 101);
    Picture1->setScaledContents(true);
    Picture1->hide();

    Picture6 = new PictureBox(this);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->hide();
    // picSA keeps a 120 by 120 image of the logo.
    picSA = DisegnaLogoSoftwareHouse(120, 120).toImage();
}

void frmMain::creaMenu()
{
    // Each action gets an object name, so azione can find it. A null slot leaves it unconnected,
    // as for "Titolare Studio".
    auto act = [this](QMenu *menu, const char *name, const QString &text, void (frmMain::*slot)()) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        if (slot)
            connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // Commands placed straight on the menu bar, with no drop-down.
    auto comandoBarra = [this](const char *name, const QString &text, void (frmMain::*slot)()) {
        QAction *a = menuBar()->addAction(text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    QMenu *progetto = menuBar()->addMenu(QStringLiteral("&Progetto"));
    progetto->setObjectName(QStringLiteral("mnuProgetto"));
    act(progetto, "mnuNuovo", QStringLiteral("Nuovo"), &frmMain::mnuNuovo_Click);
    act(progetto, "mnuApri", QStringLiteral("Apri"), &frmMain::mnuApri_Click);
    act(progetto, "mnuSalva", QStringLiteral("Salva"), &frmMain::mnuSalva_Click);
    act(progetto, "mnuSalvaNome", QStringLiteral("Salva con Nome"), &frmMain::mnuSalvaNome_Click);
    progetto->addSeparator()->setObjectName(QStringLiteral("separ0"));
    act(progetto, "mnuTestata", QStringLiteral("Testata"), &frmMain::mnuTestata_Click);
    act(progetto, "mnuTitolare", QStringLiteral("Titolare Studio"), nullptr);
    // Hidden until aggiornaMenuRecenti finds a recent file.
    m_separ1 = progetto->addSeparator();
    m_separ1->setObjectName(QStringLiteral("separ1"));
    m_separ1->setVisible(false);
    // Five empty, hidden entries, filled by aggiornaMenuRecenti; each lambda captures its own k.
    for (int k = 0; k < 5; ++k) {
        QAction *a = progetto->addAction(QString());
        a->setObjectName(QStringLiteral("ultimifile_%1").arg(k));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, k] { ultimifile_Click(k); });
        m_ultimifile[k] = a;
    }

    QMenu *archivi = menuBar()->addMenu(QStringLiteral("&Archivi"));
    archivi->setObjectName(QStringLiteral("mnuArchivi"));
    act(archivi, "mnuArchMat", QStringLiteral("Tipo di Acciaio"), &frmMain::mnuArchMat_Click);
    act(archivi, "mnuArchProf", QStringLiteral("Profili"), &frmMain::mnuArchProf_Click);

    comandoBarra("mnuCoefSic", QStringLiteral("&CoefSic"), &frmMain::mnuCoefSic_Click);

    QMenu *dati = menuBar()->addMenu(QStringLiteral("&Dati Solaio"));
    dati->setObjectName(QStringLiteral("mnuDatiSolaio"));
    act(dati, "mnuGeom", QStringLiteral("Geometria Solaio"), &frmMain::mnuGeom_Click);
    act(dati, "mnuVincolo", QStringLiteral("Ipotesi di Vincolo"), &frmMain::mnuVincolo_Click);
    act(dati, "mnuCarichi", QStringLiteral("Analisi dei Carichi"), &frmMain::mnuCarichi_Click);

    comandoBarra("mnuVerifica", QStringLiteral("&Verifica"), &frmMain::mnuVerifica_Click);

    QMenu *genera = menuBar()->addMenu(QStringLiteral("&Genera"));
    genera->setObjectName(QStringLiteral("mnuGenera"));
    m_mnuRelCalc = act(genera, "mnuRelCalc", QStringLiteral("Relazione di calcolo"), &frmMain::mnuRelCalc_Click);
    m_mnuRelCalc->setCheckable(true);
    // The check mark follows the report window, not the click.
    disconnect(m_mnuRelCalc, &QAction::triggered, this, nullptr);
    connect(m_mnuRelCalc, &QAction::triggered, this, [this](bool) {
        m_mnuRelCalc->setChecked(!m_mnuRelCalc->isChecked()); // undo the automatic toggle
        mnuRelCalc_Click();
    });
    QMenu *partic = genera->addMenu(QStringLiteral("Particolare Costruttivo"));
    partic->setObjectName(QStringLiteral("mnuPartic"));
    act(partic, "mnuPartBord", QStringLiteral("di Bordo"), &frmMain::mnuPartBord_Click);

    QMenu *finestra = menuBar()->addMenu(QStringLiteral("&Finestra"));
    finestra->setObjectName(QStringLiteral("mnuFinestra"));
    // The arrangements keep each window large enough to show its controls whole; the work
    // area scrolls to what lies beyond.
    const struct
    {
        const char *nome;
        QString testo;
        FinestraFiglia::Disposizione disposizione;
    } disposizioni[] = {
        {"mnuFinSovr", QStringLiteral("Sovrapponi"), FinestraFiglia::Disposizione::Cascata},
        {"mnuFinOr", QStringLiteral("Affianca Orizzontalmente"), FinestraFiglia::Disposizione::Orizzontale},
        {"mnuFinVert", QStringLiteral("Affianca Verticalmente"), FinestraFiglia::Disposizione::Verticale},
    };
    // Disponi returns false when some windows had to overlap; only then is the message shown.
    for (const auto &d : disposizioni) {
        QAction *a = finestra->addAction(d.testo);
        a->setObjectName(QLatin1String(d.nome));
        connect(a, &QAction::triggered, this, [this, disposizione = d.disposizione] {
            // No grid keeps every window readable: said, rather than leaving the user with
            // overlapping windows after asking for them side by side.
            if (!FinestraFiglia::Disponi(m_mdi, disposizione))
                MsgBox(QStringLiteral("Le finestre aperte non possono stare tutte affiancate nell'area di lavoro "
                                      "restando leggibili: alcune sono state sovrapposte.\n"
                                      "Chiudere qualche finestra o ingrandire la finestra principale per "
                                      "affiancarle."),
                       Pulsanti::Ok, Icona::Informazione, QStringLiteral("Affianca Finestre"));
        });
    }
    // The separator parts the arrangements from the window list added below it.
    finestra->addSeparator();
    // The open child windows, listed each time the menu opens.
    connect(finestra, &QMenu::aboutToShow, this, [this, finestra] {
        // Entries marked "finestraFiglia" are removed first, so reopening the menu never lists a
        // window twice.
        for (QAction *a : finestra->actions())
            if (a->property("finestraFiglia").toBool())
                finestra->removeAction(a), a->deleteLater();
        // One checkable entry for each child window; only the active one is checked.
        for (QMdiSubWindow *s : m_mdi->subWindowList()) {
            QAction *a = finestra->addAction(s->windowTitle());
            a->setProperty("finestraFiglia", true);
            a->setCheckable(true);
            a->setChecked(s == m_mdi->activeSubWindow());
            connect(a, &QAction::triggered, this, [this, s] { m_mdi->setActiveSubWindow(s); });
        }
    });

    QMenu *help = menuBar()->addMenu(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("mnuHelpInfo"));
    act(help, "mnuHelp", QStringLiteral("Help"), &frmMain::mnuHelp_Click);
    act(help, "mnuContrAgg", QStringLiteral("Controlla gli Aggiornamenti..."), &frmMain::mnuContrAgg_Click);
    act(help, "mnuInfo", QStringLiteral("Info su ..."), &frmMain::mnuInfo_Click);

    comandoBarra("mnuEsci", QStringLiteral("&Esci"), &frmMain::mnuEsci_Click);
}

void frmMain::creaBarra()
{
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // The bar is fixed in place and shows icons only; each text serves as the tooltip.
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    struct Pulsante
    {
        // indice is both the icon number for IconaBarra and the slot in m_barra.
        int indice;
        const char *testo;
        void (frmMain::*slot)();
    };
    // Indices 1 to 14 with separators at 6, 8 and 12. mnuRelCalc_Click and relazioneChiusa use
    // slot 14.
    const Pulsante pulsanti[] = {
        {1, "Nuovo", &frmMain::mnuNuovo_Click},
        {2, "Apri", &frmMain::mnuApri_Click},
        {3, "Salva", &frmMain::mnuSalva_Click},
        {4, "Salva Con Nome", &frmMain::mnuSalvaNome_Click},
        {5, "Esci", &frmMain::mnuEsci_Click},
        {6, nullptr, nullptr},
        {7, "Testata", &frmMain::mnuTestata_Click},
        {8, nullptr, nullptr},
        {9, "Geometria Solaio", &frmMain::mnuGeom_Click},
        {10, "Ipotesi di Vincolo", &frmMain::mnuVincolo_Click},
        {11, "Analisi dei Carichi", &frmMain::mnuCarichi_Click},
        {12, nullptr, nullptr},
        {13, "Verifica", &frmMain::mnuVerifica_Click},
        {14, "Genera Relazione di Calcolo", &frmMain::mnuRelCalc_Click},
    };
    for (const Pulsante &p : pulsanti) {
        if (!p.testo) {
            // Separators are stored too, so every slot from 1 to 14 is filled.
            m_barra[p.indice] = Toolbar1->addSeparator();
            continue;
        }
        QAction *a = Toolbar1->addAction(IconaBarra(p.indice), QString::fromUtf8(p.testo));
        a->setObjectName(QStringLiteral("Toolbar1_%1").arg(p.indice));
        a->setToolTip(QString::fromUtf8(p.testo));
        // The report button follows the same rule as the menu action: the pressed state is
        // restored before mnuRelCalc_Click reads it.
        if (p.indice == 14) {
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, [this, a](bool) {
                a->setChecked(!a->isChecked()); // the report window decides the pressed state
                mnuRelCalc_Click();
            });
        } else {
            connect(a, &QAction::triggered, this, p.slot);
        }
        m_barra[p.indice] = a;
    }
}

QAction *frmMain::azione(const QString &objectName) const
{
    // findChild searches all descendants and gives nullptr when no action has that name.
    return findChild<QAction *>(objectName);
}
