#pragma once
// What every style dialog of the designer shares: the key rules of its boxes, the check
// that no typed text can break a command string, and the font and colour choosers
// (replaceable, so tests answer instead of a modal dialog).

#include "ApplicaDialoghi.h"
#include "CampioniStile.h"
#include "LimitiValori.h"

#include <QObject>
#include <QPlainTextEdit>

#include <functional>
#include <optional>

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QLineEdit;
class QWidget;
class clsModStampa;

// The end of a style dialog's OK: `applica` writes the objects (defaults, properties or a
// new object). An error of the class is shown as "Impossibile Procedere" under `titolo` and
// the dialog stays open (false); otherwise the page on show is redrawn and the dialog closes.
bool ApplicaEChiudi(QDialog &dialogo, clsModStampa &cls, const QString &titolo, const std::function<void()> &applica);

namespace Controlli {

// A child of `parent` carrying its design name `nome` as object name.
template <class T> T *Nuovo(QWidget *parent, const QString &nome)
{
    auto *w = new T(parent);
    w->setObjectName(nome);
    return w;
}

// A label child of `parent` named `nome`, showing `testo`.
QLabel *Etichetta(QWidget *parent, const QString &nome, const QString &testo);

// The bottom row of the font-bearing dialogs: "Carattere" (Command3), "OK" (Command1) and
// "Annulla" (Command2), none of them pressed by Enter.
QHBoxLayout *RigaCarattereOkAnnulla(QWidget *dialogo, QPushButton *&Command3, QPushButton *&Command1,
                                    QPushButton *&Command2);

// The style dialogs' cyan background; the dialog is kept as wide as its caption needs.
void SfondoDialogo(QWidget *dialogo);

// The style words of a font as the dialogs show them after its name and size: " - Normale",
// or " - Grassetto", " - Corsivo", " - Barrato", " - Sottolineato" for each that is set.
QString ParoleStile(const BloccoCarattere &c);

} // namespace Controlli

// How a box treats keys.
enum class RegolaCasella
{
    Testo,    // anything but "|"
    Decimale, // a typed "." becomes ","
    Intero,   // "." and "," refused
};

// What a numeric box of a dialog holds (Grandezza) and its limits come from the table that
// the file reader, the paste and the drawing members share (LimitiValori.h).
// True when `testo` is a number in the regional form within the range of `g`. The dialogs
// refuse any other text with their "con Formato numerico Corretto" message.
bool NumeroAmmesso(const QString &testo, Grandezza g = Grandezza::Misura);

// Marks a number in `box` outside the range of `v` (its row of the table of limits,
// LimitiValori.h): the box keeps every character typed, shows such a number red with the
// table's message in its tip, and the edit that takes it there says so at the box (a tip
// under it). OK refuses it (ControllaLimitiDialogo); a text that is no number is left to the
// dialog's checks.
void LimitaNumeroCasella(QLineEdit *box, ValoreCasella v);
// The number in `box` checked against the row it was marked with (ValoreNeiLimiti): nothing for a
// text that is no number, a number beyond the row, or a box not marked with one.
std::optional<ValoreVerificato> ValoreDellaCasella(const QLineEdit *box);
// Feeds a dialog's sample from `box` (marked with its row first): at every change of its text the
// number it holds within its limits is handed to `prendi`, checked; a text that is no number
// (empty, "Vari", a number being typed) hands `seNonNumero`; a number beyond the limits hands
// nothing, so the sample stays as it was while the box shows the mark. Once now as well.
void AlimentaCampione(QLineEdit *box, const ValoreVerificato &seNonNumero,
                      const std::function<void(const ValoreVerificato &)> &prendi);
// The boxes of `dialogo` that feed a sample, as AlimentaCampione listed them.
QList<QLineEdit *> CaselleCampione(const QWidget *dialogo);
// True while `box` holds a number beyond its limits (and shows the mark).
bool CasellaFuoriLimiti(const QLineEdit *box);
// The refusal of a number box holding `testo`: `formato` (the dialog's "con Formato numerico
// Corretto" message) when it is not a number, and the limit it passes when it is one that
// the box cannot take.
QString RifiutoNumero(const QString &testo, const QString &formato, Grandezza g = Grandezza::Misura);

