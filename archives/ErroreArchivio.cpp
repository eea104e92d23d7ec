// The engine's result codes and what each tells the user.
#include "ErroreArchivio.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>

namespace {

// The engine's code for a write refused on a file open for reading only.
constexpr int SolaLettura = 8;
// ... and for a failure to read or write the disk.
constexpr int ErroreDisco = 10;

struct Causa
{
    int codice;        // the engine's primary result code
    const char *testo; // UTF-8
};

constexpr Causa Cause[] = {
    {1, "Il file dell'archivio non ha la struttura attesa (manca una tabella o un campo)."},
    {2, "Errore interno del programma di gestione dell'archivio."},
    {3, "Accesso al file dell'archivio negato dal sistema."},
    {4, "L'operazione è stata interrotta."},
    {5, "Il file dell'archivio è in uso da un altro programma; riprovare più tardi."},
    {6, "L'archivio è bloccato da un'altra operazione in corso; riprovare più tardi."},
    {7, "Memoria insufficiente."},
    {8, "L'archivio non può essere modificato: il file o la sua cartella sono di sola lettura."},
    {9, "L'operazione è stata interrotta."},
    {10, "Errore di lettura o di scrittura sul disco (danneggiato o non più collegato)."},
    {11, "Il file dell'archivio è danneggiato."},
    {13, "Il disco è pieno (o è esaurito lo spazio concesso all'utente)."},
    {14, "Il file dell'archivio non può essere aperto (cartella mancante o non accessibile)."},
    {15, "Il file dell'archivio non può essere bloccato per la scrittura."},
    {17, "La struttura dell'archivio è cambiata durante l'operazione; riprovare."},
    {18, "Un valore è troppo grande per l'archivio."},
    {19, "Il valore viola un vincolo dell'archivio (per esempio un valore già presente)."},
    {20, "Un valore non è del tipo che il campo richiede."},
    {22, "Il file dell'archivio è troppo grande per il sistema."},
    {23, "Accesso all'archivio non autorizzato."},
    {25, "Un valore è fuori dall'intervallo ammesso."},
    {26, "Il file non è un archivio leggibile dal programma."},
};

// Failures of the disk the engine tells apart by an extended code: reading the file, or
// writing, flushing, shortening or deleting it (the rollback journal included).
constexpr Causa CauseDisco[] = {
    {10 | (1 << 8), "Errore di lettura dal disco (danneggiato o non più collegato)."},
    {10 | (2 << 8), "Errore di lettura dal disco: il file è più corto del previsto."},
    {10 | (3 << 8), "Errore di scrittura sul disco (danneggiato, pieno o non più collegato)."},
    {10 | (4 << 8), "Errore di scrittura sul disco: i dati non possono essere registrati."},
    {10 | (5 << 8), "Errore di scrittura sul disco: i dati non possono essere registrati."},
    {10 | (6 << 8), "Errore di scrittura sul disco: il file non può essere accorciato."},
    {10 | (10 << 8), "Errore di scrittura sul disco: il file temporaneo dell'archivio non può essere eliminato."},
};

// The extended codes of the failures to write: the rest of a disk failure is a read.
constexpr int CodiciScrittura[] = {10 | (3 << 8), 10 | (4 << 8), 10 | (5 << 8), 10 | (6 << 8), 10 | (10 << 8)};

// The engine's code for a file it cannot open or create.
constexpr int NonApribile = 14;

// The path of the file in which the engine keeps what a write may have to undo, beside the
// archive, when something stands there that the engine cannot use: a folder, a link to a
// path that does not exist, a file that may not be written.
QString GiornaleInutilizzabile(const QString &file)
{
    const QString giornale = file + QStringLiteral("-journal");
    const QFileInfo info(giornale);
    if (!info.exists() && !info.isSymLink())
        return {};
    if (info.isFile() && info.isReadable() && info.isWritable())
        return {};
    return giornale;
}

} // namespace

bool ErroreDiScrittura(int codice)
{
    if (codice <= 0)
        return false;
    // A full disk and a file that may not be written refuse a write, whatever the
    // statement that needed it (a read rolls back a journal left by a cut-off write).
    if ((codice & 0xff) == 13 || (codice & 0xff) == SolaLettura)
        return true;
    for (const int c : CodiciScrittura)
        if (c == codice)
            return true;
    return false;
}

