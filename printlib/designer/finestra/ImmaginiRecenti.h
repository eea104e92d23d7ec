#pragma once
// The pictures a window draws the same for every window alike (its rulers, its page area's
// background), drawn lately by any window and kept by what they depend on.

#include <QImage>
#include <QList>

#include <algorithm>
#include <utility>

// The picture of `chiave` among those kept in `recenti` (the latest first, at most `tenute`),
// drawn by `disegna` when none is kept.
template <class Chiave, class F>
QImage ImmagineRecente(QList<std::pair<Chiave, QImage>> &recenti, const Chiave &chiave, qsizetype tenute, F &&disegna)
{
    const auto trovato =
        std::find_if(recenti.begin(), recenti.end(), [&chiave](const auto &voce) { return voce.first == chiave; });
    if (trovato != recenti.end()) {
        const QImage immagine = trovato->second;
        if (trovato != recenti.begin())
            recenti.move(trovato - recenti.begin(), 0);
        return immagine;
    }
    QImage immagine = disegna();
    recenti.prepend({chiave, immagine});
    if (recenti.size() > tenute)
        recenti.removeLast();
    return immagine;
}
