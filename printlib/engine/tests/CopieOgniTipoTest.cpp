// Every kind of object, drawn once, under a label array and under a row grid, on every output: the
// work a page spends grows with the copies it draws (a picture's copies each by the pixels they
// cover there), and each copy reads its object's string as the object read it, once for all of
// them. A photograph over the whole sheet copied 200 x 200 times stops at the page's budget and
// says so. Counted (units of the page's budget, characters read), never timed.
#include "DispatchComandi.h"
#include "EsportaBMP.h"
#include "EstraiValore.h"
#include "ImmaginiLette.h"
#include "LavoroPagina.h"
#include "LetturaStampa.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

const QString Stile = u"Carattere=DejaVu Sans|Altezza=8|Col=0|Angolo=0|Grassetto=False|Sottolineato=False|"
                      u"Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|"_s;

// The outputs a page is drawn on.
enum class Uscita
{
    Anteprima, // the preview's page box at a zoom
    Bitmap,    // "Crea BMP": the sheet at 96 dpi
    Pdf,       // the printer, here a PDF at 300 dpi
};

struct UscitaProva
{
    const char *nome;
    Uscita uscita;
    double scala; // the preview's zoom
    double pxPerMm; // pixels a millimetre of paper counts there when a picture is painted over it
};

const UscitaProva Uscite[] = {
    {"anteprima a pagina intera", Uscita::Anteprima, 0.5, 96.0 / 25.4 * 0.5},
    {"anteprima al 100 %", Uscita::Anteprima, 1.0, 96.0 / 25.4},
    {"bitmap", Uscita::Bitmap, 1.0, 96.0 / 25.4},
    // The PDF lays no pixels: a painting counts those it covers at the preview's 100 %.
    {"PDF", Uscita::Pdf, 1.0, 96.0 / 25.4},
};

class CopieOgniTipo : public ProvaStampa
{
protected:
    void SetUp() override
    {
        ProvaStampa::SetUp();
        QImage img(60, 45, QImage::Format_RGB32);
        img.fill(QColor(40, 120, 200));
        immagine = dir.filePath(u"quadro.png"_s);
        ASSERT_TRUE(img.save(immagine));
    }
    void TearDown() override
    {
        ImpostaMemoriaImmagini(0);
        ProvaStampa::TearDown();
    }

    struct Esito
    {
        qint64 speso = 0; // units of the page's budget
        qint64 letti = 0; // characters of command strings read
    };

    // Page 1 on `u`, from no picture kept, inside a budget that counts what the page spends.
    Esito Disegna(const UscitaProva &u)
    {
        prompts.messaggi.clear();
        ImpostaMemoriaImmagini(0);
        Esito e;
        BilancioLavoro bilancio(LavoroPaginaMassimo);
        const qint64 prima = CaratteriLetti();
        switch (u.uscita) {
        case Uscita::Anteprima: {
            QImage img(int(std::lround(794 * u.scala)), int(std::lround(1123 * u.scala)), QImage::Format_RGB32);
            img.fill(Qt::white);
            cls.dati().scalaPagina = u.scala;
            cls.dati().ImpostaUscita(&img);
            EXPECT_TRUE(VisualizzaPaginaAnteprima(cls, 1));
            cls.dati().UscitaSuStampante();
            break;
        }
        case Uscita::Bitmap:
            cls.dati().scalaPagina = 1.0;
            EXPECT_FALSE(ImmaginePagina(cls, 1, QSize(794, 1123), 96.0).isNull());
            break;
        case Uscita::Pdf:
            QFile::remove(pdf);
            cls.dati().stampante.setResolution(300);
            EXPECT_TRUE(StampaPagine(cls, 1, 1));
            break;
        }
        e.letti = CaratteriLetti() - prima;
        e.speso = bilancio.speso();
        return e;
    }

