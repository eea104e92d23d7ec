// A static, client-side copy of the rows of one query on an archive connection, with a
// current row, a row filter, a sort field, bookmarks and writes back to the file.
#include "Recordset.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/InteroSicuro.h"

namespace {

// The table key travels with each row under this name and is never shown as a field.
const QString CampoChiave = QStringLiteral("_chiave_riga_");

ErroreDb erroreDa(const QSqlError &e)
{
    bool ok = false;
    int numero = e.nativeErrorCode().toInt(&ok);
    if (!ok || numero == 0)
        numero = -1;
    QString descrizione = e.databaseText().trimmed();
    if (descrizione.isEmpty())
        descrizione = e.text().trimmed();
    if (descrizione.isEmpty())
        descrizione = QStringLiteral("Errore del database.");
    return {numero, descrizione};
}

QString identificatore(const QString &nome)
{
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Prepares `testo` on `q`, binds `parametri` in order and runs it; on a failure *errore
// describes it and the query is left as it failed.
bool eseguiPreparata(QSqlQuery &q, const QString &testo, const QVariantList &parametri, ErroreDb *errore)
{
    if (q.prepare(testo)) {
        for (const QVariant &p : parametri)
            q.addBindValue(p);
        if (q.exec())
            return true;
    }
    *errore = erroreDa(q.lastError());
    return false;
}

bool nullo(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

bool numerico(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort: return true;
    default: return false;
    }
}

// Empty values first, then numbers by value, then texts ignoring case.
int confronta(const QVariant &a, const QVariant &b)
{
    const bool an = nullo(a), bn = nullo(b);
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const bool anum = numerico(a), bnum = numerico(b);
    if (anum && bnum) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (anum != bnum)
        return anum ? -1 : 1;
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

QString testoValore(const QVariant &v)
{
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

} // namespace

Recordset::Recordset(QObject *parent) : QObject(parent) {}

QSharedPointer<Recordset> Recordset::apri(const QString &connessione, const QString &sql, const QVariantList &parametri,
                                          ErroreDb *errore)
{
    auto imposta = [&](const ErroreDb &e) {
        if (errore)
            *errore = e;
    };
    imposta({});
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
    static const QRegularExpression unione(QStringLiteral(R"(\bjoin\b|^\s*,)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString testo = sql;
    const auto m = forma.match(sql);
    if (m.hasMatch() && !unione.match(m.captured(3)).hasMatch()) {
        for (const QString &t : db.tables(QSql::Tables)) {
            if (t.compare(m.captured(2), Qt::CaseInsensitive) == 0) {
                rs->m_tabella = t;
                testo = QStringLiteral("SELECT rowid AS ") + CampoChiave + QStringLiteral(", *")
                    + sql.mid(m.capturedStart(1));
                break;
            }
        }
    }

    QSqlQuery q(db);
    q.setForwardOnly(true);
    ErroreDb erroreQuery;
    if (!eseguiPreparata(q, testo, parametri, &erroreQuery)) {
        imposta(erroreQuery);
        return {};
    }

    const QSqlRecord rec = q.record();
    const int primo = rs->m_tabella.isEmpty() ? 0 : 1;
    for (int i = primo; i < rec.count(); ++i)
        rs->m_campi.append(rec.fieldName(i));
    while (q.next()) {
        Riga r;
        r.chiave = primo ? q.value(0).toLongLong() : -1;
        r.valori.reserve(rs->m_campi.size());
        for (int i = primo; i < rec.count(); ++i) {
            const QVariant v = q.value(i);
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
                const int c = rs->fieldIndex(info.value(1).toString());
                const QString tipo = info.value(2).toString().toUpper();
                if (c < 0)
                    continue;
                if (tipo.contains(QLatin1String("INT")))
                    rs->m_tipi[c] = TipoColonna::Intero;
                else if (tipo.contains(QLatin1String("REAL")) || tipo.contains(QLatin1String("FLOA"))
                         || tipo.contains(QLatin1String("DOUB")) || tipo.contains(QLatin1String("NUM")))
                    rs->m_tipi[c] = TipoColonna::Reale;
            }
        }
    }

    rs->m_aperto = true;
    rs->m_vista.reserve(rs->m_righe.size());
    for (int i = 0; i < rs->m_righe.size(); ++i)
        rs->m_vista.append(i);
    rs->m_pos = 0;
    return rs;
}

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

int Recordset::fieldIndex(const QString &campo) const
{
    for (int i = 0; i < m_campi.size(); ++i)
        if (m_campi[i].compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void Recordset::impostaPosizione(int posizione)
{
    m_pos = posizione;
    emit rigaCorrenteCambiata(absolutePosition());
}

bool Recordset::concludiModifica()
{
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
    impostaPosizione(int(m_vista.size()) - 1);
    return true;
}

bool Recordset::moveNext()
{
    if (!verificaAperto() || !concludiModifica())
        return false;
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
    if (m_modifica && !m_modifica->nuova && posizione == m_pos)
        return m_modifica->valori[colonna];
    return m_righe[m_vista[posizione]].valori[colonna];
}

bool Recordset::setValue(const QString &campo, const QVariant &valore)
{
    if (!verificaAperto())
        return false;
    if (!aggiornabile())
        return fallisce(CodiciErroreDb::NonAggiornabile, QStringLiteral("Il recordset non è aggiornabile."));
    const int c = fieldIndex(campo);
    if (c < 0)
        return fallisce(CodiciErroreDb::CampoInesistente, QStringLiteral("Campo inesistente: ") + campo);

    QVariant v;
    if (!nullo(valore)) {
        if (m_tipi[c] == TipoColonna::Testo) {
            v = valore.toString();
        } else {
            const bool testo = valore.typeId() == QMetaType::QString;
            const QString s = testo ? valore.toString().trimmed() : QString();
            if (!testo || !s.isEmpty()) { // an empty text is null
                bool ok = false;
                const double d = testo ? s.toDouble(&ok) : valore.toDouble(&ok); // point decimal, any locale
                const bool intero = m_tipi[c] == TipoColonna::Intero;
                const auto n = intero && ok ? InteroSicuro<qlonglong>(std::round(d)) : std::nullopt;
                if (!ok || !std::isfinite(d) || (intero && !n))
                    return fallisce(CodiciErroreDb::ValoreNonValido,
                                    QStringLiteral("Tipo di dati non corrispondente per il campo ") + m_campi[c]
                                        + QStringLiteral(": ") + valore.toString());
                v = intero ? QVariant(*n) : QVariant(d);
            }
        }
    }

    if (!m_modifica) {
        if (bof() || eof())
            return fallisce(CodiciErroreDb::NessunaRigaCorrente, QStringLiteral("Nessun record corrente."));
        m_modifica = Modifica{false, m_righe[m_vista[m_pos]].valori, QVector<bool>(m_campi.size(), false)};
    }
    m_modifica->valori[c] = v;
    m_modifica->cambiati[c] = true;
    return true;
}

bool Recordset::addNew()
{
    if (!verificaAperto())
        return false;
    if (!aggiornabile())
        return fallisce(CodiciErroreDb::NonAggiornabile, QStringLiteral("Il recordset non è aggiornabile."));
    if (!concludiModifica())
        return false;
    m_modifica = Modifica{true, QVector<QVariant>(m_campi.size()), QVector<bool>(m_campi.size(), false)};
    return true;
}

void Recordset::cancelUpdate()
{
    const bool eraRiga = m_modifica && !m_modifica->nuova;
    m_modifica.reset();
    if (eraRiga)
        emit rigaModificata(absolutePosition());
}

bool Recordset::rileggiRiga(qint64 chiave, QVector<QVariant> &valori) const
{
    QSqlQuery q(QSqlDatabase::database(m_connessione, false));
    q.setForwardOnly(true);
    if (!eseguiPreparata(
            q, QStringLiteral("SELECT * FROM ") + identificatore(m_tabella) + QStringLiteral(" WHERE rowid = ?"),
            {chiave}, &m_errore))
        return false;
    if (!q.next())
        return fallisce(CodiciErroreDb::RigaNonTrovata, QStringLiteral("La riga non si trova più nel database."));
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i) {
        const int c = fieldIndex(rec.fieldName(i));
        if (c >= 0) {
            const QVariant v = q.value(i);
            valori[c] = nullo(v) ? QVariant() : v;
        }
    }
    return true;
}

qint64 Recordset::chiave() const
{
    if (!m_aperto || bof() || eof())
        return -1;
    return m_righe[m_vista[m_pos]].chiave;
}

bool Recordset::valoriNelFile(QVector<QVariant> *valori) const
{
    if (!verificaAperto())
        return false;
    if (!aggiornabile())
        return fallisce(CodiciErroreDb::NonAggiornabile, QStringLiteral("Il recordset non è aggiornabile."));
    if (bof() || eof())
        return fallisce(CodiciErroreDb::NessunaRigaCorrente, QStringLiteral("Nessun record corrente."));
    QVector<QVariant> letti(m_campi.size());
    if (!rileggiRiga(m_righe[m_vista[m_pos]].chiave, letti))
        return false;
    *valori = letti;
    return true;
}

bool Recordset::resync()
{
    QVector<QVariant> letti;
    if (!valoriNelFile(&letti))
        return false;
    m_modifica.reset();
    m_righe[m_vista[m_pos]].valori = letti;
    emit rigaModificata(m_pos);
    return true;
}

int Recordset::posizioneOrdinata(int indiceRiga) const
{
    if (m_colonnaOrdine < 0)
        return int(m_vista.size());
    const QVariant &chiave = m_righe[indiceRiga].valori[m_colonnaOrdine];
    const auto it = std::upper_bound(m_vista.begin(), m_vista.end(), chiave, [&](const QVariant &k, int i) {
        return confronta(k, m_righe[i].valori[m_colonnaOrdine]) < 0;
    });
    return int(it - m_vista.begin());
}

bool Recordset::update()
{
    if (!verificaAperto())
        return false;
    if (!m_modifica)
        return true;
    QSqlDatabase db = QSqlDatabase::database(m_connessione, false);
    if (!db.isValid() || !db.isOpen())
        return fallisce(CodiciErroreDb::ConnessioneChiusa, QStringLiteral("Connessione al database non aperta."));

    QStringList colonne;
    QVariantList valori;
    for (int c = 0; c < m_campi.size(); ++c) {
        if (m_modifica->cambiati[c]) {
            colonne.append(identificatore(m_campi[c]));
            valori.append(m_modifica->valori[c]);
        }
    }

    QSqlQuery q(db);
    if (m_modifica->nuova) {
        QString testo = QStringLiteral("INSERT INTO ") + identificatore(m_tabella);
        if (colonne.isEmpty())
            testo += QStringLiteral(" DEFAULT VALUES");
        else
            testo += QStringLiteral(" (") + colonne.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                + QStringList(colonne.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
        if (!eseguiPreparata(q, testo, valori, &m_errore))
            return false;
        Riga r;
        r.chiave = q.lastInsertId().toLongLong();
        r.valori = m_modifica->valori;
        q.finish();
        rileggiRiga(r.chiave, r.valori); // the row is written; a failed read-back keeps the values sent
        m_modifica.reset();
        emit righeInCambiamento();
        m_righe.append(r);
        const int pos = posizioneOrdinata(int(m_righe.size()) - 1);
        m_vista.insert(pos, int(m_righe.size()) - 1);
        m_pos = pos;
        emit righeCambiate();
        emit rigaCorrenteCambiata(pos);
        return true;
    }

    if (colonne.isEmpty()) {
        m_modifica.reset();
        return true;
    }
    Riga &riga = m_righe[m_vista[m_pos]];
    QStringList assegnazioni;
    for (const QString &c : colonne)
        assegnazioni.append(c + QStringLiteral(" = ?"));
    if (!eseguiPreparata(q,
                         QStringLiteral("UPDATE ") + identificatore(m_tabella) + QStringLiteral(" SET ")
                             + assegnazioni.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?"),
                         QVariantList(valori) << riga.chiave, &m_errore))
        return false;
    if (q.numRowsAffected() < 1)
        return fallisce(CodiciErroreDb::RigaNonTrovata, QStringLiteral("La riga non si trova più nel database."));
    q.finish();
    riga.valori = m_modifica->valori;
    rileggiRiga(riga.chiave, riga.valori);
    m_modifica.reset();
    emit rigaModificata(m_pos);
    return true;
}

bool Recordset::deleteCurrent()
{
    if (!verificaAperto())
        return false;
    if (!aggiornabile())
        return fallisce(CodiciErroreDb::NonAggiornabile, QStringLiteral("Il recordset non è aggiornabile."));
    if (m_modifica && m_modifica->nuova) {
        // A row not yet written has nothing in the file to delete.
        m_modifica.reset();
        return true;
    }
    if (bof() || eof())
        return fallisce(CodiciErroreDb::NessunaRigaCorrente, QStringLiteral("Nessun record corrente."));
    QSqlDatabase db = QSqlDatabase::database(m_connessione, false);
    if (!db.isValid() || !db.isOpen())
        return fallisce(CodiciErroreDb::ConnessioneChiusa, QStringLiteral("Connessione al database non aperta."));
    QSqlQuery q(db);
    if (!eseguiPreparata(
            q, QStringLiteral("DELETE FROM ") + identificatore(m_tabella) + QStringLiteral(" WHERE rowid = ?"),
            {m_righe[m_vista[m_pos]].chiave}, &m_errore))
        return false;
    if (q.numRowsAffected() < 1)
        return fallisce(CodiciErroreDb::RigaNonTrovata, QStringLiteral("La riga non si trova più nel database."));
    m_modifica.reset();
    emit righeInCambiamento();
    m_righe[m_vista[m_pos]].eliminata = true;
    m_vista.remove(m_pos);
    emit righeCambiate();
    emit rigaCorrenteCambiata(absolutePosition());
    return true;
}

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
    m_pos = 0;
    emit righeCambiate();
    emit rigaCorrenteCambiata(absolutePosition());
}

bool Recordset::setFilter(const Filtro &filtro)
{
    if (!verificaAperto())
        return false;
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
    return m_vista[m_pos];
}

bool Recordset::setBookmark(qint64 segno)
{
    if (!verificaAperto())
        return false;
    const int pos = segno < 0 || segno > INT_MAX ? -1 : int(m_vista.indexOf(int(segno)));
    if (pos < 0)
        return fallisce(CodiciErroreDb::RigaNonTrovata, QStringLiteral("Segnalibro non valido."));
    if (!concludiModifica())
        return false;
    impostaPosizione(pos);
    return true;
}
