// Writes a libFuzzer dictionary (-dict) of the command strings, so that the fuzzing of the
// paste, the reader and the command strings reaches whole commands: the command kinds (as
// names and as the file's object header), and the keys of the strings ("|x1=") that the
// limits table lists for each kind and that the files named on the command line hold, read by
// the library's own reader. Not part of the tests; scripts/fuzz.sh runs it.
//
//   quadrel_fuzz_dizionario [FILE...] > comandi.dict
#include "EstraiValore.h"
#include "FileModello.h"
#include "LimitiValori.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <cstdio>

namespace {

// A dictionary entry: printable ASCII as is, every other byte, quotes and backslashes as \xNN.
std::string Voce(const QByteArray &b)
{
    std::string r = "\"";
    for (const char c : b) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && c != '"' && c != '\\') {
            r += c;
        } else {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02X", u);
            r += esc;
        }
    }
    return r + "\"";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList voci;
    QSet<QString> chiavi;
    for (const QString &tipo : NomiComandi()) {
        voci << tipo << QStringLiteral("OGGETTO  : \r\n") + tipo + QStringLiteral("\r\nSPECIFICA: \r\n");
        for (const QString &k : ChiaviMisura(tipo))
            chiavi.insert(k);
    }
    // The keys the given files hold, as the reader gives their commands.
    static const QRegularExpression chiave(QStringLiteral("\\|([^|=\\r\\n]{1,40})="));
    for (const QString &percorso : app.arguments().mid(1)) {
        QFile f(percorso);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const EsitoLettura e = LeggiFileModello(f, StiliPredefiniti{}, [](const QString &) { return QString(); });
        if (!e.modello)
            continue;
        for (const auto &pagina : e.modello->pagine)
            for (const ClsComandi &c : pagina->Comandi)
                for (auto it = chiave.globalMatch(c.StringaComando); it.hasNext();)
                    chiavi.insert(it.next().captured(1));
    }
    for (const QString &k : chiavi) {
        voci << QLatin1Char('|') + k + QLatin1Char('=');
        if (ChiaveConteggio(k))
            for (const qint32 v : {ConteggioMassimo, ConteggioMassimo + 1})
                voci << QLatin1Char('|') + k + QLatin1Char('=') + QString::number(v) + QLatin1Char('|');
    }
    voci.removeDuplicates();
    voci.sort();
    int n = 0;
    for (const QString &v : voci)
        std::printf("comando%d=%s\n", ++n, Voce(v.toLatin1()).c_str());
    return 0;
}
