#include "sovraccarichi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "AperturaNeveVento.h"
#include "IconeCarichi.h"
#include "core/ComandiProgetto.h"
#include "core/EseguiVerifica.h"
#include "core/FormatoProgetto.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "core/ParametriRegistro.h"
#include "core/Programma.h"
#include "core/ServiziComuni.h"
#include "finestre/FinestraFiglia.h"
#include "loads/FileAnalisi.h"
#include "loads/NumeroTesto.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/SelezionaTesto.h"
#include "platform/widgets/TestoFile.h"

namespace {

const QString kSezione = QStringLiteral("Sovraccarichi");
const QString kSenzaNome = QStringLiteral("Senza Nome");
constexpr int kLarghezzaValore = 62;
constexpr int kAltezzaRiga = 21;

void sfondo(QWidget *w, const QColor &colore)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, colore);
    pal.setColor(QPalette::Window, colore);
    w->setPalette(pal);
}

QColor facciaPulsante()
{
    return QPalette().color(QPalette::Button);
}

// Enabled with a white background, or disabled with the button face.
void abilita(QWidget *w, bool si)
{
    w->setEnabled(si);
    sfondo(w, si ? QColor(Qt::white) : facciaPulsante());
}

void impostaTesto(QLineEdit *box, const QString &testo)
{
    box->setText(testo);
}

void impostaSpunta(QCheckBox *c, bool si)
{
    c->setChecked(si);
}

} // namespace

