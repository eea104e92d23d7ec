// The editing verbs on the selected commands of a page: the keys each family of kinds moves,
// turns or mirrors, and the verbs run family by family.
#include "ModificaOggetti.h"
#include "ModificaOggettiEstensione.h"

#include "EstraiValore.h"
#include "LimitiValori.h"
#include "ModuloFunzioniGeometria.h"
#include "platform/Regionale.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

using ModuloFunzioniGeometria::DuePiGreco;
using ModuloFunzioniGeometria::PiGreco;

const QString Selezionato = QStringLiteral("Selezionato");

// How a kind is edited.
enum class Forma
{
    Punti,         // n independent points
    Cerchio,       // centre and a point at the radius to its right
    Arco,          // start, end and a third point
    Ancora,        // anchor x1, y1 and Angolo
    AncoraCasella, // as Ancora; a box turned about its own anchor counts the angle the other way
    AncoraSola,    // anchor only (extended text)
    Modello,       // model object: x1, y1, Angolo
    ModelloColonna // column field: x1, x2 and Y
};

struct Tipo
{
    QString nome;
    Forma forma;
    int punti; // fixed number of points, -1 for nVert
};

// How each kind of the library is edited, family by family.
struct TipoLibreria
{
    FamigliaModifica famiglia;
    Tipo tipo;
};

const QList<TipoLibreria> &TipiLibreria()
{
    static const QList<TipoLibreria> t{
        {FamigliaModifica::SupRetCerch, {QStringLiteral("Superficie"), Forma::Punti, -1}},
        {FamigliaModifica::SupRetCerch, {QStringLiteral("Cerchio"), Forma::Cerchio, 2}},
        {FamigliaModifica::SupRetCerch, {QStringLiteral("Rettangolo"), Forma::Punti, 4}},
        {FamigliaModifica::PolArcLin, {QStringLiteral("Polilinea"), Forma::Punti, -1}},
        {FamigliaModifica::PolArcLin, {QStringLiteral("Arco"), Forma::Arco, 3}},
        {FamigliaModifica::PolArcLin, {QStringLiteral("Linea"), Forma::Punti, 2}},
        {FamigliaModifica::Testi, {QStringLiteral("Testo"), Forma::Ancora, 1}},
        {FamigliaModifica::TestiEstesi, {QStringLiteral("Testo Esteso"), Forma::AncoraSola, 1}},
        {FamigliaModifica::Immagini, {QStringLiteral("Immagine"), Forma::Ancora, 1}},
        {FamigliaModifica::Quote, {QStringLiteral("Quota"), Forma::Punti, 2}},
        {FamigliaModifica::CaselleTesto, {QStringLiteral("Casella di Testo"), Forma::AncoraCasella, 1}},
    };
    return t;
}

bool TipoDellaLibreria(const QString &nome)
{
    for (const TipoLibreria &t : TipiLibreria())
        if (t.tipo.nome == nome)
            return true;
    return false;
}

// The registered model names a model object can have: trimmed, once each, the library's
// own kinds left to their families.
QStringList NomiModello(const QStringList &modelli)
{
    QStringList n;
    for (const QString &m : modelli) {
        const QString t = m.trimmed();
        if (!t.isEmpty() && !TipoDellaLibreria(t) && !n.contains(t))
            n.append(t);
    }
    return n;
}

QList<Tipo> TipiFamiglia(FamigliaModifica f, const QStringList &modelli)
{
    QList<Tipo> t;
    if (f == FamigliaModifica::ObjModel) {
        for (const QString &n : NomiModello(modelli))
            t.append({n, n.startsWith(QLatin1String("Campo Colonna")) ? Forma::ModelloColonna : Forma::Modello, 1});
        return t;
    }
    for (const TipoLibreria &l : TipiLibreria())
        if (l.famiglia == f)
            t.append(l.tipo);
    return t;
}

