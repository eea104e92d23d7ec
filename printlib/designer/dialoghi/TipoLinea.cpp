// The line dialog: its controls, the mode a caption names, what OK hands on, the action of
// OK and the vertex-list controls, with the built-in vertex editor.
#include "TipoLinea.h"

#include "CampioniStile.h"
#include "CampioniStileTela.h"
#include "ControlliDialogo.h"
#include "EstraiValore.h"
#include "FinestraAnteprima.h"
#include "ModuloFunzioniGeometria.h"
#include "ApplicaLinee.h"
#include "StiliPredefiniti.h"
#include "clsModStampa.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Tooltips of the six swatches; a swatch's index is the line type text that Label8 holds once it
// is chosen.
const char *const suggerimenti[6] = {"Trasparente", "Linea Continua", "Tratteggiato",
                                     "Punteggiato", "Tratto-Punto",   "Tratto-Punto-Punto"};
// The chosen swatch is filled with ciano, every other with bianco.
const QColor bianco(255, 255, 255), ciano(0, 128, 128);

using Controlli::Etichetta;
using Controlli::Nuovo;

// Parses with the regional rules; text that is no number gives the fallback.
double Numero(const QString &t, double altrimenti)
{
    return Regionale::ToNumber(t).value_or(altrimenti);
}

// A painted surface: swatches and the preview.
class Superficie : public Dipinto<QWidget>
{
public:
    // Each paint calls the drawing callback with the whole widget rectangle; the click callback is
    // optional and reacts to the left button only.
    Superficie(QWidget *parent, std::function<void(QPainter &, const QRect &)> disegna,
               std::function<void()> click = {})
        : Dipinto<QWidget>(parent), m_disegna(std::move(disegna)), m_click(std::move(click))
    {
    }

protected:
    void Dipingi(QPaintEvent *) override
    {
        QPainter p(this);
        m_disegna(p, rect());
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        if (m_click && e->button() == Qt::LeftButton)
            m_click();
    }

private:
    std::function<void(QPainter &, const QRect &)> m_disegna;
    std::function<void()> m_click;
};

// The built-in vertex editor: two number boxes, a confirming button and "Esci".
std::optional<std::pair<double, double>> EditorIncorporato(QWidget *parent, const RichiestaVertice &r)
{
    QDialog d(parent);
    d.setObjectName(QStringLiteral("CoordVert"));
    d.setWindowTitle(r.titolo);
    auto *v = new QVBoxLayout(&d);
    auto *f = Nuovo<QGroupBox>(&d, QStringLiteral("Frame4"));
    f->setTitle(r.cornice);
    auto *g = new QGridLayout(f);
    auto *x = Nuovo<QLineEdit>(f, QStringLiteral("Text1"));
    auto *y = Nuovo<QLineEdit>(f, QStringLiteral("Text2"));
    g->addWidget(Etichetta(f, "Label11", QStringLiteral("X =")), 0, 0);
    g->addWidget(x, 0, 1);
    g->addWidget(Etichetta(f, "Label10", QStringLiteral("Y =")), 1, 0);
    g->addWidget(y, 1, 1);
    v->addWidget(f);
    auto *ok = Nuovo<QPushButton>(&d, QStringLiteral("Command1"));
    ok->setText(r.pulsante);
    auto *esci = Nuovo<QPushButton>(&d, QStringLiteral("Command2"));
    esci->setText(QStringLiteral("Esci"));
    auto *h = new QHBoxLayout;
    h->addWidget(ok);
    h->addWidget(esci);
    v->addLayout(h);
    x->setText(r.x.trimmed());
    y->setText(r.y.trimmed());
    // A locked editor only shows the vertex: Command7 uses it to confirm a deletion.
    x->setEnabled(!r.bloccato);
    y->setEnabled(!r.bloccato);
    // Enter walks from X to Y to the confirming button.
    ImpostaRegolaCasella(x, RegolaCasella::Decimale, y);
    ImpostaRegolaCasella(y, RegolaCasella::Decimale, ok);
    ImpostaGrandezza(x, Grandezza::Misura);
    ImpostaGrandezza(y, Grandezza::Misura);
    LarghezzaPerTitolo(&d);
    for (QPushButton *b : {ok, esci})
        b->setAutoDefault(false);
    // Stays empty when the user leaves through Esci or closes the window, which is how callers
    // tell a cancel.
    std::optional<std::pair<double, double>> esito;
    QObject::connect(esci, &QPushButton::clicked, &d, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, &d, [&] {
        if (!ControllaLimitiDialogo(&d, TitoloLibreria))
            return;
        const std::optional<double> vx = Regionale::ToNumber(x->text()), vy = Regionale::ToNumber(y->text());
        // Both texts must parse and be admitted measures; otherwise a message is shown and the
        // editor stays open with the values as typed.
        if (!vx || !vy || !NumeroAmmesso(x->text()) || !NumeroAmmesso(y->text())) {
            Beep();
            MsgBox(QStringLiteral("Inserire coordinate con formato numerico corretto"), Pulsanti::Ok, Icona::Nessuna,
                   TitoloLibreria);
            return;
        }
        esito = std::pair{*vx, *vy};
        d.accept();
    });
    d.exec();
    return esito;
}

