// The barcode dialog: its controls, the example of the encoded sample, what OK hands on,
// the checks and action of OK, and its opener.
#include "TipoCodBarre.h"

#include "OggettiModello.h"

#include "CampioniStileTela.h"
#include "ControlliDialogo.h"
#include "CorniciDialogo.h"
#include "FacciaBarreEAN.h"
#include "FinestraAnteprima.h"
#include "StringheCaselleCodici.h"
#include "clsModStampa.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The caption the constructor sets; ApriDialogoCodBarre replaces it with its own titolo, and both
// controlladati's confirmation question and the final box check in Command1_Click quote whichever
// caption is shown.
const QString TitoloInserimento = QStringLiteral("Inserisci Codice a Barre");
// The kind written by OK and looked up by CampoDelloHost; Command1_Click copies it into a local
// string before handing it to the page calls.
const QString Tipo = QStringLiteral("Codice a Barre");

using Controlli::Etichetta;
using Controlli::Nuovo;

} // namespace

// ---------------------------------------------------------------- the example panel

EsempioCodiceBarre::EsempioCodiceBarre(QWidget *parent) : QLabel(parent)
{
    SegnaDipinto(this);
    setObjectName(QStringLiteral("Label2"));
    setAlignment(Qt::AlignCenter);
}

// The flag is stored before setText so that sizeHint and paintEvent, which both read Barre(),
// already see the new state; updateGeometry is needed because in bar mode the size follows the
// text's layout, not the label's characters.
void EsempioCodiceBarre::Mostra(const QString &testo, bool simbolo)
{
    m_simbolo = simbolo;
    setText(testo);
    updateGeometry();
    update();
}

// Bars are drawn only when both hold: the text is an encoded symbol and the label's font family is
// exactly the barcode face. A refusal fails the first, and a user-chosen ordinary font fails the
// second, so the encoded text then shows as plain characters through QLabel.
bool EsempioCodiceBarre::Barre() const
{
    return m_simbolo && font().family() == QStringView(FacciaBarreEAN::NomeFaccia);
}

qreal EsempioCodiceBarre::Modulo() const
{
    // One module is the font's pixel height / ModuliPerEm; the example keeps at least one whole
    // pixel per module, so no bar of the sample melts into its neighbour on screen.
    const qreal px = QFontInfo(font()).pixelSize();
    // Worked example: if the font's pixel height divided by ModuliPerEm comes to 2.4, the module
    // is 2 pixels; any ratio below 0.5 rounds to 0 and is raised to 1.
    return std::max<qreal>(1.0, std::round(px / FacciaBarreEAN::ModuliPerEm));
}

QSize EsempioCodiceBarre::sizeHint() const
{
    if (!Barre())
        return QLabel::sizeHint();
    const FacciaBarreEAN::Impaginazione l = FacciaBarreEAN::Impagina(text());
    const qreal m = Modulo();
    // Two modules of margin on each side in both directions, rounded up to whole pixels: a layout
    // 95 modules wide with a 2-pixel module asks for (95 + 4) * 2 = 198 pixels of width.
    return QSize(int(std::ceil((l.larghezza + 4) * m)), int(std::ceil((FacciaBarreEAN::ModuliPerEm + 4) * m)));
}

void EsempioCodiceBarre::paintEvent(QPaintEvent *e)
{
    DipintoProtetto(this, [&] {
        if (!Barre()) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        const FacciaBarreEAN::Impaginazione l = FacciaBarreEAN::Impagina(text());
        const qreal m = Modulo();
        // The symbol is centred in the label and the origin rounded to a whole pixel, so with a
        // whole-pixel module every bar edge falls on a pixel boundary.
        const QPointF origine(std::round((width() - l.larghezza * m) / 2),
                              std::round((height() - FacciaBarreEAN::ModuliPerEm * m) / 2));
        // The bars take the colour field, not the palette; Anteprima_CodiceBarre sets both so the
        // two drawing paths agree.
        FacciaBarreEAN::Disegna(p, l, origine, m, colore);
    });
}

// ---------------------------------------------------------------- the dialog

