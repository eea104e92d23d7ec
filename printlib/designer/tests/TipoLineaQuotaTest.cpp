// The line and dimension-line dialogs, headless: insertion, checks, several objects and
// defaults, each in the mode its opener gives.
#include "FinestraDiProva.h"
#include "ModiDiProva.h"
#include "ApplicaDialoghi.h"
#include "ControlliDialogo.h"
#include "FinestraAnteprima.h"
#include "StiliPredefiniti.h"
#include "TipoLinea.h"
#include "TipoQuota.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/SettingsStore.h"
#include "platform/tests/GuidaDialoghi.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Readable failures.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using namespace Qt::StringLiterals;

using FinestraSenzaFinestra = FinestraDiProva;

// Fixture for the line and dimension-line dialogs. Each test gets a model on an A4 page with a
// blank preview page, scripted prompts that record every message and serve queued answers, a
// colour chooser that always answers 255, and a vertex editor fed from a queue of points.
class DialoghiLinee : public testing::Test
{
protected:
    // Every hook is installed here and cleared again in TearDown, so no test inherits a chooser or
    // an editor from the one before it.
    void SetUp() override
    {
        Prompts::setInstance(&prompts);
        cls.dati().stampante.setPageSize(QPageSize(QPageSize::A4));
        PaginaVuotaInAnteprima(cls, finestra);
        ImpostaSceltaCarattere({});
        // Every colour button pressed in these tests therefore yields 255, which is why the
        // expected strings carry Col=255 or ColLinea=255 wherever a test clicks Command4.
        ImpostaSceltaColore([](QWidget *, qint32) { return std::optional<qint32>(255); });
        // The vertex editor answers from a list of points.
        ImpostaEditorVertice([this](QWidget *, const RichiestaVertice &r) -> std::optional<std::pair<double, double>> {
            // The frame text of every request is recorded, including requests the queue can no
            // longer answer, so tests can check which vertex each click asked about.
            richieste << r.cornice;
            // An empty queue answers nullopt, which the dialog receives in the same way as a
            // cancelled editor.
            if (punti.isEmpty())
                return std::nullopt;
            // Points are consumed in order, so with {{10, 20}, {30, 20}} the first vertex request
            // gets (10, 20) and the second gets (30, 20).
            return punti.takeFirst();
        });
    }
    // Undoes SetUp: the model no longer keeps a window pointer, Prompts no longer points at this
    // fixture's member, and the global hooks are reset to empty.
    void TearDown() override
    {
        cls.dati().finestra = nullptr;
        Prompts::setInstance(nullptr);
        ImpostaSceltaCarattere({});
        ImpostaSceltaColore({});
        ImpostaEditorVertice({});
    }
    // This is the live command list of page 1. Tests append to it before a dialog opens and read
    // it back after OK to see what was applied.
    QList<ClsComandi> &Comandi() { return cls.dati().Pagina(1).Comandi; }
    // Objects are added already marked "Selezionato", because the properties modes act on the
    // selected objects of the page.
    void Aggiungi(const char *tipo, const QString &s)
    {
        ClsComandi c(QString::fromUtf8(tipo), s);
        c.StatoComando = QStringLiteral("Selezionato");
        Comandi().append(c);
    }
    // Saves a picture only when QUADREL_GRAB_DIR is set, as <dir>/<nome>.png. Otherwise it does
    // nothing and never affects a result.
    static void Fotografa(QWidget &w, const char *nome)
    {
        if (const QString dir = qEnvironmentVariable("QUADREL_GRAB_DIR"); !dir.isEmpty())
            w.grab().save(dir + QLatin1Char('/') + QString::fromLatin1(nome) + QStringLiteral(".png"));
    }
    // Runs `durante` on the dialog of type D once it shows; an OK it refuses fails the test.
    template <class D> static void QuandoAperto(const std::function<void(D &)> &durante)
    {
        // The shared driver runs the lambda once the dialog of type D is shown, so a test can work
        // the controls inside the modal loop of the opener.
        GuidaDialoghi::QuandoAperto<D>(durante);
    }

    // Records each message text, so ultimoTesto() gives the last one, and answers confirmations
    // from risposte.
    ScriptedPrompts prompts;
    // Counts the redraws the dialogs request; insertion modes expect one, and the mode for several
    // objects expects none.
    FinestraSenzaFinestra finestra;
    clsModStampa cls;
    // Queue of answers for the vertex editor; each request takes the first entry.
    QList<std::pair<double, double>> punti;
    // Frame texts of the vertex requests, in the order they were made.
    QStringList richieste;
};

