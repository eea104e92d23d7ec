// The report window: the chapter panel over the report box, composing the chosen chapters,
// saving the report as a document and opening it.
#include "frmRel.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "SalvaRelazione.h"
#include "core/Programma.h"
#include "report/ImprontaRelazione.h"
#include "core/EseguiVerifica.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "finestre/FinestraFiglia.h"
#include "platform/Prompts.h"
#include "platform/RichTextBox.h"
#include "platform/RtfWriter.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/RichTextView.h"

const char *const MessaggioRelazioneSuperata =
    "La relazione non è stata salvata: i dati del progetto sono cambiati dopo la sua compilazione.\n\n"
    "Scegliere i paragrafi e fare click su \"Compila\" per compilarla con i dati attuali.";
const char *const MessaggioRelazioneDaComporre =
    "Non c'è una relazione da salvare: occorre prima compilarla.\n\n"
    "Fare click su \"Paragrafi\", scegliere i paragrafi da inserire e fare click su \"Compila\".";

namespace {

const QString kSezione = QStringLiteral("frmRel");
const QString kTitolo = QStringLiteral("Relazione di Calcolo");

int pixel(double twips)
{
    return int(std::lround(twips / PictureBox::TwipsPerPixel));
}

// Places as designed (twips).
constexpr int kMargineBox = 120;      // left and top of the report box
constexpr int kAltezzaStriscia = 615; // button strip
constexpr int kLarghezzaPulsante = 1335;
constexpr int kLarghezzaPannello = 4335; // chapter panel
constexpr int kAltezzaPannello = 4215;

// The box's own font for the texts the window puts into it.
void testoNelBox(RichTextBox &box, const QString &testo)
{
    box.clear();
    box.setSelFontName(QStringLiteral("Courier New"));
    box.setSelFontSize(10);
    box.setSelText(testo);
}

} // namespace

