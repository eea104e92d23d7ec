#pragma once
// What quadrel-host settles before it opens anything: its command line, read without a
// display, and the file of its own settings.

#include "platform/Prompts.h"

#include <QString>
#include <QStringList>

class QTextStream;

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

// Points the settings store at `percorso`, whose first line names this program. Where a folder, a
// device, a pipe or a socket stands the store neither reads nor writes it (the defaults hold, a
// change is not kept), and the returned text says why (empty when the file is used).
QString ImpostaArchivioOspite(const QString &percorso);

// Why `pdf` cannot be written, in Italian, by what stands at its name: a folder that does not
// exist, a folder in place of the file, what is not a regular file. Empty otherwise: what the
// permissions and the disk refuse, the probe of the file (FileScrivibile) says.
QString MotivoPdfNonScrivibile(const QString &pdf);

// The document type the host gives a file it opens: "Modello " and the file's name for a
// template (.QTZ), so the window and the fields know it as a template of that name;
// "Documento" for a print document.
QString TipoDocumentoDelFile(const QString &file);

// Why `file` cannot be read: missing, a folder, not readable. Empty when it can be.
QString MotivoFileNonLeggibile(const QString &file);

// The host's own name, which titles its settings file and its messages.
inline const QString NomeOspite = QStringLiteral("quadrel-host");

// The prompts `interni` with the host's name as the title of every message that has none of
// its own (a failed save of the settings among them), as a program's messages are titled.
class PromptsConNomeOspite : public Prompts
{
public:
    explicit PromptsConNomeOspite(Prompts &interni) : m_interni(interni) {}
    Risposta msgBox(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo) override
    {
        return m_interni.msgBox(testo, pulsanti, icona, titolo.isEmpty() ? NomeOspite : titolo);
    }
    void beep() override { m_interni.beep(); }
    QString fileApri(const QString &titolo, const QString &cartella, const QString &filtro) override
    {
        return m_interni.fileApri(titolo, cartella, filtro);
    }
    QString fileSalva(const QString &titolo, const QString &percorso, const QString &filtro) override
    {
        return m_interni.fileSalva(titolo, percorso, filtro);
    }
    QString inputBox(const QString &prompt, const QString &titolo, const QString &predefinito) override
    {
        return m_interni.inputBox(prompt, titolo, predefinito);
    }

private:
    Prompts &m_interni;
};

// A message as the error stream shows it: as a window's box shows it, cut with "…" where it
// does not fit (a line beyond CaratteriRigaFlusso characters, a message beyond RigheFlusso
// lines), so that a command of thousands of characters quoted in it does not flood the stream.
inline constexpr int CaratteriRigaFlusso = 300;
inline constexpr int RigheFlusso = 40;
QString TestoSulFlusso(const QString &testo);

// The library's messages on a text stream, for a run without windows: each one written as
// "titolo: testo"; a question gets its cancelling answer, a file dialog no file, and an input
// box (a command of a kind the library does not know, to rename) no answer, which leaves the
// command out. Each message and each unanswered request is counted: without a window nobody
// saw them, and whatever they were about may be missing from the output.
class PromptsSuFlusso : public Prompts
{
public:
    explicit PromptsSuFlusso(QTextStream &flusso) : m_flusso(flusso) {}
    Risposta msgBox(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo) override;
    void beep() override {}
    QString fileApri(const QString &, const QString &, const QString &) override { return {}; }
    QString fileSalva(const QString &, const QString &, const QString &) override { return {}; }
    QString inputBox(const QString &prompt, const QString &titolo, const QString &predefinito) override;
    // How many messages and requests were written.
    int avvisi() const { return m_avvisi; }

private:
    QTextStream &m_flusso;
    int m_avvisi = 0;
};
