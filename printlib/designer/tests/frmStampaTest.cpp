// The preview window on a recorded document of three pages, headless: opening, moving
// between pages, printing, zoom and the hidden bars.
#include "AnteprimaDiProva.h"

#include <QDir>

namespace {

class AmbienteImpostazioni : public testing::Environment
{
public:
    void SetUp() override { SettingsStore::instance().setFilePath(m_dir.filePath(QStringLiteral("impostazioni.txt"))); }

private:
    QTemporaryDir m_dir;
};

[[maybe_unused]] testing::Environment *const ambiente = testing::AddGlobalTestEnvironment(new AmbienteImpostazioni);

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
            EXPECT_EQ(prompts.ultimoTesto(),
                      QStringLiteral("Numero di pagina non valido: il documento ha le pagine da 1 a 3."));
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
        ASSERT_EQ(prompts.messaggi.size(), 1); // the file written, named
        EXPECT_TRUE(prompts.ultimoTesto().endsWith(QDir::toNativeSeparators(pdf))) << prompts.ultimoTesto().toStdString();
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
    for (const auto &m : prompts.messaggi) // each print names the file written, nothing else is said
        EXPECT_EQ(m.icona, Icona::Informazione) << m.testo.toStdString();
    EXPECT_TRUE(prompts.ultimoTesto().endsWith(QDir::toNativeSeparators(pdf))) << prompts.ultimoTesto().toStdString();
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

} // namespace
