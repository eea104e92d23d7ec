// libFuzzer harness, not part of the tests: one input gives the size of the work area, the
// studio's data and the bytes of a studio logo file, and the main window's background is
// composed from them. The canvas the work area shows, only as large as what is drawn on
// it, must fit the area and show on the area's colour exactly what a canvas of the whole
// area does. A crash, a sanitizer report, a canvas larger than the area or a pixel that
// differs is a fault.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ui/SfondoPrincipale.h"
#include "ui/logovendit.h"

namespace {

QTemporaryDir *cartella = nullptr;
QImage *picSA = nullptr;

[[noreturn]] void guasto(const char *cosa, QSize area)
{
    std::fprintf(stderr, "==SFONDO== %s (area %d x %d)\n", cosa, area.width(), area.height());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    cartella = new QTemporaryDir;
    picSA = new QImage(DisegnaLogoSoftwareHouse(120, 120).toImage());
    // FUZZ_SEMI=folder: seeds there: an area that holds the drawing with the studio's data,
    // one that cuts it, and a picture as the logo file.
    if (const QString semi = qEnvironmentVariable("FUZZ_SEMI"); !semi.isEmpty()) {
        const auto seme = [&](const char *nome, const QByteArray &dati) {
            QFile f(semi + QLatin1Char('/') + QLatin1String(nome));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dati) != dati.size())
                std::abort();
        };
        const QByteArray studio =
            QByteArrayList{"Primo", "Secondo", "Via Esempio 1", "Paese", "000 000", "00000000000", ""}.join('\0');
        seme("studio", QByteArray("\xff\xff\x00", 3) + studio);
        seme("tagliato", QByteArray("\x60\x40\x00", 3) + studio);
        QImage logo(40, 30, QImage::Format_RGB32);
        logo.fill(QColor(0, 200, 0));
        QByteArray png;
        QBuffer b(&png);
        if (!b.open(QIODevice::WriteOnly) || !logo.save(&b, "PNG"))
            std::abort();
        seme("logo", QByteArray("\xff\xff\x01\0\0\0\0\0\0", 9) + png);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    if (n < 3)
        return 0;
    // Two bytes of area (up to 510 x 382 pixels, enough to cut the drawing or hold it
    // whole), one of choices, then the studio's six texts and the logo file's bytes,
    // each ended by a zero byte.
    const QSize area(2 + dati[0] * 2, 2 + dati[1] * 3 / 2);
    const bool conLogo = dati[2] & 1;
    QList<QByteArray> parti = QByteArray(reinterpret_cast<const char *>(dati + 3), qsizetype(n - 3)).split('\0');
    while (parti.size() < 7)
        parti.append(QByteArray());
    const DatiStudio studio{QString::fromUtf8(parti[0]), QString::fromUtf8(parti[1]), QString::fromUtf8(parti[2]),
                            QString::fromUtf8(parti[3]), QString::fromUtf8(parti[4]), QString::fromUtf8(parti[5])};
    QString fileLogo;
    if (conLogo) {
        fileLogo = cartella->filePath(QStringLiteral("logo"));
        QFile f(fileLogo);
        const QByteArray immagine = parti.mid(6).join('\0');
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(immagine) != immagine.size())
            std::abort();
    }
    const DatiSfondo d{*picSA, fileLogo, studio, {1, 2, 3}};
    const QColor fondo(240, 240, 240);

    const QImage tela = SfondoComposto(d, area, fondo);
    if (tela.width() > area.width() || tela.height() > area.height())
        guasto("tela più grande dell'area", area);
    QImage intera(area, QImage::Format_ARGB32_Premultiplied);
    intera.fill(fondo);
    ComponiSfondo(intera, d);
    QImage mostrata(area, QImage::Format_ARGB32_Premultiplied);
    mostrata.fill(fondo);
    QPainter(&mostrata).drawImage(0, 0, tela);
    if (mostrata != intera)
        guasto("lo sfondo mostrato non è quello dell'area intera", area);
    return 0;
}
