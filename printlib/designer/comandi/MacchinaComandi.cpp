// The designer's command machine: the drawing aids, the start and end of a command and the
// prompts of the command bar.
#include "MacchinaComandi.h"
#include "MacchinaComandiRegole.h"

#include "platform/Regionale.h"

#include <QStringList>

#include <cmath>

using namespace RegoleComandi;

// Writes the idle prompt at once. No command is named yet, so the bar shows "Comando: " with both
// boxes disabled.
MacchinaComandi::MacchinaComandi(AmbienteComandi &ambiente) : m_amb(ambiente)
{
    ScriviPromptComando();
}

const StiliPredefiniti &MacchinaComandi::Stili() const
{
    // A function-local static, built on first use, is the fallback while ImpostaStili has set
    // nothing. The returned reference points either at it or at the caller's object.
    static const StiliPredefiniti predefiniti;
    return m_stili ? *m_stili : predefiniti;
}

QString MacchinaComandi::Normalizza(const QString &nome)
{
    // Polilinea and Superficie names carry their placed vertex keys after the prefix, so the
    // prefix alone is returned. The test runs on the name as given, before trimming. Every other
    // name is only trimmed.
    if (nome.startsWith(QLatin1String("Polilinea")))
        return QStringLiteral("Polilinea");
    if (nome.startsWith(QLatin1String("Superficie")))
        return QStringLiteral("Superficie");
    return nome.trimmed();
}

QString MacchinaComandi::NumeroBarra(double v, int decimali)
{
    // Clamped to 0..7, so pow and the 'f' format stay in a small range.
    decimali = qBound(0, decimali, 7);
    const double f = std::pow(10.0, decimali);
    // Non-finite values show as 0. nearbyint follows the current rounding mode, which by default
    // sends halves to even: 0.125 with 2 decimals gives 12.5, then 12, then 0.12.
    double r = std::isfinite(v) ? std::nearbyint(v * f) / f : 0.0;
    // -0.0 compares equal to 0, so this turns a rounded negative zero (-0.001 at 2 decimals) into
    // +0.
    if (r == 0)
        r = 0; // no "-0"
    QString t = QString::number(r, 'f', decimali);
    // Trailing zeros are stripped only when there is a decimal point. Without this check, "10" at
    // 0 decimals would lose its zero and become "1". "2.50" becomes "2.5" and "3.00" becomes "3".
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    // A blank stands in for the sign, so non-negative values line up with negative ones: 2.5 gives
    // " 2,5" and -2.5 gives "-2,5".
    return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
}

int MacchinaComandi::DecimaliMostrati() const
{
    return aiuti.StepAttivo == 1 ? numero_decimali_passogridstep() : 2;
}

void MacchinaComandi::ImpostaFiltroMenu(int voce)
{
    // Indexed by voce - 1, so menu items 1..4 map to "Ogget", "Fines", "Inters", "All".
    static const QStringList filtri = {QStringLiteral("Ogget"), QStringLiteral("Fines"), QStringLiteral("Inters"),
                                       QStringLiteral("All")};
    if (voce < 1 || voce > 4)
        return;
    m_filtroMenu = voce;
    TipoSelezione = filtri.at(voce - 1);
    // With a command running, the window and pick circle are hidden and the prompt is rewritten
    // for the new filter. ScriviPromptComando resets FaseComando, so the selection restarts from
    // its first step. The second prompt line is cleared afterwards.
    if (InCorso()) {
        traccia.Shape1.visibile = false;
        traccia.Shape2 = false;
        ScriviPromptComando();
        barra.Label2.clear();
        barra.Text2.clear();
    }
}

// ---------------------------------------------------------------- drawing aids

QPointF MacchinaComandi::Aggancia(QPointF p) const
{
    // Snapping uses floor, not nearest. With pitch 2.5, x = 6.2 gives floor(2.48) = 2, so 5.0, and
    // x = -1 gives -2.5. A non-positive pitch leaves the point as is, which avoids dividing by
    // zero.
    if (aiuti.StepAttivo != 1 || aiuti.PassoGridStep <= 0)
        return p;
    const double passo = aiuti.PassoGridStep;
    return {std::floor(p.x() / passo) * passo, std::floor(p.y() / passo) * passo};
}

