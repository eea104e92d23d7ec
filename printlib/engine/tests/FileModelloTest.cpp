// Template and document files through the class: documents saved as the golden file, round
// trips, renaming unknown kinds, files that are not templates, and saves that cannot be done.
#include "FileModelloDiProva.h"
#include "MotiviBitmap.h"

#include <QImage>

using namespace ProvaFileModello;
using namespace Qt::StringLiterals;

namespace {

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
    // The last page, recorded empty, gets its page break in the file as every page does.
    EXPECT_EQ(f.readAll().count("\r\n"), 20 + 4 * (comandi + 1));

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

// A template with two picture fills, saved, read back in the same run and saved again, twice:
// the file does not hold the pictures, but each save writes every object the user did not touch
// as the file had it, byte for byte; the object that was changed, only that one, differs.
TEST_F(FileModello, SalvareDiNuovoNonRinumeraLeCampitureNonToccate)
{
    QImage rosso(8, 8, QImage::Format_RGB32), verde(8, 8, QImage::Format_RGB32);
    rosso.fill(Qt::red);
    verde.fill(Qt::green);
    const qint32 primo = RegistraMotivo(rosso);
    const qint32 secondo = RegistraMotivo(verde);
    const QString figura = QStringLiteral("|nVert=4|x1=10|y1=10|x2=60|y2=10|x3=60|y3=50|x4=10|y4=50|Col=0|TipoCont=0|"
                                          "SpesCont=0,5|Campitura=8|ColCamp=0|Campitura=7|ColCamp=0|hBrush=%1|");
    const QString linea = QStringLiteral("|x1=20,000|y1=30,000|x2=60,000|y2=30,000|Col=0|TipoCont=0|SpesCont=0,50|");
    clsModStampa cls;
    cls.Anteprima(true);
    cls.AggiungiClasseComando(QStringLiteral("Superficie"), figura.arg(primo));
    cls.AggiungiClasseComando(QStringLiteral("Linea"), linea);
    cls.AggiungiClasseComando(QStringLiteral("Superficie"), figura.arg(secondo));
    cls.EndDoc();
    const auto salva = [&](const QString &nome) {
        cls.NomeDocumento(Percorso(nome));
        cls.SalvaModello();
        QFile f(cls.NomeDocumento());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        return f.readAll();
    };
    const auto rileggi = [&](const QString &nome) {
        cls.NomeDocumento(Percorso(nome));
        EXPECT_TRUE(cls.LeggiModello()) << nome.toStdString();
    };
    const QByteArray primoFile = salva(QStringLiteral("campiture.qtz"));
    // The numbers the session gave its pictures, as they were saved.
    EXPECT_TRUE(primoFile.contains(QStringLiteral("hBrush=%1|").arg(primo).toLatin1()));
    EXPECT_TRUE(primoFile.contains(QStringLiteral("hBrush=%1|").arg(secondo).toLatin1()));
    rileggi(QStringLiteral("campiture.qtz"));
    EXPECT_EQ(salva(QStringLiteral("di-nuovo.qtz")), primoFile);
    rileggi(QStringLiteral("di-nuovo.qtz"));
    EXPECT_EQ(salva(QStringLiteral("ancora.qtz")), primoFile);

    // One object changed: the line. The two figures are written as before.
    ClsComandi &l = cls.dati().Pagina(1).Comandi[2];
    ASSERT_EQ(l.NomeComando, QStringLiteral("Linea"));
    l.StringaComando.replace(QStringLiteral("|Col=0|"), QStringLiteral("|Col=255|"));
    const QByteArray cambiato = salva(QStringLiteral("cambiato.qtz"));
    QByteArray atteso = primoFile;
    atteso.replace(linea.toLatin1(), QString(linea).replace(QStringLiteral("|Col=0|"), QStringLiteral("|Col=255|")).toLatin1());
    EXPECT_EQ(cambiato, atteso);
    RilasciaMotivo(primo);
    RilasciaMotivo(secondo);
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
    // A command with a count no dialog takes, added at the end: its string is line `rigaConteggio`.
    const auto conteggio = [&oro](const char *tipo, const char *specifica) {
        return oro + "OGGETTO  : \r\n" + tipo + "\r\nSPECIFICA: \r\n" + specifica + "\r\n";
    };
    const QByteArray rigaConteggio = "Riga " + QByteArray::number(oro.count('\n') + 4) + ": Overflow: ";
    const struct
    {
        const char *caso;
        QByteArray dati;
        QByteArray motivo;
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
        {"placeholder of 10^18 characters",
         conteggio("Campo Cliente", "|Campo=Nome|x1=1|y1=1|NCar=1000000000000000000|"),
         rigaConteggio + "NCar=1000000000000000000 supera il limite di 32767."},
        {"array of 3 x 2147483647 labels", conteggio("Array Etichette", "|NX=3|DX=70|NY=2147483647|DY=37|"),
         rigaConteggio + "NY=2147483647 supera il limite di 32767."},
        {"polygon of 40000 vertices", conteggio("Superficie", "|nVert=40000|x1=1|y1=1|"),
         rigaConteggio + "nVert=40000 supera il limite di 32767."},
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
        EXPECT_TRUE(testo.startsWith(QStringLiteral("Errore nella lettura del Modello di Stampa.\n"))) << c.caso;
        // A phase is named only when there is one: a file refused before any page or command
        // (empty, not a template) says its cause at once, with no empty "Fase:" line.
        EXPECT_FALSE(testo.contains(QStringLiteral("Fase: \n"))) << c.caso << " " << testo.toStdString();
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

} // namespace

// The lines of a file as they are read, whatever ends them: text in code page 1252 (where its
// bytes 0x80..0x9F are not Latin-1's) beside Latin-1 and plain text, the longest line allowed,
// and the first fault, on its own line: a control character, a line one byte too long, a last
// line without its end.
TEST(RigheDelFile, TestoEGuasti)
{
    const QByteArray lunga(RigaMassimaModello, 'x');
    const struct
    {
        const char *nome;
        QByteArray byte;
        QStringList righe; // what is read, a cut line included
        QString errore;    // the start of the message, empty when none
        qint64 riga;
    } casi[] = {
        {"every line end", "a\r\nb\nc\rd\r\n", {u"a"_s, u"b"_s, u"c"_s, u"d"_s}, {}, 0},
        {"code page", "\x80 \x92x\r\n\xE0\xE8\r\nplain\tTab\r\n\x81\x9F\r\n",
         {u"€ ’x"_s, u"àè"_s, u"plain\tTab"_s, QString(QChar(0x81)) + QChar(0x178)}, {}, 0},
        {"longest line", "a\r\n" + lunga + "\r\nb\r\n", {u"a"_s, QString(RigaMassimaModello, u'x'), u"b"_s}, {}, 0},
        {"one byte too long", "a\r\n" + lunga + "x\r\n", {u"a"_s}, u"Riga 2: più lunga"_s, 2},
        {"too long, a control character after", "a\r\n" + lunga + "x\x01\r\n", {u"a"_s}, u"Riga 2: più lunga"_s, 2},
        {"control character where the line may end", "a\r\n" + lunga + "\x01\r\n", {u"a"_s},
         u"Riga 2: il file contiene caratteri di controllo"_s, 2},
        {"control character", "a\r\nb\r\nc\x1B" "d\r\n", {u"a"_s, u"b"_s}, u"Riga 3: il file contiene caratteri di controllo"_s, 3},
        {"last line cut", "a\r\nb\x80", {u"a"_s, u"b€"_s}, u"Riga 2: il file è troncato"_s, 2},
        {"code page inside a long line", "0123456789abc\x80" "defghijklmnop\r\n", {u"0123456789abc€defghijklmnop"_s}, {}, 0},
        {"tabs inside a long line", "0123456789\tabcdefghij\tklmnopqrstuvwxyz\r\n",
         {u"0123456789\tabcdefghij\tklmnopqrstuvwxyz"_s}, {}, 0},
        {"control character inside a long line", "a\r\n0123456789abcde\x02" "fghijklmnop\r\n", {u"a"_s},
         u"Riga 2: il file contiene caratteri di controllo"_s, 2},
        {"empty", "", {}, {}, 0},
        // Short lines that read the same share one string: lines of the same length with the
        // same first and last byte, one after the other and in turn, each read as it is.
        {"short lines alike", "Linea\r\nLinea\r\nLxxxa\r\nLinea\r\nLxxxa\r\n\r\nab\r\n\r\nba\r\nab\r\n",
         {u"Linea"_s, u"Linea"_s, u"Lxxxa"_s, u"Linea"_s, u"Lxxxa"_s, QString(), u"ab"_s, QString(), u"ba"_s, u"ab"_s}, {}, 0},
        {"short lines at the edge", QByteArray(32, 'a') + "\r\n" + QByteArray(31, 'a') + "b\r\n" + QByteArray(32, 'a')
             + "\r\n" + QByteArray(33, 'a') + "\r\n" + QByteArray(32, 'a') + "\r\n",
         {QString(32, u'a'), QString(31, u'a') + u'b', QString(32, u'a'), QString(33, u'a'), QString(32, u'a')}, {}, 0},
        {"short lines and the code page", "OGGETTO\r\n\x80x\r\nOGGETTO\r\n\xE0x\r\n\x80x\r\n",
         {u"OGGETTO"_s, u"€x"_s, u"OGGETTO"_s, u"àx"_s, u"€x"_s}, {}, 0},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        QByteArray byte = c.byte;
        QBuffer buffer(&byte);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        const FileRighe letto = LeggiRighe(buffer);
        EXPECT_EQ(letto.righe, c.righe);
        EXPECT_TRUE(c.errore.isEmpty() ? letto.errore.isEmpty() : letto.errore.startsWith(c.errore))
            << letto.errore.toStdString();
        EXPECT_EQ(letto.riga, c.riga);
    }
}
