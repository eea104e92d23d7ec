// A box's text read into a number within its domain, or refused naming the box: what each
// form takes, where a point may stand in the regional form, what a blank box means, and a
// number no double holds.
#include <gtest/gtest.h>
#include <limits>

#include "core/LetturaCasella.h"

using namespace Qt::StringLiterals;

namespace {

// The domain from 1 to 1E+50: 0,5, a blank read as 0, -1.000 and an underflow to 0 all fall below
// it, while 1E+50 in the point form sits exactly on the upper bound and is taken.
constexpr Dominio kDominio{1, 1e50, ""};

// One row of the table: the box's text, what a blank box means, the form the number is written in,
// the outcome expected and the number the reader should have found.
struct Caso
{
    const char *testo;
    // With Zero a blank box counts as 0, which this domain then refuses as out of bounds ("  ");
    // with Rifiutata an empty box is no number at all ("").
    SeVuota vuota;
    FormaNumero forma;
    LetturaCasella::Esito esito;
    double valore; // the number read (NaN: none)
};

// Marks the rows where nothing is read. The test checks it with std::isnan because NaN never
// compares equal to itself.
constexpr double kNessuno = std::numeric_limits<double>::quiet_NaN();
// An overflowing text such as 1e999 is still a number: it reads as ±infinity and is refused as out
// of the domain, not as a bad format.
constexpr double kInf = std::numeric_limits<double>::infinity();

// In the regional form the comma is the decimal mark and a point only groups thousands. In the
// point form the point is the decimal mark, an exponent is allowed, and 1.000 is 1. The letter D
// works as an exponent there: 2D1 = 2·10¹ = 20. 1E-999 underflows to 0, which is read but falls
// below the bound of 1.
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
    // A point groups thousands: one to three digits, then groups of exactly three, before the comma.
    {"1.000", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::Letto, 1000},
    {"1.049,91", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::Letto, 1049.91},
    {"16.711.680", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::Letto, 16711680},
    {"999.999,5", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::Letto, 999999.5},
    {"-1.000", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::FuoriDominio, -1000},
    {" 12.345 ", SeVuota::Zero, FormaNumero::Regionale, LetturaCasella::Esito::Letto, 12345},
    // Any other point: a pasted point form, no number at all.
    {"0.9", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"4.5", SeVuota::Zero, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"1.5", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"1.00", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"1.0000", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {".5", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"1,000.5", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"1.000.5", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"1234.567", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"1.234.56", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"0.900", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"1.,5", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"1.", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"1.5E3", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {"2,5E1.000", SeVuota::Rifiutata, FormaNumero::Regionale, LetturaCasella::Esito::NonNumero, kNessuno},
    {" 10.5", SeVuota::Rifiutata, FormaNumero::Punto, LetturaCasella::Esito::Letto, 10.5},
    {"1E+50", SeVuota::Rifiutata, FormaNumero::Punto, LetturaCasella::Esito::Letto, 1e50},
    {"4.5", SeVuota::Rifiutata, FormaNumero::Punto, LetturaCasella::Esito::Letto, 4.5},
    {"1.000", SeVuota::Rifiutata, FormaNumero::Punto, LetturaCasella::Esito::Letto, 1},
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
        // The box's name, Divisore, comes back in both refusal texts checked below.
        const LetturaCasella l =
            LeggiCasella(QString::fromUtf8(c.testo), u"Divisore"_s, kDominio, c.vuota, c.forma);
        EXPECT_EQ(l.esito(), c.esito);
        // The reading converts to true only when the number was read and lies inside the domain.
        EXPECT_EQ(bool(l), c.esito == LetturaCasella::Esito::Letto);
        // A number found outside the domain is still reported: 0,5 gives 0.5, although the outcome
        // is FuoriDominio. Only a text that is not a number leaves valoreLetto empty.
        if (std::isnan(c.valore))
            EXPECT_FALSE(l.valoreLetto());
        else
            EXPECT_EQ(l.valoreLetto(), c.valore);
        // Each outcome has its own message. A number that was read carries its value and an empty
        // refusal. A bad format asks for a numeric format. An out-of-bounds number quotes the
        // domain, with its upper bound written as 1E+50.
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
