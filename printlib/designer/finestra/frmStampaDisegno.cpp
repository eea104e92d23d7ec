// The designer's part of the preview window: the page box's mouse and the keys feed the
// command state machine; a new object that asks for its dialog; dragging the page with no
// command in progress. The command bar's prompts are in frmStampaPrompt.cpp, the drawing aids
// in frmStampaAiuti.cpp.
#include "frmStampa.h"

#include "IconeAnteprima.h"
#include "MacchinaComandi.h"
#include "SovrapposizioneDisegno.h"
#include "TipoModulo_CasellaTesto.h"
#include "TipoTesto.h"

#include "ApplicaDialoghi.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/widgets/PictureBox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>

#include <algorithm>
#include <cmath>

// What the state machine asks of the window and its document.
class frmStampa::AmbienteFinestra : public AmbienteComandi
{
public:
    explicit AmbienteFinestra(frmStampa &f) : f(f) {}

    bool Aggiungi(const QString &tipo, const QString &specifica) override
    {
        bool aggiunto = false;
        f.SegnaSeCambia([&] { aggiunto = f.m_cls && f.m_cls->AggiungiClasseComando(tipo, specifica); });
        return aggiunto;
    }
    void Beep() override { ::Beep(); }
    void Ridisegna() override { f.VisualizzaPagina(); }
    void MostraSegmento(const QString &specifica) override
    {
        if (!f.m_cls || f.m_nPagCorr <= 0)
            return;
        InterfacciaFinestra d(*f.m_cls);
        d.ImpostaUscita(&f.m_pic->image());
        QString tipo = QStringLiteral("Linea");
        QString s = specifica;
        f.m_cls->Pic_VisualizzaOggetto(tipo, s, true);
        d.RilasciaSuperficie();
        f.m_pic->update();
    }
    void InserisciConDialogo(const QString &nome, const ComandoDisegno &c) override
    {
        f.SegnaSeCambia([&] { f.InserisciOggettoConDialogo(nome, c); });
    }
    int Seleziona(const RichiestaSelezione &r) override { return f.SelezionaOggetti(r); }
    void AnnullaStatoComandi() override { f.AnnullaSelezioneOggetti(); }
    void CopiaInAppunti() override { f.CopiaOggettiInAppunti(); }
    void TestoRifiutato(int casella, const QString &comeSiScrive) override
    {
        // Said at the box, where the user is looking: the box keeps what was typed.
        f.AvvisaPrompt(casella == 2 ? f.Text2 : f.Text1, comeSiScrive);
    }
    void EseguiModifica(const QString &verbo, const ComandoDisegno &c) override
    {
        f.SegnaSeCambia([&] {
            if (verbo == QStringLiteral("Proprietà Oggetto"))
                f.ProprietaOggettiSelezionati(); // dialogs, not the document's editing methods
            else
                f.EseguiVerbo(verbo, c);
        });
    }
    void AggiungiObjModel(const QString &tipo, float x, float y) override
    {
        f.SegnaSeCambia([&] { f.AggiungiObjModel(tipo, x, y); });
    }

private:
    frmStampa &f;
};

// Watches the keys of the whole program for the window: the keys typed into its controls
// while a command awaits what is typed (frmStampa::TastoAlPrompt). A control added later is
// covered as well.
class frmStampa::InstradaTasti : public QObject
{
public:
    explicit InstradaTasti(frmStampa &f) : QObject(&f), f(f) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        return e->type() == QEvent::KeyPress && f.TastoAlPrompt(o, static_cast<QKeyEvent *>(e));
    }

private:
    frmStampa &f;
};

