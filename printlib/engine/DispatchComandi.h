#pragma once
// The table that routes a stored command to the renderer of its kind, and the drawing
// of whole stored pages on the preview's page box and on the printer through it. Every
// surface (printer, PDF file, preview, bitmap) is drawn by the same renderers.

#include <QString>

class clsModStampa;

// Draws one command on the class's output, in its own colours when `attivo` is True and
// in the selection colour otherwise. May rewrite `specifica` (callers pass copies).
using RendererComando = void (*)(clsModStampa &cls, QString &tipo, QString &specifica, bool attivo);

// The renderer of a table row, compared exactly; null when the row has none. Besides the
// kinds themselves the table has the rows "Campo" (every kind beginning "Campo" but not
// "Campo Colonna") and "Campo Colonna" (every kind beginning so).
RendererComando RendererDi(const QString &tipo);
// Sets the renderer of a row and returns the one it replaces; null removes it.
RendererComando RegistraRenderer(const QString &tipo, RendererComando renderer);
// The renderer that draws a kind: its exact row, else the row of its second-level name
// (see clsModStampa::StampaObjModel); null when none serves it.
RendererComando RendererPerTipo(const QString &tipo);
// The row that serves a kind with no exact row: "Campo Colonna" or "Campo" for names
// beginning so, the name without surrounding blanks for the few kinds matched that way;
// empty when there is none.
QString NomeSecondoLivello(const QString &tipo);

// Routes one command to its renderer with record mode off. True when the kind is known:
// served by a renderer, or one of the kinds that draw nothing ("New Page", form controls);
// false, with nothing drawn, for a kind outside the vocabulary.
bool InstradaComando(clsModStampa &cls, QString &tipo, QString &specifica, bool attivo);

// Draws page n (1-based) of the page list on the output (the preview's page box), with
// the wait cursor. Kinds outside the vocabulary are skipped and named in one message
// after the page. An error that a renderer does not trap stops the page and is shown
// (title "clsModStampa.VisualizzaPaginaAnteprima"); false then.
bool VisualizzaPaginaAnteprima(clsModStampa &cls, qint32 n);

// Draws page p (1-based) of the page list on the printer, inside the job the caller has
// open; the output is the printer meanwhile and record mode is off, and pending window
// events run before each command. Starts no page and ends no job. Unknown kinds as above;
// an untrapped error (a page that does not exist) stops the page and is shown (title
// "Stampa Pagina"); false then.
bool StampaPagina(clsModStampa &cls, qint32 p);

// Prints pages da..a of the page list as one printer job, a printer page each.
// False, with nothing printed, when the range holds no page or the printer cannot start.
bool StampaPagine(clsModStampa &cls, qint32 da, qint32 a);

// v scaled by a per cent; v itself when the result would be below 1.
double ScalaPercentuale(double v, qint32 a);
