// The dimension-line dialog: its controls and live preview, what OK hands on, the defaults,
// the checks and action of OK, and its opener.
#include "TipoQuota.h"

#include "CampioniStile.h"
#include "CampioniStileTela.h"
#include "ControlliDialogo.h"
#include "EstraiValore.h"
#include "FinestraAnteprima.h"
#include "StiliPredefiniti.h"
#include "clsModStampa.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using Controlli::Etichetta;
using Controlli::Nuovo;

// Any text that is no number, such as an empty box or "Vari", counts as 0. This covers lengths,
// colours and sizes alike.
double Numero(const QString &t)
{
    return Regionale::ToNumber(t).value_or(0.0);
}

// The end symbols in list order: text shown, key written.
const std::pair<const char *, const char *> simboli[] = {
    {"Frecce", "Frecce"}, {"Architectural", "Tacche"}, {"Anelli", "Anelli"}};

// A widget whose painting is handed to the callback it is built with. After every resize it calls
// `ridimensionata`, if set, which lets the dialog re-centre the value label over the preview.
class Superficie : public Dipinto<QWidget>
{
public:
    Superficie(QWidget *parent, std::function<void(QPainter &, const QRect &)> d)
        : Dipinto<QWidget>(parent), m_disegna(std::move(d))
    {
    }
    std::function<void()> ridimensionata;

protected:
    void Dipingi(QPaintEvent *) override
    {
        QPainter p(this);
        m_disegna(p, rect());
    }
    void resizeEvent(QResizeEvent *) override
    {
        if (ridimensionata)
            ridimensionata();
    }

private:
    std::function<void(QPainter &, const QRect &)> m_disegna;
};

// Draws a 32 by 16 white icon holding a short sample dimension line, from (8,8) to (24,8), with
// the end symbol `chiave`. It uses the same routine as the page and the preview.
QIcon IconaSimbolo(const QString &chiave)
{
    QPixmap px(32, 16);
    px.fill(Qt::white);
    QPainter p(&px);
    CampioneQuota(p, QPointF(8, 8), QPointF(24, 8), PixelCampione(4.0), chiave, 0);
    return QIcon(px);
}

} // namespace

