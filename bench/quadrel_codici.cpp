// The barcode figures: the EAN-13 encoder's time per code, and one symbol of each symbology
// rendered at print resolution for --out.
#include "quadrel_bench.h"

#include "FacciaBarreEAN.h"
#include "UPCEAN.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int Dpi = 600;
constexpr int PixelPerModulo = 8; // 0.34 mm at 600 dpi, about the nominal 0.33 mm module
} // namespace

double medianaEAN13()
{
    // The median is taken over batches, each timed as a whole.
    const int Codici = Misura(1000000, 10000);
    const int Lotti = Misura(100, 10);
    // The codes are made before timing, so only the encoder is measured.
    std::vector<QString> codici;
    codici.reserve(Codici);
    for (int i = 0; i < Codici; ++i)
        codici.push_back(QStringLiteral("%1").arg(400000000000LL + i * 7919LL, 12, 10, QLatin1Char('0')));
    std::vector<double> perCodice;
    const int perLotto = Codici / Lotti;
    qsizetype controllo = 0;
    for (int l = 0; l < Lotti; ++l) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = l * perLotto; i < (l + 1) * perLotto; ++i)
            controllo += UPCEAN::CodificaEAN13(codici[size_t(i)]).size();
        const auto t1 = std::chrono::steady_clock::now();
        perCodice.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count() / perLotto);
    }
    if (controllo != qsizetype(Codici) * 16)
        std::fprintf(stderr, "codifica inattesa\n");
    std::nth_element(perCodice.begin(), perCodice.begin() + Lotti / 2, perCodice.end());
    return perCodice[Lotti / 2];
}

bool salvaSimboli(const QString &cartella)
{
    if (!QDir().mkpath(cartella))
        return false;
    const struct
    {
        const char *file;
        QString codificato;
    } simboli[] = {
        {"ean13.png", UPCEAN::CodificaEAN13(QStringLiteral("400638133393"))},
        {"ean8.png", UPCEAN::CodificaEAN8(QStringLiteral("9638507"))},
        {"upca.png", UPCEAN::CodificaUPCA(QStringLiteral("03600029145"))},
        {"upce.png", UPCEAN::CodificaUPCE(QStringLiteral("123456"))},
    };
    bool ok = true;
    for (const auto &s : simboli) {
        const QImage img = FacciaBarreEAN::RenderSimbolo(s.codificato, PixelPerModulo, Dpi);
        const QString percorso = QDir(cartella).filePath(QLatin1String(s.file));
        if (img.isNull() || !img.save(percorso, "PNG")) {
            std::fprintf(stderr, "Impossibile scrivere %s\n", qPrintable(percorso));
            ok = false;
        }
    }
    return ok;
}
