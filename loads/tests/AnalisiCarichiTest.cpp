// The load model: running sums, the total line, the category choice and partition class,
// the code values, the fill from the record and the snow and wind recompute and hand-over.
#include <gtest/gtest.h>

#include <QLocale>

#include "TestSupport.h"
#include "loads/AnalisiCarichi.h"
#include "loads/FileAnalisi.h"
#include "platform/Regionale.h"

namespace {

TEST(AnalisiCarichi, RunningSumsSkipUntickedAndNonNumericItems)
{
    const struct
    {
        const char *caso;
        std::vector<std::pair<int, const char *>> spuntati; // ticked items and their texts
        const char *somma;
    } casi[] = {
        {"nothing ticked", {}, "0"},
        {"design texts of items 1 and 2", {{1, "0,30"}, {2, "0,50"}}, "0,8"},
        {"item 2 alone", {{2, "0,50"}}, "0,5"},
        {"0,5 and 1", {{4, "0,5"}, {5, "1"}}, "1,5"},
        {"empty box adds nothing", {{3, ""}, {5, "1"}}, "1"},
        {"letters add nothing", {{3, "0,4kN"}, {5, "1"}}, "1"},
        // a point form is no number, never 9 or 10000: it adds nothing ("Registra" refuses it)
        {"a point form adds nothing", {{3, "0.9"}, {5, "1"}}, "1"},
        {"a point after four digits is no grouping", {{3, "1.0000"}, {5, "1"}}, "1"},
        // a number outside the range is never taken as another value: no sum
        {"a number beyond a single gives no sum", {{3, "1E50"}, {5, "2"}}, ""},
        {"a number beyond a double gives no sum", {{3, "1E400"}, {5, "2"}}, ""},
        {"1E30 gives no sum", {{3, "1E30"}, {5, "2"}}, ""},
        {"the range's end adds", {{3, "1000"}, {5, "0,5"}}, "1000,5"},
        {"grouping dot read as the regional form", {{3, "1.000"}}, "1000"},
        {"a term beyond the range gives no sum", {{3, "3E38"}, {4, "3E38"}}, ""},
        {"a negative value gives no sum", {{3, "-0,25"}, {4, "1"}}, ""},
        {"seven significant digits", {{3, "0,1"}, {4, "0,2"}}, "0,3"},
    };
    // Whatever the locale, the window's numbers use the decimal comma.
    const QLocale prima;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const auto &c : casi) {
        BoxCarichi b;
        BoxCarichi ld;
        for (const auto &[i, t] : c.spuntati) {
            b.permanenteIncluso[i] = true;
            b.valorePermanente[i] = QString::fromLatin1(t);
            ld.lungaDurataInclusa[i] = true;
            ld.valoreLungaDurata[i] = QString::fromLatin1(t);
        }
        EXPECT_EQ(SommaPermanenti(b), QString::fromLatin1(c.somma)) << c.caso;
        EXPECT_EQ(SommaVarLunga(ld), QString::fromLatin1(c.somma)) << c.caso;
    }
    QLocale::setDefault(prima);
}

TEST(AnalisiCarichi, TotalLoadLine)
{
    ModOrvantoSL p;
    p.PesoProprioTravi = 0.2f;
    p.PesoCls = 1.5f;
    p.PesoTavelloni = 0.8f;
    BoxCarichi b;
    b.sommaPermanenti = QStringLiteral("1,5");
    b.sommaLungaDurata = QStringLiteral("0");
    b.distribuitoScelto = QStringLiteral("2,00");
    b.concentratoScelto = QStringLiteral("20,00"); // concentrated: never part of Qt
    b.neveInclusa = true;
    b.caricoNeve = QStringLiteral("1,2");
    b.caricoVento = QStringLiteral("0,5"); // wind not ticked
    EXPECT_EQ(LineaQt(CalcolaQtot(b, p)), QStringLiteral("Qt = 7,200 kN/mq"));
    b.neveInclusa = false;
    EXPECT_EQ(LineaQt(CalcolaQtot(b, p)), QStringLiteral("Qt = 6,000 kN/mq"));
    b.neveInclusa = true;
    b.caricoNeve.clear(); // ticked with an empty box: adds nothing
    b.ventoIncluso = true;
    EXPECT_EQ(LineaQt(CalcolaQtot(b, p)), QStringLiteral("Qt = 6,500 kN/mq"));
    b.distribuitoScelto = QStringLiteral("abc");
    b.sommaPermanenti = QStringLiteral("99999999999999999999999999999999999999999999999999");
    EXPECT_EQ(LineaQt(CalcolaQtot(b, p)), QStringLiteral("Qt = 3,000 kN/mq"));
    EXPECT_EQ(LineaQt(0), QStringLiteral("Qt = 0,000 kN/mq"));
}

