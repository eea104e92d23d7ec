// The designer's selection on a page (pick, window, crossing, stretch, all), and the clipboard
// text of the selected commands read back as commands.
#include "SelezioneOggetti.h"

#include "EstraiValore.h"
#include "FacciaBarreEAN.h"
#include "LimitiValori.h"
#include "ModificaOggettiEstensione.h"
#include "ModuloFunzioniGeometria.h"
#include "UPCEAN.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>

using namespace ModuloFunzioniGeometria;

namespace {

// A command counts as selected exactly when its StatoComando equals this word: Marca sets it, the
// selection routines skip commands already holding it, NumeroSelezionati and TestoAppunti read it,
// and AnnullaSelezione clears it.
const QString Selezionato = QStringLiteral("Selezionato");

// The key is searched with its leading bar and trailing equals sign, so asking for "x1" reads
// "|x1=" and cannot match the tail of a longer key such as "|Nx1=".
double Num(const QString &s, const QString &chiave)
{
    return NumeroOZero(clsEstrai_Valore(QLatin1Char('|') + chiave + QLatin1Char('='), s));
}

QString Testo(const QString &s, const QString &chiave)
{
    return clsEstrai_Valore(QLatin1Char('|') + chiave + QLatin1Char('='), s);
}

// Point j of a command comes from the keys xj and yj: j = 2 reads "|x2=" and "|y2=", both narrowed
// to float.
Punto P(const QString &s, int j)
{
    return {float(Num(s, QStringLiteral("x%1").arg(j))), float(Num(s, QStringLiteral("y%1").arg(j)))};
}

bool Bloccato(const ClsComandi &c)
{
    return c.StringaComando.contains(QLatin1String("Copyright"));
}

// Kinds drawn as a placeholder rather than their own text; any kind beginning with "Campo", the
// column fields included, belongs here.
bool ComeCampo(const QString &t)
{
    return t.startsWith(QLatin1String("Campo")) || t == QLatin1String("Riepilogo Imponibile IVA")
        || t == QLatin1String("Riepilogo Imposta x AliquotaIVA") || t == QLatin1String("Codice a Barre")
        || t == QLatin1String("IdCarcassa") || t == QLatin1String("Rigo DDTMac");
}

// Kinds whose shown text is their "Testo" value as stored, which is how TestoMostrato treats them.
bool TestoSemplice(const QString &t)
{
    return t == QLatin1String("Testo") || t == QLatin1String("Testo Esteso") || t == QLatin1String("Data Stampa")
        || t == QLatin1String("Titolo Documento");
}

// The points of a command with vertices; none for other kinds.
QList<Punto> Vertici(const QString &t, const QString &s)
{
    // The vertex count comes from the kind: nVert for polylines and surfaces (a negative count
    // taken as zero), four for a rectangle, two for a line or a dimension, and zero for every
    // other kind, which therefore yields an empty list.
    int n = 0;
    if (t == QLatin1String("Polilinea") || t == QLatin1String("Superficie"))
        n = qMax(0, int(InteroOZero(Testo(s, QStringLiteral("nVert")))));
    else if (t == QLatin1String("Rettangolo"))
        n = 4;
    else if (t == QLatin1String("Linea") || t == QLatin1String("Quota"))
        n = 2;
    // Read in one walk: a polygon of thousands of vertices costs its length, not its length
    // once per vertex.
    QList<Punto> v;
    v.reserve(n);
    for (const QPointF &p : VerticiOZero(s, n))
        v.append({float(p.x()), float(p.y())});
    return v;
}

// A column field anchors at x1 and the key "Y", with a capital letter; every other kind anchors at
// x1, y1.
Punto Inserimento(const QString &t, const QString &s)
{
    if (t.startsWith(QLatin1String("Campo Colonna")))
        return {float(Num(s, QStringLiteral("x1"))), float(Num(s, QStringLiteral("Y")))};
    return P(s, 1);
}

// The kinds found by what they draw about an anchor.
bool Ancorato(const QString &t)
{
    return TestoSemplice(t) || ComeCampo(t) || t == QLatin1String("Immagine") || t == QLatin1String("Casella di Testo")
        || t == QLatin1String("Immagine Prodotto");
}

// The box (corners with the smaller and the larger x and y) of what an anchored object draws,
// measured as the verbs measure it: every line of an extended text, a turned text turned.
// An object whose drawing is not known from its string is the point of its anchor.
std::optional<std::pair<Punto, Punto>> Riquadro(const QString &t, const QString &s, const MisuraTesto &misura)
{
    // Only anchored kinds have a box; for the others InFinestra and Interseca fall back to false,
    // and TocaCerchio never reaches this.
    if (!Ancorato(t))
        return std::nullopt;
    Punto a = Inserimento(t, s);
    if (t.startsWith(QLatin1String("Campo Colonna"))) {
        // Its text stands DX right of the column's edge and 1 mm below the row's top.
        a.x += float(Num(s, QStringLiteral("DX")));
        a.y += 1.0f;
    }
    // With no measuring function nothing is measured and the object shrinks to its anchor point,
    // so the box is the pair (a, a).
    const auto e = misura ? EstensioneDallAncora(t, s, misura) : std::nullopt;
    if (!e)
        return std::pair{a, a};
    // The extent is relative to an anchor at the origin; moving it onto the anchor gives sheet
    // coordinates: anchor (10, 20) and an unturned text 30 by 5 mm give the corners (10, 20) and
    // (40, 25).
    const QRectF r = e->riquadro.translated(double(a.x), double(a.y));
    return std::pair{Punto{float(r.left()), float(r.top())}, Punto{float(r.right()), float(r.bottom())}};
}

// True when the intersection routine reports a crossing of the circle and at least one of its two
// points is flagged as lying on the segment a-b.
bool SegmentoTocca(Punto c, float r, Punto a, Punto b)
{
    Punto i1, i2;
    int on1 = 0, on2 = 0;
    return IntersezioneSegmentoCerchio(c, r, a, b, i1, i2, on1, on2) && (on1 || on2);
}

// The pick test: whether the circle of radius r about the cursor o meets what the command draws.
bool TocaCerchio(const ClsComandi &c, Punto o, float r, const MisuraTesto &misura)
{
    const QString &t = c.NomeComando, &s = c.StringaComando;
    if (t == QLatin1String("Linea") || t == QLatin1String("Quota") || t == QLatin1String("Polilinea")
        || t == QLatin1String("Superficie") || t == QLatin1String("Rettangolo")) {
        // Each pair of consecutive vertices is a side; closed kinds then test the side from the
        // last vertex back to the first as well.
        const QList<Punto> v = Vertici(t, s);
        for (qsizetype i = 0; i + 1 < v.size(); ++i)
            if (SegmentoTocca(o, r, v[i], v[i + 1]))
                return true;
        const bool chiusa = t == QLatin1String("Superficie") || t == QLatin1String("Rettangolo");
        return chiusa && v.size() > 1 && SegmentoTocca(o, r, v.first(), v.last());
    }
    if (t == QLatin1String("Cerchio")) {
        // A circle keeps its centre in x1, y1 and its radius as x2 minus x1; it counts as touched
        // only when IntersezioneCerchi returns 1.
        const Punto c1 = P(s, 1);
        Punto i1, i2;
        return IntersezioneCerchi({c1.x, c1.y, float(Num(s, QStringLiteral("x2")) - c1.x)}, {o.x, o.y, r}, i1, i2) == 1;
    }
    if (t == QLatin1String("Arco")) {
        const Punto p1 = P(s, 1), p2 = P(s, 2), p3 = P(s, 3);
        // The arc is the circle through its three points; when the centre or the radius cannot be
        // found, the arc is not picked.
        const auto centro = CentroCerchio3Punti(p1, p2, p3);
        const auto raggio = RaggioCerchio3Punti(p1, p2, p3);
        if (!centro || !raggio)
            return false;
        Punto i1, i2;
        const int k = IntersezioneCerchi({centro->x, centro->y, *raggio}, {o.x, o.y, r}, i1, i2);
        // Two crossings count outright; a single one counts only when a returned point lies on the
        // arc between p1 and p2 as PuntoSuArco judges it.
        return k == 2 || (k == 1 && (PuntoSuArco(i1, *centro, p1, p2) || PuntoSuArco(i2, *centro, p1, p2)));
    }
    // Anchored kinds are touched when the pick circle meets the box of what they draw.
    if (Ancorato(t)) {
        const auto b = Riquadro(t, s, misura);
        return b && IntersezioneCerchioFinestra({o.x, o.y, r}, b->first, b->second);
    }
    return false;
}

bool Dentro(Punto p, Punto w1, Punto w2)
{
    return PuntoInFinestra(p, w1, w2);
}

// The four extreme points of a circle: left, right, top, bottom. A centre (50, 40) with x2 = 60
// gives r = 10 and the points (40, 40), (60, 40), (50, 30), (50, 50).
QList<Punto> QuattroPunti(const QString &s)
{
    const Punto c = P(s, 1);
    const float r = float(Num(s, QStringLiteral("x2"))) - c.x;
    return {{c.x - r, c.y}, {c.x + r, c.y}, {c.x, c.y - r}, {c.x, c.y + r}};
}

// Window selection: an object is taken only when every one of its points lies inside, a circle
// judged by its four extremes, an arc by its three stored points.
bool InFinestra(const ClsComandi &c, Punto w1, Punto w2, const MisuraTesto &misura)
{
    const QString &t = c.NomeComando, &s = c.StringaComando;
    QList<Punto> v;
    if (t == QLatin1String("Superficie") || t == QLatin1String("Polilinea") || t == QLatin1String("Rettangolo")
        || t == QLatin1String("Linea") || t == QLatin1String("Quota"))
        v = Vertici(t, s);
    else if (t == QLatin1String("Cerchio"))
        v = QuattroPunti(s);
    else if (t == QLatin1String("Arco"))
        v = {P(s, 1), P(s, 2), P(s, 3)};
    else if (const auto b = Riquadro(t, s, misura))
        v = {b->first, b->second}; // the whole of what it draws
    else
        return false;
    for (const Punto &p : v)
        if (!Dentro(p, w1, w2))
            return false;
    // An empty point list, such as a polyline whose nVert is zero, is not taken even though no
    // point fell outside.
    return !v.isEmpty();
}

// Crossing selection: any contact between the object and the window is enough.
bool Interseca(const ClsComandi &c, Punto w1, Punto w2, const MisuraTesto &misura)
{
    const QString &t = c.NomeComando, &s = c.StringaComando;
    if (t == QLatin1String("Superficie") || t == QLatin1String("Rettangolo")) {
        const QList<Punto> v = Vertici(t, s);
        return IntersezioneSuperficieFinestra(w1, w2, std::span<const Punto>(v.constData(), size_t(v.size())));
    }
    if (t == QLatin1String("Polilinea")) {
        const QList<Punto> v = Vertici(t, s);
        return IntersezionePolilineaFinestra(w1, w2, std::span<const Punto>(v.constData(), size_t(v.size())));
    }
    if (t == QLatin1String("Linea") || t == QLatin1String("Quota"))
        return IntersezioneLineaFinestra(P(s, 1), P(s, 2), w1, w2);
    if (t == QLatin1String("Cerchio")) {
        const Punto c1 = P(s, 1);
        return IntersezioneCerchioFinestra({c1.x, c1.y, float(Num(s, QStringLiteral("x2"))) - c1.x}, w1, w2);
    }
    if (t == QLatin1String("Arco"))
        return IntersezioneArcoFinestra(w1, w2, P(s, 1), P(s, 2), P(s, 3));
    if (const auto b = Riquadro(t, s, misura)) {
        const Punto a = b->first, z = b->second;
        // The box becomes a rectangle with corners in the order top-left, top-right, bottom-right,
        // bottom-left.
        return IntersezioneRettangoloFinestra(a, {z.x, a.y}, z, {a.x, z.y}, w1, w2);
    }
    return false;
}

// Puts the window in order whatever corner the drag began from: a drag from (50, 10) to (20, 30)
// becomes (20, 10) and (50, 30).
void Ordina(float &x1, float &y1, float &x2, float &y2)
{
    if (y1 > y2)
        std::swap(y1, y2);
    if (x1 > x2)
        std::swap(x1, x2);
}

// Marks a command; 1 when it was not selected before.
int Marca(ClsComandi &c, const EvidenziaComando &evidenzia)
{
    // Marking twice counts once and highlights once, so the routines' totals count only newly
    // selected commands.
    if (c.StatoComando == Selezionato)
        return 0;
    c.StatoComando = Selezionato;
    if (evidenzia)
        evidenzia(c);
    return 1;
}

// Walks the page in order, skips locked and already selected commands, and marks each one that
// passes the test, returning how many became selected.
template <typename Prova> int SelezionaSe(ClsPagina &pagina, const EvidenziaComando &evidenzia, Prova prova)
{
    int n = 0;
    for (qsizetype i = 0; i < pagina.Comandi.size(); ++i) {
        ClsComandi &c = pagina.Comandi[i];
        if (!Bloccato(c) && c.StatoComando != Selezionato && prova(c))
            n += Marca(c, evidenzia);
    }
    return n;
}

} // namespace

