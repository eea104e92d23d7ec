// The default styles of new objects: the built-in values, and the record read from and
// written to the library's settings.
#include "StiliPredefiniti.h"

#include "clsModStampaImpl.h"

#include "platform/Regionale.h"
#include "platform/SettingsStore.h"

#include <cmath>
#include <variant>

namespace {

// Decimals kept by a value read through the two-decimal pattern.
struct DueDecimali
{
    // Marks a float member so that the variant can tell it apart from plain floats. Leggi rounds
    // these to two decimals on reading.
    float StiliPredefiniti::*membro;
};

using Membro = std::variant<short StiliPredefiniti::*, qint32 StiliPredefiniti::*, float StiliPredefiniti::*,
                            DueDecimali, bool StiliPredefiniti::*, QString StiliPredefiniti::*>;

// One settings entry: its section and key under the library's title, and the member that the value
// fills.
struct Voce
{
    const char *sezione;
    const char *chiave;
    Membro membro;
};

using S = StiliPredefiniti;

// In the order of the settings table.
const Voce voci[] = {
    {"Superfici", "Tipo_Contorno", &S::tipo_contorno_Sup},
    {"Superfici", "Spessore_Contorno", &S::spes_contorno_Sup},
    {"Superfici", "Colore_Contorno", &S::col_contorno_Sup},
    {"Superfici", "Tipo_Campitura", &S::tipo_camp_Sup},
    {"Superfici", "Colore_Campitura", &S::col_camp_Sup},
    {"Linee", "Tipo_Linea", &S::tipo_Linea},
    {"Linee", "Spessore_Linea", &S::spes_Linea},
    {"Linee", "Colore_Linea", &S::col_Linea},
    {"Testo", "Carattere", &S::CarattereTesto_gen},
    {"Testo", "Dimensione", &S::DimensTesto_gen},
    {"Testo", "Grassetto", &S::BoldTesto_gen},
    {"Testo", "Corsivo", &S::CorsivoTesto_gen},
    {"Testo", "Barrato", &S::BarratoTesto_gen},
    {"Testo", "Sottolineato", &S::SottolineatoTesto_gen},
    {"Testo", "Colore", &S::ColoreTesto_gen},
    {"Testo", "Opaco", &S::OpacoTesto_gen},
    {"Testo", "Colore_Opaco", &S::ColoreOpacoTesto_gen},
    {"TxtQuota", "Carattere", &S::CarattereTxtQuota_gen},
    {"TxtQuota", "Dimensione", &S::DimensTxtQuota_gen},
    {"TxtQuota", "Grassetto", &S::BoldTxtQuota_gen},
    {"TxtQuota", "Corsivo", &S::CorsivoTxtQuota_gen},
    {"TxtQuota", "Barrato", &S::BarratoTxtQuota_gen},
    {"TxtQuota", "Sottolineato", &S::SottolineatoTxtQuota_gen},
    {"TxtQuota", "Colore", &S::ColoreTxtQuota_gen},
    {"Quote", "Simbolo", &S::SimboloQuota_gen},
    {"Quote", "DimSimbolo", &S::DimSimboloQuota_gen},
    {"Quote", "Colore", &S::colQuota_gen},
    {"CasellaTesto", "Carattere", &S::CarattereTxtCasellaTesto_gen},
    {"CasellaTesto", "Dimensione", &S::DimensTxtCasellaTesto_gen},
    {"CasellaTesto", "Grassetto", &S::BoldTxtCasellaTesto_gen},
    {"CasellaTesto", "Corsivo", &S::CorsivoTxtCasellaTesto_gen},
    {"CasellaTesto", "Barrato", &S::BarratoTxtCasellaTesto_gen},
    {"CasellaTesto", "Sottolineato", &S::SottolineatoTxtCasellaTesto_gen},
    {"CasellaTesto", "Colore", &S::ColoreTxtCasellaTesto_gen},
    {"CasellaTesto", "Opaco", &S::OpacoCasellaTesto_gen},
    {"CasellaTesto", "Colore_Opaco", &S::ColoreOpacoCasellaTesto_gen},
    {"CasellaTesto", "Angolo", DueDecimali{&S::angoloCasellaTesto_gen}},
    {"CasellaTesto", "nCar", &S::nCarCasellaTesto_gen},
    {"CasellaTesto", "SpaceCar", DueDecimali{&S::SpaceCarCasellaTesto_gen}},
    {"CasellaTesto", "Allineamento", &S::AllineamentoCasellaTesto_gen},
    {"CasellaTesto", "BordoSup", &S::bordoSupCasellaTesto_gen},
    {"CasellaTesto", "BordoInf", &S::bordoInfCasellaTesto_gen},
    {"CasellaTesto", "BordoSx", &S::bordoSxCasellaTesto_gen},
    {"CasellaTesto", "BordoDx", &S::bordoDxCasellaTesto_gen},
};

// The number the text starts with (sign and digits), as integer settings are read.
std::optional<qint64> NumeroIniziale(const QString &t)
{
    // Reads an optional sign and then the digits, stopping at the first non-digit: " 42px" gives
    // 42, "-7.5" gives -7, and "abc" or "-" give nothing.
    const QString s = t.trimmed();
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
        ++i;
    const qsizetype cifre = i;
    // At most 12 digits are taken, so the value always fits in qint64. The range checks in Leggi
    // then decide whether it fits the member; "70000" is refused for a short.
    while (i < s.size() && s.at(i).isDigit() && i - cifre < 12)
        ++i;
    if (i == cifre)
        return std::nullopt;
    return s.left(i).toLongLong();
}

std::optional<float> Decimale(const QString &t)
{
    // Parsed with Regionale's number rules. Infinite values, NaN and values beyond float's range
    // are refused, so the cast to float cannot overflow.
    const std::optional<double> v = Regionale::ToNumber(t);
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 3.4e38)
        return std::nullopt;
    return float(*v);
}

