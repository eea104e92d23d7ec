#pragma once
// The barcode dialog: symbology, document field, position, angle, characters used and the
// face of "Codice a Barre" objects, with an example of the encoded sample. Its mode, given
// by the opener: insertion adds a barcode, the properties of one rewrite the first selected
// one, of several change the values not marked "Vari" in every selected one.

#include "ApplicaDialoghi.h"

#include <QDialog>
#include <QLabel>

#include <functional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class clsModStampa;

// The example panel's text: drawn as bars when its font is the face "Barre EAN" and the
// text is a symbol, as ordinary characters otherwise.
class EsempioCodiceBarre : public QLabel
{
    Q_OBJECT
public:
    explicit EsempioCodiceBarre(QWidget *parent = nullptr);
    // Shows `testo`; `simbolo` False shows it as a message in the dialog's own font.
    void Mostra(const QString &testo, bool simbolo);
    bool Simbolo() const { return m_simbolo; }
    QColor colore = Qt::black;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    bool Barre() const;
    qreal Modulo() const;
    bool m_simbolo = false;
};

class TipoCodBarre : public QDialog, public FonteValoriDialogo
{
    Q_OBJECT
public:
    explicit TipoCodBarre(clsModStampa &cls, QWidget *parent = nullptr);
    ~TipoCodBarre() override;

    ValoriDialogo Valori() const override;

    // What the dialog is open for; the caption is set apart and only shown.
    void ImpostaModo(const ModoDialogo &modo) { m_modo = modo; }
    const ModoDialogo &Modo() const { return m_modo; }

    // The font held between the opener's fill and OK ("Barre EAN", 20 points, black).
    BloccoCarattere carattere;

    // Shows the font in the read-out and refreshes the example.
    void set_carattere();
    // The sample encoded by the chosen type into the example (a refusal shown in its place).
    void Anteprima_CodiceBarre();
    // The example's digits: the dialog's own sample made to fit the chosen type, or the typed one.
    QString CampioneEsempio() const;
    static constexpr const char *CampioneIniziale = "12345 12345";

    // The checks of OK, in order; False after the message, with the focus on the box.
    bool controlladati();

    void Command1_Click(); // OK
    void Command3_Click(); // font

    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text8, *txtCar;
    QComboBox *Combo1, *Combo2;
    QLabel *Label3, *Label5, *Label6, *Label11, *Label12, *Label16;
    EsempioCodiceBarre *Label2;
    QGroupBox *Frame1, *Frame3, *Frame4;
    QFrame *Frame2;
    QPushButton *Command1, *Command2, *Command3;

private:
    bool Rifiuta(QWidget *box, const QString &messaggio);
    // Whether `campo` is one of the fields the host registered for barcodes.
    bool CampoDelloHost(const QString &campo) const;

    clsModStampa &m_cls;
    DialogoAperto m_aperto;
    ModoDialogo m_modo = ModoDialogo::DiInserimento(QStringLiteral("Codice a Barre"));
};

// Opens the barcode dialog for `modo` with caption `titolo` over `parent` and waits until it closes;
// `prepara` fills the controls first (field list, type, position, or the values of the
// barcodes being edited, marking differences with "Vari" after any set_carattere it runs).
// QDialog::Accepted when OK acted.
int ApriDialogoCodBarre(clsModStampa &cls, const ModoDialogo &modo, const QString &titolo,
                        const std::function<void(TipoCodBarre &)> &prepara = {}, QWidget *parent = nullptr);
