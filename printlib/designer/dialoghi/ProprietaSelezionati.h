#pragma once
// The properties verb: the style dialog of each kind that has selected objects on a page,
// filled with their values ("Vari" where they differ). The dialogs apply on OK.

#include <QString>
#include <QStringList>

#include <functional>

class clsModStampa;
class QWidget;

// Opens, kind by kind in the designer's order (registered model types last), the dialog of the commands of page `pagina`
// whose state is "Selezionato"; objects of one kind are edited together. Returns how many
// dialogs were opened.
int ApriProprietaSelezionati(clsModStampa &cls, qint32 pagina, QWidget *parent = nullptr);

// The properties of the first command of `pagina` with this kind and string: it alone is
// selected while its dialog is open and nothing is selected afterwards. Every kind opens its
// own dialog, model objects included; false, with nothing shown, for a kind that has none.
bool ApriProprietaOggetto(clsModStampa &cls, qint32 pagina, const QString &tipo, const QString &specifica,
                          QWidget *parent = nullptr);

// Whether a key differs in meaning between the strings, held against the first.
bool ChiaveVaria(const QStringList &stringhe, const QString &chiave);
// Whether any of `chiavi` differs (a group: the font, the borders).
bool GruppoVaria(const QStringList &stringhe, const QStringList &chiavi);

// Openers that take over a family: each gets the kind, its selected strings and the caption.
// Unset, the built-in openers of the line and dimension-line dialogs are used.
using ApriProprietaEsterna = std::function<void(clsModStampa &, const QString &tipo, const QStringList &stringhe,
                                                const QString &titolo, QWidget *parent)>;
void RegistraProprietaLinee(ApriProprietaEsterna f);
void RegistraProprietaQuote(ApriProprietaEsterna f);
