// The start-up screen: its texts and logos set at load, the clickable web site and e-mail
// address, and the timer that unloads it.
#include "maschera.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <cmath>

#include "core/ServiziComuni.h"
#include "core/DatiStudio.h"
#include "core/ModOrvantoSL.h"
#include "core/VersioneProgramma.h"
#include "frmMain.h"
#include "logovendit.h"
#include "platform/widgets/PictureBox.h"

namespace {

// Rounds to the nearest whole pixel, halves away from zero; negative twips give negative pixels,
// as the project line's geometry uses.
int px(double twips)
{
    return int(std::lround(twips / PictureBox::TwipsPerPixel));
}

// The label is placed but not sized: callers size it later with adjustSize() or setFixedSize().
QLabel *etichetta(QWidget *genitore, const char *nome, double x, double y)
{
    auto *l = new QLabel(genitore);
    l->setObjectName(QString::fromLatin1(nome));
    l->move(px(x), px(y));
    return l;
}

// The screen's first fixed picture: a floor section, steel beams with hollow tiles between
// them under the concrete topping.
QPixmap disegnaSezioneSolaio(int w, int h)
{
    QPixmap pm(w, h);
    pm.fill(QColor(236, 240, 246));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The beam bottom sits at 72% of the height and each beam is 34% tall; the topping slab, 12%
    // tall, lies directly on the beams' top, spanning 92% of the width from a 4% left inset.
    const double base = h * 0.72, altezzaTrave = h * 0.34, getto = h * 0.12;
    p.fillRect(QRectF(w * 0.04, base - altezzaTrave - getto, w * 0.92, getto), QColor(180, 180, 172));
    // Three bays need four beams: the loop runs i from 0 through travi inclusive, so a width of
    // 189 px gives a spacing of about 58 px.
    const int travi = 3;
    const double passo = w * 0.92 / travi;
    for (int i = 0; i <= travi; ++i) {
        const double cx = w * 0.04 + i * passo;
        const double ala = w * 0.09, spAla = altezzaTrave * 0.12, anima = w * 0.02;
        p.fillRect(QRectF(cx - ala / 2, base - altezzaTrave, ala, spAla), QColor(40, 70, 130));
        p.fillRect(QRectF(cx - ala / 2, base - spAla, ala, spAla), QColor(40, 70, 130));
        p.fillRect(QRectF(cx - anima / 2, base - altezzaTrave, anima, altezzaTrave), QColor(40, 70, 130));
        // Tiles fill only the bays to the right of a beam, so the last beam gets none; each tile
        // is inset 2 px from the flanges and hangs just under the top flange.
        if (i < travi) {
            const QRectF tavellone(cx + ala / 2 + 2, base - altezzaTrave + spAla, passo - ala - 4, altezzaTrave * 0.3);
            p.fillRect(tavellone, QColor(196, 98, 60));
            p.setPen(QColor(150, 70, 40));
            // Three inner lines split each tile into four cells.
            for (int k = 1; k < 4; ++k)
                p.drawLine(QPointF(tavellone.left() + k * tavellone.width() / 4, tavellone.top()),
                           QPointF(tavellone.left() + k * tavellone.width() / 4, tavellone.bottom()));
        }
    }
    p.setPen(QColor(90, 90, 90));
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return pm;
}

// The second fixed picture: a simply supported beam under a distributed load, with its
// deflected shape dashed.
QPixmap disegnaTraveCaricata(int w, int h)
{
    QPixmap pm(w, h);
    pm.fill(QColor(236, 240, 246));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double x0 = w * 0.1, x1 = w * 0.9, yTrave = h * 0.55;
    p.setPen(QPen(QColor(40, 70, 130), 4));
    p.drawLine(QPointF(x0, yTrave), QPointF(x1, yTrave));
    p.setPen(QPen(QColor(200, 40, 40), 1.5));
    // Nine arrows, both ends included, evenly spaced; each shaft stops 6 px above the beam, where
    // two short strokes form its head.
    for (int i = 0; i <= 8; ++i) {
        const double x = x0 + i * (x1 - x0) / 8;
        p.drawLine(QPointF(x, h * 0.2), QPointF(x, yTrave - 6));
        p.drawLine(QPointF(x, yTrave - 6), QPointF(x - 3, yTrave - 12));
        p.drawLine(QPointF(x, yTrave - 6), QPointF(x + 3, yTrave - 12));
    }
    // The line joining the arrow tails closes the outline of the distributed load.
    p.drawLine(QPointF(x0, h * 0.2), QPointF(x1, h * 0.2));
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(QColor(120, 120, 120));
    // A filled triangle under each end, its apex 2 px below the beam line.
    for (double x : {x0, x1}) {
        QPainterPath appoggio;
        appoggio.moveTo(x, yTrave + 2);
        appoggio.lineTo(x - 8, yTrave + 16);
        appoggio.lineTo(x + 8, yTrave + 16);
        appoggio.closeSubpath();
        p.drawPath(appoggio);
    }
    QPainterPath deformata;
    deformata.moveTo(x0, yTrave);
    // The control point lies 30% of the height below mid-span, but a quadratic curve passes only
    // half as far, so the drawn sag peaks at 15% of the height.
    deformata.quadTo(QPointF((x0 + x1) / 2, yTrave + h * 0.3), QPointF(x1, yTrave));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 70, 130), 1.5, Qt::DashLine));
    p.drawPath(deformata);
    p.setPen(QColor(90, 90, 90));
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return pm;
}

} // namespace

