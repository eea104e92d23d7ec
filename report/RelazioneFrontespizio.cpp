// Cover page and introduction.
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>

#include "CapitoliRelazione.h"
#include "ScritturaRelazione.h"
#include "core/FileNominati.h"
#include "core/ModOrvantoSL.h"
#include "core/ScritturaVerifiche.h"
#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/RichTextBox.h"
#include "platform/RtfWriter.h"

namespace {

const QString TimesNewRoman = QStringLiteral("Times New Roman");
const QString Arial = QStringLiteral("Arial");

void font(RichTextBox &b, const QString &nome, double dimensione)
{
    b.setSelFontName(nome);
    b.setSelFontSize(dimensione);
}

// Advance widths of the characters 32 to 126, in thousandths of the size: the cover's
// "Arial" and its bold "Times New Roman".
constexpr short LarghezzeArial[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, // ' ' to '/'
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, // '0' to '?'
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, // '@' to 'O'
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556, // 'P' to '_'
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, // '`' to 'o'
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,      // 'p' to '~'
};
constexpr short LarghezzeTimesGrassetto[95] = {
    250, 333, 555, 500, 500, 1000, 833, 278, 333, 333, 500, 570, 250, 333, 250, 278, // ' ' to '/'
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 333, 333, 570, 570, 570, 500,  // '0' to '?'
    930, 722, 667, 722, 722, 667, 611, 778, 778, 389, 500, 778, 667, 944, 722, 778,  // '@' to 'O'
    611, 778, 722, 556, 667, 722, 722, 1000, 722, 722, 667, 333, 278, 333, 581, 500, // 'P' to '_'
    333, 500, 556, 444, 556, 444, 333, 500, 556, 278, 333, 556, 278, 833, 556, 500,  // '`' to 'o'
    556, 556, 444, 389, 333, 556, 500, 722, 500, 500, 444, 394, 220, 394, 520,       // 'p' to '~'
};

// Twips of `testo` at `punti`: an accented letter as wide as its letter, any other
// character as wide as the size (wider than any of these fonts draws one).
double Larghezza(const short (&tabella)[95], double punti, QStringView testo)
{
    double millesimi = 0;
    for (const QChar c : testo) {
        char16_t u = c.unicode();
        if (u > 126) {
            const QString d = c.decomposition();
            if (!d.isEmpty())
                u = d.at(0).unicode();
        }
        millesimi += u >= 32 && u <= 126 ? tabella[u - 32] : 1000;
    }
    return millesimi * punti * 20 / 1000;
}

// Default tab stops of a word processor, and the right end of the cover's lines: the text
// width less a margin for the difference between these widths and the printed ones.
constexpr int Tab = 720;
const int Destra = PaginaRtf().larghezzaUtile() * 96 / 100;
// Where the designer's signature and name begin: a tab stop of their own, so that the
// column does not move with the width of what stands before it.
constexpr int ColonnaProgettista = 8 * Tab;

// `testo` in lines no wider than `spazio` twips, as the body's lines are broken: at the last
// blank that fits, or, in a word longer than the line, where it runs out. The blanks at a
// break go. An empty text is one empty line.
QStringList Righe(const QString &testo, double spazio, const std::function<double(QStringView)> &misura)
{
    QStringList righe;
    const QChar blank = QLatin1Char(' ');
    const qsizetype n = testo.size();
    qsizetype inizio = 0;
    do {
        // The longest piece from `inizio` that fits, at least one character.
        qsizetype fine = inizio;
        double x = 0;
        while (fine < n) {
            x += misura(QStringView(testo).mid(fine, 1));
            if (x > spazio && testo[fine] != blank)
                break;
            ++fine;
        }
        qsizetype taglio = fine;
        if (fine < n) {
            while (taglio > inizio && testo[taglio] != blank)
                --taglio;
            if (taglio == inizio)
                taglio = std::max(fine, inizio + 1);
        }
        righe << testo.mid(inizio, taglio - inizio).trimmed();
        inizio = taglio;
        while (inizio < n && testo[inizio] == blank)
            ++inizio;
    } while (inizio < n);
    return righe;
}

QStringList RigheArial(const QString &testo, double punti, double spazio)
{
    return Righe(testo, spazio, [punti](QStringView t) { return Larghezza(LarghezzeArial, punti, t); });
}

const CampoFrontespizio &voce(QString DatiTestata::*campo, DisposizioneCampo disposizione)
{
    for (const CampoFrontespizio &c : CampiFrontespizio())
        if (c.campo == campo && c.disposizione == disposizione)
            return c;
    static const CampoFrontespizio nessuno{};
    return nessuno;
}

// The tabs after the label and the first line of the field; its continuation lines after as
// many tabs as its column, under the column where the text began.
void Campo(RichTextBox &b, const DatiTestata &t, QString DatiTestata::*campo)
{
    const CampoFrontespizio &c = voce(campo, DisposizioneCampo::Colonna);
    const QStringList righe = RigheArial((t.*campo).trimmed(), 10, Destra - c.colonna * Tab);
    b.setSelText(QString(c.tabulazioniPrima, QLatin1Char('\t')) + righe.first() + QLatin1Char('\n'));
    for (qsizetype i = 1; i < righe.size(); ++i)
        b.setSelText(QString(c.colonna, QLatin1Char('\t')) + righe[i] + QLatin1Char('\n'));
}

// Pastes the logo `logo` at the caret of `b`; empty when pasted, else the message that says
// why not (the file named in it).
QString MotivoLogoNonInserito(RichTextBox &b, const QString &logo)
{
    // Read only as a regular file: a pipe would hold the report until someone wrote into it.
    if (const QString motivo = MotivoFileNominato(logo, FileNominato::LogoRelazione); !motivo.isEmpty())
        return QStringLiteral("File Logo specificato: ") + logo + QLatin1Char('\n') + motivo;
    if (!QFileInfo::exists(logo))
        return QStringLiteral("File Logo specificato non esiste.\n") + logo;
    FileRegolareAperto file = ApriFileNominato(logo, FileNominato::LogoRelazione);
    if (!file.aperto())
        return QStringLiteral("File Logo specificato: ") + logo + QLatin1Char('\n') + file.motivo();
    if (file.dispositivo().size() == 0)
        return QStringLiteral("File Logo specificato è vuoto.\n") + logo;
    // The picture goes into the document itself, never through the clipboard.
    QImageReader lettore(&file.dispositivo());
    const QImage immagine = lettore.read();
    if (immagine.isNull()) {
        QString perche;
        switch (lettore.error()) {
        case QImageReader::UnsupportedFormatError: perche = QStringLiteral("formato non riconosciuto."); break;
        case QImageReader::InvalidDataError: perche = QStringLiteral("dati dell'immagine non validi o incompleti."); break;
        case QImageReader::DeviceError: perche = QStringLiteral("errore nella lettura del file."); break;
        default: perche = lettore.errorString(); break;
        }
        return QStringLiteral("File Logo specificato non si legge come immagine.\n") + logo + QLatin1Char('\n')
            + perche;
    }
    if (!b.insertPicture(immagine))
        return QStringLiteral("File Logo specificato non si inserisce nella relazione.\n") + logo;
    return QString();
}

} // namespace

