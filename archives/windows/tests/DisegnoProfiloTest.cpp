// The cross-section sketch of the profile card: the shapes in drawing order, the scale
// taken from the family's largest size, categories with an apostrophe.
#include <QComboBox>

#include "archives/windows/DisegnoProfilo.h"
#include "SchedeDiProva.h"
#include "platform/widgets/PictureBox.h"

namespace {

struct Parte
{
    double x1, x2, y1, y2;
    bool bianca = false; // separating strip
};

struct CasoForma
{
    const char *codice;
    std::vector<Parte> parti;
};

// H 200, B 100, tw 10, tf 20 on a 3600 square with D 600: k = 3, centre (1800, 1800).
DatiSezione dati(const char *codice)
{
    DatiSezione d;
    d.codice = QString::fromLatin1(codice);
    d.H = 200;
    d.B = 100;
    d.tw = 10;
    d.tf = 20;
    d.W = 3600;
    d.V = 3600;
    d.D = 600;
    return d;
}

const std::vector<Parte> I = {{1785, 1815, 1560, 2040}, {1650, 1950, 1500, 1560}, {1650, 1950, 2040, 2100}};
const std::vector<Parte> Accoppiati = {
    {1782, 1818, 1530, 2070}, {1650, 1950, 2070, 2130}, {1797, 1803, 1530, 2130, true}};

class FormeFamiglia : public testing::TestWithParam<CasoForma>
{
};

TEST_P(FormeFamiglia, RettangoliNellOrdineDiDisegno)
{
    const CasoForma &c = GetParam();
    const QList<FormaSezione> forme = FormeSezione(dati(c.codice));
    ASSERT_EQ(size_t(forme.size()), c.parti.size());
    for (size_t i = 0; i < c.parti.size(); ++i) {
        const FormaSezione &f = forme[qsizetype(i)];
        const Parte &p = c.parti[i];
        EXPECT_EQ(f.tipo, FormaSezione::Rettangolo);
        EXPECT_NEAR(f.x1, p.x1, 1e-6) << i;
        EXPECT_NEAR(f.x2, p.x2, 1e-6) << i;
        EXPECT_NEAR(f.y1, p.y1, 1e-6) << i;
        EXPECT_NEAR(f.y2, p.y2, 1e-6) << i;
        EXPECT_EQ(f.colore, p.bianca ? ColoreSeparazione : ColoreSezione) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Famiglie, FormeFamiglia,
    testing::Values(
        CasoForma{"IPE", I}, CasoForma{"IPN", I}, CasoForma{"HE", I},
        // Channel: web on the left edge of the width, flanges from the web's outer face.
        CasoForma{"U", {{1635, 1665, 1560, 2040}, {1635, 1950, 1500, 1560}, {1635, 1950, 2040, 2100}}},
        CasoForma{"2U",
                  {{1782, 1818, 1560, 2040},
                   {1650, 1950, 1500, 1560},
                   {1650, 1950, 2040, 2100},
                   {1797, 1803, 1500, 2100, true}}},
        // Equal legs: both H long, the vertical one starting H/2 left of the centre.
        CasoForma{"LU", {{1485, 1515, 1515, 2085}, {1485, 2085, 2085, 2115}}},
        CasoForma{"LV", {{1635, 1665, 1515, 2085}, {1635, 1935, 2085, 2115}}}, CasoForma{"2LU", Accoppiati},
        CasoForma{"2LV", Accoppiati}, CasoForma{"T", {{1782, 1818, 1530, 2070}, {1650, 1950, 2070, 2130}}},
        CasoForma{
            "PCQ",
            {{1650, 1950, 2040, 2100}, {1650, 1950, 1500, 1560}, {1650, 1680, 1500, 2100}, {1920, 1950, 1500, 2100}}},
        CasoForma{
            "PCR",
            {{1650, 1950, 2040, 2100}, {1650, 1950, 1500, 1560}, {1650, 1680, 1500, 2100}, {1920, 1950, 1500, 2100}}},
        CasoForma{"XYZ", {}}, CasoForma{"", {}}));

TEST(FormeSezione, TuboCircolareEDueCirconferenze)
{
    QList<FormaSezione> forme = FormeSezione(dati("PCC"));
    ASSERT_EQ(forme.size(), 2);
    for (const FormaSezione &f : forme) {
        EXPECT_EQ(f.tipo, FormaSezione::Cerchio);
        EXPECT_EQ(f.centro, QPointF(1800, 1800));
    }
    EXPECT_DOUBLE_EQ(forme[0].raggio, 300);
    EXPECT_DOUBLE_EQ(forme[1].raggio, 270);
    // A wall thicker than half the diameter leaves no inner circle to draw.
    DatiSezione d = dati("PCC");
    d.tw = 120;
    forme = FormeSezione(d);
    ASSERT_EQ(forme.size(), 1);
    EXPECT_DOUBLE_EQ(forme[0].raggio, 300);
}

TEST(FormeSezione, SenzaDimensioneDiCategoriaLaScalaEMezzoPerMillimetro)
{
    DatiSezione d = dati("IPE");
    d.D = 0;
    const QList<FormaSezione> forme = FormeSezione(d);
    ASSERT_EQ(forme.size(), 3);
    EXPECT_DOUBLE_EQ(forme[1].x1, 1800 - 0.5 * 50);
    EXPECT_DOUBLE_EQ(forme[1].y1, 1800 - 0.5 * 100);
}

TEST(FormeSezione, CodiceDellaFamiglia)
{
    const struct
    {
        const char *categoria, *codice;
    } casi[] = {
        {"HE : Profili HE ad ali larghe parallele", "HE"},
        {"U  : Profili ad U", "U"},
        {"  IPE: Profili IPE", "IPE"},
        {"2LV: Profili ad L ali disuguali accoppiati", "2LV"},
        {"", ""},
    };
    for (const auto &c : casi)
        EXPECT_EQ(CodiceFamiglia(QString::fromLatin1(c.categoria)), QString::fromLatin1(c.codice)) << c.categoria;
    EXPECT_TRUE(FamigliaDisegnabile(QStringLiteral("PCR")));
    EXPECT_FALSE(FamigliaDisegnabile(QStringLiteral("IP")));
}

using AnteprimaTest = SchedeDiProva;

TEST_F(AnteprimaTest, DimensioneMassimaDallArchivio)
{
    EXPECT_DOUBLE_EQ(DimensioneMassimaCategoria(QStringLiteral("IPE: Profili IPE ad ali parallele")), 600);
    EXPECT_DOUBLE_EQ(DimensioneMassimaCategoria(QStringLiteral("ipe: profili ipe ad ali parallele")), 600);
    EXPECT_DOUBLE_EQ(DimensioneMassimaCategoria(QStringLiteral("Nessuna")), 0);
    EXPECT_DOUBLE_EQ(DimensioneMassimaCategoria(QStringLiteral("IPE' or '1'='1")), 0);
    ChiudiDatabase_Sezioni();
    EXPECT_DOUBLE_EQ(DimensioneMassimaCategoria(QStringLiteral("IPE: Profili IPE ad ali parallele")), 0);
}

TEST_F(AnteprimaTest, LaSchedaDisegnaAllaScalaDellaCategoria)
{
    RecordsetRef elenco = profili(QStringLiteral("Select * From Profili"));
    NuovaSchedaProf(elenco);
    SchedaProf *s = SchedaProfCorrente;
    const double W = s->Picture1->widthTwips();
    EXPECT_NEAR(W, 3660, PictureBox::TwipsPerPixel);

    // Empty category: nothing drawn, the label shows.
    s->Text1[1]->setText(QStringLiteral("300"));
    EXPECT_TRUE(s->formeDisegnate.isEmpty());
    EXPECT_TRUE(s->Label16->isVisibleTo(s));

    // An IPE 300x150 among IPEs up to 600: its height spans a quarter of the width.
    s->Combo1->setEditText(QStringLiteral("IPE: Profili IPE ad ali parallele"));
    EXPECT_TRUE(s->formeDisegnate.isEmpty()); // the category alone does not redraw
    s->Text1[2]->setText(QStringLiteral("150"));
    s->Text1[3]->setText(QStringLiteral("7,1"));
    s->Text1[4]->setText(QStringLiteral("10,7"));
    ASSERT_EQ(s->formeDisegnate.size(), 3);
    const FormaSezione &ala = s->formeDisegnate[1];
    const FormaSezione &alaInf = s->formeDisegnate[2];
    EXPECT_NEAR(alaInf.y2 - ala.y1, W / 4, 1e-3);
    EXPECT_NEAR(ala.x2 - ala.x1, W / 8, 1e-3);
    EXPECT_FALSE(s->Label16->isVisibleTo(s));
    // The sketch is painted: the centre of the web is dark.
    const QImage &img = s->Picture1->image();
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), ColoreSezione);
    EXPECT_EQ(img.pixelColor(2, 2), SfondoAnteprima);

