#pragma once
// The page as a bitmap: drawn by the same renderers as the preview's page box, at the
// sheet's size when no window is open.

#include <QImage>
#include <QSize>
#include <QString>

class clsModStampa;

// Page n (1-based) of the page list drawn on a white image of `pixel`, with `dpi` dots per
// inch and the class's preview scale, as the page box shows it; n = 0 gives the blank image.
// The class's output is the same afterwards.
QImage ImmaginePagina(clsModStampa &cls, qint32 n, QSize pixel, double dpi);

// Saves `immagine` as a BMP file; the file is replaced only once written whole. False, with
// the reason in *errore, otherwise.
bool SalvaBitmap(const QImage &immagine, const QString &percorso, QString *errore = nullptr);
