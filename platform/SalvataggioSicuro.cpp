// Whole-file saving through a temporary file beside the target, the writability probe,
// and the device's failure text.
#include "SalvataggioSicuro.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "FileRegolare.h"

#include <cerrno>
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
    // (a refusal that the library made itself leaves none).
    const QFileInfo file(percorso);
    const QFileInfo cartella(file.absolutePath());
    if (!cartella.isDir() || numero == ENOTDIR)
        return QStringLiteral("la cartella indicata non esiste.");
    if (file.isDir())
        return QStringLiteral("al suo posto c'è una cartella con lo stesso nome.");

    if (numero == 0 || numero == EACCES || numero == EPERM || numero == ETXTBSY) {
        if (file.exists() && !scrivibile(percorso))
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

} // namespace

bool SalvaFileSicuro(const QString &percorso, const std::function<bool(QIODevice &, QString *)> &scrivi,
                     QString *errore, ScritturaDiretta diretta)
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
    QSaveFile file(percorso);
    const bool inPosto = diretta == ScritturaDiretta::SeCartellaProtetta && CartellaProtetta(percorso);
    file.setDirectWriteFallback(inPosto);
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
        const bool guasto = motivo.isEmpty() || inPosto || !PrendeAncora(file);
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

bool SalvaFileSicuro(const QString &percorso, const QByteArray &dati, QString *errore, ScritturaDiretta diretta)
{
    return SalvaFileSicuro(
        percorso,
        [&](QIODevice &dev, QString *motivo) {
            // A short write leaves the reason empty: the device's failure is the cause.
            Q_UNUSED(motivo);
            return dev.write(dati) == dati.size();
        },
        errore, diretta);
}