const std::vector<CampoFrontespizio> &CampiFrontespizio()
{
    using D = DisposizioneCampo;
    static const std::vector<CampoFrontespizio> campi = {
        {"Comune", &DatiTestata::Comune, D::Centrato, 0, 0},
        {"Provincia", &DatiTestata::Provincia, D::Centrato, 0, 0},
        {"Oggetto", &DatiTestata::Oggetto, D::Colonna, 1, 2}, // after "OGGETTO:"
        {"Committente", &DatiTestata::Committente, D::Colonna, 1, 3}, // after "COMMITTENTE:"
        {"Indirizzo", &DatiTestata::Indirizzo, D::Colonna, 3, 3},
        {"Mater1", &DatiTestata::Mater1, D::Colonna, 1, 2}, // after "Materiali:"
        {"Mater2", &DatiTestata::Mater2, D::Colonna, 2, 2},
        {"Committente (firma)", &DatiTestata::Committente, D::Firma, 0, 0},
        {"Progettista (firma)", &DatiTestata::Progettista, D::Firma, 1, ColonnaProgettista / Tab},
    };
    return campi;
}

bool Scrivi_Relazione_Frontespizio(ScritturaRelazione &w, const DatiTestata &t)
{
    RichTextBox &b = w.box();
    const QString logo = t.FileLogo.trimmed();
    if (!logo.isEmpty()) {
        // A logo that cannot be pasted is said, naming the file and why; the cover goes on
        // without it.
        const QString motivo = MotivoLogoNonInserito(b, logo);
        if (motivo.isEmpty()) {
            b.setSelText(QStringLiteral("\n"));
        } else {
            Beep();
            MsgBox(motivo, Pulsanti::Ok, Icona::Critico, QStringLiteral("Crea Relazione di Calcolo"));
        }
    }
    b.setSelText(QStringLiteral("\n"));

    b.setSelBold(true);
    font(b, TimesNewRoman, 14);
    b.setSelAlignment(RichAlignment::Center);
    // Centred lines go on centred.
    const auto titolo = [](QStringView t) { return Larghezza(LarghezzeTimesGrassetto, 14, t); };
    for (const QString &r : Righe(QStringLiteral("COMUNE DI ") + t.Comune.trimmed(), Destra, titolo))
        b.setSelText(r + QLatin1Char('\n'));
    for (const QString &r : Righe(QStringLiteral("PROVINCIA DI ") + t.Provincia.trimmed(), Destra, titolo))
        b.setSelText(r + QLatin1Char('\n'));
    b.setSelText(QStringLiteral("\n"));

    b.setSelAlignment(RichAlignment::Left);
    b.setSelIndent(90);
    font(b, Arial, 10);
    b.setSelBold(true);
    b.setSelText(QStringLiteral("OGGETTO:"));
    b.setSelBold(false);
    // The text begins at the second tab stop, past the label, and goes on under itself.
    Campo(b, t, &DatiTestata::Oggetto);

    b.setSelFontName(Arial);
    b.setSelText(QStringLiteral("\n"));
    b.setSelBold(true);
    b.setSelText(QStringLiteral("COMMITTENTE:"));
    b.setSelBold(false);
    Campo(b, t, &DatiTestata::Committente);

    b.setSelFontName(Arial);
    Campo(b, t, &DatiTestata::Indirizzo);
    b.setSelText(QStringLiteral("\n"));

    b.setSelIndent(0);
    b.setSelAlignment(RichAlignment::Center);
    b.setSelText(QString(23, QLatin1Char('*')) + QLatin1Char('\n'));
    b.setSelBold(true);
    font(b, TimesNewRoman, 14);
    b.setSelText(QStringLiteral("RELAZIONE DI CALCOLO\n"));

    font(b, Arial, 10);
    b.setSelAlignment(RichAlignment::Left);
    b.setSelBold(false);
    b.setSelText(QStringLiteral("Materiali:"));
    Campo(b, t, &DatiTestata::Mater1);
    Campo(b, t, &DatiTestata::Mater2);
    b.setSelText(QStringLiteral("\n"));

    // Signatures and names in two columns, the designer's at a tab stop of its own, however
    // long the client's name is.
    b.setSelIndent(90);
    b.setSelTabs({ColonnaProgettista});
    b.setSelText(QStringLiteral("Il Committente \tIl Progettista\n"));
    b.setSelFontSize(8);
    const QStringList committente =
        RigheArial(QLatin1Char('(') + t.Committente.trimmed() + QLatin1Char(')'), 8, ColonnaProgettista - Tab);
    const QStringList progettista = RigheArial(QLatin1Char('(') + t.Progettista.trimmed() + QLatin1Char(')'), 8,
                                               Destra - ColonnaProgettista);
    for (qsizetype i = 0; i < std::max(committente.size(), progettista.size()); ++i)
        b.setSelText(committente.value(i) + QLatin1Char('\t') + progettista.value(i) + QLatin1Char('\n'));
    b.setSelTabs({});
    b.setSelText(QStringLiteral("\n"));
    const QString firma(28, QLatin1Char('_'));
    b.setSelText(firma + QString(4, QLatin1Char('\t')) + firma + QLatin1Char('\n'));
    b.setSelText(QStringLiteral("\n"));
    b.setSelIndent(0);
    return true;
}

