#include <gtest/gtest.h>

#include <QLocale>

#include "TestSupport.h"
#include "loads/AnalisiCarichi.h"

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
        {"a number beyond a single adds nothing", {{3, "1E50"}, {5, "2"}}, "2"},
        {"grouping dot read as the regional form", {{3, "1.000"}}, "1000"},
        {"a term overflowing the total adds nothing", {{3, "3E38"}, {4, "3E38"}}, "3E+38"},
        {"negative values count", {{3, "-0,25"}, {4, "1"}}, "0,75"},
        {"seven significant digits", {{3, "0,1"}, {4, "0,2"}}, "0,3"},
    };
    // Whatever the locale, the window's numbers use the decimal comma.
    const QLocale prima;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const auto &c : casi) {
        BoxCarichi b;
        BoxCarichi ld;
        for (const auto &[i, t] : c.spuntati) {
            b.chkPerm[i] = true;
            b.txtPerm[i] = QString::fromLatin1(t);
            ld.chkLD[i] = true;
            ld.txtVLD[i] = QString::fromLatin1(t);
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
    b.txtValPerm = QStringLiteral("1,5");
    b.txtValLD = QStringLiteral("0");
    b.Text11 = QStringLiteral("2,00");
    b.Text12 = QStringLiteral("20,00"); // concentrated: never part of Qt
    b.CheckNeve = true;
    b.txtCarNeve = QStringLiteral("1,2");
    b.txtCarVento = QStringLiteral("0,5"); // wind not ticked
    EXPECT_EQ(LineaQt(CalcolaQtot(b, p)), QStringLiteral("Qt = 7,200 kN/mq"));
    b.CheckNeve = false;
    EXPECT_EQ(LineaQt(CalcolaQtot(b, p)), QStringLiteral("Qt = 6,000 kN/mq"));
    b.CheckNeve = true;
    b.txtCarNeve.clear(); // ticked with an empty box: adds nothing
    b.CheckVento = true;
    EXPECT_EQ(LineaQt(CalcolaQtot(b, p)), QStringLiteral("Qt = 6,500 kN/mq"));
    b.Text11 = QStringLiteral("abc");
    b.txtValPerm = QStringLiteral("99999999999999999999999999999999999999999999999999");
    EXPECT_EQ(LineaQt(CalcolaQtot(b, p)), QStringLiteral("Qt = 3,000 kN/mq"));
    EXPECT_EQ(LineaQt(0), QStringLiteral("Qt = 0,000 kN/mq"));
}

TEST(AnalisiCarichi, CategoryChoiceReleaseAndPartitionClass)
{
    BoxCarichi b;
    ScegliCategoria(b, 14);
    EXPECT_EQ(b.Text11, QStringLiteral("2,50"));
    EXPECT_EQ(b.Text12, QStringLiteral("20,00"));
    b.Text3[12] = QStringLiteral("abc");
    ScegliCategoria(b, 12);
    EXPECT_EQ(b.Text11, QStringLiteral("6,00"));
    EXPECT_EQ(b.Text12, QStringLiteral("0"));
    ScegliCategoria(b, 0);
    EXPECT_EQ(b.rigaCategoria, 0);
    EXPECT_TRUE(b.Text11.isEmpty() && b.Text12.isEmpty());

    b.chkPerm[10] = true;
    ScegliClasseTramezzi(b, 2);
    EXPECT_EQ(b.txtPerm[10], QStringLiteral("1,20"));
    EXPECT_EQ(b.txtValPerm, QStringLiteral("1,2"));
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
        EXPECT_EQ(v.Text2[i], QString::fromLatin1(attesi[i][0])) << "row " << i;
        EXPECT_EQ(v.Text3[i], QString::fromLatin1(attesi[i][1])) << "row " << i;
    }
    const char *const permanenti[10] = {nullptr, "0,30", "0,50", "0,10", "0,25",
                                        "0,40",  "0,80", "0,10", "0,30", "0,60"};
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(v.txtPerm[i], QString::fromLatin1(permanenti[i])) << "item " << i;
    const char *const classi[5] = {"0,40", "0,80", "1,20", "1,60", "2,00"};
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(ValoreClasseTramezzi(j), QString::fromLatin1(classi[j]));

    // "Inizializza" over edited boxes.
    BoxCarichi b;
    for (int i = 1; i <= NumPermanenti; ++i) {
        b.chkPerm[i] = true;
        b.txtPerm[i] = QStringLiteral("9");
    }
    b.chkLD[2] = true;
    b.txtVLD[2] = QStringLiteral("3");
    b.txtLD[2] = QStringLiteral("Archivio");
    b.Combo1 = 3;
    for (int i = 1; i <= NumCategorie; ++i)
        b.Text2[i] = b.Text3[i] = QStringLiteral("7");
    ScegliCategoria(b, 12);
    InizializzaBox(b);
    for (int i = 1; i <= NumCategorie; ++i)
        EXPECT_EQ(b.Text2[i], v.Text2[i]);
    EXPECT_EQ(b.txtPerm[10], QStringLiteral("1,60"));
    EXPECT_EQ(b.txtPerm[11], QStringLiteral("9")); // items 11 to 13 untouched
    EXPECT_EQ(b.txtVLD[2], QStringLiteral("3"));
    EXPECT_EQ(b.Text11, QStringLiteral("6,00")); // the chosen row, not the last one written
    EXPECT_EQ(b.Text12, QStringLiteral("7,00"));
    // 0,3+0,5+0,1+0,25+0,4+0,8+0,1+0,3+0,6 + 1,6 + 3·9
    EXPECT_EQ(b.txtValPerm, QStringLiteral("31,95"));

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

TEST(AnalisiCarichi, RegistraChecksInOrder)
{
    using Modifica = void (*)(BoxCarichi &);
    const struct
    {
        const char *caso;
        Modifica modifica;
        const char *casella; // nullptr: passes
        int indice;
        const char *messaggio;
        const char *titolo;
    } casi[] = {
        {"design state", [](BoxCarichi &) {}, nullptr, 0, "", ""},
        {"unticked faulty item is not checked", [](BoxCarichi &b) { b.txtPerm[3].clear(); }, nullptr, 0, "", ""},
        {"item 3 empty, also a long-duration fault",
         [](BoxCarichi &b) {
             b.chkPerm[3] = true;
             b.txtPerm[3].clear();
             b.chkLD[1] = true;
             b.txtVLD[1] = QStringLiteral("x");
         },
         "txtPerm", 3, "Inserire Carico Con formato numerico corretto.", "Carichi Permanenti non Strutturali"},
        {"first of two permanent faults",
         [](BoxCarichi &b) {
             b.chkPerm[12] = b.chkPerm[7] = true;
             b.txtPerm[12] = b.txtPerm[7] = QStringLiteral("1E50");
         },
         "txtPerm", 7, "Inserire Carico Con formato numerico corretto.", "Carichi Permanenti non Strutturali"},
        {"long-duration before category",
         [](BoxCarichi &b) {
             b.chkLD[4] = true;
             b.txtVLD[4] = QStringLiteral("1,2,3");
             ScegliCategoria(b, 1);
             b.Text2[1].clear();
         },
         "txtVLD", 4, "Inserire Carico Con formato numerico corretto.", "Carichi Variabili di Lunga Durata"},
        {"row 12 with 6,00 and abc",
         [](BoxCarichi &b) {
             ScegliCategoria(b, 12);
             b.Text3[12] = QStringLiteral("abc");
         },
         "Text3", 12, "Inserire Carico Concentrato Con formato numerico corretto.",
         "Carichi Variabili di Media Durata"},
        {"distributed before concentrated",
         [](BoxCarichi &b) {
             ScegliCategoria(b, 19);
             b.Text2[19] = b.Text3[19] = QStringLiteral("?");
         },
         "Text2", 19, "Inserire Carico Ripartito Con formato numerico corretto.", "Carichi Variabili di Media Durata"},
        {"rows not chosen are not checked",
         [](BoxCarichi &b) {
             ScegliCategoria(b, 2);
             b.Text2[5].clear();
         },
         nullptr, 0, "", ""},
        // Numbers a single holds, but no load the verification can carry.
        {"permanent item of 1e30",
         [](BoxCarichi &b) {
             b.chkPerm[2] = true;
             b.txtPerm[2] = QStringLiteral("1e30");
         },
         "txtPerm", 2, "Inserire Carico con valore compreso tra 0 e 1000 kN/mq.", "Carichi Permanenti non Strutturali"},
        {"negative permanent item",
         [](BoxCarichi &b) {
             b.chkPerm[11] = true;
             b.txtPerm[11] = QStringLiteral("-0,5");
         },
         "txtPerm", 11, "Inserire Carico con valore compreso tra 0 e 1000 kN/mq.",
         "Carichi Permanenti non Strutturali"},
        {"long-duration item just above the range",
         [](BoxCarichi &b) {
             b.chkLD[5] = true;
             b.txtVLD[5] = QStringLiteral("1000,1");
         },
         "txtVLD", 5, "Inserire Carico con valore compreso tra 0 e 1000 kN/mq.", "Carichi Variabili di Lunga Durata"},
        {"ends of the ranges pass",
         [](BoxCarichi &b) {
             b.chkPerm[1] = b.chkLD[1] = true;
             b.txtPerm[1] = QStringLiteral("1000");
             b.txtVLD[1] = QStringLiteral("0");
             ScegliCategoria(b, 15);
             b.Text2[15] = QStringLiteral("1000");
             b.Text3[15] = QStringLiteral("10000");
         },
         nullptr, 0, "", ""},
        {"distributed category load of 2000",
         [](BoxCarichi &b) {
             ScegliCategoria(b, 3);
             b.Text2[3] = QStringLiteral("2000");
         },
         "Text2", 3, "Inserire Carico Ripartito con valore compreso tra 0 e 1000 kN/mq.",
         "Carichi Variabili di Media Durata"},
        {"concentrated category load of 1E6",
         [](BoxCarichi &b) {
             ScegliCategoria(b, 14);
             b.Text3[14] = QStringLiteral("1E6");
         },
         "Text3", 14, "Inserire Carico Concentrato con valore compreso tra 0 e 10000 kN.",
         "Carichi Variabili di Media Durata"},
    };
    for (const auto &c : casi) {
        BoxCarichi b;
        c.modifica(b);
        const auto e = ControllaRegistra(b);
        if (!c.casella) {
            EXPECT_FALSE(e) << c.caso;
            continue;
        }
        ASSERT_TRUE(e) << c.caso;
        EXPECT_EQ(e->casella, QString::fromLatin1(c.casella)) << c.caso;
        EXPECT_EQ(e->indice, c.indice) << c.caso;
        EXPECT_EQ(e->messaggio, QString::fromUtf8(c.messaggio)) << c.caso;
        EXPECT_EQ(e->titolo, QString::fromUtf8(c.titolo)) << c.caso;
    }
}

TEST(AnalisiCarichi, RegistraWritesTheRecord)
{
    ModOrvantoSL p;
    p.CatEdif = 1; // A) residential
    p.SelPermanenti[4] = 1;
    p.ValPermanenti[4] = 0.25f;
    p.DescrPermanenti[4] = QStringLiteral("registrata prima");
    p.ZonaNeve = QStringLiteral("II");
    p.Hsl = 400;
    p.CaricoNeve = 1.1f;
    p.ConNeve = 1;
    p.VerificaEseguita = 1;

    BoxCarichi b;
    b.chkPerm[1] = true;
    b.chkPerm[10] = true;
    ScegliClasseTramezzi(b, 2);
    b.chkPerm[11] = true;
    b.txtPerm[11] = QStringLiteral("0,15");
    b.txtDescrPerm[1] = QStringLiteral("Controsoffitto in cartongesso");
    b.chkLD[2] = true;
    b.txtLD[2] = QStringLiteral("Archivio");
    b.txtVLD[2] = QStringLiteral("1,5");
    ScegliCategoria(b, 16); // unsuited to category A
    AggiornaSomme(b);
    b.Text12 = QStringLiteral("abc");
    b.CheckVento = true;
    b.Text15 = QStringLiteral("descrizione vento");
    b.txtCarVento = QStringLiteral("0,47");
    b.Text24 = QStringLiteral("CD");
    b.Text27 = QStringLiteral("I");

    const EsitoRegistra e = RegistraAnalisi(b, p);
    EXPECT_FALSE(e.categoriaCongruente);
    EXPECT_EQ(e.titolo, QStringLiteral("Carichi Variabili di Media Durata"));
    EXPECT_EQ(
        e.messaggio,
        QStringLiteral("Attenzione!\n\nIl Carico Variabile di Media Durata specificato non è congruente con la "
                       "Categoria dell'edificio.\n\nCarico Variabile    = Coperture e sottotetti accessibili sola "
                       "manutenzione .\nCategoria Edificio = A) Ambienti ad uso residenziale\n\nPrima di avviare "
                       "il calcolo, occorrerà rendere congruenti i due parametri"));
    // Recorded all the same.
    EXPECT_EQ(p.TipoVarMedia, 16);
    EXPECT_FLOAT_EQ(p.ValVarMedia[1], 0.5f);
    EXPECT_FLOAT_EQ(p.ValVarMedia[2], 1.2f);
    EXPECT_FLOAT_EQ(p.Qk2, 0.5f);
    EXPECT_EQ(p.Qk2Conc, 0); // "abc" recorded as 0 and shown as "0"
    EXPECT_EQ(b.Text12, QStringLiteral("0"));

    EXPECT_EQ(p.SelPermanenti[1], 1);
    EXPECT_EQ(p.DescrPermanenti[1], DidascaliaPermanente(1));
    EXPECT_FLOAT_EQ(p.ValPermanenti[1], 0.3f);
    EXPECT_EQ(p.DescrPermanenti[10], QStringLiteral("Incidenza Tramezzi 2,00 < G/ml <= 3,00 kN/m"));
    EXPECT_FLOAT_EQ(p.ValPermanenti[10], 1.2f);
    EXPECT_EQ(p.DescrPermanenti[11], QStringLiteral("Controsoffitto in cartongesso"));
    // Unticked: flag 0, value and description kept.
    EXPECT_EQ(p.SelPermanenti[4], 0);
    EXPECT_FLOAT_EQ(p.ValPermanenti[4], 0.25f);
    EXPECT_EQ(p.DescrPermanenti[4], QStringLiteral("registrata prima"));
    EXPECT_FLOAT_EQ(p.G2, 1.65f);
    EXPECT_EQ(p.DescrVarLunga[2], QStringLiteral("Archivio"));
    EXPECT_FLOAT_EQ(p.Qk1, 1.5f);

    // Snow unticked: switch and load 0, parameters kept.
    EXPECT_EQ(p.ConNeve, 0);
    EXPECT_EQ(p.CaricoNeve, 0);
    EXPECT_EQ(p.ZonaNeve, QStringLiteral("II"));
    EXPECT_EQ(p.Hsl, 400);
    EXPECT_EQ(p.ConVento, 1);
    EXPECT_FLOAT_EQ(p.CaricoVento, 0.47f);
    EXPECT_EQ(p.ClasseRugosita, QStringLiteral("C"));   // fixed text of 1
    EXPECT_EQ(p.CatEsposizione, QStringLiteral("I  ")); // fixed text of 3
    EXPECT_FLOAT_EQ(p.Cpres, 0.001f);
    EXPECT_EQ(p.ProgettoModificato, 1);
    EXPECT_EQ(p.VerificaEseguita, 0);

    // Row 19: no incongruence, the free name recorded.
    ScegliCategoria(b, 19);
    b.Text14 = QStringLiteral("Sala prove");
    EXPECT_TRUE(RegistraAnalisi(b, p).categoriaCongruente);
    EXPECT_EQ(p.DescrVarMedia, QStringLiteral("Sala prove"));

    // No row chosen: the earlier row does not linger.
    ScegliCategoria(b, 0);
    EXPECT_TRUE(RegistraAnalisi(b, p).categoriaCongruente);
    EXPECT_EQ(p.TipoVarMedia, 0);
    EXPECT_TRUE(p.DescrVarMedia.isEmpty());
    EXPECT_EQ(p.ValVarMedia[1], 0);
    EXPECT_EQ(p.ValVarMedia[2], 0);
    EXPECT_EQ(p.Qk2, 0);
    EXPECT_EQ(b.Text11, QStringLiteral("0"));
}

TEST(AnalisiCarichi, RegistraOfSnowParameters)
{
    const struct
    {
        const char *Text20;
        qint16 parapetto;
    } casi[] = {{"SI", 1}, {"NO", 0}, {"1", 1}, {"0", 0}, {"", 0}, {"si", 0}};
    for (const auto &c : casi) {
        BoxCarichi b;
        b.CheckNeve = true;
        b.Text6 = QStringLiteral("neve");
        b.txtCarNeve = QStringLiteral("1,23");
        b.Text7 = QStringLiteral("650");
        b.Text8 = QStringLiteral("Im");
        b.Text9 = QStringLiteral("0,8");
        b.Text17 = QStringLiteral("2");
        b.Text20 = QString::fromLatin1(c.Text20);
        ModOrvantoSL p;
        RegistraAnalisi(b, p);
        EXPECT_EQ(p.Parapetto, c.parapetto) << c.Text20;
        EXPECT_EQ(p.ConNeve, 1);
        EXPECT_FLOAT_EQ(p.CaricoNeve, 1.23f);
        EXPECT_EQ(p.Hsl, 650);
        EXPECT_EQ(p.ZonaNeve, QStringLiteral("Im"));
        EXPECT_FLOAT_EQ(p.CoefFormaNeve, 0.8f);
        EXPECT_EQ(p.NumFalde, 2);
    }
}

// A record with loads of every kind, as "Registra" leaves it.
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
    b.chkPerm[1] = true;
    b.txtPerm[1] = QStringLiteral("vecchio");
    b.txtDescrPerm[1] = QStringLiteral("vecchia");
    b.txtLD[1] = QStringLiteral("vecchia");
    b.txtVLD[1] = QStringLiteral("9");
    b.NomeFileAnalisi = QStringLiteral("/tmp/a.ACS");
    b.CheckVento = true;
    MostraAnalisi(p, b);

    EXPECT_EQ(b.NomeFileAnalisi, QStringLiteral("Senza Nome"));
    // Rows not included: what the record holds, else the design texts; nothing of the
    // earlier boxes stays.
    EXPECT_FALSE(b.chkPerm[1]);
    EXPECT_EQ(b.txtPerm[1], QStringLiteral("0,30"));
    EXPECT_TRUE(b.txtDescrPerm[1].isEmpty());
    EXPECT_FALSE(b.chkPerm[3]);
    EXPECT_EQ(b.txtPerm[3], QStringLiteral("0,15"));
    EXPECT_FALSE(b.chkPerm[12]);
    EXPECT_EQ(b.txtPerm[12], QStringLiteral("0,3"));
    EXPECT_EQ(b.txtDescrPerm[2], QStringLiteral("Controsoffitto"));
    EXPECT_FALSE(b.chkLD[1]);
    EXPECT_EQ(b.txtVLD[1], QStringLiteral("0,00"));
    EXPECT_TRUE(b.txtLD[1].isEmpty());
    EXPECT_FALSE(b.chkLD[2]);
    EXPECT_EQ(b.txtVLD[2], QStringLiteral("1,1"));
    EXPECT_EQ(b.txtLD[2], QStringLiteral("Arredi"));
    EXPECT_TRUE(b.chkPerm[2]);
    EXPECT_EQ(b.txtPerm[2], QStringLiteral("0,5"));
    EXPECT_EQ(b.Combo1, 1);
    EXPECT_EQ(b.txtPerm[10], QStringLiteral("0,55")); // the recorded value, not the class's
    EXPECT_EQ(b.txtDescrPerm[3], QStringLiteral("Impianti"));
    EXPECT_EQ(b.txtValPerm, QStringLiteral("1,17"));
    EXPECT_TRUE(b.chkLD[5]);
    EXPECT_EQ(b.txtLD[5], QStringLiteral("Scaffali"));
    EXPECT_EQ(b.txtValLD, QStringLiteral("2"));
    EXPECT_EQ(b.rigaCategoria, 19);
    EXPECT_EQ(b.Text14, QStringLiteral("Laboratorio"));
    EXPECT_EQ(b.Text2[19], QStringLiteral("3,5"));
    EXPECT_EQ(b.Text11, QStringLiteral("3,5"));
    EXPECT_EQ(b.Text12, QStringLiteral("4"));

    // Snow included: the registered line and value replace the recomputed ones.
    EXPECT_TRUE(b.CheckNeve);
    EXPECT_EQ(b.Text6, QStringLiteral("registrata"));
    EXPECT_EQ(b.txtCarNeve, QStringLiteral("1,17"));
    EXPECT_EQ(b.Text7, QStringLiteral("750"));
    EXPECT_EQ(b.Text9, QStringLiteral("0,4"));
    EXPECT_EQ(b.Text18, QStringLiteral("0"));
    EXPECT_EQ(b.Text20, QStringLiteral("NO"));
    // Wind not included: unticked, yet the row shows the load recomputed from the record.
    EXPECT_FALSE(b.CheckVento);
    EXPECT_EQ(b.Text15, QStringLiteral("qr·Ce·Cp·Cd =682,28·1,71·0,40·1,00 = 466,00 N/m²"));
    EXPECT_EQ(b.txtCarVento, QStringLiteral("0,47"));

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

TEST(AnalisiCarichi, SilentRecomputeOfSnowAndWind)
{
    ModOrvantoSL p = RecordConCarichi();
    BoxCarichi b;
    // Snow: zone II, 750 m, slope 45° gives μ 0,40 whatever the recorded coefficient.
    p.CoefFormaNeve = 0.8f;
    RisultatoNeve n = ImpostaCarNeve(p, b);
    EXPECT_EQ(b.Text6, QStringLiteral("0,40·[0,85·[1+(750/481)²]]·1,00·1,00 = 1,17 kN/mq"));
    EXPECT_EQ(b.txtCarNeve, QStringLiteral("1,17"));
    EXPECT_EQ(b.Text9, QStringLiteral("0,8")); // the parameter box shows the record
    // With a parapet, 0,80.
    p.Parapetto = 1;
    ImpostaCarNeve(p, b);
    EXPECT_EQ(b.txtCarNeve, QStringLiteral("2,33"));
    EXPECT_EQ(b.Text18, QStringLiteral("1"));
    EXPECT_EQ(b.Text20, QStringLiteral("SI"));
    // A negative altitude in the record gives no load, not the zone's constant.
    p.Hsl = -10;
    n = ImpostaCarNeve(p, b);
    EXPECT_FALSE(n.calcolato);
    EXPECT_TRUE(b.Text6.isEmpty() && b.txtCarNeve.isEmpty());

    // Wind with a class and distance that give no category: no pressure, a message.
    p.Hsl = 750;
    p.ZonaVento = 2;
    p.ClasseRugosita = QStringLiteral("A");
    p.DistanzaMare = 0;
    const RisultatoVento v = ImpostaCarVento(p, b);
    EXPECT_FALSE(v.completo);
    EXPECT_FALSE(v.erroreCategoria.isEmpty());
    EXPECT_TRUE(b.Text15.isEmpty() && b.txtCarVento.isEmpty());
    EXPECT_EQ(b.Text23, QStringLiteral("2"));
    EXPECT_EQ(b.Text24, QStringLiteral("A"));
    // A zone outside 1..9 and a blank class take zone 4 and class D.
    p.ZonaVento = 12;
    p.ClasseRugosita = QStringLiteral(" ");
    p.DistanzaMare = 50;
    EXPECT_EQ(ImpostaCarVento(p, b).zona, 4);
    EXPECT_EQ(b.txtCarVento, QStringLiteral("0,47"));
}

TEST(AnalisiCarichi, CalculationButtonsAndHandOver)
{
    BoxCarichi b;
    b.Text8 = QStringLiteral("I");
    b.Text17 = QStringLiteral("2");
    b.Text18 = QStringLiteral("1");
    b.Text10 = QStringLiteral("0,9");
    FinestraNeve f = FinestraNeveDaBox(b, 50);
    EXPECT_EQ(f.zona, ZonaNeve::IAlpina);
    EXPECT_TRUE(f.dueFalde);
    EXPECT_TRUE(f.parapetto);
    EXPECT_EQ(f.Text5, QStringLiteral("0,80")); // 50° raised by the parapet
    EXPECT_EQ(f.Text3, QStringLiteral("0,9"));

    ModOrvantoSL p;
    ApplicaConsegna(ApplicaNeve(f, Calcola_qs(f), 0, 0), b, p);
    EXPECT_EQ(p.ConNeve, 1);
    EXPECT_EQ(p.Hsl, 800);
    EXPECT_EQ(b.Text8, QStringLiteral("Ia"));
    EXPECT_EQ(b.Text20, QStringLiteral("SI"));

    b.Text23 = QStringLiteral("7");
    b.Text24 = QStringLiteral("B");
    FinestraVento w = FinestraVentoDaBox(b, 800);
    EXPECT_EQ(w.zona, 7);
    EXPECT_EQ(w.classe, QStringLiteral("B"));
    EXPECT_EQ(w.Text7, QStringLiteral("800"));
    EXPECT_EQ(w.Text16, QStringLiteral("0,001"));
    const RisultatoVento r = Calcola_P(w);
    ApplicaConsegna(ApplicaVento(r, w.Text7, p.ConNeve, p.Hsl), b, p);
    EXPECT_EQ(p.ConVento, 1);
    EXPECT_EQ(b.Text27, QStringLiteral("IV"));
    EXPECT_EQ(b.Text15, r.Text8);
    // A refused hand-over changes nothing.
    w.Text7 = QStringLiteral("900");
    ModOrvantoSL q = p;
    ApplicaConsegna(ApplicaVento(Calcola_P(w), w.Text7, q.ConNeve, q.Hsl), b, q);
    EXPECT_EQ(q.Hsl, 800);
    EXPECT_EQ(b.Text7, QStringLiteral("800"));
}

} // namespace
