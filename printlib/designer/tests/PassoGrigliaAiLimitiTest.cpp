// The pitch of the grid and of the step, typed at its limits: 1 mm and the sheet's longer side
// are taken, as the refusals' own words say ("Maggiore o Uguale di 1", "Minore o Uguale di" the
// side); a hundredth beyond either is refused and asked again.
#include "FinestraStampaDiProva.h"
#include "MacchinaComandi.h"

#include <QAction>
#include <QImage>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

struct Foglio
{
    const char *nome;
    Dimensioni_Foglio foglio;
    OrientamentoDelFoglio orientamento;
    int lato; // the sheet's longer side, mm
};

const Foglio Fogli[] = {
    {"A4 verticale", Dimensioni_Foglio::a4, OrientamentoDelFoglio::Verticale, 297},
    {"A4 orizzontale", Dimensioni_Foglio::a4, OrientamentoDelFoglio::Orizzontale, 297},
    {"A5", Dimensioni_Foglio::A5, OrientamentoDelFoglio::Verticale, 210},
    {"A3", Dimensioni_Foglio::a3, OrientamentoDelFoglio::Verticale, 420},
};

void PrintTo(const Foglio &f, std::ostream *os)
{
    *os << f.nome;
}

class PassoGrigliaAiLimiti : public ProvaFinestraStampa, public testing::WithParamInterface<Foglio>
{
};

TEST_P(PassoGrigliaAiLimiti, IlPassoUgualeAiLimitiEPresoOltreERifiutato)
{
    const Foglio &f = GetParam();
    cls.Anteprima(true);
    cls.TipoDocumento(u"Modello Fattura"_s);
    cls.PaperSize(f.foglio);
    cls.Orientation(f.orientamento);
    cls.EndDoc();
    ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
    const QString lato = QString::number(f.lato);
    const QString troppo = u"Inserire Valore in mm. Minore o Uguale di "_s + lato;
    const QString poco = u"Inserire Valore in mm. Maggiore o Uguale di 1"_s;
    const struct
    {
        QString risposta;
        float passo;     // the pitch afterwards
        QString rifiuto; // empty when taken at once; else the refusal, and 7 is typed next
    } casi[] = {
        {u"1"_s, 1.0f, {}},
        {lato, float(f.lato), {}},
        {lato + u",00"_s, float(f.lato), {}},
        {QString::number(f.lato - 1) + u",99"_s, float(f.lato) - 0.01f, {}},
        {u"0,99"_s, 7.0f, poco},
        {lato + u",01"_s, 7.0f, troppo},
        {lato + u".5"_s, 7.0f, troppo},
        {QString::number(f.lato + 1), 7.0f, troppo},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.risposta.toStdString());
        prompts.messaggi.clear();
        prompts.richieste.clear();
        prompts.testi = {c.risposta, u"7"_s};
        win->findChild<QAction *>(u"mnuPassoGridStep"_s)->trigger();
        EXPECT_FLOAT_EQ(win->Macchina().aiuti.PassoGridStep, c.passo);
        if (c.rifiuto.isEmpty()) {
            EXPECT_EQ(prompts.richieste.size(), 1);
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.messaggi.first().testo.toStdString();
        } else {
            EXPECT_EQ(prompts.richieste.size(), 2);
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_EQ(prompts.messaggi.first().testo, c.rifiuto);
        }
    }
}

// With the grid shown, a new pitch shows at once: the page on screen is what a redraw of it
// shows, and not what it showed at the old pitch.
class PassoGrigliaMostrato : public ProvaFinestraStampa
{
};

TEST_F(PassoGrigliaMostrato, IlNuovoPassoSiVedeSubito)
{
    cls.Anteprima(true);
    cls.TipoDocumento(u"Modello Fattura"_s);
    cls.EndDoc();
    ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
    QWidget *foglio = win->findChild<QWidget *>(u"PicPrinter"_s);
    ASSERT_TRUE(foglio);
    auto *griglia = win->findChild<QAction *>(u"aiutdis_2"_s);
    ASSERT_TRUE(griglia);
    if (!griglia->isChecked())
        griglia->trigger();
    ASSERT_TRUE(griglia->isChecked());
    const auto pagina = [&] { return foglio->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage prima = pagina();
    prompts.testi = {u"20"_s};
    win->findChild<QAction *>(u"mnuPassoGridStep"_s)->trigger();
    ASSERT_FLOAT_EQ(win->Macchina().aiuti.PassoGridStep, 20.0f);
    const QImage mostrata = pagina();
    win->VisualizzaPagina();
    const QImage ridisegnata = pagina();
    EXPECT_NE(prima, ridisegnata); // the grid's points moved
    EXPECT_EQ(mostrata, ridisegnata);
}

INSTANTIATE_TEST_SUITE_P(Fogli, PassoGrigliaAiLimiti, testing::ValuesIn(Fogli),
                         [](const testing::TestParamInfo<Foglio> &i) {
                             std::string n = i.param.nome;
                             for (char &c : n)
                                 if (c == ' ')
                                     c = '_';
                             return n;
                         });

} // namespace
