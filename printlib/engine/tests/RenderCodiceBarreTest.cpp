// Barcodes drawn by the renderer: printed symbols read back by a barcode reader, digits under
// the bars, the full size whatever the text scale, and the error box for input that is not digits.
#include "EsportaBMP.h"
#include "LetturaStampa.h"
#include "UPCEAN.h"

#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

using namespace lettura;

namespace {

QString Codice(const QString &tipo, const QString &campo, double y, const QString &altro = QString())
{
    // The first occurrence of a key counts: `altro` overrides the defaults after it.
    return QStringLiteral("|TipoCodice=%1|Campo=%2|x1=20|y1=%3|%4Carattere=Barre EAN|Altezza=36|Col=0|Angolo=0|")
        .arg(tipo, campo)
        .arg(y)
        .arg(altro);
}

class RenderCodiceBarre : public ProvaStampa
{
};

TEST_F(RenderCodiceBarre, StampatiELettiDaUnLettoreDiCodici)
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty())
        GTEST_SKIP() << "zbarimg missing";
    const struct
    {
        const char *tipo, *campo;
        double y;
        const char *letto;     // what the reader reports
        const char *leggibile; // the digits printed under and beside the bars
    } simboli[] = {
        {"EAN13", "400638133393", 20, "EAN-13:4006381333931", "4006381333931"},
        {"EAN8", "9638507", 70, "EAN-8:96385074", "96385074"},
        {"UPC-A", "03600029145", 120, "UPC-A:036000291452", "036000291452"},
        {"UPC-E", "123456", 170, "UPC-E:01234565", "01234565"},
    };
    QList<std::pair<QString, QString>> comandi;
    for (const auto &s : simboli)
        comandi.append({QStringLiteral("Codice a Barre"), Codice(QLatin1String(s.tipo), QLatin1String(s.campo), s.y)});
    Registra(comandi);

    // Printed at 36 points whatever the text scale: both prints are the same picture.
    QImage pagine[2];
    const float fattori[2] = {1.0f, 0.8f};
    for (int i = 0; i < 2; ++i) {
        cls.fc = fattori[i];
        QFile::remove(pdf);
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        // The left half of the sheet down to 200 mm, where the symbols are.
        pagine[i] = PdfComeBitmap(pdf, dir.filePath(QStringLiteral("pagina%1").arg(i)), 600, QRect(0, 0, 2400, 4800));
        ASSERT_FALSE(pagine[i].isNull());
    }
    EXPECT_EQ(pagine[0], pagine[1]);

    QProcess p;
    // UPC-A and UPC-E are reported as such, not folded into EAN-13.
    p.start(zbarimg,
            {QStringLiteral("-q"), QStringLiteral("-Supca.enable=1"), QStringLiteral("-Supce.enable=1"),
             dir.filePath(QStringLiteral("pagina1.png"))});
    ASSERT_TRUE(p.waitForFinished(-1));
    QStringList letti = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList attesi;
    for (const auto &s : simboli)
        attesi << QLatin1String(s.letto);
    letti.sort();
    attesi.sort();
    EXPECT_EQ(letti, attesi);

    // The human-readable digits, read left to right in each symbol's band.
    const QList<Parola> parole = ParoleDelPdf(pdf);
    for (const auto &s : simboli) {
        SCOPED_TRACE(s.tipo);
        QList<Parola> banda;
        for (const Parola &w : parole)
            if (w.mm.top() > s.y && w.mm.bottom() < s.y + 16)
                banda << w;
        std::sort(banda.begin(), banda.end(),
                  [](const Parola &a, const Parola &b) { return a.mm.left() < b.mm.left(); });
        QString cifre;
        for (const Parola &w : banda)
            cifre += w.testo;
        EXPECT_EQ(cifre, QLatin1String(s.leggibile));
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

// A sheet of 3 x 8 labels, each with a symbol of every kind in the default barcode face
// ("Barre EAN" 20 points, a module of 0,176 mm), printed to PDF as the host prints a file:
// every bar and space covers whole dots of the output, so a reader decodes all of them from
// the PDF rasterised at 300 dpi, and from the raster of a 203 dpi label printer.
TEST_F(RenderCodiceBarre, FoglioDiEtichetteLettoAllaRisoluzioneDiStampa)
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty())
        GTEST_SKIP() << "zbarimg missing";
    const struct
    {
        const char *tipo, *campo;
        double x, y;
        const char *letto;
    } simboli[] = {
        {"EAN13", "400638133393", 5, 5, "EAN-13:4006381333931"},
        {"EAN8", "9638507", 38, 5, "EAN-8:96385074"},
        {"UPC-A", "03600029145", 5, 20, "UPC-A:036000291452"},
        {"UPC-E", "123456", 38, 20, "UPC-E:01234565"},
    };
    QByteArray file;
    const auto comando = [&file](const QString &tipo, const QString &s) {
        file += (QStringLiteral("OGGETTO  : \r\n") + tipo + QStringLiteral("\r\nSPECIFICA: \r\n") + s
                 + QStringLiteral("\r\n"))
                    .toLatin1();
    };
    comando(QStringLiteral("New Page"), QString());
    for (const auto &s : simboli)
        comando(QStringLiteral("Codice a Barre"),
                QStringLiteral("|TipoCodice=%1|Campo=%2|x1=%3|y1=%4|Carattere=Barre EAN|Altezza=20,00|Col=0|Angolo=0|"
                               "Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|NCar=0|")
                    .arg(QLatin1String(s.tipo), QLatin1String(s.campo))
                    .arg(s.x)
                    .arg(s.y));
    comando(QStringLiteral("Array Etichette"), QStringLiteral("|NX=3|DX=70|NY=8|DY=37|"));
    const QString percorso = dir.filePath(QStringLiteral("etichette.qsz"));
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    cls.Anteprima(true);
    ASSERT_TRUE(cls.ApriDocumento(percorso));

    const struct
    {
        int stampante; // dots per inch of the printer the PDF is drawn for
        int raster;    // and of the raster read
    } prove[] = {{1200, 300}, {203, 203}};
    for (const auto &prova : prove) {
        SCOPED_TRACE(std::to_string(prova.stampante) + " -> " + std::to_string(prova.raster));
        cls.dati().stampante.setResolution(prova.stampante);
        QFile::remove(pdf);
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        const QString base = dir.filePath(QStringLiteral("foglio%1_%2").arg(prova.stampante).arg(prova.raster));
        const QImage pagina = PdfComeBitmap(pdf, base, prova.raster);
        ASSERT_FALSE(pagina.isNull());
        // One picture per label: a reader reports equal symbols of one picture once.
        QStringList etichette;
        const double pxPerMm = prova.raster / 25.4;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 8; ++j) {
                const QString file = base + QStringLiteral("_%1_%2.png").arg(i).arg(j);
                ASSERT_TRUE(pagina.copy(QRectF(i * 70 * pxPerMm, j * 37 * pxPerMm, 70 * pxPerMm, 37 * pxPerMm).toRect())
                                .save(file));
                etichette << file;
            }
        QProcess p;
        p.start(zbarimg,
                QStringList{QStringLiteral("-q"), QStringLiteral("-Supca.enable=1"), QStringLiteral("-Supce.enable=1")}
                    + etichette);
        ASSERT_TRUE(p.waitForFinished(-1));
        const QStringList letti =
            QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const auto &s : simboli)
            EXPECT_EQ(letti.count(QLatin1String(s.letto)), 24) << s.letto;
        EXPECT_EQ(letti.size(), 4 * 24);
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
}