// m_dimSimbolo starts from the checked value 1.0. The dereference takes for granted that 1.0 lies
// within the Misura limits.
TipoQuota::TipoQuota(clsModStampa &cls, QWidget *parent)
    : QDialog(parent), m_cls(cls), m_aperto(DialogoStile::Quota, *this),
      m_dimSimbolo(*ValoreNeiLimiti(1.0, ValoreCasella::Misura))
{
    setObjectName(QStringLiteral("TipoQuota"));
    setWindowTitle(QStringLiteral("Caratteristiche Generali Quote"));
    setModal(true);
    Controlli::SfondoDialogo(this);
    auto *v = new QVBoxLayout(this);

    Frame3 = Nuovo<QGroupBox>(this, "Frame3");
    Frame3->setTitle(QStringLiteral("Quota"));
    auto *f3 = new QGridLayout(Frame3);
    Text5 = Nuovo<QLineEdit>(Frame3, "Text5");
    Text6 = Nuovo<QLineEdit>(Frame3, "Text6");
    Text2 = Nuovo<QLineEdit>(Frame3, "Text2");
    Text3 = Nuovo<QLineEdit>(Frame3, "Text3");
    Text7 = Nuovo<QLineEdit>(Frame3, "Text7");
    Text7->setToolTip(QStringLiteral("Quota Sostitutiva"));
    Label12 = Etichetta(Frame3, "Label12", QStringLiteral("Quota"));
    f3->addWidget(new QLabel(QStringLiteral("Dal Punto       X1 ="), Frame3), 0, 0);
    f3->addWidget(Text5, 0, 1);
    f3->addWidget(new QLabel(QStringLiteral("Y1 ="), Frame3), 0, 2);
    f3->addWidget(Text6, 0, 3);
    f3->addWidget(new QLabel(QStringLiteral("Al  Punto        X2 ="), Frame3), 1, 0);
    f3->addWidget(Text2, 1, 1);
    f3->addWidget(new QLabel(QStringLiteral("Y2 ="), Frame3), 1, 2);
    f3->addWidget(Text3, 1, 3);
    f3->addWidget(Label12, 2, 0, 1, 2);
    f3->addWidget(Text7, 2, 2, 1, 2);
    // Frame3 (the points) and Frame4 (the picture) start hidden. LayoutPunti or LayoutPredefiniti,
    // called by the opener, shows one of them.
    Frame3->hide();
    v->addWidget(Frame3);

    // In place of the points: a picture of a dimension line.
    Frame4 = Nuovo<QGroupBox>(this, "Frame4");
    Frame4->setTitle(QStringLiteral("Quota"));
    auto *f4 = new QVBoxLayout(Frame4);
    // The picture is fixed: it captures nothing and always shows arrows with the sample text
    // "100,00".
    auto *figura = new Superficie(Frame4, [](QPainter &p, const QRect &r) {
        p.fillRect(r, Qt::white);
        const double y = r.center().y() + 6, xl = r.left() + 30, xr = r.right() - 30;
        CampioneQuota(p, QPointF(xl, y), QPointF(xr, y), PixelCampione(8.0), QStringLiteral("Frecce"),
                      0x800000);
        p.setPen(QColor(0, 0, 128));
        p.drawText(QRectF(xl, y - 22, xr - xl, 18), Qt::AlignCenter, QStringLiteral("100,00"));
    });
    figura->setMinimumHeight(70);
    f4->addWidget(figura);
    Frame4->hide();
    v->addWidget(Frame4);

    Frame2 = Nuovo<QGroupBox>(this, "Frame2");
    Frame2->setTitle(QStringLiteral("Stile"));
    auto *f2 = new QGridLayout(Frame2);
    ListView1 = Nuovo<QListWidget>(Frame2, "ListView1");
    ListView1->setMaximumHeight(74);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Text1 = Nuovo<QLineEdit>(Frame2, "Text1");
    Text1->setText(QStringLiteral("1"));
    Command3 = Nuovo<QPushButton>(Frame2, "Command3");
    Command3->setText(QStringLiteral("Carattere"));
    Command4 = Nuovo<QPushButton>(Frame2, "Command4");
    Command4->setText(QStringLiteral("Colore Linea"));
    Label9 = Etichetta(Frame2, "Label9", QStringLiteral("Vari"));
    Label1 = Etichetta(Frame2, "Label1", QStringLiteral("Vari"));
    Label2 = Etichetta(Frame2, "Label2", QStringLiteral("Vari"));
    // The three holders start as hidden "Vari" labels. They still carry values that are read while
    // hidden: Label9 holds the symbol key, Label1 the font mark and Label2 the line colour.
    // Valori, DisegnaQuota and the OK checks all read them.
    for (QLabel *l : {Label9, Label1, Label2})
        l->hide();
    f2->addWidget(ListView1, 0, 0, 3, 1);
    f2->addWidget(Label9, 3, 0);
    f2->addWidget(new QLabel(QStringLiteral("Dimensioni Simbolo"), Frame2), 0, 1);
    f2->addWidget(Text1, 0, 2);
    f2->addWidget(Command3, 1, 1);
    f2->addWidget(Label1, 1, 2);
    f2->addWidget(Command4, 2, 1);
    f2->addWidget(Label2, 2, 2);
    v->addWidget(Frame2);

    Frame1 = Nuovo<QGroupBox>(this, "Frame1");
    Frame1->setTitle(QStringLiteral("Anteprima"));
    auto *f1 = new QGridLayout(Frame1);
    // The preview is drawn by DisegnaQuota. Label10, the value, is a child of the preview that
    // floats over it, and disLineaQuota places it.
    auto *pic = new Superficie(Frame1, [this](QPainter &p, const QRect &r) { DisegnaQuota(p, r); });
    Picture4 = pic;
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setMinimumSize(300, 90);
    Label10 = Etichetta(Picture4, "Label10", QStringLiteral(" 1,00 "));
    Label10->setAutoFillBackground(true);
    // A resize moves the preview's line, so the value is re-centred on it.
    pic->ridimensionata = [this] { disLineaQuota(); };
    Text4 = Nuovo<QLineEdit>(Frame1, "Text4");
    Text4->setText(QStringLiteral("0"));
    Label11 = Etichetta(Frame1, "Label11", QStringLiteral("  Angolo Quota"));
    lblCar = Etichetta(Frame1, "lblCar", QString());
    f1->addWidget(Picture4, 0, 0, 1, 3);
    f1->addWidget(Label11, 1, 0);
    f1->addWidget(Text4, 1, 1);
    f1->addWidget(lblCar, 2, 0, 1, 3);
    v->addWidget(Frame1, 1);

    auto *pulsanti = new QHBoxLayout;
    Command1 = Nuovo<QPushButton>(this, "Command1");
    Command1->setText(QStringLiteral("OK"));
    Command2 = Nuovo<QPushButton>(this, "Command2");
    Command2->setText(QStringLiteral("Annulla"));
    pulsanti->addStretch();
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);
    // With auto-default off, focusing a button never makes it the default one.
    for (QPushButton *b : {Command1, Command2, Command3, Command4})
        b->setAutoDefault(false);

    // Each box gets the decimal rule and is paired with the control after it. The order runs X1,
    // Y1, X2, Y2, value, symbol size, then the font button; the angle box is paired with OK.
    ImpostaRegolaCasella(Text5, RegolaCasella::Decimale, Text6);
    ImpostaRegolaCasella(Text6, RegolaCasella::Decimale, Text2);
    ImpostaRegolaCasella(Text2, RegolaCasella::Decimale, Text3);
    ImpostaRegolaCasella(Text3, RegolaCasella::Decimale, Text7);
    ImpostaRegolaCasella(Text7, RegolaCasella::Decimale, Text1);
    ImpostaRegolaCasella(Text1, RegolaCasella::Decimale, Command3);
    ImpostaRegolaCasella(Text4, RegolaCasella::Decimale, Command1);
    // Every box takes a measure: the points, the replacement dimension, the symbol's size
    // and the angle.
    for (QLineEdit *b : {Text5, Text6, Text2, Text3, Text7, Text1, Text4})
        ImpostaGrandezza(b, Grandezza::Misura);

    connect(Command1, &QPushButton::clicked, this, &TipoQuota::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &TipoQuota::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &TipoQuota::Command4_Click);
    // Only a mouse click on an item copies the symbol into Label9. Moving the current row by other
    // means does not.
    connect(ListView1, &QListWidget::itemClicked, this, &TipoQuota::ListView1_Click);
    // Any change of a point recomputes the measured length.
    for (QLineEdit *b : {Text5, Text6, Text2, Text3})
        connect(b, &QLineEdit::textChanged, this, &TipoQuota::aggiornaTestoQuota);
    // A value typed by the user is a substitute until the box is emptied.
    connect(Text7, &QLineEdit::textEdited, this,
            [this](const QString &testo) { m_sostituto = !testo.trimmed().isEmpty(); });
    // The preview's symbol takes the size only within the box's limits; a size that is no number
    // is 0, that is 1 mm as on the page.
    AlimentaCampione(Text1, *ValoreNeiLimiti(0.0, ValoreCasella::Misura), [this](const ValoreVerificato &v) {
        m_dimSimbolo = v;
        disLineaQuota();
    });

    // The state every opening starts from.
    carattere = BloccoCarattere{QStringLiteral("Courier New"), 8, 0};
    // The value box starts empty, and m_sostituto is still false, so the first points typed fill
    // it.
    Text7->clear();
    set_carattere();
    resize(420, 380);
}

