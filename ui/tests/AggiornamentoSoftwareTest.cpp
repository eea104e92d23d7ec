// The update check against a local test service: newer, same or older versions, bad
// answers, a silent service and one that cannot be reached.
#include <QNetworkProxy>
#include <QUrl>
#include <QUrlQuery>
#include <optional>
#include <gtest/gtest.h>

#include "ServizioProva.h"
#include "TestSupport.h"
#include "core/ControlloAggiornamenti.h"
#include "core/Programma.h"
#include "platform/SettingsStore.h"
#include "ui/AggiornamentoSoftware.h"

namespace {

class AggiornamentoTest : public TestSupport::Sandbox
{
protected:
    static constexpr int LimiteProva = 3000; // the test service answers at once
    void SetUp() override
    {
        Sandbox::SetUp();
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); // the test service is local
        SaveSetting(TitoloProgramma, SezioneAggiornamenti, ChiaveServizio, servizio.indirizzo());
        SaveSetting(TitoloProgramma, SezioneAggiornamenti, ChiaveAccesso, "prove");
        SaveSetting(TitoloProgramma, SezioneAggiornamenti, ChiavePaginaDownload, "https://download.example.org/");
    }
    static QString risposta(const VersioneProgramma &v, const QString &data = "01/06/2026")
    {
        return QStringLiteral("<html><body>|Major=%1|Minor=%2|Revision=%3|Data=%4|</body></html>")
            .arg(v.Major)
            .arg(v.Minor)
            .arg(v.Revision)
            .arg(data);
    }

    ServizioProva servizio;
    // The addresses handed to the desktop's open call.
    QStringList aperti() const
    {
        QStringList a;
        for (const QUrl &u : shell.richieste)
            a << (u.isLocalFile() ? u.toLocalFile() : u.toString());
        return a;
    }
};

TEST_F(AggiornamentoTest, NewerVersionOffersTheDownloadPage)
{
    servizio.corpo = risposta({2018, 1, 1}); // the running program is 2018.1.0
    prompts.rispondi(Risposta::Si);
    ControllaAggiornamenti(LimiteProva);

    // The query reached the service with its path and its text intact.
    ASSERT_TRUE(servizio.richiesta.startsWith("GET /Velk_Download/prove/update.php?strQuery="));
    const QUrl ricevuto("http://x" + QString::fromLatin1(servizio.richiesta.split(' ').at(1)));
    EXPECT_EQ(QUrlQuery(ricevuto).queryItemValue("strQuery", QUrl::FullyDecoded),
              "SELECT * FROM qk_LastVersion Where CodSoftware='Orvanto'");

    ASSERT_EQ(prompts.messaggi.size(), 1);
    const auto &m = prompts.messaggi.first();
    EXPECT_EQ(m.titolo, "Controlla gli Aggiornamenti");
    EXPECT_EQ(m.pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(m.icona, Icona::Informazione);
    EXPECT_EQ(m.testo,
              "Ti ringraziamo per utilizzare Orvanto\n\nLa Versione in tuo Possesso è la 2018.1.0"
              "\n\nDisponibile OnLine la Nuova Versione 2018.1.1"
              "\nPubblicata in data 01/06/2026\n\nScaricare Nuova Versione ?");
    EXPECT_EQ(aperti(), QStringList{"https://download.example.org/"});
}

TEST_F(AggiornamentoTest, AnsweringNoOpensNothing)
{
    const VersioneProgramma c = VersioneCorrente();
    servizio.corpo = risposta({qint16(c.Major + 1), 0, 0});
    prompts.rispondi(Risposta::No);
    ControllaAggiornamenti(LimiteProva);
    EXPECT_EQ(prompts.messaggi.size(), 1);
    EXPECT_TRUE(aperti().isEmpty());
}

TEST_F(AggiornamentoTest, SameOrOlderVersionIsUpToDate)
{
    const VersioneProgramma c = VersioneCorrente();
    const VersioneProgramma casi[] = {c, {c.Major, c.Minor, qint16(c.Revision - 1)}, {qint16(c.Major - 1), 99, 99}};
    for (const VersioneProgramma &v : casi) {
        prompts.messaggi.clear();
        servizio.corpo = risposta(v);
        ControllaAggiornamenti(LimiteProva);
        ASSERT_EQ(prompts.messaggi.size(), 1) << v.testo().toStdString();
        EXPECT_EQ(prompts.ultimoTesto(), "La Versione in tuo Possesso di Orvanto è aggiornata.");
        EXPECT_EQ(prompts.messaggi.first().icona, Icona::Informazione);
    }
    EXPECT_TRUE(aperti().isEmpty());
}

TEST_F(AggiornamentoTest, MalformedOrEmptyAnswerIsAReadFailure)
{
    for (const char *corpo :
         {"<html><body>Servizio in manutenzione</body></html>", "", "|Major=2|Minor=x|Revision=0|"}) {
        prompts.messaggi.clear();
        servizio.corpo = QString::fromUtf8(corpo);
        ControllaAggiornamenti(LimiteProva);
        ASSERT_EQ(prompts.messaggi.size(), 1) << corpo;
        EXPECT_EQ(prompts.ultimoTesto(), "Problemi nella lettura del Server\n\nRiprovare più tardi") << corpo;
        EXPECT_EQ(prompts.messaggi.first().icona, Icona::Critico);
    }
}

TEST_F(AggiornamentoTest, SilentServiceEndsAtTheTimeLimit)
{
    // The service never answers: only the time limit ends the check (a hang shows as the
    // test's time-out in ctest).
    servizio.muto = true;
    ControllaAggiornamenti(200);
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.ultimoTesto(), "Problemi nella lettura del Server\n\nRiprovare più tardi");
}

