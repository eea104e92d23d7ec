// The preview window: its making, the seam with the print class, the layout of its strips and
// rulers, the zoom and the scrolling of the page box.
#include "frmStampa.h"
#include "frmStampaMisure.h"

#include "IconeAnteprima.h"

#include "DispatchComandi.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/widgets/PictureBox.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include <cmath>

using namespace MisureFinestra;

namespace {

constexpr int ZoomMinimo = 10;
constexpr int ZoomMassimo = 400;

const QColor BluPalette(0, 0, 255);      // colour 9 of the 16-colour palette
const QColor GrigioScuro(128, 128, 128); // colour 8

// Nearest whole number, a half to the even neighbour.
double N(double x)
{
    return double(Regionale::ArrotondaPari(x));
}

} // namespace

double frmStampa::PxPerMm()
{
    return 96.0 / 25.4;
}

frmStampa::frmStampa(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmStampa"));
    // Closing only hides the window, so the owner still holds a live object once MostraModale
    // returns and can read its state before deleting it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Gestore Modelli di Stampa Documenti [Velk]"));
    // The printer-setup hook returns false when no print class is bound yet; the printer name the
    // class fills in is dropped here.
    m_impostaStampante = [this](QWidget *w) {
        QString nome;
        return m_cls && m_cls->ShowPrinterSetup(w, nome);
    };
    // Controls come first: the menus, command links, stored settings and the cursor below all
    // reach widgets that CreaControlli builds.
    CreaControlli();
    CreaMenu();
    CollegaComandiFile();
    CollegaCompilaModuli();
    CollegaPannelloDB();
    Leggi_ParametriRegistro(); // placement, zoom, bars and drawing aids as stored

    // Load: the cross-hair's size follows the page box.
    m_dimCursore = m_pic->width() / PxPerMm() / 50.0;
    // m_dimCursore is read from the picture's width in mm, so a 756 px box (200 mm) gives a size
    // of 4 before the cursor is made.
    m_pic->setCursor(CursoreMirino());
    CreaDisegno();
    CollegaModelli();
    CollegaProprieta();
}

frmStampa::~frmStampa()
{
    // Children going away must not reach this half-destroyed window through its filters.
    for (QObject *o : std::initializer_list<QObject *>{m_centro, PicContainer, TxtPag, m_pic})
        o->removeEventFilter(this);
    // The surface is released and output switched back to the printer only when the class is still
    // drawing on this window's image, which is about to go away with the window.
    if (m_cls && InterfacciaFinestra(*m_cls).UscitaSu(&m_pic->image())) {
        InterfacciaFinestra(*m_cls).RilasciaSuperficie();
        InterfacciaFinestra(*m_cls).UscitaSuStampante();
    }
}

// ---------------------------------------------------------------- the seam

QPaintDevice *frmStampa::PicPrinter()
{
    // The image the print class paints the preview on; the destructor and ImpostaScalaPicture
    // compare against and release this same image.
    return &m_pic->image();
}

void frmStampa::Init(clsModStampa &clsObj)
{
    // Until Init binds the class, most methods below return early or fall back on an A4 sheet, so
    // Init must precede ShowFirstPage and ImpostaForm.
    m_cls = &clsObj;
    Stili(); // the default styles: built-in, then stored, unless a template's header set them
    ImpostaSfondo();
    m_nPagCorr = 0;
    LoadCmbZoom();
    // m_caricamentoStampanti is raised only while the printer list is filled, so code that checks
    // it can tell the filling from a user's choice.
    m_caricamentoStampanti = true;
    m_cls->LoadComboPrinters(CmbPrinter);
    // Without an installed printer the class prints to a file: say so in the empty list.
    const QString uscita = InterfacciaFinestra(*m_cls).NomeStampante();
    CmbPrinter->setPlaceholderText(QFileInfo(uscita).fileName());
    CmbPrinter->setToolTip(uscita);
    m_caricamentoStampanti = false;
    LayOut();
}

void frmStampa::ShowFirstPage()
{
    m_nPagCorr = 1;
    VisualizzaPagina();
}

