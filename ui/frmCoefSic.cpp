// The safety-factors window: the partial factors of the actions and the combination
// factors psi0, psi1, psi2 of the fourteen variable actions, with the code's defaults.
#include "frmCoefSic.h"
#include "finestre/SeguiCaselle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <limits>
#include <optional>

#include "core/DominiValori.h"
#include "core/Finestre.h"
#include "core/FormatoProgetto.h"
#include "core/ModOrvantoSL.h"
#include "core/ParametriRegistro.h"
#include "core/Programma.h"
#include "frmMain.h"
#include "finestre/ModificheDialogo.h"
#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "TestoCasella.h"

namespace {

// Every box shows its factor with this two-decimal format through testo(), and diversoDalProgetto
// compares box text against the same formatting, so changing it also changes which boxes count as
// unchanged.
const QString kFormato = QStringLiteral("##0.00");

QString testo(float v)
{
    return TestoCasella(v, kFormato);
}

// Focus first, then select all, so the next keystroke replaces the whole value. Both the Enter
// walk and a refused box use this.
void selezionaTesto(QLineEdit *box)
{
    box->setFocus();
    box->selectAll();
}

} // namespace

void frmCoefSic::mostraModale()
{
    // The dialog takes the main window as parent only while that window is loaded, otherwise none.
    // It lives on this stack frame, and exec() blocks until it is accepted or rejected.
    frmCoefSic w(frmMain::isLoaded() ? &frmMain::instance() : nullptr);
    w.exec();
}

