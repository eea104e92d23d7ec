// The document as a DXF drawing: each command kind written as its entities, the pages side
// by side, and the class's "Crea DXF" that saves the file whole.
#include "EsportaDXF.h"
#include "ImmaginiLette.h"
#include "SceltaFile.h"

#include "EstraiValore.h"
#include "FileModello.h"
#include "ModuloDLLModelliStampa.h"
#include "LavoroPagina.h"
#include "ModuloFunzioniGeometria.h"
#include "RigheTestoEsteso.h"
#include "clsModStampaImpl.h"

#include "platform/Cp1252.h"
#include "platform/CursoreAttesa.h"
#include "platform/Prompts.h"
#include "platform/SalvataggioSicuro.h"

#include <QIODevice>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr int CifreSingola = 7; // coordinates, sizes and angles: single precision
constexpr int CifreDoppia = 15; // the computed strokes of a dimension line
constexpr double Tacca = 0.3;   // half length of a dimension line's ticks and slashes, mm
constexpr qsizetype Blocco = 1 << 16;

struct PuntoDXF
{
    double x = 0.0;
    double y = 0.0;
};

class ScrittoreDXF
{
public:
    explicit ScrittoreDXF(QIODevice &uscita) : m_uscita(uscita) { m_buffer.reserve(Blocco + 4096); }

    void riga(QByteArrayView testo)
    {
        m_buffer.append(testo);
        m_buffer.append("\r\n", 2);
    }
    void coppia(QByteArrayView codice, QByteArrayView valore)
    {
        riga(codice);
        riga(valore);
    }
    void numero(QByteArrayView codice, double v, int cifre)
    {
        riga(codice);
        char testo[40];
        riga(QByteArrayView(testo, ScriviNumero(testo, v, cifre)));
        if (m_buffer.size() >= Blocco)
            svuota();
    }
    // Single-precision values, as the page's own numbers are kept.
    void singola(QByteArrayView codice, double v) { numero(codice, double(float(v)), CifreSingola); }

    void linea(PuntoDXF a, PuntoDXF b, int cifre)
    {
        coppia("0", "LINE");
        coppia("8", "0");
        numero("10", a.x, cifre);
        numero("20", a.y, cifre);
        numero("11", b.x, cifre);
        numero("21", b.y, cifre);
    }
    void polilinea(const std::vector<PuntoDXF> &vertici, bool chiusa)
    {
        coppia("0", "POLYLINE");
        coppia("8", "0");
        coppia("66", "1");
        if (chiusa)
            coppia("70", "1");
        for (const PuntoDXF &p : vertici) {
            coppia("0", "VERTEX");
            coppia("8", "0");
            singola("10", p.x);
            singola("20", p.y);
        }
        coppia("0", "SEQEND");
        coppia("8", "0");
    }
    // `testo` is already cut and without trailing blanks.
    void testo(PuntoDXF p, double altezza, const QString &testo, double angolo)
    {
        coppia("0", "TEXT");
        coppia("8", "0");
        singola("10", p.x);
        singola("20", p.y - altezza / 5);
        singola("40", altezza / 5);
        bool ok = true;
        coppia("1", Cp1252::fromUnicode(testo, &ok));
        m_testoPerso = m_testoPerso || !ok;
        singola("50", angolo);
    }
    // A notice of the exporter's own, in red (colour 1), one text a line.
    void avviso(PuntoDXF p, double altezzaMm, const QString &testo)
    {
        coppia("0", "TEXT");
        coppia("8", "0");
        coppia("62", "1");
        singola("10", p.x);
        singola("20", p.y);
        singola("40", altezzaMm);
        bool ok = true;
        coppia("1", Cp1252::fromUnicode(testo, &ok));
        singola("50", 0.0);
    }
    // Whether a text since the last call held characters the code page cannot store.
    bool testoPerso() { return std::exchange(m_testoPerso, false); }
    // Ends the drawing: nothing more is written and the save fails with `motivo`.
    void fallisci(const QString &motivo)
    {
        m_errore = motivo;
        m_buffer.clear();
    }

    bool svuota()
    {
        if (!m_errore.isEmpty() || m_buffer.isEmpty()) {
            m_buffer.clear();
            return m_errore.isEmpty();
        }
        // A device may take part of a block; the rest goes on until it refuses.
        for (qsizetype scritti = 0; scritti < m_buffer.size();) {
            const qint64 n = m_uscita.write(m_buffer.constData() + scritti, m_buffer.size() - scritti);
            if (n <= 0) {
                m_errore = m_uscita.errorString().isEmpty() ? QStringLiteral("Scrittura non riuscita.")
                                                            : m_uscita.errorString();
                break;
            }
            scritti += n;
        }
        m_buffer.clear();
        return m_errore.isEmpty();
    }
    QString errore() const { return m_errore; }
    bool riuscito() const { return m_errore.isEmpty(); }

