#pragma once
// Calls from the core into the windows built on top of it. The window layer fills
// these in when its windows exist; until then each call does nothing, so the core
// runs (and is tested) without any window.

#include <QString>
#include <functional>

struct AgganciFinestre
{
    // Status bar, panel 1: the project name text.
    std::function<void(const QString &)> ImpostaPannelloProgetto;
    // Shows or hides a side-panel toggle of the main window (index 0..6).
    std::function<void(int, bool)> MostraToggle;
    // Fills the recent-files list and menu from the settings.
    std::function<void()> InizializzaFileRecenti;
    // Unloads the hidden windows at shut-down (logo, edge detail, start-up screen).
    std::function<void()> ScaricaLogovendit;
    std::function<void()> ScaricaPartbord;
    std::function<void()> ScaricaMaschera;
};

AgganciFinestre &Agganci();

// Runs a hook when it is set.
template <class F, class... A>
void Chiama(const F &f, A &&...args)
{
    if (f)
        f(std::forward<A>(args)...);
}
