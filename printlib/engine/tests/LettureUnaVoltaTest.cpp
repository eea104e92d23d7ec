// A command string is read once for all the copies a label array or a row grid makes of it: the
// characters read while a page is drawn grow with the strings the page holds, never with the
// strings times the copies. Counted (characters read, texts drawn), never timed.
#include "AmbienteTest.h"
#include "DispatchComandi.h"
#include "DispositivoContatore.h"
#include "EstraiValore.h"
#include "LavoroPagina.h"
#include "LetturaStampa.h"
#include "MessaggioPagina.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <string>

#include <gtest/gtest.h>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

const QString Stile = u"Carattere=DejaVu Sans|Altezza=8|Col=0|Angolo=0|Grassetto=False|Sottolineato=False|"
                      u"Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|"_s;

class LettureUnaVolta : public ProvaStampa
{
protected:
    struct Misura
    {
        qint64 letti = 0;   // characters of command strings read
        qint64 testi = 0;   // texts given to the sheet, each by one call
        qint64 segmenti = 0; // segments and vertices given to the sheet
        qint64 stringhe = 0; // characters of the page's strings
        bool detto = false; // a box was shown
    };

    // Page 1 drawn as the preview draws it, on a sheet that counts.
    Misura Disegna()
    {
        Misura m;
        for (const ClsComandi &c : cls.dati().Pagina(1).Comandi)
            m.stringhe += c.StringaComando.size();
        prompts.messaggi.clear();
        DispositivoContatore foglio;
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&foglio);
        const qint64 prima = CaratteriLetti();
        EXPECT_TRUE(VisualizzaPaginaAnteprima(cls, 1));
        m.letti = CaratteriLetti() - prima;
        cls.dati().UscitaSuStampante();
        m.testi = foglio.motore.chiamateTesto;
        m.segmenti = foglio.motore.segmenti;
        m.detto = !prompts.messaggi.isEmpty();
        return m;
    }
};

