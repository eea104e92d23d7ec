// A new project's values and the program-wide defaults: read with their range checks,
// saved with regional texts, a failed save, and results cleared.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "StatoProgramma.h"
#include "TestSupport.h"
#include "FinestreDiProva.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "core/ParametriRegistro.h"
#include "core/Programma.h"
#include "platform/SettingsStore.h"

namespace {

class ProgettoTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override { StatoProgramma::SetUp(); }
    void salva(const QString &sezione, const QString &chiave, const QString &valore)
    {
        ASSERT_TRUE(SaveSetting(TitoloProgramma, sezione, chiave, valore));
    }
};

TEST_F(ProgettoTest, NewProjectDefaultsWithEmptySettings)
{
    // Leftovers of a previous project that "Nuovo" must clear.
    Prog.ValPermanenti[3] = 2.5f;
    Prog.DescrPermanenti[3] = "Massetto";
    Prog.Qk1 = 2;
    Prog.ParagrafiRelazione[5] = 0;
    Prog.ConTavelloni = Vero;
    Prog.PesoSpecCls = 2400;
    Prog.TipoVincolo = ValoreInt16(4);

    TestSupport::FinestreDiProva finestre;
    const SostituzioneFinestre sostituzione(finestre);
    const QString &pannello = finestre.pannello;
    InizializzaProgetto();

    const ModOrvantoSL &p = Prog;
    EXPECT_EQ(pannello, "Nome Progetto : \"Senza Nome\"");
    EXPECT_EQ(p.PercorsoProgetto, "Senza Nome");
    EXPECT_FLOAT_EQ(p.PiGreco, 3.14159265f);

    const struct
    {
        const char *campo;
        double valore, atteso;
    } numeri[] = {
        {"Hsl", p.Hsl, 0}, // the empty store's "0" replaces the 800 just set
        {"ZonaVento", double(p.ZonaVento), 4},
        {"DistanzaMare", p.DistanzaMare, 50},
        {"Hedificio", p.Hedificio, 4},
        {"Ctop", p.Ctop, 1},
        {"Cdin", p.Cdin, 1},
        {"Cpres", p.Cpres, 0.4f},
        {"CatEdif", double(p.CatEdif), 1},
        {"NumMaterialeDefault", double(p.NumMaterialeDefault), 1},
        {"RapportoFrecciaMax", p.RapportoFrecciaMax, 250},
        {"RapportoFrecciaVar", p.RapportoFrecciaVar, 300},
        {"PesoSpecCls", p.PesoSpecCls, 800},
        {"PesoSpecTavelloni", p.PesoSpecTavelloni, 800},
        {"SpessoreTavelloni", p.SpessoreTavelloni, 6},
        {"GammaG1", p.GammaG1, 1.3f},
        {"GammaG2", p.GammaG2, 1.5f},
        {"GammaGQ", p.GammaGQ, 1.5f},
        {"GammaM", p.GammaM, 1.05f},
        {"x0i(5)", p.x0i[5], 1.0f},   // storage
        {"x2i(13)", p.x2i[13], 0.2f}, // snow above 1000 m
        {"x1i(11)", p.x1i[11], 0.2f}, // wind
        {"TipoVincolo", Numero(p.TipoVincolo), 1},
        {"DivMomentoMezzeria", Numero(p.DivMomentoMezzeria), 8},
        {"Qk1", p.Qk1, 0},
        {"ValPermanenti(3)", p.ValPermanenti[3], 0},
        {"ProgettoModificato", double(p.ProgettoModificato), 0},
        {"VerificaEseguita", double(p.VerificaEseguita), 0},
    };
    for (const auto &c : numeri) {
        SCOPED_TRACE(c.campo);
        EXPECT_FLOAT_EQ(float(c.valore), float(c.atteso));
    }
    EXPECT_EQ(p.ZonaNeve, "III");
    EXPECT_EQ(p.ClasseRugosita, "D");
    EXPECT_EQ(p.CatEsposizione, "III");
    EXPECT_EQ(p.EstensioneRelazione, ".DOC");
    EXPECT_EQ(p.DestinazioneRelazione, "A VIDEO");
    EXPECT_TRUE(p.DescrPermanenti[3].isEmpty());
    EXPECT_EQ(p.SelPermanenti.size(), 14);
    EXPECT_EQ(p.ValVarLunga.size(), 6);
    EXPECT_EQ(p.ParagrafiRelazione[5], 1);
    EXPECT_EQ(p.TestataRelazione.FileLogo.size(), 250);
    EXPECT_EQ(p.ConTavelloni, Vero); // kept from the previous project
    EXPECT_EQ(p.TipoVincolo.metaType().id(), QMetaType::Short);
}

