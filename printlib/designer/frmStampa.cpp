#include "frmStampa.h"

#include "IconeAnteprima.h"

#include "DispatchComandi.h"
#include "FormatiCarta.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/widgets/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>

namespace {

// Heights and widths of the strips, in pixels (the design's twips ÷ 15).
constexpr int AltezzaStrumenti = 33;
constexpr int AltezzaCoordinate = 31;
constexpr int AltezzaComandi = 53;
constexpr int LarghezzaDivisore = 7;
constexpr int SpessoreRighello = 34;
constexpr int Spazio = 3; // 50 twips between the items of a strip

constexpr int ZoomMinimo = 10;
constexpr int ZoomMassimo = 400;

const QColor GrigioEtichette(128, 128, 128);
const QColor BluPalette(0, 0, 255);      // colour 9 of the 16-colour palette
const QColor GrigioScuro(128, 128, 128); // colour 8

// Nearest whole number, a half to the even neighbour.
double N(double x)
{
    return double(Regionale::ArrotondaPari(x));
}

int Px(double mm)
{
    return int(std::lround(mm * frmStampa::PxPerMm()));
}

QLabel *Etichetta(QWidget *padre, const QString &nome, const QString &testo)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(nome);
    return l;
}

QLineEdit *Casella(QWidget *padre, const QString &nome, const QString &testo, bool solaLettura)
{
    auto *t = new QLineEdit(testo, padre);
    t->setObjectName(nome);
    t->setReadOnly(solaLettura);
    return t;
}

} // namespace

double frmStampa::PxPerMm()
{
    return 96.0 / 25.4;
}

frmStampa::frmStampa(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmStampa"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Gestore Modelli di Stampa Documenti [Velk]"));
    m_impostaStampante = [this](QWidget *w) {
        QString nome;
        return m_cls && m_cls->ShowPrinterSetup(w, nome);
    };
    CreaControlli();
    CreaMenu();
    CollegaComandiFile();
    CollegaCompilaModuli();
    CollegaPannelloDB();
    Leggi_ParametriRegistro(); // placement, zoom, bars and drawing aids as stored

    // Load: the cross-hair's size follows the page box.
    m_dimCursore = m_pic->width() / PxPerMm() / 50.0;
    m_pic->setCursor(CursoreMirino());
    CreaDisegno();
    CollegaModelli();
    CollegaProprieta();
}

frmStampa::~frmStampa()
{
    // Children going away must not reach this half-destroyed window through its filters.
    for (QObject *o : std::initializer_list<QObject *>{m_centro, PicContainer, TxtPag, m_pic})
        o->removeEventFilter(this);
    if (m_cls && InterfacciaFinestra(*m_cls).UscitaSu(&m_pic->image())) {
        InterfacciaFinestra(*m_cls).RilasciaSuperficie();
        InterfacciaFinestra(*m_cls).UscitaSuStampante();
    }
}

// ---------------------------------------------------------------- controls

QAction *frmStampa::Pulsante(QToolBar *barra, const QString &chiave, const QString &suggerimento)
{
    QAction *a = barra->addAction(IconaAnteprima(chiave), chiave);
    a->setObjectName(chiave);
    a->setToolTip(suggerimento);
    if (QWidget *w = barra->widgetForAction(a))
        w->setObjectName(chiave);
    return a;
}

QAction *frmStampa::VoceMenu(QMenu *menu, const QString &nome, const QString &testo)
{
    QAction *a = menu->addAction(testo);
    a->setObjectName(nome);
    return a;
}

