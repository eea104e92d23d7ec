// Control and shell routines of the library's windows: combo-box searches, selecting a
// box's text and opening files with the system's programs.
#include "InterfacciaFinestra.h"
#include "ModuloDLLModelliStampa.h"

#include "platform/Prompts.h"
#include "platform/ShellOpen.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ModuloDLL, CercaInComboTrovaLInizioDellaVoce)
{
    QComboBox zoom;
    zoom.addItems({QStringLiteral("Adatta"), QStringLiteral("200 %"), QStringLiteral("100 %"), QStringLiteral("10 %"),
                   QStringLiteral("adattata")});
    struct Caso
    {
        const char *testo;
        int indice; // -1: nothing selected
    } casi[] = {
        {"100 %", 2},  {"10", 2},       // the first entry after the first that begins with it
        {"20", 1},     {"ADATTATA", 4}, // any case
        {"Adatta", 4},                  // the search reaches the first entry last
        {"300", -1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        zoom.setCurrentIndex(0);
        EXPECT_EQ(CercaInCombo(QString::fromUtf8(c.testo), zoom), c.indice >= 0);
        EXPECT_EQ(zoom.currentIndex(), c.indice);
    }
    QComboBox soloPrima;
    soloPrima.addItems({QStringLiteral("100 %"), QStringLiteral("50 %")});
    EXPECT_TRUE(CercaInCombo(QStringLiteral("100"), soloPrima));
    EXPECT_EQ(soloPrima.currentIndex(), 0);
    QComboBox vuota;
    EXPECT_FALSE(CercaInCombo(QStringLiteral("1"), vuota));
}

TEST(ModuloDLL, SelezionaTestoSelezionaTutto)
{
    QLineEdit box(QStringLiteral("12,50"));
    box.setEnabled(false); // cannot take the focus: the text is selected all the same
    SelezionaTesto(box);
    EXPECT_EQ(box.selectedText(), QStringLiteral("12,50"));
}

class ApriFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Prompts::setInstance(&prompts);
        ShellOpen::setInstance(&shell);
    }
    void TearDown() override
    {
        Prompts::setInstance(nullptr);
        ShellOpen::setInstance(nullptr);
    }
    ScriptedPrompts prompts;
    ScriptedShellOpen shell;
    QTemporaryDir dir;
};

TEST_F(ApriFileTest, IndirizziEFileMancanti)
{
    ApriFile(QStringLiteral("http://example.invalid/pagina"));
    ApriFile(QStringLiteral("mailto:ufficio@example.invalid"));
    ASSERT_EQ(shell.richieste.size(), 2); // no existence test for addresses
    EXPECT_EQ(shell.richieste.at(0), QUrl(QStringLiteral("http://example.invalid/pagina")));
    EXPECT_TRUE(prompts.messaggi.isEmpty());

    // In capitals it is taken for a file name, which does not exist: the shell is never asked.
    ApriFile(QStringLiteral("HTTP://example.invalid/pagina"));
    ApriFile(dir.filePath(QStringLiteral("manca.dxf")));
    ApriFile(dir.path()); // a folder is not a file
    EXPECT_EQ(shell.richieste.size(), 2);
    ASSERT_EQ(prompts.messaggi.size(), 3);
    for (const auto &m : prompts.messaggi)
        EXPECT_EQ(m.testo, QStringLiteral("Il file specificato non esiste nell'Archivio Server."));
    EXPECT_EQ(prompts.beeps, 3);
}

TEST_F(ApriFileTest, RisultatiDellApertura)
{
    const QString file = dir.filePath(QStringLiteral("Disegno con spazi.dxf"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    struct Caso
    {
        int risultato;         // the answer known at once
        int tardivo;           // the failure that comes later, once the request went out; 0: none
        const char *messaggio; // nullptr: no message
    } casi[] = {
        {ShellOpen::Aperto, 0, nullptr},
        {31, 0, "Nessun Programma installato nel PC è dedicato ad aprire file con estensione .DXF"},
        {2, 0, "File non trovato."},
        {5, 0, "Accesso negato"},
        {32, 0, "DLL not found"},
        {0, 0, "Errore non individuabile nell'apertura del File"},
        {17, 0, "Errore non individuabile nell'apertura del File"},
        // The opener gave up after the request went out: said as well, whenever it comes.
        {ShellOpen::Aperto, 31, "Nessun Programma installato nel PC è dedicato ad aprire file con estensione .DXF"},
        {ShellOpen::Aperto, 2, "File non trovato."},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.risultato);
        SCOPED_TRACE(c.tardivo);
        prompts.messaggi.clear();
        shell.richieste.clear();
        shell.inCorso.clear();
        shell.risultati = {c.risultato};
        ApriFile(file);
        // The path travels as one local-file URL, blanks and all.
        ASSERT_EQ(shell.richieste.size(), 1);
        EXPECT_EQ(shell.richieste.first().toLocalFile(), file);
        if (c.tardivo) {
            EXPECT_TRUE(prompts.messaggi.isEmpty());
            ASSERT_EQ(shell.inCorso.size(), 1);
            shell.inCorso.first()(c.tardivo);
        }
        if (c.messaggio) {
            ASSERT_EQ(prompts.messaggi.size(), 1);
            // The reason, then where the file is and what to do.
            const QString testo = prompts.messaggi.first().testo;
            EXPECT_TRUE(testo.startsWith(QString::fromUtf8(c.messaggio))) << testo.toStdString();
            EXPECT_TRUE(testo.contains(file)) << testo.toStdString();
            EXPECT_EQ(prompts.messaggi.first().titolo, TitoloLibreria);
        } else {
            EXPECT_TRUE(prompts.messaggi.isEmpty());
        }
    }
}

} // namespace
