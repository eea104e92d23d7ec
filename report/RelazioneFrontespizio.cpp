// Cover page and introduction.
#include <QFileInfo>
#include <QImage>

#include "CapitoliRelazione.h"
#include "ScritturaRelazione.h"
#include "core/ModOrvantoSL.h"
#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/RichTextBox.h"

namespace {

const QString TimesNewRoman = QStringLiteral("Times New Roman");
const QString Arial = QStringLiteral("Arial");

void font(RichTextBox &b, const QString &nome, double dimensione)
{
    b.setSelFontName(nome);
    b.setSelFontSize(dimensione);
}

} // namespace

bool Scrivi_Relazione_Frontespizio(ScritturaRelazione &w, const DatiTestata &t)
{
    RichTextBox &b = w.box();
    const QString logo = t.FileLogo.trimmed();
    if (!logo.isEmpty()) {
        const QFileInfo info(logo);
        if (info.isFile() && info.size() > 0) {
            // The picture goes into the document itself, never through the clipboard.
            const QImage immagine(logo);
            if (immagine.isNull() || !b.insertPicture(immagine))
                return false;
            b.setSelText(QStringLiteral("\n"));
        } else {
            Beep();
            MsgBox(QStringLiteral("File Logo specificato non esiste.\n") + logo, Pulsanti::Ok, Icona::Critico,
                   QStringLiteral("Crea Relazione di Calcolo"));
        }
    }
    b.setSelText(QStringLiteral("\n"));

    b.setSelBold(true);
    font(b, TimesNewRoman, 14);
    b.setSelAlignment(RichAlignment::Center);
    b.setSelText(QStringLiteral("COMUNE DI ") + t.Comune.trimmed() + QLatin1Char('\n'));
    b.setSelText(QStringLiteral("PROVINCIA DI ") + t.Provincia.trimmed() + QLatin1Char('\n'));
    b.setSelText(QStringLiteral("\n"));

    b.setSelAlignment(RichAlignment::Left);
    b.setSelIndent(90);
    font(b, Arial, 10);
    b.setSelBold(true);
    b.setSelText(QStringLiteral("OGGETTO:"));
    b.setSelBold(false);
    b.setSelText(QStringLiteral("\t") + t.Oggetto.trimmed() + QLatin1Char('\n'));

    b.setSelFontName(Arial);
    b.setSelText(QStringLiteral("\n"));
    b.setSelBold(true);
    b.setSelText(QStringLiteral("COMMITTENTE:"));
    b.setSelBold(false);
    b.setSelText(QStringLiteral("\t") + t.Committente.trimmed() + QLatin1Char('\n'));

    b.setSelFontName(Arial);
    b.setSelText(QStringLiteral("\t\t\t") + t.Indirizzo.trimmed() + QLatin1Char('\n'));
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
    b.setSelText(QStringLiteral("Materiali:\t") + t.Mater1.trimmed() + QLatin1Char('\n'));
    b.setSelText(QStringLiteral("\t\t") + t.Mater2.trimmed() + QLatin1Char('\n'));
    b.setSelText(QStringLiteral("\n"));

    b.setSelIndent(90);
    b.setSelText(QStringLiteral("Il Committente ") + QString(7, QLatin1Char('\t'))
                 + QStringLiteral("Il Progettista\n"));
    b.setSelFontSize(8);
    b.setSelText(QLatin1Char('(') + t.Committente.trimmed() + QLatin1Char(')') + QString(8, QLatin1Char('\t'))
                 + QLatin1Char('(') + t.Progettista.trimmed() + QStringLiteral(")\n"));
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
        const auto divisore = [](const Valore &x) {
            return Regionale::FormatTesto(TestoDivisore(Numero(x), QStringLiteral("###0.0")), QStringLiteral("@@@@"));
        };
        w.riga(QStringLiteral("     M(0) = M(L) = - Q·L² / ") + divisore(p.DivMomentoEstremi)
               + QStringLiteral("       M(L/2) = Q·L² / ") + divisore(p.DivMomentoMezzeria));
    }
    w.riga();
    return true;
}
