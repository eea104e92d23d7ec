// The saved report as a word processor prints it: converted to PDF by LibreOffice and read
// back as text, every line of the report stays one line of the page, on A4 paper, at the
// report's own sizes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "Progetti.h"
#include "TestSupport.h"
#include "core/ModOrvantoSL.h"
#include "platform/RichTextBox.h"
#include "platform/RtfWriter.h"
#include "report/ComponiRelazione.h"

using namespace ProgettiRelazione;

namespace {

// A line as a reader shows it: Symbol-font letters as the Greek letters, no blanks at all
// (a PDF reader spaces the columns its own way), no pictures.
QString Compatta(QString testo)
{
    testo.remove(QRegularExpression(QStringLiteral("\\s")));
    testo.remove(RichTextBox::ObjectChar);
    return testo;
}

QStringList RigheScritte(const RichTextBox &box)
{
    QStringList righe;
    for (const RichTextBox::Paragraph &p : box.paragraphs()) {
        QString riga;
        for (const RichTextBox::Run &r : p.runs)
            riga += isSymbolFont(r.format.fontName) ? symbolToUnicode(r.text) : r.text;
        riga = Compatta(riga);
        if (!riga.isEmpty())
            righe << riga;
    }
    return righe;
}

// The report's own sizes, never a chapter made smaller to fit the page: each line of the
// body fonts begins at 10 points, and nothing is below 8 points but raised and lowered text
// (at 7 at least).
void ControllaDimensioni(const RichTextBox &box, const char *nome)
{
    for (const RichTextBox::Paragraph &p : box.paragraphs()) {
        bool primo = true;
        for (const RichTextBox::Run &r : p.runs) {
            if (r.format.fontName != QLatin1String("Courier New") && !isSymbolFont(r.format.fontName))
                continue;
            EXPECT_GE(r.format.fontSize, r.format.charOffset == 0 ? 8 : 7) << nome << ": " << r.text.toStdString();
            if (primo && !r.text.trimmed().isEmpty()) {
                EXPECT_EQ(r.format.fontSize, 10) << nome << ": " << r.text.toStdString();
                primo = false;
            }
        }
    }
}

QString Esegui(const QString &programma, const QStringList &argomenti, int attesaMs = -1)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(attesaMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << programma.toStdString() << " " << argomenti.join(QLatin1Char(' ')).toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        p.kill();
        p.waitForFinished();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

class StampaRelazioneTest : public TestSupport::Sandbox
{
};

TEST_F(StampaRelazioneTest, EveryLineFitsAnA4Page)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (soffice.isEmpty() || pdftotext.isEmpty() || pdfinfo.isEmpty())
        GTEST_SKIP() << "LibreOffice or poppler-utils is not installed (scripts/install-deps.sh)";

    // A profile far too small for the example's loads: every strength and deflection check fails.
    ModOrvantoSL nonVerificato = Esempio();
    nonVerificato.ModResY = 2.5f;
    nonVerificato.ModResZ = 0.8f;
    nonVerificato.InerziaY = 6.0f;
    nonVerificato.InerziaZ = 1.5f;
    // Inclined and semi-fixed, with a moment divisor of its own.
    ModOrvantoSL inclinato = Esempio();
    inclinato.InclinazioneSolaio = 12;
    inclinato.TipoVincolo = ValoreInt16(3);
    inclinato.DivMomentoEstremi = ValoreInt16(24);
    inclinato.DivMomentoMezzeria = ValoreInt16(12);
    // A cover with real names: a client and a designer too long for their column under the
    // signatures, a subject of two lines.
    DatiTestata nomiVeri = Testata();
    nomiVeri.Committente = QStringLiteral("Condominio Via dei Priori 12 - Amministratore Dott. Mario Rossi");
    nomiVeri.Progettista = QStringLiteral("Ing. Giulia Bianchi - Ordine Ingegneri di Perugia n. A1234");
    nomiVeri.Oggetto = QStringLiteral("Sostituzione del solaio in acciaio e tavelloni del sottotetto, con rinforzo delle "
                                      "travi esistenti e nuovo massetto alleggerito – edificio di via dei Priori");
    // Every header field as long as its box takes (a line box's own limit, 32767 characters):
    // words, and one word with no blank in it.
    constexpr int MaxCasella = 32767;
    DatiTestata massima;
    massima.Comune = TestoLungo(QStringLiteral("Città di Castello"), MaxCasella);
    massima.Provincia = TestoLungo(QStringLiteral("Perugia"), MaxCasella);
    massima.Oggetto = TestoLungo(QStringLiteral("Solaio"), MaxCasella);
    massima.Committente = TestoLungo(QStringLiteral("Condominio"), MaxCasella);
    massima.Indirizzo = TestoLungo(QStringLiteral("Via dei Priori"), MaxCasella);
    massima.Mater1 = TestoLungo(QStringLiteral("Acciaio S275"), MaxCasella);
    massima.Mater2 = QString(MaxCasella, QLatin1Char('W'));
    massima.Progettista = TestoLungo(QStringLiteral("Ing."), MaxCasella);
    const struct
    {
        const char *nome;
        ModOrvantoSL progetto;
        DatiTestata testata = Testata();
    } casi[] = {
        {"esempio", Esempio()},
        {"non-verificato", nonVerificato},
        {"inclinato-semincastro", inclinato},
        {"neve-vento", ConNeveVentoNonVerificato()}, // also inclined, no end moment, failing
        {"nuovo-acciaio-archivio", NuovoConAcciaioDaArchivio()},
        {"nomi-lunghi", ConNomiLunghi()}, // names and descriptions as long as the file holds
        {"testata-nomi-veri", Esempio(), nomiVeri},
        {"testata-massima", ConNomiLunghi(), massima},
    };

    QStringList rtf;
    QList<QStringList> righe;
    for (const auto &c : casi) {
        RichTextBox box;
        ComponiRelazione(c.progetto, c.testata, CapitoliRelazione::tutti(), box);
        ControllaDimensioni(box, c.nome);
        righe << RigheScritte(box);
        rtf << percorso(QLatin1String(c.nome) + QStringLiteral(".rtf"));
        ASSERT_TRUE(RtfWriter::save(box, rtf.last()));
    }

    // One conversion for all, with a profile of its own so parallel runs do not meet.
    Esegui(soffice,
           QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(percorso("lo")).toString(),
                       QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                       QStringLiteral("--outdir"), m_dir.path()}
               + rtf,
           100000);

