// Template and document files: the hand-written golden files, round trips, the header
// values, renaming unknown kinds, and files that are not templates.
#include "AmbienteTest.h"
#include "EstraiValore.h"
#include "FileModello.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Cp1252.h"
#include "platform/Prompts.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString NewPage = QStringLiteral("New Page");

QByteArray LeggiDati(const QString &nome)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

using Comando = std::pair<QString, QString>;
using Pagine = QList<QList<Comando>>;

Pagine Contenuto(const ListaPagine &pagine)
{
    Pagine out;
    for (const auto &p : pagine) {
        QList<Comando> c;
        for (const ClsComandi &k : p->Comandi)
            c.append({k.NomeComando, k.StringaComando});
        out.append(c);
    }
    return out;
}

Pagine Contenuto(const clsModStampa &cls)
{
    static const ListaPagine nessuna;
    return Contenuto(cls.dati().pagine ? *cls.dati().pagine : nessuna);
}

EsitoLettura Leggi(const QByteArray &dati, const RinominaComando &rinomina = {})
{
    QBuffer b;
    b.setData(dati);
    b.open(QIODevice::ReadOnly);
    return LeggiFileModello(b, StiliPredefiniti(), rinomina);
}

QByteArray Scrivi(const ModelloLetto &m)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ScriviModello(b, m.stampante, m.stili, m.pagine));
    return b.data();
}

// Scripted prompts for the lifetime of the object.
struct ConPrompts
{
    ScriptedPrompts p;
    ConPrompts() { Prompts::setInstance(&p); }
    ~ConPrompts() { Prompts::setInstance(nullptr); }
};

