// The edge-detail window: its controls, the options read from them, the redraw of the
// preview on every change and the export to the companion CAD program.
#include "partbord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "detail/AiutiDisegno.h"
#include "detail/AnteprimaLeggibile.h"
#include "detail/AvvioCad.h"
#include "detail/DisegnoParticolare.h"
#include "detail/EsportaParticolare.h"
#include "core/LetturaCasella.h"
#include "core/ModOrvantoSL.h"
#include "core/ServiziComuni.h"
#include "platform/CursoreAttesa.h"
#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TestoFile.h"

namespace {

// Side of the square preview, used for both its minimum and its fixed size.
constexpr int LatoAnteprima = 421; // pixels

// An empty suggestion leaves the label without a tooltip.
QLabel *etichetta(const QString &testo, QWidget *parent, const QString &suggerimento = QString())
{
    auto *l = new QLabel(testo, parent);
    l->setToolTip(suggerimento);
    return l;
}

} // namespace

// The callback given to caricaCon does nothing, so instance() only returns the window caricaCon
// yields.
partbord &partbord::instance()
{
    return *caricaCon([](partbord *) {});
}

void partbord::unload()
{
    delete istanza();
}

// The controls must exist before the group builders place them, and the initial values are set
// before the reactions are connected so filling them draws nothing.
partbord::partbord(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("partbord"));
    setWindowTitle(QStringLiteral(" PARTICOLARE DI BORDO "));
    // "Esci" and the close box unload the window; the next opening starts afresh.
    setAttribute(Qt::WA_DeleteOnClose);

    creaControlli();
    QGroupBox *solaio = creaSolaio();
    QGroupBox *disegno = creaDisegno();
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(solaio);
    sinistra->addWidget(disegno);
    sinistra->addStretch();

    QVBoxLayout *destra = creaAnteprima();

    auto *tutto = new QHBoxLayout(this);
    tutto->addLayout(sinistra);
    tutto->addLayout(destra);
    // The dialog takes exactly its layout's size and cannot be resized.
    tutto->setSizeConstraint(QLayout::SetFixedSize);

    // Down the left-hand groups, then the buttons.
    const QList<QWidget *> ordine = {Text1,  Text4,  Text12, Combo2, Text2,  Text3,    Text5,    Text6,
                                     Combo1, Text10, Text11, Check1, Text7,  Text8,    Check2,   Text9,
                                     Check3, Check4, Check6, Check7, Check5, Command1, Command2, Command9};
    // Chains each control to the next, from Text1 down to the Esci button.
    for (qsizetype k = 1; k < ordine.size(); ++k)
        setTabOrder(ordine[k - 1], ordine[k]);

    valoriIniziali();
    collegaReazioni();
}

// Every box is 56 pixels wide and has this window as its event filter, so eventFilter sees each
// key typed into it.
void partbord::creaControlli()
{
    auto testo = [&](int n, const QString &suggerimento = QString()) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text%1").arg(n));
        t->setToolTip(suggerimento);
        t->setFixedWidth(56);
        t->installEventFilter(this);
        return t;
    };
    Text1 = testo(1);
    Text2 = testo(2);
    Text3 = testo(3);
    Text4 = testo(4);
    Text5 = testo(5, QStringLiteral("Spessore Ali"));
    Text6 = testo(6, QStringLiteral("Spessore Anima"));
    Text7 = testo(7);
    Text8 = testo(8);
    Text9 = testo(9);
    Text10 = testo(10, QStringLiteral("Minimo = cm.24"));
    Text11 = testo(11, QStringLiteral("Minimo = cm.10"));
    Text12 = testo(12);

    auto lista = [&](const char *nome, const QStringList &voci) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(nome));
        c->addItems(voci);
        // Starts with no entry chosen; for Combo1 this keeps dispicture from drawing until a wall
        // type is picked.
        c->setCurrentIndex(-1);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return c;
    };
    Combo1 = lista("Combo1", VociTipoMuro());
    Combo2 = lista("Combo2", VociTipoProfilo());

    auto opzione = [&](const char *nome, const QString &testo) {
        auto *c = new QCheckBox(testo, this);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    Check1 = opzione("Check1", QStringLiteral("Disegna Grondaia"));
    Check2 = opzione("Check2", QStringLiteral("Disegna Pensilina cm."));
    Check3 = opzione("Check3", QStringLiteral("Disegna Intonaco interno"));
    Check4 = opzione("Check4", QStringLiteral("Disegna Intonaco esterno"));
    Check5 = opzione("Check5", QStringLiteral("Legenda Materiali e dimensioni"));
    Check6 = opzione("Check6", QStringLiteral("Disegna Impermeabilizzante"));
    Check7 = opzione("Check7", QStringLiteral("Disegna Tegole"));
}

