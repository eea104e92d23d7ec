// A command string read once: its reading as it stands or changed, the readings in force on
// this thread and the indexes a page keeps.
#include "LetturaComando.h"

#include "CaratteriLetti.h"
#include "FormaValori.h"
#include "IndiceComando.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

namespace {

// The indexes kept by the MemoriaLetture in force, by the data of their strings.
thread_local QHash<const QChar *, std::shared_ptr<const IndiceComando>> *memoria = nullptr;

thread_local LetturaComando::Stato *letturaInCima = nullptr;

// The indexes of the strings pages keep, beyond the page's drawing: a page drawn again (the
// preview repainted, the page printed after it was shown) finds its strings walked. A string is
// found by its data, which its index holds (so they stay as they are while kept), and compared
// whole. Its walks are charged as when they were made, each when the drawing first needs it: a
// page spends as much of its budget at every drawing, and stops at the same place.
std::shared_ptr<const IndiceComando> IndiceTenuto(const QString &specifica)
{
    using Tenuti = QHash<const QChar *, std::shared_ptr<const IndiceComando>>;
    // Never destroyed: strings outliving the application at exit must not be released then.
    static thread_local Tenuti &tenuti = *new Tenuti;
    static thread_local qint64 caratteriTenuti = 0;
    if (const auto it = tenuti.constFind(specifica.constData());
        it != tenuti.constEnd() && (*it)->testo == specifica) {
        ContaCaratteriLetti(specifica.size());
        (*it)->ContaVerticiDiNuovo();
        return *it;
    }
    auto indice = std::make_shared<const IndiceComando>(specifica);
    // A few pages' worth: no closed document's strings stay alive for long.
    if (tenuti.size() >= 32768 || caratteriTenuti + specifica.size() > 8 * 1024 * 1024) {
        tenuti.clear();
        caratteriTenuti = 0;
    }
    if (specifica.size() <= 8 * 1024 * 1024) {
        caratteriTenuti += specifica.size();
        tenuti.insert(specifica.constData(), indice);
    }
    return indice;
}

} // namespace

const LetturaComando::Stato *StatoDi(const QString &s)
{
    for (const LetturaComando::Stato *l = letturaInCima; l; l = l->precedente)
        if (StessiDati(s, l->indice->testo))
            return l;
    return nullptr;
}

LetturaComando::LetturaComando(const QString &specifica, bool conserva) : m_stato(new Stato)
{
    if (const Stato *in = StatoDi(specifica)) {
        *m_stato = *in;
    } else {
        const auto tenuto = memoria && !specifica.isEmpty() ? memoria->constFind(specifica.constData())
                                                           : QHash<const QChar *, std::shared_ptr<const IndiceComando>>::const_iterator();
        if (memoria && !specifica.isEmpty() && tenuto != memoria->constEnd() && StessiDati(specifica, (*tenuto)->testo)) {
            m_stato->indice = *tenuto;
        } else if (conserva && memoria && !specifica.isEmpty()) {
            m_stato->indice = IndiceTenuto(specifica);
            memoria->insert(specifica.constData(), m_stato->indice);
        } else {
            m_stato->indice = std::make_shared<const IndiceComando>(specifica);
        }
        m_stato->a = m_stato->indice->Numero();
    }
    m_stato->precedente = letturaInCima;
    m_stato->proprietario = this;
    letturaInCima = m_stato;
}

LetturaComando::~LetturaComando()
{
    Q_ASSERT(letturaInCima == m_stato);
    letturaInCima = m_stato->precedente;
    delete m_stato;
}

bool LetturaComando::Sostituisci(QStringView chiave, const QString &valore, const QString &nuovaChiave)
{
    const QString nuova = nuovaChiave.isNull() ? chiave.toString() : nuovaChiave;
    for (Stato::Campo &c : m_stato->anteposti)
        if (c.chiave == chiave) {
            c.chiave = nuova;
            c.valore = valore;
            return true;
        }
    const auto [k, m] = m_stato->Trova(chiave, false);
    if (k < 0)
        return false;
    if (m) {
        auto &modifica = const_cast<Stato::Modifica &>(*m);
        modifica.chiave = nuova;
        modifica.valore = valore;
    } else {
        m_stato->modifiche.append({k, nuova, valore});
    }
    return true;
}

void LetturaComando::Anteponi(const QString &chiave, const QString &valore)
{
    m_stato->anteposti.append({chiave, valore});
}

bool LetturaComando::DalCampo(QStringView chiave)
{
    const int k = m_stato->Trova(chiave, true).first;
    if (k < 0)
        return false;
    m_stato->da = k;
    return true;
}

void LetturaComando::SoloCampi(int primo, int ultimo)
{
    Q_ASSERT(primo >= 1 && ultimo + 1 < m_stato->indice->Numero());
    m_stato->da = primo;
    m_stato->a = ultimo + 1;
    m_stato->chiudi = true;
}

