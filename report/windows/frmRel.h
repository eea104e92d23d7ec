#pragma once
// The report window: the chapter choice and the report's rich text. Composing and
// saving the report come with the chapter writers.

#include <QWidget>
#include <array>
#include "finestre/FinestraUnica.h"

class QCheckBox;
class QFrame;
class QLabel;
class QMdiArea;
class QPushButton;
class RichTextBox;
class RichTextView;

class frmRel : public QWidget, public FinestraUnica<frmRel>
{
    Q_OBJECT
public:
    // Shows the window (created inside `area` when one is given) and brings it to the front.
    static frmRel *mostra(QMdiArea *area = nullptr);
    // istanza(), isLoaded() and scarica() come from FinestraUnica.

    // Caption, instruction text, the chapters offered by the data present, the panel shown.
    void SelezionaParagrafi();

    QCheckBox *Check1(int i) const { return m_check1.at(i); } // 1..6
    QWidget *Picture1() const { return m_picture1; }
    QFrame *Frame1() const { return m_frame1; }
    RichTextBox *box() const { return m_box; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend class FinestraUnica<frmRel>;
    explicit frmRel(QWidget *parent = nullptr);
    void Form_Load() {}

    RichTextBox *m_box;
    RichTextView *m_view;
    QWidget *m_picture1;
    QLabel *m_label1;
    QFrame *m_frame1;
    std::array<QCheckBox *, 7> m_check1{};
};