frmCoefSic::frmCoefSic(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCoefSic"));
    setWindowTitle(QStringLiteral("Coefficienti di sicurezza"));
    setModal(true);

    // Each box is named after its array and index, e.g. "txtXOI_3". The dialog filters its events,
    // so Enter and the period key reach eventFilter before the box sees them.
    auto box = [this](const QString &nome, int indice) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("%1_%2").arg(nome).arg(indice));
        t->setMaximumWidth(80);
        t->setAlignment(Qt::AlignRight);
        t->installEventFilter(this);
        return t;
    };

    Schede = new QTabWidget(this);
    Schede->setObjectName(QStringLiteral("Schede"));

    auto *azioni = new QWidget;
    auto *ga = new QGridLayout(azioni);
    ga->addWidget(new QLabel(QStringLiteral("Tabella 2.6.I - DM 17/01/2018")), 0, 0, 1, 2);
    // Slot 0 stays empty so the label indices match txtCoefAz 1..3 and the grid rows.
    const QString righeAz[4] = {
        QString(),
        QStringLiteral("Carichi permanenti strutturali  (γG1)"),
        QStringLiteral("Carichi permanenti non strutturali  (γG2) (*)"),
        QStringLiteral("Carichi variabili  (γQi)"),
    };
    for (int i = 1; i <= 3; ++i) {
        txtCoefAz[i] = box(QStringLiteral("txtCoefAz"), i);
        ga->addWidget(new QLabel(righeAz[i]), i, 0);
        // A refusal names the factor first, then its row: "γG2 - Carichi permanenti ...".
        const QString etichetta = righeAz[i].section(QStringLiteral("  ("), 0, 0);
        // Worked example for "Carichi variabili  (γQi)": the part before "  (" gives "Carichi
        // variabili", and the part after it, cut at ')', gives "γQi". The name becomes "γQi -
        // Carichi variabili".
        const QString fattore = righeAz[i].section(QStringLiteral("  ("), 1).section(QLatin1Char(')'), 0, 0);
        // This fills m_righe entries 0..2. The loop below appends the fourteen actions as entries
        // 3..16, which Caselle() reads back as m_righe.value(2 + i).
        m_righe << fattore + QStringLiteral(" - ") + etichetta;
        ga->addWidget(txtCoefAz[i], i, 1);
    }
    auto *nota = new QLabel(
        QStringLiteral("(*) Nel caso in cui i carichi permanenti non strutturali siano compiutamente definiti "
                       "si potranno adottare per essi gli stessi coefficienti validi per le azioni permanenti."));
    nota->setWordWrap(true);
    ga->addWidget(nota, 4, 0, 1, 2);
    ga->setRowStretch(5, 1);
    Schede->addTab(azioni, QStringLiteral("Coefficienti per le Azioni"));

    auto *combinazione = new QWidget;
    auto *gc = new QGridLayout(combinazione);
    gc->addWidget(new QLabel(QStringLiteral("Tabella 2.5.I - DM 17/01/2018")), 0, 0, 1, 4);
    gc->addWidget(new QLabel(QStringLiteral("Categoria / Azione Variabile")), 1, 0);
    gc->addWidget(new QLabel(QStringLiteral("ψ0i")), 1, 1);
    gc->addWidget(new QLabel(QStringLiteral("ψ1i")), 1, 2);
    gc->addWidget(new QLabel(QStringLiteral("ψ2i")), 1, 3);
    // Slot 0 is empty so row i sits at grid row i + 1, under the header row, and at the same index
    // as the txtXOI/txtX1I/txtX2I arrays.
    const QString righe[NumCoefCombinazione + 1] = {
        QString(),
        QStringLiteral("Categoria A - Ambienti ad uso residenziale"),
        QStringLiteral("Categoria B - Uffici"),
        QStringLiteral("Categoria C - Ambienti suscettibili di affollamento"),
        QStringLiteral("Categoria D - Ambienti ad uso commerciale"),
        QStringLiteral("Categoria E - Biblioteche, archivi, magazzini e ambienti ad uso industriale"),
        QStringLiteral("Categoria F - Rimesse e parcheggi (veicoli fino a 30 kN)"),
        QStringLiteral("Categoria G - Rimesse e parcheggi (veicoli oltre 30 kN)"),
        QStringLiteral("Categoria H - Coperture accessibili per sola manutenzione"),
        QStringLiteral("Categoria I - Coperture praticabili"),
        QStringLiteral("Categoria K - Coperture per usi speciali"),
        QStringLiteral("Vento"),
        QStringLiteral("Neve (a quota <= 1000 m s.l.m.)"),
        QStringLiteral("Neve (a quota > 1000 m s.l.m.)"),
        QStringLiteral("Variazioni termiche"),
    };
    for (int i = 1; i <= NumCoefCombinazione; ++i) {
        txtXOI[i] = box(QStringLiteral("txtXOI"), i);
        txtX1I[i] = box(QStringLiteral("txtX1I"), i);
        txtX2I[i] = box(QStringLiteral("txtX2I"), i);
        gc->addWidget(new QLabel(righe[i]), i + 1, 0);
        m_righe << righe[i];
        gc->addWidget(txtXOI[i], i + 1, 1);
        gc->addWidget(txtX1I[i], i + 1, 2);
        gc->addWidget(txtX2I[i], i + 1, 3);
    }
    Schede->addTab(combinazione, QStringLiteral("Coefficienti di Combinazione"));

    Command1 = new QPushButton(QStringLiteral("Registra"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Esci"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("Inizializza Coefficienti con Valori da Normativa/Programma"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    // No button becomes the dialog's default, so Enter clicks nothing by itself. Inside a box it
    // only moves the focus, through Invio.
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command3);
    pulsanti->addStretch();
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);
    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(Schede);
    tutto->addLayout(pulsanti);

    connect(Command1, &QPushButton::clicked, this, &frmCoefSic::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmCoefSic::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmCoefSic::Command3_Click);
    // "Registra" is offered exactly while a box holds other than the project.
    FinestraFiglia::SeguiCaselle(this, [this] { Command1->setEnabled(diversoDalProgetto()); });

    // This runs last because Mostra_CoefSic writes into every box and into Command1.
    Form_Load();
}

void frmCoefSic::Form_Load()
{
    // The window always opens on the partial-factors tab, whichever tab was last used.
    Schede->setCurrentIndex(0);
    Mostra_CoefSic();
}

void frmCoefSic::Mostra_CoefSic()
{
    // The boxes show the shared project record Prog, not the code's defaults. Those only arrive
    // through Command3_Click.
    const ModOrvantoSL &p = Prog;
    txtCoefAz[1]->setText(testo(p.GammaG1));
    txtCoefAz[2]->setText(testo(p.GammaG2));
    txtCoefAz[3]->setText(testo(p.GammaGQ));
    for (int i = 1; i <= NumCoefCombinazione; ++i) {
        txtXOI[i]->setText(testo(p.x0i.value(i)));
        txtX1I[i]->setText(testo(p.x1i.value(i)));
        txtX2I[i]->setText(testo(p.x2i.value(i)));
    }
    // The texts now match the project, so this normally leaves "Registra" disabled until a box is
    // edited.
    Command1->setEnabled(diversoDalProgetto());
}

