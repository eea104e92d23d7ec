// Composing the report: page breaks between chapters, chapters left out or failing,
// empty projects, the record untouched, the cover logo and the saved file.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <QImage>
#include <QRegularExpression>
#include <QProcess>
#include <QHash>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <QStandardPaths>

#include "Progetti.h"
#include "TestSupport.h"
#include "core/EseguiVerifica.h"
#include "core/ModOrvantoSL.h"
#include "platform/RichTextBox.h"
#include "platform/RtfWriter.h"
#include "report/ComponiRelazione.h"
#include "report/MotoreVerifica.h"

using namespace ProgettiRelazione;

namespace {

// What the user is told about an ultimate-limit-state chapter that its data leave incomplete.
const QString SLUIncompleta = QStringLiteral(
    "Capitoli della relazione non scritti per intero:\n\"Verifiche SLU\": le verifiche di resistenza non si "
    "possono calcolare per intero con i dati del progetto.");

class ComponiRelazioneTest : public TestSupport::Sandbox
{
protected:
    EsitoRelazione componi(const ModOrvantoSL &p, const CapitoliRelazione &c, const DatiTestata &t = Testata())
    {
        return ComponiRelazione(p, t, c, box, [this](int v) { progresso.append(v); });
    }

    // The chapters in the order found, a "|" for each page break: "F|PG|C|S" ...
    QString struttura() const
    {
        static const struct
        {
            const char *inizio;
            char sigla;
        } titoli[] = {
            {"RELAZIONE DI CALCOLO", 'F'}, {"PREMESSA", 'P'},          {"CARATTERISTICHE GEOMETRICHE", 'G'},
            {"ANALISI DEI CARICHI", 'C'},  {"VERIFICHE  S.L.U.", 'U'}, {"VERIFICHE  S.L.E.", 'E'},
        };
        QString s;
        for (const RichTextBox::Paragraph &par : box.paragraphs()) {
            if (par.format.pageBreakBefore)
                s += QLatin1Char('|');
            QString testo;
            for (const RichTextBox::Run &r : par.runs)
                testo += r.text;
            for (const auto &t : titoli)
                if (testo.trimmed() == QLatin1String(t.inizio))
                    s += QLatin1Char(t.sigla);
        }
        return s;
    }

    static CapitoliRelazione scelta(const char *sigle)
    {
        CapitoliRelazione c;
        const QString tutte = QStringLiteral("FPGCUE");
        for (const char *s = sigle; *s; ++s)
            c.scrivi[size_t(tutte.indexOf(QLatin1Char(*s)) + 1)] = true;
        return c;
    }

    RichTextBox box;
    QList<int> progresso;
};

TEST_F(ComponiRelazioneTest, PageBreaksBetweenChapters)
{
    const struct
    {
        const char *capitoli, *atteso;
    } casi[] = {
        {"", ""},                // nothing ticked: an empty box, no break
        {"F", "F"},              // the cover alone: no break after it
        {"FPGCUE", "F|PGC|U|E"}, // introduction and geometry on the cover's next page; geometry runs into the loads
        {"PG", "P|G"},           // without cover, the introduction has a page of its own
        {"GC", "GC"},            // geometry followed by the loads on one page
        {"CE", "C|E"},           // a check chapter after the loads starts a page
        {"UE", "U|E"},
        {"E", "E"},
    };
    const ModOrvantoSL p = Esempio();
    for (const auto &c : casi) {
        progresso.clear();
        const EsitoRelazione esito = componi(p, scelta(c.capitoli));
        EXPECT_EQ(struttura(), QLatin1String(c.atteso)) << c.capitoli;
        EXPECT_TRUE(esito.falliti.isEmpty()) << c.capitoli;
        EXPECT_EQ(box.selStart(), 0);
        EXPECT_EQ(progresso, QList<int>({20, 25, 30, 40, 50, 65, 70, 80}));
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    componi(p, scelta(""));
    EXPECT_EQ(box.length(), 0);
}

TEST_F(ComponiRelazioneTest, RmaxNotAboveZeroLeavesOutTheServiceabilityChapter)
{
    ModOrvantoSL p = Esempio();
    p.RapportoFrecciaMax = 0;
    const EsitoRelazione esito = componi(p, scelta("FE"));
    EXPECT_TRUE(esito.rmaxNonPositivo);
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo, QString::fromUtf8(MessaggioRmaxZero));
    EXPECT_EQ(prompts.messaggi[0].titolo, "Orvanto");
    // The cover, then the break, then nothing.
    EXPECT_EQ(struttura(), "F|");
}

// A chapter that cannot be finished ends there; the others are written. The user is told
// about each; the result names every chapter that failed.
TEST_F(ComponiRelazioneTest, FailingChaptersAreReported)
{
    ModOrvantoSL p = Esempio();
    // A constraint type the file may hold but no window sets: no deflection factor.
    p.TipoVincolo = ValoreInt16(7);
    p.DivMomentoEstremi = ValoreInt16(12);
    EsitoRelazione esito = componi(p, CapitoliRelazione::tutti());
    EXPECT_EQ(esito.falliti, QList<Capitolo>({Capitolo::VerificheSLE}));
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo, QString::fromUtf8(MessaggioSLEIncompleta));
    EXPECT_EQ(struttura(), "F|PGC|U|E");
    EXPECT_FALSE(box.text().contains(QStringLiteral("Freccia totale")));

