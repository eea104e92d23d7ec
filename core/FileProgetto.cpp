// The project file (*.ORX): the project fields of the record written to and read from
// fixed 128-byte records (layout in FormatoProgetto.h).
#include "FileProgetto.h"
#include "FileNominati.h"
#include "CarichiNeveVento.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QtEndian>
#include <bit>
#include <cmath>
#include <optional>

#include "CalcoloCarichi.h"
#include "CalcoloNeveVentoFile.h"
#include "Finestre.h"
#include "FileRecenti.h"
#include "FormatoProgetto.h"
#include "ParametriRegistro.h"
#include "RecordFissi.h"
#include "Programma.h"
#include "ServiziComuni.h"
#include "platform/Cp1252.h"
#include "platform/CursoreAttesa.h"
#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/SalvataggioSicuro.h"

using namespace FormatoProgetto;
using RecordFissi::Lettore;
using RecordFissi::Scrittore;

namespace {

// Record 61, what the snow and wind loads were computed with: written from them, read
// against the loads read before it (records 45 to 51). A text of another form, or a value
// out of its range, marks the file damaged at the record.
template <class V> void CalcoloNeveVento(const ModOrvantoSL &p, V &v)
{
    v.testo(RecCalcoloNeveVento, TestoCalcoloNeveVento(p));
}
void CalcoloNeveVento(ModOrvantoSL &p, Lettore &l)
{
    QString testo;
    l.testo(RecCalcoloNeveVento, testo);
    if (!l.ok())
        return;
    const LetturaCalcoloNeveVento c = LeggiTestoCalcoloNeveVento(testo, p);
    if (!c.errore.isEmpty())
        l.fallisci(RecCalcoloNeveVento, c.errore);
    p.CalcoloNeveVento = c.valori;
}

// Every field of records 2 to 168 with its record number, in file order. The same walk
// serves writing (P = const ModOrvantoSL) and reading (P = ModOrvantoSL).
template <class P, class V> void PercorriCampi(P &p, V &v)
{
    v.reale(RecLuceSolaio, p.LuceSolaio);
    v.reale(RecInclinazioneSolaio, p.InclinazioneSolaio);
    v.reale(RecAltezzaProfilo, p.AltezzaProfilo);
    v.reale(RecBaseProfilo, p.BaseProfilo);
    v.reale(RecInterasseProfili, p.InterasseProfili);
    v.reale(RecAreaSezione, p.AreaSezione);
    v.reale(RecInerziaY, p.InerziaY);
    v.reale(RecModResY, p.ModResY);
    v.reale(RecInerziaZ, p.InerziaZ);
    v.reale(RecModResZ, p.ModResZ);
    v.reale(RecPesoProfilo, p.PesoProfilo);
    v.reale(RecFyk, p.Fyk);
    v.reale(RecFtk, p.Ftk);
    v.reale(RecModuloElastico, p.ModuloElastico);
    v.int32(RecNumMateriale, p.NumMateriale);
    v.testo(RecNomeSezione, p.NomeSezione);
    v.reale(RecMontaIniziale, p.MontaIniziale);
    v.reale(RecRapportoFrecciaMax, p.RapportoFrecciaMax);
    v.reale(RecRapportoFrecciaVar, p.RapportoFrecciaVar);
    v.reale(RecSpessoreAnima, p.SpessoreAnima);
    v.reale(RecSpessoreAli, p.SpessoreAli);
    v.int32(RecNumProfilo, p.NumProfilo);
    v.testo(RecCategoriaProfilo, p.CategoriaProfilo);
    v.reale(RecRaggioInerziaY, p.RaggioInerziaY);
    v.reale(RecRaggioInerziaZ, p.RaggioInerziaZ);
    v.testo(RecNomeAcciaio, p.NomeAcciaio);
    v.int16(RecConTavelloni, p.ConTavelloni); // flag: -1 / 0
    v.reale(RecPesoSpecCls, p.PesoSpecCls);
    v.reale(RecSpessoreTavelloni, p.SpessoreTavelloni);
    v.reale(RecPesoSpecTavelloni, p.PesoSpecTavelloni);
    v.reale(RecHsl, p.Hsl);
    v.testo(RecZonaNeve, p.ZonaNeve);
    v.reale(RecCoefFormaNeve, p.CoefFormaNeve);
    v.valore(RecTipoVincolo, p.TipoVincolo);
    v.valore(RecDivMomentoEstremi, p.DivMomentoEstremi);
    v.valore(RecDivMomentoMezzeria, p.DivMomentoMezzeria);
    v.reale(RecG2, p.G2);
    v.reale(RecQk1, p.Qk1);
    v.reale(RecQk2, p.Qk2);
    v.reale(RecQk2Conc, p.Qk2Conc);
    v.reale(RecCoefEsposizione, p.CoefEsposizione);
    v.reale(RecCoefTermico, p.CoefTermico);
    v.int16(RecConNeve, p.ConNeve);
    v.testo(RecDescrCaricoNeve, p.DescrCaricoNeve);
    v.reale(RecCaricoNeve, p.CaricoNeve);
    v.int16(RecNumFalde, p.NumFalde);
    v.int16(RecParapetto, p.Parapetto);
    v.int16(RecConVento, p.ConVento);
    v.testo(RecDescrCaricoVento, p.DescrCaricoVento);
    v.reale(RecCaricoVento, p.CaricoVento);
    v.reale(RecVelRif, p.VelRif);
    v.int16(RecZonaVento, p.ZonaVento);
    v.testoFisso(RecClasseRugosita, p.ClasseRugosita, LunghezzaClasseRugosita);
    v.reale(RecDistanzaMare, p.DistanzaMare);
    v.reale(RecHedificio, p.Hedificio);
    v.testoFisso(RecCatEsposizione, p.CatEsposizione, LunghezzaCatEsposizione);
    v.reale(RecCtop, p.Ctop);
    v.reale(RecCesp, p.Cesp);
    v.reale(RecCdin, p.Cdin);
    CalcoloNeveVento(p, v);
    v.reale(RecCpres, p.Cpres);
    for (int i = 1; i <= NumPermanenti; ++i) {
        v.reale(RecSelPermanenti(i), p.SelPermanenti[i]);
        v.reale(RecValPermanenti(i), p.ValPermanenti[i]);
        v.testo(RecDescrPermanenti(i), p.DescrPermanenti[i]);
    }
    for (int i = 1; i <= NumVarLunga; ++i) {
        v.reale(RecSelVarLunga(i), p.SelVarLunga[i]);
        v.reale(RecValVarLunga(i), p.ValVarLunga[i]);
        v.testo(RecDescrVarLunga(i), p.DescrVarLunga[i]);
    }
    v.int16(RecTipoVarMedia, p.TipoVarMedia);
    v.testo(RecDescrVarMedia, p.DescrVarMedia);
    v.reale(RecValVarMedia(1), p.ValVarMedia[1]);
    v.reale(RecValVarMedia(2), p.ValVarMedia[2]);
    v.reale(RecGammaG1, p.GammaG1);
    v.reale(RecGammaG2, p.GammaG2);
    v.reale(RecGammaGQ, p.GammaGQ);
    v.reale(RecGammaM, p.GammaM);
    for (int i = 1; i <= NumCoefCombinazione; ++i) {
        v.reale(RecX0i(i), p.x0i[i]);
        v.reale(RecX1i(i), p.x1i[i]);
        v.reale(RecX2i(i), p.x2i[i]);
    }
    v.int16(RecCatEdif, p.CatEdif);
    v.int16(RecVerificaEseguita, p.VerificaEseguita);
}

// A number as the messages show it, at the precision of the field that holds it: a single
// read from the file reads as a single ("3E+38"), never with the digits its widening to a
// double adds.
template <class T> QString TestoValore(T v)
{
    if (std::isnan(v))
        return QStringLiteral("non numerico");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("+infinito") : QStringLiteral("-infinito");
    return Regionale::TestoNumero(v);
}

// Checks every field read against the rule of its record (RegolaRecordProgetto): a real
// quantity outside its domain, a choice or count outside those the program writes, or a
// code outside its list marks the file damaged at its record, so that no window shows one
// thing while the calculation uses another.
class Controllo
{
public:
    explicit Controllo(Lettore &l) : m_l(l) {}

