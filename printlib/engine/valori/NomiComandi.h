#pragma once
// The vocabulary of command kinds.

#include <QString>
#include <QStringList>

// True when `auxCom` is one of the command kinds, compared exactly.
bool ComandoValido(const QString &auxCom);
// The command kinds, in their listed order.
const QStringList &NomiComandi();
