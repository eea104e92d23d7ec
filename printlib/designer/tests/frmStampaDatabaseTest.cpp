// The object panel of the preview window on a recorded document of three pages, headless:
// the list of a page, highlighting, removing and editing an object.
#include "EstraiValore.h"
#include "FinestraAnteprima.h"
#include "ListaOggettiPagina.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "FinestraStampaDiProva.h"
#include "frmStampa.h"
#include "MacchinaComandi.h"
#include "ParametriFinestra.h"

#include "platform/Prompts.h"
#include "platform/widgets/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString Linea = QStringLiteral("Linea");
const QString Testo = QStringLiteral("Testo");
const QString Rettangolo = QStringLiteral("Rettangolo");

// Page 3: five objects, the first and the last alike.
const QStringList Pagina3 = {
    QStringLiteral("|x1=20|y1=20|x2=180|y2=20|Col=0|SpesCont=2|"),
    QStringLiteral("|x1=20|y1=40|x2=180|y2=40|Col=0|SpesCont=2|"),
    QStringLiteral("|x1=20|y1=60|x2=80|y2=60|x3=80|y3=100|x4=20|y4=100|Col=0|SpesCont=2|Campitura=7|ColCamp=0|"),
    QStringLiteral("|x1=20|y1=120|x2=180|y2=120|Col=0|SpesCont=2|"),
    QStringLiteral("|x1=20|y1=20|x2=180|y2=20|Col=0|SpesCont=2|")};
const QStringList TipiPagina3 = {Linea, Linea, Rettangolo, Linea, Linea};

void RegistraDocumento(clsModStampa &cls)
{
    IniziaDocumentoDiProva(cls);
    // Page 1: a page break and a copyright note among three objects.
    cls.AggiungiClasseComando(Linea, QStringLiteral("|x1=20|y1=20|x2=150|y2=20|Col=0|SpesCont=3|"));
    cls.AggiungiClasseComando(
        Testo, QStringLiteral("|Testo=Copyright 2026 Studio|x1=20|y1=270|Carattere=DejaVu Sans|Altezza=8|Col=0|"));
    cls.AggiungiClasseComando(
        Rettangolo,
        QStringLiteral("|x1=30|y1=40|x2=100|y2=40|x3=100|y3=90|x4=30|y4=90|Col=0|SpesCont=3|Campitura=7|ColCamp=0|"));
    cls.AggiungiClasseComando(
        Testo, QStringLiteral("|Testo=copyright minuscolo|x1=20|y1=150|Carattere=DejaVu Sans|Altezza=10|Col=0|"));
    cls.NewPage();
    // Page 2: a string with blanks around it, and a selected object.
    cls.AggiungiClasseComando(
        Testo, QStringLiteral("  |Testo=Pagina due|x1=20|y1=30|Carattere=DejaVu Sans|Altezza=12|Col=0|  "));
    cls.AggiungiClasseComando(Linea, QStringLiteral("|x1=10|y1=200|x2=100|y2=200|Col=255|"));
    cls.NewPage();
    for (qsizetype i = 0; i < Pagina3.size(); ++i)
        cls.AggiungiClasseComando(TipiPagina3.at(i), Pagina3.at(i));
    cls.EndDoc(); // no window registered: only closes the document
    cls.dati().Pagina(2).Comandi[1].StatoComando = QStringLiteral("Selezionato");
}

// Pixels drawn in the selection colour, and the rectangle around them in paper mm.
struct Verde
{
    int pixel = 0;
    QRectF mm;
};

Verde PixelVerdi(const QImage &img, double pxPerMmCarta)
{
    Verde v;
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == 0x00FF00) {
                ++v.pixel;
                r |= QRect(x, y, 1, 1);
            }
    v.mm = QRectF(r.x() / pxPerMmCarta, r.y() / pxPerMmCarta, r.width() / pxPerMmCarta, r.height() / pxPerMmCarta);
    return v;
}

