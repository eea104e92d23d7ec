// The material card: one steel of the materials archive entered, shown, changed or
// deleted, its mode given by the caption of its confirm button.
#include "SchedaAcciaio.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FrmListaAcciaio.h"
#include "ModLutria_Acciaio.h"
#include "SchedeComuni.h"
#include "TestiScheda.h"
#include "archives/modLutria_Gen.h"
#include "finestre/ModificheDialogo.h"
#include "platform/CursoreAttesa.h"
#include "platform/Prompts.h"
#include "platform/widgets/SelezionaTesto.h"
#include "platform/widgets/TestoFile.h"

namespace {

// Caption handed to the base as m_titolo, so every warning and refusal box this card shows carries
// it. The window title is set separately in the constructor.
const QString Titolo = QStringLiteral("Scheda Acciaio");

// Fields of the Text1 boxes, in index order.
const std::array<const char *, 9> Campi = {"sigla", "Descrizione", "Fyk", "ftk", "E", "G", "v", "alfa", "rok"};

// One row of the grid. The label goes in column 0 and, when simbolo is not empty, a symbol label
// goes in column 1. Rows are indexed like Campi and Text1.
struct Riga
{
    const char *etichetta;
    const char *simbolo; // rich text; empty for the two texts
};
// Entries line up index by index with Campi: Righe[i] labels the box bound to field Campi[i].
// quantita() also turns these labels into the names that refusals give a box.
const std::array<Riga, 9> Righe = {{
    {"Sigla  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ", ""},
    {"Descrizione . . .", ""},
    {"Resistenza a Snervamento . . . . . . . . . . . . . . . . ", "f<sub>y,k</sub> ="},
    {"Resistenza a Rottura . . . . . . . . . . . . . . . . . . . . . ", "f<sub>t,k</sub> ="},
    {"Modulo Elastico  . . . . . . . . . . . . . . . . . . . . . . . . . . .", "E ="},
    {"Modulo di Elasticità Trasversale . . . . . . . . . . . . . . .", "G ="},
    {"Coefficiente di Poisson . . . . . . . . . . . . . . . . . . . . . .", "ν ="},
    {"Coefficiente Espansione Termica . . . . . . . . . . . . . . ", "α ="},
    {"Massa Volumica Caratteristica . . . . . . . . . . . . . . . .", "ρ<sub>k</sub> ="},
}};

// The quantities a steel cannot do without, by box, as their refusal names them.
const std::array<const char *, 9> Obbligatori = {
    nullptr, nullptr, "Resistenza a Snervamento", "Resistenza a Rottura", "Modulo Elastico", nullptr, nullptr,
    nullptr, nullptr};

} // namespace

// The base receives the materials archive and "Materiale", so its messages and its insert query
// use that table and that name.
SchedaAcciaio::SchedaAcciaio(QWidget *parent)
    : SchedaArchivio(ArchivioMateriali(), QStringLiteral("Materiale"), Titolo, parent)
{
    setObjectName(QStringLiteral("SchedaAcciaio"));
    setWindowTitle(QStringLiteral("Scheda Materiale Acciaio"));
    // Without auto-fill the grey Window colour set below would not be painted behind the child
    // widgets.
    setAutoFillBackground(true);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(sfondo);

    auto *etichettaNumero = new QLabel(QStringLiteral("Materiale  Numero : "), this);
    QFont grassetto = etichettaNumero->font();
    grassetto.setBold(true);
    etichettaNumero->setFont(grassetto);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(10);
    Text2->setAlignment(Qt::AlignCenter);
    Text2->setMaximumWidth(110);
    // Text2's key presses go through eventFilter, which moves focus from it to Text1[0].
    Text2->installEventFilter(this);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *griglia = new QGridLayout(Frame1);
    // Appends a bold blue heading spanning all three columns on the next free row. Calling it just
    // before a box is added puts the heading directly above that box's row.
    auto intestazione = [&](const QString &testo) {
        auto *l = new QLabel(testo, Frame1);
        l->setFont(grassetto);
        l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255)"));
        griglia->addWidget(l, griglia->rowCount(), 0, 1, 3);
    };
    for (int i = 0; i < 9; ++i) {
        // Headings open the groups: before box 2 (fyk) the strengths, before box 4 (E) the
        // stiffnesses E, G, v and alfa, before box 8 the mass.
        if (i == 2)
            intestazione(QStringLiteral("Resistenza Caratteristica                                          N/mm²"));
        else if (i == 4)
            intestazione(
                QStringLiteral("Rigidezza                                                                N/mm²"));
        else if (i == 8)
            intestazione(
                QStringLiteral("Massa                                                                    daN/m³"));
        auto *box = new QLineEdit(Frame1);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setProperty("campo", QLatin1String(Campi[i]));
        box->installEventFilter(this);
        // Boxes 2 to 8 hold numbers and are right aligned; sigla and Descrizione stay left
        // aligned.
        if (i >= 2)
            box->setAlignment(Qt::AlignRight);
        Text1[i] = box;
        // The row count is read after any heading of this pass was added, so the heading takes the
        // row above its box.
        const int riga = griglia->rowCount();
        auto *etichetta = new QLabel(QString::fromUtf8(Righe[i].etichetta), Frame1);
        etichetta->setObjectName(QStringLiteral("Label2_%1").arg(i));
        griglia->addWidget(etichetta, riga, 0);
        // Only rows with a non-empty symbol get a column-1 label; sigla and Descrizione have none.
        if (*Righe[i].simbolo)
            griglia->addWidget(new QLabel(QString::fromUtf8(Righe[i].simbolo), Frame1), riga, 1);
        griglia->addWidget(box, riga, 2);
        // Every edit sets modif, including the ones MostraDati_Mat makes while filling the boxes.
        // ricordaMostrato in the base resets it to 0.
        connect(box, &QLineEdit::textChanged, this, [this] { modif = 1; });
    }
    // The designation and the description become the steel's name in the project file.
    LimitaTestoFile(Text1[0], 10);
    LimitaTestoFile(Text1[1], 50);
    Text1[1]->setMinimumWidth(300);
    Text1[1]->setToolTip(QStringLiteral(
        "anteporre il n.2 per profili accoppiati. Es    2LV60 = 2 profili accoppiati tipo angolari L da 60mm"));

    // The buttons must exist before the layout below places Command1 and Command2.
    creaPulsanti();

    auto *numero = new QHBoxLayout;
    numero->addWidget(etichettaNumero);
    numero->addWidget(Text2);
    numero->addStretch();
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(numero);
    tutto->addWidget(Frame1);
    tutto->addLayout(pulsanti);
}

