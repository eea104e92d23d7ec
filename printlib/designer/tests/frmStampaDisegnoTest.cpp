// The designer in the window, headless: mouse and keys on the page box create, select and
// edit objects.
#include "EstraiValore.h"
#include "FinestraAnteprima.h"
#include "MacchinaComandi.h"
#include "TipoModulo_CasellaTesto.h"
#include "TipoTesto.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "FinestraStampaDiProva.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/tests/AlDialogo.h"
#include "platform/tests/ReteDialoghi.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QLocale>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Pixel of the page box for a point of the paper, in mm.
QPoint Pixel(const frmStampa &f, double x, double y)
{
    const double k = frmStampa::PxPerMm() * f.ScalaPagina();
    return QPoint(int(std::lround(x * k)), int(std::lround(y * k)));
}

QStringList Comandi(clsModStampa &cls, int pagina)
{
    QStringList r;
    for (const ClsComandi &c : cls.dati().Pagina(pagina).Comandi)
        r << c.NomeComando + QLatin1Char(' ') + c.StringaComando;
    return r;
}

void ClicPulsante(frmStampa &f, const QString &barra, const QString &chiave)
{
    auto *b = f.findChild<QToolBar *>(barra);
    QWidget *w = b->widgetForAction(b->findChild<QAction *>(chiave));
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
}

class Disegnatore : public ProvaFinestraStampa
{
protected:
    void TearDown() override
    {
        ChiudiFinestra();
        RegistraFinestraAnteprima({});
        ProvaFinestraStampa::TearDown();
    }
    void Apri(const QString &tipoDocumento = QStringLiteral("Modello Fattura"))
    {
        cls.Anteprima(true);
        cls.TipoDocumento(tipoDocumento);
        cls.PaperSize(Dimensioni_Foglio::a4);
        cls.EndDoc();
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
        pic = win->findChild<QWidget *>(QStringLiteral("PicPrinter"));
    }
};

TEST_F(Disegnatore, AvviaCreaModuliApreLaFinestraEUnaLineaSiDisegnaColMouse)
{
    cls.Anteprima(true);
    cls.TipoDocumento(QStringLiteral("Modello Fattura"));
    cls.PaperSize(Dimensioni_Foglio::a4);
    cls.EndDoc();                       // no window yet: only closes the recording
    cls.dati().Stili().col_Linea = 255; // the new line takes the default styles
    RegistraFinestraAnteprima([] { return std::make_unique<frmStampa>(); });
    short modifAllApertura = -1;
    QString label1;
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<frmStampa *>(w); f && f->isVisible()) {
                modifAllApertura = cls.ModifDoc;
                QWidget *p = f->findChild<QWidget *>(QStringLiteral("PicPrinter"));
                // Step 5 mm: each click goes to the pitch point above and left of it.
                QTest::mouseClick(f->findChild<QLabel *>(QStringLiteral("Label8")), Qt::LeftButton);
                ClicPulsante(*f, QStringLiteral("Toolbar1_2"), QStringLiteral("Linea"));
                label1 = f->findChild<QLabel *>(QStringLiteral("Label1"))->text();
                f->Macchina().aiuti.PassoGridStep = 5;
                QTest::mouseMove(p, Pixel(*f, 22.5, 32.5));
                QTest::mouseClick(p, Qt::LeftButton, {}, Pixel(*f, 22.5, 32.5));
                QTest::mouseMove(p, Pixel(*f, 62.5, 32.5));
                QTest::mouseClick(p, Qt::LeftButton, {}, Pixel(*f, 62.5, 32.5));
                QTest::mouseClick(p, Qt::RightButton, {}, Pixel(*f, 62.5, 32.5));
                prompts.rispondi(Risposta::No); // the window asks whether to save the new line
                f->close();
            }
    });
    cls.AvviaCreaModuli();
    EXPECT_EQ(modifAllApertura, 0);
    EXPECT_EQ(label1, QStringLiteral(" Linea_Dal Punto: "));
    EXPECT_EQ(cls.ModifDoc, 1);
    ASSERT_EQ(cls.PagineTotAnteprima(), 1);
    EXPECT_EQ(Comandi(cls, 1),
              QStringList{
                  QStringLiteral("Linea |x1=20,000|y1=30,000|x2=60,000|y2=30,000|Col=255|TipoCont=0|SpesCont=0,00|")});
}

