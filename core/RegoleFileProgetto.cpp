// What each record of the project file admits: the name the messages give it, and the
// domain of a real quantity, the whole numbers of a choice or count, or the codes of a
// code text. The reader checks every record against it; the writer writes nothing else.
#include "FileProgetto.h"

#include <limits>

using namespace FormatoProgetto;

namespace {

// Builds a rule that checks only a real quantity against its domain `d`; the whole-number and code
// parts stay empty, so the reader applies no other check to the record.
RegolaRecord Reale(const QString &nome, const Dominio &d)
{
    return {nome, d, std::nullopt, {}};
}

// Builds a rule that admits only the whole numbers in `ammessi`; it has no real domain and no code
// list.
RegolaRecord Intero(const QString &nome, ValoriInteri ammessi)
{
    return {nome, std::nullopt, ammessi, {}};
}

// N is deduced from the array's declared size, so the span covers every code in it and nothing
// past its end. The span refers to the caller's array without copying it, so that array must
// outlive the rule.
template <std::size_t N> RegolaRecord Codice(const QString &nome, const char *const (&codici)[N])
{
    return {nome, std::nullopt, std::nullopt, std::span<const char *const>(codici, N)};
}

// Builds a rule that carries only the name for messages. It has no domain, no whole numbers and no
// codes, so nothing in the text is checked here.
RegolaRecord Testo(const QString &nome)
{
    return {nome, std::nullopt, std::nullopt, {}};
}

// An archive's record number: 0 none, else any positive one.
constexpr ValoriInteri NumeroArchivio{int(Domini::NumeroArchivio.minimo), int(Domini::NumeroArchivio.massimo)};
// The cast to int just above keeps the maximum whole only because it equals the largest qint32. If
// the domain's upper bound changes, the build stops here, so the bound cannot be cut silently.
static_assert(Domini::NumeroArchivio.massimo == std::numeric_limits<qint32>::max());

} // namespace

