// The project-state window: checklist marks, the detail drawn from the project as a
// square, and its placement saved and read back inside the main window.
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <gtest/gtest.h>

#include "StatoProgramma.h"
#include "TestSupport.h"
#include "CarichiCoerenti.h"
#include "EsempioProgetto.h"
#include "FinestreUiDiProva.h"
#include "core/FamiglieProfili.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "detail/windows/partbord.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/PictureBox.h"
#include "ui/frmMain.h"
#include "finestre/FinestraFiglia.h"
#include "ui/frmStatoProg.h"

namespace {

// Fixture that closes the state window and the edge-detail window after each test, so every test
// starts with neither loaded.
class StatoProgTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override { StatoProgramma::SetUp(); }
    void TearDown() override
    {
        // Unload the window first, then run the deferred deletions so its widget is destroyed
        // before the detail window is unloaded and the base state is reset.
        frmStatoProg::scarica();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        partbord::unload();
        StatoProgramma::TearDown();
    }

    FinestreUiDiProva finestre;
    // Declared after finestre, so it is built from an already constructed member; reordering these
    // fields would hand it an unbuilt object.
    SostituzioneFinestre sostituzione{finestre};
    // Alias for the indices that finestre records as released; the placement test expects {0}
    // after the state window closes.
    QList<int> &rilasciati = finestre.rilasciati;
};

// Expected row colours: Rosso on an unfilled floor-data row, Blu on a completed row and Nero
// everywhere else, as the case table shows.
const QColor Nero(0, 0, 0), Rosso(128, 0, 0), Blu(0, 0, 255);

// One checklist case: a name for the trace, a setup applied to a default project, and the three
// expected rows (text, bold, colour) for floor data, loads and verification.
struct CasoStato
{
    const char *nome;
    void (*prepara)(ModOrvantoSL &);
    RigaStato righe[3];
};

// Fills the floor fields that every "complete" case in the table shares; the cases below clear one
// field from it to get a partial state.
void datiCompleti(ModOrvantoSL &p)
{
    p.LuceSolaio = 5;
    p.BaseProfilo = 100;
    p.InterasseProfili = 80;
    p.NumMateriale = 2;
}

// Fills the recorded loads, with snow and wind set through the same helpers the loads verification
// accepts.
void carichiCompleti(ModOrvantoSL &p)
{
    p.G2 = 1.5f;
    p.Qk2 = 2;
    // As the snow and wind windows compute them: the verification takes no other.
    TestSupport::ImpostaNeveCoerente(p, 1.2f);
    TestSupport::ImpostaVentoCoerente(p, 0.4f);
}

const CasoStato casiStato[] = {
    {"progetto vuoto",
     [](ModOrvantoSL &) {},
     {{"[   ] Dati Solaio", false, Rosso}, {"[   ] Sovraccarichi", false, Nero}, {"[   ] Verifica", false, Nero}}},
    {"solo altezza profilo",
     [](ModOrvantoSL &p) { p.AltezzaProfilo = 200; },
     {{"[...] Dati Solaio", false, Nero}, {"[   ] Sovraccarichi", false, Nero}, {"[   ] Verifica", false, Nero}}},
    {"solo carico di lunga durata",
     [](ModOrvantoSL &p) { p.Qk1 = 1; },
     {{"[   ] Dati Solaio", false, Rosso}, {"[...] Sovraccarichi", false, Nero}, {"[   ] Verifica", false, Nero}}},
    {"in parte compilato: neve mancante, acciaio mancante",
     [](ModOrvantoSL &p) {
         datiCompleti(p);
         // Without steel the floor data drops from "[x]" to "[...]", even though the other fields
         // are filled.
         p.NumMateriale = 0;
         carichiCompleti(p);
         // Clearing snow alone is enough to make the loads row partial.
         p.CaricoNeve = 0;
     },
     {{"[...] Dati Solaio", false, Nero}, {"[...] Sovraccarichi", false, Nero}, {"[   ] Verifica", false, Nero}}},
    {"completo senza altezza e senza Qk1, non verificato",
     [](ModOrvantoSL &p) {
         datiCompleti(p);
         carichiCompleti(p);
     },
     {{"[x] Dati Solaio", true, Blu}, {"[x] Sovraccarichi", true, Blu}, {"[   ] Verifica", false, Nero}}},
    // A verification done: on the example, whose data the run verifies.
    {"verificato",
     [](ModOrvantoSL &p) {
         // Starts from the example project so the verification run accepts the data; the lines
         // after it only override fields.
         p = TestSupport::EsempioProgetto();
         datiCompleti(p);
         carichiCompleti(p);
         p.AltezzaProfilo = 200;
         p.Qk1 = 2;
         // The flag is set in both of the last two cases; only the data decides whether the third
         // row is ticked.
         p.VerificaEseguita = 1;
     },
     {{"[x] Dati Solaio", true, Blu}, {"[x] Sovraccarichi", true, Blu}, {"[x] Verifica", true, Blu}}},
    // The flag alone, on data the run refuses (no section area, no steel): no verdict.
    {"flag su dati rifiutati",
     [](ModOrvantoSL &p) {
         datiCompleti(p);
         carichiCompleti(p);
         p.AltezzaProfilo = 200;
         p.Qk1 = 2;
         p.VerificaEseguita = 1;
     },
     {{"[x] Dati Solaio", true, Blu}, {"[x] Sovraccarichi", true, Blu}, {"[   ] Verifica", false, Nero}}},
};

} // namespace

