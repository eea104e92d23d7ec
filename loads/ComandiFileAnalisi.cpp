// The load-analysis file and the load window: what a save takes from the boxes, what a
// read puts into them, what the file cannot hold told when it is opened, and the file
// commands' messages.
#include "FileAnalisi.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cmath>
#include <optional>

#include "FormatoAnalisi.h"
#include "NeveDaBox.h"
#include "core/NumeroTesto.h"
#include "platform/Regionale.h"

using namespace FormatoAnalisi;
using Regionale::TestoNumero;

DatiFileAnalisi DatiDaSalvare(const BoxCarichi &b)
{
    DatiFileAnalisi d;
    for (int k = 1; k <= NumPermanenti; ++k) {
        d.selPermanenti[k] = b.permanenteIncluso[k] ? 1 : 0;
        d.valPermanenti[k] = b.valorePermanente[k];
    }
    for (int k = 1; k <= NumVarLunga; ++k) {
        d.selVarLunga[k] = b.lungaDurataInclusa[k] ? 1 : 0;
        d.valVarLunga[k] = b.valoreLungaDurata[k];
    }
    const int c = b.rigaCategoria >= 1 && b.rigaCategoria <= MaxRigaCategoria ? b.rigaCategoria : 0;
    d.categoria = qint16(c);
    if (c == RigaLibera)
        d.nomeCategoria = TogliSpazi(b.nomeCategoriaLibera);
    if (c != 0) {
        d.ripartito = TogliSpazi(b.distribuitoCategoria[c]);
        d.concentrato = TogliSpazi(b.concentratoCategoria[c]);
    }
    // The snow and wind rows and the snow parameters as the window holds them, applied
    // or not yet, the way "Registra" would record them.
    d.ConNeve = b.neveInclusa ? 1 : 0;
    ScriviNeveDaBox(b, d);
    d.ConVento = b.ventoIncluso ? 1 : 0;
    d.DescrCaricoVento = b.descrizioneVento;
    // As "Registra" records it: a text that is no number, or one outside the range, is not
    // written (the field stays 0), never read as another value.
    ParametriDaBox::Scrivi(b.caricoVento, "Carico Vento", Domini::CaricoVento, d.CaricoVento);
    // What the rows were computed with, as "Registra" would record it with them.
    d.calcolo.altitudineNeve = NumeroTesto(b.altitudineNeve);
    d.calcolo.inclinazioneNeve = NumeroTesto(b.inclinazioneNeve);
    d.calcolo.altitudineVento = NumeroTesto(b.altitudineVento);
    return d;
}

void ApplicaDatiLetti(const DatiFileAnalisi &d, BoxCarichi &b)
{
    for (int k = 1; k <= NumPermanenti; ++k) {
        b.permanenteIncluso[k] = d.selPermanenti[k] == 1;
        b.valorePermanente[k] = d.valPermanenti[k];
    }
    // The partition class is the one the item's value belongs to: the file holds only the value.
    if (const int classe = ClasseDaValoreTramezzi(d.valPermanenti[10]); classe >= 0)
        b.classeTramezzi = classe;
    for (int k = 1; k <= NumVarLunga; ++k) {
        b.lungaDurataInclusa[k] = d.selVarLunga[k] == 1;
        b.valoreLungaDurata[k] = d.valVarLunga[k];
    }
    const int c = d.categoria >= 0 && d.categoria <= MaxRigaCategoria ? d.categoria : 0;
    if (c == 0) {
        ScegliCategoria(b, 0);
    } else {
        if (c == RigaLibera)
            b.nomeCategoriaLibera = d.nomeCategoria;
        b.distribuitoCategoria[c] = d.ripartito;
        b.concentratoCategoria[c] = d.concentrato;
        ScegliCategoria(b, c);
    }

    b.neveInclusa = d.ConNeve == 1;
    b.descrizioneNeve = d.DescrCaricoNeve;
    // Every number as the project's own boxes show it: no digit of the file is lost.
    b.caricoNeve = TestoValoreCarico(d.CaricoNeve);
    b.altitudine = TestoNumero(d.Hsl);
    b.zonaNeve = d.ZonaNeve;
    b.coefficienteForma = TestoNumero(d.CoefFormaNeve);
    b.esposizioneNeve = TestoNumero(d.CoefEsposizione);
    b.coefficienteTermico = TestoNumero(d.CoefTermico);
    b.falde = QString::number(d.NumFalde);
    ImpostaParapetto(b, d.Parapetto);
    b.ventoIncluso = d.ConVento == 1;
    b.descrizioneVento = d.DescrCaricoVento;
    b.caricoVento = TestoValoreCarico(d.CaricoVento);
    // What the rows read were computed with, as far as the file says it (a file of an earlier
    // version says nothing: its altitude may be younger than its rows, and it holds no slope).
    const auto testo = [](std::optional<float> v) { return v ? TestoNumero(*v) : QString(); };
    b.altitudineNeve = testo(d.calcolo.altitudineNeve);
    b.inclinazioneNeve = testo(d.calcolo.inclinazioneNeve);
    b.altitudineVento = testo(d.calcolo.altitudineVento);
    AggiornaSomme(b);
}

