// Form filling over a sheet of labels: the copies of a text box drawn on the preview show what
// the box holds, where the page draws it.
#include "ClsPagina.h"
#include "EstraiValore.h"
#include "ModuliCompilabili.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "FinestraStampaDiProva.h"
#include "frmStampa.h"

#include "platform/widgets/PictureBox.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr double PassoY = 40.0; // mm between the box and its copy below

// The first row of `area` holding the box's red text, counted from the area's top.
std::optional<int> PrimaRigaDiTesto(const QImage &immagine, const QRect &area)
{
    const QImage im = immagine.convertToFormat(QImage::Format_RGB32);
    for (int y = qMax(0, area.top()); y <= qMin(im.height() - 1, area.bottom()); ++y)
        for (int x = qMax(0, area.left()); x <= qMin(im.width() - 1, area.right()); ++x) {
            const QColor c = im.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110)
                return y - area.top();
        }
    return std::nullopt;
}

class ModuliInEtichette : public ProvaFinestraStampa, public testing::WithParamInterface<const char *>
{
protected:
    QLineEdit *Box() const { return win->findChild<QLineEdit *>(QStringLiteral("txtCasellaTesto_1")); }
    PictureBox *Cornice() const { return win->findChild<PictureBox *>(QStringLiteral("picCasellaTesto_1")); }
    PictureBox *Pagina() const { return win->findChild<PictureBox *>(QStringLiteral("PicPrinter")); }
    void ClicPulsante()
    {
        auto *barra = win->findChild<QToolBar *>(QStringLiteral("Toolbar1_3"));
        QTest::mouseClick(barra->widgetForAction(barra->findChild<QAction *>(QStringLiteral("Compila Moduli"))),
                          Qt::LeftButton);
    }
    // The copy's frame on the page image: the box's frame moved down by the array's step.
    QRect AreaCopia() const
    {
        const QRect r = Cornice()->geometry();
        return r.translated(0, qRound(PassoY * r.width() / 60.0));
    }
    bool DocumentoTiene(const QString &valore) const
    {
        return clsEstrai_Valore(QStringLiteral("|Valore="), cls.dati().Pagina(1).Comandi.at(0).StringaComando)
               == valore;
    }
};

// Each alignment across: the copy shows the value typed last, its text as high in its frame as
// the box shows it and as the page draws it with the mode off (the drawing printed, exported).
TEST_P(ModuliInEtichette, LeCopieMostranoIlValoreDellaCasellaComeLaStampa)
{
    IniziaDocumentoDiProva(cls);
    cls.AggiungiClasseComando(
        TipoCasellaTesto,
        QStringLiteral("|Tabella=Clienti|Campo=Nome|Valore=Rossi Mario B C|x1=20|y1=30|L=60|H=12|NCar=0|"
                       "Carattere=DejaVu Sans|Altezza=12|Col=255|Allineamento=%1|")
            .arg(QString::fromUtf8(GetParam())));
    cls.AggiungiClasseComando(QStringLiteral("Array Etichette"),
                              QStringLiteral("|NX=1|DX=0|NY=2|DY=%1|").arg(PassoY));
    cls.EndDoc();
    ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));

    ClicPulsante();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Box() && Box()->isVisible(); }, 5000));
    Box()->setFocus();
    QTest::keyClick(Box(), Qt::Key_End);
    QTest::keyClicks(Box(), QStringLiteral(" D"));
    QTest::keyClick(Box(), Qt::Key_Return); // the edit ends
    EXPECT_TRUE(QTest::qWaitFor([&] { return DocumentoTiene(QStringLiteral("Rossi Mario B C D")); }, 5000));

    const QRect area = AreaCopia();
    const QImage inCompilazione = Pagina()->image().copy(area);
    const std::optional<int> altoCopia = PrimaRigaDiTesto(Pagina()->image(), area);
    const std::optional<int> altoCasella = PrimaRigaDiTesto(Box()->grab().toImage(), Box()->rect());
    ASSERT_TRUE(altoCopia && altoCasella);
    EXPECT_NEAR(*altoCasella, *altoCopia, 3) << "box and copy at different heights in their frames";

    ClicPulsante(); // the mode off: the page drawn as it prints
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Box(); }, 5000));
    EXPECT_EQ(Pagina()->image().copy(area), inCompilazione) << "the copy differs from the page drawn as printed";
}

INSTANTIATE_TEST_SUITE_P(Allineamenti, ModuliInEtichette, testing::Values("Sinistra", "Centro", "Destra"));

} // namespace