// Each case gets a fresh default project, so no setup leaks into the next case.
TEST_F(StatoProgTest, ChecklistMarks)
{
    for (const CasoStato &c : casiStato) {
        // Names the failing case in every assertion message inside the loop.
        SCOPED_TRACE(c.nome);
        ModOrvantoSL p;
        c.prepara(p);
        const auto righe = RigheStatoProgetto(p);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(righe[i].testo, c.righe[i].testo);
            EXPECT_EQ(righe[i].grassetto, c.righe[i].grassetto) << i;
            EXPECT_EQ(righe[i].colore, c.righe[i].colore) << i;
        }
    }
}

TEST_F(StatoProgTest, ProfileTypeOfTheDetail)
{
    struct
    {
        const char *categoria;
        int voce;
    } casi[] = {{"IPN", 0}, {"IPE", 1}, {"IPE A", 1}, {"IPEA", 1}, {"HE", 2}, {"HE B", 2},
                {"2U", 3},  {"2LU", 4}, {"2LV", 5},   {"T", 6},    {"U", 7},  {"LU", 7},
                {"LV", 7},  {"PCC", 7}, {"PCQ", 7},   {"PCR", 7},  {"", 7},   {"ipe", 7}};
    for (const auto &c : casi)
        EXPECT_EQ(TipoProfiloDettaglio(c.categoria), c.voce) << c.categoria;
}

// The redraw fills the detail's controls from the project, but Check6 and Text5 are not its to
// set.
TEST_F(StatoProgTest, RedrawLeavesTheEdgeDetailSetFromTheProject)
{
    frmStatoProg *w = frmStatoProg::mostra();
    partbord &d = partbord::instance();
    const QSize dimensione = d.Picture1->size();
    // Preset values the redraw must keep, checked after both redraws.
    d.Check6->setChecked(true);
    d.Text5->setText("12");

    // A flat, empty project.
    w->Dis_StatoProgetto();
    EXPECT_EQ(d.Combo1->currentIndex(), 5);
    EXPECT_EQ(d.Combo2->currentIndex(), 7);
    EXPECT_FALSE(d.Check1->isChecked());
    EXPECT_FALSE(d.Check2->isChecked());
    EXPECT_FALSE(d.Check7->isChecked());
    EXPECT_TRUE(d.Check3->isChecked() && d.Check3->isEnabled());
    EXPECT_TRUE(d.Check4->isChecked() && d.Check4->isEnabled());
    EXPECT_FALSE(d.Check5->isChecked());
    EXPECT_TRUE(d.Check6->isChecked()); // not touched
    EXPECT_EQ(d.Text5->text(), "12");   // not touched
    EXPECT_EQ(d.Text4->text(), "70");
    EXPECT_EQ(d.Text7->text(), "15");
    EXPECT_EQ(d.Text8->text(), "15");
    EXPECT_EQ(d.Text9->text(), "35");
    EXPECT_EQ(d.Text10->text(), "45");
    EXPECT_EQ(d.Text11->text(), "20");
    EXPECT_EQ(d.Text12->text(), "");
    EXPECT_FALSE(d.Text7->isEnabled());
    EXPECT_EQ(d.Picture1->size(), dimensione); // the preview keeps its own size

    // An inclined floor with a section and hollow tiles.
    Prog.InclinazioneSolaio = 12.5f;
    Prog.CategoriaProfilo = "IPE";
    Prog.AltezzaProfilo = 200;
    Prog.BaseProfilo = 100;
    Prog.InterasseProfili = 62.5f;
    Prog.ConTavelloni = Vero;
    Prog.SpessoreTavelloni = 6;
    // Counts the drawings so the second redraw can be shown to draw again.
    const int disegni = d.numeroDisegni();
    w->Dis_StatoProgetto();
    EXPECT_GT(d.numeroDisegni(), disegni);
    EXPECT_TRUE(d.Check1->isChecked() && d.Check2->isChecked() && d.Check7->isChecked());
    EXPECT_TRUE(d.Text7->isEnabled() && d.Text9->isEnabled());
    EXPECT_EQ(d.Combo2->currentIndex(), 1);
    // Numbers are written with a decimal comma: 12.5f becomes "12,5".
    EXPECT_EQ(d.Text1->text(), "12,5");
    EXPECT_EQ(d.Text2->text(), "200");
    EXPECT_EQ(d.Text3->text(), "100");
    EXPECT_EQ(d.Text4->text(), "62,5");
    EXPECT_EQ(d.Text12->text(), "6");
    EXPECT_TRUE(prompts.messaggi.isEmpty()); // the gutter base never complains
    EXPECT_EQ(d.Picture1->size(), dimensione);
}

