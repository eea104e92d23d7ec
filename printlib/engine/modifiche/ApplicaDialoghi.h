#pragma once
// Applying the style dialogs to command strings, free of widgets.
//
// HOW A STYLE DIALOG PLUGS IN (every dialog follows these four steps):
//  1. The dialog describes what it shows as a ValoriDialogo: the mode its opener gave it
//     (ModoDialogo; the caption is only shown), each box, combo box and holder label by its
//     design name with its text as shown (the "Vari" mark included), the ticked boxes, list
//     rows, the selected row, disabled controls and the font block.
//  2. While it is open the dialog keeps a DialogoAperto alive (a member of the dialog):
//     it registers the dialog as the one of its DialogoStile and answers Valori() on demand.
//  3. Its OK handler calls cls.set_tipoOggetto(kind) (one object) or cls.set_tipoOggetti(kind)
//     (several), or builds a new object's string and adds it with AggiungiClasseComando.
//  4. Its kinds get their builders in the table of ApplicaDialoghi.cpp (TabellaApplicazione):
//     `uno` builds the whole string key by key, `vari` replaces the keys not marked "Vari"
//     through SostituisciChiave. Rows still marked "next dialog" wait for their builder.
// Before building, OK runs ControllaTestoComando on every text the user typed, so that a
// "|" or a line break never reaches a command string; the designer's dialogs share
// ControllaCaselleDialogo (ControlliDialogo.h), which calls it for every box.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// The dialog each kind is edited in.
enum class DialogoStile
{
    Testo,
    Linea,
    Quota,
    Superficie,
    CodBarre,
    CasellaTesto
};

// The font a dialog holds (its font dialog's choice).
struct BloccoCarattere
{
    QString nome = QStringLiteral("Times New Roman");
    double dimensione = 10.0; // points
    qint32 colore = 0;        // RGB, red in the low byte
    bool grassetto = false, sottolineato = false, barrato = false, corsivo = false;
};

// What a style dialog was opened for, set by whoever opens it; the caption is only shown.
struct ModoDialogo
{
    enum Operazione
    {
        Nessuna,     // nothing to apply
        Predefiniti, // the default style of new objects
        Inserisci,   // a new object of `tipo`
        Proprieta    // the selected objects of `tipo`
    } operazione = Nessuna;
    QString tipo;      // the kind added or edited; empty for the defaults
    bool vari = false; // properties of several objects at once

    static ModoDialogo DiPredefiniti() { return {Predefiniti, QString(), false}; }
    static ModoDialogo DiInserimento(const QString &tipo) { return {Inserisci, tipo, false}; }
    static ModoDialogo DiProprieta(const QString &tipo, bool vari) { return {Proprieta, tipo, vari}; }
    bool operator==(const ModoDialogo &) const = default;
};

// Everything OK needs from a dialog, read when OK runs.
struct ValoriDialogo
{
    ModoDialogo modo;                  // what the dialog was opened for
    QHash<QString, QString> testi;     // boxes, combo boxes and holder labels: text as shown
    QHash<QString, int> spunte;        // check boxes: 0 clear, 1 ticked, 2 greyed
    QHash<QString, QStringList> righe; // list boxes: their rows ("List1(0)")
    QHash<QString, int> selezione;     // list boxes: the selected row, -1 none
    QSet<QString> disabilitati;        // controls disabled by the opener
    BloccoCarattere carattere;

    QString Testo(const QString &nome) const { return testi.value(nome); }
    QString Rifilato(const QString &nome) const { return testi.value(nome).trimmed(); }
    bool Spuntato(const QString &nome) const { return spunte.value(nome) == 1; }
    // The three ways a control carries the "Vari" mark.
    bool Vari(const QString &nome) const { return Testo(nome) == QLatin1String("Vari"); }
    bool IniziaVari(const QString &nome) const { return Testo(nome).startsWith(QLatin1String("Vari")); }
    bool ContieneVari(const QString &nome) const { return Testo(nome).contains(QLatin1String("Vari")); }
};

// Reads the values of the open dialog of one kind.
class FonteValoriDialogo
{
public:
    virtual ~FonteValoriDialogo() = default;
    virtual ValoriDialogo Valori() const = 0;
};

