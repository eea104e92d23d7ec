// The DXF drawing read back by a real reader (python3-ezdxf): every exported kind with the
// texts a writer must keep and with coordinates at the ends of their domain, as the reader
// sees them; the kinds left out are named.
#include "EsportaDXF.h"
#include "EstraiValore.h"
#include "TestiAndataRitorno.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace andataritorno;

// The system's python3 with ezdxf, or nothing.
QString PythonConEzdxf()
{
    const QStringList candidati = {
        QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")}),
        QStandardPaths::findExecutable(QStringLiteral("python3")),
    };
    for (const QString &candidato : candidati) {
        if (candidato.isEmpty())
            continue;
        QProcess prova;
        prova.start(candidato, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
        if (prova.waitForFinished(60000) && prova.exitStatus() == QProcess::NormalExit && prova.exitCode() == 0)
            return candidato;
    }
    return {};
}

// The entities of the drawing as the reader gives them, one JSON object each, in file order.
QJsonArray LettoDaEzdxf(const QString &python, const QByteArray &dxf)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("disegno.dxf"));
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dxf);
    f.close();
    static const char *script = R"(
import sys, json, ezdxf
doc = ezdxf.readfile(sys.argv[1])
out = []
for e in doc.modelspace():
    t = e.dxftype()
    if t == "TEXT":
        out.append({"t": t, "testo": e.dxf.text, "x": e.dxf.insert[0], "y": e.dxf.insert[1]})
    elif t == "LINE":
        out.append({"t": t, "p": [e.dxf.start[0], e.dxf.start[1], e.dxf.end[0], e.dxf.end[1]]})
    elif t == "CIRCLE":
        out.append({"t": t, "p": [e.dxf.center[0], e.dxf.center[1], e.dxf.radius]})
    elif t == "POLYLINE":
        out.append({"t": t, "p": [c for v in e.vertices for c in (v.dxf.location[0], v.dxf.location[1])],
                    "chiusa": e.is_closed})
    else:
        out.append({"t": t})
print(json.dumps({"errori": len(doc.audit().errors), "entita": out}))
)";
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), percorso});
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    EXPECT_EQ(o.value(QStringLiteral("errori")).toInt(-1), 0);
    return o.value(QStringLiteral("entita")).toArray();
}

std::shared_ptr<ClsPagina> Pagina(const QList<std::pair<QString, QString>> &comandi)
{
    auto p = std::make_shared<ClsPagina>();
    for (const auto &[tipo, s] : comandi)
        p->Comandi.append(ClsComandi(tipo, s));
    return p;
}

// Each text in a one-line text, an extended text and a dimension line: the texts the reader
// finds are the text on one line (control characters as blanks, trailing blanks dropped), the
// extended text's lines, and the dimension's value trimmed.
TEST(DxfAndataRitorno, TestiLettiDaUnLettoreReale)
{
    const QString python = PythonConEzdxf();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 con ezdxf non installato";
    const QString lettere = LettereCp1252();
    const QString appunti = QStringLiteral("Pagina:1 Oggetto:Linea Specifica: Oggetto: Testo Specifica:x1=5 Oggetto:");
    const struct
    {
        const char *caso;
        QString testo;
        QString suUnaRiga;   // the one-line text and the dimension's value
        QStringList righe;   // the extended text
        QString quota;
    } casi[] = {
        {"CR LF", QStringLiteral("Prima riga\r\nSeconda riga"), QStringLiteral("Prima riga  Seconda riga"),
         {QStringLiteral("Prima riga"), QStringLiteral("Seconda riga")}, QStringLiteral("Prima riga  Seconda riga")},
        {"LF", QStringLiteral("a\nb\n"), QStringLiteral("a b"), {QStringLiteral("a"), QStringLiteral("b")},
         QStringLiteral("a b")},
        {"CR", QStringLiteral("\ra\rb"), QStringLiteral(" a b"), {QStringLiteral("a"), QStringLiteral("b")},
         QStringLiteral("a b")},
        {"solo a capo", QStringLiteral("\r\n\r\n"), QString(), {}, QString()},
        {"lettere Windows-1252", lettere, lettere, {lettere}, lettere},
        {"separatori degli appunti", appunti, appunti, {appunti}, appunti},
        {"separatori del file", QStringLiteral("OGGETTO  : Testo\r\nSPECIFICA: \r\nOGGETTO"),
         QStringLiteral("OGGETTO  : Testo  SPECIFICA:   OGGETTO"),
         {QStringLiteral("OGGETTO  : Testo"), QStringLiteral("SPECIFICA:"), QStringLiteral("OGGETTO")},
         QStringLiteral("OGGETTO  : Testo  SPECIFICA:   OGGETTO")},
        {"barre rovesce", QStringLiteral("C:\\nuovi\\r\\\\"), QStringLiteral("C:\\nuovi\\r\\\\"),
         {QStringLiteral("C:\\nuovi\\r\\\\")}, QStringLiteral("C:\\nuovi\\r\\\\")},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const QString coda = QStringLiteral("|x1=20|y1=30|x2=80|y2=30|Altezza=10|Interlinea=5|NCar=0|Angolo=0|");
        const QList<std::shared_ptr<ClsPagina>> pagine = {
            Pagina({{QStringLiteral("Testo"), QStringLiteral("|Testo=") + c.testo + coda}}),
            Pagina({{QStringLiteral("Testo Esteso"), QStringLiteral("|Testo=") + c.testo + coda}}),
            Pagina({{QStringLiteral("Quota"), QStringLiteral("|Quota=") + c.testo + coda}}),
        };
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        QString errore;
        ASSERT_TRUE(ScriviDXF(b, pagine, {190.0, 277.0}, &errore)) << errore.toStdString();
        QStringList testi;
        for (const QJsonValue &e : LettoDaEzdxf(python, b.data()))
            if (e.toObject().value(QStringLiteral("t")).toString() == QLatin1String("TEXT"))
                testi << e.toObject().value(QStringLiteral("testo")).toString();
        QStringList attesi;
        if (!c.suUnaRiga.isEmpty())
            attesi << c.suUnaRiga;
        attesi << c.righe;
        if (!c.quota.isEmpty())
            attesi << c.quota;
        EXPECT_EQ(testi, attesi);
    }
}

