// The edge-detail options: a new window's values, filled from the project, no wall
// clearing the plaster, and the detail filling the square picture.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "SupportoDettaglio.h"
#include "core/ModOrvantoSL.h"
#include "detail/AiutiDisegno.h"
#include "detail/AnteprimaPainter.h"
#include "detail/DisegnoParticolare.h"
#include "detail/OpzioniPartBord.h"

namespace {

// Builds a project with a floor inclined by 12.5 degrees, an "HE" section of 190 by 200 with
// flanges 10 and web 6.5, spacing 80 and no tiles; the menu test, the state-window test and the
// preview test all start from it.
ModOrvantoSL progettoInclinato()
{
    ModOrvantoSL p;
    p.InclinazioneSolaio = 12.5f;
    p.CategoriaProfilo = QStringLiteral("HE");
    p.AltezzaProfilo = 190;
    p.BaseProfilo = 200;
    p.SpessoreAli = 10;
    p.SpessoreAnima = 6.5f;
    p.InterasseProfili = 80;
    p.ConTavelloni = Falso;
    return p;
}

// A default-built set of options is what a new window shows: wall type -1 is no entry chosen, so
// its text is empty, and both lists hold the 8 entries the window's two combo boxes are filled
// with.
TEST(OpzioniPartBord, NewWindowValues)
{
    const OpzioniPartBord o;
    EXPECT_EQ(o.tipoMuro, -1);
    EXPECT_EQ(o.testoTipoMuro(), QString());
    EXPECT_EQ(o.inclinazione, "16");
    EXPECT_EQ(o.baseMuro, "30");
    EXPECT_EQ(o.spessoreTavelloni, "8");
    EXPECT_TRUE(o.baseGrondaia.isEmpty());
    EXPECT_EQ(VociTipoMuro().size(), 8);
    EXPECT_EQ(VociTipoProfilo().size(), 8);
}

// Both fillers start from the earlier options in `prima` but overwrite different fields: the menu
// sets the legend, the waterproofing and the flange thickness and keeps the wall base, while the
// state window keeps waterproofing and flanges and sets base 45 and canopy 35.
TEST(OpzioniPartBord, FilledFromTheProjectByTheMenuAndByTheStateWindow)
{
    const ModOrvantoSL p = progettoInclinato();
    OpzioniPartBord prima;
    prima.baseMuro = "48";
    prima.impermeabilizzante = false;
    prima.spessoreAli = "7";

    // The project's floats become texts with the decimal comma: 12.5f gives "12,5", 6.5f gives
    // "6,5" and a whole 10 gives "10".
    const OpzioniPartBord menu = OpzioniDaProgetto(p, prima);
    EXPECT_EQ(menu.tipoMuro, TipoMuro::Forati);
    EXPECT_EQ(menu.tipoProfilo, 2);                                 // "HE"
    EXPECT_TRUE(menu.grondaia && menu.conPensilina && menu.tegole); // inclined floor
    EXPECT_TRUE(menu.legenda && menu.impermeabilizzante && menu.intonacoInterno && menu.intonacoEsterno);
    EXPECT_EQ(menu.inclinazione, "12,5");
    EXPECT_EQ(menu.spessoreAnima, "6,5");
    EXPECT_EQ(menu.spessoreAli, "10");
    EXPECT_EQ(menu.spessoreTavelloni, ""); // no tiles in the project
    EXPECT_EQ(menu.pensilina, "30");
    EXPECT_EQ(menu.altezzaCordolo, "20");
    EXPECT_EQ(menu.baseMuro, "48"); // not written by the menu

    const OpzioniPartBord stato = OpzioniPerStatoProgetto(p, prima);
    EXPECT_EQ(stato.tipoMuro, TipoMuro::Pietrame);
    EXPECT_FALSE(stato.legenda);
    EXPECT_FALSE(stato.impermeabilizzante); // left as it was
    EXPECT_EQ(stato.spessoreAli, "7");      // left as it was
    EXPECT_EQ(stato.baseMuro, "45");
    EXPECT_EQ(stato.pensilina, "35");

    // An empty project gives neither a section nor a spacing, so the sizes stay those of a new
    // window, and list entry 7 is chosen, the last one ("Profilo generico" in the window's list).
    ModOrvantoSL vuoto; // no section and no spacing: the menu keeps the window's sizes
    const OpzioniPartBord nuovo = OpzioniDaProgetto(vuoto);
    EXPECT_EQ(nuovo.altezzaProfilo, "200");
    EXPECT_EQ(nuovo.tipoProfilo, 7);
    EXPECT_FALSE(nuovo.grondaia);
    EXPECT_EQ(OpzioniPerStatoProgetto(vuoto).interasse, "70");
}

// "Non disegnare" turns both plaster options off, while "Vuoto" leaves a checked plaster option as
// it was.
TEST(OpzioniPartBord, NoWallClearsThePlaster)
{
    OpzioniPartBord o;
    o.intonacoInterno = o.intonacoEsterno = true;
    o.tipoMuro = TipoMuro::NonDisegnare;
    ApplicaTipoMuro(o);
    EXPECT_FALSE(o.intonacoInterno || o.intonacoEsterno);
    o.intonacoInterno = true;
    o.tipoMuro = TipoMuro::Vuoto;
    ApplicaTipoMuro(o);
    EXPECT_TRUE(o.intonacoInterno);
}

// Draws the inclined project's preview into a white 300 by 300 picture and then runs a diagonal
// across the whole window of the geometry, so that the corner checks below show the window mapped
// onto the full square.
TEST(AnteprimaPainter, DetailFillsTheSquareOfThePicture)
{
    const IngressoParticolare in = LeggiIngresso(OpzioniDaProgetto(progettoInclinato()));
    const GeometriaParticolare g = CalcolaGeometria(in, 40);
    QImage img(300, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        GeneratoreCasuale caso(1);
        // Drawing must report success; a refused input would leave nothing to check.
        ASSERT_TRUE(DisegnaAnteprimaParticolare(p, QRectF(0, 0, 300, 300), in, caso));
        // the window's corners land on the picture's corners
        AnteprimaPainter s(p, FinestraAnteprima(g), QRectF(0, 0, 300, 300));
        // The line runs from the window's corner (-10, -40) to the opposite one, D further along
        // each axis.
        s.linea(QPointF(-10, -40), QPointF(-10 + g.D, -40 + g.D), Penna{12, 0, TipoLinea::Continua});
    }
    // One pixel in from the top-left and bottom-right corners; the diagonal's pen must have left
    // full red there with little green.
    for (QPoint angolo : {QPoint(1, 1), QPoint(298, 298)}) {
        const QColor c = img.pixelColor(angolo);
        EXPECT_EQ(c.red(), 255);
        EXPECT_LT(c.green(), 200);
    }
    // the slab is drawn in green somewhere
    bool verde = false;
    // The scan stops at the first pixel whose green beats both red and blue by more than 40.
    for (int y = 0; y < 300 && !verde; ++y) {
        for (int x = 0; x < 300 && !verde; ++x) {
            const QColor c = img.pixelColor(x, y);
            verde = c.green() > c.red() + 40 && c.green() > c.blue() + 40;
        }
    }
    EXPECT_TRUE(verde);
}

} // namespace
