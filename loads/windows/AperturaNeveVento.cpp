// Opening the snow and wind windows from the load window: filled from its boxes, shown
// modally, the hand-over passed on when applied.
#include "AperturaNeveVento.h"

#include <QApplication>

#include "sovrcar_neve.h"
#include "sovrcar_vento.h"

// Both windows are modal over the window that opened them and return when closed; the
// record's altitude and switch are already stored when `applica` runs.

void ApriFinestraNeve(const FinestraNeve &pre, std::function<void(const ConsegnaNeve &)> applica,
                      std::optional<AnalisiCaricoAperta> analisi)
{
    sovrcar_neve w(QApplication::activeWindow());
    if (analisi)
        w.impostaAnalisi({analisi->altroIncluso, analisi->altitudine});
    w.Riempi(pre);
    w.impostaApplica(std::move(applica));
    w.exec();
}

void ApriFinestraVento(const FinestraVento &pre, std::function<void(const ConsegnaVento &)> applica,
                       std::optional<AnalisiCaricoAperta> analisi)
{
    sovrcar_vento w(QApplication::activeWindow());
    if (analisi)
        w.impostaAnalisi({analisi->altroIncluso, analisi->altitudine});
    w.Riempi(pre); // not yet on show: nothing recomputes while filling
    w.Calcola_P();
    w.impostaApplica(std::move(applica));
    w.exec();
}
