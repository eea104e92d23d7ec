#pragma once
// Where the working archive databases live and how a missing one is made from the
// copy shipped with the program.

#include <QString>
#include <QStringList>

#include "FileNominati.h"

// The drive-root rule for a program folder written as a Windows path: when its third
// character is "\" or "/", its first three characters followed by the file name
// ("D:\Programmi\X" gives "D:\MaterialiVelk.QMZ"); otherwise its first two characters,
// "\" and the file name.
QString PercorsoRadiceUnita(const QString &cartellaProgramma, const QString &nomeFile);

// The folder that stands for that drive root here: the user's data folder, created
// when missing.
QString CartellaDatiUtente();
// Test hook: another folder in place of the user's data folder (empty restores it).
void ImpostaCartellaDatiUtente(const QString &cartella);

// One archive's set-up texts and its side-panel toggle.
struct DescrizioneArchivio
{
    QString percorsoLavoro; // working file
    QString percorsoDef;    // shipped copy
    QString primaRiga;      // "Impossibile gestire il database dei ..."
    QString titoloCopia;    // title of the message when the copy fails
    int toggle = -1;        // side-panel toggle hidden on failure
    FileNominato apertura = FileNominato::ArchivioMateriali; // the archive among the files a user names
};

// The files the database engine keeps beside a database file "x" while it writes or
// after a write was cut off: "x-journal", "x-wal" and "x-shm". They belong to that file
// and are applied to whatever file bears its name at the next open.
extern const QStringList SuffissiFileCompagni;

// Makes sure the working file exists, copying the shipped copy when it is missing.
// On failure beeps, shows the message, hides the toggle and returns false, with the cause
// (the message without its first line) in `*causa` when given; a working file that exists
// is never touched. What stands at the working file's name and is not a regular file (a
// folder, a pipe, a device, a socket, a loop of links) is told as what it is. The engine's files left beside a missing working
// file belong to no file any more and are removed before the copy, which they would
// otherwise damage.
bool PreparaArchivioLavoro(const DescrizioneArchivio &archivio, QString *causa = nullptr);
