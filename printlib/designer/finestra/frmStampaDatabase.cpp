// The object panel of the preview window: the list of the commands of the page on show,
// the highlight of the chosen one on the page box, its properties, its deletion, and the
// panel's own show, hide, sizing and splitter.
#include "frmStampa.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QSet>
#include <QStyle>

#include <algorithm>

#include "CampioniStileTela.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/widgets/PictureBox.h"

#include <QAction>
#include <QFontMetrics>
#include <QSet>
#include <QStyle>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QTreeWidget>

namespace {

constexpr int MinimoInterno = 7; // 100 twips: a narrower panel keeps its contents as they are
constexpr int MargineLista = 3;  // 50 twips

// Hands the events of the panel's controls to the window without going through the
// window's own filter.
class FiltroPannello : public QObject
{
public:
    explicit FiltroPannello(std::function<bool(QObject *, QEvent *)> f) : m_f(std::move(f)) {}
    bool eventFilter(QObject *o, QEvent *e) override { return m_f(o, e); }

private:
    std::function<bool(QObject *, QEvent *)> m_f;
};

QAction *AzioneDB(QToolBar *barra, const char *chiave)
{
    return barra->findChild<QAction *>(QString::fromUtf8(chiave));
}

} // namespace

void frmStampa::CollegaPannelloDB()
{
    // "Aggiungi" opens the model-object list, which comes with the designer.
    for (const char *k : {"Modifica", "Elimina", "Nascondi"})
        m_nonDisponibili.remove(AzioneDB(Toolbar3, k));
    AzioneDB(Toolbar3, "Modifica")->setEnabled(false);
    AzioneDB(Toolbar3, "Elimina")->setEnabled(false);
    AzioneDB(Toolbar3, "Nascondi")->setEnabled(true);
    connect(AzioneDB(Toolbar3, "Modifica"), &QAction::triggered, this, &frmStampa::ModificaOggettoDB);
    connect(AzioneDB(Toolbar3, "Elimina"), &QAction::triggered, this, &frmStampa::EliminaOggettoDB);
    connect(AzioneDB(Toolbar3, "Nascondi"), &QAction::triggered, this, &frmStampa::NascondiPannelloDB);

    // "Aggiungi" comes and goes with the mode: the caption beside the buttons moves with it.
    connect(AzioneDB(Toolbar3, "Aggiungi"), &QAction::changed, this, [this] {
        if (picDB->width() > MinimoInterno)
            DimensionaPannelloDB();
    });

    mnuDBoggetti->setEnabled(true);
    mnuDBoggetti->setChecked(m_dbOggettiAttivo != 0);
    connect(mnuDBoggetti, &QAction::toggled, this, &frmStampa::MostraPannelloDB);

    ListVdb->setSelectionMode(QAbstractItemView::SingleSelection);
    ListVdb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListVdb->setAllColumnsShowFocus(true);
    ListVdb->setUniformRowHeights(true);
    ListVdb->header()->setStretchLastSection(false);
    // Each column as wide as its heading and its longest line, so that no kind name and no
    // command string is cut; the list scrolls sideways instead. The widths are measured once,
    // when the list is filled (LarghezzeColonneDB): resizing to contents would measure every
    // row again at each change of the list.
    ListVdb->header()->setSectionResizeMode(QHeaderView::Interactive);
    ListVdb->setTextElideMode(Qt::ElideNone);
    connect(ListVdb, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *riga) { EvidenziaOggettoDB(riga); });
    connect(ListVdb, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *riga) {
        if (!m_riempimentoDB)
            EvidenziaOggettoDB(riga);
    });
    connect(ListVdb, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (AzioneDB(Toolbar3, "Modifica")->isEnabled())
            ModificaOggettoDB();
    });

    picScroll->setAutoFillBackground(true);
    m_filtroDB = std::make_unique<FiltroPannello>([this](QObject *o, QEvent *e) { return FiltroPannelloDB(o, e); });
    for (QObject *o : std::initializer_list<QObject *>{ListVdb, ListVdb->viewport(), picDB, picScroll})
        o->installEventFilter(m_filtroDB.get());
}

void frmStampa::setProprietaOggetto(ProprietaOggetto f)
{
    m_proprietaOggetto = std::move(f);
    Abilita(AzioneDB(Toolbar3, "Modifica"), m_proprietaOggetto && ListVdb->topLevelItemCount() > 0);
}

