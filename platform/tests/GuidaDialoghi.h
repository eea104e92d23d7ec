#pragma once
// Driving a modal dialog from a window test, from inside its modal loop, as a user answers
// it: the one driver every dialog test goes through (directly, or through AlDialogo,
// Risponditore and GuidaProssimoModale). The test's action fills the dialog and presses a
// button; a dialog the action leaves open after pressing one of its buttons (an "OK"
// refused, a message shown instead of closing) fails the test and is closed, so the
// opener's exec() returns and the test goes on instead of waiting for ever. Each driver says
// what it waits for (ReteDialoghi.h): any other modal dialog fails the test at once.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "platform/Prompts.h"
#include "platform/tests/ReteDialoghi.h"

namespace GuidaDialoghi {

// How long a dialog may take to close once its last button was pressed, and to open once
// a test waits for it: far beyond any dialog of the program, well within a test's limit.
inline constexpr int AttesaMassimaMs = 10000;

// Closes a dialog still open after its test was done with it. A dialog that asks before
// closing (and is answered "Annulla") stays open on reject(): it is then ended without asking,
// so that no exec() waits for ever.
inline void Chiudi(QWidget *dialogo)
{
    if (auto *d = qobject_cast<QDialog *>(dialogo)) {
        d->reject();
        if (d->isVisible())
            d->QDialog::done(QDialog::Rejected);
    } else {
        dialogo->close();
    }
}

// The messages shown so far, where the test scripts them.
inline qsizetype MessaggiMostrati()
{
    auto *p = dynamic_cast<ScriptedPrompts *>(&Prompts::instance());
    return p ? p->messaggi.size() : 0;
}

inline QString UltimoMessaggio()
{
    auto *p = dynamic_cast<ScriptedPrompts *>(&Prompts::instance());
    return p ? p->ultimoTesto() : QString();
}

// Said by an action that presses "OK" to see it refused: the dialog left open is then
// cancelled without a failure (Guida gives false, the drivers count it refused).
inline void RifiutoAtteso(QWidget *dialogo)
{
    dialogo->setProperty("GuidaDialoghi.rifiutoAtteso", true);
}

// A button that confirms its dialog: "OK", "Registra" (and "Registra Modifica"), "Conferma
// ...", "Applica" (the snow and wind windows), or the accepting button of a button box.
inline bool PulsanteOk(const QAbstractButton *b)
{
    if (auto *scatola = qobject_cast<QDialogButtonBox *>(b->parentWidget())) {
        const QDialogButtonBox::ButtonRole ruolo = scatola->buttonRole(const_cast<QAbstractButton *>(b));
        if (ruolo == QDialogButtonBox::AcceptRole || ruolo == QDialogButtonBox::YesRole)
            return true;
    }
    const QString testo = b->text().remove(u'&').trimmed();
    return testo.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0 || testo.startsWith(QLatin1String("Registra"))
        || testo.startsWith(QLatin1String("Conferma")) || testo == QLatin1String("Applica");
}

// Counts the dialogs other than `dialogo` that show while it lives.
class AltriDialoghi : public QObject
{
public:
    explicit AltriDialoghi(QWidget *dialogo) : m_dialogo(dialogo) { qApp->installEventFilter(this); }
    ~AltriDialoghi() override { qApp->removeEventFilter(this); }
    int aperti = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o != m_dialogo && qobject_cast<QDialog *>(o))
            ++aperti;
        return false;
    }

private:
    QWidget *m_dialogo;
};

