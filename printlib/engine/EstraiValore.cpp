// Reading and writing the keys of command strings, and the numbers, integers and booleans
// their values hold in the regional format.
#include "EstraiValore.h"

#include "platform/Regionale.h"

#include <QStringList>

#include <cmath>
#include <optional>
#include <utility>
#include <limits>

namespace {

// Where the value of `Variabile` lies in `Specifica`: start and length, or nothing.
std::optional<std::pair<qsizetype, qsizetype>> PosizioneValore(const QString &Variabile, const QString &Specifica)
{
    if (Variabile.isEmpty())
        return std::nullopt;
    qsizetype pos = -1;
    const qsizetype m = Variabile.size(), n = Specifica.size();
    if (m <= 32) {
        // A key is short: compared where its first two characters stand, in one walk.
        const QChar *s = Specifica.constData(), *k = Variabile.constData();
        for (qsizetype i = 0; i + m <= n; ++i)
            if (s[i] == k[0] && (m == 1 || s[i + 1] == k[1]) && QStringView(s + i, m) == QStringView(k, m)) {
                pos = i;
                break;
            }
    } else {
        pos = Specifica.indexOf(Variabile, 0, Qt::CaseSensitive);
    }
    if (pos < 0)
        return std::nullopt;
    // Skip the key's own bar, so the search finds the bar that closes the value.
    const qsizetype inizioRicerca = Variabile.startsWith(QLatin1Char('|')) ? pos + 1 : pos;
    const qsizetype barra = Specifica.indexOf(QLatin1Char('|'), inizioRicerca);
    const qsizetype inizioValore = pos + Variabile.size();
    // A bar inside the key itself would close the value before it starts: no value.
    if (barra < 0 || barra == pos || barra < inizioValore)
        return std::nullopt;
    return std::make_pair(inizioValore, barra - inizioValore);
}

// The white colour written with digit grouping, which reads as 16711680.
bool BiancoRaggruppato(QStringView valore)
{
    return valore == u"16.711.680" || valore == u"16 711 680";
}

} // namespace

bool ValoreAmmesso(const QString &valore)
{
    return !valore.contains(QLatin1Char('|')) && !valore.contains(QLatin1Char('\n'))
        && !valore.contains(QLatin1Char('\r'));
}

bool ScriviValoreChiave(QString &Specifica, const QString &Variabile, const QString &valore)
{
    const auto posizione = PosizioneValore(Variabile, Specifica);
    if (!posizione || !ValoreAmmesso(valore))
        return false;
    Specifica.replace(posizione->first, posizione->second, valore);
    return true;
}

QString clsEstrai_Valore(const QString &Variabile, const QString &Specifica)
{
    const auto posizione = PosizioneValore(Variabile, Specifica);
    if (!posizione)
        return QString();
    QString valore = Specifica.mid(posizione->first, posizione->second);
    if (valore.isNull())
        valore = QLatin1String("");
    if (valore == QLatin1String("Falso"))
        return QStringLiteral("False");
    if (valore == QLatin1String("Vero"))
        return QStringLiteral("True");
    if (BiancoRaggruppato(valore))
        return QStringLiteral("16711680");
    return valore;
}

std::optional<double> NumeroValore(const QString &valore)
{
    if (valore.isNull())
        return 0.0;
    return Regionale::ToNumber(valore);
}

namespace {

std::optional<qint32> Intero(const std::optional<double> &v)
{
    if (!v)
        return std::nullopt;
    // Range test before rounding to the integer type, so huge values never overflow it.
    if (*v < double(std::numeric_limits<qint32>::min()) - 0.5 || *v >= double(std::numeric_limits<qint32>::max()) + 0.5)
        return std::nullopt;
    return qint32(Regionale::ArrotondaPari(*v));
}

} // namespace

std::optional<qint32> InteroValore(const QString &valore)
{
    return Intero(NumeroValore(valore));
}

std::optional<double> NumeroChiave(const QString &Variabile, const QString &Specifica)
{
    const auto posizione = PosizioneValore(Variabile, Specifica);
    if (!posizione)
        return 0.0; // as a null value
    const QStringView valore = QStringView(Specifica).mid(posizione->first, posizione->second);
    if (BiancoRaggruppato(valore)) // as clsEstrai_Valore gives it
        return 16711680.0;
    return Regionale::ToNumber(valore);
}

std::optional<qint32> InteroChiave(const QString &Variabile, const QString &Specifica)
{
    return Intero(NumeroChiave(Variabile, Specifica));
}

std::optional<bool> BooleanoValore(const QString &valore)
{
    if (valore.isNull())
        return false;
    const QString t = valore.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<double> v = Regionale::ToNumber(t);
    if (!v)
        return std::nullopt;
    return *v != 0.0;
}

double NumeroOZero(const QString &valore)
{
    return NumeroValore(valore).value_or(0.0);
}

qint32 InteroOZero(const QString &valore)
{
    return InteroValore(valore).value_or(0);
}

bool BooleanoOFalso(const QString &valore)
{
    return BooleanoValore(valore).value_or(false);
}

const QStringList &NomiComandi()
{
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
    return NomiComandi().contains(auxCom, Qt::CaseSensitive);
}