SchedaAcciaio::~SchedaAcciaio()
{
    // Form_Unload does its work once. A card already closed through closeEvent (chiusa) does not
    // decrement NumSchedeAcciaio a second time here.
    Form_Unload();
}

// A null rs leaves the card untouched, with no row remembered.
void SchedaAcciaio::MostraDati_Mat(const RecordsetRef &rs)
{
    if (!rs)
        return;
    Text2->setText(TestoCampo(rs->value(QStringLiteral("Numero"))));
    for (int i = 0; i < 9; ++i) {
        const QString testo = TestoCampo(rs->value(QLatin1String(Campi[i])));
        // A blank field keeps whatever its box already holds. riempiDiNuovo therefore clears the
        // boxes before refilling.
        if (!testo.trimmed().isEmpty())
            Text1[i]->setText(testo);
    }
    // This call must follow the Text2 assignment, because ricordaRiga stores Text2's text as the
    // row's number for later messages.
    ricordaRiga(*rs);
}

void SchedaAcciaio::riempiDiNuovo()
{
    // Without this clear, a value the archive no longer holds would survive in its box, since
    // MostraDati_Mat skips blank fields. Text2 needs no clear because it is always overwritten.
    for (QLineEdit *b : Text1)
        b->clear();
    MostraDati_Mat(rs_OneAcc);
}

void SchedaAcciaio::disattiva_controlli()
{
    QList<QLineEdit *> caselle{Text2};
    for (QLineEdit *b : Text1)
        caselle << b;
    // The number box and all nine Text1 boxes are locked on a light grey background; the buttons
    // stay as they are.
    BloccaCaselle(caselle, QColor(224, 224, 224));
}

// Checks run in this order: the number's format, then its uniqueness (the card's own row
// m_chiaveRiga excluded), then each quantity for being a number, then every domain. The first
// failure stops the checks.
bool SchedaAcciaio::controlladati()
{
    // Wraps rifiuta, which beeps, shows the text and returns false.
    auto errore = [this](const QString &testo) { return rifiuta(testo); };
    if (const QString e = ErroreNumeroScheda(Text2, QStringLiteral("Materiale")); !e.isEmpty())
        return errore(e);
    // A number is one steel's: two rows with one number could be neither opened nor told apart.
    if (const QString e = ErroreNumeroInUso(ArchivioMateriali(), Text2, m_chiaveRiga); !e.isEmpty()) {
        errore(e);
        SelezionaTesto(*Text2);
        return false;
    }
    // quantita lists Text1[2] to Text1[8], so position k is box k+2, which is why Obbligatori is
    // read at k+2.
    const QList<CasellaDominio> caselle = quantita();
    for (qsizetype k = 0; k < caselle.size(); ++k) {
        QLineEdit *box = caselle[k].casella;
        if (box->text().trimmed().isEmpty()) {
            // The strengths and the elastic modulus go into every check of the floor: a
            // blank one taken as 0 would be a steel that bears nothing.
            if (const char *nome = Obbligatori[size_t(k) + 2]) {
                errore(QStringLiteral("Inserire ") + QString::fromUtf8(nome) + QStringLiteral(". Campo Obbligatorio"));
                SelezionaTesto(*box);
                return false;
            }
            // The "0" is written into the box itself, so the read below and the later write both
            // see a number, and the card shows it even if a later check fails.
            box->setText(QStringLiteral("0"));
        }
        const LetturaCasella l = LeggiQuantita(box, caselle[k].dominio, caselle[k].nome);
        // Only a non-number is refused here. Range faults are left to domini, which runs once
        // every box has passed this loop.
        if (l.esito() == LetturaCasella::Esito::NonNumero) {
            errore(l.rifiuto());
            SelezionaTesto(*box);
            return false;
        }
    }
    // Every later project reads the steel: each quantity within its domain.
    return domini(caselle);
}