void LetturaComando::SpostaPunti(int p, double sx, double sy)
{
    Q_ASSERT(m_stato->SoloSpostata() && m_stato->spostati == 0);
    m_stato->spostati = p;
    m_stato->sx = sx;
    m_stato->sy = sy;
}

void LetturaComando::SostituisciCampo(int campo, const QString &chiave, const QString &valore)
{
    for (Stato::Modifica &m : m_stato->modifiche)
        if (m.segmento == campo) {
            m.chiave = chiave;
            m.valore = valore;
            return;
        }
    m_stato->modifiche.append({campo, chiave, valore});
}

bool LetturaComando::Invariata() const
{
    return m_stato->Invariata();
}

namespace {

// The last string written out, with the reading it came from: a report made again and again of
// the same reading (each line of a text that fails alike) writes it once.
struct UltimaScritta
{
    std::shared_ptr<const IndiceComando> indice;
    QList<std::pair<QString, QString>> anteposti;
    QList<std::tuple<int, QString, QString>> modifiche;
    int da = 0, a = 0, spostati = 0;
    bool chiudi = false;
    double sx = 0.0, sy = 0.0;
    QString testo;
};
thread_local UltimaScritta ultimaScritta;

} // namespace

QString LetturaComando::Testo() const
{
    const Stato &st = *m_stato;
    if (st.Invariata())
        return st.indice->testo;
    UltimaScritta chiave;
    chiave.indice = st.indice;
    for (const Stato::Campo &c : st.anteposti)
        chiave.anteposti.append({c.chiave, c.valore});
    for (const Stato::Modifica &m : st.modifiche)
        chiave.modifiche.append({m.segmento, m.chiave, m.valore});
    chiave.da = st.da;
    chiave.a = st.a;
    chiave.spostati = st.spostati;
    chiave.chiudi = st.chiudi;
    chiave.sx = st.sx;
    chiave.sy = st.sy;
    const UltimaScritta &u = ultimaScritta;
    if (u.indice == chiave.indice && u.anteposti == chiave.anteposti && u.modifiche == chiave.modifiche
        && u.da == chiave.da && u.a == chiave.a && u.spostati == chiave.spostati && u.chiudi == chiave.chiudi
        && u.sx == chiave.sx && u.sy == chiave.sy)
        return u.testo;
    QString r;
    if (st.da == 0)
        r += st.indice->TestoSegmento(0);
    for (const Stato::Campo &c : st.anteposti)
        r += QLatin1Char('|') + c.chiave + QLatin1Char('=') + c.valore;
    for (int k = std::max(st.da, 1); k < st.a; ++k) {
        r += QLatin1Char('|');
        if (const Stato::Modifica *m = st.ModificaDi(k))
            r += m->chiave + QLatin1Char('=') + m->valore;
        else if (const QString v = st.Spostato(k); !v.isNull())
            r += st.indice->Chiave(k).toString() + QLatin1Char('=') + v;
        else
            r += st.indice->TestoSegmento(k);
    }
    if (st.chiudi)
        r += QLatin1Char('|');
    ContaCaratteriLetti(r.size());
    chiave.testo = r;
    ultimaScritta = std::move(chiave);
    return r;
}

const LetturaComando *LetturaDi(const QString &specifica)
{
    const LetturaComando::Stato *l = StatoDi(specifica);
    return l ? l->proprietario : nullptr;
}

std::optional<QString> ValoreLettoGrezzo(const QString &specifica, QStringView chiave)
{
    const LetturaComando::Stato *st = StatoDi(specifica);
    return st ? st->Valore(chiave) : std::nullopt;
}

bool PerOgniCampoLetto(const QString &specifica, void (*f)(void *, QStringView, QStringView), void *contesto)
{
    const LetturaComando::Stato *st = StatoDi(specifica);
    if (!st || !st->Invariata())
        return false;
    st->indice->PerOgniCampo([&](QStringView chiave, QStringView valore) { f(contesto, chiave, valore); });
    return true;
}

QString ComandoLetto(const QString &specifica)
{
    const LetturaComando *l = LetturaDi(specifica);
    return l && !l->Invariata() ? l->Testo() : specifica;
}

MemoriaLetture::MemoriaLetture(qsizetype attese) : m_propria(memoria == nullptr)
{
    if (m_propria) {
        // A page's strings are written out anew at each of its drawings, as they are read: what
        // was last written for an earlier drawing (of an index kept since) is not taken back.
        ultimaScritta = UltimaScritta();
        memoria = new QHash<const QChar *, std::shared_ptr<const IndiceComando>>();
        memoria->reserve(attese);
    }
}

MemoriaLetture::~MemoriaLetture()
{
    if (m_propria) {
        delete memoria;
        memoria = nullptr;
    }
}
