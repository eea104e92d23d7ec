// The renderers' frame: the output's painter and scale for one command, the report of an
// error under the renderer's title, and the readers of command-string keys.
#include "CorniceRenderer.h"

#include "CaratteriLetti.h"
#include "EstraiValore.h"
#include "LavoroPagina.h"
#include "LetturaComando.h"
#include "LimitiValori.h"
#include "RenderAusiliari.h"

#include "platform/Prompts.h"

#include <QPaintEngine>

#include <charconv>
#include <cmath>
#include <exception>
#include <string>

namespace {

constexpr int ErrTipo = 13;

[[noreturn]] void ErroreConversione(const QString &chiave, const QString &valore)
{
    throw ErroreQuadrel(ErrTipo, QStringLiteral("Tipo non corrispondente (%1\"%2\").").arg(chiave.mid(1), valore));
}

// Saves the painter's state and puts it back whatever way drawing ends.
class GuardiaPittore
{
public:
    explicit GuardiaPittore(QPainter *p) : m_p(p)
    {
        if (m_p)
            m_p->save();
    }
    ~GuardiaPittore()
    {
        if (m_p)
            m_p->restore();
    }
    GuardiaPittore(const GuardiaPittore &) = delete;
    GuardiaPittore &operator=(const GuardiaPittore &) = delete;

private:
    QPainter *m_p;
};

// The string a report shows: as the renderer read it. Written whole, it spends from the budget;
// a budget already spent shows the string as given.
QString Riferito(const QString &specifica)
{
    try {
        return ComandoLetto(specifica);
    } catch (const LavoroEsaurito &) {
        return specifica;
    }
}

// An error is told once for the command as it is stored (Impl::comandoInDisegno): on screen for
// the document in hand, not at every repaint; on the printer once in each print. The copies an
// array or a row grid makes of a command, and the lines of an extended text, fail alike: the
// first tells it, with the string as it read it, and the others are neither told again nor
// written out again.
// Within a page's drawing the report goes to the page's one message (RaccoltaNonDisegnati).
void Segnala(clsModStampa::Impl &d, const QString &primaRiga, const QString &descrizione, const QString &specifica)
{
    QSet<QString> &detti = d.UscitaStampante() ? d.erroriStampa : d.erroriMostrati;
    const QString chiave = QStringLiteral("%1\n%2\n%3")
                               .arg(primaRiga, descrizione,
                                    d.comandoInDisegno.isNull() ? specifica : d.comandoInDisegno);
    if (d.nonDisegnati && d.nonDisegnati->Aggiungi(chiave, descrizione, [&] { return Riferito(specifica); }))
        return;
    if (detti.contains(chiave))
        return;
    detti.insert(chiave);
    Beep();
    MsgBox(QStringLiteral("%1\n%2\nSpecifica di Stampa:\n%3").arg(primaRiga, descrizione, Riferito(specifica)),
           Pulsanti::Ok, Icona::Nessuna, TitoloLibreria);
}

} // namespace

void SegnalaErroreComando(clsModStampa &cls, const QString &primaRiga, const QString &descrizione,
                          const QString &specifica)
{
    Segnala(cls.dati(), primaRiga, descrizione, specifica);
}

void PonCarattereUscita(clsModStampa::Impl &d, const QString &faccia, double punti)
{
    if (!faccia.isEmpty())
        d.carattere.setFamily(faccia);
    if (punti > 0.0)
        d.carattere.setPointSizeF(punti);
}

namespace {

// EseguiRenderer, with what was found beyond the limits when its caller looked (`noti`), or
// looking itself.
bool Esegui(clsModStampa &cls, const QString &tipoRegistrazione, const QString &primaRiga, const QString &specifica,
            const std::optional<ValoreFuori> *noti, CorpoRenderer disegna)
{
    clsModStampa::Impl &d = cls.dati();
    // The string is read once, whatever the keys looked up: as it stands, or as the reading in
    // force reads it (an array's copy, a line of an extended text).
    const LetturaComando lettura(specifica);
    if (noti && *noti)
        Segnala(d, primaRiga, DescrizioneFuoriLimiti(**noti), specifica);
    if (noti ? bool(*noti) : !ValoriNeiLimiti(cls, tipoRegistrazione, primaRiga, specifica))
        return !d.anteprima;
    if (d.anteprima) {
        cls.AggiungiClasseComando(tipoRegistrazione, specifica);
        return false;
    }
    EseguiCorpo(cls, primaRiga, specifica, disegna, StatoPittore::Salvato);
    return true;
}

} // namespace

