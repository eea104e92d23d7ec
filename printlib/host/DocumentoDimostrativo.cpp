#include "DocumentoDimostrativo.h"

#include "clsModStampa.h"

#include <QDate>

namespace {

const QString Faccia = QStringLiteral("|Carattere=DejaVu Sans|");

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
    cls.EndDoc();
}