int MacchinaComandi::numero_decimali_passogridstep() const
{
    // Finds the smallest i for which the pitch times 10^i is whole. For i of 1 and above, b
    // carries a 0.0001 bias so float error just below an integer still floors to it. Trace for
    // 2.5: i=0, floor(2.5)=2 is not 2.5, so b becomes 25.0001. At i=1, floor gives 25, which
    // equals 25, so the result is 1.
    const float p = aiuti.PassoGridStep;
    float b = p;
    for (int i = 0; i < 7; ++i) {
        const float scala = float(std::pow(10.0, i));
        if (std::floor(b) == p * scala)
            return i;
        b = p * float(std::pow(10.0, i + 1)) + 0.0001f;
    }
    // Pitches needing more than 6 decimals report the 7-decimal cap.
    return 7;
}

double MacchinaComandi::Mostrato(double v) const
{
    // Without Step, coordinates pass unrounded.
    if (aiuti.StepAttivo != 1)
        return v;
    const double f = std::pow(10.0, numero_decimali_passogridstep());
    return std::nearbyint(v * f) / f; // halves to even
}

void MacchinaComandi::CommutaAiuto(int i)
{
    // Only 1, 2 and 3 name a flag; any other value is ignored. Any non-zero flag counts as on and
    // is switched to 0.
    int *flag = i == 1 ? &aiuti.StepAttivo : i == 2 ? &aiuti.GridAttivo : i == 3 ? &aiuti.OrtoAttivo : nullptr;
    if (!flag)
        return;
    if (*flag == 0) {
        *flag = 1;
        // Turning Step or Grid on raises a pitch below 1 mm to 1, the same floor ImpostaPasso
        // keeps. Orto does not use the pitch.
        if (i != 3 && aiuti.PassoGridStep < 1)
            aiuti.PassoGridStep = 1;
    } else {
        *flag = 0;
    }
}

MacchinaComandi::EsitoPasso MacchinaComandi::ImpostaPasso(const QString &risposta)
{
    if (risposta.trimmed().isEmpty())
        return EsitoPasso::Invariato;
    QString t = risposta.trimmed();
    // A typed point becomes the decimal comma, so "2.5" and "2,5" reach the parser written the
    // same.
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    const auto v = Regionale::ToNumber(t);
    if (!v || !std::isfinite(*v))
        return EsitoPasso::NonNumerico;
    // Rounded to hundredths before the 1 mm check: 0.996 becomes 1.00 and is taken, while 0.994
    // becomes 0.99 and is refused.
    const double passo = std::round(*v * 100.0) / 100.0;
    if (passo < 1.0)
        return EsitoPasso::Rifiutato;
    aiuti.PassoGridStep = float(passo);
    return EsitoPasso::Impostato;
}

QString MacchinaComandi::DidascaliaPasso() const
{
    // The pitch is shown in the caption only while Step or Grid uses it.
    if (aiuti.StepAttivo == 1 || aiuti.GridAttivo == 1)
        return QStringLiteral("Passo Grid/Step (") + Regionale::Format(aiuti.PassoGridStep, QStringLiteral("0.00"))
            + QStringLiteral("mm.)");
    return QStringLiteral("Passo Grid/Step");
}

QPointF MacchinaComandi::Orto(QPointF p, QPointF q) const
{
    if (aiuti.OrtoAttivo != 1)
        return p;
    // Keeps the larger displacement from q. With q=(0,0) and p=(5,2), 5 > 2 gives (5,0). Equal
    // displacements fall to the vertical branch.
    if (std::abs(p.x() - q.x()) > std::abs(p.y() - q.y()))
        return {p.x(), q.y()};
    return {q.x(), p.y()};
}

// ---------------------------------------------------------------- starting and ending

void MacchinaComandi::InizializzaComaDis()
{
    // An empty name ends InCorso, and all six coordinates return to 0.
    ComandoInCorso = ComandoDisegno();
}

// The cross-hair is left alone; only the rubber band, shape and pick circle are hidden.
void MacchinaComandi::NascondiTracce()
{
    traccia.Line3.visibile = false;
    traccia.Line4.visibile = false;
    traccia.Shape1.visibile = false;
    traccia.Shape2 = false;
}

void MacchinaComandi::AvviaComandoDisegno(const QString &nome)
{
    NascondiTracce();
    // The command it replaces leaves nothing behind: neither its second prompt line and
    // boxes nor the objects it had selected.
    const QString prima = NomeNormalizzato();
    const bool selezione = NumOggettiSelezionati > 0 || VerbiModifica.contains(prima) || VerbiSelezione.contains(prima);
    ComandoInCorso = ComandoDisegno();
    ComandoInCorso.Nome = nome;
    barra.Label2.clear();
    barra.Text1.clear();
    barra.Text2.clear();
    barra.Text1Misura = false;
    barra.Text2Abilitato = false;
    // The selection is cleared and the page redrawn only when the outgoing command could have
    // selected something.
    if (selezione) {
        NumOggettiSelezionati = 0;
        m_amb.AnnullaStatoComandi();
        m_amb.Ridisegna();
    }
    ScriviPromptComando();
}