    static int ScriviNumero(char *testo, double v, int cifre)
    {
        if (!std::isfinite(v) || v == 0.0)
            v = 0.0;
        char grezzo[40];
        const auto r = std::to_chars(grezzo, grezzo + sizeof grezzo, v, std::chars_format::general, cifre);
        int n = 0;
        for (const char *c = grezzo; c < r.ptr; ++c) {
            // "0.5" -> ".5", "-0.5" -> "-.5"; exponents in capitals.
            if (*c == '0' && c + 1 < r.ptr && c[1] == '.' && (c == grezzo || c[-1] == '-'))
                continue;
            testo[n++] = *c == 'e' ? 'E' : *c;
        }
        if (n == 2 && testo[0] == '-' && testo[1] == '0') { // a negative value that rounds to zero
            testo[0] = '0';
            n = 1;
        }
        return n;
    }

private:
    QIODevice &m_uscita;
    bool m_testoPerso = false;
    QByteArray m_buffer;
    QString m_errore;
};

// Keys are literals (no allocation); vertex keys are made as needed.
double Numero(const QString &specifica, const QString &chiave)
{
    return NumeroOZero(clsEstrai_Valore(chiave, specifica));
}

// The text of a text or dimension command: cut to its first NCar characters when NCar is 1
// or more, without trailing blanks; empty when nothing but blanks is left.
QString TestoTagliato(QString t, qint32 nCar)
{
    if (nCar >= 1 && t.size() > nCar)
        t.truncate(nCar);
    qsizetype fine = t.size();
    while (fine > 0 && t.at(fine - 1).isSpace())
        --fine;
    t.truncate(fine);
    return t.trimmed().isEmpty() ? QString() : t;
}

// A line break or any other control character would break the file's line structure.
QString SenzaControlli(QString t)
{
    for (QChar &c : t)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return t;
}

class Esportatore
{
public:
    Esportatore(ScrittoreDXF &s, FoglioDXF foglio) : m_s(s), m_foglio(foglio) {}

    void pagina(const ClsPagina &pagina, qint32 numero, const EsitoPagina *esito = nullptr)
    {
        m_xo = (numero - 1) * m_foglio.larghezza + 10.0;
        const double w = m_foglio.larghezza, h = m_foglio.altezza;
        m_s.polilinea({{m_xo, h}, {m_xo, 0.0}, {m_xo + w, 0.0}, {m_xo + w, h}}, true);
        // What the page says on itself, at its top left, as the page shows it.
        if (esito && esito->stato != EsitoPagina::Intera) {
            const QStringList righe = esito->avviso.split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < righe.size(); ++i)
                m_s.avviso(punto(5.0, 5.0 + 3.5 * (1.0 + 1.4 * double(i))), 3.5, SenzaControlli(righe.at(i)));
        }
        const qsizetype fine = !esito || esito->stato == EsitoPagina::Intera ? pagina.Comandi.size()
            : esito->stato == EsitoPagina::Rifiutata                        ? 0
                                                                            : qMax<qsizetype>(0, esito->fermataA);
        // A page writes what it would draw, within the same budget: each entity, vertex and
        // character spends from it, and a page that runs it out fails the export naming its command.
        BilancioLavoro bilancio(LavoroPaginaMassimo);
        for (qsizetype k = 0; k < qMin(fine, pagina.Comandi.size()); ++k) {
            const ClsComandi &c = pagina.Comandi.at(k);
            try {
                comando(c.NomeComando, c.StringaComando);
            } catch (const LavoroEsaurito &) {
                m_s.fallisci(DescrizioneLavoroEsaurito(numero, c.NomeComando, c.StringaComando));
                return;
            }
            if (m_s.testoPerso())
                m_s.fallisci(TestoNonSalvabile(numero, qint32(k + 1), c.NomeComando, c.StringaComando));
            if (!m_s.riuscito())
                return;
        }
    }