// Measures in millimetres a text whose height is given in points; a height of zero or less
// measures nothing.
QSizeF MisuraTestoCarta(const QString &carattere, double altezza, bool grassetto, const QString &testo)
{
    if (altezza <= 0)
        return {};
    // 72 points to the inch and 25.4 mm to the inch: 12 pt gives about 4.233 mm.
    const double altezzaMm = altezza * 25.4 / 72.0;
    if (carattere == QLatin1String("Barre EAN")) {
        // The bar face: one module is a fortieth of the font's height.
        const double modulo = altezzaMm / 40.0;
        // The width is the layout's width in modules times the module size: at 40 pt, a module of
        // about 0.353 mm.
        return {FacciaBarreEAN::Impagina(testo).larghezza * modulo, altezzaMm};
    }
    // Measured on a fixed 254 dpi surface: the same millimetres whatever the screen or zoom.
    static QImage superficie = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        // 10000 dots per metre is 254 dpi, so one device pixel is 0.1 mm.
        i.setDotsPerMeterX(10000);
        i.setDotsPerMeterY(10000);
        return i;
    }();
    QFont f(carattere);
    f.setPointSizeF(altezza);
    f.setBold(grassetto);
    const QFontMetricsF fm(f, &superficie);
    // Pixels to millimetres at 0.1 mm each: an advance of 300 pixels is 30 mm.
    return {fm.horizontalAdvance(testo) * 0.1, fm.height() * 0.1};
}

