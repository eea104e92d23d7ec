// A fill is charged by what it covers, the same way on every output: a page of filled shapes
// that fits the page's work budget is drawn whole on the preview, the bitmap, the printer (to
// PDF) and the measured page (the DXF's), and one beyond it is told on each of them alike.
#include "DispatchComandi.h"
#include "EsportaBMP.h"
#include "LavoroPagina.h"
#include "LetturaStampa.h"
#include "clsModStampaImpl.h"

#include <QFile>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

// A shape, and whether a page of 1, 2,000 and 20,000 of it is drawn whole. The verdicts come
// from the rule: a fill costs one unit and one for each 4096 pixels it covers at 96 dpi (a
// millimetre is 3,78 pixels), a hatch at least one unit a line (one every 8 pixels), a shape
// its own units besides (a circle 1, a polygon its vertices, a text its glyphs and its call),
// and a page 200,000 units.
struct Forma
{
    const char *nome;
    QString tipo;
    QString specifica;
    bool intera[3]; // 1, 2,000, 20,000 copies
};

const QString Tratto = u"Col=0|TipoCont=0|SpesCont=0|"_s;

const Forma Forme[] = {
    // r 40 mm: 302 x 302 pixels, a disc of 71,800: 18 units, 20 a copy with the fill and the
    // circle: 40,000 for 2,000, 400,000 for 20,000.
    {"cerchio_pieno", u"Cerchio"_s, u"|x1=105|y1=148|x2=145|y2=148|"_s + Tratto + u"Campitura=6|ColCamp=255|"_s,
     {true, true, false}},
    // The same hatched: 38 horizontal lines over its 302 pixels, 40 a copy.
    {"cerchio_tratteggiato", u"Cerchio"_s,
     u"|x1=105|y1=148|x2=145|y2=148|"_s + Tratto + u"Campitura=0|ColCamp=255|"_s,
     {true, true, false}},
    // Without fill: the circle's unit and its points counted, 2 a copy, 40,000 for 20,000.
    {"cerchio_vuoto", u"Cerchio"_s, u"|x1=105|y1=148|x2=145|y2=148|"_s + Tratto + u"Campitura=7|ColCamp=255|"_s,
     {true, true, true}},
    // 80 x 80 mm under a mask: 91,400 pixels, 23 units, 28 a copy with its four vertices.
    {"rettangolo_maschera", u"Rettangolo"_s,
     u"|x1=60|y1=100|x2=140|y2=100|x3=140|y3=180|x4=60|y4=180|"_s + Tratto + u"Campitura=-1|ColCamp=65535|"_s,
     {true, true, false}},
    // The whole sheet, solid: 891,600 pixels, 218 units, 223 a copy: 2,000 ask 446,000.
    {"rettangolo_foglio", u"Rettangolo"_s,
     u"|x1=0|y1=0|x2=210|y2=0|x3=210|y3=297|x4=0|y4=297|"_s + Tratto + u"Campitura=6|ColCamp=65535|"_s,
     {true, false, false}},
    // A triangle of 140 x 190 mm: 190,000 pixels (its box twice as many), 47 units, 51 a copy.
    {"superficie_triangolo", u"Superficie"_s,
     u"|nVert=3|x1=10|y1=10|x2=150|y2=10|x3=10|y3=200|"_s + Tratto + u"Campitura=6|ColCamp=16711680|"_s,
     {true, true, false}},
    // An octagon 60 mm across, cross-hatched: 28 lines each way over 227 pixels, 65 a copy with
    // its eight vertices: 130,000 for 2,000; 20,000 are counted 160,000 before drawing.
    {"superficie_ottagono", u"Superficie"_s,
     u"|nVert=8|x1=135|y1=148|x2=126,2|y2=169,2|x3=105|y3=178|x4=83,8|y4=169,2|x5=75|y5=148|x6=83,8|y6=126,8|"
     u"x7=105|y7=118|x8=126,2|y8=126,8|"_s
         + Tratto + u"Campitura=4|ColCamp=0|"_s,
     {true, true, false}},
    // A text of four letters 72 points high on an opaque ground: a box of about 330 x 110
    // pixels, 9 units or more, 15 a copy with its glyphs; without the ground 5, 100,000 for
    // 20,000.
    {"testo_opaco", u"Testo"_s,
     u"|Testo=MMMM|x1=20|y1=20|Carattere=DejaVu Sans|Altezza=72|Col=0|Angolo=0|Grassetto=False|"
     u"Sottolineato=False|Barrato=False|Corsivo=False|Opaco=True|ColoreOpaco=65535|"_s,
     {true, true, false}},
    {"testo_trasparente", u"Testo"_s,
     u"|Testo=MMMM|x1=20|y1=20|Carattere=DejaVu Sans|Altezza=72|Col=0|Angolo=0|Grassetto=False|"
     u"Sottolineato=False|Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=65535|"_s,
     {true, true, true}},
};

void PrintTo(const Forma &f, std::ostream *os)
{
    *os << f.nome;
}

class CampitureOgniUscita : public ProvaStampa, public testing::WithParamInterface<Forma>
{
protected:
    void SetUp() override
    {
        ProvaStampa::SetUp();
        Registra({{u"Linea"_s, u"|x1=1|y1=1|x2=2|y2=2|"_s}});
    }

    // A page of n copies of the shape, each string its own (as a file gives them).
    void Pagina(int n)
    {
        QList<ClsComandi> comandi;
        comandi.reserve(n);
        const Forma &f = GetParam();
        for (int i = 0; i < n; ++i)
            comandi.append(ClsComandi(f.tipo, QString(f.specifica.constData(), f.specifica.size())));
        cls.dati().Pagina(1).Comandi = comandi;
    }

    void Pulisci()
    {
        prompts.messaggi.clear();
        cls.dati().erroriMostrati.clear();
        cls.dati().erroriStampa.clear();
    }
    // True when what the output said tells the page not drawn whole.
    bool Detto() const
    {
        for (const auto &m : prompts.messaggi)
            if (m.testo.startsWith(u"Pagina 1 non disegnata"_s))
                return true;
        return false;
    }
};

TEST_P(CampitureOgniUscita, StessoEsitoSuOgniUscita)
{
    const int copie[] = {1, 2000, 20000};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(std::to_string(copie[i]) + " copie");
        const bool intera = GetParam().intera[i];
        Pagina(copie[i]);

        Pulisci();
        SuBitmap(1);
        EXPECT_EQ(Detto(), !intera) << "anteprima";

        Pulisci();
        ImmaginePagina(cls, 1, QSize(794, 1123), 96.0);
        EXPECT_EQ(Detto(), !intera) << "bitmap";

        Pulisci();
        QFile::remove(pdf);
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        EXPECT_EQ(Detto(), !intera) << "stampa su PDF";
        EXPECT_EQ(TestoDelPdf(pdf, 1).contains(u"non disegnata"_s), !intera) << "stampa su PDF";

        Pulisci();
        EXPECT_EQ(MisuraPagina(cls, 1).stato == EsitoPagina::Intera, intera) << "pagina misurata (DXF)";
        EXPECT_TRUE(prompts.messaggi.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Campiture, CampitureOgniUscita, testing::ValuesIn(Forme),
                         [](const testing::TestParamInfo<Forma> &i) { return std::string(i.param.nome); });

} // namespace
