// The preview window as a whole: where it reopens, its rulers at every zoom, the clipboard
// between documents, and a recorded document saved twice.
#include "FinestraStampaDiProva.h"
#include "ParametriFinestra.h"
#include "frmStampaMisure.h"

#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/SettingsStore.h"
#include "platform/widgets/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

class FinestraIntera : public ProvaFinestraStampa
{
protected:
    void SetUp() override
    {
        ProvaFinestraStampa::SetUp();
        ASSERT_TRUE(dir.isValid());
        precedente = SettingsStore::instance().filePath();
        SettingsStore::instance().setFilePath(dir.filePath(QStringLiteral("impostazioni.txt")));
        cls.Anteprima(true);
        cls.TipoDocumento(QStringLiteral("Modello"));
        cls.PaperSize(Dimensioni_Foglio::a4);
        cls.AggiungiClasseComando(QStringLiteral("Linea"), QStringLiteral("|x1=10|y1=10|x2=50|y2=10|Col=0|"));
        cls.NewPage();
        cls.AggiungiClasseComando(QStringLiteral("Linea"), QStringLiteral("|x1=10|y1=20|x2=50|y2=20|Col=0|"));
        cls.EndDoc(); // no window registered: only closes the document
    }
    void TearDown() override
    {
        ProvaFinestraStampa::TearDown();
        SettingsStore::instance().setFilePath(precedente);
    }
    void Clic(const QString &chiave, const char *barra)
    {
        auto *b = win->findChild<QToolBar *>(QString::fromLatin1(barra));
        QAction *a = b->findChild<QAction *>(chiave);
        ASSERT_TRUE(a && a->isEnabled()) << chiave.toStdString();
        a->trigger();
    }
    qsizetype Oggetti(qint32 pagina) const { return cls.dati().Pagina(pagina).Comandi.size(); }

    QTemporaryDir dir;
    QString precedente;
};

// Closed maximized or not, the window comes back where it was, however often.
TEST_F(FinestraIntera, RiapertaTornaDovEra)
{
    win = CreaFinestraStampa(cls);
    win->setGeometry(60, 90, 700, 600); // inside the test screen (800 x 800)
    win->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win.get()));
    const QRect normale = win->geometry();
    for (int volta = 1; volta <= 3; ++volta) {
        for (const bool massimizzata : {true, false}) {
            SCOPED_TRACE(std::to_string(volta) + (massimizzata ? " massimizzata" : " normale"));
            if (massimizzata) {
                win->showMaximized();
                ASSERT_TRUE(QTest::qWaitFor([&] { return win->isMaximized(); }, 10000));
            }
            ASSERT_TRUE(win->close());
            ChiudiFinestra();
            win = CreaFinestraStampa(cls);
            win->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(win.get()));
            EXPECT_EQ(win->geometry(), normale);
            EXPECT_EQ(win->ParametriCorrenti().top, normale.top());
        }
    }
}

// A placement stored anywhere brings the whole window back on the screen, its title bar and
// border included, before any window manager has said how large they are.
TEST_F(FinestraIntera, RiapertaConLaCorniceNelloSchermo)
{
    struct Caso
    {
        const char *nota;
        int left, top, width, height;
    };
    const Caso casi[] = {
        {"dentro", 100, 100, 500, 400},         {"oltre la destra", 700, 100, 500, 400},
        {"oltre il fondo", 100, 600, 500, 400}, {"oltre entrambi", 1100, 600, 500, 400},
        {"negativa", -300, -200, 500, 400},     {"piu' grande dello schermo", 0, 0, 3000, 2000},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nota);
        ParametriFinestra p;
        p.left = c.left;
        p.top = c.top;
        p.width = c.width;
        p.height = c.height;
        ASSERT_TRUE(SalvaParametriFinestra(p));
        win = CreaFinestraStampa(cls);
        const QRect schermo = win->screen()->availableGeometry();
        // The frame as the style draws one: its title bar above, its border all round.
        const QStyle *st = win->style();
        const int bordo = st->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, win.get());
        const int titolo = st->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, win.get());
        ASSERT_GT(titolo, 0);
        const QRect intera = win->geometry().adjusted(-bordo, -titolo - bordo, bordo, bordo);
        EXPECT_TRUE(schermo.contains(intera)) << intera.x() << "," << intera.y() << " " << intera.width() << "x"
                                              << intera.height();
        ChiudiFinestra();
    }
}

