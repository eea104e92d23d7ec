// Printer and page settings of the class: paper codes, orientation, copies, text scale,
// folders.
#include "DispatchComandi.h"
#include "FormatiCarta.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CasoCarta
{
    Dimensioni_Foglio codice;
    QPageSize::PageSizeId id;
    Dimensioni_Foglio ritorno; // the code the page size reads back as
};

const CasoCarta casiCarta[] = {
    {Dimensioni_Foglio::LetteraUsa, QPageSize::Letter, Dimensioni_Foglio::LetteraUsa},
    {Dimensioni_Foglio::LetteraRidotta, QPageSize::Letter, Dimensioni_Foglio::LetteraUsa}, // same sheet
    {Dimensioni_Foglio::Tabloid, QPageSize::Tabloid, Dimensioni_Foglio::Tabloid},
    {Dimensioni_Foglio::Ledger, QPageSize::Ledger, Dimensioni_Foglio::Ledger},
    {Dimensioni_Foglio::LegaleUSA, QPageSize::Legal, Dimensioni_Foglio::LegaleUSA},
    {Dimensioni_Foglio::Statement, QPageSize::Statement, Dimensioni_Foglio::Statement},
    {Dimensioni_Foglio::Executive, QPageSize::Executive, Dimensioni_Foglio::Executive},
    {Dimensioni_Foglio::a3, QPageSize::A3, Dimensioni_Foglio::a3},
    {Dimensioni_Foglio::a4, QPageSize::A4, Dimensioni_Foglio::a4},
    {Dimensioni_Foglio::A4Ridotto, QPageSize::A4, Dimensioni_Foglio::a4}, // same sheet
    {Dimensioni_Foglio::A5, QPageSize::A5, Dimensioni_Foglio::A5},
    {Dimensioni_Foglio::B4, QPageSize::JisB4, Dimensioni_Foglio::B4},
    {Dimensioni_Foglio::B5, QPageSize::JisB5, Dimensioni_Foglio::B5},
    {Dimensioni_Foglio::Folio, QPageSize::FanFoldGermanLegal, Dimensioni_Foglio::Folio},
    {Dimensioni_Foglio::Quarto, QPageSize::Quarto, Dimensioni_Foglio::Quarto},
    {Dimensioni_Foglio::Nota, QPageSize::Note, Dimensioni_Foglio::Nota},
    {Dimensioni_Foglio::Busta9, QPageSize::Envelope9, Dimensioni_Foglio::Busta9},
};

TEST(Stampante, CodiciDellaCartaAndataERitorno)
{
    for (const CasoCarta &c : casiCarta) {
        SCOPED_TRACE(short(c.codice));
        EXPECT_EQ(PaginaDaCodice(short(c.codice)), c.id);
        EXPECT_EQ(CodiceDaPagina(c.id), c.ritorno);
    }
    // The other driver codes a page size answers to: 10 x 14 in, envelope No. 10, A6.
    for (const auto &[codice, id] : {std::pair{short(16), QPageSize::Imperial10x14},
                                     std::pair{short(20), QPageSize::Comm10E}, std::pair{short(70), QPageSize::A6}}) {
        EXPECT_EQ(PaginaDaCodice(codice), id) << codice;
        EXPECT_EQ(short(CodiceDaPagina(id)), codice) << codice;
    }
    // No size for User, for 17 (another name of Tabloid, whose code is 3), for the unused 48 and
    // for numbers outside; sizes without a code read as User.
    for (short codice : {short(256), short(17), short(48), short(0), short(-1), short(300)})
        EXPECT_FALSE(PaginaDaCodice(codice)) << codice;
    EXPECT_EQ(CodiceDaPagina(QPageSize::A0), Dimensioni_Foglio::User);
    EXPECT_EQ(CodiceDaPagina(QPageSize::Custom), Dimensioni_Foglio::User);
}

TEST(Stampante, FormatoEOrientamentoArrivanoAllaStampante)
{
    clsModStampa cls;
    const QPrinter &p = cls.dati().stampante;
    cls.PaperSize(Dimensioni_Foglio::a3);
    cls.Orientation(OrientamentoDelFoglio::Orizzontale);
    EXPECT_EQ(p.pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Landscape);
    cls.Orientation(OrientamentoDelFoglio::Verticale);
    EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Portrait);

    // Values the printer cannot take are raised to the caller and change nothing.
    EXPECT_THROW(cls.PaperSize(Dimensioni_Foglio::User), ErroreQuadrel);
    EXPECT_THROW(cls.PaperSize(static_cast<Dimensioni_Foglio>(48)), ErroreQuadrel); // a code no size has
    EXPECT_THROW(cls.Orientation(static_cast<OrientamentoDelFoglio>(3)), ErroreQuadrel);
    try {
        cls.PaperSize(Dimensioni_Foglio::User);
    } catch (const ErroreQuadrel &e) {
        EXPECT_EQ(e.numero(), 380);
    }
    EXPECT_EQ(p.pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Portrait);

    cls.PrintQuality(QualitàDiStampa::Bozza);
    EXPECT_EQ(p.resolution(), 150);
    // The offsets are the printable area's distance from the corner, negated: never positive.
    cls.GetPrinterOffsets();
    EXPECT_LE(cls.MargineX(), 0.0f);
    EXPECT_LE(cls.MargineY(), 0.0f);
}

