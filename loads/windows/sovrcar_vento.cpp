// The wind window: its tabs, boxes and options, the recompute at every edit, and the
// "Applica" and "Annulla" buttons.
#include "sovrcar_vento.h"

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
#include <QFocusEvent>

#include "ControlliNeveVento.h"
#include "DisegniNeveVento.h"
#include "core/ModOrvantoSL.h"
#include "core/CaricoNeve.h"
#include "core/Programma.h"
#include "platform/Prompts.h"
#include "platform/widgets/SelezionaTesto.h"

using namespace ControlliNeveVento;

// The results grid is kept so the red notice label can be placed in its row 2 before completa()
// finishes the window.
sovrcar_vento::sovrcar_vento(QWidget *parent)
    : FinestraNeveVento(QStringLiteral("sovrcar_vento"), QStringLiteral("Carico da Vento"), parent)
{
    creaSchedaZona(DisegnaMappaVento, [this](QWidget *zona, QVBoxLayout *colonna) { creaZone(zona, colonna); });
    creaSchedaCategoria();
    creaSchedaCoefficienti();
    QGridLayout *risultati = creaRisultati(new QLabel(QStringLiteral("Pressione Cinetica qr=")),
                                           new QLabel(QStringLiteral("Pressione netta P =")), 440);
    lblAvviso = new QLabel(this);
    lblAvviso->setObjectName(QStringLiteral("lblAvviso"));
    lblAvviso->setWordWrap(true);
    lblAvviso->setStyleSheet(QStringLiteral("color: #b00000;"));
    // Hidden until Calcola_P has an altitude notice or a category error to show.
    lblAvviso->hide();
    risultati->addWidget(lblAvviso, 2, 1, 1, 4);
    completa(risultati);

    // Design-time state.
    OptZona[4]->setChecked(true);
    // Unlike the snow window, nothing computes after these defaults. Results first appear at an
    // edit made once showEvent has set m_attivo.
    OptClasse[4]->setChecked(true);
    Text7->setText(QStringLiteral("750"));
    Text4->setText(QStringLiteral("50,00"));
    Text3->setText(QStringLiteral("4,00"));
    // Text11 only displays the category; Calcola_P overwrites this "III" with the computed one.
    Text11->setText(QStringLiteral("III"));
    Text5->setText(QStringLiteral("1,00"));
    Text15->setText(QStringLiteral("1,00"));
    Text16->setText(QStringLiteral("0,40"));

    collega();
    Form_Load();
}

// The nine zone options, each with its regions beside it.
void sovrcar_vento::creaZone(QWidget *zona, QVBoxLayout *colonna)
{
    // Rows and button ids run from 1 to 9, so the checked button's index is the zone number
    // itself. Ingressi and Riempi rely on this.
    auto *gz = new QGridLayout;
    auto *zone = new QButtonGroup(this);
    for (int i = 1; i <= 9; ++i) {
        auto *o = new QRadioButton(DidascaliaZonaVento(i), zona);
        o->setObjectName(QStringLiteral("OptZona_%1").arg(i));
        zone->addButton(o, i);
        auto *l = new QLabel(RegioneZonaVento(i), zona);
        l->setWordWrap(true);
        gz->addWidget(o, i, 0, Qt::AlignTop);
        gz->addWidget(l, i, 1);
        OptZona[i] = o;
    }
    gz->setColumnStretch(1, 1);
    colonna->addLayout(gz);
}

