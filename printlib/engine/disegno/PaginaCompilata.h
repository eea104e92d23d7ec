#pragma once
// A page's commands read before the page is drawn: each string of the common kinds (lines,
// polylines, circles, surfaces, rectangles, texts, dimension lines) walked once, its keys read
// into what its renderer draws from, the elements it draws counted from them, and then drawn
// from what was read, one after the other, by the very drawing its renderer makes. A string
// that does not read whole, beyond its limits or of a kind whose renderer was replaced is left
// to its renderer, which reads it, draws it and reports it as it always does.

#include "CampiComando.h"
#include "CorniceRenderer.h"
#include "Primitive.h"

#include "ClsComandi.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QSet>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

// An outline as its string holds it: colour, line type, pen width (mm).
struct TrattoLetto
{
    qint32 colore = 0;
    qint32 tipo = 0;
    double spessore = 0.0;
};

struct DatiLinea
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    TrattoLetto tratto;
};

// The points of a polygon (PuntiPoligono), its fill and outline.
struct DatiPoligono
{
    QList<QPointF> punti;
    qint32 campitura = 0;
    qint32 colCampitura = 0;
    TrattoLetto tratto;
};
struct DatiPolilinea : DatiPoligono
{
};
struct DatiSuperficie : DatiPoligono
{
};
struct DatiRettangolo : DatiPoligono
{
};

struct DatiCerchio
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    qint32 campitura = 0;
    qint32 colCampitura = 0;
    TrattoLetto tratto;
};

// What a text takes from its string besides its text and its place.
struct AspettoTesto
{
    double altezza = 0.0; // points
    qint32 nCar = 0;
    testo pr;             // the style (StileTesto)
    double passo = 0.0;   // SpaceCar, mm
};

struct DatiTesto
{
    bool mostrato = false; // false: nothing to draw (no height, blanks only)
    AspettoTesto aspetto;
    QString testo;
    double x = 0, y = 0;   // mm, without the printer shift
};

// An extended text: the style its lines take from its string, and each line with its place.
struct RigaTestoEsteso
{
    QString testo;
    QString y1;            // as the line reads it, two decimals
    double y = 0;          // mm, without the printer shift
};
struct DatiTestoEsteso
{
    AspettoTesto aspetto;
    QString x1;            // as each line reads it, two decimals
    double x = 0;          // mm, without the printer shift
    QString coda;          // the string from its font on, which each line reads after its place
    QList<RigaTestoEsteso> righe;
    std::optional<double> oltreLaPagina; // the page's height when the text runs past it
};

struct DatiQuota
{
    QString valore;        // with its margin blanks, or empty
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString simbolo;
    double angoloQuota = 0, dimSimbolo = 0;
    qint32 colLinea = 0, colTesto = 0, tipoCont = 0;
    QString carattere;
    double altezza = 0;
};

// The drawing of each kind from what was read; `attivo` as the renderers take it.
void DisegnaLineaLetta(Cornice &c, const DatiLinea &d, bool attivo);
void DisegnaPolilineaLetta(Cornice &c, const DatiPolilinea &d, bool attivo);
void DisegnaSuperficieLetta(Cornice &c, const DatiSuperficie &d, bool attivo);
void DisegnaRettangoloLetto(Cornice &c, const DatiRettangolo &d, bool attivo);
void DisegnaCerchioLetto(Cornice &c, const DatiCerchio &d, bool attivo);
void DisegnaTestoLetto(Cornice &c, const DatiTesto &d);
void DisegnaQuotaLetta(Cornice &c, const DatiQuota &d, bool attivo);
// Each line in a frame of its own, as its renderer draws them.
void DisegnaTestoEstesoLetto(clsModStampa &cls, const DatiTestoEsteso &d);

