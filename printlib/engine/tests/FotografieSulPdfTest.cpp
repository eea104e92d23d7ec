// A page of a camera's large, grainy photographs printed to the PDF at every print quality: the
// PDF holds each picture once and lays no pixels of its own, so each painting there is charged the
// pixels it covers at the preview's 100 %, and the page prints whole at 1200 dpi as at 150.
// Counted (units of the page's budget), never timed.
#include "AmbienteTest.h"
#include "ImmaginiLette.h"
#include "LavoroPagina.h"
#include "LetturaStampa.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

class FotografieSulPdf : public ProvaStampa
{
protected:
    void TearDown() override
    {
        ImpostaMemoriaImmagini(0);
        ProvaStampa::TearDown();
    }

    // A camera's photograph of w x h, blue `blu`: smooth light with a fine grain over it, at quality
    // 92, as a camera's JPEG of that size weighs (some megabytes).
    QString FotoGranulosa(const QString &nome, int w, int h, int blu)
    {
        QImage img(w, h, QImage::Format_RGB32);
        quint32 seme = 7;
        for (int y = 0; y < h; ++y) {
            QRgb *riga = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < w; ++x) {
                seme = seme * 1103515245u + 12345u;
                const int n = int((seme >> 16) % 41u) - 20;
                riga[x] =
                    qRgb(qBound(0, x * 255 / w + n, 255), qBound(0, y * 255 / h + n, 255), qBound(0, blu + n, 255));
            }
        }
        const QString percorso = dir.filePath(nome);
        QImageWriter scrittore(percorso, "jpeg");
        scrittore.setQuality(92);
        EXPECT_TRUE(scrittore.write(img));
        return percorso;
    }
};

// The print qualities the class offers, from draft to high, each with its dots per inch.
QList<int> RisoluzioniDiStampa()
{
    QList<int> r;
    for (short q = short(QualitàDiStampa::Bozza); q >= short(QualitàDiStampa::AltaRisoluzione); --q) {
        clsModStampa c;
        c.PrintQuality(QualitàDiStampa(q));
        r << c.dati().stampante.resolution();
    }
    return r;
}

// Units of a painting that covers w x h millimetres of the sheet on the PDF: one, and one for each
// PixelDipintiPerUnita (a part counting as one) of the pixels they cover at the preview's 100 %.
qint64 PitturaSulPdf(double wMm, double hMm)
{
    const double pxPerMm = 96.0 / 25.4;
    return 1 + qint64(std::ceil(wMm * pxPerMm * hMm * pxPerMm / double(PixelDipintiPerUnita)));
}

