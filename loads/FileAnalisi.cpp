// Reading and writing the load-analysis file: the boxes into fixed records and back,
// all-or-nothing, with the messages of the file commands.
#include "FileAnalisi.h"
#include "platform/SalvataggioSicuro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStringList>
#include <cmath>

#include "FormatoAnalisi.h"
#include "core/FileProgetto.h"
#include "core/FormatoProgetto.h"
#include "core/RecordFissi.h"
#include "platform/Regionale.h"

using namespace FormatoAnalisi;
using FormatoProgetto::ValoriInteri;
using Regionale::TestoNumero;

// The file shares its choices and counts with the project record, and so their ranges:
// what one file accepts the other accepts too.
static_assert(FormatoProgetto::AmmessiTipoVarMedia.minimo == 0
              && FormatoProgetto::AmmessiTipoVarMedia.massimo == MaxRigaCategoria);

namespace {

// Blanks only, as the old Trim did.
QString TogliSpazi(const QString &t)
{
    qsizetype inizio = 0, fine = t.size();
    while (inizio < fine && t[inizio] == QLatin1Char(' '))
        ++inizio;
    while (fine > inizio && t[fine - 1] == QLatin1Char(' '))
        --fine;
    return t.mid(inizio, fine - inizio);
}

// The fields of records 2 to 37 (the items), in file order. Serves writing and reading.
template <class D, class V> void PercorriVoci(D &d, V &v)
{
    for (int k = 1; k <= NumPermanenti; ++k) {
        v.spunta(RecSelPermanente(k), d.selPermanenti[k]);
        v.testo(RecValPermanente(k), d.valPermanenti[k]);
    }
    for (int k = 1; k <= NumVarLunga; ++k) {
        v.spunta(RecSelVarLunga(k), d.selVarLunga[k]);
        v.testo(RecValVarLunga(k), d.valVarLunga[k]);
    }
}

// The fields after record 38, whose category row `riga` places them. A single names the
// project record of the same field, whose rule (RegolaRecordProgetto) it follows: what one
// file accepts the other accepts too.
template <class D, class V> void PercorriDopoCategoria(D &d, V &v, int riga)
{
    if (riga == RigaLibera)
        v.testo(RecNomeCategoria, d.nomeCategoria);
    v.testo(RecRipartito(riga), d.ripartito);
    v.testo(RecConcentrato(riga), d.concentrato);
    using namespace FormatoProgetto;
    const int r = RecBaseNeve(riga);
    v.scelta(r + OffConNeve, d.ConNeve, AmmessiSiNo, QStringLiteral("carico da neve incluso"));
    v.testo(r + OffDescrCaricoNeve, d.DescrCaricoNeve);
    v.reale(r + OffCaricoNeve, d.CaricoNeve, RecCaricoNeve);
    v.reale(r + OffHsl, d.Hsl, RecHsl);
    v.codice(r + OffZonaNeve, d.ZonaNeve, ZoneNeve, QStringLiteral("zona neve"));
    v.reale(r + OffCoefFormaNeve, d.CoefFormaNeve, RecCoefFormaNeve);
    v.reale(r + OffCoefEsposizione, d.CoefEsposizione, RecCoefEsposizione);
    v.reale(r + OffCoefTermico, d.CoefTermico, RecCoefTermico);
    v.scelta(r + OffNumFalde, d.NumFalde, AmmessiNumFalde, QStringLiteral("numero di falde"));
    v.scelta(r + OffParapetto, d.Parapetto, AmmessiSiNo, QStringLiteral("parapetto"));
    v.scelta(r + OffConVento, d.ConVento, AmmessiSiNo, QStringLiteral("carico da vento incluso"));
    v.testo(r + OffDescrCaricoVento, d.DescrCaricoVento);
    v.reale(r + OffCaricoVento, d.CaricoVento, RecCaricoVento);
}

// The project file's record writer, with check states as plain integers.
class Scrittore : public RecordFissi::Scrittore
{
public:
    using RecordFissi::Scrittore::Scrittore;
    using RecordFissi::Scrittore::reale;
    void reale(int rec, float v, int) { reale(rec, v); }
    void spunta(int rec, qint16 v) { int16(rec, v); }
    void scelta(int rec, qint16 v, ValoriInteri, const QString &) { int16(rec, v); }
    template <class Elenco> void codice(int rec, const QString &t, const Elenco &, const QString &) { testo(rec, t); }
};

// The project file's record reader, with checks of its own: every record read must be
// whole (a file cut inside a record is damaged there, even past the field), a single
// must be a finite number, and a check state, choice, count or code one the program
// writes (the ranges of the project record, which takes them over on "Registra").
class Lettore : public RecordFissi::Lettore
{
public:
    explicit Lettore(const QByteArray &dati) : RecordFissi::Lettore(dati), m_dimensione(dati.size()) {}

