// The routing of stored commands to the renderer of their kind, and the drawing of whole
// stored pages on the preview's page box and on the printer.
#include "DispatchComandi.h"

#include "CorniceRenderer.h"
#include "EstraiValore.h"
#include "ImmaginiLette.h"
#include "LavoroPagina.h"
#include "PaginaCompilata.h"
#include "PaginaInDisegno.h"
#include "Primitive.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QScopeGuard>
#include <QStringList>

#include <QPaintEngine>

#include <climits>
#include <cmath>
#include <exception>
#include <optional>

namespace {

void RendererTesto(clsModStampa &cls, QString &, QString &specifica, bool attivo)
{
    cls.StampaTesto(specifica, attivo);
}

void RendererMemo(clsModStampa &cls, QString &, QString &specifica, bool attivo)
{
    cls.StampaMemo(specifica, attivo);
}

void RendererImmagine(clsModStampa &cls, QString &, QString &specifica, bool attivo)
{
    cls.StampaImmagine(specifica, attivo);
}

// The kinds' own renderers, as the library is built.
const QHash<QString, RendererComando> &TabellaPropria()
{
    static const QHash<QString, RendererComando> t = {
        {QStringLiteral("Testo"), &RendererTesto},
        {QStringLiteral("Data Stampa"), &RendererTesto},
        {QStringLiteral("Titolo Documento"), &RendererTesto},
        {QStringLiteral("Testo Esteso"), &RendererMemo},
        {QStringLiteral("Linea"), [](clsModStampa &c, QString &, QString &s, bool a) { c.stampaLinea(s, a); }},
        {QStringLiteral("Polilinea"), [](clsModStampa &c, QString &, QString &s, bool a) { c.stampaPolilinea(s, a); }},
        {QStringLiteral("Cerchio"), [](clsModStampa &c, QString &, QString &s, bool a) { c.stampacerchio(s, a); }},
        {QStringLiteral("Arco"), [](clsModStampa &c, QString &, QString &s, bool a) { c.stampaarco(s, a); }},
        {QStringLiteral("Superficie"),
         [](clsModStampa &c, QString &, QString &s, bool a) { c.stampaSuperficie(s, a); }},
        {QStringLiteral("Rettangolo"),
         [](clsModStampa &c, QString &, QString &s, bool a) { c.StampaRettangolo(s, a); }},
        {QStringLiteral("Immagine"), &RendererImmagine},
        {QStringLiteral("Quota"), [](clsModStampa &c, QString &, QString &s, bool a) { c.stampaQuota(s, a); }},
        {QStringLiteral("Campo"), [](clsModStampa &c, QString &t, QString &s, bool a) { c.StampaCampo(t, s, a); }},
        {QStringLiteral("Campo Colonna"),
         [](clsModStampa &c, QString &, QString &s, bool a) { c.StampaCampoColonna(s, a); }},
        {QStringLiteral("Impostazioni Righe"),
         [](clsModStampa &c, QString &, QString &s, bool a) { c.StampaLineeCorpoDoc(s, a); }},
        {QStringLiteral("Riepilogo Imponibile IVA"),
         [](clsModStampa &c, QString &, QString &s, bool a) {
             QString imponibile = QStringLiteral("Impon");
             c.StampaRiepilogoIVA(s, imponibile, a);
         }},
        {QStringLiteral("Riepilogo Imposta x AliquotaIVA"),
         [](clsModStampa &c, QString &, QString &s, bool a) {
             QString imposta = QStringLiteral("Impost");
             c.StampaRiepilogoIVA(s, imposta, a);
         }},
        {QStringLiteral("Array Etichette"),
         [](clsModStampa &c, QString &, QString &s, bool a) { c.StampaArrayEtichette(s, a); }},
        {QStringLiteral("Codice a Barre"),
         [](clsModStampa &c, QString &, QString &s, bool a) { c.StampaCodBarre(s, a); }},
        {QStringLiteral("Rigo DDTMac"),
         [](clsModStampa &c, QString &, QString &s, bool a) { c.StampaRigoDDTMac(s, a); }},
        {QStringLiteral("IdCarcassa"),
         [](clsModStampa &c, QString &, QString &s, bool a) {
             QString id = QStringLiteral("IdCarcassa"); // the member shows a sample in its place
             c.StampaIdCarcassa(id, s, a);
         }},
        {QStringLiteral("Casella di Testo"),
         [](clsModStampa &c, QString &, QString &s, bool a) { c.StampaCasellaTesto(s, a); }},
        {QStringLiteral("Immagine Prodotto"),
         [](clsModStampa &c, QString &, QString &s, bool a) { c.StampaImmagineProdotto(s, a); }},
    };
    return t;
}

// The renderers in force: those a host or a test registered in place of the own ones.
QHash<QString, RendererComando> &tabella()
{
    static QHash<QString, RendererComando> t = TabellaPropria();
    return t;
}

// Restores record mode and the previous output whatever way the drawing ends.
class ModoDisegno
{
public:
    explicit ModoDisegno(clsModStampa::Impl &d) : m_d(d), m_anteprima(d.anteprima), m_uscita(d.uscita)
    {
        m_d.anteprima = false;
    }
    ~ModoDisegno()
    {
        m_d.anteprima = m_anteprima;
        if (m_uscita && m_uscita != m_d.uscita)
            m_d.ImpostaUscita(m_uscita);
    }
    ModoDisegno(const ModoDisegno &) = delete;
    ModoDisegno &operator=(const ModoDisegno &) = delete;

private:
    clsModStampa::Impl &m_d;
    bool m_anteprima;
    QPaintDevice *m_uscita;
};

class CursoreAttesa
{
public:
    CursoreAttesa() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursoreAttesa() { QGuiApplication::restoreOverrideCursor(); }
    CursoreAttesa(const CursoreAttesa &) = delete;
    CursoreAttesa &operator=(const CursoreAttesa &) = delete;
};

// A page that is not drawn (or not drawn whole) says why on itself, at its top left, in red,
// on screen, on paper, in the PDF and in the bitmap alike: otherwise the sheet shows blank or
// incomplete with nothing to tell why. Drawn after what the page drew, on white of its own, so
// that a picture or a fill under it does not hide it.
void AvvisoSullaPagina(clsModStampa &cls, const QString &testo)
{
    clsModStampa::Impl &d = cls.dati();
    const SuperficieDisegno sup = d.Superficie();
    QPainter &p = *sup.pittore;
    p.save();
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(6, int(std::lround(3.5 * sup.pxPerMmY))));
    p.setFont(f);
    p.setPen(QColor(192, 0, 0));
    const double margine = 5.0 * sup.pxPerMmX;
    const QRectF riquadro(margine, margine, qMax(1.0, p.device()->width() - 2.0 * margine),
                          qMax(1.0, p.device()->height() - 2.0 * margine));
    const int allineamento = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const double bordo = 1.0 * sup.pxPerMmX;
    p.fillRect(p.boundingRect(riquadro, allineamento, testo).adjusted(-bordo, -bordo, bordo, bordo), Qt::white);
    p.drawText(riquadro, allineamento, testo);
    p.restore();
}

