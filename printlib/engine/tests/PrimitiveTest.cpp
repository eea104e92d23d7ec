// The drawing primitives on bitmaps: their pixels, and the painter left as they found
// it.
#include "DispositivoContatore.h"
#include "FacciaBarreEAN.h"
#include "Primitive.h"
#include "RenderAusiliari.h"
#include "clsModStampa.h"

#include <QFontMetricsF>
#include <QRandomGenerator>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr qint32 Rosso = 255, Blu = 0xFF0000, Giallo = 0x00FFFF;

QImage Bianca(int l = 200, int h = 200, int dpi = 96)
{
    QImage img(l, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    return img;
}

int Conta(const QImage &img, QRgb c, QRect zona = QRect())
{
    if (zona.isNull())
        zona = img.rect();
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            n += img.pixel(x, y) == c;
    return n;
}

bool Bianco(const QImage &img)
{
    return Conta(img, qRgb(255, 255, 255)) == img.width() * img.height();
}

TEST(Primitive, TestoCaratteriEAltezza)
{
    testo t;
    struct Caso
    {
        QString stringa;
        qint32 nCar;
        QString disegnato;
    } casi[] = {
        {"ab  ", 0, "ab"},       // trailing blanks dropped
        {"abc    ", 5, "abc  "}, // kept up to nCartesto
        {"abcdef", 3, "abc"},
        {"  ab", -1, "  ab"}, // leading blanks stay
    };
    for (const Caso &c : casi) {
        t.stringa_testo = c.stringa;
        t.nCartesto = c.nCar;
        EXPECT_EQ(t.TestoDaDisegnare(), c.disegnato) << c.stringa.toStdString();
    }

    t.carattere_testo(QString(40, QLatin1Char('F')));
    EXPECT_EQ(t.carattere_testo().size(), 31);

    QImage img = Bianca();
    QPainter p(&img);
    t.DC = &p;
    t.carattere_testo(QStringLiteral("DejaVu Sans"));
    t.dimens_testo = 0.3f; // rounds to 0, drawn 1 pixel high
    EXPECT_EQ(t.Carattere().pixelSize(), 1);
    t.dimens_testo = -20.4f; // character height
    EXPECT_EQ(t.Carattere().pixelSize(), 20);
    t.dimens_testo = 20.0f; // cell height: ascent + descent
    const QFontMetricsF fm(t.Carattere(), &img);
    EXPECT_NEAR(fm.ascent() + fm.descent(), 20.0, 1.0);
    t.corsivo_testo = true;
    EXPECT_TRUE(t.Carattere().italic());
}

TEST(Primitive, CampitureDelCerchio)
{
    struct Caso
    {
        short campitura;
        bool pieno;      // the whole inside takes the fill colour
        bool tratteggio; // some inner pixels do, some stay white
    } casi[] = {
        {0, false, true},  {4, false, true},  {6, true, false},
        {7, false, false}, {8, false, false}, // no fill for a circle
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.campitura);
        QImage img = Bianca();
        QPainter p(&img);
        Cerchio k;
        k.DC = &p;
        k.Xcentro = k.Ycentro = 100;
        k.Xpunto = 160, k.YPunto = 100;
        k.spescont = 2;
        k.colcont = Blu;
        k.campitura = c.campitura;
        k.colocampitura = Rosso;
        k.discerchio();
        p.end();
        const QRect interno(80, 80, 40, 40);
        const int rossi = Conta(img, qRgb(255, 0, 0), interno);
        EXPECT_EQ(rossi == interno.width() * interno.height(), c.pieno);
        EXPECT_EQ(rossi > 0 && rossi < interno.width() * interno.height(), c.tratteggio);
        EXPECT_EQ(img.pixel(160, 100), qRgb(0, 0, 255)); // outline on the rim
    }
}

