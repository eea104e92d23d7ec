// The calculation report: its chapters written one after the other into a rich-text box,
// with page breaks between them.
#include "ComponiRelazione.h"

#include <exception>
#include <new>

#include "CapitoliRelazione.h"
#include "MotoreVerifica.h"
#include "ScritturaRelazione.h"
#include "core/CarichiNeveVento.h"
#include "core/EseguiVerifica.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/CursoreAttesa.h"
#include "platform/Prompts.h"
#include "platform/RichTextBox.h"

const char *const MessaggioRmaxZero = "Impossibile effettuare verifica allo S.L.E., Rmax è pari a zero.";
const char *const MessaggioSLEIncompleta =
    "Impossibile completare la verifica allo S.L.E.: i dati del progetto non permettono il calcolo delle frecce.";

const char *const MessaggioVerificheNonScritte =
    "Le verifiche non sono state scritte nella relazione: il calcolo non è possibile con i dati del progetto.";

const char *const MessaggioCarichiNonScritti =
    "L'analisi dei carichi non è stata scritta nella relazione: un carico da neve o da vento non è quello dei "
    "valori del progetto.";

const char *const MessaggioCapitoliIncompleti = "Capitoli della relazione non scritti per intero:";

namespace {

// Why a chapter stopped, where it says no more than that it did.
const char *const MotivoInterrotto = "il capitolo si è interrotto prima della fine.";
// Why the ultimate-limit-state chapter is not whole when it stops on its own.
const char *const MotivoVerificheSLU =
    "le verifiche di resistenza non si possono calcolare per intero con i dati del progetto.";

// A chapter that cannot be written: its title, what is left out, then the reason. Always
// false (the chapter is not a whole one).
bool CapitoloNonScritto(ScritturaRelazione &w, const QString &titolo, const QString &premessa, const QString &motivo)
{
    w.titoloCapitolo(titolo);
    w.riga(QStringLiteral("     ") + premessa);
    w.riga();
    for (const QString &riga : motivo.split(QLatin1Char('\n')))
        w.riga(riga.trimmed().isEmpty() ? QString() : QStringLiteral("     ") + riga);
    return false;
}

} // namespace

bool Scrivi_Relazione_VerificaImpossibile(ScritturaRelazione &w, const QString &titolo, const QString &motivo)
{
    return CapitoloNonScritto(
        w, titolo, QStringLiteral("Verifica non effettuata: il calcolo non è possibile con i dati del progetto."),
        motivo);
}

bool Scrivi_Relazione_CarichiNonAggiornati(ScritturaRelazione &w, const QString &motivo)
{
    return CapitoloNonScritto(w, QStringLiteral("ANALISI DEI CARICHI"),
                              QStringLiteral("Analisi dei carichi non scritta: un carico non è aggiornato ai valori "
                                             "del progetto."),
                              motivo);
}

QString NomeCapitolo(Capitolo c)
{
    switch (c) {
    case Capitolo::Frontespizio: return QStringLiteral("Testata");
    case Capitolo::Premessa: return QStringLiteral("Premessa");
    case Capitolo::CaratteristicheGeometriche: return QStringLiteral("Caratteristiche Geometriche");
    case Capitolo::AnalisiCarichi: return QStringLiteral("Analisi dei Carichi");
    case Capitolo::VerificheSLU: return QStringLiteral("Verifiche SLU");
    case Capitolo::VerificheSLE: return QStringLiteral("Verifiche SLE");
    }
    return QString();
}

CapitoliRelazione CapitoliRelazione::tutti()
{
    CapitoliRelazione c;
    c.scrivi.fill(true);
    c.scrivi[0] = false;
    return c;
}

CapitoliRelazione CapitoliRelazione::daParagrafi(const QVector<qint16> &paragrafi)
{
    CapitoliRelazione c;
    for (int k = 1; k <= 6; ++k)
        c.scrivi[size_t(k)] = paragrafi.value(k) == 1;
    return c;
}

