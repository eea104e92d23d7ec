// Building and applying command strings from a style dialog's values, without a window.
#include "AmbienteTest.h"
#include "ApplicaDialoghi.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

// The text dialog as the example of a bold red 12-point Arial text leaves it.
ValoriDialogo DialogoTesto()
{
    ValoriDialogo v;
    v.testi = {{QStringLiteral("Text1"), QStringLiteral(" Totale ")},
               {QStringLiteral("Text3"), QStringLiteral("20")},
               {QStringLiteral("Text4"), QStringLiteral("30")},
               {QStringLiteral("Text2"), QStringLiteral("0")},
               {QStringLiteral("Text8"), QStringLiteral("12")},
               {QStringLiteral("Text9"), QStringLiteral("Righe")},
               {QStringLiteral("Text5"), QStringLiteral("100")},
               {QStringLiteral("Text6"), QStringLiteral("50")},
               {QStringLiteral("Text7"), QStringLiteral("3")},
               {QStringLiteral("Combo1"), QStringLiteral("gg/mm/aaaa ")},
               {QStringLiteral("Combo2"), QStringLiteral("22")},
               {QStringLiteral("Combo4"), QStringLiteral("Saldo")},
               {QStringLiteral("txtNconto"), QStringLiteral("4")},
               {QStringLiteral("txtNsottoConto"), QStringLiteral("7")},
               {QStringLiteral("Label8"), QStringLiteral("65280")},
               {QStringLiteral("txtCar"), QStringLiteral("Arial 12")}};
    v.carattere = {QStringLiteral("Arial"), 12.0, 255, true, false, false, false};
    return v;
}

struct CasoStringa
{
    const char *tipo;
    FormaScrittura forma;
    bool opaco;
    const char *atteso;
};