TipoQuota::~TipoQuota() = default;

// Gathers the boxes' texts keyed by object name, plus the holders. Under "ListView1" it stores the
// selected symbol key, which is empty when none is selected.
ValoriDialogo TipoQuota::Valori() const
{
    ValoriDialogo v;
    v.modo = m_modo;
    for (const QLineEdit *b : {Text1, Text2, Text3, Text4, Text5, Text6, Text7})
        v.testi.insert(b->objectName(), b->text());
    v.testi.insert(QStringLiteral("Label2"), Label2->text());
    v.testi.insert(QStringLiteral("Label9"), Label9->text());
    // The font mark counts only while the opener shows it.
    v.testi.insert(QStringLiteral("Label1"), Label1->isHidden() ? QString() : Label1->text());
    v.testi.insert(QStringLiteral("lblCar"), lblCar->text());
    v.testi.insert(QStringLiteral("ListView1"), SimboloScelto());
    v.carattere = carattere;
    return v;
}

// Rebuilds the three items, each showing its text and carrying its key, and makes current the item
// whose key equals `simbolo`. An unknown key leaves no item current, so SimboloScelto returns
// empty. Label9 still receives `simbolo`, so the preview draws whatever it names.
void TipoQuota::CaricaSimboli(const QString &simbolo)
{
    ListView1->clear();
    for (const auto &[testo, chiave] : simboli) {
        auto *it =
            new QListWidgetItem(IconaSimbolo(QString::fromLatin1(chiave)), QString::fromLatin1(testo), ListView1);
        it->setData(Qt::UserRole, QString::fromLatin1(chiave));
        // The match is on the key, not the shown text. For example, "Tacche" selects the item
        // shown as "Architectural", while "Architectural" selects nothing.
        if (simbolo == QLatin1String(chiave))
            ListView1->setCurrentItem(it);
    }
    Label9->setText(simbolo);
    disLineaQuota();
}