// Three photographs of 5700 x 5700 pixels, 150 mm wide and high, laid over each other down the
// sheet, then a text: printed at every print quality the page is whole, the budget charged each
// photograph's decoding (at 1200 dpi all of its pixels), the bytes of its file and its painting,
// counted at the preview's 100 % whatever the printer's resolution; each photograph shows where it
// is not covered, and the text is printed.
TEST_F(FotografieSulPdf, TreFotoGrandiInteraAOgniRisoluzione)
{
    const int blu[3] = {40, 130, 220};
    const double y[3] = {10.0, 70.0, 130.0};
    QList<std::pair<QString, QString>> comandi;
    qint64 byteFile = 0;
    for (int i = 0; i < 3; ++i) {
        const QString foto = FotoGranulosa(u"foto%1.jpg"_s.arg(i + 1), 5700, 5700, blu[i]);
        byteFile += (QFileInfo(foto).size() + ByteLettiPerUnita - 1) / ByteLettiPerUnita;
        comandi << std::pair{u"Immagine"_s, u"|x1=30|y1=%1|L=150|H=150|Percorso=%2|"_s.arg(y[i]).arg(foto)};
    }
    comandi << std::pair{u"Testo"_s, u"|Testo=Dopo le foto|x1=10|y1=2|Carattere=DejaVu Sans|Altezza=10|Col=0|"_s};
    const qint64 pitture = 3 * PitturaSulPdf(150.0, 150.0);

    for (const int dpi : RisoluzioniDiStampa()) {
        SCOPED_TRACE("PDF a " + std::to_string(dpi) + " dpi");
        Registra(comandi);
        prompts.messaggi.clear();
        ImpostaMemoriaImmagini(0);
        QFile::remove(pdf);
        const qint64 pixelPrima = PixelDecodificati();
        qint64 speso = 0;
        {
            BilancioLavoro bilancio(LavoroPaginaMassimo);
            cls.dati().stampante.setResolution(dpi);
            EXPECT_TRUE(StampaPagine(cls, 1, 1));
            speso = bilancio.speso();
        }
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        // At 1200 dpi 150 mm are 7087 pixels: the decoder gives all of the picture's 5700 x 5700;
        // below, what it makes for the pixels drawn.
        const qint64 decodificati = PixelDecodificati() - pixelPrima;
        if (150.0 * dpi / 25.4 >= 5700.0) {
            EXPECT_EQ(decodificati, 3LL * 5700 * 5700);
        }
        const qint64 decodifica = 3 * ((decodificati / 3 + PixelDecodificatiPerUnita - 1) / PixelDecodificatiPerUnita);
        // The text's 12 glyphs and its call.
        EXPECT_EQ(speso, decodifica + byteFile + pitture + 13) << decodifica << " " << byteFile << " " << pitture;
        EXPECT_LE(speso, LavoroPaginaMassimo);

        // Each photograph shows in the part of it nothing covers (read back at 50 dpi, the printer's
        // 1 mm shift added): its blue, the light of its middle from left to right.
        const QImage pagina = PdfComeBitmap(pdf, dir.filePath(u"pagina"_s), 50);
        for (int i = 0; i < 3; ++i) {
            const double yMm = (i < 2 ? y[i] + 30.0 : y[i] + 75.0) + 1.0;
            const QColor c = pagina.pixelColor(int((30.0 + 75.0 + 1.0) * 50.0 / 25.4), int(yMm * 50.0 / 25.4));
            SCOPED_TRACE(i + 1);
            EXPECT_NEAR(c.blue(), blu[i], 30);
            EXPECT_NEAR(c.red(), 128, 30);
        }
        EXPECT_TRUE(TestoDelPdf(pdf).contains(u"Dopo le foto"_s)) << TestoDelPdf(pdf).toStdString();
    }
}

// The same page printed again at 1200 dpi with its pictures kept from the first print: whole again,
// the kept pictures given to the output never charged more than decoding them afresh.
TEST_F(FotografieSulPdf, TreFotoGrandiStampateDueVolte)
{
    QList<std::pair<QString, QString>> comandi;
    for (int i = 0; i < 3; ++i) {
        const QString foto = FotoGranulosa(u"foto%1.jpg"_s.arg(i + 1), 5700, 5700, 60 * i + 40);
        comandi << std::pair{u"Immagine"_s, u"|x1=30|y1=%1|L=150|H=150|Percorso=%2|"_s.arg(10 + 60 * i).arg(foto)};
    }
    comandi << std::pair{u"Testo"_s, u"|Testo=Dopo le foto|x1=10|y1=2|Carattere=DejaVu Sans|Altezza=10|Col=0|"_s};
    Registra(comandi);
    ImpostaMemoriaImmagini(0);
    cls.dati().stampante.setResolution(1200);
    qint64 speso[2] = {0, 0};
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta + 1);
        prompts.messaggi.clear();
        QFile::remove(pdf);
        {
            BilancioLavoro bilancio(LavoroPaginaMassimo);
            EXPECT_TRUE(StampaPagine(cls, 1, 1));
            speso[volta] = bilancio.speso();
        }
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        EXPECT_TRUE(TestoDelPdf(pdf).contains(u"Dopo le foto"_s)) << TestoDelPdf(pdf).toStdString();
    }
    EXPECT_LE(speso[1], speso[0]);
}

} // namespace