// The text an anchored kind shows, which EstensioneDallAncora measures for its extent.
QString TestoMostrato(const QString &tipo, const QString &s)
{
    // A missing Testo key yields an empty, non-null string rather than a null one.
    if (TestoSemplice(tipo))
        return Testo(s, QStringLiteral("Testo")).isNull() ? QString(QLatin1String(""))
                                                          : Testo(s, QStringLiteral("Testo"));
    const double nCar = Num(s, QStringLiteral("NCar"));
    // A VAT summary shows "Impon" or "Impost", its IVA value and a percent sign, so IVA=22 gives
    // "Impon22%", passed to SegnapostoCampo with NCar.
    if (tipo == QLatin1String("Riepilogo Imponibile IVA") || tipo == QLatin1String("Riepilogo Imposta x AliquotaIVA"))
        return SegnapostoCampo(
            (tipo == QLatin1String("Riepilogo Imponibile IVA") ? QStringLiteral("Impon") : QStringLiteral("Impost"))
                + Testo(s, QStringLiteral("IVA")) + QLatin1Char('%'),
            nCar);
    if (tipo == QLatin1String("Codice a Barre")) {
        const QString campo = Testo(s, QStringLiteral("Campo"));
        const QString codice = Testo(s, QStringLiteral("TipoCodice"));
        // The encoder follows TipoCodice; a type outside the four shows the field's value as it
        // stands.
        QString (*codifica)(const QString &) = nullptr;
        if (codice == QLatin1String("EAN13"))
            codifica = UPCEAN::CodificaEAN13;
        else if (codice == QLatin1String("EAN8"))
            codifica = UPCEAN::CodificaEAN8;
        else if (codice == QLatin1String("UPC-A"))
            codifica = UPCEAN::CodificaUPCA;
        else if (codice == QLatin1String("UPC-E"))
            codifica = UPCEAN::CodificaUPCE;
        if (!codifica)
            return campo.isNull() ? QString(QLatin1String("")) : campo;
        // A field that is not digits shows a placeholder of the symbol's size: that of zeros.
        const QString simbolo = codifica(campo);
        // An empty or blank field gives whatever the encoder returns for it, with no placeholder.
        return simbolo.isEmpty() && !campo.trimmed().isEmpty() ? codifica(QStringLiteral("0")) : simbolo;
    }
    // NCaratteri holds a range such as "(3,8)": the parentheses are dropped, each end is clamped
    // to the short range, and the result is that many zeros, here 6. With no comma the end is 0,
    // so the length is at most zero and nothing is shown; a start below 1 also shows nothing.
    if (tipo == QLatin1String("IdCarcassa")) {
        QString n = Testo(s, QStringLiteral("NCaratteri"));
        n.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        const int virgola = n.indexOf(QLatin1Char(','));
        const auto intero = [](const QString &v) { return qBound(-32768, InteroOZero(v.trimmed()), 32767); };
        const int da = intero(virgola < 0 ? n : n.left(virgola));
        const int a = virgola < 0 ? 0 : intero(n.mid(virgola + 1));
        const int lunghezza = a - da + 1;
        if (da < 1 || lunghezza <= 0)
            return QLatin1String("");
        // The zeros are cut from a run of 100, so a range reaching past 100 is cut short:
        // "(95,110)" gives 6 zeros.
        return QString(100, QLatin1Char('0')).mid(da - 1, lunghezza);
    }
    if (tipo == QLatin1String("Rigo DDTMac"))
        return SegnapostoRigo(Testo(s, QStringLiteral("Rigo")), nCar);
    // Column fields are tested before the wider "Campo" prefix; in the other order they would take
    // the plain field placeholder.
    if (tipo.startsWith(QLatin1String("Campo Colonna")))
        return SegnapostoColonna(Testo(s, QStringLiteral("Campo")), nCar);
    if (tipo.startsWith(QLatin1String("Campo")))
        return SegnapostoCampo(Testo(s, QStringLiteral("Campo")), nCar);
    // Any other kind shows nothing, which leaves it without a measured extent.
    return {};
}

