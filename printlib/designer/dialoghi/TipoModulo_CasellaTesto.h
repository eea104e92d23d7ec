#pragma once
// The text-box dialog: binding, value, position, size, angle, character limit and pitch,
// font, background, alignment and borders of "Casella di Testo" objects. Its mode, given by
// the opener: the defaults, insertion of a box, the properties of one (rewrites the selected
// boxes) or of several (changes the values not marked "Vari").

#include "ApplicaDialoghi.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QToolButton;
class clsModStampa;
struct StiliPredefiniti;

class TipoModulo_CasellaTesto : public QDialog, public FonteValoriDialogo
{
    Q_OBJECT
public:
    explicit TipoModulo_CasellaTesto(clsModStampa &cls, QWidget *parent = nullptr);
    ~TipoModulo_CasellaTesto() override;

    ValoriDialogo Valori() const override;

    // What the dialog is open for; the caption is set apart and only shown.
    void ImpostaModo(const ModoDialogo &modo) { m_modo = modo; }
    const ModoDialogo &Modo() const { return m_modo; }

    // The font held between the opener's fill and OK.
    BloccoCarattere carattere;

    // Shows the font on the example and in the read-out.
    void set_carattere();
    // The example text: table, "!", field, " = ", value; "Casella di Testo" when all are blank.
    void ShowEsempio();
    // The default text-box style into the dialog (a blank font name first resets every
    // default group to its built-in values).
    void impost_TipoCasellaTesto(StiliPredefiniti &stili);
    // The defaults layout: no binding, no position, the value box as a sample.
    void LayoutPredefiniti();
    // The dialog's values into the text-box defaults, saved to the settings.
    void set_carattGenCaselleTesto(StiliPredefiniti &stili) const;

    // The checks of OK, in order; False after the message, with the focus on the box.
    bool controlladati();

    void Command1_Click(); // OK
    void Command3_Click(); // font
    void Command4_Click(); // background colour
    void Check1_Click();
    void Check2_Click(int i);
    void Toolbar1_ButtonClick();
    // Presses alignment button i (1 left, 2 centre, 3 right); 0 releases them all.
    void PremiAllineamento(int i);

    QComboBox *Combo1, *Combo2;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *txtCar;
    QLabel *Label1, *Label3, *Label4, *Label5, *Label6, *Label7, *Label9, *Label10, *Label11, *Label12;
    QLabel *Label2, *Label8, *Label15;
    QGroupBox *Frame1, *Frame3, *Frame4, *Frame5, *Frame6;
    QFrame *Frame2, *Bordi;
    QToolBar *Toolbar1;
    QToolButton *Toolbar1_1, *Toolbar1_2, *Toolbar1_3;
    QCheckBox *Check1, *Check2_1, *Check2_2, *Check2_3, *Check2_4;
    QPushButton *Command1, *Command2, *Command3, *Command4;

private:
    QGroupBox *CreaPosizione();
    void CollegaControlli();
    bool Rifiuta(QWidget *box, const QString &messaggio);
    bool Predefiniti() const;
    void ColoriSfondo();

    clsModStampa &m_cls;
    QButtonGroup *m_allineamento;
    DialogoAperto m_aperto;
    ModoDialogo m_modo;
};

// Opens the text-box dialog with caption `titolo` over `parent` and waits until it closes.
// Insert and defaults captions start from the default text-box style; `prepara` then fills
// the controls (an insertion its rectangle, properties the values of the boxes, marking
// differences with "Vari" after any set_carattere it runs). QDialog::Accepted when OK acted.
int ApriDialogoCasellaTesto(clsModStampa &cls, const ModoDialogo &modo, const QString &titolo,
                            const std::function<void(TipoModulo_CasellaTesto &)> &prepara = {},
                            QWidget *parent = nullptr);
