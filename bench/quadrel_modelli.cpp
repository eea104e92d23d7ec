// The template figures: a generated template of every kind saved and read back.
#include "quadrel_bench.h"

#include "EstraiValore.h"
#include "FileModello.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include <chrono>
#include <cstdio>
#include <vector>

// A template of `comandi` commands cycling through every kind, a page break every 50.
void RegistraModello(clsModStampa &cls, int comandi)
{
    QStringList tipi = NomiComandi();
    tipi.removeAll(QStringLiteral("New Page"));
    // No window is registered outside a measured opening: EndDoc only closes the recording.
    cls.Anteprima(true);
    for (int i = 0; i < comandi; ++i) {
        if (i % 50 == 49) {
            cls.NewPage();
            continue;
        }
        const QString &tipo = tipi.at(i % tipi.size());
        const QString testo = tipo == QLatin1String("Testo Esteso") ? QStringLiteral("Riga %1\r\nseguito").arg(i)
                                                                    : QStringLiteral("Oggetto %1").arg(i);
        cls.AggiungiClasseComando(tipo,
                                  QStringLiteral("|Testo=%1|x1=%2,000|y1=%3,500|x2=120,000|y2=80,250|"
                                                 "Carattere=Arial|Altezza=10,00|Col=16711680|Spessore=0,50|")
                                      .arg(testo)
                                      .arg(i % 200)
                                      .arg(i % 280));
    }
    cls.EndDoc();
}
// Median save and read times of a generated template; the file stays at `percorso`.
bool medianeModello(int comandi, int giri, const QString &percorso, double &salva, double &leggi)
{
    clsModStampa cls;
    RegistraModello(cls, comandi);
    cls.NomeDocumento(percorso);
    std::vector<double> tSalva, tLeggi;
    for (int g = 0; g < giri; ++g) {
        auto t0 = std::chrono::steady_clock::now();
        try {
            cls.SalvaModello();
        } catch (const ErroreQuadrel &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return false;
        }
        auto t1 = std::chrono::steady_clock::now();
        clsModStampa letto;
        letto.NomeDocumento(percorso);
        if (!letto.LeggiModello())
            return false;
        auto t2 = std::chrono::steady_clock::now();
        tSalva.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        tLeggi.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        if (letto.PagineTotAnteprima() != cls.PagineTotAnteprima())
            std::fprintf(stderr, "lettura inattesa\n");
    }
    salva = Mediana(tSalva);
    leggi = Mediana(tLeggi);
    return true;
}