// Text, extended text, data field, VAT line, barcode, dimension line, line, rectangle and
// polyline under a label array of 10 x 10, and a column field under a row grid of 60 rows, each string carrying an unused key of
// 2000 and of 40000 characters: the copies are drawn (each its texts), and the reading added by
// the longer key is a few times the 38000 characters it adds, not that times the copies.
TEST_F(LettureUnaVolta, CaratteriLettiControCopieDisegnate)
{
    const QString array = u"|NX=10|DX=20|NY=10|DY=25|"_s;
    const struct
    {
        const char *nome;
        QString tipo;
        QString specifica; // %1: the unused key's value
        QString contenitore; // the array or the grid
        qint64 testiPerCopia;
        qint64 copie; // the object itself, and what the array or the grid adds
    } casi[] = {
        {"testo", u"Testo"_s, u"|Testo=Lo|x1=5|y1=5|Z=%1|"_s + Stile + u"NCar=0|"_s, array, 1, 1 + 100},
        // NCar 0: nothing drawn, every copy read all the same.
        {"testo esteso NCar 0", u"Testo Esteso"_s, u"|Testo=abc def|x1=5|y1=5|Z=%1|"_s + Stile + u"Interlinea=4|NCar=0|"_s,
         array, 0, 1 + 100},
        // The unused key stands after Carattere: each line carries it.
        {"testo esteso a righe", u"Testo Esteso"_s,
         u"|Testo=abc def ghi|x1=5|y1=5|"_s + Stile + u"Z=%1|Interlinea=4|NCar=4|"_s, array, 3, 1 + 100},
        {"campo", u"Campo Cliente"_s, u"|Campo=Nome|x1=5|y1=5|Z=%1|"_s + Stile + u"NCar=10|"_s, array, 1, 1 + 100},
        {"riepilogo IVA", u"Riepilogo Imponibile IVA"_s, u"|IVA=22|x1=5|y1=5|Z=%1|"_s + Stile + u"NCar=10|"_s, array, 1,
         1 + 100},
        {"codice a barre", u"Codice a Barre"_s,
         u"|TipoCodice=EAN13|Campo=4006381333931|x1=5|y1=5|Z=%1|"_s + Stile + u"NCar=0|"_s, array, 1, 1 + 100},
        {"quota", u"Quota"_s,
         u"|Quota= 10 |x1=5|y1=5|x2=15|y2=5|Z=%1|ColLinea=0|Simbolo=Frecce|DimSimbolo=1|AngoloQuota=0|"
         u"Carattere=DejaVu Sans|Altezza=8|Col=0|"_s,
         array, 1, 1 + 100},
        // Shapes: their copies draw segments, no text.
        {"linea", u"Linea"_s, u"|x1=5|y1=5|x2=15|y2=8|Z=%1|Col=0|TipoCont=0|SpesCont=0|"_s, array, 0, 1 + 100},
        {"rettangolo", u"Rettangolo"_s,
         u"|x1=5|y1=5|x2=15|y2=5|x3=15|y3=9|x4=5|y4=9|Z=%1|Campitura=7|ColCamp=0|Col=0|TipoCont=0|SpesCont=0|"_s,
         array, 0, 1 + 100},
        {"polilinea", u"Polilinea"_s, u"|nVert=3|x1=5|y1=5|x2=10|y2=9|Z=%1|x3=15|y3=5|Col=0|TipoCont=0|SpesCont=0|"_s,
         array, 0, 1 + 100},
        // The unused key is field 5 of the column, among the 16 each row takes.
        {"colonna sotto la griglia", u"Campo Colonna"_s,
         u"|Campo=Quantita|x1=10|x2=40|Y=20|Z=%1|"_s + Stile + u"DX=2|NCar=10|"_s,
         u"|NRighexPagina=60|Altezza=4|Linee Orizzontali=NO|Linee Verticali=NO|"_s, 1, 1 + 59},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        Misura misure[2];
        for (int i = 0; i < 2; ++i) {
            const QString chiave(i == 0 ? 2000 : 40000, u'q');
            Registra({{c.tipo, c.specifica.arg(chiave)},
                      {c.contenitore.startsWith(u"|NX"_s) ? u"Array Etichette"_s : u"Impostazioni Righe"_s,
                       c.contenitore}});
            misure[i] = Disegna();
            EXPECT_FALSE(misure[i].detto) << prompts.ultimoTesto().toStdString();
            EXPECT_EQ(misure[i].testi, c.testiPerCopia * c.copie);
            if (c.testiPerCopia == 0 && c.tipo != u"Testo Esteso"_s) {
                EXPECT_GE(misure[i].segmenti, c.copie);
            }
        }
        EXPECT_EQ(misure[1].segmenti, misure[0].segmenti);
        const qint64 aggiunti = misure[1].stringhe - misure[0].stringhe;
        ASSERT_EQ(aggiunti, 38000);
        EXPECT_LE(misure[1].letti - misure[0].letti, 6 * aggiunti) << misure[0].letti << " " << misure[1].letti;
        // All of it: the page's strings a few times, and little for each copy.
        EXPECT_LE(misure[1].letti, 6 * misure[1].stringhe + 200 * c.copie) << misure[1].letti;
    }
}

