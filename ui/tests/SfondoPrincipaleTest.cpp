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
#include <QPainter>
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

// What the work area shows without the child windows over it.
QImage sfondoMostrato(QMdiArea &area)
{
    QImage img(area.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    area.viewport()->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return img;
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

// The name under the drawn logo: for logos wide, narrow, tall and tiny, it takes at most
// nine tenths of the width and a fifth of the height (6 pixels at least), and is no more
// than a pixel below the largest height at which it does.
TEST(LogoSoftwareHouse, TheNameFitsItsLogoAtNearlyTheLargestHeight)
{
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    const QString nome = QStringLiteral("ORVANTO");
    const auto larghezza = [&](int pixel) {
        QFont g(f);
        g.setPixelSize(pixel);
        return QFontMetrics(g).horizontalAdvance(nome);
    };
    const QSize logo[] = {{120, 120}, {144, 101}, {40, 200}, {300, 60}, {60, 35}, {10, 10}, {400, 400}};
    for (const QSize l : logo) {
        const int massima = std::max(6, int(l.height() * 0.2));
        int migliore = massima;
        while (migliore > 6 && larghezza(migliore) > l.width() * 0.9)
            --migliore;
        const int h = AltezzaNomeLogo(f, nome, l.width(), l.height());
        EXPECT_LE(h, massima) << l.width() << "x" << l.height();
        EXPECT_GE(h, std::max(6, migliore - 1)) << l.width() << "x" << l.height();
        if (h > 6) {
            EXPECT_LE(larghezza(h), l.width() * 0.9) << l.width() << "x" << l.height();
        }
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

// The work area shows a canvas only as large as what is drawn on it, on the area's colour:
// pixel for pixel what a canvas of the whole area showed, for the studio's data (long ones
// too), the red line of a missing logo file, a logo file larger than the area, and areas
// that cut the drawing.
TEST_F(SfondoTest, TheCanvasAsLargeAsTheDrawingShowsWhatAWholeAreaCanvasWould)
{
    QImage grande(900, 500, QImage::Format_RGB32);
    grande.fill(QColor(0, 200, 0));
    ASSERT_TRUE(grande.save(percorso("logo grande.png")));
    const QString lungo = QString(60, QLatin1Char('W'));
    const struct
    {
        QString fileLogo;
        DatiStudio studio;
    } casi[] = {
        {QString(), {}},
        {QString(), {lungo, lungo, lungo, lungo, lungo, lungo}},
        {percorso("nessun-logo.png"), {}},
        {percorso("logo grande.png"), {}},
    };
    const QColor fondo(240, 240, 240);
    const QImage picSA = DisegnaLogoSoftwareHouse(120, 120).toImage();
    for (const auto &c : casi)
        for (const QSize area : {QSize(1366, 768), QSize(800, 600), QSize(300, 200)}) {
            const DatiSfondo dati{picSA, c.fileLogo.leftJustified(LunghezzaFileLogo, ' '), c.studio, {1, 2, 3}};
            QImage intera(area, QImage::Format_ARGB32_Premultiplied);
            intera.fill(fondo);
            ComponiSfondo(intera, dati);

            const QImage tela = SfondoComposto(dati, area, fondo);
            ASSERT_TRUE(QRect(QPoint(), area).contains(QRect(QPoint(), tela.size())));
            QImage mostrata(area, QImage::Format_ARGB32_Premultiplied);
            mostrata.fill(fondo);
            QPainter(&mostrata).drawImage(0, 0, tela);
            EXPECT_EQ(mostrata, intera) << c.fileLogo.toStdString() << " " << c.studio.Nome.size() << " "
                                        << area.width() << "x" << area.height();
            if (c.fileLogo.isEmpty() && area.height() > 700) {
                EXPECT_LT(tela.height(), area.height() / 2); // not a canvas of the whole area
            }
        }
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
    const QImage sfondo = sfondoMostrato(*w.mdiArea());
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

    // Each new size of the work area shows the background composed for it: never
    // repeated, never cut (also once a smaller area cut it), the rest of the area in its
    // plain colour.
    w.resize(600, 400);
    QApplication::processEvents();
    w.ImpostaSfondo();
    for (const QSize dimensione : {QSize(1366, 768), QSize(800, 600), QSize(1600, 1000), QSize(600, 400)}) {
        w.resize(dimensione);
        QApplication::processEvents();
        const QImage nuovo = sfondoMostrato(*w.mdiArea());
        ASSERT_EQ(nuovo.size(), w.mdiArea()->viewport()->size());
        QImage atteso(nuovo.size(), QImage::Format_ARGB32_Premultiplied);
        atteso.fill(w.palette().color(QPalette::Window));
        ComponiSfondo(atteso, {DisegnaLogoSoftwareHouse(120, 120).toImage(), Prog.TestataRelazione.FileLogo,
                               Prog.Studio, VersioneCorrente()});
        EXPECT_EQ(nuovo, atteso) << dimensione.width() << "x" << dimensione.height();
        // The program name sits once near the top left; nothing is drawn at the far right
        // of an area wide enough for all of it.
        EXPECT_GT(contaPixel(nuovo, blu, QRect(0, 0, nuovo.width() / 2, 150)), 50);
        if (dimensione.width() >= 800) {
            EXPECT_EQ(contaPixel(nuovo, blu, QRect(nuovo.width() - 40, 0, 40, nuovo.height())), 0);
        }
        EXPECT_EQ(contaPixel(nuovo, blu, QRect(0, 250, nuovo.width(), nuovo.height() - 250)), 0);
    }

    w.close(); // the branding window goes with the main window
    QApplication::processEvents();
    EXPECT_FALSE(logovendit::isLoaded());
}

} // namespace
