// The detail's numbers read from the window's options, its derived geometry, the check
// that refuses what cannot be drawn, and the texts of the legend.
#include "DisegnoParticolare.h"

#include <algorithm>
#include <cmath>

#include "core/LetturaCasella.h"
#include "core/Programma.h"
#include "platform/Prompts.h"
#include "platform/Regionale.h"

namespace {

constexpr double MisuraMassima = 2000;     // cm; beyond it the detail is not drawn
constexpr double LunghezzaMassima = 50000; // cm of slope

// A measure in cm or mm within what can be drawn; an inclination within a turn either way
// (the drawing's own check says which of them it can draw).
constexpr Dominio MisuraCm{-MisuraMassima, MisuraMassima, "cm"};
// The mm boxes are divided by 10 after reading, so their limit is ten times the cm one.
constexpr Dominio MisuraMm{-MisuraMassima * 10, MisuraMassima * 10, "mm"};
// This wide range only reads the box; ControllaParticolare applies the -90 and 70 limits.
constexpr Dominio Inclinazione{-360, 360, "gradi"};

using O = OpzioniPartBord;
// The table is listed Text1 to Text12, but refusals follow the order LeggiIngresso reads the boxes
// in, not this order.
const CasellaParticolare Tabella[] = {
    {&O::inclinazione, "Text1", "Inclinazione solaio", Inclinazione},
    {&O::altezzaProfilo, "Text2", "Altezza Profilo H", MisuraMm},
    {&O::baseProfilo, "Text3", "Base Profilo B", MisuraMm},
    {&O::interasse, "Text4", "Interasse Travi Principali", MisuraCm},
    {&O::spessoreAli, "Text5", "Spessore Ali e", MisuraMm},
    {&O::spessoreAnima, "Text6", "Spessore Anima a", MisuraMm},
    {&O::baseGrondaia, "Text7", "Base Grondaia", MisuraCm},
    {&O::altezzaGrondaia, "Text8", "Altezza Grondaia", MisuraCm},
    {&O::pensilina, "Text9", "Pensilina", MisuraCm},
    {&O::baseMuro, "Text10", "Base muro", MisuraCm},
    {&O::altezzaCordolo, "Text11", "Altezza Cordolo", MisuraCm},
    {&O::spessoreTavelloni, "Text12", "Spessore Tavelloni", MisuraCm},
};

// Reads the boxes in the drawing's order; the first refusal is kept.
class Lettore
{
public:
    Lettore(const OpzioniPartBord &o, IngressoParticolare &in) : m_o(o), m_in(in) {}
    // The box is found by its member pointer. A refused box gives 0 so reading goes on, and only
    // the first refusal is kept. With the gutter on and both gutter boxes bad, the base is the one
    // named.
    float operator()(QString OpzioniPartBord::*campo)
    {
        for (const CasellaParticolare &c : Tabella) {
            if (c.campo != campo)
                continue;
            // A blank box is 0, as a detail without gutter or tiles has it.
            const LetturaCasella l = LeggiCasella(m_o.*campo, QString::fromUtf8(c.nome), c.dominio, SeVuota::Zero);
            if (l)
                return l->singolo();
            if (m_in.rifiuto.isEmpty()) {
                m_in.rifiuto = l.rifiuto();
                m_in.testoRifiutato = m_o.*campo;
            }
            return 0;
        }
        Q_UNREACHABLE();
    }

private:
    const OpzioniPartBord &m_o;
    IngressoParticolare &m_in;
};

} // namespace

std::span<const CasellaParticolare> CaselleParticolare()
{
    return Tabella;
}

IngressoParticolare LeggiIngresso(const OpzioniPartBord &o)
{
    IngressoParticolare in;
    in.tipoMuro = o.tipoMuro;
    in.testoMuro = o.testoTipoMuro();
    in.testoProfilo = o.testoTipoProfilo();
    in.famiglia = FamigliaDaTesto(in.testoProfilo);
    in.grondaia = o.grondaia;
    in.intonacoInterno = o.intonacoInterno;
    in.intonacoEsterno = o.intonacoEsterno;
    in.legenda = o.legenda;
    in.impermeabilizzante = o.impermeabilizzante;
    in.tegole = o.tegole;

    Lettore numero(o, in);
    // With the gutter off its boxes are never read, so gb and gh stay 0 and whatever they hold is
    // not refused.
    if (o.grondaia) {
        in.gb = numero(&O::baseGrondaia);
        in.gh = numero(&O::altezzaGrondaia);
    }
    // A canopy that is off is 3, a smaller one is raised to 3, and outer plaster raises it to 5.
    // For example, 2 typed with plaster becomes 5.
    in.p = o.conPensilina ? numero(&O::pensilina) : 3;
    if (in.p < 3)
        in.p = 3;
    if (o.intonacoEsterno && in.p < 5)
        in.p = 5;
    in.gradi = numero(&O::inclinazione);
    // This compares the raw text, so "45,0" gives false though gradi is 45.
    in.testo45 = o.inclinazione == QLatin1String("45");
    in.alfa = in.gradi * PiGrecoParticolare / 180;
    // Section sizes are typed in mm and held in cm, so 200 becomes 20. Spacing and tile thickness
    // are already in cm.
    in.H = numero(&O::altezzaProfilo) / 10;
    in.B = numero(&O::baseProfilo) / 10;
    in.i = numero(&O::interasse);
    in.d = numero(&O::spessoreTavelloni);
    in.a = numero(&O::spessoreAnima) / 10;
    in.e = numero(&O::spessoreAli) / 10;
    // Only a positive thickness is clipped. With H 20, e 1 and d 25, d becomes 18; a blank d stays
    // 0.
    if (in.d > 0 && in.d > in.H - 2 * in.e)
        in.d = in.H - 2 * in.e;
    // The floors apply after reading, so a refused or blank wall box still gives 24.
    in.m = std::max(numero(&O::baseMuro), 24.0f);
    in.r = std::max(numero(&O::altezzaCordolo), 10.0f);
    return in;
}

