// The preview window's pages, its page scale, the reach of its commands and its layout,
// headless.
#include "AnteprimaDiProva.h"
#include "ControlliDialogo.h"
#include "frmStampaMisure.h"
#include "Risponditore.h"

#include "platform/widgets/PictureBox.h"

#include <QWheelEvent>

#include <QToolTip>

namespace {

TEST(ScalaPagina, MaiNullaNeNegativa)
{
    struct Caso
    {
        QSizeF box, carta;
        int zoom;
        double scala;
    };
    const Caso casi[] = {
        {{210, 297}, {210, 297}, 100, 1.0}, // a portrait page box: widths compared
        {{105, 148.5}, {210, 297}, 50, 0.5},  {{594, 420}, {297, 210}, 200, 2.0}, // a landscape one: heights compared
        {{210, 297}, {0, 0}, 100, 1.0},                                           // no sheet size: the zoom
        {{0, 0}, {210, 297}, 0, 0.1},         // an empty box and no zoom: the least zoom
        {{-5, -10}, {210, 297}, -50, 0.1},    // negative sizes: the least zoom
        {{210, 297}, {-210, -297}, 900, 4.0}, // a zoom above the list: its greatest entry
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.zoom);
        const double s = frmStampa::CalcolaScalaPagina(c.box, c.carta, c.zoom);
        EXPECT_GT(s, 0.0);
        EXPECT_NEAR(s, c.scala, 1e-9);
    }
}

// Every command of the tool-bar strip can be reached on the usual screens, with the window
// filling them or at the smaller size a fresh account opens it with: each button shown lies
// whole inside the window, none hidden behind a bar's overflow.
void OgniPulsanteDentroLaFinestra(frmStampa &win)
{
    for (const QSize dimensione : {QSize(1366, 768), QSize(1600, 1000), QSize(1093, 614), QSize(1280, 800)}) {
        SCOPED_TRACE(dimensione.width());
        win.resize(dimensione);
        QCoreApplication::processEvents();
        const QRect finestra = win.rect();
        for (int i = 1; i <= 3; ++i) {
            auto *barra = win.findChild<QToolBar *>(QStringLiteral("Toolbar1_%1").arg(i));
            ASSERT_NE(barra, nullptr);
            for (QAction *a : barra->actions()) {
                if (!a->isVisible() || a->isSeparator())
                    continue;
                QWidget *w = barra->widgetForAction(a);
                ASSERT_NE(w, nullptr) << a->objectName().toStdString();
                EXPECT_TRUE(w->isVisible()) << a->objectName().toStdString();
                const QRect r(w->mapTo(&win, QPoint(0, 0)), w->size());
                EXPECT_TRUE(finestra.contains(r)) << a->objectName().toStdString() << " at " << r.x() << "," << r.y();
            }
        }
        // The strip takes no more than it needs: the page area starts below it.
        auto *strumenti = win.findChild<QWidget *>(QStringLiteral("PicStrumenti"));
        auto *pagine = win.findChild<QWidget *>(QStringLiteral("PicContainer"));
        EXPECT_GE(pagine->mapTo(&win, QPoint(0, 0)).y(), strumenti->mapTo(&win, QPoint(0, strumenti->height())).y());
    }
}

TEST_F(Anteprima, OgniComandoRaggiungibileNelDocumento)
{
    Apri();
    OgniPulsanteDentroLaFinestra(*win);
}

TEST_F(Anteprima, OgniComandoRaggiungibileNelModello)
{
    Apri(QStringLiteral("Modello Fattura"));
    OgniPulsanteDentroLaFinestra(*win);
    if (const QString png = qEnvironmentVariable("QUADREL_GRAB_DIR"); !png.isEmpty()) {
        win->resize(1366, 768);
        QCoreApplication::processEvents();
        win->grab().save(png + QStringLiteral("/frmStampa1366.png"));
        win->resize(1600, 1000);
        QCoreApplication::processEvents();
        win->grab().save(png + QStringLiteral("/frmStampa1600.png"));
    }
}

