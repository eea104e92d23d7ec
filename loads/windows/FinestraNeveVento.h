#pragma once
// What the snow and wind windows share: the caption and tabs, the zone tab with its map
// and the site altitude, the two result rows, "Applica" and "Annulla", the decimal comma.

#include <QDialog>
#include <QSet>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

#include "DisegniNeveVento.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

class FinestraNeveVento : public QDialog
{
    Q_OBJECT
public:
    // "Applica": the window's own checks and hand-over.
    virtual void Command1_Click() = 0;
    // "Annulla": closes as Esc and the close box do. With an input changed since the
    // window was shown, after the question of the input windows: "Sì" applies (the window
    // closes once the hand-over is accepted), "No" discards, "Annulla" keeps the window.
    void Command2_Click();
    void reject() override;

    // What "Applica" compares the altitude with: the altitude the load window's analysis
    // holds now (the project's, or a load file's once one is read) and whether the other
    // load (the wind for the snow window, the snow for the wind window) is included in it.
    // Until the opener gives it, the project's altitude and switch.
    struct AnalisiAperta
    {
        bool altroIncluso = false;
        float altitudine = 0;
    };
    void impostaAnalisi(const AnalisiAperta &a) { m_analisi = a; }

    QTabWidget *SSTab1 = nullptr;
    QLineEdit *Text7 = nullptr;                   // site altitude a_s, m
    QLineEdit *Text6 = nullptr, *Text2 = nullptr; // first result: its formula and value
    QLineEdit *Text8 = nullptr, *Text1 = nullptr; // the load: its formula (the description line) and value
    Disegno *Picture1 = nullptr;                  // the zone map
    Disegno *Picture5 = nullptr;                  // the picture of the window's own tab
    QPushButton *Command1 = nullptr, *Command2 = nullptr;

protected:
    FinestraNeveVento(const QString &nome, const QString &titolo, QWidget *parent);

    // The zone tab: what `elenco` puts into the column on the left of `pagina`, then the
    // site-altitude row, and the map beside them.
    void creaSchedaZona(Disegno::Funzione mappa,
                        const std::function<void(QWidget *pagina, QVBoxLayout *colonna)> &elenco);
    // The two result rows under the tabs, each "caption formula = value kN/m²"; the
    // formula boxes are `larghezza` wide. The grid is returned for what a window adds.
    QGridLayout *creaRisultati(QLabel *primo, QLabel *carico, int larghezza);
    // The buttons, and the tabs, results and buttons laid out in the window.
    void completa(QGridLayout *risultati);
    // Keys typed into the altitude box (no decimal separator at all) and into `caselle`
    // (a point becomes a comma) are filtered.
    void filtraDecimali(std::initializer_list<QLineEdit *> caselle);
    bool eventFilter(QObject *obj, QEvent *event) override;
    // What the inputs hold as the window comes on show, filled by the load window.
    void showEvent(QShowEvent *event) override;
    // "Attenzione!" and what was not applied, as the closing question says it.
    virtual QString avvisoNonApplicato() const = 0;

    // The analysis given by the opener, else the project's: `altroProgetto` the project's
    // switch of the other load.
    AnalisiAperta analisi(qint16 altroProgetto) const;

    // A refused hand-over: its message with the critical icon, and `daCorreggere` selected.
    void rifiuta(const QString &titolo, const QString &messaggio, QLineEdit *daCorreggere);
    // The box's tab on show, and the box focused with its text selected.
    void SelezionaCasella(QLineEdit *box);
    // Whether a box losing the focus for `motivo` was left for another control of this
    // window: not for another window (a message, another program), and not by a click on
    // "Applica" (which checks the boxes itself) or "Annulla" (which discards them).
    bool lasciata(Qt::FocusReason motivo) const;
    // An accepted one: the site altitude (when given) and the window's switch go into the
    // record at once, the hand-over to its receiver, and the window closes.
    template <class Consegna>
    void consegna(const Consegna &c, qint16 &interruttore, const std::function<void(const Consegna &)> &applica)
    {
        accettaAltitudine(c.impostaHsl, c.Hsl);
        interruttore = 1;
        if (applica)
            applica(c);
        accept();
    }

private:
    void accettaAltitudine(bool imposta, float Hsl);

    std::optional<AnalisiAperta> m_analisi;
    QSet<QObject *> m_decimali;
    QStringList m_mostrato;
};
