// Bitmap export: the page drawn by the renderers at the page box's size, saved and read
// back; a failed save reported with no file left.
#include "AmbienteTest.h"
#include "DispatchComandi.h"
#include "EstraiValore.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Fills the box x1..x2, y1..y2 (mm) in red: a renderer whose pixels are easy to probe.
void RiquadroRosso(clsModStampa &cls, QString &, QString &specifica, bool)
{
    const SuperficieDisegno s = cls.dati().Superficie();
    const auto n = [&](const char *k) { return NumeroOZero(clsEstrai_Valore(QString::fromLatin1(k), specifica)); };
    s.pittore->fillRect(QRectF(n("|x1=") * s.pxPerMmX, n("|y1=") * s.pxPerMmY, (n("|x2=") - n("|x1=")) * s.pxPerMmX,
                               (n("|y2=") - n("|y1=")) * s.pxPerMmY),
                        Qt::red);
}

class CreaBMPTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        precedente = RegistraRenderer(QStringLiteral("Rettangolo"), &RiquadroRosso);
        Prompts::setInstance(&prompts);
        cls.Anteprima(true);
        // Page 1: a box at 10..20 mm; page 2: a box at 30..40 mm.
        cls.AggiungiClasseComando(QStringLiteral("Rettangolo"), QStringLiteral("|x1=10|y1=10|x2=20|y2=20|"));
        cls.NewPage();
        cls.AggiungiClasseComando(QStringLiteral("Rettangolo"), QStringLiteral("|x1=30|y1=30|x2=40|y2=40|"));
    }
    void TearDown() override
    {
        Prompts::setInstance(nullptr);
        RegistraRenderer(QStringLiteral("Rettangolo"), precedente);
    }

    RendererComando precedente = nullptr;
    ScriptedPrompts prompts;
    clsModStampa cls;
    QTemporaryDir cartella;
};

TEST_F(CreaBMPTest, SenzaFinestraLaPrimaPaginaAllaGrandezzaDelFoglio)
{
    const QString percorso = cartella.filePath(QStringLiteral("pagina.BMP"));
    prompts.nomeFile(percorso);
    QPaintDevice *uscita = cls.OutputStampa();
    cls.CreaBMP();
    EXPECT_EQ(cls.OutputStampa(), uscita);
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    EXPECT_EQ(prompts.dialoghi, QStringList{QStringLiteral("Crea BMP")});

    QImage letta;
    ASSERT_TRUE(letta.load(percorso, "BMP"));
    const QSizeF mm = cls.dati().stampante.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const double pxPerMm = 96.0 / 25.4;
    EXPECT_EQ(letta.size(), QSize(int(std::lround(mm.width() * pxPerMm)), int(std::lround(mm.height() * pxPerMm))));
    // The first page's box at 15 mm; nothing of the second page at 35 mm.
    EXPECT_EQ(letta.pixelColor(int(15 * pxPerMm), int(15 * pxPerMm)), QColor(Qt::red));
    EXPECT_EQ(letta.pixelColor(int(35 * pxPerMm), int(35 * pxPerMm)), QColor(Qt::white));
}

TEST_F(CreaBMPTest, ConLaFinestraIlRiquadroComeLoMostra)
{
    const QString percorso = cartella.filePath(QStringLiteral("vista.bmp"));
    prompts.nomeFile(percorso);
    // The window draws its page on its page box, then adds its own mark over it.
    ConFinestraFinta finestra(2, [](clsModStampa &c) {
        auto *riquadro = static_cast<QImage *>(c.dati().finestra->PicPrinter());
        riquadro->fill(Qt::white);
        VisualizzaPaginaAnteprima(c, 2);
        riquadro->setPixelColor(0, 0, Qt::blue);
        c.CreaBMP();
    });
    cls.EndDoc();
    QImage letta;
    ASSERT_TRUE(letta.load(percorso, "BMP"));
    EXPECT_EQ(letta.size(), QSize(200, 280)); // the window's page box
    const double pxPerMm = 96.0 / 25.4;
    EXPECT_EQ(letta.pixelColor(int(35 * pxPerMm), int(35 * pxPerMm)), QColor(Qt::red));
    EXPECT_EQ(letta.pixelColor(int(15 * pxPerMm), int(15 * pxPerMm)), QColor(Qt::white));
    EXPECT_EQ(letta.pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(CreaBMPTest, SalvataggioFallitoSegnalatoSenzaFile)
{
    const QString percorso = cartella.filePath(QStringLiteral("manca/pagina.bmp"));
    prompts.nomeFile(percorso);
    cls.CreaBMP();
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_TRUE(prompts.ultimoTesto().startsWith(QStringLiteral("Errore nella creazione del file: ") + percorso));
    EXPECT_FALSE(QFile::exists(percorso));
}

TEST_F(CreaBMPTest, AnnullareNonSalvaNulla)
{
    cls.CreaBMP();
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    EXPECT_TRUE(QDir(cartella.path()).isEmpty());
}

} // namespace
