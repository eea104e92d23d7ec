#pragma once
// What the material card and the profile card do alike: opening in one of four modes,
// the write-back of the card's row, and the keys of their boxes.

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

#include "TestiScheda.h"
#include "archives/Recordset.h"
#include "core/DominiValori.h"
#include "core/LetturaCasella.h"
#include "finestre/FinestraFiglia.h"

class QKeyEvent;

// The archive a card reads and writes.
struct ArchivioScheda
{
    // The archive's query routine (LeggiRecordset_Materiali, LeggiRecordset_Profili).
    void (*leggi)(RecordsetRef &rs, const QString &sql, QString &errore, const QVariantList &parametri);
    QString tabella;  // "Acciaio", "Profili"
    QString oggetto;  // what one row is, as messages name it: "materiale", "profilo"
    QString oggetti;  // the plural: "materiali", "profili"
};
const ArchivioScheda &ArchivioMateriali();
const ArchivioScheda &ArchivioProfili();

// A card's mode. The open card keeps it as its confirm button's caption.
enum class ModoScheda
{
    Nuova,
    Visualizza,
    Modifica,
    Elimina
};

// The mode the confirm button's caption names: "Registra" new, "Registra Modifica",
// "Conferma Elimina"; any other caption gives Visualizza.
ModoScheda ModoDi(const QPushButton *conferma);

// ---- Opening -------------------------------------------------------------------------

// True when `rs` is open on a row; otherwise shows `avviso` under `titolo`.
bool RigaCorrenteOppureAvviso(const RecordsetRef &rs, const QString &avviso, const QString &titolo);
// The number a new card proposes: the last row's Numero + 1 (moving `rs` to its last
// row); nothing for an empty or missing record set or a null number.
std::optional<QString> NumeroProposto(RecordsetRef &rs);
// The current row's designation ("sigla"), trimmed.
QString Designazione(const RecordsetRef &rs);
// `proposto` when no row of the archive holds it, else the first number after the
// highest in use (the list may show only some of the rows).
QString NumeroLibero(const ArchivioScheda &archivio, const QString &proposto);
// When other rows of the archive hold the number of the current row of `rs`, tells the
// user which row the card shows and how to put the archive right.
void AvvisoNumeroDuplicato(const ArchivioScheda &archivio, const Recordset &rs, const QString &titolo);
// Counts one more card: +1 up to 32767, and never below 1.
void ContaScheda(qint16 &numero);
// Gives the buttons the captions of `modo` (new and view keep those they are made with).
void ImpostaPulsantiModo(QPushButton *conferma, QPushButton *chiudi, ModoScheda modo);

// What tells one kind of card from the other as it opens.
template <class Scheda> struct TipoScheda
{
    const ArchivioScheda &archivio;
    QPointer<Scheda> &corrente; // the card created last
    qint16 &numero;             // cards counted so far
    QString avvisoSenzaRiga;    // shown, under titoloAvviso, when there is no row to open
    QString titoloAvviso;
    // Window titles by mode: the new card's is followed by the counter, the others' by
    // the row's designation.
    std::array<QString, 4> titoli;
    // Shows the current row of the record set and makes it the card's own.
    std::function<void(Scheda &, RecordsetRef &)> riempi;
};

// Creates a card, not yet shown, counts it and makes it the current one. Like every
// child window it lives in the main window's work area (when there is one), so that
// closing the program asks the card first.
template <class Scheda> Scheda *CreaScheda(const TipoScheda<Scheda> &tipo)
{
    auto *scheda = new Scheda(nullptr);
    scheda->setAttribute(Qt::WA_DeleteOnClose);
    FinestraFiglia::Inserisci(scheda);
    tipo.corrente = scheda;
    ContaScheda(tipo.numero);
    return scheda;
}

// Shows the filled card, unchanged, in front.
template <class Scheda> void MostraScheda(Scheda *scheda)
{
    scheda->ricordaMostrato();
    FinestraFiglia::PortaDavanti(scheda);
}

// Whether a card may close, whatever closes it (its close button, its close box, the
// program's exit). In new and modify mode, when a box no longer holds what the card
// showed (`mostrato`, taken with FinestraFiglia::StatoCaselle when it was filled), asks
// "Attenzione!", what was not recorded and "Salvare la Scheda <nomeScheda> prima di
// Uscire?" under `titolo`: "No" closes without writing, "Sì" runs `conferma` and closes
// only when the card was written (else it stays open with its message and the typing),
// "Annulla" keeps the card open.
bool ChiusuraScheda(const QWidget *scheda, const QStringList &mostrato, ModoScheda modo, const QString &nomeScheda,
                    const QString &titolo, const std::function<bool()> &conferma);

// Closes the card as its close box does: its frame in the work area, or the card itself.
void ChiudiScheda(QWidget *scheda);

// A new card, numbered after the last row of `rs`.
template <class Scheda> void ApriSchedaNuova(const TipoScheda<Scheda> &tipo, RecordsetRef &rs)
{
    Scheda *scheda = CreaScheda(tipo);
    // The caption names the number the card will write (not how many cards were opened),
    // and follows its box as the user changes it.
    const QString titolo = tipo.titoli[int(ModoScheda::Nuova)];
    auto intitola = [scheda, titolo] {
        const QString numero = scheda->Text2->text().trimmed();
        scheda->setWindowTitle(numero.isEmpty() ? titolo : titolo + QLatin1Char(' ') + numero);
    };
    QObject::connect(scheda->Text2, &QLineEdit::textChanged, scheda, intitola);
    if (const auto numero = NumeroProposto(rs))
        scheda->Text2->setText(NumeroLibero(tipo.archivio, *numero));
    intitola();
    MostraScheda(scheda);
}

