// Work linear in what the document holds: a command string is read once however many
// vertices it names and copies an array makes of it; a picture is decoded once for the whole
// document and embedded once in its PDF, kept at what the output shows, and read again when its
// file changes; a progressive JPEG spends its scans. Counted, never timed.
#include "AmbienteTest.h"
#include "DispatchComandi.h"
#include "EstraiValore.h"
#include "ImmaginiLette.h"
#include "LavoroPagina.h"
#include "LetturaStampa.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

class LavoroDocumento : public ProvaStampa
{
protected:
    void TearDown() override { ImpostaMemoriaImmagini(0); }

    // A picture of w x h in the format given, its left half red and its right half blue.
    QString Immagine(const QString &nome, int w, int h, QImage::Format formato = QImage::Format_RGB32,
                     QColor sinistra = Qt::red, QColor destra = Qt::blue)
    {
        QImage img(w, h, formato);
        img.fill(destra);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w / 2; ++x)
                img.setPixelColor(x, y, sinistra);
        const QString percorso = dir.filePath(nome);
        EXPECT_TRUE(img.save(percorso));
        return percorso;
    }
};

// `img` as a JPEG file's bytes, baseline or progressive.
QByteArray Jpeg(const QImage &img, bool progressivo)
{
    QByteArray dati;
    QBuffer b(&dati);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, "jpeg");
    w.setProgressiveScanWrite(progressivo);
    EXPECT_TRUE(w.write(img));
    return dati;
}

QString Poligono(const QString &tipo, int n)
{
    QString s = u"|nVert=%1|"_s.arg(n);
    for (int k = 1; k <= n; ++k)
        s += u"x%1=%2|y%1=%3|"_s.arg(k).arg(10 + k % 50).arg(10 + k % 70);
    return s + (tipo == u"Superficie"_s ? u"Campitura=6|ColCamp=255|"_s : QString()) + u"Col=0|TipoCont=0|SpesCont=0|"_s;
}

// A polygon's vertices are read in one walk over its string: drawing it reads a few times its
// length, alone or copied by an array, never once per vertex.
TEST_F(LavoroDocumento, VerticiLettiInUnaPassata)
{
    const struct
    {
        const char *tipo;
        int vertici;
        const char *array; // "" for none
        int copie;
    } casi[] = {
        {"Polilinea", 2000, "", 1},
        {"Superficie", 2000, "", 1},
        {"Polilinea", 600, "|NX=3|DX=60|NY=3|DY=80|", 1 + 9},
        {"Superficie", 600, "|NX=3|DX=60|NY=3|DY=80|", 1 + 9},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.vertici) + " " + c.array);
        const QString s = Poligono(QString::fromLatin1(c.tipo), c.vertici);
        QList<std::pair<QString, QString>> comandi{{QString::fromLatin1(c.tipo), s}};
        if (*c.array)
            comandi << std::pair{u"Array Etichette"_s, QString::fromLatin1(c.array)};
        Registra(comandi);
        prompts.messaggi.clear();
        const qint64 prima = CaratteriLetti();
        SuBitmap();
        const qint64 letti = CaratteriLetti() - prima;
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        // Each key looked up once walks the string at most once: a few dozen keys a copy.
        EXPECT_LE(letti, 40LL * s.size() * c.copie) << letti;
        EXPECT_GE(letti, qint64(s.size()) * c.copie);
    }
}

