// Reading and writing the keys of command strings, and the numbers, integers and booleans
// their values hold in the regional format.
#include "EstraiValore.h"

#include "IndiceComando.h"

#include "platform/Regionale.h"

#include <limits>
#include <optional>
#include <utility>

namespace {

// `Variabile` as a key the index answers: "|key=" with no bar or '=' in the key itself.
std::optional<QStringView> ChiaveSemplice(const QString &Variabile)
{
    const qsizetype n = Variabile.size();
    const char16_t *d = reinterpret_cast<const char16_t *>(Variabile.constData());
    if (n < 3 || d[0] != u'|' || d[n - 1] != u'=')
        return std::nullopt;
    for (qsizetype i = 1; i < n - 1; ++i)
        if (d[i] == u'|' || d[i] == u'=')
            return std::nullopt;
    return QStringView(d + 1, n - 2);
}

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
    if (pos < 0) {
        ContaCaratteriLetti(n);
        return std::nullopt;
    }
    // Skip the key's own bar, so the search finds the bar that closes the value.
    const qsizetype inizioRicerca = Variabile.startsWith(QLatin1Char('|')) ? pos + 1 : pos;
    const qsizetype barra = Specifica.indexOf(QLatin1Char('|'), inizioRicerca);
    const qsizetype inizioValore = pos + Variabile.size();
    ContaCaratteriLetti(barra < 0 ? n : barra + 1);
    // A bar inside the key itself would close the value before it starts: no value.
    if (barra < 0 || barra == pos || barra < inizioValore)
        return std::nullopt;
    return std::make_pair(inizioValore, barra - inizioValore);
}

} // namespace

bool ValoreAmmesso(const QString &valore)
{
    return !valore.contains(QLatin1Char('|')) && !valore.contains(QLatin1Char('\n'))
        && !valore.contains(QLatin1Char('\r'));
}

namespace {

// A string read changed is written whole before it is written to.
void ScriviLetto(QString &Specifica)
{
    if (const LetturaComando *l = LetturaDi(Specifica); l && !l->Invariata())
        Specifica = l->Testo();
}

// The value of `Variabile` as the reading in force reads `Specifica`: nothing when none is in
// force; a null string for a missing key.
std::optional<QString> ValoreLetto(const QString &Variabile, const QString &Specifica, QString *scritto)
{
    const LetturaComando::Stato *st = StatoDi(Specifica);
    if (!st)
        return std::nullopt;
    if (const std::optional<QStringView> chiave = ChiaveSemplice(Variabile)) {
        const std::optional<QString> v = st->Valore(*chiave);
        if (!v)
            return QString();
        return v->isNull() ? QString(QLatin1String("")) : *v;
    }
    // A key the index does not answer (a bar or '=' inside it): the string as read is walked.
    if (!st->Invariata())
        *scritto = st->proprietario->Testo();
    return std::nullopt;
}

} // namespace

bool ScriviValoreChiave(QString &Specifica, const QString &Variabile, const QString &valore)
{
    ScriviLetto(Specifica);
    const auto posizione = PosizioneValore(Variabile, Specifica);
    if (!posizione || !ValoreAmmesso(valore))
        return false;
    Specifica.replace(posizione->first, posizione->second, valore);
    return true;
}

bool RinominaChiave(QString &Specifica, const QString &Variabile, const QString &nuovaChiave, const QString &valore)
{
    ScriviLetto(Specifica);
    const auto posizione = PosizioneValore(Variabile, Specifica);
    if (!posizione || !ValoreAmmesso(valore) || !ValoreAmmesso(nuovaChiave) || nuovaChiave.contains(QLatin1Char('=')))
        return false;
    // The key's own text lies just before its value: its bar stays, the rest is written anew.
    const qsizetype chiave = posizione->first - Variabile.size() + (Variabile.startsWith(QLatin1Char('|')) ? 1 : 0);
    Specifica.replace(chiave, posizione->first + posizione->second - chiave, nuovaChiave + QLatin1Char('=') + valore);
    return true;
}

QString clsEstrai_Valore(const QString &Variabile, const QString &Specifica)
{
    QString valore;
    QString scritto;
    if (std::optional<QString> letto = ValoreLetto(Variabile, Specifica, &scritto)) {
        if (letto->isNull())
            return QString();
        valore = *letto;
    } else {
        const QString &testo = scritto.isNull() ? Specifica : scritto;
        const auto posizione = PosizioneValore(Variabile, testo);
        if (!posizione)
            return QString();
        valore = testo.mid(posizione->first, posizione->second);
        if (valore.isNull())
            valore = QLatin1String("");
    }
    return ValoreComeLetto(valore);
}

QString ValoreComeLetto(const QString &valore)
{
    if (valore == QLatin1String("Falso"))
        return QStringLiteral("False");
    if (valore == QLatin1String("Vero"))
        return QStringLiteral("True");
    if (BiancoRaggruppato(valore))
        return QStringLiteral("16711680");
    return valore;
}

std::optional<double> NumeroLetto(QStringView valore)
{
    if (BiancoRaggruppato(valore))
        return 16711680.0;
    return Regionale::ToNumber(valore);
}

std::optional<double> NumeroValore(const QString &valore)
{
    if (valore.isNull())
        return 0.0;
    return NumeroLetto(valore);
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
    // Read as it stands: the value is read where it lies.
    if (const LetturaComando::Stato *st = StatoDi(Specifica); st && st->Invariata())
        if (const std::optional<QStringView> chiave = ChiaveSemplice(Variabile)) {
            const std::optional<QStringView> valore = st->ValoreInPosto(*chiave);
            if (!valore)
                return 0.0; // as a null value
            return NumeroLetto(*valore);
        }
    QString scritto;
    const std::optional<QString> letto = ValoreLetto(Variabile, Specifica, &scritto);
    if (letto && letto->isNull())
        return 0.0; // as a null value
    QStringView valore;
    if (letto) {
        valore = *letto;
    } else {
        const QString &testo = scritto.isNull() ? Specifica : scritto;
        const auto posizione = PosizioneValore(Variabile, testo);
        if (!posizione)
            return 0.0; // as a null value
        valore = QStringView(testo).mid(posizione->first, posizione->second);
    }
    return NumeroLetto(valore); // the white grouped as clsEstrai_Valore gives it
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
