// The template-file format itself: the golden file read and written back, the header values,
// control characters, read -> write -> read on generated documents, and mutated files.
#include "FileModelloDiProva.h"

#include "DispatchComandi.h"
#include "LimitiValori.h"
#include "SelezioneOggetti.h"

#include <QImage>

using namespace ProvaFileModello;

namespace {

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

// Mutated golden files, and the same bytes as a paste and as a host's command: the reader
// never crashes, asks for names a bounded number of times, and whatever it accepts is a
// well-formed page list whose counts keep within their limits; a paste likewise; and the
// commands accepted, drawn, end. The found faults stand among the bases.
TEST(FileModelloFuzz, FileMutatiNonRomponoIlLettore)
{
    const QByteArray oro = LeggiDati(QStringLiteral("modello.qtz"));
    const auto con = [&oro](const char *tipo, const char *specifica) {
        return oro + "OGGETTO  : \r\n" + tipo + "\r\nSPECIFICA: \r\n" + specifica + "\r\n";
    };
    const QByteArray basi[] = {
        oro,
        LeggiDati(QStringLiteral("documento.qsz")),
        // placeholders of 10^18 and 10^9 characters (std::bad_alloc, 2 GiB)
        con("Campo Cliente", "|Campo=Nome|x1=1|y1=1|Altezza=10|NCar=1000000000000000000|"),
        con("Campo Cliente", "|Campo=Nome|x1=1|y1=1|Altezza=10|NCar=1000000000|"),
        // every object drawn 3 x 2147483647 times
        con("Array Etichette", "|NX=3|DX=70|NY=2147483647|DY=37|"),
        con("Impostazioni Righe", "|NRighexPagina=99999999999|Altezza=5|"),
        con("Polilinea", "|nVert=32767|x1=1|y1=1|x2=5|y2=5|"),
        // a paste holding the same
        "Pagina:2 Oggetto:Campo Cliente Specifica:|Campo=Nome|NCar=1000000000000000000| ",
        "Pagina:2 Oggetto:Array Etichette Specifica:|NX=3|DX=70|NY=2147483647|DY=37| ",
    };
    const int nBasi = int(sizeof basi / sizeof basi[0]);
    ScriptedPrompts risposte;
    Prompts::setInstance(&risposte);
    clsModStampa cls;
    QImage superficie(200, 200, QImage::Format_RGB32);
    // Each accepted command drawn as the preview draws it, and recorded as a host would.
    const auto disegna = [&](const QString &tipo, const QString &specifica) {
        cls.Anteprima(true);
        cls.AggiungiPagina();
        QString t = tipo, s = specifica;
        try {
            InstradaComando(cls, t, s, true);
        } catch (const ErroreQuadrel &) {
        }
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&superficie);
        t = tipo, s = specifica;
        try {
            InstradaComando(cls, t, s, true);
        } catch (const ErroreQuadrel &) {
        }
        cls.dati().UscitaSuStampante();
        risposte.messaggi.clear();
    };
    QRandomGenerator caso(28);
    int accettati = 0;
    const char inserti[] = {'\r', '\n', '|', '=', '\\', 'O', '\0', char(0xE8), ' '};
    for (int giro = 0; giro < 3000; ++giro) {
        QByteArray d = basi[giro % nBasi];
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
        // As a paste: what is accepted keeps within the limits, and is drawn.
        const OggettiAppunti a = LeggiAppunti(QString::fromLatin1(d), 1);
        for (const ClsComandi &c : a.oggetti) {
            EXPECT_FALSE(ValoreFuoriLimiti(c.NomeComando, c.StringaComando).has_value())
                << c.StringaComando.toStdString();
            disegna(c.NomeComando, c.StringaComando);
        }
        // As a host's command: the first line its kind, the rest its string.
        if (giro % 5 == 0) {
            const QString t = QString::fromLatin1(d.left(200));
            const qsizetype riga = t.indexOf(QLatin1Char('\n'));
            disegna(t.left(qMax<qsizetype>(riga, 0)).trimmed(), t.mid(riga + 1));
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
            for (const ClsComandi &c : p->Comandi) {
                EXPECT_TRUE(ComandoValido(c.NomeComando));
                EXPECT_FALSE(ValoreFuoriLimiti(c.NomeComando, c.StringaComando).has_value())
                    << c.StringaComando.toStdString();
                if (accettati % 10 == 1)
                    disegna(c.NomeComando, c.StringaComando);
            }
        }
    }
    Prompts::setInstance(nullptr);
    EXPECT_GT(accettati, 0);
}

} // namespace
