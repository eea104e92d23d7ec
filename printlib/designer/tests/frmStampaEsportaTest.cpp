// The preview window's exports: the tool-bar buttons and the menu item reach the class's
// DXF and bitmap exports; the bitmap is the page box as the window shows it.
#include "DispatchComandi.h"
#include "EstraiValore.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "FinestraStampaDiProva.h"
#include "frmStampa.h"

#include "platform/Prompts.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// Fills the box x1..x2, y1..y2 (mm) in red.
void RiquadroRosso(clsModStampa &cls, QString &, QString &specifica, bool)
{
    const SuperficieDisegno s = cls.dati().Superficie();
    const auto n = [&](const char *k) { return NumeroOZero(clsEstrai_Valore(QString::fromLatin1(k), specifica)); };
    s.pittore->fillRect(QRectF(n("|x1=") * s.pxPerMmX, n("|y1=") * s.pxPerMmY, (n("|x2=") - n("|x1=")) * s.pxPerMmX,
                               (n("|y2=") - n("|y1=")) * s.pxPerMmY),
                        Qt::red);
}

class EsportazioniFinestra : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        Prompts::setInstance(&prompts);
        precedente = RegistraRenderer(QStringLiteral("Rettangolo"), &RiquadroRosso);
        // Two pages, a box on each; the second one lower.
        cls.Anteprima(true);
        cls.PaperSize(Dimensioni_Foglio::a4);
        for (int p = 1; p <= 2; ++p) {
            if (p > 1)
                cls.NewPage();
            cls.AggiungiClasseComando(QStringLiteral("Rettangolo"),
                                      QStringLiteral("|x1=10|y1=%1|x2=40|y2=%2|").arg(p * 20).arg(p * 20 + 10));
        }
        cls.EndDoc(); // no window registered: only closes the document
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
    }
    void TearDown() override
    {
        cls.dati().finestra = nullptr;
        win.reset();
        RegistraRenderer(QStringLiteral("Rettangolo"), precedente);
        Prompts::setInstance(nullptr);
    }

    void Clic(const QString &chiave, const QString &nomeBarra = QStringLiteral("Toolbar1_1"))
    {
        auto *barra = win->findChild<QToolBar *>(nomeBarra);
        QAction *a = barra->findChild<QAction *>(chiave);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled()) << chiave.toStdString();
        QTest::mouseClick(barra->widgetForAction(a), Qt::LeftButton);
    }

    QTemporaryDir cartella;
    ScriptedPrompts prompts;
    clsModStampa cls;
    std::unique_ptr<frmStampa> win;
    RendererComando precedente = nullptr;
};

TEST_F(EsportazioniFinestra, PulsanteEMenuCreaDXF)
{
    // The tool-bar button and the "Modello" menu item both write the whole document.
    const QString daPulsante = cartella.filePath(QStringLiteral("pulsante.dxf"));
    const QString daMenu = cartella.filePath(QStringLiteral("menu.dxf"));
    prompts.nomeFile(daPulsante);
    prompts.nomeFile(daMenu);
    Clic(QStringLiteral("Crea DXF"));
    QAction *voce = win->findChild<QAction *>(QStringLiteral("opfile_11"));
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->text(), QStringLiteral("Crea DXF"));
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    for (const QString &percorso : {daPulsante, daMenu}) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
        const QByteArray dxf = f.readAll();
        // Two frames and two rectangles.
        EXPECT_EQ(dxf.count("\r\nPOLYLINE\r\n"), 4);
    }
    ASSERT_EQ(prompts.messaggi.size(), 2);
    EXPECT_TRUE(prompts.messaggi.at(1).testo.startsWith(QStringLiteral("Il contenuto delle N= 2 pagine")));
}

TEST_F(EsportazioniFinestra, CreaBMPSalvaLaPaginaComeLaMostraIlRiquadro)
{
    Clic(QStringLiteral("Successiva"), QStringLiteral("Toolbar2"));
    ASSERT_EQ(win->nPagCorr(), 2);
    const QString percorso = cartella.filePath(QStringLiteral("pagina.bmp"));
    prompts.nomeFile(percorso);
    Clic(QStringLiteral("Crea BMP"));
    QImage letta;
    ASSERT_TRUE(letta.load(percorso, "BMP"));
    const QImage riquadro = static_cast<QImage *>(win->PicPrinter())->convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(letta.size(), riquadro.size());
    // Pixel for pixel what the page box shows, its margin lines included.
    EXPECT_TRUE(letta.convertToFormat(QImage::Format_RGB32) == riquadro);
    // The second page's box, at the window's zoom.
    const double k = frmStampa::PxPerMm() * win->ScalaPagina();
    EXPECT_EQ(letta.pixelColor(int(25 * k), int(45 * k)), QColor(Qt::red));
    EXPECT_EQ(letta.pixelColor(int(25 * k), int(25 * k)), QColor(Qt::white));
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

} // namespace
