#include "ConnessioneArchivio.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
constexpr int FileInesistente = 3008;
}

QString TestoErroreLettura(const ErroreDb &errore)
{
    const QString numero = errore.numero < 0 ? QString::number(errore.numero)
                                             : QLatin1Char(' ') + QString::number(errore.numero);
    return QStringLiteral("Errore N.") + numero + QStringLiteral(" nella lettura del Database.\n\n") + errore.descrizione;
}

ErroreDb ApriConnessioneArchivio(const QString &nome, const QString &percorso)
{
    ChiudiConnessioneArchivio(nome);
    if (percorso.trimmed().isEmpty() || !QFileInfo(percorso).isFile())
        return {FileInesistente, QStringLiteral("Impossibile trovare il file '") + percorso + QStringLiteral("'.")};
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
    db.setDatabaseName(percorso);
    auto errore = [](const QSqlError &e) {
        bool ok = false;
        const int n = e.nativeErrorCode().toInt(&ok);
        const QString d = e.databaseText().trimmed().isEmpty() ? e.text().trimmed() : e.databaseText().trimmed();
        return ErroreDb{ok && n != 0 ? n : -1, d.isEmpty() ? QStringLiteral("Errore del database.") : d};
    };
    if (!db.open())
        return errore(db.lastError());
    // SQLite opens any file lazily: reading its schema tells whether it is a database.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return errore(q.lastError());
    return {};
}

void ChiudiConnessioneArchivio(const QString &nome)
{
    if (!QSqlDatabase::contains(nome))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(nome, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(nome);
}

bool ConnessioneArchivioAperta(const QString &nome)
{
    return QSqlDatabase::contains(nome) && QSqlDatabase::database(nome, false).isOpen();
}

void LeggiRecordsetArchivio(const QString &connessione, const QString &campoOrdine, RecordsetRef &rs,
                            const QString &sql, QString &errore, const QVariantList &parametri)
{
    errore.clear();
    ErroreDb e;
    RecordsetRef nuovo = Recordset::apri(connessione, sql, parametri, &e);
    if (!nuovo) {
        errore = TestoErroreLettura(e);
        return;
    }
    if (nuovo->fieldIndex(campoOrdine) >= 0)
        nuovo->setSort(campoOrdine);
    rs = nuovo;
}