// Picks the first unlocked, unselected command the circle touches, in page order, and returns 1
// for it or 0; since selected commands are skipped, picking again at the same spot reaches the
// next one.
int SelezionaOggetto(ClsPagina &pagina, float xo, float yo, float r, const MisuraTesto &misura,
                     const EvidenziaComando &evidenzia)
{
    for (qsizetype i = 0; i < pagina.Comandi.size(); ++i) {
        ClsComandi &c = pagina.Comandi[i];
        if (Bloccato(c) || c.StatoComando == Selezionato || !TocaCerchio(c, {xo, yo}, r, misura))
            continue;
        return Marca(c, evidenzia);
    }
    return 0;
}

int SelezionaFinestra(ClsPagina &pagina, float x1, float y1, float x2, float y2, const MisuraTesto &misura,
                      const EvidenziaComando &evidenzia)
{
    Ordina(x1, y1, x2, y2);
    return SelezionaSe(pagina, evidenzia, [&](const ClsComandi &c) {
        return InFinestra(c, {x1, y1}, {x2, y2}, misura);
    });
}

int SelezionaIntersezione(ClsPagina &pagina, float x1, float y1, float x2, float y2, const MisuraTesto &misura,
                          const EvidenziaComando &evidenzia)
{
    Ordina(x1, y1, x2, y2);
    return SelezionaSe(pagina, evidenzia, [&](const ClsComandi &c) {
        return Interseca(c, {x1, y1}, {x2, y2}, misura);
    });
}

