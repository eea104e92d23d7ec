#pragma once
// Reading command strings: "|key1=value1|key2=value2|...|", keys compared exactly,
// numbers in the regional format (decimal comma, dot grouping).

#include <QString>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <type_traits>
#include <optional>
#include <utility>

// The value of `Variabile` (a key with its bar and equals sign, "|x1=") in `Specifica`.
// A missing key, a value without its closing bar, or an empty key give a null QString;
// a present but empty value gives an empty, non-null QString. The first occurrence counts.
// "Vero"/"Falso" come back as "True"/"False", and the white colour written with grouping
// ("16.711.680", "16 711 680") as "16711680".
QString clsEstrai_Valore(const QString &Variabile, const QString &Specifica);

// True when `valore` can stand as a value inside a command string: it holds no bar (which
// would close it early) and no line break (a command string is one line of its file).
bool ValoreAmmesso(const QString &valore);
// Writes `valore` as the value of the key `Variabile` ("|Valore=") at the occurrence that
// clsEstrai_Valore reads, keeping every other character of `Specifica`. False, with
// `Specifica` unchanged, when the key is missing or unclosed or the value is not ammesso.
bool ScriviValoreChiave(QString &Specifica, const QString &Variabile, const QString &valore);

// Writes the field of the key `Variabile` ("|Y=") as the key `nuovaChiave` ("y1") holding
// `valore`, where clsEstrai_Valore reads it; false, `Specifica` unchanged, as ScriviValoreChiave.
bool RinominaChiave(QString &Specifica, const QString &Variabile, const QString &nuovaChiave, const QString &valore);

// Conversions of a value read by clsEstrai_Valore. A missing value (null) reads as 0 or
// False; an empty or unreadable text, or a number out of range, gives nothing, which
// callers report as a conversion error.
std::optional<double> NumeroValore(const QString &valore);
// 32-bit integer, halves rounded to the even neighbour.
std::optional<qint32> InteroValore(const QString &valore);
// "True"/"False" in any case, or a number (not 0 is True).
std::optional<bool> BooleanoValore(const QString &valore);

// NumeroValore and InteroValore of clsEstrai_Valore(Variabile, Specifica), read in place.
std::optional<double> NumeroChiave(const QString &Variabile, const QString &Specifica);
std::optional<qint32> InteroChiave(const QString &Variabile, const QString &Specifica);

// The same, with 0 / False for anything unreadable.
double NumeroOZero(const QString &valore);
qint32 InteroOZero(const QString &valore);
bool BooleanoOFalso(const QString &valore);

// ---------------------------------------------------------------- one walk over a string
//
// A command string is read field by field: "|key=value" runs from a bar to the next one, its
// key up to the first "=". A key is matched whole, never inside another key or a value; the
// first occurrence counts and a value without its closing bar is no value, as for
// clsEstrai_Valore.

// Characters of command strings walked by the key readers on this thread, since the start:
// reading a string costs its length, and a reader that walks it again for each key shows it.
// Reading is work: within a page's budget (LavoroPagina.h) the characters read spend from its
// reading budget, so a page that reads without end stops at its budget.
qint64 CaratteriLetti();
void ContaCaratteriLetti(qint64 n);
// Called once the characters read pass `soglia` (CaratteriLetti), then no more until it is set
// again: a watcher (the fuzzing harness) looks at the reading while a page is drawn. A null
// function stops it.
void OsservaLetture(qint64 soglia, void (*osservatore)());
// Where the characters read are charged as well: the page's work (LavoroPagina.cpp), which lies
// above the reading, registers its reading budget here as it loads. Null: charged nowhere.
void RegistraSpesaLetture(void (*spendi)(qint64 caratteri));

// Calls f(key, value, start of the value in `specifica`) for each closed field, in order.
template <class F> void PerOgniCampoComando(QStringView specifica, F &&f)
{
    const QChar *s = specifica.data();
    const qsizetype n = specifica.size();
    qsizetype inizio = -1, uguale = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (c == u'|') {
            if (inizio >= 0 && uguale >= 0)
                f(QStringView(s + inizio + 1, uguale - inizio - 1), QStringView(s + uguale + 1, i - uguale - 1),
                  uguale + 1);
            inizio = i;
            uguale = -1;
        } else if (c == u'=' && uguale < 0 && inizio >= 0) {
            uguale = i;
        }
    }
    ContaCaratteriLetti(n);
}

// The index k of a vertex key "x<k>" or "y<k>" (digits, no leading zero), 0 for any other key;
// `asse` becomes 'x' or 'y'.
qint32 IndiceVertice(QStringView chiave, char &asse);

// One vertex held by a command string: its index and the place of its values (start -1 when
// the string lacks that key).
struct VerticeComando
{
    qint32 k = 0;
    qsizetype inizioX = -1, lunghezzaX = 0;
    qsizetype inizioY = -1, lunghezzaY = 0;
};
// The vertices 1..n the string holds (either of their keys), by increasing index, read in
// one walk, however large n is.
QList<VerticeComando> VerticiComando(const QString &specifica, qint32 n);

// The vertices 1..n, each at its own place (vertex k at index k - 1), read in one walk: a key
// the string lacks, or a value that is not a number, reads 0, as NumeroOZero reads it.
QList<QPointF> VerticiOZero(const QString &specifica, qint32 n);

// The points of a polygon of n vertices as it is drawn: vertex k at (x<k>, y<k>), a key the
// string lacks reading 0. A run of vertices the string lacks altogether lies at (0, 0) and
// is given once, since a line through one place again and again draws what it draws once:
// the points cost what the string holds, not what nVert says. An unreadable value reads 0
// when `illeggibile` is null; otherwise the reading stops there, `illeggibile` gets the key
// ("|x3=") and its value, and the result is empty.
QList<QPointF> PuntiPoligono(const QString &specifica, qint32 n,
                             std::pair<QString, QString> *illeggibile = nullptr);