// clang-format off
const CasoStringa casiStringa[] = {
    // The worked example: regional words for the flags, opaque keys in the fixed words.
    {"Testo", FormaScrittura::Inserimento, false,
     "|Testo=Totale|x1=20|y1=30|Carattere=Arial|Altezza=12,00|Col=255|Angolo=0|Grassetto=Vero|Sottolineato=Falso|"
     "Barrato=Falso|Corsivo=Falso|Opaco=False|ColoreOpaco=0|NCar=0|"},
    // Property strings write True/False; an opaque box writes its colour holder. The dialog
    // shows no count for a text: a stored one is carried over (UnisciStringa), none written.
    {"Testo", FormaScrittura::Proprieta, true,
     "|Testo=Totale|x1=20|y1=30|Carattere=Arial|Altezza=12,00|Col=255|Angolo=0|Grassetto=True|Sottolineato=False|"
     "Barrato=False|Corsivo=False|Opaco=True|ColoreOpaco=65280|"},
    // Extended text: the multi-line box, line spacing in place of the angle, its own count.
    {"Testo Esteso", FormaScrittura::Proprieta, false,
     "|Testo=Righe|x1=20|y1=30|Carattere=Arial|Altezza=12,00|Col=255|Interlinea=0|Grassetto=True|"
     "Sottolineato=False|Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|NCar=12|"},
    // Print date: fixed text, format untrimmed after the position.
    {"Data Stampa", FormaScrittura::Inserimento, false,
     "|Testo=Data Stampa|x1=20|y1=30|Formato=gg/mm/aaaa |Carattere=Arial|Altezza=12,00|Col=255|Angolo=0|"
     "Grassetto=Vero|Sottolineato=Falso|Barrato=Falso|Corsivo=Falso|Opaco=False|ColoreOpaco=0|NCar=12|"},
    // A stored title keeps its own text (UnisciStringa carries it over) whatever note the
    // text box shows.
    {"Titolo Documento", FormaScrittura::Proprieta, false,
     "|x1=20|y1=30|Carattere=Arial|Altezza=12,00|Col=255|Angolo=0|Grassetto=True|"
     "Sottolineato=False|Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|"},
    // Document fields write True/False even when inserted.
    {"Campo Cliente", FormaScrittura::Inserimento, false,
     "|Campo=gg/mm/aaaa |x1=20|y1=30|Carattere=Arial|Altezza=12,00|Col=255|Angolo=0|Grassetto=True|"
     "Sottolineato=False|Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|NCar=12|"},
    // Column fields: x2 and Y in place of y1, offset and count at the end.
    {"Campo Colonna AttMac", FormaScrittura::Proprieta, false,
     "|Campo=gg/mm/aaaa |x1=20|x2=30|Y=100|Carattere=Arial|Altezza=12,00|Col=255|Angolo=0|Grassetto=True|"
     "Sottolineato=False|Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|DX=50|NCar=3|"},
    {"Campo SottoConti", FormaScrittura::Inserimento, false,
     "|Campo=Saldo#4#7|x1=20|y1=30|Carattere=Arial|Altezza=12,00|Col=255|Angolo=0|Grassetto=Vero|"
     "Sottolineato=Falso|Barrato=Falso|Corsivo=Falso|Opaco=False|ColoreOpaco=0|NCar=12|"},
    {"IdCarcassa", FormaScrittura::Proprieta, false,
     "|NCaratteri=(Totale)|x1=20|y1=30|Carattere=Arial|Altezza=12,00|Col=255|Angolo=0|Grassetto=True|"
     "Sottolineato=False|Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|"},
    // A stored print date keeps its own text; a new one holds the kind's name.
    {"Data Stampa", FormaScrittura::Proprieta, false,
     "|x1=20|y1=30|Formato=gg/mm/aaaa |Carattere=Arial|Altezza=12,00|Col=255|Angolo=0|Grassetto=True|"
     "Sottolineato=False|Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|NCar=12|"},
    {"Immagine", FormaScrittura::Inserimento, false, "|x1=20|y1=30|L=100|H=50|Percorso=Totale|"},
    {"Immagine Prodotto", FormaScrittura::Proprieta, false, "|x1=20|y1=30|L=100|H=50|N=3|"},
    {"Array Etichette", FormaScrittura::Inserimento, false, "|NX=20|DX=30|NY=100|DY=50|"},
    // No command of its own: nothing built (line kinds: ApplicaLineeTest).
    {"Rigo DDTMac", FormaScrittura::Inserimento, false, nullptr},
};
// clang-format on

TEST(ApplicaDialoghi, StringaDiUnOggettoPerTipo)
{
    for (const CasoStringa &c : casiStringa) {
        ValoriDialogo v = DialogoTesto();
        v.spunte[QStringLiteral("Check1")] = c.opaco ? 1 : 0;
        const std::optional<QString> s = CostruisciStringa(QString::fromUtf8(c.tipo), v, c.forma);
        if (!c.atteso)
            EXPECT_FALSE(s) << c.tipo;
        else
            EXPECT_EQ(s.value_or(QStringLiteral("<nulla>")), QString::fromUtf8(c.atteso)) << c.tipo;
    }
}

TEST(ApplicaDialoghi, RiepilogoScriveIlColoreRaggruppato)
{
    ValoriDialogo v = DialogoTesto();
    v.carattere.colore = 16711680;
    const QString s =
        CostruisciStringa(QStringLiteral("Riepilogo Imponibile IVA"), v, FormaScrittura::Proprieta).value();
    EXPECT_TRUE(s.startsWith(QStringLiteral("|IVA=22|x1=20|y1=30|Carattere=Arial|Altezza=12,00|Col=16.711.680|")))
        << qPrintable(s);
}

struct CasoVari
{
    const char *nome;
    const char *tipo;
    std::function<void(ValoriDialogo &)> dialogo;
    const char *prima;
    const char *dopo;
};

ValoriDialogo DialogoVari()
{
    ValoriDialogo v = DialogoTesto();
    v.testi[QStringLiteral("Text2")] = QStringLiteral("Vari");
    v.testi[QStringLiteral("txtCar")] = QStringLiteral("Tipo Carattere: Vari");
    v.testi[QStringLiteral("Label8")] = QStringLiteral("Vari Sfondi e/o Colori ");
    v.testi[QStringLiteral("Text8")] = QStringLiteral("Vari");
    v.testi[QStringLiteral("Combo1")] = QStringLiteral("Vari");
    return v;
}

