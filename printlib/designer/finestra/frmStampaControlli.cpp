// The preview window's controls: the tool-bar strip, the coordinate and command bars, the
// object panel, the rulers and the page area, built once when the window is made.
#include "frmStampa.h"
#include "frmStampaMisure.h"

#include "CampioniStileTela.h"
#include "ControlliDialogo.h"
#include "IconeAnteprima.h"
#include "MacchinaComandiRegole.h"
#include "clsModStampa.h"

#include "platform/widgets/PictureBox.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using namespace MisureFinestra;

namespace {

// The grey of the tool-group captions and of the text in the text-width factor box.
const QColor GrigioEtichette(128, 128, 128);

// The label gets its parent at creation, so Qt deletes it with that parent. Its object name lets
// it be looked up by name later.
QLabel *Etichetta(QWidget *padre, const QString &nome, const QString &testo)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(nome);
    return l;
}

// Coordinate readouts are created read-only; the command boxes and the page box stay editable.
QLineEdit *Casella(QWidget *padre, const QString &nome, const QString &testo, bool solaLettura)
{
    auto *t = new QLineEdit(testo, padre);
    t->setObjectName(nome);
    t->setReadOnly(solaLettura);
    return t;
}

} // namespace

// The key is used as the icon key, as the action's text and as the object name of both the action
// and its tool button. Azione and AzioneDB find actions by that name, so two buttons with the same
// key would clash.
QAction *frmStampa::Pulsante(QToolBar *barra, const QString &chiave, const QString &suggerimento)
{
    QAction *a = barra->addAction(IconaAnteprima(chiave), chiave);
    a->setObjectName(chiave);
    a->setToolTip(suggerimento);
    // The button behind the action gets the same name, so a widget lookup by the key finds it too.
    if (QWidget *w = barra->widgetForAction(a))
        w->setObjectName(chiave);
    return a;
}

namespace {

// Every named action under `padre`, each name with the first action findChild meets: the
// direct children first, then each child's own in turn.
void IndicizzaAzioni(const QObject *padre, QHash<QString, QPointer<QAction>> &azioni)
{
    // The child list is read once. A name already in the hash is never overwritten, so a later or
    // deeper action with the same name stays out of the hash.
    const QObjectList &figli = padre->children();
    for (QObject *o : figli)
        if (auto *a = qobject_cast<QAction *>(o); a && !a->objectName().isEmpty() && !azioni.contains(a->objectName()))
            azioni.insert(a->objectName(), a);
    for (QObject *o : figli)
        IndicizzaAzioni(o, azioni);
}

} // namespace

// The cache is built on the first call and changed even from this const method. A cached entry
// counts only while its pointer is live, its name is unchanged and this window is still one of its
// ancestors; otherwise findChild is used and its result is cached.
QAction *frmStampa::Azione(const QString &nome) const
{
    // A window with no named actions leaves the hash empty, so it is walked again on every call.
    if (m_azioni.isEmpty())
        IndicizzaAzioni(this, m_azioni);
    // Walking up through the parents rejects an action that has been moved out of this window
    // since it was indexed.
    if (const auto trovata = m_azioni.constFind(nome);
        trovata != m_azioni.constEnd() && *trovata && (*trovata)->objectName() == nome)
        for (const QObject *o = (*trovata)->parent(); o; o = o->parent())
            if (o == this)
                return *trovata;
    // Not there when the list was made, or gone or moved since: looked up as ever.
    QAction *a = findChild<QAction *>(nome);
    // A name that is not found is not cached, so each later call searches again.
    if (a)
        m_azioni.insert(nome, a);
    return a;
}

// The entry is named so that Azione can find it: the menu's parent is the window, so its actions
// are among the window's descendants.
QAction *frmStampa::VoceMenu(QMenu *menu, const QString &nome, const QString &testo)
{
    QAction *a = menu->addAction(testo);
    a->setObjectName(nome);
    return a;
}

// The central widget must exist before the Crea steps, since each one parents its widgets to it.
// Its event filter sends its events to the window. CreaBarraCoordinate makes Label8 to Label10,
// which ImpostaAiutDis uses later.
void frmStampa::CreaControlli()
{
    m_centro = new QWidget(this);
    m_centro->setObjectName(QStringLiteral("centro"));
    m_centro->installEventFilter(this);
    setCentralWidget(m_centro);
    CreaStrisciaStrumenti();
    CreaBarraCoordinate();
    CreaBarraComandi();
    CreaPannelloOggetti();
    CreaAreaPagina();
}