// PuntiPoligono(specifica, n).size(), read at the same cost, without making the points.
qsizetype NumeroPuntiPoligono(const QString &specifica, qint32 n);

// ---------------------------------------------------------------- a string read once
//
// While a LetturaComando lives, the key readers above (clsEstrai_Valore, NumeroChiave,
// InteroChiave, ScriviValoreChiave, RinominaChiave, ValoreFuoriLimiti) answer for its string,
// and for any QString that shares its data (a copy of it), from one walk over it: a key costs a
// look-up, not a walk. A reading may also read the string changed, as if it were the string
// written with the changes (Testo() writes it): the label array's copies, the lines of an
// extended text and the placeholders of fields are read so from the string of their object, read
// once for all of them. The latest reading of a string is the one in force; one made of a string
// already being read starts from that reading, changes included.
class LetturaComando
{
public:
    // With `conserva`, the index is kept by the MemoriaLetture in force (only for strings that
    // live as long, such as a page's commands).
    explicit LetturaComando(const QString &specifica, bool conserva = false);
    ~LetturaComando();
    LetturaComando(const LetturaComando &) = delete;
    LetturaComando &operator=(const LetturaComando &) = delete;

    // The changes, made before the string is read through this reading.
    // The first field of key `chiave` ("x1", no bar nor '=') holds `valore` (and the key
    // `nuovaChiave` when one is given): false when the string, as read, has no such field.
    bool Sostituisci(QStringView chiave, const QString &valore, const QString &nuovaChiave = QString());
    // A field "chiave=valore" before all the others (the first put stands first).
    void Anteponi(const QString &chiave, const QString &valore);
    // Only the fields from the first one that begins with "chiave=" (closed or not) on, the
    // fields put before kept: false, nothing changed, when there is none.
    bool DalCampo(QStringView chiave);
    // Only the positional fields primo..ultimo (CampiPosizionali numbering, primo >= 1), each
    // closed by a bar; the string must hold a field after them.
    void SoloCampi(int primo, int ultimo);
    // The positional field `campo` (within those) becomes "chiave=valore".
    void SostituisciCampo(int campo, const QString &chiave, const QString &valore);
    // The points x1, y1 ... xp, yp (the first field of each key) read moved by (sx, sy), each
    // written with two decimals: a label array's copy. The string holds them all as numbers.
    // Only on a reading of the string as it stands.
    void SpostaPunti(int p, double sx, double sy);

    // The string as read, written whole: costs its length.
    QString Testo() const;
    // True when the string is read as it stands.
    bool Invariata() const;

    struct Stato;

private:
    Stato *m_stato;
};

// The reading in force for `specifica` (one sharing its data), or null.
const LetturaComando *LetturaDi(const QString &specifica);
// When the reading in force reads `specifica` as it stands: f(key, value) for each closed field,
// in order, from its index, without a walk over the string; false, calling nothing, otherwise.
bool PerOgniCampoLetto(const QString &specifica, void (*f)(void *contesto, QStringView chiave, QStringView valore),
                       void *contesto);
template <class F> bool PerOgniCampoLetto(const QString &specifica, F &&f)
{
    return PerOgniCampoLetto(
        specifica,
        [](void *contesto, QStringView chiave, QStringView valore) {
            (*static_cast<std::remove_reference_t<F> *>(contesto))(chiave, valore);
        },
        const_cast<void *>(static_cast<const void *>(std::addressof(f))));
}
// `specifica` as the reading in force reads it, written whole when it is read changed.
QString ComandoLetto(const QString &specifica);
// The value of the key `chiave` ("x1", no bar nor '=') of `specifica` as the reading in force
// reads it, as written (not normalised): nothing when the key is missing, or when no reading is
// in force.
std::optional<QString> ValoreLettoGrezzo(const QString &specifica, QStringView chiave);

// While it lives, the indexes of the readings made with `conserva` are kept, and a later reading
// of the same string takes its index: a page is read once however many label arrays copy its
// objects. Strings are told apart by their data, which the index holds.
class MemoriaLetture
{
public:
    // `attese`: about how many strings will be kept (a page's commands), room made at once.
    explicit MemoriaLetture(qsizetype attese = 0);
    ~MemoriaLetture();
    MemoriaLetture(const MemoriaLetture &) = delete;
    MemoriaLetture &operator=(const MemoriaLetture &) = delete;

private:
    bool m_propria; // false inside another one, which keeps the indexes
};

// The vertex fields x<k>, y<k> (1 <= k <= n, the first of each key) of `specifica` as the
// reading in force reads it (or as it stands), by increasing k, x before y: one walk over the
// string, made once for all the readings of it.
struct CampoVertice
{
    qint32 k;
    char asse;
    QString valore;
};
QList<CampoVertice> CampiVertici(const QString &specifica, qint32 n);
// When the reading in force reads `specifica` as it stands: its text and its vertex fields (every
// index, by increasing index, VerticiComando), the same walk CampiVertici makes; nothing otherwise.
struct VerticiInPosto
{
    QStringView testo;
    const QList<VerticeComando> *vertici = nullptr;
};
std::optional<VerticiInPosto> VerticiLettiInPosto(const QString &specifica);

// True when `auxCom` is one of the command kinds, compared exactly.
bool ComandoValido(const QString &auxCom);
// The command kinds, in their listed order.
const QStringList &NomiComandi();
