// A barcode prints the code it was given or says why not: the data digits alone get their check
// digit, a code with its check digit prints only when the digit is right, a UPC-E in its 8-digit
// form is read as such; any other length, a wrong check digit or a letter prints no symbol and is
// said once, naming the code. Read back from the PDF by a barcode reader.
#include "LetturaStampa.h"
#include "MessaggioPagina.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace lettura;

namespace {

struct Caso
{
    const char *tipo, *campo;
    const char *letto; // what a reader decodes from the page; null: no symbol, a message instead
};

// Check digits of the published sample codes: 400638133393 -> 1, 9638507 -> 4, 03600029145 -> 2,
// UPC-E 0 123456 (UPC-A 01234500006) -> 5.
const Caso casi[] = {
    {"EAN13", "400638133393", "EAN-13:4006381333931"},  // data digits
    {"EAN13", "4006381333931", "EAN-13:4006381333931"}, // right check digit
    {"EAN13", "4006381333930", nullptr},                // wrong check digit
    {"EAN13", "40063813339", nullptr},                  // one digit short
    {"EAN13", "40063813339311", nullptr},               // one digit long
    {"EAN13", "40063813339x", nullptr},                 // a letter
    {"EAN8", "9638507", "EAN-8:96385074"},
    {"EAN8", "96385074", "EAN-8:96385074"},
    {"EAN8", "96385071", nullptr},
    {"EAN8", "963850", nullptr},
    {"EAN8", "963850749", nullptr},
    {"EAN8", "963850x", nullptr},
    {"UPC-A", "03600029145", "UPC-A:036000291452"},
    {"UPC-A", "036000291452", "UPC-A:036000291452"},
    {"UPC-A", "036000291453", nullptr},
    {"UPC-A", "0360002914", nullptr},
    {"UPC-A", "0360002914521", nullptr},
    {"UPC-A", "0360002914x", nullptr},
    {"UPC-E", "123456", "UPC-E:01234565"},   // six digits, number system 0
    {"UPC-E", "01234565", "UPC-E:01234565"}, // the 8-digit form: number system, six digits, check
    {"UPC-E", "01234564", nullptr},
    {"UPC-E", "12345", nullptr},
    {"UPC-E", "1234565", nullptr}, // seven digits: neither form
    {"UPC-E", "12345x", nullptr},
};

class CodiceBarreControllo : public ProvaStampa
{
};

TEST_F(CodiceBarreControllo, StampaIlCodiceDatoODiceQualeNo)
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty())
        GTEST_SKIP() << "zbarimg missing";
    // Four columns of six symbols, one case in each cell of 50 x 45 mm.
    QList<std::pair<QString, QString>> comandi;
    int i = 0;
    for (const Caso &c : casi) {
        comandi.append({QStringLiteral("Codice a Barre"),
                        QStringLiteral("|TipoCodice=%1|Campo=%2|x1=%3|y1=%4|Carattere=Barre EAN|Altezza=36|Col=0|"
                                       "Angolo=0|NCar=0|")
                            .arg(QLatin1String(c.tipo), QLatin1String(c.campo))
                            .arg(10 + (i / 6) * 50)
                            .arg(10 + (i % 6) * 45)});
        ++i;
    }
    cls.TipoDocumento(QStringLiteral("Fattura"));
    Registra(comandi);
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    cls.dati().pittoreStampante.end();
    const QImage pagina = PdfComeBitmap(pdf, dir.filePath(QStringLiteral("pagina")), 300);
    ASSERT_FALSE(pagina.isNull());
    const double pxPerMm = 300 / 25.4;

    i = 0;
    int rifiutati = 0;
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.campo);
        const QString file = dir.filePath(QStringLiteral("cella%1.png").arg(i));
        const QRectF cella((5 + (i / 6) * 50) * pxPerMm, (5 + (i % 6) * 45) * pxPerMm, 50 * pxPerMm, 40 * pxPerMm);
        ASSERT_TRUE(pagina.copy(cella.toRect()).save(file));
        ++i;
        QProcess p;
        p.start(zbarimg, {QStringLiteral("-q"), QStringLiteral("-Supca.enable=1"), QStringLiteral("-Supce.enable=1"),
                          file});
        ASSERT_TRUE(p.waitForFinished(-1));
        const QStringList letti =
            QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (c.letto) {
            EXPECT_EQ(letti, QStringList{QLatin1String(c.letto)});
            continue;
        }
        ++rifiutati;
        EXPECT_TRUE(letti.isEmpty()) << letti.join(QLatin1Char(' ')).toStdString();
        // Said once, in the page's one message, naming the object and the code as it was given
        // (the first five refused named there, the others counted).
        int volte = 0;
        for (const auto &m : prompts.messaggi)
            for (const QString &nominato : ComandiNelMessaggio(m.testo))
                if (nominato.contains(QStringLiteral("(Codice a Barre)"))
                    && nominato.contains(QLatin1Char('"') + QLatin1String(c.campo) + QLatin1Char('"')))
                    ++volte;
        EXPECT_EQ(volte, rifiutati <= 5 ? 1 : 0);
    }
    ASSERT_EQ(prompts.messaggi.size(), 1);
    const QString detto = prompts.messaggi.first().testo;
    EXPECT_TRUE(detto.startsWith(IntestazionePagina(1, QStringLiteral("non stampati"), rifiutati))) << detto.toStdString();
    EXPECT_EQ(ComandiNelMessaggio(detto).size(), qMin(rifiutati, 5)) << detto.toStdString();
    if (rifiutati > 5) {
        EXPECT_TRUE(detto.endsWith(QStringLiteral("\n- e altri %1 comandi.").arg(rifiutati - 5))) << detto.toStdString();
    }
}

} // namespace