void frmStampa::CreaStrisciaStrumenti()
{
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
    // Only indexes 1 to 3 of Toolbar1 are created here.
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
    // These actions are kept in locals because their drop-down menus and connections are set up
    // further on.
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
    // setMenu turns Stampa and Pagine into buttons with a drop-down menu.
    stampa->setMenu(menuStampa);
    auto *menuPagine = new QMenu(this);
    menuPagine->setObjectName(QStringLiteral("menuPagine"));
    QAction *newPage = VoceMenu(menuPagine, QStringLiteral("newPage"), QStringLiteral("Aggiungi Pagina"));
    QAction *delPage = VoceMenu(menuPagine, QStringLiteral("delPage"), QStringLiteral("Rimuovi Pagina"));
    pagine->setMenu(menuPagine);
    // With MenuButtonPopup the body of the button fires the action and only the arrow opens the
    // menu, so pressing "Stampa" prints all pages through the connection below.
    if (auto *b = qobject_cast<QToolButton *>(t1->widgetForAction(stampa)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    if (auto *b = qobject_cast<QToolButton *>(t1->widgetForAction(pagine)))
        b->setPopupMode(QToolButton::MenuButtonPopup);

    connect(showPrinter, &QAction::triggered, this, &frmStampa::GestImpostaPrinter);
    // Prints from page 1 to PagineTotAnteprima. With no class loaded the last page is 0.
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

    // The drawing and editing buttons come from the RegoleComandi lists, with the key as their
    // tooltip. No slot is connected to them here.
    for (const QString &k : RegoleComandi::StrumentiDisegno)
        Pulsante(Toolbar1[2], k, k);
    for (const QString &k : RegoleComandi::ComandiModifica)
        Pulsante(Toolbar1[3], k, k);
    Pulsante(Toolbar1[3], QStringLiteral("Incolla Appunti"), QStringLiteral("Incolla da Appunti"));
    // Compila Moduli keeps an on or off state.
    Pulsante(Toolbar1[3], QStringLiteral("Compila Moduli"), QStringLiteral("Compila Moduli"))->setCheckable(true);
    Pulsante(Toolbar1[3], QStringLiteral("Filtro Selezione"), QStringLiteral("Filtro Selezione"));

    CmbZoom = new QComboBox(PicStrumenti);
    CmbZoom->setObjectName(QStringLiteral("CmbZoom"));
    CmbZoom->setFixedWidth(80);
    // Filling the combo from code also emits currentIndexChanged; while m_caricamentoZoom is set,
    // that change does not run GestioneZoom.
    connect(CmbZoom, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_caricamentoZoom)
            GestioneZoom();
    });
    // A zoom chosen during a command gives the keyboard back to the command's prompt.
    connect(CmbZoom, &QComboBox::activated, this, [this] { PromptAllaTastiera(false); });
}

void frmStampa::CreaBarraCoordinate()
{
    PicCoordinate = new QWidget(m_centro);
    PicCoordinate->setObjectName(QStringLiteral("PicCoordinate"));
    Text3 = Casella(PicCoordinate, QStringLiteral("Text3"), QStringLiteral("x"), true);
    Text4 = Casella(PicCoordinate, QStringLiteral("Text4"), QStringLiteral("y"), true);
    // Start-up texts with zeroes and a comma as the decimal separator.
    Text5 = Casella(PicCoordinate, QStringLiteral("Text5"), QStringLiteral("Dx=0,00"), true);
    Text6 = Casella(PicCoordinate, QStringLiteral("Text6"), QStringLiteral("Dy=0,00"), true);
    Text7 = Casella(PicCoordinate, QStringLiteral("Text7"), QStringLiteral("L=0,00"), true);
    Label8 = Etichetta(PicCoordinate, QStringLiteral("Label8"), QStringLiteral("Step(F6)"));
    Label9 = Etichetta(PicCoordinate, QStringLiteral("Label9"), QStringLiteral("Griglia(F7)"));
    Label10 = Etichetta(PicCoordinate, QStringLiteral("Label10"), QStringLiteral("Orto(F8)"));
    // The aid labels start as OFF: a white Window background, which shows only because auto-fill
    // is on. ImpostaAiutDis later changes that colour and the tooltip.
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
    // The factor the class keeps: above 0, at most 1; anything else is marked as it is typed.
    LimitaNumeroCasella(Text8, ValoreCasella::FattoreTesto);
    connect(Text8, &QLineEdit::textChanged, this, &frmStampa::CambioPercText);
    // Five boxes 100 wide, Spazio apart, from x = Spazio; then three labels 80 wide, 6 apart,
    // starting 6 past the last box; then Text8, 12 further on. With S for Spazio, the labels sit
    // at 6S+506, 6S+592 and 6S+678, and Text8 at 6S+770.
    int x = Spazio;
    // Centres the 24-pixel controls in the bar's height; a height of 30 gives 3.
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
}

