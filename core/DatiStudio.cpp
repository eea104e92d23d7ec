// The studio data read from the settings section "Studio" into the project record; a
// missing entry gives an empty text.
#include "DatiStudio.h"

#include "ModOrvantoSL.h"
#include "Programma.h"
#include "platform/SettingsStore.h"

void Leggi_DatiStudio()
{
    DatiStudio &s = Prog.Studio;
    auto leggi = [](const char *chiave) {
        return GetSetting(TitoloProgramma, SezioneStudio, QString::fromLatin1(chiave), QString());
    };
    s.Nome = leggi("Nome");
    s.Cognome = leggi("Cognome");
    s.Indirizzo = leggi("Indirizzo");
    s.Citta = leggi("Citta");
    s.Telefono = leggi("Telefono");
    s.PartitaIva = leggi("PartitaIva");
}
