#pragma once
// The preview window: one page of the class's document at a chosen zoom on a white page
// box inside a dark page area, with rulers, scroll bars, tool bars, the coordinate bar,
// the command bar and the object panel. The same window serves the print preview of a
// recorded document and the template designer.

#include "FinestraAnteprima.h"
#include "ParametriFinestra.h"
#include "StiliPredefiniti.h"

#include <QImage>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QList>
#include <QSet>
#include <QSizeF>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QWheelEvent;
class PictureBox;
class QAction;
class QComboBox;
class QEventLoop;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollBar;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QListWidget;
class clsModStampa;
class ClsPagina;
class MacchinaComandi;
class SovrapposizioneDisegno;
struct ComandoDisegno;
struct RichiestaSelezione;

class frmStampa : public QMainWindow, public FinestraAnteprima
{
    Q_OBJECT
public:
    explicit frmStampa(QWidget *parent = nullptr);
    ~frmStampa() override;

    // ---- The preview seam ----
    QPaintDevice *PicPrinter() override;
    // Takes the class object, paints the background, fills the zoom and printer lists, lays out.
    void Init(clsModStampa &clsObj) override;
    // Shows page 1.
    void ShowFirstPage() override;
    // Title, captions and items of the document's mode (template or print document).
    void ImpostaForm() override;
    void MostraModale() override;
    qint32 nPagCorr() const override { return m_nPagCorr; }
    void ImpostaPaginaCorrente(qint32 n) override { m_nPagCorr = n; }

    // ---- Layout, page box, zoom ----
    void LayOut();
    void LayOutBarraComandi();
    void ImpostaSfondo();
    void ImpostaPosBasePicPrinter();
    void MuoviOmbra();
    void DisegnaScalaMillimetri();
    void ImpostaScalaPicture();
    void LoadCmbZoom();
    void SelezionaZoom100();
    void AdattaDimensPagina();
    void GestioneZoom();
    void GestioneLimitiScroll();
    void ReimpostaValueScroll();
    void MuoviPicPrinter();
    // Shows page nPagCorr (nothing when it is 0) and updates the commands' states.
    void VisualizzaPagina() override;
    void AbilitaPulsanti();
    // The page box shows the page on show and the count ("3 / 12", empty with none), as wide as
    // the count's widest number needs.
    void MostraNumeroPagina();

    // ---- Pages and printing ----
    void StampaPagCorrente();
    // Prints pages f..l as one job; a range outside the document is refused with a message.
    void StampaTutto(int f, int l);
    // Asks for a range ("2-4") and prints it; a wrong answer is explained and asked again.
    void StampaIntervallo();
    void AggiungiNuovaPagina();
    void EliminaPagina();
    // A printer chosen from the list: its settings carried over, the page laid out again at the
    // zoom of the settings store; `zoomDalleImpostazioni` false keeps the zoom in use (the set-up).
    void SelezionaPrinter(bool zoomDalleImpostazioni = true);
    void ReimpostaPrinter(bool zoomDalleImpostazioni = true);
    void GestImpostaPrinter();
    void MemImpParamPrinter(bool memorizza);
    void ImpostaPaperSize(int codice);

    // The printer set-up dialog; true when the user accepted new settings. Tests replace it.
    using ImpostazioneStampante = std::function<bool(QWidget *finestra)>;
    void setImpostazioneStampante(ImpostazioneStampante f) { m_impostaStampante = std::move(f); }

    // ---- Exports (frmStampaEsporta.cpp) ----
    // "Crea DXF" and "Crea BMP": the class's exports of the document and of the page on show.
    void EsportaDXF();
    void EsportaBMP();
    // ---- end of exports ----

    // The zoom in force, in per cent (100 when none is selected).
    int Zoom() const;
    double ScalaPagina() const { return m_scalaPagina; }
    double PosBaseX() const { return m_posBaseX; }
    double PosBaseY() const { return m_posBaseY; }
    bool ModalitaModello() const;
    // What is open, as a refusal names it: "il modello" or "il documento".
    QString NomeAperto() const;

    // Page-box millimetres per paper millimetre for a page box of `box` mm showing a sheet
    // of `carta` mm at `zoom` per cent; never zero or negative, whatever the sizes.
    static double CalcolaScalaPagina(QSizeF box, QSizeF carta, int zoom);
    // A typed page range "first-last" for a document of `pagine` pages; on a wrong
    // answer nothing, with the reason in `errore`.
    // `aperto` names what is open in a refusal ("il documento", "il modello").
    static std::optional<std::pair<int, int>> LeggiIntervallo(const QString &testo, int pagine, QString *errore,
                                                              const QString &aperto);