// Texts that repeat (under a label array, down a row grid) or wrap (an extended text, a line for
// each character here, each line at its own height) with a good style, an unreadable one and an
// unreadable height: a good one draws every line of every copy; a bad one draws nothing and says
// so once, in one box, for the object, its copies and its lines alike. Either way the reading is a
// few times the page's strings and a little for each copy, not for each line.
TEST_F(LettureUnaVolta, StileGuastoDettoUnaVoltaPerCopia)
{
    const QString array = u"|NX=4|DX=40|NY=4|DY=40|"_s;
    const QString griglia = u"|NRighexPagina=30|Altezza=4|Linee Orizzontali=NO|Linee Verticali=NO|"_s;
    const QString esteso = u"|Testo=%1|x1=5|y1=5|"_s.arg(QString(60, u'x')) + Stile + u"Interlinea=0,1|NCar=1|"_s;
    const struct
    {
        const char *nome;
        QString tipo;
        QString specifica;
        QString contenitore; // the array or the grid, or nothing
        qint64 testiPerCopia;
        qint64 copie; // the object itself, and what the array or the grid adds
    } casi[] = {
        {"testo esteso", u"Testo Esteso"_s, esteso, QString(), 60, 1},
        {"testo esteso sotto l'array", u"Testo Esteso"_s, esteso, array, 60, 1 + 16},
        {"testo sotto l'array", u"Testo"_s, u"|Testo=Lo|x1=5|y1=5|"_s + Stile + u"NCar=0|"_s, array, 1, 1 + 16},
        {"campo sotto l'array", u"Campo Cliente"_s, u"|Campo=Nome|x1=5|y1=5|"_s + Stile + u"NCar=10|"_s, array, 1,
         1 + 16},
        {"colonna sotto la griglia", u"Campo Colonna"_s,
         u"|Campo=Quantita|x1=10|x2=40|Y=20|Z=0|"_s + Stile + u"DX=2|NCar=10|"_s, griglia, 1, 1 + 29},
    };
    const struct
    {
        const char *nome;
        QString da, a; // the style's change
        bool buono;
    } stili[] = {
        {"buono", QString(), QString(), true},
        {"stile illeggibile", u"Sottolineato=False|"_s, u"Sottolineato=False\u0082"_s, false},
        {"altezza illeggibile", u"Altezza=8|"_s, u"Altezza=otto|"_s, false},
    };
    for (const auto &c : casi)
        for (const auto &st : stili) {
            SCOPED_TRACE(std::string(c.nome) + ", " + st.nome);
            QString specifica = c.specifica;
            if (!st.buono) {
                ASSERT_TRUE(specifica.contains(st.da));
                specifica.replace(st.da, st.a);
            }
            QList<std::pair<QString, QString>> comandi = {{c.tipo, specifica}};
            if (!c.contenitore.isEmpty())
                comandi.append({c.contenitore == array ? u"Array Etichette"_s : u"Impostazioni Righe"_s, c.contenitore});
            Registra(comandi);
            const Misura m = Disegna();
            if (st.buono) {
                EXPECT_FALSE(m.detto) << prompts.ultimoTesto().toStdString();
                EXPECT_EQ(m.testi, c.testiPerCopia * c.copie);
            } else {
                EXPECT_EQ(m.testi, 0);
                ASSERT_EQ(prompts.messaggi.size(), 1) << prompts.ultimoTesto().toStdString();
                // The page's one message names the object, and the array or the grid once for all
                // its copies; neither a copy nor a line is told on its own.
                const QString detto = prompts.messaggi.first().testo;
                const int nominati = c.contenitore.isEmpty() ? 1 : 2;
                EXPECT_TRUE(detto.startsWith(IntestazionePagina(1, u"non disegnati"_s, nominati))) << detto.toStdString();
                QStringList attesi{u"comando 1 (%1): Tipo non corrispondente ("_s.arg(c.tipo)};
                if (!c.contenitore.isEmpty())
                    attesi << u"comando 2 (%1): Tipo non corrispondente ("_s.arg(
                        c.contenitore == array ? u"Array Etichette"_s : u"Impostazioni Righe"_s);
                const QStringList detti = ComandiNelMessaggio(detto);
                ASSERT_EQ(detti.size(), attesi.size()) << detto.toStdString();
                for (qsizetype i = 0; i < attesi.size(); ++i)
                    EXPECT_TRUE(detti.at(i).startsWith(attesi.at(i))) << detto.toStdString();
                EXPECT_EQ(detto.count(u"Tipo non corrispondente ("_s), nominati) << detto.toStdString();
            }
            EXPECT_LE(m.letti, 6 * m.stringhe + 400 * c.copie) << m.letti;
        }
}

// What a page reads is charged to the page's own budget: opened around the page, a budget with
// room for the reading counts every character read; one with room for the page's one text but
// not for the 4000 characters of its string stops the page before the text is drawn, and says so.
TEST_F(LettureUnaVolta, LetturaPagataDalBilancioDellaPagina)
{
    Registra({{u"Testo"_s, u"|Testo=Lo|x1=5|y1=5|Z=%1|"_s.arg(QString(4000, u'q')) + Stile + u"NCar=0|"_s}});
    {
        BilancioLavoro bilancio(100); // reading: 100 x 256 characters
        const Misura m = Disegna();
        EXPECT_FALSE(m.detto) << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(m.testi, 1);
        EXPECT_GT(m.letti, 4000);
        EXPECT_EQ(bilancio.letti(), m.letti);
    }
    {
        BilancioLavoro bilancio(10); // reading: 2560 characters, less than the string
        prompts.messaggi.clear();
        DispositivoContatore foglio;
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&foglio);
        EXPECT_FALSE(VisualizzaPaginaAnteprima(cls, 1));
        cls.dati().UscitaSuStampante();
        EXPECT_EQ(foglio.motore.chiamateTesto, 0);
        EXPECT_LE(bilancio.letti(), 10 * CaratteriLettiPerUnita);
        EXPECT_TRUE(prompts.ultimoTesto().contains(u"limite di lavoro"_s)) << prompts.ultimoTesto().toStdString();
    }
}

