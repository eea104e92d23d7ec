// Pages whose commands of the common kinds are read before they are drawn, with fixtures that
// tell a command from its neighbour: a large page that mixes those kinds with kinds their own
// renderers read (arcs, pictures, barcodes, copies), around the number of strings where the
// page is read by several threads; a line and a circle sharing one string of a file; a string
// the page holds more than once. What each page must show comes from its content: the same
// page drawn by the renderers from the strings, the ink of a kind in its own colour, the count
// of the shapes the page holds.
#include "DispatchComandi.h"
#include "DispositivoContatore.h"
#include "LetturaStampa.h"
#include "PaginaCompilata.h"
#include "RendererDalleStringhe.h"

#include <gtest/gtest.h>

#include <map>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

QString Mm(double v)
{
    return QString::number(v, 'f', 1).replace(u'.', u',');
}

const QString Stile = u"Carattere=DejaVu Sans|Altezza=6|Col=8388608|Angolo=0|Grassetto=False|Sottolineato=False|"
                      u"Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|"_s;

// Arcs are drawn in magenta, and nothing else is.
constexpr int ColoreArco = 16711935;
bool Magenta(QRgb c)
{
    return qRed(c) > 180 && qBlue(c) > 180 && qGreen(c) < 120;
}
int Magenti(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += Magenta(img.pixel(x, y));
    return n;
}

// The cell of the page's j-th command, mm: 31 across, 36 down.
QPointF Cella(qsizetype j)
{
    return {6.0 + double(j % 31) * 6.4, 6.0 + double(j / 31) * 8.0};
}

// The i-th string of a kind read ahead, a small shape of its own at `p`: the kinds in turn, each
// in a colour of its own.
ClsComandi LettoPrima(int i, QPointF p)
{
    const QString x = Mm(p.x()), y = Mm(p.y()), x2 = Mm(p.x() + 4), y2 = Mm(p.y() + 3);
    switch (i % 8) {
    case 0:
        return {u"Linea"_s, u"|x1=%1|y1=%2|x2=%3|y2=%4|Col=255|TipoCont=0|SpesCont=0|"_s.arg(x, y, x2, y2)};
    case 1:
        return {u"Cerchio"_s,
                u"|x1=%1|y1=%2|x2=%3|y2=%2|Col=32768|Campitura=-1|ColCamp=0|TipoCont=0|SpesCont=0|"_s.arg(
                    Mm(p.x() + 2), Mm(p.y() + 2), Mm(p.x() + 3.5))};
    case 2:
        return {u"Rettangolo"_s, u"|x1=%1|y1=%2|x2=%3|y2=%2|x3=%3|y3=%4|x4=%1|y4=%4|Col=16711680|Campitura=6|"
                                 u"ColCamp=65535|TipoCont=0|SpesCont=0|"_s.arg(x, y, x2, y2)};
    case 3:
        return {u"Polilinea"_s, u"|nVert=3|x1=%1|y1=%2|x2=%3|y2=%4|x3=%1|y3=%4|Col=128|TipoCont=0|SpesCont=0|"_s.arg(
                                    x, y, x2, y2)};
    case 4:
        return {u"Superficie"_s, u"|nVert=3|x1=%1|y1=%4|x2=%3|y2=%4|x3=%3|y3=%2|Col=0|Campitura=6|ColCamp=65280|"_s.arg(
                                     x, y, x2, y2)};
    case 5:
        return {u"Testo"_s, u"|Testo=T%1|x1=%2|y1=%3|"_s.arg(i).arg(x, y) + Stile + u"NCar=0|"_s};
    case 6:
        return {u"Quota"_s, u"|Quota=%1|x1=%2|y1=%3|x2=%4|y2=%3|Altezza=5|AngoloQuota=0|Carattere=DejaVu Sans|"
                            u"Simbolo=Frecce|DimSimbolo=1|ColLinea=8421376|Col=0|TipoCont=0|"_s.arg(i % 10).arg(
                                x, y2, Mm(p.x() + 5))};
    default:
        return {u"Testo Esteso"_s,
                u"|Testo=E%1 e|x1=%2|y1=%3|"_s.arg(i).arg(x, y) + Stile + u"Interlinea=3|NCar=4|"_s};
    }
}

class PaginaMista : public ProvaStampa
{
protected:
    void SetUp() override
    {
        ProvaStampa::SetUp();
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(qRgb(0, 160, 160));
        ASSERT_TRUE(img.save(dir.filePath(u"foto.bmp"_s)));
    }

    // Page 1 as the preview shows it at 100 %, and what it said.
    QImage Anteprima(const QList<ClsComandi> &comandi)
    {
        cls.dati().Pagina(1).Comandi = comandi;
        prompts.messaggi.clear();
        QImage img = SuBitmap(1);
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        return img;
    }

