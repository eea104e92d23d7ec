// The command and coordinate bars of the designer's state machine: every read-out and prompt
// that shows a coordinate, for every command, writes it with the decimal comma and the
// precision of the step; and a drawing tool chosen during an editing verb leaves nothing of it.
#include "MacchinaComandi.h"
#include "MacchinaComandiRegole.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct Ambiente : AmbienteComandi
{
    bool Aggiungi(const QString &, const QString &) override { return true; }
    void Ridisegna() override { ++ridisegni; }
    int Seleziona(const RichiestaSelezione &) override { return 1; }
    void AnnullaStatoComandi() override { ++annullamenti; }
    int ridisegni = 0, annullamenti = 0;
};

struct Passo
{
    char tipo; // 's' left click (the pointer moves there first), 'd' right click, 'm' move only
    double x = 0, y = 0;
};

// Points off every pitch, as a pointer gives them: 53.18125 and the like.
const std::vector<Passo> Percorso = {{'m', 53.18125, 33.86666},
                                     {'s', 53.18125, 33.86666},
                                     {'m', 159.8083, 71.23457},
                                     {'s', 159.8083, 71.23457},
                                     {'m', 97.77777, 120.3333},
                                     {'d'},
                                     {'m', 12.34567, 45.67891},
                                     {'s', 12.34567, 45.67891},
                                     {'m', 88.88888, 11.11111},
                                     {'s', 88.88888, 11.11111},
                                     {'m', 41.41414, 77.77777},
                                     {'s', 41.41414, 77.77777},
                                     {'d'},
                                     {'m', 66.66666, 99.99999}};

struct Aiuti
{
    const char *nome;
    int step;
    float passo;
    int decimali; // the most decimals a coordinate may show
};
const Aiuti ConAiuti[] = {
    {"senza step", 0, 1, 2}, {"step 2,5", 1, 2.5f, 1}, {"step 0,25", 1, 0.25f, 2}, {"step 1", 1, 1, 0}};

// What is wrong with the bar's coordinates: a decimal point, or more decimals than allowed.
QString Difetto(const MacchinaComandi &m, int decimali)
{
    static const QRegularExpression punto(QStringLiteral("\\d\\.\\d"));
    static const QRegularExpression numero(QStringLiteral("\\d+,(\\d+)"));
    const BarraComandi &b = m.barra;
    const QList<std::pair<const char *, QString>> campi = {
        {"Label1", b.Label1}, {"Label2", b.Label2}, {"Text1", b.Text1}, {"Text2", b.Text2}, {"Text3", b.Text3},
        {"Text4", b.Text4},   {"Text5", b.Text5},   {"Text6", b.Text6}, {"Text7", b.Text7}};
    for (const auto &[nome, testo] : campi) {
        if (testo.contains(punto))
            return QString::fromUtf8(nome) + QStringLiteral(": ") + testo;
        // A measure (Distanza-Angolo) and a traced angle have their own formats.
        if (QByteArray(nome) == "Text1" && b.Text1Misura)
            continue;
        if (QByteArray(nome) == "Text2" && b.Label2 == QLatin1String("Angolo Rotazione:"))
            continue;
        for (auto it = numero.globalMatch(testo); it.hasNext();)
            if (it.next().capturedLength(1) > decimali)
                return QString::fromUtf8(nome) + QStringLiteral(": ") + testo;
    }
    return {};
}

TEST(BarraComandi, OgniCoordinataConLaVirgolaELaPrecisioneDelPasso)
{
    QStringList comandi = RegoleComandi::StrumentiDisegno + RegoleComandi::ComandiModifica;
    comandi << QStringLiteral("Casella di Testo");
    int controlli = 0;
    for (const Aiuti &a : ConAiuti)
        for (const QString &comando : comandi)
            for (int filtro : {1, 3}) {
                Ambiente amb;
                MacchinaComandi m(amb);
                m.aiuti.StepAttivo = a.step;
                m.aiuti.PassoGridStep = a.passo;
                m.ImpostaFiltroMenu(filtro);
                if (RegoleComandi::ComandiModifica.contains(comando))
                    m.AvviaComandoModifica(comando);
                else
                    m.AvviaComandoDisegno(comando);
                for (size_t i = 0; i < Percorso.size(); ++i) {
                    const Passo &p = Percorso.at(i);
                    if (p.tipo == 'd') {
                        m.ClicDestro();
                    } else {
                        m.mousesposta({p.x, p.y});
                        if (p.tipo == 's')
                            m.ClicSinistro({p.x, p.y});
                    }
                    ++controlli;
                    const QString d = Difetto(m, a.decimali);
                    EXPECT_TRUE(d.isEmpty()) << a.nome << " / " << comando.toStdString() << " / filtro " << filtro
                                             << " / passo " << i << ": " << d.toStdString();
                }
            }
    EXPECT_GT(controlli, 1000);
}

