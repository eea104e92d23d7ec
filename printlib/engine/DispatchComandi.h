#pragma once
// The table that routes a stored command to the renderer of its kind, and the drawing
// of whole stored pages on the printer through it.

#include <QString>

class clsModStampa;

// Draws one command on the class's output, in its own colours when `attivo` is True and
// in the selection colour otherwise. May rewrite `specifica` (callers pass copies).
using RendererComando = void (*)(clsModStampa &cls, QString &tipo, QString &specifica, bool attivo);

// The renderer of a kind, compared exactly; null when the kind has none.
RendererComando RendererDi(const QString &tipo);
// Sets the renderer of a kind and returns the one it replaces; null removes it.
RendererComando RegistraRenderer(const QString &tipo, RendererComando renderer);

// Routes one command to its renderer with record mode off; kinds without a renderer
// ("New Page", form controls, unknown names) draw nothing and report nothing.
void InstradaComando(clsModStampa &cls, QString &tipo, QString &specifica, bool attivo);

// Draws page p (1-based) of the page list on the printer, inside the job the caller has
// open; the output is the printer meanwhile and record mode is off. Starts no page and
// ends no job. Throws ErroreQuadrel (9) for a page that does not exist.
void StampaPagina(clsModStampa &cls, qint32 p);

// Prints pages da..a of the page list as one printer job, a printer page each.
// False, with nothing printed, when the range holds no page or the printer cannot start.
bool StampaPagine(clsModStampa &cls, qint32 da, qint32 a);
