// The limits of the numbers of command strings.
#include "LimitiValori.h"

#include "EstraiValore.h"

#include "platform/Regionale.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Checked in this order in every string, whatever its kind; the first one out of range is the one
// reported.
const QString ChiaviConteggio[] = {
    QStringLiteral("NCar"),          QStringLiteral("NX"),    QStringLiteral("NY"),
    QStringLiteral("NRighexPagina"), QStringLiteral("nVert"), QStringLiteral("N"),
};

// The measure keys of each kind, as its renderer reads them. Kinds whose string is turned
// into a "Testo" (data fields, VAT lines, delivery rows, carcass slices) read the text's keys.
struct Misure
{
    // Checked in this order after the count keys, so the first measure out of range in this list
    // is the one reported.
    QStringList chiavi;
    bool vertici = false; // x1, y1 ... x<nVert>, y<nVert> besides
};

// Exact names are looked up first; then come the prefix rules, where "Campo Colonna" must be
// tested before the broader "Campo". The pointers returned point into function statics, so they
// stay valid after the call.
const Misure *MisureDi(const QString &tipo)
{
    static const QStringList testo = {QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("Altezza"),
                                      QStringLiteral("Angolo"), QStringLiteral("SpaceCar")};
    static const QStringList segmento = {QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("x2"),
                                         QStringLiteral("y2"), QStringLiteral("SpesCont")};
    static const Misure campo{testo};
    // A column field reads Y and DX instead of a y1.
    static const Misure colonna{{QStringLiteral("x1"), QStringLiteral("x2"), QStringLiteral("Y"), QStringLiteral("DX"),
                                 QStringLiteral("Altezza"), QStringLiteral("Angolo"), QStringLiteral("SpaceCar")}};
    static const QHash<QString, Misure> tabella = {
        {QStringLiteral("Linea"), {segmento}},
        {QStringLiteral("Cerchio"), {segmento}},
        {QStringLiteral("Arco"),
         {{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("x2"), QStringLiteral("y2"), QStringLiteral("x3"),
           QStringLiteral("y3"), QStringLiteral("SpesCont")}}},
        {QStringLiteral("Rettangolo"),
         {{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("x2"), QStringLiteral("y2"), QStringLiteral("x3"),
           QStringLiteral("y3"), QStringLiteral("x4"), QStringLiteral("y4"), QStringLiteral("SpesCont")}}},
        {QStringLiteral("Polilinea"), {{QStringLiteral("SpesCont")}, true}},
        {QStringLiteral("Superficie"), {{QStringLiteral("SpesCont")}, true}},
        {QStringLiteral("Immagine"),
         {{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("L"), QStringLiteral("H")}}},
        {QStringLiteral("Immagine Prodotto"),
         {{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("L"), QStringLiteral("H")}}},
        {QStringLiteral("Testo"), {testo}},
        {QStringLiteral("Data Stampa"), {testo}},
        {QStringLiteral("Titolo Documento"), {testo}},
        {QStringLiteral("Testo Esteso"),
         {{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("Interlinea"), QStringLiteral("Altezza"),
           QStringLiteral("Angolo"), QStringLiteral("SpaceCar")}}},
        {QStringLiteral("Quota"),
         {{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("x2"), QStringLiteral("y2"),
           QStringLiteral("DimSimbolo"), QStringLiteral("AngoloQuota"), QStringLiteral("Altezza")}}},
        {QStringLiteral("Casella di Testo"),
         {{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("L"), QStringLiteral("H"),
           QStringLiteral("Angolo"), QStringLiteral("SpaceCar"), QStringLiteral("Altezza")}}},
        {QStringLiteral("Impostazioni Righe"), {{QStringLiteral("Altezza"), QStringLiteral("SpesCont")}}},
        {QStringLiteral("Riepilogo Imponibile IVA"), {testo}},
        {QStringLiteral("Riepilogo Imposta x AliquotaIVA"), {testo}},
        {QStringLiteral("Rigo DDTMac"), {testo}},
        {QStringLiteral("IdCarcassa"), {testo}},
        {QStringLiteral("Codice a Barre"),
         {{QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("Altezza"), QStringLiteral("Angolo")}}},
        {QStringLiteral("Array Etichette"), {{QStringLiteral("DX"), QStringLiteral("DY")}}},
    };
    const auto it = tabella.constFind(tipo);
    if (it != tabella.constEnd())
        return &*it;
    // An exact match in the table wins even without ComandoValido; the prefix rules apply only to
    // valid kinds.
    if (!ComandoValido(tipo))
        return nullptr;
    if (tipo.startsWith(QLatin1String("Campo Colonna")))
        return &colonna;
    if (tipo.startsWith(QLatin1String("Campo")))
        return &campo;
    return nullptr;
}

