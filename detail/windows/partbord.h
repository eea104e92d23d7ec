#pragma once
// The edge-detail window: the options of the construction detail of the floor edge, its
// square preview and the export to the companion CAD program. It lives hidden from the
// first time code touches it until shut-down or "Esci", so its lists, options and fields
// keep what was last set, by the user or by code. Every change of an input, also one made
// by code, redraws the whole preview.

#include <QDialog>
#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "detail/OpzioniPartBord.h"
#include "finestre/FinestraUnica.h"

struct IngressoParticolare;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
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

    QComboBox *Combo1; // wall type
    QComboBox *Combo2; // profile type
    QCheckBox *Check1, *Check2, *Check3, *Check4, *Check5, *Check6, *Check7;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12;
    PictureBox *Picture1;
    QLabel *Label9;
    QPushButton *Command1, *Command2, *Command9;

    // The pen the last export left (colour value, width 0 to 0,5, 0 continuous / 1 dashed);
    // 0, 0 and 0 before the first export.
    qint32 colorecad = 0;
    float spessorecad = 0;
    qint32 tipolineacad = 0;

    // What the controls hold.
    OpzioniPartBord opzioni() const;
    // Puts the options into the controls as a filling window does: the wall-type selection
    // cleared first, the wall type set last, so the detail is drawn once with every value
    // in place. Each change runs its control's own reaction.
    void imposta(const OpzioniPartBord &o);
    // Shows the window modally over `proprietario`; returns when the user leaves it.
    void apriModale(QWidget *proprietario);

    // Every box of the window, in the order of its controls.
    QList<QLineEdit *> caselle() const;
    // The boxes the user types a number into (every box), each with the name its
    // refusals give it.
    std::vector<std::pair<QLineEdit *, QString>> CaselleNumeriche() const;

    // Draws the whole detail into Picture1 from the options and fields; nothing without a
    // wall type. An inclination above 70 degrees is told and replaced by 70; one that
    // cannot be drawn is told and leaves a blank preview. Each refused input is told
    // once: drawing it again says nothing until a drawable one has been drawn. While the
    // user is still typing into a box the value is not complete: a refused input leaves
    // the preview blank and is told (and the inclination corrected) when the box is left
    // or Enter is pressed, so that no message takes the next keys.
    void dispicture();
    // How many times the preview was drawn (read by tests).
    int numeroDisegni() const { return m_disegni; }
    // What the last drawing of the preview holds, in its pixels: every line, and the box
    // of every text (read by tests).
    const QList<QLineF> &trattiAnteprima() const { return m_tratti; }
    const QList<QPolygonF> &testiAnteprima() const { return m_testi; }
    const QStringList &scritteAnteprima() const { return m_scritte; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    friend class FinestraUnica<partbord>;
    explicit partbord(QWidget *parent = nullptr);
    ~partbord() override;

    // Construction: the boxes, lists and options, the two frames on the left, the preview
    // with the buttons on the right, the values of a new window, then the reactions.
    void creaControlli();
    QGroupBox *creaSolaio();
    QGroupBox *creaDisegno();
    QVBoxLayout *creaAnteprima();
    void valoriIniziali();
    void collegaReazioni();
    void Form_Load() {}
    void Combo1_Click();
    void Check1_Click();
    void Check2_Click();
    void Text7_Change();
    // A box edited by the user was left or confirmed: its value is complete.
    void valoreCompleto(QLineEdit *box);
    void Command1_Click();

    int m_disegni = 0;
    QList<QLineF> m_tratti;
    QList<QPolygonF> m_testi;
    QStringList m_scritte;
    // The input whose refusal was told last: the window redraws the same input many
    // times (each time the project-state picture is made), and the user hears of it once.
    std::unique_ptr<IngressoParticolare> m_avvisato;
    bool m_inCorrezione = false; // putting 70 in place of a steeper inclination
    // The box the user is typing into, until it is left or confirmed; none when the
    // inputs are complete.
    QLineEdit *m_inScrittura = nullptr;
};
