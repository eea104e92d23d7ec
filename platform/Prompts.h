#pragma once
// Message boxes, questions and file dialogs behind one small interface, so the
// program's routines can ask the user and tests can answer instead.

#include <QList>
#include <QString>

enum class Pulsanti
{
    Ok,
    OkAnnulla,
    SiNo,
    SiNoAnnulla
};
enum class Icona
{
    Nessuna,
    Critico,
    Domanda,
    Attenzione,
    Informazione
};
enum class Risposta
{
    Ok,
    Annulla,
    Si,
    No
};

class Prompts
{
public:
    virtual ~Prompts() = default;

    // Shows a message and waits for the answer.
    virtual Risposta msgBox(const QString &testo, Pulsanti pulsanti = Pulsanti::Ok, Icona icona = Icona::Nessuna,
                            const QString &titolo = QString()) = 0;
    virtual void beep() = 0;
    // Open and save dialogs; an empty result means the user cancelled.
    // `filtro` is in Qt's form ("Progetti (*.ORX *.orx)").
    virtual QString fileApri(const QString &titolo, const QString &cartella, const QString &filtro) = 0;
    virtual QString fileSalva(const QString &titolo, const QString &percorsoProposto, const QString &filtro) = 0;
    // An input box; an empty result means cancelled or nothing typed (callers treat both alike).
    // The default answers empty.
    virtual QString inputBox(const QString &prompt, const QString &titolo, const QString &predefinito = QString());

    // The prompts in use; the program installs the window-based ones at start-up.
    static Prompts &instance();
    // Takes no ownership; nullptr puts back the silent default.
    static void setInstance(Prompts *prompts);
};

// Convenience calls in the shape of the old MsgBox/Beep.
Risposta MsgBox(const QString &testo, Pulsanti pulsanti = Pulsanti::Ok, Icona icona = Icona::Nessuna,
                const QString &titolo = QString());
void Beep();

// The one look of every message that says a file was not saved: OK and the error icon.
void MsgSalvataggioFallito(const QString &testo, const QString &titolo = QString());

// Answers from a script and remembers what was asked. With no answer queued, a plain
// message gets Ok, a question its cancelling answer (Annulla or No), a file dialog an
// empty name, so an unscripted prompt never changes anything.
class ScriptedPrompts : public Prompts
{
public:
    struct Messaggio
    {
        QString testo;
        QString titolo;
        Pulsanti pulsanti;
        Icona icona;
    };

    Risposta msgBox(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo) override;
    void beep() override { ++beeps; }
    QString fileApri(const QString &titolo, const QString &cartella, const QString &filtro) override;
    QString fileSalva(const QString &titolo, const QString &percorsoProposto, const QString &filtro) override;
    // Answers from `testi`, an empty text when none is queued; remembers the prompt in `richieste`.
    QString inputBox(const QString &prompt, const QString &titolo, const QString &predefinito) override;

    void rispondi(Risposta r) { risposte.append(r); }
    void nomeFile(const QString &nome) { nomiFile.append(nome); }
    QString ultimoTesto() const { return messaggi.isEmpty() ? QString() : messaggi.last().testo; }

    QList<Risposta> risposte;
    QList<QString> nomiFile;
    QList<Messaggio> messaggi;
    QList<QString> dialoghi;    // titles of the file dialogs shown
    QList<QString> testi;       // answers of the input boxes, in order
    QList<Messaggio> richieste; // input boxes shown (prompt and title)
    QList<QString> partenze;    // the folder (open) or proposed path (save) each one started from
    QList<QString> filtri;      // and its filter
    int beeps = 0;
};
