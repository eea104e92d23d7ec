#pragma once
// Handing the detail to the companion CAD program: checking the stored program path,
// looking for the program (program folder, then PATH, then asking the user), writing the
// drawing file and starting the program on it.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct OpzioniPartBord;
struct IngressoParticolare;
class GeneratoreCasuale;

// The program's file name, and the end a path to it must have (compared without regard
// to letter case).
inline const QString NomeProgrammaCad = QStringLiteral("Velk-CAD");

// Where and how the search and the start happen; the defaults are the real ones.
struct AmbienteCad
{
    QString cartellaProgramma; // searched first; home of the drawing of an unsaved project
    QStringList cartellePath;  // searched next, in order
    QString cartellaDati;      // home of that drawing when the program folder is read-only
    // Starts a program with its arguments, without waiting for it; false when it could not
    // be started. `seFallisce` is called once, whenever the program ends with a failure
    // (its exit code, -1 for a crash).
    using Avvio = std::function<bool(const QString &programma, const QStringList &argomenti,
                                     std::function<void(int uscita)> seFallisce)>;
    Avvio avvia;
    // Writes the drawing file.
    std::function<bool(const QString &percorso, const IngressoParticolare &in, GeneratoreCasuale &caso,
                       QString *errore)>
        salva;
    std::optional<quint32> seme; // the rubble stone's seed; from the clock when empty

    // Program folder of the running program, PATH of the environment, the user's data
    // folder, AvviaSorvegliato (or a test's SostituzioneAvvioCad) and SalvaParticolareCad.
    static AmbienteCad predefinito(const QString &cartellaProgramma);
};

// While it lives, AmbienteCad::predefinito starts programs with `avvio` instead of
// AvviaSorvegliato: a test sees at once whether and how the program was started.
class SostituzioneAvvioCad
{
public:
    using Avvio = AmbienteCad::Avvio;
    explicit SostituzioneAvvioCad(Avvio avvio);
    ~SostituzioneAvvioCad();
    SostituzioneAvvioCad(const SostituzioneAvvioCad &) = delete;
    SostituzioneAvvioCad &operator=(const SostituzioneAvvioCad &) = delete;

private:
    Avvio m_prima;
};

// True when the path, upper-cased, ends with the program's file name.
bool NomeProgrammaCadValido(const QString &percorso);

// Looks for the program by `nome` (a name or a path): an existing file of that name
// (taken from the current folder when relative), else its file name in the program folder
// and along the search folders, else the question "Vuoi cercare il programma?" and, on
// Yes, RepairIt. Sets `percorsoCad` (absolute) when it finds the program.
void ricercacad(const QString &nome, QString &percorsoCad, const AmbienteCad &ambiente);

// The open dialog in the program folder; the chosen path (the old name when the user
// cancels) is searched again with ricercacad.
void RepairIt(QString &nome, QString &percorsoCad, const AmbienteCad &ambiente);

// The export button: checks `percorsoCad` (searching when it is empty, missing, not a regular
// file (the question then says what it is) or not the
// program), refuses a detail that cannot be drawn, writes the drawing file beside the
// project and starts the program with the file as its one argument. A path found by the
// search is saved in the settings once the program started. Every failure is told to the
// user, an end of the program with an error whenever it comes (naming the drawing file,
// which stays); the program is never started on a file that was not written whole. True when the
// program was started; `fileParticolare`, when given, receives the drawing file's path.
// A file under the drawing's name that is not a drawing file this program wrote is
// replaced only when the user answers Yes; No writes nothing and starts nothing.
bool GeneraParticolareCad(QString &percorsoCad, const QString &percorsoProgetto, const OpzioniPartBord &opzioni,
                          const AmbienteCad &ambiente, QString *fileParticolare = nullptr);
