#include "DocumentoDimostrativo.h"

#include "clsModStampa.h"

#include <QDate>

namespace {

const QString Faccia = QStringLiteral("|Carattere=DejaVu Sans|");

const QString Stile = QStringLiteral("|Carattere=DejaVu Sans|Altezza=10,00|Col=0|Angolo=0|Grassetto=False|"
                                     "Sottolineato=False|Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|");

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
    cls.NewPage();
    Titoletto(cls, QStringLiteral("Caselle di testo"), 15);
    const struct
    {
        const char *valore, *allineamento;
        int y;
    } caselle[] = {{"Mario Rossi", "Sinistra", 25}, {"Via Roma 1", "Centro", 35}, {"12.345,67", "Destra", 45}};
    for (const auto &c : caselle)
        cls.AggiungiClasseComando(
            QStringLiteral("Casella di Testo"),
            QStringLiteral("|Tabella=Cliente|Campo=Nome|Valore=%1|x1=20|y1=%2|L=80|H=7|Angolo=0|NCar=0|SpaceCar=0")
                    .arg(QLatin1String(c.valore))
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
    } codici[] = {{"EAN13", "400638133393", 20, 135}, {"EAN8", "9638507", 110, 135},
                  {"UPC-A", "03600029145", 20, 170}, {"UPC-E", "123456", 110, 170}};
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
    cls.NewPage();
    cls.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=Quadrel s.r.l.|x1=8|y1=8|Carattere=DejaVu "
                                                                      "Sans|Altezza=9|Col=0|Grassetto=True|"));
    cls.AggiungiClasseComando(QStringLiteral("Campo Cliente"),
                              QStringLiteral("|Campo=Indirizzo|x1=8|y1=14") + Stile + QStringLiteral("NCar=20|"));
    cls.AggiungiClasseComando(QStringLiteral("Codice a Barre"),
                              QStringLiteral("|TipoCodice=EAN8|Campo=9638507|x1=8|y1=20|Carattere=Barre EAN|Altezza=24|"
                                             "Col=0|Angolo=0|NCar=0|"));
    cls.AggiungiClasseComando(QStringLiteral("Array Etichette"), QStringLiteral("|NX=3|DX=70|NY=7|DY=40|"));
}

} // namespace

void RegistraDocumentoDimostrativo(clsModStampa &cls)
{
    cls.Anteprima(true);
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
        QStringLiteral("|x1=20,000|y1=30,000|x2=190,000|y2=30,000|Spessore=0,50|TipoLinea=0|Col=0|"));
    cls.AggiungiClasseComando(QStringLiteral("Titolo Documento"),
                              QStringLiteral("|Testo=Documento dimostrativo|x1=20,000|y1=35,000") + Faccia
                                  + QStringLiteral("Altezza=12,00|Col=8388608|Corsivo=Vero|"));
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
    for (int i = 1; i <= 12; ++i)
        lungo += QStringLiteral("Riga %1 di un testo che non sta nella pagina. ").arg(i);
    cls.AggiungiClasseComando(QStringLiteral("Testo Esteso"),
                              QStringLiteral("|Testo=%1|x1=20,000|y1=250,000").arg(lungo) + Faccia
                                  + QStringLiteral("Altezza=10,00|Col=0|Interlinea=7,00|NCar=60|"));

    RegistraModuloECodici(cls);
    RegistraFoglioEtichette(cls);
    cls.EndDoc();
}