// Empty by default; while empty, every vertex request goes to the built-in editor.
EditorVertice editorVertice;

} // namespace

// The replacement serves every later line dialog; passing an empty function brings back the
// built-in editor.
void ImpostaEditorVertice(EditorVertice f)
{
    editorVertice = std::move(f);
}

// Worked example: "Arco" in properties with vari set gives Vari with "Arco". "Impostazioni Righe"
// with vari set falls through to the default result, as does any kind other than the four named
// ones. Predefiniti ignores the kind altogether.
ModoLinea ModoDiLinea(const ModoDialogo &modo)
{
    if (modo.operazione == ModoDialogo::Predefiniti)
        return {ModoLinea::Predefiniti, QString()};
    const bool righe = modo.tipo == QLatin1String("Impostazioni Righe");
    if (!righe && modo.tipo != QLatin1String("Linea") && modo.tipo != QLatin1String("Arco")
        && modo.tipo != QLatin1String("Polilinea"))
        return {};
    if (modo.operazione == ModoDialogo::Inserisci)
        return {ModoLinea::Inserisci, modo.tipo};
    if (modo.operazione == ModoDialogo::Proprieta && !modo.vari)
        return {ModoLinea::Uno, modo.tipo};
    if (modo.operazione == ModoDialogo::Proprieta && !righe)
        return {ModoLinea::Vari, modo.tipo};
    return {};
}

