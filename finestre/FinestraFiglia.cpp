// What every child window does alike: its place in the main window's work area, coming to
// the front, its placement in the settings and whether it was open at exit.
#include "FinestraFiglia.h"
#include "FinestraUnica.h"

#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <numeric>
#include <algorithm>
#include <cmath>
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
// shown, once it has its own size and placement). When the area gets smaller its windows
// stay where they are: the area's scroll bars reach them.
class GuardiaArea : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::ChildPolished) {
            if (auto *sub = qobject_cast<QMdiSubWindow *>(static_cast<QChildEvent *>(evento)->child()))
                TieniLeggibile(sub);
        }
        return QObject::eventFilter(oggetto, evento);
    }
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
        area->viewport()->installEventFilter(new GuardiaArea(area->viewport()));
}

void Inserisci(QWidget *w)
{
    if (g_area)
        g_area->addSubWindow(w,
                             Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                 | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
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
    const QSize vista = area->viewport()->size();
    if (vista.isEmpty())
        return;
    // Larger than the area: as small as the window allows, at most the area's size.
    const QSize dimensione = sub->size().boundedTo(vista).expandedTo(sub->minimumSize());
    if (dimensione != sub->size())
        sub->resize(dimensione);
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

QSize DimensioneLeggibile(QWidget *w)
{
    QWidget *c = Contenitore(w);
    // The frame's hint adds its borders and title bar to what the window needs: its
    // layout's minimum, or the minimum size the window gave itself.
    QSize minimo = c->minimumSizeHint();
    if (!minimo.isValid())
        minimo = QSize(0, 0);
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

void Disponi(QMdiArea *area, Disposizione disposizione)
{
    if (!area)
        return;
    QList<QMdiSubWindow *> finestre;
    for (QMdiSubWindow *s : area->subWindowList())
        if (!s->isHidden())
            finestre << s;
    if (finestre.isEmpty())
        return;
    QList<QSize> minimi;
    for (QMdiSubWindow *s : finestre) {
        s->showNormal();
        s->setMinimumSize(DimensioneLeggibile(s));
        minimi << s->minimumSize();
    }
    // The whole area, as it is without scroll bars, and what a scroll bar takes of it.
    const QSize pieno = area->contentsRect().size();
    const int barraX = area->horizontalScrollBar()->sizeHint().height();
    const int barraY = area->verticalScrollBar()->sizeHint().width();

    if (disposizione == Disposizione::Cascata) {
        // Each window one title bar lower and to the right than the one before.
        QWidget *dentro = finestre.first()->widget();
        const int passo = std::max(8, dentro ? dentro->mapTo(finestre.first(), QPoint(0, 0)).y() : 24);
        const int n = int(finestre.size());
        const QSize base(std::max(0, pieno.width() - (n - 1) * passo), std::max(0, pieno.height() - (n - 1) * passo));
        for (int k = 0; k < n; ++k)
            finestre[k]->setGeometry(QRect(QPoint(k * passo, k * passo), base.expandedTo(minimi[k])));
        return;
    }

    // Along the row (side by side: the widths) each window gets its share, across it the
    // whole area; a scroll bar that the row will need takes its room first.
    const bool affiancate = disposizione == Disposizione::Verticale;
    auto lungo = [affiancate](QSize s) { return affiancate ? s.width() : s.height(); };
    auto largo = [affiancate](QSize s) { return affiancate ? s.height() : s.width(); };
    QList<int> lungoMinimi;
    int largoMinimo = 0;
    for (const QSize &m : minimi) {
        lungoMinimi << lungo(m);
        largoMinimo = std::max(largoMinimo, largo(m));
    }
    const int barraLungo = affiancate ? barraX : barraY; // shown when the row is too long
    const int barraLargo = affiancate ? barraY : barraX; // shown when a window is too wide
    int spazioLungo = lungo(pieno), spazioLargo = largo(pieno);
    QList<int> parti;
    for (int giro = 0; giro < 3; ++giro) {
        parti = Ripartisci(lungoMinimi, spazioLungo);
        const bool scorreLungo = std::accumulate(parti.begin(), parti.end(), 0) > spazioLungo;
        const bool scorreLargo = largoMinimo > spazioLargo;
        const int nuovoLungo = lungo(pieno) - (scorreLargo ? barraLargo : 0);
        const int nuovoLargo = largo(pieno) - (scorreLungo ? barraLungo : 0);
        if (nuovoLungo == spazioLungo && nuovoLargo == spazioLargo)
            break;
        spazioLungo = nuovoLungo;
        spazioLargo = nuovoLargo;
    }
    int posizione = 0;
    for (qsizetype i = 0; i < finestre.size(); ++i) {
        const int spessore = std::max(spazioLargo, largo(minimi[i]));
        const QRect r = affiancate ? QRect(posizione, 0, parti[i], spessore) : QRect(0, posizione, spessore, parti[i]);
        finestre[i]->setGeometry(r);
        posizione += lungo(finestre[i]->size()); // a window kept larger pushes the next one on
    }
}

void SalvaPosizione(QWidget *w, const QString &sezione, bool dimensioni)
{
    // Position and size as move() and resize() take them back.
    const QWidget *c = Contenitore(w);
    SaveSetting(TitoloProgramma, sezione, QStringLiteral("Top"), twips(c->y()));
    SaveSetting(TitoloProgramma, sezione, QStringLiteral("Left"), twips(c->x()));
    if (dimensioni) {
        SaveSetting(TitoloProgramma, sezione, QStringLiteral("Width"), twips(c->width()));
        SaveSetting(TitoloProgramma, sezione, QStringLiteral("Height"), twips(c->height()));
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
