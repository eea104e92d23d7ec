#pragma once
// Golden files: what a writer produces is compared with a file kept in the repository.
// A passing run never rewrites one. With ORVANTO_RIGENERA_ATTESI=1 a golden that differs is
// written anew and the test fails naming it, so every regeneration is seen and reviewed.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

namespace TestSupport {

inline bool RigeneraAttesi()
{
    return qEnvironmentVariableIntValue("ORVANTO_RIGENERA_ATTESI") == 1;
}

// Compares `dati` with the golden file at `percorso`; `cosa` names the case in the message.
inline void ConfrontaConOro(const QByteArray &dati, const QString &percorso, const QString &cosa = {})
{
    QFile f(percorso);
    const bool letto = f.open(QIODevice::ReadOnly);
    const QByteArray atteso = letto ? f.readAll() : QByteArray();
    f.close();
    if (letto && atteso == dati)
        return;
    if (RigeneraAttesi()) {
        QDir().mkpath(QFileInfo(percorso).absolutePath());
        QFile nuovo(percorso);
        ASSERT_TRUE(nuovo.open(QIODevice::WriteOnly)) << percorso.toStdString();
        nuovo.write(dati);
        nuovo.close();
        ADD_FAILURE() << "file atteso riscritto, da rivedere: " << percorso.toStdString();
        return;
    }
    ASSERT_TRUE(letto) << "manca il file atteso " << percorso.toStdString();
    // Compared as text so that a difference shows where it is.
    EXPECT_EQ(QString::fromUtf8(dati).toStdString(), QString::fromUtf8(atteso).toStdString())
        << cosa.toStdString() << " (" << percorso.toStdString() << ")";
}

} // namespace TestSupport
