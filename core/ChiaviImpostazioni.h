#pragma once
// The one table of the settings store's entries: section, key and the text used when the
// key is missing, for the program-wide defaults and for the windows' and lists' entries.

#include <QString>

// The entries of the settings store, each with the text used when the key is missing;
// every reader and writer of these entries goes through this table.
struct ChiaveImpostazione
{
    const char *sezione;     // UTF-8
    const char *chiave;      // UTF-8; for a list, the prefix of its keys
    const char *predefinito; // nullptr: the field keeps its current value
};

// The section of an entry, and its key; `indice` is appended to the key of a list entry.
QString SezioneDi(const ChiaveImpostazione &c);
QString ChiaveDi(const ChiaveImpostazione &c);
QString ChiaveDi(const ChiaveImpostazione &c, int indice);

namespace Impostazioni {
// --- Program-wide defaults (ParametriRegistro.h)
inline constexpr ChiaveImpostazione DestinazioneRelazione{"wordpr", "0", "A VIDEO"};
inline constexpr ChiaveImpostazione PercorsoCAD{"Velk-CAD", "Percorso", ""};
inline constexpr ChiaveImpostazione Comune{"Testata", "Comune", ""};
inline constexpr ChiaveImpostazione Committente{"Testata", "Committente", ""};
inline constexpr ChiaveImpostazione Mater1{"Testata", "Mater1", ""};
inline constexpr ChiaveImpostazione Mater2{"Testata", "Mater2", ""};
inline constexpr ChiaveImpostazione Oggetto{"Testata", "Oggetto", ""};
inline constexpr ChiaveImpostazione Progettista{"Testata", "Progettista", ""};
inline constexpr ChiaveImpostazione Provincia{"Testata", "Provincia", ""};
inline constexpr ChiaveImpostazione FileLogo{"Testata", "FileLogo", ""};
inline constexpr ChiaveImpostazione Indirizzo{"Testata", "Indirizzo", ""};
inline constexpr ChiaveImpostazione NumMaterialeDefault{"Materiale Default", "Numero", "1"};
inline constexpr ChiaveImpostazione ZonaNeve{"Carico Neve", "Zona", "III"};
// A new project starts at 800 m (InizializzaProgetto); an empty store brings it to 0.
inline constexpr ChiaveImpostazione Hsl{"Carico Neve", "Hsl", "0"};
inline constexpr ChiaveImpostazione GammaG1{"CoefNorm", "GammaG1", nullptr};
inline constexpr ChiaveImpostazione GammaG2{"CoefNorm", "GammaG2", nullptr};
inline constexpr ChiaveImpostazione GammaGQ{"CoefNorm", "GammaGQ", nullptr};
inline constexpr ChiaveImpostazione GammaM{"CoefNorm", "GammaM", nullptr};
// Combination factors: the key is the prefix followed by the row number (x0i1 ... x2i14).
inline constexpr ChiaveImpostazione Psi[3] = {
    {"CoefNorm", "x0i", nullptr}, {"CoefNorm", "x1i", nullptr}, {"CoefNorm", "x2i", nullptr}};
inline constexpr ChiaveImpostazione CatEdif{"CategoriaEdificio", "CatEdif", nullptr};
inline constexpr ChiaveImpostazione ZonaVento{"Carico Vento", "Zona", "4"};
inline constexpr ChiaveImpostazione ClasseRugosita{"Carico Vento", "ClasseRugosità", "D"};
inline constexpr ChiaveImpostazione DistanzaMare{"Carico Vento", "DistanzaMare", "50"};
inline constexpr ChiaveImpostazione Hedificio{"Carico Vento", "Hedificio", "4"};
inline constexpr ChiaveImpostazione Ctop{"Carico Vento", "Ctop", "1"};
inline constexpr ChiaveImpostazione Cdin{"Carico Vento", "Cdin", "1"};
inline constexpr ChiaveImpostazione Cpres{"Carico Vento", "Cpres", "0,4"};
inline constexpr ChiaveImpostazione EstensioneRelazione{"Relazione", "Estensione", ".DOC"};

// --- Windows and lists
// Placement of the project-state window, in twips: "Top", "Left", "Width", "Height" (the
// child windows' placement helpers write them); a window placed once has "Top".
inline constexpr ChiaveImpostazione StatoProgettoSopra{"frmStatoProg", "Top", ""};
inline constexpr ChiaveImpostazione StatoProgettoLarghezza{"frmStatoProg", "Width", ""};
// Side-panel windows open when the main window last closed: the key is the toggle number,
// the value "SI" or "NO".
inline constexpr ChiaveImpostazione CheckAttivi{"CheckAttivi", "", ""};
// The recent files: the key is the index (0..4) after one blank; "Descrizione" holds
// "ElencoFileRecenti" once the list has been set up.
inline constexpr ChiaveImpostazione FileRecente{"FileRecenti", " ", ""};
inline constexpr ChiaveImpostazione FileRecentiDescrizione{"FileRecenti", "Descrizione", "vuoto"};
} // namespace Impostazioni
