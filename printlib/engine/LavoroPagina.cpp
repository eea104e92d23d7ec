// How much a page draws, counted before drawing it.
#include "LavoroPagina.h"

#include "EstraiValore.h"
#include "LimitiValori.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Sums and products stop here: far beyond any limit, and never an overflow.
constexpr qint64 Saturazione = std::numeric_limits<qint64>::max() / 4;

// Every count reaching here is already at most Saturazione, a quarter of the qint64 range, so a +
// b cannot overflow; the min only caps it. Saturazione + 5 gives Saturazione, so a saturated total
// stays saturated through later sums.
qint64 Somma(qint64 a, qint64 b)
{
    return std::min(Saturazione, a + b);
}

// Caps the product at Saturazione instead of multiplying past it. The test divides rather than
// multiplies, so it cannot overflow itself: with b = 4 and a just above Saturazione / 4, the
// result is Saturazione.
qint64 Prodotto(qint64 a, qint64 b)
{
    // A zero on either side gives 0 at once, which also keeps the division by b below from
    // dividing by zero.
    if (a == 0 || b == 0)
        return 0;
    return a > Saturazione / b ? Saturazione : a * b;
}

// Whatever NumeroOZero gives for the key's value, a non-finite one is made 0 here, so the
// comparisons and the floor in the copy counts see only finite numbers.
double Numero(const QString &s, const QString &chiave)
{
    const double v = NumeroOZero(clsEstrai_Valore(chiave, s));
    return std::isfinite(v) ? v : 0.0;
}

// Clamped to ±ConteggioMassimo: a count written as 1000000000 reads 32767, so the loops and
// products below stay bounded.
qint32 Conteggio(const QString &s, const QString &chiave)
{
    return std::clamp(InteroOZero(clsEstrai_Valore(chiave, s)), -ConteggioMassimo, ConteggioMassimo);
}

// The text kinds whose NCar cuts the characters drawn. Testo Esteso reads the same |Testo= key,
// but its NCar sets a line width instead (see ElementiOggetto).
bool TestoSemplice(const QString &tipo)
{
    return tipo == QLatin1String("Testo") || tipo == QLatin1String("Data Stampa")
        || tipo == QLatin1String("Titolo Documento");
}

// Characters a text-like object draws, each one on its own when SpaceCar is above 0.
qint64 Caratteri(const QString &tipo, const QString &s)
{
    const qint32 nCar = Conteggio(s, QStringLiteral("|NCar="));
    if (TestoSemplice(tipo) || tipo == QLatin1String("Testo Esteso")) {
        const qint64 n = clsEstrai_Valore(QStringLiteral("|Testo="), s).size();
        // An NCar below 1 leaves the text uncut. A Testo with 50 characters and NCar=10 counts 10,
        // while a Testo Esteso counts all 50.
        return nCar >= 1 && TestoSemplice(tipo) ? std::min<qint64>(n, nCar) : n;
    }
    if (tipo == QLatin1String("Casella di Testo")) {
        const qint64 n = clsEstrai_Valore(QStringLiteral("|Valore="), s).size();
        return nCar >= 1 ? std::min<qint64>(n, nCar) : n;
    }
    // Placeholders: their name, brackets and the VAT line's prefix, padded to NCar.
    if (tipo.startsWith(QLatin1String("Campo")) || tipo.startsWith(QLatin1String("Riepilogo"))
        || tipo.trimmed() == QLatin1String("Rigo DDTMac")) {
        qint64 nome = 0;
        for (const char *chiave : {"|Campo=", "|IVA=", "|Rigo="})
            nome = std::max<qint64>(nome, clsEstrai_Valore(QLatin1String(chiave), s).size());
        // The longest of the three names plus 8, or NCar when larger: a 12-character |Campo= with
        // NCar=5 gives 20, and with NCar=30 gives 30.
        return std::max<qint64>(nCar, nome + 8);
    }
    // A fixed 20, whatever its string holds.
    if (tipo.trimmed() == QLatin1String("IdCarcassa"))
        return 20;
    // Any other kind draws no characters of its own.
    return 0;
}

} // namespace

