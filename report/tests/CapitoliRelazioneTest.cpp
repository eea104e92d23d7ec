#include <gtest/gtest.h>

#include <QRegularExpression>

#include "Progetti.h"
#include "TestSupport.h"
#include "core/ModOrvantoSL.h"
#include "platform/RichTextBox.h"
#include "report/ComponiRelazione.h"

using namespace ProgettiRelazione;

namespace {

class CapitoliRelazioneTest : public TestSupport::Sandbox
{
protected:
    // One chapter alone, as the composer writes it.
    QString capitolo(const ModOrvantoSL &p, Capitolo c, EsitoRelazione *esito = nullptr)
    {
        RichTextBox box;
        CapitoliRelazione scelta;
        scelta.imposta(c, true);
        const EsitoRelazione e = ComponiRelazione(p, Testata(), scelta, box);
        if (esito)
            *esito = e;
        return Descrivi(box);
    }
};

const struct
{
    Capitolo capitolo;
    const char *file;
} Capitoli[] = {
    {Capitolo::Frontespizio, "1-frontespizio.txt"},
    {Capitolo::Premessa, "2-premessa.txt"},
    {Capitolo::CaratteristicheGeometriche, "3-geometria.txt"},
    {Capitolo::AnalisiCarichi, "4-carichi.txt"},
    {Capitolo::VerificheSLU, "5-slu.txt"},
    {Capitolo::VerificheSLE, "6-sle.txt"},
};

// The example: a horizontal, simply supported floor with tiles, G2 and a residential load.
TEST_F(CapitoliRelazioneTest, ExampleChapters)
{
    const ModOrvantoSL p = Esempio();
    for (const auto &c : Capitoli) {
        EsitoRelazione esito;
        ConfrontaConAtteso(capitolo(p, c.capitolo, &esito), QStringLiteral("esempio/") + QLatin1String(c.file));
        EXPECT_TRUE(esito.falliti.isEmpty()) << c.file;
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

// Inclined, with long-duration, snow and wind loads, no end moment (10^50) and a span too
// long for its beams: every optional line, the failure colour, the end-moment term.
TEST_F(CapitoliRelazioneTest, SnowWindAndFailingChecks)
{
    const ModOrvantoSL p = ConNeveVentoNonVerificato();
    for (const auto &c : Capitoli) {
        if (c.capitolo == Capitolo::Frontespizio)
            continue;
        EsitoRelazione esito;
        const QString testo = capitolo(p, c.capitolo, &esito);
        ConfrontaConAtteso(testo, QStringLiteral("neve-vento/") + QLatin1String(c.file));
        EXPECT_TRUE(esito.falliti.isEmpty()) << c.file;
        EXPECT_FALSE(testo.contains(
            QRegularExpression(QStringLiteral("\\b(inf|nan)\\b"), QRegularExpression::CaseInsensitiveOption)))
            << c.file;
        EXPECT_FALSE(testo.contains(QStringLiteral("00000000000"))) << c.file;
    }
    EXPECT_TRUE(capitolo(p, Capitolo::VerificheSLE).contains(QStringLiteral("(5/384 - 1/8,00E+50)")));
    EXPECT_TRUE(capitolo(p, Capitolo::VerificheSLU).contains(QStringLiteral("{b c9:")));
}

} // namespace
