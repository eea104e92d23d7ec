// The surface dialog and the vertex dialog, headless: the modes openers give, vertex editing,
// checks, the pattern picture and the defaults.
#include "FinestraDiProva.h"
#include "ModiDiProva.h"
#include "ApplicaDialoghi.h"
#include "ControlliDialogo.h"
#include "CoordVert.h"
#include "EstraiValore.h"
#include "FinestraAnteprima.h"
#include "MotiviBitmap.h"
#include "StiliPredefiniti.h"
#include "TipoSuperficie.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/SettingsStore.h"
#include "platform/tests/GuidaDialoghi.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using FinestraSenzaFinestra = FinestraDiProva;

// Runs `azione` once on the first dialog of type T that shows; an OK it refuses fails the test.
template <class T> void QuandoAperto(std::function<void(T &)> azione)
{
    GuidaDialoghi::QuandoAperto<T>(std::move(azione));
}

void Grab(QWidget &w, const char *nome)
{
    const QString dir = qEnvironmentVariable("QUADREL_GRAB_DIR");
    if (!dir.isEmpty())
        w.grab().save(dir + QLatin1Char('/') + QLatin1String(nome));
}

QStringList Righe(const QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r.append(l->item(i)->text());
    return r;
}

class DialogoSuperficie : public testing::Test
{
protected:
    void SetUp() override
    {
        Prompts::setInstance(&prompts);
        PaginaVuotaInAnteprima(cls, finestra);
        cls.dati().Stili() = StiliPredefiniti{};
        ImpostaSceltaColore({});
    }
    void TearDown() override
    {
        cls.dati().finestra = nullptr;
        Prompts::setInstance(nullptr);
        ImpostaSceltaColore({});
    }
    QList<ClsComandi> &Comandi() { return cls.dati().Pagina(1).Comandi; }
    void Aggiungi(const char *tipo, const QString &s)
    {
        ClsComandi c(QString::fromUtf8(tipo), s);
        c.StatoComando = QStringLiteral("Selezionato");
        Comandi().append(c);
    }
    // Opens the vertex dialog from `pulsante` of `d` and lets `compila` fill and confirm it.
    void Vertice(TipoSuperficie &d, QPushButton *pulsante, std::function<void(CoordVert &)> compila)
    {
        bool aperto = false;
        QuandoAperto<CoordVert>([&aperto, compila](CoordVert &c) {
            aperto = true;
            compila(c);
            if (c.isVisible())
                c.Command2->click(); // a refusal left it open: leave without change
        });
        pulsante->click();
        EXPECT_TRUE(aperto);
        Q_UNUSED(d);
    }
    static void Scrivi(CoordVert &c, const char *x, const char *y)
    {
        c.Text1->setText(QString::fromUtf8(x));
        c.Text2->setText(QString::fromUtf8(y));
        c.Command1->click();
    }

    ScriptedPrompts prompts;
    FinestraSenzaFinestra finestra;
    clsModStampa cls;
};

