// Pictures painted again and again from one decoding (quadrel_pitture.h).
#include "quadrel_pitture.h"
#include "quadrel_bench.h"

#include "DispatchComandi.h"
#include "ImmaginiLette.h"
#include "LavoroPagina.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

struct Giro
{
    double ms = 0.0;
    qint64 unita = 0; // what the page spent of its budget
    bool intera = false;
};

// Page 1 on the preview at `scala` (1 is 100 %: an A4 page box at 96 dpi). With `daCapo` the kept
// pictures are dropped first, so that the page decodes them as when it is opened.
// With `conta` a budget opened around the page's own counts what it spends (and a page that runs
// it out is not cut as on its own: not for pages that stop at their budget).
Giro DisegnaAnteprima(clsModStampa &cls, double scala, bool daCapo, bool conta = true)
{
    QImage img(int(794 * scala), int(1123 * scala), QImage::Format_RGB32);
    img.fill(Qt::white);
    if (daCapo)
        ImpostaMemoriaImmagini(0);
    Giro g;
    std::optional<BilancioLavoro> bilancio;
    if (conta)
        bilancio.emplace(LavoroPaginaMassimo);
    cls.dati().scalaPagina = scala;
    cls.dati().ImpostaUscita(&img);
    const auto t0 = std::chrono::steady_clock::now();
    VisualizzaPaginaAnteprima(cls, 1);
    g.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    cls.dati().UscitaSuStampante();
    g.unita = bilancio ? bilancio->speso() : 0;
    return g;
}

} // namespace

bool TempiImmaginiDipinte(const QTemporaryDir &temp)
{
    ScriptedPrompts risposte; // no box may stop the clock
    Prompts::setInstance(&risposte);
    const QString foto = temp.filePath(QStringLiteral("foto_pagina.jpg"));
    if (!ScriviFoto(foto, Misura(6000, 600), Misura(4000, 400), 20))
        return false;
    const QString sulFoglio = QStringLiteral("|x1=0|y1=0|L=210|H=297|Percorso=%1|").arg(foto);

    // Forty paintings of one photograph over the whole sheet, decoded by a first drawing and kept:
    // what each device pixel painted costs, and each unit the budget charges for it.
    {
        clsModStampa cls;
        QList<std::pair<QString, QString>> pagina;
        for (int i = 0; i < Misura(40, 4); ++i)
            pagina.append({QStringLiteral("Immagine"), sulFoglio});
        RegistraPagina(cls, pagina);
        DisegnaAnteprima(cls, 1.0, true);
        std::vector<double> perPixel, perUnita;
        for (int g = 0; g < Misura(9, 1); ++g) {
            const Giro giro = DisegnaAnteprima(cls, 1.0, false);
            if (giro.unita <= 0)
                return false;
            perPixel.push_back(giro.ms * 1e6 / (Misura(40, 4) * 794.0 * 1123.0));
            perUnita.push_back(giro.ms * 1e6 / double(giro.unita));
        }
        std::printf("immagine_ns_per_pixel_dipinto_anteprima_100\t%.3f\n", Mediana(perPixel));
        std::printf("lavoro_ns_per_unita_immagini_dipinte_anteprima_100\t%.1f\n", Mediana(perUnita));
        std::fflush(stdout);
    }

    // One photograph over the whole sheet under a label array of 200 x 200: the page stops at its
    // budget and says so; the time is that of a page drawn up to its budget, from its decoding on.
    {
        const struct
        {
            const char *nome;
            double scala;
        } zoom[] = {{"100", 1.0}, {"intera", 0.5}};
        for (const auto &z : zoom) {
            std::vector<double> tempi;
            for (int g = 0; g < Misura(5, 1); ++g) {
                risposte.messaggi.clear();
                // Each round a new document in hand, as an opening is: its box is said again.
                clsModStampa nuovo;
                RegistraPagina(nuovo, {{QStringLiteral("Immagine"), sulFoglio},
                                 {QStringLiteral("Array Etichette"), QStringLiteral("|NX=200|DX=0,5|NY=200|DY=0,5|")}});
                const Giro giro = DisegnaAnteprima(nuovo, z.scala, true, false);
                tempi.push_back(giro.ms);
                if (risposte.messaggi.isEmpty()
                    || !risposte.ultimoTesto().contains(QStringLiteral("non disegnata tutta"))) {
                    std::fprintf(stderr, "la pagina non si è fermata al suo limite: %s\n",
                                 qPrintable(risposte.ultimoTesto()));
                    return false;
                }
            }
            std::printf("foto_pagina_array_200x200_anteprima_%s\t%.3f\n", z.nome, Mediana(tempi));
            std::fflush(stdout);
        }
    }
    Prompts::setInstance(nullptr);
    return true;
}
