// The designer's command state machine fed with points and keys, without a window: prompts,
// read-outs, traces and the command strings it appends.
#include "MacchinaComandi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

} // namespace

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Records what the machine asks for; the selection "finds" a fixed number of objects.
struct Ambiente : AmbienteComandi
{
    bool Aggiungi(const QString &tipo, const QString &specifica) override
    {
        aggiunti.push_back(tipo + QStringLiteral(" ") + specifica);
        return true;
    }
    void Beep() override { ++beeps; }
    void MostraSegmento(const QString &s) override { segmenti.push_back(s); }
    void InserisciConDialogo(const QString &nome, const ComandoDisegno &c) override
    {
        dialoghi.push_back(QStringLiteral("%1 %2 %3 %4 %5").arg(nome).arg(c.x1).arg(c.y1).arg(c.x2).arg(c.y2));
    }
    int Seleziona(const RichiestaSelezione &r) override
    {
        selezioni.push_back(r);
        return trovati;
    }
    void EseguiModifica(const QString &verbo, const ComandoDisegno &c) override
    {
        modifiche.push_back(QStringLiteral("%1 %2 %3 %4 %5").arg(verbo).arg(c.x1).arg(c.y1).arg(c.x2).arg(c.y2));
    }

    std::vector<QString> aggiunti, segmenti, dialoghi, modifiche;
    std::vector<RichiestaSelezione> selezioni;
    int beeps = 0;
    int trovati = 0;
};

// Styles that tell the line, surface and dimension groups apart in the strings.
StiliPredefiniti StiliDiProva()
{
    StiliPredefiniti s;
    s.col_Linea = 255;
    s.tipo_Linea = 1;
    s.spes_Linea = 5.0f; // tenths of a mm: written as 0,50
    s.col_contorno_Sup = 65280;
    s.tipo_contorno_Sup = 2;
    s.spes_contorno_Sup = 0.3f;
    s.tipo_camp_Sup = 6;
    s.col_camp_Sup = 16711680;
    s.ColoreTxtQuota_gen = 16711680;
    return s;
}

const QString L = QStringLiteral("Col=255|TipoCont=1|SpesCont=0,50|");
const QString S = QStringLiteral("Col=65280|TipoCont=2|SpesCont=0,30|Campitura=6|ColCamp=16711680|");

// One user action: a left click (the pointer moves there first), a right click, Esc, or a move.
struct Azione
{
    char tipo; // 's' left click, 'd' right click, 'e' Esc, 'm' move only
    double x = 0, y = 0;
};

struct Macchina
{
    Ambiente amb;
    StiliPredefiniti stili = StiliDiProva();
    MacchinaComandi m{amb};
    Macchina() { m.ImpostaStili(&stili); }

    void Esegui(const std::vector<Azione> &azioni)
    {
        for (const Azione &a : azioni) {
            switch (a.tipo) {
            case 's':
                m.mousesposta({a.x, a.y});
                m.ClicSinistro({a.x, a.y});
                break;
            case 'd': m.ClicDestro(); break;
            case 'e': m.Esc(); break;
            default: m.mousesposta({a.x, a.y});
            }
        }
    }
};

struct CasoDisegno
{
    const char *nome;
    const char *comando;
    int step, orto;
    float passo;
    std::vector<Azione> azioni;
    std::vector<QString> attesi; // the objects appended, kind and string
};

class Disegno : public testing::TestWithParam<CasoDisegno>
{
};

TEST_P(Disegno, ICliccheCreanoLOggettoAttesoEIlComandoFinisce)
{
    const CasoDisegno &c = GetParam();
    Macchina t;
    t.m.aiuti.StepAttivo = c.step;
    t.m.aiuti.OrtoAttivo = c.orto;
    t.m.aiuti.PassoGridStep = c.passo;
    t.m.AvviaComandoDisegno(QString::fromUtf8(c.comando));
    t.Esegui(c.azioni);
    EXPECT_EQ(t.amb.aggiunti, c.attesi);
    EXPECT_EQ(t.amb.beeps, 0);
    EXPECT_FALSE(t.m.InCorso()); // every case ends its command
    EXPECT_EQ(t.m.barra.Label1, QStringLiteral("Comando: "));
    EXPECT_EQ(MacchinaComandi::Normalizza(t.m.UltimoComando), QString::fromUtf8(c.comando));
    EXPECT_FALSE(t.m.traccia.Line3.visibile || t.m.traccia.Line4.visibile || t.m.traccia.Shape1.visibile);
}

