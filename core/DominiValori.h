#pragma once
// Domains of the program's numeric quantities: one table that the project file reader,
// the load-analysis file reader, the archive cards and the input boxes all check
// against, so that what a box or a card accepts is what the files accept and what the
// calculations can work with.
//
// API (kept stable; rows may be added):
//   struct Dominio { double minimo, massimo; const char *unita; bool minimoEscluso; }
//       a finite number v lies in it when minimo <= v <= massimo (minimo < v when
//       minimoEscluso); NaN and ±Inf never do. `unita` (UTF-8, may be "") follows the
//       upper bound in messages.
//   bool NelDominio(double v, const Dominio &d)
//   QString TestoLimiti(const Dominio &d)
//       "da 0 a 100 m", "da 0 (escluso) a 10000 N/mm²" (numbers in the regional form)
//   QString MessaggioFuoriLimiti(const QString &nome, const Dominio &d)
//       "<nome>: valore fuori dai limiti: da 0 a 100 m." (the refusal of a box or card,
//       `nome` being the box's name as the user reads it)
//   std::optional<QString> ControllaDominio(double v, const QString &nome, const Dominio &d)
//       nothing when v lies in d, else MessaggioFuoriLimiti(nome, d)
//   Domini::<Quantity>: one constexpr Dominio per quantity (below)
//   Domini::Positivo(d): the same domain with its lower bound (0) refused
//   struct CampoDominio { const char *campo; Dominio dominio; }
//   Domini::CampiAcciaio[], Domini::CampiProfilo[]: the numeric fields of the archive
//       tables `Acciaio` and `Profili` (field names as in the tables) with their domains
//   const Dominio *DominioCampoAcciaio(QStringView campo), DominioCampoProfilo(...):
//       the domain of an archive field, nullptr for a field that has none (texts)
//   std::optional<double> NumeroCasella(const QString &testo)
//       the number a box holds, nothing when its text is no number under the regional
//       settings; a well-formed number too large for a double reads as ±infinity, so
//       that it is refused as out of limits, not as badly formed
//   Domini::AltitudineNormata: above this site altitude (m) the snow and wind formulas of
//       the technical code no longer apply; the user is told.

#include <QString>
#include <QStringView>
#include <optional>

struct Dominio
{
    double minimo;
    double massimo;
    const char *unita = "";
    bool minimoEscluso = false;
};

bool NelDominio(double valore, const Dominio &dominio);
QString TestoLimiti(const Dominio &dominio);
QString MessaggioFuoriLimiti(const QString &nome, const Dominio &dominio);
std::optional<QString> ControllaDominio(double valore, const QString &nome, const Dominio &dominio);
std::optional<double> NumeroCasella(const QString &testo);

struct CampoDominio
{
    const char *campo;
    Dominio dominio;
};

