#pragma once
// The program's main window: a multiple-document window with the side panel of
// open-window toggles and the status bar.

#include <QImage>
#include <QMainWindow>
#include <array>

class PictureBox;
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
    // Side panel holding the toggles and the logos.
    PictureBox *pannelloLaterale() const { return Picture4; }

    // Composes the background behind the child windows: titles, version, description
    // lines and the studio logo or data. Run once, at the first timer tick.
    void ImpostaSfondo();
    // Lays out the side panel for its size: gradient, toggles, logos.
    void Picture4_Resize();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit frmMain(QWidget *parent = nullptr);

    QMdiArea *m_mdi;
    PictureBox *Picture4;  // side panel
    QLabel *Picture3;      // maker's logo
    QLabel *Picture1;      // reseller's logo
    PictureBox *Picture6;  // hidden canvas of the background
    QImage picSA;          // software-house logo drawn on the background
    std::array<QPushButton *, 7> m_check1{};
    std::array<QLabel *, 3> m_pannelli{};
};
