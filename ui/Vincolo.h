#pragma once
// The constraint window: the constraint hypothesis of the main beams and the two
// bending-moment divisors that go with it, recorded into the project.

#include <QImage>
#include <QList>
#include <QWidget>

#include "finestre/FinestraUnica.h"

class PictureBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// A divisor as the window's boxes show it: the number with a decimal point, 15
// significant digits (all it holds when it has more), a leading blank when not negative
// (" 36", " 1E+50").
QString TestoDivisore(double valore);

// One at a time: Vincolo::mostra(), istanza(), isLoaded(), scarica() come from FinestraUnica.
class Vincolo : public QWidget, public FinestraUnica<Vincolo>
{
    Q_OBJECT
public:
    // Shows the stored constraint: selects its option and fills its boxes.
    void MostraVincolo();
    // Window position in twips under "Vincoli"/"Top" and "Left".
    void Salva_Parametri_Registro_Vincoli();
    void Leggi_Parametri_Registro_Vincoli();

    // 1 while the window shows a constraint other than the one the project holds: compared
    // again after every change of a choice or a box and after every record. The main window
    // sets it to 0 when the user gives the edits up.
    qint16 Modificato = 0;
    // Whether the choice and the divisors shown differ from the constraint the project holds
    // (or hold a divisor "Registra" refuses); nothing is written or told.
    bool diversoDalProgetto() const;

    // "Registra": records the chosen hypothesis and its divisors.
    void Command1_Click();
    // "Annulla"/"Esci": asks the window to close (edits not recorded are asked about).
    void Command2_Click();
    // "Help".
    void Command3_Click();

    // A divisor box: the hypothesis (TipoVincolo) that uses it and the project-file record
    // of the divisor it enters.
    struct Casella
    {
        QLineEdit *casella;
        int tipoVincolo;
        int record;
    };
    // Every divisor box, in the order "Registra" reads them.
    QList<Casella> Caselle() const;

    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;
    PictureBox *Picture1;
    QPushButton *Command1, *Command2, *Command3;
    // The sketches of the four choices.
    QImage appoggi, incastr, semincastr, sollimpo;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend class FinestraUnica<Vincolo>;
    explicit Vincolo(QWidget *parent = nullptr);
    ~Vincolo() override;

    void Form_Load();
    void Form_Unload();
    void Option_Click(int indice);
    void Text_Change();
    void Attivazione();
    void rifiuta(const QString &testo);
    // The window as the user sees it: the client-area frame around it, or itself.
    QWidget *contenitore();

    bool m_scaricato = false;
};
