#pragma once
// The profile card: one section of the sections archive entered, shown, changed or
// deleted, with its family and a sketch of its shape drawn to the family's scale. Its
// mode is its confirm button's caption, as for the material card. The opening routines
// of SchedeProfili create it, fill it and show it.

#include <QList>
#include <array>

#include "DisegnoProfilo.h"
#include "SchedaArchivio.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class PictureBox;

class SchedaProf : public SchedaArchivio
{
    Q_OBJECT
public:
    explicit SchedaProf(QWidget *parent = nullptr);

    // The record the card works on: the sections list's record set on the chosen row in
    // view, modify and delete mode; in new mode empty until the insert opens one.
    RecordsetRef rs_OneProf;
    // modif: 0 after filling and after a successful write; nothing else reads it.

    QComboBox *Combo1;                 // Categoria
    std::array<QLineEdit *, 13> Text1; // sigla, then the twelve quantities
    std::array<QLabel *, 13> Label1;
    QFrame *Frame1;
    QLabel *Picture3;     // fixed illustration
    PictureBox *Picture1; // preview
    QLabel *Label16;      // "Anteprima non disponibile"

    // The parts drawn by the last DisProf.
    QList<FormaSezione> formeDisegnate;

    // Shows the current row of rs_OneProf in the boxes and remembers that row.
    void MostraDati_Prof();
    // Locks the number, the category and every box.
    void disattiva_controlli();
    // Redraws the preview from the category and the sizes in the boxes.
    void DisProf();

    // Checks the boxes; a fault is shown.
    bool controllaformati();
    // Writes the boxes into the current row of rs_OneProf; a field the archive refuses
    // stops the copy and is reported as `errore`.
    bool compilaProfilo_conText(ErroreDb *errore);
    bool RegistraProfilo();
    bool RegistraModificaProfilo();
    bool RegistraEliminaProfilo();

    // A category chosen: an empty designation gets the family's first three characters.
    void Combo1_Click();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;
    RecordsetRef &rsScheda() override { return rs_OneProf; }
    bool eseguiModo() override;
    void riempiDiNuovo() override { MostraDati_Prof(); }
    bool compila(ErroreDb *errore) override { return compilaProfilo_conText(errore); }
    QList<CasellaDominio> quantita() const override;
    void chiusaDopoScrittura() override;

private:
    void Form_Load();
    void registraCategoria();
};
