// Picture fills of surfaces: what a file or another program's clipboard brings back never
// names a picture of this session, every other fill draws as it did, and the picture keeps
// its size on the sheet whatever the zoom and the output.
#include "AmbienteTest.h"
#include "DispatchComandi.h"
#include "EsportaBMP.h"
#include "FileModello.h"
#include "LetturaStampa.h"
#include "MotiviBitmap.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using lettura::ProvaStampa;

constexpr QRgb Blu = qRgb(0, 0, 255);
constexpr QRgb Rosso = qRgb(255, 0, 0);

QImage Tinta(QRgb colore)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(colore);
    return img;
}

int Conta(const QImage &img, QRgb colore)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == colore;
    return n;
}

QString Superficie(int campitura, qint32 motivo)
{
    QString s = QStringLiteral("|nVert=4|x1=10|y1=10|x2=60|y2=10|x3=60|y3=50|x4=10|y4=50|Col=0|TipoCont=0|"
                               "SpesCont=0,5|Campitura=%1|ColCamp=16711680|")
                    .arg(campitura);
    if (campitura == 8)
        s += QStringLiteral("hBrush=%1|").arg(motivo);
    return s;
}

// `specifica` written to a template file and read back, as the reader hands it to the page.
QString RiletteDaFile(const QString &specifica, const QString &tipo = QStringLiteral("Superficie"))
{
    ModelloLetto m;
    m.pagine.append(std::make_shared<ClsPagina>());
    m.pagine[0]->Comandi = {{QStringLiteral("New Page"), QString()}, {tipo, specifica}};
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QString errore;
    EXPECT_TRUE(ScriviModello(b, m.stampante, m.stili, m.pagine, &errore)) << errore.toStdString();
    b.close();
    b.open(QIODevice::ReadOnly);
    const EsitoLettura letto = LeggiFileModello(b, StiliPredefiniti{}, {});
    EXPECT_TRUE(letto.modello.has_value()) << letto.descrizione.toStdString();
    if (!letto.modello || letto.modello->pagine.isEmpty() || letto.modello->pagine[0]->Comandi.size() < 2)
        return {};
    return letto.modello->pagine[0]->Comandi.at(1).StringaComando;
}

class MotiviCampitura : public ProvaStampa
{
protected:
    QImage Disegna(const QString &specifica)
    {
        QString s = specifica;
        return ProvaStampa::Disegna(QStringLiteral("Superficie"), s, true, 300, 240);
    }
    int MessaggiSulMotivo() const
    {
        int n = 0;
        for (const auto &m : prompts.messaggi)
            n += m.testo.contains(QStringLiteral("senza campitura"));
        return n;
    }
};

// Every fill code through a file: the same drawing as before, except the picture, which the
// file never held: the surface then draws without it (never with a picture chosen since) and
// says so once.
TEST_F(MotiviCampitura, OgniCampituraRiletta)
{
    const qint32 blu = RegistraMotivo(Tinta(Blu));
    for (int campitura = -1; campitura <= 8; ++campitura) {
        SCOPED_TRACE(campitura);
        prompts.messaggi.clear();
        cls.dati().erroriMostrati.clear();
        const QString scritta = Superficie(campitura, blu);
        const QImage prima = Disegna(scritta);
        const QString letta = RiletteDaFile(scritta);
        ASSERT_FALSE(letta.isEmpty());
        // Another picture chosen after the file was read.
        const qint32 rosso = RegistraMotivo(Tinta(Rosso));
        const QImage dopo = Disegna(letta);
        const QImage ancora = Disegna(letta);
        if (campitura != 8) {
            EXPECT_EQ(letta, scritta);
            EXPECT_EQ(dopo, prima);
            EXPECT_EQ(MessaggiSulMotivo(), 0);
        } else {
            EXPECT_GT(Conta(prima, Blu), 1000);
            EXPECT_EQ(Conta(dopo, Blu), 0);
            EXPECT_EQ(Conta(dopo, Rosso), 0);
            EXPECT_EQ(Conta(ancora, Rosso), 0);
            EXPECT_EQ(MessaggiSulMotivo(), 1); // once, not at each repaint
            // Read again and saved again, it still names no picture of this session.
            EXPECT_EQ(Conta(Disegna(RiletteDaFile(letta)), Rosso), 0);
        }
        RilasciaMotivo(rosso);
    }
    // A fill left without a picture (the file dialog cancelled) is what the user chose: no word.
    prompts.messaggi.clear();
    cls.dati().erroriMostrati.clear();
    Disegna(RiletteDaFile(Superficie(8, 0)));
    EXPECT_EQ(MessaggiSulMotivo(), 0);
    RilasciaMotivo(blu);
}

