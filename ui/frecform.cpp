// The deflection-limits dialog: the two span ratios that limit the deflections and the
// initial camber of the beams, written straight into the project record.
#include "frecform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "Vincolo.h"
#include "cargeomSchizzi.h"
#include "CaselleGeometria.h"
#include "core/DominiValori.h"
#include "core/LetturaCasella.h"
#include "core/Finestre.h"
#include "core/FormatoProgetto.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "TestoCasella.h"
#include "finestre/ModificheDialogo.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/SelezionaTesto.h"
#include "platform/widgets/TestoFile.h"

QList<frecform::Casella> frecform::Caselle() const
{
    // Each box takes the name and the domain of the geometry window's box that edits the same
    // quantity: one domain wherever it is edited, so the dialog takes back what the project holds.
    const std::pair<QLineEdit *, const char *> righe[] = {{Text1, "txtRmax"}, {Text2, "txtR2"}, {Text3, "txtMonta"}};
    QList<Casella> caselle;
    for (const auto &[box, oggetto] : righe) {
        const CasellaNumerica &r = CasellaGeometria(oggetto);
        caselle.append({box, r.record, r.dominio, QString::fromUtf8(r.nome)});
    }
    return caselle;
}

bool frecform::mostraModale(QWidget *parent)
{
    frecform w(parent);
    return w.exec() == QDialog::Accepted;
}

frecform::frecform(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frecform"));
    setWindowTitle(QStringLiteral("Freccia Massima"));
    setModal(true);

    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    auto box = [this, &mono](const char *nome) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QLatin1String(nome));
        t->setFont(mono);
        t->setMaximumWidth(90);
        t->setAlignment(Qt::AlignRight);
        t->installEventFilter(this);
        return t;
    };
    Text1 = box("Text1");
    Text2 = box("Text2");
    Text3 = box("Text3");
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Annulla"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(200, 120);
    Picture1->image() = SchizzoFrecce(Picture1->size());

    const QString delta(QChar(0x03B4));
    auto *griglia = new QGridLayout;
    griglia->addWidget(new QLabel(QStringLiteral("Rmax= L / ") + delta + QStringLiteral("max ="), this), 0, 0);
    griglia->addWidget(Text1, 0, 1);
    griglia->addWidget(new QLabel(QStringLiteral("R2= L / ") + delta + QStringLiteral("2 ="), this), 1, 0);
    griglia->addWidget(Text2, 1, 1);
    griglia->addWidget(new QLabel(delta + QStringLiteral("c (cm) ="), this), 2, 0);
    griglia->addWidget(Text3, 2, 1);
    auto *sopra = new QHBoxLayout;
    sopra->addLayout(griglia);
    sopra->addWidget(Picture1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(sopra);
    tutto->addLayout(pulsanti);

    connect(Command1, &QPushButton::clicked, this, &frecform::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frecform::Command2_Click);
    Form_Load();
}

void frecform::Form_Load()
{
    // A ratio with decimals (the geometry window takes them) keeps them, so that "OK" stores
    // what the project holds.
    Text1->setText(TestoCasella(Prog.RapportoFrecciaMax, QStringLiteral("##0")));
    Text2->setText(TestoCasella(Prog.RapportoFrecciaVar, QStringLiteral("##0")));
    Text3->setText(TestoCasella(Prog.MontaIniziale, QStringLiteral("##0.00")));
}

bool frecform::diversoDalProgetto() const
{
    const QList<Casella> caselle = Caselle();
    const float progetto[3] = {Prog.RapportoFrecciaMax, Prog.RapportoFrecciaVar, Prog.MontaIniziale};
    const QString formato[3] = {QStringLiteral("##0"), QStringLiteral("##0"), QStringLiteral("##0.00")};
    for (int i = 0; i < 3; ++i) {
        // The value as the dialog shows it, or as the project holds it.
        if (caselle[i].casella->text() == TestoCasella(progetto[i], formato[i]))
            continue;
        const LetturaCasella l = leggi(caselle[i]);
        // A value "OK" refuses is none the project holds.
        if (!l || l->singolo() != progetto[i])
            return true;
    }
    return false;
}

void frecform::registraValore(float &campo, const NumeroControllato &valore)
{
    // A new limit is a change of the project, and the verification done no longer holds.
    if (campo == valore.singolo())
        return;
    campo = valore.singolo();
    ProgettoCambiato(ViaProgetto::LimitiFreccia);
}

LetturaCasella frecform::leggi(const Casella &c)
{
    // A blank box reads 0: a limit of 0 is refused as not above zero, a camber of 0 taken.
    return LeggiCasella(c.casella->text(), c.nome, c.dominio, SeVuota::Zero);
}

void frecform::Command1_Click()
{
    const QList<Casella> caselle = Caselle();
    float *const campi[3] = {&Prog.RapportoFrecciaMax, &Prog.RapportoFrecciaVar, &Prog.MontaIniziale};
    for (qsizetype i = 0; i < caselle.size(); ++i) {
        const Casella &c = caselle[i];
        const LetturaCasella l = leggi(c);
        if (!l) {
            // Below a domain that starts at zero in the dialog's own words; a text that is no
            // number, or any other number outside the domain, naming the box and its limits.
            const bool sotto = l.valoreLetto() && *l.valoreLetto() <= c.dominio.minimo && c.dominio.minimo == 0;
            QString messaggio = l.rifiuto();
            if (sotto)
                messaggio = c.dominio.minimoEscluso ? QStringLiteral("Inserire valore maggiore di zero")
                                                    : QStringLiteral("Inserire valore maggiore o uguale a zero");
            Beep();
            MsgBox(messaggio, Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
            SelezionaTesto(*c.casella);
            return;
        }
        registraValore(*campi[i], l.numero());
    }
    accept();
}

void frecform::Command2_Click()
{
    reject();
}

void frecform::reject()
{
    // Already closed (recorded): nothing is left to ask about.
    if (!isVisible()) {
        QDialog::reject();
        return;
    }
    // Against the project, not against what the dialog opened with: an "OK" refused
    // part-way has stored the values before the refused one.
    switch (FinestraFiglia::ChiediPrimaDiChiudere(
        diversoDalProgetto(), QStringLiteral("Attenzione!\nI limiti di Freccia Massima non sono stati registrati. "))) {
    case FinestraFiglia::Chiusura::Chiudi: QDialog::reject(); break;
    case FinestraFiglia::Chiusura::Registra: Command1_Click(); break; // closes once stored
    case FinestraFiglia::Chiusura::Resta: break;
    }
}

bool frecform::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent *>(event)->text();
        if ((obj == Text1 || obj == Text2) && RifiutaSeparatoreDecimale(static_cast<QWidget *>(obj), t))
            return true; // whole numbers only
        if (obj == Text3 && t == QLatin1String(".")) {
            Text3->insert(QString(Regionale::SeparatoreDecimale));
            return true;
        }
    }
    return QDialog::eventFilter(obj, event);
}
