#pragma once
// What the two archive list windows share: a toolbar of nine buttons (separators
// included) over a grid bound to the list's record set, placement kept in the settings
// store, Esc closes, a maximised window fills the main window's client area instead,
// and closing records whether the window was open as the main window closed.

#include <QSize>
#include <QVector>
#include <QWidget>
#include <array>
#include <functional>

#include "archives/Recordset.h"

class ModelloRecordset;
class QAction;
class QLineEdit;
class QMdiArea;
class QTableView;
class QToolBar;

class FinestraListaArchivio : public QWidget
{
    Q_OBJECT
public:
    QToolBar *Toolbar1;
    QTableView *DataGrid1;
    // The list's record set; the grid shows its rows and follows its current row.
    RecordsetRef rsLista;

    // Button `indice` of the toolbar, 1 to 9 (1, 6 and 8 are separators).
    QAction *pulsante(int indice) const { return m_pulsanti.at(indice); }
    ModelloRecordset *modello() const { return m_modello; }

    // Reaction to a toolbar button.
    virtual void Toolbar1_ButtonClick(int indice) = 0;
    // Re-reads the table into a new record set and binds the grid to it.
    virtual void Requery_Lista() = 0;
    // Each time the window becomes the active child window: re-read, current row kept.
    virtual void Form_Activate() = 0;
    // A card that wrote to the archive has closed: the list reads the table again, as on
    // activation, whichever window the close makes active.
    void SchedaChiusaDopoScrittura() { attivazione(); }

    // Grid placement inside the window.
    void posizionaoggetti();
    // Placement in the settings store (twips, regional number texts).
    void Salva_Parametri_Registro();
    void Leggi_Parametri_Registro();

    QSize sizeHint() const override;

protected:
    struct Impostazioni
    {
        QString nomeOggetto;
        QString titolo;
        QSize dimensioneTwips;      // inner size until a placement is stored
        QString sezione;            // settings section of the placement
        QString chiaveStatoScritta; // key the window state is written under
        int toggle = 0;             // side-panel toggle and "CheckAttivi" key
        QString suggerimentoNuovo;  // tool tip of button 2
        QString colonnaTesto;       // the column that takes the width a wider window adds
    };
    FinestraListaArchivio(const Impostazioni &impostazioni, QWidget *parent = nullptr);
    ~FinestraListaArchivio() override;

    // A read-only box of the toolbar band in `colore` on the button face.
    QLineEdit *casellaFissa(const char *nome, const QColor &colore);
    // Places a box of the toolbar band, `larghezza` twips wide.
    void aggiungiAllaBarra(QWidget *casella, int larghezzaTwips);
    // Places the caption line last in the band: as wide as its design when the window
    // allows, narrower (its text scrolled to the start) when it does not.
    void aggiungiRigaDidascalia(QLineEdit *casella, int larghezzaTwips);
    // Called once the derived window has made its controls: Esc is seen by every one.
    void completaControlli();

    // Puts the new window inside `area` (the main window's client area) when given;
    // without it the window stays top-level.
    void inserisci(QMdiArea *area);
    // Shows the window (minimised when its stored state says so) and brings it to the front.
    void portaDavanti();
    // The window as the user sees it: its frame in the client area, or itself.
    QWidget *contenitore();
    void chiudi();

    // Runs `leggi` into a fresh reference; shows a failure under `titoloErrore` and
    // leaves the grid empty; then binds the grid and sets up its columns.
    void rileggi(const std::function<void(RecordsetRef &, QString &)> &leggi, const QString &titoloErrore);
    virtual void Imposta_DataGrid() = 0;
    // Width of column `colonna` in twips: the least it gets (see adattaColonne).
    void larghezzaColonna(int colonna, int twips);
    // Every column as wide as its widest text, heading included, in the grid's own font,
    // and no narrower than set by Imposta_DataGrid; the text column then takes whatever
    // width the grid has beyond them.
    void adattaColonne();
    // Sets up the columns both lists have (Numero, the designation); false for another column.
    bool impostaColonnaComune(int colonna, const QString &titolo);
    // Narrows the list to the rows whose `campo` starts with `inizio` (letter case ignored,
    // the text taken literally); an empty `inizio` shows every row.
    void filtraPerInizio(const QString &campo, const QString &inizio);

    // The current row as a re-read can find it again.
    struct SegnoRiga
    {
        qint64 segno = -1;
        QVariant numero;
    };
    SegnoRiga segnoRigaCorrente() const;
    void tornaAllaRiga(const SegnoRiga &riga);

    // True when the list holds the archive's rows. A list whose read failed reads the
    // archive again, as "Refresh Database" does, and the command stops there: the user
    // hears the archive's failure again, or sees the rows and chooses among them.
    bool elencoLetto();
    // True when the grid has a current row; otherwise tells the user so.
    bool rigaCorrenteOppureAvviso(const QString &avviso);

    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void seguiRigaCorrente(int riga);
    void Form_Resize();
    void Form_Unload();
    void attivazione();
    void distribuisciLarghezza();

    Impostazioni m_imp;
    ModelloRecordset *m_modello;
    std::array<QAction *, 10> m_pulsanti{};
    QVector<int> m_larghezze; // each column's own width, before the text column takes the rest
    bool m_allineaVista = false;
    bool m_minimizza = false;
    bool m_inRidimensionamento = false;
    bool m_scaricato = false;
    // A re-read at activation that fails as the last one did is not shown again.
    bool m_inAttivazione = false;
    QString m_erroreMostrato;
};
