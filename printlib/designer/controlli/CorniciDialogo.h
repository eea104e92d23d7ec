#pragma once
// The frames the text, text-box and barcode dialogs build alike: the position frame and
// its boxes, the example frame with the font read-out, and the opaque-background controls.

#include "ApplicaDialoghi.h"

#include <QString>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace Controlli {

// The position frame "Frame3" of `dialogo`, titled `titolo`; the dialog lays out its boxes.
QGroupBox *CornicePosizione(QWidget *dialogo, const QString &titolo);
// A box of the position frame named `nome`, showing `testo`, at most 70 pixels wide.
QLineEdit *CasellaPosizione(QGroupBox *cornice, const char *nome, const char *testo);

// The example frame "Frame1" of `dialogo`, titled "Esempio"; the dialog lays out in it the
// sample box, the font read-out and whatever else its example shows, in that order.
QGroupBox *CorniceEsempio(QWidget *dialogo);
// The boxed sample "Frame2" of the example frame, at least `altezza` high, white when `bianco`.
QFrame *RiquadroEsempio(QGroupBox *cornice, int altezza, bool bianco);
// The sample text "Label2" of the boxed sample, showing `testo`: its font and its palette's text
// colour are the style shown, and the text is drawn as the page draws a text of that style.
QLabel *EtichettaEsempio(QFrame *riquadro, const QString &testo);
// The read-only font read-out "txtCar" of the example frame.
QLineEdit *LetturaCarattere(QGroupBox *cornice);
// What the text-box and barcode dialogs' read-out shows of `c`: "Arial 10 Pt.  - Normale".
QString TestoLetturaCarattere(const BloccoCarattere &c);

// The opaque-background controls, children of `parent`: the box Check1 showing `testo`,
// the colour button Command4 (disabled until the box is ticked, its tip `suggerimento`)
// and the hidden holder Label8 of the colour's number.
struct SfondoOpaco
{
    QCheckBox *Check1;
    QPushButton *Command4;
    QLabel *Label8;
};
SfondoOpaco CreaSfondoOpaco(QWidget *parent, const QString &testo, const QString &suggerimento);

} // namespace Controlli