sovraccarichi::sovraccarichi(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sovraccarichi"));
    setWindowTitle(QStringLiteral("Sovraccarichi"));
    setAttribute(Qt::WA_DeleteOnClose);

    Text1 = new QLineEdit(QStringLiteral("Qt = 0,000 kN/mq"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setAlignment(Qt::AlignCenter);
    {
        QFont f = Text1->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.15);
        Text1->setFont(f);
    }
    Text1->setMinimumWidth(220);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    const char *const schede[] = {"Permanenti non Strutturali", "Variabili Lunga Durata", "Variabili Media Durata",
                                  "Breve Durata / Istantanei"};
    QWidget *pagine[4];
    for (int k = 0; k < 4; ++k) {
        pagine[k] = new QWidget(SSTab1);
        SSTab1->addTab(pagine[k], QString::fromUtf8(schede[k]));
    }
    creaPermanenti(pagine[0]);
    creaLungaDurata(pagine[1]);
    creaMediaDurata(pagine[2]);
    creaBreveDurata(pagine[3]);

    auto pulsanteFigura = [this](const char *nome, const QIcon &icona, const QString &tip) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(nome));
        b->setIcon(icona);
        b->setIconSize(QSize(24, 24));
        b->setToolTip(tip);
        b->setAutoRaise(false);
        b->setFixedSize(34, 34);
        return b;
    };
    Command9 = pulsanteFigura("Command9", IconaInizializza(),
                              QStringLiteral("Inizializza Carichi - Valori da Normativa/Programma"));

    Frame4 = new QGroupBox(QStringLiteral("Nome File / Analisi Carichi"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Command4 = pulsanteFigura("Command4", IconaApri(), QStringLiteral("Apri Analisi"));
    Command3 = pulsanteFigura("Command3", IconaSalva(), QStringLiteral("Salva Analisi Carichi"));
    Command5 = pulsanteFigura("Command5", IconaSalvaConNome(), QStringLiteral("Salva con Nome"));
    for (QToolButton *b : {Command4, Command3, Command5})
        b->setParent(Frame4);
    Text13 = new QLineEdit(kSenzaNome, Frame4);
    Text13->setObjectName(QStringLiteral("Text13"));
    Text13->setReadOnly(true);
    auto *lFile = new QGridLayout(Frame4);
    lFile->addWidget(Command4, 0, 0);
    lFile->addWidget(Command3, 0, 1);
    lFile->addWidget(Command5, 0, 2);
    lFile->setColumnStretch(3, 1);
    lFile->addWidget(Text13, 1, 0, 1, 4);

    Command1 = new QPushButton(QStringLiteral("Registra"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Esci"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command6 = new QPushButton(QStringLiteral("Help"), this);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setEnabled(false);
    for (QPushButton *b : {Command1, Command2, Command6}) {
        b->setAutoDefault(false);
        b->setMinimumHeight(30);
    }

    // Left the total and the four tabs; right the commands.
    auto *sinistra = new QVBoxLayout;
    sinistra->setSpacing(4);
    sinistra->addWidget(Text1);
    sinistra->addWidget(SSTab1, 1);
    auto *destra = new QVBoxLayout;
    destra->setSpacing(6);
    destra->addWidget(Command9);
    destra->addWidget(Frame4);
    destra->addStretch();
    destra->addWidget(Command1);
    destra->addWidget(Command2);
    destra->addWidget(Command6);
    auto *contenitoreDestra = new QWidget(this);
    contenitoreDestra->setLayout(destra);
    contenitoreDestra->setFixedWidth(190);
    destra->setContentsMargins(0, 0, 0, 0);
    auto *tutto = new QHBoxLayout(this);
    tutto->setContentsMargins(6, 6, 6, 6);
    tutto->addLayout(sinistra, 1);
    tutto->addWidget(contenitoreDestra);

    // Reactions: the same for an edit by the user and for a value written by the program.
    for (int i = 1; i <= NumPermanenti; ++i) {
        connect(chkPerm[i], &QCheckBox::toggled, this, [this, i] { chkPerm_Click(i); });
        connect(txtPerm[i], &QLineEdit::textChanged, this, [this] {
            sommaPermanenti();
            Modifica();
        });
    }
    connect(Combo1, &QComboBox::currentIndexChanged, this, &sovraccarichi::Combo1_Click);
    for (int i = 1; i <= 3; ++i)
        connect(txtDescrPerm[i], &QLineEdit::textChanged, this, &sovraccarichi::Modifica);
    for (int i = 1; i <= NumVarLunga; ++i) {
        connect(chkLD[i], &QCheckBox::toggled, this, [this, i] { chkLD_Click(i); });
        connect(txtLD[i], &QLineEdit::textChanged, this, &sovraccarichi::Modifica);
        connect(txtVLD[i], &QLineEdit::textChanged, this, [this] {
            sommaLungaDurata();
            Modifica();
        });
    }
    connect(m_categorie, &QButtonGroup::idToggled, this, [this](int, bool scelta) {
        if (scelta)
            Option1_Click();
    });
    for (int i = 1; i <= NumCategorie; ++i) {
        connect(Text2[i], &QLineEdit::textChanged, this, [this, i] { Text2_Change(i); });
        connect(Text3[i], &QLineEdit::textChanged, this, [this, i] { Text3_Change(i); });
    }
    connect(Text11, &QLineEdit::textChanged, this, &sovraccarichi::aggQtot);
    for (QLineEdit *t : {Text14, Text15, Text6})
        connect(t, &QLineEdit::textChanged, this, &sovraccarichi::Modifica);
    for (QLineEdit *t : {txtValPerm, txtValLD, txtCarNeve, txtCarVento})
        connect(t, &QLineEdit::textChanged, this, &sovraccarichi::aggQtot);
    connect(Text18, &QLineEdit::textChanged, this, [this] {
        Text20->setText(NumeroTesto(Text18->text()) == 1.0f ? QStringLiteral("SI") : QStringLiteral("NO"));
    });
    connect(CheckNeve, &QCheckBox::toggled, this, &sovraccarichi::CheckNeve_Click);
    connect(CheckVento, &QCheckBox::toggled, this, &sovraccarichi::CheckVento_Click);
    connect(Command7, &QPushButton::clicked, this, &sovraccarichi::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &sovraccarichi::Command8_Click);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { FinestraFiglia::Contenitore(this)->close(); });
    // Created disabled and never enabled; its reaction is there all the same.
    connect(Command6, &QPushButton::clicked, this, [] { Apri_Help(); });
    connect(Command9, &QToolButton::clicked, this, &sovraccarichi::Command9_Click);
    connect(Command4, &QToolButton::clicked, this, [this] { aprisalv(QStringLiteral("Apri")); });
    connect(Command3, &QToolButton::clicked, this, [this] { aprisalv(QStringLiteral("Salva")); });
    connect(Command5, &QToolButton::clicked, this, [this] { aprisalv(QStringLiteral("SalvaConNome")); });
}

sovraccarichi::~sovraccarichi()
{
    Form_Unload();
}

// ---- Building the tabs -------------------------------------------------------------

namespace {

QLineEdit *casella(QWidget *genitore, const QString &nome, const QString &testo, int larghezza = kLarghezzaValore)
{
    auto *t = new QLineEdit(testo, genitore);
    t->setObjectName(nome);
    if (larghezza > 0)
        t->setFixedWidth(larghezza);
    t->setFixedHeight(kAltezzaRiga);
    return t;
}

QLineEdit *casellaBloccata(QWidget *genitore, const QString &nome)
{
    QLineEdit *t = casella(genitore, nome, QString(), 80);
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignRight);
    return t;
}

QLabel *etichetta(QWidget *genitore, const QString &testo)
{
    auto *l = new QLabel(testo, genitore);
    return l;
}

// A total's label with its subscript, as "G" followed by a lowered "2".
QLabel *etichettaTotale(QWidget *genitore, const QString &testa, const QString &pedice)
{
    QString t = testa.toHtmlEscaped();
    t.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    auto *l = new QLabel(t + QStringLiteral("<sub>") + pedice.toHtmlEscaped() + QStringLiteral("</sub>&nbsp;&nbsp;="),
                         genitore);
    l->setTextFormat(Qt::RichText);
    return l;
}

QLabel *nota(QWidget *genitore, const QString &testo)
{
    auto *l = new QLabel(testo, genitore);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setItalic(true);
    l->setFont(f);
    return l;
}

} // namespace

void sovraccarichi::creaPermanenti(QWidget *pagina)
{
    Frame2 = new QGroupBox(QStringLiteral("Permanenti non Strutturali  (kN/m²) "), pagina);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *g = new QGridLayout(Frame2);
    g->setVerticalSpacing(3);
    g->setHorizontalSpacing(6);
    Combo1 = nullptr;
    for (int i = 1; i <= NumPermanenti; ++i) {
        chkPerm[i] = new QCheckBox(Frame2);
        chkPerm[i]->setObjectName(QStringLiteral("chkPerm_%1").arg(i));
        lblPerm[i] = new QLabel(DidascaliaPermanente(i), Frame2);
        lblPerm[i]->setObjectName(QStringLiteral("lblPerm_%1").arg(i));
        lblPerm[i]->installEventFilter(this);
        txtPerm[i] = casella(Frame2, QStringLiteral("txtPerm_%1").arg(i), BoxCarichi().valorePermanente[i]);
        txtPerm[i]->setEnabled(false);
        txtPerm[i]->installEventFilter(this);
        LimitaTestoFile(txtPerm[i], FormatoProgetto::MaxTesto);
        g->addWidget(chkPerm[i], i - 1, 0);
        g->addWidget(lblPerm[i], i - 1, 1);
        g->addWidget(txtPerm[i], i - 1, 2);
        if (i == 10) {
            Combo1 = new QComboBox(Frame2);
            Combo1->setObjectName(QStringLiteral("Combo1"));
            for (int j = 0; j < NumClassiTramezzi; ++j)
                Combo1->addItem(ClasseTramezzi(j));
            Combo1->setCurrentIndex(-1);
            abilita(Combo1, false);
            g->addWidget(Combo1, i - 1, 3);
        } else if (i >= 11) {
            QLineEdit *d = casella(Frame2, QStringLiteral("txtDescrPerm_%1").arg(i - 10), QString(), 0);
            abilita(d, false);
            txtDescrPerm[i - 10] = d;
            LimitaTestoFile(d, FormatoProgetto::MaxTesto);
            g->addWidget(d, i - 1, 3);
        }
    }
    g->setColumnStretch(3, 1);
    g->setColumnMinimumWidth(3, 220);

    txtValPerm = casellaBloccata(pagina, QStringLiteral("txtValPerm"));
    auto *totale = new QHBoxLayout;
    totale->addStretch();
    totale->addWidget(
        etichettaTotale(pagina, QStringLiteral("Carico Permanente non Strutturale (kN/m²)  G"), QStringLiteral("2")));
    totale->addWidget(txtValPerm);

    auto *l = new QVBoxLayout(pagina);
    l->setSpacing(4);
    l->addWidget(Frame2);
    l->addLayout(totale);
    l->addWidget(nota(pagina, QStringLiteral("Carichi non rimovibili durante il normale esercizio della struttura")));
    l->addStretch();
}

void sovraccarichi::creaLungaDurata(QWidget *pagina)
{
    Frame1 = new QGroupBox(QStringLiteral("Variabili Lunga Durata  (kN/m²)"), pagina);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *g = new QGridLayout(Frame1);
    g->setVerticalSpacing(3);
    for (int i = 1; i <= NumVarLunga; ++i) {
        chkLD[i] = new QCheckBox(Frame1);
        chkLD[i]->setObjectName(QStringLiteral("chkLD_%1").arg(i));
        txtLD[i] = casella(Frame1, QStringLiteral("txtLD_%1").arg(i), QString(), 0);
        abilita(txtLD[i], false);
        txtVLD[i] = casella(Frame1, QStringLiteral("txtVLD_%1").arg(i), QStringLiteral("0,00"));
        txtVLD[i]->setEnabled(false);
        txtVLD[i]->installEventFilter(this);
        LimitaTestoFile(txtLD[i], FormatoProgetto::MaxTesto);
        LimitaTestoFile(txtVLD[i], FormatoProgetto::MaxTesto);
        g->addWidget(chkLD[i], i - 1, 0);
        g->addWidget(txtLD[i], i - 1, 1);
        g->addWidget(txtVLD[i], i - 1, 2);
    }
    g->setColumnStretch(1, 1);

    txtValLD = casellaBloccata(pagina, QStringLiteral("txtValLD"));
    auto *totale = new QHBoxLayout;
    totale->addStretch();
    totale->addWidget(
        etichettaTotale(pagina, QStringLiteral("Carico Variabile di Lunga Durata (kN/m²)  Q"), QStringLiteral("1,k")));
    totale->addWidget(txtValLD);

    auto *l = new QVBoxLayout(pagina);
    l->addWidget(Frame1);
    l->addLayout(totale);
    l->addWidget(
        nota(pagina,
             QStringLiteral("NB. (Vedi art. 4.4.4 e Tab. 4.4.I - DM.17/01/2018)          Appartengono alla "
                            "classe di Lunga Durata i carichi permanenti suscettibili di cambiamento durante il "
                            "normale esercizio della struttura e i carichi  variabili relativi a magazzini e "
                            "depositi.")));
    l->addStretch();
}

void sovraccarichi::creaMediaDurata(QWidget *pagina)
{
    Frame5 = new QGroupBox(QStringLiteral("Variabili Media Durata  (kN/m²)"), pagina);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    m_categorie = new QButtonGroup(this);
    auto *g = new QGridLayout(Frame5);
    g->setVerticalSpacing(1);
    g->setHorizontalSpacing(6);
    g->addWidget(etichetta(Frame5, QStringLiteral("Carichi Verticali     Ripartiti")), 0, 0, 1, 2, Qt::AlignRight);
    g->addWidget(etichetta(Frame5, QStringLiteral("Concentrati")), 0, 2);
    const BoxCarichi progetto;
    for (int i = 1; i <= NumCategorie; ++i) {
        Option1[i] = new QRadioButton(DidascaliaCategoria(i), Frame5);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->installEventFilter(this);
        m_categorie->addButton(Option1[i], i);
        Text2[i] = casella(Frame5, QStringLiteral("Text2_%1").arg(i), progetto.distribuitoCategoria[i]);
        Text3[i] = casella(Frame5, QStringLiteral("Text3_%1").arg(i), progetto.concentratoCategoria[i]);
        for (QLineEdit *t : {Text2[i], Text3[i]}) {
            t->setEnabled(false);
            t->installEventFilter(this);
            LimitaTestoFile(t, FormatoProgetto::MaxTesto);
        }
        if (i == RigaCategoriaLibera) {
            // The free row: its name beside the caption.
            Text14 = casella(Frame5, QStringLiteral("Text14"), QString(), 0);
            abilita(Text14, false);
            LimitaTestoFile(Text14, FormatoProgetto::MaxTesto);
            auto *riga = new QHBoxLayout;
            riga->setSpacing(4);
            riga->addWidget(Option1[i]);
            riga->addWidget(Text14, 1);
            g->addLayout(riga, i, 0);
        } else {
            g->addWidget(Option1[i], i, 0);
        }
        g->addWidget(Text2[i], i, 1);
        g->addWidget(Text3[i], i, 2);
    }
    g->setColumnStretch(0, 1);

    Text11 = casellaBloccata(pagina, QStringLiteral("Text11"));
    Text12 = casellaBloccata(pagina, QStringLiteral("Text12"));
    auto *totale = new QHBoxLayout;
    totale->addStretch();
    totale->addWidget(
        etichettaTotale(pagina, QStringLiteral("Carico Variabile di Media Durata (kN/m²)  Q"), QStringLiteral("2,k")));
    totale->addWidget(Text11);
    totale->addWidget(etichetta(pagina, QStringLiteral("kN/m²")));
    totale->addSpacing(8);
    totale->addWidget(Text12);
    totale->addWidget(etichetta(pagina, QStringLiteral("kN")));

    auto *l = new QVBoxLayout(pagina);
    l->setSpacing(3);
    l->setContentsMargins(6, 4, 6, 4);
    l->addWidget(Frame5);
    l->addLayout(totale);
    l->addStretch();
}

void sovraccarichi::creaBreveDurata(QWidget *pagina)
{
    CheckNeve = new QCheckBox(QStringLiteral("Neve qs="), pagina);
    CheckNeve->setObjectName(QStringLiteral("CheckNeve"));
    Text6 = casella(pagina, QStringLiteral("Text6"), QString(), 0);
    abilita(Text6, false);
    LimitaTestoFile(Text6, FormatoProgetto::MaxTesto);
    Command7 = new QPushButton(QStringLiteral("*"), pagina);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command7->setToolTip(QStringLiteral("Calcola Carico da Neve"));
    txtCarNeve = casella(pagina, QStringLiteral("txtCarNeve"), QString());
    txtCarNeve->setEnabled(false);

    CheckVento = new QCheckBox(QStringLiteral("Vento P ="), pagina);
    CheckVento->setObjectName(QStringLiteral("CheckVento"));
    Text15 = casella(pagina, QStringLiteral("Text15"), QString(), 0);
    abilita(Text15, false);
    LimitaTestoFile(Text15, FormatoProgetto::MaxTesto);
    Command8 = new QPushButton(QStringLiteral("*"), pagina);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command8->setToolTip(QStringLiteral("Calcola Carico Vento"));
    txtCarVento = casella(pagina, QStringLiteral("txtCarVento"), QString());
    txtCarVento->setEnabled(false);
    // Values written only by the program: disabled, yet read as plainly as any number.
    for (QLineEdit *t : {txtCarNeve, txtCarVento}) {
        QPalette pal = t->palette();
        pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
        t->setPalette(pal);
        t->setAlignment(Qt::AlignRight);
    }
    for (QPushButton *b : {Command7, Command8}) {
        b->setEnabled(false);
        b->setAutoDefault(false);
        b->setFixedSize(28, kAltezzaRiga + 2);
    }

    // The parameter boxes: written and read by the program only, never shown.
    Frame3 = new QGroupBox(QStringLiteral("PARAMETRI NEVE"), pagina);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    const BoxCarichi progetto;
    auto *gNeve = new QGridLayout(Frame3);
    struct Parametro
    {
        QLineEdit **box;
        const char *nome;
        const char *etichetta;
        QString testo;
    };
    const Parametro neve[] = {
        {&Text7, "Text7", "Hslm", progetto.altitudine},
        {&Text8, "Text8", "Zona", progetto.zonaNeve},
        {&Text9, "Text9", "Coefficiente di Forma Cop. \xce\xbc", progetto.coefficienteForma},
        {&Text10, "Text10", "Coefficiente di Esposizione Ce", progetto.esposizioneNeve},
        {&Text16, "Text16", "Coefficiente Termico          Ct", progetto.coefficienteTermico},
        {&Text17, "Text17", "N\xc2\xb0 Falde", progetto.falde},
        {&Text18, "Text18", "", progetto.parapetto},
        {&Text20, "Text20", "Parapetto", progetto.parapettoSiNo},
    };
    int r = 0;
    for (const Parametro &p : neve) {
        *p.box = casella(Frame3, QLatin1String(p.nome), p.testo);
        gNeve->addWidget(etichetta(Frame3, QString::fromUtf8(p.etichetta)), r, 0);
        gNeve->addWidget(*p.box, r++, 1);
    }
    Frame6 = new QGroupBox(QStringLiteral("PARAMETRI VENTO"), pagina);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    auto *gVento = new QGridLayout(Frame6);
    const Parametro vento[] = {
        {&Text23, "Text23", "Zona", progetto.zonaVento},
        {&Text24, "Text24", "ClasseRug", progetto.classeRugosita},
        {&Text25, "Text25", "DistMare", progetto.distanzaMare},
        {&Text26, "Text26", "Hedif", progetto.altezzaEdificio},
        {&Text27, "Text27", "Categ", progetto.categoriaEsposizione},
        {&Text30, "Text30", "Cesp", progetto.esposizioneVento},
        {&Text32, "Text32", "Ct", progetto.coefficienteTopografia},
        {&Text22, "Text22", "Cd", progetto.coefficienteDinamico},
        {&Text28, "Text28", "Cp", progetto.coefficientePressione},
        {&Text31, "Text31", "Vb", progetto.velocitaRiferimento},
    };
    r = 0;
    for (const Parametro &p : vento) {
        *p.box = casella(Frame6, QLatin1String(p.nome), p.testo);
        gVento->addWidget(etichetta(Frame6, QString::fromUtf8(p.etichetta)), r, 0);
        gVento->addWidget(*p.box, r++, 1);
    }
    Frame3->hide();
    Frame6->hide();

    auto *g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(8);
    g->addWidget(CheckNeve, 0, 0);
    g->addWidget(Text6, 0, 1);
    g->addWidget(Command7, 0, 2);
    g->addWidget(etichettaTotale(pagina, QStringLiteral("Carico Neve (kN/m²)  Q"), QStringLiteral("3,k")), 1, 1,
                 Qt::AlignRight);
    g->addWidget(txtCarNeve, 1, 2, 1, 2, Qt::AlignLeft);
    g->addWidget(CheckVento, 2, 0);
    g->addWidget(Text15, 2, 1);
    g->addWidget(Command8, 2, 2);
    g->addWidget(etichettaTotale(pagina, QStringLiteral("Carico Vento (kN/m²)  Q"), QStringLiteral("4,k")), 3, 1,
                 Qt::AlignRight);
    g->addWidget(txtCarVento, 3, 2, 1, 2, Qt::AlignLeft);
    g->setColumnStretch(1, 1);

    auto *l = new QVBoxLayout(pagina);
    l->addWidget(nota(pagina, QStringLiteral("(Vedi § 4.4.4 e Tab. 4.4.I - DM.17/01/2018)")));
    l->addSpacing(6);
    l->addLayout(g);
    l->addWidget(Frame3);
    l->addWidget(Frame6);
    l->addStretch();
}

// ---- Loading and closing -----------------------------------------------------------

void sovraccarichi::Form_Load()
{
    SSTab1->setCurrentIndex(0);
    Leggi_Parametri_Registro_Sovraccarichi();
    MostraAnalisi();
}

void sovraccarichi::Form_Unload()
{
    if (m_scaricato)
        return;
    m_scaricato = true;
    Finestre().RilasciaToggle(Toggle::Carichi);
}

void sovraccarichi::closeEvent(QCloseEvent *event)
{
    Salva_Parametri_Registro_Sovraccarichi();
    FinestraFiglia::RegistraStatoAperto(int(Toggle::Carichi));
    if (Modificato == 1) {
        const Risposta r = MsgBox(QStringLiteral("Attenzione!\nL'Analisi dei Carichi non è stata registrata. \n"
                                                 "Salvare le modifiche apportate prima di Uscire?"),
                                  Pulsanti::SiNoAnnulla, Icona::Informazione, TitoloProgramma);
        if (r != Risposta::No) {
            event->ignore();
            // The window stays: its toggle, released by a click on it, is pressed again.
            if (!ToggleAttivo(int(Toggle::Carichi)))
                Finestre().PremiToggleSenzaAzione(Toggle::Carichi);
            if (r == Risposta::Si)
                Command1_Click();
            return;
        }
        Modificato = 0;
        // The edits are given up: the switches and the altitude that the snow and wind
        // boxes and windows changed at once go back to what was recorded.
        Prog.ConNeve = m_conNeve;
        Prog.ConVento = m_conVento;
        Prog.Hsl = m_hsl;
    }
    event->accept();
    Form_Unload();
}

void sovraccarichi::Salva_Parametri_Registro_Sovraccarichi()
{
    FinestraFiglia::SalvaPosizione(this, kSezione, false);
}

void sovraccarichi::Leggi_Parametri_Registro_Sovraccarichi()
{
    FinestraFiglia::LeggiPosizione(this, kSezione, false);
}

// ---- Boxes as a whole --------------------------------------------------------------

BoxCarichi sovraccarichi::box() const
{
    BoxCarichi b;
    for (int i = 1; i <= NumPermanenti; ++i) {
        b.permanenteIncluso[i] = chkPerm[i]->isChecked();
        b.valorePermanente[i] = txtPerm[i]->text();
    }
    b.classeTramezzi = Combo1->currentIndex();
    for (int i = 1; i <= 3; ++i)
        b.descrizionePermanente[i] = txtDescrPerm[i]->text();
    b.sommaPermanenti = txtValPerm->text();
    for (int i = 1; i <= NumVarLunga; ++i) {
        b.lungaDurataInclusa[i] = chkLD[i]->isChecked();
        b.descrizioneLungaDurata[i] = txtLD[i]->text();
        b.valoreLungaDurata[i] = txtVLD[i]->text();
    }
    b.sommaLungaDurata = txtValLD->text();
    b.rigaCategoria = std::max(0, m_categorie->checkedId());
    for (int i = 1; i <= NumCategorie; ++i) {
        b.distribuitoCategoria[i] = Text2[i]->text();
        b.concentratoCategoria[i] = Text3[i]->text();
    }
    b.nomeCategoriaLibera = Text14->text();
    b.distribuitoScelto = Text11->text();
    b.concentratoScelto = Text12->text();
    b.neveInclusa = CheckNeve->isChecked();
    b.descrizioneNeve = Text6->text();
    b.caricoNeve = txtCarNeve->text();
    b.ventoIncluso = CheckVento->isChecked();
    b.descrizioneVento = Text15->text();
    b.caricoVento = txtCarVento->text();
    b.altitudine = Text7->text();
    b.zonaNeve = Text8->text();
    b.coefficienteForma = Text9->text();
    b.esposizioneNeve = Text10->text();
    b.coefficienteTermico = Text16->text();
    b.falde = Text17->text();
    b.parapetto = Text18->text();
    b.parapettoSiNo = Text20->text();
    b.zonaVento = Text23->text();
    b.classeRugosita = Text24->text();
    b.distanzaMare = Text25->text();
    b.altezzaEdificio = Text26->text();
    b.categoriaEsposizione = Text27->text();
    b.esposizioneVento = Text30->text();
    b.coefficienteTopografia = Text32->text();
    b.coefficienteDinamico = Text22->text();
    b.coefficientePressione = Text28->text();
    b.velocitaRiferimento = Text31->text();
    b.NomeFileAnalisi = m_nomeFileAnalisi;
    return b;
}

void sovraccarichi::applica(const BoxCarichi &b)
{
    // Parameter boxes first: the rows and the total read them.
    const std::pair<QLineEdit *, const QString *> parametri[] = {
        {Text7, &b.altitudine},
        {Text8, &b.zonaNeve},
        {Text9, &b.coefficienteForma},
        {Text10, &b.esposizioneNeve},
        {Text16, &b.coefficienteTermico},
        {Text17, &b.falde},
        {Text18, &b.parapetto},
        {Text20, &b.parapettoSiNo},
        {Text23, &b.zonaVento},
        {Text24, &b.classeRugosita},
        {Text25, &b.distanzaMare},
        {Text26, &b.altezzaEdificio},
        {Text27, &b.categoriaEsposizione},
        {Text30, &b.esposizioneVento},
        {Text32, &b.coefficienteTopografia},
        {Text22, &b.coefficienteDinamico},
        {Text28, &b.coefficientePressione},
        {Text31, &b.velocitaRiferimento},
        {Text6, &b.descrizioneNeve},
        {txtCarNeve, &b.caricoNeve},
        {Text15, &b.descrizioneVento},
        {txtCarVento, &b.caricoVento},
    };
    for (const auto &[box, testo] : parametri)
        impostaTesto(box, *testo);
    m_nomeFileAnalisi = b.NomeFileAnalisi;
    mostraNomeFile();

    // The class before item 10's value: choosing it writes its own value into the item.
    Combo1->setCurrentIndex(b.classeTramezzi >= 0 && b.classeTramezzi < NumClassiTramezzi ? b.classeTramezzi : -1);
    for (int i = 1; i <= NumPermanenti; ++i) {
        impostaSpunta(chkPerm[i], b.permanenteIncluso[i]);
        impostaTesto(txtPerm[i], b.valorePermanente[i]);
    }
    for (int i = 1; i <= 3; ++i)
        impostaTesto(txtDescrPerm[i], b.descrizionePermanente[i]);
    for (int i = 1; i <= NumVarLunga; ++i) {
        impostaSpunta(chkLD[i], b.lungaDurataInclusa[i]);
        impostaTesto(txtLD[i], b.descrizioneLungaDurata[i]);
        impostaTesto(txtVLD[i], b.valoreLungaDurata[i]);
    }

    for (int i = 1; i <= NumCategorie; ++i) {
        impostaTesto(Text2[i], b.distribuitoCategoria[i]);
        impostaTesto(Text3[i], b.concentratoCategoria[i]);
    }
    impostaTesto(Text14, b.nomeCategoriaLibera);
    const int riga = b.rigaCategoria >= 1 && b.rigaCategoria <= NumCategorie ? b.rigaCategoria : 0;
    if (riga == 0) {
        if (m_categorie->checkedButton()) {
            m_categorie->setExclusive(false);
            m_categorie->checkedButton()->setChecked(false);
            m_categorie->setExclusive(true);
        }
        abilitaCategorie();
    } else {
        Option1[riga]->setChecked(true);
    }
    impostaTesto(Text11, b.distribuitoScelto);
    impostaTesto(Text12, b.concentratoScelto);

    impostaSpunta(CheckNeve, b.neveInclusa);
    impostaSpunta(CheckVento, b.ventoIncluso);
    impostaTesto(txtValPerm, b.sommaPermanenti);
    impostaTesto(txtValLD, b.sommaLungaDurata);
    aggQtot();
}

void sovraccarichi::MostraAnalisi()
{
    const qint16 conNeve = Prog.ConNeve, conVento = Prog.ConVento;
    m_riempimento = true;
    BoxCarichi b = box();
    ::MostraAnalisi(Prog, b);
    applica(b);
    m_riempimento = false;
    Prog.ConNeve = conNeve;
    Prog.ConVento = conVento;
    m_conNeve = conNeve;
    m_conVento = conVento;
    m_hsl = Prog.Hsl;
}

void sovraccarichi::aggQtot()
{
    Text1->setText(LineaQt(CalcolaQtot(box(), Prog)));
}

// ---- Reactions ---------------------------------------------------------------------

void sovraccarichi::Modifica()
{
    Modificato = 1;
    Command1->setEnabled(true);
}

void sovraccarichi::sommaPermanenti()
{
    txtValPerm->setText(SommaPermanenti(box()));
}

void sovraccarichi::sommaLungaDurata()
{
    txtValLD->setText(SommaVarLunga(box()));
}

void sovraccarichi::chkPerm_Click(int i)
{
    const bool si = chkPerm[i]->isChecked();
    txtPerm[i]->setEnabled(si);
    if (i == 10)
        abilita(Combo1, si);
    if (i >= 11) {
        sfondo(txtPerm[i], si ? QColor(Qt::white) : facciaPulsante());
        abilita(txtDescrPerm[i - 10], si);
    }
    sommaPermanenti();
    Modifica();
}

void sovraccarichi::Combo1_Click()
{
    const int j = Combo1->currentIndex();
    if (j < 0)
        return;
    txtPerm[10]->setText(ValoreClasseTramezzi(j));
    Modifica();
}

void sovraccarichi::chkLD_Click(int i)
{
    const bool si = chkLD[i]->isChecked();
    txtVLD[i]->setEnabled(si);
    abilita(txtLD[i], si);
    sommaLungaDurata();
    Modifica();
}

void sovraccarichi::abilitaCategorie()
{
    const int scelta = m_categorie->checkedId();
    for (int i = 1; i <= NumCategorie; ++i) {
        const bool si = i == scelta;
        Text2[i]->setEnabled(si);
        Text3[i]->setEnabled(si);
    }
    abilita(Text14, scelta == RigaCategoriaLibera);
}

void sovraccarichi::Option1_Click()
{
    const int i = m_categorie->checkedId();
    abilitaCategorie();
    if (i >= 1 && i <= NumCategorie) {
        Text11->setText(TotaleCategoria(Text2[i]->text()));
        Text12->setText(TotaleCategoria(Text3[i]->text()));
    }
    Modifica();
}

void sovraccarichi::Option1_DblClick(int i)
{
    if (!Option1[i]->isChecked())
        return;
    m_categorie->setExclusive(false);
    Option1[i]->setChecked(false);
    m_categorie->setExclusive(true);
    Text2[i]->setEnabled(false);
    Text3[i]->setEnabled(false);
    Text11->clear();
    Text12->clear();
}

void sovraccarichi::Text2_Change(int i)
{
    Text11->setText(TotaleCategoria(Text2[i]->text()));
    Modifica();
}

void sovraccarichi::Text3_Change(int i)
{
    Text12->setText(TotaleCategoria(Text3[i]->text()));
    Modifica();
}

void sovraccarichi::CheckNeve_Click()
{
    const bool si = CheckNeve->isChecked();
    abilita(Text6, si);
    Command7->setEnabled(si);
    if (!si && !m_riempimento)
        Prog.ConNeve = 0;
    Modifica();
    aggQtot();
}

void sovraccarichi::CheckVento_Click()
{
    const bool si = CheckVento->isChecked();
    abilita(Text15, si);
    Command8->setEnabled(si);
    if (!si && !m_riempimento)
        Prog.ConVento = 0;
    Modifica();
    aggQtot();
}

bool sovraccarichi::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int i = 1; i <= NumPermanenti; ++i)
            if (obj == lblPerm[i]) {
                chkPerm[i]->setChecked(!chkPerm[i]->isChecked());
                return true;
            }
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 1; i <= NumCategorie; ++i)
            if (obj == Option1[i]) {
                Option1_DblClick(i);
                return true;
            }
    }
    if (event->type() == QEvent::KeyPress) {
        auto *box = qobject_cast<QLineEdit *>(obj);
        if (box && static_cast<QKeyEvent *>(event)->text() == QLatin1String(".")) {
            // The decimal separator of an Italian system, whatever key the user finds.
            box->insert(QStringLiteral(","));
            return true;
        }
    }
    return QWidget::eventFilter(obj, event);
}

