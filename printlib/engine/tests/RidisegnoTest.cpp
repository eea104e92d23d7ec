// A page drawn again is drawn as at its first drawing, whatever was kept of it: its limits (a
// value beyond them refused every time, told once; a command changed between two drawings looked
// at anew; one string drawn as two kinds judged by the limits of each), and what it spends of its
// budget, reading included, so that a page stops at its budget at every drawing alike.
#include "LavoroPagina.h"
#include "LetturaStampa.h"

#include <gtest/gtest.h>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

constexpr QRgb Bianco = qRgb(255, 255, 255);

bool Bianca(const QImage &img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != Bianco)
                return false;
    return true;
}

class Ridisegno : public ProvaStampa
{
};

// x2 is a measure of a segment and no key of a text: within the text's limits, beyond the line's.
const QString Doppio = u"|Testo=ab|x1=5|y1=5|x2=999999|y2=8|Carattere=DejaVu Sans|Altezza=10|Col=0|TipoCont=0|"
                       u"SpesCont=0|"_s;

TEST_F(Ridisegno, OgniTipoConIPropriLimiti)
{
    const struct
    {
        QString primo, secondo;
        bool primoDisegna, secondoDisegna;
    } casi[] = {
        {u"Testo"_s, u"Linea"_s, true, false},
        {u"Linea"_s, u"Testo"_s, false, true},
        {u"Linea"_s, u"Linea"_s, false, false},
        {u"Testo"_s, u"Testo"_s, true, true},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE((c.primo + u" poi "_s + c.secondo).toStdString());
        cls.dati().erroriMostrati.clear();
        prompts.messaggi.clear();
        QString s = Doppio; // one string, its data shared by both drawings
        EXPECT_EQ(!Bianca(Disegna(c.primo, s)), c.primoDisegna);
        EXPECT_EQ(!Bianca(Disegna(c.secondo, s)), c.secondoDisegna);
        const int rifiuti = int(!c.primoDisegna) + int(!c.secondoDisegna && c.secondo != c.primo);
        EXPECT_EQ(prompts.messaggi.size(), rifiuti) << prompts.ultimoTesto().toStdString();
        if (rifiuti > 0) {
            EXPECT_TRUE(prompts.ultimoTesto().contains(u"x2=999999"_s)) << prompts.ultimoTesto().toStdString();
        }
    }
}

TEST_F(Ridisegno, PaginaRidisegnataComeLaPrimaVolta)
{
    const QString dentro = u"|x1=5|y1=5|x2=50|y2=8|Col=0|TipoCont=0|SpesCont=0|"_s;
    const QString fuori = u"|x1=5|y1=5|x2=999999|y2=8|Col=0|TipoCont=0|SpesCont=0|"_s;
    // (string at the first drawing, string at the second), and whether each draws
    const struct
    {
        QString prima, dopo;
        bool primaDisegna, dopoDisegna;
    } casi[] = {
        {fuori, fuori, false, false},
        {dentro, dentro, true, true},
        {dentro, fuori, true, false},
        {fuori, dentro, false, true},
    };
    Registra({{u"Linea"_s, dentro}});
    ASSERT_EQ(cls.dati().Pagina(1).Comandi.size(), 1);
    for (const auto &c : casi) {
        SCOPED_TRACE((c.prima + u" poi "_s + c.dopo).toStdString());
        cls.dati().Pagina(1).Comandi[0].StringaComando = c.prima;
        EXPECT_EQ(!Bianca(SuBitmap()), c.primaDisegna);
        cls.dati().Pagina(1).Comandi[0].StringaComando = c.dopo;
        EXPECT_EQ(!Bianca(SuBitmap()), c.dopoDisegna);
        EXPECT_EQ(prompts.messaggi.size(), int(!c.primaDisegna || !c.dopoDisegna));
        for (const auto &m : prompts.messaggi)
            EXPECT_TRUE(m.testo.contains(u"x2=999999"_s)) << m.testo.toStdString();
        prompts.messaggi.clear();
        cls.dati().erroriMostrati.clear();
    }
}

// Pages of every kind of reading a count or a drawing does: texts, vertices, an extended text, a
// label array over its objects; each drawn three times, each inside a budget of its own.
TEST_F(Ridisegno, OgniDisegnoSpendeQuantoIlPrimo)
{
    const QString stile = u"Carattere=DejaVu Sans|Altezza=8|Col=0|Angolo=0|Grassetto=False|Sottolineato=False|"
                          u"Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|"_s;
    const QString testo = u"|Testo=Trave|x1=5|y1=5|"_s + stile + u"NCar=0|"_s;
    const QString superficie = u"|nVert=4|x1=5|y1=5|x2=15|y2=5|x3=15|y3=9|x4=5|y4=9|Col=0|TipoCont=0|SpesCont=0|"
                               u"Campitura=6|ColCamp=255|"_s;
    const QString polilinea = u"|nVert=3|x1=5|y1=20|x2=10|y2=29|x3=15|y3=20|Col=0|TipoCont=0|SpesCont=0|"_s;
    const QString esteso = u"|Testo=una nota su righe|x1=30|y1=5|"_s + stile + u"Interlinea=4|NCar=6|"_s;
    const QString quota = u"|Quota= 10 |x1=5|y1=40|x2=25|y2=40|ColLinea=0|Simbolo=Frecce|DimSimbolo=1|"
                          u"AngoloQuota=0|Carattere=DejaVu Sans|Altezza=8|Col=0|"_s;
    const struct
    {
        const char *nome;
        QList<std::pair<QString, QString>> pagina;
    } casi[] = {
        {"testi", {{u"Testo"_s, testo}, {u"Quota"_s, quota}}},
        {"vertici", {{u"Superficie"_s, superficie}, {u"Polilinea"_s, polilinea}}},
        {"esteso", {{u"Testo Esteso"_s, esteso}}},
        {"matrice", {{u"Testo"_s, testo}, {u"Superficie"_s, superficie}, {u"Array Etichette"_s,
                                                                          u"|NX=3|DX=40|NY=2|DY=50|"_s}}},
    };
    Registra({{u"Linea"_s, u"|x1=1|y1=1|x2=2|y2=2|"_s}});
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        QList<ClsComandi> comandi;
        for (const auto &[tipo, s] : c.pagina)
            comandi.append(ClsComandi(tipo, s));
        cls.dati().Pagina(1).Comandi = comandi;
        qint64 speso[3] = {}, letti[3] = {}, contati[3] = {};
        for (int i = 0; i < 3; ++i) {
            BilancioLavoro bilancio(LavoroPaginaMassimo);
            const qint64 prima = CaratteriLetti();
            EXPECT_FALSE(Bianca(SuBitmap()));
            contati[i] = CaratteriLetti() - prima;
            speso[i] = bilancio.speso();
            letti[i] = bilancio.letti();
        }
        EXPECT_GT(letti[0], 0);
        for (int i = 1; i < 3; ++i) {
            EXPECT_EQ(speso[i], speso[0]) << i;
            EXPECT_EQ(letti[i], letti[0]) << i;
            EXPECT_EQ(contati[i], contati[0]) << i;
        }
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    }
}

} // namespace
