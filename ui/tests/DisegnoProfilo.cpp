// The outline the edge detail draws for a project's section: the profile entry the
// detail's options take from the project, and the outline family of that entry.
#include "DisegnoProfilo.h"

#include "core/ModOrvantoSL.h"
#include "detail/OpzioniPartBord.h"
#include "detail/ProfiliTrave.h"

int DisegnoProfiloDelProgetto(const ModOrvantoSL &p)
{
    const OpzioniPartBord o = OpzioniDaProgetto(p, OpzioniPartBord{});
    return int(FamigliaDaTesto(VociTipoProfilo().value(o.tipoProfilo)));
}
