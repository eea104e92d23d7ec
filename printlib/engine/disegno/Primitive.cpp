// Drawing primitives in device pixels: lines, polylines, arcs, circles, surfaces, texts and
// pictures, each leaving the painter as it found it.
#include "Primitive.h"

#include "FacciaBarreEAN.h"
#include "LavoroPagina.h"
#include "clsModStampa.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPainter>
#include <QPolygon>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

namespace {

constexpr int ErrOverflow = 6;
constexpr double RisoluzioneBase = 96.0; // dashes and hatches are drawn as on a 96 dpi screen

// Device pixels per pixel of a 96 dpi screen, so that pitches measure the same everywhere.
double FattorePasso(const QPainter &p)
{
    const QPaintDevice *dev = p.device();
    const int dpi = dev ? dev->logicalDpiY() : 0;
    return dpi > 0 ? dpi / RisoluzioneBase : 1.0;
}

// Puts back pen, brush, font, transform and composition mode whatever way drawing ends.
class StatoSalvato
{
public:
    explicit StatoSalvato(QPainter &p) : m_p(p) { m_p.save(); }
    ~StatoSalvato() { m_p.restore(); }
    StatoSalvato(const StatoSalvato &) = delete;
    StatoSalvato &operator=(const StatoSalvato &) = delete;

private:
    QPainter &m_p;
};

// Puts back what a primitive changes of the painter (the parts named) whatever way drawing
// ends: a shape drawn alone needs no copy of the painter's whole state.
class PartiSalvate
{
public:
    enum Parte { Penna = 1, Pennello = 2, Carattere = 4, Trasformazione = 8, Composizione = 16 };
    PartiSalvate(QPainter &p, int parti) : m_p(p), m_parti(parti)
    {
        if (m_parti & Penna)
            m_penna = p.pen();
        if (m_parti & Pennello)
            m_pennello = p.brush();
        if (m_parti & Carattere)
            m_carattere = p.font();
        if (m_parti & Trasformazione)
            m_trasformazione = p.transform();
        if (m_parti & Composizione)
            m_composizione = p.compositionMode();
    }
    ~PartiSalvate()
    {
        if (m_parti & Composizione)
            m_p.setCompositionMode(m_composizione);
        if (m_parti & Trasformazione)
            m_p.setTransform(m_trasformazione);
        if (m_parti & Carattere)
            m_p.setFont(m_carattere);
        if (m_parti & Pennello)
            m_p.setBrush(m_pennello);
        if (m_parti & Penna)
            m_p.setPen(m_penna);
    }
    PartiSalvate(const PartiSalvate &) = delete;
    PartiSalvate &operator=(const PartiSalvate &) = delete;

private:
    QPainter &m_p;
    const int m_parti;
    QPen m_penna;
    QBrush m_pennello;
    QFont m_carattere;
    QTransform m_trasformazione;
    QPainter::CompositionMode m_composizione = QPainter::CompositionMode_SourceOver;
};

QPen Penna(const QPainter &p, short tratto, float spessore, qint32 colore)
{
    const int larghezza = PixelIntero(spessore);
    QPen penna(ColoreDaRGB(colore), qMax(0, larghezza), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Gaps and dashes in pixels of a 96 dpi screen; Qt counts them in pen widths.
    QList<qreal> schema;
    switch (tratto) {
    case 1: schema = {18, 6}; break;
    case 2: schema = {3, 3}; break;
    case 3: schema = {9, 6, 3, 6}; break;
    case 4: schema = {9, 3, 3, 3, 3, 3}; break;
    case 5: return QPen(Qt::NoPen);
    default: break;
    }
    if (!schema.isEmpty()) {
        const qreal k = FattorePasso(p) / qMax(1, larghezza);
        for (qreal &v : schema)
            v *= k;
        penna.setDashPattern(schema);
        penna.setCapStyle(Qt::FlatCap);
    }
    return penna;
}

QBrush Pennello(const QPainter &p, short campitura, qint32 colore, const QImage *motivo)
{
    static constexpr Qt::BrushStyle Tratteggi[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                   Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    if (campitura >= 0 && campitura <= 5) {
        QBrush b(ColoreDaRGB(colore), Tratteggi[campitura]);
        const double k = FattorePasso(p);
        b.setTransform(QTransform::fromScale(k, k));
        return b;
    }
    if (campitura == 6)
        return QBrush(ColoreDaRGB(colore));
    if (campitura == 8 && motivo && !motivo->isNull())
        return QBrush(*motivo);
    return QBrush(Qt::NoBrush);
}

// The brush of a filled shape: its picture, at the size it keeps on the sheet, for fill 8.
QBrush PennelloConMotivo(const QPainter &p, short campitura, qint32 colore, const MotivoCampitura &motivo)
{
    QBrush pennello = Pennello(p, campitura, colore, &motivo.hBmp);
    if (pennello.style() == Qt::TexturePattern)
        pennello.setTransform(QTransform::fromScale(motivo.scalaMotivo, motivo.scalaMotivo));
    return pennello;
}

// The fill and outline combined with the surface below by AND of the colours. Only pixel
// surfaces (the preview, bitmaps) can do it; a vector output such as the PDF printer has no
// such mode and gets a plain fill.
bool SuperficieDiPixel(const QPainter &p)
{
    const QPaintDevice *dev = p.device();
    const int tipo = dev ? dev->devType() : 0;
    return tipo == QInternal::Image || tipo == QInternal::Pixmap || tipo == QInternal::Widget;
}

void ModoMaschera(QPainter &p)
{
    if (SuperficieDiPixel(p))
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
}

// The part of the output a shape can show: the device's surface in the painter's coordinates,
// within its clip when it has one. Nothing is drawn outside it, so no hatch line is made there.
QRectF AreaVisibile(const QPainter &dc)
{
    const QPaintDevice *dev = dc.device();
    QRectF area = dev ? QRectF(0, 0, dev->width(), dev->height()) : QRectF();
    bool invertibile = false;
    const QTransform inversa = dc.deviceTransform().inverted(&invertibile);
    area = invertibile ? inversa.mapRect(area) : QRectF();
    if (dc.hasClipping())
        area = area.intersected(dc.clipBoundingRect());
    return area;
}

// True when the hatch of `pennello` is drawn as lines (TratteggioComeLinee) on this output.
bool TratteggioDaLinee(const QPainter &dc, const QBrush &pennello)
{
    const Qt::BrushStyle stile = pennello.style();
    return !SuperficieDiPixel(dc) && stile >= Qt::HorPattern && stile <= Qt::DiagCrossPattern;
}

// Vector outputs (the printer, PDF) draw pattern brushes at their own device pitch and
// ignore the brush's scale, which makes hatches a blur on paper. There the hatch is drawn
// as lines clipped to the shape, at the pitch the pattern has on a bitmap, and only over the
// part of the shape that lies on the sheet: a shape larger than the sheet gets the sheet's
// lines, not its own. Each line spends a unit of the page's work, all of them before the first
// is drawn.
// Returns true when it drew the hatch; the caller then draws the outline without fill.
bool TratteggioComeLinee(QPainter &dc, const QPainterPath &forma, const QBrush &pennello)
{
    const Qt::BrushStyle stile = pennello.style();
    if (!TratteggioDaLinee(dc, pennello))
        return false;
    const double k = FattorePasso(dc);
    const double passo = 8.0 * k;
    const QRectF r = forma.boundingRect().intersected(AreaVisibile(dc));
    if (r.isEmpty())
        return true;
    const auto primo = [passo](double v) { return std::floor(v / passo) * passo; };
    const auto linee = [&](double da, double a) { return da > a ? 0.0 : std::floor((a - primo(da)) / passo) + 1.0; };
    const bool orizzontali = stile == Qt::HorPattern || stile == Qt::CrossPattern;
    const bool verticali = stile == Qt::VerPattern || stile == Qt::CrossPattern;
    const bool avanti = stile == Qt::FDiagPattern || stile == Qt::DiagCrossPattern;
    const bool indietro = stile == Qt::BDiagPattern || stile == Qt::DiagCrossPattern;
    const double totale = (orizzontali ? linee(r.top(), r.bottom()) : 0.0)
        + (verticali ? linee(r.left(), r.right()) : 0.0)
        + (avanti ? linee(r.top() - r.right(), r.bottom() - r.left()) : 0.0)
        + (indietro ? linee(r.top() + r.left(), r.bottom() + r.right()) : 0.0);
    SpendiLavoro(qint64(std::min(totale, 1e15)));
    StatoSalvato stato(dc);
    dc.setClipPath(forma, Qt::IntersectClip);
    dc.setPen(QPen(pennello.color(), k, Qt::SolidLine, Qt::FlatCap));
    dc.setBrush(Qt::NoBrush);
    if (orizzontali)
        for (double y = primo(r.top()); y <= r.bottom(); y += passo)
            dc.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    if (verticali)
        for (double x = primo(r.left()); x <= r.right(); x += passo)
            dc.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    // Diagonals y = x + c and y = -x + c, c on the pitch.
    if (avanti)
        for (double c = primo(r.top() - r.right()); c <= r.bottom() - r.left(); c += passo)
            dc.drawLine(QPointF(r.left(), r.left() + c), QPointF(r.right(), r.right() + c));
    if (indietro)
        for (double c = primo(r.top() + r.left()); c <= r.bottom() + r.right(); c += passo)
            dc.drawLine(QPointF(r.left(), c - r.left()), QPointF(r.right(), c - r.right()));
    return true;
}

// The same, the shape's outline made by `forma` only when the hatch is drawn as lines.
template <class Forma> bool TratteggioComeLineeDi(QPainter &dc, Forma &&forma, const QBrush &pennello)
{
    if (!TratteggioDaLinee(dc, pennello))
        return false;
    return TratteggioComeLinee(dc, forma(), pennello);
}

void DisegnaPoligono(QPainter *dc, const QPolygon &punti, const QPen &penna, const QBrush &pennello, bool maschera)
{
    if (!dc || punti.isEmpty())
        return;
    const PartiSalvate stato(*dc, PartiSalvate::Penna | PartiSalvate::Pennello
                                      | (maschera ? PartiSalvate::Composizione : 0));
    if (maschera)
        ModoMaschera(*dc);
    const bool tratteggiato = TratteggioComeLineeDi(
        *dc,
        [&] {
            QPainterPath forma;
            forma.setFillRule(Qt::OddEvenFill);
            forma.addPolygon(QPolygonF(punti));
            forma.closeSubpath();
            return forma;
        },
        pennello);
    dc->setPen(penna);
    dc->setBrush(tratteggiato ? QBrush(Qt::NoBrush) : pennello);
    dc->drawPolygon(punti, Qt::OddEvenFill);
}

} // namespace

QColor ColoreDaRGB(qint32 rgb)
{
    const quint32 v = quint32(rgb);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

int PixelIntero(double v)
{
    if (!std::isfinite(v) || v >= double(std::numeric_limits<int>::max())
        || v <= double(std::numeric_limits<int>::min()))
        throw ErroreQuadrel(ErrOverflow, QStringLiteral("Overflow"));
    return int(std::nearbyint(v));
}

// ---------------------------------------------------------------- testo

QString testo::TestoDaDisegnare() const
{
    if (nCartesto > 0)
        return stringa_testo.left(nCartesto);
    qsizetype n = stringa_testo.size();
    while (n > 0 && stringa_testo.at(n - 1) == QLatin1Char(' '))
        --n;
    return stringa_testo.left(n);
}

QFont testo::Carattere() const
{
    return CarattereInScala().first;
}

qreal testo::ScalaCarattere() const
{
    return CarattereInScala().second;
}

std::pair<QFont, qreal> testo::CarattereInScala() const
{
    int altezza = PixelIntero(dimens_testo);
    if (altezza == 0)
        altezza = 1;
    // Texts on a page come one after the other in a handful of fonts: the last font made is kept
    // with everything it was made from, and given again for the same.
    struct Fatto
    {
        QString faccia;
        int altezza = 0;
        bool grassetto = false, corsivo = false, sottolineato = false, barrato = false;
        int dpi = -1;
        QFont font;
        qreal scala = 1.0;
    };
    // Never destroyed: a font outliving the application at exit must not be released then.
    static thread_local Fatto &ultimo = *new Fatto;
    const QPaintDevice *dispositivoUsato = DC ? DC->device() : nullptr;
    const int dpiUsato = dispositivoUsato ? dispositivoUsato->logicalDpiY() : 0;
    if (ultimo.dpi == dpiUsato && ultimo.altezza == altezza && ultimo.grassetto == bold_testo
        && ultimo.corsivo == corsivo_testo && ultimo.sottolineato == sottolineato_testo
        && ultimo.barrato == barrato_testo && ultimo.faccia == m_carattere)
        return {ultimo.font, ultimo.scala};
    QFont f(m_carattere.trimmed());
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setBold(bold_testo);
    f.setItalic(corsivo_testo);
    f.setUnderline(sottolineato_testo);
    f.setStrikeOut(barrato_testo);
    int em = qAbs(altezza);
    f.setPixelSize(qMin(em, PixelCarattereMassimo));
    if (altezza > 0) {
        // A positive height is the whole cell (ascent + descent): find the em that gives it.
        // The cell of a 1000-pixel em, kept per face and device resolution: a page draws
        // thousands of texts in a handful of faces.
        static thread_local QHash<QString, double> celle;
        const QPaintDevice *dispositivo = DC ? DC->device() : nullptr;
        const QString chiave = f.family() + QLatin1Char(f.bold() ? 'B' : '-') + QLatin1Char(f.italic() ? 'I' : '-')
            + QString::number(dispositivo ? dispositivo->logicalDpiY() : 0);
        auto trovata = celle.constFind(chiave);
        if (trovata == celle.constEnd()) {
            QFont campione(f);
            campione.setPixelSize(1000);
            const QFontMetricsF fm(campione, dispositivo);
            if (celle.size() > 256)
                celle.clear();
            trovata = celle.insert(chiave, fm.ascent() + fm.descent());
        }
        const double cella = *trovata;
        if (cella > 0)
            em = qMax(1, PixelIntero(altezza * 1000.0 / cella));
    }
    // Beyond the em the font engine draws right, the font of that em drawn scaled.
    f.setPixelSize(qMin(em, PixelCarattereMassimo));
    const qreal scala = em > PixelCarattereMassimo ? qreal(em) / PixelCarattereMassimo : 1.0;
    ultimo = Fatto{m_carattere, altezza, bold_testo, corsivo_testo, sottolineato_testo, barrato_testo, dpiUsato, f,
                   scala};
    return {f, scala};
}

qreal LarghezzaTesto(const QFont &f, const QString &t, const QPaintDevice *dispositivo)
{
    struct Chiave
    {
        QFont font;
        QString testo;
        int dpi;
        bool operator==(const Chiave &o) const { return dpi == o.dpi && testo == o.testo && font == o.font; }
    };
    struct Hash
    {
        size_t operator()(const Chiave &k) const { return qHashMulti(0, k.font, k.testo, k.dpi); }
    };
    // Never destroyed: fonts outliving the application at exit must not be released then.
    static thread_local std::unordered_map<Chiave, qreal, Hash> &misure = *new std::unordered_map<Chiave, qreal, Hash>;
    Chiave chiave{f, t, dispositivo ? dispositivo->logicalDpiY() : 0};
    if (const auto trovata = misure.find(chiave); trovata != misure.end())
        return trovata->second;
    const qreal larghezza = QFontMetricsF(f, dispositivo).horizontalAdvance(t);
    if (misure.size() >= 256)
        misure.clear();
    misure.emplace(std::move(chiave), larghezza);
    return larghezza;
}

int testo::EmBarre() const
{
    constexpr double CellaPerEm = 22.388 / 20.0;
    const double em = dimens_testo > 0 ? dimens_testo / CellaPerEm : -double(dimens_testo);
    return qMax(1, PixelIntero(em));
}

namespace {

// Device pixels per dot the bars of a barcode must cover whole: the printer's own pixels
// (its dots; a PDF's fine grid); 0 elsewhere, where a screen or a bitmap shows the symbol
// at its size in millimetres.
double PuntoDiStampa(const QPainter *dc)
{
    const QPaintDevice *dev = dc ? dc->device() : nullptr;
    return dev && dev->devType() == QInternal::Printer ? 1.0 : 0.0;
}

} // namespace

qreal testo::ModuloBarre() const
{
    const qreal modulo = qreal(EmBarre()) / FacciaBarreEAN::ModuliPerEm;
    const double punto = PuntoDiStampa(DC);
    if (punto <= 0.0)
        return modulo;
    // Two dots at least: a bar or a space of a single dot does not print true (a 203 dpi label
    // printer would make the default 0,176 mm module one dot of 0,125 mm).
    return std::max(2.0, std::round(modulo / punto)) * punto;
}

void testo::dis_testo() const
{
    if (!DC)
        return;
    const QString t = TestoDaDisegnare();
    const bool barre =
        m_carattere.trimmed().compare(QString::fromUtf16(FacciaBarreEAN::NomeFaccia), Qt::CaseInsensitive) == 0;
    // A text changes the painter's place, font and pen; the bars whatever they draw with.
    std::optional<StatoSalvato> tutto;
    std::optional<PartiSalvate> parti;
    if (barre)
        tutto.emplace(*DC);
    else
        parti.emplace(*DC, PartiSalvate::Trasformazione | PartiSalvate::Carattere | PartiSalvate::Penna);
    DC->translate(PixelIntero(pos_testox), PixelIntero(pos_testoy));
    // The baseline angle counts in tenths of a degree.
    DC->rotate(-std::round(ang_testo * 10.0) / 10.0);
    const QColor colore = ColoreDaRGB(colore_testo);

    if (barre) {
        const FacciaBarreEAN::Impaginazione layout = FacciaBarreEAN::Impagina(t);
        SpendiLavoro(qMax<qint64>(1, layout.barre.size() + layout.cifre.size()));
        const qreal modulo = ModuloBarre();
        if (opaco_testo)
            DC->fillRect(QRectF(0, 0, layout.larghezza * modulo, FacciaBarreEAN::ModuliPerEm * modulo),
                         ColoreDaRGB(colore_opaco_testo));
        FacciaBarreEAN::Disegna(*DC, layout, QPointF(0, 0), modulo, colore);
        return;
    }

    SpendiLavoro(LavoroTesto(t.size()));
    const auto [f, scala] = CarattereInScala();
    if (scala != 1.0)
        DC->scale(scala, scala);
    const QFontMetricsF fm(f, DC->device());
    if (opaco_testo)
        DC->fillRect(QRectF(0, 0, LarghezzaTesto(f, t, DC->device()), fm.ascent() + fm.descent()),
                     ColoreDaRGB(colore_opaco_testo));
    if (scala != 1.0) {
        // So large, it is drawn as its outline: a PDF viewer may leave out a text set at such a
        // size, never a shape.
        QPainterPath contorno;
        contorno.addText(QPointF(0, fm.ascent()), f, t);
        DC->fillPath(contorno, colore);
        return;
    }
    DC->setFont(f);
    DC->setPen(colore);
    DC->drawText(QPointF(0, fm.ascent()), t);
}

// ---------------------------------------------------------------- Cerchio

void Cerchio::discerchio() const
{
    if (!DC)
        return;
    SpendiLavoro(1);
    const double r = std::hypot(double(Xpunto) - Xcentro, double(YPunto) - Ycentro);
    // Whole pixels, each within 32 bits; their differences in double, which holds them all.
    const double x1 = PixelIntero(Xcentro - r), y1 = PixelIntero(Ycentro - r);
    const double x2 = PixelIntero(Xcentro + r), y2 = PixelIntero(Ycentro + r);
    const PartiSalvate stato(*DC, PartiSalvate::Penna | PartiSalvate::Pennello);
    const QRectF riquadro(x1, y1, x2 - x1, y2 - y1);
    const QBrush pennello = PennelloConMotivo(*DC, campitura, colocampitura, *this);
    const bool tratteggiato = TratteggioComeLineeDi(
        *DC,
        [&] {
            QPainterPath forma;
            forma.addEllipse(riquadro);
            return forma;
        },
        pennello);
    DC->setPen(Penna(*DC, trattcont, spescont, colcont));
    DC->setBrush(tratteggiato ? QBrush(Qt::NoBrush) : pennello);
    DC->drawEllipse(riquadro);
}

// ---------------------------------------------------------------- Arco

bool Arco::Calcola_Xc_Yc_Raggio_arco(float &xc, float &yc, float &raggio) const
{
    // The circle x² + y² + Dx + Ey + F = 0 through the three points, by Cramer's rule.
    const float x1 = p1x, y1 = p1y, x2 = p2x, y2 = p2y, x3 = p3x, y3 = p3y;
    const float m = x1 * (y2 - y3) - y1 * (x2 - x3) + (x2 * y3 - y2 * x3);
    if (m == 0.0f)
        return false;
    const float k1 = -(x1 * x1 + y1 * y1), k2 = -(x2 * x2 + y2 * y2), k3 = -(x3 * x3 + y3 * y3);
    const float d = (k1 * (y2 - y3) - y1 * (k2 - k3) + (y3 * k2 - y2 * k3)) / m;
    const float e = (x1 * (k2 - k3) - k1 * (x2 - x3) + (x2 * k3 - k2 * x3)) / m;
    const float f = (x1 * (y2 * k3 - y3 * k2) - y1 * (x2 * k3 - k2 * x3) + k1 * (x2 * y3 - y2 * x3)) / m;
    xc = -d / 2.0f;
    yc = -e / 2.0f;
    raggio = std::sqrt(d * d / 4.0f + e * e / 4.0f - f);
    return true;
}

void Arco::Disarco() const
{
    if (!DC)
        return;
    float fx = 0, fy = 0, fr = 0;
    if (!Calcola_Xc_Yc_Raggio_arco(fx, fy, fr))
        return; // collinear points: nothing to draw
    SpendiLavoro(1);
    // Whole pixels, each within 32 bits; the sums and differences in double: a centre near
    // the limit less the radius lies beyond it.
    const double xc = PixelIntero(fx), yc = PixelIntero(fy);
    const double r = qMin(PixelIntero(fr), 100000);
    if (r <= 0)
        return;
    // Angles of the two rays as seen on the sheet (y grows downwards), counter-clockwise.
    const double a1 = qRadiansToDegrees(std::atan2(-(PixelIntero(p1y) - yc), PixelIntero(p1x) - xc));
    const double a2 = qRadiansToDegrees(std::atan2(-(PixelIntero(p2y) - yc), PixelIntero(p2x) - xc));
    double ampiezza = std::fmod(a2 - a1, 360.0);
    if (ampiezza <= 0.0)
        ampiezza += 360.0; // the same ray twice draws the whole circle
    const PartiSalvate stato(*DC, PartiSalvate::Penna | PartiSalvate::Pennello);
    DC->setPen(Penna(*DC, trattcont, spescont, colcont));
    DC->setBrush(Qt::NoBrush);
    DC->drawArc(QRectF(xc - r, yc - r, 2.0 * r, 2.0 * r), qRound(a1 * 16.0), qRound(ampiezza * 16.0));
}

// ---------------------------------------------------------------- vertex lists

void ListaVertici::vertic(short n)
{
    n = qMax<short>(0, n);
    // Each vertex is read, converted and drawn: the list spends them when it is sized.
    SpendiLavoro(qMax<qint64>(0, n - m_vertici.size()));
    m_vertici.resize(n);
    m_selezione.resize(n);
}

void ListaVertici::inserisci(float x, float y, short i)
{
    if (i >= 1 && i <= m_vertici.size())
        m_vertici[i - 1] = QPointF(x, y);
}

void ListaVertici::preleva(float &x, float &y, short i) const
{
    const QPointF p = (i >= 1 && i <= m_vertici.size()) ? m_vertici.at(i - 1) : QPointF();
    x = float(p.x());
    y = float(p.y());
}

void ListaVertici::ins_vertselez(short flag, short i)
{
    if (i >= 1 && i <= m_selezione.size())
        m_selezione[i - 1] = flag;
}

void ListaVertici::prel_vertselez(short &flag, short i) const
{
    flag = (i >= 1 && i <= m_selezione.size()) ? m_selezione.at(i - 1) : short(0);
}

QList<QPoint> ListaVertici::PuntiInteri() const
{
    QList<QPoint> punti;
    punti.reserve(m_vertici.size());
    for (const QPointF &p : m_vertici)
        punti.append(QPoint(PixelIntero(p.x()), PixelIntero(p.y())));
    return punti;
}

void polilinea::disPolyline() const
{
    if (!DC)
        return;
    const QPolygon punti(PuntiInteri());
    if (punti.size() < 2)
        return;
    const PartiSalvate stato(*DC, PartiSalvate::Penna);
    DC->setPen(Penna(*DC, trattcont, spescont, colcont));
    DC->drawPolyline(punti);
}

void Rettangolo::disrettangolo() const
{
    if (!DC)
        return;
    DisegnaPoligono(DC, QPolygon(PuntiInteri()), Penna(*DC, trattcont, spescont, colcont),
                    PennelloConMotivo(*DC, campitura, colocampitura, *this), mascheraPenna);
}

void superficie::DisSup() const
{
    if (!DC)
        return;
    DisegnaPoligono(DC, QPolygon(PuntiInteri()), Penna(*DC, trattcont, spescont, colcont),
                    PennelloConMotivo(*DC, campitura, colocampitura, *this), mascheraPenna);
}
