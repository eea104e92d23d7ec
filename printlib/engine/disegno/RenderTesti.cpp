// The text renderers: one line of text, wrapped text, and the rule that cuts a text into
// lines.
#include "CorniceRenderer.h"
#include "EstraiValore.h"
#include "LettoriComando.h"
#include "LimitiValori.h"
#include "PaginaCompilata.h"
#include "Primitive.h"
#include "RenderAusiliari.h"
#include "RigheTestoEsteso.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Regionale.h"

#include <cmath>

namespace {

constexpr int ErrArgomento = 5;
constexpr int ErrOverflow = 6;
constexpr double PiGreco = 3.14159265358979;

// The characters a line of text draws: its first nCar when nCar is 1 or more. False, nothing to
// draw, when its height is not positive or they are blanks only.
bool TestoDaMostrare(double altezza, qint32 nCar, QString &t)
{
    if (nCar >= 1)
        t = t.left(nCar);
    return altezza > 0.0 && !SoloSpazi(t);
}

// How the lines of an extended text fail, all alike: what a line reads besides its text and its
// place comes from the string's tail, the same for every line.
enum class RifiutoRighe {
    Nessuno,      // the lines read it
    OgniRiga,     // every line fails before its text: a value beyond a text's limits, the height, NCar
    RigheConTesto // every line with characters to draw fails on its style: font, colours, pitch
};

// Draws `t`, the characters TestoDaMostrare kept, with the anchor at (x, y) mm of the output (its
// shift included); `a.pr` is the primitive drawn with.
void DisegnaTesto(Cornice &c, AspettoTesto &a, const QString &t, double x, double y)
{
    testo &pr = a.pr;
    pr.DC = c.pittore();
    pr.stringa_testo = t;

    // The printer asks for the character height in points scaled by fc; the preview for
    // a cell height a little larger, so that both show letters of about the same size.
    if (c.stampante())
        pr.dimens_testo = float(-c.LunghezzaY(a.altezza * c.cls.fc * 25.4 / 72.0));
    else
        pr.dimens_testo = float(c.LunghezzaY(a.altezza * 22.388 / 1440.0 * 25.4));

    pr.nCartesto = a.nCar;
    const double passo = a.passo;
    pr.spaziatura_testo = float(passo);
    if (passo > 0.0) {
        const double angolo = pr.ang_testo * PiGreco / 180.0;
        for (QChar ch : t) {
            pr.stringa_testo = QString(ch);
            pr.pos_testox = float(x * c.superficie.pxPerMmX);
            pr.pos_testoy = float(y * c.superficie.pxPerMmY);
            x += passo * std::cos(angolo);
            y -= passo * std::sin(angolo);
            pr.dis_testo();
        }
    } else {
        pr.pos_testox = float(x * c.superficie.pxPerMmX);
        pr.pos_testoy = float(y * c.superficie.pxPerMmY);
        pr.dis_testo();
    }
}

// Reads, in the order a line reads it, what every line of an extended text takes from the tail,
// with the reading of a line in force (`riga` read as its first line), into `a`.
RifiutoRighe RifiutoDelleRighe(const QString &riga, bool attivo, AspettoTesto &a)
{
    // Not y1, each line's own: a line beyond the limits there fails alone.
    if (const std::optional<ValoreFuori> fuori = ValoreFuoriLimiti(QStringLiteral("Testo"), riga);
        fuori && fuori->chiave != QLatin1String("y1"))
        return RifiutoRighe::OgniRiga;
    try {
        a.altezza = LeggiNumero(riga, QStringLiteral("|Altezza="));
        a.nCar = LeggiIntero(riga, QStringLiteral("|NCar="));
    } catch (const ErroreQuadrel &) {
        return RifiutoRighe::OgniRiga;
    }
    if (a.altezza <= 0.0)
        return RifiutoRighe::Nessuno; // no line draws, none reads its style
    try {
        StileTesto(a.pr, nullptr, riga, attivo);
        a.passo = LeggiNumero(riga, QStringLiteral("|SpaceCar="));
    } catch (const ErroreQuadrel &) {
        return RifiutoRighe::RigheConTesto;
    }
    return RifiutoRighe::Nessuno;
}

} // namespace