namespace Domini {

constexpr Dominio Positivo(Dominio d)
{
    d.minimoEscluso = true;
    return d;
}

// The number of a record in an archive: 0 none.
inline constexpr Dominio NumeroArchivio{0, 2147483647, ""};

// Floor geometry. 0 is what a new project holds before the user enters the floor; the
// verification run refuses it where it divides.
inline constexpr Dominio LuceSolaio{0, 100, "m"};
// Short of vertical, where the slope and the load components lose their meaning.
inline constexpr Dominio InclinazioneSolaio{-89, 89, "gradi"};
inline constexpr Dominio InterasseProfili{0, 1000, "cm"};
inline constexpr Dominio PesoSpecifico{0, 10000, "daN/mc"}; // fill and tiles
inline constexpr Dominio SpessoreTavelloni{0, 100, "cm"};
inline constexpr Dominio MontaIniziale{-100, 100, "cm"};
inline constexpr Dominio RapportoFreccia{0, 100000, ""}; // Rmax, R2: limits L/R

// Section of the beams: far above any rolled section, well within what the checks compute.
inline constexpr Dominio AltezzaProfilo{0, 10000, "mm"};
inline constexpr Dominio BaseProfilo{0, 10000, "mm"};
inline constexpr Dominio SpessoreProfilo{0, 1000, "mm"}; // web and flanges
inline constexpr Dominio AreaSezione{0, 100000, "cm²"};
inline constexpr Dominio PesoProfilo{0, 100000, "daN/m"};
inline constexpr Dominio MassaProfilo{0, 100000, "kg/m"};
inline constexpr Dominio Inerzia{0, 1e10, "cm⁴"};
inline constexpr Dominio ModuloResistenza{0, 1e8, "cm³"};
inline constexpr Dominio RaggioInerzia{0, 10000, "cm"};

// Steel.
inline constexpr Dominio Resistenza{0, 10000, "N/mm²"}; // fyk, ftk
inline constexpr Dominio ModuloElastico{0, 1e7, "N/mm²"}; // E, G
inline constexpr Dominio CoefficientePoisson{0, 0.5, ""};
inline constexpr Dominio EspansioneTermica{0, 1e-3, "1/°C"};
inline constexpr Dominio MassaVolumica{0, 30000, "daN/m³"}; // above the densest metal

// Constraint: the divisors of the semi-fixed and imposed-moment hypotheses.
inline constexpr Dominio DivisoreMomento{1, 1e50, ""};

// Loads: a distributed item or row value, a concentrated one, and the sums of the lists
// (13 permanent items, 5 long-duration ones).
inline constexpr Dominio CaricoRipartito{0, 1000, "kN/mq"};
inline constexpr Dominio CaricoConcentrato{0, 10000, "kN"};
inline constexpr Dominio SommaPermanenti{0, 13000, "kN/mq"};
inline constexpr Dominio SommaLungaDurata{0, 5000, "kN/mq"};
inline constexpr Dominio Spunta{0, 1, ""}; // an item included (1) or not (0)

// Snow and wind. The site altitude is one value that both loads share, and every entry of
// it (the two windows, the project and load-analysis files, the settings) takes it from 0
// (the snow's ground load has no formula below the sea) to above the highest site of the
// country.
inline constexpr double AltitudineNormata = 1500;
inline constexpr Dominio Altitudine{0, 5000, "m"};
inline constexpr Dominio AltitudineNeve = Altitudine;
inline constexpr Dominio Coefficiente{0, 10, ""};      // CE, Ct, μ, ct, cd
inline constexpr Dominio CoefficientePressione{-10, 10, ""}; // cp: a negative one is suction
inline constexpr Dominio CoefficienteEsposizione{0, 1000, ""}; // ce(z), computed
inline constexpr Dominio CaricoNeve{0, 100000, "kN/mq"};
inline constexpr Dominio CaricoVento{-100000, 100000, "kN/mq"};
inline constexpr Dominio VelocitaRiferimento{0, 1000, "m/s"};
inline constexpr Dominio DistanzaMare{0, 5000, "km"};
inline constexpr Dominio AltezzaEdificio{0, 1000, "m"};

// Factors: a partial factor multiplies an action (above 0, not beyond any the code
// gives); a combination factor takes part of an action.
inline constexpr Dominio CoefficienteParziale{0, 10, "", true};
inline constexpr Dominio CoefficienteCombinazione{0, 1, ""};

// The archives: what a stored steel or section must hold for every later project to use
// it, the same upper bounds as the project's boxes, and no value of 0.
inline constexpr CampoDominio CampiAcciaio[] = {
    {"Fyk", Positivo(Resistenza)},
    {"ftk", Positivo(Resistenza)},
    {"E", Positivo(ModuloElastico)},
    {"G", Positivo(ModuloElastico)},
    {"v", CoefficientePoisson},
    {"alfa", EspansioneTermica},
    {"rok", Positivo(MassaVolumica)},
};
inline constexpr CampoDominio CampiProfilo[] = {
    {"Altezza", Positivo(AltezzaProfilo)},  {"Base", Positivo(BaseProfilo)},
    {"SpesAnima", Positivo(SpessoreProfilo)}, {"SpesAli", Positivo(SpessoreProfilo)},
    {"Area", Positivo(AreaSezione)},         {"Massa", Positivo(MassaProfilo)},
    {"InerziaY", Positivo(Inerzia)},         {"ModResY", Positivo(ModuloResistenza)},
    {"roY", Positivo(RaggioInerzia)},        {"InerziaZ", Positivo(Inerzia)},
    {"ModResZ", Positivo(ModuloResistenza)}, {"roZ", Positivo(RaggioInerzia)},
};

} // namespace Domini

const Dominio *DominioCampoAcciaio(QStringView campo);
const Dominio *DominioCampoProfilo(QStringView campo);