// Runs `azione` on `dialogo`. When the last button of the dialog the action pressed is its
// "OK" and the dialog is still open once it had the time to close (waited for, not slept),
// the "OK" was refused: the test fails, naming the dialog, the button and the message shown
// instead. A dialog the action only looked at, or left after another button, is cancelled.
// True when the dialog is closed without a refusal.
inline bool Guida(QWidget *dialogo, const std::function<void()> &azione)
{
    QPointer<QWidget> d = dialogo;
    // The dialog's "OK" when it is the last of its buttons the action pressed, unless pressing
    // it opened a dialog of its own.
    auto premuto = std::make_shared<QPointer<QAbstractButton>>();
    AltriDialoghi altri(dialogo);
    auto primaDelClic = std::make_shared<int>(0);
    QList<QMetaObject::Connection> collegamenti;
    for (QAbstractButton *b : dialogo->findChildren<QAbstractButton *>())
        if (b->window() == dialogo) {
            collegamenti << QObject::connect(b, &QAbstractButton::pressed, b,
                                             [primaDelClic, &altri] { *primaDelClic = altri.aperti; });
            collegamenti << QObject::connect(b, &QAbstractButton::clicked, b, [premuto, primaDelClic, &altri, b] {
                *premuto = PulsanteOk(b) && altri.aperti == *primaDelClic ? b : nullptr;
            });
        }
    const qsizetype messaggi = MessaggiMostrati();
    azione();
    for (const QMetaObject::Connection &c : collegamenti)
        QObject::disconnect(c);
    if (!d || !d->isVisible())
        return true;
    if (!*premuto) {
        Chiudi(d);
        return true;
    }
    if (d->property("GuidaDialoghi.rifiutoAtteso").toBool()) {
        Chiudi(d);
        return false;
    }
    // A dialog may close through a queued event: waited for, with a limit, unless a message
    // has already said why it stays.
    const bool detto = MessaggiMostrati() > messaggi;
    if (!detto && QTest::qWaitFor([&] { return !d || !d->isVisible(); }, AttesaMassimaMs))
        return true;
    const QString pulsante = (*premuto)->text().remove(u'&');
    const QString messaggio = detto ? UltimoMessaggio() : QString();
    ADD_FAILURE() << "\"" << pulsante.toStdString() << "\" was refused: the dialog \""
                  << d->windowTitle().toStdString() << "\" (" << d->metaObject()->className()
                  << ") is still open"
                  << (messaggio.isEmpty() ? std::string() : ", the message shown: " + messaggio.toStdString());
    Chiudi(d);
    return false;
}

// Runs `trovato` once, from the event loop, on the first widget `cerca` finds; a failure
// when none is found within the limit (the timer then stops, so it never drives a dialog of
// a later test).
inline void QuandoTrovato(std::function<QWidget *()> cerca, std::function<void(QWidget *)> trovato)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    auto attesa = std::make_shared<QElapsedTimer>();
    attesa->start();
    // Until found, the dialog `cerca` finds is this driver's own.
    auto atteso = std::make_shared<std::unique_ptr<Attesa>>(
        std::make_unique<Attesa>([cerca](QWidget *d) { return cerca() == d; }));
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, attesa, atteso, cerca = std::move(cerca), trovato = std::move(trovato)] {
                         QWidget *w = cerca();
                         if (!w) {
                             if (attesa->hasExpired(AttesaMassimaMs)) {
                                 timer->stop();
                                 timer->deleteLater();
                                 atteso->reset();
                                 ADD_FAILURE() << "no dialog was opened";
                             }
                             return;
                         }
                         timer->stop();
                         timer->deleteLater();
                         // Answering it is this driver's own from here on.
                         Attesa mentreGuidato([w](QWidget *d) { return d == w; });
                         atteso->reset();
                         trovato(w);
                     });
    timer->start();
}

// The first visible top-level dialog of type D.
template <class D> D *Visibile()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<D *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Drives the first dialog of type D that shows with `azione` (see Guida).
template <class D> void QuandoAperto(std::function<void(D &)> azione)
{
    QuandoTrovato([] { return static_cast<QWidget *>(Visibile<D>()); },
                  [azione = std::move(azione)](QWidget *w) {
                      D *d = qobject_cast<D *>(w);
                      Guida(w, [&] { azione(*d); });
                  });
}

// Drives the next modal dialog with `azione` (see Guida).
inline void ProssimoModale(std::function<void(QWidget *)> azione)
{
    QuandoTrovato([] { return QApplication::activeModalWidget(); },
                  [azione = std::move(azione)](QWidget *w) { Guida(w, [&] { azione(w); }); });
}

} // namespace GuidaDialoghi
