// Small routines many windows share: the help file, opening a document or address, the
// unsaved-edits guard, the key=value reader and the file-name helpers.
#include "ServiziComuni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "Finestre.h"
#include "Programma.h"
#include "platform/CursoreAttesa.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"
#include "platform/ShellOpen.h"

namespace {

// The program folder: Prog.DirLavoro when it is set, otherwise the executable's folder. Relative
// names, the help file and the first search of CercaFilePercorso all start from it.
QString CartellaProgramma()
{
    return Prog.DirLavoro.isEmpty() ? QCoreApplication::applicationDirPath() : Prog.DirLavoro;
}

// Adds "/" only when it is missing, so "C:/x" and "C:/x/" both give "C:/x/".
QString ConBarra(const QString &cartella)
{
    return cartella.endsWith(QLatin1Char('/')) ? cartella : cartella + QLatin1Char('/');
}

// A directory search for normal files: the path itself, or a wildcard pattern in its last
// component. An empty path finds nothing.
bool TrovaFile(const QString &percorso)
{
    // Trimming first means a path made only of blanks also finds nothing.
    if (percorso.trimmed().isEmpty())
        return false;
    const QFileInfo fi(percorso);
    if (fi.isFile())
        return true;
    const QString nome = fi.fileName();
    // A name with no wildcard that is not a normal file (a folder, for instance) is not found.
    if (!nome.contains(QLatin1Char('*')) && !nome.contains(QLatin1Char('?')))
        return false;
    // The last component is used as a name filter over the parent folder, and only normal files
    // count.
    return !QDir(fi.path()).entryList({nome}, QDir::Files).isEmpty();
}

} // namespace

QString PercorsoHelp()
{
    return ConBarra(CartellaProgramma()) + TitoloProgramma + QStringLiteral(".html");
}

void Apri_Help()
{
    const QString help = PercorsoHelp();
    // TrovaFile does not look at the size, so an empty help file still counts as present, unlike
    // with EsisteFile.
    if (!TrovaFile(help)) {
        Beep();
        MsgBox(QStringLiteral("Impossibile aprire file di Help.\n\nIl file distribuito con il programma: \r") + help
                   + QStringLiteral("\r\nnon esiste.\n\nCopiare tale file nella directory di installazione del "
                                    "software o reinstallare lo stesso.\n"),
               Pulsanti::Ok, Icona::Nessuna, QStringLiteral("ERRORE SISTEMA SOFTWARE"));
        return;
    }
    Apri_FileAssociato(help, VoceApertura::Help);
}

const DatiVoceApertura &DatiApertura(VoceApertura voce)
{
    // Every enumerator has one entry in VociApertura, so the loop returns for each one. The
    // unreachable marker is only hit if an enumerator has no entry.
    for (const DatiVoceApertura &d : VociApertura)
        if (d.voce == voce)
            return d;
    Q_UNREACHABLE();
}

void Apri_FileAssociato(const QString &percorso, VoceApertura voce)
{
    CursoreAttesa attesa;
    // Handles pending events so the wait cursor set just above can take effect before the lookup
    // and the open.
    QCoreApplication::processEvents();

    // Both prefixes compared as written: "HTTP..." is taken for a file name.
    const bool indirizzo = percorso.startsWith(QLatin1String("http"), Qt::CaseSensitive)
        || percorso.startsWith(QLatin1String("mailto"), Qt::CaseSensitive);
    QUrl url;
    if (indirizzo) {
        // In strict mode a malformed address gives an invalid QUrl, and that QUrl is passed on as
        // it is.
        url = QUrl(percorso, QUrl::StrictMode);
    } else {
        // An absolute path is kept as it is, and a relative one is joined to the program folder.
        const QString completo = QDir(CartellaProgramma()).absoluteFilePath(percorso);
        if (!TrovaFile(completo)) {
            Beep();
            MsgBox(QStringLiteral("Il file specificato non esiste nell'Archivio Server."), Pulsanti::Ok, Icona::Nessuna,
                   TitoloProgramma);
            return;
        }
        url = QUrl::fromLocalFile(completo);
    }

    // The name shown to the user is the local path for a file and the text as given for an
    // address.
    ApriAvvisando(url, url.isLocalFile() ? url.toLocalFile() : percorso, DatiApertura(voce).scritto, TitoloProgramma);
}

