// A box's text read into a number within its quantity's domain, or the refusal that names
// the box.
#include "LetturaCasella.h"

#include <QRegularExpression>
#include <cmath>
#include <charconv>

namespace {

// The point form, whole: "[sign]digits[.digits][E|D[sign]digits]", blanks around it;
// a number too large for a double reads as ±infinity.
std::optional<double> NumeroPunto(const QString &testo)
{
    static const QRegularExpression forma(
        QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[EeDd][+-]?[0-9]+)?$"));
    QString t = testo.trimmed();
    if (!forma.match(t).hasMatch())
        return std::nullopt;
    for (QChar &c : t)
        if (c == QLatin1Char('D') || c == QLatin1Char('d') || c == QLatin1Char('E'))
            c = QLatin1Char('e');
    if (t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    const QByteArray s = t.toLatin1();
    double v = 0;
    const auto [fine, errore] = std::from_chars(s.constData(), s.constData() + s.size(), v);
    if (errore == std::errc::result_out_of_range) {
        // Beyond a double: ±infinity, refused as out of limits; below its least value, 0.
        const bool piccolo = s.contains("e-");
        const bool negativo = s.startsWith('-');
        return piccolo ? 0.0 : negativo ? -HUGE_VAL : HUGE_VAL;
    }
    if (errore != std::errc() || fine != s.constData() + s.size())
        return std::nullopt;
    return v;
}

// In the regional form a point only groups the digits of the integer part as thousands are
// grouped: one to three digits (the first not 0), then groups of exactly three, the decimal
// comma after them. "1.000" and "1.049,91" hold such groups; "0.9", "4.5", "1.00", "1.0000",
// "0.900", ".5" and "1,000.5" are a point form pasted into the box, never a number ten or a
// thousand times larger. A text without a point passes to the number reading as it is.
bool PuntiSoloMigliaia(const QString &testo)
{
    static const QRegularExpression gruppi(
        QStringLiteral("^[+-]?[1-9][0-9]{0,2}(?:\\.[0-9]{3})+(?:[^.0-9][^.]*)?$"));
    const QString t = testo.trimmed();
    return !t.contains(QLatin1Char('.')) || gruppi.match(t).hasMatch();
}

} // namespace

QString MessaggioFormato(const QString &nome)
{
    return QStringLiteral("Inserire ") + nome + QStringLiteral(" con formato numerico corretto");
}

LetturaCasella LeggiCasella(const QString &testo, const QString &nome, const Dominio &dominio, SeVuota vuota,
                            FormaNumero forma)
{
    LetturaCasella l;
    if (vuota == SeVuota::Zero && testo.trimmed().isEmpty())
        l.m_letto = 0.0;
    else if (forma == FormaNumero::Punto)
        l.m_letto = NumeroPunto(testo);
    else if (PuntiSoloMigliaia(testo))
        l.m_letto = NumeroCasella(testo);
    if (!l.m_letto) {
        l.m_esito = LetturaCasella::Esito::NonNumero;
        l.m_rifiuto = MessaggioFormato(nome);
    } else if (!NelDominio(*l.m_letto, dominio)) {
        l.m_esito = LetturaCasella::Esito::FuoriDominio;
        l.m_rifiuto = MessaggioFuoriLimiti(nome, dominio);
    } else {
        l.m_esito = LetturaCasella::Esito::Letto;
        l.m_numero = NumeroControllato(*l.m_letto);
    }
    return l;
}