// ---- Snow and wind -----------------------------------------------------------------

void sovraccarichi::Command7_Click()
{
    ApriFinestraNeve(FinestraNeveDaBox(box(), Prog.InclinazioneSolaio),
                     [this](const ConsegnaNeve &c) { applicaConsegna(c); });
    // Applied or cancelled alike.
    Modifica();
}

void sovraccarichi::Command8_Click()
{
    ApriFinestraVento(FinestraVentoDaBox(box(), Prog.Hsl), [this](const ConsegnaVento &c) { applicaConsegna(c); });
    Modifica();
}

void sovraccarichi::applicaConsegna(const ConsegnaNeve &c)
{
    BoxCarichi b = box();
    ApplicaConsegna(c, b, Prog);
    applica(b);
}

void sovraccarichi::applicaConsegna(const ConsegnaVento &c)
{
    BoxCarichi b = box();
    ApplicaConsegna(c, b, Prog);
    applica(b);
}

// ---- Registra and Inizializza ------------------------------------------------------

bool sovraccarichi::Command1_Click()
{
    if (const auto errore = ControllaRegistra(box())) {
        Beep();
        MsgBox(errore->messaggio, Pulsanti::Ok, Icona::Critico, errore->titolo);
        QLineEdit *faulty = nullptr;
        const int i = errore->indice;
        if (errore->casella == QLatin1String("txtPerm"))
            faulty = txtPerm[i];
        else if (errore->casella == QLatin1String("txtVLD"))
            faulty = txtVLD[i];
        else if (errore->casella == QLatin1String("Text2"))
            faulty = Text2[i];
        else
            faulty = Text3[i];
        SelezionaTesto(*faulty);
        return false;
    }

    BoxCarichi b = box();
    const EsitoRegistra esito = RegistraAnalisi(b, Prog);
    if (!esito.categoriaCongruente) {
        Beep();
        MsgBox(esito.messaggio, Pulsanti::Ok, Icona::Critico, esito.titolo);
    }
    // A total that was no number is shown as the 0 recorded.
    impostaTesto(txtValPerm, b.sommaPermanenti);
    impostaTesto(txtValLD, b.sommaLungaDurata);
    impostaTesto(Text11, b.distribuitoScelto);
    impostaTesto(Text12, b.concentratoScelto);

    Command1->setText(QStringLiteral("Registra Modifica"));
    Command1->setEnabled(false);
    Command2->setText(QStringLiteral("Esci"));
    Modificato = 0;
    m_conNeve = Prog.ConNeve;
    m_conVento = Prog.ConVento;
    m_hsl = Prog.Hsl;

    if (ToggleAttivo(int(Toggle::Verifica)))
        EseguiVerifica();
    Finestre().SelezionaParagrafi();
    Salva_Parametri_Registro_Generali();
    return true;
}