bool Controlla_ModificheInSospeso(QString &messaggio)
{
    // The names are indexed by window number 1..3, and entry 0 is left empty so the index matches
    // the window.
    static const char *const nomi[] = {nullptr, "Geometria del Solaio", "Tipo di Vincolo", "Analisi dei Carichi"};
    messaggio.clear();
    QStringList inSospeso;
    for (int finestra = 1; finestra <= 3; ++finestra) {
        // A closed window is never asked for its flag.
        if (!ToggleAttivo(finestra))
            continue;
        // Only a flag of exactly 1 counts as unrecorded edits.
        if (Finestre().LeggiModificato(ToggleNumero(finestra)) == qint16(1))
            inSospeso << QString::fromUtf8(nomi[finestra]);
    }
    if (inSospeso.isEmpty())
        return true;
    messaggio =
        QStringLiteral("Impossibile Procedere.\nOccorre prima Registrare e/o Annullare le modifiche apportate a:\n")
        + inSospeso.join(QLatin1Char('\n'));
    return false;
}

Valore Estrai_ValoreCampo(const QString &chiave, const QString &testo)
{
    if (chiave.isEmpty())
        return {};
    // Only the first occurrence counts. For example, "|Minor=" in "|Major=2|Minor=1|" gives p=8,
    // da=9, q=16, inizio=15, and the value is "1".
    const qsizetype p = testo.indexOf(chiave, 0, Qt::CaseSensitive);
    if (p < 0)
        return {};
    // A key that begins with "|" starts the search past its own bar, so that bar is never taken as
    // the closing one.
    const qsizetype da = chiave.startsWith(QLatin1Char('|')) ? p + 1 : p;
    const qsizetype q = testo.indexOf(QLatin1Char('|'), da);
    const qsizetype inizio = p + chiave.size();
    // A "|" inside the key itself closes nothing.
    if (q < 0 || q == p || q < inizio)
        return {};
    // The value can be empty: "|K=|" gives an empty text, which is different from an empty Valore.
    QString valore = testo.mid(inizio, q - inizio);
    if (valore == QLatin1String("Falso"))
        valore = QStringLiteral("False");
    if (valore == QLatin1String("Vero"))
        valore = QStringLiteral("True");
    // Only these exact spellings are rewritten, and other groupings are returned unchanged.
    if (valore == QLatin1String("16.711.680") || valore == QLatin1String("16 711 680"))
        valore = QStringLiteral("16711680");
    return valore;
}

bool EsisteFile(const QString &percorso)
{
    const QFileInfo fi(percorso);
    // A folder or a zero-length file gives false.
    return fi.isFile() && fi.size() != 0;
}

QString CercaFilePercorso(const QString &nome)
{
    if (nome.isEmpty())
        return {};
    const QString cartella = ConBarra(CartellaProgramma());
    if (TrovaFile(cartella + nome))
        return cartella + nome;

    // Empty entries of the list would mean the current folder, which is never searched.
    const QStringList elenco = QString::fromLocal8Bit(qgetenv("PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &voce : elenco) {
        // Relative entries of PATH would depend on the current folder, so they are skipped.
        if (!QDir::isAbsolutePath(voce))
            continue;
        const QString candidato = ConBarra(voce) + nome;
        // The first match in PATH order is returned.
        if (TrovaFile(candidato))
            return candidato;
    }
    return {};
}

QString EstraiNomeFile(const QString &percorso)
{
    // With no "/" in the path, lastIndexOf gives -1 and the whole text is returned. A trailing "/"
    // gives an empty name, and "\" is not treated as a separator.
    return percorso.mid(percorso.lastIndexOf(QLatin1Char('/')) + 1);
}

QString TogliSpazi(const QString &s)
{
    // Only U+0020 is stripped, so tabs and newlines at the ends stay.
    qsizetype inizio = 0, fine = s.size();
    while (inizio < fine && s[inizio] == QLatin1Char(' '))
        ++inizio;
    while (fine > inizio && s[fine - 1] == QLatin1Char(' '))
        --fine;
    return s.mid(inizio, fine - inizio);
}
