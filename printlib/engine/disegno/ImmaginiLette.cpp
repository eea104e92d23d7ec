// Pictures read from files, kept while their file stays as it was.
#include "ImmaginiLette.h"

#include "FileImmagini.h"
#include "FileUtente.h"
#include "LavoroPagina.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <future>
#include <mutex>
#include <utility>

using namespace fileimmagini;

// The only maker of the pictures read (ImmagineLetta).
class TenutaImmagini
{
public:
    static ImmagineLetta Immagine(QImage immagine, QSize propria) { return {std::move(immagine), QString(), propria}; }
    static ImmagineLetta Errore(QString errore) { return {QImage(), std::move(errore), QSize()}; }
};

namespace {

// What the kept pictures may hold: a dozen pictures of an A4 sheet at 300 dpi.
constexpr qint64 MemoriaPredefinita = 512LL * 1024 * 1024;

// A task handed to the pool's threads. Whoever begins it first runs it: a thread of the pool,
// or the drawing itself when it needs the result before any thread has begun it (on a loaded
// machine the drawing does not wait for a thread to be given a processor).
struct CompitoBase
{
    bool preso = false; // begun, or given up; under InCorso's lock
    virtual ~CompitoBase() = default;
    virtual void Esegui() = 0;
    virtual void Lascia() = 0;
};

template <class T> struct Compito : CompitoBase
{
    explicit Compito(std::function<T()> f) : f(std::move(f)) {}
    std::function<T()> f;
    std::promise<T> promessa;
    std::shared_future<T> futuro = promessa.get_future().share();
    void Esegui() override
    {
        try {
            promessa.set_value(f());
        } catch (...) {
            promessa.set_exception(std::current_exception());
        }
        Lascia();
    }
    // What it holds goes now, not when the pool drops the task.
    void Lascia() override { f = nullptr; }
};

// The tasks of a drawing the pool's threads have begun and not finished.
class InCorso
{
public:
    // True when `c` was not begun: it is now, by the caller (counted when on the pool).
    bool Inizia(CompitoBase &c, bool sulPool)
    {
        std::lock_guard<std::mutex> blocco(m_mutex);
        if (c.preso)
            return false;
        c.preso = true;
        if (sulPool)
            ++m_n;
        return true;
    }
    void Finita()
    {
        {
            std::lock_guard<std::mutex> blocco(m_mutex);
            --m_n;
        }
        m_finita.notify_all();
    }
    void Attendi()
    {
        std::unique_lock<std::mutex> blocco(m_mutex);
        m_finita.wait(blocco, [this] { return m_n == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_finita;
    int m_n = 0;
};

} // namespace

struct DecodificheInAnticipo::Stato
{
    // The decodes started, by the key their picture is kept under; taken by LeggiImmagine.
    QHash<QString, std::shared_ptr<Compito<Decodificata>>> pronte;
    // Every task handed to the pool, to give up those not begun when the drawing ends.
    QList<std::shared_ptr<CompitoBase>> compiti;
    std::shared_ptr<InCorso> inCorso = std::make_shared<InCorso>();

    // Hands f() to the pool's threads.
    template <class T> std::shared_ptr<Compito<T>> Avvia(std::function<T()> f)
    {
        auto c = std::make_shared<Compito<T>>(std::move(f));
        compiti.append(c);
        QThreadPool::globalInstance()->start([inCorso = inCorso, c] {
            if (inCorso->Inizia(*c, true)) {
                c->Esegui();
                inCorso->Finita();
            }
        });
        return c;
    }
    // The result of `c`, run here when no thread has begun it.
    template <class T> T Risultato(Compito<T> &c)
    {
        if (inCorso->Inizia(c, false))
            c.Esegui();
        return c.futuro.get();
    }
    // Gives up what no thread has begun, and waits for what they have.
    void Chiudi()
    {
        pronte.clear();
        for (const std::shared_ptr<CompitoBase> &c : compiti)
            if (inCorso->Inizia(*c, false))
                c->Lascia();
        compiti.clear();
        inCorso->Attendi();
    }
};

namespace {

class Immagini
{
public:
    ImmagineLetta Leggi(const QString &file, const std::function<QSizeF(QSize)> &disegnata)
    {
        const QString percorso = QFileInfo(file).absoluteFilePath();
        // The file as it stands now: read once in a drawing, its content told by its hash.
        auto letto = m_letti.constFind(percorso);
        if (letto == m_letti.constEnd()) {
            FileLetto f = LeggiFile(percorso);
            if (!f.errore.isEmpty())
                return TenutaImmagini::Errore(f.errore);
            letto = m_letti.insert(percorso, f.letto);
        }

        // The size it is kept at for this output: a key of its own beside the content's.
        const auto [tenuta, chiave] = MisuraEChiave(*letto, disegnata);
        if (const auto trovata = m_tenute.constFind(chiave); trovata != m_tenute.constEnd()) {
            // Kept, not decoded again; but its pixels are still given to this drawing's output,
            // once in a drawing, as when it was decoded: never charged more than decoding it here
            // would be, or a page that decodes a picture whole could not be drawn a second time.
            if (!m_spese.contains(chiave)) {
                qint64 unita = Unita(qint64(trovata->width()) * trovata->height());
                const Costo fresca = CostoDecodifica(*letto, tenuta, QFileInfo(percorso).fileName());
                if (fresca.rifiuto.isEmpty())
                    unita = std::min(unita, fresca.lavoro);
                SpendiLavoro(unita);
                m_spese.insert(chiave);
            }
            return TenutaImmagini::Immagine(*trovata, letto->nativa.isValid() ? letto->nativa : trovata->size());
        }
        // What the decoder will make and what that costs, before it takes any memory: a picture
        // beyond what the reader may hold, or whose decoding alone is more than a page may spend
        // on any output, is left out, said, and the page goes on.
        const Costo costo = CostoDecodifica(*letto, tenuta, QFileInfo(percorso).fileName());
        if (!costo.rifiuto.isEmpty())
            return TenutaImmagini::Errore(costo.rifiuto);
        // Decoded ahead for this page, or decoded here.
        std::shared_ptr<Compito<Decodificata>> anticipata;
        if (m_anticipo)
            anticipata = m_anticipo->pronte.take(chiave);
        SpendiLavoro(costo.lavoro);
        // A file cut short is not decoded: its decoder would make a picture of what it holds and
        // fill the rest, without a word. It costs the page what decoding it would.
        if (!letto->tronco.isEmpty())
            return TenutaImmagini::Errore(QStringLiteral("L'immagine non è intera: ") + letto->tronco);
        ++m_decodificate;
        m_pixelDecodificati += costo.pixel;
        const Decodificata d = anticipata ? m_anticipo->Risultato(*anticipata)
                                          : Decodifica(percorso, QFileInfo(percorso).suffix().toLatin1(), tenuta, letto->nativa);
        if (d.tronca)
            return TenutaImmagini::Errore(QStringLiteral("L'immagine non è intera: ") + d.errore);
        if (d.immagine.isNull())
            return TenutaImmagini::Errore(d.misura == letto->nativa
                                              ? QStringLiteral("L'immagine non si decodifica: ") + d.errore
                                              : d.errore);
        if (!d.misura.isValid()) {
            const qint64 letti = qint64(d.fatta.width()) * d.fatta.height();
            SpendiLavoro(LavoroDecodifica(letti, letti, letto->scansioni, 0));
            m_pixelDecodificati += letti;
        }
        const QSize propria = letto->nativa.isValid() ? letto->nativa : d.fatta;
        Tieni(chiave, d.immagine);
        m_spese.insert(chiave);
        return TenutaImmagini::Immagine(d.immagine, propria);
    }

    // Reads the files of `attese` and starts, on other threads, the decodes Leggi will make of
    // them, as DecodificheInAnticipo says.
    void Anticipa(const QList<ImmagineAttesa> &attese)
    {
        DecodificheInAnticipo::Stato &stato = *m_anticipo;
        const qint64 residuo = LavoroResiduo() >= 0 ? LavoroResiduo() : LavoroPaginaMassimo;
        // In the order the page reaches them: the files not read yet in this drawing, while
        // reading them fits in the budget after the work before them (a page of a thousand
        // photographs is not read whole before it is cut); then each decode, decided before any
        // later one: where Leggi would decode it, and while the page can spend for them and the
        // memory of pictures hold them.
        qint64 unitaLette = 0, riservato = 0, byte = 0;
        bool leggi = true;
        for (const ImmagineAttesa &a : attese) {
            const QString percorso = QFileInfo(a.file).absoluteFilePath();
            if (leggi && !m_letti.contains(percorso)) {
                const QFileInfo info(percorso);
                if (!info.isFile())
                    continue; // said by Leggi when the page reaches it
                unitaLette += UnitaDi(info.size(), ByteLettiPerUnita);
                if (a.lavoroPrima + unitaLette > residuo) {
                    leggi = false;
                    continue;
                }
                FileLetto f = LeggiFile(percorso);
                if (!f.errore.isEmpty())
                    continue; // said by Leggi when the page reaches it
                m_letti.insert(percorso, f.letto);
            }
            const auto letto = m_letti.constFind(percorso);
            if (letto == m_letti.constEnd())
                continue;
            // A picture whose header does not tell its size is charged as it comes out: decoded
            // by the page itself; a vector picture is drawn with fonts, on the drawing's thread.
            if (!letto->nativa.isValid() || letto->nativa.isEmpty() || letto->formato == "svg"
                || letto->formato == "svgz")
                continue;
            const auto [tenuta, chiave] = MisuraEChiave(*letto, a.disegnata);
            if (m_tenute.contains(chiave) || stato.pronte.contains(chiave))
                continue;
            const Costo costo = CostoDecodifica(*letto, tenuta, QString());
            if (!costo.rifiuto.isEmpty())
                continue;
            const qint64 memoria = ByteLettura(costo.prodotta, letto->formatoPixel);
            if (a.lavoroPrima + riservato + costo.lavoro > residuo || byte + memoria > m_massimo)
                break;
            riservato += costo.lavoro;
            // A file cut short is spent for, as Leggi spends, and not decoded.
            if (!letto->tronco.isEmpty())
                continue;
            byte += memoria;
            ++m_anticipate;
            stato.pronte.insert(chiave, stato.Avvia<Decodificata>([percorso, s = QFileInfo(percorso).suffix().toLatin1(),
                                                                   t = tenuta, n = letto->nativa] {
                return Decodifica(percorso, s, t, n);
            }));
        }
    }

    // The decodes of the drawing that begins stand in place of any under way (drawn again while
    // a page prints); the earlier ones come back when it ends.
    std::unique_ptr<DecodificheInAnticipo::Stato> ApriAnticipo()
    {
        return std::exchange(m_anticipo, std::make_unique<DecodificheInAnticipo::Stato>());
    }
    void ChiudiAnticipo(std::unique_ptr<DecodificheInAnticipo::Stato> precedente)
    {
        if (m_anticipo)
            m_anticipo->Chiudi();
        m_anticipo = std::move(precedente);
    }

    void NuovaLettura()
    {
        m_letti.clear();
        m_spese.clear();
    }
    qint64 tenuti() const { return m_byte; }
    qint64 massimo() const { return m_massimo; }
    qint64 decodificate() const { return m_decodificate; }
    qint64 anticipate() const { return m_anticipate; }
    bool anticipoAttivo() const { return m_anticipoAttivo; }
    void ImpostaAnticipo(bool attivo) { m_anticipoAttivo = attivo; }
    qint64 pixelDecodificati() const { return m_pixelDecodificati; }
    void ImpostaMassimo(qint64 byte)
    {
        m_massimo = byte > 0 ? byte : MemoriaPredefinita;
        m_tenute.clear();
        m_ordine.clear();
        m_byte = 0;
        m_letti.clear();
        m_spese.clear();
    }

private:
    void Tieni(const QString &chiave, const QImage &immagine)
    {
        const qint64 byte = immagine.sizeInBytes();
        if (byte > m_massimo)
            return;
        while (!m_ordine.isEmpty() && m_byte + byte > m_massimo) {
            const QImage vecchia = m_tenute.take(m_ordine.takeFirst());
            m_byte -= vecchia.sizeInBytes();
        }
        m_tenute.insert(chiave, immagine);
        m_ordine.append(chiave);
        m_byte += byte;
    }

    QHash<QString, Letto> m_letti;
    QSet<QString> m_spese; // the pictures whose pixels this drawing has spent
    QHash<QString, QImage> m_tenute;
    QStringList m_ordine;
    qint64 m_byte = 0;
    qint64 m_massimo = MemoriaPredefinita;
    qint64 m_decodificate = 0;
    qint64 m_anticipate = 0;
    bool m_anticipoAttivo = true;
    qint64 m_pixelDecodificati = 0;
    std::unique_ptr<DecodificheInAnticipo::Stato> m_anticipo;
};

Immagini &Tenute()
{
    static Immagini immagini;
    return immagini;
}

} // namespace

thread_local bool tralasciate = false;

ImmaginiTralasciate::ImmaginiTralasciate() : m_prima(std::exchange(tralasciate, true)) {}

ImmaginiTralasciate::~ImmaginiTralasciate()
{
    tralasciate = m_prima;
}

ImmagineLetta LeggiImmagine(const QString &file, const std::function<QSizeF(QSize)> &disegnata)
{
    if (tralasciate) {
        QImage vuota(1, 1, QImage::Format_ARGB32_Premultiplied);
        vuota.fill(Qt::transparent);
        return TenutaImmagini::Immagine(vuota, QSize(0, 0));
    }
    return Tenute().Leggi(file, disegnata);
}

void ImmaginiNuovaLettura()
{
    Tenute().NuovaLettura();
}

qint64 ByteImmaginiTenute()
{
    return Tenute().tenuti();
}

qint64 MemoriaImmagini()
{
    return Tenute().massimo();
}

void ImpostaMemoriaImmagini(qint64 byte)
{
    Tenute().ImpostaMassimo(byte);
}

qint64 ImmaginiDecodificate()
{
    return Tenute().decodificate();
}

qint64 PixelDecodificati()
{
    return Tenute().pixelDecodificati();
}

DecodificheInAnticipo::DecodificheInAnticipo(const QList<ImmagineAttesa> &attese)
    : m_precedente(Tenute().ApriAnticipo())
{
    try {
        if (!attese.isEmpty() && Tenute().anticipoAttivo() && !tralasciate)
            Tenute().Anticipa(attese);
    } catch (const std::exception &) {
        // Out of memory while starting them: the page decodes the others itself.
    }
}

DecodificheInAnticipo::~DecodificheInAnticipo()
{
    Tenute().ChiudiAnticipo(std::move(m_precedente));
}

qint64 ImmaginiDecodificateInAnticipo()
{
    return Tenute().anticipate();
}

void ImpostaDecodificheInAnticipo(bool attive)
{
    Tenute().ImpostaAnticipo(attive);
}

QString MotivoFileImmagine(const QString &percorso)
{
    if (tralasciate)
        return QString();
    const QString file = percorso.trimmed();
    if (file.isEmpty() || !QFileInfo::exists(file))
        return QStringLiteral("non esiste.");
    return MotivoFileNonRegolare(file, AperturaFile::Immagine);
}

ImmagineLetta ImmagineDaScegliere(const QString &percorso, const std::function<QSizeF(QSize)> &disegnata)
{
    const QString file = percorso.trimmed();
    if (!tralasciate) {
        if (QString motivo = MotivoFileImmagine(file); !motivo.isEmpty())
            return TenutaImmagini::Errore(std::move(motivo));
        if (QFileInfo(file).size() == 0)
            return TenutaImmagini::Errore(QStringLiteral("non è un'immagine leggibile: il file è vuoto."));
    }
    // The file as it stands now, not as a page read it before; decoded as a page decodes it,
    // within what a page may spend.
    ImmaginiNuovaLettura();
    BilancioLavoro bilancio(LavoroPaginaMassimo);
    try {
        const ImmagineLetta letta = LeggiImmagine(file, disegnata);
        if (!letta.immagine.isNull())
            return letta;
        return TenutaImmagini::Errore(QStringLiteral("non è un'immagine leggibile.\n\n") + letta.errore);
    } catch (const LavoroEsaurito &) {
        return TenutaImmagini::Errore(QStringLiteral("non è un'immagine leggibile: decodificarla costerebbe più "
                                                     "di quanto una pagina può spendere."));
    }
}
