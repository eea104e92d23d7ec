// Model objects and typed insertion: the insertion dialogs of the model objects the host
// registered, the model-object list, and "Oggetto Disegno" with its dialogs in insert mode.
#include "frmStampa.h"

#include "ProprietaSelezionati.h"
#include "TipoCodBarre.h"
#include "TipoLinea.h"
#include "TipoSuperficie.h"
#include "TipoTesto.h"

#include "ApplicaDialoghi.h"
#include "OggettiModello.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/widgets/PictureBox.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>

#include <algorithm>

namespace {

const QColor GrigioChiaro(192, 192, 192); // entry 7 of the 16-colour palette
const QColor GialloPallido(0xFF, 0xFF, 0xC0);

// Formats with the pattern "0.000", so a clicked coordinate of 12.5 goes into a position box as
// three decimals (12.500, with the separator Regionale uses).
QString Tre(double v)
{
    return Regionale::Format(v, QStringLiteral("0.000"));
}

// Text1 as the prompt of a data field: locked on light grey, or disabled as plain text.
void Prompt(QLineEdit *t, const InserimentoObjModel &p)
{
    t->setText(p.testo);
    // promptGrigio is checked first: when it is set the box is read-only but stays enabled,
    // whatever testoModificabile says.
    if (p.promptGrigio) {
        t->setReadOnly(true);
        QPalette pal = t->palette();
        pal.setColor(QPalette::Base, GrigioChiaro);
        t->setPalette(pal);
    } else if (!p.testoModificabile) {
        t->setEnabled(false);
    }
}

void Riempi(QComboBox *c, const QStringList &campi)
{
    c->clear();
    c->addItems(campi);
    // Index -1 leaves no field chosen, so the dialog opens with every combo blank until the user
    // picks one.
    c->setCurrentIndex(-1);
}

} // namespace

void frmStampa::CollegaModelli()
{
    // A child of the page area's parent, so the list lies over the page; MostraListaObjModel
    // places it at 0,0 of that parent.
    ListObjModel = new QListWidget(m_pic->parentWidget());
    ListObjModel->setObjectName(QStringLiteral("ListObjModel"));
    ListObjModel->setToolTip(QStringLiteral("Double Click - Selezionare Oggetto Modello da Inserire nel Documento"));
    ListObjModel->setFont(QFont(QStringLiteral("Arial"), 8));
    QPalette pal = ListObjModel->palette();
    pal.setColor(QPalette::Base, GialloPallido);
    ListObjModel->setPalette(pal);
    ListObjModel->hide();
    connect(ListObjModel, &QListWidget::itemDoubleClicked, this, [this] { ListObjModel_DblClick(); });

    if (QAction *a = Azione(QStringLiteral("mnuOggettoModello"))) {
        // Each action found is taken out of m_nonDisponibili and enabled; an action that is not
        // found keeps its earlier state and gets no handler.
        m_nonDisponibili.remove(a);
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, &frmStampa::MostraListaObjModel);
    }
    // The object panel's "Aggiungi" opens the same list.
    if (QAction *a = Toolbar3->findChild<QAction *>(QStringLiteral("Aggiungi"))) {
        m_nonDisponibili.remove(a);
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, &frmStampa::MostraListaObjModel);
    }
    // "Oggetto Disegno": the kind's dialog, where the user types the coordinates.
    if (auto *disegno = findChild<QMenu *>(QStringLiteral("mnuOggettoDisegno")))
        for (QAction *a : disegno->actions()) {
            // Dropping this window's earlier handlers leaves each menu item with one handler, the
            // typed-coordinates dialog, even if CollegaModelli runs more than once.
            disconnect(a, &QAction::triggered, this, nullptr);
            connect(a, &QAction::triggered, this,
                    [this, a] { SegnaSeCambia([this, a] { InserisciOggettoDigitato(a->text()); }); });
        }
}

