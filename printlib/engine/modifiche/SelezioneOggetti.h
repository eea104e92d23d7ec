#pragma once
// The designer's selection on a page and its clipboard text. Selected commands carry
// StatoComando "Selezionato"; a command whose string holds "Copyright" is never selected.
// Every selection function returns how many commands it newly selected and passes each of
// them to `evidenzia` (the window redraws it in the selection colour).

#include "ClsPagina.h"
#include "Segnaposti.h"

#include <QSizeF>
#include <QString>

#include <functional>

using EvidenziaComando = std::function<void(const ClsComandi &)>;

// The width and height, in paper mm, of a text written in a font (name, size, bold).
using MisuraTesto =
    std::function<QSizeF(const QString &carattere, double altezza, bool grassetto, const QString &testo)>;

// The measure at the font's own size, free of any screen or zoom.
QSizeF MisuraTestoCarta(const QString &carattere, double altezza, bool grassetto, const QString &testo);

// The text a text-like object shows (its field placeholder, its encoded barcode...), or a
// null string for the kinds that are not measured by their text.
QString TestoMostrato(const QString &tipo, const QString &specifica);

// The first not yet selected object whose outline the pick circle touches.
int SelezionaOggetto(ClsPagina &pagina, float xo, float yo, float r, const MisuraTesto &misura,
                     const EvidenziaComando &evidenzia = {});
// Every object wholly inside the window (corners in any order).
int SelezionaFinestra(ClsPagina &pagina, float x1, float y1, float x2, float y2, const MisuraTesto &misura,
                      const EvidenziaComando &evidenzia = {});
// Every object inside or crossing the window.
int SelezionaIntersezione(ClsPagina &pagina, float x1, float y1, float x2, float y2, const MisuraTesto &misura,
                          const EvidenziaComando &evidenzia = {});
// For the stretch: objects with points inside the window, those points marked.
int SelezionaIntersezioneStira(ClsPagina &pagina, float x1, float y1, float x2, float y2,
                               const EvidenziaComando &evidenzia = {});
// Every object of the page.
int SelezionaTutto(ClsPagina &pagina, const EvidenziaComando &evidenzia = {});
// Clears every selection and stretch mark of the page.
void AnnullaSelezione(ClsPagina &pagina);
int NumeroSelezionati(const ClsPagina &pagina);

// The clipboard text of the selected commands of page `numeroPagina`:
// "Pagina:3 Oggetto:Linea Specifica:|x1=...| Oggetto:... ". Each string is written as it
// stands, line breaks included, and LeggiAppunti gives it back equal.
QString TestoAppunti(const ClsPagina &pagina, qint32 numeroPagina);

// A clipboard text read back: its objects, or the message that refuses it (nothing is
// added then: a text not of this format, from the same page, or holding an unknown kind or
// a string that is not a command string).
struct OggettiAppunti
{
    QList<ClsComandi> oggetti;
    QString errore;
};
// `paginaCorrente` is the page the objects would go to when it is the very page they were
// copied from, 0 otherwise.
OggettiAppunti LeggiAppunti(const QString &testo, qint32 paginaCorrente);
