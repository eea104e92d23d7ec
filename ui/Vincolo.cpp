// The constraint window: the constraint hypothesis of the main beams and the two bending-
// moment divisors that go with it, recorded into the project.
#include "Vincolo.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <limits>
#include <optional>

#include "VincoloSchizzi.h"
#include "core/Finestre.h"
#include "core/FormatoProgetto.h"
#include "core/LetturaCasella.h"
#include "core/ServiziComuni.h"
#include "core/EseguiVerifica.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "frmMain.h"
#include "finestre/ChiusuraInput.h"
#include "finestre/FinestraFiglia.h"
#include "finestre/SeguiCaselle.h"
#include "platform/InteroSicuro.h"
#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TestoFile.h"

namespace {

// A moment practically absent: q·L² / 1E+50. The limits are those the project file takes.
constexpr double Assente = FormatoProgetto::DivisoreMassimo;
const QString kSezione = QStringLiteral("Vincoli");
const QString kMessaggioMe = QStringLiteral("Inserire Valore >0 per denominatore Me");
const QString kMessaggioMm = QStringLiteral("Inserire Valore >0 per denominatore Mm");
// The divisor boxes as the window is created.
const QString kDivisoreText4 = QStringLiteral("36");
const QString kDivisoreText6 = QStringLiteral("12");
const QString kDivisoreText8 = QStringLiteral("10");
// How a refusal names the two divisor boxes.
const QString kNomeMe = QStringLiteral("denominatore Me");
const QString kNomeMm = QStringLiteral("denominatore Mm");
const QString kIntervalloMe = QStringLiteral("Inserire Valore compreso tra 1 e 1E+50 per denominatore Me");
const QString kIntervalloMm = QStringLiteral("Inserire Valore compreso tra 1 e 1E+50 per denominatore Mm");
} // namespace

