// The project commands: recent files that are missing or unreadable, the save-changes
// question, dialogs in the project folder and the project extension.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "FinestreDiProva.h"
#include "StatoProgramma.h"
#include "core/ComandiProgetto.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/tests/ProcessoLimitato.h"

#include <grp.h>
#include <unistd.h>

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
        // A folder with a project's name is no file either: told as what it is.
        {percorso("cartella.ORX"), "File: \"" + percorso("cartella.ORX")
                                       + "\" non è un file regolare (è una cartella): non si legge come progetto."},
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
    // Root reads every file whatever its permissions: the opening then runs in a child
    // process as an ordinary user, who may enter the test's folder but not read the file.
    const bool root = geteuid() == 0;
    if (root)
        QFile::setPermissions(m_dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                  | QFileDevice::ExeOther);
    enum
    {
        Riuscito,
        Utente,
        Messaggi,
        Testo,
        Progetto,
        Finestre
    };
    const int esito = ProcessoLimitato::esegui([&] {
        if (root && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            return int(Utente);
        QFile prova(file);
        if (prova.open(QIODevice::ReadOnly))
            return int(Utente);
        ApriFileRecente(file);
        if (prompts.messaggi.size() != 1)
            return int(Messaggi);
        if (prompts.messaggi[0].testo != "File: \"" + file + "\" inesistente o non leggibile dal programma")
            return int(Testo);
        if (Prog.PercorsoProgetto != "/progetti/aperto.ORX")
            return int(Progetto);
        return finestre.chiamate == QStringList{"Dis_StatoProgetto"} ? int(Riuscito) : int(Finestre);
    });
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(esito, Riuscito) << "1 utente, 2 numero dei messaggi, 3 testo, 4 progetto aperto, 5 finestre ridisegnate";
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
        bool scritto; // the project file exists afterwards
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

// "Nuovo" lets each input window with unrecorded edits ask first, in the order geometry,
// constraint, loads; a window whose question is cancelled stops it with the project kept.
// Once the new project is set up, the report window is told to leave the old report.
TEST_F(ComandiProgettoTest, NewProjectLetsTheInputWindowsAskFirst)
{
    finestre.modificato[size_t(Toggle::Geometria)] = 1;
    finestre.modificato[size_t(Toggle::Carichi)] = 1;
    finestre.modificato[size_t(Toggle::Vincolo)] = 0;

    finestre.registraModifiche = false; // the user cancels
    Prog.ProgettoModificato = 1;
    EXPECT_FALSE(NuovoProgetto());
    EXPECT_EQ(finestre.chiamate, QStringList{"domanda 1"});
    EXPECT_TRUE(prompts.messaggi.isEmpty()); // the project is not asked about
    EXPECT_EQ(Prog.PercorsoProgetto, "/progetti/aperto.ORX");

    finestre.chiamate.clear();
    finestre.registraModifiche = true;
    prompts.rispondi(Risposta::No);
    EXPECT_TRUE(NuovoProgetto());
    EXPECT_EQ(finestre.chiamate, (QStringList{"domanda 1", "domanda 3", "SelezionaParagrafi", "Dis_StatoProgetto"}));
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo, "Salvare le modifiche al file: \"/progetti/aperto.ORX\"");
    EXPECT_EQ(Prog.PercorsoProgetto, SenzaNome);
}

// The open and save dialogs start where the user keeps projects, never in the folder the
// program happens to run from.
TEST_F(ComandiProgettoTest, DialogsStartInTheProjectFolder)
{
    QDir().mkpath(percorso("lavori"));
    QDir().mkpath(percorso("vecchi"));
    const QString aperto = percorso("lavori/casa.ORX");
    const QString recente = percorso("vecchi/tetto.ORX");
    const QString sparito = percorso("sparita/nulla.ORX");
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString riserva = QFileInfo(documenti).isDir() ? documenti : QDir::homePath();
    const struct
    {
        const char *caso;
        QString progetto;
        QStringList recenti;
        QString apri;      // folder the open dialog starts in
        QString salvaCome; // what the save dialog starts from
    } casi[] = {
        // A named project: its own folder; save-as proposes its own name.
        {"progetto con nome", aperto, {recente}, percorso("lavori"), aperto},
        // An unnamed one: the folder of the last project whose folder still exists.
        // Save-as proposes "Senza Nome" with the project extension there.
        {"senza nome", QString(SenzaNome), {sparito, recente}, percorso("vecchi"),
         percorso("vecchi/Senza Nome.ORX")},
        // Nothing known: the user's documents, else the home folder.
        {"nulla di noto", QString(SenzaNome), {sparito}, riserva, riserva + "/Senza Nome.ORX"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Prog.PercorsoProgetto = c.progetto;
        for (int i = 0; i < Prog.ElencoRecenti.size(); ++i)
            Prog.ElencoRecenti[i] = c.recenti.value(i);
        prompts.partenze.clear();
        ApriSalvaProgetto(QStringLiteral("Apri"));         // cancelled
        ApriSalvaProgetto(QStringLiteral("SalvaConNome")); // cancelled
        ASSERT_EQ(prompts.partenze.size(), 2);
        EXPECT_EQ(prompts.partenze[0], c.apri);
        EXPECT_EQ(prompts.partenze[1], c.salvaCome);
        EXPECT_EQ(prompts.filtri.last(), "Progetti Orvanto-Velk (*.ORX);;Tutti i file (*)");
    }
}

// A name typed without an extension is saved as a project file, so that the open
// dialog lists it afterwards; a name with any extension is kept.
TEST_F(ComandiProgettoTest, SavedNameGetsTheProjectExtension)
{
    const struct
    {
        QString digitato;
        QString salvato;
    } casi[] = {
        {percorso("casa"), percorso("casa.ORX")},
        {percorso("casa."), percorso("casa.ORX")},
        {percorso("tetto.orx"), percorso("tetto.orx")},
        {percorso("copia.v2"), percorso("copia.v2")},
    };
    for (const auto &c : casi) {
        Prog.PercorsoProgetto = SenzaNome;
        prompts.nomeFile(c.digitato);
        EXPECT_TRUE(ApriSalvaProgetto(QStringLiteral("SalvaConNome")));
        EXPECT_EQ(Prog.PercorsoProgetto, c.salvato);
        EXPECT_TRUE(QFileInfo(c.salvato).isFile()) << c.salvato.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(percorso("casa")));
}

} // namespace
