#include "DocumentoDimostrativo.h"

#include "clsModStampa.h"

void RegistraDocumentoDimostrativo(clsModStampa &cls)
{
    cls.Anteprima(true);
    cls.NomeSoftware(QStringLiteral("quadrel-host"));
    cls.NomeDocumento(QStringLiteral("Senza Nome"));
    cls.TipoDocumento(QStringLiteral("Documento"));
    cls.PaperSize(Dimensioni_Foglio::a4);
    cls.Orientation(OrientamentoDelFoglio::Verticale);

    cls.AggiungiClasseComando(QStringLiteral("Testo"),
                              QStringLiteral("|Testo=Quadrel - pagina di prova|x1=20,000|y1=20,000|Carattere=DejaVu "
                                             "Sans|Altezza=14,00|Col=0|Angolo=0|Grassetto=True|"));
    cls.AggiungiClasseComando(QStringLiteral("Linea"),
                              QStringLiteral("|x1=20,000|y1=30,000|x2=190,000|y2=30,000|Spessore=0,50|TipoLinea=0|Col=0|"));
    cls.NewPage();
    cls.AggiungiClasseComando(QStringLiteral("Testo"),
                              QStringLiteral("|Testo=Seconda pagina|x1=20,000|y1=20,000|Carattere=DejaVu "
                                             "Sans|Altezza=12,00|Col=0|"));
    cls.EndDoc();
}
