#pragma once
// The material card: one steel of the materials archive entered, shown, changed or
// deleted. Its mode is its confirm button's caption: "Registra" (new), "Registra
// Modifica", "Conferma Elimina", or the button hidden (view). The opening routines of
// ModLutria_Acciaio create it, fill it and show it.

#include <QStringList>
#include <QVector>
#include <QWidget>
#include <array>

#include "archives/Recordset.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

class SchedaAcciaio : public QWidget
{
    Q_OBJECT
public:
    explicit SchedaAcciaio(QWidget *parent = nullptr);
    ~SchedaAcciaio() override;

    // The record the card works on: in view, modify and delete mode the handed-over
    // record set on its row; in new mode empty until the insert opens one.
    RecordsetRef rs_OneAcc;
    // 1 when a Text1 box changed since the card was filled or last written.
    qint16 modif = 0;

    QLineEdit *Text2;                 // Numero
    std::array<QLineEdit *, 9> Text1; // sigla, Descrizione, Fyk, ftk, E, G, v, alfa, rok
    QPushButton *Command1;            // confirm
    QPushButton *Command2;            // close
    QGroupBox *Frame1;

    // Shows the current row of `rs` in the boxes (a field without a value leaves its box
    // as it is) and remembers that row as the card's own.
    void MostraDati_Mat(const RecordsetRef &rs);
    // Locks every box.
    void disattiva_controlli();
    // The boxes as they stand are what the card shows unchanged: closing asks only about
    // what is typed from now on.
    void ricordaMostrato();

    // Checks the boxes; a fault is shown, and the box at fault selected. A blank fyk, ftk
    // or E is refused; the other blank quantities are set to "0".
    bool controlladati();
    // Writes the boxes into the current row of rs_OneAcc; a field the archive refuses
    // stops the copy and is reported as `errore`.
    bool compilaMat_conText(ErroreDb *errore);
    bool registraMat();
    bool registraModificaMat();
    bool eliminaMat();

    // The confirm button: runs the mode's operation and closes the card when it succeeds.
    void Command1_Click();
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    // The mode's operation without closing; true when it succeeded.
    bool conferma();
    bool eseguiModo();
    // Whether a close may go on (asks about a box changed and not written).
    bool Form_QueryUnload();
    void Form_Unload();

    // Fills the boxes again from the card's row as the archive holds it now.
    void ricarica();

    qint64 m_segnoRiga = -1;
    // The card's row as it was shown: its key in the table (-1 for a new card), its
    // number and its fields, compared with the file before the card writes.
    qint64 m_chiaveRiga = -1;
    QString m_numeroRiga;
    QVector<QVariant> m_letti;
    QStringList m_mostrato; // the boxes as the card showed them
    bool m_scaricata = false;
    bool m_scritta = false; // the archive was written (insert, change or delete)
};