// The worked polyline, typed as a user would: one vertex is refused, two are added.
TEST_F(DialoghiLinee, InseriscePolilinea)
{
    // Two points for two vertex requests. A third request would get nullopt.
    punti = {{10, 20}, {30, 20}};
    QuandoAperto<TipoLinea>([this](TipoLinea &d) {
        // With the list empty, the request asks for a vertex "Prima del N. 1" and consumes (10,
        // 20).
        d.Command6->click(); // first vertex, at the top
        d.Text1->selectAll();
        // The dot typed here is stored as a comma: the saved string has SpesCont=0,3.
        QTest::keyClicks(d.Text1, QStringLiteral("0.3"));
        d.picture1_Click(2);
        d.Command4->click(); // red
        // One vertex is not enough. OK is refused with a message, the dialog stays open, and the
        // lambda goes on.
        d.Command1->click();
        EXPECT_EQ(prompts.ultimoTesto(), QStringLiteral("Inserire almeno 2 Vertici."));
        // The only row is still selected, so this request asks for a vertex after row 1 and
        // consumes (30, 20).
        d.Command6->click(); // after the selected first row
        Fotografa(d, "TipoLineaPolilinea");
        d.Command1->click();
    });
    EXPECT_EQ(ApriDialogoLinea(cls, ModoDialogo::DiInserimento(QStringLiteral("Polilinea")),
                               QStringLiteral("Inserisci Polilinea")),
              QDialog::Accepted);
    // The two frame texts differ in wording and spacing ("N. 1" and "N.1"). They are compared
    // exactly as the dialog builds them.
    EXPECT_EQ(richieste,
              QStringList({QStringLiteral("Inserisci Vertice Prima del N. 1"),
                           QStringLiteral("Inserisci Vertice dopo il N.1")}));
    ASSERT_EQ(Comandi().size(), 1);
    EXPECT_EQ(Comandi().at(0).NomeComando, QStringLiteral("Polilinea"));
    // Polyline coordinates are written with three decimals and a decimal comma, numbered x1/y1,
    // x2/y2 after the count nVert.
    EXPECT_EQ(Comandi().at(0).StringaComando,
              QStringLiteral("|nVert=2|x1=10,000|y1=20,000|x2=30,000|y2=20,000|Col=255|TipoCont=1|SpesCont=0,3|"));
    EXPECT_EQ(finestra.ridisegni, 1);
}

// Drives the vertex list directly, without an opener: add, select, modify and remove, with the two
// list columns kept in step.
TEST_F(DialoghiLinee, ElencoVertici)
{
    TipoLinea d(cls);
    d.setWindowTitle(QStringLiteral("Inserisci Polilinea"));
    d.ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Polilinea")));
    d.LayoutPerTipo(QStringLiteral("Polilinea"));
    punti = {{1, 1}, {2, 2}, {12.5, 3}};
    // Two additions consume (1, 1) and (2, 2), which leaves the third point for the modification.
    d.Command6->click();
    d.Command6->click();
    d.List1[1]->setCurrentRow(0);
    d.List1_Click(1); // a row of either column selects both
    // Selecting in column 1 moved column 0 to the same row, since both columns describe one vertex
    // each.
    EXPECT_EQ(d.List1[0]->currentRow(), 0);
    EXPECT_EQ(d.Command6->toolTip(), QStringLiteral("Inserisci Vertice dopo il N.1"));
    // The modification consumes (12.5, 3). Its x is shown as "12,5" padded on the left to ten
    // characters.
    d.Command3->click(); // row 1 becomes (12,5; 3), right-aligned in ten characters
    EXPECT_EQ(d.List1[0]->item(0)->text(), QStringLiteral("      12,5"));
    // A removal also goes through the editor. Any point it returns counts as confirmation, and the
    // point itself is ignored.
    punti = {{0, 0}};
    d.Command7->click(); // confirmed removal of row 1
    ASSERT_EQ(d.List1[0]->count(), 1);
    // Row 1 is gone, so the remaining row is the old second vertex with y 2.
    EXPECT_EQ(d.List1[1]->item(0)->text().trimmed(), QStringLiteral("2"));
    // No row is selected after the removal, so the modify button is disabled.
    EXPECT_FALSE(d.Command3->isEnabled());
}

// Changing and removing a vertex put the selected row to the editor: its number in the
// frame, its two texts, the action's button and, for a removal only, locked boxes. With no
// row selected neither asks, and its button goes grey.
TEST_F(DialoghiLinee, ModificaEdEliminaChiedonoDelVerticeScelto)
{
    // Keeps whole requests rather than only frame texts. This editor answers (7, 8) to each
    // request.
    QList<RichiestaVertice> viste;
    ImpostaEditorVertice([&](QWidget *, const RichiestaVertice &r) -> std::optional<std::pair<double, double>> {
        viste << r;
        return std::pair<double, double>(7, 8);
    });
    TipoLinea d(cls);
    d.ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Polilinea")));
    d.LayoutPerTipo(QStringLiteral("Polilinea"));
    d.List1[0]->addItems({QStringLiteral("1"), QStringLiteral("2")});
    d.List1[1]->addItems({QStringLiteral("4"), QStringLiteral("5")});
    // Selects row 2 in column 0 and calls the click handler, as a user click would, so that the
    // buttons know the row.
    d.List1[0]->setCurrentRow(1);
    d.List1_Click(0);
    // The request shows the row's texts as they stand, "2" and "5". Afterwards the row holds 7 and
    // 8, padded to ten characters.
    d.Command3->click(); // row 2 becomes (7; 8)
    d.List1[0]->setCurrentRow(1);
    d.List1_Click(0);
    // The removal request shows the padded texts stored by the modification, and its boxes are
    // locked.
    d.Command7->click(); // and is removed
    ASSERT_EQ(viste.size(), 2);
    const struct
    {
        const char *pulsante, *x, *y;
        bool bloccato;
    } attese[] = {{"Registra Modifica", "2", "5", false}, {"Conferma Elimina", "         7", "         8", true}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(attese[i].pulsante);
        EXPECT_EQ(viste[i].titolo, QStringLiteral("Coordinate Vertici Polilinea"));
        EXPECT_EQ(viste[i].cornice, QStringLiteral("Coordinate Vertice N.2"));
        EXPECT_EQ(viste[i].pulsante, QString::fromLatin1(attese[i].pulsante));
        EXPECT_EQ(viste[i].x, QString::fromLatin1(attese[i].x));
        EXPECT_EQ(viste[i].y, QString::fromLatin1(attese[i].y));
        EXPECT_EQ(viste[i].bloccato, attese[i].bloccato);
    }
    ASSERT_EQ(d.List1[0]->count(), 1);
    // After the removal, no row is selected.
    EXPECT_EQ(d.List1[0]->currentRow(), -1);
    // Each button is enabled by hand and its handler is called directly. With no row selected, the
    // handler asks nothing and disables its own button.
    for (QPushButton *b : {d.Command3, d.Command7}) {
        b->setEnabled(true);
        b == d.Command3 ? d.Command3_Click() : d.Command7_Click();
        EXPECT_FALSE(b->isEnabled());
    }
    // Still two requests, so neither handler reached the editor.
    EXPECT_EQ(viste.size(), 2);
    EXPECT_EQ(d.List1[0]->count(), 1);
}