// ---------------------------------------------------------------- the list

void frmStampa::SvuotaListaDB()
{
    // The page box is drawn again after this: no highlight is left to take back.
    m_evidenziato = false;
    m_primaEvidenza = QImage();
    m_riempimentoDB = true;
    ListVdb->clear();
    m_riempimentoDB = false;
    Abilita(AzioneDB(Toolbar3, "Modifica"), false);
    Abilita(AzioneDB(Toolbar3, "Elimina"), false);
}

namespace {

// A line of the object list: number, kind, command string (also its tooltip, the column being
// narrower than most strings), state, and the command's place in the page under Qt::UserRole.
// It answers from the row it was made of instead of storing each text in the item, since a
// page may list ten thousand commands and only the lines on show are ever asked.
class VoceOggetto : public QTreeWidgetItem
{
public:
    VoceOggetto(qsizetype numero, const RigaListaOggetti &riga)
        : QTreeWidgetItem(QTreeWidgetItem::UserType), m_numero(numero), m_riga(riga)
    {
    }

    QVariant data(int colonna, int ruolo) const override
    {
        // What was set on the item afterwards wins, as with a plain item.
        const QVariant proprio = QTreeWidgetItem::data(colonna, ruolo);
        if (proprio.isValid())
            return proprio;
        if (ruolo == Qt::DisplayRole || ruolo == Qt::EditRole) {
            switch (colonna) {
            case 0: return QString::number(m_numero);
            case 1: return m_riga.oggetto;
            case 2: return m_riga.specifica;
            case 3: return m_riga.stato;
            default: break;
            }
        }
        if (ruolo == Qt::ToolTipRole && colonna == 2)
            return m_riga.specifica;
        if (ruolo == Qt::UserRole && colonna == 0)
            return qlonglong(m_riga.indice);
        return QVariant();
    }

private:
    qsizetype m_numero;
    RigaListaOggetti m_riga;
};

// Each column of the object list as wide as its heading and its widest line. The kinds and
// states are few texts; of the command strings only the longest are measured, since the
// widest is among them.
void LarghezzeColonneDB(QTreeWidget &lista, const QList<RigaListaOggetti> &righe)
{
    const QFontMetrics fm(lista.font());
    const int margine = 2 * (lista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lista) + 1) + 8;
    QList<QSet<QString>> testi(lista.columnCount());
    QList<QString> lunghe;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const RigaListaOggetti &r = righe.at(i);
        if (testi.size() >= 4) {
            testi[1].insert(r.oggetto);
            testi[3].insert(r.stato);
        }
        lunghe.append(r.specifica);
    }
    if (testi.size() >= 4) {
        testi[0].insert(QString::number(righe.size()));
        std::sort(lunghe.begin(), lunghe.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
        for (qsizetype i = 0; i < qMin<qsizetype>(lunghe.size(), 32); ++i)
            testi[2].insert(lunghe.at(i));
    }
    for (int c = 0; c < lista.columnCount(); ++c) {
        int w = lista.header()->sectionSizeHint(c);
        for (const QString &t : std::as_const(testi[c]))
            w = qMax(w, fm.horizontalAdvance(t) + margine + (c == 0 && lista.rootIsDecorated() ? lista.indentation() : 0));
        lista.header()->resizeSection(c, w);
    }
}

} // namespace

void frmStampa::RiempiListaOggetti(const QList<RigaListaOggetti> &righe)
{
    RipristinaOggettoDB();
    Abilita(AzioneDB(Toolbar3, "Modifica"), false);
    Abilita(AzioneDB(Toolbar3, "Elimina"), false);
    m_riempimentoDB = true;
    ListVdb->clear();
    QList<QTreeWidgetItem *> voci;
    voci.reserve(righe.size());
    for (qsizetype i = 0; i < righe.size(); ++i) {
        voci.append(new VoceOggetto(i + 1, righe.at(i)));
    }
    ListVdb->addTopLevelItems(voci);
    LarghezzeColonneDB(*ListVdb, righe);
    m_riempimentoDB = false;
    if (voci.isEmpty())
        return;
    Abilita(AzioneDB(Toolbar3, "Modifica"), bool(m_proprietaOggetto));
    Abilita(AzioneDB(Toolbar3, "Elimina"), true);
    SelezionaRigaDB(int(voci.size()) - 1);
}