void Leggi(StiliPredefiniti &s, const Voce &v, const QString &t)
{
    // Dispatches on the member's type. A text that fails to parse or is out of range leaves the
    // member as it was, so the value already there stays.
    std::visit(
        [&](auto m) {
            using M = decltype(m);
            if constexpr (std::is_same_v<M, QString S::*>) {
                s.*m = t;
            } else if constexpr (std::is_same_v<M, bool S::*>) {
                // Accepts Vero/Falso and True/False in any case and with blanks around them; any
                // other text leaves the flag unchanged.
                const QString b = t.trimmed();
                if (b.compare(QLatin1String("Vero"), Qt::CaseInsensitive) == 0
                    || b.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                    s.*m = true;
                else if (b.compare(QLatin1String("Falso"), Qt::CaseInsensitive) == 0
                         || b.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                    s.*m = false;
            } else if constexpr (std::is_same_v<M, float S::*>) {
                if (const auto f = Decimale(t))
                    s.*m = *f;
            } else if constexpr (std::is_same_v<M, DueDecimali>) {
                // Rounds through double to two decimals: 1.237 gives 123.7, which rounds to 124,
                // giving 1.24.
                if (const auto f = Decimale(t))
                    s.*(m.membro) = float(std::round(double(*f) * 100.0) / 100.0);
            } else if constexpr (std::is_same_v<M, short S::*>) {
                // Out-of-range values are ignored, not wrapped: 40000 leaves the member as it was.
                if (const auto n = NumeroIniziale(t); n && *n >= -32768 && *n <= 32767)
                    s.*m = short(*n);
            } else {
                // The remaining alternative is the qint32 member, checked against the full 32-bit
                // range.
                if (const auto n = NumeroIniziale(t); n && *n >= -2147483648LL && *n <= 2147483647LL)
                    s.*m = qint32(*n);
            }
        },
        v.membro);
}

QString Scrivi(const StiliPredefiniti &s, const Voce &v)
{
    return std::visit(
        [&](auto m) -> QString {
            using M = decltype(m);
            // The reverse of Leggi. Booleans are always written as Vero/Falso, floats through
            // Regionale, and integers in plain decimal. Two-decimal members are written as they
            // stand, because rounding happens only on reading.
            if constexpr (std::is_same_v<M, QString S::*>)
                return s.*m;
            else if constexpr (std::is_same_v<M, bool S::*>)
                return s.*m ? QStringLiteral("Vero") : QStringLiteral("Falso");
            else if constexpr (std::is_same_v<M, float S::*>)
                return Regionale::TestoNumero(s.*m);
            else if constexpr (std::is_same_v<M, DueDecimali>)
                return Regionale::TestoNumero(s.*(m.membro));
            else
                return QString::number(s.*m);
        },
        v.membro);
}

} // namespace

void LeggiStiliImpostazioni(StiliPredefiniti &stili)
{
    for (const Voce &v : voci) {
        // An empty text skips the entry, so the member keeps its current value.
        const QString t = GetSetting(TitoloLibreria, QLatin1String(v.sezione), QLatin1String(v.chiave));
        if (!t.isEmpty())
            Leggi(stili, v, t);
    }
}

bool SalvaStiliImpostazioni(const StiliPredefiniti &stili, const QString &gruppo)
{
    QStringList sezioni;
    // Testo Esteso shares the Testo section, and Quota writes two sections. An unknown group
    // returns false without writing anything.
    if (gruppo == QLatin1String("Superfici") || gruppo == QLatin1String("Linee"))
        sezioni = {gruppo};
    else if (gruppo == QLatin1String("Testo") || gruppo == QLatin1String("Testo Esteso"))
        sezioni = {QStringLiteral("Testo")};
    else if (gruppo == QLatin1String("Quota"))
        sezioni = {QStringLiteral("TxtQuota"), QStringLiteral("Quote")};
    else if (gruppo == QLatin1String("Casella di Testo"))
        sezioni = {QStringLiteral("CasellaTesto")};
    else
        return false;
    // Collects the chosen sections' entries in table order and saves them in one call; the result
    // is whatever SaveSettings reports.
    QVector<SettingsStore::Voce> scritte;
    for (const Voce &v : voci)
        if (sezioni.contains(QLatin1String(v.sezione)))
            scritte.append({QLatin1String(v.sezione), QLatin1String(v.chiave), Scrivi(stili, v)});
    return SaveSettings(TitoloLibreria, scritte);
}

StiliPredefiniti &clsModStampa::Impl::Stili()
{
    // On first use the built-in values are set, then the stored ones are laid over them.
    // RinnovaStili clears the flag, so the next call repeats both steps.
    if (!stiliPronti) {
        stili->InizializzaVarDis();
        LeggiStiliImpostazioni(*stili);
        stiliPronti = true;
    }
    return *stili;
}