namespace {

// The notice an extended text that runs past the page ends with, at the page's foot.
QString AvvisoOltreLaPagina(double altezzaUtile)
{
    return QStringLiteral("|Testo=Rimanente Testo oltre la pagina.|x1=100|y1=%1"
                          "|Carattere=Courier New|Altezza=8|Col=0|Angolo=0|Grassetto=False"
                          "|Sottolineato=False|Barrato=False|Corsivo=False|Opaco=True"
                          "|ColoreOpaco=%2|NCar=0|")
        .arg(DueDecimali(altezzaUtile))
        .arg(VerdeSelezione);
}

// The lines of an extended text `t` of nCar (1 or more) characters a line, each given to `riga`,
// which moves `y` on by `interlinea`: true when the text runs past the page, `altezzaUtile` high
// (the next line would start below it, and there is one).
template <class F> bool RigheDelTesto(const QString &t, qint32 nCar, const double &y, double interlinea,
                                      double altezzaUtile, F &&riga)
{
    const short n = short(qMin<qint32>(nCar, 32767));
    if (t.size() < nCar && !t.contains(QLatin1Char('\r'))) {
        riga(t);
        return false;
    }
    RigheTestoEsteso righeTesto(t, n);
    for (short i = 1;; ++i) {
        const QString linea = righeTesto.Seguente();
        if (linea.isEmpty())
            return false;
        riga(linea);
        RigheTestoEsteso dopo = righeTesto;
        if (y + interlinea > altezzaUtile && !dopo.Seguente().isEmpty())
            return true;
        if (i == 32767)
            return false;
    }
}

template <class L> void StileTestoDa(testo &pr, QPainter *pittore, const L &l, bool attivo)
{
    pr.DC = pittore;
    pr.ang_testo = float(l.Numero(QStringLiteral("|Angolo=")));
    pr.barrato_testo = l.Booleano(QStringLiteral("|Barrato="));
    pr.bold_testo = l.Booleano(QStringLiteral("|Grassetto="));
    pr.carattere_testo(l.Testo(QStringLiteral("|Carattere=")));
    pr.colore_testo = ColoreSelezione(l.Intero(QStringLiteral("|Col=")), attivo);
    pr.corsivo_testo = l.Booleano(QStringLiteral("|Corsivo="));
    pr.colore_opaco_testo = l.Intero(QStringLiteral("|ColoreOpaco="));
    pr.opaco_testo = l.Booleano(QStringLiteral("|Opaco="));
    pr.sottolineato_testo = l.Booleano(QStringLiteral("|Sottolineato="));
}

// A line of text as its renderer reads it: nothing past its text when it shows nothing.
template <class L> DatiTesto LeggiTestoDa(const L &l, QPainter *pittore, bool attivo)
{
    DatiTesto d;
    d.aspetto.altezza = l.Numero(QStringLiteral("|Altezza="));
    d.x = l.Numero(QStringLiteral("|x1="));
    d.y = l.Numero(QStringLiteral("|y1="));
    d.aspetto.nCar = l.Intero(QStringLiteral("|NCar="));
    d.testo = l.Testo(QStringLiteral("|Testo="));
    d.mostrato = TestoDaMostrare(d.aspetto.altezza, d.aspetto.nCar, d.testo);
    if (!d.mostrato)
        return d;
    StileTestoDa(d.aspetto.pr, pittore, l, attivo);
    d.aspetto.passo = l.Numero(QStringLiteral("|SpaceCar="));
    return d;
}

} // namespace

void StileTesto(testo &pr, QPainter *pittore, const QString &s, bool attivo)
{
    StileTestoDa(pr, pittore, LettoreStringa{s}, attivo);
}

DatiTesto LeggiTestoSemplice(const CampiComando &campi, bool attivo)
{
    return LeggiTestoDa(LettoreCampi{campi}, nullptr, attivo);
}

void DisegnaTestoLetto(Cornice &c, const DatiTesto &d)
{
    if (!d.mostrato)
        return;
    AspettoTesto a = d.aspetto;
    DisegnaTesto(c, a, d.testo, d.x + c.dx, d.y + c.dy);
}

