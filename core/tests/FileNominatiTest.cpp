// Each place that opens a file a user names says, refusing a folder, what it would have done
// with the file: its own action, stated here row by row for the program's list of openers.
#include <gtest/gtest.h>

#include <QDir>
#include <map>

#include "TestSupport.h"
#include "core/FileNominati.h"

namespace {

class FileNominati : public TestSupport::Sandbox
{
};

TEST_F(FileNominati, OgniAperturaDiceCosaAvrebbeFattoDelFile)
{
    const QString leggeProgetto = QStringLiteral("non si legge come progetto.");
    const QString scrive = QStringLiteral("non vi si scrive.");
    const QString leggeImmagine = QStringLiteral("non si legge come immagine.");
    const QString apreArchivio = QStringLiteral("non si apre come archivio.");
    const std::map<FileNominato, QString> azioni = {
        {FileNominato::ApriProgetto, leggeProgetto},
        {FileNominato::ProgettoRecente, leggeProgetto},
        {FileNominato::ProgettoRigaComando, leggeProgetto},
        {FileNominato::SalvaProgettoConNome, scrive},
        {FileNominato::ApriAnalisi, QStringLiteral("non si legge come analisi dei carichi.")},
        {FileNominato::SalvaAnalisiConNome, scrive},
        {FileNominato::FileRelazione, scrive},
        {FileNominato::ScegliLogoTestata, leggeImmagine},
        {FileNominato::ApriLogoTestata, leggeImmagine},
        {FileNominato::LogoRelazione, leggeImmagine},
        {FileNominato::LogoStudio, leggeImmagine},
        {FileNominato::FileCad, scrive},
        {FileNominato::ProgrammaCad, QStringLiteral("non si avvia come programma.")},
        {FileNominato::ArchivioMateriali, apreArchivio},
        {FileNominato::ArchivioProfili, apreArchivio},
        {FileNominato::Impostazioni, QStringLiteral("le impostazioni non vi si leggono né scrivono.")},
    };
    const QString cartella = percorso(QStringLiteral("cartella"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    for (const FileNominato apertura : OgniFileNominato) {
        SCOPED_TRACE(int(apertura));
        const auto azione = azioni.find(apertura);
        ASSERT_NE(azione, azioni.end()) << "an opener without its words";
        EXPECT_EQ(MotivoFileNominato(cartella, apertura),
                  QStringLiteral("non è un file regolare (è una cartella): ") + azione->second);
        // A regular file, and no file at all, are no reason.
        EXPECT_EQ(MotivoFileNominato(percorso(QStringLiteral("manca.txt")), apertura), QString());
    }
}

} // namespace