maschera::maschera(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("maschera"));
    setFixedSize(px(7440), px(6180));

    QFont titolo(QStringLiteral("Arial"));
    titolo.setPointSizeF(15.75);
    titolo.setBold(true);
    // Both titles get the same font: the grey one is created first, and the red one is created 45
    // twips left of it and 30 twips higher, which leaves the grey showing as a shadow.
    nomeprog1 = etichetta(this, "nomeprog1", 2280, 120);
    nomeprog1->setFont(titolo);
    nomeprog1->setStyleSheet(QStringLiteral("color: rgb(224,224,224);"));
    nomeprog0 = etichetta(this, "nomeprog0", 2235, 90);
    nomeprog0->setFont(titolo);
    nomeprog0->setStyleSheet(QStringLiteral("color: rgb(192,0,0);"));

    lblDescription = etichetta(this, "lblDescription", 300, 450);
    lblDescription->setText(QStringLiteral("Calcolo di solai in acciaio con il metodo degli stati limite"));
    // The description is made as wide as the screen less its 300-twip left offset.
    lblDescription->setFixedWidth(width() - px(300));
    Versione = etichetta(this, "Versione", 435, 660);

    Picture4 = etichetta(this, "Picture4", 900, 930);
    Picture4->setPixmap(disegnaSezioneSolaio(px(2830), px(2140)));
    Picture3 = etichetta(this, "Picture3", 4080, 930);
    Picture3->setPixmap(disegnaTraveCaricata(px(2830), px(2140)));
    Picture1 = etichetta(this, "Picture1", 390, 3510);
    // Fixed to the logo area with scaled contents, so a reseller picture of any size is stretched
    // to 2160 x 1515 twips.
    Picture1->setFixedSize(px(2160), px(1515));
    Picture1->setScaledContents(true);

    datiriv1 = etichetta(this, "datiriv1", 3180, 3570);
    datiriv2 = etichetta(this, "datiriv2", 3180, 3855);
    datiriv3 = etichetta(this, "datiriv3", 3180, 4140);
    sitoriv = etichetta(this, "sitoriv", 3210, 4410);
    EMailRiv = etichetta(this, "EMailRiv", 3210, 4650);
    for (QLabel *l : {sitoriv, EMailRiv}) {
        l->setStyleSheet(QStringLiteral("color: rgb(0,0,192);"));
        l->setCursor(Qt::PointingHandCursor);
        // Clicks on these two labels reach eventFilter(), which turns them into link openings.
        l->installEventFilter(this);
    }

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // The project line overhangs both side edges by 30 twips.
    Text1->setGeometry(px(-30), px(5910), width() + px(60), px(315));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    // The timeout goes through the static unload(), which looks the screen up again and does
    // nothing if it is already gone.
    connect(Timer1, &QTimer::timeout, this, [] { maschera::unload(); });
}

void maschera::Form_Load()
{
    // Reading the branding creates the hidden logovendit window on first use.
    const logovendit &b = logovendit::instance();
    datiriv1->setText(b.Text6->text() + QLatin1Char(' ') + b.Text1->text());
    datiriv2->setText(b.Text2->text() + QLatin1Char(' ') + b.Text3->text());
    datiriv3->setText(QStringLiteral("Tel. ") + b.Text4->text() + QStringLiteral(" Fax. ") + b.Text5->text());
    sitoriv->setText(b.Text8->text());
    EMailRiv->setText(b.Text7->text());
    Versione->setText(QStringLiteral("Versione ") + VersioneCorrente().testo());
    Text1->setText(frmMain::instance().pannello(0)->text());
    Picture1->setPixmap(b.immagineLogoRiv());
    nomeprog0->setText(QStringLiteral("Orvanto (Stati Limite)"));
    nomeprog1->setText(QStringLiteral("Orvanto (Stati Limite)"));
    // Texts are set before sizing, so each label ends up just large enough for its text.
    for (QLabel *l : {datiriv1, datiriv2, datiriv3, sitoriv, EMailRiv, Versione, nomeprog0, nomeprog1})
        l->adjustSize();

    // Called before the user line is composed from Prog.Studio.
    Leggi_DatiStudio();
    m_utente =
        QStringLiteral("Utente: ") + Prog.Studio.Nome.trimmed() + QLatin1Char(' ') + Prog.Studio.Cognome.trimmed();
    // The user line is painted rather than held by a label, so a repaint is needed to show it.
    update();
}