void EseguiCorpo(clsModStampa &cls, const QString &primaRiga, const QString &specifica, CorpoRenderer disegna,
                 StatoPittore stato, QString (*scritta)(const void *), const void *contesto)
{
    clsModStampa::Impl &d = cls.dati();
    // What a report shows of the command, made when there is one to make.
    const auto riferita = [&] { return scritta ? scritta(contesto) : specifica; };
    // A command drawn on its own (the designer's redraw, a host's call) has a page's budget;
    // inside a page's drawing the page's own is in force, and its end goes to the page.
    BilancioLavoro bilancio(LavoroPaginaMassimo);
    try {
        Cornice c{cls, d.Superficie()};
        if (c.superficie.stampante) {
            c.dx = cls.MargineX() + 1.0;
            c.dy = cls.MargineY() + 1.0;
        }
        // A page-description output (the PDF, the printer) has its state saved whole all the same.
        const bool primitivi = stato == StatoPittore::DeiPrimitivi && c.superficie.pittore
            && c.superficie.pittore->paintEngine() && c.superficie.pittore->paintEngine()->type() == QPaintEngine::Raster;
        GuardiaPittore guardia(primitivi ? nullptr : c.superficie.pittore);
        disegna(c);
    } catch (const LavoroEsaurito &) {
        if (!bilancio.proprio())
            throw;
        Segnala(d, primaRiga,
                QStringLiteral("Non disegnato tutto: oltre il limite di %1 elementi (caratteri, linee, tratteggi, "
                               "barre, vertici, punti delle immagini).")
                    .arg(LavoroPaginaMassimo),
                riferita());
    } catch (const ErroreQuadrel &e) {
        Segnala(d, primaRiga, e.descrizione(), riferita());
    } catch (const std::exception &e) {
        Segnala(d, primaRiga, QString::fromLocal8Bit(e.what()), riferita());
    }
}

bool EseguiRenderer(clsModStampa &cls, const QString &tipoRegistrazione, const QString &primaRiga,
                    const QString &specifica, CorpoRenderer disegna)
{
    return Esegui(cls, tipoRegistrazione, primaRiga, specifica, nullptr, disegna);
}

bool EseguiRendererNeiLimiti(clsModStampa &cls, const QString &tipoRegistrazione, const QString &primaRiga,
                             const QString &specifica, const std::optional<ValoreFuori> &fuori,
                             CorpoRenderer disegna)
{
    return Esegui(cls, tipoRegistrazione, primaRiga, specifica, &fuori, disegna);
}

ComandoInDisegno::ComandoInDisegno(clsModStampa &cls, const QString &comando, bool inVece)
    : m_cls(cls), m_prima(cls.dati().comandoInDisegno)
{
    // A null string stands for none: an empty stored command is kept as empty, not null.
    if (inVece || m_prima.isNull())
        cls.dati().comandoInDisegno = comando.isNull() ? QStringLiteral("") : comando;
}

ComandoInDisegno::~ComandoInDisegno()
{
    m_cls.dati().comandoInDisegno = m_prima;
}

bool ValoriNeiLimiti(clsModStampa &cls, const QString &tipo, const QString &primaRiga, const QString &specifica)
{
    const std::optional<ValoreFuori> fuori = ValoreFuoriLimitiTenuto(tipo, specifica);
    if (!fuori)
        return true;
    Segnala(cls.dati(), primaRiga, DescrizioneFuoriLimiti(*fuori), specifica);
    return false;
}

qint32 ColoreSelezione(qint32 colore, bool attivo)
{
    if (attivo)
        return colore;
    return colore == VerdeSelezione ? GrigioSelezione : VerdeSelezione;
}

double LeggiNumero(const QString &specifica, const QString &chiave)
{
    const std::optional<double> n = NumeroChiave(chiave, specifica);
    if (!n)
        ErroreConversione(chiave, clsEstrai_Valore(chiave, specifica));
    return *n;
}

qint32 LeggiIntero(const QString &specifica, const QString &chiave)
{
    const std::optional<qint32> n = InteroChiave(chiave, specifica);
    if (!n)
        ErroreConversione(chiave, clsEstrai_Valore(chiave, specifica));
    return *n;
}

bool LeggiBooleano(const QString &specifica, const QString &chiave)
{
    const QString v = clsEstrai_Valore(chiave, specifica);
    const std::optional<bool> b = BooleanoValore(v);
    if (!b)
        ErroreConversione(chiave, v);
    return *b;
}

QString LeggiTesto(const QString &specifica, const QString &chiave)
{
    const QString v = clsEstrai_Valore(chiave, specifica);
    return v.isNull() ? QLatin1String("") : v;
}

double AltezzaUtileMm(clsModStampa &cls)
{
    clsModStampa::Impl &d = cls.dati();
    if (d.UscitaStampante() || !d.uscita)
        return d.stampante.pageLayout().paintRect(QPageLayout::Millimeter).height();
    const double scala = d.scalaPagina > 0.0 ? d.scalaPagina : 1.0;
    const double pxPerMm = d.uscita->logicalDpiY() / 25.4 * scala;
    return pxPerMm > 0.0 ? d.uscita->height() / pxPerMm : 0.0;
}