    for (int n = 0; n < rtf.size(); ++n) {
        const char *nome = casi[n].nome;
        const QString pdf = percorso(QLatin1String(nome) + QStringLiteral(".pdf"));
        ASSERT_TRUE(QFile::exists(pdf)) << nome;

        // Every page A4 portrait: 595 x 842 points.
        const QString info = Esegui(
            pdfinfo, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("99"), pdf});
        const QRegularExpression formato(QStringLiteral("^Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption);
        int pagine = 0;
        for (const QRegularExpressionMatch &m : formato.globalMatch(info)) {
            ++pagine;
            EXPECT_NEAR(m.captured(1).toDouble(), 595.3, 1) << nome << " page " << pagine;
            EXPECT_NEAR(m.captured(2).toDouble(), 841.9, 1) << nome << " page " << pagine;
        }
        EXPECT_GE(pagine, 4) << nome;

        // The report's lines, in order, each one whole line of the PDF.
        QStringList stampate;
        for (const QString &riga : Esegui(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                       .split(QRegularExpression(QStringLiteral("[\n\f]")))) {
            const QString c = Compatta(riga);
            if (!c.isEmpty())
                stampate << c;
        }
        qsizetype i = 0;
        for (const QString &riga : righe[n]) {
            const qsizetype trovata = stampate.indexOf(riga, i);
            EXPECT_GE(trovata, 0) << nome << ": not one line of the page: " << riga.toStdString();
            if (trovata >= 0)
                i = trovata + 1;
        }
    }
}

} // namespace