class PannelloOggetti : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Prompts::setInstance(&prompts);
        QPrinter &p = cls.dati().stampante;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(m_dir.filePath(QStringLiteral("uscita.pdf")));
        Apri();
    }
    void TearDown() override
    {
        cls.dati().finestra = nullptr;
        win.reset();
        Prompts::setInstance(nullptr);
    }

    // Opens the window as ending the document does, without waiting for it to close.
    void Apri()
    {
        const qsizetype messaggi = prompts.messaggi.size();
        RegistraDocumento(cls);
        win = CreaFinestraStampa(cls);
        cls.RiempiListaDB();
        ASSERT_NO_FATAL_FAILURE(MostraFinestraStampa(*win));
        ASSERT_EQ(prompts.messaggi.size(), messaggi); // every object drawn without an error
        lista = win->findChild<QTreeWidget *>(QStringLiteral("ListVdb"));
        pagina = win->findChild<PictureBox *>(QStringLiteral("PicPrinter"));
        ASSERT_NE(lista, nullptr);
        ASSERT_NE(pagina, nullptr);
    }

    // The same document again in a fresh window, for one more case.
    void Riapri()
    {
        cls.dati().finestra = nullptr;
        win.reset();
        cls.ModifDoc = 0;
        Apri(); // records the document anew
    }

    QAction *Azione(const QString &nome) const
    {
        auto *a = win->findChild<QAction *>(nome);
        EXPECT_NE(a, nullptr) << nome.toStdString();
        return a;
    }
    void Clic(const QString &barra, const QString &chiave)
    {
        auto *b = win->findChild<QToolBar *>(barra);
        ASSERT_NE(b, nullptr);
        QWidget *w = b->widgetForAction(b->findChild<QAction *>(chiave));
        ASSERT_NE(w, nullptr) << chiave.toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
    }
    void MostraPannello()
    {
        if (!Azione(QStringLiteral("mnuDBoggetti"))->isChecked())
            Azione(QStringLiteral("mnuDBoggetti"))->trigger();
        // The panel and its list are laid out once shown.
        ASSERT_TRUE(QTest::qWaitFor([this] { return lista->isVisible() && lista->viewport()->height() > 0; }, 5000));
    }
    void ClicRiga(int i)
    {
        QTreeWidgetItem *riga = lista->topLevelItem(i);
        ASSERT_NE(riga, nullptr);
        lista->scrollToItem(riga);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, SuRiga(i));
    }
    // A point on line i, inside the list's visible width.
    QPoint SuRiga(int i) const { return QPoint(20, lista->visualItemRect(lista->topLevelItem(i)).center().y()); }
    QStringList Colonna(int c) const
    {
        QStringList v;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            v << lista->topLevelItem(i)->text(c);
        return v;
    }
    int RigaCorrente() const { return lista->currentItem() ? lista->indexOfTopLevelItem(lista->currentItem()) : -1; }
    double PxPerMmCarta() const { return win->ScalaPagina() * frmStampa::PxPerMm(); }
    QStringList Stringhe(qint32 p) const
    {
        QStringList v;
        for (const ClsComandi &c : cls.dati().Pagina(p).Comandi)
            v << c.StringaComando;
        return v;
    }

    QTemporaryDir m_dir;
    ScriptedPrompts prompts;
    clsModStampa cls;
    std::unique_ptr<frmStampa> win;
    QTreeWidget *lista = nullptr;
    PictureBox *pagina = nullptr;
};