QString MessaggioNonNelFile(const DatiFileAnalisi &d, const BoxCarichi &b, const ModOrvantoSL &p,
                            std::optional<float> altitudinePrima)
{
    QStringList permanenti, lunga;
    for (int k = 11; k <= NumPermanenti; ++k)
        if (d.selPermanenti[k] == 1)
            permanenti << QString::number(k);
    for (int k = 1; k <= NumVarLunga; ++k)
        if (d.selVarLunga[k] == 1)
            lunga << QString::number(k);
    QStringList righe;
    if (!permanenti.isEmpty())
        righe << QStringLiteral("le descrizioni delle voci permanenti \"Altro..\" %1: restano quelle mostrate "
                                "prima dell'apertura")
                     .arg(permanenti.join(QStringLiteral(", ")));
    if (!lunga.isEmpty())
        righe << QStringLiteral("le descrizioni delle voci di lunga durata %1: restano quelle mostrate prima "
                                "dell'apertura")
                     .arg(lunga.join(QStringLiteral(", ")));
    // A wind row the parameters in the boxes give at the altitude held before the file, but not
    // at the file's own: what changed is the altitude, not parameters the file lacks. One they
    // give at the altitude the file says it was computed at is told with the rows below.
    QString altitudineVento;
    bool ventoDetto = false;
    const float quota = NumeroOZero(b.altitudine);
    if (b.ventoIncluso && !b.descrizioneVento.isEmpty() && !ParametriVentoDelCarico(b, quota)) {
        const auto calcolato = d.calcolo.altitudineVento;
        if (altitudinePrima && *altitudinePrima != quota && ParametriVentoDelCarico(b, *altitudinePrima)) {
            altitudineVento = QStringLiteral("Il carico da vento letto è quello calcolato a un'altitudine di %1 m, "
                                             "diversa da quella del File (%2 m): non si può registrare finché non "
                                             "lo si ricalcola con il pulsante \"*\" all'altitudine del File.")
                                  .arg(TestoNumero(*altitudinePrima), TestoNumero(quota));
            ventoDetto = true;
        } else if (!calcolato || *calcolato == quota || !ParametriVentoDelCarico(b, *calcolato)) {
            righe << QStringLiteral("i parametri del carico da vento (zona, classe di rugosità, distanza dal mare, "
                                    "altezza dell'edificio, coefficienti): il carico da vento letto non si può "
                                    "registrare finché non lo si ricalcola con il pulsante \"*\"");
            ventoDetto = true;
        }
    }
    QStringList parti;
    if (!righe.isEmpty())
        parti << QStringLiteral("Il File di Analisi non contiene:\n- ") + righe.join(QStringLiteral(";\n- "))
                + QStringLiteral(".");
    if (!altitudineVento.isEmpty())
        parti << altitudineVento;
    // A row read that the project's values no longer give (another slope, another altitude),
    // checked as "Registra" will check it: what changed, the load "*" gives now.
    const ModOrvantoSL registrata = RegistrataDaBox(b, p);
    for (const auto &c : {NeveNonAggiornata(registrata), VentoNonAggiornato(registrata)})
        if (c && (c->neve || !ventoDetto))
            parti << c->descrizione
                    + QStringLiteral("\nIl pulsante \"*\" lo ricalcola con i valori del progetto: "
                                     "finché non lo si ricalcola (o lo si esclude) non si può "
                                     "registrare.");
    if (parti.isEmpty())
        return QString();
    return parti.join(QStringLiteral("\n\n")) + QStringLiteral("\n\nControllare questi dati prima di registrare.");
}

QString FiltroFileAnalisi()
{
    return QStringLiteral("Analisi Carichi Solai (*.ACS *.acs);;Tutti i file (*)");
}

QString NomeAnalisiProposto(const QString &cartella, const QString &percorsoProgetto)
{
    const QString progetto = percorsoProgetto.trimmed();
    QString base = QFileInfo(progetto).completeBaseName();
    if (progetto.isEmpty() || progetto == QLatin1String("Senza Nome") || base.isEmpty())
        base = QStringLiteral("Senza Nome");
    return QDir(cartella).filePath(base + QStringLiteral(".ACS"));
}

