// The text-box dialog's font, colour, border and alignment controls and the colours of its
// example.
#include "TipoModulo_CasellaTesto.h"

#include "ControlliDialogo.h"
#include "FinestraAnteprima.h"
#include "StiliPredefiniti.h"
#include "clsModStampa.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <limits>

void TipoModulo_CasellaTesto::Command3_Click()
{
    if (const std::optional<BloccoCarattere> c = ScegliCarattere(this, carattere)) {
        carattere = *c;
        set_carattere();
    }
}

// Reads the current background colour from Label8's text, starting the picker at 0 when that text
// is no number (such as "Vari"). On a choice it writes the value back as decimal text and repaints
// the example. A cancelled picker changes nothing.
void TipoModulo_CasellaTesto::Command4_Click()
{
    const qint32 attuale = qint32(Regionale::ToNumber(Label8->text()).value_or(0));
    if (const std::optional<qint32> c = ScegliColore(this, attuale)) {
        Label8->setText(QString::number(*c));
        ColoriSfondo();
    }
}

void TipoModulo_CasellaTesto::Check1_Click()
{
    // The background colour button works only while the box is ticked.
    Command4->setEnabled(Check1->isChecked());
    // A "Vari" mark gives way to a colour as soon as the box is ticked.
    if (Check1->isChecked() && !Regionale::IsNumeric(Label8->text()))
        Label8->setText(QStringLiteral("65280"));
    ColoriSfondo();
}

// Any change of the box hides Label15, resets it to "0" and repaints the borders example.
void TipoModulo_CasellaTesto::Check2_Click(int)
{
    Label15->hide();
    Label15->setText(QStringLiteral("0"));
    Bordi->update();
}

void TipoModulo_CasellaTesto::Toolbar1_ButtonClick()
{
    Toolbar1->setToolTip(QString());
}

// Checks the button whose id is i. When no button has that id, every button is unchecked instead.
// Exclusivity is turned off for that step because an exclusive QButtonGroup never lets its checked
// button go unchecked.
void TipoModulo_CasellaTesto::PremiAllineamento(int i)
{
    if (QAbstractButton *b = m_allineamento->button(i)) {
        b->setChecked(true);
        return;
    }
    m_allineamento->setExclusive(false);
    for (QAbstractButton *b : m_allineamento->buttons())
        b->setChecked(false);
    m_allineamento->setExclusive(true);
}

// Both the example label and Frame2 take the same background: Label8's colour while the box is
// ticked, otherwise white. The text colour always follows the chosen font's colour.
void TipoModulo_CasellaTesto::ColoriSfondo()
{
    const bool opaco = Check1->isChecked();
    const QColor sfondo =
        opaco ? ColoreDaValore(qint32(Regionale::ToNumber(Label8->text()).value_or(0))) : QColor(Qt::white);
    QPalette p = Label2->palette();
    p.setColor(QPalette::WindowText, ColoreDaValore(carattere.colore));
    p.setColor(QPalette::Window, sfondo);
    Label2->setPalette(p);
    QPalette q = Frame2->palette();
    q.setColor(QPalette::Window, sfondo);
    Frame2->setPalette(q);
    // The colour button shows the background colour only while the box is ticked. Otherwise its
    // style sheet is cleared.
    Command4->setStyleSheet(opaco ? QStringLiteral("background-color: %1").arg(sfondo.name()) : QString());
}
