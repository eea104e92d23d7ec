#pragma once
// The editing verbs of the designer on the selected commands of a page: "Cancella",
// "Sposta", "Copia", "Stira", "Ruota", "Specchio". Each family of kinds has its own step,
// and the designer runs the eight steps in a fixed order with the same verb. A verb
// rewrites the values it changes inside the command string ("x1=20,000" -> "x1=25,000"),
// never rebuilding the string; copies and mirror images are appended unselected.

#include "ClsPagina.h"
#include "clsModStampa.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The families, in the order the designer calls them.
enum class FamigliaModifica
{
    SupRetCerch,
    PolArcLin,
    Testi,
    TestiEstesi,
    Immagini,
    Quote,
    CaselleTesto,
    ObjModel
};

// The families in the order the designer runs them.
const QList<FamigliaModifica> &FamiglieModifica();

// The one family that edits and opens the properties of a kind, given the model-object
// names the host registered: a kind of the library stays in its own family whatever the
// host registers under the same name; a registered name that is no kind of the library is
// a model object. Nothing for a kind no family handles ("New Page", "Immagine Prodotto"
// when unregistered).
std::optional<FamigliaModifica> FamigliaDelTipo(const QString &tipo, const QStringList &tipiModello);

// The kinds of a family, in the order it handles them: every kind exactly once, so that
// each object is handled by one family once. For the model objects, the registered names
// (trimmed) in registration order, without repeats and without the library's own kinds.
QStringList TipiDellaFamiglia(FamigliaModifica famiglia, const QStringList &tipiModello);

// Appends a new command to the page (false when it cannot); the class passes its own
// AggiungiClasseComando, which records only in record mode.
using AggiungiComando = std::function<bool(const QString &tipo, const QString &specifica)>;

// Applies `verbo` to the selected commands of `famiglia` on `pagina`. `tipiModello` are the
// registered model-object names, in registration order (only ObjModel reads them). A verb
// name outside the six does nothing. A point whose keys are missing or not numbers is
// left as it is. A verb that would write a value beyond the limits of LimitiValori into any
// command it rewrites or appends changes nothing and returns the description of that value.
std::optional<QString> EseguiModificaFamiglia(ClsPagina &pagina, FamigliaModifica famiglia, const QString &verbo,
                                              const PuntiModifica &punti, const QStringList &tipiModello,
                                              const AggiungiComando &aggiungi);

// The eight families in order, as the designer runs a verb: all of them, or, when any
// result would leave the limits, none (the description of the first such value).
std::optional<QString> EseguiModificaPagina(ClsPagina &pagina, const QString &verbo, const PuntiModifica &punti,
                                            const QStringList &tipiModello, const AggiungiComando &aggiungi);

// What EseguiModificaPagina would refuse, without changing the page: the description of the
// first value beyond the limits that the verb would write; nothing when it stays within them.
std::optional<QString> ModificaFuoriLimiti(const ClsPagina &pagina, const QString &verbo, const PuntiModifica &punti,
                                           const QStringList &tipiModello);
