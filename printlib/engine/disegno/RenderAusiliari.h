#pragma once
// Small helpers shared by the renderers that build command strings for other renderers
// (text boxes, data fields, row grids, label arrays).

#include "DispatchComandi.h"
#include "FormaValori.h"
#include "RigheTestoEsteso.h"

#include "platform/Regionale.h"

#include <QString>
#include <QStringList>

class clsModStampa;

// Draws a command built by another renderer with the renderer of its kind, as a page does.
inline void DisegnaComando(clsModStampa &cls, const QString &tipo, QString specifica, bool attivo)
{
    QString t = tipo;
    InstradaComando(cls, t, specifica, attivo);
}

// The fields of a command string between its bars; field 0 is the empty one before the first bar.
inline QStringList CampiPosizionali(const QString &specifica)
{
    return specifica.split(QLatin1Char('|'));
}
