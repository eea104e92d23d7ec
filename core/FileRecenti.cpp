// The list of recently used project files in the settings store, most recent first, and
// its captions for the project menu.
#include "FileRecenti.h"

#include "ChiaviImpostazioni.h"
#include "Finestre.h"
#include "ModOrvantoSL.h"
#include "Programma.h"
#include "platform/SettingsStore.h"

namespace {

namespace I = Impostazioni;

const QString kSezione = SezioneDi(I::FileRecente);

QString chiave(int i)
{
    return ChiaveDi(I::FileRecente, i);
}

} // namespace

void InizializzaFileRecenti()
{
    const ChiaveImpostazione &descrizione = I::FileRecentiDescrizione;
    if (GetSetting(TitoloProgramma, kSezione, ChiaveDi(descrizione), QString::fromUtf8(descrizione.predefinito))
        == QLatin1String("ElencoFileRecenti"))
        return;
    // One write of the settings file for the whole section.
    QVector<SettingsStore::Voce> voci;
    for (int i = 0; i < 5; ++i)
        voci.append({kSezione, chiave(i), QString()});
    voci.append({kSezione, ChiaveDi(descrizione), QStringLiteral("ElencoFileRecenti")});
    SaveSettings(TitoloProgramma, voci);
}

void AggiornaMenuFileRecenti()
{
    for (int i = 0; i < 5; ++i) {
        const QString percorso = GetSetting(TitoloProgramma, kSezione, chiave(i));
        if (!percorso.isEmpty())
            Prog.ElencoRecenti[i] = percorso;
    }
    Finestre().AggiornaMenuRecenti();
}

QString DidascaliaFileRecente(int i)
{
    const QString percorso = GetSetting(TitoloProgramma, kSezione, chiave(i));
    return percorso.isEmpty() ? QString() : QStringLiteral("&%1 %2").arg(i + 1).arg(percorso);
}

void AggiungiFileRecente(const QString &percorso)
{
    QVector<QString> &elenco = Prog.ElencoRecenti;
    int trovato = -1;
    for (int i = 0; i < 5; ++i)
        if (elenco[i] == percorso) {
            trovato = i;
            break;
        }
    const int da = trovato >= 0 ? trovato - 1 : 3;
    for (int k = da; k >= 0; --k)
        elenco[k + 1] = elenco[k];
    elenco[0] = percorso;
    // The entries that changed, with one write of the settings file; a file opened again
    // from the top of the list writes nothing.
    QVector<SettingsStore::Voce> voci;
    for (int i = 0; i < 5; ++i)
        if (!elenco[i].isEmpty() && GetSetting(TitoloProgramma, kSezione, chiave(i)) != elenco[i])
            voci.append({kSezione, chiave(i), elenco[i]});
    if (!voci.isEmpty())
        SaveSettings(TitoloProgramma, voci);
    AggiornaMenuFileRecenti();
}
