// The surface dialog's vertex list, the checks and action of OK, the mode a caption names,
// the default style it shows and stores, and the opener.
#include "TipoSuperficie.h"

#include "ApplicaSuperficie.h"
#include "ControlliDialogo.h"
#include "CoordVert.h"
#include "EstraiValore.h"
#include "FinestraAnteprima.h"
#include "MotiviBitmap.h"
#include "StiliPredefiniti.h"
#include "clsModStampa.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Marker text shown in place of a value that differs among several objects; the OK checks compare
// label and box text against it.
const QString Vari = QStringLiteral("Vari");

// Reads `t` as a number in the regional format, falling back to `seNo` when it does not parse, so
// a label showing "Vari" yields the fallback.
double NumeroO(const QString &t, double seNo)
{
    return Regionale::ToNumber(t).value_or(seNo);
}

} // namespace

// ---------------------------------------------------------------- modes

ModoSuperficie ModoDiSuperficie(const ModoDialogo &modo)
{
    // The defaults mode is recognised before the kind check, so it carries an empty kind.
    if (modo.operazione == ModoDialogo::Predefiniti)
        return {ModoSuperficie::Predefiniti, QString()};
    // Any other kind gives Nessuno, which makes every switch on the result do nothing.
    if (modo.tipo != QLatin1String("Superficie") && modo.tipo != QLatin1String("Rettangolo")
        && modo.tipo != QLatin1String("Cerchio"))
        return {};
    switch (modo.operazione) {
    case ModoDialogo::Inserisci: return {ModoSuperficie::Inserisci, modo.tipo};
    // A properties request splits on the `vari` flag: several objects give Vari, a single one Uno.
    case ModoDialogo::Proprieta: return {modo.vari ? ModoSuperficie::Vari : ModoSuperficie::Uno, modo.tipo};
    default: return {};
    }
}

// ---------------------------------------------------------------- vertex list

int TipoSuperficie::RigaSelezionata() const
{
    const int r = List1[0]->currentRow();
    // A current row can exist with nothing selected; only a selected item counts, otherwise -1.
    return r >= 0 && List1[0]->item(r) && List1[0]->item(r)->isSelected() ? r : -1;
}

void TipoSuperficie::SelezioneVertice(int riga)
{
    // The x column (List1[0]) and the y column (List1[1]) are kept on the same row; each list is
    // moved only if it is not already there.
    for (QListWidget *l : List1)
        if (l->currentRow() != riga)
            l->setCurrentRow(riga);
    // The buttons follow the selection read back, not the row asked for: -1 or a row past the end
    // greys out Modifica and Elimina. With row 2 selected, the tooltip reads "Inserisci Vertice
    // dopo il N.3".
    const int k = RigaSelezionata();
    Command3->setEnabled(k >= 0);
    Command7->setEnabled(k >= 0);
    Command6->setToolTip(k < 0 ? QStringLiteral("Inserisci Vertice Prima del N. 1")
                               : QStringLiteral("Inserisci Vertice dopo il N.") + QString::number(k + 1));
}

void TipoSuperficie::Command6_Click()
{
    // The limit of 4 applies to every kind and is counted on the x column.
    if (List1[0]->count() >= 4) {
        Beep();
        MsgBox(QStringLiteral("Impossibile inserire più di 4 vertici"), Pulsanti::Ok, Icona::Nessuna, TitoloLibreria);
        return;
    }
    const int k = RigaSelezionata();
    RichiestaVertice r;
    r.titolo = QStringLiteral("Coordinate Vertici Rettangolo");
    r.elenco = ElencoVertici::Vertici;
    // Rows are shown 1-based: with row 0 selected, the frame reads "dopo il N.1".
    r.cornice = k < 0 ? QStringLiteral("Inserisci Vertice Prima del N. 1")
                      : QStringLiteral("Inserisci Vertice dopo il N.") + QString::number(k + 1);
    r.pulsante = QStringLiteral("Registra");
    ApriDialogoVertici(this, r);
    // Once the vertex dialog closes, the last row of the list is selected and the preview redrawn.
    if (List1[0]->count() > 0)
        SelezioneVertice(List1[0]->count() - 1);
    anteprimasuperficie();
}

// The selected row; with none, a beep, "Modifica" and "Elimina" greyed out, and -1.
int TipoSuperficie::RigaDaModificare()
{
    // Used by change and delete, so both refuse with a beep when no row is selected.
    const int k = RigaSelezionata();
    if (k < 0) {
        Beep();
        Command3->setEnabled(false);
        Command7->setEnabled(false);
    }
    return k;
}

