// The work a page gives its output is bounded where it is spent: small documents made to cost
// much (long texts and placeholders under label arrays, a hatch across a shape far larger than
// the sheet, long wrapped texts, polygons that only name their count of vertices, pictures
// repeated by an array) draw within the page's budget or are refused, said once. What is
// measured is the work a counting paint engine is given, never a time.
#include "AmbienteTest.h"
#include "DispatchComandi.h"
#include "DispositivoContatore.h"
#include "LavoroPagina.h"
#include "LetturaStampa.h"
#include "LimitiValori.h"
#include "MessaggioPagina.h"
#include "RenderAusiliari.h"
#include "EstraiValore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <iterator>

#include <gtest/gtest.h>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

QString Comando(const QString &tipo, const QString &s)
{
    return u"OGGETTO  : \r\n"_s + tipo + u"\r\nSPECIFICA: \r\n"_s + s + u"\r\n"_s;
}

class BilancioPagina : public ProvaStampa
{
protected:
    void Apri(const QByteArray &contenuto)
    {
        const QString percorso = dir.filePath(u"documento.qsz"_s);
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenuto);
        f.close();
        cls.Anteprima(true);
        ASSERT_TRUE(cls.ApriDocumento(percorso)) << prompts.ultimoTesto().toStdString();
    }
    // Page 1 as the preview draws it, on a sheet that counts (a vector output, as a PDF).
    void Disegna(DispositivoContatore &foglio)
    {
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&foglio);
        VisualizzaPaginaAnteprima(cls, 1);
        cls.dati().UscitaSuStampante();
    }
};

// The fixtures shipped with the tests (and seeding the fuzzing of whole documents): each would
// give its output far more than a page may. Each is either refused before drawing or stopped
// when its budget runs out, said once, naming the command; and the work the output got stays
// within the budget, the calls that drew it too.
struct DocumentoCostoso
{
    const char *file;
    const char *comando; // the command the message names; "" when the page is drawn, bounded
    bool disegnando = false; // stopped while drawing, by the budget, rather than refused before
};
void PrintTo(const DocumentoCostoso &c, std::ostream *os)
{
    *os << c.file;
}

const DocumentoCostoso DocumentiCostosi[] = {
    {"testo_lungo_in_array.qsz", "Array Etichette"},
    {"casella_lunga_in_array.qsz", "Array Etichette"},
    {"codice_barre_lungo_in_array.qsz", "Array Etichette"},
    {"griglia_campi_lunghi.qsz", "Impostazioni Righe"},
    {"cerchio_tratteggiato_99m.qsz", ""},
    // 121 copies of a text wrapped one character a line: its glyphs fit the count made
    // before drawing, the calls drawing them one by one do not.
    {"testo_esteso_una_lettera_per_riga.qsz", "Array Etichette", true},
    // The same with a spaced text, drawn one character at a time.
    {"testo_spaziato_in_array.qsz", "Array Etichette", true},
};

const QDir &DatiLavoro()
{
    static const QDir d(QStringLiteral(TEST_DATA_DIR "/lavoro"));
    return d;
}

// Every fixture of the folder has its row (the wrapped text is drawn whole, below; the polygons
// that only name their vertices have a test of their own).
TEST(BilancioPaginaFile, OgniDocumentoHaLaSuaRiga)
{
    QStringList senzaRiga = DatiLavoro().entryList({u"*.qsz"_s}, QDir::Files);
    senzaRiga.removeAll(u"testo_esteso_lungo.qsz"_s);
    senzaRiga.removeAll(u"poligoni_solo_nvert.qsz"_s);
    for (const DocumentoCostoso &c : DocumentiCostosi)
        senzaRiga.removeAll(QString::fromUtf8(c.file));
    EXPECT_TRUE(senzaRiga.isEmpty()) << senzaRiga.join(u", "_s).toStdString();
}

class BilancioPaginaPerDocumento : public BilancioPagina, public testing::WithParamInterface<DocumentoCostoso>
{
};

