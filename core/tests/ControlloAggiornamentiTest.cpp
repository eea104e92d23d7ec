// The window-free update check: version comparison, reading the service's answer, and
// the query address built or refused.
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "core/ControlloAggiornamenti.h"

namespace {

struct CasoVersione
{
    VersioneProgramma ultima, corrente;
    bool piuRecente;
};

class ConfrontoVersioni : public testing::TestWithParam<CasoVersione>
{
};

TEST_P(ConfrontoVersioni, MajorFirstThenMinorThenRevision)
{
    const CasoVersione &c = GetParam();
    EXPECT_EQ(VersionePiuRecente(c.ultima, c.corrente), c.piuRecente)
        << c.ultima.testo().toStdString() << " vs " << c.corrente.testo().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tabella, ConfrontoVersioni,
                         testing::Values(CasoVersione{{2, 0, 0}, {1, 9, 9}, true}, // higher major wins
                                         CasoVersione{
                                             {1, 10, 0}, {2, 0, 0}, false},         // major first: 10 > 0 doesn't count
                                         CasoVersione{{2, 0, 1}, {2, 0, 0}, true},  // revision decides
                                         CasoVersione{{2, 0, 0}, {2, 0, 0}, false}, // same version
                                         CasoVersione{{2, 1, 0}, {2, 0, 9}, true},  // minor before revision
                                         CasoVersione{{2, 0, 9}, {2, 1, 0}, false}, // older minor
                                         CasoVersione{{0, 0, 0}, {1, 0, 0}, false}));

TEST(RispostaAggiornamenti, ReadsFieldsInAnyOrder)
{
    const auto u = LeggiRispostaAggiornamenti(QStringLiteral("<p>|Data=12/03/2025|Revision=3|Major=2|Minor=10|</p>"));
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(u->versione.testo(), "2.10.3");
    EXPECT_EQ(u->data, "12/03/2025");
}

TEST(RispostaAggiornamenti, MissingDateIsEmpty)
{
    const auto u = LeggiRispostaAggiornamenti(QStringLiteral("|Major=1|Minor=2|Revision=3|Data=4 maggio"));
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(u->data, ""); // not closed by "|": missing
    EXPECT_EQ(TestoNuovaVersione("Orvanto", {1, 0, 0}, *u),
              "Ti ringraziamo per utilizzare Orvanto\n\nLa Versione in tuo Possesso è la 1.0.0\n\n"
              "Disponibile OnLine la Nuova Versione 1.2.3\nPubblicata in data \n\nScaricare Nuova Versione ?");
}

TEST(RispostaAggiornamenti, UnusableAnswersGiveNothing)
{
    const char *risposte[] = {
        "",                                        // empty page
        "<html><body>404 Not Found</body></html>", // an error page of the server
        "|Major=2|Minor=1",                        // last value not closed
        "|Major=2|Minor=uno|Revision=0|",          // not a number
        "|Major=40000|Minor=0|Revision=0|",        // beyond 16 bits
        "|Major=|Minor=0|Revision=0|",             // empty value
    };
    for (const char *r : risposte)
        EXPECT_FALSE(LeggiRispostaAggiornamenti(QString::fromUtf8(r)).has_value()) << r;
}

TEST(IndirizzoAggiornamenti, BuildsPathAndEncodedQuery)
{
    QString errore;
    const QUrl url =
        IndirizzoInterrogazione("https://aggiornamenti.example.org/", "area riservata", "Orvanto", &errore);
    ASSERT_TRUE(url.isValid()) << errore.toStdString();
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              "https://aggiornamenti.example.org/Velk_Download/area%20riservata/update.php"
              "?strQuery=SELECT%20%2A%20FROM%20qk_LastVersion%20Where%20CodSoftware%3D%27Orvanto%27");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("strQuery", QUrl::FullyDecoded),
              "SELECT * FROM qk_LastVersion Where CodSoftware='Orvanto'");
    // A "/" or "?" in the access segment cannot change the path or the query.
    EXPECT_EQ(IndirizzoInterrogazione("http://127.0.0.1:8080", "a/b?c", "Orvanto").path(QUrl::FullyEncoded),
              "/Velk_Download/a%2Fb%3Fc/update.php");
    EXPECT_EQ(IndirizzoInterrogazione("http://127.0.0.1:8080", "", "Orvanto").path(), "/Velk_Download/update.php");
}

TEST(IndirizzoAggiornamenti, RefusesMissingOrForeignAddresses)
{
    for (const char *servizio :
         {"", "   ", "ftp://host.example", "file:///etc", "aggiornamenti", "http://",
          // an empty query or fragment would carry the whole path away
          "https://host.example?", "https://host.example#", "https://host.example/?", "https://host.example:8080#"}) {
        QString errore;
        EXPECT_FALSE(IndirizzoInterrogazione(QString::fromUtf8(servizio), "x", "Orvanto", &errore).isValid())
            << servizio;
        EXPECT_FALSE(errore.isEmpty()) << servizio;
    }
}

} // namespace
