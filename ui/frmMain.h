#pragma once
// The program's main window: a multiple-document window with the menus, the toolbar,
// the side panel of open-window toggles, the status bar with project name, clock and
// date, and the start-up and exit sequences.

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "AreaLavoro.h"
#include "finestre/FinestraUnica.h"
#include "maschera.h"

class PictureBox;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;
class QWidget;

// What the start-up takes from outside: the program itself passes none of it.
struct OpzioniAvvio
{
    // The command line taken at the first tick; none: the program's arguments after its
    // name, joined by blanks.
    std::optional<QString> rigaDiComando;
    // How long the start-up screen stays, in milliseconds.
    int durataMaschera = maschera::DurataPredefinitaMs;
};

class frmMain : public QMainWindow, public FinestraUnica<frmMain>
{
    Q_OBJECT
public:
    // The one main window, created (hidden) on first use; isLoaded() comes from
    // FinestraUnica and turns false once its close is accepted.
    static frmMain &instance();

    // Load: maximised, timer started, layout, recent files, date; the first tick starts
    // the program as `opzioni` say.
    void mostra(const OpzioniAvvio &opzioni = {});

    AreaLavoro *mdiArea() const { return m_mdi; }
    QPushButton *Check1(int index) const { return m_check1.at(index); }
    QLabel *pannello(int index) const { return m_pannelli.at(index); } // panels 1..3 as 0..2
    QAction *azione(const QString &objectName) const;
    QAction *pulsanteBarra(int indice) const { return m_barra.at(indice); } // 1..14
    // Side panel holding the toggles and the logos.
    PictureBox *pannelloLaterale() const { return Picture4; }
    bool avvioEseguito() const { return AvvioEseguito; }
    // The start-up step has run and the windows of the last session are open (they open
    // after the main window's first paint).
    bool avvioCompleto() const { return AvvioEseguito && !m_riapriFinestre; }
    // True while the main window is closing: side-panel windows then record "SI".
    static bool inChiusura();

    // Toggle protocol.
    // Sets toggle i's value; while it is enabled this runs its action (open or unload).
    void impostaToggle(int i, bool premuto);
    // Presses toggle i without running its action (a window that opens itself).
    void premiToggleSenzaAzione(int i);
    // Releases toggle i without running its action, with the released colour.
    void rilasciaToggle(int i);
    // Recent-files menu entries, rewritten from the list.
    void aggiornaMenuRecenti();

    // Commands.
    void mnuNuovo_Click();
    void mnuApri_Click();
    void mnuSalva_Click();
    void mnuSalvaNome_Click();
    void mnuTestata_Click();
    void ultimifile_Click(int k);
    void mnuArchMat_Click();
    void mnuArchProf_Click();
    void mnuCoefSic_Click();
    void mnuGeom_Click();
    void mnuVincolo_Click();
    void mnuCarichi_Click();
    void mnuVerifica_Click();
    void mnuRelCalc_Click();
    void mnuPartBord_Click();
    void mnuHelp_Click();
    void mnuContrAgg_Click();
    void mnuInfo_Click();
    void mnuEsci_Click();
    // The report window unloads: check mark off, toolbar button 14 released.
    void relazioneChiusa();

    // A window that opens in the work area: its class, its side-panel toggle (-1: none),
    // how the program opens it and how it closes (nullptr: by its frame's close box).
    struct FinestraArea
    {
        const char *classe;
        int toggle;
        void (*apri)(frmMain &);
        void (*scarica)();
    };
    // Every window of the program that opens in the work area.
    static const QList<FinestraArea> &FinestreFiglie();

    // Start-up step of the first timer tick (also callable by tests).
    void Timer1_Timer();
    // Layout of the status-bar panels for an outer width W in twips: minimum widths.
    static std::array<double, 3> larghezzePannelli(double larghezzaTwips);

    // Composes the background behind the child windows, as large as the work area:
    // titles, version, description lines and the studio logo or data. Run at the first
    // timer tick; from then on composed again whenever the work area changes size.
    void ImpostaSfondo();
    // Lays out the side panel for its size: gradient, toggles, logos.
    void Picture4_Resize();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class FinestraUnica<frmMain>;
    explicit frmMain(QWidget *parent = nullptr);
    void Form_Load() {}
    void creaMenu();
    void creaBarra();
    void creaPannelloLaterale();
    void Check1_Click(int i);
    void coloraToggle(int i);
    void displaycambia();
    void Leggi_Parametri_Registro_CheckFrmMain();
    void apriDaRigaDiComando();
    // The project file the command line names, as the start-up takes it (quotes off, a
    // relative path from the folder the program was started in); empty: none.
    QString fileRigaDiComando() const;
    void apriFinestraLaterale(int i);
    void scaricaFinestraLaterale(int i);
    // The start-up's look at the project-state window (first activation or first tick).
    void primaAttivazione();
    // Whether the project-state window has a stored position (it has been open before).
    static bool StatoProgettoPosizionato();
    // The background for the work area's present size, shown once composed.
    void componiSfondo();

    AreaLavoro *m_mdi = nullptr;
    PictureBox *Picture4 = nullptr; // side panel
    QLabel *Picture3 = nullptr;     // maker's logo
    QLabel *Picture1 = nullptr;     // reseller's logo
    PictureBox *Picture6 = nullptr; // hidden canvas of the background, as large as what is drawn on it
    QImage picSA;                   // software-house logo drawn on the background
    QToolBar *Toolbar1 = nullptr;
    QTimer *Timer1 = nullptr;
    std::array<QPushButton *, 7> m_check1{};
    std::array<QLabel *, 3> m_pannelli{};
    std::array<QAction *, 15> m_barra{};
    std::array<QAction *, 5> m_ultimifile{};
    QAction *m_separ1 = nullptr;
    QAction *m_mnuRelCalc = nullptr;
    bool AvvioEseguito = false;
    // The start-up's reopening of windows, waiting for the main window's first paint.
    std::function<void()> m_riapriFinestre;
    void riapriFinestre();
    OpzioniAvvio m_avvio;
    bool m_sfondoComposto = false;
};