GeometriaParticolare CalcolaGeometria(const IngressoParticolare &in, double rif)
{
    GeometriaParticolare g;
    const double alfa = in.alfa;
    g.c = std::cos(alfa);
    g.s = std::sin(alfa);
    g.t = std::tan(alfa);
    const double c = g.c, s = g.s, t = g.t;
    const double m = in.m, r = in.r, p = in.p, B = in.B, i = in.i;
    // For example, m 30 and r 10 give 110, while m 150 and r 10 give 160.
    g.hw = m < r + 100 ? r + 100 : r + m;
    // The canopy and the wall are horizontal widths, turned into slope lengths by dividing by c.
    // With a flat floor, p 3, m 24, B 10 and i 50, L is 3 + 24 + 15 + 125 = 167.
    g.L = p / c + (in.tipoMuro == TipoMuro::NonDisegnare ? 0 : m / c) + B + B / 2 + 2 * i + i / 2;
    const double xe = 10 + in.gb, ye = rif + g.L * s, x1 = xe + g.L * c;
    g.E = QPointF(xe, ye);
    g.R = QPointF(x1, rif);
    // The vertical drop 2/c is the depth of a 2 cm layer measured across the slope.
    g.E1 = QPointF(xe, ye + 2 / c);
    g.R1 = QPointF(x1, rif + 2 / c);
    g.Wout = xe + p;
    // Moving p to the right along the slope raises the line by p*t, and y grows downward, hence
    // the minus.
    g.Yot = ye + 2 / c - p * t;
    g.Win = g.Wout + m;
    g.Yit = g.Yot - m * t;
    g.Ybot = g.Yot + g.hw;
    // Without a wall the beams start from E1.
    g.interno = in.tipoMuro == TipoMuro::NonDisegnare ? g.E1 : QPointF(g.Win, g.Yit);
    g.Pb1 = g.interno + g.suPendenza(B);
    g.Pb2 = g.Pb1 + g.suPendenza(i);
    g.Pb3 = g.Pb2 + g.suPendenza(i);
    // The preview is square, so D takes the larger of the drawing's width and height.
    g.D = std::max(g.L + 20 + p + in.gb, ye + 2 / c + g.hw + 80);
    return g;
}

QRectF FinestraAnteprima(const GeometriaParticolare &g)
{
    return QRectF(-10, -40, g.D, g.D);
}

EsitoControllo ControllaParticolare(const IngressoParticolare &in)
{
    EsitoControllo esito;
    if (!in.rifiuto.isEmpty()) {
        esito.tipo = EsitoControllo::NonDisegnabile;
        esito.messaggio = in.rifiuto;
        return esito;
    }
    // Written as a negation so a NaN inclination is refused too.
    if (!(in.gradi > -90)) {
        esito.tipo = EsitoControllo::NonDisegnabile;
        esito.messaggio = QStringLiteral("Attenzione!: inclinazione non ammessa, deve essere maggiore di -90°");
        return esito;
    }
    if (in.gradi > 70) {
        esito.tipo = EsitoControllo::InclinazioneEccessiva;
        esito.messaggio = QStringLiteral("Attenzione!: inclinazione eccessiva, max 70°");
        return esito;
    }
    bool ok = true;
    for (float v : {in.B, in.H, in.a, in.e, in.i, in.d, in.m, in.r, in.gb, in.gh, in.p})
        ok = ok && std::isfinite(v) && std::fabs(v) <= MisuraMassima;
    if (ok) {
        // The geometry is tried at the preview's reference height; c must be positive because L
        // and the layer depth divide by it.
        const GeometriaParticolare g = CalcolaGeometria(in, 40);
        ok = g.c > 0 && std::isfinite(g.L) && g.L > 0 && g.L <= LunghezzaMassima && std::isfinite(g.D)
            && std::isfinite(g.Ybot) && std::isfinite(g.Yit) && std::isfinite(g.Pb3.x()) && std::isfinite(g.Pb3.y());
    }
    if (!ok) {
        esito.tipo = EsitoControllo::NonDisegnabile;
        esito.messaggio = QStringLiteral("Attenzione!: con questi dati il particolare non si può disegnare "
                                         "(misure oltre 20 m o lunghezza del solaio nulla o negativa)");
    }
    return esito;
}

bool AvvisaEsitoControllo(const EsitoControllo &esito)
{
    if (esito.valido())
        return true;
    Beep();
    MsgBox(esito.messaggio, Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
    return false;
}

// For example, regional "0,5" becomes ".5", "-0,5" becomes "-.5", and "12,5" becomes "12.5".
QString TestoLegenda(float valore)
{
    QString t = Regionale::TestoNumero(valore);
    t.replace(Regionale::SeparatoreDecimale, QLatin1Char('.'));
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0.")))
        t.remove(1, 1);
    return t;
}
