#pragma once
// The line dialog: style and properties of lines, polylines, three-point arcs and the row
// grid of the document body. Its mode, given by the opener: the defaults, one selected
// object, several, or a new object.

#include "ApplicaDialoghi.h"
#include "CampioniStile.h"
#include "CoordVert.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <utility>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class clsModStampa;
struct StiliPredefiniti;

// What the line dialog does for a mode.
struct ModoLinea
{
    enum Modo
    {
        Nessuno,
        Predefiniti,
        Uno,
        Vari,
        Inserisci
    } modo = Nessuno;
    QString tipo; // "Linea", "Arco", "Polilinea", "Impostazioni Righe"; empty for the defaults
};
// Lines, arcs and polylines, one or several; a row grid one at a time. Any other mode or
// kind does nothing.
ModoLinea ModoDiLinea(const ModoDialogo &modo);

// The vertex editor: the two values confirmed, or nothing when left.
using EditorVertice =
    std::function<std::optional<std::pair<double, double>>(QWidget *parent, const RichiestaVertice &)>;
// Replaces the vertex editor (tests); an empty function puts back the built-in one.
void ImpostaEditorVertice(EditorVertice f);

class TipoLinea : public QDialog, public FonteValoriDialogo
{
    Q_OBJECT
public:
    explicit TipoLinea(clsModStampa &cls, QWidget *parent = nullptr);
    ~TipoLinea() override;

    ValoriDialogo Valori() const override;

    // What the dialog is open for; the caption is set apart and only shown.
    void ImpostaModo(const ModoDialogo &modo) { m_modo = modo; }
    const ModoDialogo &Modo() const { return m_modo; }

    // Swatch i chosen: holder, highlight, frame caption, preview.
    void picture1_Click(int i);
    // The swatch of line type `tipoCont` (5 and above: none) highlighted.
    void MostraTipoCont(int tipoCont);
    // Several objects of different line types: no swatch marked, the holder reads "Vari".
    void TrattoVari();
    // The preview: the row grid for row settings, the sample line otherwise.
    void Anteprima();
    // Length and angle of the segment typed.
    void MostraInfoLinea();
    // The frames of kind `tipo`.
    void LayoutPerTipo(const QString &tipo);
    // The defaults picture in place of the coordinate frames (defaults and several objects).
    void LayoutPredefiniti();
    // The line defaults into the dialog.
    void impost_TipoLinea(const StiliPredefiniti &stili);
    // The dialog's style into the line defaults, saved to the settings.
    void set_carattGenLinee(StiliPredefiniti &stili) const;
    // One object of kind `tipo` into the dialog from its command string: points or
    // vertices, row settings, colour, line type and width.
    void RiempiDaComando(const QString &tipo, const QString &stringa);
    // The checks of OK, in order; False after the message, with the focus on the box.
    bool controlladati();
    // A vertex row as the list shows it: three decimals at most, right-aligned in ten characters.
    static QString RigaVertice(double valore);

    void Command1_Click(); // OK
    void Command4_Click(); // line colour
    void Command6_Click(); // insert vertex
    void Command3_Click(); // change vertex
    void Command7_Click(); // remove vertex
    void List1_Click(int colonna);

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6;
    QWidget *picture1[6];
    QWidget *Picture4;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text12, *Text13, *txtInfo;
    QLabel *Label1, *Label2, *Label8, *Label3, *Label4, *Label6, *Label7, *Label10, *Label11;
    QListWidget *List1[2];
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command6, *Command7;
    QCheckBox *Check1, *Check2;

private:
    QGroupBox *CreaVertici();
    QGroupBox *CreaGriglia();
    void CollegaControlli();
    bool Rifiuta(QWidget *box, const QString &messaggio);
    void AggiornaPulsantiVertici();
    // The selected vertex put to the vertex editor, `pulsante` on its button and its boxes
    // locked when `bloccato`; with no vertex selected, a beep, `comando` disabled, no answer.
    std::optional<std::pair<double, double>> ChiediVerticeScelto(QPushButton *comando, const QString &pulsante,
                                                                 bool bloccato);
    void DisegnaAnteprima(class QPainter &p, const QRect &r) const;

    clsModStampa &m_cls;
    DialogoAperto m_aperto;
    ModoDialogo m_modo = ModoDialogo::DiPredefiniti();
    // What the previews draw: the boxes' last numbers within their limits (width in mm, row
    // height in mm, rows a page).
    ValoreVerificato m_spessore = *ValoreNeiLimiti(0.0, ValoreCasella::MisuraNonNegativa);
    ValoreVerificato m_altezzaRighe = *ValoreNeiLimiti(1.0, ValoreCasella::Misura);
    ValoreVerificato m_righe = *ValoreNeiLimiti(1.0, ValoreCasella::ConteggioPositivo);
};

// Opens the line dialog with caption `titolo` over `parent` and waits until it closes.
// Defaults and insert captions start from the line defaults (row settings from their own
// blue dotted grid); properties captions lay out the kind. `prepara` then fills the
// controls. The result is QDialog::Accepted when OK acted.
int ApriDialogoLinea(clsModStampa &cls, const ModoDialogo &modo, const QString &titolo,
                     const std::function<void(TipoLinea &)> &prepara = {}, QWidget *parent = nullptr);
