#pragma once
// Paper codes of the public enumeration and Qt's page sizes, both ways; a code without a
// page size of its own has none.

#include "clsModStampa.h"

#include <QPageSize>

#include <optional>

// The page size of a paper code; nothing for User and for numbers outside the enumeration.
std::optional<QPageSize::PageSizeId> PaginaDaCodice(short codice);
// The paper code of a page size; sizes without a code of their own give User.
// Letter and A4 give their full-size codes (LetteraUsa, a4), not the reduced ones.
Dimensioni_Foglio CodiceDaPagina(QPageSize::PageSizeId id);