    // A 1 m span under 860 kN/m²: the shear exceeds its resistance so far that the reduced
    // bending resistance is negative; the strength checks are no whole chapter, the rest goes on.
    p = Esempio();
    p.LuceSolaio = 1;
    p.Qk1 = 860;
    prompts.messaggi.clear();
    esito = componi(p, CapitoliRelazione::tutti());
    EXPECT_EQ(esito.falliti, QList<Capitolo>({Capitolo::VerificheSLU}));
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo, SLUIncompleta);
    EXPECT_EQ(struttura(), "F|PGC|U|E");
    EXPECT_TRUE(box.text().contains(QStringLiteral("Freccia totale")));
}

// Checks that the data leave unformed (an IPE of 1 cm² has a negative shear area, so no
// shear resistance) are no complete chapter: the chapter is written to its end, named as
// failed and told.
TEST_F(ComponiRelazioneTest, ChecksThatCannotBeFormedLeaveTheChapterIncomplete)
{
    ModOrvantoSL p = Esempio();
    p.AreaSezione = 1;
    const EsitoRelazione esito = componi(p, CapitoliRelazione::tutti());
    EXPECT_EQ(esito.falliti, QList<Capitolo>({Capitolo::VerificheSLU}));
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo, SLUIncompleta);
    EXPECT_EQ(struttura(), "F|PGC|U|E");
    EXPECT_TRUE(box.text().contains(QStringLiteral("VERIFICA TAGLIO")));
}

// The ultimate-limit-state chapter is complete only when its calculation could be made:
// for every project whose strength checks the engine cannot form soundly, the chapter is
// named as not written whole, whether or not its write-up reached its end. Each row states
// why the calculation fails (from the example, an IPE 200 in S275 over 4,5 m):
TEST_F(ComponiRelazioneTest, AnUltimateLimitStateChapterIsCompleteOnlyWhenItsCalculationWasMade)
{
    const struct
    {
        const char *caso;
        std::function<void(ModOrvantoSL &)> applica;
        bool scrittoFinoInFondo; // the write-up itself reaches its end (every check line formed)
    } casi[] = {
        // A web of 15 mm: Av,z = A - h·tw = 28,5 - 20·1,5 < 0, so the shear resistance about z
        // is negative and the bending resistance about z cannot be reduced for shear. A flat
        // floor prints no check about z: every line is formed, the calculation is not whole.
        {"area di taglio z negativa, solaio piano", [](ModOrvantoSL &p) { p.SpessoreAnima = 15; }, true},
        // An area of 1 cm²: Av,y = A - 2·b·tf < 0, no shear resistance about y.
        {"area di taglio y negativa", [](ModOrvantoSL &p) { p.AreaSezione = 1; }, false},
        // 1 m under 860 kN/m²: the shear so far above its resistance that the reduced bending
        // resistance is negative.
        {"resistenza a flessione negativa",
         [](ModOrvantoSL &p) {
             p.LuceSolaio = 1;
             p.Qk1 = 860;
         },
         false},
    };
    // The example's chapter is whole: the rows differ from it by their data only.
    ASSERT_TRUE(componi(Esempio(), scelta("U")).falliti.isEmpty());
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ModOrvantoSL p = Esempio();
        c.applica(p);
        ASSERT_TRUE(MotivoVerificaImpossibile(p).isEmpty()); // the run would compute it
        prompts.messaggi.clear();
        const EsitoRelazione esito = componi(p, scelta("U"));
        EXPECT_EQ(esito.falliti, QList<Capitolo>({Capitolo::VerificheSLU}));
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].testo, SLUIncompleta);
        // The chapter is written: its checks are there, to their end when they could be formed.
        EXPECT_TRUE(box.text().contains(QStringLiteral("VERIFICA TAGLIO")));
        // Whether the write-up alone would have said so: the first row is the one it would not.
        ModOrvantoSL lavoro = p;
        MotoreVerifica::CarichiPermanenti(lavoro);
        MotoreVerifica::AzioniVariabili(lavoro);
        EXPECT_FALSE(MotoreVerifica::VerificheSLU(lavoro));
        RichTextBox scrittura;
        EXPECT_EQ(MotoreVerifica::ScriviVerificheSLU(lavoro, scrittura), c.scrittoFinoInFondo);
    }
}

