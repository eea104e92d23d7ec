// The shape and picture renderers: lines, polylines, circles, arcs, surfaces, rectangles
// and pictures read from files.
#include "CorniceRenderer.h"
#include "DispatchComandi.h"
#include "EstraiValore.h"
#include "ImmaginiLette.h"
#include "LavoroPagina.h"
#include "LettoriComando.h"
#include "LimitiValori.h"
#include "ModuloFunzioniGeometria.h"
#include "MotiviBitmap.h"
#include "PaginaCompilata.h"
#include "Primitive.h"
#include "SpessoreTratto.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr qint32 Bianco = 16777215;
constexpr int ErrIndice = 9;
constexpr int ErrOverflow = 6;
constexpr int ErrTipo = 13;

qint32 MaiBianco(qint32 colore)
{
    return colore == Bianco ? 0 : colore;
}

struct Tratto
{
    qint32 colore = 0;
    short tipo = 0;
    float spessore = 1;
};

// Gives a primitive the outline read from its string.
template <class Primitiva> void ApplicaTratto(Primitiva &p, const Tratto &t)
{
    p.trattcont = t.tipo;
    p.spescont = t.spessore;
    p.colcont = t.colore;
}

// The outline's keys, in the order the renderers read them.
template <class L> TrattoLetto LeggiTrattoDa(const L &l)
{
    TrattoLetto t;
    t.colore = l.Intero(QStringLiteral("|Col="));
    t.tipo = l.Intero(QStringLiteral("|TipoCont="));
    t.spessore = l.Numero(QStringLiteral("|SpesCont="));
    return t;
}

// Outline colour (selection swap, then white as black), line type and pen width.
Tratto TrattoDa(const Cornice &c, const TrattoLetto &l, bool attivo)
{
    Tratto t;
    t.colore = MaiBianco(ColoreSelezione(l.colore, attivo));
    t.tipo = short(l.tipo);
    t.spessore = SpessorePenna(c, l.spessore);
    return t;
}

Tratto LeggiTratto(const Cornice &c, const QString &s, bool attivo)
{
    return TrattoDa(c, LeggiTrattoDa(LettoreStringa{s}), attivo);
}

// nVert of a vertex list: at least one, and within a 16-bit count.
short NumeroVertici(const QString &s)
{
    const qint32 n = LeggiIntero(s, QStringLiteral("|nVert="));
    if (n < 1)
        throw ErroreQuadrel(ErrIndice, QStringLiteral("Indice non compreso nell'intervallo (nVert=%1).").arg(n));
    if (n > ConteggioMassimo)
        throw ErroreQuadrel(ErrOverflow, QStringLiteral("Overflow (nVert=%1).").arg(n));
    return short(n);
}

// The points in device pixels with the printer shift.
void InserisciVertici(const Cornice &c, const QList<QPointF> &punti, ListaVertici &lista)
{
    lista.vertic(short(punti.size()));
    for (qsizetype i = 0; i < punti.size(); ++i)
        lista.inserisci(float(c.X(punti.at(i).x())), float(c.Y(punti.at(i).y())), short(i + 1));
}

// Vertices 1..n of the string, in device pixels with the printer shift, read in one walk
// (PuntiPoligono: a run of vertices the string lacks is one point at the origin).
void LeggiVertici(const Cornice &c, const QString &s, ListaVertici &lista, short n)
{
    std::pair<QString, QString> illeggibile;
    const QList<QPointF> punti = PuntiPoligono(s, n, &illeggibile);
    if (punti.isEmpty() && !illeggibile.first.isEmpty())
        throw ErroreQuadrel(ErrTipo, QStringLiteral("Tipo non corrispondente (%1\"%2\").")
                                         .arg(illeggibile.first.mid(1), illeggibile.second));
    InserisciVertici(c, punti, lista);
}

// The same from a string walked ahead: nVert out of its range or a value that does not read
// leave the command to its renderer.
QList<QPointF> PuntiLetti(const CampiComando &campi, qint32 n)
{
    if (n < 1 || n > ConteggioMassimo)
        throw ComandoNonCompilato();
    std::pair<QString, QString> illeggibile;
    QList<QPointF> punti = campi.PuntiPoligono(n, &illeggibile);
    if (punti.isEmpty() && !illeggibile.first.isEmpty())
        throw ComandoNonCompilato();
    return punti;
}

