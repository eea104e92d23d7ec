// DXF export: the golden drawing of a two-page document, each kind's entities, the number
// form, a real reader's view of a full document, failing writes, and the command's prompts.
#include "EsportaDXF.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"
#include "platform/ShellOpen.h"
#include "platform/tests/Oro.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Pagine = QList<std::shared_ptr<ClsPagina>>;
constexpr FoglioDXF A4{190.0, 277.0};

std::shared_ptr<ClsPagina> Pagina(const QList<std::pair<QString, QString>> &comandi)
{
    auto p = std::make_shared<ClsPagina>();
    for (const auto &[tipo, specifica] : comandi)
        p->Comandi.append(ClsComandi(tipo, specifica));
    return p;
}

QByteArray Scrivi(const Pagine &pagine, FoglioDXF foglio = A4)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QString errore;
    EXPECT_TRUE(ScriviDXF(b, pagine, foglio, &errore)) << errore.toStdString();
    return b.data();
}

// The items written for the commands of the last page, after its frame, joined by "/"
// (the earlier pages must be empty).
QString Entita(const Pagine &pagine)
{
    const QByteArray dxf = Scrivi(pagine);
    QList<QByteArray> righe = dxf.split('\n');
    // The frames come first on each page, and the earlier pages hold nothing.
    qsizetype inizio = 0;
    for (qsizetype cornici = 0; cornici < pagine.size(); ++inizio)
        if (righe.at(inizio) == "SEQEND\r")
            ++cornici;
    inizio += 2; // SEQEND's "8", "0"
    qsizetype fine = righe.indexOf(" 0 \r");
    QStringList out;
    for (qsizetype i = inizio; i < fine; ++i)
        out << QString::fromLatin1(righe.at(i).chopped(1));
    return out.join(QLatin1Char('/'));
}

// The two-page document of the golden file: every kind once, an accented text, a kind
// that is not exported and an empty second page but for one line.
Pagine DocumentoDuePagine()
{
    return {
        Pagina({
            {QStringLiteral("Linea"), QStringLiteral("|x1=10,5|y1=20|x2=100|y2=20,25|Col=0|")},
            {QStringLiteral("Cerchio"), QStringLiteral("|x1=50|y1=50|x2=53|y2=54|")},
            {QStringLiteral("Testo"),
             QStringLiteral("|Testo=Età del ponte  |x1=20|y1=30|Carattere=Arial|Altezza=10|Angolo=0|NCar=0|")},
            {QStringLiteral("Polilinea"), QStringLiteral("|nVert=3|x1=0|y1=0|x2=10|y2=0|x3=10|y3=10|")},
            {QStringLiteral("Superficie"), QStringLiteral("|nVert=3|x1=60|y1=60|x2=70|y2=60|x3=65|y3=70|")},
            {QStringLiteral("Rettangolo"), QStringLiteral("|x1=20|y1=100|x2=80|y2=100|x3=80|y3=140|x4=20|y4=140|")},
            {QStringLiteral("Arco"), QStringLiteral("|x1=0|y1=0|x2=10|y2=10|x3=0|y3=10|")},
            {QStringLiteral("Quota"),
             QStringLiteral("|Quota= 60,00 |x1=20|y1=200|x2=80|y2=200|Altezza=8|AngoloQuota=0|")},
            {QStringLiteral("Testo Esteso"),
             QStringLiteral("|Testo=Prima riga\r\nSeconda|x1=20|y1=220|Interlinea=5|NCar=40|Carattere=Arial|"
                            "Altezza=10|Angolo=0|")},
        }),
        Pagina({{QStringLiteral("Linea"), QStringLiteral("|x1=0|y1=0|x2=10|y2=0|")}}),
    };
}

TEST(EsportaDXF, DocumentoDiDuePagineComeIlFileCampione)
{
    const QByteArray dxf = Scrivi(DocumentoDuePagine());
    TestSupport::ConfrontaConOro(dxf, QStringLiteral(TEST_DATA_DIR "/due_pagine.dxf"));
    // Every line ends with CR LF; no bare LF anywhere.
    EXPECT_EQ(dxf.count("\r\n"), dxf.count('\n'));
    EXPECT_TRUE(dxf.endsWith(" 0 \r\nENDSEC\r\n 0 \r\nEOF\r\n"));
}