QString CausaErroreArchivio(int codice)
{
    for (const Causa &c : CauseDisco)
        if (c.codice == codice)
            return QString::fromUtf8(c.testo);
    const int primario = codice & 0xff;
    for (const Causa &c : Cause)
        if (c.codice == primario)
            return QString::fromUtf8(c.testo);
    return QStringLiteral("Errore del programma di gestione dell'archivio numero %1.").arg(codice);
}

ErroreDb ErroreArchivio(const QSqlError &e, const QString &file, bool scrittura)
{
    bool ok = false;
    const int numero = e.nativeErrorCode().toInt(&ok);
    if (!ok || numero <= 0)
        return {-1, QStringLiteral("Errore del programma di gestione dell'archivio, senza causa indicata.")};
    // The archive itself is sound: what fails is the file the engine writes beside it.
    if (const int primario = numero & 0xff; !file.isEmpty() && (primario == NonApribile || primario == ErroreDisco)) {
        if (const QString giornale = GiornaleInutilizzabile(file); !giornale.isEmpty())
            return {numero,
                    (scrittura ? QStringLiteral("La scrittura nell'archivio non è riuscita")
                               : QStringLiteral("La lettura dell'archivio non è riuscita"))
                        + QStringLiteral(": il file temporaneo che l'archivio usa per registrare le modifiche,\n")
                        + giornale
                        + QStringLiteral("\nnon può essere creato né usato (al suo posto c'è una cartella, un "
                                         "collegamento a un percorso che non esiste o un file di sola lettura). "
                                         "L'archivio non è stato modificato: eliminare o rinominare quel percorso "
                                         "e riprovare.")};
    }
    // A missing table or field is named: the names are the archive's, not the engine's words.
    static const QRegularExpression manca(QStringLiteral(R"(^no such (table|column): (\S+)$)"));
    if (const auto m = manca.match(e.databaseText().trimmed()); m.hasMatch()) {
        return {numero,
                (m.captured(1) == QLatin1String("table") ? QStringLiteral("Nel file dell'archivio manca la tabella ")
                                                         : QStringLiteral("Nel file dell'archivio manca il campo "))
                    + m.captured(2) + QLatin1Char('.')};
    }
    // A refusal of the archive's own rules: the engine's kinds of rule in Italian, naming the
    // field; a text a trigger of the archive raises is the archive's and is shown as written.
    if ((numero & 0xff) == 19) {
        static const QRegularExpression vincolo(
            QStringLiteral(R"(^(UNIQUE|PRIMARY KEY|NOT NULL|CHECK|FOREIGN KEY) constraint failed(: (.*))?$)"));
        const QString testo = e.databaseText().trimmed();
        const auto m = vincolo.match(testo);
        if (!m.hasMatch())
            return {numero, testo.isEmpty() ? CausaErroreArchivio(numero) : testo};
        const QString campo = m.captured(3);
        const QString tipo = m.captured(1);
        if (tipo == QLatin1String("UNIQUE") || tipo == QLatin1String("PRIMARY KEY"))
            return {numero, QStringLiteral("Il valore del campo %1 è già presente nell'archivio.").arg(campo)};
        if (tipo == QLatin1String("NOT NULL"))
            return {numero, QStringLiteral("Il campo %1 non può restare vuoto.").arg(campo)};
        if (tipo == QLatin1String("FOREIGN KEY"))
            return {numero, QStringLiteral("La riga è collegata ad altre righe dell'archivio.")};
        return {numero,
                QStringLiteral("Un valore non rispetta le regole dell'archivio%1.")
                    .arg(campo.isEmpty() ? QString() : QStringLiteral(" (") + campo + QLatin1Char(')'))};
    }
    // A write that fails on a file the user may not write is refused for that reason,
    // whatever failure of the disk the engine makes of it.
    const bool nonScrivibile = !file.isEmpty()
        && ((numero & 0xff) == SolaLettura
            || ((numero & 0xff) == ErroreDisco
                && (!QFileInfo(file).isWritable() || !QFileInfo(QFileInfo(file).absolutePath()).isWritable())));
    if (nonScrivibile)
        return {numero,
                QStringLiteral("Il file dell'archivio:\n") + file
                    + QStringLiteral("\nnon può essere scritto: è di sola lettura (o lo è la cartella che lo "
                                     "contiene).")};
    return {numero, CausaErroreArchivio(numero)};
}
