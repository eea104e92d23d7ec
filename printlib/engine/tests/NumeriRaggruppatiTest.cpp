// A number grouped by blanks or by points reads as one number wherever it is read: the renderers,
// the reading ahead and the look at its limits, for every measure key of every kind.
#include "CampiComando.h"
#include "EstraiValore.h"
#include "LimitiValori.h"
#include "NomiComandi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(NumeriRaggruppati, OltreILimitiPerOgniChiaveDiOgniTipo)
{
    int chiavi = 0;
    for (const QString &tipo : NomiComandi())
        for (const QString &chiave : ChiaviMisura(tipo))
            for (const QString &valore : {u"16 711 680"_s, u"16.711.680"_s}) {
                const QString s = u"|"_s + chiave + u"="_s + valore + u"|"_s;
                SCOPED_TRACE((tipo + u": "_s + s).toStdString());
                ++chiavi;
                // The value the readers draw with: 16,711,680 mm, far beyond the 100,000 of a measure.
                EXPECT_EQ(NumeroChiave(u"|"_s + chiave + u"="_s, s), 16711680.0);
                EXPECT_EQ(CampiComando(s).Numero(u"|"_s + chiave + u"="_s), 16711680.0);
                const std::optional<ValoreFuori> fuori = ValoreFuoriLimiti(tipo, s);
                ASSERT_TRUE(fuori);
                EXPECT_EQ(fuori->chiave, chiave);
                EXPECT_EQ(fuori->grandezza, Grandezza::Misura);
                EXPECT_TRUE(CampiComando(s).OltreILimiti(LimitiDelTipo(tipo)));
            }
    EXPECT_GT(chiavi, 100);
}

} // namespace