TEST_F(Disegnatore, FiltroSelezioneApreIlSottomenuESceglieIlFiltro)
{
    Apri();
    ClicPulsante(*win, QStringLiteral("Toolbar1_3"), QStringLiteral("Filtro Selezione"));
    auto *menu = win->findChild<QMenu *>(QStringLiteral("Edita_1"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000));
    menu->findChild<QAction *>(QStringLiteral("impo_2"))->trigger();
    menu->hide();
    EXPECT_EQ(win->Macchina().TipoSelezione, QStringLiteral("Fines"));
    EXPECT_TRUE(win->findChild<QAction *>(QStringLiteral("impo_2"))->isChecked());
}

TEST_F(Disegnatore, RettangoloDalPulsanteConTracciaGrigliaEInvioCheRipete)
{
    Apri();
    // Grid on from its label, the trace shown during the command.
    QTest::mouseClick(win->findChild<QLabel *>(QStringLiteral("Label9")), Qt::LeftButton);
    EXPECT_EQ(win->Macchina().aiuti.GridAttivo, 1);
    EXPECT_TRUE(win->findChild<QAction *>(QStringLiteral("aiutdis_2"))->isChecked());
    EXPECT_EQ(win->findChild<QLabel *>(QStringLiteral("Label9"))->toolTip(), QStringLiteral("[ON] : 1,00 mm."));

    QAction *rett =
        win->findChild<QToolBar *>(QStringLiteral("Toolbar1_2"))->findChild<QAction *>(QStringLiteral("Rettangolo"));
    ASSERT_TRUE(rett->isEnabled());
    rett->trigger();
    QTest::mouseMove(pic, Pixel(*win, 30, 40));
    QTest::mouseClick(pic, Qt::LeftButton, {}, Pixel(*win, 30, 40));
    QTest::mouseMove(pic, Pixel(*win, 90, 80));
    EXPECT_TRUE(QTest::qWaitFor([&] { return win->Macchina().traccia.Shape1.visibile; }, 5000));
    EXPECT_EQ(win->findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("Secondo Punto: "));
    EXPECT_TRUE(win->findChild<QLineEdit *>(QStringLiteral("Text5"))->text().startsWith(QLatin1String(" DX= 60")));
    const QString foto = qEnvironmentVariable("QUADREL_FOTO_DISEGNO");
    if (!foto.isEmpty())
        win->grab().save(foto); // to look at the trace as a user would
    QTest::mouseClick(pic, Qt::LeftButton, {}, Pixel(*win, 90, 80));
    const QStringList c = Comandi(cls, 1);
    ASSERT_EQ(c.size(), 1);
    ASSERT_TRUE(c.at(0).startsWith(QLatin1String("Rettangolo |x1="))) << c.at(0).toStdString();
    // The clicked corners, within the page box's pixel.
    const struct
    {
        const char *chiave;
        double mm;
    } angoli[] = {{"|x1=", 30}, {"|y1=", 40}, {"|x3=", 90}, {"|y3=", 80}};
    for (const auto &a : angoli)
        EXPECT_NEAR(NumeroOZero(clsEstrai_Valore(QString::fromLatin1(a.chiave), c.at(0))), a.mm, 0.3) << a.chiave;
    EXPECT_EQ(win->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Comando: "));

    // Enter repeats the last command; Esc cancels it with nothing added.
    QTest::keyClick(win.get(), Qt::Key_Return);
    EXPECT_EQ(win->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral(" Rettangolo: Primo Punto: "));
    QTest::mouseClick(pic, Qt::LeftButton, {}, Pixel(*win, 10, 10));
    QTest::keyClick(win.get(), Qt::Key_Escape);
    EXPECT_EQ(Comandi(cls, 1).size(), 1);
    EXPECT_FALSE(win->Macchina().InCorso());
}

TEST_F(Disegnatore, PassoChiestoFinoAUnValoreValido)
{
    Apri();
    prompts.testi = {QStringLiteral("abc"), QStringLiteral("0,5"), QStringLiteral("99999999999"),
                     QStringLiteral("2.5")};
    win->findChild<QAction *>(QStringLiteral("mnuPassoGridStep"))->trigger();
    ASSERT_EQ(prompts.richieste.size(), 4); // asked again after each refusal
    EXPECT_EQ(prompts.richieste.at(0).titolo, QStringLiteral("Passo Griglia/Step"));
    ASSERT_EQ(prompts.messaggi.size(), 3);
    // Each refusal names its cause: not a number, too short, too long.
    EXPECT_EQ(prompts.messaggi.at(0).testo, QStringLiteral("Inserire Valore in mm. con Formato numerico Corretto."));
    EXPECT_EQ(prompts.messaggi.at(1).testo, QStringLiteral("Inserire Valore in mm. Maggiore o Uguale di 1"));
    // Longer than the A4 sheet's longer side: every point would snap to the corner.
    EXPECT_EQ(prompts.messaggi.at(2).testo, QStringLiteral("Inserire Valore in mm. Minore o Uguale di 297"));
    for (const auto &m : prompts.messaggi)
        EXPECT_EQ(m.titolo, QStringLiteral("Quadrel"));
    EXPECT_FLOAT_EQ(win->Macchina().aiuti.PassoGridStep, 2.5f);
    QTest::keyClick(win.get(), Qt::Key_F6);
    EXPECT_EQ(win->findChild<QAction *>(QStringLiteral("mnuPassoGridStep"))->text(),
              QStringLiteral("Passo Grid/Step (2,50mm.)"));

    // The pointer's read-outs follow the snapped position.
    QTest::mouseMove(pic, Pixel(*win, 11.6, 20.2));
    EXPECT_EQ(win->findChild<QLineEdit *>(QStringLiteral("Text3"))->text(), QStringLiteral(" X= 10"));
    EXPECT_EQ(win->findChild<QLineEdit *>(QStringLiteral("Text4"))->text(), QStringLiteral(" Y= 20"));
}

TEST_F(Disegnatore, TestoDalDialogoNelPuntoCliccatoETrascinamentoDellaPagina)
{
    Apri();
    cls.dati().Stili().DimensTesto_gen = 12;
    ClicPulsante(*win, QStringLiteral("Toolbar1_2"), QStringLiteral("Testo"));
    // The click opens the text dialog in insert mode at that point; its OK adds the text.
    QString titolo, x, y;
    QTimer attesa; // the dialog opens inside the click: answer it once it is on show
    const GuidaDialoghi::Attesa atteso([](QWidget *d) { return qobject_cast<TipoTesto *>(d) != nullptr; });
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<TipoTesto *>(w); d && d->isVisible()) {
                attesa.stop();
                titolo = d->windowTitle();
                x = d->Text3->text();
                y = d->Text4->text();
                d->Text1->setText(QStringLiteral("Prova"));
                d->Command1->click();
            }
    });
    attesa.start(10);
    QTest::mouseClick(pic, Qt::LeftButton, {}, Pixel(*win, 20, 30));
    EXPECT_EQ(titolo, QStringLiteral("Inserisci Testo"));
    // The point clicked, within a pixel of the page box (no step snapping here).
    EXPECT_NEAR(QLocale(QLocale::Italian).toDouble(x), 20.0, 0.3) << x.toStdString();
    EXPECT_NEAR(QLocale(QLocale::Italian).toDouble(y), 30.0, 0.3) << y.toStdString();
    QStringList c = Comandi(cls, 1);
    ASSERT_EQ(c.size(), 1);
    EXPECT_TRUE(c.at(0).startsWith(QLatin1String("Testo |Testo=Prova|x1=" + x.toLatin1() + "|y1=" + y.toLatin1())))
        << c.at(0).toStdString();
    EXPECT_TRUE(c.at(0).contains(QLatin1String("|Altezza=12,00|"))) << c.at(0).toStdString();
    // A further click does nothing until the command is ended.
    QTest::mouseClick(pic, Qt::LeftButton, {}, Pixel(*win, 50, 50));
    EXPECT_EQ(Comandi(cls, 1).size(), 1);
    QTest::keyClick(win.get(), Qt::Key_Escape);

    // With no command, the left button drags the page through the scroll bars.
    auto *v = win->findChild<QScrollBar *>(QStringLiteral("VScroll1"));
    ASSERT_GT(v->maximum(), 30);
    const int prima = v->value();
    QTest::mousePress(pic, Qt::LeftButton, {}, QPoint(100, 300));
    QTest::mouseMove(pic, QPoint(100, 200));
    QTest::mouseRelease(pic, Qt::LeftButton, {}, pic->mapFromGlobal(pic->mapToGlobal(QPoint(100, 200))));
    EXPECT_EQ(v->value(), prima + int(std::floor(100 / frmStampa::PxPerMm()))); // 100 pixels upwards
    EXPECT_EQ(Comandi(cls, 1).size(), 1);
}

} // namespace

