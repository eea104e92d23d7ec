// Every option and field of the edge-detail window, as the window holds them (box texts as
// typed, check boxes, list selections), with the values of a new window.
#include "OpzioniPartBord.h"

#include "core/FamiglieProfili.h"
#include "core/ModOrvantoSL.h"
#include "platform/Regionale.h"

// Built once on first call and then shared. The order must match the TipoMuro indexes, since
// tipoMuro is read as a position in this list (4 is "Forati", 5 is "Pietrame").
const QStringList &VociTipoMuro()
{
    static const QStringList voci = {QStringLiteral("Non disegnare"),
                                     QStringLiteral("Vuoto"),
                                     QStringLiteral("Mattoni"),
                                     QStringLiteral("Blocchi"),
                                     QStringLiteral("Forati"),
                                     QStringLiteral("Pietrame"),
                                     QStringLiteral("Linee con cordolo"),
                                     QStringLiteral("Linee senza cordolo")};
    return voci;
}

// Built once and shared. Positions are the values of tipoProfilo, and the leading letters of each
// entry are what FamigliaDaTesto reads to pick an outline.
const QStringList &VociTipoProfilo()
{
    static const QStringList voci = {QStringLiteral("IPN - Profili IPN Serie Normale"),
                                     QStringLiteral("IPE - Profili IPE ad Ali Parallele"),
                                     QStringLiteral("HE  - Profili HE ad ali larghe parallele"),
                                     QStringLiteral("2U  - Profili ad U Accoppiati"),
                                     QStringLiteral("2LU - Profili ad L ali uguali accoppiati"),
                                     QStringLiteral("2LV - Profili ad L ali disuguali accoppiati"),
                                     QStringLiteral("T     - Profili a T Capovolta"),
                                     QStringLiteral("Profilo generico")};
    return voci;
}

QString OpzioniPartBord::testoTipoMuro() const
{
    // QStringList::value gives an empty string for an index outside the list, so -1 (no selection)
    // or any stray number yields "" instead of an out-of-range access.
    return VociTipoMuro().value(tipoMuro);
}

QString OpzioniPartBord::testoTipoProfilo() const
{
    return VociTipoProfilo().value(tipoProfilo);
}

void ApplicaTipoMuro(OpzioniPartBord &o)
{
    // Covers both -1 (no wall chosen) and 0 ("Non disegnare"). Any real wall leaves the plaster
    // flags as they are; this never turns them on.
    if (o.tipoMuro < 1) {
        o.intonacoInterno = false;
        o.intonacoEsterno = false;
    }
}

// o is taken by value, so fields this function does not set, such as baseMuro, keep the caller's
// current values.
OpzioniPartBord OpzioniDaProgetto(const ModOrvantoSL &p, OpzioniPartBord o)
{
    using Regionale::TestoNumero;
    o.tipoProfilo = TipoProfiloDettaglio(p.CategoriaProfilo);
    // Any nonzero slope, negative too, turns all three roof items on; a flat floor (0) turns them
    // all off.
    const bool inclinato = p.InclinazioneSolaio != 0;
    o.grondaia = o.conPensilina = o.tegole = inclinato;
    o.intonacoInterno = o.intonacoEsterno = o.legenda = o.impermeabilizzante = true;
    o.baseGrondaia = o.altezzaGrondaia = QStringLiteral("15");
    o.pensilina = QStringLiteral("30");
    o.altezzaCordolo = QStringLiteral("20");
    // Both width and spacing must be nonzero, or the inclination and every section field keep
    // their previous text. A height of 0 falls back to the width: width 150 and height 0 give
    // "150" for both.
    if (p.BaseProfilo != 0 && p.InterasseProfili != 0) {
        o.inclinazione = TestoNumero(p.InclinazioneSolaio);
        o.altezzaProfilo = TestoNumero(p.AltezzaProfilo != 0 ? p.AltezzaProfilo : p.BaseProfilo);
        o.baseProfilo = TestoNumero(p.BaseProfilo);
        o.interasse = TestoNumero(p.InterasseProfili);
        o.spessoreAli = TestoNumero(p.SpessoreAli);
        o.spessoreAnima = TestoNumero(p.SpessoreAnima);
        o.spessoreTavelloni = p.ConTavelloni == Falso ? QString() : TestoNumero(p.SpessoreTavelloni);
    }
    // Forati is index 4, so the plaster rule below leaves both plaster flags on as set above.
    o.tipoMuro = TipoMuro::Forati;
    ApplicaTipoMuro(o);
    return o;
}

// Unlike OpzioniDaProgetto, the project's numbers are copied with no check, so a zero height or
// width becomes the text of 0; only the spacing gets a fallback.
OpzioniPartBord OpzioniPerStatoProgetto(const ModOrvantoSL &p, OpzioniPartBord o)
{
    using Regionale::TestoNumero;
    o.legenda = false;
    const bool inclinato = p.InclinazioneSolaio != 0;
    o.grondaia = o.conPensilina = o.tegole = inclinato;
    o.intonacoInterno = o.intonacoEsterno = true;
    o.tipoProfilo = TipoProfiloDettaglio(p.CategoriaProfilo);
    o.baseGrondaia = o.altezzaGrondaia = QStringLiteral("15");
    o.pensilina = QStringLiteral("35");
    o.baseMuro = QStringLiteral("45");
    o.altezzaCordolo = QStringLiteral("20");
    o.inclinazione = TestoNumero(p.InclinazioneSolaio);
    o.altezzaProfilo = TestoNumero(p.AltezzaProfilo);
    o.baseProfilo = TestoNumero(p.BaseProfilo);
    o.spessoreTavelloni = p.ConTavelloni != Falso ? TestoNumero(p.SpessoreTavelloni) : QString();
    o.interasse = p.InterasseProfili != 0 ? TestoNumero(p.InterasseProfili) : QStringLiteral("70");
    // Pietrame is index 5, so the call below keeps the plaster on.
    o.tipoMuro = TipoMuro::Pietrame;
    ApplicaTipoMuro(o);
    return o;
}
