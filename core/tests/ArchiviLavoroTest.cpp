// The working archives: where they live, a present file left alone, a missing one copied
// once from the shipped copy, and the messages when that fails.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "FinestreDiProva.h"
#include "core/Finestre.h"
#include "core/ArchiviLavoro.h"

TEST(PercorsoRadiceUnita, DriveRootRule)
{
    const struct
    {
        const char *cartella, *atteso;
    } casi[] = {
        {"C:\\", "C:\\MaterialiVelk.QMZ"},             // a drive root: one separator
        {"D:\\Programmi\\X", "D:\\MaterialiVelk.QMZ"}, // the root, not the program folder
        {"D:/Programmi/X", "D:/MaterialiVelk.QMZ"},
        {"\\\\server\\share\\prog", "\\\\\\MaterialiVelk.QMZ"}, // a share gives a path that cannot be made
    };
    for (const auto &c : casi)
        EXPECT_EQ(PercorsoRadiceUnita(c.cartella, "MaterialiVelk.QMZ"), QString(c.atteso)) << c.cartella;
}

class ArchiviLavoroTest : public TestSupport::Sandbox
{
protected:
    void SetUp() override { Sandbox::SetUp(); }
    void TearDown() override { Sandbox::TearDown(); }
    DescrizioneArchivio archivio()
    {
        return {percorso("lavoro/MaterialiVelk.QMZ"), percorso("prog/ArchMatVelk.DEF"),
                "Impossibile gestire il database dei materiali.", "ERRORE CREAZIONE DATABASE MATERIALI", 5};
    }
    static void scrivi(const QString &path, const QByteArray &data)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    static QByteArray leggi(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TestSupport::FinestreDiProva finestre;
    SostituzioneFinestre sostituzione{finestre};
    QList<QPair<int, bool>> &toggle = finestre.toggleMostrati;
};

TEST_F(ArchiviLavoroTest, WorkingFilePresentIsLeftUnchanged)
{
    const auto a = archivio();
    scrivi(a.percorsoLavoro, "mio");
    scrivi(a.percorsoDef, "distribuito");
    EXPECT_TRUE(PreparaArchivioLavoro(a));
    EXPECT_EQ(leggi(a.percorsoLavoro), "mio");
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(ArchiviLavoroTest, MissingWorkingFileIsCopiedOnce)
{
    const auto a = archivio();
    scrivi(a.percorsoDef, "distribuito");
    EXPECT_TRUE(PreparaArchivioLavoro(a));
    EXPECT_EQ(leggi(a.percorsoLavoro), "distribuito");
    scrivi(a.percorsoDef, "nuovo");
    EXPECT_TRUE(PreparaArchivioLavoro(a)); // the next start-up opens the copy
    EXPECT_EQ(leggi(a.percorsoLavoro), "distribuito");
    EXPECT_TRUE(toggle.isEmpty());
}

TEST_F(ArchiviLavoroTest, ShippedCopyMissing)
{
    const auto a = archivio();
    EXPECT_FALSE(PreparaArchivioLavoro(a));
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].titolo, "ERRORE SISTEMA SOFTWARE");
    EXPECT_EQ(prompts.messaggi[0].testo,
              "Impossibile gestire il database dei materiali.\n\nIl file distribuito con il programma: \r"
                  + a.percorsoDef
                  + "\r\nnon esiste.\n\nCopiare tale file nella directory di installazione del software o "
                    "reinstallare lo stesso.\n");
    EXPECT_EQ(prompts.beeps, 1);
    ASSERT_EQ(toggle.size(), 1);
    EXPECT_EQ(toggle[0], qMakePair(5, false));
    EXPECT_FALSE(QFileInfo::exists(a.percorsoLavoro));
}

TEST_F(ArchiviLavoroTest, CopyFailingShowsCreationMessage)
{
    auto a = archivio();
    scrivi(a.percorsoDef, "distribuito");
    // A file where the working folder should be: the copy cannot be made.
    scrivi(percorso("bloccato"), "x");
    a.percorsoLavoro = percorso("bloccato/MaterialiVelk.QMZ");
    EXPECT_FALSE(PreparaArchivioLavoro(a));
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].titolo, "ERRORE CREAZIONE DATABASE MATERIALI");
    EXPECT_TRUE(prompts.messaggi[0].testo.startsWith(
        "Impossibile gestire il database dei materiali.\n\nErrore nella inizializzazione dello stesso \r"
        + a.percorsoLavoro + "\r\n"));
    EXPECT_TRUE(prompts.messaggi[0].testo.endsWith("\n\n"));
    ASSERT_EQ(toggle.size(), 1);
    EXPECT_EQ(toggle[0], qMakePair(5, false));
}

// Qt tells why a copy failed in English; the message says it in Italian first.
TEST_F(ArchiviLavoroTest, FailedCopyIsExplainedInItalianBeforeTheSystemText)
{
    auto a = archivio();
    scrivi(a.percorsoDef, "distribuito");
    // A name the system refuses to make (longer than a file name may be): the copy fails.
    a.percorsoLavoro = percorso("lavoro/" + QString(300, u'M'));
    ASSERT_TRUE(QDir().mkpath(percorso("lavoro")));
    EXPECT_FALSE(PreparaArchivioLavoro(a));
    ASSERT_EQ(prompts.messaggi.size(), 1);
    const QString testo = prompts.messaggi[0].testo;
    const QString italiano = "\r\nLa copia del file distribuito non è riuscita";
    const QString sistema = "Dettaglio del sistema: ";
    ASSERT_TRUE(testo.contains(italiano)) << testo.toStdString();
    ASSERT_TRUE(testo.contains(sistema));
    EXPECT_LT(testo.indexOf(italiano), testo.indexOf(sistema));
    EXPECT_GT(testo.size(), testo.indexOf(sistema) + sistema.size() + 2); // the system's own words follow
}