void maschera::Form_Activate()
{
    QMdiSubWindow *f = finestra();
    // Placement needs both the surrounding subwindow and the main window; otherwise nothing moves.
    if (!f || !frmMain::isLoaded())
        return;
    frmMain &m = frmMain::instance();
    const QToolBar *barra = m.findChild<QToolBar *>(QStringLiteral("Toolbar1"));
    const int altezzaBarra = barra && barra->isVisible() ? barra->height() : 0;
    // Centred in the width left beside the side panel: main 1000, frame 500, panel 200 gives 150.
    const int sinistra = (m.width() - f->width() - m.pannelloLaterale()->width()) / 2;
    // Centred below the toolbar, counted only while it is visible, then raised by 100 twips.
    const int alto = (m.height() - altezzaBarra - f->height()) / 2 - px(100);
    // Never above or left of the client area, where the title bar could not be reached.
    f->move(std::max(0, sinistra), std::max(0, alto));
}

void maschera::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The two etched rules: dark line, light line below it.
    for (const auto &[scuro, chiaro] : {std::pair{3390, 3420}, std::pair{5760, 5790}}) {
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, px(scuro), width(), px(scuro));
        p.setPen(QColor(224, 224, 224));
        p.drawLine(0, px(chiaro), width(), px(chiaro));
    }
    // The user line: grey shadow, then black 15 twips left of and above it.
    QFont f = font();
    f.setPointSize(9);
    f.setBold(true);
    p.setFont(f);
    // drawText() takes a baseline, so the ascent is added to put the text's top at the twip
    // position.
    const int ascesa = QFontMetrics(f).ascent();
    p.setPen(QColor(192, 192, 192));
    // The shadow sits at 120 and 5490 twips, 15 twips right of and below the black text.
    p.drawText(px(120), px(5790 - 300) + ascesa, m_utente);
    p.setPen(Qt::black);
    p.drawText(px(105), px(5475) + ascesa, m_utente);
}

bool maschera::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Only left-button releases on the two link labels are consumed; every other event passes to
    // the base class.
    if (evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        if (oggetto == EMailRiv) {
            EMailRiv_Click();
            return true;
        }
        if (oggetto == sitoriv) {
            sitoriv_Click();
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

void maschera::EMailRiv_Click()
{
    // The trimmed address is prefixed with the mailto: scheme before it is opened.
    Apri_FileAssociato(QStringLiteral("mailto:") + EMailRiv->text().trimmed(), VoceApertura::EMailRivenditore);
}

void maschera::sitoriv_Click()
{
    Apri_FileAssociato(sitoriv->text().trimmed(), VoceApertura::SitoRivenditore);
}

QMdiSubWindow *maschera::finestra() const
{
    // Null when the screen is not inside a subwindow of the work area.
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

void maschera::mostra(int durataMs)
{
    QMdiArea *area = frmMain::instance().mdiArea();
    // Read before caricaCon() so it tells whether this call is the one that loads the screen.
    const bool nuova = !isLoaded();
    maschera *w = caricaCon([area](maschera *w) {
        QMdiSubWindow *f = area->addSubWindow(
            w, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        f->setObjectName(QStringLiteral("maschera_finestra"));
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->setWindowTitle(QStringLiteral("Info su..."));
        f->adjustSize();
        // After sizing to its contents, the frame is fixed at that size.
        f->setFixedSize(f->size());
        // The screen is placed again each time its own subwindow becomes active; the connection is
        // bound to the screen, so it ends when the screen does.
        connect(area, &QMdiArea::subWindowActivated, w, [w, f](QMdiSubWindow *attiva) {
            if (attiva == f)
                w->Form_Activate();
        });
    });
    // A screen that is already loaded is only brought forward: its timer keeps counting from the
    // first load and is not restarted.
    if (nuova) {
        w->Form_Activate();
        w->Timer1->start(durataMs);
    }
    QMdiSubWindow *f = w->finestra();
    f->show();
    f->raise();
    area->setActiveSubWindow(f);
}

void maschera::unload()
{
    maschera *w = istanza();
    if (!w)
        return;
    // Stops a timeout that is still pending when the screen is unloaded early.
    w->Timer1->stop();
    if (QMdiSubWindow *f = w->finestra()) {
        f->close(); // deletes itself and the screen once control is back in the event loop
    } else {
        // Outside a subwindow the screen itself is given delete-on-close, so closing it also
        // deletes it.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->close();
    }
}
