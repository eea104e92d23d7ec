// A page beyond the limit that mixes kinds: two kinds asking alike (the one met first on the page
// is named, with its first largest command) and a single command of a third kind larger than any
// of theirs. The box and the notice on the page name the kind that asks for most, never the kind
// of the largest command. A line and a circle ask for 2 elements each (their two points), a
// barcode of the four standard types for 70, a text for one a character.
#include "DispatchComandi.h"
#include "LavoroPagina.h"
#include "LetturaStampa.h"

#include <gtest/gtest.h>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

ClsComandi Linea(int i)
{
    return {u"Linea"_s, u"|x1=10|y1=%1|x2=80|y2=%1|"_s.arg(10 + i % 250)};
}

ClsComandi Cerchio(int i)
{
    return {u"Cerchio"_s, u"|x1=100|y1=%1|x2=104|y2=%1|Campitura=8|"_s.arg(10 + i % 250)};
}

const ClsComandi Codice(u"Codice a Barre"_s, u"|TipoCodice=EAN13|Campo=4006381333931|x1=5|y1=5|"_s);

struct Caso
{
    const char *nome;
    QList<ClsComandi> pagina;
    qint64 elementi;   // the page's count
    QString tipo;      // the kind named
    qint64 comandi;    // its commands
    qint64 chiesti;    // what they ask for together
    ClsComandi grande; // its largest command, the first of equals
};

std::vector<Caso> Casi()
{
    std::vector<Caso> casi;
    // A line, two circles, a line, 25,001 times: 50,002 of each kind, 100,004 elements each.
    {
        Caso c{"linea per prima, alla pari con i cerchi", {}, 200008 + 70, u"Linea"_s, 50002, 100004, Linea(0)};
        for (int i = 0; i < 25001; ++i)
            c.pagina << Linea(2 * i) << Cerchio(2 * i) << Cerchio(2 * i + 1) << Linea(2 * i + 1);
        c.pagina << Codice; // the largest command of the page, 70
        casi.push_back(c);
    }
    {
        Caso c{"cerchio per primo, alla pari con le linee",
               {Codice},
               200008 + 70,
               u"Cerchio"_s,
               50002,
               100004,
               Cerchio(0)};
        for (int i = 0; i < 25001; ++i)
            c.pagina << Cerchio(2 * i) << Linea(2 * i) << Linea(2 * i + 1) << Cerchio(2 * i + 1);
        casi.push_back(c);
    }
    // Many lines and one long text: the text is the largest command, the lines ask for most.
    {
        const ClsComandi testo(u"Testo"_s, u"|Testo=%1|x1=5|y1=5|"_s.arg(QString(500, u'T')));
        Caso c{"molte linee e un testo lungo", {}, 200002 + 500, u"Linea"_s, 100001, 200002, Linea(0)};
        for (int i = 0; i < 100001; ++i) {
            c.pagina << Linea(i);
            if (i == 50000)
                c.pagina << testo;
        }
        casi.push_back(c);
    }
    return casi;
}

TEST(PaginaOltreIlLimiteTipi, NominaIlTipoCheChiedeDiPiuEIlPrimoFraPari)
{
    for (const Caso &c : Casi()) {
        SCOPED_TRACE(c.nome);
        const std::optional<PaginaTroppoGrande> troppo = LavoroOltreIlLimite(c.pagina, QSizeF(210, 297));
        ASSERT_TRUE(troppo);
        EXPECT_EQ(troppo->elementi, c.elementi);
        const QString detto = DescrizionePaginaTroppoGrande(1, *troppo);
        EXPECT_EQ(detto.section(u'\n', 1).toStdString(),
                  u"Ne chiedono %1 i %2 comandi %3; il più grande:\n%4"_s.arg(c.chiesti)
                      .arg(c.comandi)
                      .arg(c.tipo, c.grande.StringaComando)
                      .toStdString());
    }
}

class PaginaOltreIlLimiteAvviso : public ProvaStampa
{
};

// The notice the page shows on itself names the same kind as its box.
TEST_F(PaginaOltreIlLimiteAvviso, LAvvisoSullaPaginaNominaIlTipoCheChiedeDiPiu)
{
    Registra({{u"Linea"_s, u"|x1=10|y1=10|x2=80|y2=10|"_s}});
    for (const Caso &c : Casi()) {
        SCOPED_TRACE(c.nome);
        cls.dati().Pagina(1).Comandi = c.pagina;
        const EsitoPagina esito = MisuraPagina(cls, 1);
        EXPECT_EQ(esito.stato, EsitoPagina::Rifiutata);
        EXPECT_EQ(esito.avviso.toStdString(),
                  u"Pagina 1 non disegnata: disegnerebbe %1 elementi, oltre il limite di 200000 per "
                  u"pagina.\nComando: %2"_s.arg(c.elementi)
                      .arg(c.tipo)
                      .toStdString());
    }
}

} // namespace
