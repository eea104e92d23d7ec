// What every child window does alike: its place in the main window's work area, coming to
// the front, its placement in the settings and whether it was open at exit.
#include "FinestraFiglia.h"
#include "FinestraUnica.h"

#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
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

// Whatever opens a window in the area, it opens whole in view (the check runs when the
// window is first shown, once it has its own size and placement); when the area gets
// smaller, its windows are brought back into view (the area has no scroll bars to
// reach them otherwise).
class GuardiaArea : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::ChildPolished) {
            if (auto *sub = qobject_cast<QMdiSubWindow *>(static_cast<QChildEvent *>(evento)->child()))
                TieniNellArea(sub);
        } else if (evento->type() == QEvent::Resize) {
            const auto finestre = oggetto->findChildren<QMdiSubWindow *>(QString(), Qt::FindDirectChildrenOnly);
            for (QMdiSubWindow *sub : finestre)
                if (sub->isVisible())
                    TieniNellArea(sub);
        }
        return QObject::eventFilter(oggetto, evento);
    }
};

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

void TieniLeggibile(QWidget *w)
{
    QWidget *c = Contenitore(w);
    const QSize minimo = c->minimumSizeHint();
    if (!minimo.isValid())
        return;
    c->setMinimumSize(minimo.expandedTo(c->minimumSize()));
    // Made larger, it is brought back whole into view.
    TieniNellArea(w);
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
