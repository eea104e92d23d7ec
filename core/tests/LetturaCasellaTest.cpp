// A box's text read into a number within its domain, or refused naming the box: what each
// form takes, what a blank box means, and a number no double holds.
#include <gtest/gtest.h>
#include <limits>

#include "core/LetturaCasella.h"

using namespace Qt::StringLiterals;

namespace {

constexpr Dominio kDominio{1, 1e50, ""};

struct Caso
{
    const char *testo;
    SeVuota vuota;
    FormaNumero forma;
    LetturaCasella::Esito esito;
    double valore; // the number read (NaN: none)
};

constexpr double kNessuno = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

const Caso kCasi[] = {
    {"12,5", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::Letto, 12.5},
    {" 1.234,5 ", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::Letto, 1234.5},
    {"abc", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"0,5O", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"12abc", SeVuota::Zero, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"  ", SeVuota::Zero, FormaNumero::Regionale, LetturaCasella::Esito::FuoriDominio, 0},
    {"1e999", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::FuoriDominio, kInf},
    {"-1e999", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::FuoriDominio, -kInf},
    {"0,5", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::FuoriDominio, 0.5},
    {" 10.5", SeVuota::Rifiutata, FormaNumero::Punto, LetturaCasella::Esito::Letto, 10.5},
    {"1E+50", SeVuota::Rifiutata, FormaNumero::Punto, LetturaCasella::Esito::Letto, 1e50},
    {"+7", SeVuota::Rifiutata, FormaNumero::Punto, LetturaCasella::Esito::Letto, 7},
    {"2D1", SeVuota::Rifiutata, FormaNumero::Punto, LetturaCasella::Esito::Letto, 20},
    {"10,5", SeVuota::Rifiutata, FormaNumero::Punto, LetturaCasella::Esito::NonNumero, kNessuno},
    {"12abc", SeVuota::Rifiutata, FormaNumero::Punto, LetturaCasella::Esito::NonNumero, kNessuno},
    {"1e", SeVuota::Rifiutata, FormaNumero::Punto, LetturaCasella::Esito::NonNumero, kNessuno},
    {"*", SeVuota::Zero, FormaNumero::Punto, LetturaCasella::Esito::NonNumero, kNessuno},
    {"1E+999", SeVuota::Rifiutata, FormaNumero::Punto, LetturaCasella::Esito::FuoriDominio, kInf},
    {"1E-999", SeVuota::Rifiutata, FormaNumero::Punto, LetturaCasella::Esito::FuoriDominio, 0},
};

} // namespace

TEST(LetturaCasella, ReadsWithinTheDomainOrRefusesNamingTheBox)
{
    for (const Caso &c : kCasi) {
        SCOPED_TRACE(c.testo);
        const LetturaCasella l =
            LeggiCasella(QString::fromUtf8(c.testo), u"Divisore"_s, kDominio, c.vuota, c.forma);
        EXPECT_EQ(l.esito(), c.esito);
        EXPECT_EQ(bool(l), c.esito == LetturaCasella::Esito::Letto);
        if (std::isnan(c.valore))
            EXPECT_FALSE(l.valoreLetto());
        else
            EXPECT_EQ(l.valoreLetto(), c.valore);
        switch (c.esito) {
        case LetturaCasella::Esito::Letto:
            EXPECT_EQ(l.numero().valore(), c.valore);
            EXPECT_TRUE(l.rifiuto().isEmpty());
            break;
        case LetturaCasella::Esito::NonNumero:
            EXPECT_EQ(l.rifiuto(), u"Inserire Divisore con formato numerico corretto"_s);
            break;
        case LetturaCasella::Esito::FuoriDominio:
            EXPECT_EQ(l.rifiuto(), u"Divisore: valore fuori dai limiti: da 1 a 1E+50."_s);
            break;
        }
    }
}
