// The command line of quadrel-host and the place of its settings.
#include "AvvioOspite.h"

#include "FileUtente.h"

#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

// Reads the arguments in order and stops at the first one it cannot take, so `errore` names only
// that one. "-h" sets `aiuto` but reading goes on. A lone "-" is not an option: it is taken as the
// file. Example: ["a.qsz", "--pdf=out.pdf"] gives file "a.qsz" and pdf "out.pdf"; ["a", "b"] gives
// the error "Troppi file: b".
ArgomentiOspite LeggiArgomentiOspite(const QStringList &argomenti)
{
    ArgomentiOspite a;
    for (qsizetype i = 0; i < argomenti.size(); ++i) {
        const QString &s = argomenti.at(i);
        if (s == QLatin1String("-h") || s == QLatin1String("--help")) {
            a.aiuto = true;
        } else if (s == QLatin1String("--pdf") || s.startsWith(QLatin1String("--pdf="))) {
            // The bare "--pdf" takes the next argument whatever it is, even one starting with '-',
            // and advances i so the loop does not read it again; at the end of the list the value
            // is empty. In "--pdf=x", mid(6) skips the six characters of "--pdf=". "--pdf" or
            // "--pdf=" with nothing after is an error, not an empty path.
            const QString valore = s == QLatin1String("--pdf") ? (i + 1 < argomenti.size() ? argomenti.at(++i) : QString())
                                                               : s.mid(6);
            if (valore.isEmpty())
                a.errore = QStringLiteral("Manca il nome del file PDF dopo --pdf.");
            else
                a.pdf = valore;
        } else if (s.startsWith(QLatin1Char('-')) && s.size() > 1) {
            // Anything else starting with '-' fails here, including "--pdfx", which neither equals
            // "--pdf" nor starts with "--pdf=".
            a.errore = QStringLiteral("Opzione sconosciuta: %1").arg(s);
        } else if (a.file.isEmpty()) {
            a.file = s;
        } else {
            a.errore = QStringLiteral("Troppi file: %1").arg(s);
        }
        // Leaving at the first error keeps that message; a later bad argument cannot overwrite it.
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
                          "                    dimostrativo.\n"
                          "\n"
                          "Con --pdf esce con 0 quando ha stampato tutto, con 1 quando non ha stampato o non ha\n"
                          "potuto scrivere il file intero (un file con lo stesso nome resta com'era), con 2\n"
                          "quando ha scritto il file ma ha dato avvisi (una pagina non disegnata, un comando\n"
                          "tralasciato, un'immagine mancante): gli avvisi sono scritti sullo standard error.\n");
}

QString FileImpostazioniOspite()
{
    // writableLocation returns an empty string when the platform has no such folder; the home
    // folder stands in for it then.
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (cartella.isEmpty())
        cartella = QDir::homePath();
    return QDir(cartella).filePath(QStringLiteral("Quadrel/impostazioni.txt"));
}

QString ImpostaArchivioOspite(const QString &percorso)
{
    // The name is given before the path, so the store already has it when setFilePath takes the
    // file.
    SettingsStore::instance().setProgramName(NomeOspite);
    // The store itself neither reads nor writes what is not a regular file.
    const QString motivo = SettingsStore::instance().setFilePath(percorso);
    // An empty reason means the store uses the file; any other reason becomes a message that names
    // the path in native separators.
    if (motivo.isEmpty())
        return QString();
    return QStringLiteral("Il file delle impostazioni \"%1\" %2 Si usano i valori predefiniti e le modifiche "
                          "alle impostazioni non vengono registrate.")
        .arg(QDir::toNativeSeparators(percorso), motivo);
}

QString MotivoPdfNonScrivibile(const QString &pdf)
{
    const QFileInfo file(pdf);
    const QString nome = QDir::toNativeSeparators(file.absoluteFilePath());
    // The checks run in order and the first reason found is returned, so a non-regular file at the
    // name is reported before the directory checks.
    if (const QString motivo = MotivoFileNonRegolare(pdf, AperturaFile::PdfDellOspite); !motivo.isEmpty())
        return QStringLiteral("\"%1\" %2").arg(nome, motivo);
    if (file.isDir())
        return QStringLiteral("\"%1\" è una cartella: indicare il nome del file PDF.").arg(nome);
    // For a relative name, absolutePath resolves against the current folder, so the folder checked
    // is the one the file would be written in.
    const QFileInfo cartella(file.absolutePath());
    const QString nomeCartella = QDir::toNativeSeparators(cartella.absoluteFilePath());
    if (!cartella.exists())
        return QStringLiteral("La cartella \"%1\" non esiste.").arg(nomeCartella);
    if (!cartella.isDir())
        return QStringLiteral("\"%1\" non è una cartella.").arg(nomeCartella);
    // What the disk and the permissions refuse is said by the probe that follows (FileScrivibile),
    // in the words of every save of the program.
    return QString();
}