void TipoQuota::SimboloVari()
{
    // Clearing the selection and the current item makes SimboloScelto return empty. Label9 then
    // reads "Vari" and becomes visible.
    ListView1->clearSelection();
    ListView1->setCurrentItem(nullptr);
    Label9->setText(QStringLiteral("Vari"));
    Label9->show();
    disLineaQuota();
}

QString TipoQuota::SimboloScelto() const
{
    const QListWidgetItem *it = ListView1->currentItem();
    // An item only counts when it is both current and selected. Clearing the selection alone is
    // enough to make the result empty.
    return it && it->isSelected() ? it->data(Qt::UserRole).toString() : QString();
}

void TipoQuota::ListView1_Click()
{
    // The clicked key replaces "Vari" in the holder, which is hidden again, and the preview
    // redraws with that symbol.
    Label9->setText(SimboloScelto());
    Label9->hide();
    disLineaQuota();
}

void TipoQuota::set_carattere()
{
    QFont f = Label10->font();
    // An empty font name keeps the label's current family.
    if (!carattere.nome.isEmpty())
        f.setFamily(carattere.nome);
    // Sizes of 1 or less, including 0 from a missing value, are shown at 1 point.
    f.setPointSizeF(carattere.dimensione <= 1 ? 1 : carattere.dimensione);
    f.setBold(carattere.grassetto);
    f.setItalic(carattere.corsivo);
    f.setStrikeOut(carattere.barrato);
    f.setUnderline(carattere.sottolineato);
    Label10->setFont(f);
    QPalette p = Label10->palette();
    p.setColor(QPalette::WindowText, ColoreDaValore(carattere.colore));
    p.setColor(QPalette::Window, Qt::white);
    Label10->setPalette(p);
    QString stile;
    // Every active style adds its own tag. For example, bold and underlined gives "-Gras.-Sott.";
    // no style at all gives " - Normale".
    if (carattere.grassetto)
        stile += QStringLiteral("-Gras.");
    if (carattere.corsivo)
        stile += QStringLiteral("-Cors.");
    if (carattere.barrato)
        stile += QStringLiteral("-Bar.");
    if (carattere.sottolineato)
        stile += QStringLiteral("-Sott.");
    if (stile.isEmpty())
        stile = QStringLiteral(" - Normale");
    lblCar->setText(carattere.nome + QLatin1Char(' ') + Regionale::TestoNumero(carattere.dimensione)
                    + QStringLiteral(" Pt. ") + stile);
    // The new font changes the label's size, so it is re-centred.
    disLineaQuota();
}

void TipoQuota::aggiornaTestoQuota()
{
    // A point typed beyond the limits measures nothing: no measured value is shown, and a
    // substitute typed by the user stays.
    for (const QLineEdit *b : {Text5, Text6, Text2, Text3})
        if (Regionale::IsNumeric(b->text()) && !NumeroAmmesso(b->text())) {
            Label10->clear();
            Label12->setText(QStringLiteral("Quota ( )  Sost. ="));
            // A substitute is kept. A value that was only the measured length is cleared.
            if (!m_sostituto)
                Text7->clear();
            disLineaQuota();
            return;
        }
    // The straight distance between the two points. For example, X1=0, Y1=0, X2=3, Y2=4 gives 5,
    // shown with two decimals.
    const double l =
        std::hypot(Numero(Text2->text()) - Numero(Text5->text()), Numero(Text3->text()) - Numero(Text6->text()));
    const QString testo = Regionale::Format(l, QStringLiteral("0.00"));
    Label10->setText(QLatin1Char(' ') + testo + QLatin1Char(' '));
    Label12->setText(QStringLiteral("Quota ( ") + testo + QStringLiteral(" )  Sost. ="));
    // setText does not emit textEdited, so writing the length here leaves m_sostituto unchanged.
    if (!m_sostituto)
        Text7->setText(testo);
    disLineaQuota();
}