// Every window shows the rulers of its own sheet and zoom, whatever windows were opened before
// it: a Tabloid sheet at 100 % and a Statement sheet (its half) at 200 % make page boxes of the
// same size, not the same rulers.
TEST(RighelliDiOgniFinestra, QuelliDelSuoFoglioEDelSuoZoom)
{
    ScriptedPrompts risposte;
    Prompts::setInstance(&risposte);
    struct Caso
    {
        const char *nota;
        Dimensioni_Foglio foglio;
        OrientamentoDelFoglio verso;
        QSizeF cartaMm; // the sheet as placed, width by height
        int zoom;
    };
    const Caso casi[] = {
        {"Tabloid al 100 %", Dimensioni_Foglio::Tabloid, OrientamentoDelFoglio::Verticale, {279.4, 431.8}, 100},
        {"Statement al 200 %", Dimensioni_Foglio::Statement, OrientamentoDelFoglio::Verticale, {139.7, 215.9}, 200},
        {"A4 orizzontale al 200 %", Dimensioni_Foglio::a4, OrientamentoDelFoglio::Orizzontale, {297, 210}, 200},
        {"A4 verticale al 50 %", Dimensioni_Foglio::a4, OrientamentoDelFoglio::Verticale, {210, 297}, 50},
        {"Tabloid al 100 %, di nuovo",
         Dimensioni_Foglio::Tabloid,
         OrientamentoDelFoglio::Verticale,
         {279.4, 431.8},
         100},
        {"Statement al 200 %, di nuovo",
         Dimensioni_Foglio::Statement,
         OrientamentoDelFoglio::Verticale,
         {139.7, 215.9},
         200},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nota);
        clsModStampa cls;
        IniziaDocumentoDiProva(cls);
        cls.PaperSize(c.foglio);
        cls.Orientation(c.verso);
        cls.AggiungiClasseComando(QStringLiteral("Linea"), QStringLiteral("|x1=10|y1=10|x2=50|y2=10|Col=0|"));
        std::unique_ptr<frmStampa> win = CreaFinestraStampa(cls);
        ASSERT_NO_FATAL_FAILURE(MostraFinestraStampa(*win));
        auto *zoom = win->findChild<QComboBox *>(QStringLiteral("CmbZoom"));
        zoom->setCurrentIndex(zoom->findData(c.zoom));
        QApplication::processEvents();
        const QSizeF boxMm = c.cartaMm * c.zoom / 100.0;
        for (const bool verticale : {true, false}) {
            SCOPED_TRACE(verticale ? "verticale" : "orizzontale");
            const auto *righello = win->findChild<PictureBox *>(verticale ? QStringLiteral("PicRighello_0")
                                                                          : QStringLiteral("PicRighello_1"));
            ASSERT_NE(righello, nullptr);
            // Along the page box, one of its sides long.
            EXPECT_EQ(verticale ? righello->height() : righello->width(),
                      MisureFinestra::Px(verticale ? boxMm.height() : boxMm.width()));
            const QImage atteso =
                MisureFinestra::ImmagineRighello(verticale, c.zoom, boxMm, righello->size(), righello->backColor());
            EXPECT_TRUE(righello->image() == atteso);
        }
        cls.dati().finestra = nullptr;
        win.reset();
    }
    Prompts::setInstance(nullptr);
}

// Every window shows the page area's background of its own mode and size, whatever windows were
// opened before it: blue bands under a document, grey ones under a template, from dark at the
// bottom to light at the top.
TEST(SfondoDiOgniFinestra, QuelloDelSuoModoEDellaSuaMisura)
{
    ScriptedPrompts risposte;
    Prompts::setInstance(&risposte);
    struct Caso
    {
        const char *nota;
        bool modello;
        QSize misura;
    };
    const Caso casi[] = {
        {"documento", false, {1366, 768}},           {"modello", true, {1366, 768}},
        {"documento piccolo", false, {1000, 700}},   {"modello piccolo", true, {1000, 700}},
        {"documento, di nuovo", false, {1366, 768}}, {"modello, di nuovo", true, {1366, 768}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nota);
        clsModStampa cls;
        IniziaDocumentoDiProva(cls, c.modello ? QStringLiteral("Modello Fattura") : QStringLiteral("Fattura"));
        cls.AggiungiClasseComando(QStringLiteral("Linea"), QStringLiteral("|x1=10|y1=10|x2=50|y2=10|Col=0|"));
        std::unique_ptr<frmStampa> win = CreaFinestraStampa(cls);
        win->resize(c.misura);
        ASSERT_NO_FATAL_FAILURE(MostraFinestraStampa(*win, false));
        ASSERT_TRUE(QTest::qWaitFor([&] { return win->size() == c.misura; }, 5000));
        QApplication::processEvents();
        const auto *area = win->findChild<PictureBox *>(QStringLiteral("PicContainer"));
        ASSERT_NE(area, nullptr);
        const QImage &sfondo = area->image();
        ASSERT_EQ(sfondo.size(), area->size());
        const QColor alto = sfondo.pixelColor(sfondo.width() / 2, 2);
        const QColor basso = sfondo.pixelColor(sfondo.width() / 2, sfondo.height() - 3);
        for (const QColor &k : {alto, basso}) {
            if (c.modello) {
                EXPECT_TRUE(k.red() == k.green() && k.green() == k.blue()) << k.name().toStdString();
            } else {
                EXPECT_TRUE(k.red() == 0 && k.blue() == 255) << k.name().toStdString();
            }
        }
        EXPECT_GT(alto.green(), basso.green());
        EXPECT_TRUE(sfondo == MisureFinestra::ImmagineSfondo(area->size(), c.modello, area->backColor()));
        cls.dati().finestra = nullptr;
        win.reset();
    }
    Prompts::setInstance(nullptr);
}

