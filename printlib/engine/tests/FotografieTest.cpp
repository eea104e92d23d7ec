// Pages of photographs on every output: a camera's pictures drawn small are decoded at what
// their decoder makes for that output (a JPEG at an eighth, a quarter or half of its side) and
// charged for those pixels and the bytes of their files, so that a page of them is drawn whole;
// a picture whose header lies about its size, or that the picture reader could not hold, is
// left out and said in Italian, and the page goes on; the note of a page cut at its budget stands
// readable above what the page drew. Counted (pixels, bytes, units of the page's budget), never
// timed.
#include "AmbienteTest.h"
#include "DispatchComandi.h"
#include "EsportaBMP.h"
#include "ImmaginiLette.h"
#include "LavoroPagina.h"
#include "LetturaStampa.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

// What Qt says on its own message stream while one lives: a normal run says nothing there (its
// reasons are the library's, in Italian).
class MessaggiQt
{
public:
    MessaggiQt()
    {
        righe().clear();
        m_precedente = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &testo) {
            if (!testo.startsWith(u"QStandardPaths"_s))
                righe() << testo;
        });
    }
    ~MessaggiQt() { qInstallMessageHandler(m_precedente); }
    MessaggiQt(const MessaggiQt &) = delete;
    MessaggiQt &operator=(const MessaggiQt &) = delete;
    static QStringList &righe()
    {
        static QStringList r;
        return r;
    }

private:
    QtMessageHandler m_precedente = nullptr;
};

// The outputs and resolutions the library draws a page at.
enum class Uscita
{
    Anteprima, // the preview's page box, at a zoom
    Bitmap,    // "Crea BMP" without a window: the sheet at 96 dpi
    Pdf,       // the printer, at the resolution of a print quality
};

struct Risoluzione
{
    std::string nome;
    Uscita uscita;
    double scala; // the preview's zoom (1 is 100 %); the PDF's dots per inch
};

// Every resolution offered: the preview at 100 %, at the whole page (half of it, about what
// "Adatta" gives for an A4 sheet) and at its largest zoom, 400 %; the bitmap; the PDF at each
// print quality the class knows, from draft to high.
QList<Risoluzione> Risoluzioni()
{
    QList<Risoluzione> r = {{"anteprima al 100 %", Uscita::Anteprima, 1.0},
                            {"anteprima a pagina intera", Uscita::Anteprima, 0.5},
                            {"anteprima al 400 %", Uscita::Anteprima, 4.0},
                            {"bitmap a 96 dpi", Uscita::Bitmap, 1.0}};
    for (short q = short(QualitàDiStampa::Bozza); q >= short(QualitàDiStampa::AltaRisoluzione); --q) {
        clsModStampa cls;
        cls.PrintQuality(QualitàDiStampa(q));
        const int dpi = cls.dati().stampante.resolution();
        r.append({"PDF a " + std::to_string(dpi) + " dpi", Uscita::Pdf, double(dpi)});
    }
    return r;
}

class Fotografie : public ProvaStampa
{
protected:
    void TearDown() override
    {
        ImpostaMemoriaImmagini(0);
        ImpostaDecodificheInAnticipo(true);
        QImageReader::setAllocationLimit(128);
        ProvaStampa::TearDown();
    }