    void reale(int rec, float v)
    {
        const RegolaRecord r = RegolaRecordProgetto(rec);
        if (r.interi)
            intero(rec, r.nome, v, *r.interi);
        else if (r.dominio && !NelDominio(v, *r.dominio))
            m_l.fallisci(rec, QStringLiteral("%1 = %2, valore fuori dai limiti: %3")
                                  .arg(r.nome, TestoValore(v), TestoLimiti(*r.dominio)));
        else if (!r.dominio && !std::isfinite(v))
            m_l.fallisci(rec, QStringLiteral("%1 = %2, valore non ammesso").arg(r.nome, TestoValore(v)));
    }
    void int16(int rec, qint16 v) { intero(rec, v); }
    void int32(int rec, qint32 v) { intero(rec, v); }
    void testo(int rec, const QString &t) { codice(rec, t); }
    void testoFisso(int rec, const QString &t, int) { codice(rec, t); }
    void valore(int, const Valore &) {}

private:
    void intero(int rec, double v)
    {
        const RegolaRecord r = RegolaRecordProgetto(rec);
        if (r.interi)
            intero(rec, r.nome, v, *r.interi);
    }
    template <class T> void intero(int rec, const QString &campo, T v, ValoriInteri ammessi)
    {
        if (v >= ammessi.minimo && v <= ammessi.massimo && v == std::trunc(v))
            return;
        m_l.fallisci(rec, QStringLiteral("%1 = %2, valore non ammesso (interi da %3 a %4)")
                              .arg(campo, TestoValore(v))
                              .arg(ammessi.minimo)
                              .arg(ammessi.massimo));
    }
    void codice(int rec, const QString &v)
    {
        const RegolaRecord r = RegolaRecordProgetto(rec);
        if (r.codici.empty())
            return;
        QStringList elenco;
        for (const char *a : r.codici) {
            if (v.trimmed() == QLatin1String(a))
                return;
            elenco << (*a ? QStringLiteral("\"%1\"").arg(QLatin1String(a)) : QStringLiteral("vuoto"));
        }
        m_l.fallisci(rec, QStringLiteral("%1 = \"%2\", valore non ammesso (%3)")
                              .arg(r.nome, v, elenco.join(QStringLiteral(", "))));
    }