void TipoSuperficie::Command3_Click()
{
    const int k = RigaDaModificare();
    if (k < 0)
        return;
    const ModoSuperficie m = ModoDiSuperficie(m_modo);
    RichiestaVertice r;
    r.pulsante = QStringLiteral("Registra Modifica");
    r.x = List1[0]->item(k)->text().trimmed();
    r.y = List1[1]->item(k)->text().trimmed();
    r.cornice = QStringLiteral("Coordinate Vertice N.") + QString::number(k + 1);
    r.elenco = ElencoVertici::Vertici;
    if (m.tipo == QLatin1String("Superficie")) {
        r.titolo = QStringLiteral("Coordinate Vertici Superficie");
    } else if (m.tipo == QLatin1String("Rettangolo")) {
        r.titolo = QStringLiteral("Coordinate Vertici Rettangolo");
    } else if (m.tipo == QLatin1String("Cerchio")) {
        // A circle's request takes the dialog's own caption as its title.
        r.titolo = windowTitle();
        // Several circles show no centre and radius of their own.
        const bool proprio = m.modo == ModoSuperficie::Uno || m.modo == ModoSuperficie::Inserisci;
        // Several circles open the request with no list of their own.
        r.elenco = proprio ? ElencoVertici::Cerchio : ElencoVertici::Nessuno;
        // Row 0 is the centre; any other row is the radius, which the opener places in row 1.
        if (k == 0) {
            r.cornice = QStringLiteral("Coordinate Centro Cerchio");
            r.centro = true;
        } else {
            r.cornice = QStringLiteral("Raggio Cerchio");
            r.raggio = true;
        }
    } else {
        // No kind (the defaults mode) opens nothing.
        return;
    }
    ApriDialogoVertici(this, r);
    // Reselecting the current row refreshes the buttons and the insert tooltip after the change.
    SelezioneVertice(RigaSelezionata());
    anteprimasuperficie();
}

void TipoSuperficie::Command7_Click()
{
    const int k = RigaDaModificare();
    if (k < 0)
        return;
    RichiestaVertice r;
    r.titolo = QStringLiteral("Coordinate Vertici Rettangolo");
    r.elenco = ElencoVertici::Vertici;
    r.cornice = QStringLiteral("Coordinate Vertice N.") + QString::number(k + 1);
    r.pulsante = QStringLiteral("Conferma Elimina");
    r.x = List1[0]->item(k)->text().trimmed();
    r.y = List1[1]->item(k)->text().trimmed();
    // The row's coordinates are passed with `bloccato` set, and the button asks the user to
    // confirm the deletion.
    r.bloccato = true;
    ApriDialogoVertici(this, r);
    SelezioneVertice(RigaSelezionata());
}

// ---------------------------------------------------------------- checks and OK

bool TipoSuperficie::Rifiuta(QWidget *box, const QString &messaggio)
{
    // Always returns false, so the checks can return its result directly; a null box leaves the
    // focus where it is.
    Beep();
    MsgBox(messaggio, Pulsanti::Ok, Icona::Nessuna, TitoloLibreria);
    if (box)
        SelezionaCasella(box);
    return false;
}