const QString testoVero =
    QStringLiteral("|Testo=a|x1=1|y1=2|Carattere=Arial|Altezza=10,00|Col=0|Angolo=0|Grassetto=Vero|Sottolineato=Falso|"
                   "Barrato=Falso|Corsivo=Vero|Opaco=False|ColoreOpaco=0|NCar=0|");

const CasoVari casiVari[] = {
    // Everything marked: the string stays as it is, whatever the dialog holds.
    {"tutto Vari", "Testo", [](ValoriDialogo &) {}, nullptr, nullptr},
    // A new angle reaches the angle only.
    {"angolo", "Testo", [](ValoriDialogo &v) { v.testi[QStringLiteral("Text2")] = QStringLiteral("45"); }, "|Angolo=0|",
     "|Angolo=45|"},
    // A chosen font replaces the regional words by meaning: bold stays on (as written),
    // italic goes off.
    {"carattere su Vero/Falso", "Testo",
     [](ValoriDialogo &v) {
         v.testi[QStringLiteral("txtCar")] = QStringLiteral("Arial 12");
         v.carattere = {QStringLiteral("Verdana"), 14.0, 255, true, true, false, false};
     },
     "|Carattere=Arial|Altezza=10,00|Col=0|Angolo=0|Grassetto=Vero|Sottolineato=Falso|Barrato=Falso|Corsivo=Vero|",
     "|Carattere=Verdana|Altezza=14,00|Col=255|Angolo=0|Grassetto=Vero|Sottolineato=True|Barrato=Falso|"
     "Corsivo=False|"},
    // Ticking the background sets both keys; the colour key is not mistaken for Col.
    {"sfondo", "Testo",
     [](ValoriDialogo &v) {
         v.testi[QStringLiteral("Label8")] = QStringLiteral("255");
         v.spunte[QStringLiteral("Check1")] = 1;
     },
     "|Opaco=False|ColoreOpaco=0|", "|Opaco=True|ColoreOpaco=255|"},
    // Extended texts take the spacing from the angle box and their character count.
    {"interlinea e NCar", "Testo Esteso",
     [](ValoriDialogo &v) {
         v.testi[QStringLiteral("Text2")] = QStringLiteral("5");
         v.testi[QStringLiteral("Text8")] = QStringLiteral("30");
     },
     nullptr, nullptr},
};

TEST(ApplicaDialoghi, PiuOggettiCambianoSoloIValoriNonVari)
{
    for (const CasoVari &c : casiVari) {
        ValoriDialogo v = DialogoVari();
        c.dialogo(v);
        const QString prima = testoVero;
        QString atteso = prima;
        if (c.prima)
            atteso.replace(QString::fromUtf8(c.prima), QString::fromUtf8(c.dopo));
        if (QLatin1String(c.tipo) == QLatin1String("Testo Esteso")) {
            // A string without Interlinea gets the one typed, at its end; NCar is set.
            atteso.replace(QStringLiteral("|NCar=0|"), QStringLiteral("|NCar=30|"));
            atteso += QStringLiteral("Interlinea=5|");
        }
        EXPECT_EQ(ApplicaValori(QString::fromUtf8(c.tipo), prima, v), atteso) << c.nome;
    }
}

