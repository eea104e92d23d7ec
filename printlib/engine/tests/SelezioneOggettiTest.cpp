// The selection on a page (pick, window, crossing, stretch, all), the clipboard between
// documents, and the class's editing verbs with the points of each call.
#include "AmbienteTest.h"
#include "EstraiValore.h"
#include "SelezioneOggetti.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>

namespace {

// 2 mm a character, 5 mm high: boxes that the test can reckon.
QSizeF MisuraFissa(const QString &, double, bool, const QString &t)
{
    // Font, height and flag are ignored, so boxes follow from the text alone: "abcde" is 10 by 5
    // mm and "<Prezzo>" is 16 by 5.
    return {2.0 * t.size(), 5.0};
}

// The cases below name these commands by index. Order matters: a pick over the two overlapping
// lines takes the earlier one.
ClsPagina PaginaNota()
{
    ClsPagina p;
    const auto c = [&](const char *t, const char *s) {
        p.Comandi.append(ClsComandi(QString::fromUtf8(t), QString::fromUtf8(s)));
    };
    c("Linea", "|x1=0|y1=0|x2=100|y2=0|");                               // 0
    c("Linea", "|x1=0|y1=0|x2=100|y2=0|");                               // 1, over line 0
    c("Cerchio", "|x1=50|y1=50|x2=60|y2=50|");                           // 2, radius 10
    // Numbers are written with a comma, as the stored strings are. The third point is the arc's
    // middle at 45 degrees on the radius-10 circle: 150 + 7.071 and 50 - 7.071.
    c("Arco", "|x1=160|y1=50|x2=150|y2=40|x3=157,071|y3=42,929|");       // 3, upper-right quarter about (150, 50)
    c("Testo", "|x1=10|y1=100|Testo=abcde|Carattere=Arial|Altezza=10|"); // 4, box 10..20 x 100..105
    c("Testo", "|x1=10|y1=100|Testo=(c) Copyright|Carattere=Arial|Altezza=10|");  // 5, locked
    // y1 is 0 while Y is 150. The field is placed at Y, so a pick near the sheet's top must find
    // nothing.
    c("Campo Colonna Prezzo", "|x1=10|Y=150|y1=0|Campo=Prezzo|NCar=8|");          // 6, "<Prezzo>": 10..26 x 150..155
    c("Rettangolo", "|x1=200|y1=200|x2=220|y2=200|x3=220|y3=220|x4=200|y4=220|"); // 7
    return p;
}

// Indices whose state reads "Selezionato". Comparing sets makes the order in which objects were
// marked irrelevant.
std::set<int> Selezionati(const ClsPagina &p)
{
    std::set<int> s;
    for (qsizetype i = 0; i < p.Comandi.size(); ++i)
        if (p.Comandi.at(i).StatoComando == QLatin1String("Selezionato"))
            s.insert(int(i));
    return s;
}

// One row of the table below. In a pick, y2 is unused, and attesi holds the indices that must end
// up selected.
struct CasoSelezione
{
    const char *nota;
    char modo;            // 'O' pick, 'F' whole inside, 'I' crossing
    float x1, y1, x2, y2; // pick: centre and radius in x2
    std::set<int> attesi;
};

// clang-format off
const CasoSelezione CasiSelezione[] = {
    {"pick on the two lines: the earlier one", 'O', 50, 0.5f, 1, 0, {0}},
    {"pick inside the circle, away from its rim and centre: nothing", 'O', 53, 50, 1, 0, {}},
    {"pick at the circle's centre (concentric circles meet)", 'O', 50, 50, 1, 0, {2}},
    {"pick on the circle's rim", 'O', 60.5f, 50, 1, 0, {2}},
    {"pick on the arc", 'O', 157, 43, 1, 0, {3}},
    {"pick on the arc's circle but off the arc", 'O', 143, 57, 1, 0, {}},
    {"pick on the text box (the locked text there is never taken)", 'O', 15, 102, 1, 0, {4}},
    {"pick a column field at its Y", 'O', 12, 152, 1, 0, {6}},
    {"pick a column field near the sheet's top: nothing", 'O', 12, 3, 1, 0, {}},
    {"pick a rectangle's side", 'O', 210, 200.5f, 1, 0, {7}},
    {"whole inside: the circle's centre but not its rim", 'F', 35, 35, 55, 55, {}},
    {"whole inside: the circle, corners in any order", 'F', 70, 70, 39, 39, {2}},
    {"whole inside: the arc's three points", 'F', 145, 35, 165, 55, {3}},
    {"whole inside: one end of the arc outside", 'F', 155, 35, 165, 55, {}},
    {"whole inside: lines, text and column field", 'F', -1, -1, 101, 160, {0, 1, 2, 4, 6}},
    {"crossing: the circle crossing the window", 'I', 35, 35, 55, 55, {2}},
    {"crossing: the text box's corner", 'I', 18, 103, 30, 120, {4}},
    {"crossing: the column field's box only at its Y", 'I', 20, 154, 22, 170, {6}},
    {"crossing: nothing in an empty place", 'I', 300, 300, 310, 310, {}},
};
// clang-format on

} // namespace

