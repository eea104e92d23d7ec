#include "FileProgetto.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QtEndian>
#include <bit>

#include "Finestre.h"
#include "EseguiVerifica.h"
#include "FileRecenti.h"
#include "FormatoProgetto.h"
#include "Programma.h"
#include "ServiziComuni.h"
#include "platform/Cp1252.h"
#include "platform/CursoreAttesa.h"
#include "platform/Prompts.h"

using namespace FormatoProgetto;

namespace {

// Every field of records 2 to 168 with its record number, in file order. The same walk
// serves writing (P = const ModOrvantoSL) and reading (P = ModOrvantoSL).
template <class P, class V>
void PercorriCampi(P &p, V &v)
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
    v.testo(RecCampoRiservato61, p.CampoRiservato61);
    v.int32(RecCampoRiservato62, p.CampoRiservato62);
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

// Lists read from a record of another origin may be short; the walk indexes them.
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

class Scrittore
{
public:
    Scrittore() : m_dati(NumeroRecord * DimensioneRecord, '\0') {}

    QByteArray dati() const { return m_dati; }

    void reale(int rec, float v) { uint32(rec, 0, std::bit_cast<quint32>(v)); }
    void int16(int rec, qint16 v) { uint16(rec, 0, quint16(v)); }
    void int32(int rec, qint32 v) { uint32(rec, 0, quint32(v)); }
    void testo(int rec, const QString &t) { testoA(rec, 0, t, MaxTesto); }
    void testoFisso(int rec, const QString &t, int n)
    {
        QByteArray b = Cp1252::fromUnicode(t).left(n);
        b.append(n - b.size(), ' ');
        metti(rec, 0, b);
    }
    void valore(int rec, const Valore &v)
    {
        if (!v.isValid()) {
            uint16(rec, 0, TipoVuoto);
            return;
        }
        switch (v.typeId()) {
        case QMetaType::Short:
            uint16(rec, 0, TipoInt16);
            uint16(rec, DimTipo, quint16(v.value<qint16>()));
            return;
        case QMetaType::Int:
            uint16(rec, 0, TipoInt32);
            uint32(rec, DimTipo, quint32(v.toInt()));
            return;
        case QMetaType::Float:
            uint16(rec, 0, TipoFloat);
            uint32(rec, DimTipo, std::bit_cast<quint32>(v.toFloat()));
            return;
        case QMetaType::QString:
            uint16(rec, 0, TipoTesto);
            testoA(rec, DimTipo, v.toString(), MaxTestoValore);
            return;
        default:
            break;
        }
        // Doubles, and any other number, as an 8-byte double.
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok) {
            uint16(rec, 0, TipoDouble);
            uint64(rec, DimTipo, std::bit_cast<quint64>(d));
        } else {
            uint16(rec, 0, TipoTesto);
            testoA(rec, DimTipo, v.toString(), MaxTestoValore);
        }
    }

private:
    void metti(int rec, int da, const QByteArray &b)
    {
        Q_ASSERT(da + b.size() <= DimensioneRecord);
        std::copy(b.begin(), b.end(), m_dati.begin() + Posizione(rec) + da);
    }
    template <class T>
    void numero(int rec, int da, T v)
    {
        QByteArray b(sizeof(T), '\0');
        qToLittleEndian(v, b.data());
        metti(rec, da, b);
    }
    void uint16(int rec, int da, quint16 v) { numero(rec, da, v); }
    void uint32(int rec, int da, quint32 v) { numero(rec, da, v); }
    void uint64(int rec, int da, quint64 v) { numero(rec, da, v); }
    // Shortened to what the record holds, so it never runs into the next record.
    void testoA(int rec, int da, const QString &t, int massimo)
    {
        const QByteArray b = Cp1252::fromUnicode(t).left(massimo);
        uint16(rec, da, quint16(b.size()));
        metti(rec, da + DimLunghezza, b);
    }

    QByteArray m_dati;
};

// Reads fields from the file's bytes; the first failure stops it and is remembered.
class Lettore
{
public:
    explicit Lettore(const QByteArray &dati) : m_dati(dati) {}

    bool ok() const { return m_errore.isEmpty(); }
    QString errore() const { return m_errore; }
    int recordFallito() const { return m_record; }

