// The edge-detail window driven as a user does: initial values, reactions, the preview
// and its refusals, the keys, and the export that starts the CAD program.
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "GuidaModale.h"
#include "EsempioProgetto.h"
#include "StatoProgramma.h"
#include "core/FileProgetto.h"
#include "detail/AiutiDisegno.h"
#include "detail/AnteprimaPainter.h"
#include "detail/AvvioCad.h"
#include "detail/DisegnoParticolare.h"
#include "detail/EsportaParticolare.h"
#include "detail/windows/partbord.h"
#include "platform/widgets/PictureBox.h"

namespace {

using TestSupport::EsempioProgetto;

class PartbordTest : public TestSupport::StatoProgramma
{
protected:
    void TearDown() override
    {
        partbord::unload();
        qunsetenv("FINTO_CAD_USCITA");
        StatoProgramma::TearDown();
    }

    // True when the preview holds nothing but its background.
    static bool bianca(const QImage &img)
    {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != img.pixel(0, 0))
                    return false;
        return true;
    }

    // Sets up the example project with the CAD stand-in as the stored program, a project
    // folder with a blank in its name and the stand-in's record file.
    QString preparaEsportazione(const QString &progetto)
    {
        Prog = EsempioProgetto();
        Prog.PercorsoProgetto = progetto;
        Prog.DirLavoro = percorso("programma");
        QDir().mkpath(Prog.DirLavoro);
        Prog.PercorsoCAD = QStringLiteral(FINTO_CAD);
        const QString uscita = percorso("argomenti.txt");
        qputenv("FINTO_CAD_USCITA", uscita.toLocal8Bit());
        return uscita;
    }
};

TEST_F(PartbordTest, CreatedHiddenWithItsInitialValues)
{
    partbord &w = partbord::instance();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), " PARTICOLARE DI BORDO ");
    EXPECT_EQ(w.Combo1->count(), 8);
    EXPECT_EQ(w.Combo1->currentIndex(), -1);
    EXPECT_EQ(w.Combo2->itemText(7), "Profilo generico");
    EXPECT_EQ(w.opzioni(), OpzioniPartBord{}); // "16", "200", "150", "50", "10", "10", "30", "30", "8"
    EXPECT_FALSE(w.Text7->isEnabled() || w.Text8->isEnabled() || w.Text9->isEnabled());
    EXPECT_FALSE(w.Check3->isEnabled() || w.Check4->isEnabled());
    EXPECT_EQ(w.Picture1->width(), w.Picture1->height());
    EXPECT_EQ(w.numeroDisegni(), 0);
}

TEST_F(PartbordTest, ControlsSetFromCodeRunTheirReactions)
{
    partbord &w = partbord::instance();
    w.Text2->setText("300"); // no wall type: nothing is drawn
    EXPECT_EQ(w.numeroDisegni(), 0);
    w.Combo1->setCurrentIndex(2);
    EXPECT_TRUE(w.Check3->isEnabled());
    w.Check3->setChecked(true);
    w.Combo1->setCurrentIndex(0); // "Non disegnare" clears the plaster options
    EXPECT_FALSE(w.Check3->isEnabled());
    EXPECT_FALSE(w.Check3->isChecked());
    w.Check1->setChecked(true);
    EXPECT_TRUE(w.Text7->isEnabled());
    EXPECT_GT(w.numeroDisegni(), 3); // each change with a wall type drew

    const int disegni = w.numeroDisegni();
    w.Text7->setText("0");
    EXPECT_EQ(prompts.ultimoTesto(), "Inserire Base Grondaia maggiore di zero");
    EXPECT_EQ(w.numeroDisegni(), disegni); // no redraw for a bad base
    w.Text7->setText("30");
    EXPECT_EQ(w.numeroDisegni(), disegni + 1);
    w.Check1->setChecked(false);
    EXPECT_FALSE(w.Text7->isEnabled());
    EXPECT_EQ(w.Text7->text(), "30"); // a disabled box keeps its text
}

