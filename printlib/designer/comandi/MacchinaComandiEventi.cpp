// The designer's command machine, its events: the left click at each step of each command,
// the right click and Enter that confirm or end it, and what the user typed into the prompt.
#include "MacchinaComandi.h"
#include "MacchinaComandiRegole.h"

#include "EstraiValore.h"
#include "LimitiValori.h"
#include "ModuloFunzioniGeometria.h"

#include <QStringList>

#include <optional>

#include <cmath>

namespace geo = ModuloFunzioniGeometria;
using namespace RegoleComandi;

// ---------------------------------------------------------------- left click

void MacchinaComandi::Prelievo(QPointF p)
{
    RichiestaSelezione r;
    r.tipo = RichiestaSelezione::Oggetto;
    r.p1 = p;
    r.raggio = (8.2 / 2.0) / m_scala; // the pick circle is 8,20 mm of the page box wide
    NumOggettiSelezionati += m_amb.Seleziona(r);
    ScriviSelezionati();
}

void MacchinaComandi::PrimoAngolo(QPointF p)
{
    ComandoInCorso.x1 = float(p.x());
    ComandoInCorso.y1 = float(p.y());
    FaseComando = 1;
    barra.Text1 = Punto(ComandoInCorso.x1, ComandoInCorso.y1);
    const QString s = NomeNormalizzato();
    if (VerbiMobili.contains(s) || s == QLatin1String("Stira"))
        barra.Text1Abilitato = false;
    barra.Text2Abilitato = true;
    barra.Label2 = QStringLiteral("Secondo Punto:");
}

void MacchinaComandi::FinestraSelezione(QPointF p)
{
    ComandoInCorso.x2 = float(p.x());
    ComandoInCorso.y2 = float(p.y());
    FaseComando = 0;
    RichiestaSelezione r;
    r.p1 = QPointF(ComandoInCorso.x1, ComandoInCorso.y1);
    r.p2 = QPointF(ComandoInCorso.x2, ComandoInCorso.y2);
    if (TipoSelezione == QLatin1String("Fines"))
        r.tipo = RichiestaSelezione::Finestra;
    else if (NomeNormalizzato() == QLatin1String("Stira"))
        r.tipo = RichiestaSelezione::IntersezioneStira;
    else
        r.tipo = RichiestaSelezione::Intersezione;
    NumOggettiSelezionati += m_amb.Seleziona(r);
    traccia.Shape1.visibile = false;
    ScriviSelezionati();
}

void MacchinaComandi::PuntoBase(QPointF p)
{
    const QString s = NomeNormalizzato();
    ComandoInCorso.x1 = float(p.x());
    ComandoInCorso.y1 = float(p.y());
    FaseComando = 3;
    const bool asse = s == QLatin1String("Specchio") && TipoSelezione == QLatin1String("Ogget");
    barra.Label1 = QStringLiteral("<") + s + QStringLiteral("> ")
        + (asse ? QStringLiteral("Primo Punto - Asse:") : QStringLiteral("Punto Base:"));
    barra.Text1 = Punto(ComandoInCorso.x1, ComandoInCorso.y1);
    if (s == QLatin1String("Ruota"))
        barra.Label2 = QStringLiteral("Angolo Rotazione:");
    else if (s == QLatin1String("Specchio"))
        barra.Label2 = QStringLiteral("Secondo Punto - Asse:");
    else
        barra.Label2 = QStringLiteral("Punto Finale:");
    barra.Text2.clear();
}

void MacchinaComandi::PuntoFinale(QPointF p)
{
    p = Orto(p, QPointF(ComandoInCorso.x1, ComandoInCorso.y1));
    if (NomeNormalizzato() == QLatin1String("Ruota")) {
        // Whatever the filter, the angle reads whole: "12,5" is twelve and a half degrees.
        ComandoInCorso.x2 = float(Angolo(barra.Text2));
    } else {
        ComandoInCorso.x2 = float(p.x());
        ComandoInCorso.y2 = float(p.y());
    }
    eseguicomandoDis();
    ScriviPromptComando();
}

void MacchinaComandi::SecondoPunto(QPointF p)
{
    auto &c = ComandoInCorso;
    p = Orto(p, QPointF(c.x1, c.y1));
    traccia.Shape2 = false;
    if (NomeNormalizzato() == QLatin1String("Cerchio")) {
        const double r = NumeroIniziale(barra.Text2);
        c.x2 = float(c.x1 + r);
        c.y2 = c.y1;
    } else {
        c.x2 = float(p.x());
        c.y2 = float(p.y());
    }
    if (c.x1 == c.x2 && c.y1 == c.y2) {
        for (int i = 0; i < 3; ++i)
            m_amb.Beep();
        return;
    }
    eseguicomandoDis();
}