    Lettore &m_l;
};

// The constraint hypothesis and its divisors: the divisors the calculation uses are
// those the window shows for the hypothesis (DivisoriPerVincolo); a hypothesis without a
// row there is refused.
void ControllaVincolo(const ModOrvantoSL &p, Lettore &l)
{
    const auto numero = [](const Valore &v) {
        return v.isValid() && v.typeId() != QMetaType::QString ? Numero(v) : std::nan("");
    };
    const RegolaRecord regolaTipo = RegolaRecordProgetto(RecTipoVincolo);
    const double tipo = numero(p.TipoVincolo);
    const ValoriInteri ammessi = *regolaTipo.interi;
    if (!(tipo >= ammessi.minimo && tipo <= ammessi.massimo && tipo == std::trunc(tipo))) {
        l.fallisci(RecTipoVincolo, QStringLiteral("%1 = %2, valore non ammesso (interi da %3 a %4)")
                                       .arg(regolaTipo.nome, TestoValore(tipo))
                                       .arg(ammessi.minimo)
                                       .arg(ammessi.massimo));
        return;
    }
    const DivisoriVincolo *divisori = nullptr;
    for (const DivisoriVincolo &d : DivisoriPerVincolo)
        if (d.tipo == tipo)
            divisori = &d;
    if (!divisori) {
        l.fallisci(RecTipoVincolo, QStringLiteral("%1 = %2, ipotesi senza divisori ammessi")
                                       .arg(regolaTipo.nome, TestoValore(tipo)));
        return;
    }
    const auto divisore = [&](int rec, const Valore &v, const Dominio &ammesso) {
        const double d = numero(v);
        if (NelDominio(d, ammesso))
            return;
        l.fallisci(rec, QStringLiteral("%1 = %2, valore non ammesso per il tipo di vincolo %3 (%4)")
                            .arg(RegolaRecordProgetto(rec).nome, v.isValid() ? v.toString() : QStringLiteral("vuoto"))
                            .arg(tipo)
                            .arg(ammesso.minimo == ammesso.massimo ? QString::number(ammesso.minimo)
                                                                   : TestoLimiti(ammesso)));
    };
    divisore(RecDivMomentoEstremi, p.DivMomentoEstremi, divisori->estremi);
    divisore(RecDivMomentoMezzeria, p.DivMomentoMezzeria, divisori->mezzeria);
}

// Lists every field's record and encoding, in the order of the walk.
class Catalogo
{
public:
    QList<CampoFileProgetto> campi;
    void reale(int rec, float) { campi.append({rec, CodificaRecord::Reale, 0}); }
    void int16(int rec, qint16) { campi.append({rec, CodificaRecord::Int16, 0}); }
    void int32(int rec, qint32) { campi.append({rec, CodificaRecord::Int32, 0}); }
    void testo(int rec, const QString &) { campi.append({rec, CodificaRecord::Testo, 0}); }
    void testoFisso(int rec, const QString &, int n) { campi.append({rec, CodificaRecord::TestoFisso, n}); }
    void valore(int rec, const Valore &) { campi.append({rec, CodificaRecord::Valore, 0}); }
};

void ControllaValori(const ModOrvantoSL &p, Lettore &l)
{
    Controllo c(l);
    PercorriCampi(p, c);
    ControllaVincolo(p, l);
}

void MostraPannelloProgetto()
{
    Finestre().ImpostaPannelloProgetto(TestoPannelloProgetto());
}

void AzzeraModificato(int finestra)
{
    Finestre().ScriviModificato(ToggleNumero(finestra), 0);
}

} // namespace

