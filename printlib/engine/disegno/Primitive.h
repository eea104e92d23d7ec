#pragma once
// Drawing primitives: one small object per drawable, already in device pixels, that a
// renderer fills for one command, draws once or a few times and drops. They draw on the
// painter they are given and leave its pen, brush, font, transform and composition mode
// as they found them. Errors (a centre out of range) are thrown as ErroreQuadrel for the
// renderer to report.
//
// Codes shared by the shapes:
//   trattcont (line type)  0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 no outline
//   campitura (fill)       0 horizontal, 1 vertical, 2 forward diagonal, 3 backward diagonal,
//                          4 cross, 5 diagonal cross hatch in colocampitura; 6 solid;
//                          7 none; 8 bitmap pattern (the shape's hBmp; none when it is null)
// Colours are RGB longs as command strings carry them (&H00BBGGRR); see ColoreDaRGB.
// Dash and hatch pitches follow the device's resolution, so they measure the same on
// paper, in the preview and in a bitmap.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <utility>

class QPainter;
class QPaintDevice;

// An RGB long (&H00BBGGRR) as a colour; the high byte is ignored.
QColor ColoreDaRGB(qint32 rgb);
// Whole device pixels: nearest integer, halves to the even neighbour.
int PixelIntero(double v);

// Fields that every primitive carries for its owner; nothing in the library reads them.
struct DatiGestione
{
    short stato = 0;
    short stampare = 0;
    qint32 Codice_Disegno = 0;
    short Modificato = 0;
    QString Layer;
};

// The advance of `t` in `f` on `dispositivo`, as QFontMetricsF gives it. The widths measured are
// kept for the same text in the same font at the same resolution: a dimension line measures its
// value before it draws it, and pages repeat the same values.
qreal LarghezzaTesto(const QFont &f, const QString &t, const QPaintDevice *dispositivo);

// The largest em, in device pixels, a font is made at. The font engine measures and draws a font
// right only while its ascent stays below 16384 pixels (beyond, the ascent turns negative and the
// text lands off its place; from an em of 65536 pixels the glyphs become empty boxes): a larger
// text is drawn with a font of this em, scaled, and its output clips it as any large shape.
inline constexpr int PixelCarattereMassimo = 8192;

// While it lives, a text drawn again on a raster sheet is drawn from the glyphs it was laid out
// in when it came back the first time: the page being drawn repeats its texts.
class FormatiDellaPagina
{
public:
    FormatiDellaPagina();
    ~FormatiDellaPagina();
    FormatiDellaPagina(const FormatiDellaPagina &) = delete;
    FormatiDellaPagina &operator=(const FormatiDellaPagina &) = delete;
};

// One line of text. The cell's top-left corner is at (pos_testox, pos_testoy); the text
// turns about it by ang_testo degrees counter-clockwise.
class testo : public DatiGestione
{
public:
    QPainter *DC = nullptr;
    QString stringa_testo;
    float dimens_testo = 0; // pixels; < 0 the character (em) height, > 0 the cell height
    float ang_testo = 0;
    bool bold_testo = false;
    bool corsivo_testo = false;
    bool sottolineato_testo = false;
    bool barrato_testo = false;
    bool opaco_testo = false; // fill the text cell with colore_opaco_testo first
    qint32 colore_opaco_testo = 0;
    qint32 colore_testo = 0;
    float pos_testox = 0;
    float pos_testoy = 0;
    qint32 nCartesto = 0;       // > 0 the first n characters; else the text less trailing blanks
    float spaziatura_testo = 0; // mm; kept for the renderer, which spaces the characters

    // The face name; only its first 31 characters are significant.
    QString carattere_testo() const { return m_carattere; }
    void carattere_testo(const QString &faccia) { m_carattere = faccia.left(31); }

    // The characters dis_testo draws (nCartesto applied).
    QString TestoDaDisegnare() const;
    // The font dis_testo uses on DC's device (height rounded, 0 becoming 1), of an em of at most
    // PixelCarattereMassimo pixels; a larger text is drawn with it scaled by ScalaCarattere(), and
    // whoever measures it multiplies its metrics by that. A positive height (the preview's cell)
    // whose em would pass PixelCarattereMassimo is the text it stands for on paper: an em of
    // 20 / 22.388 of the cell, as the printer gives it, so that it stands where it prints.
    QFont Carattere() const;
    // How much larger than Carattere() the text is drawn: 1 up to an em of PixelCarattereMassimo.
    qreal ScalaCarattere() const;
    // Draws the text; the face "Barre EAN" draws bars and digits instead of a font.
    void dis_testo() const;
    // The em, in pixels, that the face "Barre EAN" is drawn at. A negative height is the em
    // itself (the printer); a positive one is the cell the preview gives a text, 22.388 / 20
    // of its size in points, so the symbol keeps the size it prints at.
    int EmBarre() const;
    // One module (the narrowest bar) of the face "Barre EAN" in device pixels: EmBarre over
    // the modules of the em. On a printer it is a whole number of the printer's dots (of the
    // fine grid a PDF is drawn on), at least two, and the symbol starts on a dot, so that
    // every bar and space covers whole dots of the output and reads at its resolution.
    qreal ModuloBarre() const;

private:
    std::pair<QFont, qreal> CarattereInScala() const;