// A field that is not digits (a template's field name, a document's field not filled) shows
// a frame of the symbol's size at its place with the name inside, for every symbology, with
// no box; a code given wrong shows the same frame and is said. The string stays as it was.
TEST_F(RenderCodiceBarre, NonCifreMostranoUnSegnapostoDelSimbolo)
{
    struct Caso
    {
        const char *tipo, *campo, *cifre;
        bool detto; // a code given wrong (it holds digits) is said; in a template a field's name is not
    } casi[] = {
        {"EAN13", "12a456789012", "512345678901", true}, // after a code whose first digit chose a parity pattern
        {"EAN13", "CodiceArticolo", "400638133393", false},
        {"EAN8", "abc", "9638507", false},
        {"UPC-A", "0360002914x", "03600029145", true},
        {"UPC-E", "12-456", "123456", true},
        {"EAN13", " 23", "123000000000", true},
    };
    // In a template, a field's name still to be filled; in a document the value is the code.
    for (const char *tipoDocumento : {"Modello Fattura", "Fattura"})
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(tipoDocumento) + ": " + c.campo);
        cls.TipoDocumento(QLatin1String(tipoDocumento));
        cls.dati().erroriMostrati.clear(); // each case as a document of its own
        const bool detto = c.detto || QLatin1String(tipoDocumento) == QLatin1String("Fattura");
        QString buono = Codice(QLatin1String(c.tipo), QLatin1String(c.cifre), 10);
        const QRect simbolo = Inchiostro(Disegna(QStringLiteral("Codice a Barre"), buono));
        ASSERT_FALSE(simbolo.isNull());

        prompts.messaggi.clear();
        prompts.beeps = 0;
        const QString originale = Codice(QLatin1String(c.tipo), QLatin1String(c.campo), 10);
        QString s = originale;
        const QRect segnaposto = Inchiostro(Disegna(QStringLiteral("Codice a Barre"), s));
        EXPECT_EQ(s, originale);
        EXPECT_EQ(prompts.messaggi.size(), detto ? 1 : 0) << prompts.ultimoTesto().toStdString();
        if (detto) {
            EXPECT_TRUE(prompts.ultimoTesto().startsWith(QStringLiteral("Codice a Barre non stampato: ")));
            EXPECT_TRUE(prompts.ultimoTesto().contains(QLatin1Char('"') + QLatin1String(c.campo) + QLatin1Char('"')));
        }
        // The frame covers the symbol's place: from its anchor, as wide as its bars and digits
        // reach, as high as its em.
        EXPECT_NEAR(segnaposto.left(), 20 * PxPerMm96, 1);
        EXPECT_NEAR(segnaposto.top(), 10 * PxPerMm96, 1);
        EXPECT_NEAR(segnaposto.right(), simbolo.right(), 4);
        EXPECT_NEAR(segnaposto.bottom(), simbolo.bottom(), 4);
    }

    // On paper the name reads inside the frame.
    prompts.messaggi.clear();
    cls.TipoDocumento(QStringLiteral("Modello Fattura"));
    Registra({{QStringLiteral("Codice a Barre"), Codice(QStringLiteral("EAN13"), QStringLiteral("Articolo"), 20)}});
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    const auto nome = Cerca(ParoleDelPdf(pdf), QStringLiteral("<Articolo>"));
    ASSERT_TRUE(nome);
    EXPECT_GT(nome->mm.left(), 21);
    EXPECT_LT(nome->mm.bottom(), 21 + 36 * 25.4 / 72);
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(RenderCodiceBarre, CasiDelDisegno)
{
    const QString ean8 = UPCEAN::CodificaEAN8(QStringLiteral("9638507"));
    // The symbol is the encoded text drawn by the text renderer in the barcode face.
    QString testo = QStringLiteral("|Testo=%1|x1=20|y1=10|Carattere=Barre EAN|Altezza=36|Col=0|").arg(ean8);
    const QImage atteso = Disegna(QStringLiteral("Testo"), testo);
    ASSERT_FALSE(Inchiostro(atteso).isNull());

    struct Caso
    {
        const char *nome;
        QString specifica;
        bool attivo;
        bool comeAtteso; // the same picture as the text renderer's
        bool inchiostro;
        QRgb colore; // a colour that must show; 0 for none in particular
    } casi[] = {
        {"EAN-8", Codice("EAN8", "9638507", 10), true, true, true, 0},
        {"NCar 7 toglie il resto", Codice("EAN8", "96385071234", 10, "NCar=7|"), true, true, true, 0},
        {"con la sua cifra di controllo", Codice("EAN8", "96385074", 10), true, true, true, 0},
        {"selezione: verde", Codice("EAN8", "9638507", 10), false, false, true, qRgb(0, 255, 0)},
        {"colore proprio", Codice("EAN8", "9638507", 10, "Col=255|"), true, false, true, qRgb(255, 0, 0)},
        {"altezza 0", Codice("EAN8", "9638507", 10, "Altezza=0|"), true, false, false, 0},
        {"campo vuoto", Codice("EAN8", "", 10), true, false, false, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QString s = c.specifica;
        const QImage img = Disegna(QStringLiteral("Codice a Barre"), s, c.attivo);
        EXPECT_EQ(s, c.specifica); // never rewritten
        EXPECT_EQ(img == atteso, c.comeAtteso);
        EXPECT_EQ(!Inchiostro(img).isNull(), c.inchiostro);
        if (c.colore) {
            EXPECT_GT(ContaColore(img, c.colore), 100);
        }
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());

    // Without a symbology the field is ordinary text in the chosen face.
    Registra({{QStringLiteral("Codice a Barre"),
               QStringLiteral("|TipoCodice=|Campo=ABC-123|x1=30|y1=40|Carattere=DejaVu Sans|Altezza=12|Col=0|")}});
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    const auto p = Cerca(ParoleDelPdf(pdf), QStringLiteral("ABC-123"));
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->mm.left(), 31, 0.3);
}

