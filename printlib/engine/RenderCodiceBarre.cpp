// Barcodes: the encoded text drawn by the text primitive, which draws the face "Barre EAN"
// as bars.
#include "CorniceRenderer.h"
#include "Primitive.h"
#include "RenderAusiliari.h"
#include "UPCEAN.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

namespace {

constexpr int ErrArgomento = 5;

} // namespace

void clsModStampa::StampaCodBarre(QString &Specifica, bool attivo)
{
    const QString s = Specifica;
    EseguiRenderer(*this, QStringLiteral("Codice a Barre"), QStringLiteral("Errore nella Stampa del Codice a Barre."),
                   s, [&](Cornice &c) {
                       const double altezza = LeggiNumero(s, QStringLiteral("|Altezza="));
                       const double x = LeggiNumero(s, QStringLiteral("|x1=")) + c.dx;
                       const double y = LeggiNumero(s, QStringLiteral("|y1=")) + c.dy;
                       const qint32 nCar = LeggiIntero(s, QStringLiteral("|NCar="));
                       const QString campo = LeggiTesto(s, QStringLiteral("|Campo="));
                       UPCEAN::TestoCodice codice =
                           UPCEAN::TestoCodiceABarre(LeggiTesto(s, QStringLiteral("|TipoCodice=")), campo, nCar);
                       // A template holds the name of the field the code will come from: it
                       // shows that name, in the template's text face, as an empty text box does.
                       QString faccia = LeggiTesto(s, QStringLiteral("|Carattere="));
                       const bool segnaposto =
                           !codice.errore.isEmpty() && d->tipoDocumento.left(7) == QLatin1String("Modello");
                       if (segnaposto) {
                           codice = {campo, QString()};
                           faccia = d->Stili().CarattereTesto_gen;
                       }
                       // In a document, input that is not made of digits is refused before
                       // anything is drawn.
                       if (!codice.errore.isEmpty())
                           throw ErroreQuadrel(ErrArgomento, codice.errore);
                       if (altezza <= 0.0 || SoloSpazi(codice.testo))
                           return;

                       testo pr;
                       pr.DC = c.pittore();
                       pr.ang_testo = float(LeggiNumero(s, QStringLiteral("|Angolo=")));
                       pr.barrato_testo = LeggiBooleano(s, QStringLiteral("|Barrato="));
                       pr.bold_testo = LeggiBooleano(s, QStringLiteral("|Grassetto="));
                       pr.carattere_testo(faccia);
                       pr.colore_testo = ColoreSelezione(LeggiIntero(s, QStringLiteral("|Col=")), attivo);
                       pr.corsivo_testo = LeggiBooleano(s, QStringLiteral("|Corsivo="));
                       pr.colore_opaco_testo = LeggiIntero(s, QStringLiteral("|ColoreOpaco="));
                       pr.opaco_testo = LeggiBooleano(s, QStringLiteral("|Opaco="));
                       pr.sottolineato_testo = LeggiBooleano(s, QStringLiteral("|Sottolineato="));
                       // One piece: no character limit and no pitch reach the primitive.
                       pr.stringa_testo = codice.testo;
                       // Printed at its full size whatever the text scale, so the symbol keeps its modules.
                       if (c.stampante())
                           pr.dimens_testo = float(-c.LunghezzaY(altezza * 25.4 / 72.0));
                       else
                           pr.dimens_testo = float(c.LunghezzaY(altezza * 22.388 / 1440.0 * 25.4));
                       pr.pos_testox = float(x * c.superficie.pxPerMmX);
                       pr.pos_testoy = float(y * c.superficie.pxPerMmY);
                       pr.dis_testo();
                   });
}
