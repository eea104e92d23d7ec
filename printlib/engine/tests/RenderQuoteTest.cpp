// Dimension lines drawn through the page's renderer table: their lines, end symbols and value
// on a 96 dpi bitmap, and the same size on paper whatever the preview's zoom.
#include "RenderFormeDiProva.h"

using namespace ProvaRenderForme;

namespace {

QString Quota(double x1, double y1, double x2, double y2, const QString &altro = QString())
{
    return QStringLiteral("|Quota= 60,00 |x1=%1|y1=%2|x2=%3|y2=%4|%5ColLinea=255|Simbolo=Frecce|DimSimbolo=2|"
                          "AngoloQuota=0|Carattere=DejaVu Sans|Altezza=10|Col=16711680|")
        .arg(x1)
        .arg(y1)
        .arg(x2)
        .arg(y2)
        .arg(altro);
}

TEST_F(RenderForme, QuotaSuBitmap)
{
    struct Caso
    {
        const char *nome;
        QString specifica;
        QRectF linee;      // mm, box of the red lines
        bool testoInPiedi; // value wider than high
    } casi[] = {
        // The line runs DimSimbolo past each point, the extension lines 1,5 DimSimbolo each side.
        {"orizzontale", Quota(20, 50, 80, 50), QRectF(QPointF(18, 47), QPointF(82, 53)), true},
        {"orizzontale all'indietro", Quota(80, 50, 20, 50), QRectF(QPointF(18, 47), QPointF(82, 53)), true},
        {"verticale verso il basso", Quota(50, 20, 50, 80), QRectF(QPointF(47, 18), QPointF(53, 82)), false},
        {"verticale verso l'alto", Quota(50, 80, 50, 20), QRectF(QPointF(47, 18), QPointF(53, 82)), false},
        {"DimSimbolo 0: 1 mm", Quota(20, 50, 80, 50, "DimSimbolo=0|"), QRectF(QPointF(19, 48.5), QPointF(81, 51.5)),
         true},
        {"punti coincidenti: orizzontale", Quota(50, 50, 50, 50).replace(" 60,00 ", "-"),
         QRectF(QPointF(48, 47), QPointF(52, 53)), true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const QImage img = Disegna(QStringLiteral("Quota"), c.specifica);
        const QRectF l = InMm(Riquadro(img, Rosso));
        EXPECT_NEAR(l.left(), c.linee.left(), 0.4);
        EXPECT_NEAR(l.right(), c.linee.right(), 0.4);
        EXPECT_NEAR(l.top(), c.linee.top(), 0.4);
        EXPECT_NEAR(l.bottom(), c.linee.bottom(), 0.4);
        // The value sits on white, centred on the midpoint.
        const QRectF t = InMm(RiquadroBlu(img));
        ASSERT_FALSE(t.isEmpty());
        EXPECT_NEAR(t.center().x(), c.linee.center().x(), 1.0);
        EXPECT_NEAR(t.center().y(), c.linee.center().y(), 1.0);
        EXPECT_EQ(t.width() > t.height(), c.testoInPiedi);
    }

    // Reading direction: from P1 towards P2, the first character at P1's end.
    // Downwards: text at 270 degrees, its first character at the top.
    const QImage giu = Disegna(QStringLiteral("Quota"), Quota(50, 20, 50, 80).replace(" 60,00 ", "6---"));
    const QImage su = Disegna(QStringLiteral("Quota"), Quota(50, 80, 50, 20).replace(" 60,00 ", "6---"));
    const QRectF bg = InMm(RiquadroBlu(giu)), bs = InMm(RiquadroBlu(su));
    // The "6" is the widest glyph across the line: most ink in the first quarter along the reading.
    const auto inchiostro = [&](const QImage &img, double y0, double y1) {
        int n = 0;
        for (int y = Px(0, y0).y(); y < Px(0, y1).y(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += Bluastro(img.pixel(x, y));
        return n;
    };
    EXPECT_GT(inchiostro(giu, bg.top(), bg.top() + bg.height() / 4),
              inchiostro(giu, bg.bottom() - bg.height() / 4, bg.bottom()));
    EXPECT_GT(inchiostro(su, bs.bottom() - bs.height() / 4, bs.bottom()),
              inchiostro(su, bs.top(), bs.top() + bs.height() / 4));

    // Symbols: rings are discs on the points; a lower-case name draws none; ticks cross the points.
    const QImage anelli = Disegna(QStringLiteral("Quota"), Quota(20, 50, 80, 50, "Simbolo=Anelli|DimSimbolo=4|"));
    EXPECT_TRUE(ColoreVicino(anelli, 20, 51.5, Rosso));
    EXPECT_TRUE(ColoreVicino(anelli, 80, 48.5, Rosso));
    const QImage frecce = Disegna(QStringLiteral("Quota"), Quota(20, 50, 80, 50, "DimSimbolo=4|"));
    const QImage nessuno = Disegna(QStringLiteral("Quota"), Quota(20, 50, 80, 50, "Simbolo=frecce|DimSimbolo=4|"));
    EXPECT_TRUE(ColoreVicino(frecce, 23.5, 48.5, Rosso)); // arrow stroke near P1
    EXPECT_FALSE(ColoreVicino(nessuno, 23.5, 48.5, Rosso));
    const QImage tacche = Disegna(QStringLiteral("Quota"), Quota(20, 50, 80, 50, "Simbolo=Tacche|DimSimbolo=4|"));
    EXPECT_TRUE(ColoreVicino(tacche, 21.5, 48.5, Rosso) || ColoreVicino(tacche, 18.5, 48.5, Rosso));

    // Selected: lines light green, the value too, its background white.
    const QImage sel = Disegna(QStringLiteral("Quota"), Quota(20, 50, 80, 50, "Col=0|"), false);
    EXPECT_FALSE(Riquadro(sel, Verde).isEmpty());
    EXPECT_TRUE(Riquadro(sel, Rosso).isEmpty());
    EXPECT_TRUE(Riquadro(sel, Nero).isEmpty());
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(RenderForme, QuotaStampataNonDipendeDalloZoom)
{
    cls.Anteprima(true);
    QString q = Quota(20, 50, 80, 50);
    cls.stampaQuota(q, true);
    cls.EndDoc();

    QImage pagine[2];
    QString parole[2];
    const double zoom[2] = {0.5, 2.0};
    for (int i = 0; i < 2; ++i) {
        cls.dati().scalaPagina = zoom[i];
        QFile::remove(pdf);
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        parole[i] = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        pagine[i] = PdfComeBitmap();
        ASSERT_FALSE(pagine[i].isNull());
    }
    static const QRegularExpression re(QStringLiteral(R"(<word [^>]*>60,00</word>)"));
    const QRegularExpressionMatch m0 = re.match(parole[0]);
    ASSERT_TRUE(m0.hasMatch());
    EXPECT_EQ(m0.captured(0), re.match(parole[1]).captured(0));
    EXPECT_EQ(pagine[0], pagine[1]);

    // On paper: the printer shift of 1 mm, symbols of DimSimbolo millimetres.
    const QRectF l = InMm(Riquadro(pagine[0], Rosso));
    EXPECT_NEAR(l.left(), 19, 0.4);
    EXPECT_NEAR(l.right(), 83, 0.4);
    EXPECT_NEAR(l.top(), 48, 0.4);
    EXPECT_NEAR(l.bottom(), 54, 0.4);
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

} // namespace
