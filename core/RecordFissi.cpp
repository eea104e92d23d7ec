#include "RecordFissi.h"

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
        *errore = dev.errorString();
        if (*errore == QLatin1String("Unknown error"))
            *errore = QStringLiteral("Scritti %1 byte su %2.").arg(scritti).arg(dati.size());
    }
    return false;
}

} // namespace RecordFissi
