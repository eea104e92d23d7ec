// The verification run: the guards on unrecorded edits, missing input and the building
// category, then loads, combinations, checks and deflections written into its window.
#include "EseguiVerifica.h"

#include <QDateTime>
#include <cmath>

#include "Finestre.h"
#include "CalcoloCarichi.h"
#include "CarichiNeveVento.h"
#include "FamiglieProfili.h"
#include "Frecce.h"
#include "ModOrvantoSL.h"
#include "Programma.h"
#include "ScritturaVerifiche.h"
#include "ServiziComuni.h"
#include "VerificheSLU.h"
#include "platform/CursoreAttesa.h"
#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/RichTextBox.h"

namespace {

void rilasciaVerifica()
{
    // Releasing toggle 4 runs its action, which closes the verification window.
    Finestre().ImpostaToggle(Toggle::Verifica, false);
}

// A refused run leaves no verdict: whatever a file or an earlier run said, the data now
// in the record were not verified, and the state window and the report must not say so.
void rifiutata()
{
    Prog.VerificaEseguita = 0;
    rilasciaVerifica();
}

void ridisegnaStato()
{
    if (Finestre().ToggleAttivo(Toggle::StatoProgetto))
        Finestre().Dis_StatoProgetto();
}

void intestazione(RichTextBox &box, const QString &testo)
{
    ImpostaCarattere(box, QStringLiteral("Times New Roman"), 14, QStringLiteral("Grassetto"), 0);
    box.setSelText(testo + QLatin1Char('\n'));
    ImpostaCarattere(box, QStringLiteral("Times New Roman"), 10, QStringLiteral("Normale"), 0);
    box.setSelText(QStringLiteral("\n"));
}

float secondiDallaMezzanotte()
{
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
}

} // namespace

const std::vector<DatoRichiesto> &DatiRichiestiVerifica()
{
    // The weak-axis values count only on an inclined floor; the end divisor only where the
    // constraint has end moments (not simply supported).
    static const std::vector<DatoRichiesto> dati = {
        {"Luce solaio", [](const ModOrvantoSL &p) { return p.LuceSolaio == 0; },
         [](ModOrvantoSL &p) { p.LuceSolaio = 0; }},
        {"Area travi principali", [](const ModOrvantoSL &p) { return p.AreaSezione == 0; },
         [](ModOrvantoSL &p) { p.AreaSezione = 0; }},
        {"Peso specifico travi principali", [](const ModOrvantoSL &p) { return p.PesoProfilo == 0; },
         [](ModOrvantoSL &p) { p.PesoProfilo = 0; }},
        {"Momento d'Inerzia: Iy travi principali", [](const ModOrvantoSL &p) { return p.InerziaY == 0; },
         [](ModOrvantoSL &p) { p.InerziaY = 0; }},
        {"Modulo resistenza: Wy travi principali", [](const ModOrvantoSL &p) { return p.ModResY == 0; },
         [](ModOrvantoSL &p) { p.ModResY = 0; }},
        {"Momento d'Inerzia: Iz travi principali",
         [](const ModOrvantoSL &p) { return p.InclinazioneSolaio != 0 && p.InerziaZ == 0; },
         [](ModOrvantoSL &p) {
             if (p.InclinazioneSolaio == 0)
                 p.InclinazioneSolaio = 10;
             p.InerziaZ = 0;
         }},
        {"Modulo resistenza: Wz travi principali",
         [](const ModOrvantoSL &p) { return p.InclinazioneSolaio != 0 && p.ModResZ == 0; },
         [](ModOrvantoSL &p) {
             if (p.InclinazioneSolaio == 0)
                 p.InclinazioneSolaio = 10;
             p.ModResZ = 0;
         }},
        {"Interasse Travi principali", [](const ModOrvantoSL &p) { return p.InterasseProfili == 0; },
         [](ModOrvantoSL &p) { p.InterasseProfili = 0; }},
        {"Modulo Elastico Travi principali", [](const ModOrvantoSL &p) { return p.ModuloElastico == 0; },
         [](ModOrvantoSL &p) { p.ModuloElastico = 0; }},
        {"Resistenza Snervamento Travi principali", [](const ModOrvantoSL &p) { return p.Fyk == 0; },
         [](ModOrvantoSL &p) { p.Fyk = 0; }},
        // Data the checks divide by: the run never hands the engine a zero divisor.
        {"Spessore anima travi principali", [](const ModOrvantoSL &p) { return p.SpessoreAnima == 0; },
         [](ModOrvantoSL &p) { p.SpessoreAnima = 0; }},
        {"Spessore ali travi principali", [](const ModOrvantoSL &p) { return p.SpessoreAli == 0; },
         [](ModOrvantoSL &p) { p.SpessoreAli = 0; }},
        {"Divisore momento in mezzeria (Ipotesi di Vincolo)",
         [](const ModOrvantoSL &p) { return Numero(p.DivMomentoMezzeria) == 0; },
         [](ModOrvantoSL &p) { p.DivMomentoMezzeria = ValoreInt16(0); }},
        {"Divisore momenti agli estremi (Ipotesi di Vincolo)",
         [](const ModOrvantoSL &p) { return Numero(p.TipoVincolo) != 1 && Numero(p.DivMomentoEstremi) == 0; },
         [](ModOrvantoSL &p) {
             if (Numero(p.TipoVincolo) == 1)
                 p.TipoVincolo = ValoreInt16(2);
             p.DivMomentoEstremi = ValoreInt16(0);
         }},
        {"Coefficiente parziale acciaio GammaM", [](const ModOrvantoSL &p) { return p.GammaM <= 0; },
         [](ModOrvantoSL &p) { p.GammaM = 0; }},
    };
    return dati;
}

