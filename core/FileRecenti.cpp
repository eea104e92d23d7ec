#include "FileRecenti.h"

#include "Finestre.h"
#include "ModOrvantoSL.h"
#include "Programma.h"
#include "platform/SettingsStore.h"

namespace {

const QString kSezione = QStringLiteral("FileRecenti");

QString chiave(int i)
{
    return QStringLiteral(" %1").arg(i); // the index with one leading blank
}

} // namespace

void InizializzaFileRecenti()
{
    if (GetSetting(TitoloProgramma, kSezione, QStringLiteral("Descrizione"), QStringLiteral("vuoto"))
        == QLatin1String("ElencoFileRecenti"))
        return;
    for (int i = 0; i < 5; ++i)
        SaveSetting(TitoloProgramma, kSezione, chiave(i), QString());
    SaveSetting(TitoloProgramma, kSezione, QStringLiteral("Descrizione"), QStringLiteral("ElencoFileRecenti"));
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
    for (int i = 0; i < 5; ++i)
        if (!elenco[i].isEmpty())
            SaveSetting(TitoloProgramma, kSezione, chiave(i), elenco[i]);
    AggiornaMenuFileRecenti();
}
