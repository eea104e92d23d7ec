#pragma once
// The calculation report: its chapters written one after the other into a rich-text box,
// with page breaks between them.

#include <QList>
#include <QString>
#include <QVector>
#include <array>
#include <functional>

struct DatiTestata;
struct ModOrvantoSL;
class RichTextBox;

// The chapters in the order they are written; the value is the chapter's slot (1..6).
enum class Capitolo
{
    Frontespizio = 1,
    Premessa,
    CaratteristicheGeometriche,
    AnalisiCarichi,
    VerificheSLU,
    VerificheSLE,
};

// Every chapter, in the order written.
inline constexpr Capitolo OgniCapitolo[] = {
    Capitolo::Frontespizio, Capitolo::Premessa,     Capitolo::CaratteristicheGeometriche,
    Capitolo::AnalisiCarichi, Capitolo::VerificheSLU, Capitolo::VerificheSLE,
};

// A chapter's name as the report window's box for it reads ("Testata", "Premessa", ...).
QString NomeCapitolo(Capitolo c);

// Which chapters to write.
struct CapitoliRelazione
{
    std::array<bool, 7> scrivi{}; // by slot, 1..6; slot 0 unused

    bool operator()(Capitolo c) const { return scrivi[size_t(c)]; }
    void imposta(Capitolo c, bool si) { scrivi[size_t(c)] = si; }

    static CapitoliRelazione tutti();
    // Slots 1..6 of a chapter-flag list (1 = write), as the report window fills it.
    static CapitoliRelazione daParagrafi(const QVector<qint16> &paragrafi);
};

struct EsitoRelazione
{
    // Chapters that stopped before their end (what they wrote stays; the next ones follow).
    QList<Capitolo> falliti;
    // The serviceability chapter was asked for but the deflection limit ratio Rmax is not
    // above 0: the user was told and the chapter left out.
    bool rmaxNonPositivo = false;
    // The check chapters were asked for but the verification run would refuse the data: why
    // (as the run says it). The chapters then hold that reason and no check line.
    QString verificaImpossibile;
    // The load-analysis chapter was asked for but a snow or wind load is not the one its
    // parameters give at the project's values (core/CarichiNeveVento.h): why. The chapter
    // then holds that reason and no load.
    QString carichiNonAggiornati;
};

// Progress of the composition, 20 to 80 (percent of a progress bar).
using ProgressoRelazione = std::function<void(int)>;
// Called as each chapter begins, inside the chapter's own failure handling: what it throws
// ends that chapter as a failure of the chapter's own would.
using InizioCapitolo = std::function<void(Capitolo)>;

// Empties `box` and writes the chosen chapters of `progetto`: cover (from `testata`),
// introduction, geometry, load analysis, ultimate- and serviceability-limit-state checks.
// Works on its own copy of the record: the permanent loads, combinations, strength checks
// and deflections are computed afresh from the data; `progetto` is not changed.
// Page breaks: after the cover when more follows, after the introduction when there is no
// cover, after the load analysis when a check chapter follows, after the ultimate checks
// when the serviceability one follows. A chapter that fails ends where it failed and the
// rest is written; a serviceability chapter that fails, or that cannot be written because
// Rmax is not above 0, is reported to the user with a message, and every other chapter that
// fails is named, with why, in one message once the report is composed
// (MessaggioCapitoliIncompleti). Where the verification run
// would refuse the data (MotivoVerificaImpossibile) the check chapters hold the reason
// instead of any check, count as failed, and the user is told once; likewise the
// load-analysis chapter, where a snow or wind load is not the one the project's values
// give (DescrizioneCarichiNonAggiornati). A line wider than the text
// of an A4 page is broken onto continuation lines (SpezzaRigheLunghe), so that every line
// prints as one line at its own size. Leaves the caret at 0.
EsitoRelazione ComponiRelazione(const ModOrvantoSL &progetto, const DatiTestata &testata,
                                const CapitoliRelazione &capitoli, RichTextBox &box,
                                const ProgressoRelazione &progresso = {}, const InizioCapitolo &inizio = {});

// Starts a new page at the end of `box`: an empty paragraph that begins a page. Nothing in
// an empty box.
void InserisciSaltoPagina(RichTextBox &box);

// Messages of the composer.
extern const char *const MessaggioRmaxZero;
extern const char *const MessaggioSLEIncompleta;
extern const char *const MessaggioVerificheNonScritte;
extern const char *const MessaggioCarichiNonScritti;
// Heads the list of the chapters that stopped before their end, one line each: the chapter's
// name in double quotes, a colon, why.
extern const char *const MessaggioCapitoliIncompleti;