void frmStampa::CreaBarraComandi()
{
    PicComandi = new QWidget(m_centro);
    PicComandi->setObjectName(QStringLiteral("PicComandi"));
    Label1 = Etichetta(PicComandi, QStringLiteral("Label1"), QString());
    Label2 = Etichetta(PicComandi, QStringLiteral("Label2"), QString());
    // The two command captions get a light grey filled background.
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
    // The printer combo is filled from code under m_caricamentoStampanti, so filling it does not
    // select a printer.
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
        // The page box goes in before the third button, giving the order Prima, Precedente, page
        // box, Successiva, Ultima.
        if (i == 2) {
            TxtPag = Casella(Toolbar2, QStringLiteral("TxtPag"), QString(), false);
            TxtPag->setAlignment(Qt::AlignCenter);
            TxtPag->setFixedWidth(LarghezzaMinimaTxtPag);
            // The page box's events go to the window's filter as well.
            TxtPag->installEventFilter(this);
            Toolbar2->addWidget(TxtPag);
        }
        QAction *a = Pulsante(Toolbar2, navigazione.at(i).first, navigazione.at(i).second);
        // Each lambda holds its own copy of the key, so each button passes its own key to NavigaA.
        connect(a, &QAction::triggered, this, [this, k = navigazione.at(i).first] { NavigaA(k); });
    }
}

// The object panel and its splitter.
void frmStampa::CreaPannelloOggetti()
{
    // The object panel starts hidden.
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
    // A flat list: no branch decoration in front of the rows.
    ListVdb->setRootIsDecorated(false);
    ListVdb->setFont(QFont(QStringLiteral("Courier New"), 9));
    ListVdb->setHeaderLabels(
        {QStringLiteral("N."), QStringLiteral("Oggetto"), QStringLiteral("Specifica"), QStringLiteral("Stato")});
    // The strip between the panel and the page; its cursor shows that it drags sideways. It starts
    // hidden like the panel.
    picScroll = new QWidget(m_centro);
    picScroll->setObjectName(QStringLiteral("picScroll"));
    SegnaDipinto(picScroll); // its border lines are painted by the window (FiltroPannelloDB)
    picScroll->setCursor(Qt::SizeHorCursor);
    picScroll->hide();
}

// The rulers, the page area, the page box with its shadow, the scroll bars.
void frmStampa::CreaAreaPagina()
{
    // Each ruler sits in its own container, and the container paints its own background.
    for (int i = 0; i < 2; ++i) {
        PicContainerRighello[i] = new QWidget(m_centro);
        PicContainerRighello[i]->setObjectName(QStringLiteral("PicContainerRighello_%1").arg(i));
        PicContainerRighello[i]->setAutoFillBackground(true);
        PicRighello[i] = new PictureBox(PicContainerRighello[i]);
        PicRighello[i]->setObjectName(QStringLiteral("PicRighello_%1").arg(i));
    }
    PicContainer = new PictureBox(m_centro);
    PicContainer->setObjectName(QStringLiteral("PicContainer"));
    // The dark grey area that surrounds the page box.
    PicContainer->setBackColor(QColor(0x40, 0x40, 0x40));
    PicContainer->installEventFilter(this);
    // The shadow is created before the page box. As the earlier sibling it is stacked below it, so
    // only its offset edge shows.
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
    // 210 by 297 are the millimetres of an A4 portrait sheet, passed through Px.
    m_pic->resize(Px(210), Px(297));
    HScroll1 = new QScrollBar(Qt::Horizontal, m_centro);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1 = new QScrollBar(Qt::Vertical, m_centro);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // With a range of 0 to 0 the bars cannot move until their range is set. Both bars move the
    // page box through MuoviPicPrinter.
    for (QScrollBar *s : {HScroll1, VScroll1}) {
        s->setPageStep(10);
        s->setSingleStep(1);
        s->setRange(0, 0);
        connect(s, &QScrollBar::valueChanged, this, &frmStampa::MuoviPicPrinter);
    }
}