frmRel::frmRel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRel"));
    setWindowTitle(kTitolo);
    setAttribute(Qt::WA_DeleteOnClose);

    m_box = new RichTextBox(this);
    testoNelBox(*m_box, kTitolo);
    m_view = new RichTextView(this);
    m_view->setObjectName(QStringLiteral("RichTextBox1"));
    m_view->setBox(m_box);
    m_view->move(pixel(kMargineBox), pixel(kMargineBox));

    // The strip under the box: progress bar on the left, buttons on the right.
    m_frame1 = new QFrame(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto pulsante = [this](const char *nome, const QString &testo) {
        auto *b = new QPushButton(testo, m_frame1);
        b->setObjectName(QLatin1String(nome));
        b->resize(std::max(pixel(kLarghezzaPulsante), b->sizeHint().width()), b->sizeHint().height());
        return b;
    };
    m_command3 = pulsante("Command3", QStringLiteral("Paragrafi"));
    m_command1 = pulsante("Command1", QStringLiteral("Salva su File"));
    m_command2 = pulsante("Command2", QStringLiteral("Esci"));
    const int hStriscia = std::max(pixel(kAltezzaStriscia), m_command1->height() + 8);
    m_frame1->resize(m_frame1->width(), hStriscia);
    for (QPushButton *b : {m_command1, m_command2, m_command3})
        b->move(b->x(), (hStriscia - b->height()) / 2);
    m_progress = new QProgressBar(m_frame1);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    m_progress->setGeometry(pixel(100), (hStriscia - 20) / 2, pixel(2000), 20);
    m_progress->hide(); // shown while the report is composed
    connect(m_command1, &QPushButton::clicked, this, &frmRel::Command1_Click);
    connect(m_command2, &QPushButton::clicked, this, [] { frmRel::scarica(); });
    connect(m_command3, &QPushButton::clicked, this, &frmRel::Command3_Click);

    // The chapter panel, over the box.
    m_picture1 = new QFrame(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setFrameShape(QFrame::Panel);
    m_picture1->setFrameShadow(QFrame::Raised);
    m_picture1->setLineWidth(2);
    m_picture1->setAutoFillBackground(true);
    auto *pannello = new QVBoxLayout(m_picture1);
    pannello->setContentsMargins(3, 3, 3, 8);
    m_label1 = new QLabel(
        QStringLiteral(" Selezionare Paragrafi da Inserire nella Relazione e fare click su \"Compila\""), m_picture1);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setWordWrap(true);
    m_label1->setMargin(3);
    m_label1->setStyleSheet(QStringLiteral("background: #000080; color: white; font-family: Arial;"));
    pannello->addWidget(m_label1);
    auto *capitoliBox = new QVBoxLayout;
    capitoliBox->setContentsMargins(14, 8, 8, 8);
    for (const Capitolo capitolo : OgniCapitolo) {
        const int i = int(capitolo);
        auto *c = new QCheckBox(NomeCapitolo(capitolo), m_picture1);
        c->setObjectName(QStringLiteral("Check1_%1").arg(i));
        c->setChecked(true);
        capitoliBox->addWidget(c);
        m_check1[size_t(i)] = c;
    }
    pannello->addLayout(capitoliBox);
    auto etichettaSeleziona = [this](const char *nome, const QString &testo) {
        auto *l = new QLabel(testo, m_picture1);
        l->setObjectName(QLatin1String(nome));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMargin(2);
        l->setCursor(Qt::PointingHandCursor);
        l->setStyleSheet(QStringLiteral("background: #c0c0c0; color: black; font-family: Arial;"));
        return l;
    };
    m_label2 = etichettaSeleziona("Label2", QStringLiteral("(+) Seleziona Tutto  "));
    m_label3 = etichettaSeleziona("Label3", QStringLiteral(" (-) Deseleziona Tutto"));
    auto *seleziona = new QHBoxLayout;
    seleziona->addWidget(m_label2);
    seleziona->addWidget(m_label3);
    pannello->addLayout(seleziona);
    pannello->addStretch();
    auto *comandi = new QHBoxLayout;
    auto *compila = new QPushButton(QStringLiteral("Compila"), m_picture1);
    compila->setObjectName(QStringLiteral("Command4"));
    auto *annulla = new QPushButton(QStringLiteral("Annulla"), m_picture1);
    annulla->setObjectName(QStringLiteral("Command5"));
    comandi->addStretch();
    comandi->addWidget(compila);
    comandi->addWidget(annulla);
    comandi->addStretch();
    pannello->addLayout(comandi);
    connect(compila, &QPushButton::clicked, this, &frmRel::CompilaRelaz);
    connect(annulla, &QPushButton::clicked, this, &frmRel::Command5_Click);
    // As designed, or larger when the fonts in use need it.
    const QSize minimo = m_picture1->minimumSizeHint();
    m_picture1->resize(std::max(pixel(kLarghezzaPannello), minimo.width()),
                       std::max(pixel(kAltezzaPannello), m_picture1->heightForWidth(pixel(kLarghezzaPannello))));
    m_picture1->raise();
    m_frame1->hide(); // the panel is up
    // The smallest window that Form_Resize lays out with the strip's buttons and the
    // chapter panel whole: the main window's arrangements and a stored size keep to it.
    const int striscia = m_command3->width() + m_command1->width() + m_command2->width() + 6 * pixel(100);
    setMinimumSize(2 * pixel(kMargineBox) + pixel(200) + std::max(striscia, m_picture1->width()),
                   hStriscia + pixel(420) + pixel(400) + m_picture1->height());

    // The window sees the keys before its controls.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    // Whatever changed the project (a record, a run, another project, ...) has run to its end
    // when the program waits for the user again: the report is held up against the data then.
    m_impronta = ImprontaRelazione(Prog, Prog.TestataRelazione);
    if (QAbstractEventDispatcher *ciclo = QAbstractEventDispatcher::instance())
        connect(ciclo, &QAbstractEventDispatcher::aboutToBlock, this, &frmRel::ControllaDati);
}

void frmRel::Form_Load()
{
    FinestraFiglia::Contenitore(this)->resize(860, 600);
    Leggi_Parametri_Registro_frmRel();
    Form_Resize();
}

void frmRel::SelezionaParagrafi()
{
    const ModOrvantoSL &p = Prog;
    setWindowTitle(kTitolo);
    testoNelBox(*m_box, m_label1->text());
    m_view->refresh();
    m_composta.clear();
    m_impronta = ImprontaRelazione(p, p.TestataRelazione);
    // A chapter whose data are missing is unticked and cannot be chosen; an offered one
    // keeps its tick from the last time, and one offered again gets back the tick the user
    // had left it with.
    auto offri = [this](int i, bool offerto) {
        QCheckBox *c = m_check1[size_t(i)];
        if (!offerto) {
            if (c->isEnabled())
                m_spuntaLasciata[size_t(i)] = c->isChecked();
            c->setChecked(false);
        } else if (!c->isEnabled()) {
            c->setChecked(m_spuntaLasciata[size_t(i)]);
        }
        c->setEnabled(offerto);
    };
    offri(3, p.BaseProfilo != 0 || p.InterasseProfili != 0 || p.AreaSezione != 0);
    offri(4, p.InterasseProfili != 0 || p.Qk1 != 0 || p.Qk2 != 0);
    // The check chapters only for a verdict on the data now in the record.
    const bool verificato = VerificaValida(p);
    offri(5, verificato);
    offri(6, verificato);
    m_picture1->show();
    m_picture1->raise();
    m_frame1->hide();
}

void frmRel::Command5_Click()
{
    m_picture1->hide();
    m_frame1->show();
}

void frmRel::Command3_Click()
{
    SelezionaParagrafi();
}

void frmRel::CompilaRelaz()
{
    Command5_Click();
    ModOrvantoSL &p = Prog;
    if (p.ParagrafiRelazione.size() < 7)
        p.ParagrafiRelazione.resize(7);
    for (int k = 1; k <= 6; ++k)
        p.ParagrafiRelazione[k] = m_check1[size_t(k)]->isChecked() ? 1 : 0;
    m_progress->setValue(0);
    m_progress->show();
    // The messages of the composition wait for the user: the data stay those composed.
    m_occupata = true;
    m_impronta = ImprontaRelazione(p, p.TestataRelazione);
    m_esito = ComponiRelazione(p, p.TestataRelazione, CapitoliRelazione::daParagrafi(p.ParagrafiRelazione), *m_box,
                               [this](int valore) { m_progress->setValue(valore); });
    m_composta = RtfWriter::toRtf(*m_box);
    m_occupata = false;
    m_progress->hide();
    m_view->refresh();
}

bool frmRel::RelazioneComposta() const
{
    return !m_composta.isEmpty() && !m_box->text().trimmed().isEmpty() && RtfWriter::toRtf(*m_box) == m_composta;
}

bool frmRel::RelazioneAttuale() const
{
    return RelazioneComposta() && m_impronta == ImprontaRelazione(Prog, Prog.TestataRelazione);
}

void frmRel::ControllaDati()
{
    if (m_occupata || m_impronta == ImprontaRelazione(Prog, Prog.TestataRelazione))
        return;
    SelezionaParagrafi();
}

void frmRel::Command1_Click()
{
    if (!RelazioneComposta()) {
        MsgBox(QString::fromUtf8(MessaggioRelazioneDaComporre), Pulsanti::Ok, Icona::Attenzione,
               QString::fromUtf8(TitoloNonScrivibile));
        return;
    }
    if (!RelazioneAttuale()) {
        SelezionaParagrafi();
        MsgBox(QString::fromUtf8(MessaggioRelazioneSuperata), Pulsanti::Ok, Icona::Attenzione,
               QString::fromUtf8(TitoloNonScrivibile));
        return;
    }
    m_occupata = true;
    SalvaRelazione(*m_box, Prog);
    m_occupata = false;
}

void frmRel::selezionaTutti(bool spunta)
{
    for (int i = 1; i <= 6; ++i) {
        if (!spunta || m_check1[size_t(i)]->isEnabled())
            m_check1[size_t(i)]->setChecked(spunta);
        // Unticking every chapter is the user's choice for those not offered now too.
        if (!spunta && !m_check1[size_t(i)]->isEnabled())
            m_spuntaLasciata[size_t(i)] = false;
    }
}

bool frmRel::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(evento);
        // Esc leaves the window as "Esci" does, wherever the focus is.
        if (k->key() == Qt::Key_Escape) {
            frmRel::scarica();
            return true;
        }
        // On the chapter panel Enter composes; on one of the panel's buttons it presses that one.
        if (!m_picture1->isHidden() && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            auto *pulsante = qobject_cast<QPushButton *>(oggetto);
            if (pulsante && pulsante->parentWidget() == m_picture1)
                pulsante->click();
            else
                CompilaRelaz();
            return true;
        }
    }
    if (evento->type() == QEvent::KeyPress && !m_picture1->isHidden()) {
        const QString tasto = static_cast<QKeyEvent *>(evento)->text();
        if (tasto == QLatin1String("+") || tasto == QLatin1String("-")) {
            selezionaTutti(tasto == QLatin1String("+"));
            return true;
        }
    }
    if (evento->type() == QEvent::MouseButtonRelease && (oggetto == m_label2 || oggetto == m_label3)) {
        auto *m = static_cast<QMouseEvent *>(evento);
        if (m->button() == Qt::LeftButton && static_cast<QWidget *>(oggetto)->rect().contains(m->position().toPoint()))
            selezionaTutti(oggetto == m_label2);
    }
    return QWidget::eventFilter(oggetto, evento);
}

