// The preview window's values in the library's settings: read with their defaults and
// limits, and written back as one group.
#include "ParametriFinestra.h"

#include "InterfacciaFinestra.h"

#include "platform/InteroSicuro.h"
#include "platform/Regionale.h"
#include "platform/SettingsStore.h"

#include <QStyle>
#include <QWidget>

#include <cmath>

namespace {

// Stored positions are in twips and the window works in pixels: reading divides by this, and
// writing multiplies by it, so 3000 twips become 200 px.
constexpr int TwipPerPixel = 15;

// The whole number the text starts with (sign and digits), as integer settings are read.
std::optional<qint64> NumeroIniziale(const QString &t)
{
    // Takes an optional sign and then at most twelve digits, stopping at the first non-digit, so
    // the value always fits in a qint64. " 42abc" gives 42, "1234567890123" gives 123456789012,
    // and "-" or "abc" give nothing.
    const QString s = t.trimmed();
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
        ++i;
    const qsizetype inizio = i;
    while (i < s.size() && s.at(i).isDigit() && i - inizio < 12)
        ++i;
    if (i == inizio)
        return std::nullopt;
    return s.left(i).toLongLong();
}

QString Leggi(const char *sezione, const char *chiave, const char *predefinito = "")
{
    return GetSetting(TitoloLibreria, QLatin1String(sezione), QLatin1String(chiave), QLatin1String(predefinito));
}

void LeggiIntero(int &membro, const char *sezione, const char *predefinito)
{
    // Only a leading whole number within the 16-bit signed range replaces the member. "1x" gives
    // 1, while "40000" or "no" leave the member as it was.
    const std::optional<qint64> n = NumeroIniziale(Leggi(sezione, "Attivo", predefinito));
    if (n && *n >= -32768 && *n <= 32767)
        membro = int(*n);
}

// Twips stored as a regional decimal; nothing when absent, not a number or out of reach.
std::optional<int> LeggiPosizione(const char *chiave)
{
    const std::optional<double> v = Regionale::ToNumber(Leggi("frmStampa", chiave));
    if (!v)
        return std::nullopt;
    return InteroSicuro<int>(*v / TwipPerPixel);
}

} // namespace

void LeggiParametriFinestra(ParametriFinestra &p)
{
    p.top = LeggiPosizione("Top");
    p.left = LeggiPosizione("Left");
    p.width = LeggiPosizione("Width");
    p.height = LeggiPosizione("Height");

    // The default "100" applies only when the value is absent. A stored value that does not fit a
    // short leaves ZoomSalvato unchanged.
    if (const std::optional<double> z = Regionale::ToNumber(Leggi("Zoom", "Valore", "100")))
        if (const std::optional<short> n = InteroSicuro<short>(*z))
            p.ZoomSalvato = *n;

    LeggiIntero(p.BarraStrumentiAttiva, "BarraStrumenti", "1");
    LeggiIntero(p.BarraCoordinateAttiva, "BarraCoordinate", "1");
    LeggiIntero(p.BarraComandiAttiva, "BarraComandi", "1");
    LeggiIntero(p.RighelliAttivi, "Righello", "1");
    LeggiIntero(p.DBoggettiAttivo, "DBoggetti", "0");

    // The finiteness and magnitude check keeps the scaling by 100 and the float conversion within
    // range before rounding.
    if (const std::optional<double> v = Regionale::ToNumber(Leggi("PassoGridStep", "Valore", "1"));
        v && std::isfinite(*v) && std::fabs(*v) < 1e9) {
        // Rounds to two decimals, then raises anything below 1 to 1. For example, 3.456 becomes
        // 3.46 and 0.5 becomes 1.
        const float passo = float(std::round(*v * 100.0) / 100.0);
        p.PassoGridStep = passo < 1.0f ? 1.0f : passo;
    }
    LeggiIntero(p.StepAttivo, "Step", "0");
    LeggiIntero(p.GridAttivo, "Grid", "0");
    LeggiIntero(p.OrtoAttivo, "Orto", "0");

    const QString filtro = Leggi("FiltroSelezione", "Tipo", "Inters");
    const bool noto =
        filtro == QLatin1String("Ogget") || filtro == QLatin1String("Fines") || filtro == QLatin1String("All");
    // The comparison is case-sensitive, and any other text, such as "Foo", falls back to "Inters".
    p.TipoSelezione = noto ? filtro : QStringLiteral("Inters");
}

