#pragma once
// The detail written as a CAD drawing file: the same drawing as the preview, through the
// file's records, and the name of that file beside the project.

#include <QString>

class QIODevice;
class GeneratoreCasuale;
struct IngressoParticolare;

// The pen the file's last record was written with.
struct PennaCad
{
    qint32 colore = 0;
    float spessore = 0.1f;
    qint32 tipoLinea = 0;
};

// Writes the header and the detail's records to a device open for writing. False, with
// `*errore` filled, when the detail cannot be drawn (the check's message) or the device
// refused a write. `*penna` (when given) receives the pen left after the last record.
bool creaPartBord_cad(QIODevice &dispositivo, const IngressoParticolare &in, GeneratoreCasuale &caso,
                      QString *errore = nullptr, PennaCad *penna = nullptr);

// The same into a file, through a temporary file that replaces the old one only once
// complete; a failure leaves any old file as it was.
bool SalvaParticolareCad(const QString &percorso, const IngressoParticolare &in, GeneratoreCasuale &caso,
                         QString *errore = nullptr, PennaCad *penna = nullptr);

// The drawing file of a project: the project's path with its suffix (after the last dot
// of the file name, not of a folder) replaced by ".txt", or ".txt" added when it has
// none. An unsaved project ("Senza Nome") gets "Senza Nome.txt" in the program folder, or
// in the user's data folder when the program folder cannot be written.
QString NomeFileParticolare(const QString &percorsoProgetto, const QString &cartellaProgramma,
                            const QString &cartellaDati);