void frmStampa::CreaDisegno()
{
    m_ambiente = std::make_shared<AmbienteFinestra>(*this);
    m_macchina = std::make_shared<MacchinaComandi>(*m_ambiente);
    m_sovrapposizione = new SovrapposizioneDisegno(m_pic);
    m_pic->setMouseTracking(true);
    m_pic->installEventFilter(this);

    const auto rendiDisponibile = [this](QAction *a) {
        if (!a)
            return;
        m_nonDisponibili.remove(a);
        a->setEnabled(true);
    };

    // Drawing commands: the tool bar's buttons and the insert menu's items.
    for (QAction *a : Toolbar1[2]->actions()) {
        rendiDisponibile(a);
        connect(a, &QAction::triggered, this, [this, a] { AvviaComandoDisegno(a->objectName()); });
    }
    if (auto *disegno = findChild<QMenu *>(QStringLiteral("mnuOggettoDisegno")))
        for (QAction *a : disegno->actions()) {
            rendiDisponibile(a);
            connect(a, &QAction::triggered, this, [this, a] { AvviaComandoDisegno(a->text()); });
        }

    // Editing commands: every entry point is wired; the measure works now, the verbs wait for
    // the selection and the editing methods of the document.
    for (int i = 3; i <= 10; ++i)
        if (QAction *a = Azione(QStringLiteral("Edita_%1").arg(i)))
            connect(a, &QAction::triggered, this, [this, a] { AvviaComandoModifica(a->text()); });
    for (const char *k : {"Cancella", "Sposta", "Copia", "Ruota", "Specchio", "Stira", "Proprietà Oggetto",
                          "Distanza-Angolo", "Copia negli Appunti"})
        if (QAction *a = Toolbar1[3]->findChild<QAction *>(QString::fromUtf8(k)))
            connect(a, &QAction::triggered, this, [this, a] { AvviaComandoModifica(a->objectName()); });
    rendiDisponibile(Azione(QStringLiteral("Edita_10")));
    CreaSelezione();
    rendiDisponibile(Toolbar1[3]->findChild<QAction *>(QStringLiteral("Distanza-Angolo")));

    // The selection filter: one item ticked.
    for (int i = 1; i <= 4; ++i)
        if (QAction *a = Azione(QStringLiteral("impo_%1").arg(i))) {
            rendiDisponibile(a);
            connect(a, &QAction::triggered, this, [this, i] { ImpostaFiltroSelezione(i); });
        }
    // "Filtro Selezione" pops the same sub-menu up at the left edge of its tool bar, just above
    // the bar's bottom edge.
    if (QAction *filtro = Toolbar1[3]->findChild<QAction *>(QStringLiteral("Filtro Selezione"))) {
        rendiDisponibile(filtro);
        connect(filtro, &QAction::triggered, this, [this] {
            QMenu *menu = findChild<QMenu *>(QStringLiteral("Edita_1")); // "Imposta Selezione"
            if (!menu)
                return;
            const QPoint angolo = Toolbar1[3]->mapToGlobal(QPoint(0, Toolbar1[3]->height() - 3));
            menu->popup(angolo);
        });
    }

    // The drawing aids.
    for (int i = 1; i <= 3; ++i)
        if (QAction *a = Azione(QStringLiteral("aiutdis_%1").arg(i))) {
            rendiDisponibile(a);
            a->setShortcutContext(Qt::WindowShortcut);
            connect(a, &QAction::triggered, this, [this, i] { CommutaAiutDis(i); });
        }
    if (QAction *a = Azione(QStringLiteral("mnuPassoGridStep"))) {
        rendiDisponibile(a);
        connect(a, &QAction::triggered, this, &frmStampa::mnuPassoGridStep_Click);
    }
    int i = 1;
    for (QLabel *l : {Label8, Label9, Label10})
        l->installEventFilter(this), l->setProperty("aiutdis", i++);

    connect(Text1, &QLineEdit::textEdited, this, [this](const QString &t) { m_macchina->ImpostaText1(t); });
    connect(Text2, &QLineEdit::textEdited, this, [this](const QString &t) { m_macchina->ImpostaText2(t); });
    for (QLineEdit *box : {Text1, Text2})
        connect(box, &QLineEdit::textEdited, this, [this] {
            if (m_avvisoPrompt)
                m_avvisoPrompt->hide(); // the user puts it right
        });
    // A click anywhere on the prompts, their boxes greyed or not, gives the keyboard to the box
    // that awaits it.
    for (QWidget *w : std::initializer_list<QWidget *>{PicComandi, Label1, Label2, Text1, Text2})
        w->installEventFilter(this);
    qApp->installEventFilter(new InstradaTasti(*this));
    m_sovrapposizione->Imposta(&m_macchina->traccia, &m_macchina->aiuti, PxPerMm());
    ApplicaAiutiAlDisegnatore(); // the aids and the filter as the window's settings hold them
    AggiornaBarre();
}

