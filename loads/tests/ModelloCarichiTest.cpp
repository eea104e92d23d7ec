// The load part of the project record: every field through the project file, and the
// loads of an example project reaching the combinations of the verification.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include "TestSupport.h"
#include "core/CalcoloCarichi.h"
#include "core/FileProgetto.h"
#include "loads/AnalisiCarichi.h"

namespace {

// Every load-model field of the record, with a value unlike its default, goes through the
// project file and comes back.
TEST(ModelloCarichi, FieldsRoundTripThroughTheProjectFile)
{
    ModOrvantoSL p;
    for (int i = 1; i <= NumPermanenti; ++i) {
        p.SelPermanenti[i] = float(i % 2);
        p.ValPermanenti[i] = 0.05f * float(i);
        p.DescrPermanenti[i] = DidascaliaPermanente(i) + QStringLiteral(" è");
    }
    p.G2 = 1.23f;
    for (int i = 1; i <= NumVarLunga; ++i) {
        p.SelVarLunga[i] = float((i + 1) % 2);
        p.ValVarLunga[i] = 1.5f * float(i);
        p.DescrVarLunga[i] = QStringLiteral("Deposito %1 — però").arg(i);
    }
    p.Qk1 = 4.5f;
    p.TipoVarMedia = 19;
    p.DescrVarMedia = QStringLiteral("Sala prove");
    p.ValVarMedia[1] = 3.5f;
    p.ValVarMedia[2] = 4.25f;
    p.Qk2 = 3.5f;
    p.Qk2Conc = 4.25f;
    p.ConNeve = 1;
    p.ConVento = 1;
    p.CaricoNeve = 1.17f;
    p.CaricoVento = 0.47f;
    p.DescrCaricoNeve = QStringLiteral("0,40·[0,85·[1+(750/481)²]]·1,00·1,00 = 1,17 kN/mq");
    p.DescrCaricoVento = QStringLiteral("qr·Ce·Cp·Cd =682,28·1,71·0,40·1,00 = 466,00 N/m²");

    QBuffer b;
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ScriviDatiProgetto(b, p, VersioneFileProgetto()));
    b.close();
    b.open(QIODevice::ReadOnly);
    ModOrvantoSL letto;
    ASSERT_EQ(LeggiDatiProgetto(b, letto, VersioneFileProgetto()).esito, LetturaProgetto::Esito::Letto);

    for (int i = 1; i <= NumPermanenti; ++i) {
        EXPECT_EQ(letto.SelPermanenti[i], p.SelPermanenti[i]) << i;
        EXPECT_EQ(letto.ValPermanenti[i], p.ValPermanenti[i]) << i;
        EXPECT_EQ(letto.DescrPermanenti[i], p.DescrPermanenti[i]) << i;
    }
    for (int i = 1; i <= NumVarLunga; ++i) {
        EXPECT_EQ(letto.SelVarLunga[i], p.SelVarLunga[i]) << i;
        EXPECT_EQ(letto.ValVarLunga[i], p.ValVarLunga[i]) << i;
        EXPECT_EQ(letto.DescrVarLunga[i], p.DescrVarLunga[i]) << i;
    }
    EXPECT_EQ(letto.G2, p.G2);
    EXPECT_EQ(letto.Qk1, p.Qk1);
    EXPECT_EQ(letto.TipoVarMedia, p.TipoVarMedia);
    EXPECT_EQ(letto.DescrVarMedia, p.DescrVarMedia);
    EXPECT_EQ(letto.ValVarMedia[1], p.ValVarMedia[1]);
    EXPECT_EQ(letto.ValVarMedia[2], p.ValVarMedia[2]);
    EXPECT_EQ(letto.Qk2, p.Qk2);
    EXPECT_EQ(letto.Qk2Conc, p.Qk2Conc);
    EXPECT_EQ(letto.ConNeve, p.ConNeve);
    EXPECT_EQ(letto.ConVento, p.ConVento);
    EXPECT_EQ(letto.CaricoNeve, p.CaricoNeve);
    EXPECT_EQ(letto.CaricoVento, p.CaricoVento);
    EXPECT_EQ(letto.DescrCaricoNeve, p.DescrCaricoNeve);
    EXPECT_EQ(letto.DescrCaricoVento, p.DescrCaricoVento);
}

class Verifica : public TestSupport::Sandbox
{
protected:
    void TearDown() override
    {
        Prog = ModOrvantoSL{};
        Sandbox::TearDown();
    }
};