TEST_F(PartbordTest, FilledFromTheExampleProjectDrawsItsDetailOnce)
{
    partbord &w = partbord::instance();
    w.imposta(OpzioniDaProgetto(EsempioProgetto(), w.opzioni()));
    EXPECT_EQ(w.numeroDisegni(), 1);        // every value in place before the wall type draws
    EXPECT_EQ(w.Combo1->currentIndex(), 4); // "Forati"
    EXPECT_EQ(w.Combo2->currentIndex(), 1); // "IPE"
    EXPECT_EQ(w.Text2->text(), "200");
    EXPECT_EQ(w.Text4->text(), "100");
    EXPECT_EQ(w.Text5->text(), "8,5");
    EXPECT_EQ(w.Text6->text(), "5,6");
    EXPECT_EQ(w.Text12->text(), "6");
    EXPECT_EQ(w.Text10->text(), "30"); // not written by the fill
    EXPECT_EQ(w.Text7->text(), "15");
    EXPECT_TRUE(w.Check3->isEnabled() && w.Check3->isChecked());
    EXPECT_TRUE(w.Check5->isChecked() && w.Check6->isChecked());
    EXPECT_TRUE(prompts.messaggi.isEmpty());

    EXPECT_FALSE(bianca(w.Picture1->image()));
    // The labels left of the wall are whole: nothing is cut at the picture's left edge.
    EXPECT_TRUE(bianca(w.Picture1->image().copy(0, 0, 2, w.Picture1->image().height())));

    // Without the legend the preview is the detail routine's own drawing of the options.
    w.Check5->setChecked(false);
    EXPECT_EQ(w.numeroDisegni(), 2);
    QImage atteso(w.Picture1->image().size(), w.Picture1->image().format());
    atteso.fill(w.Picture1->backColor());
    {
        QPainter p(&atteso);
        GeneratoreCasuale caso(1);
        const int lato = std::min(atteso.width(), atteso.height());
        ASSERT_TRUE(DisegnaAnteprimaParticolare(p, QRectF(0, 0, lato, lato), LeggiIngresso(w.opzioni()), caso));
    }
    EXPECT_EQ(w.Picture1->image(), atteso);
}