void frmStampa::ImpostaFiltroSelezione(int voce)
{
    if (voce < 1 || voce > 4)
        return;
    for (int k = 1; k <= 4; ++k)
        if (QAction *v = Azione(QStringLiteral("impo_%1").arg(k)))
            v->setChecked(k == voce);
    m_macchina->ImpostaFiltroMenu(voce);
    AggiornaBarre();
}

void frmStampa::AvviaComandoDisegno(const QString &nome)
{
    if (!m_cls || m_nPagCorr <= 0)
        return; // a command needs a page on show
    m_macchina->ImpostaStili(&InterfacciaFinestra(*m_cls).Stili());
    m_macchina->AvviaComandoDisegno(nome);
    AggiornaBarre();
}

void frmStampa::AvviaComandoModifica(const QString &nome)
{
    if (!m_cls || m_nPagCorr <= 0)
        return;
    m_macchina->ImpostaStili(&InterfacciaFinestra(*m_cls).Stili());
    m_macchina->AvviaComandoModifica(nome);
    AggiornaBarre();
}

void frmStampa::InserisciOggettoConDialogo(const QString &nome, const ComandoDisegno &c)
{
    const QString tre = QStringLiteral("0.000");
    if (nome == QLatin1String("Casella di Testo")) {
        // The two corners clicked, ordered: the first holds the smaller x and y.
        const float x1 = std::min(c.x1, c.x2), y1 = std::min(c.y1, c.y2);
        const float x2 = std::max(c.x1, c.x2), y2 = std::max(c.y1, c.y2);
        ApriDialogoCasellaTesto(
            *m_cls, ModoDialogo::DiInserimento(nome), TitoloInserisci(nome),
            [&](TipoModulo_CasellaTesto &d) {
                d.Text3->setText(Regionale::Format(x1, tre));
                d.Text4->setText(Regionale::Format(y1, tre));
                d.Text5->setText(Regionale::Format(x2 - x1, tre));
                d.Text6->setText(Regionale::Format(y2 - y1, tre));
            },
            this);
        VisualizzaPagina();
        return;
    }
    if (nome != QLatin1String("Testo") && nome != QLatin1String("Testo Esteso") && nome != QLatin1String("Immagine")
        && nome != QLatin1String("Immagine Prodotto"))
        return;
    // The text dialog in insert mode, at the point clicked: its OK adds the command.
    ApriDialogoTesto(
        *m_cls, ModoDialogo::DiInserimento(nome), TitoloInserisci(nome),
        [&](TipoTesto &d) {
            d.Text3->setText(Regionale::Format(c.x1, tre));
            d.Text4->setText(Regionale::Format(c.y1, tre));
            if (nome == QLatin1String("Immagine Prodotto")) {
                // The host supplies the picture by its number: no file to browse for.
                d.Command5->hide();
                d.Text1->setText(QStringLiteral("Specificare Posizione, Dimensioni e N. dell'Immagine"));
                d.Text1->setEnabled(false);
                d.Label15->setText(QStringLiteral("N.Img."));
                d.Text7->setText(QStringLiteral("1"));
                d.Text7->setToolTip(QStringLiteral("N. dell'Immagine"));
                return;
            }
            if (nome == QLatin1String("Immagine"))
                return; // the layout of pictures; the user browses for the file
            const bool esteso = nome == QLatin1String("Testo Esteso");
            // A new text starts level and uncut; an extended text at a 6 mm line pitch, 70 wide.
            if (d.Text2->text().trimmed().isEmpty())
                d.Text2->setText(esteso ? QStringLiteral("6") : QStringLiteral("0"));
            if (d.Text8->text().trimmed().isEmpty())
                d.Text8->setText(esteso ? QStringLiteral("70") : QStringLiteral("0"));
        },
        this);
    VisualizzaPagina();
}