// A template saved with a picture fill and opened again in the same run: what is said is what
// happened, the file does not keep the picture, and nothing about another session of work.
TEST_F(MotiviCampitura, RiapertoNellaStessaSessioneDiceCheIlFileNonHaLImmagine)
{
    const qint32 blu = RegistraMotivo(Tinta(Blu));
    prompts.messaggi.clear();
    cls.dati().erroriMostrati.clear();
    Disegna(RiletteDaFile(Superficie(8, blu)));
    ASSERT_EQ(MessaggiSulMotivo(), 1);
    EXPECT_EQ(prompts.ultimoTesto(),
              u"Una figura (superficie, rettangolo o cerchio) è campita con un'immagine che non è stata salvata con "
              u"essa: il file del modello, come gli appunti, conserva solo il riferimento all'immagine, non "
              u"l'immagine stessa, quindi la figura si disegna senza campitura.\n"
              u"Per riaverla, scegliere di nuovo l'immagine nelle proprietà della figura."_s);
    RilasciaMotivo(blu);
}

// Through the clipboard: this program's own copy keeps its picture on another page; a copy
// put there by another program (the clipboard changed outside) does not name this session's
// pictures, whatever its numbers.
TEST_F(MotiviCampitura, IncollaDaQuestoEDaUnAltroProgramma)
{
    QClipboard *appunti = QGuiApplication::clipboard();
    ASSERT_NE(appunti, nullptr);
    const qint32 blu = RegistraMotivo(Tinta(Blu));
    Registra({{QStringLiteral("Superficie"), Superficie(8, blu)}, {QStringLiteral("New Page"), QString()}});
    ASSERT_EQ(cls.PagineTotAnteprima(), 2);

    struct Caso
    {
        const char *nome;
        bool altroProgramma;
        bool motivoTenuto;
    } casi[] = {
        {"copia di questo programma", false, true},
        {"appunti sostituiti da un altro programma", true, false},
    };
    FinestraFinta finestra;
    cls.dati().finestra = &finestra;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        finestra.paginaInVista = 1;
        cls.selezAll();
        cls.CopiaInAppunti();
        if (c.altroProgramma) // the same objects, as another program's copy of its page 7
            appunti->setText(QString(appunti->text()).replace(QStringLiteral("Pagina:1 "), QStringLiteral("Pagina:7 ")));
        cls.AnnullaStatoComandi();
        finestra.paginaInVista = 2;
        const qsizetype prima = cls.dati().Pagina(2).Comandi.size();
        cls.IncollaAppunti();
        ClsPagina &pagina = cls.dati().Pagina(2);
        ASSERT_EQ(pagina.Comandi.size(), prima + 1) << prompts.ultimoTesto().toStdString();
        const QString incollata = pagina.Comandi.last().StringaComando;
        pagina.Comandi.removeLast();
        EXPECT_EQ(Conta(Disegna(incollata), Blu) > 1000, c.motivoTenuto);
    }
    cls.dati().finestra = nullptr;
    RilasciaMotivo(blu);
}

// The pattern is laid in sheet units: one pixel of the picture is a pixel of the screen at
// 100 %, twice that at 200 %, and the same length on paper as in the preview.
TEST_F(MotiviCampitura, LaTrameHaLaMisuraDelFoglio)
{
    // A 16 px tile with one blue column: the distance between blue columns is the tile.
    QImage tessera(16, 16, QImage::Format_RGB32);
    tessera.fill(Qt::white);
    for (int y = 0; y < 16; ++y)
        tessera.setPixel(0, y, Blu);
    const qint32 n = RegistraMotivo(tessera);
    const QString s = QStringLiteral("|nVert=4|x1=10|y1=10|x2=90|y2=10|x3=90|y3=50|x4=10|y4=50|Col=0|TipoCont=5|"
                                     "SpesCont=0|Campitura=8|ColCamp=0|hBrush=%1|")
                          .arg(n);
    const double dpiSchermo = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    const double passoMm = 16 * 25.4 / dpiSchermo;

    // Distance in mm between the first two blue-ish columns along the middle row.
    const auto passoMisurato = [](const QImage &img, double pxPerMm) {
        const int y = qRound(30 * pxPerMm);
        QList<int> colonne;
        bool dentro = false;
        for (int x = qRound(12 * pxPerMm); x < qRound(88 * pxPerMm) && colonne.size() < 3; ++x) {
            const QRgb p = img.pixel(x, y);
            const bool blu = qBlue(p) > 150 && qRed(p) < 120;
            if (blu && !dentro)
                colonne.append(x);
            dentro = blu;
        }
        return colonne.size() < 3 ? -1.0 : (colonne[2] - colonne[0]) / 2.0 / pxPerMm;
    };

    for (const double scala : {1.0, 2.0}) {
        SCOPED_TRACE(scala);
        QImage img(qRound(100 * lettura::PxPerMm96 * scala), qRound(60 * lettura::PxPerMm96 * scala),
                   QImage::Format_RGB32);
        img.fill(Qt::white);
        cls.dati().scalaPagina = scala;
        cls.dati().ImpostaUscita(&img);
        QString t = QStringLiteral("Superficie"), sp = s;
        cls.Pic_VisualizzaOggetto(t, sp, true);
        cls.dati().UscitaSuStampante();
        EXPECT_NEAR(passoMisurato(img, lettura::PxPerMm96 * scala), passoMm, 0.3);
    }

    // On paper: printed to PDF and read at 300 dpi.
    Registra({{QStringLiteral("Superficie"), s}});
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    const QImage carta = lettura::PdfComeBitmap(pdf, dir.filePath(QStringLiteral("carta")), 300);
    ASSERT_FALSE(carta.isNull());
    // The sheet's origin is the printer's first printable point: measure inside the surface.
    EXPECT_NEAR(passoMisurato(carta, 300 / 25.4), passoMm, 0.3);
    RilasciaMotivo(n);
}

