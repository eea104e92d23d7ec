// The detail written as a CAD drawing file: the same drawing as the preview, through the
// file's records, and the name of that file beside the project.
#include "EsportaParticolare.h"

#include <QDir>
#include <QFileInfo>

#include "DisegnoParticolare.h"
#include "FileDisegnoCad.h"
#include "SuperficieCad.h"
#include "platform/SalvataggioSicuro.h"

bool creaPartBord_cad(QIODevice &dispositivo, const IngressoParticolare &in, GeneratoreCasuale &caso, QString *errore,
                      PennaCad *penna)
{
    const EsitoControllo esito = ControllaParticolare(in);
    if (in.tipoMuro < 0 || !esito.valido()) {
        if (errore)
            *errore = esito.valido() ? QStringLiteral("Tipologia muro non scelta.") : esito.messaggio;
        return false;
    }
    FileDisegnoCad file(dispositivo);
    file.colorecad = 0;
    file.spessorecad = 0.1f;
    file.tipolineacad = 0;
    file.intestazione();
    SuperficieCad cad(file);
    DisegnaParticolare(cad, in, ModoDisegno::Cad, caso);
    if (penna)
        *penna = {file.colorecad, file.spessorecad, file.tipolineacad};
    if (!file.ok() && errore)
        *errore = file.errore();
    return file.ok();
}

bool SalvaParticolareCad(const QString &percorso, const IngressoParticolare &in, GeneratoreCasuale &caso,
                         QString *errore, PennaCad *penna)
{
    return SalvaFileSicuro(
        percorso, [&](QIODevice &dev, QString *perche) { return creaPartBord_cad(dev, in, caso, perche, penna); },
        errore);
}

QString NomeFileParticolare(const QString &percorsoProgetto, const QString &cartellaProgramma,
                            const QString &cartellaDati)
{
    if (percorsoProgetto == QLatin1String("Senza Nome")) {
        const QFileInfo programma(cartellaProgramma);
        const QString cartella = programma.isDir() && programma.isWritable() ? cartellaProgramma : cartellaDati;
        return QDir(cartella).filePath(QStringLiteral("Senza Nome.txt"));
    }
    // Only a dot in the file name starts a suffix.
    const int barra = percorsoProgetto.lastIndexOf(QLatin1Char('/'));
    const int punto = percorsoProgetto.lastIndexOf(QLatin1Char('.'));
    const QString base = punto > barra ? percorsoProgetto.left(punto) : percorsoProgetto;
    return base + QStringLiteral(".txt");
}