TEST_F(PannelloOggetti, LaListaMostraGliOggettiDellaPaginaESegueIlCambioDiPagina)
{
    struct Passo
    {
        const char *tasto;     // button of Toolbar2 pressed first (none for the first page)
        QString didascalia;    // caption of the panel
        QStringList oggetti;   // column "Oggetto"
        QStringList specifica; // column "Specifica"
        QStringList stato;     // column "Stato"
    };
    const Passo passi[] = {
        // Neither the page break nor the note holding "Copyright" is listed; "copyright" is.
        {"",
         QStringLiteral("DB Oggetti - Pag. 1 / 3"),
         {Linea, Rettangolo, Testo},
         {QStringLiteral("|x1=20|y1=20|x2=150|y2=20|Col=0|SpesCont=3|"),
          QStringLiteral("|x1=30|y1=40|x2=100|y2=40|x3=100|y3=90|x4=30|y4=90|Col=0|SpesCont=3|Campitura=7|ColCamp=0|"),
          QStringLiteral("|Testo=copyright minuscolo|x1=20|y1=150|Carattere=DejaVu Sans|Altezza=10|Col=0|")},
         {QString(), QString(), QString()}},
        // Strings shown without their surrounding blanks; the selection state of the page model.
        {"Successiva",
         QStringLiteral("DB Oggetti - Pag. 2 / 3"),
         {Testo, Linea},
         {QStringLiteral("|Testo=Pagina due|x1=20|y1=30|Carattere=DejaVu Sans|Altezza=12|Col=0|"),
          QStringLiteral("|x1=10|y1=200|x2=100|y2=200|Col=255|")},
         {QString(), QStringLiteral("Selezionato")}},
        {"Ultima", QStringLiteral("DB Oggetti - Pag. 3 / 3"), TipiPagina3, Pagina3, QStringList(5, QString())},
        {"Prima",
         QStringLiteral("DB Oggetti - Pag. 1 / 3"),
         {Linea, Rettangolo, Testo},
         {},
         {QString(), QString(), QString()}},
    };
    MostraPannello(); // the list as the user sees it
    for (const Passo &p : passi) {
        SCOPED_TRACE(p.tasto);
        if (*p.tasto)
            Clic(QStringLiteral("Toolbar2"), QString::fromUtf8(p.tasto));
        EXPECT_EQ(win->findChild<QLabel *>(QStringLiteral("Label11"))->text(), p.didascalia);
        EXPECT_EQ(Colonna(1), p.oggetti);
        if (!p.specifica.isEmpty()) {
            EXPECT_EQ(Colonna(2), p.specifica);
        }
        EXPECT_EQ(Colonna(3), p.stato);
        QStringList numeri;
        for (int i = 1; i <= p.oggetti.size(); ++i)
            numeri << QString::number(i); // counted from 1 without gaps
        EXPECT_EQ(Colonna(0), numeri);
        // What the view is given besides: the string as the tooltip of its column, and the
        // command's place in the page, past the lines left out.
        const QAbstractItemModel *m = lista->model();
        const QStringList stringhe = Stringhe(win->nPagCorr());
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            EXPECT_EQ(m->data(m->index(i, 2), Qt::ToolTipRole).toString(), Colonna(2).at(i));
            const qsizetype k = m->data(m->index(i, 0), Qt::UserRole).toLongLong();
            ASSERT_TRUE(k >= 0 && k < stringhe.size()) << k;
            EXPECT_EQ(stringhe.at(k).trimmed(), Colonna(2).at(i));
        }
        EXPECT_EQ(RigaCorrente(), p.oggetti.size() - 1); // the last line is selected
        EXPECT_TRUE(Azione(QStringLiteral("Elimina"))->isEnabled());
        EXPECT_TRUE(Azione(QStringLiteral("Modifica"))->isEnabled()); // the properties of the line
    }

    // The class fills the list from the window's page on show; none on show, an empty list.
    win->ImpostaPaginaCorrente(2);
    cls.RiempiListaDB();
    EXPECT_EQ(Colonna(1), QStringList({Testo, Linea}));
    for (qint32 n : {0, 9}) { // none, and a page the document does not have
        win->ImpostaPaginaCorrente(n);
        cls.RiempiListaDB();
        EXPECT_EQ(lista->topLevelItemCount(), 0) << n;
        EXPECT_FALSE(Azione(QStringLiteral("Elimina"))->isEnabled()) << n;
    }
}

// The window that ending a document opens lists page 1 at once when the panel was left shown,
// and as soon as it is shown from the menu when it was left hidden.
TEST(PannelloOggettiEndDoc, LaFinestraApertaDallaClasseHaGiaLaLista)
{
    ScriptedPrompts prompts;
    Prompts::setInstance(&prompts);
    QTemporaryDir dir;
    ParametriFinestra memorizzati;
    LeggiParametriFinestra(memorizzati);
    for (const bool pannelloMostrato : {true, false}) {
        SCOPED_TRACE(pannelloMostrato ? "pannello mostrato" : "pannello nascosto");
        ParametriFinestra p = memorizzati;
        p.DBoggettiAttivo = pannelloMostrato ? 1 : 0;
        ASSERT_TRUE(SalvaParametriFinestra(p));
        clsModStampa cls;
        cls.dati().stampante.setOutputFormat(QPrinter::PdfFormat);
        cls.dati().stampante.setOutputFileName(dir.filePath(QStringLiteral("uscita.pdf")));
        cls.Anteprima(true);
        cls.PaperSize(Dimensioni_Foglio::a4);
        cls.AggiungiClasseComando(Linea, QStringLiteral("|x1=1|y1=1|x2=2|y2=2|Col=0|"));
        cls.NewPage();
        cls.AggiungiClasseComando(Testo,
                                  QStringLiteral("|Testo=Copyright|x1=1|y1=9|Carattere=DejaVu Sans|Altezza=8|Col=0|"));
        RegistraFinestraAnteprima([] { return std::make_unique<frmStampa>(); });
        QStringList oggetti;
        int righeNascoste = -1;
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *f = qobject_cast<frmStampa *>(w); f && f->isVisible()) {
                    const auto *l = f->findChild<QTreeWidget *>(QStringLiteral("ListVdb"));
                    auto *voce = f->findChild<QAction *>(QStringLiteral("mnuDBoggetti"));
                    if (!voce->isChecked()) {
                        righeNascoste = l->topLevelItemCount();
                        voce->trigger();
                    }
                    for (int i = 0; i < l->topLevelItemCount(); ++i)
                        oggetti << l->topLevelItem(i)->text(1);
                    f->close();
                }
        });
        cls.EndDoc();
        RegistraFinestraAnteprima({});
        EXPECT_EQ(oggetti, QStringList({Linea})); // page 1, without its page break
        // Hidden, nothing was listed for nobody to see.
        EXPECT_EQ(righeNascoste, pannelloMostrato ? -1 : 0);
    }
    ASSERT_TRUE(SalvaParametriFinestra(memorizzati));
    Prompts::setInstance(nullptr);
}

