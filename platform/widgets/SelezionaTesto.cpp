#include "SelezionaTesto.h"

#include <QLineEdit>

void SelezionaTesto(QLineEdit &box)
{
    if (box.isVisible() && box.isEnabled())
        box.setFocus(Qt::OtherFocusReason);
    box.setSelection(0, box.text().size());
}