// What a one-line box of a dialog takes, marked on the box itself so that the check of OK
// (and a test) finds every box that takes a number: a row of the table of limits
// (LimitiValori.h), or a text. A box marked with a row marks a number beyond its range as it
// is typed (LimitaNumeroCasella); marked again (a dialog laid out for another kind), it takes
// the new row.
void ImpostaGrandezza(QLineEdit *box, ValoreCasella v);
// The whole range of a quantity: ValoreCasella::Misura or ValoreCasella::Conteggio.
void ImpostaGrandezza(QLineEdit *box, Grandezza g);
// "Casella "NCar": Il valore 40000 è fuori dai limiti ammessi (da 1 a 32767).": the box named
// as the user reads it in `dialogo`, and the message of its row for what it holds.
QString MessaggioCasella(const QLineEdit *box, const QWidget *dialogo);
// True when `box` holds a number within the range it was given (with or without a lower
// edge of its own); false for a text that is no number.
bool NumeroDellaCasella(const QLineEdit *box);
void ImpostaCasellaTesto(QLineEdit *box);
// The quantity a box was marked with; nothing for a text box or a box never marked.
std::optional<Grandezza> GrandezzaCasella(const QLineEdit *box);
// Whether the box was marked at all (a quantity or a text).
bool CasellaMarcata(const QLineEdit *box);
// The check every dialog's OK makes first: the first box of `dialogo` that shows, is enabled,
// is marked with a quantity and holds a well-formed number that no command key can carry
// (beyond the quantity's limits) is refused with MessaggioCasella (the box's own range) under
// `titolo`, and gets the focus; the result is then False. A text that is no number, and a
// number below the box's own lower bound, are left to the dialog's own checks (which let a
// value the object already held stand).
bool ControllaLimitiDialogo(QWidget *dialogo, const QString &titolo);
// The name the user reads beside `box` in `dialogo`: the label that has it as its buddy, else
// the nearest caption on its left on the same row, else the nearest above it, else the title
// of its frame; without the trailing "=" or ":".
QString NomeCasellaDialogo(const QWidget *box, const QWidget *dialogo);

// The dialog is kept at least as wide as its caption needs in the title bar, whenever the
// caption changes, so that the caption shows whole.
void LarghezzaPerTitolo(QWidget *dialogo);
// The width the caption `titolo` needs in a title bar, its buttons included.
int LarghezzaTitolo(const QWidget *dialogo, const QString &titolo);

// True when every character of `testo` has a place in the Windows-1252 code page of the
// template and document files.
bool CaratteriScrivibili(const QString &testo);

// Installs the rule on `box`; every rule refuses, with a beep and a tip at the box, a
// character that the files cannot store or a command string cannot carry, whether typed,
// pasted or dropped (a multi-line box must be a CasellaMultiriga for pasting and dropping);
// a whole-number box says so of a decimal separator. Enter moves the focus to `successivo`
// (selecting its text) when given; a button reached so is pressed by the next Enter. A text box also turns the apostrophe into the typographic one when
// `apostrofoTipografico` is set.
void ImpostaRegolaCasella(QWidget *box, RegolaCasella regola, QWidget *successivo = nullptr,
                          bool apostrofoTipografico = false);
// A multi-line box whose paste and drop leave out, with a beep, the characters that the
// one-line boxes refuse.
class CasellaMultiriga : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

    // Whether Enter and a pasted line break start a new line (the text's kind stores them).
    void ImpostaAcapo(bool ammesso) { m_acapo = ammesso; }
    bool AmmetteAcapo() const { return m_acapo; }

protected:
    void insertFromMimeData(const QMimeData *source) override;

private:
    bool m_acapo = false;
};

// Says `testo` at `box` by a tip under it, shown again at the release of the key that caused it.
void AvvisaCasella(QWidget *box, const QString &testo);
// Tells at `box`, by its tooltip, which characters of `portato` (what the user typed or
// pasted) it refused.
void AvvisaCaratteriRifiutati(QWidget *box, const QString &portato);

// Changes the rule of a box already set up (the same successor).
void CambiaRegolaCasella(QWidget *box, RegolaCasella regola);

// Every visible box, combo box and multi-line box of `dialogo` whose text could break a
// command string: the first one refuses with a beep and a message under `titolo`, gets
// the focus with its text selected, and the result is False. Every dialog calls this on
// OK before it builds or applies a string.
bool ControllaCaselleDialogo(QWidget *dialogo, const QString &titolo);

// Focus on a box (line edit, multi-line box or editable combo box) with its text selected.
void SelezionaCasella(QWidget *box);

// The font chooser (font dialog, then the text colour); nothing when cancelled.
using SceltaCarattere = std::function<std::optional<BloccoCarattere>(QWidget *parent, const BloccoCarattere &attuale)>;
// The colour chooser; nothing when cancelled.
using SceltaColore = std::function<std::optional<qint32>(QWidget *parent, qint32 attuale)>;
std::optional<BloccoCarattere> ScegliCarattere(QWidget *parent, const BloccoCarattere &attuale);
// The name of the style of face `famiglia` that is bold and italic as asked, the nearest to
// the plain (or bold) weight; empty when the face has none.
QString StileDellaFaccia(const QString &famiglia, bool grassetto, bool corsivo);
std::optional<qint32> ScegliColore(QWidget *parent, qint32 attuale);
// Replaces the choosers (tests); an empty function puts back the real dialogs.
void ImpostaSceltaCarattere(SceltaCarattere f);
void ImpostaSceltaColore(SceltaColore f);

// RGB colour values (red in the low byte) and QColor.
QColor ColoreDaValore(qint32 rgb);
qint32 ValoreDaColore(const QColor &c);