// Lines, circles, polylines, surfaces and rectangles with coordinates of 100000 mm either way:
// the reader finds them where the page has them (x from the page's left edge at 10 mm, y up
// from the printable height of 277 mm).
TEST(DxfAndataRitorno, CoordinateAiLimitiLetteDaUnLettoreReale)
{
    const QString python = PythonConEzdxf();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 con ezdxf non installato";
    const QString diagonale = QStringLiteral("x1=-100000|y1=100000|x2=100000|y2=-100000|");
    const QList<std::pair<QString, QString>> comandi = {
        {QStringLiteral("Linea"), QStringLiteral("|") + diagonale},
        {QStringLiteral("Cerchio"), QStringLiteral("|x1=-100000|y1=100000|x2=100000|y2=100000|")},
        {QStringLiteral("Polilinea"), QStringLiteral("|nVert=2|") + diagonale},
        {QStringLiteral("Superficie"),
         QStringLiteral("|nVert=3|") + diagonale + QStringLiteral("x3=100000|y3=100000|")},
        {QStringLiteral("Rettangolo"),
         QStringLiteral("|") + diagonale + QStringLiteral("x3=100000|y3=100000|x4=-100000|y4=-100000|")},
    };
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QString errore;
    ASSERT_TRUE(ScriviDXF(b, {Pagina(comandi)}, {190.0, 277.0}, &errore)) << errore.toStdString();
    const QJsonArray letti = LettoDaEzdxf(python, b.data());
    // The page's frame, then the five objects.
    ASSERT_EQ(letti.size(), 6);
    const auto punti = [&letti](int i) {
        QList<double> p;
        for (const QJsonValue &v : letti.at(i).toObject().value(QStringLiteral("p")).toArray())
            p << v.toDouble();
        return p;
    };
    const QList<double> diag = {-99990, -99723, 100010, 100277};
    EXPECT_EQ(letti.at(1).toObject().value(QStringLiteral("t")).toString(), QStringLiteral("LINE"));
    EXPECT_EQ(punti(1), diag);
    EXPECT_EQ(punti(2), (QList<double>{-99990, -99723, 200000}));
    EXPECT_EQ(punti(3), diag);
    EXPECT_EQ(punti(4), (QList<double>{-99990, -99723, 100010, 100277, 100010, -99723}));
    EXPECT_EQ(punti(5), (QList<double>{-99990, -99723, 100010, 100277, 100010, -99723, -99990, 100277}));
    EXPECT_FALSE(letti.at(3).toObject().value(QStringLiteral("chiusa")).toBool());
    EXPECT_TRUE(letti.at(4).toObject().value(QStringLiteral("chiusa")).toBool());
    EXPECT_TRUE(letti.at(5).toObject().value(QStringLiteral("chiusa")).toBool());
}

// Every kind of the vocabulary: either the drawing holds it or the export names it among the
// kinds left out; none is lost without a word.
TEST(DxfAndataRitorno, OgniTipoEsportatoONominato)
{
    const QStringList esportati = {"Linea", "Cerchio", "Testo", "Testo Esteso", "Polilinea",
                                   "Superficie", "Rettangolo", "Quota"};
    // The page break is no object: nothing to draw, nothing to name. Every other kind is an
    // object the user placed, those that draw nothing on the page (the form's check box and
    // radio button, the rows' settings) among them.
    const QStringList senzaDisegno = {"New Page"};
    for (const QString &tipo : NomiComandi()) {
        SCOPED_TRACE(tipo.toStdString());
        const QList<std::shared_ptr<ClsPagina>> pagine = {
            Pagina({{tipo, QStringLiteral("|Testo=Prova|Quota=1|Campo=Nome|x1=10|y1=10|x2=50|y2=50|x3=10|y3=50|"
                                          "x4=50|y4=10|nVert=2|Altezza=10|")}})};
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(ScriviDXF(b, pagine, {190.0, 277.0}));
        // The page's frame is one polyline: anything beyond it is the object.
        const bool scritto = b.data().count("\r\nPOLYLINE\r\n") > 1 || b.data().contains("\r\nLINE\r\n")
            || b.data().contains("\r\nCIRCLE\r\n") || b.data().contains("\r\nTEXT\r\n");
        const bool nominato = TipiNonEsportati(pagine).contains({tipo, 1});
        if (esportati.contains(tipo)) {
            EXPECT_TRUE(scritto);
            EXPECT_FALSE(nominato);
        } else if (senzaDisegno.contains(tipo)) {
            EXPECT_FALSE(scritto);
            EXPECT_FALSE(nominato);
        } else {
            EXPECT_FALSE(scritto);
            EXPECT_TRUE(nominato);
        }
    }
}

} // namespace
