#pragma once
// The report-header dialog: the header fields of the calculation report and the studio
// logo, kept in the settings section "Testata" for every project.

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;

class frmtestata : public QDialog
{
    Q_OBJECT
public:
    // The boxes filled from the header of the project record.
    explicit frmtestata(QWidget *parent = nullptr);

    // Shows the dialog modally; returns when it closes.
    static void mostraModale(QWidget *parent);

    // "OK": the boxes into the header (the logo path cut or padded to its 250 characters),
    // the header into the settings, then close.
    void Command1_Click();
    // "Annulla", Esc and the close box: with a box changed, after the question of the
    // input windows ("Sì" records as "OK" does, "Annulla" keeps the dialog open).
    void reject() override;
    // "?": the help file.
    void Command3_Click();
    // "Apri": the logo picture opened with the desktop's program for it.
    void Command5_Click();
    // "Sfoglia": a picture chosen in the open dialog goes into the logo box.
    void Command6_Click();

    QLineEdit *Text(int i) const; // Text1..Text9

private:
    QLineEdit *m_text[10] = {};
    // What the boxes held when the dialog opened on the header.
    QStringList m_mostrato;
};
