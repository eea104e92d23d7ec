#pragma once
// Answering the modal dialogs a test's action opens, one after the other, from inside their
// modal loops (GuidaDialoghi.h).

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <utility>

#include "platform/tests/GuidaDialoghi.h"

// Answers every modal dialog as it shows, in turn: records its caption, runs the next action
// (none cancels it) and closes it if the action left it open. An OK the action pressed and
// the dialog refused fails the test, unless the action said GuidaDialoghi::RifiutoAtteso.
class Risponditore
{
public:
    using Azione = std::function<void(QDialog &)>;
    explicit Risponditore(QList<Azione> azioni = {}) : m_azioni(std::move(azioni))
    {
        QObject::connect(&m_t, &QTimer::timeout, [this] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // A dialog may open at the address of the one before: mark the one answered.
            if (!d || !d->isVisible() || d->property("risposto").toBool())
                return;
            d->setProperty("risposto", true);
            titoli.append(d->windowTitle());
            const Azione a = m_azioni.isEmpty() ? Azione() : m_azioni.takeFirst();
            if (!GuidaDialoghi::Guida(d, [&] {
                    if (a)
                        a(*d);
                }))
                ++rifiutati;
        });
        m_t.start(5);
    }
    QStringList titoli;
    int rifiutati = 0; // dialogs that OK did not close

private:
    QList<Azione> m_azioni;
    QTimer m_t;
    // Every modal dialog is its own to answer (ReteDialoghi.h).
    GuidaDialoghi::Attesa m_atteso{[](QWidget *d) { return qobject_cast<QDialog *>(d) != nullptr; }};
};
