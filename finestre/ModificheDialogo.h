#pragma once
// A modal input window (a dialog over the main window or over another window) that holds
// edits not yet recorded asks, before it drops them, the question of the child windows:
// "Sì" records them, "No" drops them, "Annulla" keeps the window open. Whatever closes it
// (Esc, its own exit button, the close box) goes through the dialog's reject(), which
// asks this first. Nothing is asked when every box holds what the window showed.

#include <QStringList>

class QWidget;

namespace FinestraFiglia {

// What the window's input boxes hold (texts, ticks, choices), by box: two states differ
// exactly when the user changed a box.
QStringList StatoCaselle(const QWidget *finestra);

enum class Chiusura
{
    Chiudi,   // nothing edited, or "No": the edits are dropped
    Registra, // "Sì": record, and close only when the record succeeds
    Resta     // "Annulla"
};

// Asks when `finestra`'s boxes no longer hold `mostrato` (taken with StatoCaselle when the
// window showed the record). `avviso`: "Attenzione!" and what was not recorded.
Chiusura ChiediPrimaDiChiudere(const QWidget *finestra, const QStringList &mostrato, const QString &avviso);
// Asks when `diverso`: a window that records into the project compares what its boxes
// would store with what the project holds.
Chiusura ChiediPrimaDiChiudere(bool diverso, const QString &avviso);

} // namespace FinestraFiglia