// Fill code and mask mode of rectangles and surfaces: -1 is a solid fill in mask-pen mode.
void CampituraDa(qint32 codice, short &campitura, bool &maschera)
{
    maschera = codice == -1;
    campitura = maschera ? short(6) : short(codice);
}

void LeggiCampitura(const QString &s, short &campitura, bool &maschera)
{
    CampituraDa(LeggiIntero(s, QStringLiteral("|Campitura=")), campitura, maschera);
}

// Fill 8, a picture, reads its picture as it draws: a command with it is left to its renderer.
qint32 CampituraSenzaMotivo(qint32 codice)
{
    if (codice != -1 && short(codice) == 8)
        throw ComandoNonCompilato();
    return codice;
}

// Three points of an arc on one line, or two of them on one place: the area of the triangle
// they make is within the rounding of the numbers written (a billionth of the square of its
// longest side).
bool Allineati(QPointF a, QPointF b, QPointF c)
{
    const double ux = b.x() - a.x(), uy = b.y() - a.y();
    const double vx = c.x() - a.x(), vy = c.y() - a.y();
    const double wx = c.x() - b.x(), wy = c.y() - b.y();
    const double lato = std::max({ux * ux + uy * uy, vx * vx + vy * vy, wx * wx + wy * wy});
    return !(std::fabs(ux * vy - uy * vx) > 1e-9 * lato);
}

// Screen pixels per inch, by which a picture's own size becomes millimetres.
double DpiSchermo()
{
    const QScreen *schermo = QGuiApplication::primaryScreen();
    return schermo && schermo->logicalDotsPerInchX() > 0 ? schermo->logicalDotsPerInchX() : 96.0;
}

// A picture fill read from a file or pasted from another program: the picture itself was
// never stored with the string, only a number that named it while it was loaded; a file read
// again in the same run has lost it as well.
QString TestoMotivoPerduto()
{
    return QStringLiteral("Una figura (superficie, rettangolo o cerchio) è campita con un'immagine che non è stata "
                          "salvata con essa: il file del modello, come gli appunti, conserva solo il riferimento "
                          "all'immagine, non l'immagine stessa, quindi la figura si disegna senza campitura.\n"
                          "Per riaverla, scegliere di nuovo l'immagine nelle proprietà della figura.");
}

// The picture of fill 8 (surfaces, rectangles and circles alike), at the size it keeps on the
// sheet; a number that came from elsewhere names none and says so once.
void LeggiMotivo(clsModStampa &cls, const Cornice &c, const QString &s, short campitura, MotivoCampitura &m)
{
    if (campitura != 8)
        return;
    const qint32 motivo = LeggiIntero(s, QStringLiteral("|hBrush="));
    m.hBmp = MotivoRegistrato(motivo);
    m.scalaMotivo = c.LunghezzaX(25.4 / DpiSchermo());
    if (MotivoPerduto(motivo))
        MostraUnaVolta(cls, TestoMotivoPerduto());
}

} // namespace

QSizeF MisuraImmagineDisegnata(QSize propria, double l, double h, double pxPerMmX, double pxPerMmY,
                               const QTransform &dispositivo)
{
    const double mmPerPx = 25.4 / DpiSchermo();
    const bool misuraPropria = l == 0.0 && h == 0.0;
    const double lx = misuraPropria ? propria.width() * mmPerPx : l;
    const double ly = misuraPropria ? propria.height() * mmPerPx : h;
    return dispositivo.mapRect(QRectF(0.0, 0.0, std::fabs(lx * pxPerMmX), std::fabs(ly * pxPerMmY))).size();
}

namespace {

// The first closed field of key `chiave` in `specifica`, as the key readers find it in a string
// as it stands (null when there is none), read without being counted: the renderer counts it
// when it reads it.
QString CampoNonContato(QStringView specifica, QStringView chiave)
{
    qsizetype inizio = -1, uguale = -1;
    for (qsizetype i = 0; i < specifica.size(); ++i) {
        const QChar c = specifica.at(i);
        if (c == u'|') {
            if (inizio >= 0 && uguale >= 0 && specifica.mid(inizio + 1, uguale - inizio - 1) == chiave)
                return specifica.mid(uguale + 1, i - uguale - 1).toString();
            inizio = i;
            uguale = -1;
        } else if (c == u'=' && uguale < 0 && inizio >= 0) {
            uguale = i;
        }
    }
    return QString();
}

} // namespace