// Each case runs on a fresh copy of the page, so marks left by one case never reach the next.
TEST(SelezioneOggetti, ModiDiSelezioneSuUnaPaginaNota)
{
    for (const CasoSelezione &c : CasiSelezione) {
        SCOPED_TRACE(c.nota);
        ClsPagina p = PaginaNota();
        int evidenziati = 0;
        // Counts the highlight calls, so the test can check that each newly selected object is
        // highlighted exactly once.
        const EvidenziaComando conta = [&](const ClsComandi &) { ++evidenziati; };
        int n = 0;
        if (c.modo == 'O')
            n = SelezionaOggetto(p, c.x1, c.y1, c.x2, MisuraFissa, conta);
        else if (c.modo == 'F')
            n = SelezionaFinestra(p, c.x1, c.y1, c.x2, c.y2, MisuraFissa, conta);
        else
            n = SelezionaIntersezione(p, c.x1, c.y1, c.x2, c.y2, MisuraFissa, conta);
        EXPECT_EQ(Selezionati(p), c.attesi);
        EXPECT_EQ(n, int(c.attesi.size()));
        EXPECT_EQ(evidenziati, n);
    }
}

// A polygon's vertices are read in one walk over its string, whichever way it is selected:
// selecting a polygon of thousands of vertices reads a few times its length, never once per
// vertex; and the stretch still marks each vertex by its own number.
TEST(SelezioneOggetti, PoligonoLettoInUnaPassata)
{
    // The first n vertices lie at x = 10 + k % 50 and y = 10 + k % 70, inside 10..59 by 10..79.
    // Vertex 1 is (11, 11), under the pick at 11, 11 and inside the 5..15 crossing window.
    constexpr int n = 2000;
    QString vertici;
    for (int k = 1; k <= n; ++k)
        vertici += QStringLiteral("x%1=%2|y%1=%3|").arg(k).arg(10 + k % 50).arg(10 + k % 70);
    // The window holds every vertex but the last, at (200, 200).
    vertici += QStringLiteral("x%1=200|y%1=200|").arg(n + 1);
    // nVert counts the extra vertex at (200, 200) too, so it is 2001.
    const QString s = QStringLiteral("|nVert=%1|").arg(n + 1) + vertici + QStringLiteral("Col=0|");
    const struct
    {
        const char *modo;
        std::function<int(ClsPagina &)> seleziona;
        int attesi;
    } modi[] = {
        {"pick on a side", [](ClsPagina &p) { return SelezionaOggetto(p, 11, 11, 1, MisuraFissa); }, 1},
        {"pick away from it", [](ClsPagina &p) { return SelezionaOggetto(p, 150, 20, 1, MisuraFissa); }, 0},
        {"whole inside", [](ClsPagina &p) { return SelezionaFinestra(p, 0, 0, 300, 300, MisuraFissa); }, 1},
        {"whole inside, the last vertex out",
         [](ClsPagina &p) { return SelezionaFinestra(p, 0, 0, 100, 100, MisuraFissa); }, 0},
        {"crossing", [](ClsPagina &p) { return SelezionaIntersezione(p, 5, 5, 15, 15, MisuraFissa); }, 1},
        {"stretch", [](ClsPagina &p) { return SelezionaIntersezioneStira(p, 0, 0, 100, 100); }, 1},
    };
    // Both kinds share the same string, so an open and a closed polygon go through every selection
    // mode alike.
    for (const char *tipo : {"Polilinea", "Superficie"})
        for (const auto &m : modi) {
            SCOPED_TRACE(std::string(tipo) + ": " + m.modo);
            ClsPagina p;
            p.Comandi.append(ClsComandi(QString::fromLatin1(tipo), s));
            // The counter is read before and after, so only the characters read by this one
            // selection are measured. The limit is twenty times the string's length.
            const qint64 prima = CaratteriLetti();
            EXPECT_EQ(m.seleziona(p), m.attesi);
            const qint64 letti = CaratteriLetti() - prima;
            EXPECT_LE(letti, 20LL * s.size()) << letti;
            // The stretch window 0..100 holds vertices 1 to n but not n + 1, which lies at 200,
            // 200.
            if (std::string(m.modo) == "stretch") {
                EXPECT_TRUE(p.Comandi[0].VerticeSel(1));
                EXPECT_TRUE(p.Comandi[0].VerticeSel(n));
                EXPECT_FALSE(p.Comandi[0].VerticeSel(n + 1));
            }
        }
}

