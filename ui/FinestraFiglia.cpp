/*
 * Helpers for the child windows shown inside the main window's MDI area: adding them as
 * subwindows, bringing them to the front, and saving or restoring their position in the settings
 * store under a given section. Contenitore maps a widget to the QMdiSubWindow frame that Inserisci
 * gave it, so geometry and showing act on that frame. Positions are stored as twips text through
 * Regionale and turned back into whole pixels when read.
 */
#include "FinestraFiglia.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <cmath>
#include <optional>

#include "core/Agganci.h"
#include "core/Programma.h"
#include "frmMain.h"
#include "platform/Regionale.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/PictureBox.h"

namespace FinestraFiglia {

namespace {

// Gives nothing for text Regionale cannot read or for a size over 1e8 twips, so the caller keeps
// its current value; otherwise it divides by TwipsPerPixel and rounds to the nearest pixel.
std::optional<int> pixelDaTwips(const QString &testo)
{
    const auto v = Regionale::ToNumber(testo);
    if (!v || std::abs(*v) > 1e8)
        return std::nullopt;
    return int(std::lround(*v / PictureBox::TwipsPerPixel));
}

QString twips(int pixel)
{
    return Regionale::TestoNumero(qint64(std::lround(pixel * PictureBox::TwipsPerPixel)));
}

} // namespace

void Inserisci(QWidget *w)
{
    // Only while the main window exists; otherwise the widget is not inserted. The flags give the
    // frame a title bar, system menu, minimize, maximize and close buttons.
    if (frmMain::isLoaded())
        frmMain::instance().mdiArea()->addSubWindow(w, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                           | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                                                           | Qt::WindowCloseButtonHint);
}

QWidget *Contenitore(QWidget *w)
{
    // After Inserisci, the widget's parent is its subwindow frame, so show, raise and geometry
    // must act on that frame rather than on the inner widget.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
        return sub;
    return w;
}

void PortaDavanti(QWidget *w)
{
    QWidget *c = Contenitore(w);
    c->show();
    c->raise();
    // A subwindow becomes active through its own MDI area, and a top-level window asks the window
    // system.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(c))
        sub->mdiArea()->setActiveSubWindow(sub);
    else
        c->activateWindow();
}

void SalvaPosizione(QWidget *w, const QString &sezione, bool dimensioni)
{
    // The frame's geometry is taken relative to its parent. Top and Left are always written, and
    // Width and Height only when `dimensioni` is set.
    const QRect g = Contenitore(w)->geometry();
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
    // Starting from the current geometry means a missing or unreadable key leaves that coordinate
    // as it is. Width and height are applied only when positive.
    QRect g = c->geometry();
    auto leggi = [&](const char *chiave) { return pixelDaTwips(GetSetting(TitoloProgramma, sezione, QLatin1String(chiave))); };
    if (const auto v = leggi("Top"))
        g.moveTop(*v);
    if (const auto v = leggi("Left"))
        g.moveLeft(*v);
    if (dimensioni) {
        if (const auto v = leggi("Width"); v && *v > 0)
            g.setWidth(*v);
        if (const auto v = leggi("Height"); v && *v > 0)
            g.setHeight(*v);
    }
    c->setGeometry(g);
}

void RegistraStatoAperto(int toggle)
{
    // An unset hook counts as "not closing". The key is the toggle number: "SI" is recorded while
    // the main window is closing and "NO" otherwise.
    const bool chiusuraPrincipale = Agganci().ChiusuraPrincipale && Agganci().ChiusuraPrincipale();
    SaveSetting(TitoloProgramma, QStringLiteral("CheckAttivi"), QString::number(toggle),
                chiusuraPrincipale ? QStringLiteral("SI") : QStringLiteral("NO"));
}

} // namespace FinestraFiglia
