// What the project's snow and wind loads were computed with, as the project file keeps it.
#include "CalcoloNeveVentoFile.h"

#include <QByteArrayView>
#include <QRegularExpression>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <optional>

#include "DominiValori.h"

namespace {

// The prefix both the writer and the reader rely on; InizioTestoCalcoloNeveVento tests only this,
// so a text with the prefix and a malformed rest still counts as meant to be one.
const QString Inizio = QStringLiteral("Carichi calcolati con: ");
// Parts are joined with this and split on it again; neither part's format holds "; ", so splitting
// gives back the parts written.
const QString Separatore = QStringLiteral("; ");

// A single as the shortest text that reads back as the same single; "?" when not known.
QString Numero(std::optional<float> v)
{
    if (!v)
        return QStringLiteral("?");
    // std::to_chars for a float with no format gives the shortest text that reads back as the same
    // value, e.g. 500 as "500" and 0.1f as "0.1"; 32 characters hold any float.
    char testo[32];
    const auto r = std::to_chars(testo, testo + sizeof testo, *v);
    return QString::fromLatin1(testo, r.ptr - testo);
}

// The check of a load: its description and its value, as registered (and the parameters
// kept with them, when given).
QString Controllo(const QString &descrizione, float carico, const QString &parametri = QString())
{
    // The newlines keep the fields apart, so a character moved between description and parameters
    // changes the bytes checked.
    QByteArray dati = descrizione.toUtf8() + '\n' + Numero(carico).toLatin1();
    if (!parametri.isEmpty())
        dati += '\n' + parametri.toUtf8();
    // qChecksum gives a 16-bit value, written as four upper-case hex digits padded with zeros
    // (0x00F as "000F"), the form the reader's patterns require.
    return QStringLiteral("%1").arg(qChecksum(QByteArrayView(dati)), 4, 16, QLatin1Char('0')).toUpper();
}

bool NeveNota(const ModOrvantoSL::ValoriCalcolo &c)
{
    // One known snow value is enough for the part; the other is then written as "?".
    return c.altitudineNeve || c.inclinazioneNeve;
}

// A number of the text: the shortest form of a single, or "?"; a text that is neither gives
// nothing in `letto`, false in `ok`.
struct Letto
{
    bool ok = false;
    std::optional<float> valore;
};
Letto LeggiNumero(const QString &testo)
{
    if (testo == QLatin1String("?"))
        return {true, std::nullopt};
    const QByteArray b = testo.toLatin1();
    float v = 0;
    const auto r = std::from_chars(b.constData(), b.constData() + b.size(), v);
    // The whole text must be the number: a parse error, trailing characters, or an infinite or NaN
    // value is refused.
    if (r.ec != std::errc() || r.ptr != b.constData() + b.size() || !std::isfinite(v))
        return {};
    return {true, v};
}

} // namespace

CarichiDelCalcolo CarichiDelProgetto(const ModOrvantoSL &p)
{
    // With no snow parameters the check covers only each load's description and value.
    return {p.DescrCaricoNeve, p.CaricoNeve, p.DescrCaricoVento, p.CaricoVento, QString()};
}

bool InizioTestoCalcoloNeveVento(const QString &testo)
{
    return testo.startsWith(Inizio);
}

QString TestoCalcoloNeveVento(const ModOrvantoSL &p)
{
    return TestoCalcoloNeveVento(p.CalcoloNeveVento, CarichiDelProgetto(p));
}

QString TestoCalcoloNeveVento(const ModOrvantoSL::ValoriCalcolo &c, const CarichiDelCalcolo &p)
{
    QStringList parti;
    if (NeveNota(c))
        parti << QStringLiteral("neve Hsl=") + Numero(c.altitudineNeve) + QStringLiteral(" alfa=")
                + Numero(c.inclinazioneNeve) + QStringLiteral(" #")
                + Controllo(p.descrizioneNeve, p.caricoNeve, p.parametriNeve);
    if (c.altitudineVento)
        parti << QStringLiteral("vento Hsl=") + Numero(c.altitudineVento) + QStringLiteral(" #")
                + Controllo(p.descrizioneVento, p.caricoVento);
    // With nothing known the text stays empty, as files that do not use this record leave it.
    return parti.isEmpty() ? QString() : Inizio + parti.join(Separatore);
}

