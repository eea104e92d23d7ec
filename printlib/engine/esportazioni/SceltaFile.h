#pragma once
// The file a save dialog of the library writes: the name it proposes, the extension added to a
// name typed without one, and the open document's file kept out of the exports' reach.

#include "FileUtente.h"

#include <QString>

// The path a dialog proposes for a file of `estensione` (".dxf"): the document's name with
// that extension in place of its own, in `cartella` when one is given (else in the document's
// folder); `cartella` alone for a document without a name ("" or "Senza Nome").
QString NomeProposto(const QString &nomeDocumento, const QString &estensione, const QString &cartella = QString());

// `percorso` with `estensione` added when its file name has no extension of its own.
QString ConEstensione(const QString &percorso, const QString &estensione);

// True when both paths name the same file (the same absolute path once cleaned, or the same
// file on disk).
bool StessoFile(const QString &a, const QString &b);

struct SceltaSalvataggio
{
    QString titolo;        // of the dialog and of its messages
    QString filtro;        // the dialog's filter
    QString estensione;    // ".dxf", added to a name typed without one
    QString proposto;      // the path the dialog starts from
    QString fileAperto;    // the open document's file: refused, unless `consentiAperto`
    bool consentiAperto = false;
    AperturaFile apertura = AperturaFile::SalvaConNome; // who writes the file chosen
    // A name refused (a folder, a device, a pipe, a socket) is said under `titoloRifiuto` (when
    // given, else `titolo`); the dialog is shown again, or with `fineSeRifiutato` the choice
    // ends as if cancelled.
    QString titoloRifiuto;
    bool fineSeRifiutato = false;
};

// Shows the save dialog until a usable name is chosen or the user cancels (empty result). A
// name that gets the extension here and names an existing file is confirmed first (the
// dialog asked about the name as typed); the open document's file is refused with a message
// and the dialog is shown again; so is a name where a folder, a device, a pipe or a socket stands
// (MotivoFileNonRegolare), which nothing writes into.
QString ChiediFileDaSalvare(const SceltaSalvataggio &s);
