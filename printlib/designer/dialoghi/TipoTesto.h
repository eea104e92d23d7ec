#pragma once
// The text dialog: style and properties of texts, extended texts, print dates, titles,
// data fields, VAT summaries, carcass identifiers, pictures and label arrays. The opener
// gives the mode (the defaults, a new object, one or several selected objects of a kind),
// the caption and the controls, then shows it; OK acts on the mode.

#include "ApplicaDialoghi.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QFrame;
class QRectF;
class clsModStampa;
struct StiliPredefiniti;

class TipoTesto : public QDialog, public FonteValoriDialogo
{
    Q_OBJECT
public:
    explicit TipoTesto(clsModStampa &cls, QWidget *parent = nullptr);
    ~TipoTesto() override;

    // What OK hands to the applying routines.
    ValoriDialogo Valori() const override;

    // What the dialog is open for; the caption is set apart and only shown.
    void ImpostaModo(const ModoDialogo &modo) { m_modo = modo; }
    const ModoDialogo &Modo() const { return m_modo; }

    // The font held between the opener's fill and OK.
    BloccoCarattere carattere;

    // Shows the font on the example and in the read-out.
    void set_carattere();
    // The defaults' font and background into the dialog (a blank font name first resets
    // every default group to its built-in values).
    void impost_TipoTesto(StiliPredefiniti &stili);
    // The layout of kind `tipo`: which boxes show and how they are labelled.
    void LayoutPerTipo(const QString &tipo);
    // The defaults layout: only the example, the font and the background.
    void LayoutPredefiniti();
    // The dialog's values into the text defaults, saved to the settings.
    void set_carattGenTesto(StiliPredefiniti &stili) const;

    // The checks of OK, in order; False after the message, with the focus on the box. In the
    // properties, a value the object already held when the dialog showed is not refused for
    // its range or its presence (a missing picture, a blank format, a position off the
    // sheet): OK without a change always goes through.
    bool controlladati();

    // Remembers what the opener filled in, then shows the dialog modally.
    int exec() override;

    void Command1_Click(); // OK
    void Command3_Click(); // font
    void Command4_Click(); // background colour
    void Command5_Click(); // browse for a picture
    void Check1_Click();
    void Combo1_Click();

    // Controls, named as the dialog's design names them.
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *txtCar, *txtNconto, *txtNsottoConto;
    QPlainTextEdit *Text9;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5;
    QGroupBox *Frame1, *Frame3, *Frame4, *Frame5, *Frame6;
    QFrame *Frame2;
    QComboBox *Combo1, *Combo2, *ComboRigo, *Combo4;
    QLabel *Label2, *Label3, *Label5, *Label6, *Label8, *Label12, *Label13, *Label14, *Label15, *Label16, *lblCampiCS;
    QCheckBox *Check1;

private:
    QGroupBox *CreaPosizione();
    QGroupBox *CreaEsempio();
    void CollegaControlli();
    bool Rifiuta(QWidget *box, const QString &messaggio, bool beep = true);
    // Whether `box` shows what the opener filled into it (properties only).
    bool Invariato(const QWidget *box) const;
    bool ChiediPosizione(const QString &testo);
    bool ControllaColonna(const QRectF &foglio);
    bool ControllaCarcassa();
    void AnteprimaCarcassa();
    void ColoreComando4();

    clsModStampa &m_cls;
    DialogoAperto m_aperto;
    ModoDialogo m_modo = ModoDialogo::DiPredefiniti();
    std::optional<ValoriDialogo> m_aperti; // as the opener left it
};

// Opens the text dialog for `modo` with caption `titolo` over `parent` and waits until it
// closes. Insertion and the defaults start from the default text style; `prepara` then
// fills the controls (position, text, field lists, ...) before the dialog shows. The
// result is QDialog::Accepted when OK acted.
int ApriDialogoTesto(clsModStampa &cls, const ModoDialogo &modo, const QString &titolo,
                     const std::function<void(TipoTesto &)> &prepara = {}, QWidget *parent = nullptr);
