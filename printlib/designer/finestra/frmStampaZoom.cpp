// The preview window's zoom and scrolling: the zoom list, fitting the page, the page scale
// with the printer's margins, the scroll ranges and the page box following the scroll bars.
#include "frmStampa.h"
#include "frmStampaMisure.h"

#include "InterfacciaFinestra.h"
#include "clsModStampa.h"

#include "platform/widgets/PictureBox.h"

#include <QComboBox>
#include <QFrame>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

using namespace MisureFinestra;

namespace {

constexpr int ZoomMinimo = 10;
constexpr int ZoomMassimo = 400;

const QColor GrigioScuro(128, 128, 128); // colour 8 of the 16-colour palette

} // namespace

double frmStampa::CalcolaScalaPagina(QSizeF box, QSizeF carta, int zoom)
{
    double s = 0.0;
    if (box.height() > box.width())
        s = carta.width() > 0 ? box.width() / carta.width() : 0.0;
    else
        s = carta.height() > 0 ? box.height() / carta.height() : 0.0;
    // A scale of zero or less (no sheet size, an empty box) would reach the renderers as
    // an empty or mirrored page: fall back on the zoom, within the zoom list's limits.
    if (!(s > 0.0) || !std::isfinite(s))
        s = qBound(ZoomMinimo, zoom, ZoomMassimo) / 100.0;
    return qMax(s, ZoomMinimo / 100.0 / 10.0);
}

void frmStampa::ImpostaScalaPicture()
{
    if (m_cls)
        InterfacciaFinestra(*m_cls).RilasciaSuperficie();
    m_pic->clear();
    m_scalaPagina = CalcolaScalaPagina(m_boxMm, Carta(), Zoom());
    if (!m_cls)
        return;
    InterfacciaFinestra(*m_cls).ImpostaScalaPagina(m_scalaPagina);
    const double mx = m_cls->MargineX() * m_scalaPagina;
    const double my = m_cls->MargineY() * m_scalaPagina;
    const double wMm = m_boxMm.width();
    const double hMm = m_boxMm.height();
    QPainter p(&m_pic->image());
    p.setPen(QPen(GrigioScuro, 1, Qt::DotLine));
    const double k = PxPerMm();
    p.drawLine(QPointF(-mx * k, 0), QPointF(-mx * k, hMm * k));
    p.drawLine(QPointF((wMm + mx) * k, 0), QPointF((wMm + mx) * k, hMm * k));
    p.drawLine(QPointF(0, -my * k), QPointF(wMm * k, -my * k));
    p.drawLine(QPointF(0, (hMm + my) * k), QPointF(wMm * k, (hMm + my) * k));
}

// ---------------------------------------------------------------- zoom

int frmStampa::Zoom() const
{
    const QVariant v = CmbZoom->currentData();
    return v.isValid() ? v.toInt() : 100;
}

void frmStampa::SelezionaZoom(int percento)
{
    // The prefix search of the list: the entry whose text begins with "n %".
    const int i = CmbZoom->findText(QString::number(percento) + QStringLiteral(" %"), Qt::MatchStartsWith);
    CmbZoom->setCurrentIndex(i >= 0 ? i : CmbZoom->findData(100));
}

void frmStampa::LoadCmbZoom()
{
    m_caricamentoZoom = true;
    CmbZoom->clear();
    for (int z = ZoomMinimo; z <= ZoomMassimo; z += 5)
        CmbZoom->addItem(QString::number(z) + QStringLiteral(" %"), z);
    SelezionaZoom(m_zoomSalvato > 0 ? m_zoomSalvato : 100);
    m_caricamentoZoom = false;
}

void frmStampa::SelezionaZoom100()
{
    SelezionaZoom(100);
}

void frmStampa::AdattaDimensPagina()
{
    ReimpostaValueScroll();
    const double stampabile = AreaStampabile().height();
    if (stampabile <= 0)
        return;
    const double F = (InternoArea().height() - 20) * 100 / stampabile;
    const int indice = int(qBound(0.0, N(F / 5 - 2), 78.0));
    CmbZoom->setCurrentIndex(indice);
}

void frmStampa::GestioneZoom()
{
    ReimpostaValueScroll();
    ImpostaPosBasePicPrinter();
    GestioneLimitiScroll();
    VisualizzaPagina();
    RiposizionaModuli();
}

// ---------------------------------------------------------------- scrolling

void frmStampa::GestioneLimitiScroll()
{
    const QSizeF interno = InternoArea();
    const auto imposta = [](QScrollBar *s, double box, double dentro) {
        const QSignalBlocker blocco(s);
        s->setMinimum(0);
        s->setValue(0);
        s->setMaximum(box > dentro - 20 ? int(N(box - (dentro - 20))) : 0);
    };
    imposta(VScroll1, m_boxMm.height(), interno.height());
    imposta(HScroll1, m_boxMm.width(), interno.width());
}

void frmStampa::RotellaPagina(const QWheelEvent *w)
{
    const QPoint d = w->angleDelta();
    // One notch (120) is one entry of the zoom list, or a page step (10 mm) of a bar.
    if (w->modifiers() & Qt::ControlModifier) {
        if (!CmbZoom->isEnabled() || d.y() == 0)
            return;
        const int passi = d.y() / 120 != 0 ? d.y() / 120 : (d.y() > 0 ? 1 : -1);
        CmbZoom->setCurrentIndex(qBound(0, CmbZoom->currentIndex() + passi, CmbZoom->count() - 1));
        return;
    }
    int dx = d.x(), dy = d.y();
    if ((w->modifiers() & Qt::ShiftModifier) && dx == 0) // unless the system turned it already
        std::swap(dx, dy);
    const auto scorri = [](QScrollBar *s, int delta) {
        if (delta != 0)
            s->setValue(s->value() - delta * s->pageStep() / 120);
    };
    scorri(VScroll1, dy);
    scorri(HScroll1, dx);
}

void frmStampa::ReimpostaValueScroll()
{
    VScroll1->setValue(0);
    HScroll1->setValue(0);
}

void frmStampa::MuoviPicPrinter()
{
    m_pic->move(Px(m_posBaseX - HScroll1->value()), Px(m_posBaseY - VScroll1->value()));
    PicRighello[0]->move(PicRighello[0]->x(), m_pic->y());
    PicRighello[1]->move(m_pic->x(), PicRighello[1]->y());
    MuoviOmbra();
}
