// The question an input window asks as it closes with edits not yet recorded.
#include "ChiusuraInput.h"

#include <QCloseEvent>

#include "core/ComandiProgetto.h"
#include "core/Programma.h"
#include "platform/Prompts.h"

namespace FinestraFiglia {

bool ChiusuraInput(QCloseEvent *event, qint16 &modificato, const QString &avviso, Toggle toggle,
                   const std::function<void()> &registra, const std::function<void()> &scarta)
{
    // Only the value 1 asks the question; 0, 2 or any other value lets the close go on at once.
    if (modificato != 1) {
        event->accept();
        return true;
    }
    const Risposta r =
        MsgBox(DomandaModificheFinestra(avviso), Pulsanti::SiNoAnnulla, Icona::Informazione, TitoloProgramma);
    if (r == Risposta::No) {
        modificato = 0;
        if (scarta)
            scarta();
        event->accept();
        return true;
    }
    // Both Sì and Annulla reach here: the close is refused and the function returns false for
    // either.
    event->ignore();
    // The toggle is pressed only when it is not already active, so an active toggle is left alone.
    if (!ToggleAttivo(int(toggle)))
        Finestre().PremiToggleSenzaAzione(toggle);
    if (r == Risposta::Si)
        registra();
    return false;
}

} // namespace FinestraFiglia