void sovraccarichi::Command9_Click()
{
    if (MsgBox(DomandaInizializza(), Pulsanti::SiNo, Icona::Critico, TitoloInizializza()) != Risposta::Si)
        return;
    BoxCarichi b = box();
    InizializzaBox(b);
    applica(b);
    ReimpostaCoefficienti(Prog);
    if (Prog.ConNeve == 1 || Prog.ConVento == 1) {
        b = box();
        if (Prog.ConNeve == 1)
            MostraCarNeve(Prog, b);
        if (Prog.ConVento == 1)
            MostraCarVento(Prog, b);
        applica(b);
        MsgBox(QStringLiteral("Rieseguire il calcolo del carico da neve e/o del carico da vento"), Pulsanti::Ok,
               Icona::Informazione, QStringLiteral("Inizializzazione Carichi"));
    }
}

// ---- Load-analysis file ------------------------------------------------------------

void sovraccarichi::mostraNomeFile()
{
    Text13->setText(m_nomeFileAnalisi);
    // The end of a long path stays in view.
    Text13->setCursorPosition(int(Text13->text().size()));
}

namespace {

// The last load-analysis file opened or saved, kept in the settings beside the window's
// position so that the next session starts from it too.
const QString kUltimoFile = QStringLiteral("UltimoFile");

QString UltimoFileAnalisi()
{
    return GetSetting(TitoloProgramma, kSezione, kUltimoFile, QString());
}

void RicordaFileAnalisi(const QString &percorso)
{
    SaveSetting(TitoloProgramma, kSezione, kUltimoFile, percorso);
}

// Where the file dialogs start: the folder of the last load-analysis file, else the
// project's folder (as the project dialogs choose it).
QString CartellaAnalisi()
{
    const QString ultimo = UltimoFileAnalisi().trimmed();
    if (!ultimo.isEmpty() && QFileInfo(ultimo).absoluteDir().exists())
        return QFileInfo(ultimo).absolutePath();
    return CartellaProgetti();
}

} // namespace