class FileModello : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    ConPrompts prompts;

    QString Percorso(const QString &nome) const { return dir.filePath(nome); }
    QString Scrivi(const QString &nome, const QByteArray &dati) const
    {
        QFile f(Percorso(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        return f.fileName();
    }
};

// The golden template: every header line read into its place, two pages with every kind
// of command, and written back byte for byte.
TEST(FileModelloOro, ModelloLettoERiscrittoUgualeAlByte)
{
    const QByteArray oro = LeggiDati(QStringLiteral("modello.qtz"));
    ASSERT_FALSE(oro.isEmpty());
    const EsitoLettura e = Leggi(oro);
    ASSERT_TRUE(e.modello) << e.descrizione.toStdString();
    const ModelloLetto &m = *e.modello;

    EXPECT_EQ(m.stampante.paperSize, short(8));
    EXPECT_EQ(m.stampante.orientamento, short(2));
    EXPECT_EQ(m.stampante.qualita, short(-3));
    StiliPredefiniti atteso;
    atteso.tipo_camp_Sup = 6;
    atteso.col_camp_Sup = 16711680;
    atteso.col_contorno_Sup = 255;
    atteso.spes_contorno_Sup = 0.5f; // invariant ".5"
    atteso.tipo_contorno_Sup = 1;
    atteso.col_Linea = 32768;
    atteso.tipo_Linea = 2;
    atteso.spes_Linea = 2.5f; // regional "2,500"
    atteso.CarattereTesto_gen = QStringLiteral("Times New Roman");
    atteso.DimensTesto_gen = 12;
    atteso.BoldTesto_gen = true;
    atteso.BarratoTesto_gen = true;
    atteso.ColoreTesto_gen = 8421504;
    atteso.OpacoTesto_gen = true;
    atteso.ColoreOpacoTesto_gen = 65280;
    EXPECT_TRUE(m.stili == atteso);

    ASSERT_EQ(m.pagine.size(), 2);
    const Pagine p = Contenuto(m.pagine);
    EXPECT_EQ(p[0].size(), 11);
    EXPECT_EQ(p[1].size(), 8);
    for (const auto &pagina : p)
        EXPECT_EQ(pagina.first(), Comando(NewPage, QString()));
    EXPECT_EQ(p[0][8].first, QStringLiteral("Testo Esteso"));
    // The two line-break bytes come back as CR LF; a backslash and an n stay what they are.
    EXPECT_TRUE(p[0][8].second.startsWith(QStringLiteral("|Testo=Prima riga\r\nSeconda riga con C:\\nuova|")));
    // Outside an extended text a backslash is an ordinary character.
    EXPECT_TRUE(p[0][9].second.startsWith(QStringLiteral("|Percorso=C:\\Immagini\\logo.bmp|")));
    EXPECT_EQ(p[0][7].second.mid(7, 10), QStringLiteral("Perché sì|"));

    EXPECT_EQ(Scrivi(m), oro);
}

// A recorded document (pages end with their break) gives the golden .QSZ; reading it gives
// the pages of the golden template (pages begin with their break).
TEST_F(FileModello, DocumentoRegistratoSalvatoComeIlFileOro)
{
    const EsitoLettura modello = Leggi(LeggiDati(QStringLiteral("modello.qtz")));
    ASSERT_TRUE(modello.modello);
    const Pagine pagine = Contenuto(modello.modello->pagine);

    clsModStampa cls;
    cls.Anteprima(true);
    cls.PaperSize(Dimensioni_Foglio::a4);
    cls.Orientation(OrientamentoDelFoglio::Verticale);
    cls.PrintQuality(QualitàDiStampa::AltaRisoluzione);
    for (qsizetype i = 0; i < pagine.size(); ++i) {
        if (i > 0)
            cls.NewPage();
        for (const Comando &c : pagine[i].mid(1))
            cls.AggiungiClasseComando(c.first, c.second);
    }
    cls.EndDoc();
    cls.NomeDocumento(Percorso(QStringLiteral("documento.qsz")));
    cls.SalvaModello();
    QFile f(cls.NomeDocumento());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray oro = LeggiDati(QStringLiteral("documento.qsz"));
    EXPECT_EQ(f.readAll(), oro);

    const EsitoLettura documento = Leggi(oro);
    ASSERT_TRUE(documento.modello);
    EXPECT_EQ(Contenuto(documento.modello->pagine), pagine);
    EXPECT_TRUE(documento.modello->stili == StiliPredefiniti());
}

// Every kind of the vocabulary, with texts that hold line breaks and backslashes, saved and
// read back through the class: same pages, same styles, four lines a command.
TEST_F(FileModello, AndataERitornoDiOgniTipo)
{
    const QStringList testi = {
        QStringLiteral("a\r\nb"),  QStringLiteral("\r\n\r\n"), QStringLiteral("x\\ry\\\\z\\"),
        QStringLiteral("c\nd\re"), QStringLiteral("\\\r\\n"),  QStringLiteral("àèìòù €"),
    };
    clsModStampa cls;
    cls.Anteprima(true);
    int comandi = 0;
    for (const QString &tipo : NomiComandi()) {
        if (tipo == NewPage)
            continue;
        for (const QString &t : testi) {
            // Only an extended text keeps its line breaks.
            const QString testo = tipo == QLatin1String("Testo Esteso") ? t : QString(t).remove(u'\r').remove(u'\n');
            cls.AggiungiClasseComando(tipo, QStringLiteral("|Testo=%1|x1=1,500|").arg(testo));
            ++comandi;
        }
        cls.NewPage();
        ++comandi;
    }
    cls.EndDoc();
    cls.dati().Stili().spes_contorno_Sup = 1.25f;
    cls.dati().Stili().spes_Linea = 3.0f;
    cls.dati().Stili().CarattereTesto_gen = QStringLiteral("DejaVu Sans");
    cls.dati().Stili().SottolineatoTesto_gen = true;
    const StiliPredefiniti stili = cls.dati().Stili();
    const Pagine prima = Contenuto(cls);

    cls.NomeDocumento(Percorso(QStringLiteral("tutti.qtz")));
    cls.SalvaModello();
    QFile f(cls.NomeDocumento());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count("\r\n"), 20 + 4 * comandi);

    clsModStampa letto;
    letto.NomeDocumento(cls.NomeDocumento());
    ASSERT_TRUE(letto.LeggiModello());
    EXPECT_TRUE(letto.dati().Stili() == stili);
    // Each page comes back with its break moved to the front (the last, empty page too).
    Pagine attese;
    for (QList<Comando> p : prima) {
        if (!p.isEmpty() && p.last().first == NewPage)
            p.removeLast();
        p.prepend({NewPage, QString()});
        attese.append(p);
    }
    const Pagine dopo = Contenuto(letto);
    ASSERT_EQ(dopo.size(), attese.size());
    for (qsizetype i = 0; i < dopo.size(); ++i)
        for (qsizetype k = 0; k < qMax(dopo[i].size(), attese[i].size()); ++k)
            EXPECT_EQ(dopo[i].value(k), attese[i].value(k))
                << "page " << i + 1 << " command " << k << ": " << dopo[i].value(k).first.toStdString() << " "
                << dopo[i].value(k).second.toStdString() << " / " << attese[i].value(k).second.toStdString();
    EXPECT_TRUE(prompts.p.richieste.isEmpty());
}

