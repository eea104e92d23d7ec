#pragma once
// Answering a dialog a test's click opens: the opener waits inside exec, so a timer finds
// the dialog among the visible top-level windows and answers it there.

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// Answers the first visible dialog of type D once it shows: `f` fills it and presses OK. A
// dialog still open afterwards (OK refused) is rejected, so the test goes on.
template <class D> class AlDialogo
{
public:
    explicit AlDialogo(std::function<void(D &)> f) : m_f(std::move(f))
    {
        QObject::connect(&m_t, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<D *>(w); d && d->isVisible()) {
                    m_t.stop();
                    ++aperti;
                    titolo = d->windowTitle();
                    m_f(*d);
                    if (d->isVisible()) {
                        ++rifiutati;
                        d->reject();
                    }
                    return;
                }
        });
        m_t.start(10);
    }
    QString titolo; // of the dialog answered
    int aperti = 0;
    int rifiutati = 0;

private:
    std::function<void(D &)> m_f;
    QTimer m_t;
};