// A value of the string: its text as written and its number; nothing when the key is
// missing or does not hold a number.
struct Valore
{
    QString testo;
    double numero = 0;
};

std::optional<Valore> Leggi(const QString &s, const QString &chiave)
{
    const QString v = clsEstrai_Valore(QLatin1Char('|') + chiave + QLatin1Char('='), s);
    if (v.isNull())
        return std::nullopt;
    const auto n = NumeroValore(v);
    if (!n)
        return std::nullopt;
    return Valore{v, *n};
}

QString Tre(double v)
{
    if (std::abs(v) < 0.0005)
        v = 0; // no "-0,000"
    return Regionale::Format(v, QStringLiteral("0.000"));
}

// The value of the key read (whole: a text holding "k=" elsewhere stays as written) becomes new.
void Scrivi(QString &s, const QString &chiave, const Valore &, double nuovo)
{
    ScriviValoreChiave(s, QLatin1Char('|') + chiave + QLatin1Char('='), Tre(nuovo));
}

struct Punto2
{
    double x = 0, y = 0;
};

using Trasforma = std::function<Punto2(const Valore &x, const Valore &y)>;

// Applies `t` to the point whose keys are `kx`, `ky`; false when they cannot be read.
bool MuoviPunto(QString &s, const QString &kx, const QString &ky, const Trasforma &t)
{
    const auto x = Leggi(s, kx), y = Leggi(s, ky);
    if (!x || !y)
        return false;
    const Punto2 p = t(*x, *y);
    Scrivi(s, kx, *x, p.x);
    Scrivi(s, ky, *y, p.y);
    return true;
}

// Applies `t` to the points 1..n of `s` that `scelto` takes (all without it), as MuoviPunto
// does for each, in one walk over the string and one rewriting of it: a polygon of thousands
// of vertices costs its length, not its length once per vertex.
void MuoviPunti(QString &s, int n, const Trasforma &t, const std::function<bool(int)> &scelto = {})
{
    struct Sostituzione
    {
        qsizetype inizio, lunghezza;
        QString testo;
    };
    QList<Sostituzione> nuove;
    for (const VerticeComando &v : VerticiComando(s, n)) {
        if (v.inizioX < 0 || v.inizioY < 0 || (scelto && !scelto(v.k)))
            continue;
        const QString tx = s.mid(v.inizioX, v.lunghezzaX), ty = s.mid(v.inizioY, v.lunghezzaY);
        const auto x = NumeroValore(tx), y = NumeroValore(ty);
        if (!x || !y)
            continue;
        const Punto2 q = t(Valore{tx, *x}, Valore{ty, *y});
        nuove.append({v.inizioX, v.lunghezzaX, Tre(q.x)});
        nuove.append({v.inizioY, v.lunghezzaY, Tre(q.y)});
    }
    if (nuove.isEmpty())
        return;
    std::sort(nuove.begin(), nuove.end(),
              [](const Sostituzione &a, const Sostituzione &b) { return a.inizio < b.inizio; });
    QString r;
    r.reserve(s.size() + 8 * nuove.size());
    qsizetype da = 0;
    for (const Sostituzione &u : nuove) {
        r += QStringView(s).mid(da, u.inizio - da);
        r += u.testo;
        da = u.inizio + u.lunghezza;
    }
    r += QStringView(s).mid(da);
    s = r;
}

QString X(int j)
{
    return QStringLiteral("x%1").arg(j);
}
QString Y(int j)
{
    return QStringLiteral("y%1").arg(j);
}

int NumeroPunti(const Tipo &t, const QString &s)
{
    if (t.punti >= 0)
        return t.punti;
    const auto n = Leggi(s, QStringLiteral("nVert"));
    return n ? qMax(0, int(std::lround(n->numero))) : 0;
}

// ---- the geometric maps

struct Rotazione
{
    float cx, cy, a; // a in radians