void MacchinaComandi::Vertice(QPointF p)
{
    auto &c = ComandoInCorso;
    const QString s = NomeNormalizzato();
    const int n = int(std::lround(c.x1 + 1));
    c.x1 = float(n);
    if (FaseComando == 0) {
        c.Nome = s + QLatin1Char('|');
        FaseComando = 1;
    } else {
        const QPointF q(NumeroOZero(clsEstrai_Valore(QStringLiteral("|x%1=").arg(n - 1), c.Nome)),
                        NumeroOZero(clsEstrai_Valore(QStringLiteral("|y%1=").arg(n - 1), c.Nome)));
        p = Orto(p, q);
        const StiliPredefiniti &st = Stili();
        const bool poli = s == QLatin1String("Polilinea");
        const qint32 col = poli ? st.col_Linea : st.col_contorno_Sup;
        const int tipo = poli ? st.tipo_Linea : st.tipo_contorno_Sup;
        const double spes = poli ? st.spes_Linea / 10.0 : st.spes_contorno_Sup;
        m_amb.MostraSegmento(QStringLiteral("|x1=%1|y1=%2|x2=%3|y2=%4|Col=%5|TipoCont=%6|SpesCont=%7|")
                                 .arg(CoordinataInComando(q.x()), CoordinataInComando(q.y()),
                                      CoordinataInComando(p.x()), CoordinataInComando(p.y()))
                                 .arg(col)
                                 .arg(tipo)
                                 .arg(MisuraInComando(spes)));
    }
    c.Nome += QStringLiteral("x%1=%2|y%1=%3|").arg(n).arg(CoordinataInComando(p.x()), CoordinataInComando(p.y()));
    barra.Label1 = QLatin1Char(' ') + s + QStringLiteral(": ") + NumeroBarra(n) + QStringLiteral("° Vertice");
    barra.Text1Abilitato = false;
    barra.Text2Abilitato = true;
    barra.Label2 = QLatin1Char(' ') + NumeroBarra(n + 1) + QStringLiteral("° Vertice");
}

void MacchinaComandi::ClicSinistro(QPointF p)
{
    if (!InCorso())
        return; // the window drags the page instead
    Clic(Aggancia(p));
}

