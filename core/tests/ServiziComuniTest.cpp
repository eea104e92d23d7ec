// The shared routines: opening a document or address, the help file, the unsaved-edits
// guard, key=value texts, file names and the search in the program folder and PATH.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "StatoProgramma.h"
#include "TestSupport.h"
#include "FinestreDiProva.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "core/ServiziComuni.h"
#include "platform/SettingsStore.h"
#include "platform/ShellOpen.h"

namespace {

// Fixture for the shared routines. It sends desktop open requests to a scripted opener, points the
// program folder at the test's temporary folder, and saves PATH so that a test may change it.
class ServiziComuni : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        // The base state is set up before anything here is changed.
        StatoProgramma::SetUp();
        // The routines reach the desktop only through ShellOpen's instance. Requests therefore
        // collect in shell.richieste, and each answer is taken from shell.risultati.
        ShellOpen::setInstance(&shell);
        // Relative names and the help file are looked up in DirLavoro, so they resolve to files
        // that crea makes in m_dir.
        Prog.DirLavoro = m_dir.path();
        // PATH is saved now so that TearDown can put it back after SearchInProgramFolderThenPath
        // rewrites it.
        m_path = qgetenv("PATH");
    }
    // Undoes SetUp in reverse order.
    void TearDown() override
    {
        qputenv("PATH", m_path);
        // The opener is a member of the fixture, so the instance is cleared before the fixture
        // goes away.
        ShellOpen::setInstance(nullptr);
        StatoProgramma::TearDown();
    }
    // Writes a file under the test folder and returns its full path, making parent folders as
    // needed. The default is one byte because EsisteFile treats a 0-byte file as absent. A failed
    // open is reported, but the path is still returned.
    QString crea(const QString &nome, const QByteArray &contenuto = "x")
    {
        const QString p = percorso(nome);
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        return p;
    }

    ScriptedShellOpen shell;
    QByteArray m_path;
};

// Each case gives the opener one answer. It then checks that at most one URL was requested and at
// most one message shown. Only lower-case "http:" and "mailto:" addresses go to the desktop as
// written. Any other text is treated as a file name, checked for existence and sent as a
// local-file URL. A name holding blanks and ';' still reaches the opener as one whole URL. The
// cases with answers 31, 5 and 0 pin the message that goes with each of those codes.
TEST_F(ServiziComuni, OpenDocumentOrAddress)
{
    crea(QStringLiteral("Relazione.doc"));
    crea(QStringLiteral("a b; rm -rf ~.pdf"));
    const struct
    {
        const char *caso;
        QString percorso;
        int risultato;     // what the desktop answers
        QString richiesta; // URL asked for, empty when the desktop is not asked
        QString messaggio; // empty when nothing is shown
    } casi[] = {
        {"web address, no existence test", "http://www.example.com/aggiornamenti", ShellOpen::Aperto,
         "http://www.example.com/aggiornamenti", ""},
        {"mail address", "mailto:assistenza@example.com", ShellOpen::Aperto, "mailto:assistenza@example.com", ""},
        {"upper-case prefix is a file name, searched for", "HTTP://www.example.com", ShellOpen::Aperto, "",
         "Il file specificato non esiste nell'Archivio Server."},
        {"missing file", "Manca.pdf", ShellOpen::Aperto, "", "Il file specificato non esiste nell'Archivio Server."},
        {"relative name taken from the program folder", "Relazione.doc", ShellOpen::Aperto,
         QUrl::fromLocalFile(m_dir.filePath("Relazione.doc")).toString(), ""},
        {"blanks and shell characters stay inside one argument", "a b; rm -rf ~.pdf", ShellOpen::Aperto,
         QUrl::fromLocalFile(m_dir.filePath("a b; rm -rf ~.pdf")).toString(), ""},
        {"no associated program", "Relazione.doc", 31, QUrl::fromLocalFile(m_dir.filePath("Relazione.doc")).toString(),
         "Nessun Programma installato nel PC è dedicato ad aprire file con estensione .DOC"},
        {"access denied", "Relazione.doc", 5, QUrl::fromLocalFile(m_dir.filePath("Relazione.doc")).toString(),
         "Accesso negato"},
        {"call failed outright", "http://x", 0, "http://x", "Errore non individuabile nell'apertura del File"},
    };
    for (const auto &c : casi) {
        // Reset for every case, so each check sees only this call's request and message.
        shell.richieste.clear();
        shell.risultati = {c.risultato};
        prompts.messaggi.clear();
        Apri_FileAssociato(c.percorso, VoceApertura::LogoTestata);
        if (c.richiesta.isEmpty()) {
            EXPECT_TRUE(shell.richieste.isEmpty()) << c.caso;
        } else {
            // ASSERT leaves the test, so [0] below is never read on an empty list.
            ASSERT_EQ(shell.richieste.size(), 1) << c.caso;
            EXPECT_EQ(shell.richieste[0].toString(), c.richiesta) << c.caso;
        }
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << c.caso;
        } else {
            // Here too, ASSERT keeps messaggi[0] from being read on an empty list.
            ASSERT_EQ(prompts.messaggi.size(), 1) << c.caso;
            // A failure of the opener is followed by where the file is and what to do.
            EXPECT_TRUE(prompts.ultimoTesto().startsWith(c.messaggio)) << c.caso << ": " << prompts.ultimoTesto().toStdString();
            EXPECT_EQ(prompts.messaggi[0].titolo, TitoloProgramma) << c.caso;
        }
    }
}

