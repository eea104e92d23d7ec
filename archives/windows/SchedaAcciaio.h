#pragma once
// The material card: one steel of the materials archive entered, shown, changed or
// deleted. Its mode is its confirm button's caption: "Registra" (new), "Registra
// Modifica", "Conferma Elimina", or the button hidden (view). The opening routines of
// ModLutria_Acciaio create it, fill it and show it.

#include <array>

#include "SchedaArchivio.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

class SchedaAcciaio : public SchedaArchivio
{
    Q_OBJECT
public:
    explicit SchedaAcciaio(QWidget *parent = nullptr);
    ~SchedaAcciaio() override;

    // The record the card works on: in view, modify and delete mode the handed-over
    // record set on its row; in new mode empty until the insert opens one.
    RecordsetRef rs_OneAcc;
    // modif: 1 when a Text1 box changed since the card was filled or last written.

    std::array<QLineEdit *, 9> Text1; // sigla, Descrizione, Fyk, ftk, E, G, v, alfa, rok
    QGroupBox *Frame1;

    // Shows the current row of `rs` in the boxes (a field without a value leaves its box
    // as it is) and remembers that row as the card's own.
    void MostraDati_Mat(const RecordsetRef &rs);
    // Locks every box.
    void disattiva_controlli();

    // Checks the boxes; a fault is shown, and the box at fault selected. A blank fyk, ftk
    // or E is refused; the other blank quantities are set to "0".
    bool controlladati();
    // Writes the boxes into the current row of rs_OneAcc; a field the archive refuses
    // stops the copy and is reported as `errore`.
    bool compilaMat_conText(ErroreDb *errore);
    bool registraMat();
    bool registraModificaMat();
    bool eliminaMat();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;
    RecordsetRef &rsScheda() override { return rs_OneAcc; }
    bool eseguiModo() override;
    void riempiDiNuovo() override;
    bool compila(ErroreDb *errore) override { return compilaMat_conText(errore); }
    QList<CasellaDominio> quantita() const override;
    void chiusaDopoScrittura() override;
    bool chiusuraConsentita() override;
    void chiusa() override { Form_Unload(); }

private:
    // Whether a close may go on (asks about a box changed and not written).
    bool Form_QueryUnload();
    void Form_Unload();

    bool m_scaricata = false;
};