std::optional<ImmagineAttesa> ImmagineDelComando(const QString &specifica, const SuperficieDisegno &superficie)
{
    const std::optional<double> l = NumeroValore(CampoNonContato(specifica, u"L"));
    const std::optional<double> h = NumeroValore(CampoNonContato(specifica, u"H"));
    const QString file = CampoNonContato(specifica, u"Percorso").trimmed();
    if (!l || !h || file.isEmpty())
        return std::nullopt;
    const double pxPerMmX = superficie.pxPerMmX, pxPerMmY = superficie.pxPerMmY;
    const QTransform dispositivo = superficie.pittore ? superficie.pittore->deviceTransform() : QTransform();
    return ImmagineAttesa{file,
                          [l = *l, h = *h, pxPerMmX, pxPerMmY, dispositivo](QSize propria) {
                              return MisuraImmagineDisegnata(propria, l, h, pxPerMmX, pxPerMmY, dispositivo);
                          },
                          0};
}

void DisegnaLineaLetta(Cornice &c, const DatiLinea &d, bool attivo)
{
    const Tratto t = TrattoDa(c, d.tratto, attivo);
    polilinea p;
    p.DC = c.pittore();
    p.vertic(2);
    p.inserisci(float(c.X(d.x1)), float(c.Y(d.y1)), 1);
    p.inserisci(float(c.X(d.x2)), float(c.Y(d.y2)), 2);
    p.trattcont = t.tipo;
    p.spescont = float(PixelIntero(t.spessore));
    p.colcont = t.colore;
    p.disPolyline();
}

namespace {

template <class L> DatiLinea LeggiLineaDa(const L &l)
{
    DatiLinea d;
    d.x1 = l.Numero(QStringLiteral("|x1="));
    d.y1 = l.Numero(QStringLiteral("|y1="));
    d.x2 = l.Numero(QStringLiteral("|x2="));
    d.y2 = l.Numero(QStringLiteral("|y2="));
    d.tratto = LeggiTrattoDa(l);
    return d;
}

// Circle keys before the fill's picture, and after it.
template <class L> void LeggiCerchioDa(const L &l, DatiCerchio &d)
{
    d.x1 = l.Numero(QStringLiteral("|x1="));
    d.y1 = l.Numero(QStringLiteral("|y1="));
    d.x2 = l.Numero(QStringLiteral("|x2="));
    d.y2 = l.Numero(QStringLiteral("|y2="));
    d.campitura = short(l.Intero(QStringLiteral("|Campitura=")));
}
template <class L> void LeggiCerchioDopoMotivo(const L &l, DatiCerchio &d)
{
    d.colCampitura = l.Intero(QStringLiteral("|ColCamp="));
    d.tratto = LeggiTrattoDa(l);
}

// The circle drawn, its fill's picture already given to it (LeggiMotivo).
void DisegnaCerchio(Cornice &c, const DatiCerchio &d, bool attivo, Cerchio &cerchio)
{
    // Both coordinates with the horizontal scale, so that the circle stays round.
    const auto px = [&](double mm, double shift) { return float((mm + shift) * c.superficie.pxPerMmX); };
    cerchio.DC = c.pittore();
    cerchio.Xcentro = px(d.x1, c.dx);
    cerchio.Ycentro = px(d.y1, c.dy);
    cerchio.Xpunto = px(d.x2, c.dx);
    cerchio.YPunto = px(d.y2, c.dy);
    cerchio.campitura = short(d.campitura);
    cerchio.colocampitura = MaiBianco(ColoreSelezione(d.colCampitura, attivo));
    ApplicaTratto(cerchio, TrattoDa(c, d.tratto, attivo));
    cerchio.discerchio();
}

} // namespace

DatiLinea LeggiLinea(const CampiComando &campi)
{
    return LeggiLineaDa(LettoreCampi{campi});
}

