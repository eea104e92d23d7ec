// A picture reaches a page only once it decodes whole. Printed to a PDF by quadrel-host, a
// document whose picture is no picture or is cut short says so, in Italian, naming the file, and
// ends with status 2; a good one is in the PDF. The host's own product picture is drawn whatever
// lies under its file name.
#include "ImmaginiDiProva.h"
#include "OspiteInProcesso.h"
#include "TipiModelloOspite.h"

#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "ImmaginiLette.h"

#include "platform/Prompts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace immaginidiprova;

namespace {

// The images a PDF holds, as poppler's pdfimages lists them; -1 without it.
int ImmaginiNelPdf(const QString &pdf)
{
    const QString pdfimages = QStandardPaths::findExecutable(u"pdfimages"_s);
    if (pdfimages.isEmpty())
        return -1;
    QProcess p;
    p.start(pdfimages, {u"-list"_s, pdf});
    if (!p.waitForFinished(-1))
        return -2;
    // Two lines of heading, then one line an image.
    const QStringList righe = QString::fromLocal8Bit(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return int(righe.size()) - 2;
}

TEST(ImmaginiIntere, LaStampaSuPdfDiceLImmagineCheNonSiDecodifica)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(u"uscita.pdf"_s);
    for (const CasoImmagine &c : Casi()) {
        SCOPED_TRACE(c.nome);
        const QString file = dir.filePath(QString::fromUtf8(c.file));
        ASSERT_NO_FATAL_FAILURE(ScriviFile(file, c.contenuto));
        const QByteArray modello = "OGGETTO  : \r\nImmagine\r\nSPECIFICA: \r\n|x1=10|y1=20|L=40|H=40|Percorso="
            + file.toLocal8Bit() + "|\r\n";
        ASSERT_NO_FATAL_FAILURE(ScriviFile(dir.filePath(u"prova.QTZ"_s), modello));
        QFile::remove(pdf);
        const EsitoOspite e = EseguiOspite(dir, {u"--pdf"_s, pdf, dir.filePath(u"prova.QTZ"_s)});
        EXPECT_GT(QFile(pdf).size(), 0);
        if (c.buona) {
            EXPECT_EQ(e.uscita, 0) << e.errori.toStdString();
            EXPECT_TRUE(e.errori.isEmpty()) << e.errori.toStdString();
            const int immagini = ImmaginiNelPdf(pdf);
            if (immagini != -1) {
                EXPECT_EQ(immagini, 1);
            }
            continue;
        }
        EXPECT_EQ(e.uscita, 2) << e.errori.toStdString();
        EXPECT_TRUE(e.errori.contains(u"Errore nella stampa dell'Immagine specificata: "_s + file))
            << e.errori.toStdString();
        // One cause, one wording: what the chooser says of the file is what the print says.
        const QString scelta = ImmagineDaScegliere(file).errore;
        for (const QString &causa : {u"il file è vuoto"_s, u"il file finisce prima della fine dell'immagine"_s}) {
            EXPECT_EQ(scelta.contains(causa), e.errori.contains(causa))
                << scelta.toStdString() << "\n" << e.errori.toStdString();
        }
        // Its reason in Italian, not the decoder's English.
        EXPECT_FALSE(e.errori.contains(u"Unable"_s) || e.errori.contains(u"error"_s) || e.errori.contains(u"image"_s))
            << e.errori.toStdString();
        const int immagini = ImmaginiNelPdf(pdf);
        if (immagini != -1) {
            EXPECT_EQ(immagini, 0);
        }
    }
}

// What lies under the name of the host's product picture (no picture, one cut short, another
// picture) is never drawn in its place: the host's own carton is, without a word.
TEST(ImmaginiIntere, LImmagineDelProdottoEQuellaDellOspite)
{
    ScriptedPrompts prompts;
    Prompts::setInstance(&prompts);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    const bool haCache = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", dir.filePath(u"cache"_s).toLocal8Bit());
    const QString cartella = dir.filePath(u"cache/quadrel-host"_s);
    ASSERT_TRUE(QDir().mkpath(cartella));
    RegistraImmaginiProdotto();
    for (const CasoImmagine &c : Casi()) {
        SCOPED_TRACE(c.nome);
        for (const QString &f : QDir(cartella).entryList(QDir::Files))
            QFile::remove(QDir(cartella).filePath(f));
        ASSERT_NO_FATAL_FAILURE(ScriviFile(QDir(cartella).filePath(u"quadrel-prodotto-1.bmp"_s), c.contenuto));
        clsModStampa cls;
        QImage img(400, 300, QImage::Format_RGB32);
        img.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        QString tipo = u"Immagine Prodotto"_s, specifica = u"|x1=10|y1=10|L=60|H=40|N=1|"_s;
        cls.Pic_VisualizzaOggetto(tipo, specifica, true);
        cls.dati().ImpostaUscita(nullptr);
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        prompts.messaggi.clear();
        // The brown carton (pixel 60, 125 of 240 x 160 over 60 x 40 mm at 96 dpi).
        const double k = 96 / 25.4;
        const QColor colore = img.pixelColor(int((10 + 60 * 60.0 / 240) * k), int((10 + 40 * 125.0 / 160) * k));
        EXPECT_LT(std::abs(colore.red() - 200) + std::abs(colore.green() - 140) + std::abs(colore.blue() - 60), 30)
            << colore.name().toStdString();
    }
    haCache ? qputenv("XDG_CACHE_HOME", cache) : qunsetenv("XDG_CACHE_HOME");
    Prompts::setInstance(nullptr);
}

} // namespace
