// Whole-file saving through a temporary file beside the target, the writability probe,
// and the device's failure text.
#include "SalvataggioSicuro.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "FileRegolare.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

QString ErroreDispositivo(const QIODevice &dev)
{
    const QString e = dev.errorString();
    if (e.isEmpty() || e == QLatin1String("Unknown error")
        || e == QCoreApplication::translate("QIODevice", "Unknown error"))
        return {};
    return e;
}

namespace {

// What the running user may do, as the system decides it (root may write a read-only file).
bool scrivibile(const QString &percorso)
{
    return ::access(QFile::encodeName(percorso).constData(), W_OK) == 0;
}

// The file opening `percorso` reaches: through its links to what the last one names, so that a
// probe that made a file through a link removes that file and leaves the link. A loop of links
// reaches nothing that opens.
QString FileRaggiunto(const QString &percorso)
{
    QString p = percorso;
    for (int i = 0; i < 40 && QFileInfo(p).isSymLink(); ++i)
        p = QFileInfo(p).symLinkTarget();
    return p;
}

} // namespace

QString MotivoScrittura(const QString &percorso, int numero)
{
    const CausaScrittura *causa = nullptr;
    for (const CausaScrittura &c : CauseScrittura)
        if (c.numero == numero)
            causa = &c;
    if (causa && !causa->dalDisco)
        return QString::fromUtf8(causa->motivo);
    // The folders and the file as they are now tell the cause where the number does not
    // (a refusal that the library made itself leaves none). A link stands for the file it
    // names, in the folder it names.
    const QString raggiunto = FileRaggiunto(percorso);
    const QFileInfo file(raggiunto);
    const QFileInfo cartella(file.absolutePath());
    if (raggiunto != percorso && !cartella.isDir())
        return QStringLiteral("il collegamento rimanda a una cartella che non esiste (%1).")
            .arg(QDir::toNativeSeparators(cartella.absoluteFilePath()));
    if (!cartella.isDir() || numero == ENOTDIR)
        return QStringLiteral("la cartella indicata non esiste.");
    if (file.isDir())
        return QStringLiteral("al suo posto c'è una cartella con lo stesso nome.");

    if (numero == 0 || numero == EACCES || numero == EPERM || numero == ETXTBSY) {
        if (file.exists() && !scrivibile(raggiunto))
            return QStringLiteral("il file è di sola lettura.");
        if (!scrivibile(cartella.absoluteFilePath()))
            return QStringLiteral("la cartella non consente la scrittura (permessi insufficienti).");
    }
    if (causa)
        return QString::fromUtf8(causa->motivo);
    if (numero == 0)
        return QStringLiteral("causa non indicata dal sistema.");
    return QStringLiteral("errore del sistema numero %1.").arg(numero);
}

namespace {

// A device, a pipe, a socket or a loop of links at the name: opening it to probe it would wait
// for a reader or write into the device. (A folder is told by the system's own refusal.)
QString NonScrivibileSpeciale(const QString &percorso)
{
    if (QFileInfo(percorso).isDir())
        return QString();
    return MotivoNonRegolare(percorso, QStringLiteral("non vi si scrive."));
}

} // namespace

bool FileScrivibile(const QString &percorso, QString *errore)
{
    if (const QString motivo = NonScrivibileSpeciale(percorso); !motivo.isEmpty()) {
        if (errore)
            *errore = QStringLiteral("Il file non può essere scritto: ") + motivo;
        return false;
    }
    const bool esisteva = QFileInfo::exists(percorso);
    QFile f(percorso);
    errno = 0;
    if (percorso.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        const int numero = errno;
        if (errore) {
            *errore = percorso.isEmpty() ? QStringLiteral("Nome del file mancante")
                                         : QStringLiteral("Il file non può essere scritto: ")
                    + MotivoScrittura(percorso, numero);
        }
        return false;
    }
    f.close();
    if (!esisteva)
        QFile::remove(FileRaggiunto(percorso));
    return true;
}

bool CartellaProtetta(const QString &percorso)
{
    const QFileInfo info(percorso);
    return info.exists() && info.isWritable() && !QFileInfo(info.absolutePath()).isWritable();
}

