// Strings of lines, polylines, arcs, row grids and dimension lines from the dialogs'
// values, for one object and laid over several.
#include "AmbienteTest.h"
#include "ApplicaDialoghi.h"
#include "ApplicaLinee.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include <gtest/gtest.h>

namespace {

// The line dialog: a dashed red line of 0,3 mm, points typed with blanks around.
ValoriDialogo DialogoLinea()
{
    ValoriDialogo v;
    v.testi = {{QStringLiteral("Text5"), QStringLiteral(" 10 ")}, {QStringLiteral("Text6"), QStringLiteral("20")},
               {QStringLiteral("Text2"), QStringLiteral("30,5")}, {QStringLiteral("Text3"), QStringLiteral("20")},
               {QStringLiteral("Text7"), QStringLiteral("15")},   {QStringLiteral("Text8"), QStringLiteral("5")},
               {QStringLiteral("Text13"), QStringLiteral("20")},  {QStringLiteral("Text12"), QStringLiteral("7")},
               {QStringLiteral("Text1"), QStringLiteral("0,3")},  {QStringLiteral("Label1"), QStringLiteral("3")},
               {QStringLiteral("Label2"), QStringLiteral("255")}, {QStringLiteral("Label8"), QStringLiteral("2")}};
    v.righe = {{QStringLiteral("List1(0)"), {QStringLiteral("        10"), QStringLiteral("        30")}},
               {QStringLiteral("List1(1)"), {QStringLiteral("        20"), QStringLiteral("        20")}}};
    return v;
}

// The dimension-line dialog: 30 mm between (10; 50) and (40; 50), arrows, 8-point Courier New.
ValoriDialogo DialogoQuota()
{
    ValoriDialogo v;
    v.testi = {{QStringLiteral("Text7"), QStringLiteral("30")},
               {QStringLiteral("Text5"), QStringLiteral("10")},
               {QStringLiteral("Text6"), QStringLiteral("50")},
               {QStringLiteral("Text2"), QStringLiteral("40")},
               {QStringLiteral("Text3"), QStringLiteral("50")},
               {QStringLiteral("Label2"), QStringLiteral("0")},
               {QStringLiteral("Label9"), QStringLiteral("Frecce")},
               {QStringLiteral("ListView1"), QStringLiteral("Frecce")},
               {QStringLiteral("Text1"), QStringLiteral("1")},
               {QStringLiteral("Text4"), QStringLiteral("0")},
               {QStringLiteral("lblCar"), QStringLiteral("Courier New 8 Pt.  - Normale")}};
    v.carattere = {QStringLiteral("Courier New"), 8, 0};
    return v;
}

TEST(ApplicaLinee, StringheIntere)
{
    const struct
    {
        const char *tipo;
        std::function<void(ValoriDialogo &)> cambia;
        FormaScrittura forma;
        const char *atteso;
    } casi[] = {
        // Points trimmed and written as typed; holder 2 (dashed swatch) is TipoCont 1.
        {"Linea", {}, FormaScrittura::Inserimento, "|x1=10|y1=20|x2=30,5|y2=20|Col=255|TipoCont=1|SpesCont=0,3|"},
        {"Arco",
         {},
         FormaScrittura::Proprieta,
         "|x1=10|y1=20|x2=30,5|y2=20|x3=15|y3=5|Col=255|TipoCont=1|SpesCont=0,3|"},
        // The worked polyline: rows with three decimals, nVert first.
        {"Polilinea",
         {},
         FormaScrittura::Inserimento,
         "|nVert=2|x1=10,000|y1=20,000|x2=30,000|y2=20,000|Col=255|TipoCont=1|SpesCont=0,3|"},
        // Both switches off write NO; swatch 0 (no line) is TipoCont 5.
        {"Impostazioni Righe", [](ValoriDialogo &v) { v.testi[QStringLiteral("Label8")] = QStringLiteral("0"); },
         FormaScrittura::Inserimento,
         "|NRighexPagina=20|Altezza=7|Linee Verticali=NO|Linee Orizzontali=NO|Col=255|TipoCont=5|SpesCont=0,3|"},
        // The worked dimension line: the value alone, no blanks around it.
        {"Quota",
         {},
         FormaScrittura::Inserimento,
         "|Quota=30,00|x1=10|y1=50|x2=40|y2=50|ColLinea=0|Simbolo=Frecce|DimSimbolo=1|AngoloQuota=0|"
         "Carattere=Courier New|Altezza=8,00|Col=0|Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|"},
        // Inserting groups the value's colour; a property string writes plain digits.
        {"Quota", [](ValoriDialogo &v) { v.carattere.colore = 16711680; }, FormaScrittura::Inserimento,
         "|Quota=30,00|x1=10|y1=50|x2=40|y2=50|ColLinea=0|Simbolo=Frecce|DimSimbolo=1|AngoloQuota=0|"
         "Carattere=Courier New|Altezza=8,00|Col=16.711.680|Grassetto=False|Sottolineato=False|Barrato=False|"
         "Corsivo=False|"},
        {"Quota", [](ValoriDialogo &v) { v.carattere.colore = 16711680; }, FormaScrittura::Proprieta,
         "|Quota=30,00|x1=10|y1=50|x2=40|y2=50|ColLinea=0|Simbolo=Frecce|DimSimbolo=1|AngoloQuota=0|"
         "Carattere=Courier New|Altezza=8,00|Col=16711680|Grassetto=False|Sottolineato=False|Barrato=False|"
         "Corsivo=False|"},
    };
    for (const auto &c : casi) {
        const QString tipo = QString::fromUtf8(c.tipo);
        ValoriDialogo v = tipo == QLatin1String("Quota") ? DialogoQuota() : DialogoLinea();
        if (c.cambia)
            c.cambia(v);
        EXPECT_EQ(CostruisciStringa(tipo, v, c.forma).value_or(QStringLiteral("niente")), QString::fromUtf8(c.atteso))
            << c.tipo;
    }
}

TEST(ApplicaLinee, TipoContDalSegnaposto)
{
    const std::pair<const char *, const char *> casi[] = {
        {"0", "5"},    // no line
        {"1", "0"},    // continuous
        {"3", "2"},    // dotted
        {"5", "4"},    // dash-dot-dot
        {"Vari", "5"}, // no number at the start
        {"", "5"},
    };
    for (const auto &[h, atteso] : casi)
        EXPECT_EQ(TipoContDaSegnaposto(QString::fromUtf8(h)), QString::fromUtf8(atteso)) << h;
}

TEST(ApplicaLinee, ValoriNonNumericiRifiutati)
{
    ValoriDialogo l = DialogoLinea();
    l.righe[QStringLiteral("List1(1)")][1] = QStringLiteral("a");
    EXPECT_THROW(CostruisciStringa(QStringLiteral("Polilinea"), l, FormaScrittura::Inserimento), ErroreQuadrel);
    ValoriDialogo q = DialogoQuota();
    q.testi[QStringLiteral("Text7")] = QStringLiteral("trenta");
    EXPECT_THROW(CostruisciStringa(QStringLiteral("Quota"), q, FormaScrittura::Proprieta), ErroreQuadrel);
}

TEST(ApplicaLinee, PiuOggettiSoloChiaviNonVari)
{
    const QString linea = QStringLiteral("|x1=1|y1=2|x2=3|y2=4|Col=65280|TipoCont=0|SpesCont=1|");
    const QString senzaTipo = QStringLiteral("|x1=1|y1=2|x2=3|y2=4|Col=65280|SpesCont=1|");
    ValoriDialogo v = DialogoLinea();
    v.testi[QStringLiteral("Label2")] = QStringLiteral("Vari"); // colours differ: each keeps its own
    EXPECT_EQ(ApplicaValori(QStringLiteral("Linea"), linea, v),
              QStringLiteral("|x1=1|y1=2|x2=3|y2=4|Col=65280|TipoCont=1|SpesCont=0,3|"));
    // A key the object lacks (read as 0) gets the value chosen, at the end.
    EXPECT_EQ(ApplicaValori(QStringLiteral("Polilinea"), senzaTipo, v),
              QStringLiteral("|x1=1|y1=2|x2=3|y2=4|Col=65280|SpesCont=0,3|TipoCont=1|"));
    v.testi[QStringLiteral("Label1")] = QStringLiteral("Vari");
    v.testi[QStringLiteral("Label8")] = QStringLiteral("Vari");
    EXPECT_EQ(ApplicaValori(QStringLiteral("Arco"), linea, v), linea);
    // Row grids are never changed several at a time.
    EXPECT_EQ(ApplicaValori(QStringLiteral("Impostazioni Righe"), linea, DialogoLinea()), linea);

    const QString quota = QStringLiteral(
        "|Quota= 30,00 |x1=10|y1=50|x2=40|y2=50|ColLinea=0|Simbolo=Tacche|DimSimbolo=2|AngoloQuota=0|"
        "Carattere=Arial|Altezza=9,00|Col=0|Grassetto=Vero|Sottolineato=False|Barrato=False|Corsivo=False|");
    ValoriDialogo q = DialogoQuota();
    q.testi[QStringLiteral("Label2")] = QStringLiteral("255");
    q.testi[QStringLiteral("Label9")] = QStringLiteral("Vari");
    q.testi[QStringLiteral("Text1")] = QStringLiteral("Vari");
    q.testi[QStringLiteral("Text4")] = QStringLiteral("45");
    q.testi[QStringLiteral("Label1")] = QStringLiteral("Vari"); // fonts differ and none was chosen
    EXPECT_EQ(ApplicaValori(QStringLiteral("Quota"), quota, q),
              QString(quota)
                  .replace(QStringLiteral("ColLinea=0"), QStringLiteral("ColLinea=255"))
                  .replace(QStringLiteral("AngoloQuota=0"), QStringLiteral("AngoloQuota=45")));
    // A chosen font reaches every dimension line, "Vero" replaced as surely as "True".
    q.testi[QStringLiteral("Label1")].clear();
    const QString nuova = ApplicaValori(QStringLiteral("Quota"), quota, q);
    EXPECT_TRUE(nuova.contains(QStringLiteral("|Carattere=Courier New|Altezza=8,00|Col=0|Grassetto=False|")))
        << qPrintable(nuova);
    EXPECT_TRUE(nuova.contains(QStringLiteral("|Simbolo=Tacche|DimSimbolo=2|"))) << qPrintable(nuova);
}

// A dialog left open with fixed values.
class DialogoFinto : public FonteValoriDialogo
{
public:
    ValoriDialogo v;
    ValoriDialogo Valori() const override { return v; }
};

// A polyline row that is no number leaves the selected polyline as it was.
TEST(ApplicaLinee, NienteAMetaSullaPagina)
{
    clsModStampa cls;
    FinestraFinta finestra;
    cls.dati().pagine = std::make_unique<QList<std::shared_ptr<ClsPagina>>>();
    auto p = std::make_shared<ClsPagina>();
    const QString prima = QStringLiteral("|nVert=2|x1=1,000|y1=1,000|x2=5,000|y2=5,000|Col=0|TipoCont=0|SpesCont=0|");
    ClsComandi c(QStringLiteral("Polilinea"), prima);
    c.StatoComando = QStringLiteral("Selezionato");
    p->Comandi.append(c);
    cls.dati().pagine->append(p);
    cls.dati().finestra = &finestra;
    DialogoFinto d;
    d.v = DialogoLinea();
    d.v.righe[QStringLiteral("List1(0)")][0] = QStringLiteral("x");
    DialogoAperto aperto(DialogoStile::Linea, d);
    QString tipo = QStringLiteral("Polilinea");
    EXPECT_THROW(cls.set_tipoOggetto(tipo), ErroreQuadrel);
    EXPECT_EQ(cls.dati().Pagina(1).Comandi.at(0).StringaComando, prima);
    d.v = DialogoLinea();
    cls.set_tipoOggetto(tipo);
    EXPECT_EQ(cls.dati().Pagina(1).Comandi.at(0).StringaComando,
              QStringLiteral("|nVert=2|x1=10,000|y1=20,000|x2=30,000|y2=20,000|Col=255|TipoCont=1|SpesCont=0,3|"));
    cls.dati().finestra = nullptr;
}

} // namespace
