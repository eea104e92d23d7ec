// What the two archive list windows share: a toolbar of nine buttons (separators included)
// over a grid bound to the list's record set, placement kept in the settings store.
#include "FinestraListaArchivio.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QTableView>
#include <QToolBar>
#include <cmath>
#include <optional>

#include "ModelloRecordset.h"
#include "core/Finestre.h"
#include "finestre/FinestraFiglia.h"
#include "core/Programma.h"
#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/PictureBox.h"

namespace {

// All stored sizes and positions are in twips; this is the factor to and from pixels.
constexpr double Twips = PictureBox::TwipsPerPixel;

int pixel(double twips)
{
    // Rounded to the nearest pixel: 1500 twips at 15 twips per pixel give 100 pixels.
    return int(std::lround(twips / Twips));
}

// A stored placement value in pixels; a missing, unreadable or absurd value gives nothing.
std::optional<int> pixelDaTesto(const QString &testo)
{
    const auto v = Regionale::ToNumber(testo);
    // The 1e8 bound keeps the converted value within the range of int.
    if (!v || std::abs(*v) > 1e8)
        return std::nullopt;
    return pixel(*v);
}

QString testoTwips(int pixel)
{
    // The product is truncated to an integer before it is written as text.
    return Regionale::TestoNumero(qint64(pixel * Twips));
}

// The toolbar's own pictures, drawn here: new sheet, eye, pencil, cross, circular
// arrow, door.
QIcon icona(int indice)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    // The cases match toolbar positions 2, 3, 4, 5, 7 and 9; any other index returns a blank
    // transparent picture.
    switch (indice) {
    case 2:
        p.setBrush(Qt::white);
        p.drawRect(7, 4, 16, 22);
        p.setPen(QPen(QColor(0, 128, 0), 3));
        p.drawLine(22, 18, 22, 30);
        p.drawLine(16, 24, 28, 24);
        break;
    case 3:
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 16), 13, 8);
        p.setBrush(QColor(0, 0, 160));
        p.drawEllipse(QPointF(16, 16), 4, 4);
        break;
    case 4: {
        p.setBrush(QColor(230, 190, 60));
        QPainterPath matita;
        matita.moveTo(6, 26);
        matita.lineTo(8, 19);
        matita.lineTo(22, 5);
        matita.lineTo(27, 10);
        matita.lineTo(13, 24);
        matita.closeSubpath();
        p.drawPath(matita);
        break;
    }
    case 5:
        p.setPen(QPen(QColor(190, 0, 0), 4));
        p.drawLine(8, 8, 24, 24);
        p.drawLine(24, 8, 8, 24);
        break;
    case 7:
        p.setPen(QPen(QColor(0, 100, 180), 3));
        // Qt arc angles are in sixteenths of a degree: the arc starts at 60° and sweeps 280°,
        // leaving the gap where the arrowhead is drawn.
        p.drawArc(QRectF(6, 6, 20, 20), 60 * 16, 280 * 16);
        p.setBrush(QColor(0, 100, 180));
        p.drawPolygon(QPolygonF({QPointF(20, 3), QPointF(27, 8), QPointF(19, 12)}));
        break;
    case 9:
        p.setBrush(QColor(150, 100, 50));
        p.drawRect(9, 4, 14, 24);
        p.setBrush(QColor(240, 200, 0));
        p.drawEllipse(QPointF(19, 17), 1.5, 1.5);
        break;
    default: break;
    }
    return QIcon(pm);
}

} // namespace

