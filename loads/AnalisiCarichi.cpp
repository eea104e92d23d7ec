#include "AnalisiCarichi.h"

#include <cmath>

#include "IntervalliCarichi.h"
#include "NumeroTesto.h"
#include "core/CalcoloCarichi.h"
#include "core/FileProgetto.h"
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

// A text field of exactly n characters: cut, or padded with blanks on the right.
QString TestoFisso(const QString &t, int n)
{
    return t.left(n).leftJustified(n, QLatin1Char(' '));
}

// Adds the box's number to a single-precision total when it is one; a term that would
// take the total beyond the single range adds nothing either.
void Aggiungi(float &totale, const QString &testo)
{
    if (const auto v = NumeroTesto(testo)) {
        const float nuovo = totale + *v;
        if (std::isfinite(nuovo))
            totale = nuovo;
    }
}

} // namespace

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

BoxCarichi::BoxCarichi()
{
    for (int i = 1; i <= NumPermanenti; ++i)
        txtPerm[i] = Testo(ValoriPermanenti[i]);
    for (int i = 1; i <= NumVarLunga; ++i)
        txtVLD[i] = QStringLiteral("0,00");
    for (int i = 1; i <= NumCategorie; ++i) {
        Text2[i] = Testo(Categorie[i].ripartito);
        Text3[i] = Testo(Categorie[i].concentrato);
    }
}

// --- Sums and total ---------------------------------------------------------------

QString SommaPermanenti(const BoxCarichi &b)
{
    float totale = 0;
    for (int i = 1; i <= NumPermanenti; ++i)
        if (b.chkPerm[i])
            Aggiungi(totale, b.txtPerm[i]);
    return TestoNumero(totale);
}

QString SommaVarLunga(const BoxCarichi &b)
{
    float totale = 0;
    for (int i = 1; i <= NumVarLunga; ++i)
        if (b.chkLD[i])
            Aggiungi(totale, b.txtVLD[i]);
    return TestoNumero(totale);
}

void AggiornaSomme(BoxCarichi &b)
{
    b.txtValPerm = SommaPermanenti(b);
    b.txtValLD = SommaVarLunga(b);
}

QString TotaleCategoria(const QString &testoRiga)
{
    return NumeroTesto(testoRiga) ? testoRiga : QStringLiteral("0");
}

void ScegliCategoria(BoxCarichi &b, int riga)
{
    if (riga < 1 || riga > NumCategorie) {
        b.rigaCategoria = 0;
        b.Text11.clear();
        b.Text12.clear();
        return;
    }
    b.rigaCategoria = riga;
    b.Text11 = TotaleCategoria(b.Text2[riga]);
    b.Text12 = TotaleCategoria(b.Text3[riga]);
}

void ScegliClasseTramezzi(BoxCarichi &b, int j)
{
    b.Combo1 = j;
    b.txtPerm[10] = ValoreClasseTramezzi(j);
    b.txtValPerm = SommaPermanenti(b);
}

float CalcolaQtot(const BoxCarichi &b, const ModOrvantoSL &p)
{
    float qt = p.PesoCls;
    qt = qt + p.PesoProprioTravi;
    qt = qt + p.PesoTavelloni;
    Aggiungi(qt, b.txtValPerm);
    Aggiungi(qt, b.txtValLD);
    Aggiungi(qt, b.Text11);
    if (b.CheckNeve)
        Aggiungi(qt, b.txtCarNeve);
    if (b.CheckVento)
        Aggiungi(qt, b.txtCarVento);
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
            n.Text2[i] = Testo(Categorie[i].ripartito);
            n.Text3[i] = Testo(Categorie[i].concentrato);
        }
        for (int i = 1; i <= 9; ++i)
            n.txtPerm[i] = Testo(ValoriPermanenti[i]);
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
        b.Text2[i] = v.Text2[i];
        b.Text3[i] = v.Text3[i];
    }
    for (int i = 1; i <= 9; ++i)
        b.txtPerm[i] = v.txtPerm[i];
    b.txtPerm[10] = ValoreClasseTramezzi(b.Combo1);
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
    b.Text18 = QString::number(parapetto);
    b.Text20 = parapetto == 1 ? QStringLiteral("SI") : QStringLiteral("NO");
}

