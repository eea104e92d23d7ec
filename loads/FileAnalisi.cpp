// Reading and writing the load-analysis file: the boxes into fixed records and back,
// all-or-nothing, with the messages of the file commands.
#include "FileAnalisi.h"
#include "platform/SalvataggioSicuro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <optional>

#include "FormatoAnalisi.h"
#include "core/CalcoloNeveVentoFile.h"
#include "core/FileNominati.h"
#include "core/FileProgetto.h"
#include "core/FormatoProgetto.h"
#include "core/DominiValori.h"
#include "core/RecordFissi.h"
#include "platform/Cp1252.h"
#include "platform/Regionale.h"

using namespace FormatoAnalisi;
using FormatoProgetto::ValoriInteri;
using Regionale::TestoNumero;

// The file shares its choices and counts with the project record, and so their ranges:
// what one file accepts the other accepts too.
static_assert(FormatoProgetto::AmmessiTipoVarMedia.minimo == 0
              && FormatoProgetto::AmmessiTipoVarMedia.massimo == MaxRigaCategoria);

namespace {

// The fields of records 2 to 37 (the items), in file order. Serves writing and reading.
// A value text names the project record that takes it over on "Registra", whose rule it
// follows as a single does.
template <class D, class V> void PercorriVoci(D &d, V &v)
{
    for (int k = 1; k <= NumPermanenti; ++k) {
        v.spunta(RecSelPermanente(k), d.selPermanenti[k]);
        v.numeroTesto(RecValPermanente(k), d.valPermanenti[k], FormatoProgetto::RecValPermanenti(k));
    }
    for (int k = 1; k <= NumVarLunga; ++k) {
        v.spunta(RecSelVarLunga(k), d.selVarLunga[k]);
        v.numeroTesto(RecValVarLunga(k), d.valVarLunga[k], FormatoProgetto::RecValVarLunga(k));
    }
}

// The fields after record 38, whose category row `riga` places them. A single names the
// project record of the same field, whose rule (RegolaRecordProgetto) it follows: what one
// file accepts the other accepts too.
template <class D, class V> void PercorriDopoCategoria(D &d, V &v, int riga)
{
    if (riga == RigaLibera)
        v.testo(RecNomeCategoria, d.nomeCategoria);
    using namespace FormatoProgetto;
    v.numeroTesto(RecRipartito(riga), d.ripartito, RecValVarMedia(1));
    v.numeroTesto(RecConcentrato(riga), d.concentrato, RecValVarMedia(2));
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

// Why a value text cannot stand for the project record `recProgetto` (its rule's name
// first), if it cannot: an empty box is none, any other text must be a number within the
// record's domain, as "Registra" takes it.
std::optional<QString> ErroreValoreTesto(const QString &t, int recProgetto)
{
    if (t.trimmed().isEmpty())
        return std::nullopt;
    const RegolaRecord regola = RegolaRecordProgetto(recProgetto);
    const auto v = NumeroCasella(t.trimmed());
    if (!v)
        return QStringLiteral("%1 \"%2\": non è un numero").arg(regola.nome, t);
    if (!regola.dominio || !NelDominio(*v, *regola.dominio))
        return QStringLiteral("%1 = %2, valore fuori dai limiti: %3")
            .arg(regola.nome, t.trimmed(), regola.dominio ? TestoLimiti(*regola.dominio) : QStringLiteral("nessuno"));
    return std::nullopt;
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
    // A value text that the reader would refuse is not written: the first one is kept.
    void numeroTesto(int rec, const QString &t, int recProgetto)
    {
        if (m_valoreRifiutato.isEmpty())
            if (const auto e = ErroreValoreTesto(t, recProgetto))
                m_valoreRifiutato = *e;
        testo(rec, t);
    }
    QString valoreRifiutato() const { return m_valoreRifiutato; }

private:
    QString m_valoreRifiutato;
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
    // A value text: empty, or a number within the domain of the project record
    // `recProgetto`, as the project file holds it.
    void numeroTesto(int rec, QString &t, int recProgetto)
    {
        QString letto;
        testo(rec, letto);
        if (!ok())
            return;
        if (const auto e = ErroreValoreTesto(letto, recProgetto)) {
            fallisci(rec, *e);
            return;
        }
        t = letto;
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
    void numeroTesto(int, const QString &, int) {}
    void scelta(int, qint16, ValoriInteri, const QString &) {}
    template <class Elenco> void codice(int, const QString &, const Elenco &, const QString &) {}
};

// The rows as the file holds them, with the snow's parameters: one of them changed apart
// from the row leaves it not known what the row was computed with.
CarichiDelCalcolo CarichiDelFile(const DatiFileAnalisi &d)
{
    const auto n = [](float v) { return QString::number(v, 'g', 9); };
    const QString parametri = QStringList{n(d.Hsl), d.ZonaNeve.trimmed(), n(d.CoefFormaNeve), n(d.CoefEsposizione),
                                          n(d.CoefTermico), QString::number(d.NumFalde), QString::number(d.Parapetto)}
                                  .join(QLatin1Char(' '));
    return {d.DescrCaricoNeve, d.CaricoNeve, d.DescrCaricoVento, d.CaricoVento, parametri};
}

// Puts what the rows were computed with in its place in the filler of record 1 (nothing
// when nothing is known, or when the version text would run into it).
void ScriviCalcoloNeveVento(QByteArray &dati, const DatiFileAnalisi &d, const QString &versione)
{
    const QByteArray testo = TestoCalcoloNeveVento(d.calcolo, CarichiDelFile(d)).toLatin1();
    // The version text the record holds (the writer has refused one it cannot hold whole).
    bool versioneIntera = true;
    const qsizetype lunghezzaVersione = Cp1252::fromUnicode(versione, &versioneIntera).size();
    if (testo.isEmpty() || testo.size() > MaxTestoCalcoloNeveVento || !versioneIntera
        || lunghezzaVersione > MaxTestoVersione)
        return;
    const qsizetype inizio = RecordFissi::Posizione(RecCalcoloNeveVento) + PosCalcoloNeveVento;
    qToLittleEndian(quint16(testo.size()), dati.data() + inizio);
    std::copy(testo.begin(), testo.end(), dati.begin() + inizio + 2);
}

// Reads it back against the rows read. Bytes that do not start as that text are filler
// (a file of an earlier version, or of another program): nothing is known. A text that
// starts as one and does not go on as one is damage, said in `errore`.
ModOrvantoSL::ValoriCalcolo LeggiCalcoloNeveVento(const QByteArray &dati, const DatiFileAnalisi &d, QString &errore)
{
    const qsizetype inizio = RecordFissi::Posizione(RecCalcoloNeveVento) + PosCalcoloNeveVento;
    if (dati.size() < inizio + 2)
        return {};
    const quint16 n = qFromLittleEndian<quint16>(dati.constData() + inizio);
    if (n == 0 || n > MaxTestoCalcoloNeveVento)
        return {};
    const QString testo = QString::fromLatin1(dati.mid(inizio + 2, n));
    if (!InizioTestoCalcoloNeveVento(testo))
        return {};
    const LetturaCalcoloNeveVento l = LeggiTestoCalcoloNeveVento(testo, CarichiDelFile(d));
    errore = l.errore;
    return l.valori;
}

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
    // A value the reader would refuse: nothing is written either.
    if (!s.valoreRifiutato().isEmpty()) {
        if (errore)
            *errore = s.valoreRifiutato() + QLatin1Char('.');
        return false;
    }

    QByteArray dati = s.dati();
    ScriviCalcoloNeveVento(dati, d, versione);
    return RecordFissi::ScriviTutto(dev, dati, errore);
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
    if (l.ok()) {
        QString errore;
        d.calcolo = LeggiCalcoloNeveVento(dati, d, errore);
        if (!errore.isEmpty())
            l.fallisci(RecCalcoloNeveVento, errore);
    }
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
    if (const QString motivo = MotivoFileNominato(percorso, FileNominato::SalvaAnalisiConNome); !motivo.isEmpty()) {
        if (errore)
            *errore = motivo;
        return false;
    }
    return SalvaFileSicuro(
        percorso,
        [&d](QIODevice &dev, QString *perche) { return ScriviAnalisi(dev, d, VersioneFileAnalisi(), perche); }, errore);
}

LetturaAnalisi LeggiFileAnalisi(const QString &percorso)
{
    FileRegolareAperto file = ApriFileNominato(percorso, FileNominato::ApriAnalisi);
    if (!file.aperto()) {
        LetturaAnalisi esito;
        esito.esito = LetturaAnalisi::Esito::NonLeggibile;
        esito.errore = file.motivo();
        esito.nonRegolare = !MotivoFileNominato(percorso, FileNominato::ApriAnalisi).isEmpty();
        return esito;
    }
    return LeggiAnalisi(file.dispositivo(), VersioneFileAnalisi());
}
