// The page that renderers address while stored pages are drawn on the preview or printed:
// the page asked for, on a bitmap and on every printed page.
#include "DispatchComandi.h"
#include "EstraiValore.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList scritti;

// Notes its |Testo= value with the page the renderers address, and writes it on the output.
void TestoConPagina(clsModStampa &cls, QString &, QString &specifica, bool)
{
    const SuperficieDisegno s = cls.dati().Superficie();
    const QString testo = clsEstrai_Valore(QStringLiteral("|Testo="), specifica) + QStringLiteral(" p")
        + QString::number(cls.dati().nPagCorr());
    scritti << testo;
    s.pittore->setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    s.pittore->drawText(QPointF(20 * s.pxPerMmX, 30 * s.pxPerMmY), testo);
}

class PaginaInDisegnoTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Prompts::setInstance(&prompts);
        precedente = RegistraRenderer(QStringLiteral("Testo"), &TestoConPagina);
        scritti.clear();
        cls.Anteprima(true);
        for (int p = 1; p <= 3; ++p) {
            if (p > 1)
                cls.NewPage();
            cls.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=Pagina %1|").arg(p));
        }
        cls.EndDoc();
    }
    void TearDown() override
    {
        RegistraRenderer(QStringLiteral("Testo"), precedente);
        Prompts::setInstance(nullptr);
    }

    ScriptedPrompts prompts;
    clsModStampa cls;
    RendererComando precedente = nullptr;
};

TEST_F(PaginaInDisegnoTest, DisegnaLaPaginaChiestaSuUnImmagine)
{
    QImage box(400, 600, QImage::Format_RGB32);
    box.fill(Qt::white);
    cls.dati().ImpostaUscita(&box);
    cls.dati().scalaPagina = 0.5;
    VisualizzaPaginaAnteprima(cls, 2);
    cls.dati().RilasciaSuperficie();
    EXPECT_EQ(scritti, QStringList{QStringLiteral("Pagina 2 p2")});
    bool inchiostro = false;
    for (int y = 0; y < box.height() && !inchiostro; ++y)
        for (int x = 0; x < box.width() && !inchiostro; ++x)
            inchiostro = box.pixel(x, y) != QColor(Qt::white).rgb();
    EXPECT_TRUE(inchiostro);
    EXPECT_TRUE(cls.dati().anteprima);   // recording again afterwards
    EXPECT_EQ(cls.dati().nPagCorr(), 0); // no page addressed once the drawing is over
    EXPECT_EQ(cls.dati().Pagina(2).Comandi.first().StringaComando, QStringLiteral("|Testo=Pagina 2|"));

    // A page that does not exist: one message, nothing drawn.
    VisualizzaPaginaAnteprima(cls, 9);
    cls.dati().RilasciaSuperficie();
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi.first().titolo, QStringLiteral("clsModStampa.VisualizzaPaginaAnteprima"));
    EXPECT_TRUE(prompts.messaggi.first().testo.startsWith(QStringLiteral("9- ")));
    EXPECT_EQ(scritti.size(), 1);
}

TEST_F(PaginaInDisegnoTest, OgniPaginaStampataVedeSeStessa)
{
    QTemporaryDir dir;
    QPrinter &p = cls.dati().stampante;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(dir.filePath(QStringLiteral("uscita.pdf")));
    ASSERT_TRUE(StampaPagine(cls, 1, 3));
    // Without a window no page is on show; each printed page still finds its own data.
    EXPECT_EQ(
        scritti,
        (QStringList{QStringLiteral("Pagina 1 p1"), QStringLiteral("Pagina 2 p2"), QStringLiteral("Pagina 3 p3")}));
}

} // namespace
