// The text-box dialog: its controls, what OK hands on, the example, the defaults, the checks
// and action of OK, and its opener.
#include "TipoModulo_CasellaTesto.h"

#include "CampioniStileTela.h"
#include "ControlliDialogo.h"
#include "CorniciDialogo.h"
#include "FinestraAnteprima.h"
#include "StiliPredefiniti.h"
#include "clsModStampa.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <limits>

namespace {

const QString Tipo = QStringLiteral("Casella di Testo");

using Controlli::Etichetta;
using Controlli::Nuovo;

// Blank means empty after trimming, so a box holding only spaces counts as empty for the checks of
// OK and for the example.
bool Vuoto(const QString &s)
{
    return s.trimmed().isEmpty();
}

// A check box's value as stored: 0 clear, 1 ticked, 2 greyed.
short Spunta(const QCheckBox *c)
{
    // Any state other than ticked or greyed, that is a cleared box, falls to the default and is
    // stored as 0.
    switch (c->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

// The small picture of the borders: each side drawn while its check box is ticked.
class PicBordi : public Dipinto<QFrame>
{
public:
    // The minimum size leaves room for the sides, which are drawn 8 pixels inside the frame.
    explicit PicBordi(QWidget *parent) : Dipinto<QFrame>(parent)
    {
        setObjectName(QStringLiteral("Picture1"));
        setMinimumSize(70, 40);
    }
    // The order must match the lines in Dipingi and the placement of the check boxes in the
    // dialog. A null entry is drawn as a cleared side.
    std::array<QCheckBox *, 4> lati{}; // top, bottom, left, right

protected:
    void Dipingi(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // For a 70×40 picture, rect() runs from (0,0) to (69,39), so the sides run from (8,8) to
        // (60,30).
        const QRect r = rect().adjusted(8, 8, -9, -9);
        const QLine linee[] = {{r.topLeft(), r.topRight()},
                               {r.bottomLeft(), r.bottomRight()},
                               {r.topLeft(), r.bottomLeft()},
                               {r.topRight(), r.bottomRight()}};
        for (int i = 0; i < 4; ++i) {
            const bool on = lati[std::size_t(i)] && lati[std::size_t(i)]->isChecked();
            // A ticked side is black, 2 pixels wide and solid. A cleared side stays visible as a
            // thin, light grey dotted line, so the picture always shows all four places.
            p.setPen(
                QPen(on ? QColor(Qt::black) : QColor(220, 220, 220), on ? 2 : 1, on ? Qt::SolidLine : Qt::DotLine));
            p.drawLine(linee[i]);
        }
    }
};

} // namespace

// Builds the controls top to bottom in one vertical layout, connects them, then sets the start
// state. The start state is set last, so every control already exists when it is filled.
TipoModulo_CasellaTesto::TipoModulo_CasellaTesto(clsModStampa &cls, QWidget *parent)
    : QDialog(parent), m_cls(cls), m_aperto(DialogoStile::CasellaTesto, *this)
{
    setObjectName(QStringLiteral("TipoModulo_CasellaTesto"));
    LarghezzaPerTitolo(this);
    setWindowTitle(QStringLiteral("Modulo -  Casella di Testo"));
    setModal(true);
    // From top to bottom: binding and value, position and size, alignment/borders/background side
    // by side, the example, then the font/OK/Cancel row.
    auto *v = new QVBoxLayout(this);

    // Binding and value.
    Frame4 = Nuovo<QGroupBox>(this, "Frame4");
    Frame4->setTitle(QStringLiteral("Nome Modulo / Campo DB"));
    auto *f4 = new QGridLayout(Frame4);
    Label1 = Etichetta(Frame4, "Label1", QStringLiteral("Tabella "));
    Combo1 = Nuovo<QComboBox>(Frame4, "Combo1");
    Label3 = Etichetta(Frame4, "Label3", QStringLiteral("Campo"));
    Combo2 = Nuovo<QComboBox>(Frame4, "Combo2");
    // Editable with NoInsert: typed text becomes the current text, but it is never added to the
    // list.
    for (QComboBox *c : {Combo1, Combo2}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    Label7 = Etichetta(Frame4, "Label7", QStringLiteral("Valore"));
    Text7 = Nuovo<QLineEdit>(Frame4, "Text7");
    f4->addWidget(Label1, 0, 0);
    f4->addWidget(Combo1, 0, 1);
    f4->addWidget(Label3, 0, 2);
    f4->addWidget(Combo2, 0, 3);
    f4->addWidget(Label7, 1, 0);
    f4->addWidget(Text7, 1, 1, 1, 3);
    v->addWidget(Frame4);

    v->addWidget(CreaPosizione());

    // Alignment, borders and background side by side.
    auto *riga = new QHBoxLayout;
    Toolbar1 = Nuovo<QToolBar>(this, "Toolbar1");
    Toolbar1->setOrientation(Qt::Vertical);
    // Exclusive, so at most one button is pressed at a time. The ids 1–3 are the alignment numbers
    // stored among the defaults, and checkedId() gives -1 when no button is pressed.
    m_allineamento = new QButtonGroup(this);
    m_allineamento->setExclusive(true);
    const char *suggerimenti[] = {"Allineamento: a Sinistra", "Allineamento: al Centro", "Allineamento: a Destra"};
    const char *segni[] = {"\u2261 Sx", "\u2261 C", "\u2261 Dx"};
    QToolButton *pulsanti[3];
    for (int i = 0; i < 3; ++i) {
        auto *b = new QToolButton(Toolbar1);
        b->setObjectName(QStringLiteral("Toolbar1_%1").arg(i + 1));
        b->setCheckable(true);
        b->setToolTip(QString::fromUtf8(suggerimenti[i]));
        b->setText(QString::fromUtf8(segni[i]));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        Toolbar1->addWidget(b);
        // The id i+1 is what PremiAllineamento, the example's alignment and
        // set_carattGenCaselleTesto all read: 1 left, 2 centre, 3 right.
        m_allineamento->addButton(b, i + 1);
        pulsanti[i] = b;
    }
    Toolbar1_1 = pulsanti[0];
    Toolbar1_2 = pulsanti[1];
    Toolbar1_3 = pulsanti[2];
    riga->addWidget(Toolbar1);

    Frame5 = Nuovo<QGroupBox>(this, "Frame5");
    Frame5->setTitle(QStringLiteral("Bordi"));
    auto *f5 = new QGridLayout(Frame5);
    auto *pic = new PicBordi(Frame5);
    Bordi = pic;
    Check2_1 = Nuovo<QCheckBox>(Frame5, "Check2_1");
    Check2_2 = Nuovo<QCheckBox>(Frame5, "Check2_2");
    Check2_3 = Nuovo<QCheckBox>(Frame5, "Check2_3");
    Check2_4 = Nuovo<QCheckBox>(Frame5, "Check2_4");
    // Check2_1–Check2_4 go into the picture as top, bottom, left, right, the same order used in
    // the grid below and by the defaults.
    pic->lati = {Check2_1, Check2_2, Check2_3, Check2_4};
    Label15 = Etichetta(Frame5, "Label15", QStringLiteral("Vari"));
    // Hidden, but its text is still handed on by Valori.
    Label15->hide();
    f5->addWidget(Check2_1, 0, 1, Qt::AlignHCenter);
    f5->addWidget(Check2_3, 1, 0);
    f5->addWidget(pic, 1, 1);
    f5->addWidget(Check2_4, 1, 2);
    f5->addWidget(Check2_2, 2, 1, Qt::AlignHCenter);
    // Top and bottom sit above and below the picture, left and right beside it, so each box stands
    // next to the side it controls.
    f5->addWidget(Label15, 2, 2);
    riga->addWidget(Frame5);

    Frame6 = Nuovo<QGroupBox>(this, "Frame6");
    Frame6->setTitle(QStringLiteral("Sfondo Opaco"));
    auto *f6 = new QHBoxLayout(Frame6);
    const Controlli::SfondoOpaco sfondo =
        Controlli::CreaSfondoOpaco(Frame6, QString(), QStringLiteral("Colore Sfondo Casella"));
    Check1 = sfondo.Check1;
    Command4 = sfondo.Command4;
    Label8 = sfondo.Label8;
    // Not auto-default, so focusing the colour button never makes it the dialog's default, and
    // Enter does not open the colour choice.
    Command4->setAutoDefault(false);
    f6->addWidget(Check1);
    f6->addWidget(Command4);
    f6->addWidget(Label8);
    riga->addWidget(Frame6);
    v->addLayout(riga);

    // The example.
    Frame1 = Controlli::CorniceEsempio(this);
    auto *f1 = new QVBoxLayout(Frame1);
    Frame2 = Controlli::RiquadroEsempio(Frame1, 56, false);
    auto *f2 = new QVBoxLayout(Frame2);
    Label2 = Controlli::EtichettaEsempio(Frame2, QStringLiteral("Casella di Testo"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setAutoFillBackground(true);
    f2->addWidget(Label2);
    txtCar = Controlli::LetturaCarattere(Frame1);
    f1->addWidget(Frame2);
    f1->addWidget(txtCar);
    v->addWidget(Frame1);

    // The helper fills Command3, Command1 and Command2. CollegaControlli connects these buttons,
    // so it must come after this line.
    v->addLayout(Controlli::RigaCarattereOkAnnulla(this, Command3, Command1, Command2));

    CollegaControlli();

    // The state every opening starts from.
    carattere = BloccoCarattere{QStringLiteral("Arial"), 10.0, 0, false, false, false, false};
    // The background colour is kept as text in Label8. Valori hands it on, and
    // set_carattGenCaselleTesto reads it back as a number.
    Label8->setText(QStringLiteral("65280"));
    set_carattere();
    // In a document the binding is fixed: only the value may change.
    if (m_cls.TipoDocumento().left(7) == QLatin1String("Modello")) {
        Label7->setText(QStringLiteral("Valore di Default"));
    } else {
        for (QComboBox *c : {Combo1, Combo2}) {
            c->lineEdit()->setReadOnly(true);
            c->setFocusPolicy(Qt::NoFocus);
            QPalette p = c->palette();
            p.setColor(QPalette::Base, palette().color(QPalette::Button));
            c->setPalette(p);
        }
    }
    ColoriSfondo();
}

// The frame of position, size, angle, limit and pitch.
QGroupBox *TipoModulo_CasellaTesto::CreaPosizione()
{
    // The start texts are X 0, Y 0, L 50, H 8 and angle 0. The limit and pitch start blank, and
    // controlladati turns blanks into "0".
    Frame3 = Controlli::CornicePosizione(this, QStringLiteral("Posizione e dimensioni (mm.)"));
    auto *f3 = new QGridLayout(Frame3);
    const auto casella = [this](const char *nome, const char *testo) {
        return Controlli::CasellaPosizione(Frame3, nome, testo);
    };
    Label4 = Etichetta(Frame3, "Label4", QStringLiteral("Pos. X="));
    Text3 = casella("Text3", "0");
    Label5 = Etichetta(Frame3, "Label5", QStringLiteral("Y="));
    Text4 = casella("Text4", "0");
    Label6 = Etichetta(Frame3, "Label6", QStringLiteral("L="));
    Text5 = casella("Text5", "50");
    Label9 = Etichetta(Frame3, "Label9", QStringLiteral("H="));
    Text6 = casella("Text6", "8");
    Label10 = Etichetta(Frame3, "Label10", QStringLiteral("Angolo"));
    Text2 = casella("Text2", "0");
    Label11 = Etichetta(Frame3, "Label11", QStringLiteral("nCar"));
    Text1 = casella("Text1", "");
    Text1->setToolTip(QStringLiteral("n° Max Caratteri"));
    Label11->setToolTip(Text1->toolTip());
    Label12 = Etichetta(Frame3, "Label12", QStringLiteral("sCar"));
    Text8 = casella("Text8", "");
    Text8->setToolTip(QStringLiteral("Spaziatura Caratteri"));
    Label12->setToolTip(Text8->toolTip());
    // Row 0 has eight columns; LayoutPredefiniti later spans Label4 across all eight.
    int col = 0;
    for (QWidget *w : {static_cast<QWidget *>(Label4), static_cast<QWidget *>(Text3), static_cast<QWidget *>(Label5),
                       static_cast<QWidget *>(Text4), static_cast<QWidget *>(Label6), static_cast<QWidget *>(Text5),
                       static_cast<QWidget *>(Label9), static_cast<QWidget *>(Text6)})
        f3->addWidget(w, 0, col++);
    col = 0;
    for (QWidget *w : {static_cast<QWidget *>(Label10), static_cast<QWidget *>(Text2), static_cast<QWidget *>(Label11),
                       static_cast<QWidget *>(Text1), static_cast<QWidget *>(Label12), static_cast<QWidget *>(Text8)})
        f3->addWidget(w, 1, col++);
    return Frame3;
}

// The keys of the boxes and the controls' actions.
void TipoModulo_CasellaTesto::CollegaControlli()
{
    // Keys: decimal boxes turn "." into ",", the angle and the limit take whole numbers,
    // every box refuses the bar; Enter walks the boxes to OK.
    ImpostaRegolaCasella(Combo1, RegolaCasella::Testo, Combo2);
    ImpostaRegolaCasella(Combo2, RegolaCasella::Testo, Text7);
    ImpostaRegolaCasella(Text7, RegolaCasella::Testo, Text3);
    ImpostaRegolaCasella(Text3, RegolaCasella::Decimale, Text4);
    ImpostaRegolaCasella(Text4, RegolaCasella::Decimale, Text5);
    ImpostaRegolaCasella(Text5, RegolaCasella::Decimale, Text6);
    ImpostaRegolaCasella(Text6, RegolaCasella::Decimale, Text2);
    ImpostaRegolaCasella(Text2, RegolaCasella::Intero, Text1);
    ImpostaRegolaCasella(Text1, RegolaCasella::Intero, Text8);
    ImpostaRegolaCasella(Text8, RegolaCasella::Decimale, Command1);
    // X, Y, angle and pitch take signed measures; L and H take only non-negative ones; the limit
    // takes a count.
    for (QLineEdit *b : {Text3, Text4, Text2, Text8})
        ImpostaGrandezza(b, Grandezza::Misura);
    // A box has no negative side.
    for (QLineEdit *b : {Text5, Text6})
        ImpostaGrandezza(b, ValoreCasella::MisuraNonNegativa);
    ImpostaGrandezza(Text1, Grandezza::Conteggio);
    ImpostaCasellaTesto(Text7);

    connect(Command1, &QPushButton::clicked, this, &TipoModulo_CasellaTesto::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &TipoModulo_CasellaTesto::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &TipoModulo_CasellaTesto::Command4_Click);
    connect(Check1, &QCheckBox::toggled, this, &TipoModulo_CasellaTesto::Check1_Click);
    // Each lambda captures its own i, so Check2_Click gets 1 top, 2 bottom, 3 left, 4 right.
    // clicked is emitted only by the user, so the setChecked calls here and in
    // impost_TipoCasellaTesto do not reach Check2_Click.
    int i = 1;
    for (QCheckBox *c : {Check2_1, Check2_2, Check2_3, Check2_4}) {
        // Every side starts ticked.
        c->setChecked(true);
        connect(c, &QCheckBox::clicked, this, [this, i] { Check2_Click(i); });
        ++i;
    }
    connect(m_allineamento, &QButtonGroup::buttonClicked, this, &TipoModulo_CasellaTesto::Toolbar1_ButtonClick);
    // The example stands in the box as the text will: left when no button is pressed.
    connect(m_allineamento, &QButtonGroup::idToggled, this, [this] {
        const int i = m_allineamento->checkedId();
        Label2->setAlignment(Qt::AlignVCenter
                             | (i == 2 ? Qt::AlignHCenter : i == 3 ? Qt::AlignRight : Qt::AlignLeft));
    });
    // On an editable combo, currentTextChanged fires at each typed character, so the example
    // follows the typing.
    connect(Combo1, &QComboBox::currentTextChanged, this, &TipoModulo_CasellaTesto::ShowEsempio);
    connect(Combo2, &QComboBox::currentTextChanged, this, &TipoModulo_CasellaTesto::ShowEsempio);
    connect(Text7, &QLineEdit::textChanged, this, &TipoModulo_CasellaTesto::ShowEsempio);
}

// The controls are children of the dialog and go with it.
TipoModulo_CasellaTesto::~TipoModulo_CasellaTesto() = default;

// Keys are the controls' object names, so renaming a control changes what the string builder
// receives. Check1 and the alignment buttons give 0 or 1; the borders give 0, 1 or 2 through
// Spunta.
ValoriDialogo TipoModulo_CasellaTesto::Valori() const
{
    ValoriDialogo v;
    v.modo = m_modo;
    for (const QLineEdit *b : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, txtCar})
        v.testi.insert(b->objectName(), b->text());
    for (const QComboBox *c : {Combo1, Combo2}) {
        v.testi.insert(c->objectName(), c->currentText());
        // Only a disabled combo is listed; a read-only one still counts as enabled.
        if (!c->isEnabled())
            v.disabilitati.insert(c->objectName());
    }
    v.testi.insert(QStringLiteral("Label8"), Label8->text());
    v.testi.insert(QStringLiteral("Label15"), Label15->text());
    v.testi.insert(QStringLiteral("Toolbar1"), Toolbar1->toolTip());
    v.spunte.insert(QStringLiteral("Check1"), Check1->isChecked() ? 1 : 0);
    for (const QCheckBox *c : {Check2_1, Check2_2, Check2_3, Check2_4})
        v.spunte.insert(c->objectName(), Spunta(c));
    for (const QToolButton *b : {Toolbar1_1, Toolbar1_2, Toolbar1_3})
        v.spunte.insert(b->objectName(), b->isChecked() ? 1 : 0);
    v.carattere = carattere;
    return v;
}

void TipoModulo_CasellaTesto::set_carattere()
{
    QFont f(carattere.nome);
    // A size of zero or less would not set a point size, so 0.1 takes its place for the example
    // only; carattere keeps its value.
    f.setPointSizeF(carattere.dimensione > 0 ? carattere.dimensione : 0.1);
    f.setBold(carattere.grassetto);
    f.setItalic(carattere.corsivo);
    f.setStrikeOut(carattere.barrato);
    f.setUnderline(carattere.sottolineato);
    Label2->setFont(f);
    ColoriSfondo();

    // The read-out is rebuilt from carattere, not from the font just applied.
    txtCar->setText(Controlli::TestoLetturaCarattere(carattere));
}

// Examples: table "Clienti", field "Nome", value "X" gives "Clienti!Nome = X"; only the field
// gives "Nome"; only the value gives "X".
void TipoModulo_CasellaTesto::ShowEsempio()
{
    QString e = Combo1->currentText();
    if (!Vuoto(Combo2->currentText())) {
        if (!Vuoto(Combo1->currentText()))
            e += QLatin1Char('!');
        e += Combo2->currentText();
    }
    if (!Vuoto(Text7->text())) {
        if (!e.isEmpty())
            e += QStringLiteral(" = ");
        e += Text7->text();
    }
    Label2->setText(e.isEmpty() ? QStringLiteral("Casella di Testo") : e);
}

// Fills the font, the background, the angle, limit and pitch, the alignment and the borders from
// the text-box defaults. It does not touch position, size or binding.
void TipoModulo_CasellaTesto::impost_TipoCasellaTesto(StiliPredefiniti &stili)
{
    if (Vuoto(stili.CarattereTxtCasellaTesto_gen))
        stili.InizializzaVarDis();
    carattere.nome = stili.CarattereTxtCasellaTesto_gen;
    carattere.dimensione = stili.DimensTxtCasellaTesto_gen;
    carattere.grassetto = stili.BoldTxtCasellaTesto_gen;
    carattere.corsivo = stili.CorsivoTxtCasellaTesto_gen;
    carattere.barrato = stili.BarratoTxtCasellaTesto_gen;
    carattere.sottolineato = stili.SottolineatoTxtCasellaTesto_gen;
    carattere.colore = stili.ColoreTxtCasellaTesto_gen;
    // Without an opaque background the colour text stays as it was, so the constructor's value
    // remains.
    if (stili.OpacoCasellaTesto_gen)
        Label8->setText(QString::number(stili.ColoreOpacoCasellaTesto_gen));
    Check1->setChecked(stili.OpacoCasellaTesto_gen);
    // setChecked emits toggled only on a change, so the explicit call makes Check1_Click run even
    // when the state was already right.
    Check1_Click();
    set_carattere();
    Text2->setText(Regionale::TestoNumero(stili.angoloCasellaTesto_gen));
    Text1->setText(Regionale::TestoNumero(stili.nCarCasellaTesto_gen));
    Text8->setText(Regionale::TestoNumero(stili.SpaceCarCasellaTesto_gen));
    PremiAllineamento(stili.AllineamentoCasellaTesto_gen);
    const short bordi[] = {stili.bordoSupCasellaTesto_gen, stili.bordoInfCasellaTesto_gen,
                           stili.bordoSxCasellaTesto_gen, stili.bordoDxCasellaTesto_gen};
    int i = 0;
    for (QCheckBox *c : {Check2_1, Check2_2, Check2_3, Check2_4}) {
        const short b = bordi[i++];
        // Stored 2 turns on the third state and greys the box. Any other value ticks it only when
        // it is 1.
        if (b == 2) {
            c->setTristate(true);
            c->setCheckState(Qt::PartiallyChecked);
        } else {
            c->setChecked(b == 1);
        }
    }
    // Changing the boxes from code does not repaint the picture by itself.
    Bordi->update();
}

// The defaults have no binding or position. Only the value box remains of the first frame,
// disabled, as a sample, and angle, limit and pitch stay in row 1. adjustSize shrinks the dialog
// to the remaining controls.
void TipoModulo_CasellaTesto::LayoutPredefiniti()
{
    Text7->setText(QStringLiteral("NomeCasella!Valore"));
    Text7->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(Combo1), static_cast<QWidget *>(Combo2), static_cast<QWidget *>(Label1),
                       static_cast<QWidget *>(Label3), static_cast<QWidget *>(Label7)})
        w->hide();
    Frame3->setTitle(QString());
    for (QWidget *w : {static_cast<QWidget *>(Text3), static_cast<QWidget *>(Text4), static_cast<QWidget *>(Text5),
                       static_cast<QWidget *>(Text6), static_cast<QWidget *>(Label5), static_cast<QWidget *>(Label6),
                       static_cast<QWidget *>(Label9)})
        w->hide();
    Label4->setText(QStringLiteral("\"Click su Carattere per modificare Carattere Testo\""));
    // The position row now holds only the hint across its width.
    auto *g = static_cast<QGridLayout *>(Frame3->layout());
    g->removeWidget(Label4);
    g->addWidget(Label4, 0, 0, 1, 8);
    adjustSize();
}

// Text that does not read as a number is stored as 0, and the size is rounded into a whole number.
// When no alignment button is pressed, the stored alignment is left as it was.
void TipoModulo_CasellaTesto::set_carattGenCaselleTesto(StiliPredefiniti &stili) const
{
    stili.CarattereTxtCasellaTesto_gen = carattere.nome;
    stili.DimensTxtCasellaTesto_gen = qint32(Regionale::ArrotondaPari(carattere.dimensione));
    stili.BoldTxtCasellaTesto_gen = carattere.grassetto;
    stili.CorsivoTxtCasellaTesto_gen = carattere.corsivo;
    stili.BarratoTxtCasellaTesto_gen = carattere.barrato;
    stili.SottolineatoTxtCasellaTesto_gen = carattere.sottolineato;
    stili.ColoreTxtCasellaTesto_gen = carattere.colore;
    stili.OpacoCasellaTesto_gen = Check1->isChecked();
    stili.ColoreOpacoCasellaTesto_gen = qint32(Regionale::ToNumber(Label8->text()).value_or(0));
    stili.angoloCasellaTesto_gen = float(Regionale::ToNumber(Text2->text()).value_or(0));
    stili.nCarCasellaTesto_gen = short(Regionale::ToNumber(Text1->text()).value_or(0));
    stili.SpaceCarCasellaTesto_gen = float(Regionale::ToNumber(Text8->text()).value_or(0));
    for (int i = 1; i <= 3; ++i)
        if (m_allineamento->button(i)->isChecked())
            stili.AllineamentoCasellaTesto_gen = short(i);
    stili.bordoSupCasellaTesto_gen = Spunta(Check2_1);
    stili.bordoInfCasellaTesto_gen = Spunta(Check2_2);
    stili.bordoSxCasellaTesto_gen = Spunta(Check2_3);
    stili.bordoDxCasellaTesto_gen = Spunta(Check2_4);
    // The stored values become the style that later insertions start from through
    // impost_TipoCasellaTesto.
    SalvaStiliImpostazioni(stili, QStringLiteral("Casella di Testo"));
}

// ---------------------------------------------------------------- checks

bool TipoModulo_CasellaTesto::Rifiuta(QWidget *box, const QString &messaggio)
{
    // It always returns false, so a check can reject with a single "return Rifiuta(...)".
    Beep();
    MsgBox(messaggio, Pulsanti::Ok, Icona::Critico, TitoloLibreria);
    SelezionaCasella(box);
    return false;
}

bool TipoModulo_CasellaTesto::Predefiniti() const
{
    return m_modo.operazione == ModoDialogo::Predefiniti;
}

// In order: blanks become "0"; then, outside the defaults, the binding, the position against the
// page, the size, and the far corner; then, in every mode, angle, limit and pitch. "Vari" skips a
// box's checks in multiple-box edits.
bool TipoModulo_CasellaTesto::controlladati()
{
    const auto vari = [](const QLineEdit *b) { return b->text() == QLatin1String("Vari"); };
    const auto numero = [](const QLineEdit *b, Grandezza g = Grandezza::Misura) { return NumeroAmmesso(b->text(), g); };
    // The defaults keep no binding nor position; their angle, limit and pitch are checked
    // as a box's are, so a stored default always reads back as a number.
    const bool predefiniti = Predefiniti();
    // Text7 is left out, so a blank value stays blank.
    for (QLineEdit *b : {Text1, Text2, Text3, Text4, Text5, Text6, Text8})
        if (Vuoto(b->text()))
            b->setText(QStringLiteral("0"));
    if (!predefiniti) {
        if (Vuoto(Combo1->currentText()))
            return Rifiuta(Combo1, QStringLiteral("Inserire Nome Modulo - Sezione Tabella."));
        if (Vuoto(Combo2->currentText()))
            return Rifiuta(Combo2, QStringLiteral("Inserire Nome Modulo - Sezione Campo."));
        // The limits are the full page width and height in millimetres. For example, on a 210 mm
        // wide page, X = 215 triggers the question.
        const QRectF foglio = InterfacciaFinestra(m_cls).Stampante().pageLayout().fullRect(QPageLayout::Millimeter);
        const QString domanda =
            QStringLiteral("Attenzione!\n%1\nConfermi Comando ") + windowTitle() + QStringLiteral("??");
        const struct
        {
            QLineEdit *b;
            const char *nome, *fuori;
            double limite;
        } posizioni[] = {{Text3, "Pos. X=", "La posizione X è esterna all'area di stampa.", foglio.width()},
                         {Text4, "Y=", "La posizione Y è esterna all'area di stampa.", foglio.height()}};
        for (const auto &p : posizioni) {
            if (vari(p.b))
                continue;
            if (!numero(p.b))
                return Rifiuta(p.b,
                               QStringLiteral("Inserire Posizione ") + QString::fromUtf8(p.nome)
                                   + QStringLiteral(" con Formato numerico Corretto."));
            const double x = Regionale::ToNumber(p.b->text()).value_or(0);
            // An outside position only asks for confirmation: Yes goes on to the next checks; No
            // returns false without moving the focus.
            if ((x < 0 || x > p.limite)
                && MsgBox(domanda.arg(QString::fromUtf8(p.fuori)), Pulsanti::SiNo, Icona::Domanda, TitoloLibreria)
                    != Risposta::Si)
                return false;
        }
        // The size is drawn as it is typed: it must be a number the page can draw, and a box
        // has no negative side.
        for (const auto &[b, nome] : {std::pair{Text5, "Larghezza L="}, std::pair{Text6, "Altezza H="}}) {
            if (vari(b))
                continue;
            if (!numero(b))
                return Rifiuta(b,
                               QStringLiteral("Inserire ") + QString::fromUtf8(nome)
                                   + QStringLiteral(" con Formato numerico Corretto."));
            if (!NumeroDellaCasella(b))
                return Rifiuta(b, QStringLiteral("Inserire ") + QString::fromUtf8(nome)
                                      + QStringLiteral(" maggiore o uguale a zero."));
        }
        // The frame is drawn from the position and the size together: its far corner must
        // be within the limits as each value is.
        if (!vari(Text3) && !vari(Text4) && !vari(Text5) && !vari(Text6) && numero(Text2)) {
            const auto v = [](const QLineEdit *b) { return Regionale::ToNumber(b->text()).value_or(0); };
            if (const auto f = CorniceFuoriLimiti(v(Text3), v(Text4), v(Text5), v(Text6), v(Text2)))
                return Rifiuta(f->chiave == QLatin1String("x1+L") ? Text5 : Text6,
                               MessaggioFuoriLimiti(f->chiave + QStringLiteral(" = ") + f->valore, Grandezza::Misura)
                                   + QStringLiteral(" Ridurre la posizione o le dimensioni della casella."));
        }
    }
    // These three run in the defaults too, because set_carattGenCaselleTesto reads them as
    // numbers.
    if (!vari(Text2) && !numero(Text2))
        return Rifiuta(Text2, QStringLiteral("Inserire Angolo con Formato numerico Corretto."));
    // The limit is stored as a 16-bit whole number among the defaults.
    if (!vari(Text1) && !numero(Text1, Grandezza::Conteggio))
        return Rifiuta(Text1,
                       QStringLiteral("Inserire Numero Caratteri da Stampare per il campo selezionato con "
                                      "Formato numerico Corretto."));
    if (!vari(Text8) && !numero(Text8))
        return Rifiuta(Text8, QStringLiteral("Inserire Spaziatura Caratteri con Formato numerico Corretto."));
    return true;
}

// ---------------------------------------------------------------- OK and the other controls

void TipoModulo_CasellaTesto::Command1_Click()
{
    const QString t = windowTitle();
    // The checks short-circuit: each runs only when the previous one passed, and any failure
    // leaves the dialog open.
    if (!ControllaLimitiDialogo(this, TitoloLibreria) || !controlladati() || !ControllaCaselleDialogo(this, t))
        return;
    // The defaults only store and save the style: nothing changes on the page, and no repaint
    // follows.
    if (Predefiniti()) {
        set_carattGenCaselleTesto(InterfacciaFinestra(m_cls).Stili());
        accept();
        return;
    }
    try {
        QString tipo = Tipo;
        // A single box is rewritten through set_tipoOggetto; a multiple edit, marked by vari, goes
        // through set_tipoOggetti.
        if (m_modo.operazione == ModoDialogo::Proprieta && !m_modo.vari) {
            m_cls.set_tipoOggetto(tipo);
        } else if (m_modo.operazione == ModoDialogo::Proprieta) {
            m_cls.set_tipoOggetti(tipo);
        } else if (m_modo.operazione == ModoDialogo::Inserisci) {
            // When CostruisciStringa gives no string, nothing is added and no error is raised, and
            // the dialog still closes with Accepted.
            if (const std::optional<QString> s = CostruisciStringa(tipo, Valori(), FormaScrittura::Inserimento))
                if (!m_cls.AggiungiClasseComando(tipo, *s))
                    throw ErroreQuadrel(5, QStringLiteral("La casella non è stata aggiunta alla pagina."));
        }
    } catch (const ErroreQuadrel &e) {
        // Any ErroreQuadrel from the three calls lands here: the message shows and the dialog
        // stays open.
        MsgBox(QStringLiteral("Impossibile Procedere\n") + e.descrizione(), Pulsanti::Ok, Icona::Critico,
               TitoloLibreria);
        return;
    }
    // The page is redrawn only when the document has a window.
    if (InterfacciaFinestra(m_cls).Finestra())
        InterfacciaFinestra(m_cls).Finestra()->VisualizzaPagina();
    accept();
}

// The dialog lives on the stack for the length of exec. The order matters: the defaults style
// first, then the defaults layout, the font, the example, and prepara last, so prepara's values
// win over the defaults.
int ApriDialogoCasellaTesto(clsModStampa &cls, const ModoDialogo &modo, const QString &titolo,
                            const std::function<void(TipoModulo_CasellaTesto &)> &prepara, QWidget *parent)
{
    TipoModulo_CasellaTesto d(cls, parent);
    d.setWindowTitle(titolo);
    d.ImpostaModo(modo);
    if (modo.operazione == ModoDialogo::Inserisci || modo.operazione == ModoDialogo::Predefiniti)
        d.impost_TipoCasellaTesto(InterfacciaFinestra(cls).Stili());
    if (modo.operazione == ModoDialogo::Predefiniti)
        d.LayoutPredefiniti();
    d.set_carattere();
    d.ShowEsempio();
    if (prepara)
        prepara(d);
    return d.exec();
}
