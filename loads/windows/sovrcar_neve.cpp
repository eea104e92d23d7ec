// The snow window: its tabs, boxes and options, the recompute at every edit, and the
// "Applica" and "Annulla" buttons.
#include "sovrcar_neve.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ControlliNeveVento.h"
#include "DisegniNeveVento.h"
#include "core/ModOrvantoSL.h"
#include "core/LetturaCasella.h"
#include "core/Programma.h"
#include "platform/Prompts.h"
#include "platform/widgets/SelezionaTesto.h"

using namespace ControlliNeveVento;

// Builds the zone, coefficient and shape tabs, then the results grid, whose formula labels are
// rich text. The design-time values below are written before collega() connects anything, so none
// of them fires a reaction. Form_Load() then computes μ1 and qs from them once.
sovrcar_neve::sovrcar_neve(QWidget *parent)
    : FinestraNeveVento(QStringLiteral("sovrcar_neve"), QStringLiteral("Carico da neve"), parent)
{
    // The zone tab's column is filled by creaZone through this callback, so the base class lays
    // out the map and the zone list.
    creaSchedaZona(DisegnaMappaNeve, [this](QWidget *zona, QVBoxLayout *colonna) { creaZone(zona, colonna); });
    creaSchedaCoefficienti();
    creaSchedaForma();
    completa(creaRisultati(
        Testo(QStringLiteral("q<sub>sk</sub> =")),
        Testo(QStringLiteral("q<sub>s</sub> = μ<sub>i</sub> q<sub>sk</sub> C<sub>e</sub> C<sub>t</sub> =")), 420));

    // Design-time state.
    Option3->setChecked(true);
    // These writes come before the signals are connected, so Text5 gets its μ1 only from
    // Form_Load's DeterminaMiu, computed from the slope and these options.
    Option6->setChecked(true);
    Option5->setChecked(true);
    Text7->setText(QStringLiteral("750"));
    Text3->setText(QStringLiteral("1,00"));
    Text4->setText(QStringLiteral("1,00"));

    // Must run after every widget above exists, because it dereferences each option and box
    // pointer.
    collega();
    Form_Load();
}

// The zone options, each with its provinces beneath; a click on a list chooses its zone.
void sovrcar_neve::creaZone(QWidget *zona, QVBoxLayout *colonna)
{
    // Parenting the group to the window keeps it alive as long as the window. It makes the four
    // zone options exclusive among themselves, apart from the roof options on another tab.
    auto *zone = new QButtonGroup(this);
    // Each row writes the created widgets back through pointers-to-members, so Option1/9/2/3 and
    // Label7/47/8/9 are the same objects that Riempi, Ingressi and eventFilter later test.
    const struct
    {
        QRadioButton **opzione;
        const char *nomeOpzione;
        QLabel **lista;
        const char *nomeLista;
        ZonaNeve zona;
    } righe[] = {
        {&Option1, "Option1", &Label7, "Label7", ZonaNeve::IAlpina},
        {&Option9, "Option9", &Label47, "Label47", ZonaNeve::IMediterranea},
        {&Option2, "Option2", &Label8, "Label8", ZonaNeve::II},
        {&Option3, "Option3", &Label9, "Label9", ZonaNeve::III},
    };
    for (const auto &r : righe) {
        auto *o = new QRadioButton(DidascaliaZonaNeve(r.zona), zona);
        o->setObjectName(QString::fromLatin1(r.nomeOpzione));
        QFont f = o->font();
        f.setBold(true);
        o->setFont(f);
        zone->addButton(o);
        auto *l = new QLabel(ProvinceZonaNeve(r.zona), zona);
        l->setObjectName(QString::fromLatin1(r.nomeLista));
        l->setWordWrap(true);
        // The 22-pixel left margin sets each province list under its option's text rather than
        // under the radio circle.
        l->setContentsMargins(22, 0, 0, 4);
        l->setCursor(Qt::PointingHandCursor);
        // The label's clicks reach eventFilter, which checks the zone option of that list.
        l->installEventFilter(this);
        colonna->addWidget(o);
        colonna->addWidget(l);
        *r.opzione = o;
        *r.lista = l;
    }
}

