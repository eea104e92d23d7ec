// The text renderers and the page drawing: the same page drawn on a bitmap (the preview's
// surface) and printed to a PDF file, read back with the poppler tools.
#include "DispatchComandi.h"
#include "EstraiValore.h"
#include "FacciaBarreEAN.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "LetturaStampa.h"
#include "MessaggioPagina.h"

#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace lettura;

QString Testo(const QString &t, double x, double y, const QString &altro = QString())
{
    // The first occurrence of a key counts: `altro` overrides the defaults after it.
    return QStringLiteral("|Testo=%1|x1=%2|y1=%3|%4Carattere=DejaVu Sans|Altezza=12|Col=0|")
        .arg(t, QString::number(x).replace('.', ','), QString::number(y).replace('.', ','), altro);
}

class RenderTesti : public StampaSuPdf
{
protected:
    RenderTesti() : StampaSuPdf(QStringLiteral("testi.pdf")) {}

    // Records one page of (kind, string) commands.
    void Registra(const QList<std::pair<QString, QString>> &comandi)
    {
        cls.Anteprima(true);
        for (const auto &[tipo, s] : comandi)
            cls.AggiungiClasseComando(tipo, s);
        cls.EndDoc();
    }

    // Page 1 on a white A4 bitmap at 96 dpi, as the preview at 100 %.
    QImage SuBitmap(int altezza = 1123)
    {
        QImage img(794, altezza, QImage::Format_RGB32);
        img.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        EXPECT_TRUE(VisualizzaPaginaAnteprima(cls, 1));
        cls.dati().UscitaSuStampante();
        return img;
    }

    // A printer whose printable area starts lower than it starts across (5 mm from the left, 15 mm
    // from the top): an offset across put for the one down, or the reverse, moves what is printed.
    void MarginiDiversi()
    {
        ASSERT_TRUE(cls.dati().stampante.setPageMargins(QMarginsF(5, 15, 5, 5), QPageLayout::Millimeter));
        cls.GetPrinterOffsets();
        ASSERT_GT(cls.MargineX() - cls.MargineY(), 9.0);
    }

    QImage PdfComeBitmap()
    {
        const QString base = dir.filePath(QStringLiteral("pagina"));
        Esegui(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"), QStringLiteral("1"),
                QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                base});
        return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(RenderTesti, OgniTipoDiTestoNelPdfAlSuoPosto)
{
    ASSERT_NO_FATAL_FAILURE(MarginiDiversi());
    Registra({{QStringLiteral("Testo"), Testo(QStringLiteral("Alfa"), 20, 30)},
              {QStringLiteral("Data Stampa"),
               Testo(QStringLiteral("14/12/2026"), 120, 30, QStringLiteral("Formato=dd/mm/yyyy|"))},
              {QStringLiteral("Titolo Documento"), Testo(QStringLiteral("Titolo"), 20.5, 50.25)},
              {QStringLiteral("Testo Esteso"),
               QStringLiteral("|Testo=uno due tre sei|x1=40|y1=100|Carattere=DejaVu Sans|Altezza=10|Col=0|"
                              "Interlinea=6|NCar=9|")}});
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    const QList<Parola> parole = ParoleDelPdf(pdf);

    // Printed 1 mm right of and below the sheet's point of the command.
    struct Caso
    {
        QString parola;
        double x, y;
    } casi[] = {
        {QStringLiteral("Alfa"), 21, 31},
        {QStringLiteral("14/12/2026"), 121, 31},
        {QStringLiteral("Titolo"), 21.5, 51.25},
        {QStringLiteral("uno"), 41, 101}, // NCar 9: "uno due", then "tre sei" 6 mm lower
        {QStringLiteral("tre"), 41, 107},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.parola.toStdString());
        const std::optional<Parola> p = Cerca(parole, c.parola);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->mm.left(), c.x, 0.3);
        EXPECT_NEAR(p->mm.top(), c.y, 1.0); // the top of the font's box is near the cell's
    }
    ASSERT_TRUE(Cerca(parole, QStringLiteral("due")) && Cerca(parole, QStringLiteral("sei")));
    EXPECT_NEAR(Cerca(parole, QStringLiteral("due"))->mm.top(), 101, 1.0);
    EXPECT_NEAR(Cerca(parole, QStringLiteral("sei"))->mm.top(), 107, 1.0);
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(RenderTesti, AnteprimaEPdfNelloStessoPunto)
{
    ASSERT_NO_FATAL_FAILURE(MarginiDiversi());
    Registra({{QStringLiteral("Testo"), Testo(QStringLiteral("Posizione"), 30, 40)},
              {QStringLiteral("Testo Esteso"),
               QStringLiteral("|Testo=riga uno\rriga due|x1=100|y1=150|Carattere=DejaVu Serif|Altezza=14|Col=0|"
                              "Interlinea=8|NCar=20|")},
              {QStringLiteral("Titolo Documento"), Testo(QStringLiteral("Ruotato"), 150, 250, "Angolo=90|")}});
    const QImage anteprima = SuBitmap();
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    const QImage stampa = PdfComeBitmap();
    ASSERT_FALSE(stampa.isNull());

    // The printer shift of 1 mm is the only difference in position.
    const int shift = qRound(PxPerMm96);
    // The rotated text grows up from its anchor: its bottom edge is the anchor's side.
    const struct
    {
        QRect z;
        bool ruotato;
    } zone[] = {{QRect(0, 0, 794, 300), false}, {QRect(0, 500, 794, 200), false}, {QRect(0, 800, 794, 323), true}};
    for (const auto &[z, ruotato] : zone) {
        const QRect a = Inchiostro(anteprima, z);
        const QRect s = Inchiostro(stampa, z.translated(shift, shift).intersected(stampa.rect()));
        ASSERT_FALSE(a.isNull());
        ASSERT_FALSE(s.isNull());
        EXPECT_NEAR(s.left() - shift, a.left(), 0.5 * PxPerMm96);
        if (ruotato) {
            EXPECT_NEAR(s.bottom() - shift, a.bottom(), 0.5 * PxPerMm96);
            EXPECT_NEAR(s.width(), a.width(), 0.08 * a.width() + 2);
        } else {
            EXPECT_NEAR(s.top() - shift, a.top(), 0.5 * PxPerMm96);
            EXPECT_NEAR(s.height(), a.height(), 0.08 * a.height() + 2); // letters of about the same size
        }
    }
}

