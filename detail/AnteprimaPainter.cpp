// The drawing calls painted on a picture: the detail's coordinate window is mapped onto a
// square of the device, lines are one pixel wide in the palette colour.
#include "AnteprimaPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "AiutiDisegno.h"
#include "DisegnoParticolare.h"

namespace {

// Unpacks the palette value with red in the lowest byte, then green, then blue.
QColor colore(int indice)
{
    const qint32 v = ValoreColore(indice);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

} // namespace

AnteprimaPainter::AnteprimaPainter(QPainter &painter, const QRectF &finestra, const QRectF &destinazione)
    : m_p(painter), m_finestra(finestra), m_dest(destinazione)
{
    // Device pixels per detail unit; a window of zero width leaves the scale at 1, with no
    // division by it. Example: a window 200 wide drawn into 400 pixels gives 2.
    if (m_finestra.width() > 0)
        m_scala = m_dest.width() / m_finestra.width();
    m_p.setRenderHint(QPainter::Antialiasing, true);
}

// Example: window top-left (-10, -40) at scale 2 puts the detail's (0, 0) at 20 right of and 80
// below the destination's top-left.
QPointF AnteprimaPainter::mappa(QPointF p) const
{
    return m_dest.topLeft() + (p - m_finestra.topLeft()) * m_scala;
}

void AnteprimaPainter::imposta(const Penna &penna, bool pieno)
{
    QPen pen(colore(penna.colore));
    pen.setWidth(1);
    // A cosmetic pen stays one pixel wide whatever the scale or the painter's transform.
    pen.setCosmetic(true);
    switch (penna.tipo) {
    case TipoLinea::Continua: pen.setStyle(Qt::SolidLine); break;
    case TipoLinea::Tratteggiata: pen.setStyle(Qt::DashLine); break;
    case TipoLinea::Punteggiata: pen.setStyle(Qt::DotLine); break;
    }
    m_p.setPen(pen);
    // Only circles can ask for a fill; lines and rectangles always pass false.
    m_p.setBrush(pieno ? QBrush(colore(penna.colore)) : Qt::NoBrush);
}

void AnteprimaPainter::linea(QPointF da, QPointF a, const Penna &penna)
{
    imposta(penna, false);
    m_p.drawLine(mappa(da), mappa(a));
}

void AnteprimaPainter::rettangolo(QPointF c1, QPointF c2, const Penna &penna)
{
    imposta(penna, false);
    m_p.drawRect(QRectF(mappa(c1), mappa(c2)).normalized());
}

void AnteprimaPainter::cerchio(QPointF centro, double raggio, bool pieno, const Penna &penna)
{
    imposta(penna, pieno);
    // The radius follows the scale, the pen width does not.
    const double r = raggio * m_scala;
    m_p.drawEllipse(mappa(centro), r, r);
}

std::optional<QFont> AnteprimaPainter::carattere(const TestoDisegno &t) const
{
    QFont font(t.carattere);
    if (t.inScala) {
        // A scaled text gets its size from the window's width in drawing units; a height of 0
        // gives no font, and testo then draws nothing.
        const FontInScala f = distesto(t.altezza, m_finestra.width());
        if (f.altezza <= 0)
            return std::nullopt;
        font.setPixelSize(f.altezza);
        // The width asked for, against the 0,6 em of a fixed-pitch face's characters.
        font.setStretch(qBound(1, qRound(100.0 * f.larghezza / (0.6 * f.altezza)), 4000));
    } else {
        font.setPointSizeF(t.altezza);
    }
    font.setUnderline(t.sottolineato);
    return font;
}

void AnteprimaPainter::testo(QPointF punto, const TestoDisegno &t)
{
    const std::optional<QFont> scelto = carattere(t);
    if (!scelto)
        return;
    const QFont &font = *scelto;
    // Save and restore keep the translation, rotation and font from reaching later calls.
    m_p.save();
    m_p.setFont(font);
    m_p.setPen(colore(t.colore));
    m_p.translate(mappa(punto));
    // Negative, since the angle turns counterclockwise on a device whose y grows downward.
    m_p.rotate(-t.angolo);
    // Dropping by the ascent puts the text's top, not its baseline, at the point.
    m_p.drawText(QPointF(0, QFontMetricsF(font, m_p.device()).ascent()), t.testo);
    m_p.restore();
}

bool DisegnaAnteprimaParticolare(QPainter &painter, const QRectF &destinazione, const IngressoParticolare &in,
                                 GeneratoreCasuale &caso)
{
    AnteprimaPainter s(painter, FinestraAnteprima(CalcolaGeometria(in, 40)), destinazione);
    return DisegnaParticolare(s, in, ModoDisegno::Anteprima, caso);
}
