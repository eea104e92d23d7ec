// The file commands of the designer window as the host's user meets them: "Nuovo" keeps
// what the user set up in the window, a closed template has nothing to save, and measuring
// changes nothing.
#include "TipiModelloOspite.h"

#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "ModelloOspiteDiProva.h"
#include "frmStampa.h"

#include "platform/Prompts.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ComandiFile : public ProvaFinestraStampa
{
protected:
    void SetUp() override
    {
        ProvaFinestraStampa::SetUp();
        ASSERT_NO_FATAL_FAILURE(ApriModelloOspite(cls, win, false));
    }
    QAction *Azione(const QString &nome) { return win->findChild<QAction *>(nome); }
    void File(const char *comando)
    {
        auto *barra = win->findChild<QToolBar *>(QStringLiteral("Toolbar1_1"));
        ASSERT_NE(barra, nullptr);
        QAction *a = barra->findChild<QAction *>(QString::fromUtf8(comando));
        ASSERT_NE(a, nullptr) << comando;
        QTest::mouseClick(barra->widgetForAction(a), Qt::LeftButton);
    }
};

// The window's size, the grid pitch and the selection filter chosen in this run survive
// "Nuovo"; they are not taken back from the stored settings.
TEST_F(ComandiFile, NuovoTieneFinestraPassoEFiltro)
{
    const QRect posto(40, 30, 900, 600);
    win->setGeometry(posto);
    prompts.testi = {QStringLiteral("2,5")};
    Azione(QStringLiteral("mnuPassoGridStep"))->trigger();
    ASSERT_FLOAT_EQ(win->ParametriCorrenti().PassoGridStep, 2.5f);
    Azione(QStringLiteral("impo_1"))->trigger(); // "Seleziona Oggetto"
    ASSERT_EQ(win->ParametriCorrenti().TipoSelezione, QStringLiteral("Ogget"));

    prompts.rispondi(Risposta::No);
    File("Nuovo");
    EXPECT_EQ(win->geometry().size(), posto.size());
    EXPECT_FLOAT_EQ(win->ParametriCorrenti().PassoGridStep, 2.5f);
    EXPECT_EQ(win->ParametriCorrenti().TipoSelezione, QStringLiteral("Ogget"));
    EXPECT_TRUE(Azione(QStringLiteral("impo_1"))->isChecked());
    EXPECT_EQ(cls.NomeDocumento(), QStringLiteral("Senza Nome"));
}

// A measure on an empty template leaves it unmodified; "Chiudi" puts the model-object list
// away, and "Nuovo" after it asks to save nothing.
TEST_F(ComandiFile, MisurareEChiudereNonLascianoNullaDaSalvare)
{
    auto *barra = win->findChild<QToolBar *>(QStringLiteral("Toolbar1_3"));
    ASSERT_NE(barra, nullptr);
    QTest::mouseClick(barra->widgetForAction(barra->findChild<QAction *>(QStringLiteral("Distanza-Angolo"))),
                      Qt::LeftButton);
    EXPECT_EQ(cls.ModifDoc, 0);
    QTest::keyClick(win.get(), Qt::Key_Escape);

    Azione(QStringLiteral("mnuOggettoModello"))->trigger();
    File("Chiudi");
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    ASSERT_EQ(cls.PagineTotAnteprima(), 0);
    EXPECT_FALSE(win->ListObjModel->isVisible()); // it would insert into no page
    cls.ModifDoc = 1; // whatever marks the closed template, it holds nothing to save
    prompts.messaggi.clear();
    File("Nuovo");
    for (const auto &m : prompts.messaggi)
        EXPECT_FALSE(m.testo.contains(QStringLiteral("non sono state salvate"))) << m.testo.toStdString();
    EXPECT_EQ(cls.PagineTotAnteprima(), 1);
    EXPECT_EQ(cls.ModifDoc, 0);
}


// After "Chiudi" the drawing buttons are disabled and look it: their pictures stand out from
// the bar at most half as much as when they were enabled (the style's own grey version of a
// black picture stays dark).
TEST_F(ComandiFile, IPulsantiDisabilitatiSiVedonoDisabilitati)
{
    auto *barra = win->findChild<QToolBar *>(QStringLiteral("Toolbar1_2"));
    ASSERT_NE(barra, nullptr);
    // How much darker than the button's own ground its darkest point is.
    const auto contrasto = [&](const QImage &finestra, QAction *a) {
        const QWidget *w = barra->widgetForAction(a);
        const QImage img = finestra.copy(QRect(w->mapTo(win.get(), QPoint(0, 0)), w->size()));
        int minimo = 255;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                minimo = std::min(minimo, qGray(img.pixel(x, y)));
        return qGray(img.pixel(1, 1)) - minimo;
    };
    const QImage prima = win->grab().toImage();
    File("Chiudi");
    const QImage dopo = win->grab().toImage();
    for (QAction *a : barra->actions()) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_FALSE(a->isEnabled());
        const int acceso = contrasto(prima, a), spento = contrasto(dopo, a);
        EXPECT_GT(acceso, 100);
        EXPECT_LE(spento * 2, acceso);
    }
}

// The switches of the "Impostazioni" menu are named as their labels on the coordinate bar.
TEST_F(ComandiFile, LeVociDegliAiutiHannoIlNomeDelleEtichette)
{
    auto *barra = win->findChild<QWidget *>(QStringLiteral("PicCoordinate"));
    ASSERT_NE(barra, nullptr);
    for (int i = 1; i <= 3; ++i) {
        QAction *voce = Azione(QStringLiteral("aiutdis_%1").arg(i));
        auto *etichetta = barra->findChild<QLabel *>(QStringLiteral("Label%1").arg(7 + i)); // Label8 to Label10
        ASSERT_TRUE(voce && etichetta) << i;
        EXPECT_EQ(etichetta->text(), voce->text() + QStringLiteral("(F%1)").arg(5 + i));
    }
}

} // namespace
