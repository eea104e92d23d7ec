// How much a page draws, counted before drawing it.
#include "LavoroPagina.h"

#include "EstraiValore.h"
#include "LimitiValori.h"

#include <QPaintEngine>
#include <QHash>
#include <QSet>
#include <QStringView>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

namespace {

// Sums and products stop here: far beyond any limit, and never an overflow.
constexpr qint64 Saturazione = std::numeric_limits<qint64>::max() / 4;

qint64 Somma(qint64 a, qint64 b)
{
    return std::min(Saturazione, a + b);
}

qint64 Prodotto(qint64 a, qint64 b)
{
    if (a == 0 || b == 0)
        return 0;
    return a > Saturazione / b ? Saturazione : a * b;
}

double Numero(const QString &s, const QString &chiave)
{
    const double v = NumeroOZero(clsEstrai_Valore(chiave, s));
    return std::isfinite(v) ? v : 0.0;
}

qint32 Conteggio(const QString &s, const QString &chiave)
{
    return std::clamp(InteroOZero(clsEstrai_Valore(chiave, s)), -ConteggioMassimo, ConteggioMassimo);
}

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
        return std::max<qint64>(nCar, nome + 8);
    }
    if (tipo.trimmed() == QLatin1String("IdCarcassa"))
        return 20;
    // A barcode of one of the four types draws its bars and digits (at most 95 modules and 14
    // digits); any other type draws its field as text.
    if (tipo.trimmed() == QLatin1String("Codice a Barre")) {
        static const QStringList tipi = {QStringLiteral("EAN13"), QStringLiteral("EAN8"), QStringLiteral("UPC-A"),
                                         QStringLiteral("UPC-E")};
        if (tipi.contains(clsEstrai_Valore(QStringLiteral("|TipoCodice="), s)))
            return 70;
        const qint64 n = clsEstrai_Valore(QStringLiteral("|Campo="), s).size();
        return nCar >= 1 ? std::min<qint64>(n, nCar) : n;
    }
    return 0;
}

// The smallest of the points x1..xp and of y1..yp that an object's string holds, in one pass
// over the string whatever p says; a point it lacks reads 0, as when each is looked up.
std::pair<double, double> PuntoMinimo(const QString &s, int p)
{
    double minimo[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    QSet<int> visti[2];
    const QStringView v(s);
    for (qsizetype i = v.indexOf(QLatin1Char('|')); i >= 0;) {
        const qsizetype j = v.indexOf(QLatin1Char('|'), i + 1);
        if (j < 0)
            break; // a value without its closing bar is no value
        const QStringView campo = v.mid(i + 1, j - i - 1);
        i = j;
        const int asse = campo.startsWith(QLatin1Char('x')) ? 0 : campo.startsWith(QLatin1Char('y')) ? 1 : -1;
        const qsizetype uguale = campo.indexOf(QLatin1Char('='));
        if (asse < 0 || uguale < 2 || uguale > 6 || campo.at(1) == QLatin1Char('0'))
            continue;
        int k = 0;
        bool cifre = true;
        for (QChar c : campo.mid(1, uguale - 1)) {
            cifre = cifre && c.isDigit() && c.unicode() < 128;
            k = k * 10 + (c.unicode() - '0');
        }
        if (!cifre || k < 1 || k > p || visti[asse].contains(k))
            continue;
        visti[asse].insert(k); // the first occurrence counts
        const double valore = NumeroOZero(campo.mid(uguale + 1).toString());
        minimo[asse] = std::min(minimo[asse], std::isfinite(valore) ? valore : 0.0);
    }
    ContaCaratteriLetti(s.size());
    for (int asse : {0, 1})
        if (visti[asse].size() < p)
            minimo[asse] = std::min(minimo[asse], 0.0);
    return {minimo[0], minimo[1]};
}

} // namespace

int PuntiMossiInCopia(const QString &tipo, const QString &specifica)
{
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
    if (tipo == QLatin1String("Superficie") || tipo == QLatin1String("Polilinea"))
        return std::max(0, Conteggio(specifica, QStringLiteral("|nVert=")));
    return 1;
}

