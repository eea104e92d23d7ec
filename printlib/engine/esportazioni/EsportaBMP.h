#pragma once
// The page as a bitmap: drawn by the same renderers as the preview's page box, at the
// sheet's size when no window is open.

#include <QImage>
#include <QSize>
#include <QString>

class clsModStampa;
struct EsitoPagina;

// Page n (1-based) of the page list drawn on a white image of `pixel`, with `dpi` dots per
// inch and the class's preview scale, as the page box shows it; n = 0 gives the blank image.
// The class's output is the same afterwards. What the page's commands tell is told as the preview
// tells it; with `esito` nothing is said, and what the page came to is handed there.
QImage ImmaginePagina(clsModStampa &cls, qint32 n, QSize pixel, double dpi, EsitoPagina *esito = nullptr);

// Saves `immagine` as a BMP file; the file is replaced only once written whole. False, with
// the reason in *errore, otherwise.
bool SalvaBitmap(const QImage &immagine, const QString &percorso, QString *errore = nullptr);
