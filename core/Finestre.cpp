// How the program reaches its windows: the one way, through Finestre(), with the
// window-free stand-in installed until the window layer installs its own.
#include "Finestre.h"

#include "EseguiVerifica.h"
#include "ModOrvantoSL.h"

namespace {

// The installed windows, or null for none. The caller owns the object, so nothing here deletes it.
FinestreProgramma *g_finestre = nullptr;

} // namespace

FinestreProgramma &Finestre()
{
    static FinestreAssenti assenti;
    return g_finestre ? *g_finestre : assenti;
}

FinestreProgramma *ImpostaFinestre(FinestreProgramma *finestre)
{
    // Hands back the previous windows so SostituzioneFinestre can restore them. Nested
    // substitutions therefore unwind in reverse order.
    FinestreProgramma *prima = g_finestre;
    g_finestre = finestre;
    return prima;
}

bool ToggleAttivo(int i)
{
    // The range test runs first, and && stops there, so ToggleNumero never casts a number outside
    // 0..6. For example, ToggleAttivo(7) is false without asking the windows.
    return i >= 0 && i < NumeroToggle && Finestre().ToggleAttivo(ToggleNumero(i));
}

const std::vector<ViaScrittura> &VieScrittura()
{
    static const std::vector<ViaScrittura> vie = {
        {ViaProgetto::RegistraGeometria, "Caratteristiche Geometriche, Registra", true, true, true},
        {ViaProgetto::TavelloniGeometria, "Caratteristiche Geometriche, Solaio con Tavelloni", true, false, true},
        {ViaProgetto::LimitiFreccia, "Freccia Massima, OK", true, false, true},
        {ViaProgetto::RegistraVincolo, "Ipotesi di Vincolo, Registra", true, true, true},
        {ViaProgetto::RegistraCoefficienti, "Coefficienti di sicurezza, Registra", true, true, true},
        {ViaProgetto::CoefficientiNormativi, "Coefficienti di sicurezza, Inizializza Coefficienti", true, false, true},
        {ViaProgetto::RegistraCarichi, "Analisi dei Carichi, Registra", true, true, true},
        {ViaProgetto::InizializzaCarichi, "Analisi dei Carichi, Inizializza Carichi", true, false, true},
        {ViaProgetto::TestataRelazione, "Testata Progetto, OK", false, false, false},
        {ViaProgetto::Apri, "Apri", true, true, false},
        {ViaProgetto::Nuovo, "Nuovo", true, false, false},
    };
    return vie;
}

const ViaScrittura &DescrizioneVia(ViaProgetto via)
{
    for (const ViaScrittura &v : VieScrittura())
        if (v.via == via)
            return v;
    // A route missing from the table falls back to the first entry (RegistraGeometria, all three
    // flags true), so callers always get a reference.
    return VieScrittura().front();
}

void ProgettoCambiato(ViaProgetto via, RifiutoDetto detto)
{
    const ViaScrittura &v = DescrizioneVia(via);
    // The verdict is cleared before EseguiVerifica runs below, so a refused run leaves no stale
    // verdict.
    if (v.datiVerifica)
        Prog.VerificaEseguita = 0;
    if (v.segnaModificato)
        Prog.ProgettoModificato = 1;
    // Only a pressed Verifica toggle is touched. TestataRelazione (datiVerifica false) leaves the
    // window alone; TavelloniGeometria (datiVerifica true, rieseguiVerifica false) releases the
    // toggle.
    if (v.datiVerifica && Finestre().ToggleAttivo(Toggle::Verifica)) {
        if (v.rieseguiVerifica)
            EseguiVerifica(detto); // shows the new results, or closes the window when it refuses
        else
            Finestre().ImpostaToggle(Toggle::Verifica, false); // releasing closes the window
    }
    // These refreshes run for every route, including those that only write the report's data.
    Finestre().SelezionaParagrafi();
    if (Finestre().ToggleAttivo(Toggle::StatoProgetto))
        Finestre().Dis_StatoProgetto();
}
