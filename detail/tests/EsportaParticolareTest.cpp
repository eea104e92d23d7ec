// The CAD drawing file of the detail against golden files and hand-computed points, a
// failing device, whole-file saving and the file name.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineF>
#include <cmath>
#include <gtest/gtest.h>

#include "SupportoDettaglio.h"
#include "EsempioProgetto.h"
#include "core/FileProgetto.h"
#include "detail/AiutiDisegno.h"
#include "detail/DisegnoParticolare.h"
#include "detail/EsportaParticolare.h"
#include "platform/tests/Oro.h"

namespace {

using TestSupport::EsempioProgetto;

QByteArray esporta(const IngressoParticolare &in, quint32 seme = 1)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    GeneratoreCasuale caso(seme);
    QString errore;
    EXPECT_TRUE(creaPartBord_cad(b, in, caso, &errore)) << errore.toStdString();
    return b.data();
}

// The record names of a drawing file, after its six header lines.
QStringList nomiRecord(const QByteArray &file)
{
    const QList<QByteArray> righe = file.split('\n');
    QStringList nomi;
    int k = 6;
    while (k < righe.size() && !righe[k].isEmpty()) {
        const QByteArray nome = righe[k].chopped(1);
        nomi << QString::fromLatin1(nome);
        k += nome == "Linea" ? 8 : nome == "Cerchio" ? 10 : 14;
    }
    return nomi;
}

// Compares with the golden file of a case.
void confrontaConOro(const QByteArray &dati, const QString &caso)
{
    TestSupport::ConfrontaConOro(dati, QStringLiteral(TEST_DATA_DIR "/") + caso + QStringLiteral("/particolare.txt"),
                                 caso);
}

TEST(EsportaParticolare, ExampleProjectGivesTheGoldenFile)
{
    const OpzioniPartBord o = OpzioniDaProgetto(EsempioProgetto());
    // the menu's fill: IPE, flat floor, plaster, legend and waterproofing, hollow bricks
    EXPECT_EQ(o.tipoProfilo, 1);
    EXPECT_EQ(o.tipoMuro, TipoMuro::Forati);
    EXPECT_EQ(o.spessoreAnima, "5,6");
    EXPECT_FALSE(o.tegole);
    const IngressoParticolare in = LeggiIngresso(o);
    const QByteArray dati = esporta(in);

    confrontaConOro(dati, QStringLiteral("esempio"));

    // Records per element, in the order the drawing makes them.
    SuperficieRegistrata s;
    GeneratoreCasuale caso(1);
    ASSERT_TRUE(DisegnaParticolare(s, in, ModoDisegno::Cad, caso));
    EXPECT_EQ(s.elementi, (QList<int>{2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22}));
    QStringList attesi;
    for (const Chiamata &c : s.chiamate)
        attesi << (c.tipo == Chiamata::Linea ? "Linea" : c.tipo == Chiamata::Cerchio ? "Cerchio" : "Testo");
    EXPECT_EQ(nomiRecord(dati), attesi);
    const struct
    {
        int elemento, record;
    } conteggi[] = {
        {2, 4},          {3, 3},  {7, 1}, // masonry: only the cut line
        {8, 36},         {9, 28}, {10, 1}, {11, 1}, {12, 1},         {13, 3 + 4 + 4}, {15, 3},
        {16, 3 + 1 + 2}, {17, 3}, {19, 3}, {20, 3}, {21, 3 + 1 + 2}, {22, 1},
    };
    for (const auto &c : conteggi)
        EXPECT_EQ(s.delElemento(c.elemento).size(), c.record) << "element " << c.elemento;
}

