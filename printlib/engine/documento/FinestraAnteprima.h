#pragma once
// The seam through which the engine opens the preview window. The window lives in a
// target above the engine; that target registers a factory at start-up, and EndDoc and
// AvviaCreaModuli ask it for a window. With no factory registered they open nothing.

#include "ListaOggettiPagina.h"

#include <QtGlobal>

#include <functional>
#include <memory>

class clsModStampa;
class QPaintDevice;

class FinestraAnteprima
{
public:
    virtual ~FinestraAnteprima() = default;

    // The page box that becomes the class's output while the window is open.
    virtual QPaintDevice *PicPrinter() = 0;
    // The window keeps the object and calls it for every drawing and editing action.
    virtual void Init(clsModStampa &oggetto) = 0;
    virtual void ShowFirstPage() = 0;
    virtual void ImpostaForm() = 0;
    // Shows the window modally; returns once the user has closed it.
    virtual void MostraModale() = 0;
    // The 1-based number of the page on show, 0 when none.
    virtual qint32 nPagCorr() const = 0;
    // Puts page n on show (0: none) without drawing it, after the class replaced the document.
    virtual void ImpostaPaginaCorrente(qint32 n) { Q_UNUSED(n); }
    // Draws the page on show.
    virtual void VisualizzaPagina() {}
    // Shows `righe` as the object list of the page on show (empty: no page or no objects).
    virtual void RiempiListaOggetti(const QList<RigaListaOggetti> &righe) { Q_UNUSED(righe); }
    // Whether the object list is on show. A hidden list is left empty and filled when it is
    // shown: a page of many commands is not listed for nobody to see.
    virtual bool ListaOggettiMostrata() const { return true; }
};

using FabbricaFinestraAnteprima = std::function<std::unique_ptr<FinestraAnteprima>()>;

// Installs the factory (an empty one removes it).
void RegistraFinestraAnteprima(FabbricaFinestraAnteprima fabbrica);
// A new window, or null when no factory is registered.
std::unique_ptr<FinestraAnteprima> CreaFinestraAnteprima();
