// The print class: its private state, the printer and the page, the text measures, the folders
// and names it keeps, and the printer dialogs.
#include "clsModStampa.h"
#include "LimitiValori.h"

#include "FileUtente.h"
#include "FinestraAnteprima.h"
#include "FormatiCarta.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/SettingsStore.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {

// Classic run-time error numbers, kept so hosts can tell errors apart.
constexpr int ErrIndice = 9;
// Raised when there is no output surface to draw on or no document in hand.
constexpr int ErrOggetto = 91;
// Raised when the printer refuses a paper size or an orientation.
constexpr int ErrValore = 380;
// Not thrown: the printer dialogs show it in a message box when no printer answers to the name
// they were given.
constexpr int ErrNomeStampante = 1801;

// The text scale factor is kept as text in this section and key of the library's settings, read by
// PercText() and written by PercText(float).
const QString SezioneFattore = QStringLiteral("FattoreStampa");
const QString ChiaveFattore = QStringLiteral("Testo");

// Every error raised to the host goes through here, so a host catches one type, ErroreQuadrel,
// carrying both the number and the description.
[[noreturn]] void Solleva(int numero, const QString &descrizione)
{
    throw ErroreQuadrel(numero, descrizione);
}

// Any factor outside (0, FattoreTestoMassimo] becomes 1: 0 and -0.5 both give 1, while a value
// equal to the maximum is kept as it is.
float FattoreValido(float v)
{
    return (v <= 0.0f || v > float(FattoreTestoMassimo)) ? 1.0f : v;
}

// The system printer: the default installed printer, or a PDF file in the user's
// documents folder when no printer is installed.
void PreparaStampante(QPrinter &p)
{
    // A printer that already writes PDF keeps PDF output, but its file name is reset here to the
    // library title in the documents folder, or in the home folder when no documents folder is
    // known.
    if (QPrinterInfo::availablePrinterNames().isEmpty() || p.outputFormat() == QPrinter::PdfFormat) {
        p.setOutputFormat(QPrinter::PdfFormat);
        QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (cartella.isEmpty())
            cartella = QDir::homePath();
        p.setOutputFileName(QDir(cartella).filePath(TitoloLibreria + QStringLiteral(".pdf")));
    }
    // The job name is set in every case, PDF or system printer.
    p.setDocName(TitoloLibreria);
}

// Maps the driver quality codes to dots per inch; the 0 for an unknown code makes PrintQuality
// change nothing.
int RisoluzioneDaQualita(QualitàDiStampa q)
{
    switch (q) {
    case QualitàDiStampa::Bozza: return 150;
    case QualitàDiStampa::BassaRisoluzione: return 300;
    case QualitàDiStampa::MediaRisoluzione: return 600;
    case QualitàDiStampa::AltaRisoluzione: return 1200;
    }
    return 0;
}

// The name is stored even when the folder cannot be made; an empty name clears the field and
// creates nothing.
void ImpostaCartella(QString &campo, const QString &cartella)
{
    campo = cartella;
    // One level only; a folder that cannot be made is not reported.
    if (!cartella.isEmpty() && !QFileInfo::exists(cartella))
        QDir().mkdir(cartella);
}

} // namespace

// ---------------------------------------------------------------- ErroreQuadrel

ErroreQuadrel::ErroreQuadrel(int numero, const QString &descrizione)
    : std::runtime_error(descrizione.toStdString()), m_numero(numero)
{
}

// ---------------------------------------------------------------- Impl

qint32 clsModStampa::Impl::nPagCorr() const
{
    // The page being drawn takes precedence over the preview window's page on show; with neither,
    // the result is 0.
    if (paginaInDisegno > 0)
        return paginaInDisegno;
    return finestra ? finestra->nPagCorr() : 0;
}