// The order is: refusal check, preparation, field list, then one of three dialogs, then a redraw;
// from the list's double-click xx and yy are both 0.
void frmStampa::AggiungiObjModel(const QString &tipo, float xx, float yy)
{
    if (!m_cls)
        return;
    // An existing object counts only for a kind limited to one per page and with a current page;
    // otherwise RifiutoObjModel decides on the page total alone.
    const bool presente = ObjModelUnicoPerPagina(tipo) && m_nPagCorr > 0 && m_cls->esisteObj(tipo);
    if (const QString no = RifiutoObjModel(tipo, m_cls->PagineTotAnteprima(), presente); !no.isEmpty()) {
        Beep();
        MsgBox(no, Pulsanti::Ok, Icona::Nessuna, TitoloLibreria);
        return;
    }
    const std::optional<InserimentoObjModel> p = PreparaInserimentoObjModel(tipo);
    // A kind with no insertion data ends here, with no dialog and no redraw.
    if (!p)
        return;
    // Every branch that fills a combo uses this list of the host's fields for the kind.
    const QStringList campi = CampiOggettoModello(*m_cls->tipoObjModel(), tipo);
    using I = InserimentoObjModel;

    if (p->dialogo == I::Dialogo::CodBarre) {
        ApriDialogoCodBarre(
            *m_cls, ModoDialogo::DiInserimento(tipo), p->titolo,
            [&](TipoCodBarre &d) {
                d.Label12->setText(p->etichetta);
                Riempi(d.Combo1, campi);
                // The first real code type: the blank one prints the field as plain text.
                for (int i = 0; i < d.Combo2->count(); ++i)
                    if (!d.Combo2->itemText(i).trimmed().isEmpty()) {
                        // Row 0 is skipped when it is blank: with it selected, the field would
                        // print as text instead of as a code.
                        d.Combo2->setCurrentIndex(i);
                        break;
                    }
                d.Text3->setText(Tre(xx));
                d.Text4->setText(Tre(yy));
            },
            this);
    } else if (p->dialogo == I::Dialogo::Linea) {
        // row settings: the line dialog's grid layout
        ApriDialogoLinea(*m_cls, ModoDialogo::DiInserimento(tipo), p->titolo, {}, this);
    } else {
        // The kind its caption names, as the insertion table writes it.
        ApriDialogoTesto(
            *m_cls, ModoDialogo::DiInserimento(TipoDaTitoloInserisci(p->titolo)), p->titolo,
            [&](TipoTesto &d) {
                if (!p->testo.isEmpty()) {
                    Prompt(d.Text1, *p);
                    if (tipo == QLatin1String("IdCarcassa"))
                        d.Text1->setToolTip(QStringLiteral("Inserire N°Carattere: Iniziale,Finale da estrarre dall' "
                                                           "Identificativo Carcassa)"));
                }
                if (!p->etichetta.isEmpty())
                    (p->lista == I::Lista::Combo4 ? d.lblCampiCS : d.Label12)->setText(p->etichetta);
                // Set even when etichetta is empty, so Label2 then ends up blank.
                if (tipo == QLatin1String("IdCarcassa"))
                    d.Label2->setText(p->etichetta);
                switch (p->lista) {
                case I::Lista::Combo1: Riempi(d.Combo1, campi); break;
                case I::Lista::Combo2: Riempi(d.Combo2, campi); break;
                case I::Lista::Combo4: Riempi(d.Combo4, campi); break;
                case I::Lista::Nessuna: break;
                }
                if (tipo == QLatin1String("Data Stampa"))
                    d.Frame4->show();
                else if (tipo == QLatin1String("Titolo Documento")) {
                    d.Frame4->hide();
                    d.Label12->hide();
                } else if (tipo == QLatin1String("IdCarcassa"))
                    d.Combo1->hide();
                else if (tipo == QLatin1String("Campo Rigo DDTMac"))
                    d.ComboRigo->show();
                switch (p->posizione) {
                case I::Posizione::Punto:
                    d.Text3->setText(Tre(xx));
                    d.Text4->setText(Tre(yy));
                    break;
                case I::Posizione::Colonna:
                    d.Text3->setText(Tre(xx));
                    // A column starts 20 units right of the click: xx = 10 gives Text3 "10.000"
                    // and Text4 "30.000", with y in Text5 and "1" in Text6.
                    d.Text4->setText(Tre(double(xx) + 20.0));
                    d.Text5->setText(Tre(yy));
                    d.Text6->setText(QStringLiteral("1"));
                    break;
                case I::Posizione::Nessuna: // label arrays: two by two, 100 mm apart
                    d.Text3->setText(QStringLiteral("2"));
                    d.Text4->setText(QStringLiteral("100"));
                    d.Text5->setText(QStringLiteral("2"));
                    d.Text6->setText(QStringLiteral("100"));
                    break;
                }
                // A new field starts level.
                if (d.Text2->text().trimmed().isEmpty())
                    d.Text2->setText(QStringLiteral("0"));
            },
            this);
    }
    // The page is drawn again once the dialog call returns, whichever branch ran.
    VisualizzaPagina();
}

