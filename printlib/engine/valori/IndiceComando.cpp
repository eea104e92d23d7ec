// The index of a command string: its segments, cut at its bars, walked once.
#include "IndiceComando.h"

#include "CaratteriLetti.h"

IndiceComando::IndiceComando(const QString &s) : testo(s)
{
    const QChar *d = s.constData();
    const qsizetype n = s.size();
    qsizetype inizio = 0, uguale = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c == u'|') {
            segmenti.append({inizio, i - inizio, uguale, true});
            inizio = i + 1;
            uguale = -1;
        } else if (c == u'=' && uguale < 0) {
            uguale = i - inizio;
        }
    }
    segmenti.append({inizio, n - inizio, uguale, false});
    ContaCaratteriLetti(n);
    // Beyond a few fields a key is found through a table, not by looking at each field.
    if (segmenti.size() > SegmentiSenzaTabella)
        for (int k = 1; k < int(segmenti.size()); ++k)
            if (segmenti.at(k).uguale >= 0)
                tabella[Chiave(k)].append(k);
}
