// The demonstration document of the host: pages that use every command kind the library
// draws, recorded through the public class.
#include "DocumentoDimostrativo.h"
#include "ImmaginiOspite.h"
#include "TipiModelloOspite.h"

#include "clsModStampa.h"

#include <QDate>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// Faccia starts and ends with '|'. A string that ends "y1=15,000" therefore joins it cleanly, and
// the next field follows straight on: Faccia + "Altezza=14,00|" gives "|Carattere=DejaVu
// Sans|Altezza=14,00|".
const QString Faccia = QStringLiteral("|Carattere=DejaVu Sans|");

// Three decimals with a comma, as the command strings write numbers: 12.5 gives "12,500", 30 gives
// "30,000".
QString Num(double v)
{
    return QString::number(v, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A small picture of our own, written to the host's folder of pictures for the "Immagine"
// command.
QString ScriviImmagineDimostrativa()
{
    // A 192 × 96 picture: a yellow circle on the left, a green rectangle on the right, on a pale
    // ground.
    QImage img(192, 96, QImage::Format_RGB32);
    img.fill(QColor(240, 240, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 4));
    p.setBrush(QColor(255, 200, 0));
    p.drawEllipse(QRect(20, 12, 72, 72));
    p.setBrush(QColor(0, 160, 80));
    p.drawRect(QRect(104, 24, 68, 48));
    p.end();
    // The path FileImmagineOspite returns is what the Immagine command puts in its Percorso field.
    return FileImmagineOspite(CartellaImmaginiOspite(), QStringLiteral("quadrel-dimostrazione.bmp"), img);
}

// A page of shapes, fills, a picture and dimension lines.
void PaginaForme(clsModStampa &cls)
{
    QString s = QStringLiteral("|Testo=Forme, campiture, immagini e quote|x1=20,000|y1=15,000") + Faccia
        + QStringLiteral("Altezza=14,00|Col=0|Grassetto=True|");
    cls.StampaTesto(s, true);

    // The six line types, 0,30 mm wide.
    for (int t = 0; t <= 4; ++t) {
        // %1 appears twice and one arg fills both, so each line is horizontal: t = 2 gives y1 = y2
        // = "40,000" and TipoCont=2. The loop runs t = 0..4, at y 30 to 50.
        QString l = QStringLiteral("|x1=20,000|y1=%1|x2=90,000|y2=%1|Col=0|TipoCont=%2|SpesCont=0,30|")
                        .arg(Num(30 + 5 * t))
                        .arg(t);
        cls.stampaLinea(l, true);
    }
    // Five vertices alternating between y 50 and 28 draw a zigzag, 15 apart across x 110 to 170.
    QString pl = QStringLiteral("|nVert=5|x1=110,000|y1=50,000|x2=125,000|y2=28,000|x3=140,000|y3=50,000|"
                                "x4=155,000|y4=28,000|x5=170,000|y5=50,000|Col=255|TipoCont=0|SpesCont=0,50|");
    cls.stampaPolilinea(pl, true);
    // An arc given by three points, in colour 16711680.
    QString arco = QStringLiteral("|x1=190,000|y1=40,000|x2=175,000|y2=40,000|x3=182,500|y3=32,500|Col=16711680|"
                                  "TipoCont=0|SpesCont=0,50|");
    cls.stampaarco(arco, true);

    // Fills 0 to 7 on rectangles, and circles in three of them.
    for (int c = 0; c <= 7; ++c) {
        // Boxes are 18 wide and start 22 apart: c = 0 begins at x = 20, and c = 7 at x = 174,
        // ending at 192.
        const double x = 20 + 22 * c, y = 62;
        // The four corners go clockwise: (x, y), (x+18, y), (x+18, y+18), (x, y+18). The
        // four-string arg fills %1..%4 in one pass; the int c then fills the lowest remaining
        // placeholder, %5.
        QString r = QStringLiteral("|x1=%1|y1=%2|x2=%3|y2=%2|x3=%3|y3=%4|x4=%1|y4=%4|Col=0|TipoCont=0|SpesCont=0|"
                                   "Campitura=%5|ColCamp=8388608|")
                        .arg(Num(x), Num(y), Num(x + 18), Num(y + 18))
                        .arg(c);
        cls.StampaRettangolo(r, true);
        // arg(c) fills %1 first, then the two strings fill %2 and %3. The number is placed at x+7,
        // one unit below the 18-high box (y+19).
        QString n = QStringLiteral("|Testo=%1|x1=%2|y1=%3").arg(c).arg(Num(x + 7), Num(y + 19)) + Faccia
            + QStringLiteral("Altezza=8,00|Col=0|");
        cls.StampaTesto(n, true);
    }
    const int campitureCerchio[] = {4, 5, 6};
    for (int i = 0; i < 3; ++i) {
        // Circles at x1 = 35, 65 and 95, each with x2 12 further on the same y, filled with
        // patterns 4, 5 and 6 in turn.
        const double x = 35 + 30 * i;
        QString c = QStringLiteral("|x1=%1|y1=110,000|x2=%2|y2=110,000|Col=0|TipoCont=0|SpesCont=0,30|Campitura=%3|"
                                   "ColCamp=32768|")
                        .arg(Num(x), Num(x + 12))
                        .arg(campitureCerchio[i]);
        cls.stampacerchio(c, true);
    }
    // A closed five-vertex surface with dashed outline type 1, filled with pattern 6.
    QString sup = QStringLiteral("|nVert=5|x1=130,000|y1=125,000|x2=145,000|y2=95,000|x3=175,000|y3=100,000|"
                                 "x4=185,000|y4=120,000|x5=160,000|y5=130,000|Col=8388608|TipoCont=1|SpesCont=0,30|"
                                 "Campitura=6|ColCamp=16776960|");
    cls.stampaSuperficie(sup, true);
    // A yellow rectangle in mask-pen mode over text: the text stays black.
    QString sotto = QStringLiteral("|Testo=Campitura in modo maschera|x1=22,000|y1=142,000") + Faccia
        + QStringLiteral("Altezza=11,00|Col=0|");
    cls.StampaTesto(sotto, true);
    // The rectangle spans 20..95 by 138..152 and so covers the text written at (22, 142). That
    // text is recorded first, so the fill is drawn over it.
    QString maschera = QStringLiteral("|x1=20,000|y1=138,000|x2=95,000|y2=138,000|x3=95,000|y3=152,000|x4=20,000|"
                                      "y4=152,000|Col=0|TipoCont=0|SpesCont=0|Campitura=-1|ColCamp=65535|");
    cls.StampaRettangolo(maschera, true);

    // The picture file is written again each time the document is recorded, and its path goes into
    // Percorso.
    QString img =
        QStringLiteral("|x1=120,000|y1=138,000|L=50,000|H=25,000|Percorso=%1|").arg(ScriviImmagineDimostrativa());
    cls.StampaImmagine(img, true);

    // Dimension lines with the three end symbols, and one turned upright.
    const struct
    {
        double x1, y1, x2, y2;
        const char *simbolo;
    } quote[] = {
        {20, 180, 100, 180, "Frecce"},
        {120, 180, 190, 180, "Tacche"},
        {20, 205, 100, 230, "Anelli"},
        {150, 250, 150, 195, "Frecce"},
    };
    for (const auto &q : quote) {
        // The dimension's text is the segment's length with two decimals: (20,180)-(100,180) gives
        // "80,00", (20,205)-(100,230) gives hypot(80, 25) ≈ 83.815, written "83,82", and the
        // upright one gives "55,00".
        const double lunghezza = std::hypot(q.x2 - q.x1, q.y2 - q.y1);
        // The six-string arg fills %1..%6 in one pass; the length uses two decimals, the
        // coordinates Num's three.
        QString qs = QStringLiteral("|Quota=%1|x1=%2|y1=%3|x2=%4|y2=%5|ColLinea=0|Simbolo=%6|DimSimbolo=2,00|"
                                    "AngoloQuota=0|Carattere=DejaVu Sans|Altezza=9,00|Col=128|")
                         .arg(QString::number(lunghezza, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')), Num(q.x1),
                              Num(q.y1), Num(q.x2), Num(q.y2), QString::fromLatin1(q.simbolo));
        cls.stampaQuota(qs, true);
    }
}

// Stile ends with '|', so a field such as "NCar=24|" can follow it directly.
const QString Stile = QStringLiteral("|Carattere=DejaVu Sans|Altezza=10,00|Col=0|Angolo=0|Grassetto=False|"
                                     "Sottolineato=False|Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|");

// y goes through QString::number, not Num: 15 becomes "15", with no decimals.
void Titoletto(clsModStampa &cls, const QString &testo, double y)
{
    cls.AggiungiClasseComando(QStringLiteral("Testo"),
                              QStringLiteral("|Testo=%1|x1=20,000|y1=%2").arg(testo, QString::number(y))
                                  + QStringLiteral("|Carattere=DejaVu Sans|Altezza=11,00|Col=8388608|Grassetto=True|"));
}

// Text boxes of a form, the data fields of a document with their placeholders, the row grid
// of a document body, barcodes of the four symbologies and a product picture.
void RegistraModuloECodici(clsModStampa &cls)
{
    // Opens a new page, so these commands follow the forms page.
    cls.NewPage();
    Titoletto(cls, QStringLiteral("Caselle di testo"), 15);
    const struct
    {
        const char *campo, *valore, *allineamento;
        int y;
    } caselle[] = {{"Cliente|Campo=Nome", "Mario Rossi", "Sinistra", 25},
                   {"Cliente|Campo=Indirizzo", "Via Roma 1", "Centro", 35},
                   {"Documento|Campo=Importo", "12.345,67", "Destra", 45}};
    // Each box its own field: boxes bound to one field show one value.
    for (const auto &c : caselle)
        cls.AggiungiClasseComando(
            QStringLiteral("Casella di Testo"),
            QStringLiteral("|Tabella=%1|Valore=%2|x1=20|y1=%3|L=80|H=7|Angolo=0|NCar=0|SpaceCar=0")
                    .arg(QLatin1String(c.campo), QLatin1String(c.valore))
                    .arg(c.y)
                + QStringLiteral("|Carattere=DejaVu Sans|Altezza=11|Col=0|Opaco=True|ColoreOpaco=14745599"
                                 "|Allineamento=%1|BordoSup=1|BordoInf=1|BordoSx=1|BordoDx=1|")
                      .arg(QLatin1String(c.allineamento)));
    cls.AggiungiClasseComando(QStringLiteral("Casella di Testo"),
                              QStringLiteral("|Tabella=Cliente|Campo=Firma|Valore=Ruotata|x1=120|y1=50|L=30|H=7|"
                                             "Angolo=30|Carattere=DejaVu Sans|Altezza=10|Col=128|BordoInf=1|"));

    Titoletto(cls, QStringLiteral("Campi di un modello"), 60);
    cls.AggiungiClasseComando(QStringLiteral("Campo Cliente"),
                              QStringLiteral("|Campo=RagioneSociale|x1=20|y1=70") + Stile + QStringLiteral("NCar=24|"));
    cls.AggiungiClasseComando(QStringLiteral("Campo Documento"),
                              QStringLiteral("|Campo=Numero|x1=110|y1=70") + Stile + QStringLiteral("NCar=10|"));
    cls.AggiungiClasseComando(QStringLiteral("Riepilogo Imponibile IVA"),
                              QStringLiteral("|IVA=22|x1=20|y1=77") + Stile + QStringLiteral("NCar=12|"));
    cls.AggiungiClasseComando(QStringLiteral("Riepilogo Imposta x AliquotaIVA"),
                              QStringLiteral("|IVA=22|x1=70|y1=77") + Stile + QStringLiteral("NCar=12|"));
    cls.AggiungiClasseComando(QStringLiteral("IdCarcassa"),
                              QStringLiteral("|NCaratteri=(3,8)|x1=120|y1=77") + Stile + QStringLiteral("NCar=0|"));
    cls.AggiungiClasseComando(QStringLiteral("Rigo DDTMac"),
                              QStringLiteral("|Rigo=Peso_MSU|NCar=20|x1=150|y1=77") + Stile);
    // The document body: two columns, five rows each, with row lines and column edges.
    cls.AggiungiClasseComando(QStringLiteral("Impostazioni Righe"),
                              QStringLiteral("|NRighexPagina=5|Altezza=6|Linee Verticali=SI|Linee Orizzontali=SI|"
                                             "Col=8421504|TipoCont=0|SpesCont=0|"));
    // The two columns meet at x = 120: Descrizione runs 20..120 and Quantità 120..160, both at
    // Y=87.
    cls.AggiungiClasseComando(QStringLiteral("Campo Colonna"),
                              QStringLiteral("|Campo=Descrizione|x1=20|x2=120|Y=87") + Stile
                                  + QStringLiteral("DX=1|NCar=30|"));
    cls.AggiungiClasseComando(QStringLiteral("Campo Colonna"),
                              QStringLiteral("|Campo=Quantità|x1=120|x2=160|Y=87") + Stile
                                  + QStringLiteral("DX=1|NCar=12|"));

    Titoletto(cls, QStringLiteral("Codici a barre"), 125);
    const struct
    {
        const char *tipo, *campo;
        int x, y;
    } codici[] = {{"EAN13", "400638133393", 20, 135},
                  {"EAN8", "9638507", 110, 135},
                  {"UPC-A", "03600029145", 20, 170},
                  {"UPC-E", "123456", 110, 170}};
    // Each code is labelled with its symbology at (x, y) and drawn 5 below: the EAN13 label sits
    // at (20, 135) and its bars at (20, 140).
    for (const auto &c : codici) {
        cls.AggiungiClasseComando(QStringLiteral("Testo"),
                                  QStringLiteral("|Testo=%1|x1=%2|y1=%3|Carattere=DejaVu Sans|Altezza=8|Col=0|")
                                      .arg(QLatin1String(c.tipo))
                                      .arg(c.x)
                                      .arg(c.y));
        cls.AggiungiClasseComando(QStringLiteral("Codice a Barre"),
                                  QStringLiteral("|TipoCodice=%1|Campo=%2|x1=%3|y1=%4|Carattere=Barre EAN|Altezza=36|"
                                                 "Col=0|Angolo=0|Grassetto=False|Sottolineato=False|Barrato=False|"
                                                 "Corsivo=False|NCar=0|")
                                      .arg(QLatin1String(c.tipo), QLatin1String(c.campo))
                                      .arg(c.x)
                                      .arg(c.y + 5));
    }
    Titoletto(cls, QStringLiteral("Immagine di un prodotto"), 205);
    cls.AggiungiClasseComando(QStringLiteral("Immagine Prodotto"), QStringLiteral("|x1=20|y1=215|L=60|H=40|N=1|"));
}

// A sheet of labels: the first label is designed, the array repeats it 3 across and 7 down.
void RegistraFoglioEtichette(clsModStampa &cls)
{
    // The label sheet gets a page of its own, after the form page.
    cls.NewPage();
    cls.AggiungiClasseComando(QStringLiteral("Testo"),
                              QStringLiteral("|Testo=Quadrel s.r.l.|x1=8|y1=8|Carattere=DejaVu "
                                             "Sans|Altezza=9|Col=0|Grassetto=True|"));
    cls.AggiungiClasseComando(QStringLiteral("Campo Cliente"),
                              QStringLiteral("|Campo=Indirizzo|x1=8|y1=14") + Stile + QStringLiteral("NCar=20|"));
    cls.AggiungiClasseComando(QStringLiteral("Codice a Barre"),
                              QStringLiteral("|TipoCodice=EAN8|Campo=9638507|x1=8|y1=20|Carattere=Barre EAN|Altezza=24|"
                                             "Col=0|Angolo=0|NCar=0|"));
    // The three commands above form the first label that the array repeats.
    cls.AggiungiClasseComando(QStringLiteral("Array Etichette"), QStringLiteral("|NX=3|DX=70|NY=7|DY=40|"));
}

} // namespace

void RegistraDocumentoDimostrativo(clsModStampa &cls)
{
    // The document settings are set first, then the pages, with EndDoc last.
    cls.Anteprima(true);
    RegistraTipiModelloOspite(cls); // for the templates the user makes from the window
    cls.NomeSoftware(QStringLiteral("quadrel-host"));
    cls.NomeDocumento(QStringLiteral("Senza Nome"));
    cls.TipoDocumento(QStringLiteral("Documento"));
    cls.PaperSize(Dimensioni_Foglio::a4);
    cls.Orientation(OrientamentoDelFoglio::Verticale);

    // A host records through the renderers or by adding command strings: both store the same.
    QString titolo = QStringLiteral("|Testo=Quadrel - pagina di prova|x1=20,000|y1=20,000|Carattere=DejaVu "
                                    "Sans|Altezza=14,00|Col=0|Angolo=0|Grassetto=True|");
    cls.StampaTesto(titolo, true);
    cls.AggiungiClasseComando(
        QStringLiteral("Linea"),
        QStringLiteral("|x1=20,000|y1=30,000|x2=190,000|y2=30,000|Col=0|TipoCont=0|SpesCont=0,50|"));
    cls.AggiungiClasseComando(QStringLiteral("Titolo Documento"),
                              QStringLiteral("|Testo=Documento dimostrativo|x1=20,000|y1=35,000") + Faccia
                                  + QStringLiteral("Altezza=12,00|Col=8388608|Corsivo=Vero|"));
    // Qt's pattern "dd/MM/yyyy" writes today's date, with MM for the month (mm would be minutes);
    // the Formato field's text is written into the command as given.
    cls.AggiungiClasseComando(QStringLiteral("Data Stampa"),
                              QStringLiteral("|Testo=%1|x1=150,000|y1=35,000|Formato=dd/mm/yyyy")
                                      .arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))
                                  + Faccia + QStringLiteral("Altezza=10,00|Col=0|"));
    cls.AggiungiClasseComando(
        QStringLiteral("Testo"),
        QStringLiteral("|Testo=Testo su fondo opaco, sottolineato|x1=20,000|y1=50,000") + Faccia
            + QStringLiteral("Altezza=11,00|Col=16777215|Opaco=True|ColoreOpaco=8421376|Sottolineato=True|"));
    cls.AggiungiClasseComando(QStringLiteral("Testo"),
                              QStringLiteral("|Testo=Barrato e ridotto a 9 caratteri|x1=20,000|y1=60,000") + Faccia
                                  + QStringLiteral("Altezza=11,00|Col=255|Barrato=True|NCar=9|"));
    cls.AggiungiClasseComando(QStringLiteral("Testo"),
                              QStringLiteral("|Testo=PASSO|x1=120,000|y1=60,000") + Faccia
                                  + QStringLiteral("Altezza=11,00|Col=0|SpaceCar=8|"));
    cls.AggiungiClasseComando(QStringLiteral("Testo"),
                              QStringLiteral("|Testo=Ruotato di 90 gradi|x1=190,000|y1=150,000") + Faccia
                                  + QStringLiteral("Altezza=11,00|Col=32768|Angolo=90|"));
    // The \r in the text starts a new line of its own, apart from the wrapping at NCar=40.
    cls.AggiungiClasseComando(
        QStringLiteral("Testo Esteso"),
        QStringLiteral("|Testo=Un testo esteso va a capo ogni quaranta caratteri senza spezzare le parole, "
                       "quando puo'.\rUn ritorno a capo apre una nuova riga.|x1=20,000|y1=75,000|Carattere=DejaVu "
                       "Serif|Altezza=11,00|Col=0|Interlinea=6,00|NCar=40|"));
    cls.AggiungiClasseComando(QStringLiteral("Testo"),
                              QStringLiteral("|Testo=Faccia Barre EAN:|x1=20,000|y1=120,000") + Faccia
                                  + QStringLiteral("Altezza=10,00|Col=0|"));
    cls.AggiungiClasseComando(QStringLiteral("Testo"),
                              QStringLiteral("|Testo=(8012345*678900(|x1=20,000|y1=127,000|Carattere=Barre "
                                             "EAN|Altezza=36,00|Col=0|"));
    cls.NewPage();
    cls.AggiungiClasseComando(QStringLiteral("Testo"),
                              QStringLiteral("|Testo=Seconda pagina|x1=20,000|y1=20,000|Carattere=DejaVu "
                                             "Sans|Altezza=12,00|Col=0|"));
    // A text that runs past the bottom of the page ends with the overflow notice.
    QString lungo;
    // Twelve sentences of 45 or 46 characters make 543 characters, at least ten lines at NCar=60,
    // starting near the foot of the page at y = 250.
    for (int i = 1; i <= 12; ++i)
        lungo += QStringLiteral("Riga %1 di un testo che non sta nella pagina. ").arg(i);
    cls.AggiungiClasseComando(QStringLiteral("Testo Esteso"),
                              QStringLiteral("|Testo=%1|x1=20,000|y1=250,000").arg(lungo) + Faccia
                                  + QStringLiteral("Altezza=10,00|Col=0|Interlinea=7,00|NCar=60|"));
    // Pages run: first the titles and texts, second the long text, third the shapes, then the form
    // page and the label sheet, each opened by its own NewPage.
    cls.NewPage();
    PaginaForme(cls);

    RegistraModuloECodici(cls);
    RegistraFoglioEtichette(cls);
    // Comes after every page has been recorded.
    cls.EndDoc();
}
