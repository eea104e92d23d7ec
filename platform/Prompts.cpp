// Message boxes, questions and file dialogs behind one small interface, so the program's
// routines can ask the user and tests can answer instead.
#include "Prompts.h"

#include <QDebug>

namespace {

// Used before the program installs its window-based prompts: prints and cancels.
class SilentPrompts : public Prompts
{
public:
    Risposta msgBox(const QString &testo, Pulsanti pulsanti, Icona, const QString &titolo) override
    {
        qWarning().noquote() << titolo << ":" << testo;
        return pulsanti == Pulsanti::Ok ? Risposta::Ok : pulsanti == Pulsanti::SiNo ? Risposta::No : Risposta::Annulla;
    }
    void beep() override {}
    QString fileApri(const QString &, const QString &, const QString &) override { return {}; }
    QString fileSalva(const QString &, const QString &, const QString &) override { return {}; }
};

SilentPrompts g_silent;
Prompts *g_current = &g_silent;

} // namespace

QString Prompts::inputBox(const QString &, const QString &, const QString &)
{
    return {};
}

Prompts &Prompts::instance()
{
    return *g_current;
}

void Prompts::setInstance(Prompts *prompts)
{
    g_current = prompts ? prompts : &g_silent;
}

Risposta MsgBox(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo)
{
    return Prompts::instance().msgBox(testo, pulsanti, icona, titolo);
}

void Beep()
{
    Prompts::instance().beep();
}

void MsgSalvataggioFallito(const QString &testo, const QString &titolo)
{
    Prompts::instance().msgBox(testo, Pulsanti::Ok, Icona::Critico, titolo);
}

Risposta ScriptedPrompts::msgBox(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo)
{
    messaggi.append({testo, titolo, pulsanti, icona});
    if (!risposte.isEmpty())
        return risposte.takeFirst();
    switch (pulsanti) {
    case Pulsanti::Ok: return Risposta::Ok;
    case Pulsanti::OkAnnulla: return Risposta::Annulla;
    case Pulsanti::SiNo: return Risposta::No;
    case Pulsanti::SiNoAnnulla: return Risposta::Annulla;
    }
    return Risposta::Annulla;
}

QString ScriptedPrompts::fileApri(const QString &titolo, const QString &cartella, const QString &filtro)
{
    dialoghi.append(titolo);
    partenze.append(cartella);
    filtri.append(filtro);
    return nomiFile.isEmpty() ? QString() : nomiFile.takeFirst();
}

QString ScriptedPrompts::fileSalva(const QString &titolo, const QString &percorsoProposto, const QString &filtro)
{
    dialoghi.append(titolo);
    partenze.append(percorsoProposto);
    filtri.append(filtro);
    return nomiFile.isEmpty() ? QString() : nomiFile.takeFirst();
}

QString ScriptedPrompts::inputBox(const QString &prompt, const QString &titolo, const QString &)
{
    richieste.append({prompt, titolo, Pulsanti::OkAnnulla, Icona::Nessuna});
    return testi.isEmpty() ? QString() : testi.takeFirst();
}