// Stretch selection: for each line-like command it sizes the vertex flags with nvert and flags,
// counting from 1, each vertex inside the window. Texts, text boxes, pictures and column fields
// are taken by their anchor alone and a circle by any of its four extremes, each with one point.
// Other kinds are never taken. Commands already selected still get their flags, though Marca adds
// nothing for them.
int SelezionaIntersezioneStira(ClsPagina &pagina, float x1, float y1, float x2, float y2,
                               const EvidenziaComando &evidenzia)
{
    Ordina(x1, y1, x2, y2);
    const Punto w1{x1, y1}, w2{x2, y2};
    int n = 0;
    for (qsizetype i = 0; i < pagina.Comandi.size(); ++i) {
        ClsComandi &c = pagina.Comandi[i];
        if (Bloccato(c))
            continue;
        const QString &t = c.NomeComando, &s = c.StringaComando;
        bool prendi = false;
        if (t == QLatin1String("Superficie") || t == QLatin1String("Linea") || t == QLatin1String("Rettangolo")
            || t == QLatin1String("Polilinea") || t == QLatin1String("Quota") || t == QLatin1String("Arco")) {
            const QList<Punto> v = t == QLatin1String("Arco") ? QList<Punto>{P(s, 1), P(s, 2), P(s, 3)} : Vertici(t, s);
            // The count is set before any vertex is flagged.
            c.nvert(qint32(v.size()));
            for (qsizetype j = 0; j < v.size(); ++j)
                if (Dentro(v[j], w1, w2)) {
                    c.VerticeSel(qint32(j + 1), true);
                    prendi = true;
                }
        } else if (t == QLatin1String("Testo") || t == QLatin1String("Testo Esteso")
                   || t == QLatin1String("Casella di Testo") || t == QLatin1String("Immagine")
                   || t == QLatin1String("Data Stampa") || t == QLatin1String("Titolo Documento")
                   || t.startsWith(QLatin1String("Campo Colonna"))) {
            c.nvert(1);
            prendi = Dentro(Inserimento(t, s), w1, w2);
        } else if (t == QLatin1String("Cerchio")) {
            c.nvert(1);
            for (const Punto &p : QuattroPunti(s))
                prendi = prendi || Dentro(p, w1, w2);
        }
        if (prendi)
            n += Marca(c, evidenzia);
    }
    return n;
}