RisultatoNeve ImpostaCarNeve(const ModOrvantoSL &p, BoxCarichi &b)
{
    b.Text7 = TestoNumero(p.Hsl);
    b.Text8 = p.ZonaNeve;
    b.Text9 = TestoNumero(p.CoefFormaNeve);
    b.Text10 = TestoNumero(p.CoefEsposizione);
    b.Text16 = TestoNumero(p.CoefTermico);
    b.Text17 = QString::number(p.NumFalde);
    ImpostaParapetto(b, p.Parapetto);

    FinestraNeve f;
    f.zona = ZonaNeveDaCodice(p.ZonaNeve);
    f.Text7 = TestoNumero(p.Hsl);
    f.Text3 = TestoNumero(p.CoefEsposizione);
    f.Text4 = TestoNumero(p.CoefTermico);
    f.Text9 = TestoNumero(p.InclinazioneSolaio);
    f.dueFalde = p.NumFalde == 2;
    f.parapetto = p.Parapetto == 1;
    // Writing the slope recomputes the shape coefficient over the one passed in.
    f.Text5 = DeterminaMiu(f.Text9, f.parapetto, f.dueFalde).Text5;
    const RisultatoNeve r = Calcola_qs(f);
    b.Text6 = r.Text8;
    b.txtCarNeve = r.Text1;
    return r;
}

namespace {

void ParametriVentoDaRecord(const ModOrvantoSL &p, BoxCarichi &b)
{
    b.Text23 = QString::number(p.ZonaVento);
    b.Text24 = p.ClasseRugosita;
    b.Text25 = TestoNumero(p.DistanzaMare);
    b.Text26 = TestoNumero(p.Hedificio);
    b.Text27 = p.CatEsposizione;
    b.Text30 = TestoNumero(p.Cesp);
    b.Text32 = TestoNumero(p.Ctop);
    b.Text22 = TestoNumero(p.Cdin);
    b.Text28 = TestoNumero(p.Cpres);
}

} // namespace

RisultatoVento ImpostaCarVento(const ModOrvantoSL &p, BoxCarichi &b)
{
    ParametriVentoDaRecord(p, b);
    FinestraVento f;
    f.zona = ZonaVentoDaTesto(b.Text23).value_or(4);
    f.classe = ClasseDaTesto(b.Text24).value_or(QStringLiteral("D"));
    f.Text7 = TestoNumero(p.Hsl);
    f.Text4 = TestoNumero(p.DistanzaMare);
    f.Text3 = TestoNumero(p.Hedificio);
    f.Text5 = TestoNumero(p.Ctop);
    f.Text15 = TestoNumero(p.Cdin);
    f.Text16 = TestoNumero(p.Cpres);
    const RisultatoVento r = Calcola_P(f);
    b.Text15 = r.Text8;
    b.txtCarVento = r.Text1;
    return r;
}

void MostraCarNeve(const ModOrvantoSL &p, BoxCarichi &b)
{
    b.CheckNeve = true;
    b.Text7 = TestoNumero(p.Hsl);
    b.Text8 = p.ZonaNeve;
    b.Text9 = TestoNumero(p.CoefFormaNeve);
    b.Text10 = TestoNumero(p.CoefEsposizione);
    b.Text16 = TestoNumero(p.CoefTermico);
    b.Text17 = QString::number(p.NumFalde);
    ImpostaParapetto(b, p.Parapetto);
    b.Text6 = p.DescrCaricoNeve;
    b.txtCarNeve = Format(p.CaricoNeve, QStringLiteral("##0.00"));
}

void MostraCarVento(const ModOrvantoSL &p, BoxCarichi &b)
{
    b.CheckVento = true;
    b.Text15 = p.DescrCaricoVento;
    b.txtCarVento = Format(p.CaricoVento, QStringLiteral("##0.00"));
    ParametriVentoDaRecord(p, b);
    b.Text31 = TestoNumero(p.VelRif);
}