TEST_F(PartbordTest, EveryKindOfInputRedrawsTheWholePreview)
{
    partbord &w = partbord::instance();
    OpzioniPartBord o = OpzioniDaProgetto(EsempioProgetto());
    o.tipoMuro = TipoMuro::Mattoni; // no random stones: equal inputs give equal pictures
    o.inclinazione = "10";
    w.imposta(o);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    auto scrivi = [](QLineEdit *t, const char *testo) {
        t->selectAll();
        QTest::keyClicks(t, testo);
    };
    const struct
    {
        const char *nome;
        std::function<void()> cambia;
    } casi[] = {
        {"wall type chosen", [&] { w.Combo1->setCurrentIndex(TipoMuro::LineeConCordolo); }},
        {"beam family chosen", [&] { w.Combo2->setCurrentIndex(6); }},
        {"gutter clicked", [&] { QTest::mouseClick(w.Check1, Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"canopy set by code", [&] { w.Check2->setChecked(!w.Check2->isChecked()); }},
        {"legend set by code", [&] { w.Check5->setChecked(!w.Check5->isChecked()); }},
        {"tiles set by code", [&] { w.Check7->setChecked(!w.Check7->isChecked()); }},
        {"inclination typed", [&] { scrivi(w.Text1, "25"); }},
        {"height set by code", [&] { w.Text2->setText("300"); }},
        {"spacing typed", [&] { scrivi(w.Text4, "80"); }},
        {"wall thickness set by code", [&] { w.Text10->setText("60"); }},
        {"gutter base typed", [&] { scrivi(w.Text7, "40"); }},
    };
    for (const auto &c : casi) {
        const QImage prima = w.Picture1->image();
        const QImage schermo = w.Picture1->grab().toImage();
        const int disegni = w.numeroDisegni();
        c.cambia();
        EXPECT_GT(w.numeroDisegni(), disegni) << c.nome;
        EXPECT_NE(w.Picture1->image(), prima) << c.nome;
        QCoreApplication::processEvents();
        EXPECT_NE(w.Picture1->grab().toImage(), schermo) << c.nome; // and it is on screen
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(PartbordTest, KeysTypedInTheBoxes)
{
    partbord &w = partbord::instance();
    const struct
    {
        QLineEdit *box;
        const char *tasti;
        const char *atteso;
    } casi[] = {
        {w.Text1, "12.5", "12,5"},                           // the inclination takes the decimal comma
        {w.Text1, "-3,5", "-3,5"}, {w.Text2, "12.5", "125"}, // other boxes refuse both separators
        {w.Text4, "1,5", "15"},    {w.Text12, "7.", "7"},
    };
    for (const auto &c : casi) {
        c.box->clear();
        QTest::keyClicks(c.box, c.tasti);
        EXPECT_EQ(c.box->text(), c.atteso) << c.tasti;
    }
}

TEST_F(PartbordTest, InclinationsTooSteepOrNotDrawableAreRefused)
{
    partbord &w = partbord::instance();
    OpzioniPartBord o;
    o.tipoMuro = TipoMuro::Vuoto;
    o.tipoProfilo = 1;
    w.imposta(o);
    const struct
    {
        const char *gradi;
        const char *testoDopo; // what the box holds afterwards
        bool disegnato;
        const char *messaggio;
    } casi[] = {
        {"70", "70", true, nullptr},                                          // the limit is drawn
        {"-60", "-60", true, nullptr},                                        // sloping down, still a floor
        {"70,5", "70", true, "Attenzione!: inclinazione eccessiva, max 70°"}, // drawn at 70
        {"-90", "-90", false, "Attenzione!: inclinazione non ammessa, deve essere maggiore di -90°"},
        {"-400", "-400", false, "Inclinazione solaio: valore fuori dai limiti: da -360 a 360 gradi."}, // beyond a turn
    };
    for (const auto &c : casi) {
        w.Text1->setText("5");
        prompts.messaggi.clear();
        const int disegni = w.numeroDisegni();
        w.Text1->setText(c.gradi);
        EXPECT_EQ(w.Text1->text(), c.testoDopo) << c.gradi;
        EXPECT_EQ(w.numeroDisegni(), disegni + (c.disegnato ? 1 : 0)) << c.gradi;
        EXPECT_EQ(bianca(w.Picture1->image()), !c.disegnato) << c.gradi;
        EXPECT_EQ(prompts.ultimoTesto(), c.messaggio ? QString::fromUtf8(c.messaggio) : QString()) << c.gradi;
    }
}

// The window is filled again and again with the same values (the project-state picture
// is made at every load, save and "Registra"): a refusal is told once per change.
TEST_F(PartbordTest, ARefusedInputIsToldOncePerChange)
{
    partbord &w = partbord::instance();
    OpzioniPartBord lontano;
    lontano.tipoMuro = TipoMuro::Forati;
    lontano.tipoProfilo = 1;
    lontano.interasse = "2500"; // 25 m between the beams: beyond what can be drawn
    OpzioniPartBord ripido = lontano;
    ripido.interasse = "50";
    ripido.inclinazione = "80";
    OpzioniPartBord buono = ripido;
    buono.inclinazione = "16";
    const QString nonDisegnabile =
        QStringLiteral("Interasse Travi Principali: valore fuori dai limiti: da -2000 a 2000 cm.");
    const QString eccessiva = QStringLiteral("Attenzione!: inclinazione eccessiva, max 70°");
    const struct
    {
        const OpzioniPartBord *opzioni;
        int volte;             // filled this many times in a row
        const QString *avviso; // told once, or never
    } casi[] = {
        {&lontano, 4, &nonDisegnabile}, // a project opened: four fillings, one message
        {&lontano, 2, nullptr},         // "Registra" without a change: nothing new to tell
        {&ripido, 3, &eccessiva},       // another refused input is told, once
        {&lontano, 2, &nonDisegnabile}, // back to the first: a change again
        {&buono, 2, nullptr},           {&lontano, 1, &nonDisegnabile}, // after a drawn detail the same refusal is news
    };
    for (const auto &c : casi) {
        prompts.messaggi.clear();
        for (int k = 0; k < c.volte; ++k)
            w.imposta(*c.opzioni);
        ASSERT_EQ(prompts.messaggi.size(), c.avviso ? 1 : 0)
            << c.opzioni->interasse.toStdString() << " " << c.opzioni->inclinazione.toStdString();
        if (c.avviso) {
            EXPECT_EQ(prompts.ultimoTesto(), *c.avviso);
        }
    }
    // Typing a refused value into the window tells it at once.
    prompts.messaggi.clear();
    w.Text4->setText("3000");
    EXPECT_EQ(prompts.messaggi.size(), 1);
}

namespace {

// Whether segment `l` enters text box `p` (a rectangle, possibly turned) shrunk by a pixel.
bool entra(const QLineF &l, const QPolygonF &p)
{
    const QPointF o = p[0];
    const QLineF asseX(o, p[1]), asseY(o, p[3]);
    const double w = asseX.length(), h = asseY.length();
    auto locale = [&](QPointF q) {
        const QPointF d = q - o;
        return QPointF(QPointF::dotProduct(d, asseX.p2() - o) / w, QPointF::dotProduct(d, asseY.p2() - o) / h);
    };
    // The segment clipped to the box shrunk by a pixel (Liang-Barsky): it enters when a
    // piece of it is left. A long line (a steep floor runs far out of the picture) costs
    // no more than a short one.
    const QPointF a = locale(l.p1()), b = locale(l.p2());
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double pp[4] = {-dx, dx, -dy, dy};
    const double qq[4] = {a.x() - 1, (w - 1) - a.x(), a.y() - 1, (h - 1) - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (pp[k] == 0) {
            if (qq[k] <= 0)
                return false;
            continue;
        }
        const double t = qq[k] / pp[k];
        if (pp[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1)
            return false;
    }
    return true;
}

// The line a leader's label stands on: a level line just under the label's box, running
// along it; -1 when there is none.
qsizetype Mensola(const QPolygonF &testo, const QList<QLineF> &tratti)
{
    const QRectF box = testo.boundingRect();
    qsizetype scelta = -1;
    double migliore = 5; // at most 4 pixels under the box
    for (qsizetype k = 0; k < tratti.size(); ++k) {
        const QLineF &l = tratti[k];
        if (std::abs(l.dy()) > 0.5)
            continue;
        const double sotto = l.y1() - box.bottom();
        const double comune = std::min(box.right(), std::max(l.x1(), l.x2())) - std::max(box.left(), std::min(l.x1(), l.x2()));
        if (sotto > -0.5 && sotto < migliore && comune >= 20) {
            migliore = sotto;
            scelta = k;
        }
    }
    return scelta;
}

} // namespace

// With the legend on, at the window's own size, every label and dimension text stands
// clear of the detail's lines (walls, fills, leaders, ticks) and of the other texts, and
// inside the picture; every leader's label stands on its own shelf.
TEST_F(PartbordTest, LegendTextsStandClearOfTheDrawing)
{
    Prog = EsempioProgetto();
    partbord &w = partbord::instance();
    const OpzioniPartBord progetto = OpzioniDaProgetto(Prog, w.opzioni());
    // The values of a new window (16 degrees, IPE 200, spacing 50) with the whole legend.
    OpzioniPartBord nuova;
    nuova.tipoProfilo = 1;
    nuova.legenda = nuova.impermeabilizzante = true;
    const struct
    {
        const char *caso;
        int muro;
        const char *baseMuro, *interasse, *inclinazione;
        bool tegole;
        bool finestraNuova = false; // from a new window's values, not the project's
    } casi[] = {
        {"esempio: forati, muro 30, interasse 100", TipoMuro::Forati, "30", nullptr, nullptr, false},
        {"pietrame, muro 40", TipoMuro::Pietrame, "40", nullptr, nullptr, false},
        {"mattoni, muro 50, interasse 25", TipoMuro::Mattoni, "50", "25", nullptr, false},
        {"blocchi, inclinato 20 gradi", TipoMuro::Blocchi, "30", "60", "20", false},
        {"linee con cordolo, interasse 40", TipoMuro::LineeConCordolo, "24", "40", "10", false},
        // Three leaders stacked: beams, waterproofing, tiles.
        {"esempio con tegole", TipoMuro::Forati, "30", nullptr, nullptr, true},
        {"tegole, interasse 80", TipoMuro::Forati, "30", "80", nullptr, true},
        {"tegole, interasse 50, 16 gradi", TipoMuro::Vuoto, "30", "50", "16", true},
        {"tegole, interasse 30, 30 gradi", TipoMuro::Mattoni, "30", "30", "30", true},
        {"tegole, in piano", TipoMuro::LineeSenzaCordolo, "30", "60", "0", true},
        {"finestra nuova, forati, interasse 80", TipoMuro::Forati, "30", "80", nullptr, true, true},
        {"finestra nuova, mattoni", TipoMuro::Mattoni, "30", nullptr, nullptr, true, true},
        {"finestra nuova, vuoto, interasse 120", TipoMuro::Vuoto, "40", "120", "25", false, true},
        // Flat: the beams' shelf lies on the tiles; the stack reaches the picture's top.
        {"finestra nuova, in piano, interasse 25", TipoMuro::Forati, "30", "25", "0", true, true},
        {"finestra nuova, in piano, interasse 120", TipoMuro::Vuoto, "30", "120", "0", true, true},
    };
    for (const auto &c : casi) {
        OpzioniPartBord o = c.finestraNuova ? nuova : progetto;
        o.tipoMuro = c.muro;
        o.baseMuro = c.baseMuro;
        if (c.interasse)
            o.interasse = c.interasse;
        if (c.inclinazione)
            o.inclinazione = c.inclinazione;
        o.tegole = c.tegole;
        w.imposta(o);
        ASSERT_TRUE(w.Check5->isChecked()) << c.caso;
        // Beams, waterproofing and tiles over the floor; ring beam (if any) and wall beside it.
        const qsizetype richiami = (c.tegole ? 3 : 2) + (c.muro == TipoMuro::LineeSenzaCordolo ? 1 : 2);
        const QList<QPolygonF> &testi = w.testiAnteprima();
        ASSERT_GE(testi.size(), richiami + 3) << c.caso; // and spacing, thickness, title
        const QRectF immagine(QPointF(0, 0), w.Picture1->image().size());
        QList<qsizetype> mensole;
        for (qsizetype k = 0; k < testi.size(); ++k) {
            const QString scritta = w.scritteAnteprima().value(k);
            for (const QPointF &angolo : testi[k])
                EXPECT_TRUE(immagine.adjusted(-1, -1, 1, 1).contains(angolo)) << c.caso << ", " << scritta.toStdString();
            int coperti = 0;
            for (const QLineF &l : w.trattiAnteprima())
                coperti += entra(l, testi[k]) ? 1 : 0;
            EXPECT_EQ(coperti, 0) << c.caso << ", " << scritta.toStdString();
            for (qsizetype j = 0; j < k; ++j) {
                QList<QLineF> lati;
                for (qsizetype v = 0; v < 4; ++v)
                    lati.append(QLineF(testi[j][v], testi[j][(v + 1) % 4]));
                EXPECT_FALSE(std::any_of(lati.begin(), lati.end(), [&](const QLineF &l) { return entra(l, testi[k]); }))
                    << c.caso << ", testi " << j << " e " << k;
            }
            const bool etichetta = scritta.startsWith("Profili") || scritta == "Impermeabilizzante"
                || scritta == "Tegole" || scritta.startsWith("Cordolo") || scritta.startsWith("Muratura");
            if (etichetta) {
                const qsizetype m = Mensola(testi[k], w.trattiAnteprima());
                EXPECT_GE(m, 0) << c.caso << ", " << scritta.toStdString() << " stands on no shelf";
                EXPECT_FALSE(m >= 0 && mensole.contains(m)) << c.caso << ", " << scritta.toStdString()
                                                            << " shares its shelf";
                mensole.append(m);
            }
        }
        EXPECT_EQ(mensole.size(), richiami) << c.caso;
    }
}

// At every inclination the window admits, with gutter, canopy, tiles and the whole legend,
// every label is drawn, whole inside the picture and crossed by none of the detail's lines.
TEST_F(PartbordTest, EveryLabelIsWholeAndClearAtEveryInclination)
{
    Prog = EsempioProgetto();
    partbord &w = partbord::instance();
    OpzioniPartBord o = OpzioniDaProgetto(Prog, w.opzioni());
    o.grondaia = o.conPensilina = o.tegole = o.legenda = o.impermeabilizzante = true;
    o.tipoMuro = TipoMuro::Forati;
    // The labels of the legend, as the detail names them (beams, waterproofing, tiles,
    // ring beam, wall).
    const QStringList attese = {QStringLiteral("Profili"), QStringLiteral("Impermeabilizzante"),
                                QStringLiteral("Tegole"), QStringLiteral("Cordolo"), QStringLiteral("Muratura")};
    // From the steepest the window admits (above -90) to its largest (70), every 5 degrees.
    QList<int> inclinazioni = {-89};
    for (int gradi = -85; gradi <= 70; gradi += 5)
        inclinazioni.append(gradi);
    for (const int gradi : inclinazioni) {
        o.inclinazione = QString::number(gradi);
        w.imposta(o);
        const QList<QPolygonF> &testi = w.testiAnteprima();
        const QStringList &scritte = w.scritteAnteprima();
        for (const QString &a : attese)
            EXPECT_TRUE(std::any_of(scritte.begin(), scritte.end(), [&](const QString &s) { return s.startsWith(a); }))
                << gradi << " gradi: manca " << a.toStdString();
        const QRectF immagine(QPointF(0, 0), w.Picture1->image().size());
        for (qsizetype k = 0; k < testi.size(); ++k) {
            const std::string scritta = scritte.value(k).toStdString();
            for (const QPointF &angolo : testi[k])
                EXPECT_TRUE(immagine.adjusted(-1, -1, 1, 1).contains(angolo)) << gradi << " gradi, " << scritta;
            int coperti = 0;
            for (const QLineF &l : w.trattiAnteprima())
                coperti += entra(l, testi[k]) ? 1 : 0;
            EXPECT_EQ(coperti, 0) << gradi << " gradi, " << scritta;
        }
    }
}

// Whether segment `l` meets the box `p` (its four corners in order), touching included.
bool Tocca(const QLineF &l, const QPolygonF &p)
{
    const QPointF o = p[0];
    const QPointF ux = p[1] - o, uy = p[3] - o;
    const double w = std::hypot(ux.x(), ux.y()), h = std::hypot(uy.x(), uy.y());
    auto locale = [&](QPointF q) {
        const QPointF d = q - o;
        return QPointF(QPointF::dotProduct(d, ux) / w, QPointF::dotProduct(d, uy) / h);
    };
    const QPointF a = locale(l.p1()), b = locale(l.p2());
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double pp[4] = {-dx, dx, -dy, dy};
    const double qq[4] = {a.x(), w - a.x(), a.y(), h - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (pp[k] == 0) {
            if (qq[k] < 0)
                return false;
            continue;
        }
        const double t = qq[k] / pp[k];
        if (pp[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// The checks the drawing file's texts pass, made on the preview as the window placed it: at
// every inclination from flat to the largest the window admits, every 5 degrees, with
// gutter, canopy and tiles, with and without the waterproofing, for the wall of a new window
// and the 45 x 20 the project-state window leaves, each label is drawn once, its box meets
// no line and no other text, and each leader's label stands on a level line right under it
// (its shelf) along nine tenths of its width.
TEST_F(PartbordTest, PreviewLabelsPassTheDrawingFileChecksAtEveryInclination)
{
    Prog = EsempioProgetto();
    partbord &w = partbord::instance();
    OpzioniPartBord base = OpzioniDaProgetto(Prog, w.opzioni());
    base.grondaia = base.conPensilina = base.tegole = base.legenda = true;
    base.tipoMuro = TipoMuro::Forati;
    QList<int> inclinazioni;
    for (int gradi = 0; gradi <= 70; gradi += 5)
        inclinazioni.append(gradi);
    const QStringList richiami = {QStringLiteral("Profili"), QStringLiteral("Impermeabilizzante"),
                                  QStringLiteral("Tegole"), QStringLiteral("Cordolo"), QStringLiteral("Muratura")};
    QStringList fallimenti;
    QTemporaryDir cartella; // a failing case's preview is kept for viewing
    for (const auto &[muro, cordolo] : {std::pair{"30", "30"}, std::pair{"45", "20"}}) {
        for (const bool impermeabilizzante : {false, true}) {
            for (const int gradi : inclinazioni) {
                OpzioniPartBord o = base;
                o.baseMuro = QString::fromLatin1(muro);
                o.altezzaCordolo = QString::fromLatin1(cordolo);
                o.impermeabilizzante = impermeabilizzante;
                o.inclinazione = QString::number(gradi);
                w.imposta(o);
                const QString caso = QStringLiteral("muro %1x%2, %3 gradi%4")
                                         .arg(QLatin1String(muro), QLatin1String(cordolo))
                                         .arg(gradi)
                                         .arg(impermeabilizzante ? QStringLiteral(", impermeabilizzante") : QString());
                const QList<QPolygonF> &testi = w.testiAnteprima();
                const QStringList &scritte = w.scritteAnteprima();
                const QList<QLineF> &tratti = w.trattiAnteprima();
                QStringList problemi;
                const QString cordoloAtteso = QStringLiteral("Cordolo c.a. %1x%2").arg(QLatin1String(muro), QLatin1String(cordolo));
                for (const QString &atteso : {cordoloAtteso, QStringLiteral("Muratura in Forati"), QStringLiteral("Tegole")})
                    if (scritte.count(atteso) != 1)
                        problemi << QStringLiteral("%1 scritto %2 volte").arg(atteso).arg(scritte.count(atteso));
                if (scritte.count(QStringLiteral("Impermeabilizzante")) != (impermeabilizzante ? 1 : 0))
                    problemi << QStringLiteral("Impermeabilizzante");
                for (qsizetype k = 0; k < testi.size(); ++k) {
                    const QString scritta = scritte.value(k);
                    for (const QLineF &l : tratti)
                        if (Tocca(l, testi[k]))
                            problemi << QStringLiteral("TOCCA %1 | %2,%3 %4,%5")
                                            .arg(scritta)
                                            .arg(l.x1())
                                            .arg(l.y1())
                                            .arg(l.x2())
                                            .arg(l.y2());
                    for (qsizetype j = 0; j < k; ++j)
                        if (testi[j].intersects(testi[k]))
                            problemi << QStringLiteral("COPRE %1 | %2").arg(scritta, scritte.value(j));
                    if (!std::any_of(richiami.begin(), richiami.end(), [&](const QString &r) { return scritta.startsWith(r); }))
                        continue;
                    const QRectF box = testi[k].boundingRect();
                    const bool sullaMensola = std::any_of(tratti.begin(), tratti.end(), [&](const QLineF &l) {
                        const double comune = std::min(box.right(), std::max(l.x1(), l.x2()))
                            - std::max(box.left(), std::min(l.x1(), l.x2()));
                        return std::abs(l.dy()) < 1e-6 && l.y1() - box.bottom() > -1e-6 && l.y1() - box.bottom() < 4
                            && comune >= 0.9 * box.width();
                    });
                    if (!sullaMensola)
                        problemi << QStringLiteral("SOSPESO %1").arg(scritta);
                }
                if (!problemi.isEmpty()) {
                    fallimenti << caso + QStringLiteral(": ") + problemi.join(QStringLiteral("; "));
                    w.Picture1->image().scaled(w.Picture1->image().size() * 3).save(cartella.filePath(caso + QStringLiteral(".png")));
                }
            }
        }
    }
    EXPECT_TRUE(fallimenti.isEmpty()) << fallimenti.join(QLatin1Char('\n')).toStdString() << "\n(anteprime in "
                                      << cartella.path().toStdString() << ")";
    cartella.setAutoRemove(fallimenti.isEmpty());
}

// The preview writes its numbers with the decimal comma; the drawing file keeps the
// point its format asks for.
TEST_F(PartbordTest, PreviewNumbersTakeTheDecimalComma)
{
    Prog = EsempioProgetto();
    Prog.InterasseProfili = 62.5f;
    partbord &w = partbord::instance();
    w.imposta(OpzioniDaProgetto(Prog, w.opzioni()));
    ASSERT_EQ(w.Text4->text(), "62,5");
    const QStringList &scritte = w.scritteAnteprima();
    EXPECT_TRUE(scritte.contains("i = cm. 62,5")) << scritte.join(" | ").toStdString();
    EXPECT_TRUE(scritte.contains("B=cm.30")); // the point of "cm." stays
    for (const QString &s : scritte)
        EXPECT_FALSE(s.contains(QRegularExpression("\\d\\.\\d"))) << s.toStdString();
}

TEST_F(PartbordTest, ExportStartsTheCadProgramWithTheDrawingAsOneArgument)
{
    const QString uscita = preparaEsportazione(percorso("lavori 2021/Casa del sole.ORX"));
    QDir().mkpath(percorso("lavori 2021"));
    partbord &w = partbord::instance();
    w.imposta(OpzioniDaProgetto(Prog, w.opzioni()));
    w.Command1->click();

    const QString disegno = percorso("lavori 2021/Casa del sole.txt");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(uscita).size() > 0; }, 10000));
    QFile argomenti(uscita);
    ASSERT_TRUE(argomenti.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLocal8Bit(argomenti.readAll()), disegno + "\n"); // whole, blanks and all
    EXPECT_TRUE(prompts.messaggi.isEmpty());

    // The file is the export of the window's options (hollow bricks draw no random stones).
    QFile file(disegno);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QBuffer atteso;
    atteso.open(QIODevice::WriteOnly);
    GeneratoreCasuale caso(1);
    ASSERT_TRUE(creaPartBord_cad(atteso, LeggiIngresso(w.opzioni()), caso));
    EXPECT_EQ(file.readAll(), atteso.data());
    // The legend's lines come last: black, 0,1 wide, continuous.
    EXPECT_EQ(w.colorecad, 0);
    EXPECT_FLOAT_EQ(w.spessorecad, 0.1f);
    EXPECT_EQ(w.tipolineacad, 0);
}

TEST_F(PartbordTest, FailedExportIsToldAndDoesNotStartTheProgram)
{
    // The project's folder is a file: the drawing cannot be written beside it.
    QFile ostacolo(percorso("ostacolo"));
    ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
    ostacolo.write("x");
    ostacolo.close();
    preparaEsportazione(percorso("ostacolo/Casa.ORX"));
    QStringList avviati;
    const SostituzioneAvvioCad registra([&](const QString &programma, const QStringList &argomenti, std::function<void(int)>) {
        avviati << programma + QLatin1Char(' ') + argomenti.join(QLatin1Char(' '));
        return true;
    });
    partbord &w = partbord::instance();
    w.imposta(OpzioniDaProgetto(Prog, w.opzioni()));
    w.Command1->click();

    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_TRUE(prompts.ultimoTesto().startsWith("Impossibile scrivere il file del particolare:"))
        << prompts.ultimoTesto().toStdString();
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(avviati, QStringList()); // the click has returned: any start would have happened
    EXPECT_EQ(w.spessorecad, 0);       // no export left its pen
}

// Every box of the window, typed into key by key: a value that cannot be drawn is told
// once, when the box is left, never at a keystroke (a message then would take the next
// keys); meanwhile the preview shows nothing of the half-typed value.
TEST_F(PartbordTest, ARefusedValueIsToldOnceWhenTheBoxIsLeft)
{
    partbord &w = partbord::instance();
    OpzioniPartBord o = OpzioniDaProgetto(EsempioProgetto());
    o.tipoMuro = TipoMuro::Mattoni;
    o.grondaia = true; // the gutter and canopy boxes take keys
    o.conPensilina = true;
    o.baseGrondaia = QStringLiteral("20");
    o.altezzaGrondaia = QStringLiteral("15");
    o.pensilina = QStringLiteral("40");
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 10000));
    int rifiutati = 0;
    for (QLineEdit *box : w.caselle()) {
        SCOPED_TRACE(box->objectName().toStdString());
        w.imposta(o);
        ASSERT_TRUE(box->isEnabled());
        prompts.messaggi.clear();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("1E300"));
        EXPECT_EQ(box->text(), QStringLiteral("1E300")); // no key lost
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        // The detail's own check says whether the value is refused; a refused one leaves
        // nothing of a half-typed value in the preview.
        const bool rifiutato = !ControllaParticolare(LeggiIngresso(w.opzioni())).valido();
        EXPECT_EQ(bianca(w.Picture1->image()), rifiutato);
        rifiutati += rifiutato ? 1 : 0;

        QTest::keyClick(box, Qt::Key_Tab); // left for the next control
        ASSERT_FALSE(box->hasFocus());
        ASSERT_EQ(prompts.messaggi.size(), rifiutato ? 1 : 0) << prompts.ultimoTesto().toStdString();
        if (!rifiutato)
            continue;
        // Beyond every box's limits: refused by the box's name, the text left to be put right.
        EXPECT_TRUE(prompts.ultimoTesto().contains(QStringLiteral(": valore fuori dai limiti: da ")))
            << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(box->text(), QStringLiteral("1E300"));
        // Coming back and leaving again without a change tells nothing new.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(prompts.messaggi.size(), 1);
    }
    EXPECT_GE(rifiutati, 10); // the value is beyond almost every box
}

TEST_F(PartbordTest, OpensModallyAndEsciUnloadsIt)
{
    partbord &w = partbord::instance();
    w.Text10->setText("45");
    QWidget proprietario;
    bool visibile = false;
    TestSupport::GuidaProssimoModale([&](QWidget *dialogo) {
        visibile = dialogo == &w && w.isVisible();
        QTest::mouseClick(w.Command9, Qt::LeftButton);
    });
    w.apriModale(&proprietario);
    EXPECT_TRUE(visibile);
    EXPECT_FALSE(partbord::isLoaded());
    EXPECT_EQ(partbord::instance().Text10->text(), "30"); // the next opening starts afresh
}

} // namespace