QGroupBox *partbord::creaSolaio()
{
    // Floor data, with the beam section in its lower part.
    auto *solaio = new QGroupBox(QStringLiteral("Dati Solaio"), this);
    solaio->setObjectName(QStringLiteral("Frame1"));
    auto *gs = new QGridLayout(solaio);
    gs->addWidget(etichetta(QStringLiteral("Inclinazione solaio:"), this), 0, 0);
    gs->addWidget(etichetta(QStringLiteral("\u03B1\u00B0"), this), 0, 1, Qt::AlignRight);
    gs->addWidget(Text1, 0, 2);
    gs->addWidget(etichetta(QStringLiteral("Interasse Travi Principali:(cm.)"), this), 1, 0, 1, 2);
    gs->addWidget(Text4, 1, 2);
    gs->addWidget(etichetta(QStringLiteral("Spessore event.Tavelloni (cm)"), this), 2, 0, 1, 2);
    gs->addWidget(Text12, 2, 2);
    auto *profilo = new QGroupBox(QStringLiteral("Tipologia Profilo"), this);
    profilo->setObjectName(QStringLiteral("Frame3"));
    auto *gp = new QGridLayout(profilo);
    gp->addWidget(Combo2, 0, 0, 1, 5);
    gp->addWidget(etichetta(QStringLiteral("H (mm.)"), this), 1, 0);
    gp->addWidget(Text2, 1, 1);
    gp->addWidget(etichetta(QStringLiteral("B (mm.) "), this), 1, 3);
    gp->addWidget(Text3, 1, 4);
    gp->addWidget(etichetta(QStringLiteral("e (mm.)"), this, QStringLiteral("Spessore Ali")), 2, 0);
    gp->addWidget(Text5, 2, 1);
    gp->addWidget(etichetta(QStringLiteral("a (mm.) "), this, QStringLiteral("Spessore Anima")), 2, 3);
    gp->addWidget(Text6, 2, 4);
    gp->setColumnStretch(2, 1);
    gs->addWidget(profilo, 3, 0, 1, 3);
    return solaio;
}

QGroupBox *partbord::creaDisegno()
{
    // Drawing data.
    auto *disegno = new QGroupBox(QStringLiteral("Dati Disegno"), this);
    disegno->setObjectName(QStringLiteral("Frame2"));
    auto *gd = new QGridLayout(disegno);
    gd->addWidget(etichetta(QStringLiteral("Tipologia muro:"), this), 0, 0);
    gd->addWidget(Combo1, 0, 1, 1, 2);
    gd->addWidget(etichetta(QStringLiteral("Base muro  (cm.) . . . . . . ."), this, QStringLiteral("Minimo = cm.24")),
                  1, 0, 1, 2);
    gd->addWidget(Text10, 1, 2);
    gd->addWidget(
        etichetta(QStringLiteral("Altezza Cordolo  (cm.)  . . . . ."), this, QStringLiteral("Minimo = cm.10")), 2, 0, 1,
        2);
    gd->addWidget(Text11, 2, 2);
    auto *grondaia = new QHBoxLayout;
    grondaia->addWidget(Check1);
    grondaia->addStretch();
    grondaia->addWidget(etichetta(QStringLiteral("b:"), this));
    grondaia->addWidget(Text7);
    grondaia->addWidget(etichetta(QStringLiteral("h:"), this));
    grondaia->addWidget(Text8);
    gd->addLayout(grondaia, 3, 0, 1, 3);
    gd->addWidget(Check2, 4, 0, 1, 2);
    gd->addWidget(Text9, 4, 2);
    int riga = 5;
    for (QCheckBox *c : {Check3, Check4, Check6, Check7, Check5})
        gd->addWidget(c, riga++, 0, 1, 3);
    gd->setColumnStretch(1, 1);
    return disegno;
}