    Punto2 operator()(float x, float y) const
    {
        const float p = x - cx, q = y - cy;
        const float r = float(std::sqrt(double(p) * p + double(q) * q));
        const float phi = r == 0 ? 0.0f : float(std::atan2(double(q), double(p)));
        float theta = phi + a;
        if (std::abs(theta) > float(DuePiGreco))
            theta = float(theta - DuePiGreco * std::floor(theta / DuePiGreco));
        return {cx + r * std::cos(double(theta)), cy + r * std::sin(double(theta))};
    }
};

struct Riflessione
{
    float x1, y1, m;

    Punto2 operator()(float x, float y) const
    {
        const double c = std::cos(double(m)), s = std::sin(double(m));
        return {x1 + (x - x1) * (c * c - s * s) + 2 * (y - y1) * s * c,
                y1 + 2 * (x - x1) * s * c + (y - y1) * (s * s - c * c)};
    }
};

float DirezioneAsse(const PuntiModifica &p)
{
    const float dx = p.x2 - p.x1, dy = p.y2 - p.y1;
    const float pi = float(PiGreco);
    if (dx == 0)
        return dy > 0 ? pi / 2 : -pi / 2;
    const float t = float(std::atan(std::abs(double(dy) / dx)));
    if (dx > 0)
        return dy >= 0 ? t : 2 * pi - t;
    return dy <= 0 ? pi + t : pi - t;
}

// The change of a text's angle when its anchor turns by `a` (radians) at distance r.
double DeltaAngolo(float a, float r, bool casella)
{
    const double gradi = 180.0 / PiGreco;
    if (r == 0)
        return casella ? 360.0 - a * gradi : -a * gradi;
    const float c = r * std::cos(a), s = r * std::sin(a);
    if (c > 0)
        return -std::atan(double(s) / c) * gradi;
    if (c < 0)
        return 180.0 - std::atan(double(s) / c) * gradi;
    return s > 0 ? 270.0 : 90.0;
}

// Rewrites the circle from its transformed centre and second point: the second point goes
// level with the centre, at the radius measured between the two transformed points.
void CerchioDa(QString &s, const std::function<Punto2(float, float)> &t)
{
    const auto x1 = Leggi(s, QStringLiteral("x1")), y1 = Leggi(s, QStringLiteral("y1"));
    const auto x2 = Leggi(s, QStringLiteral("x2")), y2 = Leggi(s, QStringLiteral("y2"));
    if (!x1 || !y1 || !x2 || !y2)
        return;
    const Punto2 c = t(float(x1->numero), float(y1->numero));
    const Punto2 p = t(float(x2->numero), float(y2->numero));
    const double r = std::hypot(p.x - c.x, p.y - c.y);
    Scrivi(s, QStringLiteral("x1"), *x1, c.x);
    Scrivi(s, QStringLiteral("y1"), *y1, c.y);
    Scrivi(s, QStringLiteral("x2"), *x2, c.x + r);
    Scrivi(s, QStringLiteral("y2"), *y2, c.y);
}

// ---- the verbs on one command string

// Moves the points of a command; `tutti` false moves only the points marked for the stretch.
void Sposta(QString &s, const Tipo &t, const ClsComandi &c, float dx, float dy, bool stira)
{
    const Trasforma muovi = [&](const Valore &x, const Valore &y) {
        return Punto2{x.numero + double(dx), y.numero + double(dy)};
    };
    switch (t.forma) {
    case Forma::Punti:
    case Forma::Arco: {
        MuoviPunti(s, NumeroPunti(t, s), muovi, [&](int j) { return !stira || c.VerticeSel(j); });
        break;
    }
    case Forma::Cerchio:
        MuoviPunto(s, X(1), Y(1), muovi);
        MuoviPunto(s, X(2), Y(2), muovi);
        break;
    case Forma::Ancora:
    case Forma::AncoraCasella:
    case Forma::AncoraSola: MuoviPunto(s, X(1), Y(1), muovi); break;
    case Forma::Modello:
    case Forma::ModelloColonna: {
        // Only the coordinates that change are rewritten.
        const auto sposta = [&](const QString &k, float d) {
            if (d == 0)
                return;
            if (const auto v = Leggi(s, k))
                Scrivi(s, k, *v, v->numero + double(d));
        };
        sposta(QStringLiteral("x1"), dx);
        if (t.forma == Forma::ModelloColonna) {
            sposta(QStringLiteral("x2"), dx);
            sposta(QStringLiteral("Y"), dy);
        } else {
            sposta(QStringLiteral("y1"), dy);
        }
        break;
    }
    }
}

