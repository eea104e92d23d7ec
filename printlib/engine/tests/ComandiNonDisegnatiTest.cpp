// A command that does not draw never takes its page with it: whatever its kind and whatever is
// wrong in its string, every command after it is drawn on the preview, the bitmap, the PDF and the
// DXF, the bad one is named, and what did not draw is told in one message per drawing, never again
// for a redraw of the same page.
#include "CampiStringa.h"
#include "DispatchComandi.h"
#include "EsportaBMP.h"
#include "EsportaDXF.h"
#include "LetturaStampa.h"
#include "NomiComandi.h"

#include "platform/ShellOpen.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QRegularExpression>

#include <map>

#include <gtest/gtest.h>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

const QString Stile = u"Carattere=DejaVu Sans|Altezza=10|Col=0|Angolo=0|Grassetto=False|Sottolineato=False|"
                      u"Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|"_s;

// A string of each kind that draws something in the top left of the sheet (within 60 mm); empty
// for the kinds that draw nothing of their own and have no key. The kinds that set the output's
// font for the commands after them (a dimension line, a text box centred in its font) set the font
// a page starts with, so that whole they leave the commands after them as they found them.
std::map<QString, QString> Campioni(const QString &immagine)
{
    const QFont iniziale;
    const QString carattere = u"Carattere=%1|Altezza=%2|"_s.arg(iniziale.family()).arg(iniziale.pointSizeF());
    const QString tratto = u"Col=0|TipoCont=0|SpesCont=0,5|"_s;
    const QString testo = u"|Testo=Lo|x1=5|y1=5|"_s + Stile + u"NCar=0|"_s;
    const QString campo = u"|Campo=Nome|x1=5|y1=5|"_s + Stile + u"NCar=10|"_s;
    const QString colonna = u"|Campo=Quantita|x1=10|x2=40|Y=20|"_s + Stile + u"DX=2|NCar=10|"_s;
    std::map<QString, QString> c = {
        {u"Linea"_s, u"|x1=5|y1=5|x2=45|y2=18|"_s + tratto},
        {u"Polilinea"_s, u"|nVert=3|x1=5|y1=5|x2=20|y2=19|x3=45|y3=5|"_s + tratto},
        {u"Cerchio"_s, u"|x1=20|y1=15|x2=30|y2=15|"_s + tratto + u"Campitura=0|ColCamp=0|"_s},
        {u"Arco"_s, u"|x1=5|y1=15|x2=45|y2=15|x3=25|y3=5|"_s + tratto},
        {u"Testo"_s, testo},
        {u"Data Stampa"_s, testo},
        {u"Titolo Documento"_s, testo},
        {u"Testo Esteso"_s, u"|Testo=abc def ghi|x1=5|y1=5|"_s + Stile + u"Interlinea=5|NCar=4|"_s},
        {u"Superficie"_s, u"|nVert=3|x1=5|y1=5|x2=20|y2=19|x3=45|y3=5|"_s + tratto + u"Campitura=0|ColCamp=0|"_s},
        {u"Rettangolo"_s, u"|x1=5|y1=5|x2=45|y2=5|x3=45|y3=19|x4=5|y4=19|Campitura=0|ColCamp=0|"_s + tratto},
        {u"Immagine"_s, u"|x1=5|y1=5|L=30|H=15|Percorso=%1|"_s.arg(immagine)},
        {u"Immagine Prodotto"_s, u"|x1=5|y1=5|L=55|H=15|N=3|"_s},
        {u"Quota"_s, u"|Quota= 10 |x1=5|y1=15|x2=45|y2=15|ColLinea=0|Simbolo=Frecce|DimSimbolo=2|AngoloQuota=0|"_s
                         + carattere + u"Col=0|"_s},
        {u"Riepilogo Imponibile IVA"_s, u"|IVA=22|x1=5|y1=5|"_s + Stile + u"NCar=10|"_s},
        {u"Riepilogo Imposta x AliquotaIVA"_s, u"|IVA=22|x1=5|y1=5|"_s + Stile + u"NCar=10|"_s},
        {u"Codice a Barre"_s, u"|TipoCodice=EAN13|Campo=4006381333931|x1=5|y1=5|"_s + Stile + u"NCar=0|"_s},
        {u"Rigo DDTMac"_s, u"|Rigo=Lotto|NCar=9|x1=10|y1=10|"_s + Stile},
        {u"IdCarcassa"_s, u"|NCaratteri=(3,8)|x1=10|y1=10|"_s + Stile + u"NCar=0|"_s},
        {u"Casella di Testo"_s, u"|Valore=B|x1=5|y1=5|L=40|H=10|"_s + carattere + Stile.mid(Stile.indexOf(u"Col="_s))
                                    + u"NCar=0|Allineamento=Centro|BordoSup=1|BordoInf=1|BordoSx=1|BordoDx=1|"_s},
        // One copy each, on its object: whatever key is left out, no copy lands anywhere else.
        {u"Array Etichette"_s, u"|NX=1|DX=25|NY=1|DY=30|"_s},
        {u"Impostazioni Righe"_s, u"|NRighexPagina=1|Altezza=5|Linee Orizzontali=NO|Linee Verticali=NO|"_s},
        {u"New Page"_s, QString()},
        {u"CheckBox"_s, QString()},
        {u"RadioButton"_s, QString()},
    };
    for (const QString &tipo : NomiComandi())
        if (tipo.startsWith(u"Campo"_s) && !c.count(tipo))
            c[tipo] = tipo.startsWith(u"Campo Colonna"_s) ? colonna : campo;
    return c;
}