int PuntiMossiInCopia(const QString &tipo, const QString &specifica)
{
    // These kinds give 0: the array's loop in ElementiComando skips them, and ElementiOggetto
    // still counts them as 1.
    if (!ComandoValido(tipo) || tipo.startsWith(QLatin1String("Campo Colonna")) || tipo == QLatin1String("New Page")
        || tipo == QLatin1String("Array Etichette") || tipo == QLatin1String("Impostazioni Righe")
        || tipo == QLatin1String("CheckBox") || tipo == QLatin1String("RadioButton"))
        return 0;
    if (tipo == QLatin1String("Linea") || tipo == QLatin1String("Cerchio"))
        return 2;
    // A dimension line moves both measured points, so a copy keeps its length and direction.
    if (tipo == QLatin1String("Quota"))
        return 2;
    if (tipo == QLatin1String("Arco"))
        return 3;
    if (tipo == QLatin1String("Rettangolo"))
        return 4;
    // A missing or negative nVert gives 0, so a polygon without vertices is not copied. An nVert
    // above 32767 is clamped to 32767 by Conteggio.
    if (tipo == QLatin1String("Superficie") || tipo == QLatin1String("Polilinea"))
        return std::max(0, Conteggio(specifica, QStringLiteral("|nVert=")));
    // Any other valid kind is anchored by one point, x1, y1.
    return 1;
}

CopieSulFoglio CopieDiUnOggetto(qint32 nx, double dx, qint32 ny, double dy, double minX, double minY,
                                const QSizeF &foglioMm)
{
    // One axis at a time: the copies whose offset keeps the first point within limite, twice the
    // sheet. For n = 10, passo = 50, minimo = 10 and a 210 mm width, (420 − 10) / 50 = 8.2,
    // floored to 8, plus 1 gives 9 copies, not 10.
    const auto sulFoglio = [](qint32 n, double passo, double minimo, double limite) -> qint64 {
        // An object that already starts beyond twice the sheet has no copy on this axis, whatever
        // n is.
        if (minimo > limite)
            return 0;
        if (passo <= 0.0)
            return 1;
        // The min with n keeps the count at most n, however negative minimo is; n is at most
        // ConteggioMassimo, so the cast holds.
        return qint64(std::min(double(n), std::floor((limite - minimo) / passo) + 1.0));
    };
    return {sulFoglio(nx, dx, minX, 2.0 * foglioMm.width()), sulFoglio(ny, dy, minY, 2.0 * foglioMm.height())};
}

bool RigaSulFoglio(double y, const QSizeF &foglioMm)
{
    // Both signs count. On a 297 mm sheet the limit is 594: a row at y = −500 is counted, and one
    // at 700 is not.
    return std::fabs(y) <= 2.0 * foglioMm.height();
}

qint64 ElementiOggetto(const QString &tipo, const QString &specifica)
{
    // An object that an array does not move (0 points) still draws 1 element.
    qint64 n = std::max(1, PuntiMossiInCopia(tipo, specifica));
    const qint64 caratteri = Caratteri(tipo, specifica);
    // Without SpaceCar, a Testo Esteso of 300 characters with NCar=60 gives 1 + 300 / 60 = 6. A
    // plain text stays 1 element, whatever its length.
    if (caratteri > 0) {
        if (Numero(specifica, QStringLiteral("|SpaceCar=")) > 0.0)
            n = Somma(n, caratteri);
        else if (tipo == QLatin1String("Testo Esteso"))
            // One text per line: at most a line per NCar characters, and one per line break.
            n = Somma(n, caratteri / std::max(1, Conteggio(specifica, QStringLiteral("|NCar="))));
    }
    return n;
}