TEST(AnalisiCarichi, CategoryChoiceReleaseAndPartitionClass)
{
    BoxCarichi b;
    ScegliCategoria(b, 14);
    EXPECT_EQ(b.distribuitoScelto, QStringLiteral("2,50"));
    EXPECT_EQ(b.concentratoScelto, QStringLiteral("20,00"));
    b.concentratoCategoria[12] = QStringLiteral("abc");
    ScegliCategoria(b, 12);
    EXPECT_EQ(b.distribuitoScelto, QStringLiteral("6,00"));
    // A text that is no number stands as typed (refused by "Registra"), never taken as 0;
    // a blank row is 0.
    EXPECT_EQ(b.concentratoScelto, QStringLiteral("abc"));
    b.concentratoCategoria[12] = QStringLiteral("0.9");
    ScegliCategoria(b, 12);
    EXPECT_EQ(b.concentratoScelto, QStringLiteral("0.9"));
    b.concentratoCategoria[12] = QStringLiteral(" ");
    ScegliCategoria(b, 12);
    EXPECT_EQ(b.concentratoScelto, QStringLiteral("0"));
    ScegliCategoria(b, 0);
    EXPECT_EQ(b.rigaCategoria, 0);
    EXPECT_TRUE(b.distribuitoScelto.isEmpty() && b.concentratoScelto.isEmpty());

    b.permanenteIncluso[10] = true;
    ScegliClasseTramezzi(b, 2);
    EXPECT_EQ(b.valorePermanente[10], QStringLiteral("1,20"));
    EXPECT_EQ(b.sommaPermanenti, QStringLiteral("1,2"));
    EXPECT_EQ(DescrizioneTramezzi(2), QStringLiteral("Incidenza Tramezzi 2,00 < G/ml <= 3,00 kN/m"));
    // A class recorded by an earlier version is still recognised.
    const struct
    {
        const char *descrizione;
        int classe;
    } casi[] = {
        {"Incidenza Tramezzi 0,00 <= G/ml <= 1,00 kN/m", 0},
        {"Incidenza Tramezzi 3.00 < G/ml <= 4.00 KN/m", 3}, // as earlier versions wrote it
        {"Incidenza Tramezzi 4,00 < G/ml <= 5,00 kN/m", 4},
        {"Incidenza Tramezzi", -1},
        {"", -1},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ClasseDaDescrizioneTramezzi(QString::fromUtf8(c.descrizione)), c.classe) << c.descrizione;
}

TEST(AnalisiCarichi, AWindLoadIsSavedAsRegistraRecordsIt)
{
    // A text that is no number, or a number outside the range, is not recorded (the field
    // stays 0), never read as another value.
    const struct
    {
        const char *testo;
        float salvato;
    } casi[] = {
        {"0,47", 0.47f}, {"-0,385", -0.385f}, {"", 0.0f}, {"abc", 0.0f},
        {"0.9", 0.0f},   {"1.0000", 0.0f},    {"1E400", 0.0f},
    };
    for (const auto &c : casi) {
        BoxCarichi b;
        b.caricoVento = QString::fromUtf8(c.testo);
        EXPECT_FLOAT_EQ(DatiDaSalvare(b).CaricoVento, c.salvato) << c.testo;
    }
}

TEST(AnalisiCarichi, PartitionClassFromTheItemsValue)
{
    // The classes' values are 0,40 0,80 1,20 1,60 2,00 kN/m².
    const struct
    {
        const char *valore;
        int classe;
    } casi[] = {
        {"0,40", 0}, {"0,5", 1},  {"2,00", 4}, {"7", 4},     {"0", 0},
        {"-0,1", -1}, {"abc", -1}, {"", -1},
        // a point form is no number, never 9 or 5 (the last class)
        {"0.9", -1}, {"0.5", -1},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ClasseDaValoreTramezzi(QString::fromUtf8(c.valore)), c.classe) << c.valore;
}