bool frmStampa::ModalitaModello() const
{
    // The mode is read from the document type's first seven characters: "Modello Fattura" is a
    // template, "Fattura" is a document.
    return m_cls && m_cls->TipoDocumento().left(7) == QLatin1String("Modello");
}

void frmStampa::ImpostaForm()
{
    if (!m_cls)
        return;
    const QString q = QStringLiteral("\"");
    const QString software = QStringLiteral("[") + m_cls->NomeSoftware() + QStringLiteral("] - Tipo Documento: ");
    const bool modello = ModalitaModello();
    if (!modello) {
        const QString nome = m_cls->NomeDocumento().isEmpty() ? QStringLiteral("Senza Nome") : m_cls->NomeDocumento();
        setWindowTitle(software + q + m_cls->TipoDocumento() + q + QStringLiteral(" - File : ") + q + nome + q);
    } else {
        // Drops the seven-character prefix and the spaces after it: "Modello Fattura" becomes
        // "Fattura" in the title.
        const QString tipo = m_cls->TipoDocumento().mid(7, 240).trimmed();
        if (!m_cls->NomeDocumento().isEmpty())
            setWindowTitle(software + q + tipo + q + QStringLiteral(" - File Modello: ") + q + m_cls->NomeDocumento()
                           + q);
        else
            setWindowTitle(software + q + tipo + q + QStringLiteral(" - Gestore Modelli di Stampa Documenti [Velk]"));
    }
    mnuModello->setTitle(modello ? QStringLiteral("&Modello") : QStringLiteral("&Documento"));
    Label4->setText(modello ? QStringLiteral("Modello") : QStringLiteral("Documento"));
    lblPag->setText(modello ? QStringLiteral("Pagine Modello") : QStringLiteral("Pag. Documento"));
    // The named actions must exist by now: each lookup's result is used without a check.
    findChild<QAction *>(QStringLiteral("opfile_1"))->setVisible(modello);
    Toolbar1[1]->findChild<QAction *>(QStringLiteral("Nuovo"))->setVisible(modello);
    Toolbar3->findChild<QAction *>(QStringLiteral("Aggiungi"))->setVisible(modello);
    findChild<QAction *>(QStringLiteral("mnuOggettoModello"))->setVisible(modello);
    QAction *compila = Toolbar1[3]->findChild<QAction *>(QStringLiteral("Compila Moduli"));
    QAction *compilaMenu = findChild<QAction *>(QStringLiteral("Edita_12"));
    compila->setVisible(!modello);
    compilaMenu->setVisible(!modello);
    // In template mode the compile command is hidden, and it is also unchecked so that it cannot
    // stay on while out of sight.
    if (modello)
        compilaMenu->setChecked(false);
    Text8->setText(Regionale::TestoNumero(m_cls->PercText()));
    ImpostaSfondo(); // the background's colour follows the mode
    LayOut();
}

void frmStampa::MostraModale()
{
    // Blocks the caller in a local event loop until closeEvent quits it; m_ciclo points at that
    // loop only for the span of exec.
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop ciclo;
    m_ciclo = &ciclo;
    ciclo.exec();
    m_ciclo = nullptr;
}

void frmStampa::closeEvent(QCloseEvent *e)
{
    ScriviValoriModuli(); // typed form values are not lost with the window
    // The form values are written even when closing is refused, and the modal loop is quit only
    // once the close is accepted.
    if (!ConsentiChiusura()) {
        e->ignore();
        return;
    }
    e->accept();
    if (m_ciclo)
        m_ciclo->quit();
}

// ---------------------------------------------------------------- layout