TEST(Primitive, ArcoInSensoAntiorario)
{
    QImage img = Bianca();
    QPainter p(&img);
    Arco a;
    a.DC = &p;
    a.colcont = 0;
    a.spescont = 3;
    // From the east point to the north point through a point of the same circle.
    a.p1x = 160, a.p1y = 100, a.p2x = 100, a.p2y = 40, a.p3x = 40, a.p3y = 100;
    float xc = 0, yc = 0, r = 0;
    ASSERT_TRUE(a.Calcola_Xc_Yc_Raggio_arco(xc, yc, r));
    EXPECT_NEAR(xc, 100, 1e-3);
    EXPECT_NEAR(yc, 100, 1e-3);
    EXPECT_NEAR(r, 60, 1e-3);
    a.Disarco();
    p.end();
    // Only the upper-right quarter is drawn, whatever the third point.
    EXPECT_GT(Conta(img, qRgb(0, 0, 0), QRect(105, 0, 95, 95)), 20);
    EXPECT_EQ(Conta(img, qRgb(0, 0, 0), QRect(0, 0, 95, 200)), 0);
    EXPECT_EQ(Conta(img, qRgb(0, 0, 0), QRect(0, 105, 200, 95)), 0);

    // Collinear points: no circle, nothing drawn, the arguments untouched.
    QImage vuota = Bianca();
    QPainter q(&vuota);
    a.DC = &q;
    a.p1x = 10, a.p1y = 10, a.p2x = 50, a.p2y = 50, a.p3x = 90, a.p3y = 90;
    xc = yc = r = -1;
    EXPECT_FALSE(a.Calcola_Xc_Yc_Raggio_arco(xc, yc, r));
    EXPECT_EQ(xc, -1);
    a.Disarco();
    // Almost collinear: a centre beyond 32-bit integers is an overflow for the renderer to report.
    a.p1x = 0, a.p1y = 0, a.p2x = 100, a.p2y = 0, a.p3x = 50, a.p3y = 1e-7f;
    EXPECT_THROW(a.Disarco(), ErroreQuadrel);
    q.end();
    EXPECT_TRUE(Bianco(vuota));
}

// Whole pixels each hold in 32 bits, but the sums and differences on the way to the painter
// do not: a circle whose rim lies near both ends of the range, an arc whose centre lies near
// the end of it, are handed to the painter where they are.
TEST(Primitive, MisureVicineAlLimiteDei32Bit)
{
    DispositivoContatore dispositivo;
    QPainter p(&dispositivo);
    MotoreContatore &m = dispositivo.motore;

    Cerchio c;
    c.DC = &p;
    c.Xcentro = 0;
    c.Ycentro = 0;
    c.Xpunto = 2.1e9f;
    c.YPunto = 0;
    c.campitura = 7;
    c.discerchio();
    ASSERT_FALSE(m.riquadri.isEmpty());
    EXPECT_NEAR(m.riquadri.last().width(), 4.2e9, 1e3);
    EXPECT_NEAR(m.riquadri.last().left(), -2.1e9, 1e3);

    // The circle of radius 10^9 about (-2147482624, 0), drawn on a circle of 100000 pixels.
    Arco a;
    a.DC = &p;
    const float centro = -2147482624.0f, raggio = 1e9f;
    a.p1x = centro + raggio;
    a.p1y = 0;
    a.p2x = centro;
    a.p2y = raggio;
    a.p3x = centro;
    a.p3y = -raggio;
    const qint64 prima = m.elementi;
    a.Disarco();
    ASSERT_GT(m.elementi, prima);
    EXPECT_LT(m.riquadri.last().left(), double(centro));
    EXPECT_GT(m.riquadri.last().left(), double(centro) - 200000.0);
    p.end();
}

TEST(Primitive, ListeDiVertici)
{
    polilinea pl;
    pl.vertic(3);
    pl.inser_vert_pol(1, 2, 1);
    pl.inser_vert_pol(3, 4, 3);
    pl.inser_vert_pol(9, 9, 4); // outside 1..3: ignored
    pl.ins_vertselez(1, 3);
    pl.vertic(2); // keeps the vertices still in range
    float x = -1, y = -1;
    pl.prel_vert_pol(x, y, 1);
    EXPECT_EQ(QPointF(x, y), QPointF(1, 2));
    pl.vertic(3);
    pl.prel_vert_pol(x, y, 3);
    EXPECT_EQ(QPointF(x, y), QPointF(0, 0));
    short f = -1;
    pl.prel_vertselez(f, 3);
    EXPECT_EQ(f, 0);

    // One vertex draws nothing visible.
    QImage img = Bianca();
    QPainter p(&img);
    pl.DC = &p;
    pl.spescont = 5;
    pl.vertic(1);
    pl.disPolyline();
    p.end();
    EXPECT_TRUE(Bianco(img));
}