    // A document of one page holding `comandi` as a file holds them (recording would end the page
    // at a page break), its boxes not yet said.
    void Pagina(const QList<ClsComandi> &comandi)
    {
        Registra({{u"Linea"_s, u"|x1=1|y1=1|x2=2|y2=2|"_s}});
        cls.dati().Pagina(1).Comandi = comandi;
        cls.dati().erroriMostrati.clear();
    }

    QString immagine;
};

// A string of each kind that draws something, `%1` where an unused key's value goes; empty for the
// kinds that draw nothing of their own.
std::map<QString, QString> Campioni(const QString &immagine)
{
    const QString tratto = u"Col=0|TipoCont=0|SpesCont=0|"_s;
    const QString testo = u"|Testo=Lo|x1=5|y1=5|Z=%1|"_s + Stile + u"NCar=0|"_s;
    const QString campo = u"|Campo=Nome|x1=5|y1=5|Z=%1|"_s + Stile + u"NCar=10|"_s;
    // The unused key is field 5 of a column, among the 16 each of its rows takes.
    const QString colonna = u"|Campo=Quantita|x1=10|x2=40|Y=20|Z=%1|"_s + Stile + u"DX=2|NCar=10|"_s;
    std::map<QString, QString> c = {
        {u"Linea"_s, u"|x1=5|y1=5|x2=15|y2=8|Z=%1|"_s + tratto},
        {u"Polilinea"_s, u"|nVert=3|x1=5|y1=5|x2=10|y2=9|Z=%1|x3=15|y3=5|"_s + tratto},
        {u"Cerchio"_s, u"|x1=10|y1=10|x2=13|y2=10|Z=%1|"_s + tratto + u"Campitura=7|ColCamp=0|"_s},
        {u"Arco"_s, u"|x1=5|y1=10|x2=15|y2=10|x3=10|y3=5|Z=%1|"_s + tratto},
        {u"Testo"_s, testo},
        {u"Data Stampa"_s, testo},
        {u"Titolo Documento"_s, testo},
        // Three lines, each carrying the unused key (it stands after Carattere).
        {u"Testo Esteso"_s, u"|Testo=abc def ghi|x1=5|y1=5|"_s + Stile + u"Z=%1|Interlinea=4|NCar=4|"_s},
        {u"Superficie"_s, u"|nVert=3|x1=5|y1=5|x2=10|y2=9|Z=%1|x3=15|y3=5|"_s + tratto + u"Campitura=7|ColCamp=0|"_s},
        {u"Rettangolo"_s,
         u"|x1=5|y1=5|x2=15|y2=5|x3=15|y3=9|x4=5|y4=9|Z=%1|Campitura=7|ColCamp=0|"_s + tratto},
        {u"Immagine"_s, u"|x1=5|y1=5|L=20|H=15|Percorso=%2|Z=%1|"_s.arg(u"%1"_s, immagine)},
        {u"Immagine Prodotto"_s, u"|x1=5|y1=5|L=20|H=15|N=3|Z=%1|"_s},
        {u"Quota"_s, u"|Quota= 10 |x1=5|y1=5|x2=15|y2=5|Z=%1|ColLinea=0|Simbolo=Frecce|DimSimbolo=1|"
                     u"AngoloQuota=0|Carattere=DejaVu Sans|Altezza=8|Col=0|"_s},
        {u"Riepilogo Imponibile IVA"_s, u"|IVA=22|x1=5|y1=5|Z=%1|"_s + Stile + u"NCar=10|"_s},
        {u"Riepilogo Imposta x AliquotaIVA"_s, u"|IVA=22|x1=5|y1=5|Z=%1|"_s + Stile + u"NCar=10|"_s},
        {u"Codice a Barre"_s, u"|TipoCodice=EAN13|Campo=4006381333931|x1=5|y1=5|Z=%1|"_s + Stile + u"NCar=0|"_s},
        {u"Rigo DDTMac"_s, u"|Rigo=Lotto|NCar=9|x1=10|y1=10|Z=%1|"_s + Stile},
        // Its fields 2 to 14 are the text's anchor and style: the unused key comes after them.
        {u"IdCarcassa"_s, u"|NCaratteri=(3,8)|x1=10|y1=10|"_s + Stile + u"NCar=0|Z=%1|"_s},
        {u"Casella di Testo"_s, u"|Valore=B|x1=10|y1=10|L=50|H=10|"_s + Stile
                                    + u"NCar=0|Z=%1|Allineamento=Sinistra|BordoSup=1|BordoInf=0|BordoSx=0|BordoDx=0|"_s},
        // Kinds without a place of their own, or the copy-makers themselves.
        {u"New Page"_s, QString()},
        {u"CheckBox"_s, QString()},
        {u"RadioButton"_s, QString()},
        {u"Array Etichette"_s, QString()},
        {u"Impostazioni Righe"_s, QString()},
    };
    for (const QString &tipo : NomiComandi())
        if (tipo.startsWith(u"Campo"_s) && !c.count(tipo))
            c[tipo] = tipo.startsWith(u"Campo Colonna"_s) ? colonna : campo;
    return c;
}

