// What quadrel-host says on its error stream: a loop of links named as the file to open is
// said as what it is, as it is when named as the PDF to write; a message quoting a command of
// thousands of characters is cut where a window's box cuts it, not written whole.
#include "AvvioOspite.h"
#include "OspiteInProcesso.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString Anello = u"è un collegamento che rimanda a se stesso"_s;

TEST(AvvisiOspite, UnAnelloDiCollegamentiEDettoPerQuelloCheE)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::link(dir.filePath(u"se.QSZ"_s), dir.filePath(u"se.QSZ"_s)));
    ASSERT_TRUE(QFile::link(dir.filePath(u"b.QSZ"_s), dir.filePath(u"a.QSZ"_s)));
    ASSERT_TRUE(QFile::link(dir.filePath(u"a.QSZ"_s), dir.filePath(u"b.QSZ"_s)));
    ASSERT_TRUE(QFile::link(dir.filePath(u"se.pdf"_s), dir.filePath(u"se.pdf"_s)));
    ScriviFile(dir.filePath(u"doc.QSZ"_s), "OGGETTO  : \r\nLinea\r\nSPECIFICA: \r\n|x1=1|y1=1|x2=9|y2=9|\r\n");
    const struct
    {
        const char *caso;
        QStringList argomenti;
    } casi[] = {
        {"un collegamento a se stesso da aprire", {dir.filePath(u"se.QSZ"_s)}},
        {"un anello di due da aprire", {dir.filePath(u"a.QSZ"_s)}},
        {"un collegamento a se stesso da aprire e stampare",
         {u"--pdf"_s, dir.filePath(u"uscita.pdf"_s), dir.filePath(u"se.QSZ"_s)}},
        {"un collegamento a se stesso su cui stampare", {u"--pdf"_s, dir.filePath(u"se.pdf"_s), dir.filePath(u"doc.QSZ"_s)}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const EsitoOspite e = EseguiOspite(dir, c.argomenti);
        EXPECT_EQ(e.uscita, 1) << e.errori.toStdString();
        EXPECT_TRUE(e.errori.contains(Anello)) << e.errori.toStdString();
        EXPECT_FALSE(e.errori.contains(u"non esiste"_s)) << e.errori.toStdString();
    }
}

// A page over the work a page may draw names its largest command: a text of 8,000 characters
// is quoted cut, on lines no longer than a box shows, with "…" where it is cut.
TEST(AvvisiOspite, IlComandoCitatoETagliatoComeNelRiquadro)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray lungo(8000, 'x');
    QByteArray documento;
    for (int i = 0; i < 40; ++i)
        documento += "OGGETTO  : \r\nTesto\r\nSPECIFICA: \r\n|Testo=" + lungo
            + "|x1=10|y1=10|Carattere=DejaVu Sans|Altezza=1|Col=0|\r\n";
    ScriviFile(dir.filePath(u"lungo.QSZ"_s), documento);
    const EsitoOspite e = EseguiOspite(dir, {u"--pdf"_s, dir.filePath(u"uscita.pdf"_s), dir.filePath(u"lungo.QSZ"_s)});
    EXPECT_NE(e.uscita, 0);
    EXPECT_TRUE(e.errori.contains(u"Pagina 1 non disegnata"_s)) << e.errori.left(2000).toStdString();
    EXPECT_TRUE(e.errori.contains(QChar(0x2026))) << e.errori.left(2000).toStdString();
    EXPECT_FALSE(e.errori.contains(QString::fromLatin1(QByteArray(CaratteriRigaFlusso, 'x'))));
    for (const QString &riga : e.errori.split(u'\n'))
        EXPECT_LE(riga.size(), CaratteriRigaFlusso + 40) << riga.left(80).toStdString();
}

// Cut where a box would cut it: each line to its room, the whole to its lines.
TEST(AvvisiOspite, TestoSulFlusso)
{
    const QString ellissi(QChar(0x2026));
    const QString corto = u"Una riga.\nUn'altra."_s;
    EXPECT_EQ(TestoSulFlusso(corto), corto);
    const QString riga(CaratteriRigaFlusso, u'a');
    EXPECT_EQ(TestoSulFlusso(riga), riga);
    EXPECT_EQ(TestoSulFlusso(riga + u'b'), QString(CaratteriRigaFlusso - 1, u'a') + ellissi);
    QStringList molte;
    for (int i = 0; i < RigheFlusso + 5; ++i)
        molte << QString::number(i);
    const QStringList tagliate = TestoSulFlusso(molte.join(u'\n')).split(u'\n');
    EXPECT_EQ(tagliate.size(), RigheFlusso);
    EXPECT_EQ(tagliate.last(), ellissi);
    EXPECT_EQ(tagliate.first(), u"0"_s);
}

} // namespace