void frmStampa::SelezionaRigaDB(int i)
{
    QTreeWidgetItem *riga = ListVdb->topLevelItem(i);
    if (!riga)
        return;
    m_riempimentoDB = true;
    ListVdb->setCurrentItem(riga);
    riga->setSelected(true);
    ListVdb->scrollToItem(riga);
    m_riempimentoDB = false;
}

qsizetype frmStampa::IndiceComandoDellaRiga(const QTreeWidgetItem *riga) const
{
    if (!riga || !m_cls || m_nPagCorr < 1 || m_nPagCorr > InterfacciaFinestra(*m_cls).NumeroPagine())
        return -1;
    const QList<ClsComandi> &comandi = InterfacciaFinestra(*m_cls).Pagina(m_nPagCorr).Comandi;
    const auto uguale = [&](qsizetype i) {
        const ClsComandi &c = comandi.at(i);
        return c.NomeComando.trimmed() == riga->text(1) && c.StringaComando.trimmed() == riga->text(2);
    };
    const qsizetype i = riga->data(0, Qt::UserRole).toLongLong();
    if (i >= 0 && i < comandi.size() && uguale(i))
        return i;
    // The page changed under the list: the first command that reads the same.
    for (qsizetype k = 0; k < comandi.size(); ++k)
        if (uguale(k))
            return k;
    return -1;
}

// ---------------------------------------------------------------- highlight

void frmStampa::EvidenziaOggettoDB(QTreeWidgetItem *riga)
{
    const qsizetype i = IndiceComandoDellaRiga(riga);
    if (i < 0)
        return;
    RipristinaOggettoDB(); // one object highlighted at a time
    InterfacciaFinestra d(*m_cls);
    const ClsComandi &c = d.Pagina(m_nPagCorr).Comandi.at(i);
    QString tipo = c.NomeComando;
    QString specifica = c.StringaComando;
    d.RilasciaSuperficie();
    m_primaEvidenza = m_pic->image();
    d.ImpostaUscita(&m_pic->image());
    try {
        m_cls->Pic_VisualizzaOggetto(tipo, specifica, false);
    } catch (const std::exception &) {
        // Drawing the page met the same fault and said so; the object stays as it is.
        d.RilasciaSuperficie();
        m_pic->image() = m_primaEvidenza;
        m_primaEvidenza = QImage();
        return;
    }
    m_chiaveEvidenza = m_pic->image().cacheKey();
    m_tipoEvidenza = c.NomeComando;
    m_specificaEvidenza = c.StringaComando;
    m_evidenziato = true;
    m_pic->update();
}

void frmStampa::RipristinaOggettoDB()
{
    if (!m_evidenziato || !m_cls)
        return;
    m_evidenziato = false;
    InterfacciaFinestra d(*m_cls);
    d.RilasciaSuperficie();
    if (m_pic->image().cacheKey() == m_chiaveEvidenza) {
        // The page box as it was: the object in its own colours, under what lay over it.
        m_pic->image() = m_primaEvidenza;
    } else {
        // Something drew on the page box meanwhile: draw the object again in its own colours.
        d.ImpostaUscita(&m_pic->image());
        try {
            m_cls->Pic_VisualizzaOggetto(m_tipoEvidenza, m_specificaEvidenza, true);
        } catch (const std::exception &) {
            d.RilasciaSuperficie();
        }
    }
    m_primaEvidenza = QImage();
    m_pic->update();
}

// ---------------------------------------------------------------- commands

void frmStampa::ModificaOggettoDB()
{
    QTreeWidgetItem *riga = ListVdb->currentItem();
    const qsizetype k = IndiceComandoDellaRiga(riga);
    if (k < 0 || !m_proprietaOggetto)
        return;
    const int i = ListVdb->indexOfTopLevelItem(riga);
    RipristinaOggettoDB();
    const ClsComandi &c = InterfacciaFinestra(*m_cls).Pagina(m_nPagCorr).Comandi.at(k);
    QString tipo = c.NomeComando;
    QString specifica = c.StringaComando;
    // The dialog cancelled, or answered OK with nothing changed, leaves the document as it was.
    SegnaSeCambia([&] { m_proprietaOggetto(tipo, specifica); });
    SelezionaRigaDB(i);
}

