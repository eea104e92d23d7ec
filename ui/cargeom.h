#pragma once
// The geometry window: span, inclination and spacing of the floor, the optional infill
// of hollow tiles and concrete fill, the building category, the serviceability data,
// the section of the main beams and the steel, recorded into the project by "Registra".

#include <QImage>
#include <QWidget>

#include "finestre/FinestraUnica.h"
#include <array>

class PictureBox;
class QColor;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// One at a time: cargeom::mostra(), istanza(), isLoaded(), scarica() come from FinestraUnica.
class cargeom : public QWidget, public FinestraUnica<cargeom>
{
    Q_OBJECT
public:
    // Copies the project record into the boxes, running each box's own reaction.
    void MostraDatiGeometria();
    // Steel boxes from the materials archive by the number in Text2.
    void CaricaDatiMat();
    // A project loaded or new shown from outside: MostraDatiGeometria with the section and
    // steel look-ups run afresh, so no box keeps what an earlier project or record left.
    void MostraProgetto();
    // Section boxes from the sections archive by the number in Text1.
    void CaricaDatiProfilo();
    // Puts the sketch matching the inclination and the infill into Picture2.
    void MostraBMP();
    // Window position in twips under "CarGeom"/"Top" and "Left".
    void Salva_Parametri_Registro_CarGeom();
    void Leggi_Parametri_Registro_CarGeom();

    // "Registra": validates the boxes in their fixed order, stops at the first fault with
    // its message and the box selected; otherwise records them and brings the dependent
    // parts up to date. Returns true when the data were recorded.
    bool Command1_Click();
    // "Help".
    void Command2_Click();
    // "Annulla"/"Esci": asks the window to close.
    void Command3_Click();
    // "?": the deflection-limits dialog, then the three values shown again and the window
    // marked edited; "Annulla" there changes nothing here.
    void Command4_Click();

    // 1 while the window shows a geometry other than the one the project holds (what
    // "Registra" would store differs from the record, or a box holds what it would refuse):
    // compared again after every change of a box, a list or an option and after every
    // record. The main window sets it to 0 when the user gives the edits up.
    qint16 Modificato = 0;
    // The comparison itself; nothing is written or told.
    bool diversoDalProgetto() const;

    QLineEdit *TxtLuce, *TxtAlfa, *txtInterasse;
    QLabel *Label21;
    PictureBox *Picture1, *Picture2;
    QRadioButton *Option1, *Option2;
    QLineEdit *txtPcls, *txtHtav, *txtPtav;
    QComboBox *Combo2;
    QLineEdit *txtMonta, *txtRmax, *txtR2;
    QLineEdit *Text1, *Text2, *Text3, *Text4;
    std::array<QLineEdit *, 14> txtProf{}; // 1..13, element 0 unused
    std::array<QLineEdit *, 4> txtMat{};   // 1..3
    QPushButton *Command1, *Command2, *Command3, *Command4;
    // The four sketches of the floor.
    QImage TP_Or, TP_tav_Or, TP_incl, TP_tav_incl;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    friend class FinestraUnica<cargeom>;
    explicit cargeom(QWidget *parent = nullptr);
    ~cargeom() override;

    // The camber and the two deflection limits of the record into their boxes.
    void mostraLimitiFreccia();

    // Construction (cargeomControlli.cpp): a box with the window's size and Enter handling,
    // a label, one builder per frame, then the reactions.
    QLineEdit *casella(const QString &nome, const QString &testo = QString(), const QString &tip = QString());
    QLabel *etichetta(const QString &testo);
    QGroupBox *creaSolaio();
    QGroupBox *creaStruttura();
    QHBoxLayout *creaCategoria();
    QGroupBox *creaSle();
    QGroupBox *creaProfilo();
    QGroupBox *creaMateriale();
    void collegaReazioni();
    // A box's background; the face colour of a push button, shown by boxes not in use.
    static void sfondo(QLineEdit *box, const QColor &colore);
    static QColor facciaPulsante();

    void Form_Load();
    void Form_Unload();
    // Compares the boxes with the project: Modificato, and "Registra" offered exactly when
    // they differ.
    void Modifica();
    void TxtAlfa_Change();
    void Option_Click();
    void Combo2_Click();
    void Text1_Change();
    void Text2_Change();
    // Enter in a box or the list: the next one in the fixed order.
    void Invio(QWidget *da);
    QWidget *contenitore();

    // The text a look-up put into Text3 / Text4 in place of a record (a query failure or
    // a number not in the archive); empty after a look-up that found its record.
    QString m_esitoMat, m_esitoProfilo;
    bool m_scaricato = false;
};