TEST_F(Disegnatore, SelezioneAFinestraESpostamentoColMouse)
{
    Apri();
    const QString linea = QStringLiteral("|x1=20,000|y1=30,000|x2=60,000|y2=30,000|Col=0|");
    const QString lontana = QStringLiteral("|x1=100|y1=200|x2=120|y2=200|Col=0|");
    ASSERT_TRUE(cls.AggiungiClasseComando(QStringLiteral("Linea"), linea));
    ASSERT_TRUE(cls.AggiungiClasseComando(QStringLiteral("Linea"), lontana));
    win->VisualizzaPagina();
    const auto clic = [&](double x, double y, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseMove(pic, Pixel(*win, x, y));
        QTest::mouseClick(pic, b, {}, Pixel(*win, x, y));
    };
    // Step 5 mm: each click goes to the pitch point above and left of it.
    QTest::mouseClick(win->findChild<QLabel *>(QStringLiteral("Label8")), Qt::LeftButton);
    win->Macchina().aiuti.PassoGridStep = 5;
    QAction *sposta =
        win->findChild<QToolBar *>(QStringLiteral("Toolbar1_3"))->findChild<QAction *>(QStringLiteral("Sposta"));
    ASSERT_TRUE(sposta && sposta->isEnabled());
    ClicPulsante(*win, QStringLiteral("Toolbar1_3"), QStringLiteral("Sposta"));
    clic(12.5, 22.5); // a crossing window over the first line only
    clic(32.5, 42.5);
    EXPECT_EQ(win->Macchina().NumOggettiSelezionati, 1);
    clic(32.5, 42.5, Qt::RightButton);
    clic(22.5, 32.5); // base point (20, 30)
    clic(27.5, 47.5); // final point (25, 45)
    EXPECT_EQ(Comandi(cls, 1),
              (QStringList{QStringLiteral("Linea |x1=25,000|y1=45,000|x2=65,000|y2=45,000|Col=0|"),
                           QStringLiteral("Linea ") + lontana}));
    for (const ClsComandi &c : cls.dati().Pagina(1).Comandi)
        EXPECT_TRUE(c.StatoComando.isEmpty()); // the selection is cleared after the verb
}