void MacchinaComandi::AvviaComandoModifica(const QString &nome)
{
    // This stores the old name in UltimoComando and clears the command before the new name is set.
    if (InCorso())
        annullacomandoDis();
    ComandoInCorso.Nome = nome;
    NumOggettiSelezionati = 0;
    m_amb.AnnullaStatoComandi();
    // Stira and Copia negli Appunti skip the menu filter. Stira forces "Inters" in its own prompt;
    // the others reapply the filter last ticked.
    if (nome != QLatin1String("Stira") && nome != QLatin1String("Copia negli Appunti"))
        ImpostaFiltroMenu(m_filtroMenu);
    ScriviPromptComando();
}

void MacchinaComandi::annullacomandoDis()
{
    FaseComando = 0;
    m_amb.Ridisegna();
    // The name must be saved before InizializzaComaDis empties it.
    if (!ComandoInCorso.Nome.isEmpty())
        UltimoComando = ComandoInCorso.Nome;
    InizializzaComaDis();
    NascondiTracce();
    // Written after the reset, so the bar falls back to the idle "Comando: ".
    ScriviPromptComando();
    barra.Text1Misura = false;
    NumOggettiSelezionati = 0;
    m_amb.AnnullaStatoComandi();
}

void MacchinaComandi::Esc()
{
    if (InCorso())
        annullacomandoDis();
    // The phase is zeroed even when no command was running.
    FaseComando = 0;
}

// ---------------------------------------------------------------- prompts

void MacchinaComandi::ScriviPromptComando()
{
    const QString s = NomeNormalizzato();
    barra.Text1Abilitato = true;
    if (s.isEmpty()) {
        barra.Label1 = QStringLiteral("Comando: ");
        barra.Label2.clear();
        barra.Text1.clear();
        barra.Text2.clear();
        barra.Text1Abilitato = false;
        barra.Text2Abilitato = false;
    } else if (VerbiSelezione.contains(s)) {
        // A single pick shows the pick circle around the pointer instead of a window.
        if (TipoSelezione == QLatin1String("Ogget")) {
            barra.Label1 = s + QStringLiteral(" _ Selez. Oggetto: ");
            traccia.Shape2 = true;
        } else if (TipoSelezione == QLatin1String("All")) {
            barra.Label1 = s + QStringLiteral(" _ Selez. Tutto ");
            RichiestaSelezione r;
            r.tipo = RichiestaSelezione::Tutto;
            // "All" selects at once through the environment and returns early. On this path
            // FaseComando and Text5..Text7 are left untouched.
            NumOggettiSelezionati += m_amb.Seleziona(r);
            ScriviSelezionati();
            return;
        } else {
            // The first letter of the filter labels the prompt: "Fines" gives "(F)" and "Inters"
            // gives "(I)".
            barra.Label1 = s + QStringLiteral(" (") + TipoSelezione.left(1) + QStringLiteral(") _ Primo Punto:");
            traccia.Shape1.tipo = FormaTraccia::Rettangolo;
        }
    } else if (s == QLatin1String("Stira")) {
        barra.Label1 = QStringLiteral(" Stira _ Primo Punto:");
        TipoSelezione = QStringLiteral("Inters");
        traccia.Shape1.tipo = FormaTraccia::Rettangolo;
    } else {
        static const QList<std::pair<QString, QString>> prompt = {
            {QStringLiteral("Linea"), QStringLiteral(" Linea_Dal Punto: ")},
            {QStringLiteral("Distanza-Angolo"), QStringLiteral(" Distanza-Angolo_Dal Punto: ")},
            {QStringLiteral("Cerchio"), QStringLiteral(" Cerchio_Centro: ")},
            {QStringLiteral("Arco"), QStringLiteral(" Arco_Primo Punto(P.Iniziale): ")},
            {QStringLiteral("Superficie"), QStringLiteral(" Superficie: 1° Vertice  ")},
            {QStringLiteral("Polilinea"), QStringLiteral(" Polilinea: 1° Vertice  ")},
            {QStringLiteral("Rettangolo"), QStringLiteral(" Rettangolo: Primo Punto: ")},
            {QStringLiteral("Testo"), QStringLiteral("Testo _ Punto Iniziale:")},
            {QStringLiteral("Testo Esteso"), QStringLiteral("Testo Esteso _ Punto Iniziale:")},
            {QStringLiteral("Immagine"), QStringLiteral("Immagine _ Punto Inserimento:")},
            {QStringLiteral("Immagine Prodotto"), QStringLiteral("Immagine Prodotto _ Punto Inserimento:")},
            {QStringLiteral("Quota"), QStringLiteral(" <Quota> _ Dal Punto: ")},
            {QStringLiteral("Casella di Testo"), QStringLiteral(" Modulo_CasellaTesto: Primo Punto: ")},
            {QStringLiteral("CheckBox"), QStringLiteral(" Modulo_CheckBox: Specificare Punto: ")}};
        bool trovato = false;
        // Names must match exactly.
        for (const auto &[nome, testo] : prompt)
            if (s == nome) {
                barra.Label1 = testo;
                trovato = true;
            }
        // Unlisted names starting with a model prefix or "Codice a Barre" get the insertion
        // prompt; any other unlisted name keeps the previous Label1.
        if (!trovato && (IniziaConUno(s, PrefissiModello) || s.startsWith(QLatin1String("Codice a Barre"))))
            barra.Label1 = s + QStringLiteral(" _ Punto di Inserimento:");
    }
    FaseComando = 0;
    barra.Text5.clear();
    barra.Text6.clear();
    barra.Text7.clear();
}

