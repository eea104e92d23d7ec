// Reading and writing the keys of command strings, and the numbers, integers and booleans
// their values hold in the regional format.
#include "EstraiValore.h"

#include "platform/Regionale.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <limits>

namespace {

// Per-thread running totals, never reset here: each thread sees only the characters it scanned
// while looking up keys and the command characters it reported as drawn.
thread_local qint64 caratteriLetti = 0;
thread_local qint64 caratteriDisegnati = 0;

// Where the value of `Variabile` lies in `Specifica`: start and length, or nothing.
std::optional<std::pair<qsizetype, qsizetype>> PosizioneValore(const QString &Variabile, const QString &Specifica)
{
    // An empty key matches nothing, so it never yields a value.
    if (Variabile.isEmpty())
        return std::nullopt;
    qsizetype pos = -1;
    const qsizetype m = Variabile.size(), n = Specifica.size();
    // Each candidate position is tested on the first character, then the second, before the full
    // comparison; with m of at least 2 and i + m <= n, s[i + 1] is always in range.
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
    // A missing key counts the whole string as read.
    if (pos < 0) {
        ContaCaratteriLetti(n);
        return std::nullopt;
    }
    // Skip the key's own bar, so the search finds the bar that closes the value.
    const qsizetype inizioRicerca = Variabile.startsWith(QLatin1Char('|')) ? pos + 1 : pos;
    // Example: key "|x1=" in "a=1|x1=5|" is found at 3, the search starts at 4 and meets the bar
    // at 8, so the value starts at 7 with length 1 and 9 characters count as read.
    const qsizetype barra = Specifica.indexOf(QLatin1Char('|'), inizioRicerca);
    const qsizetype inizioValore = pos + Variabile.size();
    ContaCaratteriLetti(barra < 0 ? n : barra + 1);
    // A bar inside the key itself would close the value before it starts: no value.
    if (barra < 0 || barra == pos || barra < inizioValore)
        return std::nullopt;
    return std::make_pair(inizioValore, barra - inizioValore);
}

// The white colour written with digit grouping, which reads as 16711680.
bool BiancoRaggruppato(QStringView valore)
{
    // Only these two exact spellings are recognised; other grouped numbers pass through unchanged.
    return valore == u"16.711.680" || valore == u"16 711 680";
}

} // namespace

qint64 CaratteriLetti()
{
    return caratteriLetti;
}

void ContaCaratteriLetti(qint64 n)
{
    caratteriLetti += n;
}

qint64 CaratteriComandiDisegnati()
{
    return caratteriDisegnati;
}

void ContaComandoDisegnato(qint64 n)
{
    caratteriDisegnati += n;
}

// Reads keys such as "x12" as vertex 12 on axis x: one to five digits with no leading zero;
// anything else gives 0 and leaves asse untouched.
qint32 IndiceVertice(QStringView chiave, char &asse)
{
    if (chiave.size() < 2 || chiave.size() > 6 || (chiave[0] != QLatin1Char('x') && chiave[0] != QLatin1Char('y'))
        || chiave[1] == QLatin1Char('0'))
        return 0;
    qint32 k = 0;
    for (const QChar c : chiave.mid(1)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        k = k * 10 + (c.unicode() - '0');
    }
    asse = chiave[0] == QLatin1Char('x') ? 'x' : 'y';
    return k;
}

// Gives one entry per vertex 1..n found, sorted by index, holding where its first x value and
// first y value lie; later repeats of the same key are ignored.
QList<VerticeComando> VerticiComando(const QString &specifica, qint32 n)
{
    QList<VerticeComando> vertici;
    QHash<qint32, qsizetype> dove;
    PerOgniCampoComando(specifica, [&](QStringView chiave, QStringView valore, qsizetype inizio) {
        char asse = 0;
        const qint32 k = IndiceVertice(chiave, asse);
        if (k < 1 || k > n)
            return;
        // dove maps a vertex index to its slot in vertici, so x and y keys appearing in any order
        // meet in the same entry.
        auto i = dove.constFind(k);
        if (i == dove.constEnd()) {
            i = dove.insert(k, vertici.size());
            vertici.append(VerticeComando{k});
        }
        VerticeComando &v = vertici[*i];
        if (asse == 'x' && v.inizioX < 0) {
            v.inizioX = inizio;
            v.lunghezzaX = valore.size();
        } else if (asse == 'y' && v.inizioY < 0) {
            v.inizioY = inizio;
            v.lunghezzaY = valore.size();
        }
    });
    std::sort(vertici.begin(), vertici.end(),
              [](const VerticeComando &a, const VerticeComando &b) { return a.k < b.k; });
    return vertici;
}

// Gives exactly n points (none for n below 1), indexed by vertex; a coordinate that is missing or
// unreadable stays 0.
QList<QPointF> VerticiOZero(const QString &specifica, qint32 n)
{
    QList<QPointF> punti(qMax<qint32>(0, n));
    for (const VerticeComando &v : VerticiComando(specifica, n)) {
        QPointF &p = punti[v.k - 1];
        if (v.inizioX >= 0)
            p.setX(NumeroOZero(specifica.mid(v.inizioX, v.lunghezzaX)));
        if (v.inizioY >= 0)
            p.setY(NumeroOZero(specifica.mid(v.inizioY, v.lunghezzaY)));
    }
    return punti;
}

