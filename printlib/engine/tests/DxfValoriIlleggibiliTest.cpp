// "Crea DXF" is not stopped by one value: for each kind the drawing writes and each key of it, a
// value that does not read, a value beyond its limits or a key left out leaves every other entity
// of the page written, the export told once, never an error out to the caller. The files are read
// back by a real reader (python3-ezdxf).
#include "CampiStringa.h"
#include "EsportaDXF.h"
#include "LimitiValori.h"
#include "NomiComandi.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"
#include "platform/ShellOpen.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// A command of each kind the drawing writes, holding every key its renderer reads.
const std::map<QString, QString> &Completi()
{
    static const QString stile = u"Carattere=DejaVu Sans|Altezza=9|Col=255|Angolo=0|Grassetto=False|"
                                 u"Sottolineato=False|Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|"_s;
    static const std::map<QString, QString> c = {
        {u"Linea"_s, u"|x1=20|y1=30|x2=80|y2=40|Col=255|TipoCont=1|SpesCont=0,5|"_s},
        {u"Cerchio"_s, u"|x1=40|y1=40|x2=55|y2=45|Col=255|Campitura=7|ColCamp=255|TipoCont=3|SpesCont=0,6|"_s},
        {u"Rettangolo"_s, u"|x1=10|y1=10|x2=70|y2=10|x3=70|y3=40|x4=10|y4=40|Col=0|Campitura=6|ColCamp=255|"
                          u"TipoCont=0|SpesCont=0,3|"_s},
        {u"Polilinea"_s, u"|nVert=3|x1=10|y1=10|x2=50|y2=10|x3=50|y3=40|Col=255|TipoCont=1|SpesCont=0,3|"_s},
        {u"Superficie"_s, u"|nVert=3|x1=10|y1=10|x2=60|y2=15|x3=30|y3=50|Col=0|Campitura=6|ColCamp=12632256|"
                          u"TipoCont=0|SpesCont=0,2|"_s},
        {u"Testo"_s, u"|Testo=Trave IPE 200|x1=10|y1=20|"_s + stile + u"SpaceCar=0|NCar=0|"_s},
        {u"Testo Esteso"_s, u"|Testo=Nota sulla trave\r\nseconda riga|x1=10|y1=20|Interlinea=5|NCar=40|"_s + stile
                                + u"SpaceCar=0|"_s},
        {u"Quota"_s, u"|Quota=15,00|x1=10|y1=60|x2=70|y2=60|Altezza=8|AngoloQuota=0|Carattere=DejaVu Sans|"
                     u"Simbolo=Frecce|DimSimbolo=2|ColLinea=255|Col=0|TipoCont=1|NCar=0|"_s},
    };
    return c;
}

using campistringa::Chiavi;
using campistringa::ConValore;

QString PythonConEzdxf()
{
    for (const QString &candidato : {QStandardPaths::findExecutable(u"python3"_s, {u"/usr/bin"_s}),
                                     QStandardPaths::findExecutable(u"python3"_s)}) {
        if (candidato.isEmpty())
            continue;
        QProcess prova;
        prova.start(candidato, {u"-c"_s, u"import ezdxf"_s});
        if (prova.waitForFinished(60000) && prova.exitStatus() == QProcess::NormalExit && prova.exitCode() == 0)
            return candidato;
    }
    return {};
}