    void reale(int rec, float &v)
    {
        quint32 u;
        if (uint32(rec, 0, u))
            v = std::bit_cast<float>(u);
    }
    void int16(int rec, qint16 &v)
    {
        quint16 u;
        if (uint16(rec, 0, u))
            v = qint16(u);
    }
    void int32(int rec, qint32 &v)
    {
        quint32 u;
        if (uint32(rec, 0, u))
            v = qint32(u);
    }
    void testo(int rec, QString &t) { testoA(rec, 0, MaxTesto, t); }
    void testoFisso(int rec, QString &t, int n)
    {
        QByteArray b;
        if (prendi(rec, 0, n, b))
            t = Cp1252::toUnicode(b);
    }
    void valore(int rec, Valore &v)
    {
        quint16 tipo;
        if (!uint16(rec, 0, tipo))
            return;
        switch (qint16(tipo)) {
        case TipoVuoto:
            v = Valore();
            return;
        case TipoInt16: {
            quint16 u;
            if (uint16(rec, DimTipo, u))
                v = ValoreInt16(qint16(u));
            return;
        }
        case TipoInt32: {
            quint32 u;
            if (uint32(rec, DimTipo, u))
                v = QVariant::fromValue<qint32>(qint32(u));
            return;
        }
        case TipoFloat: {
            quint32 u;
            if (uint32(rec, DimTipo, u))
                v = QVariant::fromValue<float>(std::bit_cast<float>(u));
            return;
        }
        case TipoDouble: {
            quint64 u;
            if (uint64(rec, DimTipo, u))
                v = ValoreDouble(std::bit_cast<double>(u));
            return;
        }
        case TipoTesto: {
            QString t;
            if (testoA(rec, DimTipo, MaxTestoValore, t))
                v = t;
            return;
        }
        default:
            fallisci(rec, QStringLiteral("tipo di valore %1 non previsto").arg(qint16(tipo)));
        }
    }

    // Record 1: the text, or nothing when it cannot be read; never a failure.
    QString versione()
    {
        QString t;
        if (!testoA(RecVersione, 0, MaxTesto, t))
            t.clear();
        m_errore.clear();
        m_record = 0;
        return t;
    }

private:
    void fallisci(int rec, const QString &perche)
    {
        if (m_errore.isEmpty()) {
            m_record = rec;
            m_errore = QStringLiteral("Record %1: %2.").arg(rec).arg(perche);
        }
    }
    // Bytes [da, da + n) of record rec; `da + n` never passes the record's end.
    bool prendi(int rec, int da, int n, QByteArray &b)
    {
        if (!ok())
            return false;
        Q_ASSERT(da + n <= DimensioneRecord);
        const qint64 pos = Posizione(rec) + da;
        if (pos + n > m_dati.size()) {
            fallisci(rec, QStringLiteral("il file termina prima della fine del campo"));
            return false;
        }
        b = m_dati.mid(pos, n);
        return true;
    }
    template <class T>
    bool numero(int rec, int da, T &v)
    {
        QByteArray b;
        if (!prendi(rec, da, int(sizeof(T)), b))
            return false;
        v = qFromLittleEndian<T>(b.constData());
        return true;
    }
    bool uint16(int rec, int da, quint16 &v) { return numero(rec, da, v); }
    bool uint32(int rec, int da, quint32 &v) { return numero(rec, da, v); }
    bool uint64(int rec, int da, quint64 &v) { return numero(rec, da, v); }
    bool testoA(int rec, int da, int massimo, QString &t)
    {
        quint16 n;
        if (!uint16(rec, da, n))
            return false;
        // A length the record cannot hold is damage: reading it would run into the next record.
        if (n > massimo) {
            fallisci(rec, QStringLiteral("lunghezza del testo %1 oltre i %2 caratteri del record").arg(n).arg(massimo));
            return false;
        }
        QByteArray b;
        if (!prendi(rec, da + DimLunghezza, n, b))
            return false;
        t = Cp1252::toUnicode(b);
        return true;
    }

    const QByteArray &m_dati;
    QString m_errore;
    int m_record = 0;
};

void MostraPannelloProgetto()
{
    Finestre().ImpostaPannelloProgetto(TestoPannelloProgetto());
}

void AzzeraModificato(int finestra)
{
    Finestre().ScriviModificato(ToggleNumero(finestra), 0);
}

} // namespace

QString VersioneFileProgetto()
{
    return QString::number(VersioneMaggiore) + QLatin1Char('.') + QString::number(VersioneMinore);
}

bool ScriviDatiProgetto(QIODevice &dev, const ModOrvantoSL &p, const QString &versione, QString *errore)
{
    ModOrvantoSL copia = p;
    DimensionaListe(copia);
    Scrittore s;
    s.testo(RecVersione, versione);
    PercorriCampi(std::as_const(copia), s);
    s.testoFisso(RecRiservato, QString(), LunghezzaRiservato);

    const QByteArray dati = s.dati();
    qint64 scritti = 0;
    while (scritti < dati.size()) {
        // A device may take part of the bytes at a time; only a refusal stops the write.
        const qint64 n = dev.write(dati.constData() + scritti, dati.size() - scritti);
        if (n <= 0)
            break;
        scritti += n;
    }
    if (scritti != dati.size()) {
        if (errore) {
            *errore = dev.errorString();
            if (*errore == QLatin1String("Unknown error"))
                *errore = QStringLiteral("Scritti %1 byte su %2.").arg(scritti).arg(dati.size());
        }
        return false;
    }
    return true;
}

