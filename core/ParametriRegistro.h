#pragma once
// Program-wide defaults kept in the settings store: report header and type, CAD path,
// default steel, snow and wind site data, partial and combination factors, building
// category. They become the defaults of every new project.

// Copies the stored defaults into the project record, then applies the range checks.
// A stored text that does not convert leaves its field as it was.
void Leggi_Parametri_Registro_Generali();
// Writes the record's current values back, with one write of the settings file, and
// corrects the snow values in the record. Returns false when the settings store could
// not be written: then the user has been told and the store is unchanged.
bool Salva_Parametri_Registro_Generali();

// The entries of the program-wide defaults in the settings store, each with the text used
// when the key is missing; every reader and writer of these entries goes through this table.
struct ChiaveImpostazione
{
    const char *sezione;     // UTF-8
    const char *chiave;      // UTF-8
    const char *predefinito; // nullptr: the field keeps its current value
};

namespace Impostazioni {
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
} // namespace Impostazioni