    // A camera's photograph of w x h: red grows from left to right, green from top to bottom,
    // blue 64 (or `blu`), so that each part of it drawn tells which part it is, and the blue
    // which picture. Smooth, so small and quick.
    QString Foto(const QString &nome, int w, int h, int blu = 64)
    {
        QImage img(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            QRgb *riga = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < w; ++x)
                riga[x] = qRgb(x * 255 / (w - 1), y * 255 / (h - 1), blu);
        }
        const QString percorso = dir.filePath(nome);
        QImageWriter scrittore(percorso, "jpeg");
        scrittore.setQuality(40);
        EXPECT_TRUE(scrittore.write(img));
        return percorso;
    }

    // A JPEG of a few hundred bytes whose header says it is 60000 x 60000 pixels.
    QString Bugiarda(const QString &nome)
    {
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(Qt::gray);
        QByteArray dati;
        {
            QBuffer b(&dati);
            b.open(QIODevice::WriteOnly);
            QImageWriter scrittore(&b, "jpeg");
            scrittore.setQuality(10);
            EXPECT_TRUE(scrittore.write(img));
        }
        // The frame header (FF C0): length, precision, then height and width, big-endian.
        const qsizetype sof = dati.indexOf("\xFF\xC0");
        EXPECT_GT(sof, 0);
        for (const int k : {5, 7}) {
            dati[sof + k] = char(60000 >> 8);
            dati[sof + k + 1] = char(60000 & 0xFF);
        }
        QFile f(dir.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        EXPECT_LT(dati.size(), 1000);
        return f.fileName();
    }

    // Page 1 on `r`, as an image: the preview's page box at its zoom, the bitmap, or the PDF read
    // back at 50 dpi. `unita` gets what the page spent of its budget; with `conta` false nothing is
    // counted, and a page that runs its budget out is cut as on its own.
    QImage Disegna(const Risoluzione &r, qint64 &unita, bool conta = true, const QString &nome = u"pagina"_s,
                   int dpiPdf = 50)
    {
        QImage img;
        // Opened around the page's own, this one is in force and counts what the page spends.
        std::optional<BilancioLavoro> bilancio;
        if (conta)
            bilancio.emplace(LavoroPaginaMassimo);
        switch (r.uscita) {
        case Uscita::Anteprima:
            img = QImage(int(std::lround(794 * r.scala)), int(std::lround(1123 * r.scala)), QImage::Format_RGB32);
            img.fill(Qt::white);
            cls.dati().scalaPagina = r.scala;
            cls.dati().ImpostaUscita(&img);
            EXPECT_TRUE(VisualizzaPaginaAnteprima(cls, 1));
            cls.dati().UscitaSuStampante();
            break;
        case Uscita::Bitmap:
            cls.dati().scalaPagina = 1.0;
            img = ImmaginePagina(cls, 1, QSize(794, 1123), 96.0);
            break;
        case Uscita::Pdf:
            QFile::remove(pdf);
            cls.dati().stampante.setResolution(int(r.scala));
            EXPECT_TRUE(StampaPagine(cls, 1, 1));
            img = PdfComeBitmap(pdf, dir.filePath(nome), dpiPdf);
            break;
        }
        unita = bilancio ? bilancio->speso() : 0;
        return img;
    }

    // A BMP file of its header alone, saying it is w x h pixels of 24 bits.
    QString BmpSoloIntestazione(const QString &nome, quint32 w, quint32 h)
    {
        QByteArray bmp = "BM";
        const auto intero = [&bmp](quint32 v, int byte) {
            for (int i = 0; i < byte; ++i)
                bmp += char((v >> (8 * i)) & 0xFF);
        };
        intero(54, 4), intero(0, 4), intero(54, 4);              // file size, reserved, where the pixels start
        intero(40, 4), intero(w, 4), intero(h, 4);               // info header: its size, width, height
        intero(1, 2), intero(24, 2), intero(0, 4), intero(0, 4); // planes, bits a pixel, no compression
        intero(2835, 4), intero(2835, 4), intero(0, 4), intero(0, 4);
        QFile g(dir.filePath(nome));
        EXPECT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(bmp);
        return g.fileName();
    }

    // Page 1 of `comandi` on `r`, from nothing kept (the kept pictures' memory `memoria`, 0 for
    // the program's own), with the pictures decoded ahead or each when the page reaches it.
    struct Disegno
    {
        QImage pagina;
        qint64 speso = 0;
        QStringList detti; // the boxes, in order
        qint64 anticipate = 0;
        qint64 decodificate = 0;
        qint64 tenuti = 0;
    };
    // With `conta` false the page's budget is its own: nothing is counted, and a page that runs
    // it out is cut.
    Disegno DisegnaCon(const Risoluzione &r, const QList<std::pair<QString, QString>> &comandi, bool anticipo,
                       qint64 memoria = 0, bool conta = true)
    {
        Registra(comandi);
        prompts.messaggi.clear();
        ImpostaMemoriaImmagini(memoria);
        ImpostaDecodificheInAnticipo(anticipo);
        const qint64 anticipate = ImmaginiDecodificateInAnticipo(), decodificate = ImmaginiDecodificate();
        Disegno d;
        d.pagina = Disegna(r, d.speso, conta);
        ImpostaDecodificheInAnticipo(true);
        d.anticipate = ImmaginiDecodificateInAnticipo() - anticipate;
        d.decodificate = ImmaginiDecodificate() - decodificate;
        d.tenuti = ByteImmaginiTenute();
        for (const auto &m : prompts.messaggi)
            d.detti << m.testo;
        return d;
    }
};