// Twelve pages rotating over three pictures of 16 bits a channel: each is decoded once for the
// preview and the PDF together, kept at 4 bytes a pixel, and embedded once in the PDF.
TEST_F(LavoroDocumento, ImmaginiUnaVoltaPerDocumento)
{
    QStringList file;
    for (int i = 0; i < 3; ++i)
        file << Immagine(u"foto%1.png"_s.arg(i), 40, 30, QImage::Format_RGBA64, QColor(80 * i, 0, 0), Qt::blue);
    ImpostaMemoriaImmagini(0);
    QList<std::pair<QString, QString>> comandi;
    for (int p = 0; p < 12; ++p) {
        if (p > 0)
            comandi << std::pair{u"New Page"_s, QString()};
        comandi << std::pair{u"Immagine"_s, u"|x1=10|y1=10|L=40|H=30|Percorso="_s + file.at(p % 3) + u"|"_s};
    }
    Registra(comandi);
    prompts.messaggi.clear();
    const qint64 prima = ImmaginiDecodificate();
    for (qint32 p = 1; p <= 12; ++p)
        SuBitmap(p);
    ASSERT_TRUE(StampaPagine(cls, 1, 12));
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    EXPECT_EQ(ImmaginiDecodificate() - prima, 3);
    EXPECT_EQ(ByteImmaginiTenute(), 3 * 40 * 30 * 4);
    // The PDF's own list of its pictures: one object for each file, shown on twelve pages.
    QProcess elenco;
    elenco.start(u"pdfimages"_s, {u"-list"_s, pdf});
    ASSERT_TRUE(elenco.waitForFinished(-1));
    QSet<QString> oggetti;
    int mostrate = 0;
    for (const QString &riga : QString::fromLatin1(elenco.readAllStandardOutput()).split(u'\n')) {
        const QStringList c = riga.simplified().split(u' ');
        if (c.size() > 11 && c.at(2) == u"image"_s) {
            ++mostrate;
            oggetti.insert(c.at(10) + u' ' + c.at(11));
        }
    }
    EXPECT_EQ(mostrate, 12);
    EXPECT_EQ(oggetti.size(), 3);
    // Bounded in bytes: room for two of them keeps two at most, and each page still shows its own.
    ImpostaMemoriaImmagini(2 * 40 * 30 * 4 + 100);
    for (qint32 p = 1; p <= 4; ++p) {
        const QImage pagina = SuBitmap(p);
        EXPECT_LE(ByteImmaginiTenute(), MemoriaImmagini());
        EXPECT_EQ(pagina.pixelColor(60, 60), QColor(80 * ((p - 1) % 3), 0, 0)) << p;
    }
}

// A picture file rewritten in place, with the same name, size and date, is drawn anew; so is
// one whose size or date changes.
TEST_F(LavoroDocumento, ImmagineCambiataSulDisco)
{
    const QString percorso = Immagine(u"cambia.bmp"_s, 40, 30, QImage::Format_RGB32, Qt::red, Qt::red);
    Registra({{u"Immagine"_s, u"|x1=10|y1=10|L=40|H=30|Percorso="_s + percorso + u"|"_s}});
    const auto colore = [&] { return SuBitmap().pixelColor(60, 60); };
    EXPECT_EQ(colore(), QColor(Qt::red));
    const auto riscrivi = [&](QColor c, int w, bool stessaData) {
        const QDateTime data = QFileInfo(percorso).lastModified();
        const qint64 misura = QFileInfo(percorso).size();
        Immagine(u"cambia.bmp"_s, w, 30, QImage::Format_RGB32, c, c);
        if (stessaData) {
            QFile f(percorso);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(data, QFileDevice::FileModificationTime));
            ASSERT_EQ(QFileInfo(percorso).size(), misura);
        }
    };
    riscrivi(Qt::blue, 40, true); // its content only
    EXPECT_EQ(colore(), QColor(Qt::blue));
    riscrivi(Qt::green, 80, false); // its size and date
    EXPECT_EQ(colore(), QColor(Qt::green));
}

