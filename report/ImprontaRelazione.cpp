// The fingerprint of the data a report is composed from.
#include "ImprontaRelazione.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QStringList>

#include "core/FileProgetto.h"
#include "core/ModOrvantoSL.h"

QByteArray ImprontaRelazione(const ModOrvantoSL &progetto, const DatiTestata &testata)
{
    // The texts go in whole, outside the file's records: a record cuts them to its width and
    // to its code page, so two names that differ there could read alike in the file.
    ModOrvantoSL copia = progetto;
    DimensionaListe(copia);
    QStringList testi;
    auto prendi = [&testi](QString &campo) {
        testi << campo;
        campo.clear();
    };
    for (QString *campo : {&copia.NomeSezione, &copia.CategoriaProfilo, &copia.NomeAcciaio, &copia.ZonaNeve,
                           &copia.ClasseRugosita, &copia.CatEsposizione, &copia.DescrVarMedia, &copia.DescrCaricoNeve,
                           &copia.DescrCaricoVento})
        prendi(*campo);
    for (int i = 1; i <= NumPermanenti; ++i)
        prendi(copia.DescrPermanenti[i]);
    for (int i = 1; i <= NumVarLunga; ++i)
        prendi(copia.DescrVarLunga[i]);

    QByteArray dati;
    QDataStream flusso(&dati, QIODevice::WriteOnly);
    flusso << testi;
    // Every other field as the project file writes it: with the texts out, nothing is left
    // that the writer could refuse.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QString errore;
    ScriviDatiProgetto(file, copia, VersioneFileProgetto(), &errore);
    flusso << file.data() << errore;
    flusso << testata.Comune << testata.Provincia << testata.Oggetto << testata.Committente << testata.Indirizzo
           << testata.Mater1 << testata.Mater2 << testata.Progettista << testata.FileLogo;
    return QCryptographicHash::hash(dati, QCryptographicHash::Sha256);
}