FinestraListaArchivio::FinestraListaArchivio(const Impostazioni &impostazioni, QWidget *parent)
    : QWidget(parent), m_imp(impostazioni)
{
    setObjectName(m_imp.nomeOggetto);
    setWindowTitle(m_imp.titolo);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(sizeHint());

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(24, 24));
    // Indexed by toolbar position 1 to 9; entry 0 and the separator positions stay empty.
    const QString suggerimenti[10] = {QString(),
                                      QString(),
                                      m_imp.suggerimentoNuovo,
                                      QStringLiteral("Visualizza"),
                                      QStringLiteral("Modifica"),
                                      QStringLiteral("Elimina"),
                                      QString(),
                                      QStringLiteral("Refresh Database"),
                                      QString(),
                                      QStringLiteral("Chiudi Elenco")};
    for (int i = 1; i <= 9; ++i) {
        QAction *a;
        // Separators are stored in m_pulsanti too, so each index of that array equals the button's
        // position on the bar.
        if (i == 1 || i == 6 || i == 8) {
            a = Toolbar1->addSeparator();
        } else {
            a = Toolbar1->addAction(icona(i), suggerimenti[i]);
            a->setToolTip(suggerimenti[i]);
            // i is captured by value, so every button reports its own position to
            // Toolbar1_ButtonClick.
            connect(a, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(i); });
        }
        a->setObjectName(QStringLiteral("Toolbar1_%1").arg(i));
        m_pulsanti[i] = a;
    }

    m_modello = new ModelloRecordset(this);
    DataGrid1 = new QTableView(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setModel(m_modello);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row height is the font's line height plus 6 pixels; inserisci sizes the window from this
    // value.
    DataGrid1->verticalHeader()->setDefaultSectionSize(DataGrid1->fontMetrics().height() + 6);
    // Column widths are measured over every row, not only the first thousand.
    DataGrid1->verticalHeader()->setResizeContentsPrecision(-1);
    QFont carattere(QStringLiteral("MS Sans Serif"));
    // The style hint lets Qt fall back to a sans serif font where the named one is not installed.
    carattere.setStyleHint(QFont::SansSerif);
    DataGrid1->setFont(carattere);
    DataGrid1->horizontalHeader()->setFont(carattere);

    // The grid's current row is the record set's current row, both ways.
    connect(m_modello, &ModelloRecordset::rigaCorrenteCambiata, this, &FinestraListaArchivio::seguiRigaCorrente);
    connect(DataGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &ora) {
        // m_allineaVista is set while seguiRigaCorrente moves the grid, so that move is not sent
        // back to the record set; a row already current is not set again.
        if (m_allineaVista || !rsLista || !ora.isValid() || ora.row() == rsLista->absolutePosition())
            return;
        rsLista->setAbsolutePosition(ora.row());
    });
}

FinestraListaArchivio::~FinestraListaArchivio()
{
    // Form_Unload guards itself with m_scaricato, so after closeEvent this call does nothing.
    Form_Unload();
}

QSize FinestraListaArchivio::sizeHint() const
{
    return {pixel(m_imp.dimensioneTwips.width()), pixel(m_imp.dimensioneTwips.height())};
}

QLineEdit *FinestraListaArchivio::casellaFissa(const char *nome, const QColor &colore)
{
    auto *t = new QLineEdit(this);
    t->setObjectName(QLatin1String(nome));
    t->setReadOnly(true);
    t->setFocusPolicy(Qt::NoFocus);
    QPalette pal = t->palette();
    pal.setColor(QPalette::Text, colore);
    // The base colour is taken from the button colour so the read-only box looks like a caption
    // rather than an input.
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    t->setPalette(pal);
    return t;
}

void FinestraListaArchivio::aggiungiAllaBarra(QWidget *casella, int larghezzaTwips)
{
    casella->setFixedWidth(pixel(larghezzaTwips));
    casella->setFixedHeight(pixel(285));
    Toolbar1->addWidget(casella);
}

void FinestraListaArchivio::aggiungiRigaDidascalia(QLineEdit *casella, int larghezzaTwips)
{
    casella->setMaximumWidth(pixel(larghezzaTwips));
    // The caption can shrink to 1500 twips and grow up to larghezzaTwips as the bar has room.
    casella->setMinimumWidth(pixel(1500));
    casella->setFixedHeight(pixel(285));
    casella->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Toolbar1->addWidget(casella);
    // A path longer than the box shows from its start.
    connect(casella, &QLineEdit::textChanged, casella, [casella] { casella->setCursorPosition(0); });
}

void FinestraListaArchivio::completaControlli()
{
    // The window sees every key before the control that has the focus.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

void FinestraListaArchivio::inserisci(QMdiArea *area)
{
    if (!area)
        return;
    // Every box and button of the bar whole, and a few rows of the grid under it.
    setMinimumSize(Toolbar1->sizeHint().width(),
                   Toolbar1->sizeHint().height() + 2 * pixel(100) + 4 * DataGrid1->verticalHeader()->defaultSectionSize());
    QMdiSubWindow *sub = area->addSubWindow(this);
    // The subwindow's hint follows this widget's sizeHint, so the window opens at the configured
    // twips size.
    sub->resize(sub->sizeHint());
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates prima, Qt::WindowStates ora) {
        // Each action runs only on the transition into maximised or active, not on every state
        // change.
        if (ora.testFlag(Qt::WindowMaximized) && !prima.testFlag(Qt::WindowMaximized))
            Form_Resize();
        if (ora.testFlag(Qt::WindowActive) && !prima.testFlag(Qt::WindowActive))
            attivazione();
    });
}

