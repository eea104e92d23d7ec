#pragma once
// The limits of the numbers a command string carries, one table for every way a value comes
// in: the dialogs as the user types, the file reader, the paste and the host's calls of the
// drawing members. A count beyond them would make a renderer allocate or repeat without end;
// a measure beyond them puts the object far off any sheet, where nothing shows it.

#include <QString>
#include <QStringList>

#include <optional>

// What a number stands for, and so the values it may take.
enum class Grandezza
{
    Misura,    // millimetres, points or degrees: any number the page can still convert to device pixels
    Conteggio, // characters, labels, rows, vertices: a 16-bit whole number, as the styles store it
};

// The largest measure (either sign): far beyond any sheet, while every output still draws it.
inline constexpr double MisuraMassima = 100000.0;
// The largest count (either sign). Counts below 1 mean "none" or "all" where a key says so.
inline constexpr qint32 ConteggioMassimo = 32767;

// The text-width correction factor (PercText): above 0 and at most this.
inline constexpr double FattoreTestoMassimo = 1.0;

// The most work one page may give its output: counted before drawing (each object by its
// vertices or its characters, with every copy a label array or a row grid makes of it), and
// spent where it is done (each glyph, vertex, hatch line, bar, picture and 256 decoded pixels).
// A page beyond it is not drawn, or stops where it ran out; it says which command asked for so
// much.
inline constexpr qint64 LavoroPaginaMassimo = 200000;

// True when `v` is a finite number within the range of `g`.
bool NumeroNeiLimiti(double v, Grandezza g);

// The count keys of command strings ("NCar", "NX", "NY", "NRighexPagina", "nVert", "N"),
// whatever the kind: each must hold a number within Grandezza::Conteggio.
bool ChiaveConteggio(const QString &chiave);

// The measure keys (coordinates, sizes, pitches, pen widths, angles) that the renderer of
// `tipo` reads, in the order of its command table; the vertex keys x1, y1 ... of the
// kinds with nVert are not listed here (ValoreFuoriLimiti reads them up to nVert).
// Kinds that draw nothing, and names outside the vocabulary, have none.
QStringList ChiaviMisura(const QString &tipo);

// A value beyond the limits: its key, its text as written and what it stands for.
struct ValoreFuori
{
    QString chiave;
    QString valore;
    Grandezza grandezza = Grandezza::Conteggio;
    // "NCar=1000000"
    QString chiaveValore() const { return chiave + QLatin1Char('=') + valore; }
};

// The first value of `specifica` beyond the limits, as the renderer of `tipo` reads it
// (the first occurrence of each key): the count keys of every kind, then the measure keys
// of `tipo`, then what the renderer derives from them (a text box's frame); nothing when
// all are within them. A value that is not a number is left to
// the renderer, which reports it as it reads it.
std::optional<ValoreFuori> ValoreFuoriLimiti(const QString &tipo, const QString &specifica);
// The keys ValoreFuoriLimiti looks at for a kind, to look at every field of a string in one walk.
class LimitiDelTipo
{
public:
    explicit LimitiDelTipo(const QString &tipo);
    // True when the field holds a number beyond the limits of what its key stands for in the kind
    // (a count key of any kind, a measure key of this one, a vertex key of a polygon): a string
    // with such a field, wherever it stands, may be one ValoreFuoriLimiti finds beyond them.
    bool Oltre(QStringView chiave, QStringView valore) const;

private:
    const QStringList *m_misure = nullptr;
    bool m_vertici = false;
};
// The measure `chiave` = `valore` beyond the limits, as ValoreFuoriLimiti tells it; nothing when
// it is within them or not a number.
std::optional<ValoreFuori> MisuraFuoriLimiti(const QString &chiave, const QString &valore);
// ValoreFuoriLimiti, its answer for a string read as it stands kept with the string: the reader
// of a file and every drawing of the command it stores ask once.
std::optional<ValoreFuori> ValoreFuoriLimitiTenuto(const QString &tipo, const QString &specifica);

// The frame of a text box at x1, y1, L wide and H high, turned by `angolo` degrees, as its
// renderer draws it: a corner beyond the measures' limits (named "x1+L" for its abscissa,
// "y1+H" for its ordinate), although each value is within them; nothing when it fits.
std::optional<ValoreFuori> CorniceFuoriLimiti(double x1, double y1, double l, double h, double angolo);

// The description of such a value, as the reader, the paste and the renderers report it:
// "Overflow: NCar=... supera il limite di 32767.", "Overflow: x1=... supera il limite di 100000.".
QString DescrizioneFuoriLimiti(const ValoreFuori &fuori);

// What a numeric box of a dialog holds, and so the range it takes: each is a row of the one
// table of the boxes' limits (LimitiDi), whose message every box gives alike.
enum class ValoreCasella
{
    Misura,            // a position, an angle, an offset: either sign, within the measures' limits
    MisuraNonNegativa, // a pen width, a pitch, a line spacing, a side of a text box: 0 or more
    MisuraPositiva,    // a side of a picture: above 0
    Conteggio,         // a count where 0 or less says "whole" (a field's characters): either sign
    ConteggioPositivo, // labels, rows, characters a line, a picture's number: 1 or more
    FattoreTesto,      // the text-width correction factor: above 0, at most 1
};

// A row of the table: the quantity, its bounds, and whether the lower bound itself is out.
struct LimitiCasella
{
    Grandezza grandezza = Grandezza::Misura;
    double minimo = 0.0;
    double massimo = 0.0;
    bool minimoEscluso = false;
};
LimitiCasella LimitiDi(ValoreCasella v);
// True when `v` is a finite number within `l`.
bool NumeroNeiLimiti(double v, const LimitiCasella &l);

// The message of a number typed beyond the limits of its box, the same words for every box
// of every dialog: "Il valore 1000000 è fuori dai limiti ammessi (da -100000 a 100000).", or
// "(maggiore di 0, fino a 1)" where the lower bound itself is out.
QString MessaggioFuoriLimiti(const QString &valore, const LimitiCasella &l);
QString MessaggioFuoriLimiti(const QString &valore, ValoreCasella v);
// The same for the whole range of a quantity (Misura, Conteggio).
QString MessaggioFuoriLimiti(const QString &valore, Grandezza g);