QVBoxLayout *partbord::creaAnteprima()
{
    Label9 = new QLabel(QStringLiteral("Anteprima Disegno"), this);
    Label9->setObjectName(QStringLiteral("Label9"));
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setMinimumSize(LatoAnteprima, LatoAnteprima);
    Picture1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Picture1->resize(LatoAnteprima, LatoAnteprima);

    auto pulsante = [&](const char *nome, const QString &testo) {
        auto *b = new QPushButton(testo, this);
        b->setObjectName(QLatin1String(nome));
        // None of the buttons becomes the dialog's default button by taking focus.
        b->setAutoDefault(false);
        return b;
    };
    Command1 = pulsante("Command1", QStringLiteral("Genera particolare in Velk-CAD"));
    Command2 = pulsante("Command2", QStringLiteral("?"));
    Command9 = pulsante("Command9", QStringLiteral("Esci"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1, 1);
    pulsanti->addWidget(Command2);
    pulsanti->addWidget(Command9);

    auto *destra = new QVBoxLayout;
    destra->addWidget(Label9);
    destra->addWidget(Picture1);
    destra->addLayout(pulsanti);
    destra->addStretch();
    return destra;
}

// Text7, Text8 and Text9 are the gutter's base and height and the canopy, disabled until their
// check boxes are ticked; the plaster options wait for a wall type.
void partbord::valoriIniziali()
{
    // The values of a new window, set before the reactions are connected.
    const OpzioniPartBord nuovo;
    Text1->setText(nuovo.inclinazione);
    Text2->setText(nuovo.altezzaProfilo);
    Text3->setText(nuovo.baseProfilo);
    Text4->setText(nuovo.interasse);
    Text5->setText(nuovo.spessoreAli);
    Text6->setText(nuovo.spessoreAnima);
    Text10->setText(nuovo.baseMuro);
    Text11->setText(nuovo.altezzaCordolo);
    Text12->setText(nuovo.spessoreTavelloni);
    Check3->setEnabled(false);
    Check4->setEnabled(false);
    Text7->setEnabled(false);
    Text8->setEnabled(false);
    Text9->setEnabled(false);
    Picture1->clear();
}

void partbord::collegaReazioni()
{
    connect(Combo1, &QComboBox::currentIndexChanged, this, &partbord::Combo1_Click);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &partbord::dispicture);
    connect(Check1, &QCheckBox::stateChanged, this, &partbord::Check1_Click);
    connect(Check2, &QCheckBox::stateChanged, this, &partbord::Check2_Click);
    for (QCheckBox *c : {Check3, Check4, Check5, Check6, Check7})
        connect(c, &QCheckBox::stateChanged, this, &partbord::dispicture);
    for (QLineEdit *t : caselle()) {
        // A change the user types leaves the value open until the box is left or
        // confirmed; one made by code is complete at once.
        connect(t, &QLineEdit::textChanged, this, [this, t] {
            // setText clears a box's modified flag, so only a user's typing marks the box as still
            // being written.
            m_inScrittura = t->isModified() ? t : nullptr;
            if (t == Text7)
                Text7_Change();
            else
                dispicture();
        });
        // Fires on Return or when focus leaves the box.
        connect(t, &QLineEdit::editingFinished, this, [this, t] { valoreCompleto(t); });
    }
    connect(Command1, &QPushButton::clicked, this, &partbord::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [] { Apri_Help(); });
    // With WA_DeleteOnClose set, closing also deletes the window.
    connect(Command9, &QPushButton::clicked, this, &QWidget::close);
}

partbord::~partbord() = default;

QList<QLineEdit *> partbord::caselle() const
{
    return {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12};
}

// Finds each box of CaselleParticolare() by its object name and pairs it with the name used in
// messages; findChild gives null for a name no child carries.
std::vector<std::pair<QLineEdit *, QString>> partbord::CaselleNumeriche() const
{
    std::vector<std::pair<QLineEdit *, QString>> c;
    for (const CasellaParticolare &k : CaselleParticolare())
        c.emplace_back(findChild<QLineEdit *>(QLatin1String(k.controllo)), QString::fromUtf8(k.nome));
    return c;
}

// Runs the reaction again once typing ends, so a refusal held back while typing is shown now.
void partbord::valoreCompleto(QLineEdit *box)
{
    if (!box->isModified())
        return; // nothing typed since the value was last complete
    box->setModified(false);
    m_inScrittura = nullptr;
    if (box == Text7)
        Text7_Change();
    else
        dispicture();
}