// For each file: the reader's audit errors, its lines and its circles (x, y, x, y / x, y, r).
QJsonArray LettiDaEzdxf(const QString &python, const QStringList &file)
{
    static const char *script = R"(
import sys, json, ezdxf
out = []
for f in sys.argv[1:]:
    doc = ezdxf.readfile(f)
    linee = [[e.dxf.start[0], e.dxf.start[1], e.dxf.end[0], e.dxf.end[1]] for e in doc.modelspace() if e.dxftype() == "LINE"]
    cerchi = [[e.dxf.center[0], e.dxf.center[1], e.dxf.radius] for e in doc.modelspace() if e.dxftype() == "CIRCLE"]
    out.append({"errori": len(doc.audit().errors), "linee": linee, "cerchi": cerchi})
print(json.dumps(out))
)";
    QProcess p;
    p.start(python, QStringList{u"-c"_s, QString::fromUtf8(script)} + file);
    EXPECT_TRUE(p.waitForFinished(300000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

bool Vicini(double a, double b)
{
    return std::abs(a - b) < 1e-3;
}

TEST(DxfValoriIlleggibili, OgniAltraEntitaScrittaDettoUnaVolta)
{
    const QString python = PythonConEzdxf();
    // The kinds the drawing writes, as the program lists them: every kind of the vocabulary but
    // those it names as left out, and the page break, which is no object.
    QStringList scritti;
    for (const QString &tipo : NomiComandi()) {
        auto p = std::make_shared<ClsPagina>();
        p->Comandi.append(ClsComandi(tipo, u"|x1=1|"_s));
        if (tipo != u"New Page"_s && TipiNonEsportati({p}).isEmpty())
            scritti << tipo;
    }
    QStringList conCasi;
    for (const auto &[tipo, s] : Completi())
        conCasi << tipo;
    scritti.sort();
    EXPECT_EQ(scritti, conCasi);

    struct Caso
    {
        QString traccia;
        QString file;
    };
    QList<Caso> casi;
    QTemporaryDir cartella;
    ScriptedPrompts prompts;
    ScriptedShellOpen shell;
    Prompts::setInstance(&prompts);
    ShellOpen::setInstance(&shell);
    // Before and after the command looked at, entities every case must find written.
    const QString prima = u"|x1=1|y1=2|x2=3|y2=6|Col=0|"_s, dopo = u"|x1=100|y1=100|x2=103|y2=104|Col=0|"_s;
    for (const auto &[tipo, completo] : Completi()) {
        const QStringList chiavi = Chiavi(completo);
        // Every measure key the renderer reads is among the keys of the case.
        for (const QString &k : ChiaviMisura(tipo))
            EXPECT_TRUE(chiavi.contains(k)) << tipo.toStdString() << " " << k.toStdString();
        for (const QString &chiave : chiavi)
            for (const QString &valore : {u"molta"_s, u"9999999"_s, QString()}) {
                const QString s = ConValore(completo, chiave, valore);
                const QString traccia = tipo + u": "_s + s;
                SCOPED_TRACE(traccia.toStdString());
                clsModStampa cls;
                cls.Anteprima(true);
                cls.AggiungiClasseComando(u"Linea"_s, prima);
                cls.AggiungiClasseComando(tipo, s);
                cls.AggiungiClasseComando(u"Cerchio"_s, dopo);
                const QString percorso = cartella.filePath(u"caso%1.dxf"_s.arg(casi.size()));
                prompts.messaggi.clear();
                prompts.nomeFile(percorso);
                prompts.rispondi(Risposta::No);
                try {
                    cls.CreaDXF();
                } catch (const std::exception &e) {
                    ADD_FAILURE() << "errore fuori da Crea DXF: " << e.what();
                    continue;
                }
                // The export ends with its question; before it, at most one box tells of the value.
                ASSERT_FALSE(prompts.messaggi.isEmpty());
                EXPECT_EQ(prompts.messaggi.last().titolo, u"Crea DXF"_s) << prompts.ultimoTesto().toStdString();
                EXPECT_LE(prompts.messaggi.size(), 2);
                ASSERT_TRUE(QFile::exists(percorso));
                casi.append({traccia, percorso});
            }
    }
    Prompts::setInstance(nullptr);
    ShellOpen::setInstance(nullptr);
    ASSERT_GT(casi.size(), 200);
    if (python.isEmpty())
        GTEST_SKIP() << "python3 con ezdxf non installato";
    QStringList file;
    for (const Caso &c : casi)
        file << c.file;
    const QJsonArray letti = LettiDaEzdxf(python, file);
    ASSERT_EQ(letti.size(), casi.size());
    for (qsizetype i = 0; i < casi.size(); ++i) {
        SCOPED_TRACE(casi.at(i).traccia.toStdString());
        const QJsonObject o = letti.at(i).toObject();
        EXPECT_EQ(o.value(u"errori"_s).toInt(-1), 0);
        // The line before it: x from 1 to 3 mm of the page (10 mm to the right), 4 mm downwards.
        bool linea = false;
        for (const QJsonValue &l : o.value(u"linee"_s).toArray()) {
            const QJsonArray p = l.toArray();
            linea = linea || (Vicini(p[0].toDouble(), 11) && Vicini(p[2].toDouble(), 13)
                              && Vicini(p[1].toDouble() - p[3].toDouble(), 4));
        }
        EXPECT_TRUE(linea);
        // The circle after it: centre at 100 mm (110 in the drawing), radius 5.
        bool cerchio = false;
        for (const QJsonValue &c : o.value(u"cerchi"_s).toArray()) {
            const QJsonArray p = c.toArray();
            cerchio = cerchio || (Vicini(p[0].toDouble(), 110) && Vicini(p[2].toDouble(), 5));
        }
        EXPECT_TRUE(cerchio);
    }
}

} // namespace