void sovrcar_vento::creaSchedaCategoria()
{
    auto *categoria = new QWidget;
    auto *hc = new QHBoxLayout(categoria);
    auto *sinistra = new QVBoxLayout;
    auto *classi = new QGroupBox(QStringLiteral("Classe di Rugosità"), categoria);
    auto *gcl = new QGridLayout(classi);
    auto *gruppoClassi = new QButtonGroup(this);
    // The empty entry at index 0 aligns indexes 1–4 with A–D. The option text is the class letter,
    // which Ingressi reads back and Riempi matches.
    const char *lettere[5] = {"", "A", "B", "C", "D"};
    for (int i = 1; i <= 4; ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(lettere[i]), classi);
        o->setObjectName(QStringLiteral("OptClasse_%1").arg(i));
        QFont f = o->font();
        f.setBold(true);
        o->setFont(f);
        gruppoClassi->addButton(o, i);
        auto *l = new QLabel(DescrizioneClasse(QString::fromLatin1(lettere[i])), classi);
        l->setWordWrap(true);
        gcl->addWidget(o, i, 0, Qt::AlignTop);
        gcl->addWidget(l, i, 1);
        OptClasse[i] = o;
    }
    gcl->setColumnStretch(1, 1);
    sinistra->addWidget(classi);
    auto *gd = new QGridLayout;
    Text4 = Casella(categoria, "Text4", 80);
    Text3 = Casella(categoria, "Text3", 80);
    // Read-only and centred: it shows the category found by Calcola_P, so it is not in caselle().
    Text11 = Casella(categoria, "Text11", 80, true);
    Grigia(Text11);
    Text11->setAlignment(Qt::AlignCenter);
    gd->addWidget(new QLabel(QStringLiteral("Distanza dal Mare =")), 0, 0);
    gd->addWidget(Text4, 0, 1);
    gd->addWidget(new QLabel(QStringLiteral("km")), 0, 2);
    gd->addWidget(new QLabel(QStringLiteral("Altezza edificio  =")), 1, 0);
    gd->addWidget(Text3, 1, 1);
    gd->addWidget(new QLabel(QStringLiteral("m")), 1, 2);
    gd->addWidget(new QLabel(QStringLiteral("Categoria di Esposizione")), 2, 0);
    gd->addWidget(Text11, 2, 1);
    gd->setColumnStretch(3, 1);
    sinistra->addLayout(gd);
    sinistra->addStretch();
    hc->addLayout(sinistra, 1);
    Picture5 = new Disegno(DisegnaCategorieEsposizione, categoria);
    Picture5->setObjectName(QStringLiteral("Picture5"));
    Picture5->setFixedSize(560, 420);
    hc->addWidget(Picture5, 0, Qt::AlignTop);
    SSTab1->addTab(categoria, QStringLiteral("Categoria Esposizione / Classe Rugosità"));
}

void sovrcar_vento::creaSchedaCoefficienti()
{
    auto *coeff = new QWidget;
    auto *gc = new QGridLayout(coeff);
    Text5 = Casella(coeff, "Text5", 80);
    Text15 = Casella(coeff, "Text15", 80);
    Text16 = Casella(coeff, "Text16", 80);
    // Vr and Ce are outputs written by Calcola_P, hence read-only and left out of caselle().
    Text10 = Casella(coeff, "Text10", 80, true);
    Text13 = Casella(coeff, "Text13", 80, true);
    Grigia(Text10);
    Grigia(Text13);
    // One row per coefficient: its label, its box and its unit. The loop adds a stretch row below
    // the last.
    const struct
    {
        const char *etichetta;
        QLineEdit *box;
        const char *unita;
    } righe[] = {
        {"Coefficiente di Topografia C<sub>t</sub>", Text5, ""},
        {"Coefficiente dinamico C<sub>d</sub>", Text15, ""},
        {"Coefficiente di Pressione C<sub>p</sub>", Text16, ""},
        {"Velocità di riferimento V<sub>r</sub>", Text10, "m/s"},
        {"Coefficiente di Esposizione C<sub>e</sub>", Text13, ""},
    };
    int riga = 0;
    for (const auto &r : righe) {
        gc->addWidget(Testo(QString::fromUtf8(r.etichetta)), riga, 0);
        gc->addWidget(r.box, riga, 1);
        gc->addWidget(new QLabel(QString::fromUtf8(r.unita)), riga, 2);
        ++riga;
    }
    gc->setColumnStretch(3, 1);
    gc->setRowStretch(riga, 1);
    SSTab1->addTab(coeff, QStringLiteral("Coeff. Topografia / Periodo Ritorno"));
}