// CE (Text3) and Ct (Text4) are placed beside their reference table and note; both are connected
// to recompute qs in collega.
void sovrcar_neve::creaSchedaCoefficienti()
{
    auto *coeff = new QWidget;
    auto *gc = new QGridLayout(coeff);
    Text3 = Casella(coeff, "Text3", 70);
    Text4 = Casella(coeff, "Text4", 70);
    gc->addWidget(Testo(QStringLiteral("<b>Coefficiente di Esposizione C<sub>E</sub></b>")), 0, 0);
    gc->addWidget(Text3, 0, 1);
    auto *tabella = Testo(QStringLiteral(
        "<p><b>Tabella 3.4.I - Valori di Ce per diverse Classi di esposizione</b></p>"
        "<table border='1' cellspacing='0' cellpadding='4'>"
        "<tr><th>TOPOGRAFIA</th><th>DESCRIZIONE</th><th>Ce</th></tr>"
        "<tr><td>Battuta dai Venti</td><td>Aree pianeggianti non ostruite esposte su tutti i lati, senza "
        "costruzioni o alberi più alti</td><td align='center'>0,90</td></tr>"
        "<tr><td>Normale</td><td>Aree in cui non è presente una significativa rimozione di neve sulla "
        "costruzione prodotta dal vento, a causa del terreno, altre costruzioni o alberi</td>"
        "<td align='center'>1,00</td></tr>"
        "<tr><td>Riparata</td><td>Aree in cui la costruzione considerata è sensibilmente più bassa del "
        "circostante terreno o circondata da costruzioni o alberi più alti</td>"
        "<td align='center'>1,10</td></tr></table>"));
    tabella->setWordWrap(true);
    gc->addWidget(tabella, 1, 0, 1, 3);
    gc->addWidget(Testo(QStringLiteral("<b>Coefficiente Termico C<sub>t</sub></b>")), 2, 0);
    gc->addWidget(Text4, 2, 1);
    auto *nota = new QLabel(QStringLiteral(
        "Il coefficiente termico tiene conto della riduzione del carico della neve, a causa dello scioglimento "
        "della stessa, causata dalla perdita di calore della costruzione. Tale coefficiente dipende dalle "
        "proprietà di isolamento termico del materiale utilizzato in copertura. In assenza di uno specifico e "
        "documentato studio, deve essere posto Ct = 1."));
    nota->setWordWrap(true);
    gc->addWidget(nota, 3, 0, 1, 3);
    // Column 2 takes the spare width and row 4, below the note, the spare height, so the boxes
    // stay narrow and the text sits at the top.
    gc->setColumnStretch(2, 1);
    gc->setRowStretch(4, 1);
    SSTab1->addTab(coeff, QStringLiteral("Coeff. Esposizione, Termico"));
}

void sovrcar_neve::creaSchedaForma()
{
    auto *forma = new QWidget;
    auto *hf = new QHBoxLayout(forma);
    auto *sinistra = new QVBoxLayout;
    auto *pendenza = new QHBoxLayout;
    pendenza->addWidget(new QLabel(QStringLiteral("Inclinazione copertura  α° =")));
    // The slope box is created read-only, so CaselleNumeriche and Command1_Click skip it and only
    // the code writes α.
    Text9 = Casella(forma, "Text9", 70, true);
    Grigia(Text9);
    pendenza->addWidget(Text9);
    pendenza->addStretch();
    sinistra->addLayout(pendenza);

    // The pitch options and the parapet options sit in separate group boxes, so each pair is
    // exclusive on its own: choosing a parapet does not clear the pitch choice.
    auto *tipo = new QGroupBox(QStringLiteral("Tipo Copertura"), forma);
    auto *vt = new QVBoxLayout(tipo);
    Option6 = new QRadioButton(QStringLiteral("Ad una Falda"), tipo);
    Option6->setObjectName(QStringLiteral("Option6"));
    Option7 = new QRadioButton(QStringLiteral("a due Falde"), tipo);
    Option7->setObjectName(QStringLiteral("Option7"));
    vt->addWidget(Option6);
    vt->addWidget(Option7);
    sinistra->addWidget(tipo);

    auto *parapetto = new QGroupBox(forma);
    auto *vp = new QVBoxLayout(parapetto);
    Option4 = new QRadioButton(QStringLiteral("Con Parapetto"), parapetto);
    Option4->setObjectName(QStringLiteral("Option4"));
    Option5 = new QRadioButton(QStringLiteral("Senza Parapetto"), parapetto);
    Option5->setObjectName(QStringLiteral("Option5"));
    vp->addWidget(Option4);
    vp->addWidget(Option5);
    sinistra->addWidget(parapetto);

    auto *mu = new QHBoxLayout;
    mu->addWidget(Testo(QStringLiteral("<b>Coefficiente di Forma  μ<sub>1</sub> =</b>")));
    Text5 = Casella(forma, "Text5", 70);
    mu->addWidget(Text5);
    mu->addStretch();
    sinistra->addLayout(mu);
    auto *tabForma = Testo(QStringLiteral(
        "<p><b>Tabella 3.4.II - Valori del coefficiente di Forma</b></p>"
        "<table border='1' cellspacing='0' cellpadding='4'>"
        "<tr><th>Coefficiente di forma</th><th>0° ≤ α ≤ 30°</th><th>30° &lt; α &lt; 60°</th><th>α ≥ 60°</th></tr>"
        "<tr><td align='center'>μ<sub>1</sub></td><td align='center'>0,80</td>"
        "<td align='center'>0,80·(60 − α)/30</td><td align='center'>0,00</td></tr></table>"));
    sinistra->addWidget(tabForma);
    sinistra->addStretch();
    hf->addLayout(sinistra, 1);
    // The sketch starts as the single pitch, which matches m_schizzoDueFalde = false; DeterminaMiu
    // swaps the drawing only when that flag changes.
    Picture5 = new Disegno(DisegnaFaldaSingola, forma);
    Picture5->setObjectName(QStringLiteral("Picture5"));
    Picture5->setFixedSize(340, 450);
    hf->addWidget(Picture5, 0, Qt::AlignTop);
    SSTab1->addTab(forma, QStringLiteral("Coeff. Forma Copertura"));
}

