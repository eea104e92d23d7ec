// The geometry window's construction: its frames of boxes, lists and buttons, in the order
// the user moves through them, and the reactions wired to them.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cargeom.h"
#include "finestre/SeguiCaselle.h"
#include "cargeomSchizzi.h"
#include "core/FormatoProgetto.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TestoFile.h"

namespace {

// Background of Text1 and Text2, the two number boxes that run the archive look-ups. It keeps them
// apart from the button-face grey of the display boxes and the boxes not in use.
const QColor GialloChiaro(255, 255, 192);

// Eight entries in list order. "Registra" stores the list index plus one as the category, so A is
// 1 and H is 8. With nothing selected the index is -1 and the category stored is 0.
const char *const kCategorie[] = {
    "Categoria A      Ambienti ad uso residenziale",
    "Categoria B      Uffici",
    "Categoria C      Ambienti suscettibili di affollamento",
    "Categoria D      Ambienti ad uso commerciale",
    "Categoria E      Biblioteche, archivi, magazzini e ambienti ad uso industriale",
    "Categoria F      Rimesse e parcheggi (per autoveicoli di peso <= 30 kN)",
    "Categoria G      Rimesse e parcheggi (per autoveicoli di peso > 30 kN)",
    "Categoria H      Coperture",
};

} // namespace