TEST(AnalisiCarichi, CodeValues)
{
    const ValoriNormativa &v = ValoriDaNormativa();
    // Each row's distributed (kN/m²) and concentrated (kN) value.
    const char *const attesi[NumCategorie + 1][2] = {
        {nullptr, nullptr}, {"2,00", "2,00"}, {"2,00", "2,00"}, {"3,00", "2,00"}, {"4,00", "4,00"},
        {"3,00", "3,00"},   {"4,00", "4,00"}, {"5,00", "5,00"}, {"5,00", "5,00"}, {"5,00", "5,00"},
        {"4,00", "4,00"},   {"5,00", "5,00"}, {"6,00", "7,00"}, {"0,00", "0,00"}, {"2,50", "20,00"},
        {"5,00", "100,00"}, {"0,50", "1,20"}, {"0,00", "0,00"}, {"0,00", "0,00"}, {"0,00", "0,00"},
    };
    for (int i = 1; i <= NumCategorie; ++i) {
        EXPECT_EQ(v.distribuitoCategoria[i], QString::fromLatin1(attesi[i][0])) << "row " << i;
        EXPECT_EQ(v.concentratoCategoria[i], QString::fromLatin1(attesi[i][1])) << "row " << i;
    }
    const char *const permanenti[10] = {nullptr, "0,30", "0,50", "0,10", "0,25",
                                        "0,40",  "0,80", "0,10", "0,30", "0,60"};
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(v.valorePermanente[i], QString::fromLatin1(permanenti[i])) << "item " << i;
    const char *const classi[5] = {"0,40", "0,80", "1,20", "1,60", "2,00"};
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(ValoreClasseTramezzi(j), QString::fromLatin1(classi[j]));

    // "Inizializza" over edited boxes.
    BoxCarichi b;
    for (int i = 1; i <= NumPermanenti; ++i) {
        b.permanenteIncluso[i] = true;
        b.valorePermanente[i] = QStringLiteral("9");
    }
    b.lungaDurataInclusa[2] = true;
    b.valoreLungaDurata[2] = QStringLiteral("3");
    b.descrizioneLungaDurata[2] = QStringLiteral("Archivio");
    b.classeTramezzi = 3;
    for (int i = 1; i <= NumCategorie; ++i)
        b.distribuitoCategoria[i] = b.concentratoCategoria[i] = QStringLiteral("7");
    ScegliCategoria(b, 12);
    InizializzaBox(b);
    for (int i = 1; i <= NumCategorie; ++i)
        EXPECT_EQ(b.distribuitoCategoria[i], v.distribuitoCategoria[i]);
    EXPECT_EQ(b.valorePermanente[10], QStringLiteral("1,60"));
    EXPECT_EQ(b.valorePermanente[11], QStringLiteral("9")); // items 11 to 13 untouched
    EXPECT_EQ(b.valoreLungaDurata[2], QStringLiteral("3"));
    EXPECT_EQ(b.distribuitoScelto, QStringLiteral("6,00")); // the chosen row, not the last one written
    EXPECT_EQ(b.concentratoScelto, QStringLiteral("7,00"));
    // 0,3+0,5+0,1+0,25+0,4+0,8+0,1+0,3+0,6 + 1,6 + 3·9
    EXPECT_EQ(b.sommaPermanenti, QStringLiteral("31,95"));

    ModOrvantoSL p;
    p.CoefFormaNeve = p.CoefEsposizione = p.CoefTermico = p.Ctop = p.Cdin = p.VelRif = 7;
    p.Cpres = 7;
    p.Cesp = 7;
    p.Hsl = 321;
    ReimpostaCoefficienti(p);
    EXPECT_EQ(p.CoefFormaNeve, 1);
    EXPECT_EQ(p.CoefEsposizione, 1);
    EXPECT_EQ(p.CoefTermico, 1);
    EXPECT_EQ(p.Ctop, 1);
    EXPECT_EQ(p.Cdin, 1);
    EXPECT_EQ(p.VelRif, 1);
    EXPECT_FLOAT_EQ(p.Cpres, 0.4f);
    EXPECT_EQ(p.Cesp, 7); // kept
    EXPECT_EQ(p.Hsl, 321);
}

