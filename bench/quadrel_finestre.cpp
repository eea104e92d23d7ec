// The windows of the bench: the preview window registered only around a measured opening, and a
// guard against any window that would wait for a user.
#include "quadrel_bench.h"

#include "FinestraAnteprima.h"
#include "frmStampa.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

bool breve = false;
// This is the depth of nested FinestraConsentita scopes. The filter lets windows show only while
// it is above zero.
int consentite = 0;
int inattese = 0;

class Sorvegliante : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Only a Show event of a widget, arriving while no scope is open, goes on to the checks
        // below.
        if (e->type() != QEvent::Show || consentite > 0 || !o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        // Child widgets are ignored: only top-level windows and dialogs count.
        if (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog)
            return false;
        ++inattese;
        std::fprintf(stderr, "finestra aperta fuori da un'apertura misurata, chiusa: %s \"%s\"\n",
                     w->metaObject()->className(), qPrintable(w->windowTitle()));
        // The close is queued for the next turn of the event loop rather than done inside the
        // show. The QPointer skips it if the window is gone by then.
        QTimer::singleShot(0, w, [p = QPointer<QWidget>(w)] {
            if (p)
                p->close();
        });
        return false;
    }
};

} // namespace

void ImpostaFormaBreve(bool si)
{
    breve = si;
}

bool FormaBreve()
{
    return breve;
}

FinestraConsentita::FinestraConsentita()
{
    // Only the outermost scope registers the factory; nested scopes just raise the count.
    if (consentite++ == 0)
        RegistraFinestraAnteprima([] { return std::make_unique<frmStampa>(); });
}

FinestraConsentita::~FinestraConsentita()
{
    if (--consentite == 0)
        RegistraFinestraAnteprima({});
}

void SorvegliaFinestre()
{
    qApp->installEventFilter(new Sorvegliante(qApp));
}

int FinestreInattese()
{
    return inattese;
}
