// Driving the next modal dialog from a timer of the test's event loop, with a deadline so
// a dialog that never opens fails the test instead of driving one of a later test.
#include "GuidaModale.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace TestSupport {

void GuidaProssimoModale(std::function<void(QWidget *)> guida)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QElapsedTimer attesa;
    attesa.start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, attesa, guida = std::move(guida)] {
        QWidget *modale = QApplication::activeModalWidget();
        if (!modale) {
            // No dialog came: give up rather than drive one of a later test.
            if (attesa.hasExpired(5000)) {
                timer->stop();
                timer->deleteLater();
                ADD_FAILURE() << "no modal dialog was opened";
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        guida(modale);
        if (auto *d = qobject_cast<QDialog *>(modale); d && d->isVisible())
            d->reject();
    });
    timer->start();
}

} // namespace TestSupport