bool TipoSuperficie::controlladati()
{
    const ModoSuperficie m = ModoDiSuperficie(m_modo);
    // Several objects whose widths differ keep theirs while the box is left blank.
    const bool larghezzaVaria =
        m.modo == ModoSuperficie::Vari && Label7->text() == Vari && Text1->text().trimmed().isEmpty();
    if (!larghezzaVaria) {
        // A blank width becomes "0" before the numeric checks, so in the other cases a blank box
        // is saved as width 0.
        if (Text1->text().trimmed().isEmpty())
            Text1->setText(QStringLiteral("0"));
        if (!NumeroAmmesso(Text1->text()))
            return Rifiuta(Text1,
                           RifiutoNumero(Text1->text(),
                                         QStringLiteral("Inserire Spessore Contorno, con Formato Numerico Corretto")));
        if (!NumeroDellaCasella(Text1))
            // A number beyond the box's own range (a width from 0): the table's words, as for one
            // beyond it at the other end.
            return Rifiuta(Text1, MessaggioCasella(Text1, this));
    }
    // The defaults and several objects have no vertex list to check, so only the width applies to
    // them.
    if (m.modo != ModoSuperficie::Uno && m.modo != ModoSuperficie::Inserisci)
        return true;
    const int n = List1[0]->count();
    // A rectangle needs 4 rows; since insertion stops at 4, this means exactly 4. Surfaces and
    // circles need at least 2.
    if (m.tipo == QLatin1String("Rettangolo") && n < 4)
        return Rifiuta(nullptr, QStringLiteral("Inserire le Coordinate di tutti e quattro i Vertici del Rettangolo"));
    if (m.tipo == QLatin1String("Superficie") && n < 2)
        return Rifiuta(nullptr, QStringLiteral("Inserire almeno 2 Vertici."));
    if (m.tipo == QLatin1String("Cerchio") && n < 2)
        return Rifiuta(nullptr, QStringLiteral("Inserire Centro e Raggio del Cerchio."));
    // Every coordinate must read as a number (the circle's second row holds the radius
    // in the y column only).
    for (int i = 0; i < n; ++i) {
        // Row 1 of a circle holds "Raggio=" in the x column, so only its y value is read.
        const bool soloY = m.tipo == QLatin1String("Cerchio") && i == 1;
        const bool x = soloY || NumeroAmmesso(List1[0]->item(i)->text());
        // A y column shorter than the x column counts as a bad coordinate for the missing row.
        const bool y = List1[1]->count() > i && NumeroAmmesso(List1[1]->item(i)->text());
        if (!x || !y) {
            // The failing row is selected before the message so the user sees which vertex is
            // wrong.
            SelezioneVertice(i);
            return Rifiuta(nullptr, QStringLiteral("Inserire coordinate con formato numerico corretto"));
        }
    }
    return true;
}

void TipoSuperficie::Command1_Click()
{
    // The first check that fails stops OK; controlladati runs after the limits and may write "0"
    // into the width box.
    if (!ControllaLimitiDialogo(this, TitoloLibreria) || !controlladati() || !ControllaCaselleDialogo(this, QString()))
        return;
    const ModoSuperficie m = ModoDiSuperficie(m_modo);
    bool motivoScritto = false;
    try {
        QString tipo = m.tipo;
        switch (m.modo) {
        case ModoSuperficie::Predefiniti:
            set_carattGenSup(InterfacciaFinestra(m_cls).Stili());
            motivoScritto = true; // the defaults hold the picture now
            break;
        case ModoSuperficie::Uno:
            m_cls.set_tipoOggetto(tipo);
            motivoScritto = true;
            break;
        case ModoSuperficie::Vari:
            m_cls.set_tipoOggetti(tipo);
            // When the fill type shows "Vari", the objects keep their own fills, so no picture is
            // written to them.
            motivoScritto = Label9->text() != Vari;
            break;
        case ModoSuperficie::Inserisci:
            if (const std::optional<QString> s = CostruisciStringa(tipo, Valori(), FormaScrittura::Inserimento))
                m_cls.AggiungiClasseComando(tipo, *s);
            motivoScritto = true;
            break;
        case ModoSuperficie::Nessuno: break;
        }
    } catch (const ErroreQuadrel &e) {
        Beep();
        MsgBox(QStringLiteral("Impossibile Procedere\n") + e.descrizione(), Pulsanti::Ok, Icona::Nessuna,
               TitoloLibreria);
        return;
    }
    // A picture that a command now names lives on with the library; any other goes with the dialog.
    if (motivoScritto && List2->currentRow() == 8 && m_motivo != 0)
        m_motivoConsegnato = true;
    // The page is redrawn only when the library has a window.
    if (InterfacciaFinestra(m_cls).Finestra())
        InterfacciaFinestra(m_cls).Finestra()->VisualizzaPagina();
    accept();
}

// ---------------------------------------------------------------- the default style

void TipoSuperficie::LayoutPredefiniti()
{
    Frame5->hide();
    Frame4->show();
}