// The constructor is private and reached only through FinestraUnica, which is a friend. The frames
// are built first, then the buttons, then the layout. The reactions are wired last, so no reaction
// runs while the boxes get their starting texts, the starting option and the empty list.
cargeom::cargeom(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cargeom"));
    setWindowTitle(QStringLiteral("Caratteristiche Geometriche - Solaio"));
    // Closing destroys the window, so every box, list and sketch is built afresh at the next
    // opening.
    setAttribute(Qt::WA_DeleteOnClose);

    // Built in this order, which is also the order the Tab key follows.
    QGroupBox *gSolaio = creaSolaio();
    QGroupBox *gStrutt = creaStruttura();
    QHBoxLayout *lCategoria = creaCategoria();
    QGroupBox *gSle = creaSle();
    QGroupBox *gProf = creaProfilo();
    QGroupBox *gMat = creaMateriale();

    Command1 = new QPushButton(QStringLiteral("Registra"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command3 = new QPushButton(QStringLiteral("Annulla"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command2 = new QPushButton(QStringLiteral("Help"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Command4 already exists here because creaSle built it above. None of the four buttons
    // becomes a default button, so Enter stays with the boxes, whose event filter moves to the
    // next box.
    for (QPushButton *b : {Command1, Command2, Command3, Command4})
        b->setAutoDefault(false);

    // Left column: floor, structure, category and serviceability. Right column: section, steel and
    // the button row. The stretches keep the frames packed at the top and the buttons at the left.
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(gSolaio);
    sinistra->addWidget(gStrutt);
    sinistra->addLayout(lCategoria);
    sinistra->addWidget(gSle);
    auto *destra = new QVBoxLayout;
    destra->addWidget(gProf);
    destra->addWidget(gMat);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command3);
    pulsanti->addWidget(Command2);
    pulsanti->addStretch();
    destra->addLayout(pulsanti);
    destra->addStretch();
    auto *tutto = new QHBoxLayout(this);
    tutto->addLayout(sinistra);
    tutto->addLayout(destra);

    collegaReazioni();
}

// Every box gets the window as its event filter, which is how Enter reaches Invio. The width
// limits keep the number boxes narrow; Text3 and Text4 lift the maximum afterwards.
QLineEdit *cargeom::casella(const QString &nome, const QString &testo, const QString &tip)
{
    auto *t = new QLineEdit(testo, this);
    t->setObjectName(nome);
    t->setMinimumWidth(72);
    t->setMaximumWidth(90);
    t->setToolTip(tip);
    t->installEventFilter(this);
    return t;
}

QLabel *cargeom::etichetta(const QString &testo)
{
    return new QLabel(testo, this);
}

// Both the Base and the Window roles take the colour, so the box shows it whichever role the style
// paints it with. The same helper serves the yellow look-up boxes and the grey inactive ones.
void cargeom::sfondo(QLineEdit *box, const QColor &colore)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, colore);
    pal.setColor(QPalette::Window, colore);
    box->setPalette(pal);
}

// The button colour of a default-constructed palette, which follows the application's current
// palette.
QColor cargeom::facciaPulsante()
{
    return QPalette().color(QPalette::Button);
}

QGroupBox *cargeom::creaSolaio()
{
    // Floor data.
    TxtLuce = casella(QStringLiteral("TxtLuce"));
    TxtAlfa = casella(QStringLiteral("TxtAlfa"));
    txtInterasse = casella(QStringLiteral("txtInterasse"));
    Label21 = new QLabel(QStringLiteral("(Pendenza  P= 0 %)"), this);
    Label21->setObjectName(QStringLiteral("Label21"));
    Picture2 = new PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // The size is fixed before the four sketches are drawn, because each is drawn once at exactly
    // this size and never scaled.
    Picture2->setFixedSize(186, 142);
    TP_Or = SchizzoSolaio(false, false, Picture2->size());
    TP_tav_Or = SchizzoSolaio(false, true, Picture2->size());
    TP_incl = SchizzoSolaio(true, false, Picture2->size());
    TP_tav_incl = SchizzoSolaio(true, true, Picture2->size());
    // The flat sketch without infill matches the starting state: "Solo profili metallici" checked
    // and no inclination typed.
    Picture2->image() = TP_Or;

    auto *gSolaio = new QGroupBox(QStringLiteral("Dati Solaio"), this);
    auto *lSolaio = new QGridLayout(gSolaio);
    lSolaio->addWidget(etichetta(QStringLiteral("Luce solaio")), 0, 0);
    lSolaio->addWidget(etichetta(QStringLiteral("L= m.")), 0, 1);
    lSolaio->addWidget(TxtLuce, 0, 2);
    lSolaio->addWidget(etichetta(QStringLiteral("Inclinazione")), 1, 0);
    // The label of the inclination reads alpha, as the Greek letter.
    lSolaio->addWidget(etichetta(QString(QChar(0x03B1)) + QStringLiteral("°   =")), 1, 1);
    lSolaio->addWidget(TxtAlfa, 1, 2);
    lSolaio->addWidget(Label21, 2, 0, 1, 3);
    lSolaio->addWidget(etichetta(QStringLiteral("Interasse Profili")), 3, 0);
    lSolaio->addWidget(etichetta(QStringLiteral("i = cm.")), 3, 1);
    lSolaio->addWidget(txtInterasse, 3, 2);
    lSolaio->addWidget(Picture2, 0, 3, 4, 1);
    return gSolaio;
}

// "Solo profili metallici" starts checked, so the three infill boxes start disabled and grey.
// "Registra" reads them only when Option1 is checked; otherwise the record keeps its previous
// infill values.
QGroupBox *cargeom::creaStruttura()
{
    // Structure.
    Option2 = new QRadioButton(QStringLiteral("Solo profili metallici"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option1 = new QRadioButton(QStringLiteral("Solaio con Tavelloni e sovrastante cls. di riempimento"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    // Set before collegaReazioni, so Option_Click does not run here.
    Option2->setChecked(true);
    txtPcls = casella(QStringLiteral("txtPcls"), QString(), QStringLiteral("Peso Specifico CLS di Riempimento"));
    txtHtav = casella(QStringLiteral("txtHtav"), QString(), QStringLiteral("Spessore Tavelloni"));
    txtPtav = casella(QStringLiteral("txtPtav"), QString(), QStringLiteral("Peso Specifico Tavelloni"));
    for (QLineEdit *t : {txtPcls, txtHtav, txtPtav}) {
        t->setEnabled(false);
        sfondo(t, facciaPulsante());
    }
    auto *gStrutt = new QGroupBox(QStringLiteral("Elementi Strutturali"), this);
    auto *lStrutt = new QGridLayout(gStrutt);
    lStrutt->addWidget(Option2, 0, 0, 1, 6);
    lStrutt->addWidget(Option1, 1, 0, 1, 6);
    lStrutt->addWidget(etichetta(QStringLiteral("P.CLS. daN/mc")), 2, 0);
    lStrutt->addWidget(txtPcls, 2, 1);
    lStrutt->addWidget(etichetta(QStringLiteral("H Tav.cm")), 2, 2);
    lStrutt->addWidget(txtHtav, 2, 3);
    lStrutt->addWidget(etichetta(QStringLiteral("P.Tav. daN/mc")), 2, 4);
    lStrutt->addWidget(txtPtav, 2, 5);
    return gStrutt;
}

// The eight categories are filled in from kCategorie, in their table order.
QHBoxLayout *cargeom::creaCategoria()
{
    // Building category.
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    for (const char *c : kCategorie)
        Combo2->addItem(QString::fromUtf8(c));
    // No category is shown until a record is displayed. "Registra" with no category still selected
    // would store 0.
    Combo2->setCurrentIndex(-1);
    // The list has no casella call, so the filter is installed here to give it the same Enter
    // handling as the boxes.
    Combo2->installEventFilter(this);
    auto *lCategoria = new QHBoxLayout;
    lCategoria->addWidget(etichetta(QStringLiteral("Categoria Edificio")));
    lCategoria->addWidget(Combo2, 1);
    return lCategoria;
}

// The starting texts are a camber of 0 and ratios of 250 for L/Dmax and 300 for L/D2. These are
// only what a new window shows before a record is displayed.
QGroupBox *cargeom::creaSle()
{
    // Serviceability data.
    txtMonta = casella(QStringLiteral("txtMonta"), QStringLiteral("0"), QStringLiteral("Monta Iniziale"));
    txtRmax = casella(QStringLiteral("txtRmax"), QStringLiteral("250"), QStringLiteral("Rapporto L/Dmax"));
    txtR2 = casella(QStringLiteral("txtR2"), QStringLiteral("300"), QStringLiteral("Rapporto L/D2"));
    Command4 = new QPushButton(QStringLiteral("?"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    auto *gSle = new QGroupBox(QStringLiteral("Dati per SLE"), this);
    auto *lSle = new QGridLayout(gSle);
    const QString delta(QChar(0x03B4));
    lSle->addWidget(etichetta(QStringLiteral("c")), 0, 0);
    lSle->addWidget(etichetta(QStringLiteral("Monta In.          cm.")), 0, 1);
    lSle->addWidget(txtMonta, 0, 2);
    lSle->addWidget(etichetta(QStringLiteral("Rmax =")), 1, 0);
    lSle->addWidget(etichetta(delta + QStringLiteral("   =")), 1, 1);
    lSle->addWidget(txtRmax, 1, 2);
    lSle->addWidget(etichetta(QStringLiteral("R2 =")), 2, 0);
    lSle->addWidget(txtR2, 2, 2);
    // The "?" button spans the three rows of the serviceability frame.
    lSle->addWidget(Command4, 0, 3, 3, 1);
    return gSle;
}

// Text4 starts with a placeholder text, before any look-up writes into it.
QGroupBox *cargeom::creaProfilo()
{
    // Section.
    Text1 = casella(QStringLiteral("Text1"));
    sfondo(Text1, GialloChiaro);
    Text4 = casella(QStringLiteral("Text4"), QStringLiteral("categoria . . . . . . . . . . ."));
    // Indexed like txtProf: element 0 is unused and 1 to 13 label the thirteen boxes.
    const char *const etichetteProf[] = {
        nullptr,      "Sigla:",     "h (mm) =", "b (mm) =",   "tw (mm) =",  "tf (mm) =", "A (cm²) =",
        "M (daN/m)=", "Iy       =", "Wy    =",  "iy       =", "Iz       =", "Wz     =",  "iz        ="};
    auto *gProf = new QGroupBox(QStringLiteral("Profilo"), this);
    auto *lProf = new QGridLayout(gProf);
    lProf->addWidget(etichetta(QStringLiteral("Numero")), 0, 0);
    lProf->addWidget(Text1, 0, 1);
    lProf->addWidget(Text4, 0, 2, 1, 4);
    for (int i = 1; i <= 13; ++i) {
        txtProf[i] = casella(QStringLiteral("txtProf_%1").arg(i));
        // The first seven values go in columns 0 and 1, rows 1 to 7; the other six go in columns 2
        // and 3, rows 1 to 6. For example, i = 9 gives riga 1 + 8 % 7 = 2 and colonna 2 * (8 / 7)
        // = 2.
        const int riga = 1 + (i - 1) % 7, colonna = 2 * ((i - 1) / 7);
        lProf->addWidget(etichetta(QString::fromUtf8(etichetteProf[i])), riga, colonna);
        lProf->addWidget(txtProf[i], riga, colonna + 1);
    }
    // txtProf[1] holds the section's name as text. "Registra" reads only boxes 2 to 13 as numbers,
    // so only this box needs the length limit of the project file.
    LimitaTestoFile(txtProf[1], FormatoProgetto::MaxTesto); // the section's name in the project file
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(160, 170);
    Picture1->image() = DisegnoSezioneTrave(Picture1->size());
    // The section drawing takes columns 4 and 5, alongside all seven rows of values.
    lProf->addWidget(Picture1, 1, 4, 7, 2);
    return gProf;
}

QGroupBox *cargeom::creaMateriale()
{
    // Steel.
    Text2 = casella(QStringLiteral("Text2"));
    sfondo(Text2, GialloChiaro);
    Text3 = casella(QStringLiteral("Text3"), QStringLiteral("descrizione . . . . . . . . . . ."));
    // Text3 is created just above and Text4 in creaProfilo, which must run first. Their maximum
    // width is lifted so the descriptions fill their four-column span.
    for (QLineEdit *t : {Text3, Text4}) {
        // Display boxes: filled by the look-ups and by the display of the record.
        t->setReadOnly(true);
        t->setMaximumWidth(QWIDGETSIZE_MAX);
        sfondo(t, facciaPulsante());
    }
    auto *gMat = new QGroupBox(QStringLiteral("Materiale"), this);
    auto *lMat = new QGridLayout(gMat);
    lMat->addWidget(etichetta(QStringLiteral("Numero")), 0, 0);
    lMat->addWidget(Text2, 0, 1);
    lMat->addWidget(Text3, 0, 2, 1, 4);
    // The labels are rich text, so the subscripts show. Element 0 is unused, matching txtMat.
    const QString etichetteMat[] = {QString(), QStringLiteral("f<sub>y,k</sub> (N/mm²)"),
                                    QStringLiteral("f<sub>t,k</sub> (N/mm²)"), QStringLiteral("E (N/mm²)")};
    for (int i = 1; i <= 3; ++i) {
        txtMat[i] = casella(QStringLiteral("txtMat_%1").arg(i));
        // The three steel values sit side by side in row 1, each label followed by its box:
        // columns 0 and 1, 2 and 3, 4 and 5.
        lMat->addWidget(etichetta(etichetteMat[i]), 1, 2 * (i - 1));
        lMat->addWidget(txtMat[i], 1, 2 * (i - 1) + 1);
    }
    return gMat;
}

// Every box except Text3, Text4 and txtProf[1] is wired here.
void cargeom::collegaReazioni()
{
    // Reactions: the same for an edit by the user and for a value written by the program.
    connect(TxtAlfa, &QLineEdit::textChanged, this, &cargeom::TxtAlfa_Change);
    for (QLineEdit *t : {TxtLuce, txtInterasse, txtPcls, txtHtav, txtPtav, txtMonta, txtRmax, txtR2})
        connect(t, &QLineEdit::textChanged, this, &cargeom::Modifica);
    for (int i = 1; i <= 13; ++i)
        connect(txtProf[i], &QLineEdit::textChanged, this, &cargeom::Modifica);
    for (int i = 1; i <= 3; ++i)
        connect(txtMat[i], &QLineEdit::textChanged, this, &cargeom::Modifica);
    connect(Text1, &QLineEdit::textChanged, this, &cargeom::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &cargeom::Text2_Change);
    // Switching the option emits toggled on both buttons, one turned off and one turned on. Only
    // the one turned on runs Option_Click, so it runs once per switch.
    for (QRadioButton *o : {Option1, Option2})
        connect(o, &QRadioButton::toggled, this, [this](bool scelta) {
            if (scelta)
                Option_Click();
        });
    // currentIndexChanged also fires when the program sets the index, for example while the record
    // is displayed.
    connect(Combo2, &QComboBox::currentIndexChanged, this, &cargeom::Combo2_Click);
    // A lambda because Command1_Click returns a bool that the signal has no use for.
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &cargeom::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &cargeom::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &cargeom::Command4_Click);
    // Last, so that it compares once every reaction above has run.
    FinestraFiglia::SeguiCaselle(this, [this] { Modifica(); });
}