// Several objects whose strings lack the key a dialog box sets: a value typed there reaches
// each of them, of every kind the style dialogs edit together; a value that means what the
// missing key reads as (zero) leaves the string as it was.
TEST(ApplicaDialoghi, PiuOggettiSenzaLaChiaveRicevonoIlValoreScritto)
{
    const struct
    {
        const char *tipo, *stringa, *casella, *valore, *chiave;
    } casi[] = {
        {"Codice a Barre", "|TipoCodice=EAN13|Campo=400638133393|x1=20|y1=40|", "Text2", "5", "Angolo"},
        {"Codice a Barre", "|TipoCodice=EAN13|Campo=400638133393|x1=20|y1=40|", "Text8", "7", "NCar"},
        {"Testo", "|Testo=a|x1=1|y1=2|", "Text2", "30", "Angolo"},
        {"Testo Esteso", "|Testo=a|x1=1|y1=2|", "Text2", "6", "Interlinea"},
        {"Campo Cliente", "|Campo=Nome|x1=1|y1=2|", "Text2", "90", "Angolo"},
        {"Data Stampa", "|x1=1|y1=2|", "Text8", "12", "NCar"},
        {"Casella di Testo", "|Tabella=T|Campo=C|x1=1|y1=2|L=10|H=5|", "Text2", "45", "Angolo"},
        {"Quota", "|Quota=10|x1=0|y1=0|x2=10|y2=0|", "Text4", "15", "AngoloQuota"},
        {"Quota", "|Quota=10|x1=0|y1=0|x2=10|y2=0|", "Text1", "2", "DimSimbolo"},
        {"Linea", "|x1=0|y1=0|x2=1|y2=1|", "Label2", "255", "Col"},
        {"Rettangolo", "|x1=0|y1=0|x2=1|y2=0|x3=1|y3=1|x4=0|y4=1|", "Label6", "255", "Col"},
    };
    for (const auto &c : casi) {
        const QString tipo = QString::fromUtf8(c.tipo), stringa = QString::fromUtf8(c.stringa);
        ValoriDialogo v;
        v.carattere = {QString(), 0.0, 0, false, false, false, false}; // what strings without a font show
        v.testi[QStringLiteral("Label8")] = QStringLiteral("Vari"); // line types, backgrounds: each its own
        v.testi[QString::fromUtf8(c.casella)] = QString::fromUtf8(c.valore);
        const QString atteso =
            stringa + QString::fromUtf8(c.chiave) + QLatin1Char('=') + QString::fromUtf8(c.valore) + QLatin1Char('|');
        EXPECT_EQ(ApplicaValori(tipo, stringa, v).toStdString(), atteso.toStdString()) << c.tipo << ' ' << c.chiave;
        v.testi[QString::fromUtf8(c.casella)] = QStringLiteral("0");
        EXPECT_EQ(ApplicaValori(tipo, stringa, v).toStdString(), stringa.toStdString()) << c.tipo << ' ' << c.chiave;
    }
}

TEST(ApplicaDialoghi, SostituisciChiave)
{
    struct Caso
    {
        const char *stringa, *chiave, *nuovo, *atteso;
    } casi[] = {
        {"|a=Vero|b=1|", "a", "False", "|a=False|b=1|"},                // stored spelling found
        {"|a=Vero|b=1|", "a", "True", "|a=Vero|b=1|"},                  // the same meaning stays as written
        {"|h=11|", "h", "11,00", "|h=11|"},
        {"|Col=0|ColoreOpaco=0|", "Col", "9", "|Col=9|ColoreOpaco=0|"}, // no key inside another
        {"|Opaco=x|ColoreOpaco=x|", "Opaco", "y", "|Opaco=y|ColoreOpaco=x|"},
        {"|c=8|d=1|c=7|", "c", "2", "|c=2|d=1|c=7|"}, // only the value the reader sees
        {"|c=8|c=8|", "c", "2", "|c=2|c=2|"},         // adjacent repeats share their bar
        {"|a=1|", "z", "0", "|a=1|"},                 // a missing key reads as zero: it stays missing
        {"|a=1|", "z", "", "|a=1|"},
        {"|a=1|", "z", "False", "|a=1|"},
        {"|a=1|", "z", "5", "|a=1|z=5|"},             // any other value is kept, once, at the end
        {"|a=1|", "z", "True", "|a=1|z=True|"},
        {"", "z", "5", "|z=5|"},
        {"|a=1|", "Formato", "dd/mm/yyyy", "|a=1|"}, // a text key stays missing
    };
    for (const Caso &c : casi)
        EXPECT_EQ(
            SostituisciChiave(QString::fromUtf8(c.stringa), QString::fromUtf8(c.chiave), QString::fromUtf8(c.nuovo)),
            QString::fromUtf8(c.atteso))
            << c.stringa;
}