// One refusal or acceptance case for the line dialog. The title picks the mode, prepara spoils one
// box, and the remaining fields give the last message, the focused box name and how many commands
// OK adds.
struct CasoLinea
{
    // Printed with failures so the case can be identified.
    const char *nome;
    const char *titolo;
    std::function<void(TipoLinea &)> prepara;
    const char *messaggio; // last message, "" for none
    const char *focus;     // box given the focus, "" for none
    // 1 when OK inserts a new object, 0 when it is refused or only edits the selected line.
    int aggiunti;
};

// Each case runs on a fresh dialog and a fresh list, so the order of the cases does not matter.
const CasoLinea casiLinea[] = {
    {"spessore", "Inserisci Linea", [](TipoLinea &d) { d.Text1->setText(QStringLiteral("x")); },
     "Inserire Spessore con Formato Numerico Corretto", "Text1", 0},
    // The width comes first even when the points are wrong too.
    {"spessore prima dei punti", "Inserisci Linea",
     [](TipoLinea &d) {
         d.Text1->setText(QStringLiteral("x"));
         d.Text5->clear();
     },
     "Inserire Spessore con Formato Numerico Corretto", "Text1", 0},
    {"x1", "Inserisci Linea", [](TipoLinea &d) { d.Text5->setText(QStringLiteral("a")); },
     "Inserire Ascissa X1 Punto Iniziale con Formato Numerico Corretto", "Text5", 0},
    {"y2", "Inserisci Linea", [](TipoLinea &d) { d.Text3->clear(); },
     "Inserire Ordinata Y2 Punto Finale con Formato Numerico Corretto", "Text3", 0},
    // A line has no third point; an arc needs it.
    {"linea senza terzo punto", "Inserisci Linea", [](TipoLinea &d) { d.Text7->clear(); }, "", "", 1},
    {"y3 dell'arco", "Inserisci Arco", [](TipoLinea &d) { d.Text8->setText(QStringLiteral("?")); },
     "Inserire Ordinata Y3 Punto Intermedio con Formato Numerico Corretto", "Text8", 0},
    {"altezza righe", "Inserisci Impostazioni Righe", [](TipoLinea &d) { d.Text12->setText(QStringLiteral("x")); },
     "Inserire Altezza Righe con Formato Numerico Corretto", "Text12", 0},
    {"zero righe", "Inserisci Impostazioni Righe", [](TipoLinea &d) { d.Text13->setText(QStringLiteral("0")); },
     "Inserire Almeno 1 Riga", "Text13", 0},
    // One selected line is checked as well: a bad point never reaches the string.
    {"una linea selezionata", "Proprietà Linea Selezionata",
     [](TipoLinea &d) { d.Text2->setText(QStringLiteral("b")); },
     "Inserire Ascissa X2 Punto Finale con Formato Numerico Corretto", "Text2", 0},
    {"barra incollata", "Inserisci Linea", [](TipoLinea &d) { d.Text1->setText(QStringLiteral("1|Col=0")); },
     "Inserire Spessore con Formato Numerico Corretto", "Text1", 0},
};

