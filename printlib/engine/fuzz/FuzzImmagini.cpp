// libFuzzer harness, not part of the tests: one input is a picture file given to the check that
// takes or refuses it for a page (LeggiImmagine). A crash, a sanitizer report or a time-out is a
// fault. So is a picture taken that does not decode whole (the harness aborts with
// "==IMMAGINE=="): taken, its decoder must read it again without a warning; and when the same
// file cut short is taken as well, both must give the same picture (one of them was filled in
// where its data were missing).
#include "ImmaginiDiProva.h"
#include "ImmaginiLette.h"
#include "LavoroPagina.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir *cartella = nullptr;
int avvisi = 0;

void Conta(QtMsgType tipo, const QMessageLogContext &, const QString &)
{
    if (tipo == QtWarningMsg)
        ++avvisi;
}

void Reperto(const char *perche)
{
    std::fprintf(stderr, "==IMMAGINE== %s\n", perche);
    std::abort();
}

QString Scrivi(const char *nome, const QByteArray &dati)
{
    const QString file = cartella->filePath(QLatin1String(nome));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dati) != dati.size())
        std::abort();
    return file;
}

// The picture the check takes from `dati`, null when it refuses it.
QImage Presa(const char *nome, const QByteArray &dati)
{
    const QString file = Scrivi(nome, dati);
    ImmaginiNuovaLettura();
    BilancioLavoro bilancio(LavoroPaginaMassimo);
    try {
        return LeggiImmagine(file).immagine;
    } catch (const LavoroEsaurito &) {
        return QImage();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    cartella = new QTemporaryDir;
    ImpostaDecodificheInAnticipo(false);
    ImpostaMemoriaImmagini(64LL * 1024 * 1024);
    // FUZZ_SEMI=folder: seeds there: whole pictures of every format the pages read.
    if (const QString semi = qEnvironmentVariable("FUZZ_SEMI"); !semi.isEmpty()) {
        for (const auto &c : immaginidiprova::Casi()) {
            QFile f(semi + QLatin1Char('/') + QLatin1String(c.file));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(c.contenuto) != c.contenuto.size())
                std::abort();
        }
    }
    qInstallMessageHandler(Conta);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray dati(reinterpret_cast<const char *>(data), qsizetype(size));
    const QImage presa = Presa("immagine", dati);
    if (presa.isNull())
        return 0;
    // Taken: its decoder reads it whole, without a word.
    avvisi = 0;
    QImageReader lettore(cartella->filePath(QStringLiteral("immagine")));
    lettore.setDecideFormatFromContent(true);
    const QImage letta = lettore.read();
    if (letta.isNull())
        Reperto("presa, ma il suo lettore non la legge");
    if (avvisi > 0)
        Reperto("presa, ma il suo lettore avverte che i dati sono danneggiati");
    // The same file cut short is refused, or it gives the same picture.
    for (const qsizetype taglio : {dati.size() - 1, dati.size() / 2}) {
        if (taglio <= 0 || taglio >= dati.size())
            continue;
        const QImage tagliata = Presa("tagliata", dati.left(taglio));
        if (!tagliata.isNull() && tagliata.size() == presa.size()
            && tagliata.convertToFormat(QImage::Format_ARGB32) != presa.convertToFormat(QImage::Format_ARGB32))
            Reperto("presa anche tagliata, con altri punti: una delle due è riempita dove mancano i dati");
    }
    return 0;
}
