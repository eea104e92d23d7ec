// The CAD drawing file both ways over generated content: records written by the program's
// writer and read back by the independent reader of the drawing tests (Python): every
// printable character of the code page in the texts, blanks at their ends, a text that reads
// as a record's name, an empty one; coordinates, radii, heights and angles at large and
// small magnitudes of both signs, each read back as written to the single precision the
// file holds.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <array>
#include <algorithm>
#include <cmath>

#include "TestSupport.h"
#include "detail/FileDisegnoCad.h"
#include "platform/tests/LettereCp1252.h"

namespace {

// The system's python3 first: the packaged ezdxf, which the reader's module loads, is
// installed for it.
QString PythonConEzdxf()
{
    for (const QString &candidato :
         {QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")}),
          QStandardPaths::findExecutable(QStringLiteral("python3"))}) {
        if (candidato.isEmpty())
            continue;
        QProcess prova;
        prova.start(candidato, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
        if (prova.waitForFinished(60000) && prova.exitStatus() == QProcess::NormalExit && prova.exitCode() == 0)
            return candidato;
    }
    return {};
}

// Whether `letto` is `scritto` as a single with 7 significant digits holds it.
bool Uguale(double letto, double scritto)
{
    return std::abs(letto - scritto) <= 1e-6 * std::max(1.0, std::abs(scritto)) + 1e-12;
}

using GiroFileCadTest = TestSupport::Sandbox;

TEST_F(GiroFileCadTest, WhatTheWriterWritesTheReaderReadsBack)
{
    const QString python = PythonConEzdxf();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 with ezdxf is not installed (scripts/install-deps.sh)";

    // Magnitudes of the drawing's coordinates, in its units (the file holds tenths of them).
    const double coordinate[] = {0, 1, -1, 0.001, -0.0015, 12.5, -37.25, 1234.567, -98765.43, 1e6, -1e6, 3.3};
    // The nine values of a text; the sixth is its height in points, the seventh its angle.
    const std::array<float, 9> valoriTesto[] = {
        {1, 2, 3, 4, 5, 10, 0, 8, 9},         {0, 0, 0, 0, 0, 7.5f, -89.5f, 0, 0}, {1, 1, 1, 1, 1, 72, 359.99f, 1, 1},
        {0, 0, 0, 0, 0, 0.1f, -0.001f, 0, 0}, {0, 0, 0, 0, 0, 12.25f, 45, 0, 0},
    };
    const QString lettere = LettereCp1252::Stampabili();
    QStringList testi;
    for (qsizetype da = 0; da < lettere.size(); da += 40)
        testi << lettere.mid(da, 40);
    testi << QStringLiteral("  blank ai lati  ") << QStringLiteral("Linea") << QString()
          << QStringLiteral("con\tTAB;a,b|c\"d'e") << QStringLiteral("15");
    const QStringList caratteri = {QStringLiteral("Courier New"), QStringLiteral("Arial"),
                                   QStringLiteral("Times New Roman")};

    struct Linea
    {
        double x1, y1, x2, y2;
    };
    struct Cerchio
    {
        double x, y, r;
    };
    struct Testo
    {
        double x, y;
        std::array<float, 9> valori;
        QString carattere, testo;
    };
    QList<Linea> linee;
    QList<Cerchio> cerchi;
    QList<Testo> scritti;
    const int n = int(std::size(coordinate));
    for (int i = 0; i < n; ++i)
        linee.append({coordinate[i], coordinate[(i + 1) % n], coordinate[(i + 5) % n], coordinate[(i + 7) % n]});
    for (int i = 0; i < n; ++i)
        cerchi.append({coordinate[(i + 3) % n], coordinate[i], std::abs(coordinate[(i + 2) % n])});
    for (qsizetype i = 0; i < testi.size(); ++i)
        scritti.append({coordinate[i % n], coordinate[(i + 4) % n], valoriTesto[i % std::size(valoriTesto)],
                        caratteri[i % caratteri.size()], testi[i]});

    const QString file = percorso(QStringLiteral("giro.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        FileDisegnoCad cad(f);
        cad.intestazione();
        for (const Linea &l : linee)
            cad.dislineacad(l.x1, l.y1, l.x2, l.y2);
        for (qsizetype i = 0; i < cerchi.size(); ++i) {
            if (i % 2)
                cad.discerchiocad(cerchi[i].x, cerchi[i].y, cerchi[i].r);
            else
                cad.discerchiopienocad(cerchi[i].x, cerchi[i].y, cerchi[i].r);
        }
        for (const Testo &t : scritti)
            cad.scrivitestocad(t.x, t.y, t.valori, t.carattere, t.testo);
        ASSERT_TRUE(cad.ok()) << cad.errore().toStdString();
    }

    QProcess p;
    p.start(python,
            {QStringLiteral("-c"),
             QStringLiteral("import json, sys\n"
                            "sys.path.insert(0, sys.argv[1])\n"
                            "import etichette_cad\n"
                            "linee, cerchi, testi = etichette_cad.leggi(sys.argv[2])\n"
                            "print(json.dumps({'linee': linee, 'cerchi': cerchi, 'testi': testi}))\n"),
             QStringLiteral(TEST_DATA_DIR "/.."), file});
    ASSERT_TRUE(p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        << p.readAllStandardError().toStdString();
    const QJsonObject letto = QJsonDocument::fromJson(p.readAllStandardOutput()).object();

    // Coordinates and radii in tenths, as the file holds them.
    const QJsonArray lineeLette = letto.value(QStringLiteral("linee")).toArray();
    ASSERT_EQ(lineeLette.size(), linee.size());
    for (qsizetype i = 0; i < linee.size(); ++i) {
        const QJsonArray a = lineeLette[i].toArray()[0].toArray(), b = lineeLette[i].toArray()[1].toArray();
        const Linea &l = linee[i];
        EXPECT_TRUE(Uguale(a[0].toDouble(), l.x1 / 10) && Uguale(a[1].toDouble(), l.y1 / 10)
                    && Uguale(b[0].toDouble(), l.x2 / 10) && Uguale(b[1].toDouble(), l.y2 / 10))
            << "line " << i << ": " << QJsonDocument(lineeLette[i].toArray()).toJson().toStdString();
    }
    const QJsonArray cerchiLetti = letto.value(QStringLiteral("cerchi")).toArray();
    ASSERT_EQ(cerchiLetti.size(), cerchi.size());
    for (qsizetype i = 0; i < cerchi.size(); ++i) {
        const QJsonArray centro = cerchiLetti[i].toArray()[0].toArray();
        const Cerchio &c = cerchi[i];
        EXPECT_TRUE(Uguale(centro[0].toDouble(), c.x / 10) && Uguale(centro[1].toDouble(), c.y / 10)) << "circle " << i;
        // The reader takes the radius from the point on the circle the record holds.
        EXPECT_NEAR(cerchiLetti[i].toArray()[1].toDouble(), c.r / 10,
                    2e-6 * std::max({1.0, std::abs(c.x / 10), c.r / 10}))
            << "circle " << i;
    }
    const QJsonArray testiLetti = letto.value(QStringLiteral("testi")).toArray();
    ASSERT_EQ(testiLetti.size(), scritti.size());
    for (qsizetype i = 0; i < scritti.size(); ++i) {
        const QJsonObject t = testiLetti[i].toObject();
        const Testo &s = scritti[i];
        SCOPED_TRACE(s.testo.toStdString());
        EXPECT_EQ(t.value(QStringLiteral("testo")).toString().toStdString(), s.testo.toStdString());
        EXPECT_EQ(t.value(QStringLiteral("carattere")).toString(), s.carattere);
        const QJsonArray punto = t.value(QStringLiteral("punto")).toArray();
        EXPECT_TRUE(Uguale(punto[0].toDouble(), s.x / 10) && Uguale(punto[1].toDouble(), s.y / 10));
        EXPECT_TRUE(Uguale(t.value(QStringLiteral("altezza")).toDouble(), s.valori[5]));
        EXPECT_TRUE(Uguale(t.value(QStringLiteral("angolo")).toDouble(), s.valori[6]));
    }
}

} // namespace
