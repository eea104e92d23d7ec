#pragma once
// A command string read once for all the readings of it: its copies, its lines, its rows.

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <type_traits>

// While a LetturaComando lives, the key readers (clsEstrai_Valore, NumeroChiave,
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
