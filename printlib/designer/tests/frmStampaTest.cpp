// The preview window on a recorded document of three pages, headless.
#include "DispatchComandi.h"
#include "EstraiValore.h"
#include "FinestraAnteprima.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class AmbienteImpostazioni : public testing::Environment
{
public:
    void SetUp() override { SettingsStore::instance().setFilePath(m_dir.filePath(QStringLiteral("impostazioni.txt"))); }

private:
    QTemporaryDir m_dir;
};

[[maybe_unused]] testing::Environment *const ambiente = testing::AddGlobalTestEnvironment(new AmbienteImpostazioni);

QString Esegui(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PagineDelPdf(const QString &file)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Esegui(QStringLiteral("pdfinfo"), {file}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString TestoDellaPagina(const QString &file, int pagina)
{
    const QString n = QString::number(pagina);
    return Esegui(QStringLiteral("pdftotext"),
                  {QStringLiteral("-f"), n, QStringLiteral("-l"), n, file, QStringLiteral("-")})
        .simplified();
}

// What the stand-in renderer saw last.
struct Visto
{
    QString testo;
    double pxPerMm = 0.0;
    int volte = 0;
} visto;

// A stand-in for the text renderer: writes its |Testo= value followed by the page that the
// renderers address, as a label array or a row grid looks its page up.
void TestoDiProva(clsModStampa &cls, QString &, QString &specifica, bool)
{
    const SuperficieDisegno s = cls.dati().Superficie();
    const QString testo = clsEstrai_Valore(QStringLiteral("|Testo="), specifica) + QStringLiteral(" p")
        + QString::number(cls.dati().nPagCorr());
    const double dx = s.stampante ? cls.MargineX() + 1.0 : 0.0;
    const double dy = s.stampante ? cls.MargineY() + 1.0 : 0.0;
    s.pittore->setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    s.pittore->drawText(QPointF((20 + dx) * s.pxPerMmX, (30 + dy) * s.pxPerMmY), testo);
    visto.testo = testo;
    visto.pxPerMm = s.pxPerMmX;
    ++visto.volte;
}

void RegistraTrePagine(clsModStampa &cls, const QString &tipoDocumento = QStringLiteral("Fattura"))
{
    cls.Anteprima(true);
    cls.NomeSoftware(QStringLiteral("Prova"));
    cls.TipoDocumento(tipoDocumento);
    cls.PaperSize(Dimensioni_Foglio::a4);
    cls.Orientation(OrientamentoDelFoglio::Verticale);
    for (int p = 1; p <= 3; ++p) {
        if (p > 1)
            cls.NewPage();
        cls.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=Pagina %1|").arg(p));
    }
}

// Scripted answers that also remember what each input box proposed.
class PromptsConProposta : public ScriptedPrompts
{
public:
    QString inputBox(const QString &prompt, const QString &titolo, const QString &predefinito) override
    {
        proposte << predefinito;
        return ScriptedPrompts::inputBox(prompt, titolo, predefinito);
    }
    QStringList proposte;
};

class Anteprima : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Prompts::setInstance(&prompts);
        m_precedente = RegistraRenderer(QStringLiteral("Testo"), &TestoDiProva);
        pdf = m_dir.filePath(QStringLiteral("uscita.pdf"));
        QPrinter &p = cls.dati().stampante;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        visto = Visto();
    }
    void TearDown() override
    {
        if (win) {
            cls.dati().finestra = nullptr;
            win.reset();
        }
        RegistraRenderer(QStringLiteral("Testo"), m_precedente);
        Prompts::setInstance(nullptr);
    }

    // Opens the window as ending the document does, but without waiting for it to close.
    void Apri(const QString &tipoDocumento = QStringLiteral("Fattura"))
    {
        RegistraTrePagine(cls, tipoDocumento);
        cls.EndDoc(); // no window registered: only closes the document
        win = std::make_unique<frmStampa>();
        cls.dati().ImpostaUscita(win->PicPrinter());
        win->Init(cls);
        cls.dati().finestra = win.get();
        win->ShowFirstPage();
        win->ImpostaForm();
        win->resize(1366, 768);
        win->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(win.get()));
    }

    template <class T> T *Controllo(const QString &nome) const
    {
        T *c = win->findChild<T *>(nome);
        EXPECT_NE(c, nullptr) << nome.toStdString();
        return c;
    }
    QAction *Azione(const QString &nome) const { return Controllo<QAction>(nome); }
    // Clicks a tool-bar button as the user would (a disabled one does nothing).
    void Clic(const QString &barra, const QString &chiave)
    {
        auto *b = Controllo<QToolBar>(barra);
        QWidget *w = b->widgetForAction(b->findChild<QAction *>(chiave));
        ASSERT_NE(w, nullptr) << chiave.toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
    }
    void Digita(const QString &testo)
    {
        auto *t = Controllo<QLineEdit>(QStringLiteral("TxtPag"));
        t->setFocus();
        t->selectAll();
        QTest::keyClicks(t, testo);
        QTest::keyClick(t, Qt::Key_Return);
    }

    QTemporaryDir m_dir;
    QString pdf;
    PromptsConProposta prompts;
    clsModStampa cls;
    std::unique_ptr<frmStampa> win;
    RendererComando m_precedente = nullptr;
};

