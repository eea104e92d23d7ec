#pragma once
// The commands of a page that did not draw, as a drawing of the page tells them in one message.

#include <QList>
#include <QString>

// One stored command of a page that did not draw (or not whole), with the first thing it told.
struct ComandoNonDisegnato
{
    qint32 pagina = 0;     // 1-based
    qsizetype indice = -1; // 0-based, in its page
    QString tipo;
    QString motivo;
    QString specifica; // as its renderer read it; kept for the first few commands only
};

// The list a message gives of the commands that did not draw: the first few, each with its kind,
// its reason and its string (cut), then how many more. `conPagina` names each one's page too.
QString ElencoNonDisegnati(const QList<ComandoNonDisegnato> &comandi, bool conPagina);