// Documents that read their strings again for every copy: two found by the fuzzing of whole
// documents (an extended text with NCar 0 under an array of 20 x 20; one of two letters among
// 2.6 KB of unused keys under one of 11 x 11) and a text of two letters with a key of 3000
// characters under one of 11 x 11; an extended text of 1276 lines each failing alike, each
// report writing the same line: their reading is a few times their size.
TEST_F(LettureUnaVolta, DocumentiTrovatiDalFuzzing)
{
    for (const char *nome : {"array_testo_esteso_ncar0.qsz", "array_testo_chiave_lunga.qsz",
                             "array_testo_semplice_chiave_lunga.qsz", "array_testo_esteso_righe_in_errore.qsz"}) {
        SCOPED_TRACE(nome);
        const QString percorso = QStringLiteral(TEST_DATA_DIR "/letture/") + QString::fromLatin1(nome);
        cls.Anteprima(true);
        ASSERT_TRUE(cls.ApriDocumento(percorso)) << prompts.ultimoTesto().toStdString();
        const Misura m = Disegna();
        // Only the last says something: the font style its lines cannot read.
        EXPECT_EQ(m.detto, QString::fromLatin1(nome).contains(u"errore"_s)) << prompts.ultimoTesto().toStdString();
        EXPECT_LE(m.letti, 8 * QFile(percorso).size()) << m.letti;
    }
}

// Found by the fuzzing of whole documents: an extended text of 1600 lines of a few different
// letters, whose style does not read, under an array of 11 x 11. Nothing is drawn; one box says so
// for the object and its 121 copies; the reading is a few times the document's size and the text
// of the box, which writes the line it reports.
TEST_F(LettureUnaVolta, StileGuastoSottoArrayTrovatoDalFuzzing)
{
    const QString percorso = QStringLiteral(TEST_DATA_DIR "/letture/array_testo_esteso_stile_in_errore.qsz");
    cls.Anteprima(true);
    ASSERT_TRUE(cls.ApriDocumento(percorso)) << prompts.ultimoTesto().toStdString();
    const Misura m = Disegna();
    EXPECT_EQ(m.testi, 0);
    EXPECT_EQ(prompts.messaggi.size(), 1);
    qint64 riferiti = 0;
    for (const auto &box : prompts.messaggi) {
        EXPECT_TRUE(box.testo.contains(u"Sottolineato=\"False\u201aBarrato=False\""_s)) << box.testo.toStdString();
        riferiti += box.testo.size();
    }
    EXPECT_LE(m.letti, 8 * QFile(percorso).size() + 2 * riferiti) << m.letti;
}

