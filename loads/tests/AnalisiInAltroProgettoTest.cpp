// A load-analysis file read into a project whose values are not those its snow and wind rows
// were computed with says so once, as it is read: one message naming each value that no
// longer holds (with the value the row was computed with and the project's), and what "*"
// gives now; a file whose rows hold in the project says nothing.
//
// The site throughout: snow zone II (qsk = 0,85·[1+(750/481)²] = 2,92 kN/m² at 750 m),
// wind zone 3. At 45° the slope's own μ1 is 0,80·(60−45)/30 = 0,40 (qs 1,17); at 30°, 0,80
// (qs 2,33).
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/NumeroTesto.h"
#include "loads/FileAnalisi.h"
#include "platform/Regionale.h"

using namespace Qt::StringLiterals;

namespace {

// A project at `hsl` m and `inclinazione`°, wind zone `zonaVento`, with no loads.
ModOrvantoSL Progetto(float hsl, float inclinazione, qint16 zonaVento)
{
    ModOrvantoSL p;
    p.Hsl = hsl;
    p.InclinazioneSolaio = inclinazione;
    p.ZonaNeve = u"II"_s;
    p.NumFalde = 1;
    p.Parapetto = 0;
    p.CoefEsposizione = 1;
    p.CoefTermico = 1;
    p.ZonaVento = zonaVento;
    p.ClasseRugosita = u"D"_s;
    p.DistanzaMare = 50;
    p.Hedificio = 4;
    p.Cpres = 0.4f;
    return p;
}

// The snow load computed in `p` at its altitude and slope, as "Applica" and "Registra" leave it.
void CalcolaNeve(ModOrvantoSL &p)
{
    p.ConNeve = 1;
    p.CoefFormaNeve = DeterminaMiu(Regionale::TestoNumero(p.InclinazioneSolaio), false, false).mu;
    p.CalcoloNeveVento.altitudineNeve = p.Hsl;
    p.CalcoloNeveVento.inclinazioneNeve = p.InclinazioneSolaio;
    const RisultatoNeve r = NeveDelProgetto(p);
    ASSERT_TRUE(r.calcolato());
    p.DescrCaricoNeve = r.descrizione;
    p.CaricoNeve = NumeroOZero(r.testoQs); // as the window hands it over
}

// The wind load computed in `p` at its altitude.
void CalcolaVento(ModOrvantoSL &p)
{
    p.ConVento = 1;
    p.CalcoloNeveVento.altitudineVento = p.Hsl;
    const RisultatoVento r = VentoDelProgetto(p);
    ASSERT_TRUE(r.completo);
    p.DescrCaricoVento = r.descrizione;
    p.CaricoVento = NumeroOZero(r.testoP);
    p.VelRif = r.vb;
    p.CatEsposizione = r.categoria;
    p.Cesp = r.ce;
}

struct Caso
{
    const char *nome;
    // Where the file is written: the snow computed at `quotaNeve` (or excluded), the wind
    // at `quotaVento`, the slope `inclinazione`, wind zone 3.
    bool neve;
    float quotaNeve, quotaVento, inclinazione;
    // The project it is read into (nothing registered in it).
    float quotaProgetto, inclinazioneProgetto;
    qint16 zonaVentoProgetto;
    // Expected: the message (none when empty), what it names; what it must not say.
    std::vector<QString> detti;
    std::vector<QString> nonDetti;
};

} // namespace

TEST(AnalisiInAltroProgetto, OneMessageNamesEachValueThatNoLongerHolds)
{
    const QString neve = u"Carico da neve"_s, vento = u"Carico da vento"_s;
    const QString parametriVento = u"i parametri del carico da vento"_s;
    const QString ricalcola = u"Il pulsante \"*\" lo ricalcola"_s;
    // clang-format off
    const Caso casi[] = {
        {"every value holds", true, 750, 750, 45, 750, 45, 3, {}, {}},
        {"another altitude, carried by the snow", true, 750, 750, 45, 400, 45, 3, {}, {}},
        {"slope 45 read at 30",
         true, 750, 750, 45, 750, 30, 3,
         {neve, u"Inclinazione del solaio: calcolato con 45°, ora 30°"_s,
          u"Con i valori del progetto il Carico da neve è 2,33 kN/m²"_s, ricalcola},
         {vento, parametriVento}},
        {"slope 30 read at 45, other wind parameters",
         true, 750, 750, 30, 750, 45, 1,
         {neve, u"Inclinazione del solaio: calcolato con 30°, ora 45°"_s,
          u"Con i valori del progetto il Carico da neve è 1,17 kN/m²"_s, ricalcola, parametriVento},
         {}},
        {"other wind parameters only", true, 750, 750, 45, 750, 45, 1, {parametriVento}, {neve}},
        {"snow excluded, wind at 1200 read at 800",
         false, 1200, 1200, 45, 800, 45, 3,
         {vento, u"Altezza sul Livello del Mare: calcolato con 1200 m, ora 800 m"_s, ricalcola},
         {neve, parametriVento}},
        {"wind at 1200, snow at 800",
         true, 800, 1200, 45, 800, 45, 3,
         {vento, u"Altezza sul Livello del Mare: calcolato con 1200 m, ora 800 m"_s, ricalcola},
         {neve, parametriVento}},
        {"wind at 1200, snow at 800, slope 45 read at 30",
         true, 800, 1200, 45, 800, 30, 3,
         {neve, u"Inclinazione del solaio: calcolato con 45°, ora 30°"_s, vento,
          u"Altezza sul Livello del Mare: calcolato con 1200 m, ora 800 m"_s},
         {parametriVento}},
    };
    // clang-format on
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The analysis as the window of the project it comes from saves it.
        ModOrvantoSL origine = Progetto(c.quotaVento, c.inclinazione, 3);
        CalcolaVento(origine);
        origine.Hsl = c.quotaNeve;
        if (c.neve)
            CalcolaNeve(origine);
        BoxCarichi daSalvare;
        MostraAnalisi(origine, daSalvare);
        const QString file = QDir(cartella.path()).filePath(u"analisi.ACS"_s);
        QString errore;
        ASSERT_TRUE(SalvaFileAnalisi(file, DatiDaSalvare(daSalvare), &errore)) << errore.toStdString();

        // Read into the window of the other project.
        const ModOrvantoSL progetto = Progetto(c.quotaProgetto, c.inclinazioneProgetto, c.zonaVentoProgetto);
        BoxCarichi b;
        MostraAnalisi(progetto, b);
        const EsitoFileAnalisi e = ApriAnalisi(file, b, progetto);
        ASSERT_TRUE(e.riuscito);
        if (c.detti.empty()) {
            EXPECT_TRUE(e.messaggi.isEmpty()) << e.messaggi.value(0).testo.toStdString();
            continue;
        }
        ASSERT_EQ(e.messaggi.size(), 1);
        const QString &t = e.messaggi[0].testo;
        for (const QString &detto : c.detti)
            EXPECT_TRUE(t.contains(detto)) << detto.toStdString() << "\nin: " << t.toStdString();
        for (const QString &nonDetto : c.nonDetti)
            EXPECT_FALSE(t.contains(nonDetto)) << nonDetto.toStdString() << "\nin: " << t.toStdString();
    }
}