QList<CampoFileProgetto> CampiFileProgetto()
{
    ModOrvantoSL p;
    DimensionaListe(p);
    Catalogo c;
    PercorriCampi(std::as_const(p), c);
    return c.campi;
}

void DimensionaListe(ModOrvantoSL &p)
{
    p.SelPermanenti.resize(NumPermanenti + 1);
    p.ValPermanenti.resize(NumPermanenti + 1);
    p.DescrPermanenti.resize(NumPermanenti + 1);
    p.SelVarLunga.resize(NumVarLunga + 1);
    p.ValVarLunga.resize(NumVarLunga + 1);
    p.DescrVarLunga.resize(NumVarLunga + 1);
    p.ValVarMedia.resize(3);
    p.x0i.resize(NumCoefCombinazione + 1);
    p.x1i.resize(NumCoefCombinazione + 1);
    p.x2i.resize(NumCoefCombinazione + 1);
}

QString VersioneFileProgetto()
{
    return QString::number(VersioneMaggiore) + QLatin1Char('.') + QString::number(VersioneMinore);
}

namespace {

// The name the user knows a text field of the project file by.
QString NomeCampoTesto(int rec)
{
    return RegolaRecordProgetto(rec).nome;
}

// The whole file's bytes, or nothing with *errore naming the first text it cannot hold.
std::optional<QByteArray> ComponiProgetto(const ModOrvantoSL &p, const QString &versione, QString *errore)
{
    ModOrvantoSL copia = p;
    DimensionaListe(copia);
    Scrittore s(NumeroRecord);
    s.testo(RecVersione, versione);
    PercorriCampi(std::as_const(copia), s);
    s.testoFisso(RecRiservato, QString(), LunghezzaRiservato);
    s.marca(RecRiservato, PosMarcaCpres, QByteArray(MarcaCpres, sizeof MarcaCpres - 1));
    if (!s.ok()) {
        if (errore)
            *errore = s.erroreTesto(NomeCampoTesto(s.recordRifiutato()));
        return std::nullopt;
    }
    return s.dati();
}

} // namespace

namespace {

// Record 1 of a project file of any version: a text that fits its record, blank (the
// first version) or starting with the version number, digits "." digits.
bool TestoVersione(const QByteArray &dati)
{
    if (dati.size() < DimLunghezza)
        return false;
    const quint16 n = qFromLittleEndian<quint16>(dati.constData());
    if (n > MaxTesto || dati.size() < DimLunghezza + n)
        return false;
    const QString t = Cp1252::toUnicode(dati.mid(DimLunghezza, n)).trimmed();
    static const QRegularExpression numero(QStringLiteral("^[0-9]+\\.[0-9]+"));
    return t.isEmpty() || numero.match(t).hasMatch();
}

// Whether the writer left the mark of a pressure coefficient of its own (record 169).
bool ConMarcaCpres(const QByteArray &dati)
{
    const QByteArray marca(MarcaCpres, sizeof MarcaCpres - 1);
    return dati.mid(Posizione(RecRiservato) + PosMarcaCpres, marca.size()) == marca;
}

} // namespace

bool ScriviDatiProgetto(QIODevice &dev, const ModOrvantoSL &p, const QString &versione, QString *errore)
{
    const std::optional<QByteArray> dati = ComponiProgetto(p, versione, errore);
    return dati && RecordFissi::ScriviTutto(dev, *dati, errore);
}