bool SalvaParametriFinestra(const ParametriFinestra &p)
{
    // Every entry is collected first and then handed to SaveSettings in one call, whose result is
    // returned.
    QVector<SettingsStore::Voce> voci;
    const auto voce = [&voci](const char *sezione, const char *chiave, const QString &valore) {
        voci.append({QLatin1String(sezione), QLatin1String(chiave), valore});
    };
    const auto posizione = [&](const char *chiave, const std::optional<int> &px) {
        // A position without a value is left out of the write entirely. 200 px is stored as 3000
        // twips.
        if (px)
            voce("frmStampa", chiave, Regionale::TestoNumero(double(*px) * TwipPerPixel));
    };
    posizione("Top", p.top);
    posizione("Left", p.left);
    posizione("Width", p.width);
    posizione("Height", p.height);
    voce("Zoom", "Valore", QString::number(p.ZoomSalvato));
    voce("BarraStrumenti", "Attivo", QString::number(p.BarraStrumentiAttiva));
    voce("BarraCoordinate", "Attivo", QString::number(p.BarraCoordinateAttiva));
    voce("BarraComandi", "Attivo", QString::number(p.BarraComandiAttiva));
    voce("Righello", "Attivo", QString::number(p.RighelliAttivi));
    voce("DBoggetti", "Attivo", QString::number(p.DBoggettiAttivo));
    voce("PassoGridStep", "Valore", Regionale::TestoNumero(p.PassoGridStep));
    voce("Step", "Attivo", QString::number(p.StepAttivo));
    voce("Grid", "Attivo", QString::number(p.GridAttivo));
    voce("Orto", "Attivo", QString::number(p.OrtoAttivo));
    voce("FiltroSelezione", "Tipo", p.TipoSelezione);
    return SaveSettings(TitoloLibreria, voci);
}

QRect PosizionePredefinita(const QRect &schermo)
{
    // Uses integer division. A 1920x1080 screen at (0,0) gives (192,108) with size 1536x864.
    return QRect(schermo.x() + schermo.width() / 10, schermo.y() + schermo.height() / 10, schermo.width() * 8 / 10,
                 schermo.height() * 8 / 10);
}

QRect GeometriaFinestra(const ParametriFinestra &p, const QRect &schermo, const QMargins &cornice)
{
    const QRect predefinita = PosizionePredefinita(schermo);
    // Held to at least 1x1, so the bounds in `lato` always have a minimum no greater than the
    // maximum.
    const QSize spazio = schermo.size().shrunkBy(cornice).expandedTo(QSize(1, 1));
    const auto lato = [](std::optional<int> v, int predefinito, int massimo) {
        // For example, a stored width of 5000 on a 1920-wide screen with an 8-px frame on each
        // side is bounded to 1904.
        const int l = v && *v > 0 ? *v : predefinito;
        return qBound(1, l, massimo);
    };
    const int w = lato(p.width, predefinita.width(), spazio.width());
    const int h = lato(p.height, predefinita.height(), spazio.height());
    // The window's outer top-left: stored as the inside's when given.
    int x = p.left ? *p.left - cornice.left() : predefinita.x();
    int y = p.top ? *p.top - cornice.top() : predefinita.y();
    const int esternoW = w + cornice.left() + cornice.right();
    const int esternoH = h + cornice.top() + cornice.bottom();
    // Inside on the right and bottom, and above all on the left and top (the title bar).
    x = qMax(schermo.left(), qMin(x, schermo.left() + schermo.width() - esternoW));
    // The outer size never exceeds the screen, because the sides were bounded above. An outer x of
    // 1800 with an outer width of 500 on a screen from 0 to 1920 moves back to 1420.
    y = qMax(schermo.top(), qMin(y, schermo.top() + schermo.height() - esternoH));
    // Adds the frame back, so the result is the inside rectangle the caller places.
    return QRect(x + cornice.left(), y + cornice.top(), w, h);
}

QMargins CorniceStimata(const QWidget &finestra)
{
    const QStyle *stile = finestra.style();
    // Negative metrics are treated as 0. The top margin is the title bar plus one border.
    const int bordo = qMax(0, stile->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &finestra));
    const int titolo = qMax(0, stile->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &finestra));
    return QMargins(bordo, titolo + bordo, bordo, bordo);
}
