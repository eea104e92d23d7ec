#pragma once
// The table that routes a stored command to the renderer of its kind, and the drawing
// of whole stored pages on the preview's page box and on the printer through it. Every
// surface (printer, PDF file, preview, bitmap) is drawn by the same renderers.

#include "ComandiNonDisegnati.h"
#include "ImmaginiLette.h"

#include <QString>
#include <QStringList>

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
    // The commands that did not draw, or not whole, each with the first thing it told, in order;
    // and what each report would have been told under (the renderers' keys), to tell them once.
    QList<ComandoNonDisegnato> nonDisegnati;
    QStringList chiaviNonDisegnati;
};

// What a message says of the commands of page n that did not draw: "Pagina n - comandi <come>:
// <count>.", then `resto` (what became of the rest of the page), then the first few named with
// their reasons and how many more. Empty when none.
QString TestoNonDisegnati(qint32 n, const QList<ComandoNonDisegnato> &comandi, const QString &come,
                          const QString &resto);

// Page n drawn on nothing, to learn what it comes to (the DXF, which writes only some kinds,
// cuts a page where the page itself is cut). Nothing is said: what its commands would tell is in
// the result.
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
// the wait cursor. An error of a command (its renderer's, or one it lets out) is kept to it:
// the rest of the page is drawn. What the commands told (their errors, kinds outside the
// vocabulary) and a page cut by its budget are told in one message after the page, once for the
// document: a redraw that finds nothing new says nothing. With `esito` nothing is said of the
// commands: the result is handed there, for the caller to tell. A page that does not exist is
// shown (title "clsModStampa.VisualizzaPaginaAnteprima"); false then.
bool VisualizzaPaginaAnteprima(clsModStampa &cls, qint32 n, EsitoPagina *esito = nullptr);

// Draws page p (1-based) of the page list on the printer, inside the job the caller has
// open; the output is the printer meanwhile and record mode is off, and pending window
// events run before each command. Starts no page and ends no job. Errors of commands as above,
// told in one message for the page, once for the print job; a page that does not exist is shown
// (title "Stampa Pagina"); false then.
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