TEST(SelezioneOggetti, PickSuccessiviTuttoStiraEAnnulla)
{
    ClsPagina p = PaginaNota();
    // Two lines under the pick circle: one per click, then nothing more.
    EXPECT_EQ(SelezionaOggetto(p, 50, 0, 1, MisuraFissa), 1);
    EXPECT_EQ(SelezionaOggetto(p, 50, 0, 1, MisuraFissa), 1);
    EXPECT_EQ(SelezionaOggetto(p, 50, 0, 1, MisuraFissa), 0);
    EXPECT_EQ(Selezionati(p), (std::set<int>{0, 1}));
    // Everything but the locked text; the two already selected are not counted again.
    EXPECT_EQ(SelezionaTutto(p), 5);
    EXPECT_EQ(Selezionati(p), (std::set<int>{0, 1, 2, 3, 4, 6, 7}));

    AnnullaSelezione(p);
    EXPECT_TRUE(Selezionati(p).empty());
    // Stretch: the rectangle's third corner alone is marked.
    EXPECT_EQ(SelezionaIntersezioneStira(p, 225, 225, 215, 215), 1);
    EXPECT_EQ(Selezionati(p), std::set<int>{7});
    const ClsComandi &r = p.Comandi.at(7);
    EXPECT_EQ(r.nvert(), 4);
    EXPECT_TRUE(r.VerticeSel(3));
    EXPECT_FALSE(r.VerticeSel(1) || r.VerticeSel(2) || r.VerticeSel(4));
    AnnullaSelezione(p);
    // Clearing the selection clears the vertex marks as well as the state.
    EXPECT_FALSE(p.Comandi.at(7).VerticeSel(3));
}

