// The vocabulary of command kinds.
#include "NomiComandi.h"

#include <QSet>

// Built once, on the first call, as a function-local static. Each call returns a reference to the
// same list.
const QStringList &NomiComandi()
{
    // Matching is exact and case-sensitive, so spelling and spaces in these names must match the
    // command text.
    static const QStringList nomi = {
        QStringLiteral("Linea"),
        QStringLiteral("Polilinea"),
        QStringLiteral("Cerchio"),
        QStringLiteral("Arco"),
        QStringLiteral("Testo"),
        QStringLiteral("Testo Esteso"),
        QStringLiteral("Superficie"),
        QStringLiteral("Rettangolo"),
        QStringLiteral("Immagine"),
        QStringLiteral("Immagine Prodotto"),
        QStringLiteral("Quota"),
        QStringLiteral("New Page"),
        QStringLiteral("Data Stampa"),
        QStringLiteral("Titolo Documento"),
        QStringLiteral("Campo Azienda"),
        QStringLiteral("Campo Cliente"),
        QStringLiteral("Campo Utente"),
        QStringLiteral("Campo Tecnico"),
        QStringLiteral("Campo Parrocchia"),
        QStringLiteral("Campo Pratica"),
        QStringLiteral("Campo Testata"),
        QStringLiteral("Campo Titolare"),
        QStringLiteral("Campo Fornitore"),
        QStringLiteral("Campo Prodotto Magazzino"),
        QStringLiteral("Campo Pagine"),
        QStringLiteral("Campo Documento"),
        QStringLiteral("Campo Colonna"),
        QStringLiteral("Campo Commessa"),
        QStringLiteral("Impostazioni Righe"),
        QStringLiteral("Array Etichette"),
        QStringLiteral("Riepilogo Imponibile IVA"),
        QStringLiteral("Riepilogo Imposta x AliquotaIVA"),
        QStringLiteral("Codice a Barre"),
        QStringLiteral("Rigo DDTMac"),
        QStringLiteral("IdCarcassa"),
        QStringLiteral("Campo Aziende di Provenienza"),
        QStringLiteral("Campo Colonna AttMac"),
        QStringLiteral("Campo Colonna RegVet"),
        QStringLiteral("Campo Richiedente Macellazione"),
        QStringLiteral("Campo Bovino"),
        QStringLiteral("Campo Equino"),
        QStringLiteral("Campo Animali"),
        QStringLiteral("Campo Tecnici"),
        QStringLiteral("Campo Partita Suini"),
        QStringLiteral("Campo Partita Ovi-Caprini"),
        QStringLiteral("Campo Partita Struzzi"),
        QStringLiteral("Campo Suini"),
        QStringLiteral("Campo Ovini"),
        QStringLiteral("Campo Ovi-Caprini"),
        QStringLiteral("Campo Struzzi"),
        QStringLiteral("Campo Conti"),
        QStringLiteral("Campo SottoConti"),
        QStringLiteral("Campo Bilancio"),
        QStringLiteral("Casella di Testo"),
        QStringLiteral("CheckBox"),
        QStringLiteral("RadioButton"),
    };
    return nomi;
}

bool ComandoValido(const QString &auxCom)
{
    // Asked for each command of a page, and more than once: a look-up, not a walk of the list.
    static const QSet<QString> nomi(NomiComandi().cbegin(), NomiComandi().cend());
    // A null or empty QString matches no name.
    return nomi.contains(auxCom);
}