qint64 ElementiComando(const ClsComandi &comando, const QList<ClsComandi> &pagina, const QSizeF &foglioMm)
{
    const QString &tipo = comando.NomeComando;
    const QString &s = comando.StringaComando;
    // The array's own string gives NX, NY, DX and DY, which are applied to every command of the
    // page that it copies. The array and any other arrays give 0 from PuntiMossiInCopia and add
    // nothing.
    if (tipo == QLatin1String("Array Etichette")) {
        // An NX or NY below 1 reads 1, and a negative pitch reads 0: the ranges that
        // CopieDiUnOggetto expects.
        const qint32 nx = std::max(1, Conteggio(s, QStringLiteral("|NX=")));
        const qint32 ny = std::max(1, Conteggio(s, QStringLiteral("|NY=")));
        const double dx = std::max(0.0, Numero(s, QStringLiteral("|DX=")));
        const double dy = std::max(0.0, Numero(s, QStringLiteral("|DY=")));
        qint64 totale = 0;
        for (const ClsComandi &c : pagina) {
            const int p = PuntiMossiInCopia(c.NomeComando, c.StringaComando);
            if (p <= 0)
                continue;
            // The smallest x and the smallest y are taken apart, so they may come from different
            // points of the object.
            double minX = std::numeric_limits<double>::max(), minY = std::numeric_limits<double>::max();
            for (int k = 1; k <= p; ++k) {
                minX = std::min(minX, Numero(c.StringaComando, QStringLiteral("|x%1=").arg(k)));
                minY = std::min(minY, Numero(c.StringaComando, QStringLiteral("|y%1=").arg(k)));
            }
            const CopieSulFoglio copie = CopieDiUnOggetto(nx, dx, ny, dy, minX, minY, foglioMm);
            // Each copy draws its object's elements in full. 9 × 4 copies of a 20-character Testo
            // with SpaceCar give 36 × 21 = 756.
            totale = Somma(totale, Prodotto(copie.totale(), ElementiOggetto(c.NomeComando, c.StringaComando)));
        }
        return totale;
    }
    if (tipo == QLatin1String("Impostazioni Righe")) {
        // An NRighexPagina below 1 leaves the row loop empty, so no rows are counted.
        const qint32 n = Conteggio(s, QStringLiteral("|NRighexPagina="));
        const double h = Numero(s, QStringLiteral("|Altezza="));
        const bool orizzontali = clsEstrai_Valore(QStringLiteral("|Linee Orizzontali="), s) == QLatin1String("SI");
        const bool verticali = clsEstrai_Valore(QStringLiteral("|Linee Verticali="), s) == QLatin1String("SI");
        qint64 totale = 0;
        for (const ClsComandi &c : pagina) {
            if (!c.NomeComando.startsWith(QLatin1String("Campo Colonna")))
                continue;
            const double y0 = Numero(c.StringaComando, QStringLiteral("|Y="));
            qint64 righe = 0;
            // Row i sits at y0 + i·h. The loop runs at most 32767 times per column field, since n
            // is clamped.
            for (qint32 i = 1; i <= n; ++i)
                righe += RigaSulFoglio(y0 + i * h, foglioMm);
            // Each row repeats the field's own elements, plus 1 for a horizontal line and 2 for
            // vertical ones: a field of 8 elements with both gives 11.
            const qint64 perRiga =
                Somma(ElementiOggetto(c.NomeComando, c.StringaComando), (orizzontali ? 1 : 0) + (verticali ? 2 : 0));
            totale = Somma(totale, Prodotto(righe, perRiga));
        }
        // The grid counts at least 1 itself, even when the page has no column field.
        return std::max<qint64>(1, totale);
    }
    return ElementiOggetto(tipo, s);
}

std::optional<PaginaTroppoGrande> LavoroOltreIlLimite(const QList<ClsComandi> &pagina, const QSizeF &foglioMm)
{
    PaginaTroppoGrande r;
    for (const ClsComandi &c : pagina) {
        // Each command is measured against the whole page, so two arrays on one page each count
        // every copied object.
        const qint64 n = ElementiComando(c, pagina, foglioMm);
        r.elementi = Somma(r.elementi, n);
        // A strict >, so on a tie the first command keeps the blame.
        if (n > r.elementiComando) {
            r.elementiComando = n;
            r.comando = c;
        }
    }
    // A page exactly at LavoroPaginaMassimo is still drawn; only a total above it gives a result.
    if (r.elementi <= LavoroPaginaMassimo)
        return std::nullopt;
    return r;
}

QString DescrizionePaginaTroppoGrande(qint32 pagina, const PaginaTroppoGrande &p)
{
    const auto numero = [](qint64 n) {
        // A saturated count would print a meaningless huge number, so it is told in words instead.
        return n >= Saturazione ? QStringLiteral("oltre un miliardo di") : QString::number(n);
    };
    return QStringLiteral("Pagina %1 non disegnata: disegnerebbe %2 elementi, oltre il limite di %3 per pagina.\n"
                          "Ne chiede %4 il comando %5:\n%6")
        .arg(pagina)
        .arg(numero(p.elementi))
        .arg(LavoroPaginaMassimo)
        .arg(numero(p.elementiComando))
        .arg(p.comando.NomeComando, p.comando.StringaComando);
}