// The part of a pixel of the page image at `mm` (millimetres from the sheet's corner; on the
// printer the renderers add 1 mm to each, the PDF's margins being 0).
QColor Colore(const QImage &img, const Risoluzione &r, QPointF mm)
{
    const double pxPerMm = r.uscita == Uscita::Pdf ? 50.0 / 25.4 : 96.0 / 25.4 * r.scala;
    if (r.uscita == Uscita::Pdf)
        mm += QPointF(1.0, 1.0);
    return img.pixelColor(int(mm.x() * pxPerMm), int(mm.y() * pxPerMm));
}

// Six photographs of 6000 x 4000 pixels, 60 x 40 mm each, three by two, then a picture whose
// header lies and a text: on every output each photograph is drawn where its command puts it,
// decoded at what its decoder makes there, the page's budget charged for those pixels and the
// bytes of the files; the lying one is left out and said once, naming it; the text is drawn.
TEST_F(Fotografie, PaginaDiFotografieSuOgniUscita)
{
    const QString originale = Foto(u"foto.jpg"_s, 6000, 4000);
    const qint64 byte = QFileInfo(originale).size();
    QList<std::pair<QString, QString>> comandi;
    QList<QPointF> centri; // mm
    for (int i = 0; i < 6; ++i) {
        const QString copia = dir.filePath(u"foto%1.jpg"_s.arg(i + 1));
        ASSERT_TRUE(QFile::copy(originale, copia));
        const int x = 10 + (i % 3) * 65, y = 20 + (i / 3) * 50;
        comandi << std::pair{u"Immagine"_s, u"|x1=%1|y1=%2|L=60|H=40|Percorso=%3|"_s.arg(x).arg(y).arg(copia)};
        centri << QPointF(x + 30, y + 20);
    }
    const QString bugiarda = Bugiarda(u"bugiarda.jpg"_s);
    comandi << std::pair{u"Immagine"_s, u"|x1=10|y1=130|L=60|H=40|Percorso=%1|"_s.arg(bugiarda)};
    comandi << std::pair{u"Testo"_s, u"|Testo=Dopo le foto|x1=10|y1=180|Carattere=DejaVu Sans|Altezza=20|Col=0|"_s};

    // What the JPEG decoder makes of 6000 x 4000 for the pixels each output draws 60 x 40 mm
    // at (mm x dpi / 25,4, a part of a pixel counting as one): m/8 of each side, m the least that
    // keeps both sides at least as large.
    const std::map<std::string, std::pair<QSize, QSize>> attese = {
        // drawn at        decoded at
        {"anteprima al 100 %", {{227, 152}, {750, 500}}},       // 226,8 x 151,2: 6000 / 227 = 26,4, m = 1
        {"anteprima a pagina intera", {{114, 76}, {750, 500}}}, // 113,4 x 75,6
        {"anteprima al 400 %", {{908, 605}, {1500, 1000}}},     // 907,1 x 604,7: 6000 / 908 = 6,6, m = 2
        {"bitmap a 96 dpi", {{227, 152}, {750, 500}}},
        {"PDF a 150 dpi", {{355, 237}, {750, 500}}},            // 354,3 x 236,2: 16,9, m = 1
        {"PDF a 300 dpi", {{709, 473}, {750, 500}}},            // 708,7 x 472,4: 8,5, m = 1
        {"PDF a 600 dpi", {{1418, 945}, {1500, 1000}}},         // 1417,3 x 944,9: 4,2, m = 2
        {"PDF a 1200 dpi", {{2835, 1890}, {3000, 2000}}},       // 2834,6 x 1889,8: 2,1, m = 4
    };
    const auto unita = [](qint64 n, qint64 perUnita) { return (n + perUnita - 1) / perUnita; };
    for (const Risoluzione &r : Risoluzioni()) {
        SCOPED_TRACE(r.nome);
        ASSERT_TRUE(attese.count(r.nome)) << "an output without its expected sizes";
        const auto [disegnata, decodificata] = attese.at(r.nome);
        Registra(comandi);
        prompts.messaggi.clear();
        ImpostaMemoriaImmagini(0);
        const qint64 decodificatePrima = ImmaginiDecodificate(), pixelPrima = PixelDecodificati();
        MessaggiQt qt;
        qint64 speso = 0;
        const QImage pagina = Disegna(r, speso);
        EXPECT_TRUE(MessaggiQt::righe().isEmpty()) << MessaggiQt::righe().join(u'\n').toStdString();

        // Six decodes, each at what its decoder makes; kept at what is drawn.
        EXPECT_EQ(ImmaginiDecodificate() - decodificatePrima, 6);
        EXPECT_EQ(PixelDecodificati() - pixelPrima, 6LL * decodificata.width() * decodificata.height());
        EXPECT_EQ(ByteImmaginiTenute(), 6LL * 4 * disegnata.width() * disegnata.height());
        // The budget: for each photograph its decoded pixels, the bytes of its file and its painting,
        // a unit and the pixels its 60 x 40 mm cover there (the device's on screen, at the
        // preview's 100 % on the PDF, which lays none of them); the text's 12 glyphs and its call;
        // on screen the frame where the lying one is not.
        const double pxPerMmUscita =
            r.uscita == Uscita::Pdf ? std::min(r.scala, 96.0) / 25.4 : 96.0 / 25.4 * r.scala;
        const qint64 pittura = 1
            + qint64(std::ceil(60.0 * pxPerMmUscita * 40.0 * pxPerMmUscita / double(PixelDipintiPerUnita)));
        const qint64 foto = unita(qint64(decodificata.width()) * decodificata.height(), PixelDecodificatiPerUnita)
            + unita(byte, ByteLettiPerUnita) + pittura;
        // At 400 % the text's cell (on the preview 22,388 / 20 of its size in points: 119 pixels)
        // holds an em of 102 pixels, beyond the 64 glyphs are kept at: its glyphs are filled as
        // outlines, charged by its box (its advance by its cell, from the face's own measures at a
        // 1000-pixel em) as a fill.
        qint64 contorni = 0;
        if (r.uscita == Uscita::Anteprima && r.scala == 4.0) {
            QFont faccia(u"DejaVu Sans"_s);
            faccia.setHintingPreference(QFont::PreferNoHinting);
            faccia.setPixelSize(1000);
            const QFontMetricsF mille(faccia);
            const double cella = std::round(22.388 / 72.0 * 96.0 * 4.0);
            const double em = std::floor(cella * 1000.0 / (mille.ascent() + mille.descent()) + 0.5);
            ASSERT_GT(em, 64.0);
            const double larghezza = mille.horizontalAdvance(u"Dopo le foto"_s) * em / 1000.0;
            contorni = qint64(std::ceil(larghezza * cella / double(PixelDipintiPerUnita)));
        }
        EXPECT_EQ(speso, 6 * foto + 13 + (r.uscita == Uscita::Pdf ? 0 : 3) + contorni);

        // The lying one left out and said once, naming it and the size its header claims.
        ASSERT_EQ(prompts.messaggi.size(), 1) << prompts.ultimoTesto().toStdString();
        const QString detto = prompts.messaggi.first().testo;
        EXPECT_TRUE(detto.contains(u"\"bugiarda.jpg\" misura 60000 x 60000 punti"_s)) << detto.toStdString();
        EXPECT_FALSE(detto.contains(u"non disegnata tutta"_s)) << detto.toStdString();

        // Each photograph where its command puts it: its middle shows the middle of the picture.
        for (const QPointF &c : centri) {
            const QColor colore = Colore(pagina, r, c);
            EXPECT_NEAR(colore.red(), 128, 30) << c.x() << " " << c.y();
            EXPECT_NEAR(colore.green(), 128, 30) << c.x() << " " << c.y();
            EXPECT_NEAR(colore.blue(), 64, 30) << c.x() << " " << c.y();
        }
        // The text after them is drawn: ink where it stands.
        const double pxPerMm = r.uscita == Uscita::Pdf ? 50.0 / 25.4 : 96.0 / 25.4 * r.scala;
        const double dx = r.uscita == Uscita::Pdf ? 1.0 : 0.0;
        const QRect riga(int((10 + dx) * pxPerMm), int((180 + dx) * pxPerMm), int(60 * pxPerMm), int(10 * pxPerMm));
        EXPECT_FALSE(Inchiostro(pagina, riga).isNull());
        if (r.uscita == Uscita::Pdf) {
            EXPECT_TRUE(TestoDelPdf(pdf).contains(u"Dopo le foto"_s)) << TestoDelPdf(pdf).toStdString();
        }

        // The pixels counted are those the reader makes: asked for the size drawn, its decoder's
        // image fits in the megabytes of the decoded size and not in one less.
        const qint64 byteDecodificati = 4LL * decodificata.width() * decodificata.height();
        for (const int mb : {int((byteDecodificati >> 20) + 1), int(byteDecodificati >> 20)}) {
            QImageReader::setAllocationLimit(mb);
            QImageReader lettore(originale);
            lettore.setScaledSize(disegnata);
            const QImage letta = lettore.read();
            EXPECT_EQ(letta.isNull(), mb == int(byteDecodificati >> 20)) << mb << " MB";
        }
        QImageReader::setAllocationLimit(128);
        MessaggiQt::righe().clear();
    }
}