bool Scrivi_Relazione_Premessa(ScritturaRelazione &w, const ModOrvantoSL &p)
{
    w.titoloCapitolo(QStringLiteral("PREMESSA"));
    static const char *const righe[] = {
        "        Il progetto e la verifica del solaio in acciaio sono eseguiti nei  riguardi",
        "     degli stati limite di esercizio e degli stati limite  ultimi,  ipotizzando  un",
        "     comportamento elastico lineare dei materiali, nel rispetto della normativa:",
        "     LEGGE N.64 - 02/02/1974",
        "     Provvedimenti per  le  costruzioni con particolari prescrizioni per le zone",
        "     sismiche.",
        "     D.M.  17/01/2018",
        "     Norme tecniche per le costruzioni.",
    };
    for (const char *r : righe)
        w.riga(QString::fromUtf8(r));

    const double tipo = Numero(p.TipoVincolo);
    if (tipo == 1) {
        w.riga(QStringLiteral("        Lo schema statico adottato è quello della trave appoggiata alle estremità."));
    } else if (tipo == 2) {
        w.riga(QStringLiteral("        Lo schema statico adottato è quello della trave incastrata alle estremità."));
    } else if (tipo == 3 || tipo == 4) {
        w.riga(QStringLiteral("        Si ipotizza che alle estremità  si abbia un vincolo di semincastro, per il "));
        w.riga(QStringLiteral("     quale risulta:"));
        // A divisor that is not whole keeps its two decimals, so that the printed moment can be
        // checked with the printed divisor; the decimal it adds to the end divisor comes out of
        // the blanks before the midspan term, which keeps its column.
        const auto divisore = [](const Valore &x, bool dueDecimali) {
            const double v = Numero(x);
            const QString testo = dueDecimali && std::fabs(v) <= FLT_MAX
                                      ? TestoCoefficiente(v, QStringLiteral("###0.0"))
                                      : TestoDivisore(v, QStringLiteral("###0.0"));
            return Regionale::FormatTesto(testo, QStringLiteral("@@@@"));
        };
        const QString estremi = divisore(p.DivMomentoEstremi, true);
        const qsizetype spazi =
            std::max<qsizetype>(1, 7 - (estremi.size() - divisore(p.DivMomentoEstremi, false).size()));
        w.riga(QStringLiteral("     M(0) = M(L) = - Q·L² / ") + estremi + QString(spazi, u' ')
               + QStringLiteral("M(L/2) = Q·L² / ") + divisore(p.DivMomentoMezzeria, true));
    }
    w.riga();
    return true;
}