TEST_F(Anteprima, EndDocMostraLaFinestraEAttendeLaChiusura)
{
    RegistraFinestraAnteprima([] { return std::make_unique<frmStampa>(); });
    RegistraTrePagine(cls);
    qint32 paginaVista = -1;
    QString numeroPagina;
    bool modale = false;
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<frmStampa *>(w); f && f->isVisible()) {
                paginaVista = f->nPagCorr();
                numeroPagina = f->findChild<QLineEdit *>(QStringLiteral("TxtPag"))->text();
                modale = f->isModal();
                f->close();
            }
    });
    cls.EndDoc();
    RegistraFinestraAnteprima({});
    EXPECT_EQ(paginaVista, 1);
    EXPECT_EQ(numeroPagina, QStringLiteral("1 / 3"));
    EXPECT_TRUE(modale);
    EXPECT_EQ(visto.testo, QStringLiteral("Pagina 1 p1")); // the page was drawn through the renderers
    // The page box went with the window: the printer is the output again.
    EXPECT_EQ(cls.OutputStampa(), static_cast<QPaintDevice *>(&cls.dati().stampante));
}

TEST_F(Anteprima, IlDesignerSiApreSuUnaPaginaNuova)
{
    RegistraFinestraAnteprima([] { return std::make_unique<frmStampa>(); });
    cls.Anteprima(true);
    cls.TipoDocumento(QStringLiteral("Modello Fattura"));
    cls.ModifDoc = 1;
    QString numeroPagina, titolo;
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<frmStampa *>(w); f && f->isVisible()) {
                numeroPagina = f->findChild<QLineEdit *>(QStringLiteral("TxtPag"))->text();
                titolo = f->windowTitle();
                f->close();
            }
    });
    cls.AvviaCreaModuli();
    RegistraFinestraAnteprima({});
    EXPECT_EQ(cls.PagineTotAnteprima(), 1); // an empty document gets its first page
    EXPECT_EQ(numeroPagina, QStringLiteral("1 / 1"));
    EXPECT_TRUE(titolo.contains(QStringLiteral("\"Fattura\"")));
    EXPECT_EQ(cls.ModifDoc, 0);
}

TEST_F(Anteprima, NavigazioneTraLePagine)
{
    Apri();
    struct Passo
    {
        const char *chiave;          // button of Toolbar2, or a typed page number when it starts with '#'
        qint32 pagina;               // nPagCorr afterwards
        bool precedente, successiva; // states of the two buttons afterwards
    };
    const Passo passi[] = {
        {"Successiva", 2, true, true},  {"Successiva", 3, true, false}, // last page: no further
        {"Successiva", 3, true, false},                                 // a disabled button does nothing
        {"Precedente", 2, true, true},  {"Prima", 1, false, true},
        {"Ultima", 3, true, false},     {"#2", 2, true, true}, // a typed number
        {"#7", 2, true, true},                                 // beyond the document: refused
        {"#0", 2, true, true},                                 // page 0: refused
    };
    for (const Passo &p : passi) {
        SCOPED_TRACE(p.chiave);
        const int messaggi = prompts.messaggi.size();
        const QString k = QString::fromUtf8(p.chiave);
        if (k.startsWith(QLatin1Char('#')))
            Digita(k.mid(1));
        else
            Clic(QStringLiteral("Toolbar2"), k);
        EXPECT_EQ(win->nPagCorr(), p.pagina);
        EXPECT_EQ(Azione(QStringLiteral("Precedente"))->isEnabled(), p.precedente);
        EXPECT_EQ(Azione(QStringLiteral("Successiva"))->isEnabled(), p.successiva);
        EXPECT_EQ(Controllo<QLineEdit>(QStringLiteral("TxtPag"))->text(), QStringLiteral("%1 / 3").arg(p.pagina));
        // The page on show is what was drawn last.
        EXPECT_EQ(visto.testo, QStringLiteral("Pagina %1 p%1").arg(p.pagina));
        if (k == QLatin1String("#7") || k == QLatin1String("#0")) {
            ASSERT_EQ(prompts.messaggi.size(), messaggi + 1);
            EXPECT_EQ(prompts.ultimoTesto(), QStringLiteral("Numero di pagina non valido"));
        } else {
            EXPECT_EQ(prompts.messaggi.size(), messaggi);
        }
    }
    EXPECT_EQ(Controllo<QLabel>(QStringLiteral("Label11"))->text(), QStringLiteral("DB Oggetti - Pag. 2 / 3"));
}

