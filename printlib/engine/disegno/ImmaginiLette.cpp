// Pictures read from files, kept while their file stays as it was.
#include "ImmaginiLette.h"

#include "LavoroPagina.h"

#include <QHashFunctions>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QStringList>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <condition_variable>
#include <exception>
#include <future>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace {

// What the kept pictures may hold: a dozen pictures of an A4 sheet at 300 dpi.
constexpr qint64 MemoriaPredefinita = 512LL * 1024 * 1024;

// A whole number of units for n of what `perUnita` of make one, a part counting as one.
qint64 UnitaDi(qint64 n, qint64 perUnita)
{
    return n <= 0 ? 0 : (n - 1) / perUnita + 1;
}

qint64 Unita(qint64 pixel)
{
    return UnitaDi(pixel, PixelPerUnita);
}

// A scan of a progressive JPEG after the first passes over the coefficients of the picture
// once (one component, a band of each block): a step of the decoder that costs about a
// sixteenth of producing a pixel. Charging a whole pixel for it refused ordinary progressive
// photographs (ten scans) of a few million pixels, which decode in hardly more time than
// baseline ones; a file of thousands of scans still runs the page out before it is decoded.
constexpr qint64 PassiPerPixel = 16;

// The work of decoding a file of `byte` bytes into `prodotti` pixels (what the decoder makes,
// after its own reduction), its `nativi` pixels read in `scansioni` scans: each scan after the
// first passes over the coefficients of the whole picture, whatever size it is decoded at.
qint64 LavoroDecodifica(qint64 prodotti, qint64 nativi, qint64 scansioni, qint64 byte)
{
    const qint64 passi = nativi / PassiPerPixel;
    const qint64 altre = qMax<qint64>(0, scansioni - 1);
    // Beyond any budget long before it overflows (a JPEG side is at most 65535 pixels).
    if (passi > 0 && altre > std::numeric_limits<qint64>::max() / 4 / passi)
        return std::numeric_limits<qint64>::max() / 4;
    return UnitaDi(prodotti + passi * altre, PixelDecodificatiPerUnita) + UnitaDi(byte, ByteLettiPerUnita);
}

// The pixels the decoder makes of a picture of its own size `nativa` asked for at `chiesta`
// (invalid: its own size). A JPEG decoder reduces while it decodes, by an eighth of the side at a
// time: it makes m/8 of each side (a part of a pixel counting as one), m the smallest of 1..8
// that keeps the picture at least as large as asked on both sides; what is left the reader
// scales. Any other format is decoded at its own size and scaled after, except a vector picture,
// drawn at the size asked.
QSize MisuraProdotta(const QByteArray &formato, QSize nativa, QSize chiesta)
{
    if (!chiesta.isValid() || chiesta.isEmpty() || chiesta == nativa || !nativa.isValid() || nativa.isEmpty())
        return nativa;
    if (formato == "svg" || formato == "svgz")
        return chiesta;
    if (formato != "jpeg" && formato != "jpg")
        return nativa;
    const double f = std::min(double(nativa.width()) / chiesta.width(), double(nativa.height()) / chiesta.height());
    const int m = std::clamp(int(std::ceil(8.0 / f)), 1, 8);
    const auto lato = [m](int n) { return int((qint64(n) * m + 7) / 8); };
    return {lato(nativa.width()), lato(nativa.height())};
}

// The bytes the reader takes for a picture of `misura` in the pixel format `formato` (rows
// padded to 4 bytes), as it measures them against its allocation limit: never less than 4 bytes
// a pixel, which the PNG reader reserves even for a grey picture.
qint64 ByteLettura(QSize misura, QImage::Format formato)
{
    const int bit = formato == QImage::Format_Invalid ? 32 : qMax(32, int(QImage::toPixelFormat(formato).bitsPerPixel()));
    const qint64 riga = ((qint64(misura.width()) * bit + 31) / 32) * 4;
    return riga * misura.height();
}

QString DescriviMisura(QSize m)
{
    return QStringLiteral("%1 x %2").arg(m.width()).arg(m.height());
}

