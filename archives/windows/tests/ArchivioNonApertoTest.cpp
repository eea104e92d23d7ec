// An archive that could not be opened at start-up (a folder in its file's place, a file that
// is not an archive, a journal beside it that cannot be used; the offer to replace it
// declined): each verb of its list says once which archive, its file and the cause, and the
// list's caption names the file.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "FinestreDiProva.h"
#include "TestSupport.h"
#include "archives/AvvioArchivi.h"
#include "archives/ModPemora.h"
#include "archives/modLutria_Gen.h"
#include "archives/windows/FrmListaAcciaio.h"
#include "archives/windows/FrmListaSezProf.h"
#include "core/ArchiviLavoro.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"

using namespace Qt::StringLiterals;

namespace {

// Runs each archive's start-up against a spoilt working file and checks what its list then says.
// SetUp points the program folder and the user data folder into the sandbox, copies both
// definition files there and shows an MDI area to hold the lists. TearDown reverses this: it
// unloads both lists, flushes deferred deletes, drops the area, closes both databases and restores
// the folders. Both lists and databases are also closed after each archive and fault pair, so each
// pair starts from a fresh start-up.
class ArchivioNonApertoTest : public TestSupport::Sandbox
{
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        // Saved so that TearDown can put the working folder back for later tests.
        m_dirLavoro = Prog.DirLavoro;
        Prog.DirLavoro = percorso("programma");
        ASSERT_TRUE(QDir().mkpath(Prog.DirLavoro));
        // The definition files must be in the redirected program folder, since Prog.DirLavoro no
        // longer points at PROGRAM_DIR.
        ASSERT_TRUE(QFile::copy(PROGRAM_DIR "/ArchMatVelk.DEF", QDir(Prog.DirLavoro).filePath("ArchMatVelk.DEF")));
        ASSERT_TRUE(QFile::copy(PROGRAM_DIR "/ArchSezVelk.DEF", QDir(Prog.DirLavoro).filePath("ArchSezVelk.DEF")));
        ImpostaCartellaDatiUtente(percorso("dati"));
        area = std::make_unique<QMdiArea>();
        area->resize(1000, 700);
        area->show();
    }
    void TearDown() override
    {
        FrmListaAcciaio::scarica();
        FrmListaSezProf::scarica();
        // Windows scheduled with deleteLater are destroyed here, while the area that holds them
        // still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        area.reset();
        ChiudiDatabase_Materiali();
        ChiudiDatabase_Sezioni();
        ImpostaCartellaDatiUtente(QString());
        Prog.DirLavoro = m_dirLavoro;
        Sandbox::TearDown();
    }

    std::unique_ptr<QMdiArea> area;
    TestSupport::FinestreDiProva finestre;
    // Declared after finestre because members are built in declaration order, so finestre exists
    // before sostituzione takes it.
    SostituzioneFinestre sostituzione{finestre};
    QString m_dirLavoro;
};

