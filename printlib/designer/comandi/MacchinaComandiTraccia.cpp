// The designer's command machine, the pointer: its place on the coordinate bar, the prompt
// that follows it, and the trace of the object or window being drawn over the page box.
#include "MacchinaComandi.h"
#include "MacchinaComandiRegole.h"

#include "EstraiValore.h"
#include "ModuloFunzioniGeometria.h"

#include <QStringList>

#include <cmath>

namespace geo = ModuloFunzioniGeometria;
using namespace RegoleComandi;

// The pointer goes through Aggancia before it is traced; TracciaPuntatore itself takes the point
// as given.
void MacchinaComandi::mousesposta(QPointF p)
{
    TracciaPuntatore(Aggancia(p));
}

void MacchinaComandi::TracciaPuntatore(QPointF p)
{
    // Every call stores the pointer, turns the cross-hair on and rewrites the X and Y fields of
    // the bar, whatever the command.
    traccia.puntatore = p;
    traccia.croce = true;
    barra.Text3 = QStringLiteral(" X=") + Coordinata(Mostrato(p.x()));
    barra.Text4 = QStringLiteral(" Y=") + Coordinata(Mostrato(p.y()));
    const QString s = NomeNormalizzato();
    const auto &c = ComandoInCorso;
    // The first stored point of the command in progress, where the rubber band starts unless a
    // command below picks another.
    const QPointF p1(c.x1, c.y1);
    const QString mostrato = Punto(Mostrato(p.x()), Mostrato(p.y()));

    // Picking by object comes first, so Cancella in that mode lands here; Cancella in any other
    // mode skips the second branch and falls to the last.
    if (VerbiSelezione.contains(s) && TipoSelezione == QLatin1String("Ogget")) {
        // Phases 2 and 3 show the pointer in Text2, and only phase 3 draws the band from p1.
        if (FaseComando == 2 || FaseComando == 3)
            barra.Text2 = mostrato;
        if (FaseComando == 3)
            disTraccia(p1, p);
    } else if (s == QLatin1String("Stira") || (VerbiSelezione.contains(s) && s != QLatin1String("Cancella"))) {
        // Outside phases 1 and 3 the pointer fills Text1 while there is no second prompt and Text1
        // does not begin with "Nessu". Otherwise it fills Text2, unless the second prompt begins
        // with "Conferma".
        if (FaseComando == 1 || FaseComando == 3)
            disTraccia(p1, p);
        else if (barra.Label2.isEmpty() && !barra.Text1.startsWith(QLatin1String("Nessu")))
            barra.Text1 = mostrato;
        else if (!barra.Label2.startsWith(QLatin1String("Conferma")))
            barra.Text2 = mostrato;
    } else {
        // Past phase 0, a text command leaves the bar and the trace unchanged.
        if ((s == QLatin1String("Testo") || s == QLatin1String("Testo Esteso")) && FaseComando != 0)
            return;
        QPointF q = p1;
        if (s == QLatin1String("Polilinea") || s == QLatin1String("Superficie")) {
            // For these two commands x1 holds a vertex index, not a coordinate. Rounded, it names
            // the keys read from the command's Nome string for the start of the band: x1 = 3 reads
            // "|x3=" and "|y3=".
            const int n = int(std::lround(c.x1));
            q = QPointF(NumeroOZero(clsEstrai_Valore(QStringLiteral("|x%1=").arg(n), c.Nome)),
                        NumeroOZero(clsEstrai_Valore(QStringLiteral("|y%1=").arg(n), c.Nome)));
        }
        if (FaseComando != 0) {
            disTraccia(q, p);
        } else if (InCorso() && s != QLatin1String("Cancella")) {
            // With StepAttivo at 1, f is ten to the number of decimals of the grid step, so the
            // point put in Text1 is rounded to that many places (two decimals: 12.3456 × 100 =
            // 1234.56, rounded to 1235, gives 12.35). With any other StepAttivo, f is 1 and the
            // point is rounded to whole units. Text1 takes p as it stands, not through Mostrato.
            const double f = aiuti.StepAttivo == 1 ? std::pow(10.0, numero_decimali_passogridstep()) : 1.0;
            barra.Text1 = Punto(std::nearbyint(p.x() * f) / f, std::nearbyint(p.y() * f) / f);
        }
    }
}