// What each copy-maker repeats, as the label array and the row grid are meant: the array every
// object with a place of its own, the grid the column fields.
bool CopiatoDallArray(const QString &tipo)
{
    static const QStringList senzaPosto = {u"New Page"_s, u"CheckBox"_s, u"RadioButton"_s, u"Array Etichette"_s,
                                           u"Impostazioni Righe"_s};
    return !senzaPosto.contains(tipo) && !tipo.startsWith(u"Campo Colonna"_s);
}

bool CopiatoDallaGriglia(const QString &tipo)
{
    return tipo.startsWith(u"Campo Colonna"_s);
}

QString Array(int nx, int ny)
{
    return u"|NX=%1|DX=25|NY=%2|DY=30|"_s.arg(nx).arg(ny);
}

QString Griglia(int righe)
{
    return u"|NRighexPagina=%1|Altezza=5|Linee Orizzontali=NO|Linee Verticali=NO|"_s.arg(righe);
}

// Every kind of the library's own list, alone, under an array of 2 and of 8 copies and under a grid
// of 3 and of 6 rows, on every output: what the page spends grows with the copies drawn, each copy
// at least a unit and a picture's copy a unit and one for each PixelDipintiPerUnita device pixels
// it covers there (20 x 15 mm); what a copy-maker does not repeat adds nothing.
TEST_F(CopieOgniTipo, LavoroCresceConLeCopieDisegnate)
{
    const std::map<QString, QString> campioni = Campioni(immagine);
    QStringList senzaCampione;
    for (const QString &tipo : NomiComandi())
        if (!campioni.count(tipo))
            senzaCampione << tipo;
    ASSERT_TRUE(senzaCampione.isEmpty()) << senzaCampione.join(u", "_s).toStdString();

    const QString chiave(20, u'q');
    for (const QString &tipo : NomiComandi()) {
        const QString campione = campioni.at(tipo);
        if (campione.isEmpty())
            continue;
        const QString specifica = campione.arg(chiave);
        for (const UscitaProva &u : Uscite) {
            SCOPED_TRACE(tipo.toStdString() + ", " + u.nome);
            const auto pagina = [&](const QString &contenitore, const QString &comando) {
                QList<ClsComandi> comandi = {ClsComandi(tipo, specifica)};
                if (!contenitore.isEmpty())
                    comandi.append(ClsComandi(contenitore, comando));
                Pagina(comandi);
                const Esito e = Disegna(u);
                EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
                return e.speso;
            };
            // A picture's copy: its painting and the device pixels of 20 x 15 mm there.
            const double pixel = 20.0 * u.pxPerMm * 15.0 * u.pxPerMm;
            const qint64 perCopia =
                tipo == u"Immagine"_s ? 1 + qint64(std::ceil(pixel / double(PixelDipintiPerUnita))) : 1;

            const qint64 uno = pagina(QString(), QString());
            EXPECT_GE(uno, 1);
            const qint64 array2 = pagina(u"Array Etichette"_s, Array(2, 1));
            const qint64 array8 = pagina(u"Array Etichette"_s, Array(4, 2));
            if (CopiatoDallArray(tipo)) {
                EXPECT_GE(array2 - uno, 2 * perCopia);
                EXPECT_GE(array8 - array2, 6 * perCopia);
            } else {
                EXPECT_EQ(array2, uno);
                EXPECT_EQ(array8, uno);
            }
            const qint64 griglia3 = pagina(u"Impostazioni Righe"_s, Griglia(3));
            const qint64 griglia6 = pagina(u"Impostazioni Righe"_s, Griglia(6));
            if (CopiatoDallaGriglia(tipo)) {
                EXPECT_GE(griglia6 - griglia3, 3 * perCopia);
            } else {
                EXPECT_EQ(griglia3, uno);
                EXPECT_EQ(griglia6, uno);
            }
        }
    }
}