    // A single within the domain of the project record `recProgetto` of the same field:
    // an infinite, not-a-number or out-of-range one is no value any box or load can hold.
    void reale(int rec, float &v, int recProgetto)
    {
        if (!intero(rec))
            return;
        float letto = 0;
        RecordFissi::Lettore::reale(rec, letto);
        if (!ok())
            return;
        const RegolaRecord regola = RegolaRecordProgetto(recProgetto);
        if (!std::isfinite(letto)) {
            fallisci(rec, QStringLiteral("%1: numero non valido").arg(regola.nome));
            return;
        }
        if (!regola.dominio || !NelDominio(letto, *regola.dominio)) {
            fallisci(rec, QStringLiteral("%1 = %2, valore fuori dai limiti: %3")
                              .arg(regola.nome, TestoNumero(letto),
                                   regola.dominio ? TestoLimiti(*regola.dominio) : QStringLiteral("nessuno")));
            return;
        }
        v = letto;
    }
    void int16(int rec, qint16 &v)
    {
        if (intero(rec))
            RecordFissi::Lettore::int16(rec, v);
    }
    void testo(int rec, QString &t)
    {
        if (intero(rec))
            RecordFissi::Lettore::testo(rec, t);
    }
    void spunta(int rec, qint16 &v)
    {
        qint16 letto = 0;
        int16(rec, letto);
        if (!ok())
            return;
        if (letto < FormatoProgetto::AmmessiSiNo.minimo || letto > FormatoProgetto::AmmessiSiNo.massimo) {
            fallisci(rec, QStringLiteral("stato di spunta %1 non previsto").arg(letto));
            return;
        }
        v = letto;
    }
    // A whole number among those the program writes for the field `campo`.
    void scelta(int rec, qint16 &v, ValoriInteri ammessi, const QString &campo)
    {
        qint16 letto = 0;
        int16(rec, letto);
        if (!ok())
            return;
        if (letto < ammessi.minimo || letto > ammessi.massimo) {
            fallisci(rec, QStringLiteral("%1 %2 fuori dall'intervallo %3-%4")
                              .arg(campo)
                              .arg(letto)
                              .arg(ammessi.minimo)
                              .arg(ammessi.massimo));
            return;
        }
        v = letto;
    }
    // A code text, surrounding white space aside one of `ammessi` (as the project file
    // reads it).
    template <class Elenco> void codice(int rec, QString &t, const Elenco &ammessi, const QString &campo)
    {
        QString letto;
        testo(rec, letto);
        if (!ok())
            return;
        QStringList elenco;
        for (const char *a : ammessi) {
            if (letto.trimmed() == QLatin1String(a)) {
                t = letto;
                return;
            }
            elenco << QString::fromLatin1(a);
        }
        fallisci(rec, QStringLiteral("%1 \"%2\" non prevista (valori ammessi: %3)")
                          .arg(campo, letto, elenco.join(QStringLiteral(", "))));
    }

private:
    bool intero(int rec)
    {
        if (ok() && RecordFissi::Posizione(rec + 1) > m_dimensione)
            fallisci(rec, QStringLiteral("il file termina prima della fine del record"));
        return ok();
    }

    const qsizetype m_dimensione;
};

// Lists the singles of the walk with the project record whose rule each follows.
class CatalogoReali
{
public:
    QList<CampoRealeAnalisi> campi;
    void reale(int rec, float, int recProgetto) { campi.append({rec, recProgetto}); }
    void spunta(int, qint16) {}
    void testo(int, const QString &) {}
    void scelta(int, qint16, ValoriInteri, const QString &) {}
    template <class Elenco> void codice(int, const QString &, const Elenco &, const QString &) {}
};

int RigaValida(qint16 riga)
{
    return riga >= 0 && riga <= MaxRigaCategoria ? riga : 0;
}

} // namespace

