// Counts beyond their limits reaching the drawing members from a host: reported under the
// member's own first line, neither stored nor drawn, and never allocated or repeated.
#include "AmbienteTest.h"
#include "LetturaStampa.h"
#include "LimitiValori.h"
#include "RenderFormeDiProva.h"

#include <gtest/gtest.h>

using namespace lettura;
using ProvaRenderForme::Riquadro;

namespace {

class LimitiValori : public ProvaStampa
{
};

struct Caso
{
    const char *tipo;
    const char *specifica;
    const char *primaRiga; // the member's report; empty: within the limits, drawn
    const char *fuori;     // the key and value the report names
};

const Caso Casi[] = {
    // a placeholder of 10^18 characters: std::bad_alloc before the limit
    {"Campo Cliente", "|Campo=Nome|x1=10|y1=10|Altezza=10|NCar=1000000000000000000|",
     "Errore nella Stampa del Campo Nome", "NCar=1000000000000000000"},
    // 2 GiB of placeholder
    {"Campo Cliente", "|Campo=Nome|x1=10|y1=10|Altezza=10|NCar=1000000000|", "Errore nella Stampa del Campo Nome",
     "NCar=1000000000"},
    {"Riepilogo Imponibile IVA", "|IVA=22|x1=10|y1=10|Altezza=10|NCar=-40000|", "Errore nella Stampa del Riepilogo IVA",
     "NCar=-40000"},
    // every object of the page drawn 6 442 450 941 times
    {"Array Etichette", "|NX=3|DX=70|NY=2147483647|DY=37|", "Errore nella Stampa degli Oggetti Array",
     "NY=2147483647"},
    {"Impostazioni Righe", "|NRighexPagina=999999|Altezza=5|", "Errore nella Stampa delle Linee del Corpo del Documento",
     "NRighexPagina=999999"},
    {"Polilinea", "|nVert=32768|x1=10|y1=10|x2=50|y2=50|", "Errore nella Stampa della Polilinea.", "nVert=32768"},
    {"Superficie", "|nVert=40000|x1=10|y1=10|x2=50|y2=50|", "Errore nella Stampa della Superficie.", "nVert=40000"},
    {"Testo", "|Testo=abc|x1=10|y1=10|Altezza=10|NCar=1e12|", "Errore nella Stampa del Testo.", "NCar=1e12"},
    {"Casella di Testo", "|Valore=abc|x1=10|y1=10|L=40|H=8|Altezza=10|NCar=99999999999|",
     "Errore nella Stampa della Casella di Testo.", "NCar=99999999999"},
    {"Immagine Prodotto", "|x1=10|y1=10|L=40|H=30|N=32768|", "Errore nella Stampa dell'Immagine.", "N=32768"},
    // the largest counts are drawn
    {"Polilinea", "|nVert=32767|x1=10|y1=10|x2=50|y2=50|", "", ""},
    {"Campo Cliente", "|Campo=Nome|x1=10|y1=10|Altezza=10|NCar=32767|", "", ""},
};

TEST_F(LimitiValori, ConteggiDaUnOspiteRifiutatiDalMembro)
{
    for (const Caso &c : Casi) {
        const QString tipo = QString::fromUtf8(c.tipo), specifica = QString::fromUtf8(c.specifica);
        SCOPED_TRACE(c.specifica);

        // Drawn: the member's report names the value; nothing is drawn.
        prompts.messaggi.clear();
        QString s = specifica;
        const QImage img = Disegna(tipo, s);
        if (!*c.primaRiga) {
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.messaggi.value(0).testo.toStdString();
            EXPECT_FALSE(Riquadro(img).isNull());
            continue;
        }
        ASSERT_EQ(prompts.messaggi.size(), 1);
        const QString testo = prompts.messaggi.first().testo;
        EXPECT_TRUE(testo.startsWith(QString::fromUtf8(c.primaRiga) + QStringLiteral("\nOverflow: ")
                                     + QString::fromUtf8(c.fuori) + QStringLiteral(" supera il limite di 32767.")))
            << testo.toStdString();
        EXPECT_TRUE(testo.endsWith(QStringLiteral("\nSpecifica di Stampa:\n") + specifica));
        EXPECT_TRUE(Riquadro(img).isNull());

        // Recorded by a host: reported the same way, not stored.
        prompts.messaggi.clear();
        cls.Anteprima(true);
        QString r = specifica;
        QString t = tipo;
        InstradaComando(cls, t, r, true);
        EXPECT_TRUE(cls.dati().paginaCorrente->Comandi.isEmpty());
        EXPECT_EQ(prompts.messaggi.size(), 1);
    }
}

// The wrapped text has no report of its own: the host gets the error, and nothing is stored.
TEST_F(LimitiValori, TestoEstesoOltreIlLimiteVaAlChiamante)
{
    cls.Anteprima(true);
    QString s = QStringLiteral("|Testo=abc|x1=10|y1=10|NCar=1000000000|Interlinea=5|Carattere=DejaVu Sans|");
    try {
        cls.StampaMemo(s, true);
        ADD_FAILURE() << "nessun errore";
    } catch (const ErroreQuadrel &e) {
        EXPECT_EQ(e.numero(), 6);
        EXPECT_EQ(e.descrizione(), QStringLiteral("Overflow: NCar=1000000000 supera il limite di 32767."));
    }
    EXPECT_TRUE(cls.dati().paginaCorrente->Comandi.isEmpty());
}

TEST(LimitiDeiValori, TabellaDeiConteggiEDelleMisure)
{
    EXPECT_TRUE(NumeroNeiLimiti(32767, Grandezza::Conteggio));
    EXPECT_TRUE(NumeroNeiLimiti(-32767, Grandezza::Conteggio));
    EXPECT_FALSE(NumeroNeiLimiti(32768, Grandezza::Conteggio));
    EXPECT_TRUE(NumeroNeiLimiti(100000, Grandezza::Misura));
    EXPECT_FALSE(NumeroNeiLimiti(100000.5, Grandezza::Misura));
    EXPECT_FALSE(NumeroNeiLimiti(std::numeric_limits<double>::infinity(), Grandezza::Misura));
    // Only the first occurrence counts, as the renderers read it; an unreadable value is the
    // renderer's to report.
    EXPECT_EQ(ConteggioFuoriLimiti(QStringLiteral("|NCar=5|NCar=99999|")), std::nullopt);
    EXPECT_EQ(ConteggioFuoriLimiti(QStringLiteral("|NCar=dieci|NX=40000|")), QStringLiteral("NX=40000"));
    // A key inside a longer key is not that key.
    EXPECT_EQ(ConteggioFuoriLimiti(QStringLiteral("|NCaratteri=(1,99999)|PN=99999|")), std::nullopt);
}

} // namespace