// The list is filled when the panel is shown, from the page on show as it is then: whatever
// happened while it was hidden (an object added or removed, another page, another document
// read), it shows the lines it would have shown had it been on show all along.
TEST_F(PannelloOggetti, LaListaNascostaSiRiempieQuandoSiMostra)
{
    const QString file = m_dir.filePath(QStringLiteral("documento.qsz"));
    cls.NomeDocumento(file);
    cls.SalvaModello(); // the three pages as recorded
    struct Passo
    {
        const char *nota;
        std::function<void()> mentreNascosta; // done while the panel is hidden
        QString didascalia;
        QStringList oggetti, specifica;
    };
    const QString aggiunta = QStringLiteral("|x1=1|y1=1|x2=2|y2=2|Col=0|");
    const Passo passi[] = {
        {"appena aperta", [] {}, QStringLiteral("DB Oggetti - Pag. 1 / 3"), {Linea, Rettangolo, Testo},
         {QStringLiteral("|x1=20|y1=20|x2=150|y2=20|Col=0|SpesCont=3|"),
          QStringLiteral("|x1=30|y1=40|x2=100|y2=40|x3=100|y3=90|x4=30|y4=90|Col=0|SpesCont=3|Campitura=7|ColCamp=0|"),
          QStringLiteral("|Testo=copyright minuscolo|x1=20|y1=150|Carattere=DejaVu Sans|Altezza=10|Col=0|")}},
        {"oggetto aggiunto",
         [&] {
             ASSERT_TRUE(cls.AggiungiClasseComando(Linea, aggiunta));
             win->VisualizzaPagina();
         },
         QStringLiteral("DB Oggetti - Pag. 1 / 3"), {Linea, Rettangolo, Testo, Linea},
         {QStringLiteral("|x1=20|y1=20|x2=150|y2=20|Col=0|SpesCont=3|"),
          QStringLiteral("|x1=30|y1=40|x2=100|y2=40|x3=100|y3=90|x4=30|y4=90|Col=0|SpesCont=3|Campitura=7|ColCamp=0|"),
          QStringLiteral("|Testo=copyright minuscolo|x1=20|y1=150|Carattere=DejaVu Sans|Altezza=10|Col=0|"),
          aggiunta}},
        {"pagina cambiata", [&] { Clic(QStringLiteral("Toolbar2"), QStringLiteral("Successiva")); },
         QStringLiteral("DB Oggetti - Pag. 2 / 3"), {Testo, Linea},
         {QStringLiteral("|Testo=Pagina due|x1=20|y1=30|Carattere=DejaVu Sans|Altezza=12|Col=0|"),
          QStringLiteral("|x1=10|y1=200|x2=100|y2=200|Col=255|")}},
        {"oggetto tolto",
         [&] {
             cls.dati().Pagina(2).Comandi.removeAt(0);
             win->VisualizzaPagina();
         },
         QStringLiteral("DB Oggetti - Pag. 2 / 3"), {Linea}, {QStringLiteral("|x1=10|y1=200|x2=100|y2=200|Col=255|")}},
        // The file read shows its last page: the one written above, not the page changed here.
        {"altro documento",
         [&] {
             cls.dati().Pagina(3).Comandi.clear();
             ASSERT_TRUE(cls.ApriDocumento(file));
         },
         QStringLiteral("DB Oggetti - Pag. 3 / 3"), TipiPagina3, Pagina3},
    };
    QAction *voce = Azione(QStringLiteral("mnuDBoggetti"));
    for (const Passo &p : passi) {
        SCOPED_TRACE(p.nota);
        if (voce->isChecked())
            voce->trigger();
        ASSERT_FALSE(voce->isChecked());
        ASSERT_NO_FATAL_FAILURE(p.mentreNascosta());
        // Hidden, the page's lines are not made.
        EXPECT_EQ(lista->topLevelItemCount(), 0);
        MostraPannello();
        EXPECT_EQ(win->findChild<QLabel *>(QStringLiteral("Label11"))->text(), p.didascalia);
        EXPECT_EQ(Colonna(1), p.oggetti);
        EXPECT_EQ(Colonna(2), p.specifica);
        QStringList numeri;
        for (int i = 1; i <= p.oggetti.size(); ++i)
            numeri << QString::number(i);
        EXPECT_EQ(Colonna(0), numeri);
        EXPECT_EQ(RigaCorrente(), p.oggetti.size() - 1); // the last line is selected
        EXPECT_TRUE(Azione(QStringLiteral("Elimina"))->isEnabled());
        EXPECT_TRUE(Azione(QStringLiteral("Modifica"))->isEnabled());
    }
}