// The first value of each key of a command string, as clsEstrai_Valore reads it: a key
// stands after a bar and its value runs to the next bar; the text after the last bar has
// no closing bar and so no value.
QHash<QString, QString> PrimiValori(const QString &specifica)
{
    QHash<QString, QString> valori;
    qsizetype inizio = specifica.indexOf(QLatin1Char('|'));
    while (inizio >= 0) {
        const qsizetype fine = specifica.indexOf(QLatin1Char('|'), inizio + 1);
        if (fine < 0)
            break;
        // For "|x1=5|Angolo|x1=9|" the result is x1 → 5. "Angolo" has no '=' and is skipped, and
        // the second x1 is not kept.
        const QStringView campo = QStringView(specifica).mid(inizio + 1, fine - inizio - 1);
        const qsizetype uguale = campo.indexOf(QLatin1Char('='));
        if (uguale >= 0) {
            const QString chiave = campo.left(uguale).toString();
            if (!valori.contains(chiave))
                valori.insert(chiave, campo.mid(uguale + 1).toString());
        }
        // The closing bar of one field opens the next, so "|a=1|b=2|" yields both keys.
        inizio = fine;
    }
    return valori;
}

std::optional<ValoreFuori> Fuori(const QHash<QString, QString> &valori, const QString &chiave, Grandezza g)
{
    const auto it = valori.constFind(chiave);
    if (it == valori.constEnd())
        return std::nullopt;
    // An absent key, or a value that NumeroValore cannot read as a number, is not reported; only a
    // number outside the range is.
    const std::optional<double> n = NumeroValore(*it);
    if (n && !NumeroNeiLimiti(*n, g))
        return ValoreFuori{chiave, *it, g};
    return std::nullopt;
}

} // namespace

bool NumeroNeiLimiti(double v, Grandezza g)
{
    if (!std::isfinite(v))
        return false;
    // The limit is inclusive. A count of 32767 passes and 32768 fails; a measure of −100000 passes
    // and −100000.5 fails.
    const double limite = g == Grandezza::Conteggio ? double(ConteggioMassimo) : MisuraMassima;
    return std::fabs(v) <= limite;
}

bool ChiaveConteggio(const QString &chiave)
{
    // An exact, case-sensitive match: "nVert" is a count key, and "nvert" is not.
    for (const QString &c : ChiaviConteggio)
        if (c == chiave)
            return true;
    return false;
}

QStringList ChiaviMisura(const QString &tipo)
{
    const Misure *m = MisureDi(tipo);
    // An empty list for kinds MisureDi does not know.
    return m ? m->chiavi : QStringList();
}

