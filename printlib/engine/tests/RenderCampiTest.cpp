// Data fields: the placeholders they draw, where they land on paper, the row grid of the
// document body, their errors and what record mode stores.
#include "EstraiValore.h"
#include "FinestraAnteprima.h"
#include "LetturaStampa.h"
#include "MessaggioPagina.h"
#include "AmbienteTest.h"

#include <gtest/gtest.h>

using namespace lettura;

namespace {

const QString Stile = QStringLiteral("Carattere=DejaVu Sans|Altezza=10|Col=0|Angolo=0|Grassetto=False|"
                                     "Sottolineato=False|Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|");

// A number as command strings write it (decimal comma).
QString N(double v)
{
    return QString::number(v).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString Campo(const QString &nome, double x, double y, int nCar)
{
    return QStringLiteral("|Campo=%1|x1=%2|y1=%3|%4NCar=%5|").arg(nome).arg(x).arg(y).arg(Stile).arg(nCar);
}

// The 16 fields of a column, in their fixed order.
QString Colonna(const QString &nome, double x1, double x2, double y, double dx, int nCar)
{
    return QStringLiteral("|Campo=%1|x1=%2|x2=%3|Y=%4|%5DX=%6|NCar=%7|")
        .arg(nome, N(x1), N(x2), N(y), Stile, N(dx))
        .arg(nCar);
}

QString Riepilogo(const QString &iva, double x, double y, int nCar)
{
    return QStringLiteral("|IVA=%1|x1=%2|y1=%3|%4NCar=%5|").arg(iva).arg(x).arg(y).arg(Stile).arg(nCar);
}

QString Rigo(const QString &rigo, int nCar)
{
    return QStringLiteral("|Rigo=%1|NCar=%2|x1=10|y1=10|").arg(rigo).arg(nCar) + Stile;
}

QString Carcassa(const QString &posizioni, double x, double y)
{
    return QStringLiteral("|NCaratteri=%1|x1=%2|y1=%3|%4NCar=0|").arg(posizioni).arg(x).arg(y).arg(Stile);
}

class RenderCampi : public ProvaStampa
{
};

TEST_F(RenderCampi, Segnaposti)
{
    struct Caso
    {
        const char *tipo;
        QString specifica;
        QString testo; // what the field draws
    } casi[] = {
        {"Campo Cliente", Campo("Nome", 10, 10, 10), "<Nome____>"}, // NCar characters, brackets included
        {"Campo Cliente", Campo("Nome", 10, 10, 0), "<Nome>"},
        {"Campo Cliente", Campo("Nome", 10, 10, 5), "<Nom>"}, // cut to NCar - 2
        {"Campo Inventato", Campo("Nome", 10, 10, 7), "<Nome_>"},
        {"Campo Colonna", Colonna("Quantità", 10, 40, 20, 2, 12), "<Quant.____>"}, // fill counts the short form
        {"Campo Colonna AttMac", Colonna("UnitMis", 10, 40, 20, 2, 6), "<U.M.>"},
        {"Campo Colonna RegVet", Colonna("Sconto", 10, 40, 20, 2, 8), "<S.to>"},
        {"Riepilogo Imponibile IVA", Riepilogo("22", 10, 10, 12), "<Impon22%__>"},
        {"Riepilogo Imposta x AliquotaIVA", Riepilogo("22", 10, 10, 12), "<Impost22%_>"},
        {"Rigo DDTMac", Rigo("Peso_MSU", 20), "<P.MSU_____________>"},
        {"Rigo DDTMac", Rigo("Peso_MSU", 8), "<P.MSU>"}, // the full name does not fit: shown whole, no fill
        {"Rigo DDTMac", Rigo("Quantità_KGA", 10), "<Q.KGA>"},
        {"Rigo DDTMac", Rigo("Lotto", 9), "<Lotto__>"},
        {"IdCarcassa", Carcassa("(3,8)", 10, 10), "345678"}, // from the sample 1234567890...
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipo);
        QString s = c.specifica;
        Disegna(QString::fromUtf8(c.tipo), s);
        EXPECT_EQ(clsEstrai_Valore(QStringLiteral("|Testo="), s), c.testo) << s.toStdString();
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());

    // A column's text stands DX right of its edge and 1 mm below the row's top.
    QString s = Colonna("Quantità", 10, 40, 20, 2.5, 12);
    Disegna(QStringLiteral("Campo Colonna"), s);
    EXPECT_EQ(
        s, QStringLiteral("|Testo=<Quant.____>|x1=12,50|x2=40|y1=21,00|") + Stile + QStringLiteral("DX=2,5|NCar=12|"));
    // The identifier's slice takes the field's anchor and style.
    s = Carcassa("(3,8)", 10, 10);
    Disegna(QStringLiteral("IdCarcassa"), s);
    EXPECT_EQ(s, QStringLiteral("|Testo=345678|x1=10|y1=10|") + Stile + QStringLiteral("NCar=0|"));
}

TEST_F(RenderCampi, CampiSullaCartaAlLoroPosto)
{
    Registra({{QStringLiteral("Campo Cliente"), Campo("Nome", 20, 30, 10)},
              {QStringLiteral("Campo Colonna"), Colonna("Articolo", 10, 60, 40, 2, 12)},
              {QStringLiteral("Riepilogo Imponibile IVA"), Riepilogo("10", 20, 50, 10)},
              {QStringLiteral("IdCarcassa"), Carcassa("(3,8)", 20, 60)},
              {QStringLiteral("Rigo DDTMac"), Rigo("Peso_KGS", 20).replace("y1=10", "y1=70")}});
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    const QList<Parola> parole = ParoleDelPdf(pdf);
    struct Caso
    {
        QString parola;
        double x, y; // printed 1 mm right of and below the point of the command
    } casi[] = {
        {QStringLiteral("<Nome____>"), 21, 31},           {QStringLiteral("<Articolo__>"), 13, 42},
        {QStringLiteral("<Impon10%>"), 21, 51},           {QStringLiteral("345678"), 21, 61},
        {QStringLiteral("<P.KGS_____________>"), 11, 71},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.parola.toStdString());
        const auto p = Cerca(parole, c.parola);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->mm.left(), c.x, 0.3);
        EXPECT_NEAR(p->mm.top(), c.y, 1.0);
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(RenderCampi, IdentificativoDatoDalChiamante)
{
    QString id = QStringLiteral("IT0123456789");
    QString s = Carcassa("(3,8)", 10, 10);
    QImage img(400, 300, QImage::Format_RGB32);
    cls.dati().ImpostaUscita(&img);
    cls.StampaIdCarcassa(id, s, true);
    EXPECT_EQ(clsEstrai_Valore(QStringLiteral("|Testo="), s), QStringLiteral("012345"));
    EXPECT_EQ(id, QStringLiteral("IT0123456789"));

    id = QStringLiteral("IdCarcassa"); // the designer's name becomes the sample
    s = Carcassa("(18,25)", 10, 10);
    cls.StampaIdCarcassa(id, s, true);
    EXPECT_EQ(id, QStringLiteral("12345678901234567890"));
    EXPECT_EQ(clsEstrai_Valore(QStringLiteral("|Testo="), s), QStringLiteral("890")); // past the end: what there is
    cls.dati().RilasciaSuperficie();
    cls.dati().UscitaSuStampante();
}

TEST_F(RenderCampi, GrigliaDelleRigheLeggeLaPaginaInStampa)
{
    const QString griglia = QStringLiteral("|NRighexPagina=3|Altezza=5|Linee Verticali=SI|Linee Orizzontali=SI|"
                                           "Col=255|TipoCont=1|SpesCont=0,3|");
    // Page 2 is on show while page 1 prints; the grid of page 1 repeats page 1's column only.
    Spia linee(QStringLiteral("Linea"));
    ConFinestraFinta finestra(2, [](clsModStampa &c) { ASSERT_TRUE(StampaPagine(c, 1, 1)); });
    Registra({{QStringLiteral("Impostazioni Righe"), griglia},
              {QStringLiteral("Campo Colonna"), Colonna("Quantità", 10, 40, 100, 2, 12)},
              {QStringLiteral("New Page"), QString()},
              {QStringLiteral("Campo Colonna"), Colonna("Sconto", 50, 90, 60, 2, 8)}});

    const QList<Parola> parole = ParoleDelPdf(pdf);
    const QList<Parola> righe = Tutte(parole, QStringLiteral("<Quant.____>"));
    ASSERT_EQ(righe.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(righe.at(i).mm.left(), 13, 0.3);
        EXPECT_NEAR(righe.at(i).mm.top(), 102 + 5 * i, 1.0); // 101, 106, 111 on the sheet
    }
    EXPECT_FALSE(Cerca(parole, QStringLiteral("<S.to>")));

    const auto linea = [](const char *punti) {
        return QStringLiteral("|%1|Col=255|TipoCont=1|SpesCont=0,30|").arg(QLatin1String(punti));
    };
    EXPECT_EQ(linee.specifiche(),
              QStringList({
                  // a line under each row
                  linea("x1=10,00|y1=105,00|x2=40,00|y2=105,00"),
                  linea("x1=10,00|y1=110,00|x2=40,00|y2=110,00"),
                  linea("x1=10,00|y1=115,00|x2=40,00|y2=115,00"),
                  // both edges, row by row
                  linea("x1=10,00|y1=100,00|x2=10,00|y2=105,00"),
                  linea("x1=40,00|y1=100,00|x2=40,00|y2=105,00"),
                  linea("x1=10,00|y1=105,00|x2=10,00|y2=110,00"),
                  linea("x1=40,00|y1=105,00|x2=40,00|y2=110,00"),
                  linea("x1=10,00|y1=110,00|x2=10,00|y2=115,00"),
                  linea("x1=40,00|y1=110,00|x2=40,00|y2=115,00"),
              }));
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(RenderCampi, GrigliaSenzaRigheOSenzaPagina)
{
    Spia linee(QStringLiteral("Linea"));
    Registra({{QStringLiteral("Impostazioni Righe"),
               QStringLiteral("|NRighexPagina=0|Altezza=5|Linee Verticali=SI|Linee Orizzontali=SI|")},
              {QStringLiteral("Campo Colonna"), Colonna("Quantità", 10, 40, 100, 2, 12)}});
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    EXPECT_EQ(Tutte(ParoleDelPdf(pdf), QStringLiteral("<Quant.____>")).size(), 1); // the column itself
    EXPECT_TRUE(linee.chiamate.isEmpty());

    // Drawn on its own with no page on show: the failure is the command's, told once as a
    // renderer tells its own, with its string.
    QString tipo = QStringLiteral("Impostazioni Righe");
    const QString specifica = QStringLiteral("|NRighexPagina=3|Altezza=5|");
    QString s = specifica;
    QImage img(10, 10, QImage::Format_RGB32);
    cls.dati().ImpostaUscita(&img);
    prompts.messaggi.clear();
    EXPECT_NO_THROW(cls.Pic_VisualizzaOggetto(tipo, s, true));
    EXPECT_EQ(s, specifica);
    ASSERT_EQ(prompts.messaggi.size(), 1);
    const QString detto = prompts.messaggi.first().testo;
    EXPECT_TRUE(detto.startsWith(QStringLiteral("Errore nella Stampa dell'oggetto Impostazioni Righe.\n")))
        << detto.toStdString();
    EXPECT_TRUE(detto.endsWith(QStringLiteral("\nSpecifica di Stampa:\n") + specifica)) << detto.toStdString();
    cls.dati().UscitaSuStampante();
}

TEST_F(RenderCampi, ErroriSegnalatiDalCampo)
{
    struct Caso
    {
        const char *tipo;
        QString specifica;
        QString primaRiga; // empty: no error
    } casi[] = {
        {"IdCarcassa", Carcassa("(3;8)", 10, 10), "Errore nella Stampa dell'IdCarcassa"}, // no comma
        {"IdCarcassa", Carcassa("(0,5)", 10, 10), "Errore nella Stampa dell'IdCarcassa"}, // first below 1
        {"IdCarcassa", Carcassa("(5,3)", 10, 10), "Errore nella Stampa dell'IdCarcassa"}, // last before first - 1
        {"IdCarcassa", Carcassa("(5,4)", 10, 10), ""},                                    // empty slice: nothing
        {"IdCarcassa", QStringLiteral("|NCaratteri=(3,8)|x1=10|y1=10|"), "Errore nella Stampa dell'IdCarcassa"},
        {"Campo Cliente", Campo("Nome", 10, 10, 10).replace("NCar=10", "NCar=dieci"),
         "Errore nella Stampa del Campo Nome"},
        {"Campo Colonna", Colonna("Prezzo", 10, 40, 20, 2, 8).replace("Y=20", "Y=venti"),
         "Errore nella Stampa del Campo Colonna Prezzo"},
        {"Riepilogo Imposta x AliquotaIVA", Riepilogo("22", 10, 10, 0).replace("NCar=0", "NCar=x"),
         "Errore nella Stampa del Riepilogo IVA"},
        {"Rigo DDTMac", Rigo("Lotto", 9).replace("NCar=9", "NCar="), "Errore nella Stampa del Rigo DDT"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.specifica.toStdString());
        prompts.messaggi.clear();
        QString s = c.specifica;
        Disegna(QString::fromUtf8(c.tipo), s);
        if (c.primaRiga.isEmpty()) {
            EXPECT_TRUE(prompts.messaggi.isEmpty());
            continue;
        }
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_TRUE(prompts.messaggi.first().testo.startsWith(c.primaRiga + QLatin1Char('\n')));
        EXPECT_TRUE(prompts.messaggi.first().testo.endsWith(QStringLiteral("\nSpecifica di Stampa:\n") + c.specifica));
    }

    // A column without its 16 fields stops the grid there: one report, the rows before it stay.
    prompts.messaggi.clear();
    Registra({{QStringLiteral("Impostazioni Righe"), QStringLiteral("|NRighexPagina=2|Altezza=5|")},
              {QStringLiteral("Campo Colonna"), Colonna("Prima", 10, 40, 100, 2, 9)},
              {QStringLiteral("Campo Colonna"), QStringLiteral("|Campo=Corta|x1=50|x2=90|Y=100|NCar=9|")},
              {QStringLiteral("Campo Colonna"), Colonna("Terza", 100, 140, 100, 2, 9)}});
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    // The grid, which reads its columns, reports it in the page's one message.
    ASSERT_EQ(prompts.messaggi.size(), 1);
    const QString detto = prompts.messaggi.first().testo;
    EXPECT_TRUE(detto.startsWith(IntestazionePagina(1, QStringLiteral("non stampati"), 1))) << detto.toStdString();
    EXPECT_EQ(ComandiNelMessaggio(detto),
              QStringList{QStringLiteral("comando 1 (Impostazioni Righe): Indice non compreso nell'intervallo.")})
        << detto.toStdString();
    const QList<Parola> parole = ParoleDelPdf(pdf);
    EXPECT_EQ(Tutte(parole, QStringLiteral("<Prima__>")).size(), 2); // its row and the grid's copy
    EXPECT_EQ(Tutte(parole, QStringLiteral("<Terza__>")).size(), 1); // no copy after the error
}

// A column not placed yet (its position empty) in a template: the grid passes over it and
// draws the other columns' rows; the column reports its own fault, once however often the
// page is drawn.
TEST_F(RenderCampi, GrigliaConColonnaNonPosizionata)
{
    cls.TipoDocumento(QStringLiteral("Modello Fattura"));
    Registra({{QStringLiteral("Impostazioni Righe"),
               QStringLiteral("|NRighexPagina=3|Altezza=5|Linee Verticali=NO|Linee Orizzontali=SI|Col=0|TipoCont=0|"
                              "SpesCont=0|")},
              {QStringLiteral("Campo Colonna"), Colonna("Vuota", 10, 40, 100, 2, 9).replace("x1=10", "x1=")},
              {QStringLiteral("Campo Colonna"), Colonna("Buona", 100, 140, 100, 2, 9)}});
    Spia linee(QStringLiteral("Linea"));
    for (int volta = 0; volta < 3; ++volta)
        SuBitmap();
    EXPECT_EQ(linee.chiamate.size(), 3 * 3); // the good column's three rows, at each drawing
    ASSERT_EQ(prompts.messaggi.size(), 1) << prompts.ultimoTesto().toStdString();
    const QString detto = prompts.messaggi.first().testo;
    EXPECT_TRUE(detto.startsWith(IntestazionePagina(1, QStringLiteral("non disegnati"), 1))) << detto.toStdString();
    EXPECT_EQ(ComandiNelMessaggio(detto),
              QStringList{QStringLiteral("comando 2 (Campo Colonna): Tipo non corrispondente (x1=\"\").")})
        << detto.toStdString();
}

TEST_F(RenderCampi, RegistrazioneSottoIlSuoTipo)
{
    cls.Anteprima(true);
    const QString s = Campo("Nome", 10, 10, 10);
    struct Caso
    {
        std::function<void(QString &)> chiama;
        const char *tipo;
    } casi[] = {
        {[&](QString &x) {
             QString o = QStringLiteral("Campo Cliente");
             cls.StampaCampo(o, x, true);
         },
         "Campo Cliente"},
        {[&](QString &x) { cls.StampaCampoColonna(x, true); }, "Campo Colonna"},
        {[&](QString &x) { cls.StampaLineeCorpoDoc(x, true); }, "Impostazioni Righe"}, // looks no page up
        {[&](QString &x) {
             QString i = QStringLiteral("Impon");
             cls.StampaRiepilogoIVA(x, i, true);
         },
         "Riepilogo Imponibile IVA"},
        {[&](QString &x) {
             QString i = QStringLiteral("Impost");
             cls.StampaRiepilogoIVA(x, i, true);
         },
         "Riepilogo Imposta x AliquotaIVA"},
        {[&](QString &x) {
             QString id = QStringLiteral("IT01");
             cls.StampaIdCarcassa(id, x, true);
         },
         "IdCarcassa"},
        {[&](QString &x) { cls.StampaRigoDDTMac(x, true); }, "Rigo DDTMac"},
    };
    for (const Caso &c : casi) {
        QString x = s;
        c.chiama(x);
        EXPECT_EQ(x, s) << c.tipo; // recorded, not rewritten
    }
    cls.EndDoc();
    const QList<ClsComandi> &comandi = cls.dati().Pagina(1).Comandi;
    ASSERT_EQ(comandi.size(), std::size(casi));
    for (size_t i = 0; i < std::size(casi); ++i) {
        EXPECT_EQ(comandi.at(i).NomeComando, QString::fromUtf8(casi[i].tipo));
        EXPECT_EQ(comandi.at(i).StringaComando, s);
    }
}

} // namespace
