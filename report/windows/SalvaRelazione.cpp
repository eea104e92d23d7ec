// Saving the composed report as a document: the proposed name, the file-type list, the
// writability probe and the save with its messages.
#include "SalvaRelazione.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "core/FileNominati.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "core/ServiziComuni.h"
#include "platform/CursoreAttesa.h"
#include "platform/Prompts.h"
#include "platform/RtfWriter.h"
#include "platform/SalvataggioSicuro.h"
#include "platform/SettingsStore.h"

const char *const TitoloDialogoRelazione = "Crea File / Relazione";
const char *const TitoloNonScrivibile = "Salva File Relazione di Calcolo";
const char *const TitoloSalvataggioFallito = "Salva File";

namespace {

// Position of the point that opens the extension of the file name, or -1.
qsizetype puntoEstensione(const QString &nome)
{
    const qsizetype punto = nome.lastIndexOf(QLatin1Char('.'));
    const qsizetype barra = nome.lastIndexOf(QLatin1Char('/'));
    return punto > barra ? punto : -1;
}

} // namespace

QString TipoRelazione(const QString &estensione)
{
    for (const char *tipo : {".rtf", ".doc", ".docx"})
        if (estensione.compare(QLatin1String(tipo), Qt::CaseInsensitive) == 0)
            return estensione;
    return QStringLiteral(".rtf");
}

QString NomeRelazioneProposto(const QString &percorsoProgetto, const QString &estensione)
{
    QString nome = percorsoProgetto;
    if (nome.size() > 4) {
        if (const qsizetype punto = puntoEstensione(nome); punto >= 0)
            nome.truncate(punto);
    }
    return nome + TipoRelazione(estensione);
}

QString ConEstensioneRelazione(const QString &nome, const QString &estensione)
{
    if (puntoEstensione(nome) >= 0 && !nome.endsWith(QLatin1Char('.')))
        return nome;
    QString tipo = TipoRelazione(estensione);
    if (nome.endsWith(QLatin1Char('.')))
        tipo.remove(0, 1);
    return nome + tipo;
}

QString FiltroRelazione(const QString &estensione)
{
    const QString docx = QStringLiteral("Documento Word2013 (*.DOCX)");
    const QString doc = QStringLiteral("Documento Word (*.DOC)");
    const QString rtf = QStringLiteral("Rich Text Format (*.RTF)");
    const QString tutti = QStringLiteral("Tutti i file (*.*)");
    const QString tipo = TipoRelazione(estensione).toLower();
    QStringList voci;
    if (tipo == QLatin1String(".docx"))
        voci = {docx, doc, rtf, tutti};
    else if (tipo == QLatin1String(".doc"))
        voci = {doc, docx, rtf, tutti};
    else
        voci = {rtf, doc, docx, tutti};
    return voci.join(QStringLiteral(";;"));
}

QString EstensioneRelazioneDi(const QString &nome)
{
    const qsizetype punto = puntoEstensione(nome);
    return punto >= 0 ? nome.mid(punto) : QString();
}

bool SalvaRelazione(const RichTextBox &box, ModOrvantoSL &p)
{
    p.FileRelazione = NomeRelazioneProposto(p.PercorsoProgetto, p.EstensioneRelazione);
    // A project never saved has no folder: the report starts in the user's documents,
    // never in the folder the program runs from.
    if (QFileInfo(p.FileRelazione).isRelative()) {
        const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!documenti.isEmpty() && QDir().mkpath(documenti))
            p.FileRelazione = QDir(documenti).filePath(p.FileRelazione);
    }
    const QString digitato = Prompts::instance().fileSalva(QString::fromUtf8(TitoloDialogoRelazione),
                                                           p.FileRelazione, FiltroRelazione(p.EstensioneRelazione));
    if (digitato.isEmpty())
        return false;
    // A name typed without an extension gets the proposed one.
    const QString scelto = ConEstensioneRelazione(digitato, p.EstensioneRelazione);
    p.FileRelazione = scelto;

    // The busy pointer only while the file is worked on: the dialog and the messages
    // keep the normal one.
    // A folder, a pipe, a device or a socket is refused at once, saying what it is.
    QString motivo = MotivoFileNominato(scelto, FileNominato::FileRelazione);
    bool fatto = motivo.isEmpty();
    if (fatto) {
        CursoreAttesa attesa;
        fatto = FileScrivibile(scelto, &motivo);
    }
    if (!fatto) {
        MsgSalvataggioFallito(QStringLiteral("Impossibile Salvare File Relazione di Calcolo: ") + scelto
                                  + QStringLiteral("\n\n") + motivo + QLatin1Char('\n'),
                              QString::fromUtf8(TitoloNonScrivibile));
        return false;
    }
    // Rich text under every name, ".DOC" and ".DOCX" included.
    {
        CursoreAttesa attesa;
        fatto = RtfWriter::save(box, scelto, &motivo);
    }
    if (!fatto) {
        MsgSalvataggioFallito(QStringLiteral("Errore nel Salvataggio del File:\n") + scelto + QStringLiteral("\n\n")
                                  + motivo,
                              QString::fromUtf8(TitoloSalvataggioFallito));
        return false;
    }
    // The type steers the next proposal only once a file of it was written.
    p.EstensioneRelazione = EstensioneRelazioneDi(scelto);
    SaveSetting(TitoloProgramma, QStringLiteral("FileRel"), QStringLiteral("EstDefault"), p.EstensioneRelazione);
    Apri_FileAssociato(scelto, VoceApertura::SalvaSuFile);
    return true;
}