// One object's OK: a string that means what the stored one does leaves it as written; a
// change stores the dialog's string and keeps every key the dialog does not write.
TEST(ApplicaDialoghi, UnisciStringaTieneCioCheIlDialogoNonScrive)
{
    struct Caso
    {
        const char *vecchia, *nuova, *attesa;
    } casi[] = {
        // the same meaning in other spellings, and keys the stored string lacks read as the
        // renderers read them: nothing, zero, False
        {"|Testo=A|x1=20|Grassetto=Vero|", "|Testo=A|x1=20,000|Grassetto=True|Angolo=0|Opaco=False|Carattere=|",
         "|Testo=A|x1=20|Grassetto=Vero|"},
        {"|Quota=90|x1=1|", "|Quota= 90,00 |x1=1|", "|Quota=90|x1=1|"},
        // a change: each key changed in its own place, the keys the dialog does not write (a
        // text's count, a pitch) kept, none added that reads as missing
        {"|Testo=A|x1=20|NCar=9|SpaceCar=8|", "|Testo=A|x1=30|Angolo=0|",
         "|Testo=A|x1=30|NCar=9|SpaceCar=8|"},
        {"|x1=20|Testo=x1=20 Col=0|Col=0|", "|Testo=x1=20 Col=0|x1=20|Col=255|Opaco=False|Angolo=90|",
         "|x1=20|Testo=x1=20 Col=0|Col=255|Angolo=90|"},
        // a point the dialog does not write (a label array's stray x1) stays
        {"|x1=10,000|y1=90,000|NX=3|DX=60,000|", "|NX=2|DX=60,000|NY=0|DY=0|", "|x1=10,000|y1=90,000|NX=2|DX=60,000|"},
        // a key the stored string lacks, given a value that is not its reading when missing
        {"|Testo=A|", "|Testo=A|Angolo=90|", "|Testo=A|Angolo=90|"},
        // a text is changed when written otherwise, though it reads as the same number; the
        // blanks and line breaks the dialog only trims or writes as CR LF are no change
        {"|Testo=10|", "|Testo=10,0|", "|Testo=10,0|"},
        {"|Testo= a\r\nb\nc |", "|Testo=a\r\nb\r\nc|", "|Testo= a\r\nb\nc |"},
        {"|Testo=a\rb|", "|Testo=a\r\nb|", "|Testo=a\rb|"},
        {"|Valore=x|", "|Valore=x|Allineamento=Sinistra|BordoSup=0|", "|Valore=x|"}, // left: as none
        {"|Carattere=Arial|", "|Carattere=|", "|Carattere=|"},
        // the vertices of a list the dialog wrote whole are not carried over
        {"|nVert=3|x1=0|y1=0|x2=1|y2=1|x3=2|y3=2|Col=0|Campitura=-1|",
         "|nVert=2|x1=0,000|y1=0,000|x2=1,000|y2=1,000|Col=255|",
         "|nVert=2|x1=0,000|y1=0,000|x2=1,000|y2=1,000|Col=255|Campitura=-1|"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(UnisciStringa(QString::fromUtf8(c.vecchia), QString::fromUtf8(c.nuova)).toStdString(), c.attesa)
            << c.vecchia;
}

TEST(ApplicaDialoghi, StessoValoreConfrontaIlSignificato)
{
    struct Caso
    {
        const char *a, *b;
        bool uguali;
    } casi[] = {
        {"Vero", "True", true},           {"falso", "False", true}, {"Vero", "False", false}, {"10", "10,00", true},
        {"16.711.680", "16711680", true}, {"True", "1", false}, // a word and a number are not compared as Booleans
        {"Arial", "arial", false},                              // text exactly
    };
    for (const Caso &c : casi)
        EXPECT_EQ(StessoValore(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.uguali) << c.a << " " << c.b;
}

TEST(ApplicaDialoghi, TestiCheRomperebberoLaStringa)
{
    for (const char *t : {"a|b", "riga\nriga", "a\r", "|"})
        EXPECT_FALSE(ControllaTestoComando(QString::fromUtf8(t)).isEmpty()) << t;
    for (const char *t : {"", "Totale = 5", "l'altro"})
        EXPECT_TRUE(ControllaTestoComando(QString::fromUtf8(t)).isNull()) << t;
}

TEST(ApplicaDialoghi, TitoliDelDialogo)
{
    struct Ins
    {
        const char *titolo, *tipo;
    } ins[] = {
        {"Inserisci Testo", "Testo"},
        {"Inserisci Campo Clienti", "Campo Cliente"},
        {"Inserisci Campo Azienda di Provenienza", "Campo Aziende di Provenienza"},
        {"Inserisci Riepilogo Imposta x AliquotaIVA", "Riepilogo Imposta x AliquotaIVA"},
        {"Inserisci Campo Colonna RegVet", "Campo Colonna RegVet"},
        {"Inserisci Nuovo Array Etichette", "Array Etichette"},
        {"Inserisci Identificativo Carcassa", "IdCarcassa"},
        {"Inserisci Campo Rigo DDTMac", ""}, // adds nothing
    };
    for (const Ins &c : ins)
        EXPECT_EQ(TipoDaTitoloInserisci(QString::fromUtf8(c.titolo)), QString::fromUtf8(c.tipo)) << c.titolo;

    struct Pro
    {
        const char *titolo, *tipo;
        bool vari;
    } pro[] = {
        {"Proprietà Testo Selezionato", "Testo", false},
        {"Proprietà Testi Estesi Selezionati", "Testo Esteso", true},
        {"Proprietà Titolo Selezionato", "Titolo Documento", false},
        {"Proprietà Titoli Selezionati", "Titolo Documento", true}, // the kind that exists
        {"Proprietà Immagini Prodotto Selezionate", "Immagine Prodotto", true},
        {"Proprietà Identificativi Carcassa Selezionati", "IdCarcassa", true},
        {"Proprietà Campo Cliente Selezionato", "Campo Cliente", false},
        {"Proprietà Campi Cliente Selezionati", "Campo Cliente", true},
        {"Proprietà Riepilogo Imponibile IVA Selezionati", "Riepilogo Imponibile IVA", true},
        {"Proprietà Caselle di Testo Selezionate", "Casella di Testo", true},
        {"Proprietà Codici a Barre Selezionati", "Codice a Barre", true},
        {"Caratteristiche Generali Testo", "", false},
    };
    for (const Pro &c : pro) {
        const TipoProprieta t = TipoDaTitoloProprieta(QString::fromUtf8(c.titolo));
        EXPECT_EQ(t.tipo, QString::fromUtf8(c.tipo)) << c.titolo;
        EXPECT_EQ(t.vari, c.vari) << c.titolo;
    }
}

// Every kind of the text dialog is named by its captions as their readers find it again.
TEST(ApplicaDialoghi, OgniTipoRitrovatoDalSuoTitolo)
{
    for (const char *k :
         {"Testo", "Testo Esteso", "Data Stampa", "Titolo Documento", "Campo Conti", "Campo SottoConti", "Immagine",
          "Immagine Prodotto", "Riepilogo Imponibile IVA", "Riepilogo Imposta x AliquotaIVA", "Array Etichette",
          "Campo Colonna AttMac", "IdCarcassa", "Campo Documento", "Campo Cliente", "Campo Aziende di Provenienza",
          "Campo Prodotto Magazzino", "Campo Partita Ovi-Caprini"}) {
        const QString tipo = QString::fromUtf8(k);
        EXPECT_EQ(TipoDaTitoloInserisci(TitoloInserisci(tipo)), tipo) << k;
        for (bool vari : {false, true}) {
            const TipoProprieta p = TipoDaTitoloProprieta(TitoloProprieta(tipo, vari));
            EXPECT_EQ(p.tipo, tipo) << k << vari;
            EXPECT_EQ(p.vari, vari) << k;
        }
    }
    EXPECT_EQ(TitoloProprieta(QStringLiteral("Testo"), true), QStringLiteral("Proprietà Testi Selezionati"));
    EXPECT_EQ(TitoloProprieta(QStringLiteral("Immagine"), false), QStringLiteral("Proprietà Immagine Selezionata"));
}

// A dialog left open with fixed values.
class DialogoFinto : public FonteValoriDialogo
{
public:
    ValoriDialogo v;
    ValoriDialogo Valori() const override { return v; }
};

class ApplicaSullaPagina : public testing::Test
{
protected:
    void SetUp() override
    {
        cls.dati().pagine = std::make_unique<QList<std::shared_ptr<ClsPagina>>>();
        auto p = std::make_shared<ClsPagina>();
        for (const auto &[tipo, testo, sel] : {std::tuple{"Testo", "uno", true}, std::tuple{"Linea", "x", true},
                                               std::tuple{"Testo", "due", false}, std::tuple{"Testo", "tre", true}}) {
            ClsComandi c(QString::fromUtf8(tipo),
                         QString(testoVero).replace(QStringLiteral("Testo=a"),
                                                    QStringLiteral("Testo=") + QString::fromUtf8(testo)));
            if (sel)
                c.StatoComando = QStringLiteral("Selezionato");
            p->Comandi.append(c);
        }
        cls.dati().pagine->append(p);
        cls.dati().finestra = &finestra;
    }
    void TearDown() override { cls.dati().finestra = nullptr; }
    QStringList Stringhe() const
    {
        QStringList s;
        for (const ClsComandi &c : cls.dati().Pagina(1).Comandi)
            s << c.StringaComando;
        return s;
    }

    clsModStampa cls;
    FinestraFinta finestra;
    DialogoFinto dialogo;
};

TEST_F(ApplicaSullaPagina, UnOggettoRiscriveSoloIlPrimoSelezionato)
{
    const QStringList prima = Stringhe();
    QString tipo = QStringLiteral("Testo");
    cls.set_tipoOggetto(tipo); // no dialog open: nothing
    EXPECT_EQ(Stringhe(), prima);

    dialogo.v = DialogoTesto();
    DialogoAperto aperto(DialogoStile::Testo, dialogo);
    cls.set_tipoOggetto(tipo);
    const QStringList dopo = Stringhe();
    EXPECT_EQ(dopo.at(0), UnisciStringa(prima.at(0), CostruisciStringa(tipo, dialogo.v, FormaScrittura::Proprieta).value()));
    EXPECT_NE(dopo.at(0), prima.at(0));
    EXPECT_EQ(dopo.mid(1), prima.mid(1)); // the line, the unselected and the second selected text
    EXPECT_EQ(tipo, QStringLiteral("Testo"));
}

TEST_F(ApplicaSullaPagina, PiuOggettiCambianoTuttiISelezionatiDelTipo)
{
    const QStringList prima = Stringhe();
    dialogo.v = DialogoVari();
    dialogo.v.testi[QStringLiteral("Text2")] = QStringLiteral("90");
    DialogoAperto aperto(DialogoStile::Testo, dialogo);
    QString tipo = QStringLiteral("Testo");
    cls.set_tipoOggetti(tipo);
    const QStringList dopo = Stringhe();
    for (int i : {0, 3})
        EXPECT_EQ(dopo.at(i),
                  QString(prima.at(i)).replace(QStringLiteral("|Angolo=0|"), QStringLiteral("|Angolo=90|")));
    EXPECT_EQ(dopo.at(1), prima.at(1));
    EXPECT_EQ(dopo.at(2), prima.at(2));
}

} // namespace