// A snapshot of every control; a combo box with no entry chosen passes -1 on.
OpzioniPartBord partbord::opzioni() const
{
    OpzioniPartBord o;
    o.tipoMuro = Combo1->currentIndex();
    o.tipoProfilo = Combo2->currentIndex();
    o.inclinazione = Text1->text();
    o.altezzaProfilo = Text2->text();
    o.baseProfilo = Text3->text();
    o.interasse = Text4->text();
    o.spessoreAli = Text5->text();
    o.spessoreAnima = Text6->text();
    o.baseGrondaia = Text7->text();
    o.altezzaGrondaia = Text8->text();
    o.pensilina = Text9->text();
    o.baseMuro = Text10->text();
    o.altezzaCordolo = Text11->text();
    o.spessoreTavelloni = Text12->text();
    o.grondaia = Check1->isChecked();
    o.conPensilina = Check2->isChecked();
    o.intonacoInterno = Check3->isChecked();
    o.intonacoEsterno = Check4->isChecked();
    o.legenda = Check5->isChecked();
    o.impermeabilizzante = Check6->isChecked();
    o.tegole = Check7->isChecked();
    return o;
}

// Combo1 is cleared first and set last: the changes in between reach dispicture with no wall type
// and return, and the final index change runs Combo1_Click, which draws once with every value in
// place.
void partbord::imposta(const OpzioniPartBord &o)
{
    // Without a wall type every reaction below returns before drawing.
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(o.tipoProfilo);
    Check1->setChecked(o.grondaia);
    Check2->setChecked(o.conPensilina);
    Check7->setChecked(o.tegole);
    Check3->setChecked(o.intonacoInterno);
    Check4->setChecked(o.intonacoEsterno);
    Check5->setChecked(o.legenda);
    Check6->setChecked(o.impermeabilizzante);
    Text7->setText(o.baseGrondaia);
    Text8->setText(o.altezzaGrondaia);
    Text9->setText(o.pensilina);
    Text10->setText(o.baseMuro);
    Text11->setText(o.altezzaCordolo);
    Text1->setText(o.inclinazione);
    Text2->setText(o.altezzaProfilo);
    Text3->setText(o.baseProfilo);
    Text4->setText(o.interasse);
    Text5->setText(o.spessoreAli);
    Text6->setText(o.spessoreAnima);
    Text12->setText(o.spessoreTavelloni);
    Combo1->setCurrentIndex(o.tipoMuro);
}

// setParent resets the window flags, so the current ones are passed again with Qt::Dialog; exec
// then blocks until the window closes.
void partbord::apriModale(QWidget *proprietario)
{
    if (proprietario && parentWidget() != proprietario)
        setParent(proprietario, windowFlags() | Qt::Dialog);
    exec();
}