// The check chapters are a run on the current data: for every project the verification
// run refuses (each datum it checks, a family the checks do not know, a building category
// that does not suit the medium-duration load) no check line is written, nothing reads
// "VERIFICA", both chapters count as failed, and the user is told once why.
TEST_F(ComponiRelazioneTest, ProjectsTheRunRefusesGetNoCheckLine)
{
    struct Caso
    {
        QString nome;
        std::function<void(ModOrvantoSL &)> applica;
        QString motivo; // a line of the reason, as the chapter prints it
    };
    std::vector<Caso> casi;
    for (const DatoRichiesto &d : DatiRichiestiVerifica())
        casi.push_back({QString::fromUtf8(d.etichetta), d.togli, QStringLiteral("     ") + QString::fromUtf8(d.etichetta)});
    casi.push_back({QStringLiteral("famiglia"),
                    [](ModOrvantoSL &p) { p.CategoriaProfilo = QStringLiteral("XYZ: Profili saldati"); },
                    QStringLiteral("\"XYZ: Profili saldati\"")});
    casi.push_back({QStringLiteral("categoria"),
                    [](ModOrvantoSL &p) {
                        p.CatEdif = 1;      // A) residential
                        p.TipoVarMedia = 2; // an office row
                        p.DescrVarMedia = QStringLiteral("Uffici non aperti al pubblico");
                    },
                    QStringLiteral("Carico Variabile    = Uffici non aperti al pubblico")});
    ASSERT_GT(casi.size(), 2u);

    // The example itself is checked: the table's projects differ from it by one datum.
    EsitoRelazione esito = componi(Esempio(), CapitoliRelazione::tutti());
    ASSERT_TRUE(esito.falliti.isEmpty());
    ASSERT_TRUE(box.text().contains(QStringLiteral("- VERIFICA\n")));
    ASSERT_TRUE(prompts.messaggi.isEmpty());

    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome.toStdString());
        ModOrvantoSL p = Esempio();
        c.applica(p);
        p.VerificaEseguita = 1; // what a file may say: the chapters never ask it
        prompts.messaggi.clear();
        for (const char *capitoli : {"FPGCUE", "U", "E"}) {
            SCOPED_TRACE(capitoli);
            prompts.messaggi.clear();
            esito = componi(p, scelta(capitoli));
            const QString testo = box.text();
            EXPECT_FALSE(testo.contains(QRegularExpression(QStringLiteral("\\bVERIFICA\\b")))) << testo.toStdString();
            EXPECT_FALSE(testo.contains(QStringLiteral(" / ")));          // no ratio of a check
            EXPECT_FALSE(testo.contains(QStringLiteral("COMBINAZIONI"))); // nor its combinations
            EXPECT_TRUE(testo.contains(c.motivo)) << testo.toStdString();
            QList<Capitolo> falliti;
            if (capitoli != std::string("E"))
                falliti << Capitolo::VerificheSLU;
            if (capitoli != std::string("U"))
                falliti << Capitolo::VerificheSLE;
            EXPECT_EQ(esito.falliti, falliti);
            EXPECT_FALSE(esito.verificaImpossibile.isEmpty());
            EXPECT_FALSE(esito.rmaxNonPositivo);
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_TRUE(prompts.messaggi[0].testo.startsWith(QString::fromUtf8(MessaggioVerificheNonScritte)));
        }
        EXPECT_EQ(struttura(), "E");
    }
}

