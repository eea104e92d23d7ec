// The snow and wind rows of the load window against the project's values they are
// computed with: a row is registered only while its own parameters, at those values, give
// it. The check is core's, made on the project as "Registra" would leave it.
#include "AnalisiCarichi.h"

#include "NeveDaBox.h"

float ValoreDaRegistrare(ValoreNeveVento::Valore v, const BoxCarichi &b, const ModOrvantoSL &p)
{
    if (v == ValoreNeveVento::Valore::Inclinazione)
        return p.InclinazioneSolaio;
    // "Registra" records the snow box's altitude with the snow load.
    ModOrvantoSL registrata = p;
    if (b.neveInclusa)
        ScriviNeveDaBox(b, registrata);
    return registrata.Hsl;
}

ModOrvantoSL RegistrataDaBox(const BoxCarichi &b, const ModOrvantoSL &p)
{
    ModOrvantoSL registrata = p;
    BoxCarichi box = b;
    RegistraAnalisi(box, registrata);
    return registrata;
}

RisultatoNeve NeveAiValoriDelProgetto(const BoxCarichi &b, const ModOrvantoSL &p)
{
    return NeveDelProgetto(RegistrataDaBox(b, p));
}

RisultatoVento VentoAiValoriDelProgetto(const BoxCarichi &b, const ModOrvantoSL &p)
{
    return VentoDelProgetto(RegistrataDaBox(b, p));
}

std::optional<CaricoSuperato> CaricoNeveVentoSuperato(const BoxCarichi &b, const ModOrvantoSL &p)
{
    // A row ticked is checked even when it holds no load yet (nothing computed for it).
    ModOrvantoSL registrata = RegistrataDaBox(b, p);
    const auto c = CaricoNeveVentoNonAggiornato(registrata);
    if (!c)
        return std::nullopt;
    CaricoSuperato s;
    s.neve = c->neve;
    s.titolo = c->titolo;
    s.messaggio = c->descrizione + QStringLiteral("\n\nRicalcolare il ") + c->carico
        + QStringLiteral(" con il pulsante \"*\" (o escluderlo) prima di registrare: l'Analisi dei Carichi non è "
                         "stata registrata.");
    return s;
}