QString TipoDocumentoDelFile(const QString &file)
{
    const QFileInfo f(file);
    // The suffix is the text after the last dot, compared without case: "Fattura.QTZ" gives
    // "Modello Fattura", "a.b.qtz" gives "Modello a.b". Any other suffix, or none, gives
    // "Documento".
    if (f.suffix().compare(QLatin1String("qtz"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Modello ") + f.completeBaseName();
    return QStringLiteral("Documento");
}

QString MotivoFileNonLeggibile(const QString &file)
{
    const QFileInfo f(file);
    const QString nome = QDir::toNativeSeparators(f.absoluteFilePath());
    // A loop of links leads to nothing that exists, and is said as what it is.
    const QString nonRegolare = MotivoFileNonRegolare(file, AperturaFile::FileDellOspite);
    // exists() follows links, so a link to nothing counts as missing. It is reported as missing
    // unless it is a link and the regular-file check gave a reason; in that case the next test
    // reports that reason.
    if (!f.exists() && (!f.isSymLink() || nonRegolare.isEmpty()))
        return QStringLiteral("Il file \"%1\" non esiste.").arg(nome);
    if (const QString &motivo = nonRegolare; !motivo.isEmpty())
        return QStringLiteral("\"%1\" %2").arg(nome, motivo);
    if (f.isDir())
        return QStringLiteral("\"%1\" è una cartella, non un modello o un documento.").arg(nome);
    if (!f.isReadable())
        return QStringLiteral("Il file \"%1\" non si può leggere: accesso negato.").arg(nome);
    return QString();
}

QString TestoSulFlusso(const QString &testo)
{
    const QString ellissi(QChar(0x2026));
    QStringList righe = testo.split(QLatin1Char('\n'));
    for (QString &r : righe) {
        // The ellipsis takes the last place, so a cut line keeps exactly CaratteriRigaFlusso
        // characters: a 500-character line becomes 299 characters plus "…". Size counts UTF-16
        // units.
        if (r.size() > CaratteriRigaFlusso) {
            r.truncate(CaratteriRigaFlusso - 1);
            r += ellissi;
        }
    }
    // With 50 lines, the first 39 are kept and a 40th line holding only "…" follows.
    if (righe.size() > RigheFlusso) {
        righe.resize(RigheFlusso - 1);
        righe << ellissi;
    }
    return righe.join(QLatin1Char('\n'));
}

Risposta PromptsSuFlusso::msgBox(const QString &testo, Pulsanti pulsanti, Icona, const QString &titolo)
{
    // Every call is counted, whatever its buttons.
    ++m_avvisi;
    m_flusso << (titolo.isEmpty() ? QString() : titolo + QStringLiteral(": ")) << TestoSulFlusso(testo) << "\n";
    m_flusso.flush();
    // Each set of buttons gets its cancelling or negative answer. SiNoAnnulla, and any value not
    // listed, falls past the switch to Annulla.
    switch (pulsanti) {
    case Pulsanti::Ok: return Risposta::Ok;
    case Pulsanti::OkAnnulla: return Risposta::Annulla;
    case Pulsanti::SiNo: return Risposta::No;
    case Pulsanti::SiNoAnnulla: break;
    }
    return Risposta::Annulla;
}

QString PromptsSuFlusso::inputBox(const QString &prompt, const QString &titolo, const QString &)
{
    ++m_avvisi;
    m_flusso << (titolo.isEmpty() ? QString() : titolo + QStringLiteral(": ")) << TestoSulFlusso(prompt) << "\n"
             << QStringLiteral("(senza finestre nessuno risponde: il comando è tralasciato)") << "\n";
    m_flusso.flush();
    // The empty string is the "no answer" the overview describes, so the caller leaves the command
    // out.
    return {};
}
