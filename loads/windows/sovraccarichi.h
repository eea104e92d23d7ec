#pragma once
// The load window: non-structural permanent items, long-duration items, the use
// category and the snow and wind rows, with their running sums and the total Qt; the
// loads reach the project record through "Registra", and an analysis can be kept in its
// own file (*.ACS).

#include <QWidget>
#include <array>
#include <utility>
#include <vector>

#include "finestre/FinestraUnica.h"
#include "loads/AnalisiCarichi.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

// One at a time: sovraccarichi::mostra(), istanza(), isLoaded(), scarica() come from
// FinestraUnica.
class sovraccarichi : public QWidget, public FinestraUnica<sovraccarichi>
{
    Q_OBJECT
public:
    // The whole window from the project record (the snow and wind switches of the record
    // keep their values); the caller sets Modificato to 0 afterwards.
    void MostraAnalisi();
    // Qt of the structural parts in the record and of the boxes, into Text1.
    void aggQtot();
    // The file commands: "Apri", "Salva", "SalvaConNome"; any other text does nothing.
    void aprisalv(const QString &azione);

    // "Registra": checks the boxes, stops at the first fault with its message and the box
    // selected; otherwise records the loads. True when they were recorded.
    bool Command1_Click();
    // "Inizializza": the code values, after the user confirms.
    void Command9_Click();
    // The "*" buttons: the snow and wind windows, pre-filled from the boxes.
    void Command7_Click();
    void Command8_Click();
    // A hand-over accepted by the snow or wind window: into the boxes, and the altitude
    // and the switch into the record at once.
    void applicaConsegna(const ConsegnaNeve &c);
    void applicaConsegna(const ConsegnaVento &c);

    // Every box as text and tick, and the same written back (each control's own
    // reaction runs for what changes).
    BoxCarichi box() const;
    void applica(const BoxCarichi &b);

    // Window position in twips under "Sovraccarichi"/"Top" and "Left".
    void Salva_Parametri_Registro_Sovraccarichi();
    void Leggi_Parametri_Registro_Sovraccarichi();

    // 1 while the window shows loads other than those the project holds (what "Registra"
    // would store differs from the record, or a box holds what it would refuse): compared
    // again after every change of a control, of the record by the window, and after every
    // fill. The main window sets it to 0 when the user gives the edits up.
    qint16 Modificato = 0;
    // The comparison itself.
    bool diversoDalProgetto() const;

    QLineEdit *Text1;
    QToolButton *Command9;
    QTabWidget *SSTab1;
    QGroupBox *Frame4;
    QToolButton *Command4, *Command3, *Command5;
    QLineEdit *Text13;
    QPushButton *Command1, *Command2, *Command6;

    // "Permanenti non Strutturali": rows 1..13, element 0 unused.
    QGroupBox *Frame2;
    std::array<QCheckBox *, NumPermanenti + 1> chkPerm{};
    std::array<QLabel *, NumPermanenti + 1> lblPerm{};
    std::array<QLineEdit *, NumPermanenti + 1> txtPerm{};
    QComboBox *Combo1;
    std::array<QLineEdit *, 4> txtDescrPerm{}; // 1..3
    QLineEdit *txtValPerm;

    // "Variabili Lunga Durata": rows 1..5.
    QGroupBox *Frame1;
    std::array<QCheckBox *, NumVarLunga + 1> chkLD{};
    std::array<QLineEdit *, NumVarLunga + 1> txtLD{};
    std::array<QLineEdit *, NumVarLunga + 1> txtVLD{};
    QLineEdit *txtValLD;

    // "Variabili Media Durata": rows 1..19.
    QGroupBox *Frame5;
    std::array<QRadioButton *, NumCategorie + 1> Option1{};
    std::array<QLineEdit *, NumCategorie + 1> Text2{}, Text3{};
    QLineEdit *Text14, *Text11, *Text12;

    // "Breve Durata / Istantanei".
    QCheckBox *CheckNeve, *CheckVento;
    QLineEdit *Text6, *txtCarNeve, *Text15, *txtCarVento;
    QPushButton *Command7, *Command8;
    QGroupBox *Frame3, *Frame6; // never shown
    QLineEdit *Text7, *Text8, *Text9, *Text10, *Text16, *Text17, *Text18, *Text20;
    QLineEdit *Text23, *Text24, *Text25, *Text26, *Text27, *Text30, *Text32, *Text22, *Text28, *Text31;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    friend class FinestraUnica<sovraccarichi>;
    explicit sovraccarichi(QWidget *parent = nullptr);
    ~sovraccarichi() override;

    void Form_Load();
    void Form_Unload();
    // The snow and wind boxes and the field of the load model each shows.
    std::vector<std::pair<QLineEdit *, QString BoxCarichi::*>> caselleParametri() const;
    void creaPermanenti(QWidget *pagina);
    void creaLungaDurata(QWidget *pagina);
    void creaMediaDurata(QWidget *pagina);
    void creaBreveDurata(QWidget *pagina);

    // Compares what the window shows with the project: Modificato, and "Registra" offered
    // exactly when they differ. With nothing to record, the switches and the altitude that
    // the boxes and the snow and wind windows changed at once go back to what was recorded.
    void Modifica();
    // The project as recorded: the record with the switches and the altitude as last filled
    // or recorded.
    ModOrvantoSL registrato() const;
    // Puts those back into the record.
    void ripristinaRegistrato();
    void chkPerm_Click(int i);
    void Combo1_Click();
    void chkLD_Click(int i);
    void Option1_Click();
    void Option1_DblClick(int i);
    void Text2_Change(int i);
    void Text3_Change(int i);
    void CheckNeve_Click();
    void CheckVento_Click();
    void sommaPermanenti();
    void sommaLungaDurata();
    // Enabled state of the category rows after a choice or a release.
    void abilitaCategorie();
    void mostraNomeFile();
    // A load box left with a number outside its range: told naming its row, its text selected.
    void ControllaCasellaCarico(QLineEdit *box);
    void salvafil(const QString &percorso);
    void leggifil(const QString &percorso);

    QButtonGroup *m_categorie;
    QString m_nomeFileAnalisi = QStringLiteral("Senza Nome");
    // The project's values the snow and wind rows were computed with (BoxCarichi).
    QString m_altitudineNeve, m_inclinazioneNeve, m_altitudineVento;
    // A snow or wind row its parameters no longer give: its value box marked.
    void segnaSuperati(const BoxCarichi &b);
    // Set while the window is filled from the record: the snow and wind switches stay.
    bool m_riempimento = false;
    // The snow and wind part of the record as last filled or recorded, put back when the
    // user leaves without recording.
    qint16 m_conNeve = 0, m_conVento = 0;
    float m_hsl = 0;
    bool m_scaricato = false;
};
