// A page beyond the limit names what pushed it over: the kind whose commands ask for most
// together, not a small command that happens to ask more than each of many others.
#include "LavoroPagina.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PaginaOltreIlLimite, NominaIlTipoCheChiedeDiPiu)
{
    const ClsComandi linea(u"Linea"_s, u"|x1=10|y1=20|x2=80|y2=20|"_s);
    const ClsComandi codice(u"Codice a Barre"_s, u"|TipoCodice=EAN13|Campo=4006381333931|x1=5|y1=5|"_s);
    const ClsComandi array(u"Array Etichette"_s, u"|NX=100|DX=1|NY=100|DY=1|"_s);
    const ClsComandi testo(u"Testo"_s, u"|Testo=Etichetta|x1=5|y1=5|"_s);
    const QList<ClsComandi> linee(100000, linea);
    const struct
    {
        const char *caso;
        QList<ClsComandi> pagina;
        QString detto; // the second line of the notice
    } casi[] = {
        // 100,000 lines ask for 200,000, the limit itself; the barcode's 70 are beyond it.
        {"codice per primo", QList<ClsComandi>{codice} + linee,
         u"Ne chiedono 200000 i 100000 comandi Linea; il più grande:\n|x1=10|y1=20|x2=80|y2=20|"_s},
        {"codice per ultimo", linee + QList<ClsComandi>{codice},
         u"Ne chiedono 200000 i 100000 comandi Linea; il più grande:\n|x1=10|y1=20|x2=80|y2=20|"_s},
        // Three arrays each copying a text of 9 characters 10,000 times: 90,000 glyphs each.
        {"tre array", QList<ClsComandi>{testo, array, array, array},
         u"Ne chiedono 270000 i 3 comandi Array Etichette; il più grande:\n|NX=100|DX=1|NY=100|DY=1|"_s},
        // One array copying it 40,000 times: one command, named as such.
        {"un solo comando",
         QList<ClsComandi>{testo, ClsComandi(u"Array Etichette"_s, u"|NX=200|DX=0,5|NY=200|DY=0,5|"_s)},
         u"Ne chiede 360000 il comando Array Etichette:\n|NX=200|DX=0,5|NY=200|DY=0,5|"_s},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const std::optional<PaginaTroppoGrande> troppo = LavoroOltreIlLimite(c.pagina, QSizeF(210, 297));
        ASSERT_TRUE(troppo);
        const QString detto = DescrizionePaginaTroppoGrande(1, *troppo);
        EXPECT_EQ(detto.section(u'\n', 1), c.detto) << detto.toStdString();
    }
}

} // namespace
