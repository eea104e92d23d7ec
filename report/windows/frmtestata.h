#pragma once
// The report-header dialog: the header fields of the calculation report, kept in the
// settings section "Testata" for every project.

#include <QDialog>

class QLineEdit;

class frmtestata : public QDialog
{
    Q_OBJECT
public:
    explicit frmtestata(QWidget *parent = nullptr);

    // Shows the dialog modally; returns when it closes.
    static void mostraModale(QWidget *parent);

    // "OK": the boxes into the header, the header into the settings, then close.
    void Command1_Click();

    QLineEdit *Text(int i) const; // Text1..Text9

private:
    QLineEdit *m_text[10] = {};
};
