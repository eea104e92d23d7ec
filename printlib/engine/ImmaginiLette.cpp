// Pictures read from files, kept while their file stays as it was.
#include "ImmaginiLette.h"

#include "LavoroPagina.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QStringList>

namespace {

// What the kept pictures may hold: a dozen pictures of an A4 sheet at 300 dpi.
constexpr qint64 MemoriaPredefinita = 512LL * 1024 * 1024;

qint64 Unita(qint64 pixel)
{
    return (pixel + PixelPerUnita - 1) / PixelPerUnita;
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

class Immagini
{
public:
    ImmagineLetta Leggi(const QString &file)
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
                return {QImage(), errore};
            Letto l;
            l.chiave = percorso + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch())
                + QLatin1Char('|') + QString::number(dati.size()) + QLatin1Char('|')
                + QString::fromLatin1(QCryptographicHash::hash(dati, QCryptographicHash::Sha1).toHex());
            l.scansioni = Scansioni(dati);
            letto = m_letti.insert(percorso, l);
        }
        if (const auto trovata = m_tenute.constFind(letto->chiave); trovata != m_tenute.constEnd()) {
            // Kept, not decoded again; but its pixels are still given to this drawing's output,
            // once in a drawing, as when it was decoded.
            if (!m_spese.contains(letto->chiave)) {
                SpendiLavoro(Unita(qint64(trovata->width()) * trovata->height()));
                m_spese.insert(letto->chiave);
            }
            return {*trovata, QString()};
        }
        if (dati.isNull())
            if (const QString errore = leggiFile(); !errore.isEmpty())
                return {QImage(), errore};
        QBuffer buffer(&dati);
        buffer.open(QIODevice::ReadOnly);
        QImageReader lettore(&buffer, QFileInfo(percorso).suffix().toLatin1());
        lettore.setDecideFormatFromContent(true);
        const QSize misura = lettore.size();
        const qint64 pixel = misura.isValid() ? qint64(misura.width()) * misura.height() : 0;
        SpendiLavoro(Unita(pixel) * letto->scansioni);
        ++m_decodificate;
        QImage immagine = lettore.read();
        if (immagine.isNull())
            return {QImage(), lettore.errorString()};
        if (!misura.isValid())
            SpendiLavoro(Unita(qint64(immagine.width()) * immagine.height()) * letto->scansioni);
        // No output shows more than 8 bits a channel: a 16-bit or floating-point picture is
        // kept at 4 bytes a pixel, not 8 or 16.
        if (immagine.depth() > 32)
            immagine.convertTo(immagine.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        Tieni(letto->chiave, immagine);
        m_spese.insert(letto->chiave);
        return {immagine, QString()};
    }

    void NuovaLettura()
    {
        m_letti.clear();
        m_spese.clear();
    }
    qint64 tenuti() const { return m_byte; }
    qint64 massimo() const { return m_massimo; }
    qint64 decodificate() const { return m_decodificate; }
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
        qint64 scansioni = 1;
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
};

Immagini &Tenute()
{
    static Immagini immagini;
    return immagini;
}

} // namespace

ImmagineLetta LeggiImmagine(const QString &file)
{
    return Tenute().Leggi(file);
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