void MacchinaComandi::ScriviPromptPuntoSeguente()
{
    // Typing moves from the first box to the second.
    barra.Text1Abilitato = false;
    barra.Text2Abilitato = true;
    // Trimmed but not normalised, so Polilinea and Superficie names match no branch and keep their
    // Label2.
    const QString n = ComandoInCorso.Nome.trimmed();
    if (n == QLatin1String("Linea") || n == QLatin1String("Distanza-Angolo") || n == QLatin1String("Quota"))
        barra.Label2 = QStringLiteral("Al Punto: ");
    else if (n == QLatin1String("Cerchio"))
        barra.Label2 = QStringLiteral("Raggio: ");
    else if (n == QLatin1String("Rettangolo"))
        barra.Label2 = QStringLiteral("Secondo Punto: ");
    else if (n == QLatin1String("Arco"))
        barra.Label2 = FaseComando == 1 ? QStringLiteral(" Arco_Secondo Punto(P.Finale): ")
                                        : QStringLiteral(" Arco_Terzo Punto: ");
    else if (n == QLatin1String("Casella di Testo"))
        barra.Label2 = QStringLiteral("Secondo Punto (Lunghezza,Altezza): ");
}

void MacchinaComandi::ScriviSelezionati()
{
    const qint32 n = NumOggettiSelezionati;
    // Counts above zero are shown with singular or plural wording. Zero or below beeps and clears
    // Label2.
    if (n > 0) {
        barra.Text1 = QStringLiteral("<") + QString::number(n)
            + (n == 1 ? QStringLiteral("> Oggetto Selezionato") : QStringLiteral("> Oggetti Selezionati"));
    } else {
        m_amb.Beep();
        barra.Text1 = QStringLiteral("Nessun Oggetto selezionato");
        barra.Label2.clear();
    }
    const QString nome = ComandoInCorso.Nome;
    // Prefix tests, so any name beginning with these words matches. Names matching no test keep
    // Label2 as it stood.
    if (nome.left(8) == QLatin1String("Cancella"))
        barra.Label2 = QStringLiteral("Conferma Cancella");
    else if (nome.left(5) == QLatin1String("Spost"))
        barra.Label2 = QStringLiteral("Conferma Oggetti da Spostare");
    else if (nome.left(5) == QLatin1String("Copia"))
        barra.Label2 = QStringLiteral("Conferma Oggetti da Copiare");
    else if (nome.left(17) == QStringLiteral("Proprietà Oggetto"))
        barra.Label2 = QStringLiteral("Conferma Selezione");
    else if (nome.trimmed() == QLatin1String("Specchio"))
        barra.Label2 = QStringLiteral("Conferma Specchio");
    else if (nome.trimmed() == QLatin1String("Ruota"))
        barra.Label2 = QStringLiteral("Conferma Oggetti da Ruotare");
    // The second box always ends up enabled, holding the confirm and cancel hint.
    barra.Text2Abilitato = true;
    barra.Text2 = QStringLiteral("<Invio> oppure <Clic Pulsante destro>    - <Esc> Annulla");
}