void clsModStampa::stampaLinea(QString &Specifica, bool attivo)
{
    const QString s = Specifica;
    EseguiRenderer(*this, QStringLiteral("Linea"), QStringLiteral("Errore nella Stampa della Linea."), s,
                   [&](Cornice &c) { DisegnaLineaLetta(c, LeggiLineaDa(LettoreStringa{s}), attivo); });
}

void DisegnaPolilineaLetta(Cornice &c, const DatiPolilinea &d, bool attivo)
{
    polilinea p;
    p.DC = c.pittore();
    InserisciVertici(c, d.punti, p);
    ApplicaTratto(p, TrattoDa(c, d.tratto, attivo));
    p.disPolyline();
}

DatiPolilinea LeggiPolilinea(const CampiComando &campi)
{
    const LettoreCampi l{campi};
    DatiPolilinea d;
    d.punti = PuntiLetti(campi, l.Intero(QStringLiteral("|nVert=")));
    d.tratto = LeggiTrattoDa(l);
    return d;
}

void clsModStampa::stampaPolilinea(QString &Specifica, bool attivo)
{
    const QString s = Specifica;
    EseguiRenderer(*this, QStringLiteral("Polilinea"), QStringLiteral("Errore nella Stampa della Polilinea."), s,
                   [&](Cornice &c) {
                       polilinea p;
                       p.DC = c.pittore();
                       LeggiVertici(c, s, p, NumeroVertici(s));
                       ApplicaTratto(p, LeggiTratto(c, s, attivo));
                       p.disPolyline();
                   });
}

void DisegnaCerchioLetto(Cornice &c, const DatiCerchio &d, bool attivo)
{
    Cerchio cerchio;
    DisegnaCerchio(c, d, attivo, cerchio);
}

DatiCerchio LeggiCerchio(const CampiComando &campi)
{
    const LettoreCampi l{campi};
    DatiCerchio d;
    LeggiCerchioDa(l, d);
    CampituraSenzaMotivo(d.campitura);
    LeggiCerchioDopoMotivo(l, d);
    return d;
}

void clsModStampa::stampacerchio(QString &Specifica, bool attivo)
{
    const QString s = Specifica;
    EseguiRenderer(
        *this, QStringLiteral("Cerchio"), QStringLiteral("Errore nella Stampa del Cerchio."), s, [&](Cornice &c) {
            const LettoreStringa l{s};
            DatiCerchio d;
            Cerchio cerchio;
            LeggiCerchioDa(l, d);
            LeggiMotivo(*this, c, s, short(d.campitura), cerchio);
            LeggiCerchioDopoMotivo(l, d);
            DisegnaCerchio(c, d, attivo, cerchio);
        });
}

void clsModStampa::stampaarco(QString &Specifica, bool attivo)
{
    const QString s = Specifica;
    // An arc refused for a value beyond the limits has failed as much as one that overflows.
    if (ValoreFuoriLimiti(QStringLiteral("Arco"), s))
        errStampa = true;
    EseguiRenderer(*this, QStringLiteral("Arco"), QStringLiteral("Errore nella Stampa dell'Arco."), s, [&](Cornice &c) {
        try {
            namespace G = ModuloFunzioniGeometria;
            const QPointF q1(LeggiNumero(s, QStringLiteral("|x1=")), LeggiNumero(s, QStringLiteral("|y1=")));
            const QPointF q2(LeggiNumero(s, QStringLiteral("|x2=")), LeggiNumero(s, QStringLiteral("|y2=")));
            const QPointF q3(LeggiNumero(s, QStringLiteral("|x3=")), LeggiNumero(s, QStringLiteral("|y3=")));
            const G::Punto p1{float(q1.x()), float(q1.y())};
            const G::Punto p2{float(q2.x()), float(q2.y())};
            const G::Punto p3{float(q3.x()), float(q3.y())};
            const Tratto t = LeggiTratto(c, s, attivo);
            // Three points on one line fix no circle: nothing is drawn for them, and that is no
            // error of the page. They are judged on the sheet, in millimetres as written: once
            // turned into pixels of single precision a rounding moves one off the line, and the
            // circle through them would lie beyond any sheet.
            if (Allineati(q1, q2, q3))
                return;
            Arco a;
            a.DC = c.pittore();
            a.p1x = float(c.X(p1.x));
            a.p1y = float(c.Y(p1.y));
            a.p2x = float(c.X(p2.x));
            a.p2y = float(c.Y(p2.y));
            a.p3x = float(c.X(p3.x));
            a.p3y = float(c.Y(p3.y));
            ApplicaTratto(a, t);
            a.Disarco();
        } catch (...) {
            errStampa = true;
            throw;
        }
    });
}

