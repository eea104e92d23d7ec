// The drawing aids of the preview window: the Step, Grid and Orto switches and the pitch of
// the grid and the step.
#include "frmStampa.h"

#include "MacchinaComandi.h"

#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QAction>
#include <QLabel>

#include <cmath>

namespace {

const QColor GialloPallido(0xFF, 0xFF, 0xC0); // &H00C0FFFF&

// Sets one colour role on a copy of the widget's palette and puts the copy back. Labels paint the
// Window role only because CreaBarraCoordinate turns on their autoFillBackground, and
// ImpostaAiutDis passes that role for them.
void Sfondo(QWidget *w, const QColor &c, QPalette::ColorRole ruolo = QPalette::Base)
{
    QPalette pal = w->palette();
    pal.setColor(ruolo, c);
    w->setPalette(pal);
}

} // namespace

void frmStampa::CommutaAiutDis(int i)
{
    // The machine flips the aid first, so the menu checks, label colours and tooltips rebuilt next
    // read the new state.
    m_macchina->CommutaAiuto(i);
    ImpostaAiutDis();
    // Without this the grid would stay drawn or missing until the next redraw of the bars.
    AggiornaBarre(); // the grid comes and goes with the page's redraw
}

void frmStampa::ImpostaAiutDis()
{
    const AiutiDisegno &a = m_macchina->aiuti;
    // The pitch with two decimal places, as Regionale formats it; only the Step and Grid tooltips
    // use it.
    const QString passo = Regionale::Format(a.PassoGridStep, QStringLiteral("0.00"));
    // The menu entry's caption comes from the machine, so it follows the current pitch as well.
    if (QAction *m = Azione(QStringLiteral("mnuPassoGridStep")))
        m->setText(m_macchina->DidascaliaPasso());
    // The rows run Step, Grid, Orto; the counter below names the menu actions aiutdis_1, aiutdis_2
    // and aiutdis_3 in that same order, so the rows must not be reordered.
    const struct
    {
        int flag;
        QLabel *etichetta;
        bool conPasso;
    } aiuti[] = {{a.StepAttivo, Label8, true}, {a.GridAttivo, Label9, true}, {a.OrtoAttivo, Label10, false}};
    int i = 1;
    for (const auto &x : aiuti) {
        if (QAction *m = Azione(QStringLiteral("aiutdis_%1").arg(i)))
            m->setChecked(x.flag != 0);
        ++i;
        Sfondo(x.etichetta, x.flag != 0 ? GialloPallido : QColor(Qt::white), QPalette::Window);
        // For example, Grid on with a pitch of 5 gives "[ON] : 5.00 mm." (with the separator
        // Regionale uses), while Orto on only ever gives "[ON]".
        if (x.flag == 0)
            x.etichetta->setToolTip(QStringLiteral("[OFF]"));
        else
            x.etichetta->setToolTip(x.conPasso ? QStringLiteral("[ON] : ") + passo + QStringLiteral(" mm.")
                                               : QStringLiteral("[ON]"));
    }
}

void frmStampa::mnuPassoGridStep_Click()
{
    const QString domanda = QStringLiteral("Specificare Valore (mm.)\nPasso con cui disegnare la Griglia Guida "
                                           "(F7).\nPunti fissi in cui si sposta il mouse se attiva l'opzione Step(F6)");
    // The prompt comes back after each refused answer. A break in the switch leaves only the
    // switch, so the loop ends only through a return.
    for (;;) {
        const QString risposta =
            Prompts::instance().inputBox(domanda, QStringLiteral("Passo Griglia/Step"),
                                         Regionale::Format(m_macchina->aiuti.PassoGridStep, QStringLiteral("0")));
        // A pitch longer than the sheet would snap every point to its corner.
        const QSizeF foglio = Carta();
        // The larger side of the sheet, rounded down: a 210 by 297 sheet gives 297.
        const double massimo = std::floor(qMax(foglio.width(), foglio.height()));
        QString numero = risposta.trimmed();
        // A dot becomes a comma before ToNumber reads it, so "12.5" is read as "12,5".
        numero.replace(QLatin1Char('.'), QLatin1Char(','));
        // Only a number above the maximum is caught here. Text that is not a number, and numbers
        // below the maximum, go on to ImpostaPasso, which gets the untrimmed reply rather than
        // numero.
        if (const std::optional<double> v = Regionale::ToNumber(numero); v && *v > massimo) {
            ::Beep();
            MsgBox(QStringLiteral("Inserire Valore in mm. Minore o Uguale di %1").arg(massimo), Pulsanti::Ok,
                   Icona::Nessuna, TitoloLibreria);
            continue;
        }
        switch (m_macchina->ImpostaPasso(risposta)) {
        case MacchinaComandi::EsitoPasso::Invariato: return;
        case MacchinaComandi::EsitoPasso::Impostato:
            // The page is drawn again first, since the grid is drawn on it; the labels and the
            // bars follow.
            VisualizzaPagina();
            ImpostaAiutDis();
            AggiornaBarre();
            return;
        case MacchinaComandi::EsitoPasso::NonNumerico:
            ::Beep();
            MsgBox(QStringLiteral("Inserire Valore in mm. con Formato numerico Corretto."), Pulsanti::Ok,
                   Icona::Nessuna, TitoloLibreria);
            break;
        case MacchinaComandi::EsitoPasso::Rifiutato:
            ::Beep();
            MsgBox(QStringLiteral("Inserire Valore in mm. Maggiore o Uguale di 1"), Pulsanti::Ok, Icona::Nessuna,
                   TitoloLibreria);
            break;
        }
    }
}
