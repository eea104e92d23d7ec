#pragma once
// The fields of a command string as the tests take them apart: its keys, and the string with one
// value replaced or one field left out.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace campistringa {

// The keys of a command string, in order.
inline QStringList Chiavi(const QString &s)
{
    QStringList chiavi;
    static const QRegularExpression campo(QStringLiteral("\\|([^|=]+)=(?=[^|]*\\|)"));
    for (auto it = campo.globalMatch(s); it.hasNext();)
        chiavi << it.next().captured(1);
    return chiavi;
}

// `s` with the value of `chiave` replaced, or the field left out when `valore` is null.
inline QString ConValore(const QString &s, const QString &chiave, const QString &valore)
{
    const qsizetype inizio = s.indexOf(u'|' + chiave + u'=');
    const qsizetype fine = s.indexOf(u'|', inizio + 1);
    if (valore.isNull())
        return s.left(inizio) + s.mid(fine);
    return s.left(inizio + chiave.size() + 2) + valore + s.mid(fine);
}

} // namespace campistringa