TEST(EsportaDXF, EntitaPerTipo)
{
    const struct Caso
    {
        const char *tipo;
        const char *specifica;
        const char *attese;
    } casi[] = {
        // y upwards from the printable height 277; x shifted by the page's 10 mm
        {"Linea", "|x1=0|y1=0|x2=10|y2=0|", "0/LINE/8/0/10/10/20/277/11/20/21/277"},
        // radius: the distance from the centre (50, 50) to (53, 54)
        {"Cerchio", "|x1=50|y1=50|x2=53|y2=54|", "0/CIRCLE/8/0/10/60/20/227/40/5"},
        // a rim point straight above the centre still gives a positive radius
        {"Cerchio", "|x1=50|y1=50|x2=50|y2=40|", "0/CIRCLE/8/0/10/60/20/227/40/10"},
        // cut to NCar 3; the base line a fifth of Altezza below y, 0.5 mm high ones end in ".5"
        {"Testo", "|Testo=Esempio|x1=0|y1=10|Altezza=2,5|Angolo=90|NCar=3|",
         "0/TEXT/8/0/10/10/20/266.5/40/.5/1/Ese/50/90"},
        // no text for a zero height, nor for a blank or missing text
        {"Testo", "|Testo=Esempio|x1=0|y1=10|Altezza=0|", ""},
        {"Testo", "|Testo=   |x1=0|y1=10|Altezza=10|", ""},
        {"Testo Esteso", "|x1=0|y1=10|Altezza=10|", ""},
        // two lines of a long text: two texts, the second Interlinea lower; a blank line gives none
        {"Testo Esteso", "|Testo=Uno\r\n\r\nTre|x1=0|y1=10|Interlinea=4|NCar=80|Altezza=10|Angolo=0|",
         "0/TEXT/8/0/10/10/20/265/40/2/1/Uno/50/0/0/TEXT/8/0/10/10/20/257/40/2/1/Tre/50/0"},
        // a long text wraps at NCar as the page draws it: a word that does not fit starts the
        // next line, none is lost
        {"Testo Esteso", "|Testo=Il ponte di ferro sul fiume|x1=0|y1=10|Interlinea=4|NCar=20|Altezza=10|Angolo=0|",
         "0/TEXT/8/0/10/10/20/265/40/2/1/Il ponte di ferro/50/0/0/TEXT/8/0/10/10/20/261/40/2/1/sul fiume/50/0"},
        // a text shorter than NCar is one line
        {"Testo Esteso", "|Testo=Breve|x1=0|y1=10|Interlinea=4|NCar=20|Altezza=10|Angolo=0|",
         "0/TEXT/8/0/10/10/20/265/40/2/1/Breve/50/0"},
        // a line break in a one-line text would break the file: it becomes a blank
        {"Testo", "|Testo=A\nB|x1=0|y1=0|Altezza=5|", "0/TEXT/8/0/10/10/20/276/40/1/1/A B/50/0"},
        // no vertex: the head, then SEQEND
        {"Polilinea", "|nVert=0|", "0/POLYLINE/8/0/66/1/0/SEQEND/8/0"},
        // a rectangle: closed, exactly its four vertices
        {"Rettangolo", "|x1=0|y1=0|x2=1|y2=0|x3=1|y3=1|x4=0|y4=1|",
         "0/POLYLINE/8/0/66/1/70/1/0/VERTEX/8/0/10/10/20/277/0/VERTEX/8/0/10/11/20/277/0/VERTEX/8/0/10/11/20/276/"
         "0/VERTEX/8/0/10/10/20/276/0/SEQEND/8/0"},
        // an unreadable coordinate reads 0
        {"Linea", "|x1=abc|y1=0|x2=1|y2=0|", "0/LINE/8/0/10/10/20/277/11/11/21/277"},
        // kinds that are not exported
        {"Arco", "|x1=0|y1=0|x2=10|y2=10|x3=0|y3=10|", ""},
        {"Immagine", "|x1=0|y1=0|x2=10|y2=10|", ""},
        // a horizontal dimension: halves with 0.3 mm overshoot, ticks, slashes at 45 degrees, text at P2
        {"Quota", "|Quota=10 |x1=0|y1=0|x2=10|y2=0|Altezza=5|AngoloQuota=0|",
         "0/LINE/8/0/10/9.7/20/277/11/14.5/21/277/"
         "0/LINE/8/0/10/15.5/20/277/11/20.3/21/277/"
         "0/LINE/8/0/10/10/20/276.7/11/10/21/277.3/"
         "0/LINE/8/0/10/9.78786796564404/20/276.787867965644/11/10.212132034356/21/277.212132034356/"
         "0/LINE/8/0/10/20/20/276.7/11/20/21/277.3/"
         "0/LINE/8/0/10/19.787867965644/20/276.787867965644/11/20.212132034356/21/277.212132034356/"
         "0/TEXT/8/0/10/14.5/20/276/40/1/1/10/50/0"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.specifica);
        EXPECT_EQ(Entita({Pagina({{QString::fromUtf8(c.tipo), QString::fromUtf8(c.specifica)}})}).toStdString(),
                  std::string(c.attese));
    }
}