// Control characters never reach the file: whatever the strings hold, the file reads back.
TEST(FileModelloScrittura, CaratteriDiControlloNonRendonoIlFileIlleggibile)
{
    ModelloLetto m;
    m.stili.CarattereTesto_gen = QStringLiteral("Ari\nal");
    m.pagine.append(std::make_shared<ClsPagina>());
    m.pagine[0]->Comandi = {
        {QStringLiteral("Testo"),
         QStringLiteral("|Testo=a\x01"
                        "b\tc\r\nd|")},
        {QStringLiteral("Testo Esteso"),
         QStringLiteral("|Testo=a\x07"
                        "b\r\nc|")},
    };
    const EsitoLettura e = Leggi(Scrivi(m));
    ASSERT_TRUE(e.modello) << e.descrizione.toStdString();
    EXPECT_EQ(e.modello->stili.CarattereTesto_gen, QStringLiteral("Ari al"));
    const Pagine p = Contenuto(e.modello->pagine);
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].value(1).second, QStringLiteral("|Testo=a b\tc d|"));
    EXPECT_EQ(p[0].value(2).second, QStringLiteral("|Testo=a b\r\nc|"));
}

// Header lines one at a time over the built-in styles: what each form gives, and values
// that do not convert leaving their member alone.
TEST(FileModelloIntestazione, ValoriDelleRighe)
{
    const struct
    {
        const char *riga;
        std::function<bool(const StiliPredefiniti &, const StampanteModello &)> vale;
    } casi[] = {
        // The invariant width: a period is always the decimal separator.
        {"[spes_contorno_Sup]:.5", [](auto &s, auto &) { return s.spes_contorno_Sup == 0.5f; }},
        {"[spes_contorno_Sup]:1.25", [](auto &s, auto &) { return s.spes_contorno_Sup == 1.25f; }},
        // A hand-edited comma is still read.
        {"[spes_contorno_Sup]:1,5", [](auto &s, auto &) { return s.spes_contorno_Sup == 1.5f; }},
        {"[spes_contorno_Sup]:1.000.5", [](auto &s, auto &) { return s.spes_contorno_Sup == 0.0f; }},
        // The line width is regional.
        {"[spes_Linea]:0,500", [](auto &s, auto &) { return s.spes_Linea == 0.5f; }},
        {"[BoldTesto_gen]:Vero", [](auto &s, auto &) { return s.BoldTesto_gen; }},
        {"[BoldTesto_gen]:-1", [](auto &s, auto &) { return s.BoldTesto_gen; }},
        {"[OpacoTesto_gen]:Falso", [](auto &s, auto &) { return !s.OpacoTesto_gen; }},
        {"[OpacoTesto_gen]:forse", [](auto &s, auto &) { return !s.OpacoTesto_gen; }},
        // A letter where a number belongs: unchanged.
        {"[tipo_camp_Sup]:x", [](auto &s, auto &) { return s.tipo_camp_Sup == 7; }},
        {"[tipo_Linea]:70000", [](auto &s, auto &) { return s.tipo_Linea == 0; }},
        {"[PaperSize]:abc", [](auto &, auto &p) { return !p.paperSize; }},
        {"[PrintyQuality]:-4", [](auto &, auto &p) { return p.qualita == short(-4); }},
        // The value runs to the key's next occurrence.
        {"xx[DimensTesto_gen]:14[DimensTesto_gen]:99", [](auto &s, auto &) { return s.DimensTesto_gen == 14; }},
        {"[CarattereTesto_gen]:Courier New ", [](auto &s, auto &) { return s.CarattereTesto_gen == "Courier New "; }},
    };
    for (const auto &c : casi) {
        StiliPredefiniti s;
        const StampanteModello p = LeggiIntestazione({QString::fromUtf8(c.riga)}, s);
        EXPECT_TRUE(c.vale(s, p)) << c.riga;
    }

    // The last key ends the header: a key after it is not read; without it the whole
    // file is scanned.
    StiliPredefiniti s;
    LeggiIntestazione({QStringLiteral("[ColoreOpacoTesto_gen]:1"), QStringLiteral("[DimensTesto_gen]:20")}, s);
    EXPECT_EQ(s.ColoreOpacoTesto_gen, 1);
    EXPECT_EQ(s.DimensTesto_gen, 10);
    LeggiIntestazione({QStringLiteral("OGGETTO  : "), QStringLiteral("[DimensTesto_gen]:20")}, s);
    EXPECT_EQ(s.DimensTesto_gen, 20);
}

