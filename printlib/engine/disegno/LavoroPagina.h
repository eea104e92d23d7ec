#pragma once
// How much a page draws, counted before it is drawn: each object by the elements it draws
// (its vertices, the characters of a text, the bars of a barcode), a label
// array by its copies of the page's objects, a row grid by the rows it adds to the page's
// columns. A page beyond LavoroPaginaMassimo (LimitiValori.h) is not drawn.

#include "ClsComandi.h"
#include "LimitiValori.h"

#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <exception>
#include <optional>

// How many points (x1, y1 ... xp, yp) a label array moves in a copy of an object of kind
// `tipo`; 0 for what an array does not copy: column fields, page breaks, other arrays, the
// row grid and the form controls (which have no place of their own), kinds outside the
// vocabulary, and a polygon without vertices. An unreadable nVert reads 0.
int PuntiMossiInCopia(const QString &tipo, const QString &specifica);

// The copies of an object that a label array of nx x ny at pitches dx, dy (already within
// their limits: n >= 1, pitch >= 0) draws: those whose first moved point (minX, minY: the
// smallest of its points) lies within twice the sheet (mm), since a turned text or a circle
// reaches back over its anchor. Copies at one place (a zero pitch) are drawn once.
struct CopieSulFoglio
{
    qint64 colonne = 0;
    qint64 righe = 0;
    qint64 totale() const { return colonne * righe; }
};
CopieSulFoglio CopieDiUnOggetto(qint32 nx, double dx, qint32 ny, double dy, double minX, double minY,
                                const QSizeF &foglioMm);

// The rows 1..n of a row grid whose top y = y0 + i h lies within twice the sheet: the
// others are not drawn (nor counted).
bool RigaSulFoglio(double y, const QSizeF &foglioMm);

// Characters of the notice an extended text ends with when it runs past the sheet.
inline constexpr qint64 NotaTestoOltre = 38;
// The elements one object draws by itself: at least 1.
qint64 ElementiOggetto(const QString &tipo, const QString &specifica);

// The elements of one command of a page whose commands are `pagina`: an object's own; for
// a label array the sum, over the objects it copies, of their copies on the sheet times
// their elements; for a row grid its rows of every column field, each a placeholder and
// its lines.
qint64 ElementiComando(const ClsComandi &comando, const QList<ClsComandi> &pagina, const QSizeF &foglioMm);

// A page beyond the limit: the elements it would draw, the command that asks for most, and what
// pushed the page over: the kind whose commands ask for most together (many small commands of one
// kind may ask for far more than the largest command alone), with how many they are, what they ask
// for and the largest of them.
struct PaginaTroppoGrande
{
    qint64 elementi = 0;
    ClsComandi comando;
    qint64 elementiComando = 0;
    QString tipo;
    qint64 comandiTipo = 0;
    qint64 elementiTipo = 0;
    ClsComandi comandoTipo;
};
// `perComando`, when given, gets the elements of each command, in order; `noti` holds those
// already counted (-1 for the others).
std::optional<PaginaTroppoGrande> LavoroOltreIlLimite(const QList<ClsComandi> &pagina, const QSizeF &foglioMm,
                                                      QList<qint64> *perComando = nullptr,
                                                      const QList<qint64> &noti = {});

// "Pagina 2 non disegnata: ..." naming what pushed it over: the kind that asks for most, and its
// largest command.
QString DescrizionePaginaTroppoGrande(qint32 pagina, const PaginaTroppoGrande &p);

// ---------------------------------------------------------------- the budget where work is spent
//
// The count above is an estimate made before drawing; the bound itself is kept where the work
// is done. While a BilancioLavoro lives, every primitive spends from it what it gives its
// output: a glyph of text and the call that draws a text, a segment or vertex, a hatch line,
// a bar, a picture drawn, and the pixels of a picture decoded (one unit for PixelPerUnita of
// them). An output that would be given more than the budget holds gets nothing more:
// LavoroEsaurito is thrown, and the one who opened the budget reports it, once, naming the
// command that ran it out.

// Thrown by SpendiLavoro when the budget in force runs out. Not an ErroreQuadrel: the renderers
// that trap their own errors let it pass to the one who opened the budget.
class LavoroEsaurito : public std::exception
{
public:
    const char *what() const noexcept override { return "limite di lavoro della pagina"; }
};

// Pixels of a picture given to an output worth one unit of work (a kept picture drawn on a
// page): a picture of the size of an A4 sheet at 300 dpi (8,7 million pixels) spends about 34000
// of the page's 200000.
inline constexpr qint64 PixelPerUnita = 256;

