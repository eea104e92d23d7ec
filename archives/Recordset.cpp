// A static, client-side copy of the rows of one query on an archive connection: reading
// the rows, the current row, a row filter, a sort field and bookmarks. Editing the rows and
// writing them back to the file is in RecordsetModifica.cpp.
#include "Recordset.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <climits>

#include "RecordsetValori.h"

using namespace RecordsetValori;

Recordset::Recordset(QObject *parent) : QObject(parent) {}

// The rows are gathered in steps. The connection is checked, and a "select * from <table>" text is
// rewritten so that it also brings rowid. The query then runs with bound values and every row is
// copied. For an updatable set, each column's declared type is read. Finally the view is set to
// every row in query order.
QSharedPointer<Recordset> Recordset::apri(const QString &connessione, const QString &sql, const QVariantList &parametri,
                                          ErroreDb *errore)
{
    // A caller may pass a null `errore`, and then nothing is reported beyond the null result.
    auto imposta = [&](const ErroreDb &e) {
        if (errore)
            *errore = e;
    };
    // The caller's error is cleared first, so after a success presente() reads false.
    imposta({});
    // The false argument means no connection is opened here; only one already open is used.
    QSqlDatabase db = QSqlDatabase::database(connessione, false);
    if (!db.isValid() || !db.isOpen()) {
        imposta({CodiciErroreDb::ConnessioneChiusa, QStringLiteral("Connessione al database non aperta.")});
        return {};
    }

    QSharedPointer<Recordset> rs(new Recordset);
    rs->m_connessione = connessione;

    // "select * from <table> ..." also brings each row's key, so that the rows can be
    // written back; joins and other shapes stay read-only.
    static const QRegularExpression forma(QStringLiteral(R"(^\s*select\s+\*(\s+from\s+["\[]?(\w+)["\]]?)(\s.*)?$)"),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    // This is tested on the text after the table name. A "join" word, or a comma that starts a
    // second table (" , B"), keeps the set read-only.
    static const QRegularExpression unione(QStringLiteral(R"(\bjoin\b|^\s*,)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString testo = sql;
    const auto m = forma.match(sql);
    if (m.hasMatch() && !unione.match(m.captured(3)).hasMatch()) {
        // The table must exist on the connection. The name is matched ignoring case, and the
        // file's own spelling is kept. A name not found leaves the set read-only and the text
        // unchanged.
        for (const QString &t : db.tables(QSql::Tables)) {
            if (t.compare(m.captured(2), Qt::CaseInsensitive) == 0) {
                rs->m_tabella = t;
                // capturedStart(1) is where " from" begins, so all that follows "*" is kept as
                // written. Example: "select * from Profili where Numero > ?" becomes "SELECT rowid
                // AS " + CampoChiave + ", * from Profili where Numero > ?".
                testo = QStringLiteral("SELECT rowid AS ") + CampoChiave + QStringLiteral(", *")
                    + sql.mid(m.capturedStart(1));
                break;
            }
        }
    }

    QSqlQuery q(db);
    // Each row is read once, in order, so the query never needs to step back.
    q.setForwardOnly(true);
    ErroreDb erroreQuery;
    if (!eseguiPreparata(q, testo, parametri, &erroreQuery)) {
        imposta(erroreQuery);
        return {};
    }

    const QSqlRecord rec = q.record();
    // When the key was prepended, column 0 goes into Riga::chiave and not into m_campi. Field
    // indexes then match the query's own columns.
    const int primo = rs->m_tabella.isEmpty() ? 0 : 1;
    for (int i = primo; i < rec.count(); ++i)
        rs->m_campi.append(rec.fieldName(i));
    while (q.next()) {
        Riga r;
        r.chiave = primo ? q.value(0).toLongLong() : -1;
        r.valori.reserve(rs->m_campi.size());
        for (int i = primo; i < rec.count(); ++i) {
            const QVariant v = q.value(i);
            // A null and an invalid value are both stored as an invalid QVariant, so later tests
            // see a single form.
            r.valori.append(nullo(v) ? QVariant() : v);
        }
        rs->m_righe.append(r);
    }
    q.finish();

    if (!rs->m_tabella.isEmpty()) {
        rs->m_tipi.fill(TipoColonna::Testo, rs->m_campi.size());
        QSqlQuery info(db);
        if (info.exec(QStringLiteral("PRAGMA table_info(") + identificatore(rs->m_tabella) + QLatin1Char(')'))) {
            while (info.next()) {
                // In each table_info row the column name is at index 1 and the declared type at
                // index 2.
                const int c = rs->fieldIndex(info.value(1).toString());
                const QString tipo = info.value(2).toString().toUpper();
                if (c < 0)
                    continue;
                // Example: "BIGINT" gives Intero, "NUMERIC(10,2)" gives Reale, and "VARCHAR(50)"
                // stays Testo.
                if (tipo.contains(QLatin1String("INT")))
                    rs->m_tipi[c] = TipoColonna::Intero;
                else if (tipo.contains(QLatin1String("REAL")) || tipo.contains(QLatin1String("FLOA"))
                         || tipo.contains(QLatin1String("DOUB")) || tipo.contains(QLatin1String("NUM")))
                    rs->m_tipi[c] = TipoColonna::Reale;
            }
        }
    }

    rs->m_aperto = true;
    // The first view is every row in query order. With no rows, bof() and eof() both hold at m_pos
    // 0.
    rs->m_vista.reserve(rs->m_righe.size());
    for (int i = 0; i < rs->m_righe.size(); ++i)
        rs->m_vista.append(i);
    rs->m_pos = 0;
    return rs;
}

// The error is stored in the mutable m_errore so const readers can report it. The result is always
// false, so callers can write `return fallisce(...)`.
bool Recordset::fallisce(int numero, const QString &descrizione) const
{
    m_errore = {numero, descrizione};
    return false;
}

bool Recordset::verificaAperto() const
{
    if (!m_aperto)
        return fallisce(CodiciErroreDb::RecordsetChiuso,
                        QStringLiteral("Operazione non consentita su un recordset chiuso."));
    return true;
}

// Closing a closed set does nothing and emits nothing. Field names and the table stay, so
// fieldIndex still answers.
void Recordset::close()
{
    if (!m_aperto)
        return;
    emit righeInCambiamento();
    m_aperto = false;
    m_righe.clear();
    m_vista.clear();
    m_modifica.reset();
    m_filtro.clear();
    m_pos = -1;
    emit righeCambiate();
    emit rigaCorrenteCambiata(-1);
}

// The search is linear and ignores letter case; with duplicate names the first one wins.
int Recordset::fieldIndex(const QString &campo) const
{
    for (int i = 0; i < m_campi.size(); ++i)
        if (m_campi[i].compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void Recordset::impostaPosizione(int posizione)
{
    // The signal carries absolutePosition(), so it is -1 when the position is past either end.
    m_pos = posizione;
    emit rigaCorrenteCambiata(absolutePosition());
}

bool Recordset::concludiModifica()
{
    // A pending change is written before leaving the row. When the write fails, the row and the
    // change stay.
    return m_modifica ? update() : true;
}

bool Recordset::moveFirst()
{
    if (!verificaAperto() || !concludiModifica())
        return false;
    impostaPosizione(0);
    return true;
}

bool Recordset::moveLast()
{
    if (!verificaAperto() || !concludiModifica())
        return false;
    // On an empty view this is -1, which bof() reads as the beginning.
    impostaPosizione(int(m_vista.size()) - 1);
    return true;
}

bool Recordset::moveNext()
{
    if (!verificaAperto() || !concludiModifica())
        return false;
    // From the last row a move reaches m_pos == size, the end of rows, and succeeds; only a
    // further move fails.
    if (eof())
        return fallisce(CodiciErroreDb::NessunaRigaCorrente,
                        QStringLiteral("Fine dei record: nessuna riga successiva."));
    impostaPosizione(m_pos + 1);
    return true;
}

bool Recordset::movePrevious()
{
    if (!verificaAperto() || !concludiModifica())
        return false;
    if (bof())
        return fallisce(CodiciErroreDb::NessunaRigaCorrente,
                        QStringLiteral("Inizio dei record: nessuna riga precedente."));
    impostaPosizione(m_pos - 1);
    return true;
}

bool Recordset::setAbsolutePosition(int posizione)
{
    if (!verificaAperto())
        return false;
    // The range is checked before the pending change is written, so a bad position leaves the
    // change pending.
    if (posizione < 0 || posizione >= m_vista.size())
        return fallisce(CodiciErroreDb::NessunaRigaCorrente, QStringLiteral("Posizione di riga non valida."));
    if (!concludiModifica())
        return false;
    impostaPosizione(posizione);
    return true;
}

QVariant Recordset::value(const QString &campo) const
{
    if (!verificaAperto())
        return {};
    const int c = fieldIndex(campo);
    if (c < 0) {
        fallisce(CodiciErroreDb::CampoInesistente, QStringLiteral("Campo inesistente: ") + campo);
        return {};
    }
    // A pending change is read first. This also covers a new row, which has no position in the
    // view.
    if (m_modifica)
        return m_modifica->valori[c];
    if (bof() || eof()) {
        fallisce(CodiciErroreDb::NessunaRigaCorrente, QStringLiteral("Nessun record corrente."));
        return {};
    }
    return m_righe[m_vista[m_pos]].valori[c];
}

QVariant Recordset::valueAt(int posizione, int colonna) const
{
    if (!m_aperto || posizione < 0 || posizione >= m_vista.size() || colonna < 0 || colonna >= m_campi.size())
        return {};
    // A row being added is not in the view, so only a pending change to an existing current row
    // shows through here.
    if (m_modifica && !m_modifica->nuova && posizione == m_pos)
        return m_modifica->valori[colonna];
    return m_righe[m_vista[posizione]].valori[colonna];
}

// setFilter has already checked every field, so fieldIndex is never -1 here. A null field fails
// even an empty value. Numbers are compared as text: IniziaCon("Numero", "12") passes 12, 120 and
// 1234.
bool Recordset::passaFiltro(const Riga &riga, const Filtro &filtro) const
{
    for (const CondizioneFiltro &c : filtro) {
        const QVariant &v = riga.valori[fieldIndex(c.campo)];
        if (nullo(v))
            return false;
        const QString testo = testoValore(v);
        const bool passa = c.tipo == CondizioneFiltro::Uguale ? testo.compare(c.valore, Qt::CaseInsensitive) == 0
                                                              : testo.startsWith(c.valore, Qt::CaseInsensitive);
        if (!passa)
            return false;
    }
    return true;
}

void Recordset::ricostruisciVista()
{
    emit righeInCambiamento();
    QVector<int> tutte;
    for (int i = 0; i < m_righe.size(); ++i)
        if (!m_righe[i].eliminata)
            tutte.append(i);
    if (m_colonnaOrdine >= 0)
        std::stable_sort(tutte.begin(), tutte.end(), [&](int a, int b) {
            return confronta(m_righe[a].valori[m_colonnaOrdine], m_righe[b].valori[m_colonnaOrdine]) < 0;
        });
    m_vista.clear();
    for (int i : tutte)
        if (passaFiltro(m_righe[i], m_filtro))
            m_vista.append(i);
    // The first row shown becomes current.
    m_pos = 0;
    emit righeCambiate();
    emit rigaCorrenteCambiata(absolutePosition());
}

bool Recordset::setFilter(const Filtro &filtro)
{
    if (!verificaAperto())
        return false;
    // Every condition is checked before anything changes, so a bad field leaves the old filter and
    // view.
    for (const CondizioneFiltro &c : filtro)
        if (fieldIndex(c.campo) < 0)
            return fallisce(CodiciErroreDb::CampoInesistente, QStringLiteral("Campo inesistente: ") + c.campo);
    if (!concludiModifica())
        return false;
    m_filtro = filtro;
    ricostruisciVista();
    return true;
}

bool Recordset::setSort(const QString &campo)
{
    if (!verificaAperto())
        return false;
    // A blank name clears the sort. A name that is found is stored with the spelling the query
    // gave it.
    const int c = campo.trimmed().isEmpty() ? -1 : fieldIndex(campo.trimmed());
    if (!campo.trimmed().isEmpty() && c < 0)
        return fallisce(CodiciErroreDb::CampoInesistente, QStringLiteral("Campo inesistente: ") + campo);
    if (!concludiModifica())
        return false;
    m_ordine = c < 0 ? QString() : m_campi[c];
    m_colonnaOrdine = c;
    ricostruisciVista();
    return true;
}

qint64 Recordset::bookmark() const
{
    if (!m_aperto || bof() || eof())
        return -1;
    // The mark is an index into m_righe. Rows there are only ever appended, and deletion only
    // flags them, so a mark outlives later filters and sorts.
    return m_vista[m_pos];
}

bool Recordset::setBookmark(qint64 segno)
{
    if (!verificaAperto())
        return false;
    // Values outside the int range become -1, so the cast never wraps. indexOf finds only rows
    // shown now.
    const int pos = segno < 0 || segno > INT_MAX ? -1 : int(m_vista.indexOf(int(segno)));
    if (pos < 0)
        return fallisce(CodiciErroreDb::RigaNonTrovata, QStringLiteral("Segnalibro non valido."));
    if (!concludiModifica())
        return false;
    impostaPosizione(pos);
    return true;
}
