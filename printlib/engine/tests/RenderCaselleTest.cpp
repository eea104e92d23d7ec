// Text boxes: what they hand the surface and line renderers, where their text lands in print
// and preview, and the name of the field that an empty box of a template shows.
#include "EstraiValore.h"
#include "LetturaStampa.h"

#include <QFile>
#include <QLineF>

#include <gtest/gtest.h>

using namespace lettura;

namespace {

QString Casella(const QString &chiavi)
{
    return QStringLiteral("|Tabella=Cliente|Campo=Nome|") + chiavi;
}

// The box of the dark pixels (text), leaving out light guide frames and antialiasing fringes.
QRect InchiostroScuro(const QImage &img)
{
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 100) {
                x0 = qMin(x0, x), y0 = qMin(y0, y), x1 = qMax(x1, x), y1 = qMax(y1, y);
            }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

class RenderCaselle : public ProvaStampa
{
};

TEST_F(RenderCaselle, FondoCorniceEBordiAiRendererDelleForme)
{
    const QString angoli0 =
        QStringLiteral("|nVert=4|x1=10,000|y1=20,000|x2=60,000|y2=20,000|x3=60,000|y3=28,000|x4=10,000|y4=28,000|");
    const QString angoli90 =
        QStringLiteral("|nVert=4|x1=10,000|y1=20,000|x2=10,000|y2=-30,000|x3=18,000|y3=-30,000|x4=18,000|y4=20,000|");
    const QString fondo = QStringLiteral("Col=0|TipoCont=5|SpesCont=0|Campitura=6|ColCamp=255|");
    const QString cornice = QStringLiteral("Col=12632256|TipoCont=2|SpesCont=0|Campitura=7|ColCamp=0|");
    const auto lato = [](const char *punti) {
        return QStringLiteral("|%1|Col=0|TipoCont=0|SpesCont=0|").arg(QLatin1String(punti));
    };
    struct Caso
    {
        const char *nome;
        QString chiavi;
        bool stampa;
        QStringList superfici;
        QStringList linee;
    } casi[] = {
        {"anteprima: fondo, poi la cornice guida sopra, poi i quattro lati in ordine",
         QStringLiteral("x1=10|y1=20|L=50|H=8|Angolo=0|Opaco=True|ColoreOpaco=255|"
                        "BordoSup=1|BordoInf=1|BordoSx=1|BordoDx=1|"),
         false,
         {angoli0 + fondo, angoli0 + cornice},
         {lato("x1=10,00|y1=20,00|x2=60,00|y2=20,00"), lato("x1=10,00|y1=28,00|x2=60,00|y2=28,00"),
          lato("x1=10,00|y1=20,00|x2=10,00|y2=28,00"), lato("x1=60,00|y1=20,00|x2=60,00|y2=28,00")}},
        {"stampa: nessuna cornice guida; bordo 2 non disegnato; ruotata di 90 gradi",
         QStringLiteral("x1=10|y1=20|L=50|H=8|Angolo=90|BordoSup=1|BordoInf=2|BordoDx=1|"),
         true,
         {},
         {lato("x1=10,00|y1=20,00|x2=10,00|y2=-30,00"), lato("x1=10,00|y1=-30,00|x2=18,00|y2=-30,00")}},
        {"stampa: fondo opaco senza bordi",
         QStringLiteral("x1=10|y1=20|L=50|H=8|Opaco=Vero|ColoreOpaco=255|"),
         true,
         {angoli0 + fondo},
         {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Spia superfici(QStringLiteral("Superficie"));
        Spia linee(QStringLiteral("Linea"));
        Registra({{QStringLiteral("Casella di Testo"), Casella(c.chiavi)}});
        if (c.stampa)
            ASSERT_TRUE(StampaPagine(cls, 1, 1));
        else
            SuBitmap();
        EXPECT_EQ(superfici.specifiche(), c.superfici);
        EXPECT_EQ(linee.specifiche(), c.linee);
    }

    // Drawn in the selection colour: every part gets attivo False.
    Spia superfici(QStringLiteral("Superficie"));
    Spia linee(QStringLiteral("Linea"));
    QString s = Casella(QStringLiteral("x1=10|y1=20|L=50|H=8|Opaco=True|BordoSup=1|"));
    Disegna(QStringLiteral("Casella di Testo"), s, false);
    ASSERT_EQ(superfici.chiamate.size() + linee.chiamate.size(), 3);
    for (const auto &ch : superfici.chiamate + linee.chiamate)
        EXPECT_FALSE(ch.attivo);
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(RenderCaselle, TestoAllineatoNelPdf)
{
    const QString stile = QStringLiteral("Carattere=DejaVu Sans|Altezza=12|Col=0|");
    const auto casella = [&](const QString &valore, double y, const QString &altro) {
        return Casella(QStringLiteral("Valore=%1|x1=20|y1=%2|L=60|H=8|%3").arg(valore).arg(y).arg(altro + stile));
    };
    Registra({
        {QStringLiteral("Casella di Testo"), casella(QStringLiteral("Alfa"), 30, QString())},
        {QStringLiteral("Casella di Testo"),
         casella(QStringLiteral("Beta"), 50, QStringLiteral("Allineamento=Destra|"))},
        {QStringLiteral("Casella di Testo"),
         casella(QStringLiteral("Gamma"), 70, QStringLiteral("Allineamento=Centro|"))},
        {QStringLiteral("Casella di Testo"),
         casella(QStringLiteral("abcdef"), 110, QStringLiteral("Allineamento=Sinistra|NCar=3|"))},
        {QStringLiteral("Casella di Testo"), casella(QStringLiteral("Nascosto"), 130, QStringLiteral("Altezza=0|"))},
        {QStringLiteral("Casella di Testo"), casella(QString(), 150, QString())},
    });
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    const QList<Parola> parole = ParoleDelPdf(pdf);

    // The box's top side runs from x 20 to x 80; paper adds 1 mm to both coordinates.
    const auto alfa = Cerca(parole, QStringLiteral("Alfa"));
    const auto beta = Cerca(parole, QStringLiteral("Beta"));
    const auto gamma = Cerca(parole, QStringLiteral("Gamma"));
    ASSERT_TRUE(alfa && beta && gamma);
    EXPECT_NEAR(alfa->mm.left(), 21, 0.3);
    EXPECT_NEAR(alfa->mm.top(), 31, 1.0);
    EXPECT_NEAR(beta->mm.right(), 81, 0.3);       // ends at the top-right corner
    EXPECT_NEAR(gamma->mm.center().x(), 51, 0.3); // centred on the top side
    EXPECT_NEAR(gamma->mm.top(), 71, 1.0);
    EXPECT_TRUE(Cerca(parole, QStringLiteral("abc")));       // NCar 3
    EXPECT_FALSE(Cerca(parole, QStringLiteral("Nascosto"))); // Altezza 0: no text
    EXPECT_FALSE(Cerca(parole, QStringLiteral("Nome")));     // a document's empty box shows nothing
    EXPECT_TRUE(prompts.messaggi.isEmpty());

    // The same right-aligned box on the preview ends at the same corner (less the last letter's
    // side bearing).
    QString s = casella(QStringLiteral("Beta"), 50, QStringLiteral("Allineamento=Destra|"));
    const QImage img = Disegna(QStringLiteral("Casella di Testo"), s, true, 794, 400);
    EXPECT_NEAR(InchiostroScuro(img).right(), 80 * PxPerMm96, 1.0 * PxPerMm96);
}

TEST_F(RenderCaselle, AllineamentoRiscriveLAncora)
{
    // A 5-character text at a pitch of 2 mm is 10 mm wide.
    struct Caso
    {
        const char *allineamento;
        QString x1, y1; // the anchor written into the caller's string
    } casi[] = {
        {"Centro", QStringLiteral("45,00"), QStringLiteral("90,00")}, // 5 mm before the middle (50)
        {"Destra", QStringLiteral("70,00"), QStringLiteral("90,00")}, // ends at the corner (80)
        {"Sinistra", QStringLiteral("20"), QStringLiteral("90")},     // the corner itself, untouched
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.allineamento);
        QString s = Casella(QStringLiteral("Valore=ABCDE|x1=20|y1=90|L=60|H=8|Carattere=DejaVu Sans|Altezza=12|"
                                           "SpaceCar=2|Allineamento=%1|")
                                .arg(QLatin1String(c.allineamento)));
        Disegna(QStringLiteral("Casella di Testo"), s, true, 794, 600);
        EXPECT_EQ(clsEstrai_Valore(QStringLiteral("|x1="), s), c.x1);
        EXPECT_EQ(clsEstrai_Valore(QStringLiteral("|y1="), s), c.y1);
        EXPECT_EQ(clsEstrai_Valore(QStringLiteral("|Testo="), s), QStringLiteral("ABCDE"));
    }
    // Turned by 90 degrees the top side runs upwards: the centred anchor moves up, not across.
    QString s = Casella(QStringLiteral("Valore=ABCDE|x1=20|y1=90|L=60|H=8|Angolo=90|Carattere=DejaVu Sans|"
                                       "Altezza=12|SpaceCar=2|Allineamento=Centro|"));
    Disegna(QStringLiteral("Casella di Testo"), s, true, 794, 600);
    EXPECT_EQ(clsEstrai_Valore(QStringLiteral("|x1="), s), QStringLiteral("20,00"));
    EXPECT_EQ(clsEstrai_Valore(QStringLiteral("|y1="), s), QStringLiteral("65,00"));
}

TEST_F(RenderCaselle, ModelloMostraIlNomeDelCampo)
{
    const QString vuota =
        Casella(QStringLiteral("Valore=|x1=20|y1=30|L=60|H=8|Carattere=DejaVu Sans|Altezza=12|Col=0|"));
    const QString piena =
        Casella(QStringLiteral("Valore=Rossi|x1=20|y1=50|L=60|H=8|Carattere=DejaVu Sans|Altezza=12|Col=0|"));
    struct Caso
    {
        const char *tipoDocumento;
        bool nome; // the empty box shows "Nome", its field
    } casi[] = {{"Modello Fattura", true}, {"Fattura", false}, {"modello", false}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipoDocumento);
        Registra({{QStringLiteral("Casella di Testo"), vuota}, {QStringLiteral("Casella di Testo"), piena}});
        cls.TipoDocumento(QString::fromUtf8(c.tipoDocumento));
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        const QList<Parola> parole = ParoleDelPdf(pdf);
        const auto nome = Cerca(parole, QStringLiteral("Nome"));
        EXPECT_EQ(nome.has_value(), c.nome);
        if (nome) {
            EXPECT_NEAR(nome->mm.left(), 21, 0.3);
        }
        EXPECT_TRUE(Cerca(parole, QStringLiteral("Rossi"))); // a filled box shows its value
    }
}

TEST_F(RenderCaselle, ErroriERegistrazione)
{
    Spia superfici(QStringLiteral("Superficie"));
    // A border key holding a word: the background drawn before it stays, one box reports it.
    QString s = Casella(QStringLiteral("Valore=X|x1=10|y1=20|L=50|H=8|Opaco=True|BordoSup=True|Altezza=12|"));
    const QString originale = s;
    Disegna(QStringLiteral("Casella di Testo"), s);
    EXPECT_EQ(superfici.chiamate.size(), 2); // background and guide frame
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_TRUE(
        prompts.messaggi.first().testo.startsWith(QStringLiteral("Errore nella Stampa della Casella di Testo.\n")));
    EXPECT_TRUE(prompts.messaggi.first().testo.endsWith(QStringLiteral("\nSpecifica di Stampa:\n") + originale));

    // Record mode stores the string unchanged under its kind.
    cls.Anteprima(true);
    QString r = Casella(QStringLiteral("Valore=X|x1=10|Allineamento=Destra|"));
    const QString registrata = r;
    cls.StampaCasellaTesto(r, true);
    cls.EndDoc();
    EXPECT_EQ(r, registrata);
    ASSERT_EQ(cls.dati().Pagina(1).Comandi.size(), 1);
    EXPECT_EQ(cls.dati().Pagina(1).Comandi.first().NomeComando, QStringLiteral("Casella di Testo"));
    EXPECT_EQ(cls.dati().Pagina(1).Comandi.first().StringaComando, registrata);
}

} // namespace

namespace {

// True when every point of the segment a-b (mm, at `pxPerMm`) has a dark pixel within one
// pixel of it: a border line drawn whole.
bool LineaIntatta(const QImage &img, QPointF a, QPointF b, double pxPerMm)
{
    const QPointF pa = a * pxPerMm, pb = b * pxPerMm;
    const int passi = int(QLineF(pa, pb).length());
    for (int i = 0; i <= passi; ++i) {
        const QPointF p = pa + (pb - pa) * (double(i) / qMax(passi, 1));
        bool scuro = false;
        for (int dy = -1; dy <= 1 && !scuro; ++dy)
            for (int dx = -1; dx <= 1 && !scuro; ++dx) {
                const QPoint q(qRound(p.x()) + dx, qRound(p.y()) + dy);
                scuro = img.rect().contains(q) && qGray(img.pixel(q)) < 100;
            }
        if (!scuro)
            return false;
    }
    return true;
}

// An opaque text in a box with its four borders: whatever the alignment, the text's cell
// leaves every border whole, in the preview and on paper.
TEST_F(RenderCaselle, TestoNonCancellaIBordi)
{
    const QString stile = QStringLiteral("Carattere=DejaVu Sans|Altezza=14|Col=0|Opaco=True|ColoreOpaco=65535|"
                                         "BordoSup=1|BordoInf=1|BordoSx=1|BordoDx=1|");
    for (const char *allineamento : {"Sinistra", "Centro", "Destra"}) {
        SCOPED_TRACE(allineamento);
        const QString s = Casella(QStringLiteral("Valore=WWWWWWW|x1=20|y1=30|L=60|H=10|Allineamento=%1|")
                                      .arg(QLatin1String(allineamento))
                                  + stile);
        // Paper adds 1 mm to both coordinates.
        for (const double spostamento : {0.0, 1.0}) {
            QImage img;
            if (spostamento == 0.0) {
                QString d = s;
                img = Disegna(QStringLiteral("Casella di Testo"), d, true, 794, 400);
            } else {
                Registra({{QStringLiteral("Casella di Testo"), s}});
                QFile::remove(pdf);
                ASSERT_TRUE(StampaPagine(cls, 1, 1));
                img = PdfComeBitmap(pdf, dir.filePath(QStringLiteral("casella")), 96);
            }
            ASSERT_FALSE(img.isNull());
            const QPointF o(spostamento, spostamento);
            const QPointF p1 = QPointF(20, 30) + o, p2 = QPointF(80, 30) + o, p3 = QPointF(80, 40) + o,
                          p4 = QPointF(20, 40) + o;
            EXPECT_TRUE(LineaIntatta(img, p1, p2, PxPerMm96)) << "superiore " << spostamento;
            EXPECT_TRUE(LineaIntatta(img, p2, p3, PxPerMm96)) << "destro " << spostamento;
            EXPECT_TRUE(LineaIntatta(img, p4, p3, PxPerMm96)) << "inferiore " << spostamento;
            EXPECT_TRUE(LineaIntatta(img, p1, p4, PxPerMm96)) << "sinistro " << spostamento;
        }
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

} // namespace