TEST_F(ProgettoTest, StoredDefaultsReplaceAndRangeChecksCorrect)
{
    salva("Carico Vento", "Zona", "9");
    salva("carico vento", "classerugosità", "a"); // lower case is no class
    salva("Carico Vento", "DistanzaMare", "-3");
    salva("Carico Vento", "Hedificio", "0");
    salva("Carico Vento", "Ctop", "0");
    salva("Carico Vento", "Cdin", "-1");
    salva("Carico Vento", "Cpres", "0");
    salva("Carico Neve", "Hsl", "abc"); // does not convert: keeps 800
    salva("Carico Neve", "Zona", "Im");
    salva("CoefNorm", "GammaM", "1,1");
    salva("CoefNorm", "x0i3", "0,65");
    salva("CoefNorm", "GammaG1", "xyz"); // keeps the default
    salva("CategoriaEdificio", "CatEdif", "5");
    salva("Materiale Default", "Numero", "12");
    salva("Relazione", "Estensione", ".RTF");

    InizializzaProgetto();
    EXPECT_EQ(Prog.ZonaVento, 9);
    EXPECT_EQ(Prog.ClasseRugosita, "D");
    EXPECT_FLOAT_EQ(Prog.DistanzaMare, 50); // out of its domain
    // A 0 the wind window takes is the value recorded, never a missing one.
    EXPECT_EQ(Prog.Hedificio, 0.0f);
    EXPECT_EQ(Prog.Ctop, 0.0f);
    EXPECT_FLOAT_EQ(Prog.Cdin, 1); // out of its domain
    EXPECT_EQ(Prog.Cpres, 0.0f);
    EXPECT_FLOAT_EQ(Prog.Hsl, 800);
    EXPECT_EQ(Prog.ZonaNeve, "Im");
    EXPECT_FLOAT_EQ(Prog.GammaM, 1.1f);
    EXPECT_FLOAT_EQ(Prog.x0i[3], 0.65f);
    EXPECT_FLOAT_EQ(Prog.GammaG1, 1.3f);
    EXPECT_EQ(Prog.CatEdif, 5);
    EXPECT_EQ(Prog.NumMaterialeDefault, 12);
    EXPECT_EQ(Prog.EstensioneRelazione, ".RTF");
    // The checks correct the record, never the stored entries.
    EXPECT_EQ(GetSetting(TitoloProgramma, "Carico Vento", "DistanzaMare"), "-3");

    // Numbers no integer field holds leave the field as it was, then the range checks act.
    for (const char *enorme : {"1e300", "-1e300", "99999999999999999999", "2147483648"}) {
        salva("Carico Vento", "Zona", enorme);
        salva("Materiale Default", "Numero", enorme);
        salva("CategoriaEdificio", "CatEdif", enorme);
        Prog = ModOrvantoSL{};
        InizializzaProgetto();
        EXPECT_EQ(Prog.ZonaVento, 4) << enorme;
        EXPECT_EQ(Prog.NumMaterialeDefault, 1) << enorme;
        EXPECT_EQ(Prog.CatEdif, 1) << enorme;
    }

    for (const char *zona : {"0", "10"}) {
        salva("Carico Vento", "Zona", zona);
        InizializzaProgetto();
        EXPECT_EQ(Prog.ZonaVento, 4) << zona;
    }

    // A new project holds only what its file can hold: a building category of the
    // geometry window's list, a snow zone the snow window names.
    for (const char *categoria : {"0", "9", "10", "-7"}) {
        salva("CategoriaEdificio", "CatEdif", categoria);
        InizializzaProgetto();
        EXPECT_EQ(Prog.CatEdif, 1) << categoria;
    }
    for (const char *zona : {"X", "", "iii", "IV"}) {
        salva("Carico Neve", "Zona", zona);
        InizializzaProgetto();
        EXPECT_EQ(Prog.ZonaNeve, "III") << zona;
    }
    salva("Carico Neve", "Zona", "I");
    InizializzaProgetto();
    EXPECT_EQ(Prog.ZonaNeve, "I"); // read as I-Alpina
}

