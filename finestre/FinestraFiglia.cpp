// What every child window does alike: its place in the main window's work area, coming to
// the front, its placement in the settings and whether it was open at exit.
#include "FinestraFiglia.h"
#include "FinestraUnica.h"

#include <QApplication>
#include <QChildEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <numeric>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/ChiaviImpostazioni.h"
#include "core/Finestre.h"
#include "core/Programma.h"
#include "platform/Regionale.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/PictureBox.h"

namespace FinestraFiglia {

namespace {

QPointer<QMdiArea> g_area;

std::optional<int> pixelDaTwips(const QString &testo)
{
    const auto v = Regionale::ToNumber(testo);
    if (!v || std::abs(*v) > 1e8)
        return std::nullopt;
    return int(std::lround(*v / PictureBox::TwipsPerPixel));
}

QString twips(int pixel)
{
    return Regionale::TestoNumero(static_cast<float>(pixel * PictureBox::TwipsPerPixel));
}

} // namespace

namespace {

// Whatever opens a window in the area, it opens whole in view and never smaller than
// the size at which its controls are whole (the check runs when the window is first
// shown, once it has its own size and placement). When the area itself gets smaller (the
// main window made smaller, or maximised by the window system after the start-up placed
// its windows) every window comes back into view, no smaller than it is readable; a
// scroll bar that appears or goes changes nothing.
class GuardiaArea : public QObject
{
public:
    explicit GuardiaArea(QMdiArea *area)
        : QObject(area->viewport()), m_area(area), m_dimensioneArea(area->size())
    {
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::ChildPolished) {
            if (auto *sub = qobject_cast<QMdiSubWindow *>(static_cast<QChildEvent *>(evento)->child())) {
                SeguiGeometriaNormale(sub);
                TieniLeggibile(sub);
            }
        } else if (evento->type() == QEvent::Resize && m_area->size() != m_dimensioneArea) {
            const bool minore = m_area->width() < m_dimensioneArea.width()
                || m_area->height() < m_dimensioneArea.height();
            m_dimensioneArea = m_area->size();
            if (minore)
                for (QMdiSubWindow *sub : m_area->subWindowList())
                    if (!sub->isHidden() && sub->widget())
                        TieniNellArea(sub->widget());
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    QMdiArea *m_area;
    QSize m_dimensioneArea;
};

// Shares `totale` among windows that need at least `minimi`: each gets an equal part, a
// window that needs more gets what it needs and the others share the rest. When the
// windows need more than `totale` in all, each has what it needs.
QList<int> Ripartisci(const QList<int> &minimi, int totale)
{
    const qsizetype n = minimi.size();
    QList<bool> fisso(n, false);
    int parte = 0, resto = 0;
    for (bool cambiato = true; cambiato;) {
        cambiato = false;
        int occupato = 0, liberi = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (fisso[i])
                occupato += minimi[i];
            else
                ++liberi;
        }
        if (liberi == 0)
            break;
        const int disponibile = std::max(0, totale - occupato);
        parte = disponibile / liberi;
        resto = disponibile % liberi;
        for (qsizetype i = 0; i < n; ++i) {
            if (!fisso[i] && minimi[i] > parte) {
                fisso[i] = true;
                cambiato = true;
            }
        }
    }
    QList<int> r(n);
    for (qsizetype i = 0; i < n; ++i) {
        if (fisso[i]) {
            r[i] = minimi[i];
        } else {
            r[i] = parte + (resto > 0 ? 1 : 0);
            resto = std::max(0, resto - 1);
        }
    }
    return r;
}

} // namespace

void ImpostaArea(QMdiArea *area)
{
    g_area = area;
    if (area && !area->viewport()->findChild<GuardiaArea *>(QString(), Qt::FindDirectChildrenOnly))
        area->viewport()->installEventFilter(new GuardiaArea(area));
}

void Inserisci(QWidget *w)
{
    if (g_area)
        SeguiGeometriaNormale(g_area->addSubWindow(
            w, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
}

QWidget *Contenitore(QWidget *w)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
        return sub;
    return w;
}

void TieniNellArea(QWidget *w)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(Contenitore(w));
    QMdiArea *area = sub ? sub->mdiArea() : nullptr;
    if (!area || !area->isVisible() || sub->isMinimized() || sub->isMaximized())
        return;
    // The whole area, as it is without scroll bars.
    QSize vista = area->contentsRect().size();
    if (vista.isEmpty())
        return;
    // Larger than the area: as small as the window allows, at most the area's size.
    const QSize dimensione = sub->size().boundedTo(vista).expandedTo(sub->minimumSize());
    if (dimensione != sub->size())
        sub->resize(dimensione);
    // A window still wider than the area brings the scroll bar along the bottom, which
    // takes from the height that shows (one still higher, the bar along the side, from the
    // width): what shows of the area is what the window must stand in, in the other
    // direction too.
    const int barra = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    const bool oltreLargo = sub->width() > vista.width(), oltreAlto = sub->height() > vista.height();
    if (oltreLargo)
        vista.rheight() -= barra;
    if (oltreAlto || sub->height() > vista.height())
        vista.rwidth() -= barra;
    if (!oltreLargo && sub->width() > vista.width())
        vista.rheight() -= barra;
    const QPoint dentro(std::clamp(sub->x(), 0, std::max(0, vista.width() - sub->width())),
                        std::clamp(sub->y(), 0, std::max(0, vista.height() - sub->height())));
    if (dentro != sub->pos())
        sub->move(dentro);
}

void PortaDavanti(QWidget *w)
{
    QWidget *c = Contenitore(w);
    c->show();
    // The area places a new window before it has its own size and placement: only now
    // can it be kept whole in view.
    TieniNellArea(w);
    c->raise();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(c))
        sub->mdiArea()->setActiveSubWindow(sub);
    else
        c->activateWindow();
}