    // Screen pixels per millimetre of the page area.
    static double PxPerMm();

    // ---- Style dialogs (frmStampaDialoghi.cpp) ----
    // "Caratteristiche Generali Oggetti" > "Testo": the text defaults in the text dialog.
    void mnuTipoTesto_Click();
    // "Caratteristiche Generali Oggetti" > "Caselle di Testo": the text-box defaults.
    void mnuTipoCaselleTesto_Click();
    // ---- line and dimension-line dialogs ----
    // "Linee, Polilinee, Archi" and "Quote": their defaults in the line and dimension-line dialogs.
    void mnuTipoLinee_Click();
    void mnuTipoQuote_Click();
    // ---- end of line and dimension-line dialogs ----
    // ---- end of style dialogs ----
    // ---- Surface defaults (frmStampaSuperficie.cpp) ----
    // "Caratteristiche Generali Oggetti" > "Superfici, Rettangoli, Cerchi": the surface defaults.
    void mnuTipoSup_Click();
    // ---- end of surface defaults ----

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void CreaControlli();
    void CreaStrisciaStrumenti();
    void CreaBarraCoordinate();
    void CreaBarraComandi();
    void CreaPannelloOggetti();
    void CreaAreaPagina();
    void CreaMenu();
    void CreaMenuModello();
    void CreaMenuVisualizza();
    QMenu *CreaMenuInserisci();
    QMenu *CreaMenuEdita();
    void CreaMenuImpostazioni();
    void SegnaNonDisponibili(QMenu *disegno, QMenu *impo);
    QAction *Pulsante(QToolBar *barra, const QString &chiave, const QString &suggerimento);
    // The window's action named `nome`, the one findChild finds.
    QAction *Azione(const QString &nome) const;
    QAction *VoceMenu(QMenu *menu, const QString &nome, const QString &testo);
    void NavigaA(const QString &chiave);
    void VaiAPaginaDigitata();
    void SelezionaZoom(int percento);
    void CambioPercText(const QString &testo);
    // Page-changing commands go through here, so that whatever is laid over the page
    // can be taken off before and put back after.
    void CambioPagina(const std::function<void()> &cambio);
    // Draws the page with the class's printer as output, inside a job that `corpo` runs in.
    bool ApriLavoroStampa(const QString &titolo, bool beep);
    // Ends the job; false, after saying why under `titolo`, when it was not delivered whole.
    bool ChiudiLavoroStampa(const QString &titolo);
    void StampaUnaPagina(int p);
    QSizeF Carta() const;          // the printer's sheet in mm
    QSizeF AreaStampabile() const; // its printable part in mm
    QSizeF InternoArea() const;    // inner size of the page area in mm
    void Abilita(QAction *a, bool si);

    clsModStampa *m_cls = nullptr;
    qint32 m_nPagCorr = 0;
    double m_scalaPagina = 0.0;

    int m_barraStrumentiAttiva = 1, m_barraCoordinateAttiva = 1, m_barraComandiAttiva = 1, m_righelliAttivi = 1,
        m_dbOggettiAttivo = 0;
    int m_zoomSalvato = 0;
    double m_posBaseX = 0.0, m_posBaseY = 0.0; // mm of the page area
    QSizeF m_boxMm;                            // page box size in mm of the page area
    bool m_caricamentoZoom = false;
    bool m_caricamentoStampanti = false;
    bool m_inVaiAPagina = false;
    double m_dimCursore = 0.0;
    // What each ruler was last drawn for, and its picture as then drawn: the window lays itself
    // out several times while it opens, mostly with the same rulers.
    struct RighelloDisegnato
    {
        int zoom = 0;
        QSizeF carta;
        QSize misura;
        QRgb sfondo = 0;
        qint64 immagine = 0;
        bool operator==(const RighelloDisegnato &) const = default;
    };
    RighelloDisegnato m_righelliDisegnati[2];
    // The actions by name, each the one findChild finds first: every action is made with the
    // window and keeps its name, yet one that went away or was renamed is looked up again.
    mutable QHash<QString, QPointer<QAction>> m_azioni;
    // Likewise the page area's background: its size and mode, and its picture as then drawn.
    struct SfondoDisegnato
    {
        QSize misura;
        bool modello = false;
        qint64 immagine = 0;
        bool operator==(const SfondoDisegnato &) const = default;
    };
    SfondoDisegnato m_sfondoDisegnato;