TEST(EsportaDXF, PagineAffiancate)
{
    // A line at (0, 0)-(10, 0) of page 2 starts at (W + 10, H); each page has its frame.
    const Pagine pagine = {Pagina({}), Pagina({{QStringLiteral("Linea"), QStringLiteral("|x1=0|y1=0|x2=10|y2=0|")}})};
    EXPECT_EQ(Entita(pagine).toStdString(), "0/LINE/8/0/10/200/20/277/11/210/21/277");
    const QByteArray dxf = Scrivi(pagine);
    EXPECT_EQ(dxf.count("\r\nPOLYLINE\r\n"), 2);
    EXPECT_TRUE(dxf.contains(
        "VERTEX\r\n8\r\n0\r\n10\r\n200\r\n20\r\n277\r\n0\r\nVERTEX\r\n8\r\n0\r\n10\r\n200\r\n20\r\n0\r\n"));
}

TEST(EsportaDXF, FormaDeiNumeri)
{
    const struct
    {
        double v;
        int cifre;
        const char *atteso;
    } casi[] = {
        {0.5, 7, ".5"},                 // no leading zero
        {-0.25, 7, "-.25"},             // nor after the sign
        {210.0, 7, "210"},              // no trailing zeros, no period
        {12.3456789, 7, "12.34568"},    // seven significant digits
        {12.3456789, 15, "12.3456789"}, // up to fifteen
        {-1e-20, 7, "-1E-20"},          // tiny values keep their exponent
        {-0.0, 7, "0"},                 // no negative zero
        {123456789.0, 7, "1.234568E+08"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(NumeroDXF(c.v, c.cifre), QByteArray(c.atteso)) << c.v;
}

// A device that refuses every byte after the first `limite`.
class DispositivoGuasto : public QIODevice
{
public:
    explicit DispositivoGuasto(qint64 limite) : m_limite(limite) { open(QIODevice::WriteOnly); }
    qint64 scritti = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
        const qint64 n = qMin(len, m_limite - scritti);
        if (n <= 0) {
            setErrorString(QStringLiteral("disco pieno simulato"));
            return -1;
        }
        scritti += n;
        return n;
    }

private:
    qint64 m_limite;
};

TEST(EsportaDXF, ScritturaRifiutataNonEUnSuccesso)
{
    Pagine grande;
    for (int i = 0; i < 50; ++i)
        grande.append(DocumentoDuePagine());
    for (qint64 limite : {0, 100, 70000}) {
        DispositivoGuasto d(limite);
        QString errore;
        EXPECT_FALSE(ScriviDXF(d, grande, A4, &errore)) << limite;
        EXPECT_EQ(errore.toStdString(), "disco pieno simulato");
    }
}

// A text the code page cannot hold stops the drawing with the page and the object named,
// wherever the text stands (a text, a line of an extended text, a dimension's value); the
// command leaves an existing file as it was.
TEST(EsportaDXF, TestoNonSalvabileFermaLaScrittura)
{
    const struct
    {
        const char *tipo;
        const char *specifica;
    } casi[] = {
        {"Testo", "|Testo=Tensione σ ammessa|x1=10|y1=10|Altezza=10|"},
        {"Testo Esteso", "|Testo=Prima\r\nSeconda → terza|x1=10|y1=10|Altezza=10|Interlinea=5|NCar=40|"},
        {"Quota", "|x1=10|y1=10|x2=60|y2=10|Quota=≈ 50|Altezza=10|"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tipo);
        const Pagine pagine = {
            Pagina({{"Linea", "|x1=0|y1=0|x2=1|y2=1|"}}),
            Pagina({{"Linea", "|x1=0|y1=0|x2=1|y2=1|"}, {QString::fromUtf8(c.tipo), QString::fromUtf8(c.specifica)}})};
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        QString errore;
        EXPECT_FALSE(ScriviDXF(b, pagine, A4, &errore));
        EXPECT_TRUE(errore.startsWith(QStringLiteral("Pagina 2, oggetto 2 (\"%1\")").arg(QString::fromUtf8(c.tipo))))
            << errore.toStdString();
    }

    ScriptedPrompts prompts;
    Prompts::setInstance(&prompts);
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("disegno.dxf"));
    QFile vecchio(percorso);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio");
    vecchio.close();
    clsModStampa cls;
    cls.Anteprima(true);
    cls.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=Ω|x1=10|y1=10|Altezza=10|"));
    prompts.nomeFile(percorso);
    cls.CreaDXF();
    Prompts::setInstance(nullptr);
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_TRUE(prompts.ultimoTesto().contains(QStringLiteral("Pagina 1, oggetto 1")))
        << prompts.ultimoTesto().toStdString();
    EXPECT_TRUE(prompts.ultimoTesto().contains(QStringLiteral("Ω")));
    ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
    EXPECT_EQ(vecchio.readAll(), QByteArray("vecchio"));
}