void Ruota(QString &s, const Tipo &t, const PuntiModifica &p)
{
    const float a = p.x2 * float(PiGreco) / 180.0f;
    const Rotazione rot{p.x1, p.y1, a};
    const Trasforma ruota = [&](const Valore &x, const Valore &y) { return rot(float(x.numero), float(y.numero)); };
    switch (t.forma) {
    case Forma::Punti:
    case Forma::Arco: {
        MuoviPunti(s, NumeroPunti(t, s), ruota);
        break;
    }
    case Forma::Cerchio: CerchioDa(s, rot); break;
    case Forma::AncoraSola:
    case Forma::Ancora:
    case Forma::AncoraCasella:
    case Forma::Modello: {
        const auto x = Leggi(s, X(1)), y = Leggi(s, Y(1));
        if (!x || !y)
            break;
        // What turns with its angle turns about its anchor, carried by the anchor; what is
        // drawn upright (an extended text, whose lines stack down the sheet, a picture) has
        // the centre of what it draws carried instead: a half turn covers the turned extent.
        const auto e = EstensioneDallAncora(t.nome, s);
        const QPointF c = e && !e->gira ? e->riquadro.center() : QPointF();
        MuoviPunto(s, X(1), Y(1), [&](const Valore &vx, const Valore &vy) {
            const Punto2 m = rot(float(vx.numero + c.x()), float(vy.numero + c.y()));
            return Punto2{m.x - c.x(), m.y - c.y()};
        });
        if (t.forma == Forma::AncoraSola)
            break;
        const float px = float(x->numero) - p.x1, py = float(y->numero) - p.y1;
        const float r = float(std::sqrt(double(px) * px + double(py) * py));
        if (const auto ang = Leggi(s, QStringLiteral("Angolo"))) {
            const float nuovo = float(ang->numero) + float(DeltaAngolo(a, r, t.forma == Forma::AncoraCasella));
            Scrivi(s, QStringLiteral("Angolo"), *ang, nuovo);
        }
        break;
    }
    case Forma::ModelloColonna: break;
    }
}

void Specchia(QString &s, const Tipo &t, const PuntiModifica &p)
{
    const Riflessione rif{p.x1, p.y1, DirezioneAsse(p)};
    const Trasforma specchia = [&](const Valore &x, const Valore &y) { return rif(float(x.numero), float(y.numero)); };
    switch (t.forma) {
    case Forma::Punti: {
        MuoviPunti(s, NumeroPunti(t, s), specchia);
        break;
    }
    case Forma::Arco: {
        // The image of an arc runs the other way round: start and end change places.
        QList<std::optional<Valore>> v;
        for (int j = 1; j <= 3; ++j)
            v << Leggi(s, X(j)) << Leggi(s, Y(j));
        for (const auto &k : v)
            if (!k)
                return;
        const Punto2 a = rif(float(v[0]->numero), float(v[1]->numero));
        const Punto2 b = rif(float(v[2]->numero), float(v[3]->numero));
        const Punto2 c = rif(float(v[4]->numero), float(v[5]->numero));
        // Each key written in its place, whole.
        const double nuovi[6] = {b.x, b.y, a.x, a.y, c.x, c.y};
        for (int j = 0; j < 6; ++j)
            Scrivi(s, j % 2 ? Y(j / 2 + 1) : X(j / 2 + 1), *v[j], nuovi[j]);
        break;
    }
    case Forma::Cerchio: CerchioDa(s, rif); break;
    case Forma::Ancora:
    case Forma::AncoraCasella:
    case Forma::AncoraSola:
    case Forma::Modello: {
        // The image is the object moved so that the centre of what it draws goes to the
        // centre's image: it reads the same way and covers the mirror of its extent. An
        // object whose extent is not known moves by its anchor.
        const auto e = EstensioneDallAncora(t.nome, s);
        const QPointF c = e ? e->riquadro.center() : QPointF();
        MuoviPunto(s, X(1), Y(1), [&](const Valore &x, const Valore &y) {
            const Punto2 m = rif(float(x.numero + c.x()), float(y.numero + c.y()));
            return Punto2{m.x - c.x(), m.y - c.y()};
        });
        break;
    }
    case Forma::ModelloColonna: break; // never mirrored: the verb appends nothing for it
    }
}