// Within a page a file is taken as the page first read it; a file rewritten after that, to a
// picture of another size, is not decoded at the cost counted for the first (its decode reads
// the file again): it is left out, said with both sizes. Rewritten at the same size, the new
// content is drawn. Decoded by the page or ahead of it alike.
TEST_F(LavoroDocumento, ImmagineCambiataDuranteLaPagina)
{
    const struct
    {
        const char *nome;
        int w, h; // the size it is rewritten at
        bool anticipo;
    } casi[] = {
        {"stessa misura", 40, 30, false},
        {"stessa misura, decodificata in anticipo", 40, 30, true},
        {"piu' grande", 400, 300, false},
        {"piu' grande, decodificata in anticipo", 400, 300, true},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        ImpostaMemoriaImmagini(0);
        ImmaginiNuovaLettura();
        const QString percorso = Immagine(u"durante.png"_s, 40, 30, QImage::Format_RGB32, Qt::red, Qt::red);
        const auto a = [](double w, double h) { return [w, h](QSize) { return QSizeF(w, h); }; };
        // Read by the page and drawn at half its size.
        const ImmagineLetta prima = LeggiImmagine(percorso, a(20, 15));
        ASSERT_FALSE(prima.immagine.isNull()) << prima.errore.toStdString();
        Immagine(u"durante.png"_s, c.w, c.h, QImage::Format_RGB32, Qt::blue, Qt::blue);
        // Then, on the same page, at a quarter: decoded again.
        const auto leggi = [&] {
            if (!c.anticipo)
                return LeggiImmagine(percorso, a(10, 8));
            const DecodificheInAnticipo anticipo({{percorso, a(10, 8), 0}});
            return LeggiImmagine(percorso, a(10, 8));
        };
        const qint64 anticipate = ImmaginiDecodificateInAnticipo();
        const ImmagineLetta dopo = leggi();
        EXPECT_EQ(ImmaginiDecodificateInAnticipo() - anticipate, c.anticipo ? 1 : 0);
        if (c.w == 40) {
            ASSERT_FALSE(dopo.immagine.isNull()) << dopo.errore.toStdString();
            EXPECT_EQ(dopo.immagine.size(), QSize(10, 8));
            EXPECT_EQ(dopo.immagine.pixelColor(5, 4), QColor(Qt::blue));
        } else {
            EXPECT_TRUE(dopo.immagine.isNull());
            EXPECT_TRUE(dopo.errore.contains(u"cambiato"_s) && dopo.errore.contains(u"40 x 30"_s)
                        && dopo.errore.contains(u"400 x 300"_s))
                << dopo.errore.toStdString();
        }
    }
}

// A negative width or height lays the picture the other way from its corner, mirrored: never
// a sliver.
TEST_F(LavoroDocumento, ImmagineConMisureNegative)
{
    const QString percorso = Immagine(u"specchio.png"_s, 40, 20);
    const struct
    {
        const char *misure;
        QRect area;     // pixels at 96 dpi the picture covers
        bool rossoASinistra;
    } casi[] = {
        {"|L=40|H=20|", {189, 189, 151, 75}, true},
        {"|L=-40|H=20|", {38, 189, 151, 75}, false},
        {"|L=40|H=-20|", {189, 113, 151, 75}, true},
        {"|L=-40|H=-20|", {38, 113, 151, 75}, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.misure);
        QString s = u"|x1=50|y1=50"_s + QString::fromLatin1(c.misure) + u"Percorso="_s + percorso + u"|"_s;
        prompts.messaggi.clear();
        const QImage img = Disegna(u"Immagine"_s, s, true, 400, 400);
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        const QRect inchiostro = Inchiostro(img);
        EXPECT_NEAR(inchiostro.left(), c.area.left(), 2);
        EXPECT_NEAR(inchiostro.top(), c.area.top(), 2);
        EXPECT_NEAR(inchiostro.width(), c.area.width(), 3);
        EXPECT_NEAR(inchiostro.height(), c.area.height(), 3);
        const QPoint centro = inchiostro.center();
        const QColor sinistra = img.pixelColor(inchiostro.left() + 10, centro.y());
        const QColor destra = img.pixelColor(inchiostro.right() - 10, centro.y());
        EXPECT_EQ(sinistra, c.rossoASinistra ? QColor(Qt::red) : QColor(Qt::blue));
        EXPECT_EQ(destra, c.rossoASinistra ? QColor(Qt::blue) : QColor(Qt::red));
    }
}

