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
#include "core/FormatoProgetto.h"
#include "report/CapitoliRelazione.h"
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

// Whether `riga` ends with a number and `seguente` begins with a unit the report prints
// after numbers: a unit parted from its number.
bool UnitaStaccata(const QString &riga, const QString &seguente)
{
    static const QStringList unita = {
        QStringLiteral("m"),     QStringLiteral("cm"),     QStringLiteral("mm"),    QStringLiteral("cm²"),
        QStringLiteral("cm³"),   QStringLiteral("cm4"),    QStringLiteral("daN/m"), QStringLiteral("daN/m³"),
        QStringLiteral("N/mm²"), QStringLiteral("N/m²"),   QStringLiteral("°"),     QStringLiteral("kN/mq"),
        QStringLiteral("kN/m"),  QStringLiteral("kN/ml"),  QStringLiteral("kN"),    QStringLiteral("kNm"),
        QStringLiteral("mq"),
    };
    static const QRegularExpression numeroFinale(QStringLiteral("\\d$"));
    QString prima = seguente.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    prima.remove(QRegularExpression(QStringLiteral("[).,;:]+$")));
    return numeroFinale.match(riga).hasMatch() && unita.contains(prima);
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

// The report's own sizes, never a chapter made smaller to fit the page: the text of the body
// fonts on the baseline is at 10 points, each line begins at 10, and only raised and lowered
// text is smaller (at 7 at least).
void ControllaDimensioni(const RichTextBox &box, const char *nome)
{
    for (const RichTextBox::Paragraph &p : box.paragraphs()) {
        bool primo = true;
        for (const RichTextBox::Run &r : p.runs) {
            if (r.format.fontName != QLatin1String("Courier New") && !isSymbolFont(r.format.fontName))
                continue;
            if (r.format.charOffset == 0 && !r.text.trimmed().isEmpty()) {
                EXPECT_EQ(r.format.fontSize, 10) << nome << ": " << r.text.toStdString();
            }
            EXPECT_GE(r.format.fontSize, 7) << nome << ": " << r.text.toStdString();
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

// The words of a PDF in reading order with where each begins (points from the page's left).
struct Parola
{
    QString testo;
    double x, fine; // where it begins and ends
};

QList<Parola> Parole(const QString &pdftotext, const QString &pdf)
{
    QList<Parola> parole;
    static const QRegularExpression parola(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    for (const QRegularExpressionMatch &m :
         parola.globalMatch(Esegui(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}))) {
        QString t = m.captured(3);
        t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        parole.append({t, m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return parole;
}

// The first of `parole` from `da` on that is `testo`; `da` moves past it.
Parola Trova(const QList<Parola> &parole, const QString &testo, qsizetype &da)
{
    for (; da < parole.size(); ++da)
        if (parole[da].testo == testo)
            return parole[da++];
    ADD_FAILURE() << "not in the PDF: " << testo.toStdString();
    return {testo, -1, -1};
}

// Where the first of `parole` from `da` on that is `testo` begins; `da` moves past it.
double Posizione(const QList<Parola> &parole, const QString &testo, qsizetype &da)
{
    return Trova(parole, testo, da).x;
}

// A cover text of many lines made of words found nowhere else: the field's name and a number.
QString TestoDelCampo(const char *nome, int parole)
{
    QString sigla = QString::fromUtf8(nome).toLower();
    sigla.remove(QRegularExpression(QStringLiteral("[^a-z0-9]")));
    QStringList t;
    for (int i = 1; i <= parole; ++i)
        t << sigla + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return t.join(QLatin1Char(' '));
}

// The words of a paragraph, tabs and all blanks taken as separators.
QStringList ParoleDi(const RichTextBox::Paragraph &p)
{
    QString testo;
    for (const RichTextBox::Run &r : p.runs)
        testo += r.text;
    return testo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The first word of each column of a paragraph (the columns are what tabs separate; an
// empty column gives an empty word).
QStringList PrimeParole(const RichTextBox::Paragraph &p)
{
    QString testo;
    for (const RichTextBox::Run &r : p.runs)
        testo += r.text;
    QStringList prime;
    for (const QString &colonna : testo.split(QLatin1Char('\t')))
        prime << colonna.simplified().section(QLatin1Char(' '), 0, 0);
    return prime;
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
    // Every text a body line carries at its widest stored value: one word as long as its record
    // holds (no blank to break at), the snow zone the longest the file admits.
    ModOrvantoSL testiMassimi = ConNomiLunghi();
    {
        const QString parola(FormatoProgetto::MaxTesto, QLatin1Char('W'));
        testiMassimi.NomeSezione = testiMassimi.NomeAcciaio = parola;
        for (int i = 1; i <= NumPermanenti; ++i)
            testiMassimi.DescrPermanenti[i] = parola;
        for (int i = 1; i <= NumVarLunga; ++i)
            testiMassimi.DescrVarLunga[i] = parola;
        testiMassimi.DescrVarMedia = testiMassimi.DescrCaricoNeve = testiMassimi.DescrCaricoVento = parola;
        for (const char *zona : FormatoProgetto::ZoneNeve)
            if (qstrlen(zona) > size_t(testiMassimi.ZonaNeve.size()))
                testiMassimi.ZonaNeve = QString::fromLatin1(zona);
    }
    // A steel of the archive whose name leaves the section line a few characters too long.
    ModOrvantoSL acciaioLungo = Esempio();
    acciaioLungo.NomeSezione = QStringLiteral("IPE 220");
    acciaioLungo.NomeAcciaio = QStringLiteral("Acciaio S355 - laminato a caldo, t <= 40 mm");
    // Every cover text that may take several lines, long enough for three lines at least.
    DatiTestata colonne = Testata();
    // (A text printed twice takes the name of its first entry.)
    for (auto c = CampiFrontespizio().rbegin(); c != CampiFrontespizio().rend(); ++c)
        colonne.*c->campo = TestoDelCampo(c->nome, 40);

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
        {"testi-massimi", testiMassimi},
        {"acciaio-lungo", acciaioLungo},
        {"copertina-colonne", Esempio(), colonne}, // the last: its cover is checked below
    };

    QStringList rtf;
    QList<QStringList> righe;
    QVector<RichTextBox::Paragraph> copertina; // of the cover with real names
    QVector<RichTextBox::Paragraph> copertinaColonne;
    for (const auto &c : casi) {
        RichTextBox box;
        ComponiRelazione(c.progetto, c.testata, CapitoliRelazione::tutti(), box);
        if (&c.testata == &casi[6].testata)
            copertina = box.paragraphs();
        if (&c == &std::end(casi)[-1])
            copertinaColonne = box.paragraphs();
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
        QStringList stampate, righePdf;
        for (const QString &riga : Esegui(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                       .split(QRegularExpression(QStringLiteral("[\n\f]")))) {
            const QString c = Compatta(riga);
            if (!c.isEmpty()) {
                stampate << c;
                righePdf << riga.trimmed();
            }
        }
        // No number printed at the end of a line whose unit begins the next one.
        for (qsizetype k = 0; k + 1 < righePdf.size(); ++k)
            EXPECT_FALSE(UnitaStaccata(righePdf[k], righePdf[k + 1]))
                << nome << ": " << righePdf[k].toStdString() << " / " << righePdf[k + 1].toStdString();
        qsizetype i = 0;
        for (const QString &riga : righe[n]) {
            const qsizetype trovata = stampate.indexOf(riga, i);
            EXPECT_GE(trovata, 0) << nome << ": not one line of the page: " << riga.toStdString();
            if (trovata >= 0)
                i = trovata + 1;
        }
    }

    // On the cover with real names, the subject's second line begins where its first line's
    // text began, and each name under the signatures where the one above it begins.
    qsizetype oggetto = 0, firme = 0;
    while (oggetto < copertina.size() && PrimeParole(copertina[oggetto]).value(0) != QLatin1String("OGGETTO:"))
        ++oggetto;
    while (firme < copertina.size() && PrimeParole(copertina[firme]).value(0) != QLatin1String("Il"))
        ++firme;
    ASSERT_LT(oggetto + 1, copertina.size());
    ASSERT_LT(firme + 2, copertina.size());
    const QStringList oggetto1 = PrimeParole(copertina[oggetto]), oggetto2 = PrimeParole(copertina[oggetto + 1]);
    ASSERT_EQ(oggetto1.size(), 2);
    ASSERT_GE(oggetto2.size(), 2); // the subject goes on, after tabs
    EXPECT_EQ(oggetto2[0], "");
    const QList<Parola> parole = Parole(pdftotext, percorso(QStringLiteral("testata-nomi-veri.pdf")));
    qsizetype da = 0;
    Posizione(parole, oggetto1[0], da);
    const double testoOggetto = Posizione(parole, oggetto1[1], da);
    EXPECT_NEAR(Posizione(parole, oggetto2.last(), da), testoOggetto, 1) << oggetto2.last().toStdString();
    // Under the signatures: each name in its column, on as many lines as it takes. A reader
    // gives the words column by column: each is looked for from the signatures on.
    Posizione(parole, QStringLiteral("Committente"), da);
    const qsizetype firmePdf = da;
    Posizione(parole, QStringLiteral("Progettista"), da);
    const double progettista = parole.value(da - 2).x; // of the "Il" before it
    double committente = -1;
    int righeNomi = 0;
    for (qsizetype k = firme + 1; k < copertina.size() && !copertina[k].runs.isEmpty(); ++k, ++righeNomi) {
        const QStringList nomi = PrimeParole(copertina[k]);
        ASSERT_EQ(nomi.size(), 2) << k;
        if (!nomi[0].isEmpty()) {
            da = firmePdf;
            const double x = Posizione(parole, nomi[0], da);
            if (committente < 0)
                committente = x;
            EXPECT_NEAR(x, committente, 1) << nomi[0].toStdString();
        }
        if (!nomi[1].isEmpty()) {
            da = firmePdf;
            EXPECT_NEAR(Posizione(parole, nomi[1], da), progettista, 1) << nomi[1].toStdString();
        }
    }
    EXPECT_GE(righeNomi, 1);

    // Every cover text of many lines goes on where it began: a column text under the column
    // of its first line, a centred one centred on each line. The lines are the report's own,
    // found in the PDF by their first and last words.
    const QList<Parola> paroleColonne = Parole(pdftotext, percorso(QStringLiteral("copertina-colonne.pdf")));
    qsizetype daColonne = 0;
    for (const CampoFrontespizio &c : CampiFrontespizio()) {
        if (c.disposizione == DisposizioneCampo::Firma)
            continue; // the names under the signatures: above, in their two columns
        SCOPED_TRACE(c.nome);
        const QString sigla = TestoDelCampo(c.nome, 1).chopped(2);
        QList<QStringList> righeCampo; // the field's words of each line, in order
        for (const RichTextBox::Paragraph &p : copertinaColonne) {
            if (ParoleDi(p).value(0) == QLatin1String("Il"))
                break; // the signatures
            QStringList proprie;
            for (const QString &w : ParoleDi(p))
                if (w.startsWith(sigla) && w.size() == sigla.size() + 2)
                    proprie << w;
            if (!proprie.isEmpty())
                righeCampo << proprie;
        }
        ASSERT_GE(righeCampo.size(), 3);
        double inizio = -1, centro = -1;
        for (const QStringList &riga : righeCampo) {
            const Parola prima = Trova(paroleColonne, riga.first(), daColonne);
            qsizetype dopo = daColonne - 1;
            const Parola ultima = Trova(paroleColonne, riga.last(), dopo);
            daColonne = dopo;
            if (c.disposizione == DisposizioneCampo::Colonna) {
                if (inizio < 0)
                    inizio = prima.x;
                EXPECT_NEAR(prima.x, inizio, 1) << riga.first().toStdString();
            } else if (&riga != &righeCampo.first()) { // the first line begins with its label
                const double c2 = (prima.x + ultima.fine) / 2;
                if (centro < 0)
                    centro = c2;
                EXPECT_NEAR(c2, centro, 3) << riga.first().toStdString();
            }
        }
    }
}

} // namespace
