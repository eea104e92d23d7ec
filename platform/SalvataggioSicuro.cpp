// Whole-file saving through a temporary file beside the target, the writability probe,
// and the device's failure text.
#include "SalvataggioSicuro.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString ErroreDispositivo(const QIODevice &dev)
{
    const QString e = dev.errorString();
    if (e.isEmpty() || e == QLatin1String("Unknown error")
        || e == QCoreApplication::translate("QIODevice", "Unknown error"))
        return {};
    return e;
}

bool FileScrivibile(const QString &percorso, QString *errore)
{
    const bool esisteva = QFileInfo::exists(percorso);
    QFile f(percorso);
    if (percorso.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (errore)
            *errore = percorso.isEmpty() ? QStringLiteral("Nome del file mancante") : f.errorString();
        return false;
    }
    f.close();
    if (!esisteva)
        f.remove();
    return true;
}

bool CartellaProtetta(const QString &percorso)
{
    const QFileInfo info(percorso);
    return info.exists() && info.isWritable() && !QFileInfo(info.absolutePath()).isWritable();
}

namespace {

// The system's own description (in English) goes after an Italian sentence that says
// what failed and what usually causes it.
QString spiegazione(const QString &frase, const QString &sistema)
{
    if (sistema.trimmed().isEmpty() || sistema == frase)
        return frase;
    return frase + QStringLiteral(" Dettaglio del sistema: ") + sistema;
}

const QString NonCreato =
    QStringLiteral("Il file non può essere creato: la cartella non esiste oppure non consente la scrittura.");
const QString Interrotto =
    QStringLiteral("La scrittura del file si è interrotta: il disco potrebbe essere pieno o non più disponibile.");
const QString NonSostituito =
    QStringLiteral("Il nuovo contenuto non ha potuto sostituire il file esistente, che è rimasto com'era.");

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
    auto fallito = [&](const QString &frase, const QString &sistema) {
        if (errore)
            *errore = spiegazione(frase, sistema);
        return false;
    };

    QSaveFile file(percorso);
    const bool inPosto = diretta == ScritturaDiretta::SeCartellaProtetta && CartellaProtetta(percorso);
    file.setDirectWriteFallback(inPosto);
    if (!file.open(QIODevice::WriteOnly))
        return fallito(NonCreato, ErroreDispositivo(file));
    if (!scrivi(file, &motivo)) {
        // A writer that refused its content (a text the file cannot hold) gives its own
        // reason alone; the disk is named when the device failed. A writer's reason does
        // not tell which (a short write may leave the device without an error of its
        // own), so the temporary file, discarded anyway, is asked to take one more byte.
        const bool guasto = motivo.isEmpty() || inPosto || !PrendeAncora(file);
        const QString sistema = motivo.isEmpty() ? ErroreDispositivo(file) : motivo;
        file.cancelWriting();
        if (!guasto) {
            if (errore)
                *errore = motivo;
            return false;
        }
        return fallito(Interrotto, sistema);
    }
    // commit() ignores a failed final flush and would rename a cut file over the old one:
    // the flush is checked here, while the old file can still be kept.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        motivo = ErroreDispositivo(file);
        file.cancelWriting();
        return fallito(Interrotto, motivo);
    }
    if (!file.commit())
        return fallito(NonSostituito, ErroreDispositivo(file));
    return true;
}

bool SalvaFileSicuro(const QString &percorso, const QByteArray &dati, QString *errore, ScritturaDiretta diretta)
{
    return SalvaFileSicuro(
        percorso,
        [&](QIODevice &dev, QString *motivo) {
            if (dev.write(dati) == dati.size())
                return true;
            *motivo = ErroreDispositivo(dev);
            return false;
        },
        errore, diretta);
}
