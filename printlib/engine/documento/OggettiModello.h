#pragma once
// Model objects: the field lists the host registered, the guards of an insertion, what the
// insertion dialog of each kind shows, and the designer's list of model objects.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ClsOggettiModello;

// The non-empty fields of every registration named exactly `tipo`, in registration order.
QStringList CampiOggettoModello(const QList<ClsOggettiModello> &tipi, const QString &tipo);

// Why `tipo` may not be inserted (empty when it may): column fields and row settings need a
// one-page template, label arrays and row settings come once per page.
QString RifiutoObjModel(const QString &tipo, int pagine, bool giaSullaPagina);
// Whether the kind may stand only once on a page.
bool ObjModelUnicoPerPagina(const QString &tipo);

// What the insertion dialog of a kind shows.
struct InserimentoObjModel
{
    enum class Dialogo
    {
        Testo,
        CodBarre,
        Linea
    };
    enum class Lista
    {
        Nessuna,
        Combo1,
        Combo2,
        Combo4
    };
    enum class Posizione
    {
        Punto,
        Colonna,
        Nessuna
    };
    Dialogo dialogo = Dialogo::Testo;
    QString titolo;                 // the caption, "Inserisci ..."
    QString testo;                  // what Text1 reads
    bool promptGrigio = true;       // Text1 locked on light grey; otherwise plain
    bool testoModificabile = false; // a plain Text1 the user edits (else disabled)
    QString etichetta;              // Label12 (lblCampiCS for the account kinds); empty leaves it
    Lista lista = Lista::Nessuna;
    Posizione posizione = Posizione::Punto;
};
// The settings of kind `tipo`; nothing for a kind that has no insertion dialog.
std::optional<InserimentoObjModel> PreparaInserimentoObjModel(const QString &tipo);

// The entries of the designer's model-object list.
QStringList VociListaObjModel(const QList<ClsOggettiModello> &tipi, const QString &tipoDocumento);

// What a double click on an entry of that list does.
enum class AzioneVoceModello
{
    ChiediSelezione,
    Nessuna,
    Chiudi,
    AvviaComando,
    AggiungiSubito
};
AzioneVoceModello AzioneVoceListaObjModel(const QString &voce);

// The refusal of an insertion into a document without pages.
QString MessaggioSenzaPagine(const QString &tipoDocumento);
