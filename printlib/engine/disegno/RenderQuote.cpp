// The dimension-line renderer: the line between two points, extension lines, end symbols
// and the value the command carries, centred on the line.
#include "CorniceRenderer.h"
#include "FiguraQuota.h"
#include "ModuloFunzioniGeometria.h"
#include "Primitive.h"
#include "SpessoreTratto.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

namespace G = ModuloFunzioniGeometria;

constexpr qint32 Bianco = 16777215;

struct PuntoMm
{
    double x = 0, y = 0;
};

} // namespace

void clsModStampa::stampaQuota(QString &SpecifQuota, bool attivo)
{
    const QString s = SpecifQuota;
    EseguiRenderer(
        *this, QStringLiteral("Quota"), QStringLiteral("Errore nella Stampa della Quota."), s, [&](Cornice &c) {
            // Stored documents may hold the value between blanks: the margin is drawn here.
            const QString scritto = LeggiTesto(s, QStringLiteral("|Quota=")).trimmed();
            const QString valore = scritto.isEmpty() ? QString() : QLatin1Char(' ') + scritto + QLatin1Char(' ');
            // Millimetres of the sheet with the printer shift.
            const PuntoMm p1{LeggiNumero(s, QStringLiteral("|x1=")) + c.dx,
                             LeggiNumero(s, QStringLiteral("|y1=")) + c.dy};
            const PuntoMm p2{LeggiNumero(s, QStringLiteral("|x2=")) + c.dx,
                             LeggiNumero(s, QStringLiteral("|y2=")) + c.dy};
            const QString simbolo = LeggiTesto(s, QStringLiteral("|Simbolo="));
            const double angoloQuota = LeggiNumero(s, QStringLiteral("|AngoloQuota="));
            // The symbol's size is millimetres of paper: the preview's zoom reaches it through the
            // pixels of the page box only, and a printed page never depends on it.
            double dim = LeggiNumero(s, QStringLiteral("|DimSimbolo="));
            if (dim <= 0.0)
                dim = 1.0;

            qint32 colLinea = LeggiIntero(s, QStringLiteral("|ColLinea="));
            qint32 colTesto = LeggiIntero(s, QStringLiteral("|Col="));
            if (colLinea == Bianco)
                colLinea = 0;
            if (colTesto == Bianco)
                colTesto = 0;
            colLinea = ColoreSelezione(colLinea, attivo);
            colTesto = ColoreSelezione(colTesto, attivo);
            const short tipoCont = short(LeggiIntero(s, QStringLiteral("|TipoCont=")));

            const auto segmento = [&](PuntoMm a, PuntoMm b) {
                polilinea p;
                p.DC = c.pittore();
                p.vertic(2);
                p.inserisci(float(c.LunghezzaX(a.x)), float(c.LunghezzaY(a.y)), 1);
                p.inserisci(float(c.LunghezzaX(b.x)), float(c.LunghezzaY(b.y)), 2);
                p.trattcont = tipoCont;
                p.spescont = UnPixelDiTratto(c);
                p.colcont = colLinea;
                p.disPolyline();
            };

            const FiguraQuota figura = FiguraDiQuota({p1.x, p1.y}, {p2.x, p2.y}, dim, simbolo);
            for (const QLineF &t : figura.tratti)
                segmento({t.x1(), t.y1()}, {t.x2(), t.y2()});
            for (const QPointF &p : figura.anelli) {
                Cerchio anello;
                anello.DC = c.pittore();
                anello.Xcentro = float(c.LunghezzaX(p.x()));
                anello.Ycentro = float(c.LunghezzaX(p.y()));
                anello.Xpunto = float(c.LunghezzaX(p.x() + figura.raggioAnelli));
                anello.YPunto = anello.Ycentro;
                anello.trattcont = 0;
                anello.spescont = UnPixelDiTratto(c);
                anello.colcont = colLinea;
                anello.campitura = 6;
                anello.colocampitura = colLinea;
                anello.discerchio();
            }
            double d = G::AngoloPuntoDaCentro({float(p1.x), float(p1.y)}, {float(p2.x), float(p2.y)});
            while (d > G::DuePiGreco)
                d -= G::DuePiGreco;

            const QString faccia = LeggiTesto(s, QStringLiteral("|Carattere="));
            const double altezza = LeggiNumero(s, QStringLiteral("|Altezza="));
            Impl &stato = dati();
            stato.carattere.setFamily(faccia);
            if (altezza > 0.0)
                stato.carattere.setPointSizeF(altezza);
            stato.carattere.setBold(false);
            if (valore.isEmpty())
                return;

            testo t;
            t.DC = c.pittore();
            t.carattere_testo(faccia);
            t.stringa_testo = valore;
            t.nCartesto = qint32(valore.size()); // trailing blanks are drawn too
            t.colore_testo = colTesto;
            t.opaco_testo = true;
            t.colore_opaco_testo = Bianco;
            // The heights of a line of text: points scaled by fc on paper, the preview's cell on screen.
            if (c.stampante())
                t.dimens_testo = float(-c.LunghezzaY(altezza * fc * 25.4 / 72.0));
            else
                t.dimens_testo = float(c.LunghezzaY(altezza * 22.388 / 1440.0 * 25.4));

            // The text's cell, measured as it will be drawn, in millimetres of paper.
            const QFont carattere = t.Carattere();
            const qreal scala = t.ScalaCarattere();
            const QFontMetricsF fm(carattere, c.pittore()->device());
            const double w =
                LarghezzaTesto(carattere, t.TestoDaDisegnare(), c.pittore()->device()) * scala / c.superficie.pxPerMmX;
            const double h = (fm.ascent() + fm.descent()) * scala / c.superficie.pxPerMmY;

            const double a = d == 0.0 ? 0.0 : G::DuePiGreco - d;
            const PuntoMm m{(p1.x + p2.x) / 2.0, (p1.y + p2.y) / 2.0};
            const double ancoraX = m.x - 0.5 * (w * std::cos(a) + h * std::sin(a));
            const double ancoraY = m.y + 0.5 * (w * std::sin(a) - h * std::cos(a));
            t.ang_testo = float(std::round((a * 180.0 / G::PiGreco + angoloQuota) * 10000.0) / 10000.0);
            t.pos_testox = float(c.LunghezzaX(ancoraX));
            t.pos_testoy = float(c.LunghezzaY(ancoraY));
            t.dis_testo();
        });
}
