// The designer's command machine, the end of a command: the editing verb run on the
// selection, or the command string of the object drawn appended to the page, or the measure
// shown.
#include "MacchinaComandi.h"
#include "MacchinaComandiRegole.h"

#include "ModuloFunzioniGeometria.h"

#include <cmath>

namespace geo = ModuloFunzioniGeometria;
using namespace RegoleComandi;

void MacchinaComandi::eseguicomandoDis()
{
    auto &c = ComandoInCorso;
    const QString s = NomeNormalizzato();
    const StiliPredefiniti &st = Stili();
    const QString linea = QStringLiteral("Col=%1|TipoCont=%2|SpesCont=%3|")
                              .arg(st.col_Linea)
                              .arg(st.tipo_Linea)
                              .arg(MisuraInComando(st.spes_Linea / 10.0));
    const QString sup = QStringLiteral("Col=%1|TipoCont=%2|SpesCont=%3|Campitura=%4|ColCamp=%5|")
                            .arg(st.col_contorno_Sup)
                            .arg(st.tipo_contorno_Sup)
                            .arg(MisuraInComando(st.spes_contorno_Sup))
                            .arg(st.tipo_camp_Sup)
                            .arg(st.col_camp_Sup);
    // The picture fill names its picture, as the surface dialog writes it (0: none chosen).
    const QString supMotivo = st.tipo_camp_Sup == 8 ? QStringLiteral("hBrush=%1|").arg(st.motivo_camp_Sup) : QString();
    const QString p12 = QStringLiteral("|x1=%1|y1=%2|x2=%3|y2=%4|")
                            .arg(CoordinataInComando(c.x1), CoordinataInComando(c.y1), CoordinataInComando(c.x2),
                                 CoordinataInComando(c.y2));

    if (VerbiModifica.contains(s)) {
        m_amb.EseguiModifica(s, c);
        if (s == QLatin1String("Stira")) {
            const int filtro = m_filtroMenu;
            ComandoInCorso.Nome.clear(); // the filter changes without restarting the prompts
            ImpostaFiltroMenu(filtro);
            ComandoInCorso.Nome = s;
        }
        UltimoComando = s;
        annullacomandoDis();
        UltimoComando = s; // the verb repeats by its bare name
    } else if (s == QLatin1String("Linea") || s == QLatin1String("Quota")) {
        if (s == QLatin1String("Linea")) {
            m_amb.Aggiungi(s, p12 + linea);
        } else {
            const double d = std::hypot(double(c.x2) - c.x1, double(c.y2) - c.y1);
            m_amb.Aggiungi(s,
                           QStringLiteral("|Quota=") + MisuraInComando(d) + p12
                               + QStringLiteral("ColLinea=%1|Simbolo=%2|DimSimbolo=%3|AngoloQuota=0|")
                                     .arg(st.colQuota_gen)
                                     // The symbol's size whole, as the dialogs write it: rounded to a
                                     // whole number a default of 2,5 would draw 3 and one of 0,4 the
                                     // fallback size.
                                     .arg(st.SimboloQuota_gen, Regionale::TestoNumero(st.DimSimboloQuota_gen))
                               + QStringLiteral("Carattere=%1|Altezza=%2|Col=%3|")
                                     .arg(st.CarattereTxtQuota_gen,
                                          Regionale::Format(double(st.DimensTxtQuota_gen), QStringLiteral("#,##0.00")),
                                          Regionale::Format(double(st.ColoreTxtQuota_gen), QStringLiteral("#,##0")))
                               + QStringLiteral("Grassetto=%1|Sottolineato=%2|Barrato=%3|Corsivo=%4|")
                                     .arg(Bool(st.BoldTxtQuota_gen), Bool(st.SottolineatoTxtQuota_gen),
                                          Bool(st.BarratoTxtQuota_gen), Bool(st.CorsivoTxtQuota_gen)));
        }
        // The next click draws on from the end of this segment.
        barra.Text1 = Punto(c.x2, c.y2);
        c.x1 = c.x2;
        c.y1 = c.y2;
    } else if (s == QLatin1String("Cerchio")) {
        m_amb.Aggiungi(s, p12 + sup + supMotivo);
        annullacomandoDis();
    } else if (s == QLatin1String("Rettangolo")) {
        m_amb.Aggiungi(s,
                       QStringLiteral("|x1=%1|y1=%2|x2=%3|y2=%2|x3=%3|y3=%4|x4=%1|y4=%4|")
                               .arg(CoordinataInComando(c.x1), CoordinataInComando(c.y1), CoordinataInComando(c.x2),
                                    CoordinataInComando(c.y2))
                           + sup + supMotivo);
        annullacomandoDis();
    } else if (s == QLatin1String("Arco")) {
        m_amb.Aggiungi(
            s, p12 + QStringLiteral("x3=%1|y3=%2|").arg(CoordinataInComando(c.x3), CoordinataInComando(c.y3)) + linea);
        annullacomandoDis();
    } else if (s == QLatin1String("Polilinea") || s == QLatin1String("Superficie")) {
        const int n = int(std::lround(c.x1));
        // A polyline needs two vertices and a surface three to be drawn at all.
        const int minimo = s == QLatin1String("Polilinea") ? 2 : 3;
        if (n >= minimo) {
            const QString vertici = c.Nome.mid(s.size());
            m_amb.Aggiungi(s,
                           QStringLiteral("|nVert=%1").arg(n) + vertici
                               + (s == QLatin1String("Polilinea") ? linea : sup + supMotivo));
        }
    } else if (s == QLatin1String("Distanza-Angolo")) {
        const double d = std::hypot(double(c.x2) - c.x1, double(c.y2) - c.y1);
        const double a = geo::AngoloVettore({c.x1, c.y1}, {c.x2, c.y2}) * 180.0 / 3.14159265358979;
        const auto f = [](double v, const char *m) { return Regionale::Format(v, QString::fromLatin1(m)); };
        barra.Text1Abilitato = true;
        barra.Text1Misura = true;
        barra.Text1 = QStringLiteral("   P1=(") + f(c.x1, "##0.00") + QLatin1Char(';') + f(c.y1, "##0.00")
            + QStringLiteral(") - P2=(") + f(c.x2, "##0.00") + QLatin1Char(';') + f(c.y2, "##0.00")
            + QStringLiteral(")     DISTANZA = ") + f(d, "##0.000") + QStringLiteral(" ANGOLO = ") + f(a, "##0.0000");
    }
    m_amb.Ridisegna();
}