// Gaps are not kept to size: a run of missing vertices before a found one adds a single (0,0), as
// does any run after the last. Example: n = 5 with only vertices 1 and 4 gives p1, (0,0), p4,
// (0,0).
QList<QPointF> PuntiPoligono(const QString &specifica, qint32 n, std::pair<QString, QString> *illeggibile)
{
    QList<QPointF> punti;
    if (n < 1)
        return punti;
    const QList<VerticeComando> vertici = VerticiComando(specifica, n);
    // Each vertex adds at most two points, plus one trailing gap point.
    punti.reserve(vertici.size() * 2 + 1);
    bool letto = true;
    // A missing coordinate reads as 0. With illeggibile given, the first unreadable one records
    // its key, such as "|y3=", and its raw text, and later reads return 0 until the whole result
    // is discarded.
    const auto numero = [&](qsizetype inizio, qsizetype lunghezza, char asse, qint32 k) {
        if (inizio < 0 || !letto)
            return 0.0;
        const QStringView valore = QStringView(specifica).mid(inizio, lunghezza);
        const std::optional<double> v =
            BiancoRaggruppato(valore) ? std::optional<double>(16711680.0) : Regionale::ToNumber(valore);
        if (v)
            return *v;
        if (illeggibile) {
            letto = false;
            *illeggibile = {QStringLiteral("|%1%2=").arg(QLatin1Char(asse)).arg(k), valore.toString()};
        }
        return 0.0;
    };
    qint32 atteso = 1;
    for (const VerticeComando &v : vertici) {
        if (v.k > atteso)
            punti.append(QPointF(0.0, 0.0));
        punti.append(QPointF(numero(v.inizioX, v.lunghezzaX, 'x', v.k), numero(v.inizioY, v.lunghezzaY, 'y', v.k)));
        // An unreadable value empties the result; without illeggibile letto stays true and the
        // value simply counts as 0.
        if (!letto)
            return {};
        atteso = v.k + 1;
    }
    if (atteso <= n)
        punti.append(QPointF(0.0, 0.0));
    return punti;
}

// A bar would close the value early and a line break would split the stored command, so either
// makes the value unwritable.
bool ValoreAmmesso(const QString &valore)
{
    return !valore.contains(QLatin1Char('|')) && !valore.contains(QLatin1Char('\n'))
        && !valore.contains(QLatin1Char('\r'));
}

// Replaces the value in place, leaving key and bars; false, with Specifica unchanged, when the key
// is absent or the value is not allowed.
bool ScriviValoreChiave(QString &Specifica, const QString &Variabile, const QString &valore)
{
    const auto posizione = PosizioneValore(Variabile, Specifica);
    if (!posizione || !ValoreAmmesso(valore))
        return false;
    Specifica.replace(posizione->first, posizione->second, valore);
    return true;
}

bool RinominaChiave(QString &Specifica, const QString &Variabile, const QString &nuovaChiave, const QString &valore)
{
    const auto posizione = PosizioneValore(Variabile, Specifica);
    // An '=' in the new key would make the rewritten field read back under a different key.
    if (!posizione || !ValoreAmmesso(valore) || !ValoreAmmesso(nuovaChiave) || nuovaChiave.contains(QLatin1Char('=')))
        return false;
    // The key's own text lies just before its value: its bar stays, the rest is written anew.
    const qsizetype chiave = posizione->first - Variabile.size() + (Variabile.startsWith(QLatin1Char('|')) ? 1 : 0);
    // Example: key "|x1=" with its value at 7 in "a=1|x1=5|" starts at 4; replacing those 4
    // characters with "x2=9" gives "a=1|x2=9|".
    Specifica.replace(chiave, posizione->first + posizione->second - chiave, nuovaChiave + QLatin1Char('=') + valore);
    return true;
}

// Gives a null string when the key is absent, otherwise the value with "Falso" and "Vero" turned
// into "False" and "True" and the grouped white into "16711680".
QString clsEstrai_Valore(const QString &Variabile, const QString &Specifica)
{
    const auto posizione = PosizioneValore(Variabile, Specifica);
    if (!posizione)
        return QString();
    QString valore = Specifica.mid(posizione->first, posizione->second);
    // A present but empty value is made non-null, so callers can tell it from an absent key.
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
    // A null value, such as an absent key read through clsEstrai_Valore, gives 0; nothing comes
    // back only when Regionale::ToNumber rejects the text.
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
    // Example: 2147483647.4 passes the range test and 2147483647.5 is rejected, so the rounded
    // result always fits qint32.
    return qint32(Regionale::ArrotondaPari(*v));
}

} // namespace

std::optional<qint32> InteroValore(const QString &valore)
{
    return Intero(NumeroValore(valore));
}

// An absent key gives 0, not nothing; the grouped white is matched on the raw text before any
// regional parsing.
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

// Null reads false; otherwise trimmed "True" or "False" in any case, then any number, nonzero
// meaning true; other text gives nothing.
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

// These three variants turn an unreadable value into 0 or false, so callers cannot tell it from a
// real zero.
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

// The fixed vocabulary of command kinds, built once on first use.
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
    // Case matters and no blanks are trimmed: "linea" or "Linea " is not a command.
    return NomiComandi().contains(auxCom, Qt::CaseSensitive);
}
