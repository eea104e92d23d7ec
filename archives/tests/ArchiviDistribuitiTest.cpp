// The shipped archives: sections and tees against published catalogue values, every row
// complete and under a standard family.
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

#include "ArchiviDiProva.h"
#include "archives/ModProfili.h"

using ArchiviDistribuitiTest = ArchiviDiProva;

TEST_F(ArchiviDistribuitiTest, SectionsMatchPublishedCatalogueValues)
{
    apri();
    struct Caso
    {
        const char *sigla;
        double area, massa, iy, wy, iz; // cm2, kg/m, cm4, cm3, cm4 from the manufacturers' tables
    } casi[] = {
        {"IPE 200", 28.5, 22.4, 1943, 194.3, 142.4}, {"IPE 400", 84.5, 66.3, 23130, 1156, 1318},
        {"HE 200 A", 53.8, 42.3, 3692, 388.6, 1336}, {"HE 300 B", 149.1, 117, 25170, 1678, 8563},
        {"IPN 200", 33.4, 26.2, 2140, 214, 117},     {"UPN 200", 32.2, 25.3, 1910, 191, 148},
        {"L 100x10", 19.2, 15.1, 177, 24.6, 177},    {"PCC 168,3x6,3", 32.1, 25.2, 1053, 125, 1053},
        {"PCQ 100x5", 18.7, 14.7, 279, 55.9, 279},
    };
    // Each case reads its row by sigla, bound as a parameter, into a fresh record set and error
    // text, so one case's result cannot leak into the next.
    for (const Caso &c : casi) {
        RecordsetRef rs;
        QString errore;
        LeggiRecordset_Profili(rs, "Select * from Profili Where sigla = ?", errore, {c.sigla});
        ASSERT_EQ(errore, "");
        // There must be exactly one row per sigla. A missing or repeated sigla fails this
        // assertion and ends the whole test there, skipping the later cases.
        ASSERT_EQ(rs->recordCount(), 1) << c.sigla;
        // The check is the relative error against the table, within 1 %. For IPE 200 an area of
        // 28.7 gives 0.2 / 28.5 ≈ 0.7 % and passes. Every expected value is nonzero, so the
        // division is always defined.
        auto vicino = [&](const char *campo, double atteso) {
            const double v = rs->value(campo).toDouble();
            EXPECT_LE(std::abs(v - atteso) / atteso, 0.01) << c.sigla << " " << campo << " " << v;
        };
        vicino("Area", c.area);
        vicino("Massa", c.massa);
        vicino("InerziaY", c.iy);
        vicino("ModResY", c.wy);
        vicino("InerziaZ", c.iz);
        // The radius of gyration is not taken from the table but follows from it as sqrt(Iy / A).
        // For IPE 200 that is sqrt(1943 / 28.5) ≈ 8.26 cm.
        vicino("roY", std::sqrt(c.iy / c.area));
    }
}

// The tees' web and flange are tapered: computed on parallel faces their strong-axis values came
// out 7-13 % above the tables, on the unsafe side.
TEST_F(ArchiviDistribuitiTest, TeesMatchPublishedCatalogueValues)
{
    apri();
    struct Caso
    {
        const char *sigla;
        double area, iy, wy, iz; // cm2, cm4, cm3, cm4 from the manufacturers' tables
        double tolleranza;       // on iy and wy
    } casi[] = {
        {"T 30", 2.26, 1.72, 0.80, 0.87, 0.02},  {"T 35", 2.97, 3.10, 1.23, 1.57, 0.02},
        {"T 40", 3.77, 5.28, 1.84, 2.58, 0.035}, // the tables' T 40 and T 60 stray about 3 % from the
        {"T 50", 5.66, 12.1, 3.36, 6.06, 0.02},  // trend of the rest of the series, either way
        {"T 60", 7.94, 23.8, 5.48, 12.2, 0.035}, {"T 70", 10.6, 44.5, 8.79, 22.1, 0.02},
        {"T 80", 13.6, 73.7, 12.8, 37.0, 0.02},  {"T 100", 20.9, 179, 24.6, 88.3, 0.02},
        {"T 120", 29.6, 366, 42.0, 178, 0.02},   {"T 140", 39.9, 660, 64.7, 330, 0.02},
    };
    for (const Caso &c : casi) {
        RecordsetRef rs;
        QString errore;
        LeggiRecordset_Profili(rs, "Select * from Profili Where sigla = ?", errore, {c.sigla});
        ASSERT_EQ(errore, "");
        ASSERT_EQ(rs->recordCount(), 1) << c.sigla;
        auto vicino = [&](const char *campo, double atteso, double tolleranza) {
            const double v = rs->value(campo).toDouble();
            EXPECT_LE(std::abs(v - atteso) / atteso, tolleranza) << c.sigla << " " << campo << " " << v;
        };
        // Area and weak-axis inertia keep a fixed 2 %. Only the strong-axis values take the case's
        // tolerance, which is 3.5 % for T 40 and T 60.
        vicino("Area", c.area, 0.02);
        vicino("InerziaY", c.iy, c.tolleranza);
        vicino("ModResY", c.wy, c.tolleranza);
        vicino("InerziaZ", c.iz, 0.02);
    }
}