void TipoQuota::disLineaQuota()
{
    // The value sits centred on the dimension line.
    Label10->adjustSize();
    const QRect r = Picture4->rect();
    // Horizontally the label is centred. Vertically it sits at 55% of the preview's height, the
    // same height DisegnaQuota uses for the line.
    Label10->move(r.center().x() - Label10->width() / 2, int(r.height() * 0.55) - Label10->height() / 2);
    Picture4->update();
}

void TipoQuota::DisegnaQuota(QPainter &p, const QRect &r) const
{
    p.fillRect(r, Qt::white);
    // The line and its ends as the page draws them, the symbol two and a half times the size it
    // has on the sheet.
    const MisuraCampione dim{m_dimSimbolo, 2.5 * logicalDpiX() / 25.4};
    // The line runs from 15% to 85% of the width, at 55% of the height.
    const double y0 = r.height() * 0.55, xl = r.width() * 0.15, xr = r.width() * 0.85;
    // The symbol key comes from Label9, which may read "Vari". The colour comes from Label2, and
    // text that is no number gives 0.
    CampioneQuota(p, QPointF(xl, y0), QPointF(xr, y0), dim, Label9->text(), InteroOZero(Label2->text()));
}

void TipoQuota::impost_TipoQuota(StiliPredefiniti &stili)
{
    // Only a blank font name triggers InizializzaVarDis on the defaults before they are read.
    if (stili.CarattereTxtQuota_gen.trimmed().isEmpty())
        stili.InizializzaVarDis();
    carattere.nome = stili.CarattereTxtQuota_gen;
    carattere.dimensione = stili.DimensTxtQuota_gen;
    carattere.grassetto = stili.BoldTxtQuota_gen;
    carattere.corsivo = stili.CorsivoTxtQuota_gen;
    carattere.barrato = stili.BarratoTxtQuota_gen;
    carattere.sottolineato = stili.SottolineatoTxtQuota_gen;
    carattere.colore = stili.ColoreTxtQuota_gen;
    set_carattere();
    Label2->setText(QString::number(stili.colQuota_gen));
    // Writing the size box also feeds m_dimSimbolo, through the AlimentaCampione link set up in
    // the constructor.
    Text1->setText(Regionale::TestoNumero(stili.DimSimboloQuota_gen));
    CaricaSimboli(stili.SimboloQuota_gen);
}

void TipoQuota::set_carattGenQuota(StiliPredefiniti &stili) const
{
    stili.SimboloQuota_gen = SimboloScelto();
    // The size saved is the last value within the box's limits, not the box's raw text.
    stili.DimSimboloQuota_gen = float(m_dimSimbolo.valore());
    // The line colour is taken from Label2. A holder still reading "Vari" saves 0.
    stili.colQuota_gen = qint32(Numero(Label2->text()));
    stili.CarattereTxtQuota_gen = carattere.nome;
    // The point size is rounded to a whole number by ArrotondaPari before it is stored.
    stili.DimensTxtQuota_gen = qint32(Regionale::ArrotondaPari(carattere.dimensione));
    stili.BoldTxtQuota_gen = carattere.grassetto;
    stili.CorsivoTxtQuota_gen = carattere.corsivo;
    stili.BarratoTxtQuota_gen = carattere.barrato;
    stili.SottolineatoTxtQuota_gen = carattere.sottolineato;
    stili.ColoreTxtQuota_gen = carattere.colore;
    SalvaStiliImpostazioni(stili, QStringLiteral("Quota"));
}

void TipoQuota::LayoutPredefiniti()
{
    Frame3->hide();
    Frame4->show();
    // The defaults have no angle of their own, so its label and box are hidden too.
    Label11->hide();
    Text4->hide();
    // adjustSize shrinks or grows the dialog to fit whichever frame is now visible.
    adjustSize();
}

void TipoQuota::LayoutPunti()
{
    Frame4->hide();
    Frame3->show();
    adjustSize();
}