// The example project's loads, shown, completed with snow and wind computed from its
// site, and recorded, are the actions the verification combines.
TEST_F(Verifica, ExampleProjectLoadsReachTheCombinations)
{
    QFile file(QStringLiteral(EXAMPLES_DIR "/solaio-IPE.ORX"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ModOrvantoSL p;
    ASSERT_EQ(LeggiDatiProgetto(file, p, VersioneFileProgetto()).esito, LetturaProgetto::Esito::Letto);

    BoxCarichi b;
    MostraAnalisi(p, b);
    EXPECT_EQ(b.sommaPermanenti, QStringLiteral("1,66"));
    EXPECT_EQ(b.distribuitoScelto, QStringLiteral("2,00"));
    // Not included, yet recomputed from the site: zone II at 150 m, flat roof.
    EXPECT_EQ(b.descrizioneNeve, QStringLiteral("0,80·[1,00]·1,00·1,00 = 0,80 kN/mq"));

    // The snow and wind windows, opened from the boxes and applied.
    b.neveInclusa = true;
    const FinestraNeve neve = FinestraNeveDaBox(b, p.InclinazioneSolaio);
    ApplicaConsegna(ApplicaNeve(neve, Calcola_qs(neve), p.ConVento, p.Hsl), b, p);
    b.ventoIncluso = true;
    const FinestraVento vento = FinestraVentoDaBox(b, p.Hsl);
    const RisultatoVento rv = Calcola_P(vento);
    EXPECT_EQ(rv.testoCategoria, QStringLiteral("II")); // zone 3, class D, 50 km, 150 m
    ApplicaConsegna(ApplicaVento(rv, vento.altitudine, p.ConNeve, p.Hsl), b, p);

    ASSERT_FALSE(ControllaRegistra(b));
    EXPECT_TRUE(RegistraAnalisi(b, p).categoriaCongruente);
    EXPECT_FLOAT_EQ(p.G2, 1.66f);
    EXPECT_EQ(p.Qk1, 0);
    EXPECT_EQ(p.Qk2, 2);
    EXPECT_EQ(p.ConNeve, 1);
    EXPECT_FLOAT_EQ(p.CaricoNeve, 0.8f);
    EXPECT_EQ(p.Hsl, 150); // the site altitude the fill put in the snow box
    EXPECT_EQ(p.ConVento, 1);
    EXPECT_FLOAT_EQ(p.CaricoVento, 0.33f);

    CalcolaCarichiPermanenti(p).ApplicaA(p);
    const AzioniVariabili a = PreparaAzioniVariabili(p);
    ASSERT_EQ(a.NumAzioniVar, 3);
    EXPECT_FLOAT_EQ(a.QkAzioni[1], 2);           // Qk2
    EXPECT_FLOAT_EQ(a.QkAzioni[2], 0.8f);        // snow
    EXPECT_FLOAT_EQ(a.QkAzioni[3], 0.33f);       // wind
    EXPECT_FLOAT_EQ(a.Psi0Azioni[2], p.x0i[12]); // below 1000 m
    EXPECT_FLOAT_EQ(a.Psi0Azioni[3], p.x0i[11]);
}

// The example names its included items as the load window shows them and "Registra"
// writes them, so the window and the report agree: recording the example as it opens
// changes none of its descriptions.
TEST(ModelloCarichi, ExampleProjectDescribesItsItemsAsTheLoadWindowDoes)
{
    QFile file(QStringLiteral(EXAMPLES_DIR "/solaio-IPE.ORX"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ModOrvantoSL esempio;
    ASSERT_EQ(LeggiDatiProgetto(file, esempio, VersioneFileProgetto()).esito, LetturaProgetto::Esito::Letto);
    for (int i = 1; i <= 9; ++i) {
        if (esempio.SelPermanenti[i] == 1) {
            EXPECT_EQ(esempio.DescrPermanenti[i], DidascaliaPermanente(i)) << i;
        }
    }

    ModOrvantoSL registrato = esempio;
    BoxCarichi b;
    MostraAnalisi(registrato, b);
    ASSERT_FALSE(ControllaRegistra(b));
    RegistraAnalisi(b, registrato);
    EXPECT_EQ(registrato.DescrPermanenti, esempio.DescrPermanenti);
    EXPECT_EQ(registrato.DescrVarMedia, esempio.DescrVarMedia);
    EXPECT_EQ(registrato.G2, esempio.G2);
}

} // namespace
