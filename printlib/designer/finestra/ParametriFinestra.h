#pragma once
// The preview window's own values in the library's settings: placement, zoom, bars,
// object panel, drawing aids and selection filter. The default styles of new objects are
// kept beside them (StiliPredefiniti.h).

#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;

#include <optional>

struct ParametriFinestra
{
    // Placement in pixels (the store keeps twips, 15 to a pixel); nothing where the stored
    // value is absent or not a number, and the window takes its default for it.
    std::optional<int> top, left, width, height;
    int ZoomSalvato = 0; // 0: none read

    int BarraStrumentiAttiva = 1;
    int BarraCoordinateAttiva = 1;
    int BarraComandiAttiva = 1;
    int RighelliAttivi = 1;
    int DBoggettiAttivo = 0;

    float PassoGridStep = 1.0f; // millimetres, never below 1 once read
    int StepAttivo = 0;
    int GridAttivo = 0;
    int OrtoAttivo = 0;
    QString TipoSelezione = QStringLiteral("Inters"); // "Ogget", "Fines", "Inters" or "All"

    bool operator==(const ParametriFinestra &) const = default;
};

// Reads every value over `p`, in the order of the settings table. An absent value takes the
// table's default; a value that does not convert leaves its member as it was (placement:
// becomes nothing).
void LeggiParametriFinestra(ParametriFinestra &p);

// Writes the group "Form" (every section above) in one write. False when the settings could
// not be written. Members without a value are not written.
bool SalvaParametriFinestra(const ParametriFinestra &p);

// The window's placement when none is stored: 10 % from the corner of `schermo`, 80 % of its size.
QRect PosizionePredefinita(const QRect &schermo);

// Where the window goes for the stored placement `p` on `schermo` (the screen's available
// area), `cornice` being what the window's frame adds around its inside: the stored inside,
// brought within the screen frame included. A size absent, 0 or negative takes the default
// of PosizionePredefinita; a size larger than the screen shrinks to it; a window that would
// stick out is moved back in. An absent left or top puts the window itself at the default.
QRect GeometriaFinestra(const ParametriFinestra &p, const QRect &schermo, const QMargins &cornice = {});

// What a window manager's frame is likely to add around `finestra`'s inside when none is
// reported: the style's title bar above and its window border on every side.
QMargins CorniceStimata(const QWidget &finestra);