ModOrvantoSL RecordConCarichi()
{
    ModOrvantoSL p;
    p.InclinazioneSolaio = 45;
    p.SelPermanenti[2] = 1;
    p.ValPermanenti[2] = 0.5f;
    p.DescrPermanenti[2] = DidascaliaPermanente(2);
    p.SelPermanenti[10] = 1;
    p.ValPermanenti[10] = 0.55f; // typed over the value of class 1
    p.DescrPermanenti[10] = DescrizioneTramezzi(1);
    p.SelPermanenti[13] = 1;
    p.ValPermanenti[13] = 0.12f;
    p.DescrPermanenti[13] = QStringLiteral("Impianti");
    p.SelVarLunga[5] = 1;
    p.ValVarLunga[5] = 2;
    p.DescrVarLunga[5] = QStringLiteral("Scaffali");
    p.TipoVarMedia = 19;
    p.DescrVarMedia = QStringLiteral("Laboratorio");
    p.ValVarMedia[1] = 3.5f;
    p.ValVarMedia[2] = 4;
    p.ConNeve = 1;
    p.Hsl = 750;
    p.ZonaNeve = QStringLiteral("II");
    p.CoefFormaNeve = 0.4f;
    p.Parapetto = 0;
    p.DescrCaricoNeve = QStringLiteral("registrata");
    p.CaricoNeve = 1.17f;
    p.ConVento = 0;
    return p;
}