TEST(SelezioneOggetti, TestoMostratoDeiCampiEDeiCodici)
{
    // The length counts the angle brackets. 10 pads the name with two underscores, 6 cuts it to
    // four letters, and 2 leaves it whole, as the negative and NaN lengths below also do.
    EXPECT_EQ(SegnapostoCampo(QStringLiteral("Prezzo"), 10), QStringLiteral("<Prezzo__>"));
    EXPECT_EQ(SegnapostoCampo(QStringLiteral("Prezzo"), 6), QStringLiteral("<Prez>"));
    EXPECT_EQ(SegnapostoCampo(QStringLiteral("Prezzo"), 2), QStringLiteral("<Prezzo>"));
    // A length beyond any int is bounded first: the placeholder never grows past the count limit.
    EXPECT_EQ(SegnapostoCampo(QStringLiteral("Prezzo"), 1e12).size(), 32767);
    EXPECT_EQ(SegnapostoCampo(QStringLiteral("Prezzo"), -1e12), QStringLiteral("<Prezzo>"));
    EXPECT_EQ(SegnapostoCampo(QStringLiteral("Prezzo"), std::numeric_limits<double>::quiet_NaN()),
              QStringLiteral("<Prezzo>"));
    EXPECT_EQ(TestoMostrato(QStringLiteral("Riepilogo Imponibile IVA"), QStringLiteral("|IVA=22|NCar=12|")),
              QStringLiteral("<Impon22%__>")); // as the summary draws it
    EXPECT_EQ(TestoMostrato(QStringLiteral("IdCarcassa"), QStringLiteral("|NCaratteri=(3,7)|")),
              QStringLiteral("00000"));
    // An EAN-13 is measured by its encoded text: wider in the bar face than the bare digits.
    const QString ean =
        TestoMostrato(QStringLiteral("Codice a Barre"), QStringLiteral("|Campo=400638133393|TipoCodice=EAN13|"));
    // Twelve digits give sixteen characters of the bar face; seven digits of EAN8 give eleven.
    EXPECT_EQ(ean.size(), 16);
    const QString ean8 =
        TestoMostrato(QStringLiteral("Codice a Barre"), QStringLiteral("|Campo=9638507|TipoCodice=EAN8|"));
    EXPECT_EQ(ean8.size(), 11);
    const double l13 = MisuraTestoCarta(QStringLiteral("Barre EAN"), 20, false, ean).width();
    const double l8 = MisuraTestoCarta(QStringLiteral("Barre EAN"), 20, false, ean8).width();
    EXPECT_GT(l8, 0.0);
    EXPECT_GT(l13, l8 * 1.3); // 95 against 67 modules of bars
    // A field that is not digits is measured as the placeholder it draws: the symbol's size.
    for (const char *tipo : {"EAN13", "EAN8", "UPC-A", "UPC-E"}) {
        SCOPED_TRACE(tipo);
        const QString cifre = TestoMostrato(QStringLiteral("Codice a Barre"),
                                            QStringLiteral("|Campo=1|TipoCodice=%1|").arg(QLatin1String(tipo)));
        const QString nome = TestoMostrato(QStringLiteral("Codice a Barre"),
                                           QStringLiteral("|Campo=Articolo|TipoCodice=%1|").arg(QLatin1String(tipo)));
        EXPECT_FALSE(nome.isEmpty());
        // A lone digit and a word both give the same size, so the measure does not follow the
        // field's own text.
        EXPECT_EQ(MisuraTestoCarta(QStringLiteral("Barre EAN"), 20, false, nome),
                  MisuraTestoCarta(QStringLiteral("Barre EAN"), 20, false, cifre));
    }
    // Code39 is shown as its bare text.
    EXPECT_EQ(TestoMostrato(QStringLiteral("Codice a Barre"), QStringLiteral("|Campo=ABC|TipoCodice=Code39|")),
              QStringLiteral("ABC"));
}

