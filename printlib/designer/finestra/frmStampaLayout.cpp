// The preview window's layout: the strips, rulers, page area and scroll bars placed in the
// client area, the page box sized and centred, its shadow and the page area's background.
#include "frmStampa.h"
#include "ImmaginiRecenti.h"
#include "frmStampaMisure.h"

#include "DispatchComandi.h"
#include "InterfacciaFinestra.h"
#include "clsModStampa.h"

#include "platform/widgets/PictureBox.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QToolBar>

#include <algorithm>

using namespace MisureFinestra;

void frmStampa::LayOut()
{
    if (layout())
        layout()->activate();
    const int W = m_centro->width();
    const int H = m_centro->height();
    // The strips keep their design heights unless this platform's controls need more.
    const std::initializer_list<QWidget *> strumenti = {Label4, Toolbar1[1], Label5, Toolbar1[2],
                                                        Label6, CmbZoom,     Label7, Toolbar1[3]};
    int altezzaStrumenti = AltezzaStrumenti;
    for (QWidget *w : strumenti)
        altezzaStrumenti = qMax(altezzaStrumenti, w->sizeHint().height() + 2);
    // Each caption goes with its bar; a pair that does not fit beside the previous ones
    // starts a new row, so that no command is ever beyond the window's edge.
    QList<QRect> posizioni;
    int righeStrumenti = 1;
    {
        int x = 2;
        int riga = 0;
        const QWidget *const inizioGruppo[] = {Label4, Label5, Label6, Label7};
        const QList<QWidget *> elenco(strumenti);
        for (qsizetype i = 0; i < elenco.size(); ++i) {
            QWidget *w = elenco.at(i);
            const QSize s = w->sizeHint().expandedTo(w->minimumSize());
            if (std::find(std::begin(inizioGruppo), std::end(inizioGruppo), w) != std::end(inizioGruppo) && x > 2) {
                const QSize barra = elenco.at(i + 1)->sizeHint().expandedTo(elenco.at(i + 1)->minimumSize());
                if (x + s.width() + Spazio + barra.width() > W) {
                    x = 2;
                    ++riga;
                }
            }
            // A bar wider than the whole window keeps its overflow button at the edge.
            const int larghezza = qMax(0, qMin(s.width(), W - x));
            posizioni.append(
                QRect(x, riga * altezzaStrumenti + (altezzaStrumenti - s.height()) / 2, larghezza, s.height()));
            x += larghezza + Spazio;
        }
        righeStrumenti = riga + 1;
    }
    int riga = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{Toolbar2, CmbPrinter, Text1, lblPag})
        riga = qMax(riga, w->sizeHint().height());
    const int T = m_barraStrumentiAttiva ? altezzaStrumenti * righeStrumenti : 0;
    const int C = m_barraCoordinateAttiva ? AltezzaCoordinate : 0;
    const int B = m_barraComandiAttiva ? qMax(AltezzaComandi, 2 * riga + 3) : 0;
    const int D = m_dbOggettiAttivo ? m_larghezzaDB + LarghezzaDivisore : 0;
    const int vs = VScroll1->sizeHint().width();
    const int hs = HScroll1->sizeHint().height();

    if (m_righelliAttivi) {
        const int rv = SpessoreRighello; // width of the vertical strip
        const int ro = SpessoreRighello; // height of the horizontal strip
        PicContainerRighello[0]->show();
        PicContainerRighello[1]->show();
        const QRect area(D + rv, T + C + ro, qMax(0, W - (D + rv) - vs), qMax(0, H - (T + C + ro) - B - hs));
        PicContainer->setGeometry(area);
        PicContainerRighello[0]->setGeometry(D, T + C + ro, rv, qMax(0, H - area.top() - B));
        PicContainerRighello[1]->setGeometry(D + rv, T + C, qMax(0, W - area.left() - vs), ro);
        VScroll1->setGeometry(area.right() + 1, T + C + ro, vs, qMax(0, H - (T + C + ro) - hs - B));
        HScroll1->setGeometry(D + rv, area.bottom() + 1, qMax(0, W - vs - rv - D), hs);
    } else {
        PicContainerRighello[0]->hide();
        PicContainerRighello[1]->hide();
        const QRect area(D, T + C, qMax(0, W - D - vs), qMax(0, H - (T + C) - B - hs));
        PicContainer->setGeometry(area);
        VScroll1->setGeometry(area.right() + 1, T + C, vs, qMax(0, H - (T + C) - hs - B));
        HScroll1->setGeometry(D, area.bottom() + 1, qMax(0, W - vs - D), hs);
    }

    PicStrumenti->setVisible(T > 0);
    if (T > 0) {
        PicStrumenti->setGeometry(0, 0, W, T);
        qsizetype i = 0;
        for (QWidget *w : strumenti)
            w->setGeometry(posizioni.at(i++));
    }

    PicCoordinate->setVisible(C > 0);
    if (C > 0)
        PicCoordinate->setGeometry(0, T, W, C);

    PicComandi->setVisible(B > 0);
    if (B > 0) {
        PicComandi->setGeometry(0, H - B, W, B);
        LayOutBarraComandi();
    }

    picDB->setVisible(D > 0);
    picScroll->setVisible(D > 0);
    if (D > 0) {
        // The panel places its own contents when its size changes.
        picDB->setGeometry(0, T + C, m_larghezzaDB, qMax(0, H - T - C - B));
        picScroll->setGeometry(m_larghezzaDB, T + C, LarghezzaDivisore, qMax(0, H - T - C - B));
    }

    ImpostaPosBasePicPrinter();
    GestioneLimitiScroll();
}

