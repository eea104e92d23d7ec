#pragma once
// The two ways a renderer's keys are read: from the command string itself, as the string
// renderers read it (an unreadable value is the renderer's error, reported under its title),
// and from a string walked once before the page is drawn (CampiComando), where an unreadable
// value leaves the command to be drawn the first way, which reports it.

#include "CampiComando.h"
#include "CorniceRenderer.h"

#include <QString>

// Thrown while a command is read ahead of its drawing: it is drawn as the string renderers draw it.
struct ComandoNonCompilato
{
};

struct LettoreStringa
{
    const QString &s;
    double Numero(const QString &chiave) const { return LeggiNumero(s, chiave); }
    qint32 Intero(const QString &chiave) const { return LeggiIntero(s, chiave); }
    bool Booleano(const QString &chiave) const { return LeggiBooleano(s, chiave); }
    QString Testo(const QString &chiave) const { return LeggiTesto(s, chiave); }
};

// `da`: the fields from that one on (CampiComando).
struct LettoreCampi
{
    const CampiComando &campi;
    int da = 1;
    double Numero(const QString &chiave) const { return Valido(campi.Numero(chiave, da)); }
    qint32 Intero(const QString &chiave) const { return Valido(campi.Intero(chiave, da)); }
    bool Booleano(const QString &chiave) const { return Valido(campi.Booleano(chiave, da)); }
    QString Testo(const QString &chiave) const { return campi.Testo(chiave, da); }

private:
    template <class T> static T Valido(const std::optional<T> &v)
    {
        if (!v)
            throw ComandoNonCompilato();
        return *v;
    }
};