namespace {

// The narrowest frame whose title bar shows `sub`'s whole title beside its buttons: the
// label's part of the bar, measured by the style as the frame draws it, and the title in
// the bar's font (bold where a style draws it so, which is never narrower).
int LarghezzaTitolo(const QMdiSubWindow *sub)
{
    const QString titolo = sub->windowTitle();
    if (titolo.isEmpty())
        return 0;
    QStyleOptionTitleBar opzioni;
    opzioni.initFrom(sub);
    opzioni.subControls = QStyle::SC_All;
    opzioni.titleBarFlags = sub->windowFlags();
    opzioni.titleBarState = int(sub->windowState());
    opzioni.text = titolo;
    opzioni.icon = sub->windowIcon();
    const int prova = 2000;
    opzioni.rect = QRect(0, 0, prova, sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opzioni, sub));
    const int etichetta =
        sub->style()->subControlRect(QStyle::CC_TitleBar, &opzioni, QStyle::SC_TitleBarLabel, sub).width();
    int testo = 0;
    for (QFont font : {sub->font(), QApplication::font("QMdiSubWindowTitleBar")}) {
        font.setBold(true);
        testo = std::max(testo, QFontMetrics(font).horizontalAdvance(titolo));
    }
    // The frame's borders on either side of the bar, and a pixel for rounding.
    const int bordi = 2 * sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub) + 2;
    return testo + (prova - etichetta) + bordi;
}

} // namespace

QSize DimensioneLeggibile(QWidget *w)
{
    QWidget *c = Contenitore(w);
    // The frame's hint adds its borders and title bar to what the window needs: its
    // layout's minimum, or the minimum size the window gave itself.
    QSize minimo = c->minimumSizeHint();
    if (!minimo.isValid())
        minimo = QSize(0, 0);
    if (const auto *sub = qobject_cast<const QMdiSubWindow *>(c))
        minimo.setWidth(std::max(minimo.width(), LarghezzaTitolo(sub)));
    return minimo.expandedTo(c->minimumSize());
}

void TieniLeggibile(QWidget *w)
{
    QWidget *c = Contenitore(w);
    if (c->isMinimized())
        return;
    c->setMinimumSize(DimensioneLeggibile(w));
    // Made larger, it is brought back whole into view.
    TieniNellArea(w);
}

