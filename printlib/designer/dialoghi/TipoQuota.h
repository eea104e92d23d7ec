#pragma once
// The dimension-line dialog: points, value, value angle, end symbol and its size, line
// colour and the value's font, with a live preview. Its mode, given by the opener: the
// defaults, one selected dimension line, several, or a new one.

#include "ApplicaDialoghi.h"
#include "CampioniStile.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class clsModStampa;
struct StiliPredefiniti;

class TipoQuota : public QDialog, public FonteValoriDialogo
{
    Q_OBJECT
public:
    explicit TipoQuota(clsModStampa &cls, QWidget *parent = nullptr);
    ~TipoQuota() override;

    ValoriDialogo Valori() const override;

    // What the dialog is open for; the caption is set apart and only shown.
    void ImpostaModo(const ModoDialogo &modo) { m_modo = modo; }
    const ModoDialogo &Modo() const { return m_modo; }

    // The font of the value (the font dialog's choice); its colour is also the last line colour chosen.
    BloccoCarattere carattere;

    // Fills the symbol list, selects `simbolo` (a key: "Frecce", "Tacche", "Anelli") and
    // writes it into the holder.
    void CaricaSimboli(const QString &simbolo);
    // Several dimension lines with different symbols: none selected, the holder reads "Vari".
    void SimboloVari();
    // The key of the selected symbol, empty when none.
    QString SimboloScelto() const;
    // Shows the font on the value and in the read-out.
    void set_carattere();
    // The measured length of the two points into the value boxes.
    void aggiornaTestoQuota();
    void disLineaQuota();
    // The dimension-line defaults into the dialog (a blank font name first resets every group).
    void impost_TipoQuota(StiliPredefiniti &stili);
    // Symbol, size, colour and font into the defaults, saved to the settings.
    void set_carattGenQuota(StiliPredefiniti &stili) const;
    // The defaults layout: no points, no angle.
    void LayoutPredefiniti();
    // The points frame in place of the picture.
    void LayoutPunti();
    // One dimension line into the dialog from its command string: points, value, colour,
    // symbol and its size, angle and font.
    void RiempiDaComando(const QString &stringa);
    bool controlladati();

    void Command1_Click(); // OK
    void Command3_Click(); // font
    void Command4_Click(); // line colour
    void ListView1_Click();

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
    QLabel *Label1, *Label2, *Label9, *Label10, *Label11, *Label12, *lblCar;
    QListWidget *ListView1;
    QWidget *Picture4;
    QPushButton *Command1, *Command2, *Command3, *Command4;

private:
    bool Rifiuta(QWidget *box, const QString &messaggio);
    void DisegnaQuota(class QPainter &p, const QRect &r) const;

    clsModStampa &m_cls;
    DialogoAperto m_aperto;
    ModoDialogo m_modo = ModoDialogo::DiPredefiniti();
    // The value box holds a substitute (typed by the user, or stored unlike the length): a
    // change of the points leaves it.
    bool m_sostituto = false;
    // The symbol's size the preview draws: the size box's last number within its limits.
    ValoreVerificato m_dimSimbolo;
};

// Opens the dimension-line dialog with caption `titolo` and waits until it closes. Defaults
// and insert captions start from the dimension-line defaults; `prepara` then fills the
// controls. The result is QDialog::Accepted when OK acted.
int ApriDialogoQuota(clsModStampa &cls, const ModoDialogo &modo, const QString &titolo,
                     const std::function<void(TipoQuota &)> &prepara = {}, QWidget *parent = nullptr);
