// The verification engine's calculations and write-ups as the report uses them: each call
// works on the record it is given and writes into the box it is given.
#include "MotoreVerifica.h"

#include "core/CalcoloCarichi.h"
#include "core/Frecce.h"
#include "core/ModOrvantoSL.h"
#include "core/ScritturaVerifiche.h"
#include "core/VerificheSLU.h"

namespace MotoreVerifica {

void CarichiPermanenti(ModOrvantoSL &p)
{
    ::CalcolaCarichiPermanenti(p).ApplicaA(p);
}

void AzioniVariabili(ModOrvantoSL &p)
{
    ::PreparaAzioniVariabili(p).ApplicaA(p);
}

bool VerificheSLU(ModOrvantoSL &p)
{
    const RisultatiSLU r = ::CalcolaVerificheSLU(p);
    r.ApplicaA(p);
    return r.completo();
}

bool ScriviVerificheSLU(const ModOrvantoSL &p, RichTextBox &box)
{
    return ::ScriviVerificheSLU(p, RisultatiSLU::DelProgetto(p), box);
}

bool Frecce(ModOrvantoSL &p)
{
    const RisultatiFrecce f = ::Calcola_Frecce(p);
    f.ApplicaA(p);
    return f.completo;
}

void ScriviFrecce(const ModOrvantoSL &p, RichTextBox &box)
{
    ::Scrivi_Relazione_Frecce(p, RisultatiFrecce::DelProgetto(p), box);
}

bool ImpostaCarattere(RichTextBox &box, const QString &font, double dimensione, const QString &stile, int colore)
{
    return ::ImpostaCarattere(box, font, dimensione, stile, colore);
}

} // namespace MotoreVerifica