// Each pass rebuilds one selected line and a dialog in the mode the title names, fills every point
// box with 10, spoils one box, and presses OK.
TEST_F(DialoghiLinee, ControlliDellaLinea)
{
    for (const CasoLinea &c : casiLinea) {
        Comandi().clear();
        Aggiungi("Linea", QStringLiteral("|x1=0|y1=0|x2=1|y2=1|Col=0|TipoCont=0|SpesCont=0|"));
        prompts.messaggi.clear();
        TipoLinea d(cls);
        d.setWindowTitle(QString::fromUtf8(c.titolo));
        // The mode comes from the title and the layout from the mode, so one table covers the
        // line, arc, row-settings and properties dialogs.
        d.ImpostaModo(ModoDaTitolo(QString::fromUtf8(c.titolo)));
        d.LayoutPerTipo(ModoDiLinea(d.Modo()).tipo);
        // Every coordinate and the row count hold a valid 10, so only the box that prepara spoils
        // can fail.
        for (QLineEdit *b : {d.Text5, d.Text6, d.Text2, d.Text3, d.Text7, d.Text8, d.Text13})
            b->setText(QStringLiteral("10"));
        // The type and Label2 are set before the dialog shows, so every case starts from the same
        // values.
        d.picture1_Click(1);
        d.Label2->setText(QStringLiteral("0"));
        d.show();
        c.prepara(d);
        // Taken after prepara and before OK, so a refusal can be shown to leave the selected
        // line's string unchanged.
        const QString prima = Comandi().at(0).StringaComando;
        d.Command1->click();
        EXPECT_EQ(prompts.ultimoTesto(), QString::fromUtf8(c.messaggio)) << c.nome;
        // Only cases that name a box check the focus; the accepted case names none.
        if (*c.focus) {
            EXPECT_EQ(d.focusWidget() ? d.focusWidget()->objectName() : QString(), QString::fromUtf8(c.focus))
                << c.nome;
        }
        EXPECT_EQ(Comandi().size(), 1 + c.aggiunti) << c.nome;
        // Accepted cases end here, because the dialog has closed and the string may have changed.
        if (!*c.messaggio)
            continue;
        EXPECT_EQ(Comandi().at(0).StringaComando, prima) << c.nome; // nothing applied
        EXPECT_TRUE(d.isVisible()) << c.nome;
    }
}

// A row count or row height beyond the limits is refused as it is typed or pasted: the
// box, and so the row preview drawn from it, never holds it; the box says what it takes.
TEST_F(DialoghiLinee, RigheOltreIlLimiteSegnateMentreSiScrivono)
{
    // The row-settings dialog, shown and active, is needed because the check shows its message as
    // a tooltip at the box.
    TipoLinea d(cls);
    d.setWindowTitle(QStringLiteral("Inserisci Impostazioni Righe"));
    d.ImpostaModo(ModoDaTitolo(d.windowTitle()));
    d.LayoutPerTipo(ModoDiLinea(d.Modo()).tipo);
    d.show();
    // A window made active later would close the tip at once.
    d.activateWindow();
    // Tooltips close at once on a window that is not active, so the test waits for activation
    // before typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // Each case types into one box and says whether the value lies outside that box's limits.
    // 32767 is the top of the row-count range named in the refusal below.
    struct
    {
        QLineEdit *box;
        const char *digitato;
        bool fuori;
    } casi[] = {
        {d.Text13, "99999999999", true},
        {d.Text13, "32767", false},
        {d.Text12, "99999999999", true},
        {d.Text12, "100000", false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.digitato);
        c.box->clear();
        // Typed key by key, so the check runs on each character, as it does while a user types.
        QTest::keyClicks(c.box, QString::fromUtf8(c.digitato));
        // Every character typed stays; a number beyond the limits is marked and said at the box.
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.digitato));
        EXPECT_EQ(CasellaFuoriLimiti(c.box), c.fuori);
        if (c.fuori) {
            // The tooltip appears asynchronously. The wait allows up to five seconds and checks
            // only the prefix, which names the value; the range that follows depends on the box.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return QToolTip::isVisible()
                        && QToolTip::text().startsWith(u"Il valore %1 è fuori dai limiti ammessi (da "_s.arg(
                            QString::fromUtf8(c.digitato)));
                },
                5000))
                << QToolTip::text().toStdString();
        }
    }
    // Pasted whole: kept whole, and marked.
    d.Text13->clear();
    // Pasting goes through the clipboard, so the whole value arrives in one edit rather than
    // character by character.
    QGuiApplication::clipboard()->setText(QStringLiteral("1000000"));
    d.Text13->paste();
    EXPECT_EQ(d.Text13->text(), QStringLiteral("1000000"));
    EXPECT_TRUE(CasellaFuoriLimiti(d.Text13));
    // A value a file or another dialog put there is shown as it is: OK refuses it, naming the box.
    d.Text13->setText(QStringLiteral("999999"));
    EXPECT_EQ(d.Text13->text(), QStringLiteral("999999"));
    // OK refuses the value, names the box by its label ("N° Righe x Pagina") and gives the range 1
    // to 32767, and the dialog stays open.
    d.Command1->click();
    EXPECT_EQ(prompts.ultimoTesto(),
              u"Casella \"N° Righe x Pagina\": Il valore 999999 è fuori dai limiti ammessi (da 1 a 32767)."_s);
    EXPECT_TRUE(d.isVisible());
    // Closes the dialog, which is still shown after the refusal.
    d.reject();
}