TEST(AnalisiCarichi, FillFromTheRecord)
{
    ModOrvantoSL p = RecordConCarichi();
    // Items not included that the record still holds from an earlier "Registra".
    p.ValPermanenti[3] = 0.15f;
    p.DescrPermanenti[3] = DidascaliaPermanente(3);
    p.ValPermanenti[12] = 0.3f;
    p.DescrPermanenti[12] = QStringLiteral("Controsoffitto");
    p.ValVarLunga[2] = 1.1f;
    p.DescrVarLunga[2] = QStringLiteral("Arredi");
    // Boxes as an earlier project left them.
    BoxCarichi b;
    b.permanenteIncluso[1] = true;
    b.valorePermanente[1] = QStringLiteral("vecchio");
    b.descrizionePermanente[1] = QStringLiteral("vecchia");
    b.descrizioneLungaDurata[1] = QStringLiteral("vecchia");
    b.valoreLungaDurata[1] = QStringLiteral("9");
    b.NomeFileAnalisi = QStringLiteral("/tmp/a.ACS");
    b.ventoIncluso = true;
    for (int i = 1; i <= NumCategorie; ++i) {
        b.distribuitoCategoria[i] = QStringLiteral("9");
        b.concentratoCategoria[i] = QStringLiteral("8");
    }
    b.velocitaRiferimento = QStringLiteral("99");
    MostraAnalisi(p, b);

    EXPECT_EQ(b.NomeFileAnalisi, QStringLiteral("Senza Nome"));
    // Rows not included: what the record holds, else the design texts; nothing of the
    // earlier boxes stays.
    EXPECT_FALSE(b.permanenteIncluso[1]);
    EXPECT_EQ(b.valorePermanente[1], QStringLiteral("0,30"));
    EXPECT_TRUE(b.descrizionePermanente[1].isEmpty());
    EXPECT_FALSE(b.permanenteIncluso[3]);
    EXPECT_EQ(b.valorePermanente[3], QStringLiteral("0,15"));
    EXPECT_FALSE(b.permanenteIncluso[12]);
    EXPECT_EQ(b.valorePermanente[12], QStringLiteral("0,30"));
    EXPECT_EQ(b.descrizionePermanente[2], QStringLiteral("Controsoffitto"));
    EXPECT_FALSE(b.lungaDurataInclusa[1]);
    EXPECT_EQ(b.valoreLungaDurata[1], QStringLiteral("0,00"));
    EXPECT_TRUE(b.descrizioneLungaDurata[1].isEmpty());
    EXPECT_FALSE(b.lungaDurataInclusa[2]);
    EXPECT_EQ(b.valoreLungaDurata[2], QStringLiteral("1,10"));
    EXPECT_EQ(b.descrizioneLungaDurata[2], QStringLiteral("Arredi"));
    EXPECT_TRUE(b.permanenteIncluso[2]);
    EXPECT_EQ(b.valorePermanente[2], QStringLiteral("0,50"));
    EXPECT_EQ(b.classeTramezzi, 1);
    EXPECT_EQ(b.valorePermanente[10], QStringLiteral("0,55")); // the recorded value, not the class's
    EXPECT_EQ(b.descrizionePermanente[3], QStringLiteral("Impianti"));
    EXPECT_EQ(b.sommaPermanenti, QStringLiteral("1,17"));
    EXPECT_TRUE(b.lungaDurataInclusa[5]);
    EXPECT_EQ(b.descrizioneLungaDurata[5], QStringLiteral("Scaffali"));
    EXPECT_EQ(b.sommaLungaDurata, QStringLiteral("2"));
    EXPECT_EQ(b.rigaCategoria, 19);
    EXPECT_EQ(b.nomeCategoriaLibera, QStringLiteral("Laboratorio"));
    EXPECT_EQ(b.distribuitoCategoria[19], QStringLiteral("3,50"));
    EXPECT_EQ(b.distribuitoScelto, QStringLiteral("3,50"));
    EXPECT_EQ(b.concentratoScelto, QStringLiteral("4,00"));
    // The rows not chosen show their design values, not those of the project before.
    const BoxCarichi disegno;
    for (int i = 1; i < NumCategorie; ++i) {
        EXPECT_EQ(b.distribuitoCategoria[i], disegno.distribuitoCategoria[i]) << i;
        EXPECT_EQ(b.concentratoCategoria[i], disegno.concentratoCategoria[i]) << i;
    }
    EXPECT_EQ(b.velocitaRiferimento, QStringLiteral("1")); // the record's, wind not included

    // Snow included: the registered line and value replace the recomputed ones.
    EXPECT_TRUE(b.neveInclusa);
    EXPECT_EQ(b.descrizioneNeve, QStringLiteral("registrata"));
    EXPECT_EQ(b.caricoNeve, QStringLiteral("1,17"));
    EXPECT_EQ(b.altitudine, QStringLiteral("750"));
    EXPECT_EQ(b.coefficienteForma, QStringLiteral("0,4"));
    EXPECT_EQ(b.parapetto, QStringLiteral("0"));
    EXPECT_EQ(b.parapettoSiNo, QStringLiteral("NO"));
    // Wind not included: unticked, yet the row shows the load recomputed from the record.
    EXPECT_FALSE(b.ventoIncluso);
    EXPECT_EQ(b.descrizioneVento, QStringLiteral("qr·Ce·Cp·Cd =682,28·1,71·0,40·1,00 = 466,00 N/m²"));
    EXPECT_EQ(b.caricoVento, QStringLiteral("0,47"));

    // What the fill shows, recorded again, gives the same loads.
    ModOrvantoSL q = p;
    RegistraAnalisi(b, q);
    EXPECT_EQ(q.ValPermanenti, p.ValPermanenti);
    EXPECT_EQ(q.DescrPermanenti, p.DescrPermanenti);
    EXPECT_EQ(q.SelPermanenti, p.SelPermanenti);
    EXPECT_EQ(q.DescrVarMedia, p.DescrVarMedia);
    EXPECT_EQ(q.ValVarMedia, p.ValVarMedia);
    EXPECT_FLOAT_EQ(q.CaricoNeve, p.CaricoNeve);
    EXPECT_FLOAT_EQ(q.G2, 1.17f);
    EXPECT_EQ(q.Qk1, 2);
}

