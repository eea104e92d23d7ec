// Text-box and barcode strings from their dialogs' values, and the checks a barcode value
// passes.
#include "ApplicaDialoghi.h"
#include "StringheCaselleCodici.h"
#include "UPCEAN.h"

#include <gtest/gtest.h>

#include <array>

#include <functional>

namespace {

// A bound, opaque, centred text box with top and left borders, red 9,5-point Verdana.
ValoriDialogo DialogoCasella()
{
    ValoriDialogo v;
    v.testi = {{QStringLiteral("Combo1"), QStringLiteral(" Cliente ")},
               {QStringLiteral("Combo2"), QStringLiteral("Nome")},
               {QStringLiteral("Text7"), QStringLiteral(" Rossi ")},
               {QStringLiteral("Text3"), QStringLiteral("10,5")},
               {QStringLiteral("Text4"), QStringLiteral("20")},
               {QStringLiteral("Text5"), QStringLiteral("50")},
               {QStringLiteral("Text6"), QStringLiteral("8")},
               {QStringLiteral("Text2"), QStringLiteral("0")},
               {QStringLiteral("Text1"), QStringLiteral("0")},
               {QStringLiteral("Text8"), QStringLiteral("2,5")},
               {QStringLiteral("Label8"), QStringLiteral("65280")},
               {QStringLiteral("Label15"), QStringLiteral("0")},
               {QStringLiteral("txtCar"), QStringLiteral("Verdana 9.5 Pt.")}};
    v.spunte = {{QStringLiteral("Check1"), 1},   {QStringLiteral("Check2_1"), 1}, {QStringLiteral("Check2_2"), 0},
                {QStringLiteral("Check2_3"), 1}, {QStringLiteral("Check2_4"), 0}, {QStringLiteral("Toolbar1_2"), 1}};
    v.carattere = {QStringLiteral("Verdana"), 9.5, 16711680, true, false, false, false};
    return v;
}

TEST(StringheCaselleCodici, CasellaDiTestoPerModo)
{
    struct Caso
    {
        const char *nome;
        FormaScrittura forma;
        std::function<void(ValoriDialogo &)> cambia;
        const char *atteso;
    } casi[] = {
        // Insertion: binding trimmed, value raw, colour grouped, alignment before the borders.
        {"inserimento", FormaScrittura::Inserimento, [](ValoriDialogo &) {},
         "|Tabella=Cliente|Campo=Nome|Valore= Rossi |x1=10,5|y1=20|L=50|H=8|Angolo=0|NCar=0|SpaceCar=2,5|"
         "Carattere=Verdana|Altezza=9,50|Col=16.711.680|Grassetto=True|Sottolineato=False|Barrato=False|"
         "Corsivo=False|Opaco=True|ColoreOpaco=65280|Allineamento=Centro|BordoSup=1|BordoInf=0|BordoSx=1|BordoDx=0|"},
        // Properties: the alignment after the borders.
        {"proprieta", FormaScrittura::Proprieta, [](ValoriDialogo &) {},
         "|Tabella=Cliente|Campo=Nome|Valore= Rossi |x1=10,5|y1=20|L=50|H=8|Angolo=0|NCar=0|SpaceCar=2,5|"
         "Carattere=Verdana|Altezza=9,50|Col=16.711.680|Grassetto=True|Sottolineato=False|Barrato=False|"
         "Corsivo=False|Opaco=True|ColoreOpaco=65280|BordoSup=1|BordoInf=0|BordoSx=1|BordoDx=0|Allineamento=Centro|"},
        // No background and no button pressed: background keys zeroed, no alignment key.
        {"senza sfondo ne allineamento", FormaScrittura::Inserimento,
         [](ValoriDialogo &v) {
             v.spunte[QStringLiteral("Check1")] = 0;
             v.spunte[QStringLiteral("Toolbar1_2")] = 0;
         },
         "|Tabella=Cliente|Campo=Nome|Valore= Rossi |x1=10,5|y1=20|L=50|H=8|Angolo=0|NCar=0|SpaceCar=2,5|"
         "Carattere=Verdana|Altezza=9,50|Col=16.711.680|Grassetto=True|Sottolineato=False|Barrato=False|"
         "Corsivo=False|Opaco=False|ColoreOpaco=0|BordoSup=1|BordoInf=0|BordoSx=1|BordoDx=0|"},
    };
    for (const Caso &c : casi) {
        ValoriDialogo v = DialogoCasella();
        c.cambia(v);
        EXPECT_EQ(CostruisciStringa(QStringLiteral("Casella di Testo"), v, c.forma).value_or(QStringLiteral("<nulla>")),
                  QString::fromUtf8(c.atteso))
            << c.nome;
    }
}

const QString casellaPrima =
    QStringLiteral("|Tabella=Cliente|Campo=Nome|Valore=Rossi|x1=1|y1=2|L=50|H=8|Angolo=0|NCar=0|SpaceCar=0|"
                   "Carattere=Arial|Altezza=10,00|Col=0|Grassetto=False|Sottolineato=False|Barrato=False|"
                   "Corsivo=False|Opaco=False|ColoreOpaco=0|Allineamento=Destra|BordoSup=0|BordoInf=0|BordoSx=0|"
                   "BordoDx=0|");

// Every field as the opener of several boxes marks it.
ValoriDialogo CasellaTuttoVari()
{
    ValoriDialogo v = DialogoCasella();
    for (const char *k : {"Combo1", "Combo2", "Text2", "Text1", "Text8", "Label15", "Toolbar1"})
        v.testi[QString::fromLatin1(k)] = QStringLiteral("Vari");
    v.testi[QStringLiteral("txtCar")] = QStringLiteral("Tipo Carattere: Vari");
    v.testi[QStringLiteral("Label8")] = QStringLiteral("Vari Sfondi e/o Colori ");
    return v;
}

TEST(StringheCaselleCodici, PiuCaselleCambianoSoloIValoriNonVari)
{
    struct Caso
    {
        const char *nome;
        std::function<void(ValoriDialogo &)> cambia;
        QStringList prima, dopo; // replacements that turn casellaPrima into the expected string
    } casi[] = {
        {"tutto Vari", [](ValoriDialogo &) {}, {}, {}},
        // A field kept out of reach by the opener stays, whatever it shows.
        {"tabella disabilitata",
         [](ValoriDialogo &v) {
             v.testi[QStringLiteral("Combo1")] = QStringLiteral("Fornitore");
             v.disabilitati.insert(QStringLiteral("Combo1"));
         },
         {},
         {}},
        {"angolo e passo",
         [](ValoriDialogo &v) {
             v.testi[QStringLiteral("Text2")] = QStringLiteral("90");
             v.testi[QStringLiteral("Text8")] = QStringLiteral("3");
         },
         {"|Angolo=0|", "|SpaceCar=0|"},
         {"|Angolo=90|", "|SpaceCar=3|"}},
        // A border clicked clears the mark: all four borders are written as shown.
        {"bordi",
         [](ValoriDialogo &v) { v.testi[QStringLiteral("Label15")] = QStringLiteral("0"); },
         {"|BordoSup=0|BordoInf=0|BordoSx=0|"},
         {"|BordoSup=1|BordoInf=0|BordoSx=1|"}},
        // A button clicked clears the tooltip mark: the alignment follows it.
        {"allineamento",
         [](ValoriDialogo &v) { v.testi[QStringLiteral("Toolbar1")] = QString(); },
         {"|Allineamento=Destra|"},
         {"|Allineamento=Centro|"}},
        // A new font: plain colour digits and True/False flags.
        {"carattere",
         [](ValoriDialogo &v) { v.testi[QStringLiteral("txtCar")] = QStringLiteral("Verdana"); },
         {"|Carattere=Arial|Altezza=10,00|Col=0|Grassetto=False|"},
         {"|Carattere=Verdana|Altezza=9,50|Col=16711680|Grassetto=True|"}},
    };
    for (const Caso &c : casi) {
        ValoriDialogo v = CasellaTuttoVari();
        c.cambia(v);
        QString atteso = casellaPrima;
        for (qsizetype i = 0; i < c.prima.size(); ++i)
            atteso.replace(c.prima.at(i), c.dopo.at(i));
        EXPECT_EQ(ApplicaValori(QStringLiteral("Casella di Testo"), casellaPrima, v), atteso) << c.nome;
    }
}

TEST(StringheCaselleCodici, CodiceABarre)
{
    ValoriDialogo v;
    v.testi = {{QStringLiteral("Combo2"), QStringLiteral(" ")},
               {QStringLiteral("Combo1"), QStringLiteral("Codice")},
               {QStringLiteral("Text3"), QStringLiteral(" 10 ")},
               {QStringLiteral("Text4"), QStringLiteral("20,5")},
               {QStringLiteral("Text2"), QStringLiteral("90")},
               {QStringLiteral("Text8"), QStringLiteral("13")},
               {QStringLiteral("txtCar"), QStringLiteral("Barre EAN 20 Pt.")}};
    v.carattere = {QStringLiteral("Barre EAN"), 20, 16711680, false, false, false, false};
    // The blank type is written as one blank; the colour as plain digits; no background keys.
    const QString uno = QStringLiteral("|TipoCodice= |Campo=Codice|x1=10|y1=20,5|Carattere=Barre EAN|Altezza=20,00|"
                                       "Col=16711680|Angolo=90|Grassetto=False|Sottolineato=False|Barrato=False|"
                                       "Corsivo=False|NCar=13|");
    for (FormaScrittura f : {FormaScrittura::Inserimento, FormaScrittura::Proprieta})
        EXPECT_EQ(CostruisciStringa(QStringLiteral("Codice a Barre"), v, f).value_or(QString()), uno);

    // Several: type, field and position stay; angle, font and count follow unless marked.
    const QString prima = QStringLiteral("|TipoCodice=EAN13|Campo=Art|x1=1|y1=2|Carattere=Arial|Altezza=12,00|Col=0|"
                                         "Angolo=0|Grassetto=Vero|Sottolineato=Falso|Barrato=Falso|Corsivo=Falso|"
                                         "NCar=12|");
    EXPECT_EQ(ApplicaValori(QStringLiteral("Codice a Barre"), prima, v),
              QStringLiteral("|TipoCodice=EAN13|Campo=Art|x1=1|y1=2|Carattere=Barre EAN|Altezza=20,00|Col=16711680|"
                             "Angolo=90|Grassetto=False|Sottolineato=Falso|Barrato=Falso|Corsivo=Falso|NCar=13|"));
    v.testi[QStringLiteral("Text2")] = QStringLiteral("Vari");
    v.testi[QStringLiteral("Text8")] = QStringLiteral("Vari");
    v.testi[QStringLiteral("txtCar")] = QStringLiteral("Tipo Carattere: Vari");
    EXPECT_EQ(ApplicaValori(QStringLiteral("Codice a Barre"), prima, v), prima);
}

// The example of each symbology is the encoder's own string of the sample's digits.
TEST(StringheCaselleCodici, EsempioUgualeAlCodificatore)
{
    struct Caso
    {
        const char *tipo;
        QString (*codifica)(const QString &);
        const char *dati;                   // the data digits
        std::array<const char *, 2> campioni; // the same with their check digit, grouped by blanks
    } casi[] = {{"EAN13", UPCEAN::CodificaEAN13, "400638133393", {"4006381333931", "4 006381 333931"}},
                {"EAN8", UPCEAN::CodificaEAN8, "9638507", {"96385074", "9638 5074"}},
                {"UPC-A", UPCEAN::CodificaUPCA, "03600029145", {"036000291452", "0 36000 29145 2"}},
                {"UPC-E", UPCEAN::CodificaUPCE, "123456", {"01234565", "0 123456 5"}}};
    for (const Caso &c : casi) {
        const QString atteso = c.codifica(QString::fromLatin1(c.dati));
        ASSERT_FALSE(atteso.isEmpty());
        for (const char *campione : {c.dati, c.campioni[0], c.campioni[1]}) {
            const UPCEAN::TestoCodice e =
                EsempioCodiceABarre(QString::fromLatin1(c.tipo), QString::fromLatin1(campione));
            EXPECT_TRUE(e.errore.isEmpty()) << c.tipo << campione;
            // Blanks group the sample's digits and are not part of the code.
            EXPECT_EQ(e.testo, atteso) << c.tipo << campione;
        }
        // Ten digits are no code of any of the four: refused, and said why.
        const UPCEAN::TestoCodice e = EsempioCodiceABarre(QString::fromLatin1(c.tipo), QStringLiteral("12345 12345"));
        EXPECT_TRUE(e.testo.isEmpty()) << c.tipo;
        EXPECT_TRUE(e.errore.contains(QStringLiteral("1234512345"))) << e.errore.toStdString();
    }
    // The blank type shows the sample as typed.
    EXPECT_EQ(EsempioCodiceABarre(QStringLiteral(" "), QStringLiteral("12345 12345")).testo,
              QStringLiteral("12345 12345"));
}

TEST(StringheCaselleCodici, ValoriRifiutatiPrimaDelCodificatore)
{
    struct Caso
    {
        const char *tipo, *valore;
        bool rifiutato;
    } casi[] = {
        {"EAN13", "400638133393", false},
        {"EAN13", "12345 12345", true}, // a blank is no digit
        {"EAN8", "96385O7", true},      // a letter O for a zero
        {"UPC-A", "-3600029145", true},
        {"UPC-E", "\u0661\u0662\u0663", true}, // digits of another script
        {"UPC-E", "", false},                  // nothing to encode, nothing drawn
        {" ", "Codice Articolo", false},       // plain text type: anything goes
        {"Code39", "ABC", false},              // unknown types draw the text itself
    };
    for (const Caso &c : casi) {
        const QString msg = ControllaValoreCodice(QString::fromUtf8(c.tipo), QString::fromUtf8(c.valore));
        EXPECT_EQ(!msg.isNull(), c.rifiutato) << c.tipo << " " << c.valore;
        if (c.rifiutato) {
            EXPECT_EQ(msg,
                      QStringLiteral("Il codice %1 \"%2\" contiene caratteri che non sono cifre.")
                          .arg(QString::fromUtf8(c.tipo), QString::fromUtf8(c.valore)));
        }
    }
    // The example refuses letters the same way, blanks aside.
    const UPCEAN::TestoCodice e = EsempioCodiceABarre(QStringLiteral("EAN13"), QStringLiteral("12 AB"));
    EXPECT_TRUE(e.testo.isEmpty());
    EXPECT_EQ(e.errore, QStringLiteral("Il codice EAN13 \"12AB\" contiene caratteri che non sono cifre."));
}

} // namespace