// A progressive JPEG makes its decoder pass over the picture once a scan: the budget sees
// each scan, so that a file of thousands of scans is left out before it is decoded (said,
// naming the file, and nothing spent); yet an ordinary progressive picture (the ten scans of the
// usual progression) spends not much more than a baseline one, as its decoding costs, and a
// photograph of a few million pixels still fits a page.
TEST_F(LavoroDocumento, JpegProgressivoSpendeLeScansioni)
{
    QImage img(512, 512, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        QRgb *riga = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            riga[x] = qRgb(x & 255, y & 255, (x * y) & 255);
    }
    const auto scrivi = [&](bool progressivo) { return Jpeg(img, progressivo); };
    const auto salva = [&](const QString &nome, const QByteArray &dati) {
        QFile f(dir.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        return f.fileName();
    };
    const QByteArray progressivo = scrivi(true);
    // The same file with its shortest scan (with the tables before the next one) repeated
    // until it holds 9000 scans: 8999 passes of 512 x 512 / 16 pixels, beyond 200000 units.
    QList<qsizetype> inizi;
    for (qsizetype i = progressivo.indexOf("\xFF\xDA"); i >= 0; i = progressivo.indexOf("\xFF\xDA", i + 2))
        inizi << i;
    ASSERT_GT(inizi.size(), 3);
    qsizetype corta = 0;
    for (qsizetype k = 1; k + 1 < inizi.size(); ++k)
        if (inizi[k + 1] - inizi[k] < inizi[corta + 1] - inizi[corta])
            corta = k;
    const QByteArray scansione = progressivo.mid(inizi[corta], inizi[corta + 1] - inizi[corta]);
    QByteArray molte = progressivo.left(inizi[corta + 1]);
    for (qsizetype i = inizi.size(); i < 9000; ++i)
        molte += scansione;
    molte += progressivo.mid(inizi[corta + 1]);
    ASSERT_EQ(molte.count("\xFF\xDA"), 9000);

    // Its pixels once, and the bytes of its file.
    const auto base = [](const QByteArray &dati) {
        return (512 * 512 + PixelDecodificatiPerUnita - 1) / PixelDecodificatiPerUnita
            + (dati.size() + ByteLettiPerUnita - 1) / ByteLettiPerUnita;
    };
    const QByteArray baseline = scrivi(false);
    struct Caso
    {
        const char *nome;
        QByteArray dati;
        qint64 almeno, meno; // spent, within [almeno, meno)
    };
    const Caso casi[] = {
        {"b.jpg", baseline, base(baseline), base(baseline) + 1},               // its pixels and bytes, once
        {"p.jpg", progressivo, base(progressivo) + 1, 2 * base(progressivo)}, // a little more than baseline
        {"m.jpg", molte, LavoroPaginaMassimo + 1, 0},                          // beyond the page: left out
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const QString percorso = salva(QString::fromLatin1(c.nome), c.dati);
        ImpostaMemoriaImmagini(0);
        BilancioLavoro bilancio(LavoroPaginaMassimo);
        const qint64 decodificate = ImmaginiDecodificate();
        if (c.meno == 0) {
            const ImmagineLetta letta = LeggiImmagine(percorso);
            EXPECT_TRUE(letta.immagine.isNull());
            EXPECT_TRUE(letta.errore.contains(u"\"m.jpg\" misura 512 x 512 punti"_s)) << letta.errore.toStdString();
            EXPECT_EQ(ImmaginiDecodificate(), decodificate) << "decoded before its scans were counted";
            EXPECT_EQ(bilancio.speso(), 0);
            continue;
        }
        EXPECT_FALSE(LeggiImmagine(percorso).immagine.isNull());
        EXPECT_GE(bilancio.speso(), c.almeno);
        EXPECT_LT(bilancio.speso(), c.meno);
    }
}

// A file is read through in pieces: its scans are counted wherever a marker falls, also across
// the end of a piece. The same progressive picture, its first scan pushed (by comment segments
// before it) to begin one byte before each multiple of 64 KiB up to 512 KiB, is charged its
// scans exactly: a sixteenth of its pixels for each after the first, counted here in its bytes.
TEST_F(LavoroDocumento, ScansioniContateAlBordoDeiPezzi)
{
    QImage img(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x, y, (x ^ y) & 255));
    const QByteArray jpeg = Jpeg(img, true);
    ASSERT_FALSE(jpeg.isEmpty());
    const qsizetype primaScansione = jpeg.indexOf("\xFF\xDA");
    ASSERT_GT(primaScansione, 2);
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        // Comment segments (FF FE, a length that counts itself, then bytes) right after the
        // start marker, filled with zeros, until the first scan's FF stands at k * 64 KiB - 1.
        const qsizetype voluto = qsizetype(k) * 65536 - 1;
        QByteArray dati = jpeg.left(2);
        qsizetype resto = voluto - primaScansione;
        while (resto > 0) {
            qsizetype segmento = std::min<qsizetype>(resto, 65537); // 2 + at most 65535
            if (resto - segmento > 0 && resto - segmento < 4)
                segmento = resto - 4; // leaves room for a last segment, at least 4 bytes
            ASSERT_GE(segmento, 4);
            const qsizetype lunghezza = segmento - 2;
            dati += "\xFF\xFE";
            dati += char(lunghezza >> 8);
            dati += char(lunghezza & 255);
            dati += QByteArray(lunghezza - 2, '\0');
            resto -= segmento;
        }
        dati += jpeg.mid(2);
        ASSERT_EQ(dati.indexOf("\xFF\xDA"), voluto);
        const qint64 scansioni = dati.count("\xFF\xDA");
        ASSERT_GT(scansioni, 3);
        const QString percorso = dir.filePath(u"bordo%1.jpg"_s.arg(k));
        {
            QFile f(percorso);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(dati), dati.size());
        }
        ImpostaMemoriaImmagini(0);
        ImmaginiNuovaLettura();
        BilancioLavoro bilancio(LavoroPaginaMassimo);
        const ImmagineLetta letta = LeggiImmagine(percorso);
        ASSERT_FALSE(letta.immagine.isNull()) << letta.errore.toStdString();
        const auto unita = [](qint64 n, qint64 perUnita) { return (n + perUnita - 1) / perUnita; };
        EXPECT_EQ(bilancio.speso(), unita(256 * 256 + (256 * 256 / 16) * (scansioni - 1), PixelDecodificatiPerUnita)
                                        + unita(dati.size(), ByteLettiPerUnita));
    }
}