TEST_P(BilancioPaginaPerDocumento, DocumentiCostosiEntroIlLimite)
{
    const DocumentoCostoso &c = GetParam();
    QFile f(DatiLavoro().filePath(QString::fromUtf8(c.file)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray contenuto = f.readAll();
    EXPECT_LT(contenuto.size(), 2000);
    prompts.messaggi.clear();
    Apri(contenuto);
    DispositivoContatore foglio;
    Disegna(foglio);
    // A page stopped while drawing shows on itself why (a notice beyond the budget).
    const qint64 avviso = c.disegnando ? 200 : 0;
    EXPECT_LE(foglio.motore.lavoro(), LavoroPaginaMassimo + avviso);
    EXPECT_LE(foglio.motore.elementi, LavoroPaginaMassimo + avviso);
    if (!*c.comando) {
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        EXPECT_GT(foglio.motore.lavoro(), 0);
        return;
    }
    ASSERT_EQ(prompts.messaggi.size(), 1);
    const QString detto = prompts.messaggi.first().testo;
    // Refused before drawing: the count sees the glyphs, placeholders and vertices it asks for;
    // or stopped where the budget ran out.
    EXPECT_TRUE(detto.startsWith(c.disegnando ? u"Pagina 1 non disegnata tutta: "_s
                                              : u"Pagina 1 non disegnata: disegnerebbe "_s))
        << detto.toStdString();
    EXPECT_TRUE(detto.contains(u"comando "_s + QString::fromUtf8(c.comando) + u":\n|"_s)) << detto.toStdString();
    // Drawn again (a repaint): bounded again, not said again.
    DispositivoContatore ancora;
    Disegna(ancora);
    EXPECT_LE(ancora.motore.lavoro(), LavoroPaginaMassimo + avviso);
    EXPECT_EQ(prompts.messaggi.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(BilancioPagina, BilancioPaginaPerDocumento, testing::ValuesIn(DocumentiCostosi),
                         [](const testing::TestParamInfo<DocumentoCostoso> &i) {
                             std::string n = i.param.file;
                             n = n.substr(0, n.rfind('.'));
                             for (char &ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

// Polygons that name 32767 vertices and hold none draw nothing, and are not charged for what
// they name: the page is drawn. Their copies cannot be placed (a copy moves the vertices a
// polygon holds): each of the ten arrays says so, once, in the page's one message, and a page
// drawn again tells nothing new.
TEST_F(BilancioPagina, PoligoniCheNominanoSoloIVertici)
{
    QFile f(DatiLavoro().filePath(u"poligoni_solo_nvert.qsz"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    prompts.messaggi.clear();
    Apri(f.readAll());
    for (int volta = 0; volta < 2; ++volta) {
        DispositivoContatore foglio;
        Disegna(foglio);
        EXPECT_LT(foglio.motore.lavoro(), 1000);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        const QString detto = prompts.messaggi.first().testo;
        EXPECT_TRUE(detto.startsWith(IntestazionePagina(1, u"non disegnati"_s, 10))) << detto.toStdString();
        // The file: the page's command, 20 polygons, then the 10 arrays (commands 22 to 31); the
        // first five named, the others counted.
        QStringList attesi;
        for (int k = 22; k <= 26; ++k)
            attesi << u"comando %1 (Array Etichette): Tipo non corrispondente (x1=\"\"). Oggetto: Polilinea"_s.arg(k);
        EXPECT_EQ(ComandiNelMessaggio(detto), attesi) << detto.toStdString();
        EXPECT_TRUE(detto.endsWith(u"\n- e altri 5 comandi."_s)) << detto.toStdString();
        EXPECT_FALSE(detto.contains(u"(Polilinea)"_s)) << detto.toStdString(); // the polygons draw nothing, quietly
    }
}

// The same page spends the same budget wherever it is drawn: a hatch on a shape of 99 m
// makes the lines of the sheet only, on the counting sheet (drawn as on a PDF), on the PDF and
// on a bitmap (a brush there). The PDF stays small.
TEST_F(BilancioPagina, TratteggioTagliatoAlFoglio)
{
    for (const char *campitura : {"0", "1", "2", "3", "4", "5"}) {
        SCOPED_TRACE(campitura);
        prompts.messaggi.clear();
        Apri((Comando(u"New Page"_s, QString())
              + Comando(u"Cerchio"_s, u"|x1=0|y1=0|x2=99000|y2=0|Col=0|TipoCont=0|SpesCont=0|Campitura="_s
                            + QLatin1String(campitura) + u"|ColCamp=0|"_s))
                 .toLatin1());
        DispositivoContatore foglio;
        Disegna(foglio);
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        // A4 at 96 dpi: 794 x 1123 pixels, a line every 8 pixels each way and on each diagonal.
        EXPECT_GT(foglio.motore.segmenti, 90);
        EXPECT_LE(foglio.motore.segmenti, 2 * (794 + 1123) / 8 + 20);

        QFile::remove(pdf);
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        EXPECT_LT(QFileInfo(pdf).size(), 200 * 1024);

        const QImage img = SuBitmap(1);
        int tratteggio = 0; // the brush covers the sheet
        for (int y = 480; y < 520; ++y)
            for (int x = 380; x < 420; ++x)
                tratteggio += img.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(tratteggio, 40);
    }
}

// A picture repeated by a label array is decoded once and, on the PDF, embedded once; its
// pixels spend from the budget once.
TEST_F(BilancioPagina, ImmagineDecodificataUnaVolta)
{
    // A small picture of noise that does not compress.
    QImage rumore(64, 64, QImage::Format_RGB32);
    quint32 seme = 12345;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            seme = seme * 1103515245u + 12345u;
            rumore.setPixel(x, y, seme >> 8);
        }
    const QString png = dir.filePath(u"rumore.png"_s);
    ASSERT_TRUE(rumore.save(png));
    // A vector picture of 5600 x 5600 pixels in a few bytes.
    const QString svg = dir.filePath(u"grande.svg"_s);
    {
        QFile f(svg);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<svg xmlns='http://www.w3.org/2000/svg' width='5600' height='5600'>"
                "<rect width='5600' height='5600' fill='red'/></svg>");
    }
    const struct
    {
        const char *nome;
        QString percorso;
        const char *array;
        qint64 pixel; // given to the sheet: the picture drawn at 5 x 5 mm at 96 dpi, 19 x 19
    } casi[] = {
        {"png in 30 x 30 copie", png, "|NX=30|DX=6|NY=30|DY=8|", 19 * 19},
        {"svg di 5600 x 5600 in 3 x 3 copie", svg, "|NX=3|DX=60|NY=3|DY=60|", 19 * 19},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        prompts.messaggi.clear();
        Apri((Comando(u"New Page"_s, QString())
              + Comando(u"Immagine"_s, u"|x1=5|y1=5|L=5|H=5|Percorso="_s + c.percorso + u"|"_s)
              + Comando(u"Array Etichette"_s, QString::fromUtf8(c.array)))
                 .toLatin1());
        DispositivoContatore foglio;
        Disegna(foglio);
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        EXPECT_GE(foglio.motore.immagini, 9);
        EXPECT_EQ(foglio.motore.pixel, c.pixel);
        EXPECT_LE(foglio.motore.lavoro(), LavoroPaginaMassimo);
    }
    // Four pictures whose decoding together is more than a page may spend (each within what
    // the picture reader takes): the fourth is not decoded, and the page stops at it and says so.
    // Each is kept at the 19 x 19 pixels it is drawn at, but its decoder makes its own 5700 x
    // 5700 (a PNG is not reduced while decoded): 32,5 million pixels, some 51000 units each.
    QStringList grandi;
    for (const int grigio : {60, 120, 180, 240}) {
        grandi << dir.filePath(u"grande_%1.png"_s.arg(grigio));
        QImage img(5700, 5700, QImage::Format_Grayscale8);
        img.fill(QColor(grigio, grigio, grigio));
        ASSERT_TRUE(img.save(grandi.last()));
    }
    prompts.messaggi.clear();
    Apri((Comando(u"New Page"_s, QString())
          + Comando(u"Immagine"_s, u"|x1=5|y1=5|L=5|H=5|Percorso="_s + grandi.at(0) + u"|"_s)
          + Comando(u"Immagine"_s, u"|x1=15|y1=5|L=5|H=5|Percorso="_s + grandi.at(1) + u"|"_s)
          + Comando(u"Immagine"_s, u"|x1=25|y1=5|L=5|H=5|Percorso="_s + grandi.at(2) + u"|"_s)
          + Comando(u"Immagine"_s, u"|x1=35|y1=5|L=5|H=5|Percorso="_s + grandi.at(3) + u"|"_s))
             .toLatin1());
    {
        DispositivoContatore foglio;
        Disegna(foglio);
        EXPECT_EQ(foglio.motore.pixel, 3 * 19 * 19) << prompts.ultimoTesto().toStdString();
        ASSERT_EQ(prompts.messaggi.size(), 1) << prompts.ultimoTesto().toStdString();
        EXPECT_TRUE(prompts.ultimoTesto().startsWith(u"Pagina 1 non disegnata tutta"_s))
            << prompts.ultimoTesto().toStdString();
        EXPECT_TRUE(prompts.ultimoTesto().contains(u"comando Immagine:\n|x1=35|"_s))
            << prompts.ultimoTesto().toStdString();
    }

    // On the PDF the 900 copies of the noise share one embedded picture.
    prompts.messaggi.clear();
    Apri((Comando(u"New Page"_s, QString())
          + Comando(u"Immagine"_s, u"|x1=5|y1=5|L=5|H=5|Percorso="_s + png + u"|"_s)
          + Comando(u"Array Etichette"_s, u"|NX=30|DX=6|NY=30|DY=8|"_s))
             .toLatin1());
    QFile::remove(pdf);
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    EXPECT_LT(QFileInfo(pdf).size(), 10 * 64 * 64 * 3);
}

// The budget at its exact value and one past it, where the count before drawing measures a
// page and where the primitives spend it.
TEST_F(BilancioPagina, LimiteEsatto)
{
    // Polylines of 25000 vertices (their x only, y reading 0): 8 of them are exactly the limit.
    const auto poligono = [](qint32 n) {
        QString s = u"|nVert=%1|"_s.arg(n);
        for (qint32 k = 1; k <= n; ++k)
            s += u"x%1=1|"_s.arg(k);
        return s + u"Col=0|TipoCont=0|SpesCont=0|"_s;
    };
    const auto pagina = [&](qint32 ultima) {
        QString s = Comando(u"New Page"_s, QString());
        for (int i = 0; i < 7; ++i)
            s += Comando(u"Polilinea"_s, poligono(25000));
        return s + Comando(u"Polilinea"_s, poligono(ultima));
    };
    for (const qint32 ultima : {25000, 25001}) {
        SCOPED_TRACE(ultima);
        prompts.messaggi.clear();
        Apri(pagina(ultima).toLatin1());
        DispositivoContatore foglio;
        Disegna(foglio);
        if (ultima == 25000) {
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
            EXPECT_EQ(foglio.motore.segmenti, LavoroPaginaMassimo);
        } else {
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_TRUE(prompts.messaggi.first().testo.startsWith(
                u"Pagina 1 non disegnata: disegnerebbe 200001 elementi, oltre il limite di 200000 per pagina."_s))
                << prompts.ultimoTesto().toStdString();
        }
    }
    // The budget itself: all of it can be spent, not one more.
    {
        BilancioLavoro b(LavoroPaginaMassimo);
        EXPECT_NO_THROW(SpendiLavoro(LavoroPaginaMassimo - 1));
        EXPECT_NO_THROW(SpendiLavoro(1));
        EXPECT_EQ(LavoroResiduo(), 0);
        EXPECT_THROW(SpendiLavoro(1), LavoroEsaurito);
        EXPECT_EQ(b.speso(), LavoroPaginaMassimo);
    }
    EXPECT_EQ(LavoroResiduo(), -1);
    EXPECT_NO_THROW(SpendiLavoro(LavoroPaginaMassimo * 10)); // no budget in force: nothing counted
}

// Runs out while drawing: the count before drawing lets a page through whose work shows only
// when drawn (a text box's frame and lines beside its text; the hatch lines of shapes, which
// the count takes for their points); the primitives stop it at the budget, the page says so
// once, naming the command, and shows on itself why it is not whole.
TEST_F(BilancioPagina, EsauritoDisegnandoDettoUnaVolta)
{
    QString testi = Comando(u"New Page"_s, QString());
    // 199 990 units of text (each text its glyphs and its call) counted, then a text box whose
    // frame (not counted before) runs the budget out.
    for (int i = 0; i < 19; ++i)
        testi += Comando(u"Testo"_s, u"|Testo="_s + QString(9999, u'x') + u"|x1=5|y1=5|Carattere=DejaVu Sans|Altezza=8|"_s);
    testi += Comando(u"Testo"_s, u"|Testo="_s + QString(9989, u'x') + u"|x1=5|y1=5|Carattere=DejaVu Sans|Altezza=8|"_s);
    testi += Comando(u"Casella di Testo"_s, u"|Valore=abc|x1=10|y1=10|L=50|H=10|Carattere=DejaVu Sans|Altezza=8|"
                                            u"BordoSup=1|BordoInf=1|BordoSx=1|BordoDx=1|"_s);
    // 625 circles larger than the sheet, each with its sheet's worth of diagonal hatch lines.
    const QString tratteggi = Comando(u"New Page"_s, QString())
        + Comando(u"Cerchio"_s, u"|x1=0|y1=0|x2=99000|y2=0|Col=0|TipoCont=0|SpesCont=0|Campitura=5|ColCamp=0|"_s)
        + Comando(u"Array Etichette"_s, u"|NX=25|DX=0,01|NY=25|DY=0,01|"_s);
    const struct
    {
        const char *nome;
        QString documento;
        const char *comando; // the start of what the message names
    } casi[] = {
        {"cornice di una casella", testi, "comando Casella di Testo:\n|Valore=abc"},
        {"linee di tratteggio", tratteggi, "comando Array Etichette:\n|NX=25"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        prompts.messaggi.clear();
        Apri(c.documento.toLatin1());
        DispositivoContatore foglio;
        Disegna(foglio);
        // The budget, and the notice on the page.
        EXPECT_LE(foglio.motore.lavoro(), LavoroPaginaMassimo + 200);
        ASSERT_EQ(prompts.messaggi.size(), 1) << prompts.ultimoTesto().toStdString();
        const QString detto = prompts.messaggi.first().testo;
        EXPECT_TRUE(detto.startsWith(u"Pagina 1 non disegnata tutta"_s)) << detto.toStdString();
        EXPECT_TRUE(detto.contains(QString::fromUtf8(c.comando))) << detto.toStdString();
        const QString avviso = foglio.motore.testi.mid(foglio.motore.testi.size() - 2).join(u' ');
        EXPECT_TRUE(avviso.contains(u"non disegnata tutta"_s)) << avviso.toStdString();
        DispositivoContatore ancora;
        Disegna(ancora);
        EXPECT_EQ(prompts.messaggi.size(), 1);
    }
}

// A page refused before drawing is not blank on screen: it says why on itself. The printer
// gets nothing of it (the box has said it).
TEST_F(BilancioPagina, PaginaRifiutataDiceIlPerche)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "/lavoro/testo_lungo_in_array.qsz"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    Apri(f.readAll());
    DispositivoContatore foglio;
    Disegna(foglio);
    // Only the notice, on a line or two.
    EXPECT_LE(foglio.motore.glifi, 200);
    const QString avviso = foglio.motore.testi.join(u' ');
    EXPECT_TRUE(avviso.startsWith(u"Pagina 1 non disegnata"_s)) << avviso.toStdString();
    EXPECT_TRUE(avviso.contains(u"Array Etichette"_s)) << avviso.toStdString();
    const QImage img = SuBitmap(1);
    int rossi = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 700; ++x)
            rossi += qRed(img.pixel(x, y)) > 150 && qGreen(img.pixel(x, y)) < 100;
    EXPECT_GT(rossi, 50);
    QFile::remove(pdf);
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    // The printed page says it too, in the same words.
    EXPECT_TRUE(TestoDelPdf(pdf, 1).startsWith(u"Pagina 1 non disegnata: disegnerebbe "_s)) << TestoDelPdf(pdf, 1).toStdString();
}

// Wrapping reads the text once: the lines that follow one another are the lines that the
// published routine estraiRigaDescr (which walks the text again for each) gives one by one,
// for texts with line breaks, blanks and words longer than a line; and a long text wrapped one
// character a line draws one glyph a line.
TEST_F(BilancioPagina, TestoEstesoAcapoLineare)
{
    const struct
    {
        const char *testo;
        short nCar;
    } casi[] = {
        {"uno due tre quattro cinque sei sette otto nove dieci", 7},
        {"riga\r\nseconda riga\r\n\r\nquarta", 5},
        {"parolalunghissimasenzaspazi e poi corte", 4},
        {" a b  c   d    e", 1},
        {" ab", 2},
        {"abc\rdef\nghi", 3},
        {"x", 10},
        {"a bcdefghijklmnop qrstuvwxyz", 12},
        {"dodici caratteri ciascuna, con qualche parola un po' piu' lunga del solito", 11},
        {"fine riga\n\rinvertita\n", 6},
        {"\r\r\rtre righe vuote", 9},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.testo);
        const QString t = QString::fromUtf8(c.testo);
        RigheTestoEsteso righe(t, c.nCar);
        for (short i = 1; i < 200; ++i) {
            short n = i;
            const QString attesa = clsModStampa::estraiRigaDescr(n, t, c.nCar);
            const QString avuta = righe.Seguente();
            EXPECT_EQ(avuta, attesa) << i;
            EXPECT_EQ(avuta.isNull(), attesa.isNull()) << i;
            if (attesa.isNull())
                break;
        }
    }

    QFile f(QStringLiteral(TEST_DATA_DIR "/lavoro/testo_esteso_lungo.qsz"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    Apri(f.readAll());
    DispositivoContatore foglio;
    Disegna(foglio);
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    // 3000 lines of one character: the text and its 2 x 2 copies (the first on the text itself).
    EXPECT_EQ(foglio.motore.glifi, 5 * 3000);
}

// Counting reads only what a string holds: arrays over polygons that name 32767 vertices and
// hold none are measured by reading each polygon's few characters, not by looking up each of
// its 32767 vertices under each array (which would not end within the test's time); and such a
// polygon is charged what it draws, one point, not 32767.
TEST(ElementiDellaPagina, ConteggioLeggeSoloLaStringa)
{
    QList<ClsComandi> pagina;
    for (int i = 0; i < 100; ++i)
        pagina << ClsComandi(u"Polilinea"_s, u"|nVert=32767|"_s);
    for (int i = 0; i < 1000; ++i)
        pagina << ClsComandi(u"Array Etichette"_s, u"|NX=2|DX=1|NY=2|DY=1|"_s);
    const std::optional<PaginaTroppoGrande> troppo = LavoroOltreIlLimite(pagina, QSizeF(210, 297));
    ASSERT_TRUE(troppo);
    EXPECT_EQ(troppo->elementiComando, 100LL * 4 * 1);
    // The smallest point of a copy: the vertices the string holds, and 0 for those it lacks.
    const ClsComandi array(u"Array Etichette"_s, u"|NX=100|DX=100|NY=1|DY=0|"_s);
    const struct
    {
        const char *specifica;
        qint64 elementi; // copies on the sheet (x within 420 mm) times 3 vertices
    } casi[] = {
        {"|nVert=3|x1=50|y1=5|x2=60|y2=5|x3=70|y3=5|", 4 * 3},
        {"|nVert=3|x1=150|y1=5|x2=160|y2=5|x3=170|y3=5|", 3 * 3},
        {"|nVert=3|x1=150|y1=5|x2=160|y2=5|", 5 * 3},          // x3 missing reads 0
        {"|nVert=3|x1=150|y1=5|x2=160|y2=5|x3=170|y3=5|x1=0|", 3 * 3}, // the first x1 counts
        {"|nVert=3|x01=0|x1=150|y1=5|x2=160|y2=5|x3=170|y3=5|", 3 * 3}, // x01 is no point key
        {"|nVert=3|x4=0|x1=150|y1=5|x2=160|y2=5|x3=170|y3=5|", 3 * 3},  // beyond nVert
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.specifica);
        EXPECT_EQ(ElementiComando(array, {ClsComandi(u"Polilinea"_s, QString::fromUtf8(c.specifica))},
                                  QSizeF(210, 297)),
                  c.elementi);
    }
}

} // namespace

namespace {

// Shapes that collapse (points on one line, on one place, a single vertex) draw what is left
// of them or nothing, on the preview and on the printer alike, and never an error: built from
// the program's list of kinds, every kind that places two points or more has its rows.
TEST_F(BilancioPagina, FormeDegeneriSenzaErrori)
{
    const QString tratto = u"Col=0|TipoCont=0|SpesCont=0,3|"_s;
    const struct
    {
        const char *tipo;
        const char *nome;
        QString specifica;
    } casi[] = {
        {"Linea", "lunghezza zero", u"|x1=20|y1=20|x2=20|y2=20|"_s + tratto},
        {"Cerchio", "raggio zero", u"|x1=20|y1=20|x2=20|y2=20|"_s + tratto + u"Campitura=4|ColCamp=0|"_s},
        {"Quota", "lunghezza zero",
         u"|x1=20|y1=20|x2=20|y2=20|Quota=0|Simbolo=Frecce|AngoloQuota=0|DimSimbolo=3|ColLinea=0|Col=0|"
         u"TipoCont=0|Carattere=DejaVu Sans|Altezza=8|"_s},
        {"Arco", "tre punti allineati", u"|x1=10|y1=10|x2=30|y2=30|x3=20|y3=20|"_s + tratto},
        {"Arco", "tre punti allineati, decimali", u"|x1=10,1|y1=20,2|x2=70,7|y2=141,4|x3=30,3|y3=60,6|"_s + tratto},
        {"Arco", "punti coincidenti", u"|x1=20|y1=20|x2=20|y2=20|x3=20|y3=20|"_s + tratto},
        {"Arco", "inizio sulla fine", u"|x1=20|y1=20|x2=20|y2=20|x3=40|y3=40|"_s + tratto},
        {"Rettangolo", "un punto", u"|x1=20|y1=20|x2=20|y2=20|x3=20|y3=20|x4=20|y4=20|"_s + tratto
                                       + u"Campitura=4|ColCamp=0|"_s},
        {"Rettangolo", "altezza zero", u"|x1=20|y1=20|x2=60|y2=20|x3=60|y3=20|x4=20|y4=20|"_s + tratto
                                           + u"Campitura=5|ColCamp=0|"_s},
        {"Superficie", "un vertice", u"|nVert=1|x1=20|y1=20|"_s + tratto + u"Campitura=4|ColCamp=0|"_s},
        {"Superficie", "due vertici", u"|nVert=2|x1=20|y1=20|x2=60|y2=60|"_s + tratto + u"Campitura=2|ColCamp=0|"_s},
        {"Polilinea", "un vertice", u"|nVert=1|x1=20|y1=20|"_s + tratto},
        {"Polilinea", "due vertici coincidenti", u"|nVert=2|x1=20|y1=20|x2=20|y2=20|"_s + tratto},
    };
    QStringList senzaRighe;
    for (const QString &tipo : NomiComandi())
        if (PuntiMossiInCopia(tipo, u"|nVert=2|"_s) >= 2
            && std::none_of(std::begin(casi), std::end(casi),
                            [&](const auto &c) { return tipo == QString::fromUtf8(c.tipo); }))
            senzaRighe << tipo;
    EXPECT_TRUE(senzaRighe.isEmpty()) << senzaRighe.join(u", "_s).toStdString();

    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + ": " + c.nome);
        prompts.messaggi.clear();
        cls.errStampa = false;
        Apri((Comando(u"New Page"_s, QString()) + Comando(QString::fromUtf8(c.tipo), c.specifica)).toLatin1());
        SuBitmap(1);
        DispositivoContatore foglio;
        Disegna(foglio);
        QFile::remove(pdf);
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        EXPECT_EQ(PagineDelPdf(pdf), 1);
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        EXPECT_FALSE(cls.ErroreStampa());
    }
}

} // namespace
