#pragma once
// quadrel-host run as a user runs it, in a process of its own whose settings, cache and runtime
// folders are inside a test's temporary folder.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

struct EsitoOspite
{
    int uscita = -1; // -1 when the host did not end by itself
    QString errori;  // what it wrote on its standard error
};

inline EsitoOspite EseguiOspite(const QTemporaryDir &dir, const QStringList &argomenti)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path()); // private to the user, as Qt wants it
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUADREL_HOST), argomenti);
    EsitoOspite e;
    if (!p.waitForFinished(-1))
        return e;
    e.uscita = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.errori = QString::fromLocal8Bit(p.readAllStandardError());
    return e;
}

inline void ScriviFile(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(dati), dati.size());
}
