// The project-state window: the edge detail drawn from the current project with the
// checklist of floor data, loads and verification over it, and its placement.
#include "frmStatoProg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <optional>

#include "core/ChiaviImpostazioni.h"
#include "core/EseguiVerifica.h"
#include "core/Finestre.h"
#include "core/FamiglieProfili.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "detail/windows/partbord.h"
#include "frmMain.h"
#include "finestre/FinestraFiglia.h"
#include "platform/Regionale.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/PictureBox.h"

namespace {

const QString kSezione = SezioneDi(Impostazioni::StatoProgettoSopra);
constexpr double Tw = PictureBox::TwipsPerPixel;

// Colours of the sixteen-colour palette used by the checklist.
const QColor Colore0(0, 0, 0);
const QColor Colore4(128, 0, 0);
const QColor Colore9(0, 0, 255);

// The checklist's font, and the part of the picture area it takes at its widest (every
// line bold with its widest mark), from the corner where it starts.
QFont FontElenco(bool grassetto)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    font.setBold(grassetto);
    return font;
}

QSize EstensioneElenco()
{
    const QFontMetricsF fm(FontElenco(true));
    double larghezza = 0;
    for (const char *nome : {"Dati Solaio", "Sovraccarichi", "Verifica"})
        for (const char *segno : {"[x] ", "[...] ", "[   ] "})
            larghezza = std::max(larghezza, fm.horizontalAdvance(QLatin1String(segno) + QLatin1String(nome)));
    return QSize(int(std::ceil(10 / Tw + larghezza)), int(std::ceil(10 / Tw + 3 * fm.height())));
}
} // namespace

std::array<RigaStato, 3> RigheStatoProgetto(const ModOrvantoSL &p)
{
    std::array<RigaStato, 3> r;
    auto completa = [](const QString &nome) { return RigaStato{QStringLiteral("[x] ") + nome, true, Colore9}; };

    // Floor data: the section height counts only for the empty mark.
    const QString dati = QStringLiteral("Dati Solaio");
    if (p.LuceSolaio != 0 && p.BaseProfilo != 0 && p.InterasseProfili != 0 && p.NumMateriale != 0)
        r[0] = completa(dati);
    else if (p.LuceSolaio == 0 && p.BaseProfilo == 0 && p.AltezzaProfilo == 0 && p.InterasseProfili == 0
             && p.NumMateriale == 0)
        r[0] = {QStringLiteral("[   ] ") + dati, false, Colore4};
    else
        r[0] = {QStringLiteral("[...] ") + dati, false, Colore0};

    // Loads: the long-duration load counts only for the empty mark.
    const QString carichi = QStringLiteral("Sovraccarichi");
    if (p.G2 != 0 && p.Qk2 != 0 && p.CaricoNeve != 0 && p.CaricoVento != 0)
        r[1] = completa(carichi);
    else if (p.G2 == 0 && p.Qk1 == 0 && p.Qk2 == 0 && p.CaricoNeve == 0 && p.CaricoVento == 0)
        r[1] = {QStringLiteral("[   ] ") + carichi, false, Colore0};
    else
        r[1] = {QStringLiteral("[...] ") + carichi, false, Colore0};

    const QString verifica = QStringLiteral("Verifica");
    if (VerificaValida(p))
        r[2] = completa(verifica);
    else
        r[2] = {QStringLiteral("[   ] ") + verifica, false, Colore0};
    return r;
}