// A command that fails alike in every copy an array makes of it is told once for the command as
// stored, on every output: on screen once for the document in hand (a repaint tells nothing
// again), on the printer once in each print; the box writes the string as its first copy read it.
// Found by the fuzzing of whole documents: a text box (whose copies are given written out) with a
// style that does not read under an array of 20 x 20, each copy's report writing the copy's whole
// string out again.
TEST_F(LettureUnaVolta, ErroreDelleCopieDettoUnaVoltaPerUscita)
{
    const QString casella = u"|Valore=%1|x1687=%2|Campo=Nome|x1=10|y1=10|L=50|H=10|"_s.arg(QString(100, u'B'),
                                                                                         QString(700, u'B'))
        + QString(Stile).replace(u"Sottolineato=False|"_s, u"Sottolineato=FMing(for ISO10646)alse|"_s)
        + u"NCar=0|Allineamento=Sinistra|BordoSup=0|BordoInf=0|BordoSx=0|BordoDx=0|"_s;
    const QString array = u"|NX=20|DX=0,01|NY=20|DY=0,01|"_s;
    // Its reading with a style that reads: the copies are given written out, which their
    // renderers read; failing, they read hardly more than that (a few characters a copy, not a
    // copy's string written out again for a report).
    Registra({{u"Casella di Testo"_s, QString(casella).replace(u"FMing(for ISO10646)alse|"_s, u"False|"_s)},
              {u"Array Etichette"_s, array}});
    const Misura buona = Disegna();
    ASSERT_FALSE(buona.detto) << prompts.ultimoTesto().toStdString();
    Registra({{u"Casella di Testo"_s, casella}, {u"Array Etichette"_s, array}});
    const auto soloUno = [&](const char *dove) {
        SCOPED_TRACE(dove);
        ASSERT_EQ(prompts.messaggi.size(), 1) << prompts.ultimoTesto().toStdString();
        const QString &testo = prompts.messaggi.first().testo;
        // The page's one message: the box, and its array once for its 400 copies, each with what
        // the text renderer (which draws the box's text) could not read.
        EXPECT_TRUE(testo.startsWith(IntestazionePagina(1, dove == std::string("anteprima") ? u"non disegnati"_s
                                                                                             : u"non stampati"_s,
                                                        2)))
            << testo.toStdString();
        const QStringList detti = ComandiNelMessaggio(testo);
        ASSERT_EQ(detti.size(), 2) << testo.toStdString();
        EXPECT_TRUE(detti.at(0).startsWith(u"comando 1 (Casella di Testo): Tipo non corrispondente (Sottolineato="_s))
            << testo.toStdString();
        EXPECT_TRUE(detti.at(1).startsWith(u"comando 2 (Array Etichette): Tipo non corrispondente (Sottolineato="_s))
            << testo.toStdString();
        EXPECT_EQ(testo.count(u"Tipo non corrispondente ("_s), 2) << testo.toStdString();
        // The string as the first copy read it (the text written out), not the box's as stored.
        EXPECT_EQ(testo.count(u"\n  Specifica di Stampa: |Testo=BBB"_s), 2) << testo.toStdString();
        EXPECT_FALSE(testo.contains(u"Specifica di Stampa: |Valore="_s)) << testo.toStdString();
    };
    // On screen: once, and not again at a repaint.
    const Misura m = Disegna();
    soloUno("anteprima");
    EXPECT_LE(m.letti, buona.letti + 100 * 401) << m.letti << " " << buona.letti;
    Disegna();
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    // On the printer: once in each print.
    for (int stampa = 1; stampa <= 2; ++stampa) {
        prompts.messaggi.clear();
        EXPECT_TRUE(StampaPagine(cls, 1, 1));
        soloUno(stampa == 1 ? "prima stampa" : "seconda stampa");
    }
}

// A string read changed is read as that string written out: every key reader, the writers
// of one key and the report of an error agree with the string the changes would write.
TEST_F(LettureUnaVolta, LetturaCambiataComeLaStringaScritta)
{
    const QString s = u"lead|Testo=a=b|x1=1|y1=2|Carattere=Sans|x1=9|Col=255|Vuota=|Coda=senza barra"_s;
    LetturaComando base(s);
    {
        LetturaComando l(s);
        EXPECT_TRUE(l.Sostituisci(u"x1", u"15,00"_s));
        EXPECT_TRUE(l.Sostituisci(u"Testo", u"P"_s, u"Campo"_s));
        EXPECT_FALSE(l.Sostituisci(u"Manca", u"1"_s));
        const QString scritta = u"lead|Campo=P|x1=15,00|y1=2|Carattere=Sans|x1=9|Col=255|Vuota=|Coda=senza barra"_s;
        EXPECT_EQ(l.Testo(), scritta);
        EXPECT_EQ(ComandoLetto(s), scritta);
        for (const char *k : {"|Testo=", "|Campo=", "|x1=", "|y1=", "|Col=", "|Vuota=", "|Coda=", "|Carattere=",
                              "|Testo=a=", "Col="}) {
            SCOPED_TRACE(k);
            const QString chiave = QString::fromLatin1(k);
            EXPECT_EQ(clsEstrai_Valore(chiave, s), clsEstrai_Valore(chiave, scritta));
            EXPECT_EQ(clsEstrai_Valore(chiave, s).isNull(), clsEstrai_Valore(chiave, scritta).isNull());
            EXPECT_EQ(NumeroChiave(chiave, s), NumeroChiave(chiave, scritta));
        }
        // Written to, it is written out first.
        QString copia = s;
        ASSERT_TRUE(ScriviValoreChiave(copia, u"|y1="_s, u"7"_s));
        EXPECT_EQ(copia, u"lead|Campo=P|x1=15,00|y1=7|Carattere=Sans|x1=9|Col=255|Vuota=|Coda=senza barra"_s);
        {
            // A line of an extended text: three fields before the string from Carattere on.
            LetturaComando riga(s);
            ASSERT_TRUE(riga.DalCampo(u"Carattere"));
            riga.Anteponi(u"Testo"_s, u"riga"_s);
            riga.Anteponi(u"x1"_s, u"3,00"_s);
            EXPECT_EQ(ComandoLetto(s), u"|Testo=riga|x1=3,00|Carattere=Sans|x1=9|Col=255|Vuota=|Coda=senza barra"_s);
            EXPECT_EQ(clsEstrai_Valore(u"|x1="_s, s), u"3,00"_s);
            EXPECT_TRUE(clsEstrai_Valore(u"|y1="_s, s).isNull());
            EXPECT_TRUE(clsEstrai_Valore(u"|Campo="_s, s).isNull());
        }
        EXPECT_EQ(clsEstrai_Valore(u"|x1="_s, s), u"15,00"_s);
    }
    // The reading as it stands: the string itself.
    EXPECT_TRUE(base.Invariata());
    EXPECT_EQ(ComandoLetto(s), s);
    EXPECT_EQ(clsEstrai_Valore(u"|x1="_s, s), u"1"_s);
    {
        // Positional fields 1..3 of a row, field 2 moved.
        LetturaComando riga(s);
        riga.SoloCampi(1, 3);
        riga.SostituisciCampo(2, u"Y"_s, u"4,00"_s);
        EXPECT_EQ(riga.Testo(), u"|Testo=a=b|Y=4,00|y1=2|"_s);
        EXPECT_TRUE(clsEstrai_Valore(u"|x1="_s, s).isNull());
        EXPECT_EQ(clsEstrai_Valore(u"|Y="_s, s), u"4,00"_s);
    }
}