namespace {

// Fill code and fill colour of a surface or a rectangle read ahead, after its vertices.
template <class D> D PoligonoLetto(const CampiComando &campi, qint32 vertici)
{
    const LettoreCampi l{campi};
    D d;
    d.punti = PuntiLetti(campi, vertici);
    d.campitura = CampituraSenzaMotivo(l.Intero(QStringLiteral("|Campitura=")));
    d.colCampitura = l.Intero(QStringLiteral("|ColCamp="));
    d.tratto = LeggiTrattoDa(l);
    return d;
}

} // namespace

DatiSuperficie LeggiSuperficie(const CampiComando &campi)
{
    return PoligonoLetto<DatiSuperficie>(campi, LettoreCampi{campi}.Intero(QStringLiteral("|nVert=")));
}

void DisegnaSuperficieLetta(Cornice &c, const DatiSuperficie &d, bool attivo)
{
    superficie sup;
    sup.DC = c.pittore();
    InserisciVertici(c, d.punti, sup);
    CampituraDa(d.campitura, sup.campitura, sup.mascheraPenna);
    sup.colocampitura = ColoreSelezione(d.colCampitura, attivo);
    ApplicaTratto(sup, TrattoDa(c, d.tratto, attivo));
    sup.DisSup();
}

DatiRettangolo LeggiRettangolo(const CampiComando &campi)
{
    return PoligonoLetto<DatiRettangolo>(campi, 4);
}

void DisegnaRettangoloLetto(Cornice &c, const DatiRettangolo &d, bool attivo)
{
    Rettangolo r;
    r.DC = c.pittore();
    InserisciVertici(c, d.punti, r);
    CampituraDa(d.campitura, r.campitura, r.mascheraPenna);
    r.colocampitura = MaiBianco(ColoreSelezione(d.colCampitura, attivo));
    ApplicaTratto(r, TrattoDa(c, d.tratto, attivo));
    r.disrettangolo();
}

void clsModStampa::stampaSuperficie(QString &Specifica, bool attivo)
{
    const QString s = Specifica;
    EseguiRenderer(*this, QStringLiteral("Superficie"), QStringLiteral("Errore nella Stampa della Superficie."), s,
                   [&](Cornice &c) {
                       superficie sup;
                       sup.DC = c.pittore();
                       LeggiVertici(c, s, sup, NumeroVertici(s));
                       LeggiCampitura(s, sup.campitura, sup.mascheraPenna);
                       LeggiMotivo(*this, c, s, sup.campitura, sup);
                       // A surface keeps a white fill: it can blank out what lies below.
                       sup.colocampitura = ColoreSelezione(LeggiIntero(s, QStringLiteral("|ColCamp=")), attivo);
                       ApplicaTratto(sup, LeggiTratto(c, s, attivo));
                       sup.DisSup();
                   });
}

void clsModStampa::StampaRettangolo(QString &Specifica, bool attivo)
{
    const QString s = Specifica;
    EseguiRenderer(
        *this, QStringLiteral("Rettangolo"), QStringLiteral("Errore nella Stampa del Rettangolo."), s, [&](Cornice &c) {
            Rettangolo r;
            r.DC = c.pittore();
            LeggiVertici(c, s, r, 4);
            LeggiCampitura(s, r.campitura, r.mascheraPenna);
            LeggiMotivo(*this, c, s, r.campitura, r);
            r.colocampitura = MaiBianco(ColoreSelezione(LeggiIntero(s, QStringLiteral("|ColCamp=")), attivo));
            ApplicaTratto(r, LeggiTratto(c, s, attivo));
            r.disrettangolo();
        });
}

