#pragma once
// Answering a dialog a test's click opens: the opener waits inside exec, so a timer finds
// the dialog among the visible top-level windows and answers it there (GuidaDialoghi.h).

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

#include "platform/tests/GuidaDialoghi.h"

// Answers the first visible dialog of type D once it shows: `f` fills it and presses OK. An
// OK refused fails the test (unless `f` said GuidaDialoghi::RifiutoAtteso) and the dialog is
// closed, so the test goes on.
template <class D> class AlDialogo
{
public:
    explicit AlDialogo(std::function<void(D &)> f) : m_f(std::move(f))
    {
        QObject::connect(&m_t, &QTimer::timeout, [this] {
            if (D *d = GuidaDialoghi::Visibile<D>()) {
                m_t.stop();
                m_guidato = d;
                ++aperti;
                titolo = d->windowTitle();
                if (!GuidaDialoghi::Guida(d, [&] { m_f(*d); }))
                    ++rifiutati;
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
    // The first D is this answerer's own; any other modal dialog is not (ReteDialoghi.h).
    GuidaDialoghi::Attesa m_atteso{[this](QWidget *d) { return qobject_cast<D *>(d) && (m_t.isActive() || d == m_guidato); }};
    QPointer<QWidget> m_guidato;
};