// Inclined floors with every option: gutter, canopy, tiles, leaders cut on their lines.
TEST(EsportaParticolare, InclinedDetailsGiveTheirGoldenFiles)
{
    const struct
    {
        const char *caso;
        int muro, profilo;
        const char *inclinazione;
    } casi[] = {
        {"pietrame-30", TipoMuro::Pietrame, 3, "30"},                     // seeded stones, two channels
        {"linee-senza-cordolo-50", TipoMuro::LineeSenzaCordolo, 4, "50"}, // steep hatch, two angles
        {"mattoni-meno-10", TipoMuro::Mattoni, 6, "-10"},                 // a floor sloping down, inverted T
    };
    for (const auto &c : casi) {
        OpzioniPartBord o;
        o.tipoMuro = c.muro;
        o.tipoProfilo = c.profilo;
        o.inclinazione = QString::fromLatin1(c.inclinazione);
        o.grondaia = o.conPensilina = o.tegole = o.intonacoInterno = o.intonacoEsterno = o.legenda =
            o.impermeabilizzante = true;
        o.baseGrondaia = o.altezzaGrondaia = QStringLiteral("15");
        o.pensilina = QStringLiteral("30");
        confrontaConOro(esporta(LeggiIngresso(o), 11), QString::fromLatin1(c.caso));
    }
}

// The lines of a drawing file: after "Linea" come colour, width, type, x1, y1, x2, y2.
QList<QLineF> lineeRecord(const QByteArray &file)
{
    const QList<QByteArray> righe = file.split('\n');
    const auto numero = [&](qsizetype k) { return righe[k].trimmed().replace(',', '.').toDouble(); };
    QList<QLineF> linee;
    for (qsizetype k = 6; k + 7 < righe.size(); ++k)
        if (righe[k].trimmed() == "Linea")
            linee << QLineF(numero(k + 4), numero(k + 5), numero(k + 6), numero(k + 7));
    return linee;
}

bool contieneLinea(const QList<QLineF> &linee, const QLineF &attesa)
{
    const auto vicino = [](QPointF a, QPointF b) {
        return std::abs(a.x() - b.x()) < 1e-4 && std::abs(a.y() - b.y()) < 1e-4;
    };
    for (const QLineF &l : linee)
        if (vicino(l.p1(), attesa.p1()) && vicino(l.p2(), attesa.p2()))
            return true;
    return false;
}

// The floor sloping down 10° on a brick wall, its golden file checked against points worked
// out by hand from the window's defaults: beams H 200, B 150 mm at 50 cm, wall 30 cm, ring
// beam 30 cm, canopy 30 and gutter 15 cm. File units are tenths of the drawing's (cm), with
// the reference height 30.
TEST(EsportaParticolare, InclinedGoldenFileHoldsHandComputedPoints)
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/mattoni-meno-10/particolare.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QLineF> linee = lineeRecord(file.readAll());
    const double c = std::cos(-10 * M_PI / 180), s = std::sin(-10 * M_PI / 180), t = s / c;
    const double L = 30 / c + 30 / c + 15 + 7.5 + 2 * 50 + 25; // slope length, 208,43
    const double xe = 10 + 15, ye = 30 + L * s;                // eaves, after the gutter
    const double x1 = xe + L * c;                              // far end, at height 30
    const double wout = xe + 30, yot = ye + 2 / c - 30 * t;    // outer face of the wall
    const double win = wout + 30, yit = yot - 30 * t;          // inner face
    const double ybot = yot + 30 + 100;                        // wall 130 high
    const QPointF pb1(win + 15 * c, yit - 15 * s);             // first beam's origin
    const auto f = [](double x, double y) { return QPointF(x / 10, y / 10); };
    EXPECT_NEAR(ye, -6.1927, 1e-3);
    EXPECT_TRUE(contieneLinea(linee, QLineF(f(xe, ye), f(x1, 30)))) << "roof surface";
    EXPECT_TRUE(contieneLinea(linee, QLineF(f(wout - 10, ybot + 3), f(win + 10, ybot + 3)))) << "cut under the wall";
    EXPECT_TRUE(contieneLinea(linee, QLineF(f(wout, yot + 30), f(win, yot + 30)))) << "ring beam's underside";
    EXPECT_TRUE(contieneLinea(linee, QLineF(f(win, yot + 30), f(win, yit)))) << "ring beam's inner side";
    // The inverted T's first edge: the stem's top face, 7 to 8 cm along the slope from the origin.
    EXPECT_TRUE(contieneLinea(linee, QLineF(f(pb1.x() + 7 * c, pb1.y() - 7 * s), f(pb1.x() + 8 * c, pb1.y() - 8 * s))))
        << "first beam's stem";
}