// The copy-makers draw the page's other commands again: they are not among the commands that follow.
bool CopiaLaPagina(const QString &tipo)
{
    return tipo == u"Array Etichette"_s || tipo == u"Impostazioni Righe"_s;
}

// `s` with every coordinate key (x1.., y1.., Y) moved by (dx, dy) millimetres.
QString Sposta(const QString &s, int dx, int dy)
{
    static const QRegularExpression chiave(uR"(\|(x\d+|y\d+|Y)=(-?\d+)(?=\|))"_s);
    QString r;
    qsizetype da = 0;
    for (auto it = chiave.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        const bool x = m.captured(1).startsWith(u'x');
        r += s.mid(da, m.capturedStart() - da);
        r += u"|%1=%2"_s.arg(m.captured(1)).arg(m.captured(2).toInt() + (x ? dx : dy));
        da = m.capturedEnd();
    }
    return r + s.mid(da);
}

using campistringa::Chiavi;
using campistringa::ConValore;

// The pixels that are not white in the part of the sheet from `daMm` down, as a mask.
QImage MascheraInchiostro(const QImage &img, double pxPerMm, double daMm)
{
    const int y0 = int(daMm * pxPerMm);
    QImage m(img.width(), img.height() - y0, QImage::Format_Mono);
    m.fill(0);
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    for (int y = y0; y < img.height(); ++y) {
        const QRgb *riga = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qGray(riga[x]) < 230)
                m.setPixel(x, y - y0, 1);
    }
    return m;
}

// The pixels inked in `atteso` that `img` leaves white: what the commands drawn in `atteso` lack in
// `img` (the bad command may ink more of its own, a circle through points read as 0, a copy).
int Mancanti(const QImage &img, const QImage &atteso)
{
    if (img.size() != atteso.size())
        return -1;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += atteso.pixelIndex(x, y) == 1 && img.pixelIndex(x, y) == 0;
    return n;
}

// The lower half of the sheet, where the commands that follow the bad one stand.
constexpr double Sotto = 140.0;
constexpr int DxSeguenti = 0, DySeguenti = 150;

class ComandiNonDisegnati : public ProvaStampa
{
protected:
    void SetUp() override
    {
        ProvaStampa::SetUp();
        QImage img(60, 30, QImage::Format_RGB32);
        img.fill(QColor(40, 120, 200));
        immagine = dir.filePath(u"quadro.png"_s);
        ASSERT_TRUE(img.save(immagine));
        ShellOpen::setInstance(&shell);
        campioni = Campioni(immagine);
        // One command of every kind with a place of its own, in the lower half of the sheet.
        for (const QString &tipo : NomiComandi())
            if (!campioni.at(tipo).isEmpty() && !CopiaLaPagina(tipo))
                seguenti.append(ClsComandi(tipo, Sposta(campioni.at(tipo), DxSeguenti, DySeguenti)));
    }
    void TearDown() override
    {
        ShellOpen::setInstance(nullptr);
        ProvaStampa::TearDown();
    }

