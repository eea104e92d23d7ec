// Focus on a text box with its whole text selected; a box that cannot take the focus
// still gets its text selected.
#include "SelezionaTesto.h"

#include <QLineEdit>

void SelezionaTesto(QLineEdit &box)
{
    if (box.isVisible() && box.isEnabled())
        box.setFocus(Qt::OtherFocusReason);
    box.setSelection(0, box.text().size());
}
