// The picture figures: photographs decoded, drawn on the preview and printed to PDF, and the
// rates the page's budget charges pictures at.
#include "quadrel_bench.h"
#include "quadrel_pitture.h"

#include "DispatchComandi.h"
#include "FileModello.h"
#include "ImmaginiLette.h"
#include "LavoroPagina.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"
#include "platform/SalvataggioSicuro.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

// A photograph of w x h as a camera gives it: smooth light with fine noise over it (the grain
// that makes a camera's JPEG some 10 MB), written at quality 92.
bool ScriviFoto(const QString &percorso, int w, int h, int rumore)
{
    QImage img(w, h, QImage::Format_RGB32);
    quint32 seme = 1;
    for (int y = 0; y < h; ++y) {
        QRgb *riga = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            seme = seme * 1103515245u + 12345u;
            const int n = rumore > 0 ? int((seme >> 16) % quint32(2 * rumore + 1)) - rumore : 0;
            riga[x] = qRgb(qBound(0, x * 255 / w + n, 255), qBound(0, y * 255 / h + n, 255),
                           qBound(0, 128 + ((x / 50 + y / 50) % 2) * 40 + n, 255));
        }
    }
    QImageWriter scrittore(percorso, "jpeg");
    scrittore.setQuality(92);
    return scrittore.write(img);
}

namespace {

// Median time (ms) of decoding `percorso` reduced to `misura` as a page does, `giri` times.
double medianaDecodifica(const QString &percorso, QSize misura, int giri)
{
    std::vector<double> tempi;
    for (int g = 0; g < giri; ++g) {
        const auto t0 = std::chrono::steady_clock::now();
        QImageReader lettore(percorso);
        lettore.setScaledSize(misura);
        const QImage img = lettore.read();
        tempi.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (img.isNull())
            return -1.0;
    }
    return Mediana(tempi);
}

// Median time (ms) of page 1 of `cls` drawn `giri` times on the preview at 100 % (an A4 image at
// 96 dpi) or printed to the PDF `pdf` at 1200 dpi; the pictures kept are dropped before each
// drawing, so that each one decodes them as the first does.
double medianaPaginaSu(clsModStampa &cls, bool suPdf, const QString &pdf, int giri, qint64 *decodifiche = nullptr,
                       qint64 *tenuti = nullptr, qint64 *unita = nullptr)
{
    QImage img(794, 1123, QImage::Format_RGB32);
    std::vector<double> tempi;
    for (int g = 0; g < giri; ++g) {
        ImpostaMemoriaImmagini(0);
        const qint64 prima = ImmaginiDecodificate();
        bool ok = true;
        // Opened around the page's own, it is the one in force: it counts what the page spends.
        std::optional<BilancioLavoro> bilancio;
        if (unita)
            bilancio.emplace(LavoroPaginaMassimo);
        const auto t0 = std::chrono::steady_clock::now();
        if (suPdf) {
            QFile::remove(pdf);
            cls.dati().stampante.setOutputFormat(QPrinter::PdfFormat);
            cls.dati().stampante.setOutputFileName(pdf);
            cls.dati().stampante.setResolution(1200);
            ok = StampaPagine(cls, 1, 1);
        } else {
            img.fill(Qt::white);
            cls.dati().scalaPagina = 1.0;
            cls.dati().ImpostaUscita(&img);
            ok = VisualizzaPaginaAnteprima(cls, 1);
            cls.dati().UscitaSuStampante();
        }
        tempi.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (!ok)
            return -1.0;
        if (decodifiche)
            *decodifiche = ImmaginiDecodificate() - prima;
        if (tenuti)
            *tenuti = ByteImmaginiTenute();
        if (unita)
            *unita = bilancio->speso();
    }
    return Mediana(tempi);
}
} // namespace

void RegistraPagina(clsModStampa &cls, const QList<std::pair<QString, QString>> &comandi)
{
    // No window is registered outside a measured opening: EndDoc only closes the recording.
    cls.Anteprima(true);
    for (const auto &[tipo, s] : comandi)
        cls.AggiungiClasseComando(tipo, s);
    cls.EndDoc();
}