    // Page 1 printed, as a bitmap of the sheet at 50 dpi.
    QImage Stampata(const QList<ClsComandi> &comandi, const QString &nome)
    {
        cls.dati().Pagina(1).Comandi = comandi;
        QFile::remove(pdf);
        EXPECT_TRUE(StampaPagine(cls, 1, 1));
        return PdfComeBitmap(pdf, dir.filePath(nome), 50);
    }
};

// A page of n strings of the kinds read ahead, with other commands among them: an arc first,
// then every 23rd command an arc, a picture, a barcode or a copy of the string before it, in
// turn, and an arc last. Each command in a cell of its own (a copy in its original's).
QList<ClsComandi> PaginaDi(int n, const QString &foto)
{
    QList<ClsComandi> comandi;
    const auto altro = [&](int turno) {
        const QPointF p = Cella(comandi.size());
        switch (turno % 4) {
        case 0:
            comandi.append({u"Arco"_s, u"|x1=%1|y1=%2|x2=%3|y2=%2|x3=%4|y3=%5|Col=%6|TipoCont=0|SpesCont=0,5|"_s
                                           .arg(Mm(p.x()), Mm(p.y() + 3), Mm(p.x() + 5), Mm(p.x() + 2.5),
                                                Mm(p.y() + 0.5))
                                           .arg(ColoreArco)});
            break;
        case 1:
            comandi.append({u"Immagine"_s, u"|x1=%1|y1=%2|L=4|H=4|Percorso=%3|"_s.arg(Mm(p.x()), Mm(p.y()), foto)});
            break;
        case 2:
            comandi.append({u"Codice a Barre"_s, u"|TipoCodice=EAN8|Campo=96385074|x1=%1|y1=%2|Carattere=Barre EAN|"
                                                 u"Altezza=8|Col=0|Angolo=0|NCar=0|"_s.arg(Mm(p.x()), Mm(p.y()))});
            break;
        default:
            comandi.append(comandi.last()); // its string shared, as a page pasted twice holds it
            break;
        }
    };
    int turno = 0;
    altro(turno++);
    for (int i = 0; i < n; ++i) {
        comandi.append(LettoPrima(i, Cella(comandi.size())));
        if (i % 23 == 22)
            altro(turno++);
    }
    altro(0);
    return comandi;
}

// Around the number of strings from which a page is read by several threads, every command is
// drawn from its own reading: the page shows, on the preview and on paper, what its renderers
// draw from the strings, and its arcs.
TEST_F(PaginaMista, SopraESottoLaLetturaInParallelo)
{
    Registra({{u"Linea"_s, u"|x1=1|y1=1|x2=2|y2=2|"_s}});
    for (const int n : {1023, 1024, 1025}) {
        SCOPED_TRACE(n);
        const QList<ClsComandi> comandi = PaginaDi(n, dir.filePath(u"foto.bmp"_s));
        // The fixture: n strings read ahead, each one of its own, among arcs, pictures, barcodes
        // and copies.
        const QStringList lettiPrima = TipiLettiPrima();
        QSet<const QChar *> stringhe;
        std::map<QString, int> altri;
        for (const ClsComandi &c : comandi)
            if (lettiPrima.contains(c.NomeComando))
                stringhe.insert(c.StringaComando.constData());
            else
                ++altri[c.NomeComando];
        ASSERT_EQ(stringhe.size(), n);
        ASSERT_GE(altri[u"Arco"_s], 10);
        ASSERT_GE(altri[u"Immagine"_s], 10);
        ASSERT_GE(altri[u"Codice a Barre"_s], 10);

        const QImage letta = Anteprima(comandi);
        QImage dalleStringhe;
        {
            const RendererDalleStringhe renderer;
            dalleStringhe = Anteprima(comandi);
        }
        EXPECT_GT(Magenti(dalleStringhe), 40 * altri[u"Arco"_s]);
        EXPECT_EQ(Magenti(letta), Magenti(dalleStringhe));
        EXPECT_TRUE(letta == dalleStringhe);

        const QImage carta = Stampata(comandi, u"letta%1"_s.arg(n));
        QImage cartaDalleStringhe;
        {
            const RendererDalleStringhe renderer;
            cartaDalleStringhe = Stampata(comandi, u"stringhe%1"_s.arg(n));
        }
        ASSERT_FALSE(carta.isNull());
        EXPECT_GE(Magenti(cartaDalleStringhe), altri[u"Arco"_s]);
        EXPECT_EQ(Magenti(carta), Magenti(cartaDalleStringhe));
        EXPECT_TRUE(carta == cartaDalleStringhe);
    }
}


// The four lines of each command of a file's page.
QByteArray FileDi(const QList<std::pair<QString, QString>> &comandi)
{
    QByteArray t = "[PaperSize]:9\r\n[Orientamento]:1\r\nOGGETTO  : \r\nNew Page\r\nSPECIFICA: \r\n\r\n";
    for (const auto &[tipo, s] : comandi)
        t += "OGGETTO  : \r\n" + tipo.toLatin1() + "\r\nSPECIFICA: \r\n" + s.toLatin1() + "\r\n";
    return t;
}