bool frmStampa::eventFilter(QObject *o, QEvent *e)
{
    // The drawing filter sees every event first; anything it consumes never reaches the wheel,
    // resize or page-box handling.
    if (FiltroDisegno(o, e))
        return true;
    if ((o == m_pic || o == PicContainer) && e->type() == QEvent::Wheel) {
        // Wheel events over the page or its container are taken here so they zoom or scroll the
        // page rather than reaching the child widgets.
        RotellaPagina(static_cast<QWheelEvent *>(e));
        return true;
    }
    if (o == m_centro && e->type() == QEvent::Resize) {
        // The client area follows the window once its own layout has placed it.
        if (isVisible())
            LayOut();
    } else if (o == PicContainer && e->type() == QEvent::Resize) {
        ImpostaSfondo();
    } else if (o == TxtPag) {
        switch (e->type()) {
        // Selecting is deferred to the next pass of the event loop so it runs after the line
        // edit's own focus handling.
        case QEvent::FocusIn: QTimer::singleShot(0, TxtPag, &QLineEdit::selectAll); break;
        case QEvent::FocusOut: VaiAPaginaDigitata(); break;
        case QEvent::KeyPress: {
            const auto *k = static_cast<QKeyEvent *>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                VaiAPaginaDigitata();
                return true;
            }
            // Only a single digit character or Backspace passes; arrows, Delete and letters are
            // all swallowed by returning true.
            const bool cifra = k->text().size() == 1 && k->text().at(0).isDigit();
            if (!cifra && k->key() != Qt::Key_Backspace)
                return true; // every other key is dropped
            break;
        }
        default: break;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void frmStampa::LayOut()
{
    if (layout())
        layout()->activate();
    const int W = m_centro->width();
    const int H = m_centro->height();
    // The strips keep their design heights unless this platform's controls need more.
    const std::initializer_list<QWidget *> strumenti = {Label4, Toolbar1[1], Label5, Toolbar1[2],
                                                        Label6, CmbZoom,     Label7, Toolbar1[3]};
    // AltezzaStrumenti is a floor; a control whose size hint plus 2 px exceeds it raises the
    // height of every row.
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
            // The list alternates caption and bar, so element i + 1 is the caption's bar; the pair
            // is tested only away from a row's start (x > 2). With W 600 and x at 420, a 50 px
            // caption and a 200 px bar exceed 600 and start row riga + 1.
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
    // Each hidden strip contributes zero height or width, so the remaining ones simply close up.
    const int T = m_barraStrumentiAttiva ? altezzaStrumenti * righeStrumenti : 0;
    const int C = m_barraCoordinateAttiva ? AltezzaCoordinate : 0;
    // The command strip holds two rows of the tallest of its four controls, plus 3 px, and never
    // less than AltezzaComandi.
    const int B = m_barraComandiAttiva ? qMax(AltezzaComandi, 2 * riga + 3) : 0;
    const int D = m_dbOggettiAttivo ? m_larghezzaDB + LarghezzaDivisore : 0;
    const int vs = VScroll1->sizeHint().width();
    const int hs = HScroll1->sizeHint().height();

    if (m_righelliAttivi) {
        const int rv = SpessoreRighello; // width of the vertical strip
        const int ro = SpessoreRighello; // height of the horizontal strip
        PicContainerRighello[0]->show();
        PicContainerRighello[1]->show();
        // With rulers the page area starts one ruler thickness right of the panel and below the
        // top strips; the vertical ruler runs to the command strip and the horizontal one to the
        // vertical bar.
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
        const QSize sPag = lblPag->sizeHint();
        const QSize sBar = Toolbar2->sizeHint();
        // The two text columns share what is left after the page label, the bar and 27 px, split
        // 30 to 70 between captions and fields.
        const int w = qMax(0, W - sPag.width() - sBar.width() - 27);
        // The strip's height less 2 px is halved into its two rows, with the printer list above
        // and the page bar below.
        riga = (B - 2) / 2;
        Label1->setGeometry(Spazio, 1, int(0.3 * w), riga - 1);
        Label2->setGeometry(Spazio, 1 + riga, int(0.3 * w), riga - 1);
        Text1->setGeometry(Label1->geometry().right() + 1, 1, int(0.7 * w), riga - 1);
        Text2->setGeometry(Label2->geometry().right() + 1, 1 + riga, int(0.7 * w), riga - 1);
        const int xEtichette = Text1->geometry().right() + 1 + 7;
        lblStamp->setGeometry(xEtichette, 1, sPag.width(), riga - 1);
        lblPag->setGeometry(xEtichette, 1 + riga, sPag.width(), riga - 1);
        const int xBarra = lblPag->geometry().right() + 1 + 2;
        Toolbar2->setGeometry(xBarra, 1 + riga + (riga - sBar.height()) / 2, sBar.width(), sBar.height());
        CmbPrinter->setGeometry(xBarra, 1 + (riga - CmbPrinter->sizeHint().height()) / 2, sBar.width(),
                                CmbPrinter->sizeHint().height());
    }

    picDB->setVisible(D > 0);
    picScroll->setVisible(D > 0);
    if (D > 0) {
        // The panel places its own contents when its size changes.
        picDB->setGeometry(0, T + C, m_larghezzaDB, qMax(0, H - T - C - B));
        picScroll->setGeometry(m_larghezzaDB, T + C, LarghezzaDivisore, qMax(0, H - T - C - B));
    }

    // Placing the page box and resetting the scroll ranges depend on the page area's new size, so
    // they follow the geometry.
    ImpostaPosBasePicPrinter();
    GestioneLimitiScroll();
}

QSizeF frmStampa::Carta() const
{
    // With no class the sheet is A4 portrait, 210 by 297 mm.
    if (!m_cls)
        return QSizeF(210, 297);
    return InterfacciaFinestra(*m_cls).Stampante().pageLayout().fullRect(QPageLayout::Millimeter).size();
}

QSizeF frmStampa::AreaStampabile() const
{
    if (!m_cls)
        return QSizeF(210, 297);
    // paintRect excludes the printer's margins, unlike fullRect used by Carta.
    return InterfacciaFinestra(*m_cls).Stampante().pageLayout().paintRect(QPageLayout::Millimeter).size();
}

QSizeF frmStampa::InternoArea() const
{
    // The page area in mm at 96 dpi; AdattaDimensPagina and the scroll ranges work in these units.
    return QSizeF(PicContainer->width() / PxPerMm(), PicContainer->height() / PxPerMm());
}

void frmStampa::ImpostaPosBasePicPrinter()
{
    if (m_cls)
        m_cls->GetPrinterOffsets();
    const int z = Zoom();
    const QSizeF carta = Carta();
    m_boxMm = QSizeF(ScalaPercentuale(carta.width(), z), ScalaPercentuale(carta.height(), z));
    const QSizeF interno = InternoArea();
    // Centres the box with 10 mm kept on each side: an area 300 mm wide and a 210 mm box give (300
    // - 20 - 210) / 2 = 35, so the base is 45; a box wider than the area gives 0 and a base of 10.
    const double x = qMax(0.0, N((interno.width() - 20 - m_boxMm.width()) / 2));
    const double y = qMax(0.0, N((interno.height() - 20 - m_boxMm.height()) / 2));
    m_posBaseX = x + 10;
    m_posBaseY = y + 10;
    const int sinistra = Px(m_posBaseX);
    // Without rulers the top is three times the base, so a base of 10 mm places the box 30 mm
    // down.
    const int alto = Px(m_righelliAttivi ? m_posBaseY : 3 * m_posBaseY);
    m_pic->setGeometry(sinistra, alto, Px(m_boxMm.width()), Px(m_boxMm.height()));
    // The rulers follow the page box along their own axis and keep a 1 mm inset across it.
    PicRighello[0]->setGeometry(Px(1), m_pic->y(), SpessoreRighello - Px(1) - 1, m_pic->height());
    PicRighello[1]->setGeometry(m_pic->x(), Px(1), m_pic->width(), SpessoreRighello - Px(1) - 1);
    MuoviOmbra();
    DisegnaScalaMillimetri();
}

void frmStampa::MuoviOmbra()
{
    const int z = Zoom() > 0 ? Zoom() : 100;
    // The shadow is offset 2 mm at 100 % and scales with the zoom: at 150 % it sits 3 mm right and
    // down.
    const double s = 2.0 * z / 100.0;
    const double sinistra = N(N(m_pic->x() / PxPerMm()) + s);
    const double alto = N(N(m_pic->y() / PxPerMm()) + s);
    Ombra->setGeometry(Px(sinistra), Px(alto), m_pic->width(), m_pic->height());
    Ombra->stackUnder(m_pic);
}

void frmStampa::DisegnaScalaMillimetri()
{
    const int z = Zoom() > 0 ? Zoom() : 100;
    // d undoes the zoom so that the ruler counts sheet millimetres: a 105 mm box at 50 % gives d =
    // 2 and a 210 mm ruler.
    const double d = 100.0 / z;
    QFont carattere(QStringLiteral("Arial"));
    carattere.setPointSizeF(6.75);
    const QPen penna(BluPalette, 1);

    for (int r = 0; r < 2; ++r) {
        PictureBox *righello = PicRighello[r];
        righello->setBackColor(PicContainerRighello[r]->palette().color(QPalette::Window));
        righello->clear();
        const bool verticale = r == 0;
        // Paper millimetres along the ruler, 15 units across it.
        const double lungo = (verticale ? m_boxMm.height() : m_boxMm.width()) * d;
        if (lungo <= 0)
            continue;
        // Pixels per sheet millimetre along the ruler, and per fifteenth across it.
        const double pxLungo = (verticale ? righello->height() : righello->width()) / lungo;
        const double pxLargo = (verticale ? righello->width() : righello->height()) / 15.0;
        QPainter p(&righello->image());
        p.setPen(penna);
        p.setFont(carattere);
        const QFontMetricsF fm(carattere, &righello->image());
        const auto punto = [&](double lungoU, double largoU) {
            return verticale ? QPointF(largoU * pxLargo, lungoU * pxLungo)
                             : QPointF(lungoU * pxLungo, largoU * pxLargo);
        };
        // Ticks run 5 mm past the sheet's end, rounded, so the last centimetre mark is drawn.
        const int fine = int(N(lungo + 5));
        // At small zooms the numbers would run into each other: every n-th centimetre only.
        const double ingombro =
            verticale ? fm.height() : fm.horizontalAdvance(QStringLiteral(" %1").arg(fine / 10)) + 2;
        // The label step is always a multiple of 10 ticks, so numbers fall only on whole
        // centimetres.
        const int passo = 10 * PassoEtichetteRighello(10 * pxLungo, ingombro);
        for (int i = 0; i <= fine; ++i) {
            double da = 6, a = 8;
            // Centimetre ticks span units 2 to 12 across the ruler, half-centimetre ticks 4 to 10,
            // all others 6 to 8.
            if (i % 10 == 0) {
                da = 2;
                a = 12;
            } else if (i % 5 == 0) {
                da = 4;
                a = 10;
            }
            p.drawLine(punto(i, da), punto(i, a));
            if (i % passo == 0) {
                const QString numero = QStringLiteral(" ") + QString::number(i / 10);
                QPointF pos = punto(i, 7);
                // Past 9 cm the horizontal labels have two digits and are shifted left by half
                // their width.
                if (!verticale && i > 90)
                    pos.rx() -= fm.horizontalAdvance(numero) / 2;
                // The number's top-left corner sits at the point.
                p.drawText(QPointF(pos.x(), pos.y() + fm.ascent()), numero);
            }
        }
        p.drawLine(punto(0, 0), punto(lungo, 0));
        // The two border lines sit at the ruler's inner edge and at 97 % of its thickness.
        p.drawLine(punto(0, 0.97 * 15), punto(lungo, 0.97 * 15));
        p.end();
        righello->update();
    }
}

// The scale is the box's short side over the sheet's matching side: a 105 by 148.5 mm box on a 210
// by 297 mm sheet gives 105 / 210 = 0.5. The result is never below 0.01.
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
    // The class's surface is released before the image is cleared and rescaled.
    if (m_cls)
        InterfacciaFinestra(*m_cls).RilasciaSuperficie();
    m_pic->clear();
    m_scalaPagina = CalcolaScalaPagina(m_boxMm, Carta(), Zoom());
    if (!m_cls)
        return;
    InterfacciaFinestra(*m_cls).ImpostaScalaPagina(m_scalaPagina);
    // The class's margins, multiplied by the page scale, set how far from the box each dotted
    // margin line is drawn.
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

void frmStampa::ImpostaSfondo()
{
    PicContainer->clear();
    const double k = PxPerMm();
    const double h = PicContainer->height() / k;
    const double w = PicContainer->width() / k;
    if (h <= 0 || w <= 0)
        return;
    const bool modello = ModalitaModello();
    // A container taller than 500 mm starts 10 levels lighter.
    double c = h > 500 ? 10 : 0;
    QPainter p(&PicContainer->image());
    // Darkest at the bottom, lightest at the top; each band is as thick as a step.
    const double passo = h / 1000.0;
    for (int i = 0; i <= 1000; ++i) {
        const double y = h - i * passo;
        // Over the 1001 bands c climbs by 0.245 each, so the top band reaches about 245 (or 255
        // with the head start); the value is clamped to 0 to 255.
        c += 0.245;
        const int v = qBound(0, int(N(c)), 255);
        // Templates get a grey ramp, documents a blue one whose green channel rises.
        const QColor colore = modello ? QColor(v, v, v) : QColor(0, v, 255);
        // Each band is one pixel taller than its step so rounding leaves no gaps between bands.
        p.fillRect(QRectF(0, (y - passo) * k, w * k, passo * k + 1), colore);
    }
    PicContainer->update();
}

// ---------------------------------------------------------------- zoom

int frmStampa::Zoom() const
{
    const QVariant v = CmbZoom->currentData();
    // With nothing selected, such as while the list is empty, the zoom is taken as 100 %.
    return v.isValid() ? v.toInt() : 100;
}

void frmStampa::SelezionaZoom(int percento)
{
    // The prefix search of the list: the entry whose text begins with "n %".
    const int i = CmbZoom->findText(QString::number(percento) + QStringLiteral(" %"), Qt::MatchStartsWith);
    // A value not in the list, such as 12, selects the 100 % entry instead.
    CmbZoom->setCurrentIndex(i >= 0 ? i : CmbZoom->findData(100));
}

void frmStampa::LoadCmbZoom()
{
    m_caricamentoZoom = true;
    CmbZoom->clear();
    // 79 entries from 10 % to 400 % in steps of 5, each carrying its number as data; entry i holds
    // 10 + 5 i.
    for (int z = ZoomMinimo; z <= ZoomMassimo; z += 5)
        CmbZoom->addItem(QString::number(z) + QStringLiteral(" %"), z);
    // m_caricamentoZoom is raised only while the list is refilled and the stored zoom reselected.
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
    // F is the zoom at which the printable height fills the area less 20 mm; the entry for zoom z
    // is z / 5 - 2, so F = 100 gives entry 18, the 100 % one, and 78 is the 400 % entry.
    const double F = (InternoArea().height() - 20) * 100 / stampabile;
    const int indice = int(qBound(0.0, N(F / 5 - 2), 78.0));
    CmbZoom->setCurrentIndex(indice);
}

void frmStampa::GestioneZoom()
{
    // The order matters: the box is placed at the new zoom before the ranges are set from its
    // size, and the page and forms are drawn last on the placed box.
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
        // Signals are blocked so that resetting the value and range does not move the page box
        // mid-update.
        const QSignalBlocker blocco(s);
        s->setMinimum(0);
        s->setValue(0);
        // The range is the box's excess in mm over the area less its 20 mm border: a 400 mm box in
        // a 300 mm area gives 120; a box that fits gives 0.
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
        // A partial notch, such as 40 from a touchpad, still moves one entry in its direction.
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
    // Unlike GestioneLimitiScroll, signals stay connected here.
    VScroll1->setValue(0);
    HScroll1->setValue(0);
}

void frmStampa::MuoviPicPrinter()
{
    // Scroll values are mm subtracted from the base position, so the box moves opposite to the
    // bars.
    m_pic->move(Px(m_posBaseX - HScroll1->value()), Px(m_posBaseY - VScroll1->value()));
    // Each ruler follows the box only along its own axis, keeping its place across it.
    PicRighello[0]->move(PicRighello[0]->x(), m_pic->y());
    PicRighello[1]->move(m_pic->x(), PicRighello[1]->y());
    MuoviOmbra();
}