// Every kind of the library's own list under an array of 5 x 5 and under a grid of 25 rows, its
// string carrying an unused key of 20 and of 20020 characters: the copies read the object's
// reading, so the longer key adds a few times its characters to what the page reads, not that
// times the 26 copies drawn.
TEST_F(CopieOgniTipo, CopieLeggonoLaLetturaDellOggetto)
{
    const std::map<QString, QString> campioni = Campioni(immagine);
    const UscitaProva &u = Uscite[1];
    for (const QString &tipo : NomiComandi()) {
        const QString campione = campioni.at(tipo);
        if (campione.isEmpty())
            continue;
        for (const bool array : {true, false}) {
            SCOPED_TRACE(tipo.toStdString() + (array ? ", sotto l'array" : ", sotto la griglia"));
            qint64 letti[2] = {0, 0};
            for (int i = 0; i < 2; ++i) {
                Pagina({ClsComandi(tipo, campione.arg(QString(i == 0 ? 20 : 20020, u'q'))),
                        array ? ClsComandi(u"Array Etichette"_s, Array(5, 5))
                              : ClsComandi(u"Impostazioni Righe"_s, Griglia(25))});
                letti[i] = Disegna(u).letti;
                EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
            }
            EXPECT_LE(letti[1] - letti[0], 6 * 20000) << letti[0] << " " << letti[1];
        }
    }
}

// Documents found by fuzzing whole documents: a text box with a style that reads and a 2 KB unused
// key, a picture of 5 x 5 mm with the same key, each under an array of 20 x 20, and a text box whose
// height does not read under the same array: their reading is a few times their size, and the
// box that cannot be drawn is said once.
TEST_F(CopieOgniTipo, DocumentiTrovatiDalFuzzing)
{
    // The picture the second one names, in the folder it is opened from.
    {
        QImage img(48, 32, QImage::Format_RGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(dir.filePath(u"a.png"_s)));
    }
    const struct
    {
        const char *nome;
        int detti;
    } casi[] = {{"casella_chiave_lunga_20x20.qsz", 0},
                {"immagine_chiave_lunga_20x20.qsz", 0},
                {"casella_altezza_illeggibile_min.qsz", 1}};
    const QString prima = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const QString percorso = QStringLiteral(TEST_DATA_DIR "/copie/") + QString::fromLatin1(c.nome);
        cls.Anteprima(true);
        ASSERT_TRUE(cls.ApriDocumento(percorso)) << prompts.ultimoTesto().toStdString();
        const Esito e = Disegna(Uscite[1]);
        EXPECT_EQ(prompts.messaggi.size(), c.detti) << prompts.ultimoTesto().toStdString();
        qint64 riferiti = 0;
        for (const auto &box : prompts.messaggi)
            riferiti += box.testo.size();
        // The document a few times, and for each of the object and its 400 copies what it hands its
        // parts (a text box its text, frame and borders as strings of their own), not its 2 KB again.
        EXPECT_LE(e.letti, 8 * QFile(percorso).size() + 2 * riferiti + 600 * 401) << e.letti;
    }
    QDir::setCurrent(prima);
}

