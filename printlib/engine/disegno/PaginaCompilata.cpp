// A page's commands of the common kinds read once, before the page is drawn, and drawn from
// what was read.
#include "PaginaCompilata.h"

#include "CaratteriLetti.h"
#include "DispatchComandi.h"
#include "LavoroPagina.h"
#include "LettoriComando.h"
#include "LimitiValori.h"

#include <algorithm>
#include <type_traits>

namespace {

// The kinds read ahead, each under the name its renderer records and reports it with.
enum class Tipo { Nessuno, Linea, Polilinea, Superficie, Rettangolo, Cerchio, Testo, TestoEsteso, Quota };

struct Nome
{
    Tipo tipo;
    QString nome;
    QString primaRiga;
    LimitiDelTipo limiti{nome};
};

const auto &Nomi()
{
    static const Nome nomi[] = {
        {Tipo::Linea, QStringLiteral("Linea"), QStringLiteral("Errore nella Stampa della Linea.")},
        {Tipo::Polilinea, QStringLiteral("Polilinea"), QStringLiteral("Errore nella Stampa della Polilinea.")},
        {Tipo::Superficie, QStringLiteral("Superficie"), QStringLiteral("Errore nella Stampa della Superficie.")},
        {Tipo::Rettangolo, QStringLiteral("Rettangolo"), QStringLiteral("Errore nella Stampa del Rettangolo.")},
        {Tipo::Cerchio, QStringLiteral("Cerchio"), QStringLiteral("Errore nella Stampa del Cerchio.")},
        {Tipo::Testo, QStringLiteral("Testo"), QStringLiteral("Errore nella Stampa del Testo.")},
        {Tipo::Quota, QStringLiteral("Quota"), QStringLiteral("Errore nella Stampa della Quota.")},
        // Each line reports under the text's title.
        {Tipo::TestoEsteso, QStringLiteral("Testo Esteso"), QStringLiteral("Errore nella Stampa del Testo.")},
    };
    return nomi;
}

const Nome *NomeDi(const QString &tipo)
{
    for (const Nome &n : Nomi())
        if (tipo == n.nome)
            return &n;
    return nullptr;
}

// Kinds that read the page's other commands as they draw them.
bool LeggeLaPagina(const QString &tipo)
{
    return tipo == u"Array Etichette" || tipo == u"Impostazioni Righe";
}

} // namespace

QStringList TipiLettiPrima()
{
    QStringList tipi;
    for (const Nome &n : Nomi())
        tipi << n.nome;
    return tipi;
}

PaginaCompilata::PaginaCompilata(clsModStampa &cls, const QList<ClsComandi> &comandi)
{
    m_elementi.fill(-1, comandi.size());
    if (std::any_of(comandi.cbegin(), comandi.cend(), [](const ClsComandi &c) { return LeggeLaPagina(c.NomeComando); }))
        return;
    m_letti.resize(size_t(comandi.size()));
    for (qsizetype k = 0; k < comandi.size(); ++k) {
        const ClsComandi &c = comandi.at(k);
        const Nome *nome = NomeDi(c.NomeComando);
        if (!nome || c.StringaComando.isEmpty() || !RendererProprio(c.NomeComando))
            continue;
        // Its walk is charged when it is drawn from it; a command left to its renderer is charged
        // as its renderer reads it.
        LettureInSospeso sospese;
        const CampiComando campi(c.StringaComando);
        // A value beyond the limits is its renderer's to report.
        if (campi.OltreILimiti(nome->limiti))
            continue;
        try {
            // The elements as the count before drawing finds them (ElementiOggetto): the vertices
            // a polygon's string holds, the characters of a text.
            switch (nome->tipo) {
            case Tipo::Linea:
                m_letti[size_t(k)] = LeggiLinea(campi);
                m_elementi[k] = 2;
                break;
            case Tipo::Cerchio:
                m_letti[size_t(k)] = LeggiCerchio(campi);
                m_elementi[k] = 2;
                break;
            case Tipo::Quota:
                m_letti[size_t(k)] = LeggiQuota(campi);
                m_elementi[k] = 2;
                break;
            case Tipo::Rettangolo:
                m_letti[size_t(k)] = LeggiRettangolo(campi);
                m_elementi[k] = 4;
                break;
            case Tipo::Polilinea:
            case Tipo::Superficie: {
                const qint32 n = LettoreCampi{campi}.Intero(QStringLiteral("|nVert="));
                if (nome->tipo == Tipo::Polilinea)
                    m_letti[size_t(k)] = LeggiPolilinea(campi);
                else
                    m_letti[size_t(k)] = LeggiSuperficie(campi);
                m_elementi[k] = std::max<qint64>(1, campi.NumeroPuntiPoligono(n));
                break;
            }
            case Tipo::Testo: {
                DatiTesto d = LeggiTestoSemplice(campi, true);
                m_elementi[k] = std::max<qint64>(1, d.testo.size());
                m_letti[size_t(k)] = std::move(d);
                break;
            }
            case Tipo::TestoEsteso: {
                DatiTestoEsteso d = LeggiTestoEsteso(campi, AltezzaUtileMm(cls));
                // Its characters and the notice it may end with, whatever its lines (ElementiOggetto).
                const qint64 caratteri = campi.Testo(QStringLiteral("|Testo=")).size();
                m_elementi[k] = caratteri > 0 ? caratteri + NotaTestoOltre : 1;
                m_letti[size_t(k)] = std::move(d);
                break;
            }
            case Tipo::Nessuno: break;
            }
            sospese.Applica();
        } catch (const ComandoNonCompilato &) {
            m_letti[size_t(k)] = std::monostate();
            m_elementi[k] = -1;
        }
    }
}

bool PaginaCompilata::Disegna(clsModStampa &cls, qsizetype k, const ClsComandi &comando) const
{
    if (size_t(k) >= m_letti.size() || std::holds_alternative<std::monostate>(m_letti[size_t(k)]))
        return false;
    const Nome *nome = NomeDi(comando.NomeComando);
    const QString &s = comando.StringaComando;
    const ComandoInDisegno inDisegno(cls, s, false);
    const Letto &letto = m_letti[size_t(k)];
    if (const auto *esteso = std::get_if<DatiTestoEsteso>(&letto)) {
        DisegnaTestoEstesoLetto(cls, *esteso);
        return true;
    }
    EseguiCorpo(cls, nome->primaRiga, s, [&](Cornice &c) {
        std::visit(
            [&](const auto &d) {
                using D = std::decay_t<decltype(d)>;
                if constexpr (std::is_same_v<D, DatiLinea>)
                    DisegnaLineaLetta(c, d, true);
                else if constexpr (std::is_same_v<D, DatiPolilinea>)
                    DisegnaPolilineaLetta(c, d, true);
                else if constexpr (std::is_same_v<D, DatiSuperficie>)
                    DisegnaSuperficieLetta(c, d, true);
                else if constexpr (std::is_same_v<D, DatiRettangolo>)
                    DisegnaRettangoloLetto(c, d, true);
                else if constexpr (std::is_same_v<D, DatiCerchio>)
                    DisegnaCerchioLetto(c, d, true);
                else if constexpr (std::is_same_v<D, DatiTesto>)
                    DisegnaTestoLetto(c, d);
                else if constexpr (std::is_same_v<D, DatiQuota>)
                    DisegnaQuotaLetta(c, d, true);
                else
                    static_assert(std::is_same_v<D, std::monostate> || std::is_same_v<D, DatiTestoEsteso>);
            },
            letto);
    });
    return true;
}