namespace {

// The windows of one row (or column) of a tiled arrangement, by their index.
using Gruppi = QList<QList<int>>;

// `n` windows in `g` groups, in their order, the first groups one window larger when
// they do not divide evenly.
Gruppi InOrdine(int n, int g)
{
    Gruppi gruppi(g);
    int k = 0;
    for (int j = 0; j < g; ++j)
        for (int c = 0; c < n / g + (j < n % g ? 1 : 0); ++c)
            gruppi[j] << k++;
    return gruppi;
}

// The same windows in `g` groups balanced by what they need along the group: the window
// that needs most goes first, each to the group that needs least so far.
Gruppi Bilanciati(const QList<int> &lungoMinimi, int g)
{
    QList<int> ordine(lungoMinimi.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) { return lungoMinimi[a] > lungoMinimi[b]; });
    Gruppi gruppi(g);
    QList<int> occupato(g, 0);
    for (int k : ordine) {
        const auto j = std::min_element(occupato.begin(), occupato.end()) - occupato.begin();
        gruppi[j] << k;
        occupato[j] += lungoMinimi[k];
    }
    for (QList<int> &gruppo : gruppi)
        std::sort(gruppo.begin(), gruppo.end());
    gruppi.removeAll(QList<int>());
    return gruppi;
}

// How far groups of windows go beyond the area: across the groups, and along the
// longest group. 0: they fit.
int Eccesso(const Gruppi &gruppi, const QList<int> &lungoMinimi, const QList<int> &largoMinimi, QSize spazio)
{
    int largo = 0, oltreLungo = 0;
    for (const QList<int> &gruppo : gruppi) {
        int lungo = 0, spessore = 0;
        for (int k : gruppo) {
            lungo += lungoMinimi[k];
            spessore = std::max(spessore, largoMinimi[k]);
        }
        largo += spessore;
        oltreLungo = std::max(oltreLungo, lungo - spazio.height());
    }
    return std::max(0, largo - spazio.width()) + std::max(0, oltreLungo);
}

// The title bar of `f` when it stands at `posto`.
QRect BarraTitolo(const QMdiSubWindow *f, const QRect &posto)
{
    const QWidget *dentro = f->widget();
    const int alto = std::max(8, dentro ? dentro->mapTo(f, QPoint(0, 0)).y() : 24);
    return QRect(posto.topLeft(), QSize(posto.width(), alto));
}

// Moves each of `finestre` (back to front) that would cover the title bar of one behind
// it down below that title bar, as far as it stays inside `pieno`. True when no title bar
// is left covered.
bool ScopriTitoli(const QList<QMdiSubWindow *> &finestre, QList<QRect> &posti, QSize pieno)
{
    for (qsizetype i = 0; i < finestre.size(); ++i)
        posti[i].setSize(posti[i].size().boundedTo(finestre[i]->maximumSize()));
    bool scoperti = true;
    for (qsizetype k = 0; k < finestre.size(); ++k) {
        for (bool spostata = true; spostata;) {
            spostata = false;
            for (qsizetype e = 0; e < k; ++e) {
                const QRect t = BarraTitolo(finestre[e], posti[e]);
                if (posti[k].intersects(t) && t.bottom() + 1 + posti[k].height() <= pieno.height()) {
                    posti[k].moveTop(t.bottom() + 1);
                    spostata = true;
                }
            }
        }
        for (qsizetype e = 0; e < k; ++e)
            scoperti = scoperti && !posti[k].intersects(BarraTitolo(finestre[e], posti[e]));
    }
    return scoperti;
}

// Places `finestre` at `posti`, back to front.
void Posa(const QList<QMdiSubWindow *> &finestre, const QList<QRect> &posti)
{
    for (qsizetype k = 0; k < finestre.size(); ++k) {
        finestre[k]->setGeometry(posti[k]);
        finestre[k]->raise();
    }
}