// A picture the picture reader could not hold (here one of 16 bits a channel, with the reader's
// bound made small) is said in Italian, naming the file and its size, on every output; Qt says
// nothing on its own stream; the same picture at 8 bits a channel is drawn.
TEST_F(Fotografie, ImmagineOltreIlLettoreDettaInItaliano)
{
    QImage profonda(400, 400, QImage::Format_RGBA64);
    profonda.fill(QColor(200, 30, 30));
    const QString file16 = dir.filePath(u"profonda.png"_s);
    ASSERT_TRUE(profonda.save(file16));
    const QString file8 = dir.filePath(u"normale.png"_s);
    ASSERT_TRUE(profonda.convertToFormat(QImage::Format_RGB32).save(file8));
    for (const Risoluzione &r : Risoluzioni()) {
        SCOPED_TRACE(r.nome);
        Registra({{u"Immagine"_s, u"|x1=10|y1=20|L=40|H=40|Percorso=%1|"_s.arg(file16)},
                  {u"Immagine"_s, u"|x1=60|y1=20|L=40|H=40|Percorso=%1|"_s.arg(file8)}});
        prompts.messaggi.clear();
        ImpostaMemoriaImmagini(0);
        // 400 x 400 at 8 bytes a pixel: 1,2 MB; at 4: 0,6 MB.
        QImageReader::setAllocationLimit(1);
        MessaggiQt qt;
        qint64 speso = 0;
        const QImage pagina = Disegna(r, speso);
        QImageReader::setAllocationLimit(128);
        EXPECT_TRUE(MessaggiQt::righe().isEmpty()) << MessaggiQt::righe().join(u'\n').toStdString();
        ASSERT_EQ(prompts.messaggi.size(), 1) << prompts.ultimoTesto().toStdString();
        const QString detto = prompts.messaggi.first().testo;
        EXPECT_TRUE(detto.contains(u"\"profonda.png\" misura 400 x 400 punti"_s)) << detto.toStdString();
        EXPECT_TRUE(detto.contains(u"servirebbero 1,2 MB, oltre i 1 MB che il lettore di immagini può occupare"_s))
            << detto.toStdString();
        EXPECT_FALSE(detto.contains(u"Impossibile"_s)) << detto.toStdString();
        const QColor normale = Colore(pagina, r, {80, 40});
        EXPECT_NEAR(normale.red(), 200, 20);
        EXPECT_NEAR(normale.green(), 30, 20);
    }
}

