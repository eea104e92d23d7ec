// How the program reaches its windows: the one way, through Finestre(), with the
// window-free stand-in installed until the window layer installs its own.
#include "Finestre.h"

namespace {

FinestreProgramma *g_finestre = nullptr;

} // namespace

FinestreProgramma &Finestre()
{
    static FinestreAssenti assenti;
    return g_finestre ? *g_finestre : assenti;
}

FinestreProgramma *ImpostaFinestre(FinestreProgramma *finestre)
{
    FinestreProgramma *prima = g_finestre;
    g_finestre = finestre;
    return prima;
}

bool ToggleAttivo(int i)
{
    return i >= 0 && i < NumeroToggle && Finestre().ToggleAttivo(ToggleNumero(i));
}
