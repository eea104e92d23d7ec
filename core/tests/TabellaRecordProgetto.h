#pragma once
// The record table of the project file as its format gives it, written here by hand for the
// tests: for each record 1 to 169 the field it holds, its encoding, and the unit and range
// of values the file admits for it (never taken from the reader's walk, its rules or the
// domain table, so that a wrong pairing there is not checked against itself).

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <vector>

#include "core/ModOrvantoSL.h"

namespace TabellaRecordProgetto {

using M = ModOrvantoSL;

// The encodings of the record table.
enum class Tipo
{
    Versione,   // record 1: text
    Reale,      // float
    Int16,      // int16 (a flag too)
    Int32,      // int32
    Testo,      // text of free content
    TestoFisso, // fixed text N
    Valore,     // value: type code and number
    Riservato   // record 169: written, never read
};

using Campo = std::function<QVariant(const M &)>;

struct Riga
{
    Riga(int rec, QString c, Tipo t, int l, QString n)
        : record(rec), campo(std::move(c)), tipo(t), lunghezza(l), nome(std::move(n))
    {
    }
    int record;
    QString campo; // the field of the project record
    Tipo tipo;
    int lunghezza; // of a fixed text
    QString nome;  // the quantity as the reader's refusals name it
    // A real quantity: minimo..massimo (minimo itself refused when minimoEscluso), unita as the
    // refusal writes it. A choice or count (interi): the whole numbers minimo..massimo.
    // A code text: one of codici.
    double minimo = 0, massimo = 0;
    bool minimoEscluso = false;
    const char *unita = "";
    bool interi = false;
    std::vector<QString> codici;
    // A text the user writes (false: a text of the program's own form, checked on reading).
    bool testoLibero = true;
    Campo leggi; // the field the record fills
};

template <class T> inline Campo Di(T M::*m)
{
    return [m](const M &p) { return QVariant::fromValue(p.*m); };
}
template <class T> inline Campo Di(QVector<T> M::*m, int i)
{
    return [m, i](const M &p) { return QVariant::fromValue((p.*m).value(i)); };
}

inline Riga Reale(int rec, const QString &campo, const QString &nome, double da, double a, const char *unita, Campo c,
                  bool escluso = false)
{
    Riga r{rec, campo, Tipo::Reale, 0, nome};
    r.minimo = da;
    r.massimo = a;
    r.minimoEscluso = escluso;
    r.unita = unita;
    r.leggi = std::move(c);
    return r;
}

inline Riga Intero(int rec, const QString &campo, Tipo tipo, const QString &nome, double da, double a, Campo c)
{
    Riga r{rec, campo, tipo, 0, nome};
    r.minimo = da;
    r.massimo = a;
    r.interi = true;
    r.leggi = std::move(c);
    return r;
}

inline Riga Codice(int rec, const QString &campo, Tipo tipo, int lunghezza, const QString &nome,
                   std::vector<QString> codici, Campo c)
{
    Riga r{rec, campo, tipo, lunghezza, nome};
    r.codici = std::move(codici);
    r.leggi = std::move(c);
    return r;
}

inline Riga Testo(int rec, const QString &campo, Campo c)
{
    Riga r{rec, campo, Tipo::Testo, 0, {}};
    r.leggi = std::move(c);
    return r;
}

inline Riga Valore_(int rec, const QString &campo, const QString &nome, Campo c)
{
    Riga r{rec, campo, Tipo::Valore, 0, nome};
    r.leggi = std::move(c);
    return r;
}

inline QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// The record table of the project file, with the unit of each field and the range of values
// that the file admits for it. Units: lengths of the floor m, of the beams' spacing and
// camber cm, of the section mm, loads kN/m² ("kN/mq" in the messages), unit weights daN/m³
// ("daN/mc").
inline std::vector<Riga> Tabella()
{
    std::vector<Riga> t;
    t.push_back({1, S("versione del programma"), Tipo::Versione, 0, {}});
    t.push_back(Reale(2, S("LuceSolaio"), S("Luce del solaio"), 0, 100, "m", Di(&M::LuceSolaio)));
    // Short of vertical.
    t.push_back(
        Reale(3, S("InclinazioneSolaio"), S("Inclinazione del solaio"), -89, 89, "gradi", Di(&M::InclinazioneSolaio)));
    t.push_back(Reale(4, S("AltezzaProfilo"), S("Altezza del profilo"), 0, 10000, "mm", Di(&M::AltezzaProfilo)));
    t.push_back(Reale(5, S("BaseProfilo"), S("Base del profilo"), 0, 10000, "mm", Di(&M::BaseProfilo)));
    t.push_back(Reale(6, S("InterasseProfili"), S("Interasse dei profili"), 0, 1000, "cm", Di(&M::InterasseProfili)));
    t.push_back(Reale(7, S("AreaSezione"), S("Area della sezione"), 0, 100000, "cm²", Di(&M::AreaSezione)));
    t.push_back(Reale(8, S("InerziaY"), S("Inerzia Y"), 0, 1e10, "cm⁴", Di(&M::InerziaY)));
    t.push_back(Reale(9, S("ModResY"), S("Modulo di resistenza Y"), 0, 1e8, "cm³", Di(&M::ModResY)));
    t.push_back(Reale(10, S("InerziaZ"), S("Inerzia Z"), 0, 1e10, "cm⁴", Di(&M::InerziaZ)));
    t.push_back(Reale(11, S("ModResZ"), S("Modulo di resistenza Z"), 0, 1e8, "cm³", Di(&M::ModResZ)));
    t.push_back(Reale(12, S("PesoProfilo"), S("Peso del profilo"), 0, 100000, "daN/m", Di(&M::PesoProfilo)));
    t.push_back(Reale(13, S("Fyk"), S("Resistenza a snervamento Fyk"), 0, 10000, "N/mm²", Di(&M::Fyk)));
    t.push_back(Reale(14, S("Ftk"), S("Resistenza a rottura Ftk"), 0, 10000, "N/mm²", Di(&M::Ftk)));
    t.push_back(Reale(15, S("ModuloElastico"), S("Modulo elastico"), 0, 1e7, "N/mm²", Di(&M::ModuloElastico)));
    // Record numbers of the archives: 0 none.
    t.push_back(
        Intero(16, S("NumMateriale"), Tipo::Int32, S("Numero del materiale"), 0, 2147483647, Di(&M::NumMateriale)));
    t.push_back(Testo(17, S("NomeSezione"), Di(&M::NomeSezione)));
    t.push_back(Reale(18, S("MontaIniziale"), S("Monta iniziale"), -100, 100, "cm", Di(&M::MontaIniziale)));
    t.push_back(
        Reale(19, S("RapportoFrecciaMax"), S("Limite di freccia Rmax"), 0, 100000, "", Di(&M::RapportoFrecciaMax)));
    t.push_back(
        Reale(20, S("RapportoFrecciaVar"), S("Limite di freccia R2"), 0, 100000, "", Di(&M::RapportoFrecciaVar)));
    t.push_back(Reale(21, S("SpessoreAnima"), S("Spessore dell'anima"), 0, 1000, "mm", Di(&M::SpessoreAnima)));
    t.push_back(Reale(22, S("SpessoreAli"), S("Spessore delle ali"), 0, 1000, "mm", Di(&M::SpessoreAli)));
    t.push_back(Intero(23, S("NumProfilo"), Tipo::Int32, S("Numero del profilo"), 0, 2147483647, Di(&M::NumProfilo)));
    t.push_back(Testo(24, S("CategoriaProfilo"), Di(&M::CategoriaProfilo)));
    t.push_back(Reale(25, S("RaggioInerziaY"), S("Raggio d'inerzia iy"), 0, 10000, "cm", Di(&M::RaggioInerziaY)));
    t.push_back(Reale(26, S("RaggioInerziaZ"), S("Raggio d'inerzia iz"), 0, 10000, "cm", Di(&M::RaggioInerziaZ)));
    t.push_back(Testo(27, S("NomeAcciaio"), Di(&M::NomeAcciaio)));
    // A flag: true -1, false 0.
    t.push_back(Intero(28, S("ConTavelloni"), Tipo::Int16, S("Solaio con tavelloni"), -1, 0, Di(&M::ConTavelloni)));
    t.push_back(
        Reale(29, S("PesoSpecCls"), S("Peso specifico del calcestruzzo"), 0, 10000, "daN/mc", Di(&M::PesoSpecCls)));
    t.push_back(
        Reale(30, S("SpessoreTavelloni"), S("Spessore dei tavelloni"), 0, 100, "cm", Di(&M::SpessoreTavelloni)));
    t.push_back(Reale(31, S("PesoSpecTavelloni"), S("Peso specifico dei tavelloni"), 0, 10000, "daN/mc",
                      Di(&M::PesoSpecTavelloni)));
    // A site below the sea too (the wind window takes one).
    t.push_back(Reale(32, S("Hsl"), S("Altitudine del sito"), 0, 5000, "m", Di(&M::Hsl)));
    // "I" is the zone Ia of files and settings written before the zone was split.
    t.push_back(Codice(33, S("ZonaNeve"), Tipo::Testo, 0, S("Zona neve"), {S("Ia"), S("Im"), S("II"), S("III"), S("I")},
                       Di(&M::ZonaNeve)));
    t.push_back(Reale(34, S("CoefFormaNeve"), S("Coefficiente di forma della neve"), 0, 10, "", Di(&M::CoefFormaNeve)));
    t.push_back(Valore_(35, S("TipoVincolo"), S("Tipo di vincolo"), Di(&M::TipoVincolo)));
    t.push_back(Valore_(36, S("DivMomentoEstremi"), S("Divisore del momento agli estremi"), Di(&M::DivMomentoEstremi)));
    t.push_back(
        Valore_(37, S("DivMomentoMezzeria"), S("Divisore del momento in mezzeria"), Di(&M::DivMomentoMezzeria)));
    // G2 and Qk1 are the sums of 13 and 5 items of at most 1000 kN/m² each.
    t.push_back(Reale(38, S("G2"), S("Carico permanente G2"), 0, 13000, "kN/mq", Di(&M::G2)));
    t.push_back(Reale(39, S("Qk1"), S("Carico variabile Qk1"), 0, 5000, "kN/mq", Di(&M::Qk1)));
    t.push_back(Reale(40, S("Qk2"), S("Carico variabile Qk2"), 0, 1000, "kN/mq", Di(&M::Qk2)));
    t.push_back(Reale(41, S("Qk2Conc"), S("Carico concentrato Qk2"), 0, 10000, "kN", Di(&M::Qk2Conc)));
    t.push_back(
        Reale(42, S("CoefEsposizione"), S("Coefficiente di esposizione CE"), 0, 10, "", Di(&M::CoefEsposizione)));
    t.push_back(Reale(43, S("CoefTermico"), S("Coefficiente termico Ct"), 0, 10, "", Di(&M::CoefTermico)));
    t.push_back(Intero(44, S("ConNeve"), Tipo::Int16, S("Carico da neve incluso"), 0, 1, Di(&M::ConNeve)));
    t.push_back(Testo(45, S("DescrCaricoNeve"), Di(&M::DescrCaricoNeve)));
    t.push_back(Reale(46, S("CaricoNeve"), S("Carico da neve"), 0, 100000, "kN/mq", Di(&M::CaricoNeve)));
    t.push_back(Intero(47, S("NumFalde"), Tipo::Int16, S("Numero di falde"), 1, 2, Di(&M::NumFalde)));
    t.push_back(Intero(48, S("Parapetto"), Tipo::Int16, S("Parapetto"), 0, 1, Di(&M::Parapetto)));
    t.push_back(Intero(49, S("ConVento"), Tipo::Int16, S("Carico da vento incluso"), 0, 1, Di(&M::ConVento)));
    t.push_back(Testo(50, S("DescrCaricoVento"), Di(&M::DescrCaricoVento)));
    // Suction is a negative wind load.
    t.push_back(Reale(51, S("CaricoVento"), S("Carico da vento"), -100000, 100000, "kN/mq", Di(&M::CaricoVento)));
    t.push_back(Reale(52, S("VelRif"), S("Velocità di riferimento"), 0, 1000, "m/s", Di(&M::VelRif)));
    t.push_back(Intero(53, S("ZonaVento"), Tipo::Int16, S("Zona vento"), 1, 9, Di(&M::ZonaVento)));
    t.push_back(Codice(54, S("ClasseRugosita"), Tipo::TestoFisso, 1, S("Classe di rugosità"),
                       {S("A"), S("B"), S("C"), S("D")}, Di(&M::ClasseRugosita)));
    t.push_back(Reale(55, S("DistanzaMare"), S("Distanza dal mare"), 0, 5000, "km", Di(&M::DistanzaMare)));
    t.push_back(Reale(56, S("Hedificio"), S("Altezza dell'edificio"), 0, 1000, "m", Di(&M::Hedificio)));
    // Blank: none chosen yet.
    t.push_back(Codice(57, S("CatEsposizione"), Tipo::TestoFisso, 3, S("Categoria di esposizione"),
                       {S(""), S("I"), S("II"), S("III"), S("IV"), S("V")}, Di(&M::CatEsposizione)));
    t.push_back(Reale(58, S("Ctop"), S("Coefficiente di topografia"), 0, 10, "", Di(&M::Ctop)));
    // ce(z) grows with the height of the building.
    t.push_back(Reale(59, S("Cesp"), S("Coefficiente di esposizione ce"), 0, 1000, "", Di(&M::Cesp)));
    t.push_back(Reale(60, S("Cdin"), S("Coefficiente dinamico"), 0, 10, "", Di(&M::Cdin)));
    // Once reserved and always empty: this program keeps there what the snow and wind loads
    // were computed with, in a form of its own ("Carichi calcolati con: ..."), empty for none.
    {
        Riga r = Testo(61, S("CalcoloNeveVento"), [](const M &p) {
            const bool noto = p.CalcoloNeveVento.altitudineNeve || p.CalcoloNeveVento.inclinazioneNeve
                || p.CalcoloNeveVento.altitudineVento;
            return QVariant::fromValue(noto ? S("noto") : QString());
        });
        r.nome = S("Valori di calcolo dei carichi da neve e da vento");
        r.testoLibero = false;
        t.push_back(r);
    }
    // Once a reserved 4-byte field, always 0: this program keeps there the wind's pressure
    // coefficient (negative for suction), 0 standing for a file that holds none.
    t.push_back(Reale(62, S("Cpres"), S("Coefficiente di pressione"), -10, 10, "", Di(&M::Cpres)));
    for (int i = 1; i <= 13; ++i) {
        t.push_back(Intero(60 + 3 * i, S("SelPermanenti(%1)").arg(i), Tipo::Reale,
                           S("Carico permanente %1 incluso").arg(i), 0, 1, Di(&M::SelPermanenti, i)));
        t.push_back(Reale(61 + 3 * i, S("ValPermanenti(%1)").arg(i), S("Valore del carico permanente %1").arg(i), 0,
                          1000, "kN/mq", Di(&M::ValPermanenti, i)));
        t.push_back(Testo(62 + 3 * i, S("DescrPermanenti(%1)").arg(i), Di(&M::DescrPermanenti, i)));
    }
    for (int i = 1; i <= 5; ++i) {
        t.push_back(Intero(99 + 3 * i, S("SelVarLunga(%1)").arg(i), Tipo::Reale,
                           S("Carico di lunga durata %1 incluso").arg(i), 0, 1, Di(&M::SelVarLunga, i)));
        t.push_back(Reale(100 + 3 * i, S("ValVarLunga(%1)").arg(i),
                          S("Valore del carico variabile di lunga durata %1").arg(i), 0, 1000, "kN/mq",
                          Di(&M::ValVarLunga, i)));
        t.push_back(Testo(101 + 3 * i, S("DescrVarLunga(%1)").arg(i), Di(&M::DescrVarLunga, i)));
    }
    // 0 none, 1 to 18 rows of the use-category table, 19 other.
    t.push_back(Intero(117, S("TipoVarMedia"), Tipo::Int16, S("Categoria del carico di media durata"), 0, 19,
                       Di(&M::TipoVarMedia)));
    t.push_back(Testo(118, S("DescrVarMedia"), Di(&M::DescrVarMedia)));
    t.push_back(Reale(119, S("ValVarMedia(1)"), S("Carico ripartito di media durata"), 0, 1000, "kN/mq",
                      Di(&M::ValVarMedia, 1)));
    t.push_back(Reale(120, S("ValVarMedia(2)"), S("Carico concentrato di media durata"), 0, 10000, "kN",
                      Di(&M::ValVarMedia, 2)));
    // A partial factor multiplies an action: above 0.
    t.push_back(Reale(121, S("GammaG1"), S("Coefficiente γG1"), 0, 10, "", Di(&M::GammaG1), true));
    t.push_back(Reale(122, S("GammaG2"), S("Coefficiente γG2"), 0, 10, "", Di(&M::GammaG2), true));
    t.push_back(Reale(123, S("GammaGQ"), S("Coefficiente γQ"), 0, 10, "", Di(&M::GammaGQ), true));
    t.push_back(Reale(124, S("GammaM"), S("Coefficiente γM"), 0, 10, "", Di(&M::GammaM), true));
    // A combination factor takes a part of an action.
    for (int i = 1; i <= 14; ++i) {
        t.push_back(Reale(122 + 3 * i, S("x0i(%1)").arg(i), S("Coefficiente ψ0 della riga %1").arg(i), 0, 1, "",
                          Di(&M::x0i, i)));
        t.push_back(Reale(123 + 3 * i, S("x1i(%1)").arg(i), S("Coefficiente ψ1 della riga %1").arg(i), 0, 1, "",
                          Di(&M::x1i, i)));
        t.push_back(Reale(124 + 3 * i, S("x2i(%1)").arg(i), S("Coefficiente ψ2 della riga %1").arg(i), 0, 1, "",
                          Di(&M::x2i, i)));
    }
    // The record's building categories are A to K (1 to 10); the file admits those the
    // geometry window offers, A to H, so that no window shows category A while the
    // calculation uses I or K.
    t.push_back(Intero(167, S("CatEdif"), Tipo::Int16, S("Categoria dell'edificio"), 1, 8, Di(&M::CatEdif)));
    t.push_back(
        Intero(168, S("VerificaEseguita"), Tipo::Int16, S("Verifica eseguita"), 0, 1, Di(&M::VerificaEseguita)));
    t.push_back({169, S("riservato"), Tipo::Riservato, 21, {}});
    return t;
}

} // namespace TabellaRecordProgetto
