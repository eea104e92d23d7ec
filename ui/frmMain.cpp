#include "frmMain.h"

#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "ModAvvio.h"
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

    Picture4 = new QWidget(centro);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setFixedWidth(171); // 2565 twips
    Picture4->setAutoFillBackground(true);
    QPalette pal = Picture4->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    Picture4->setPalette(pal);
    auto *colonna = new QVBoxLayout(Picture4);
    const QString didascalie[7] = {QStringLiteral("Stato Progetto"),      QStringLiteral("Geometria Solaio"),
                                   QStringLiteral("Ipotesi di Vincolo"),  QStringLiteral("Analisi dei Carichi"),
                                   QStringLiteral("Verifica"),            QStringLiteral("Archivio Acciai"),
                                   QStringLiteral("Archivio Profili")};
    for (int i = 0; i < 7; ++i) {
        auto *b = new QPushButton(didascalie[i], Picture4);
        b->setObjectName(QStringLiteral("Check1_%1").arg(i));
        b->setCheckable(true);
        b->setFixedHeight(21); // 315 twips
        colonna->addWidget(b);
        m_check1[i] = b;
    }
    m_check1[0]->setToolTip(QStringLiteral("Mostra Grafica Stato Progetto"));
    colonna->addStretch();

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
    g_main = nullptr;
    event->accept();
}