void frmStampa::CreaControlli()
{
    m_centro = new QWidget(this);
    m_centro->setObjectName(QStringLiteral("centro"));
    m_centro->installEventFilter(this);
    setCentralWidget(m_centro);

    // ---- Tool-bar strip
    PicStrumenti = new QWidget(m_centro);
    PicStrumenti->setObjectName(QStringLiteral("PicStrumenti"));
    Label4 = Etichetta(PicStrumenti, QStringLiteral("Label4"), QStringLiteral("Modelli"));
    Label5 = Etichetta(PicStrumenti, QStringLiteral("Label5"), QStringLiteral("Disegna"));
    Label6 = Etichetta(PicStrumenti, QStringLiteral("Label6"), QStringLiteral("Zoom"));
    Label7 = Etichetta(PicStrumenti, QStringLiteral("Label7"), QStringLiteral("Edita"));
    for (QLabel *l : {Label4, Label5, Label6, Label7}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, GrigioEtichette);
        l->setPalette(pal);
    }
    for (int i = 1; i <= 3; ++i) {
        Toolbar1[i] = new QToolBar(PicStrumenti);
        Toolbar1[i]->setObjectName(QStringLiteral("Toolbar1_%1").arg(i));
        Toolbar1[i]->setIconSize(QSize(20, 20));
    }
    QToolBar *t1 = Toolbar1[1];
    Pulsante(t1, QStringLiteral("Nuovo"), QStringLiteral("Nuovo Modello"));
    Pulsante(t1, QStringLiteral("Apri"), QStringLiteral("Apri Modello"));
    Pulsante(t1, QStringLiteral("Salva"), QStringLiteral("Salva Modello"));
    Pulsante(t1, QStringLiteral("Salva con Nome"), QStringLiteral("Salva con Nome"));
    Pulsante(t1, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Modello"));
    t1->addSeparator();
    QAction *showPrinter = Pulsante(t1, QStringLiteral("ShowPrinter"), QStringLiteral("Imposta Stampante"));
    QAction *stampa = Pulsante(t1, QStringLiteral("Stampa"), QStringLiteral("Stampa"));
    QAction *pagine = Pulsante(t1, QStringLiteral("Pagine"), QStringLiteral("Aggiungi Pagina"));
    t1->addSeparator();
    connect(Pulsante(t1, QStringLiteral("Crea BMP"), QStringLiteral("Crea BMP")), &QAction::triggered, this,
            &frmStampa::EsportaBMP);
    connect(Pulsante(t1, QStringLiteral("Crea DXF"), QStringLiteral("Crea DXF")), &QAction::triggered, this,
            &frmStampa::EsportaDXF);
    t1->addSeparator();
    QAction *adatta = Pulsante(t1, QStringLiteral("Adatta"), QStringLiteral("Zoom Pagina Intera"));
    QAction *zoom = Pulsante(t1, QStringLiteral("Zoom"), QStringLiteral("Zoom 100%"));
    QAction *esci = Pulsante(t1, QStringLiteral("Esci"), QStringLiteral("Esci"));

    // Drop-down entries of "Stampa" and "Pagine".
    auto *menuStampa = new QMenu(this);
    menuStampa->setObjectName(QStringLiteral("menuStampa"));
    QAction *stampaP = VoceMenu(menuStampa, QStringLiteral("stampaP"), QStringLiteral("Pagina Corrente"));
    QAction *stampaT = VoceMenu(menuStampa, QStringLiteral("stampaT"), QStringLiteral("Tutte le Pagine"));
    QAction *stampaI = VoceMenu(menuStampa, QStringLiteral("stampaI"), QStringLiteral("Pagine. . . ."));
    stampa->setMenu(menuStampa);
    auto *menuPagine = new QMenu(this);
    menuPagine->setObjectName(QStringLiteral("menuPagine"));
    QAction *newPage = VoceMenu(menuPagine, QStringLiteral("newPage"), QStringLiteral("Aggiungi Pagina"));
    QAction *delPage = VoceMenu(menuPagine, QStringLiteral("delPage"), QStringLiteral("Rimuovi Pagina"));
    pagine->setMenu(menuPagine);
    if (auto *b = qobject_cast<QToolButton *>(t1->widgetForAction(stampa)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    if (auto *b = qobject_cast<QToolButton *>(t1->widgetForAction(pagine)))
        b->setPopupMode(QToolButton::MenuButtonPopup);

    connect(showPrinter, &QAction::triggered, this, &frmStampa::GestImpostaPrinter);
    connect(stampa, &QAction::triggered, this, [this] { StampaTutto(1, m_cls ? m_cls->PagineTotAnteprima() : 0); });
    connect(stampaP, &QAction::triggered, this, &frmStampa::StampaPagCorrente);
    connect(stampaT, &QAction::triggered, this, [this] { StampaTutto(1, m_cls ? m_cls->PagineTotAnteprima() : 0); });
    connect(stampaI, &QAction::triggered, this, &frmStampa::StampaIntervallo);
    // "Pagine" itself does nothing: its entries do the work.
    connect(newPage, &QAction::triggered, this, &frmStampa::AggiungiNuovaPagina);
    connect(delPage, &QAction::triggered, this, &frmStampa::EliminaPagina);
    connect(adatta, &QAction::triggered, this, &frmStampa::AdattaDimensPagina);
    connect(zoom, &QAction::triggered, this, &frmStampa::SelezionaZoom100);
    connect(esci, &QAction::triggered, this, &QWidget::close);

    for (const char *k : {"Linea", "Cerchio", "Arco", "Testo", "Testo Esteso", "Polilinea", "Superficie", "Rettangolo",
                          "Immagine", "Quota"})
        Pulsante(Toolbar1[2], QString::fromUtf8(k), QString::fromUtf8(k));
    for (const char *k : {"Cancella", "Sposta", "Copia", "Ruota", "Specchio", "Stira", "Proprietà Oggetto",
                          "Distanza-Angolo", "Copia negli Appunti"})
        Pulsante(Toolbar1[3], QString::fromUtf8(k), QString::fromUtf8(k));
    Pulsante(Toolbar1[3], QStringLiteral("Incolla Appunti"), QStringLiteral("Incolla da Appunti"));
    Pulsante(Toolbar1[3], QStringLiteral("Compila Moduli"), QStringLiteral("Compila Moduli"))->setCheckable(true);
    Pulsante(Toolbar1[3], QStringLiteral("Filtro Selezione"), QStringLiteral("Filtro Selezione"));

    CmbZoom = new QComboBox(PicStrumenti);
    CmbZoom->setObjectName(QStringLiteral("CmbZoom"));
    CmbZoom->setFixedWidth(80);
    connect(CmbZoom, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_caricamentoZoom)
            GestioneZoom();
    });

    // ---- Coordinate bar
    PicCoordinate = new QWidget(m_centro);
    PicCoordinate->setObjectName(QStringLiteral("PicCoordinate"));
    Text3 = Casella(PicCoordinate, QStringLiteral("Text3"), QStringLiteral("x"), true);
    Text4 = Casella(PicCoordinate, QStringLiteral("Text4"), QStringLiteral("y"), true);
    Text5 = Casella(PicCoordinate, QStringLiteral("Text5"), QStringLiteral("Dx=0,00"), true);
    Text6 = Casella(PicCoordinate, QStringLiteral("Text6"), QStringLiteral("Dy=0,00"), true);
    Text7 = Casella(PicCoordinate, QStringLiteral("Text7"), QStringLiteral("L=0,00"), true);
    Label8 = Etichetta(PicCoordinate, QStringLiteral("Label8"), QStringLiteral("Step(F6)"));
    Label9 = Etichetta(PicCoordinate, QStringLiteral("Label9"), QStringLiteral("Griglia(F7)"));
    Label10 = Etichetta(PicCoordinate, QStringLiteral("Label10"), QStringLiteral("Orto(F8)"));
    for (QLabel *l : {Label8, Label9, Label10}) {
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, Qt::white);
        l->setPalette(pal);
        l->setToolTip(QStringLiteral("[OFF]"));
    }
    Text8 = Casella(PicCoordinate, QStringLiteral("Text8"), QStringLiteral("1"), false);
    Text8->setAlignment(Qt::AlignCenter);
    Text8->setToolTip(QStringLiteral("Fattore Correttivo Ampiezza Stampa Testo"));
    {
        QPalette pal = Text8->palette();
        pal.setColor(QPalette::Text, GrigioEtichette);
        Text8->setPalette(pal);
    }
    connect(Text8, &QLineEdit::textChanged, this, &frmStampa::CambioPercText);
    int x = Spazio;
    const int yc = (AltezzaCoordinate - 24) / 2;
    for (QLineEdit *t : {Text3, Text4, Text5, Text6, Text7}) {
        t->setGeometry(x, yc, 100, 24);
        x += 100 + Spazio;
    }
    for (QLabel *l : {Label8, Label9, Label10}) {
        l->setGeometry(x + 6, yc, 80, 24);
        x += 80 + 6;
    }
    Text8->setGeometry(x + 12, yc, 60, 24);

    // ---- Command bar
    PicComandi = new QWidget(m_centro);
    PicComandi->setObjectName(QStringLiteral("PicComandi"));
    Label1 = Etichetta(PicComandi, QStringLiteral("Label1"), QString());
    Label2 = Etichetta(PicComandi, QStringLiteral("Label2"), QString());
    for (QLabel *l : {Label1, Label2}) {
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
        l->setPalette(pal);
    }
    Text1 = Casella(PicComandi, QStringLiteral("Text1"), QString(), false);
    Text2 = Casella(PicComandi, QStringLiteral("Text2"), QString(), false);
    lblStamp = Etichetta(PicComandi, QStringLiteral("lblStamp"), QStringLiteral("Stampante"));
    lblPag = Etichetta(PicComandi, QStringLiteral("lblPag"), QStringLiteral("Pagine Modello"));
    CmbPrinter = new QComboBox(PicComandi);
    CmbPrinter->setObjectName(QStringLiteral("CmbPrinter"));
    connect(CmbPrinter, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_caricamentoStampanti)
            SelezionaPrinter();
    });
    Toolbar2 = new QToolBar(PicComandi);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setIconSize(QSize(16, 16));
    const QList<std::pair<QString, QString>> navigazione = {
        {QStringLiteral("Prima"), QStringLiteral("Prima Pagina")},
        {QStringLiteral("Precedente"), QStringLiteral("Pagina Precedente")},
        {QStringLiteral("Successiva"), QStringLiteral("Pagina Successiva")},
        {QStringLiteral("Ultima"), QStringLiteral("Ultima Pagina")}};
    for (int i = 0; i < navigazione.size(); ++i) {
        if (i == 2) {
            TxtPag = Casella(Toolbar2, QStringLiteral("TxtPag"), QString(), false);
            TxtPag->setAlignment(Qt::AlignCenter);
            TxtPag->setFixedWidth(90);
            TxtPag->installEventFilter(this);
            Toolbar2->addWidget(TxtPag);
        }
        QAction *a = Pulsante(Toolbar2, navigazione.at(i).first, navigazione.at(i).second);
        connect(a, &QAction::triggered, this, [this, k = navigazione.at(i).first] { NavigaA(k); });
    }

    // ---- Object panel and its splitter
    picDB = new QWidget(m_centro);
    picDB->setObjectName(QStringLiteral("picDB"));
    picDB->setAutoFillBackground(true);
    picDB->hide();
    Label11 = Etichetta(picDB, QStringLiteral("Label11"), QStringLiteral("DB Oggetti - Pag."));
    Label11->setFont(QFont(QStringLiteral("Arial"), 8));
    Toolbar3 = new QToolBar(picDB);
    Toolbar3->setObjectName(QStringLiteral("Toolbar3"));
    Toolbar3->setIconSize(QSize(16, 16));
    Pulsante(Toolbar3, QStringLiteral("Aggiungi"), QStringLiteral("Aggiungi Oggetto Modello"));
    Pulsante(Toolbar3, QStringLiteral("Modifica"), QStringLiteral("Modifica"));
    Pulsante(Toolbar3, QStringLiteral("Elimina"), QStringLiteral("Elimina"));
    Pulsante(Toolbar3, QStringLiteral("Nascondi"), QStringLiteral("( x ) Nacondi"));
    ListVdb = new QTreeWidget(picDB);
    ListVdb->setObjectName(QStringLiteral("ListVdb"));
    ListVdb->setRootIsDecorated(false);
    ListVdb->setFont(QFont(QStringLiteral("Courier New"), 9));
    ListVdb->setHeaderLabels(
        {QStringLiteral("N."), QStringLiteral("Oggetto"), QStringLiteral("Specifica"), QStringLiteral("Stato")});
    picScroll = new QWidget(m_centro);
    picScroll->setObjectName(QStringLiteral("picScroll"));
    picScroll->setCursor(Qt::SizeHorCursor);
    picScroll->hide();

    // ---- Rulers, page area, page box, shadow, scroll bars
    for (int i = 0; i < 2; ++i) {
        PicContainerRighello[i] = new QWidget(m_centro);
        PicContainerRighello[i]->setObjectName(QStringLiteral("PicContainerRighello_%1").arg(i));
        PicContainerRighello[i]->setAutoFillBackground(true);
        PicRighello[i] = new PictureBox(PicContainerRighello[i]);
        PicRighello[i]->setObjectName(QStringLiteral("PicRighello_%1").arg(i));
    }
    PicContainer = new PictureBox(m_centro);
    PicContainer->setObjectName(QStringLiteral("PicContainer"));
    PicContainer->setBackColor(QColor(0x40, 0x40, 0x40));
    PicContainer->installEventFilter(this);
    Ombra = new QFrame(PicContainer);
    Ombra->setObjectName(QStringLiteral("Ombra_1"));
    Ombra->setAutoFillBackground(true);
    {
        QPalette pal = Ombra->palette();
        pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
        Ombra->setPalette(pal);
    }
    m_pic = new PictureBox(PicContainer);
    m_pic->setObjectName(QStringLiteral("PicPrinter"));
    m_pic->setBackColor(Qt::white);
    m_pic->resize(Px(210), Px(297));
    HScroll1 = new QScrollBar(Qt::Horizontal, m_centro);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1 = new QScrollBar(Qt::Vertical, m_centro);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar *s : {HScroll1, VScroll1}) {
        s->setPageStep(10);
        s->setSingleStep(1);
        s->setRange(0, 0);
        connect(s, &QScrollBar::valueChanged, this, &frmStampa::MuoviPicPrinter);
    }
}

