// Values and errors shared by the reading and the editing of a record set's rows.
#include "RecordsetValori.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>

#include "ErroreArchivio.h"

namespace RecordsetValori {

ErroreDb erroreDa(const QSqlError &e, const QString &file, bool scrittura)
{
    return ErroreArchivio(e, file, scrittura);
}

namespace {

// The file of the connection `q` runs on: each connection has a driver of its own.
QString fileDi(const QSqlQuery &q)
{
    // The connection is found by comparing driver pointers. When none matches, the file name is
    // empty.
    for (const QString &nome : QSqlDatabase::connectionNames()) {
        const QSqlDatabase db = QSqlDatabase::database(nome, false);
        if (db.driver() == q.driver())
            return db.databaseName();
    }
    return {};
}

} // namespace

QString identificatore(const QString &nome)
{
    // The name is quoted as an SQL identifier, with inner quotes doubled: ab"c becomes "ab""c".
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// `errore` is dereferenced on failure, so it must point to an ErroreDb. A failed prepare and a
// failed exec are reported the same way.
bool eseguiPreparata(QSqlQuery &q, const QString &testo, const QVariantList &parametri, ErroreDb *errore)
{
    if (q.prepare(testo)) {
        for (const QVariant &p : parametri)
            q.addBindValue(p);
        if (q.exec())
            return true;
    }
    // Any statement but a query writes.
    const bool scrittura = !testo.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive);
    *errore = erroreDa(q.lastError(), fileDi(q), scrittura);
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

int confronta(const QVariant &a, const QVariant &b)
{
    // Nulls come first, then numbers by value, then texts ignoring case. Example: null, 2, 10,
    // "abc", "B".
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
    // Doubles are written with 15 significant digits, so a stored 3.3000000000000003 reads "3.3"
    // when a filter compares it.
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

} // namespace RecordsetValori
