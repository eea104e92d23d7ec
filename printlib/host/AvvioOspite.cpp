// The command line of quadrel-host and the place of its settings.
#include "AvvioOspite.h"

#include <QDir>
#include <QStandardPaths>

ArgomentiOspite LeggiArgomentiOspite(const QStringList &argomenti)
{
    ArgomentiOspite a;
    for (qsizetype i = 0; i < argomenti.size(); ++i) {
        const QString &s = argomenti.at(i);
        if (s == QLatin1String("-h") || s == QLatin1String("--help")) {
            a.aiuto = true;
        } else if (s == QLatin1String("--pdf") || s.startsWith(QLatin1String("--pdf="))) {
            const QString valore = s == QLatin1String("--pdf") ? (i + 1 < argomenti.size() ? argomenti.at(++i) : QString())
                                                               : s.mid(6);
            if (valore.isEmpty())
                a.errore = QStringLiteral("Manca il nome del file PDF dopo --pdf.");
            else
                a.pdf = valore;
        } else if (s.startsWith(QLatin1Char('-')) && s.size() > 1) {
            a.errore = QStringLiteral("Opzione sconosciuta: %1").arg(s);
        } else if (a.file.isEmpty()) {
            a.file = s;
        } else {
            a.errore = QStringLiteral("Troppi file: %1").arg(s);
        }
        if (!a.errore.isEmpty())
            break;
    }
    return a;
}

QString UsoOspite()
{
    return QStringLiteral("Uso: quadrel-host [--pdf USCITA.pdf] [FILE]\n"
                          "Prova della libreria di stampa Quadrel.\n"
                          "\n"
                          "Opzioni:\n"
                          "  -h, --help        Mostra questo aiuto.\n"
                          "  --pdf USCITA.pdf  Stampa il documento nel file PDF indicato, senza finestre.\n"
                          "\n"
                          "Argomenti:\n"
                          "  FILE              Modello (.QTZ) o documento (.QSZ) da aprire; senza, il documento\n"
                          "                    dimostrativo.\n");
}

QString FileImpostazioniOspite()
{
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (cartella.isEmpty())
        cartella = QDir::homePath();
    return QDir(cartella).filePath(QStringLiteral("Quadrel/impostazioni.txt"));
}
