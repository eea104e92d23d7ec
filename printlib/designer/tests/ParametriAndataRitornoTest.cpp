// The preview window's own values written to the library's settings and read back: placement,
// zoom, bars, drawing aids and selection filter, each at the ends of what it holds.
#include "ParametriFinestra.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(ParametriAndataRitorno, OgniValoreAgliEstremiRiletto)
{
    const auto estremi = [](bool alto, const char *filtro) {
        ParametriFinestra p;
        const int grande = alto ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
        p.top = grande;
        p.left = alto ? -1 : 0;
        p.width = alto ? 1 : grande;
        p.height = alto ? 32767 : -32768;
        p.ZoomSalvato = alto ? 32767 : -32768;
        p.BarraStrumentiAttiva = p.BarraComandiAttiva = alto ? 32767 : -32768;
        p.BarraCoordinateAttiva = p.RighelliAttivi = alto ? 0 : 1;
        p.DBoggettiAttivo = alto ? 1 : 0;
        // The grid step is read to two decimals and never below 1.
        p.PassoGridStep = alto ? 99999.75f : 1.0f;
        p.StepAttivo = p.GridAttivo = p.OrtoAttivo = alto ? 1 : -1;
        p.TipoSelezione = QString::fromLatin1(filtro);
        return p;
    };
    const struct
    {
        const char *caso;
        ParametriFinestra p;
    } casi[] = {
        {"minimi, Ogget", estremi(false, "Ogget")}, {"massimi, Fines", estremi(true, "Fines")},
        {"minimi, All", estremi(false, "All")},     {"massimi, Inters", estremi(true, "Inters")},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(SalvaParametriFinestra(c.p));
        ParametriFinestra letti;
        letti.top = letti.left = letti.width = letti.height = 7;
        LeggiParametriFinestra(letti);
        EXPECT_TRUE(letti == c.p) << "top " << letti.top.value_or(-7) << " width " << letti.width.value_or(-7)
                                  << " zoom " << letti.ZoomSalvato << " passo " << letti.PassoGridStep << " filtro "
                                  << letti.TipoSelezione.toStdString();
    }
}

} // namespace
