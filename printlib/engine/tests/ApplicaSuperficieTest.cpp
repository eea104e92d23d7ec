// Strings of surfaces, rectangles and circles from their dialog's values, without a window,
// for one object and laid over several.
#include "ApplicaDialoghi.h"
#include "ApplicaSuperficie.h"
#include "ClsPagina.h"
#include "FinestraAnteprima.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include <gtest/gtest.h>

namespace {

// The dialog with a continuous black outline 0,5 mm wide and a solid white fill.
ValoriDialogo Dialogo(QStringList x, QStringList y)
{
    ValoriDialogo v;
    v.testi = {
        {QStringLiteral("Text1"), QStringLiteral("0,5")}, {QStringLiteral("Label6"), QStringLiteral("0")},
        {QStringLiteral("Label7"), QStringLiteral("5")},  {QStringLiteral("Label8"), QStringLiteral("1")},
        {QStringLiteral("Label9"), QStringLiteral("6")},  {QStringLiteral("Label10"), QStringLiteral("16777215")},
        {QStringLiteral("Picture2"), QStringLiteral("0")}};
    v.righe.insert(QStringLiteral("List1(0)"), x);
    v.righe.insert(QStringLiteral("List1(1)"), y);
    v.selezione.insert(QStringLiteral("List2"), 6);
    return v;
}

const QStringList Quattro[2] = {{QStringLiteral("        10"), QStringLiteral("        40"),
                                 QStringLiteral("        40"), QStringLiteral("        10")},
                                {QStringLiteral("        20"), QStringLiteral("        20"),
                                 QStringLiteral("      35,5"), QStringLiteral("      35,5")}};

struct CasoStringa
{
    const char *nome;
    const char *tipo;
    FormaScrittura forma;
    std::function<void(ValoriDialogo &)> cambia;
    const char *atteso;
};

const CasoStringa casiStringa[] = {
    // The circle of centre (50; 60) and radius 20: the rim point lies to the right.
    {"cerchio", "Cerchio", FormaScrittura::Inserimento,
     [](ValoriDialogo &v) {
         v.righe[QStringLiteral("List1(0)")] = {QStringLiteral("        50"), QStringLiteral("Raggio=")};
         v.righe[QStringLiteral("List1(1)")] = {QStringLiteral("        60"), QStringLiteral("        20")};
     },
     "|x1=50,000|y1=60,000|x2=70,000|y2=60,000|Col=0|TipoCont=0|SpesCont=0,5|Campitura=6|ColCamp=16777215|"},
    {"rettangolo",
     "Rettangolo",
     FormaScrittura::Inserimento,
     {},
     "|x1=10,000|y1=20,000|x2=40,000|y2=20,000|x3=40,000|y3=35,500|x4=10,000|y4=35,500|Col=0|TipoCont=0|"
     "SpesCont=0,5|Campitura=6|ColCamp=16777215|"},
    // No line: type 5, the width still written after it.
    {"nessun tratto", "Rettangolo", FormaScrittura::Inserimento,
     [](ValoriDialogo &v) { v.testi[QStringLiteral("Label8")] = QStringLiteral("0"); },
     "|x1=10,000|y1=20,000|x2=40,000|y2=20,000|x3=40,000|y3=35,500|x4=10,000|y4=35,500|Col=0|TipoCont=5|"
     "SpesCont=0,5|Campitura=6|ColCamp=16777215|"},
    // No fill row chosen: no fill, colour 0.
    {"nessuna campitura", "Superficie", FormaScrittura::Inserimento,
     [](ValoriDialogo &v) { v.selezione[QStringLiteral("List2")] = -1; },
     "|nVert=4|x1=10,000|y1=20,000|x2=40,000|y2=20,000|x3=40,000|y3=35,500|x4=10,000|y4=35,500|Col=0|TipoCont=0|"
     "SpesCont=0,5|Campitura=7|ColCamp=0|"},
    // A stored fill the list does not show (-1, mask mode) is kept with its colour.
    {"campitura fuori lista", "Rettangolo", FormaScrittura::Proprieta,
     [](ValoriDialogo &v) {
         v.selezione[QStringLiteral("List2")] = -1;
         v.testi[QStringLiteral("Label9")] = QStringLiteral("-1");
         v.testi[QStringLiteral("Label10")] = QStringLiteral("65535");
     },
     "|x1=10,000|y1=20,000|x2=40,000|y2=20,000|x3=40,000|y3=35,500|x4=10,000|y4=35,500|Col=0|TipoCont=0|"
     "SpesCont=0,5|Campitura=-1|ColCamp=65535|"},
    // The picture fill of a new surface: its number last.
    {"immagine, inserita", "Superficie", FormaScrittura::Inserimento,
     [](ValoriDialogo &v) {
         v.selezione[QStringLiteral("List2")] = 8;
         v.testi[QStringLiteral("Picture2")] = QStringLiteral("42");
         v.testi[QStringLiteral("Label8")] = QStringLiteral("3");
     },
     "|nVert=4|x1=10,000|y1=20,000|x2=40,000|y2=20,000|x3=40,000|y3=35,500|x4=10,000|y4=35,500|Col=0|TipoCont=2|"
     "SpesCont=0,5|Campitura=8|ColCamp=16777215|hBrush=42|"},
    // A new rectangle draws its picture fill as a surface does: its number last too.
    {"immagine, rettangolo inserito", "Rettangolo", FormaScrittura::Inserimento,
     [](ValoriDialogo &v) {
         v.selezione[QStringLiteral("List2")] = 8;
         v.testi[QStringLiteral("Picture2")] = QStringLiteral("42");
     },
     "|x1=10,000|y1=20,000|x2=40,000|y2=20,000|x3=40,000|y3=35,500|x4=10,000|y4=35,500|Col=0|TipoCont=0|"
     "SpesCont=0,5|Campitura=8|ColCamp=16777215|hBrush=42|"},
    // A rewritten surface repeats "no fill" before the number; readers take the first.
    {"immagine, proprietà", "Superficie", FormaScrittura::Proprieta,
     [](ValoriDialogo &v) {
         v.righe[QStringLiteral("List1(0)")] = {QStringLiteral("1"), QStringLiteral("2")};
         v.righe[QStringLiteral("List1(1)")] = {QStringLiteral("3"), QStringLiteral("4")};
         v.selezione[QStringLiteral("List2")] = 8;
         v.testi[QStringLiteral("Picture2")] = QStringLiteral("7");
     },
     "|nVert=2|x1=1,000|y1=3,000|x2=2,000|y2=4,000|Col=0|TipoCont=0|SpesCont=0,5|Campitura=8|ColCamp=16777215|"
     "Campitura=7|ColCamp=0|hBrush=7|"},
};

TEST(ApplicaSuperficie, StringaIntera)
{
    for (const CasoStringa &c : casiStringa) {
        ValoriDialogo v = Dialogo(Quattro[0], Quattro[1]);
        if (c.cambia)
            c.cambia(v);
        const std::optional<QString> s = CostruisciStringa(QString::fromUtf8(c.tipo), v, c.forma);
        ASSERT_TRUE(s) << c.nome;
        EXPECT_EQ(*s, QString::fromUtf8(c.atteso)) << c.nome;
    }
}

struct CasoRifiuto
{
    const char *tipo;
    QStringList x, y;
    const char *messaggio;
};

TEST(ApplicaSuperficie, ElenchiDiVerticiRifiutatiInteri)
{
    const CasoRifiuto casi[] = {
        {"Rettangolo",
         {"1", "2", "3"},
         {"1", "2", "3"},
         "Inserire le Coordinate di tutti e quattro i Vertici del Rettangolo"},
        {"Superficie", {"1"}, {"1"}, "Inserire almeno 2 Vertici."},
        {"Cerchio", {"1"}, {"1"}, "Inserire Centro e Raggio del Cerchio."},
        // Columns of different lengths count as their shorter one.
        {"Superficie", {"1", "2"}, {"1"}, "Inserire almeno 2 Vertici."},
        {"Superficie", {"1", "2", "x"}, {"1", "2", "3"}, "Tipo non corrispondente (x3=\"x\")."},
        {"Cerchio", {"5", "Raggio="}, {"5", "dieci"}, "Tipo non corrispondente (Raggio=\"dieci\")."},
    };
    for (const CasoRifiuto &c : casi) {
        try {
            CostruisciStringa(QString::fromUtf8(c.tipo), Dialogo(c.x, c.y), FormaScrittura::Inserimento);
            ADD_FAILURE() << c.messaggio;
        } catch (const ErroreQuadrel &e) {
            EXPECT_EQ(e.descrizione(), QString::fromUtf8(c.messaggio));
        }
    }
}

// A preview window that shows page 1.
class FinestraPagina1 : public FinestraAnteprima
{
public:
    QPaintDevice *PicPrinter() override { return nullptr; }
    void Init(clsModStampa &) override {}
    void ShowFirstPage() override {}
    void ImpostaForm() override {}
    void MostraModale() override {}
    qint32 nPagCorr() const override { return 1; }
    void VisualizzaPagina() override {}
};

class Fonte : public FonteValoriDialogo
{
public:
    ValoriDialogo v;
    ValoriDialogo Valori() const override { return v; }
};

class SuperficiSelezionate : public testing::Test
{
protected:
    void SetUp() override
    {
        cls.Anteprima(true);
        cls.dati().pagine = std::make_unique<QList<std::shared_ptr<ClsPagina>>>();
        cls.dati().pagine->append(std::make_shared<ClsPagina>());
        cls.dati().finestra = &finestra;
    }
    void TearDown() override { cls.dati().finestra = nullptr; }
    void Aggiungi(const char *tipo, const char *s)
    {
        ClsComandi c(QString::fromUtf8(tipo), QString::fromUtf8(s));
        c.StatoComando = QStringLiteral("Selezionato");
        cls.dati().Pagina(1).Comandi.append(c);
    }
    QString Stringa(int i) { return cls.dati().Pagina(1).Comandi.at(i).StringaComando; }