TipoCodBarre::TipoCodBarre(clsModStampa &cls, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_cls(cls),
      m_aperto(DialogoStile::CodBarre, *this)
{
    setObjectName(QStringLiteral("TipoCodBarre"));
    setWindowTitle(TitoloInserimento);
    setModal(true);
    Controlli::SfondoDialogo(this);
    auto *v = new QVBoxLayout(this);

    Frame3 = Controlli::CornicePosizione(this, QStringLiteral("Posizione ed Angolo (mm.)"));
    auto *f3 = new QHBoxLayout(Frame3);
    // Every position box is created inside Frame3 with its object name and starting text; the
    // names are the keys Valori later hands on.
    const auto casella = [this](const char *nome, const char *testo) {
        return Controlli::CasellaPosizione(Frame3, nome, testo);
    };
    Label5 = Etichetta(Frame3, "Label5", QStringLiteral("Pos. X="));
    Text3 = casella("Text3", "0");
    Label6 = Etichetta(Frame3, "Label6", QStringLiteral("Y="));
    Text4 = casella("Text4", "0");
    Label3 = Etichetta(Frame3, "Label3", QStringLiteral("Angolo Rotazione"));
    Text2 = casella("Text2", "0");
    Label16 = Etichetta(Frame3, "Label16", QStringLiteral("NCar="));
    Text8 = casella("Text8", "50");
    Text8->setToolTip(QStringLiteral("Numero di Caratteri del Campo da stampare"));
    for (QWidget *w : {static_cast<QWidget *>(Label5), static_cast<QWidget *>(Text3), static_cast<QWidget *>(Label6),
                       static_cast<QWidget *>(Text4), static_cast<QWidget *>(Label3), static_cast<QWidget *>(Text2),
                       static_cast<QWidget *>(Label16), static_cast<QWidget *>(Text8)})
        f3->addWidget(w);
    v->addWidget(Frame3);

    Frame4 = Nuovo<QGroupBox>(this, "Frame4");
    auto *f4 = new QGridLayout(Frame4);
    Label11 = Etichetta(Frame4, "Label11", QStringLiteral("Tipo Codice"));
    Combo2 = Nuovo<QComboBox>(Frame4, "Combo2");
    // A sorted list: the blank type first.
    QStringList tipi = {QStringLiteral(" "), QStringLiteral("EAN13"), QStringLiteral("EAN8"), QStringLiteral("UPC-A"),
                        QStringLiteral("UPC-E")};
    // After sorting the order is blank, EAN13, EAN8, UPC-A, UPC-E, and index 0 becomes current, so
    // the dialog starts on the blank type until the opener chooses another.
    tipi.sort();
    Combo2->addItems(tipi);
    Label12 = Etichetta(Frame4, "Label12", QStringLiteral("Campo Documento"));
    Combo1 = Nuovo<QComboBox>(Frame4, "Combo1");
    Combo1->setMinimumWidth(180);
    f4->addWidget(Label11, 0, 0);
    f4->addWidget(Combo2, 1, 0);
    f4->addWidget(Label12, 0, 1);
    f4->addWidget(Combo1, 1, 1);
    f4->setColumnStretch(1, 1);
    v->addWidget(Frame4);

    Frame1 = Controlli::CorniceEsempio(this);
    auto *f1 = new QVBoxLayout(Frame1);
    Text1 = Nuovo<QLineEdit>(Frame1, "Text1");
    // Text1 starts with exactly CampioneIniziale; CampioneEsempio recognises the dialog's own
    // sample by this exact text, so any edit, even one restoring the same digits with other
    // spacing, makes it a typed sample.
    Text1->setText(QString::fromLatin1(CampioneIniziale));
    Frame2 = Controlli::RiquadroEsempio(Frame1, 70, true);
    auto *f2 = new QVBoxLayout(Frame2);
    Label2 = new EsempioCodiceBarre(Frame2);
    f2->addWidget(Label2);
    txtCar = Controlli::LetturaCarattere(Frame1);
    f1->addWidget(Text1);
    f1->addWidget(Frame2);
    f1->addWidget(txtCar);
    v->addWidget(Frame1);

    // This must come before the connect calls below, which use the three buttons it lays out:
    // Command3 for the font, Command1 for OK and Command2 for cancel.
    v->addLayout(Controlli::RigaCarattereOkAnnulla(this, Command3, Command1, Command2));

    // Enter walks X, Y, angle, character count and then OK.
    ImpostaRegolaCasella(Text3, RegolaCasella::Decimale, Text4);
    ImpostaRegolaCasella(Text4, RegolaCasella::Decimale, Text2);
    ImpostaRegolaCasella(Text2, RegolaCasella::Intero, Text8);
    ImpostaRegolaCasella(Text8, RegolaCasella::Intero, Command1);
    ImpostaRegolaCasella(Text1, RegolaCasella::Testo);
    for (QLineEdit *b : {Text3, Text4, Text2})
        ImpostaGrandezza(b, Grandezza::Misura);
    // At least one character; a barcode holding 0 (its whole field) shows it beyond that.
    ImpostaGrandezza(Text8, ValoreCasella::ConteggioPositivo);
    ImpostaCasellaTesto(Text1); // the example's text

    connect(Command1, &QPushButton::clicked, this, &TipoCodBarre::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &TipoCodBarre::Command3_Click);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &TipoCodBarre::Anteprima_CodiceBarre);
    connect(Text1, &QLineEdit::textChanged, this, &TipoCodBarre::Anteprima_CodiceBarre);

    // The starting font has size 20, colour 0 and all four style switches off; set_carattere then
    // fills the read-out and draws the first example.
    carattere = BloccoCarattere{QString::fromUtf16(FacciaBarreEAN::NomeFaccia), 20.0, 0, false, false, false, false};
    set_carattere();
}

