#pragma once
// An input window is edited exactly while what it shows differs from what the project
// holds. It does not keep that as a mark set by its reactions: after every change of one of
// its controls it compares again, and offers "Registra" and asks before closing by the
// outcome.

#include <functional>

class QWidget;

namespace FinestraFiglia {

// Runs `confronta` after every change of an input control inside `finestra`: a text
// edited or written by the program, a tick, an option, a list choice. Call it once the
// window has connected its own reactions, so that it runs after them (and after whatever
// they change in turn).
void SeguiCaselle(QWidget *finestra, const std::function<void()> &confronta);

} // namespace FinestraFiglia