TEST_F(RenderTesti, FattoreTestoRiduceSoloLaStampa)
{
    Registra({{QStringLiteral("Testo"), Testo(QStringLiteral("Scala"), 20, 20, "Altezza=20|")}});
    double altezzaPdf[2] = {};
    int altezzaAnteprima[2] = {};
    const float fattori[2] = {1.0f, 0.8f};
    for (int i = 0; i < 2; ++i) {
        cls.fc = fattori[i];
        QFile::remove(pdf);
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        const std::optional<Parola> p = Cerca(ParoleDelPdf(pdf), QStringLiteral("Scala"));
        ASSERT_TRUE(p);
        altezzaPdf[i] = p->mm.height();
        altezzaAnteprima[i] = Inchiostro(SuBitmap()).height();
    }
    // Printed at 20 points (the font's box is a little taller than the size) and at 16 points.
    EXPECT_NEAR(altezzaPdf[0], 20 * 25.4 / 72, 2.5);
    EXPECT_NEAR(altezzaPdf[1] / altezzaPdf[0], 0.8, 0.02);
    EXPECT_EQ(altezzaAnteprima[0], altezzaAnteprima[1]);
}

TEST_F(RenderTesti, CasiDelTestoSuBitmap)
{
    struct Caso
    {
        const char *nome;
        QString specifica;
        bool attivo;
        bool disegna;
        QRgb colore; // a colour that must show; 0 for black ink only
    } casi[] = {
        {"altezza 0", Testo("x", 10, 10, "Altezza=0|"), true, false, 0},
        {"altezza negativa", Testo("x", 10, 10, "Altezza=-3|"), true, false, 0},
        {"senza altezza", QStringLiteral("|Testo=x|x1=10|y1=10|"), true, false, 0},
        {"solo spazi su fondo opaco", Testo("   ", 10, 10, "Opaco=True|ColoreOpaco=255|"), true, false, 0},
        {"selezione: nero diventa verde", Testo("Sel", 10, 10, "Altezza=30|Grassetto=True|"), false, true,
         qRgb(0, 255, 0)},
        {"selezione: verde diventa grigio", Testo("Sel", 10, 10, "Altezza=30|Grassetto=True|Col=65280|"), false, true,
         qRgb(128, 128, 128)},
        {"fondo opaco resta del suo colore", Testo("Sel", 10, 10, "Opaco=Vero|ColoreOpaco=255|"), false, true,
         qRgb(255, 0, 0)},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QImage img(200, 100, QImage::Format_RGB32);
        img.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        QString tipo = QStringLiteral("Testo");
        QString s = c.specifica;
        cls.Pic_VisualizzaOggetto(tipo, s, c.attivo);
        EXPECT_EQ(s, c.specifica);                             // a line of text leaves its string alone
        EXPECT_FALSE(cls.dati().pittoreSuperficie.isActive()); // the page box can be shown at once
        EXPECT_EQ(!Inchiostro(img).isNull(), c.disegna);
        if (c.colore) {
            EXPECT_GT(ContaColore(img, c.colore), 10);
        }
        EXPECT_EQ(ContaColore(img, qRgb(0, 0, 0)), 0) << "nothing drawn in the text's own black";
        cls.dati().UscitaSuStampante();
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(RenderTesti, NCarTagliaETieneGliSpaziFinali)
{
    // The opaque cell shows how many characters were drawn, trailing blanks included.
    const auto larghezza = [&](const QString &testo, int nCar) {
        QImage img(400, 100, QImage::Format_RGB32);
        img.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        QString tipo = QStringLiteral("Testo");
        QString s = Testo(testo, 5, 5,
                          QStringLiteral("Carattere=DejaVu Sans Mono|Opaco=True|ColoreOpaco=255|NCar=%1|").arg(nCar));
        cls.Pic_VisualizzaOggetto(tipo, s, true);
        cls.dati().UscitaSuStampante();
        return Inchiostro(img).width();
    };
    const int ab = larghezza(QStringLiteral("ab"), 0);
    const int car = ab / 2;
    EXPECT_NEAR(larghezza(QStringLiteral("abcdef"), 3), 3 * car, 2); // 'abc'
    EXPECT_NEAR(larghezza(QStringLiteral("ab  "), 0), ab, 1);        // trailing blanks dropped
    EXPECT_NEAR(larghezza(QStringLiteral("ab  "), 4), 4 * car, 2);   // kept with NCar 4
}

TEST_F(RenderTesti, PassoDeiCaratteri)
{
    // SpaceCar 10 along the baseline: one word per character, 10 mm apart.
    Registra({{QStringLiteral("Testo"), Testo(QStringLiteral("ABC"), 20, 20, "SpaceCar=10|")}});
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    const QList<Parola> parole = ParoleDelPdf(pdf);
    ASSERT_EQ(parole.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(parole.at(i).mm.left(), 21 + 10 * i, 0.3);

    // With Angolo 90 the characters go up the page 5 mm apart: a column as tall as the pitch
    // times two plus one character.
    QImage img(300, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    cls.dati().scalaPagina = 1.0;
    cls.dati().ImpostaUscita(&img);
    QString tipo = QStringLiteral("Testo");
    QString s = Testo(QStringLiteral("III"), 20, 60, "SpaceCar=5|Angolo=90|");
    cls.Pic_VisualizzaOggetto(tipo, s, true);
    const QRect r = Inchiostro(img);
    EXPECT_LT(r.width(), 5 * PxPerMm96);
    EXPECT_NEAR(r.bottom(), 60 * PxPerMm96, 0.5 * PxPerMm96);
    EXPECT_GT(r.height(), 10 * PxPerMm96);
    EXPECT_LT(r.height(), 15 * PxPerMm96);
}

TEST_F(RenderTesti, FacciaBarreEANDisegnaBarreNonCaratteri)
{
    QImage img(400, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    cls.dati().scalaPagina = 1.0;
    cls.dati().ImpostaUscita(&img);
    QString tipo = QStringLiteral("Testo");
    QString s = QStringLiteral("|Testo=(0123456*789012(|x1=10|y1=10|Carattere=Barre EAN|Altezza=30|Col=0|");
    cls.Pic_VisualizzaOggetto(tipo, s, true);

    // The same bars drawn by the face itself at the em they print at: 30 points.
    QImage atteso(400, 200, QImage::Format_RGB32);
    atteso.fill(Qt::white);
    const int altezza = qRound(30.0 / 72 * 96);
    QPainter p(&atteso);
    FacciaBarreEAN::Disegna(p, FacciaBarreEAN::Impagina(QStringLiteral("(0123456*789012(")),
                            QPointF(qRound(10 * PxPerMm96), qRound(10 * PxPerMm96)),
                            qreal(altezza) / FacciaBarreEAN::ModuliPerEm, Qt::black);
    p.end();
    EXPECT_EQ(img, atteso);
}

TEST_F(RenderTesti, TestoEstesoAcapoETroppoLungo)
{
    // A bitmap 100 mm high: lines from 80 mm, 5 mm apart.
    struct Caso
    {
        const char *nome;
        QString testo;
        int nCar;
        QString atteso;
    } casi[] = {
        {"corto: una riga", "breve", 10, "|y1=85,00|nRig=1|"},
        {"NCar 0: niente", "breve", 0, "|y1=80,00|nRig=0|"},
        {"quattro righe: l'ultima che sta", "aaaa bbbb cccc dddd", 5, "|y1=100,00|nRig=4|"},
        {"cinque righe: avviso dopo la quarta", "aaaa bbbb cccc dddd eeee", 5, "|y1=100,00|nRig=5|"},
        {"riga vuota fra due a capo", "abc\r\n\r\ndef", 20, "|y1=95,00|nRig=3|"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QImage img(400, 378, QImage::Format_RGB32); // 100,01 mm at 96 dpi
        img.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        QString s = QStringLiteral("|Testo=%1|x1=10|y1=80|Carattere=DejaVu Sans|Altezza=8|Col=0|Interlinea=5|NCar=%2|")
                        .arg(c.testo)
                        .arg(c.nCar);
        cls.StampaMemo(s, true);
        EXPECT_EQ(s, c.atteso);
        cls.dati().UscitaSuStampante();
    }

    // Without Carattere the memo fails in its caller; the page drawing reports it as the
    // command's, in the page's one message, and draws the rest of the page.
    QString s = QStringLiteral("|Testo=abc|x1=10|y1=10|NCar=10|");
    EXPECT_THROW(cls.StampaMemo(s, true), ErroreQuadrel);
    Registra({{QStringLiteral("Testo Esteso"), s}});
    QImage img(100, 100, QImage::Format_RGB32);
    cls.dati().ImpostaUscita(&img);
    prompts.messaggi.clear();
    EXPECT_TRUE(VisualizzaPaginaAnteprima(cls, 1));
    ASSERT_EQ(prompts.messaggi.size(), 1);
    const QString detto = prompts.messaggi.first().testo;
    EXPECT_TRUE(detto.startsWith(IntestazionePagina(1, QStringLiteral("non disegnati"), 1))) << detto.toStdString();
    EXPECT_EQ(ComandiNelMessaggio(detto), QStringList{QStringLiteral("comando 1 (Testo Esteso): Chiamata di routine o argomento non validi: manca Carattere.")})
        << detto.toStdString();
}

// An extended text draws its lines as the texts of one line each would draw them (in the selection
// colour, with a pitch; printed, with the printer's shift and the text scale), and returns where it
// ended. With a style that does not read, it draws nothing, ends at the same place, and one box
// says it: the report of its first line with characters to draw (the first line here is a blank).
// A height beyond a text's limits after Carattere (the one before it is the memo's own) fails every
// line alike: the first one says it.
TEST_F(RenderTesti, TestoEstesoStileLettoUnaVolta)
{
    const QString coda = QStringLiteral(
        "Carattere=DejaVu Sans|Altezza=12|Col=255|Angolo=0|Grassetto=False|Sottolineato=False|Barrato=False|"
        "Corsivo=False|Opaco=False|ColoreOpaco=0|SpaceCar=3|");
    const QString memo = QStringLiteral("|Testo=\r\nabc def ghi|x1=10|y1=10|%1Interlinea=6|NCar=4|");
    QList<std::pair<QString, QString>> comeTesti;
    for (const auto &[t, y] : {std::pair{"abc", 16}, {"def", 22}, {"ghi", 28}})
        comeTesti.append({QStringLiteral("Testo"),
                          QStringLiteral("|Testo=%1|x1=10,00|y1=%2,00|").arg(QLatin1String(t)).arg(y) + coda});
    const auto disegna = [&](QString &s) {
        QImage img(400, 300, QImage::Format_RGB32);
        img.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        cls.StampaMemo(s, false);
        cls.dati().UscitaSuStampante();
        return img;
    };

    QString buono = memo.arg(coda);
    const QImage disegnato = disegna(buono);
    EXPECT_EQ(buono, QStringLiteral("|y1=34,00|nRig=4|"));
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    QImage righe(disegnato.size(), QImage::Format_RGB32);
    righe.fill(Qt::white);
    cls.dati().scalaPagina = 1.0;
    cls.dati().ImpostaUscita(&righe);
    for (auto [tipo, riga] : comeTesti)
        cls.StampaTesto(riga, false);
    cls.dati().UscitaSuStampante();
    EXPECT_NE(Inchiostro(disegnato), QRect());
    EXPECT_EQ(disegnato, righe);

    cls.fc = 0.8f;
    Registra({{QStringLiteral("Testo Esteso"), memo.arg(coda)}});
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    const QImage stampato = PdfComeBitmap();
    Registra(comeTesti);
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    const QImage stampateRighe = PdfComeBitmap();
    EXPECT_NE(Inchiostro(stampato), QRect());
    EXPECT_EQ(stampato, stampateRighe);
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    cls.Anteprima(false);

    const struct
    {
        const char *nome;
        QString da, a;
        QString riga; // the line reported, as read
        QString perche;
    } guasti[] = {
        {"stile", QStringLiteral("Sottolineato=False|"), QStringLiteral("Sottolineato=False\u0082"),
         QStringLiteral("|Testo=abc|x1=10,00|y1=16,00|"),
         QStringLiteral("Tipo non corrispondente (Sottolineato=\"False\u0082Barrato=False\").")},
        {"altezza oltre i limiti", QStringLiteral("Carattere=DejaVu Sans|Altezza=12|"),
         QStringLiteral("Carattere=DejaVu Sans|Altezza=200000|"), QStringLiteral("|Testo= |x1=10,00|y1=10,00|"),
         QStringLiteral("Overflow: Altezza=200000 supera il limite di 100000.")},
    };
    for (const auto &g : guasti) {
        SCOPED_TRACE(g.nome);
        prompts.messaggi.clear();
        cls.dati().erroriMostrati.clear();
        QString guasta = coda;
        guasta.replace(g.da, g.a);
        QString s = memo.arg(guasta);
        if (g.a.contains(u"200000"))
            s.replace(QStringLiteral("|x1=10|"), QStringLiteral("|x1=10|Altezza=12|"));
        EXPECT_EQ(Inchiostro(disegna(s)), QRect());
        EXPECT_EQ(s, QStringLiteral("|y1=34,00|nRig=4|"));
        EXPECT_EQ(prompts.messaggi.size(), 1);
        if (prompts.messaggi.isEmpty())
            continue;
        EXPECT_EQ(prompts.messaggi.first().testo,
                  QStringLiteral("Errore nella Stampa del Testo.\n") + g.perche + QStringLiteral("\nSpecifica di Stampa:\n")
                      + g.riga + guasta + QStringLiteral("Interlinea=6|NCar=4|"));
    }
}

// Each line of an extended text stands at its own place: a line that goes beyond the limits of
// the measures there fails alone, told with its own place, and the lines before it are drawn.
TEST_F(RenderTesti, TestoEstesoRigaOltreILimiti)
{
    const QString coda = QStringLiteral("Carattere=DejaVu Sans|Altezza=12|Col=0|");
    QString memo = QStringLiteral("|Testo=abc def ghi jkl|x1=10|y1=%1|%2Interlinea=-4|NCar=4|");
    const auto riga = [&](const char *t, const char *y) {
        return QStringLiteral("Errore nella Stampa del Testo.\nOverflow: y1=%2 supera il limite di 100000.\n"
                              "Specifica di Stampa:\n|Testo=%1|x1=10,00|y1=%2|")
                   .arg(QLatin1String(t), QLatin1String(y))
            + coda + QStringLiteral("Interlinea=-4|NCar=4|");
    };
    const struct
    {
        const char *y1;
        QStringList detti; // one for each line beyond the limits, in order
    } casi[] = {
        {"-99988", {}},
        {"-99989", {riga("jkl", "-100001,00")}},
        {"-99993", {riga("ghi", "-100001,00"), riga("jkl", "-100005,00")}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.y1);
        prompts.messaggi.clear();
        cls.dati().erroriMostrati.clear();
        QImage img(400, 300, QImage::Format_RGB32);
        img.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        QString s = memo.arg(QLatin1String(c.y1), coda);
        cls.StampaMemo(s, false);
        cls.dati().UscitaSuStampante();
        QStringList detti;
        for (const auto &m : std::as_const(prompts.messaggi))
            detti << m.testo;
        EXPECT_EQ(detti, c.detti);
    }
}

TEST_F(RenderTesti, RegistrazioneConservaIComandi)
{
    cls.Anteprima(true);
    QString testo = Testo(QStringLiteral("Data"), 10, 10);
    cls.StampaTesto(testo, true);
    QString memo = QStringLiteral("|Testo=breve|x1=10|y1=20|Carattere=DejaVu Sans|Altezza=8|Interlinea=4|NCar=20|");
    const QString memoOriginale = memo;
    cls.StampaMemo(memo, true);
    EXPECT_EQ(memo, QStringLiteral("|y1=24,00|nRig=1|")); // laid out, not drawn
    cls.EndDoc();
    const QList<ClsComandi> &c = cls.dati().Pagina(1).Comandi;
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c.at(0).NomeComando, QStringLiteral("Testo"));
    EXPECT_EQ(c.at(0).StringaComando, testo);
    EXPECT_EQ(c.at(1).NomeComando, QStringLiteral("Testo Esteso"));
    EXPECT_EQ(c.at(1).StringaComando, memoOriginale);
}

TEST_F(RenderTesti, ErroreDelRendererNonCambiaIlPittore)
{
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    cls.dati().scalaPagina = 1.0;
    cls.dati().ImpostaUscita(&img);
    QPainter *p = cls.dati().Superficie().pittore;
    const QPen penna(Qt::blue, 3);
    const QFont carattere(QStringLiteral("DejaVu Serif"), 7);
    const QTransform trasformazione = QTransform::fromTranslate(2, 3);
    p->setPen(penna);
    p->setFont(carattere);
    p->setTransform(trasformazione);

    const QString specifiche[] = {
        Testo(QStringLiteral("Buono"), 10, 10, "Angolo=30|Grassetto=True|"),
        Testo(QStringLiteral("Cattivo"), 10, 10).replace("|Altezza=12|", "|Altezza=abc|"),
        Testo(QStringLiteral("Cattivo"), 10, 10).replace("|Col=0|", "|Col=|"),
    };
    for (QString s : specifiche) {
        cls.StampaTesto(s, true);
        EXPECT_EQ(p->pen(), penna);
        EXPECT_EQ(p->font(), carattere);
        EXPECT_EQ(p->transform(), trasformazione);
    }
    // Each bad string: a beep and one box naming the renderer and the string.
    ASSERT_EQ(prompts.messaggi.size(), 2);
    EXPECT_EQ(prompts.beeps, 2);
    EXPECT_TRUE(prompts.messaggi.at(0).testo.startsWith(QStringLiteral("Errore nella Stampa del Testo.\n")));
    EXPECT_TRUE(prompts.messaggi.at(0).testo.endsWith(QStringLiteral("\nSpecifica di Stampa:\n") + specifiche[1]));
    EXPECT_EQ(prompts.messaggi.at(0).titolo, QStringLiteral("Quadrel"));
    cls.dati().RilasciaSuperficie();
}

TEST_F(RenderTesti, TipiSconosciutiSegnalatiUnaVoltaPerPagina)
{
    Registra({{QStringLiteral("Ignoto"), QStringLiteral("|x1=1|")},
              {QStringLiteral("New Page"), QString()},
              {QStringLiteral("CheckBox"), QStringLiteral("|x1=1|")},
              {QStringLiteral("Ignoto"), QStringLiteral("|x1=2|")},
              {QStringLiteral(" Linea "), QStringLiteral("|x1=2|")},
              {QStringLiteral(" Quota "), QStringLiteral("|x1=2|")},
              {QStringLiteral("Testo"), Testo(QStringLiteral("Dopo"), 20, 20)}});
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    EXPECT_TRUE(Cerca(ParoleDelPdf(pdf), QStringLiteral("Dopo"))); // the page went on
    // One box for the page, naming each command of a kind outside the vocabulary (the two
    // "Ignoto" and " Linea ", which only the second-level names match without blanks), and
    // neither the dimension line nor the form control.
    ASSERT_EQ(prompts.messaggi.size(), 1);
    const QString detto = prompts.messaggi.first().testo;
    EXPECT_TRUE(detto.startsWith(QStringLiteral("Pagina 1 - comandi non stampati: 3.\n"))) << detto.toStdString();
    for (const QString &nominato : {QStringLiteral("comando 1 (Ignoto): comando di stampa sconosciuto"),
                                    QStringLiteral("comando 4 (Ignoto): comando di stampa sconosciuto"),
                                    QStringLiteral("comando 5 ( Linea ): comando di stampa sconosciuto")})
        EXPECT_TRUE(detto.contains(nominato)) << detto.toStdString();
    EXPECT_FALSE(detto.contains(QStringLiteral("Quota"))) << detto.toStdString();
    EXPECT_FALSE(detto.contains(QStringLiteral("CheckBox"))) << detto.toStdString();

    prompts.messaggi.clear();
    SuBitmap();
    EXPECT_EQ(prompts.messaggi.size(), 1);

    // A page that does not exist: one box, nothing drawn.
    prompts.messaggi.clear();
    QImage img(10, 10, QImage::Format_RGB32);
    cls.dati().ImpostaUscita(&img);
    EXPECT_FALSE(VisualizzaPaginaAnteprima(cls, 7));
    EXPECT_EQ(prompts.messaggi.size(), 1);
    EXPECT_TRUE(cls.dati().anteprima);
}

// Whether an event posted while the first command was drawn ran before the second one.
struct Sonda
{
    static inline int chiamate = 0;
    static inline bool eventoEseguito = false;
    static inline bool eventoPrimaDellaSeconda = false;
    static void Disegna(clsModStampa &, QString &, QString &, bool)
    {
        if (++chiamate == 1)
            QTimer::singleShot(0, [] { eventoEseguito = true; });
        else
            eventoPrimaDellaSeconda = eventoEseguito;
    }
};

TEST_F(RenderTesti, EventiFraDueComandiSoloInStampa)
{
    const RendererComando prima = RegistraRenderer(QStringLiteral("Linea"), &Sonda::Disegna);
    Registra(
        {{QStringLiteral("Linea"), QStringLiteral("|x1=1|")}, {QStringLiteral("Linea"), QStringLiteral("|x1=2|")}});
    const struct
    {
        bool stampa;
        bool eventi; // the printed page lets the window's events run; the preview does not
    } casi[] = {{true, true}, {false, false}};
    for (const auto &c : casi) {
        Sonda::chiamate = 0;
        Sonda::eventoEseguito = Sonda::eventoPrimaDellaSeconda = false;
        if (c.stampa)
            ASSERT_TRUE(StampaPagine(cls, 1, 1));
        else
            SuBitmap();
        EXPECT_EQ(Sonda::chiamate, 2);
        EXPECT_EQ(Sonda::eventoPrimaDellaSeconda, c.eventi);
        QCoreApplication::processEvents();
    }
    RegistraRenderer(QStringLiteral("Linea"), prima);
}

TEST(Instradamento, LaTabellaServeOgniTipoDelVocabolario)
{
    const QStringList senzaDisegno = {QStringLiteral("New Page"), QStringLiteral("CheckBox"),
                                      QStringLiteral("RadioButton")};
    for (const QString &tipo : NomiComandi()) {
        SCOPED_TRACE(tipo.toStdString());
        EXPECT_EQ(RendererPerTipo(tipo) != nullptr, !senzaDisegno.contains(tipo));
    }
    struct Caso
    {
        QString tipo;
        QString riga;
    } casi[] = {
        {QStringLiteral("Campo Cliente"), QStringLiteral("Campo")},
        {QStringLiteral("Campo Inventato"), QStringLiteral("Campo")}, // any "Campo" name
        {QStringLiteral("Campo Colonna AttMac"), QStringLiteral("Campo Colonna")},
        {QStringLiteral(" Quota "), QStringLiteral("Quota")}, // blanks dropped here
        {QStringLiteral(" Casella di Testo"), QStringLiteral("Casella di Testo")},
        {QStringLiteral(" Linea "), QString()}, // but not for Linea
        {QStringLiteral("testo"), QString()},   // case counts
    };
    for (const Caso &c : casi)
        EXPECT_EQ(NomeSecondoLivello(c.tipo), c.riga) << c.tipo.toStdString();
    EXPECT_EQ(RendererDi(QStringLiteral("Data Stampa")), RendererDi(QStringLiteral("Testo")));
    EXPECT_EQ(RendererDi(QStringLiteral("Titolo Documento")), RendererDi(QStringLiteral("Testo")));
}

TEST(Instradamento, ScalaPercentuale)
{
    EXPECT_DOUBLE_EQ(ScalaPercentuale(210, 50), 105);
    EXPECT_DOUBLE_EQ(ScalaPercentuale(210, 100), 210);
    EXPECT_DOUBLE_EQ(ScalaPercentuale(1.5, 50), 1.5); // 0,75 would be below 1
}

TEST(EstraiRigaDescr, TagliaLeRighe)
{
    clsModStampa cls;
    struct Caso
    {
        const char *testo;
        short nCar;
        QStringList righe; // lines 1, 2, ... until the empty one
    } casi[] = {
        // threshold 6: the blank at 5 is not beyond it, the word is cut hard
        {"aaaa bbbbbbbbbbbb", 10, {"aaaa bbbbb", "bbbbbbb"}},
        // threshold 10: the last blank, at 20, moves "jumps" down
        {"the quick brown fox jumps", 20, {"the quick brown fox", "jumps"}},
        {"abcde fghij\rxyz", 10, {"abcde fghi", "j", "xyz"}},
        {"abc\r\n\r\ndef", 20, {"abc", " ", "def"}}, // an empty line comes back as one blank
        {"abc\r\rdef", 20, {"abc", "def"}},          // two bare carriage returns: one break
        {"abc\ndef", 20, {"abc def"}},               // a bare line feed is a blank
        {"ab", 1, {"a", "b"}},
        {"  rientro", 20, {"  rientro"}}, // leading blanks stay
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        QStringList righe;
        for (short i = 1; i < 20; ++i) {
            short n = i;
            const QString r = cls.estraiRigaDescr(n, QString::fromUtf8(c.testo), c.nCar);
            if (r.isEmpty()) {
                EXPECT_EQ(n, 0);
                break;
            }
            EXPECT_EQ(n, i);
            righe << r;
        }
        EXPECT_EQ(righe, c.righe);
    }
    short zero = 0;
    EXPECT_EQ(cls.estraiRigaDescr(zero, QStringLiteral("abc"), 5), QString());
    EXPECT_EQ(zero, 0);
}

} // namespace

using namespace Qt::StringLiterals;

namespace {

// One command drawn by itself on a small white bitmap at 96 dpi, as the page drawing routes it.
QImage DisegnatoDaSolo(clsModStampa &cls, const QString &tipo, const QString &specifica)
{
    QImage img(360, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    cls.dati().scalaPagina = 1.0;
    cls.dati().ImpostaUscita(&img);
    QString t = tipo, s = specifica;
    try {
        InstradaComando(cls, t, s, true);
    } catch (const std::exception &) {
        // kinds that look a page up draw nothing here
    }
    cls.dati().UscitaSuStampante();
    return img;
}

// The dimension line of the strings below runs from 10 to 70 mm at 20 mm: its value is centred on
// its middle, 40 mm from the left (151,2 pixels at 96 dpi), measured in the font it is drawn in.
constexpr double MezzoDellaQuota = 40.0 * 96.0 / 25.4;

// The middle of the ink of a dimension line's value: its glyphs above and below the line, between
// the extension lines.
double CentroDelValore(const QImage &img)
{
    const int riga = qRound(20.0 * 96.0 / 25.4);
    int sinistra = img.width(), destra = -1;
    for (int y = riga - 30; y <= riga + 30; ++y) {
        if (std::abs(y - riga) <= 1)
            continue;
        for (int x = qRound(12.0 * 96.0 / 25.4); x <= qRound(68.0 * 96.0 / 25.4); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                sinistra = std::min(sinistra, x);
                destra = std::max(destra, x);
            }
    }
    return destra < 0 ? -1.0 : (sinistra + destra + 1) / 2.0;
}

} // namespace

// Fonts and text widths are kept from one text to the next: a text drawn after another that
// differs from it in one font key only must come out as it does after a text that differs in
// every key. Every kind of the vocabulary is tried with every font key; the keys a kind does not
// draw with leave its two variants alike and are not looked at. A dimension line's value stays
// centred, whatever was measured before it.
TEST(CaratteriTenuti, OgniTipoConOgniChiaveDelCarattere)
{
    ScriptedPrompts risposte;
    Prompts::setInstance(&risposte);
    clsModStampa cls;
    const auto stringa = [](const QString &faccia, const QString &altezza, bool grassetto, bool corsivo,
                            bool sottolineato, bool barrato) {
        const auto b = [](bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); };
        return QStringLiteral("|Testo=Hg 12,5|Valore=Hg 12,5|Campo=Hg|Quota=12,5|TipoCodice=|x1=10|y1=20|x2=70|y2=20|"
                              "L=70|H=20|NCar=40|Col=0|Carattere=%1|Altezza=%2|Grassetto=%3|Corsivo=%4|"
                              "Sottolineato=%5|Barrato=%6|")
            .arg(faccia, altezza, b(grassetto), b(corsivo), b(sottolineato), b(barrato));
    };
    struct Variante
    {
        const char *chiave;
        QString a, b; // A and B differ in this key only
    } varianti[] = {
        {"Carattere", stringa(u"DejaVu Sans"_s, u"12"_s, false, false, false, false),
         stringa(u"DejaVu Serif"_s, u"12"_s, false, false, false, false)},
        {"Altezza", stringa(u"DejaVu Sans"_s, u"9"_s, false, false, false, false),
         stringa(u"DejaVu Sans"_s, u"16"_s, false, false, false, false)},
        {"Grassetto", stringa(u"DejaVu Sans"_s, u"12"_s, false, false, false, false),
         stringa(u"DejaVu Sans"_s, u"12"_s, true, false, false, false)},
        {"Corsivo", stringa(u"DejaVu Sans"_s, u"12"_s, false, false, false, false),
         stringa(u"DejaVu Sans"_s, u"12"_s, false, true, false, false)},
        {"Sottolineato", stringa(u"DejaVu Sans"_s, u"12"_s, false, false, false, false),
         stringa(u"DejaVu Sans"_s, u"12"_s, false, false, true, false)},
        {"Barrato", stringa(u"DejaVu Sans"_s, u"12"_s, false, false, false, false),
         stringa(u"DejaVu Sans"_s, u"12"_s, false, false, false, true)},
    };
    // Unlike A and B in every key: what is made for it serves neither.
    const QString altro = stringa(u"Liberation Mono"_s, u"7"_s, true, true, true, true);
    QMap<QString, QStringList> provate;
    for (const QString &tipo : NomiComandi()) {
        if (!RendererPerTipo(tipo))
            continue;
        for (const Variante &v : varianti) {
            SCOPED_TRACE((tipo + u" / "_s + QLatin1String(v.chiave)).toStdString());
            DisegnatoDaSolo(cls, tipo, altro);
            const QImage a = DisegnatoDaSolo(cls, tipo, v.a);
            DisegnatoDaSolo(cls, tipo, altro);
            const QImage b = DisegnatoDaSolo(cls, tipo, v.b);
            if (a == b)
                continue; // the kind does not draw with this key
            DisegnatoDaSolo(cls, tipo, v.a);
            const QImage bDopoA = DisegnatoDaSolo(cls, tipo, v.b);
            EXPECT_TRUE(bDopoA == b);
            DisegnatoDaSolo(cls, tipo, v.b);
            const QImage aDopoB = DisegnatoDaSolo(cls, tipo, v.a);
            EXPECT_TRUE(aDopoB == a);
            if (NomeSecondoLivello(tipo) == u"Quota"_s || tipo == u"Quota"_s) {
                for (const QImage *img : {&a, &b, &bDopoA, &aDopoB})
                    EXPECT_NEAR(CentroDelValore(*img), MezzoDellaQuota, 3.0);
            }
            provate[tipo] << QLatin1String(v.chiave);
        }
    }
    // The line of text shows every key; the dimension line its face and size, and measures its
    // value in them to centre it.
    const QStringList tutte = {u"Carattere"_s, u"Altezza"_s,      u"Grassetto"_s,
                               u"Corsivo"_s,   u"Sottolineato"_s, u"Barrato"_s};
    for (const QString &tipo : {u"Testo"_s, u"Data Stampa"_s, u"Titolo Documento"_s, u"Testo Esteso"_s})
        EXPECT_EQ(provate.value(tipo).join(u' '), tutte.join(u' ')) << tipo.toStdString();
    EXPECT_EQ(provate.value(u"Quota"_s).join(u' '), u"Carattere Altezza"_s);
    Prompts::setInstance(nullptr);
}