// Registers `fonte` as the open dialog of `tipo` for its lifetime (the dialog holds one).
class DialogoAperto
{
public:
    DialogoAperto(DialogoStile tipo, const FonteValoriDialogo &fonte);
    ~DialogoAperto();
    DialogoAperto(const DialogoAperto &) = delete;
    DialogoAperto &operator=(const DialogoAperto &) = delete;

private:
    DialogoStile m_tipo;
    const FonteValoriDialogo *m_precedente;
};
// The open dialog of `tipo`, or null.
const FonteValoriDialogo *DialogoApertoDi(DialogoStile tipo);

// The dialog a command kind is edited in: lines, dimension lines, surfaces, barcodes and
// text boxes have their own; every other kind uses the text dialog.
DialogoStile DialogoPerTipo(const QString &tipo);

// How a string is written: property strings write colours as plain digits and flags as
// "True"/"False"; insertion writes the text kinds' colour grouped and flags as the
// regional words where those kinds always did.
enum class FormaScrittura
{
    Proprieta,
    Inserimento
};

// The whole string of one object of kind `tipo` from the dialog, key by key; nothing when
// the kind has no builder yet. Throws ErroreQuadrel (13) when a value that must be a number
// is not one; nothing is half written.
std::optional<QString> CostruisciStringa(const QString &tipo, const ValoriDialogo &v, FormaScrittura forma);
// `stringa` with the keys of the dialog replaced, skipping those marked "Vari"; unchanged
// when the kind has no applier yet.
QString ApplicaValori(const QString &tipo, const QString &stringa, const ValoriDialogo &v);

// What one object's OK stores: `vecchia` itself when `nuova` (the string the dialog built)
// means the same, key by key (a key `vecchia` lacks reads as nothing, zero or False);
// otherwise `nuova` followed by the keys of `vecchia` that it lacks (the vertices of a list
// the dialog rewrote whole excepted), so that no key the dialog does not edit is lost.
QString UnisciStringa(const QString &vecchia, const QString &nuova);

// Sets every value of `chiave` that reads as the first one to `nuovo`, matching the stored
// text (so "Vero" is replaced as surely as "True"). A missing number or flag stays missing
// while `nuovo` means what a missing key reads as (zero or False), and is added at the end
// otherwise; a missing text key stays missing. A value that already means `nuovo` ("11" for
// "11,00") stays as it is written.
QString SostituisciChiave(const QString &stringa, const QString &chiave, const QString &nuovo);

// Two values of a key have the same meaning: Booleans in any spelling ("Vero", "True"),
// numbers in any form ("10", "10,00", "16.711.680"), other text exactly.
bool StessoValore(const QString &a, const QString &b);

// Null when `testo` may go into a command string; otherwise the message that refuses it
// (a "|" or a line break would end the value or the command's line in a file).
QString ControllaTestoComando(const QString &testo);

// A box's number written with three decimals ("0.000", regional); throws ErroreQuadrel (13),
// naming `chiave`, when the text is not a number.
QString NumeroTreDecimali(const QString &testo, const QString &chiave);

// The regional words the text dialog writes for Booleans.
QString ParolaBooleana(bool v);
// "True" or "False": the words the other dialogs write for a flag.
QString ParolaBooleanaInglese(bool v);

// A command string as a dialog writes it, key by key: "|Chiave=valore" for each, then the
// closing bar.
class ScritturaStringaComando
{
public:
    void Chiave(const QString &k, const QString &v) { m_s += QLatin1Char('|') + k + QLatin1Char('=') + v; }
    QString Fine() const { return m_s + QLatin1Char('|'); }

private:
    QString m_s;
};

// The kind that an insert caption of the model objects' table adds, or null for a caption
// that adds nothing (its opener hands that kind to the dialog's mode).
QString TipoDaTitoloInserisci(const QString &titolo);
// The kind a property caption names and whether it names several objects; null kind when
// the caption names none. The inverse of TitoloProprieta, which keeps it unambiguous.
struct TipoProprieta
{
    QString tipo;
    bool vari = false;
};
TipoProprieta TipoDaTitoloProprieta(const QString &titolo);

// The captions that name kind `tipo`, the inverse of the two readers above, so that every
// opener names the kind it edits the same way: "Proprietà Testo Selezionato", "Proprietà
// Testi Selezionati", "Inserisci Identificativo Carcassa", ...
QString TitoloProprieta(const QString &tipo, bool vari);
QString TitoloInserisci(const QString &tipo);