void clsModStampa::StampaImmagine(QString &Specifica, bool attivo)
{
    const QString s = Specifica;
    EseguiRenderer(
        *this, QStringLiteral("Immagine"), QStringLiteral("Errore nella Stampa dell'Immagine."), s, [&](Cornice &c) {
            const double x1 = LeggiNumero(s, QStringLiteral("|x1="));
            const double y1 = LeggiNumero(s, QStringLiteral("|y1="));
            double l = LeggiNumero(s, QStringLiteral("|L="));
            double h = LeggiNumero(s, QStringLiteral("|H="));
            const QString percorso = LeggiTesto(s, QStringLiteral("|Percorso="));
            const QString file = percorso.trimmed();
            // A picture that cannot be loaded: a frame in its place on screen, and the reason
            // shown once per document (once per print job on the printer), not at each repaint.
            const auto mancante = [&](const QString &messaggio) {
                if (!c.stampante() && (l != 0.0 || h != 0.0)) {
                    SpendiLavoro(3);
                    QPainter &p = *c.pittore();
                    p.setRenderHint(QPainter::Antialiasing, false);
                    p.setPen(QPen(ColoreDaRGB(attivo ? GrigioSelezione : VerdeSelezione), UnPixelDiTratto(c)));
                    p.setBrush(Qt::NoBrush);
                    const QRectF r = QRectF(c.X(x1), c.Y(y1), c.LunghezzaX(l), c.LunghezzaY(h)).normalized();
                    p.drawRect(r);
                    p.drawLine(r.topLeft(), r.bottomRight());
                    p.drawLine(r.topRight(), r.bottomLeft());
                }
                MostraUnaVolta(*this, messaggio);
            };
            // Only a regular file is read: a device never ends and a named pipe waits for a
            // writer; neither is opened.
            if (file.isEmpty()) {
                mancante(QStringLiteral("L'Immagine non indica il file da stampare."));
                return;
            }
            if (const QString motivo = MotivoFileImmagine(file); !motivo.isEmpty()) {
                mancante(QStringLiteral("L'Immagine specificata: %1, %2").arg(percorso, motivo));
                return;
            }

            // Decoded at no more pixels than this output draws it at (as the page drawing asks
            // for it ahead, ImmagineDelComando).
            const QTransform dispositivo = c.pittore()->deviceTransform();
            const ImmagineLetta letta = LeggiImmagine(file, [&](QSize propria) {
                return MisuraImmagineDisegnata(propria, l, h, c.superficie.pxPerMmX, c.superficie.pxPerMmY,
                                               dispositivo);
            });
            const QImage &immagine = letta.immagine;
            if (immagine.isNull()) {
                mancante(QStringLiteral("Errore nella stampa dell'Immagine specificata: %1\n\n%2")
                             .arg(percorso, letta.errore));
                return;
            }
            if (l == 0.0 && h == 0.0) {
                // The picture's own size, as the screen shows it.
                const double mmPerPx = 25.4 / DpiSchermo();
                l = letta.propria.width() * mmPerPx;
                h = letta.propria.height() * mmPerPx;
            }
            // A negative width or height lays the picture the other way from its corner,
            // mirrored as the sign says: L=-40 spans the 40 mm left of x1, its right side left.
            const QRectF riquadro(c.X(x1), c.Y(y1), c.LunghezzaX(l), c.LunghezzaY(h));
            {
                QPainter &p = *c.pittore();
                // Each painting is charged for the pixels it covers, every time, whatever made the
                // copy (an array, a grid, another page): the output's own where it lays them, at
                // the preview's 100 % on the printer and the PDF, which lay none.
                const QPaintDevice &dispositivo = *p.device();
                SpendiLavoro(LavoroPittura(p.deviceTransform().mapRect(riquadro),
                                           QSizeF(dispositivo.width(), dispositivo.height()), QuotaPixelDipinto(p)));
                p.save();
                p.translate(riquadro.topLeft());
                p.scale(l < 0.0 ? -1.0 : 1.0, h < 0.0 ? -1.0 : 1.0);
                p.drawImage(QRectF(0.0, 0.0, std::fabs(riquadro.width()), std::fabs(riquadro.height())), immagine);
                p.restore();
            }
            if (!attivo) {
                QPainter &p = *c.pittore();
                p.setPen(QPen(ColoreDaRGB(VerdeSelezione), 3.0 * UnPixelDiTratto(c)));
                p.setBrush(Qt::NoBrush);
                p.drawRect(riquadro.normalized());
            }
        });
}