    // A document of one page holding `comandi` as a file holds them, nothing told of it yet.
    void Pagina(const QList<ClsComandi> &comandi)
    {
        Registra({{u"Linea"_s, u"|x1=1|y1=1|x2=2|y2=2|"_s}});
        cls.dati().Pagina(1).Comandi = comandi;
        cls.dati().erroriMostrati.clear();
        prompts.messaggi.clear();
    }
    QImage Anteprima()
    {
        QImage img(794, 1123, QImage::Format_RGB32);
        img.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        EXPECT_TRUE(VisualizzaPaginaAnteprima(cls, 1));
        cls.dati().UscitaSuStampante();
        return img;
    }
    QImage Pdf()
    {
        QFile::remove(pdf);
        EXPECT_TRUE(StampaPagine(cls, 1, 1));
        return PdfComeBitmap(pdf, dir.filePath(u"pagina"_s), 60);
    }
    QImage CreaBmp()
    {
        const QString bmp = dir.filePath(u"pagina.bmp"_s);
        QFile::remove(bmp);
        cls.dati().scalaPagina = 1.0;
        prompts.nomeFile(bmp);
        cls.CreaBMP();
        return QImage(bmp);
    }
    QByteArray CreaDxf()
    {
        const QString dxf = dir.filePath(u"pagina.dxf"_s);
        QFile::remove(dxf);
        prompts.nomeFile(dxf);
        prompts.rispondi(Risposta::No);
        cls.CreaDXF();
        QFile f(dxf);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // What the DXF writes after the page's frame.
    static QByteArray DopoLaCornice(const QByteArray &dxf)
    {
        const QByteArray fine = "SEQEND\r\n8\r\n0\r\n";
        const qsizetype cornice = dxf.indexOf(fine) + fine.size();
        return dxf.mid(cornice, dxf.indexOf("ENDSEC") - cornice);
    }

    // The messages about what did not draw.
    QStringList Detti() const
    {
        QStringList r;
        for (const auto &m : prompts.messaggi)
            r << m.testo;
        return r;
    }

    ScriptedShellOpen shell;
    QString immagine;
    std::map<QString, QString> campioni;
    QList<ClsComandi> seguenti;
};

// Every kind of the library's own list, first on its page with each of its keys left out and with
// each of its values one that does not read, followed by one command of every kind: the commands
// that follow draw on the preview as they draw without it (all their ink is there), at most one message says what did not
// draw, and when that is the first command it is named with its kind. A value that does not read
// where a number is read, and an extended text without its font, are always named. On the PDF, the
// bitmap and the DXF alike for a value that does not read in x1 (the place every kind but the
// copy-makers has) and for the first key left out.
TEST_F(ComandiNonDisegnati, IComandiSeguentiDisegnatiSuOgniUscita)
{
    QStringList senzaCampione;
    for (const QString &tipo : NomiComandi())
        if (!campioni.count(tipo))
            senzaCampione << tipo;
    ASSERT_TRUE(senzaCampione.isEmpty()) << senzaCampione.join(u", "_s).toStdString();
    ASSERT_GT(seguenti.size(), 30);

    const double px = 96.0 / 25.4, pxPdf = 60.0 / 25.4;
    Pagina(seguenti);
    Anteprima(); // its pictures read and kept, as for every drawing after it
    const QImage anteprima = MascheraInchiostro(Anteprima(), px, Sotto);
    ASSERT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    const QImage suPdf = MascheraInchiostro(Pdf(), pxPdf, Sotto);
    const QImage bmp = MascheraInchiostro(CreaBmp(), px, Sotto);
    const QByteArray dxf = DopoLaCornice(CreaDxf());
    ASSERT_FALSE(dxf.isEmpty());
    QImage vuota(anteprima.size(), QImage::Format_Mono);
    vuota.fill(0);
    ASSERT_GT(Mancanti(vuota, anteprima), 1000); // the commands that follow ink the lower half

    int casi = 0;
    for (const QString &tipo : NomiComandi()) {
        const QString campione = campioni.at(tipo);
        if (campione.isEmpty())
            continue;
        const QStringList chiavi = Chiavi(campione);
        for (const QString &chiave : chiavi)
            for (const QString &valore : {u"molta"_s, QString()}) {
                const QString s = ConValore(campione, chiave, valore);
                SCOPED_TRACE((tipo + u": "_s + s).toStdString());
                QList<ClsComandi> comandi{ClsComandi(tipo, s)};
                comandi += seguenti;
                Pagina(comandi);
                ++casi;
                const QString nominato = u"comando 1 (%1)"_s.arg(tipo);
                // Always an error of the command: a number that does not read, an extended text
                // without its font.
                const bool errore = (!valore.isNull() && chiave == u"x1"_s)
                    || (valore.isNull() && tipo == u"Testo Esteso"_s && chiave == u"Carattere"_s);

                EXPECT_EQ(Mancanti(MascheraInchiostro(Anteprima(), px, Sotto), anteprima), 0) << "anteprima";
                EXPECT_LE(prompts.messaggi.size(), 1) << Detti().join(u"\n---\n"_s).toStdString();
                if (errore) {
                    EXPECT_TRUE(prompts.ultimoTesto().contains(nominato)) << prompts.ultimoTesto().toStdString();
                }
                for (const QString &t : Detti())
                    EXPECT_FALSE(t.contains(u"comando 2 ("_s)) << t.toStdString();

                const bool ogniUscita = (!valore.isNull() && chiave == u"x1"_s) || (valore.isNull() && chiave == chiavi.first())
                    || (valore.isNull() && chiave == u"Carattere"_s && tipo == u"Testo Esteso"_s);
                if (!ogniUscita)
                    continue;
                prompts.messaggi.clear();
                EXPECT_EQ(Mancanti(MascheraInchiostro(Pdf(), pxPdf, Sotto), suPdf), 0) << "PDF";
                EXPECT_LE(prompts.messaggi.size(), 1) << Detti().join(u"\n---\n"_s).toStdString();
                if (errore) {
                    EXPECT_TRUE(prompts.ultimoTesto().contains(nominato)) << prompts.ultimoTesto().toStdString();
                }

                prompts.messaggi.clear();
                EXPECT_EQ(Mancanti(MascheraInchiostro(CreaBmp(), px, Sotto), bmp), 0) << "BMP";
                EXPECT_LE(prompts.messaggi.size(), 1) << Detti().join(u"\n---\n"_s).toStdString();
                if (errore) {
                    EXPECT_TRUE(prompts.ultimoTesto().contains(nominato)) << prompts.ultimoTesto().toStdString();
                }

                // The DXF writes what it holds of every command; the commands that follow are there
                // as they are without the bad one.
                prompts.messaggi.clear();
                EXPECT_TRUE(CreaDxf().contains(dxf)) << "DXF";
                ASSERT_FALSE(prompts.messaggi.isEmpty());
                EXPECT_EQ(prompts.messaggi.size(), 1) << Detti().join(u"\n---\n"_s).toStdString();
                EXPECT_EQ(prompts.messaggi.last().titolo, u"Crea DXF"_s);
                EXPECT_FALSE(prompts.ultimoTesto().contains(u"Errore nella Stampa"_s)) << prompts.ultimoTesto().toStdString();
            }
    }
    EXPECT_GT(casi, 300);
}

// Commands that set the output's font for those after them (a dimension line, a text box centred
// in its font, a product picture whose caption had to shrink) on page 1: page 2, whose product
// picture's caption is drawn in the output's font, comes out the same whether page 1 was drawn
// before it or not.
TEST_F(ComandiNonDisegnati, UnaPaginaNonDipendeDaQuelleDisegnatePrima)
{
    const QString prodotto = u"|x1=5|y1=5|L=80|H=30|N=3|"_s;
    const QList<ClsComandi> prima{
        ClsComandi(u"Quota"_s, u"|Quota= 10 |x1=5|y1=15|x2=45|y2=15|ColLinea=0|Simbolo=Frecce|DimSimbolo=2|"
                               u"AngoloQuota=0|Carattere=DejaVu Serif|Altezza=30|Col=0|"_s),
        ClsComandi(u"Casella di Testo"_s, u"|Valore=B|x1=5|y1=40|L=40|H=10|Carattere=DejaVu Sans Mono|Altezza=4|"
                                          u"Col=0|NCar=0|Allineamento=Centro|BordoSup=1|BordoInf=1|BordoSx=1|BordoDx=1|"_s),
        ClsComandi(u"Immagine Prodotto"_s, u"|x1=5|y1=60|L=8|H=10|N=3|"_s),
    };
    for (const ClsComandi &c : prima) {
        SCOPED_TRACE(c.NomeComando.toStdString());
        Pagina({ClsComandi(u"Immagine Prodotto"_s, prodotto)});
        const QImage sola = Anteprima();
        cls.dati().pagine->prepend(std::make_shared<ClsPagina>());
        cls.dati().Pagina(1).Comandi = {c};
        ASSERT_EQ(cls.dati().Pagina(2).Comandi.size(), 1);
        QImage img(794, 1123, QImage::Format_RGB32);
        img.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        ASSERT_TRUE(VisualizzaPaginaAnteprima(cls, 1));
        img.fill(Qt::white);
        ASSERT_TRUE(VisualizzaPaginaAnteprima(cls, 2));
        cls.dati().UscitaSuStampante();
        EXPECT_TRUE(img == sola);
        // Its bitmap, drawn after page 1.
        EXPECT_TRUE(ImmaginePagina(cls, 2, sola.size(), 96.0) == sola);
    }
}

// The example of the report: "PRIMA", an extended text without its font (or with a spacing or a
// place that does not read), "DOPO" and a line. Every output holds both texts and the line; the
// preview and the printer each say once, naming the extended text.
TEST_F(ComandiNonDisegnati, TestoEstesoNonFermaLaPagina)
{
    const QString prima = u"|Testo=PRIMA|x1=10|y1=10|"_s + Stile + u"NCar=0|"_s;
    const QString dopo = u"|Testo=DOPO|x1=10|y1=60|"_s + Stile + u"NCar=0|"_s;
    const QString linea = u"|x1=10|y1=80|x2=100|y2=80|Col=0|TipoCont=0|SpesCont=0,5|"_s;
    const QString esteso = u"|Testo=Nota|x1=10|y1=30|"_s + Stile + u"Interlinea=5|NCar=20|"_s;
    for (const QString &s : {ConValore(esteso, u"Carattere"_s, QString()), ConValore(esteso, u"Interlinea"_s, u"molta"_s),
                             ConValore(esteso, u"x1"_s, u"1 00"_s)}) {
        SCOPED_TRACE(s.toStdString());
        Pagina({ClsComandi(u"Testo"_s, prima), ClsComandi(u"Testo Esteso"_s, s), ClsComandi(u"Testo"_s, dopo),
                ClsComandi(u"Linea"_s, linea)});
        const QImage a = Anteprima();
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_TRUE(prompts.ultimoTesto().contains(u"comando 2 (Testo Esteso)"_s)) << prompts.ultimoTesto().toStdString();
        EXPECT_TRUE(prompts.ultimoTesto().contains(u"comandi non disegnati: 1."_s)) << prompts.ultimoTesto().toStdString();
        EXPECT_NE(prompts.messaggi.last().titolo, u"clsModStampa.VisualizzaPaginaAnteprima"_s);
        // The text and the line after it, in ink on the preview.
        EXPECT_FALSE(Inchiostro(a, QRect(int(9 * 96 / 25.4), int(59 * 96 / 25.4), 100, 20)).isNull());
        EXPECT_FALSE(Inchiostro(a, QRect(int(50 * 96 / 25.4), int(79 * 96 / 25.4), 20, 8)).isNull());

        prompts.messaggi.clear();
        QFile::remove(pdf);
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        const QString testo = TestoDelPdf(pdf);
        EXPECT_TRUE(testo.contains(u"PRIMA"_s) && testo.contains(u"DOPO"_s)) << testo.toStdString();
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_TRUE(prompts.ultimoTesto().contains(u"comandi non stampati: 1."_s)) << prompts.ultimoTesto().toStdString();
        EXPECT_TRUE(prompts.ultimoTesto().contains(u"comando 2 (Testo Esteso)"_s)) << prompts.ultimoTesto().toStdString();
    }
}

// Pages of 1, 20 and 1,000 lines whose x1 does not read, and a text "DOPO" after them: each drawing
// (preview, print to PDF, Crea BMP, Crea DXF) says so in at most one message, with the count, in
// its own words; the text is drawn on each; a redraw of the page on the preview says nothing.
TEST_F(ComandiNonDisegnati, UnMessaggioPerDisegno)
{
    const QString dopo = u"|Testo=DOPO|x1=10|y1=200|"_s + Stile + u"NCar=0|"_s;
    for (const int n : {1, 20, 1000}) {
        SCOPED_TRACE(n);
        QList<ClsComandi> comandi;
        for (int i = 0; i < n; ++i)
            comandi.append(ClsComandi(u"Linea"_s, u"|x1=abc|y1=%1|x2=100|y2=%1|Col=0|TipoCont=0|SpesCont=0|"_s.arg(i % 100)));
        comandi.append(ClsComandi(u"Testo"_s, dopo));
        Pagina(comandi);
        const QRect zonaDopo(int(9 * 96 / 25.4), int(199 * 96 / 25.4), 100, 20);
        const QString conteggio = u"comandi non disegnati: %1."_s.arg(n);

        EXPECT_FALSE(Inchiostro(Anteprima(), zonaDopo).isNull());
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_TRUE(prompts.ultimoTesto().contains(conteggio)) << prompts.ultimoTesto().toStdString();
        EXPECT_TRUE(prompts.ultimoTesto().contains(u"x1=\"abc\""_s)) << prompts.ultimoTesto().toStdString();
        // The first few are named; the message stays short whatever the count.
        EXPECT_EQ(prompts.ultimoTesto().count(u"(Linea)"_s), qMin(n, 5));
        EXPECT_LT(prompts.ultimoTesto().size(), 3000);
        if (n > 5) {
            EXPECT_TRUE(prompts.ultimoTesto().contains(u"e altri %1 comandi."_s.arg(n - 5)))
                << prompts.ultimoTesto().toStdString();
        }
        // Drawn again: nothing new to tell.
        EXPECT_FALSE(Inchiostro(Anteprima(), zonaDopo).isNull());
        EXPECT_EQ(prompts.messaggi.size(), 1);

        prompts.messaggi.clear();
        QFile::remove(pdf);
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        EXPECT_TRUE(TestoDelPdf(pdf).contains(u"DOPO"_s));
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_TRUE(prompts.ultimoTesto().contains(u"comandi non stampati: %1."_s.arg(n)))
            << prompts.ultimoTesto().toStdString();

        prompts.messaggi.clear();
        EXPECT_FALSE(Inchiostro(CreaBmp(), zonaDopo).isNull());
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi.last().titolo, u"Crea BMP"_s);
        EXPECT_TRUE(prompts.ultimoTesto().contains(u"comandi non disegnati nell'immagine: %1."_s.arg(n)))
            << prompts.ultimoTesto().toStdString();
        EXPECT_TRUE(prompts.ultimoTesto().contains(u"esportato"_s)) << prompts.ultimoTesto().toStdString();

        // The DXF writes each line with its x1 at 0, and says so in its one message.
        prompts.messaggi.clear();
        EXPECT_TRUE(CreaDxf().contains("DOPO"));
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi.last().titolo, u"Crea DXF"_s);
        EXPECT_TRUE(prompts.ultimoTesto().contains(u"scritti come 0: %1."_s.arg(n))) << prompts.ultimoTesto().toStdString();
        EXPECT_TRUE(prompts.ultimoTesto().contains(u"x1=\"abc\""_s)) << prompts.ultimoTesto().toStdString();
        EXPECT_FALSE(prompts.ultimoTesto().contains(u"Errore nella Stampa"_s)) << prompts.ultimoTesto().toStdString();
        EXPECT_FALSE(prompts.ultimoTesto().startsWith(u"Il contenuto delle N= 1 pagine, è stato esportato"_s));
    }
}

} // namespace