// Two commands of different kinds written with the same short string in a file, which the
// reader then holds once for both: each is drawn as its own kind, as its renderer draws it
// from the string, the second as well as the first.
TEST_F(PaginaMista, UnaStringaDiDueTipiLettaDaUnFile)
{
    // Short enough to be held once for every line that reads it; each kind draws it.
    const QString centro = u"|x1=60|y1=60|x2=90|y2=80|"_s;
    const struct
    {
        QString primo, secondo;
    } casi[] = {
        {u"Linea"_s, u"Cerchio"_s},
        {u"Cerchio"_s, u"Linea"_s},
        {u"Rettangolo"_s, u"Cerchio"_s},
        {u"Cerchio"_s, u"Rettangolo"_s},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE((c.primo + u" / "_s + c.secondo).toStdString());
        const QString percorso = dir.filePath(u"pagina.qsz"_s);
        {
            QFile f(percorso);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(FileDi({{c.primo, centro}, {c.secondo, centro}}));
        }
        cls.Anteprima(true);
        ASSERT_TRUE(cls.ApriDocumento(percorso)) << prompts.ultimoTesto().toStdString();
        const QList<ClsComandi> comandi = cls.dati().Pagina(1).Comandi;
        ASSERT_EQ(comandi.size(), 3);
        ASSERT_EQ(comandi.at(1).NomeComando, c.primo);
        ASSERT_EQ(comandi.at(2).NomeComando, c.secondo);
        ASSERT_EQ(comandi.at(2).StringaComando, centro);
        const QImage letta = Anteprima(comandi);
        QImage dalleStringhe, soloIlPrimo, soloIlSecondo;
        {
            const RendererDalleStringhe renderer;
            dalleStringhe = Anteprima(comandi);
            soloIlPrimo = Anteprima({comandi.at(1)});
            soloIlSecondo = Anteprima({comandi.at(2)});
        }
        // The second kind draws what the first does not.
        ASSERT_FALSE(soloIlPrimo == dalleStringhe);
        ASSERT_FALSE(soloIlSecondo == dalleStringhe);
        EXPECT_TRUE(letta == dalleStringhe);
    }
    // The circle of the pair has its outline 36 mm around (60, 60): its leftmost point.
    cls.Anteprima(true);
    const QString percorso = dir.filePath(u"cerchio.qsz"_s);
    {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(FileDi({{u"Linea"_s, centro}, {u"Cerchio"_s, centro}}));
    }
    ASSERT_TRUE(cls.ApriDocumento(percorso));
    const QImage img = Anteprima(cls.dati().Pagina(1).Comandi);
    const double raggio = std::hypot(30.0, 20.0);
    EXPECT_TRUE(Inchiostro(img, QRect(int((60 - raggio - 1) * PxPerMm96), int(59 * PxPerMm96), int(2 * PxPerMm96),
                                      int(2 * PxPerMm96)))
                    .isValid());
}

// A string the page holds two or three times, its data shared as copies and pasted commands
// share it, is drawn each time: the shapes and texts a page of such strings gives the sheet are
// those of its strings once, as many times as the page holds them.
TEST_F(PaginaMista, UnaStringaRipetutaDisegnataOgniVolta)
{
    Registra({{u"Linea"_s, u"|x1=1|y1=1|x2=2|y2=2|"_s}});
    const auto conta = [&](const QList<ClsComandi> &comandi) {
        cls.dati().Pagina(1).Comandi = comandi;
        DispositivoContatore foglio;
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&foglio);
        EXPECT_TRUE(VisualizzaPaginaAnteprima(cls, 1));
        cls.dati().UscitaSuStampante();
        return std::pair{foglio.motore.elementi, foglio.motore.chiamateTesto};
    };
    // Every kind read ahead, each its own string and its own place.
    QList<ClsComandi> una;
    for (int i = 0; i < 8; ++i)
        una.append(LettoPrima(i, Cella(i * 40)));
    {
        QStringList tipi;
        for (const ClsComandi &c : una)
            tipi << c.NomeComando;
        tipi.sort();
        QStringList lettiPrima = TipiLettiPrima();
        lettiPrima.sort();
        ASSERT_EQ(tipi, lettiPrima);
    }
    const auto [elementi, testi] = conta(una);
    ASSERT_GT(elementi, 8);
    for (const ClsComandi &c : una) {
        SCOPED_TRACE(c.NomeComando.toStdString());
        const auto [suoi, suoiTesti] = conta({c});
        ASSERT_GT(suoi, 0);
        for (const int volte : {2, 3}) {
            SCOPED_TRACE(volte);
            // The string again, right after it and after the others.
            QList<ClsComandi> pagina;
            for (int v = 0; v < volte; ++v) {
                pagina.append(c);
                pagina += una;
            }
            const auto [tutti, tuttiTesti] = conta(pagina);
            EXPECT_EQ(tutti, volte * (elementi + suoi));
            EXPECT_EQ(tuttiTesti, volte * (testi + suoiTesti));
        }
    }
}

} // namespace