LetturaCalcoloNeveVento LeggiTestoCalcoloNeveVento(const QString &testo, const ModOrvantoSL &p)
{
    return LeggiTestoCalcoloNeveVento(testo, CarichiDelProgetto(p));
}

LetturaCalcoloNeveVento LeggiTestoCalcoloNeveVento(const QString &testo, const CarichiDelCalcolo &p)
{
    LetturaCalcoloNeveVento l;
    if (testo.isEmpty())
        return l;
    // Clears values an earlier part may already have set, so an error never comes with partial
    // values.
    const auto rifiuta = [&](const QString &perche) {
        l.valori = {};
        l.errore = QStringLiteral("valori di calcolo dei carichi da neve e da vento \"%1\": %2").arg(testo, perche);
        return l;
    };
    if (!testo.startsWith(Inizio))
        return rifiuta(QStringLiteral("testo non previsto"));
    static const QRegularExpression neve(QStringLiteral("^neve Hsl=([^ ]+) alfa=([^ ]+) #([0-9A-F]{4})$"));
    static const QRegularExpression vento(QStringLiteral("^vento Hsl=([^ ]+) #([0-9A-F]{4})$"));
    const QStringList parti = testo.mid(Inizio.size()).split(Separatore);
    // A prefix with nothing after it gives one empty part, which matches neither pattern and is
    // refused below.
    if (parti.size() > 2)
        return rifiuta(QStringLiteral("testo non previsto"));
    bool neveLetta = false, ventoLetto = false;
    for (const QString &parte : parti) {
        const auto n = neve.match(parte);
        const auto v = vento.match(parte);
        // The snow's part first, each at most once.
        if (n.hasMatch() && !neveLetta && !ventoLetto) {
            neveLetta = true;
            const Letto a = LeggiNumero(n.captured(1)), i = LeggiNumero(n.captured(2));
            // Both values "?" is refused: the writer writes a snow part only when at least one of
            // its values is known.
            if (!a.ok || !i.ok || (!a.valore && !i.valore))
                return rifiuta(QStringLiteral("numero non previsto"));
            if (a.valore && !NelDominio(*a.valore, Domini::Altitudine))
                return rifiuta(QStringLiteral("altitudine fuori dai limiti: ") + TestoLimiti(Domini::Altitudine));
            if (i.valore && !NelDominio(*i.valore, Domini::InclinazioneSolaio))
                return rifiuta(QStringLiteral("inclinazione fuori dai limiti: ")
                               + TestoLimiti(Domini::InclinazioneSolaio));
            // Said of the snow load it was written with, and of no other.
            if (n.captured(3) == Controllo(p.descrizioneNeve, p.caricoNeve, p.parametriNeve)) {
                l.valori.altitudineNeve = a.valore;
                l.valori.inclinazioneNeve = i.valore;
            }
        } else if (v.hasMatch() && !ventoLetto) {
            ventoLetto = true;
            const Letto a = LeggiNumero(v.captured(1));
            // "?" is refused for the wind, whose part is written only with a known altitude.
            if (!a.ok || !a.valore)
                return rifiuta(QStringLiteral("numero non previsto"));
            if (!NelDominio(*a.valore, Domini::Altitudine))
                return rifiuta(QStringLiteral("altitudine fuori dai limiti: ") + TestoLimiti(Domini::Altitudine));
            if (v.captured(2) == Controllo(p.descrizioneVento, p.caricoVento))
                l.valori.altitudineVento = a.valore;
        } else {
            return rifiuta(QStringLiteral("testo non previsto"));
        }
    }
    return l;
}
