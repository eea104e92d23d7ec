// The file a save dialog of the library writes.
#include "SceltaFile.h"

#include "platform/Prompts.h"

#include <QDir>
#include <QFileInfo>

// An unnamed document gives the folder alone, which may be empty; otherwise the result is a bare
// file name or a path in the chosen folder.
QString NomeProposto(const QString &nomeDocumento, const QString &estensione, const QString &cartella)
{
    const QString nome = nomeDocumento.trimmed();
    if (nome.isEmpty() || nome == QLatin1String("Senza Nome"))
        return cartella;
    const QFileInfo info(nome);
    // completeBaseName drops only the last extension: "Pianta.v2.qsz" with ".dxf" gives
    // "Pianta.v2.dxf", and a name without one keeps it whole, so "Pianta" gives "Pianta.dxf".
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    const bool haCartella = nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\'));
    // Without a folder, the document's own folder is used only when the name holds a separator;
    // "Pianta.qsz" alone gives just "Pianta.dxf".
    const QString dove = !cartella.trimmed().isEmpty() ? cartella : (haCartella ? info.path() : QString());
    const QString file = base + estensione;
    return dove.isEmpty() ? file : QDir(dove).filePath(file);
}

QString ConEstensione(const QString &percorso, const QString &estensione)
{
    // Any extension already typed is kept: "a.txt" with ".dxf" stays "a.txt".
    if (percorso.isEmpty() || !QFileInfo(percorso).suffix().isEmpty())
        return percorso;
    return percorso + estensione;
}

bool StessoFile(const QString &a, const QString &b)
{
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty())
        return false;
    const QFileInfo fa(a), fb(b);
    if (QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath()))
        return true;
    // Through a link, or a name in another letter case on a system that ignores it.
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    // canonicalFilePath is empty for a file not on disk, so two missing files never match here.
    return !ca.isEmpty() && ca == cb;
}

QString ChiediFileDaSalvare(const SceltaSalvataggio &s)
{
    QString proposto = s.proposto;
    for (;;) {
        // Each round starts the dialog from the last path tried, so a refused name comes back with
        // its extension already added.
        const QString scelto = Prompts::instance().fileSalva(s.titolo, proposto, s.filtro);
        if (scelto.isEmpty())
            return QString();
        const QString percorso = ConEstensione(scelto, s.estensione);
        proposto = percorso;
        if (!s.consentiAperto && StessoFile(percorso, s.fileAperto)) {
            Beep();
            MsgBox(QStringLiteral("Il file \"%1\" è quello aperto: scegliere un altro nome.").arg(percorso), Pulsanti::Ok,
                   Icona::Attenzione, s.titolo);
            continue;
        }
        // The name as typed when it names a folder or a device, else the name written.
        const QString nonRegolare = MotivoFileNonRegolare(scelto, s.apertura).isEmpty() ? percorso : scelto;
        if (const QString motivo = MotivoFileNonRegolare(nonRegolare, s.apertura); !motivo.isEmpty()) {
            Beep();
            MsgBox(QStringLiteral("Il file \"%1\" %2").arg(nonRegolare, motivo), Pulsanti::Ok, Icona::Attenzione,
                   s.titoloRifiuto.isEmpty() ? s.titolo : s.titoloRifiuto);
            if (s.fineSeRifiutato)
                return QString();
            continue;
        }
        // A name typed with its extension makes percorso equal scelto, so only an added extension
        // asks this second question.
        if (percorso != scelto && QFileInfo::exists(percorso)) {
            const Risposta r =
                MsgBox(QStringLiteral("Il file \"%1\" esiste già.\nSostituirlo?").arg(percorso), Pulsanti::SiNo,
                       Icona::Attenzione, s.titolo);
            if (r != Risposta::Si)
                continue;
        }
        return percorso;
    }
}
