// The family of the project's section is the project's: a section deleted from "Archivio
// Profili" and recorded again without a change keeps its family, and with it everything
// the program derives from the family (shear areas, the edge detail's profile drawing).
#include <QLineEdit>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "GeomTest.h"
#include "archives/ModPemora.h"
#include "core/EseguiVerifica.h"
#include "core/FamiglieProfili.h"
#include "core/VerificheSLU.h"
#include "DisegnoProfilo.h"

namespace {

// What the program derives from a project's family.
struct Derivati
{
    QString categoria;
    RegolaAreaTaglio regola;
    double avY, avZ;  // shear areas of the strength checks
    int tipoDettaglio; // edge detail's profile entry
    int disegno;       // the outline it draws
    bool verificabile;

    bool operator==(const Derivati &) const = default;
};

Derivati derivati(const ModOrvantoSL &p)
{
    const RisultatiSLU slu = CalcolaVerificheSLU(p);
    const int tipo = TipoProfiloDettaglio(p.CategoriaProfilo);
    return {p.CategoriaProfilo,
            AreaTaglioFamiglia(FamigliaProfilo(p.CategoriaProfilo)),
            Numero(slu.AvY),
            Numero(slu.AvZ),
            tipo,
            DisegnoProfiloDelProgetto(p),
            MotivoVerificaImpossibile(p).isEmpty()};
}

// The number of the first section of a family in the working archive.
int primoDellaFamiglia(const QString &categoria)
{
    QSqlQuery q(QSqlDatabase::database(ConnSezioni));
    q.prepare(QStringLiteral("Select Numero From Profili Where Categoria=? Order By Numero"));
    q.addBindValue(categoria);
    if (!q.exec() || !q.next())
        return -1;
    return q.value(0).toInt();
}

class FamigliaProfiloTest : public GeomTest
{
};

// Every family the archive ships is one the checks know: none falls to the whole-area rule
// or is refused.
TEST_F(FamigliaProfiloTest, EveryShippedFamilyIsKnownToTheChecks)
{
    ASSERT_FALSE(CategorieStandard.isEmpty());
    for (const QString &c : CategorieStandard)
        EXPECT_TRUE(FamigliaNota(FamigliaProfilo(c))) << c.toStdString();
}

TEST_F(FamigliaProfiloTest, ASectionTheArchiveLostKeepsItsFamily)
{
    for (const QString &categoria : CategorieStandard) {
        SCOPED_TRACE(categoria.toStdString());
        const int numero = primoDellaFamiglia(categoria);
        ASSERT_GT(numero, 0);

        // The section chosen from the archive and recorded.
        {
            cargeom &w = apriFinestra();
            digitaGeometria(w);
            scrivi(w.Text1, QString::number(numero));
            ASSERT_EQ(w.Text4->text(), categoria);
            ASSERT_TRUE(w.Command1_Click());
        }
        ASSERT_EQ(Prog.CategoriaProfilo, categoria);
        const ModOrvantoSL prima = Prog;
        const Derivati attesi = derivati(prima);
        EXPECT_TRUE(attesi.verificabile);

        // The archive loses it; the window, opened again on the project, records it again.
        ASSERT_TRUE(esegui(ConnSezioni, QStringLiteral("Delete From Profili Where Numero=%1").arg(numero)));
        cargeom::scarica();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        {
            cargeom &w = apriFinestra();
            EXPECT_EQ(w.Text4->text(), "Profilo: inesistente nel DB");
            prompts.messaggi.clear();
            ASSERT_TRUE(w.Command1_Click());
            EXPECT_TRUE(prompts.messaggi.isEmpty());
        }
        EXPECT_EQ(Prog.NumProfilo, prima.NumProfilo);
        EXPECT_EQ(Prog.NomeSezione, prima.NomeSezione);
        EXPECT_FLOAT_EQ(Prog.AreaSezione, prima.AreaSezione);
        const Derivati dopo = derivati(Prog);
        EXPECT_EQ(dopo.categoria, attesi.categoria);
        EXPECT_EQ(dopo.regola, attesi.regola);
        EXPECT_EQ(dopo.avY, attesi.avY);
        EXPECT_EQ(dopo.avZ, attesi.avZ);
        EXPECT_EQ(dopo.tipoDettaglio, attesi.tipoDettaglio);
        EXPECT_EQ(dopo.disegno, attesi.disegno);
        EXPECT_TRUE(dopo.verificabile);

        cargeom::scarica();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A section number the archive does not hold, typed with its values by hand, has no family
// of the archive: it is recorded without one, never with the look-up's text.
TEST_F(FamigliaProfiloTest, ANewNumberNotInTheArchiveTakesNoFamily)
{
    cargeom &w = apriFinestra();
    digitaGeometria(w);
    ASSERT_EQ(Prog.NumProfilo == 9999, false);
    scrivi(w.Text1, "9999");
    EXPECT_EQ(w.Text4->text(), "Profilo: inesistente nel DB");
    const char *valori[14] = {nullptr, "SALDATO", "200", "100", "5,6", "8,5", "28,48",
                              "22,36", "1943,23", "194,32", "8,26", "142,37", "28,47", "2,24"};
    for (int i = 1; i <= 13; ++i)
        scrivi(w.txtProf[i], QString::fromUtf8(valori[i]));
    ASSERT_TRUE(w.Command1_Click());
    EXPECT_EQ(Prog.NumProfilo, 9999);
    EXPECT_EQ(Prog.CategoriaProfilo, "");
}

} // namespace
