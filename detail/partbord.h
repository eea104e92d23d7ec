#pragma once
// The edge-detail window: the construction detail of the floor edge and its options.
// It lives hidden from the first time code touches it until shut-down, so its lists,
// options and fields keep what was last set, by the user or by code.

#include <QDialog>

#include "finestre/FinestraUnica.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class PictureBox;

class partbord : public QDialog, public FinestraUnica<partbord>
{
    Q_OBJECT
public:
    // The one window, created hidden on first use.
    static partbord &instance();
    // Unloads the window if it is loaded; failures are ignored.
    static void unload();
    // isLoaded() comes from FinestraUnica.

    QComboBox *Combo1;  // wall type
    QComboBox *Combo2;  // profile type
    QCheckBox *Check1, *Check2, *Check3, *Check4, *Check5, *Check6, *Check7;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10,
        *Text11, *Text12;
    PictureBox *Picture1;

    // Draws the detail into Picture1 from the options and fields.
    void dispicture();
    // How many times the preview was drawn (read by tests).
    int numeroDisegni() const { return m_disegni; }

private:
    friend class FinestraUnica<partbord>;
    explicit partbord(QWidget *parent = nullptr);
    void Form_Load() {}
    void Combo1_Click();
    void Check1_Click();
    void Check2_Click();
    void Text7_Change();

    int m_disegni = 0;
};