void clsModStampa::StampaTesto(QString &Specifica, bool attivo)
{
    const QString s = Specifica;
    EseguiRenderer(*this, QStringLiteral("Testo"), QStringLiteral("Errore nella Stampa del Testo."), s,
                   [&](Cornice &c) { DisegnaTestoLetto(c, LeggiTestoDa(LettoreStringa{s}, c.pittore(), attivo)); });
}

DatiTestoEsteso LeggiTestoEsteso(const CampiComando &campi, double altezzaUtile)
{
    // As its renderer reads it: the font must be there; the text, its place, its width and its
    // pitch from the whole string; what each line takes besides from the font on.
    const int carattere = campi.Campo(u"Carattere");
    if (carattere < 0)
        throw ComandoNonCompilato();
    const LettoreCampi l{campi};
    const QString t = l.Testo(QStringLiteral("|Testo="));
    const double x1 = l.Numero(QStringLiteral("|x1="));
    double y = l.Numero(QStringLiteral("|y1="));
    const qint32 nCar = l.Intero(QStringLiteral("|NCar="));
    const double interlinea = l.Numero(QStringLiteral("|Interlinea="));
    DatiTestoEsteso d;
    d.x1 = DueDecimali(x1);
    d.x = Regionale::ToNumber(d.x1).value_or(0.0);
    d.coda = campi.Specifica().mid(campi.InizioCampo(carattere) - 1);
    // The lines' style, as the first line reads it (RifiutoDelleRighe): a value that does not
    // read leaves the text to its renderer, which reports it.
    const LettoreCampi coda{campi, carattere};
    d.aspetto.altezza = coda.Numero(QStringLiteral("|Altezza="));
    d.aspetto.nCar = coda.Intero(QStringLiteral("|NCar="));
    if (d.aspetto.altezza > 0.0) {
        StileTestoDa(d.aspetto.pr, nullptr, coda, true);
        d.aspetto.passo = coda.Numero(QStringLiteral("|SpaceCar="));
    }
    const auto riga = [&](const QString &linea) {
        RigaTestoEsteso r;
        r.testo = linea;
        r.y1 = DueDecimali(y);
        // A line beyond the limits is its renderer's to report.
        if (MisuraFuoriLimiti(QStringLiteral("y1"), r.y1))
            throw ComandoNonCompilato();
        r.y = Regionale::ToNumber(r.y1).value_or(0.0);
        d.righe.append(std::move(r));
        y += interlinea;
    };
    if (nCar > 0 && RigheDelTesto(t, nCar, y, interlinea, altezzaUtile, riga))
        d.oltreLaPagina = altezzaUtile;
    return d;
}

void DisegnaTestoEstesoLetto(clsModStampa &cls, const DatiTestoEsteso &d)
{
    struct Riga
    {
        const DatiTestoEsteso &testo;
        const RigaTestoEsteso &riga;
    };
    // Reported, should a line fail, as the line reads: its text and place, then the font on.
    const auto scritta = [](const void *contesto) {
        const Riga &r = *static_cast<const Riga *>(contesto);
        return QStringLiteral("|Testo=") + r.riga.testo + QStringLiteral("|x1=") + r.testo.x1 + QStringLiteral("|y1=")
            + r.riga.y1 + r.testo.coda;
    };
    for (const RigaTestoEsteso &r : d.righe) {
        const Riga riga{d, r};
        EseguiCorpo(
            cls, QStringLiteral("Errore nella Stampa del Testo."), d.coda,
            [&](Cornice &c) {
                QString t = r.testo;
                if (!TestoDaMostrare(d.aspetto.altezza, d.aspetto.nCar, t))
                    return;
                AspettoTesto a = d.aspetto;
                DisegnaTesto(c, a, t, d.x + c.dx, r.y + c.dy);
            },
            StatoPittore::DeiPrimitivi, scritta, &riga);
    }
    if (d.oltreLaPagina) {
        QString avviso = AvvisoOltreLaPagina(*d.oltreLaPagina);
        cls.StampaTesto(avviso, true);
    }
}