void frmStampa::EliminaOggettoDB()
{
    QTreeWidgetItem *riga = ListVdb->currentItem();
    if (!riga || !m_cls)
        return;
    const int i = ListVdb->indexOfTopLevelItem(riga);
    const QString testo =
        QStringLiteral("Cancellare l'Oggetto selezionato?\n\n%1\n%2").arg(riga->text(1), riga->text(2));
    if (MsgBox(testo, Pulsanti::SiNo, Icona::Nessuna, QStringLiteral("Cancella")) != Risposta::Si)
        return;
    // The line's own command goes, also when an identical one comes before it or its
    // string has blanks around it that the list does not show.
    const qsizetype k = IndiceComandoDellaRiga(riga);
    if (k >= 0) {
        InterfacciaFinestra(*m_cls).Pagina(m_nPagCorr).Comandi.removeAt(k);
        m_cls->ModifDoc = 1;
    }
    VisualizzaPagina();
    const int n = ListVdb->topLevelItemCount();
    if (i < n)
        SelezionaRigaDB(i);
    else if (i == n && n > 0)
        SelezionaRigaDB(i - 1);
}

// ---------------------------------------------------------------- show, hide, size

void frmStampa::MostraPannelloDB(bool mostra)
{
    m_dbOggettiAttivo = mostra ? 1 : 0;
    if (mostra && m_cls && m_nPagCorr > 0)
        m_cls->RiempiListaDB();
    LayOut();
}

void frmStampa::NascondiPannelloDB()
{
    if (mnuDBoggetti->isChecked())
        mnuDBoggetti->setChecked(false); // runs MostraPannelloDB(false)
    else
        MostraPannelloDB(false);
}

bool frmStampa::TastoNascondiPannelloDB(const QKeyEvent *e)
{
    // "-" acts as the panel's "( x ) Nacondi" while the panel shows.
    if (e->text() != QLatin1String("-") || !picDB->isVisible() || PromptInAttesa())
        return false;
    NascondiPannelloDB();
    return true;
}

void frmStampa::DimensionaPannelloDB()
{
    const int w = picDB->width();
    const int h = picDB->height();
    if (w <= MinimoInterno) {
        Beep();
        return;
    }
    const int hBarra = Toolbar3->sizeHint().height();
    const int wBarra = Toolbar3->sizeHint().width();
    Toolbar3->setGeometry(0, 0, qMin(wBarra, w), hBarra);
    Label11->setGeometry(wBarra + 4, 0, qMax(0, w - wBarra - 6), hBarra);
    ListVdb->setGeometry(MargineLista, hBarra, w - MinimoInterno, qMax(0, h - hBarra - MargineLista));
}

bool frmStampa::FiltroPannelloDB(QObject *o, QEvent *e)
{
    if (o == ListVdb->viewport() && e->type() == QEvent::MouseButtonRelease) {
        // Letting go of the button shows the object in its own colours again; the click
        // that follows highlights the line it was on.
        RipristinaOggettoDB();
    } else if (o == ListVdb && e->type() == QEvent::KeyRelease) {
        RipristinaOggettoDB();
    } else if (o == ListVdb && e->type() == QEvent::KeyPress && TastoNascondiPannelloDB(static_cast<QKeyEvent *>(e))) {
        return true;
    } else if (o == picDB && e->type() == QEvent::Resize) {
        DimensionaPannelloDB();
    } else if (o == picScroll) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            m_trascinaDivisore = true;
            m_xDivisore = static_cast<QMouseEvent *>(e)->position().x();
            return true;
        case QEvent::MouseMove:
            if (m_trascinaDivisore) {
                const int larghezza = m_larghezzaDB + int(static_cast<QMouseEvent *>(e)->position().x() - m_xDivisore);
                // The splitter stays inside the window: any other width is not taken.
                if (larghezza >= 0 && larghezza + picScroll->width() <= picScroll->parentWidget()->width()
                    && larghezza != m_larghezzaDB) {
                    m_larghezzaDB = larghezza;
                    LayOut();
                }
            }
            return true;
        case QEvent::MouseButtonRelease: m_trascinaDivisore = false; return true;
        case QEvent::Paint:
            DipintoProtetto(picScroll, [this] {
                // Its two border lines: grey at the panel's side, white at the page's side.
                QPainter p(picScroll);
                p.fillRect(0, 0, 2, picScroll->height(), QColor(0x80, 0x80, 0x80));
                p.fillRect(picScroll->width() - 3, 0, 3, picScroll->height(), Qt::white);
            });
            return true;
        default: break;
        }
    }
    return false;
}