TEST_F(Anteprima, StampaDiUnIntervalloDaLeSolePagineChiesteConIProprDati)
{
    Apri();
    Clic(QStringLiteral("Toolbar2"), QStringLiteral("Prima")); // page 1 on show while others print
    struct Caso
    {
        const char *risposta;
        int prima, ultima; // pages printed; 0 when the answer is refused
    };
    const Caso casi[] = {
        {"2-3", 2, 3},     {"3-3", 3, 3}, // one page
        {" 1 - 2 ", 1, 2},                // blanks around the numbers
        {"2-3-9", 2, 3},                  // what follows a second "-" is ignored
        {"abc", 0, 0},                    // not a range
        {"3-2", 0, 0},                    // reversed
        {"2-9", 0, 0},                    // beyond the last page
        {"0-2", 0, 0},                    // before the first page
        {"5", 0, 0},                      // no "-"
        {"1-99999", 0, 0},                // not a 16-bit number
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.risposta);
        QFile::remove(pdf);
        prompts.messaggi.clear();
        prompts.beeps = 0;
        prompts.testi << QString::fromUtf8(c.risposta); // a refused answer is asked again: the next is empty
        Azione(QStringLiteral("stampaI"))->trigger();
        ASSERT_FALSE(prompts.richieste.isEmpty());
        EXPECT_EQ(prompts.richieste.last().titolo, QStringLiteral("Stampa Intervallo"));
        EXPECT_EQ(prompts.proposte.last(), QStringLiteral("1-3"));
        if (c.prima == 0) {
            EXPECT_FALSE(QFile::exists(pdf)); // nothing printed
            EXPECT_EQ(prompts.beeps, 1);
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_TRUE(prompts.messaggi.first().testo.startsWith(QStringLiteral("Intervallo non valido")));
            continue;
        }
        EXPECT_TRUE(prompts.messaggi.isEmpty());
        ASSERT_EQ(PagineDelPdf(pdf), c.ultima - c.prima + 1);
        for (int p = c.prima; p <= c.ultima; ++p)
            EXPECT_EQ(TestoDellaPagina(pdf, p - c.prima + 1), QStringLiteral("Pagina %1 p%1").arg(p));
    }
    // Printing leaves the page on show and the page box as output.
    EXPECT_EQ(win->nPagCorr(), 1);
    EXPECT_EQ(cls.OutputStampa(), win->PicPrinter());
}

