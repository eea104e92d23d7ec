// The command bar of the preview window: the machine's prompts and read-outs shown in it, the
// hint said over a box that refused what was typed, and the keys typed anywhere in the window
// taken to the box that awaits them.
#include "frmStampa.h"

#include "MacchinaComandi.h"
#include "SovrapposizioneDisegno.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

const QColor GrigioPalette(192, 192, 192); // colour 7
const QColor BluPalette(0, 0, 255);        // colour 9

void Sfondo(QWidget *w, const QColor &c, QPalette::ColorRole ruolo = QPalette::Base)
{
    QPalette pal = w->palette();
    pal.setColor(ruolo, c);
    w->setPalette(pal);
}

} // namespace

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