const Azione D{'d'};

INSTANTIATE_TEST_SUITE_P(
    Comandi, Disegno,
    testing::Values(
        // A line between two clicks, ended by a right click; coordinates with three decimals.
        CasoDisegno{"Linea",
                    "Linea",
                    0,
                    0,
                    1,
                    {{'s', 10, 20}, {'s', 40, 20.5}, D},
                    {"Linea |x1=10,000|y1=20,000|x2=40,000|y2=20,500|" + L}},
        // Four clicks chain three segments, each from the end of the last.
        CasoDisegno{"LineaConcatenata",
                    "Linea",
                    0,
                    0,
                    1,
                    {{'s', 0, 0}, {'s', 10, 0}, {'s', 10, 10}, {'s', 0, 10}, D},
                    {"Linea |x1=0,000|y1=0,000|x2=10,000|y2=0,000|" + L,
                     "Linea |x1=10,000|y1=0,000|x2=10,000|y2=10,000|" + L,
                     "Linea |x1=10,000|y1=10,000|x2=0,000|y2=10,000|" + L}},
        // Ortho: 30 right and 10 down becomes horizontal.
        CasoDisegno{"LineaOrto",
                    "Linea",
                    0,
                    1,
                    1,
                    {{'s', 10, 20}, {'s', 40, 30}, D},
                    {"Linea |x1=10,000|y1=20,000|x2=40,000|y2=20,000|" + L}},
        // Ortho with equal offsets: vertical.
        CasoDisegno{"LineaOrtoPari",
                    "Linea",
                    0,
                    1,
                    1,
                    {{'s', 10, 20}, {'s', 20, 30}, D},
                    {"Linea |x1=10,000|y1=20,000|x2=10,000|y2=30,000|" + L}},
        // Step 2,5: each point goes to the pitch point above and left of it.
        CasoDisegno{"LineaStep",
                    "Linea",
                    1,
                    0,
                    2.5f,
                    {{'s', 12.4, 7.6}, {'s', 21.3, 5.1}, D},
                    {"Linea |x1=10,000|y1=7,500|x2=20,000|y2=5,000|" + L}},
        // A dimension line: distance with two decimals between blanks, the text colour grouped.
        CasoDisegno{"Quota",
                    "Quota",
                    0,
                    0,
                    1,
                    {{'s', 10, 10}, {'s', 40, 10}, D},
                    {"Quota |Quota=30,00|x1=10,000|y1=10,000|x2=40,000|y2=10,000|ColLinea=0|Simbolo=Tacche|"
                     "DimSimbolo=1|AngoloQuota=0|Carattere=Courier New|Altezza=8,00|Col=16.711.680|Grassetto=False|"
                     "Sottolineato=False|Barrato=False|Corsivo=False|"}},
        // Ortho holds for dimension lines too.
        CasoDisegno{"QuotaOrto",
                    "Quota",
                    0,
                    1,
                    1,
                    {{'s', 10, 10}, {'s', 12, 40}, D},
                    {"Quota |Quota=30,00|x1=10,000|y1=10,000|x2=10,000|y2=40,000|ColLinea=0|Simbolo=Tacche|"
                     "DimSimbolo=1|AngoloQuota=0|Carattere=Courier New|Altezza=8,00|Col=16.711.680|Grassetto=False|"
                     "Sottolineato=False|Barrato=False|Corsivo=False|"}},
        // A circle: the radius traced to the pointer (3, 4 -> 5) sets the point right of the centre.
        CasoDisegno{"Cerchio",
                    "Cerchio",
                    0,
                    0,
                    1,
                    {{'s', 50, 50}, {'s', 53, 54}},
                    {"Cerchio |x1=50,000|y1=50,000|x2=55,000|y2=50,000|" + S}},
        // A rectangle: four corners from the two clicks, in the order clicked.
        CasoDisegno{
            "Rettangolo",
            "Rettangolo",
            0,
            0,
            1,
            {{'s', 30, 25}, {'s', 10, 10}},
            {"Rettangolo |x1=30,000|y1=25,000|x2=10,000|y2=25,000|x3=10,000|y3=10,000|x4=30,000|y4=10,000|" + S}},
        // Rectangle corners snapped to a pitch of 5.
        CasoDisegno{
            "RettangoloStep",
            "Rettangolo",
            1,
            0,
            5,
            {{'s', 11, 12}, {'s', 29, 24}},
            {"Rettangolo |x1=10,000|y1=10,000|x2=25,000|y2=10,000|x3=25,000|y3=20,000|x4=10,000|y4=20,000|" + S}},
        // An arc whose third point lies on the way from the first to the second point: kept.
        CasoDisegno{"Arco",
                    "Arco",
                    0,
                    0,
                    1,
                    {{'s', 20, 10}, {'s', 40, 10}, {'s', 30, 20}},
                    {"Arco |x1=20,000|y1=10,000|x2=40,000|y2=10,000|x3=30,000|y3=20,000|" + L}},
        // Third point on the other side: first and second points exchanged.
        CasoDisegno{"ArcoScambiato",
                    "Arco",
                    0,
                    0,
                    1,
                    {{'s', 20, 10}, {'s', 40, 10}, {'s', 30, 0}},
                    {"Arco |x1=40,000|y1=10,000|x2=20,000|y2=10,000|x3=30,000|y3=0,000|" + L}},
        // Three vertices and a right click.
        CasoDisegno{"Polilinea",
                    "Polilinea",
                    0,
                    0,
                    1,
                    {{'s', 10, 10}, {'s', 20, 15}, {'s', 30, 10}, D},
                    {"Polilinea |nVert=3|x1=10,000|y1=10,000|x2=20,000|y2=15,000|x3=30,000|y3=10,000|" + L}},
        // Ortho about the previous vertex, not the first.
        CasoDisegno{"SuperficieOrto",
                    "Superficie",
                    0,
                    1,
                    1,
                    {{'s', 10, 10}, {'s', 30, 12}, {'s', 31, 40}, {'s', 12, 41}, D},
                    {"Superficie |nVert=4|x1=10,000|y1=10,000|x2=30,000|y2=10,000|x3=30,000|y3=40,000|x4=12,000|"
                     "y4=40,000|"
                     + S}},
        // Fewer vertices than the shape needs: the command ends, nothing is recorded.
        CasoDisegno{"PolilineaDiUnVertice", "Polilinea", 0, 0, 1, {{'s', 10, 10}, D}, {}},
        CasoDisegno{"SuperficieDiDueVertici", "Superficie", 0, 0, 1, {{'s', 10, 10}, {'s', 20, 20}, D}, {}}),
    [](const testing::TestParamInfo<CasoDisegno> &i) { return std::string(i.param.nome); });