TEST(SelezioneOggetti, AppuntiNonConformiNonAggiungonoNulla)
{
    struct Caso
    {
        const char *testo;
        const char *errore; // prefix of the message, "" when accepted
        int oggetti;
    };
    // clang-format off
    const Caso casi[] = {
        {"Pagina:2 Oggetto:Linea Specifica:|x1=1| Oggetto:Testo Specifica:|Testo=a b|", "", 2},
        {"   ", "Appunti Vuoti", 0},
        {"just some text from another program", "Appunti non conformi. Manca N.Pagina", 0},
        {"Pagina:x Oggetto:Linea Specifica:|x1=1| ", "Appunti non conformi. Manca Numero Pagina", 0},
        {"Pagina:3 Oggetto:Linea Specifica:|x1=1| ", "Impossibile Incollare i dati copiati nella stessa pagina: 3", 0},
        {"Pagina:2 Oggetto:Linea Specifica:|x1=1| Oggetto:Razzo Specifica:|x1=1| ", "Appunti non conformi. Oggetto non riconosciuto: Razzo", 0},
        {"Pagina:2 Oggetto:Linea Specifica:x1=1 ", "Appunti non conformi. Specifica non valida", 0},
        {"Pagina:2 Oggetto:Linea Oggetto:Testo", "Appunti non conformi. Oggetto non riconosciuto", 0},
        {"Pagina:2", "", 0},
        // counts no dialog takes: the whole paste is refused, naming the value
        {"Pagina:2 Oggetto:Linea Specifica:|x1=1| Oggetto:Campo Cliente Specifica:|Campo=Nome|NCar=1000000000000000000| ", "Appunti non conformi. Overflow: NCar=1000000000000000000 supera il limite di 32767. Oggetto: Campo Cliente", 0},
        {"Pagina:2 Oggetto:Array Etichette Specifica:|NX=3|DX=70|NY=2147483647|DY=37| ", "Appunti non conformi. Overflow: NY=2147483647", 0},
        {"Pagina:2 Oggetto:Impostazioni Righe Specifica:|NRighexPagina=32767|Altezza=5| ", "", 1},
    };
    // clang-format on
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        // The pasting page is 3, so data copied from page 3 is refused.
        const OggettiAppunti a = LeggiAppunti(QString::fromUtf8(c.testo), 3);
        if (*c.errore) {
            EXPECT_TRUE(a.errore.startsWith(QString::fromUtf8(c.errore))) << a.errore.toStdString();
        }
        // The error is empty exactly when the case expects acceptance. A bare "Pagina:2" is
        // accepted with no objects.
        EXPECT_EQ(a.errore.isEmpty(), *c.errore == 0);
        EXPECT_EQ(a.oggetti.size(), c.oggetti);
    }
}

TEST(SelezioneOggetti, AppuntiTraDueDocumenti)
{
    // Messages go to the scripted prompts so the test can read them. The instance is reset at the
    // end so later code does not reach this local.
    ScriptedPrompts prompts;
    Prompts::setInstance(&prompts);
    const QString linea = QStringLiteral("|x1=1|y1=2|x2=3|y2=4|Col=0|");
    const QString testo = QStringLiteral("|x1=5|y1=6|Testo=a b|Carattere=Arial|Altezza=10|");

    // Document a has a circle on page 1, and a line and a text on page 2.
    clsModStampa a;
    a.Anteprima(true);
    a.AggiungiClasseComando(QStringLiteral("Cerchio"), QStringLiteral("|x1=9|y1=9|x2=10|y2=9|"));
    a.NewPage();
    a.AggiungiClasseComando(QStringLiteral("Linea"), linea);
    a.AggiungiClasseComando(QStringLiteral("Testo"), testo);
    {
        ConFinestraFinta f(2, [](clsModStampa &c) {
            // selezAll returns 2, so the callback works on page 2, where the line and the text
            // are.
            EXPECT_EQ(c.selezAll(), 2);
            c.CopiaInAppunti();
            c.IncollaAppunti(); // onto the page it came from: refused
        });
        a.EndDoc();
    }
    ASSERT_GE(prompts.messaggi.size(), 2);
    EXPECT_EQ(prompts.messaggi.at(0).testo, QStringLiteral("N=2 Oggetti copiati negli appunti"));
    EXPECT_EQ(prompts.messaggi.at(1).testo,
              QStringLiteral("Impossibile Incollare i dati copiati nella stessa pagina: 2"));
    // Each copied object is written as "Oggetto:<kind> Specifica:<string>" followed by a space,
    // after a "Pagina:<n>" header.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Pagina:2 Oggetto:Linea Specifica:") + linea + QStringLiteral(" Oggetto:Testo Specifica:")
                  + testo + QLatin1Char(' '));

    clsModStampa b;
    b.Anteprima(true);
    b.AggiungiClasseComando(QStringLiteral("Linea"), QStringLiteral("|x1=0|y1=0|x2=0|y2=0|"));
    {
        ConFinestraFinta f(1, [](clsModStampa &c) { c.IncollaAppunti(); });
        b.EndDoc();
    }
    // The pasted objects follow b's own line, at indices 1 and 2.
    const ClsPagina &p = b.dati().Pagina(1);
    ASSERT_EQ(p.Comandi.size(), 3);
    EXPECT_EQ(p.Comandi.at(1).NomeComando, QStringLiteral("Linea"));
    EXPECT_EQ(p.Comandi.at(1).StringaComando, linea);
    EXPECT_EQ(p.Comandi.at(2).StringaComando, testo); // the last one up to its closing bar
    // Pasted commands are added without a selection state.
    EXPECT_TRUE(p.Comandi.at(2).StatoComando.isEmpty());

    // Foreign text: nothing added, the user told.
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Pagina:1 Oggetto:Linea Specifica:|x1=1| Oggetto:Razzo Specifica:|a=1| "));
    const qsizetype messaggi = prompts.messaggi.size();
    {
        ConFinestraFinta f(1, [](clsModStampa &c) { c.IncollaAppunti(); });
        b.EndDoc();
    }
    // A single unknown kind refuses the whole paste, so even the valid line is not added.
    EXPECT_EQ(b.dati().Pagina(1).Comandi.size(), 3);
    // Exactly one message, titled "Incolla".
    ASSERT_EQ(prompts.messaggi.size(), messaggi + 1);
    EXPECT_EQ(prompts.messaggi.last().titolo, QStringLiteral("Incolla"));
    Prompts::setInstance(nullptr);
}

