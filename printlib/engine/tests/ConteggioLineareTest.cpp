// Counting a page before drawing it reads what the page holds once: a page of many label
// arrays and row grids over many objects is counted reading each string a few times, not once
// for each array or grid. Counted in characters read, never timed.
#include "EstraiValore.h"
#include "LavoroPagina.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A page of n labels, each an object of a kind an array copies and an array of its own (as a
// sheet whose labels were each given their array); a few arrays alike, most of them not. Also
// n column fields under n row grids.
QList<ClsComandi> PaginaDiEtichette(int n)
{
    QList<ClsComandi> pagina;
    for (int i = 0; i < n; ++i) {
        // 10 characters: "Etichetta " and no more, at 1 mm steps across the sheet
        pagina << ClsComandi(u"Testo"_s, u"|Testo=Etichetta |x1=%1|y1=10|Carattere=Arial|Altezza=8|"_s.arg(i % 200));
        pagina << ClsComandi(u"Array Etichette"_s, u"|NX=1|DX=%1|NY=1|DY=0|"_s.arg(i));
        pagina << ClsComandi(u"Campo Colonna 1"_s, u"|Campo=Descrizione|X=10|Y=20|NCar=12|"_s);
        pagina << ClsComandi(u"Impostazioni Righe"_s,
                             u"|NRighexPagina=%1|Altezza=5|Linee Orizzontali=SI|Linee Verticali=NO|"_s.arg(1 + i % 7));
    }
    return pagina;
}

TEST(ConteggioLineare, ArrayEGriglieLeggonoLaPaginaUnaVolta)
{
    const QSizeF a4(210, 297);
    const auto letti = [&](int n) {
        const QList<ClsComandi> pagina = PaginaDiEtichette(n);
        const qint64 prima = CaratteriLetti();
        const std::optional<PaginaTroppoGrande> troppo = LavoroOltreIlLimite(pagina, a4);
        const qint64 r = CaratteriLetti() - prima;
        // What the page draws, stated from the page: each text (10 glyphs) once by itself and
        // once under each array (one copy each); each column field's placeholder (its name and
        // brackets padded to 12: 19 characters) by itself, and with a line in each row of each
        // grid.
        qint64 righe = 0;
        for (int i = 0; i < n; ++i)
            righe += 1 + i % 7;
        const qint64 atteso = 10LL * n + 10LL * n * n + 19LL * n + (19 + 1) * qint64(n) * righe;
        if (atteso > LavoroPaginaMassimo) {
            EXPECT_TRUE(troppo);
            EXPECT_EQ(troppo ? troppo->elementi : 0, atteso) << n;
        } else {
            EXPECT_FALSE(troppo) << n;
        }
        return r;
    };
    const qint64 n = letti(30);
    const qint64 n10 = letti(300);
    // Ten times the page reads about ten times as much, not a hundred.
    EXPECT_GE(n10, 9 * n);
    EXPECT_LE(n10, 12 * n) << n << " " << n10;
}

} // namespace
