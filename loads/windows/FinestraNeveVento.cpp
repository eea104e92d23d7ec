// What the snow and wind windows share: the caption and tabs, the zone tab with its map
// and the site altitude, the two result rows, "Applica" and "Annulla", the decimal comma.
#include "FinestraNeveVento.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ControlliNeveVento.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "finestre/ModificheDialogo.h"
#include "platform/Prompts.h"
#include "platform/widgets/SelezionaTesto.h"
#include "platform/widgets/TestoFile.h"

using namespace ControlliNeveVento;

// Only the tab widget is made here. A window adds its tabs and then calls creaSchedaZona,
// creaRisultati and completa, which place SSTab1 in the layout.
FinestraNeveVento::FinestraNeveVento(const QString &nome, const QString &titolo, QWidget *parent) : QDialog(parent)
{
    setObjectName(nome);
    setWindowTitle(titolo);
    setModal(true);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
}

void FinestraNeveVento::creaSchedaZona(Disegno::Funzione mappa,
                                       const std::function<void(QWidget *, QVBoxLayout *)> &elenco)
{
    auto *zona = new QWidget;
    auto *hz = new QHBoxLayout(zona);
    auto *colonna = new QVBoxLayout;
    // `elenco` fills the column first. The stretch then pushes the altitude row to the bottom, and
    // RigaAltitudine sets Text7 through its reference.
    elenco(zona, colonna);
    colonna->addStretch();
    colonna->addLayout(RigaAltitudine(zona, Text7));
    hz->addLayout(colonna, 1);
    Picture1 = new Disegno(std::move(mappa), zona);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(340, 450);
    hz->addWidget(Picture1, 0, Qt::AlignTop);
    SSTab1->addTab(zona, QStringLiteral("Zona, Hslm"));
}

QGridLayout *FinestraNeveVento::creaRisultati(QLabel *primo, QLabel *carico, int larghezza)
{
    auto *risultati = new QGridLayout;
    // All four result boxes are read-only. The formula boxes are left-aligned with the given
    // width; the value boxes are 70 px.
    Text6 = Casella(this, "Text6", larghezza, true);
    Text2 = Casella(this, "Text2", 70, true);
    Text8 = Casella(this, "Text8", larghezza, true);
    Text1 = Casella(this, "Text1", 70, true);
    const struct
    {
        QLabel *didascalia;
        QLineEdit *formula, *valore;
    } righe[] = {{primo, Text6, Text2}, {carico, Text8, Text1}};
    int riga = 0;
    for (const auto &r : righe) {
        r.formula->setAlignment(Qt::AlignLeft);
        risultati->addWidget(r.didascalia, riga, 0, Qt::AlignRight);
        risultati->addWidget(r.formula, riga, 1);
        risultati->addWidget(new QLabel(QStringLiteral("=")), riga, 2);
        risultati->addWidget(r.valore, riga, 3);
        risultati->addWidget(new QLabel(QStringLiteral("kN/m²")), riga, 4);
        ++riga;
    }
    risultati->setColumnStretch(1, 1);
    return risultati;
}

// Takes the grid from creaRisultati, so it runs after it and after the tabs are in SSTab1.
void FinestraNeveVento::completa(QGridLayout *risultati)
{
    Command1 = new QPushButton(QStringLiteral("Applica"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Annulla"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Enter in any box presses "Applica"; "Annulla" has no key of its own.
    Command2->setAutoDefault(false);
    Command1->setAutoDefault(false);
    Command1->setDefault(true);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);

    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(SSTab1);
    tutto->addLayout(risultati);
    tutto->addLayout(pulsanti);
    // Room for the lists beside the maps, on a 1366×768 screen.
    resize(1000, 660);

    // Command1_Click is pure virtual; the lambda calls the window's override.
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &FinestraNeveVento::Command2_Click);
}

void FinestraNeveVento::filtraDecimali(std::initializer_list<QLineEdit *> caselle)
{
    // Text7 is filtered but kept out of m_decimali, so it never gets the point-to-comma swap. It
    // must already exist, so this comes after creaSchedaZona.
    Text7->installEventFilter(this);
    for (QLineEdit *t : caselle) {
        t->installEventFilter(this);
        m_decimali.insert(t);
    }
}

bool FinestraNeveVento::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent *>(event)->text();
        if (obj == Text7 && RifiutaSeparatoreDecimale(Text7, t))
            return true; // the altitude is a whole number
        // A typed point in a listed box is replaced by a comma at the cursor, and the original key
        // is swallowed.
        if (t == QLatin1String(".") && m_decimali.contains(obj)) {
            static_cast<QLineEdit *>(obj)->insert(QStringLiteral(","));
            return true;
        }
    }
    return QDialog::eventFilter(obj, event);
}

void FinestraNeveVento::rifiuta(const QString &titolo, const QString &messaggio, QLineEdit *daCorreggere)
{
    Beep();
    MsgBox(messaggio, Pulsanti::Ok, Icona::Critico, titolo);
    SelezionaCasella(daCorreggere);
}

void FinestraNeveVento::SelezionaCasella(QLineEdit *box)
{
    // Shows the tab that holds the box; a box outside every tab leaves the current tab as it is.
    for (int i = 0; i < SSTab1->count(); ++i)
        if (SSTab1->widget(i)->isAncestorOf(box))
            SSTab1->setCurrentIndex(i);
    SelezionaTesto(*box);
}

bool FinestraNeveVento::lasciata(Qt::FocusReason motivo) const
{
    // The focus is already on its new control when the old one hears of its loss.
    QWidget *nuovo = QApplication::focusWidget();
    // Focus going to nothing, or to a widget outside this window, does not count as leaving.
    if (!nuovo || !isAncestorOf(nuovo))
        return false;
    // Tab or a keyboard move onto a button still counts as leaving; only a mouse click on the
    // buttons does not.
    return !(motivo == Qt::MouseFocusReason && (nuovo == Command1 || nuovo == Command2));
}

FinestraNeveVento::AnalisiAperta FinestraNeveVento::analisi(qint16 altroProgetto) const
{
    // The analysis given through impostaAnalisi wins. Otherwise the other load counts as included
    // when its project switch equals 1, with the project's altitude.
    return m_analisi.value_or(AnalisiAperta{altroProgetto == 1, Prog.Hsl});
}

void FinestraNeveVento::accettaAltitudine(bool imposta, float Hsl)
{
    if (imposta)
        Prog.Hsl = Hsl;
}

void FinestraNeveVento::Command2_Click()
{
    reject();
}

void FinestraNeveVento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the program's own show (the one from exec) records the boxes. A spontaneous show, such
    // as after un-minimising, keeps the earlier snapshot.
    if (!event->spontaneous())
        m_mostrato = FinestraFiglia::StatoCaselle(this);
}

void FinestraNeveVento::reject()
{
    // Already closed (applied): nothing is left to ask about.
    if (!isVisible()) {
        QDialog::reject();
        return;
    }
    switch (FinestraFiglia::ChiediPrimaDiChiudere(this, m_mostrato, avvisoNonApplicato())) {
    case FinestraFiglia::Chiusura::Chiudi: QDialog::reject(); break;
    // If Command1_Click refuses the hand-over, the window stays open.
    case FinestraFiglia::Chiusura::Registra: Command1_Click(); break; // closes once accepted
    case FinestraFiglia::Chiusura::Resta: break;
    }
}