// The invariant width is written the same whatever the locale of the process.
TEST(FileModelloIntestazione, LarghezzaInvarianteSuOgniLocale)
{
    const QLocale prima;
    for (const QLocale::Language lingua : {QLocale::Italian, QLocale::German, QLocale::English}) {
        QLocale::setDefault(QLocale(lingua));
        StiliPredefiniti s;
        s.spes_contorno_Sup = 0.25f;
        s.spes_Linea = 5.0f;
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(ScriviModello(b, {}, s, {}));
        EXPECT_TRUE(b.data().contains("[spes_contorno_Sup]:.25\r\n"));
        EXPECT_TRUE(b.data().contains("[spes_Linea]:5,000\r\n"));
        StiliPredefiniti letti;
        LeggiIntestazione(QString::fromLatin1(b.data()).split(QStringLiteral("\r\n")), letti);
        EXPECT_EQ(letti.spes_contorno_Sup, 0.25f);
        EXPECT_EQ(letti.spes_Linea, 5.0f);
    }
    QLocale::setDefault(prima);
}

QByteArray Corpo(const QList<Comando> &comandi)
{
    QByteArray t;
    for (const Comando &c : comandi)
        t += "OGGETTO  : \r\n" + c.first.toLatin1() + "\r\nSPECIFICA: \r\n" + c.second.toLatin1() + "\r\n";
    return t;
}

// Kinds outside the vocabulary: renamed, asked again for an invalid answer, dropped on
// cancel; "Label" becomes "Testo" without asking.
TEST_F(FileModello, TipoSconosciutoRinominatoOScartato)
{
    const QString file = Scrivi(QStringLiteral("ignoti.qtz"),
                                Corpo({
                                    {"Etichetta", "|a=1|"},
                                    {"Sagoma", "|b=2|"},
                                    {"Label", "|c=3|"},
                                }));
    prompts.p.testi = {QStringLiteral("Ovale"), QStringLiteral("Testo"), QString()};
    clsModStampa cls;
    cls.NomeDocumento(file);
    ASSERT_TRUE(cls.LeggiModello());
    EXPECT_EQ(Contenuto(cls), (Pagine{{{NewPage, ""}, {"Testo", "|a=1|"}, {"Testo", "|c=3|"}}}));

    ASSERT_EQ(prompts.p.richieste.size(), 3);
    for (const auto &r : prompts.p.richieste)
        EXPECT_EQ(r.titolo, QStringLiteral("Comando Non Valido"));
    // The second prompt shows the name given in the first answer.
    EXPECT_EQ(prompts.p.richieste[0].testo, TestoRichiestaNomeComando(file, QStringLiteral("Etichetta")));
    EXPECT_TRUE(prompts.p.richieste[1].testo.contains(QStringLiteral("\"Ovale\" non gestibile")));
    EXPECT_TRUE(prompts.p.richieste[2].testo.contains(QStringLiteral("in sostituzione di \"Sagoma\"\n")));
    EXPECT_TRUE(prompts.p.richieste[0].testo.startsWith(QStringLiteral("Lettura File: ") + file + "\n\n"));
    EXPECT_TRUE(prompts.p.messaggi.isEmpty());
}

// Files without pages or whose first command is not a break; stray and incomplete
// commands; the page on show after reading always names a page that exists.
TEST_F(FileModello, PagineEPaginaInVistaDopoLaLettura)
{
    const QByteArray intestazione = LeggiDati(QStringLiteral("modello.qtz"));
    const QByteArray soloIntestazione = intestazione.left(intestazione.indexOf("OGGETTO"));
    const struct
    {
        QByteArray dati;
        qint32 pagine;
        qint32 inVista;
        int comandiUltima;
    } casi[] = {
        {soloIntestazione, 0, 0, 0},            // header only: no page, none on show
        {Corpo({{"Testo", "|a=1|"}}), 1, 1, 2}, // first page made before the first command
        {Corpo({{"Testo", "|a=1|"}, {"New Page", ""}, {"Linea", "|b=2|"}}), 2, 2, 2},
        {Corpo({{"Testo", ""}, {"Linea", "   "}}), 0, 0, 0}, // blank strings dropped
        // A missing SPECIFICA line drops the command and consumes the line in its place.
        {"riga vagante\r\nOGGETTO  : \r\nTesto\r\n|a=1|\r\n" + Corpo({{"Linea", "|b=2|"}}), 1, 1, 2},
        // A break with something in its string line stays a break only.
        {Corpo({{"New Page", "|x=1|"}, {"Testo", "|a=1|"}}), 1, 1, 2},
    };
    for (const auto &c : casi) {
        const QString file = Scrivi(QStringLiteral("p.qtz"), c.dati);
        qint32 inVista = -1;
        {
            ConFinestraFinta finestra(7, [&](clsModStampa &cls) {
                cls.NomeDocumento(file);
                EXPECT_TRUE(cls.LeggiModello());
                inVista = cls.dati().nPagCorr();
            });
            clsModStampa cls;
            cls.Anteprima(true);
            cls.AvviaCreaModuli();
            EXPECT_EQ(cls.PagineTotAnteprima(), c.pagine) << c.dati.constData();
            if (c.pagine > 0) {
                EXPECT_EQ(cls.dati().Pagina(c.pagine).Comandi.size(), c.comandiUltima) << c.dati.constData();
            }
        }
        EXPECT_EQ(inVista, c.inVista) << c.dati.constData();
    }
}