QString ElencoDatiMancanti(const ModOrvantoSL &p)
{
    QString elenco;
    for (const DatoRichiesto &d : DatiRichiestiVerifica())
        if (d.manca(p))
            elenco += QString::fromUtf8(d.etichetta) + QLatin1Char('\n');
    return elenco;
}

QString FamigliaSconosciuta(const ModOrvantoSL &p)
{
    const QString famiglia = FamigliaProfilo(p.CategoriaProfilo);
    if (famiglia.isEmpty() || FamigliaNota(famiglia))
        return QString();
    return TogliSpazi(p.CategoriaProfilo);
}

namespace {

QString messaggioMancanti(const QString &mancanti)
{
    return QStringLiteral("Impossibile effettuare Verifica\n\n            INSERIRE\n\n") + mancanti;
}

QString messaggioFamiglia(const QString &famiglia)
{
    return QStringLiteral("Impossibile effettuare Verifica\n\nLa famiglia del profilo delle travi principali \"")
        + famiglia
        + QStringLiteral("\" non è tra quelle che il calcolo conosce: l'area resistente a taglio non si può "
                         "determinare.\n\nScegliere nella finestra Dati Geometrici un profilo dell'Archivio Profili "
                         "di una famiglia nota (") + FamiglieNote().join(QStringLiteral(", ")) + QStringLiteral(").");
}

QString messaggioCategoria(const ModOrvantoSL &p, const QString &categoria)
{
    return QStringLiteral("Impossibile eseguire Verifica!\n\n"
                          "La Categoria dell'edificio non è congruente con il Carico Variabile di Media Durata.\n\n"
                          "Categoria Edificio = ")
        + categoria + QStringLiteral("\nCarico Variabile    = ") + p.DescrVarMedia;
}

QString messaggioCarichi(const QString &carichi)
{
    return QStringLiteral("Impossibile eseguire Verifica!\n\n") + carichi + QStringLiteral("\n\n")
        + RimedioCarichiNonAggiornati();
}

} // namespace

QString MotivoVerificaImpossibile(const ModOrvantoSL &p)
{
    const QString mancanti = ElencoDatiMancanti(p);
    if (!mancanti.isEmpty())
        return messaggioMancanti(mancanti);
    const QString famiglia = FamigliaSconosciuta(p);
    if (!famiglia.isEmpty())
        return messaggioFamiglia(famiglia);
    bool adatta = true;
    QString categoria;
    Descrivi_CategoriaEdificio(p, adatta, categoria);
    if (!adatta)
        return messaggioCategoria(p, categoria);
    const QString carichi = DescrizioneCarichiNonAggiornati(p);
    if (!carichi.isEmpty())
        return messaggioCarichi(carichi);
    return QString();
}

bool VerificaValida(const ModOrvantoSL &p)
{
    return p.VerificaEseguita != 0 && MotivoVerificaImpossibile(p).isEmpty();
}

QString TestoTempoSoluzione(double t)
{
    const QDateTime ora = QDateTime::currentDateTime();
    const double minuti = std::floor(t / 60);
    const double secondi = t - minuti * 60;
    return QStringLiteral("Solution Completed on  ") + ora.toString(QStringLiteral("dd/MM/yyyy"))
        + QStringLiteral(" at ") + ora.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char('\n')
        + QStringLiteral("Solution Time          ") + Regionale::Format(minuti, QStringLiteral("#00"))
        + QStringLiteral(" min. ") + Regionale::Format(secondi, QStringLiteral("#00.0")) + QStringLiteral(" sec.");
}