// One photograph over the whole A4 sheet under a label array of 200 x 200 at a pitch of 1 mm (all
// 40000 copies on the sheet): on every output, the PDF at every print quality, the page stops at
// its budget and says so, once, naming the picture, on the page and in a box.
TEST_F(CopieOgniTipo, FotoSulFoglioInArrayFermataAlLimite)
{
    const QString foto = dir.filePath(u"foto.jpg"_s);
    {
        QImage img(600, 400, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb(x * 255 / 599, y * 255 / 399, 64));
        QImageWriter scrittore(foto, "jpeg");
        ASSERT_TRUE(scrittore.write(img));
    }
    // Each output, the PDF at each print quality from draft to high.
    QList<std::pair<UscitaProva, int>> uscite;
    for (const UscitaProva &u : Uscite) {
        if (u.uscita != Uscita::Pdf) {
            uscite.append({u, 0});
            continue;
        }
        for (short q = short(QualitàDiStampa::Bozza); q >= short(QualitàDiStampa::AltaRisoluzione); --q) {
            clsModStampa c;
            c.PrintQuality(QualitàDiStampa(q));
            uscite.append({u, c.dati().stampante.resolution()});
        }
    }
    for (const auto &[u, dpi] : uscite) {
        SCOPED_TRACE(std::string(u.nome) + (dpi > 0 ? " a " + std::to_string(dpi) + " dpi" : std::string()));
        Registra({{u"Immagine"_s, u"|x1=0|y1=0|L=210|H=297|Percorso=%1|"_s.arg(foto)},
                  {u"Array Etichette"_s, u"|NX=200|DX=1|NY=200|DY=1|"_s}});
        // A new document in hand on each output: its box is said again.
        cls.dati().erroriMostrati.clear();
        prompts.messaggi.clear();
        ImpostaMemoriaImmagini(0);
        QImage pagina;
        switch (u.uscita) {
        case Uscita::Anteprima:
            pagina = QImage(int(std::lround(794 * u.scala)), int(std::lround(1123 * u.scala)), QImage::Format_RGB32);
            pagina.fill(Qt::white);
            cls.dati().scalaPagina = u.scala;
            cls.dati().ImpostaUscita(&pagina);
            VisualizzaPaginaAnteprima(cls, 1);
            cls.dati().UscitaSuStampante();
            break;
        case Uscita::Bitmap:
            cls.dati().scalaPagina = 1.0;
            pagina = ImmaginePagina(cls, 1, QSize(794, 1123), 96.0);
            break;
        case Uscita::Pdf:
            QFile::remove(pdf);
            cls.dati().stampante.setResolution(dpi);
            EXPECT_TRUE(StampaPagine(cls, 1, 1));
            break;
        }
        ASSERT_EQ(prompts.messaggi.size(), 1) << prompts.ultimoTesto().toStdString();
        const QString detto = prompts.messaggi.first().testo;
        EXPECT_TRUE(detto.startsWith(u"Pagina 1 non disegnata tutta"_s)) << detto.toStdString();
        EXPECT_TRUE(detto.contains(u"Lo ha superato il comando Array Etichette"_s)) << detto.toStdString();
        if (u.uscita == Uscita::Pdf) {
            EXPECT_TRUE(TestoDelPdf(pdf).contains(u"non disegnata tutta"_s)) << TestoDelPdf(pdf).toStdString();
        } else {
            // The note in red on white at the page's top left.
            int rossi = 0;
            const QRect nota(0, 0, pagina.width() / 2, pagina.height() / 8);
            for (int y = nota.top(); y <= nota.bottom(); ++y)
                for (int x = nota.left(); x <= nota.right(); ++x) {
                    const QColor c = pagina.pixelColor(x, y);
                    rossi += c.red() > 150 && c.green() < 90 && c.blue() < 90;
                }
            EXPECT_GT(rossi, 20);
        }
    }
}