TEST_F(ProgettoTest, SaveWritesRegionalTextsAndCorrectsSnowInRecordOnly)
{
    InizializzaProgetto();
    Prog.ZonaNeve = "X";
    Prog.Hsl = -5;
    Prog.GammaG2 = 1.35f;
    Prog.x2i[14] = 0.25f;
    Prog.Cpres = 0.8f;
    Prog.TestataRelazione.FileLogo = QString("/home/studio/logo.png").leftJustified(250, ' ');
    Prog.TestataRelazione.Comune = "Forlì";
    ASSERT_TRUE(Salva_Parametri_Registro_Generali());

    EXPECT_EQ(GetSetting(TitoloProgramma, "Carico Neve", "Zona"), "X");
    EXPECT_EQ(Prog.ZonaNeve, "III");
    EXPECT_EQ(GetSetting(TitoloProgramma, "Carico Neve", "Hsl"), "-5");
    EXPECT_FLOAT_EQ(Prog.Hsl, 0);
    EXPECT_EQ(GetSetting(TitoloProgramma, "CoefNorm", "GammaG2"), "1,35");
    EXPECT_EQ(GetSetting(TitoloProgramma, "CoefNorm", "x2i14"), "0,25");
    EXPECT_EQ(GetSetting(TitoloProgramma, "Carico Vento", "Cpres"), "0,8");
    EXPECT_EQ(GetSetting(TitoloProgramma, "Carico Vento", "Zona"), "4");
    EXPECT_EQ(GetSetting(TitoloProgramma, "Testata", "FileLogo").size(), 250);

    // A new project reads back what was saved.
    Prog = ModOrvantoSL{};
    InizializzaProgetto();
    EXPECT_FLOAT_EQ(Prog.GammaG2, 1.35f);
    EXPECT_FLOAT_EQ(Prog.x2i[14], 0.25f);
    EXPECT_FLOAT_EQ(Prog.Hsl, 800); // below the site altitudes: not taken, the default stays
    EXPECT_EQ(Prog.TestataRelazione.FileLogo, QString("/home/studio/logo.png").leftJustified(250, ' '));
    EXPECT_EQ(Prog.TestataRelazione.Comune, "Forlì");
}

TEST_F(ProgettoTest, FailedSaveOfTheDefaultsIsReportedOnceAndChangesNoEntry)
{
    InizializzaProgetto();
    Prog.Hsl = 300;
    ASSERT_TRUE(Salva_Parametri_Registro_Generali());
    SettingsStore &store = SettingsStore::instance();
    const QString buona = store.filePath();
    const auto prima = store.section(TitoloProgramma, "Carico Neve");

    Prog.Hsl = 500;
    Prog.ZonaNeve = "II";
    QFile::rename(buona, buona + ".bak");
    ASSERT_TRUE(QDir().mkpath(buona)); // a folder in place of the file
    EXPECT_FALSE(Salva_Parametri_Registro_Generali());
    EXPECT_EQ(prompts.messaggi.size(), 1); // one message for the whole set, naming the file
    EXPECT_TRUE(prompts.ultimoTesto().contains(buona));
    EXPECT_EQ(store.section(TitoloProgramma, "Carico Neve"), prima); // memory still equals the file
    EXPECT_EQ(GetSetting(TitoloProgramma, "Carico Neve", "Hsl"), "300");
}

TEST_F(ProgettoTest, SnowZoneImStaysInRecord)
{
    InizializzaProgetto();
    Prog.ZonaNeve = "Im";
    ASSERT_TRUE(Salva_Parametri_Registro_Generali());
    EXPECT_EQ(Prog.ZonaNeve, "Im");
    EXPECT_EQ(GetSetting(TitoloProgramma, "Carico Neve", "Zona"), "Im");
}

TEST_F(ProgettoTest, ClearingResultsKeepsPsi0)
{
    Prog.G1 = 3;
    Prog.NumAzioniVar = 2;
    Prog.QkAzioni = {0, 1, 2};
    Prog.Psi0Azioni = {0, 0.7f, 0.5f};
    Prog.MyRd = ValoreDouble(12.5);
    Prog.FrecciaTotale = 1.2f;
    Azzera_Risultati_Calcolo();
    EXPECT_EQ(Prog.G1, 0);
    EXPECT_EQ(Prog.NumAzioniVar, 0);
    EXPECT_EQ(Prog.QkAzioni.size(), 1);
    EXPECT_EQ(Numero(Prog.MyRd), 0);
    EXPECT_EQ(Prog.FrecciaTotale, 0);
    EXPECT_EQ(Prog.Psi0Azioni.size(), 3);
}

} // namespace
