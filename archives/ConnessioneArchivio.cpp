// What the two archives share: one named SQLite connection each and the query routine
// behind LeggiRecordset_*.
#include "ConnessioneArchivio.h"
#include "ErroreArchivio.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
constexpr int FileInesistente = 3008;
}

QString TestoErroreLettura(const ErroreDb &errore)
{
    const QString numero =
        errore.numero < 0 ? QString::number(errore.numero) : QLatin1Char(' ') + QString::number(errore.numero);
    return QStringLiteral("Errore N.") + numero + QStringLiteral(" nella lettura del Database.\n\n")
        + errore.descrizione;
}

namespace {

ErroreDb erroreSql(const QSqlError &e)
{
    return ErroreArchivio(e);
}

// Opens `nome` on the file and reads its table count; the error in Italian when it fails.
ErroreDb apriEConta(const QString &nome, const QString &percorso, bool soloLettura)
{
    auto danneggiato = [&](QString dettaglio, int numero) {
        // The cause as a clause between brackets.
        if (dettaglio.endsWith(QLatin1Char('.')))
            dettaglio.chop(1);
        if (!dettaglio.isEmpty())
            dettaglio[0] = dettaglio[0].toLower();
        return ErroreDb{numero,
                        QStringLiteral("Impossibile aprire l'archivio:\n") + percorso
                            + QStringLiteral("\n\nIl file è vuoto o danneggiato e non può essere letto")
                            + (dettaglio.isEmpty() ? QString() : QStringLiteral(" (") + dettaglio + QLatin1Char(')'))
                            + QStringLiteral(".\n\nChiudere il programma ed eliminare o rinominare il file: "
                                             "al prossimo avvio sarà ricreato dalla copia distribuita con il "
                                             "programma.")};
    };
    const QFileInfo info(percorso);
    if (percorso.trimmed().isEmpty() || !info.isFile())
        return {FileInesistente, QStringLiteral("Impossibile trovare il file '") + percorso + QStringLiteral("'.")};
    if (info.size() == 0)
        return danneggiato(QString(), -1);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
    db.setDatabaseName(percorso);
    if (soloLettura)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        const ErroreDb e = erroreSql(db.lastError());
        return danneggiato(e.descrizione, e.numero);
    }
    // SQLite opens any file lazily: reading its schema tells whether it is a database.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"))) {
        const ErroreDb e = erroreSql(q.lastError());
        return danneggiato(e.descrizione, e.numero);
    }
    if (!q.next() || q.value(0).toLongLong() == 0)
        return danneggiato(QStringLiteral("nessuna tabella"), -1);
    return {};
}

} // namespace

ErroreDb ApriConnessioneArchivio(const QString &nome, const QString &percorso)
{
    ChiudiConnessioneArchivio(nome);
    return apriEConta(nome, percorso, false);
}

bool ArchivioLeggibile(const QString &percorso, QString *motivo)
{
    const QString nome = QStringLiteral("controllo-archivio");
    const ErroreDb e = apriEConta(nome, percorso, true);
    ChiudiConnessioneArchivio(nome);
    if (motivo)
        *motivo = e.descrizione;
    return !e.presente();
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
