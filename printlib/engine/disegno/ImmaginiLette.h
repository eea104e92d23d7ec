#pragma once
// Pictures read from files for the "Immagine" command: decoded once while their file stays as
// it was, whatever the number of pages, copies and outputs that draw them.

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QTransform>
#include <QString>

#include <QList>

#include <functional>
#include <memory>
#include <utility>

class TenutaImmagini;

// A picture read from its file: decoded whole (the image), or the reason it is not. Made only
// by LeggiImmagine (and ImmagineDaScegliere, which asks it), so a picture that skipped their
// checks cannot reach a page or a dialog: a file whose header does not tell a picture, one cut
// short (whose decoder would fill the rest grey or leave it as it found it), one its decoder
// refuses or that costs more than a page may spend is an `errore`, never an image.
class ImmagineLetta
{
public:
    const QImage immagine; // null when `errore` says why
    const QString errore;
    const QSize propria; // the picture's own size, in pixels, whatever the size it is kept at

private:
    friend class TenutaImmagini;
    ImmagineLetta(QImage i, QString e, QSize p) : immagine(std::move(i)), errore(std::move(e)), propria(p) {}
};

// The picture of `file`. A file changed on disk (its content, size or date) is read again; one
// changed within a page, after the page first read it, to a picture of another size is not drawn
// and `errore` says so.
// A picture decoded spends from the budget in force (LavoroPagina.h) before any memory is
// taken for its pixels: the pixels its decoder makes (a JPEG drawn small is decoded at a
// fraction of its size), the bytes of its file, and for each further scan of a progressive JPEG
// (a pass of the decoder over the picture's coefficients) a sixteenth of its own pixels. A
// picture kept spends its pixels once in each later drawing (page) it is given to, as the
// output takes them. A picture the reader could not hold (beyond its allocation limit) or whose
// decoding alone is more than a page may spend is not decoded: its `errore` says why, naming
// the file and its size, and nothing is spent.
//
// A picture is decoded at no more pixels than its output draws it at: `disegnata` gives, from
// the picture's own size in pixels, the size in device pixels the output draws it at (the
// millimetres it spans times the output's resolution); without it, or where that is larger,
// the picture keeps its own size. Each size drawn is kept by itself, so a picture shown on
// screen and printed is decoded once for each.
ImmagineLetta LeggiImmagine(const QString &file, const std::function<QSizeF(QSize)> &disegnata = {});

// Why the file at `percorso` is no picture to read, before it is opened, in the words that
// follow the file's name in a message: "non esiste.", or "non è un file regolare (è una
// cartella): non si legge come immagine." for a folder, a device, a queue or a socket
// (MotivoFileNonRegolare); empty for a regular file. The picture dialog refuses such a path, the renderer says it at the
// picture's place.
QString MotivoFileImmagine(const QString &percorso);

// The device pixels a picture of its own size `propria` is drawn at when placed L x H mm on an
// output of pxPerMmX x pxPerMmY whose painter maps to its device by `dispositivo`: its
// millimetres (its own size as the screen shows it, when it has none) times the output's
// resolution.
QSizeF MisuraImmagineDisegnata(QSize propria, double l, double h, double pxPerMmX, double pxPerMmY,
                               const QTransform &dispositivo);

// The picture a user chooses at `percorso`, read as a page reads it (LeggiImmagine, at the size
// `disegnata` gives, on a budget of a page of its own unless one is in force): the image when it
// decodes whole, else why not, in the words that follow the file's name in a message of
// choosing ("non esiste.", "non è un'immagine leggibile: ..."). Where a picture is chosen,
// this is what takes it or refuses it.
ImmagineLetta ImmagineDaScegliere(const QString &percorso, const std::function<QSizeF(QSize)> &disegnata = {});

// While it lives, pictures are neither read nor said on this thread: an output that leaves them
// out (the DXF) draws its pages without them. LeggiImmagine gives an empty picture of no size of
// its own, MotivoFileImmagine nothing to say, and no picture is decoded ahead.
class ImmaginiTralasciate
{
public:
    ImmaginiTralasciate();
    ~ImmaginiTralasciate();
    ImmaginiTralasciate(const ImmaginiTralasciate &) = delete;
    ImmaginiTralasciate &operator=(const ImmaginiTralasciate &) = delete;

private:
    bool m_prima;
};

// A new page or drawing begins: the files are looked at again (within one page a file read
// is taken as it was, so that a picture copied 900 times is read from disk once).
void ImmaginiNuovaLettura();

// What the kept pictures hold, in bytes, never more than MemoriaImmagini(); the oldest go
// first. A picture of more than 8 bits a channel is kept at 8 (4 bytes a pixel, not 8).
qint64 ByteImmaginiTenute();
qint64 MemoriaImmagini();
// Sets the bound (tests and fuzzing make it small) and empties what is kept; 0 or less puts
// the program's own bound back.
void ImpostaMemoriaImmagini(qint64 byte);
// Pictures decoded for the drawings of this thread since the start (here, or ahead on other
// threads and taken), and files read to tell whether they changed.
qint64 ImmaginiDecodificate();
// Pixels their decoders made (after their own reduction), since the start.
qint64 PixelDecodificati();

// A picture a page is about to draw, as its renderer will ask for it: its file, the size its
// output draws it at (LeggiImmagine's `disegnata`), and the work the page is expected to spend
// before it (the count of its commands before this one, LavoroOltreIlLimite).
struct ImmagineAttesa
{
    QString file;
    std::function<QSizeF(QSize)> disegnata;
    qint64 lavoroPrima = 0;
};

// While it lives, the pictures of `attese` that LeggiImmagine would decode are decoded ahead, at
// once, on other threads (as many as the machine runs at a time), at the size each is drawn at;
// LeggiImmagine takes each one when the page reaches it, and spends for it then, as if it decoded
// it there: what the page draws, spends and says is the same. Looked at in command order before
// any decode starts, a picture is decoded ahead only when LeggiImmagine would decode it (not kept,
// its size told by its header, within what the reader may hold and what a page may spend on
// one), when its decoding fits in the budget in force after the work expected before it and the
// pictures decoded ahead before it, and while the pixels decoded ahead fit in MemoriaImmagini().
// The files are read through at once, in that order and within that budget, and taken as read
// for this drawing; none is held in memory: each decode reads its file again, and one whose file
// no longer tells the size first read is not drawn, said as changed. A decode no thread has begun
// when the page reaches its picture is made by the page itself. What is not taken (a page cut at
// its budget) is dropped when it ends, after the decodes under way. Only on the thread that
// draws; one made while another lives stands in its place until it ends.
class DecodificheInAnticipo
{
public:
    explicit DecodificheInAnticipo(const QList<ImmagineAttesa> &attese);
    ~DecodificheInAnticipo();
    DecodificheInAnticipo(const DecodificheInAnticipo &) = delete;
    DecodificheInAnticipo &operator=(const DecodificheInAnticipo &) = delete;

    struct Stato;

private:
    std::unique_ptr<Stato> m_precedente;
};
// Pictures decoded ahead since the start, taken or not.
qint64 ImmaginiDecodificateInAnticipo();
// Off, each picture is decoded when the page reaches it, as DecodificheInAnticipo does nothing
// (a page is drawn both ways and compared); on again with true.
void ImpostaDecodificheInAnticipo(bool attive);