void TipoSuperficie::MostraPredefiniti(const StiliPredefiniti &stili)
{
    // The colour and fill labels hold numeric codes as text; set_carattGenSup reads them back from
    // the same labels.
    Text1->setText(Regionale::TestoNumero(stili.spes_contorno_Sup));
    Label6->setText(QString::number(stili.col_contorno_Sup));
    Label9->setText(QString::number(stili.tipo_camp_Sup));
    Label10->setText(QString::number(stili.col_camp_Sup));
    // The default picture fill shows its picture; the defaults keep it, the dialog never
    // releases it. Without one, the user's choice of the picture fill asks for the file.
    if (stili.tipo_camp_Sup == 8 && stili.motivo_camp_Sup != 0) {
        if (const QImage img = MotivoRegistrato(stili.motivo_camp_Sup); !img.isNull()) {
            m_motivo = stili.motivo_camp_Sup;
            m_immagine = img;
            // The picture belongs to the defaults, so it is marked as handed over for the
            // destructor.
            m_motivoConsegnato = true;
        }
    }
    // The flag brackets the row change so it counts as the opener's doing, not the user's.
    m_riempimento = true;
    // A fill code outside the list's rows leaves no row selected.
    List2->setCurrentRow(stili.tipo_camp_Sup >= 0 && stili.tipo_camp_Sup < List2->count() ? stili.tipo_camp_Sup : -1);
    m_riempimento = false;
    MostraTipoCont(stili.tipo_contorno_Sup);
}

void TipoSuperficie::MostraTipoCont(int tipoCont)
{
    // Outline codes 0 to 5 match the six swatches; others are ignored.
    if (tipoCont < 0 || tipoCont > 5)
        return;
    picture1_Click(CampioneDaTipoCont(tipoCont));
}

void TipoSuperficie::set_carattGenSup(StiliPredefiniti &stili) const
{
    // A label that does not read as a number, such as "Vari", is stored as 0.
    stili.tipo_camp_Sup = short(NumeroO(Label9->text(), 0));
    stili.col_camp_Sup = qint32(NumeroO(Label10->text(), 0));
    stili.col_contorno_Sup = qint32(NumeroO(Label6->text(), 0));
    // The width comes from `m_spessore`, the last valid number, not from the box text.
    stili.spes_contorno_Sup = float(m_spessore.valore());
    stili.tipo_contorno_Sup = short(TipoContDaCampione(Label8->text()));
    // The picture chosen for the picture fill goes with the defaults into every new object.
    stili.motivo_camp_Sup = stili.tipo_camp_Sup == 8 ? m_motivo : 0;
    SalvaStiliImpostazioni(stili, QStringLiteral("Superfici"));
}

// ---------------------------------------------------------------- opener

int ApriDialogoSuperficie(clsModStampa &cls, const ModoDialogo &modo, const QString &titolo,
                          const std::function<void(TipoSuperficie &)> &prepara, QWidget *parent)
{
    // The dialog lives on the stack; exec below shows it modally, and the dialog is destroyed on
    // return, releasing any picture not handed over.
    TipoSuperficie d(cls, parent);
    d.setWindowTitle(titolo);
    d.ImpostaModo(modo);
    const ModoSuperficie m = ModoDiSuperficie(modo);
    switch (m.modo) {
    case ModoSuperficie::Predefiniti:
        d.LayoutPredefiniti();
        d.MostraPredefiniti(InterfacciaFinestra(cls).Stili());
        break;
    case ModoSuperficie::Inserisci:
        d.LayoutPerTipo(m.tipo);
        if (m.tipo == QLatin1String("Cerchio")) {
            // `arg` with width 10 right-aligns, so "0,00" becomes six spaces followed by "0,00". A
            // new circle starts at centre (0,00; 0,00) with radius 10,00.
            const auto destra = [](const char *t) { return QStringLiteral("%1").arg(QLatin1String(t), 10); };
            d.List1[0]->addItem(destra("0,00"));
            d.List1[1]->addItem(destra("0,00"));
            d.List1[0]->addItem(QStringLiteral("Raggio="));
            d.List1[1]->addItem(destra("10,00"));
        }
        // The defaults fill the outline and fill controls after the vertex layout is in place.
        d.MostraPredefiniti(InterfacciaFinestra(cls).Stili());
        break;
    case ModoSuperficie::Uno: d.LayoutPerTipo(m.tipo); break;
    // Several objects use the defaults frame, so they show no vertex list.
    case ModoSuperficie::Vari: d.LayoutPredefiniti(); break;
    case ModoSuperficie::Nessuno: break;
    }
    // `prepara` runs after the mode's own setup, so its values override the defaults.
    if (prepara)
        prepara(d);
    // The sample is drawn once from the final control values before the dialog shows.
    d.anteprimasuperficie();
    return d.exec();
}