// Pages are numbered from 1: with 3 pages, n = 3 reads at(2) and n = 4 throws error 9, as does any
// n when there is no page list.
ClsPagina &clsModStampa::Impl::Pagina(qint32 n) const
{
    if (!pagine || n < 1 || n > pagine->size())
        Solleva(ErrIndice, QStringLiteral("Indice non compreso nell'intervallo."));
    return *pagine->at(n - 1);
}

// Same range as Pagina, but an invalid number gives false instead of an exception.
bool clsModStampa::Impl::RimuoviPagina(qint32 n)
{
    if (!pagine || n < 1 || n > pagine->size())
        return false;
    pagine->removeAt(n - 1);
    return true;
}

// Gives the painter for the current output and its scale in pixels per millimetre; the printer job
// and the preview painter are each begun on the first request and reused by later calls.
SuperficieDisegno clsModStampa::Impl::Superficie()
{
    SuperficieDisegno s;
    if (!uscita)
        Solleva(ErrOggetto, QStringLiteral("Nessuna superficie di stampa."));
    if (UscitaStampante()) {
        // Only the first request of a job gets here, so the page counter and the set of messages
        // already shown are reset once per job, not once per drawing.
        if (!pittoreStampante.isActive()) {
            // A fresh account may not have its documents folder yet: the PDF file that stands
            // for a missing printer goes there.
            const QString cartella = QFileInfo(stampante.outputFileName()).absolutePath();
            if (stampante.outputFormat() == QPrinter::PdfFormat && !stampante.outputFileName().isEmpty()
                && cartella == QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                QDir().mkpath(cartella);
            // The job would wait on a pipe for a reader, or write into a device, before it began.
            if (stampante.outputFormat() == QPrinter::PdfFormat)
                if (const QString motivo = MotivoFileNonRegolare(stampante.outputFileName(), AperturaFile::StampaSuFile);
                    !motivo.isEmpty())
                    Solleva(482, QStringLiteral("Impossibile avviare la stampa: \"%1\" %2")
                                     .arg(QDir::toNativeSeparators(stampante.outputFileName()), motivo));
            // A PDF file is written beside its name and takes it once whole.
            if (stampante.outputFormat() == QPrinter::PdfFormat && !stampante.outputFileName().isEmpty()) {
                // The painter writes to a provisional file; the user's name goes back on the
                // printer when FineDocumentoStampante or KillDoc closes the job.
                const QString nome = stampante.outputFileName();
                QString motivo;
                const QString provvisorio = pdfProvvisorio.Apri(nome, &motivo);
                // An empty provisional name means no provisional file could be made; motivo then
                // holds the reason shown to the user.
                if (provvisorio.isEmpty())
                    Solleva(482, QStringLiteral("Impossibile avviare la stampa su \"%1\". %2")
                                     .arg(QDir::toNativeSeparators(nome), motivo));
                stampante.setOutputFileName(provvisorio);
                if (!pittoreStampante.begin(&stampante)) {
                    // The user's name is put back and the provisional file dropped, so a failed
                    // start leaves the printer as it was before the attempt.
                    stampante.setOutputFileName(nome);
                    pdfProvvisorio.Abbandona();
                    Solleva(482, QStringLiteral("Impossibile avviare la stampa su \"%1\".").arg(QDir::toNativeSeparators(nome)));
                }
            } else if (!pittoreStampante.begin(&stampante)) {
                Solleva(482, QStringLiteral("Impossibile avviare la stampa su \"%1\".").arg(NomeStampante()));
            }
            paginaStampante = 1;
            erroriStampa.clear();
        }
        s.pittore = &pittoreStampante;
        s.stampante = true;
        // Printer scale from its resolution: at 600 dpi, 600 / 25.4 gives about 23.62 pixels per
        // millimetre on both axes.
        s.pxPerMmX = s.pxPerMmY = stampante.resolution() / 25.4;
        return s;
    }
    // The preview painter stays active across calls until RilasciaSuperficie ends it or
    // ImpostaUscita changes the output.
    if (!pittoreSuperficie.isActive() && !pittoreSuperficie.begin(uscita))
        Solleva(ErrOggetto, QStringLiteral("Impossibile disegnare sulla superficie di stampa."));
    // A page scale of 0 or less counts as 1: at 96 dpi and scale 2, 96 / 25.4 × 2 gives about 7.56
    // pixels per millimetre.
    const double scala = scalaPagina > 0.0 ? scalaPagina : 1.0;
    s.pittore = &pittoreSuperficie;
    s.pxPerMmX = uscita->logicalDpiX() / 25.4 * scala;
    s.pxPerMmY = uscita->logicalDpiY() / 25.4 * scala;
    return s;
}

// Ends only the preview painter; the printer job is ended by FineDocumentoStampante or KillDoc.
void clsModStampa::Impl::RilasciaSuperficie()
{
    if (pittoreSuperficie.isActive())
        pittoreSuperficie.end();
}

void clsModStampa::Impl::UscitaSuStampante()
{
    ImpostaUscita(&stampante);
}

// A null device means the printer. Asking for the current output again returns early and keeps its
// painter active; any other device ends painting on the old one first, so that Superficie can
// begin on the new one.
void clsModStampa::Impl::ImpostaUscita(QPaintDevice *dispositivo)
{
    if (dispositivo == uscita)
        return;
    RilasciaSuperficie();
    uscita = dispositivo ? dispositivo : &stampante;
}

// With no job running, the output is pointed at the printer just long enough for Superficie to
// start one, then restored, on an exception as well. The first call on an idle printer therefore
// starts the job and then moves from page 1 to page 2.
void clsModStampa::Impl::NuovaPaginaStampante()
{
    if (!pittoreStampante.isActive()) {
        // The output in force before the call, put back afterwards.
        const QPaintDevice *prima = uscita;
        uscita = &stampante;
        try {
            Superficie();
        } catch (...) {
            uscita = const_cast<QPaintDevice *>(prima);
            throw;
        }
        uscita = const_cast<QPaintDevice *>(prima);
    }
    stampante.newPage();
    ++paginaStampante;
}

// Returns an empty text when the job ended well or none was running, and otherwise the message for
// the user. In every case the page counter goes back to 1.
QString clsModStampa::Impl::FineDocumentoStampante()
{
    QString motivo;
    if (pittoreStampante.isActive()) {
        // What the painter's end returns tells a job the printer did not take.
        const bool finito = pittoreStampante.end();
        // With a provisional PDF, the user's name goes back on the printer; the file is committed
        // only when the job ended well and is dropped otherwise, leaving any earlier file of that
        // name untouched.
        if (pdfProvvisorio.aperto()) {
            const QString nome = pdfProvvisorio.destinazione();
            stampante.setOutputFileName(nome);
            QString perche;
            if (finito) {
                // Conferma gives an empty text on success and the reason on failure.
                perche = pdfProvvisorio.Conferma();
            } else {
                pdfProvvisorio.Abbandona();
                perche = QStringLiteral("la stampa non si è conclusa.");
            }
            if (!perche.isEmpty())
                motivo = QStringLiteral("Il file PDF \"%1\" non è stato scritto: il file che aveva quel nome è rimasto "
                                        "com'era.\n%2")
                             .arg(QDir::toNativeSeparators(nome), perche);
        } else if (!finito) {
            motivo = QStringLiteral("La stampante \"%1\" non ha concluso la stampa.").arg(NomeStampante());
        }
    }
    paginaStampante = 1;
    return motivo;
}

// While a provisional PDF is open, this is the user's file name and not the provisional one; then
// a PDF printer's file name, else the system printer's name. Messages and the dialogs' default
// DeviceName use it.
QString clsModStampa::Impl::NomeStampante() const
{
    if (pdfProvvisorio.aperto())
        return pdfProvvisorio.destinazione();
    if (stampante.outputFormat() == QPrinter::PdfFormat)
        return stampante.outputFileName();
    return stampante.printerName();
}

void clsModStampa::Impl::NessunDocumento()
{
    Solleva(ErrOggetto, QStringLiteral("Nessun documento in registrazione: impostare Anteprima prima."));
}

// Error number 0 shows nothing. Once the user answers No to further errors, the flag is set and
// nothing in this code clears it, so no later printer error is shown.
void clsModStampa::Impl::MostraErroreStampante(int numero, const QString &descrizione)
{
    if (numero == 0 || noAltriErrori)
        return;
    MsgBox(QStringLiteral("Errore nella routine di stampa\r\nErrore numero: %1\r\n%2").arg(numero).arg(descrizione),
           Pulsanti::Ok, Icona::Critico, QStringLiteral("clsModStampa"));
    if (MsgBox(QStringLiteral("Visualizzare ulteriori errori ?"), Pulsanti::SiNo, Icona::Domanda, TitoloLibreria)
        == Risposta::No)
        noAltriErrori = true;
}

// Shows each text at most once. While printing, the set is the one cleared when a job starts, so a
// message returns with each job; otherwise a separate set is used.
void MostraUnaVolta(clsModStampa &cls, const QString &testo)
{
    clsModStampa::Impl &d = cls.dati();
    QSet<QString> &mostrati = d.UscitaStampante() ? d.erroriStampa : d.erroriMostrati;
    if (mostrati.contains(testo))
        return;
    mostrati.insert(testo);
    MsgBox(testo, Pulsanti::Ok, Icona::Nessuna, TitoloLibreria);
}

// ---------------------------------------------------------------- creation

clsModStampa::clsModStampa() : d(std::make_unique<Impl>(*this))
{
    // The printer is prepared before GetPrinterOffsets reads its layout, because the offsets
    // depend on the printer's layout.
    PreparaStampante(d->stampante);
    d->uscita = &d->stampante;
    GetPrinterOffsets();
    // Reads the scale factor from the settings store; PercText also assigns fc.
    fc = PercText();
}

clsModStampa::~clsModStampa()
{
    // A job still open is ended as FineDocumentoStampante ends it, committing or dropping a
    // provisional PDF, but its message is discarded.
    d->RilasciaSuperficie();
    d->FineDocumentoStampante();
}

QPaintDevice *clsModStampa::OutputStampa() const
{
    return d->uscita;
}

QList<ClsOggettiModello> *clsModStampa::tipoObjModel()
{
    return d->tipoObjModel.get();
}

// ---------------------------------------------------------------- printer and page

void clsModStampa::PaperSize(Dimensioni_Foglio formato)
{
    // No Qt page size for the code, or a size the printer refuses, throws 380.
    const std::optional<QPageSize::PageSizeId> id = PaginaDaCodice(short(formato));
    if (!id || !d->stampante.setPageSize(QPageSize(*id)))
        Solleva(ErrValore, QStringLiteral("Formato del foglio %1 non accettato dalla stampante.").arg(short(formato)));
}

void clsModStampa::Orientation(OrientamentoDelFoglio orientamento)
{
    bool ok = false;
    // A value other than the two named ones leaves ok false and throws 380.
    if (orientamento == OrientamentoDelFoglio::Verticale)
        ok = d->stampante.setPageOrientation(QPageLayout::Portrait);
    else if (orientamento == OrientamentoDelFoglio::Orizzontale)
        ok = d->stampante.setPageOrientation(QPageLayout::Landscape);
    if (!ok)
        Solleva(ErrValore, QStringLiteral("Orientamento %1 non accettato dalla stampante.").arg(short(orientamento)));
}

void clsModStampa::PrintQuality(QualitàDiStampa qualita)
{
    // The resolution cannot change in the middle of a job.
    if (const int dpi = RisoluzioneDaQualita(qualita); dpi > 0 && !d->pittoreStampante.isActive())
        d->stampante.setResolution(dpi);
}

short clsModStampa::Copies() const
{
    return short(d->stampante.copyCount());
}

// When n is below 1 the printer is not even asked: n = 0 goes straight to the message and comes
// back as 1. A count the driver stores differently (read back unequal) takes the same path.
void clsModStampa::Copies(short &n)
{
    if (n >= 1) {
        d->stampante.setCopyCount(n);
        if (d->stampante.copyCount() == n)
            return;
    }
    MsgBox(QStringLiteral("Impossibile impostare Numero Copie = %1 per la stampante \"%2\"\n\n%3")
               .arg(n)
               .arg(d->NomeStampante(), QStringLiteral("Numero di copie non accettato dalla stampante.")),
           Pulsanti::Ok, Icona::Nessuna, TitoloLibreria);
    n = 1;
    d->stampante.setCopyCount(1);
}

// The width in device pixels becomes millimetres through the device's horizontal dpi: 96 pixels at
// 96 dpi give 25.4 mm. With no output set, the printer is measured.
float clsModStampa::TextWidth(const QString &sText) const
{
    QPaintDevice *dev = d->uscita ? d->uscita : &d->stampante;
    return float(QFontMetricsF(d->carattere, dev).horizontalAdvance(sText) * 25.4 / dev->logicalDpiX());
}

float clsModStampa::TextHeight(const QString &sText) const
{
    QPaintDevice *dev = d->uscita ? d->uscita : &d->stampante;
    const QFontMetricsF fm(d->carattere, dev);
    // One line per line break, as the text would be written.
    const qsizetype righe = sText.count(QLatin1Char('\n')) + 1;
    return float(fm.height() * righe * 25.4 / dev->logicalDpiY());
}

short clsModStampa::FontCount() const
{
    // The count is capped at the largest short, so Fonts can index every family it reports.
    return short(qMin<qsizetype>(QFontDatabase::families().size(), 32767));
}

QString clsModStampa::Fonts(short iFont) const
{
    // Fonts reads the same family list that FontCount counts, indexed from 0.
    const QStringList famiglie = QFontDatabase::families();
    if (iFont < 0 || iFont >= famiglie.size())
        Solleva(ErrIndice, QStringLiteral("Indice non compreso nell'intervallo."));
    return famiglie.at(iFont);
}

void clsModStampa::GetPrinterOffsets()
{
    const QPrinter &p = d->stampante;
    // A printer using the full page has no offset.
    if (p.fullPage()) {
        d->margineX = d->margineY = 0.0f;
        return;
    }
    // Distance of the first printable point from the sheet's corner, negated.
    const QPageLayout layout = p.pageLayout();
    const QRectF pieno = layout.fullRectPoints();
    const QRectF stampabile = layout.paintRectPoints();
    // Points become millimetres through 25.4 / 72: a printable area starting 18 points inside
    // gives -6.35 mm.
    d->margineX = float(-(stampabile.left() - pieno.left()) * 25.4 / 72.0);
    d->margineY = float(-(stampabile.top() - pieno.top()) * 25.4 / 72.0);
}

float clsModStampa::MargineX() const
{
    return d->margineX;
}

float clsModStampa::MargineY() const
{
    return d->margineY;
}

float clsModStampa::PercText()
{
    // A missing value reads as "1"; a text that is not a number reads as 0, which FattoreValido
    // turns into 1.
    const QString testo = GetSetting(TitoloLibreria, SezioneFattore, ChiaveFattore, QStringLiteral("1"));
    fc = FattoreValido(float(Regionale::ToNumber(testo).value_or(0.0)));
    return fc;
}

void clsModStampa::PercText(float v)
{
    // The clamped value is both assigned and stored, so the settings never keep a factor
    // FattoreValido would reject.
    fc = FattoreValido(v);
    SaveSetting(TitoloLibreria, SezioneFattore, ChiaveFattore, Regionale::TestoNumero(fc));
}

float clsModStampa::SpaziaturaLinea() const
{
    return d->spaziaturaLinea;
}

void clsModStampa::SpaziaturaLinea(float v)
{
    d->spaziaturaLinea = v;
}

QString clsModStampa::nomeDirModelli() const
{
    return d->dirModelli;
}
void clsModStampa::nomeDirModelli(const QString &cartella)
{
    ImpostaCartella(d->dirModelli, cartella);
}
QString clsModStampa::nomeDirDocumenti() const
{
    return d->dirDocumenti;
}
void clsModStampa::nomeDirDocumenti(const QString &cartella)
{
    ImpostaCartella(d->dirDocumenti, cartella);
}
QString clsModStampa::nomeDirBMP() const
{
    return d->dirBMP;
}
void clsModStampa::nomeDirBMP(const QString &cartella)
{
    ImpostaCartella(d->dirBMP, cartella);
}
QString clsModStampa::NomeSoftware() const
{
    return d->nomeSoftware;
}
void clsModStampa::NomeSoftware(const QString &nome)
{
    d->nomeSoftware = nome;
}
QString clsModStampa::NomeDocumento() const
{
    return d->nomeDocumento;
}
void clsModStampa::NomeDocumento(const QString &nome)
{
    d->nomeDocumento = nome;
}
QString clsModStampa::TipoDocumento() const
{
    return d->tipoDocumento;
}
void clsModStampa::TipoDocumento(const QString &tipo)
{
    d->tipoDocumento = tipo;
}

// While recording, this is the number of the page being recorded: with 2 pages closed it is 3.
short clsModStampa::Page() const
{
    if (d->anteprimaAttiva)
        return short(PagineTotAnteprima() + 1);
    return d->paginaStampante;
}

qint32 clsModStampa::PagineTotAnteprima() const
{
    // 0 when there is no page list.
    return d->pagine ? qint32(d->pagine->size()) : 0;
}

// ---------------------------------------------------------------- printer dialogs

namespace {

// Prepares `p` as the printer named `nome` with its driver's own defaults; false when
// no printer of that name is installed (the PDF printer answers to its file name).
bool ApriStampante(const QPrinter &sistema, const QString &nome, QPrinter &p)
{
    // The PDF printer answers only to its own file name, and only while the system printer writes
    // PDF.
    if (sistema.outputFormat() == QPrinter::PdfFormat && nome == sistema.outputFileName()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(nome);
        return true;
    }
    // Otherwise the name must equal an installed printer's name exactly.
    if (!QPrinterInfo::availablePrinterNames().contains(nome))
        return false;
    p.setPrinterName(nome);
    return true;
}

// The message handler in force before the page set-up's own, which passes on all but one note.
QtMessageHandler gestorePrecedente = nullptr;

// Drops only the page set-up note that begins with this text; every other message goes to the
// handler that was in force before.
void SenzaNotaImpostaPagina(QtMsgType tipo, const QMessageLogContext &dove, const QString &testo)
{
    if (testo.startsWith(QLatin1String("QPageSetupDialog: Cannot be used on non-native printers")))
        return;
    if (gestorePrecedente)
        gestorePrecedente(tipo, dove, testo);
}

} // namespace

// The dialog works on a separate printer object whose choices are never copied back, so the
// document's printer stays as it was; the result is true whether the user accepts or cancels.
bool clsModStampa::ShowPrinterProperties(QWidget *ParentHWnd, QString &DeviceName)
{
    if (DeviceName.isEmpty())
        DeviceName = d->NomeStampante();
    QPrinter p(QPrinter::HighResolution);
    // Before any dialog opens, an unknown name shows error 1801 (unless errors were silenced) and
    // returns false.
    if (!ApriStampante(d->stampante, DeviceName, p)) {
        d->MostraErroreStampante(ErrNomeStampante, QStringLiteral("Nome della stampante non valido."));
        return false;
    }
    QPrintDialog dialogo(&p, ParentHWnd);
    dialogo.exec();
    return true;
}

bool clsModStampa::ShowPrinterProperties(QWidget *ParentHWnd)
{
    QString nome;
    return ShowPrinterProperties(ParentHWnd, nome);
}

bool clsModStampa::ShowPrinterSetup(QWidget *ParentHWnd, QString &DeviceName)
{
    if (DeviceName.isEmpty())
        DeviceName = d->NomeStampante();
    QPrinter p(QPrinter::HighResolution);
    if (!ApriStampante(d->stampante, DeviceName, p)) {
        d->MostraErroreStampante(ErrNomeStampante, QStringLiteral("Nome della stampante non valido."));
        return false;
    }
    // The dialog opens on what the document holds: its paper and orientation.
    QPrinter &s = d->stampante;
    // The document's layout before the dialog, compared below to see what the user changed.
    const QPageLayout prima = s.pageLayout();
    p.setPageSize(prima.pageSize());
    p.setPageOrientation(prima.orientation());
    // The dialog serves a printer to a file as well (when none is installed); Qt's note that it
    // was made for system printers, in English on the program's output, is not for the user.
    gestorePrecedente = qInstallMessageHandler(SenzaNotaImpostaPagina);
    QPageSetupDialog dialogo(&p, ParentHWnd);
    qInstallMessageHandler(gestorePrecedente);
    PreparaImpostaPagina(dialogo);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    const QPageSize formato = p.pageLayout().pageSize();
    // A refused size returns false before anything is copied, so the document keeps its paper,
    // orientation and copies.
    if (!FormatoRegistrabile(formato.id())) {
        // A size the template could not keep would come back as another one.
        MsgBox(QStringLiteral("Il formato di carta \"%1\" non si può registrare nel modello: resta il formato "
                              "\"%2\".")
                   .arg(formato.name(), s.pageLayout().pageSize().name()),
               Pulsanti::Ok, Icona::Attenzione, TitoloLibreria);
        return false;
    }
    // Only what the user changed: a confirmation without a change leaves the document as it was.
    if (p.pageLayout().orientation() != prima.orientation())
        s.setPageOrientation(p.pageLayout().orientation());
    if (formato.id() != prima.pageSize().id())
        s.setPageSize(formato);
    // The copy count is taken over on every accepted dialog, changed or not.
    s.setCopyCount(p.copyCount());
    return true;
}

bool clsModStampa::ShowPrinterSetup(QWidget *ParentHWnd)
{
    QString nome;
    return ShowPrinterSetup(ParentHWnd, nome);
}

// A null combo box is left alone. The current printer is selected only when printing natively;
// with PDF output no entry is selected (index -1).
void clsModStampa::LoadComboPrinters(QComboBox *cmb) const
{
    if (!cmb)
        return;
    cmb->clear();
    int scelta = -1;
    const QString corrente =
        d->stampante.outputFormat() == QPrinter::NativeFormat ? d->stampante.printerName() : QString();
    for (const QString &nome : QPrinterInfo::availablePrinterNames()) {
        cmb->addItem(nome);
        if (!corrente.isEmpty() && nome == corrente)
            scelta = cmb->count() - 1;
    }
    cmb->setCurrentIndex(scelta);
}

void clsModStampa::KillDoc()
{
    // Without an active job there is nothing to abort and no file is touched.
    if (!d->pittoreStampante.isActive())
        return;
    QPrinter &s = d->stampante;
    const bool fileUscita = s.outputFormat() == QPrinter::PdfFormat;
    s.abort();
    d->pittoreStampante.end();
    // The page counter restarts, as after a finished job.
    d->paginaStampante = 1;
    // The file written beside the name goes; the file of that name stays as it was.
    if (d->pdfProvvisorio.aperto()) {
        s.setOutputFileName(d->pdfProvvisorio.destinazione());
        d->pdfProvvisorio.Abbandona();
        return;
    }
    // A file printer cannot abort: remove what it wrote, so no half document is left.
    if (fileUscita && !s.outputFileName().isEmpty())
        QFile::remove(s.outputFileName());
}
