#pragma once
// Every option and field of the edge-detail window, as the window holds them (box
// texts as typed, check boxes, list selections), with the values of a new window.

#include <QString>
#include <QStringList>

struct ModOrvantoSL;

// Entries of the wall-type list (Combo1) and of the beam-family list (Combo2).
const QStringList &VociTipoMuro();
const QStringList &VociTipoProfilo();

// Wall-type indexes of VociTipoMuro().
namespace TipoMuro {
inline constexpr int NonDisegnare = 0, Vuoto = 1, Mattoni = 2, Blocchi = 3, Forati = 4, Pietrame = 5,
                     LineeConCordolo = 6, LineeSenzaCordolo = 7;
}

struct OpzioniPartBord
{
    int tipoMuro = -1;    // Combo1, -1 when no entry is selected
    int tipoProfilo = -1; // Combo2, -1 when no entry is selected

    QString inclinazione = QStringLiteral("16");     // Text1, degrees
    QString altezzaProfilo = QStringLiteral("200");  // Text2, mm
    QString baseProfilo = QStringLiteral("150");     // Text3, mm
    QString interasse = QStringLiteral("50");        // Text4, cm
    QString spessoreAli = QStringLiteral("10");      // Text5, mm
    QString spessoreAnima = QStringLiteral("10");    // Text6, mm
    QString baseGrondaia;                            // Text7, cm
    QString altezzaGrondaia;                         // Text8, cm
    QString pensilina;                               // Text9, cm
    QString baseMuro = QStringLiteral("30");         // Text10, cm
    QString altezzaCordolo = QStringLiteral("30");   // Text11, cm
    QString spessoreTavelloni = QStringLiteral("8"); // Text12, cm

    bool grondaia = false;           // Check1 "Disegna Grondaia"
    bool conPensilina = false;       // Check2 "Disegna Pensilina cm."
    bool intonacoInterno = false;    // Check3
    bool intonacoEsterno = false;    // Check4
    bool legenda = false;            // Check5 "Legenda Materiali e dimensioni"
    bool impermeabilizzante = false; // Check6
    bool tegole = false;             // Check7

    // The text of the selected entries; empty when none is selected.
    QString testoTipoMuro() const;
    QString testoTipoProfilo() const;

    bool operator==(const OpzioniPartBord &) const = default;
};

// The options as the main window's "di Bordo" fills them from the project, starting
// from `attuali` (what the window holds): gutter, canopy and tiles on for an inclined
// floor, plaster, legend and waterproofing on, gutter 15 x 15, canopy 30, ring beam 20,
// the section, spacing and tiles from the project when its width and spacing are not 0,
// wall "Forati". The wall thickness is left as it was.
OpzioniPartBord OpzioniDaProgetto(const ModOrvantoSL &p, OpzioniPartBord attuali = {});

// The options as the project-state window fills them for its small picture: legend off,
// canopy 35, wall 45 thick of rubble stone, spacing 70 when the project has none; the
// flange and web thicknesses and the waterproofing are left as they were.
OpzioniPartBord OpzioniPerStatoProgetto(const ModOrvantoSL &p, OpzioniPartBord attuali = {});

// The wall-type rule of the plaster options: with no wall or "Non disegnare" both are
// off (the window disables them too).
void ApplicaTipoMuro(OpzioniPartBord &o);
