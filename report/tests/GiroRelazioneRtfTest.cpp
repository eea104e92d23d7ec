// The saved report read by a word processor: one document whose texts hold every printable
// character of the code page (and, in the header, characters beyond it), converted to plain
// text by LibreOffice; every line of the report comes back as written, its accented
// letters, its symbols and its numbers in decimal comma.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include "Progetti.h"
#include "TestSupport.h"
#include "core/FormatoProgetto.h"
#include "core/ModOrvantoSL.h"
#include "platform/RichTextBox.h"
#include "platform/RtfWriter.h"
#include "platform/tests/LettereCp1252.h"
#include "report/CapitoliRelazione.h"
#include "report/ComponiRelazione.h"

using namespace ProgettiRelazione;

namespace {

// A line as a text export gives it: no blanks of any kind (the export sets tabs its own
// way), no pictures.
QString Compatta(QString testo)
{
    testo.remove(QRegularExpression(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption));
    testo.remove(RichTextBox::ObjectChar);
    return testo;
}

using GiroRelazioneRtfTest = TestSupport::Sandbox;

TEST_F(GiroRelazioneRtfTest, EveryLineComesBackFromLibreOfficeAsWritten)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (scripts/install-deps.sh)";

    // Every printable letter of the code page, in the texts the report prints, a record's
    // worth each; the letters that begin a new piece go round the whole set.
    const QString lettere = LettereCp1252::Stampabili();
    ModOrvantoSL p = ConNomiLunghi();
    QList<QString *> testi{&p.NomeSezione, &p.NomeAcciaio, &p.DescrVarMedia};
    for (int i = 1; i <= NumPermanenti; ++i)
        testi << &p.DescrPermanenti[i];
    for (int i = 1; i <= NumVarLunga; ++i)
        testi << &p.DescrVarLunga[i];
    const int lunghezza = 60;
    for (qsizetype i = 0; i < testi.size(); ++i)
        *testi[i] = (lettere + lettere).mid((i * lunghezza) % lettere.size(), lunghezza);
    ASSERT_GE(testi.size() * lunghezza, 2 * lettere.size());
    // The header is typed in the program: any character, the code page's and beyond.
    DatiTestata testata = Testata();
    testata.Comune = lettere.left(lettere.size() / 2);
    testata.Provincia = lettere.mid(lettere.size() / 2);
    testata.Oggetto =
        QString::fromUtf8("Carico ≥ 2,5 kN/m² · ρ = 7850 kg/m³ · Ω · 🙂 · “virgolette” — fine");
    testata.Committente = QStringLiteral("{graffe} \\barra\\ \\par \\u8364? ;,|");

    RichTextBox box;
    ComponiRelazione(p, testata, CapitoliRelazione::tutti(), box);
    const QString rtf = percorso(QStringLiteral("relazione.rtf"));
    ASSERT_TRUE(RtfWriter::save(box, rtf));

    QProcess lo;
    lo.start(soffice,
             {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(percorso("lo")).toString(),
              QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
              QStringLiteral("--outdir"), m_dir.path(), rtf});
    ASSERT_TRUE(lo.waitForFinished(180000) && lo.exitStatus() == QProcess::NormalExit && lo.exitCode() == 0)
        << lo.readAllStandardError().toStdString();
    QFile txt(percorso(QStringLiteral("relazione.txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly)) << lo.readAllStandardOutput().toStdString();
    QString letto = QString::fromUtf8(txt.readAll());
    if (letto.startsWith(QChar(0xFEFF)))
        letto.remove(0, 1);

    QStringList righeLette;
    for (const QString &r : letto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r|\f"))))
        if (const QString c = Compatta(r); !c.isEmpty())
            righeLette << c;

    // Each line of the report, in order, is one line of the export.
    qsizetype da = 0;
    int righe = 0;
    for (const RichTextBox::Paragraph &par : box.paragraphs()) {
        QString riga;
        for (const RichTextBox::Run &r : par.runs)
            riga += isSymbolFont(r.format.fontName) ? symbolToUnicode(r.text) : r.text;
        riga = Compatta(riga);
        if (riga.isEmpty())
            continue;
        ++righe;
        const qsizetype trovata = righeLette.indexOf(riga, da);
        EXPECT_GE(trovata, 0) << "not a line of the export: " << riga.toStdString();
        if (trovata >= 0)
            da = trovata + 1;
    }
    EXPECT_GE(righe, 100);

    // And so every letter, the header's others and the numbers of the loads are there.
    const QString tutto = righeLette.join(QString());
    for (const QChar c : Compatta(lettere + testata.Oggetto + testata.Committente))
        EXPECT_TRUE(tutto.contains(c)) << QString(c).toStdString() << " U+" << std::hex << int(c.unicode());
    EXPECT_TRUE(tutto.contains(QStringLiteral("0,10"))) << "a permanent item's 0,1 kN/m²";
}

} // namespace