// Insert a circle through the opener: the centre and the radius edited row by row; a
// radius of 0 is refused and the dialog stays open for another value.
TEST_F(DialogoSuperficie, InserisceUnCerchioModificandoCentroERaggio)
{
    StiliPredefiniti &s = cls.dati().Stili();
    s.spes_contorno_Sup = 0.5f;
    s.tipo_camp_Sup = 6;
    s.col_camp_Sup = 16777215;
    bool vistoRaggio = false;
    QuandoAperto<TipoSuperficie>([&](TipoSuperficie &d) {
        EXPECT_TRUE(d.Command6->isHidden());
        EXPECT_EQ(d.Frame5->title(), QStringLiteral("Coordinate Centro e Raggio"));
        EXPECT_EQ(Righe(d.List1[0]), (QStringList{QStringLiteral("      0,00"), QStringLiteral("Raggio=")}));
        d.List1[1]->setCurrentRow(0); // a row of either column selects both
        EXPECT_EQ(d.List1[0]->currentRow(), 0);
        Vertice(d, d.Command3, [](CoordVert &c) {
            EXPECT_EQ(c.windowTitle(), QStringLiteral("Inserisci Cerchio"));
            EXPECT_EQ(c.Frame4->title(), QStringLiteral("Coordinate Centro Cerchio"));
            EXPECT_EQ(c.Label11->text(), QStringLiteral("Xc ="));
            Scrivi(c, "50", "60");
        });
        d.List1[0]->setCurrentRow(1);
        Vertice(d, d.Command3, [&](CoordVert &c) {
            EXPECT_TRUE(c.Text1->isHidden());
            EXPECT_EQ(c.Label10->text(), QStringLiteral("R ="));
            EXPECT_EQ(c.Text2->text(), QStringLiteral("10,00"));
            Grab(c, "CoordVertRaggio.png");
            Scrivi(c, "", "0");
            vistoRaggio = c.isVisible() && prompts.ultimoTesto() == QLatin1String("Inserire valore Raggio > 0");
            Scrivi(c, "", "20");
        });
        Grab(d, "TipoSuperficieCerchio.png");
        d.Command1->click();
    });
    EXPECT_EQ(ApriDialogoSuperficie(cls, ModoDialogo::DiInserimento(QStringLiteral("Cerchio")),
                                    QStringLiteral("Inserisci Cerchio")),
              QDialog::Accepted);
    EXPECT_TRUE(vistoRaggio);
    ASSERT_EQ(Comandi().size(), 1);
    EXPECT_EQ(Comandi().at(0).NomeComando, QStringLiteral("Cerchio"));
    EXPECT_EQ(
        Comandi().at(0).StringaComando,
        QStringLiteral(
            "|x1=50,000|y1=60,000|x2=70,000|y2=60,000|Col=0|TipoCont=0|SpesCont=0,5|Campitura=6|ColCamp=16777215|"));
    EXPECT_EQ(finestra.ridisegni, 1);
}

// Vertices of a rectangle: the first goes to the top, the next after the selected row,
// a fifth is refused, a non-numeric one is refused in the vertex dialog, one is deleted.
TEST_F(DialogoSuperficie, VerticiInseritiModificatiEliminati)
{
    TipoSuperficie d(cls);
    d.setWindowTitle(QStringLiteral("Inserisci Rettangolo"));
    d.ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Rettangolo")));
    d.LayoutPerTipo(QStringLiteral("Rettangolo"));
    d.show();
    EXPECT_EQ(d.Command6->toolTip(), QStringLiteral("Inserisci Vertice Prima del N. 1"));
    Vertice(d, d.Command6, [](CoordVert &c) {
        EXPECT_EQ(c.Frame4->title(), QStringLiteral("Inserisci Vertice Prima del N. 1"));
        QTest::keyClicks(c.Text1, QStringLiteral("12.5")); // "." becomes ","
        QTest::keyClick(c.Text1, Qt::Key_Return);          // on to Y
        QTest::keyClicks(c.Text2, QStringLiteral("3"));
        c.Command1->click();
    });
    EXPECT_EQ(Righe(d.List1[0]), QStringList{QStringLiteral("      12,5")});
    EXPECT_EQ(d.Command6->toolTip(), QStringLiteral("Inserisci Vertice dopo il N.1")); // the last row selected
    for (const char *x : {"40", "41"})
        Vertice(d, d.Command6, [x](CoordVert &c) { Scrivi(c, x, "3"); });
    Vertice(d, d.Command6, [this](CoordVert &c) {
        Scrivi(c, "a", "9");
        EXPECT_EQ(prompts.ultimoTesto(), QStringLiteral("Inserire coordinate con formato numerico corretto"));
        Scrivi(c, "40,0004", "9"); // three decimals
    });
    EXPECT_EQ(Righe(d.List1[0]),
              (QStringList{QStringLiteral("      12,5"), QStringLiteral("        40"), QStringLiteral("        41"),
                           QStringLiteral("        40")}));
    prompts.messaggi.clear();
    d.Command6->click();
    EXPECT_EQ(prompts.ultimoTesto(), QStringLiteral("Impossibile inserire più di 4 vertici"));

    d.List1[0]->setCurrentRow(2);
    Vertice(d, d.Command7, [](CoordVert &c) {
        EXPECT_EQ(c.Command1->text(), QStringLiteral("Conferma Elimina"));
        EXPECT_EQ(c.Text1->text(), QStringLiteral("41"));
        EXPECT_FALSE(c.Text1->isEnabled());
        c.Command1->click();
    });
    EXPECT_EQ(d.List1[1]->count(), 3);
    d.List1[0]->setCurrentRow(1);
    Vertice(d, d.Command3, [](CoordVert &c) {
        EXPECT_EQ(c.windowTitle(), QStringLiteral("Coordinate Vertici Rettangolo"));
        EXPECT_EQ(c.Frame4->title(), QStringLiteral("Coordinate Vertice N.2"));
        Scrivi(c, "40", "30");
    });
    EXPECT_EQ(Righe(d.List1[1]),
              (QStringList{QStringLiteral("         3"), QStringLiteral("        30"), QStringLiteral("         9")}));
    // Three corners are not a rectangle.
    prompts.messaggi.clear();
    d.Command1->click();
    EXPECT_EQ(prompts.ultimoTesto(),
              QStringLiteral("Inserire le Coordinate di tutti e quattro i Vertici del Rettangolo"));
    EXPECT_TRUE(Comandi().isEmpty());
    EXPECT_TRUE(d.isVisible());
}