// Data that would divide by zero or index outside its lists: no crash, every chapter present.
TEST_F(ComponiRelazioneTest, EmptyAndDegenerateProjects)
{
    ModOrvantoSL vuoto;
    ModOrvantoSL zero = Esempio();
    zero.LuceSolaio = 0;
    zero.InterasseProfili = 0;
    zero.CatEdif = 42;
    zero.TipoVarMedia = 99;
    zero.TipoVincolo = ValoreInt16(3);
    zero.DivMomentoEstremi = ValoreInt16(0);
    ModOrvantoSL corto = Esempio();
    corto.SelPermanenti.resize(3);
    corto.ValPermanenti.resize(2);
    corto.DescrVarLunga.clear();
    corto.Qk1 = 1;
    corto.NumAzioniVar = 4; // recomputed by the chapter
    corto.Psi0Azioni.clear();
    for (const ModOrvantoSL *p : {&vuoto, &zero, &corto}) {
        componi(*p, CapitoliRelazione::tutti(), DatiTestata());
        EXPECT_EQ(struttura(), "F|PGC|U|E");
        EXPECT_FALSE(box.text().contains(QRegularExpression(QStringLiteral("\\b(inf|nan)\\b"))));
    }
}

TEST_F(ComponiRelazioneTest, RecordIsNotChanged)
{
    const ModOrvantoSL p = Esempio();
    ModOrvantoSL copia = p;
    const ModOrvantoSL programma = Prog;
    componi(copia, CapitoliRelazione::tutti());
    EXPECT_EQ(copia.G1, p.G1);
    EXPECT_EQ(copia.FrecciaTotale, p.FrecciaTotale);
    EXPECT_EQ(copia.NumAzioniVar, p.NumAzioniVar);
    EXPECT_EQ(Prog.G1, programma.G1);
    // Composing twice gives the same report.
    const QString prima = Descrivi(box);
    componi(copia, CapitoliRelazione::tutti());
    EXPECT_EQ(Descrivi(box), prima);
}

TEST_F(ComponiRelazioneTest, CoverLogo)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    const QString file = percorso("logo.png");
    ASSERT_TRUE(logo.save(file));
    DatiTestata t = Testata();
    t.FileLogo = (QStringLiteral("  ") + file).leftJustified(LunghezzaFileLogo);
    componi(Esempio(), scelta("F"), t);
    EXPECT_TRUE(Descrivi(box).startsWith(QStringLiteral("{pic}\n\n[C]")));
    ASSERT_EQ(box.pictures().size(), 1);
    EXPECT_EQ(box.pictures()[0].pixels, QSize(40, 20));
    EXPECT_TRUE(prompts.messaggi.isEmpty());

    t.FileLogo = percorso("manca.png").leftJustified(LunghezzaFileLogo);
    componi(Esempio(), scelta("F"), t);
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo, "File Logo specificato non esiste.\n" + percorso("manca.png"));
    EXPECT_EQ(prompts.messaggi[0].titolo, "Crea Relazione di Calcolo");
    EXPECT_EQ(prompts.messaggi[0].icona, Icona::Critico);
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_TRUE(box.pictures().isEmpty());
    EXPECT_TRUE(Descrivi(box).startsWith(QStringLiteral("\n[C]")));
}