// Returning true swallows the key, so the box never sees it.
bool partbord::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        if (auto *box = qobject_cast<QLineEdit *>(oggetto)) {
            const QString t = static_cast<QKeyEvent *>(evento)->text();
            if (box == Text1) {
                // The inclination takes the decimal comma, whichever separator is typed.
                if (t == QLatin1String(".")) {
                    box->insert(QString(Regionale::SeparatoreDecimale));
                    return true;
                }
            } else if (RifiutaSeparatoreDecimale(box, t)) {
                return true; // whole numbers only
            }
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Index 0 and -1 both count as no wall: the plaster options are disabled and unticked before the
// redraw.
void partbord::Combo1_Click()
{
    const bool muro = Combo1->currentIndex() >= 1;
    Check3->setEnabled(muro);
    Check4->setEnabled(muro);
    if (!muro) {
        Check3->setChecked(false);
        Check4->setChecked(false);
    }
    dispicture();
}

// The redraw reads the check box's state, not whether the gutter boxes are enabled, so the order
// here changes nothing drawn.
void partbord::Check1_Click()
{
    dispicture();
    Text7->setEnabled(Check1->isChecked());
    Text8->setEnabled(Check1->isChecked());
}

void partbord::Check2_Click()
{
    dispicture();
    Text9->setEnabled(Check2->isChecked());
}

// Worked cases: "0" and an empty box both read as 0, not above zero, and get the "maggiore di
// zero" message; a text that is no number is left to dispicture while the gutter is ticked, and
// otherwise gets its own refusal.
void partbord::Text7_Change()
{
    // The gutter's base as the drawing reads it (a blank box is 0), and above 0.
    const CasellaParticolare &base =
        *std::find_if(CaselleParticolare().begin(), CaselleParticolare().end(),
                      [](const CasellaParticolare &c) { return c.campo == &OpzioniPartBord::baseGrondaia; });
    const LetturaCasella l = LeggiCasella(Text7->text(), QString::fromUtf8(base.nome), base.dominio, SeVuota::Zero);
    if (l && l->valore() > 0) {
        dispicture();
        return;
    }
    // No number, or one beyond the limits: the drawing refuses it by name (once) and
    // leaves a blank preview.
    if (!l && Check1->isChecked()) {
        dispicture();
        return;
    }
    if (m_inScrittura)
        return; // told once the value is complete
    Beep();
    MsgBox(l ? QStringLiteral("Inserire Base Grondaia maggiore di zero") : l.rifiuto());
}

// Warns of an invalid input only when it differs from the last one warned of, corrects an
// excessive inclination by rewriting Text1, and otherwise clears and redraws the preview, counting
// each drawing that succeeds.
void partbord::dispicture()
{
    if (Combo1->currentIndex() < 0)
        return;
    // The wait cursor lasts until the method returns.
    const CursoreAttesa attesa;
    const IngressoParticolare in = LeggiIngresso(opzioni());
    const EsitoControllo esito = ControllaParticolare(in);
    // A value still being typed is not refused yet: the preview stays blank meanwhile.
    const bool completo = m_inScrittura == nullptr;
    if (!esito.valido() && completo) {
        if (!m_avvisato || *m_avvisato != in)
            AvvisaEsitoControllo(esito);
        m_avvisato = std::make_unique<IngressoParticolare>(in);
    } else if (esito.valido() && !m_inCorrezione) {
        m_avvisato.reset();
    }
    // The nested redraw started by the new text runs with m_inCorrezione set, so it keeps
    // m_avvisato; this call then returns without drawing.
    if (esito.tipo == EsitoControllo::InclinazioneEccessiva && completo) {
        m_inCorrezione = true;
        Text1->setText(QStringLiteral("70")); // its reaction draws the detail at 70 degrees
        m_inCorrezione = false;
        return;
    }
    Picture1->clear();
    m_tratti.clear();
    m_testi.clear();
    m_scritte.clear();
    // A detail that cannot be drawn leaves a blank preview, not the drawing of older values.
    if (!esito.valido())
        return;
    // Points on the picture are the screen's points.
    QImage &immagine = Picture1->image();
    // Inches become metres by dividing by 0.0254: at 96 dpi, 96 / 0.0254 = 3779.5, rounded to 3780
    // dots per metre.
    immagine.setDotsPerMeterX(qRound(Picture1->logicalDpiX() / 0.0254));
    immagine.setDotsPerMeterY(qRound(Picture1->logicalDpiY() / 0.0254));
    QPainter painter(&immagine);
    // The detail fills the largest square at the picture's top left.
    const int lato = std::min(immagine.width(), immagine.height());
    AnteprimaLeggibile anteprima(painter, FinestraLeggibile(in, lato, immagine), QRectF(0, 0, lato, lato));
    GeneratoreCasuale caso;
    // m_disegni is what numeroDisegni() reports.
    if (DisegnaParticolare(anteprima, in, ModoDisegno::Anteprima, caso))
        ++m_disegni;
    // The strokes, texts and writings are copied only after completa().
    anteprima.completa();
    m_tratti = anteprima.tratti();
    m_testi = anteprima.testi();
    m_scritte = anteprima.scritte();
    Picture1->update();
}

// Reads the options again for the generation itself, after the check made on the same controls.
void partbord::Command1_Click()
{
    // A box that holds no number, or a detail that cannot be drawn, is told before the
    // program is looked for: nothing is written and nothing started.
    const IngressoParticolare in = LeggiIngresso(opzioni());
    // With no wall type chosen, the check is not made here.
    if (in.tipoMuro >= 0 && !AvvisaEsitoControllo(ControllaParticolare(in)))
        return;
    AmbienteCad ambiente = AmbienteCad::predefinito(Prog.DirLavoro);
    // The file's writer reports the pen its last record was written with.
    ambiente.salva = [this](const QString &percorso, const IngressoParticolare &in, GeneratoreCasuale &caso,
                            QString *errore) {
        // The pen fields of this window change only when the file is saved without error.
        PennaCad penna;
        if (!SalvaParticolareCad(percorso, in, caso, errore, &penna))
            return false;
        colorecad = penna.colore;
        spessorecad = penna.spessore;
        tipolineacad = penna.tipoLinea;
        return true;
    };
    GeneraParticolareCad(Prog.PercorsoCAD, Prog.PercorsoProgetto, opzioni(), ambiente);
}