void frmRel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmRel::Form_Resize()
{
    // The outer size of the window, as its allowances for the frame are reckoned.
    const QWidget *cornice = FinestraFiglia::Contenitore(this);
    const QSize esterno = cornice == this ? frameGeometry().size() : cornice->size();
    // A window too small for the box changes nothing more.
    const int sinistra = m_view->x();
    const int larghezza = esterno.width() - 2 * sinistra - pixel(200);
    if (larghezza <= 0)
        return;
    m_view->resize(larghezza, m_view->height());
    const int altezza = esterno.height() - m_frame1->height() - pixel(420) - pixel(400);
    if (altezza <= 0)
        return;
    m_view->resize(larghezza, altezza);
    m_frame1->setGeometry(sinistra, m_view->y() + altezza + pixel(100), larghezza, m_frame1->height());

    // Buttons from the right, 100 twips apart.
    int x = larghezza - m_command2->width() - pixel(100);
    m_command2->move(x, m_command2->y());
    x -= m_command1->width() + pixel(100);
    m_command1->move(x, m_command1->y());
    x -= m_command3->width() + pixel(100);
    m_command3->move(x, m_command3->y());
    const int barra = m_command3->x() - m_progress->x() - pixel(100);
    if (barra > 0)
        m_progress->resize(barra, m_progress->height());

    m_picture1->move(int((larghezza - m_picture1->width()) * 0.5) + sinistra,
                     int((altezza - m_picture1->height()) * 0.5) + m_view->y());
}

void frmRel::closeEvent(QCloseEvent *event)
{
    Salva_Parametri_Registro_frmRel();
    event->accept();
    Finestre().RelazioneChiusa();
}

void frmRel::Salva_Parametri_Registro_frmRel()
{
    FinestraFiglia::SalvaPosizione(this, kSezione, true);
}

void frmRel::Leggi_Parametri_Registro_frmRel()
{
    FinestraFiglia::LeggiPosizione(this, kSezione, true);
}