const QStringList &Verbi()
{
    static const QStringList v{QStringLiteral("Cancella"), QStringLiteral("Sposta"), QStringLiteral("Copia"),
                               QStringLiteral("Stira"),    QStringLiteral("Ruota"),  QStringLiteral("Specchio")};
    return v;
}

// The verb on one family, with no check of its results.
void Applica(ClsPagina &pagina, FamigliaModifica famiglia, const QString &verbo, const PuntiModifica &punti,
             const QStringList &tipiModello, const AggiungiComando &aggiungi)
{
    if (!Verbi().contains(verbo))
        return;
    const float dx = punti.x2 - punti.x1, dy = punti.y2 - punti.y1;
    const auto accoda = [&](const QString &tipo, const QString &s) {
        if (aggiungi)
            aggiungi(tipo, s);
        else
            pagina.Comandi.append(ClsComandi(tipo, s));
    };
    for (const Tipo &t : TipiFamiglia(famiglia, tipiModello)) {
        const auto partecipa = [&](const ClsComandi &c) {
            return c.NomeComando == t.nome && c.StatoComando == Selezionato;
        };
        if (verbo == QLatin1String("Cancella")) {
            pagina.Comandi.removeIf(partecipa);
            continue;
        }
        const bool modello = t.forma == Forma::Modello || t.forma == Forma::ModelloColonna;
        // By index: copies land at the end of the same list while it is walked.
        for (qsizetype i = 0; i < pagina.Comandi.size(); ++i) {
            if (!partecipa(pagina.Comandi.at(i)))
                continue;
            QString s = pagina.Comandi.at(i).StringaComando;
            if (verbo == QLatin1String("Sposta") || verbo == QLatin1String("Stira")) {
                Sposta(s, t, pagina.Comandi.at(i), dx, dy, verbo == QLatin1String("Stira"));
                pagina.Comandi[i].StringaComando = s;
            } else if (verbo == QLatin1String("Ruota")) {
                Ruota(s, t, punti);
                pagina.Comandi[i].StringaComando = s;
            } else if (verbo == QLatin1String("Copia")) {
                Sposta(s, t, pagina.Comandi.at(i), dx, dy, false);
                accoda(t.nome, s);
            } else { // Specchio
                // A column field is laid by its table's rows, which no mirror carries: an
                // unchanged copy would only print the column twice.
                if (t.forma == Forma::ModelloColonna)
                    continue;
                Specchia(s, t, punti);
                accoda(t.nome, s);
            }
            if (modello && verbo != QLatin1String("Copia") && verbo != QLatin1String("Specchio"))
                pagina.Comandi[i].StatoComando.clear();
        }
    }
}