// Esc or a right click in each phase of each drawing command leaves nothing behind.
TEST(MacchinaComandi, AnnullareInOgniFaseNonLasciaNulla)
{
    struct Caso
    {
        const char *comando;
        int clic; // clicks given before cancelling (each leads to the next phase)
    } casi[] = {{"Linea", 0},     {"Linea", 1},     {"Quota", 1},      {"Cerchio", 0},
                {"Cerchio", 1},   {"Arco", 1},      {"Arco", 2},       {"Rettangolo", 1},
                {"Polilinea", 0}, {"Polilinea", 2}, {"Superficie", 2}, {"Distanza-Angolo", 1}};
    const std::vector<QPointF> punti = {{10, 10}, {30, 20}, {50, 5}};
    for (const Caso &c : casi)
        for (char tasto : {'e', 'd'}) {
            if (tasto == 'd' && QString::fromUtf8(c.comando).startsWith(QLatin1String("Poli")))
                continue; // a right click ends a polyline by recording it
            Macchina t;
            t.m.AvviaComandoDisegno(QString::fromUtf8(c.comando));
            for (int i = 0; i < c.clic; ++i)
                t.Esegui({{'s', punti.at(i).x(), punti.at(i).y()}});
            t.m.mousesposta({70, 70}); // a trace on show
            t.Esegui({{tasto}});
            const std::string dove = std::string(c.comando) + " " + tasto + std::to_string(c.clic);
            EXPECT_TRUE(t.amb.aggiunti.empty()) << dove;
            EXPECT_EQ(t.m.FaseComando, 0) << dove;
            EXPECT_FALSE(t.m.InCorso()) << dove;
            EXPECT_EQ(t.m.ComandoInCorso.x1, 0.0f) << dove;
            EXPECT_EQ(t.m.barra.Label1, QStringLiteral("Comando: ")) << dove;
            EXPECT_TRUE(t.m.barra.Label2.isEmpty() && t.m.barra.Text1.isEmpty() && t.m.barra.Text2.isEmpty()) << dove;
            EXPECT_FALSE(t.m.traccia.Line3.visibile || t.m.traccia.Line4.visibile || t.m.traccia.Shape1.visibile
                         || t.m.traccia.Shape2)
                << dove;
        }
}