// The picture figures; false when one could not be taken.
bool immagini(const QTemporaryDir &temp)
{
    ScriptedPrompts risposte; // no box may stop the clock
    Prompts::setInstance(&risposte);
    const QString pdf = temp.filePath(QStringLiteral("foto.pdf"));

    // The page's other work: 4000 texts of 35 characters and 8 polylines of 20,000 vertices: ns per
    // unit of the page's budget (as the page spends it) on the preview and the PDF (a tenth of
    // each in the short form).
    {
        QList<std::pair<QString, QString>> testi, vertici;
        const int nTesti = Misura(4000, 400), nPolilinee = Misura(8, 1), nVertici = Misura(20000, 2000);
        for (int i = 0; i < nTesti; ++i)
            testi.append({QStringLiteral("Testo"),
                          QStringLiteral("|Testo=Trave IPE 200 in S275, campata %1|x1=%2|y1=%3|"
                                         "Carattere=Arial|Altezza=8|Col=0|Angolo=0|NCar=0|")
                              .arg(i % 10000, 4, 10, QLatin1Char('0'))
                              .arg(10 + (i % 4) * 48)
                              .arg(10 + (i / 4) % 270)});
        for (int p = 0; p < nPolilinee; ++p) {
            QString s = QStringLiteral("|nVert=%1|").arg(nVertici);
            for (int k = 1; k <= nVertici; ++k)
                s += QStringLiteral("x%1=%2|y%1=%3|").arg(k).arg(10 + (k * 7 + p) % 190).arg(10 + (k * 13) % 270);
            vertici.append({QStringLiteral("Polilinea"), s + QStringLiteral("Col=0|TipoCont=0|SpesCont=0|")});
        }
        // And 2000 rectangles filled solid, each over the sheet (a shaded box, as large as it gets).
        QList<std::pair<QString, QString>> riempiti;
        for (int i = 0; i < Misura(2000, 200); ++i)
            riempiti.append({QStringLiteral("Rettangolo"),
                             QStringLiteral("|x1=10|y1=10|x2=200|y2=10|x3=200|y3=287|x4=10|y4=287|Col=0|TipoCont=0|"
                                            "SpesCont=0|Campitura=6|ColCamp=%1|")
                                 .arg(0x808080 + i)});
        const struct
        {
            const char *nome;
            const QList<std::pair<QString, QString>> &pagina;
        } altri[] = {{"testo", testi}, {"vertici", vertici}, {"rettangoli_pieni", riempiti}};
        for (const auto &a : altri) {
            clsModStampa cls;
            RegistraPagina(cls, a.pagina);
            for (const bool suPdf : {false, true}) {
                qint64 unita = 0;
                const double ms = medianaPaginaSu(cls, suPdf, pdf, Misura(5, 1), nullptr, nullptr, &unita);
                if (ms < 0 || unita <= 0)
                    return false;
                std::printf("lavoro_ns_per_unita_%s_%s\t%.1f\n", a.nome, suPdf ? "pdf_1200" : "anteprima_100",
                            ms * 1e6 / double(unita));
                std::fflush(stdout);
            }
        }
    }

    // A camera's photograph, once grainy (about 10 MB) and once smooth (about 1.5 MB): decoded
    // whole and reduced to an eighth (750 x 500), the time a byte and a decoded pixel cost. The
    // short form takes a photograph of 600 x 400.
    const QSize foto(Misura(6000, 600), Misura(4000, 400)), ottavo = foto / 8;
    const QString grana = temp.filePath(QStringLiteral("grana.jpg"));
    const QString liscia = temp.filePath(QStringLiteral("liscia.jpg"));
    if (!ScriviFoto(grana, foto.width(), foto.height(), 20) || !ScriviFoto(liscia, foto.width(), foto.height(), 0))
        return false;
    const double granaOttavo = medianaDecodifica(grana, ottavo, Misura(7, 1));
    const double lisciaOttavo = medianaDecodifica(liscia, ottavo, Misura(7, 1));
    const double lisciaIntera = medianaDecodifica(liscia, foto, Misura(5, 1));
    if (granaOttavo < 0 || lisciaOttavo < 0 || lisciaIntera < 0)
        return false;
    const double byteGrana = double(QFileInfo(grana).size()), byteLiscia = double(QFileInfo(liscia).size());
    std::printf("foto_%dx%d_byte\t%.0f\nfoto_decodifica_ottavo\t%.3f\nfoto_decodifica_intera\t%.3f\n", foto.width(),
                foto.height(), byteGrana, granaOttavo, medianaDecodifica(grana, foto, Misura(5, 1)));
    std::printf("immagine_ns_per_byte_letto\t%.2f\n", (granaOttavo - lisciaOttavo) * 1e6 / (byteGrana - byteLiscia));
    std::printf("immagine_ns_per_pixel_decodificato\t%.2f\n",
                (lisciaIntera - lisciaOttavo) * 1e6
                    / (double(foto.width()) * foto.height() - double(ottavo.width()) * ottavo.height()));
    std::fflush(stdout);

    // The page of six photographs, 60 x 40 mm each, three by two, and a line of text under them.
    QList<std::pair<QString, QString>> pagina;
    for (int i = 0; i < 6; ++i) {
        const QString copia = temp.filePath(QStringLiteral("foto%1.jpg").arg(i + 1));
        QFile::remove(copia);
        if (!QFile::copy(grana, copia))
            return false;
        pagina.append({QStringLiteral("Immagine"),
                       QStringLiteral("|x1=%1|y1=%2|L=60|H=40|Percorso=%3|")
                           .arg(10 + (i % 3) * 65)
                           .arg(20 + (i / 3) * 50)
                           .arg(copia)});
    }
    pagina.append({QStringLiteral("Testo"),
                   QStringLiteral("|Testo=Sopralluogo del 12 marzo|x1=10|y1=120|Carattere=Arial|Altezza=10|Col=0|")});
    clsModStampa cls;
    RegistraPagina(cls, pagina);
    for (const bool suPdf : {false, true}) {
        qint64 decodifiche = 0, tenuti = 0;
        const double ms = medianaPaginaSu(cls, suPdf, pdf, Misura(suPdf ? 5 : 9, 1), &decodifiche, &tenuti);
        if (ms < 0)
            return false;
        const char *nome = suPdf ? "foto_sei_pdf_1200" : "foto_sei_anteprima_100";
        std::printf("%s\t%.3f\n%s_decodifiche\t%lld\n%s_byte_tenuti\t%lld\n", nome, ms, nome,
                    static_cast<long long>(decodifiche), nome, static_cast<long long>(tenuti));
        std::fflush(stdout);
    }
    // The same page as a document file opened in the preview window, as a host opens it, until
    // the window has painted it (each opening decodes the pictures anew).
    {
        const QString documento = temp.filePath(QStringLiteral("foto_sei.qsz"));
        auto foglio = std::make_shared<ClsPagina>();
        foglio->Comandi.append(ClsComandi(QStringLiteral("New Page"), QString()));
        for (const auto &[tipo, s] : pagina)
            foglio->Comandi.append(ClsComandi(tipo, s));
        if (!SalvaFileSicuro(documento, [&](QIODevice &f, QString *e) {
                return ScriviModello(f, StampanteModello(), StiliPredefiniti(), {foglio}, e);
            }))
            return false;
        std::vector<double> tempi;
        for (int g = 0; g < Misura(9, 1); ++g) {
            ImpostaMemoriaImmagini(0);
            double ms = 0.0;
            if (!medianaApertura(documento, 1, ms))
                return false;
            tempi.push_back(ms);
        }
        std::printf("foto_sei_anteprima_apri\t%.3f\n", Mediana(tempi));
        std::fflush(stdout);
    }
    // Shown again (a repaint at the same zoom): the pictures are kept.
    {
        QImage img(794, 1123, QImage::Format_RGB32);
        std::vector<double> tempi;
        for (int g = 0; g < Misura(9, 1); ++g) {
            img.fill(Qt::white);
            cls.dati().scalaPagina = 1.0;
            cls.dati().ImpostaUscita(&img);
            const auto t0 = std::chrono::steady_clock::now();
            VisualizzaPaginaAnteprima(cls, 1);
            tempi.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            cls.dati().UscitaSuStampante();
        }
        std::printf("foto_sei_anteprima_100_ridisegno\t%.3f\n", Mediana(tempi));
    }
    if (!risposte.messaggi.isEmpty())
        std::fprintf(stderr, "messaggi: %s\n", qPrintable(risposte.ultimoTesto()));
    Prompts::setInstance(nullptr);
    return TempiImmaginiDipinte(temp);
}
