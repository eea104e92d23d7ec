#pragma once
// The materials list: every steel of the materials archive in a grid, a filter on the
// start of the description, and the way into the material cards.

#include "FinestraListaArchivio.h"
#include "finestre/FinestraUnica.h"

class QLineEdit;

class FrmListaAcciaio : public FinestraListaArchivio, public FinestraUnica<FrmListaAcciaio>
{
    Q_OBJECT
public:
    // Opens the window when it is not loaded (inside `area`, the main window's client
    // area, when given; else top-level), shows it and brings it to the front.
    static FrmListaAcciaio *mostra(QMdiArea *area = nullptr);
    // istanza(), isLoaded() and scarica() come from FinestraUnica.

    QLineEdit *Text1; // caption line: archive path and units
    QLineEdit *Text2; // "Filtro:"
    QLineEdit *Text3; // description filter

    // Buttons: 2 new card, 3/4/5 the current steel's card in view, modify, delete mode,
    // 7 re-read, 9 close.
    void Toolbar1_ButtonClick(int indice) override;
    // Re-reads every steel, unfiltered.
    void Requery_Lista() override;
    // Re-reads with the current row kept; the description filter is not applied again.
    void Form_Activate() override;
    // Narrows the grid to the steels whose description starts with the filter text
    // (letter case ignored; the text is taken literally); a blank text or "_" shows all.
    void Text3_Change();

    // Placement under "ListaAcciaio".
    void Salva_Parametri_Registro_ListaAcciaio() { Salva_Parametri_Registro(); }
    void Leggi_Parametri_Registro_ListaAcciaio() { Leggi_Parametri_Registro(); }

protected:
    void Imposta_DataGrid() override;

private:
    friend class FinestraUnica<FrmListaAcciaio>;
    FrmListaAcciaio();
    void Form_Load();
};
