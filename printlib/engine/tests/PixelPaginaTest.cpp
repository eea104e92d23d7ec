// The pixels of varied pages, drawn on the preview at two zooms and one object at a time in the
// selection colours, compared with the checksums of the pixels the drawing gave when they were
// written down: a faster drawing must paint exactly what the slower one painted. A mismatch
// leaves the page as a PNG in the system's temporary folder, to be looked at.
#include "DispatchComandi.h"
#include "ImmaginiLette.h"
#include "LetturaStampa.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>

#include <cmath>
#include <string>

#include <gtest/gtest.h>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

// Style fields shared by the text-like commands of Testi and Composti (dates, titles, extended
// texts, text boxes), appended after their coordinates and followed by each command's own NCar and
// other fields.
const QString Stile = u"Carattere=DejaVu Sans|Altezza=8|Col=0|Angolo=0|Grassetto=False|Sottolineato=False|"
                      u"Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|"_s;

// Formats with three decimals and a comma as decimal separator, as the command strings expect:
// N(0.3) gives "0,300", N(12.5) gives "12,500".
QString N(double v)
{
    return QString::number(v, 'f', 3).replace(u'.', u',');
}

using Comandi = QList<std::pair<QString, QString>>;

// Every line type and pen width, circles, arcs and polygons with every fill code.
Comandi Forme()
{
    Comandi c;
    // Six lines, one per TipoCont value 0 to 5, each 4 mm lower and with a wider SpesCont: t = 2
    // gives y1=18, y2=20, SpesCont "0,500".
    for (int t = 0; t <= 5; ++t)
        c.append({u"Linea"_s, u"|x1=10|y1=%1|x2=90|y2=%2|Col=%3|TipoCont=%4|SpesCont=%5|"_s.arg(10 + 4 * t)
                                  .arg(12 + 4 * t)
                                  .arg(t * 3000000)
                                  .arg(t)
                                  .arg(N(0.1 + 0.2 * t))});
    // Ten columns, one per fill code from -1 to 8, 18 mm apart: x = 12 + (f + 1) * 18 gives 12 for
    // f = -1 and 174 for f = 8.
    for (int f = -1; f <= 8; ++f) {
        const double x = 12 + (f + 1) * 18;
        // TipoCont is f % 5, which in C++ is -1 for f = -1, so the first circle also carries a
        // negative line type.
        c.append({u"Cerchio"_s, u"|x1=%1|y1=45|x2=%2|y2=45|Col=255|TipoCont=%3|SpesCont=0,3|Campitura=%4|"
                                u"ColCamp=16711680|"_s.arg(N(x), N(x + 7))
                                    .arg(f % 5)
                                    .arg(f)});
        c.append({u"Rettangolo"_s, u"|x1=%1|y1=60|x2=%2|y2=60|x3=%2|y3=75|x4=%1|y4=75|Col=0|TipoCont=0|"
                                   u"SpesCont=0,2|Campitura=%3|ColCamp=32768|"_s.arg(N(x - 7), N(x + 7))
                                       .arg(f)});
        // The five-vertex surface takes its line type from (f + 2) % 5, so the column for f = -1
        // uses 1 and the one for f = 3 uses 0.
        c.append({u"Superficie"_s, u"|nVert=5|x1=%1|y1=80|x2=%2|y2=82|x3=%3|y3=95|x4=%1|y4=90|x5=%4|y5=86|"
                                   u"Col=8421504|TipoCont=%5|SpesCont=0,5|Campitura=%6|ColCamp=255|"_s
                                       .arg(N(x - 7), N(x + 7), N(x + 4), N(x - 2))
                                       .arg((f + 2) % 5)
                                       .arg(f)});
    }
    // The two arcs differ in colour, line type and pen width (0,4 against 0).
    c.append({u"Arco"_s, u"|x1=20|y1=120|x2=60|y2=120|x3=40|y3=105|Col=0|TipoCont=0|SpesCont=0,4|"_s});
    c.append({u"Arco"_s, u"|x1=80|y1=110|x2=120|y2=130|x3=90|y3=135|Col=16711680|TipoCont=2|SpesCont=0|"_s});
    c.append({u"Polilinea"_s,
              u"|nVert=6|x1=130|y1=105|x2=140|y2=125|x3=150|y3=105|x4=160|y4=125|x5=170|y5=105|x6=180|y6=125|"
              u"Col=255|TipoCont=3|SpesCont=0,35|"_s});
    c.append({u"Polilinea"_s, u"|nVert=3|x1=20|y1=140|x2=100|y2=160|x3=190|y3=140|Col=0|TipoCont=0|SpesCont=1|"_s});
    return c;
}