// A reopened project shows its loads in the form a fresh entry has (two decimals, "0,30" as the
// design texts), and a value with more digits keeps them all.
TEST(AnalisiCarichi, RecordedLoadsShowInTheFormOfAFreshEntry)
{
    const struct
    {
        float valore;
        const char *atteso;
    } casi[] = {{0.3f, "0,30"}, {0.5f, "0,50"}, {4.0f, "4,00"}, {12.25f, "12,25"}, {0.125f, "0,125"}, {0.0f, "0,00"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.atteso);
        ModOrvantoSL p = RecordConCarichi();
        p.SelPermanenti[1] = 1;
        p.ValPermanenti[1] = c.valore;
        p.SelVarLunga[1] = 1;
        p.ValVarLunga[1] = c.valore;
        p.ValVarMedia[1] = c.valore;
        p.ValVarMedia[2] = c.valore;
        BoxCarichi b;
        MostraAnalisi(p, b);
        const QString atteso = QString::fromUtf8(c.atteso);
        EXPECT_EQ(b.valorePermanente[1], atteso);
        EXPECT_EQ(b.valoreLungaDurata[1], atteso);
        ASSERT_GE(b.rigaCategoria, 1);
        EXPECT_EQ(b.distribuitoCategoria[b.rigaCategoria], atteso);
        EXPECT_EQ(b.concentratoCategoria[b.rigaCategoria], atteso);
        // Recorded again as shown, the record is unchanged.
        ModOrvantoSL q = p;
        RegistraAnalisi(b, q);
        EXPECT_EQ(q.ValPermanenti[1], c.valore);
        EXPECT_EQ(q.ValVarLunga[1], c.valore);
        EXPECT_EQ(q.ValVarMedia, p.ValVarMedia);
    }
}

TEST(AnalisiCarichi, SilentRecomputeOfSnowAndWind)
{
    ModOrvantoSL p = RecordConCarichi();
    BoxCarichi b;
    // Snow: zone II, 750 m, slope 45° gives μ 0,40 whatever the recorded coefficient.
    p.CoefFormaNeve = 0.8f;
    RisultatoNeve n = ImpostaCarNeve(p, b);
    EXPECT_EQ(b.descrizioneNeve, QStringLiteral("0,40·[0,85·[1+(750/481)²]]·1,00·1,00 = 1,17 kN/mq"));
    EXPECT_EQ(b.caricoNeve, QStringLiteral("1,17"));
    // The parameter box shows the coefficient the load was computed with, so that "Registra"
    // records it with the load.
    EXPECT_EQ(b.coefficienteForma, QStringLiteral("0,40"));
    // With a parapet, 0,80.
    p.Parapetto = 1;
    ImpostaCarNeve(p, b);
    EXPECT_EQ(b.caricoNeve, QStringLiteral("2,33"));
    EXPECT_EQ(b.parapetto, QStringLiteral("1"));
    EXPECT_EQ(b.parapettoSiNo, QStringLiteral("SI"));
    // A negative altitude in the record gives no load, not the zone's constant.
    p.Hsl = -10;
    n = ImpostaCarNeve(p, b);
    EXPECT_FALSE(n.calcolato());
    EXPECT_TRUE(b.descrizioneNeve.isEmpty() && b.caricoNeve.isEmpty());

    // Wind with a class and distance that give no category: no pressure, a message.
    p.Hsl = 750;
    p.ZonaVento = 2;
    p.ClasseRugosita = QStringLiteral("A");
    p.DistanzaMare = 0;
    const RisultatoVento v = ImpostaCarVento(p, b);
    EXPECT_FALSE(v.completo);
    EXPECT_FALSE(v.erroreCategoria.isEmpty());
    EXPECT_TRUE(b.descrizioneVento.isEmpty() && b.caricoVento.isEmpty());
    EXPECT_EQ(b.zonaVento, QStringLiteral("2"));
    EXPECT_EQ(b.classeRugosita, QStringLiteral("A"));
    // A zone outside 1..9 and a blank class take zone 4 and class D.
    p.ZonaVento = 12;
    p.ClasseRugosita = QStringLiteral(" ");
    p.DistanzaMare = 50;
    EXPECT_EQ(ImpostaCarVento(p, b).zona, 4);
    EXPECT_EQ(b.caricoVento, QStringLiteral("0,47"));
}

