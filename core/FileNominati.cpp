// The files a user names to the program, looked at before they are opened (FileNominati.h).
#include "FileNominati.h"

#include "platform/SettingsStore.h"

// Gives each opener the words that end its refusal and hands them to the platform's look.
// MotivoFileNominato only looks at the path, while ApriFileNominato opens it. Both use the same
// words, so the refusal reads alike whether it is seen before opening or at the open.
QString UsoFileNominato(FileNominato apertura)
{
    switch (apertura) {
    case FileNominato::ApriProgetto:
    case FileNominato::ProgettoRecente:
    case FileNominato::ProgettoRigaComando: return QStringLiteral("non si legge come progetto.");
    case FileNominato::ApriAnalisi: return QStringLiteral("non si legge come analisi dei carichi.");
    case FileNominato::SalvaProgettoConNome:
    case FileNominato::SalvaAnalisiConNome:
    case FileNominato::FileRelazione:
    // Every opener that writes its file shares these words.
    case FileNominato::FileCad: return QStringLiteral("non vi si scrive.");
    case FileNominato::ScegliLogoTestata:
    case FileNominato::ApriLogoTestata:
    case FileNominato::LogoRelazione:
    case FileNominato::LogoStudio: return QStringLiteral("non si legge come immagine.");
    case FileNominato::ProgrammaCad: return QStringLiteral("non si avvia come programma.");
    case FileNominato::ArchivioMateriali:
    case FileNominato::ArchivioProfili: return QStringLiteral("non si apre come archivio.");
    // The settings file takes its words from the settings store, which shares this look, so both
    // refusals read alike.
    case FileNominato::Impostazioni: return SettingsStore::usoDelFile();
    }
    // Every enumerator has its case above, so only a value outside the enumeration gets here, with
    // empty words.
    return QString();
}

QString MotivoFileNominato(const QString &percorso, FileNominato apertura)
{
    return MotivoNonRegolare(percorso, UsoFileNominato(apertura));
}

FileRegolareAperto ApriFileNominato(const QString &percorso, FileNominato apertura)
{
    return FileRegolareAperto(percorso, UsoFileNominato(apertura));
}