TEST_F(Anteprima, StampaDellaPaginaCorrenteEDiTutte)
{
    Apri();
    Clic(QStringLiteral("Toolbar2"), QStringLiteral("Successiva"));
    Azione(QStringLiteral("stampaP"))->trigger();
    ASSERT_EQ(PagineDelPdf(pdf), 1);
    EXPECT_EQ(TestoDellaPagina(pdf, 1), QStringLiteral("Pagina 2 p2"));

    QFile::remove(pdf);
    Clic(QStringLiteral("Toolbar1_1"), QStringLiteral("Stampa")); // the button itself prints every page
    ASSERT_EQ(PagineDelPdf(pdf), 3);
    EXPECT_EQ(TestoDellaPagina(pdf, 3), QStringLiteral("Pagina 3 p3"));
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(Anteprima, IlZoomDimensionaLaPaginaInProporzione)
{
    Apri();
    auto *zoom = Controllo<QComboBox>(QStringLiteral("CmbZoom"));
    auto *pagina = Controllo<QWidget>(QStringLiteral("PicPrinter"));
    EXPECT_EQ(zoom->count(), 79);
    EXPECT_EQ(zoom->currentText(), QStringLiteral("100 %"));
    EXPECT_EQ(zoom->itemText(0), QStringLiteral("10 %"));
    EXPECT_EQ(zoom->itemText(78), QStringLiteral("400 %"));
    const QSize a100 = pagina->size();
    EXPECT_NEAR(a100.width(), 210 * frmStampa::PxPerMm(), 1.0);
    EXPECT_NEAR(a100.height(), 297 * frmStampa::PxPerMm(), 1.0);
    for (int z : {50, 200, 25, 400, 10}) {
        SCOPED_TRACE(z);
        zoom->setCurrentIndex(zoom->findData(z));
        EXPECT_EQ(win->Zoom(), z);
        EXPECT_NEAR(pagina->width(), 210 * z / 100.0 * frmStampa::PxPerMm(), 1.0);
        EXPECT_NEAR(pagina->height(), 297 * z / 100.0 * frmStampa::PxPerMm(), 1.0);
        EXPECT_NEAR(win->ScalaPagina(), z / 100.0, 0.005);
        EXPECT_NEAR(cls.dati().scalaPagina, z / 100.0, 0.005);
        // The renderer drew at the zoom, never at a scale of zero.
        EXPECT_NEAR(visto.pxPerMm, frmStampa::PxPerMm() * z / 100.0, 0.05);
        // Scrolling runs over the part of the page box that does not fit, plus 20 mm.
        auto *v = Controllo<QScrollBar>(QStringLiteral("VScroll1"));
        const double interno = Controllo<QWidget>(QStringLiteral("PicContainer"))->height() / frmStampa::PxPerMm();
        const double box = 297.0 * z / 100.0;
        EXPECT_NEAR(v->maximum(), box > interno - 20 ? box - (interno - 20) : 0, 1.0);
    }
    Clic(QStringLiteral("Toolbar1_1"), QStringLiteral("Zoom"));
    EXPECT_EQ(win->Zoom(), 100);

    // Fitting the page fits its printable height into the page area less 20 mm.
    Clic(QStringLiteral("Toolbar1_1"), QStringLiteral("Adatta"));
    const double interno = Controllo<QWidget>(QStringLiteral("PicContainer"))->height() / frmStampa::PxPerMm();
    const double stampabile = cls.dati().stampante.pageLayout().paintRect(QPageLayout::Millimeter).height();
    const int indice = qBound(0, int(std::lround(((interno - 20) * 100 / stampabile) / 5 - 2)), 78);
    EXPECT_EQ(win->Zoom(), 10 + 5 * indice);
    EXPECT_LT(win->Zoom(), 100); // the page area at this size is lower than a sheet
}

TEST_F(Anteprima, BarreERighelliNascosti)
{
    Apri();
    auto *area = Controllo<QWidget>(QStringLiteral("PicContainer"));
    auto *pagina = Controllo<QWidget>(QStringLiteral("PicPrinter"));
    const int altoConTutto = area->y();
    Azione(QStringLiteral("mnuBarraStrumenti"))->trigger();
    EXPECT_FALSE(Controllo<QWidget>(QStringLiteral("PicStrumenti"))->isVisible());
    EXPECT_LT(area->y(), altoConTutto);
    Azione(QStringLiteral("mnuRighelli"))->trigger();
    EXPECT_FALSE(Controllo<QWidget>(QStringLiteral("PicContainerRighello_0"))->isVisible());
    EXPECT_EQ(area->x(), 0);
    // Without rulers the page box starts lower, until the first scroll move.
    EXPECT_NEAR(pagina->y(), 3 * win->PosBaseY() * frmStampa::PxPerMm(), 1.0);
    Controllo<QScrollBar>(QStringLiteral("VScroll1"))->setValue(5);
    EXPECT_NEAR(pagina->y(), (win->PosBaseY() - 5) * frmStampa::PxPerMm(), 1.0);
    Azione(QStringLiteral("mnuRigaComandi"))->trigger();
    EXPECT_FALSE(Controllo<QWidget>(QStringLiteral("PicComandi"))->isVisible());
    EXPECT_EQ(Controllo<QScrollBar>(QStringLiteral("HScroll1"))->geometry().bottom(),
              win->centralWidget()->height() - 1);
}

TEST_F(Anteprima, StampanteCheNonPuoAprireUnLavoro)
{
    Apri();
    cls.dati().stampante.setOutputFileName(m_dir.filePath(QStringLiteral("manca/uscita.pdf")));
    struct Caso
    {
        const char *azione;
        const char *titolo;
        int beeps;
    };
    const Caso casi[] = {
        {"stampaP", "Stampa Pagina Corrente", 0},
        {"stampaT", "Stampa Tutto", 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.azione);
        prompts.messaggi.clear();
        prompts.beeps = 0;
        Azione(QString::fromUtf8(c.azione))->trigger();
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi.first().titolo, QString::fromUtf8(c.titolo));
        EXPECT_EQ(prompts.beeps, c.beeps);
        EXPECT_EQ(cls.OutputStampa(), win->PicPrinter()); // the page box is the output again
    }
}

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
    for (const char *k : {"Stampa", "Pagine", "Adatta", "Zoom"})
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
}

TEST_F(Anteprima, DisposizioneA1366x768)
{
    Apri();
    win->resize(1366, 768);
    QTest::qWait(50);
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

} // namespace
