// The vertex dialog: its boxes, the check of a typed vertex, circle centre or radius and
// its record into the calling dialog's vertex list.
#include "CoordVert.h"

#include "ControlliDialogo.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Reads the text as a number, then formats it with three decimals and reads it back, so the value
// checked and recorded matches what the list row will show; a text that is not a number gives
// nothing.
std::optional<double> TreDecimali(const QString &testo)
{
    const std::optional<double> v = Regionale::ToNumber(testo);
    if (!v)
        return std::nullopt;
    return Regionale::ToNumber(Regionale::Format(*v, QStringLiteral("##0.000")));
}

// A row the list does not have is skipped, so a stale row index leaves the list unchanged.
void Metti(QListWidget *lista, int riga, const QString &testo)
{
    if (QListWidgetItem *it = lista->item(riga))
        it->setText(testo);
}

} // namespace

// Rounds the value to three decimals as TreDecimali does (0 if that text cannot be read back),
// then right-aligns it in ten characters: a four-character number gets six leading spaces.
QString TestoRigaVertice(double valore)
{
    const double v = Regionale::ToNumber(Regionale::Format(valore, QStringLiteral("0.000"))).value_or(0.0);
    return QStringLiteral("%1").arg(Regionale::TestoNumero(v), 10);
}

CoordVert::CoordVert(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CoordVert"));
    setWindowTitle(QStringLiteral("Coordinate Vertice"));
    setModal(true);
    auto *v = new QVBoxLayout(this);
    Frame4 = new QGroupBox(QStringLiteral("Coordinate vertice N.i"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto *g = new QGridLayout(Frame4);
    Label11 = new QLabel(QStringLiteral("X ="), Frame4);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label10 = new QLabel(QStringLiteral("Y ="), Frame4);
    Label10->setObjectName(QStringLiteral("Label10"));
    Text1 = new QLineEdit(Frame4);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(Frame4);
    Text2->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit *b : {Text1, Text2}) {
        QPalette p = b->palette();
        p.setColor(QPalette::Text, Qt::blue);
        b->setPalette(p);
    }
    g->addWidget(Label11, 0, 0);
    g->addWidget(Text1, 0, 1);
    g->addWidget(Label10, 1, 0);
    g->addWidget(Text2, 1, 1);
    v->addWidget(Frame4);
    auto *p = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Registra"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Esci"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton *b : {Command1, Command2}) {
        b->setAutoDefault(false);
        p->addWidget(b);
    }
    v->addLayout(p);
    // Both boxes are measures, so ControllaLimitiDialogo checks them on Registra and their marks
    // turn red beyond the measure limits.
    ImpostaRegolaCasella(Text1, RegolaCasella::Decimale, Text2);
    ImpostaRegolaCasella(Text2, RegolaCasella::Decimale, Command1);
    ImpostaGrandezza(Text1, Grandezza::Misura);
    ImpostaGrandezza(Text2, Grandezza::Misura);
    connect(Command1, &QPushButton::clicked, this, &CoordVert::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    // As tall as its boxes, as wide as its caption needs.
    setFixedHeight(151);
    setMinimumWidth(230);
    // The title is set after construction by ApriDialogoVertici; the installed filter widens the
    // dialog on that title change and again on show.
    LarghezzaPerTitolo(this);
}

void CoordVert::Command1_Click()
{
    const auto rifiuta = [](const QString &testo) {
        Beep();
        MsgBox(testo, Pulsanti::Ok, Icona::Nessuna, TitoloLibreria);
    };
    // The limits check comes first, so a number beyond its limits gets the message that names its
    // box rather than the generic format message below.
    if (!ControllaLimitiDialogo(this, TitoloLibreria))
        return;
    const std::optional<double> x = TreDecimali(Text1->text()), y = TreDecimali(Text2->text());
    // A coordinate the page could not draw is no more a coordinate than a word.
    if ((Text1->isVisibleTo(this) && (!x || !NumeroAmmesso(Text1->text()))) || !y || !NumeroAmmesso(Text2->text())) {
        rifiuta(QStringLiteral("Inserire coordinate con formato numerico corretto"));
        return;
    }
    auto *lx = Frm_chiamante ? Frm_chiamante->findChild<QListWidget *>(QStringLiteral("List1_0")) : nullptr;
    auto *ly = Frm_chiamante ? Frm_chiamante->findChild<QListWidget *>(QStringLiteral("List1_1")) : nullptr;
    // Without both vertex lists of the calling dialog there is nowhere to record, so the dialog
    // closes as cancelled.
    if (!lx || !ly) {
        reject();
        return;
    }
    const QString b = Command1->text();
    // currentRow is -1 when no row is selected, so Registra inserts at row 0; with row 2 selected
    // it inserts at row 3. Edit and delete need a selected row.
    const int i = lx->currentRow();
    const QString rx = TestoRigaVertice(x.value_or(0.0)), ry = TestoRigaVertice(*y);
    if (elenco == ElencoVertici::Vertici) {
        if (b == QLatin1String("Registra")) {
            lx->insertItem(i + 1, rx);
            ly->insertItem(i + 1, ry);
        } else if (b == QLatin1String("Registra Modifica") && i >= 0) {
            Metti(lx, i, rx);
            Metti(ly, i, ry);
        } else if (b == QLatin1String("Conferma Elimina") && i >= 0) {
            // takeItem hands the item over without destroying it, hence the delete.
            delete lx->takeItem(i);
            delete ly->takeItem(i);
        }
    } else if (elenco == ElencoVertici::Cerchio && b == QLatin1String("Registra Modifica")) {
        if (i == 0) {
            Metti(lx, 0, rx);
            Metti(ly, 0, ry);
        } else if (i == 1) {
            if (*y <= 0) {
                rifiuta(QStringLiteral("Inserire valore Raggio > 0"));
                // Returning without accept keeps the dialog open for a corrected radius.
                return;
            }
            Metti(ly, 1, ry);
        }
    }
    accept();
}

// Fills the dialog from the request and returns exec's result: accepted once a value is recorded,
// rejected on Esci or when the caller's lists are missing.
int ApriDialogoVertici(QWidget *chiamante, const RichiestaVertice &r)
{
    CoordVert d(chiamante);
    d.Frm_chiamante = chiamante;
    d.setWindowTitle(r.titolo);
    d.elenco = r.elenco;
    d.Frame4->setTitle(r.cornice);
    d.Command1->setText(r.pulsante);
    d.Text1->setText(r.x);
    d.Text2->setText(r.y);
    // Disabled boxes are skipped by the limits check, but their text must still pass the format
    // check on Registra.
    d.Text1->setEnabled(!r.bloccato);
    d.Text2->setEnabled(!r.bloccato);
    if (r.centro) {
        d.Label11->setText(QStringLiteral("Xc ="));
        d.Label10->setText(QStringLiteral("Yc ="));
    }
    if (r.raggio) {
        d.Label11->hide();
        d.Text1->hide();
        d.Label10->setText(QStringLiteral("R ="));
    }
    if (r.posizione)
        d.move(*r.posizione);
    else if (chiamante)
        d.move(chiamante->geometry().center() - QPoint(d.width() / 2, d.height() / 2));
    // In radius mode the cursor starts in Text2, the only visible box.
    SelezionaCasella(r.raggio ? d.Text2 : d.Text1);
    return d.exec();
}
