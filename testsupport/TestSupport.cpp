#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include "TestSupport.h"

#include "platform/SettingsStore.h"

namespace TestSupport {

void Environment::SetUp()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Whatever a test forgets to redirect lands in this run's own folders.
    qputenv("XDG_CONFIG_HOME", m_dir->filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_dir->filePath(QStringLiteral("data")).toLocal8Bit());
    SettingsStore::instance().setFilePath(m_dir->filePath(QStringLiteral("impostazioni.txt")));
}

void Environment::TearDown()
{
    m_dir.reset();
}

void Sandbox::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    SettingsStore::instance().setFilePath(m_dir.filePath(QStringLiteral("impostazioni.txt")));
    Prompts::setInstance(&prompts);
    ShellOpen::setInstance(&shell);
}

void Sandbox::TearDown()
{
    Prompts::setInstance(nullptr);
    ShellOpen::setInstance(nullptr);
}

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
