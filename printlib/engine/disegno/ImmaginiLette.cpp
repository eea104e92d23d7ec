// Pictures read from files, kept while their file stays as it was.
#include "ImmaginiLette.h"

#include "LavoroPagina.h"

#include <QBuffer>
#include <QHashFunctions>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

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

// The scans of a JPEG file: each start-of-scan marker (FF DA; inside the coded data an FF byte
// is always followed by 00 or a restart marker, so the pair is never data). A progressive
// picture holds many, and its decoder passes over the whole picture for each; 1 for any other
// file.
qint64 Scansioni(const QByteArray &dati)
{
    if (!dati.startsWith("\xFF\xD8"))
        return 1;
    qint64 n = 0;
    for (qsizetype i = dati.indexOf('\xFF'); i >= 0 && i + 1 < dati.size(); i = dati.indexOf('\xFF', i + 1))
        if (uchar(dati.at(i + 1)) == 0xDA)
            ++n;
    return qMax<qint64>(1, n);
}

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

class Immagini
{
public:
    ImmagineLetta Leggi(const QString &file, const std::function<QSizeF(QSize)> &disegnata)
    {
        const QFileInfo info(file);
        const QString percorso = info.absoluteFilePath();
        // The file as it stands now: read once in a drawing, its content told by its hash.
        QByteArray dati;
        const auto leggiFile = [&]() -> QString {
            QFile f(percorso);
            if (!f.open(QIODevice::ReadOnly))
                return f.errorString().isEmpty() ? QStringLiteral("Lettura non riuscita.") : f.errorString();
            dati = f.readAll();
            return QString();
        };
        auto letto = m_letti.constFind(percorso);
        if (letto == m_letti.constEnd()) {
            if (const QString errore = leggiFile(); !errore.isEmpty())
                return {QImage(), errore, QSize()};
            Letto l;
            // A 64-bit hash of the content tells a file rewritten with the same size and date; it
            // reads the file at the speed of memory, where a cryptographic one took longer than
            // decoding a photograph reduced for the screen.
            l.chiave = percorso + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch())
                + QLatin1Char('|') + QString::number(dati.size()) + QLatin1Char('|')
                + QString::number(quint64(qHashBits(dati.constData(), size_t(dati.size()), 0x51A7)), 16);
            l.byte = dati.size();
            l.scansioni = Scansioni(dati);
            // Its own size, from its header: what it is drawn at follows from it.
            QBuffer buffer(&dati);
            buffer.open(QIODevice::ReadOnly);
            QImageReader intestazione(&buffer, info.suffix().toLatin1());
            intestazione.setDecideFormatFromContent(true);
            l.nativa = intestazione.size();
            l.formato = intestazione.format();
            l.formatoPixel = intestazione.imageFormat();
            letto = m_letti.insert(percorso, l);
        }
        // The size it is kept at for this output: a key of its own beside the content's.
        QSize tenuta;
        if (disegnata && letto->nativa.isValid() && !letto->nativa.isEmpty())
            tenuta = MisuraTenuta(letto->nativa, disegnata(letto->nativa));
        const QString chiave = tenuta.isValid() && tenuta != letto->nativa
            ? letto->chiave + QStringLiteral("|%1x%2").arg(tenuta.width()).arg(tenuta.height())
            : letto->chiave;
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
        const QSize prodotta = MisuraProdotta(letto->formato, letto->nativa, tenuta);
        const QString nome = QFileInfo(percorso).fileName();
        if (prodotta.isValid() && !prodotta.isEmpty()) {
            const qint64 limite = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
            const qint64 memoria = ByteLettura(prodotta, letto->formatoPixel);
            if (limite > 0 && memoria > limite)
                return {QImage(),
                        QStringLiteral("L'immagine \"%1\" misura %2 punti: per leggerla%3 servirebbero %4 MB, "
                                       "oltre i %5 MB che il lettore di immagini può occupare. Non è disegnata.")
                            .arg(nome, DescriviMisura(letto->nativa),
                                 prodotta != letto->nativa ? QStringLiteral(" (a %1 punti)").arg(DescriviMisura(prodotta))
                                                           : QString(),
                                 Megabyte(memoria), QString::number(QImageReader::allocationLimit())),
                        QSize()};
        }
        const qint64 nativi = letto->nativa.isValid() ? qint64(letto->nativa.width()) * letto->nativa.height() : 0;
        const qint64 pixel = prodotta.isValid() ? qint64(prodotta.width()) * prodotta.height() : 0;
        const qint64 lavoro = LavoroDecodifica(pixel, nativi, letto->scansioni, letto->byte);
        if (lavoro > LavoroPaginaMassimo)
            return {QImage(),
                    QStringLiteral("L'immagine \"%1\" misura %2 punti: decodificarla costerebbe %3 elementi di "
                                   "lavoro, oltre il limite di %4 per pagina. Non è disegnata.")
                        .arg(nome, DescriviMisura(letto->nativa))
                        .arg(lavoro)
                        .arg(LavoroPaginaMassimo),
                    QSize()};
        if (dati.isNull())
            if (const QString errore = leggiFile(); !errore.isEmpty())
                return {QImage(), errore, QSize()};
        SpendiLavoro(lavoro);
        ++m_decodificate;
        m_pixelDecodificati += pixel;
        QBuffer buffer(&dati);
        buffer.open(QIODevice::ReadOnly);
        QImageReader lettore(&buffer, QFileInfo(percorso).suffix().toLatin1());
        lettore.setDecideFormatFromContent(true);
        const QSize misura = lettore.size();
        // Reduced as it is decoded where the format can (a JPEG is decoded at a fraction of its
        // size), right after decoding otherwise, smoothly: what is kept is what is drawn.
        if (tenuta.isValid() && tenuta != misura)
            lettore.setScaledSize(tenuta);
        QImage immagine = lettore.read();
        if (immagine.isNull())
            return {QImage(), lettore.errorString(), QSize()};
        if (!misura.isValid()) {
            const qint64 letti = qint64(immagine.width()) * immagine.height();
            SpendiLavoro(LavoroDecodifica(letti, letti, letto->scansioni, 0));
            m_pixelDecodificati += letti;
        }
        const QSize propria = letto->nativa.isValid() ? letto->nativa : immagine.size();
        if (tenuta.isValid() && (immagine.width() > tenuta.width() || immagine.height() > tenuta.height()))
            immagine = immagine.scaled(tenuta.boundedTo(immagine.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // No output shows more than 8 bits a channel: a 16-bit or floating-point picture is
        // kept at 4 bytes a pixel, not 8 or 16.
        if (immagine.depth() > 32)
            immagine.convertTo(immagine.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        Tieni(chiave, immagine);
        m_spese.insert(chiave);
        return {immagine, QString(), propria};
    }

    void NuovaLettura()
    {
        m_letti.clear();
        m_spese.clear();
    }
    qint64 tenuti() const { return m_byte; }
    qint64 massimo() const { return m_massimo; }
    qint64 decodificate() const { return m_decodificate; }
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
    struct Letto
    {
        QString chiave;
        qint64 byte = 0;
        qint64 scansioni = 1;
        QSize nativa; // from the header; invalid when it does not say
        QByteArray formato; // the format its content tells
        QImage::Format formatoPixel = QImage::Format_Invalid; // what its decoder makes, from the header
    };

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
    qint64 m_pixelDecodificati = 0;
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