void clsModStampa::StampaMemo(QString &Specifica, bool attivo)
{
    // The string is read once (or as the reading in force reads it, an array's copy); each
    // line is read from it too.
    const LetturaComando lettura(Specifica);
    // No error handler of its own: a value beyond its limit fails to the caller, unstored.
    if (const std::optional<ValoreFuori> fuori = ValoreFuoriLimitiTenuto(QStringLiteral("Testo Esteso"), Specifica))
        throw ErroreQuadrel(ErrOverflow, DescrizioneFuoriLimiti(*fuori));
    const bool registra = d->anteprima;
    if (registra)
        AggiungiClasseComando(QStringLiteral("Testo Esteso"), Specifica);

    if (LetturaComando prova(Specifica); !prova.DalCampo(u"Carattere"))
        throw ErroreQuadrel(ErrArgomento,
                            QStringLiteral("Chiamata di routine o argomento non validi: manca Carattere."));
    const QString t = LeggiTesto(Specifica, QStringLiteral("|Testo="));
    const double x1 = LeggiNumero(Specifica, QStringLiteral("|x1="));
    double y = LeggiNumero(Specifica, QStringLiteral("|y1="));
    const qint32 nCar = LeggiIntero(Specifica, QStringLiteral("|NCar="));
    const double interlinea = LeggiNumero(Specifica, QStringLiteral("|Interlinea="));
    int righe = 0;

    // The font and every key after it go to each line unchanged: a line is read as
    // "|Testo=<line>|x1=<x1>|y1=<y>" followed by the string from its "|Carattere=" on.
    LetturaComando coda(Specifica);
    coda.DalCampo(u"Carattere");
    const QString testoX1 = DueDecimali(x1);
    // What every line takes from the tail is read once, here, as the first line reads it, and the
    // lines are drawn with it. When it does not read, the first line that reads it reports it, as
    // any text does; the lines after it are laid out and counted, not drawn: each would fail alike
    // and write its report again.
    RifiutoRighe rifiuto = RifiutoRighe::Nessuno;
    AspettoTesto aspetto;
    if (!registra) {
        LetturaComando prima(Specifica);
        prima.Anteponi(QStringLiteral("x1"), testoX1);
        prima.Anteponi(QStringLiteral("y1"), DueDecimali(y));
        rifiuto = RifiutoDelleRighe(Specifica, attivo, aspetto);
    }
    bool rifiutoDetto = false;
    const auto riga = [&](const QString &linea) {
        if (!registra && !rifiutoDetto) {
            LetturaComando letta(Specifica);
            const QString testoY = DueDecimali(y);
            letta.Anteponi(QStringLiteral("Testo"), linea);
            letta.Anteponi(QStringLiteral("x1"), testoX1);
            letta.Anteponi(QStringLiteral("y1"), testoY);
            QString comando = Specifica;
            if (rifiuto == RifiutoRighe::Nessuno) {
                // A "Testo" of its own, drawn with what was read for all the lines: only its place
                // is read from it. The first line was found within the limits but for its y1, and
                // a line reads as the first one but for its text and its y1: its y1 is looked at.
                EseguiRendererNeiLimiti(*this, QStringLiteral("Testo"), QStringLiteral("Errore nella Stampa del Testo."),
                               comando, MisuraFuoriLimiti(QStringLiteral("y1"), testoY), [&](Cornice &c) {
                                   const double x = LeggiNumero(comando, QStringLiteral("|x1=")) + c.dx;
                                   const double yRiga = LeggiNumero(comando, QStringLiteral("|y1=")) + c.dy;
                                   QString t = linea;
                                   if (!TestoDaMostrare(aspetto.altezza, aspetto.nCar, t))
                                       return;
                                   AspettoTesto a = aspetto;
                                   DisegnaTesto(c, a, t, x, yRiga);
                               });
            } else {
                StampaTesto(comando, attivo);
                QString mostrato = linea;
                rifiutoDetto = rifiuto == RifiutoRighe::OgniRiga
                               || (rifiuto == RifiutoRighe::RigheConTesto
                                   && TestoDaMostrare(aspetto.altezza, aspetto.nCar, mostrato));
            }
        }
        y += interlinea;
        ++righe;
    };

    if (nCar > 0) {
        const double altezzaUtile = AltezzaUtileMm(*this);
        if (RigheDelTesto(t, nCar, y, interlinea, altezzaUtile, riga)) {
            QString avviso = AvvisoOltreLaPagina(altezzaUtile);
            if (!registra)
                StampaTesto(avviso, attivo);
            ++righe;
        }
    }
    Specifica = QStringLiteral("|y1=%1|nRig=%2|").arg(DueDecimali(y)).arg(righe);
}

