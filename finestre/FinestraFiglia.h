#pragma once
// What every child window of the main window does alike: living inside the main
// window's multiple-document area, coming to the front, keeping its placement in the
// settings (twips) and recording whether it was open when the program closed.

#include <QString>

class QMdiArea;
class QWidget;

namespace FinestraFiglia {

// The main window's multiple-document area, set while the main window exists. Every
// window that opens in it, however it was added, opens whole in view (TieniNellArea).
void ImpostaArea(QMdiArea *area);
// Puts `w` into the main window's area when there is one (else it stays a top-level window).
void Inserisci(QWidget *w);
// The frame that carries `w`: its sub-window inside the area, or `w` itself.
QWidget *Contenitore(QWidget *w);
// Shows the window, whole inside the visible area (see TieniNellArea), and brings it to
// the front.
void PortaDavanti(QWidget *w);
// A window in the area that would stand partly outside its visible part is moved back
// in, and made smaller when it is larger than the area (no smaller than it allows).
void TieniNellArea(QWidget *w);

// The window's frame is never made smaller than the size at which each of its controls
// is whole (labels not cut): an arrangement that would squeeze it leaves it that large.
void TieniLeggibile(QWidget *w);

// Placement keys "Top", "Left" (and "Width", "Height" when `dimensioni`) of `sezione`.
// Reading applies each key that holds a number and skips the others.
void SalvaPosizione(QWidget *w, const QString &sezione, bool dimensioni);
void LeggiPosizione(QWidget *w, const QString &sezione, bool dimensioni);

// "CheckAttivi": "SI" when the window closes because the main window closes, else "NO".
void RegistraStatoAperto(int toggle);

} // namespace FinestraFiglia