TEST(MacchinaComandi, RipetizioneDellUltimoComandoEDoppioClicSulCentro)
{
    Macchina t;
    t.Esegui({D}); // nothing to repeat
    EXPECT_EQ(t.amb.beeps, 1);

    // A circle clicked twice at its centre: three beeps, still waiting for the radius.
    t.m.AvviaComandoDisegno(QStringLiteral("Cerchio"));
    t.Esegui({{'s', 20, 20}, {'s', 20, 20}});
    EXPECT_EQ(t.amb.beeps, 4);
    EXPECT_EQ(t.m.FaseComando, 1);
    EXPECT_TRUE(t.amb.aggiunti.empty());

    // Esc during a polyline, then a right click: "Polilinea" again from its first vertex.
    t.m.AvviaComandoDisegno(QStringLiteral("Polilinea"));
    t.Esegui({{'s', 1, 1}, {'s', 5, 5}, {'e'}});
    EXPECT_TRUE(t.m.UltimoComando.startsWith(QLatin1String("Polilinea|x1=1,000|")));
    t.Esegui({D});
    EXPECT_EQ(t.m.ComandoInCorso.Nome, QStringLiteral("Polilinea"));
    EXPECT_EQ(t.m.ComandoInCorso.x1, 0.0f);
    EXPECT_EQ(t.m.barra.Label1, QStringLiteral(" Polilinea: 1° Vertice  "));
    t.Esegui({{'s', 2, 2}, {'s', 4, 2}, D});
    ASSERT_EQ(t.amb.aggiunti.size(), 1u);
    EXPECT_EQ(t.amb.aggiunti.at(0), "Polilinea |nVert=2|x1=2,000|y1=2,000|x2=4,000|y2=2,000|" + L);
    // The segments of a polyline show while it is drawn: one per vertex after the first.
    EXPECT_EQ(t.amb.segmenti.size(), 2u);
}

