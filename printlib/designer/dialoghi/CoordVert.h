#pragma once
// The vertex dialog: records one vertex, a circle's centre or its radius into the vertex
// list of the dialog that opened it. That dialog holds its list as two list boxes named
// "List1_0" (x column) and "List1_1" (y column), rows paired by index; the selected row of
// the x column is the row the dialog works on.

#include <QDialog>
#include <QPoint>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the caller's two lists hold, and so what the dialog's button does to them: vertices
// (a row added, changed or deleted), a circle's centre and radius (changed only), or
// nothing the dialog changes.
enum class ElencoVertici
{
    Nessuno,
    Vertici,
    Cerchio
};

class CoordVert : public QDialog
{
    Q_OBJECT
public:
    explicit CoordVert(QWidget *parent = nullptr);

    // The dialog whose list is edited, and what that list holds.
    QWidget *Frm_chiamante = nullptr;
    ElencoVertici elenco = ElencoVertici::Nessuno;

    // "Registra" (whatever its caption says): checks the boxes, changes the caller's list
    // and closes; a refusal keeps the dialog open.
    void Command1_Click();

    QGroupBox *Frame4;
    QLineEdit *Text1, *Text2;
    QLabel *Label11, *Label10;
    QPushButton *Command1, *Command2;
};

// What a vertex-list button asks of the vertex dialog.
struct RichiestaVertice
{
    QString titolo;        // "Coordinate Vertici Superficie", "... Rettangolo", "... Polilinea", or a circle's caption
    QString cornice;       // the frame's caption
    QString pulsante;      // "Registra", "Registra Modifica" or "Conferma Elimina"
    QString x, y;          // the boxes' texts
    bool bloccato = false; // boxes disabled (deleting)
    bool centro = false;   // a circle's centre: labels "Xc =" and "Yc ="
    bool raggio = false;   // a circle's radius: only the y box, labelled "R ="
    std::optional<QPoint> posizione; // top-left on screen; centred over the caller when none
    // What the caller's lists hold.
    ElencoVertici elenco = ElencoVertici::Nessuno;
};

// Opens the vertex dialog over `chiamante` and waits until it closes; the caller's list
// is changed when the dialog accepted.
int ApriDialogoVertici(QWidget *chiamante, const RichiestaVertice &r);

// A vertex value as a list row: rounded to three decimals, regional, right-aligned in ten
// characters ("      12,5").
QString TestoRigaVertice(double valore);