// The readings from a string walked once; ComandoNonCompilato when it does not read whole.
DatiLinea LeggiLinea(const CampiComando &campi);
DatiPolilinea LeggiPolilinea(const CampiComando &campi);
DatiSuperficie LeggiSuperficie(const CampiComando &campi);
DatiRettangolo LeggiRettangolo(const CampiComando &campi);
DatiCerchio LeggiCerchio(const CampiComando &campi);
DatiTesto LeggiTestoSemplice(const CampiComando &campi, bool attivo);
DatiQuota LeggiQuota(const CampiComando &campi);
// `altezzaUtile`: the output's usable height (AltezzaUtileMm).
DatiTestoEsteso LeggiTestoEsteso(const CampiComando &campi, double altezzaUtile);

// The kinds whose commands a page reads ahead.
QStringList TipiLettiPrima();

class PaginaCompilata
{
public:
    // The commands of `comandi` read ahead, each whose kind still has its own renderer; none when
    // the page holds a label array or a row grid, which read the page's other commands as they
    // draw and find them read once for all.
    explicit PaginaCompilata(clsModStampa &cls, const QList<ClsComandi> &comandi);
    ~PaginaCompilata();
    PaginaCompilata(const PaginaCompilata &) = delete;
    PaginaCompilata &operator=(const PaginaCompilata &) = delete;

    // The elements each command draws (ElementiOggetto), -1 for a command not read ahead.
    const QList<qint64> &Elementi() const { return m_elementi; }
    // Draws command k when it was read ahead and is within its limits, as its renderer would
    // (its frame, its errors, its budget): true; false when its renderer is to draw it.
    bool Disegna(clsModStampa &cls, qsizetype k, const ClsComandi &comando) const;

private:
    // A command whose string is another's of the page (their data shared): drawn from its reading.
    struct Copia
    {
        qsizetype primo;
    };
    using Letto = std::variant<std::monostate, Copia, DatiLinea, DatiPolilinea, DatiSuperficie,
                               DatiRettangolo, DatiCerchio, DatiTesto, DatiQuota, DatiTestoEsteso>;
    // What reading a polygon's vertex fields costs, as the count before drawing and the renderers
    // charge it (NumeroPuntiPoligono, PuntiPoligono): the walk over them, charged the first time
    // a drawing needs them, and each reading of them, every time.
    struct Vertici
    {
        bool letti = false;     // a reading of them is made (a rectangle, a polygon of 1 or more)
        bool nelConteggio = false; // the count before drawing reads them (a polygon)
        qint64 walk = 0;
        qint64 lettura = 0;
    };
    static Letto Leggi(double altezzaUtile, int tipo, const CampiComando &campi, qint64 &elementi, Vertici &vertici);
    // The command read, or nothing when its renderer is to draw it; its reading is charged to
    // nothing: the page is charged for it as its renderers would be (see PaginaCompilata's
    // constructor). `altezzaUtile`: the output's (AltezzaUtileMm).
    static std::optional<Letto> LeggiComando(double altezzaUtile, const QString &specifica, int tipo,
                                             qint64 &elementi, Vertici &vertici);
    // Charges what the count before drawing reads of the commands read ahead, which it leaves to
    // their reading (Elementi): each string's walk once, and a polygon's vertex fields.
    void ContaLetture(const QList<ClsComandi> &comandi);
    // Leaves to their renderers the commands read ahead whose string (its data) is also that of
    // a command left to its renderer: their readings, shared, are charged as the renderers'.
    void LasciaCondivise(const QList<ClsComandi> &comandi);
    // The commands `daLeggere` (index, kind) read one after the other.
    void LeggiInOrdine(const QList<ClsComandi> &comandi, const std::vector<std::pair<qsizetype, int>> &daLeggere);
    // The commands `daLeggere` (index, kind) read by several threads.
    void LeggiInParallelo(double altezzaUtile, const QList<ClsComandi> &comandi,
                          const std::vector<std::pair<qsizetype, int>> &daLeggere);
    std::vector<Letto> m_letti;
    QList<qint64> m_elementi;
    double m_altezzaUtile = 0.0;
    // For each command read ahead: its vertex readings, and the first command of the page whose
    // string shares its data (the one its readings are kept under, as MemoriaLetture keeps them).
    std::vector<Vertici> m_vertici;
    std::vector<qsizetype> m_radice;
    // For each such first command: its vertex fields' walk charged in this drawing.
    mutable std::vector<char> m_verticiContati;
};