int SelezionaTutto(ClsPagina &pagina, const EvidenziaComando &evidenzia)
{
    // The page break is the page's own, not an object to copy, move or delete.
    return SelezionaSe(pagina, evidenzia,
                       [](const ClsComandi &c) { return c.NomeComando != QLatin1String("New Page"); });
}

// Clears every command, locked ones included, along with the stretch data: the vertex count and
// the vertex flags.
void AnnullaSelezione(ClsPagina &pagina)
{
    for (ClsComandi &c : pagina.Comandi) {
        c.StatoComando.clear();
        c.nvert(0);
        c.VerticeSel(0, false);
    }
}

int NumeroSelezionati(const ClsPagina &pagina)
{
    int n = 0;
    for (const ClsComandi &c : pagina.Comandi)
        n += c.StatoComando == Selezionato;
    return n;
}

// Writes "Pagina:N " followed by "Oggetto:kind Specifica:string " for each selected command in
// page order, the form LeggiAppunti reads back.
QString TestoAppunti(const ClsPagina &pagina, qint32 numeroPagina)
{
    QString t = QStringLiteral("Pagina:") + QString::number(numeroPagina) + QLatin1Char(' ');
    for (const ClsComandi &c : pagina.Comandi)
        if (c.StatoComando == Selezionato)
            t += QStringLiteral("Oggetto:") + c.NomeComando + QStringLiteral(" Specifica:") + c.StringaComando
                + QLatin1Char(' ');
    return t;
}

