#pragma once
// What the material card and the profile card do alike: opening in one of four modes,
// the write-back of the card's row, and the keys of their boxes.

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "TestiScheda.h"
#include "archives/Recordset.h"
#include "finestre/FinestraFiglia.h"

class QKeyEvent;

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
// Counts one more card: +1 up to 32767, and never below 1.
void ContaScheda(qint16 &numero);
// Gives the buttons the captions of `modo` (new and view keep those they are made with).
void ImpostaPulsantiModo(QPushButton *conferma, QPushButton *chiudi, ModoScheda modo);

// What tells one kind of card from the other as it opens.
template <class Scheda> struct TipoScheda
{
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
    scheda->modif = 0;
    FinestraFiglia::PortaDavanti(scheda);
}

// Closes the card as its close box does: its frame in the work area, or the card itself.
void ChiudiScheda(QWidget *scheda);

// A new card, numbered after the last row of `rs`.
template <class Scheda> void ApriSchedaNuova(const TipoScheda<Scheda> &tipo, RecordsetRef &rs)
{
    Scheda *scheda = CreaScheda(tipo);
    scheda->setWindowTitle(tipo.titoli[int(ModoScheda::Nuova)] + TestoConSegno(tipo.numero));
    if (const auto numero = NumeroProposto(rs))
        scheda->Text2->setText(*numero);
    MostraScheda(scheda);
}

// A card in view, modify or delete mode on the current row of `rs`; without a row no
// card opens and the user is told so.
template <class Scheda> void ApriSchedaSuRiga(const TipoScheda<Scheda> &tipo, ModoScheda modo, RecordsetRef &rs)
{
    if (!RigaCorrenteOppureAvviso(rs, tipo.avvisoSenzaRiga, tipo.titoloAvviso))
        return;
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

// Empty when the number box holds a whole positive number, read by the regional rules
// (a pasted "1.000" is a thousand), else the message to show ("Inserire Numero del
// <oggetto>. Campo Obbligatorio", ...).
QString ErroreNumeroScheda(const QLineEdit *numero, const QString &oggetto);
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
// The modify write on the card's row, found by its mark whatever filter the list that
// shares the record set has put on it since (the list keeps its filter and its row);
// on failure the edit is dropped.
bool ModificaRigaScheda(const RecordsetRef &rs, qint64 segno, const std::function<bool(ErroreDb *)> &compila,
                        ErroreDb *errore);
// Deletes the card's row, found the same way.
bool EliminaRigaScheda(const RecordsetRef &rs, qint64 segno, ErroreDb *errore);