int NumeroErrore(const std::exception &e)
{
    const auto *q = dynamic_cast<const ErroreQuadrel *>(&e);
    return q ? q->numero() : 0;
}

QString DescrizioneErrore(const std::exception &e)
{
    const auto *q = dynamic_cast<const ErroreQuadrel *>(&e);
    return q ? q->descrizione() : QString::fromLocal8Bit(e.what());
}

// The pictures the commands of a page draw, in order, each with the work counted before it
// (`elementi`, one for each command): those its own renderer draws.
QList<ImmagineAttesa> ImmaginiAttese(clsModStampa &cls, const QList<ClsComandi> &comandi,
                                     const QList<qint64> &elementi)
{
    QList<ImmagineAttesa> attese;
    if (tabella().value(QStringLiteral("Immagine")) != &RendererImmagine)
        return attese;
    std::optional<SuperficieDisegno> superficie;
    qint64 prima = 0;
    for (qsizetype k = 0; k < comandi.size(); ++k) {
        if (comandi.at(k).NomeComando == u"Immagine") {
            if (!superficie) {
                try {
                    superficie = cls.dati().Superficie();
                } catch (const ErroreQuadrel &) {
                    return attese; // no output: its renderers say so
                }
            }
            if (std::optional<ImmagineAttesa> a = ImmagineDelComando(comandi.at(k).StringaComando, *superficie)) {
                a->lavoroPrima = prima;
                attese.append(std::move(*a));
            }
        }
        prima = qMin(prima + qMax<qint64>(0, elementi.value(k)), LavoroPaginaMassimo + 1);
    }
    return attese;
}