    // Quantities other than the four sizes do not change the sketch.
    const QList<FormaSezione> prima = s->formeDisegnate;
    s->Text1[5]->setText(QStringLiteral("53,8"));
    s->Text1[0]->setText(QStringLiteral("IPE 300"));
    ASSERT_EQ(s->formeDisegnate.size(), prima.size());
    EXPECT_DOUBLE_EQ(s->formeDisegnate[0].y1, prima[0].y1);

    // A known code with no sizes: nothing visible, no label.
    for (int i = 1; i <= 4; ++i)
        s->Text1[i]->setText(QStringLiteral("0"));
    EXPECT_FALSE(s->Label16->isVisibleTo(s));
    EXPECT_EQ(s->Picture1->image().pixelColor(img.width() / 2, img.height() / 2), SfondoAnteprima);

    // A category of another family: nothing drawn, the label shows.
    s->Combo1->setEditText(QStringLiteral("ZZZ: Profili speciali"));
    s->Text1[1]->setText(QStringLiteral("200"));
    EXPECT_TRUE(s->formeDisegnate.isEmpty());
    EXPECT_TRUE(s->Label16->isVisibleTo(s));
}

TEST_F(AnteprimaTest, UnApostrofoNellaCategoriaNonCambiaLaScala)
{
    RecordsetRef elenco = profili(QStringLiteral("Select * From Profili"));
    NuovaSchedaProf(elenco);
    SchedaProf *s = SchedaProfCorrente;
    // An unknown category with an apostrophe: the fixed scale 0.5 and no message.
    s->Combo1->setEditText(QStringLiteral("PCC: Profili d'acciaio"));
    s->Text1[1]->setText(QStringLiteral("100"));
    ASSERT_EQ(s->formeDisegnate.size(), 2); // no wall thickness: both circles alike
    EXPECT_NEAR(s->formeDisegnate[0].raggio, 0.5 * 50, 1e-9);
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

} // namespace
