#pragma once
// How the program reaches its windows: the one way.
//
// - What the core (or a window of a lower folder) asks of the windows is a virtual member
//   of FinestreProgramma below, called through Finestre(): `Finestre().MostraVerifica()`.
//   A new request is a new member here, with a no-op in FinestreAssenti and its body in
//   the window layer's FinestreOrvanto (ui/CollegaFinestre.cpp); never a callback slot or
//   a string command.
// - The window layer installs FinestreOrvanto for the run (CollegaFinestre, run by the
//   main window). Until then every call does nothing and every question is answered
//   "no", so the core runs and is tested without windows.
// - A child window of which one at a time is loaded derives from FinestraUnica<T>
//   (finestre/FinestraUnica.h), befriends it and has a Form_Load: `T::mostra()`,
//   `T::carica()`, `T::istanza()`, `T::isLoaded()`, `T::scarica()`. Its registration ends
//   by itself when a close unloads it or it is destroyed; it clears nothing by hand.
//   FinestreOrvanto finds the windows through these holders; the main window opens
//   them by class.
// - Tests substitute the windows for one scope with SostituzioneFinestre and a class
//   derived from FinestreAssenti (testsupport/FinestreDiProva.h records every call), or
//   from FinestreOrvanto to keep the real child windows.

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

class RichTextBox;

// The side-panel toggles of the main window, by their number.
enum class Toggle : int
{
    StatoProgetto = 0,
    Geometria = 1,
    Vincolo = 2,
    Carichi = 3,
    Verifica = 4,
    ArchivioMateriali = 5,
    ArchivioSezioni = 6,
};
inline constexpr int NumeroToggle = 7;

class FinestreProgramma
{
public:
    virtual ~FinestreProgramma() = default;

    // Status bar, panel 1: the project name text.
    virtual void ImpostaPannelloProgetto(const QString &testo) = 0;
    // Recent-files menu entries of the main window, rewritten from the list.
    virtual void AggiornaMenuRecenti() = 0;

    // Shows or hides a toggle.
    virtual void MostraToggle(Toggle t, bool visibile) = 0;
    // True while the toggle is pressed (its window is open).
    virtual bool ToggleAttivo(Toggle t) const = 0;
    // Presses (true) or releases (false) the toggle, running its action as a click does:
    // pressing opens the window, releasing unloads it.
    virtual void ImpostaToggle(Toggle t, bool premuto) = 0;
    // Presses the toggle without running its action (a window that opens itself).
    virtual void PremiToggleSenzaAzione(Toggle t) = 0;
    // Releases the toggle without running its action and gives it the released colour:
    // a side-panel window calls it while it unloads.
    virtual void RilasciaToggle(Toggle t) = 0;
    // True while the main window is closing and its child windows get their close
    // requests: a side-panel window then records that it was open.
    virtual bool ChiusuraPrincipale() const = 0;

    // The `Modificato` flag of the input window behind the toggle (geometry, constraint,
    // loads); nothing while that window is not loaded.
    virtual std::optional<qint16> LeggiModificato(Toggle t) const = 0;
    virtual void ScriviModificato(Toggle t, qint16 valore) = 0;
    // Closes the input window behind the toggle when it holds edits not yet recorded, as
    // its close box does, so that it asks its own question: "Sì" records the edits and
    // keeps the window open, "No" gives them up and closes it. True when no unrecorded
    // edits are left (there were none, they were recorded or given up); false when the
    // user cancelled or the record was refused.
    virtual bool RisolviModifiche(Toggle t) = 0;

    // Refreshes of open windows from the project record; nothing when not loaded.
    virtual void MostraDatiGeometria() = 0; // geometry window
    virtual void MostraVincolo() = 0;       // constraint window
    virtual void MostraAnalisi() = 0;       // load window
    virtual void aggQtot() = 0;             // load window's total
    virtual void Dis_StatoProgetto() = 0;   // project-state window

    // The verification window's rich-text box, loading the window when needed.
    virtual RichTextBox *BoxVerifica() = 0;
    // Shows the verification window and brings it to the front.
    virtual void MostraVerifica() = 0;

    // The report window unloaded: the main window's check mark and button 14 go off.
    virtual void RelazioneChiusa() = 0;
    // While the report window is open (its menu entry ticked): the chapters it offers
    // brought up to date with the record. Nothing otherwise.
    virtual void SelezionaParagrafi() = 0;
};