// Reactions, once the window is on show; a value set from code runs them as a user's
// edit does.
void sovrcar_vento::collega()
{
    // An edit once the window is on show recomputes.
    auto ricalcola = [this] {
        if (!m_attivo)
            return;
        Calcola_P();
    };
    // Reacting only to the option turning on gives one recompute per change instead of two.
    for (int i = 1; i <= 9; ++i)
        connect(OptZona[i], &QRadioButton::toggled, this, [ricalcola](bool on) {
            if (on)
                ricalcola();
        });
    for (int i = 1; i <= 4; ++i)
        connect(OptClasse[i], &QRadioButton::toggled, this, [ricalcola](bool on) {
            if (on)
                ricalcola();
        });
    // The result always follows the boxes as they show; a box's fault is told once it is
    // left (or on "Applica"), not at a keystroke in the middle of a number ("-" first).
    for (QLineEdit *t : {Text7, Text3, Text4, Text5, Text15, Text16})
        connect(t, &QLineEdit::textChanged, this, ricalcola);
    // The altitude box, Text7, is left out of this list.
    filtraDecimali({Text3, Text4, Text5, Text15, Text16});
}

// Any setter call before the window is shown, Riempi's included, recomputes nothing while m_attivo
// is false.
void sovrcar_vento::Form_Load()
{
    m_attivo = false;
    SSTab1->setCurrentIndex(0);
}

// The base showEvent runs first. The flag only enables later edits and does not itself compute.
void sovrcar_vento::showEvent(QShowEvent *event)
{
    FinestraNeveVento::showEvent(event);
    m_attivo = true;
}

QString sovrcar_vento::avvisoNonApplicato() const
{
    return QStringLiteral("Attenzione!\nIl Carico da vento non è stato applicato. ");
}

// A zone outside 1–9 or a class matching no option's text leaves the current choice. No recompute
// is made here beyond what ricalcola does once the window is shown.
void sovrcar_vento::Riempi(const FinestraVento &f)
{
    if (f.zona >= 1 && f.zona <= 9)
        OptZona[f.zona]->setChecked(true);
    for (int i = 1; i <= 4; ++i)
        if (OptClasse[i]->text() == f.classe) {
            OptClasse[i]->setChecked(true);
            break;
        }
    for (const auto &[casella, campo] : caselle())
        casella->setText(f.*campo);
}

// Follows the CaselleVento table; an entry whose field has no box in this window is skipped,
// because casella returns null.
std::vector<std::pair<QLineEdit *, QString>> sovrcar_vento::CaselleNumeriche() const
{
    std::vector<std::pair<QLineEdit *, QString>> c;
    for (const CasellaVento &k : CaselleVento())
        if (QLineEdit *box = casella(k.campo))
            c.emplace_back(box, QString::fromUtf8(k.grandezza));
    return c;
}

// Zone 4 and class D are the fallbacks when nothing is checked, the same as the constructor's
// defaults.
FinestraVento sovrcar_vento::Ingressi() const
{
    FinestraVento f;
    f.zona = 4;
    for (int i = 1; i <= 9; ++i)
        if (OptZona[i]->isChecked()) {
            f.zona = i;
            break;
        }
    f.classe = QStringLiteral("D");
    for (int i = 1; i <= 4; ++i)
        if (OptClasse[i]->isChecked()) {
            f.classe = OptClasse[i]->text();
            break;
        }
    for (const auto &[casella, campo] : caselle())
        f.*campo = casella->text();
    return f;
}

void sovrcar_vento::impostaApplica(std::function<void(const ConsegnaVento &)> applica)
{
    m_applica = std::move(applica);
}

std::vector<std::pair<QLineEdit *, QString FinestraVento::*>> sovrcar_vento::caselle() const
{
    return {
        {Text7, &FinestraVento::altitudine},
        {Text4, &FinestraVento::distanzaMare},
        {Text3, &FinestraVento::altezzaEdificio},
        {Text5, &FinestraVento::coefficienteTopografia},
        {Text15, &FinestraVento::coefficienteDinamico},
        {Text16, &FinestraVento::coefficientePressione},
    };
}

// The campo test makes a null pointer-to-member, such as an unset campoErrato, return nullptr
// instead of matching.
QLineEdit *sovrcar_vento::casella(QString FinestraVento::*campo) const
{
    for (const auto &[box, suo] : caselle())
        if (campo && suo == campo)
            return box;
    return nullptr;
}