TipoLinea::TipoLinea(clsModStampa &cls, QWidget *parent)
    : QDialog(parent), m_cls(cls), m_aperto(DialogoStile::Linea, *this)
{
    setObjectName(QStringLiteral("TipoLinea"));
    setWindowTitle(QStringLiteral("Caratteristiche Generali Linee, Polilinee, Archi"));
    setModal(true);
    Controlli::SfondoDialogo(this);
    auto *v = new QVBoxLayout(this);

    // Line type, colour and width.
    Frame3 = Nuovo<QGroupBox>(this, QStringLiteral("Frame3"));
    Frame3->setTitle(QStringLiteral("Tratto Contorno"));
    auto *f3 = new QGridLayout(Frame3);
    auto *campioni = new QHBoxLayout;
    // Label8 starts as "Vari", so no swatch is highlighted until a type is chosen or filled in.
    for (int i = 0; i < 6; ++i) {
        picture1[i] = new Superficie(
            Frame3,
            [this, i](QPainter &p, const QRect &r) {
                const bool scelto = Label8->text() == QString::number(i);
                p.fillRect(r, scelto ? ciano : bianco);
                // The line type as the page draws it.
                CampioneTratto(p, QPointF(r.left() + 4, r.center().y()), QPointF(r.right() - 4, r.center().y()),
                               TipoContDelCampione(i), PixelCampione(2.0), 0);
                p.setPen(Qt::gray);
                p.drawRect(r.adjusted(0, 0, -1, -1));
            },
            [this, i] { picture1_Click(i); });
        picture1[i]->setObjectName(QStringLiteral("picture1_%1").arg(i));
        picture1[i]->setToolTip(QString::fromLatin1(suggerimenti[i]));
        picture1[i]->setFixedSize(56, 22);
        campioni->addWidget(picture1[i]);
    }
    campioni->addStretch();
    f3->addLayout(campioni, 0, 0, 1, 6);
    Command4 = Nuovo<QPushButton>(Frame3, QStringLiteral("Command4"));
    Command4->setText(QStringLiteral("Colore Linea"));
    // Label2 holds the colour and Label8 the line type, each as text; both stay hidden. Valori
    // hands them on, and "Vari" in either means the value differs among the selection.
    Label2 = Etichetta(Frame3, "Label2", QStringLiteral("Vari"));
    Label8 = Etichetta(Frame3, "Label8", QStringLiteral("Vari"));
    Label2->hide();
    Label8->hide();
    Text4 = Nuovo<QLineEdit>(Frame3, QStringLiteral("Text4"));
    // A read-only, frameless, unfocusable box serving as the width's caption; Valori does not hand
    // it on.
    Text4->setText(QStringLiteral("Spessore: mm."));
    Text4->setReadOnly(true);
    Text4->setFrame(false);
    Text4->setFocusPolicy(Qt::NoFocus);
    Text4->setStyleSheet(QStringLiteral("background: transparent"));
    Text4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1 = Nuovo<QLineEdit>(Frame3, QStringLiteral("Text1"));
    Text1->setText(QStringLiteral("0"));
    Text1->setMaximumWidth(70);
    f3->addWidget(Command4, 1, 0, 1, 2);
    f3->addWidget(Label2, 1, 2);
    f3->addWidget(Label8, 1, 3);
    f3->addWidget(Text4, 1, 4);
    f3->addWidget(Text1, 1, 5);
    v->addWidget(Frame3);

    // Preview.
    Frame1 = Nuovo<QGroupBox>(this, QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("Anteprima"));
    auto *f1 = new QVBoxLayout(Frame1);
    Picture4 = new Superficie(Frame1, [this](QPainter &p, const QRect &r) { DisegnaAnteprima(p, r); });
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setMinimumSize(300, 110);
    txtInfo = Nuovo<QLineEdit>(Frame1, QStringLiteral("txtInfo"));
    txtInfo->setReadOnly(true);
    txtInfo->setAlignment(Qt::AlignCenter);
    QPalette blu = txtInfo->palette();
    blu.setColor(QPalette::Text, QColor(0, 0, 255));
    txtInfo->setPalette(blu);
    // Hidden store of the width times ten, kept up to date by the Text1 handler.
    Label1 = Etichetta(Frame1, "Label1", QStringLiteral("Vari"));
    Label1->hide();
    f1->addWidget(Picture4, 1);
    f1->addWidget(txtInfo);
    f1->addWidget(Label1);
    v->addWidget(Frame1, 1);

    // End points.
    Frame4 = Nuovo<QGroupBox>(this, QStringLiteral("Frame4"));
    Frame4->setTitle(QStringLiteral("Linea"));
    auto *f4 = new QGridLayout(Frame4);
    Label3 = Etichetta(Frame4, "Label3", QStringLiteral("Dal Punto       X1 ="));
    Text5 = Nuovo<QLineEdit>(Frame4, QStringLiteral("Text5"));
    Label4 = Etichetta(Frame4, "Label4", QStringLiteral("Y1 ="));
    Text6 = Nuovo<QLineEdit>(Frame4, QStringLiteral("Text6"));
    Label6 = Etichetta(Frame4, "Label6", QStringLiteral("Al  Punto        X2 ="));
    Text2 = Nuovo<QLineEdit>(Frame4, QStringLiteral("Text2"));
    Label7 = Etichetta(Frame4, "Label7", QStringLiteral("Y2 ="));
    Text3 = Nuovo<QLineEdit>(Frame4, QStringLiteral("Text3"));
    Label11 = Etichetta(Frame4, "Label11", QStringLiteral("Al  Punto        X3 ="));
    Text7 = Nuovo<QLineEdit>(Frame4, QStringLiteral("Text7"));
    Label10 = Etichetta(Frame4, "Label10", QStringLiteral("Y3 ="));
    Text8 = Nuovo<QLineEdit>(Frame4, QStringLiteral("Text8"));
    const QList<std::pair<QLabel *, QLineEdit *>> righe = {{Label3, Text5}, {Label4, Text6},  {Label6, Text2},
                                                           {Label7, Text3}, {Label11, Text7}, {Label10, Text8}};
    for (int k = 0; k < righe.size(); ++k) {
        // Placement: pair k goes to row k/2, X-column pairs to columns 0–1 and Y-column pairs to
        // columns 2–3. For example, k = 3 (Label7, Text3) lands in row 1, columns 2 and 3.
        f4->addWidget(righe.at(k).first, k / 2, (k % 2) * 2);
        f4->addWidget(righe.at(k).second, k / 2, (k % 2) * 2 + 1);
    }
    Frame4->hide();
    v->addWidget(Frame4);

    v->addWidget(CreaVertici());

    v->addWidget(CreaGriglia());

    // Defaults: a picture of line styles in place of the coordinates.
    Frame6 = Nuovo<QGroupBox>(this, QStringLiteral("Frame6"));
    Frame6->setTitle(QStringLiteral("Impostazioni di Default"));
    auto *f6 = new QVBoxLayout(Frame6);
    // Five samples, types 1 to 5, each at PixelCampione(k) width, spaced at k/6 of the height: in
    // a 60-pixel box they sit at 10, 20, 30, 40 and 50 pixels from the top.
    auto *figura = new Superficie(Frame6, [](QPainter &p, const QRect &r) {
        p.fillRect(r, Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        for (int k = 1; k <= 5; ++k) {
            const int y = r.top() + k * r.height() / 6;
            CampioneTratto(p, QPointF(r.left() + 10, y), QPointF(r.right() - 10, y), TipoContDelCampione(k),
                           PixelCampione(k), 0x800000);
        }
    });
    figura->setMinimumHeight(70);
    f6->addWidget(figura);
    Frame6->hide();
    v->addWidget(Frame6);

    auto *pulsanti = new QHBoxLayout;
    Command1 = Nuovo<QPushButton>(this, QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("OK"));
    Command2 = Nuovo<QPushButton>(this, QStringLiteral("Command2"));
    Command2->setText(QStringLiteral("Annulla"));
    pulsanti->addStretch();
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);
    // Command3, Command6 and Command7 are created by CreaVertici above, which must run before this
    // loop and before CollegaControlli.
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command6, Command7})
        b->setAutoDefault(false);

    CollegaControlli();

    // With both lists still empty, this disables Modifica and Elimina and sets Inserisci's tooltip
    // to "before vertex 1".
    AggiornaPulsantiVertici();
    resize(420, 330);
}