    QString m_carattere;
};

// The picture of fill code 8 of a filled shape.
struct MotivoCampitura
{
    QImage hBmp; // the pattern of fill code 8; a null image draws no fill
    // Output pixels per pixel of the pattern: the pattern keeps its size on the sheet (a
    // pixel of a 96 dpi screen at 100 %), at every zoom and on every output.
    double scalaMotivo = 1.0;
};

// A circle by its centre and one point of its rim.
class Cerchio : public DatiGestione, public MotivoCampitura
{
public:
    QPainter *DC = nullptr;
    float Xcentro = 0, Ycentro = 0, Xpunto = 0, YPunto = 0;
    short trattcont = 0;
    float spescont = 0;
    qint32 colcont = 0;
    short campitura = 7;
    qint32 colocampitura = 0;
    double perimet = 0, supf = 0, raggio = 0;

    void discerchio() const;
};

// The arc of the circle through three points, counter-clockwise on the sheet from the ray
// through (p1x, p1y) to the ray through (p2x, p2y); the third point fixes the circle only.
class Arco : public DatiGestione
{
public:
    QPainter *DC = nullptr;
    float p1x = 0, p1y = 0, p2x = 0, p2y = 0, p3x = 0, p3y = 0;
    short trattcont = 0;
    float spescont = 0;
    qint32 colcont = 0;
    short vert1_selez = 0, vert2_selez = 0;

    // Centre and radius of the circle through the three points; the arguments keep their
    // values when the points are collinear or coincide (false).
    bool Calcola_Xc_Yc_Raggio_arco(float &xc, float &yc, float &raggio) const;
    // Collinear points draw nothing; a radius beyond 100000 pixels is drawn as 100000.
    // Throws ErroreQuadrel (6, overflow) for a centre or radius beyond 32-bit integers.
    void Disarco() const;
};

// A segment; the line renderer draws segments itself, so this has no drawing.
class Linea : public DatiGestione
{
public:
    float Xi = 0, Yi = 0, Xf = 0, Yf = 0;
    float speslinea = 0;
    short TipoLinea = 0;
    qint32 colorelinea = 0;
    short vert1_selez = 0, vert2_selez = 0;
};

// A vertex list indexed 1..vertic, with a selection flag per vertex.
class ListaVertici : public DatiGestione
{
public:
    QPainter *DC = nullptr;
    short trattcont = 0;
    float spescont = 0;
    qint32 colcont = 0;

    short vertic() const { return short(m_vertici.size()); }
    // Resizes the list, keeping the vertices that stay in range.
    void vertic(short n);
    // Index outside 1..vertic: nothing stored, (0, 0) / 0 read.
    void inserisci(float x, float y, short i);
    void preleva(float &x, float &y, short i) const;
    void ins_vertselez(short flag, short i);
    void prel_vertselez(short &flag, short i) const;

protected:
    QList<QPoint> PuntiInteri() const;

private:
    QList<QPointF> m_vertici;
    QList<short> m_selezione;
};

class polilinea : public ListaVertici
{
public:
    double lunghez = 0;
    void inser_vert_pol(float x, float y, short i) { inserisci(x, y, i); }
    void prel_vert_pol(float &x, float &y, short i) const { preleva(x, y, i); }
    // An open polyline; fewer than two vertices draw nothing visible.
    void disPolyline() const;
};

class Rettangolo : public ListaVertici, public MotivoCampitura
{
public:
    short campitura = 7;
    qint32 colocampitura = 0;
    // Fill and outline combined with what lies below by AND of the colours (mask pen), on
    // pixel surfaces; vector outputs (PDF) have no such mode and fill plainly.
    bool mascheraPenna = false;
    double perimet = 0, supf = 0;
    void inser_vert_ret(float x, float y, short i) { inserisci(x, y, i); }
    void prel_vert_ret(float &x, float &y, short i) const { preleva(x, y, i); }
    // The closed polygon through the vertices.
    void disrettangolo() const;
};

class superficie : public ListaVertici, public MotivoCampitura
{
public:
    short campitura = 7;
    qint32 colocampitura = 0;
    bool mascheraPenna = false;
    double perimet = 0, supf = 0;
    void inser_vert_sup(float x, float y, short i) { inserisci(x, y, i); }
    void prel_vert_sup(float &x, float &y, short i) const { preleva(x, y, i); }
    void DisSup() const;
};
