// Before a file is written under a name the user did not choose: what is there decides
// whether the user is asked, and only Yes allows replacing a file the program did not write.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/SostituzioneFile.h"

namespace {

using SostituzioneFileTest = TestSupport::Sandbox;

TEST_F(SostituzioneFileTest, OnlyAFileNotOursIsAskedAbout)
{
    // The program's files start with "NOSTRO".
    const FileRiconosciuto nostro = [](const QByteArray &inizio) { return inizio.startsWith("NOSTRO"); };
    ASSERT_TRUE(QDir().mkpath(percorso("cartella")));
    const struct
    {
        const char *caso;
        const char *nome;
        const char *contenuto; // nullptr: nothing written there
        bool domanda;          // the user is asked
        Risposta risposta;
        bool consentito;
    } casi[] = {
        {"nessun file", "nuovo.txt", nullptr, false, Risposta::No, true},
        {"file del programma", "nostro.txt", "NOSTRO e il resto", false, Risposta::No, true},
        {"file dell'utente, No", "note.txt", "le mie note", true, Risposta::No, false},
        {"file dell'utente, Si", "note.txt", "le mie note", true, Risposta::Si, true},
        {"file vuoto", "vuoto.txt", "", true, Risposta::No, false},
        // Read only 6 bytes: a file that holds the mark further on is not ours.
        {"segno dopo l'inizio", "dopo.txt", "xNOSTRO", true, Risposta::No, false},
        // The save itself refuses a folder and says why: nothing to ask.
        {"una cartella", "cartella", nullptr, false, Risposta::No, true},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        if (c.contenuto) {
            QFile f(percorso(c.nome));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.contenuto);
        }
        prompts.messaggi.clear();
        prompts.rispondi(c.risposta);
        EXPECT_EQ(SostituzioneConsentita(percorso(c.nome), 6, nostro, QStringLiteral("il disegno"),
                                         QStringLiteral("Prova")),
                  c.consentito);
        ASSERT_EQ(prompts.messaggi.size(), c.domanda ? 1 : 0);
        if (c.domanda) {
            EXPECT_TRUE(prompts.messaggi[0].testo.contains(QDir::toNativeSeparators(percorso(c.nome))));
            EXPECT_TRUE(prompts.messaggi[0].testo.contains(QStringLiteral("il disegno")));
            EXPECT_EQ(prompts.messaggi[0].pulsanti, Pulsanti::SiNo);
            EXPECT_EQ(prompts.messaggi[0].titolo, QStringLiteral("Prova"));
        }
        prompts.risposte.clear();
        // Asking changes nothing on the disk.
        if (c.contenuto) {
            QFile f(percorso(c.nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray(c.contenuto));
        }
    }
}

} // namespace