    struct ParametriStampante
    {
        int orientamento = 1, formato = 9, copie = 1, qualita = 0, colore = 2;
    } m_parametriStampante;

    ImpostazioneStampante m_impostaStampante;
    QEventLoop *m_ciclo = nullptr;

    // Controls, named as the window's design names them.
    QWidget *m_centro = nullptr;
    QWidget *PicStrumenti = nullptr, *PicCoordinate = nullptr, *PicComandi = nullptr, *picDB = nullptr,
            *picScroll = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    QToolBar *Toolbar1[4] = {};
    QToolBar *Toolbar2 = nullptr, *Toolbar3 = nullptr;
    QComboBox *CmbZoom = nullptr, *CmbPrinter = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *TxtPag = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *lblStamp = nullptr, *lblPag = nullptr;
    QWidget *PicContainerRighello[2] = {};
    PictureBox *PicRighello[2] = {};
    PictureBox *PicContainer = nullptr;
    PictureBox *m_pic = nullptr; // PicPrinter
    QFrame *Ombra = nullptr;
    QScrollBar *HScroll1 = nullptr, *VScroll1 = nullptr;
    QTreeWidget *ListVdb = nullptr;

    QMenu *mnuModello = nullptr, *mnuVisualizza = nullptr, *mnuInserisci = nullptr, *mnuEdita = nullptr,
          *mnuImpostazioni = nullptr;
    QAction *mnuBarraStrumenti = nullptr, *mnuCoordinate = nullptr, *mnuRigaComandi = nullptr, *mnuRighelli = nullptr,
            *mnuDBoggetti = nullptr;
    QAction *m_pagineMenu[4] = {};    // "Stampa", "Aggiungi Pagina", "Rimuovi Pagina", "Imposta Stampante"
    QSet<QAction *> m_nonDisponibili; // commands whose work is not in this window yet

    // ==== Files, modes and window settings (frmStampaFile.cpp) ====
public:
    // The default styles of new objects: the class's record, which template files carry.
    StiliPredefiniti &Stili();
    void InizializzaVarDis();
    // "Nuovo", "Apri", "Salva", "Salva con Nome" or "Chiudi", with their prompts and dialogs.
    void GestioneFile(const QString &comando);
    // Runs the dialog of a file command. "Salva" on a document without a name becomes
    // "Salva con Nome"; `continua` is cleared when the user cancels or the command fails.
    void Apri_Salva(QString &comando, bool &continua);
    // Reads the window's values (placement, zoom, bars, drawing aids, selection filter)
    // and, once the window has its document, the default styles.
    void Leggi_ParametriRegistro();
    // Writes one group: "Form" (the window's values) or a style group ("Superfici",
    // "Linee", "Testo", "Testo Esteso", "Quota", "Casella di Testo").
    void Salva_ParametriRegistro(const QString &gruppo);
    // The window's values as they stand now.
    ParametriFinestra ParametriCorrenti() const;

private:
    // With unsaved changes, asks whether to save them (and saves on Yes): true when the
    // command may go on.
    bool ChiediSalvataggio(const QString &titolo);
    // The close prompt, then the window's values written: false keeps the window open.
    bool ConsentiChiusura();
    void ApplicaParametri(const ParametriFinestra &p);
    // Hands the stored drawing aids and selection filter to the designer, once it exists.
    void ApplicaAiutiAlDisegnatore();
    void CollegaComandiFile();
    void RimuoviTutteLePagine();

    bool m_documentoChiuso = false;         // "Chiudi" left no document in hand
    ParametriFinestra m_aiuti;              // drawing aids and selection filter as read
    StiliPredefiniti m_stiliSenzaDocumento; // before a document is in hand
    // ==== end of files, modes and window settings ====

    // ---- Form filling (frmStampaModuli.cpp) ----
public:
    // On: an edit box over each text box of the page on show, holding its value; off: the
    // typed values written into every page of the document and the boxes taken away.
    // Either way the document is marked modified.
    void AttivaCompilaModuli(bool attiva);
    bool CompilaModuliAttivo() const;
    // Writes the typed values into the document, leaving the boxes in place.
    void ScriviValoriModuli();

private:
    void CollegaCompilaModuli();              // wires the button and the menu item
    void CompilaModuliDaComando(bool attiva); // from either of them: both follow
    void RiposizionaModuli();                 // after a change of scale
    // The boxes of the page on show, reusing those there are; the extra ones go.
    void CostruisciModuli();
    // Every box taken away (deleted once the event in progress is over).
    void TogliModuli();
    // The boxes rebuilt for the page on show (or taken away when the mode is off) once the
    // event in progress is over: a click or a focus change that led here may be on its way
    // to one of them. Several requests in one event make one rebuild.
    void PianificaModuli();
    const ClsPagina *PaginaInVista() const;
    // Another document is in hand (new, read, closed): the boxes of the last one go.
    void ModuliDelNuovoDocumento();
    void ModuloInVista(int j);
    void CambioModulo(int j);
    void InvioModulo(int j);
    void FineModifica(QLineEdit *casella);
    QAction *m_compilaPulsante = nullptr, *m_compilaMenu = nullptr;
    QList<PictureBox *> picCasellaTesto; // element 0 exists and is never shown
    QList<QLineEdit *> txtCasellaTesto;
    bool m_caricamentoModuli = false;
    bool m_moduliPianificati = false;
    // ---- end of form filling ----