TEST(Stampante, CopieRifiutateTornanoAUna)
{
    ScriptedPrompts prompts;
    Prompts::setInstance(&prompts);
    clsModStampa cls;
    short n = 3;
    cls.Copies(n);
    EXPECT_EQ(cls.Copies(), 3);
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    n = 0;
    cls.Copies(n);
    Prompts::setInstance(nullptr);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(cls.Copies(), 1);
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_TRUE(prompts.messaggi.first().testo.startsWith(
        QStringLiteral("Impossibile impostare Numero Copie = 0 per la stampante \"")));
    EXPECT_EQ(prompts.messaggi.first().titolo, QStringLiteral("Quadrel"));
}

TEST(Stampante, FattoreDelTestoNelleImpostazioni)
{
    struct Caso
    {
        float scritto;
        float atteso; // fc and what a later object reads
        const char *salvato;
    } casi[] = {
        {0.8f, 0.8f, "0,8"}, {0.0f, 1.0f, "1"}, // 0 or less is out of range
        {1.5f, 1.0f, "1"},                      // above 1 too
        {-2.0f, 1.0f, "1"},  {1.0f, 1.0f, "1"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.scritto);
        clsModStampa cls;
        cls.PercText(c.scritto);
        EXPECT_FLOAT_EQ(cls.fc, c.atteso);
        EXPECT_EQ(GetSetting(QStringLiteral("Quadrel"), QStringLiteral("FattoreStampa"), QStringLiteral("Testo")),
                  QString::fromUtf8(c.salvato));
        clsModStampa altro; // a new object takes the stored value at once
        EXPECT_FLOAT_EQ(altro.fc, c.atteso);
    }
    clsModStampa cls;
    cls.PercText(0.5f);
    cls.fc = 2.0f; // written directly by a host: reading goes back to the stored value
    EXPECT_FLOAT_EQ(cls.PercText(), 0.5f);
    EXPECT_FLOAT_EQ(cls.fc, 0.5f);
    // A stored text that is not a number reads as 1.
    SaveSetting(QStringLiteral("Quadrel"), QStringLiteral("FattoreStampa"), QStringLiteral("Testo"),
                QStringLiteral("x"));
    EXPECT_FLOAT_EQ(cls.PercText(), 1.0f);
    cls.PercText(1.0f);
}

TEST(Stampante, MisureDelTestoEFontInstallati)
{
    clsModStampa cls;
    const float m = cls.TextWidth(QStringLiteral("M"));
    EXPECT_GT(m, 0.5f); // millimetres, not printer pixels
    EXPECT_LT(m, 20.0f);
    EXPECT_NEAR(cls.TextWidth(QStringLiteral("MMMM")), 4 * m, 0.05f * m);
    EXPECT_FLOAT_EQ(cls.TextWidth(QString()), 0.0f);
    EXPECT_NEAR(cls.TextHeight(QStringLiteral("a\nb")), 2 * cls.TextHeight(QStringLiteral("a")), 0.01f);
    ASSERT_GT(cls.FontCount(), 0);
    EXPECT_FALSE(cls.Fonts(0).isEmpty());
    EXPECT_THROW(cls.Fonts(cls.FontCount()), ErroreQuadrel);
    EXPECT_THROW(cls.Fonts(-1), ErroreQuadrel);
}

TEST(Stampante, ErroriDelleFinestreDellaStampante)
{
    ScriptedPrompts prompts;
    Prompts::setInstance(&prompts);
    clsModStampa cls;
    QString nome = QStringLiteral("Stampante che non esiste");
    EXPECT_FALSE(cls.ShowPrinterSetup(nullptr, nome));
    ASSERT_EQ(prompts.messaggi.size(), 2); // the error, then the offer to see further ones
    EXPECT_EQ(prompts.messaggi.at(0).titolo, QStringLiteral("clsModStampa"));
    EXPECT_TRUE(prompts.messaggi.at(0).testo.startsWith(
        QStringLiteral("Errore nella routine di stampa\r\nErrore numero: 1801\r\n")));
    EXPECT_EQ(prompts.messaggi.at(1).testo, QStringLiteral("Visualizzare ulteriori errori ?"));
    // Answered No (the scripted default): no further printer errors until the next EndDoc.
    EXPECT_FALSE(cls.ShowPrinterProperties(nullptr, nome));
    EXPECT_EQ(prompts.messaggi.size(), 2);
    cls.EndDoc();
    prompts.rispondi(Risposta::Ok);
    prompts.rispondi(Risposta::Si);
    EXPECT_FALSE(cls.ShowPrinterProperties(nullptr, nome));
    EXPECT_EQ(prompts.messaggi.size(), 4);
    Prompts::setInstance(nullptr);
}