// A card in view, modify or delete mode on the current row of `rs`; without a row no
// card opens and the user is told so.
template <class Scheda> void ApriSchedaSuRiga(const TipoScheda<Scheda> &tipo, ModoScheda modo, RecordsetRef &rs)
{
    if (!RigaCorrenteOppureAvviso(rs, tipo.avvisoSenzaRiga, tipo.titoloAvviso))
        return;
    AvvisoNumeroDuplicato(tipo.archivio, *rs, tipo.titoloAvviso);
    Scheda *scheda = CreaScheda(tipo);
    scheda->setWindowTitle(tipo.titoli[int(modo)] + Designazione(rs));
    ImpostaPulsantiModo(scheda->Command1, scheda->Command2, modo);
    tipo.riempi(*scheda, rs);
    if (modo != ModoScheda::Modifica)
        scheda->disattiva_controlli();
    if (modo == ModoScheda::Visualizza)
        scheda->Command1->setVisible(false);
    MostraScheda(scheda);
}

// ---- Boxes ---------------------------------------------------------------------------

// The number box read as every box is read (a pasted "1.000" is a thousand): empty when it
// holds a whole number from 1 to 2147483647, else the message to show ("Inserire Numero
// del <oggetto>. Campo Obbligatorio", "Il Campo Numero del <oggetto> deve essere un
// numero intero positivo.", or, beyond the largest number, its limits).
QString ErroreNumeroScheda(const QLineEdit *numero, const QString &oggetto);
// Empty when no row of the archive but the card's own (key `propria`, -1 for a new
// card) holds the number in the box, else the message that names the row holding it and
// the first free number. A box that holds no whole number gives an empty text (the
// number check above says what is wrong with it).
QString ErroreNumeroInUso(const ArchivioScheda &archivio, const QLineEdit *numero, qint64 propria);
// A box's name as its label reads, without dotted leaders, "=" and runs of blanks
// ("Resistenza a Snervamento . . . ." gives "Resistenza a Snervamento", "Iy       =" "Iy").
QString NomeCasella(const QString &etichetta);
// A quantity box read within the domain of its archive field (any finite number when it
// has none), the refusals naming `nome`: a text that is no number is NonNumero; a number
// outside the domain, or one too large to be held, FuoriDominio.
LetturaCasella LeggiQuantita(const QLineEdit *box, const Dominio *dominio, const QString &nome);
// Makes the boxes read-only on `sfondo`.
void BloccaCaselle(const QList<QLineEdit *> &caselle, const QColor &sfondo);

// How a box takes the point and comma keys.
enum class PuntoCasella
{
    Rifiutato, // "," and "." are swallowed (the card's number)
    Decimale,  // "." types the decimal separator (a number box)
    Libero,    // typed as they are
};
// A key on `casella`: true when the card handled it. Enter moves to `prossimo` (a text
// box gets its text selected).
bool TastoScheda(const QKeyEvent *k, QWidget *casella, PuntoCasella punto, QWidget *prossimo);
// Where Enter leads from the last box: the confirm button when shown, else the close one.
QWidget *DopoUltimaCasella(QPushButton *conferma, QPushButton *chiudi);

// ---- The card's row ------------------------------------------------------------------

// Writes `valore` into `campo` of `rs`; a refusal is reported in `errore`.
bool ScriviCampo(Recordset &rs, const QString &campo, const QVariant &valore, ErroreDb *errore);
// Writes a number box's text into `campo`, converted by the regional rules; a text that
// is not a number is refused.
bool ScriviNumero(Recordset &rs, const QString &campo, const QString &testoCasella, ErroreDb *errore);

// The new-card write: `leggi` opens the table with no rows into `rs`, a row is added,
// `compila` fills it and it is written. On failure the added row is dropped and
// `errore` says what went wrong.
bool InserisciRigaScheda(RecordsetRef &rs, const std::function<void(RecordsetRef &, QString &)> &leggi,
                         const std::function<bool(ErroreDb *)> &compila, QString *errore);
// The fields of the current row of `rs`, in field order: what a card shows, kept to be
// compared with the file before the card writes.
QVector<QVariant> ValoriRiga(const Recordset &rs);

// The modify write on the card's row, found by its mark whatever filter the list that
// shares the record set has put on it since (the list keeps its filter and its row);
// on failure the edit is dropped. The row must still hold in the file the values `letti`
// the card was filled with: a row changed since (by another card) fails with RigaCambiata,
// whose description lists the fields changed and their values now, and a row deleted
// since fails with RigaNonTrovata. Nothing is written then.
bool ModificaRigaScheda(const RecordsetRef &rs, qint64 segno, const QVector<QVariant> &letti,
                        const std::function<bool(ErroreDb *)> &compila, ErroreDb *errore);
// Deletes the card's row, found and checked the same way.
bool EliminaRigaScheda(const RecordsetRef &rs, qint64 segno, const QVector<QVariant> &letti, ErroreDb *errore);
// Reads the card's row again from the file and runs `riempi` with the record set on it.
bool RicaricaRigaScheda(const RecordsetRef &rs, qint64 segno, const std::function<void()> &riempi,
                        ErroreDb *errore);
// Tells why the card's row was not written: `primaRiga`, then the reason. When the row
// changed in the archive since the card was filled, asks whether to show the values now
// stored and, on Yes, fills the card again through `ricarica` (which re-reads the row);
// the card's typing is never dropped without that answer.
void SegnalaScritturaRifiutata(const ArchivioScheda &archivio, const QString &primaRiga, const QString &numero,
                               const ErroreDb &errore, const QString &titolo, const std::function<void()> &ricarica);
