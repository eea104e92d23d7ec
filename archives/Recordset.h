#pragma once
// A static, client-side copy of the rows of one query on an archive connection, with
// a current row, a row filter, a sort field, bookmarks and writes back to the file.
//
// Shared by reference (RecordsetRef): a list window and a card may work on the same
// object, and an item model can follow it through its signals.

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

// An error of the database layer: a number and a description.
struct ErroreDb
{
    int numero = 0;
    QString descrizione;

    bool presente() const { return numero != 0 || !descrizione.isEmpty(); }
};

// Numbers of the errors raised by the record set itself (the database's own errors
// carry its numbers).
namespace CodiciErroreDb {
constexpr int ConnessioneChiusa = 3001;
constexpr int RecordsetChiuso = 3002;
constexpr int NessunaRigaCorrente = 3003;
constexpr int CampoInesistente = 3004;
constexpr int ValoreNonValido = 3005;
constexpr int NonAggiornabile = 3006;
constexpr int RigaNonTrovata = 3007;
// The row in the file no longer holds what a reader was shown (another writer changed it).
constexpr int RigaCambiata = 3008;
} // namespace CodiciErroreDb

// One test of a row filter. The value is compared as text, ignoring letter case, and
// is never read as a pattern: quotes, "%" and "_" are ordinary characters.
struct CondizioneFiltro
{
    enum Tipo
    {
        Uguale,
        IniziaCon
    };
    QString campo;
    Tipo tipo = Uguale;
    QString valore;
};
// A row passes when it passes every condition; an empty filter passes every row.
using Filtro = QList<CondizioneFiltro>;

inline CondizioneFiltro Uguale(const QString &campo, const QString &valore)
{
    return {campo, CondizioneFiltro::Uguale, valore};
}
inline CondizioneFiltro IniziaCon(const QString &campo, const QString &prefisso)
{
    return {campo, CondizioneFiltro::IniziaCon, prefisso};
}

class Recordset : public QObject
{
    Q_OBJECT

public:
    // Runs `sql` with its positional "?" values on the named connection and copies
    // every row. On failure returns null and fills `errore`. A query of the form
    // "select * from <table> ..." gives an updatable record set; any other is read-only.
    static QSharedPointer<Recordset> apri(const QString &connessione, const QString &sql, const QVariantList &parametri,
                                          ErroreDb *errore);

    bool isOpen() const { return m_aperto; }
    // Drops the rows and any pending change; every later operation fails.
    void close();

    // Fields, in the order of the query; names are matched ignoring letter case.
    int fieldCount() const { return int(m_campi.size()); }
    QString fieldName(int colonna) const { return m_campi.value(colonna); }
    QStringList fieldNames() const { return m_campi; }
    int fieldIndex(const QString &campo) const; // -1 when missing
    bool aggiornabile() const { return !m_tabella.isEmpty(); }
    QString tabella() const { return m_tabella; }

    // Rows that pass the filter (new rows stay counted until the filter or the sort
    // changes).
    int recordCount() const { return m_aperto ? int(m_vista.size()) : 0; }
    bool bof() const { return m_pos < 0 || m_vista.isEmpty(); }
    bool eof() const { return m_pos >= m_vista.size() || m_vista.isEmpty(); }
    // 0-based position of the current row among the rows shown; -1 before the first or
    // after the last.
    int absolutePosition() const { return (bof() || eof()) ? -1 : m_pos; }

    // Moves write a pending change first; when that write fails they do not move and
    // return false. An empty record set is at both ends after any move.
    bool moveFirst();
    bool moveLast();
    bool moveNext();     // past the last row: end of rows
    bool movePrevious(); // before the first row: beginning of rows
    bool setAbsolutePosition(int posizione);