void frmStampa::CreaMenu()
{
    QMenuBar *barra = menuBar();
    mnuModello = barra->addMenu(QStringLiteral("&Modello"));
    mnuModello->setObjectName(QStringLiteral("mnuModello"));
    const QStringList voci = {QStringLiteral("Nuovo"),
                              QStringLiteral("Apri"),
                              QStringLiteral("Salva"),
                              QStringLiteral("Salva con Nome"),
                              QStringLiteral("Chiudi"),
                              QStringLiteral("-"),
                              QStringLiteral("Imposta Stampante"),
                              QStringLiteral("Stampa"),
                              QStringLiteral("Aggiungi Pagina"),
                              QStringLiteral("Rimuovi Pagina"),
                              QStringLiteral("Crea DXF"),
                              QStringLiteral("-"),
                              QStringLiteral("Esci")};
    for (int i = 0; i < voci.size(); ++i) {
        QAction *a = voci.at(i) == QLatin1String("-") ? mnuModello->addSeparator() : mnuModello->addAction(voci.at(i));
        a->setObjectName(QStringLiteral("opfile_%1").arg(i + 1));
        const QString &t = voci.at(i);
        if (t == QLatin1String("Imposta Stampante")) {
            connect(a, &QAction::triggered, this, &frmStampa::GestImpostaPrinter);
            m_pagineMenu[3] = a;
        } else if (t == QLatin1String("Stampa")) {
            connect(a, &QAction::triggered, this, [this] { StampaTutto(1, m_cls ? m_cls->PagineTotAnteprima() : 0); });
            m_pagineMenu[0] = a;
        } else if (t == QLatin1String("Aggiungi Pagina")) {
            connect(a, &QAction::triggered, this, &frmStampa::AggiungiNuovaPagina);
            m_pagineMenu[1] = a;
        } else if (t == QLatin1String("Rimuovi Pagina")) {
            connect(a, &QAction::triggered, this, &frmStampa::EliminaPagina);
            m_pagineMenu[2] = a;
        } else if (t == QLatin1String("Crea DXF")) {
            connect(a, &QAction::triggered, this, &frmStampa::EsportaDXF);
        } else if (t == QLatin1String("Esci")) {
            connect(a, &QAction::triggered, this, &QWidget::close);
        } else if (t != QLatin1String("-")) {
            m_nonDisponibili.insert(a); // file commands
        }
    }

    mnuVisualizza = barra->addMenu(QStringLiteral("&Visualizza"));
    mnuVisualizza->setObjectName(QStringLiteral("mnuVisualizza"));
    const auto interruttore = [this](const QString &nome, const QString &testo, int *flag) {
        QAction *a = VoceMenu(mnuVisualizza, nome, testo);
        a->setCheckable(true);
        a->setChecked(*flag != 0);
        connect(a, &QAction::toggled, this, [this, flag](bool on) {
            *flag = on ? 1 : 0;
            LayOut();
        });
        return a;
    };
    mnuBarraStrumenti =
        interruttore(QStringLiteral("mnuBarraStrumenti"), QStringLiteral("Barra strumenti"), &m_barraStrumentiAttiva);
    mnuCoordinate =
        interruttore(QStringLiteral("mnuCoordinate"), QStringLiteral("Coordinate cursore"), &m_barraCoordinateAttiva);
    mnuRigaComandi =
        interruttore(QStringLiteral("mnuRigaComandi"), QStringLiteral("Riga Comandi"), &m_barraComandiAttiva);
    mnuRighelli = interruttore(QStringLiteral("mnuRighelli"), QStringLiteral("Righelli"), &m_righelliAttivi);
    mnuDBoggetti = VoceMenu(mnuVisualizza, QStringLiteral("mnuDBoggetti"), QStringLiteral("DataBase Oggetti"));
    mnuDBoggetti->setCheckable(true);
    mnuDBoggetti->setEnabled(false);

    mnuInserisci = barra->addMenu(QStringLiteral("&Inserisci"));
    mnuInserisci->setObjectName(QStringLiteral("mnuInserisci"));
    QMenu *disegno = mnuInserisci->addMenu(QStringLiteral("Oggetto Disegno"));
    disegno->setObjectName(QStringLiteral("mnuOggettoDisegno"));
    int i = 1;
    for (const char *k :
         {"Linea", "Cerchio", "Arco", "Testo", "Testo Esteso", "Polilinea", "Superficie", "Rettangolo", "Immagine"})
        VoceMenu(disegno, QStringLiteral("mnuInserisciOggetto_%1").arg(i++), QString::fromUtf8(k));
    VoceMenu(mnuInserisci, QStringLiteral("mnuOggettoModello"), QStringLiteral("Oggetto Modello"));

    mnuEdita = barra->addMenu(QStringLiteral("&Edita"));
    mnuEdita->setObjectName(QStringLiteral("mnuEdita"));
    QMenu *impo = mnuEdita->addMenu(QStringLiteral("Imposta Selezione"));
    impo->setObjectName(QStringLiteral("Edita_1"));
    i = 1;
    for (const char *k : {"Seleziona Oggetto", "Seleziona Finestra", "Seleziona Intersezione", "Seleziona Tutto"}) {
        QAction *a = VoceMenu(impo, QStringLiteral("impo_%1").arg(i), QString::fromUtf8(k));
        a->setCheckable(true);
        a->setChecked(i == 3);
        ++i;
    }
    mnuEdita->addSeparator()->setObjectName(QStringLiteral("Edita_2"));
    i = 3;
    for (const char *k :
         {"Cancella", "Sposta", "Copia", "Ruota", "Specchio", "Stira", "Proprietà Oggetto", "Distanza-Angolo"})
        VoceMenu(mnuEdita, QStringLiteral("Edita_%1").arg(i++), QString::fromUtf8(k));
    mnuEdita->addSeparator()->setObjectName(QStringLiteral("Edita_11"));
    VoceMenu(mnuEdita, QStringLiteral("Edita_12"), QStringLiteral("Compila Moduli"))->setCheckable(true);

    mnuImpostazioni = barra->addMenu(QStringLiteral("Im&postazioni"));
    mnuImpostazioni->setObjectName(QStringLiteral("mnuImpostazioni"));
    const QStringList aiuti = {QStringLiteral("Step"), QStringLiteral("Grid"), QStringLiteral("Orto"),
                               QStringLiteral("Mostra Bordo Testo")};
    const QList<QKeySequence> tasti = {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, QKeySequence()};
    for (int k = 0; k < aiuti.size(); ++k) {
        QAction *a = VoceMenu(mnuImpostazioni, QStringLiteral("aiutdis_%1").arg(k + 1), aiuti.at(k));
        a->setCheckable(true);
        a->setShortcut(tasti.at(k));
        if (k == 3) {
            a->setChecked(true);
            a->setVisible(false);
        }
        m_nonDisponibili.insert(a);
    }
    m_nonDisponibili.insert(
        VoceMenu(mnuImpostazioni, QStringLiteral("mnuPassoGridStep"), QStringLiteral("Passo Grid/Step")));
    mnuImpostazioni->addSeparator();
    QMenu *caratt = mnuImpostazioni->addMenu(QStringLiteral("Caratteristiche Generali Oggetti"));
    caratt->setObjectName(QStringLiteral("mnuCaratteristicheGenerali"));
    // ---- line and dimension-line defaults ----
    connect(VoceMenu(caratt, QStringLiteral("mnuTipoLinee"), QStringLiteral("Linee, Polilinee, Archi")),
            &QAction::triggered, this, &frmStampa::mnuTipoLinee_Click);
    // ---- end of line defaults ----
    // ---- surface defaults ----
    connect(VoceMenu(caratt, QStringLiteral("mnuTipoSup"), QStringLiteral("Superfici, Rettangoli, Cerchi")),
            &QAction::triggered, this, &frmStampa::mnuTipoSup_Click);
    // ---- end of surface defaults ----
    connect(VoceMenu(caratt, QStringLiteral("mnuTipoTesto"), QStringLiteral("Testo")), &QAction::triggered, this,
            &frmStampa::mnuTipoTesto_Click);
    // ---- dimension-line defaults ----
    connect(VoceMenu(caratt, QStringLiteral("mnuTipoQuote"), QStringLiteral("Quote")), &QAction::triggered, this,
            &frmStampa::mnuTipoQuote_Click);
    // ---- end of dimension-line defaults ----
    caratt->addSeparator();
    connect(VoceMenu(caratt, QStringLiteral("mnuTipoCaselleTesto"), QStringLiteral("Caselle di Testo")),
            &QAction::triggered, this, &frmStampa::mnuTipoCaselleTesto_Click);

    QAction *esci = barra->addAction(QStringLiteral("E&sci"));
    esci->setObjectName(QStringLiteral("mnuEsci"));
    connect(esci, &QAction::triggered, this, &QWidget::close);

    // Commands whose work belongs to the designer, the file commands, form
    // filling and the object panel: shown, but not yet available.
    for (const char *k : {"Nuovo", "Apri", "Salva", "Salva con Nome", "Chiudi"})
        m_nonDisponibili.insert(Toolbar1[1]->findChild<QAction *>(QString::fromUtf8(k)));
    for (int t = 2; t <= 3; ++t)
        for (QAction *a : Toolbar1[t]->actions())
            m_nonDisponibili.insert(a);
    for (QAction *a : Toolbar3->actions())
        m_nonDisponibili.insert(a);
    for (QAction *a : disegno->actions())
        m_nonDisponibili.insert(a);
    m_nonDisponibili.insert(findChild<QAction *>(QStringLiteral("mnuOggettoModello")));
    for (QAction *a : impo->actions())
        m_nonDisponibili.insert(a);
    for (QAction *a : mnuEdita->actions())
        if (!a->isSeparator() && !a->menu())
            m_nonDisponibili.insert(a);
    m_nonDisponibili.remove(nullptr);
    for (QAction *a : std::as_const(m_nonDisponibili))
        a->setEnabled(false);
}

