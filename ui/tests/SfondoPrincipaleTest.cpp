// Drawings of the main window: the side panel's steps and greys, the background with or
// without a logo file, and both in the running main window.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <functional>
#include <QMap>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/DatiStudio.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/PictureBox.h"
#include "ui/SfondoPrincipale.h"
#include "ui/frmMain.h"
#include "ui/logovendit.h"

namespace {

int contaPixel(const QImage &img, const std::function<bool(QColor)> &cond, QRect zona = {})
{
    if (zona.isNull())
        zona = img.rect();
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            n += cond(img.pixelColor(x, y)) ? 1 : 0;
    return n;
}
bool rosso(QColor c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}
bool blu(QColor c)
{
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
}
bool verde(QColor c)
{
    return c.green() > 180 && c.red() < 40 && c.blue() < 40;
}
bool scuro(QColor c)
{
    return c.red() < 60 && c.green() < 60 && c.blue() < 60;
}

struct CasoGradiente
{
    int altezza;
    int linee;
    int ultimaY;
    int ultimoGrigio;
};

TEST(LineeGradiente, StepAndGreysFollowThePanelHeight)
{
    const CasoGradiente casi[] = {
        {500, 0, -1, -1},     // not taller than 500: no gradient
        {501, 502, 501, 128}, // step 1, y = 0..501
        {1000, 1001, 1000, 255},
        {6400, 1067, 6396, 255}, // step 6; the last lines are white
    };
    for (const CasoGradiente &c : casi) {
        const auto linee = LineeGradiente(c.altezza);
        ASSERT_EQ(linee.size(), c.linee) << c.altezza;
        if (linee.isEmpty())
            continue;
        EXPECT_EQ(linee.first().y, 0);
        EXPECT_EQ(linee.first().grigio, 0) << c.altezza; // 0.255 rounds to 0
        EXPECT_EQ(linee.last().y, c.ultimaY) << c.altezza;
        EXPECT_EQ(linee.last().grigio, c.ultimoGrigio) << c.altezza;
    }
}

class SfondoTest : public TestSupport::Sandbox
{
protected:
    QImage componi(const QString &fileLogo, const DatiStudio &studio = {})
    {
        QImage tela(1000, 700, QImage::Format_ARGB32_Premultiplied);
        tela.fill(QColor(240, 240, 240));
        QImage picSA(80, 80, QImage::Format_ARGB32_Premultiplied);
        picSA.fill(QColor(255, 0, 255));
        int parziali = 0;
        ComponiSfondo(tela, {picSA, fileLogo.leftJustified(LunghezzaFileLogo, ' '), studio, {1, 2, 3}},
                      [&] { ++parziali; });
        EXPECT_EQ(parziali, 1);
        return tela;
    }
};

TEST_F(SfondoTest, BlankLogoFileDrawsTitlesAndStudioData)
{
    const QImage vuoto = componi(QString());
    EXPECT_EQ(vuoto.pixelColor(200 / 15 + 10, 300 / 15 + 10), QColor(255, 0, 255)); // software-house logo
    EXPECT_GT(contaPixel(vuoto, blu, QRect(0, 0, 1000, 100)), 50);                  // the program name
    EXPECT_EQ(contaPixel(vuoto, rosso), 0);
    // Labels stand alone with empty data (more ink than without studio lines); the data add more.
    const int senzaStudio = contaPixel(componi(percorso("nessun-logo.png")), scuro);
    const int soloEtichette = contaPixel(vuoto, scuro);
    EXPECT_GT(soloEtichette, senzaStudio + 100);
    const QImage pieno = componi(QString(), {"Primo", "Secondo", "Via Esempio 1", "Paese", "000 000", "00000000000"});
    EXPECT_GT(contaPixel(pieno, scuro), soloEtichette + 100);
}

TEST_F(SfondoTest, MissingLogoFileShowsTheRedLineInsteadOfStudioData)
{
    const QImage img = componi(percorso("nessun-logo.png"));
    EXPECT_GT(contaPixel(img, rosso), 20);
    EXPECT_GT(contaPixel(img, blu, QRect(0, 0, 1000, 100)), 50);
}

TEST_F(SfondoTest, ReadableLogoFileIsDrawnAtItsOwnSize)
{
    QImage logo(30, 20, QImage::Format_RGB32);
    logo.fill(QColor(0, 200, 0));
    ASSERT_TRUE(logo.save(percorso("logo studio.png")));
    const QImage img = componi(percorso("logo studio.png"));
    EXPECT_EQ(contaPixel(img, verde), 30 * 20);
    EXPECT_EQ(contaPixel(img, rosso), 0);
}

class PannelloTest : public TestSupport::Sandbox
{
protected:
    void TearDown() override
    {
        if (frmMain::isLoaded())
            frmMain::instance().close();
        QApplication::processEvents();
        Sandbox::TearDown();
    }
};

TEST_F(PannelloTest, MainWindowBackgroundAndSidePanel)
{
    SaveSetting(TitoloProgramma, SezioneStudio, "Nome", "Primo");
    Prog.TestataRelazione.FileLogo = QString(LunghezzaFileLogo, ' ');
    frmMain &w = frmMain::instance();
    w.resize(1000, 760);
    w.show();
    QApplication::processEvents();

    w.ImpostaSfondo();
    EXPECT_EQ(Prog.Studio.Nome, "Primo");
    const QImage sfondo = w.mdiArea()->background().textureImage();
    ASSERT_EQ(sfondo.size(), w.mdiArea()->viewport()->size());
    EXPECT_GT(contaPixel(sfondo, blu, QRect(0, 0, sfondo.width(), 100)), 50);

    PictureBox *p = w.pannelloLaterale();
    ASSERT_GT(p->heightTwips(), 500);
    const QImage pannello = p->image();
    ASSERT_EQ(pannello.size(), p->size());
    EXPECT_LT(qGray(pannello.pixel(5, 0)), 10);                      // black at the top
    EXPECT_GT(qGray(pannello.pixel(5, pannello.height() - 1)), 235); // nearly white at the bottom
    // Every pixel row, across the whole panel, has the grey of the last line in it.
    QMap<int, int> grigioDellaRiga;
    for (const LineaGradiente &l : LineeGradiente(qRound(p->heightTwips())))
        if (l.y / 15 < pannello.height())
            grigioDellaRiga[l.y / 15] = l.grigio;
    ASSERT_EQ(grigioDellaRiga.size(), pannello.height());
    for (auto r = grigioDellaRiga.cbegin(); r != grigioDellaRiga.cend(); ++r)
        for (int x = 0; x < pannello.width(); ++x)
            ASSERT_EQ(pannello.pixelColor(x, r.key()), QColor(r.value(), r.value(), r.value())) << x << "," << r.key();

    // Toggles 1..6 stacked from 100 twips with the wider gaps before 4 and 5.
    const int alti[7] = {0, 100, 435, 770, 1285, 1900, 2235};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(w.Check1(i)->y(), qRound(alti[i] / 15.0)) << i;
        EXPECT_EQ(w.Check1(i)->width(), qRound((p->widthTwips() - 400) / 15.0)) << i;
    }
    EXPECT_EQ(w.Check1(0)->y(), qRound((p->heightTwips() - 1.2 * 315) / 15.0));

