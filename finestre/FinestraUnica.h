#pragma once
// The holder of a child window of which at most one is loaded at a time, reached through
// its class: `T::mostra()`, `T::carica()`, `T::istanza()`, `T::isLoaded()`,
// `T::scarica()`. T derives from FinestraUnica<T> and befriends it (the holder creates T
// and runs its Form_Load once).
//
// The registration ends by itself: once a close that unloads the window is accepted (the
// window or its frame is deleted on close), or the window is destroyed, `istanza()` gives
// nullptr. A window clears nothing by hand. A hidden window that lives until shut-down
// (created by `caricaCon` with no placement) is unloaded by deleting it.
// See core/Finestre.h for how the core reaches these windows.

#include <QCloseEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "FinestraFiglia.h"

namespace FinestraFiglia {

// Watches a window's close: runs the window's own handling, and when the close was
// accepted and unloads the window calls `rilascia` before the window goes on to hide
// and unload.
class GuardiaChiusura : public QObject
{
public:
    GuardiaChiusura(QWidget *finestra, void (*rilascia)(const QWidget *));

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void (*m_rilascia)(const QWidget *);
    bool m_inCorso = false;
};

} // namespace FinestraFiglia

template <class T> class FinestraUnica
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
    static T *istanza() { return s_istanza.data(); }
    static bool isLoaded() { return !s_istanza.isNull(); }
    // Closes the loaded window as its close box does (a window that asks before closing
    // may stay open).
    static void scarica()
    {
        if (T *w = istanza())
            FinestraFiglia::Contenitore(w)->close();
    }

protected:
    // Creates the window when it is not loaded, has `inserisci` place it, then runs its
    // Form_Load. The instance is known before either runs.
    template <class Inserimento> static T *caricaCon(Inserimento inserisci)
    {
        if (!s_istanza) {
            T *w = new T;
            s_istanza = w;
            new FinestraFiglia::GuardiaChiusura(w, &rilascia);
            inserisci(w);
            w->Form_Load();
        }
        return s_istanza.data();
    }

private:
    static void rilascia(const QWidget *w)
    {
        if (s_istanza.data() == w)
            s_istanza.clear();
    }

    static inline QPointer<T> s_istanza;
};