frmStatoProg::frmStatoProg(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmStatoProg"));
    setWindowTitle(QStringLiteral("Stato Progetto"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A small tool window of its own when there is no main window to hold it.
    if (!parent)
        setWindowFlags(Qt::Tool);
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The picture area shows at least the whole checklist.
    Picture1->setMinimumSize(EstensioneElenco());
}

QSize frmStatoProg::minimumSizeHint() const
{
    // The picture area takes 98 % of the window (a 1 % margin on every side).
    const QSize elenco = Picture1->minimumSize();
    return QSize(int(std::ceil(elenco.width() / 0.98)) + 1, int(std::ceil(elenco.height() / 0.98)) + 1);
}

frmStatoProg::~frmStatoProg()
{
    Form_Unload();
}

QWidget *frmStatoProg::contenitore()
{
    return FinestraFiglia::Contenitore(this);
}

void frmStatoProg::Form_Load()
{
    // Default placement: a square a quarter of the client area wide, in its bottom-right corner.
    QSize area;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        area = sub->mdiArea()->viewport()->size();
    else if (const QScreen *s = QGuiApplication::primaryScreen())
        area = s->availableGeometry().size();
    const int lato = area.width() / 4;
    QWidget *w = contenitore();
    w->resize(lato, lato);
    w->move(area.width() - lato, area.height() - lato);

    if (!GetSetting(TitoloProgramma, kSezione, ChiaveDi(Impostazioni::StatoProgettoLarghezza)).trimmed().isEmpty())
        Leggi_Parametri_Registro_StatoProg();
}

void frmStatoProg::Form_Unload()
{
    if (m_scaricato)
        return;
    m_scaricato = true;
    Finestre().RilasciaToggle(Toggle::StatoProgetto);
}

void frmStatoProg::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const double w = width(), h = height();
    Picture1->setGeometry(int(std::lround(w * 0.01)), int(std::lround(h * 0.01)), int(std::lround(w * 0.98)),
                          int(std::lround(h * 0.98)));
    Dis_StatoProgetto();
}

void frmStatoProg::closeEvent(QCloseEvent *event)
{
    Salva_Parametri_Registro_StatoProg();
    FinestraFiglia::RegistraStatoAperto(0);
    event->accept();
    Form_Unload();
}

void frmStatoProg::Salva_Parametri_Registro_StatoProg()
{
    FinestraFiglia::SalvaPosizione(this, kSezione, true);
}

void frmStatoProg::Leggi_Parametri_Registro_StatoProg()
{
    FinestraFiglia::LeggiPosizione(this, kSezione, true);
}

void frmStatoProg::Dis_StatoProgetto()
{
    const ModOrvantoSL &p = Prog;
    Picture1->clear();

    // The edge-detail window redraws its preview on each change below; the last change
    // (the wall type) always happens, so the final drawing has every value in place.
    partbord &d = partbord::instance();
    d.Combo1->setCurrentIndex(-1);
    d.Check5->setChecked(false);

    const double largPrima = std::round(d.Picture1->widthTwips());
    const double altPrima = std::round(d.Picture1->heightTwips());
    // The preview is drawn as a square as high as our picture area, whatever its own minimum.
    const QSize minimo = d.Picture1->minimumSize();
    d.Picture1->setMinimumSize(0, 0);
    const double lato = Picture1->heightTwips();
    d.Picture1->setSizeTwips(lato, lato);

    d.imposta(OpzioniPerStatoProgetto(p, d.opzioni()));

    QPainter pt(&Picture1->image());
    const QImage &dettaglio = d.Picture1->image();
    // Centred across; a picture area narrower than high cuts the detail equally on both sides.
    pt.drawImage(QPointF((Picture1->image().width() - dettaglio.width()) / 2.0,
                         (Picture1->image().height() - dettaglio.height()) / 2.0),
                 dettaglio);

    d.Picture1->setSizeTwips(largPrima, altPrima);
    d.Picture1->setMinimumSize(minimo);

    QFont font = FontElenco(false);
    double y = 10 / Tw;
    const double x = 10 / Tw;
    for (const RigaStato &r : RigheStatoProgetto(p)) {
        font.setBold(r.grassetto);
        pt.setFont(font);
        pt.setPen(r.colore);
        const QFontMetricsF fm(font, &Picture1->image());
        pt.drawText(QPointF(x, y + fm.ascent()), r.testo);
        y += fm.height(); // the height of one blank in the font just used
    }
    pt.end();
    Picture1->update();
}