// ---------------------------------------------------------------- a real reader

TEST(EsportaDXF, LettoDaUnLettoreReale)
{
    // The system's python3 first: the packaged reader is installed for it.
    QString python;
    for (const QString &candidato :
         {QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")}),
          QStandardPaths::findExecutable(QStringLiteral("python3"))}) {
        if (candidato.isEmpty())
            continue;
        QProcess prova;
        prova.start(candidato, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
        if (prova.waitForFinished(-1) && prova.exitStatus() == QProcess::NormalExit && prova.exitCode() == 0) {
            python = candidato;
            break;
        }
    }
    if (python.isEmpty())
        GTEST_SKIP() << "python3 con ezdxf non installato";

    // Three copies of the two-page document, and one dimension line without text.
    Pagine pagine;
    for (int i = 0; i < 3; ++i)
        pagine.append(DocumentoDuePagine());
    pagine.append(Pagina({{QStringLiteral("Quota"), QStringLiteral("|x1=10|y1=10|x2=10|y2=90|")}}));
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("documento.dxf"));
    {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Scrivi(pagine));
    }
    static const char *script = R"(
import sys, collections, ezdxf
doc = ezdxf.readfile(sys.argv[1])
audit = doc.audit()
print("errori", len(audit.errors))
msp = doc.modelspace()
for tipo, n in sorted(collections.Counter(e.dxftype() for e in msp).items()):
    print(tipo, n)
print("vertici", sum(len(p.vertices) for p in msp.query("POLYLINE")))
print("chiuse", sum(1 for p in msp.query("POLYLINE") if p.is_closed))
for t in msp.query("TEXT"):
    print("testo", t.dxf.text)
)";
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    p.setProcessEnvironment(env);
    p.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), percorso});
    ASSERT_TRUE(p.waitForFinished(-1));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QMap<QString, int> conta;
    QStringList testi;
    for (const QString &riga : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString chiave = riga.section(QLatin1Char(' '), 0, 0);
        const QString valore = riga.section(QLatin1Char(' '), 1);
        if (chiave == QLatin1String("testo"))
            testi << valore;
        else if (!chiave.isEmpty())
            conta[chiave] = valore.toInt();
    }
    EXPECT_EQ(conta.value(QStringLiteral("errori"), -1), 0);
    // Per copy: 1 line + 6 of the dimension; page 2 one line. Plus 6 of the last dimension.
    EXPECT_EQ(conta.value(QStringLiteral("LINE")), 3 * (7 + 1) + 6);
    EXPECT_EQ(conta.value(QStringLiteral("CIRCLE")), 3);
    // Per copy: the text, the dimension's value and the two lines of the long text.
    EXPECT_EQ(conta.value(QStringLiteral("TEXT")), 3 * 4);
    // Frames of 7 pages, and per copy a polyline, a surface and a rectangle.
    EXPECT_EQ(conta.value(QStringLiteral("POLYLINE")), 7 + 3 * 3);
    EXPECT_EQ(conta.value(QStringLiteral("vertici")), 7 * 4 + 3 * (3 + 3 + 4));
    EXPECT_EQ(conta.value(QStringLiteral("chiuse")), 7 + 3 * 2);
    EXPECT_EQ(conta.size(), 7) << "altri tipi di entità";
    EXPECT_EQ(testi.mid(0, 4),
              QStringList({QStringLiteral("Età del ponte"), QStringLiteral("60,00"), QStringLiteral("Prima riga"),
                           QStringLiteral("Seconda")}));
}