TEST(MacchinaComandi, PromptDeiComandiDiDisegno)
{
    Macchina t;
    t.m.AvviaComandoDisegno(QStringLiteral("Arco"));
    EXPECT_EQ(t.m.barra.Label1, QStringLiteral(" Arco_Primo Punto(P.Iniziale): "));
    t.Esegui({{'s', 10, 10}});
    EXPECT_EQ(t.m.barra.Label2, QStringLiteral(" Arco_Secondo Punto(P.Finale): "));
    EXPECT_FALSE(t.m.barra.Text1Abilitato);
    EXPECT_TRUE(t.m.barra.Text2Abilitato);
    t.Esegui({{'s', 30, 10}, {'m', 20, 25}});
    EXPECT_EQ(t.m.barra.Label1, QStringLiteral(" Arco_Secondo Punto(P.Finale): "));
    EXPECT_EQ(t.m.barra.Label2, QStringLiteral(" Arco_Terzo Punto: "));
    EXPECT_TRUE(t.m.traccia.Line4.visibile); // the two lines of an arc's trace
    EXPECT_EQ(t.m.traccia.Line4.da, QPointF(30, 10));

    // A rectangle's trace is its own outline and fill, not the cyan guide.
    t.m.AvviaComandoDisegno(QStringLiteral("Rettangolo"));
    t.Esegui({{'s', 10, 10}, {'m', 4, 30}});
    EXPECT_TRUE(t.m.traccia.Shape1.visibile);
    EXPECT_FALSE(t.m.traccia.Shape1.inversa);
    EXPECT_EQ(t.m.traccia.Shape1.area, QRectF(4, 10, 6, 20));
    EXPECT_EQ(t.m.traccia.Shape1.stileRiempimento, 0); // solid fill code 6
    EXPECT_EQ(t.m.barra.Text5, QStringLiteral(" DX=-6"));
    EXPECT_EQ(t.m.barra.Text6, QStringLiteral(" DY= 20"));

    // The measure writes into the first box and adds nothing.
    t.m.AvviaComandoDisegno(QStringLiteral("Distanza-Angolo"));
    t.Esegui({{'s', 0, 0}, {'s', 30, 40}});
    EXPECT_TRUE(t.m.barra.Text1.contains(QStringLiteral("DISTANZA = 50,000")));
    EXPECT_TRUE(t.m.barra.Text1Misura);
    EXPECT_EQ(t.m.FaseComando, 1);
    EXPECT_EQ(t.amb.aggiunti.size(), 0u);

    // Objects placed through a dialog hand their point over and wait in phase 1.
    t.m.AvviaComandoDisegno(QStringLiteral("Testo"));
    t.Esegui({{'s', 12, 34}, {'s', 50, 50}});
    EXPECT_EQ(t.amb.dialoghi, std::vector<QString>{QStringLiteral("Testo 12 34 0 0")});
    t.m.AvviaComandoDisegno(QStringLiteral("Casella di Testo"));
    t.Esegui({{'s', 40, 30}, {'s', 10, 50}});
    EXPECT_EQ(t.amb.dialoghi.back(), QStringLiteral("Casella di Testo 10 30 40 50")); // corners ordered
    // The second corner above the first (and right of it): the y corners are ordered too.
    t.m.AvviaComandoDisegno(QStringLiteral("Casella di Testo"));
    t.Esegui({{'s', 10, 50}, {'s', 40, 30}});
    EXPECT_EQ(t.amb.dialoghi.back(), QStringLiteral("Casella di Testo 10 30 40 50"));
}

