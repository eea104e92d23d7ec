#pragma once
// Quadrel, the print library: its one public class and its enumerations.
//
// One clsModStampa object is one printing context: it drives its own system printer,
// records documents as pages of drawing commands and carries every drawing, file and
// export operation of the library. Everything runs on the thread of the host's user
// interface (a QApplication must exist).
//
// Errors that a member raises to the host are thrown as ErroreQuadrel; the members
// that trap their own errors say so and report through their result instead.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <stdexcept>

#if defined(QUADREL_BUILDING)
#define QUADREL_EXPORT Q_DECL_EXPORT
#else
#define QUADREL_EXPORT Q_DECL_IMPORT
#endif

class QComboBox;
class QPaintDevice;
class QWidget;

// Paper sizes, numbered as the printer drivers' paper codes.
enum class Dimensioni_Foglio : short
{
    LetteraUsa = 1,
    LetteraRidotta = 2,
    Tabloid = 3,
    Ledger = 4,
    LegaleUSA = 5,
    Statement = 6,
    Executive = 7,
    a3 = 8,
    a4 = 9,
    A4Ridotto = 10,
    A5 = 11,
    B4 = 12,
    B5 = 13,
    Folio = 14,
    Quarto = 15,
    Nota = 18,
    Busta9 = 19,
    User = 256,
};

// Print quality, numbered as the printer drivers' resolution codes.
enum class QualitàDiStampa : short
{
    Bozza = -1,
    BassaRisoluzione = -2,
    MediaRisoluzione = -3,
    AltaRisoluzione = -4,
};

// Colour mode (no member takes or returns it).
enum class TipoStampa : short
{
    Monocromatico = 1,
    Colori = 2,
};

enum class OrientamentoDelFoglio : short
{
    Verticale = 1,
    Orizzontale = 2,
};

// The one error type thrown to hosts: an error number (the classic run-time numbers:
// 9 index out of range, 91 object missing, 380 value refused) and its description.
class QUADREL_EXPORT ErroreQuadrel : public std::runtime_error
{
public:
    ErroreQuadrel(int numero, const QString &descrizione);
    int numero() const { return m_numero; }
    QString descrizione() const { return QString::fromUtf8(what()); }

private:
    int m_numero;
};

// One registered data-object type (a customer, a document header, ...): its name and
// the names of its fields, 1-based; index 0 exists but is left empty.
class ClsOggettiModello
{
public:
    QString nomeOggetto;

    short numCampi() const { return short(m_campi.size() - 1); }
    // Resizes the field list to the indices 0..n, keeping the names already there.
    void numCampi(short n) { m_campi.resize(qMax(0, int(n)) + 1); }

    // Name of field i; an index outside 0..numCampi reads as empty.
    QString CampiOggetto(short i) const { return (i >= 0 && i < m_campi.size()) ? m_campi.at(i) : QString(); }
    // Writing beyond numCampi first raises numCampi to the index; a negative index is ignored.
    void CampiOggetto(short i, const QString &nome)
    {
        if (i < 0)
            return;
        if (i > numCampi())
            numCampi(i);
        m_campi[i] = nome;
    }

private:
    QStringList m_campi{QString()};
};

