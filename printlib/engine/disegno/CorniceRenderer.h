#pragma once
// The frame that every renderer follows, and the readers of command-string keys that
// turn an unreadable value into an error the frame reports.
//
// A renderer body runs inside EseguiRenderer:
//
//   void clsModStampa::StampaX(QString &Specifica, bool attivo)
//   {
//       EseguiRenderer(*this, QStringLiteral("X"), QStringLiteral("Errore nella Stampa di X."), Specifica,
//                      [&](Cornice &c) {
//                          const double x = c.X(LeggiNumero(Specifica, QStringLiteral("|x1=")));
//                          ... draw on c.pittore() with a primitive (Primitive.h) ...
//                      });
//   }

#include "LimitiValori.h"
#include "clsModStampaImpl.h"

#include <QString>

#include <concepts>
#include <memory>
#include <type_traits>

// What a renderer body draws with: the output's painter, its scale and the printer shift.
struct Cornice
{
    clsModStampa &cls;
    SuperficieDisegno superficie;
    double dx = 0.0; // MargineX + 1 on the printer, 0 elsewhere (mm)
    double dy = 0.0; // MargineY + 1 on the printer, 0 elsewhere (mm)

    QPainter *pittore() const { return superficie.pittore; }
    bool stampante() const { return superficie.stampante; }
    // Millimetres of the sheet to device pixels, with the printer shift.
    double X(double mm) const { return (mm + dx) * superficie.pxPerMmX; }
    double Y(double mm) const { return (mm + dy) * superficie.pxPerMmY; }
    // Lengths (no shift).
    double LunghezzaX(double mm) const { return mm * superficie.pxPerMmX; }
    double LunghezzaY(double mm) const { return mm * superficie.pxPerMmY; }
};

// The body a renderer hands EseguiRenderer, called in place: a reference to the caller's callable,
// nothing copied nor allocated (a page calls thousands of renderers).
class CorpoRenderer
{
public:
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, CorpoRenderer> && std::invocable<F &, Cornice &>)
    CorpoRenderer(F &&f) // NOLINT: made from the renderer's lambda where it is passed
        : m_oggetto(const_cast<void *>(static_cast<const void *>(std::addressof(f)))),
          m_chiama([](void *o, Cornice &c) { (*static_cast<std::remove_reference_t<F> *>(o))(c); })
    {
    }
    void operator()(Cornice &c) const { m_chiama(m_oggetto, c); }

private:
    void *m_oggetto;
    void (*m_chiama)(void *, Cornice &);
};

// What EseguiRenderer does once the string is within its limits and drawn, not recorded: runs
// `disegna` on the output with the painter's state saved and restored, trapping and reporting
// its errors under `primaRiga`, within the budget in force.
// `StatoPittore::DeiPrimitivi` leaves the painter's state of a raster output to the primitives
// drawn, each of which puts back what it changes (Primitive.h): no copy of the whole state is made. `scritta`, when
// given, writes the string a report shows in place of `specifica` (called with `contesto`, only
// when there is a report to make).
enum class StatoPittore { Salvato, DeiPrimitivi };
void EseguiCorpo(clsModStampa &cls, const QString &primaRiga, const QString &specifica, CorpoRenderer disegna,
                 StatoPittore stato, QString (*scritta)(const void *contesto) = nullptr,
                 const void *contesto = nullptr);

// A value beyond its limit: reported, nothing stored or drawn (ValoriNeiLimiti).
// Record mode: stores (tipoRegistrazione, specifica) on the page being recorded and
// returns false. Otherwise runs `disegna` on the output with the painter's state saved
// and restored, and returns true. Any error while drawing is trapped: a beep and a box
// "<primaRiga>", the description, "Specifica di Stampa:", the string; what was drawn
// before it stays, and the caller goes on. The work of the drawing spends from the page's
// budget (LavoroPagina.h); drawn on its own, from a budget of its own, whose end is reported
// as an error of the command.
bool EseguiRenderer(clsModStampa &cls, const QString &tipoRegistrazione, const QString &primaRiga,
                    const QString &specifica, CorpoRenderer disegna);
// The same for a string whose limits its caller has looked at: `fuori` is the value it found
// beyond them, reported as ValoriNeiLimiti reports it, or nothing.
bool EseguiRendererNeiLimiti(clsModStampa &cls, const QString &tipoRegistrazione, const QString &primaRiga,
                             const QString &specifica, const std::optional<ValoreFuori> &fuori,
                             CorpoRenderer disegna);

// Reports an error of the command `specifica` as the renderers report theirs: a beep and a box
// "<primaRiga>", the description, "Specifica di Stampa:", the string, once for the stored command;
// within a page's drawing, in the page's one message.
void SegnalaErroreComando(clsModStampa &cls, const QString &primaRiga, const QString &descrizione,
                          const QString &specifica);

// The output's font takes the face and size a command sets on it (a dimension line's, an aligned
// text box's) and keeps them for the commands after it. An empty face and a size of 0 or less name
// nothing: the output keeps what it had.
void PonCarattereUscita(clsModStampa::Impl &d, const QString &faccia, double punti);

// A count or a measure of `specifica` beyond the limits (LimitiValori.h, read as the kind
// `tipo` reads them) is reported as a drawing error under `primaRiga`, in record mode as
// well, and the result is false: the command is neither stored nor drawn. EseguiRenderer
// checks this first, with its kind; a member that records before it calls this itself.
bool ValoriNeiLimiti(clsModStampa &cls, const QString &tipo, const QString &primaRiga, const QString &specifica);

// While it lives, an error a renderer tells is told for `comando`, the stored command being drawn
// (Impl::comandoInDisegno): a copy or a row drawn from it, or a part it hands to another renderer,
// is told once for it. `inVece` false keeps a command already in force (a stored command drawn
// inside another's drawing is a part of it); true puts `comando` in its place (an array's object).
class ComandoInDisegno
{
public:
    ComandoInDisegno(clsModStampa &cls, const QString &comando, bool inVece);
    ~ComandoInDisegno();
    ComandoInDisegno(const ComandoInDisegno &) = delete;
    ComandoInDisegno &operator=(const ComandoInDisegno &) = delete;

private:
    clsModStampa &m_cls;
    QString m_prima;
};

// The colour of an object drawn with `attivo` False: light green, or grey for light green.
qint32 ColoreSelezione(qint32 colore, bool attivo);

class testo;
// The style of a text-like command given to the text primitive: angle, font and its flags,
// colour and opaque ground, read from `s` in this order. The selection colour changes the text
// only; an opaque ground keeps its own.
void StileTesto(testo &pr, QPainter *pittore, const QString &s, bool attivo);
inline constexpr qint32 VerdeSelezione = 65280;
inline constexpr qint32 GrigioSelezione = 8421504;

// Values of keys ("|x1="). A missing key reads 0 / False / ""; a key present with an
// empty or unreadable value throws ErroreQuadrel (13, type mismatch).
double LeggiNumero(const QString &specifica, const QString &chiave);
qint32 LeggiIntero(const QString &specifica, const QString &chiave);
bool LeggiBooleano(const QString &specifica, const QString &chiave);
QString LeggiTesto(const QString &specifica, const QString &chiave);

// Usable height of the output in millimetres: the printable height on the printer, the
// surface's height in paper millimetres elsewhere.
double AltezzaUtileMm(clsModStampa &cls);
