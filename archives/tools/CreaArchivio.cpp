// Builds a database file from SQL text: CreaArchivio <file.sql> <database>.
// The database is written beside its final name and renamed once complete, so an
// interrupted build never leaves half a file.

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <cstdio>

namespace {

// Statements end with ";" outside quotes; "--" starts a comment to the end of the line.
QStringList istruzioni(const QString &testo)
{
    QStringList elenco;
    QString corrente;
    // apice holds the quote character that opened the current quoted run and is null outside
    // quotes, so a ";" or "--" inside quotes is kept as plain text.
    QChar apice;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (apice.isNull()) {
            if (c == QLatin1Char('-') && i + 1 < testo.size() && testo[i + 1] == QLatin1Char('-')) {
                // The scan stops on the newline itself, and the loop's ++i then skips it, so the
                // comment and its line break are both dropped: "a -- x\nb;" gives "a b".
                while (i < testo.size() && testo[i] != QLatin1Char('\n'))
                    ++i;
                continue;
            }
            // There is no continue here, so the opening quote is still appended to the statement;
            // a doubled '' closes the run and at once opens a new one, which keeps the quoting
            // right.
            if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
                apice = c;
            if (c == QLatin1Char(';')) {
                if (!corrente.trimmed().isEmpty())
                    elenco.append(corrente.trimmed());
                corrente.clear();
                continue;
            }
        } else if (c == apice) {
            apice = QChar();
        }
        corrente.append(c);
    }
    // Text after the last ";" is still returned as a statement, so a file whose last statement has
    // no semicolon loses nothing.
    if (!corrente.trimmed().isEmpty())
        elenco.append(corrente.trimmed());
    return elenco;
}

int errore(const QString &messaggio)
{
    std::fprintf(stderr, "CreaArchivio: %s\n", qPrintable(messaggio));
    return 1;
}

int crea(const QString &sorgente, const QString &destinazione)
{
    QFile f(sorgente);
    if (!f.open(QIODevice::ReadOnly))
        return errore(sorgente + QStringLiteral(": ") + f.errorString());
    const QString testo = QString::fromUtf8(f.readAll());

    const QString provvisorio = destinazione + QStringLiteral(".tmp");
    // A temporary file left by an interrupted earlier run is removed, so its old tables cannot be
    // mixed into the new build.
    QFile::remove(provvisorio);
    int esito = 0;
    {
        // The inner block destroys db and q before removeDatabase at the end of the block, so the
        // named connection is no longer in use when it is dropped.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("crea"));
        db.setDatabaseName(provvisorio);
        if (!db.open())
            return errore(db.lastError().text());
        // All statements run in one transaction; the first failure stops the loop and skips the
        // commit.
        db.transaction();
        QSqlQuery q(db);
        for (const QString &s : istruzioni(testo)) {
            if (!q.exec(s)) {
                esito = errore(q.lastError().text() + QStringLiteral(" in: ") + s.left(200));
                break;
            }
        }
        if (esito == 0 && !db.commit())
            esito = errore(db.lastError().text());
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("crea"));
    if (esito != 0) {
        QFile::remove(provvisorio);
        return esito;
    }
    // The old database is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(destinazione);
    if (!QFile::rename(provvisorio, destinazione))
        return errore(QStringLiteral("impossibile scrivere ") + destinazione);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() != 3)
        return errore(QStringLiteral("uso: CreaArchivio <file.sql> <database>"));
    return crea(argomenti[1], argomenti[2]);
}