// The frame of the vertices of a polyline.
QGroupBox *TipoLinea::CreaVertici()
{
    Frame5 = Nuovo<QGroupBox>(this, QStringLiteral("Frame5"));
    Frame5->setTitle(QStringLiteral("Coordinate Vertici Polilinea"));
    auto *f5 = new QGridLayout(Frame5);
    f5->addWidget(new QLabel(QStringLiteral("X"), Frame5), 0, 0, Qt::AlignHCenter);
    f5->addWidget(new QLabel(QStringLiteral("Y"), Frame5), 0, 1, Qt::AlignHCenter);
    // X goes in column 0 and Y in column 1, each list spanning the three rows beside the buttons.
    // A click in either list selects the same row in both.
    for (int c = 0; c < 2; ++c) {
        List1[c] = Nuovo<QListWidget>(Frame5, QStringLiteral("List1_%1").arg(c));
        List1[c]->setFont(QFont(QStringLiteral("Courier New"), 8));
        List1[c]->setMinimumHeight(90);
        f5->addWidget(List1[c], 1, c, 3, 1);
        connect(List1[c], &QListWidget::itemClicked, this, [this, c] { List1_Click(c); });
    }
    Command6 = Nuovo<QPushButton>(Frame5, QStringLiteral("Command6"));
    Command6->setText(QStringLiteral("Inserisci"));
    Command3 = Nuovo<QPushButton>(Frame5, QStringLiteral("Command3"));
    Command3->setText(QStringLiteral("Modifica"));
    Command7 = Nuovo<QPushButton>(Frame5, QStringLiteral("Command7"));
    Command7->setText(QStringLiteral("Elimina"));
    f5->addWidget(Command6, 1, 2);
    f5->addWidget(Command3, 2, 2);
    f5->addWidget(Command7, 3, 2);
    Frame5->hide();
    return Frame5;
}