TipoCodBarre::~TipoCodBarre() = default;

// Values are keyed by object name. The example's own sample, Text1, is not among them, so it never
// reaches the stored object. For each combo, a disabled state is also recorded, so the writer can
// tell a field the opener locked.
ValoriDialogo TipoCodBarre::Valori() const
{
    ValoriDialogo v;
    v.modo = m_modo;
    for (const QLineEdit *b : {Text2, Text3, Text4, Text8, txtCar})
        v.testi.insert(b->objectName(), b->text());
    for (const QComboBox *c : {Combo1, Combo2}) {
        v.testi.insert(c->objectName(), c->currentText());
        if (!c->isEnabled())
            v.disabilitati.insert(c->objectName());
    }
    v.carattere = carattere;
    return v;
}

void TipoCodBarre::set_carattere()
{
    txtCar->setText(Controlli::TestoLetturaCarattere(carattere));
    Anteprima_CodiceBarre();
}

QString TipoCodBarre::CampioneEsempio() const
{
    // The dialog's own sample is completed with zeros (or cut) to a length the chosen type
    // takes, so that the example shows the bars in the chosen font; a sample the user typed
    // is encoded as typed, or refused in red.
    const QString campione = Text1->text();
    if (campione != QLatin1String(CampioneIniziale))
        return campione;
    // Spaces are dropped first: "12345 12345" becomes the ten digits "1234512345".
    const QString cifre = QString(campione).remove(QLatin1Char(' '));
    // When the chosen type accepts the digits as they are, the sample is returned with its space,
    // and the encoder is left to handle it.
    if (ControllaValoreCodice(Combo2->currentText(), cifre).isNull())
        return campione; // taken as it stands (the blank type prints it as characters)
    // Lengths are tried in this order, each padded with zeros or cut: the ten digits give
    // "123451234500" for 12, "12345123450" for 11, "1234512" for 7, and so on. The first one
    // ControllaValoreCodice accepts is shown.
    for (const int n : {12, 11, 7, 6, 8, 13})
        if (const QString prova = cifre.leftJustified(n, QLatin1Char('0'), true);
            ControllaValoreCodice(Combo2->currentText(), prova).isNull())
            return prova;
    // No length fits, so the sample goes to the encoder unchanged and its refusal appears in red.
    return campione;
}