// ---------------------------------------------------------------- the seam

QPaintDevice *frmStampa::PicPrinter()
{
    return &m_pic->image();
}

void frmStampa::Init(clsModStampa &clsObj)
{
    m_cls = &clsObj;
    Stili(); // the default styles: built-in, then stored, unless a template's header set them
    ImpostaSfondo();
    m_nPagCorr = 0;
    LoadCmbZoom();
    m_caricamentoStampanti = true;
    m_cls->LoadComboPrinters(CmbPrinter);
    // Without an installed printer the class prints to a file: say so in the empty list.
    const QString uscita = InterfacciaFinestra(*m_cls).NomeStampante();
    CmbPrinter->setPlaceholderText(QFileInfo(uscita).fileName());
    CmbPrinter->setToolTip(uscita);
    m_caricamentoStampanti = false;
    LayOut();
}

void frmStampa::ShowFirstPage()
{
    m_nPagCorr = 1;
    VisualizzaPagina();
}

bool frmStampa::ModalitaModello() const
{
    return m_cls && m_cls->TipoDocumento().left(7) == QLatin1String("Modello");
}

void frmStampa::ImpostaForm()
{
    if (!m_cls)
        return;
    const QString q = QStringLiteral("\"");
    const QString software = QStringLiteral("[") + m_cls->NomeSoftware() + QStringLiteral("] - Tipo Documento: ");
    const bool modello = ModalitaModello();
    if (!modello) {
        const QString nome = m_cls->NomeDocumento().isEmpty() ? QStringLiteral("Senza Nome") : m_cls->NomeDocumento();
        setWindowTitle(software + q + m_cls->TipoDocumento() + q + QStringLiteral(" - File : ") + q + nome + q);
    } else {
        const QString tipo = m_cls->TipoDocumento().mid(7, 240).trimmed();
        if (!m_cls->NomeDocumento().isEmpty())
            setWindowTitle(software + q + tipo + q + QStringLiteral(" - File Modello: ") + q + m_cls->NomeDocumento()
                           + q);
        else
            setWindowTitle(software + q + tipo + q + QStringLiteral(" - Gestore Modelli di Stampa Documenti [Velk]"));
    }
    mnuModello->setTitle(modello ? QStringLiteral("&Modello") : QStringLiteral("&Documento"));
    Label4->setText(modello ? QStringLiteral("Modello") : QStringLiteral("Documento"));
    lblPag->setText(modello ? QStringLiteral("Pagine Modello") : QStringLiteral("Pag. Documento"));
    findChild<QAction *>(QStringLiteral("opfile_1"))->setVisible(modello);
    Toolbar1[1]->findChild<QAction *>(QStringLiteral("Nuovo"))->setVisible(modello);
    Toolbar3->findChild<QAction *>(QStringLiteral("Aggiungi"))->setVisible(modello);
    findChild<QAction *>(QStringLiteral("mnuOggettoModello"))->setVisible(modello);
    QAction *compila = Toolbar1[3]->findChild<QAction *>(QStringLiteral("Compila Moduli"));
    QAction *compilaMenu = findChild<QAction *>(QStringLiteral("Edita_12"));
    compila->setVisible(!modello);
    compilaMenu->setVisible(!modello);
    if (modello)
        compilaMenu->setChecked(false);
    Text8->setText(Regionale::TestoNumero(m_cls->PercText()));
    ImpostaSfondo(); // the background's colour follows the mode
    LayOut();
}

void frmStampa::MostraModale()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop ciclo;
    m_ciclo = &ciclo;
    ciclo.exec();
    m_ciclo = nullptr;
}

void frmStampa::closeEvent(QCloseEvent *e)
{
    ScriviValoriModuli(); // typed form values are not lost with the window
    if (!ConsentiChiusura()) {
        e->ignore();
        return;
    }
    e->accept();
    if (m_ciclo)
        m_ciclo->quit();
}

// ---------------------------------------------------------------- layout