// The menu item's text picks the dialog; every text not listed here falls through to the line
// dialog.
void frmStampa::InserisciOggettoDigitato(const QString &voce)
{
    if (!m_cls)
        return;
    // A document with no page is refused before any dialog opens.
    if (RifiutaSenzaPagine())
        return;
    // The caption is built from the menu text, e.g. "Inserisci Cerchio".
    const QString titolo = QStringLiteral("Inserisci ") + voce;
    if (voce == QLatin1String("Testo") || voce == QLatin1String("Testo Esteso")) {
        const bool esteso = voce == QLatin1String("Testo Esteso");
        ApriDialogoTesto(
            *m_cls, ModoDialogo::DiInserimento(voce), titolo,
            [esteso](TipoTesto &d) {
                // As a click sets them; the position stays for the user to type.
                if (d.Text2->text().trimmed().isEmpty())
                    d.Text2->setText(esteso ? QStringLiteral("6") : QStringLiteral("0"));
                if (d.Text8->text().trimmed().isEmpty())
                    d.Text8->setText(esteso ? QStringLiteral("70") : QStringLiteral("0"));
            },
            this);
    } else if (voce == QLatin1String("Immagine")) {
        ApriDialogoTesto(*m_cls, ModoDialogo::DiInserimento(voce), titolo, {}, this);
    } else if (voce == QLatin1String("Cerchio") || voce == QLatin1String("Superficie")
               || voce == QLatin1String("Rettangolo")) {
        ApriDialogoSuperficie(*m_cls, ModoDialogo::DiInserimento(voce), titolo, {}, this);
    } else {
        ApriDialogoLinea(*m_cls, ModoDialogo::DiInserimento(voce), titolo, {}, this); // lines, polylines and arcs
    }
    VisualizzaPagina();
}

bool frmStampa::RifiutaSenzaPagine()
{
    // Returns true only for a document that exists and has zero pages; without a document it
    // returns false, so callers check m_cls on their own.
    if (!m_cls || m_cls->PagineTotAnteprima() > 0)
        return false;
    Beep();
    MsgBox(MessaggioSenzaPagine(m_cls->TipoDocumento()), Pulsanti::Ok, Icona::Nessuna, TitoloLibreria);
    return true;
}

void frmStampa::MostraListaObjModel()
{
    // Nothing can be inserted where there is no page: refused as "Inserisci" refuses.
    if (!m_cls || RifiutaSenzaPagine())
        return;
    // Rebuilt on each showing from the kinds the host registered and the document type, so a
    // change of document changes the entries.
    ListObjModel->clear();
    ListObjModel->addItems(VociListaObjModel(*m_cls->tipoObjModel(), m_cls->TipoDocumento()));
    // As tall as its rows (a row is taller than a line of text), within the page area: a
    // longer list scrolls, so "Chiudi" is always reachable.
    int alto = 2 * ListObjModel->frameWidth();
    for (int i = 0; i < ListObjModel->count(); ++i)
        alto += ListObjModel->sizeHintForRow(i);
    if (const QWidget *area = ListObjModel->parentWidget(); area && area->height() > 0)
        alto = std::min(alto, area->height());
    // The width is the widest entry's hint plus 24 px, leaving room for a scroll bar.
    ListObjModel->setGeometry(0, 0, ListObjModel->sizeHintForColumn(0) + 24, alto);
    ListObjModel->show();
    // Raised so that the page picture, a sibling in the same area, cannot cover it.
    ListObjModel->raise();
}

void frmStampa::ListObjModel_DblClick()
{
    const QListWidgetItem *voce = ListObjModel->currentItem();
    // With no current item an empty name goes to AzioneVoceListaObjModel, which picks the action
    // for that case.
    const QString t = voce ? voce->text().trimmed() : QString();
    switch (AzioneVoceListaObjModel(voce ? t : QString())) {
    case AzioneVoceModello::ChiediSelezione:
        Beep();
        MsgBox(QStringLiteral("Selezionare Oggetto Modello da Aggiungere"), Pulsanti::Ok, Icona::Nessuna,
               TitoloLibreria);
        break;
    case AzioneVoceModello::Nessuna: break;
    case AzioneVoceModello::Chiudi: ListObjModel->hide(); break;
    case AzioneVoceModello::AvviaComando:
        // The page check is repeated here because pages can go away while the list stays open.
        if (RifiutaSenzaPagine())
            break;
        // AvviaComandoDisegno takes the trimmed entry text as the object kind.
        AvviaComandoDisegno(t); // the click that places the object marks the document
        break;
    case AzioneVoceModello::AggiungiSubito:
        if (RifiutaSenzaPagine())
            break;
        // Inserted at 0,0 and wrapped in SegnaSeCambia so that an insertion that changes the
        // document marks it.
        SegnaSeCambia([&] { AggiungiObjModel(t, 0, 0); });
        break;
    }
}

void frmStampa::ApriProprietaUnOggetto(QString &tipo, QString &specifica)
{
    // Needs a current page, since the properties are looked up on page m_nPagCorr.
    if (!m_cls || m_nPagCorr <= 0)
        return;
    // tipo and specifica go by reference to ApriProprietaOggetto; a false result means the kind
    // has no property dialog.
    if (!ApriProprietaOggetto(*m_cls, m_nPagCorr, tipo, specifica, this)) {
        // A kind without a property dialog says so, rather than nothing at all.
        Beep();
        MsgBox(QStringLiteral("L'Oggetto \"") + tipo + QStringLiteral("\" non ha proprietà modificabili."),
               Pulsanti::Ok, Icona::Nessuna, TitoloLibreria);
        return;
    }
    // Drawn again only after a dialog was opened, never after the refusal above.
    VisualizzaPagina();
}