// The points of a polygon come from the reading in force: as the string stands (from the fields
// its index holds), moved for a label array's copy, changed, and as it stands again once those
// readings end. A string read as it stands costs the characters of its vertex fields written out
// ("|x1=1,5|y1=2|x3=5|y3=6|", 23), after one walk of the string itself for its index.
TEST(LetturePoligono, PuntiDellaLetturaInVigore)
{
    const QString s = u"|nVert=3|x1=1,5|y1=2|x3=5|Col=0|y3=6|x1=99|"_s;
    const QList<QPointF> propri = {{1.5, 2.0}, {0.0, 0.0}, {5.0, 6.0}}; // vertex 2 missing: at the origin
    EXPECT_EQ(PuntiPoligono(s, 3), propri);
    MemoriaLetture memoria;
    LetturaComando base(s, true);
    qint64 prima = CaratteriLetti();
    EXPECT_EQ(PuntiPoligono(s, 3), propri);
    EXPECT_EQ(CaratteriLetti() - prima, s.size() + 23);
    prima = CaratteriLetti();
    EXPECT_EQ(PuntiPoligono(s, 3), propri);
    EXPECT_EQ(CaratteriLetti() - prima, 23);
    EXPECT_EQ(PuntiPoligono(s, 1), QList<QPointF>{QPointF(1.5, 2.0)});
    {
        LetturaComando copia(s);
        copia.SpostaPunti(3, 10.0, 20.0);
        EXPECT_EQ(PuntiPoligono(s, 3), (QList<QPointF>{{11.5, 22.0}, {0.0, 0.0}, {15.0, 26.0}}));
    }
    EXPECT_EQ(PuntiPoligono(s, 3), propri);
    {
        LetturaComando cambiata(s);
        ASSERT_TRUE(cambiata.Sostituisci(u"y3", u"7,25"_s));
        EXPECT_EQ(PuntiPoligono(s, 3), (QList<QPointF>{{1.5, 2.0}, {0.0, 0.0}, {5.0, 7.25}}));
    }
    EXPECT_EQ(PuntiPoligono(s, 3), propri);
    // Another string made from it, read while the first one's index is kept.
    QString altra = s;
    altra.replace(u"x3=5|"_s, u"x3=8|"_s);
    LetturaComando seconda(altra, true);
    EXPECT_EQ(PuntiPoligono(altra, 3), (QList<QPointF>{{1.5, 2.0}, {0.0, 0.0}, {8.0, 6.0}}));
    // An unreadable value is named, as it stands and as read.
    const QString guasta = u"|x1=1|y1=due|"_s;
    std::pair<QString, QString> illeggibile;
    EXPECT_TRUE(PuntiPoligono(guasta, 1, &illeggibile).isEmpty());
    EXPECT_EQ(illeggibile, std::make_pair(u"|y1="_s, u"due"_s));
    LetturaComando letta(guasta);
    illeggibile = {};
    EXPECT_TRUE(PuntiPoligono(guasta, 1, &illeggibile).isEmpty());
    EXPECT_EQ(illeggibile, std::make_pair(u"|y1="_s, u"due"_s));
}