// At every step of the zoom list no tick of either ruler runs into a number's digits, and
// the numbers never touch each other.
TEST(RighelliAdOgniZoom, LeTaccheNonCopronoLeCifre)
{
    QFont carattere(QStringLiteral("Arial"));
    carattere.setPointSizeF(6.75);
    QImage superficie(10, 10, QImage::Format_RGB32);
    const QFontMetricsF fm(carattere, &superficie);
    const double spessore = MisureFinestra::SpessoreRighello - MisureFinestra::Px(1) - 1;
    for (int zoom = 10; zoom <= 400; zoom += 5) {
        for (const bool verticale : {true, false}) {
            SCOPED_TRACE(std::to_string(zoom) + (verticale ? " verticale" : " orizzontale"));
            const double lungo = verticale ? 297 : 210;
            const auto d = MisureFinestra::ComponiRighello(verticale, lungo, frmStampa::PxPerMm() * zoom / 100.0,
                                                           spessore / 15.0, fm);
            ASSERT_FALSE(d.numeri.isEmpty());
            for (qsizetype i = 0; i < d.numeri.size(); ++i) {
                const QRectF cifre = d.numeri.at(i).riquadro;
                for (const QLineF &t : d.tacche) {
                    const QRectF tacca = QRectF(t.p1(), t.p2()).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
                    ASSERT_FALSE(tacca.intersects(cifre))
                        << d.numeri.at(i).testo.toStdString() << " " << t.x1() << "," << t.y1() << "-" << t.x2()
                        << "," << t.y2();
                }
                if (i > 0) {
                    ASSERT_FALSE(cifre.intersects(d.numeri.at(i - 1).riquadro)) << d.numeri.at(i).testo.toStdString();
                }
            }
            // The centimetre ticks are all there.
            const int cm = int(std::lround(lungo + 5)) / 10 + 1;
            EXPECT_GE(d.tacche.size(), cm);
        }
    }
}

// Objects copied from a page are refused on that very page only: another page of the same
// document, and page 1 of another template, take them.
TEST_F(FinestraIntera, IncollaRifiutatoSoloSullaStessaPagina)
{
    ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
    const qsizetype copiati = cls.selezAll();
    ASSERT_GE(copiati, 1);
    cls.CopiaInAppunti();
    const qsizetype sulla1 = Oggetti(1);
    prompts.messaggi.clear();
    ASSERT_NO_FATAL_FAILURE(Clic(QStringLiteral("Incolla Appunti"), "Toolbar1_3"));
    EXPECT_EQ(Oggetti(1), sulla1);
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi.first().testo, QStringLiteral("Impossibile Incollare i dati copiati nella stessa pagina: 1"));

    ASSERT_NO_FATAL_FAILURE(Clic(QStringLiteral("Successiva"), "Toolbar2"));
    const qsizetype sulla2 = Oggetti(2);
    prompts.messaggi.clear();
    ASSERT_NO_FATAL_FAILURE(Clic(QStringLiteral("Incolla Appunti"), "Toolbar1_3"));
    EXPECT_EQ(Oggetti(2), sulla2 + copiati);
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();

    prompts.rispondi(Risposta::No); // the changes are let go
    win->GestioneFile(QStringLiteral("Nuovo"));
    ASSERT_EQ(win->nPagCorr(), 1);
    const qsizetype nuova = Oggetti(1);
    prompts.messaggi.clear();
    ASSERT_NO_FATAL_FAILURE(Clic(QStringLiteral("Incolla Appunti"), "Toolbar1_3"));
    EXPECT_EQ(Oggetti(1), nuova + copiati);
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
}

// A recorded document saved, read back and saved again gives the same file, page for page.
TEST_F(FinestraIntera, SalvatoDueVolteStessoFile)
{
    ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
    const QString primo = dir.filePath(QStringLiteral("primo.QTZ"));
    const QString secondo = dir.filePath(QStringLiteral("secondo.QTZ"));
    const auto bytes = [](const QString &p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    prompts.nomeFile(primo);
    win->GestioneFile(QStringLiteral("Salva con Nome"));
    ASSERT_FALSE(bytes(primo).isEmpty()) << prompts.ultimoTesto().toStdString();
    prompts.nomeFile(primo);
    win->GestioneFile(QStringLiteral("Apri"));
    ASSERT_EQ(cls.PagineTotAnteprima(), 2);
    prompts.nomeFile(secondo);
    win->GestioneFile(QStringLiteral("Salva con Nome"));
    EXPECT_EQ(bytes(secondo), bytes(primo));
    EXPECT_EQ(bytes(primo).count("New Page"), 2);
}

} // namespace