void EseguiVerifica(RifiutoDetto detto)
{
    ModOrvantoSL &p = Prog;

    // A refused run first takes its window away and redraws the state window, so that no
    // view shows results the data no longer give while the user reads why; the message comes
    // after, once, unless the command that ran the verification has just said it.
    const auto rifiuta = [](int beep, const QString &testo, Icona icona, const QString &titolo) {
        rifiutata();
        ridisegnaStato();
        for (int i = 0; i < beep; ++i)
            Beep();
        MsgBox(testo, Pulsanti::Ok, icona, titolo);
    };

    QString messaggio;
    if (!Controlla_ModificheInSospeso(messaggio)) {
        rifiuta(0, messaggio, Icona::Critico, QStringLiteral("Esegui Verifica Solaio"));
        return;
    }

    const QString mancanti = ElencoDatiMancanti(p);
    if (!mancanti.isEmpty()) {
        rifiuta(2, messaggioMancanti(mancanti), Icona::Nessuna, TitoloProgramma);
        return;
    }

    // A family no shear-area rule holds is never computed with another family's rule.
    const QString famiglia = FamigliaSconosciuta(p);
    if (!famiglia.isEmpty()) {
        rifiuta(1, messaggioFamiglia(famiglia), Icona::Critico, QStringLiteral("Esegui Verifica Solaio"));
        return;
    }

    bool adatta = true;
    QString categoria;
    Descrivi_CategoriaEdificio(p, adatta, categoria);
    if (!adatta) {
        if (detto == RifiutoDetto::Categoria) {
            rifiutata();
            ridisegnaStato();
            return;
        }
        rifiuta(1, messaggioCategoria(p, categoria), Icona::Critico,
                QStringLiteral("Categoria Edificio / Carichi Variabili di Media Durata"));
        return;
    }

    // No verdict on a snow or wind load computed with other values than the project's.
    const QString carichi = DescrizioneCarichiNonAggiornati(p);
    if (!carichi.isEmpty()) {
        rifiuta(1, messaggioCarichi(carichi), Icona::Critico, QStringLiteral("Esegui Verifica Solaio"));
        return;
    }

    // The window's box: reaching it loads the verification window.
    RichTextBox *box = Finestre().BoxVerifica();
    if (!box)
        return;

    QStringList anomalie;
    {
        CursoreAttesa attesa;
        const float inizio = secondiDallaMezzanotte();
        Azzera_Risultati_Calcolo();
        for (int i = 1; i <= 4; ++i)
            p.ParagrafiRelazione[i] = 0;
        p.ParagrafiRelazione[5] = 1;
        p.ParagrafiRelazione[6] = 1;

        box->clear();
        CalcolaCarichiPermanenti(p).ApplicaA(p);
        intestazione(*box, QStringLiteral("   VERIFICHE S.L.U."));
        PreparaAzioniVariabili(p).ApplicaA(p);
        const RisultatiSLU slu = CalcolaVerificheSLU(p);
        slu.ApplicaA(p);
        anomalie = slu.Anomalie;
        if (!ScriviVerificheSLU(p, slu, *box) && anomalie.isEmpty())
            anomalie << QStringLiteral("verifiche non calcolabili con i dati inseriti");
        if (p.RapportoFrecciaMax > 0) {
            intestazione(*box, QStringLiteral("   VERIFICHE S.L.E."));
            const RisultatiFrecce frecce = Calcola_Frecce(p);
            frecce.ApplicaA(p);
            if (!frecce.motivo.isEmpty())
                anomalie << QStringLiteral("frecce non calcolabili: ") + frecce.motivo;
            else if (!frecce.completo)
                anomalie << QStringLiteral("frecce non calcolabili (dati fuori scala)");
            Scrivi_Relazione_Frecce(p, frecce, *box);
        } else {
            // No limit, no check: the window says so, as the report does.
            ImpostaCarattere(*box, QStringLiteral("Times New Roman"), 10, QStringLiteral("Grassetto"), 0);
            box->setSelText(QStringLiteral("Impossibile effettuare verifica allo S.L.E., Rmax è pari a zero.\n"));
            ImpostaCarattere(*box, QStringLiteral("Times New Roman"), 10, QStringLiteral("Normale"), 0);
        }

        float trascorso = secondiDallaMezzanotte() - inizio;
        if (trascorso < 0) // the run went past midnight
            trascorso += 86400.0f;
        box->setSelStart(0);
        box->setSelLength(0);
        box->setSelText(TestoTempoSoluzione(trascorso) + QLatin1Char('\n'));
    }

    Finestre().MostraVerifica();
    // A completed run is a verification done, whatever its outcome: the checks that could
    // not be formed read "NON VERIFICA" like any other failed check, and the report prints
    // them so. The warning below says why.
    p.VerificaEseguita = 1;
    p.ProgettoModificato = 1;
    ridisegnaStato();
    if (!anomalie.isEmpty()) {
        Beep();
        MsgBox(QStringLiteral("Verifica non significativa con i dati inseriti:\n\n") + anomalie.join(QLatin1Char('\n'))
                   + QStringLiteral("\n\nLe verifiche interessate sono indicate NON VERIFICA.\n"
                                    "Controllare i dati della sezione e dei carichi."),
               Pulsanti::Ok, Icona::Attenzione, QStringLiteral("Esegui Verifica Solaio"));
    }
}