// Every filled kind draws its picture fill as the surface does, on every output: the preview,
// the bitmap and the PDF; the picture gone (the number from elsewhere) draws no fill and says
// so once, whatever the kind.
TEST_F(MotiviCampitura, OgniFiguraCampitaDisegnaLImmagine)
{
    const qint32 blu = RegistraMotivo(Tinta(Blu));
    // The kinds the fill dialog edits, each over the 20-60 x 20-60 mm square (the circle
    // inscribed in it), grey fill colour left from before.
    struct Figura
    {
        const char *tipo;
        QString vertici;
    } figure[] = {
        {"Rettangolo", QStringLiteral("|x1=20|y1=20|x2=60|y2=20|x3=60|y3=60|x4=20|y4=60|")},
        {"Cerchio", QStringLiteral("|x1=40|y1=40|x2=60|y2=40|")},
        {"Superficie", QStringLiteral("|nVert=4|x1=20|y1=20|x2=60|y2=20|x3=60|y3=60|x4=20|y4=60|")},
    };
    for (const Figura &f : figure) {
        const QString tipo = QString::fromLatin1(f.tipo);
        SCOPED_TRACE(f.tipo);
        // As the properties dialog writes it: the picture first, then the format's "no fill".
        const QString stringa = f.vertici
            + QStringLiteral("Col=0|TipoCont=0|SpesCont=0,5|Campitura=8|ColCamp=12632256|Campitura=7|ColCamp=0|"
                             "hBrush=%1|")
                  .arg(blu);
        prompts.messaggi.clear();
        cls.dati().erroriMostrati.clear();
        // The preview at 100 %.
        QString sp = stringa;
        const QImage anteprima = ProvaStampa::Disegna(tipo, sp, true, 300, 300);
        EXPECT_EQ(anteprima.pixel(qRound(40 * lettura::PxPerMm96), qRound(40 * lettura::PxPerMm96)), Blu);
        EXPECT_GT(Conta(anteprima, Blu), 10000);
        // The bitmap of the page and the PDF, read at 96 dpi.
        Registra({{tipo, stringa}});
        const QImage bitmap = ImmaginePagina(cls, 1, QSize(794, 1123), 96);
        EXPECT_GT(Conta(bitmap, Blu), 10000);
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        const QImage carta = lettura::PdfComeBitmap(pdf, dir.filePath(QStringLiteral("carta")), 96);
        ASSERT_FALSE(carta.isNull());
        int bluastri = 0;
        for (int y = 0; y < carta.height(); ++y)
            for (int x = 0; x < carta.width(); ++x) {
                const QRgb p = carta.pixel(x, y);
                bluastri += qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60;
            }
        EXPECT_GT(bluastri, 10000);
        EXPECT_EQ(MessaggiSulMotivo(), 0);

        // Read back from a file: no fill, said once.
        QString letta = RiletteDaFile(stringa, tipo);
        const QImage riletta = ProvaStampa::Disegna(tipo, letta, true, 300, 300);
        ProvaStampa::Disegna(tipo, letta, true, 300, 300);
        EXPECT_EQ(Conta(riletta, Blu), 0);
        EXPECT_EQ(MessaggiSulMotivo(), 1);
    }
    RilasciaMotivo(blu);
}

} // namespace
