#include "SchedaAcciaio.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "ModLutria_Acciaio.h"
#include "TestiScheda.h"
#include "archives/modLutria_Gen.h"
#include "platform/CursoreAttesa.h"
#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/widgets/SelezionaTesto.h"

namespace {

const QString Titolo = QStringLiteral("Scheda Acciaio");
const QString Registra = QStringLiteral("Registra");
const QString RegistraModifica = QStringLiteral("Registra Modifica");
const QString ConfermaElimina = QStringLiteral("Conferma Elimina");

// Fields of the Text1 boxes, in index order.
const std::array<const char *, 9> Campi = {"sigla", "Descrizione", "Fyk", "ftk", "E", "G", "v", "alfa", "rok"};

struct Riga
{
    const char *etichetta;
    const char *simbolo; // rich text; empty for the two texts
};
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

bool invio(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

void avviso(const QString &testo, Icona icona = Icona::Nessuna)
{
    MsgBox(testo, Pulsanti::Ok, icona, Titolo);
}

} // namespace

SchedaAcciaio::SchedaAcciaio(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SchedaAcciaio"));
    setWindowTitle(QStringLiteral("Scheda Materiale Acciaio"));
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
    Text2->installEventFilter(this);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *griglia = new QGridLayout(Frame1);
    auto intestazione = [&](const QString &testo) {
        auto *l = new QLabel(testo, Frame1);
        l->setFont(grassetto);
        l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255)"));
        griglia->addWidget(l, griglia->rowCount(), 0, 1, 3);
    };
    for (int i = 0; i < 9; ++i) {
        if (i == 2)
            intestazione(QStringLiteral("Resistenza Caratteristica                                          N/mm²"));
        else if (i == 4)
            intestazione(QStringLiteral("Rigidezza                                                                N/mm²"));
        else if (i == 8)
            intestazione(QStringLiteral("Massa                                                                    daN/m³"));
        auto *box = new QLineEdit(Frame1);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->installEventFilter(this);
        if (i >= 2)
            box->setAlignment(Qt::AlignRight);
        Text1[i] = box;
        const int riga = griglia->rowCount();
        auto *etichetta = new QLabel(QString::fromUtf8(Righe[i].etichetta), Frame1);
        etichetta->setObjectName(QStringLiteral("Label2_%1").arg(i));
        griglia->addWidget(etichetta, riga, 0);
        if (*Righe[i].simbolo)
            griglia->addWidget(new QLabel(QString::fromUtf8(Righe[i].simbolo), Frame1), riga, 1);
        griglia->addWidget(box, riga, 2);
        connect(box, &QLineEdit::textChanged, this, [this] { modif = 1; });
    }
    Text1[0]->setMaxLength(10);
    Text1[1]->setMaxLength(50);
    Text1[1]->setMinimumWidth(300);
    Text1[1]->setToolTip(QStringLiteral(
        "anteporre il n.2 per profili accoppiati. Es    2LV60 = 2 profili accoppiati tipo angolari L da 60mm"));

