#pragma once
// Opening a web page, a mail address or a document with the program the desktop
// associates with it. The opener can be replaced, so tests record instead of opening.

#include <QString>
#include <functional>

using ApritoreIndirizzi = std::function<bool(const QString &)>;

// Opens the address; a text with a scheme ("https:", "mailto:") is opened as such,
// any other text as a local file. A failure is reported to the user.
void ApriIndirizzoEsterno(const QString &indirizzo);
// Replaces the opener (nullptr puts back the desktop's); it returns false on failure.
void ImpostaApritoreIndirizzi(ApritoreIndirizzi apritore);
