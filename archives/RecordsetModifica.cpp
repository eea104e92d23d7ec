// Editing a record set's rows: the values of a row being changed or added, and writing
// it back to the file (update, insert, delete), the row read again from the file after.
#include "Recordset.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>

#include "RecordsetValori.h"
#include "platform/InteroSicuro.h"

using namespace RecordsetValori;

// The new value is converted to its column type. A text column takes the value's text. A numeric
// column takes a number or a text holding one, trimmed. An integer column rounds it: "235.5" gives
// 236, and "2.4" gives 2.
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
                // A value that does not parse, NaN, infinity, or an integer that InteroSicuro
                // gives back empty is refused, and nothing is changed.
                if (!ok || !std::isfinite(d) || (intero && !n))
                    return fallisce(CodiciErroreDb::ValoreNonValido,
                                    QStringLiteral("Tipo di dati non corrispondente per il campo ") + m_campi[c]
                                        + QStringLiteral(": ") + valore.toString());
                v = intero ? QVariant(*n) : QVariant(d);
            }
        }
    }

    // The first change to an existing row copies that row's values; later changes add to the same
    // copy.
    if (!m_modifica) {
        if (bof() || eof())
            return fallisce(CodiciErroreDb::NessunaRigaCorrente, QStringLiteral("Nessun record corrente."));
        m_modifica = Modifica{false, m_righe[m_vista[m_pos]].valori, QVector<bool>(m_campi.size(), false)};
    }
    m_modifica->valori[c] = v;
    // Only marked columns go into the INSERT or UPDATE; the others are left to the file.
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
    // The new row starts with every field null and none marked. Any earlier pending change has
    // already been written.
    m_modifica = Modifica{true, QVector<QVariant>(m_campi.size()), QVector<bool>(m_campi.size(), false)};
    return true;
}

void Recordset::cancelUpdate()
{
    // Only a change to a shown row is signalled, so a model redraws the stored values. A new row
    // was never shown.
    const bool eraRiga = m_modifica && !m_modifica->nuova;
    m_modifica.reset();
    if (eraRiga)
        emit rigaModificata(absolutePosition());
}

// The row is read by rowid, and columns are matched by name. File columns missing from the set are
// skipped, and set columns missing from the file keep their values in `valori`. Errors go to
// m_errore.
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
    // The read goes into a fresh vector, so a failure leaves the caller's vector untouched.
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
    // The pending change is dropped only after a successful read. On failure the copy and the
    // change both stay.
    m_modifica.reset();
    m_righe[m_vista[m_pos]].valori = letti;
    emit rigaModificata(m_pos);
    return true;
}

// This returns where a newly added row goes in the view. Without a sort it is the end. With a sort
// it goes after the last row whose key is equal or lower. Example: keys 1, 3, 3, 5 and a new 3
// give position 3. The filter is not applied here.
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
    // Marked columns are taken in field order, and their values are bound in that same order.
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
        // The inserted row's key comes from the driver, and the read-back uses it.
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

    // Nothing marked means there is nothing to write, so the change is simply dropped.
    if (colonne.isEmpty()) {
        m_modifica.reset();
        return true;
    }
    Riga &riga = m_righe[m_vista[m_pos]];
    QStringList assegnazioni;
    for (const QString &c : colonne)
        assegnazioni.append(c + QStringLiteral(" = ?"));
    // The SET values are bound first, and the row's key last, for the WHERE.
    if (!eseguiPreparata(q,
                         QStringLiteral("UPDATE ") + identificatore(m_tabella) + QStringLiteral(" SET ")
                             + assegnazioni.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?"),
                         QVariantList(valori) << riga.chiave, &m_errore))
        return false;
    // When no row is affected, the row is gone from the file. The change stays pending and the
    // copy is untouched.
    if (q.numRowsAffected() < 1)
        return fallisce(CodiciErroreDb::RigaNonTrovata, QStringLiteral("La riga non si trova più nel database."));
    q.finish();
    riga.valori = m_modifica->valori;
    // The read-back picks up any value the database changed on write. A failed read-back keeps the
    // values sent.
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
    // The row is only flagged, not removed from m_righe, so bookmarks of other rows keep their
    // indexes. Removing it from the view puts the following row at m_pos.
    m_righe[m_vista[m_pos]].eliminata = true;
    m_vista.remove(m_pos);
    emit righeCambiate();
    emit rigaCorrenteCambiata(absolutePosition());
    return true;
}
