// Writer and reader of files made of fixed 128-byte records, one field at the start of
// each record (numbers little-endian, texts as a length word and Windows-1252 bytes).
#include "RecordFissi.h"

#include "platform/SalvataggioSicuro.h"

namespace RecordFissi {

bool ScriviTutto(QIODevice &dev, const QByteArray &dati, QString *errore)
{
    qint64 scritti = 0;
    while (scritti < dati.size()) {
        // A device may take part of the bytes at a time; only a refusal stops the write.
        const qint64 n = dev.write(dati.constData() + scritti, dati.size() - scritti);
        if (n <= 0)
            break;
        scritti += n;
    }
    if (scritti == dati.size())
        return true;
    if (errore) {
        *errore = ErroreDispositivo(dev);
        if (errore->isEmpty())
            *errore = QStringLiteral("Scritti %1 byte su %2.").arg(scritti).arg(dati.size());
    }
    return false;
}

} // namespace RecordFissi