    auto *logo = w.findChild<QLabel *>("Picture3");
    auto *riv = w.findChild<QLabel *>("Picture1");
    ASSERT_TRUE(logo && riv);
    EXPECT_TRUE(riv->isHidden());
    EXPECT_LT(logo->geometry().bottom(), w.Check1(0)->y());
    EXPECT_FALSE(logo->pixmap().isNull());

    // Both logos: the reseller's just above toggle 0, the maker's above it.
    logovendit::instance().Check1->setChecked(true);
    w.Picture4_Resize();
    EXPECT_FALSE(riv->isHidden());
    EXPECT_EQ(riv->toolTip(), "Rivenditore :" + logovendit::instance().Text1->text());
    EXPECT_LT(riv->geometry().bottom(), w.Check1(0)->y());
    EXPECT_LT(logo->geometry().bottom(), riv->y());

    // A new height lays the panel out again.
    w.resize(1000, 600);
    QApplication::processEvents();
    EXPECT_EQ(w.Check1(0)->y(), qRound((p->heightTwips() - 1.2 * 315) / 15.0));

    // Each new size of the work area gets a background of its own size, composed anew:
    // never repeated, never cut.
    for (const QSize dimensione : {QSize(1366, 768), QSize(800, 600), QSize(1600, 1000)}) {
        w.resize(dimensione);
        QApplication::processEvents();
        const QImage nuovo = w.mdiArea()->background().textureImage();
        EXPECT_EQ(nuovo.size(), w.mdiArea()->viewport()->size());
        // The program name sits once near the top left; nothing is drawn at the far right.
        EXPECT_GT(contaPixel(nuovo, blu, QRect(0, 0, nuovo.width() / 2, 150)), 50);
        EXPECT_EQ(contaPixel(nuovo, blu, QRect(nuovo.width() - 40, 0, 40, nuovo.height())), 0);
    }

    w.close(); // the branding window goes with the main window
    QApplication::processEvents();
    EXPECT_FALSE(logovendit::isLoaded());
}

} // namespace