// Runs the verb on a copy of the page and judges every command it would rewrite or append.
std::optional<QString> FuoriLimiti(const ClsPagina &pagina, const QList<FamigliaModifica> &famiglie,
                                   const QString &verbo, const PuntiModifica &punti, const QStringList &tipiModello)
{
    if (!Verbi().contains(verbo) || verbo == QLatin1String("Cancella"))
        return std::nullopt;
    std::optional<QString> fuori;
    const auto giudica = [&fuori](const QString &tipo, const QString &s) {
        if (fuori)
            return;
        if (const auto f = ValoreFuoriLimiti(tipo, s)) {
            fuori = DescrizioneFuoriLimiti(*f);
            return;
        }
        if (!ChiaviMisura(tipo).isEmpty())
            return;
        // A model kind the table does not list: the keys the verbs write are still measures.
        for (const char *k : {"x1", "y1", "x2", "Y", "Angolo"}) {
            const QString chiave = QString::fromLatin1(k);
            if (const auto v = Leggi(s, chiave); v && !NumeroNeiLimiti(v->numero, Grandezza::Misura)) {
                fuori = DescrizioneFuoriLimiti(ValoreFuori{chiave, v->testo, Grandezza::Misura});
                return;
            }
        }
    };
    ClsPagina prova = pagina;
    const AggiungiComando aggiunta = [&giudica](const QString &tipo, const QString &s) {
        giudica(tipo, s);
        return true;
    };
    for (FamigliaModifica f : famiglie)
        Applica(prova, f, verbo, punti, tipiModello, aggiunta);
    for (qsizetype i = 0; i < pagina.Comandi.size() && i < prova.Comandi.size(); ++i)
        if (prova.Comandi.at(i).StringaComando != pagina.Comandi.at(i).StringaComando)
            giudica(prova.Comandi.at(i).NomeComando, prova.Comandi.at(i).StringaComando);
    return fuori;
}

} // namespace

const QList<FamigliaModifica> &FamiglieModifica()
{
    static const QList<FamigliaModifica> f{FamigliaModifica::SupRetCerch, FamigliaModifica::PolArcLin,
                                           FamigliaModifica::Testi,       FamigliaModifica::TestiEstesi,
                                           FamigliaModifica::Immagini,    FamigliaModifica::Quote,
                                           FamigliaModifica::CaselleTesto, FamigliaModifica::ObjModel};
    return f;
}

std::optional<FamigliaModifica> FamigliaDelTipo(const QString &tipo, const QStringList &tipiModello)
{
    for (const TipoLibreria &t : TipiLibreria())
        if (t.tipo.nome == tipo)
            return t.famiglia;
    if (NomiModello(tipiModello).contains(tipo))
        return FamigliaModifica::ObjModel;
    return std::nullopt;
}

QStringList TipiDellaFamiglia(FamigliaModifica famiglia, const QStringList &tipiModello)
{
    QStringList n;
    for (const Tipo &t : TipiFamiglia(famiglia, tipiModello))
        n.append(t.nome);
    return n;
}

std::optional<QString> ModificaFuoriLimiti(const ClsPagina &pagina, const QString &verbo, const PuntiModifica &punti,
                                           const QStringList &tipiModello)
{
    return FuoriLimiti(pagina, FamiglieModifica(), verbo, punti, tipiModello);
}

std::optional<QString> EseguiModificaFamiglia(ClsPagina &pagina, FamigliaModifica famiglia, const QString &verbo,
                                              const PuntiModifica &punti, const QStringList &tipiModello,
                                              const AggiungiComando &aggiungi)
{
    if (auto fuori = FuoriLimiti(pagina, {famiglia}, verbo, punti, tipiModello))
        return fuori;
    Applica(pagina, famiglia, verbo, punti, tipiModello, aggiungi);
    return std::nullopt;
}

std::optional<QString> EseguiModificaPagina(ClsPagina &pagina, const QString &verbo, const PuntiModifica &punti,
                                            const QStringList &tipiModello, const AggiungiComando &aggiungi)
{
    if (auto fuori = ModificaFuoriLimiti(pagina, verbo, punti, tipiModello))
        return fuori;
    for (FamigliaModifica f : FamiglieModifica())
        Applica(pagina, f, verbo, punti, tipiModello, aggiungi);
    return std::nullopt;
}