// Texts with every flag, turned, cut, spaced, on an opaque ground; extended texts and the kinds
// drawn as texts.
Comandi Testi()
{
    Comandi c;
    const char *const flag[] = {"Grassetto", "Sottolineato", "Barrato", "Corsivo"};
    // One text per flag, each with only that flag set True, 8 mm lower and 2 taller than the one
    // before: i = 3 sits at y1=34 with Altezza 14.
    for (int i = 0; i < 4; ++i)
        c.append({u"Testo"_s, u"|Testo=Trave n. %1 àèì|x1=10|y1=%2|Carattere=DejaVu Sans|Altezza=%3|Col=%4|%5=True|"_s
                                  .arg(i)
                                  .arg(10 + 8 * i)
                                  .arg(8 + 2 * i)
                                  .arg(i * 4000000)
                                  .arg(QLatin1String(flag[i]))});
    c.append({u"Testo"_s, u"|Testo=Opaco|x1=100|y1=10|Carattere=DejaVu Sans|Altezza=12|Col=16777215|Opaco=True|"
                          u"ColoreOpaco=255|"_s});
    c.append({u"Testo"_s, u"|Testo=Girato di 30 gradi|x1=100|y1=40|Carattere=DejaVu Sans|Altezza=10|Col=0|"
                          u"Angolo=30|"_s});
    // NCar=8 against a longer text that ends in spaces.
    c.append({u"Testo"_s, u"|Testo=Solo le prime    |x1=100|y1=60|Carattere=DejaVu Serif|Altezza=9|Col=0|NCar=8|"_s});
    c.append({u"Testo"_s, u"|Testo=SPAZIATO|x1=100|y1=70|Carattere=DejaVu Sans Mono|Altezza=9|Col=0|SpaceCar=6|"_s});
    // Date, title and extended text take the full Stile block after their coordinates.
    c.append({u"Data Stampa"_s, u"|Testo=01/02/2026|x1=10|y1=60|Formato=gg/mm/aaaa|"_s + Stile + u"NCar=0|"_s});
    c.append({u"Titolo Documento"_s, u"|Testo=Relazione|x1=10|y1=70|"_s + Stile + u"NCar=0|"_s});
    // This extended text breaks its lines with a lone carriage return, the next one with CR LF and
    // an x2 bound instead of Stile.
    c.append({u"Testo Esteso"_s, u"|Testo=Una nota su più righe che va a capo\rseconda riga|x1=10|y1=90|"_s + Stile
                                     + u"Interlinea=4,5|NCar=14|"_s});
    c.append({u"Testo Esteso"_s, u"|Testo=Nota %1\r\nseconda riga|x1=100|y1=90|x2=140|Interlinea=4,5|NCar=40|"
                                 u"Carattere=Arial|Altezza=8|Col=0|"_s});
    c.append({u"Testo"_s, u"|Testo=Arial di ripiego|x1=10|y1=130|Carattere=Arial|Altezza=8|Col=0|Angolo=0|NCar=0|"_s});
    return c;
}

