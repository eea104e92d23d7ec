#pragma once
// The designer's command state machine, free of widgets. The window feeds it the pointer
// and the clicks on the page box (paper millimetres from the sheet's top-left corner, y
// downwards) and the Enter and Esc keys; it answers with the prompts of the command bar,
// the read-outs of the coordinate bar, the trace to draw over the page box, and through
// AmbienteComandi with the command strings to append and the other effects.

#include "StiliPredefiniti.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

// The command in progress: its name and up to three points (paper mm). For "Polilinea" and
// "Superficie" the name carries the vertex keys placed so far and x1 their count.
struct ComandoDisegno
{
    QString Nome;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

// The drawing aids: flags 1 on, 0 off; the pitch in paper millimetres.
struct AiutiDisegno
{
    int StepAttivo = 0;
    int GridAttivo = 0;
    int OrtoAttivo = 0;
    float PassoGridStep = 1.0f;
};

// The two prompt lines of the command bar and the read-outs of the coordinate bar.
struct BarraComandi
{
    QString Label1 = QStringLiteral("Comando: ");
    QString Label2;
    QString Text1, Text2;
    bool Text1Abilitato = false;
    bool Text2Abilitato = false;
    bool Text1Misura = false; // Text1 holds a measure: locked, blue
    QString Text3, Text4, Text5, Text6, Text7;
};

// A line of the trace. Stile: 0 invisible, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot.
struct LineaTraccia
{
    bool visibile = false;
    QPointF da, a; // paper mm
    QColor colore;
    int stile = 1;
    int spessore = 1; // pixels
};

// The shape of the trace: a window, a rectangle or a circle.
struct FormaTraccia
{
    enum Tipo
    {
        Rettangolo,
        Cerchio
    };
    bool visibile = false;
    Tipo tipo = Rettangolo;
    QRectF area; // paper mm
    QColor bordo;
    int stileBordo = 1;  // as LineaTraccia::stile
    int spessore = 1;    // pixels
    bool inversa = true; // drawn over the page as a guide (not in the object's own colours)
    QColor riempimento;
    int stileRiempimento = 1; // 0 solid, 1 transparent, 2..7 hatches
};

// What the window draws over the page box.
struct Traccia
{
    QPointF puntatore;         // the pointer after snapping, paper mm
    bool croce = true;         // the cross-hair
    double dimCursore = 16.0;  // half length of each cross-hair line, pixels
    LineaTraccia Line3, Line4; // the rubber band
    FormaTraccia Shape1;       // window, rectangle or circle
    bool Shape2 = false;       // the pick circle, centred on the pointer
};

// How an editing command selects objects.
struct RichiestaSelezione
{
    enum Tipo
    {
        Oggetto,
        Finestra,
        Intersezione,
        IntersezioneStira,
        Tutto
    };
    Tipo tipo = Oggetto;
    QPointF p1, p2;      // the point (p1) or the window's corners, paper mm
    double raggio = 0.0; // pick radius around p1, paper mm
};

// What the state machine asks of the window and the document. Every member but Aggiungi
// has a neutral default, so a test overrides only what it watches.
class AmbienteComandi
{
public:
    virtual ~AmbienteComandi() = default;
    // Appends a new object to the page on show; false when it could not.
    virtual bool Aggiungi(const QString &tipo, const QString &specifica) = 0;
    virtual void Beep() {}
    // Redraws the page on show.
    virtual void Ridisegna() {}
    // A segment of a polyline or surface being drawn, shown at once ("Linea" string).
    virtual void MostraSegmento(const QString &) {}
    // Objects placed through their style dialog ("Testo", "Testo Esteso", "Immagine",
    // "Immagine Prodotto", "Casella di Testo"): the dialog fills in the rest and adds the
    // object. The command's points are in `c` (x1, y1 and, for a text box, x2, y2).
    virtual void InserisciConDialogo(const QString &, const ComandoDisegno &) {}
    // A data-bound model object at a point.
    virtual void AggiungiObjModel(const QString &, float, float) {}
    // Selection: adds objects to the selection and returns how many were added.
    virtual int Seleziona(const RichiestaSelezione &) { return 0; }
    // Clears the selection.
    virtual void AnnullaStatoComandi() {}
    virtual void CopiaInAppunti() {}
    // An editing verb on the selection, with the command's points.
    virtual void EseguiModifica(const QString &, const ComandoDisegno &) {}
    // What the user typed into the awaiting box is not what the command takes: the command
    // waits, and the window tells why: how it is written (`comeSiScrive`, as ComeSiScrive gives
    // it), or the limits a number typed passes.
    virtual void TestoRifiutato(int, const QString &) {}
};

class MacchinaComandi
{
public:
    explicit MacchinaComandi(AmbienteComandi &ambiente);

    // ---- State, readable by the window and by tests
    ComandoDisegno ComandoInCorso;
    int FaseComando = 0;
    QString TipoSelezione = QStringLiteral("Inters"); // "Ogget", "Fines", "Inters", "All"
    QString UltimoComando;
    qint32 NumOggettiSelezionati = 0;
    AiutiDisegno aiuti;
    BarraComandi barra;
    Traccia traccia;

    // The default styles that new objects take (not owned; built-in values when unset).
    void ImpostaStili(const StiliPredefiniti *stili) { m_stili = stili; }
    // Page-box millimetres per paper millimetre (the zoom ÷ 100).
    void ImpostaScala(double scala) { m_scala = scala > 0 ? scala : 1.0; }
    double Scala() const { return m_scala; }
    // The cross-hair's arm in pixels of the page box.
    void ImpostaDimCursore(double mm) { traccia.dimCursore = mm; }
    // The filter ticked in the selection sub-menu (1..4); the editing commands take it.
    void ImpostaFiltroMenu(int voce);
    int FiltroMenu() const { return m_filtroMenu; }

