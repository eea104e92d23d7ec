// The numeric boxes of the geometry window against the domain table, generated from the
// window's own table: every box at each bound (recorded, and the project saved with it
// opens again), just outside each bound, and numbers too large for any field (refused
// naming the box and the limits), and every numeric box of the window has its row.
#include <QBuffer>
#include <QLineEdit>
#include <QSet>
#include <iterator>
#include <string>

#include "GeomTest.h"
#include "core/FileProgetto.h"
#include "platform/Regionale.h"
#include "ui/CaselleGeometria.h"

namespace {

// A number a little beyond `limite`, away from the domain (`verso` +1 above, -1 below).
double Oltre(double limite, int verso)
{
    return limite + verso * (std::abs(limite) * 1e-6 + 1e-6);
}

} // namespace

TEST_F(GeomTest, EveryNumericBoxHasItsRow)
{
    cargeom &w = apriFinestra();
    QSet<QString> righe;
    for (const CasellaNumerica &c : CaselleGeometria) {
        righe.insert(QString::fromLatin1(c.oggetto));
        EXPECT_NE(w.findChild<QLineEdit *>(QString::fromLatin1(c.oggetto)), nullptr) << c.oggetto;
    }
    // The boxes of texts: the section's and the steel's names and the family.
    const QSet<QString> testi{QStringLiteral("Text3"), QStringLiteral("Text4"), QStringLiteral("txtProf_1")};
    for (QLineEdit *box : w.findChildren<QLineEdit *>()) {
        if (box->objectName().isEmpty() || box->isReadOnly() || testi.contains(box->objectName()))
            continue;
        EXPECT_TRUE(righe.contains(box->objectName())) << box->objectName().toStdString() << " without a domain";
    }
}

namespace {

class OgniCasellaTest : public GeomTest, public testing::WithParamInterface<size_t>
{
};

} // namespace

// One box of the window's list per test.
TEST_P(OgniCasellaTest, EveryBoxAtAndBeyondItsBounds)
{
    {
        const CasellaNumerica &c = CaselleGeometria[GetParam()];
        const QString nome = QString::fromLatin1(c.oggetto);
        const Dominio &d = c.dominio;
        // Within: each bound is recorded and the project holding it opens again. The two
        // files differ in the record the row names: the box fills that record.
        QList<QByteArray> recordDelBox;
        for (double v : {d.minimo, d.massimo}) {
            SCOPED_TRACE(std::string(c.oggetto) + " = " + Regionale::TestoNumero(v).toStdString());
            Prog = ModOrvantoSL{};
            cargeom &w = apriFinestra();
            digitaGeometria(w);
            scrivi(w.findChild<QLineEdit *>(nome), Regionale::TestoNumero(v));
            prompts.messaggi.clear();
            ASSERT_TRUE(w.Command1_Click());
            for (const auto &m : prompts.messaggi)
                EXPECT_FALSE(m.testo.contains(QStringLiteral("fuori dai limiti"))) << m.testo.toStdString();
            QBuffer scritto;
            scritto.open(QIODevice::WriteOnly);
            ASSERT_TRUE(ScriviDatiProgetto(scritto, Prog, VersioneFileProgetto()));
            recordDelBox << scritto.data().mid(FormatoProgetto::Posizione(c.record),
                                               FormatoProgetto::DimensioneRecord);
            QBuffer letto;
            letto.setData(scritto.data());
            letto.open(QIODevice::ReadOnly);
            ModOrvantoSL riletto;
            const LetturaProgetto esito = LeggiDatiProgetto(letto, riletto, VersioneFileProgetto());
            EXPECT_EQ(esito.esito, LetturaProgetto::Esito::Letto) << esito.errore.toStdString();
            w.Modificato = 0;
            cargeom::scarica();
        }
        EXPECT_NE(recordDelBox.value(0), recordDelBox.value(1))
            << c.oggetto << ": record " << c.record << " holds the same at both bounds";
        // Outside: refused at the box, naming it and the limits.
        for (const QString &testo : {Regionale::TestoNumero(Oltre(d.minimo, -1)),
                                     Regionale::TestoNumero(Oltre(d.massimo, +1)), QStringLiteral("1E+400"),
                                     QStringLiteral("-1E+400")}) {
            SCOPED_TRACE(std::string(c.oggetto) + " = " + testo.toStdString());
            Prog = ModOrvantoSL{};
            prompts.messaggi.clear();
            const struct
            {
                const char *box;
                QString testo;
            } voci[] = {{c.oggetto, testo}};
            const QByteArray messaggio = MessaggioFuoriLimiti(QString::fromUtf8(c.nome), d).toUtf8();
            // The project is left as the refused record found it (registraRifiutato).
            ASSERT_NO_FATAL_FAILURE(registraRifiutato(voci, messaggio.constData(), c.oggetto));
            cargeom &w = *cargeom::istanza();
            w.Modificato = 0;
            cargeom::scarica();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GeomTest, OgniCasellaTest, testing::Range(size_t(0), std::size(CaselleGeometria)),
                         [](const testing::TestParamInfo<size_t> &c) {
                             return std::string(CaselleGeometria[c.param].oggetto);
                         });