void MacchinaComandi::Clic(QPointF p)
{
    auto &c = ComandoInCorso;
    const QString s = NomeNormalizzato();
    const bool ogget = TipoSelezione == QLatin1String("Ogget");
    const int fase = FaseComando;
    // The first point of a drawing command: held, and the command waits for what follows it.
    const auto primoPunto = [&] {
        c.x1 = float(p.x());
        c.y1 = float(p.y());
        FaseComando = 1;
    };

    if (s == QLatin1String("Cancella") || s == QStringLiteral("Proprietà Oggetto")) {
        if (ogget)
            Prelievo(p);
        else if (fase == 0)
            PrimoAngolo(p);
        else if (fase == 1)
            FinestraSelezione(p);
    } else if (VerbiMobili.contains(s) && ogget) {
        if (fase == 0)
            Prelievo(p);
        else if (fase == 2)
            PuntoBase(p);
        else
            PuntoFinale(p);
    } else if (VerbiMobili.contains(s) || s == QLatin1String("Stira")) {
        if (fase == 0)
            PrimoAngolo(p);
        else if (fase == 1)
            FinestraSelezione(p);
        else if (fase == 2)
            PuntoBase(p);
        else
            PuntoFinale(p);
    } else if (s == QLatin1String("Linea") || s == QLatin1String("Quota") || s == QLatin1String("Distanza-Angolo")
               || s == QLatin1String("Cerchio")) {
        if (fase == 0) {
            primoPunto();
            ScriviPromptPuntoSeguente();
        } else if (fase == 1) {
            SecondoPunto(p);
        }
    } else if (s == QLatin1String("Polilinea") || s == QLatin1String("Superficie")) {
        Vertice(p);
    } else if (s == QLatin1String("Rettangolo") || s == QLatin1String("Casella di Testo")) {
        if (fase == 0) {
            primoPunto();
            ScriviPromptPuntoSeguente();
        } else if (fase == 1 && s == QLatin1String("Rettangolo")) {
            c.x2 = float(p.x());
            c.y2 = float(p.y());
            eseguicomandoDis();
        } else if (fase == 1) {
            // The box from the same first corner each time; the dialog adds it.
            c.x2 = float(p.x());
            c.y2 = float(p.y());
            if (c.x2 < c.x1)
                std::swap(c.x1, c.x2);
            if (c.y2 < c.y1)
                std::swap(c.y1, c.y2);
            m_amb.InserisciConDialogo(s, c);
        }
    } else if (s == QLatin1String("Arco")) {
        if (fase == 0) {
            primoPunto();
            ScriviPromptPuntoSeguente();
        } else if (fase == 1) {
            c.x2 = float(p.x());
            c.y2 = float(p.y());
            FaseComando = 2;
            barra.Label1 = barra.Label2;
            barra.Text1 = barra.Text2;
            ScriviPromptPuntoSeguente();
        } else if (fase == 2) {
            c.x3 = float(p.x());
            c.y3 = float(p.y());
            const geo::Punto p1{c.x1, c.y1}, p2{c.x2, c.y2}, p3{c.x3, c.y3};
            const std::optional<geo::Punto> centro = geo::CentroCerchio3Punti(p1, p2, p3);
            if (!centro) {
                // Three points on one line give no arc: asked again, as for a repeated point.
                for (int i = 0; i < 3; ++i)
                    m_amb.Beep();
                return;
            }
            if (!geo::PuntoSuArco(p3, *centro, p1, p2)) {
                std::swap(c.x1, c.x2);
                std::swap(c.y1, c.y2);
            }
            eseguicomandoDis();
        }
    } else if (s == QLatin1String("Testo") || s == QLatin1String("Testo Esteso") || s == QLatin1String("Immagine")
               || s == QLatin1String("Immagine Prodotto")) {
        if (fase == 0) {
            primoPunto();
            m_amb.InserisciConDialogo(s, c);
        }
    } else if (IniziaConUno(s, PrefissiModello) || s == QLatin1String("Codice a Barre")) {
        if (fase == 0) {
            primoPunto();
            m_amb.AggiungiObjModel(s, c.x1, c.y1);
        }
    }
}

// ---------------------------------------------------------------- right click and Enter

int MacchinaComandi::CasellaInAttesa() const
{
    if (!InCorso())
        return 0;
    if (barra.Text2Abilitato)
        return 2;
    return barra.Text1Abilitato && !barra.Text1Misura ? 1 : 0;
}

bool MacchinaComandi::InvioDigitato()
{
    const int casella = CasellaInAttesa();
    const QString &testo = casella == 2 ? barra.Text2 : barra.Text1;
    const QString &digitato = casella == 2 ? m_digitato2 : m_digitato1;
    if (casella == 0 || testo.trimmed().isEmpty() || testo != digitato)
        return false;
    // A number as typed, with the decimal comma or point; and the first one typed beyond the
    // measures' limits, which the refusal names with them.
    std::optional<QString> oltre;
    const auto numero = [&oltre](QString t) -> std::optional<double> {
        t = t.trimmed().replace(QLatin1Char('.'), QLatin1Char(','));
        const std::optional<double> v = t.isEmpty() ? std::nullopt : Regionale::ToNumber(t);
        if (v && NumeroNeiLimiti(*v, Grandezza::Misura))
            return v;
        // A number too large for a double (1e999) is beyond them as well.
        if (!oltre && !t.isEmpty() && Regionale::IsNumeric(t))
            oltre = t;
        return std::nullopt;
    };
    const auto rifiuta = [&] {
        Rifiuta(casella, oltre ? MessaggioFuoriLimiti(*oltre, Grandezza::Misura) : ComeSiScrive());
    };
    // A point: two numbers split by ";", with the decimal comma or point, within the measures'
    // limits. A point that does not read so is not taken: the command waits, as it waits for a
    // click.
    if (testo.contains(QLatin1Char(';'))) {
        const QStringList parti = testo.split(QLatin1Char(';'));
        const std::optional<double> x = parti.size() == 2 ? numero(parti.at(0)) : std::nullopt;
        const std::optional<double> y = parti.size() == 2 ? numero(parti.at(1)) : std::nullopt;
        // A point not written as one is told how it is written, whatever its numbers.
        for (const QString &parte : parti)
            if (!Regionale::IsNumeric(parte.trimmed().replace(QLatin1Char('.'), QLatin1Char(','))))
                oltre.reset();
        if (parti.size() != 2)
            oltre.reset();
        if (x && y) {
            // As the pointer brought there and clicked, without the step's snap: the trace
            // writes what the click reads (a circle's radius, a rotation's angle).
            TracciaPuntatore(QPointF(*x, *y));
            Clic(QPointF(*x, *y));
        } else
            rifiuta();
        return true;
    }
    // The radius of a circle, read from the box as the click reads it.
    if (casella == 2 && FaseComando == 1 && NomeNormalizzato() == QLatin1String("Cerchio")) {
        const std::optional<double> r = numero(testo);
        if (r && *r > 0)
            Clic(traccia.puntatore);
        else
            rifiuta();
        return true;
    }
    if (casella == 2 && FaseComando == 3 && NomeNormalizzato() == QLatin1String("Ruota"))
        return false; // the angle
    // Anything else typed is not what the command awaits ("50,60" for a point): it waits, as
    // it waits for a click, rather than taking the Enter as the end of the command.
    Rifiuta(casella);
    return true;
}