// Decoding a picture: one unit for PixelDecodificatiPerUnita pixels its decoder makes (after its
// own reduction, not the picture's own size) and one for ByteLettiPerUnita bytes of its file,
// the compressed data the decoder reads whatever size it makes. From quadrel_bench, medians of
// four runs: a unit of a shaded box over the sheet on the preview at 100 %
// (lavoro_ns_per_unita_rettangoli_pieni_anteprima_100, 17000 to 24000 ns, the dearest of the
// page's ordinary work it measures; a glyph or a vertex is 350 to 2000 ns) costs what 650
// decoded pixels (immagine_ns_per_pixel_decodificato, 25 to 44 ns) or 2000 bytes of a camera's
// JPEG (immagine_ns_per_byte_letto, about 10 ns) cost.
inline constexpr qint64 PixelDecodificatiPerUnita = 640;
inline constexpr qint64 ByteLettiPerUnita = 2000;

// Painting a picture on an output: one unit for the painting itself and one for each
// PixelDipintiPerUnita pixels it covers there (what lies off the output's sheet is not painted and
// not charged), every time it is painted: each copy of a label array, each row of a grid, each
// page. Its file decoded once does not make its paintings free: a scaled copy is laid over the
// output's pixels each time. From quadrel_bench: a unit of the page's work costs what painting
// about that many pixels of a photograph over the preview costs
// (immagine_ns_per_pixel_dipinto_anteprima_100).
//
// The pixels counted are those the painting lays. The preview and a bitmap lay them on their own
// device pixels, whatever their zoom. The printer and the PDF (a paint engine of type
// QPaintEngine::Pdf: a QPrinter, to a file or to a printer's queue) lay none: the picture is
// written once and each painting is a reference to it, whose pixels are laid later by whoever
// shows or prints the page. There a painting counts the pixels it covers at the preview's 100 %,
// never more than its device pixels, so that a page of a camera's photographs at 1200 dpi costs
// what it costs at 150 dpi, and one photograph over the sheet copied by the thousand still
// reaches the budget at every resolution.
inline constexpr qint64 PixelDipintiPerUnita = 4096;
// The preview at 100 %: a millimetre of paper is DpiAnteprimaAlCento / 25,4 of its pixels (the
// preview window's own measure, and the bitmap's).
inline constexpr double DpiAnteprimaAlCento = 96.0;
// What a device pixel covered by a painting counts on the output `p` paints on: 1 on a pixel
// surface, and on the printer or the PDF (96 / dpiX) (96 / dpiY) of it above 96 dpi (each factor
// at most 1).
double QuotaPixelDipinto(const QPainter &p);
// The units of a painting whose box on the output's device is `dispositivo`, on a device of
// `foglio` pixels (its box from its origin), each pixel it covers counting `quota` of one.
qint64 LavoroPittura(const QRectF &dispositivo, const QSizeF &foglio, double quota = 1.0);

// The budget of one page (or of one command drawn on its own). Budgets do not nest: one opened
// while another is in force leaves that one in force and counts nothing of its own.
class BilancioLavoro
{
public:
    explicit BilancioLavoro(qint64 massimo);
    ~BilancioLavoro();
    BilancioLavoro(const BilancioLavoro &) = delete;
    BilancioLavoro &operator=(const BilancioLavoro &) = delete;

    // True for the budget in force (the outermost one).
    bool proprio() const { return m_proprio; }
    qint64 speso() const { return m_speso; }

    qint64 letti() const { return m_letti; }

private:
    friend void SpendiLavoro(qint64 n);
    friend void SpendiLettura(qint64 caratteri);
    friend qint64 LavoroResiduo();
    qint64 m_massimo;
    qint64 m_speso = 0;
    qint64 m_letti = 0;
    bool m_proprio;
};

// The work of one text given its output by one drawing call: its glyphs, and one unit for the
// call itself, as a segment is one. A text drawn a line or a character at a time (a wrapped
// text of one character a line, a spaced text) thus spends for its calls too, and the budget
// bounds the calls an output is given, not only the glyphs.
inline qint64 LavoroTesto(qint64 glifi)
{
    return 1 + (glifi > 0 ? glifi : 0);
}

// Spends n units from the budget in force; throws LavoroEsaurito, spending nothing, when they
// are more than it has left. Without a budget in force nothing is counted.
void SpendiLavoro(qint64 n);
// Reading has a budget of its own beside it, in the same measure: the characters of command
// strings read (EstraiValore.h) may be CaratteriLettiPerUnita times the budget's units, so that
// a page reading without end stops as one drawing without end does, while what the output is
// given keeps its own bound. Throws LavoroEsaurito, counting nothing, past it.
inline constexpr qint64 CaratteriLettiPerUnita = 256;
void SpendiLettura(qint64 caratteri);
// The units left in the budget in force; -1 when none is.
qint64 LavoroResiduo();

// "Pagina 2 non disegnata tutta: ..." naming the command that ran the budget out.
QString DescrizioneLavoroEsaurito(qint32 pagina, const QString &tipo, const QString &specifica);
