// A picture file read and decoded, and what that costs (FileImmagini.h).
#include "FileImmagini.h"

#include "FileUtente.h"
#include "LavoroPagina.h"

#include <QHashFunctions>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

namespace fileimmagini {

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
// each; 1 for any other file. Whether the last scan is followed by the end-of-image marker
// (FF D9) tells a file cut in its coded data: its decoder fills what is missing with grey and
// says nothing.
class Scansioni
{
public:
    void Aggiungi(const char *pezzo, qsizetype n)
    {
        if (n <= 0)
            return;
        for (qsizetype i = 0; m_testa.size() < 2 && i < n; ++i)
            m_testa += pezzo[i];
        if (m_ultimoFF)
            Segno(uchar(pezzo[0]));
        const char *fine = pezzo + n;
        for (auto q = static_cast<const char *>(std::memchr(pezzo, 0xFF, size_t(n))); q;
             q = static_cast<const char *>(std::memchr(q + 1, 0xFF, size_t(fine - q - 1))))
            if (q + 1 < fine)
                Segno(uchar(q[1]));
        m_ultimoFF = uchar(fine[-1]) == 0xFF;
    }
    bool Jpeg() const { return m_testa == "\xFF\xD8"; }
    qint64 Totale() const { return Jpeg() ? qMax<qint64>(1, m_n) : 1; }
    // A JPEG whose last scan is ended by the end-of-image marker.
    bool Finito() const { return m_n > 0 && m_finito; }

private:
    void Segno(uchar c)
    {
        if (c == 0xDA) {
            ++m_n;
            m_finito = false;
        } else if (c == 0xD9 && m_n > 0) {
            m_finito = true;
        }
    }
    QByteArray m_testa;
    bool m_ultimoFF = false;
    qint64 m_n = 0;
    bool m_finito = false;
};

// The first and the last bytes of a file: what a GIF, a PNG or a BMP needs to tell whether it
// is whole. The last bytes are those before the zeros a file may end with (some writers and
// transfers pad a file with them), however many they are.
class TestaECoda
{
public:
    void Aggiungi(const char *pezzo, qsizetype n)
    {
        if (m_testa.size() < 64)
            m_testa.append(pezzo, qMin<qsizetype>(n, 64 - m_testa.size()));
        qsizetype fine = n;
        while (fine > 0 && pezzo[fine - 1] == '\0')
            --fine;
        if (fine == 0) {
            m_zeri += n;
            return;
        }
        // Zeros followed by other bytes are the file's own.
        m_coda.append(QByteArray(qMin<qint64>(m_zeri, Tenuti), '\0'));
        m_coda.append(pezzo + qMax<qsizetype>(0, fine - Tenuti), qMin<qsizetype>(fine, Tenuti));
        m_coda = m_coda.right(Tenuti);
        m_zeri = n - fine;
    }
    const QByteArray &testa() const { return m_testa; }
    // The last bytes before the zeros the file ends with.
    const QByteArray &coda() const { return m_coda; }

private:
    static constexpr qsizetype Tenuti = 16;
    QByteArray m_testa;
    QByteArray m_coda;
    qint64 m_zeri = 0;
};

quint32 Parola32(const QByteArray &b, int i)
{
    return quint32(uchar(b[i])) | quint32(uchar(b[i + 1])) << 8 | quint32(uchar(b[i + 2])) << 16
        | quint32(uchar(b[i + 3])) << 24;
}

quint16 Parola16(const QByteArray &b, int i)
{
    return quint16(uchar(b[i]) | uchar(b[i + 1]) << 8);
}

// What a BMP header tells of its pixels: their size and bits, the bytes the file must hold
// for them (saturated: no header overflows the count), and whether they are coded in runs
// (RLE8, RLE4), whose end only their walk finds.
struct TestaBmp
{
    bool bmp = false;
    qint64 inizio = 0;
    qint64 larghezza = 0, altezza = 0, bit = 0;
    qint64 attesi = 0; // 0 when the header does not say
    int rle = 0;       // 8 or 4 when coded in runs
};

// a * b, or the largest value when it would not fit.
qint64 Prodotto(qint64 a, qint64 b)
{
    qint64 r = 0;
    return __builtin_mul_overflow(a, b, &r) ? std::numeric_limits<qint64>::max() : r;
}

qint64 Somma(qint64 a, qint64 b)
{
    qint64 r = 0;
    return __builtin_add_overflow(a, b, &r) ? std::numeric_limits<qint64>::max() : r;
}

TestaBmp LeggiTestaBmp(const QByteArray &t)
{
    TestaBmp b;
    if (t.size() < 26 || !t.startsWith("BM"))
        return b;
    b.inizio = Parola32(t, 10);
    const quint32 testa = Parola32(t, 14);
    qint64 compressione = 0, misura = 0;
    if (testa == 12) {
        b.larghezza = Parola16(t, 18);
        b.altezza = Parola16(t, 20);
        b.bit = Parola16(t, 24);
    } else if (testa >= 40 && t.size() >= 38) {
        b.larghezza = std::abs(qint64(qint32(Parola32(t, 18))));
        b.altezza = std::abs(qint64(qint32(Parola32(t, 22))));
        b.bit = Parola16(t, 28);
        compressione = Parola32(t, 30);
        misura = Parola32(t, 34);
    } else {
        return b;
    }
    b.bmp = true;
    // Uncompressed rows (with or without colour masks) are padded to 4 bytes.
    if (compressione == 0 || compressione == 3 || compressione == 6) {
        const qint64 riga = Prodotto(Somma(Prodotto(b.larghezza, b.bit), 31) / 32, 4);
        b.attesi = Somma(b.inizio, Prodotto(riga, b.altezza));
    } else {
        if (compressione == 1 || compressione == 2)
            b.rle = compressione == 1 ? 8 : 4;
        b.attesi = misura > 0 ? b.inizio + misura : 0;
    }
    return b;
}

// True when the runs of an RLE8 or RLE4 BMP, from `inizio`, reach their end-of-bitmap mark
// before the file ends: a file cut short in them would be filled without a word.
bool RleFinito(QIODevice &f, qint64 inizio, int rle, qint64 larghezza)
{
    if (!f.seek(inizio))
        return false;
    // A run reaching past its row's end is no picture's: its decoder would cut it and read
    // what follows another way than it was written.
    qint64 x = 0;
    char coppia[2];
    while (f.read(coppia, 2) == 2) {
        const int n = uchar(coppia[0]);
        const int v = uchar(coppia[1]);
        if (n > 0) { // a run
            x += n;
            if (x > larghezza)
                return false;
            continue;
        }
        if (v == 1)
            return true; // end of bitmap
        if (v == 0) { // end of line
            x = 0;
            continue;
        }
        if (v == 2) { // a move
            if (f.read(coppia, 2) != 2)
                return false;
            x += uchar(coppia[0]);
            if (x > larghezza)
                return false;
            continue;
        }
        // v pixels as they are, padded to a whole word.
        x += v;
        if (x > larghezza)
            return false;
        qint64 byte = rle == 8 ? v : (v + 1) / 2;
        byte += byte & 1;
        if (f.size() - f.pos() < byte || !f.seek(f.pos() + byte))
            return false;
    }
    return false;
}

// The blocks of a GIF, walked from its header: true when its trailer comes where its blocks
// end (an image's data whole), false for a file cut short, even just after a byte 0x3B of its
// data. `schermo` receives the size of its logical screen, which its decoder paints on.
bool GifFinito(QIODevice &f, QSize *schermo)
{
    if (!f.seek(0))
        return false;
    const QByteArray testa = f.read(13);
    if (testa.size() < 13 || !testa.startsWith("GIF8"))
        return false;
    if (schermo)
        *schermo = QSize(Parola16(testa, 6), Parola16(testa, 8));
    const auto salta = [&](qint64 n) { return f.size() - f.pos() >= n && f.seek(f.pos() + n); };
    const auto tavolozza = [&](uchar flag) { return !(flag & 0x80) || salta(3LL << ((flag & 7) + 1)); };
    const auto sottoblocchi = [&] {
        char n;
        while (f.getChar(&n)) {
            if (n == 0)
                return true;
            if (!salta(uchar(n)))
                return false;
        }
        return false;
    };
    if (!tavolozza(uchar(testa[10])))
        return false;
    char c;
    while (f.getChar(&c)) {
        switch (uchar(c)) {
        case 0x3B: return true;
        case 0x21: // an extension: its label, then its sub-blocks
            if (!f.getChar(&c) || !sottoblocchi())
                return false;
            break;
        case 0x2C: { // an image: its descriptor, its own palette, its code size, its data
            const QByteArray d = f.read(9);
            if (d.size() < 9 || !tavolozza(uchar(d[8])) || !f.getChar(&c) || !sottoblocchi())
                return false;
            break;
        }
        default: return false;
        }
    }
    return false;
}

const QString Troncato = QStringLiteral("il file finisce prima della fine dell'immagine (è troncato o danneggiato).");

// Why a JPEG or a PNG file read through does not hold its picture whole, told by its content
// whatever its name: a JPEG's last scan is not followed by its end (its decoder would fill the rest
// grey without an error), a PNG has no closing chunk (its decoder refuses it, but its library
// first writes its own words on the error stream, as it may reading the header). Such a file is
// not given to a reader at all. Empty for a whole file and for other formats.
QString TroncoPrimaDellaLettura(const Scansioni &scansioni, const TestaECoda &tc)
{
    if (scansioni.Jpeg())
        return scansioni.Finito() ? QString() : Troncato;
    if (tc.testa().startsWith("\x89PNG\r\n\x1A\n"))
        return tc.coda().contains("IEND") ? QString() : Troncato;
    return QString();
}

// Why a GIF or a BMP file (`formato`, from its header) does not hold its picture whole: a GIF
// whose blocks do not reach their trailer, a BMP shorter than the pixels its header tells or
// whose runs do not reach their end. Their decoders make a picture of what there is without
// an error.
QString TroncoDopoLIntestazione(const QByteArray &formato, const TestaECoda &tc, qint64 byte, QIODevice &f,
                                QSize *schermo)
{
    if (formato == "gif" && tc.testa().startsWith("GIF8"))
        return GifFinito(f, schermo) ? QString() : Troncato;
    if (formato == "bmp") {
        const TestaBmp b = LeggiTestaBmp(tc.testa());
        if (b.attesi > 0 && byte < b.attesi)
            return Troncato;
        if (b.rle && !RleFinito(f, b.inizio, b.rle, b.larghezza))
            return Troncato;
    }
    return QString();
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

QString ErroreLettura(const QFile &f)
{
    return f.errorString().isEmpty() ? QStringLiteral("Lettura non riuscita.") : f.errorString();
}

namespace {

// The warnings the image decoders write while this thread decodes (a JPEG's "Corrupt JPEG
// data: premature end of data segment", said while it fills the rest grey): collected instead
// of written, each one a refusal of the picture.
thread_local int *avvisiDecodifica = nullptr;
QtMessageHandler gestorePrecedente = nullptr;

void GestoreAvvisi(QtMsgType tipo, const QMessageLogContext &dove, const QString &testo)
{
    if (avvisiDecodifica && tipo == QtWarningMsg) {
        ++*avvisiDecodifica;
        return;
    }
    if (gestorePrecedente)
        gestorePrecedente(tipo, dove, testo);
}

class AvvisiRaccolti
{
public:
    AvvisiRaccolti() : m_prima(std::exchange(avvisiDecodifica, &m_n))
    {
        static std::once_flag installato;
        std::call_once(installato, [] { gestorePrecedente = qInstallMessageHandler(GestoreAvvisi); });
    }
    ~AvvisiRaccolti() { avvisiDecodifica = m_prima; }
    AvvisiRaccolti(const AvvisiRaccolti &) = delete;
    AvvisiRaccolti &operator=(const AvvisiRaccolti &) = delete;
    int numero() const { return m_n; }

private:
    int m_n = 0;
    int *m_prima;
};

} // namespace

FileLetto LeggiFile(const QString &percorso)
{
    FileLetto r;
    QFile f;
    r.errore = ApriFileRegolare(f, percorso, AperturaFile::Immagine);
    if (!r.errore.isEmpty())
        return r;
    // One piece for every file a thread reads: its memory is touched once.
    thread_local std::vector<char> pezzo(256 * 1024);
    // A 64-bit hash of the content tells a file rewritten with the same size and date; it
    // reads the file at the speed of memory, where a cryptographic one took longer than
    // decoding a photograph reduced for the screen.
    size_t hash = 0x51A7;
    Scansioni scansioni;
    TestaECoda testaCoda;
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
        testaCoda.Aggiungi(pezzo.data(), n);
        byte += n;
    }
    const QFileInfo info(percorso);
    Letto &l = r.letto;
    l.chiave = percorso + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch())
        + QLatin1Char('|') + QString::number(byte) + QLatin1Char('|') + QString::number(quint64(hash), 16);
    l.byte = byte;
    // Said in the words the picture's chooser says it in.
    if (byte == 0) {
        r.errore = QStringLiteral("L'immagine non si decodifica: il file è vuoto.");
        return r;
    }
    l.scansioni = scansioni.Totale();
    l.tronco = TroncoPrimaDellaLettura(scansioni, testaCoda);
    if (!l.tronco.isEmpty())
        return r;
    // Its own size, from its header: what it is drawn at follows from it.
    if (!f.seek(0)) {
        r.errore = ErroreLettura(f);
        return r;
    }
    // A BMP whose header tells more pixels than the reader may hold is refused by its header
    // alone, before any reader sizes it.
    if (const TestaBmp b = LeggiTestaBmp(testaCoda.testa()); b.bmp) {
        const qint64 limite = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        const qint64 memoria = Prodotto(Prodotto(Somma(Prodotto(b.larghezza, qMax<qint64>(32, b.bit)), 31) / 32, 4),
                                        b.altezza);
        if (limite > 0 && memoria > limite) {
            r.errore = QStringLiteral("L'immagine \"%1\" misura %2 x %3 punti: per leggerla servirebbero %4 MB, "
                                      "oltre i %5 MB che il lettore di immagini può occupare. Non è disegnata.")
                           .arg(info.fileName())
                           .arg(b.larghezza)
                           .arg(b.altezza)
                           .arg(memoria == std::numeric_limits<qint64>::max() ? QStringLiteral("oltre un miliardo di")
                                                                               : Megabyte(memoria),
                                QString::number(QImageReader::allocationLimit()));
            return r;
        }
    }
    QImageReader intestazione(&f, info.suffix().toLatin1());
    intestazione.setDecideFormatFromContent(true);
    {
        // A decoder may warn of damaged data already reading the header (a JPEG's
        // "extraneous bytes before marker"): a refusal as any warning of its decoding.
        const AvvisiRaccolti avvisi;
        l.nativa = intestazione.size();
        l.formato = intestazione.format();
        l.formatoPixel = intestazione.imageFormat();
        if (avvisi.numero() > 0) {
            l.tronco = Troncato;
            return r;
        }
    }
    l.tronco = TroncoDopoLIntestazione(l.formato, testaCoda, byte, f, &l.schermo);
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

Costo CostoDecodifica(const Letto &letto, QSize tenuta, const QString &nome)
{
    Costo c;
    c.prodotta = MisuraProdotta(letto.formato, letto.nativa, tenuta);
    // A GIF's decoder paints its frames on a picture of its logical screen, whatever their size.
    const QSize dipinta = letto.schermo.isValid() && !letto.schermo.isEmpty() && c.prodotta.isValid()
        ? c.prodotta.expandedTo(letto.schermo)
        : c.prodotta;
    if (dipinta.isValid() && !dipinta.isEmpty()) {
        const qint64 limite = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        const qint64 memoria = ByteLettura(dipinta, letto.formatoPixel);
        if (limite > 0 && memoria > limite) {
            c.rifiuto = QStringLiteral("L'immagine \"%1\" misura %2 punti: per leggerla%3 servirebbero %4 MB, "
                                       "oltre i %5 MB che il lettore di immagini può occupare. Non è disegnata.")
                            .arg(nome, DescriviMisura(letto.nativa),
                                 dipinta != letto.nativa
                                     ? QStringLiteral(" (a %1 punti)").arg(DescriviMisura(dipinta))
                                     : QString(),
                                 Megabyte(memoria), QString::number(QImageReader::allocationLimit()));
            return c;
        }
    }
    const qint64 nativi = letto.nativa.isValid() ? qint64(letto.nativa.width()) * letto.nativa.height() : 0;
    c.pixel = dipinta.isValid() ? qint64(dipinta.width()) * dipinta.height() : 0;
    c.lavoro = LavoroDecodifica(c.pixel, nativi, letto.scansioni, letto.byte);
    if (c.lavoro > LavoroPaginaMassimo)
        c.rifiuto = QStringLiteral("L'immagine \"%1\" misura %2 punti: decodificarla costerebbe %3 elementi di "
                                   "lavoro, oltre il limite di %4 per pagina. Non è disegnata.")
                        .arg(nome, DescriviMisura(letto.nativa))
                        .arg(c.lavoro)
                        .arg(LavoroPaginaMassimo);
    return c;
}

// Why the reader gave no picture, in the user's words (its own are in English).
QString MotivoNonDecodificata(QImageReader::ImageReaderError errore)
{
    switch (errore) {
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("il suo contenuto non è di alcun formato di immagine conosciuto.");
    case QImageReader::DeviceError:
    case QImageReader::FileNotFoundError:
        return QStringLiteral("il file non si è potuto leggere.");
    default:
        return QStringLiteral("i suoi dati sono danneggiati o incompleti.");
    }
}

QString MotivoTroncata()
{
    return Troncato;
}


Decodificata Decodifica(const QString &percorso, const QByteArray &suffisso, QSize tenuta, QSize attesa)
{
    Decodificata d;
    QFile file;
    d.errore = ApriFileRegolare(file, percorso, AperturaFile::Immagine);
    if (!d.errore.isEmpty())
        return d;
    QImageReader lettore(&file, suffisso);
    lettore.setDecideFormatFromContent(true);
    // Warnings are collected from the header on: a decoder may say its data are damaged
    // reading the header and not again reading the pixels.
    const AvvisiRaccolti avvisi;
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
    if (avvisi.numero() > 0) {
        d.tronca = true;
        d.errore = Troncato;
        return d;
    }
    if (immagine.isNull()) {
        d.errore = MotivoNonDecodificata(lettore.error());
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

} // namespace fileimmagini