TEST_F(PannelloOggetti, LaRigaSceltaEvidenziaIlSuoOggettoSullaPagina)
{
    MostraPannello();
    const QImage prima = pagina->image();
    ASSERT_EQ(PixelVerdi(prima, PxPerMmCarta()).pixel, 0);

    struct Caso
    {
        int riga;      // line clicked
        QRectF attesa; // where the object lies on the sheet, in mm
    };
    const Caso casi[] = {
        {0, QRectF(20, 20, 130, 0)}, // the line
        {1, QRectF(30, 40, 70, 50)}, // the rectangle: the line's highlight goes back
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.riga);
        ClicRiga(c.riga);
        const Verde v = PixelVerdi(pagina->image(), PxPerMmCarta());
        ASSERT_GT(v.pixel, 0);
        EXPECT_NEAR(v.mm.left(), c.attesa.left(), 2.0);
        EXPECT_NEAR(v.mm.top(), c.attesa.top(), 2.0);
        EXPECT_NEAR(v.mm.right(), c.attesa.right(), 2.0);
        EXPECT_NEAR(v.mm.bottom(), c.attesa.bottom(), 2.0);
    }

    // A key released in the list shows the object in its own colours: the page as before.
    QTest::keyClick(lista, Qt::Key_Shift);
    EXPECT_EQ(pagina->image(), prima);

    // While the button is held on a line its object is highlighted; letting go over the
    // list shows it in its own colours, and the click that follows highlights it again.
    const QPoint su = SuRiga(0);
    QTest::mousePress(lista->viewport(), Qt::LeftButton, {}, su);
    EXPECT_GT(PixelVerdi(pagina->image(), PxPerMmCarta()).pixel, 0);
    QTest::mouseRelease(lista->viewport(), Qt::LeftButton, {}, su);
    EXPECT_GT(PixelVerdi(pagina->image(), PxPerMmCarta()).pixel, 0);
    QTest::keyClick(lista, Qt::Key_Shift);
    EXPECT_EQ(pagina->image(), prima);

    // A page change draws the page afresh: no highlight is carried over.
    ClicRiga(0);
    Clic(QStringLiteral("Toolbar2"), QStringLiteral("Successiva"));
    EXPECT_EQ(PixelVerdi(pagina->image(), PxPerMmCarta()).pixel, 0);
}