// The symbol is as high and as wide in the preview and in a bitmap export as on paper: the
// same barcode printed to PDF and drawn on screen covers the same millimetres, whether it
// comes as a barcode or as a text in the barcode face.
TEST_F(RenderCodiceBarre, AnteprimaEStampaDellaStessaMisura)
{
    const QString ean8 = UPCEAN::CodificaEAN8(QStringLiteral("9638507"));
    Registra({{QStringLiteral("Codice a Barre"), Codice(QStringLiteral("EAN8"), QStringLiteral("9638507"), 20)},
              {QStringLiteral("Testo"),
               QStringLiteral("|Testo=%1|x1=20|y1=80|Carattere=Barre EAN|Altezza=36|Col=0|").arg(ean8)}});
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    cls.dati().pittoreStampante.end();
    constexpr int Dpi = 300;
    const QImage carta = PdfComeBitmap(pdf, dir.filePath(QStringLiteral("carta")), Dpi);
    ASSERT_FALSE(carta.isNull());
    const QImage anteprima = SuBitmap();
    const QImage bmp = ImmaginePagina(cls, 1, QSize(794, 1123), 96.0);
    // Each symbol's ink box in millimetres, in its band of the page.
    const auto misura = [](const QImage &img, double pxPerMm, double daMm, double aMm) {
        const QRect r = Inchiostro(img, QRect(0, int(daMm * pxPerMm), img.width(), int((aMm - daMm) * pxPerMm)));
        return QSizeF(r.width() / pxPerMm, r.height() / pxPerMm);
    };
    for (const auto &[da, a] : {std::pair{10.0, 60.0}, std::pair{70.0, 120.0}}) {
        SCOPED_TRACE(da);
        const QSizeF suCarta = misura(carta, Dpi / 25.4, da, a);
        ASSERT_GT(suCarta.height(), 5.0);
        for (const QImage *img : {&anteprima, &bmp}) {
            const QSizeF aSchermo = misura(*img, PxPerMm96, da, a);
            EXPECT_NEAR(aSchermo.height(), suCarta.height(), 0.5);
            EXPECT_NEAR(aSchermo.width(), suCarta.width(), 0.5);
        }
    }
}