CopieSulFoglio CopieDiUnOggetto(qint32 nx, double dx, qint32 ny, double dy, double minX, double minY,
                                const QSizeF &foglioMm)
{
    const auto sulFoglio = [](qint32 n, double passo, double minimo, double limite) -> qint64 {
        if (minimo > limite)
            return 0;
        if (passo <= 0.0)
            return 1;
        return qint64(std::min(double(n), std::floor((limite - minimo) / passo) + 1.0));
    };
    return {sulFoglio(nx, dx, minX, 2.0 * foglioMm.width()), sulFoglio(ny, dy, minY, 2.0 * foglioMm.height())};
}

bool RigaSulFoglio(double y, const QSizeF &foglioMm)
{
    return std::fabs(y) <= 2.0 * foglioMm.height();
}

qint64 ElementiOggetto(const QString &tipo, const QString &specifica)
{
    // Its keys are looked up in one walk over the string, kept for the page's drawing.
    const LetturaComando lettura(specifica, true);
    // Page breaks and form controls draw nothing.
    if (tipo == QLatin1String("New Page") || tipo == QLatin1String("CheckBox") || tipo == QLatin1String("RadioButton"))
        return 0;
    // A text draws a glyph for each of its characters, however it is spaced; an extended text
    // may add the notice of a text that runs past the sheet.
    const qint64 caratteri = Caratteri(tipo, specifica);
    if (caratteri > 0)
        return tipo == QLatin1String("Testo Esteso") ? Somma(caratteri, NotaTestoOltre) : caratteri;
    // A polygon draws the points its string holds (PuntiPoligono), not the vertices nVert names.
    if (tipo == QLatin1String("Superficie") || tipo == QLatin1String("Polilinea"))
        return std::max<qint64>(1, NumeroPuntiPoligono(specifica, PuntiMossiInCopia(tipo, specifica)));
    return std::max(1, PuntiMossiInCopia(tipo, specifica));
}

namespace {

// What the counts of label arrays and row grids take from the other objects of their page: read
// once for the page, whatever the number of arrays and grids on it, so that counting a page of
// n arrays over n objects reads each string once, not once for each array.
class MisuraPagina
{
public:
    MisuraPagina(const QList<ClsComandi> &pagina, const QSizeF &foglioMm) : m_pagina(pagina), m_foglio(foglioMm) {}

    qint64 Elementi(const ClsComandi &comando)
    {
        const QString &tipo = comando.NomeComando;
        const QString &s = comando.StringaComando;
        const bool array = tipo == QLatin1String("Array Etichette");
        if (!array && tipo != QLatin1String("Impostazioni Righe"))
            return ElementiOggetto(tipo, s); // read there, once
        const LetturaComando lettura(s, true);
        if (array) {
            return Array(std::max(1, Conteggio(s, QStringLiteral("|NX="))),
                         std::max(0.0, Numero(s, QStringLiteral("|DX="))),
                         std::max(1, Conteggio(s, QStringLiteral("|NY="))),
                         std::max(0.0, Numero(s, QStringLiteral("|DY="))));
        }
        return Griglia(Conteggio(s, QStringLiteral("|NRighexPagina=")), Numero(s, QStringLiteral("|Altezza=")),
                       (clsEstrai_Valore(QStringLiteral("|Linee Orizzontali="), s) == QLatin1String("SI") ? 1 : 0)
                           + (clsEstrai_Valore(QStringLiteral("|Linee Verticali="), s) == QLatin1String("SI") ? 2 : 0));
    }

private:
    // An object a label array copies: the smallest of its moved points and what it draws.
    struct Copiato
    {
        double minX;
        double minY;
        qint64 elementi;
    };
    // A column field of the row grid: its top and what one of its rows draws besides the lines.
    struct Colonna
    {
        double y0;
        qint64 elementi;
    };

    qint64 Array(qint32 nx, double dx, qint32 ny, double dy)
    {
        // Arrays alike (as a sheet of labels repeats them) are counted once.
        const auto chiave = std::make_tuple(nx, dx, ny, dy);
        if (const auto trovato = m_array.find(chiave); trovato != m_array.end())
            return trovato->second;
        if (!m_copiati) {
            m_copiati.emplace();
            for (const ClsComandi &c : m_pagina) {
                const int p = PuntiMossiInCopia(c.NomeComando, c.StringaComando);
                if (p <= 0)
                    continue;
                const auto [minX, minY] = PuntoMinimo(c.StringaComando, p);
                // Beyond twice the sheet no array places a copy of it.
                if (minX > 2.0 * m_foglio.width() || minY > 2.0 * m_foglio.height())
                    continue;
                m_copiati->append({minX, minY, ElementiOggetto(c.NomeComando, c.StringaComando)});
            }
        }
        qint64 totale = 0;
        for (const Copiato &o : std::as_const(*m_copiati)) {
            const CopieSulFoglio copie = CopieDiUnOggetto(nx, dx, ny, dy, o.minX, o.minY, m_foglio);
            totale = Somma(totale, Prodotto(copie.totale(), o.elementi));
        }
        m_array.emplace(chiave, totale);
        return totale;
    }

