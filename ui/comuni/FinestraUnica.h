#pragma once
// A child window of which at most one is loaded at a time, reached through its class:
// `T::mostra()`, `T::istanza()`, `T::isLoaded()`, `T::scarica()`. T derives from
// FinestraUnica<T>, befriends it (it creates T and runs its Form_Load) and calls
// dimenticaIstanza(this) as it unloads.

#include <QWidget>

#include "FinestraFiglia.h"

template <class T>
class FinestraUnica
{
public:
    // The window, loaded when needed (inside the main window's client area when the main
    // window exists; its Form_Load runs once); not shown.
    static T *carica()
    {
        return caricaCon([](T *w) { FinestraFiglia::Inserisci(w); });
    }
    // Opens the window when it is not loaded, shows it and brings it to the front.
    static T *mostra()
    {
        T *w = carica();
        FinestraFiglia::PortaDavanti(w);
        return w;
    }
    // The loaded window, or nullptr.
    static T *istanza() { return s_istanza; }
    static bool isLoaded() { return s_istanza != nullptr; }
    // Closes the loaded window as its close box does (a window that asks before closing
    // may stay open).
    static void scarica()
    {
        if (s_istanza)
            FinestraFiglia::Contenitore(s_istanza)->close();
    }

protected:
    // Creates the window when it is not loaded, has `inserisci` place it, then runs its
    // Form_Load. The instance is known before either runs.
    template <class Inserimento>
    static T *caricaCon(Inserimento inserisci)
    {
        if (!s_istanza) {
            s_istanza = new T;
            inserisci(s_istanza);
            s_istanza->Form_Load();
        }
        return s_istanza;
    }
    // The window `w` unloads: it is no longer the loaded one.
    static void dimenticaIstanza(const T *w)
    {
        if (s_istanza == w)
            s_istanza = nullptr;
    }

private:
    static inline T *s_istanza = nullptr;
};