// The detail is drawn as a square whose side is the picture height, then the preview is restored
// to its own size.
TEST_F(StatoProgTest, TheDetailIsDrawnAsASquareAsHighAsThePictureArea)
{
    frmStatoProg *w = frmStatoProg::mostra();
    partbord &d = partbord::instance();
    // The square is drawn, copied, and the preview gets its size back: watch it while drawn.
    QSize disegnata;
    // Index 5 is set while the square is on the preview, so the image size is captured at that
    // moment rather than after the restore.
    QObject::connect(d.Combo1, &QComboBox::currentIndexChanged, [&](int i) {
        if (i == 5)
            disegnata = d.Picture1->image().size();
    });
    // One tall and one wide size: in both, the side must follow the height and not the width.
    for (QSize s : {QSize(120, 300), QSize(400, 150)}) {
        w->resize(s);
        w->Dis_StatoProgetto();
        const int alto = w->Picture1->height();
        EXPECT_EQ(disegnata, QSize(alto, alto)) << s.width();
        // After drawing, the image matches the widget again.
        EXPECT_EQ(w->Picture1->image().size(), w->Picture1->size());
    }
}

TEST_F(StatoProgTest, PlacementDefaultsSavesAndReadsBack)
{
    frmStatoProg *w = frmStatoProg::mostra();
    // No main window: the screen's free area stands for the client area.
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    const int lato = area.width() / 4;
    EXPECT_EQ(w->size(), QSize(lato, lato));
    EXPECT_EQ(w->pos(), QPoint(area.width() - lato, area.height() - lato));
    EXPECT_EQ(frmStatoProg::istanza(), w); // what the core's redraw reaches

    w->move(30, 40);
    w->resize(200, 150);
    frmStatoProg::scarica();
    EXPECT_FALSE(frmStatoProg::isLoaded());
    EXPECT_EQ(frmStatoProg::istanza(), nullptr);
    EXPECT_EQ(rilasciati, QList<int>{0});
    // Stored values are 15 times the pixels: top 40 gives 600, left 30 gives 450, width 200 gives
    // 3000 and height 150 gives 2250.
    EXPECT_EQ(GetSetting(TitoloProgramma, "frmStatoProg", "Top"), "600");
    EXPECT_EQ(GetSetting(TitoloProgramma, "frmStatoProg", "Left"), "450");
    EXPECT_EQ(GetSetting(TitoloProgramma, "frmStatoProg", "Width"), "3000");
    EXPECT_EQ(GetSetting(TitoloProgramma, "frmStatoProg", "Height"), "2250");
    // A close not caused by shutdown records "NO" for this window's key.
    EXPECT_EQ(GetSetting(TitoloProgramma, "CheckAttivi", "0"), "NO");

    // An unreadable "Top" is skipped; the other keys still apply.
    SaveSetting(TitoloProgramma, "frmStatoProg", "Top", "alto");
    SaveSetting(TitoloProgramma, "frmStatoProg", "Left", "750");
    w = frmStatoProg::mostra();
    EXPECT_EQ(w->pos(), QPoint(50, area.height() - lato));
    EXPECT_EQ(w->size(), QSize(200, 150));

    // Marks the close as shutdown, which records "SI" instead.
    finestre.chiusura = true;
    frmStatoProg::scarica();
    EXPECT_EQ(GetSetting(TitoloProgramma, "CheckAttivi", "0"), "SI");

    // A blank "Width" keeps the default placement.
    SaveSetting(TitoloProgramma, "frmStatoProg", "Width", "  ");
    w = frmStatoProg::mostra();
    EXPECT_EQ(w->size(), QSize(lato, lato));
}

// Inside the main window the state window opens in an MDI subwindow, placed in the viewport's
// bottom-right corner.
TEST_F(StatoProgTest, OpensInsideTheMainWindowsClientArea)
{
    frmMain &m = frmMain::instance();
    m.resize(900, 700);
    m.show();
    frmStatoProg *w = frmStatoProg::mostra();
    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->mdiArea(), m.mdiArea());
    const QSize area = m.mdiArea()->viewport()->size();
    const int lato = area.width() / 4;
    // In the bottom-right corner, a quarter of the area wide, or as wide as its whole title
    // needs.
    EXPECT_EQ(sub->height(), lato);
    EXPECT_GE(sub->width(), lato);
    // The width is the larger of a quarter of the viewport and the width that keeps the title
    // readable.
    EXPECT_EQ(sub->width(), std::max(lato, FinestraFiglia::DimensioneLeggibile(w).width()));
    // The bottom-right corner sits on the viewport's last pixel, width − 1 and height − 1.
    EXPECT_EQ(sub->geometry().bottomRight(), QPoint(area.width() - 1, area.height() - 1));
    EXPECT_TRUE(w->isVisible());
    // The picture area keeps a 1 % margin on every side.
    EXPECT_NEAR(w->Picture1->x(), w->width() * 0.01, 1);
    EXPECT_NEAR(w->Picture1->width(), w->width() * 0.98, 1);

    frmStatoProg::scarica();
    EXPECT_FALSE(frmStatoProg::isLoaded());
    // The subwindow is deleted later, so the deferred deletions must run before checking that the
    // list is empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m.mdiArea()->subWindowList().isEmpty());
    m.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