// A page cut at its budget, with a picture under the place of its note: on every output the
// note is drawn after the page's objects, red on white.
TEST_F(Fotografie, NotaDellaPaginaTagliataSopraTutto)
{
    // A picture in a colour no part of the note has (no red, green and blue apart), over the
    // top-left of the sheet.
    QImage sotto(200, 100, QImage::Format_RGB32);
    sotto.fill(QColor(0, 160, 255));
    const QString immagine = dir.filePath(u"sotto.png"_s);
    ASSERT_TRUE(sotto.save(immagine));
    // Then five texts of 30000 characters low on the sheet (running off it), and a picture whose
    // header says 5700 x 5700 pixels (a BMP header and nothing after it): within the reader's bound
    // and a page's budget, but not within what is left of it, so the page is cut there, before it
    // is decoded.
    const QString testo = u"|Testo=%1|x1=10|y1=250|Carattere=DejaVu Sans|Altezza=8|Col=0|"_s.arg(QString(30000, u'x'));
    const QString grande = BmpSoloIntestazione(u"grande.bmp"_s, 5700, 5700);
    QList<std::pair<QString, QString>> comandi{
        {u"Immagine"_s, u"|x1=0|y1=0|L=200|H=60|Percorso=%1|"_s.arg(immagine)}};
    for (int i = 0; i < 5; ++i)
        comandi << std::pair{u"Testo"_s, testo};
    comandi << std::pair{u"Immagine"_s, u"|x1=100|y1=100|L=10|H=10|Percorso=%1|"_s.arg(grande)};
    for (const Risoluzione &r : Risoluzioni()) {
        SCOPED_TRACE(r.nome);
        Registra(comandi);
        prompts.messaggi.clear();
        qint64 unita = 0;
        const QImage pagina = Disegna(r, unita, false, u"tagliata"_s, 100);
        ASSERT_GE(prompts.messaggi.size(), 1);
        EXPECT_TRUE(prompts.messaggi.first().testo.startsWith(u"Pagina 1 non disegnata tutta"_s))
            << prompts.ultimoTesto().toStdString();
        // The note's red ink, in the band at the top of the sheet, and every pixel of its box red,
        // a blend of red and white, or white: none of the picture's blue shows through.
        QRect nota;
        const int banda = pagina.height() / 8;
        for (int y = 0; y < banda; ++y)
            for (int x = 0; x < pagina.width(); ++x) {
                const QColor c = pagina.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                    nota |= QRect(x, y, 1, 1);
            }
        ASSERT_FALSE(nota.isNull());
        EXPECT_GT(nota.width(), pagina.width() / 4);
        EXPECT_GT(nota.height(), banda / 6); // its two lines
        int altri = 0;
        for (int y = nota.top(); y <= nota.bottom(); ++y)
            for (int x = nota.left(); x <= nota.right(); ++x) {
                const QColor c = pagina.pixelColor(x, y);
                altri += !(c.red() + 8 >= c.green() && std::abs(c.green() - c.blue()) <= 30);
            }
        EXPECT_EQ(altri, 0);
        // And the picture is there, beside and below it.
        const QColor sottoNota = pagina.pixelColor(nota.left() + 2, nota.bottom() + banda / 2);
        EXPECT_LT(sottoNota.red(), 40);
        EXPECT_NEAR(sottoNota.green(), 160, 30);
        EXPECT_GT(sottoNota.blue(), 220);
    }
}

