// The project commands: open, save, save under a new name, new project and recent files,
// each asking about unsaved edits first where the user could lose them.
#include "ComandiProgetto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "Finestre.h"
#include "FileNominati.h"
#include "FileProgetto.h"
#include "ModOrvantoSL.h"
#include "Programma.h"
#include "platform/Prompts.h"

namespace {

QString tra(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

void ridisegnaStato()
{
    if (ToggleAttivo(0))
        Finestre().Dis_StatoProgetto();
}

} // namespace

bool ProgettoLeggibile(const QString &percorso, FileNominato apertura)
{
    const FileRegolareAperto f = ApriFileNominato(percorso, apertura);
    if (f.aperto())
        return true;
    const QString motivo = MotivoFileNominato(percorso, apertura);
    Beep();
    MsgBox(QStringLiteral("File: ") + tra(percorso)
               + (motivo.isEmpty() ? QStringLiteral(" inesistente o non leggibile dal programma")
                                   : QLatin1Char(' ') + motivo),
           Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
    return false;
}

namespace {

bool leggibile(const QString &percorso, FileNominato apertura)
{
    return ProgettoLeggibile(percorso, apertura);
}

// Reads a chosen file into the project. A file that is refused or cannot be read whole
// has been reported by the reader and leaves the current project as it was, its name
// included, so nothing is reset and a later save never writes over the other file.
bool leggiFile(const QString &percorso)
{
    const QString prima = Prog.PercorsoProgetto;
    Prog.PercorsoProgetto = percorso;
    // The reader brings every view of results to the project read.
    if (LeggiProgetto())
        return true;
    Prog.PercorsoProgetto = prima;
    return false;
}

// A name typed without an extension gets the project files' one, so that the file is
// listed by the open dialog afterwards.
QString conEstensione(const QString &scelto)
{
    if (!QFileInfo(scelto).suffix().isEmpty())
        return scelto;
    return scelto + (scelto.endsWith(QLatin1Char('.')) ? QStringLiteral("ORX") : QStringLiteral(".ORX"));
}

bool salvaConNome()
{
    QString scelto = Prompts::instance().fileSalva(QString(), NomeProgettoProposto(), FiltroProgetti());
    if (scelto.isEmpty())
        return false;
    scelto = conEstensione(scelto);
    // No probe first: a file that cannot be written is told by the save itself, with its
    // cause, and leaves the project as it was (its name, its changes, the status bar).
    const QString prima = Prog.PercorsoProgetto;
    Prog.PercorsoProgetto = scelto;
    if (!SalvaProgetto()) {
        Prog.PercorsoProgetto = prima;
        return false;
    }
    return true;
}

} // namespace

QString FiltroProgetti()
{
    // The file prompts match the patterns without regard to letter case.
    return QStringLiteral("Progetti Orvanto-Velk (*.ORX);;Tutti i file (*)");
}

QString NomeProgettoProposto()
{
    if (Prog.PercorsoProgetto != SenzaNome && !Prog.PercorsoProgetto.trimmed().isEmpty())
        return Prog.PercorsoProgetto;
    return QDir(CartellaProgetti()).filePath(QStringLiteral("%1.ORX").arg(SenzaNome));
}

QString CartellaProgetti()
{
    const auto cartellaDi = [](const QString &percorso) {
        const QString p = percorso.trimmed();
        if (p.isEmpty() || p == SenzaNome)
            return QString();
        const QFileInfo info(p);
        return info.absoluteDir().exists() ? info.absolutePath() : QString();
    };
    QString cartella = cartellaDi(Prog.PercorsoProgetto);
    for (int i = 0; cartella.isEmpty() && i < Prog.ElencoRecenti.size(); ++i)
        cartella = cartellaDi(Prog.ElencoRecenti[i]);
    if (cartella.isEmpty()) {
        cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (cartella.isEmpty() || !QFileInfo(cartella).isDir())
            cartella = QDir::homePath();
    }
    return cartella;
}

bool ApriSalvaProgetto(const QString &comando)
{
    bool fatto = false;
    if (comando == QLatin1String("Salva") && Prog.PercorsoProgetto != SenzaNome) {
        fatto = SalvaProgetto();
    } else if (comando == QLatin1String("Salva") || comando == QLatin1String("SalvaConNome")) {
        fatto = salvaConNome();
    } else if (comando == QLatin1String("Apri")) {
        const QString scelto = Prompts::instance().fileApri(QString(), CartellaProgetti(), FiltroProgetti());
        if (!scelto.isEmpty() && leggibile(scelto, FileNominato::ApriProgetto))
            fatto = leggiFile(scelto);
    }
    ridisegnaStato();
    return fatto;
}

Risposta ChiediSalvataggioModifiche(const QString &domanda)
{
    Beep();
    const Risposta r =
        MsgBox(domanda + tra(Prog.PercorsoProgetto), Pulsanti::SiNoAnnulla, Icona::Nessuna, TitoloProgramma);
    if (r != Risposta::Si)
        return r == Risposta::No ? Risposta::No : Risposta::Annulla;
    // A save that was cancelled or failed keeps the project as it is.
    const bool salvato = ApriSalvaProgetto(Prog.PercorsoProgetto == SenzaNome ? QStringLiteral("SalvaConNome")
                                                                              : QStringLiteral("Salva"));
    return salvato ? Risposta::Si : Risposta::Annulla;
}

namespace {
// Set while the input windows are asked about their edits on the way to another project.
bool g_risoluzione = false;
} // namespace

bool RisolviModificheFinestre()
{
    const bool prima = g_risoluzione;
    g_risoluzione = true;
    bool risolte = true;
    for (const Toggle t : {Toggle::Geometria, Toggle::Vincolo, Toggle::Carichi})
        if (!Finestre().RisolviModifiche(t)) {
            risolte = false;
            break;
        }
    g_risoluzione = prima;
    return risolte;
}

QString DomandaModificheFinestra(const QString &avviso)
{
    const bool altroProgetto = g_risoluzione && !Finestre().ChiusuraPrincipale();
    return avviso
        + (altroProgetto ? QStringLiteral("\nRegistrare le modifiche apportate prima di proseguire?")
                         : QStringLiteral("\nSalvare le modifiche apportate prima di Uscire?"));
}

bool NuovoProgetto()
{
    if (!RisolviModificheFinestre())
        return false;
    if (Prog.ProgettoModificato == 1
        && ChiediSalvataggioModifiche(QStringLiteral("Salvare le modifiche al file: ")) == Risposta::Annulla)
        return false;
    InizializzaProgetto();
    // No result of the project before is shown: the verification window closes, the report
    // and the state window follow.
    ProgettoCambiato(ViaProgetto::Nuovo);
    return true;
}

void ApriFileRecente(const QString &percorso)
{
    if (percorso.trimmed().isEmpty())
        return;
    // Something that is not a regular file is told as what it is, not as missing.
    if (const QString motivo = MotivoFileNominato(percorso, FileNominato::ProgettoRecente);
        !motivo.isEmpty() || !QFileInfo(percorso).isFile()) {
        Beep();
        MsgBox(QStringLiteral("File: ") + tra(percorso)
                   + (motivo.isEmpty() ? QStringLiteral(" inesistente.") : QLatin1Char(' ') + motivo),
               Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
        return;
    }
    if (leggibile(percorso, FileNominato::ProgettoRecente))
        leggiFile(percorso);
    ridisegnaStato();
}