// A polygon's vertex fields in any order, a vertex given twice (the first counts) and vertices
// with one key only, few and many of them: each index once, by increasing index, each value
// where it stands.
TEST(LetturePoligono, VerticiInOgniOrdine)
{
    for (const int n : {3, 16, 17, 40}) {
        SCOPED_TRACE(n);
        // From the last vertex down: x<k>=<k>,5 and y<k>=-<k>; vertices 2 and n (the first
        // given) given again after the others, with other values; vertex 1 with its x only.
        QString s = u"|nVert=%1|"_s.arg(n);
        for (int k = n; k >= 2; --k)
            s += u"x%1=%1,5|Col=0|y%1=-%1|"_s.arg(k);
        s += u"x2=99|y2=98|x%1=77|y%1=76|x1=1,5|"_s.arg(n);
        const QList<VerticeComando> vertici = VerticiComando(s, n);
        ASSERT_EQ(vertici.size(), n);
        for (int k = 1; k <= n; ++k) {
            const VerticeComando &v = vertici.at(k - 1);
            EXPECT_EQ(v.k, k);
            EXPECT_EQ(s.mid(v.inizioX, v.lunghezzaX), u"%1,5"_s.arg(k));
            if (k == 1)
                EXPECT_EQ(v.inizioY, -1);
            else
                EXPECT_EQ(s.mid(v.inizioY, v.lunghezzaY), u"-%1"_s.arg(k));
        }
        EXPECT_EQ(VerticiComando(s, n - 1).size(), n - 1);
    }
}

// How many points a polygon draws, counted without making them: one a vertex the string holds,
// one for each run of vertices it lacks; and reading them costs what making them costs, the
// string as it stands, read through an index, moved for a copy or changed.
TEST(LetturePoligono, NumeroDeiPuntiSenzaFarli)
{
    const struct
    {
        QString s;
        qint32 n;
        qsizetype punti;
    } casi[] = {
        {u"|nVert=3|x1=1,5|y1=2|x3=5|Col=0|y3=6|x1=99|"_s, 3, 3}, // 1, the missing 2, 3
        {u"|nVert=3|x1=1,5|y1=2|x3=5|Col=0|y3=6|x1=99|"_s, 5, 4}, // and the missing 4 and 5
        {u"|nVert=3|x1=1,5|y1=2|x3=5|Col=0|y3=6|x1=99|"_s, 1, 1},
        {u"|x2=1|y2=1|"_s, 3, 3},
        {u"|Col=0|"_s, 4, 1},
        {u"|x1=uno|y1=2|x2=3|y2=4|"_s, 2, 2}, // an unreadable value reads 0
        {u"|x3=1|y3=1|x1=2|y1=2|"_s, 3, 3},
        {u"|x1=1|y1=1|"_s, 0, 0},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.s.toStdString() + " n=" + std::to_string(c.n));
        // Alone, then through readings in force, each made anew for each of the two.
        const std::function<void(const QString &, const std::function<void()> &)> modi[] = {
            [](const QString &, const std::function<void()> &f) { f(); },
            [](const QString &s, const std::function<void()> &f) {
                LetturaComando l(s);
                f();
            },
            [](const QString &s, const std::function<void()> &f) {
                LetturaComando l(s);
                l.SpostaPunti(2, 1.0, 1.0);
                f();
            },
            [](const QString &s, const std::function<void()> &f) {
                LetturaComando l(s);
                l.Anteponi(u"Col"_s, u"1"_s);
                f();
            },
        };
        for (const auto &modo : modi) {
            qint64 letti = 0, lettiPunti = 0;
            qsizetype numero = -1, punti = -1;
            modo(c.s, [&] {
                const qint64 prima = CaratteriLetti();
                numero = NumeroPuntiPoligono(c.s, c.n);
                letti = CaratteriLetti() - prima;
            });
            modo(c.s, [&] {
                const qint64 prima = CaratteriLetti();
                punti = PuntiPoligono(c.s, c.n).size();
                lettiPunti = CaratteriLetti() - prima;
            });
            EXPECT_EQ(numero, c.punti);
            EXPECT_EQ(punti, c.punti);
            EXPECT_EQ(letti, lettiPunti);
        }
    }
}

} // namespace
