// Every input control of a window followed, so that the window compares what it shows with
// the project after each change.
#include "SeguiCaselle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace FinestraFiglia {

void SeguiCaselle(QWidget *finestra, const std::function<void()> &confronta)
{
    for (QLineEdit *e : finestra->findChildren<QLineEdit *>())
        QObject::connect(e, &QLineEdit::textChanged, finestra, [confronta] { confronta(); });
    for (QAbstractButton *b : finestra->findChildren<QAbstractButton *>())
        if (b->isCheckable())
            QObject::connect(b, &QAbstractButton::toggled, finestra, [confronta] { confronta(); });
    for (QComboBox *c : finestra->findChildren<QComboBox *>())
        QObject::connect(c, &QComboBox::currentIndexChanged, finestra, [confronta] { confronta(); });
}

} // namespace FinestraFiglia
