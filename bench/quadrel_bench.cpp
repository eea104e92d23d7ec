// quadrel_bench [--out DIR]
// Encodes 1,000,000 EAN-13 codes and prints the median time per code, one line per figure as
// "name<TAB>median in milliseconds". With --out DIR it also renders one symbol of each symbology to
// DIR (ean13.png, ean8.png, upca.png, upce.png) at print resolution, quiet zones included.
#include "FacciaBarreEAN.h"
#include "UPCEAN.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int Codici = 1000000;
constexpr int Lotti = 100; // the median is taken over batches, each timed as a whole
constexpr int Dpi = 600;
constexpr int PixelPerModulo = 8; // 0.34 mm at 600 dpi, about the nominal 0.33 mm module

double medianaEAN13()
{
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the digits under the bars need fonts
    const QStringList args = app.arguments();
    QString cartella;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"--out" && i + 1 < args.size()) {
            cartella = args[++i];
        } else {
            std::fprintf(stderr, "uso: quadrel_bench [--out CARTELLA]\n");
            return 2;
        }
    }
    std::printf("ean13_encode\t%.6f\n", medianaEAN13());
    std::fflush(stdout);
    if (!cartella.isEmpty() && !salvaSimboli(cartella))
        return 1;
    return 0;
}