// Dashes along a horizontal line 40 mm long on a bitmap of `dpi` dots per inch.
int Tratti(short tipo, int dpi)
{
    const double pxMm = dpi / 25.4;
    QImage img = Bianca(qRound(50 * pxMm), 20, dpi);
    QPainter p(&img);
    polilinea pl;
    pl.DC = &p;
    pl.trattcont = tipo;
    pl.spescont = 1;
    pl.vertic(2);
    pl.inser_vert_pol(float(5 * pxMm), 10, 1);
    pl.inser_vert_pol(float(45 * pxMm), 10, 2);
    pl.disPolyline();
    p.end();
    int tratti = 0;
    bool dentro = false;
    for (int x = 0; x < img.width(); ++x) {
        const bool nero = qGray(img.pixel(x, 10)) < 128;
        tratti += nero && !dentro;
        dentro = nero;
    }
    return tratti;
}

TEST(Primitive, TipiDiLineaUgualiSuOgniRisoluzione)
{
    struct Caso
    {
        short tipo;
        bool trattini; // more than one dash along the line
    } casi[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, true}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipo);
        const int a96 = Tratti(c.tipo, 96);
        EXPECT_EQ(a96 > 1, c.trattini);
        // The same dashes per millimetre at three times the resolution.
        EXPECT_NEAR(Tratti(c.tipo, 288), a96, 1);
    }
    EXPECT_EQ(Tratti(5, 96), 0); // no outline
}

TEST(Primitive, RettangoloInModoMaschera)
{
    // Black text-like square on white; a yellow masked fill over both keeps the black
    // and turns the white yellow.
    QImage img = Bianca();
    QPainter p(&img);
    p.fillRect(QRect(90, 90, 20, 20), Qt::black);
    Rettangolo r;
    r.DC = &p;
    r.trattcont = 5;
    r.campitura = 6;
    r.colocampitura = Giallo;
    r.mascheraPenna = true;
    r.vertic(4);
    r.inser_vert_ret(50, 50, 1);
    r.inser_vert_ret(150, 50, 2);
    r.inser_vert_ret(150, 150, 3);
    r.inser_vert_ret(50, 150, 4);
    r.disrettangolo();
    EXPECT_EQ(p.compositionMode(), QPainter::CompositionMode_SourceOver); // left as found
    p.end();
    EXPECT_EQ(img.pixel(100, 100), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(60, 60), qRgb(255, 255, 0));
    EXPECT_EQ(img.pixel(20, 20), qRgb(255, 255, 255));

    // Fill code 8 on a rectangle: no fill.
    QImage img8 = Bianca();
    QPainter p8(&img8);
    r.DC = &p8;
    r.mascheraPenna = false;
    r.campitura = 8;
    r.disrettangolo();
    p8.end();
    EXPECT_TRUE(Bianco(img8));
}

TEST(Primitive, SuperficieConMotivo)
{
    QImage motivo(4, 4, QImage::Format_RGB32);
    motivo.fill(Qt::blue);
    for (const QImage &bmp : {motivo, QImage()}) {
        QImage img = Bianca();
        QPainter p(&img);
        superficie s;
        s.DC = &p;
        s.trattcont = 5;
        s.campitura = 8;
        s.hBmp = bmp;
        s.vertic(3);
        s.inser_vert_sup(20, 20, 1);
        s.inser_vert_sup(180, 20, 2);
        s.inser_vert_sup(100, 180, 3);
        s.DisSup();
        p.end();
        // A pattern fills the triangle; a missing bitmap leaves it empty.
        EXPECT_EQ(img.pixel(100, 60) == qRgb(0, 0, 255), !bmp.isNull());
        EXPECT_EQ(Bianco(img), bmp.isNull());
    }
}