TEST(MacchinaComandi, AiutiDiDisegnoELetture)
{
    struct
    {
        float passo;
        int decimali;
    } decimali[] = {{2.5f, 1}, {1, 0}, {0.25f, 2}, {10, 0}, {1.2f, 1}};
    for (const auto &c : decimali) {
        Macchina t;
        t.m.aiuti.PassoGridStep = c.passo;
        EXPECT_EQ(t.m.numero_decimali_passogridstep(), c.decimali) << c.passo;
    }

    Macchina t;
    t.m.aiuti.StepAttivo = 1;
    t.m.aiuti.PassoGridStep = 2.5f;
    t.m.mousesposta({12.4, 3.1});
    EXPECT_EQ(t.m.barra.Text3, QStringLiteral(" X= 10")); // snapped, shown with the pitch's decimals
    EXPECT_EQ(t.m.barra.Text4, QStringLiteral(" Y= 2,5"));
    EXPECT_EQ(t.m.traccia.puntatore, QPointF(10, 2.5));
    t.m.aiuti.StepAttivo = 0;
    t.m.AvviaComandoDisegno(QStringLiteral("Linea"));
    t.m.mousesposta({12.4, 3.6});
    EXPECT_EQ(t.m.barra.Text3, QStringLiteral(" X= 12,4")); // unrounded with Step off
    EXPECT_EQ(t.m.barra.Text1, QStringLiteral(" 12; 4"));   // whole millimetres in the first box

    // The pitch typed in the box: point or comma, two decimals, at least 1 mm.
    struct
    {
        const char *risposta;
        MacchinaComandi::EsitoPasso esito;
        float passo; // the pitch afterwards (starting from 5)
    } passi[] = {
        {"2.5", MacchinaComandi::EsitoPasso::Impostato, 2.5f},    {"2,5", MacchinaComandi::EsitoPasso::Impostato, 2.5f},
        {"1,234", MacchinaComandi::EsitoPasso::Impostato, 1.23f}, {"0,5", MacchinaComandi::EsitoPasso::Rifiutato, 5},
        {"abc", MacchinaComandi::EsitoPasso::NonNumerico, 5},     {"  ", MacchinaComandi::EsitoPasso::Invariato, 5}};
    for (const auto &c : passi) {
        Macchina u;
        u.m.aiuti.PassoGridStep = 5;
        EXPECT_EQ(u.m.ImpostaPasso(QString::fromUtf8(c.risposta)), c.esito) << c.risposta;
        EXPECT_FLOAT_EQ(u.m.aiuti.PassoGridStep, c.passo) << c.risposta;
    }

    // Switching Step on raises a pitch below 1; the caption shows the pitch while an aid is on.
    Macchina u;
    u.m.aiuti.PassoGridStep = 0.5f;
    EXPECT_EQ(u.m.DidascaliaPasso(), QStringLiteral("Passo Grid/Step"));
    u.m.CommutaAiuto(1);
    EXPECT_EQ(u.m.aiuti.StepAttivo, 1);
    EXPECT_EQ(u.m.DidascaliaPasso(), QStringLiteral("Passo Grid/Step (1,00mm.)"));
    u.m.CommutaAiuto(1);
    EXPECT_EQ(u.m.aiuti.StepAttivo, 0);
}