TEST_F(PannelloOggetti, EliminaChiedeETogliePropriolOggettoScelto)
{
    struct Caso
    {
        qint32 pagina;
        int riga;          // line selected
        Risposta risposta; // answer to the question
        int tolto;         // position in the page of the command removed, -1 none
        int selezionata;   // line selected afterwards
    };
    const Caso casi[] = {
        {3, 4, Risposta::Si, 4, 3},  // the last of five: line 4 selected; its twin at the top stays
        {3, 1, Risposta::Si, 1, 1},  // line 2 of five: the new line 2 selected
        {3, 2, Risposta::No, -1, 2}, // No: the page stays as it is
        {2, 0, Risposta::Si, 0, 0},  // a string with blanks around it goes too
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.pagina << "/" << c.riga);
        Riapri();
        MostraPannello();
        win->ImpostaPaginaCorrente(c.pagina);
        win->VisualizzaPagina();
        const QStringList primaStringhe = Stringhe(c.pagina);
        const QStringList primaRighe = Colonna(2);
        const QString domanda = QStringLiteral("Cancellare l'Oggetto selezionato?\n\n%1\n%2")
                                    .arg(Colonna(1).at(c.riga), primaRighe.at(c.riga));
        lista->setCurrentItem(lista->topLevelItem(c.riga));
        const int messaggi = prompts.messaggi.size();
        prompts.rispondi(c.risposta);
        Clic(QStringLiteral("Toolbar3"), QStringLiteral("Elimina"));

        ASSERT_EQ(prompts.messaggi.size(), messaggi + 1);
        EXPECT_EQ(prompts.messaggi.last().titolo, QStringLiteral("Cancella"));
        EXPECT_EQ(prompts.messaggi.last().pulsanti, Pulsanti::SiNo);
        EXPECT_EQ(prompts.messaggi.last().testo, domanda);
        QStringList attese = primaStringhe;
        if (c.tolto >= 0)
            attese.removeAt(c.tolto);
        EXPECT_EQ(Stringhe(c.pagina), attese); // exactly that command, no other
        EXPECT_EQ(lista->topLevelItemCount(), primaRighe.size() - (c.tolto >= 0 ? 1 : 0));
        EXPECT_EQ(RigaCorrente(), c.selezionata);
        EXPECT_EQ(cls.ModifDoc, c.tolto >= 0 ? 1 : 0);
    }
}

TEST_F(PannelloOggetti, NascondiEMostraIlPannello)
{
    auto *pannello = win->findChild<QWidget *>(QStringLiteral("picDB"));
    auto *area = win->findChild<QWidget *>(QStringLiteral("PicContainer"));
    QAction *voce = Azione(QStringLiteral("mnuDBoggetti"));
    ASSERT_TRUE(voce->isEnabled());
    EXPECT_FALSE(voce->isChecked()); // hidden at first
    EXPECT_FALSE(pannello->isVisible());
    const int xArea = area->x();

    // An object added to the page on show without drawing it again: showing the panel
    // from the menu fills the list at once.
    cls.AggiungiClasseComando(Linea, QStringLiteral("|x1=1|y1=1|x2=2|y2=2|"));
    voce->trigger();
    EXPECT_TRUE(pannello->isVisible());
    EXPECT_EQ(Colonna(1), QStringList({Linea, Rettangolo, Testo, Linea}));
    EXPECT_EQ(area->x(),
              xArea + win->LarghezzaPannelloDB() + win->findChild<QWidget *>(QStringLiteral("picScroll"))->width());

    // Its own button hides it and clears the menu's mark.
    Clic(QStringLiteral("Toolbar3"), QStringLiteral("Nascondi"));
    EXPECT_FALSE(voce->isChecked());
    EXPECT_FALSE(pannello->isVisible());
    EXPECT_EQ(area->x(), xArea);

    voce->trigger();
    EXPECT_TRUE(pannello->isVisible());
    voce->trigger(); // the menu hides it too
    EXPECT_FALSE(pannello->isVisible());
    EXPECT_EQ(area->x(), xArea);
}