void FinestraListaArchivio::portaDavanti()
{
    // m_minimizza comes from Leggi_Parametri_Registro when the stored state is minimised; it is
    // applied once here and then cleared.
    if (m_minimizza) {
        m_minimizza = false;
        contenitore()->showMinimized();
    }
    FinestraFiglia::PortaDavanti(this);
}

QWidget *FinestraListaArchivio::contenitore()
{
    return FinestraFiglia::Contenitore(this);
}

void FinestraListaArchivio::chiudi()
{
    contenitore()->close();
}

void FinestraListaArchivio::posizionaoggetti()
{
    const int barra = Toolbar1->sizeHint().height();
    Toolbar1->setGeometry(0, 0, width(), barra);
    const int margine = pixel(100);
    // Toolbar across the top, grid inset by 100 twips on every side; std::max keeps the grid size
    // from going negative in a very small window.
    DataGrid1->setGeometry(margine, barra + margine, std::max(0, width() - 2 * margine),
                           std::max(0, height() - barra - 2 * margine));
    // The text column then takes any width the other columns leave free.
    distribuisciLarghezza();
}

void FinestraListaArchivio::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    posizionaoggetti();
}

// A maximised window becomes a normal one exactly as large as the main window's client
// area, at its top left.
void FinestraListaArchivio::Form_Resize()
{
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    // m_inRidimensionamento blocks a nested call while showNormal, move and resize run on the
    // subwindow.
    if (!sub || !sub->mdiArea() || m_inRidimensionamento)
        return;
    m_inRidimensionamento = true;
    sub->showNormal();
    sub->move(0, 0);
    sub->resize(sub->mdiArea()->viewport()->size());
    m_inRidimensionamento = false;
    posizionaoggetti();
}

void FinestraListaArchivio::Salva_Parametri_Registro()
{
    QWidget *w = contenitore();
    // Codes 1 minimised, 2 maximised, 0 normal; Leggi_Parametri_Registro reads the same codes.
    const int stato = w->isMinimized() ? 1 : (w->isMaximized() ? 2 : 0);
    const QString &s = m_imp.sezione;
    SaveSetting(TitoloProgramma, s, m_imp.chiaveStatoScritta, QString::number(stato));
    // Positions and sizes are stored as twips, written through Regionale.
    SaveSetting(TitoloProgramma, s, QStringLiteral("Top"), testoTwips(w->y()));
    SaveSetting(TitoloProgramma, s, QStringLiteral("Left"), testoTwips(w->x()));
    SaveSetting(TitoloProgramma, s, QStringLiteral("Width"), testoTwips(w->width()));
    SaveSetting(TitoloProgramma, s, QStringLiteral("Height"), testoTwips(w->height()));
}

void FinestraListaArchivio::Leggi_Parametri_Registro()
{
    QWidget *w = contenitore();
    auto leggi = [this](const char *chiave) {
        return GetSetting(TitoloProgramma, m_imp.sezione, QLatin1String(chiave));
    };
    // A missing or unreadable state leaves stato empty, and neither the minimised nor the
    // maximised branch runs.
    const auto stato = Regionale::ToNumber(leggi("Windowstate"));
    if (stato && *stato == 1) {
        // A minimised window takes no placement.
        m_minimizza = true;
        return;
    }
    if (stato && *stato == 2) {
        // A maximised window first fills the client area at the top left; stored Top, Left, Width
        // and Height are still applied after this and take precedence.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w); sub && sub->mdiArea()) {
            sub->move(0, 0);
            sub->resize(sub->mdiArea()->viewport()->size());
        }
    }
    // Each value is applied on its own, so a missing one keeps the current coordinate; width and
    // height must also be positive.
    if (const auto top = pixelDaTesto(leggi("Top")))
        w->move(w->x(), *top);
    if (const auto left = pixelDaTesto(leggi("Left")))
        w->move(*left, w->y());
    if (const auto larghezza = pixelDaTesto(leggi("Width")); larghezza && *larghezza > 0)
        w->resize(*larghezza, w->height());
    if (const auto altezza = pixelDaTesto(leggi("Height")); altezza && *altezza > 0)
        w->resize(w->width(), *altezza);
}