// The frame of the row grid of the document body.
QGroupBox *TipoLinea::CreaGriglia()
{
    Frame2 = Nuovo<QGroupBox>(this, QStringLiteral("Frame2"));
    Frame2->setTitle(QStringLiteral("Impostazioni Righe"));
    auto *f2 = new QGridLayout(Frame2);
    Text13 = Nuovo<QLineEdit>(Frame2, QStringLiteral("Text13"));
    Text12 = Nuovo<QLineEdit>(Frame2, QStringLiteral("Text12"));
    // The row height starts at 7 mm and the row count empty; both switches start on.
    Text12->setText(QStringLiteral("7"));
    Check1 = Nuovo<QCheckBox>(Frame2, QStringLiteral("Check1"));
    Check1->setText(QStringLiteral("Linee Verticali"));
    Check1->setChecked(true);
    Check2 = Nuovo<QCheckBox>(Frame2, QStringLiteral("Check2"));
    Check2->setText(QStringLiteral("Linee Orizzontali"));
    Check2->setChecked(true);
    f2->addWidget(new QLabel(QStringLiteral("N° Righe x Pagina"), Frame2), 0, 0);
    f2->addWidget(Text13, 0, 1);
    f2->addWidget(Check1, 0, 2);
    f2->addWidget(new QLabel(QStringLiteral("Altezza Righe (mm.)"), Frame2), 1, 0);
    f2->addWidget(Text12, 1, 1);
    f2->addWidget(Check2, 1, 2);
    Frame2->hide();
    return Frame2;
}

