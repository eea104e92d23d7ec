#pragma once
// The wind window: p = qr·ce·cp·cd from the wind zone, the site altitude, the roughness
// class, the distance from the sea, the building height and the coefficients, recomputed
// at every edit once the window is on show. "Applica" hands the last calculation to the
// load window, stores the site altitude and includes the wind load; "Annulla" discards
// it. Modal: ApriFinestraVento (AperturaNeveVento.h) runs it; tests build it, show it and
// drive it without exec().

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "FinestraNeveVento.h"
#include "core/CaricoVento.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

class sovrcar_vento : public FinestraNeveVento
{
    Q_OBJECT
public:
    explicit sovrcar_vento(QWidget *parent = nullptr);

    // Chooses the options and fills the boxes as the load window's "*" button does; a
    // window not yet on show does not recompute (the caller runs Calcola_P).
    void Riempi(const FinestraVento &f);
    // The options and the boxes as they stand.
    FinestraVento Ingressi() const;
    void impostaApplica(std::function<void(const ConsegnaVento &)> applica);

    // vb, the exposure category, ce, qr and p into their boxes; a box that is no number
    // or outside its range leaves the results empty, without a word (it is told when the
    // box is left, or on "Applica"). A class and distance with no exposure category give
    // no pressure and say why under the results.
    void Calcola_P();
    // "Applica": refused with a message when the altitude disagrees with the snow load's
    // or the last calculation gave no pressure; else the site altitude and the wind switch
    // go into the record at once, the hand-over to the receiver, and the window closes.
    void Command1_Click() override;

    // The boxes the user types a number into, each with the name its refusals give it.
    std::vector<std::pair<QLineEdit *, QString>> CaselleNumeriche() const;

    // True once the window has been on show: edits recompute from then on.
    bool attivo() const { return m_attivo; }
    // The last calculation run (a default one before any).
    const RisultatoVento &ultimo() const { return m_ultimo; }

    std::array<QRadioButton *, 10> OptZona{};  // elements 1..9
    std::array<QRadioButton *, 5> OptClasse{}; // elements 1..4: "A".."D"
    QLineEdit *Text4;                          // distance from the sea d, km
    QLineEdit *Text3;                          // building height z, m
    QLineEdit *Text11;                         // exposure category (read-only)
    QLineEdit *Text5;                          // topography coefficient ct
    QLineEdit *Text15;                         // dynamic coefficient cd
    QLineEdit *Text16;                         // pressure coefficient cp
    QLineEdit *Text10;                         // vb (read-only)
    QLineEdit *Text13;                         // ce (read-only)
    QLabel *lblAvviso;                         // why no pressure was computed
    // Text7 the site altitude; Text6, Text2 the qr formula and qr in kN/m²; Text8, Text1
    // the p formula (the description line) and p in kN/m²; Picture5 the category chart.

protected:
    void showEvent(QShowEvent *event) override;
    QString avvisoNonApplicato() const override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void creaZone(QWidget *zona, QVBoxLayout *colonna);
    void creaSchedaCategoria();
    void creaSchedaCoefficienti();
    void collega();
    void Form_Load();
    // The input boxes and what each holds, in the order "*" fills them.
    std::vector<std::pair<QLineEdit *, QString FinestraVento::*>> caselle() const;
    // The box of an input; nullptr for none.
    QLineEdit *casella(QString FinestraVento::*campo) const;

    // The fault of `box` alone, told with its text selected.
    void ControllaCasella(QLineEdit *box);

    std::function<void(const ConsegnaVento &)> m_applica;
    RisultatoVento m_ultimo;
    bool m_attivo = false;
};
