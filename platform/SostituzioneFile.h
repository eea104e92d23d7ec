#pragma once
// Writing a file under a name the user did not choose in a dialog (a name taken from the
// project's, beside it): a file of that name that this program did not write is replaced
// only when the user agrees.

#include <QByteArray>
#include <QString>
#include <functional>

// True when the first bytes of a file show it is one the asking entry writes.
using FileRiconosciuto = std::function<bool(const QByteArray &inizio)>;

// Whether the file under `percorso` may be replaced: yes when nothing is there, when
// something is there that the save will refuse by itself (a folder, a file that cannot be
// written: the save then says why and changes nothing), and when `nostro` recognises the
// first `quanti` bytes of the file. Otherwise the user is asked, with the path and `cosa`
// (what would be written, "il disegno del particolare"), under `titolo`; only Yes allows it.
bool SostituzioneConsentita(const QString &percorso, qint64 quanti, const FileRiconosciuto &nostro, const QString &cosa,
                            const QString &titolo);