void TipoCodBarre::Anteprima_CodiceBarre()
{
    const UPCEAN::TestoCodice c = EsempioCodiceABarre(Combo2->currentText(), CampioneEsempio());
    const bool rifiutato = !c.errore.isEmpty();
    // A refusal shows in the dialog's own font, in red, never handed to the face.
    QFont f = font();
    if (!rifiutato) {
        f = QFont(carattere.nome);
        // A size of zero or less would be no valid point size, so it is drawn at 0.1 point
        // instead.
        f.setPointSizeF(carattere.dimensione > 0 ? carattere.dimensione : 0.1);
        f.setBold(carattere.grassetto);
        f.setItalic(carattere.corsivo);
        f.setStrikeOut(carattere.barrato);
        f.setUnderline(carattere.sottolineato);
    }
    Label2->setFont(f);
    // The colour is kept in the label's field for the bar drawing and in its palette for the
    // QLabel drawing of characters or of the refusal.
    Label2->colore = rifiutato ? QColor(Qt::red) : ColoreDaValore(carattere.colore);
    QPalette p = Label2->palette();
    p.setColor(QPalette::WindowText, Label2->colore);
    Label2->setPalette(p);
    Label2->Mostra(rifiutato ? c.errore : c.testo, !rifiutato);
}

// Always false, so each check can refuse with a single return statement; the focus lands on the
// offending box after the message.
bool TipoCodBarre::Rifiuta(QWidget *box, const QString &messaggio)
{
    Beep();
    MsgBox(messaggio, Pulsanti::Ok, Icona::Critico, TitoloLibreria);
    SelezionaCasella(box);
    return false;
}

bool TipoCodBarre::controlladati()
{
    // "Vari" marks a value that differs among several selected objects; such a box is left out of
    // the checks so each object keeps its own value.
    const auto vari = [](const QLineEdit *b) { return b->text() == QLatin1String("Vari"); };
    const auto numero = [](const QLineEdit *b, Grandezza g = Grandezza::Misura) { return NumeroAmmesso(b->text(), g); };
    // Used only after the text has passed numero, or where "Vari" falls back to 0.
    const auto valore = [](const QLineEdit *b) { return Regionale::ToNumber(b->text()).value_or(0); };
    // Boxes the opener disabled (the positions of several barcodes) are not the user's.
    if (Text3->isEnabled() && !numero(Text3))
        return Rifiuta(
            Text3, RifiutoNumero(Text3->text(), QStringLiteral("Inserire Posizione X con Formato numerico Corretto.")));
    if (Text4->isEnabled() && !numero(Text4))
        return Rifiuta(
            Text4, RifiutoNumero(Text4->text(), QStringLiteral("Inserire Posizione Y con Formato numerico Corretto.")));
    // The whole sheet in millimetres, margins included, is the range a position may take without a
    // question.
    const QRectF foglio = InterfacciaFinestra(m_cls).Stampante().pageLayout().fullRect(QPageLayout::Millimeter);
    const QString domanda = QStringLiteral("Attenzione!\n%1\nConfermi Comando ") + windowTitle() + QStringLiteral("??");
    // A position off the sheet only asks. Yes goes on to the next check; any other answer returns
    // false with the dialog left open and no box selected.
    if (Text3->isEnabled() && (valore(Text3) < 0 || valore(Text3) > foglio.width())
        && MsgBox(domanda.arg(QStringLiteral("La posizione X è esterna all'area di stampa.")), Pulsanti::SiNo,
                  Icona::Domanda, TitoloLibreria)
            != Risposta::Si)
        return false;
    if (Text4->isEnabled() && (valore(Text4) < 0 || valore(Text4) > foglio.height())
        && MsgBox(domanda.arg(QStringLiteral("La posizione Y è esterna all'area di stampa.")), Pulsanti::SiNo,
                  Icona::Domanda, TitoloLibreria)
            != Risposta::Si)
        return false;
    if (!vari(Text2) && !numero(Text2))
        return Rifiuta(Text2,
                       RifiutoNumero(Text2->text(), QStringLiteral("Inserire Angolo con Formato numerico Corretto.")));
    if (!vari(Text8)) {
        if (!numero(Text8, Grandezza::Conteggio))
            return Rifiuta(Text8,
                           RifiutoNumero(Text8->text(),
                                         QStringLiteral("Inserire Numero Caratteri da Stampare per il campo "
                                                        "selezionato con Formato numerico Corretto."),
                                         Grandezza::Conteggio));
        // A barcode that holds 0 (its whole field, as stored templates write it) keeps it
        // through its properties while the user leaves the box alone.
        const bool comeAperto = m_modo.operazione == ModoDialogo::Proprieta && !Text8->isModified();
        // Example: opening the properties of a barcode stored with "0" and leaving the box
        // untouched passes; typing "0", or inserting with it, is refused.
        if (valore(Text8) <= 0 && !comeAperto)
            return Rifiuta(Text8, QStringLiteral("Il Numero di Caratteri da Stampare per il campo selezionato deve "
                                                 "essere > 0."));
    }
    // Several codes keep each its own field: a blank box there means "leave each as it is".
    const bool campo = !(m_modo.operazione == ModoDialogo::Proprieta && m_modo.vari) && Frame4->isVisibleTo(this)
        && Frame4->isEnabled() && Combo1->isVisibleTo(this) && Combo1->isEnabled();
    if (campo && Combo1->currentText().trimmed().isEmpty())
        return Rifiuta(Combo1, QStringLiteral("Selezionare Campo."));
    // In a document the field holds the code itself: a digit-only symbology refuses anything
    // else here, before the page's encoder meets it. A template holds a field name there, and
    // so does a barcode placed on one of the fields the host offers, in any document.
    if (campo && m_cls.TipoDocumento().left(7) != QLatin1String("Modello")
        && Combo1->currentText() != QLatin1String("Vari") && !CampoDelloHost(Combo1->currentText())) {
        const int nCar = int(valore(Text8));
        // A positive count checks just the characters that will print: with NCar 13, only the
        // first 13 characters of the field text are validated. A count of 0 checks the whole text.
        const QString codice = nCar >= 1 ? Combo1->currentText().left(nCar) : Combo1->currentText();
        if (const QString errore = ControllaValoreCodice(Combo2->currentText(), codice); !errore.isNull())
            return Rifiuta(Combo1, errore);
    }
    return true;
}