// Texts that come back on the page, each at two places or more: turned, with every flag, on an
// opaque ground, cut, in scripts written both ways, in the lines of extended texts and in the
// values of dimension lines.
Comandi Ripetuti()
{
    Comandi c;
    // Six texts: accented Latin, a dash, two right-to-left scripts, mathematical signs, and
    // letters followed by the combining acute accent U+0301.
    const QString testi[] = {u"Trave àèìòù"_s, u"HEB 200 – S275"_s, u"שלום עולם"_s, u"مرحبا بالعالم"_s,
                             u"Ω ≤ 0,5 · q"_s, u"a\u0301e\u0301"_s};
    const char *const flag[] = {"", "Grassetto=True|", "Corsivo=True|", "Sottolineato=True|", "Barrato=True|",
                                "Opaco=True|ColoreOpaco=65280|"};
    // riga counts text-and-style rows, 36 in all (6 texts by 6 styles), placed at y = 8 + 7 *
    // riga: the last row sits at 253 mm.
    int riga = 0;
    for (const QString &t : testi)
        for (int f = 0; f < 6; ++f) {
            // The style depends only on f: serif fonts on odd f, Altezza 7 + f, Angolo 30 for f =
            // 4 and 270 for f = 5. So f = 5 gives DejaVu Serif, height 12, turned 270, on an
            // opaque ground.
            const QString stile = u"Carattere=%1|Altezza=%2|Col=%3|Angolo=%4|%5"_s
                                      .arg(f % 2 ? u"DejaVu Serif"_s : u"DejaVu Sans"_s)
                                      .arg(7 + f)
                                      .arg(f * 2000000)
                                      .arg(f == 4 ? 30 : f == 5 ? 270 : 0)
                                      .arg(QLatin1String(flag[f]));
            // Each text and style is written three times across the sheet at x = 10 + 62.37 *
            // volta (10, 72.37, 134.74), so each copy starts at a different fraction of a
            // millimetre. Only the third copy has NCar=4.
            for (int volta = 0; volta < 3; ++volta)
                c.append({u"Testo"_s, u"|Testo=%1|x1=%2|y1=%3|%4NCar=%5|"_s.arg(t)
                                          .arg(N(10 + 62 * volta + 0.37 * volta))
                                          .arg(N(8 + 7.0 * riga))
                                          .arg(stile)
                                          .arg(volta == 2 ? 4 : 0)});
            ++riga;
        }
    // Three extended texts and three dimension lines along the bottom. The lines drop 0, 10 and 20
    // mm over their length and turn their value by 0, 15 and 30 degrees.
    for (int volta = 0; volta < 3; ++volta) {
        c.append({u"Testo Esteso"_s, u"|Testo=Nota\r\nseconda riga\r\nterza riga|x1=%1|y1=275|x2=%2|"
                                     u"Interlinea=4,5|NCar=40|Carattere=Arial|Altezza=8|Col=0|"_s.arg(N(10 + 60 * volta), N(50 + 60 * volta))});
        c.append({u"Quota"_s, u"|Quota= 15,00 |x1=%1|y1=%2|x2=%3|y2=%4|Altezza=8|AngoloQuota=%5|Carattere=Arial|"_s
                                  .arg(N(10 + 60 * volta), N(268), N(50 + 60 * volta), N(268 - 10 * volta))
                                  .arg(volta * 15)});
    }
    return c;
}

// Dimension lines of both symbols, turned and at every side.
Comandi Quote()
{
    Comandi c;
    // This dimension line carries only the basic fields; the next three also set line colour,
    // symbol (arrows or ticks) and symbol size.
    c.append({u"Quota"_s, u"|Quota= 15,00 |x1=10|y1=20|x2=80|y2=20|Altezza=8|AngoloQuota=0|Carattere=Arial|"_s});
    c.append({u"Quota"_s, u"|Quota=I|x1=10|y1=40|x2=80|y2=60|ColLinea=255|Simbolo=Frecce|DimSimbolo=2|"
                          u"AngoloQuota=0|Carattere=DejaVu Sans|Altezza=8,00|Col=0|Grassetto=False|"_s});
    c.append({u"Quota"_s, u"|Quota=250|x1=100|y1=20|x2=100|y2=90|ColLinea=0|Simbolo=Tacche|DimSimbolo=2|"
                          u"AngoloQuota=90|Carattere=DejaVu Sans|Altezza=10|Col=16711680|"_s});
    c.append({u"Quota"_s, u"|Quota= 7 |x1=120|y1=30|x2=180|y2=10|ColLinea=0|Simbolo=Frecce|DimSimbolo=1|"
                          u"AngoloQuota=20|Carattere=DejaVu Sans|Altezza=6|Col=0|"_s});
    return c;
}

