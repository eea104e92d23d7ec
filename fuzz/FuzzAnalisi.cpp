// libFuzzer harness, not part of the tests: one input is read as a load-analysis file
// (*.ACS); what the reader takes is written back and read again, and must come back the
// same. A crash, a sanitizer report, a time-out (libFuzzer's -timeout) or an allocation
// over -rss_limit_mb is a fault.
#include <QBuffer>
#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

#include "loads/FileAnalisi.h"
#include "platform/Prompts.h"

namespace {

LetturaAnalisi Leggi(const QByteArray &dati)
{
    QBuffer b;
    b.setData(dati);
    b.open(QIODevice::ReadOnly);
    return LeggiAnalisi(b, VersioneFileAnalisi());
}

QByteArray Scrivi(const DatiFileAnalisi &d)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    if (!ScriviAnalisi(b, d, VersioneFileAnalisi()))
        return QByteArray();
    return b.data();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static ScriptedPrompts prompts;
    Prompts::setInstance(&prompts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    const LetturaAnalisi e = Leggi(QByteArray(reinterpret_cast<const char *>(dati), qsizetype(n)));
    if (e.esito != LetturaAnalisi::Esito::Letto)
        return 0;
    const QByteArray scritto = Scrivi(e.dati);
    if (scritto.isEmpty())
        return 0;
    const LetturaAnalisi riletto = Leggi(scritto);
    if (riletto.esito != LetturaAnalisi::Esito::Letto || Scrivi(riletto.dati) != scritto)
        std::abort();
    return 0;
}