LetturaProgetto LeggiDatiProgetto(QIODevice &dev, ModOrvantoSL &p, const QString &versioneAttesa)
{
    // Record 169 is never read; the bytes past it do not matter.
    const qint64 necessari = Posizione(UltimoRecordLetto + 1);
    QByteArray dati;
    while (dati.size() < necessari) {
        const QByteArray parte = dev.read(necessari - dati.size());
        if (parte.isEmpty())
            break;
        dati += parte;
    }
    // A device that stopped short by failing says why; a short file just ends.
    QString erroreDispositivo;
    if (dati.size() < necessari && dev.errorString() != QLatin1String("Unknown error"))
        erroreDispositivo = dev.errorString();

    LetturaProgetto esito;
    Lettore l(dati);
    esito.versione = TogliSpazi(l.versione());
    if (esito.versione != TogliSpazi(versioneAttesa)) {
        esito.esito = LetturaProgetto::Esito::AltraVersione;
        return esito;
    }

    ModOrvantoSL copia = p;
    DimensionaListe(copia);
    PercorriCampi(copia, l);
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

bool SalvaProgetto()
{
    const QString percorso = Prog.PercorsoProgetto;
    QSaveFile file(percorso);
    QString errore;
    bool ok = file.open(QIODevice::WriteOnly);
    if (!ok)
        errore = file.errorString();
    else if (!(ok = ScriviDatiProgetto(file, Prog, VersioneFileProgetto(), &errore)))
        file.cancelWriting();
    else if (!(ok = file.commit()))
        errore = file.errorString();

    if (!ok) {
        const QString integro = QFileInfo::exists(percorso)
                                    ? QStringLiteral("\n\nIl file già presente non è stato modificato.")
                                    : QString();
        Beep();
        MsgBox(QStringLiteral("Impossibile salvare il Progetto nel File:\n") + percorso + integro +
                   QStringLiteral("\n\n") + errore,
               Pulsanti::Ok, Icona::Critico, TitoloProgramma);
        return false;
    }

    MostraPannelloProgetto();
    Prog.ProgettoModificato = 0;
    AggiungiFileRecente(TogliSpazi(Prog.PercorsoProgetto));
    return true;
}

bool LeggiProgetto()
{
    CursoreAttesa attesa;
    for (int finestra = 1; finestra <= 3; ++finestra)
        if (ToggleAttivo(finestra))
            AzzeraModificato(finestra);

    const QString percorso = Prog.PercorsoProgetto;
    QFile file(percorso);
    LetturaProgetto esito;
    ModOrvantoSL letto = Prog;
    if (file.open(QIODevice::ReadOnly)) {
        esito = LeggiDatiProgetto(file, letto, VersioneFileProgetto());
        file.close();
    } else {
        esito.errore = file.errorString();
    }

    switch (esito.esito) {
    case LetturaProgetto::Esito::AltraVersione:
        Beep();
        MsgBox(QStringLiteral("Impossibile Leggere il File specificato.\nLo stesso è stato creato con la versione ") +
                   (esito.versione.isEmpty() ? QStringLiteral("1.0") : esito.versione) +
                   QStringLiteral(" del programma."),
               Pulsanti::Ok, Icona::Informazione, QStringLiteral("File non Leggibile"));
        return false;
    case LetturaProgetto::Esito::Errore:
        // Nothing of the file was taken: the project open before stays whole.
        Beep();
        MsgBox(QStringLiteral("Errore nella lettura del File/Progetto:\n") + percorso +
                   QStringLiteral("\nProbabilmente, lo stesso è stato creato con la versione 1.0\n\n"
                                  "Si consiglia di rivedere tutti i dati registrati prima di eseguire la verifica.\n\n") +
                   esito.errore,
               Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
        return false;
    case LetturaProgetto::Esito::Letto:
        break;
    }

    Prog = std::move(letto);

    // The verification window, pressed and released, recomputes the results on the new data.
    if (Prog.VerificaEseguita == 1 && !ToggleAttivo(4)) {
        Finestre().ImpostaToggle(Toggle::Verifica, true);
        Finestre().ImpostaToggle(Toggle::Verifica, false);
    }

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
    if (ToggleAttivo(4))
        EseguiVerifica();
    if (ToggleAttivo(0))
        Finestre().Dis_StatoProgetto();

    Prog.ProgettoModificato = 0;
    AggiungiFileRecente(TogliSpazi(Prog.PercorsoProgetto));
    return true;
}