struct CasoControllo
{
    const char *nome;
    const char *titolo;
    const char *larghezza;
    QStringList x, y;
    const char *messaggio; // last message, "" for none
    const char *stringa;   // the object's string afterwards ("" when nothing is added)
};

const QStringList Q4 = {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("1")};

const CasoControllo casiControllo[] = {
    // The width is checked before the vertices.
    {"larghezza non numerica",
     "Inserisci Superficie",
     "a",
     {"1"},
     {"1"},
     "Inserire Spessore Contorno, con Formato Numerico Corretto",
     ""},
    {"larghezza negativa",
     "Inserisci Superficie",
     "-1",
     {"1", "2"},
     {"1", "2"},
     "Casella \"Spessore mm.\": Il valore -1 è fuori dai limiti ammessi (da 0 a 100000).",
     ""},
    // A bar pasted into the width never reaches the string.
    {"barra",
     "Inserisci Superficie",
     "1|Col=9",
     {"1", "2"},
     {"1", "2"},
     "Inserire Spessore Contorno, con Formato Numerico Corretto",
     ""},
    {"tre vertici",
     "Inserisci Rettangolo",
     "0",
     {"1", "5", "5"},
     {"1", "1", "5"},
     "Inserire le Coordinate di tutti e quattro i Vertici del Rettangolo",
     ""},
    {"un vertice", "Inserisci Superficie", "0", {"1"}, {"1"}, "Inserire almeno 2 Vertici.", ""},
    {"vertice non numerico",
     "Inserisci Superficie",
     "0",
     {"1", "x"},
     {"1", "2"},
     "Inserire coordinate con formato numerico corretto",
     ""},
    // A blank width is written as 0; two vertices make a surface; the width 0 is accepted.
    {"larghezza vuota",
     "Inserisci Superficie",
     "",
     {"1", "2"},
     {"3", "4"},
     "",
     "|nVert=2|x1=1,000|y1=3,000|x2=2,000|y2=4,000|Col=0|TipoCont=0|SpesCont=0|Campitura=7|ColCamp=0|"},
};

