// A page drawn again answers for its limits as at its first drawing: a value beyond them is
// refused every time (told once), a command changed between two drawings is looked at anew,
// and one string drawn as two kinds is judged by the limits of each.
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

class LimitiRidisegno : public ProvaStampa
{
};

// x2 is a measure of a segment and no key of a text: within the text's limits, beyond the line's.
const QString Doppio = u"|Testo=ab|x1=5|y1=5|x2=999999|y2=8|Carattere=DejaVu Sans|Altezza=10|Col=0|TipoCont=0|"
                       u"SpesCont=0|"_s;

TEST_F(LimitiRidisegno, OgniTipoConIPropriLimiti)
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

TEST_F(LimitiRidisegno, PaginaRidisegnataComeLaPrimaVolta)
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

} // namespace