bool frmStampa::eventFilter(QObject *o, QEvent *e)
{
    if (FiltroDisegno(o, e))
        return true;
    if (o == m_centro && e->type() == QEvent::Resize) {
        // The client area follows the window once its own layout has placed it.
        if (isVisible())
            LayOut();
    } else if (o == PicContainer && e->type() == QEvent::Resize) {
        ImpostaSfondo();
    } else if (o == TxtPag) {
        switch (e->type()) {
        case QEvent::FocusIn: QTimer::singleShot(0, TxtPag, &QLineEdit::selectAll); break;
        case QEvent::FocusOut: VaiAPaginaDigitata(); break;
        case QEvent::KeyPress: {
            const auto *k = static_cast<QKeyEvent *>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                VaiAPaginaDigitata();
                return true;
            }
            const bool cifra = k->text().size() == 1 && k->text().at(0).isDigit();
            if (!cifra && k->key() != Qt::Key_Backspace)
                return true; // every other key is dropped
            break;
        }
        default: break;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void frmStampa::LayOut()
{
    if (layout())
        layout()->activate();
    const int W = m_centro->width();
    const int H = m_centro->height();
    // The strips keep their design heights unless this platform's controls need more.
    const std::initializer_list<QWidget *> strumenti = {Label4, Toolbar1[1], Label5, Toolbar1[2],
                                                        Label6, CmbZoom,     Label7, Toolbar1[3]};
    int altezzaStrumenti = AltezzaStrumenti;
    for (QWidget *w : strumenti)
        altezzaStrumenti = qMax(altezzaStrumenti, w->sizeHint().height() + 2);
    // Each caption goes with its bar; a pair that does not fit beside the previous ones
    // starts a new row, so that no command is ever beyond the window's edge.
    QList<QRect> posizioni;
    int righeStrumenti = 1;
    {
        int x = 2;
        int riga = 0;
        const QWidget *const inizioGruppo[] = {Label4, Label5, Label6, Label7};
        const QList<QWidget *> elenco(strumenti);
        for (qsizetype i = 0; i < elenco.size(); ++i) {
            QWidget *w = elenco.at(i);
            const QSize s = w->sizeHint().expandedTo(w->minimumSize());
            if (std::find(std::begin(inizioGruppo), std::end(inizioGruppo), w) != std::end(inizioGruppo) && x > 2) {
                const QSize barra = elenco.at(i + 1)->sizeHint().expandedTo(elenco.at(i + 1)->minimumSize());
                if (x + s.width() + Spazio + barra.width() > W) {
                    x = 2;
                    ++riga;
                }
            }
            // A bar wider than the whole window keeps its overflow button at the edge.
            const int larghezza = qMax(0, qMin(s.width(), W - x));
            posizioni.append(
                QRect(x, riga * altezzaStrumenti + (altezzaStrumenti - s.height()) / 2, larghezza, s.height()));
            x += larghezza + Spazio;
        }
        righeStrumenti = riga + 1;
    }
    int riga = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{Toolbar2, CmbPrinter, Text1, lblPag})
        riga = qMax(riga, w->sizeHint().height());
    const int T = m_barraStrumentiAttiva ? altezzaStrumenti * righeStrumenti : 0;
    const int C = m_barraCoordinateAttiva ? AltezzaCoordinate : 0;
    const int B = m_barraComandiAttiva ? qMax(AltezzaComandi, 2 * riga + 3) : 0;
    const int D = m_dbOggettiAttivo ? m_larghezzaDB + LarghezzaDivisore : 0;
    const int vs = VScroll1->sizeHint().width();
    const int hs = HScroll1->sizeHint().height();

    if (m_righelliAttivi) {
        const int rv = SpessoreRighello; // width of the vertical strip
        const int ro = SpessoreRighello; // height of the horizontal strip
        PicContainerRighello[0]->show();
        PicContainerRighello[1]->show();
        const QRect area(D + rv, T + C + ro, qMax(0, W - (D + rv) - vs), qMax(0, H - (T + C + ro) - B - hs));
        PicContainer->setGeometry(area);
        PicContainerRighello[0]->setGeometry(D, T + C + ro, rv, qMax(0, H - area.top() - B));
        PicContainerRighello[1]->setGeometry(D + rv, T + C, qMax(0, W - area.left() - vs), ro);
        VScroll1->setGeometry(area.right() + 1, T + C + ro, vs, qMax(0, H - (T + C + ro) - hs - B));
        HScroll1->setGeometry(D + rv, area.bottom() + 1, qMax(0, W - vs - rv - D), hs);
    } else {
        PicContainerRighello[0]->hide();
        PicContainerRighello[1]->hide();
        const QRect area(D, T + C, qMax(0, W - D - vs), qMax(0, H - (T + C) - B - hs));
        PicContainer->setGeometry(area);
        VScroll1->setGeometry(area.right() + 1, T + C, vs, qMax(0, H - (T + C) - hs - B));
        HScroll1->setGeometry(D, area.bottom() + 1, qMax(0, W - vs - D), hs);
    }

    PicStrumenti->setVisible(T > 0);
    if (T > 0) {
        PicStrumenti->setGeometry(0, 0, W, T);
        qsizetype i = 0;
        for (QWidget *w : strumenti)
            w->setGeometry(posizioni.at(i++));
    }

    PicCoordinate->setVisible(C > 0);
    if (C > 0)
        PicCoordinate->setGeometry(0, T, W, C);

    PicComandi->setVisible(B > 0);
    if (B > 0) {
        PicComandi->setGeometry(0, H - B, W, B);
        const QSize sPag = lblPag->sizeHint();
        const QSize sBar = Toolbar2->sizeHint();
        const int w = qMax(0, W - sPag.width() - sBar.width() - 27);
        riga = (B - 2) / 2;
        Label1->setGeometry(Spazio, 1, int(0.3 * w), riga - 1);
        Label2->setGeometry(Spazio, 1 + riga, int(0.3 * w), riga - 1);
        Text1->setGeometry(Label1->geometry().right() + 1, 1, int(0.7 * w), riga - 1);
        Text2->setGeometry(Label2->geometry().right() + 1, 1 + riga, int(0.7 * w), riga - 1);
        const int xEtichette = Text1->geometry().right() + 1 + 7;
        lblStamp->setGeometry(xEtichette, 1, sPag.width(), riga - 1);
        lblPag->setGeometry(xEtichette, 1 + riga, sPag.width(), riga - 1);
        const int xBarra = lblPag->geometry().right() + 1 + 2;
        Toolbar2->setGeometry(xBarra, 1 + riga + (riga - sBar.height()) / 2, sBar.width(), sBar.height());
        CmbPrinter->setGeometry(xBarra, 1 + (riga - CmbPrinter->sizeHint().height()) / 2, sBar.width(),
                                CmbPrinter->sizeHint().height());
    }

    picDB->setVisible(D > 0);
    picScroll->setVisible(D > 0);
    if (D > 0) {
        // The panel places its own contents when its size changes.
        picDB->setGeometry(0, T + C, m_larghezzaDB, qMax(0, H - T - C - B));
        picScroll->setGeometry(m_larghezzaDB, T + C, LarghezzaDivisore, qMax(0, H - T - C - B));
    }

    ImpostaPosBasePicPrinter();
    GestioneLimitiScroll();
}

QSizeF frmStampa::Carta() const
{
    if (!m_cls)
        return QSizeF(210, 297);
    return InterfacciaFinestra(*m_cls).Stampante().pageLayout().fullRect(QPageLayout::Millimeter).size();
}

QSizeF frmStampa::AreaStampabile() const
{
    if (!m_cls)
        return QSizeF(210, 297);
    return InterfacciaFinestra(*m_cls).Stampante().pageLayout().paintRect(QPageLayout::Millimeter).size();
}

QSizeF frmStampa::InternoArea() const
{
    return QSizeF(PicContainer->width() / PxPerMm(), PicContainer->height() / PxPerMm());
}

void frmStampa::ImpostaPosBasePicPrinter()
{
    if (m_cls)
        m_cls->GetPrinterOffsets();
    const int z = Zoom();
    const QSizeF carta = Carta();
    m_boxMm = QSizeF(ScalaPercentuale(carta.width(), z), ScalaPercentuale(carta.height(), z));
    const QSizeF interno = InternoArea();
    const double x = qMax(0.0, N((interno.width() - 20 - m_boxMm.width()) / 2));
    const double y = qMax(0.0, N((interno.height() - 20 - m_boxMm.height()) / 2));
    m_posBaseX = x + 10;
    m_posBaseY = y + 10;
    const int sinistra = Px(m_posBaseX);
    const int alto = Px(m_righelliAttivi ? m_posBaseY : 3 * m_posBaseY);
    m_pic->setGeometry(sinistra, alto, Px(m_boxMm.width()), Px(m_boxMm.height()));
    PicRighello[0]->setGeometry(Px(1), m_pic->y(), SpessoreRighello - Px(1) - 1, m_pic->height());
    PicRighello[1]->setGeometry(m_pic->x(), Px(1), m_pic->width(), SpessoreRighello - Px(1) - 1);
    MuoviOmbra();
    DisegnaScalaMillimetri();
}

void frmStampa::MuoviOmbra()
{
    const int z = Zoom() > 0 ? Zoom() : 100;
    const double s = 2.0 * z / 100.0;
    const double sinistra = N(N(m_pic->x() / PxPerMm()) + s);
    const double alto = N(N(m_pic->y() / PxPerMm()) + s);
    Ombra->setGeometry(Px(sinistra), Px(alto), m_pic->width(), m_pic->height());
    Ombra->stackUnder(m_pic);
}

void frmStampa::DisegnaScalaMillimetri()
{
    const int z = Zoom() > 0 ? Zoom() : 100;
    const double d = 100.0 / z;
    QFont carattere(QStringLiteral("Arial"));
    carattere.setPointSizeF(6.75);
    const QPen penna(BluPalette, 1);

    for (int r = 0; r < 2; ++r) {
        PictureBox *righello = PicRighello[r];
        righello->setBackColor(PicContainerRighello[r]->palette().color(QPalette::Window));
        righello->clear();
        const bool verticale = r == 0;
        // Paper millimetres along the ruler, 15 units across it.
        const double lungo = (verticale ? m_boxMm.height() : m_boxMm.width()) * d;
        if (lungo <= 0)
            continue;
        const double pxLungo = (verticale ? righello->height() : righello->width()) / lungo;
        const double pxLargo = (verticale ? righello->width() : righello->height()) / 15.0;
        QPainter p(&righello->image());
        p.setPen(penna);
        p.setFont(carattere);
        const QFontMetricsF fm(carattere, &righello->image());
        const auto punto = [&](double lungoU, double largoU) {
            return verticale ? QPointF(largoU * pxLargo, lungoU * pxLungo)
                             : QPointF(lungoU * pxLungo, largoU * pxLargo);
        };
        const int fine = int(N(lungo + 5));
        for (int i = 0; i <= fine; ++i) {
            double da = 6, a = 8;
            if (i % 10 == 0) {
                da = 2;
                a = 12;
            } else if (i % 5 == 0) {
                da = 4;
                a = 10;
            }
            p.drawLine(punto(i, da), punto(i, a));
            if (i % 10 == 0) {
                const QString numero = QStringLiteral(" ") + QString::number(i / 10);
                QPointF pos = punto(i, 7);
                if (!verticale && i > 90)
                    pos.rx() -= fm.horizontalAdvance(numero) / 2;
                // The number's top-left corner sits at the point.
                p.drawText(QPointF(pos.x(), pos.y() + fm.ascent()), numero);
            }
        }
        p.drawLine(punto(0, 0), punto(lungo, 0));
        p.drawLine(punto(0, 0.97 * 15), punto(lungo, 0.97 * 15));
        p.end();
        righello->update();
    }
}

double frmStampa::CalcolaScalaPagina(QSizeF box, QSizeF carta, int zoom)
{
    double s = 0.0;
    if (box.height() > box.width())
        s = carta.width() > 0 ? box.width() / carta.width() : 0.0;
    else
        s = carta.height() > 0 ? box.height() / carta.height() : 0.0;
    // A scale of zero or less (no sheet size, an empty box) would reach the renderers as
    // an empty or mirrored page: fall back on the zoom, within the zoom list's limits.
    if (!(s > 0.0) || !std::isfinite(s))
        s = qBound(ZoomMinimo, zoom, ZoomMassimo) / 100.0;
    return qMax(s, ZoomMinimo / 100.0 / 10.0);
}

void frmStampa::ImpostaScalaPicture()
{
    if (m_cls)
        InterfacciaFinestra(*m_cls).RilasciaSuperficie();
    m_pic->clear();
    m_scalaPagina = CalcolaScalaPagina(m_boxMm, Carta(), Zoom());
    if (!m_cls)
        return;
    InterfacciaFinestra(*m_cls).ImpostaScalaPagina(m_scalaPagina);
    const double mx = m_cls->MargineX() * m_scalaPagina;
    const double my = m_cls->MargineY() * m_scalaPagina;
    const double wMm = m_boxMm.width();
    const double hMm = m_boxMm.height();
    QPainter p(&m_pic->image());
    p.setPen(QPen(GrigioScuro, 1, Qt::DotLine));
    const double k = PxPerMm();
    p.drawLine(QPointF(-mx * k, 0), QPointF(-mx * k, hMm * k));
    p.drawLine(QPointF((wMm + mx) * k, 0), QPointF((wMm + mx) * k, hMm * k));
    p.drawLine(QPointF(0, -my * k), QPointF(wMm * k, -my * k));
    p.drawLine(QPointF(0, (hMm + my) * k), QPointF(wMm * k, (hMm + my) * k));
}

void frmStampa::ImpostaSfondo()
{
    PicContainer->clear();
    const double k = PxPerMm();
    const double h = PicContainer->height() / k;
    const double w = PicContainer->width() / k;
    if (h <= 0 || w <= 0)
        return;
    const bool modello = ModalitaModello();
    double c = h > 500 ? 10 : 0;
    QPainter p(&PicContainer->image());
    // Darkest at the bottom, lightest at the top; each band is as thick as a step.
    const double passo = h / 1000.0;
    for (int i = 0; i <= 1000; ++i) {
        const double y = h - i * passo;
        c += 0.245;
        const int v = qBound(0, int(N(c)), 255);
        const QColor colore = modello ? QColor(v, v, v) : QColor(0, v, 255);
        p.fillRect(QRectF(0, (y - passo) * k, w * k, passo * k + 1), colore);
    }
    PicContainer->update();
}

// ---------------------------------------------------------------- zoom

int frmStampa::Zoom() const
{
    const QVariant v = CmbZoom->currentData();
    return v.isValid() ? v.toInt() : 100;
}

void frmStampa::SelezionaZoom(int percento)
{
    // The prefix search of the list: the entry whose text begins with "n %".
    const int i = CmbZoom->findText(QString::number(percento) + QStringLiteral(" %"), Qt::MatchStartsWith);
    CmbZoom->setCurrentIndex(i >= 0 ? i : CmbZoom->findData(100));
}

void frmStampa::LoadCmbZoom()
{
    m_caricamentoZoom = true;
    CmbZoom->clear();
    for (int z = ZoomMinimo; z <= ZoomMassimo; z += 5)
        CmbZoom->addItem(QString::number(z) + QStringLiteral(" %"), z);
    SelezionaZoom(m_zoomSalvato > 0 ? m_zoomSalvato : 100);
    m_caricamentoZoom = false;
}

void frmStampa::SelezionaZoom100()
{
    SelezionaZoom(100);
}

void frmStampa::AdattaDimensPagina()
{
    ReimpostaValueScroll();
    const double stampabile = AreaStampabile().height();
    if (stampabile <= 0)
        return;
    const double F = (InternoArea().height() - 20) * 100 / stampabile;
    const int indice = int(qBound(0.0, N(F / 5 - 2), 78.0));
    CmbZoom->setCurrentIndex(indice);
}

void frmStampa::GestioneZoom()
{
    ReimpostaValueScroll();
    ImpostaPosBasePicPrinter();
    GestioneLimitiScroll();
    VisualizzaPagina();
    RiposizionaModuli();
}

// ---------------------------------------------------------------- scrolling

void frmStampa::GestioneLimitiScroll()
{
    const QSizeF interno = InternoArea();
    const auto imposta = [](QScrollBar *s, double box, double dentro) {
        const QSignalBlocker blocco(s);
        s->setMinimum(0);
        s->setValue(0);
        s->setMaximum(box > dentro - 20 ? int(N(box - (dentro - 20))) : 0);
    };
    imposta(VScroll1, m_boxMm.height(), interno.height());
    imposta(HScroll1, m_boxMm.width(), interno.width());
}

void frmStampa::ReimpostaValueScroll()
{
    VScroll1->setValue(0);
    HScroll1->setValue(0);
}

void frmStampa::MuoviPicPrinter()
{
    m_pic->move(Px(m_posBaseX - HScroll1->value()), Px(m_posBaseY - VScroll1->value()));
    PicRighello[0]->move(PicRighello[0]->x(), m_pic->y());
    PicRighello[1]->move(m_pic->x(), PicRighello[1]->y());
    MuoviOmbra();
}

// ---------------------------------------------------------------- pages

void frmStampa::VisualizzaPagina()
{
    if (m_cls)
        InterfacciaFinestra(*m_cls).RilasciaSuperficie();
    SvuotaListaDB();
    ImpostaScalaPicture();
    if (m_nPagCorr <= 0 || !m_cls) {
        TxtPag->clear();
    } else {
        InterfacciaFinestra(*m_cls).ImpostaUscita(&m_pic->image());
        VisualizzaPaginaAnteprima(*m_cls, m_nPagCorr);
        InterfacciaFinestra(*m_cls).RilasciaSuperficie();
        TxtPag->setText(QStringLiteral("%1 / %2").arg(m_nPagCorr).arg(m_cls->PagineTotAnteprima()));
    }
    m_pic->update();
    Label11->setText(QStringLiteral("DB Oggetti - Pag. ") + TxtPag->text());
    AbilitaPulsanti();
    if (m_cls && m_nPagCorr > 0)
        m_cls->RiempiListaDB();
}

void frmStampa::Abilita(QAction *a, bool si)
{
    if (a)
        a->setEnabled(si && !m_nonDisponibili.contains(a));
}

void frmStampa::AbilitaPulsanti()
{
    const int pagine = m_cls ? m_cls->PagineTotAnteprima() : 0;
    const bool ci = pagine >= 1;
    for (QAction *a : mnuModello->actions()) {
        static const QStringList legate = {QStringLiteral("Salva"),           QStringLiteral("Salva con Nome"),
                                           QStringLiteral("Chiudi"),          QStringLiteral("Stampa"),
                                           QStringLiteral("Aggiungi Pagina"), QStringLiteral("Rimuovi Pagina")};
        if (legate.contains(a->text()))
            Abilita(a, ci);
    }
    for (const char *k : {"Salva", "Salva con Nome", "Chiudi", "Stampa", "Pagine", "Adatta", "Zoom"})
        Abilita(Toolbar1[1]->findChild<QAction *>(QString::fromUtf8(k)), ci);
    for (const char *k : {"stampaP", "stampaT", "newPage", "delPage"})
        Abilita(findChild<QAction *>(QString::fromUtf8(k)), ci);
    mnuInserisci->setEnabled(ci);
    mnuEdita->setEnabled(ci);
    for (int t = 2; t <= 3; ++t)
        for (QAction *a : Toolbar1[t]->actions())
            Abilita(a, ci);
    CmbZoom->setEnabled(ci);
    CmbPrinter->setEnabled(ci);

    QAction *prima = Toolbar2->findChild<QAction *>(QStringLiteral("Prima"));
    QAction *precedente = Toolbar2->findChild<QAction *>(QStringLiteral("Precedente"));
    QAction *successiva = Toolbar2->findChild<QAction *>(QStringLiteral("Successiva"));
    QAction *ultima = Toolbar2->findChild<QAction *>(QStringLiteral("Ultima"));
    if (!ci) {
        for (QAction *a : {prima, precedente, successiva, ultima})
            a->setEnabled(false);
        TxtPag->setEnabled(false);
        m_pic->hide();
        Ombra->hide();
        HScroll1->setEnabled(false);
        VScroll1->setEnabled(false);
        return;
    }
    precedente->setEnabled(m_nPagCorr > 1);
    successiva->setEnabled(m_nPagCorr < pagine);
    prima->setEnabled(pagine > 1);
    ultima->setEnabled(pagine > 1);
    TxtPag->setEnabled(pagine > 1);
    m_pic->show();
    Ombra->show();
    HScroll1->setEnabled(true);
    VScroll1->setEnabled(true);
}

void frmStampa::CambioPagina(const std::function<void()> &cambio)
{
    // Typed form values reach the document before the page goes; the boxes follow the new page.
    const bool moduli = CompilaModuliAttivo();
    if (moduli)
        AttivaCompilaModuli(false);
    cambio();
    if (moduli)
        AttivaCompilaModuli(true);
}

void frmStampa::NavigaA(const QString &chiave)
{
    if (!m_cls)
        return;
    CambioPagina([&] {
        const int pagine = m_cls->PagineTotAnteprima();
        if (chiave == QLatin1String("Prima"))
            m_nPagCorr = 1;
        else if (chiave == QLatin1String("Precedente"))
            m_nPagCorr = m_nPagCorr - 1;
        else if (chiave == QLatin1String("Successiva"))
            m_nPagCorr = m_nPagCorr + 1;
        else if (chiave == QLatin1String("Ultima"))
            m_nPagCorr = pagine;
        // The buttons' states keep the page inside the document; a stray call must too.
        m_nPagCorr = pagine > 0 ? qBound(1, m_nPagCorr, pagine) : 0;
        ReimpostaValueScroll();
        VisualizzaPagina();
    });
}

void frmStampa::VaiAPaginaDigitata()
{
    // A message box takes the focus from the box: that loss must not ask again.
    if (m_inVaiAPagina || !m_cls)
        return;
    m_inVaiAPagina = true;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\\s*(\\d+)")).match(TxtPag->text());
    const int pagine = m_cls->PagineTotAnteprima();
    bool ok = false;
    const int p = m.hasMatch() ? m.captured(1).toInt(&ok) : 0;
    if (ok && p > 0 && p <= pagine) {
        CambioPagina([&] {
            m_nPagCorr = p;
            VisualizzaPagina();
        });
    } else {
        MsgBox(QStringLiteral("Numero di pagina non valido"), Pulsanti::Ok, Icona::Attenzione, TitoloLibreria);
        // The box shows the page on show again, so leaving it does not ask once more.
        TxtPag->setText(m_nPagCorr > 0 ? QStringLiteral("%1 / %2").arg(m_nPagCorr).arg(pagine) : QString());
    }
    m_inVaiAPagina = false;
}

void frmStampa::AggiungiNuovaPagina()
{
    if (!m_cls)
        return;
    CambioPagina([&] {
        if (ModalitaModello() && m_nPagCorr > 0) {
            for (const QString &tipo : {QStringLiteral("Impostazioni Righe"), QStringLiteral("Campo Colonna")}) {
                if (m_cls->esisteObj(tipo)) {
                    Beep();
                    MsgBox(QStringLiteral("Impossibile aggiungere Nuova Pagina, nel Modello è presente l'oggetto '%1' "
                                          "che può essere usato solo nei documenti a pagina singola.")
                               .arg(tipo),
                           Pulsanti::Ok, Icona::Attenzione, TitoloLibreria);
                    return;
                }
            }
        }
        try {
            m_cls->AggiungiPagina();
        } catch (const ErroreQuadrel &e) {
            MsgBox(e.descrizione(), Pulsanti::Ok, Icona::Critico, QStringLiteral("Aggiungi Pagina"));
            return;
        }
        m_cls->ModifDoc = 1;
        m_nPagCorr = m_cls->PagineTotAnteprima();
        VisualizzaPagina();
    });
}

void frmStampa::EliminaPagina()
{
    if (!m_cls || m_nPagCorr <= 0)
        return;
    CambioPagina([&] {
        if (MsgBox(QStringLiteral("Eliminare la pagina corrente n° %1 ?").arg(m_nPagCorr), Pulsanti::SiNo,
                   Icona::Domanda, QStringLiteral("Conferma eliminazione pagina"))
            != Risposta::Si)
            return;
        if (InterfacciaFinestra(*m_cls).RimuoviPagina(m_nPagCorr)) {
            // The removal is lost unless closing offers to save it.
            m_cls->ModifDoc = 1;
            if (m_cls->PagineTotAnteprima() < m_nPagCorr)
                m_nPagCorr = m_cls->PagineTotAnteprima();
        }
        VisualizzaPagina();
    });
}

// ---------------------------------------------------------------- printing

bool frmStampa::ApriLavoroStampa(const QString &titolo, bool beep)
{
    ScriviValoriModuli(); // paper shows what the form boxes show
    InterfacciaFinestra d(*m_cls);
    d.RilasciaSuperficie();
    d.UscitaSuStampante();
    try {
        d.ApriSuperficie(); // opens the job
    } catch (const ErroreQuadrel &e) {
        if (beep)
            Beep();
        MsgBox(e.descrizione(), Pulsanti::Ok, Icona::Critico, titolo);
        d.ImpostaUscita(&m_pic->image());
        return false;
    }
    return true;
}

void frmStampa::ChiudiLavoroStampa()
{
    InterfacciaFinestra d(*m_cls);
    d.FineDocumentoStampante();
    d.ImpostaUscita(&m_pic->image());
}

void frmStampa::StampaUnaPagina(int p)
{
    ::StampaPagina(*m_cls, p); // reports its own errors
}

void frmStampa::StampaPagCorrente()
{
    if (!m_cls || m_nPagCorr <= 0)
        return;
    if (!ApriLavoroStampa(QStringLiteral("Stampa Pagina Corrente"), false))
        return;
    StampaUnaPagina(m_nPagCorr);
    ChiudiLavoroStampa();
}

void frmStampa::StampaTutto(int f, int l)
{
    if (!m_cls)
        return;
    QString errore;
    if (!LeggiIntervallo(QStringLiteral("%1-%2").arg(f).arg(l), m_cls->PagineTotAnteprima(), &errore)) {
        Beep();
        MsgBox(errore, Pulsanti::Ok, Icona::Attenzione, QStringLiteral("Stampa Tutto"));
        return;
    }
    if (!ApriLavoroStampa(QStringLiteral("Stampa Tutto"), true))
        return;
    for (int p = f; p <= l; ++p) {
        // A new sheet between pages only: none is left blank after the last one.
        if (p > f)
            InterfacciaFinestra(*m_cls).NuovaPaginaStampante();
        StampaUnaPagina(p);
    }
    ChiudiLavoroStampa();
}

std::optional<std::pair<int, int>> frmStampa::LeggiIntervallo(const QString &testo, int pagine, QString *errore)
{
    const auto rifiuta = [&](const QString &motivo) -> std::optional<std::pair<int, int>> {
        if (errore)
            *errore = motivo;
        return std::nullopt;
    };
    const QStringList parti = testo.split(QLatin1Char('-'));
    const QRegularExpression intero(QStringLiteral("^\\s*(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch a = parti.size() >= 2 ? intero.match(parti.at(0)) : QRegularExpressionMatch();
    const QRegularExpressionMatch b = parti.size() >= 2 ? intero.match(parti.at(1)) : QRegularExpressionMatch();
    if (!a.hasMatch() || !b.hasMatch() || a.captured(1).toInt() > 32767 || b.captured(1).toInt() > 32767)
        return rifiuta(QStringLiteral("Intervallo non valido: specificare la prima e l'ultima pagina separate dal "
                                      "simbolo - (ES. 1-10)."));
    const int f = a.captured(1).toInt();
    const int l = b.captured(1).toInt();
    if (l < f)
        return rifiuta(QStringLiteral("Intervallo non valido: l'ultima pagina non può precedere la prima."));
    if (f < 1 || l > pagine)
        return rifiuta(QStringLiteral("Intervallo non valido: il documento ha le pagine da 1 a %1.").arg(pagine));
    return std::make_pair(f, l);
}

void frmStampa::StampaIntervallo()
{
    if (!m_cls)
        return;
    const int pagine = m_cls->PagineTotAnteprima();
    const QString domanda = QStringLiteral("N* Pagine = %1\n\nSpecificare l'intervallo di pagine da stampare, Separato "
                                           "dal simbolo - .\nES. specificare 1-10 per stampare le pagine da 1 a 10")
                                .arg(pagine);
    const QString proposta = QStringLiteral("1-%1").arg(pagine);
    for (;;) {
        const QString risposta = Prompts::instance().inputBox(domanda, QStringLiteral("Stampa Intervallo"), proposta);
        if (risposta.trimmed().isEmpty())
            return;
        QString errore;
        if (const auto intervallo = LeggiIntervallo(risposta, pagine, &errore)) {
            StampaTutto(intervallo->first, intervallo->second);
            return;
        }
        Beep();
        MsgBox(errore, Pulsanti::Ok, Icona::Attenzione, QStringLiteral("Stampa Intervallo"));
    }
}

// ---------------------------------------------------------------- printer choice

void frmStampa::MemImpParamPrinter(bool memorizza)
{
    QPrinter &s = InterfacciaFinestra(*m_cls).Stampante();
    ParametriStampante &p = m_parametriStampante;
    if (memorizza) {
        p.orientamento = s.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
        p.formato = int(CodiceDaPagina(s.pageLayout().pageSize().id()));
        p.copie = s.copyCount();
        const int dpi = s.resolution();
        p.qualita = dpi >= 1200 ? -4 : dpi >= 600 ? -3 : dpi >= 300 ? -2 : -1;
        p.colore = s.colorMode() == QPrinter::GrayScale ? 1 : 2;
        return;
    }
    s.setPageOrientation(p.orientamento == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (p.copie > 0)
        s.setCopyCount(p.copie);
    if (p.qualita >= -4 && p.qualita <= -1 && !InterfacciaFinestra(*m_cls).LavoroStampaAperto())
        m_cls->PrintQuality(QualitàDiStampa(p.qualita));
    if (p.colore == 1 || p.colore == 2)
        s.setColorMode(p.colore == 1 ? QPrinter::GrayScale : QPrinter::Color);
    ImpostaPaperSize(p.formato);
}

void frmStampa::ImpostaPaperSize(int codice)
{
    QPrinter &s = InterfacciaFinestra(*m_cls).Stampante();
    const std::optional<QPageSize::PageSizeId> id = PaginaDaCodice(short(codice));
    // A user size has no code of its own: the printer keeps the one it has.
    if (codice == int(Dimensioni_Foglio::User))
        return;
    if (!id || !s.setPageSize(QPageSize(*id)))
        MsgBox(QStringLiteral("Impossibile impostare il formato di carta codice %1 su %2")
                   .arg(codice)
                   .arg(InterfacciaFinestra(*m_cls).NomeStampante()),
               Pulsanti::Ok, Icona::Attenzione, windowTitle());
}

void frmStampa::SelezionaPrinter()
{
    if (!m_cls)
        return;
    MemImpParamPrinter(true);
    const QString nome = CmbPrinter->currentText();
    if (!nome.isEmpty() && QPrinterInfo::availablePrinterNames().contains(nome)) {
        QPrinter &s = InterfacciaFinestra(*m_cls).Stampante();
        s.setOutputFormat(QPrinter::NativeFormat);
        s.setPrinterName(nome);
    }
    MemImpParamPrinter(false);
    ReimpostaPrinter();
}

void frmStampa::ReimpostaPrinter()
{
    m_caricamentoZoom = true;
    SelezionaZoom(m_zoomSalvato > 0 ? m_zoomSalvato : 100);
    m_caricamentoZoom = false;
    ImpostaPosBasePicPrinter();
    GestioneLimitiScroll();
    VisualizzaPagina();
    RiposizionaModuli();
}

void frmStampa::GestImpostaPrinter()
{
    if (m_cls && m_impostaStampante && m_impostaStampante(this))
        SelezionaPrinter();
}

void frmStampa::CambioPercText(const QString &testo)
{
    if (testo.contains(QLatin1Char('.'))) {
        Text8->setText(QString(testo).replace(QLatin1Char('.'), QLatin1Char(',')));
        return; // the change above comes back here
    }
    if (m_cls && Regionale::IsNumeric(testo))
        m_cls->PercText(float(Regionale::ToNumber(testo).value_or(1.0)));
}