TEST_F(DialoghiLinee, SpessoreETipoEInfo)
{
    TipoLinea d(cls);
    d.setWindowTitle(QStringLiteral("Inserisci Linea"));
    d.ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Linea")));
    d.LayoutPerTipo(QStringLiteral("Linea"));
    // Chooses the dashed type before the width changes, so the switch to continuous can be
    // observed.
    d.picture1_Click(2);
    d.Text1->setText(QStringLiteral("1,5")); // a thick dashed line becomes continuous
    EXPECT_EQ(d.Label8->text(), QStringLiteral("1"));
    EXPECT_EQ(d.Label1->text(), QStringLiteral("15"));
    EXPECT_EQ(d.Frame3->title(), QStringLiteral("Tratto Contorno: Linea Continua"));
    // Type 0 is no line; a thick width leaves it at 0 instead of changing it to continuous.
    d.picture1_Click(0);
    d.Text1->setText(QStringLiteral("2")); // no line stays no line
    EXPECT_EQ(d.Label8->text(), QStringLiteral("0"));

    // Read-out cases for a start point at the origin. (30, 40) gives length √(900 + 1600) = 50 and
    // angle atan(40/30) = 53.13°. Since y grows downwards, (0, 10) gives 90° and (-5, 0) gives
    // 180°. A value that is not a number, or is beyond ±100000, clears the read-out.
    const struct
    {
        const char *x2, *y2, *info;
    } casi[] = {
        {"30", "40", "Lunghezza: 50,00  Angolo: 53,13 °"},
        {"0", "10", "Lunghezza: 10,00  Angolo: 90,00 °"}, // straight below: y grows downwards
        {"-5", "0", "Lunghezza: 5,00  Angolo: 180,00 °"}, // to the left
        {"a", "0", ""},                                   // not a number: no read-out
        {"100000", "0", "Lunghezza: 100000,00  Angolo: 0,00 °"}, // at the limit
        {"-1E300", "0", ""},                                     // beyond the limits: no read-out
        {"0", "100001", ""},
    };
    // With the start fixed at (0, 0), x2 and y2 are the deltas the read-out uses.
    d.Text5->setText(QStringLiteral("0"));
    d.Text6->setText(QStringLiteral("0"));
    // Each pass sets both end boxes, so the read-out reflects only that case.
    for (const auto &c : casi) {
        d.Text2->setText(QString::fromUtf8(c.x2));
        d.Text3->setText(QString::fromUtf8(c.y2));
        EXPECT_EQ(d.txtInfo->text(), QString::fromUtf8(c.info)) << c.x2;
    }
    d.show();
    Fotografa(d, "TipoLineaLinea");
}

