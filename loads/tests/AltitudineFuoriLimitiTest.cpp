// "Applica" of the snow and wind windows with an altitude the formulas do not take (above
// 5000 m, below 0): the altitude's own fault is said, before any comparison with the
// altitude of the other load included at another altitude.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/CaricoNeve.h"
#include "core/CaricoVento.h"

using namespace Qt::StringLiterals;

namespace {

TEST(AltitudineFuoriLimiti, TheRangeIsSaidBeforeAnyMismatch)
{
    const struct
    {
        const char *altitudine;
        const char *atteso; // the range the formulas take, or the sign, as the window says it
    } casi[] = {{"6000", "da 0 a 5000 m"}, {"5001", "da 0 a 5000 m"}, {"-5", nullptr}};
    for (const auto &c : casi) {
        for (const bool neve : {true, false}) {
            SCOPED_TRACE(std::string(c.altitudine) + (neve ? " neve" : " vento"));
            const QString altitudine = QString::fromLatin1(c.altitudine);
            QString titolo, messaggio;
            bool rifiutata = false;
            // The other load included at 500 m.
            if (neve) {
                FinestraNeve f;
                f.zona = ZonaNeve::II;
                f.altitudine = altitudine;
                f.coefficienteForma = u"0,80"_s;
                const ConsegnaNeve r = ApplicaNeve(f, Calcola_qs(f), 1, 500);
                rifiutata = r.rifiutata, titolo = r.titolo, messaggio = r.messaggio;
                EXPECT_EQ(r.campoDaCorreggere, &FinestraNeve::altitudine);
                EXPECT_FALSE(r.impostaHsl);
            } else {
                FinestraVento f;
                f.altitudine = altitudine;
                const ConsegnaVento r = ApplicaVento(Calcola_P(f), altitudine, 1, 500);
                rifiutata = r.rifiutata, titolo = r.titolo, messaggio = r.messaggio;
                EXPECT_FALSE(r.impostaHsl);
            }
            EXPECT_TRUE(rifiutata);
            EXPECT_NE(titolo, u"Errore Altezza Livello Mare"_s) << messaggio.toStdString();
            EXPECT_FALSE(messaggio.contains(u"Hsl("_s)) << messaggio.toStdString();
            EXPECT_FALSE(messaggio.contains(u"diversa"_s)) << messaggio.toStdString();
            if (c.atteso) {
                EXPECT_TRUE(messaggio.contains(QString::fromUtf8(c.atteso))) << messaggio.toStdString();
            }
        }
    }
}

// A number inside the range, at another altitude than the other load's, is still refused
// as a mismatch; at the same altitude it goes over.
TEST(AltitudineFuoriLimiti, InsideTheRangeTheOtherLoadsAltitudeHolds)
{
    FinestraNeve f;
    f.zona = ZonaNeve::II;
    f.altitudine = u"800"_s;
    f.coefficienteForma = u"0,80"_s;
    EXPECT_EQ(ApplicaNeve(f, Calcola_qs(f), 1, 500).titolo, u"Errore Altezza Livello Mare"_s);
    EXPECT_FALSE(ApplicaNeve(f, Calcola_qs(f), 1, 800).rifiutata);
    FinestraVento v;
    v.altitudine = u"800"_s;
    EXPECT_EQ(ApplicaVento(Calcola_P(v), v.altitudine, 1, 500).titolo, u"Errore Altezza Livello Mare"_s);
    EXPECT_FALSE(ApplicaVento(Calcola_P(v), v.altitudine, 1, 800).rifiutata);
}

} // namespace