QString TestoDivisore(double valore)
{
    // The boxes are read in the point form, as every box of that form is read.
    QString s = Regionale::TestoNumero(valore);
    s.replace(Regionale::SeparatoreDecimale, QLatin1Char('.'));
    // A divisor with more digits than those keeps them all: "Registra" stores what it holds.
    constexpr Dominio qualsiasi{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    const LetturaCasella letto = LeggiCasella(s, QString(), qualsiasi, SeVuota::Rifiutata, FormaNumero::Punto);
    if (!letto || letto->valore() != valore)
        s = QString::number(valore, 'g', QLocale::FloatingPointShortest);
    return valore >= 0 ? QLatin1Char(' ') + s : s;
}

Vincolo::Vincolo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Vincolo"));
    setWindowTitle(QStringLiteral("Ipotesi di Vincolo - Travi Principali"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto formula = [this](const char *nome, const QString &testo) {
        auto *t = new QLineEdit(testo, this);
        t->setObjectName(QLatin1String(nome));
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
        t->setFrame(false);
        t->setMinimumWidth(t->fontMetrics().horizontalAdvance(testo) + 12);
        return t;
    };
    auto divisore = [this](const char *nome, const QString &testo) {
        auto *t = new QLineEdit(testo, this);
        t->setObjectName(QLatin1String(nome));
        t->setMaximumWidth(90);
        t->setEnabled(false);
        t->installEventFilter(this);
        connect(t, &QLineEdit::textChanged, this, &Vincolo::Text_Change);
        return t;
    };
    auto opzione = [this](const char *nome, const QString &testo) {
        auto *o = new QRadioButton(testo, this);
        o->setObjectName(QLatin1String(nome));
        return o;
    };

    Option1 = opzione("Option1", QStringLiteral("Appoggio"));
    Option2 = opzione("Option2", QStringLiteral("Incastro"));
    Option3 = opzione("Option3", QStringLiteral("Semincastro"));
    Option4 = opzione("Option4", QStringLiteral("Sollecitaz. Imposte"));
    Text1 = formula("Text1", QStringLiteral("Me = 0"));
    Text2 = formula("Text2", QStringLiteral(" Me = - Q · L²  /  12"));
    Text3 = formula("Text3", QStringLiteral(" Me = - Q · L²  / "));
    Text4 = divisore("Text4", kDivisoreText4);
    Text5 = formula("Text5", QStringLiteral(" Me = - Q · L²  / "));
    Text6 = divisore("Text6", kDivisoreText6);
    Text7 = formula("Text7", QStringLiteral(" Mm =   Q · L²  / "));
    Text8 = divisore("Text8", kDivisoreText8);

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(240, 150);
    const QSize dim = Picture1->size();
    appoggi = SchizzoVincolo(1, dim);
    incastr = SchizzoVincolo(2, dim);
    semincastr = SchizzoVincolo(3, dim);
    sollimpo = SchizzoVincolo(4, dim);
    Picture1->clear();

    Command1 = new QPushButton(QStringLiteral("Registra"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Annulla"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("Help"), this);
    Command3->setObjectName(QStringLiteral("Command3"));

    auto *griglia = new QGridLayout;
    griglia->addWidget(Option1, 0, 0);
    griglia->addWidget(Text1, 0, 1, 1, 2);
    griglia->addWidget(Option2, 1, 0);
    griglia->addWidget(Text2, 1, 1, 1, 2);
    griglia->addWidget(Option3, 2, 0);
    griglia->addWidget(Text3, 2, 1);
    griglia->addWidget(Text4, 2, 2);
    griglia->addWidget(Option4, 3, 0);
    griglia->addWidget(Text5, 3, 1);
    griglia->addWidget(Text6, 3, 2);
    griglia->addWidget(Text7, 4, 1);
    griglia->addWidget(Text8, 4, 2);
    auto *sopra = new QHBoxLayout;
    sopra->addLayout(griglia);
    sopra->addWidget(Picture1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);
    pulsanti->addWidget(Command3);
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(sopra);
    tutto->addLayout(pulsanti);

    int indice = 1;
    for (QRadioButton *o : {Option1, Option2, Option3, Option4}) {
        connect(o, &QRadioButton::toggled, this, [this, indice](bool scelta) {
            if (scelta)
                Option_Click(indice);
        });
        ++indice;
    }
    connect(Command1, &QPushButton::clicked, this, &Vincolo::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Vincolo::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Vincolo::Command3_Click);
    // Last, so that it compares once every reaction above has run.
    FinestraFiglia::SeguiCaselle(this, [this] { Text_Change(); });
}

Vincolo::~Vincolo()
{
    Form_Unload();
}

QWidget *Vincolo::contenitore()
{
    return FinestraFiglia::Contenitore(this);
}

void Vincolo::Form_Load()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates prima, Qt::WindowStates ora) {
            if (ora.testFlag(Qt::WindowActive) && !prima.testFlag(Qt::WindowActive))
                Attivazione();
        });
    MostraVincolo();
    Leggi_Parametri_Registro_Vincoli();
}

void Vincolo::Form_Unload()
{
    if (m_scaricato)
        return;
    m_scaricato = true;
    Finestre().RilasciaToggle(Toggle::Vincolo);
}

void Vincolo::MostraVincolo()
{
    // Selecting an option that is already selected still runs its reaction.
    auto seleziona = [this](QRadioButton *o, int indice) {
        if (o->isChecked())
            Option_Click(indice);
        else
            o->setChecked(true);
    };
    // The divisor boxes the stored hypothesis does not use show their design values, not
    // those of the project shown before.
    Text4->setText(kDivisoreText4);
    Text6->setText(kDivisoreText6);
    Text8->setText(kDivisoreText8);
    switch (InteroSicuro<int>(std::trunc(Numero(Prog.TipoVincolo))).value_or(0)) {
    case 1: seleziona(Option1, 1); break;
    case 2: seleziona(Option2, 2); break;
    case 3:
        seleziona(Option3, 3);
        Text4->setText(TestoDivisore(Numero(Prog.DivMomentoEstremi)));
        Text4->setEnabled(true);
        break;
    case 4:
        seleziona(Option4, 4);
        Text6->setText(TestoDivisore(Numero(Prog.DivMomentoEstremi)));
        Text8->setText(TestoDivisore(Numero(Prog.DivMomentoMezzeria)));
        Text6->setEnabled(true);
        Text8->setEnabled(true);
        break;
    default: break;
    }
    // A divisor longer than its box shows from its first digit.
    for (QLineEdit *t : {Text4, Text6, Text8})
        t->setCursorPosition(0);
}

QList<Vincolo::Casella> Vincolo::Caselle() const
{
    namespace F = FormatoProgetto;
    return {{Text4, 3, F::RecDivMomentoEstremi}, {Text6, 4, F::RecDivMomentoEstremi}, {Text8, 4, F::RecDivMomentoMezzeria}};
}

void Vincolo::Option_Click(int indice)
{
    const QImage *schizzi[] = {&appoggi, &incastr, &semincastr, &sollimpo};
    Picture1->image() = *schizzi[indice - 1];
    Picture1->update();
    Text_Change();
    // While the window is being loaded it is not visible: MostraVincolo enables the boxes.
    const bool visibile = isVisible();
    switch (indice) {
    case 3:
        if (visibile) {
            Text4->setEnabled(true);
            Text4->setFocus();
        }
        Text6->setEnabled(false);
        Text8->setEnabled(false);
        break;
    case 4:
        if (visibile) {
            Text6->setEnabled(true);
            Text6->setFocus();
            Text8->setEnabled(true);
        }
        Text4->setEnabled(false);
        break;
    default:
        Text4->setEnabled(false);
        Text6->setEnabled(false);
        Text8->setEnabled(false);
        break;
    }
}

void Vincolo::Text_Change()
{
    const bool diverso = diversoDalProgetto();
    Modificato = diverso ? 1 : 0;
    Command1->setEnabled(diverso);
}

namespace {

// A divisor box read as "Registra" reads it: the whole text a number in the point form the
// box shows, within the divisors' domain; a blank box reads 0, which is none.
LetturaCasella LeggiDivisore(const QString &testo, const QString &nome)
{
    return LeggiCasella(testo, nome, Domini::DivisoreMomento, SeVuota::Zero, FormaNumero::Punto);
}

} // namespace

bool Vincolo::diversoDalProgetto() const
{
    const auto diverso = [](int tipo, double estremi, double mezzeria) {
        return Numero(Prog.TipoVincolo) != tipo || Numero(Prog.DivMomentoEstremi) != estremi
            || Numero(Prog.DivMomentoMezzeria) != mezzeria;
    };
    if (Option1->isChecked())
        return diverso(1, 0, 8);
    if (Option2->isChecked())
        return diverso(2, 12, 24);
    if (Option3->isChecked()) {
        const LetturaCasella me = LeggiDivisore(Text4->text(), kNomeMe);
        // A divisor "Registra" refuses is no constraint the project holds.
        if (!me)
            return true;
        const double x = me->valore();
        return diverso(3, x, x != 8 ? std::abs(8 * x / (x - 8)) : Assente);
    }
    if (Option4->isChecked()) {
        const LetturaCasella me = LeggiDivisore(
            Text6->text() == QLatin1String("*") ? QStringLiteral("1E+50") : Text6->text(), kNomeMe);
        const LetturaCasella mm = LeggiDivisore(Text8->text(), kNomeMm);
        if (!me || !mm)
            return true;
        return diverso(4, me->valore(), mm->valore());
    }
    // No choice: "Registra" stores nothing of the constraint.
    return false;
}

bool Vincolo::eventFilter(QObject *obj, QEvent *event)
{
    // The divisor boxes take whole numbers: "." and "," are swallowed, every other key passes.
    if (event->type() == QEvent::KeyPress && (obj == Text4 || obj == Text6 || obj == Text8)) {
        if (RifiutaSeparatoreDecimale(static_cast<QWidget *>(obj), static_cast<QKeyEvent *>(event)->text()))
            return true;
    }
    return QWidget::eventFilter(obj, event);
}

bool Vincolo::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && contenitore() == this)
        Attivazione();
    return QWidget::event(event);
}

