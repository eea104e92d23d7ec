// Stand-in until the snow and wind windows are in place: the window closes at once, as
// when the user cancels, and nothing is handed over.

#include "AperturaNeveVento.h"

void ApriFinestraNeve(const FinestraNeve &, std::function<void(const ConsegnaNeve &)>)
{
}

void ApriFinestraVento(const FinestraVento &, std::function<void(const ConsegnaVento &)>)
{
}