// Each window one title bar lower and to the right than the one before, so that every
// title bar, close button included, shows. The windows that need most height come first,
// where the cascade leaves them most room; a window too wide for its step moves left,
// never above the title bar of the one before.
void Cascata(const QList<QMdiSubWindow *> &finestre, const QList<QSize> &minimi, QSize pieno)
{
    const int n = int(finestre.size());
    QList<int> indici(n);
    std::iota(indici.begin(), indici.end(), 0);
    std::stable_sort(indici.begin(), indici.end(),
                     [&](int a, int b) { return minimi[a].height() > minimi[b].height(); });
    const int passo = BarraTitolo(finestre.first(), QRect()).height();
    const QSize base(std::max(0, pieno.width() - (n - 1) * passo), std::max(0, pieno.height() - (n - 1) * passo));
    QList<QMdiSubWindow *> ordine;
    QList<QRect> posti;
    for (int k = 0; k < n; ++k) {
        QMdiSubWindow *f = finestre[indici[k]];
        const QSize dimensione = base.expandedTo(minimi[indici[k]]).boundedTo(f->maximumSize());
        const int x = std::max(0, std::min(k * passo, pieno.width() - dimensione.width()));
        ordine << f;
        posti << QRect(QPoint(x, k * passo), dimensione);
    }
    Posa(ordine, posti);
}

} // namespace

bool Disponi(QMdiArea *area, Disposizione disposizione)
{
    if (!area)
        return true;
    QList<QMdiSubWindow *> finestre;
    for (QMdiSubWindow *s : area->subWindowList())
        if (!s->isHidden())
            finestre << s;
    if (finestre.isEmpty())
        return true;
    QList<QSize> minimi;
    for (QMdiSubWindow *s : finestre) {
        s->showNormal();
        s->setMinimumSize(DimensioneLeggibile(s));
        minimi << s->minimumSize();
    }
    // The whole area, as it is without scroll bars.
    const QSize pieno = area->contentsRect().size();
    const int n = int(finestre.size());

    if (disposizione == Disposizione::Cascata) {
        Cascata(finestre, minimi, pieno);
        return true;
    }

    // Tiled: groups of windows, each group a column of windows one above the other
    // (Orizzontale) or a row of windows side by side (Verticale). As few groups as hold
    // every window at its readable size inside the area; when no grid does, the one that
    // goes least beyond it, with the windows that do not fit overlapping the ones before
    // them but no title bar; failing that, a cascade.
    const bool affiancate = disposizione == Disposizione::Verticale;
    auto lungo = [affiancate](QSize s) { return affiancate ? s.width() : s.height(); };
    auto largo = [affiancate](QSize s) { return affiancate ? s.height() : s.width(); };
    const QSize spazio(largo(pieno), lungo(pieno)); // width: across the groups, height: along one
    QList<int> lungoMinimi, largoMinimi;
    for (const QSize &m : minimi) {
        lungoMinimi << lungo(m);
        largoMinimi << largo(m);
    }
    Gruppi scelta;
    int eccessoScelta = std::numeric_limits<int>::max();
    for (int g = 1; g <= n && eccessoScelta > 0; ++g) {
        for (const Gruppi &gruppi : {InOrdine(n, g), Bilanciati(lungoMinimi, g)}) {
            const int eccesso = Eccesso(gruppi, lungoMinimi, largoMinimi, spazio);
            if (eccesso < eccessoScelta) {
                scelta = gruppi;
                eccessoScelta = eccesso;
            }
            if (eccesso == 0)
                break;
        }
    }
    // Across: each group its share of the area, at least what its widest window needs;
    // along: each window of the group its share, at least what it needs. The groups and
    // the windows of a group that need most come first: when they do not fit, those after
    // them move back into the area over them, each below the title bars it would cover.
    for (QList<int> &gruppo : scelta)
        std::stable_sort(gruppo.begin(), gruppo.end(),
                         [&](int a, int b) { return lungoMinimi[a] > lungoMinimi[b]; });
    auto spessoreMinimo = [&](const QList<int> &gruppo) {
        int spessore = 0;
        for (int k : gruppo)
            spessore = std::max(spessore, largoMinimi[k]);
        return spessore;
    };
    std::stable_sort(scelta.begin(), scelta.end(),
                     [&](const QList<int> &a, const QList<int> &b) { return spessoreMinimo(a) > spessoreMinimo(b); });
    QList<int> spessoriMinimi;
    for (const QList<int> &gruppo : scelta)
        spessoriMinimi << spessoreMinimo(gruppo);
    const QList<int> spessori = Ripartisci(spessoriMinimi, spazio.width());
    // A group or a window that does not fit after the ones before it moves back into the
    // area and overlaps them; placed back to front.
    QList<QMdiSubWindow *> ordine;
    QList<QRect> posti;
    int attraverso = 0;
    for (qsizetype j = 0; j < scelta.size(); ++j) {
        QList<int> minimiGruppo;
        for (int k : scelta[j])
            minimiGruppo << lungoMinimi[k];
        const QList<int> parti = Ripartisci(minimiGruppo, spazio.height());
        const int a = std::max(0, std::min(attraverso, spazio.width() - spessori[j]));
        int lungoGruppo = 0;
        for (qsizetype i = 0; i < scelta[j].size(); ++i) {
            const int l = std::max(0, std::min(lungoGruppo, spazio.height() - parti[i]));
            posti << (affiancate ? QRect(l, a, parti[i], spessori[j]) : QRect(a, l, spessori[j], parti[i]));
            ordine << finestre[scelta[j][i]];
            lungoGruppo += parti[i];
        }
        attraverso += spessori[j];
    }
    // Windows so large that tiles would cover title bars are cascaded instead.
    if (eccessoScelta == 0 || ScopriTitoli(ordine, posti, pieno))
        Posa(ordine, posti);
    else
        Cascata(finestre, minimi, pieno);
    return eccessoScelta == 0;
}