void MostraAnalisi(const ModOrvantoSL &p, BoxCarichi &b)
{
    ImpostaCarNeve(p, b);
    ImpostaCarVento(p, b);
    b.NomeFileAnalisi = QStringLiteral("Senza Nome");

    // Choosing the first class writes its value into item 10, as a choice does.
    if (b.Combo1 != 0)
        ScegliClasseTramezzi(b, 0);
    // Every row shows the project: what the record holds for it, ticked or not, and the
    // design text for a row the project never recorded (nothing of an earlier project
    // stays in the boxes).
    const BoxCarichi progetto;
    for (int i = 1; i <= NumPermanenti; ++i) {
        const float valore = p.ValPermanenti.value(i);
        const QString descrizione = p.DescrPermanenti.value(i);
        b.chkPerm[i] = i < p.SelPermanenti.size() && p.SelPermanenti[i] == 1;
        const bool registrato = b.chkPerm[i] || valore != 0 || !descrizione.isEmpty();
        if (i == 10 && registrato && ClasseDaDescrizioneTramezzi(descrizione) >= 0)
            b.Combo1 = ClasseDaDescrizioneTramezzi(descrizione);
        b.txtPerm[i] = registrato ? TestoNumero(valore) : progetto.txtPerm[i];
        if (i >= 11)
            b.txtDescrPerm[i - 10] = registrato ? descrizione : progetto.txtDescrPerm[i - 10];
    }
    for (int i = 1; i <= NumVarLunga; ++i) {
        const float valore = p.ValVarLunga.value(i);
        const QString descrizione = p.DescrVarLunga.value(i);
        b.chkLD[i] = i < p.SelVarLunga.size() && p.SelVarLunga[i] == 1;
        const bool registrato = b.chkLD[i] || valore != 0 || !descrizione.isEmpty();
        b.txtVLD[i] = registrato ? TestoNumero(valore) : progetto.txtVLD[i];
        b.txtLD[i] = registrato ? descrizione : progetto.txtLD[i];
    }

    b.Text11.clear();
    b.Text12.clear();
    b.Text14.clear();
    b.rigaCategoria = 0;
    const int riga = p.TipoVarMedia;
    if (riga >= 1 && riga <= NumCategorie) {
        if (riga == RigaCategoriaLibera)
            b.Text14 = p.DescrVarMedia;
        b.Text2[riga] = TestoNumero(p.ValVarMedia.value(1));
        b.Text3[riga] = TestoNumero(p.ValVarMedia.value(2));
        ScegliCategoria(b, riga);
    }

    b.CheckNeve = false;
    b.CheckVento = false;
    if (p.ConNeve == 1)
        MostraCarNeve(p, b);
    if (p.ConVento == 1)
        MostraCarVento(p, b);
    AggiornaSomme(b);
}

FinestraNeve FinestraNeveDaBox(const BoxCarichi &b, float InclinazioneSolaio)
{
    FinestraNeve f;
    f.Text7 = b.Text7;
    f.Text3 = b.Text10;
    f.Text4 = b.Text16;
    f.Text9 = TestoNumero(InclinazioneSolaio);
    f.zona = ZonaNeveDaCodice(b.Text8);
    f.dueFalde = NumeroTesto(b.Text17) == 2.0f;
    f.parapetto = NumeroTesto(b.Text18) == 1.0f;
    // The slope written into a fresh window recomputes the coefficient passed in.
    f.Text5 = DeterminaMiu(f.Text9, f.parapetto, f.dueFalde).Text5;
    return f;
}

FinestraVento FinestraVentoDaBox(const BoxCarichi &b, float Hsl)
{
    FinestraVento f;
    f.zona = ZonaVentoDaTesto(b.Text23).value_or(4);
    f.classe = ClasseDaTesto(b.Text24).value_or(QStringLiteral("D"));
    f.Text7 = TestoNumero(Hsl);
    f.Text4 = b.Text25;
    f.Text3 = b.Text26;
    f.Text5 = b.Text32;
    f.Text15 = b.Text22;
    f.Text16 = b.Text28;
    return f;
}

void ApplicaConsegna(const ConsegnaNeve &c, BoxCarichi &b, ModOrvantoSL &p)
{
    if (c.rifiutata)
        return;
    if (c.impostaHsl)
        p.Hsl = c.Hsl;
    b.Text6 = c.Text6;
    b.Text7 = c.Text7;
    b.Text8 = c.Text8;
    b.Text9 = c.Text9;
    b.Text10 = c.Text10;
    b.Text16 = c.Text16;
    b.txtCarNeve = c.txtCarNeve;
    b.Text17 = c.Text17;
    ImpostaParapetto(b, c.Text18 == QLatin1String("1") ? 1 : 0);
    p.ConNeve = 1;
}

