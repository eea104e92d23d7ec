#pragma once
// The snow window: qs = μ1·qsk·CE·Ct from the snow zone, the site altitude, the roof slope
// and parapet, and the exposure and thermal coefficients, recomputed at every edit.
// "Applica" hands the result to the load window, stores the site altitude and includes
// the snow load; "Annulla" discards it. Modal: ApriFinestraNeve (AperturaNeveVento.h)
// runs it; tests build it, show it and drive it without exec().

#include <functional>
#include <utility>
#include <vector>

#include "FinestraNeveVento.h"
#include "core/CaricoNeve.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

class sovrcar_neve : public FinestraNeveVento
{
    Q_OBJECT
public:
    explicit sovrcar_neve(QWidget *parent = nullptr);

    // Fills the boxes and options as the load window's "*" button does, in its order
    // (altitude, CE, Ct, μ1, slope, zone, pitches, parapet; each write runs its
    // reaction); μ1, when given, is written again after them (the fresh window's slope and
    // options are no change of the roof), then recomputes.
    void Riempi(const FinestraNeve &f);
    // The zone, the options and the boxes as they stand.
    FinestraNeve Ingressi() const;
    // Who receives an accepted hand-over.
    void impostaApplica(std::function<void(const ConsegnaNeve &)> applica);

    // qsk and qs from the boxes into the result boxes (emptied while a box has a fault).
    void Calcola_qs();
    // μ1 from the slope and the parapet into Text5, and the roof sketch of the pitches.
    void DeterminaMiu();
    // "Applica": refused with a message when the altitude disagrees with the wind load's
    // or gives no load; else the site altitude and the snow switch go into the record at
    // once, the hand-over to the receiver, and the window closes.
    void Command1_Click() override;

    // The boxes the user types a number into, each with the name its refusals give it.
    std::vector<std::pair<QLineEdit *, QString>> CaselleNumeriche() const;

    // Whether the roof sketch on show is the two-pitch one.
    bool schizzoDueFalde() const { return m_schizzoDueFalde; }

    QRadioButton *Option1, *Option9, *Option2, *Option3; // zones I-Alpina, I-Mediterranea, II, III
    QLabel *Label7, *Label47, *Label8, *Label9;          // their provinces; a click chooses the zone
    QRadioButton *Option6, *Option7;                     // one pitch, two pitches
    QRadioButton *Option4, *Option5;                     // with, without parapet
    QLineEdit *Text3;                                    // CE
    QLineEdit *Text4;                                    // Ct
    QLineEdit *Text9;                                    // roof slope α (read-only)
    QLineEdit *Text5;                                    // μ1
    // Text7 the site altitude; Text6, Text2 the qsk formula and qsk; Text8, Text1 the qs
    // formula (the description line) and qs; Picture5 the roof sketch.

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;
    QString avvisoNonApplicato() const override;

private:
    void creaZone(QWidget *zona, QVBoxLayout *colonna);
    void creaSchedaCoefficienti();
    void creaSchedaForma();
    void collega();
    // The input boxes and what each holds, in the order "*" fills them.
    std::vector<std::pair<QLineEdit *, QString FinestraNeve::*>> caselle() const;
    void Form_Load();
    // A box's fault told when the box is left: beep, message, the box selected again.
    void ControllaCasella(QLineEdit *box);

    // A site above the altitude of the code's formulas told once for each value typed.
    void AvvisaAltitudine();

    std::function<void(const ConsegnaNeve &)> m_applica;
    bool m_schizzoDueFalde = false;
    QString m_altitudineAvvisata;
};