TEST_F(Anteprima, AggiuntaERimozioneDellePagine)
{
    Apri();
    Clic(QStringLiteral("Toolbar2"), QStringLiteral("Ultima"));
    cls.ModifDoc = 0; // as just saved

    prompts.rispondi(Risposta::No);
    Azione(QStringLiteral("delPage"))->trigger();
    EXPECT_EQ(cls.PagineTotAnteprima(), 3);
    EXPECT_EQ(cls.ModifDoc, 0); // nothing removed, nothing to save
    ASSERT_FALSE(prompts.messaggi.isEmpty());
    EXPECT_EQ(prompts.messaggi.last().testo, QStringLiteral("Eliminare la pagina corrente n° 3 ?"));
    EXPECT_EQ(prompts.messaggi.last().titolo, QStringLiteral("Conferma eliminazione pagina"));

    struct Passo
    {
        qint32 pagine, pagina; // page count and nPagCorr after removing the page on show
        QString txtPag;
    };
    const Passo passi[] = {
        {2, 2, QStringLiteral("2 / 2")}, // the last page goes: the new last one shows
        {1, 1, QStringLiteral("1 / 1")},
        {0, 0, QString()}, // the only page goes: an empty window
    };
    for (const Passo &p : passi) {
        SCOPED_TRACE(p.pagine);
        prompts.rispondi(Risposta::Si);
        Azione(QStringLiteral("delPage"))->trigger();
        EXPECT_EQ(cls.PagineTotAnteprima(), p.pagine);
        EXPECT_EQ(win->nPagCorr(), p.pagina);
        EXPECT_EQ(Controllo<QLineEdit>(QStringLiteral("TxtPag"))->text(), p.txtPag);
        // A removed page is a change that closing must offer to save.
        EXPECT_EQ(cls.ModifDoc, 1);
        cls.ModifDoc = 0;
    }
    EXPECT_FALSE(Controllo<QWidget>(QStringLiteral("PicPrinter"))->isVisible());
    for (const char *k : {"Stampa", "Adatta", "Zoom"})
        EXPECT_FALSE(Azione(QString::fromUtf8(k))->isEnabled()) << k;
    EXPECT_FALSE(Controllo<QComboBox>(QStringLiteral("CmbZoom"))->isEnabled());
    EXPECT_TRUE(Azione(QStringLiteral("ShowPrinter"))->isEnabled());
    EXPECT_TRUE(Azione(QStringLiteral("Esci"))->isEnabled());
}

