#pragma once
// Calls from the core into the windows built on top of it. The window layer fills
// these in when its windows exist; until then each call does nothing (or answers
// "no"), so the core runs and is tested without any window.

#include <QString>
#include <array>
#include <functional>

class RichTextBox;

struct AgganciFinestre
{
    // Status bar, panel 1: the project name text.
    std::function<void(const QString &)> ImpostaPannelloProgetto;

    // Side-panel toggles of the main window: 0 project state, 1 geometry, 2 constraint,
    // 3 loads, 4 verification, 5 materials archive, 6 sections archive.
    // Shows or hides toggle i.
    std::function<void(int, bool)> MostraToggle;
    // True while toggle i is pressed (its window is open).
    std::function<bool(int)> ToggleAttivo;
    // Presses (true) or releases (false) toggle i, running its action as a click does:
    // pressing opens the window, releasing unloads it.
    std::function<void(int, bool)> ImpostaToggle;
    // Presses toggle i without running its action (a window that opens itself).
    std::function<void(int)> PremiToggleSenzaAzione;

    // The `Modificato` flag of the window behind toggle i (1 geometry, 2 constraint,
    // 3 loads): set by each window while it is loaded.
    std::array<std::function<qint16()>, 7> LeggiModificato;
    std::array<std::function<void(qint16)>, 7> ScriviModificato;

    // Refreshes of open windows from the project record.
    std::function<void()> MostraDatiGeometria; // geometry window
    std::function<void()> MostraVincolo;       // constraint window
    std::function<void()> MostraAnalisi;       // load window
    std::function<void()> aggQtot;             // load window's total
    std::function<void()> Dis_StatoProgetto;   // project-state window

    // The verification window's rich-text box, loading the window when needed.
    std::function<RichTextBox *()> BoxVerifica;
    // Shows the verification window and brings it to the front.
    std::function<void()> MostraVerifica;

    // Recent-files menu entries of the main window, rewritten from the list.
    std::function<void()> AggiornaMenuRecenti;

    // Unloads the hidden windows at shut-down (logo, edge detail, start-up screen).
    std::function<void()> ScaricaLogovendit;
    std::function<void()> ScaricaPartbord;
    std::function<void()> ScaricaMaschera;

    // Releases toggle i without running its action and gives it the released colour:
    // a side-panel window calls it while it unloads.
    std::function<void(int)> RilasciaToggle;
    // True while the main window is closing and its child windows get their close
    // requests: a side-panel window then records that it was open.
    std::function<bool()> ChiusuraPrincipale;
};

AgganciFinestre &Agganci();

// Runs a hook when it is set.
template <class F, class... A>
void Chiama(const F &f, A &&...args)
{
    if (f)
        f(std::forward<A>(args)...);
}

// Toggle i pressed? False while the main window does not exist.
inline bool ToggleAttivo(int i)
{
    return Agganci().ToggleAttivo ? Agganci().ToggleAttivo(i) : false;
}