// A move by the mouse that would take a line past the measure limit is refused as a whole:
// the line beside it, inside the limits, does not move either.
TEST_F(Disegnatore, SpostamentoOltreILimitiRifiutatoPerIntero)
{
    Apri();
    const QString vicina = QStringLiteral("|x1=20,000|y1=35,000|x2=60,000|y2=35,000|Col=0|");
    QTest::mouseClick(win->findChild<QLabel *>(QStringLiteral("Label8")), Qt::LeftButton); // snap to 5 mm
    win->Macchina().aiuti.PassoGridStep = 5;
    struct Caso
    {
        const char *lunga;     // x2 of the long line
        const char *spostata;  // its x2 after a 5 mm move, or nullptr when refused
    };
    for (const Caso &c : {Caso{"99995", "100000,000"}, Caso{"99996", nullptr}}) {
        SCOPED_TRACE(c.lunga);
        cls.dati().Pagina(1).Comandi.clear();
        const QString lunga = QStringLiteral("|x1=20,000|y1=30,000|x2=%1|y2=30,000|Col=0|").arg(QLatin1String(c.lunga));
        ASSERT_TRUE(cls.AggiungiClasseComando(QStringLiteral("Linea"), lunga));
        ASSERT_TRUE(cls.AggiungiClasseComando(QStringLiteral("Linea"), vicina));
        win->VisualizzaPagina();
        const auto clic = [&](double x, double y, Qt::MouseButton b = Qt::LeftButton) {
            QTest::mouseMove(pic, Pixel(*win, x, y));
            QTest::mouseClick(pic, b, {}, Pixel(*win, x, y));
        };
        const int messaggi = int(prompts.messaggi.size());
        ClicPulsante(*win, QStringLiteral("Toolbar1_3"), QStringLiteral("Sposta"));
        clic(12.5, 22.5); // a crossing window over both lines
        clic(32.5, 42.5);
        EXPECT_EQ(win->Macchina().NumOggettiSelezionati, 2);
        clic(32.5, 42.5, Qt::RightButton);
        clic(22.5, 32.5); // base point (20, 30)
        clic(27.5, 32.5); // final point (25, 30)
        if (c.spostata) {
            EXPECT_EQ(Comandi(cls, 1),
                      (QStringList{QStringLiteral("Linea |x1=25,000|y1=30,000|x2=%1|y2=30,000|Col=0|")
                                       .arg(QLatin1String(c.spostata)),
                                   QStringLiteral("Linea |x1=25,000|y1=35,000|x2=65,000|y2=35,000|Col=0|")}));
            EXPECT_EQ(prompts.messaggi.size(), messaggi);
        } else {
            EXPECT_EQ(Comandi(cls, 1),
                      (QStringList{QStringLiteral("Linea ") + lunga, QStringLiteral("Linea ") + vicina}));
            ASSERT_EQ(prompts.messaggi.size(), messaggi + 1);
            EXPECT_EQ(prompts.messaggi.last().testo,
                      QStringLiteral("Overflow: x2=100001,000 supera il limite di 100000."));
            EXPECT_EQ(prompts.messaggi.last().titolo, QStringLiteral("Sposta"));
        }
        for (const ClsComandi &k : cls.dati().Pagina(1).Comandi)
            EXPECT_TRUE(k.StatoComando.isEmpty());
    }
}