// Pictures, text boxes, bar codes and a label array copying the objects before it.
Comandi Composti(const QString &immagine)
{
    Comandi c;
    // The 64 x 48 picture is drawn twice: at 40 x 30 mm it keeps its 4:3 proportion, at 15 x 40 mm
    // it is stretched differently on each axis.
    c.append({u"Immagine"_s, u"|x1=10|y1=10|L=40|H=30|Percorso=%1|"_s.arg(immagine)});
    c.append({u"Immagine"_s, u"|x1=60|y1=10|L=15|H=40|Percorso=%1|"_s.arg(immagine)});
    c.append({u"Casella di Testo"_s, u"|Valore=Casella|x1=10|y1=50|L=50|H=10|"_s + Stile
                                         + u"NCar=0|Allineamento=Destra|BordoSup=1|BordoInf=1|BordoSx=1|BordoDx=0|"_s});
    c.append({u"Casella di Testo"_s, u"|Valore=Centro|x1=70|y1=50|L=40|H=8|"_s + Stile
                                         + u"NCar=0|Allineamento=Centro|BordoSup=0|BordoInf=1|BordoSx=0|BordoDx=1|"_s});
    c.append({u"Codice a Barre"_s,
              u"|TipoCodice=EAN13|Campo=4006381333931|x1=10|y1=70|Carattere=Barre EAN|Altezza=36|Col=0|NCar=0|"_s});
    c.append({u"Codice a Barre"_s,
              u"|TipoCodice=EAN8|Campo=96385074|x1=70|y1=70|Carattere=Barre EAN|Altezza=24|Col=0|NCar=0|"_s});
    c.append({u"Linea"_s, u"|x1=120|y1=10|x2=130|y2=20|Col=255|TipoCont=0|SpesCont=0,3|"_s});
    c.append({u"Testo"_s, u"|Testo=Etichetta|x1=120|y1=22|"_s + Stile + u"NCar=0|"_s});
    // Three copies across 25 mm apart and four down 60 mm apart. It is the last command, after the
    // objects it copies.
    c.append({u"Array Etichette"_s, u"|NX=3|DX=25|NY=4|DY=60|"_s});
    return c;
}