TEST_F(PannelloOggetti, IlDivisoreAllargaEStringeIlPannello)
{
    MostraPannello();
    auto *divisore = win->findChild<QWidget *>(QStringLiteral("picScroll"));
    const int w0 = win->LarghezzaPannelloDB();
    const int lista0 = lista->width();
    struct Passo
    {
        int dx;        // mouse movement while dragging, in pixels
        int larghezza; // panel width afterwards, from w0
        int beep;      // beeps so far
    };
    const Passo passi[] = {
        {60, w0 + 60, 0},         // wider
        {-100, w0 - 40, 0},       // narrower
        {-w0 - 1000, w0 - 40, 0}, // a negative width is not taken
        {-(w0 - 40) + 5, 5, 1},   // five pixels: too narrow for its contents, a beep
    };
    for (const Passo &p : passi) {
        SCOPED_TRACE(p.dx);
        QTest::mousePress(divisore, Qt::LeftButton, {}, QPoint(3, 100));
        QMouseEvent muovi(QEvent::MouseMove, QPointF(3 + p.dx, 100), divisore->mapToGlobal(QPointF(3 + p.dx, 100)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(divisore, &muovi);
        QTest::mouseRelease(divisore, Qt::LeftButton, {}, QPoint(3, 100));
        EXPECT_EQ(win->LarghezzaPannelloDB(), p.larghezza);
        EXPECT_EQ(divisore->x(), p.larghezza); // the splitter follows the panel's edge
        EXPECT_EQ(prompts.beeps, p.beep);
    }
    EXPECT_EQ(lista->width(), lista0 - 40); // a panel too narrow keeps the list's last size
}

// The splitter shows its two border lines: two grey columns at the panel's side, three white
// ones at the page's side.
TEST_F(PannelloOggetti, IlDivisoreHaLeSueDueLinee)
{
    MostraPannello();
    auto *divisore = win->findChild<QWidget *>(QStringLiteral("picScroll"));
    ASSERT_GE(divisore->width(), 6);
    const QImage img = divisore->grab().toImage();
    const int w = img.width();
    for (const int y : {0, img.height() / 2, img.height() - 1}) {
        SCOPED_TRACE(y);
        for (const int x : {0, 1})
            EXPECT_EQ(img.pixelColor(x, y), QColor(0x80, 0x80, 0x80)) << x;
        for (const int x : {w - 3, w - 2, w - 1})
            EXPECT_EQ(img.pixelColor(x, y), QColor(Qt::white)) << x;
    }
}

TEST_F(PannelloOggetti, ModificaApreLeProprietaDellOggetto)
{
    MostraPannello();
    Clic(QStringLiteral("Toolbar2"), QStringLiteral("Ultima"));
    // The window opens the properties dialog of the object itself; a test opener replaces it.
    EXPECT_TRUE(Azione(QStringLiteral("Modifica"))->isEnabled());
    QStringList aperti;
    win->setProprietaOggetto([&](QString &tipo, QString &specifica) {
        aperti << tipo + QLatin1Char(' ') + specifica;
        // The dialog's OK changes the object and draws the page again.
        for (ClsComandi &c : cls.dati().Pagina(3).Comandi)
            if (c.StringaComando == specifica)
                c.StringaComando.replace(QStringLiteral("Col=0"), QStringLiteral("Col=255"));
        win->VisualizzaPagina();
    });
    ASSERT_TRUE(Azione(QStringLiteral("Modifica"))->isEnabled());
    lista->setCurrentItem(lista->topLevelItem(1));
    Clic(QStringLiteral("Toolbar3"), QStringLiteral("Modifica"));
    ASSERT_EQ(aperti.size(), 1);
    EXPECT_EQ(aperti.at(0), Linea + QLatin1Char(' ') + Pagina3.at(1));
    EXPECT_EQ(cls.ModifDoc, 1);
    EXPECT_EQ(RigaCorrente(), 1); // the same line again, not the last one
    EXPECT_TRUE(lista->topLevelItem(1)->text(2).contains(QStringLiteral("Col=255")));

    // A double click acts as the button.
    const QPoint su = SuRiga(2);
    // A double click as the system delivers it: a click, then the second press.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, su);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, su);
    ASSERT_EQ(aperti.size(), 2);
    EXPECT_EQ(aperti.at(1), Rettangolo + QLatin1Char(' ') + Pagina3.at(2));
    EXPECT_EQ(RigaCorrente(), 2);
}

TEST_F(PannelloOggetti, IlPannelloA1366x768)
{
    MostraPannello();
    Clic(QStringLiteral("Toolbar2"), QStringLiteral("Ultima"));
    ClicRiga(2);
    auto *barra = win->findChild<QToolBar *>(QStringLiteral("Toolbar3"));
    const auto *didascalia = win->findChild<QLabel *>(QStringLiteral("Label11"));
    const QWidget *pannello = win->findChild<QWidget *>(QStringLiteral("picDB"));
    // The document's mode, then a template's, chosen after the panel was laid out:
    // "Aggiungi" shows in the template only, still disabled (model objects come later).
    for (const QString &tipo : {QStringLiteral("Fattura"), QStringLiteral("Modello Fattura")}) {
        SCOPED_TRACE(tipo.toStdString());
        cls.TipoDocumento(tipo);
        win->ImpostaForm();
        const bool modello = tipo.startsWith(QLatin1String("Modello"));
        // The panel's strip is laid out again for the mode: wait until "Aggiungi" shows or goes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Azione(QStringLiteral("Aggiungi"))->isVisible() == modello; }, 5000));
        const QString foto = qEnvironmentVariable("QUADREL_FOTO_PANNELLO");
        if (!foto.isEmpty())
            win->grab().save(modello ? QString(foto).replace(QStringLiteral(".png"), QStringLiteral("-modello.png"))
                                     : foto);
        QAction *aggiungi = Azione(QStringLiteral("Aggiungi"));
        EXPECT_EQ(aggiungi->isVisible(), modello);
        EXPECT_EQ(aggiungi->isEnabled(), modello); // in a template it opens the model-object list
        for (const char *nome : {"Label11", "Toolbar3", "ListVdb"}) {
            const QWidget *w = win->findChild<QWidget *>(QString::fromUtf8(nome));
            EXPECT_TRUE(w->isVisible()) << nome;
            EXPECT_TRUE(pannello->rect().contains(w->geometry())) << nome;
        }
        // Every button of the panel shows whole, none in an overflow, and the caption beside them whole too.
        EXPECT_GE(barra->width(), barra->sizeHint().width());
        EXPECT_GE(didascalia->width(), didascalia->sizeHint().width());
        EXPECT_FALSE(didascalia->geometry().intersects(lista->geometry()));
        EXPECT_FALSE(didascalia->geometry().intersects(barra->geometry()));
    }
}

// Every column shows whole whatever it holds: a line per kind name of the vocabulary, with a
// long command string, at the panel's default width and at a wide one.
TEST_F(PannelloOggetti, OgniColonnaMostraInteriINomiDiOgniTipo)
{
    MostraPannello();
    QList<RigaListaOggetti> righe;
    const QString lunga =
        QStringLiteral("|Testo=%1|x1=10|y1=20|Carattere=Arial|Altezza=10|").arg(QString(120, QLatin1Char('M')));
    for (const QString &tipo : NomiComandi())
        righe.append({righe.size(), tipo, lunga, QStringLiteral("Selezionato")});
    ASSERT_GT(righe.size(), 20);
    win->RiempiListaOggetti(righe);
    const QFontMetrics fm(lista->font());
    for (const int larghezza : {win->LarghezzaPannelloDB(), 900}) {
        SCOPED_TRACE(larghezza);
        lista->resize(larghezza, lista->height());
        QApplication::processEvents();
        for (int c = 0; c < lista->columnCount(); ++c) {
            const int colonna = lista->header()->sectionSize(c);
            const QString intestazione = lista->headerItem()->text(c);
            EXPECT_GE(colonna, lista->header()->fontMetrics().horizontalAdvance(intestazione))
                << qPrintable(intestazione);
            for (int i = 0; i < lista->topLevelItemCount(); ++i) {
                const QString t = lista->topLevelItem(i)->text(c);
                EXPECT_GE(colonna, fm.horizontalAdvance(t)) << qPrintable(intestazione + QStringLiteral(": ") + t);
            }
        }
    }
}

// With no command waiting for what is typed, "-" hides the shown panel as its "( x ) Nacondi"
// button does, from the page, from the list and from the prompt. (Under a command it is the
// sign of a number: see the keys that reach the prompt.)
TEST_F(PannelloOggetti, IlTastoMenoNascondeIlPannello)
{
    auto *pannello = win->findChild<QWidget *>(QStringLiteral("picDB"));
    QAction *voce = Azione(QStringLiteral("mnuDBoggetti"));
    auto *prompt = win->findChild<QLineEdit *>(QStringLiteral("Text1"));
    ASSERT_FALSE(win->Macchina().InCorso());
    for (QWidget *dove :
         {static_cast<QWidget *>(win.get()), static_cast<QWidget *>(lista), static_cast<QWidget *>(prompt)}) {
        SCOPED_TRACE(qPrintable(dove->objectName()));
        MostraPannello();
        ASSERT_TRUE(pannello->isVisible());
        QKeyEvent meno(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
        QApplication::sendEvent(dove, &meno);
        EXPECT_FALSE(pannello->isVisible());
        EXPECT_FALSE(voce->isChecked());
        EXPECT_FALSE(prompt->text().contains(QLatin1Char('-')));
    }
}

} // namespace
