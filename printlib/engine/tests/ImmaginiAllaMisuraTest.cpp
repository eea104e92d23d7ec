// Pictures held at the size they are drawn: a picture is decoded at no more pixels than its
// output draws it at (its millimetres times the output's resolution: the preview at its zoom,
// the bitmap, the PDF at the printer's dots per inch), and what is drawn is still the picture.
// Counted in bytes held and read back from the files, never timed.
#include "AmbienteTest.h"
#include "DispatchComandi.h"
#include "ImmaginiLette.h"
#include "LetturaStampa.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

// The pictures a PDF holds, as its own list gives them: width and height of each one shown,
// and the objects they are.
struct ImmaginiPdf
{
    QList<QSize> mostrate;
    QSet<QString> oggetti;
};

ImmaginiPdf ElencoImmaginiPdf(const QString &pdf)
{
    QProcess elenco;
    elenco.start(u"pdfimages"_s, {u"-list"_s, pdf});
    EXPECT_TRUE(elenco.waitForFinished(-1));
    ImmaginiPdf r;
    for (const QString &riga : QString::fromLatin1(elenco.readAllStandardOutput()).split(u'\n')) {
        const QStringList c = riga.simplified().split(u' ');
        if (c.size() > 11 && c.at(2) == u"image"_s) {
            r.mostrate << QSize(c.at(3).toInt(), c.at(4).toInt());
            r.oggetti.insert(c.at(10) + u' ' + c.at(11));
        }
    }
    return r;
}

class ImmaginiAllaMisura : public ProvaStampa
{
protected:
    void TearDown() override
    {
        ImpostaMemoriaImmagini(0);
        ProvaStampa::TearDown();
    }

    // A picture of w x h whose red grows from left to right and green from top to bottom, so
    // that any part of it drawn anywhere tells which part of the picture it is.
    QString Sfumatura(const QString &nome, int w, int h)
    {
        QImage img(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.setPixel(x, y, qRgb(x * 255 / (w - 1), y * 255 / (h - 1), 64));
        const QString percorso = dir.filePath(nome);
        EXPECT_TRUE(img.save(percorso));
        return percorso;
    }

};

// The pixels of `img` inside `riquadro` (its border left out, where the picture meets the page)
// that differ from the picture's gradient at that place by more than `tolleranza`; a mirrored
// picture runs its red from right to left.
int PixelSbagliati(const QImage &img, const QRect &riquadro, bool specchiata, int tolleranza)
{
    int sbagliati = 0;
    for (int y = riquadro.top() + 1; y < riquadro.bottom(); ++y)
        for (int x = riquadro.left() + 1; x < riquadro.right(); ++x) {
            double fx = (x - riquadro.left() + 0.5) / riquadro.width();
            const double fy = (y - riquadro.top() + 0.5) / riquadro.height();
            if (specchiata)
                fx = 1.0 - fx;
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - fx * 255) > tolleranza || std::abs(c.green() - fy * 255) > tolleranza
                || std::abs(c.blue() - 64) > tolleranza)
                ++sbagliati;
        }
    return sbagliati;
}