// Files that are not templates are refused with the reader's message; the document,
// its styles and its name stay as they were.
TEST_F(FileModello, FileNonModelloRifiutatoDocumentoIntatto)
{
    const QByteArray oro = LeggiDati(QStringLiteral("modello.qtz"));
    const qsizetype metaComando = oro.indexOf("Quota\r\n") + 4;
    QByteArray binario = oro;
    binario[300] = '\0';
    // The second page's break: its name line, then its SPECIFICA line.
    const qsizetype nomeSecondaPagina = oro.indexOf("New Page\r\n", oro.indexOf("New Page\r\n") + 1) + 10;
    const struct
    {
        const char *caso;
        QByteArray dati;
        const char *motivo;
    } casi[] = {
        {"cut inside a line", oro.left(oro.size() - 5),
         "Fase: Lettura Comando : CheckBox\nSpecifica=|x1=100,000|y1=160,000|Testo=Pagato|Valore=Fal\n\n"
         "Riga 96: il file è troncato"},
        {"cut inside a command", oro.left(metaComando + 3), "troncato a metà di un comando"},
        {"binary", binario, "caratteri di controllo"},
        {"huge line", oro + QByteArray(RigaMassimaModello + 10, 'x') + "\r\n", "più lunga"},
        {"empty", QByteArray(), "Il file è vuoto"},
        {"plain text", "Caro Mario,\r\nti mando la relazione.\r\n", "né l'intestazione né i comandi"},
        {"cut after a page break's name", oro.left(nomeSecondaPagina), "troncato a metà di un comando"},
        {"cut after a page break's SPECIFICA", oro.left(nomeSecondaPagina + 13), "troncato a metà di un comando"},
        {"cut after OGGETTO", oro.left(nomeSecondaPagina - 10), "troncato a metà di un comando"},
    };
    for (const auto &c : casi) {
        prompts.p.messaggi.clear();
        const QString file = Scrivi(QStringLiteral("rotto.qtz"), c.dati);
        clsModStampa cls;
        cls.Anteprima(true);
        cls.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=mio|"));
        cls.EndDoc();
        cls.NomeDocumento(QStringLiteral("mio.qtz"));
        cls.ModifDoc = 1;
        cls.dati().Stili().DimensTesto_gen = 33;
        const Pagine prima = Contenuto(cls);

        EXPECT_FALSE(cls.ApriDocumento(file)) << c.caso;
        EXPECT_EQ(Contenuto(cls), prima) << c.caso;
        EXPECT_EQ(cls.dati().Stili().DimensTesto_gen, 33) << c.caso;
        EXPECT_EQ(cls.NomeDocumento(), QStringLiteral("mio.qtz")) << c.caso;
        EXPECT_EQ(cls.ModifDoc, 1) << c.caso;
        ASSERT_EQ(prompts.p.messaggi.size(), 1) << c.caso;
        const QString testo = prompts.p.messaggi.first().testo;
        EXPECT_TRUE(testo.startsWith(QStringLiteral("Errore nella lettura del Modello di Stampa.\nFase: "))) << c.caso;
        EXPECT_TRUE(testo.contains(QString::fromUtf8(c.motivo))) << c.caso << " " << testo.toStdString();
        EXPECT_TRUE(prompts.p.richieste.isEmpty()) << c.caso;
    }

    // A missing file is reported the same way and changes nothing.
    prompts.p.messaggi.clear();
    clsModStampa cls;
    cls.NomeDocumento(Percorso(QStringLiteral("non-esiste.qtz")));
    EXPECT_FALSE(cls.LeggiModello());
    EXPECT_EQ(cls.PagineTotAnteprima(), 0);
    EXPECT_EQ(prompts.p.messaggi.size(), 1);
}