bool frmCoefSic::eventFilter(QObject *obj, QEvent *event)
{
    // Only line edits are handled, and only two keys. Everything else goes through the base filter
    // unchanged.
    auto *box = qobject_cast<QLineEdit *>(obj);
    if (box && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Invio(box);
            return true;
        }
        // Returning true drops the period itself, so only the system separator ends up in the box.
        if (k->text() == QLatin1String(".")) {
            // The decimal separator of an Italian system, whatever key the user finds.
            box->insert(QString(Regionale::SeparatoreDecimale));
            return true;
        }
    }
    return QDialog::eventFilter(obj, event);
}

// The walk runs γG1, γG2, γQi, then switches to the second tab. From there it goes column by
// column: ψ0 rows 1..14, then ψ1, then ψ2, and after the last ψ2 box it ends on "Registra".
void frmCoefSic::Invio(QLineEdit *box)
{
    for (int n = 1; n <= 3; ++n)
        if (box == txtCoefAz[n]) {
            if (n < 3) {
                selezionaTesto(txtCoefAz[n + 1]);
            } else {
                Schede->setCurrentIndex(1);
                selezionaTesto(txtXOI[1]);
            }
            return;
        }
    // The element type must match the header's 15-slot arrays, slot 0 unused, for these pointers
    // to bind.
    const std::array<QLineEdit *, 15> *colonne[] = {&txtXOI, &txtX1I, &txtX2I};
    for (int c = 0; c < 3; ++c)
        for (int n = 1; n <= NumCoefCombinazione; ++n)
            if (box == (*colonne[c])[n]) {
                if (n < NumCoefCombinazione)
                    selezionaTesto((*colonne[c])[n + 1]);
                else if (c < 2)
                    selezionaTesto((*colonne[c + 1])[1]);
                else
                    Command1->setFocus();
                return;
            }
}

// The list holds 3 + 3 × 14 = 45 entries. scriviFattori and diversoDalProgetto both rely on this
// exact order, by index.
QList<frmCoefSic::Casella> frmCoefSic::Caselle() const
{
    namespace F = FormatoProgetto;
    // A partial factor multiplies an action: above 0, and not beyond any the code gives.
    // A combination factor takes part of an action: 0 to 1.
    QList<Casella> c{{txtCoefAz[1], F::RecGammaG1, Domini::CoefficienteParziale, m_righe[0]},
                     {txtCoefAz[2], F::RecGammaG2, Domini::CoefficienteParziale, m_righe[1]},
                     {txtCoefAz[3], F::RecGammaGQ, Domini::CoefficienteParziale, m_righe[2]}};
    for (int i = 1; i <= NumCoefCombinazione; ++i) {
        // For example, i = 1 reads entry 3, "Categoria A - ..."; i = 14 reads entry 16,
        // "Variazioni termiche".
        const QString riga = m_righe.value(2 + i);
        c.append({txtXOI[i], F::RecX0i(i), Domini::CoefficienteCombinazione, QStringLiteral("ψ0i - ") + riga});
        c.append({txtX1I[i], F::RecX1i(i), Domini::CoefficienteCombinazione, QStringLiteral("ψ1i - ") + riga});
        c.append({txtX2I[i], F::RecX2i(i), Domini::CoefficienteCombinazione, QStringLiteral("ψ2i - ") + riga});
    }
    return c;
}