void Vincolo::Attivazione()
{
    if (Option3->isChecked())
        Text4->setFocus();
    else if (Option4->isChecked())
        Text6->setFocus();
}

void Vincolo::rifiuta(const QString &testo)
{
    Beep();
    MsgBox(testo, Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
}

void Vincolo::Command1_Click()
{
    ModOrvantoSL &p = Prog;
    bool registrato = true;
    // The divisor typed in `testo`, or nothing after telling the user why it is refused. A value
    // too large to hold (an overflowing exponent) is refused like a value not above 0.
    auto divisore = [this](const QString &testo, const QString &nome, const QString &nonValido,
                           const QString &fuoriCampo) -> std::optional<NumeroControllato> {
        const LetturaCasella l = LeggiDivisore(testo, nome);
        if (l)
            return l.numero();
        if (l.esito() == LetturaCasella::Esito::NonNumero)
            rifiuta(l.rifiuto());
        else if (const double v = *l.valoreLetto(); !(v > 0 && std::isfinite(v)))
            rifiuta(nonValido);
        else
            rifiuta(fuoriCampo);
        return std::nullopt;
    };
    if (Option1->isChecked()) {
        p.TipoVincolo = ValoreInt16(1);
        p.DivMomentoEstremi = ValoreInt16(0);
        p.DivMomentoMezzeria = ValoreInt16(8);
    } else if (Option2->isChecked()) {
        p.TipoVincolo = ValoreInt16(2);
        p.DivMomentoEstremi = ValoreInt16(12);
        p.DivMomentoMezzeria = ValoreInt16(24);
    } else if (Option3->isChecked()) {
        const std::optional<NumeroControllato> me = divisore(Text4->text(), kNomeMe, kMessaggioMe, kIntervalloMe);
        if (!me)
            return;
        const double x = me->valore();
        p.TipoVincolo = ValoreInt16(3);
        p.DivMomentoEstremi = ValoreDouble(x);
        p.DivMomentoMezzeria = ValoreDouble(x != 8 ? std::abs(8 * x / (x - 8)) : Assente);
    } else if (Option4->isChecked()) {
        if (Text6->text() == QLatin1String("*"))
            Text6->setText(QStringLiteral("1E+50"));
        const std::optional<NumeroControllato> me = divisore(Text6->text(), kNomeMe, kMessaggioMe, kIntervalloMe);
        if (!me)
            return;
        const std::optional<NumeroControllato> mm = divisore(Text8->text(), kNomeMm, kMessaggioMm, kIntervalloMm);
        if (!mm)
            return;
        p.TipoVincolo = ValoreInt16(4);
        p.DivMomentoEstremi = ValoreDouble(me->valore());
        p.DivMomentoMezzeria = ValoreDouble(mm->valore());
    } else {
        registrato = false;
    }

    Command1->setText(QStringLiteral("Registra Modifica"));
    Command2->setText(QStringLiteral("Esci"));
    Text_Change();
    // A new constraint makes the last verification stale, as the other record commands do:
    // it runs again when its window is open, and every view follows the record.
    if (registrato) {
        ProgettoCambiato(ViaProgetto::RegistraVincolo);
        return;
    }
    p.ProgettoModificato = 1;
    if (ToggleAttivo(4))
        EseguiVerifica();
    if (ToggleAttivo(0))
        Finestre().Dis_StatoProgetto();
}

void Vincolo::Command2_Click()
{
    contenitore()->close();
}

void Vincolo::Command3_Click()
{
    Apri_Help();
}

void Vincolo::closeEvent(QCloseEvent *event)
{
    Salva_Parametri_Registro_Vincoli();
    FinestraFiglia::RegistraStatoAperto(2);
    // Edits not yet recorded are never dropped without a question, as in the other input
    // windows.
    if (FinestraFiglia::ChiusuraInput(event, Modificato,
                                      QStringLiteral("Attenzione!\nL'Ipotesi di Vincolo non è stata registrata. "),
                                      Toggle::Vincolo, [this] { Command1_Click(); }))
        Form_Unload();
}

void Vincolo::Salva_Parametri_Registro_Vincoli()
{
    FinestraFiglia::SalvaPosizione(this, kSezione, false);
}

void Vincolo::Leggi_Parametri_Registro_Vincoli()
{
    FinestraFiglia::LeggiPosizione(this, kSezione, false);
}