// The class's editing verbs work with the points each call is given: two documents edited
// in turn with different points do not share them.
TEST(SelezioneOggetti, VerbiDellaClasseConIPuntiDellaChiamata)
{
    // Moves everything on the page through the verb calls for each family of commands, then clears
    // the states. The shift is the second point minus the first.
    const auto sposta = [](clsModStampa &c, const PuntiModifica &punti) {
        c.selezAll();
        QString verbo = QStringLiteral("Sposta");
        c.eseguiComandoModifica_su_SupRetCerch(verbo, punti);
        c.eseguiComandoModifica_su_PolArcLin(verbo, punti);
        c.eseguiComandoModifica_su_Testi(verbo, punti);
        c.AnnullaStatoComandi();
    };
    clsModStampa a, b;
    for (clsModStampa *c : {&a, &b}) {
        c->Anteprima(true);
        c->AggiungiClasseComando(QStringLiteral("Linea"), QStringLiteral("|x1=10|y1=10|x2=20|y2=10|"));
        c->AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|x1=5|y1=5|Testo=a|"));
    }
    {
        // {0, 0, 10, 5} shifts by (10, 5), so the line's 10, 10 becomes 20, 15 and the text's 5, 5
        // becomes 15, 10.
        ConFinestraFinta f(1, [&](clsModStampa &c) { sposta(c, PuntiModifica{0, 0, 10, 5}); });
        a.EndDoc();
    }
    {
        // {3, 3, 1, 1} shifts by (-2, -2), so 10 becomes 8 and 5 becomes 3.
        ConFinestraFinta f(1, [&](clsModStampa &c) { sposta(c, PuntiModifica{3, 3, 1, 1}); });
        b.EndDoc();
    }
    // Moved coordinates are rewritten with three decimals and a comma. Other keys, such as Testo,
    // stay as they were.
    EXPECT_EQ(a.dati().Pagina(1).Comandi.at(0).StringaComando,
              QStringLiteral("|x1=20,000|y1=15,000|x2=30,000|y2=15,000|"));
    EXPECT_EQ(a.dati().Pagina(1).Comandi.at(1).StringaComando, QStringLiteral("|x1=15,000|y1=10,000|Testo=a|"));
    EXPECT_EQ(b.dati().Pagina(1).Comandi.at(0).StringaComando,
              QStringLiteral("|x1=8,000|y1=8,000|x2=18,000|y2=8,000|"));
    EXPECT_EQ(b.dati().Pagina(1).Comandi.at(1).StringaComando, QStringLiteral("|x1=3,000|y1=3,000|Testo=a|"));
}