private:
    PuntoDXF punto(double x, double y) const { return {x + m_xo, m_foglio.altezza - y}; }
    PuntoDXF punto(const QString &s, const QString &kx, const QString &ky) const
    {
        return punto(Numero(s, kx), Numero(s, ky));
    }
    // A point of single precision, as the page's numbers are kept.
    static PuntoDXF singola(PuntoDXF p) { return {double(float(p.x)), double(float(p.y))}; }

    void comando(const QString &tipo, const QString &s)
    {
        SpendiLavoro(1);
        if (tipo == QLatin1String("Linea")) {
            m_s.linea(singola(punto(s, QStringLiteral("|x1="), QStringLiteral("|y1="))),
                      singola(punto(s, QStringLiteral("|x2="), QStringLiteral("|y2="))), CifreSingola);
        } else if (tipo == QLatin1String("Cerchio")) {
            const PuntoDXF c = punto(s, QStringLiteral("|x1="), QStringLiteral("|y1="));
            const double raggio = std::hypot(Numero(s, QStringLiteral("|x2=")) - Numero(s, QStringLiteral("|x1=")),
                                             Numero(s, QStringLiteral("|y2=")) - Numero(s, QStringLiteral("|y1=")));
            m_s.coppia("0", "CIRCLE");
            m_s.coppia("8", "0");
            m_s.singola("10", c.x);
            m_s.singola("20", c.y);
            m_s.singola("40", raggio);
        } else if (tipo == QLatin1String("Testo")) {
            const QString t = TestoTagliato(SenzaControlli(clsEstrai_Valore(QStringLiteral("|Testo="), s)),
                                            InteroOZero(clsEstrai_Valore(QStringLiteral("|NCar="), s)));
            testo(s, t, 0.0);
        } else if (tipo == QLatin1String("Testo Esteso")) {
            testoEsteso(s);
        } else if (tipo == QLatin1String("Polilinea") || tipo == QLatin1String("Superficie")) {
            // The vertices as the page draws them, read in one walk.
            const QList<QPointF> punti =
                PuntiPoligono(s, qMin(InteroOZero(clsEstrai_Valore(QStringLiteral("|nVert="), s)), ConteggioMassimo));
            m_vertici.clear();
            SpendiLavoro(punti.size());
            for (const QPointF &p : punti)
                m_vertici.push_back(punto(p.x(), p.y()));
            m_s.polilinea(m_vertici, tipo == QLatin1String("Superficie"));
        } else if (tipo == QLatin1String("Rettangolo")) {
            m_s.polilinea({punto(s, QStringLiteral("|x1="), QStringLiteral("|y1=")),
                           punto(s, QStringLiteral("|x2="), QStringLiteral("|y2=")),
                           punto(s, QStringLiteral("|x3="), QStringLiteral("|y3=")),
                           punto(s, QStringLiteral("|x4="), QStringLiteral("|y4="))},
                          true);
        } else if (tipo == QLatin1String("Quota")) {
            quota(s);
        }
    }

    // One text at (x1, y1 + dy) when the text is not blank and Altezza is above 0.
    void testo(const QString &s, const QString &t, double dy)
    {
        const double altezza = Numero(s, QStringLiteral("|Altezza="));
        if (t.isEmpty() || !(altezza > 0.0))
            return;
        SpendiLavoro(LavoroTesto(t.size()));
        m_s.testo(punto(Numero(s, QStringLiteral("|x1=")), Numero(s, QStringLiteral("|y1=")) + dy), altezza, t,
                  Numero(s, QStringLiteral("|Angolo=")));
    }

    // A text value cannot hold a line break: an extended text gives one text per line as
    // the page draws it, wrapped at NCar characters (clsModStampa::estraiRigaDescr), each
    // line Interlinea below the one before. Lines past the sheet's bottom, which the page
    // replaces with its notice, are written all the same. With NCar below 1 (the page draws
    // nothing) the whole text is written, one text per line break.
    void testoEsteso(const QString &s)
    {
        const QString tutto = clsEstrai_Valore(QStringLiteral("|Testo="), s);
        const qint32 nCar = InteroOZero(clsEstrai_Valore(QStringLiteral("|NCar="), s));
        const double interlinea = Numero(s, QStringLiteral("|Interlinea="));
        if (nCar < 1) {
            static const QRegularExpression aCapo(QStringLiteral("\r\n|\r|\n"));
            const QStringList righe = tutto.split(aCapo);
            for (qsizetype k = 0; k < righe.size(); ++k)
                testo(s, TestoTagliato(SenzaControlli(righe.at(k)), nCar), double(k) * interlinea);
            return;
        }
        if (tutto.size() < nCar && !tutto.contains(QLatin1Char('\r'))) {
            testo(s, TestoTagliato(SenzaControlli(tutto), nCar), 0.0);
            return;
        }
        const short n = short(qMin<qint32>(nCar, 32767));
        RigheTestoEsteso righe(tutto, n);
        for (short i = 1;; ++i) {
            const QString linea = righe.Seguente();
            if (linea.isEmpty())
                break;
            testo(s, TestoTagliato(SenzaControlli(linea), nCar), double(i - 1) * interlinea);
            if (i == 32767)
                break;
        }
    }

    void quota(const QString &s)
    {
        const PuntoDXF p1 = singola(punto(s, QStringLiteral("|x1="), QStringLiteral("|y1=")));
        const PuntoDXF p4 = singola(punto(s, QStringLiteral("|x2="), QStringLiteral("|y2=")));
        const PuntoDXF d{p4.x - p1.x, p4.y - p1.y};
        const PuntoDXF p2{p1.x + 0.45 * d.x, p1.y + 0.45 * d.y};
        const PuntoDXF p3{p4.x - 0.45 * d.x, p4.y - 0.45 * d.y};
        constexpr double giro = 2 * std::numbers::pi;
        double l =
            ModuloFunzioniGeometria::AngoloPuntoDaCentro(ModuloFunzioniGeometria::Punto{float(p1.x), float(p1.y)},
                                                         ModuloFunzioniGeometria::Punto{float(p4.x), float(p4.y)});
        while (l > giro)
            l -= giro;
        const double h = l + std::numbers::pi / 4;
        const double cl = std::cos(l), sl = std::sin(l), ch = std::cos(h), sh = std::sin(h);
        const double t = Tacca;
        const auto riga = [this](PuntoDXF a, PuntoDXF b) { m_s.linea(a, b, CifreDoppia); };
        riga({p1.x - t * cl, p1.y - t * sl}, p2);
        riga(p3, {p4.x + t * cl, p4.y + t * sl});
        riga({p1.x + t * sl, p1.y - t * cl}, {p1.x - t * sl, p1.y + t * cl});
        riga({p1.x - t * ch, p1.y - t * sh}, {p1.x + t * ch, p1.y + t * sh});
        riga({p4.x + t * sl, p4.y - t * cl}, {p4.x - t * sl, p4.y + t * cl});
        riga({p4.x - t * ch, p4.y - t * sh}, {p4.x + t * ch, p4.y + t * sh});

        const QString valore = TestoTagliato(SenzaControlli(clsEstrai_Valore(QStringLiteral("|Quota="), s)).trimmed(),
                                             InteroOZero(clsEstrai_Valore(QStringLiteral("|NCar="), s)));
        const double altezza = Numero(s, QStringLiteral("|Altezza="));
        if (valore.isEmpty() || !(altezza > 0.0))
            return;
        m_s.testo(p2, altezza, valore, l * 180.0 / std::numbers::pi + Numero(s, QStringLiteral("|AngoloQuota=")));
    }

    ScrittoreDXF &m_s;
    FoglioDXF m_foglio;
    double m_xo = 0.0;
    std::vector<PuntoDXF> m_vertici;
};

} // namespace

