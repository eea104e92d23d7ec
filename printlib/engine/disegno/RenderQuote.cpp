// The dimension-line renderer: the line between two points, extension lines, end symbols
// and the value the command carries, centred on the line.
#include "CorniceRenderer.h"
#include "LettoriComando.h"
#include "PaginaCompilata.h"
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

namespace {

// The keys of a dimension line read before its lines are drawn, and those read after them.
template <class L> void LeggiQuotaDa(const L &l, DatiQuota &d)
{
    // Stored documents may hold the value between blanks: the margin is drawn here.
    const QString scritto = l.Testo(QStringLiteral("|Quota=")).trimmed();
    d.valore = scritto.isEmpty() ? QString() : QLatin1Char(' ') + scritto + QLatin1Char(' ');
    d.x1 = l.Numero(QStringLiteral("|x1="));
    d.y1 = l.Numero(QStringLiteral("|y1="));
    d.x2 = l.Numero(QStringLiteral("|x2="));
    d.y2 = l.Numero(QStringLiteral("|y2="));
    d.simbolo = l.Testo(QStringLiteral("|Simbolo="));
    d.angoloQuota = l.Numero(QStringLiteral("|AngoloQuota="));
    d.dimSimbolo = l.Numero(QStringLiteral("|DimSimbolo="));
    d.colLinea = l.Intero(QStringLiteral("|ColLinea="));
    d.colTesto = l.Intero(QStringLiteral("|Col="));
    d.tipoCont = l.Intero(QStringLiteral("|TipoCont="));
}
template <class L> void LeggiQuotaDopoLinee(const L &l, DatiQuota &d)
{
    d.carattere = l.Testo(QStringLiteral("|Carattere="));
    d.altezza = l.Numero(QStringLiteral("|Altezza="));
}

// The line, the extension lines and the end symbols.
void DisegnaLineeQuota(Cornice &c, const DatiQuota &d, bool attivo)
{
    // Millimetres of the sheet with the printer shift.
    const PuntoMm p1{d.x1 + c.dx, d.y1 + c.dy};
    const PuntoMm p2{d.x2 + c.dx, d.y2 + c.dy};
    // The symbol's size is millimetres of paper: the preview's zoom reaches it through the
    // pixels of the page box only, and a printed page never depends on it.
    const double dim = d.dimSimbolo <= 0.0 ? 1.0 : d.dimSimbolo;
    const qint32 colLinea = ColoreSelezione(d.colLinea == Bianco ? 0 : d.colLinea, attivo);
    const short tipoCont = short(d.tipoCont);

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

    const FiguraQuota figura = FiguraDiQuota({p1.x, p1.y}, {p2.x, p2.y}, dim, d.simbolo);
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
}

// The font the class keeps from it, and the value centred on the line.
void DisegnaValoreQuota(Cornice &c, const DatiQuota &d, bool attivo)
{
    const PuntoMm p1{d.x1 + c.dx, d.y1 + c.dy};
    const PuntoMm p2{d.x2 + c.dx, d.y2 + c.dy};
    double a0 = G::AngoloPuntoDaCentro({float(p1.x), float(p1.y)}, {float(p2.x), float(p2.y)});
    while (a0 > G::DuePiGreco)
        a0 -= G::DuePiGreco;

    clsModStampa::Impl &stato = c.cls.dati();
    PonCarattereUscita(stato, d.carattere, d.altezza);
    stato.carattere.setBold(false);
    if (d.valore.isEmpty())
        return;

    testo t;
    t.DC = c.pittore();
    t.carattere_testo(d.carattere);
    t.stringa_testo = d.valore;
    t.nCartesto = qint32(d.valore.size()); // trailing blanks are drawn too
    t.colore_testo = ColoreSelezione(d.colTesto == Bianco ? 0 : d.colTesto, attivo);
    t.opaco_testo = true;
    t.colore_opaco_testo = Bianco;
    // The heights of a line of text: points scaled by fc on paper, the preview's cell on screen.
    if (c.stampante())
        t.dimens_testo = float(-c.LunghezzaY(d.altezza * c.cls.fc * 25.4 / 72.0));
    else
        t.dimens_testo = float(c.LunghezzaY(d.altezza * 22.388 / 1440.0 * 25.4));

    // The text's cell, measured as it will be drawn, in millimetres of paper.
    const QFont carattere = t.Carattere();
    const qreal scala = t.ScalaCarattere();
    const QFontMetricsF fm(carattere, c.pittore()->device());
    const double w =
        LarghezzaTesto(carattere, t.TestoDaDisegnare(), c.pittore()->device()) * scala / c.superficie.pxPerMmX;
    const double h = (fm.ascent() + fm.descent()) * scala / c.superficie.pxPerMmY;

    const double a = a0 == 0.0 ? 0.0 : G::DuePiGreco - a0;
    const PuntoMm m{(p1.x + p2.x) / 2.0, (p1.y + p2.y) / 2.0};
    const double ancoraX = m.x - 0.5 * (w * std::cos(a) + h * std::sin(a));
    const double ancoraY = m.y + 0.5 * (w * std::sin(a) - h * std::cos(a));
    t.ang_testo = float(std::round((a * 180.0 / G::PiGreco + d.angoloQuota) * 10000.0) / 10000.0);
    t.pos_testox = float(c.LunghezzaX(ancoraX));
    t.pos_testoy = float(c.LunghezzaY(ancoraY));
    t.dis_testo();
}

} // namespace

DatiQuota LeggiQuota(const CampiComando &campi)
{
    const LettoreCampi l{campi};
    DatiQuota d;
    LeggiQuotaDa(l, d);
    LeggiQuotaDopoLinee(l, d);
    return d;
}

void DisegnaQuotaLetta(Cornice &c, const DatiQuota &d, bool attivo)
{
    DisegnaLineeQuota(c, d, attivo);
    DisegnaValoreQuota(c, d, attivo);
}

void clsModStampa::stampaQuota(QString &SpecifQuota, bool attivo)
{
    const QString s = SpecifQuota;
    EseguiRenderer(*this, QStringLiteral("Quota"), QStringLiteral("Errore nella Stampa della Quota."), s,
                   [&](Cornice &c) {
                       const LettoreStringa l{s};
                       DatiQuota d;
                       LeggiQuotaDa(l, d);
                       DisegnaLineeQuota(c, d, attivo);
                       LeggiQuotaDopoLinee(l, d);
                       DisegnaValoreQuota(c, d, attivo);
                   });
}