// ---------------------------------------------------------------- the command

class CreaDXFTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Prompts::setInstance(&prompts);
        ShellOpen::setInstance(&shell);
        cls.Anteprima(true);
        cls.AggiungiClasseComando(QStringLiteral("Linea"), QStringLiteral("|x1=0|y1=0|x2=10|y2=0|"));
    }
    void TearDown() override
    {
        ShellOpen::setInstance(nullptr);
        Prompts::setInstance(nullptr);
    }

    ScriptedPrompts prompts;
    ScriptedShellOpen shell;
    clsModStampa cls;
    QTemporaryDir cartella;
};

TEST_F(CreaDXFTest, ScriveLeEntitaEChiedeSeAprire)
{
    // Recorded without EndDoc: the page being recorded is exported.
    const QString percorso = cartella.filePath(QStringLiteral("disegno.DXF"));
    prompts.nomeFile(percorso);
    prompts.rispondi(Risposta::No);
    cls.CreaDXF();
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\r\nLINE\r\n"));
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi.at(0).titolo, QStringLiteral("Crea DXF"));
    EXPECT_EQ(prompts.messaggi.at(0).pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(prompts.messaggi.at(0).icona, Icona::Informazione);
    EXPECT_EQ(prompts.ultimoTesto(),
              QStringLiteral("Il contenuto delle N= 1 pagine, è stato esportato nel file DXF:\n\n%1\n\n"
                             "Si desidera Aprire il File Creato ?")
                  .arg(percorso));
    EXPECT_EQ(prompts.dialoghi, QStringList{QStringLiteral("Crea DXF")});
}

TEST_F(CreaDXFTest, LaRispostaAllaDomandaFinale)
{
    const struct
    {
        Risposta risposta;
        int esitoApertura;
        int richieste; // requests to the desktop
        int messaggi;  // boxes shown in all
    } casi[] = {
        {Risposta::No, ShellOpen::Aperto, 0, 1},          // the file stays unopened
        {Risposta::Si, ShellOpen::Aperto, 1, 1},          // opened with its program
        {Risposta::Si, ShellOpen::NessunProgramma, 1, 2}, // no program: the opener says so
    };
    for (const auto &c : casi) {
        prompts.messaggi.clear();
        shell.richieste.clear();
        shell.risultati = {c.esitoApertura};
        const QString percorso = cartella.filePath(QStringLiteral("disegno.DXF"));
        prompts.nomeFile(percorso);
        prompts.rispondi(c.risposta);
        cls.CreaDXF();
        ASSERT_EQ(shell.richieste.size(), c.richieste);
        if (c.richieste) {
            EXPECT_EQ(shell.richieste.at(0), QUrl::fromLocalFile(percorso));
        }
        EXPECT_EQ(prompts.messaggi.size(), c.messaggi);
        if (c.messaggi == 2) {
            // The reason names the type, then where the file is.
            EXPECT_TRUE(prompts.ultimoTesto().startsWith(
                QStringLiteral("Nessun Programma installato nel PC è dedicato ad aprire file con estensione .DXF")));
            EXPECT_TRUE(prompts.ultimoTesto().contains(percorso));
        }
    }
}

TEST_F(CreaDXFTest, AnnullareNonScriveNulla)
{
    cls.CreaDXF();
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    EXPECT_TRUE(QDir(cartella.path()).isEmpty());
}

TEST_F(CreaDXFTest, FileNonCreabileSegnalatoSenzaFileLasciato)
{
    const QString percorso = cartella.filePath(QStringLiteral("manca/disegno.dxf"));
    prompts.nomeFile(percorso);
    cls.CreaDXF();
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_TRUE(prompts.ultimoTesto().startsWith(QStringLiteral("Errore nella creazione del file: ") + percorso
                                                 + QStringLiteral("\n\n")));
    EXPECT_EQ(prompts.messaggi.at(0).pulsanti, Pulsanti::Ok);
    EXPECT_FALSE(QFile::exists(percorso));
}

TEST(CreaDXF, SenzaDocumentoErrore91)
{
    clsModStampa cls;
    try {
        cls.CreaDXF();
        FAIL() << "nessun errore";
    } catch (const ErroreQuadrel &e) {
        EXPECT_EQ(e.numero(), 91);
    }
}

} // namespace