void frmCoefSic::Command1_Click()
{
    QList<NumeroControllato> fattori;
    for (const Casella &c : Caselle()) {
        QLineEdit *b = c.casella;
        // This is used only to choose the range wording of an out-of-domain refusal.
        const bool parziale = b == txtCoefAz[1] || b == txtCoefAz[2] || b == txtCoefAz[3];
        const LetturaCasella l = LeggiCasella(b->text(), c.nome, c.dominio);
        if (l) {
            fattori.append(l.numero());
            continue;
        }
        // A text that is no number named with the format; a number outside its domain in the
        // window's own words.
        QString messaggio = l.rifiuto();
        // Worked example: an out-of-range ψ1 for wind reads "ψ1i - Vento:\nInserire Valore
        // compreso tra 0 e 1." Any other refusal keeps LeggiCasella's own message.
        if (l.esito() == LetturaCasella::Esito::FuoriDominio)
            messaggio = c.nome
                + (parziale ? QStringLiteral(":\nInserire Valore maggiore di zero e non superiore a 10.")
                            : QStringLiteral(":\nInserire Valore compreso tra 0 e 1."));
        Beep();
        MsgBox(messaggio, Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
        // The first refused box stops the whole command before anything is written to Prog. The
        // record is therefore either fully updated or not touched at all.
        selezionaTesto(b);
        return;
    }

    // Reaching this line means all 45 boxes were read, so every index scriviFattori uses exists.
    scriviFattori(fattori, Prog);
    Salva_Parametri_Registro_Generali();
    // Closed first: the verification, run again when its window is open, shows over the
    // main window.
    accept();
    // The change notice goes out after accept(), once the window is no longer shown.
    ProgettoCambiato(ViaProgetto::RegistraCoefficienti);
}

void frmCoefSic::scriviFattori(const QList<NumeroControllato> &f, ModOrvantoSL &p)
{
    // In the order of Caselle(): the three partial factors, then row by row psi0, psi1, psi2.
    p.GammaG1 = f[0].singolo();
    p.GammaG2 = f[1].singolo();
    p.GammaGQ = f[2].singolo();
    for (int i = 1; i <= NumCoefCombinazione; ++i) {
        // Worked example: row i = 1 takes f[3], f[4], f[5]; row i = 14 takes f[42], f[43], f[44].
        const qsizetype k = 3 + 3 * (i - 1);
        p.x0i[i] = f[k].singolo();
        p.x1i[i] = f[k + 1].singolo();
        p.x2i[i] = f[k + 2].singolo();
    }
}

bool frmCoefSic::diversoDalProgetto() const
{
    const ModOrvantoSL &p = Prog;
    // The project values are laid out in the same order as Caselle(), so index k names the same
    // factor in both lists.
    QList<float> progetto{p.GammaG1, p.GammaG2, p.GammaGQ};
    for (int i = 1; i <= NumCoefCombinazione; ++i)
        progetto << p.x0i.value(i) << p.x1i.value(i) << p.x2i.value(i);
    const QList<Casella> caselle = Caselle();
    for (qsizetype k = 0; k < caselle.size(); ++k) {
        const QLineEdit *b = caselle[k].casella;
        // The factor as the window shows it (two decimals), or as the project holds it.
        if (b->text() == testo(progetto.value(k)))
            continue;
        const LetturaCasella l = LeggiCasella(b->text(), caselle[k].nome, caselle[k].dominio);
        // A box LeggiCasella refuses counts as different. "Registra" then stays enabled, so
        // pressing it reports the refusal.
        if (!l || l->singolo() != progetto.value(k))
            return true;
    }
    return false;
}

void frmCoefSic::Command2_Click()
{
    reject();
}

void frmCoefSic::reject()
{
    // Already closed (recorded): nothing is left to ask about.
    if (!isVisible()) {
        QDialog::reject();
        return;
    }
    // "Chiudi" drops the edits. "Resta" keeps the window as it is.
    switch (FinestraFiglia::ChiediPrimaDiChiudere(
        diversoDalProgetto(), QStringLiteral("Attenzione!\nI Coefficienti di sicurezza non sono stati registrati. "))) {
    case FinestraFiglia::Chiusura::Chiudi: QDialog::reject(); break;
    // If a box is refused, Command1_Click returns without accept(), so the window stays open with
    // that box selected.
    case FinestraFiglia::Chiusura::Registra: Command1_Click(); break; // closes once recorded
    case FinestraFiglia::Chiusura::Resta: break;
    }
}

void frmCoefSic::Command3_Click()
{
    const QString testo =
        QStringLiteral("Attenzione!\n"
                       "Il comando, cancella tutti i Valori inseriti per i coefficienti su indicati, ed impone agli "
                       "stessi i valori previsti dal programma in funzione di quanto indicato dalla normativa vigente "
                       "(D.M. 17/01/2018) alla data di creazione del programma stesso.\n\n"
                       "Confermi inizializzazione Coefficienti?\n");
    if (MsgBox(testo, Pulsanti::SiNo, Icona::Critico, QStringLiteral("Coefficienti Normativi = D.M. 17/01/2018"))
        != Risposta::Si)
        return;
    // The code's factors go into the record at once: new ones are a change of the project,
    // and the verification done no longer holds.
    const ModOrvantoSL prima = Prog;
    Imposta_CoefNormativi_Default();
    if (!(Prog == prima))
        ProgettoCambiato(ViaProgetto::CoefficientiNormativi);
    // The boxes are refreshed from the record afterwards, which also recomputes whether "Registra"
    // is offered.
    Mostra_CoefSic();
}
