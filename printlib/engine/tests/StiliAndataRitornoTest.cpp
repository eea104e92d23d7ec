// The default styles written to the library's settings and read back: every member at the
// lowest and at the highest value it holds, the names with every letter of the code page, line
// breaks, tabs, backslashes and blanks at either end.
#include "StiliPredefiniti.h"
#include "TestiAndataRitorno.h"
#include "InterfacciaFinestra.h"

#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

using namespace andataritorno;

// Each test starts and ends with the library's six style sections deleted, so values stored by
// earlier runs or other tests cannot be read back in place of the ones written here.
class StiliAndataRitorno : public ::testing::Test
{
protected:
    void SetUp() override { Pulisci(); }
    void TearDown() override { Pulisci(); }
    static void Pulisci()
    {
        for (const char *s : {"Superfici", "Linee", "Testo", "TxtQuota", "Quote", "CasellaTesto"})
            DeleteSetting(TitoloLibreria, QLatin1String(s));
    }
};

// Every member set, by kind of value, to one end of what it holds.
StiliPredefiniti AgliEstremi(bool alto, const QString &nome)
{
    const short corto = alto ? 32767 : -32768;
    // The lowest qint32 is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // in an int, and negating it would give a wider type.
    const qint32 lungo = alto ? 2147483647 : -2147483647 - 1;
    const float misura = alto ? 100000.0f : -100000.0f;
    StiliPredefiniti s;
    s.tipo_contorno_Sup = corto;
    // The low case uses a value with seven significant digits instead of a negative one. The reads
    // are compared exactly, so the stored text must keep the float's full precision.
    s.spes_contorno_Sup = alto ? misura : 0.0001234567f;
    s.col_contorno_Sup = lungo;
    s.tipo_camp_Sup = corto;
    s.col_camp_Sup = lungo;
    s.tipo_Linea = corto;
    // The two ends are swapped here: the high case tests a tiny exponent and the low case a large
    // negative thickness.
    s.spes_Linea = alto ? 1.234567e-30f : misura;
    s.col_Linea = lungo;
    s.CarattereTesto_gen = nome;
    s.DimensTesto_gen = lungo;
    s.BoldTesto_gen = s.BarratoTesto_gen = s.OpacoTesto_gen = alto;
    s.CorsivoTesto_gen = s.SottolineatoTesto_gen = !alto;
    s.ColoreTesto_gen = s.ColoreOpacoTesto_gen = lungo;
    s.SimboloQuota_gen = nome;
    s.DimSimboloQuota_gen = misura;
    s.colQuota_gen = lungo;
    s.CarattereTxtQuota_gen = nome;
    s.DimensTxtQuota_gen = lungo;
    s.BoldTxtQuota_gen = s.BarratoTxtQuota_gen = alto;
    s.CorsivoTxtQuota_gen = s.SottolineatoTxtQuota_gen = !alto;
    s.ColoreTxtQuota_gen = lungo;
    s.CarattereTxtCasellaTesto_gen = nome;
    s.DimensTxtCasellaTesto_gen = s.ColoreTxtCasellaTesto_gen = s.ColoreOpacoCasellaTesto_gen = lungo;
    s.BoldTxtCasellaTesto_gen = s.BarratoTxtCasellaTesto_gen = s.OpacoCasellaTesto_gen = alto;
    s.CorsivoTxtCasellaTesto_gen = s.SottolineatoTxtCasellaTesto_gen = !alto;
    // The angle and the pitch are read to two decimals.
    s.angoloCasellaTesto_gen = alto ? 359.75f : -100000.0f;
    // Both values have at most two decimals, so they survive the two-decimal read unchanged; the
    // same holds for 359.75 above.
    s.SpaceCarCasellaTesto_gen = alto ? 100000.0f : -0.25f;
    s.nCarCasellaTesto_gen = s.AllineamentoCasellaTesto_gen = corto;
    s.bordoSupCasellaTesto_gen = s.bordoInfCasellaTesto_gen = corto;
    s.bordoSxCasellaTesto_gen = s.bordoDxCasellaTesto_gen = corto;
    return s;
}

TEST_F(StiliAndataRitorno, OgniGruppoAgliEstremiRiletto)
{
    const struct
    {
        const char *caso;
        StiliPredefiniti stili;
    } casi[] = {
        {"minimi", AgliEstremi(false, QStringLiteral("  Arial Narrow  "))},
        {"massimi, lettere Windows-1252", AgliEstremi(true, LettereCp1252())},
        {"a capo e tabulazioni", AgliEstremi(true, QStringLiteral("Uno\r\nDue\tTre\\n\\\\"))},
        {"separatori", AgliEstremi(false, QStringLiteral("[Testo]\tCarattere=Arial|x1=0|"))},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // Clearing again for each case means a group that stops being written would show up as
        // built-in values rather than the previous case's data.
        Pulisci();
        // These are the group names the save function takes, not the section names cleared in
        // Pulisci.
        for (const char *gruppo : {"Superfici", "Linee", "Testo", "Quota", "Casella di Testo"})
            ASSERT_TRUE(SalvaStiliImpostazioni(c.stili, QString::fromUtf8(gruppo))) << gruppo;
        StiliPredefiniti letti;
        LeggiStiliImpostazioni(letti);
        // The equality check reports no detail on failure; the checks below print the members most
        // likely to lose precision or text.
        EXPECT_TRUE(letti == c.stili);
        EXPECT_EQ(letti.CarattereTesto_gen, c.stili.CarattereTesto_gen);
        EXPECT_EQ(letti.spes_contorno_Sup, c.stili.spes_contorno_Sup);
        EXPECT_EQ(letti.spes_Linea, c.stili.spes_Linea);
        EXPECT_EQ(letti.DimensTesto_gen, c.stili.DimensTesto_gen);
        EXPECT_EQ(letti.angoloCasellaTesto_gen, c.stili.angoloCasellaTesto_gen);
        EXPECT_EQ(letti.nCarCasellaTesto_gen, c.stili.nCarCasellaTesto_gen);
    }
}

} // namespace