QSizeF frmStampa::Carta() const
{
    if (!m_cls)
        return QSizeF(210, 297);
    return InterfacciaFinestra(*m_cls).Stampante().pageLayout().fullRect(QPageLayout::Millimeter).size();
}

QSizeF frmStampa::AreaStampabile() const
{
    if (!m_cls)
        return QSizeF(210, 297);
    return InterfacciaFinestra(*m_cls).Stampante().pageLayout().paintRect(QPageLayout::Millimeter).size();
}

QSizeF frmStampa::InternoArea() const
{
    return QSizeF(PicContainer->width() / PxPerMm(), PicContainer->height() / PxPerMm());
}

// The command bar's two rows: the prompts, the boxes where points are typed, the printer and
// the page box. A prompt is never cut: its label takes the width of the longer prompt on
// show when that is more than its share, the boxes keep room for a point typed.
void frmStampa::LayOutBarraComandi()
{
    const int W = PicComandi->width(), B = PicComandi->height();
    const QSize sPag = lblPag->sizeHint();
    const QSize sBar = Toolbar2->sizeHint();
    const int w = qMax(0, W - sPag.width() - sBar.width() - 27);
    const int riga = (B - 2) / 2;
    const int margine = 2 * Label1->margin() + 2 * Label1->frameWidth() + 2;
    const int prompt = qMax(Label1->fontMetrics().horizontalAdvance(Label1->text()),
                            Label2->fontMetrics().horizontalAdvance(Label2->text()))
        + margine;
    const int casella = Text1->fontMetrics().horizontalAdvance(QStringLiteral("-1234,56; -1234,56")) + 12;
    const int etichetta = qMax(0, qMin(qMax(int(0.3 * w), prompt), w - casella));
    Label1->setGeometry(Spazio, 1, etichetta, riga - 1);
    Label2->setGeometry(Spazio, 1 + riga, etichetta, riga - 1);
    Text1->setGeometry(Label1->geometry().right() + 1, 1, qMax(0, w - etichetta), riga - 1);
    Text2->setGeometry(Label2->geometry().right() + 1, 1 + riga, qMax(0, w - etichetta), riga - 1);
    const int xEtichette = Text1->geometry().right() + 1 + 7;
    lblStamp->setGeometry(xEtichette, 1, sPag.width(), riga - 1);
    lblPag->setGeometry(xEtichette, 1 + riga, sPag.width(), riga - 1);
    const int xBarra = lblPag->geometry().right() + 1 + 2;
    Toolbar2->setGeometry(xBarra, 1 + riga + (riga - sBar.height()) / 2, sBar.width(), sBar.height());
    CmbPrinter->setGeometry(xBarra, 1 + (riga - CmbPrinter->sizeHint().height()) / 2, sBar.width(),
                            CmbPrinter->sizeHint().height());
}

