// The edge detail's input, geometry and drawing: minimums and limits, refusals, the
// elements drawn by wall type and options, masonry courses and stones.
#include <QBuffer>
#include <QFile>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

#include "SupportoDettaglio.h"
#include "detail/AiutiDisegno.h"
#include "detail/DisegnoParticolare.h"

namespace {

// A flat floor on a brick wall 30 thick, ring beam 20, IPE 200 x 150, spacing 50,
// tiles 8, no option ticked.
OpzioniPartBord base()
{
    // Every other field keeps its default, so each case below that edits one field of this copy
    // differs from the flat-floor geometry by that field alone.
    OpzioniPartBord o;
    o.inclinazione = QStringLiteral("0");
    o.tipoProfilo = 1;
    o.altezzaCordolo = QStringLiteral("20");
    o.tipoMuro = TipoMuro::Mattoni;
    return o;
}

// The fixed seed makes any random choice in the drawing repeat, so a preview and a file drawn with
// the same options and seed can be compared call by call.
SuperficieRegistrata disegna(const OpzioniPartBord &o, ModoDisegno modo = ModoDisegno::Anteprima, quint32 seme = 1)
{
    SuperficieRegistrata s;
    GeneratoreCasuale caso(seme);
    // The drawing's return value is dropped here; tests about refusal call DisegnaParticolare
    // directly to read it.
    DisegnaParticolare(s, LeggiIngresso(o), modo, caso);
    return s;
}

TEST(Particolare, GeometryOfAFlatFloor)
{
    // With spacing 50 and profile base 150 (B = 15): canopy off gives p = 3, the wall outer face
    // sits at Wout = E.x + p = 13 and the inner at Win = 13 + 30 = 43.
    const IngressoParticolare in = LeggiIngresso(base());
    // The second argument sets E.y, the top margin: 40 here for the preview, 30 for the drawing
    // file, and every y of the geometry moves with it.
    const GeometriaParticolare g = CalcolaGeometria(in, 40);
    // Traced: 3 + 30 + 15 + 7.5 + 100 + 25 = 180.5, and R.x = E.x + L = 10 + 180.5 = 190.5.
    EXPECT_DOUBLE_EQ(g.L, 3 + 30 + 15 + 7.5 + 100 + 25); // p + m + B + B/2 + 2i + i/2
    EXPECT_EQ(g.E, QPointF(10, 40));
    EXPECT_EQ(g.R, QPointF(190.5, 40));
    EXPECT_EQ(g.E1, QPointF(10, 42));
    EXPECT_DOUBLE_EQ(g.Wout, 13);
    EXPECT_DOUBLE_EQ(g.Yot, 42);
    EXPECT_DOUBLE_EQ(g.Win, 43);
    // hw takes r + 100 = 120 while the wall is thinner than that, so Ybot = Yot + hw = 42 + 120 =
    // 162.
    EXPECT_DOUBLE_EQ(g.hw, 120); // m = 30 < r + 100
    EXPECT_DOUBLE_EQ(g.Ybot, 162);
    // The first beam stands B = 15 past the inner face (43 + 15 = 58); the next one shown is 2i =
    // 100 further, at 158.
    EXPECT_EQ(g.Pb1, QPointF(58, 42));
    EXPECT_EQ(g.Pb3, QPointF(158, 42));
    EXPECT_DOUBLE_EQ(g.D, 242); // wall height wins over the slope length
    // The preview window starts at minus E and is a square of side D.
    EXPECT_EQ(FinestraAnteprima(g), QRectF(-10, -40, 242, 242));

    // The drawing file's geometry is the same 10 higher.
    const GeometriaParticolare f = CalcolaGeometria(in, 30);
    EXPECT_EQ(f.Pb1, QPointF(58, 32));
    EXPECT_DOUBLE_EQ(f.Ybot, 152);
}

TEST(Particolare, InputsTakeTheirMinimumsAndLimits)
{
    const struct
    {
        const char *caso;
        std::function<void(OpzioniPartBord &)> cambia;
        std::function<float(const IngressoParticolare &)> leggi;
        float atteso;
    } casi[] = {
        {"wall 10 is drawn 24", [](auto &o) { o.baseMuro = "10"; }, [](auto &i) { return i.m; }, 24},
        {"ring beam 5 is drawn 10", [](auto &o) { o.altezzaCordolo = "5"; }, [](auto &i) { return i.r; }, 10},
        {"canopy off is 3 whatever its box", [](auto &o) { o.pensilina = "40"; }, [](auto &i) { return i.p; }, 3},
        {"canopy on",
         [](auto &o) {
             o.conPensilina = true;
             o.pensilina = "40";
         },
         [](auto &i) { return i.p; }, 40},
        {"canopy 4 with outer plaster becomes 5",
         [](auto &o) {
             o.conPensilina = true;
             o.pensilina = "4";
             o.intonacoEsterno = true;
         },
         [](auto &i) { return i.p; }, 5},
        {"tiles thicker than H - 2e are cut", [](auto &o) { o.spessoreTavelloni = "30"; }, [](auto &i) { return i.d; },
         18},
        {"a box that is not numeric counts 0", [](auto &o) { o.altezzaProfilo = "abc"; }, [](auto &i) { return i.H; },
         0},
        {"gutter off counts 0", [](auto &o) { o.baseGrondaia = "15"; }, [](auto &i) { return i.gb; }, 0},
        {"decimal comma", [](auto &o) { o.inclinazione = "12,5"; }, [](auto &i) { return i.gradi; }, 12.5f},
    };
    for (const auto &c : casi) {
        OpzioniPartBord o = base();
        c.cambia(o);
        // Each case edits one option of a fresh copy and reads one field of the parsed input, so a
        // failure names just the rule broken.
        EXPECT_FLOAT_EQ(c.leggi(LeggiIngresso(o)), c.atteso) << c.caso;
    }
    OpzioniPartBord o = base();
    o.baseMuro = "150";
    // Worked: m = 150 is not below r + 100 = 120, so the wall height becomes r + m = 20 + 150 =
    // 170.
    EXPECT_DOUBLE_EQ(CalcolaGeometria(LeggiIngresso(o), 40).hw, 170); // r + m
}

// Every inclination and option combination either draws finite geometry or is refused
// before anything is drawn.
TEST(Particolare, InclinationsAndOptionsDrawOrAreRefused)
{
    const struct
    {
        const char *inclinazione;
        const char *interasse;
        EsitoControllo::Tipo atteso;
    } casi[] = {
        {"0", "50", EsitoControllo::Valido},
        {"16", "50", EsitoControllo::Valido},
        {"-45", "50", EsitoControllo::Valido}, // negative slopes are drawn
        {"-89", "50", EsitoControllo::Valido}, // steep but still a floor
        {"45", "50", EsitoControllo::Valido},
        {"45,0", "50", EsitoControllo::Valido},
        {"70", "50", EsitoControllo::Valido},                  // the limit itself is drawn
        {"70,5", "50", EsitoControllo::InclinazioneEccessiva}, // the window puts 70 back
        {"-90", "50", EsitoControllo::NonDisegnabile},         // cos = 0: no drawing
        {"-135", "50", EsitoControllo::NonDisegnabile},        // cos < 0
        {"abc", "50", EsitoControllo::NonDisegnabile},         // no number: refused by its name
        {"", "50", EsitoControllo::Valido},                    // a blank box counts as 0
        {"16", "-500", EsitoControllo::NonDisegnabile},        // negative floor length
        {"16", "1E30", EsitoControllo::NonDisegnabile},        // beyond 20 m
        {"16", "0", EsitoControllo::Valido},
    };
    // Each inclination and spacing pair runs across every wall type, with all options off and then
    // all on, and in both drawing modes.
    for (const auto &c : casi) {
        for (int muro = 0; muro < VociTipoMuro().size(); ++muro) {
            for (bool tutte : {false, true}) {
                OpzioniPartBord o = base();
                o.inclinazione = QString::fromLatin1(c.inclinazione);
                o.interasse = QString::fromLatin1(c.interasse);
                o.tipoMuro = muro;
                // Using the wall index as the profile index gives each wall type a different
                // profile family in the same run.
                o.tipoProfilo = muro; // a different family each time
                o.grondaia = o.conPensilina = o.intonacoEsterno = o.legenda = o.impermeabilizzante = o.tegole = tutte;
                // Wall index 0 never gets inner plaster in these runs, even with every other
                // option ticked.
                o.intonacoInterno = tutte && muro > 0;
                o.baseGrondaia = o.altezzaGrondaia = "15";
                o.pensilina = "30";
                const IngressoParticolare in = LeggiIngresso(o);
                const EsitoControllo esito = ControllaParticolare(in);
                ASSERT_EQ(esito.tipo, c.atteso) << c.inclinazione << " " << c.interasse;
                // A refusal always carries a message and a valid result never does.
                EXPECT_EQ(esito.messaggio.isEmpty(), esito.valido());
                for (ModoDisegno modo : {ModoDisegno::Anteprima, ModoDisegno::Cad}) {
                    SuperficieRegistrata s;
                    GeneratoreCasuale caso(5);
                    // The drawing's own result must agree with the check, so a refused input is
                    // refused by DisegnaParticolare too.
                    EXPECT_EQ(DisegnaParticolare(s, in, modo, caso), esito.valido());
                    if (!esito.valido()) {
                        // A refused input must leave the surface untouched: not one call recorded.
                        EXPECT_TRUE(s.chiamate.isEmpty());
                        continue;
                    }
                    EXPECT_FALSE(s.chiamate.isEmpty());
                    for (const Chiamata &k : s.chiamate) {
                        // Every recorded point must be finite, including near-vertical slopes such
                        // as -89 and a zero spacing.
                        ASSERT_TRUE(std::isfinite(k.a.x()) && std::isfinite(k.a.y()) && std::isfinite(k.b.x())
                                    && std::isfinite(k.b.y()))
                            << c.inclinazione << " wall " << muro << " element " << k.elemento;
                    }
                }
            }
        }
    }
    EXPECT_EQ(ControllaParticolare(LeggiIngresso(base())).messaggio, QString());
}

using ParticolareAvvisi = TestSupport::Sandbox;

TEST_F(ParticolareAvvisi, RefusalIsToldWithTheProgramTitle)
{
    OpzioniPartBord o = base();
    o.inclinazione = "70,5";
    // Each refusal is shown once with a beep and returns false; the valid input returns true and
    // shows nothing, hence two messages and two beeps.
    EXPECT_FALSE(AvvisaEsitoControllo(ControllaParticolare(LeggiIngresso(o))));
    o.inclinazione = "-90";
    EXPECT_FALSE(AvvisaEsitoControllo(ControllaParticolare(LeggiIngresso(o))));
    EXPECT_TRUE(AvvisaEsitoControllo(ControllaParticolare(LeggiIngresso(base()))));
    ASSERT_EQ(prompts.messaggi.size(), 2);
    EXPECT_EQ(prompts.messaggi[0].testo, "Attenzione!: inclinazione eccessiva, max 70°");
    EXPECT_EQ(prompts.messaggi[0].titolo, "Orvanto");
    EXPECT_TRUE(prompts.messaggi[1].testo.contains("-90°"));
    EXPECT_EQ(prompts.beeps, 2);
}

TEST(Particolare, ElementsDrawnByWallTypeAndOptions)
{
    const struct
    {
        const char *caso;
        std::function<void(OpzioniPartBord &)> cambia;
        QList<int> elementi;
    } casi[] = {
        {"no wall, nothing ticked", [](auto &o) { o.tipoMuro = TipoMuro::NonDisegnare; }, {2, 8, 9, 10}},
        {"no tiles",
         [](auto &o) {
             o.tipoMuro = TipoMuro::NonDisegnare;
             o.spessoreTavelloni = "";
         },
         {2, 8, 10}},
        {"bricks", [](auto &) {}, {2, 5, 7, 8, 9, 10, 13}},
        {"hatch without ring beam", [](auto &o) { o.tipoMuro = TipoMuro::LineeSenzaCordolo; }, {2, 6, 7, 8, 9, 10}},
        {"everything on a hollow wall",
         [](auto &o) {
             o.tipoMuro = TipoMuro::Vuoto;
             o.grondaia = o.intonacoInterno = o.intonacoEsterno = o.legenda = o.impermeabilizzante = o.tegole = true;
         },
         {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
        {"legend with no wall and no beam height",
         [](auto &o) {
             o.tipoMuro = TipoMuro::NonDisegnare;
             o.altezzaProfilo = "";
             o.legenda = true;
         },
         {2, 8, 9, 10, 14, 22}}, // the tiles, cut to H - 2e, are still drawn
    };
    for (const auto &c : casi) {
        OpzioniPartBord o = base();
        c.cambia(o);
        // elementi is compared as a whole list, so the element numbers must come in exactly this
        // order, with none missing or extra.
        EXPECT_EQ(disegna(o).elementi, c.elementi) << c.caso;
    }
    OpzioniPartBord nessuno = base();
    // An out-of-range wall type index draws nothing at all, not even the floor.
    nessuno.tipoMuro = -1;
    EXPECT_TRUE(disegna(nessuno).chiamate.isEmpty()); // no wall type chosen: nothing at all
}

TEST(Particolare, NoWallPutsTheFirstBeamAtTheEaves)
{
    OpzioniPartBord o = base();
    o.tipoMuro = TipoMuro::NonDisegnare;
    o.inclinazione = "30";
    const IngressoParticolare in = LeggiIngresso(o);
    const GeometriaParticolare g = CalcolaGeometria(in, 40);
    // Without a wall the inner reference point falls on E1 itself.
    EXPECT_EQ(g.interno, g.E1);
    // The first beam is expected 15 along the slope from E1, the same B that separates Pb1 from
    // the inner face when a wall is drawn.
    const QPointF atteso = g.E1 + g.suPendenza(15);
    const QList<Chiamata> travi = disegna(o).delElemento(8);
    ASSERT_EQ(travi.size(), 36);
    EXPECT_TRUE(Vicini(travi[0].a, atteso));
}

TEST(Particolare, MasonryCoursesStartWithHalfUnitsAndEndOnTheInnerFace)
{
    // The Tegole, wall and spacing defaults give bricks 24 long and 11 high on a wall from Wout =
    // 13 to Win = 43.
    const SuperficieRegistrata s = disegna(base()); // bricks 24 x 11, wall 13 to 43
    QList<Chiamata> alti;                           // top edges of the units, by course
    // Only horizontal segments drawn left to right are kept; the test takes these as the units'
    // top edges, in drawing order.
    for (const Chiamata &c : s.delElemento(5))
        if (c.a.y() == c.b.y() && c.a.x() < c.b.x())
            alti.append(c);
    // bottom course (odd): 13-34, 37-43; second course: half unit 13-22, then 25-43
    ASSERT_GE(alti.size(), 4);
    // The bottom course rests on Ybot = 162, so its top edge lies at 162 - 11 + 3 = 154, 3 below
    // the course's top.
    EXPECT_EQ(alti[0].a, QPointF(13, 162 - 11 + 3));
    // Units step by 24: 21 drawn plus a 3 joint (13 to 34, then 37); the half unit is 9 plus 3 (13
    // to 22, then 25), and the last unit of each course is cut at 43.
    EXPECT_EQ(alti[0].b.x(), 34);
    EXPECT_EQ(alti[1].a.x(), 37);
    EXPECT_EQ(alti[1].b.x(), 43);
    EXPECT_EQ(alti[2].a.x(), 13);
    EXPECT_EQ(alti[2].b.x(), 22);
    EXPECT_EQ(alti[3].a.x(), 25);
    EXPECT_EQ(alti[3].b.x(), 43);
}

// Corners of the rubble-stone units of the bottom course, from their cut corners.
QList<double> angoliPietrame(const SuperficieRegistrata &s)
{
    QList<Chiamata> tagli;
    double fondo = -1e9;
    for (const Chiamata &c : s.delElemento(5)) {
        const QPointF d = c.b - c.a;
        // A cut corner is a diagonal of exactly 2 across and 2 down, either leftward or rightward;
        // fondo keeps the largest start y, the bottom course.
        if (std::fabs(std::fabs(d.x()) - 2) < 1e-9 && std::fabs(d.y() - 2) < 1e-9) {
            tagli.append(c);
            fondo = std::max(fondo, c.a.y());
        }
    }
    QList<double> x;
    // Only cuts on that bottom row are kept, and their end x gives one side of a unit, so each
    // unit contributes its left and its right.
    for (const Chiamata &c : tagli)
        if (c.a.y() == fondo)
            x.append(c.b.x());
    return x;
}

TEST(Particolare, RubbleStoneUnitsAreLongerInTheFile)
{
    OpzioniPartBord o = base();
    o.tipoMuro = TipoMuro::Pietrame;
    o.baseMuro = "48"; // wall from 13 to 61
    // per unit: the two bottom corner cuts end at its left and right sides
    EXPECT_EQ(angoliPietrame(disegna(o, ModoDisegno::Anteprima)), (QList<double>{13, 40, 43, 61}));
    EXPECT_EQ(angoliPietrame(disegna(o, ModoDisegno::Cad)), (QList<double>{13, 50, 53, 61}));
}

TEST(Particolare, FileSharesThePreviewPointsTenHigher)
{
    OpzioniPartBord o = base();
    o.inclinazione = "16";
    o.grondaia = o.tegole = o.impermeabilizzante = true;
    o.baseGrondaia = o.altezzaGrondaia = "15";
    const SuperficieRegistrata a = disegna(o, ModoDisegno::Anteprima);
    const SuperficieRegistrata f = disegna(o, ModoDisegno::Cad);
    // Elements drawn alike in both modes must have the same number of calls, and each point must
    // sit exactly 10 lower in y in the file because its top margin is 30 instead of 40.
    for (int el : {1, 2, 3, 4, 8, 9, 10}) {
        const QList<Chiamata> la = a.delElemento(el), lf = f.delElemento(el);
        ASSERT_EQ(la.size(), lf.size()) << el;
        for (int k = 0; k < la.size(); ++k) {
            EXPECT_TRUE(Vicini(la[k].a - QPointF(0, 10), lf[k].a, 1e-9)) << el;
            EXPECT_TRUE(Vicini(la[k].b - QPointF(0, 10), lf[k].b, 1e-9)) << el;
        }
    }
}

TEST(Particolare, PensPerElementInTheFile)
{
    OpzioniPartBord o = base();
    o.tipoMuro = TipoMuro::Vuoto;
    o.inclinazione = "16";
    o.grondaia = o.tegole = o.impermeabilizzante = o.legenda = true;
    o.baseGrondaia = o.altezzaGrondaia = "15";
    const SuperficieRegistrata f = disegna(o, ModoDisegno::Cad);
    // Penna is colour, thickness, line type; the cases pick single calls by index, so they also
    // pin the order in which each element draws.
    const Penna continua{0, 0.1f, TipoLinea::Continua};
    auto penna = [](int colore, float spessore, TipoLinea tipo = TipoLinea::Continua) {
        return Penna{colore, spessore, tipo};
    };
    const QList<Chiamata> grondaia = f.delElemento(1);
    EXPECT_EQ(grondaia[0].penna, penna(4, 0.3f));
    EXPECT_EQ(grondaia[3].penna, penna(4, 0.1f));
    EXPECT_EQ(f.delElemento(2)[0].penna, penna(2, 0.1f));
    EXPECT_EQ(f.delElemento(3)[2].penna, penna(9, 0.5f, TipoLinea::Tratteggiata));
    // In the file the cut of element 7 is 3 calls ending in a red dashed line; the preview below
    // draws 5 calls ending dotted.
    EXPECT_EQ(f.delElemento(7).last().penna, penna(4, 0.1f, TipoLinea::Tratteggiata)); // red dashed cut
    EXPECT_EQ(f.delElemento(7).size(), 3);                                             // no 20-cm segments in the file
    EXPECT_EQ(f.delElemento(8)[0].penna, penna(4, 0.2f));
    EXPECT_EQ(f.delElemento(9)[0].penna, penna(6, 0));
    EXPECT_EQ(f.delElemento(10)[0].penna, penna(0, 0.1f, TipoLinea::Tratteggiata));
    const QList<Chiamata> cordolo = f.delElemento(13);
    EXPECT_EQ(cordolo[0].penna, continua);
    EXPECT_EQ(cordolo[3].penna, penna(9, 0.1f));
    EXPECT_TRUE(cordolo[7].pieno);
    // The filled circle of the ring beam has radius 1.2 in the file and 1 in the preview.
    EXPECT_DOUBLE_EQ(cordolo[7].raggio, 1.2);
    EXPECT_EQ(f.delElemento(21)[0].penna, continua); // the legend is black in the file
    EXPECT_TRUE(f.delElemento(21).last().pieno);
    // the preview: dotted cut, one pen for the legend in the text colour
    const SuperficieRegistrata a = disegna(o, ModoDisegno::Anteprima);
    EXPECT_EQ(a.delElemento(7).size(), 5);
    EXPECT_EQ(a.delElemento(7).last().penna.tipo, TipoLinea::Punteggiata);
    // The preview draws the legend with colour 9 and leaves its last shape unfilled, while the
    // file uses black and fills it.
    EXPECT_EQ(a.delElemento(21)[0].penna.colore, 9);
    EXPECT_FALSE(a.delElemento(21).last().pieno);
    EXPECT_DOUBLE_EQ(a.delElemento(13)[7].raggio, 1);
}

TEST(Particolare, RoofTilesWholeAndShort)
{
    OpzioniPartBord o = base();
    o.tipoMuro = TipoMuro::NonDisegnare;
    o.tegole = true;
    o.interasse = "40"; // L = 3 + 22,5 + 100 = 125.5
    // Five whole tiles fit into 125, so they are 25 long; the 0.5 left over adds one short tile,
    // and each tile is counted as two calls.
    EXPECT_EQ(disegna(o).delElemento(4).size(), 2 * 5 + 2);
    // The profile base enters as B = 14.7, with B + B/2 = 22.05; even 0.05 beyond 125 still adds a
    // short tile.
    o.baseProfilo = "147"; // L = 3 + 22,05 + 100 = 125.05: still one short tile
    EXPECT_EQ(disegna(o).delElemento(4).size(), 2 * 5 + 2);
    // B = 14 gives 14 + 7 = 21, and the canopy of 4 makes p = 4, so L = 4 + 21 + 100 = 125 exactly
    // and no short tile is drawn.
    o.baseProfilo = "140"; // L = 4 + 21 + 100 = 125: whole tiles only
    o.conPensilina = true;
    o.pensilina = "4";
    EXPECT_DOUBLE_EQ(CalcolaGeometria(LeggiIngresso(o), 40).L, 125);
    EXPECT_EQ(disegna(o).delElemento(4).size(), 2 * 5);
}

TEST(Particolare, HatchAtFortyFiveDegrees)
{
    OpzioniPartBord o = base();
    o.tipoMuro = TipoMuro::LineeSenzaCordolo;
    o.inclinazione = "45";
    const IngressoParticolare in = LeggiIngresso(o);
    const GeometriaParticolare g = CalcolaGeometria(in, 40);
    // "45" exactly: the steep lines run through the whole wall, face to face
    const QList<Chiamata> esatto = disegna(o).delElemento(6);
    int attraverso = 0;
    // A hatch line counts as running through when it starts exactly on the outer face and ends
    // exactly on the inner face.
    for (const Chiamata &c : esatto)
        if (c.a.x() == g.Wout && c.b.x() == g.Win)
            ++attraverso;
    EXPECT_GT(attraverso, 0);
    // any other text of 45 degrees clips them at the outer face instead
    o.inclinazione = "45,0";
    for (const Chiamata &c : disegna(o).delElemento(6))
        EXPECT_GE(c.b.x(), g.Wout - 1e-9);
}

TEST(Legenda, NumbersWithAPoint)
{
    const struct
    {
        float valore;
        const char *atteso;
    } casi[] = {{200, "200"}, {12.5f, "12.5"}, {0.5f, ".5"}, {-0.5f, "-.5"}, {-3, "-3"}, {0, "0"}};
    for (const auto &c : casi)
        EXPECT_EQ(TestoLegenda(c.valore), QString::fromLatin1(c.atteso));
}

TEST(Legenda, LabelsAndTheirPlaces)
{
    const struct
    {
        int profilo, muro;
        const char *baseMuro, *altezza;
        QStringList etichette; // in drawing order
    } casi[] = {
        {1,
         TipoMuro::Mattoni,
         "30",
         "200",
         {"Profili IPE200", "i = cm. 50", "Cordolo c.a. 30x20", "Muratura in Mattoni", "B=cm.30",
          "PARTICOLARE COSTRUTTIVO DI BORDO"}},
        {7,
         TipoMuro::Vuoto,
         "40",
         "220",
         {"Profili Genrico H=220mm", "i = cm. 50", "Cordolo c.a. 40x20", "Muratura", "B =cm.40",
          "PARTICOLARE COSTRUTTIVO DI BORDO"}},
        {4,
         TipoMuro::LineeSenzaCordolo,
         "50",
         "120",
         {"Profili accoppiati LU120", "i = cm. 50", "Muratura", "B = cm. 50", "PARTICOLARE COSTRUTTIVO DI BORDO"}},
        {6,
         TipoMuro::Forati,
         "10",
         "85", // wall thickness printed after its minimum
         {"Profili T85", "i = cm. 50", "Cordolo c.a. 24x20", "Muratura in Forati", "B=cm.24",
          "PARTICOLARE COSTRUTTIVO DI BORDO"}},
        {3,
         TipoMuro::LineeConCordolo,
         "30",
         "0", // no beam leader and no spacing without a height
         {"Cordolo c.a. 30x20", "Muratura", "B=cm.30", "PARTICOLARE COSTRUTTIVO DI BORDO"}},
    };
    // Each case changes profile family, wall type, wall base and profile height together; the
    // label texts are compared exactly, spacing included.
    for (const auto &c : casi) {
        OpzioniPartBord o = base();
        o.legenda = true;
        o.tipoProfilo = c.profilo;
        o.tipoMuro = c.muro;
        o.baseMuro = c.baseMuro;
        o.altezzaProfilo = c.altezza;
        QStringList etichette;
        // Only text calls are collected, in the order they were drawn, so the expected lists also
        // fix the drawing order.
        for (const Chiamata &k : disegna(o).chiamate)
            if (k.tipo == Chiamata::Testo)
                etichette << k.testo.testo;
        EXPECT_EQ(etichette, c.etichette);
    }
}

TEST(Legenda, OffsetsOfTheDimensionLabels)
{
    // The spacing label's x moves by a fraction of the dimension chosen by the spacing: 25 uses
    // one eighth, 40 a quarter, 60 a third.
    for (auto [interasse, frazione] : {std::pair{"25", 8.0}, {"40", 4.0}, {"60", 3.0}}) {
        OpzioniPartBord o = base();
        o.legenda = true;
        o.interasse = interasse;
        const SuperficieRegistrata s = disegna(o);
        const QList<Chiamata> quota = s.delElemento(16);
        // The first and second ticks start 5 above their points, so adding 5 in y recovers D1 and
        // D2.
        const QPointF D1 = quota[1].a + QPointF(0, 5); // the first tick is centred on D1
        const QPointF D2 = quota[2].a + QPointF(0, 5);
        const Chiamata testo = quota[3];
        EXPECT_NEAR(testo.a.x(), D1.x() + (D2.x() - D1.x()) / frazione, 1e-9) << interasse;
        EXPECT_NEAR(testo.a.y(), D1.y() - 6, 1e-9); // 6 out of the roof on the preview
        EXPECT_TRUE(testo.testo.inScala);
    }
    for (auto [muro, frazione] : {std::pair{"30", 8.0}, {"40", 4.0}, {"50", 3.0}}) {
        OpzioniPartBord o = base();
        o.legenda = true;
        o.baseMuro = muro;
        const QList<Chiamata> quota = disegna(o).delElemento(21);
        const double m = QString::fromLatin1(muro).toDouble();
        // The wall label follows the same rule from the outer face at 13: a 30 wall puts it at 13
        // + 30/8 = 16.75, a 40 wall at 23.
        EXPECT_NEAR(quota[3].a.x(), 13 + m / frazione, 1e-9) << muro;
    }
    // the file puts the spacing label 4 out of the roof, at the floor's angle
    OpzioniPartBord o = base();
    o.legenda = true;
    o.inclinazione = "16";
    const QList<Chiamata> quota = disegna(o, ModoDisegno::Cad).delElemento(16);
    const IngressoParticolare in = LeggiIngresso(o);
    const GeometriaParticolare g = CalcolaGeometria(in, 30);
    // In the file the ticks are offset along the floor's direction, so D1 and D2 are recovered
    // with inDentro(5) rather than a plain y shift.
    const QPointF D1 = quota[1].a + g.inDentro(5);
    const QPointF D2 = quota[2].a + g.inDentro(5);
    // A third of the horizontal run between the ticks, as the fixed spacing 50 calls for.
    const double w = (D2.x() - D1.x()) / 3;
    // The label moves w in x and w times g.t in y, up the slope, then 4 out of the roof along (-s,
    // -c).
    EXPECT_TRUE(Vicini(quota[3].a, QPointF(D1.x() + w - 4 * g.s, D1.y() - w * g.t - 4 * g.c), 1e-9));
    EXPECT_NEAR(quota[3].testo.angolo, 16, 1e-4);
    // The file sets the label's angle to the slope and its height to 12, while the preview keeps
    // it upright 6 above.
    EXPECT_FLOAT_EQ(quota[3].testo.altezza, 12);
}

TEST(Legenda, LeadersClimbTenPerOptionAndAreCutOnTheirLines)
{
    OpzioniPartBord o = base();
    o.legenda = o.impermeabilizzante = o.tegole = true;
    o.inclinazione = "16";
    const SuperficieRegistrata s = disegna(o);
    const double y15 = s.delElemento(15)[0].a.y();
    // Each ticked option's leader starts 10 above the previous one: waterproofing 10 above the
    // beam's leader, tiles 20 above.
    EXPECT_NEAR(s.delElemento(17)[0].a.y(), y15 - 10, 1e-9);
    EXPECT_NEAR(s.delElemento(18)[0].a.y(), y15 - 20, 1e-9);
    const QList<Chiamata> quota = s.delElemento(15);
    // the waterproofing leader ends on the middle of its band, short of the beam
    const QPointF G2 = quota[0].b;
    // The waterproofing leader must stop more than 10 above the beam leader's end, on its own
    // band.
    EXPECT_LT(s.delElemento(17)[0].b.y(), G2.y() - 10);

    o.impermeabilizzante = false;
    const SuperficieRegistrata t = disegna(o);
    // With waterproofing off the tiles' leader takes the freed step, only 10 above the beam's.
    EXPECT_NEAR(t.delElemento(18)[0].a.y(), y15 - 10, 1e-9); // tiles alone: 10 above
}

} // namespace