LetturaProgetto LeggiDatiProgetto(QIODevice &dev, ModOrvantoSL &p, const QString &versioneAttesa)
{
    // Record 169 holds no field, only the mark of the pressure coefficient after its blanks;
    // the bytes past it do not matter, and a file that ends before it is read as well.
    const qint64 necessari = Posizione(UltimoRecordLetto + 1);
    const qint64 massimo = Posizione(RecRiservato) + PosMarcaCpres + qint64(sizeof MarcaCpres - 1);
    QByteArray dati;
    while (dati.size() < massimo) {
        const QByteArray parte = dev.read(massimo - dati.size());
        if (parte.isEmpty())
            break;
        dati += parte;
    }
    // A device that stopped short by failing says why; a short file just ends.
    QString erroreDispositivo;
    if (dati.size() < necessari)
        erroreDispositivo = ErroreDispositivo(dev);

    LetturaProgetto esito;
    Lettore l(dati);
    esito.versione = TogliSpazi(l.versione());
    if (!TestoVersione(dati)) {
        esito.versione.clear();
        esito.esito = LetturaProgetto::Esito::NonProgetto;
        return esito;
    }
    if (esito.versione != TogliSpazi(versioneAttesa)) {
        esito.esito = LetturaProgetto::Esito::AltraVersione;
        return esito;
    }

    ModOrvantoSL copia = p;
    DimensionaListe(copia);
    PercorriCampi(copia, l);
    if (l.ok())
        ControllaValori(copia, l);
    // A file without the mark of record 169 was written by an earlier version, which left 0
    // in record 62: no coefficient of its own. With the mark every value
    // is the one saved, 0 included.
    if (!ConMarcaCpres(dati) && copia.Cpres == 0)
        copia.Cpres = p.Cpres;
    if (!l.ok()) {
        esito.esito = LetturaProgetto::Esito::Errore;
        esito.errore = l.errore();
        if (!erroreDispositivo.isEmpty())
            esito.errore += QLatin1Char(' ') + erroreDispositivo;
        return esito;
    }
    p = std::move(copia);
    esito.esito = LetturaProgetto::Esito::Letto;
    return esito;
}

QString MessaggioErroreLettura(const QString &percorso, const LetturaProgetto &esito)
{
    // Another version is named only when the file's version record says so.
    const bool altraVersione = !esito.versione.isEmpty() && esito.versione != TogliSpazi(VersioneFileProgetto());
    return QStringLiteral("Errore nella lettura del File/Progetto:\n") + percorso
        + (altraVersione ? QStringLiteral("\nProbabilmente, lo stesso è stato creato con la versione ") + esito.versione
                         : QString())
        + QStringLiteral("\n\nIl progetto aperto non è stato modificato.\n\n") + esito.errore;
}

bool SalvaProgetto()
{
    const QString percorso = Prog.PercorsoProgetto;
    QString errore;
    // A project in a folder the user may not write to is still saved into its own file,
    // when that file is writable; a failure part-way may then have cut the file. A text
    // the file cannot hold stops the save before the file is touched.
    const std::optional<QByteArray> dati = ComponiProgetto(Prog, VersioneFileProgetto(), &errore);
    const bool inPosto = dati && CartellaProtetta(percorso);
    // Nothing is written in place of a folder, a pipe, a device or a socket.
    const QString nonRegolare = MotivoFileNominato(percorso, FileNominato::SalvaProgettoConNome);
    if (!nonRegolare.isEmpty())
        errore = nonRegolare;
    const bool ok =
        dati && nonRegolare.isEmpty() && SalvaFileSicuro(percorso, *dati, &errore);
    if (!ok) {
        const QString integro = QFileInfo::exists(percorso) && !inPosto
            ? QStringLiteral("\n\nIl file già presente non è stato modificato.")
            : QString();
        Beep();
        MsgSalvataggioFallito(QStringLiteral("Impossibile salvare il Progetto nel File:\n") + percorso + integro
                                  + QStringLiteral("\n\n") + errore,
                              TitoloProgramma);
        return false;
    }

    MostraPannelloProgetto();
    Prog.ProgettoModificato = 0;
    AggiungiFileRecente(TogliSpazi(Prog.PercorsoProgetto));
    // The project is saved as it is (nothing of it is lost or changed); a load that is not
    // the one the project's values give is told, since neither the verification nor the
    // report will take it.
    if (const QString carichi = DescrizioneCarichiNonAggiornati(Prog); !carichi.isEmpty()) {
        Beep();
        MsgBox(MessaggioSalvataggioCarichiNonAggiornati(carichi), Pulsanti::Ok, Icona::Attenzione, TitoloProgramma);
    }
    return true;
}

