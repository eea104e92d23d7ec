#include "frmMain.h"

#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QStatusBar>
#include <QHBoxLayout>
#include <QResizeEvent>

#include "ModAvvio.h"
#include "SfondoPrincipale.h"
#include "core/DatiStudio.h"
#include "core/VersioneProgramma.h"
#include "logovendit.h"
#include "maschera.h"
#include "platform/widgets/PictureBox.h"
#include "core/Agganci.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "detail/partbord.h"

namespace {
frmMain *g_main = nullptr;
}

frmMain &frmMain::instance()
{
    if (!g_main)
        g_main = new frmMain;
    return *g_main;
}

bool frmMain::isLoaded()
{
    return g_main != nullptr;
}

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TitoloFinestraIniziale);
    resize(1024, 720);

    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MDIArea"));

    auto *centro = new QWidget(this);
    auto *riga = new QHBoxLayout(centro);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(0);

    Picture4 = new PictureBox(centro);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setFixedWidth(171); // 2565 twips
    Picture4->setBackColor(QColor(192, 192, 192));
    Picture4->installEventFilter(this);
    const QString didascalie[7] = {QStringLiteral("Stato Progetto"),      QStringLiteral("Geometria Solaio"),
                                   QStringLiteral("Ipotesi di Vincolo"),  QStringLiteral("Analisi dei Carichi"),
                                   QStringLiteral("Verifica"),            QStringLiteral("Archivio Acciai"),
                                   QStringLiteral("Archivio Profili")};
    // Placed by Picture4_Resize.
    for (int i = 0; i < 7; ++i) {
        auto *b = new QPushButton(didascalie[i], Picture4);
        b->setObjectName(QStringLiteral("Check1_%1").arg(i));
        b->setCheckable(true);
        b->setFixedHeight(21); // 315 twips
        b->resize(144, 21);    // 2165 twips
        m_check1[i] = b;
    }
    m_check1[0]->setToolTip(QStringLiteral("Mostra Grafica Stato Progetto"));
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
    picSA = DisegnaLogoSoftwareHouse(120, 120).toImage();

    riga->addWidget(Picture4);
    riga->addWidget(m_mdi, 1);
    setCentralWidget(centro);

    for (int i = 0; i < 3; ++i) {
        m_pannelli[i] = new QLabel(this);
        m_pannelli[i]->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i + 1));
        statusBar()->addWidget(m_pannelli[i], i == 0 ? 1 : 0);
    }
    m_pannelli[0]->setText(TestoPannelloProgetto());
    m_pannelli[2]->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));

    AgganciFinestre &a = Agganci();
    a.ImpostaPannelloProgetto = [this](const QString &t) { m_pannelli[0]->setText(t); };
    a.MostraToggle = [this](int i, bool visibile) {
        if (i >= 0 && i < 7)
            m_check1[i]->setVisible(visibile);
    };
    a.ToggleAttivo = [this](int i) { return i >= 0 && i < 7 && m_check1[i]->isChecked(); };
    a.ScaricaPartbord = [] { partbord::unload(); };
    a.ScaricaLogovendit = [] { logovendit::unload(); };
    a.ScaricaMaschera = [] { maschera::unload(); };
}

void frmMain::mostra()
{
    showMaximized();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    ChiudiApplicazione();
    AgganciFinestre &a = Agganci();
    a.ImpostaPannelloProgetto = nullptr;
    a.MostraToggle = nullptr;
    a.ToggleAttivo = nullptr;
    a.ScaricaPartbord = nullptr;
    a.ScaricaLogovendit = nullptr;
    a.ScaricaMaschera = nullptr;
    g_main = nullptr;
    event->accept();
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The canvas follows the window; its drawing is not composed again.
    Picture6->resize(size());
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picture4 && event->type() == QEvent::Resize)
        Picture4_Resize();
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::Picture4_Resize()
{
    if (isMinimized())
        return;
    DisponiPannello({Picture4, {m_check1[0], m_check1[1], m_check1[2], m_check1[3], m_check1[4], m_check1[5],
                                m_check1[6]},
                     Picture3, Picture1},
                    logovendit::instance());
}

void frmMain::ImpostaSfondo()
{
    Leggi_DatiStudio();
    Picture6->resize(size());
    Picture6->setBackColor(palette().color(QPalette::Window));
    Picture6->clear();
    auto mostraTela = [this] { m_mdi->setBackground(QBrush(Picture6->image())); };
    mostraTela();
    const DatiSfondo dati{picSA, Prog.TestataRelazione.FileLogo, Prog.Studio, VersioneCorrente()};
    ComponiSfondo(Picture6->image(), dati, mostraTela);
    mostraTela();
}
