// Shapes, pictures and line widths drawn through the page's renderer table on a 96 dpi
// bitmap (the preview at 100 %) and printed to PDF.
#include "MessaggioPagina.h"
#include "RenderFormeDiProva.h"

using namespace ProvaRenderForme;

namespace {

TEST_F(RenderForme, OgniFormaAiSuoiPixel)
{
    struct Sonda
    {
        double x, y; // mm
        QRgb colore;
        bool presente;
    };
    struct Caso
    {
        const char *nome;
        QString tipo, specifica;
        bool attivo;
        QList<Sonda> sonde;
    } casi[] = {
        {"linea rossa da 1 mm: 4 pixel",
         "Linea",
         "|x1=10|y1=10|x2=90|y2=10|Col=255|TipoCont=0|SpesCont=1|",
         true,
         {{50, 10, Rosso, true}, {50, 12, Rosso, false}, {5, 10, Rosso, false}}},
        {"linea bianca stampata nera", "Linea", "|x1=10|y1=10|x2=90|y2=10|Col=16777215|", true, {{50, 10, Nero, true}}},
        {"linea selezionata: verde", "Linea", "|x1=10|y1=10|x2=90|y2=10|Col=0|", false, {{50, 10, Verde, true}}},
        {"linea verde selezionata: grigia",
         "Linea",
         "|x1=10|y1=10|x2=90|y2=10|Col=65280|",
         false,
         {{50, 10, qRgb(128, 128, 128), true}}},
        {"linea di tipo 5: niente", "Linea", "|x1=10|y1=10|x2=90|y2=10|TipoCont=5|", true, {{50, 10, Nero, false}}},
        {"polilinea di 3 vertici: x4 ignorato",
         "Polilinea",
         "|nVert=3|x1=10|y1=10|x2=50|y2=50|x3=90|y3=10|x4=10|y4=90|Col=255|SpesCont=1|",
         true,
         {{30, 30, Rosso, true}, {70, 30, Rosso, true}, {10, 60, Rosso, false}, {50, 10, Rosso, false}}},
        {"cerchio pieno blu, bordo nero",
         "Cerchio",
         "|x1=50|y1=50|x2=70|y2=50|Col=0|SpesCont=1|Campitura=6|ColCamp=16711680|",
         true,
         {{50, 50, Blu, true}, {50, 30, Nero, true}, {50, 75, Blu, false}, {50, 75, Nero, false}}},
        {"cerchio pieno bianco: nero",
         "Cerchio",
         "|x1=50|y1=50|x2=70|y2=50|Campitura=6|ColCamp=16777215|",
         true,
         {{50, 50, Nero, true}}},
        {"rettangolo pieno bianco: nero",
         "Rettangolo",
         "|x1=20|y1=20|x2=80|y2=20|x3=80|y3=60|x4=20|y4=60|TipoCont=5|Campitura=6|ColCamp=16777215|",
         true,
         {{50, 40, Nero, true}}},
        {"cerchio con campitura 8: vuoto",
         "Cerchio",
         "|x1=50|y1=50|x2=70|y2=50|Campitura=8|ColCamp=255|",
         true,
         {{50, 50, Rosso, false}, {70, 50, Nero, true}}},
        {"arco antiorario per il punto alto",
         "Arco",
         "|x1=70|y1=50|x2=30|y2=50|x3=50|y3=30|Col=255|SpesCont=1|",
         true,
         {{50, 30, Rosso, true}, {50, 70, Rosso, false}, {70, 50, Rosso, true}}},
        {"arco invertito: passa in basso",
         "Arco",
         "|x1=30|y1=50|x2=70|y2=50|x3=50|y3=30|Col=255|SpesCont=1|",
         true,
         {{50, 70, Rosso, true}, {50, 30, Rosso, false}}},
        {"superficie gialla",
         "Superficie",
         "|nVert=3|x1=10|y1=90|x2=50|y2=10|x3=90|y3=90|Col=0|Campitura=6|ColCamp=65535|",
         true,
         {{50, 70, Giallo, true}, {10, 20, Giallo, false}}},
        {"superficie bianca copre il fondo",
         "Superficie",
         "|nVert=4|x1=0|y1=0|x2=100|y2=0|x3=100|y3=100|x4=0|y4=100|Col=0|Campitura=6|ColCamp=16777215|",
         true,
         {{50, 50, Bianco, true}}},
        {"rettangolo rosso",
         "Rettangolo",
         "|x1=20|y1=20|x2=80|y2=20|x3=80|y3=60|x4=20|y4=60|Col=0|Campitura=6|ColCamp=255|",
         true,
         {{50, 40, Rosso, true}, {50, 70, Rosso, false}, {20, 40, Nero, true}}},
        {"rettangolo senza campitura",
         "Rettangolo",
         "|x1=20|y1=20|x2=80|y2=20|x3=80|y3=60|x4=20|y4=60|Col=255|Campitura=7|ColCamp=0|",
         true,
         {{50, 40, Nero, false}, {20, 40, Rosso, true}}},
        {"rettangolo selezionato: fondo e bordo verdi",
         "Rettangolo",
         "|x1=20|y1=20|x2=80|y2=20|x3=80|y3=60|x4=20|y4=60|Col=0|Campitura=6|ColCamp=255|",
         false,
         {{50, 40, Verde, true}, {50, 40, Rosso, false}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const QImage img = Disegna(c.tipo, c.specifica, c.attivo);
        for (const Sonda &s : c.sonde)
            EXPECT_EQ(ColoreVicino(img, s.x, s.y, s.colore), s.presente) << "at " << s.x << ", " << s.y;
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    EXPECT_FALSE(cls.errStampa);
}

// On paper a shape keeps its place from the sheet's corner whatever the printer's margins,
// also when the margin across differs from the one down.
TEST_F(RenderForme, CerchioStampatoConMarginiDiversi)
{
    QPrinter &p = cls.dati().stampante;
    p.setPageMargins(QMarginsF(3, 12, 3, 3), QPageLayout::Millimeter);
    cls.GetPrinterOffsets();
    ASSERT_NE(cls.MargineX(), cls.MargineY());
    cls.Anteprima(true);
    cls.AggiungiClasseComando(QStringLiteral("Cerchio"),
                              QStringLiteral("|x1=50|y1=50|x2=60|y2=50|TipoCont=5|Campitura=6|ColCamp=16711680|"));
    cls.EndDoc();
    QFile::remove(pdf);
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    // Radius 10 mm around (50, 50), 1 mm lower and to the right on paper.
    const QRectF blu = InMm(Riquadro(PdfComeBitmap(), Blu));
    EXPECT_NEAR(blu.center().x(), 51, 0.5);
    EXPECT_NEAR(blu.center().y(), 51, 0.5);
    EXPECT_NEAR(blu.width(), 20, 1);
}

TEST_F(RenderForme, CampitureATratteggio)
{
    // Rectangle 20..80 x 20..60 mm, outline none, fill red in each code: on the preview's bitmap
    // and on the printed page (1 mm lower and to the right, smoothed, so any red tint counts).
    const QRect interno(Px(25, 25), Px(75, 55));
    for (int codice = 0; codice <= 7; ++codice) {
        const QString s =
            QStringLiteral("|x1=20|y1=20|x2=80|y2=20|x3=80|y3=60|x4=20|y4=60|TipoCont=5|Campitura=%1|ColCamp=255|")
                .arg(codice);
        cls.Anteprima(true);
        cls.AggiungiClasseComando(QStringLiteral("Rettangolo"), s);
        cls.EndDoc();
        QFile::remove(pdf);
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        const struct
        {
            const char *uscita;
            QImage img;
            QRect zona;
        } uscite[] = {{"anteprima", Disegna(QStringLiteral("Rettangolo"), s), interno},
                      {"stampa", PdfComeBitmap(), interno.translated(Px(1, 1))}};
        for (const auto &u : uscite) {
            const QImage &img = u.img;
            const QRect &zona = u.zona;
            SCOPED_TRACE(testing::Message() << u.uscita << " campitura " << codice);
            const auto rosso = [&](int x, int y) {
                const QRgb p = img.pixel(x, y);
                return qRed(p) > 200 && qGreen(p) < 200 && qBlue(p) < 200;
            };
            int rosse = 0, righePiene = 0, colonnePiene = 0;
            for (int y = zona.top(); y <= zona.bottom(); ++y) {
                int n = 0;
                for (int x = zona.left(); x <= zona.right(); ++x)
                    n += rosso(x, y);
                rosse += n;
                righePiene += n == zona.width();
            }
            for (int x = zona.left(); x <= zona.right(); ++x) {
                int n = 0;
                for (int y = zona.top(); y <= zona.bottom(); ++y)
                    n += rosso(x, y);
                colonnePiene += n == zona.height();
            }
            const double quota = double(rosse) / (zona.width() * zona.height());
            if (codice <= 5) {
                EXPECT_GT(quota, 0.02); // a hatch: some of the interior, not all of it
                EXPECT_LT(quota, 0.6);
            }
            if (codice == 0) { // horizontal: whole rows, no whole column
                EXPECT_GT(righePiene, 5);
                EXPECT_EQ(colonnePiene, 0);
            }
            if (codice == 1) { // vertical
                EXPECT_EQ(righePiene, 0);
                EXPECT_GT(colonnePiene, 5);
            }
            if (codice >= 2 && codice <= 3) { // diagonals: neither
                EXPECT_EQ(righePiene, 0);
                EXPECT_EQ(colonnePiene, 0);
            }
            if (codice == 4) { // cross: both
                EXPECT_GT(righePiene, 5);
                EXPECT_GT(colonnePiene, 5);
            }
            if (codice == 6) {
                EXPECT_EQ(quota, 1.0);
            }
            if (codice == 7) {
                EXPECT_EQ(quota, 0.0);
            }
        }
    }
}

TEST_F(RenderForme, MascheraEMotivo)
{
    // A mask-pen yellow rectangle over a black band: the band stays black, the white turns yellow.
    QImage fondo(Px(100, 100).x(), Px(100, 100).y(), QImage::Format_RGB32);
    fondo.fill(Qt::white);
    QPainter(&fondo).fillRect(QRect(Px(0, 35), Px(100, 45)), Qt::black);
    const QImage m = Disegna(
        QStringLiteral("Rettangolo"),
        QStringLiteral("|x1=20|y1=20|x2=80|y2=20|x3=80|y3=60|x4=20|y4=60|TipoCont=5|Campitura=-1|ColCamp=65535|"), true,
        fondo);
    EXPECT_TRUE(ColoreVicino(m, 50, 25, Giallo));
    EXPECT_TRUE(ColoreVicino(m, 50, 40, Nero));
    EXPECT_FALSE(ColoreVicino(m, 50, 40, Giallo));

    // A surface filled with a registered pattern; once released the number names nothing.
    QImage motivo(8, 8, QImage::Format_RGB32);
    motivo.fill(Qt::blue);
    const qint32 n = RegistraMotivo(motivo);
    const QString sup = QStringLiteral("|nVert=4|x1=20|y1=20|x2=80|y2=20|x3=80|y3=60|x4=20|y4=60|TipoCont=5|"
                                       "Campitura=8|ColCamp=0|hBrush=%1|")
                            .arg(n);
    EXPECT_TRUE(ColoreVicino(Disegna(QStringLiteral("Superficie"), sup), 50, 40, Blu));
    RilasciaMotivo(n);
    EXPECT_TRUE(Riquadro(Disegna(QStringLiteral("Superficie"), sup)).isNull());
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

// Points that fix no circle give an arc of no size: nothing is drawn and nothing reported,
// neither by a box nor by the print error.
TEST_F(RenderForme, ArcoSenzaCerchioNonDisegnaNullaENonRiporta)
{
    const char *casi[] = {
        "|x1=10|y1=50|x2=90|y2=50|x3=50|y3=50|", // three points on one line, the third between
        "|x1=10|y1=50|x2=50|y2=50|x3=90|y3=50|", // the third beyond the end
        "|x1=10|y1=50|x2=10|y2=50|x3=50|y3=20|", // start and end the same point
        "|x1=30|y1=30|x2=30|y2=30|x3=30|y3=30|", // all three the same point
    };
    for (const char *specifica : casi) {
        SCOPED_TRACE(specifica);
        prompts.messaggi.clear();
        cls.errStampa = false;
        EXPECT_TRUE(Riquadro(Disegna(QStringLiteral("Arco"), QString::fromLatin1(specifica))).isNull());
        EXPECT_TRUE(prompts.messaggi.isEmpty());
        EXPECT_EQ(prompts.beeps, 0);
        EXPECT_FALSE(cls.errStampa);
    }
}

TEST_F(RenderForme, ErroriRiportatiEPaginaProsegue)
{
    struct Caso
    {
        const char *nome;
        QString tipo, specifica, inizio; // the box's first line and, for arcs, the cause
        bool errStampa;                  // only a failed arc sets it
    } casi[] = {
        {"arco oltre i limiti delle misure", "Arco", "|x1=0|y1=0|x2=2000000000|y2=0|x3=1000000000|y3=100000000|",
         "Errore nella Stampa dell'Arco.\nOverflow: x2=2000000000 supera il limite di 100000.", true},
        // three points almost on one line: a centre far beyond the pixels of 32 bits
        {"arco oltre i pixel a 32 bit", "Arco", "|x1=0|y1=0|x2=100000|y2=0|x3=50000|y3=0,001|",
         "Errore nella Stampa dell'Arco.\nOverflow", true},
        {"polilinea senza vertici", "Polilinea", "|nVert=0|x1=10|y1=10|", "Errore nella Stampa della Polilinea.\n",
         false},
        {"superficie con nVert illeggibile", "Superficie", "|nVert=tre|", "Errore nella Stampa della Superficie.\n",
         false},
        {"linea con coordinata illeggibile", "Linea", "|x1=a|", "Errore nella Stampa della Linea.\n", false},
        {"cerchio con colore illeggibile", "Cerchio", "|x1=1|Col=rosso|", "Errore nella Stampa del Cerchio.\n", false},
        {"rettangolo con campitura illeggibile", "Rettangolo", "|Campitura=|", "Errore nella Stampa del Rettangolo.\n",
         false},
        {"quota con punto illeggibile", "Quota", "|Quota=1|x1=?|", "Errore nella Stampa della Quota.\n", false},
        {"immagine con L illeggibile", "Immagine", "|L=x|", "Errore nella Stampa dell'Immagine.\n", false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        prompts.messaggi.clear();
        cls.errStampa = false;
        Disegna(c.tipo, c.specifica);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_TRUE(prompts.messaggi.first().testo.startsWith(c.inizio))
            << prompts.messaggi.first().testo.toStdString();
        EXPECT_TRUE(prompts.messaggi.first().testo.endsWith(QStringLiteral("Specifica di Stampa:\n") + c.specifica));
        EXPECT_EQ(cls.errStampa, c.errStampa);
    }
}

TEST_F(RenderForme, Immagini)
{
    // A 96 x 48 picture: red left half, blue right half, as BMP and JPG.
    QImage quadro(96, 48, QImage::Format_RGB32);
    quadro.fill(Qt::red);
    QPainter(&quadro).fillRect(48, 0, 48, 48, Qt::blue);
    const QString bmp = dir.filePath(QStringLiteral("quadro.bmp"));
    const QString jpg = dir.filePath(QStringLiteral("quadro.JPG"));
    ASSERT_TRUE(quadro.save(bmp, "BMP"));
    ASSERT_TRUE(quadro.save(jpg, "JPG", 100));
    const QString rotto = dir.filePath(QStringLiteral("rotto.bmp"));
    {
        QFile f(rotto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("questa non e' una bitmap");
    }

    struct Caso
    {
        const char *nome;
        QString specifica;
        bool attivo;
        QRectF atteso;     // mm of the picture, or of the frame in its place; empty when nothing is painted
        QString messaggio; // beginning of the box; empty when none: the picture is painted
    } casi[] = {
        {"mancante senza misura: nessuna cornice", QStringLiteral("|x1=10|y1=20|L=0|H=0|Percorso=%1|").arg(dir.filePath("manca2.bmp")), true,
         QRectF(), QStringLiteral("L'Immagine specificata: %1, non esiste.").arg(dir.filePath("manca2.bmp"))},
        {"BMP alla sua misura: 25,4 x 12,7 mm", QStringLiteral("|x1=10|y1=20|L=0|H=0|Percorso=%1|").arg(bmp), true,
         QRectF(10, 20, 25.4, 12.7), QString()},
        {"JPG stirato, percorso fra spazi", QStringLiteral("|x1=10|y1=20|L=60|H=30|Percorso=  %1 |").arg(jpg), true,
         QRectF(10, 20, 60, 30), QString()},
        {"file mancante", QStringLiteral("|x1=10|y1=20|L=60|H=30|Percorso=%1|").arg(dir.filePath("manca.bmp")), false,
         QRectF(10, 20, 60, 30), QStringLiteral("L'Immagine specificata: %1, non esiste.").arg(dir.filePath("manca.bmp"))},
        {"percorso vuoto", QStringLiteral("|x1=10|y1=20|L=60|H=30|Percorso=|"), true, QRectF(10, 20, 60, 30),
         QStringLiteral("L'Immagine non indica il file da stampare.")},
        {"file illeggibile", QStringLiteral("|x1=10|y1=20|L=60|H=30|Percorso=%1|").arg(rotto), true,
         QRectF(10, 20, 60, 30),
         QStringLiteral("Errore nella stampa dell'Immagine specificata: %1\n\n").arg(rotto)},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        prompts.messaggi.clear();
        const QImage img = Disegna(QStringLiteral("Immagine"), c.specifica, c.attivo);
        const QRectF r = InMm(Riquadro(img));
        if (c.atteso.isEmpty()) {
            EXPECT_TRUE(r.isEmpty());
        } else {
            const double tolleranza = c.messaggio.isEmpty() ? 0.3 : 0.5; // a frame adds its pen
            EXPECT_NEAR(r.left(), c.atteso.left(), tolleranza);
            EXPECT_NEAR(r.top(), c.atteso.top(), tolleranza);
            EXPECT_NEAR(r.width(), c.atteso.width(), tolleranza);
            EXPECT_NEAR(r.height(), c.atteso.height(), tolleranza);
        }
        if (!c.atteso.isEmpty() && !c.messaggio.isEmpty()) {
            // A frame with its diagonals stands in for the picture: grey, light green when selected.
            const QRgb tratto = c.attivo ? qRgb(128, 128, 128) : Verde;
            for (const QPointF &p : {c.atteso.topLeft(), c.atteso.bottomRight(), c.atteso.center(),
                                     QPointF(c.atteso.center().x(), c.atteso.top())})
                EXPECT_TRUE(ColoreVicino(img, p.x(), p.y(), tratto)) << p.x() << " " << p.y();
        } else if (!c.atteso.isEmpty()) {
            // Red on the left, blue on the right: painted the right way round.
            EXPECT_GT(qRed(img.pixel(Px(c.atteso.left() + c.atteso.width() / 4, c.atteso.center().y()))), 200);
            EXPECT_GT(qBlue(img.pixel(Px(c.atteso.right() - c.atteso.width() / 4, c.atteso.center().y()))), 200);
        }
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(prompts.messaggi.isEmpty());
        } else {
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_TRUE(prompts.messaggi.first().testo.startsWith(c.messaggio))
                << prompts.messaggi.first().testo.toStdString();
        }
    }

    // Selected: the picture framed in light green.
    const QImage sel =
        Disegna(QStringLiteral("Immagine"), QStringLiteral("|x1=10|y1=20|L=60|H=30|Percorso=%1|").arg(bmp), false);
    EXPECT_TRUE(ColoreVicino(sel, 10, 35, Verde));
    EXPECT_TRUE(ColoreVicino(sel, 70, 35, Verde));
    EXPECT_FALSE(cls.errStampa);
}

TEST_F(RenderForme, SpessoreSullaCartaUgualeAOgniRisoluzione)
{
    // SpesCont 2: 14,4 pixels of a 600 dpi printer, 0,61 mm on paper whatever the printer's resolution.
    cls.Anteprima(true);
    QString l = QStringLiteral("|x1=20|y1=50|x2=80|y2=50|Col=255|TipoCont=0|SpesCont=2|");
    cls.stampaLinea(l, true);
    cls.EndDoc();
    for (const int dpi : {300, 600, 1200}) {
        SCOPED_TRACE(dpi);
        cls.dati().stampante.setResolution(dpi);
        QFile::remove(pdf);
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        const QImage pagina = PdfComeBitmap(300);
        ASSERT_FALSE(pagina.isNull());
        int rosse = 0;
        const int x = qRound(50 * 300 / 25.4);
        for (int y = 0; y < pagina.height(); ++y)
            rosse += qRed(pagina.pixel(x, y)) > 200 && qGreen(pagina.pixel(x, y)) < 100;
        EXPECT_NEAR(rosse * 25.4 / 300, 14.4 * 25.4 / 600, 0.1);
    }
}

TEST_F(RenderForme, RegistrazioneSottoIlProprioTipo)
{
    cls.Anteprima(true);
    const QString s = QStringLiteral("|x1=1|y1=2|");
    using Membro = void (clsModStampa::*)(QString &, bool);
    const std::pair<const char *, Membro> membri[] = {
        {"Linea", &clsModStampa::stampaLinea},           {"Polilinea", &clsModStampa::stampaPolilinea},
        {"Cerchio", &clsModStampa::stampacerchio},       {"Arco", &clsModStampa::stampaarco},
        {"Superficie", &clsModStampa::stampaSuperficie}, {"Rettangolo", &clsModStampa::StampaRettangolo},
        {"Immagine", &clsModStampa::StampaImmagine},     {"Quota", &clsModStampa::stampaQuota},
    };
    for (const auto &[tipo, membro] : membri) {
        QString copia = s;
        (cls.*membro)(copia, true);
        EXPECT_EQ(copia, s);
    }
    cls.EndDoc();
    const QList<ClsComandi> comandi = cls.dati().Pagina(1).Comandi;
    ASSERT_EQ(comandi.size(), std::size(membri));
    for (size_t i = 0; i < std::size(membri); ++i) {
        EXPECT_EQ(comandi.at(qsizetype(i)).NomeComando, QString::fromLatin1(membri[i].first));
        EXPECT_EQ(comandi.at(qsizetype(i)).StringaComando, s);
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

} // namespace

namespace {

// The golden template names a picture no test machine has: the preview reports it once for
// the document however often the page is drawn, a print job once however many pages show
// it, and another document reports it again.
TEST_F(RenderForme, ImmagineMancanteSegnalataUnaVolta)
{
    const QString modello = QStringLiteral(TEST_DATA_DIR "/modello.qtz");
    const QString attesa = QStringLiteral("L'Immagine specificata: C:\\Immagini\\logo.bmp, non esiste.");
    // How often it was told: in a page's one message, the picture's command its only one there.
    const auto segnalazioni = [&] {
        int n = 0;
        for (const auto &m : prompts.messaggi) {
            const QStringList nominati = ComandiNelMessaggio(m.testo);
            for (const QString &c : nominati)
                n += c.endsWith(QStringLiteral(" (Immagine): ") + attesa);
            EXPECT_EQ(m.testo.count(attesa), nominati.size()) << m.testo.toStdString();
        }
        return n;
    };
    QString nome = modello;
    ASSERT_TRUE(cls.ApriDocumento(nome));
    QImage img(Px(210, 297).x(), Px(210, 297).y(), QImage::Format_RGB32);
    cls.dati().scalaPagina = 1.0;
    cls.dati().ImpostaUscita(&img);
    prompts.messaggi.clear();
    for (int volta = 0; volta < 3; ++volta) // opening, a zoom change, the page shown again
        for (qint32 pagina : {1, 2, 1})
            EXPECT_TRUE(VisualizzaPaginaAnteprima(cls, pagina));
    EXPECT_EQ(segnalazioni(), 1);

    // The page holding the picture printed twice in one job, then in a second job.
    cls.dati().pagine->append(cls.dati().pagine->first());
    prompts.messaggi.clear();
    ASSERT_TRUE(StampaPagine(cls, 1, 3));
    EXPECT_EQ(segnalazioni(), 1);
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    EXPECT_EQ(segnalazioni(), 2);

    // Another document in hand: shown again.
    nome = modello;
    ASSERT_TRUE(cls.ApriDocumento(nome));
    cls.dati().ImpostaUscita(&img);
    prompts.messaggi.clear();
    EXPECT_TRUE(VisualizzaPaginaAnteprima(cls, 1));
    EXPECT_EQ(segnalazioni(), 1);
    cls.dati().UscitaSuStampante();
}

} // namespace