// The bench's page: its eight kinds spread over the sheet (a tenth of its 10,000 commands).
Comandi Banco()
{
    // The kind is tipi[i % 8], and the switch below builds the matching string for each index.
    static const char *const tipi[] = {"Linea",     "Cerchio",    "Testo",      "Testo Esteso",
                                       "Polilinea", "Superficie", "Rettangolo", "Quota"};
    Comandi c;
    for (int i = 0; i < 1000; ++i) {
        // The positions wrap with a modulo, keeping x within 10 to 179 and y within 10 to 269: i =
        // 30 gives x = 10 + 210 % 170 = 50 and y = 10 + 390 % 260 = 140.
        const double x = 10 + (i * 7 % 170), y = 10 + (i * 13 % 260);
        // xy starts with '|' but has no trailing one, so each case adds its own. Case 3 uses
        // xy.mid(1) because its text already ends with '|'.
        const QString xy = u"|x1=%1|y1=%2"_s.arg(N(x), N(y));
        QString s;
        switch (i % 8) {
        case 0: s = xy + u"|x2=%1|y2=%2|Col=0|TipoCont=0|SpesCont=0,25|"_s.arg(N(x + 12), N(y + 3)); break;
        case 1: s = xy + u"|x2=%1|y2=%2|Col=255|Campitura=7|"_s.arg(N(x + 3), N(y + 4)); break;
        case 2: s = u"|Testo=Trave %1 - pagina 1"_s.arg(i) + xy + u"|Carattere=Arial|Altezza=8|Col=0|Angolo=0|NCar=0|"_s; break;
        case 3:
            s = u"|Testo=Nota %1\r\nseconda riga|"_s.arg(i) + xy.mid(1)
                + u"|x2=%1|Interlinea=4,5|NCar=40|Carattere=Arial|Altezza=8|Col=0|"_s.arg(N(x + 40));
            break;
        case 4:
            s = u"|nVert=4"_s + xy + u"|x2=%1|y2=%2|x3=%1|y3=%3|x4=%4|y4=%3|Col=0|"_s.arg(N(x + 5), N(y), N(y + 8), N(x));
            break;
        case 5:
            s = u"|nVert=4"_s + xy
                + u"|x2=%1|y2=%2|x3=%1|y3=%3|x4=%4|y4=%3|Campitura=6|ColCamp=12632256|"_s.arg(N(x + 6), N(y), N(y + 6), N(x));
            break;
        case 6: s = xy + u"|x2=%1|y2=%2|x3=%1|y3=%3|x4=%4|y4=%3|Col=0|"_s.arg(N(x + 9), N(y), N(y + 4), N(x)); break;
        default:
            s = u"|Quota= 15,00 "_s + xy + u"|x2=%1|y2=%2|Altezza=8|AngoloQuota=0|Carattere=Arial|"_s.arg(N(x + 15), N(y));
            break;
        }
        c.append({QString::fromLatin1(tipi[i % 8]), s});
    }
    return c;
}

// Hashes each row as width * 4 bytes from its scanline, 4 bytes per pixel as Format_RGB32 stores
// them. The hex digest is what the Caso strings hold.
QByteArray Impronta(const QImage &img)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (int y = 0; y < img.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char *>(img.constScanLine(y)), img.width() * 4));
    return h.result().toHex();
}

// Declared ahead so the fixture can take a pointer to Caso as its test parameter before the struct
// is defined.
struct Caso;

class PixelPagina : public ProvaStampa, public ::testing::WithParamInterface<const Caso *>
{
protected:
    void SetUp() override
    {
        ProvaStampa::SetUp();
        // A picture with detail in every pixel, so that a pixel moved or blended shows.
        QImage img(64, 48, QImage::Format_RGB32);
        // Red x * 4, green y * 5 and blue (x * y) % 256 stay within 0 to 255 for the 64 x 48 size
        // (at most 252 and 235).
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
        immagine = dir.filePath(u"quadro.png"_s);
        ASSERT_TRUE(img.save(immagine));
    }
    void TearDown() override
    {
        ImpostaMemoriaImmagini(0);
        ProvaStampa::TearDown();
    }

    // Each object drawn alone, one after the other on one sheet, in the selection colours.
    QImage Selezione(const Comandi &comandi)
    {
        QImage img(794, 1123, QImage::Format_RGB32);
        img.fill(Qt::white);
        // The zoom is set to 1.0 and the output pointed at this image before any object is drawn;
        // UscitaSuStampante is called only after the last object, so every object lands on the
        // same sheet.
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        for (const auto &[tipo, s] : comandi) {
            // Selezione skips this one kind; every other object in the list is drawn by its own
            // call.
            if (tipo == u"Array Etichette"_s)
                continue; // it copies the page's objects: it has none on its own
            // The call receives local copies of the pair rather than the list's const entries.
            QString t = tipo, specifica = s;
            cls.Pic_VisualizzaOggetto(t, specifica, false);
        }
        cls.dati().UscitaSuStampante();
        return img;
    }

