// The load model: the captions and code values of the load window, the running sums
// and the total Qt, and the fill from the project record with the silent snow and wind recompute.
#include "AnalisiCarichi.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/IntervalliCarichi.h"
#include "core/NumeroTesto.h"
#include "core/LetturaCasella.h"
#include "core/CalcoloCarichi.h"
#include "core/CarichiNeveVento.h"
#include "core/FileProgetto.h"
#include "core/FormatoProgetto.h"
#include "platform/Regionale.h"

using Regionale::Format;
using Regionale::TestoNumero;

namespace {

// Captions and design texts of the window, which are also the code values.
const char *const DidascaliePermanenti[NumPermanenti + 1] = {
    nullptr,
    "Intonaco  (1,5cm)  . . . . . . . . . . . . . . . . . . . . . . . . . .",  // 1
    "Malta di allettamento (3,0cm) . . . . . . . . . . . . . . . . . . .",     // 2
    "Pavimento in gomma, linoleum, etc. . . . . . . . . . . . . . .",          // 3
    "Pavimento in legno . . . . . . . . . . . . . . . . . . . . . . . . . .",  // 4
    "Pavimento in ceramica, gres, graniglia . . . . . . . . . . . .",          // 5
    "Pavimento in marmo . . . . . . . . . . . . . . . . . . . . . . . . ",     // 6
    "Coibente Termico . . . . . . . . . . . . . . . . . . . . . . . . . . .",  // 7
    "Manto impermeabilizzante di asfalto e simili . . . . . . . . .",          // 8
    "Tegole (embrici e coppi) . . . . . . . . . . . . . . . . . . . . . . . ", // 9
    "Tramezzi..",                                                              // 10
    "Altro..",                                                                 // 11
    "Altro..",                                                                 // 12
    "Altro..",                                                                 // 13
};
const char *const ValoriPermanenti[NumPermanenti + 1] = {nullptr, "0,30", "0,50", "0,10", "0,25", "0,40", "0,80",
                                                         "0,10",  "0,30", "0,60", "0,40", "",     "",     ""};
// Kept within Windows-1252 ("<=" rather than the sign): the class is recorded in the
// description of item 10, which the project file stores.
const char *const ClassiTramezzi[NumClassiTramezzi] = {
    "0,00 <= G/ml <= 1,00 kN/m", "1,00 < G/ml <= 2,00 kN/m", "2,00 < G/ml <= 3,00 kN/m",
    "3,00 < G/ml <= 4,00 kN/m",  "4,00 < G/ml <= 5,00 kN/m",
};
// The same classes as projects of earlier versions recorded them.
const char *const ClassiTramezziPrecedenti[NumClassiTramezzi] = {
    "0.00 <= G/ml <= 1.00 KN/m", "1.00 < G/ml <= 2.00 KN/m", "2.00 < G/ml <= 3.00 KN/m",
    "3.00 < G/ml <= 4.00 KN/m",  "4.00 < G/ml <= 5.00 KN/m",
};
const char *const ValoriTramezzi[NumClassiTramezzi] = {"0,40", "0,80", "1,20", "1,60", "2,00"};
const struct
{
    const char *didascalia;
    const char *ripartito;
    const char *concentrato;
} Categorie[NumCategorie + 1] = {
    {nullptr, nullptr, nullptr},
    {"Ambienti ad uso residenziale . . . . . . . . . . . . . . . . ", "2,00", "2,00"},          // 1
    {"Uffici non aperti al pubblico . . . . . . . . . . . . . . . . .", "2,00", "2,00"},        // 2
    {"Uffici aperti al pubblico . . . . . . . . . . . . . . . . . . . .", "3,00", "2,00"},      // 3
    {"Scale comuni, balconi, ballatoi, . . . . . . . . . . . . . . .", "4,00", "4,00"},         // 4
    {"Scuole, caffè, ristoranti, sale banchetti, lettura . . . .", "3,00", "3,00"},             // 5
    {"Chiese, teatri, cinema, sale conferenza, aule univ.  . ", "4,00", "4,00"},                // 6
    {"Musei, sale esposiz., alberghi, ospedali, . . . . . . . . .", "5,00", "5,00"},            // 7
    {"Sale da Ballo, palestre, palcoscenici, . . . . . . . . . . .", "5,00", "5,00"},           // 8
    {"Sale da concerto, palazzetti sport, tribune, gradinate", "5,00", "5,00"},                 // 9
    {"Negozi . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "4,00", "4,00"}, // 10
    {"Centri Commerciali, mercati, Grandi Magazzini,  . . .", "5,00", "5,00"},                  // 11
    {"Biblioteche, archivi, magazzini, depositi, laboratori . .", "6,00", "7,00"},              // 12
    {"Ambienti ad uso industriale, da valutarsi  . . . . . . . .", "0,00", "0,00"},             // 13
    {"Rimesse e parcheggi di automezzi P<= 30 kN . . . . .", "2,50", "20,00"},                  // 14
    {"Rimesse e parcheggi di automezzi P> 30 kN . . . . .", "5,00", "100,00"},                  // 15
    {"Coperture e sottotetti accessibili sola manutenzione .", "0,50", "1,20"},                 // 16
    {"Coperture praticabili . . . . . . . . . . . . . . . . . . . . . . .", "0,00", "0,00"},    // 17
    {"Coperture speciali (impianti, eliporti, altri)  . . . . . . . .", "0,00", "0,00"},        // 18
    {"Altro:", "0,00", "0,00"},                                                                 // 19
};

QString Testo(const char *t)
{
    return t ? QString::fromUtf8(t) : QString();
}

// The single range: a term beyond it is no term of a single-precision total.
constexpr Dominio IntervalloSingolo{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

// Adds the box's number, read as every box is read, to a single-precision total when it is
// one; a term that would take the total beyond the single range adds nothing either. A
// variable action adds what it adds to the combinations: nothing when it is favourable.
void Aggiungi(float &totale, const QString &testo, const char *nome, bool variabile = false)
{
    if (const LetturaCasella l = LeggiCasella(testo, QString::fromUtf8(nome), IntervalloSingolo)) {
        const float v = l->singolo();
        const float nuovo = totale + (variabile ? ValoreNelleCombinazioni(v) : v);
        if (std::isfinite(nuovo))
            totale = nuovo;
    }
}

} // namespace

QString TestoValoreCarico(float v)
{
    const QString due = Format(v, QStringLiteral("##0.00"));
    const auto letto = NumeroTesto(due);
    return letto && *letto == v ? due : TestoNumero(v);
}

QString DidascaliaPermanente(int i)
{
    return i >= 1 && i <= NumPermanenti ? Testo(DidascaliePermanenti[i]) : QString();
}

QString DidascaliaCategoria(int i)
{
    return i >= 1 && i <= NumCategorie ? Testo(Categorie[i].didascalia) : QString();
}

QString ClasseTramezzi(int j)
{
    return j >= 0 && j < NumClassiTramezzi ? Testo(ClassiTramezzi[j]) : QString();
}

QString ValoreClasseTramezzi(int j)
{
    return Testo(ValoriTramezzi[j >= 1 && j < NumClassiTramezzi ? j : 0]);
}

QString DescrizioneTramezzi(int j)
{
    return QStringLiteral("Incidenza Tramezzi ") + ClasseTramezzi(j);
}

int ClasseDaDescrizioneTramezzi(const QString &descrizione)
{
    for (int j = 0; j < NumClassiTramezzi; ++j)
        if (descrizione == DescrizioneTramezzi(j)
            || descrizione == QStringLiteral("Incidenza Tramezzi ") + Testo(ClassiTramezziPrecedenti[j]))
            return j;
    return -1;
}

int ClasseDaValoreTramezzi(const QString &valore)
{
    // The value of item 10 as its box held it: read as every box is read.
    const LetturaCasella letto = LeggiCasella(valore, QStringLiteral("Incidenza Tramezzi"), IntervalloSingolo);
    if (!letto || letto->valore() < 0)
        return -1;
    const auto v = std::optional<float>(letto->singolo());
    for (int j = 0; j < NumClassiTramezzi; ++j)
        if (*v <= *NumeroTesto(ValoreClasseTramezzi(j)))
            return j;
    return NumClassiTramezzi - 1;
}

BoxCarichi::BoxCarichi()
{
    for (int i = 1; i <= NumPermanenti; ++i)
        valorePermanente[i] = Testo(ValoriPermanenti[i]);
    for (int i = 1; i <= NumVarLunga; ++i)
        valoreLungaDurata[i] = QStringLiteral("0,00");
    for (int i = 1; i <= NumCategorie; ++i) {
        distribuitoCategoria[i] = Testo(Categorie[i].ripartito);
        concentratoCategoria[i] = Testo(Categorie[i].concentrato);
    }
}

// --- Sums and total ---------------------------------------------------------------

namespace {

// The sum of the ticked rows (from 1) of a list of distributed loads; empty when a ticked
// value lies outside their domain.
template <std::size_t N> QString sommaSpuntate(const std::array<bool, N> &spunte, const std::array<QString, N> &valori)
{
    float totale = 0;
    for (std::size_t i = 1; i < N; ++i)
        if (spunte[i]) {
            // Read as every box is read: a number outside the domain (one beyond any number
            // included) gives no sum, it is never taken as another value; a text that is no
            // number (a point form such as "0.9" included) adds nothing, and "Registra"
            // refuses it by its row's name.
            const LetturaCasella l = LeggiCasella(valori[i], QStringLiteral("Carico"), Intervalli::CaricoRipartito);
            if (l.esito() == LetturaCasella::Esito::FuoriDominio)
                return QString();
            if (l) {
                const float nuovo = totale + l->singolo();
                if (std::isfinite(nuovo))
                    totale = nuovo;
            }
        }
    return TestoNumero(totale);
}

} // namespace

QString SommaPermanenti(const BoxCarichi &b)
{
    return sommaSpuntate(b.permanenteIncluso, b.valorePermanente);
}

QString SommaVarLunga(const BoxCarichi &b)
{
    return sommaSpuntate(b.lungaDurataInclusa, b.valoreLungaDurata);
}

void AggiornaSomme(BoxCarichi &b)
{
    b.sommaPermanenti = SommaPermanenti(b);
    b.sommaLungaDurata = SommaVarLunga(b);
}

QString TotaleCategoria(const QString &testoRiga)
{
    // The row's text stands as typed, a number beyond every range (1E400) or a text that is
    // no number included: it is refused at its box and by "Registra", never taken as 0. A
    // blank row is 0.
    return testoRiga.trimmed().isEmpty() ? QStringLiteral("0") : testoRiga;
}

void ScegliCategoria(BoxCarichi &b, int riga)
{
    if (riga < 1 || riga > NumCategorie) {
        b.rigaCategoria = 0;
        b.distribuitoScelto.clear();
        b.concentratoScelto.clear();
        return;
    }
    b.rigaCategoria = riga;
    b.distribuitoScelto = TotaleCategoria(b.distribuitoCategoria[riga]);
    b.concentratoScelto = TotaleCategoria(b.concentratoCategoria[riga]);
}

void ScegliClasseTramezzi(BoxCarichi &b, int j)
{
    b.classeTramezzi = j;
    b.valorePermanente[10] = ValoreClasseTramezzi(j);
    b.sommaPermanenti = SommaPermanenti(b);
}

float CalcolaQtot(const BoxCarichi &b, const ModOrvantoSL &p)
{
    float qt = p.PesoCls;
    qt = qt + p.PesoProprioTravi;
    qt = qt + p.PesoTavelloni;
    Aggiungi(qt, b.sommaPermanenti, "Carico Permanente G2");
    Aggiungi(qt, b.sommaLungaDurata, "Carico Variabile di Lunga Durata Qk1", true);
    Aggiungi(qt, b.distribuitoScelto, "Carico Variabile di Media Durata Qk2", true);
    if (b.neveInclusa)
        Aggiungi(qt, b.caricoNeve, "Carico Neve", true);
    if (b.ventoIncluso)
        Aggiungi(qt, b.caricoVento, "Carico Vento", true);
    return qt;
}

QString LineaQt(float qt)
{
    return QStringLiteral("Qt = ") + Format(qt, QStringLiteral("0.000")) + QStringLiteral(" kN/mq");
}

// --- Code values ------------------------------------------------------------------

const ValoriNormativa &ValoriDaNormativa()
{
    static const ValoriNormativa v = [] {
        ValoriNormativa n;
        for (int i = 1; i <= NumCategorie; ++i) {
            n.distribuitoCategoria[i] = Testo(Categorie[i].ripartito);
            n.concentratoCategoria[i] = Testo(Categorie[i].concentrato);
        }
        for (int i = 1; i <= 9; ++i)
            n.valorePermanente[i] = Testo(ValoriPermanenti[i]);
        return n;
    }();
    return v;
}

QString DomandaInizializza()
{
    return QStringLiteral(
        "Attenzione!\nIl comando, cancella tutti i Valori inseriti per i carichi su indicati, ed impone "
        "agli stessi i valori previsti dal programma in funzione di quanto indicato dalla normativa "
        "vigente (D.M. 17/01/2018) alla data di creazione del programma stesso.\n\n"
        "Confermi inizializzazione Carichi?\n");
}

QString TitoloInizializza()
{
    return QStringLiteral("Carichi da Normativa = D.M. 17/01/2018");
}

void InizializzaBox(BoxCarichi &b)
{
    const ValoriNormativa &v = ValoriDaNormativa();
    for (int i = 1; i <= NumCategorie; ++i) {
        b.distribuitoCategoria[i] = v.distribuitoCategoria[i];
        b.concentratoCategoria[i] = v.concentratoCategoria[i];
    }
    for (int i = 1; i <= 9; ++i)
        b.valorePermanente[i] = v.valorePermanente[i];
    b.valorePermanente[10] = ValoreClasseTramezzi(b.classeTramezzi);
    // The totals show the chosen row, whichever row was written last.
    if (b.rigaCategoria >= 1 && b.rigaCategoria <= NumCategorie)
        ScegliCategoria(b, b.rigaCategoria);
    AggiornaSomme(b);
}

void ReimpostaCoefficienti(ModOrvantoSL &p)
{
    p.CoefFormaNeve = 1;
    p.CoefEsposizione = 1;
    p.CoefTermico = 1;
    p.Ctop = 1;
    p.Cdin = 1;
    p.Cpres = 0.4f;
    p.VelRif = 1;
}

// --- Fill from the record ----------------------------------------------------------

void ImpostaParapetto(BoxCarichi &b, qint16 parapetto)
{
    // Both views of the flag agree, so the snow button and "Registra" read the same.
    b.parapetto = QString::number(parapetto);
    b.parapettoSiNo = parapetto == 1 ? QStringLiteral("SI") : QStringLiteral("NO");
}

RisultatoNeve ImpostaCarNeve(const ModOrvantoSL &p, BoxCarichi &b)
{
    b.altitudine = TestoNumero(p.Hsl);
    b.zonaNeve = p.ZonaNeve;
    b.coefficienteForma = TestoNumero(p.CoefFormaNeve);
    b.esposizioneNeve = TestoNumero(p.CoefEsposizione);
    b.coefficienteTermico = TestoNumero(p.CoefTermico);
    b.falde = QString::number(p.NumFalde);
    ImpostaParapetto(b, p.Parapetto);

    FinestraNeve f = FinestraNeveDelProgetto(p);
    // Writing the slope recomputes the shape coefficient over the one passed in.
    f.coefficienteForma = DeterminaMiu(f.inclinazione, f.parapetto, f.dueFalde).coefficienteForma;
    // The shape coefficient box holds the one the load is computed with, so that what
    // "Registra" records (and the report prints) is the load's own parameter.
    b.coefficienteForma = f.coefficienteForma;
    const RisultatoNeve r = Calcola_qs(f);
    b.descrizioneNeve = r.descrizione;
    b.caricoNeve = r.testoQs;
    b.altitudineNeve = f.altitudine;
    b.inclinazioneNeve = f.inclinazione;
    return r;
}

namespace {

void ParametriVentoDaRecord(const ModOrvantoSL &p, BoxCarichi &b)
{
    b.zonaVento = QString::number(p.ZonaVento);
    b.classeRugosita = p.ClasseRugosita;
    b.distanzaMare = TestoNumero(p.DistanzaMare);
    b.altezzaEdificio = TestoNumero(p.Hedificio);
    b.categoriaEsposizione = p.CatEsposizione;
    b.esposizioneVento = TestoNumero(p.Cesp);
    b.coefficienteTopografia = TestoNumero(p.Ctop);
    b.coefficienteDinamico = TestoNumero(p.Cdin);
    b.coefficientePressione = TestoNumero(p.Cpres);
}

} // namespace

RisultatoVento ImpostaCarVento(const ModOrvantoSL &p, BoxCarichi &b)
{
    ParametriVentoDaRecord(p, b);
    FinestraVento f;
    f.zona = ZonaVentoDaTesto(b.zonaVento).value_or(4);
    f.classe = ClasseDaTesto(b.classeRugosita).value_or(QStringLiteral("D"));
    f.altitudine = TestoNumero(p.Hsl);
    f.distanzaMare = TestoNumero(p.DistanzaMare);
    f.altezzaEdificio = TestoNumero(p.Hedificio);
    f.coefficienteTopografia = TestoNumero(p.Ctop);
    f.coefficienteDinamico = TestoNumero(p.Cdin);
    f.coefficientePressione = TestoNumero(p.Cpres);
    const RisultatoVento r = Calcola_P(f);
    b.descrizioneVento = r.descrizione;
    b.caricoVento = r.testoP;
    b.altitudineVento = f.altitudine;
    return r;
}

void MostraCarNeve(const ModOrvantoSL &p, BoxCarichi &b)
{
    b.neveInclusa = true;
    b.altitudine = TestoNumero(p.Hsl);
    b.zonaNeve = p.ZonaNeve;
    b.coefficienteForma = TestoNumero(p.CoefFormaNeve);
    b.esposizioneNeve = TestoNumero(p.CoefEsposizione);
    b.coefficienteTermico = TestoNumero(p.CoefTermico);
    b.falde = QString::number(p.NumFalde);
    ImpostaParapetto(b, p.Parapetto);
    b.descrizioneNeve = p.DescrCaricoNeve;
    b.caricoNeve = TestoValoreCarico(p.CaricoNeve);
    // Computed with the values the project keeps with the load (a typed shape coefficient
    // stands at the slope it was typed at). A project that keeps none (a file of an earlier
    // version): registered with the project's altitude, and with its slope while the
    // registered shape coefficient is the one that slope gives, else not known.
    const ModOrvantoSL::ValoriCalcolo &calcolo = p.CalcoloNeveVento;
    if (calcolo.altitudineNeve || calcolo.inclinazioneNeve) {
        b.altitudineNeve = calcolo.altitudineNeve ? TestoNumero(*calcolo.altitudineNeve) : QString();
        b.inclinazioneNeve = calcolo.inclinazioneNeve ? TestoNumero(*calcolo.inclinazioneNeve) : QString();
        return;
    }
    b.altitudineNeve = TestoNumero(p.Hsl);
    const FormaNeve forma =
        DeterminaMiu(TestoNumero(p.InclinazioneSolaio), p.Parapetto == 1, p.NumFalde == 2);
    b.inclinazioneNeve = Format(p.CoefFormaNeve, QStringLiteral("#0.00")) == forma.coefficienteForma
        ? TestoNumero(p.InclinazioneSolaio)
        : QString();
}

void MostraCarVento(const ModOrvantoSL &p, BoxCarichi &b)
{
    b.ventoIncluso = true;
    b.descrizioneVento = p.DescrCaricoVento;
    b.caricoVento = TestoValoreCarico(p.CaricoVento);
    ParametriVentoDaRecord(p, b);
    b.velocitaRiferimento = TestoNumero(p.VelRif);
    // The altitude the project keeps with the load, else the project's (registered with it).
    b.altitudineVento = TestoNumero(p.CalcoloNeveVento.altitudineVento.value_or(p.Hsl));
}

void MostraAnalisi(const ModOrvantoSL &p, BoxCarichi &b)
{
    ImpostaCarNeve(p, b);
    ImpostaCarVento(p, b);
    b.NomeFileAnalisi = QStringLiteral("Senza Nome");

    // Choosing the first class writes its value into item 10, as a choice does.
    if (b.classeTramezzi != 0)
        ScegliClasseTramezzi(b, 0);
    // Every row shows the project: what the record holds for it, ticked or not, and the
    // design text for a row the project never recorded (nothing of an earlier project
    // stays in the boxes).
    const BoxCarichi progetto;
    for (int i = 1; i <= NumPermanenti; ++i) {
        const float valore = p.ValPermanenti.value(i);
        const QString descrizione = p.DescrPermanenti.value(i);
        b.permanenteIncluso[i] = i < p.SelPermanenti.size() && p.SelPermanenti[i] == 1;
        const bool registrato = b.permanenteIncluso[i] || valore != 0 || !descrizione.isEmpty();
        if (i == 10 && registrato && ClasseDaDescrizioneTramezzi(descrizione) >= 0)
            b.classeTramezzi = ClasseDaDescrizioneTramezzi(descrizione);
        b.valorePermanente[i] = registrato ? TestoValoreCarico(valore) : progetto.valorePermanente[i];
        if (i >= 11)
            b.descrizionePermanente[i - 10] = registrato ? descrizione : progetto.descrizionePermanente[i - 10];
    }
    for (int i = 1; i <= NumVarLunga; ++i) {
        const float valore = p.ValVarLunga.value(i);
        const QString descrizione = p.DescrVarLunga.value(i);
        b.lungaDurataInclusa[i] = i < p.SelVarLunga.size() && p.SelVarLunga[i] == 1;
        const bool registrato = b.lungaDurataInclusa[i] || valore != 0 || !descrizione.isEmpty();
        b.valoreLungaDurata[i] = registrato ? TestoValoreCarico(valore) : progetto.valoreLungaDurata[i];
        b.descrizioneLungaDurata[i] = registrato ? descrizione : progetto.descrizioneLungaDurata[i];
    }

    b.distribuitoScelto.clear();
    b.concentratoScelto.clear();
    b.nomeCategoriaLibera.clear();
    b.rigaCategoria = 0;
    // The rows the project did not choose show their design values, not what the window
    // held for the project before.
    b.distribuitoCategoria = progetto.distribuitoCategoria;
    b.concentratoCategoria = progetto.concentratoCategoria;
    const int riga = p.TipoVarMedia;
    if (riga >= 1 && riga <= NumCategorie) {
        if (riga == RigaCategoriaLibera)
            b.nomeCategoriaLibera = p.DescrVarMedia;
        b.distribuitoCategoria[riga] = TestoValoreCarico(p.ValVarMedia.value(1));
        b.concentratoCategoria[riga] = TestoValoreCarico(p.ValVarMedia.value(2));
        ScegliCategoria(b, riga);
    }

    // The reference velocity the recompute does not write: the project's own.
    b.velocitaRiferimento = TestoNumero(p.VelRif);
    b.neveInclusa = false;
    b.ventoIncluso = false;
    if (p.ConNeve == 1)
        MostraCarNeve(p, b);
    if (p.ConVento == 1)
        MostraCarVento(p, b);
    AggiornaSomme(b);
}

namespace {

// A shape coefficient as the snow window writes it ("#0.00"), unless that loses a digit.
QString TestoCoefficienteForma(float mu)
{
    const QString due = Format(mu, QStringLiteral("#0.00"));
    return NumeroTesto(due) == mu ? due : TestoNumero(mu);
}

} // namespace

FinestraNeve FinestraNeveDaBox(const BoxCarichi &b, float InclinazioneSolaio)
{
    FinestraNeve f;
    f.altitudine = b.altitudine;
    f.esposizione = b.esposizioneNeve;
    f.coefficienteTermico = b.coefficienteTermico;
    f.inclinazione = TestoNumero(InclinazioneSolaio);
    f.zona = ZonaNeveDaCodice(b.zonaNeve);
    // The pitches and the parapet are boxes the user may type into: read as "Registra" reads them.
    const LetturaCasella falde = LeggiCasella(b.falde, QStringLiteral("Numero Falde"),
                                              Dominio{double(FormatoProgetto::AmmessiNumFalde.minimo),
                                                      double(FormatoProgetto::AmmessiNumFalde.massimo)});
    f.dueFalde = falde && falde->valore() == 2.0;
    const LetturaCasella parapetto = LeggiCasella(b.parapetto, QStringLiteral("Parapetto"),
                                                  Dominio{double(FormatoProgetto::AmmessiSiNo.minimo),
                                                          double(FormatoProgetto::AmmessiSiNo.massimo)});
    f.parapetto = parapetto && parapetto->valore() == 1.0;
    // The coefficient the row was computed with while the slope is the one it was computed
    // at (one typed over the slope's own stands, as it does for "Registra" and the
    // verification), or while the row holds a load whose slope is not known (read from a
    // file of an earlier version): the user confirms or changes it. Else the slope's own,
    // which writing the slope into the window gives. Written as the window writes it
    // ("0,50"), unless it holds more digits.
    const auto calcolo = NumeroTesto(b.inclinazioneNeve);
    // The shape coefficient is a box the user may type into: read as every box is read.
    const LetturaCasella formaLetta =
        LeggiCasella(b.coefficienteForma, QStringLiteral("Coefficiente di Forma"), IntervalloSingolo);
    const std::optional<float> forma = formaLetta ? std::optional<float>(formaLetta->singolo()) : std::nullopt;
    const bool ignota = b.inclinazioneNeve.trimmed().isEmpty() && !b.descrizioneNeve.trimmed().isEmpty();
    f.coefficienteForma = forma && (ignota || (calcolo && *calcolo == InclinazioneSolaio))
        ? TestoCoefficienteForma(*forma)
        : DeterminaMiu(f.inclinazione, f.parapetto, f.dueFalde).coefficienteForma;
    return f;
}

FinestraVento FinestraVentoDaBox(const BoxCarichi &b, float Hsl)
{
    FinestraVento f;
    f.zona = ZonaVentoDaTesto(b.zonaVento).value_or(4);
    f.classe = ClasseDaTesto(b.classeRugosita).value_or(QStringLiteral("D"));
    f.altitudine = TestoNumero(Hsl);
    f.distanzaMare = b.distanzaMare;
    f.altezzaEdificio = b.altezzaEdificio;
    f.coefficienteTopografia = b.coefficienteTopografia;
    f.coefficienteDinamico = b.coefficienteDinamico;
    f.coefficientePressione = b.coefficientePressione;
    return f;
}

bool ParametriVentoDelCarico(const BoxCarichi &b, float Hsl)
{
    const RisultatoVento r = Calcola_P(FinestraVentoDaBox(b, Hsl));
    return r.completo && StessaDescrizione(b.descrizioneVento, r.descrizione);
}

void ApplicaConsegna(const ConsegnaNeve &c, BoxCarichi &b, ModOrvantoSL &p)
{
    if (c.rifiutata)
        return;
    if (c.impostaHsl)
        p.Hsl = c.Hsl;
    b.descrizioneNeve = c.descrizioneNeve;
    b.altitudine = c.altitudine;
    b.zonaNeve = c.zonaNeve;
    b.coefficienteForma = c.coefficienteForma;
    b.esposizioneNeve = c.esposizioneNeve;
    b.coefficienteTermico = c.coefficienteTermico;
    b.caricoNeve = c.caricoNeve;
    b.falde = c.falde;
    ImpostaParapetto(b, c.parapetto == QLatin1String("1") ? 1 : 0);
    b.altitudineNeve = c.altitudine;
    b.inclinazioneNeve = c.inclinazione;
    p.ConNeve = 1;
}

void ApplicaConsegna(const ConsegnaVento &c, BoxCarichi &b, ModOrvantoSL &p)
{
    if (c.rifiutata)
        return;
    if (c.impostaHsl)
        p.Hsl = c.Hsl;
    b.altitudine = c.altitudine;
    b.descrizioneVento = c.descrizioneVento;
    b.caricoVento = c.caricoVento;
    b.zonaVento = c.zonaVento;
    b.classeRugosita = c.classeRugosita;
    b.distanzaMare = c.distanzaMare;
    b.altezzaEdificio = c.altezzaEdificio;
    b.categoriaEsposizione = c.categoriaEsposizione;
    b.esposizioneVento = c.esposizioneVento;
    b.coefficienteTopografia = c.coefficienteTopografia;
    b.coefficienteDinamico = c.coefficienteDinamico;
    b.coefficientePressione = c.coefficientePressione;
    b.velocitaRiferimento = c.velocitaRiferimento;
    b.altitudineVento = c.altitudine;
    p.ConVento = 1;
}