void SalvaPosizione(QWidget *w, const QString &sezione, bool dimensioni)
{
    // Position and size as move() and resize() take them back: those the window has when
    // shown normally, also when it is left minimised or maximised.
    const QRect g = GeometriaNormale(w);
    SaveSetting(TitoloProgramma, sezione, QStringLiteral("Top"), twips(g.y()));
    SaveSetting(TitoloProgramma, sezione, QStringLiteral("Left"), twips(g.x()));
    if (dimensioni) {
        SaveSetting(TitoloProgramma, sezione, QStringLiteral("Width"), twips(g.width()));
        SaveSetting(TitoloProgramma, sezione, QStringLiteral("Height"), twips(g.height()));
    }
}

void LeggiPosizione(QWidget *w, const QString &sezione, bool dimensioni)
{
    QWidget *c = Contenitore(w);
    auto leggi = [&](const char *chiave) {
        return pixelDaTwips(GetSetting(TitoloProgramma, sezione, QLatin1String(chiave)));
    };
    // Each key on its own: one that cannot be read is skipped and the next still applies.
    if (const auto v = leggi("Top"))
        c->move(c->x(), *v);
    if (const auto v = leggi("Left"))
        c->move(*v, c->y());
    if (!dimensioni)
        return;
    if (const auto v = leggi("Width"))
        c->resize(std::max(0, *v), c->height());
    if (const auto v = leggi("Height"))
        c->resize(c->width(), std::max(0, *v));
}

void RegistraStatoAperto(int toggle)
{
    const bool chiusuraPrincipale = Finestre().ChiusuraPrincipale();
    SaveSetting(TitoloProgramma, SezioneDi(Impostazioni::CheckAttivi), ChiaveDi(Impostazioni::CheckAttivi, toggle),
                chiusuraPrincipale ? QStringLiteral("SI") : QStringLiteral("NO"));
}

} // namespace FinestraFiglia

namespace FinestraFiglia {

GuardiaChiusura::GuardiaChiusura(QWidget *finestra, void (*rilascia)(const QWidget *))
    : QObject(finestra), m_rilascia(rilascia)
{
    finestra->installEventFilter(this);
}

bool GuardiaChiusura::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto != parent() || evento->type() != QEvent::Close || m_inCorso)
        return false;
    // The window answers the close here, so its answer is known before it unloads.
    m_inCorso = true;
    auto *finestra = static_cast<QWidget *>(oggetto);
    const QPointer<QWidget> viva(finestra);
    oggetto->event(evento);
    m_inCorso = false;
    // Released only when the close unloads the window (it or its frame is deleted on
    // close); a window that only hides keeps its registration until it is destroyed.
    const QWidget *cornice = viva ? Contenitore(finestra) : nullptr;
    const bool scarica = cornice
        && (finestra->testAttribute(Qt::WA_DeleteOnClose)
            || (cornice != finestra && cornice->testAttribute(Qt::WA_DeleteOnClose)));
    if (scarica && evento->isAccepted())
        m_rilascia(finestra);
    return true;
}

} // namespace FinestraFiglia
