#pragma once
// The deflection-limits dialog: the two span ratios that limit the deflections and the
// initial camber of the beams, written straight into the project record, each value as
// soon as it passes its check.

#include <QDialog>
#include <QList>
#include <QStringList>

#include "core/DominiValori.h"
#include "core/LetturaCasella.h"

class PictureBox;
class QLineEdit;
class QPushButton;

class frecform : public QDialog
{
    Q_OBJECT
public:
    // Builds the dialog showing the record's values (Form_Load).
    explicit frecform(QWidget *parent = nullptr);

    // Shows the dialog modally and returns when it closes: true when closed by "OK".
    static bool mostraModale(QWidget *parent = nullptr);

    // "OK": Rmax, R2 and the camber, each a number within the limits the geometry window
    // gives the same quantity (a blank box reads 0), each stored once it passes; the dialog
    // closes when all three passed.
    void Command1_Click();
    // "Annulla": closes as Esc and the close box do; values already stored stay stored.
    // With edits not yet stored, the input windows' question first ("Sì" runs "OK",
    // "Annulla" keeps the dialog open).
    void Command2_Click();
    void reject() override;

    // A box: the project-file record of the value it enters, and its domain, the one the
    // geometry window's box of the same quantity has (CaselleGeometria.h).
    struct Casella
    {
        QLineEdit *casella;
        int record;
        Dominio dominio;
        QString nome; // as a refusal names it
    };
    // Rmax, R2 and the camber, in the order "OK" checks them.
    QList<Casella> Caselle() const;

    QLineEdit *Text1, *Text2, *Text3;
    QPushButton *Command1, *Command2;
    PictureBox *Picture1;

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void Form_Load();
    // Whether a box holds a value other than the one the project holds, or one "OK" refuses.
    bool diversoDalProgetto() const;
    // A box read into its checked number, or the refusal.
    static LetturaCasella leggi(const Casella &c);
    // Stores a value that passed; a new one marks the project changed.
    static void registraValore(float &campo, const NumeroControllato &valore);
};