// Six different photographs, among them a picture whose header lies and one whose file is
// missing, then a text: on every output the page drawn with its pictures decoded ahead, on other
// threads, is the page drawn with each decoded when the page reaches it: the same pixels, the
// same work spent, the same boxes in the same order. Each photograph stands where its command
// puts it, and the lying one and the missing one are named in the page's one message, in command
// order.
TEST_F(Fotografie, DecodificheInAnticipoComeUnaAllaVolta)
{
    const QString bugiarda = Bugiarda(u"bugiarda.jpg"_s);
    const QString mancante = dir.filePath(u"mancante.jpg"_s);
    QList<std::pair<QString, QString>> comandi;
    QList<std::pair<QPointF, int>> foto; // the middle of each photograph (mm) and its blue
    for (int i = 0; i < 6; ++i) {
        const int blu = 10 + 46 * i;
        const QString percorso = Foto(u"foto%1.jpg"_s.arg(i + 1), 1200, 800, blu);
        const int x = 10 + (i % 3) * 65, y = 20 + (i / 3) * 50;
        comandi << std::pair{u"Immagine"_s, u"|x1=%1|y1=%2|L=60|H=40|Percorso=%3|"_s.arg(x).arg(y).arg(percorso)};
        foto << std::pair{QPointF(x + 30, y + 20), blu};
        if (i == 1)
            comandi << std::pair{u"Immagine"_s, u"|x1=10|y1=130|L=60|H=40|Percorso=%1|"_s.arg(bugiarda)};
        if (i == 3)
            comandi << std::pair{u"Immagine"_s, u"|x1=80|y1=130|L=60|H=40|Percorso=%1|"_s.arg(mancante)};
    }
    comandi << std::pair{u"Testo"_s, u"|Testo=Dopo le foto|x1=10|y1=180|Carattere=DejaVu Sans|Altezza=20|Col=0|"_s};
    for (const Risoluzione &r : Risoluzioni()) {
        SCOPED_TRACE(r.nome);
        const Disegno unaAllaVolta = DisegnaCon(r, comandi, false);
        const Disegno inAnticipo = DisegnaCon(r, comandi, true);
        EXPECT_EQ(unaAllaVolta.anticipate, 0);
        EXPECT_EQ(inAnticipo.anticipate, 6);
        EXPECT_EQ(unaAllaVolta.decodificate, 6);
        EXPECT_EQ(inAnticipo.decodificate, 6);
        ASSERT_EQ(inAnticipo.pagina.size(), unaAllaVolta.pagina.size());
        EXPECT_TRUE(inAnticipo.pagina == unaAllaVolta.pagina);
        EXPECT_EQ(inAnticipo.speso, unaAllaVolta.speso);
        EXPECT_EQ(inAnticipo.tenuti, unaAllaVolta.tenuti);
        EXPECT_EQ(inAnticipo.detti, unaAllaVolta.detti);
        // One message for the page, naming the two in command order.
        ASSERT_EQ(inAnticipo.detti.size(), 1) << inAnticipo.detti.join(u"\n---\n"_s).toStdString();
        const QString &detto = inAnticipo.detti.first();
        const qsizetype lingua = detto.indexOf(u"\"bugiarda.jpg\" misura 60000 x 60000 punti"_s);
        const qsizetype manca = detto.indexOf(mancante + u", non esiste"_s);
        EXPECT_GE(lingua, 0) << detto.toStdString();
        EXPECT_GT(manca, lingua) << detto.toStdString();
        EXPECT_TRUE(detto.contains(u"comandi non disegnati: 2."_s) || detto.contains(u"comandi non stampati: 2."_s))
            << detto.toStdString();
        for (const auto &[centro, blu] : foto) {
            const QColor colore = Colore(inAnticipo.pagina, r, centro);
            EXPECT_NEAR(colore.red(), 128, 30) << centro.x() << " " << centro.y();
            EXPECT_NEAR(colore.green(), 128, 30) << centro.x() << " " << centro.y();
            EXPECT_NEAR(colore.blue(), blu, 20) << centro.x() << " " << centro.y();
        }
    }
}