std::optional<ValoreFuori> ValoreFuoriLimiti(const QString &tipo, const QString &specifica)
{
    // The string is parsed once here, and every check below looks values up by key.
    const QHash<QString, QString> valori = PrimiValori(specifica);
    // Counts come first, for any kind, even one that has no measure table.
    for (const QString &chiave : ChiaviConteggio)
        if (auto f = Fuori(valori, chiave, Grandezza::Conteggio))
            return f;
    const Misure *m = MisureDi(tipo);
    // Unknown kinds stop after the counts.
    if (!m)
        return std::nullopt;
    for (const QString &chiave : m->chiavi)
        if (auto f = Fuori(valori, chiave, Grandezza::Misura))
            return f;
    // A text box is also checked on its corners, which may leave the range though x1, y1, L and H
    // are each within it: x1 = 90000 with L = 20000 at angle 0 puts x1+L at 110000.
    if (tipo == QLatin1String("Casella di Testo")) {
        const auto n = [&valori](const char *k) { return NumeroValore(valori.value(QString::fromLatin1(k))); };
        const auto x1 = n("x1"), y1 = n("y1"), l = n("L"), h = n("H"), a = n("Angolo");
        // Skipped when any of x1, y1, L or H is missing or not a number. A missing or unreadable
        // Angolo counts as 0.
        if (x1 && y1 && l && h)
            if (auto f = CorniceFuoriLimiti(*x1, *y1, *l, *h, a.value_or(0.0)))
                return f;
    }
    if (m->vertici) {
        // The vertices the renderer reads: nVert of them, a count already within its limit.
        // Only the vertex keys the string holds are looked at (in the renderer's order, x1, y1,
        // x2, ...), so a large nVert over a few vertices costs what the string holds.
        const std::optional<qint32> n = InteroValore(valori.value(QStringLiteral("nVert")));
        std::vector<std::pair<qint32, QString>> vertici;
        // When InteroValore gives nothing for nVert, this loop does not run and no vertex is
        // checked.
        for (auto it = valori.cbegin(); n && it != valori.cend(); ++it) {
            const QString &k = it.key();
            if (k.size() < 2 || (k[0] != QLatin1Char('x') && k[0] != QLatin1Char('y')))
                continue;
            bool ok = false;
            const qint32 i = QStringView(k).mid(1).toInt(&ok);
            // The rest of the key must be the plain decimal of an i in 1..nVert: "x01" and "x+1"
            // are not vertex keys, since QString::number(1) is "1".
            if (ok && i >= 1 && i <= *n && QString::number(i) == QStringView(k).mid(1))
                vertici.emplace_back(2 * i + (k[0] == QLatin1Char('y') ? 1 : 0), k);
        }
        // The sort key is 2i for x and 2i + 1 for y (x2 → 4, y2 → 5, x3 → 6). This replaces the
        // hash's arbitrary order with the renderer's order.
        std::sort(vertici.begin(), vertici.end());
        for (const auto &vertice : vertici)
            if (auto f = Fuori(valori, vertice.second, Grandezza::Misura))
                return f;
    }
    return std::nullopt;
}

std::optional<ValoreFuori> CorniceFuoriLimiti(double x1, double y1, double l, double h, double angolo)
{
    // The corners as the text box's renderer places them (y grows downwards).
    const double a = angolo * 3.14159265358979323846 / 180.0;
    // The far end of the top edge, turned by the angle. The y subtracts the sine because y grows
    // downwards.
    const double x2 = x1 + l * std::cos(a), y2 = y1 - l * std::sin(a);
    // The other three corners: the far top one, then the two bottom ones, offset by h along the
    // edge's normal. At angle 0 these are (x1+l, y1), (x1+l, y1+h) and (x1, y1+h).
    const double xs[] = {x2, x2 + h * std::sin(a), x1 + h * std::sin(a)};
    const double ys[] = {y2, y2 + h * std::cos(a), y1 + h * std::cos(a)};
    // The first corner, x1, y1, is not tested here. At each corner x is tested before y, and the
    // report names x1+L or y1+H whichever corner failed, with the value rounded to three decimals.
    for (int i = 0; i < 3; ++i) {
        if (!NumeroNeiLimiti(xs[i], Grandezza::Misura))
            return ValoreFuori{QStringLiteral("x1+L"), Regionale::TestoNumero(std::round(xs[i] * 1000.0) / 1000.0),
                               Grandezza::Misura};
        if (!NumeroNeiLimiti(ys[i], Grandezza::Misura))
            return ValoreFuori{QStringLiteral("y1+H"), Regionale::TestoNumero(std::round(ys[i] * 1000.0) / 1000.0),
                               Grandezza::Misura};
    }
    return std::nullopt;
}

QString DescrizioneFuoriLimiti(const ValoreFuori &fuori)
{
    // The limit shown is that of the value's kind: 32767 for a count, 100000 for a measure.
    const QString limite = fuori.grandezza == Grandezza::Conteggio ? QString::number(ConteggioMassimo)
                                                                   : QString::number(qint64(MisuraMassima));
    return QStringLiteral("Overflow: %1 supera il limite di %2.").arg(fuori.chiaveValore(), limite);
}

QString MessaggioFuoriLimiti(const QString &valore, double minimo, double massimo)
{
    return QStringLiteral("Il valore %1 è fuori dai limiti ammessi (da %2 a %3).")
        .arg(valore, Regionale::TestoNumero(minimo), Regionale::TestoNumero(massimo));
}

QString MessaggioFuoriLimiti(const QString &valore, Grandezza g)
{
    // The range is symmetric: a count reports "da -32767 a 32767".
    const double limite = g == Grandezza::Conteggio ? double(ConteggioMassimo) : MisuraMassima;
    return MessaggioFuoriLimiti(valore, -limite, limite);
}