// "Immagine" from the drawing tool bar: the first click opens "Inserisci Immagine" at that
// point, and its OK adds the picture; a text box of an editable form, started from the
// model-object list, opens its dialog after its second corner with the box between them.
TEST_F(Disegnatore, ImmagineECasellaDiTestoSiPosanoColMouse)
{
    Apri(QStringLiteral("Modello Editabile Fattura"));
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString file = cartella.filePath(QStringLiteral("logo.bmp"));
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(file, "BMP"));

    ClicPulsante(*win, QStringLiteral("Toolbar1_2"), QStringLiteral("Immagine"));
    QString x, y;
    AlDialogo<TipoTesto> immagine([&](TipoTesto &d) {
        x = d.Text3->text();
        y = d.Text4->text();
        d.Text1->setText(file);
        d.Text5->setText(QStringLiteral("30"));
        d.Text6->setText(QStringLiteral("20"));
        d.Command1->click();
    });
    QTest::mouseMove(pic, Pixel(*win, 20, 30));
    QTest::mouseClick(pic, Qt::LeftButton, {}, Pixel(*win, 20, 30));
    EXPECT_EQ(immagine.titolo, QStringLiteral("Inserisci Immagine"));
    EXPECT_NEAR(QLocale(QLocale::Italian).toDouble(x), 20.0, 0.3) << x.toStdString();
    EXPECT_NEAR(QLocale(QLocale::Italian).toDouble(y), 30.0, 0.3) << y.toStdString();
    QStringList c = Comandi(cls, 1);
    ASSERT_EQ(c.size(), 1) << prompts.ultimoTesto().toStdString();
    EXPECT_TRUE(c.at(0).startsWith(QLatin1String("Immagine |"))) << c.at(0).toStdString();
    EXPECT_TRUE(c.at(0).contains(QStringLiteral("|Percorso=") + file)) << c.at(0).toStdString();
    EXPECT_TRUE(c.at(0).contains(QLatin1String("|L=30"))) << c.at(0).toStdString();
    QTest::keyClick(win.get(), Qt::Key_Escape);

    win->MostraListaObjModel();
    const auto voci = win->ListObjModel->findItems(QStringLiteral("  Casella di Testo"), Qt::MatchExactly);
    ASSERT_EQ(voci.size(), 1);
    win->ListObjModel->setCurrentItem(voci.first());
    win->ListObjModel_DblClick();
    QTest::mouseMove(pic, Pixel(*win, 90, 60));
    QTest::mouseClick(pic, Qt::LeftButton, {}, Pixel(*win, 90, 60));
    QString l, h;
    AlDialogo<TipoModulo_CasellaTesto> casella([&](TipoModulo_CasellaTesto &d) {
        x = d.Text3->text();
        l = d.Text5->text();
        h = d.Text6->text();
    });
    QTest::mouseMove(pic, Pixel(*win, 50, 70)); // the second corner left of the first
    QTest::mouseClick(pic, Qt::LeftButton, {}, Pixel(*win, 50, 70));
    EXPECT_EQ(casella.titolo, QStringLiteral("Inserisci Casella di Testo"));
    EXPECT_NEAR(QLocale(QLocale::Italian).toDouble(x), 50.0, 0.3) << x.toStdString();
    EXPECT_NEAR(QLocale(QLocale::Italian).toDouble(l), 40.0, 0.3) << l.toStdString();
    EXPECT_NEAR(QLocale(QLocale::Italian).toDouble(h), 10.0, 0.3) << h.toStdString();
}
