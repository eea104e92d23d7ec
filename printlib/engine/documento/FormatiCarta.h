#pragma once
// Paper codes of the public enumeration and Qt's page sizes, both ways; a code without a
// page size of its own has none.

#include "clsModStampa.h"

#include <QPageSize>

#include <optional>

class QPageSetupDialog;

// The page size of a paper code: the enumeration's, then every other printer-driver code a
// page size answers to (A6 is 70). Nothing for User and for numbers no page size has.
std::optional<QPageSize::PageSizeId> PaginaDaCodice(short codice);
// The paper code of a page size; sizes without a code of their own give User.
// Letter and A4 give their full-size codes (LetteraUsa, a4), not the reduced ones.
Dimensioni_Foglio CodiceDaPagina(QPageSize::PageSizeId id);
// True when a template file can hold the size (it has a code that reads back as itself).
bool FormatoRegistrabile(QPageSize::PageSizeId id);

// Prepares the page set-up dialog for what a template keeps: in its list of sizes only those
// the file can hold can be chosen (the others are greyed), and the margins, which neither the
// page nor the file use, are hidden. Returns how many sizes can be chosen.
int PreparaImpostaPagina(QPageSetupDialog &dialogo);