    qint64 Griglia(qint32 n, double h, int linee)
    {
        const auto chiave = std::make_tuple(n, h, linee);
        if (const auto trovato = m_griglia.find(chiave); trovato != m_griglia.end())
            return trovato->second;
        if (!m_colonne) {
            m_colonne.emplace();
            for (const ClsComandi &c : m_pagina)
                if (c.NomeComando.startsWith(QLatin1String("Campo Colonna"))) {
                    const LetturaComando lettura(c.StringaComando, true);
                    m_colonne->append({Numero(c.StringaComando, QStringLiteral("|Y=")),
                                       ElementiOggetto(c.NomeComando, c.StringaComando)});
                }
        }
        // A horizontal line a row, and two vertical ones.
        const qint64 lineePerRiga = (linee & 1 ? 1 : 0) + (linee & 2 ? 2 : 0);
        qint64 totale = 0;
        for (const Colonna &c : std::as_const(*m_colonne)) {
            qint64 righe = 0;
            for (qint32 i = 1; i <= n; ++i)
                righe += RigaSulFoglio(c.y0 + i * h, m_foglio);
            totale = Somma(totale, Prodotto(righe, Somma(c.elementi, lineePerRiga)));
        }
        m_griglia.emplace(chiave, totale);
        return totale;
    }

    const QList<ClsComandi> &m_pagina;
    const QSizeF m_foglio;
    std::optional<QList<Copiato>> m_copiati;
    std::optional<QList<Colonna>> m_colonne;
    std::map<std::tuple<qint32, double, qint32, double>, qint64> m_array;
    std::map<std::tuple<qint32, double, int>, qint64> m_griglia;
};

} // namespace

qint64 ElementiComando(const ClsComandi &comando, const QList<ClsComandi> &pagina, const QSizeF &foglioMm)
{
    return MisuraPagina(pagina, foglioMm).Elementi(comando);
}

std::optional<PaginaTroppoGrande> LavoroOltreIlLimite(const QList<ClsComandi> &pagina, const QSizeF &foglioMm,
                                                      QList<qint64> *perComando, const QList<qint64> &noti)
{
    MisuraPagina misura(pagina, foglioMm);
    PaginaTroppoGrande r;
    if (perComando)
        perComando->clear();
    // Each kind: its commands, what they ask for together, and the place of its largest one.
    struct DelTipo
    {
        qint64 comandi = 0;
        qint64 elementi = 0;
        qint64 massimo = -1;
        qsizetype k = -1;
    };
    QHash<QString, DelTipo> tipi;
    for (qsizetype k = 0; k < pagina.size(); ++k) {
        const ClsComandi &c = pagina.at(k);
        const qint64 n = k < noti.size() && noti.at(k) >= 0 ? noti.at(k) : misura.Elementi(c);
        if (perComando)
            perComando->append(n);
        r.elementi = Somma(r.elementi, n);
        if (n > r.elementiComando) {
            r.elementiComando = n;
            r.comando = c;
        }
        DelTipo &t = tipi[c.NomeComando];
        ++t.comandi;
        t.elementi = Somma(t.elementi, n);
        if (n > t.massimo) {
            t.massimo = n;
            t.k = k;
        }
    }
    if (r.elementi <= LavoroPaginaMassimo)
        return std::nullopt;
    // The kind that asks for most; between kinds asking alike, the one met first on the page.
    qsizetype primo = -1;
    for (auto it = tipi.cbegin(); it != tipi.cend(); ++it) {
        const DelTipo &t = it.value();
        if (primo < 0 || t.elementi > r.elementiTipo || (t.elementi == r.elementiTipo && t.k < primo)) {
            primo = t.k;
            r.tipo = it.key();
            r.comandiTipo = t.comandi;
            r.elementiTipo = t.elementi;
            r.comandoTipo = pagina.at(t.k);
        }
    }
    return r;
}