// Megabytes with a decimal comma, one decimal.
QString Megabyte(qint64 byte)
{
    return QString::number(double(byte) / (1024.0 * 1024.0), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The scans of a JPEG file, counted as its bytes go by: each start-of-scan marker (FF DA; inside
// the coded data an FF byte is always followed by 00 or a restart marker, so the pair is never
// data). A progressive picture holds many, and its decoder passes over the whole picture for
// each; 1 for any other file.
class Scansioni
{
public:
    void Aggiungi(const char *pezzo, qsizetype n)
    {
        if (n <= 0)
            return;
        for (qsizetype i = 0; m_testa.size() < 2 && i < n; ++i)
            m_testa += pezzo[i];
        if (m_ultimoFF && uchar(pezzo[0]) == 0xDA)
            ++m_n;
        const char *fine = pezzo + n;
        for (auto q = static_cast<const char *>(std::memchr(pezzo, 0xFF, size_t(n))); q;
             q = static_cast<const char *>(std::memchr(q + 1, 0xFF, size_t(fine - q - 1))))
            if (q + 1 < fine && uchar(q[1]) == 0xDA)
                ++m_n;
        m_ultimoFF = uchar(fine[-1]) == 0xFF;
    }
    qint64 Totale() const { return m_testa == "\xFF\xD8" ? qMax<qint64>(1, m_n) : 1; }

private:
    QByteArray m_testa;
    bool m_ultimoFF = false;
    qint64 m_n = 0;
};

// The pixels a picture of its own size `nativa` is kept at when drawn at `disegnata` device
// pixels: no more than drawn (a part of a pixel counts as one), never more than its own.
QSize MisuraTenuta(QSize nativa, QSizeF disegnata)
{
    const auto lato = [](int proprio, double disegnato) {
        if (!std::isfinite(disegnato) || disegnato <= 0.0 || disegnato >= double(proprio))
            return proprio;
        // 37.8 pixels are drawn by 38; 38.000001 (a rounding of the scale) still by 38.
        return std::clamp(int(std::ceil(disegnato - 1e-6)), 1, proprio);
    };
    return {lato(nativa.width(), disegnata.width()), lato(nativa.height(), disegnata.height())};
}

// What a drawing knows of a file once it has read it.
struct Letto
{
    QString chiave;
    qint64 byte = 0;
    qint64 scansioni = 1;
    QSize nativa; // from the header; invalid when it does not say
    QByteArray formato; // the format its content tells
    QImage::Format formatoPixel = QImage::Format_Invalid; // what its decoder makes, from the header
};

// A file read through as it stands now, a piece at a time: what is known of it, or why it could
// not be read. It is not held whole: filling fresh memory of a photograph's size costs more than
// decoding it for the screen, and its decoder reads it again the same way. Touches nothing
// shared: runs on any thread.
struct FileLetto
{
    Letto letto;
    QString errore;
};

QString ErroreLettura(const QFile &f)
{
    return f.errorString().isEmpty() ? QStringLiteral("Lettura non riuscita.") : f.errorString();
}

FileLetto LeggiFile(const QString &percorso)
{
    FileLetto r;
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) {
        r.errore = ErroreLettura(f);
        return r;
    }
    // One piece for every file a thread reads: its memory is touched once.
    thread_local std::vector<char> pezzo(256 * 1024);
    // A 64-bit hash of the content tells a file rewritten with the same size and date; it
    // reads the file at the speed of memory, where a cryptographic one took longer than
    // decoding a photograph reduced for the screen.
    size_t hash = 0x51A7;
    Scansioni scansioni;
    qint64 byte = 0;
    for (;;) {
        const qint64 n = f.read(pezzo.data(), qint64(pezzo.size()));
        if (n < 0) {
            r.errore = ErroreLettura(f);
            return r;
        }
        if (n == 0)
            break;
        hash = qHashBits(pezzo.data(), size_t(n), hash);
        scansioni.Aggiungi(pezzo.data(), n);
        byte += n;
    }
    const QFileInfo info(percorso);
    Letto &l = r.letto;
    l.chiave = percorso + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch())
        + QLatin1Char('|') + QString::number(byte) + QLatin1Char('|') + QString::number(quint64(hash), 16);
    l.byte = byte;
    l.scansioni = scansioni.Totale();
    // Its own size, from its header: what it is drawn at follows from it.
    if (!f.seek(0)) {
        r.errore = ErroreLettura(f);
        return r;
    }
    QImageReader intestazione(&f, info.suffix().toLatin1());
    intestazione.setDecideFormatFromContent(true);
    l.nativa = intestazione.size();
    l.formato = intestazione.format();
    l.formatoPixel = intestazione.imageFormat();
    return r;
}

// The size a picture is kept at for an output, and the key it is kept under: the content's,
// with the size when it is not the picture's own.
std::pair<QSize, QString> MisuraEChiave(const Letto &letto, const std::function<QSizeF(QSize)> &disegnata)
{
    QSize tenuta;
    if (disegnata && letto.nativa.isValid() && !letto.nativa.isEmpty())
        tenuta = MisuraTenuta(letto.nativa, disegnata(letto.nativa));
    QString chiave = tenuta.isValid() && tenuta != letto.nativa
        ? letto.chiave + QStringLiteral("|%1x%2").arg(tenuta.width()).arg(tenuta.height())
        : letto.chiave;
    return {tenuta, chiave};
}

// What decoding a picture at `tenuta` makes and costs, or why it is not decoded: beyond what
// the reader may hold, or its decoding alone more than a page may spend on any output.
struct Costo
{
    QSize prodotta;
    qint64 pixel = 0;
    qint64 lavoro = 0;
    QString rifiuto;
};

Costo CostoDecodifica(const Letto &letto, QSize tenuta, const QString &nome)
{
    Costo c;
    c.prodotta = MisuraProdotta(letto.formato, letto.nativa, tenuta);
    if (c.prodotta.isValid() && !c.prodotta.isEmpty()) {
        const qint64 limite = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        const qint64 memoria = ByteLettura(c.prodotta, letto.formatoPixel);
        if (limite > 0 && memoria > limite) {
            c.rifiuto = QStringLiteral("L'immagine \"%1\" misura %2 punti: per leggerla%3 servirebbero %4 MB, "
                                       "oltre i %5 MB che il lettore di immagini può occupare. Non è disegnata.")
                            .arg(nome, DescriviMisura(letto.nativa),
                                 c.prodotta != letto.nativa
                                     ? QStringLiteral(" (a %1 punti)").arg(DescriviMisura(c.prodotta))
                                     : QString(),
                                 Megabyte(memoria), QString::number(QImageReader::allocationLimit()));
            return c;
        }
    }
    const qint64 nativi = letto.nativa.isValid() ? qint64(letto.nativa.width()) * letto.nativa.height() : 0;
    c.pixel = c.prodotta.isValid() ? qint64(c.prodotta.width()) * c.prodotta.height() : 0;
    c.lavoro = LavoroDecodifica(c.pixel, nativi, letto.scansioni, letto.byte);
    if (c.lavoro > LavoroPaginaMassimo)
        c.rifiuto = QStringLiteral("L'immagine \"%1\" misura %2 punti: decodificarla costerebbe %3 elementi di "
                                   "lavoro, oltre il limite di %4 per pagina. Non è disegnata.")
                        .arg(nome, DescriviMisura(letto.nativa))
                        .arg(c.lavoro)
                        .arg(LavoroPaginaMassimo);
    return c;
}

// A picture decoded: as kept (at most `tenuta`, 8 bits a channel), the size its reader made it
// at and the size its header told (invalid when it did not), or the reader's reason. Touches
// nothing shared: runs on any thread.
struct Decodificata
{
    QImage immagine;
    QString errore;
    QSize fatta;
    QSize misura;
};

Decodificata Decodifica(const QString &percorso, const QByteArray &suffisso, QSize tenuta, QSize attesa)
{
    Decodificata d;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        d.errore = ErroreLettura(file);
        return d;
    }
    QImageReader lettore(&file, suffisso);
    lettore.setDecideFormatFromContent(true);
    d.misura = lettore.size();
    // Its size and cost were taken from the file as the drawing first read it: a file rewritten
    // since is not decoded at a cost nobody counted.
    if (d.misura != attesa) {
        d.errore = QStringLiteral("Il file è cambiato mentre la pagina era disegnata (misurava %1 punti, ora %2): "
                                  "l'immagine non è disegnata.")
                       .arg(attesa.isValid() ? DescriviMisura(attesa) : QStringLiteral("?"),
                            d.misura.isValid() ? DescriviMisura(d.misura) : QStringLiteral("?"));
        return d;
    }
    // Reduced as it is decoded where the format can (a JPEG is decoded at a fraction of its
    // size), right after decoding otherwise, smoothly: what is kept is what is drawn.
    if (tenuta.isValid() && tenuta != d.misura)
        lettore.setScaledSize(tenuta);
    QImage immagine = lettore.read();
    if (immagine.isNull()) {
        d.errore = lettore.errorString();
        return d;
    }
    d.fatta = immagine.size();
    if (tenuta.isValid() && (immagine.width() > tenuta.width() || immagine.height() > tenuta.height()))
        immagine = immagine.scaled(tenuta.boundedTo(immagine.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // No output shows more than 8 bits a channel: a 16-bit or floating-point picture is
    // kept at 4 bytes a pixel, not 8 or 16.
    if (immagine.depth() > 32)
        immagine.convertTo(immagine.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    d.immagine = std::move(immagine);
    return d;
}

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
                return {QImage(), f.errore, QSize()};
            letto = m_letti.insert(percorso, f.letto);
        }
        // The size it is kept at for this output: a key of its own beside the content's.
        const auto [tenuta, chiave] = MisuraEChiave(*letto, disegnata);
        if (const auto trovata = m_tenute.constFind(chiave); trovata != m_tenute.constEnd()) {
            // Kept, not decoded again; but its pixels are still given to this drawing's output,
            // once in a drawing, as when it was decoded.
            if (!m_spese.contains(chiave)) {
                SpendiLavoro(Unita(qint64(trovata->width()) * trovata->height()));
                m_spese.insert(chiave);
            }
            return {*trovata, QString(), letto->nativa.isValid() ? letto->nativa : trovata->size()};
        }
        // What the decoder will make and what that costs, before it takes any memory: a picture
        // beyond what the reader may hold, or whose decoding alone is more than a page may spend
        // on any output, is left out, said, and the page goes on.
        const Costo costo = CostoDecodifica(*letto, tenuta, QFileInfo(percorso).fileName());
        if (!costo.rifiuto.isEmpty())
            return {QImage(), costo.rifiuto, QSize()};
        // Decoded ahead for this page, or decoded here.
        std::shared_ptr<Compito<Decodificata>> anticipata;
        if (m_anticipo)
            anticipata = m_anticipo->pronte.take(chiave);
        SpendiLavoro(costo.lavoro);
        ++m_decodificate;
        m_pixelDecodificati += costo.pixel;
        const Decodificata d = anticipata ? m_anticipo->Risultato(*anticipata)
                                          : Decodifica(percorso, QFileInfo(percorso).suffix().toLatin1(), tenuta, letto->nativa);
        if (d.immagine.isNull())
            return {QImage(), d.errore, QSize()};
        if (!d.misura.isValid()) {
            const qint64 letti = qint64(d.fatta.width()) * d.fatta.height();
            SpendiLavoro(LavoroDecodifica(letti, letti, letto->scansioni, 0));
            m_pixelDecodificati += letti;
        }
        const QSize propria = letto->nativa.isValid() ? letto->nativa : d.fatta;
        Tieni(chiave, d.immagine);
        m_spese.insert(chiave);
        return {d.immagine, QString(), propria};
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

ImmagineLetta LeggiImmagine(const QString &file, const std::function<QSizeF(QSize)> &disegnata)
{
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
        if (!attese.isEmpty() && Tenute().anticipoAttivo())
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