TEST_F(ArchiviDistribuitiTest, EveryRowIsCompleteAndUnderAStandardFamily)
{
    apri();
    RecordsetRef rs;
    QString errore;
    LeggiRecordset_Profili(rs, "Select * from Profili ", errore);
    ASSERT_EQ(errore, "");
    // Sets drop duplicates. viste counts the distinct categories, and numeri lets the size check
    // at the end catch a Numero used twice.
    QSet<QString> viste;
    QSet<qlonglong> numeri;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const QString sigla = rs->value("sigla").toString();
        viste.insert(rs->value("Categoria").toString());
        EXPECT_TRUE(CategorieStandard.contains(rs->value("Categoria").toString())) << sigla.toStdString();
        EXPECT_TRUE(sigla.startsWith(rs->value("Categoria").toString().left(1))) << sigla.toStdString();
        EXPECT_LE(sigla.size(), 15);
        numeri.insert(rs->value("Numero").toLongLong());
        for (const char *campo : {"Altezza", "Base", "SpesAnima", "SpesAli", "Area", "Massa", "InerziaY", "InerziaZ",
                                  "ModResY", "ModResZ", "roY", "roZ"})
            EXPECT_GT(rs->value(campo).toDouble(), 0) << sigla.toStdString() << " " << campo;
    }
    // Exactly 13 distinct categories must occur among the rows.
    EXPECT_EQ(viste.size(), 13);
    EXPECT_EQ(numeri.size(), rs->recordCount()); // shipped numbers are unique

    RecordsetRef acciai;
    // errore is reused here. A successful read leaves it empty, so the next assertion concerns
    // this query only.
    LeggiRecordset_Materiali(acciai, "Select * from Acciaio ", errore);
    ASSERT_EQ(errore, "");
    struct Acciaio
    {
        const char *sigla;
        double fyk, ftk;
    } attesi[] = {{"S235", 235, 360}, {"S275", 275, 430}, {"S355", 355, 510}, {"S420", 420, 520}, {"S460", 460, 540}};
    // Rows are compared by position, so attesi must follow the order the record set gives, which
    // is by Numero.
    ASSERT_EQ(acciai->recordCount(), 5);
    acciai->moveFirst();
    for (const Acciaio &a : attesi) {
        EXPECT_EQ(acciai->value("sigla").toString(), a.sigla);
        // This is exact equality on doubles: the stored values must be these literals, not values
        // within a tolerance.
        EXPECT_EQ(acciai->value("Fyk").toDouble(), a.fyk);
        EXPECT_EQ(acciai->value("ftk").toDouble(), a.ftk);
        EXPECT_EQ(acciai->value("E").toDouble(), 210000);
        // G is stored rounded: E / (2 (1 + 0.3)) = 210000 / 2.6 ≈ 80769.2.
        EXPECT_EQ(acciai->value("G").toDouble(), 80769);
        EXPECT_EQ(acciai->value("v").toDouble(), 0.3);
        EXPECT_EQ(acciai->value("alfa").toDouble(), 1.2E-5);
        EXPECT_EQ(acciai->value("rok").toDouble(), 7850);
        acciai->moveNext();
    }
}