TEST_F(Anteprima, AggiuntaDiUnaPagina)
{
    Apri();
    cls.ModifDoc = 0; // as just saved
    Azione(QStringLiteral("newPage"))->trigger();
    EXPECT_EQ(cls.PagineTotAnteprima(), 4);
    EXPECT_EQ(cls.ModifDoc, 1); // the new page is a change to save
    EXPECT_EQ(win->nPagCorr(), 4);
    EXPECT_EQ(Controllo<QLineEdit>(QStringLiteral("TxtPag"))->text(), QStringLiteral("4 / 4"));
    // Commands added now go to the page on show.
    EXPECT_TRUE(cls.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=Nuova|")));
    EXPECT_EQ(cls.dati().Pagina(4).Comandi.last().StringaComando, QStringLiteral("|Testo=Nuova|"));
}

TEST_F(Anteprima, NelModelloLePagineSingoleNonCrescono)
{
    Apri(QStringLiteral("Modello Fattura"));
    EXPECT_EQ(win->windowTitle(),
              QStringLiteral("[Prova] - Tipo Documento: \"Fattura\" - Gestore Modelli di Stampa Documenti [Velk]"));
    EXPECT_EQ(Controllo<QLabel>(QStringLiteral("lblPag"))->text(), QStringLiteral("Pagine Modello"));
    cls.AggiungiClasseComando(QStringLiteral("Campo Colonna"), QStringLiteral("|x1=1|"));
    cls.ModifDoc = 0;
    Azione(QStringLiteral("newPage"))->trigger();
    EXPECT_EQ(cls.PagineTotAnteprima(), 3);
    EXPECT_EQ(cls.ModifDoc, 0); // refused: nothing changed
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(prompts.ultimoTesto(),
              QStringLiteral("Impossibile aggiungere Nuova Pagina, nel Modello è presente l'oggetto 'Campo Colonna' "
                             "che può essere usato solo nei documenti a pagina singola."));
}

TEST_F(Anteprima, ImpostazioneStampanteRidimensionaLaPagina)
{
    Apri();
    int aperture = 0;
    win->setImpostazioneStampante([&](QWidget *) {
        ++aperture;
        cls.dati().stampante.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    Clic(QStringLiteral("Toolbar1_1"), QStringLiteral("ShowPrinter"));
    EXPECT_EQ(aperture, 1);
    auto *pagina = Controllo<QWidget>(QStringLiteral("PicPrinter"));
    EXPECT_NEAR(pagina->width(), 297 * frmStampa::PxPerMm(), 1.0);
    EXPECT_NEAR(pagina->height(), 210 * frmStampa::PxPerMm(), 1.0);
    EXPECT_EQ(visto.testo, QStringLiteral("Pagina 1 p1")); // drawn again

    // A dialog that is cancelled changes nothing.
    win->setImpostazioneStampante([&](QWidget *) {
        cls.dati().stampante.setPageOrientation(QPageLayout::Portrait);
        return false;
    });
    Azione(QStringLiteral("opfile_7"))->trigger(); // the menu's "Imposta Stampante"
    EXPECT_NEAR(pagina->width(), 297 * frmStampa::PxPerMm(), 1.0);
}

// What Qt writes to its message handler while a test runs, but for the test platform's own
// notes (a real screen has no such limits).
QStringList &RigheQt()
{
    static QStringList righe;
    return righe;
}
void RaccogliRigheQt(QtMsgType, const QMessageLogContext &, const QString &testo)
{
    if (!testo.startsWith(QStringLiteral("This plugin does not support")))
        RigheQt() << testo;
}

// The printer's own set-up, answered OK, writes no line of the toolkit's (in English) to the
// program's output: the document printing to a file as well as on a printer.
TEST_F(Anteprima, ImpostaStampanteNonScriveRigheDelToolkit)
{
    Apri();
    RigheQt().clear();
    const QtMessageHandler prima = qInstallMessageHandler(RaccogliRigheQt);
    int aperti = 0;
    {
        Risponditore ok({[&](QDialog &d) {
            ++aperti;
            d.accept();
        }});
        Azione(QStringLiteral("opfile_7"))->trigger(); // the menu's "Imposta Stampante"
    }
    qInstallMessageHandler(prima);
    EXPECT_EQ(aperti, 1);
    EXPECT_TRUE(RigheQt().isEmpty()) << RigheQt().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Anteprima, FattoreDiLarghezzaDelTesto)
{
    Apri();
    auto *t = Controllo<QLineEdit>(QStringLiteral("Text8"));
    EXPECT_EQ(t->text(), QStringLiteral("1"));
    t->selectAll();
    QTest::keyClicks(t, QStringLiteral("0.8"));
    EXPECT_EQ(t->text(), QStringLiteral("0,8")); // a typed "." becomes ","
    EXPECT_FLOAT_EQ(cls.fc, 0.8f);
    t->setText(QStringLiteral("x")); // not a number: nothing changes
    EXPECT_FLOAT_EQ(cls.fc, 0.8f);

    // Beyond the factor the class keeps (above 0, at most 1): the box keeps what is typed,
    // marks it and says so; the factor stays.
    t->selectAll();
    QTest::keyClicks(t, QStringLiteral("99999999999"));
    EXPECT_EQ(t->text(), QStringLiteral("99999999999"));
    EXPECT_TRUE(CasellaFuoriLimiti(t));
    EXPECT_FLOAT_EQ(cls.fc, 0.8f);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Il valore 99999999999")))
        << QToolTip::text().toStdString();
    t->selectAll();
    QTest::keyClicks(t, QStringLiteral("0,85"));
    EXPECT_FALSE(CasellaFuoriLimiti(t));
    EXPECT_EQ(t->toolTip(), QStringLiteral("Fattore Correttivo Ampiezza Stampa Testo"));
    EXPECT_FLOAT_EQ(cls.fc, 0.85f);
    t->clear();
    QTest::keyClicks(t, QStringLiteral("-1"));
    EXPECT_EQ(t->text(), QStringLiteral("-1"));
    EXPECT_TRUE(CasellaFuoriLimiti(t));
    EXPECT_FLOAT_EQ(cls.fc, 0.85f);
}

// The factor box at both edges of what the class keeps (above 0, at most 1) and one step past
// each: a value the box does not mark is applied, a value it marks is not.
TEST_F(Anteprima, FattoreDiLarghezzaSegnatoSoloSeNonApplicato)
{
    Apri();
    auto *t = Controllo<QLineEdit>(QStringLiteral("Text8"));
    const struct
    {
        const char *testo;
        bool applicato; // the class takes it
        float fc;
    } casi[] = {
        {"0", false, 0.5f},     // the lower edge is no factor: the text would have no width
        {"0,01", true, 0.01f},  // the least step above it
        {"1", true, 1.0f},      // the upper edge
        {"1,01", false, 0.5f},  // one step past it
        {"-0,01", false, 0.5f}, // below the lower edge
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.testo);
        t->setText(QStringLiteral("0,5"));
        ASSERT_FLOAT_EQ(cls.fc, 0.5f);
        t->setText(QString::fromUtf8(c.testo)); // whole, not through the numbers typed on the way
        EXPECT_EQ(CasellaFuoriLimiti(t), !c.applicato);
        EXPECT_FLOAT_EQ(cls.fc, c.fc);
    }
}

TEST_F(Anteprima, DisposizioneA1366x768)
{
    Apri();
    win->resize(1366, 768);
    // The window's new size reaches its client area, which lays out the strips.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return win->size() == QSize(1366, 768) && win->centralWidget()->width() == win->width(); }, 5000));
    const QString foto = qEnvironmentVariable("QUADREL_FOTO_ANTEPRIMA");
    if (!foto.isEmpty())
        win->grab().save(foto); // to look at the window as a user would
    const QRect finestra = win->rect();
    const QWidget *area = Controllo<QWidget>(QStringLiteral("PicContainer"));
    // Every control shown lies wholly inside the window, and the strips' items inside their strip.
    for (QWidget *w : win->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->objectName().isEmpty() || w->isWindow())
            continue;
        const QRect r(w->mapTo(win.get(), QPoint(0, 0)), w->size());
        // The page box, its shadow and the ruler pictures scroll inside their areas.
        const QWidget *padre = w->parentWidget();
        const bool scorre = padre == area || padre->objectName().startsWith(QStringLiteral("PicContainerRighello"));
        if (scorre)
            continue;
        EXPECT_TRUE(finestra.contains(r)) << w->objectName().toStdString();
        if (padre->objectName().startsWith(QStringLiteral("Pic"))) {
            EXPECT_TRUE(padre->rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    }
    // Labels show their whole caption.
    for (QLabel *l : win->findChildren<QLabel *>()) {
        if (l->isVisible() && !l->text().isEmpty()) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
        }
    }
    // The page box sits centred in the page area at 100 %, at least 10 mm from its edges.
    EXPECT_GE(win->PosBaseX(), 10.0);
    EXPECT_EQ(win->windowTitle(), QStringLiteral("[Prova] - Tipo Documento: \"Fattura\" - File : \"Senza Nome\""));
}

// The wheel scrolls the page (Shift: across); Ctrl+wheel steps the zoom.
TEST_F(Anteprima, LaRotellaScorreLaPaginaECtrlCambiaLoZoom)
{
    Apri();
    win->resize(1366, 768);
    ASSERT_TRUE(QTest::qWaitFor([&] { return win->size() == QSize(1366, 768); }, 5000));
    auto *zoom = Controllo<QComboBox>(QStringLiteral("CmbZoom"));
    zoom->setCurrentIndex(zoom->findData(200));
    auto *v = Controllo<QScrollBar>(QStringLiteral("VScroll1"));
    auto *h = Controllo<QScrollBar>(QStringLiteral("HScroll1"));
    ASSERT_GT(v->maximum(), 20);
    ASSERT_GT(h->maximum(), 20);
    QWidget *pic = Controllo<QWidget>(QStringLiteral("PicPrinter"));
    const auto rotella = [&](QPoint delta, Qt::KeyboardModifiers m) {
        const QPointF dove(10, 10);
        QWheelEvent e(dove, pic->mapToGlobal(dove), QPoint(), delta, Qt::NoButton, m, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pic, &e);
    };
    const int y0 = pic->y();
    rotella({0, -120}, Qt::NoModifier); // one notch towards the user: down the page
    EXPECT_EQ(v->value(), 10);
    EXPECT_LT(pic->y(), y0);
    rotella({0, 120}, Qt::NoModifier);
    EXPECT_EQ(v->value(), 0);
    rotella({0, -240}, Qt::ShiftModifier);
    EXPECT_EQ(h->value(), 20);
    EXPECT_EQ(v->value(), 0);
    rotella({0, 120}, Qt::ControlModifier);
    EXPECT_EQ(zoom->currentData().toInt(), 205);
    rotella({0, -240}, Qt::ControlModifier);
    EXPECT_EQ(zoom->currentData().toInt(), 195);
    // A small step (a fine wheel or a touch pad sends a fraction of a notch) still moves the
    // zoom by one entry, either way; so does a step and a half, by one.
    for (const int delta : {15, 1, -15, -1, 180, -180}) {
        SCOPED_TRACE(delta);
        const int prima = zoom->currentData().toInt();
        rotella({0, delta}, Qt::ControlModifier);
        EXPECT_EQ(zoom->currentData().toInt(), prima + (delta > 0 ? 5 : -5));
    }
}

// The rulers number every centimetre while the numbers fit, and every n-th one when they
// would run into each other.
TEST(Righelli, PassoDeiNumeri)
{
    struct Caso
    {
        double pxPerCm, ingombro;
        int passo;
    };
    const Caso casi[] = {
        {37.8, 14, 1},  // 100 %: every centimetre
        {11.34, 14, 2}, // 30 %: two centimetres apart (22,7 px) fit a 14 px number
        {11.34, 24, 5}, // a wider number: five
        {3.78, 14, 5},  // 10 %
        {3.78, 40, 20}, // past ten: the next of 1, 2, 5 times ten
        {0, 14, 1},     // no ruler length: nothing to space
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.pxPerCm);
        const int n = MisureFinestra::PassoEtichetteRighello(c.pxPerCm, c.ingombro);
        EXPECT_EQ(n, c.passo);
        if (c.pxPerCm > 0) {
            EXPECT_GE(n * c.pxPerCm, c.ingombro);
        }
    }
}

// The rulers and the page area's background, through any run of zooms, sizes, modes and the
// object panel, are the pictures a window opened straight at the last state draws.
TEST_F(Anteprima, RighelliESfondoComeInUnaFinestraNuova)
{
    Apri();
    struct Stato
    {
        const char *nota;
        int zoom;
        bool modello, pannello;
        QSize misura;
    };
    const Stato stati[] = {
        {"zoom 50", 50, false, false, {1366, 768}},       {"zoom 200", 200, false, false, {1366, 768}},
        {"modello", 200, true, false, {1366, 768}},       {"pannello", 200, true, true, {1366, 768}},
        {"piu' piccola", 200, true, true, {1000, 700}},   {"di nuovo 100", 100, false, false, {1000, 700}},
        {"di nuovo grande", 100, false, false, {1366, 768}},
    };
    const auto porta = [this](frmStampa &f, const Stato &st) {
        cls.TipoDocumento(st.modello ? QStringLiteral("Modello Fattura") : QStringLiteral("Fattura"));
        f.ImpostaForm();
        auto *zoom = f.findChild<QComboBox *>(QStringLiteral("CmbZoom"));
        zoom->setCurrentIndex(zoom->findData(st.zoom));
        f.findChild<QAction *>(QStringLiteral("mnuDBoggetti"))->setChecked(st.pannello);
        f.resize(st.misura);
        return QTest::qWaitFor(
            [&] { return f.size() == st.misura && f.centralWidget()->width() == f.width(); }, 5000);
    };
    const auto immagini = [](const frmStampa &f) {
        QList<QImage> v;
        for (const char *nome : {"PicRighello_0", "PicRighello_1", "PicContainer"})
            v << f.findChild<PictureBox *>(QString::fromLatin1(nome))->image();
        return v;
    };
    for (const Stato &st : stati) {
        SCOPED_TRACE(st.nota);
        ASSERT_TRUE(porta(*win, st));
        QApplication::processEvents();
        const QList<QImage> viste = immagini(*win);
        // A window opened now, brought straight to the same state.
        std::unique_ptr<frmStampa> nuova = CreaFinestraStampa(cls);
        ASSERT_NO_FATAL_FAILURE(MostraFinestraStampa(*nuova, false));
        ASSERT_TRUE(porta(*nuova, st));
        QApplication::processEvents();
        const QList<QImage> attese = immagini(*nuova);
        nuova.reset();
        cls.dati().finestra = win.get();
        cls.dati().ImpostaUscita(win->PicPrinter());
        ASSERT_EQ(viste.size(), attese.size());
        for (qsizetype i = 0; i < viste.size(); ++i) {
            EXPECT_FALSE(attese.at(i).isNull()) << i;
            EXPECT_TRUE(viste.at(i) == attese.at(i)) << i;
        }
        // The centimetre ticks of the ruler along the top stand one centimetre of paper apart at
        // this zoom: across the first fifth of the strip only they are drawn, in blue.
        const QImage &righello = viste.at(1);
        const int y = righello.height() * 3 / 15;
        QList<int> tacche;
        for (int x = 0; x < righello.width(); ++x)
            if ((righello.pixel(x, y) & 0xFFFFFF) == 0x0000FF && (x == 0 || (righello.pixel(x - 1, y) & 0xFFFFFF) != 0x0000FF))
                tacche << x;
        ASSERT_GE(tacche.size(), 3);
        const double centimetro = 10.0 * frmStampa::PxPerMm() * st.zoom / 100.0;
        for (qsizetype i = 1; i < tacche.size(); ++i)
            EXPECT_NEAR(tacche.at(i) - tacche.at(i - 1), centimetro, 1.5) << i;
    }
}

} // namespace