// The seven quantity boxes, each with the domain of its field and a name built from its row label.
// The base's CaselleNumeriche lists these same boxes after the number.
QList<SchedaArchivio::CasellaDominio> SchedaAcciaio::quantita() const
{
    QList<CasellaDominio> q;
    for (size_t i = 2; i <= 8; ++i)
        q.append({Text1[i], DominioCampoAcciaio(QString::fromLatin1(Campi[i])),
                  NomeCasella(QString::fromUtf8(Righe[i].etichetta))});
    return q;
}

// Reached from the base through compila while it inserts or modifies, and expects rs_OneAcc to
// hold an open record set.
bool SchedaAcciaio::compilaMat_conText(ErroreDb *errore)
{
    Recordset &rs = *rs_OneAcc;
    if (!ScriviNumero(rs, QStringLiteral("Numero"), Text2->text(), errore))
        return false;
    for (int i = 0; i < 9; ++i) {
        const QString campo = QLatin1String(Campi[i]);
        // The two texts are trimmed and written as text; the seven quantities go through
        // ScriviNumero from the box text as typed. A refused field stops the loop, and the fields
        // before it are already in the row.
        const bool scritto = i < 2 ? ScriviCampo(rs, campo, Text1[i]->text().trimmed(), errore)
                                   : ScriviNumero(rs, campo, Text1[i]->text(), errore);
        if (!scritto)
            return false;
    }
    return true;
}

bool SchedaAcciaio::registraMat()
{
    // The base's insert reports its own failure, "Impossibile Registrare Materiale." followed by
    // the reason.
    return inserisci();
}

bool SchedaAcciaio::registraModificaMat()
{
    return modifica();
}

bool SchedaAcciaio::eliminaMat()
{
    return elimina(
        QStringLiteral("Impossibile Eliminare Materiale.\n\nErrore nell'Eliminazione della scheda dal Database."));
}

bool SchedaAcciaio::eseguiModo()
{
    // The mode is read from Command1's caption. New and modify write only when controlladati
    // passes, because && short-circuits. Delete runs unvalidated. View writes nothing and returns
    // true, so the confirm button can still close the card.
    switch (ModoDi(Command1)) {
    case ModoScheda::Nuova: {
        // The attesa object lives through both the check and the write.
        CursoreAttesa attesa;
        return controlladati() && registraMat();
    }
    case ModoScheda::Modifica: {
        CursoreAttesa attesa;
        return controlladati() && registraModificaMat();
    }
    case ModoScheda::Elimina: return eliminaMat();
    case ModoScheda::Visualizza: break;
    }
    return true;
}

bool SchedaAcciaio::Form_QueryUnload()
{
    if (!SchedaArchivio::chiusuraConsentita())
        return false;
    // Once closing is allowed, modif is cleared so the card no longer counts as changed.
    modif = 0;
    return true;
}

bool SchedaAcciaio::chiusuraConsentita()
{
    // After Form_Unload has run, a further close goes ahead without asking again.
    return m_scaricata || Form_QueryUnload();
}

void SchedaAcciaio::Form_Unload()
{
    if (m_scaricata)
        return;
    m_scaricata = true;
    // The open-card count is decremented, but never below zero; then the record set is released.
    if (NumSchedeAcciaio > 0)
        --NumSchedeAcciaio;
    rs_OneAcc.reset();
}

void SchedaAcciaio::chiusaDopoScrittura()
{
    // Called by the base only after a write. The list window, when one exists, is told so it can
    // read the archive again.
    if (FrmListaAcciaio *lista = FrmListaAcciaio::istanza())
        lista->SchedaChiusaDopoScrittura();
}

bool SchedaAcciaio::eventFilter(QObject *obj, QEvent *event)
{
    // Only key presses are handled here; every other event goes to the default filter.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(obj, event);
    auto *k = static_cast<QKeyEvent *>(event);
    // TastoScheda receives the box, its rule for a decimal point, and the widget that comes next.
    // The number box uses PuntoCasella::Rifiutato, and the widget after it is Text1[0].
    if (obj == Text2)
        return TastoScheda(k, Text2, PuntoCasella::Rifiutato, Text1[0]);
    for (int i = 0; i < 9; ++i) {
        if (obj == Text1[i])
            return TastoScheda(k, Text1[i], i >= 2 ? PuntoCasella::Decimale : PuntoCasella::Libero,
                               i < 8 ? static_cast<QWidget *>(Text1[i + 1]) : DopoUltimaCasella(Command1, Command2));
    }
    return QWidget::eventFilter(obj, event);
}