    // On a mismatch the image is saved as a PNG in the temporary folder, and a non-fatal failure
    // is recorded, so the remaining comparisons of the test still run. The message carries the
    // digest actually obtained.
    void Confronta(const QImage &img, const char *nome, const char *atteso)
    {
        const QByteArray impronta = Impronta(img);
        if (impronta != atteso) {
            const QString png = QDir::temp().filePath(u"pixel_pagina_"_s + QString::fromLatin1(nome) + u".png"_s);
            img.save(png);
            ADD_FAILURE() << nome << ": pixels differ (" << impronta.constData() << "), the page is in "
                          << png.toStdString();
        }
    }

    QString immagine;
};

// One page to check: how its commands are built, and the stored digest for each of the three
// drawings.
struct Caso
{
    const char *nome;
    // Only Composti uses the picture path; the other cases wrap their builder in a capture-less
    // lambda that ignores it, which converts to this function pointer.
    Comandi (*comandi)(const QString &immagine);
    const char *a100;   // the page at 100 %
    const char *a173;   // the page at 173 %
    const char *scelti; // each object drawn alone in the selection colours
};

// When a change to a page's drawing is meant to alter its pixels, the matching string here is
// replaced with the digest printed in the failure message.
const Caso Casi[] = {
    {"forme", [](const QString &) { return Forme(); },
     "9b4a5a7a34bef14668af6ff9b49ca5839b1be4e4",
     "e61fff2f05d25054019b6e62330c02210539d14b",
     "9c9e6bfb76a11e3db286a445ddf34e1e0ae7791a"},
    {"testi", [](const QString &) { return Testi(); },
     "f78ae9e681273fb7c5b1d54ece4c319e91d279ce",
     "45eb2d6aa23d34c6f0136da3ec748da266655845",
     "58eb1ce5f56c56129222ac0548c8dda5d06308e6"},
    {"quote", [](const QString &) { return Quote(); },
     "909ab57c3b2ee6fb0e0ad611e438996aa5b021c0",
     "464d9c29728f8de1bf8d59bd710cd1cbfc2e0014",
     "0d4df693dde040fe7c9bc546a41c179a71affc79"},
    {"composti", Composti,
     "1875336da89b9616c5b10ef76679ad0fb8e7769e",
     "ed568444e1949d44376ac4a4447d8c491262eae8",
     "399a5dd7fb2d93606613f3ea9d75a6c33454dbdd"},
    {"ripetuti", [](const QString &) { return Ripetuti(); },
     "6c32872a45bae6cc496fff792cee5a76b21f8f84",
     "ec00d88a63ed0d890ecf996d41bc74497535d1e6",
     "12b12af9b10d646f9396347e0ec8fca1a62b0f37"},
    {"banco", [](const QString &) { return Banco(); },
     "92648385e6712058eb8aa25ede2ea73990e21eb3",
     "d4f4bf6c09dc01d8d01f4c00b714f637072ba1f8",
     "73e7511fcbc1927b08aaea545efcff569d944870"},
};

TEST_P(PixelPagina, StessiPixelDiPrima)
{
    const Caso &c = *GetParam();
    const Comandi comandi = c.comandi(immagine);
    Registra(comandi);
    // Only page 1 is drawn and compared, so every command of a case must fit on that page.
    ASSERT_EQ(cls.PagineTotAnteprima(), 1);
    // The same page is compared at zooms 1.0 and 1.73. The suffix names both the failure and the
    // PNG left behind.
    Confronta(SuBitmap(1, 1.0), (std::string(c.nome) + "_100").c_str(), c.a100);
    Confronta(SuBitmap(1, 1.73), (std::string(c.nome) + "_173").c_str(), c.a173);
    Confronta(Selezione(comandi), (std::string(c.nome) + "_scelti").c_str(), c.scelti);
    // Drawing must not raise any message; the last one is printed if it does.
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
}

// One instance per element of Casi, named after its nome, which must therefore be a valid test
// name.
INSTANTIATE_TEST_SUITE_P(Pagine, PixelPagina,
                         ::testing::Values(&Casi[0], &Casi[1], &Casi[2], &Casi[3], &Casi[4], &Casi[5]),
                         [](const ::testing::TestParamInfo<const Caso *> &i) { return std::string(i.param->nome); });

} // namespace
