// Label arrays (the page's objects repeated in a grid) and product-picture placeholders,
// recorded and drawn.
#include "AmbienteTest.h"
#include "EstraiValore.h"
#include "LetturaStampa.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace lettura;

namespace {

class RenderEtichette : public ProvaStampa
{
protected:
    // Draws the array `array` alone while `pagina` (already recorded) is on show, as the
    // designer redraws one object; `array` gets what the renderer leaves in it.
    void DisegnaArray(QString &array, qint32 pagina = 1)
    {
        QImage img(100, 100, QImage::Format_RGB32);
        FinestraFinta finestra;
        finestra.paginaInVista = pagina;
        cls.dati().finestra = &finestra;
        cls.dati().ImpostaUscita(&img);
        QString tipo = QStringLiteral("Array Etichette");
        cls.Pic_VisualizzaOggetto(tipo, array, true);
        cls.dati().finestra = nullptr;
        cls.dati().UscitaSuStampante();
    }
};

TEST_F(RenderEtichette, CopieSpostanoSoloIPunti)
{
    // The copied kinds stand in spies; each records the copies it is handed.
    Spia testi(QStringLiteral("Testo")), date(QStringLiteral("Data Stampa")), rettangoli(QStringLiteral("Rettangolo")),
        quote(QStringLiteral("Quota")), superfici(QStringLiteral("Superficie")),
        colonne(QStringLiteral("Campo Colonna"));
    Registra({{QStringLiteral("Testo"), QStringLiteral("|Testo=A|x1=5|y1=10|")},
              {QStringLiteral("Data Stampa"), QStringLiteral("|Testo=01/01/2027|x1=5|y1=15|")},
              {QStringLiteral("Rettangolo"), QStringLiteral("|x1=0|y1=0|x2=10|y2=0|x3=10|y3=5|x4=0|y4=5|Col=0|")},
              {QStringLiteral("Quota"), QStringLiteral("|Quota= 10 |x1=0|y1=30|x2=10|y2=30|DimSimbolo=2|")},
              {QStringLiteral("Superficie"), QStringLiteral("|nVert=3|x1=0|y1=40|x2=5|y2=45|x3=0|y3=45|")},
              {QStringLiteral("Superficie"), QStringLiteral("|x1=0|y1=50|")}, // no nVert: no points, not copied
              {QStringLiteral("Campo Colonna"), QStringLiteral("|Campo=Prezzo|x1=0|x2=20|Y=60|")},
              {QStringLiteral("Array Etichette"), QStringLiteral("|NX=5|DX=1|NY=5|DY=1|")}, // another array
              {QStringLiteral("Ignoto"), QStringLiteral("|x1=0|y1=0|")}});
    cls.dati().Pagina(1).Comandi.append(ClsComandi(QStringLiteral("New Page"), QStringLiteral("|x1=0|y1=0|")));

    struct Caso
    {
        const char *nome;
        QString array;
        QStringList rettangoli, quote, superfici;
        int copie; // of each object
    } casi[] = {
        {"due colonne a 20 mm",
         QStringLiteral("|NX=2|DX=20|NY=1|DY=0|"),
         {QStringLiteral("|x1=0,00|y1=0,00|x2=10,00|y2=0,00|x3=10,00|y3=5,00|x4=0,00|y4=5,00|Col=0|"),
          QStringLiteral("|x1=20,00|y1=0,00|x2=30,00|y2=0,00|x3=30,00|y3=5,00|x4=20,00|y4=5,00|Col=0|")},
         // a dimension line moves both of its points and keeps its text and symbol size
         {QStringLiteral("|Quota= 10 |x1=0,00|y1=30,00|x2=10,00|y2=30,00|DimSimbolo=2|"),
          QStringLiteral("|Quota= 10 |x1=20,00|y1=30,00|x2=30,00|y2=30,00|DimSimbolo=2|")},
         {QStringLiteral("|nVert=3|x1=0,00|y1=40,00|x2=5,00|y2=45,00|x3=0,00|y3=45,00|"),
          QStringLiteral("|nVert=3|x1=20,00|y1=40,00|x2=25,00|y2=45,00|x3=20,00|y3=45,00|")},
         2},
        {"NX 0, NY -2, DX -5: una copia al suo posto",
         QStringLiteral("|NX=0|DX=-5|NY=-2|DY=3|"),
         {QStringLiteral("|x1=0,00|y1=0,00|x2=10,00|y2=0,00|x3=10,00|y3=5,00|x4=0,00|y4=5,00|Col=0|")},
         {QStringLiteral("|Quota= 10 |x1=0,00|y1=30,00|x2=10,00|y2=30,00|DimSimbolo=2|")},
         {QStringLiteral("|nVert=3|x1=0,00|y1=40,00|x2=5,00|y2=45,00|x3=0,00|y3=45,00|")},
         1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        for (Spia *s : {&testi, &date, &rettangoli, &quote, &superfici, &colonne})
            s->chiamate.clear();
        QString array = c.array;
        DisegnaArray(array);
        EXPECT_EQ(rettangoli.specifiche(), c.rettangoli);
        EXPECT_EQ(quote.specifiche(), c.quote);
        EXPECT_EQ(superfici.specifiche(), c.superfici);
        EXPECT_EQ(testi.chiamate.size(), c.copie);
        EXPECT_EQ(date.chiamate.size(), c.copie); // a print date is copied like a text
        EXPECT_TRUE(colonne.chiamate.isEmpty());
        EXPECT_EQ(array, c.superfici.last()); // the last copy drawn
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());

    // 3 across at 70 mm, 8 down at 37 mm: 24 copies of the text, column by column.
    testi.chiamate.clear();
    QString array = QStringLiteral("|NX=3|DX=70|NY=8|DY=37|");
    DisegnaArray(array);
    QStringList attese;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 8; ++j)
            attese << QStringLiteral("|Testo=A|x1=%1,00|y1=%2,00|").arg(5 + 70 * i).arg(10 + 37 * j);
    EXPECT_EQ(testi.specifiche(), attese);
}

// The largest counts: only the copies that can reach the sheet are drawn, so the page ends;
// a grid whose pitch puts more labels on the sheet than a count holds is reported, undrawn.
TEST_F(RenderEtichette, ConteggiMassimiDisegnanoSoloIlFoglio)
{
    Spia testi(QStringLiteral("Testo"));
    Registra({{QStringLiteral("Testo"), QStringLiteral("|Testo=A|x1=5|y1=10|")}});
    const struct
    {
        const char *array;
        int copie;            // of the text
        const char *rifiuto; // start of the report, "" when none
    } casi[] = {
        // of the 32767 x 32767 asked for, those within twice an A4 sheet (420 x 594 mm) from
        // the text at (5, 10): 5 + 70 * 5 and 10 + 37 * 15
        {"|NX=32767|DX=70|NY=32767|DY=37|", 6 * 16, ""},
        // a zero pitch puts every copy in one place: drawn once
        {"|NX=32767|DX=0|NY=32767|DY=0|", 1, ""},
        // a text anchored beyond twice the sheet is not copied
        {"|NX=2|DX=500|NY=1|DY=0|", 1, ""},
        // 0,01 mm apart: 32767 x 32767 labels on one sheet
        {"|NX=32767|DX=0,01|NY=32767|DY=0,01|", 0,
         "Errore nella Stampa degli Oggetti Array\nOverflow: l'array disegnerebbe 1073676289 elementi sul foglio, "
         "oltre il limite di 200000 per pagina."},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.array);
        testi.chiamate.clear();
        prompts.messaggi.clear();
        QString array = QString::fromUtf8(c.array);
        DisegnaArray(array);
        EXPECT_EQ(testi.chiamate.size(), c.copie);
        if (*c.rifiuto) {
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_TRUE(prompts.messaggi.first().testo.startsWith(QString::fromUtf8(c.rifiuto)))
                << prompts.messaggi.first().testo.toStdString();
        } else {
            EXPECT_TRUE(prompts.messaggi.isEmpty());
        }
    }
}