// Reads the clipboard text into commands; any failure returns an error and no objects, and pasting
// onto the page the text came from is refused.
OggettiAppunti LeggiAppunti(const QString &testoAppunti, qint32 paginaCorrente)
{
    static const QString Oggetto = QStringLiteral("Oggetto:"), Specifica = QStringLiteral("Specifica:");
    // A final line break (an editor's, a terminal's) ends the text: it is no part of the last string.
    QString testo = testoAppunti;
    while (testo.endsWith(QLatin1Char('\n')) || testo.endsWith(QLatin1Char('\r')))
        testo.chop(1);
    OggettiAppunti r;
    if (testo.trimmed().isEmpty()) {
        r.errore = QStringLiteral("Appunti Vuoti");
        return r;
    }
    if (!testo.startsWith(QLatin1String("Pagina:"))) {
        r.errore = QStringLiteral("Appunti non conformi. Manca N.Pagina");
        return r;
    }
    // The source page: the leading number after "Pagina:".
    const qsizetype p = testo.indexOf(Oggetto, 7);
    // "Pagina:" is 7 characters, so the number starts at 7 and runs up to the first "Oggetto:". In
    // "Pagina:3 Oggetto:…" that is at 9, giving "3 ", trimmed to "3". When there is no object, or
    // the object comes straight after the prefix, up to 100 characters are taken.
    const QString numero = testo.mid(7, p < 8 ? 100 : p - 7).trimmed();
    qsizetype cifre = 0;
    // Only leading digits are kept, with one optional minus in front: "12abc" reads 12, and no
    // digits read 0, which the check below refuses like any negative page.
    while (cifre < numero.size() && (numero.at(cifre).isDigit() || (cifre == 0 && numero.at(0) == QLatin1Char('-'))))
        ++cifre;
    const qint64 pagina = qBound(qint64(-32768), qint64(numero.left(cifre).toLongLong()), qint64(32767));
    if (pagina <= 0) {
        r.errore = QStringLiteral("Appunti non conformi. Manca Numero Pagina da Cui provengono i dati.");
        return r;
    }
    if (pagina == paginaCorrente) {
        r.errore =
            QStringLiteral("Impossibile Incollare i dati copiati nella stessa pagina: ") + QString::number(pagina);
        return r;
    }
    qsizetype cerca = 7;
    for (;;) {
        const qsizetype b = testo.indexOf(Oggetto, cerca);
        if (b < 0)
            break;
        const qsizetype e = testo.indexOf(Specifica, b + 8);
        // "Oggetto:" is 8 characters and the kind ends one blank before "Specifica:": in
        // "Oggetto:Linea Specifica:" the kind is "Linea".
        const QString tipo = e < 0 ? QString() : testo.mid(b + 8, qMax<qsizetype>(0, e - 1 - (b + 8)));
        if (e < 0 || !ComandoValido(tipo)) {
            // Nothing of a text that holds what this library cannot read is added.
            r.oggetti.clear();
            r.errore = QStringLiteral("Appunti non conformi. Oggetto non riconosciuto: ")
                + (e < 0 ? testo.mid(b + 8, 40).trimmed() : tipo);
            return r;
        }
        // The string ends at the bar that the blank and the next object follow (or at the end):
        // a value never holds a bar, so "Oggetto:" written in a text is no object.
        static const QString Seguente = QStringLiteral("| ") + Oggetto;
        // "Specifica:" is 10 characters, so the string starts at e + 10.
        const qsizetype barra = testo.indexOf(Seguente, e + 10);
        // The end keeps the closing bar and its blank: "|x1=5| Oggetto:" yields "|x1=5| ", and the
        // blank is chopped just after.
        const qsizetype f = barra < 0 ? testo.size() : barra + 2;
        // The blank before the next object (or at the end) is the separator, not the string's.
        QString specifica = testo.mid(e + 10, qMax<qsizetype>(0, f - (e + 10)));
        if (specifica.endsWith(QLatin1Char(' ')))
            specifica.chop(1);
        // The string as the copy wrote it: the line breaks of an extended text (or of any text a
        // host recorded) are part of it.
        if (specifica.size() < 2 || !specifica.startsWith(QLatin1Char('|')) || !specifica.endsWith(QLatin1Char('|'))) {
            r.oggetti.clear();
            r.errore = QStringLiteral("Appunti non conformi. Specifica non valida per l'oggetto: ") + tipo;
            return r;
        }
        // A value outside the limits rejects the whole text, not only this object.
        if (const std::optional<ValoreFuori> fuori = ValoreFuoriLimiti(tipo, specifica)) {
            r.oggetti.clear();
            r.errore = QStringLiteral("Appunti non conformi. ") + DescrizioneFuoriLimiti(*fuori)
                + QStringLiteral(" Oggetto: ") + tipo;
            return r;
        }
        r.oggetti.append(ClsComandi(tipo, specifica));
        // The next search starts where this string ended, which is the next "Oggetto:" or the end
        // of the text.
        cerca = f;
    }
    return r;
}