QString MessaggioSalvataggioCarichiNonAggiornati(const QString &carichi)
{
    return QStringLiteral("Il Progetto è stato salvato così com'è, ma:\n\n") + carichi
        + QStringLiteral("\n\nLa verifica e la relazione non saranno eseguite con questo carico. ")
        + RimedioCarichiNonAggiornati();
}

bool LeggiProgetto()
{
    CursoreAttesa attesa;
    for (int finestra = 1; finestra <= 3; ++finestra)
        if (ToggleAttivo(finestra))
            AzzeraModificato(finestra);

    const QString percorso = Prog.PercorsoProgetto;
    // Opened only as a regular file: a pipe put in its place since it was chosen never waits.
    FileRegolareAperto file = ApriFileNominato(percorso, FileNominato::ApriProgetto);
    LetturaProgetto esito;
    ModOrvantoSL letto = Prog;
    letto.Cpres = CpresImpostazioni();
    // What the loads of the project open before were computed with says nothing of these.
    letto.CalcoloNeveVento = {};
    if (file.aperto())
        esito = LeggiDatiProgetto(file.dispositivo(), letto, VersioneFileProgetto());
    else
        esito.errore = file.motivo();

    switch (esito.esito) {
    case LetturaProgetto::Esito::AltraVersione:
        Beep();
        MsgBox(QStringLiteral("Impossibile Leggere il File specificato.\nLo stesso è stato creato con la versione ")
                   + (esito.versione.isEmpty() ? QStringLiteral("1.0") : esito.versione)
                   + QStringLiteral(" del programma."),
               Pulsanti::Ok, Icona::Critico, QStringLiteral("File non Leggibile"));
        return false;
    case LetturaProgetto::Esito::NonProgetto:
        Beep();
        MsgBox(QStringLiteral("Impossibile Leggere il File specificato:\n") + percorso
                   + QStringLiteral("\nIl file non è un Progetto del programma."),
               Pulsanti::Ok, Icona::Critico, QStringLiteral("File non Leggibile"));
        return false;
    case LetturaProgetto::Esito::Errore:
        // Nothing of the file was taken: the project open before stays whole.
        Beep();
        MsgBox(MessaggioErroreLettura(percorso, esito), Pulsanti::Ok, Icona::Critico, TitoloProgramma);
        return false;
    case LetturaProgetto::Esito::Letto: break;
    }

    // The file says whether the project was verified; the verdict itself is never taken from
    // it: only a run on the data just read sets the flag again (a refused run leaves it 0).
    const bool verificatoNelFile = letto.VerificaEseguita == 1;
    letto.VerificaEseguita = 0;
    Prog = std::move(letto);
    // The structural permanent loads are not stored: those of the project open before
    // must not stand for this one's where they are shown before a verification.
    CalcolaCarichiPermanenti(Prog).ApplicaA(Prog);

    MostraPannelloProgetto();

    if (ToggleAttivo(1)) {
        Finestre().MostraDatiGeometria();
        AzzeraModificato(1);
    }
    if (ToggleAttivo(2)) {
        Finestre().MostraVincolo();
        AzzeraModificato(2);
    }
    if (ToggleAttivo(3)) {
        Finestre().MostraAnalisi();
        AzzeraModificato(3);
    }
    // The verification window, open, runs on the new data; the report and the state window
    // follow. Closed, it is pressed and released when the file says the project was verified:
    // the run recomputes the results and gives the verdict on the data just read. One run
    // either way: a window the run closed by refusing is not run again.
    const bool verificaAperta = ToggleAttivo(4);
    ProgettoCambiato(ViaProgetto::Apri);
    if (verificatoNelFile && !verificaAperta) {
        Finestre().ImpostaToggle(Toggle::Verifica, true);
        Finestre().ImpostaToggle(Toggle::Verifica, false);
    }

    Prog.ProgettoModificato = 0;
    AggiungiFileRecente(TogliSpazi(Prog.PercorsoProgetto));
    return true;
}