// The four result boxes and the notice are cleared first, so an input fault leaves nothing stale.
// The result is kept in m_ultimo, which Applica hands over.
void sovrcar_vento::Calcola_P()
{
    for (QLineEdit *t : {Text6, Text2, Text8, Text1})
        t->clear();
    lblAvviso->clear();
    lblAvviso->hide();

    m_ultimo = ::Calcola_P(Ingressi());
    const RisultatoVento &r = m_ultimo;
    if (!r.inputValidi())
        return;
    Text10->setText(r.testoVb);
    Text11->setText(r.testoCategoria);
    Text13->setText(r.testoCe);
    Text6->setText(r.lineaQr);
    Text6->setCursorPosition(Text6->text().size());
    Text2->setText(r.testoQr);
    // A site above the altitude of the code's formulas is said beside the results.
    QStringList avvisi;
    // The altitude notice and the missing-category error share the label, one per line.
    if (const QString a = AvvisoAltitudine(r.as); !a.isEmpty())
        avvisi << a;
    if (!r.completo)
        avvisi << r.erroreCategoria;
    if (!avvisi.isEmpty()) {
        lblAvviso->setText(avvisi.join(QLatin1Char('\n')));
        lblAvviso->show();
    }
    // With an incomplete result, qr and its notices are shown but P is not.
    if (!r.completo)
        return;
    Text8->setText(r.descrizione);
    Text8->setCursorPosition(Text8->text().size());
    Text1->setText(r.testoP);
}

void sovrcar_vento::ControllaCasella(QLineEdit *box)
{
    if (!isVisible())
        return;
    for (const auto &[casella, campo] : caselle()) {
        if (casella != box)
            continue;
        // This box alone, the others as the window is created: a fault of another box is
        // told when that one is left.
        FinestraVento f;
        f.*campo = box->text();
        const RisultatoVento r = ::Calcola_P(f);
        // Returns when the fault found lies in another field. With the defaults elsewhere, that
        // keeps a default's fault from being blamed on this box.
        if (r.inputValidi() || r.campoErrato != campo)
            return;
        Beep();
        MsgBox(r.erroreInput, Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
        SelezionaCasella(box);
        return;
    }
}

bool sovrcar_vento::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        auto *box = qobject_cast<QLineEdit *>(obj);
        if (box && !box->isReadOnly() && lasciata(static_cast<QFocusEvent *>(event)->reason()))
            // Told once the focus has settled, as the snow window does.
            QMetaObject::invokeMethod(
                this, [this, box] { ControllaCasella(box); }, Qt::QueuedConnection);
    }
    return FinestraNeveVento::eventFilter(obj, event);
}

// Applica works from m_ultimo, the last computed result, and compares it with the snow load's
// state.
void sovrcar_vento::Command1_Click()
{
    const AnalisiAperta a = analisi(Prog.ConNeve);
    const ConsegnaVento c = ApplicaVento(m_ultimo, Text7->text(), a.altroIncluso ? 1 : 0, a.altitudine);
    if (c.rifiutata) {
        // The box to correct: the altitude, the box that stopped the calculation, or the
        // distance from the sea when no category was found.
        QLineEdit *box = Text7;
        // The altitude refusal is recognised by its title text, so a change to that title in
        // ApplicaVento would send the focus elsewhere.
        const bool altitudine = c.titolo == QLatin1String("Errore Altezza Livello Mare");
        // Otherwise the focus goes to the field that stopped the calculation, if any. When inputs
        // were valid but no category was found, it goes to the sea distance. Text7 remains the
        // last fallback.
        if (QLineEdit *errata = casella(m_ultimo.campoErrato); !altitudine && errata)
            box = errata;
        else if (!altitudine && m_ultimo.inputValidi())
            box = Text4;
        rifiuta(c.titolo, c.messaggio, box);
        return;
    }
    // Accepted: consegna records the result under the wind switch and hands it to the receiver set
    // by impostaApplica.
    consegna(c, Prog.ConVento, m_applica);
}