// Draws the commands of page n; kinds outside the vocabulary are named once, after the page.
// A page that would draw more than a page may is not drawn: the box that says so comes once
// for the document on screen, once per print job on the printer. The count before drawing is
// an estimate; the bound is the page's budget, which the primitives spend as they draw: a page
// that runs it out stops there and is reported the same way, naming the command. With
// `avvisi` false nothing is said, neither in a box nor on the page: the page is measured, and an
// error that would stop its drawing is told once and the next command measured.
EsitoPagina DisegnaComandi(clsModStampa &cls, qint32 n, bool eventiTraComandi, bool avvisi = true)
{
    // Copies: drawing never changes the stored commands.
    const QList<ClsComandi> comandi = cls.dati().Pagina(n).Comandi;
    // Picture files changed since the last page are read again.
    ImmaginiNuovaLettura();
    const QSizeF foglio = cls.dati().stampante.pageLayout().fullRect(QPageLayout::Millimeter).size();
    EsitoPagina esito;
    // The page's strings are read once, for the count and for the label arrays that copy them:
    // those of the common kinds into what they draw, the others kept with their indexes.
    const PaginaCompilata compilata(cls, comandi);
    MemoriaLetture memoria(comandi.size());
    QList<qint64> elementi;
    if (const std::optional<PaginaTroppoGrande> troppo =
            LavoroOltreIlLimite(comandi, foglio, &elementi, compilata.Elementi())) {
        esito.stato = EsitoPagina::Rifiutata;
        esito.descrizione = DescrizionePaginaTroppoGrande(n, *troppo);
        esito.avviso = esito.descrizione.left(esito.descrizione.indexOf(QLatin1Char('\n'))) + QLatin1Char('\n')
            + QStringLiteral("Comando: ") + troppo->tipo;
        if (avvisi) {
            MostraUnaVolta(cls, esito.descrizione);
            AvvisoSullaPagina(cls, esito.avviso);
        }
        return esito;
    }
    // Kinds that look their page up (label arrays, row grids) must see this page, not the one on show.
    PaginaInDisegno inDisegno(cls.dati(), n);
    BilancioLavoro bilancio(LavoroPaginaMassimo);
    // Its pictures are read and decoded at once, on other threads, while its commands draw.
    const DecodificheInAnticipo anticipo(ImmaginiAttese(cls, comandi, elementi));
    // Its texts drawn again are shaped once.
    const FormatiDellaPagina formati;
    QStringList sconosciuti;
    for (qsizetype k = 0; k < comandi.size(); ++k) {
        const ClsComandi &c = comandi.at(k);
        if (eventiTraComandi)
            QCoreApplication::processEvents();
        try {
            if (compilata.Disegna(cls, k, c))
                continue;
            QString tipo = c.NomeComando;
            QString specifica = c.StringaComando;
            if (!InstradaComando(cls, tipo, specifica, true) && !sconosciuti.contains(c.NomeComando))
                sconosciuti << c.NomeComando;
        } catch (const LavoroEsaurito &) {
            if (!bilancio.proprio())
                throw;
            esito.stato = EsitoPagina::Tagliata;
            esito.fermataA = k;
            esito.descrizione = DescrizioneLavoroEsaurito(n, c.NomeComando, c.StringaComando);
            esito.avviso = QStringLiteral("Pagina %1 non disegnata tutta: oltre il limite di %2 elementi per "
                                          "pagina.\nComando: %3")
                               .arg(n)
                               .arg(LavoroPaginaMassimo)
                               .arg(c.NomeComando);
            if (avvisi) {
                MostraUnaVolta(cls, esito.descrizione);
                AvvisoSullaPagina(cls, esito.avviso);
            }
            break;
        } catch (const std::exception &e) {
            // An error a renderer lets out stops the drawing of a page; a page measured (for an
            // output that writes its commands another way, the DXF) goes on with the next command,
            // the error told once for the document, as the renderers tell theirs.
            if (avvisi)
                throw;
            MostraUnaVolta(cls, QStringLiteral("Errore N. %1- %2\nSpecifica di Stampa:\n%3")
                                    .arg(NumeroErrore(e))
                                    .arg(DescrizioneErrore(e), c.StringaComando));
        }
    }
    if (!sconosciuti.isEmpty() && avvisi)
        MsgBox(QStringLiteral("Pagina %1: comandi di stampa sconosciuti, non disegnati:\n%2")
                   .arg(n)
                   .arg(sconosciuti.join(QLatin1Char('\n'))),
               Pulsanti::Ok, Icona::Attenzione, TitoloLibreria);
    return esito;
}

