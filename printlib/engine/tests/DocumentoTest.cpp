// Recording documents, the page list and the commands of the page on show, through the
// public class.
#include "AmbienteTest.h"
#include "OggettiModello.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace {

const QString NewPage = QStringLiteral("New Page");

QStringList NomiPagina(const clsModStampa &cls, qint32 n)
{
    QStringList nomi;
    for (const ClsComandi &c : cls.dati().Pagina(n).Comandi)
        nomi << c.NomeComando;
    return nomi;
}

TEST(Documento, RegistraPagineConLeInterruzioni)
{
    clsModStampa cls;
    EXPECT_EQ(cls.PagineTotAnteprima(), 0);
    EXPECT_EQ(cls.tipoObjModel(), nullptr);
    cls.Anteprima(true);
    EXPECT_EQ(cls.Page(), 1);
    EXPECT_TRUE(cls.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=a|")));
    cls.NewPage();
    EXPECT_TRUE(cls.AggiungiClasseComando(QStringLiteral("Linea"), QStringLiteral("|x1=1|")));
    cls.NewPage();
    EXPECT_EQ(cls.Page(), 3);
    // Any kind name is stored; the file reader is the one that checks names.
    EXPECT_TRUE(cls.AggiungiClasseComando(QStringLiteral("Label"), QString()));
    cls.EndDoc(); // no preview window registered: the document stays in hand
    cls.EndDoc(); // a second end does not append the last page again

    ASSERT_EQ(cls.PagineTotAnteprima(), 3);
    EXPECT_EQ(NomiPagina(cls, 1), (QStringList{QStringLiteral("Testo"), NewPage}));
    EXPECT_EQ(NomiPagina(cls, 2), (QStringList{QStringLiteral("Linea"), NewPage}));
    EXPECT_EQ(NomiPagina(cls, 3), QStringList{QStringLiteral("Label")});
    EXPECT_EQ(cls.dati().Pagina(1).Comandi.first().StringaComando, QStringLiteral("|Testo=a|"));

    // Recording off drops the document, and nothing is stored any more.
    cls.Anteprima(false);
    EXPECT_EQ(cls.PagineTotAnteprima(), 0);
    EXPECT_FALSE(cls.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=b|")));
    EXPECT_EQ(cls.OutputStampa(), &cls.dati().stampante);
}

TEST(Documento, RimuoviPaginaSoloNeiLimiti)
{
    clsModStampa cls;
    cls.Anteprima(true);
    for (const char *testo : {"|Testo=1|", "|Testo=2|", "|Testo=3|"}) {
        cls.AggiungiClasseComando(QStringLiteral("Testo"), QString::fromUtf8(testo));
        cls.NewPage();
    }
    ASSERT_EQ(cls.PagineTotAnteprima(), 3);
    EXPECT_FALSE(cls.dati().RimuoviPagina(0));
    EXPECT_FALSE(cls.dati().RimuoviPagina(4));
    EXPECT_EQ(cls.PagineTotAnteprima(), 3);
    EXPECT_TRUE(cls.dati().RimuoviPagina(2)); // later pages move up
    ASSERT_EQ(cls.PagineTotAnteprima(), 2);
    EXPECT_EQ(cls.dati().Pagina(2).Comandi.first().StringaComando, QStringLiteral("|Testo=3|"));
    EXPECT_THROW(cls.dati().Pagina(3), ErroreQuadrel);
}

TEST(Documento, AggiungiPaginaChiudeUnaPaginaVuota)
{
    clsModStampa cls;
    EXPECT_THROW(cls.AggiungiPagina(), ErroreQuadrel); // no document in hand
    EXPECT_EQ(cls.PagineTotAnteprima(), 0);
    cls.Anteprima(true);
    cls.AggiungiPagina();
    ASSERT_EQ(cls.PagineTotAnteprima(), 1);
    EXPECT_EQ(NomiPagina(cls, 1), QStringList{NewPage});
    EXPECT_EQ(cls.Page(), 2);
    EXPECT_TRUE(cls.AggiungiClasseComando(QStringLiteral("Testo"), QString()));
    cls.EndDoc();
    EXPECT_EQ(NomiPagina(cls, 2), QStringList{QStringLiteral("Testo")});
}

TEST(Documento, LaFinestraApertaDaEndDocIndirizzaLaPaginaInVista)
{
    clsModStampa cls;
    cls.Anteprima(true);
    cls.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=uno|"));
    cls.AggiungiClasseComando(QStringLiteral("Linea"), QStringLiteral("|x1=1|"));
    cls.NewPage();
    cls.AggiungiClasseComando(QStringLiteral("Cerchio"), QStringLiteral("|xc=5|"));

    bool visto = false;
    ConFinestraFinta finestra(2, [&](clsModStampa &c) {
        visto = true;
        // While the window is open its page box is the output and page 2 is addressed.
        EXPECT_NE(c.OutputStampa(), &c.dati().stampante);
        EXPECT_TRUE(c.esisteObj(QStringLiteral("Cerchio")));
        EXPECT_FALSE(c.esisteObj(QStringLiteral("Testo")));
        EXPECT_TRUE(c.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=due|")));
        c.RimuoviComando(QStringLiteral("Cerchio"), QStringLiteral("|xc=6|")); // one character off: kept
        EXPECT_TRUE(c.esisteObj(QStringLiteral("Cerchio")));
        c.RimuoviComando(QStringLiteral("Cerchio"), QStringLiteral("|xc=5|"));
        EXPECT_FALSE(c.esisteObj(QStringLiteral("Cerchio")));
    });
    cls.EndDoc();

    EXPECT_TRUE(visto);
    EXPECT_EQ(FinestraFinta::chiamate,
              (QStringList{QStringLiteral("Init"), QStringLiteral("ShowFirstPage"), QStringLiteral("ImpostaForm"),
                           QStringLiteral("MostraModale")}));
    ASSERT_EQ(cls.PagineTotAnteprima(), 2);
    EXPECT_EQ(NomiPagina(cls, 2), QStringList{QStringLiteral("Testo")});
    // Once the window has closed no page is on show and the printer is the output again.
    EXPECT_THROW(cls.esisteObj(QStringLiteral("Testo")), ErroreQuadrel);
    EXPECT_THROW(cls.RimuoviComando(QStringLiteral("Testo"), QString()), ErroreQuadrel);
    EXPECT_EQ(cls.OutputStampa(), &cls.dati().stampante);
}

TEST(Documento, PaginaInVistaFuoriDallElenco)
{
    clsModStampa cls;
    cls.Anteprima(true);
    ConFinestraFinta finestra(5, [](clsModStampa &c) {
        EXPECT_THROW(c.AggiungiClasseComando(QStringLiteral("Testo"), QString()), ErroreQuadrel);
        EXPECT_THROW(c.esisteObj(QStringLiteral("Testo")), ErroreQuadrel);
    });
    cls.EndDoc();
}

TEST(Documento, AvviaCreaModuliSuUnDocumentoVuoto)
{
    clsModStampa senzaDocumento;
    EXPECT_THROW(senzaDocumento.AvviaCreaModuli(), ErroreQuadrel);

    clsModStampa cls;
    cls.Anteprima(true);
    cls.ModifDoc = 1;
    ConFinestraFinta finestra(1, [](clsModStampa &c) { EXPECT_TRUE(c.esisteObj(QStringLiteral("New Page"))); });
    cls.AvviaCreaModuli();
    ASSERT_EQ(cls.PagineTotAnteprima(), 1);
    EXPECT_EQ(NomiPagina(cls, 1), QStringList{NewPage});
    EXPECT_EQ(cls.ModifDoc, 0);
    EXPECT_EQ(FinestraFinta::chiamate.last(), QStringLiteral("MostraModale"));
}

TEST(Documento, RegistraITipiDiOggetto)
{
    clsModStampa cls;
    EXPECT_THROW(cls.CaricaObjModel(QStringLiteral("Cliente"), {}), ErroreQuadrel);
    cls.Anteprima(true);
    // Element 0 is not read; an empty name leaves its slot empty.
    cls.CaricaObjModel(QStringLiteral("Cliente"),
                       {QStringLiteral("ignorato"), QStringLiteral("Nome"), QString(), QStringLiteral("Citta")});
    cls.CaricaObjModel(QStringLiteral("Cliente"), {QString()});
    ASSERT_NE(cls.tipoObjModel(), nullptr);
    ASSERT_EQ(cls.tipoObjModel()->size(), 2); // the same name twice keeps both
    const ClsOggettiModello &t = cls.tipoObjModel()->first();
    EXPECT_EQ(t.nomeOggetto, QStringLiteral("Cliente"));
    EXPECT_EQ(t.numCampi(), 3);
    EXPECT_EQ(t.CampiOggetto(0), QString());
    EXPECT_EQ(t.CampiOggetto(1), QStringLiteral("Nome"));
    EXPECT_EQ(t.CampiOggetto(2), QString());
    EXPECT_EQ(t.CampiOggetto(3), QStringLiteral("Citta"));
    EXPECT_EQ(cls.tipoObjModel()->at(1).numCampi(), 0);

    ClsOggettiModello m;
    m.CampiOggetto(4, QStringLiteral("Cap")); // writing beyond numCampi raises it
    EXPECT_EQ(m.numCampi(), 4);
    m.numCampi(2);
    EXPECT_EQ(m.CampiOggetto(4), QString());

    // The largest type: 32767 fields registered and listed (a 16-bit counter would wrap and
    // never end), more are not kept.
    QStringList molti(32769, QStringLiteral("f"));
    molti.last() = QStringLiteral("oltre");
    molti[32767] = QStringLiteral("ultimo");
    cls.CaricaObjModel(QStringLiteral("Grande"), molti);
    const ClsOggettiModello &g = cls.tipoObjModel()->last();
    EXPECT_EQ(g.numCampi(), 32767);
    EXPECT_EQ(g.CampiOggetto(32767), QStringLiteral("ultimo"));
    const QStringList elenco = CampiOggettoModello(*cls.tipoObjModel(), QStringLiteral("Grande"));
    EXPECT_EQ(elenco.size(), 32767);
    EXPECT_EQ(elenco.last(), QStringLiteral("ultimo"));

    // A new recording starts a new, empty list of types.
    cls.Anteprima(true);
    EXPECT_TRUE(cls.tipoObjModel()->isEmpty());
}

TEST(Documento, VerticiSelezionatiSiRidimensionano)
{
    ClsComandi c;
    c.nvert(3);
    c.VerticeSel(3, true);
    c.VerticeSel(9, true); // outside 0..nvert: ignored
    c.nvert(5);
    EXPECT_TRUE(c.VerticeSel(3)); // kept across resizing
    EXPECT_FALSE(c.VerticeSel(5));
    c.nvert(2);
    c.nvert(3);
    EXPECT_FALSE(c.VerticeSel(3)); // dropped when the list shrank

    // A command as read or recorded has vertex 0 only, unselected, and takes its flag.
    for (const bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        ClsComandi nuovo(QStringLiteral("Linea"), QStringLiteral("|x1=1|"));
        EXPECT_EQ(nuovo.nvert(), 0);
        EXPECT_FALSE(nuovo.VerticeSel(0));
        EXPECT_FALSE(nuovo.VerticeSel(1));
        nuovo.VerticeSel(0, flag);
        nuovo.VerticeSel(1, true); // outside 0..nvert: ignored
        EXPECT_EQ(nuovo.VerticeSel(0), flag);
        EXPECT_EQ(nuovo.nvert(), 0);
        nuovo.nvert(2);
        EXPECT_EQ(nuovo.nvert(), 2);
        EXPECT_EQ(nuovo.VerticeSel(0), flag); // kept across resizing
        EXPECT_FALSE(nuovo.VerticeSel(1));
        const ClsComandi copia = nuovo;
        EXPECT_EQ(copia.VerticeSel(0), flag);
        EXPECT_EQ(copia.nvert(), 2);
    }
}

} // namespace
