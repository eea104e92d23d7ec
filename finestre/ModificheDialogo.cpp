// The question a modal input window asks before it drops edits not yet recorded.
#include "ModificheDialogo.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "core/ComandiProgetto.h"
#include "core/Programma.h"
#include "platform/Prompts.h"

namespace FinestraFiglia {

QStringList StatoCaselle(const QWidget *finestra)
{
    QStringList stato;
    for (const QLineEdit *e : finestra->findChildren<QLineEdit *>())
        if (!qobject_cast<const QComboBox *>(e->parentWidget()))
            stato << e->objectName() + QLatin1Char('=') + e->text();
    for (const QAbstractButton *b : finestra->findChildren<QAbstractButton *>())
        if (b->isCheckable())
            stato << b->objectName() + (b->isChecked() ? QStringLiteral("=1") : QStringLiteral("=0"));
    // A list box holds what it shows: an editable one whose text matches an entry takes
    // that entry's index only later (when shown again, or left), which is no edit.
    for (const QComboBox *c : finestra->findChildren<QComboBox *>())
        stato << c->objectName() + QLatin1Char('=') + c->currentText();
    // By name, not in the order of the window's children: showing a tab's page raises it
    // among its siblings, which is no edit either.
    stato.sort();
    return stato;
}

Chiusura ChiediPrimaDiChiudere(const QWidget *finestra, const QStringList &mostrato, const QString &avviso)
{
    return ChiediPrimaDiChiudere(StatoCaselle(finestra) != mostrato, avviso);
}

Chiusura ChiediPrimaDiChiudere(bool diverso, const QString &avviso)
{
    if (!diverso)
        return Chiusura::Chiudi;
    switch (MsgBox(DomandaModificheFinestra(avviso), Pulsanti::SiNoAnnulla, Icona::Informazione, TitoloProgramma)) {
    case Risposta::No: return Chiusura::Chiudi;
    case Risposta::Si: return Chiusura::Registra;
    default: return Chiusura::Resta;
    }
}

} // namespace FinestraFiglia
