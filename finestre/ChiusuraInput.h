#pragma once
// The question a child input window with its own "Registra" (geometry, constraint, loads)
// asks as it closes with edits not yet recorded.

#include <QString>
#include <QtGlobal>
#include <functional>

#include "core/Finestre.h"

class QCloseEvent;

namespace FinestraFiglia {

// Whether the window may close, accepting or ignoring its close `event`. While
// `modificato` is 1 asks `avviso` ("Attenzione!" and what was not recorded) with Sì, No
// and Annulla. "No" sets `modificato` to 0, runs `scarta` (when given) and lets the close
// go on. "Sì" and "Annulla" keep the window: its toggle, released by the click that closed
// it, is pressed again, so that a later click does not reload the boxes over the edits
// kept; "Sì" then runs `registra`.
bool ChiusuraInput(QCloseEvent *event, qint16 &modificato, const QString &avviso, Toggle toggle,
                   const std::function<void()> &registra, const std::function<void()> &scarta = {});

} // namespace FinestraFiglia