namespace {

const QString NonCreato = QStringLiteral("Il file non può essere creato: ");
const QString NonSovrascritto = QStringLiteral("Il file esistente non può essere sovrascritto: ");
const QString Interrotto = QStringLiteral("La scrittura del file si è interrotta: ");
const QString NonSostituito =
    QStringLiteral("Il nuovo contenuto non ha potuto sostituire il file esistente, che è rimasto com'era: ");
// A write cut short with no number of its own from the system.
const QString InterrottoSenzaCausa = QStringLiteral("il disco potrebbe essere pieno o non più disponibile.");

// True when the device still takes bytes: what it holds, then one more, reach the disk.
bool PrendeAncora(QFileDevice &file)
{
    return file.error() == QFileDevice::NoError && file.flush() && file.write("", 1) == 1 && file.flush()
        && file.error() == QFileDevice::NoError;
}

// Writes `dati` into the existing regular file `percorso` itself. The room for the whole
// content is reserved first: a disk that cannot take it refuses the save before a byte of
// the old file changes. Returns 0, or the error number of the step that failed and, in
// *toccato, whether the file had been touched by then.
int ScriviInPosto(const QString &percorso, const QByteArray &dati, bool *toccato)
{
    *toccato = false;
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return errno ? errno : EIO;
    const auto chiudi = [fd](int numero) {
        ::close(fd);
        return numero;
    };
    if (!dati.isEmpty()) {
        const int r = ::posix_fallocate(fd, 0, off_t(dati.size()));
        // A file system that reserves no room is written as it is; one that has none left
        // refuses here.
        if (r == ENOSPC || r == EFBIG || r == EIO || r == EROFS
#ifdef EDQUOT
            || r == EDQUOT
#endif
        )
            return chiudi(r);
    }
    *toccato = true;
    qsizetype scritti = 0;
    while (scritti < dati.size()) {
        const ssize_t n = ::pwrite(fd, dati.constData() + scritti, size_t(dati.size() - scritti), off_t(scritti));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return chiudi(n < 0 && errno ? errno : ENOSPC);
        scritti += n;
    }
    if (::ftruncate(fd, off_t(dati.size())) != 0 || ::fsync(fd) != 0)
        return chiudi(errno ? errno : EIO);
    return ::close(fd) == 0 ? 0 : (errno ? errno : EIO);
}

} // namespace

bool SalvaFileSicuro(const QString &percorso, const std::function<bool(QIODevice &, QString *)> &scrivi,
                     QString *errore)
{
    QString motivo;
    // The step that failed and its cause, from the system's number taken right after it.
    auto fallito = [&](const QString &frase, int numero) {
        if (errore)
            *errore = frase + MotivoScrittura(percorso, numero);
        return false;
    };
    // Part-way through, only a number that speaks of the disk is taken for the cause: any
    // other was left by a call that did not fail.
    auto interrotto = [&](int numero) {
        bool delDisco = false;
        for (const CausaScrittura &c : CauseScrittura)
            delDisco = delDisco || (c.numero == numero && c.delDisco);
        if (errore)
            *errore = Interrotto + (delDisco ? MotivoScrittura(percorso, numero) : InterrottoSenzaCausa);
        return false;
    };

    // A file that is there is overwritten (or kept, should the save fail); one that is not is created.
    const bool esisteva = QFileInfo::exists(percorso) && !QFileInfo(percorso).isDir();
    // The one rule of every writer: a regular file the user may write, in a folder that
    // takes no temporary file beside it, is written in place, its room reserved first.
    if (CartellaProtetta(percorso) && MotivoNonRegolare(percorso, QString()).isEmpty()) {
        QBuffer contenuto;
        contenuto.open(QIODevice::WriteOnly);
        if (!scrivi(contenuto, &motivo)) {
            if (errore)
                *errore = motivo.isEmpty() ? Interrotto + InterrottoSenzaCausa : motivo;
            return false;
        }
        bool toccato = false;
        const int numero = ScriviInPosto(percorso, contenuto.data(), &toccato);
        if (numero == 0)
            return true;
        if (!toccato)
            return fallito(NonSovrascritto, numero);
        return interrotto(numero);
    }
    QSaveFile file(percorso);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int numero = errno;
        return fallito(esisteva ? NonSovrascritto : NonCreato, numero);
    }
    errno = 0;
    if (!scrivi(file, &motivo)) {
        // A writer that refused its content (a text the file cannot hold) gives its own
        // reason alone; the disk is named when the device failed. A writer's reason does
        // not tell which (a short write may leave the device without an error of its
        // own), so the temporary file, discarded anyway, is asked to take one more byte.
        int numero = errno;
        const bool guasto = motivo.isEmpty() || !PrendeAncora(file);
        if (numero == 0)
            numero = errno;
        file.cancelWriting();
        if (!guasto) {
            if (errore)
                *errore = motivo;
            return false;
        }
        // On a failed device the writer's words (a count of bytes, the system's text) add
        // nothing the user can act on: the cause alone.
        return interrotto(numero);
    }
    // commit() ignores a failed final flush and would rename a cut file over the old one:
    // the flush is checked here, while the old file can still be kept.
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const int numero = errno;
        file.cancelWriting();
        return interrotto(numero);
    }
    errno = 0;
    if (!file.commit())
        return fallito(esisteva ? NonSostituito : NonCreato, errno);
    return true;
}

bool SalvaFileSicuro(const QString &percorso, const QByteArray &dati, QString *errore)
{
    return SalvaFileSicuro(
        percorso,
        [&](QIODevice &dev, QString *motivo) {
            // A short write leaves the reason empty: the device's failure is the cause.
            Q_UNUSED(motivo);
            return dev.write(dati) == dati.size();
        },
        errore);
}
