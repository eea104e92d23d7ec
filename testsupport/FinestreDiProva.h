#pragma once
// Windows that a test sets and reads: toggles pressed, the input windows' flags, a
// verification box; every call is noted in `chiamate`, in order. Install with
// SostituzioneFinestre for one test. Header-only: only tests that link the core use it.

#include <QList>
#include <QPair>
#include <QStringList>
#include <array>

#include "core/Finestre.h"

namespace TestSupport {

class FinestreDiProva : public FinestreAssenti
{
public:
    std::array<bool, NumeroToggle> premuti{};                     // ToggleAttivo answers
    std::array<std::optional<qint16>, NumeroToggle> modificato{}; // nullopt: window not loaded
    RichTextBox *box = nullptr;                                   // BoxVerifica's answer
    bool chiusura = false;                                        // ChiusuraPrincipale's answer
    // RisolviModifiche's answer for a window with edits: true records them (flag 0),
    // false leaves them (the user cancelled).
    bool registraModifiche = true;

    QString pannello;                       // last project-panel text
    int menuRecenti = 0;                    // AggiornaMenuRecenti calls
    int verificaMostrata = 0;               // MostraVerifica calls
    QList<QPair<int, bool>> toggleMostrati; // MostraToggle calls
    QList<int> rilasciati;                  // RilasciaToggle calls
    QStringList chiamate;

    void ImpostaPannelloProgetto(const QString &testo) override { pannello = testo; }
    void AggiornaMenuRecenti() override { ++menuRecenti; }
    void MostraToggle(Toggle t, bool visibile) override { toggleMostrati.append({int(t), visibile}); }
    bool ToggleAttivo(Toggle t) const override { return premuti[size_t(t)]; }
    void ImpostaToggle(Toggle t, bool premuto) override
    {
        chiamate << QStringLiteral("toggle %1 %2").arg(int(t)).arg(premuto);
    }
    void RilasciaToggle(Toggle t) override { rilasciati.append(int(t)); }
    bool ChiusuraPrincipale() const override { return chiusura; }
    std::optional<qint16> LeggiModificato(Toggle t) const override { return modificato[size_t(t)]; }
    void ScriviModificato(Toggle t, qint16 valore) override
    {
        modificato[size_t(t)] = valore;
        chiamate << QStringLiteral("modificato %1 = %2").arg(int(t)).arg(valore);
    }
    bool RisolviModifiche(Toggle t) override
    {
        if (modificato[size_t(t)] != 1)
            return true;
        chiamate << QStringLiteral("domanda %1").arg(int(t));
        if (registraModifiche)
            modificato[size_t(t)] = 0;
        return registraModifiche;
    }
    void MostraDatiGeometria() override { chiamate << QStringLiteral("MostraDatiGeometria"); }
    void MostraVincolo() override { chiamate << QStringLiteral("MostraVincolo"); }
    void MostraAnalisi() override { chiamate << QStringLiteral("MostraAnalisi"); }
    void Dis_StatoProgetto() override { chiamate << QStringLiteral("Dis_StatoProgetto"); }
    RichTextBox *BoxVerifica() override { return box; }
    void MostraVerifica() override { ++verificaMostrata; }
    void SelezionaParagrafi() override { chiamate << QStringLiteral("SelezionaParagrafi"); }
};

} // namespace TestSupport