TEST_F(AggiornamentoTest, UnreachableOrUnsetServiceCannotConnect)
{
    quint16 porta;
    {
        QTcpServer chiuso; // a port that nobody listens on any more
        chiuso.listen(QHostAddress::LocalHost);
        porta = chiuso.serverPort();
    }
    SaveSetting(TitoloProgramma, SezioneAggiornamenti, ChiaveServizio,
                QStringLiteral("http://127.0.0.1:%1").arg(porta));
    ControllaAggiornamenti(LimiteProva);
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_TRUE(prompts.ultimoTesto().startsWith("Impossibile connettersi al Server\n\n"));
    EXPECT_TRUE(
        prompts.ultimoTesto().endsWith("\n\nAssicurarsi di essere connessi ad internet\noppure\nRiprovare più tardi."));

}

// The settings hold no service address, or one that is none: the user is told which settings
// to set (the file, the program's section "Aggiornamenti" and its three keys), not to check the
// connection; nothing is asked of any service.
TEST_F(AggiornamentoTest, AServiceNotSetNamesTheSettingsToSet)
{
    const QString chiavi = "\n\nPer controllare gli aggiornamenti, nel file delle impostazioni\n"
        + SettingsStore::instance().filePath()
        + "\nimpostare per il programma \"Orvanto\" la sezione \"Aggiornamenti\", chiavi:\n"
          "Servizio: indirizzo del servizio di aggiornamento (https://host oppure https://host:porta);\n"
          "Accesso: percorso di accesso al servizio;\n"
          "PaginaDownload: indirizzo della pagina di download.";
    const struct
    {
        const char *caso;
        std::optional<QString> servizio; // none: the key is not in the settings
        QString motivo;
    } casi[] = {
        {"chiave assente", std::nullopt, "Indirizzo del servizio di aggiornamento non impostato."},
        {"vuoto", "", "Indirizzo del servizio di aggiornamento non impostato."},
        {"spazi", "   ", "Indirizzo del servizio di aggiornamento non impostato."},
        {"altro schema", "ftp://host.example",
         "Indirizzo del servizio di aggiornamento non valido: ftp://host.example"},
        {"senza schema", "aggiornamenti", "Indirizzo del servizio di aggiornamento non valido: aggiornamenti"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        prompts.messaggi.clear();
        if (c.servizio)
            SaveSetting(TitoloProgramma, SezioneAggiornamenti, ChiaveServizio, *c.servizio);
        else
            DeleteSetting(TitoloProgramma, SezioneAggiornamenti, ChiaveServizio);
        ControllaAggiornamenti(LimiteProva);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.ultimoTesto(), c.motivo + chiavi);
        EXPECT_EQ(prompts.messaggi.last().titolo, "Controlla gli Aggiornamenti");
        EXPECT_EQ(prompts.messaggi.last().icona, Icona::Critico);
        EXPECT_TRUE(servizio.richiesta.isEmpty());
    }

    // A newer version offered with no download page set: the same settings named, nothing opened.
    SaveSetting(TitoloProgramma, SezioneAggiornamenti, ChiaveServizio, servizio.indirizzo());
    for (const char *pagina : {"", "  "}) {
        SCOPED_TRACE(pagina);
        prompts.messaggi.clear();
        SaveSetting(TitoloProgramma, SezioneAggiornamenti, ChiavePaginaDownload, QString::fromUtf8(pagina));
        servizio.corpo = risposta({qint16(VersioneCorrente().Major + 1), 0, 0});
        prompts.rispondi(Risposta::Si);
        ControllaAggiornamenti(LimiteProva);
        ASSERT_EQ(prompts.messaggi.size(), 2);
        EXPECT_EQ(prompts.ultimoTesto(), "Indirizzo della pagina di download non impostato." + chiavi);
        EXPECT_EQ(prompts.messaggi.last().icona, Icona::Critico);
        EXPECT_TRUE(aperti().isEmpty());
    }
}

} // namespace