// No windows: every call does nothing, every question is answered "no".
class FinestreAssenti : public FinestreProgramma
{
public:
    void ImpostaPannelloProgetto(const QString &) override {}
    void AggiornaMenuRecenti() override {}
    void MostraToggle(Toggle, bool) override {}
    bool ToggleAttivo(Toggle) const override { return false; }
    void ImpostaToggle(Toggle, bool) override {}
    void PremiToggleSenzaAzione(Toggle) override {}
    void RilasciaToggle(Toggle) override {}
    bool ChiusuraPrincipale() const override { return false; }
    std::optional<qint16> LeggiModificato(Toggle) const override { return std::nullopt; }
    void ScriviModificato(Toggle, qint16) override {}
    bool RisolviModifiche(Toggle) override { return true; }
    void MostraDatiGeometria() override {}
    void MostraVincolo() override {}
    void MostraAnalisi() override {}
    void aggQtot() override {}
    void Dis_StatoProgetto() override {}
    RichTextBox *BoxVerifica() override { return nullptr; }
    void MostraVerifica() override {}
    void RelazioneChiusa() override {}
    void SelezionaParagrafi() override {}
};

// The installed windows, or FinestreAssenti when none are.
FinestreProgramma &Finestre();
// Installs `finestre` (nullptr: none) and gives the one it replaces. The caller keeps
// ownership; it stays installed until replaced.
FinestreProgramma *ImpostaFinestre(FinestreProgramma *finestre);

// Toggle number i (0..6) pressed? False for any other number.
bool ToggleAttivo(int i);
// The toggle of number i; i must lie in 0..6.
inline Toggle ToggleNumero(int i)
{
    return static_cast<Toggle>(i);
}

// The ways the user writes values of the project that the verification or the report read.
// Each writer calls ProgettoCambiato with its route once it has written; a route added
// here is what the tests of the views of results drive, one row each.
enum class ViaProgetto : int
{
    RegistraGeometria,     // geometry window, "Registra"
    TavelloniGeometria,    // geometry window, the infill options (stored at once)
    LimitiFreccia,         // deflection-limits dialog, "OK" (each value stored at once)
    RegistraVincolo,       // constraint window, "Registra"
    RegistraCoefficienti,  // safety-factors window, "Registra"
    CoefficientiNormativi, // safety-factors window, the code's factors (stored at once)
    RegistraCarichi,       // load window, "Registra" (also of a load file opened there)
    InizializzaCarichi,    // load window, "Inizializza" (snow and wind coefficients at once)
    TestataRelazione,      // report header, "OK"
    Apri,                  // a project file read: "Apri", the recent files, the command line
    Nuovo,                 // "Nuovo"
};

struct ViaScrittura
{
    ViaProgetto via;
    const char *nome;
    // The route writes values the verification reads (else only the report's).
    bool datiVerifica;
    // With the verification window open: the route runs the verification again on the new
    // data (the record commands, a project read); otherwise it closes the window.
    bool rieseguiVerifica;
    // The route changes the document (a project read or a new one is a document unchanged).
    bool segnaModificato;
};

// Every route, in the order above.
const std::vector<ViaScrittura> &VieScrittura();
// The route's entry of VieScrittura.
const ViaScrittura &DescrizioneVia(ViaProgetto via);

// A refusal of the verification that the command writing the project has already said to the
// user (the window that owns the value warns in its own words): the run it starts refuses
// for it without saying it again.
enum class RifiutoDetto
{
    Nessuno,
    Categoria, // the building category does not suit the medium-duration load
};

// The project's data were written by `via`: no view keeps showing a result of the data
// before. The verdict of the verification is gone (VerificaEseguita = 0) and the document
// is marked changed, as the route says; the verification window runs again on the new data
// or closes (its toggle released); the report window offers the chapters the data now
// allow; the project-state window redraws its checklist and edge detail. A route that
// wrote nothing new need not call it: the results shown still hold. `detto`: what the route
// has already told the user, which the verification it runs does not say again.
void ProgettoCambiato(ViaProgetto via, RifiutoDetto detto = RifiutoDetto::Nessuno);

// Installs `finestre` for its lifetime and puts back the previous ones after.
class SostituzioneFinestre
{
public:
    explicit SostituzioneFinestre(FinestreProgramma &finestre) : m_prima(ImpostaFinestre(&finestre)) {}
    ~SostituzioneFinestre() { ImpostaFinestre(m_prima); }
    SostituzioneFinestre(const SostituzioneFinestre &) = delete;
    SostituzioneFinestre &operator=(const SostituzioneFinestre &) = delete;

private:
    FinestreProgramma *m_prima;
};
