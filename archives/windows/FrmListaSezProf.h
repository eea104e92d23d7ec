#pragma once
// The sections list: every beam section of the sections archive in a grid, a filter by
// section family, and the way into the profile cards, which work on the list's own
// record set.

#include "FinestraListaArchivio.h"
#include "finestre/FinestraUnica.h"

class QComboBox;
class QLineEdit;

class FrmListaSezProf : public FinestraListaArchivio, public FinestraUnica<FrmListaSezProf>
{
    Q_OBJECT
public:
    // Opens the window when it is not loaded (inside `area`, the main window's client
    // area, when given; else top-level), shows it and brings it to the front.
    static FrmListaSezProf *mostra(QMdiArea *area = nullptr);
    // istanza(), isLoaded() and scarica() come from FinestraUnica.

    QLineEdit *Text1;  // "Filtro:"
    QComboBox *Combo1; // family filter; its list holds the families
    QLineEdit *Text2;  // caption line: archive path

    // Buttons: 2 new card (pre-filled with the chosen family), 3/4/5 the current
    // section's card in view, modify, delete mode, 7 re-read, 9 close.
    void Toolbar1_ButtonClick(int indice) override;
    // Re-reads every section, unfiltered.
    void Requery_Lista() override;
    // Re-reads with the current row kept, applies the family filter again and lists the
    // families again (with those added since).
    void Form_Activate() override;
    // Narrows the grid to the sections whose family starts with the combo box's text,
    // trimmed (letter case ignored; the text is taken literally); a blank text shows all.
    void Combo1_Change();

    // Placement under "ListaProfili".
    void Salva_Parametri_Registro_ListaProfili() { Salva_Parametri_Registro(); }
    void Leggi_Parametri_Registro_ListaProfili() { Leggi_Parametri_Registro(); }

protected:
    void Imposta_DataGrid() override;

private:
    friend class FinestraUnica<FrmListaSezProf>;
    FrmListaSezProf();
    void Form_Load();
    void caricaFamiglie();
};
