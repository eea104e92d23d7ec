#pragma once
// Snow and wind loads of a given value that a test puts into a project the way the load
// windows would: parameters that give the value at the project's altitude and slope, and
// the description line they give. Header-only: only tests that link the core include it.

#include <gtest/gtest.h>

#include "core/CarichiNeveVento.h"
#include "platform/Regionale.h"

namespace TestSupport {

// The snow load `qs` (kN/m², two decimals) in zone I Alpina, through its exposure
// coefficient; the shape coefficient the slope's own (a parapet where the slope gives 0).
inline void ImpostaNeveCoerente(ModOrvantoSL &p, float qs)
{
    p.ConNeve = 1;
    p.ZonaNeve = QStringLiteral("Ia");
    p.CoefTermico = 1;
    p.NumFalde = 1;
    p.CalcoloNeveVento.inclinazioneNeve.reset();
    p.CalcoloNeveVento.altitudineNeve.reset();
    FormaNeve forma = DeterminaMiu(Regionale::TestoNumero(p.InclinazioneSolaio), false, false);
    p.Parapetto = forma.mu == 0 ? 1 : 0;
    if (p.Parapetto == 1)
        forma = DeterminaMiu(Regionale::TestoNumero(p.InclinazioneSolaio), true, false);
    p.CoefFormaNeve = forma.mu;
    p.CoefEsposizione = 1;
    const RisultatoNeve unitario = NeveDelProgetto(p);
    ASSERT_TRUE(unitario.calcolato());
    p.CoefEsposizione = qs / unitario.qs;
    const RisultatoNeve r = NeveDelProgetto(p);
    ASSERT_TRUE(r.calcolato());
    ASSERT_EQ(r.testoQs, Regionale::Format(qs, QStringLiteral("##0.00")));
    p.DescrCaricoNeve = r.descrizione;
    p.CaricoNeve = qs;
}

// The wind load `pv` (kN/m², two decimals; below 0 a suction) with the project's wind
// parameters, through its dynamic coefficient; cp is kept, its sign made that of `pv`.
inline void ImpostaVentoCoerente(ModOrvantoSL &p, float pv)
{
    p.ConVento = 1;
    p.CalcoloNeveVento.altitudineVento.reset();
    if ((pv < 0) != (p.Cpres < 0))
        p.Cpres = -p.Cpres;
    p.Cdin = 1;
    const RisultatoVento unitario = VentoDelProgetto(p);
    ASSERT_TRUE(unitario.completo);
    p.Cdin = pv / unitario.p;
    const RisultatoVento r = VentoDelProgetto(p);
    ASSERT_TRUE(r.completo);
    ASSERT_EQ(r.testoP, Regionale::Format(pv, QStringLiteral("##0.00")));
    p.DescrCaricoVento = r.descrizione;
    p.CaricoVento = pv;
    p.VelRif = r.vb;
    p.CatEsposizione = r.categoria;
    p.Cesp = r.ce;
}

} // namespace TestSupport