TEST_F(DialogoSuperficie, ControlliDiOKInOrdine)
{
    for (const CasoControllo &c : casiControllo) {
        Comandi().clear();
        prompts.messaggi.clear();
        TipoSuperficie d(cls);
        d.setWindowTitle(QString::fromUtf8(c.titolo));
        d.ImpostaModo(ModoDaTitolo(QString::fromUtf8(c.titolo)));
        d.LayoutPerTipo(ModoDiSuperficie(d.Modo()).tipo);
        d.MostraPredefiniti(StiliPredefiniti{});
        for (int i = 0; i < c.x.size(); ++i) {
            d.List1[0]->addItem(c.x.at(i));
            d.List1[1]->addItem(c.y.at(i));
        }
        d.Text1->setText(QString::fromUtf8(c.larghezza));
        d.show();
        d.Command1->click();
        EXPECT_EQ(prompts.ultimoTesto(), QString::fromUtf8(c.messaggio)) << c.nome;
        const bool aggiunto = *c.stringa != 0;
        ASSERT_EQ(Comandi().size(), aggiunto ? 1 : 0) << c.nome;
        if (aggiunto) {
            EXPECT_EQ(Comandi().at(0).StringaComando, QString::fromUtf8(c.stringa)) << c.nome;
        }
        EXPECT_EQ(d.isVisible(), !aggiunto) << c.nome; // a refusal keeps the dialog open
    }
}

// One selected rectangle whose list was fed a stored value that is no number: refused
// with a message, the object untouched.
TEST_F(DialogoSuperficie, UnRettangoloConTroppiPochiVerticiNonCambia)
{
    const QString prima = QStringLiteral("|x1=1|y1=1|x2=5|y2=1|x3=5|y3=5|x4=1|y4=5|Col=0|TipoCont=0|SpesCont=0|"
                                         "Campitura=7|ColCamp=0|");
    Aggiungi("Rettangolo", prima);
    TipoSuperficie d(cls);
    d.setWindowTitle(TitoloProprieta(QStringLiteral("Rettangolo"), false));
    d.ImpostaModo(ModoDialogo::DiProprieta(QStringLiteral("Rettangolo"), false));
    d.CaricaOggetti(QStringLiteral("Rettangolo"), {prima});
    d.show();
    EXPECT_EQ(Righe(d.List1[0]),
              (QStringList{QStringLiteral("         1"), QStringLiteral("         5"), QStringLiteral("         5"),
                           QStringLiteral("         1")}));
    d.List1[0]->setCurrentRow(3);
    Vertice(d, d.Command7, [](CoordVert &c) { c.Command1->click(); });
    d.Command1->click();
    EXPECT_EQ(prompts.ultimoTesto(),
              QStringLiteral("Inserire le Coordinate di tutti e quattro i Vertici del Rettangolo"));
    EXPECT_EQ(Comandi().at(0).StringaComando, prima);
}

// One selected circle: centre and radius shown in their rows, the rim point rewritten from
// the radius where it changed (the keys that mean what they did stay as written); a cleared
// selection in the fill list means no fill.
TEST_F(DialogoSuperficie, UnCerchioSelezionatoRiscritto)
{
    Aggiungi("Cerchio",
             QStringLiteral("|x1=50|y1=60|x2=70,0004|y2=60|Col=255|TipoCont=2|SpesCont=0,3|Campitura=4|"
                            "ColCamp=65280|"));
    QuandoAperto<TipoSuperficie>([](TipoSuperficie &d) {
        EXPECT_EQ(Righe(d.List1[0]), (QStringList{QStringLiteral("        50"), QStringLiteral("Raggio=")}));
        EXPECT_EQ(Righe(d.List1[1]), (QStringList{QStringLiteral("        60"), QStringLiteral("        20")}));
        EXPECT_EQ(d.Frame3->title(), QStringLiteral("Tratto Contorno: Punteggiato"));
        EXPECT_TRUE(d.Command7->isHidden());
        d.List2->setCurrentRow(-1);
        d.Command1->click();
    });
    ApriDialogoSuperficie(cls, ModoDialogo::DiProprieta(QStringLiteral("Cerchio"), false),
                          QStringLiteral("Proprietà Cerchio Selezionato"), [this](TipoSuperficie &d) {
                              d.CaricaOggetti(QStringLiteral("Cerchio"), {Comandi().at(0).StringaComando});
                          });
    EXPECT_EQ(Comandi().at(0).StringaComando,
              QStringLiteral("|x1=50|y1=60|x2=70,000|y2=60|Col=255|TipoCont=2|SpesCont=0,3|Campitura=7|"
                             "ColCamp=0|"));
}