    Command1 = new QPushButton(Registra, this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Esci"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &SchedaAcciaio::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SchedaAcciaio::Command2_Click);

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
    Form_Unload();
}

void SchedaAcciaio::MostraDati_Mat(const RecordsetRef &rs)
{
    if (!rs)
        return;
    Text2->setText(TestoCampo(rs->value(QStringLiteral("Numero"))));
    for (int i = 0; i < 9; ++i) {
        const QString testo = TestoCampo(rs->value(QLatin1String(Campi[i])));
        if (!testo.trimmed().isEmpty())
            Text1[i]->setText(testo);
    }
    m_segnoRiga = rs->bookmark();
}

void SchedaAcciaio::disattiva_controlli()
{
    QList<QLineEdit *> caselle{Text2};
    for (QLineEdit *b : Text1)
        caselle << b;
    for (QLineEdit *b : caselle) {
        b->setReadOnly(true);
        QPalette p = b->palette();
        p.setColor(QPalette::Base, QColor(224, 224, 224));
        b->setPalette(p);
    }
}

bool SchedaAcciaio::controlladati()
{
    auto errore = [](const QString &testo) {
        Beep();
        avviso(testo);
        return false;
    };
    if (Text2->text().trimmed().isEmpty())
        return errore(QStringLiteral("Inserire Numero del Materiale. Campo Obbligatorio"));
    if (!Regionale::IsNumeric(Text2->text()) || NumeroIniziale(Text2->text()) <= 0)
        return errore(QStringLiteral("Il Campo Numero del Materiale deve essere un numero intero positivo."));
    for (int i = 2; i <= 8; ++i) {
        QLineEdit *box = Text1[i];
        if (box->text().trimmed().isEmpty())
            box->setText(QStringLiteral("0"));
        if (!Regionale::IsNumeric(box->text())) {
            errore(QStringLiteral("Inserire Valore con formato numerico corretto."));
            SelezionaTesto(*box);
            return false;
        }
    }
    return true;
}

bool SchedaAcciaio::compilaMat_conText(ErroreDb *errore)
{
    Recordset &rs = *rs_OneAcc;
    auto scrivi = [&](const QString &campo, const QVariant &valore) {
        if (rs.setValue(campo, valore))
            return true;
        *errore = rs.lastError();
        return false;
    };
    if (!scrivi(QStringLiteral("Numero"), Text2->text()))
        return false;
    for (int i = 0; i < 9; ++i) {
        QVariant valore;
        if (i < 2) {
            valore = Text1[i]->text().trimmed();
        } else {
            const std::optional<QString> numero = ConvertiPerArchivio(Text1[i]->text());
            if (!numero) {
                *errore = {CodiciErroreDb::ValoreNonValido,
                           QStringLiteral("Tipo di dati non corrispondente per il campo ") + QLatin1String(Campi[i])
                               + QStringLiteral(": ") + Text1[i]->text()};
                return false;
            }
            valore = *numero;
        }
        if (!scrivi(QLatin1String(Campi[i]), valore))
            return false;
    }
    return true;
}

bool SchedaAcciaio::tornaAllaRiga(ErroreDb *errore)
{
    if (!rs_OneAcc) {
        *errore = {CodiciErroreDb::NessunaRigaCorrente, QStringLiteral("Nessun record corrente.")};
        return false;
    }
    // The record set may have moved since the card was filled: the card writes its own row.
    if (m_segnoRiga >= 0 && rs_OneAcc->bookmark() != m_segnoRiga && !rs_OneAcc->setBookmark(m_segnoRiga)) {
        *errore = rs_OneAcc->lastError();
        return false;
    }
    return true;
}

bool SchedaAcciaio::registraMat()
{
    const QString primaRiga = QStringLiteral("Impossibile Registrare Materiale.\n\n");
    QString erroreLettura;
    RecordsetRef nuovo;
    LeggiRecordset_Materiali(nuovo, QStringLiteral("Select * From Acciaio where Numero =0"), erroreLettura);
    if (!erroreLettura.trimmed().isEmpty()) {
        avviso(primaRiga + erroreLettura);
        return false;
    }
    rs_OneAcc = nuovo;
    if (!rs_OneAcc->addNew()) {
        avviso(primaRiga + rs_OneAcc->lastError().descrizione);
        return false;
    }
    ErroreDb errore;
    if (!compilaMat_conText(&errore) || !rs_OneAcc->update()) {
        if (!errore.presente())
            errore = rs_OneAcc->lastError();
        rs_OneAcc->cancelUpdate();
        avviso(primaRiga + errore.descrizione);
        return false;
    }
    modif = 0;
    return true;
}

bool SchedaAcciaio::registraModificaMat()
{
    ErroreDb errore;
    if (!tornaAllaRiga(&errore) || !compilaMat_conText(&errore) || !rs_OneAcc->update()) {
        if (!errore.presente())
            errore = rs_OneAcc->lastError();
        if (rs_OneAcc)
            rs_OneAcc->cancelUpdate();
        avviso(QStringLiteral("Impossibile effettuare Registrazione Modifica Materiale.\n\n") + errore.descrizione,
               Icona::Critico);
        return false;
    }
    modif = 0;
    return true;
}

bool SchedaAcciaio::eliminaMat()
{
    ErroreDb errore;
    if (!tornaAllaRiga(&errore) || !rs_OneAcc->deleteCurrent()) {
        if (!errore.presente())
            errore = rs_OneAcc->lastError();
        avviso(QStringLiteral("Impossibile Eliminare Materiale.\n\nErrore nell'Eliminazione della scheda dal Database.\n\n")
                   + errore.descrizione,
               Icona::Critico);
        return false;
    }
    return true;
}

bool SchedaAcciaio::conferma()
{
    const QString modo = Command1->text();
    if (modo == Registra) {
        CursoreAttesa attesa;
        return controlladati() && registraMat();
    }
    if (modo == RegistraModifica) {
        CursoreAttesa attesa;
        return controlladati() && registraModificaMat();
    }
    if (modo == ConfermaElimina)
        return eliminaMat();
    return true;
}

void SchedaAcciaio::Command1_Click()
{
    if (conferma())
        close();
}

void SchedaAcciaio::Command2_Click()
{
    close();
}

bool SchedaAcciaio::Form_QueryUnload()
{
    const QString modo = Command1->text();
    QString testo;
    if (modif == 1 && modo == Registra)
        testo = QStringLiteral("Attenzione!\nLa Scheda non è stata registrata. \n");
    else if (modif == 1 && modo == RegistraModifica)
        testo = QStringLiteral("Attenzione!\nLe modifiche apportate alla Scheda non sono state registrate. \n");
    else
        return true;
    testo += QStringLiteral("Salvare la Scheda Materiale prima di Uscire?");
    switch (MsgBox(testo, Pulsanti::SiNoAnnulla, Icona::Domanda, Titolo)) {
    case Risposta::No:
        modif = 0;
        return true;
    case Risposta::Si:
        // The card closes only once its record is written; otherwise it stays open
        // with the message of what went wrong, and the typing is not lost.
        return conferma();
    default:
        return false;
    }
}

void SchedaAcciaio::Form_Unload()
{
    if (m_scaricata)
        return;
    m_scaricata = true;
    if (NumSchedeAcciaio > 0)
        --NumSchedeAcciaio;
    rs_OneAcc.reset();
}

void SchedaAcciaio::closeEvent(QCloseEvent *event)
{
    if (!m_scaricata && !Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

bool SchedaAcciaio::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(obj, event);
    auto *k = static_cast<QKeyEvent *>(event);
    if (obj == Text2) {
        if (k->text() == QLatin1String(",") || k->text() == QLatin1String("."))
            return true;
        if (invio(k)) {
            SelezionaTesto(*Text1[0]);
            return true;
        }
        return false;
    }
    for (int i = 0; i < 9; ++i) {
        if (obj != Text1[i])
            continue;
        if (i >= 2 && k->text() == QLatin1String(".")) {
            if (!Text1[i]->isReadOnly())
                Text1[i]->insert(QString(Regionale::SeparatoreDecimale));
            return true;
        }
        if (invio(k)) {
            if (i < 8)
                SelezionaTesto(*Text1[i + 1]);
            else if (Command1->isVisible())
                Command1->setFocus(Qt::OtherFocusReason);
            else
                Command2->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    }
    return QWidget::eventFilter(obj, event);
}