// With no help file, one message is shown with a fixed title and no icon, plus one beep. The text
// names the expected path next to the program and is compared exactly, including its "\r" and
// "\r\n". Once the file exists, it is opened as a local-file URL.
TEST_F(ServiziComuni, HelpFileNextToTheProgram)
{
    // None anywhere: reported, nothing opened.
    Apri_Help();
    // The same path appears in the error text and later in the URL.
    const QString accanto = m_dir.filePath(QStringLiteral("Orvanto.html"));
    EXPECT_TRUE(shell.richieste.isEmpty());
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].titolo, "ERRORE SISTEMA SOFTWARE");
    EXPECT_EQ(prompts.messaggi[0].icona, Icona::Nessuna);
    EXPECT_EQ(prompts.ultimoTesto(),
              "Impossibile aprire file di Help.\n\nIl file distribuito con il programma: \r" + accanto
                  + "\r\nnon esiste.\n\nCopiare tale file nella directory di installazione del software o "
                    "reinstallare lo stesso.\n");
    EXPECT_EQ(prompts.beeps, 1);

    // Next to the program.
    crea(QStringLiteral("Orvanto.html"));
    // prompts is not cleared, so only the opener's requests are checked after this call.
    Apri_Help();
    ASSERT_EQ(shell.richieste.size(), 1);
    EXPECT_EQ(shell.richieste[0], QUrl::fromLocalFile(accanto));
}