// Files the reader takes: the document they hold, and the same document again after writing
// and reading it back.
TEST(FileModelloLettura, LettoScrittoERiletto)
{
    const QString esteso = QStringLiteral("Testo Esteso");
    const struct
    {
        const char *caso;
        QByteArray dati;
        QList<Comando> pagina; // the only page, after its break
    } casi[] = {
        // A string that looks like the first line of a command, last in the file.
        {"string like OGGETTO",
         Corpo({{"Linea", "|b=2|"}, {"Testo", "OGGETTO  : "}}),
         {{"Linea", "|b=2|"}, {"Testo", "OGGETTO  : "}}},
        {"string like SPECIFICA",
         Corpo({{"Testo", "SPECIFICA: "}, {"Testo", "OGGETTO"}}),
         {{"Testo", "SPECIFICA: "}, {"Testo", "OGGETTO"}}},
        // Backslashes written elsewhere are text, in every kind.
        {"path in an extended text",
         Corpo({{"Testo Esteso", "|Testo=Vedi C:\\nuovi\\relazione.doc|"}}),
         {{esteso, QStringLiteral("|Testo=Vedi C:\\nuovi\\relazione.doc|")}}},
        {"UNC path",
         Corpo({{"Testo Esteso", "|Testo=\\\\nas\\rilievi\\\\|"}}),
         {{esteso, QStringLiteral("|Testo=\\\\nas\\rilievi\\\\|")}}},
        // The two bytes this library writes for CR and LF.
        {"line breaks",
         "OGGETTO  : \r\nTesto Esteso\r\nSPECIFICA: \r\n|Testo=a\x8D\x8F"
         "b\x8F"
         "c|\r\n",
         {{esteso, QStringLiteral("|Testo=a\r\nb\nc|")}}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const EsitoLettura primo = Leggi(c.dati);
        ASSERT_TRUE(primo.modello) << primo.descrizione.toStdString();
        QList<Comando> attesa = {{NewPage, QString()}};
        attesa += c.pagina;
        EXPECT_EQ(Contenuto(primo.modello->pagine), Pagine{attesa});
        const QByteArray scritto = Scrivi(*primo.modello);
        const EsitoLettura secondo = Leggi(scritto);
        ASSERT_TRUE(secondo.modello) << secondo.descrizione.toStdString();
        EXPECT_EQ(Contenuto(secondo.modello->pagine), Pagine{attesa});
        // A text written elsewhere goes back to the file as it came.
        EXPECT_TRUE(scritto.endsWith(c.dati.mid(c.dati.indexOf("OGGETTO")))) << scritto.constData();
    }
}

// Generated files (a fixed seed): header lines in any order and form, stray lines, kinds
// in and out of the vocabulary, strings holding the format's own words, backslashes and the
// line-break bytes. Whatever the reader takes, written and read again, is the same document,
// and writing it again gives the same bytes.
TEST(FileModelloProprieta, LeggiScriviLeggiStessoDocumento)
{
    QRandomGenerator caso(1987);
    const auto scegli = [&caso](const QStringList &l) { return l.at(caso.bounded(int(l.size()))); };
    const QStringList valoriIntestazione[] = {
        {"9", "8", "abc"},       {"1", "2"},
        {"-4", "-1", "300"},     {"0", "6", "7"},
        {"0", "16711680", "x"},  {"255", "0"},
        {"1", ".5", "1.25", ""}, {"0", "1", "2"},
        {"32768", "0"},          {"0", "2"},
        {"0,500", "2,500", "3"}, {"Arial", "Times New Roman", " DejaVu Sans ", "Perché"},
        {"10", "12", "-9"},      {"True", "False", "Vero", "Falso", "1", "0"},
        {"True", "Falso"},       {"Vero", "False"},
        {"True", "False"},       {"0", "8421504"},
        {"True", "False"},       {"16777215", "65280"},
    };
    const QStringList chiavi = {
        "[PaperSize]:",
        "[Orientamento]:",
        "[PrintyQuality]:",
        "[tipo_camp_Sup]:",
        "[col_camp_Sup]:",
        "[col_contorno_Sup]:",
        "[spes_contorno_Sup]:",
        "[tipo_contorno_Sup]:",
        "[col_Linea]:",
        "[tipo_Linea]:",
        "[spes_Linea]:",
        "[CarattereTesto_gen]:",
        "[DimensTesto_gen]:",
        "[BoldTesto_gen]:",
        "[CorsivoTesto_gen]:",
        "[BarratoTesto_gen]:",
        "[SottolineatoTesto_gen]:",
        "[ColoreTesto_gen]:",
        "[OpacoTesto_gen]:",
        "[ColoreOpacoTesto_gen]:",
    };
    QStringList tipi = NomiComandi();
    tipi << "Label"
         << "Sagoma"
         << "New Page"
         << "New Page"
         << "";
    const QStringList pezzi = {"|Testo=", "|x1=",   "12,500",        "|",    "=", " ", "\t",          "àèìòù€",
                               "\\",      "\\n",    "\\r",           "\\\\", "n", "r", "OGGETTO  : ", "SPECIFICA: ",
                               "\u008D",  "\u008F", "Vedi C:\\nuovi"};
    int accettati = 0;
    for (int giro = 0; giro < 400; ++giro) {
        QString t;
        const auto riga = [&t](const QString &r) { t += r + QStringLiteral("\r\n"); };
        if (caso.bounded(4) != 0)
            for (int k = 0; k < 20; ++k)
                if (caso.bounded(6) != 0)
                    riga(chiavi.at(k) + scegli(valoriIntestazione[k]));
        const int comandi = int(caso.bounded(12));
        for (int k = 0; k < comandi; ++k) {
            if (caso.bounded(10) == 0)
                riga(QStringLiteral("riga vagante"));
            QString stringa;
            const int n = int(caso.bounded(8));
            for (int j = 0; j < n; ++j)
                stringa += scegli(pezzi);
            riga(QStringLiteral("OGGETTO  : "));
            riga(scegli(tipi));
            riga(caso.bounded(15) == 0 ? QStringLiteral("altro") : QStringLiteral("SPECIFICA: "));
            riga(stringa);
        }
        bool senzaPerdite = false;
        const QByteArray file = Cp1252::fromUnicode(t, &senzaPerdite);
        ASSERT_TRUE(senzaPerdite);
        const EsitoLettura primo = Leggi(file, [](const QString &nome) {
            return nome == QLatin1String("Sagoma") ? QStringLiteral("Polilinea") : QString();
        });
        if (!primo.modello)
            continue;
        ++accettati;
        const QByteArray scritto = Scrivi(*primo.modello);
        const EsitoLettura secondo = Leggi(scritto);
        ASSERT_TRUE(secondo.modello) << secondo.descrizione.toStdString() << "\n" << file.constData();
        EXPECT_EQ(Contenuto(secondo.modello->pagine), Contenuto(primo.modello->pagine)) << file.constData();
        EXPECT_TRUE(secondo.modello->stili == primo.modello->stili) << file.constData();
        // Printer settings the file lacks are written as the writer's defaults.
        EXPECT_EQ(secondo.modello->stampante.paperSize, primo.modello->stampante.paperSize.value_or(9));
        EXPECT_EQ(secondo.modello->stampante.orientamento, primo.modello->stampante.orientamento.value_or(1));
        EXPECT_EQ(secondo.modello->stampante.qualita, primo.modello->stampante.qualita.value_or(-4));
        EXPECT_EQ(Scrivi(*secondo.modello), scritto);
    }
    EXPECT_GT(accettati, 300);
}

// A text that Windows-1252 cannot hold stops the save: the message names the page, the
// object and the characters, and nothing is written (an existing file stays whole).
TEST_F(FileModello, TestoNonSalvabileFermaIlSalvataggio)
{
    const struct
    {
        const char *caso;
        int pagina, oggetto; // where the text stands; 0 for the header
        QString tipo, specifica, carattere;
        QString fuori; // the characters named
    } casi[] = {
        {"Greek letter", 2, 3, "Testo", "|Testo=Tensione σ|", "Arial", "σ"},
        {"extended text", 1, 2, "Testo Esteso", "|Testo=riga\r\n→ freccia|", "Arial", "→"},
        {"outside the basic plane", 1, 2, "Casella di Testo", "|Campo=ok 📐|", "Arial", "📐"},
        {"default font", 0, 0, "Testo", "|Testo=ok|", "微软雅黑", "微软雅黑"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ModelloLetto m;
        m.stili.CarattereTesto_gen = c.carattere;
        for (int p = 0; p < 2; ++p) {
            m.pagine.append(std::make_shared<ClsPagina>());
            m.pagine[p]->Comandi = {{NewPage, QString()}, {QStringLiteral("Testo"), QStringLiteral("|Testo=àè€|")}};
        }
        m.pagine[c.pagina ? c.pagina - 1 : 0]->Comandi.insert(c.oggetto ? c.oggetto - 1 : 1, {c.tipo, c.specifica});
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        QString errore;
        EXPECT_FALSE(ScriviModello(b, m.stampante, m.stili, m.pagine, &errore));
        EXPECT_TRUE(b.data().isEmpty());
        if (c.pagina) {
            EXPECT_TRUE(errore.startsWith(
                QStringLiteral("Pagina %1, oggetto %2 (\"%3\")").arg(c.pagina).arg(c.oggetto).arg(c.tipo)))
                << errore.toStdString();
        }
        EXPECT_TRUE(errore.contains(c.fuori)) << errore.toStdString();
    }

    // Through the class: thrown to the window, the old file as it was.
    clsModStampa cls;
    cls.Anteprima(true);
    cls.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=già|"));
    cls.NewPage();
    cls.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=Ω|"));
    cls.EndDoc();
    cls.NomeDocumento(Scrivi(QStringLiteral("vecchio.qtz"), "vecchio"));
    try {
        cls.SalvaModello();
        ADD_FAILURE() << "save reported as done";
    } catch (const ErroreQuadrel &e) {
        EXPECT_TRUE(e.descrizione().startsWith(QStringLiteral("Pagina 2, oggetto 1 (\"Testo\")")))
            << e.descrizione().toStdString();
    }
    QFile f(cls.NomeDocumento());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("vecchio"));
}

// A save that cannot be made is thrown to the caller and leaves the old file whole.
TEST_F(FileModello, SalvataggioFallitoConservaIlFile)
{
    clsModStampa cls;
    cls.Anteprima(true);
    cls.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=nuovo|"));
    cls.EndDoc();
    // The target is a folder: nothing can replace it.
    const QString cartella = Percorso(QStringLiteral("cartella.qtz"));
    ASSERT_TRUE(QDir().mkdir(cartella));
    Scrivi(QStringLiteral("cartella.qtz/dentro"), "vecchio");
    cls.NomeDocumento(cartella);
    try {
        cls.SalvaModello();
        ADD_FAILURE() << "save reported as done";
    } catch (const ErroreQuadrel &e) {
        EXPECT_EQ(e.numero(), 75);
        EXPECT_FALSE(e.descrizione().isEmpty());
    }
    EXPECT_TRUE(QFileInfo(cartella).isDir());
    QFile dentro(cartella + QStringLiteral("/dentro"));
    ASSERT_TRUE(dentro.open(QIODevice::ReadOnly));
    EXPECT_EQ(dentro.readAll(), QByteArray("vecchio"));
    cls.NomeDocumento(Percorso(QStringLiteral("manca/x.qtz")));
    EXPECT_THROW(cls.SalvaModello(), ErroreQuadrel);
}

// Mutated golden files: the reader never crashes, asks for names a bounded number of times,
// and whatever it accepts is a well-formed page list.
TEST(FileModelloFuzz, FileMutatiNonRomponoIlLettore)
{
    const QByteArray basi[] = {LeggiDati(QStringLiteral("modello.qtz")), LeggiDati(QStringLiteral("documento.qsz"))};
    QRandomGenerator caso(28);
    int accettati = 0;
    const char inserti[] = {'\r', '\n', '|', '=', '\\', 'O', '\0', char(0xE8), ' '};
    for (int giro = 0; giro < 3000; ++giro) {
        QByteArray d = basi[giro % 2];
        const int mutazioni = 1 + int(caso.bounded(6));
        for (int k = 0; k < mutazioni && !d.isEmpty(); ++k) {
            const qsizetype pos = caso.bounded(d.size());
            switch (caso.bounded(5)) {
            case 0: d[pos] = char(caso.bounded(256)); break;
            case 1: d.insert(pos, inserti[caso.bounded(int(sizeof inserti))]); break;
            case 2: d.remove(pos, 1 + caso.bounded(40)); break;
            case 3: d.insert(pos, d.mid(caso.bounded(d.size()), 1 + caso.bounded(120))); break;
            case 4: d.truncate(pos); break;
            }
        }
        int domande = 0;
        const EsitoLettura e = Leggi(d, [&domande](const QString &nome) {
            // Answer an invalid name once, then cancel: the loop must end.
            return ++domande % 2 ? nome + QStringLiteral("x") : QString();
        });
        // At most two questions for each unknown command, and a command takes four lines.
        ASSERT_LE(domande, d.count('\n') / 2 + 2) << "il lettore ha chiesto un nome senza fermarsi";
        if (!e.modello) {
            EXPECT_FALSE(e.descrizione.isEmpty());
            continue;
        }
        ++accettati;
        for (const auto &p : e.modello->pagine) {
            ASSERT_FALSE(p->Comandi.isEmpty());
            EXPECT_EQ(p->Comandi.first().NomeComando, NewPage);
            for (const ClsComandi &c : p->Comandi)
                EXPECT_TRUE(ComandoValido(c.NomeComando));
        }
    }
    EXPECT_GT(accettati, 0);
}

} // namespace