    // ======== Designer: commands (frmStampaDisegno.cpp), the command bar (frmStampaPrompt.cpp),
    // the drawing aids (frmStampaAiuti.cpp) ========
public:
    // The command state machine the page box feeds.
    MacchinaComandi &Macchina() { return *m_macchina; }
    // Starts a drawing command or a model object ("Linea", ..., "Quota").
    void AvviaComandoDisegno(const QString &nome);
    // Starts an editing command ("Cancella", ..., "Distanza-Angolo", "Copia negli Appunti").
    void AvviaComandoModifica(const QString &nome);
    // Ticks item `voce` (1..4) of "Imposta Selezione" and makes its filter the editing commands'.
    void ImpostaFiltroSelezione(int voce);
    // Ticks, captions and colours of the Step, Grid and Orto switches and the pitch item.
    void ImpostaAiutDis();
    // Switch 1 Step, 2 Grid, 3 Orto.
    void CommutaAiutDis(int i);
    // Asks for the grid and step pitch until a valid one or nothing is given.
    void mnuPassoGridStep_Click();
    // Where the style dialog of a new text, text box or picture takes over once its point is
    // given. Until the dialogs exist, a text takes the default text styles and is added at once.
    void InserisciOggettoConDialogo(const QString &nome, const ComandoDisegno &c);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    class AmbienteFinestra;
    void CreaDisegno();
    // ---- Selection, clipboard and editing verbs (frmStampaSelezione.cpp) ----
    // Enables the verbs, the clipboard buttons and wires "Incolla Appunti".
    void CreaSelezione();
    // Adds to the selection of the page on show; how many objects were added.
    int SelezionaOggetti(const RichiestaSelezione &r);
    void AnnullaSelezioneOggetti();
    void CopiaOggettiInAppunti();
    // Runs a verb through the eight editing methods of the document, in their order.
    void EseguiVerbo(const QString &verbo, const ComandoDisegno &c);
    void IncollaAppunti_Click();
    // Runs `azione` and marks the document modified when it changed what a save keeps (the
    // pages' commands, the default styles), so that closing asks; an action that changed
    // nothing leaves the mark as it was.
    void SegnaSeCambia(const std::function<void()> &azione);
    // ---- end of selection, clipboard and editing verbs ----
    // Mouse events of the page box and of the switches' labels; true when handled.
    bool FiltroDisegno(QObject *o, QEvent *e);
    // The wheel over the page scrolls it (Shift: across); Ctrl+wheel steps the zoom.
    void RotellaPagina(const QWheelEvent *w);
    // Writes the machine's prompts and read-outs into the bars and redraws the guides; the
    // keyboard goes to the prompt when a command awaits what is typed.
    void AggiornaBarre();
    // While a command awaits what the user types, its box takes the keyboard: always after a
    // click on the command bar's prompts (`clic`), otherwise unless another box of the window
    // is being typed into (the page number, a form box) or a dialog is open.
    void PromptAllaTastiera(bool clic);
    // While a command awaits what the user types, a key typed where the window's keyboard is
    // (the page number, the zoom list, the object list, any control of the window but the
    // prompt) goes to the command's box instead: the focus stays where it is. True when the
    // key was taken so. Tab, the shortcuts (Ctrl, Alt) and the function keys are left alone.
    bool TastoAlPrompt(QObject *o, QKeyEvent *e);
    // The prompt's box that awaits what the user types (enabled, on the command bar), or none.
    QLineEdit *PromptInAttesa() const;
    class InstradaTasti;
    bool m_tastoInoltrato = false; // a key on its way to the prompt: not routed again
    // A point of the page box in pixels, in paper millimetres.
    QPointF InCarta(QPointF pixel) const;
    std::shared_ptr<AmbienteFinestra> m_ambiente;
    std::shared_ptr<MacchinaComandi> m_macchina;
    SovrapposizioneDisegno *m_sovrapposizione = nullptr;
    // Said over the box that refused what was typed: how it is written. It stays until the
    // box changes (an edit, another step, another command).
    void AvvisaPrompt(QLineEdit *box, const QString &testo);
    QLabel *m_avvisoPrompt = nullptr;
    QLineEdit *m_boxAvvisato = nullptr;
    QString m_testoAvvisato;
    bool m_trascinaPagina = false; // TrascinaPagina
    QPointF m_trascina;            // XTrascina, YTrascina: page-box mm where the drag began
    // ======== end of the designer block ========
    // ==== Model objects and typed insertion (frmStampaModelli.cpp) ====
public:
    // Opens the insertion dialog of model object `tipo` at (xx, yy) mm, after its guards
    // (one-page templates only, once per page); a kind without a dialog opens nothing.
    void AggiungiObjModel(const QString &tipo, float xx, float yy);
    // "Oggetto Disegno" > `voce`: the kind's dialog in insert mode, where the position is typed.
    void InserisciOggettoDigitato(const QString &voce);
    // Fills and shows the model-object list; a double click on an entry acts on it.
    void MostraListaObjModel();
    // With no page, beeps and says so ("Il Modello non contiene pagine."): true.
    bool RifiutaSenzaPagine();
    void ListObjModel_DblClick();
    QListWidget *ListObjModel = nullptr;
    // The property dialog of the first command of the page on show with that kind and string,
    // marked selected while the dialog is open (its OK rewrites the marked command).
    void ApriProprietaUnOggetto(QString &tipo, QString &specifica);

private:
    void CollegaModelli();
    // ==== end of model objects and typed insertion ====

