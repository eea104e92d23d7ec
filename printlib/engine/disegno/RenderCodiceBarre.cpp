// Barcodes: the encoded text drawn by the text primitive, which draws the face "Barre EAN"
// as bars; a value that is no code shows a placeholder of the symbol's size (said, but for a
// template's field name still to be filled).
#include "CorniceRenderer.h"
#include "FacciaBarreEAN.h"
#include "LavoroPagina.h"
#include "Primitive.h"
#include "RenderAusiliari.h"
#include "SpessoreTratto.h"
#include "TrattiCampiture.h"
#include "UPCEAN.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

bool FacciaBarre(const testo &pr)
{
    return pr.carattere_testo().trimmed().compare(QString::fromUtf16(FacciaBarreEAN::NomeFaccia), Qt::CaseInsensitive)
        == 0;
}

// Width and height in device pixels of the encoded text as the primitive draws it.
QSizeF MisuraSimbolo(const testo &pr, const QString &codificato)
{
    if (FacciaBarre(pr)) {
        const qreal modulo = pr.ModuloBarre();
        return {FacciaBarreEAN::Impagina(codificato).larghezza * modulo, FacciaBarreEAN::ModuliPerEm * modulo};
    }
    const QFontMetricsF fm(pr.Carattere(), pr.DC->device());
    return QSizeF(fm.horizontalAdvance(codificato), fm.ascent() + fm.descent()) * pr.ScalaCarattere();
}

// Where a field holds no digits yet (a template's field name, a document's field not
// filled): a frame of the symbol's size at its place, with the field's name inside, as a
// data field shows "<Nome>" where its value will stand.
void DisegnaSegnaposto(const Cornice &c, const testo &pr, QSizeF misura, const QString &nome, const QString &faccia)
{
    SpendiLavoro(1 + LavoroTesto(2 + nome.size())); // the frame, and the name in brackets
    QPainter &p = *c.pittore();
    p.save();
    p.translate(pr.pos_testox, pr.pos_testoy);
    p.rotate(-std::round(pr.ang_testo * 10.0) / 10.0);
    const QColor colore = ColoreDaRGB(pr.colore_testo);
    if (pr.opaco_testo)
        Riempi(p, QRectF(QPointF(0, 0), misura), ColoreDaRGB(pr.colore_opaco_testo));
    const qreal tratto = UnPixelDiTratto(c);
    p.setPen(QPen(colore, tratto, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(0, 0), misura).adjusted(tratto / 2, tratto / 2, -tratto / 2, -tratto / 2));
    // The name fills a third of the height, smaller when the frame is too narrow for it.
    const QString testo = QLatin1Char('<') + nome + QLatin1Char('>');
    // Beyond the em the font engine draws right (PixelCarattereMassimo), that font scaled.
    const qreal em = std::max(1.0, std::floor(misura.height() / 3));
    QFont f(faccia);
    f.setPixelSize(int(std::min<qreal>(em, PixelCarattereMassimo)));
    qreal scala = em / f.pixelSize();
    const qreal larghezza = QFontMetricsF(f, p.device()).horizontalAdvance(testo) * scala;
    if (larghezza > misura.width() * 0.9 && larghezza > 0) {
        const qreal ridotto = std::max(1.0, std::floor(em * misura.width() * 0.9 / larghezza));
        f.setPixelSize(int(std::min<qreal>(ridotto, PixelCarattereMassimo)));
        scala = ridotto / f.pixelSize();
    }
    p.setFont(f);
    p.setPen(colore);
    if (scala != 1.0)
        p.scale(scala, scala);
    p.drawText(QRectF(QPointF(0, 0), misura / scala), Qt::AlignCenter, testo);
    p.restore();
}

// The symbol of the type with every digit 0 (the encoders complete a short input with zeros).
QString SimboloDiZeri(const QString &tipoCodice)
{
    const QString zero = QStringLiteral("0");
    if (tipoCodice == u"EAN13")
        return UPCEAN::CodificaEAN13(zero);
    if (tipoCodice == u"EAN8")
        return UPCEAN::CodificaEAN8(zero);
    if (tipoCodice == u"UPC-A")
        return UPCEAN::CodificaUPCA(zero);
    if (tipoCodice == u"UPC-E")
        return UPCEAN::CodificaUPCE(zero);
    return zero;
}

bool ContieneCifre(const QString &s)
{
    return std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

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
                       const QString tipoCodice = LeggiTesto(s, QStringLiteral("|TipoCodice="));
                       const QString campo = LeggiTesto(s, QStringLiteral("|Campo="));
                       const UPCEAN::TestoCodice codice = UPCEAN::TestoCodiceABarre(tipoCodice, campo, nCar);
                       // Not a code: the symbol of as many zeros gives the placeholder its size.
                       // In a template a value without a digit is a field's name, still to be
                       // filled; a value with digits, and any value of a document (the code
                       // itself), is a code given wrong, which is said, never printed as another.
                       const bool segnaposto = !codice.errore.isEmpty();
                       const bool modello = d->tipoDocumento.left(7) == QLatin1String("Modello");
                       if (segnaposto && (!modello || ContieneCifre(nCar >= 1 ? campo.left(nCar) : campo)))
                           MostraUnaVolta(*this, QStringLiteral("Codice a Barre non stampato: %1").arg(codice.errore));
                       const QString codificato = segnaposto
                           ? SimboloDiZeri(tipoCodice)
                           : codice.testo;
                       if (altezza <= 0.0 || SoloSpazi(codificato))
                           return;

                       testo pr;
                       StileTesto(pr, c.pittore(), s, attivo);
                       // One piece: no character limit and no pitch reach the primitive.
                       pr.stringa_testo = codificato;
                       // Printed at its full size whatever the text scale, so the symbol keeps its modules.
                       if (c.stampante())
                           pr.dimens_testo = float(-c.LunghezzaY(altezza * 25.4 / 72.0));
                       else
                           pr.dimens_testo = float(c.LunghezzaY(altezza * 22.388 / 1440.0 * 25.4));
                       pr.pos_testox = float(x * c.superficie.pxPerMmX);
                       pr.pos_testoy = float(y * c.superficie.pxPerMmY);
                       if (segnaposto)
                           DisegnaSegnaposto(c, pr, MisuraSimbolo(pr, codificato), nCar >= 1 ? campo.left(nCar) : campo,
                                             d->Stili().CarattereTesto_gen);
                       else
                           pr.dis_testo();
                   });
}