void ApplicaConsegna(const ConsegnaVento &c, BoxCarichi &b, ModOrvantoSL &p)
{
    if (c.rifiutata)
        return;
    if (c.impostaHsl)
        p.Hsl = c.Hsl;
    b.Text7 = c.Text7;
    b.Text15 = c.Text15;
    b.txtCarVento = c.txtCarVento;
    b.Text23 = c.Text23;
    b.Text24 = c.Text24;
    b.Text25 = c.Text25;
    b.Text26 = c.Text26;
    b.Text27 = c.Text27;
    b.Text30 = c.Text30;
    b.Text32 = c.Text32;
    b.Text22 = c.Text22;
    b.Text28 = c.Text28;
    b.Text31 = c.Text31;
    p.ConVento = 1;
}

// --- "Registra" --------------------------------------------------------------------

namespace {

// The message for a box that stops "Registra", if it does: no number, or a number
// outside its range. `carico` names the load in the message ("Carico", "Carico
// Ripartito" ...).
std::optional<QString> ErroreCarico(const QString &testo, const QString &carico, Intervallo intervallo,
                                    const QString &unita)
{
    const auto v = NumeroTesto(testo);
    if (!v)
        return QStringLiteral("Inserire ") + carico + QStringLiteral(" Con formato numerico corretto.");
    if (!NellIntervallo(*v, intervallo))
        return QStringLiteral("Inserire ") + carico + QStringLiteral(" con valore ") + TestoIntervallo(intervallo)
            + QLatin1Char(' ') + unita + QLatin1Char('.');
    return std::nullopt;
}

} // namespace

std::optional<ErroreRegistra> ControllaRegistra(const BoxCarichi &b)
{
    const QString carico = QStringLiteral("Carico");
    const QString kNmq = QStringLiteral("kN/mq");
    for (int i = 1; i <= NumPermanenti; ++i)
        if (b.chkPerm[i])
            if (const auto e = ErroreCarico(b.txtPerm[i], carico, Intervalli::CaricoRipartito, kNmq))
                return ErroreRegistra{*e, QStringLiteral("Carichi Permanenti non Strutturali"),
                                      QStringLiteral("txtPerm"), i};
    for (int i = 1; i <= NumVarLunga; ++i)
        if (b.chkLD[i])
            if (const auto e = ErroreCarico(b.txtVLD[i], carico, Intervalli::CaricoRipartito, kNmq))
                return ErroreRegistra{*e, QStringLiteral("Carichi Variabili di Lunga Durata"), QStringLiteral("txtVLD"),
                                      i};
    const int c = b.rigaCategoria;
    if (c >= 1 && c <= NumCategorie) {
        if (const auto e =
                ErroreCarico(b.Text2[c], QStringLiteral("Carico Ripartito"), Intervalli::CaricoRipartito, kNmq))
            return ErroreRegistra{*e, QStringLiteral("Carichi Variabili di Media Durata"), QStringLiteral("Text2"), c};
        if (const auto e = ErroreCarico(b.Text3[c], QStringLiteral("Carico Concentrato"), Intervalli::CaricoConcentrato,
                                        QStringLiteral("kN")))
            return ErroreRegistra{*e, QStringLiteral("Carichi Variabili di Media Durata"), QStringLiteral("Text3"), c};
    }
    return std::nullopt;
}

