// Paper codes of the public enumeration and Qt's page sizes, both ways: the table and its
// two look-ups.
#include "FormatiCarta.h"

namespace {

struct Formato
{
    Dimensioni_Foglio codice;
    QPageSize::PageSizeId id;
};

// The reduced Letter and A4 sheets have the sizes of the full ones; they come last so
// that a page size finds its full-size code first.
constexpr Formato Formati[] = {
    {Dimensioni_Foglio::LetteraUsa, QPageSize::Letter},
    {Dimensioni_Foglio::Tabloid, QPageSize::Tabloid},
    {Dimensioni_Foglio::Ledger, QPageSize::Ledger},
    {Dimensioni_Foglio::LegaleUSA, QPageSize::Legal},
    {Dimensioni_Foglio::Statement, QPageSize::Statement},
    {Dimensioni_Foglio::Executive, QPageSize::Executive},
    {Dimensioni_Foglio::a3, QPageSize::A3},
    {Dimensioni_Foglio::a4, QPageSize::A4},
    {Dimensioni_Foglio::A5, QPageSize::A5},
    {Dimensioni_Foglio::B4, QPageSize::JisB4},
    {Dimensioni_Foglio::B5, QPageSize::JisB5},
    {Dimensioni_Foglio::Folio, QPageSize::FanFoldGermanLegal}, // 8.5 x 13 in
    {Dimensioni_Foglio::Quarto, QPageSize::Quarto},
    {Dimensioni_Foglio::Nota, QPageSize::Note},
    {Dimensioni_Foglio::Busta9, QPageSize::Envelope9},
    {Dimensioni_Foglio::LetteraRidotta, QPageSize::Letter},
    {Dimensioni_Foglio::A4Ridotto, QPageSize::A4},
};

} // namespace

std::optional<QPageSize::PageSizeId> PaginaDaCodice(short codice)
{
    for (const Formato &f : Formati)
        if (short(f.codice) == codice)
            return f.id;
    return std::nullopt;
}

Dimensioni_Foglio CodiceDaPagina(QPageSize::PageSizeId id)
{
    for (const Formato &f : Formati)
        if (f.id == id)
            return f.codice;
    return Dimensioni_Foglio::User;
}