TEST_F(ArchivioNonApertoTest, EveryVerbOfTheListNamesTheArchiveItsFileAndTheCause)
{
    const struct
    {
        const char *nome;
        const char *file;    // the working file, in the user's data folder
        const char *archivio; // as the start-up messages name it
        void (*avvio)();
        std::function<FinestraListaArchivio *(QMdiArea *)> lista;
        std::function<QString(FinestraListaArchivio *)> didascalia;
        const char *titolo; // of the list's read errors
    } archivi[] = {
        {"steels", "MaterialiVelk.QMZ", "database dei materiali", ApriDatabase_MaterialiVelk,
         [](QMdiArea *a) { return FrmListaAcciaio::mostra(a); },
         [](FinestraListaArchivio *w) { return static_cast<FrmListaAcciaio *>(w)->Text1->text(); },
         "Lettura Database Acciaio"},
        {"sections", "SezioniVelk.QSZ", "database dei Profili", ApriDatabase_SezioniVelk,
         [](QMdiArea *a) { return FrmListaSezProf::mostra(a); },
         [](FinestraListaArchivio *w) { return static_cast<FrmListaSezProf *>(w)->Text2->text(); }, "Orvanto"},
    };
    const struct
    {
        const char *nome;
        std::function<void(const QString &file)> guasta;
        const char *causa; // what the message says of it
    } guasti[] = {
        {"folder", [](const QString &f) { ASSERT_TRUE(QDir().mkpath(f)); }, "non è un file regolare (è una cartella)"},
        {"random bytes",
         [](const QString &f) {
             QFile g(f);
             ASSERT_TRUE(g.open(QIODevice::WriteOnly));
             QByteArray b;
             // A fixed pattern of 4096 bytes: i = 0 gives 11 and i = 1 gives 84. Every run writes
             // the same content, which is not an archive.
             for (int i = 0; i < 4096; ++i)
                 b.append(char((i * 73 + 11) % 251));
             g.write(b);
         },
         "non è un archivio leggibile dal programma"},
        {"unusable journal",
         [](const QString &f) {
             // A usable archive is put in the file's place, so that the only fault left is the
             // journal.
             ASSERT_TRUE(QFile::copy(f.endsWith(u"QMZ"_s) ? PROGRAM_DIR "/ArchMatVelk.DEF" : PROGRAM_DIR "/ArchSezVelk.DEF",
                                     f));
             // Owner read and write, so that the file's own permissions are not the cause
             // reported.
             QFile(f).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
             // A folder named after the journal stands where the journal would be, for example
             // MaterialiVelk.QMZ-journal.
             ASSERT_TRUE(QDir().mkpath(f + u"-journal"_s));
         },
         "il file temporaneo che l'archivio usa per registrare le modifiche"},
    };
    const struct
    {
        int pulsante;
        const char *nome;
    } verbi[] = {{2, "Nuovo"}, {3, "Visualizza"}, {4, "Modifica"}, {5, "Elimina"}};

    for (const auto &a : archivi)
        for (const auto &g : guasti) {
            SCOPED_TRACE(std::string(a.nome) + ", " + g.nome);
            const QString file = QDir(percorso("dati")).filePath(QString::fromUtf8(a.file));
            // Cleared for every pair, so that the previous pair's spoilt file does not remain.
            QDir(percorso("dati")).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(percorso("dati")));
            g.guasta(file);
            // Queued before start-up. If no offer comes, it is cleared just after start-up, so it
            // cannot answer a later prompt.
            prompts.rispondi(Risposta::No); // the offer to replace it, where it comes
            a.avvio();
            prompts.risposte.clear();
            // Start-up's own messages are dropped, so that only the list's messages are counted.
            prompts.messaggi.clear();

            FinestraListaArchivio *w = a.lista(area.get());
            // The caption must give the full path in double quotes.
            EXPECT_TRUE(a.didascalia(w).contains(u"\""_s + file + u"\""_s)) << a.didascalia(w).toStdString();
            for (const auto &v : verbi) {
                SCOPED_TRACE(v.nome);
                // Cleared for each verb, so that the count of one proves that this verb gave
                // exactly one message.
                prompts.messaggi.clear();
                w->pulsante(v.pulsante)->trigger();
                ASSERT_EQ(prompts.messaggi.size(), 1);
                const QString testo = prompts.messaggi[0].testo;
                EXPECT_TRUE(testo.contains(QString::fromUtf8(a.archivio))) << testo.toStdString();
                EXPECT_TRUE(testo.contains(file)) << testo.toStdString();
                EXPECT_TRUE(testo.contains(QString::fromUtf8(g.causa))) << testo.toStdString();
                EXPECT_EQ(prompts.messaggi[0].titolo, QString::fromUtf8(a.titolo));
            }
            // The list windows are unloaded before the databases are closed. The next pair's
            // start-up then opens everything again.
            FrmListaAcciaio::scarica();
            FrmListaSezProf::scarica();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ChiudiDatabase_Materiali();
            ChiudiDatabase_Sezioni();
        }
}

} // namespace