TEST(EsportaParticolare, EverythingOffGivesSlabBeamsTilesAndCut)
{
    OpzioniPartBord o;
    o.tipoMuro = TipoMuro::NonDisegnare;
    o.tipoProfilo = 0;
    o.inclinazione = "0";
    const QStringList nomi = nomiRecord(esporta(LeggiIngresso(o)));
    EXPECT_EQ(nomi.size(), 4 + 3 * 12 + 4 * 7 + 1);
    EXPECT_FALSE(nomi.contains("Cerchio"));
    EXPECT_FALSE(nomi.contains("Testo"));
    // legend off on a wall with a ring beam: the four bars are the only circles
    o.tipoMuro = TipoMuro::Mattoni;
    EXPECT_EQ(nomiRecord(esporta(LeggiIngresso(o))).count("Cerchio"), 4);
}

TEST(EsportaParticolare, FailedDeviceIsReported)
{
    const IngressoParticolare in = LeggiIngresso(OpzioniDaProgetto(EsempioProgetto()));
    DispositivoGuasto guasto(500);
    GeneratoreCasuale caso(1);
    QString errore;
    EXPECT_FALSE(creaPartBord_cad(guasto, in, caso, &errore));
    EXPECT_FALSE(errore.isEmpty());

    OpzioniPartBord troppo = OpzioniDaProgetto(EsempioProgetto());
    troppo.inclinazione = "-90";
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_FALSE(creaPartBord_cad(b, LeggiIngresso(troppo), caso, &errore));
    EXPECT_TRUE(b.data().isEmpty()); // refused before the header
    EXPECT_TRUE(errore.contains("-90°"));
}

TEST(EsportaParticolare, SavingReplacesTheFileOnlyWhenComplete)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("Casa.txt"));
    OpzioniPartBord o = OpzioniDaProgetto(EsempioProgetto());
    GeneratoreCasuale caso(1);
    ASSERT_TRUE(SalvaParticolareCad(percorso, LeggiIngresso(o), caso));
    o.legenda = false;
    ASSERT_TRUE(SalvaParticolareCad(percorso, LeggiIngresso(o), caso)); // the second export only
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray secondo = f.readAll();
    f.close();
    EXPECT_EQ(secondo, esporta(LeggiIngresso(o)));

    o.inclinazione = "-100";
    QString errore;
    EXPECT_FALSE(SalvaParticolareCad(percorso, LeggiIngresso(o), caso, &errore));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), secondo); // a refused export leaves the old file
    EXPECT_FALSE(SalvaParticolareCad(dir.filePath("manca/Casa.txt"),
                                     LeggiIngresso(OpzioniDaProgetto(EsempioProgetto())), caso, &errore));
    EXPECT_FALSE(errore.isEmpty());
}

TEST(EsportaParticolare, DrawingFileNameReplacesOnlyTheSuffix)
{
    QTemporaryDir dir;
    const QString programma = dir.filePath("programma");
    QDir().mkpath(programma);
    const struct
    {
        QString progetto, cartellaProgramma, atteso;
    } casi[] = {
        {"/lavori/Casa.bis.ORX", programma, "/lavori/Casa.bis.txt"}, // last dot of the name
        {"/dati.2021/Casa", programma, "/dati.2021/Casa.txt"},       // a dot in a folder is no suffix
        {"/lavori/casa x.orx", programma, "/lavori/casa x.txt"},
        {"Senza Nome", programma, programma + "/Senza Nome.txt"},      // unsaved: the program folder
        {"Senza Nome", dir.filePath("manca"), "/dati/Senza Nome.txt"}, // ... or the data folder
    };
    for (const auto &c : casi)
        EXPECT_EQ(NomeFileParticolare(c.progetto, c.cartellaProgramma, "/dati"), c.atteso);
}

} // namespace