TEST_F(RenderEtichette, FoglioDiEtichetteTrePerDueStampato)
{
    const QString stile = QStringLiteral("Carattere=DejaVu Sans|Altezza=10|Col=0|");
    // Page 2 is on show while page 1 prints: page 1's labels are repeated, not page 2's objects.
    ConFinestraFinta finestra(2, [](clsModStampa &c) { ASSERT_TRUE(StampaPagine(c, 1, 1)); });
    Registra({{QStringLiteral("Testo"), QStringLiteral("|Testo=Etichetta|x1=5|y1=10|") + stile},
              {QStringLiteral("Campo Cliente"),
               QStringLiteral("|Campo=Nome|x1=5|y1=18|") + stile + QStringLiteral("NCar=8|")},
              {QStringLiteral("Casella di Testo"),
               QStringLiteral("|Tabella=T|Campo=C|Valore=Riga|x1=5|y1=26|L=40|H=6|") + stile},
              {QStringLiteral("Campo Colonna"),
               QStringLiteral("|Campo=Col|x1=5|x2=40|Y=34|") + stile + QStringLiteral("DX=0|NCar=7|")},
              {QStringLiteral("Array Etichette"), QStringLiteral("|NX=3|DX=70|NY=2|DY=37|")},
              {QStringLiteral("New Page"), QString()},
              {QStringLiteral("Testo"), QStringLiteral("|Testo=Altra|x1=5|y1=10|") + stile},
              {QStringLiteral("Array Etichette"), QStringLiteral("|NX=2|DX=50|NY=2|DY=50|")}});

    const QList<Parola> parole = ParoleDelPdf(pdf);
    // Each object in 6 places, the first on the object itself (drawn there twice, which the
    // reader shows once); paper adds 1 mm.
    for (const char *parola : {"Etichetta", "<Nome__>", "Riga"}) {
        SCOPED_TRACE(parola);
        const QList<Parola> trovate = Tutte(parole, QString::fromUtf8(parola));
        ASSERT_FALSE(trovate.isEmpty());
        QSet<std::pair<int, int>> posti;
        for (const Parola &p : trovate)
            posti.insert({qRound(p.mm.left()), qRound(p.mm.top())});
        EXPECT_EQ(posti.size(), 6);
        const double y0 = trovate.first().mm.top();
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                EXPECT_TRUE(posti.contains({6 + 70 * i, qRound(y0 + 37 * j)})) << i << "," << j;
    }
    EXPECT_EQ(Tutte(parole, QStringLiteral("<Col__>")).size(), 1); // column fields are not copied
    EXPECT_FALSE(Cerca(parole, QStringLiteral("Altra")));
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(RenderEtichette, ErroreFermaTuttoLArray)
{
    Spia testi(QStringLiteral("Testo"));
    struct Caso
    {
        const char *nome;
        QString oggetto, specifica; // what comes between the text A and the text B
        QString descrizione;        // the line after the first one
    } casi[] = {
        {"un punto che non e' un numero", QStringLiteral("Testo"), QStringLiteral("|Testo=C|x1=cinque|y1=1|"),
         QStringLiteral("Tipo non corrispondente (x1=\"cinque\").")},
        {"un punto che manca", QStringLiteral("Casella di Testo"), QStringLiteral("|Valore=C|y1=1|"),
         QStringLiteral("Tipo non corrispondente (x1=\"\").")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        testi.chiamate.clear();
        prompts.messaggi.clear();
        Registra({{QStringLiteral("Testo"), QStringLiteral("|Testo=A|x1=5|y1=10|")},
                  {c.oggetto, c.specifica},
                  {QStringLiteral("Testo"), QStringLiteral("|Testo=B|x1=5|y1=20|")}});
        QString array = QStringLiteral("|NX=2|DX=10|NY=1|DY=0|");
        DisegnaArray(array);
        // A's two copies, then the report; B is never copied.
        EXPECT_EQ(
            testi.specifiche(),
            QStringList({QStringLiteral("|Testo=A|x1=5,00|y1=10,00|"), QStringLiteral("|Testo=A|x1=15,00|y1=10,00|")}));
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi.first().testo,
                  QStringLiteral("Errore nella Stampa degli Oggetti Array\n%1\n"
                                 "Oggetto: %2\nSpecifica di Stampa:\n%3")
                      .arg(c.descrizione, c.oggetto, c.specifica));
    }

    // Drawn on its own with no page on show: the failure goes to the caller.
    cls.dati().anteprima = false;
    QString array = QStringLiteral("|NX=2|");
    EXPECT_THROW(cls.StampaArrayEtichette(array, true), ErroreQuadrel);
    // Record mode looks no page up.
    cls.Anteprima(true);
    cls.StampaArrayEtichette(array, true);
    EXPECT_EQ(cls.dati().paginaCorrente->Comandi.size(), 1);
}

// Every kind the array meets on its page: those with a place are copied, those without one
// (the row grid, page breaks, form controls, other arrays, column fields) are left alone,
// and none of them stops the array.
TEST_F(RenderEtichette, OgniTipoCopiatoOLasciato)
{
    const QStringList senzaPosto = {QStringLiteral("New Page"), QStringLiteral("Array Etichette"),
                                    QStringLiteral("Impostazioni Righe"), QStringLiteral("CheckBox"),
                                    QStringLiteral("RadioButton")};
    // Every point key a kind may read, and what the kinds without points carry.
    const QString punti = QStringLiteral("|x1=1|y1=1|x2=2|y2=2|x3=3|y3=3|x4=4|y4=4|nVert=2|NRighexPagina=3|"
                                         "Altezza=5|Y=1|");
    Spia cerchi(QStringLiteral("Cerchio"));
    for (const QString &tipo : NomiComandi()) {
        if (tipo == QLatin1String("Cerchio") || tipo == QLatin1String("Array Etichette"))
            continue; // the circles around it; the array itself (a second one: CopieSpostanoSoloIPunti)
        SCOPED_TRACE(tipo.toStdString());
        Spia oggetto(tipo);
        cerchi.chiamate.clear();
        prompts.messaggi.clear();
        Registra({{QStringLiteral("Cerchio"), QStringLiteral("|x1=5|y1=10|x2=6|y2=10|")},
                  {QStringLiteral("Cerchio"), QStringLiteral("|x1=5|y1=20|x2=6|y2=20|")}});
        // Recording would end the page at a page break: it goes in as a file holds it.
        cls.dati().Pagina(1).Comandi.insert(1, ClsComandi(tipo, punti));
        QString array = QStringLiteral("|NX=2|DX=10|NY=1|DY=0|");
        DisegnaArray(array);
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(cerchi.chiamate.size(), 4);
        const bool copiato = !senzaPosto.contains(tipo) && !tipo.startsWith(QLatin1String("Campo Colonna"));
        EXPECT_EQ(oggetto.chiamate.size(), copiato ? 2 : 0);
    }
}

TEST_F(RenderEtichette, ImmagineProdotto)
{
    const QRgb grigio = qRgb(239, 239, 239); // 15724527
    // At 300 dpi, so that a caption of 2 points still leaves ink.
    const double mm = 300 / 25.4;
    const auto disegna = [&](const QString &specifica, bool attivo) {
        QImage img(900, 900, QImage::Format_RGB32);
        img.setDotsPerMeterX(qRound(300 / 0.0254));
        img.setDotsPerMeterY(qRound(300 / 0.0254));
        img.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        QString tipo = QStringLiteral("Immagine Prodotto");
        QString s = specifica;
        cls.Pic_VisualizzaOggetto(tipo, s, attivo);
        cls.dati().UscitaSuStampante();
        return img;
    };
    // The box of the caption's ink: pixels darker than the grey fill, away from the outline.
    const auto didascalia = [](const QImage &img, QRect zona) {
        int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            for (int x = zona.left(); x <= zona.right(); ++x)
                if (qGray(img.pixel(x, y)) < 200) {
                    x0 = qMin(x0, x), y0 = qMin(y0, y), x1 = qMax(x1, x), y1 = qMax(y1, y);
                }
        return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
    };

    // A box 40 x 30 mm at (20, 30): grey inside a black outline, the caption centred across it,
    // its top at the box's middle.
    QImage img = disegna(QStringLiteral("|x1=20|y1=30|L=40|H=30|N=3|"), true);
    const QRect scatola = Inchiostro(img);
    EXPECT_NEAR(scatola.left(), 20 * mm, 1);
    EXPECT_NEAR(scatola.top(), 30 * mm, 1);
    EXPECT_NEAR(scatola.width(), 40 * mm, 2);
    EXPECT_NEAR(scatola.height(), 30 * mm, 2);
    EXPECT_GT(ContaColore(img, grigio), int(0.8 * 40 * 30 * mm * mm));
    const QRect testo = didascalia(img, scatola.adjusted(2, 2, -2, -2));
    ASSERT_FALSE(testo.isNull());
    EXPECT_NEAR(testo.center().x(), 40 * mm, 0.5 * mm);
    EXPECT_NEAR(testo.top(), 45 * mm, 1.0 * mm); // the letters start a little below the font's top
    const double dimensione = cls.dati().carattere.pointSizeF();

    // Selected: box and outline in light green.
    img = disegna(QStringLiteral("|x1=20|y1=30|L=40|H=30|N=3|"), false);
    EXPECT_EQ(ContaColore(img, grigio), 0);
    EXPECT_GT(ContaColore(img, qRgb(0, 255, 0)), int(0.8 * 40 * 30 * mm * mm));

    // Too narrow for the caption: the font shrinks by a fifth at a time until it fits, and stays so.
    img = disegna(QStringLiteral("|x1=20|y1=30|L=12|H=30|N=3|"), true);
    EXPECT_LT(cls.dati().carattere.pointSizeF(), dimensione);
    EXPECT_GT(cls.dati().carattere.pointSizeF(), 2.0 * 0.8);
    const QRect stretta = didascalia(img, Inchiostro(img).adjusted(2, 2, -2, -2));
    ASSERT_FALSE(stretta.isNull());
    EXPECT_LE(stretta.width(), 12 * mm);

    // Not even at 2 points: the caption starts at the box's middle and runs out to the right; the
    // output keeps the size it had, so that the captions after it are not shrunk for it.
    const double ristretta = cls.dati().carattere.pointSizeF();
    img = disegna(QStringLiteral("|x1=20|y1=30|L=1|H=30|N=3|"), true);
    EXPECT_DOUBLE_EQ(cls.dati().carattere.pointSizeF(), ristretta);
    const QRect banda(0, int(44 * mm), 900, int(4 * mm));
    EXPECT_TRUE(didascalia(img, banda.adjusted(0, 0, int(20 * mm) - 2 - 900, 0)).isNull()); // nothing left of the box
    const QRect destra = didascalia(img, banda.adjusted(int(21 * mm) + 2, 0, 0, 0));
    ASSERT_FALSE(destra.isNull());
    EXPECT_LT(destra.left(), 22 * mm);
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(RenderEtichette, ImmagineProdottoSullaCarta)
{
    Registra({{QStringLiteral("Immagine Prodotto"), QStringLiteral("|x1=20|y1=30|L=60|H=30|N=12|")}});
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    const QList<Parola> parole = ParoleDelPdf(pdf);
    const auto inizio = Cerca(parole, QStringLiteral("Immagine"));
    const auto numero = Cerca(parole, QStringLiteral("N.12"));
    const auto fine = Cerca(parole, QStringLiteral("Prodotto"));
    ASSERT_TRUE(inizio && numero && fine);
    // Paper adds 1 mm: the box's middle is at (51, 46).
    EXPECT_NEAR((inizio->mm.left() + fine->mm.right()) / 2, 51, 0.3);
    EXPECT_NEAR(inizio->mm.top(), 46, 0.5);
}

} // namespace