QString RigheTestoEsteso::Seguente()
{
    const qsizetype fine = m_testo.size();
    if (m_pos >= fine || m_nCar <= 0)
        return QString();
    // A last blank at or before this position cuts the word hard instead of moving it.
    const int soglia = m_nCar > 10 ? m_nCar - 10 : (m_nCar >= 9 ? m_nCar - 4 : m_nCar - 2);
    const QStringView resto = QStringView(m_testo).mid(m_pos);
    const QStringView pezzo = resto.left(m_nCar);
    QString linea;
    const qsizetype cr = pezzo.indexOf(QLatin1Char('\r'));
    if (cr >= 0) {
        linea = cr > 0 ? pezzo.left(cr).toString() : QStringLiteral(" ");
        m_pos += cr + 1;
    } else if (resto.size() > m_nCar && resto.at(m_nCar) != QLatin1Char(' ')) {
        const qsizetype spazio = pezzo.lastIndexOf(QLatin1Char(' '));
        if (spazio >= 0 && spazio + 1 > soglia) {
            linea = pezzo.left(spazio).toString();
            m_pos += spazio + 1;
        } else {
            linea = pezzo.toString();
            m_pos += m_nCar;
        }
    } else {
        linea = pezzo.toString();
        m_pos += m_nCar + 1;
    }
    m_pos = qMin(m_pos, fine);
    if (m_pos < fine && m_testo.at(m_pos) == QLatin1Char('\r'))
        ++m_pos;
    if (m_pos < fine && m_testo.at(m_pos) == QLatin1Char('\n'))
        ++m_pos;
    if (linea.isNull())
        linea = QLatin1String("");
    linea.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return linea;
}

// The line nn by itself, as the published routine gives it: each call walks the text from its
// start. The renderers go through RigheTestoEsteso, which reads the text once.
QString clsModStampa::estraiRigaDescr(short &nn, const QString &descrizione, short nCar)
{
    if (nn <= 0 || nCar <= 0) {
        nn = 0;
        return QString();
    }
    // A last blank at or before this position cuts the word hard instead of moving it.
    const int soglia = nCar > 10 ? nCar - 10 : (nCar >= 9 ? nCar - 4 : nCar - 2);
    QString resto = descrizione;
    QString linea;
    for (short k = 0;;) {
        if (resto.isEmpty()) {
            nn = 0;
            return QString();
        }
        const QString pezzo = resto.left(nCar);
        const qsizetype cr = pezzo.indexOf(QLatin1Char('\r'));
        if (cr >= 0) {
            linea = pezzo.left(cr);
            resto = resto.mid(cr + 1);
            if (linea.isEmpty())
                linea = QStringLiteral(" ");
        } else if (resto.size() > nCar && resto.at(nCar) != QLatin1Char(' ')) {
            const qsizetype spazio = pezzo.lastIndexOf(QLatin1Char(' '));
            if (spazio >= 0 && spazio + 1 > soglia) {
                linea = pezzo.left(spazio);
                resto = resto.mid(spazio + 1);
            } else {
                linea = pezzo;
                resto = resto.mid(nCar);
            }
        } else {
            linea = pezzo;
            resto = resto.mid(nCar + 1);
        }
        if (resto.startsWith(QLatin1Char('\r')))
            resto.remove(0, 1);
        if (resto.startsWith(QLatin1Char('\n')))
            resto.remove(0, 1);
        if (++k == nn)
            break;
    }
    linea.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return linea;
}