void frmStampa::ImpostaPosBasePicPrinter()
{
    if (m_cls)
        m_cls->GetPrinterOffsets();
    const int z = Zoom();
    const QSizeF carta = Carta();
    m_boxMm = QSizeF(ScalaPercentuale(carta.width(), z), ScalaPercentuale(carta.height(), z));
    const QSizeF interno = InternoArea();
    const double x = qMax(0.0, N((interno.width() - 20 - m_boxMm.width()) / 2));
    const double y = qMax(0.0, N((interno.height() - 20 - m_boxMm.height()) / 2));
    m_posBaseX = x + 10;
    m_posBaseY = y + 10;
    const int sinistra = Px(m_posBaseX);
    const int alto = Px(m_righelliAttivi ? m_posBaseY : 3 * m_posBaseY);
    m_pic->setGeometry(sinistra, alto, Px(m_boxMm.width()), Px(m_boxMm.height()));
    PicRighello[0]->setGeometry(Px(1), m_pic->y(), SpessoreRighello - Px(1) - 1, m_pic->height());
    PicRighello[1]->setGeometry(m_pic->x(), Px(1), m_pic->width(), SpessoreRighello - Px(1) - 1);
    MuoviOmbra();
    DisegnaScalaMillimetri();
}

void frmStampa::MuoviOmbra()
{
    const int z = Zoom() > 0 ? Zoom() : 100;
    const double s = 2.0 * z / 100.0;
    const double sinistra = N(N(m_pic->x() / PxPerMm()) + s);
    const double alto = N(N(m_pic->y() / PxPerMm()) + s);
    Ombra->setGeometry(Px(sinistra), Px(alto), m_pic->width(), m_pic->height());
    Ombra->stackUnder(m_pic);
}

namespace {

// What the page area's background depends on: its size, the mode and the colour under it.
struct ChiaveSfondo
{
    QSize misura;
    bool modello = false;
    QRgb fondo = 0;
    bool operator==(const ChiaveSfondo &) const = default;
};

// The backgrounds drawn lately by any window, one a mode as a rule: every window opened at the
// same size shows the same picture. Never destroyed: no picture is released after the
// application at exit.
QList<std::pair<ChiaveSfondo, QImage>> &SfondiRecenti()
{
    static auto &recenti = *new QList<std::pair<ChiaveSfondo, QImage>>;
    return recenti;
}
constexpr qsizetype SfondiTenuti = 2;

} // namespace

QImage MisureFinestra::ImmagineSfondo(const QSize &misura, bool modello, const QColor &fondo)
{
    QImage img(misura.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(fondo);
    const double k = frmStampa::PxPerMm();
    const double h = misura.height() / k;
    const double w = misura.width() / k;
    if (h <= 0 || w <= 0)
        return img;
    double c = h > 500 ? 10 : 0;
    QPainter p(&img);
    // Darkest at the bottom, lightest at the top; each band is as thick as a step.
    const double passo = h / 1000.0;
    for (int i = 0; i <= 1000; ++i) {
        const double y = h - i * passo;
        c += 0.245;
        const int v = qBound(0, int(N(c)), 255);
        const QColor colore = modello ? QColor(v, v, v) : QColor(0, v, 255);
        p.fillRect(QRectF(0, (y - passo) * k, w * k, passo * k + 1), colore);
    }
    return img;
}

void frmStampa::ImpostaSfondo()
{
    const bool modello = ModalitaModello();
    // The same background on a picture nobody drew on since is not drawn again.
    SfondoDisegnato fatto{PicContainer->size(), modello, PicContainer->image().cacheKey()};
    if (fatto == m_sfondoDisegnato)
        return;
    const ChiaveSfondo chiave{PicContainer->size(), modello, PicContainer->backColor().rgba()};
    PicContainer->image() = ImmagineRecente(SfondiRecenti(), chiave, SfondiTenuti, [&] {
        return ImmagineSfondo(chiave.misura, modello, PicContainer->backColor());
    });
    fatto.immagine = PicContainer->image().cacheKey();
    m_sfondoDisegnato = fatto;
    PicContainer->update();
}