// Each value is read under the key form "|name=" from the command string. The order matters: the
// points go in first.
void TipoQuota::RiempiDaComando(const QString &stringa)
{
    const auto chiave = [&stringa](const char *k) {
        return clsEstrai_Valore(QLatin1Char('|') + QLatin1String(k) + QLatin1Char('='), stringa);
    };
    Text5->setText(chiave("x1"));
    Text6->setText(chiave("y1"));
    Text2->setText(chiave("x2"));
    Text3->setText(chiave("y2"));
    // After the points, which write the measured length into the value box. A stored value
    // other than that length is a substitute, which later changes of the points leave.
    const QString misurata = Text7->text();
    Text7->setText(chiave("Quota").trimmed());
    const std::optional<double> scritta = Regionale::ToNumber(Text7->text());
    // The stored value is a substitute when it is no number, or when its two-decimal form differs
    // from the measured length. For example, points 5 apart give "5,00": a stored 5 is not a
    // substitute, but a stored 6 is.
    m_sostituto = !scritta || Regionale::Format(*scritta, QStringLiteral("0.00")) != misurata;
    Label2->setText(chiave("ColLinea"));
    Text1->setText(chiave("DimSimbolo"));
    Text4->setText(chiave("AngoloQuota"));
    // Loading the symbol also repaints the preview. The font read next is applied by the final
    // set_carattere.
    CaricaSimboli(chiave("Simbolo"));
    carattere.nome = chiave("Carattere");
    // A missing height gives 0, which set_carattere shows at 1 point.
    carattere.dimensione = NumeroOZero(chiave("Altezza"));
    carattere.colore = InteroOZero(chiave("Col"));
    carattere.grassetto = BooleanoOFalso(chiave("Grassetto"));
    carattere.sottolineato = BooleanoOFalso(chiave("Sottolineato"));
    carattere.barrato = BooleanoOFalso(chiave("Barrato"));
    carattere.corsivo = BooleanoOFalso(chiave("Corsivo"));
    set_carattere();
}

// ---------------------------------------------------------------- checks

bool TipoQuota::Rifiuta(QWidget *box, const QString &messaggio)
{
    // Always returns false, so each check can end with `return Rifiuta(...)`. Before that it
    // beeps, shows the message and selects the offending box.
    Beep();
    MsgBox(messaggio, Pulsanti::Ok, Icona::Critico, TitoloLibreria);
    SelezionaCasella(box);
    return false;
}

bool TipoQuota::controlladati()
{
    // "Several" means properties of more than one dimension line. In that case a box that still
    // reads "Vari" is left as it is and not checked.
    const bool vari = m_modo.operazione == ModoDialogo::Proprieta && m_modo.vari;
    const auto numero = [](const QLineEdit *b) { return NumeroAmmesso(b->text()); };
    const auto segnato = [vari](const QLineEdit *b) { return vari && b->text() == QLatin1String("Vari"); };
    if (!segnato(Text1)) {
        // An empty symbol size is accepted as "0".
        if (Text1->text().trimmed().isEmpty())
            Text1->setText(QStringLiteral("0"));
        if (!numero(Text1))
            return Rifiuta(Text1,
                           RifiutoNumero(Text1->text(),
                                         QStringLiteral("Inserire Dimensioni Simbolo con Formato Numerico Corretto")));
    }
    // For several dimension lines only the size and the angle are checked. There are no points or
    // value to check.
    if (vari) {
        // Several dimension lines take the angle as typed: it must be a number all the same.
        if (!segnato(Text4) && !numero(Text4))
            return Rifiuta(
                Text4,
                RifiutoNumero(Text4->text(), QStringLiteral("Inserire Angolo QUota con Formato Numerico Corretto")));
        return true;
    }
    // The defaults have only the symbol size to check.
    if (m_modo.operazione == ModoDialogo::Predefiniti)
        return true;
    const struct
    {
        QLineEdit *b;
        const char *messaggio;
    } caselle[] = {
        {Text5, "Inserire Ascissa X1 Punto Iniziale con Formato Numerico Corretto"},
        {Text6, "Inserire Ordinata Y1 Punto Iniziale con Formato Numerico Corretto"},
        {Text2, "Inserire Ascissa X2 Punto Finale con Formato Numerico Corretto"},
        {Text3, "Inserire Ordinata Y2 Punto Finale con Formato Numerico Corretto"},
        {Text4, "Inserire Angolo QUota con Formato Numerico Corretto"},
    };
    // The points and the angle are checked in order, and the first one failing stops the checks.
    for (const auto &c : caselle)
        if (!numero(c.b))
            return Rifiuta(c.b, RifiutoNumero(c.b->text(), QString::fromUtf8(c.messaggio)));
    // An empty value takes the measured length, so the string written always carries a value.
    if (Text7->text().trimmed().isEmpty()) {
        const double l =
            std::hypot(Numero(Text2->text()) - Numero(Text5->text()), Numero(Text3->text()) - Numero(Text6->text()));
        Text7->setText(Regionale::Format(l, QStringLiteral("0.00")));
    }
    // The dimension text is written as text, character for character: any number will do.
    if (!Regionale::IsNumeric(Text7->text()))
        return Rifiuta(Text7, QStringLiteral("Inserire Testo Sostitutivo Quota con Formato Numerico Corretto"));
    // When no symbol is selected, the first one, "Frecce", is chosen. Its click handler runs so
    // that Label9 follows the choice.
    if (SimboloScelto().isEmpty()) {
        ListView1->setCurrentRow(0);
        ListView1_Click();
    }
    return true;
}

