#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "FinestreDiProva.h"
#include "StatoProgramma.h"
#include "core/ComandiProgetto.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"

namespace {

class ComandiProgettoTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        Prog.PercorsoProgetto = QStringLiteral("/progetti/aperto.ORX");
        finestre.premuti[0] = true; // the project-state window is open
    }
    QString crea(const QString &nome)
    {
        QFile f(percorso(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("non un progetto");
        return f.fileName();
    }

    TestSupport::FinestreDiProva finestre;
    SostituzioneFinestre sostituzione{finestre};
};

// A recent file that cannot be opened is named in the message; the open project stays.
TEST_F(ComandiProgettoTest, RecentFileMissingOrNotAFile)
{
    QDir().mkpath(percorso("cartella.ORX"));
    const struct
    {
        QString percorso;
        QString messaggio;
    } casi[] = {
        {percorso("sparito.ORX"), "File: \"" + percorso("sparito.ORX") + "\" inesistente."},
        // A folder with a project's name is no file either.
        {percorso("cartella.ORX"), "File: \"" + percorso("cartella.ORX") + "\" inesistente."},
    };
    for (const auto &c : casi) {
        prompts.messaggi.clear();
        finestre.chiamate.clear();
        ApriFileRecente(c.percorso);
        ASSERT_EQ(prompts.messaggi.size(), 1) << c.percorso.toStdString();
        EXPECT_EQ(prompts.messaggi[0].testo, c.messaggio);
        EXPECT_EQ(prompts.messaggi[0].titolo, TitoloProgramma);
        EXPECT_EQ(Prog.PercorsoProgetto, "/progetti/aperto.ORX");
        EXPECT_TRUE(finestre.chiamate.isEmpty()); // nothing read, nothing redrawn
    }
    // A blank entry of the list does nothing at all.
    prompts.messaggi.clear();
    ApriFileRecente(QStringLiteral("   "));
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(ComandiProgettoTest, RecentFileThatCannotBeRead)
{
    const QString file = crea("chiuso.ORX");
    QFile::setPermissions(file, QFileDevice::Permissions());
    {
        QFile prova(file);
        if (prova.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "this user reads files whatever their permissions";
    }
    ApriFileRecente(file);
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo, "File: \"" + file + "\" inesistente o non leggibile dal programma");
    EXPECT_EQ(Prog.PercorsoProgetto, "/progetti/aperto.ORX");
    EXPECT_EQ(finestre.chiamate, QStringList{"Dis_StatoProgetto"});
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The one question about a changed project, for every answer.
TEST_F(ComandiProgettoTest, SaveChangesQuestion)
{
    const QString salvato = percorso("salvato.ORX");
    const struct
    {
        const char *caso;
        QString progetto;   // the project's name
        Risposta risposta;  // the user's answer
        QString nomeScelto; // the save dialog's answer (unnamed project)
        Risposta attesa;
        bool scritto;       // the project file exists afterwards
    } casi[] = {
        {"annulla", salvato, Risposta::Annulla, {}, Risposta::Annulla, false},
        {"no", salvato, Risposta::No, {}, Risposta::No, false},
        {"sì, con nome", salvato, Risposta::Si, {}, Risposta::Si, true},
        // An unnamed project asks for a name; giving none keeps the project.
        {"sì, senza nome, dialogo annullato", QString(SenzaNome), Risposta::Si, QString(), Risposta::Annulla, false},
        {"sì, senza nome, nome dato", QString(SenzaNome), Risposta::Si, salvato, Risposta::Si, true},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QFile::remove(salvato);
        Prog.PercorsoProgetto = c.progetto;
        Prog.ProgettoModificato = 1;
        prompts.messaggi.clear();
        prompts.rispondi(c.risposta);
        if (c.progetto == SenzaNome)
            prompts.nomeFile(c.nomeScelto);
        EXPECT_EQ(ChiediSalvataggioModifiche(QStringLiteral("Salvare le modifiche al file: ")), c.attesa);
        ASSERT_FALSE(prompts.messaggi.isEmpty());
        EXPECT_EQ(prompts.messaggi[0].testo, "Salvare le modifiche al file: \"" + c.progetto + "\"");
        EXPECT_EQ(prompts.messaggi[0].pulsanti, Pulsanti::SiNoAnnulla);
        EXPECT_EQ(QFileInfo::exists(salvato), c.scritto);
        EXPECT_EQ(Prog.ProgettoModificato, c.scritto ? 0 : 1);
    }
}

} // namespace