// The keys of the boxes and the controls' actions.
void TipoLinea::CollegaControlli()
{
    // Keys: decimal boxes turn "." into ","; Enter walks the points to OK.
    ImpostaRegolaCasella(Text5, RegolaCasella::Decimale, Text6);
    ImpostaRegolaCasella(Text6, RegolaCasella::Decimale, Text2);
    ImpostaRegolaCasella(Text2, RegolaCasella::Decimale, Text3);
    // Enter on Y2 has no fixed next box; the returnPressed handler below chooses it.
    ImpostaRegolaCasella(Text3, RegolaCasella::Decimale);
    ImpostaRegolaCasella(Text7, RegolaCasella::Decimale, Text8);
    ImpostaRegolaCasella(Text8, RegolaCasella::Decimale, Command1);
    ImpostaRegolaCasella(Text1, RegolaCasella::Decimale);
    ImpostaRegolaCasella(Text12, RegolaCasella::Decimale);
    ImpostaRegolaCasella(Text13, RegolaCasella::Intero);
    // What each box takes: points, width and row height are measures, the rows a count. The
    // row preview is drawn as the boxes change: a value beyond the limits never gets there.
    for (QLineEdit *b : {Text5, Text6, Text2, Text3, Text7, Text8, Text12})
        ImpostaGrandezza(b, Grandezza::Misura);
    // A negative width would be stored and drawn as no width at all (0 is one pixel); a page
    // has at least one row.
    ImpostaGrandezza(Text1, ValoreCasella::MisuraNonNegativa);
    ImpostaGrandezza(Text13, ValoreCasella::ConteggioPositivo);
    // The previews take the width and the rows only within the boxes' limits: a width that is no
    // number is 0, a row height or a count of rows that is none is 1.
    AlimentaCampione(Text1, *ValoreNeiLimiti(0.0, ValoreCasella::MisuraNonNegativa), [this](const ValoreVerificato &v) {
        // Each callback stores the checked value in its member and redraws the preview, which
        // reads these members rather than the box texts.
        m_spessore = v;
        Anteprima();
    });
    AlimentaCampione(Text12, *ValoreNeiLimiti(1.0, ValoreCasella::Misura), [this](const ValoreVerificato &v) {
        m_altezzaRighe = v;
        Anteprima();
    });
    AlimentaCampione(Text13, *ValoreNeiLimiti(1.0, ValoreCasella::ConteggioPositivo), [this](const ValoreVerificato &v) {
        m_righe = v;
        Anteprima();
    });
    // The third point follows only when it shows.
    connect(Text3, &QLineEdit::returnPressed, this, [this] {
        // isVisibleTo looks only at whether the box shows within this dialog, so the check works
        // before the dialog itself is on screen.
        if (Text7->isVisibleTo(this))
            SelezionaCasella(Text7);
        else
            Command1->setFocus();
    });

    connect(Command1, &QPushButton::clicked, this, &TipoLinea::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command4, &QPushButton::clicked, this, &TipoLinea::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &TipoLinea::Command6_Click);
    connect(Command3, &QPushButton::clicked, this, &TipoLinea::Command3_Click);
    connect(Command7, &QPushButton::clicked, this, &TipoLinea::Command7_Click);
    connect(Text1, &QLineEdit::textChanged, this, [this] {
        // A width that is no number counts as 0 here.
        const double w = Numero(Text1->text(), 0);
        // A thick line is drawn continuous, unless it is no line at all.
        if (w > 1 && Label8->text() != QLatin1String("0"))
            picture1_Click(1);
        // 0.3 mm is stored as 3 in the locale's number text.
        Label1->setText(Regionale::TestoNumero(w * 10));
        Anteprima();
    });
    for (QLineEdit *b : {Text5, Text6, Text2, Text3})
        connect(b, &QLineEdit::textChanged, this, [this] {
            // Only while Frame4 carries the title "Linea" does a change in the coordinates refresh
            // the info line; under any other title it is left as is.
            if (Frame4->title() == QLatin1String("Linea"))
                MostraInfoLinea();
        });
    for (QCheckBox *c : {Check1, Check2})
        connect(c, &QCheckBox::toggled, this, &TipoLinea::Anteprima);
}

TipoLinea::~TipoLinea() = default;

// Keys are the object names of nine boxes and the three hidden labels, plus "List1(0)" and
// "List1(1)" for each list's rows and current row (−1 when none), and 1 or 0 for each switch.
// Text4 and txtInfo are not handed on.
ValoriDialogo TipoLinea::Valori() const
{
    ValoriDialogo v;
    v.modo = m_modo;
    for (const QLineEdit *b : {Text1, Text2, Text3, Text5, Text6, Text7, Text8, Text12, Text13})
        v.testi.insert(b->objectName(), b->text());
    for (const QLabel *l : {Label1, Label2, Label8})
        v.testi.insert(l->objectName(), l->text());
    for (int c = 0; c < 2; ++c) {
        QStringList righe;
        for (int i = 0; i < List1[c]->count(); ++i)
            righe << List1[c]->item(i)->text();
        v.righe.insert(QStringLiteral("List1(%1)").arg(c), righe);
        v.selezione.insert(QStringLiteral("List1(%1)").arg(c), List1[c]->currentRow());
    }
    v.spunte.insert(QStringLiteral("Check1"), Check1->isChecked() ? 1 : 0);
    v.spunte.insert(QStringLiteral("Check2"), Check2->isChecked() ? 1 : 0);
    return v;
}