void MacchinaComandi::Rifiuta(int casella, const QString &perche)
{
    m_amb.Beep();
    m_amb.TestoRifiutato(casella, perche.isEmpty() ? ComeSiScrive() : perche);
}

QString MacchinaComandi::ComeSiScrive() const
{
    const int casella = CasellaInAttesa();
    if (casella == 0)
        return {};
    const QString punto = QStringLiteral("un punto come x;y in mm. (es. 50;60 oppure 12,5;-7)");
    const QString s = NomeNormalizzato();
    if (casella == 2 && FaseComando == 1 && s == QLatin1String("Cerchio"))
        return QStringLiteral("Raggio in mm. (es. 25), oppure ") + punto;
    if (casella == 2 && FaseComando == 3 && s == QLatin1String("Ruota"))
        return QStringLiteral("Angolo in gradi (es. 30), oppure ") + punto;
    return QStringLiteral("Digitare ") + punto;
}

void MacchinaComandi::Invio()
{
    if (InvioDigitato())
        return;
    const QString angolo = barra.Text2.trimmed();
    if (NomeNormalizzato() == QLatin1String("Ruota") && FaseComando == 3 && !angolo.isEmpty()) {
        // Not a number: the command waits for one, as it waits for a point.
        if (!Regionale::ToNumber(angolo)
            && !(angolo.front().isDigit() || angolo.front() == QLatin1Char('-')
                 || angolo.front() == QLatin1Char('.'))) {
            Rifiuta(2);
            return;
        }
        PuntoFinale(traccia.puntatore);
        return;
    }
    ClicDestro();
}

void MacchinaComandi::ClicDestro()
{
    const QString s = NomeNormalizzato();
    const bool ogget = TipoSelezione == QLatin1String("Ogget");
    if (s.isEmpty()) {
        if (UltimoComando.isEmpty()) {
            m_amb.Beep();
            return;
        }
        ComandoInCorso.Nome = Normalizza(UltimoComando);
        UltimoComando.clear();
    } else if (s == QLatin1String("Polilinea") || s == QLatin1String("Superficie")) {
        eseguicomandoDis();
        annullacomandoDis();
    } else if (s == QLatin1String("Copia negli Appunti") && FaseComando != 2) {
        if (NumOggettiSelezionati > 0) {
            FaseComando = 2;
            m_amb.CopiaInAppunti();
        } else {
            m_amb.Beep();
        }
        annullacomandoDis();
    } else if ((s == QLatin1String("Cancella") || s == QStringLiteral("Proprietà Oggetto")) && FaseComando != 2) {
        eseguicomandoDis();
    } else if ((ogget && VerbiMobili.contains(s) && s != QLatin1String("Copia negli Appunti") && FaseComando != 2)
               || (!ogget && (VerbiMobili.contains(s) || s == QLatin1String("Stira"))
                   && s != QLatin1String("Copia negli Appunti") && FaseComando == 0)) {
        if (NumOggettiSelezionati > 0) {
            FaseComando = 2;
            barra.Label2 =
                s == QLatin1String("Specchio") ? QStringLiteral("Primo Punto - Asse:") : QStringLiteral("Punto Base:");
            barra.Text2.clear();
            barra.Label1 = QStringLiteral("<") + s + QStringLiteral(">");
            barra.Text1.clear();
            traccia.Shape1.visibile = false;
            traccia.Shape2 = false;
            traccia.Line3.visibile = false;
            return;
        }
        m_amb.Beep();
        annullacomandoDis();
    } else {
        annullacomandoDis();
    }
    ScriviPromptComando();
}
