// Paint events that keep the library's errors in.
#include "CampioniStileTela.h"

#include "InterfacciaFinestra.h"
#include "clsModStampa.h"

#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QVariant>

#include <exception>

namespace {

const char *const ProprietaDipinto = "dipintoProtetto";
// The error last told for a widget, until one of its paintings ends well.
const char *const ProprietaErroreDetto = "erroreDipintoDetto";

std::function<void(const QWidget *)> &Guasto()
{
    static std::function<void(const QWidget *)> g;
    return g;
}

QString TestoErrore(const std::exception &e)
{
    if (const auto *q = dynamic_cast<const ErroreQuadrel *>(&e))
        return QStringLiteral("Errore N. %1- %2").arg(q->numero()).arg(q->descrizione());
    return QString::fromLocal8Bit(e.what());
}

} // namespace

void DipintoProtetto(QWidget *w, const std::function<void()> &dipingi)
{
    QString errore;
    try {
        if (Guasto())
            Guasto()(w);
        dipingi();
    } catch (const std::exception &e) {
        errore = TestoErrore(e);
    } catch (...) {
        errore = QStringLiteral("Errore sconosciuto");
    }
    if (errore.isEmpty()) {
        w->setProperty(ProprietaErroreDetto, QVariant());
        return;
    }
    if (w->property(ProprietaErroreDetto).toString() == errore)
        return;
    w->setProperty(ProprietaErroreDetto, errore);
    const QString testo = QStringLiteral("Errore nel disegno dell'anteprima.\n") + errore;
    // Told once the event is over: a message box's own loop would run inside the paint.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [testo] { MsgBox(testo, Pulsanti::Ok, Icona::Critico, TitoloLibreria); },
        Qt::QueuedConnection);
}

void SegnaDipinto(QWidget *w)
{
    w->setProperty(ProprietaDipinto, true);
}

bool DipintoProtettoDi(const QWidget *w)
{
    return w->property(ProprietaDipinto).toBool();
}

void ImpostaGuastoPittura(std::function<void(const QWidget *)> guasto)
{
    Guasto() = std::move(guasto);
}
