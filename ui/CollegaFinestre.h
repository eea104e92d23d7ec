#pragma once
// The program's windows as the core sees them (core/Finestre.h): the one implementation,
// installed for the run. Main-window parts act only while the main window exists; the
// child windows are found through their single-instance holders.

#include "core/Finestre.h"

class FinestreOrvanto : public FinestreProgramma
{
public:
    void ImpostaPannelloProgetto(const QString &testo) override;
    void AggiornaMenuRecenti() override;
    void MostraToggle(Toggle t, bool visibile) override;
    bool ToggleAttivo(Toggle t) const override;
    void ImpostaToggle(Toggle t, bool premuto) override;
    void PremiToggleSenzaAzione(Toggle t) override;
    void RilasciaToggle(Toggle t) override;
    bool ChiusuraPrincipale() const override;
    std::optional<qint16> LeggiModificato(Toggle t) const override;
    void ScriviModificato(Toggle t, qint16 valore) override;
    bool RisolviModifiche(Toggle t) override;
    void MostraDatiGeometria() override;
    void MostraVincolo() override;
    void MostraAnalisi() override;
    void aggQtot() override;
    void Dis_StatoProgetto() override;
    RichTextBox *BoxVerifica() override;
    void MostraVerifica() override;
    void RelazioneChiusa() override;
    void SelezionaParagrafi() override;
};

// Installs the program's windows (one FinestreOrvanto for the run); calling it again
// changes nothing.
void CollegaFinestre();
