#pragma once
// What every child window of the main window does alike: living inside the main
// window's multiple-document area, coming to the front, keeping its placement in the
// settings (twips) and recording whether it was open when the program closed.

#include <QRect>
#include <QSize>
#include <QString>

class QMdiArea;
class QMdiSubWindow;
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
// Runs when a window opens and, for every window, when the area gets smaller; a window
// that needs more than the whole area keeps its readable size and the area scrolls to it.
void TieniNellArea(QWidget *w);

// The size of the window's frame at which each of its labels and buttons is whole: what
// its layout needs, or the minimum size the window gives itself when it places its
// controls by hand (its minimumSizeHint, or its minimum size), and, in the work area, a
// title bar wide enough for the whole title beside its buttons.
QSize DimensioneLeggibile(QWidget *w);
// The window's frame is never made smaller than DimensioneLeggibile: an arrangement or a
// stored size that would squeeze it leaves it that large. Every window that opens in the
// area gets it.
void TieniLeggibile(QWidget *w);

// The arrangements of the main window's "Finestra" menu. Each keeps every window at least
// DimensioneLeggibile and inside the visible area: tiled windows form a grid of as few
// columns (Orizzontale) or rows (Verticale) as hold them; cascaded ones step by one title
// bar, every title bar and close button in view. Only windows that need more than the
// whole area at their readable size go beyond it, and the area scrolls to them.
enum class Disposizione
{
    Cascata,      // one over the other, each title bar in view
    Orizzontale,  // one above the other, in columns
    Verticale     // side by side, in rows
};
// False when the windows could not all be tiled side by side readable inside the area
// (some overlap, or are cascaded instead): the caller tells the user.
bool Disponi(QMdiArea *area, Disposizione disposizione);

// The place and size of the window's frame when shown normally, as move() and resize() take
// them: its own while it is, the ones it gets back when restored while it is minimised or
// maximised in the area.
QRect GeometriaNormale(QWidget *w);
// Makes the frame's normal place and size followed (once per frame): every frame in the
// area gets it from Inserisci or, added otherwise, when it is first shown.
void SeguiGeometriaNormale(QMdiSubWindow *sub);

// Placement keys "Top", "Left" (and "Width", "Height" when `dimensioni`) of `sezione`.
// Writing stores the normal placement (GeometriaNormale), whatever state the window is
// left in. Reading applies each key that holds a number and skips the others; a size below
// DimensioneLeggibile grows to it when the window is first shown.
void SalvaPosizione(QWidget *w, const QString &sezione, bool dimensioni);
void LeggiPosizione(QWidget *w, const QString &sezione, bool dimensioni);

// "CheckAttivi": "SI" when the window closes because the main window closes, else "NO".
void RegistraStatoAperto(int toggle);

} // namespace FinestraFiglia