// Two lines of different colours: a typed width reaches both, each keeps its colour.
TEST_F(DialoghiLinee, PiuLineeCambianoSoloIlNonVari)
{
    // The two lines differ in colour (0 and 255) and in width (0 and 0,2).
    Aggiungi("Linea", QStringLiteral("|x1=0|y1=0|x2=1|y2=1|Col=0|TipoCont=0|SpesCont=0|"));
    Aggiungi("Linea", QStringLiteral("|x1=5|y1=5|x2=9|y2=9|Col=255|TipoCont=0|SpesCont=0,2|"));
    QuandoAperto<TipoLinea>([](TipoLinea &d) {
        // Shows "Vari" for the mixed values, as the opener would for these two lines; only the
        // width box is then typed into.
        d.Label2->setText(QStringLiteral("Vari"));
        d.Label2->show();
        d.Text1->clear();
        d.Label1->setText(QStringLiteral("Vari"));
        d.Label1->show();
        d.MostraTipoCont(0);
        QTest::keyClicks(d.Text1, QStringLiteral("0.5"));
        Fotografa(d, "TipoLineaVari");
        d.Command1->click();
    });
    ApriDialogoLinea(cls, ModoDialogo::DiProprieta(QStringLiteral("Linea"), true),
                     QStringLiteral("Proprietà Linee Selezionate"));
    // The typed "0.5" reaches both lines as SpesCont=0,5, while each line keeps its own Col and
    // points.
    EXPECT_EQ(Comandi().at(0).StringaComando, QStringLiteral("|x1=0|y1=0|x2=1|y2=1|Col=0|TipoCont=0|SpesCont=0,5|"));
    EXPECT_EQ(Comandi().at(1).StringaComando, QStringLiteral("|x1=5|y1=5|x2=9|y2=9|Col=255|TipoCont=0|SpesCont=0,5|"));
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(DialoghiLinee, RigheInseriteDalleImpostazioniProprie)
{
    // Unchecking both boxes gives Linee Verticali=NO and Linee Orizzontali=NO. The other values in
    // the string (20 rows, height 7, Col=16711680, TipoCont=2) are the dialog's own starting
    // values.
    QuandoAperto<TipoLinea>([](TipoLinea &d) {
        d.Check1->setChecked(false);
        d.Check2->setChecked(false);
        Fotografa(d, "TipoLineaRighe");
        d.Command1->click();
    });
    ApriDialogoLinea(cls, ModoDialogo::DiInserimento(QStringLiteral("Impostazioni Righe")),
                     QStringLiteral("Inserisci Impostazioni Righe"));
    ASSERT_EQ(Comandi().size(), 1);
    EXPECT_EQ(Comandi().at(0).StringaComando,
              QStringLiteral("|NRighexPagina=20|Altezza=7|Linee Verticali=NO|Linee Orizzontali=NO|Col=16711680|"
                             "TipoCont=2|SpesCont=0|"));
}

TEST_F(DialoghiLinee, PredefinitiDelleLinee)
{
    // A main window initialised on this model owns the menu action that opens the defaults dialog
    // for lines.
    frmStampa win;
    win.Init(cls);
    // Set before the action fires, so the dialog loads type 5.
    cls.dati().Stili().tipo_Linea = 5;
    QAction *voce = win.findChild<QAction *>(QStringLiteral("mnuTipoLinee"));
    ASSERT_NE(voce, nullptr);
    EXPECT_TRUE(voce->isEnabled());
    QuandoAperto<TipoLinea>([](TipoLinea &d) {
        EXPECT_EQ(d.Label8->text(), QStringLiteral("0")); // type 5 shows "Trasparente"
        EXPECT_TRUE(d.Frame6->isVisible());
        Fotografa(d, "TipoLineaPredefiniti");
        // Width typed as 0,5 and colour chosen as 255, then confirmed.
        d.Text1->setText(QStringLiteral("0,5"));
        d.Command4->click();
        d.Command1->click();
    });
    voce->trigger();
    // The stored default width is 5.0 for the typed 0,5, and the type keeps its 5.
    EXPECT_EQ(cls.dati().Stili().spes_Linea, 5.0f);
    EXPECT_EQ(cls.dati().Stili().tipo_Linea, 5);
    EXPECT_EQ(cls.dati().Stili().col_Linea, 255);
    // Reading back from the settings store shows the defaults were saved there, not only held in
    // the model.
    StiliPredefiniti letti;
    LeggiStiliImpostazioni(letti);
    EXPECT_EQ(letti.spes_Linea, 5.0f);
}

// ---------------------------------------------------------------- dimension lines

TEST_F(DialoghiLinee, InserisceQuota)
{
    // Two insertions: one with the computed value and the dialog's own symbol and colours, then
    // one with a replacement value, the symbol from row 0 and colour 255.
    for (bool sostituisci : {false, true}) {
        Comandi().clear();
        QuandoAperto<TipoQuota>([sostituisci](TipoQuota &d) {
            // Typed key by key into empty boxes, so the value is recomputed on each change: the
            // distance from (0, 0) to (30, 40) is 50, shown as "50,00".
            QTest::keyClicks(d.Text5, QStringLiteral("0"));
            QTest::keyClicks(d.Text6, QStringLiteral("0"));
            QTest::keyClicks(d.Text2, QStringLiteral("30"));
            QTest::keyClicks(d.Text3, QStringLiteral("40"));
            EXPECT_EQ(d.Text7->text(), QStringLiteral("50,00"));
            EXPECT_EQ(d.Label10->text(), QStringLiteral(" 50,00 "));
            if (sostituisci) {
                // 45 replaces the computed value and is stored as Quota=45,00.
                d.Text7->setText(QStringLiteral("45"));
                d.ListView1->setCurrentRow(0);
                d.ListView1_Click();
                // The chosen colour goes to ColLinea and also to the value's Col, both 255 in the
                // expected string.
                d.Command4->click(); // red line: the value takes it too
            }
            Fotografa(d, "TipoQuotaInserisci");
            d.Command1->click();
        });
        EXPECT_EQ(ApriDialogoQuota(cls, ModoDialogo::DiInserimento(QStringLiteral("Quota")),
                                   QStringLiteral("Inserisci Quota")),
                  QDialog::Accepted);
        ASSERT_EQ(Comandi().size(), 1);
        EXPECT_EQ(Comandi().at(0).NomeComando, QStringLiteral("Quota"));
        // Without the replacement, the string keeps Quota=50,00, symbol Tacche and colour 0
        // throughout.
        EXPECT_EQ(Comandi().at(0).StringaComando,
                  sostituisci
                      ? QStringLiteral("|Quota=45,00|x1=0|y1=0|x2=30|y2=40|ColLinea=255|Simbolo=Frecce|DimSimbolo=1|"
                                       "AngoloQuota=0|Carattere=Courier New|Altezza=8,00|Col=255|Grassetto=False|"
                                       "Sottolineato=False|Barrato=False|Corsivo=False|")
                      : QStringLiteral("|Quota=50,00|x1=0|y1=0|x2=30|y2=40|ColLinea=0|Simbolo=Tacche|DimSimbolo=1|"
                                       "AngoloQuota=0|Carattere=Courier New|Altezza=8,00|Col=0|Grassetto=False|"
                                       "Sottolineato=False|Barrato=False|Corsivo=False|"));
    }
}

// One refusal case for the dimension-line dialog: the name, the title that picks the mode, the
// spoiling step, the expected last message and the name of the box that must get the focus.
struct CasoQuota
{
    const char *nome;
    const char *titolo;
    std::function<void(TipoQuota &)> prepara;
    const char *messaggio;
    const char *focus;
};

// Every case is a refusal, in insertion, one-object, several-object and defaults mode alike.
const CasoQuota casiQuota[] = {
    {"simbolo", "Inserisci Quota", [](TipoQuota &d) { d.Text1->setText(QStringLiteral("a")); },
     "Inserire Dimensioni Simbolo con Formato Numerico Corretto", "Text1"},
    {"x1", "Inserisci Quota", [](TipoQuota &d) { d.Text5->setText(QStringLiteral("a")); },
     "Inserire Ascissa X1 Punto Iniziale con Formato Numerico Corretto", "Text5"},
    {"y2", "Inserisci Quota", [](TipoQuota &d) { d.Text3->setText(QStringLiteral("-")); },
     "Inserire Ordinata Y2 Punto Finale con Formato Numerico Corretto", "Text3"},
    {"angolo", "Inserisci Quota", [](TipoQuota &d) { d.Text4->setText(QStringLiteral("x")); },
     "Inserire Angolo QUota con Formato Numerico Corretto", "Text4"},
    {"sostitutiva", "Inserisci Quota", [](TipoQuota &d) { d.Text7->setText(QStringLiteral("trenta")); },
     "Inserire Testo Sostitutivo Quota con Formato Numerico Corretto", "Text7"},
    // One selected dimension line: its value must be a number too, or nothing is applied.
    {"una selezionata", "Proprietà Quota Selezionata", [](TipoQuota &d) { d.Text7->setText(QStringLiteral("?")); },
     "Inserire Testo Sostitutivo Quota con Formato Numerico Corretto", "Text7"},
    {"piu selezionate", "Proprietà Quote Selezionate", [](TipoQuota &d) { d.Text4->setText(QStringLiteral("y")); },
     "Inserire Angolo QUota con Formato Numerico Corretto", "Text4"},
    {"predefiniti", "Caratteristiche Generali Quote", [](TipoQuota &d) { d.Text1->setText(QStringLiteral("?")); },
     "Inserire Dimensioni Simbolo con Formato Numerico Corretto", "Text1"},
};

// Each pass rebuilds one selected dimension line, resets the defaults, loads the symbols with
// Frecce, fills the four point boxes with 10, spoils one box and presses OK.
TEST_F(DialoghiLinee, ControlliDellaQuota)
{
    const QString quota = QStringLiteral(
        "|Quota= 30,00 |x1=10|y1=50|x2=40|y2=50|ColLinea=0|Simbolo=Tacche|DimSimbolo=2|AngoloQuota=0|"
        "Carattere=Arial|Altezza=9,00|Col=0|Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|");
    for (const CasoQuota &c : casiQuota) {
        Comandi().clear();
        Aggiungi("Quota", quota);
        prompts.messaggi.clear();
        // The defaults are reset so that every case can show OK stored no default when it refused.
        cls.dati().Stili() = StiliPredefiniti{};
        TipoQuota d(cls);
        d.setWindowTitle(QString::fromUtf8(c.titolo));
        d.ImpostaModo(ModoDaTitolo(QString::fromUtf8(c.titolo)));
        d.LayoutPunti();
        d.CaricaSimboli(QStringLiteral("Frecce"));
        for (QLineEdit *b : {d.Text5, d.Text6, d.Text2, d.Text3})
            b->setText(QStringLiteral("10"));
        d.show();
        c.prepara(d);
        d.Command1->click();
        EXPECT_EQ(prompts.ultimoTesto(), QString::fromUtf8(c.messaggio)) << c.nome;
        // Every case names a box, so the focus is always checked here.
        EXPECT_EQ(d.focusWidget() ? d.focusWidget()->objectName() : QString(), QString::fromUtf8(c.focus)) << c.nome;
        EXPECT_EQ(Comandi().size(), 1) << c.nome;
        // The selected line's string is unchanged, whatever the mode.
        EXPECT_EQ(Comandi().at(0).StringaComando, quota) << c.nome;
        EXPECT_EQ(cls.dati().Stili(), StiliPredefiniti{}) << c.nome; // no default stored
        EXPECT_TRUE(d.isVisible()) << c.nome;
    }
}

// Two dimension lines with different symbols and fonts: the colour and angle reach both,
// the symbol and the fonts stay each their own.
TEST_F(DialoghiLinee, PiuQuoteCambianoSoloIlNonVari)
{
    // The two dimension lines differ in symbol (Tacche and Anelli), font, size and bold, and share
    // colour 0 and angle 0.
    const QString a = QStringLiteral(
        "|Quota= 30,00 |x1=10|y1=50|x2=40|y2=50|ColLinea=0|Simbolo=Tacche|DimSimbolo=2|AngoloQuota=0|"
        "Carattere=Arial|Altezza=9,00|Col=0|Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|");
    const QString b = QStringLiteral(
        "|Quota= 5,00 |x1=0|y1=0|x2=5|y2=0|ColLinea=0|Simbolo=Anelli|DimSimbolo=2|AngoloQuota=0|"
        "Carattere=Verdana|Altezza=12,00|Col=0|Grassetto=True|Sottolineato=False|Barrato=False|Corsivo=False|");
    Aggiungi("Quota", a);
    Aggiungi("Quota", b);
    QuandoAperto<TipoQuota>([](TipoQuota &d) {
        // Marks the symbol as mixed and the font label as "Vari", as the opener would, so neither
        // is applied on OK.
        d.SimboloVari();
        d.Label1->setText(QStringLiteral("Vari"));
        d.Label1->show();
        d.Text1->setText(QStringLiteral("2"));
        // Label2 starts at 0 before the colour button sets it to 255.
        d.Label2->setText(QStringLiteral("0"));
        d.Command4->click();
        d.Text4->setText(QStringLiteral("90"));
        Fotografa(d, "TipoQuotaVari");
        d.Command1->click();
    });
    ApriDialogoQuota(cls, ModoDialogo::DiProprieta(QStringLiteral("Quota"), true),
                     QStringLiteral("Proprietà Quote Selezionate"));
    // Applies only the two expected changes, line colour to 255 and angle to 90, leaving each
    // string's symbol, font and Col as they were.
    const auto cambiata = [](QString s) {
        return s.replace(QStringLiteral("ColLinea=0"), QStringLiteral("ColLinea=255"))
            .replace(QStringLiteral("AngoloQuota=0"), QStringLiteral("AngoloQuota=90"));
    };
    EXPECT_EQ(Comandi().at(0).StringaComando, cambiata(a));
    EXPECT_EQ(Comandi().at(1).StringaComando, cambiata(b));
}

TEST_F(DialoghiLinee, PredefinitiDelleQuote)
{
    // A main window supplies the menu action that opens the defaults dialog for dimension lines.
    frmStampa win;
    win.Init(cls);
    // A blank font name makes the opening dialog reset every group of defaults, so the width of 7
    // set below comes back as 0.
    cls.dati().Stili().CarattereTxtQuota_gen = QStringLiteral(" ");
    cls.dati().Stili().spes_Linea = 7; // a blank font name resets every group
    QAction *voce = win.findChild<QAction *>(QStringLiteral("mnuTipoQuote"));
    ASSERT_NE(voce, nullptr);
    EXPECT_TRUE(voce->isEnabled());
    // The font chooser answers with size 9.6 and bold, keeping the other fields it was given.
    ImpostaSceltaCarattere([](QWidget *, const BloccoCarattere &c) {
        BloccoCarattere n = c;
        n.dimensione = 9.6;
        n.grassetto = true;
        return std::optional<BloccoCarattere>(n);
    });
    // In defaults mode the angle box is hidden and Frame4 is shown.
    QuandoAperto<TipoQuota>([](TipoQuota &d) {
        EXPECT_FALSE(d.Text4->isVisible());
        EXPECT_TRUE(d.Frame4->isVisible());
        EXPECT_EQ(d.ListView1->currentItem()->text(), QStringLiteral("Architectural")); // key "Tacche"
        // Row 2 is the symbol stored as "Anelli".
        d.ListView1->setCurrentRow(2);
        d.ListView1_Click();
        // Opens the font chooser answered above.
        d.Command3->click();
        d.Text1->setText(QStringLiteral("1,5"));
        Fotografa(d, "TipoQuotaPredefiniti");
        d.Command1->click();
    });
    voce->trigger();
    const StiliPredefiniti &s = cls.dati().Stili();
    EXPECT_EQ(s.spes_Linea, 0.0f);
    EXPECT_EQ(s.SimboloQuota_gen, QStringLiteral("Anelli"));
    EXPECT_EQ(s.DimSimboloQuota_gen, 1.5f);
    // The size of 9.6 is stored in whole points as 10.
    EXPECT_EQ(s.DimensTxtQuota_gen, 10); // whole points
    EXPECT_TRUE(s.BoldTxtQuota_gen);
    StiliPredefiniti letti;
    // Reading from the settings store shows that the symbol was saved there.
    LeggiStiliImpostazioni(letti);
    EXPECT_EQ(letti.SimboloQuota_gen, QStringLiteral("Anelli"));
    // Saving the defaults asks for one redraw.
    EXPECT_EQ(finestra.ridisegni, 1);
}

} // namespace

