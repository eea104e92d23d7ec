#pragma once
// What the preview window and the designer reach of a print context beyond its public class:
// the pages, the default styles, the printer and the output surface. Not part of the public header.

#include "ClsPagina.h"
#include "StiliPredefiniti.h"
#include "clsModStampa.h"

#include <QPrinter>
#include <QString>

class FinestraAnteprima;
class QPaintDevice;

// The library's title: the application name of its settings and the title of its plain boxes.
inline const QString TitoloLibreria = QStringLiteral("Quadrel");

class InterfacciaFinestra
{
public:
    explicit InterfacciaFinestra(clsModStampa &cls) : m_d(cls.dati()) {}

    // ---- The document ----
    // Pages in the list (0 while there is none).
    qsizetype NumeroPagine() const;
    // Page n (1-based); throws ErroreQuadrel (9) when there is none.
    ClsPagina &Pagina(qint32 n) const;
    // Removes page n; False, after a message, when there is no such page.
    bool RimuoviPagina(qint32 n);
    // The default styles of new objects, prepared on first use.
    StiliPredefiniti &Stili();
    // The next window that loads starts from the stored styles again.
    void RinnovaStili();
    // The preview window while it is open, else null.
    FinestraAnteprima *Finestra() const;

    // ---- The printer and the output ----
    QPrinter &Stampante();
    QString NomeStampante() const;
    bool LavoroStampaAperto() const;
    // Screen mm per paper mm of the window's page box.
    void ImpostaScalaPagina(double scala);
    bool UscitaSu(const QPaintDevice *dispositivo) const;
    // Makes `dispositivo` the output; its painter begins when a renderer first draws.
    void ImpostaUscita(QPaintDevice *dispositivo);
    // Ends the painter of a non-printer output, so that its owner can show it.
    void RilasciaSuperficie();
    // Makes the printer the output (closing the painter of any other surface).
    void UscitaSuStampante();
    // Begins the painter of the output now (the printer job, when the printer is the output);
    // throws ErroreQuadrel when the output cannot be painted on.
    void ApriSuperficie();
    // Starts a printer page (beginning the job when none is open).
    void NuovaPaginaStampante();
    // Ends the printer job, if one is open: empty when it was delivered whole, else why not
    // (clsModStampa::Impl::FineDocumentoStampante).
    QString FineDocumentoStampante();

private:
    clsModStampa::Impl &m_d;
};
