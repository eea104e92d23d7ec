// The texts of the CAD drawing file, read back by a reader of their own (Python, with
// ezdxf's geometry): at every inclination the window admits, with every option that adds
// or moves a label, each label is written once and its box meets no line, no circle and
// no other text; the wall's labels stand on their shelves.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "detail/AiutiDisegno.h"
#include "detail/DisegnoParticolare.h"
#include "detail/EsportaParticolare.h"

namespace {

// The system's python3 first: the packaged ezdxf is installed for it.
QString PythonConEzdxf()
{
    for (const QString &candidato :
         {QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")}),
          QStandardPaths::findExecutable(QStringLiteral("python3"))}) {
        if (candidato.isEmpty())
            continue;
        QProcess prova;
        prova.start(candidato, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
        if (prova.waitForFinished(-1) && prova.exitStatus() == QProcess::NormalExit && prova.exitCode() == 0)
            return candidato;
    }
    return {};
}

struct Caso
{
    QString nome;
    OpzioniPartBord opzioni;
    QStringList attese; // every text of the file, each once
};

struct Esito
{
    QStringList testi;
    QStringList problemi; // TOCCA and COPRE lines
    QStringList sospesi;  // level texts with no shelf under them
};

// Exports every case, reads the files back with the reader, and gives its report per case.
QList<Esito> Leggi(const QString &python, const QList<Caso> &casi, QTemporaryDir &cartella)
{
    QStringList file;
    for (qsizetype k = 0; k < casi.size(); ++k) {
        const QString percorso = cartella.filePath(QStringLiteral("caso%1.txt").arg(k));
        GeneratoreCasuale caso(7);
        QString errore;
        EXPECT_TRUE(SalvaParticolareCad(percorso, LeggiIngresso(casi[k].opzioni), caso, &errore))
            << casi[k].nome.toStdString() << ": " << errore.toStdString();
        file << percorso;
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    p.setProcessEnvironment(env);
    p.start(python, QStringList{QStringLiteral(TEST_DATA_DIR "/../etichette_cad.py")} + file);
    EXPECT_TRUE(p.waitForFinished(-1));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QMap<QString, Esito> perFile;
    QString corrente;
    for (const QString &riga : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString chiave = riga.section(QLatin1Char(' '), 0, 0);
        const QString valore = riga.section(QLatin1Char(' '), 1);
        if (chiave == QLatin1String("FILE"))
            corrente = valore;
        else if (chiave == QLatin1String("TESTO"))
            perFile[corrente].testi << valore;
        else if (chiave == QLatin1String("SOSPESO"))
            perFile[corrente].sospesi << valore;
        else if (!chiave.isEmpty())
            perFile[corrente].problemi << riga;
    }
    QList<Esito> esiti;
    for (const QString &f : std::as_const(file))
        esiti << perFile.value(f);
    return esiti;
}

void Controlla(const QList<Caso> &casi, const QList<Esito> &esiti, const QTemporaryDir &cartella)
{
    ASSERT_EQ(esiti.size(), casi.size());
    for (qsizetype k = 0; k < casi.size(); ++k) {
        SCOPED_TRACE(casi[k].nome.toStdString() + " ("
                     + cartella.filePath(QStringLiteral("caso%1.txt").arg(k)).toStdString() + ")");
        QStringList testi = esiti[k].testi, attese = casi[k].attese;
        testi.sort();
        attese.sort();
        EXPECT_EQ(testi, attese);
        EXPECT_TRUE(esiti[k].problemi.isEmpty()) << esiti[k].problemi.join(QLatin1Char('\n')).toStdString();
        // The labels of the ring beam's and the wall's leaders stand on their own shelves,
        // beside the gutter and the canopy too.
        for (const QString &sospeso : esiti[k].sospesi)
            EXPECT_FALSE(sospeso.startsWith(QLatin1String("Cordolo")) || sospeso.startsWith(QLatin1String("Muratura")))
                << sospeso.toStdString() << " stands on no shelf";
    }
}

// The window's defaults (IPE 200, spacing 50, wall 30, ring beam 30) with the legend, a
// gutter of 15 x 15 and a canopy of 30 when asked.
OpzioniPartBord Opzioni(int muro, int gradi)
{
    OpzioniPartBord o;
    o.tipoMuro = muro;
    o.tipoProfilo = 1;
    o.inclinazione = QString::number(gradi);
    o.legenda = true;
    o.baseGrondaia = o.altezzaGrondaia = QStringLiteral("15");
    o.pensilina = QStringLiteral("30");
    return o;
}

// Every inclination the window admits, from its steepest downward (above -90) to its
// largest (70), every 5 degrees; the issue's -20 among them.
QList<int> Inclinazioni()
{
    QList<int> gradi = {-89};
    for (int g = -85; g <= 70; g += 5)
        gradi << g;
    return gradi;
}

// One row per inclination, every combination of the options in each.
class EtichetteCadInclinazione : public testing::TestWithParam<int>
{
};

TEST_P(EtichetteCadInclinazione, EveryLabelOnceAndClearWithEveryOption)
{
    const QString python = PythonConEzdxf();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 con ezdxf non installato";
    // The options that add a label or move the drawing under the labels, in every
    // combination (the plasters are on in the table of wall types).
    const struct
    {
        const char *nome;
        bool OpzioniPartBord::*opzione;
    } opzioni[] = {
        {"Grondaia", &OpzioniPartBord::grondaia},
        {"Pensilina", &OpzioniPartBord::conPensilina},
        {"Tegole", &OpzioniPartBord::tegole},
        {"Impermeabilizzante", &OpzioniPartBord::impermeabilizzante},
    };
    const qsizetype n = std::size(opzioni);
    QList<Caso> casi;
    {
        const int gradi = GetParam();
        // every subset of the options
        for (int maschera = 0; maschera < (1 << n); ++maschera) {
            Caso c;
            c.opzioni = Opzioni(TipoMuro::Forati, gradi);
            c.nome = QStringLiteral("%1 gradi").arg(gradi);
            for (qsizetype k = 0; k < n; ++k) {
                if (maschera & (1 << k)) {
                    c.opzioni.*(opzioni[k].opzione) = true;
                    c.nome += QStringLiteral(", ") + QString::fromLatin1(opzioni[k].nome);
                }
            }
            c.attese = {QStringLiteral("Profili IPE200"),
                        QStringLiteral("i = cm. 50"),
                        QStringLiteral("Cordolo c.a. 30x30"),
                        QStringLiteral("Muratura in Forati"),
                        QStringLiteral("B=cm.30"),
                        QStringLiteral("PARTICOLARE COSTRUTTIVO DI BORDO")};
            if (c.opzioni.tegole)
                c.attese << QStringLiteral("Tegole");
            if (c.opzioni.impermeabilizzante)
                c.attese << QStringLiteral("Impermeabilizzante");
            casi << c;
        }
    }
    QTemporaryDir cartella;
    const QList<Esito> esiti = Leggi(python, casi, cartella);
    Controlla(casi, esiti, cartella);
    cartella.setAutoRemove(!HasFailure()); // a failing case's drawing is kept for viewing
}

INSTANTIATE_TEST_SUITE_P(EtichetteCad, EtichetteCadInclinazione, testing::ValuesIn(Inclinazioni()),
                         [](const testing::TestParamInfo<int> &riga) {
                             return (riga.param < 0 ? "meno" : "") + std::to_string(std::abs(riga.param)) + "gradi";
                         });

// Every wall type of the window's list, with every option on, at the limits and at -20
// and 0 degrees: the wall's labels are as the type asks and clear.
TEST(EtichetteCad, EveryWallTypeHasItsLabelsClear)
{
    const QString python = PythonConEzdxf();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 con ezdxf non installato";
    // The wall's labels by the entry's text: ring beam, wall, thickness.
    const QMap<QString, QStringList> perMuro = {
        {QStringLiteral("Non disegnare"), {}},
        {QStringLiteral("Vuoto"), {"Cordolo c.a. 30x30", "Muratura", "B=cm.30"}},
        {QStringLiteral("Mattoni"), {"Cordolo c.a. 30x30", "Muratura in Mattoni", "B=cm.30"}},
        {QStringLiteral("Blocchi"), {"Cordolo c.a. 30x30", "Muratura in Blocchi", "B=cm.30"}},
        {QStringLiteral("Forati"), {"Cordolo c.a. 30x30", "Muratura in Forati", "B=cm.30"}},
        {QStringLiteral("Pietrame"), {"Cordolo c.a. 30x30", "Muratura in Pietrame", "B=cm.30"}},
        {QStringLiteral("Linee con cordolo"), {"Cordolo c.a. 30x30", "Muratura", "B=cm.30"}},
        {QStringLiteral("Linee senza cordolo"), {"Muratura", "B=cm.30"}},
    };
    QList<Caso> casi;
    for (qsizetype muro = 0; muro < VociTipoMuro().size(); ++muro) {
        const QString voce = VociTipoMuro()[muro];
        ASSERT_TRUE(perMuro.contains(voce)) << voce.toStdString();
        for (const int gradi : {-89, -20, 0, 70}) {
            Caso c;
            c.nome = QStringLiteral("%1, %2 gradi").arg(voce).arg(gradi);
            c.opzioni = Opzioni(int(muro), gradi);
            c.opzioni.grondaia = c.opzioni.conPensilina = c.opzioni.tegole = c.opzioni.impermeabilizzante =
                c.opzioni.intonacoInterno = c.opzioni.intonacoEsterno = true;
            ApplicaTipoMuro(c.opzioni);
            c.attese = QStringList{QStringLiteral("Profili IPE200"), QStringLiteral("i = cm. 50"),
                                   QStringLiteral("Impermeabilizzante"), QStringLiteral("Tegole"),
                                   QStringLiteral("PARTICOLARE COSTRUTTIVO DI BORDO")}
                + perMuro.value(voce);
            casi << c;
        }
    }
    QTemporaryDir cartella;
    const QList<Esito> esiti = Leggi(python, casi, cartella);
    Controlla(casi, esiti, cartella);
    cartella.setAutoRemove(!HasFailure());
}

} // namespace