TEST(MacchinaComandi, ComandiDiModificaSelezionanoEPassanoIPunti)
{
    // "Sposta" with an intersection window: two clicks, confirm, base and final point.
    Macchina t;
    t.amb.trovati = 2;
    t.m.AvviaComandoModifica(QStringLiteral("Sposta"));
    EXPECT_EQ(t.m.barra.Label1, QStringLiteral("Sposta (I) _ Primo Punto:"));
    t.Esegui({{'s', 0, 0}, {'s', 50, 50}});
    ASSERT_EQ(t.amb.selezioni.size(), 1u);
    EXPECT_EQ(t.amb.selezioni.at(0).tipo, RichiestaSelezione::Intersezione);
    EXPECT_EQ(t.m.barra.Text1, QStringLiteral("<2> Oggetti Selezionati"));
    EXPECT_EQ(t.m.barra.Label2, QStringLiteral("Conferma Oggetti da Spostare"));
    t.Esegui({D});
    EXPECT_EQ(t.m.FaseComando, 2);
    EXPECT_EQ(t.m.barra.Label2, QStringLiteral("Punto Base:"));
    t.Esegui({{'s', 10, 10}, {'s', 30, 40}});
    EXPECT_EQ(t.amb.modifiche, std::vector<QString>{QStringLiteral("Sposta 10 10 30 40")});
    EXPECT_EQ(t.m.barra.Label1, QStringLiteral("Comando: "));
    EXPECT_EQ(t.m.UltimoComando, QStringLiteral("Sposta"));

    // "Ruota" by picking: the angle in the second box reads whole, decimal comma and all.
    Macchina r;
    r.amb.trovati = 1;
    r.m.ImpostaFiltroMenu(1);
    r.m.AvviaComandoModifica(QStringLiteral("Ruota"));
    r.Esegui({{'s', 5, 5}, D, {'s', 10, 10}});
    EXPECT_NEAR(r.amb.selezioni.at(0).raggio, 4.1, 1e-9); // the pick circle at a zoom of 100 %
    EXPECT_EQ(r.m.barra.Label2, QStringLiteral("Angolo Rotazione:"));
    r.m.ImpostaText2(QStringLiteral("12,5"));
    r.m.ClicSinistro({20, 20});
    EXPECT_EQ(r.amb.modifiche, std::vector<QString>{QStringLiteral("Ruota 10 10 12.5 0")});

    // "Ruota" with the angle typed and confirmed by Enter, with either filter; a right click
    // still asks for the base point again, and Enter on a word waits for a number.
    for (int filtro : {1, 2}) {
        SCOPED_TRACE(filtro);
        Macchina e;
        e.amb.trovati = 1;
        e.m.ImpostaFiltroMenu(filtro);
        e.m.AvviaComandoModifica(QStringLiteral("Ruota"));
        if (filtro == 1)
            e.Esegui({{'s', 5, 5}, D, {'s', 10, 10}});
        else
            e.Esegui({{'s', 0, 0}, {'s', 8, 8}, D, {'s', 10, 10}});
        ASSERT_EQ(e.m.barra.Label2, QStringLiteral("Angolo Rotazione:"));
        e.m.ImpostaText2(QStringLiteral("abc"));
        e.m.Invio();
        EXPECT_TRUE(e.amb.modifiche.empty());
        EXPECT_EQ(e.m.barra.Label2, QStringLiteral("Angolo Rotazione:"));
        e.m.ImpostaText2(QStringLiteral("30"));
        e.m.Invio();
        ASSERT_EQ(e.amb.modifiche.size(), 1u);
        EXPECT_TRUE(e.amb.modifiche.at(0).startsWith(QLatin1String("Ruota 10 10 30 "))) // its y is not used
            << e.amb.modifiche.at(0).toStdString();
    }
    Macchina dx;
    dx.amb.trovati = 1;
    dx.m.ImpostaFiltroMenu(1);
    dx.m.AvviaComandoModifica(QStringLiteral("Ruota"));
    dx.Esegui({{'s', 5, 5}, D, {'s', 10, 10}});
    dx.m.ImpostaText2(QStringLiteral("30"));
    dx.m.ClicDestro();
    EXPECT_TRUE(dx.amb.modifiche.empty());
    EXPECT_EQ(dx.m.barra.Label2, QStringLiteral("Punto Base:"));

    // The traced angle reads as the coordinates do, not with every digit of the float.
    Macchina tr;
    tr.amb.trovati = 1;
    tr.m.ImpostaFiltroMenu(1);
    tr.m.AvviaComandoModifica(QStringLiteral("Ruota"));
    tr.Esegui({{'s', 5, 5}, D, {'s', 10, 10}});
    tr.m.mousesposta({20, 20});
    EXPECT_EQ(tr.m.barra.Text2, QStringLiteral("45"));
    tr.m.mousesposta({20, 0});
    EXPECT_EQ(tr.m.barra.Text2, QStringLiteral("315"));
    tr.m.Invio();
    EXPECT_EQ(tr.amb.modifiche, std::vector<QString>{QStringLiteral("Ruota 10 10 315 0")});

    // Confirming with nothing selected: one beep and the command is cancelled.
    Macchina n;
    n.m.AvviaComandoModifica(QStringLiteral("Copia"));
    n.Esegui({{'s', 0, 0}, {'s', 5, 5}});
    const int beeps = n.amb.beeps;
    n.Esegui({D});
    EXPECT_EQ(n.amb.beeps, beeps + 1);
    EXPECT_FALSE(n.m.InCorso());

    // "Stira" imposes the intersection filter, and gives back the ticked one when done.
    Macchina s;
    s.amb.trovati = 1;
    s.m.ImpostaFiltroMenu(2);
    s.m.AvviaComandoModifica(QStringLiteral("Stira"));
    EXPECT_EQ(s.m.TipoSelezione, QStringLiteral("Inters"));
    s.Esegui({{'s', 0, 0}, {'s', 5, 5}, D, {'s', 1, 1}, {'s', 2, 2}});
    EXPECT_EQ(s.amb.selezioni.at(0).tipo, RichiestaSelezione::IntersezioneStira);
    EXPECT_EQ(s.amb.modifiche.size(), 1u);
    EXPECT_EQ(s.m.TipoSelezione, QStringLiteral("Fines"));
}

} // namespace