// Reactions; a value set from code runs them as a user's edit does.
void sovrcar_neve::collega()
{
    // toggled fires for both the option turned off and the one turned on; reacting only to on
    // recomputes once per zone change instead of twice.
    for (QRadioButton *o : {Option1, Option9, Option2, Option3})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                Calcola_qs();
        });
    // μ1 depends on the pitches and the parapet, so DeterminaMiu must run before Calcola_qs, or qs
    // would use the previous μ1.
    for (QRadioButton *o : {Option4, Option5, Option6, Option7})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                DeterminaMiu();
                Calcola_qs();
            }
        });
    // The result always follows the boxes as they show; a box's fault is told once it is
    // left (or on "Applica"), not at a keystroke in the middle of a number.
    for (QLineEdit *t : {Text7, Text3, Text4, Text5})
        connect(t, &QLineEdit::textChanged, this, [this] { Calcola_qs(); });
    // A new slope changes μ1, so it takes the same two steps in the same order as the roof
    // options.
    connect(Text9, &QLineEdit::textChanged, this, [this] {
        DeterminaMiu();
        Calcola_qs();
    });
    filtraDecimali({Text3, Text4, Text5, Text9});
}

// Resets the sketch and its flag together, so the first DeterminaMiu compares against a known
// state. It then computes μ1 before qs, as every roof reaction does.
void sovrcar_neve::Form_Load()
{
    Picture5->impostaFunzione(DisegnaFaldaSingola);
    m_schizzoDueFalde = false;
    SSTab1->setCurrentIndex(0);
    DeterminaMiu();
    Calcola_qs();
}

// Pointers-to-members let Riempi, Ingressi, ControllaCasella and Command1_Click read and write any
// box's field with one loop. The order is the order in which Riempi writes the boxes.
std::vector<std::pair<QLineEdit *, QString FinestraNeve::*>> sovrcar_neve::caselle() const
{
    return {
        {Text7, &FinestraNeve::altitudine},          {Text3, &FinestraNeve::esposizione},
        {Text4, &FinestraNeve::coefficienteTermico}, {Text5, &FinestraNeve::coefficienteForma},
        {Text9, &FinestraNeve::inclinazione},
    };
}

// Each editable box is named by the coefficient whose field matches its own. A box whose field
// matches none keeps the altitude's name.
std::vector<std::pair<QLineEdit *, QString>> sovrcar_neve::CaselleNumeriche() const
{
    std::vector<std::pair<QLineEdit *, QString>> c;
    for (const auto &[casella, campo] : caselle()) {
        if (casella->isReadOnly())
            continue; // the slope, the floor's
        const char *nome = AltitudineNeve().grandezza;
        for (const CasellaNeve &k : CoefficientiNeve())
            if (k.campo == campo)
                nome = k.grandezza;
        c.emplace_back(casella, QString::fromUtf8(nome));
    }
    return c;
}

