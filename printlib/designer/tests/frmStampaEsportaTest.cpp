// The preview window's exports: the tool-bar buttons and the menu item reach the class's
// DXF and bitmap exports; the bitmap is the page box as the window shows it.
#include "DispatchComandi.h"
#include "EstraiValore.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "FinestraStampaDiProva.h"
#include "frmStampa.h"

#include "platform/Prompts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Fills the box x1..x2, y1..y2 (mm) in red.
void RiquadroRosso(clsModStampa &cls, QString &, QString &specifica, bool)
{
    const SuperficieDisegno s = cls.dati().Superficie();
    const auto n = [&](const char *k) { return NumeroOZero(clsEstrai_Valore(QString::fromLatin1(k), specifica)); };
    s.pittore->fillRect(QRectF(n("|x1=") * s.pxPerMmX, n("|y1=") * s.pxPerMmY, (n("|x2=") - n("|x1=")) * s.pxPerMmX,
                               (n("|y2=") - n("|y1=")) * s.pxPerMmY),
                        Qt::red);
}

class EsportazioniFinestra : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        Prompts::setInstance(&prompts);
        precedente = RegistraRenderer(QStringLiteral("Rettangolo"), &RiquadroRosso);
        // Two pages, a box on each; the second one lower.
        cls.Anteprima(true);
        cls.PaperSize(Dimensioni_Foglio::a4);
        for (int p = 1; p <= 2; ++p) {
            if (p > 1)
                cls.NewPage();
            cls.AggiungiClasseComando(QStringLiteral("Rettangolo"),
                                      QStringLiteral("|x1=10|y1=%1|x2=40|y2=%2|").arg(p * 20).arg(p * 20 + 10));
        }
        cls.EndDoc(); // no window registered: only closes the document
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
    }
    void TearDown() override
    {
        cls.dati().finestra = nullptr;
        win.reset();
        RegistraRenderer(QStringLiteral("Rettangolo"), precedente);
        Prompts::setInstance(nullptr);
    }

    void Clic(const QString &chiave, const QString &nomeBarra = QStringLiteral("Toolbar1_1"))
    {
        auto *barra = win->findChild<QToolBar *>(nomeBarra);
        QAction *a = barra->findChild<QAction *>(chiave);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled()) << chiave.toStdString();
        QTest::mouseClick(barra->widgetForAction(a), Qt::LeftButton);
    }

    QTemporaryDir cartella;
    ScriptedPrompts prompts;
    clsModStampa cls;
    std::unique_ptr<frmStampa> win;
    RendererComando precedente = nullptr;
};

TEST_F(EsportazioniFinestra, PulsanteEMenuCreaDXF)
{
    // The tool-bar button and the "Modello" menu item both write the whole document.
    const QString daPulsante = cartella.filePath(QStringLiteral("pulsante.dxf"));
    const QString daMenu = cartella.filePath(QStringLiteral("menu.dxf"));
    prompts.nomeFile(daPulsante);
    prompts.nomeFile(daMenu);
    Clic(QStringLiteral("Crea DXF"));
    QAction *voce = win->findChild<QAction *>(QStringLiteral("opfile_11"));
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->text(), QStringLiteral("Crea DXF"));
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    for (const QString &percorso : {daPulsante, daMenu}) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
        const QByteArray dxf = f.readAll();
        // Two frames and two rectangles.
        EXPECT_EQ(dxf.count("\r\nPOLYLINE\r\n"), 4);
    }
    ASSERT_EQ(prompts.messaggi.size(), 2);
    EXPECT_TRUE(prompts.messaggi.at(1).testo.startsWith(QStringLiteral("Il contenuto delle N= 2 pagine")));
}