    // ==== Properties of the selection (frmStampaProprieta.cpp) ====
public:
    // The properties verb: the dialog of each kind selected on the page on show, in turn.
    void ProprietaOggettiSelezionati();

private:
    // Makes the verb's menu item and button available and sets the object panel's
    // "Modifica" to the properties of its one object.
    void CollegaProprieta();
    // ==== end of properties ====
    // ==== Object panel (frmStampaDatabase.cpp) ====
public:
    // The list of the page on show; "Modifica" and "Elimina" only with a line to act on.
    void RiempiListaOggetti(const QList<RigaListaOggetti> &righe) override;
    // The list is on show while the panel is switched on ("DataBase Oggetti").
    bool ListaOggettiMostrata() const override { return m_dbOggettiAttivo != 0; }
    // Opens the property dialog of one command, given its kind and string. Until one is
    // set, "Modifica" stays disabled.
    using ProprietaOggetto = std::function<void(QString &tipo, QString &specifica)>;
    void setProprietaOggetto(ProprietaOggetto f);
    // The panel's commands on the selected line: properties, delete (after asking), hide.
    void ModificaOggettoDB();
    void EliminaOggettoDB();
    void NascondiPannelloDB();
    int LarghezzaPannelloDB() const { return m_larghezzaDB; }

private:
    void CollegaPannelloDB();
    void MostraPannelloDB(bool mostra);
    void SvuotaListaDB();
    bool FiltroPannelloDB(QObject *o, QEvent *e);
    void EvidenziaOggettoDB(QTreeWidgetItem *riga);
    void RipristinaOggettoDB();
    void SelezionaRigaDB(int i);
    void DimensionaPannelloDB();
    // "-" while the panel shows hides it (true), as its "( x ) Nacondi" button does, unless a
    // command awaits what is typed: then it is the sign of the number being typed.
    bool TastoNascondiPannelloDB(const QKeyEvent *e);
    // Where the line's command sits in the page on show; -1 when it is there no more.
    qsizetype IndiceComandoDellaRiga(const QTreeWidgetItem *riga) const;

    ProprietaOggetto m_proprietaOggetto;
    int m_larghezzaDB = 298;         // the panel's width in pixels
    bool m_trascinaDivisore = false; // a splitter drag is under way
    double m_xDivisore = 0.0;        // where it began, in the splitter's pixels
    bool m_riempimentoDB = false;    // the list is being filled or re-selected by code
    bool m_evidenziato = false;      // an object is drawn highlighted
    QImage m_primaEvidenza;          // the page box as it was before that
    qint64 m_chiaveEvidenza = 0;     // the page box's key right after the highlight
    QString m_tipoEvidenza, m_specificaEvidenza;
    std::unique_ptr<QObject> m_filtroDB; // goes before the controls it watches
    // ==== end of the object panel ====
};