void FinestraListaArchivio::rileggi(const std::function<void(RecordsetRef &, QString &)> &leggi,
                                    const QString &titoloErrore)
{
    // The wait cursor covers only the read and is restored before any message box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The old record set is released, not closed: a profile card may still be working
    // on it, and closing it would make the card's write fail.
    rsLista.reset();
    RecordsetRef nuovo;
    QString errore;
    leggi(nuovo, errore);
    QApplication::restoreOverrideCursor();
    if (!errore.trimmed().isEmpty()) {
        // Shown at every activation, the message would bring the list back to the front
        // and fail again, without end.
        if (!m_inAttivazione || errore != m_erroreMostrato)
            MsgBox(errore, Pulsanti::Ok, Icona::Nessuna, titoloErrore);
        m_erroreMostrato = errore;
    } else {
        m_erroreMostrato.clear();
        rsLista = nuovo;
    }
    // The model takes the new record set, or none, before the columns are set up by
    // Imposta_DataGrid and then measured.
    m_modello->setRecordset(rsLista);
    Imposta_DataGrid();
    adattaColonne();
}

void FinestraListaArchivio::attivazione()
{
    // m_inAttivazione is true only while Form_Activate runs, which is how rileggi tells an
    // activation from an explicit refresh.
    m_inAttivazione = true;
    Form_Activate();
    m_inAttivazione = false;
}

void FinestraListaArchivio::larghezzaColonna(int colonna, int twips)
{
    DataGrid1->setColumnWidth(colonna, pixel(twips));
}

void FinestraListaArchivio::adattaColonne()
{
    QHeaderView *intestazione = DataGrid1->horizontalHeader();
    const int colonne = m_modello->columnCount();
    // m_larghezze keeps each column's natural width; distribuisciLarghezza adds free space to
    // these values, not to the current widths.
    m_larghezze.resize(colonne);
    for (int c = 0; c < colonne; ++c) {
        // The text of every row and the heading, measured as the grid draws them.
        m_larghezze[c] =
            std::max({DataGrid1->columnWidth(c), static_cast<QAbstractItemView *>(DataGrid1)->sizeHintForColumn(c),
                      intestazione->sectionSizeHint(c)});
        DataGrid1->setColumnWidth(c, m_larghezze[c]);
    }
    distribuisciLarghezza();
}

void FinestraListaArchivio::distribuisciLarghezza()
{
    // After the column count changes, the stored widths no longer fit and nothing is done until
    // adattaColonne measures again.
    if (m_larghezze.size() != m_modello->columnCount())
        return;
    int testo = -1, occupata = 0;
    for (int c = 0; c < m_larghezze.size(); ++c) {
        occupata += m_larghezze[c];
        // The text column is the one whose heading equals colonnaTesto ignoring case; if several
        // match, the last one wins.
        if (m_modello->headerData(c, Qt::Horizontal).toString().compare(m_imp.colonnaTesto, Qt::CaseInsensitive) == 0)
            testo = c;
    }
    if (testo < 0)
        return;
    const int libera = DataGrid1->viewport()->width() - occupata;
    // With a viewport of 800 pixels and natural widths summing to 650, the text column grows by
    // 150; when the sum exceeds the viewport it keeps its natural width.
    DataGrid1->setColumnWidth(testo, m_larghezze[testo] + std::max(0, libera));
}

bool FinestraListaArchivio::impostaColonnaComune(int colonna, const QString &titolo)
{
    if (titolo == QLatin1String("Numero")) {
        // 630 twips, centred.
        larghezzaColonna(colonna, 630);
        m_modello->impostaAllineamento(colonna, Qt::AlignHCenter);
        return true;
    }
    if (titolo.compare(QLatin1String("Sigla"), Qt::CaseInsensitive) == 0) {
        // The archive stores the designation as "sigla": it is still the designation.
        larghezzaColonna(colonna, 1000);
        return true;
    }
    return false;
}

void FinestraListaArchivio::filtraPerInizio(const QString &campo, const QString &inizio)
{
    // The grid is disabled while the filter changes and enabled again afterwards.
    DataGrid1->setEnabled(false);
    if (rsLista) {
        // An empty text only clears the filter, so every row shows again.
        rsLista->clearFilter();
        // The text is compared literally: quotes and wildcards are plain characters.
        if (!inizio.isEmpty())
            rsLista->setFilter({IniziaCon(campo, inizio)});
    }
    DataGrid1->setEnabled(true);
}

