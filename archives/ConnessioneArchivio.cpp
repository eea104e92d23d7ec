// What the two archives share: one named SQLite connection each and the query routine
// behind LeggiRecordset_*.
#include "ConnessioneArchivio.h"
#include "ErroreArchivio.h"
#include "platform/FileRegolare.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
constexpr int FileInesistente = 3008;

struct ArchivioNonAperto
{
    QString archivio;
    QString file;
    QString causa;
};
// By connection name.
QHash<QString, ArchivioNonAperto> &NonAperti()
{
    static QHash<QString, ArchivioNonAperto> n;
    return n;
}
} // namespace

void RegistraArchivioNonAperto(const QString &nome, const QString &archivio, const QString &file,
                               const QString &causa)
{
    NonAperti().insert(nome, {archivio, file, causa});
}

namespace {
// The archives opened, by connection name (the cause unused).
QHash<QString, ArchivioNonAperto> &Aperti()
{
    static QHash<QString, ArchivioNonAperto> a;
    return a;
}
} // namespace

void RegistraArchivioAperto(const QString &nome, const QString &archivio, const QString &file)
{
    Aperti().insert(nome, {archivio, file, QString()});
}

QString FileArchivioNonAperto(const QString &nome)
{
    return NonAperti().value(nome).file;
}

QString TestoErroreDatabase(const ErroreDb &errore)
{
    const QString numero =
        errore.numero < 0 ? QString::number(errore.numero) : QLatin1Char(' ') + QString::number(errore.numero);
    return QStringLiteral("Errore N.") + numero
        + (ErroreDiScrittura(errore.numero) ? QStringLiteral(" nella scrittura del Database.\n\n")
                                            : QStringLiteral(" nella lettura del Database.\n\n"))
        + errore.descrizione;
}

namespace {

// The engine's primary codes for a file it finds damaged or not a database at all.
constexpr int Danneggiato = 11;
constexpr int NonDatabase = 26;

// Opens `nome` on the file for reading and writing, as the engine opens any database, and
// reads its table count; what failed, in Italian, and whether the file is damaged.
EsameArchivio apriEConta(const QString &nome, const QString &percorso)
{
    auto danneggiato = [&](QString dettaglio, int numero) {
        // The cause as a clause between brackets.
        if (dettaglio.endsWith(QLatin1Char('.')))
            dettaglio.chop(1);
        if (!dettaglio.isEmpty())
            dettaglio[0] = dettaglio[0].toLower();
        return EsameArchivio{
            {numero,
             QStringLiteral("Impossibile aprire l'archivio:\n") + percorso
                 + QStringLiteral("\n\nIl file è vuoto o danneggiato e non può essere letto")
                 + (dettaglio.isEmpty() ? QString() : QStringLiteral(" (") + dettaglio + QLatin1Char(')'))
                 + QStringLiteral(".\n\nChiudere il programma ed eliminare o rinominare il file: "
                                  "al prossimo avvio sarà ricreato dalla copia distribuita con il "
                                  "programma.")},
            true};
    };
    // Any other failure: the file is not judged, the cause is told (read or write as it is).
    auto fallito = [&](const QSqlError &errore) {
        const ErroreDb e = ErroreArchivio(errore, percorso);
        const int primario = e.numero & 0xff;
        if (e.numero > 0 && (primario == Danneggiato || primario == NonDatabase))
            return danneggiato(e.descrizione, e.numero);
        return EsameArchivio{{e.numero,
                              e.descrizione.contains(percorso) ? e.descrizione
                                                               : QStringLiteral("Impossibile aprire l'archivio:\n")
                                      + percorso + QStringLiteral("\n\n") + e.descrizione},
                             false};
    };
    const QFileInfo info(percorso);
    // A pipe would hold the open for good; what is not a regular file is told as what it is.
    if (const QString motivo = MotivoNonRegolare(percorso, QStringLiteral("non si apre come archivio."));
        !motivo.isEmpty())
        return {{FileInesistente, QStringLiteral("Impossibile aprire l'archivio:\n") + percorso + QLatin1Char('\n')
                                      + motivo},
                false};
    if (percorso.trimmed().isEmpty() || !info.isFile())
        return {{FileInesistente, QStringLiteral("Impossibile trovare il file '") + percorso + QStringLiteral("'.")},
                false};
    if (info.size() == 0)
        return danneggiato(QString(), -1);
    // Read and write, never read-only: a journal left by a write that was cut off is rolled
    // back by the engine at the first read, which a read-only connection refuses to do.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
    db.setDatabaseName(percorso);
    if (!db.open())
        return fallito(db.lastError());
    // SQLite opens any file lazily: reading its schema tells whether it is a database.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")))
        return fallito(q.lastError());
    if (!q.next() || q.value(0).toLongLong() == 0)
        return danneggiato(QStringLiteral("nessuna tabella"), -1);
    return {};
}

} // namespace

ErroreDb ApriConnessioneArchivio(const QString &nome, const QString &percorso)
{
    ChiudiConnessioneArchivio(nome);
    const ErroreDb e = apriEConta(nome, percorso).errore;
    Aperti().remove(nome);
    if (!e.presente())
        NonAperti().remove(nome);
    return e;
}

EsameArchivio EsaminaArchivio(const QString &percorso)
{
    const QString nome = QStringLiteral("controllo-archivio");
    const EsameArchivio esame = apriEConta(nome, percorso);
    ChiudiConnessioneArchivio(nome);
    return esame;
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
        const auto nonAperto = NonAperti().constFind(connessione);
        const auto aperto = Aperti().constFind(connessione);
        if (e.numero == CodiciErroreDb::ConnessioneChiusa && nonAperto != NonAperti().cend())
            e.descrizione = QStringLiteral("Il ") + nonAperto->archivio
                + QStringLiteral(" non è stato aperto all'avvio del programma.\nFile: ") + nonAperto->file
                + QStringLiteral("\n\n") + nonAperto->causa;
        else if (aperto != Aperti().cend() && ConnessioneArchivioAperta(connessione))
            e.descrizione = QStringLiteral("Archivio: ") + aperto->archivio + QStringLiteral("\nFile: ")
                + aperto->file + QStringLiteral("\n\n") + e.descrizione;
        errore = TestoErroreDatabase(e);
        return;
    }
    if (nuovo->fieldIndex(campoOrdine) >= 0)
        nuovo->setSort(campoOrdine);
    rs = nuovo;
}