// The vertex dialog changes a circle's centre and radius because its opener says a circle
// is edited, whatever caption the surface dialog shows.
TEST_F(DialogoSuperficie, CentroDelCerchioRegistratoConQualsiasiDidascalia)
{
    Aggiungi("Cerchio", QStringLiteral("|x1=50|y1=60|x2=70|y2=60|Col=0|TipoCont=0|SpesCont=0|Campitura=7|ColCamp=0|"));
    QuandoAperto<TipoSuperficie>([this](TipoSuperficie &d) {
        d.List1[0]->setCurrentRow(0);
        Vertice(d, d.Command3, [](CoordVert &c) { Scrivi(c, "30", "40"); });
        d.Command1->click();
    });
    ApriDialogoSuperficie(
        cls, ModoDialogo::DiProprieta(QStringLiteral("Cerchio"), false), QStringLiteral("Cerchio"),
        [this](TipoSuperficie &d) { d.CaricaOggetti(QStringLiteral("Cerchio"), {Comandi().at(0).StringaComando}); });
    EXPECT_TRUE(Comandi().at(0).StringaComando.startsWith(QStringLiteral("|x1=30,000|y1=40,000|x2=50,000|y2=40,000|")))
        << qPrintable(Comandi().at(0).StringaComando);
}

// Several surfaces: what differs shows "Vari" and stays; a new outline colour and type
// reach them all.
TEST_F(DialogoSuperficie, PiuSuperficiSoloIValoriCambiati)
{
    const QString a =
        QStringLiteral("|nVert=2|x1=1|y1=1|x2=5|y2=5|Col=0|TipoCont=0|SpesCont=0,3|Campitura=2|ColCamp=255|");
    const QString b =
        QStringLiteral("|nVert=2|x1=2|y1=2|x2=6|y2=6|Col=0|TipoCont=1|SpesCont=1,5|Campitura=6|ColCamp=255|");
    Aggiungi("Superficie", a);
    Aggiungi("Superficie", b);
    ImpostaSceltaColore([](QWidget *, qint32) { return std::optional<qint32>(65535); });
    QuandoAperto<TipoSuperficie>([](TipoSuperficie &d) {
        EXPECT_TRUE(d.Frame4->isVisible());
        EXPECT_FALSE(d.Frame5->isVisible());
        EXPECT_EQ(d.Label7->text(), QStringLiteral("Vari"));
        EXPECT_TRUE(d.Text1->text().isEmpty());
        EXPECT_EQ(d.Label8->text(), QStringLiteral("Vari"));
        EXPECT_EQ(d.Frame3->title(), QStringLiteral("Tratto Contorno:"));
        EXPECT_EQ(d.List2->currentRow(), -1);
        EXPECT_EQ(d.Label10->text(), QStringLiteral("255"));
        Grab(d, "TipoSuperficieVari.png");
        d.Command4->click();                              // outline colour
        QTest::mouseClick(d.picture1[3], Qt::LeftButton); // dotted
        d.Command1->click();
    });
    const int esito = ApriDialogoSuperficie(cls, ModoDialogo::DiProprieta(QStringLiteral("Superficie"), true),
                                            QStringLiteral("Proprietà Superfici Selezionate"), [&](TipoSuperficie &d) {
                                                d.CaricaOggetti(QStringLiteral("Superficie"), {a, b});
                                            });
    EXPECT_EQ(esito, QDialog::Accepted);
    EXPECT_EQ(
        Comandi().at(0).StringaComando,
        QStringLiteral("|nVert=2|x1=1|y1=1|x2=5|y2=5|Col=65535|TipoCont=2|SpesCont=0,3|Campitura=2|ColCamp=255|"));
    EXPECT_EQ(
        Comandi().at(1).StringaComando,
        QStringLiteral("|nVert=2|x1=2|y1=2|x2=6|y2=6|Col=65535|TipoCont=2|SpesCont=1,5|Campitura=6|ColCamp=255|"));
}

