#pragma once
// The preview window: one page of the class's document at a chosen zoom on a white page
// box inside a dark page area, with rulers, scroll bars, tool bars, the coordinate bar,
// the command bar and the object panel. The same window serves the print preview of a
// recorded document and the template designer.

#include "FinestraAnteprima.h"
#include "ParametriFinestra.h"
#include "StiliPredefiniti.h"

#include <QMainWindow>
#include <QList>
#include <QSet>
#include <QSizeF>

#include <functional>
#include <optional>
#include <utility>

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
class clsModStampa;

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

    // ---- Pages and printing ----
    void StampaPagCorrente();
    // Prints pages f..l as one job; a range outside the document is refused with a message.
    void StampaTutto(int f, int l);
    // Asks for a range ("2-4") and prints it; a wrong answer is explained and asked again.
    void StampaIntervallo();
    void AggiungiNuovaPagina();
    void EliminaPagina();
    void SelezionaPrinter();
    void ReimpostaPrinter();
    void GestImpostaPrinter();
    void MemImpParamPrinter(bool memorizza);
    void ImpostaPaperSize(int codice);

    // The printer set-up dialog; true when the user accepted new settings. Tests replace it.
    using ImpostazioneStampante = std::function<bool(QWidget *finestra)>;
    void setImpostazioneStampante(ImpostazioneStampante f) { m_impostaStampante = std::move(f); }

    // The zoom in force, in per cent (100 when none is selected).
    int Zoom() const;
    double ScalaPagina() const { return m_scalaPagina; }
    double PosBaseX() const { return m_posBaseX; }
    double PosBaseY() const { return m_posBaseY; }
    bool ModalitaModello() const;

    // Page-box millimetres per paper millimetre for a page box of `box` mm showing a sheet
    // of `carta` mm at `zoom` per cent; never zero or negative, whatever the sizes.
    static double CalcolaScalaPagina(QSizeF box, QSizeF carta, int zoom);
    // A typed page range "first-last" for a document of `pagine` pages; on a wrong
    // answer nothing, with the reason in `errore`.
    static std::optional<std::pair<int, int>> LeggiIntervallo(const QString &testo, int pagine, QString *errore);

    // Screen pixels per millimetre of the page area.
    static double PxPerMm();

    // ---- Style dialogs (frmStampaDialoghi.cpp) ----
    // "Caratteristiche Generali Oggetti" > "Testo": the text defaults in the text dialog.
    void mnuTipoTesto_Click();
    // ---- line and dimension-line dialogs ----
    // "Linee, Polilinee, Archi" and "Quote": their defaults in the line and dimension-line dialogs.
    void mnuTipoLinee_Click();
    void mnuTipoQuote_Click();
    // ---- end of line and dimension-line dialogs ----
    // ---- end of style dialogs ----

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void CreaControlli();
    void CreaMenu();
    QAction *Pulsante(QToolBar *barra, const QString &chiave, const QString &suggerimento);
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
    void ChiudiLavoroStampa();
    void StampaUnaPagina(int p);
    QSizeF Carta() const;        // the printer's sheet in mm
    QSizeF AreaStampabile() const; // its printable part in mm
    QSizeF InternoArea() const;  // inner size of the page area in mm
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
    QAction *mnuBarraStrumenti = nullptr, *mnuCoordinate = nullptr, *mnuRigaComandi = nullptr,
            *mnuRighelli = nullptr, *mnuDBoggetti = nullptr;
    QAction *m_pagineMenu[4] = {}; // "Stampa", "Aggiungi Pagina", "Rimuovi Pagina", "Imposta Stampante"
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
    void CollegaComandiFile();
    void RimuoviTutteLePagine();

    ParametriFinestra m_aiuti;                // drawing aids and selection filter as read
    StiliPredefiniti m_stiliSenzaDocumento;   // before a document is in hand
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
    void CollegaCompilaModuli();            // wires the button and the menu item
    void CompilaModuliDaComando(bool attiva); // from either of them: both follow
    void RiposizionaModuli();               // after a change of scale
    void ModuloInVista(int j);
    void CambioModulo(int j);
    void InvioModulo(int j);
    QAction *m_compilaPulsante = nullptr, *m_compilaMenu = nullptr;
    QList<PictureBox *> picCasellaTesto;  // element 0 exists and is never shown
    QList<QLineEdit *> txtCasellaTesto;
    bool m_caricamentoModuli = false;
    // ---- end of form filling ----
};