    // True while a command is in progress.
    bool InCorso() const { return !ComandoInCorso.Nome.trimmed().isEmpty(); }
    // The command's name as the procedures compare it ("Polilinea" for "Polilinea|x1=...").
    QString NomeNormalizzato() const { return Normalizza(ComandoInCorso.Nome); }
    static QString Normalizza(const QString &nome);

    // ---- Starting a command
    // A drawing command or a model object: replaces the command in progress.
    void AvviaComandoDisegno(const QString &nome);
    // An editing command ("Cancella", ..., "Distanza-Angolo", "Copia negli Appunti"):
    // cancels the command in progress first.
    void AvviaComandoModifica(const QString &nome);

    // ---- Events (points in paper mm, before snapping)
    void ClicSinistro(QPointF p);
    // Right click: confirms or ends the step in progress.
    void ClicDestro();
    // Enter: as a right click, except that the angle of "Ruota" in the second box, typed or
    // traced, turns the selection, and that what the user typed into the box that awaits it (a
    // point "x;y", or the radius of "Cerchio") is given as a left click gives it; Esc: cancels
    // the command in progress.
    void Invio();
    void Esc();
    void mousesposta(QPointF p);
    // The user typed into the first box (a point) or the second (a point, a radius, an angle).
    void ImpostaText1(const QString &testo) { barra.Text1 = m_digitato1 = testo; }
    void ImpostaText2(const QString &testo) { barra.Text2 = m_digitato2 = testo; }
    // The box that awaits what the user types while a command is in progress: 2 the second,
    // 1 the first, 0 none (no command, or both boxes disabled or holding a measure).
    int CasellaInAttesa() const;
    // How what the awaiting box takes is written, for the user: a point always, and the radius
    // of "Cerchio" or the angle of "Ruota" where they are asked; empty when no box awaits.
    QString ComeSiScrive() const;
    // True when box 1 or 2 holds what the machine wrote there (the pointer's place, a radius),
    // not what the user typed: a key typed there starts the box afresh.
    bool TestoScritto(int casella) const
    {
        const QString &t = casella == 2 ? barra.Text2 : barra.Text1;
        return !t.isEmpty() && t != (casella == 2 ? m_digitato2 : m_digitato1);
    }

    // Ends or cancels the command in progress.
    void annullacomandoDis();

    // ---- The drawing aids
    // The pointer snapped to the step pitch when Step is on.
    QPointF Aggancia(QPointF p) const;
    // Decimals of the pitch (2.5 -> 1, 1 -> 0, 0.25 -> 2).
    int numero_decimali_passogridstep() const;
    // Switch 1 Step, 2 Grid, 3 Orto on or off.
    void CommutaAiuto(int i);
    // A typed pitch: nothing for a blank answer, refused when it is not a number or below
    // 1 mm (nothing changes then), otherwise the new pitch is set.
    enum class EsitoPasso
    {
        Invariato,
        Impostato,
        Rifiutato,  // below 1 mm
        NonNumerico // not a number
    };
    EsitoPasso ImpostaPasso(const QString &risposta);
    // The pitch caption of the menu item ("Passo Grid/Step" or "Passo Grid/Step (2,50mm.)").
    QString DidascaliaPasso() const;

    // A number as the command and coordinate bars show it: rounded to `decimali` decimals,
    // without trailing zeros, with the decimal comma, a leading blank when not negative.
    static QString NumeroBarra(double v, int decimali = 0);
    // The decimals of a coordinate or length on show: the step pitch's when Step is on,
    // hundredths of a millimetre otherwise.
    int DecimaliMostrati() const;
    QString Coordinata(double v) const { return NumeroBarra(v, DecimaliMostrati()); }

private:
    // The prompt of the command's first step (Label1); clears the bar when none is in progress.
    void ScriviPromptComando();
    // The prompt of the point that follows (Label2).
    void ScriviPromptPuntoSeguente();
    // How many objects are selected, and the confirmation the command awaits.
    void ScriviSelezionati();
    void eseguicomandoDis();
    void InizializzaComaDis();
    void NascondiTracce();
    void disTraccia(QPointF q, QPointF p);
    void PrimoAngolo(QPointF p);
    void FinestraSelezione(QPointF p);
    void Prelievo(QPointF p);
    void PuntoBase(QPointF p);
    void PuntoFinale(QPointF p);
    void SecondoPunto(QPointF p);
    void Vertice(QPointF p);
    QPointF Orto(QPointF p, QPointF q) const;
    // A left click at `p`, already snapped, or a point the user typed; the pointer's move to
    // `p`, already snapped, and its trace.
    void Clic(QPointF p);
    void TracciaPuntatore(QPointF p);
    // What the user typed into the awaiting box and Enter gives: true when it was taken (or
    // refused with a beep, the command waiting), false when the box holds nothing typed or the
    // angle of "Ruota", which Invio reads.
    bool InvioDigitato();
    // A typed text that is not taken: a beep, and the window tells `perche` (a number beyond the
    // limits), or else how it is written.
    void Rifiuta(int casella, const QString &perche = QString());
    double Mostrato(double v) const; // shown value of a paper coordinate
    // A point in one box: "x; y" (the comma is the decimal separator).
    QString Punto(double x, double y) const { return Coordinata(x) + QLatin1Char(';') + Coordinata(y); }
    const StiliPredefiniti &Stili() const;

    AmbienteComandi &m_amb;
    const StiliPredefiniti *m_stili = nullptr;
    double m_scala = 1.0;
    int m_filtroMenu = 3;
    // What the user last typed into each box: the box still holding it was typed, not traced.
    QString m_digitato1, m_digitato2;
};
