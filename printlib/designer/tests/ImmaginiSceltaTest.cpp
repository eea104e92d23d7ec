// A picture is refused where it is chosen when it is none the pages can draw whole (an empty
// file, bytes of no format, text, a picture cut short), in words of choosing, never of printing;
// what is taken is drawn without a word. For the "Immagine" object and for the picture that
// fills a surface.
#include "FinestraDiProva.h"
#include "ApplicaDialoghi.h"
#include "EsportaBMP.h"
#include "ImmaginiDiProva.h"
#include "ImmaginiLette.h"
#include "MotiviBitmap.h"
#include "StiliPredefiniti.h"
#include "TipoSuperficie.h"
#include "TipoTesto.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>


using namespace Qt::StringLiterals;

namespace {

using namespace immaginidiprova;

// A refusal where a picture is chosen speaks of the file, in Italian: not of printing, not in
// the decoder's English.
bool ParoleDiScelta(const QString &t)
{
    return !t.contains(u"stampa"_s, Qt::CaseInsensitive) && !t.contains(u"Unable"_s) && !t.contains(u"error"_s)
        && !t.contains(u"image"_s);
}

class ImmaginiScelte : public DialogoDiProva
{
protected:
    QString Scrivi(const CasoImmagine &c)
    {
        const QString p = dir.filePath(QString::fromUtf8(c.file));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.contenuto);
        return p;
    }
    QTemporaryDir dir;
};

TEST_F(ImmaginiScelte, OggettoImmagine)
{
    for (const CasoImmagine &c : Casi()) {
        SCOPED_TRACE(c.nome);
        const QString file = Scrivi(c);
        Comandi().clear();
        prompts.messaggi.clear();
        TipoTesto d(cls);
        d.setWindowTitle(u"Inserisci Immagine"_s);
        d.ImpostaModo(ModoDialogo::DiInserimento(u"Immagine"_s));
        d.LayoutPerTipo(u"Immagine"_s);
        d.Text1->setText(file);
        d.Text3->setText(u"10"_s);
        d.Text4->setText(u"10"_s);
        d.Text5->setText(u"20"_s);
        d.Text6->setText(u"20"_s);
        d.show();
        d.Command1->click();
        if (!c.buona) {
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_TRUE(prompts.ultimoTesto().startsWith(u"Il File Immagine specificato non è un'immagine leggibile"_s))
                << prompts.ultimoTesto().toStdString();
            EXPECT_PRED1(ParoleDiScelta, prompts.ultimoTesto());
            EXPECT_TRUE(Comandi().isEmpty());
            EXPECT_TRUE(d.isVisible());
            continue;
        }
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        ASSERT_EQ(Comandi().size(), 1);
        EXPECT_TRUE(Comandi().at(0).StringaComando.contains(u"|Percorso="_s + file + u'|'));
        // Drawn on a page of its own, without a word: red where it lies (10 to 30 mm).
        clsModStampa pagina;
        pagina.Anteprima(true);
        pagina.AggiungiClasseComando(u"Immagine"_s, Comandi().at(0).StringaComando);
        pagina.NewPage();
        const QImage foglio = ImmaginePagina(pagina, 1, QSize(595, 842), 72.0);
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        const double pxMm = 72.0 / 25.4;
        EXPECT_TRUE(Rosso(foglio.pixel(int(12 * pxMm), int(12 * pxMm)))) << std::hex << foglio.pixel(int(12 * pxMm), int(12 * pxMm));
        EXPECT_EQ(foglio.pixel(int(35 * pxMm), int(35 * pxMm)), qRgb(255, 255, 255));
    }
}

TEST_F(ImmaginiScelte, CampituraImmagine)
{
    for (const CasoImmagine &c : Casi()) {
        SCOPED_TRACE(c.nome);
        const QString file = Scrivi(c);
        prompts.messaggi.clear();
        prompts.dialoghi.clear();
        TipoSuperficie d(cls);
        d.ImpostaModo(ModoDialogo::DiInserimento(u"Superficie"_s));
        d.LayoutPerTipo(u"Superficie"_s);
        d.MostraPredefiniti(StiliPredefiniti{});
        prompts.nomiFile = {file}; // then the dialog again, cancelled
        d.List2->setCurrentRow(8);
        if (!c.buona) {
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_TRUE(prompts.ultimoTesto().startsWith(u"Impossibile caricare l'immagine: il file \"%1\" non è "
                                                         u"un'immagine leggibile"_s.arg(file)))
                << prompts.ultimoTesto().toStdString();
            EXPECT_PRED1(ParoleDiScelta, prompts.ultimoTesto());
            EXPECT_EQ(prompts.dialoghi.size(), 2);
            EXPECT_EQ(d.MotivoCorrente(), 0);
            continue;
        }
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        ASSERT_NE(d.MotivoCorrente(), 0);
        EXPECT_TRUE(Rosso(MotivoRegistrato(d.MotivoCorrente()).pixel(2, 2)));
    }
}

// A DXF holds no pictures: its export neither reads them nor speaks of them, whatever their files
// hold (missing, empty, no picture, a good one), and says only what it exported.
TEST_F(ImmaginiScelte, IlDxfNonLeggeLeImmagini)
{
    clsModStampa doc;
    doc.Anteprima(true);
    doc.AggiungiClasseComando(u"Linea"_s, u"|x1=10|y1=10|x2=100|y2=10|Col=0|TipoCont=0|SpesCont=0|"_s);
    QStringList file{dir.filePath(u"manca.bmp"_s)};
    for (const CasoImmagine &c : Casi())
        file << Scrivi(c);
    for (const QString &f : std::as_const(file))
        doc.AggiungiClasseComando(u"Immagine"_s, u"|x1=10|y1=20|L=20|H=20|Percorso=%1|"_s.arg(f));
    doc.NewPage();
    const qint64 decodificate = ImmaginiDecodificate();
    prompts.messaggi.clear();
    prompts.nomeFile(dir.filePath(u"uscita.dxf"_s));
    prompts.rispondi(Risposta::No); // do not open it
    doc.CreaDXF();
    ASSERT_EQ(prompts.messaggi.size(), 1) << prompts.messaggi.value(0).testo.toStdString();
    EXPECT_TRUE(prompts.ultimoTesto().startsWith(u"Il contenuto delle N= 1 pagine, è stato esportato"_s))
        << prompts.ultimoTesto().toStdString();
    EXPECT_TRUE(prompts.ultimoTesto().contains(u"%1 Immagine"_s.arg(file.size()))) << prompts.ultimoTesto().toStdString();
    EXPECT_EQ(ImmaginiDecodificate(), decodificate);
    EXPECT_TRUE(QFileInfo(dir.filePath(u"uscita.dxf"_s)).size() > 0);
}

} // namespace