QByteArray NumeroDXF(double v, int cifre)
{
    char testo[40];
    return QByteArray(testo, ScrittoreDXF::ScriviNumero(testo, v, cifre));
}

bool ScriviDXF(QIODevice &uscita, const QList<std::shared_ptr<ClsPagina>> &pagine, FoglioDXF foglio, QString *errore,
               const QList<EsitoPagina> *esiti)
{
    ScrittoreDXF s(uscita);
    s.coppia("0", "SECTION");
    s.coppia("2", "ENTITIES");
    Esportatore e(s, foglio);
    for (qsizetype i = 0; i < pagine.size() && s.riuscito(); ++i)
        if (pagine.at(i))
            e.pagina(*pagine.at(i), qint32(i + 1), esiti && i < esiti->size() ? &esiti->at(i) : nullptr);
    // The closing group codes are written as numbers, with a blank either side.
    s.coppia(" 0 ", "ENDSEC");
    s.coppia(" 0 ", "EOF");
    const bool ok = s.svuota();
    if (!ok && errore)
        *errore = s.errore();
    return ok;
}

QString EsitoEsportazioneDXF(qint32 pagine, const QList<EsitoPagina> &esiti,
                             const QList<std::pair<QString, qint64>> &nonEsportati)
{
    QStringList nonIntere;
    for (const EsitoPagina &e : esiti)
        if (e.stato != EsitoPagina::Intera)
            nonIntere << e.avviso;
    QString testo = nonIntere.isEmpty()
        ? QStringLiteral("Il contenuto delle N= %1 pagine, è stato esportato nel file DXF:").arg(pagine)
        : QStringLiteral("Il file DXF delle N= %1 pagine è stato creato, ma non tutte le pagine vi sono intere:\n\n%2")
              .arg(pagine)
              .arg(nonIntere.join(QStringLiteral("\n\n")));
    if (!nonEsportati.isEmpty()) {
        QStringList righe;
        for (const auto &[tipo, n] : nonEsportati)
            righe << QStringLiteral("%1 %2").arg(n).arg(tipo);
        testo += QStringLiteral("\n\nNon esportati, perché il file DXF non ne comprende il tipo:\n") +
            righe.join(QLatin1Char('\n'));
    }
    return testo;
}