// Closes the modal dialog that the next call opens, as a user pressing Cancel.
void ChiudiIlDialogo()
{
    QTimer::singleShot(0, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
}

TEST(Stampante, FinestreDellaStampanteAnnullate)
{
    clsModStampa cls;
    cls.PaperSize(Dimensioni_Foglio::A5);
    QString nome;
    ChiudiIlDialogo();
    EXPECT_TRUE(cls.ShowPrinterProperties(nullptr, nome)); // shown
    EXPECT_FALSE(nome.isEmpty());                          // the current printer's name comes back
    ChiudiIlDialogo();
    EXPECT_FALSE(cls.ShowPrinterSetup(nullptr, nome)); // cancelled
    EXPECT_EQ(cls.dati().stampante.pageLayout().pageSize().id(), QPageSize::A5);
}

TEST(Stampante, CartelleCreateAUnLivello)
{
    QTemporaryDir base;
    clsModStampa cls;
    const QString nuova = base.filePath(QStringLiteral("Modelli"));
    const QString dueLivelli = base.filePath(QStringLiteral("a/b"));
    cls.nomeDirModelli(nuova);
    cls.nomeDirDocumenti(base.path()); // existing: nothing to do
    cls.nomeDirBMP(dueLivelli);        // cannot be made in one level: stored all the same
    EXPECT_TRUE(QDir(nuova).exists());
    EXPECT_FALSE(QDir(dueLivelli).exists());
    EXPECT_EQ(cls.nomeDirModelli(), nuova);
    EXPECT_EQ(cls.nomeDirDocumenti(), base.path());
    EXPECT_EQ(cls.nomeDirBMP(), dueLivelli);
}

TEST(Stampante, ElencoStampantiSenzaSelezioneEstranea)
{
    clsModStampa cls;
    QComboBox combo;
    combo.addItem(QStringLiteral("vecchia voce"));
    cls.LoadComboPrinters(&combo);
    EXPECT_EQ(combo.count(), QPrinterInfo::availablePrinterNames().size());
    if (cls.dati().stampante.outputFormat() == QPrinter::PdfFormat) {
        EXPECT_EQ(combo.currentIndex(), -1); // the PDF file printer is not an installed printer
    }
}

TEST(Stampante, SenzaStampantiLaStampanteDiSistemaEUnFilePdf)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "printers installed";
    clsModStampa cls;
    const QPrinter &p = cls.dati().stampante;
    EXPECT_EQ(p.outputFormat(), QPrinter::PdfFormat);
    EXPECT_TRUE(p.outputFileName().endsWith(QStringLiteral("Quadrel.pdf")));
}

// On a fresh account the documents folder does not exist yet: printing makes it and the
// PDF file that stands for the missing printer is written there.
TEST(Stampante, SenzaStampantiLaCartellaDocumentiNuovaVieneCreata)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "printers installed";
    QTemporaryDir casa;
    ASSERT_TRUE(casa.isValid());
    const QByteArray vecchiaCasa = qgetenv("HOME"), vecchiaConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", casa.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (casa.path() + QStringLiteral("/.config")).toLocal8Bit());
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ScriptedPrompts prompts;
    Prompts::setInstance(&prompts);
    bool stampato = false;
    QString pdf;
    {
        clsModStampa cls;
        pdf = cls.dati().stampante.outputFileName();
        cls.Anteprima(true);
        cls.AggiungiClasseComando(QStringLiteral("Linea"), QStringLiteral("|x1=10|y1=10|x2=50|y2=10|"));
        cls.EndDoc();
        stampato = StampaPagine(cls, 1, 1);
        cls.dati().pittoreStampante.end();
    }
    Prompts::setInstance(nullptr);
    qputenv("HOME", vecchiaCasa);
    if (vecchiaConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", vecchiaConfig);

    EXPECT_TRUE(documenti.startsWith(casa.path()));
    EXPECT_EQ(pdf, documenti + QStringLiteral("/Quadrel.pdf"));
    EXPECT_TRUE(stampato);
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

} // namespace