    FinestraPagina1 finestra;
    clsModStampa cls;
};

// A non-numeric vertex leaves the object exactly as it was.
TEST_F(SuperficiSelezionate, UnVerticeNonNumericoNonTocca)
{
    const char *prima = "|nVert=2|x1=1|y1=1|x2=5|y2=5|Col=0|TipoCont=0|SpesCont=0|Campitura=7|ColCamp=0|";
    Aggiungi("Superficie", prima);
    Fonte f;
    f.v = Dialogo({QStringLiteral("1"), QStringLiteral("?")}, {QStringLiteral("1"), QStringLiteral("2")});
    DialogoAperto aperto(DialogoStile::Superficie, f);
    QString tipo = QStringLiteral("Superficie");
    EXPECT_THROW(cls.set_tipoOggetto(tipo), ErroreQuadrel);
    EXPECT_EQ(Stringa(0), QString::fromLatin1(prima));
}

// Several objects: only the keys not marked "Vari" change; vertices stay; a missing key
// stays missing; the picture number goes only with the picture fill.
TEST_F(SuperficiSelezionate, SoloIValoriNonVari)
{
    Aggiungi("Rettangolo",
             "|x1=1|y1=1|x2=9|y2=1|x3=9|y3=9|x4=1|y4=9|Col=255|TipoCont=1|SpesCont=0,2|Campitura=3|"
             "ColCamp=100|");
    Aggiungi("Superficie", "|nVert=2|x1=1|y1=1|x2=5|y2=5|Col=0|TipoCont=Vero|Campitura=8|ColCamp=0|hBrush=3|");
    Aggiungi("Superficie", "|nVert=2|x1=2|y1=2|x2=6|y2=6|Col=65535|TipoCont=2|SpesCont=1|Campitura=0|ColCamp=7|");
    Fonte f;
    f.v = Dialogo({}, {});
    for (const char *k : {"Label6", "Label7", "Label10"})
        f.v.testi[QString::fromLatin1(k)] = QStringLiteral("Vari");
    f.v.testi[QStringLiteral("Text1")] = QString();
    f.v.testi[QStringLiteral("Label8")] = QStringLiteral("4"); // dash-dot
    f.v.testi[QStringLiteral("Label9")] = QStringLiteral("8"); // picture fill
    f.v.selezione[QStringLiteral("List2")] = 8;
    f.v.testi[QStringLiteral("Picture2")] = QStringLiteral("12");
    DialogoAperto aperto(DialogoStile::Superficie, f);
    QString tipo = QStringLiteral("Superficie");
    cls.set_tipoOggetti(tipo);
    EXPECT_EQ(Stringa(0),
              QStringLiteral("|x1=1|y1=1|x2=9|y2=1|x3=9|y3=9|x4=1|y4=9|Col=255|TipoCont=1|SpesCont=0,2|"
                             "Campitura=3|ColCamp=100|")); // another kind
    EXPECT_EQ(Stringa(1),
              QStringLiteral("|nVert=2|x1=1|y1=1|x2=5|y2=5|Col=0|TipoCont=3|Campitura=8|ColCamp=0|hBrush=12|"));
    // a surface that had no picture gets the one chosen, so that it draws as the others
    EXPECT_EQ(Stringa(2), QStringLiteral("|nVert=2|x1=2|y1=2|x2=6|y2=6|Col=65535|TipoCont=3|SpesCont=1|Campitura=8|"
                                         "ColCamp=7|hBrush=12|"));

    // Fill marked "Vari": neither the fill nor the number is touched.
    f.v.testi[QStringLiteral("Label9")] = QStringLiteral("Vari");
    f.v.testi[QStringLiteral("Label8")] = QStringLiteral("Vari");
    f.v.testi[QStringLiteral("Picture2")] = QStringLiteral("13");
    const QString prima = Stringa(1);
    cls.set_tipoOggetti(tipo);
    EXPECT_EQ(Stringa(1), prima);
}

TEST(ApplicaSuperficie, TipoDaCampione)
{
    const struct
    {
        const char *holder;
        int tipo;
    } casi[] = {
        {"0", 5},               // "Trasparente": no line
        {"1", 0},               // continuous
        {"3", 2},               // dotted
        {"5", 4},               // dash-dot-dot
        {"Vari", 5},            // no number at the start reads as 0
        {"", 5},     {"2x", 1}, // the number at the start counts
    };
    for (const auto &c : casi)
        EXPECT_EQ(TipoContDaCampione(QString::fromLatin1(c.holder)), c.tipo) << c.holder;
    for (int t = 0; t <= 5; ++t)
        EXPECT_EQ(TipoContDaCampione(QString::number(CampioneDaTipoCont(t))), t);
}

} // namespace
