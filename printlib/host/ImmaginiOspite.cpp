// The files of the pictures the host draws itself.
#include "ImmaginiOspite.h"

#include "FileUtente.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace {

QByteArray ComeBmp(const QImage &immagine)
{
    QByteArray byte;
    QBuffer buffer(&byte);
    if (immagine.isNull() || !buffer.open(QIODevice::WriteOnly) || !immagine.save(&buffer, "BMP"))
        return {};
    return byte;
}

// True when `percorso` is a plain file (not a link) holding exactly `byte`; whatever else stands
// there (a pipe, a device) is looked at, never opened.
bool HaIByte(const QString &percorso, const QByteArray &byte)
{
    const QFileInfo info(percorso);
    if (info.isSymLink() || !info.isFile() || info.size() != byte.size())
        return false;
    QFile f;
    return ApriFileRegolare(f, percorso, AperturaFile::ImmagineProdotto).isEmpty() && f.readAll() == byte;
}

// Writes `byte` to `f`, a file just created by us; on failure removes it.
bool Riempi(QFile &f, const QByteArray &byte)
{
    const bool scritto = f.write(byte) == byte.size() && f.flush();
    f.close();
    if (scritto && f.error() == QFileDevice::NoError)
        return true;
    f.remove();
    return false;
}

// Creates `percorso` with `byte`; never opens a file (or a link) that already exists.
bool ScriviNuovo(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && Riempi(f, byte);
}

} // namespace

QString CartellaImmaginiOspite()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty()) {
        const QString cartella = QDir(cache).filePath(QStringLiteral("quadrel-host"));
        const bool nuova = !QFileInfo::exists(cartella);
        if (QDir().mkpath(cartella)) {
            if (nuova)
                QFile::setPermissions(cartella,
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            if (QFileInfo(cartella).isWritable())
                return cartella;
        }
    }
    // A folder of this run, made readable by the user alone and removed at the end.
    static QTemporaryDir diQuestaEsecuzione(QDir::temp().filePath(QStringLiteral("quadrel-host-XXXXXX")));
    return diQuestaEsecuzione.isValid() ? diQuestaEsecuzione.path() : QString();
}

QString FileImmagineOspite(const QString &cartella, const QString &nome, const QImage &immagine)
{
    const QByteArray byte = ComeBmp(immagine);
    if (byte.isEmpty() || cartella.isEmpty() || !QDir().mkpath(cartella))
        return {};
    const QDir dir(cartella);
    const QString percorso = dir.filePath(nome);
    if (HaIByte(percorso, byte) || ScriviNuovo(percorso, byte))
        return percorso;

    // The name holds something the host did not write: a name of its own beside it, the one
    // an earlier run wrote when it holds this same picture.
    const QFileInfo info(nome);
    const QString base = info.completeBaseName() + QStringLiteral("-");
    const QString estensione = QStringLiteral(".") + info.suffix();
    for (const QString &altro : dir.entryList({base + QStringLiteral("*") + estensione}, QDir::Files))
        if (HaIByte(dir.filePath(altro), byte))
            return dir.filePath(altro);
    QTemporaryFile nuovo(dir.filePath(base + QStringLiteral("XXXXXX") + estensione));
    nuovo.setAutoRemove(false);
    if (!nuovo.open())
        return {};
    const QString scelto = nuovo.fileName();
    return Riempi(nuovo, byte) ? scelto : QString();
}