QString ConEstensioneAnalisi(const QString &nome)
{
    if (!QFileInfo(nome).suffix().isEmpty())
        return nome;
    return nome + (nome.endsWith(QLatin1Char('.')) ? QStringLiteral("ACS") : QStringLiteral(".ACS"));
}

QString DomandaSovrascrivi(const QString &percorso)
{
    return QStringLiteral("File \"") + percorso + QStringLiteral("\"  Esiste - Sovrapporre?");
}

QString MessaggioFileNonLeggibile(const QString &percorso, const QString &errore)
{
    return QStringLiteral("File: \"") + percorso + QStringLiteral("\" inesistente o non leggibile dal programma\n")
        + errore;
}

QString MessaggioAltraVersione(const QString &versione)
{
    // A blank version record names no version: said as such, never as a version of no digits.
    const QString quale = versione.trimmed().isEmpty()
        ? QStringLiteral("Attenzione! Il File di Analisi indicato non riporta la Versione del programma con cui è "
                         "stato creato.")
        : QStringLiteral("Attenzione! Il File di Analisi indicato è stato creato con la Versione ") + versione
            + QStringLiteral(" del programma.");
    return quale + QStringLiteral("\nSi consiglia di controllare attentamente i dati Letti dal File.");
}

QString MessaggioFileDanneggiato(const QString &errore)
{
    return QStringLiteral("File danneggiato o file non contenente Analisi Carichi Solaio.\n") + errore;
}

QString MessaggioSalvataggioFallito(const QString &percorso, const QString &errore)
{
    const QString integro =
        QFileInfo::exists(percorso) ? QStringLiteral("\n\nIl file già presente non è stato modificato.") : QString();
    return QStringLiteral("Impossibile salvare l'Analisi dei Carichi nel File:\n") + percorso + integro
        + QStringLiteral("\n\n") + errore;
}

EsitoFileAnalisi ApriAnalisi(const QString &percorso, BoxCarichi &b, const ModOrvantoSL &p)
{
    EsitoFileAnalisi esito;
    const LetturaAnalisi l = LeggiFileAnalisi(percorso);
    if (l.esito == LetturaAnalisi::Esito::NonLeggibile) {
        esito.messaggi.append({l.nonRegolare ? QStringLiteral("File: \"") + percorso + QStringLiteral("\" ") + l.errore
                                             : MessaggioFileNonLeggibile(percorso, l.errore),
                               QString(), false});
        return esito;
    }
    if (l.altraVersione)
        esito.messaggi.append({MessaggioAltraVersione(l.versione), QString(), true});
    if (l.esito != LetturaAnalisi::Esito::Letto) {
        esito.messaggi.append({MessaggioFileDanneggiato(l.errore), QString(), false});
        return esito;
    }
    // The altitude the box held before the file, read as every box is read (blank is 0): a
    // text that is no number is no altitude to compare the file's with.
    std::optional<float> altitudinePrima;
    if (const auto a = LeggiCasella(b.altitudine, QStringLiteral("Altezza Livello Mare"), Domini::Altitudine,
                                    SeVuota::Zero)
                           .valoreLetto();
        a && std::isfinite(float(*a)))
        altitudinePrima = float(*a);
    ApplicaDatiLetti(l.dati, b);
    b.NomeFileAnalisi = percorso;
    if (const QString nonNelFile = MessaggioNonNelFile(l.dati, b, p, altitudinePrima); !nonNelFile.isEmpty())
        esito.messaggi.append({nonNelFile, QString(), false});
    esito.riuscito = true;
    return esito;
}

EsitoFileAnalisi SalvaAnalisi(const QString &percorso, BoxCarichi &b, const ModOrvantoSL &p)
{
    EsitoFileAnalisi esito;
    QString errore;
    if (!SalvaFileAnalisi(percorso, DatiDaSalvare(b), &errore)) {
        esito.messaggi.append({MessaggioSalvataggioFallito(percorso, errore), QString(), true, true});
        return esito;
    }
    b.NomeFileAnalisi = percorso;
    esito.riuscito = true;
    // The rows are written as they are; one that is not the load the project's values give
    // is told (checked as "Registra" would record it).
    if (const auto c = CaricoNeveVentoNonAggiornato(RegistrataDaBox(b, p)))
        esito.messaggi.append({MessaggioAnalisiSalvataCarichiNonAggiornati(percorso, c->descrizione),
                               QStringLiteral("Salva Analisi Carichi"), true});
    return esito;
}

QString MessaggioAnalisiSalvataCarichiNonAggiornati(const QString &percorso, const QString &carichi)
{
    return QStringLiteral("L'Analisi dei Carichi è stata salvata così com'è nel File:\n") + percorso
        + QStringLiteral("\n\nma:\n\n") + carichi + QStringLiteral("\n\n") + RimedioCarichiNonAggiornati();
}
