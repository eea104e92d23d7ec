// The load window: its construction, loading and closing, and the reactions to edits.
#include "sovraccarichi.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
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
#include "core/FormatoProgetto.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "core/ParametriRegistro.h"
#include "core/Programma.h"
#include "core/ServiziComuni.h"
#include "finestre/ChiusuraInput.h"
#include "finestre/FinestraFiglia.h"
#include "finestre/SeguiCaselle.h"
#include "core/FileProgetto.h"
#include "loads/FileAnalisi.h"
#include "core/LetturaCasella.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/SelezionaTesto.h"
#include "platform/widgets/TestoFile.h"
#include "sovraccarichiComune.h"

using namespace FinestraCarichi;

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
        const LetturaCasella parapetto =
            LeggiCasella(Text18->text(), QStringLiteral("Parapetto"),
                         Dominio{FormatoProgetto::AmmessiSiNo.minimo, FormatoProgetto::AmmessiSiNo.massimo});
        Text20->setText(parapetto && parapetto->valore() == 1 ? QStringLiteral("SI") : QStringLiteral("NO"));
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
    // Last, so that it compares once every reaction above has run.
    FinestraFiglia::SeguiCaselle(this, [this] { Modifica(); });
}

sovraccarichi::~sovraccarichi()
{
    Form_Unload();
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
    // Edits given up, or none: the switches and the altitude that the snow and wind boxes
    // and windows changed at once go back to what was recorded.
    if (FinestraFiglia::ChiusuraInput(
            event, Modificato, QStringLiteral("Attenzione!\nL'Analisi dei Carichi non è stata registrata. "),
            Toggle::Carichi, [this] { Command1_Click(); })) {
        ripristinaRegistrato();
        Form_Unload();
    }
}

void sovraccarichi::Salva_Parametri_Registro_Sovraccarichi()
{
    FinestraFiglia::SalvaPosizione(this, kSezione, false);
}

void sovraccarichi::Leggi_Parametri_Registro_Sovraccarichi()
{
    FinestraFiglia::LeggiPosizione(this, kSezione, false);
}

// ---- Reactions ---------------------------------------------------------------------

void sovraccarichi::Modifica()
{
    // While the window is filled from the record the switches are held apart: the fill
    // compares once it is over.
    if (m_riempimento)
        return;
    const bool diverso = diversoDalProgetto();
    Modificato = diverso ? 1 : 0;
    Command1->setEnabled(diverso);
    if (!diverso)
        ripristinaRegistrato();
}

ModOrvantoSL sovraccarichi::registrato() const
{
    ModOrvantoSL p = Prog;
    p.ConNeve = m_conNeve;
    p.ConVento = m_conVento;
    p.Hsl = m_hsl;
    DimensionaListe(p);
    return p;
}

void sovraccarichi::ripristinaRegistrato()
{
    Prog.ConNeve = m_conNeve;
    Prog.ConVento = m_conVento;
    Prog.Hsl = m_hsl;
}

bool sovraccarichi::diversoDalProgetto() const
{
    BoxCarichi b = box();
    // A box "Registra" refuses holds what no record holds.
    if (ControllaRegistra(b))
        return true;
    const ModOrvantoSL prima = registrato();
    // From the record as the window changed it at once: the altitude a snow or wind window
    // applied reaches the record that way.
    ModOrvantoSL dopo = Prog;
    RegistraAnalisi(b, dopo);
    dopo.ProgettoModificato = prima.ProgettoModificato;
    dopo.VerificaEseguita = prima.VerificaEseguita;
    // What the loads are known to be computed with is not a value the window shows: a window
    // opened on a project read from a file of an earlier version knows none of it.
    dopo.CalcoloNeveVento = prima.CalcoloNeveVento;
    return !(dopo == prima);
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
    // No row chosen is a change of its own: closing asks before it is dropped.
    Modifica();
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
    if (event->type() == QEvent::FocusOut) {
        // A value is judged once it is complete: the box left for another control of this
        // window. Told once the focus has settled. Not when the focus goes to "Registra",
        // which judges every value in use and says the first fault itself, nor to "Esci",
        // nor to a control that chooses whether the value is used (its item's tick, a
        // category): the click that takes the focus there is still under way.
        auto *box = qobject_cast<QLineEdit *>(obj);
        QWidget *nuovo = QApplication::focusWidget();
        bool scelta = false;
        for (int i = 1; i <= NumPermanenti; ++i)
            scelta = scelta || (box == txtPerm[i] && nuovo == chkPerm[i]);
        for (int i = 1; i <= NumVarLunga; ++i)
            scelta = scelta || (box == txtVLD[i] && nuovo == chkLD[i]);
        for (int i = 1; i <= NumCategorie; ++i)
            scelta = scelta || ((box == Text2[i] || box == Text3[i]) && qobject_cast<QRadioButton *>(nuovo));
        if (box && nuovo && isAncestorOf(nuovo) && nuovo != Command1 && nuovo != Command2 && !scelta)
            QMetaObject::invokeMethod(
                this, [this, box] { ControllaCasellaCarico(box); }, Qt::QueuedConnection);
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

void sovraccarichi::ControllaCasellaCarico(QLineEdit *box)
{
    using C = ErroreRegistra::Casella;
    const BoxCarichi b = this->box();
    // Only a value in use is judged, as "Registra" judges them: the box of a ticked item,
    // of the chosen category. A box whose item is not ticked holds nothing the project takes.
    std::optional<QString> errore;
    for (int i = 1; i <= NumPermanenti; ++i)
        if (txtPerm[i] == box && chkPerm[i]->isChecked())
            errore = CaricoFuoriLimiti(b, C::ValorePermanente, i, box->text());
    for (int i = 1; i <= NumVarLunga; ++i)
        if (txtVLD[i] == box && chkLD[i]->isChecked())
            errore = CaricoFuoriLimiti(b, C::ValoreLungaDurata, i, box->text());
    for (int i = 1; i <= NumCategorie; ++i) {
        if (!Option1[i]->isChecked())
            continue;
        if (Text2[i] == box)
            errore = CaricoFuoriLimiti(b, C::DistribuitoCategoria, i, box->text());
        if (Text3[i] == box)
            errore = CaricoFuoriLimiti(b, C::ConcentratoCategoria, i, box->text());
    }
    if (!errore || !isVisible())
        return;
    Beep();
    MsgBox(*errore, Pulsanti::Ok, Icona::Critico, TitoloProgramma);
    for (int k = 0; k < SSTab1->count(); ++k)
        if (SSTab1->widget(k)->isAncestorOf(box))
            SSTab1->setCurrentIndex(k);
    SelezionaTesto(*box);
}
