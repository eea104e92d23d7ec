#pragma once
// Driving the program's modal dialogs from a window test, from inside their modal loop,
// as a user would answer them.

#include <functional>

class QWidget;

namespace TestSupport {

// Runs `guida` on the next modal dialog, from inside its modal loop (GuidaDialoghi.h): an
// OK it pressed that the dialog refused fails the test; a dialog still open afterwards is
// rejected, so the caller's exec() always returns. A failure when no modal dialog opens.
void GuidaProssimoModale(std::function<void(QWidget *)> guida);

} // namespace TestSupport
