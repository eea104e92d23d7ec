// Timing of the settings file's load: a file of many sections, read and looked up.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "TempiImpostazioni.h"

#include "platform/SalvataggioSicuro.h"
#include "platform/SettingsStore.h"

int TempiImpostazioni(bool breve)
{
    QTemporaryDir cartella;
    SettingsStore &s = SettingsStore::instance();
    // Two sizes ten times apart (400 and 4,000 entries in the short form, 4,000 and 40,000
    // otherwise), so a load that grows linearly shows as a time about ten times larger.
    for (const int voci : {breve ? 400 : 4000, breve ? 4000 : 40000}) {
        QByteArray testo = "# prova\n";
        for (int i = 0; i < voci; ++i)
            testo += QStringLiteral("Orvanto\tSezione %1\tChiave\t%1\n").arg(i).toUtf8();
        const QString file = cartella.filePath(QStringLiteral("impostazioni-%1.txt").arg(voci));
        if (!SalvaFileSicuro(file, testo)) {
            std::fprintf(stderr, "file delle impostazioni non scrivibile\n");
            return 1;
        }
        std::vector<double> tempi;
        for (int k = 0; k < (breve ? 1 : 11); ++k) {
            // Pointing the store at another path first makes the timed setFilePath(file) a change
            // of path in every round, so its load falls inside the timed span.
            s.setFilePath(cartella.filePath(QStringLiteral("altro.txt")));
            QElapsedTimer t;
            t.start();
            s.setFilePath(file);
            // A step of voci / 400 gives 400 look-ups at either size: with 4,000 entries the step
            // is 10 and the keys are 0, 10, ..., 3990. Any key not found ends the run with exit
            // code 1.
            for (int i = 0; i < voci; i += voci / 400)
                if (!s.contains(QStringLiteral("ORVANTO"), QStringLiteral("sezione %1").arg(i),
                                QStringLiteral("CHIAVE")))
                    return 1;
            tempi.push_back(t.nsecsElapsed() / 1e6);
        }
        // nth_element moves the middle time into place without a full sort: with 11 rounds that is
        // the 6th smallest, and with one round it is that round.
        std::nth_element(tempi.begin(), tempi.begin() + tempi.size() / 2, tempi.end());
        std::printf("impostazioni_%d\t%.3f\n", voci, tempi[tempi.size() / 2]);
        std::fflush(stdout);
    }
    return 0;
}