// A picture kept from an earlier page still gives the output its pixels on each page it is
// drawn on: the page's budget sees them once a page, decoded or kept.
TEST_F(LavoroDocumento, ImmagineTenutaSpendeOgniPagina)
{
    const QString percorso = Immagine(u"tenuta.png"_s, 256, 128);
    ImpostaMemoriaImmagini(0);
    // Decoded on the first page: its 32768 pixels made and the bytes of its file read; given
    // to the output on the others: its 32768 pixels, never more than decoding it again costs.
    const auto unita = [](qint64 n, qint64 perUnita) { return (n + perUnita - 1) / perUnita; };
    const qint64 decodifica =
        unita(256 * 128, PixelDecodificatiPerUnita) + unita(QFileInfo(percorso).size(), ByteLettiPerUnita);
    const qint64 pixel = 256 * 128 / PixelPerUnita;
    for (int pagina = 1; pagina <= 3; ++pagina) {
        SCOPED_TRACE(pagina);
        ImmaginiNuovaLettura();
        BilancioLavoro bilancio(LavoroPaginaMassimo);
        const qint64 atteso = pagina == 1 ? decodifica : std::min(pixel, decodifica);
        EXPECT_FALSE(LeggiImmagine(percorso).immagine.isNull());
        EXPECT_EQ(bilancio.speso(), atteso);
        // Drawn again on the same page: the output has it already.
        EXPECT_FALSE(LeggiImmagine(percorso).immagine.isNull());
        EXPECT_EQ(bilancio.speso(), atteso);
    }
}

} // namespace