// Snow ticked in the load window without opening the snow window: the load is the one the
// window computed on opening, and what "Registra" records with it are that load's own
// parameters (the report prints them next to its formula), whatever the record held.
TEST(AnalisiCarichi, RecordedSnowParametersAreThoseOfTheLoad)
{
    using Regionale::Format;
    const QString f = QStringLiteral("##0.00");
    for (const float alfa : {0.0f, 10.0f, 45.0f, 50.0f, 70.0f})
        for (const qint16 parapetto : {0, 1})
            for (const qint16 falde : {1, 2})
                for (const float registrato : {1.0f, 0.5f}) {
                    SCOPED_TRACE(QStringLiteral("alfa %1 parapetto %2 falde %3 mu %4")
                                     .arg(alfa)
                                     .arg(parapetto)
                                     .arg(falde)
                                     .arg(registrato)
                                     .toStdString());
                    ModOrvantoSL p = RecordConCarichi();
                    p.ConNeve = 0; // not included yet: the window recomputes it on opening
                    p.InclinazioneSolaio = alfa;
                    p.Parapetto = parapetto;
                    p.NumFalde = falde;
                    p.CoefFormaNeve = registrato;
                    p.CoefEsposizione = 0.9f;
                    p.CoefTermico = 1.1f;
                    BoxCarichi b;
                    MostraAnalisi(p, b);
                    ASSERT_FALSE(b.caricoNeve.isEmpty());
                    b.neveInclusa = true; // ticked
                    RegistraAnalisi(b, p);
                    ASSERT_EQ(p.ConNeve, 1);
                    // "μ·[qsk]·CE·Ct = qs kN/mq", each printed parameter the record's.
                    EXPECT_TRUE(p.DescrCaricoNeve.startsWith(Format(p.CoefFormaNeve, f) + QStringLiteral("·[")))
                        << p.DescrCaricoNeve.toStdString() << " mu " << p.CoefFormaNeve;
                    EXPECT_TRUE(p.DescrCaricoNeve.contains(QStringLiteral("]·") + Format(p.CoefEsposizione, f)
                                                           + QStringLiteral("·") + Format(p.CoefTermico, f)
                                                           + QStringLiteral(" = ") + Format(p.CaricoNeve, f)))
                        << p.DescrCaricoNeve.toStdString();
                    EXPECT_TRUE(p.DescrCaricoNeve.contains(QStringLiteral("(") + Format(p.Hsl, QStringLiteral("##"))
                                                           + QStringLiteral("/")))
                        << p.DescrCaricoNeve.toStdString();
                }
}

TEST(AnalisiCarichi, CalculationButtonsAndHandOver)
{
    BoxCarichi b;
    b.zonaNeve = QStringLiteral("I");
    b.falde = QStringLiteral("2");
    b.parapetto = QStringLiteral("1");
    b.esposizioneNeve = QStringLiteral("0,9");
    FinestraNeve f = FinestraNeveDaBox(b, 50);
    EXPECT_EQ(f.zona, ZonaNeve::IAlpina);
    EXPECT_TRUE(f.dueFalde);
    EXPECT_TRUE(f.parapetto);
    EXPECT_EQ(f.coefficienteForma, QStringLiteral("0,80")); // 50° raised by the parapet
    EXPECT_EQ(f.esposizione, QStringLiteral("0,9"));

    ModOrvantoSL p;
    ApplicaConsegna(ApplicaNeve(f, Calcola_qs(f), 0, 0), b, p);
    EXPECT_EQ(p.ConNeve, 1);
    EXPECT_EQ(p.Hsl, 800);
    EXPECT_EQ(b.zonaNeve, QStringLiteral("Ia"));
    EXPECT_EQ(b.parapettoSiNo, QStringLiteral("SI"));

    b.zonaVento = QStringLiteral("7");
    b.classeRugosita = QStringLiteral("B");
    FinestraVento w = FinestraVentoDaBox(b, 800);
    EXPECT_EQ(w.zona, 7);
    EXPECT_EQ(w.classe, QStringLiteral("B"));
    EXPECT_EQ(w.altitudine, QStringLiteral("800"));
    EXPECT_EQ(w.coefficientePressione, QStringLiteral("0,001"));
    const RisultatoVento r = Calcola_P(w);
    ApplicaConsegna(ApplicaVento(r, w.altitudine, p.ConNeve, p.Hsl), b, p);
    EXPECT_EQ(p.ConVento, 1);
    EXPECT_EQ(b.categoriaEsposizione, QStringLiteral("IV"));
    EXPECT_EQ(b.descrizioneVento, r.descrizione);
    // A refused hand-over changes nothing.
    w.altitudine = QStringLiteral("900");
    ModOrvantoSL q = p;
    ApplicaConsegna(ApplicaVento(Calcola_P(w), w.altitudine, q.ConNeve, q.Hsl), b, q);
    EXPECT_EQ(q.Hsl, 800);
    EXPECT_EQ(b.altitudine, QStringLiteral("800"));
}

} // namespace
