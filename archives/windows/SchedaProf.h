#pragma once
// The profile card: one section of the sections archive entered, shown, changed or
// deleted, with its family and a sketch of its shape drawn to the family's scale. Its
// mode is its confirm button's caption, as for the material card. The opening routines
// of SchedeProfili create it, fill it and show it.

#include <QList>
#include <QVector>
#include <QStringList>
#include <QWidget>
#include <array>

#include "DisegnoProfilo.h"
#include "archives/Recordset.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class PictureBox;

class SchedaProf : public QWidget
{
    Q_OBJECT
public:
    explicit SchedaProf(QWidget *parent = nullptr);

    // The record the card works on: the sections list's record set on the chosen row in
    // view, modify and delete mode; in new mode empty until the insert opens one.
    RecordsetRef rs_OneProf;
    // 0 after filling and after a successful write; nothing else reads it.
    qint16 modif = 0;

    QLineEdit *Text2;                  // Numero
    QComboBox *Combo1;                 // Categoria
    std::array<QLineEdit *, 13> Text1; // sigla, then the twelve quantities
    std::array<QLabel *, 13> Label1;
    QPushButton *Command1; // confirm
    QPushButton *Command2; // close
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
    // The boxes as they stand are what the card shows unchanged: closing asks only about
    // what is typed from now on.
    void ricordaMostrato();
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

    // The confirm button: runs the mode's operation and closes the card when it succeeds.
    void Command1_Click();
    // The close button, as the close box: a box changed and not written is asked about.
    void Command2_Click();
    // A category chosen: an empty designation gets the family's first three characters.
    void Combo1_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void Form_Load();
    void registraCategoria();
    // The mode's operation without closing; true when it succeeded.
    bool conferma();

    // Fills the boxes again from the card's row as the archive holds it now.
    void ricarica();

    qint64 m_segnoRiga = -1;
    // The card's row as it was shown: its key in the table (-1 for a new card), its
    // number and its fields, compared with the file before the card writes.
    qint64 m_chiaveRiga = -1;
    QString m_numeroRiga;
    QStringList m_mostrato; // the boxes as the card showed them
    QVector<QVariant> m_letti;
    bool m_scritta = false; // the archive was written (insert, change or delete)
};
