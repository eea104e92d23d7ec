// The load window's load-analysis file: the file name on show, the last file remembered,
// and the open, save and save-as commands.
#include "sovraccarichi.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include "core/ComandiProgetto.h"
#include "core/Programma.h"
#include "loads/FileAnalisi.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"
#include "sovraccarichiComune.h"

using namespace FinestraCarichi;

// ---- Load-analysis file ------------------------------------------------------------

void sovraccarichi::mostraNomeFile()
{
    Text13->setText(m_nomeFileAnalisi);
    // The end of a long path stays in view.
    Text13->setCursorPosition(int(Text13->text().size()));
}

namespace {

// The last load-analysis file opened or saved, kept in the settings beside the window's
// position so that the next session starts from it too.
const QString kUltimoFile = QStringLiteral("UltimoFile");

QString UltimoFileAnalisi()
{
    return GetSetting(TitoloProgramma, kSezione, kUltimoFile, QString());
}

void RicordaFileAnalisi(const QString &percorso)
{
    SaveSetting(TitoloProgramma, kSezione, kUltimoFile, percorso);
}

// Where the file dialogs start: the folder of the last load-analysis file, else the
// project's folder (as the project dialogs choose it).
QString CartellaAnalisi()
{
    const QString ultimo = UltimoFileAnalisi().trimmed();
    if (!ultimo.isEmpty() && QFileInfo(ultimo).absoluteDir().exists())
        return QFileInfo(ultimo).absolutePath();
    return CartellaProgetti();
}

} // namespace

void sovraccarichi::aprisalv(const QString &azione)
{
    if (azione == QLatin1String("Salva") && m_nomeFileAnalisi != kSenzaNome) {
        salvafil(m_nomeFileAnalisi);
        return;
    }
    if (azione == QLatin1String("Salva") || azione == QLatin1String("SalvaConNome")) {
        for (;;) {
            const QString proposto = m_nomeFileAnalisi == kSenzaNome
                ? NomeAnalisiProposto(CartellaAnalisi(), Prog.PercorsoProgetto)
                : m_nomeFileAnalisi;
            const QString scelto = Prompts::instance().fileSalva(QString(), proposto, FiltroFileAnalisi());
            if (scelto.isEmpty())
                return;
            const QString percorso = ConEstensioneAnalisi(scelto);
            // The save dialog has asked about the name chosen in it: the question is asked
            // here only for the name the extension completed, which the dialog never saw.
            // Only a regular file is asked about, and only looked at: opening a pipe would wait
            // for a writer (the save refuses what is not a regular file, saying what it is).
            if (percorso != scelto && QFileInfo(percorso).isFile()) {
                Beep();
                const Risposta r =
                    MsgBox(DomandaSovrascrivi(percorso), Pulsanti::SiNoAnnulla, Icona::Nessuna, TitoloProgramma);
                if (r == Risposta::No)
                    continue;
                if (r != Risposta::Si)
                    return;
            }
            salvafil(percorso);
            return;
        }
    }
    if (azione == QLatin1String("Apri")) {
        const QString percorso = Prompts::instance().fileApri(QString(), CartellaAnalisi(), FiltroFileAnalisi());
        if (percorso.isEmpty())
            return;
        leggifil(percorso);
    }
}

namespace {

void mostraMessaggi(const EsitoFileAnalisi &esito)
{
    for (const MessaggioFile &m : esito.messaggi) {
        if (m.beep)
            Beep();
        const QString titolo = m.titolo.isEmpty() ? TitoloProgramma : m.titolo;
        if (m.salvataggioFallito)
            MsgSalvataggioFallito(m.testo, titolo);
        else
            MsgBox(m.testo, Pulsanti::Ok, Icona::Nessuna, titolo);
    }
}

} // namespace

void sovraccarichi::salvafil(const QString &percorso)
{
    BoxCarichi b = box();
    const EsitoFileAnalisi esito = SalvaAnalisi(percorso, b);
    mostraMessaggi(esito);
    if (esito.riuscito) {
        m_nomeFileAnalisi = b.NomeFileAnalisi;
        RicordaFileAnalisi(percorso);
        mostraNomeFile();
    }
}

void sovraccarichi::leggifil(const QString &percorso)
{
    BoxCarichi b = box();
    const EsitoFileAnalisi esito = ApriAnalisi(percorso, b);
    mostraMessaggi(esito);
    if (esito.riuscito) {
        RicordaFileAnalisi(percorso);
        applica(b);
        Modifica();
    }
}
