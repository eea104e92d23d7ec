#pragma once
// The project-state window: the edge detail of the floor drawn from the current project,
// with a three-line checklist of floor data, loads and verification over it.

#include <QColor>
#include <QString>
#include <QWidget>

#include "finestre/FinestraUnica.h"
#include <array>

class PictureBox;
struct ModOrvantoSL;

// One line of the checklist as it is printed.
struct RigaStato
{
    QString testo;
    bool grassetto = false;
    QColor colore;
};

// The three checklist lines ("Dati Solaio", "Sovraccarichi", "Verifica") for a project,
// each marked complete "[x]", partial "[...]" or empty "[   ]".
std::array<RigaStato, 3> RigheStatoProgetto(const ModOrvantoSL &p);

// One at a time: frmStatoProg::mostra(), istanza(), isLoaded(), scarica() come from FinestraUnica.
class frmStatoProg : public QWidget, public FinestraUnica<frmStatoProg>
{
    Q_OBJECT
public:
    // Clears the picture area and draws the edge detail and the checklist from the project.
    void Dis_StatoProgetto();
    // Placement of the window in twips under "frmStatoProg": "Top", "Left", "Width", "Height".
    void Salva_Parametri_Registro_StatoProg();
    void Leggi_Parametri_Registro_StatoProg();

    PictureBox *Picture1;
    // The smallest window that shows the whole checklist.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class FinestraUnica<frmStatoProg>;
    explicit frmStatoProg(QWidget *parent = nullptr);
    ~frmStatoProg() override;

    void Form_Load();
    void Form_Unload();
    // The window as the user sees it: the client-area frame around it, or itself.
    QWidget *contenitore();

    bool m_scaricato = false;
};