// Finds the rule in two stages. First, the loops compare `rec` with the record number of each
// index of the grouped records. Then the switch matches single records. The first match wins, so a
// grouped record number equal to a switch case would take the group's rule. For example, `rec ==
// RecSelPermanenti(2)` returns a whole-number rule named "Carico permanente 2 incluso" that admits
// `AmmessiSiNo`.
RegolaRecord RegolaRecordProgetto(int rec)
{
    // Indices run from 1 to NumPermanenti inclusive, matching the 1-based record functions. Each
    // index owns three records: whether the load is included, its value, and its description.
    for (int i = 1; i <= NumPermanenti; ++i) {
        if (rec == RecSelPermanenti(i))
            return Intero(QStringLiteral("Carico permanente %1 incluso").arg(i), AmmessiSiNo);
        if (rec == RecValPermanenti(i))
            return Reale(QStringLiteral("Valore del carico permanente %1").arg(i), Domini::CaricoRipartito);
        if (rec == RecDescrPermanenti(i))
            return Testo(QStringLiteral("Descrizione del carico permanente %1").arg(i));
    }
    // Same three-record layout as the permanent loads, for each long-duration variable load, with
    // the same load domain.
    for (int i = 1; i <= NumVarLunga; ++i) {
        if (rec == RecSelVarLunga(i))
            return Intero(QStringLiteral("Carico di lunga durata %1 incluso").arg(i), AmmessiSiNo);
        if (rec == RecValVarLunga(i))
            return Reale(QStringLiteral("Valore del carico variabile di lunga durata %1").arg(i),
                         Domini::CaricoRipartito);
        if (rec == RecDescrVarLunga(i))
            return Testo(QStringLiteral("Descrizione del carico variabile di lunga durata %1").arg(i));
    }
    // Each combination row has three coefficients, ψ0, ψ1 and ψ2. All three share one domain and
    // differ only in the name the messages give them.
    for (int i = 1; i <= NumCoefCombinazione; ++i) {
        if (rec == RecX0i(i))
            return Reale(QStringLiteral("Coefficiente ψ0 della riga %1").arg(i), Domini::CoefficienteCombinazione);
        if (rec == RecX1i(i))
            return Reale(QStringLiteral("Coefficiente ψ1 della riga %1").arg(i), Domini::CoefficienteCombinazione);
        if (rec == RecX2i(i))
            return Reale(QStringLiteral("Coefficiente ψ2 della riga %1").arg(i), Domini::CoefficienteCombinazione);
    }
    // Records outside the groups above are matched one by one. Each case label must be a
    // compile-time constant.
    switch (rec) {
    // The version text is only named. Lettore::versione reads it without ever failing.
    case RecVersione: return Testo(QStringLiteral("Versione del programma"));
    case RecLuceSolaio: return Reale(QStringLiteral("Luce del solaio"), Domini::LuceSolaio);
    case RecInclinazioneSolaio: return Reale(QStringLiteral("Inclinazione del solaio"), Domini::InclinazioneSolaio);
    case RecAltezzaProfilo: return Reale(QStringLiteral("Altezza del profilo"), Domini::AltezzaProfilo);
    case RecBaseProfilo: return Reale(QStringLiteral("Base del profilo"), Domini::BaseProfilo);
    case RecInterasseProfili: return Reale(QStringLiteral("Interasse dei profili"), Domini::InterasseProfili);
    case RecAreaSezione: return Reale(QStringLiteral("Area della sezione"), Domini::AreaSezione);
    case RecInerziaY: return Reale(QStringLiteral("Inerzia Y"), Domini::Inerzia);
    case RecModResY: return Reale(QStringLiteral("Modulo di resistenza Y"), Domini::ModuloResistenza);
    case RecInerziaZ: return Reale(QStringLiteral("Inerzia Z"), Domini::Inerzia);
    case RecModResZ: return Reale(QStringLiteral("Modulo di resistenza Z"), Domini::ModuloResistenza);
    case RecPesoProfilo: return Reale(QStringLiteral("Peso del profilo"), Domini::PesoProfilo);
    case RecFyk: return Reale(QStringLiteral("Resistenza a snervamento Fyk"), Domini::Resistenza);
    case RecFtk: return Reale(QStringLiteral("Resistenza a rottura Ftk"), Domini::Resistenza);
    case RecModuloElastico: return Reale(QStringLiteral("Modulo elastico"), Domini::ModuloElastico);
    // Material and profile numbers use the archive rule: 0 for none, otherwise up to the largest
    // qint32.
    case RecNumMateriale: return Intero(QStringLiteral("Numero del materiale"), NumeroArchivio);
    case RecNomeSezione: return Testo(QStringLiteral("Sezione"));
    case RecMontaIniziale: return Reale(QStringLiteral("Monta iniziale"), Domini::MontaIniziale);
    case RecRapportoFrecciaMax: return Reale(QStringLiteral("Limite di freccia Rmax"), Domini::RapportoFreccia);
    case RecRapportoFrecciaVar: return Reale(QStringLiteral("Limite di freccia R2"), Domini::RapportoFreccia);
    case RecSpessoreAnima: return Reale(QStringLiteral("Spessore dell'anima"), Domini::SpessoreProfilo);
    case RecSpessoreAli: return Reale(QStringLiteral("Spessore delle ali"), Domini::SpessoreProfilo);
    case RecNumProfilo: return Intero(QStringLiteral("Numero del profilo"), NumeroArchivio);
    case RecCategoriaProfilo: return Testo(QStringLiteral("Categoria del profilo"));
    case RecRaggioInerziaY: return Reale(QStringLiteral("Raggio d'inerzia iy"), Domini::RaggioInerzia);
    case RecRaggioInerziaZ: return Reale(QStringLiteral("Raggio d'inerzia iz"), Domini::RaggioInerzia);
    case RecNomeAcciaio: return Testo(QStringLiteral("Acciaio"));
    case RecConTavelloni: return Intero(QStringLiteral("Solaio con tavelloni"), AmmessiFlag);
    case RecPesoSpecCls: return Reale(QStringLiteral("Peso specifico del calcestruzzo"), Domini::PesoSpecifico);
    case RecSpessoreTavelloni: return Reale(QStringLiteral("Spessore dei tavelloni"), Domini::SpessoreTavelloni);
    case RecPesoSpecTavelloni: return Reale(QStringLiteral("Peso specifico dei tavelloni"), Domini::PesoSpecifico);
    case RecHsl: return Reale(QStringLiteral("Altitudine del sito"), Domini::Altitudine);
    // A code text is admitted only when it is one of the entries of the list given.
    case RecZonaNeve: return Codice(QStringLiteral("Zona neve"), ZoneNeve);
    case RecCoefFormaNeve: return Reale(QStringLiteral("Coefficiente di forma della neve"), Domini::Coefficiente);
    case RecTipoVincolo: return Intero(QStringLiteral("Tipo di vincolo"), AmmessiTipoVincolo);
    // The two moment divisors are kept as text rules, so this table sets no numeric range for
    // them.
    case RecDivMomentoEstremi: return Testo(QStringLiteral("Divisore del momento agli estremi"));
    case RecDivMomentoMezzeria: return Testo(QStringLiteral("Divisore del momento in mezzeria"));
    // G2 and Qk1 use the domains of sums, while each single load above uses the per-load domain.
    case RecG2: return Reale(QStringLiteral("Carico permanente G2"), Domini::SommaPermanenti);
    case RecQk1: return Reale(QStringLiteral("Carico variabile Qk1"), Domini::SommaLungaDurata);
    case RecQk2: return Reale(QStringLiteral("Carico variabile Qk2"), Domini::CaricoRipartito);
    case RecQk2Conc: return Reale(QStringLiteral("Carico concentrato Qk2"), Domini::CaricoConcentrato);
    case RecCoefEsposizione: return Reale(QStringLiteral("Coefficiente di esposizione CE"), Domini::Coefficiente);
    case RecCoefTermico: return Reale(QStringLiteral("Coefficiente termico Ct"), Domini::Coefficiente);
    case RecConNeve: return Intero(QStringLiteral("Carico da neve incluso"), AmmessiSiNo);
    case RecDescrCaricoNeve: return Testo(QStringLiteral("Descrizione del carico da neve"));
    case RecCaricoNeve: return Reale(QStringLiteral("Carico da neve"), Domini::CaricoNeve);
    case RecNumFalde: return Intero(QStringLiteral("Numero di falde"), AmmessiNumFalde);
    case RecParapetto: return Intero(QStringLiteral("Parapetto"), AmmessiSiNo);
    case RecConVento: return Intero(QStringLiteral("Carico da vento incluso"), AmmessiSiNo);
    case RecDescrCaricoVento: return Testo(QStringLiteral("Descrizione del carico da vento"));
    case RecCaricoVento: return Reale(QStringLiteral("Carico da vento"), Domini::CaricoVento);
    case RecVelRif: return Reale(QStringLiteral("Velocità di riferimento"), Domini::VelocitaRiferimento);
    case RecZonaVento: return Intero(QStringLiteral("Zona vento"), AmmessiZonaVento);
    case RecClasseRugosita: return Codice(QStringLiteral("Classe di rugosità"), ClassiRugosita);
    case RecDistanzaMare: return Reale(QStringLiteral("Distanza dal mare"), Domini::DistanzaMare);
    case RecHedificio: return Reale(QStringLiteral("Altezza dell'edificio"), Domini::AltezzaEdificio);
    case RecCatEsposizione: return Codice(QStringLiteral("Categoria di esposizione"), CategorieEsposizione);
    case RecCtop: return Reale(QStringLiteral("Coefficiente di topografia"), Domini::Coefficiente);
    case RecCesp: return Reale(QStringLiteral("Coefficiente di esposizione ce"), Domini::CoefficienteEsposizione);
    case RecCdin: return Reale(QStringLiteral("Coefficiente dinamico"), Domini::Coefficiente);
    // Read and checked with the loads it belongs to (CalcoloNeveVentoFile.h).
    case RecCalcoloNeveVento: return Testo(QStringLiteral("Valori di calcolo dei carichi da neve e da vento"));
    // 0 in a file of an earlier version, which held no coefficient of its own.
    case RecCpres: return Reale(QStringLiteral("Coefficiente di pressione"), Domini::CoefficientePressione);
    // The category of the medium-duration load is a whole number limited to its own admitted set.
    case RecTipoVarMedia:
        return Intero(QStringLiteral("Categoria del carico di media durata"), AmmessiTipoVarMedia);
    case RecDescrVarMedia: return Testo(QStringLiteral("Descrizione del carico variabile di media durata"));
    // `RecValVarMedia(n)` works as a case label, so it must be a constant expression. Index 1 is
    // the distributed load and index 2 the concentrated one, and each has its own domain.
    case RecValVarMedia(1):
        return Reale(QStringLiteral("Carico ripartito di media durata"), Domini::CaricoRipartito);
    case RecValVarMedia(2):
        return Reale(QStringLiteral("Carico concentrato di media durata"), Domini::CaricoConcentrato);
    case RecGammaG1: return Reale(QStringLiteral("Coefficiente γG1"), Domini::CoefficienteParziale);
    case RecGammaG2: return Reale(QStringLiteral("Coefficiente γG2"), Domini::CoefficienteParziale);
    case RecGammaGQ: return Reale(QStringLiteral("Coefficiente γQ"), Domini::CoefficienteParziale);
    case RecGammaM: return Reale(QStringLiteral("Coefficiente γM"), Domini::CoefficienteParziale);
    case RecCatEdif: return Intero(QStringLiteral("Categoria dell'edificio"), AmmessiCatEdif);
    case RecVerificaEseguita: return Intero(QStringLiteral("Verifica eseguita"), AmmessiSiNo);
    // Any record not matched above still gets a name for messages: for example, record 57 gives
    // "Record 57". Its rule has no domain, no whole numbers and no codes.
    default: return Testo(QStringLiteral("Record %1").arg(rec));
    }
}