EsitoRegistra RegistraAnalisi(BoxCarichi &b, ModOrvantoSL &p)
{
    DimensionaListe(p);

    for (int i = 1; i <= NumPermanenti; ++i) {
        if (!b.chkPerm[i]) {
            p.SelPermanenti[i] = 0; // value and description stay as recorded
            continue;
        }
        p.SelPermanenti[i] = 1;
        p.ValPermanenti[i] = NumeroOZero(b.txtPerm[i]);
        if (i <= 9)
            p.DescrPermanenti[i] = DidascaliaPermanente(i);
        else if (i == 10)
            p.DescrPermanenti[i] = DescrizioneTramezzi(b.Combo1);
        else
            p.DescrPermanenti[i] = b.txtDescrPerm[i - 10];
    }
    for (int i = 1; i <= NumVarLunga; ++i) {
        if (!b.chkLD[i]) {
            p.SelVarLunga[i] = 0;
            continue;
        }
        p.DescrVarLunga[i] = b.txtLD[i];
        p.SelVarLunga[i] = 1;
        p.ValVarLunga[i] = NumeroOZero(b.txtVLD[i]);
    }

    const int c = b.rigaCategoria;
    if (c >= 1 && c <= NumCategorie) {
        p.TipoVarMedia = qint16(c);
        p.DescrVarMedia = c == RigaCategoriaLibera ? b.Text14 : DidascaliaCategoria(c);
        p.ValVarMedia[1] = NumeroOZero(b.Text2[c]);
        p.ValVarMedia[2] = NumeroOZero(b.Text3[c]);
    } else {
        // No row chosen: no earlier row lingers in the record.
        p.TipoVarMedia = 0;
        p.DescrVarMedia.clear();
        p.ValVarMedia[1] = 0;
        p.ValVarMedia[2] = 0;
    }

    EsitoRegistra esito;
    QString categoria;
    Descrivi_CategoriaEdificio(p, esito.categoriaCongruente, categoria);
    if (!esito.categoriaCongruente) {
        esito.titolo = QStringLiteral("Carichi Variabili di Media Durata");
        esito.messaggio =
            QStringLiteral("Attenzione!\n\nIl Carico Variabile di Media Durata specificato non è congruente "
                           "con la Categoria dell'edificio.\n\nCarico Variabile    = ")
            + p.DescrVarMedia + QStringLiteral("\nCategoria Edificio = ") + categoria
            + QStringLiteral("\n\nPrima di avviare il calcolo, occorrerà rendere congruenti i due parametri");
    }

    for (QString *totale : {&b.txtValPerm, &b.txtValLD, &b.Text11, &b.Text12})
        if (!NumeroTesto(*totale))
            *totale = QStringLiteral("0");
    p.G2 = NumeroOZero(b.txtValPerm);
    p.Qk1 = NumeroOZero(b.txtValLD);
    p.Qk2 = NumeroOZero(b.Text11);
    p.Qk2Conc = NumeroOZero(b.Text12);

    if (b.CheckNeve) {
        p.ConNeve = 1;
        p.DescrCaricoNeve = b.Text6;
        p.CaricoNeve = NumeroOZero(b.txtCarNeve);
        p.Hsl = NumeroOZero(b.Text7);
        p.ZonaNeve = b.Text8;
        p.CoefFormaNeve = NumeroOZero(b.Text9);
        p.CoefEsposizione = NumeroOZero(b.Text10);
        p.CoefTermico = NumeroOZero(b.Text16);
        p.NumFalde = InteroTesto(b.Text17).value_or(0);
        p.Parapetto = b.Text20 == QLatin1String("SI") ? qint16(1) : InteroTesto(b.Text20).value_or(0);
    } else {
        p.ConNeve = 0;
        p.CaricoNeve = 0;
    }
    if (b.CheckVento) {
        p.ConVento = 1;
        p.DescrCaricoVento = b.Text15;
        p.CaricoVento = NumeroOZero(b.txtCarVento);
        p.ZonaVento = InteroTesto(b.Text23).value_or(0);
        p.ClasseRugosita = TestoFisso(b.Text24, 1);
        p.DistanzaMare = NumeroOZero(b.Text25);
        p.Hedificio = NumeroOZero(b.Text26);
        p.CatEsposizione = TestoFisso(b.Text27, 3);
        p.Cesp = NumeroOZero(b.Text30);
        p.Ctop = NumeroOZero(b.Text32);
        p.Cdin = NumeroOZero(b.Text22);
        p.Cpres = NumeroOZero(b.Text28);
        p.VelRif = NumeroOZero(b.Text31);
    } else {
        p.ConVento = 0;
        p.CaricoVento = 0;
    }

    p.ProgettoModificato = 1;
    p.VerificaEseguita = 0;
    return esito;
}
