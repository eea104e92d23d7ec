#pragma once
// Opening a document, a web address or a mail address with the program the desktop
// associates with it, behind a small interface so tests record the requests instead.

#include <QList>
#include <QUrl>

class ShellOpen
{
public:
    // Result codes of an open request, in the numbering the program's messages use:
    // above 32 the document is open; 32 or less a failure.
    static constexpr int Aperto = 42;
    static constexpr int FileNonTrovato = 2;
    static constexpr int NessunProgramma = 31; // no program associated with the document
    static constexpr int ErroreSconosciuto = 0;

    virtual ~ShellOpen() = default;

    // Asks the desktop to open `indirizzo` (a local file URL or an address); the URL is
    // passed as one argument, never through a command line.
    virtual int apri(const QUrl &indirizzo) = 0;

    // The opener in use: the desktop's unless a test installed another.
    static ShellOpen &instance();
    // Takes no ownership; nullptr puts back the desktop's opener.
    static void setInstance(ShellOpen *opener);
};

// The message shown when an open request answered `codice` (32 or less) for `percorso`.
QString MessaggioApertura(int codice, const QString &percorso);

// The desktop's open call. On Linux the desktop's opener (`xdg-open`, found along PATH)
// is started with the document as its one argument: when it ends with an error within
// a short wait, the document counts as not opened; when it ends well, or is still at
// work after the wait, as opened.
class DesktopShellOpen : public ShellOpen
{
public:
    static constexpr int AttesaPredefinitaMs = 1500;

    explicit DesktopShellOpen(int attesaMs = AttesaPredefinitaMs) : m_attesaMs(attesaMs) {}
    int apri(const QUrl &indirizzo) override;

private:
    int m_attesaMs;
};

// Records each request and answers from a queue (Aperto when the queue is empty).
class ScriptedShellOpen : public ShellOpen
{
public:
    int apri(const QUrl &indirizzo) override
    {
        richieste.append(indirizzo);
        return risultati.isEmpty() ? Aperto : risultati.takeFirst();
    }

    QList<QUrl> richieste;
    QList<int> risultati;
};
