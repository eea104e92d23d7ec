#include "DispatchComandi.h"

#include "PaginaAnteprima.h"
#include "clsModStampaImpl.h"

#include <QHash>

namespace {

QHash<QString, RendererComando> &tabella()
{
    // The kinds the library draws, one row per kind as each renderer is built:
    // {QStringLiteral("Linea"), &DisegnaLinea}, ...
    static QHash<QString, RendererComando> t = {};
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

} // namespace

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

void InstradaComando(clsModStampa &cls, QString &tipo, QString &specifica, bool attivo)
{
    // Kinds outside the table (data fields, barcodes, text boxes, ...) get their second-level
    // routing here once those renderers exist.
    if (RendererComando r = RendererDi(tipo)) {
        ModoDisegno modo(cls.dati());
        r(cls, tipo, specifica, attivo);
    }
}

void StampaPagina(clsModStampa &cls, qint32 p)
{
    clsModStampa::Impl &d = cls.dati();
    const ClsPagina &pagina = d.Pagina(p);
    ModoDisegno modo(d);
    // Kinds that look their page up (label arrays, row grids) must see this page, not the one on show.
    PaginaInDisegno inDisegno(d, p);
    d.UscitaSuStampante();
    // Copies: drawing never changes the stored commands.
    const QList<ClsComandi> comandi = pagina.Comandi;
    for (const ClsComandi &c : comandi) {
        QString tipo = c.NomeComando;
        QString specifica = c.StringaComando;
        InstradaComando(cls, tipo, specifica, true);
    }
}

bool StampaPagine(clsModStampa &cls, qint32 da, qint32 a)
{
    clsModStampa::Impl &d = cls.dati();
    da = qMax(da, 1);
    a = qMin(a, cls.PagineTotAnteprima());
    if (da > a)
        return false;
    QPaintDevice *uscita = d.uscita;
    d.UscitaSuStampante();
    try {
        d.Superficie(); // begins the job
        for (qint32 p = da; p <= a; ++p) {
            if (p > da)
                d.NuovaPaginaStampante();
            StampaPagina(cls, p);
        }
    } catch (const ErroreQuadrel &) {
        d.FineDocumentoStampante();
        if (uscita)
            d.ImpostaUscita(uscita);
        return false;
    }
    d.FineDocumentoStampante();
    if (uscita)
        d.ImpostaUscita(uscita);
    return true;
}
