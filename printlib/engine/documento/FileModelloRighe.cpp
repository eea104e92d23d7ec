// The lines of a template or print-document file: one pass over the bytes, the code page
// applied only to the lines that need it, and a file that is not text refused where it stops
// being text.
#include "FileModello.h"

#include "platform/Cp1252.h"

#include <QIODevice>
#include <QtEndian>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <cstring>

FileRighe LeggiRighe(QIODevice &ingresso)
{
    FileRighe r;
    QByteArray dati;
    if (!ingresso.isSequential()) {
        // A file or buffer says its size: one allocation of what is there.
        const qint64 resta = ingresso.size() - ingresso.pos();
        if (resta > FileMassimoModello) {
            r.errore = QStringLiteral("Il file supera %1 byte: non è un modello di stampa.").arg(FileMassimoModello);
            return r;
        }
        if (resta > 0)
            dati = ingresso.read(resta);
    }
    char blocco[1 << 14];
    for (qint64 letti; (letti = ingresso.read(blocco, sizeof blocco)) > 0;) {
        dati.append(blocco, qsizetype(letti));
        if (dati.size() > FileMassimoModello) {
            r.errore = QStringLiteral("Il file supera %1 byte: non è un modello di stampa.").arg(FileMassimoModello);
            return r;
        }
    }
    const char *p = dati.constData();
    const qsizetype n = dati.size();
    // Bytes a line is read through at once: 0 for text, 1 for a line end or another control
    // character (the tab is text), 2 for the bytes 0x80..0x9F, where code page 1252 differs
    // from Latin-1.
    static const auto classe = [] {
        std::array<unsigned char, 256> c{};
        for (int b = 0; b < 0x20; ++b)
            c[size_t(b)] = b == '\t' ? 0 : 1;
        for (int b = 0x80; b <= 0x9F; ++b)
            c[size_t(b)] = 2;
        return c;
    }();
    // Short lines come back again and again (the markers of each command, its kind name): one
    // string for each, shared by every line that reads the same, instead of one made per line.
    // A small table keyed by the line's length and its first and last bytes; a line that meets
    // another in its place takes it over.
    struct Corta
    {
        qsizetype da = -1, l = 0; // where the line the string was made of stands in the bytes
        QString testo;
    };
    constexpr qsizetype LungaAlPiu = 32;
    std::array<Corta, 64> corte;
    const auto corta = [&](qsizetype da, qsizetype a) -> const QString & {
        const qsizetype l = a - da;
        const auto primo = static_cast<unsigned char>(l > 0 ? p[da] : 0);
        const auto ultimo = static_cast<unsigned char>(l > 0 ? p[a - 1] : 0);
        Corta &c = corte[size_t((l * 7 + primo * 3 + ultimo) & 63)];
        if (c.da < 0 || c.l != l || (l > 0 && std::memcmp(p + c.da, p + da, size_t(l)) != 0)) {
            c.da = da;
            c.l = l;
            c.testo = QString::fromLatin1(p + da, l);
        }
        return c.testo;
    };
    // A line: Latin-1 at once when it holds none of the bytes where code page 1252 differs.
    const auto riga = [&](qsizetype da, qsizetype a, bool cp1252) {
        if (cp1252)
            return Cp1252::toUnicode(QByteArray::fromRawData(p + da, a - da));
        if (a - da <= LungaAlPiu)
            return corta(da, a);
        return QString::fromLatin1(p + da, a - da);
    };
    qsizetype inizio = 0;
    qint64 numero = 1;
    for (qsizetype i = 0;;) {
        // The line's text, up to its end or the first control character.
        bool cp1252 = false;
        for (;;) {
            // Many bytes at once while none is below 0x20 or within 0x80..0x9F, that is while
            // every byte less its top bit is 0x20 or more; then straight to the first that is not.
#if defined(__SSE2__)
            {
                const __m128i senzaAlto = _mm_set1_epi8(0x7F), spazio = _mm_set1_epi8(0x20);
                for (; i + 16 <= n; i += 16) {
                    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
                    const int m = _mm_movemask_epi8(_mm_cmplt_epi8(_mm_and_si128(b, senzaAlto), spazio));
                    if (m != 0) {
                        i += qCountTrailingZeroBits(uint(m));
                        break;
                    }
                }
            }
#endif
            // Eight at once (the lowest byte flagged is the first such byte: a false flag only
            // ever stands above a true one).
            constexpr quint64 uno = 0x0101010101010101ull, alto = 0x8080808080808080ull;
            for (; i + 8 <= n; i += 8) {
                const quint64 w = qFromLittleEndian<quint64>(p + i);
                const quint64 v = w ^ alto;
                if (const quint64 m = (((w - 0x20 * uno) & ~w) | ((v - 0x20 * uno) & ~v)) & alto) {
                    i += qCountTrailingZeroBits(m) / 8;
                    break;
                }
            }
            if (i >= n)
                break;
            const unsigned char c = classe[static_cast<unsigned char>(p[i])];
            if (c == 1)
                break;
            cp1252 = cp1252 || c == 2;
            ++i;
        }
        // A byte beyond the longest line comes before whatever follows it.
        if (i - inizio > RigaMassimaModello) {
            r.errore = QStringLiteral("Riga %1: più lunga di %2 caratteri, il file non è un modello di stampa.")
                           .arg(numero)
                           .arg(RigaMassimaModello);
            r.riga = numero;
            return r;
        }
        if (i >= n) {
            if (inizio < n)
                r.righe.append(riga(inizio, n, cp1252));
            break;
        }
        const auto b = static_cast<unsigned char>(p[i]);
        if (b != '\r' && b != '\n') {
            r.errore = QStringLiteral("Riga %1: il file contiene caratteri di controllo, non è un modello di stampa.")
                           .arg(numero);
            r.riga = numero;
            return r;
        }
        r.righe.append(riga(inizio, i, cp1252));
        if (b == '\r' && i + 1 < n && p[i + 1] == '\n')
            ++i;
        inizio = ++i;
        ++numero;
    }
    if (inizio < n) {
        // Every line is written with its line end: a last line without one was cut.
        r.errore = QStringLiteral("Riga %1: il file è troncato (l'ultima riga non è completa).").arg(numero);
        r.riga = numero;
    }
    return r;
}