// A width over 1 mm draws continuous, whatever type was chosen; the holder keeps tenths.
TEST_F(DialogoSuperficie, LarghezzaOltreUnMillimetroContinua)
{
    TipoSuperficie d(cls);
    for (int campione : {2, 0}) {
        d.picture1_Click(campione);
        d.Text1->setText(QStringLiteral("2"));
        EXPECT_EQ(d.Label8->text(), QStringLiteral("1")) << campione;
        EXPECT_EQ(d.Frame3->title(), QStringLiteral("Tratto Contorno: Linea Continua"));
        EXPECT_EQ(d.Label7->text(), QStringLiteral("20"));
        d.Text1->clear();
    }
    d.picture1_Click(2);
    d.Text1->setText(QStringLiteral("0,5"));
    EXPECT_EQ(d.Label8->text(), QStringLiteral("2"));
}

// Open file handles of this process that name `percorso`.
int DescrittoriAperti(const QString &percorso)
{
    int n = 0;
    const QString vero = QFileInfo(percorso).canonicalFilePath();
    for (const QFileInfo &f : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
        if (f.symLinkTarget() == vero)
            ++n;
    return n;
}

// The pattern picture: an unreadable file is reported and another is asked for; the
// picture read is closed at once, lives while the dialog needs it and goes with it unless
// a command names it.
TEST_F(DialogoSuperficie, ImmagineDiCampitura)
{
    QTemporaryDir dir;
    const QString rotto = dir.filePath(QStringLiteral("rotto.bmp"));
    {
        QFile f(rotto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("non è una bitmap");
    }
    const QString buono = dir.filePath(QStringLiteral("motivo.bmp"));
    QImage motivo(8, 8, QImage::Format_RGB32);
    motivo.fill(Qt::red);
    for (int i = 0; i < 8; ++i)
        motivo.setPixelColor(i, i, Qt::white);
    ASSERT_TRUE(motivo.save(buono, "BMP"));

    qint32 numero = 0;
    {
        TipoSuperficie d(cls);
        d.setWindowTitle(QStringLiteral("Inserisci Superficie"));
        d.ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Superficie")));
        d.LayoutPerTipo(QStringLiteral("Superficie"));
        d.MostraPredefiniti(StiliPredefiniti{});
        // Cancelled: fill 8 stays chosen with no picture.
        d.List2->setCurrentRow(8);
        EXPECT_EQ(d.Label9->text(), QStringLiteral("8"));
        EXPECT_EQ(d.MotivoCorrente(), 0);
        EXPECT_EQ(prompts.filtri.last(), QStringLiteral("File Immagine (*.BMP *.bmp);;Tutti i file (*)"));
        // Another fill and back: the unreadable file is reported, the good one loads.
        d.List2->setCurrentRow(6);
        prompts.nomiFile = {rotto, buono};
        const int beep = prompts.beeps;
        d.List2->setCurrentRow(8);
        EXPECT_EQ(prompts.beeps, beep + 1);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi.at(0).titolo, QStringLiteral("Quadrel"));
        numero = d.MotivoCorrente();
        ASSERT_NE(numero, 0);
        EXPECT_EQ(d.PercorsoMotivo(), buono);
        EXPECT_EQ(MotivoRegistrato(numero).pixelColor(1, 0), QColor(Qt::red));
        EXPECT_EQ(DescrittoriAperti(buono), 0);
        EXPECT_EQ(DescrittoriAperti(rotto), 0);
        // Fill 6: the picture goes.
        d.List2->setCurrentRow(6);
        EXPECT_TRUE(MotivoRegistrato(numero).isNull());
        prompts.nomiFile = {buono};
        d.List2->setCurrentRow(8);
        numero = d.MotivoCorrente();
        d.show();
        Grab(d, "TipoSuperficieImmagine.png");
    } // closed without OK
    EXPECT_TRUE(MotivoRegistrato(numero).isNull());

    {
        TipoSuperficie d(cls);
        d.setWindowTitle(QStringLiteral("Inserisci Superficie"));
        d.ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Superficie")));
        d.LayoutPerTipo(QStringLiteral("Superficie"));
        d.MostraPredefiniti(StiliPredefiniti{});
        d.List1[0]->addItems({QStringLiteral("1"), QStringLiteral("9")});
        d.List1[1]->addItems({QStringLiteral("1"), QStringLiteral("9")});
        prompts.nomiFile = {buono};
        d.List2->setCurrentRow(8);
        numero = d.MotivoCorrente();
        d.show();
        d.Command1->click();
        ASSERT_EQ(Comandi().size(), 1);
        EXPECT_TRUE(
            Comandi().at(0).StringaComando.endsWith(QStringLiteral("|Campitura=8|ColCamp=0|hBrush=%1|").arg(numero)))
            << qPrintable(Comandi().at(0).StringaComando);
    }
    // The new surface names it: it stays.
    EXPECT_FALSE(MotivoRegistrato(numero).isNull());
    RilasciaMotivo(numero);
}

// "Caratteristiche Generali Oggetti" > "Superfici, Rettangoli, Cerchi".
TEST_F(DialogoSuperficie, IlMenuDeiPredefinitiSalvaLeSuperfici)
{
    frmStampa win;
    win.Init(cls);
    cls.dati().Stili().tipo_contorno_Sup = 5;
    ImpostaSceltaColore([](QWidget *, qint32) { return std::optional<qint32>(255); });
    QuandoAperto<TipoSuperficie>([](TipoSuperficie &d) {
        EXPECT_TRUE(d.Frame4->isVisible());
        EXPECT_FALSE(d.Frame5->isVisible());
        EXPECT_EQ(d.Label8->text(), QStringLiteral("0")); // no line: the first swatch
        EXPECT_EQ(d.List2->currentRow(), 7);
        Grab(d, "TipoSuperficiePredefiniti.png");
        d.Command5->click(); // fill colour
        d.List2->setCurrentRow(4);
        d.Text1->setText(QStringLiteral("0,25"));
        QTest::mouseClick(d.picture1[4], Qt::LeftButton);
        d.Command1->click();
    });
    QAction *voce = win.findChild<QAction *>(QStringLiteral("mnuTipoSup"));
    ASSERT_NE(voce, nullptr);
    EXPECT_TRUE(voce->isEnabled());
    voce->trigger();
    const StiliPredefiniti &s = cls.dati().Stili();
    EXPECT_EQ(s.tipo_camp_Sup, 4);
    EXPECT_EQ(s.col_camp_Sup, 255);
    EXPECT_EQ(s.tipo_contorno_Sup, 3);
    EXPECT_FLOAT_EQ(s.spes_contorno_Sup, 0.25f);
    EXPECT_EQ(GetSetting(TitoloLibreria, QStringLiteral("Superfici"), QStringLiteral("Colore_Campitura")),
              QStringLiteral("255"));
    EXPECT_TRUE(Comandi().isEmpty());
}

} // namespace
