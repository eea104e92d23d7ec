#pragma once
// A picture file read and decoded for the "Immagine" command, and what that costs the page's
// budget: the pieces that touch nothing shared (they run on any thread), used by the pictures
// kept (ImmaginiLette.cpp).

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <utility>

namespace fileimmagini {

// A whole number of units for n of what `perUnita` of make one, a part counting as one.
qint64 UnitaDi(qint64 n, qint64 perUnita);
// The units of `pixel` pixels of a kept picture given to an output (PixelPerUnita).
qint64 Unita(qint64 pixel);

// The work of decoding a file of `byte` bytes into `prodotti` pixels (what the decoder makes,
// after its own reduction), its `nativi` pixels read in `scansioni` scans.
qint64 LavoroDecodifica(qint64 prodotti, qint64 nativi, qint64 scansioni, qint64 byte);

// The bytes the reader takes for a picture of `misura` in the pixel format `formato`.
qint64 ByteLettura(QSize misura, QImage::Format formato);

// What a drawing knows of a file once it has read it.
struct Letto
{
    QString chiave;
    qint64 byte = 0;
    qint64 scansioni = 1;
    QSize nativa; // from the header; invalid when it does not say
    QByteArray formato; // the format its content tells
    QImage::Format formatoPixel = QImage::Format_Invalid; // what its decoder makes, from the header
    QString tronco; // why it does not hold its picture whole (a file cut short); empty when it does
    QSize schermo;  // a GIF's logical screen, which its decoder paints on; invalid for others
};

// A file read through as it stands now, a piece at a time: what is known of it, or why it could
// not be read. It is not held whole: filling fresh memory of a photograph's size costs more than
// decoding it for the screen, and its decoder reads it again the same way.
struct FileLetto
{
    Letto letto;
    QString errore;
};
FileLetto LeggiFile(const QString &percorso);

// The size a picture is kept at for an output, and the key it is kept under: the content's,
// with the size when it is not the picture's own.
std::pair<QSize, QString> MisuraEChiave(const Letto &letto, const std::function<QSizeF(QSize)> &disegnata);

// What decoding a picture at `tenuta` makes and costs, or why it is not decoded: beyond what
// the reader may hold, or its decoding alone more than a page may spend on any output.
struct Costo
{
    QSize prodotta;
    qint64 pixel = 0;
    qint64 lavoro = 0;
    QString rifiuto;
};
Costo CostoDecodifica(const Letto &letto, QSize tenuta, const QString &nome);

// A picture decoded: as kept (at most `tenuta`, 8 bits a channel), the size its reader made it at
// and the size its header told (invalid when it did not), or the reader's reason. A file whose
// header no longer tells `attesa` is not decoded.
struct Decodificata
{
    QImage immagine;
    QString errore;
    QSize fatta;
    QSize misura;
    bool tronca = false; // its decoder warned of data missing or damaged: refused as a file cut short
};

// Why a picture does not hold its picture whole, in the words that follow "L'immagine non è
// intera: ".
QString MotivoTroncata();
Decodificata Decodifica(const QString &percorso, const QByteArray &suffisso, QSize tenuta, QSize attesa);

} // namespace fileimmagini
