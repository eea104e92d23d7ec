#pragma once
// Opening a document, a web address or a mail address with the program the desktop
// associates with it, behind a small interface so tests record the requests instead; and
// starting another program on a file while watching how it ends.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class ShellOpen
{
public:
    // Result codes of an open request, in the numbering the program's messages use:
    // above 32 the document is open; 32 or less a failure.
    static constexpr int Aperto = 42;
    static constexpr int FileNonTrovato = 2;
    static constexpr int NessunProgramma = 31; // no program associated with the document
    // A program took the document and failed to open it, or the opener stopped abnormally.
    static constexpr int AperturaNonRiuscita = 4;
    static constexpr int ErroreSconosciuto = 0;

    // Told once, from the event loop, when a request that went out fails later (its code,
    // 32 or less).
    using SeFallisce = std::function<void(int codice)>;

    virtual ~ShellOpen() = default;

    // Asks the desktop to open `indirizzo` (a local file URL or an address); the URL is
    // passed as one argument, never through a command line. Returns a failure known at once
    // (32 or less), or Aperto when the request went out; the request is then watched for as
    // long as it runs, without waiting for it, and a failure that comes, however late, is
    // passed to `seFallisce`.
    int apri(const QUrl &indirizzo, SeFallisce seFallisce = {}) { return richiedi(indirizzo, std::move(seFallisce)); }

    // The opener in use: the desktop's unless a test installed another.
    static ShellOpen &instance();
    // Takes no ownership; nullptr puts back the desktop's opener.
    static void setInstance(ShellOpen *opener);

protected:
    virtual int richiedi(const QUrl &indirizzo, SeFallisce seFallisce) = 0;
};

// The message shown when an open request answered `codice` (32 or less) for `percorso`.
QString MessaggioApertura(int codice, const QString &percorso);

// What the user can do when `percorso` (a file, or an address) did not open: where the
// file is (`scritto`: the entry has just written it) and how to open it by other means.
QString ConsiglioApertura(const QString &percorso, bool scritto);

// Opens `percorso` with the opener in use (`indirizzo` its URL) and tells the user, under
// `titolo`, of a failure whenever it comes: at once, or later from the event loop, with
// MessaggioApertura followed by ConsiglioApertura.
void ApriAvvisando(const QUrl &indirizzo, const QString &percorso, bool scritto, const QString &titolo);

// Starts `programma` with `argomenti` without waiting for it. Its end is watched for as
// long as it runs; when it ends with a failure (an exit code other than 0, given to
// `seFallisce`, or a crash, given as -1) `seFallisce` is called once from the event loop.
// False when the program could not be started (`seFallisce` is then never called). A
// program still running when this program ends goes on by itself.
bool AvviaSorvegliato(const QString &programma, const QStringList &argomenti, std::function<void(int uscita)> seFallisce);

// How many programs started by AvviaSorvegliato are still running.
int ProgrammiSorvegliati();

// The desktop's open call. On Linux the desktop's opener (`xdg-open`, found along PATH)
// is started with the document as its one argument and watched (AvviaSorvegliato): exit
// code 2 means the file was not found, 3 that no program takes the document (a file); any
// other failure of a file, the opener itself failing included, that opening it failed
// (AperturaNonRiuscita); an address that could not be opened is ErroreSconosciuto.
class DesktopShellOpen : public ShellOpen
{
protected:
    int richiedi(const QUrl &indirizzo, SeFallisce seFallisce) override;
};

// Records each request and answers from a queue (Aperto when the queue is empty); the
// late-failure call of each request that went out is kept for the test to make.
class ScriptedShellOpen : public ShellOpen
{
public:
    QList<QUrl> richieste;
    QList<int> risultati;
    QList<SeFallisce> inCorso;

protected:
    int richiedi(const QUrl &indirizzo, SeFallisce seFallisce) override
    {
        richieste.append(indirizzo);
        const int codice = risultati.isEmpty() ? Aperto : risultati.takeFirst();
        if (codice > 32)
            inCorso.append(std::move(seFallisce));
        return codice;
    }
};