// A page cut at its budget before a picture: on every output the picture before the cut is
// decoded ahead and drawn; the ones from the cut on are neither decoded ahead nor drawn, and
// the page is cut at the same command, draws, keeps and says the same as when each picture is
// decoded when the page reaches it.
TEST_F(Fotografie, PaginaTagliataNonDecodificaInAnticipoOltre)
{
    const QString prima = Foto(u"prima.jpg"_s, 1200, 800, 200);
    const QString dopo = Foto(u"dopo.jpg"_s, 1200, 800, 30);
    // Five texts of 30000 characters spend most of the page; a picture whose header says 5700 x
    // 5700 pixels (50767 units to decode, within what a page may spend on one) does not fit in
    // what is left, so the page is cut there.
    const QString grande = BmpSoloIntestazione(u"grande.bmp"_s, 5700, 5700);
    const QString testo = u"|Testo=%1|x1=10|y1=250|Carattere=DejaVu Sans|Altezza=8|Col=0|"_s.arg(QString(30000, u'x'));
    QList<std::pair<QString, QString>> comandi{
        {u"Immagine"_s, u"|x1=10|y1=40|L=60|H=40|Percorso=%1|"_s.arg(prima)}};
    for (int i = 0; i < 5; ++i)
        comandi << std::pair{u"Testo"_s, testo};
    comandi << std::pair{u"Immagine"_s, u"|x1=100|y1=100|L=10|H=10|Percorso=%1|"_s.arg(grande)};
    comandi << std::pair{u"Immagine"_s, u"|x1=120|y1=150|L=40|H=30|Percorso=%1|"_s.arg(dopo)};
    for (const Risoluzione &r : Risoluzioni()) {
        SCOPED_TRACE(r.nome);
        const Disegno unaAllaVolta = DisegnaCon(r, comandi, false, 0, false);
        const Disegno inAnticipo = DisegnaCon(r, comandi, true, 0, false);
        EXPECT_EQ(inAnticipo.anticipate, 1);
        EXPECT_EQ(inAnticipo.decodificate, 1);
        EXPECT_EQ(unaAllaVolta.decodificate, 1);
        ASSERT_EQ(inAnticipo.pagina.size(), unaAllaVolta.pagina.size());
        EXPECT_TRUE(inAnticipo.pagina == unaAllaVolta.pagina);
        EXPECT_EQ(inAnticipo.tenuti, unaAllaVolta.tenuti);
        EXPECT_EQ(inAnticipo.detti, unaAllaVolta.detti);
        ASSERT_GE(inAnticipo.detti.size(), 1);
        EXPECT_TRUE(inAnticipo.detti.first().startsWith(u"Pagina 1 non disegnata tutta"_s))
            << inAnticipo.detti.first().toStdString();
        EXPECT_TRUE(inAnticipo.detti.first().contains(u"grande.bmp"_s)) << inAnticipo.detti.first().toStdString();
        // The first drawn, the last not: white where it would stand.
        EXPECT_NEAR(Colore(inAnticipo.pagina, r, {40, 60}).blue(), 200, 20);
        const QColor bianco = Colore(inAnticipo.pagina, r, {140, 165});
        EXPECT_GT(bianco.red(), 240);
        EXPECT_GT(bianco.green(), 240);
        EXPECT_GT(bianco.blue(), 240);
    }
}

