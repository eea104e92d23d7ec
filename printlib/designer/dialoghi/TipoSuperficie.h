#pragma once
// The surface dialog: outline (type, width, colour), fill (hatch, solid, none or a pattern
// picture, and its colour) and vertex list of surfaces, rectangles and circles, with a
// preview. Its mode, given by the opener: the defaults, one selected object, several, or a
// new surface, rectangle or circle.

#include "ApplicaDialoghi.h"
#include "CampioniStile.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class clsModStampa;
struct StiliPredefiniti;

class TipoSuperficie : public QDialog, public FonteValoriDialogo
{
    Q_OBJECT
public:
    static constexpr const char *TitoloPredefiniti = "Caratteristiche Generali Superfici, Rettangoli, Cerchi";

    explicit TipoSuperficie(clsModStampa &cls, QWidget *parent = nullptr);
    // Releases the pattern picture unless a command now names it.
    ~TipoSuperficie() override;

    // What OK hands to the applying routines.
    ValoriDialogo Valori() const override;

    // What the dialog is open for; the caption is set apart and only shown.
    void ImpostaModo(const ModoDialogo &modo) { m_modo = modo; }
    const ModoDialogo &Modo() const { return m_modo; }

    // The vertex frame of kind `tipo` (the circle's centre and radius rows for "Cerchio").
    void LayoutPerTipo(const QString &tipo);
    // The defaults frame in place of the vertex list.
    void LayoutPredefiniti();
    // The default outline and fill into the dialog (fill 8 asks for a picture).
    void MostraPredefiniti(const StiliPredefiniti &stili);
    // The objects of kind `tipo` to edit, by their command strings: one fills the vertex
    // list too; several show "Vari" where their values differ.
    void CaricaOggetti(const QString &tipo, const QStringList &stringhe);
    // The outline type shown as its swatch (any other code leaves the swatches as they are).
    void MostraTipoCont(int tipoCont);
    // The dialog's outline and fill into the surface defaults, saved to the settings.
    void set_carattGenSup(StiliPredefiniti &stili) const;

    // Redraws the sample shape.
    void anteprimasuperficie();
    // The checks of OK, in order; False after the message, with the focus on the box.
    bool controlladati();

    void picture1_Click(int i);
    void Text1_Change();
    void Command1_Click(); // OK
    void Command3_Click(); // change the selected vertex
    void Command4_Click(); // outline colour
    void Command5_Click(); // fill colour
    void Command6_Click(); // insert a vertex
    void Command7_Click(); // delete the selected vertex
    void List2_Click();

    // The number of the pattern picture shown (0 when none) and the file it came from.
    qint32 MotivoCorrente() const { return m_motivo; }
    QString PercorsoMotivo() const { return m_percorso; }

    // Controls, named as the dialog's design names them.
    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5;
    QWidget *picture1[6];
    QWidget *Picture2;
    QLineEdit *Text1;
    QListWidget *List2, *List1[2];
    QLabel *Label6, *Label7, *Label8, *Label9, *Label10;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7;

private:
    bool Rifiuta(QWidget *box, const QString &messaggio);
    void SelezioneVertice(int riga);
    // Asks for the picture until one loads or the user cancels.
    void ChiediMotivo();
    void RilasciaMotivoCorrente();
    void DisegnaAnteprima(QPainter &p) const;
    int RigaSelezionata() const;
    int RigaDaModificare();

    clsModStampa &m_cls;
    DialogoAperto m_aperto;
    ModoDialogo m_modo = ModoDialogo::DiPredefiniti();
    bool m_cerchio = false;
    QString m_percorso;
    QImage m_immagine;
    qint32 m_motivo = 0;
    bool m_motivoConsegnato = false;
    bool m_riempimento = false; // the opener is filling the controls
    // The outline's width the preview draws: the width box's last number within its limits.
    ValoreVerificato m_spessore = *ValoreNeiLimiti(0.0, ValoreCasella::MisuraNonNegativa);
};

// Opens the surface dialog with caption `titolo` over `parent` and waits until it closes.
// Insert and defaults captions start from the default outline and fill; insert captions
// lay out the vertex list of their kind. `prepara` then fills the controls before the
// dialog shows. The result is QDialog::Accepted when OK acted.
int ApriDialogoSuperficie(clsModStampa &cls, const ModoDialogo &modo, const QString &titolo,
                          const std::function<void(TipoSuperficie &)> &prepara = {}, QWidget *parent = nullptr);

// What the surface dialog does for a mode.
struct ModoSuperficie
{
    enum Modo
    {
        Nessuno,
        Predefiniti,
        Uno,
        Vari,
        Inserisci
    } modo = Nessuno;
    QString tipo; // "Superficie", "Rettangolo" or "Cerchio"
};
// Surfaces, rectangles and circles, one, several or new; any other kind does nothing.
ModoSuperficie ModoDiSuperficie(const ModoDialogo &modo);
