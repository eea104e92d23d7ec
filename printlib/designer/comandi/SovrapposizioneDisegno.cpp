// The layer of the designer's guides over the page box: the grid of dots, the cross-hair,
// the rubber band and the traces, drawn from the command machine's state.
#include "SovrapposizioneDisegno.h"

#include "CampioniStileTela.h"
#include "MacchinaComandi.h"

#include <QEvent>
#include <QPainter>

namespace {

// The colour of the grid dots and of the pick circle.
const QColor Ciano(0, 128, 128);

// Style 1 and any number outside the table give a solid pen.
Qt::PenStyle Stile(int stile)
{
    switch (stile) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// Style 0 is solid, and 2 to 7 take the hatches in table order, so 4 gives FDiagPattern. Style 1
// and any other number give no brush.
Qt::BrushStyle Riempimento(int stile)
{
    static const Qt::BrushStyle tratteggi[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                               Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    if (stile == 0)
        return Qt::SolidPattern;
    if (stile >= 2 && stile <= 7)
        return tratteggi[stile - 2];
    return Qt::NoBrush;
}

} // namespace

SovrapposizioneDisegno::SovrapposizioneDisegno(QWidget *pagina) : QWidget(pagina)
{
    SegnaDipinto(this);
    // Clicks pass through to the page beneath. The filter on the page keeps the overlay sized to
    // it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(pagina->rect());
    pagina->installEventFilter(this);
}

void SovrapposizioneDisegno::Imposta(const Traccia *traccia, const AiutiDisegno *aiuti, double pixelPerMmCarta)
{
    m_traccia = traccia;
    m_aiuti = aiuti;
    // A scale that is zero or negative falls back to 1.
    m_pxPerMm = pixelPerMmCarta > 0 ? pixelPerMmCarta : 1.0;
    update();
}

void SovrapposizioneDisegno::MostraCroce(bool si)
{
    if (m_croce != si) {
        m_croce = si;
        update();
    }
}

bool SovrapposizioneDisegno::eventFilter(QObject *o, QEvent *e)
{
    // The overlay re-covers the page on each resize, and the event still goes on to the page.
    if (o == parent() && e->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(o, e);
}

void SovrapposizioneDisegno::paintEvent(QPaintEvent *)
{
    DipintoProtetto(this, [this] { Dipingi(); });
}

void SovrapposizioneDisegno::Dipingi()
{
    QPainter p(this);
    // Turns paper millimetres into overlay pixels.
    const auto px = [this](QPointF mm) { return mm * m_pxPerMm; };

    // The grid: one dot on each pitch point of the sheet, from its top-left corner.
    if (m_aiuti && m_aiuti->GridAttivo == 1 && m_aiuti->PassoGridStep > 0) {
        // The pitch is measured in pixels, and the dots start at the overlay's top-left corner.
        const double passo = m_aiuti->PassoGridStep * m_pxPerMm;
        if (passo >= 2.0) { // denser than that the dots would only grey the page
            QPolygonF punti;
            for (double y = 0; y <= height(); y += passo)
                for (double x = 0; x <= width(); x += passo)
                    punti << QPointF(x, y);
            p.setPen(QPen(Ciano, 1));
            p.drawPoints(punti);
        }
    }
    // Without a trace only the grid is drawn.
    if (!m_traccia)
        return;
    const Traccia &t = *m_traccia;
    p.setRenderHint(QPainter::Antialiasing, false);

    const auto linea = [&](const LineaTraccia &l) {
        // A hidden line and one of style 0 are both skipped.
        if (!l.visibile || l.stile == 0)
            return;
        QPen penna(l.colore, l.spessore, Stile(l.stile));
        p.setPen(penna);
        p.drawLine(px(l.da), px(l.a));
    };
    if (t.Shape1.visibile) {
        const FormaTraccia &f = t.Shape1;
        p.setPen(f.stileBordo == 0 ? QPen(Qt::NoPen) : QPen(f.bordo, f.spessore, Stile(f.stileBordo)));
        p.setBrush(f.inversa ? QBrush(Qt::NoBrush) : QBrush(f.riempimento, Riempimento(f.stileRiempimento)));
        const QRectF r(px(f.area.topLeft()), px(f.area.bottomRight()));
        if (f.tipo == FormaTraccia::Cerchio)
            p.drawEllipse(r);
        else
            p.drawRect(r);
        // Clearing the brush keeps the pick circle drawn below unfilled.
        p.setBrush(Qt::NoBrush);
    }
    linea(t.Line3);
    linea(t.Line4);

    const QPointF c = px(t.puntatore);
    if (t.Shape2) {
        // The pick circle: 465 × 525 twips of the page box.
        p.setPen(QPen(Ciano, 1));
        // These radii are fixed pixels, 15.5 and 17.5, centred on the pointer and not scaled by
        // m_pxPerMm.
        p.drawEllipse(c, 465.0 / 15.0 / 2.0, 525.0 / 15.0 / 2.0);
    }
    // The cross-hair needs both the overlay's flag and the trace's. Each arm reaches dimCursore
    // pixels either side of the pointer.
    if (m_croce && t.croce) {
        const double braccio = t.dimCursore;
        p.setPen(QPen(QColor(64, 64, 64), 1));
        p.drawLine(QPointF(c.x() - braccio, c.y()), QPointF(c.x() + braccio, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - braccio), QPointF(c.x(), c.y() + braccio));
    }
}
