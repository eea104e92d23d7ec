#pragma once
// The private state of clsModStampa, shared by the engine's own code, the renderers and
// the preview window. Not part of the public header.

#include "ClsPagina.h"
#include "FilePdfProvvisorio.h"
#include "InterfacciaFinestra.h"
#include "StiliPredefiniti.h"
#include "clsModStampa.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QSet>

#include <memory>

class FinestraAnteprima;

// Where a renderer draws: the painter of the output, whether it is the printer (then
// every coordinate is shifted by MargineX + 1, MargineY + 1 mm) and its pixels per mm.
struct SuperficieDisegno
{
    QPainter *pittore = nullptr;
    bool stampante = false;
    double pxPerMmX = 1.0;
    double pxPerMmY = 1.0;
};

struct Q_DECL_HIDDEN clsModStampa::Impl
{
    explicit Impl(clsModStampa &q) : q(q) {}

    clsModStampa &q;

    // ---- The system printer and the output surface ----
    QPrinter stampante{QPrinter::HighResolution};
    QPainter pittoreStampante; // active while a printer job is open
    // The PDF file a job on a file printer writes, beside the name the printer was given, while
    // the job is open; the printer has the name back when it ends.
    FilePdfProvvisorio pdfProvvisorio;
    short paginaStampante = 1;
    QPaintDevice *uscita = nullptr; // OutputStampa
    QPainter pittoreSuperficie;     // on a non-printer output, begun when first needed
    double scalaPagina = 0.0;       // ScalaPagina: screen mm per paper mm, set by the window
    QFont carattere;                // current font of the output
    float margineX = 0.0f;
    float margineY = 0.0f;

    // ---- The document ----
    std::unique_ptr<QList<std::shared_ptr<ClsPagina>>> pagine; // none until recording starts
    std::shared_ptr<ClsPagina> paginaCorrente;                 // the page being recorded
    std::unique_ptr<QList<ClsOggettiModello>> tipoObjModel;
    bool anteprima = false;       // record mode
    bool anteprimaAttiva = false; // a preview document is in hand
    bool noAltriErrori = false;
    // Renderer errors already shown on screen for the document in hand: a repaint does not
    // show them again. Emptied when another document is recorded or read.
    QSet<QString> erroriMostrati;
    // The same for the print job under way: emptied when a job starts.
    QSet<QString> erroriStampa;
    // The stored command being drawn (null between commands); within a label array, the object
    // it is drawing a copy of. An error is told once for it, whether its own renderer, one it
    // hands a part to (a text box's text, an extended text's lines) or any of its copies makes it.
    QString comandoInDisegno;
    float spaziaturaLinea = 0.0f;
    QString nomeDocumento, nomeSoftware, tipoDocumento;
    QString dirDocumenti, dirModelli, dirBMP;

    FinestraAnteprima *finestra = nullptr; // the preview window while it is open
    qint32 paginaInDisegno = 0;            // page being drawn or printed, 0 otherwise

    // The default styles of new objects, shared with the preview window. Saving a template
    // writes its surface, line and text groups, reading one sets them.
    std::shared_ptr<StiliPredefiniti> stili = std::make_shared<StiliPredefiniti>();
    bool stiliPronti = false; // false: the record awaits its built-in and stored values
    // The record, prepared on first use (built-in values, then the stored settings over
    // them); a window that wants a fresh record when it next loads clears stiliPronti.
    StiliPredefiniti &Stili();

    // The page the renderers address: the page being drawn or printed while that lasts,
    // otherwise the page on show in the window (0 when none, and while no window is open).
    qint32 nPagCorr() const;

    // Page n (1-based) of the page list; throws ErroreQuadrel (9) when there is none.
    ClsPagina &Pagina(qint32 n) const;
    // Removes page n; False, after a message, when there is no such page.
    bool RimuoviPagina(qint32 n);

    // ---- Output ----
    bool UscitaStampante() const { return uscita == &stampante; }
    // The painter of the output, beginning the printer job when none is open.
    // Throws ErroreQuadrel when the output cannot be painted on.
    SuperficieDisegno Superficie();
    // Makes the printer the output (closing the painter of any other surface).
    void UscitaSuStampante();
    // Makes `dispositivo` the output; its painter begins when a renderer first draws.
    void ImpostaUscita(QPaintDevice *dispositivo);
    // Ends the painter of a non-printer output, so that its owner can show it.
    void RilasciaSuperficie();
    // Starts a printer page (beginning the job when none is open).
    void NuovaPaginaStampante();
    // Ends the printer job, if one is open: empty when what it printed was delivered whole
    // (its PDF file written whole under its name), else why not, in a sentence naming the file;
    // a file printer's old file then stays as it was.
    QString FineDocumentoStampante();
    QString NomeStampante() const;

    // Throws ErroreQuadrel (91): no document is being recorded.
    [[noreturn]] static void NessunDocumento();

    // Message box for an error of the printer dialogs, with the offer to hide further ones.
    void MostraErroreStampante(int numero, const QString &descrizione);
};

// Shows `testo` in a box, once: on screen once for the document in hand (a repaint does not
// show it again), on the printer once for the print job. The renderers and the template reader
// report through it.
void MostraUnaVolta(clsModStampa &cls, const QString &testo);