// Every setText and setChecked here runs its connected reaction. For example, choosing Option7
// runs DeterminaMiu, which overwrites Text5 with the slope's μ1; that is why μ1 is written again
// below.
void sovrcar_neve::Riempi(const FinestraNeve &f)
{
    for (const auto &[casella, campo] : caselle())
        casella->setText(f.*campo);
    switch (f.zona) {
    case ZonaNeve::IAlpina: Option1->setChecked(true); break;
    case ZonaNeve::IMediterranea: Option9->setChecked(true); break;
    case ZonaNeve::II: Option2->setChecked(true); break;
    case ZonaNeve::III: Option3->setChecked(true); break;
    }
    (f.dueFalde ? Option7 : Option6)->setChecked(true);
    if (f.parapetto)
        Option4->setChecked(true);
    // The slope and the options written into the fresh window are no change of the roof: a
    // coefficient passed in that is not the slope's own (typed over it at this slope) stands.
    if (!f.coefficienteForma.isEmpty())
        Text5->setText(f.coefficienteForma);
    // An explicit final recompute, so the result boxes reflect the filled values even when no
    // write changed anything.
    Calcola_qs();
}

// With no zone option checked, the chain falls through to zone III, the constructor's default.
FinestraNeve sovrcar_neve::Ingressi() const
{
    FinestraNeve f;
    f.zona = Option1->isChecked() ? ZonaNeve::IAlpina
        : Option9->isChecked()    ? ZonaNeve::IMediterranea
        : Option2->isChecked()    ? ZonaNeve::II
                                  : ZonaNeve::III;
    for (const auto &[casella, campo] : caselle())
        f.*campo = casella->text();
    f.dueFalde = Option7->isChecked();
    f.parapetto = Option4->isChecked();
    return f;
}

void sovrcar_neve::impostaApplica(std::function<void(const ConsegnaNeve &)> applica)
{
    m_applica = std::move(applica);
}

// The leading :: calls the free function from CaricoNeve rather than this member, which would
// recurse.
void sovrcar_neve::Calcola_qs()
{
    const RisultatoNeve r = ::Calcola_qs(Ingressi());
    // A box with a fault leaves no stale result on show.
    Text6->setText(r.lineaQsk);
    // Moving the cursor to the end keeps the tail of a long formula line in view.
    Text6->setCursorPosition(Text6->text().size());
    Text2->setText(r.calcolato() ? r.testoQsk : QString());
    Text8->setText(r.descrizione);
    Text8->setCursorPosition(Text8->text().size());
    Text1->setText(r.calcolato() ? r.testoQs : QString());
}

// The free DeterminaMiu returns μ1 as text and whether the two-pitch sketch applies. Writing Text5
// also fires its textChanged and so a qs recompute.
void sovrcar_neve::DeterminaMiu()
{
    const FormaNeve f = ::DeterminaMiu(Text9->text(), Option4->isChecked(), Option7->isChecked());
    if (f.dueFalde != m_schizzoDueFalde) {
        m_schizzoDueFalde = f.dueFalde;
        Picture5->impostaFunzione(f.dueFalde ? DisegnaDueFalde : DisegnaFaldaSingola);
    }
    Text5->setText(f.coefficienteForma);
}