// The pictures decoded ahead hold no more than the memory of kept pictures. On the preview at
// 100 % six photographs of 1200 x 800 drawn 60 x 40 mm (226,8 x 151,2 pixels) are decoded at a
// quarter of their side, 300 x 200, 240000 bytes each: with 600000 bytes two are decoded ahead,
// the others when the page reaches them, and each is drawn where its command puts it, as
// without decoding ahead.
TEST_F(Fotografie, DecodificheInAnticipoNellaMemoriaDelleImmagini)
{
    QList<std::pair<QString, QString>> comandi;
    QList<std::pair<QPointF, int>> foto;
    for (int i = 0; i < 6; ++i) {
        const int blu = 10 + 46 * i;
        const QString percorso = Foto(u"foto%1.jpg"_s.arg(i + 1), 1200, 800, blu);
        const int x = 10 + (i % 3) * 65, y = 20 + (i / 3) * 50;
        comandi << std::pair{u"Immagine"_s, u"|x1=%1|y1=%2|L=60|H=40|Percorso=%3|"_s.arg(x).arg(y).arg(percorso)};
        foto << std::pair{QPointF(x + 30, y + 20), blu};
    }
    const Risoluzione r = Risoluzioni().first();
    ASSERT_EQ(r.nome, "anteprima al 100 %");
    for (const qint64 memoria : {600000LL, 0LL}) {
        SCOPED_TRACE(memoria);
        const Disegno unaAllaVolta = DisegnaCon(r, comandi, false, memoria);
        const Disegno inAnticipo = DisegnaCon(r, comandi, true, memoria);
        EXPECT_EQ(inAnticipo.anticipate, memoria > 0 ? 2 : 6);
        EXPECT_EQ(inAnticipo.decodificate, 6);
        EXPECT_LE(inAnticipo.tenuti, memoria > 0 ? memoria : 6 * 227 * 152 * 4);
        EXPECT_TRUE(inAnticipo.pagina == unaAllaVolta.pagina);
        EXPECT_EQ(inAnticipo.speso, unaAllaVolta.speso);
        for (const auto &[centro, blu] : foto)
            EXPECT_NEAR(Colore(inAnticipo.pagina, r, centro).blue(), blu, 20) << centro.x() << " " << centro.y();
    }
}

// A picture mostly off the sheet is charged for what it paints, the part on the sheet: a photograph
// laid 20 x 20 metres from far above and to the left, whose last 210 x 297 mm cover the sheet, costs
// on every output about what a picture the size of the sheet costs, and the page is drawn whole,
// the text after it too. Charged for its whole area, it would run out a page's budget a hundred
// times over.
TEST_F(Fotografie, ImmagineQuasiTuttaFuoriDalFoglioContaQuelCheDipinge)
{
    const QString percorso = Foto(u"grande.jpg"_s, 400, 400);
    const QList<std::pair<QString, QString>> comandi = {
        {u"Immagine"_s, u"|x1=-19790|y1=-19703|L=20000|H=20000|Percorso=%1|"_s.arg(percorso)},
        {u"Testo"_s, u"|Testo=Fine|x1=20|y1=250|Carattere=DejaVu Sans|Altezza=40|Col=0|Angolo=0|Grassetto=False|"
                     u"Sottolineato=False|Barrato=False|Corsivo=False|Opaco=True|ColoreOpaco=16777215|NCar=0|"_s}};
    for (const Risoluzione &r : Risoluzioni()) {
        SCOPED_TRACE(r.nome);
        const Disegno d = DisegnaCon(r, comandi, true);
        EXPECT_TRUE(d.detti.isEmpty()) << d.detti.join(u'\n').toStdString();
        // The sheet at the preview's 100 % (the printer and the PDF are charged so), at the zoom on the
        // preview, in pixels of 4096 to a unit; the file and the decoding besides, a few units.
        const double zoom = r.uscita == Uscita::Anteprima ? r.scala : 1.0;
        const double foglio = 794.0 * zoom * 1123.0 * zoom / double(PixelDipintiPerUnita);
        EXPECT_GT(d.speso, foglio * 0.9);
        EXPECT_LT(d.speso, foglio * 1.1 + 1000);
        // The photograph's last part over the sheet (red and green near their most), and the text.
        const QColor angolo = Colore(d.pagina, r, {200, 280});
        EXPECT_GT(angolo.red(), 200);
        EXPECT_GT(angolo.green(), 200);
        int scuri = 0;
        for (double y = 250; y < 266; y += 0.5)
            for (double x = 20; x < 60; x += 0.5)
                scuri += qGray(Colore(d.pagina, r, {x, y}).rgb()) < 80;
        EXPECT_GT(scuri, 10);
    }
}

} // namespace