TEST_F(ServiziComuni, UnsavedEditsGuard)
{
    // Counts the questions put to the input windows.
    struct Finestre : TestSupport::FinestreDiProva
    {
        // mutable because LeggiModificato is const.
        mutable int domande = 0;
        // Counts each question and then defers to the base, so the flags in modificato are still
        // what gets returned.
        std::optional<qint16> LeggiModificato(Toggle t) const override
        {
            ++domande;
            return FinestreDiProva::LeggiModificato(t);
        }
    } finestre;
    const SostituzioneFinestre sostituzione(finestre);
    // Indexes 1, 2 and 3 are the geometry, constraint and loads windows, in the order their names
    // are listed.
    auto &aperte = finestre.premuti;
    auto &modificato = finestre.modificato;
    int &domande = finestre.domande;

    const QString testa =
        QStringLiteral("Impossibile Procedere.\nOccorre prima Registrare e/o Annullare le modifiche apportate a:\n");
    const struct
    {
        const char *caso;
        bool geo, vin, car; // windows open
        qint16 mg, mv, mc;  // their Modificato
        bool atteso;
        QString nomi; // names after the heading
    } casi[] = {
        {"all closed, flags ignored", false, false, false, 1, 1, 1, true, ""},
        {"all open, nothing edited", true, true, true, 0, 0, 0, true, ""},
        {"geometry only", true, true, false, 1, 0, 1, false, "Geometria del Solaio"},
        {"constraint and loads", false, true, true, 1, 1, 1, false, "Tipo di Vincolo\nAnalisi dei Carichi"},
        {"all three", true, true, true, 1, 1, 1, false, "Geometria del Solaio\nTipo di Vincolo\nAnalisi dei Carichi"},
    };
    for (const auto &c : casi) {
        // The comma operator sets all three in one statement.
        aperte[1] = c.geo, aperte[2] = c.vin, aperte[3] = c.car;
        modificato[1] = c.mg, modificato[2] = c.mv, modificato[3] = c.mc;
        domande = 0;
        // Starts non-empty to show that the guard overwrites it: empty on success, heading plus
        // names on failure. In "constraint and loads", geometry is closed, so its flag of 1 is
        // ignored. Two windows are asked, and the two names follow the heading joined by "\n".
        QString messaggio = QStringLiteral("vecchio");
        EXPECT_EQ(Controlla_ModificheInSospeso(messaggio), c.atteso) << c.caso;
        EXPECT_EQ(messaggio, c.atteso ? QString() : testa + c.nomi) << c.caso;
        EXPECT_EQ(domande, int(c.geo) + int(c.vin) + int(c.car)) << c.caso; // a closed window is never asked
    }
    // The guard only fills the text; it never shows a message itself.
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

// The key is matched case-sensitively, with or without its leading "|". The value runs up to the
// next "|", so a text with no closing "|" gives nothing. Vero and Falso come back as True and
// False. The grouped 16.711.680 and 16 711 680 both return 16711680, while 16.711.681 is returned
// as written.
TEST(EstraiValoreCampo, KeyValueTexts)
{
    const struct
    {
        const char *chiave, *testo;
        QVariant atteso; // invalid = nothing
    } casi[] = {
        {"|Minor=", "|Major=2|Minor=1|", QString("1")},
        {"|Major=", "|Major=2|Minor=1|", QString("2")},
        {"|Minor=", "|Major=2|Minor=1", QVariant()},     // no closing "|"
        {"|Revision=", "|Major=2|Minor=1|", QVariant()}, // key missing
        {"|minor=", "|Major=2|Minor=1|", QVariant()},    // case counts
        {"|Data=", "|Data=|Major=2|", QString("")},      // an empty value is a text
        {"|Nuova=", "|Nuova=Vero|", QString("True")},
        {"|Nuova=", "|Nuova=Falso|", QString("False")},
        {"|Nuova=", "|Nuova=vero|", QString("vero")}, // exact comparison only
        {"|Colore=", "|Colore=16.711.680|", QString("16711680")},
        {"|Colore=", "|Colore=16 711 680|", QString("16711680")},
        {"|Colore=", "|Colore=16.711.681|", QString("16.711.681")},
        {"Minor=", "|Major=2|Minor=1|", QString("1")}, // key without the leading "|"
        {"Minor=", "Minor=|", QString("")},
        {"a|b=", "a|b=3|", QVariant()}, // the "|" inside the key closes nothing
        {"", "|Major=2|", QVariant()},
    };
    for (const auto &c : casi) {
        const Valore v = Estrai_ValoreCampo(QString::fromUtf8(c.chiave), QString::fromUtf8(c.testo));
        // Validity is checked on its own so that an empty text and no value at all cannot be
        // confused by the equality below.
        EXPECT_EQ(v.isValid(), c.atteso.isValid()) << c.chiave << " in " << c.testo;
        EXPECT_EQ(v, c.atteso) << c.chiave << " in " << c.testo;
    }
}

// EsisteFile is true only for a file with at least one byte. An empty file, a missing one, a
// folder and an empty path all give false. EstraiNomeFile keeps what follows the last "/". A "\"
// is not a separator, so a backslash path is returned whole.
TEST_F(ServiziComuni, FileNameHelpers)
{
    // The "cad" subfolder also shows that crea makes missing folders.
    const QString pieno = crea(QStringLiteral("cad/VelkCad"));
    const QString vuoto = crea(QStringLiteral("vuoto.txt"), QByteArray());
    const struct
    {
        QString percorso;
        bool esiste;
    } esistenza[] = {
        {pieno, true},
        {vuoto, false}, // 0 bytes
        {percorso("manca.txt"), false},
        {m_dir.path(), false}, // a folder
        {QString(), false},
    };
    for (const auto &c : esistenza)
        EXPECT_EQ(EsisteFile(c.percorso), c.esiste) << c.percorso.toStdString();

    const struct
    {
        const char *percorso, *nome;
    } nomi[] = {
        {"/opt/velk/bin/VelkCad", "VelkCad"},
        {"VelkCad", "VelkCad"}, // no "/": unchanged
        {"/opt/velk/", ""},
        {"", ""},
        {"C:\\Velk\\cad.exe", "C:\\Velk\\cad.exe"},
    };
    for (const auto &c : nomi)
        EXPECT_EQ(EstraiNomeFile(QString::fromUtf8(c.percorso)), QString::fromUtf8(c.nome)) << c.percorso;
}

// bin1 exists but holds only another file. bin2 keeps its trailing "/", so the expected result
// bin2 + name has exactly one separator.
TEST_F(ServiziComuni, SearchInProgramFolderThenPath)
{
    const QString bin1 = percorso(QStringLiteral("bin1"));
    const QString bin2 = percorso(QStringLiteral("bin2/"));
    crea(QStringLiteral("bin2/VelkCad"));
    crea(QStringLiteral("bin1/altro"));
    crea(QStringLiteral("Programma"));
    QDir().mkpath(bin1);
    const QString sep = QDir::listSeparator();

    // Program folder first.
    qputenv("PATH", (bin2 + sep + bin1).toLocal8Bit());
    // The program folder wins even though both PATH folders come before it in the list.
    EXPECT_EQ(CercaFilePercorso(QStringLiteral("Programma")), m_dir.filePath("Programma"));
    // Then the first folder of the search list that holds it; empty and relative entries are skipped.
    qputenv("PATH", (sep + "bin2" + sep + bin1 + sep + bin2).toLocal8Bit());
    EXPECT_EQ(CercaFilePercorso(QStringLiteral("VelkCad")), bin2 + "VelkCad");
    // Nowhere.
    EXPECT_EQ(CercaFilePercorso(QStringLiteral("Manca")), QString());
    // An empty PATH leaves only the program folder, which lacks this file.
    qputenv("PATH", QByteArray());
    EXPECT_EQ(CercaFilePercorso(QStringLiteral("VelkCad")), QString());

    // The current folder is not searched.
    const QString corrente = QDir::currentPath();
    // bin2 holds the file, yet making it the current folder finds nothing.
    QDir::setCurrent(bin2);
    EXPECT_EQ(CercaFilePercorso(QStringLiteral("VelkCad")), QString());
    // Restored even after a failed EXPECT, since EXPECT does not leave the test.
    QDir::setCurrent(corrente);
    // None of the searches shows a message, whether it finds the file or not.
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

} // namespace