// Reached through a queued call, so the window may already be hidden by then; a message is then
// not raised.
void sovrcar_neve::ControllaCasella(QLineEdit *box)
{
    if (!isVisible())
        return;
    for (const auto &[casella, campo] : caselle()) {
        if (casella != box)
            continue;
        // ErroreCasellaNeve judges the field against all current inputs. An empty string means
        // this box is acceptable.
        const QString errore = ErroreCasellaNeve(Ingressi(), campo);
        if (errore.isEmpty()) {
            // Only a valid altitude goes on to the high-altitude notice; AvvisaAltitudine itself
            // keeps it from repeating.
            if (box == Text7)
                AvvisaAltitudine();
            return;
        }
        // After the message the box is selected again, so the user corrects it in place.
        Beep();
        MsgBox(errore, Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
        SelezionaCasella(box);
        return;
    }
}

// Validation stops at the first failing box in caselle order (altitude, CE, Ct, μ1), so only one
// refusal is shown per click.
void sovrcar_neve::Command1_Click()
{
    const FinestraNeve f = Ingressi();
    // Every box the user types a number into is read as every box is read (a blank
    // coefficient is 0): the first that holds none, or one beyond its range, is refused by
    // its name, in the altitude's own words where it has them.
    for (const auto &[casella, campo] : caselle()) {
        if (casella->isReadOnly())
            continue;
        const CasellaNeve *k = &AltitudineNeve();
        for (const CasellaNeve &c : CoefficientiNeve())
            if (c.campo == campo)
                k = &c;
        // SeVuota::Zero makes a blank coefficient read as 0, which then faces the field's domain
        // like any typed number. A truthy result means the box read within range.
        const LetturaCasella l = LeggiCasella(f.*campo, QString::fromUtf8(k->grandezza), k->dominio, SeVuota::Zero);
        if (l)
            continue;
        const QString errore = ErroreCasellaNeve(f, campo);
        // The snow-specific message is preferred; the reader's generic refusal is the fallback
        // when ErroreCasellaNeve has nothing to say.
        rifiuta(TitoloProgramma, errore.isEmpty() ? l.rifiuto() : errore, casella);
        return;
    }
    // The state of the wind load is consulted, so that ApplicaNeve can compare altitudes when that
    // load is included. It receives the inclusion as 1 or 0.
    const AnalisiAperta a = analisi(Prog.ConVento);
    const ConsegnaNeve c = ApplicaNeve(f, ::Calcola_qs(f), a.altroIncluso ? 1 : 0, a.altitudine);
    if (c.rifiutata) {
        // The altitude box is the fallback target; a refusal naming another field moves the focus
        // to that field's box.
        QLineEdit *box = Text7;
        for (const auto &[casella, campo] : caselle())
            if (campo == c.campoDaCorreggere)
                box = casella;
        rifiuta(c.titolo, c.messaggio, box);
        return;
    }
    // Given before the hand-over, so a high site is noticed even when the window then closes.
    // Nothing is shown if that altitude was already reported.
    AvvisaAltitudine();
    consegna(c, Prog.ConNeve, m_applica);
}

QString sovrcar_neve::avvisoNonApplicato() const
{
    return QStringLiteral("Attenzione!\nIl Carico da neve non è stato applicato. ");
}

// m_altitudineAvvisata holds the last trimmed text that raised the notice. Leaving the box with a
// value that warns, then pressing Applica, shows the message once. A different value warns again.
void sovrcar_neve::AvvisaAltitudine()
{
    const QString altitudine = Text7->text().trimmed();
    // An altitude that is no number, or one beyond its range, is told by "Applica".
    const LetturaCasella l =
        LeggiCasella(altitudine, QString::fromUtf8(AltitudineNeve().grandezza), AltitudineNeve().dominio);
    const QString avviso = l ? AvvisoAltitudine(l->singolo()) : QString();
    // An unreadable altitude yields an empty notice and returns here, leaving the refusal to
    // Applica.
    if (avviso.isEmpty() || altitudine == m_altitudineAvvisata)
        return;
    m_altitudineAvvisata = altitudine;
    MsgBox(avviso, Pulsanti::Ok, Icona::Attenzione, QStringLiteral("Altezza Livello Mare"));
}

bool sovrcar_neve::eventFilter(QObject *obj, QEvent *event)
{
    // Only editable line edits are checked, and only when lasciata accepts the focus reason.
    if (event->type() == QEvent::FocusOut) {
        auto *box = qobject_cast<QLineEdit *>(obj);
        if (box && !box->isReadOnly() && lasciata(static_cast<QFocusEvent *>(event)->reason()))
            // Told once the focus has settled: a message box raised in the middle of a
            // focus change would take the focus from the control being given it.
            QMetaObject::invokeMethod(
                this, [this, box] { ControllaCasella(box); }, Qt::QueuedConnection);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // A province list chooses its zone, as a click on the zone's option does.
        if (obj == Label7)
            Option1->setChecked(true);
        else if (obj == Label47)
            Option9->setChecked(true);
        else if (obj == Label8)
            Option2->setChecked(true);
        else if (obj == Label9)
            Option3->setChecked(true);
    }
    // Every event is passed on, so the base class's own filtering still runs after the clicks and
    // focus changes handled here.
    return FinestraNeveVento::eventFilter(obj, event);
}