namespace {

// One selected object filled from its string and confirmed unchanged gets its string back.
TEST_F(DialoghiLinee, UnOggettoRiempitoEConfermatoResta)
{
    // One stored string per type, covering three-decimal polyline points, an arc, row settings
    // with SI, and a dimension-line value padded with spaces.
    const std::pair<const char *, const char *> casi[] = {
        {"Polilinea",
         "|nVert=3|x1=10,000|y1=20,000|x2=30,500|y2=20,000|x3=0,000|y3=5,125|Col=255|TipoCont=5|"
         "SpesCont=0,3|"},
        {"Arco", "|x1=1|y1=2|x2=3|y2=4|x3=5|y3=6|Col=0|TipoCont=3|SpesCont=0|"},
        {"Impostazioni Righe",
         "|NRighexPagina=20|Altezza=7|Linee Verticali=SI|Linee Orizzontali=NO|Col=16711680|TipoCont=2|SpesCont=0|"},
        {"Quota",
         "|Quota= 30,00 |x1=10|y1=50|x2=40|y2=50|ColLinea=0|Simbolo=Anelli|DimSimbolo=1|AngoloQuota=0|"
         "Carattere=Courier New|Altezza=8,00|Col=255|Grassetto=True|Sottolineato=False|Barrato=False|"
         "Corsivo=False|"},
    };
    for (const auto &caso : casi) {
        const char *const tipo = caso.first;
        const QString stringa = QString::fromUtf8(caso.second);
        Comandi().clear();
        Aggiungi(tipo, stringa);
        const QString t = QString::fromUtf8(tipo);
        // The one-object title, with "Selezionato" changed to "Selezionate" for Impostazioni
        // Righe, is passed to the opener.
        const QString titolo = TitoloProprieta(t, false).replace(QStringLiteral("Impostazioni Righe Selezionato"),
                                                                 QStringLiteral("Impostazioni Righe Selezionate"));
        // Dimension lines open through the Quota opener; every other type opens through the line
        // opener.
        if (t == QLatin1String("Quota")) {
            QuandoAperto<TipoQuota>([](TipoQuota &d) { d.Command1->click(); });
            // The last argument fills the dialog from the stored string, through RiempiDaComando,
            // for the opener.
            ApriDialogoQuota(cls, ModoDialogo::DiProprieta(t, false), titolo,
                             [&](TipoQuota &d) { d.RiempiDaComando(stringa); });
        } else {
            QuandoAperto<TipoLinea>([](TipoLinea &d) { d.Command1->click(); });
            ApriDialogoLinea(cls, ModoDialogo::DiProprieta(t, false), titolo,
                             [&](TipoLinea &d) { d.RiempiDaComando(t, stringa); });
        }
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << tipo;
        // The string comes back character for character, so filling and applying lose nothing,
        // including the decimal formats and the spaces around the value.
        EXPECT_EQ(Comandi().at(0).StringaComando, stringa) << tipo;
    }
}

} // namespace