// Whatever the logo file is, the cover is written whole, with its texts; a logo that cannot be
// pasted is told once, naming the file and why, and the cover goes on without it.
TEST_F(ComponiRelazioneTest, TheCoverIsWrittenWhateverItsLogo)
{
    QImage png(40, 20, QImage::Format_RGB32);
    png.fill(Qt::darkBlue);
    ASSERT_TRUE(png.save(percorso("logo.png")));
    auto scrivi = [&](const char *nome, const QByteArray &contenuto) {
        QFile f(percorso(QString::fromUtf8(nome)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        return f.fileName();
    };
    // Bytes of no picture format: none of them opens a known one.
    QByteArray casuali;
    quint32 x = 12345;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1103515245u + 12345u;
        casuali.append(char(x >> 24));
    }
    casuali[0] = '\x9f';
    const QString coda = percorso("coda.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(coda).constData(), 0600), 0);
    const QString nonImmagine = QStringLiteral("File Logo specificato non si legge come immagine.\n");
    const struct
    {
        const char *caso;
        QString logo;
        int immagini;    // pictures pasted
        QString messaggio; // the one message ("" for none)
    } casi[] = {
        {"nessun logo", QString(), 0, QString()},
        {"PNG", percorso("logo.png"), 1, QString()},
        {"byte a caso", scrivi("casuale.png", casuali), 0,
         nonImmagine + percorso("casuale.png") + "\nformato non riconosciuto."},
        {"testo chiamato .png", scrivi("testo.png", "Questo non è un'immagine.\n"), 0,
         nonImmagine + percorso("testo.png") + "\nformato non riconosciuto."},
        {"file vuoto", scrivi("vuoto.png", QByteArray()), 0, "File Logo specificato è vuoto.\n" + percorso("vuoto.png")},
        {"coda", coda, 0,
         "File Logo specificato: " + coda
             + "\nnon è un file regolare (è un dispositivo, una coda o un socket): non si legge come immagine."},
    };
    const QString copertina[] = {
        "COMUNE DI Cantù\n", "PROVINCIA DI Como\n", "OGGETTO:\t", "Solaio in acciaio e tavelloni – piano primo\n",
        "COMMITTENTE:\tNiccolò Bàrberi\n", "Via Fontana 12\n", "RELAZIONE DI CALCOLO\n", "Materiali:\tAcciaio S275\n",
        "Il Committente \tIl Progettista\n", "(Niccolò Bàrberi)\t(Ing. Elena Ferrè)\n",
        QString(28, QLatin1Char('_')) + "\t\t\t\t" + QString(28, QLatin1Char('_')) + "\n"};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        prompts.messaggi.clear();
        prompts.beeps = 0;
        DatiTestata t = Testata();
        t.FileLogo = c.logo.leftJustified(LunghezzaFileLogo);
        const EsitoRelazione esito = componi(Esempio(), scelta("FP"), t);
        EXPECT_TRUE(esito.falliti.isEmpty());
        EXPECT_EQ(struttura(), "F|P");
        const QString testo = box.text();
        for (const QString &riga : copertina)
            EXPECT_TRUE(testo.contains(riga)) << riga.toStdString();
        EXPECT_EQ(box.pictures().size(), c.immagini);
        // The picture, then an empty line; without it the cover starts at its empty line.
        EXPECT_TRUE(Descrivi(box).startsWith(c.immagini ? QStringLiteral("{pic}\n\n[C]") : QStringLiteral("\n[C]")));
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(prompts.messaggi.isEmpty());
            continue;
        }
        EXPECT_EQ(prompts.messaggi.size(), 1);
        if (prompts.messaggi.isEmpty())
            continue;
        const auto &m = prompts.messaggi[0];
        EXPECT_EQ(m.titolo, "Crea Relazione di Calcolo");
        EXPECT_EQ(m.icona, Icona::Critico);
        EXPECT_EQ(prompts.beeps, 1);
        EXPECT_EQ(m.testo, c.messaggio);
    }
}

