#pragma once
// The program's main window: a multiple-document window with the side panel of
// open-window toggles and the status bar.

#include <QMainWindow>
#include <array>

class QLabel;
class QMdiArea;
class QPushButton;
class QWidget;

class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    static frmMain &instance();
    static bool isLoaded();

    // Shows the window maximised (start-up's last step).
    void mostra();

    QMdiArea *mdiArea() const { return m_mdi; }
    // Side-panel toggles 0..6.
    QPushButton *Check1(int index) const { return m_check1.at(index); }
    QLabel *pannello(int index) const { return m_pannelli.at(index); } // status panels 1..3 as 0..2

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit frmMain(QWidget *parent = nullptr);

    QMdiArea *m_mdi;
    QWidget *Picture4;
    std::array<QPushButton *, 7> m_check1{};
    std::array<QLabel *, 3> m_pannelli{};
};
