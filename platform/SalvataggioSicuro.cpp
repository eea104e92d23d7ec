#include "SalvataggioSicuro.h"

#include <QFileInfo>
#include <QSaveFile>

bool CartellaProtetta(const QString &percorso)
{
    const QFileInfo info(percorso);
    return info.exists() && info.isWritable() && !QFileInfo(info.absolutePath()).isWritable();
}

bool SalvaFileSicuro(const QString &percorso, const std::function<bool(QIODevice &, QString *)> &scrivi,
                     QString *errore, ScritturaDiretta diretta)
{
    QString motivo;
    auto fallito = [&](const QString &testo) {
        if (errore)
            *errore = testo;
        return false;
    };

    QSaveFile file(percorso);
    file.setDirectWriteFallback(diretta == ScritturaDiretta::SeCartellaProtetta && CartellaProtetta(percorso));
    if (!file.open(QIODevice::WriteOnly))
        return fallito(file.errorString());
    if (!scrivi(file, &motivo)) {
        file.cancelWriting();
        return fallito(motivo.isEmpty() ? file.errorString() : motivo);
    }
    // commit() ignores a failed final flush and would rename a cut file over the old one:
    // the flush is checked here, while the old file can still be kept.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        motivo = file.errorString();
        file.cancelWriting();
        return fallito(motivo);
    }
    if (!file.commit())
        return fallito(file.errorString());
    return true;
}

bool SalvaFileSicuro(const QString &percorso, const QByteArray &dati, QString *errore, ScritturaDiretta diretta)
{
    return SalvaFileSicuro(
        percorso,
        [&](QIODevice &dev, QString *motivo) {
            if (dev.write(dati) == dati.size())
                return true;
            *motivo = dev.errorString();
            return false;
        },
        errore, diretta);
}
