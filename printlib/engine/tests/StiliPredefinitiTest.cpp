// Default styles of new objects kept in the library's settings, and a template's header
// laid over them.
#include "StiliPredefiniti.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

class StiliImpostazioni : public ::testing::Test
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

StiliPredefiniti Cambiati()
{
    StiliPredefiniti s;
    s.tipo_contorno_Sup = 5;
    s.spes_contorno_Sup = 0.35f;
    s.col_camp_Sup = 255;
    s.tipo_Linea = 3;
    s.spes_Linea = 5.0f;
    s.col_Linea = 16711680;
    s.CarattereTesto_gen = QStringLiteral("Times New Roman");
    s.BoldTesto_gen = true;
    s.OpacoTesto_gen = true;
    s.ColoreOpacoTesto_gen = 65280;
    s.SimboloQuota_gen = QStringLiteral("Frecce");
    s.DimSimboloQuota_gen = 2.5f;
    s.DimensTxtQuota_gen = 9;
    s.SottolineatoTxtQuota_gen = true;
    s.angoloCasellaTesto_gen = 90.0f;
    s.nCarCasellaTesto_gen = 40;
    s.SpaceCarCasellaTesto_gen = 1.25f;
    s.bordoDxCasellaTesto_gen = 1;
    return s;
}

// Each group is written on its own and read back whole; groups not saved keep the
// built-in values.
TEST_F(StiliImpostazioni, GruppiSalvatiERiletti)
{
    const StiliPredefiniti cambiati = Cambiati();
    for (const char *gruppo : {"Superfici", "Linee", "Testo Esteso", "Quota", "Casella di Testo"})
        EXPECT_TRUE(SalvaStiliImpostazioni(cambiati, QString::fromUtf8(gruppo))) << gruppo;
    EXPECT_FALSE(SalvaStiliImpostazioni(cambiati, QStringLiteral("Cerchi")));
    StiliPredefiniti letti;
    LeggiStiliImpostazioni(letti);
    EXPECT_TRUE(letti == cambiati);

    // Stored forms: regional decimals and words.
    EXPECT_EQ(GetSetting(TitoloLibreria, QStringLiteral("Superfici"), QStringLiteral("Spessore_Contorno")),
              QStringLiteral("0,35"));
    EXPECT_EQ(GetSetting(TitoloLibreria, QStringLiteral("Testo"), QStringLiteral("Grassetto")), QStringLiteral("Vero"));

    Pulisci();
    SalvaStiliImpostazioni(cambiati, QStringLiteral("Linee"));
    StiliPredefiniti soloLinee;
    LeggiStiliImpostazioni(soloLinee);
    StiliPredefiniti atteso;
    atteso.tipo_Linea = 3;
    atteso.spes_Linea = 5.0f;
    atteso.col_Linea = 16711680;
    EXPECT_TRUE(soloLinee == atteso);
}

// Stored texts that are empty, unreadable or out of range leave their member alone.
TEST_F(StiliImpostazioni, ValoriLettiDalleImpostazioni)
{
    const struct
    {
        const char *sezione, *chiave, *valore;
        std::function<bool(const StiliPredefiniti &)> vale;
    } casi[] = {
        {"Testo", "Carattere", "", [](auto &s) { return s.CarattereTesto_gen == "Arial"; }},
        {"Testo", "Dimensione", "12abc", [](auto &s) { return s.DimensTesto_gen == 12; }},
        {"Testo", "Dimensione", "abc", [](auto &s) { return s.DimensTesto_gen == 10; }},
        {"Testo", "Grassetto", "True", [](auto &s) { return s.BoldTesto_gen; }},
        {"Testo", "Grassetto", "forse", [](auto &s) { return !s.BoldTesto_gen; }},
        {"Linee", "Spessore_Linea", "2,5", [](auto &s) { return s.spes_Linea == 2.5f; }},
        {"Linee", "Spessore_Linea", "x", [](auto &s) { return s.spes_Linea == 0.0f; }},
        {"CasellaTesto", "Angolo", "12,345", [](auto &s) { return s.angoloCasellaTesto_gen == 12.35f; }},
        {"CasellaTesto", "nCar", "70000", [](auto &s) { return s.nCarCasellaTesto_gen == 0; }},
        {"Quote", "Simbolo", "Anelli", [](auto &s) { return s.SimboloQuota_gen == "Anelli"; }},
    };
    for (const auto &c : casi) {
        Pulisci();
        SaveSetting(TitoloLibreria, QLatin1String(c.sezione), QLatin1String(c.chiave), QString::fromUtf8(c.valore));
        StiliPredefiniti s;
        LeggiStiliImpostazioni(s);
        EXPECT_TRUE(c.vale(s)) << c.sezione << "/" << c.chiave << " = " << c.valore;
    }
}

// The class prepares its record from the built-in values and the settings before a
// template header writes over it: groups the header does not carry keep the stored values.
TEST_F(StiliImpostazioni, IntestazioneSopraLeImpostazioni)
{
    SaveSetting(TitoloLibreria, QStringLiteral("Quote"), QStringLiteral("Simbolo"), QStringLiteral("Anelli"));
    SaveSetting(TitoloLibreria, QStringLiteral("Linee"), QStringLiteral("Colore_Linea"), QStringLiteral("123"));
    clsModStampa cls;
    cls.ImpostaPagina_Modello(QStringLiteral(TEST_DATA_DIR "/modello.qtz"));
    const StiliPredefiniti &s = cls.dati().Stili();
    EXPECT_EQ(s.SimboloQuota_gen, QStringLiteral("Anelli"));
    EXPECT_EQ(s.col_Linea, 32768); // from the header
    EXPECT_EQ(s.CarattereTesto_gen, QStringLiteral("Times New Roman"));
    EXPECT_EQ(cls.dati().stampante.pageLayout().orientation(), QPageLayout::Landscape);
}

} // namespace