// ---------------------------------------------------------------- OK and the other controls

void TipoLinea::Command1_Click()
{
    const QString t = windowTitle();
    // The mode is worked out once from m_modo, before the checks, and captured by the action
    // below.
    const ModoLinea m = ModoDiLinea(m_modo);
    if (!ControllaLimitiDialogo(this, TitoloLibreria) || !controlladati() || !ControllaCaselleDialogo(this, t))
        return;
    ApplicaEChiudi(*this, m_cls, t, [&] {
        QString tipo = m.tipo;
        switch (m.modo) {
        // The defaults are written into the window's shared styles, not into any object on the
        // page.
        case ModoLinea::Predefiniti: set_carattGenLinee(InterfacciaFinestra(m_cls).Stili()); break;
        case ModoLinea::Uno: m_cls.set_tipoOggetto(tipo); break;
        case ModoLinea::Vari: m_cls.set_tipoOggetti(tipo); break;
        case ModoLinea::Inserisci:
            // Nothing is added when CostruisciStringa gives no string.
            if (const std::optional<QString> s = CostruisciStringa(tipo, Valori(), FormaScrittura::Inserimento))
                m_cls.AggiungiClasseComando(tipo, *s);
            break;
        case ModoLinea::Nessuno: break;
        }
    });
}

void TipoLinea::Command4_Click()
{
    // "Vari" or any text that is no number offers 0 as the starting colour.
    const qint32 attuale = qint32(Numero(Label2->text(), 0));
    if (const std::optional<qint32> c = ScegliColore(this, attuale)) {
        // The chosen colour replaces the text while the label stays hidden; a cancelled chooser
        // changes nothing.
        Label2->hide();
        Label2->setText(QString::number(*c));
        Anteprima();
    }
}

void TipoLinea::List1_Click(int colonna)
{
    const int r = List1[colonna]->currentRow();
    // Keeps the X and Y rows paired: whichever list was clicked, the other one selects the same
    // row.
    List1[1 - colonna]->setCurrentRow(r);
    AggiornaPulsantiVertici();
}

void TipoLinea::AggiornaPulsantiVertici()
{
    const int r = List1[0]->currentRow();
    Command3->setEnabled(r >= 0);
    Command7->setEnabled(r >= 0);
    // Vertices are numbered from 1: with row 2 selected, the tooltip reads "dopo il N.3".
    Command6->setToolTip(r < 0 ? QStringLiteral("Inserisci Vertice Prima del N. 1")
                               : QStringLiteral("Inserisci Vertice dopo il N.") + QString::number(r + 1));
}

void TipoLinea::Command6_Click()
{
    const int r = List1[0]->currentRow();
    RichiestaVertice q;
    q.titolo = QStringLiteral("Coordinate Vertici Polilinea");
    q.cornice = r < 0 ? QStringLiteral("Inserisci Vertice Prima del N. 1")
                      : QStringLiteral("Inserisci Vertice dopo il N.") + QString::number(r + 1);
    q.pulsante = QStringLiteral("Registra");
    const auto esito = editorVertice ? editorVertice(this, q) : EditorIncorporato(this, q);
    if (esito) {
        // The vertex goes at r + 1 in both lists: with no selection (−1) it becomes the first;
        // with row 2 selected it lands at row 3, after vertex 3.
        List1[0]->insertItem(r + 1, RigaVertice(esito->first));
        List1[1]->insertItem(r + 1, RigaVertice(esito->second));
    }
    // Whenever the lists hold a vertex, the last row is selected and mirrored afterwards, whether
    // or not the editor confirmed anything.
    if (List1[0]->count() > 0) {
        List1[0]->setCurrentRow(List1[0]->count() - 1);
        List1_Click(0);
    }
}