// ---------------------------------------------------------------- events

QPointF frmStampa::InCarta(QPointF pixel) const
{
    const double scala = m_scalaPagina > 0 ? m_scalaPagina : 1.0;
    return pixel / PxPerMm() / scala;
}

bool frmStampa::FiltroDisegno(QObject *o, QEvent *e)
{
    if (!m_macchina)
        return false;
    if ((o == PicComandi || o == Label1 || o == Label2 || o == Text1 || o == Text2)
        && e->type() == QEvent::MouseButtonPress) {
        PromptAllaTastiera(true);
        return false;
    }
    // The window sees the keys before the prompt that has the keyboard: "-" hides the object panel
    // while it shows.
    if ((o == Text1 || o == Text2) && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        if (TastoNascondiPannelloDB(k))
            return true;
        // The box shows the pointer's place as the trace wrote it: what the user types replaces it.
        auto *box = static_cast<QLineEdit *>(o);
        if (!k->text().isEmpty() && k->text().at(0).isPrint() && !box->isReadOnly()
            && m_macchina->TestoScritto(o == Text1 ? 1 : 2))
            box->clear();
        return false;
    }
    if (const QVariant i = o->property("aiutdis"); i.isValid()) {
        // A click on a switch's label acts as its menu item.
        if (e->type() == QEvent::MouseButtonPress)
            CommutaAiutDis(i.toInt());
        return false;
    }
    if (o != m_pic)
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        const auto *m = static_cast<QMouseEvent *>(e);
        m_macchina->ImpostaScala(m_scalaPagina);
        const QPointF p = InCarta(m->position());
        // The trace of the pointer's place comes first, as the user's own move would bring it.
        if (!m_trascinaPagina)
            m_macchina->mousesposta(p);
        if (m->button() == Qt::LeftButton) {
            if (!m_macchina->InCorso()) {
                if (m_cls && m_nPagCorr > 0) {
                    m_trascinaPagina = true;
                    m_trascina = m->position() / PxPerMm();
                    m_pic->setCursor(Qt::ClosedHandCursor);
                    m_sovrapposizione->MostraCroce(false);
                }
            } else {
                m_macchina->ClicSinistro(p);
            }
        } else {
            m_macchina->ClicDestro();
        }
        AggiornaBarre();
        return true;
    }
    case QEvent::MouseMove: {
        const auto *m = static_cast<QMouseEvent *>(e);
        if (m_trascinaPagina) {
            const QPointF q = m->position() / PxPerMm();
            const QPointF d = m_trascina - q;
            const auto scorri = [](QScrollBar *b, double delta) {
                const int v = b->value() + int(std::floor(delta));
                if (v >= 0 && v <= b->maximum())
                    b->setValue(v);
            };
            scorri(HScroll1, d.x());
            scorri(VScroll1, d.y());
            MuoviPicPrinter();
            return true;
        }
        m_macchina->ImpostaScala(m_scalaPagina);
        m_macchina->ImpostaDimCursore(m_pic->width() / (m_scalaPagina > 0 ? m_scalaPagina : 1.0) / 50.0);
        m_macchina->mousesposta(InCarta(m->position()));
        m_sovrapposizione->MostraCroce(true);
        AggiornaBarre();
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (m_trascinaPagina) {
            m_trascinaPagina = false;
            m_pic->setCursor(CursoreMirino());
            m_sovrapposizione->MostraCroce(true);
            return true;
        }
        return false;
    case QEvent::Leave: m_sovrapposizione->MostraCroce(false); return false;
    default: return false;
    }
}


void frmStampa::keyPressEvent(QKeyEvent *e)
{
    if (TastoNascondiPannelloDB(e))
        return;
    if (m_macchina && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        m_macchina->Invio();
        AggiornaBarre();
        return;
    }
    if (m_macchina && e->key() == Qt::Key_Escape) {
        m_macchina->Esc();
        AggiornaBarre();
        return;
    }
    QMainWindow::keyPressEvent(e);
}
