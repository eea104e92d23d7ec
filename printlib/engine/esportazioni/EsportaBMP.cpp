// The page as a bitmap: the page drawn at the sheet's size by the preview's renderers, and
// the class's "Crea BMP" that saves it.
#include "EsportaBMP.h"
#include "SceltaFile.h"

#include "DispatchComandi.h"
#include "FinestraAnteprima.h"
#include "clsModStampaImpl.h"

#include "platform/CursoreAttesa.h"
#include "platform/Prompts.h"
#include "platform/SalvataggioSicuro.h"

#include <QImageWriter>

#include <cmath>

// Points the class's output at a white RGB32 image of `pixel` (at least 1x1) and draws page n
// there with the preview's renderer when n is 1 or more. It then releases the surface and restores
// the previous output, so the preview's own drawing is left as it was.
QImage ImmaginePagina(clsModStampa &cls, qint32 n, QSize pixel, double dpi)
{
    QImage immagine(pixel.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    immagine.fill(Qt::white);
    // Dots per inch become dots per metre: 96 / 0.0254 is about 3779.5, which rounds to 3780.
    const int dpm = int(std::lround(dpi / 0.0254));
    immagine.setDotsPerMeterX(dpm);
    immagine.setDotsPerMeterY(dpm);
    clsModStampa::Impl &d = cls.dati();
    QPaintDevice *precedente = d.uscita;
    d.ImpostaUscita(&immagine);
    if (n >= 1)
        VisualizzaPaginaAnteprima(cls, n);
    // The surface is released before the old output returns, so the image's drawing has ended
    // before it is returned.
    d.RilasciaSuperficie();
    d.uscita = precedente;
    return immagine;
}

bool SalvaBitmap(const QImage &immagine, const QString &percorso, QString *errore)
{
    return SalvaFileSicuro(
        percorso,
        [&](QIODevice &f, QString *e) {
            // When the write fails, the writer's own error text becomes the reason that
            // SalvaFileSicuro reports.
            QImageWriter scrittore(&f, "bmp");
            if (scrittore.write(immagine))
                return true;
            if (e)
                *e = scrittore.errorString();
            return false;
        },
        errore);
}

void clsModStampa::CreaBMP()
{
    if (!d->pagine)
        throw ErroreQuadrel(91, QStringLiteral("Nessun documento in registrazione: impostare Anteprima prima."));
    // A page still being recorded, with none closed, is exported as the only page.
    if (d->pagine->isEmpty() && d->paginaCorrente)
        d->pagine->append(d->paginaCorrente);

    // A blank folder setting proposes the name with no folder.
    const QString cartella = d->dirBMP.trimmed().isEmpty() ? QString() : d->dirBMP;
    const QString percorso =
        ChiediFileDaSalvare({QStringLiteral("Crea BMP"), QStringLiteral("File Immagine (*.BMP *.bmp)"),
                             QStringLiteral(".bmp"), NomeProposto(d->nomeDocumento, QStringLiteral(".bmp"), cartella),
                             d->nomeDocumento, false, AperturaFile::CreaBMP, QString(), false});
    if (percorso.isEmpty())
        return;

    QString errore;
    bool salvato = false;
    {
        CursoreAttesa attesa;
        // The page box as the window shows it (the page drawn by the renderers and whatever
        // the window drew over it); without a window, page 1 drawn at the sheet's size.
        QImage immagine;
        // The window's page box is copied only when it is a QImage and a page is in view.
        // Releasing the surface first finishes its drawing before the copy.
        QImage *riquadro = d->finestra ? dynamic_cast<QImage *>(d->finestra->PicPrinter()) : nullptr;
        if (riquadro && d->finestra->nPagCorr() > 0) {
            d->RilasciaSuperficie();
            immagine = *riquadro;
        } else {
            const double dpi = 96.0;
            const QSizeF mm = d->stampante.pageLayout().fullRect(QPageLayout::Millimeter).size();
            // An A4 sheet (210 x 297 mm) at scale 1 becomes 794 x 1123 pixels: 210 x 96 / 25.4 is
            // 793.7 and 297 x 96 / 25.4 is 1122.5.
            const double scala = (d->scalaPagina > 0.0 ? d->scalaPagina : 1.0) * dpi / 25.4;
            const QSize pixel(int(std::lround(mm.width() * scala)), int(std::lround(mm.height() * scala)));
            const qint32 inVista = d->finestra ? d->finestra->nPagCorr() : 0;
            // The page in view is used if there is one. Otherwise page 1 is used when pages exist,
            // and 0 (a blank image) when they do not.
            immagine = ImmaginePagina(*this, inVista > 0 ? inVista : (d->pagine->isEmpty() ? 0 : 1), pixel, dpi);
        }
        // The save happens inside the block, so the wait cursor stays on while the file is
        // written.
        salvato = SalvaBitmap(immagine, percorso, &errore);
    }
    // A failed save is shown to the user with the path and the reason, and nothing is thrown.
    if (!salvato)
        MsgBox(QStringLiteral("Errore nella creazione del file: %1\n\n%2").arg(percorso, errore), Pulsanti::Ok,
               Icona::Nessuna, TitoloLibreria);
}