QList<CampoRealeAnalisi> CampiRealiAnalisi(int riga)
{
    const DatiFileAnalisi d;
    CatalogoReali c;
    PercorriVoci(d, c);
    PercorriDopoCategoria(d, c, riga);
    return c.campi;
}

DatiFileAnalisi DatiDaSalvare(const BoxCarichi &b, const ModOrvantoSL &p)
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
    d.ConNeve = p.ConNeve;
    d.DescrCaricoNeve = p.DescrCaricoNeve;
    d.CaricoNeve = p.CaricoNeve;
    d.Hsl = p.Hsl;
    d.ZonaNeve = p.ZonaNeve;
    d.CoefFormaNeve = p.CoefFormaNeve;
    d.CoefEsposizione = p.CoefEsposizione;
    d.CoefTermico = p.CoefTermico;
    d.NumFalde = p.NumFalde;
    d.Parapetto = p.Parapetto;
    d.ConVento = p.ConVento;
    d.DescrCaricoVento = p.DescrCaricoVento;
    d.CaricoVento = p.CaricoVento;
    return d;
}

void ApplicaDatiLetti(const DatiFileAnalisi &d, BoxCarichi &b)
{
    for (int k = 1; k <= NumPermanenti; ++k) {
        b.permanenteIncluso[k] = d.selPermanenti[k] == 1;
        b.valorePermanente[k] = d.valPermanenti[k];
    }
    for (int k = 1; k <= NumVarLunga; ++k) {
        b.lungaDurataInclusa[k] = d.selVarLunga[k] == 1;
        b.valoreLungaDurata[k] = d.valVarLunga[k];
    }
    const int c = RigaValida(d.categoria);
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
    b.caricoNeve = TestoNumero(d.CaricoNeve);
    b.altitudine = TestoNumero(d.Hsl);
    b.zonaNeve = d.ZonaNeve;
    b.coefficienteForma = TestoNumero(d.CoefFormaNeve);
    b.esposizioneNeve = TestoNumero(d.CoefEsposizione);
    b.coefficienteTermico = TestoNumero(d.CoefTermico);
    b.falde = QString::number(d.NumFalde);
    ImpostaParapetto(b, d.Parapetto);
    b.ventoIncluso = d.ConVento == 1;
    b.descrizioneVento = d.DescrCaricoVento;
    b.caricoVento = TestoNumero(d.CaricoVento);
    AggiornaSomme(b);
}

QString VersioneFileAnalisi()
{
    return VersioneFileProgetto();
}

namespace {

// The name the user knows a text field of the file by, the category row being `riga`.
QString NomeCampoTesto(int rec, int riga)
{
    for (int k = 1; k <= NumPermanenti; ++k)
        if (rec == RecValPermanente(k))
            return QStringLiteral("Valore del carico permanente %1").arg(k);
    for (int k = 1; k <= NumVarLunga; ++k)
        if (rec == RecValVarLunga(k))
            return QStringLiteral("Valore del carico variabile di lunga durata %1").arg(k);
    if (rec == RecVersione)
        return QStringLiteral("Versione del programma");
    if (riga == RigaLibera && rec == RecNomeCategoria)
        return QStringLiteral("Nome della categoria d'uso");
    if (rec == RecRipartito(riga))
        return QStringLiteral("Carico ripartito della categoria d'uso");
    if (rec == RecConcentrato(riga))
        return QStringLiteral("Carico concentrato della categoria d'uso");
    if (rec == RecBaseNeve(riga) + OffDescrCaricoNeve)
        return QStringLiteral("Descrizione del carico da neve");
    if (rec == RecBaseNeve(riga) + OffZonaNeve)
        return QStringLiteral("Zona neve");
    if (rec == RecBaseNeve(riga) + OffDescrCaricoVento)
        return QStringLiteral("Descrizione del carico da vento");
    return QStringLiteral("Record %1").arg(rec);
}

} // namespace

