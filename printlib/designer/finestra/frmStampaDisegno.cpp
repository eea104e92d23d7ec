// The designer's part of the preview window: the page box's mouse and the keys feed the
// command state machine, whose prompts, read-outs and trace the window shows; the drawing
// aids' switches and pitch; dragging the page with no command in progress.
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

namespace {

const QColor GialloPallido(0xFF, 0xFF, 0xC0); // &H00C0FFFF&
const QColor GrigioPalette(192, 192, 192);    // colour 7
const QColor BluPalette(0, 0, 255);           // colour 9

void Sfondo(QWidget *w, const QColor &c, QPalette::ColorRole ruolo = QPalette::Base)
{
    QPalette pal = w->palette();
    pal.setColor(ruolo, c);
    w->setPalette(pal);
}

} // namespace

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

bool frmStampa::TastoAlPrompt(QObject *o, QKeyEvent *e)
{
    if (m_tastoInoltrato || !m_macchina || !o->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(o);
    // The key as it reaches the control that has the keyboard (or the window, when none has
    // it), not on its way up from a control that let it pass.
    QWidget *fuoco = QApplication::focusWidget();
    if (w->window() != this || w == Text1 || w == Text2 || (fuoco ? w != fuoco : w != this))
        return false;
    QLineEdit *box = PromptInAttesa();
    if (!box)
        return false;
    const int k = e->key();
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab || (k >= Qt::Key_F1 && k <= Qt::Key_F35)
        || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    QKeyEvent copia(e->type(), k, e->modifiers(), e->nativeScanCode(), e->nativeVirtualKey(), e->nativeModifiers(),
                    e->text(), e->isAutoRepeat(), quint16(e->count()));
    m_tastoInoltrato = true;
    // Enter and Esc, which the box lets pass, go on to the window as from the box.
    QCoreApplication::sendEvent(box, &copia);
    m_tastoInoltrato = false;
    return true;
}

QLineEdit *frmStampa::PromptInAttesa() const
{
    if (!m_macchina)
        return nullptr;
    const int casella = m_macchina->CasellaInAttesa();
    QLineEdit *box = casella == 2 ? Text2 : casella == 1 ? Text1 : nullptr;
    return box && box->isEnabled() && box->isVisibleTo(this) ? box : nullptr;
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

void frmStampa::AggiornaBarre()
{
    const BarraComandi &b = m_macchina->barra;
    if (Label1->text() != b.Label1 || Label2->text() != b.Label2) {
        Label1->setText(b.Label1);
        Label2->setText(b.Label2);
        if (PicComandi->isVisible())
            LayOutBarraComandi(); // a longer prompt takes room from the boxes
    }
    if (Text1->text() != b.Text1)
        Text1->setText(b.Text1);
    if (Text2->text() != b.Text2)
        Text2->setText(b.Text2);
    Text1->setEnabled(b.Text1Abilitato);
    Text1->setReadOnly(b.Text1Misura);
    Sfondo(Text1, b.Text1Abilitato ? Qt::white : GrigioPalette);
    Sfondo(Text1, b.Text1Misura ? BluPalette : QColor(Qt::black), QPalette::Text);
    Text2->setEnabled(b.Text2Abilitato);
    Sfondo(Text2, b.Text2Abilitato ? Qt::white : GrigioPalette);
    // The box that awaits what is typed tells how it is written.
    const int casella = m_macchina->CasellaInAttesa();
    if (m_avvisoPrompt && m_avvisoPrompt->isVisible()
        && (m_boxAvvisato != (casella == 2 ? Text2 : casella == 1 ? Text1 : nullptr)
            || m_boxAvvisato->text() != m_testoAvvisato))
        m_avvisoPrompt->hide();
    const QString comeSiScrive = m_macchina->ComeSiScrive();
    for (QLineEdit *box : {Text1, Text2}) {
        const QString t = (box == Text2) == (casella == 2) && casella != 0 ? comeSiScrive : QString();
        box->setToolTip(t);
        // Short, within the box: "x;y", or the radius or the angle before it.
        const QString breve = t.isEmpty()                            ? QString()
            : t.startsWith(QLatin1String("Raggio"))                  ? QStringLiteral("raggio, oppure x;y")
            : t.startsWith(QLatin1String("Angolo"))                  ? QStringLiteral("gradi, oppure x;y")
                                                                     : QStringLiteral("x;y");
        box->setPlaceholderText(breve);
    }
    if (!b.Text3.isEmpty()) {
        Text3->setText(b.Text3);
        Text4->setText(b.Text4);
    }
    Text5->setText(b.Text5);
    Text6->setText(b.Text6);
    Text7->setText(b.Text7);
    m_sovrapposizione->Imposta(&m_macchina->traccia, &m_macchina->aiuti,
                               PxPerMm() * (m_scalaPagina > 0 ? m_scalaPagina : 1.0));
    PromptAllaTastiera(false);
}

void frmStampa::AvvisaPrompt(QLineEdit *box, const QString &testo)
{
    if (!box->isVisible())
        return;
    if (!m_avvisoPrompt) {
        // A label of the window in the tip's colours: a tool tip goes at the next key released.
        m_avvisoPrompt = new QLabel(this);
        m_avvisoPrompt->setObjectName(QStringLiteral("AvvisoPrompt"));
        m_avvisoPrompt->setForegroundRole(QPalette::ToolTipText);
        m_avvisoPrompt->setBackgroundRole(QPalette::ToolTipBase);
        m_avvisoPrompt->setAutoFillBackground(true);
        m_avvisoPrompt->setFrameShape(QFrame::Box);
        m_avvisoPrompt->setMargin(3);
        m_avvisoPrompt->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_avvisoPrompt->setText(testo);
    m_avvisoPrompt->adjustSize();
    // Just above the box (the command bar is at the window's foot), inside the window.
    const QPoint angolo = box->mapTo(this, QPoint(0, 0));
    const int x = qBound(0, angolo.x(), qMax(0, width() - m_avvisoPrompt->width()));
    const int y = qMax(0, angolo.y() - m_avvisoPrompt->height() - 2);
    m_avvisoPrompt->move(x, y);
    m_avvisoPrompt->raise();
    m_avvisoPrompt->show();
    m_boxAvvisato = box;
    m_testoAvvisato = box->text();
}

void frmStampa::PromptAllaTastiera(bool clic)
{
    if (!m_macchina || !PicComandi->isVisible())
        return;
    const int casella = m_macchina->CasellaInAttesa();
    QLineEdit *box = casella == 2 ? Text2 : casella == 1 ? Text1 : nullptr;
    if (!box || !box->isEnabled() || box->hasFocus())
        return;
    QWidget *f = QApplication::focusWidget();
    if (f && f->window() != this)
        return; // a dialog or a box of its own is open
    if (!clic && f && f != Text1 && f != Text2
        && (qobject_cast<QLineEdit *>(f) || qobject_cast<QAbstractItemView *>(f)))
        return;
    box->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- drawing aids

void frmStampa::CommutaAiutDis(int i)
{
    m_macchina->CommutaAiuto(i);
    ImpostaAiutDis();
    AggiornaBarre(); // the grid comes and goes with the page's redraw
}

void frmStampa::ImpostaAiutDis()
{
    const AiutiDisegno &a = m_macchina->aiuti;
    const QString passo = Regionale::Format(a.PassoGridStep, QStringLiteral("0.00"));
    if (QAction *m = Azione(QStringLiteral("mnuPassoGridStep")))
        m->setText(m_macchina->DidascaliaPasso());
    const struct
    {
        int flag;
        QLabel *etichetta;
        bool conPasso;
    } aiuti[] = {{a.StepAttivo, Label8, true}, {a.GridAttivo, Label9, true}, {a.OrtoAttivo, Label10, false}};
    int i = 1;
    for (const auto &x : aiuti) {
        if (QAction *m = Azione(QStringLiteral("aiutdis_%1").arg(i)))
            m->setChecked(x.flag != 0);
        ++i;
        Sfondo(x.etichetta, x.flag != 0 ? GialloPallido : QColor(Qt::white), QPalette::Window);
        if (x.flag == 0)
            x.etichetta->setToolTip(QStringLiteral("[OFF]"));
        else
            x.etichetta->setToolTip(x.conPasso ? QStringLiteral("[ON] : ") + passo + QStringLiteral(" mm.")
                                               : QStringLiteral("[ON]"));
    }
}

void frmStampa::mnuPassoGridStep_Click()
{
    const QString domanda = QStringLiteral("Specificare Valore (mm.)\nPasso con cui disegnare la Griglia Guida "
                                           "(F7).\nPunti fissi in cui si sposta il mouse se attiva l'opzione Step(F6)");
    for (;;) {
        const QString risposta =
            Prompts::instance().inputBox(domanda, QStringLiteral("Passo Griglia/Step"),
                                         Regionale::Format(m_macchina->aiuti.PassoGridStep, QStringLiteral("0")));
        // A pitch longer than the sheet would snap every point to its corner.
        const QSizeF foglio = Carta();
        const double massimo = std::floor(qMax(foglio.width(), foglio.height()));
        QString numero = risposta.trimmed();
        numero.replace(QLatin1Char('.'), QLatin1Char(','));
        if (const std::optional<double> v = Regionale::ToNumber(numero); v && *v > massimo) {
            ::Beep();
            MsgBox(QStringLiteral("Inserire Valore in mm. Minore o Uguale di %1").arg(massimo), Pulsanti::Ok,
                   Icona::Nessuna, TitoloLibreria);
            continue;
        }
        switch (m_macchina->ImpostaPasso(risposta)) {
        case MacchinaComandi::EsitoPasso::Invariato: return;
        case MacchinaComandi::EsitoPasso::Impostato:
            VisualizzaPagina();
            ImpostaAiutDis();
            AggiornaBarre();
            return;
        case MacchinaComandi::EsitoPasso::NonNumerico:
            ::Beep();
            MsgBox(QStringLiteral("Inserire Valore in mm. con Formato numerico Corretto."), Pulsanti::Ok,
                   Icona::Nessuna, TitoloLibreria);
            break;
        case MacchinaComandi::EsitoPasso::Rifiutato:
            ::Beep();
            MsgBox(QStringLiteral("Inserire Valore in mm. Maggiore o Uguale di 1"), Pulsanti::Ok, Icona::Nessuna,
                   TitoloLibreria);
            break;
        }
    }
}