// A number as the bars show it: rounded, the decimal comma, no "-0", a blank before it.
TEST(BarraComandi, NumeroDellaBarra)
{
    const struct
    {
        double v;
        int decimali;
        const char *atteso;
    } casi[] = {{53.18125, 2, " 53,18"}, {33.86666, 2, " 33,87"}, {-0.001, 2, " 0"}, {2.5, 1, " 2,5"},
                {2.5, 0, " 2"},          {-12.346, 2, "-12,35"},  {20, 2, " 20"},    {159.8083, 0, " 160"}};
    for (const auto &c : casi)
        EXPECT_EQ(MacchinaComandi::NumeroBarra(c.v, c.decimali).toStdString(), c.atteso) << c.v;
}

// Every editing command, at each of its steps, then every drawing tool: the tool starts clean.
TEST(BarraComandi, UnoStrumentoDopoUnVerboNonNeTieneNulla)
{
    // The steps of an editing command with the intersection filter: a window, confirmation,
    // base point, final point.
    const std::vector<std::vector<Passo>> fasi = {
        {},
        {{'s', 10, 10}},
        {{'s', 10, 10}, {'s', 60, 60}},
        {{'s', 10, 10}, {'s', 60, 60}, {'d'}},
        {{'s', 10, 10}, {'s', 60, 60}, {'d'}, {'s', 20, 20}},
        {{'s', 10, 10}, {'s', 60, 60}, {'d'}, {'s', 20, 20}, {'m', 35, 45}},
    };
    for (const QString &verbo : RegoleComandi::ComandiModifica)
        for (size_t f = 0; f < fasi.size(); ++f)
            for (const QString &strumento : RegoleComandi::StrumentiDisegno) {
                SCOPED_TRACE(verbo.toStdString() + " step " + std::to_string(f) + " -> " + strumento.toStdString());
                Ambiente amb;
                MacchinaComandi m(amb);
                m.AvviaComandoModifica(verbo);
                for (const Passo &p : fasi.at(f)) {
                    if (p.tipo == 'd') {
                        m.ClicDestro();
                    } else {
                        m.mousesposta({p.x, p.y});
                        if (p.tipo == 's')
                            m.ClicSinistro({p.x, p.y});
                    }
                }
                const bool selezionati = m.NumOggettiSelezionati > 0;
                const int annullamenti = amb.annullamenti, ridisegni = amb.ridisegni;
                m.AvviaComandoDisegno(strumento);
                EXPECT_EQ(m.NomeNormalizzato(), strumento);
                EXPECT_EQ(m.FaseComando, 0);
                EXPECT_TRUE(m.barra.Label2.isEmpty()) << m.barra.Label2.toStdString();
                EXPECT_TRUE(m.barra.Text1.isEmpty()) << m.barra.Text1.toStdString();
                EXPECT_TRUE(m.barra.Text2.isEmpty()) << m.barra.Text2.toStdString();
                EXPECT_FALSE(m.barra.Text1Misura);
                EXPECT_FALSE(m.barra.Label1.contains(verbo)) << m.barra.Label1.toStdString();
                EXPECT_EQ(m.NumOggettiSelezionati, 0);
                EXPECT_FALSE(m.traccia.Line3.visibile || m.traccia.Shape1.visibile || m.traccia.Shape2);
                if (selezionati) {
                    // Its objects are no longer selected, and the page shows it.
                    EXPECT_GT(amb.annullamenti, annullamenti);
                    EXPECT_GT(amb.ridisegni, ridisegni);
                }
            }
}

} // namespace
