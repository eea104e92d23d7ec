#pragma once
// The table that routes a stored command to the renderer of its kind, and the drawing
// of whole stored pages on the preview's page box and on the printer through it. Every
// surface (printer, PDF file, preview, bitmap) is drawn by the same renderers.

#include "ImmaginiLette.h"

#include <QString>

#include <optional>

class clsModStampa;
struct SuperficieDisegno;

// What a page comes to when drawn, the one decision every output (preview, printer and PDF,
// bitmap, DXF) takes from what the page draws: whole; refused before drawing, its count
// beyond the page's limit; or cut where its budget ran out. `avviso` is what the page shows on
// itself, `descrizione` what the box says, in the same words for every output.
struct EsitoPagina
{
    enum Stato
    {
        Intera,
        Rifiutata,
        Tagliata
    };
    Stato stato = Intera;
    // The command that ran the budget out (0-based); the commands before it were drawn.
    qsizetype fermataA = -1;
    QString avviso;
    QString descrizione;
};

// Page n drawn on nothing, to learn what it comes to (the DXF, which writes only some kinds,
// cuts a page where the page itself is cut). Boxes of the renderers are shown as for the
// preview, once for the document; an error that stops the page's drawing (a renderer that lets
// its error out) is told so too, and the commands after it are measured all the same.
EsitoPagina MisuraPagina(clsModStampa &cls, qint32 n);

// Draws one command on the class's output, in its own colours when `attivo` is True and
// in the selection colour otherwise. May rewrite `specifica` (callers pass copies).
using RendererComando = void (*)(clsModStampa &cls, QString &tipo, QString &specifica, bool attivo);

// The renderer of a table row, compared exactly; null when the row has none. Besides the
// kinds themselves the table has the rows "Campo" (every kind beginning "Campo" but not
// "Campo Colonna") and "Campo Colonna" (every kind beginning so).
RendererComando RendererDi(const QString &tipo);
// True when `tipo` is drawn by the library's own renderer of its kind (none registered in its place).
bool RendererProprio(const QString &tipo);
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
// False, with nothing printed, when the range holds no page, the printer cannot start or
// the job is not delivered whole (a PDF file not written whole leaves the old one as it was);
// *motivo (when given) then says why, empty for an empty range.
bool StampaPagine(clsModStampa &cls, qint32 da, qint32 a, QString *motivo = nullptr);

// v scaled by a per cent; v itself when the result would be below 1.
double ScalaPercentuale(double v, qint32 a);

// The picture an "Immagine" command draws on `superficie`, as its renderer will ask for it (its
// file and the size it is drawn at), read from the string as it stands without counting the
// reading; nothing when the string gives no file or an unreadable size.
std::optional<ImmagineAttesa> ImmagineDelComando(const QString &specifica, const SuperficieDisegno &superficie);