// Every chapter that stops before its end is told once the report is composed, by its name and
// why, and the chapters after it are written.
TEST_F(ComponiRelazioneTest, EveryChapterThatFailsIsToldByName)
{
    // The chapters' names as the report window's boxes read, and the line each begins with.
    const QHash<Capitolo, std::pair<QString, QString>> nomi = {
        {Capitolo::Frontespizio, {"Testata", "RELAZIONE DI CALCOLO"}},
        {Capitolo::Premessa, {"Premessa", "PREMESSA"}},
        {Capitolo::CaratteristicheGeometriche, {"Caratteristiche Geometriche", "CARATTERISTICHE GEOMETRICHE"}},
        {Capitolo::AnalisiCarichi, {"Analisi dei Carichi", "ANALISI DEI CARICHI"}},
        {Capitolo::VerificheSLU, {"Verifiche SLU", "VERIFICHE  S.L.U."}},
        {Capitolo::VerificheSLE, {"Verifiche SLE", "VERIFICHE  S.L.E."}},
    };
    const QString titolo = "Capitoli della relazione non scritti per intero:\n";
    const ModOrvantoSL p = Esempio();
    for (const Capitolo c : OgniCapitolo) {
        ASSERT_TRUE(nomi.contains(c)) << int(c);
        SCOPED_TRACE(nomi[c].first.toStdString());
        const struct
        {
            std::function<void()> guasto;
            QString motivo;
        } guasti[] = {
            {[] { throw std::runtime_error("guasto di prova"); }, "errore imprevisto (guasto di prova)."},
            {[] { throw std::bad_alloc(); }, "memoria insufficiente."},
        };
        for (const auto &g : guasti) {
            prompts.messaggi.clear();
            const EsitoRelazione esito = ComponiRelazione(p, Testata(), CapitoliRelazione::tutti(), box, {},
                                                          [&](Capitolo capitolo) {
                                                              if (capitolo == c)
                                                                  g.guasto();
                                                          });
            EXPECT_EQ(esito.falliti, QList<Capitolo>({c}));
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_EQ(prompts.messaggi[0].testo, titolo + "\"" + nomi[c].first + "\": " + g.motivo);
            EXPECT_EQ(prompts.messaggi[0].titolo, "Orvanto");
            // The others are there, the failed one is not.
            for (const auto &[capitolo, nome] : nomi.asKeyValueRange())
                EXPECT_EQ(box.text().contains(nome.second), capitolo != c) << nome.second.toStdString();
        }
    }
    // Two chapters failing: one message, both named in the order written.
    prompts.messaggi.clear();
    ComponiRelazione(p, Testata(), CapitoliRelazione::tutti(), box, {}, [](Capitolo capitolo) {
        if (capitolo == Capitolo::Premessa || capitolo == Capitolo::VerificheSLE)
            throw std::runtime_error("guasto");
    });
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo, titolo + "\"Premessa\": errore imprevisto (guasto).\n"
                                                  "\"Verifiche SLE\": errore imprevisto (guasto).");
}

// The saved report read by an RTF reader of its own: every value, the Greek letters as
// Greek letters, the page breaks.
TEST_F(ComponiRelazioneTest, SavedReportReadByAnotherReader)
{
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed (scripts/install-deps.sh)";
    QImage logo(16, 16, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(percorso("logo.png")));
    DatiTestata t = Testata();
    t.FileLogo = percorso("logo.png");
    componi(ConNeveVentoNonVerificato(), CapitoliRelazione::tutti(), t);
    const QString file = percorso("relazione.rtf");
    ASSERT_TRUE(RtfWriter::save(box, file));

    QProcess lettore;
    lettore.setWorkingDirectory(m_dir.path()); // it writes the pictures it finds there
    lettore.start(unrtf, {QStringLiteral("--html"), file});
    ASSERT_TRUE(lettore.waitForFinished(-1));
    ASSERT_EQ(lettore.exitCode(), 0) << lettore.readAllStandardError().toStdString();
    // The reader's HTML as plain text: page breaks as "|", blank runs as one blank.
    QString html = QString::fromUtf8(lettore.readAllStandardOutput());
    html.replace(QStringLiteral("<hr>"), QStringLiteral("|"));
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));

    for (const char *testo :
         {"COMUNE DI Cant&ugrave;", "RELAZIONE DI CALCOLO", "CARATTERISTICHE GEOMETRICHE", "ANALISI DEI CARICHI",
          "VERIFICHE S.L.U.", "VERIFICHE S.L.E.", "NON VERIFICA", "158,77", "(5/384 - 1/8,00E+50)", "Freccia totale"})
        EXPECT_TRUE(html.contains(QLatin1String(testo))) << testo;
    // Greek letters as the letters, never the Latin ones they are typed with.
    for (const char *greca : {"&alpha;", "&gamma;", "&psi;", "&Sigma;", "&delta;", "&mu;"})
        EXPECT_TRUE(html.contains(QLatin1String(greca))) << greca;
    EXPECT_TRUE(html.contains(QStringLiteral("&delta;max")));
    EXPECT_FALSE(html.contains(QStringLiteral("&delta;dmax")));
    // Cover | introduction, geometry, loads | ultimate | serviceability.
    EXPECT_EQ(html.count(QLatin1Char('|')), 3);
    EXPECT_LT(html.indexOf(QStringLiteral("RELAZIONE DI CALCOLO")), html.indexOf(QLatin1Char('|')));
    EXPECT_LT(html.lastIndexOf(QLatin1Char('|')), html.indexOf(QStringLiteral("VERIFICHE S.L.E.")));
}

} // namespace
