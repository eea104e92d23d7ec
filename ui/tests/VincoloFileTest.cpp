// The divisors each constraint hypothesis admits in a project file, stated from what the
// constraint window records for it (not from the reader's table): simply supported 0 and
// 8, fixed ends 12 and 24, semi-fixed an end divisor above 0 with its midspan divisor,
// imposed moments any two divisors above 0, 1E+50 standing for a moment practically
// absent. A file with any other pair is refused, whichever hypothesis it names.
#include <QFile>
#include <gtest/gtest.h>

#include "StatoProgramma.h"
#include "TestSupport.h"
#include "core/FileProgetto.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"

namespace {

class VincoloFileTest : public TestSupport::StatoProgramma
{
protected:
    FinestreAssenti nessuna;
    SostituzioneFinestre sostituzione{nessuna};
};

} // namespace

TEST_F(VincoloFileTest, EachHypothesisOpensOnlyWithTheDivisorsItAdmits)
{
    const Valore i16_0 = ValoreInt16(0), i16_8 = ValoreInt16(8), i16_12 = ValoreInt16(12),
                 i16_24 = ValoreInt16(24);
    const auto d = [](double v) { return ValoreDouble(v); };
    const struct
    {
        const char *caso;
        qint16 tipo;
        Valore estremi, mezzeria;
        bool ammesso;
    } casi[] = {
        {"simply supported", 1, i16_0, i16_8, true},
        {"simply supported with end moments", 1, i16_12, i16_8, false},
        {"simply supported, midspan of fixed ends", 1, i16_0, i16_24, false},
        {"simply supported, midspan 1E+300", 1, i16_0, d(1e300), false},
        {"fixed ends", 2, i16_12, i16_24, true},
        {"fixed ends, divisors of simply supported", 2, i16_0, i16_8, false},
        {"fixed ends, ends 1E+300", 2, d(1e300), i16_24, false},
        {"semi-fixed 36", 3, d(36), d(8.0 * 36 / 28), true},
        {"semi-fixed 8, no midspan moment", 3, d(8), d(1e50), true},
        {"semi-fixed 4", 3, d(4), d(8), true},
        {"semi-fixed, ends 1E+300", 3, d(1e300), d(8), false},
        {"semi-fixed, midspan 1E+300", 3, d(36), d(1e300), false},
        {"semi-fixed, ends below 0", 3, d(-5), d(8.0 * 5 / 13), false},
        {"semi-fixed, ends 0", 3, d(0), d(0), false},
        {"imposed", 4, d(12), d(10), true},
        {"imposed, no end moment", 4, d(1e50), d(10), true},
        {"imposed, ends 1E+300", 4, d(1e300), d(10), false},
        {"imposed, midspan 1E+300", 4, d(12), d(1e300), false},
        {"imposed, midspan 0", 4, d(12), d(0), false},
        {"imposed, ends 0", 4, d(0), d(10), false},
        {"imposed, ends below 0", 4, d(-12), d(10), false},
    };
    const QString esempio = QStringLiteral(EXAMPLES_DIR "/solaio-IPE.ORX");
    Prog.PercorsoProgetto = esempio;
    ASSERT_TRUE(LeggiProgetto());
    const ModOrvantoSL base = Prog;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ModOrvantoSL p = base;
        p.TipoVincolo = ValoreInt16(c.tipo);
        p.DivMomentoEstremi = c.estremi;
        p.DivMomentoMezzeria = c.mezzeria;
        const QString file = percorso(QStringLiteral("vincolo.ORX"));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_TRUE(ScriviDatiProgetto(f, p, VersioneFileProgetto()));
        }
        Prog = ModOrvantoSL{};
        Prog.PercorsoProgetto = file;
        prompts.messaggi.clear();
        EXPECT_EQ(LeggiProgetto(), c.ammesso) << prompts.ultimoTesto().toStdString();
        if (c.ammesso) {
            EXPECT_EQ(Numero(Prog.TipoVincolo), c.tipo);
            EXPECT_EQ(Numero(Prog.DivMomentoEstremi), Numero(c.estremi));
            EXPECT_EQ(Numero(Prog.DivMomentoMezzeria), Numero(c.mezzeria));
        } else {
            EXPECT_FALSE(prompts.messaggi.isEmpty());
        }
    }
}