FinestraListaArchivio::SegnoRiga FinestraListaArchivio::segnoRigaCorrente() const
{
    // With no current row a default-built SegnoRiga is returned.
    if (!rsLista || rsLista->recordCount() < 1 || rsLista->bof() || rsLista->eof())
        return {};
    // The bookmark and the row's Numero together let tornaAllaRiga check that the bookmark still
    // points at the same row.
    return {rsLista->bookmark(), rsLista->value(QStringLiteral("Numero"))};
}

void FinestraListaArchivio::tornaAllaRiga(const SegnoRiga &riga)
{
    if (!rsLista || riga.segno < 0)
        return;
    auto stessoNumero = [&](const QVariant &v) {
        return !riga.numero.isNull() && !v.isNull() && v.toLongLong() == riga.numero.toLongLong();
    };
    // The bookmark is accepted when it can be set and either no number was kept or the row there
    // has the same Numero.
    if (rsLista->setBookmark(riga.segno)
        && (riga.numero.isNull() || stessoNumero(rsLista->value(QStringLiteral("Numero")))))
        return;
    // A row deleted before the kept one moves the mark: look the row up by its number.
    const int colonna = rsLista->fieldIndex(QStringLiteral("Numero"));
    // Linear scan over every row; with no Numero field nothing is searched, and with no match the
    // position stays as the bookmark attempt left it.
    for (int i = 0; colonna >= 0 && i < rsLista->recordCount(); ++i) {
        if (stessoNumero(rsLista->valueAt(i, colonna))) {
            rsLista->setAbsolutePosition(i);
            return;
        }
    }
}

bool FinestraListaArchivio::elencoLetto()
{
    if (rsLista)
        return true;
    // Position 7 is the refresh button; false is returned even when the read succeeds, so the
    // caller's action does not go on with the list just read.
    Toolbar1_ButtonClick(7);
    return false;
}

bool FinestraListaArchivio::rigaCorrenteOppureAvviso(const QString &avviso)
{
    if (!elencoLetto())
        return false;
    // The notice is shown only when the list is read but has no current row.
    if (rsLista && rsLista->recordCount() > 0 && !rsLista->bof() && !rsLista->eof())
        return true;
    MsgBox(avviso, Pulsanti::Ok, Icona::Informazione, windowTitle());
    return false;
}

void FinestraListaArchivio::seguiRigaCorrente(int riga)
{
    m_allineaVista = true;
    if (riga >= 0 && riga < m_modello->rowCount()) {
        // The grid keeps its current column, or column 0 when it has none.
        const int colonna = std::max(0, DataGrid1->currentIndex().column());
        DataGrid1->setCurrentIndex(m_modello->index(riga, colonna));
    } else {
        // A row out of range, such as -1 before the first or after the last record, clears both
        // current cell and selection.
        DataGrid1->selectionModel()->clearCurrentIndex();
        DataGrid1->clearSelection();
    }
    m_allineaVista = false;
}

bool FinestraListaArchivio::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // An open drop-down takes Esc first: the key closes it, not the window. The list
        // of a drop-down may already have closed itself when the key reaches this filter.
        auto *w = qobject_cast<QWidget *>(obj);
        if (QApplication::activePopupWidget() || (w && w->window()->windowType() == Qt::Popup))
            return QWidget::eventFilter(obj, event);
        // Esc closes the whole container and is consumed, so the focused control never sees it.
        chiudi();
        return true;
    }
    return QWidget::eventFilter(obj, event);
}

bool FinestraListaArchivio::event(QEvent *event)
{
    // Only a window shown on its own is its own container; inside an MDI area activation arrives
    // through windowStateChanged instead.
    if (event->type() == QEvent::WindowActivate && contenitore() == this)
        attivazione();
    return QWidget::event(event);
}

void FinestraListaArchivio::closeEvent(QCloseEvent *event)
{
    // Placement is saved while the container is still shown, and before Form_Unload releases the
    // record set.
    Salva_Parametri_Registro();
    FinestraFiglia::RegistraStatoAperto(m_imp.toggle);
    event->accept();
    Form_Unload();
}

void FinestraListaArchivio::Form_Unload()
{
    if (m_scaricato)
        return;
    m_scaricato = true;
    Finestre().RilasciaToggle(ToggleNumero(m_imp.toggle));
    // The model drops the record set before rsLista releases it, so the grid never reads a set
    // that is being released.
    m_modello->setRecordset({});
    rsLista.reset();
}
