// The figures of the work counted before a page is drawn and of the designer's edits.
#include "quadrel_bench.h"

#include "ApplicaDialoghi.h"
#include "LavoroPagina.h"
#include "ModificaOggetti.h"
#include "clsModStampaImpl.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

// The count before drawing of a page of n texts, each under an array of its own: the median
// over `giri` counts.
double medianaConteggio(int n, int giri)
{
    QList<ClsComandi> pagina;
    for (int i = 0; i < n; ++i) {
        pagina << ClsComandi(
            QStringLiteral("Testo"),
            QStringLiteral("|Testo=Etichetta %1|x1=%2,000|y1=10,000|Carattere=Arial|Altezza=8|").arg(i).arg(i % 200));
        pagina << ClsComandi(QStringLiteral("Array Etichette"), QStringLiteral("|NX=1|DX=%1|NY=1|DY=0|").arg(i));
    }
    std::vector<double> tempi;
    qint64 controllo = 0;
    for (int g = 0; g < giri; ++g) {
        const auto t0 = std::chrono::steady_clock::now();
        const std::optional<PaginaTroppoGrande> troppo = LavoroOltreIlLimite(pagina, QSizeF(210, 297));
        tempi.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        controllo += troppo ? troppo->elementi : 0;
    }
    if (controllo < 0)
        std::fprintf(stderr, "conteggio inatteso\n");
    return Mediana(tempi);
}

// A polygon of n vertices, as the designer edits it: the median over `giri` of one verb on
// the selected polygon (`verbo` "Sposta", "Ruota", "Specchio"), or of the dialog's OK merging
// the string it shows back into the stored one (`verbo` empty).
double medianaPoligono(int n, const QString &verbo, int giri)
{
    QString s = QStringLiteral("|nVert=%1|").arg(n);
    for (int k = 1; k <= n; ++k)
        s += QStringLiteral("x%1=%2,000|y%1=%3,000|").arg(k).arg(10 + k % 150).arg(10 + k % 250);
    s += QStringLiteral("Col=0|TipoCont=0|SpesCont=0,5|");
    QString nuova = s;
    nuova.replace(QStringLiteral("|SpesCont=0,5|"), QStringLiteral("|SpesCont=0,8|"));
    std::vector<double> tempi;
    qint64 controllo = 0;
    for (int g = 0; g < giri; ++g) {
        ClsPagina pagina;
        ClsComandi c(QStringLiteral("Polilinea"), s);
        c.StatoComando = QStringLiteral("Selezionato");
        c.nvert(n);
        pagina.Comandi.append(c);
        const auto t0 = std::chrono::steady_clock::now();
        if (verbo.isEmpty())
            controllo += UnisciStringa(s, nuova).size();
        else
            controllo += EseguiModificaPagina(pagina, verbo, {0, 0, 5, 3}, {}, {}).has_value();
        tempi.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    if (controllo < 0)
        std::fprintf(stderr, "poligono inatteso\n");
    return Mediana(tempi);
}