std::optional<std::pair<double, double>> TipoLinea::ChiediVerticeScelto(QPushButton *comando, const QString &pulsante,
                                                                    bool bloccato)
{
    const int r = List1[0]->currentRow();
    // With no row selected, the calling button is disabled and nothing is asked.
    if (r < 0) {
        Beep();
        comando->setEnabled(false);
        return std::nullopt;
    }
    RichiestaVertice q;
    q.titolo = QStringLiteral("Coordinate Vertici Polilinea");
    q.cornice = QStringLiteral("Coordinate Vertice N.") + QString::number(r + 1);
    q.pulsante = pulsante;
    // The editor opens on the row's current texts; Modifica lets them be changed, while Elimina
    // shows them locked.
    q.x = List1[0]->item(r)->text();
    q.y = List1[1]->item(r)->text();
    q.bloccato = bloccato;
    return editorVertice ? editorVertice(this, q) : EditorIncorporato(this, q);
}

void TipoLinea::Command3_Click()
{
    // The row is read before the editor opens; the editor is modal, so the same row is rewritten
    // afterwards.
    const int r = List1[0]->currentRow();
    if (const auto esito = ChiediVerticeScelto(Command3, QStringLiteral("Registra Modifica"), false)) {
        List1[0]->item(r)->setText(RigaVertice(esito->first));
        List1[1]->item(r)->setText(RigaVertice(esito->second));
    }
}

void TipoLinea::Command7_Click()
{
    const int r = List1[0]->currentRow();
    // Any pair returned from the locked editor counts as confirmation; the row is then taken from
    // both lists and deleted.
    if (ChiediVerticeScelto(Command7, QStringLiteral("Conferma Elimina"), true)) {
        delete List1[0]->takeItem(r);
        delete List1[1]->takeItem(r);
        // Clearing the selection and refreshing disables Modifica and Elimina until another row is
        // clicked.
        List1[0]->setCurrentRow(-1);
        List1[1]->setCurrentRow(-1);
        AggiornaPulsantiVertici();
    }
}

int ApriDialogoLinea(clsModStampa &cls, const ModoDialogo &modo, const QString &titolo,
                     const std::function<void(TipoLinea &)> &prepara, QWidget *parent)
{
    TipoLinea d(cls, parent);
    d.setWindowTitle(titolo);
    d.ImpostaModo(modo);
    // Each mode lays the dialog out before prepara runs. The defaults and a plain insertion are
    // first filled from the window's styles; a new row grid and the properties of a single object
    // are not.
    const ModoLinea m = ModoDiLinea(modo);
    if (m.modo == ModoLinea::Predefiniti) {
        d.impost_TipoLinea(InterfacciaFinestra(cls).Stili());
        d.LayoutPredefiniti();
    } else if (m.modo == ModoLinea::Inserisci && m.tipo.startsWith(QLatin1String("Impostazioni Righe"))) {
        // A new row grid starts blue and dotted, with both switches on and 20 rows.
        d.LayoutPerTipo(m.tipo);
        d.Label2->setText(QStringLiteral("16711680"));
        // Swatch 3 is the dotted type named in suggerimenti.
        d.picture1_Click(3);
        d.Check1->setChecked(true);
        d.Text13->setText(QStringLiteral("20"));
    } else if (m.modo == ModoLinea::Inserisci) {
        d.impost_TipoLinea(InterfacciaFinestra(cls).Stili());
        d.LayoutPerTipo(m.tipo);
    } else if (m.modo == ModoLinea::Uno) {
        d.LayoutPerTipo(m.tipo);
    } else if (m.modo == ModoLinea::Vari) {
        // Several selected lines share the defaults layout, so no coordinates are shown for them.
        d.LayoutPredefiniti();
    }
    if (prepara)
        prepara(d);
    // The preview is drawn after prepara, so it shows the filled values rather than the
    // constructor's.
    d.Anteprima();
    return d.exec();
}