bool ScriviAnalisi(QIODevice &dev, const DatiFileAnalisi &d, const QString &versione, QString *errore)
{
    const int riga = RigaValida(d.categoria);
    Scrittore s(NumeroRecord(riga));
    s.testo(RecVersione, versione);
    PercorriVoci(d, s);
    s.int16(RecCategoria, qint16(riga));
    PercorriDopoCategoria(d, s, riga);
    // A text the file cannot hold as it is: nothing is written.
    if (!s.ok()) {
        if (errore)
            *errore = s.erroreTesto(NomeCampoTesto(s.recordRifiutato(), riga));
        return false;
    }

    return RecordFissi::ScriviTutto(dev, s.dati(), errore);
}

LetturaAnalisi LeggiAnalisi(QIODevice &dev, const QString &versioneAttesa)
{
    // Nothing past the longest layout is read.
    const qint64 massimo = RecordFissi::Posizione(MaxNumeroRecord + 1);
    QByteArray dati;
    while (dati.size() < massimo) {
        const QByteArray parte = dev.read(massimo - dati.size());
        if (parte.isEmpty())
            break;
        dati += parte;
    }
    QString erroreDispositivo;
    if (dati.size() < massimo)
        erroreDispositivo = ErroreDispositivo(dev);

    LetturaAnalisi esito;
    Lettore l(dati);
    // A version record that cannot be read is damage, not another version.
    QString versione;
    l.testo(RecVersione, versione);
    if (l.ok()) {
        esito.versione = TogliSpazi(versione);
        esito.altraVersione = esito.versione != TogliSpazi(versioneAttesa);
    }

    DatiFileAnalisi d;
    PercorriVoci(d, l);
    // A row outside the list would place the fields after it anywhere.
    l.scelta(RecCategoria, d.categoria, FormatoProgetto::AmmessiTipoVarMedia, QStringLiteral("riga di categoria"));
    if (l.ok())
        PercorriDopoCategoria(d, l, d.categoria);
    if (!l.ok()) {
        esito.esito = LetturaAnalisi::Esito::Danneggiato;
        esito.errore = l.errore();
        if (!erroreDispositivo.isEmpty())
            esito.errore += QLatin1Char(' ') + erroreDispositivo;
        return esito;
    }
    esito.esito = LetturaAnalisi::Esito::Letto;
    esito.dati = std::move(d);
    return esito;
}

bool SalvaFileAnalisi(const QString &percorso, const DatiFileAnalisi &d, QString *errore)
{
    return SalvaFileSicuro(
        percorso,
        [&d](QIODevice &dev, QString *perche) { return ScriviAnalisi(dev, d, VersioneFileAnalisi(), perche); }, errore);
}

LetturaAnalisi LeggiFileAnalisi(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        LetturaAnalisi esito;
        esito.esito = LetturaAnalisi::Esito::NonLeggibile;
        esito.errore = file.errorString();
        return esito;
    }
    return LeggiAnalisi(file, VersioneFileAnalisi());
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
    return QStringLiteral("Attenzione! Il File di Analisi indicato è stato creato con la Versione ") + versione
        + QStringLiteral(" del programma.\nSi consiglia di controllare attentamente i dati Letti dal File.");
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

EsitoFileAnalisi ApriAnalisi(const QString &percorso, BoxCarichi &b)
{
    EsitoFileAnalisi esito;
    const LetturaAnalisi l = LeggiFileAnalisi(percorso);
    if (l.esito == LetturaAnalisi::Esito::NonLeggibile) {
        esito.messaggi.append({MessaggioFileNonLeggibile(percorso, l.errore), QString(), false});
        return esito;
    }
    if (l.altraVersione)
        esito.messaggi.append({MessaggioAltraVersione(l.versione), QString(), true});
    if (l.esito != LetturaAnalisi::Esito::Letto) {
        esito.messaggi.append({MessaggioFileDanneggiato(l.errore), QString(), false});
        return esito;
    }
    ApplicaDatiLetti(l.dati, b);
    b.NomeFileAnalisi = percorso;
    esito.riuscito = true;
    return esito;
}

EsitoFileAnalisi SalvaAnalisi(const QString &percorso, BoxCarichi &b, const ModOrvantoSL &p)
{
    EsitoFileAnalisi esito;
    QString errore;
    if (!SalvaFileAnalisi(percorso, DatiDaSalvare(b, p), &errore)) {
        esito.messaggi.append({MessaggioSalvataggioFallito(percorso, errore), QString(), true, true});
        return esito;
    }
    b.NomeFileAnalisi = percorso;
    esito.riuscito = true;
    return esito;
}