void sovraccarichi::aprisalv(const QString &azione)
{
    if (azione == QLatin1String("Salva") && m_nomeFileAnalisi != kSenzaNome) {
        salvafil(m_nomeFileAnalisi);
        return;
    }
    if (azione == QLatin1String("Salva") || azione == QLatin1String("SalvaConNome")) {
        for (;;) {
            const QString proposto = m_nomeFileAnalisi == kSenzaNome ? CartellaAnalisi() : m_nomeFileAnalisi;
            const QString percorso = Prompts::instance().fileSalva(QString(), proposto, FiltroFileAnalisi());
            if (percorso.isEmpty())
                return;
            QFile esistente(percorso);
            if (esistente.open(QIODevice::ReadOnly)) {
                esistente.close();
                Beep();
                const Risposta r =
                    MsgBox(DomandaSovrascrivi(percorso), Pulsanti::SiNoAnnulla, Icona::Nessuna, TitoloProgramma);
                if (r == Risposta::No)
                    continue;
                if (r != Risposta::Si)
                    return;
            }
            salvafil(percorso);
            return;
        }
    }
    if (azione == QLatin1String("Apri")) {
        const QString percorso = Prompts::instance().fileApri(QString(), CartellaAnalisi(), FiltroFileAnalisi());
        if (percorso.isEmpty())
            return;
        leggifil(percorso);
    }
}

namespace {

void mostraMessaggi(const EsitoFileAnalisi &esito)
{
    for (const MessaggioFile &m : esito.messaggi) {
        if (m.beep)
            Beep();
        MsgBox(m.testo, Pulsanti::Ok, Icona::Nessuna, m.titolo.isEmpty() ? TitoloProgramma : m.titolo);
    }
}

} // namespace

void sovraccarichi::salvafil(const QString &percorso)
{
    BoxCarichi b = box();
    const EsitoFileAnalisi esito = SalvaAnalisi(percorso, b, Prog);
    mostraMessaggi(esito);
    if (esito.riuscito) {
        m_nomeFileAnalisi = b.NomeFileAnalisi;
        RicordaFileAnalisi(percorso);
        mostraNomeFile();
    }
}

void sovraccarichi::leggifil(const QString &percorso)
{
    BoxCarichi b = box();
    const EsitoFileAnalisi esito = ApriAnalisi(percorso, b);
    mostraMessaggi(esito);
    if (esito.riuscito) {
        RicordaFileAnalisi(percorso);
        applica(b);
    }
}