// In a template the field holds the name of the document field the code will come from: the
// page shows its placeholder, without a box or a beep, on screen and on paper. In a document
// the value is the code itself: one without a digit is a code given wrong, said on screen and
// on paper as one with a letter among its digits is.
TEST_F(RenderCodiceBarre, NelModelloIlSegnapostoNelDocumentoIlCodiceSbagliato)
{
    for (const char *campo : {"CodiceArticolo", "ABCDEF", "12AB"})
    for (const char *tipo : {"Modello Fattura", "Fattura", "Documento"}) {
        SCOPED_TRACE(std::string(tipo) + ": " + campo);
        const QString s = Codice(QStringLiteral("EAN13"), QLatin1String(campo), 20);
        const bool modello = QLatin1String(tipo).startsWith(QLatin1String("Modello"));
        const bool detto = !modello || QLatin1String(campo) == QLatin1String("12AB");
        cls.TipoDocumento(QLatin1String(tipo));
        prompts.messaggi.clear();
        Registra({{QStringLiteral("Codice a Barre"), s}});
        EXPECT_FALSE(Inchiostro(SuBitmap()).isNull());
        EXPECT_EQ(prompts.messaggi.size(), detto ? 1 : 0) << prompts.ultimoTesto().toStdString();
        QFile::remove(pdf);
        prompts.messaggi.clear();
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        cls.dati().pittoreStampante.end();
        EXPECT_TRUE(Cerca(ParoleDelPdf(pdf), QLatin1Char('<') + QLatin1String(campo) + QLatin1Char('>')));
        EXPECT_EQ(prompts.messaggi.size(), detto ? 1 : 0) << prompts.ultimoTesto().toStdString();
        if (detto) {
            EXPECT_TRUE(prompts.ultimoTesto().startsWith(QStringLiteral("Codice a Barre non stampato: ")))
                << prompts.ultimoTesto().toStdString();
        }
    }
}

