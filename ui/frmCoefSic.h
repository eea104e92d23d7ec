#pragma once
// The safety-factors window: the partial factors of the actions and the combination
// factors psi0, psi1, psi2 of the fourteen variable actions, with the code's defaults.
// Modal: mostraModale() runs it; tests build it, show it and drive it without exec().

#include <QDialog>
#include <QList>
#include <QStringList>
#include <array>

#include "core/DominiValori.h"
#include "core/LetturaCasella.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

struct ModOrvantoSL;

class frmCoefSic : public QDialog
{
    Q_OBJECT
public:
    explicit frmCoefSic(QWidget *parent = nullptr);

    // Shows the window modally over the main window (when loaded) and returns when it closes.
    static void mostraModale();

    // Shows the record's factors in the boxes.
    void Mostra_CoefSic();
    // "Registra": validates every box, stores the factors, saves them as the program-wide
    // defaults, marks the project changed and closes the window.
    void Command1_Click();
    // "Esci": closes as Esc and the close box do: with edits not yet recorded, after the
    // question of the input windows ("Sì" records them, "Annulla" keeps the window).
    void Command2_Click();
    void reject() override;
    // Puts back the code's default factors in the record, after confirmation.
    void Command3_Click();

    // A numeric box: the project-file record of the factor it enters, and its domain.
    struct Casella
    {
        QLineEdit *casella;
        int record;
        Dominio dominio;
        QString nome; // the factor and its row, as a refusal names them
    };
    // Every numeric box, in the order "Registra" checks them: the three partial factors,
    // then row by row psi0, psi1, psi2.
    QList<Casella> Caselle() const;

    QTabWidget *Schede;
    // Elements 1..3 and 1..14 (element 0 unused).
    std::array<QLineEdit *, 4> txtCoefAz{};
    std::array<QLineEdit *, 15> txtXOI{}, txtX1I{}, txtX2I{};
    QPushButton *Command1, *Command2, *Command3;

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void Form_Load();
    // Enter in a box: the next box in the fixed order, with its text selected.
    void Invio(QLineEdit *box);

    // Whether a box holds a factor other than the one the project holds, or one
    // "Registra" refuses.
    bool diversoDalProgetto() const;
    // The factors read from the boxes, in the order of Caselle(), into `p`.
    static void scriviFattori(const QList<NumeroControllato> &fattori, ModOrvantoSL &p);
    // How a refusal names each row: the three partial factors, then the fourteen actions.
    QStringList m_righe;
};