QList<std::pair<QString, qint64>> TipiNonEsportati(const QList<std::shared_ptr<ClsPagina>> &pagine)
{
    static const QStringList scritti = {QStringLiteral("Linea"),      QStringLiteral("Cerchio"),
                                        QStringLiteral("Testo"),      QStringLiteral("Testo Esteso"),
                                        QStringLiteral("Polilinea"),  QStringLiteral("Superficie"),
                                        QStringLiteral("Rettangolo"), QStringLiteral("Quota")};
    QList<std::pair<QString, qint64>> tipi;
    for (const auto &pagina : pagine) {
        if (!pagina)
            continue;
        for (const ClsComandi &c : pagina->Comandi) {
            const QString &tipo = c.NomeComando;
            // Every object the drawing does not hold is named, also those that draw nothing on
            // the page itself (the form's check box and radio button): only the page break is
            // no object.
            if (scritti.contains(tipo) || tipo == QLatin1String("New Page"))
                continue;
            auto trovato = std::find_if(tipi.begin(), tipi.end(), [&](const auto &t) { return t.first == tipo; });
            if (trovato == tipi.end())
                tipi.append({tipo, 1});
            else
                ++trovato->second;
        }
    }
    return tipi;
}

void clsModStampa::CreaDXF()
{
    if (!d->pagine)
        throw ErroreQuadrel(91, QStringLiteral("Nessun documento in registrazione: impostare Anteprima prima."));
    // A host that recorded without EndDoc can export what it recorded.
    if (d->pagine->isEmpty() && d->paginaCorrente)
        d->pagine->append(d->paginaCorrente);

    const QString percorso = ChiediFileDaSalvare({QStringLiteral("Crea DXF"), QStringLiteral("File DXF (*.DXF *.dxf)"),
                                                  QStringLiteral(".dxf"), NomeProposto(d->nomeDocumento, QStringLiteral(".dxf")),
                                                  d->nomeDocumento, false, AperturaFile::CreaDXF, QString(), false});
    if (percorso.isEmpty())
        return;

    const QRectF area = d->stampante.pageLayout().paintRect(QPageLayout::Millimeter);
    const FoglioDXF foglio{area.width(), area.height()};
    // Each page as the page itself comes out: refused or cut where the preview, the printer
    // and the bitmap refuse or cut it.
    // A DXF holds no pictures: they are neither read nor said while its pages are measured.
    QList<EsitoPagina> esiti;
    {
        const ImmaginiTralasciate senzaImmagini;
        for (qint32 n = 1; n <= d->pagine->size(); ++n)
            esiti << MisuraPagina(*this, n);
    }
    QString errore;
    QString testoPerso;
    bool salvato = false;
    {
        CursoreAttesa attesa;
        salvato = SalvaFileSicuro(
            percorso,
            [&](QIODevice &f, QString *e) {
                const bool ok = ScriviDXF(f, *d->pagine, foglio, e, &esiti);
                // Refused by the writer itself, not by the disk: its reason is the message.
                if (!ok && f.isOpen() && ErroreDispositivo(f).isEmpty())
                    testoPerso = *e;
                return ok;
            },
            &errore);
    }
    if (!testoPerso.isEmpty())
        errore = testoPerso;
    Beep();
    if (!salvato) {
        MsgBox(QStringLiteral("Errore nella creazione del file: %1\n\n%2").arg(percorso, errore), Pulsanti::Ok,
               Icona::Nessuna, TitoloLibreria);
        return;
    }
    const QString domanda = EsitoEsportazioneDXF(qint32(d->pagine->size()), esiti, TipiNonEsportati(*d->pagine))
        + QStringLiteral("\n\n%1\n\nSi desidera Aprire il File Creato ?").arg(percorso);
    if (MsgBox(domanda, Pulsanti::SiNo, Icona::Informazione, QStringLiteral("Crea DXF")) == Risposta::Si)
        ApriFile(percorso);
}