void MacchinaComandi::disTraccia(QPointF q, QPointF p)
{
    const QString s = NomeNormalizzato();
    const StiliPredefiniti &st = Stili();
    auto &l3 = traccia.Line3;
    auto &sh = traccia.Shape1;
    // Line3 is rebuilt from a default each call, so the colour, style and thickness of an earlier
    // command do not carry over.
    l3 = LineaTraccia();
    l3.visibile = true;
    l3.colore = Ciano;
    l3.da = q;
    // These are the shape's defaults: inverted, which the overlay draws with no brush, with a cyan
    // border of style 1 and width 1. The branches below may override them.
    sh.inversa = true;
    sh.bordo = Ciano;
    sh.stileBordo = 1;
    sh.spessore = 1;
    sh.stileRiempimento = 1;

    static const QStringList ortogonali = {
        QStringLiteral("Superficie"), QStringLiteral("Linea"),           QStringLiteral("Quota"),
        QStringLiteral("Polilinea"),  QStringLiteral("Distanza-Angolo"), QStringLiteral("Cerchio"),
        QStringLiteral("Ruota"),      QStringLiteral("Sposta"),          QStringLiteral("Copia"),
        QStringLiteral("Specchio"),   QStringLiteral("Stira"),           QStringLiteral("Copia negli Appunti")};
    static const QStringList sempreOrtogonali = {QStringLiteral("Polilinea"), QStringLiteral("Superficie"),
                                                 QStringLiteral("Linea"), QStringLiteral("Quota")};
    // From here on the end of the band, the readings and the window all use the point after Orto,
    // not the raw pointer.
    if (ortogonali.contains(s)
        && (TipoSelezione == QLatin1String("Ogget") || FaseComando == 3 || sempreOrtogonali.contains(s)))
        p = Orto(p, q);
    l3.a = p;

    const double a = Mostrato(q.x()), b = Mostrato(q.y());
    const double px = Mostrato(p.x()), py = Mostrato(p.y());
    // The readings use the shown values of both points. With q at (10,20) and p at (13,24), DX is
    // 3, DY is 4 and L is 5.
    const double DX = px - a, DY = py - b, L = std::sqrt(DX * DX + DY * DY);
    barra.Text5 = QStringLiteral(" DX=") + Coordinata(DX);
    barra.Text6 = QStringLiteral(" DY=") + Coordinata(DY);
    barra.Text7 = QStringLiteral(" L=") + Coordinata(L);
    const QString pxy = Punto(px, py);
    const QRectF finestra = QRectF(q, p).normalized();
    const bool ogget = TipoSelezione == QLatin1String("Ogget");

    if (s == QLatin1String("Linea") || s == QLatin1String("Quota") || s == QLatin1String("Distanza-Angolo")
        || s == QLatin1String("Superficie") || s == QLatin1String("Polilinea")) {
        barra.Text2 = pxy;
        if (s == QLatin1String("Linea") || s == QLatin1String("Polilinea")) {
            l3.colore = Colore(st.col_Linea);
            l3.stile = StileLinea(st.tipo_Linea);
            l3.spessore = SpessoreTraccia(st.spes_Linea, m_scala);
        } else if (s == QLatin1String("Quota")) {
            l3.colore = Colore(st.colQuota_gen);
        } else if (s == QLatin1String("Superficie")) {
            l3.colore = Colore(st.col_contorno_Sup);
            l3.stile = StileLinea(st.tipo_contorno_Sup);
            l3.spessore = SpessoreTraccia(st.spes_contorno_Sup, m_scala);
        }
    } else if (s == QLatin1String("Arco")) {
        // For an arc the distance is read as a radius. In phase 2 a second cyan line, Line4, joins
        // the command's second point (x2, y2) to the pointer.
        barra.Text7 = QStringLiteral(" R=") + Coordinata(L);
        barra.Text2 = pxy;
        if (FaseComando == 2) {
            auto &l4 = traccia.Line4;
            l4 = LineaTraccia();
            l4.visibile = true;
            l4.colore = Ciano;
            l4.da = QPointF(ComandoInCorso.x2, ComandoInCorso.y2);
            l4.a = p;
        }
    } else if (s == QLatin1String("Cerchio") || s == QLatin1String("Rettangolo")
               || s == QLatin1String("Casella di Testo")) {
        sh.visibile = true;
        sh.inversa = false;
        sh.bordo = Colore(st.col_contorno_Sup);
        sh.stileBordo = StileLinea(st.tipo_contorno_Sup);
        sh.spessore = SpessoreTraccia(st.spes_contorno_Sup, m_scala);
        sh.riempimento = Colore(st.col_camp_Sup);
        sh.stileRiempimento = StileRiempimento(st.tipo_camp_Sup);
        if (s == QLatin1String("Cerchio")) {
            barra.Text5 = QStringLiteral(" R=") + Coordinata(L);
            barra.Text2 = Coordinata(L);
            barra.Text6.clear();
            barra.Text7.clear();
            sh.tipo = FormaTraccia::Cerchio;
            // The square around a circle centred on q with radius L. With q at (10,20) and L = 5,
            // it starts at (5,15) and is 10 × 10.
            sh.area = QRectF(q.x() - L, q.y() - L, 2 * L, 2 * L);
        } else {
            barra.Text2 = pxy;
            l3.visibile = false;
            sh.tipo = FormaTraccia::Rettangolo;
            // The normalised window keeps a positive width and height when the drag runs up or to
            // the left.
            sh.area = finestra;
        }
    } else if ((s == QLatin1String("Cancella") || s == QStringLiteral("Proprietà Oggetto")) && !ogget) {
        barra.Text2 = pxy;
        l3.visibile = false;
        sh.visibile = true;
        sh.tipo = FormaTraccia::Rettangolo;
        sh.area = finestra;
        // The border is style 1 (solid) for a "Fines" selection and style 3 (dotted) for any
        // other.
        sh.stileBordo = TipoSelezione == QLatin1String("Fines") ? 1 : 3;
    } else if ((VerbiMobili.contains(s) && !ogget) || s == QLatin1String("Stira")) {
        barra.Text2 = pxy;
        if (FaseComando == 1) {
            l3.visibile = false;
            sh.visibile = true;
            sh.tipo = FormaTraccia::Rettangolo;
            sh.area = finestra;
            sh.stileBordo = TipoSelezione == QLatin1String("Fines") ? 1 : 3;
        }
    }
    // The factor 180/π turns the angle of the pointer around the first point into degrees.
    if (s == QLatin1String("Ruota") && FaseComando == 3) {
        barra.Text7 = QStringLiteral(" L=") + Coordinata(L);
        const double angolo =
            geo::AngoloPuntoDaCentro({float(a), float(b)}, {float(px), float(py)}) * 180.0 / 3.14159265358979;
        // Seven significant digits, as the coordinates show: 315, not 315,000019010958.
        barra.Text2 = Regionale::TestoNumero(float(angolo));
    }
}
