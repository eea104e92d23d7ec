// Filling a combo box, or a list of texts, with the named default data of one kind from
// the sections archive, in their stored order.
#include "ComboDatiDefault.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "archives/ModPemora.h"

void CaricaComboDatiDefault(const QString &TipoDato, QComboBox *combo)
{
    if (!combo)
        return;
    combo->clear();
    combo->clearEditText();
    QStringList voci;
    CaricaComboDatiDefault(TipoDato, &voci);
    // Filling the list does not choose an entry: the text stays empty, with no change
    // reported in between.
    const QSignalBlocker blocco(combo);
    combo->addItems(voci);
    combo->setCurrentIndex(-1);
    combo->clearEditText();
}