bool TipoCodBarre::CampoDelloHost(const QString &campo) const
{
    // With no registered model types the answer is false, so every field of a document is checked
    // as a code.
    const QList<ClsOggettiModello> *tipi = m_cls.tipoObjModel();
    return tipi && CampiOggettoModello(*tipi, Tipo).contains(campo);
}

void TipoCodBarre::Command1_Click()
{
    const QString t = windowTitle();
    // The checks run in this order, and the first one that fails keeps the dialog open with
    // nothing applied.
    if (!ControllaLimitiDialogo(this, TitoloLibreria) || !controlladati() || !ControllaCaselleDialogo(this, t))
        return;
    // Errors while applying are passed over: the dialog goes on and closes.
    QString tipo = Tipo;
    try {
        // Properties of one barcode rewrite the first selected object; properties of several go
        // through set_tipoOggetti. Insertion adds a command only when CostruisciStringa produces a
        // string, then repaints the page if a window is shown. Any other operation applies nothing
        // and just closes.
        if (m_modo.operazione == ModoDialogo::Proprieta && !m_modo.vari) {
            m_cls.set_tipoOggetto(tipo);
        } else if (m_modo.operazione == ModoDialogo::Proprieta) {
            m_cls.set_tipoOggetti(tipo);
        } else if (m_modo.operazione == ModoDialogo::Inserisci) {
            if (const std::optional<QString> s = CostruisciStringa(tipo, Valori(), FormaScrittura::Inserimento))
                m_cls.AggiungiClasseComando(tipo, *s);
            if (InterfacciaFinestra(m_cls).Finestra())
                InterfacciaFinestra(m_cls).Finestra()->VisualizzaPagina();
        }
    } catch (const ErroreQuadrel &) {
    }
    accept();
}

void TipoCodBarre::Command3_Click()
{
    // Cancelling the font chooser leaves the font and the example as they were.
    if (const std::optional<BloccoCarattere> c = ScegliCarattere(this, carattere)) {
        carattere = *c;
        set_carattere();
    }
}

int ApriDialogoCodBarre(clsModStampa &cls, const ModoDialogo &modo, const QString &titolo,
                        const std::function<void(TipoCodBarre &)> &prepara, QWidget *parent)
{
    // The caption replaces TitoloInserimento. The mode is set before prepara, so the filling code
    // can read it back through Modo.
    TipoCodBarre d(cls, parent);
    d.setWindowTitle(titolo);
    d.ImpostaModo(modo);
    if (prepara)
        prepara(d);
    return d.exec();
}
