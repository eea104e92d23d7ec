#pragma once
// Reading the one message a drawing of a page gives for its commands that did not draw:
// "Pagina N - comandi non disegnati: K." (or "non stampati"), then a line for each of the first
// few commands, "- comando I (kind): reason", its string on the line under it.

#include <QString>
#include <QStringList>

// The lines naming a command, each without its leading "- ": "comando I (kind): reason".
inline QStringList ComandiNelMessaggio(const QString &messaggio)
{
    QStringList nominati;
    for (const QString &riga : messaggio.split(QLatin1Char('\n')))
        if (riga.startsWith(QStringLiteral("- comando ")))
            nominati << riga.mid(2);
    return nominati;
}

// The first line of the message of page n: `come` is "non disegnati" (on screen) or "non stampati".
inline QString IntestazionePagina(int n, const QString &come, int quanti)
{
    return QStringLiteral("Pagina %1 - comandi %2: %3.\n").arg(n).arg(come).arg(quanti);
}