    // Field of the current row (with its pending change); null when there is no current
    // row or no such field, which is recorded in lastError().
    QVariant value(const QString &campo) const;
    // Field of the row shown at `posizione`, for a model over the rows.
    QVariant valueAt(int posizione, int colonna) const;
    // Changes a field of the current row (or of the row being added); the change is
    // pending until update(). A text put into a numeric column must hold a number
    // written with a point ("235.5", blanks around it allowed); an empty text is null.
    bool setValue(const QString &campo, const QVariant &valore);

    // Starts a new empty row; it becomes the current row once written.
    bool addNew();
    // Writes the pending change (new row or changed fields) to the file, by bound
    // values; then reads the row back (values assigned by the database included).
    // With nothing pending it does nothing and succeeds.
    bool update();
    // Drops the pending change.
    void cancelUpdate();
    // The current row's key in its table (-1 without a current row or for a read-only
    // set): the same row whichever record set read it.
    qint64 chiave() const;
    // The current row's fields as the file holds them now, in field order, without
    // touching the copy; fails with RigaNonTrovata when the row is no longer there.
    bool valoriNelFile(QVector<QVariant> *valori) const;
    // Reads the current row again from the file into the copy, dropping a pending change;
    // fails with RigaNonTrovata when the row is no longer there.
    bool resync();
    bool inModifica() const { return m_modifica.has_value(); }
    bool nuovaRiga() const { return m_modifica && m_modifica->nuova; }
    // Deletes the current row from the file; the row that followed becomes current
    // (end of rows when it was the last).
    bool deleteCurrent();

    // Row filter; the sort order survives it. Setting or clearing it makes the first
    // row shown current. A condition on a missing field fails and changes nothing.
    bool setFilter(const Filtro &filtro);
    bool clearFilter() { return setFilter({}); }
    const Filtro &filter() const { return m_filtro; }

    // Ascending sort on one field (numbers by value, texts ignoring case, empty values
    // first); an empty name keeps the query's order. The first row becomes current.
    bool setSort(const QString &campo);
    QString sort() const { return m_ordine; }

    // A mark of the current row (-1 when there is none) and the way back to it; a mark
    // of a row that was deleted or is filtered out is refused.
    qint64 bookmark() const;
    bool setBookmark(qint64 segno);

    // The error of the last operation that failed.
    const ErroreDb &lastError() const { return m_errore; }

signals:
    // Around every change of the rows shown as a whole (filter, sort, add, delete,
    // close); a model resets between the two.
    void righeInCambiamento();
    void righeCambiate();
    // The values of the row shown at `posizione` were written.
    void rigaModificata(int posizione);
    // The current row moved (-1: none).
    void rigaCorrenteCambiata(int posizione);

private:
    explicit Recordset(QObject *parent = nullptr);

    struct Riga
    {
        qint64 chiave = -1; // the row's key in its table
        QVector<QVariant> valori;
        bool eliminata = false;
    };
    struct Modifica
    {
        bool nuova = false;
        QVector<QVariant> valori;
        QVector<bool> cambiati;
    };
    enum class TipoColonna
    {
        Testo,
        Intero,
        Reale
    };

    bool fallisce(int numero, const QString &descrizione) const;
    bool verificaAperto() const;
    bool concludiModifica();
    bool passaFiltro(const Riga &riga, const Filtro &filtro) const;
    void ricostruisciVista();
    void impostaPosizione(int posizione);
    bool rileggiRiga(qint64 chiave, QVector<QVariant> &valori) const;
    int posizioneOrdinata(int indiceRiga) const;

    QString m_connessione;
    QString m_tabella; // empty: read-only
    QStringList m_campi;
    QVector<TipoColonna> m_tipi;
    QVector<Riga> m_righe; // every row read or added, in the query's order
    QVector<int> m_vista;  // indexes into m_righe of the rows shown, in order
    int m_pos = -1;
    Filtro m_filtro;
    QString m_ordine;
    int m_colonnaOrdine = -1;
    std::optional<Modifica> m_modifica;
    bool m_aperto = false;
    mutable ErroreDb m_errore;
};

using RecordsetRef = QSharedPointer<Recordset>;
