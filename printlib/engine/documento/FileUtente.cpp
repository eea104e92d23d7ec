// Files a user names, looked at before they are opened (FileUtente.h).
#include "FileUtente.h"

#include "platform/FileRegolare.h"
#include "platform/SettingsStore.h"

namespace {

// The words that close a refusal message, chosen by what the opener would have done with the file;
// the two settings openers take theirs from the settings store, so both places word it alike.
QString Uso(AperturaFile apertura)
{
    switch (apertura) {
    case AperturaFile::ApriDallaFinestra:
    case AperturaFile::LeggiModello:
    case AperturaFile::IntestazioneModello:
    case AperturaFile::FileDellOspite: return QStringLiteral("non si legge come modello o documento di stampa.");
    case AperturaFile::Salva:
    case AperturaFile::SalvaConNome:
    case AperturaFile::CreaDXF:
    case AperturaFile::CreaBMP:
    case AperturaFile::PdfDellOspite:
    case AperturaFile::StampaSuFile: return QStringLiteral("non vi si scrive.");
    case AperturaFile::Immagine:
    case AperturaFile::Campitura:
    case AperturaFile::ImmagineProdotto: return QStringLiteral("non si legge come immagine.");
    case AperturaFile::ImpostazioniOspite:
    case AperturaFile::ImpostazioniLibreria: return SettingsStore::usoDelFile();
    }
    // Reached only by a value outside the listed openers; the message then ends with no use.
    return QString();
}

} // namespace

bool ScriveIlFile(AperturaFile apertura)
{
    // The openers Uso words as "non vi si scrive", plus the two settings files; every other opener
    // gets false.
    switch (apertura) {
    case AperturaFile::Salva:
    case AperturaFile::SalvaConNome:
    case AperturaFile::CreaDXF:
    case AperturaFile::CreaBMP:
    case AperturaFile::PdfDellOspite:
    case AperturaFile::StampaSuFile:
    case AperturaFile::ImpostazioniOspite:
    case AperturaFile::ImpostazioniLibreria: return true;
    default: return false;
    }
}

QString MotivoFileNonRegolare(const QString &percorso, AperturaFile apertura)
{
    return MotivoNonRegolare(percorso, Uso(apertura));
}

// The regular-file check and the open are the platform's; only the closing words of the message
// are chosen here.
QString ApriFileRegolare(QFile &f, const QString &percorso, AperturaFile apertura)
{
    return ApriSeRegolare(f, percorso, Uso(apertura));
}