// A sheet that keeps nothing of what is drawn on it: a page is drawn on it to be measured.
class MotoreNullo : public QPaintEngine
{
public:
    MotoreNullo() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawTextItem(const QPointF &, const QTextItem &) override {}
};

class FoglioNullo : public QPaintDevice
{
public:
    explicit FoglioNullo(QSizeF mm) : m_mm(mm) {}
    ~FoglioNullo() override
    {
        if (paintingActive())
            qWarning("FoglioNullo: painting still active");
    }
    QPaintEngine *paintEngine() const override { return &m_motore; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        constexpr int dpi = 96;
        switch (m) {
        case PdmWidth: return qMax(1, int(m_mm.width() * dpi / 25.4));
        case PdmHeight: return qMax(1, int(m_mm.height() * dpi / 25.4));
        case PdmWidthMM: return qMax(1, int(m_mm.width()));
        case PdmHeightMM: return qMax(1, int(m_mm.height()));
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dpi;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSizeF m_mm;
    mutable MotoreNullo m_motore;
};

} // namespace

bool RendererProprio(const QString &tipo)
{
    const RendererComando r = tabella().value(tipo, nullptr);
    return r && r == TabellaPropria().value(tipo, nullptr);
}

RendererComando RendererDi(const QString &tipo)
{
    return tabella().value(tipo, nullptr);
}

RendererComando RegistraRenderer(const QString &tipo, RendererComando renderer)
{
    RendererComando precedente = tabella().value(tipo, nullptr);
    if (renderer)
        tabella().insert(tipo, renderer);
    else
        tabella().remove(tipo);
    return precedente;
}

QString NomeSecondoLivello(const QString &tipo)
{
    if (tipo.startsWith(QLatin1String("Campo")))
        return tipo.startsWith(QLatin1String("Campo Colonna")) ? QStringLiteral("Campo Colonna")
                                                               : QStringLiteral("Campo");
    static const QStringList senzaSpazi = {QStringLiteral("Rigo DDTMac"), QStringLiteral("IdCarcassa"),
                                           QStringLiteral("Casella di Testo"), QStringLiteral("Quota"),
                                           QStringLiteral("Immagine Prodotto")};
    const QString t = tipo.trimmed();
    return senzaSpazi.contains(t) ? t : QString();
}

RendererComando RendererPerTipo(const QString &tipo)
{
    if (RendererComando r = RendererDi(tipo))
        return r;
    const QString nome = NomeSecondoLivello(tipo);
    return nome.isEmpty() ? nullptr : RendererDi(nome);
}

void clsModStampa::StampaObjModel(QString &Oggetto, QString &Specifica, bool attivo)
{
    const QString nome = NomeSecondoLivello(Oggetto);
    RendererComando r = nome.isEmpty() ? RendererDi(Oggetto) : RendererDi(nome);
    if (!r)
        return;
    // Data fields learn their own kind; the kinds matched without blanks get the clean name.
    QString tipo = nome.startsWith(QLatin1String("Campo")) || nome.isEmpty() ? Oggetto : nome;
    ModoDisegno modo(*d);
    r(*this, tipo, Specifica, attivo);
}

bool InstradaComando(clsModStampa &cls, QString &tipo, QString &specifica, bool attivo)
{
    // A stored command drawn: what its renderer and those it hands parts to tell of it is told
    // once for it. A part or a copy keeps the command it comes from.
    const ComandoInDisegno comando(cls, specifica, false);
    if (RendererComando r = RendererDi(tipo)) {
        ModoDisegno modo(cls.dati());
        r(cls, tipo, specifica, attivo);
        return true;
    }
    if (RendererPerTipo(tipo)) {
        cls.StampaObjModel(tipo, specifica, attivo);
        return true;
    }
    return ComandoValido(tipo);
}

void clsModStampa::Pic_VisualizzaOggetto(QString &Tipo, QString &Specifica, bool TipoVis)
{
    ImmaginiNuovaLettura();
    InstradaComando(*this, Tipo, Specifica, TipoVis);
    if (!d->UscitaStampante())
        d->RilasciaSuperficie();
}

bool VisualizzaPaginaAnteprima(clsModStampa &cls, qint32 n)
{
    clsModStampa::Impl &d = cls.dati();
    CursoreAttesa cursore;
    bool finita = true;
    try {
        ModoDisegno modo(d);
        DisegnaComandi(cls, n, false);
    } catch (const std::exception &e) {
        finita = false;
        MsgBox(QStringLiteral("%1- %2").arg(NumeroErrore(e)).arg(DescrizioneErrore(e)), Pulsanti::Ok, Icona::Critico,
               QStringLiteral("clsModStampa.VisualizzaPaginaAnteprima"));
    }
    // What was drawn shows at once; the painter begins again with the next drawing.
    if (!d.UscitaStampante())
        d.RilasciaSuperficie();
    return finita;
}

bool StampaPagina(clsModStampa &cls, qint32 p)
{
    clsModStampa::Impl &d = cls.dati();
    try {
        ModoDisegno modo(d);
        d.UscitaSuStampante();
        DisegnaComandi(cls, p, true);
    } catch (const std::exception &e) {
        MsgBox(QStringLiteral("Errore N. %1- %2\n").arg(NumeroErrore(e)).arg(DescrizioneErrore(e)), Pulsanti::Ok,
               Icona::Critico, QStringLiteral("Stampa Pagina"));
        return false;
    }
    return true;
}

bool StampaPagine(clsModStampa &cls, qint32 da, qint32 a, QString *motivo)
{
    clsModStampa::Impl &d = cls.dati();
    da = qMax(da, 1);
    a = qMin(a, cls.PagineTotAnteprima());
    if (da > a)
        return false;
    QPaintDevice *uscita = d.uscita;
    d.UscitaSuStampante();
    bool avviata = true;
    QString perche;
    try {
        d.Superficie(); // begins the job
    } catch (const ErroreQuadrel &e) {
        avviata = false;
        perche = e.descrizione();
    }
    if (avviata) {
        for (qint32 p = da; p <= a; ++p) {
            if (p > da)
                d.NuovaPaginaStampante();
            StampaPagina(cls, p);
        }
    }
    if (const QString fine = d.FineDocumentoStampante(); avviata && !fine.isEmpty()) {
        avviata = false;
        perche = fine;
    }
    if (uscita)
        d.ImpostaUscita(uscita);
    if (motivo)
        *motivo = perche;
    return avviata;
}

EsitoPagina MisuraPagina(clsModStampa &cls, qint32 n)
{
    clsModStampa::Impl &d = cls.dati();
    FoglioNullo foglio(d.stampante.pageLayout().fullRect(QPageLayout::Millimeter).size());
    QPaintDevice *uscita = d.uscita;
    const double scala = d.scalaPagina;
    d.RilasciaSuperficie();
    d.ImpostaUscita(&foglio);
    d.scalaPagina = 1.0;
    const auto ripristina = qScopeGuard([&] {
        d.RilasciaSuperficie();
        d.scalaPagina = scala;
        d.uscita = uscita;
    });
    ModoDisegno modo(d);
    return DisegnaComandi(cls, n, false, false);
}

double ScalaPercentuale(double v, qint32 a)
{
    const double r = v + v * (a - 100) / 100.0;
    return r >= 1.0 ? r : v;
}