// Every primitive gives the painter back as it took it: pen, brush, font, transform,
// composition mode and clip, whatever it set to draw, on a painter already set to values of
// its own (moved and scaled, a clip, a mode other than the default).
TEST(Primitive, OgniPrimitivaLasciaIlPittoreComeLoTrova)
{
    const auto vertici = [](ListaVertici &l) {
        l.vertic(4);
        l.inserisci(20, 20, 1);
        l.inserisci(120, 30, 2);
        l.inserisci(110, 120, 3);
        l.inserisci(30, 100, 4);
    };
    const struct
    {
        const char *nome;
        std::function<void(QPainter &)> disegna;
    } primitive[] = {
        {"testo",
         [](QPainter &p) {
             testo t;
             t.DC = &p;
             t.stringa_testo = QStringLiteral("Trave");
             t.carattere_testo(QStringLiteral("DejaVu Sans"));
             t.dimens_testo = 14;
             t.ang_testo = 30;
             t.colore_testo = Rosso;
             t.opaco_testo = true;
             t.colore_opaco_testo = Giallo;
             t.pos_testox = 40;
             t.pos_testoy = 50;
             t.dis_testo();
         }},
        {"barre",
         [](QPainter &p) {
             testo t;
             t.DC = &p;
             t.stringa_testo = QStringLiteral("4006381333931");
             t.carattere_testo(QString::fromUtf16(FacciaBarreEAN::NomeFaccia));
             t.dimens_testo = 30;
             t.pos_testox = 10;
             t.pos_testoy = 10;
             t.dis_testo();
         }},
        {"cerchio",
         [](QPainter &p) {
             Cerchio k;
             k.DC = &p;
             k.Xcentro = k.Ycentro = 80;
             k.Xpunto = 120, k.YPunto = 80;
             k.spescont = 2;
             k.trattcont = 1;
             k.colcont = Blu;
             k.campitura = 2;
             k.colocampitura = Rosso;
             k.discerchio();
         }},
        {"arco",
         [](QPainter &p) {
             Arco a;
             a.DC = &p;
             a.spescont = 3;
             a.colcont = Blu;
             a.p1x = 160, a.p1y = 100, a.p2x = 100, a.p2y = 40, a.p3x = 40, a.p3y = 100;
             a.Disarco();
         }},
        {"polilinea",
         [&](QPainter &p) {
             polilinea l;
             l.DC = &p;
             l.trattcont = 3;
             l.spescont = 2;
             l.colcont = Rosso;
             vertici(l);
             l.disPolyline();
         }},
        {"rettangolo in modo maschera",
         [&](QPainter &p) {
             Rettangolo r;
             r.DC = &p;
             r.trattcont = 2;
             r.campitura = 6;
             r.colocampitura = Giallo;
             r.mascheraPenna = true;
             vertici(r);
             r.disrettangolo();
         }},
        {"superficie tratteggiata",
         [&](QPainter &p) {
             superficie s;
             s.DC = &p;
             s.campitura = 5;
             s.colocampitura = Blu;
             vertici(s);
             s.DisSup();
         }},
    };
    for (const auto &primitiva : primitive) {
        SCOPED_TRACE(primitiva.nome);
        QImage img = Bianca();
        QPainter p(&img);
        p.setPen(QPen(QColor(0, 128, 0), 3, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        p.setBrush(QBrush(QColor(10, 20, 30), Qt::Dense4Pattern));
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(17);
        f.setItalic(true);
        p.setFont(f);
        p.setTransform(QTransform::fromTranslate(5, 7).scale(1.25, 0.75));
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.setClipRect(QRect(2, 3, 150, 160));
        const QPen penna = p.pen();
        const QBrush pennello = p.brush();
        const QFont carattere = p.font();
        const QTransform trasformazione = p.transform();
        const QRectF taglio = p.clipBoundingRect();
        primitiva.disegna(p);
        EXPECT_EQ(p.pen(), penna);
        EXPECT_EQ(p.brush(), pennello);
        EXPECT_EQ(p.font(), carattere);
        EXPECT_EQ(p.transform(), trasformazione);
        EXPECT_EQ(p.compositionMode(), QPainter::CompositionMode_Multiply);
        EXPECT_TRUE(p.hasClipping());
        EXPECT_EQ(p.clipBoundingRect(), taglio);
        p.end();
        EXPECT_FALSE(Bianco(img)); // it drew
    }
}

} // namespace

// The renderers' fixed-decimal numbers are the regional format's, digit for digit: halves,
// carries, values that round to zero, large and tiny values, values that are not finite.
TEST(DecimaliFissi, ComeIlFormatoRegionale)
{
    std::vector<double> valori = {0.0,    -0.0,   0.005,   0.015,        1.005,    -0.004,   -0.005, 2.675,
                                  9.995,  -9.995, 99.9996, 123456.785,   1e20,     -1e21,    1e-20,  0.0005,
                                  0.0015, 1e300,  -1e-300, std::nan(""), HUGE_VAL, -HUGE_VAL};
    QRandomGenerator caso(7);
    for (int i = 0; i < 20000; ++i) {
        const double scala = std::pow(10.0, caso.bounded(-4, 7));
        valori.push_back((caso.generateDouble() - 0.5) * scala);
        valori.push_back(std::round(caso.generateDouble() * 1e6) / 1000.0 + 0.0005); // halves of the third decimal
    }
    for (const double v : valori) {
        EXPECT_EQ(DecimaliFissi(v, 2), Regionale::Format(v, QStringLiteral("0.00"))) << v;
        EXPECT_EQ(DecimaliFissi(v, 3), Regionale::Format(v, QStringLiteral("0.000"))) << v;
    }
}
