// The verification run: the guards on unrecorded edits, missing input and the building
// category, then loads, combinations, checks and deflections written into its window.
#include "EseguiVerifica.h"

#include <QDateTime>
#include <cmath>

#include "Finestre.h"
#include "CalcoloCarichi.h"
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

QString ElencoDatiMancanti(const ModOrvantoSL &p)
{
    QString elenco;
    auto manca = [&](bool condizione, const char *etichetta) {
        if (condizione)
            elenco += QString::fromUtf8(etichetta) + QLatin1Char('\n');
    };
    const bool inclinato = p.InclinazioneSolaio != 0;
    manca(p.LuceSolaio == 0, "Luce solaio");
    manca(p.AreaSezione == 0, "Area travi principali");
    manca(p.PesoProfilo == 0, "Peso specifico travi principali");
    manca(p.InerziaY == 0, "Momento d'Inerzia: Iy travi principali");
    manca(p.ModResY == 0, "Modulo resistenza: Wy travi principali");
    manca(inclinato && p.InerziaZ == 0, "Momento d'Inerzia: Iz travi principali");
    manca(inclinato && p.ModResZ == 0, "Modulo resistenza: Wz travi principali");
    manca(p.InterasseProfili == 0, "Interasse Travi principali");
    manca(p.ModuloElastico == 0, "Modulo Elastico Travi principali");
    manca(p.Fyk == 0, "Resistenza Snervamento Travi principali");
    // Data the checks divide by: the run never hands the engine a zero divisor.
    manca(p.SpessoreAnima == 0, "Spessore anima travi principali");
    manca(p.SpessoreAli == 0, "Spessore ali travi principali");
    manca(Numero(p.DivMomentoMezzeria) == 0, "Divisore momento in mezzeria (Ipotesi di Vincolo)");
    manca(Numero(p.TipoVincolo) != 1 && Numero(p.DivMomentoEstremi) == 0,
          "Divisore momenti agli estremi (Ipotesi di Vincolo)");
    manca(p.GammaM <= 0, "Coefficiente parziale acciaio GammaM");
    return elenco;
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

void EseguiVerifica()
{
    ModOrvantoSL &p = Prog;

    QString messaggio;
    if (!Controlla_ModificheInSospeso(messaggio)) {
        MsgBox(messaggio, Pulsanti::Ok, Icona::Critico, QStringLiteral("Esegui Verifica Solaio"));
        rilasciaVerifica();
        return;
    }

    const QString mancanti = ElencoDatiMancanti(p);
    if (!mancanti.isEmpty()) {
        Beep();
        Beep();
        MsgBox(QStringLiteral("Impossibile effettuare Verifica\n\n            INSERIRE\n\n") + mancanti, Pulsanti::Ok,
               Icona::Nessuna, TitoloProgramma);
        rilasciaVerifica();
        ridisegnaStato();
        return;
    }

    bool adatta = true;
    QString categoria;
    Descrivi_CategoriaEdificio(p, adatta, categoria);
    if (!adatta) {
        Beep();
        MsgBox(QStringLiteral("Impossibile eseguire Verifica!\n\n"
                              "La Categoria dell'edificio non è congruente con il Carico Variabile di Media Durata.\n\n"
                              "Categoria Edificio = ")
                   + categoria + QStringLiteral("\nCarico Variabile    = ") + p.DescrVarMedia,
               Pulsanti::Ok, Icona::Critico, QStringLiteral("Categoria Edificio / Carichi Variabili di Media Durata"));
        rilasciaVerifica();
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