// ---------------------------------------------------------------- OK and the other controls

void TipoQuota::Command1_Click()
{
    // The three checks run in order, and the first failure stops OK. controlladati may also write
    // the value box and choose a symbol before the box check runs.
    const QString t = windowTitle();
    if (!ControllaLimitiDialogo(this, TitoloLibreria) || !controlladati() || !ControllaCaselleDialogo(this, t))
        return;
    QString tipo = QStringLiteral("Quota");
    // The callback decides by mode. Defaults are written into the styles and saved. A single
    // dimension line is retyped with set_tipoOggetto, several with set_tipoOggetti, and an insert
    // adds a command only when its string could be built. Any other mode does nothing here.
    ApplicaEChiudi(*this, m_cls, t, [&] {
        if (m_modo.operazione == ModoDialogo::Predefiniti)
            set_carattGenQuota(InterfacciaFinestra(m_cls).Stili());
        else if (m_modo.operazione == ModoDialogo::Proprieta && !m_modo.vari)
            m_cls.set_tipoOggetto(tipo);
        else if (m_modo.operazione == ModoDialogo::Proprieta)
            m_cls.set_tipoOggetti(tipo);
        else if (m_modo.operazione == ModoDialogo::Inserisci) {
            if (const std::optional<QString> s = CostruisciStringa(tipo, Valori(), FormaScrittura::Inserimento))
                m_cls.AggiungiClasseComando(tipo, *s);
        }
    });
}

void TipoQuota::Command3_Click()
{
    if (const std::optional<BloccoCarattere> c = ScegliCarattere(this, carattere)) {
        carattere = *c;
        set_carattere();
        // Hiding the font mark makes Valori write it empty, so the chosen font counts.
        Label1->hide();
        Command4->setFocus();
    }
}

void TipoQuota::Command4_Click()
{
    // The picker starts from Label2's colour, or from 0 when it reads "Vari".
    if (const std::optional<qint32> c = ScegliColore(this, qint32(Numero(Label2->text())))) {
        Label2->hide();
        Label2->setText(QString::number(*c));
        // One colour serves the line and the value.
        carattere.colore = *c;
        // This repaints the value label in the new colour. Through disLineaQuota it also repaints
        // the preview line, which reads Label2.
        set_carattere();
        SelezionaCasella(Text4);
    }
}

int ApriDialogoQuota(clsModStampa &cls, const ModoDialogo &modo, const QString &titolo,
                     const std::function<void(TipoQuota &)> &prepara, QWidget *parent)
{
    // The mode is set before anything is loaded, so that later steps can read it.
    TipoQuota d(cls, parent);
    d.setWindowTitle(titolo);
    d.ImpostaModo(modo);
    const bool predefiniti = modo.operazione == ModoDialogo::Predefiniti;
    // Defaults and inserts start from the stored defaults. Any other mode only loads the symbol
    // list with the default symbol selected; `prepara` is left to fill in the rest.
    if (predefiniti || modo.operazione == ModoDialogo::Inserisci)
        d.impost_TipoQuota(InterfacciaFinestra(cls).Stili());
    else
        d.CaricaSimboli(InterfacciaFinestra(cls).Stili().SimboloQuota_gen);
    if (predefiniti)
        d.LayoutPredefiniti();
    else if (modo.operazione != ModoDialogo::Proprieta || !modo.vari)
        d.LayoutPunti();
    else {
        // Several dimension lines: no points, but the angle is theirs to change.
        d.LayoutPredefiniti();
        d.Label11->show();
        d.Text4->show();
    }
    // `prepara` runs after the layout, so it can still show or hide controls.
    if (prepara)
        prepara(d);
    // set_carattere runs last, so the read-out and the value's placement match whatever `prepara`
    // left.
    d.set_carattere();
    return d.exec();
}