TEST_F(EsportazioniFinestra, CreaBMPSalvaLaPaginaComeLaMostraIlRiquadro)
{
    Clic(QStringLiteral("Successiva"), QStringLiteral("Toolbar2"));
    ASSERT_EQ(win->nPagCorr(), 2);
    const QString percorso = cartella.filePath(QStringLiteral("pagina.bmp"));
    prompts.nomeFile(percorso);
    Clic(QStringLiteral("Crea BMP"));
    QImage letta;
    ASSERT_TRUE(letta.load(percorso, "BMP"));
    const QImage riquadro = static_cast<QImage *>(win->PicPrinter())->convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(letta.size(), riquadro.size());
    // Pixel for pixel what the page box shows, its margin lines included.
    EXPECT_TRUE(letta.convertToFormat(QImage::Format_RGB32) == riquadro);
    // The second page's box, at the window's zoom.
    const double k = frmStampa::PxPerMm() * win->ScalaPagina();
    EXPECT_EQ(letta.pixelColor(int(25 * k), int(45 * k)), QColor(Qt::red));
    EXPECT_EQ(letta.pixelColor(int(25 * k), int(25 * k)), QColor(Qt::white));
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

// Every writer of the window, as to the name it proposes, a name typed without an
// extension, the name of the open file, and the document closed.
TEST_F(EsportazioniFinestra, OgniScritturaNomeProspostoEstensioneEFileAperto)
{
    cls.TipoDocumento(QStringLiteral("Modello Etichette"));
    const QString aperto = cartella.filePath(QStringLiteral("etichette2.QTZ"));
    cls.NomeDocumento(aperto);
    win->ImpostaForm();
    {
        QFile f(aperto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("modello");
    }
    const auto contenuto = [](const QString &percorso) {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    struct Scrittura
    {
        const char *nome;
        std::function<void()> esegui;
        QString estensione;
        bool apertoConsentito; // saving the template under its own name is what saving is
    };
    const Scrittura scritture[] = {
        {"Crea DXF", [&] { Clic(QStringLiteral("Crea DXF")); }, QStringLiteral(".dxf"), false},
        {"Crea DXF dal menu", [&] { win->findChild<QAction *>(QStringLiteral("opfile_11"))->trigger(); },
         QStringLiteral(".dxf"), false},
        {"Crea BMP", [&] { Clic(QStringLiteral("Crea BMP")); }, QStringLiteral(".bmp"), false},
        {"Salva con Nome", [&] { Clic(QStringLiteral("Salva con Nome")); }, QStringLiteral(".QTZ"), true},
    };
    // The ways a dialog may name the open file: as it is, through a link to it or to its folder,
    // relative to the working folder, through "..".
    ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("sotto")));
    ASSERT_TRUE(QFile::link(aperto, cartella.filePath(QStringLiteral("collegamento.QTZ"))));
    ASSERT_TRUE(QFile::link(cartella.path(), cartella.filePath(QStringLiteral("sotto/cartella"))));
    const QString corrente = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cartella.filePath(QStringLiteral("sotto"))));
    struct Grafia
    {
        const char *nome;
        QString percorso;
    };
    const Grafia grafie[] = {
        {"il suo percorso", aperto},
        {"un collegamento al file", cartella.filePath(QStringLiteral("collegamento.QTZ"))},
        {"un collegamento alla cartella", cartella.filePath(QStringLiteral("sotto/cartella/etichette2.QTZ"))},
        {"relativo alla cartella di lavoro", QStringLiteral("../etichette2.QTZ")},
        {"con ..", cartella.filePath(QStringLiteral("sotto/../etichette2.QTZ"))},
        {"con . e barre doppie", cartella.path() + QStringLiteral("/.//etichette2.QTZ")},
    };
    int n = 0;
    for (const Scrittura &w : scritture) {
        SCOPED_TRACE(w.nome);
        cls.NomeDocumento(aperto);
        // The proposal: the document's name with the writer's extension; a typed name without
        // one gets it.
        const QString base = cartella.filePath(QStringLiteral("uscita%1").arg(++n));
        prompts.partenze.clear();
        prompts.nomeFile(base);
        w.esegui();
        ASSERT_FALSE(prompts.partenze.isEmpty());
        EXPECT_EQ(prompts.partenze.first(), cartella.filePath(QStringLiteral("etichette2") + w.estensione));
        EXPECT_TRUE(QFileInfo::exists(base + w.estensione));
        EXPECT_FALSE(QFileInfo::exists(base));
        // The open file, under every spelling a dialog may hand back.
        for (const Grafia &g : grafie) {
            SCOPED_TRACE(g.nome);
            cls.NomeDocumento(aperto);
            prompts.messaggi.clear();
            prompts.dialoghi.clear();
            prompts.nomeFile(g.percorso);
            w.esegui();
            if (w.apertoConsentito) {
                EXPECT_NE(contenuto(aperto), QByteArray("modello"));
            } else {
                EXPECT_EQ(contenuto(aperto), QByteArray("modello"));
                // Refused with the reason, and the dialog again (cancelled here).
                EXPECT_EQ(prompts.dialoghi.size(), 2);
                ASSERT_FALSE(prompts.messaggi.isEmpty());
                EXPECT_TRUE(prompts.messaggi.first().testo.contains(QStringLiteral("aperto")));
            }
            QFile::remove(aperto);
            QFile f(aperto);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("modello");
        }
    }
    QDir::setCurrent(corrente);
    // Closed: nothing to export or save.
    win->GestioneFile(QStringLiteral("Chiudi"));
    for (const char *k : {"Crea DXF", "Crea BMP", "Salva", "Salva con Nome"}) {
        SCOPED_TRACE(k);
        QAction *a = win->findChild<QToolBar *>(QStringLiteral("Toolbar1_1"))->findChild<QAction *>(QString::fromUtf8(k));
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->isEnabled());
    }
    EXPECT_FALSE(win->findChild<QAction *>(QStringLiteral("opfile_11"))->isEnabled());
    prompts.dialoghi.clear();
    win->EsportaBMP();
    win->EsportaDXF();
    EXPECT_TRUE(prompts.dialoghi.isEmpty());
}

} // namespace
