// Conversions the archive cards share between their boxes and the archive's fields: the
// number a text begins with, and numbers written as the archive receives them.
#include "TestiScheda.h"

#include <cmath>
#include <limits>

#include "core/LetturaCasella.h"
#include "platform/Regionale.h"

double NumeroIniziale(const QString &testo)
{
    // Blanks are dropped before scanning, so "1 2.5" reads as 12.5.
    QString s;
    for (const QChar c : testo)
        if (!c.isSpace())
            s += c;
    int i = 0;
    const int n = int(s.size());
    auto cifre = [&] {
        const int inizio = i;
        // Only ASCII digits count; any other digit ends the number.
        while (i < n && s[i].isDigit() && s[i].unicode() < 128)
            ++i;
        return i - inizio;
    };
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    int conta = cifre();
    // Digits on either side of the point count together, so ".5" and "5." both read as numbers.
    if (i < n && s[i] == QLatin1Char('.')) {
        ++i;
        conta += cifre();
    }
    // A sign or a point with no digit gives 0.
    if (conta == 0)
        return 0;
    int fine = i;
    // An exponent counts only when digits follow it.
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            ++i;
        if (cifre() > 0)
            fine = i;
    }
    bool ok = false;
    // Only the scanned prefix is converted: "12,5" stops at the comma, so "12" gives 12. A failed
    // or non-finite conversion gives 0.
    const double v = s.left(fine).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

QString TestoNumericoArchivio(double valore)
{
    // 'G' writes the exponent in capitals, as in "1.2E-05".
    const QString testo = QString::number(valore, 'G', 15);
    return valore < 0 ? testo : QLatin1Char(' ') + testo;
}

std::optional<QString> ConvertiPerArchivio(const QString &testoCasella)
{
    // Bounds spanning every finite double, with an empty third value.
    static constexpr Dominio Finito{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), ""};
    const LetturaCasella l = LeggiCasella(testoCasella, QString(), Finito);
    // An unreadable box gives no value rather than a number.
    if (!l)
        return std::nullopt;
    return TestoNumericoArchivio(l->valore());
}

QString TestoCampo(const QVariant &valore)
{
    if (!valore.isValid() || valore.isNull())
        return {};
    switch (valore.typeId()) {
    case QMetaType::Double: return Regionale::TestoNumero(valore.toDouble());
    case QMetaType::Float: return Regionale::TestoNumero(valore.toFloat());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    // Every integer width goes through qint64 before regional formatting.
    case QMetaType::UShort: return Regionale::TestoNumero(valore.toLongLong());
    // Texts and any other type use QVariant's own text.
    default: return valore.toString();
    }
}

QString TestoConSegno(qint64 valore)
{
    return valore < 0 ? QString::number(valore) : QLatin1Char(' ') + QString::number(valore);
}
