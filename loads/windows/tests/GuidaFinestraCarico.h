#pragma once
// The snow and wind windows driven from a test, from inside their modal loop, through the
// bounded dialog driver: no test waits on one of them for ever.

#include <QDialog>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "GuidaModale.h"
#include "loads/windows/FinestraNeveVento.h"
#include "platform/tests/GuidaDialoghi.h"

// Drives the next modal dialog, which must be a snow or wind window of type W, through the
// bounded dialog driver: `azione` fills it and presses its buttons, and leaves it closed.
// Another dialog, or the window still open once the action is done (its "Applica" refused,
// or the question it asks before closing left unanswered), fails the test at once, naming
// the dialog and what it said, and the dialog is closed without asking, so that the opener's
// exec() returns and the test goes on.
template <class W = FinestraNeveVento> void GuidaFinestraCarico(std::function<void(W &)> azione)
{
    TestSupport::GuidaProssimoModale([azione = std::move(azione)](QWidget *m) {
        const auto nome = [m] {
            return "\"" + m->windowTitle().toStdString() + "\" (" + m->metaObject()->className() + ")";
        };
        const auto chiudi = [m] {
            if (auto *d = qobject_cast<QDialog *>(m))
                d->done(QDialog::Rejected);
            else
                m->close();
        };
        W *w = qobject_cast<W *>(m);
        if (!w) {
            ADD_FAILURE() << "the dialog shown is " << nome() << ", not a " << W::staticMetaObject.className();
            chiudi();
            return;
        }
        const qsizetype messaggi = GuidaDialoghi::MessaggiMostrati();
        azione(*w);
        if (m->isVisible()) {
            const QString detto =
                GuidaDialoghi::MessaggiMostrati() > messaggi ? GuidaDialoghi::UltimoMessaggio() : QString();
            ADD_FAILURE() << "the dialog " << nome() << " is still open once the test is done with it"
                          << (detto.isEmpty() ? std::string() : ", the last message shown: " + detto.toStdString());
            chiudi();
        }
    });
}