QString DescrizionePaginaTroppoGrande(qint32 pagina, const PaginaTroppoGrande &p)
{
    const auto numero = [](qint64 n) {
        return n >= Saturazione ? QStringLiteral("oltre un miliardo di") : QString::number(n);
    };
    const QString testa = QStringLiteral("Pagina %1 non disegnata: disegnerebbe %2 elementi, oltre il limite di %3 "
                                         "per pagina.\n")
                              .arg(pagina)
                              .arg(numero(p.elementi))
                              .arg(LavoroPaginaMassimo);
    if (p.comandiTipo <= 1)
        return testa
            + QStringLiteral("Ne chiede %1 il comando %2:\n%3")
                  .arg(numero(p.elementiTipo), p.comandoTipo.NomeComando, p.comandoTipo.StringaComando);
    return testa
        + QStringLiteral("Ne chiedono %1 i %2 comandi %3; il più grande:\n%4")
              .arg(numero(p.elementiTipo))
              .arg(p.comandiTipo)
              .arg(p.tipo, p.comandoTipo.StringaComando);
}

// ---------------------------------------------------------------- the budget

namespace {

// The budget in force on this thread; drawing runs on one thread, the tests' too.
thread_local BilancioLavoro *bilancioInCorso = nullptr;

} // namespace

BilancioLavoro::BilancioLavoro(qint64 massimo) : m_massimo(massimo), m_proprio(bilancioInCorso == nullptr)
{
    if (m_proprio)
        bilancioInCorso = this;
}

BilancioLavoro::~BilancioLavoro()
{
    if (m_proprio)
        bilancioInCorso = nullptr;
}

void SpendiLavoro(qint64 n)
{
    BilancioLavoro *b = bilancioInCorso;
    if (!b || n <= 0)
        return;
    if (n > b->m_massimo - b->m_speso)
        throw LavoroEsaurito();
    b->m_speso += n;
}

void SpendiLettura(qint64 caratteri)
{
    BilancioLavoro *b = bilancioInCorso;
    if (!b || caratteri <= 0)
        return;
    if (caratteri > b->m_massimo * CaratteriLettiPerUnita - b->m_letti)
        throw LavoroEsaurito();
    b->m_letti += caratteri;
}

// Reading (EstraiValore.h) lies below the page and charges its characters here: registered as
// this file loads, before any budget can be opened.
[[maybe_unused]] static const bool spesaLettureRegistrata = (RegistraSpesaLetture(&SpendiLettura), true);

double QuotaPixelDipinto(const QPainter &p)
{
    const QPaintEngine *motore = p.paintEngine();
    const QPaintDevice *dispositivo = p.device();
    if (!motore || !dispositivo || motore->type() != QPaintEngine::Pdf)
        return 1.0;
    const auto quota = [](int dpi) { return dpi > DpiAnteprimaAlCento ? DpiAnteprimaAlCento / dpi : 1.0; };
    return quota(dispositivo->logicalDpiX()) * quota(dispositivo->logicalDpiY());
}

qint64 LavoroPittura(const QRectF &dispositivo, const QSizeF &foglio, double quota)
{
    const QRectF coperto = dispositivo.normalized().intersected(QRectF(QPointF(0.0, 0.0), foglio));
    const double pixel = coperto.isValid() ? coperto.width() * coperto.height() * quota : 0.0;
    if (!std::isfinite(pixel) || pixel <= 0.0)
        return 1;
    // A part of a unit counts as one.
    return 1 + qint64(std::ceil(std::min(pixel, double(Saturazione)) / double(PixelDipintiPerUnita)));
}

qint64 LavoroResiduo()
{
    const BilancioLavoro *b = bilancioInCorso;
    return b ? b->m_massimo - b->m_speso : -1;
}

QString DescrizioneLavoroEsaurito(qint32 pagina, const QString &tipo, const QString &specifica)
{
    return QStringLiteral("Pagina %1 non disegnata tutta: ha raggiunto il limite di %2 elementi per pagina "
                          "(caratteri, linee, tratteggi, barre, vertici, punti delle immagini).\n"
                          "Lo ha superato il comando %3:\n%4")
        .arg(pagina)
        .arg(LavoroPaginaMassimo)
        .arg(tipo, specifica);
}