void InserisciSaltoPagina(RichTextBox &box)
{
    box.setSelStart(box.length());
    if (box.length() < 1)
        return;
    // A chapter stopped mid-line keeps its line; the break is a paragraph of its own.
    if (!box.text().endsWith(QLatin1Char('\n')))
        box.setSelText(QStringLiteral("\n"));
    box.setSelPageBreakBefore(true);
    box.setSelText(QStringLiteral("\n"));
    box.setSelPageBreakBefore(false);
}

EsitoRelazione ComponiRelazione(const ModOrvantoSL &progetto, const DatiTestata &testata,
                                const CapitoliRelazione &capitoli, RichTextBox &box,
                                const ProgressoRelazione &progresso, const InizioCapitolo &inizioCapitolo)
{
    CursoreAttesa attesa;
    EsitoRelazione esito;
    auto avanza = [&](int valore) {
        if (progresso)
            progresso(valore);
    };
    // The chapters that stopped before their end, each with why, for the message at the end.
    QStringList incompleti;
    auto incompleto = [&](Capitolo c, const QString &motivo) {
        incompleti << QLatin1Char('"') + NomeCapitolo(c) + QStringLiteral("\": ") + motivo;
    };
    // Runs one chapter; a failure ends that chapter only. A chapter that gives false stopped
    // for `motivoFalso`; with none, the caller tells the user why.
    enum class Fine { Intero, Falso, Errore };
    auto scrivi = [&](Capitolo c, auto &&capitolo, const QString &motivoFalso) {
        const int inizio = box.length();
        Fine fine = Fine::Intero;
        try {
            if (inizioCapitolo)
                inizioCapitolo(c);
            if (!capitolo())
                fine = Fine::Falso;
        } catch (const std::bad_alloc &) {
            fine = Fine::Errore;
            incompleto(c, QStringLiteral("memoria insufficiente."));
        } catch (const std::exception &e) {
            fine = Fine::Errore;
            incompleto(c, QStringLiteral("errore imprevisto (") + QString::fromLocal8Bit(e.what())
                              + QStringLiteral(")."));
        }
        if (fine == Fine::Falso && !motivoFalso.isEmpty())
            incompleto(c, motivoFalso);
        if (fine != Fine::Intero)
            esito.falliti.append(c);
        SpezzaRigheLunghe(box, inizio, box.length());
        return fine;
    };
    const QString interrotto = QString::fromUtf8(MotivoInterrotto);

    ModOrvantoSL lavoro = progetto;
    ScritturaRelazione w(box);
    box.clear();
    avanza(20);
    MotoreVerifica::CarichiPermanenti(lavoro);
    avanza(25);

    if (capitoli(Capitolo::Frontespizio)) {
        scrivi(Capitolo::Frontespizio, [&] { return Scrivi_Relazione_Frontespizio(w, testata); }, interrotto);
        bool segue = false;
        for (int k = 2; k <= 6; ++k)
            segue = segue || capitoli.scrivi[size_t(k)];
        if (segue)
            InserisciSaltoPagina(box);
    }
    avanza(30);
    if (capitoli(Capitolo::Premessa)) {
        scrivi(Capitolo::Premessa, [&] { return Scrivi_Relazione_Premessa(w, lavoro); }, interrotto);
        // With the cover, the geometry follows the introduction on its page.
        if (!capitoli(Capitolo::Frontespizio))
            InserisciSaltoPagina(box);
    }
    avanza(40);
    if (capitoli(Capitolo::CaratteristicheGeometriche))
        scrivi(Capitolo::CaratteristicheGeometriche,
               [&] { return Scrivi_Relazione_CaratteristicheGeometriche(w, lavoro); }, interrotto);
    avanza(50);
    // No load printed that its parameters do not give at the project's values.
    const QString carichi =
        capitoli(Capitolo::AnalisiCarichi) ? DescrizioneCarichiNonAggiornati(lavoro) : QString();
    esito.carichiNonAggiornati = carichi;
    if (capitoli(Capitolo::AnalisiCarichi)) {
        if (carichi.isEmpty())
            scrivi(Capitolo::AnalisiCarichi, [&] { return Scrivi_Relazione_AnalisiCarichi(w, lavoro); }, interrotto);
        else
            scrivi(Capitolo::AnalisiCarichi, [&] { return Scrivi_Relazione_CarichiNonAggiornati(w, carichi); },
                   QString());
        if (capitoli(Capitolo::VerificheSLU) || capitoli(Capitolo::VerificheSLE))
            InserisciSaltoPagina(box);
    }
    avanza(65);
    // The check chapters are a run on the current data: where the run would refuse the data,
    // no check line is written, the chapters say why and count as not written whole.
    const QString rifiuto = capitoli(Capitolo::VerificheSLU) || capitoli(Capitolo::VerificheSLE)
        ? MotivoVerificaImpossibile(lavoro)
        : QString();
    if (!rifiuto.isEmpty())
        esito.verificaImpossibile = rifiuto;
    if (capitoli(Capitolo::VerificheSLU)) {
        if (rifiuto.isEmpty())
            scrivi(Capitolo::VerificheSLU, [&] { return Scrivi_Relazione_VerificheSLU(w, lavoro); },
                   QString::fromUtf8(MotivoVerificheSLU));
        else
            scrivi(
                Capitolo::VerificheSLU,
                [&] { return Scrivi_Relazione_VerificaImpossibile(w, QStringLiteral("VERIFICHE  S.L.U."), rifiuto); },
                QString());
        if (capitoli(Capitolo::VerificheSLE))
            InserisciSaltoPagina(box);
    }
    avanza(70);
    if (capitoli(Capitolo::VerificheSLE) && !rifiuto.isEmpty()) {
        scrivi(
            Capitolo::VerificheSLE,
            [&] { return Scrivi_Relazione_VerificaImpossibile(w, QStringLiteral("VERIFICHE  S.L.E."), rifiuto); },
            QString());
    } else if (capitoli(Capitolo::VerificheSLE)) {
        if (lavoro.RapportoFrecciaMax > 0) {
            if (scrivi(Capitolo::VerificheSLE, [&] { return Scrivi_Relazione_VerificheSLE(w, lavoro); }, QString())
                == Fine::Falso)
                MsgBox(QString::fromUtf8(MessaggioSLEIncompleta), Pulsanti::Ok, Icona::Attenzione, TitoloProgramma);
        } else {
            esito.rmaxNonPositivo = true;
            MsgBox(QString::fromUtf8(MessaggioRmaxZero), Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
        }
    }
    // Told once: a load that is not up to date is the reason of both when it is the checks'.
    QStringList avvisi;
    if (!carichi.isEmpty() && !rifiuto.contains(carichi))
        avvisi << QString::fromUtf8(MessaggioCarichiNonScritti) + QStringLiteral("\n\n") + carichi
                + QStringLiteral("\n\n") + RimedioCarichiNonAggiornati();
    if (!carichi.isEmpty() && rifiuto.contains(carichi))
        avvisi << QString::fromUtf8(MessaggioCarichiNonScritti) + QLatin1Char(' ')
                + QString::fromUtf8(MessaggioVerificheNonScritte) + QStringLiteral("\n\n") + rifiuto;
    else if (!rifiuto.isEmpty())
        avvisi << QString::fromUtf8(MessaggioVerificheNonScritte) + QStringLiteral("\n\n") + rifiuto;
    if (!incompleti.isEmpty())
        avvisi << QString::fromUtf8(MessaggioCapitoliIncompleti) + QLatin1Char('\n') + incompleti.join(QLatin1Char('\n'));
    if (!avvisi.isEmpty())
        MsgBox(avvisi.join(QStringLiteral("\n\n")), Pulsanti::Ok, Icona::Attenzione, TitoloProgramma);
    avanza(80);
    box.setSelStart(0);
    return esito;
}
