#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "SupportoDettaglio.h"
#include "core/FileProgetto.h"
#include "detail/AiutiDisegno.h"
#include "detail/DisegnoParticolare.h"
#include "detail/EsportaParticolare.h"
#include "testsupport/Oro.h"

namespace {

ModOrvantoSL esempio()
{
    QFile file(QStringLiteral(EXAMPLES_DIR "/solaio-IPE.ORX"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    ModOrvantoSL p;
    EXPECT_EQ(LeggiDatiProgetto(file, p, VersioneFileProgetto()).esito, LetturaProgetto::Esito::Letto);
    return p;
}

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
    const OpzioniPartBord o = OpzioniDaProgetto(esempio());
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
    const IngressoParticolare in = LeggiIngresso(OpzioniDaProgetto(esempio()));
    DispositivoGuasto guasto(500);
    GeneratoreCasuale caso(1);
    QString errore;
    EXPECT_FALSE(creaPartBord_cad(guasto, in, caso, &errore));
    EXPECT_FALSE(errore.isEmpty());

    OpzioniPartBord troppo = OpzioniDaProgetto(esempio());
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
    OpzioniPartBord o = OpzioniDaProgetto(esempio());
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
    EXPECT_FALSE(SalvaParticolareCad(dir.filePath("manca/Casa.txt"), LeggiIngresso(OpzioniDaProgetto(esempio())), caso,
                                     &errore));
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
