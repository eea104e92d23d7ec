#pragma once
// What quadrel-host settles before it opens anything: its command line, read without a
// display, and the file of its own settings.

#include <QString>
#include <QStringList>

struct ArgomentiOspite
{
    bool aiuto = false; // -h or --help: print UsoOspite() and stop
    QString errore;     // a command line not understood, in Italian; empty when read
    QString pdf;        // --pdf OUT.pdf: print to that file without a window
    QString file;       // the template or document to open; empty for the demonstration
};

// Reads the arguments after the program's name.
ArgomentiOspite LeggiArgomentiOspite(const QStringList &argomenti);

// The usage text, in Italian.
QString UsoOspite();

// The settings file of the host, in a folder of its own under the user's config folder.
QString FileImpostazioniOspite();