// A fault in a command is shown once for the document on screen, not at every repaint; a
// new document shows it again, and every print reports it.
TEST_F(RenderCodiceBarre, ErroreMostratoUnaVoltaPerDocumento)
{
    const QString s = Codice(QStringLiteral("EAN8"), QStringLiteral("1234567"), 20, QStringLiteral("Altezza=alta|"));
    Registra({{QStringLiteral("Codice a Barre"), s}});
    SuBitmap();
    SuBitmap();
    QString t = s;
    Disegna(QStringLiteral("Codice a Barre"), t);
    EXPECT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.beeps, 1);

    for (int stampa = 1; stampa <= 2; ++stampa) {
        StampaPagine(cls, 1, 1);
        cls.dati().pittoreStampante.end();
        EXPECT_EQ(prompts.messaggi.size(), 1 + stampa);
    }

    Registra({{QStringLiteral("Codice a Barre"), s}});
    SuBitmap();
    SuBitmap();
    EXPECT_EQ(prompts.messaggi.size(), 4);
}

TEST_F(RenderCodiceBarre, RegistrazioneConservaIlComando)
{
    cls.Anteprima(true);
    QString s = Codice(QStringLiteral("UPC-E"), QStringLiteral("123456"), 10);
    const QString originale = s;
    cls.StampaCodBarre(s, true);
    cls.EndDoc();
    EXPECT_EQ(s, originale);
    ASSERT_EQ(cls.dati().Pagina(1).Comandi.size(), 1);
    EXPECT_EQ(cls.dati().Pagina(1).Comandi.first().NomeComando, QStringLiteral("Codice a Barre"));
    EXPECT_EQ(cls.dati().Pagina(1).Comandi.first().StringaComando, originale);
}

} // namespace