// A text box under a label array of 3 x 2 hands each copy's text to the text renderer from the
// copy's moved points: printed, each copy's word stands in its own box (60 mm across, 40 down, 1 mm
// of printer shift), at its left, centred or at its right as the box aligns it, with its unused
// key of 20000 characters read once for all of them.
TEST_F(CopieOgniTipo, CaselleCopiateAlloroPosto)
{
    for (const char *allineamento : {"Sinistra", "Centro", "Destra"}) {
        SCOPED_TRACE(allineamento);
        const QString casella = u"|Tabella=Cliente|Campo=Nome|Valore=Rossi|x1=10|y1=20|L=50|H=10|Carattere=DejaVu Sans|"
                                u"Altezza=14|Col=0|Angolo=0|Grassetto=False|Sottolineato=False|Barrato=False|"
                                u"Corsivo=False|Opaco=False|ColoreOpaco=0|NCar=0|Z=%1|Allineamento=%2|"_s
                                    .arg(QString(20000, u'q'), QLatin1String(allineamento));
        Pagina({ClsComandi(u"Casella di Testo"_s, casella),
                ClsComandi(u"Array Etichette"_s, u"|NX=3|DX=60|NY=2|DY=40|"_s)});
        prompts.messaggi.clear();
        QFile::remove(pdf);
        const qint64 prima = CaratteriLetti();
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        EXPECT_LE(CaratteriLetti() - prima, 6 * 20000);
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        const QList<Parola> parole = Tutte(ParoleDelPdf(pdf), u"Rossi"_s);
        // The object and the copy on it (which the reader may take for one word), and five more.
        ASSERT_GE(parole.size(), 6);
        ASSERT_LE(parole.size(), 7);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j) {
                SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
                const double sinistra = 11.0 + 60.0 * i, destra = sinistra + 50.0, cima = 21.0 + 40.0 * j;
                const auto trovata = std::find_if(parole.begin(), parole.end(), [&](const Parola &p) {
                    return p.mm.top() > cima - 1.0 && p.mm.bottom() < cima + 10.0 && p.mm.left() > sinistra - 1.0
                        && p.mm.right() < destra + 1.0;
                });
                ASSERT_NE(trovata, parole.end());
                const QRectF &r = trovata->mm;
                if (qstrcmp(allineamento, "Sinistra") == 0)
                    EXPECT_NEAR(r.left(), sinistra, 0.6);
                else if (qstrcmp(allineamento, "Centro") == 0)
                    EXPECT_NEAR(r.center().x(), sinistra + 25.0, 0.6);
                else
                    EXPECT_NEAR(r.right(), destra, 0.6);
            }
    }
}

// A carcass id under the same array, its anchor among the fields it reads by their place and an
// unused key of 20000 characters after them: printed, each copy's digits stand at its own moved
// anchor, and the key is read once for all of them.
TEST_F(CopieOgniTipo, IdCarcassaCopiataAlSuoPosto)
{
    const QString id = u"|NCaratteri=(3,8)|x1=10|y1=20|Carattere=DejaVu Sans|Altezza=14|Col=0|Angolo=0|"
                       u"Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|"
                       u"NCar=0|Z=%1|"_s.arg(QString(20000, u'q'));
    Pagina({ClsComandi(u"IdCarcassa"_s, id), ClsComandi(u"Array Etichette"_s, u"|NX=3|DX=60|NY=2|DY=40|"_s)});
    prompts.messaggi.clear();
    QFile::remove(pdf);
    const qint64 prima = CaratteriLetti();
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    EXPECT_LE(CaratteriLetti() - prima, 6 * 20000);
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    // The digits 3 to 8 of the sample id the designer shows.
    const QList<Parola> parole = Tutte(ParoleDelPdf(pdf), u"345678"_s);
    ASSERT_GE(parole.size(), 6);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
            const double sinistra = 11.0 + 60.0 * i, cima = 21.0 + 40.0 * j;
            EXPECT_TRUE(std::any_of(parole.begin(), parole.end(), [&](const Parola &p) {
                return std::fabs(p.mm.left() - sinistra) < 0.6 && p.mm.top() > cima - 1.0 && p.mm.bottom() < cima + 10.0;
            }));
        }
}

} // namespace