// A picture of 600 x 600 pixels held at the pixels its output draws it at, on every output:
// a part of a pixel counts as one, a picture drawn larger than itself keeps its own size. The
// picture drawn still shows its gradient in place, neither turned nor mirrored nor cut.
TEST_F(ImmaginiAllaMisura, TenutaAllaMisuraDisegnata)
{
    const QString percorso = Sfumatura(u"sfumatura.png"_s, 600, 600);
    enum Uscita { Bitmap, Pdf };
    const struct
    {
        const char *nome;
        Uscita uscita;
        double scala; // of the preview; the PDF's dots per inch
        double l, h;  // millimetres; both 0 draw the picture at its own size as the screen shows it
        QSize tenuta; // pixels held: millimetres x dpi / 25.4, rounded up, at most 600
    } casi[] = {
        {"anteprima al 100 %, 10 x 10 mm", Bitmap, 1.0, 10, 10, {38, 38}},       // 37.8
        {"anteprima al 100 %, 20 x 5 mm", Bitmap, 1.0, 20, 5, {76, 19}},         // 75.6 x 18.9
        {"anteprima al 50 %, 10 x 10 mm", Bitmap, 0.5, 10, 10, {19, 19}},        // 18.9
        {"anteprima al 100 %, 180 x 180 mm", Bitmap, 1.0, 180, 180, {600, 600}}, // 680.3: its own
        // its own 600 pixels at the screen's dots per inch, shown at half: below
        {"anteprima al 50 %, misura propria", Bitmap, 0.5, 0, 0, {}},
        {"anteprima al 100 %, specchiata", Bitmap, 1.0, -20, 5, {76, 19}},
        {"PDF a 1200 dpi, 10 x 10 mm", Pdf, 1200, 10, 10, {473, 473}},           // 472.4
        {"PDF a 300 dpi, 20 x 5 mm", Pdf, 300, 20, 5, {237, 60}},                // 236.2 x 59.1
        {"PDF a 300 dpi, 80 x 80 mm", Pdf, 300, 80, 80, {600, 600}},             // 944.9: its own
    };
    // The pixels of the screen's millimetre: a picture drawn at its own size spans its pixels
    // at this resolution.
    const QScreen *schermo = QGuiApplication::primaryScreen();
    const double dpiSchermo = schermo && schermo->logicalDotsPerInchX() > 0 ? schermo->logicalDotsPerInchX() : 96.0;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const bool propria = c.l == 0 && c.h == 0;
        const double lato = 600 * 96.0 / dpiSchermo * c.scala;
        const QSize tenuta = propria ? QSize(int(std::ceil(lato - 1e-6)), int(std::ceil(lato - 1e-6))) : c.tenuta;
        ImpostaMemoriaImmagini(0);
        Registra({{u"Immagine"_s,
                   u"|x1=25|y1=25|L=%1|H=%2|Percorso=%3|"_s.arg(c.l).arg(c.h).arg(percorso)}});
        prompts.messaggi.clear();
        const bool specchiata = c.l < 0;
        if (c.uscita == Bitmap) {
            const QImage pagina = SuBitmap(1, c.scala);
            EXPECT_EQ(ByteImmaginiTenute(), 4LL * tenuta.width() * tenuta.height());
            // Where it is drawn and how large: its millimetres at 96 dpi and the zoom, or its
            // own 600 pixels at the zoom.
            const QRect riquadro = Inchiostro(pagina);
            ASSERT_FALSE(riquadro.isNull());
            const double pxPerMm = 96.0 / 25.4 * c.scala;
            EXPECT_NEAR(riquadro.width(), propria ? lato : std::fabs(c.l) * pxPerMm, 2.0);
            EXPECT_NEAR(riquadro.height(), propria ? lato : c.h * pxPerMm, 2.0);
            EXPECT_EQ(PixelSbagliati(pagina, riquadro, specchiata, 24), 0);
        } else {
            cls.dati().stampante.setResolution(int(c.scala));
            ASSERT_TRUE(StampaPagine(cls, 1, 1));
            EXPECT_EQ(ByteImmaginiTenute(), 4LL * c.tenuta.width() * c.tenuta.height());
            // The PDF holds the picture at those pixels, and shows its gradient in place.
            const ImmaginiPdf immagini = ElencoImmaginiPdf(pdf);
            ASSERT_EQ(immagini.mostrate.size(), 1);
            EXPECT_EQ(immagini.mostrate.at(0), c.tenuta);
            const QImage pagina = PdfComeBitmap(pdf, dir.filePath(u"pagina"_s), 150);
            const QRect riquadro = Inchiostro(pagina);
            ASSERT_FALSE(riquadro.isNull());
            EXPECT_NEAR(riquadro.width(), std::fabs(c.l) * 150 / 25.4, 2.0);
            EXPECT_NEAR(riquadro.height(), c.h * 150 / 25.4, 2.0);
            EXPECT_EQ(PixelSbagliati(pagina, riquadro, specchiata, 24), 0);
        }
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    }
}

// The document made small: twelve pages rotating over three large pictures drawn small,
// shown and printed. Each is decoded once for each output and held at what that output draws,
// the PDF embeds each once, and what the document holds is the pixels drawn, whatever the number
// of pages.
TEST_F(ImmaginiAllaMisura, DocumentoDiMoltePagineTieneIlDisegnato)
{
    QStringList file;
    for (int i = 0; i < 3; ++i)
        file << Sfumatura(u"grande%1.png"_s.arg(i), 600 + i, 600);
    ImpostaMemoriaImmagini(0);
    QList<std::pair<QString, QString>> comandi;
    for (int p = 0; p < 12; ++p) {
        if (p > 0)
            comandi << std::pair{u"New Page"_s, QString()};
        comandi << std::pair{u"Immagine"_s, u"|x1=10|y1=10|L=10|H=10|Percorso="_s + file.at(p % 3) + u"|"_s};
    }
    Registra(comandi);
    prompts.messaggi.clear();
    const qint64 prima = ImmaginiDecodificate();
    for (qint32 p = 1; p <= 12; ++p)
        SuBitmap(p);
    // 10 mm at 96 dpi: 38 x 38 pixels of each.
    EXPECT_EQ(ByteImmaginiTenute(), 3 * 38 * 38 * 4);
    cls.dati().stampante.setResolution(300);
    ASSERT_TRUE(StampaPagine(cls, 1, 12));
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    EXPECT_EQ(ImmaginiDecodificate() - prima, 3 + 3);
    // And 119 x 119 at 300 dpi beside them.
    EXPECT_EQ(ByteImmaginiTenute(), 3 * 38 * 38 * 4 + 3 * 119 * 119 * 4);
    const ImmaginiPdf immagini = ElencoImmaginiPdf(pdf);
    EXPECT_EQ(immagini.mostrate.size(), 12);
    EXPECT_EQ(immagini.oggetti.size(), 3);
    for (const QSize &m : immagini.mostrate)
        EXPECT_EQ(m, QSize(119, 119));
}

} // namespace
