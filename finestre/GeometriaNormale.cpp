// The place and size each window in the main window's work area has when shown normally,
// kept while it is minimised or maximised, so that its placement is stored as the user
// last saw it open.
#include "FinestraFiglia.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <optional>

namespace FinestraFiglia {

namespace {

// The place and size a window in the area has when shown normally, followed while it is:
// minimised or maximised, it keeps the last ones (those it gets back when restored).
class GeometriaSeguita : public QObject
{
public:
    explicit GeometriaSeguita(QMdiSubWindow *sub) : QObject(sub)
    {
        registra(sub);
        sub->installEventFilter(this);
    }
    const std::optional<QRect> &normale() const { return m_normale; }

    // The one following `w`, or nullptr.
    static const GeometriaSeguita *Di(const QWidget *w)
    {
        for (const QObject *figlio : w->children())
            if (const auto *g = dynamic_cast<const GeometriaSeguita *>(figlio))
                return g;
        return nullptr;
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        // The state changes first: the moves to a minimised or maximised place are not taken.
        if (evento->type() == QEvent::Move || evento->type() == QEvent::Resize)
            registra(static_cast<QWidget *>(oggetto));
        return QObject::eventFilter(oggetto, evento);
    }

private:
    void registra(const QWidget *w)
    {
        if (!(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
            m_normale = QRect(w->pos(), w->size());
    }

    std::optional<QRect> m_normale;
};

} // namespace

void SeguiGeometriaNormale(QMdiSubWindow *sub)
{
    if (sub && !GeometriaSeguita::Di(sub))
        new GeometriaSeguita(sub);
}

QRect GeometriaNormale(QWidget *w)
{
    const QWidget *c = Contenitore(w);
    if (c->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        if (const GeometriaSeguita *seguita = GeometriaSeguita::Di(c))
            if (seguita->normale())
                return *seguita->normale();
    // As move() and resize() take them back (a window of its own: the place of its frame).
    return QRect(c->pos(), c->size());
}

} // namespace FinestraFiglia