// The points of the designer's command in progress, on which an editing verb works (paper
// mm): base and final point, centre and angle (x2, degrees), or the two points of the mirror axis.
struct PuntiModifica
{
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class QUADREL_EXPORT clsModStampa
{
public:
    // Takes the system printer (millimetres, offsets read) and the text scale from the settings.
    clsModStampa();
    ~clsModStampa();
    clsModStampa(const clsModStampa &) = delete;
    clsModStampa &operator=(const clsModStampa &) = delete;

    // ---- Public variables ----
    short ModifDoc = 0;     // 1 once the window or the designer changed the document
    float fc = 1.0f;        // text scale factor (0 < fc <= 1), see PercText
    bool errStampa = false; // set by a failed arc; only the host clears it

    // The current output surface: the system printer (a QPrinter) or the preview's page box.
    QPaintDevice *OutputStampa() const;
    // The registered data-object types while a document is recorded; null otherwise.
    QList<ClsOggettiModello> *tipoObjModel();

    // ---- Printer and page ----
    // Throws ErroreQuadrel (380) when the printer refuses the size or orientation.
    void PaperSize(Dimensioni_Foglio formato);
    void Orientation(OrientamentoDelFoglio orientamento);
    void PrintQuality(QualitàDiStampa qualita); // errors are ignored
    short Copies() const;
    // On refusal tells the user, then sets both the printer and `n` to 1.
    void Copies(short &n);

    // Size of a text in the current font of the output, in millimetres.
    float TextWidth(const QString &sText) const;
    float TextHeight(const QString &sText) const;
    short FontCount() const;
    QString Fonts(short iFont) const; // throws ErroreQuadrel (9) outside 0..FontCount-1

    // Offsets of the printer's first printable point from the sheet's corner, in mm, negated.
    void GetPrinterOffsets();
    float MargineX() const;
    float MargineY() const;

    // Text scale kept in the settings store; reading it also refreshes fc.
    float PercText();
    void PercText(float v);
    float SpaziaturaLinea() const;
    void SpaziaturaLinea(float v);

    // Folders; writing a name that does not exist creates that folder (one level).
    QString nomeDirModelli() const;
    void nomeDirModelli(const QString &cartella);
    QString nomeDirDocumenti() const;
    void nomeDirDocumenti(const QString &cartella);
    QString nomeDirBMP() const;
    void nomeDirBMP(const QString &cartella);

    QString NomeSoftware() const;
    void NomeSoftware(const QString &nome);
    QString NomeDocumento() const;
    void NomeDocumento(const QString &nome);
    QString TipoDocumento() const;
    void TipoDocumento(const QString &tipo);

    bool ErroreStampa() const { return errStampa; }
    // While a preview document is in hand: pages recorded + 1; otherwise the printer's page number.
    short Page() const;
    qint32 PagineTotAnteprima() const;

    // Printer dialogs; an empty DeviceName means the current printer, and receives its name.
    // True when the dialog was shown (properties) or accepted (setup).
    bool ShowPrinterProperties(QWidget *ParentHWnd, QString &DeviceName);
    bool ShowPrinterProperties(QWidget *ParentHWnd);
    bool ShowPrinterSetup(QWidget *ParentHWnd, QString &DeviceName);
    bool ShowPrinterSetup(QWidget *ParentHWnd);
    // Fills the combo box with the installed printers and selects the current one.
    void LoadComboPrinters(QComboBox *cmb) const;
    // Aborts the printer's current job.
    void KillDoc();

    // ---- Document ----
    // True: record pages for the preview; False: draw directly on the printer.
    void Anteprima(bool v);
    // Closes an empty page onto the page list and switches recording on; throws
    // ErroreQuadrel (91) when no document is in hand.
    void AggiungiPagina();
    void NewPage();
    // Records: appends the last page and shows the preview until it closes.
    // Direct printing: ends the printer job.
    void EndDoc();
    // Opens the designer on the document in hand; throws ErroreQuadrel when none is recorded.
    void AvviaCreaModuli();

    // Appends a command to the page on show, or to the page being recorded; False when not recording.
    bool AggiungiClasseComando(const QString &TipoComando, const QString &VarComand);
    bool ComandoValido(const QString &auxCom) const;
    // The value of a key ("|x1=") in a command string; a null QString when there is none.
    QString clsEstrai_Valore(const QString &Variabile, const QString &Specifica) const;
    // On the page on show; throw ErroreQuadrel (9) when no page is on show.
    bool esisteObj(const QString &Tipo) const;
    void RimuoviComando(const QString &nome, const QString &Stringa);
    // Fills the open preview's object list with the commands of its page on show, page
    // breaks and copyright notes left out; an empty list when no page is on show.
    void RiempiListaDB();
    // Registers a data-object type from its field names 1..n (element 0 is not read).
    // Throws ErroreQuadrel (91) unless a document is being recorded.
    void CaricaObjModel(const QString &nomeOggetto, const QStringList &CampiObject);

    // ---- Template and document files ----
    // Writes the page list to the file NomeDocumento; the file is replaced only once written
    // whole. Throws ErroreQuadrel (75) when it cannot be written; the old file then stays.
    void SalvaModello();
    // Replaces the document in hand by the file NomeDocumento. A file that cannot be read or
    // is not a template is reported and leaves the document as it was (result False).
    bool LeggiModello();
    // Applies the header of a template file to the printer and the default styles.
    void ImpostaPagina_Modello(const QString &nomeFile);
    // NomeDocumento becomes nomeFile and the file is read; an open preview shows it.
    // On failure NomeDocumento and the document stay as they were.
    bool ApriDocumento(const QString &nomeFile);

    // ---- Export ----
    // Both need a document in hand (throw ErroreQuadrel 91 otherwise); with no page closed
    // yet, the page being recorded is appended first.
    // Asks for a file name and writes every page as one DXF drawing, the pages side by side.
    // The file is replaced only once written whole; a failure is reported in a message box.
    // Afterwards offers to open the file.
    void CreaDXF();
    // Asks for a file name and saves the preview's page box, as it shows the page on show, as
    // a bitmap; with no window open, page 1 drawn at the sheet's size on the screen. A failed
    // save is reported in a message box and leaves no file.
    void CreaBMP();

    // ---- Drawing ----
    // Renderers record their command in record mode and draw it on OutputStampa otherwise,
    // in its own colours when `attivo` is True and in the selection colour when False.
    // One line of text ("Testo", "Data Stampa", "Titolo Documento"); reports its own errors.
    void StampaTesto(QString &Specifica, bool attivo);
    // Text wrapped at NCar characters per line, a StampaTesto per line; on return Specifica
    // is "|y1=<top of the line that would follow>|nRig=<lines drawn>|". Throws ErroreQuadrel
    // for a string without Carattere or with an unreadable NCar, x1, y1 or Interlinea.
    void StampaMemo(QString &Specifica, bool attivo);
    // Line nn (from 1) of `descrizione` cut into lines of at most nCar characters; past the
    // last line (and for nn < 1) the empty string, with nn set to 0.
    static QString estraiRigaDescr(short &nn, const QString &descrizione, short nCar);
    // Routes a data-bound kind by name (names beginning "Campo", names with blanks around).
    void StampaObjModel(QString &Oggetto, QString &Specifica, bool attivo);
    // Draws one command on the output (the page box while the preview is open) and ends
    // the drawing there, so that the page box can be shown at once. An error of the command is
    // reported as its renderer reports one (once for the document), never passed to the caller.
    void Pic_VisualizzaOggetto(QString &Tipo, QString &Specifica, bool TipoVis);

    // ---- Selection, clipboard and editing verbs (designer) ----
    // On the page on show. Each selection returns how many commands it newly selected, draws
    // them in the selection colour and reports its own errors under its own title.
    qint32 selezOggetti(float &xo, float &yo, float &R);
    qint32 selezFin(float &x1, float &y1, float &x2, float &y2);
    qint32 selezInters(float &x1, float &y1, float &x2, float &y2);
    qint32 selezintersStira(float &x1, float &y1, float &x2, float &y2);
    qint32 selezAll();
    void AnnullaStatoComandi();
    // The selected commands as text on the system clipboard.
    void CopiaInAppunti();
    // Adds the clipboard's objects to the page on show; a text that is not a copy of this
    // library's objects adds nothing and is reported.
    void IncollaAppunti();
    // The editing verbs by family, called in this order with the same verb and points.
    void eseguiComandoModifica_su_SupRetCerch(QString &Tipo, const PuntiModifica &punti);
    void eseguiComandoModifica_su_PolArcLin(QString &Tipo, const PuntiModifica &punti);
    void eseguiComandoModifica_su_Testi(QString &Tipo, const PuntiModifica &punti);
    void eseguiComandoModifica_su_TestiEstesi(QString &Tipo, const PuntiModifica &punti);
    void eseguiComandoModifica_su_Immagini(QString &Tipo, const PuntiModifica &punti);
    void eseguiComandoModifica_su_Quote(QString &Tipo, const PuntiModifica &punti);
    void eseguiComandoModifica_su_CaselleTesto(QString &Tipo, const PuntiModifica &punti);
    void eseguiComandoModifica_su_ObjModel(QString &Tipo, const PuntiModifica &punti);
    // What the eight methods above would write beyond the limits of the numbers of command
    // strings, described as the reader reports it; empty when the verb stays within them.
    // The designer asks before the eight calls and runs none of them when it is not empty.
    QString fuoriLimitiComandoModifica(const QString &Tipo, const PuntiModifica &punti);
    // ---- end of selection, clipboard and editing verbs ----

    // ---- Shapes, pictures and dimension lines ----
    // Each records its command in record mode; otherwise draws it (selection colour when
    // `attivo` is False) and reports its own errors. Specifica is not changed.
    void stampaLinea(QString &Specifica, bool attivo);
    void stampaPolilinea(QString &Specifica, bool attivo);
    void stampacerchio(QString &Specifica, bool attivo);
    // An arc that fails (three points on one line, a centre beyond 32-bit pixels) is
    // reported and sets errStampa.
    void stampaarco(QString &Specifica, bool attivo);
    void stampaSuperficie(QString &Specifica, bool attivo);
    void StampaRettangolo(QString &Specifica, bool attivo);
    // A BMP or JPG file; a missing file or one that cannot be read is reported by a box.
    void StampaImmagine(QString &Specifica, bool attivo);
    // A dimension line with its end symbols and the value it carries; the same on paper
    // whatever the preview's zoom.
    void stampaQuota(QString &SpecifQuota, bool attivo);

    // ---- Text boxes, data fields, barcodes, label arrays, product pictures ----
    // Each records its command in record mode and draws it otherwise, reporting its own errors.
    // A text box: its background, the dotted guide frame (never printed), the borders whose key
    // is 1 and its value as one line. "Centro" and "Destra" write the aligned anchor into
    // Specifica's x1 and y1.
    void StampaCasellaTesto(QString &Specifica, bool attivo);
    // Form values: gives NewValore to every "Casella di Testo" of every page bound to
    // nomeTabCampo ("Tabella!Campo"); only their Valore key changes, ModifDoc does not.
    // Any other NomeObj does nothing. Throws ErroreQuadrel (380) for a value holding a bar
    // or a line break, which no command string can carry; nothing is changed then.
    void ModificaValoriModuli(const QString &NomeObj, const QString &nomeTabCampo, const QString &NewValore);
    // Data fields show their name as a placeholder "<Nome____>" NCar characters wide; drawing
    // turns Specifica into the "Testo" string drawn. StampaCampo records under Oggetto.
    void StampaCampo(QString &Oggetto, QString &Specifica, bool attivo);
    void StampaCampoColonna(QString &Specifica, bool attivo);
    // ImponImpost "Impon" records the taxable-amount line, anything else the tax line.
    void StampaRiepilogoIVA(QString &Specifica, QString &ImponImpost, bool attivo);
    // The characters NCaratteri=(a,b) of the identifier; "IdCarcassa" becomes a 20-digit sample.
    void StampaIdCarcassa(QString &IdCarcassa, QString &Specifica, bool attivo);
    void StampaRigoDDTMac(QString &Specifica, bool attivo);
    // Rows 1 to NRighexPagina - 1 of every column field of the page being drawn, with a line
    // under each row and the column edges. Throws ErroreQuadrel (9) when that page does not exist.
    void StampaLineeCorpoDoc(QString &Specifica, bool attivo);
    // Campo as an EAN-13, EAN-8, UPC-A or UPC-E symbol (TipoCodice), or as plain text for any
    // other type. A field that is not made of digits (a template's field name) shows, without
    // an error, a frame of the symbol's size with its name inside. Specifica is not changed.
    void StampaCodBarre(QString &Specifica, bool attivo);
    // The objects of the page being drawn repeated NX across and NY down at pitches DX, DY;
    // Specifica ends as the last copy drawn. Throws ErroreQuadrel (9) when that page does not exist.
    void StampaArrayEtichette(QString &Specifica, bool attivo);
    // The placeholder of a product picture: a light-grey box with its number as caption.
    void StampaImmagineProdotto(QString &Specifica, bool attivo);

    // ---- Style dialogs ----
    // Rebuilds, from the open style dialog of that kind, the string of the first selected
    // command of kind `nomeOggetto` on the page on show (of every selected one for text
    // boxes). Throws ErroreQuadrel (13) when a value that must be a number is not one;
    // the command then stays as it was.
    void set_tipoOggetto(QString &nomeOggetto);
    // Sets, in every selected command of that kind on the page on show, the keys whose
    // dialog control does not show "Vari"; keys an object lacks stay missing.
    void set_tipoOggetti(QString &nomeOggetto);

    // The library's own windows and renderers reach the document through this.
    struct Impl;
    Impl &dati() { return *d; }
    const Impl &dati() const { return *d; }

private:
    std::unique_ptr<Impl> d;
};
