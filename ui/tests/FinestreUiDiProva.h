#pragma once
// The program's windows with the main window's part played by the test: which toggles
// are pressed, the releases and redraws the windows ask for, whether the main window is
// closing. Everything else reaches the real windows.

#include <QList>
#include <array>

#include "ui/CollegaFinestre.h"

class FinestreUiDiProva : public FinestreOrvanto
{
public:
    std::array<bool, NumeroToggle> premuti{};
    QList<int> rilasciati;
    int ridisegni = 0; // project-state redraws asked
    int totali = 0;    // load-total refreshes asked
    bool chiusura = false;

    bool ToggleAttivo(Toggle t) const override { return premuti[size_t(t)]; }
    void RilasciaToggle(Toggle t) override { rilasciati.append(int(t)); }
    bool ChiusuraPrincipale() const override { return chiusura; }
    void Dis_StatoProgetto() override
    {
        ++ridisegni;
        FinestreOrvanto::Dis_StatoProgetto();
    }
    void aggQtot() override { ++totali; }
};
