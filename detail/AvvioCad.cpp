// Handing the detail to the companion CAD program: checking the stored program path,
// looking for the program (program folder, then PATH, then asking the user).
#include "AvvioCad.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

#include "AiutiDisegno.h"
#include "DisegnoParticolare.h"
#include "EsportaParticolare.h"
#include "FileDisegnoCad.h"
#include "OpzioniPartBord.h"
#include "core/ArchiviLavoro.h"
#include "core/FileNominati.h"
#include "core/Programma.h"
#include "platform/CursoreAttesa.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"
#include "platform/SostituzioneFile.h"
#include "platform/ShellOpen.h"

namespace {

// A regular file that is not empty.
QString fileEsistente(const QString &percorso)
{
    const QFileInfo fi(percorso);
    return fi.isFile() && fi.size() > 0 ? fi.absoluteFilePath() : QString();
}

SostituzioneAvvioCad::Avvio g_avvio;

} // namespace

SostituzioneAvvioCad::SostituzioneAvvioCad(Avvio avvio) : m_prima(std::exchange(g_avvio, std::move(avvio))) {}

SostituzioneAvvioCad::~SostituzioneAvvioCad()
{
    g_avvio = std::move(m_prima);
}

AmbienteCad AmbienteCad::predefinito(const QString &cartellaProgramma)
{
    AmbienteCad a;
    a.cartellaProgramma = cartellaProgramma;
    a.cartellePath = QString::fromLocal8Bit(qgetenv("PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    a.cartellaDati = CartellaDatiUtente();
    a.avvia = g_avvio ? g_avvio
                      : [](const QString &programma, const QStringList &argomenti,
                           std::function<void(int)> seFallisce) {
                            return AvviaSorvegliato(programma, argomenti, std::move(seFallisce));
                        };
    a.salva = [](const QString &percorso, const IngressoParticolare &in, GeneratoreCasuale &caso, QString *errore) {
        return SalvaParticolareCad(percorso, in, caso, errore);
    };
    return a;
}

bool NomeProgrammaCadValido(const QString &percorso)
{
    return percorso.toUpper().endsWith(NomeProgrammaCad, Qt::CaseInsensitive);
}

namespace {

// Tells why the program at `percorso` is not started when it is not a regular file; false then.
bool programmaRegolare(const QString &percorso)
{
    const QString motivo = MotivoFileNominato(percorso, FileNominato::ProgrammaCad);
    if (motivo.isEmpty())
        return true;
    Beep();
    MsgBox(QStringLiteral("Il programma ") + QDir::toNativeSeparators(percorso) + QLatin1Char(' ') + motivo,
           Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
    return false;
}

// ricercacad, the question preceded by `premessa` (why the stored program was not taken).
void cerca(const QString &nome, QString &percorsoCad, const AmbienteCad &ambiente, const QString &premessa);

} // namespace

void ricercacad(const QString &nome, QString &percorsoCad, const AmbienteCad &ambiente)
{
    cerca(nome, percorsoCad, ambiente, QString());
}

namespace {

void cerca(const QString &nome, QString &percorsoCad, const AmbienteCad &ambiente, const QString &premessa)
{
    const QString n = nome.trimmed();
    // A name that stands for no regular file is told as what it is, and not searched further.
    if (!n.isEmpty() && !programmaRegolare(n))
        return;
    if (const QString trovato = fileEsistente(n); !n.isEmpty() && !trovato.isEmpty()) {
        percorsoCad = trovato;
        return;
    }
    const QString file = QFileInfo(n).fileName();
    if (!file.isEmpty()) {
        QStringList cartelle{ambiente.cartellaProgramma};
        cartelle += ambiente.cartellePath;
        for (const QString &cartella : cartelle) {
            // Relative folders of the list would mean the current folder, never searched.
            if (cartella.isEmpty() || !QDir::isAbsolutePath(cartella))
                continue;
            if (const QString trovato = fileEsistente(QDir(cartella).filePath(file)); !trovato.isEmpty()) {
                percorsoCad = trovato;
                return;
            }
        }
    }
    const Risposta r =
        MsgBox(premessa + NomeProgrammaCad
                   + QStringLiteral(": Programma di gestione esecutivi di cantiere - "
                                    "non trovato.\r\nVuoi cercare il programma?"),
               Pulsanti::SiNo, Icona::Attenzione, QStringLiteral("Ricerca Programma ") + NomeProgrammaCad);
    if (r == Risposta::Si) {
        QString daCercare = n;
        RepairIt(daCercare, percorsoCad, ambiente);
    }
}

} // namespace

void RepairIt(QString &nome, QString &percorsoCad, const AmbienteCad &ambiente)
{
    const QString scelto =
        Prompts::instance().fileApri(QString(), ambiente.cartellaProgramma,
                                     QStringLiteral("Programma %1 (%1);;Tutti i file (*)").arg(NomeProgrammaCad));
    // Cancelling keeps the name, so the search runs again and asks again; No ends it.
    if (!scelto.isEmpty())
        nome = scelto;
    ricercacad(nome, percorsoCad, ambiente);
}

bool GeneraParticolareCad(QString &percorsoCad, const QString &percorsoProgetto, const OpzioniPartBord &opzioni,
                          const AmbienteCad &ambiente, QString *fileParticolare)
{
    bool nuovo = false;
    // A stored path to what is not a regular file is never started: as for a missing program,
    // the program is looked for, and the question that offers to choose another says why the
    // stored one was not taken.
    const QString memorizzato = percorsoCad.trimmed();
    const QString nonRegolare =
        memorizzato.isEmpty() ? QString() : MotivoFileNominato(memorizzato, FileNominato::ProgrammaCad);
    if (!nonRegolare.isEmpty() || fileEsistente(percorsoCad).isEmpty() || !NomeProgrammaCadValido(percorsoCad)) {
        percorsoCad.clear();
        cerca(NomeProgrammaCad, percorsoCad, ambiente,
              nonRegolare.isEmpty() ? QString()
                                    : QStringLiteral("Il programma ") + QDir::toNativeSeparators(memorizzato)
                      + QLatin1Char(' ') + nonRegolare + QStringLiteral("\r\n\r\n"));
        if (percorsoCad.isEmpty())
            return false;
        if (!NomeProgrammaCadValido(percorsoCad)) {
            Beep();
            MsgBox(QStringLiteral("Il programma selezionato: ") + percorsoCad
                       + QStringLiteral(" non è idoneo per gestire gli esecutivi di cantiere"),
                   Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
            return false;
        }
        nuovo = true;
    }

    const IngressoParticolare in = LeggiIngresso(opzioni);
    if (in.tipoMuro < 0)
        return false;
    if (!AvvisaEsitoControllo(ControllaParticolare(in)))
        return false;

    const QString file = NomeFileParticolare(percorsoProgetto, ambiente.cartellaProgramma, ambiente.cartellaDati);
    if (fileParticolare)
        *fileParticolare = file;
    // Nothing is written in place of a folder, a pipe, a device or a socket.
    if (const QString motivo = MotivoFileNominato(file, FileNominato::FileCad); !motivo.isEmpty()) {
        Beep();
        MsgSalvataggioFallito(QStringLiteral("Impossibile scrivere il file del particolare:\r\n") + file
                                  + QStringLiteral("\r\n\r\n") + motivo,
                              TitoloProgramma);
        return false;
    }
    // The name comes from the project's: a file of the user's under it is replaced only on Yes.
    if (!SostituzioneConsentita(file, IntestazioneCad().size(), FileDisegnoCadRiconosciuto,
                                QStringLiteral("il disegno del particolare costruttivo per ") + NomeProgrammaCad,
                                TitoloProgramma))
        return false;
    const CursoreAttesa attesa;

    GeneratoreCasuale caso = ambiente.seme ? GeneratoreCasuale(*ambiente.seme) : GeneratoreCasuale();
    QString errore;
    if (!ambiente.salva(file, in, caso, &errore)) {
        Beep();
        MsgSalvataggioFallito(QStringLiteral("Impossibile scrivere il file del particolare:\r\n") + file
                                  + QStringLiteral("\r\n\r\n") + errore,
                              TitoloProgramma);
        return false;
    }

    // The program may give up on the file at once or long after: said whenever it comes.
    const auto terminato = [programma = percorsoCad, file](int uscita) {
        Beep();
        MsgBox(QStringLiteral("Il programma %1 si è chiuso con un errore (%2) mentre lavorava sul file del "
                              "particolare.\n\n")
                       .arg(QDir::toNativeSeparators(programma),
                            uscita < 0 ? QStringLiteral("interruzione anomala")
                                       : QStringLiteral("codice %1").arg(uscita))
                   + QStringLiteral("Il file è stato scritto ed è in:\n") + QDir::toNativeSeparators(file)
                   + QStringLiteral("\n\nControllare il programma indicato, poi aprire il file con ") + NomeProgrammaCad
                   + QLatin1Char('.'),
               Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
    };
    if (!ambiente.avvia(percorsoCad, {file}, terminato)) {
        Beep();
        MsgBox(QStringLiteral("Impossibile eseguire ") + percorsoCad
                   + QStringLiteral("\r\n\nOppure\r\n\nErrore non previsto. Contattare centro Assistenza\r\n"),
               Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
        return false;
    }
    if (nuovo)
        SaveSetting(TitoloProgramma, QStringLiteral("Velk-CAD"), QStringLiteral("Percorso"), percorsoCad);
    return true;
}
