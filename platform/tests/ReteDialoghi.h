#pragma once
// The net under every window test: a modal dialog that runs its own loop while no driver of
// the test waits for it would wait for ever for an answer nobody gives. The net notices it
// as soon as its loop turns, fails the running test naming the dialog, and closes it, so the
// opener goes on. Drivers (GuidaDialoghi.h, AlDialogo, Risponditore) say what they wait for
// with an Attesa; a test that answers a dialog from a call queued before opening it, or that
// shows a modal dialog without waiting on it, needs nothing.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace GuidaDialoghi {

// A driver waiting for a dialog: while it lives, the dialogs `accetta` says true of are its own
// to answer, and the net lets them be.
class Attesa
{
public:
    explicit Attesa(std::function<bool(QWidget *)> accetta) : m_accetta(std::move(accetta))
    {
        registro().append(this);
    }
    ~Attesa() { registro().removeOne(this); }
    Attesa(const Attesa &) = delete;
    Attesa &operator=(const Attesa &) = delete;

    // True when a driver alive now waits for `dialogo`.
    static bool Attesi(QWidget *dialogo)
    {
        for (const Attesa *a : registro())
            if (a->m_accetta(dialogo))
                return true;
        return false;
    }

private:
    static QList<Attesa *> &registro()
    {
        static QList<Attesa *> attese;
        return attese;
    }
    std::function<bool(QWidget *)> m_accetta;
};

// What a dialog says, for a failure that names it: its kind, caption and texts.
inline std::string Descrizione(QWidget *dialogo)
{
    QStringList testi;
    if (auto *m = qobject_cast<QMessageBox *>(dialogo))
        testi << m->text();
    else
        for (const QLabel *l : dialogo->findChildren<QLabel *>())
            if (!l->text().trimmed().isEmpty() && testi.size() < 3)
                testi << l->text().simplified().left(80);
    return std::string(dialogo->metaObject()->className()) + " \"" + dialogo->windowTitle().toStdString() + "\""
        + (testi.isEmpty() ? std::string() : ": " + testi.join(QStringLiteral(" | ")).toStdString());
}

// Installed on the application by the test's main(): see the top of this file.
class Rete : public QObject
{
public:
    Rete()
    {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &Rete::inAttesa);
    }
    ~Rete() override { qApp->removeEventFilter(this); }
    int chiusi = 0; // dialogs the net had to close

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            if (auto *d = qobject_cast<QDialog *>(o); d && d->isWindow() && d->isModal())
                m_osservati.append({d, QThread::currentThread()->loopLevel(), 0});
        return false;
    }

private:
    struct Osservato
    {
        QPointer<QDialog> dialogo;
        int livello; // the depth of the loops it was shown from
        int turni;   // times its own loop was about to wait with nothing to do
    };

    // A loop is about to wait for events. A modal dialog on top that waits in a loop of its own
    // (deeper than the one it was shown from) and that no driver waits for gets one turn, so
    // that what the test queued before opening it runs (an answer given from a queued call,
    // which may itself spin events: only a loop that waits counts); at the next wait it is
    // unexpected. A loop only turns without waiting inside a test's own answer, so an answer
    // in progress is never cut short.
    void inAttesa()
    {
        const int livello = QThread::currentThread()->loopLevel();
        for (qsizetype i = m_osservati.size() - 1; i >= 0; --i) {
            Osservato &o = m_osservati[i];
            if (!o.dialogo || !o.dialogo->isVisible()) {
                m_osservati.removeAt(i);
                continue;
            }
            if (livello <= o.livello || QApplication::activeModalWidget() != o.dialogo || Attesa::Attesi(o.dialogo))
                continue;
            if (++o.turni < 2) {
                sveglia([] {});
                continue;
            }
            const QPointer<QDialog> d = o.dialogo;
            m_osservati.removeAt(i);
            // Closed from the loop's next turn, not from inside its wait.
            sveglia([this, d] {
                if (!d || !d->isVisible())
                    return;
                ADD_FAILURE() << "a modal dialog no driver of the test waits for was shown, and closed: "
                              << Descrizione(d);
                ++chiusi;
                d->reject();
                // A dialog that asks before closing may stay open on reject(): ended without asking.
                if (d && d->isVisible())
                    d->QDialog::done(QDialog::Rejected);
            });
        }
    }

    // Runs `f` on the loop's next turn (a timer, so the loop does not wait meanwhile).
    void sveglia(std::function<void()> f)
    {
        auto *turno = new QTimer(this);
        turno->setSingleShot(true);
        connect(turno, &QTimer::timeout, this, [turno, f = std::move(f)] {
            turno->deleteLater();
            f();
        });
        turno->start(0);
    }

    QList<Osservato> m_osservati;
};

} // namespace GuidaDialoghi
