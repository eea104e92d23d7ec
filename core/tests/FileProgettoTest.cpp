#include <gtest/gtest.h>

#include <functional>

#include <QBuffer>
#include <QDir>
#include <grp.h>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstring>

#include "StatoProgramma.h"
#include "TestSupport.h"
#include "FinestreDiProva.h"
#include "core/Finestre.h"
#include "core/FileProgetto.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/tests/ProcessoLimitato.h"

namespace {

constexpr int Record = 128;
constexpr int Records = 169;
const QString Versione = QStringLiteral("2018.1");

// Project fields of the file, by kind, for filling and comparing whole records.
const std::vector<float ModOrvantoSL::*> Reali = {&ModOrvantoSL::LuceSolaio,
                                                  &ModOrvantoSL::InclinazioneSolaio,
                                                  &ModOrvantoSL::AltezzaProfilo,
                                                  &ModOrvantoSL::BaseProfilo,
                                                  &ModOrvantoSL::InterasseProfili,
                                                  &ModOrvantoSL::AreaSezione,
                                                  &ModOrvantoSL::InerziaY,
                                                  &ModOrvantoSL::ModResY,
                                                  &ModOrvantoSL::InerziaZ,
                                                  &ModOrvantoSL::ModResZ,
                                                  &ModOrvantoSL::PesoProfilo,
                                                  &ModOrvantoSL::Fyk,
                                                  &ModOrvantoSL::Ftk,
                                                  &ModOrvantoSL::ModuloElastico,
                                                  &ModOrvantoSL::MontaIniziale,
                                                  &ModOrvantoSL::RapportoFrecciaMax,
                                                  &ModOrvantoSL::RapportoFrecciaVar,
                                                  &ModOrvantoSL::SpessoreAnima,
                                                  &ModOrvantoSL::SpessoreAli,
                                                  &ModOrvantoSL::RaggioInerziaY,
                                                  &ModOrvantoSL::RaggioInerziaZ,
                                                  &ModOrvantoSL::PesoSpecCls,
                                                  &ModOrvantoSL::SpessoreTavelloni,
                                                  &ModOrvantoSL::PesoSpecTavelloni,
                                                  &ModOrvantoSL::Hsl,
                                                  &ModOrvantoSL::CoefFormaNeve,
                                                  &ModOrvantoSL::G2,
                                                  &ModOrvantoSL::Qk1,
                                                  &ModOrvantoSL::Qk2,
                                                  &ModOrvantoSL::Qk2Conc,
                                                  &ModOrvantoSL::CoefEsposizione,
                                                  &ModOrvantoSL::CoefTermico,
                                                  &ModOrvantoSL::CaricoNeve,
                                                  &ModOrvantoSL::CaricoVento,
                                                  &ModOrvantoSL::VelRif,
                                                  &ModOrvantoSL::DistanzaMare,
                                                  &ModOrvantoSL::Hedificio,
                                                  &ModOrvantoSL::Ctop,
                                                  &ModOrvantoSL::Cesp,
                                                  &ModOrvantoSL::Cdin,
                                                  &ModOrvantoSL::GammaG1,
                                                  &ModOrvantoSL::GammaG2,
                                                  &ModOrvantoSL::GammaGQ,
                                                  &ModOrvantoSL::GammaM};
const std::vector<qint16 ModOrvantoSL::*> Interi16 = {
    &ModOrvantoSL::ConTavelloni, &ModOrvantoSL::ConNeve,  &ModOrvantoSL::NumFalde,
    &ModOrvantoSL::Parapetto,    &ModOrvantoSL::ConVento, &ModOrvantoSL::ZonaVento,
    &ModOrvantoSL::TipoVarMedia, &ModOrvantoSL::CatEdif,  &ModOrvantoSL::VerificaEseguita};
const std::vector<qint32 ModOrvantoSL::*> Interi32 = {&ModOrvantoSL::NumMateriale, &ModOrvantoSL::NumProfilo,
                                                      &ModOrvantoSL::CampoRiservato62};
const std::vector<QString ModOrvantoSL::*> Testi = {&ModOrvantoSL::NomeSezione,      &ModOrvantoSL::CategoriaProfilo,
                                                    &ModOrvantoSL::NomeAcciaio,      &ModOrvantoSL::ZonaNeve,
                                                    &ModOrvantoSL::DescrCaricoNeve,  &ModOrvantoSL::DescrCaricoVento,
                                                    &ModOrvantoSL::CampoRiservato61, &ModOrvantoSL::DescrVarMedia};
const std::vector<QVector<float> ModOrvantoSL::*> ListeReali = {
    &ModOrvantoSL::SelPermanenti, &ModOrvantoSL::ValPermanenti, &ModOrvantoSL::SelVarLunga, &ModOrvantoSL::ValVarLunga,
    &ModOrvantoSL::ValVarMedia,   &ModOrvantoSL::x0i,           &ModOrvantoSL::x1i,         &ModOrvantoSL::x2i};
const std::vector<QVector<QString> ModOrvantoSL::*> ListeTesti = {&ModOrvantoSL::DescrPermanenti,
                                                                  &ModOrvantoSL::DescrVarLunga};

// Every project field zero or empty, so a written file holds only what a test sets.
ModOrvantoSL RecordVuoto()
{
    ModOrvantoSL p;
    for (auto m : Reali)
        p.*m = 0;
    for (auto m : Interi16)
        p.*m = 0;
    for (auto m : Interi32)
        p.*m = 0;
    for (auto m : Testi)
        (p.*m).clear();
    for (auto m : ListeReali)
        (p.*m).fill(0);
    for (auto m : ListeTesti)
        (p.*m).fill(QString());
    p.ClasseRugosita = QStringLiteral(" ");
    p.CatEsposizione = QStringLiteral("   ");
    p.TipoVincolo = p.DivMomentoEstremi = p.DivMomentoMezzeria = Valore();
    return p;
}

// The fields of progetto-campione.hex.
ModOrvantoSL RecordCampione()
{
    ModOrvantoSL p = RecordVuoto();
    p.LuceSolaio = 4.5f;
    p.InterasseProfili = 100;
    p.NumMateriale = 3;
    p.NomeSezione = QStringLiteral("IPE 200");
    p.ConTavelloni = Vero;
    p.ZonaNeve = QStringLiteral("III");
    p.TipoVincolo = ValoreInt16(3);
    p.DivMomentoEstremi = ValoreDouble(11.5);
    p.DivMomentoMezzeria = ValoreDouble(1 / 0.07);
    p.DescrCaricoNeve = QStringLiteral("Neve: qs = 1,20 kN/m² — Città di Castello");
    p.ClasseRugosita = QStringLiteral("D");
    p.CatEsposizione = QStringLiteral("III");
    p.SelPermanenti[1] = 1;
    p.ValPermanenti[1] = 0.4f;
    p.DescrPermanenti[1] = QStringLiteral("Massetto in cls alleggerito sp. 4 cm");
    p.DescrPermanenti[13] = QStringLiteral("Intonaco all'intradosso");
    p.DescrVarLunga[5] = QStringLiteral("Ripostiglio");
    p.TipoVarMedia = 1;
    p.ValVarMedia[2] = 2;
    p.GammaM = 1.05f;
    p.x2i[13] = 0.2f;
    p.CatEdif = 1;
    p.VerificaEseguita = 1;
    return p;
}

// The whole file described by a .hex listing: listed records start with their bytes.
QByteArray LeggiHex(const QString &nome)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "/") + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << nome.toStdString();
    QByteArray dati(Records * Record, '\0');
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString riga = in.readLine().trimmed();
        if (riga.isEmpty() || riga.startsWith(QLatin1Char('#')))
            continue;
        const int duepunti = riga.indexOf(QLatin1Char(':'));
        const int rec = riga.left(duepunti).toInt();
        const QByteArray byte = QByteArray::fromHex(riga.mid(duepunti + 1).toLatin1());
        EXPECT_LE(byte.size(), Record) << "record " << rec;
        std::memcpy(dati.data() + (rec - 1) * Record, byte.constData(), byte.size());
    }
    return dati;
}

QByteArray Scrivi(const ModOrvantoSL &p, const QString &versione = Versione)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ScriviDatiProgetto(b, p, versione));
    return b.data();
}

LetturaProgetto Leggi(const QByteArray &dati, ModOrvantoSL &p)
{
    QByteArray copia = dati;
    QBuffer b(&copia);
    b.open(QIODevice::ReadOnly);
    return LeggiDatiProgetto(b, p, Versione);
}

QByteArray RecordDi(const QByteArray &file, int rec)
{
    return file.mid((rec - 1) * Record, Record);
}

void AttendiUguali(const ModOrvantoSL &a, const ModOrvantoSL &b)
{
    for (size_t i = 0; i < Reali.size(); ++i)
        EXPECT_EQ(a.*Reali[i], b.*Reali[i]) << "float field " << i;
    for (size_t i = 0; i < Interi16.size(); ++i)
        EXPECT_EQ(a.*Interi16[i], b.*Interi16[i]) << "int16 field " << i;
    for (size_t i = 0; i < Interi32.size(); ++i)
        EXPECT_EQ(a.*Interi32[i], b.*Interi32[i]) << "int32 field " << i;
    for (size_t i = 0; i < Testi.size(); ++i)
        EXPECT_EQ(a.*Testi[i], b.*Testi[i]) << "text field " << i;
    for (size_t i = 0; i < ListeReali.size(); ++i)
        EXPECT_EQ(a.*ListeReali[i], b.*ListeReali[i]) << "float list " << i;
    for (size_t i = 0; i < ListeTesti.size(); ++i)
        EXPECT_EQ(a.*ListeTesti[i], b.*ListeTesti[i]) << "text list " << i;
    EXPECT_EQ(a.ClasseRugosita, b.ClasseRugosita);
    EXPECT_EQ(a.CatEsposizione, b.CatEsposizione);
    for (auto m : {&ModOrvantoSL::TipoVincolo, &ModOrvantoSL::DivMomentoEstremi, &ModOrvantoSL::DivMomentoMezzeria}) {
        EXPECT_EQ((a.*m).typeId(), (b.*m).typeId());
        EXPECT_EQ(a.*m, b.*m);
    }
}

// A device holding `dati` that fails once `limite` bytes have gone through it.
class DispositivoGuasto : public QIODevice
{
public:
    DispositivoGuasto(qint64 limite, QByteArray dati = {}) : m_limite(limite), m_dati(std::move(dati)) {}

    QByteArray scritti;

protected:
    qint64 readData(char *data, qint64 max) override
    {
        const qint64 n = qMin(max, qMin<qint64>(m_limite, m_dati.size()) - m_pos);
        if (n <= 0) {
            setErrorString(QStringLiteral("guasto del disco simulato"));
            return -1;
        }
        std::memcpy(data, m_dati.constData() + m_pos, n);
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *data, qint64 len) override
    {
        const qint64 n = qMin(len, m_limite - scritti.size());
        if (n <= 0) {
            setErrorString(QStringLiteral("guasto del disco simulato"));
            return -1;
        }
        scritti.append(data, n);
        return n;
    }

private:
    qint64 m_limite;
    QByteArray m_dati;
    qint64 m_pos = 0;
};

TEST(FileProgetto, WritesTheHandMadeSampleByteForByte)
{
    const QByteArray atteso = LeggiHex(QStringLiteral("progetto-campione.hex"));
    const QByteArray scritto = Scrivi(RecordCampione());
    ASSERT_EQ(scritto.size(), Records * Record);
    for (int rec = 1; rec <= Records; ++rec)
        EXPECT_EQ(RecordDi(scritto, rec).toHex(' '), RecordDi(atteso, rec).toHex(' ')) << "record " << rec;
}

TEST(FileProgetto, ReadsTheHandMadeSample)
{
    ModOrvantoSL p;
    p.Cpres = 0.9f; // not a file field: reading leaves it alone
    const LetturaProgetto esito = Leggi(LeggiHex(QStringLiteral("progetto-campione.hex")), p);
    ASSERT_EQ(esito.esito, LetturaProgetto::Esito::Letto) << esito.errore.toStdString();
    AttendiUguali(p, RecordCampione());
    EXPECT_EQ(Numero(p.DivMomentoMezzeria), 1 / 0.07); // all the digits of a double
    EXPECT_FLOAT_EQ(p.Cpres, 0.9f);
}

TEST(FileProgetto, FullRecordRoundTrip)
{
    ModOrvantoSL scritto = RecordVuoto();
    float f = 1.25f;
    for (auto m : Reali)
        scritto.*m = (f += 0.37f);
    qint16 n16 = -3;
    for (auto m : Interi16)
        scritto.*m = n16++;
    qint32 n32 = 100000;
    for (auto m : Interi32)
        scritto.*m = (n32 *= -3);
    int k = 0;
    for (auto m : Testi)
        scritto.*m = QStringLiteral("Testo %1 àèéìòù °²³ €").arg(++k);
    for (auto m : ListeReali)
        for (float &v : scritto.*m)
            v = (f += 0.5f);
    for (auto m : ListeTesti)
        for (int i = 1; i < (scritto.*m).size(); ++i)
            (scritto.*m)[i] = QStringLiteral("Voce %1 — però").arg(++k);
    scritto.ClasseRugosita = QStringLiteral("B");
    scritto.CatEsposizione = QStringLiteral("IV ");
    scritto.TipoVincolo = ValoreInt16(-4);
    scritto.DivMomentoEstremi = QVariant::fromValue<qint32>(-70000);
    scritto.DivMomentoMezzeria = QVariant::fromValue<float>(9.75f);

    ModOrvantoSL letto;
    const LetturaProgetto esito = Leggi(Scrivi(scritto), letto);
    ASSERT_EQ(esito.esito, LetturaProgetto::Esito::Letto) << esito.errore.toStdString();
    for (auto m : ListeReali)
        (letto.*m)[0] = (scritto.*m)[0]; // element 0 of a list is not stored
    AttendiUguali(letto, scritto);
}

TEST(FileProgetto, ValueRecordsKeepTheirKind)
{
    const struct
    {
        const char *caso;
        Valore valore;
    } casi[] = {
        {"empty", Valore()},
        {"int16", ValoreInt16(-2)},
        {"int32", QVariant::fromValue<qint32>(123456)},
        {"float", QVariant::fromValue<float>(0.1f)},
        {"double", ValoreDouble(0.1)},
        {"text", QVariant(QStringLiteral("Incastro perfetto"))},
        {"text at the 124-character limit", QVariant(QString(124, QLatin1Char('x')))},
    };
    for (const auto &c : casi) {
        ModOrvantoSL p = RecordVuoto();
        p.DivMomentoEstremi = c.valore;
        ModOrvantoSL letto;
        ASSERT_EQ(Leggi(Scrivi(p), letto).esito, LetturaProgetto::Esito::Letto) << c.caso;
        EXPECT_EQ(letto.DivMomentoEstremi.typeId(), c.valore.typeId()) << c.caso;
        EXPECT_EQ(letto.DivMomentoEstremi, c.valore) << c.caso;
    }
}

TEST(FileProgetto, TextsFillingTheirRecordRoundTrip)
{
    ModOrvantoSL p = RecordVuoto();
    p.NomeSezione = QString(126, QChar(0x00E8));                     // è, one byte each: the whole record
    p.DescrPermanenti[11] = QString::fromUtf8("€ “solaio” – ±5 µm"); // all in the code page
    p.DivMomentoEstremi = QString(124, QLatin1Char('y'));            // a value's text, after its type code
    p.ClasseRugosita = QStringLiteral("A");
    p.CatEsposizione = QStringLiteral("IV"); // padded to 3
    ModOrvantoSL letto;
    ASSERT_EQ(Leggi(Scrivi(p), letto).esito, LetturaProgetto::Esito::Letto);
    EXPECT_EQ(letto.NomeSezione, p.NomeSezione);
    EXPECT_EQ(letto.DescrPermanenti[11], p.DescrPermanenti[11]);
    EXPECT_EQ(letto.DivMomentoEstremi.toString(), p.DivMomentoEstremi.toString());
    EXPECT_EQ(letto.CatEsposizione, "IV ");
}

// A text the file cannot hold as it is stops the write before any byte, naming its field.
TEST(FileProgetto, TextsTheFileCannotHoldAreRefusedNamingTheField)
{
    struct Caso
    {
        const char *caso;
        std::function<void(ModOrvantoSL &)> imposta;
        const char *campo;  // named in the message
        const char *motivo; // and why
    } casi[] = {
        {"127 characters", [](ModOrvantoSL &p) { p.NomeSezione = QString(127, QLatin1Char('x')); }, "Sezione",
         "lungo 127 caratteri"},
        {"outside the code page", [](ModOrvantoSL &p) { p.DescrPermanenti[11] = QString::fromUtf8("Sala Ω ≥ 5 Ω"); },
         "Descrizione del carico permanente 11", "(Ω≥)"},
        {"outside the basic plane", [](ModOrvantoSL &p) { p.DescrVarLunga[3] = QString::fromUtf8("Ripostiglio 🙂"); },
         "Descrizione del carico variabile di lunga durata 3", "(🙂)"},
        {"a value's text past 124", [](ModOrvantoSL &p) { p.DivMomentoEstremi = QString(125, QLatin1Char('y')); },
         "Divisore del momento agli estremi", "al più 124"},
        {"fixed text of 1", [](ModOrvantoSL &p) { p.ClasseRugosita = QStringLiteral("DD"); }, "Classe di rugosità",
         "lungo 2 caratteri"},
        {"fixed text of 3", [](ModOrvantoSL &p) { p.CatEsposizione = QStringLiteral("IIII"); },
         "Categoria di esposizione", "al più 3"},
        {"wind description", [](ModOrvantoSL &p) { p.DescrCaricoVento = QString::fromUtf8("p = ½·ρ·v²"); },
         "Descrizione del carico da vento", "(ρ)"},
        {"free category name", [](ModOrvantoSL &p) { p.DescrVarMedia = QString(200, QLatin1Char('n')); },
         "Descrizione del carico variabile di media durata", "lungo 200"},
    };
    for (const Caso &c : casi) {
        ModOrvantoSL p = RecordCampione();
        c.imposta(p);
        DispositivoGuasto disco(1 << 20);
        disco.open(QIODevice::WriteOnly);
        QString errore;
        EXPECT_FALSE(ScriviDatiProgetto(disco, p, Versione, &errore)) << c.caso;
        EXPECT_TRUE(disco.scritti.isEmpty()) << c.caso;
        EXPECT_TRUE(errore.contains(QStringLiteral("\"") + QString::fromUtf8(c.campo) + QStringLiteral("\"")))
            << c.caso << ": " << errore.toStdString();
        EXPECT_TRUE(errore.contains(QString::fromUtf8(c.motivo))) << c.caso << ": " << errore.toStdString();
    }
}

TEST(FileProgetto, OtherVersionOrEmptyFileIsRefusedAndRecordUnchanged)
{
    using Esito = LetturaProgetto::Esito;
    const struct
    {
        const char *caso;
        QByteArray file;
        Esito esito;
        QString versione; // as the refusal names it, before "1.0" stands in for a blank
    } casi[] = {
        {"another version", Scrivi(RecordCampione(), QStringLiteral("2017.3")), Esito::AltraVersione, "2017.3"},
        {"blanks around the version are ignored", Scrivi(RecordCampione(), QStringLiteral(" 2018.1 ")), Esito::Letto,
         "2018.1"},
        {"empty file", QByteArray(), Esito::AltraVersione, ""},
        {"another kind of file", QByteArray("%PDF-1.4 ...", 12), Esito::AltraVersione, ""},
    };
    for (const auto &c : casi) {
        ModOrvantoSL p;
        p.LuceSolaio = 6;
        const LetturaProgetto esito = Leggi(c.file, p);
        EXPECT_EQ(esito.esito, c.esito) << c.caso;
        EXPECT_EQ(esito.versione, c.versione) << c.caso;
        EXPECT_EQ(p.LuceSolaio, c.esito == Esito::Letto ? 4.5f : 6.0f) << c.caso;
    }
}

TEST(FileProgetto, DamagedFileChangesNothing)
{
    const QByteArray buono = Scrivi(RecordCampione());
    auto conLunghezza = [&](int rec, int da, quint16 v) {
        QByteArray f = buono;
        f[(rec - 1) * Record + da] = char(v & 0xFF);
        f[(rec - 1) * Record + da + 1] = char(v >> 8);
        return f;
    };
    const struct
    {
        const char *caso;
        QByteArray file;
        int record; // record named in the error
    } casi[] = {
        {"ends after record 1", buono.left(Record), 2},
        {"ends inside record 57", buono.left(56 * Record + 2), 57},
        {"ends inside the text of record 65", buono.left(64 * Record + 10), 65},
        {"ends one byte short of record 168", buono.left(167 * Record + 1), 168},
        {"text length beyond the record", conLunghezza(17, 0, 127), 17},
        {"text length 65535", conLunghezza(45, 0, 0xFFFF), 45},
        {"unknown value type", conLunghezza(35, 0, 99), 35},
        {"negative value type", conLunghezza(35, 0, 0xFFFE), 35},
        {"value text beyond the record",
         [&] {
             QByteArray f = conLunghezza(36, 0, 8);
             f[35 * Record + 2] = char(125);
             return f;
         }(),
         36},
    };
    for (const auto &c : casi) {
        ModOrvantoSL p;
        p.LuceSolaio = 6;
        p.NomeSezione = QStringLiteral("HEA 160");
        const ModOrvantoSL prima = p;
        const LetturaProgetto esito = Leggi(c.file, p);
        EXPECT_EQ(esito.esito, LetturaProgetto::Esito::Errore) << c.caso;
        EXPECT_TRUE(esito.errore.startsWith(QStringLiteral("Record %1:").arg(c.record)))
            << c.caso << ": " << esito.errore.toStdString();
        AttendiUguali(p, prima);
    }
}

TEST(FileProgetto, RecordsPastTheLastFieldAreNotNeeded)
{
    // Record 169 and the rest of record 168 are never read.
    ModOrvantoSL p;
    EXPECT_EQ(Leggi(Scrivi(RecordCampione()).left(167 * Record + 2), p).esito, LetturaProgetto::Esito::Letto);
    EXPECT_EQ(p.VerificaEseguita, 1);
}

TEST(FileProgetto, FailingDeviceIsReported)
{
    const QByteArray file = Scrivi(RecordCampione());
    for (qint64 limite : {qint64(0), qint64(100), qint64(60 * Record + 7), qint64(file.size() - 1)}) {
        DispositivoGuasto disco(limite);
        disco.open(QIODevice::WriteOnly);
        QString errore;
        EXPECT_FALSE(ScriviDatiProgetto(disco, RecordCampione(), Versione, &errore)) << limite;
        EXPECT_TRUE(errore.contains(QStringLiteral("guasto del disco simulato"))) << errore.toStdString();
    }
    // Reading: the last byte needed is the second of record 168.
    for (qint64 limite : {qint64(100), qint64(60 * Record + 7), qint64(167 * Record + 1)}) {
        DispositivoGuasto disco(limite, file);
        disco.open(QIODevice::ReadOnly);
        ModOrvantoSL p;
        p.LuceSolaio = 6;
        const LetturaProgetto esito = LeggiDatiProgetto(disco, p, Versione);
        EXPECT_EQ(esito.esito, LetturaProgetto::Esito::Errore) << limite;
        EXPECT_EQ(p.LuceSolaio, 6) << limite;
        EXPECT_TRUE(esito.errore.contains(QStringLiteral("guasto del disco simulato"))) << esito.errore.toStdString();
    }
}

// --- SalvaProgetto / LeggiProgetto with the windows ----------------------------------------

class ProgettoSuDisco : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        Prog = RecordCampione();
        Prog.VerificaEseguita = 0;
    }
    void TearDown() override { StatoProgramma::TearDown(); }

    TestSupport::FinestreDiProva finestre;
    SostituzioneFinestre sostituzione{finestre};
    QString &pannello = finestre.pannello;
    std::array<bool, NumeroToggle> &aperte = finestre.premuti;
    std::array<std::optional<qint16>, NumeroToggle> &modificato = finestre.modificato;
    QStringList &chiamate = finestre.chiamate;
};

TEST_F(ProgettoSuDisco, SaveWritesTheFileAndClearsTheChangedFlag)
{
    const QString file = percorso(QStringLiteral("Solaio è.ORX"));
    QFile vecchio(file);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write(QByteArray(40000, 'z')); // a longer old file does not leave a tail behind
    vecchio.close();

    Prog.PercorsoProgetto = file;
    Prog.ProgettoModificato = 1;
    ASSERT_TRUE(SalvaProgetto());
    EXPECT_EQ(Prog.ProgettoModificato, 0);
    EXPECT_EQ(pannello, QStringLiteral("Nome Progetto : \"") + file + QLatin1Char('"'));
    EXPECT_TRUE(prompts.messaggi.isEmpty());

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Scrivi(Prog, VersioneFileProgetto()));
}

TEST_F(ProgettoSuDisco, FailedSaveIsReportedAndChangesNothing)
{
    const QString file = percorso(QStringLiteral("manca/Solaio.ORX"));
    Prog.PercorsoProgetto = file;
    Prog.ProgettoModificato = 1;
    pannello = QStringLiteral("prima");
    EXPECT_FALSE(SalvaProgetto());
    EXPECT_EQ(Prog.ProgettoModificato, 1);
    EXPECT_EQ(pannello, "prima");
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_TRUE(prompts.ultimoTesto().startsWith(QStringLiteral("Impossibile salvare il Progetto nel File:\n") + file));
    EXPECT_FALSE(QFileInfo::exists(file));
}

// A text the file cannot hold: the save stops with a message naming the field, before
// the old file is touched, also where the save would write straight into it.
TEST_F(ProgettoSuDisco, TextTheFileCannotHoldStopsTheSaveAndKeepsTheOldFile)
{
    for (const bool protetta : {false, true}) {
        const QString cartella = percorso(protetta ? QStringLiteral("protetta") : QStringLiteral("libera"));
        ASSERT_TRUE(QDir().mkpath(cartella));
        const QString file = cartella + QStringLiteral("/Solaio.ORX");
        const QByteArray vecchio("vecchio progetto");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(vecchio);
        f.close();
        if (protetta) // the folder refuses the temporary file, the file itself may be written
            QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Prog.PercorsoProgetto = file;
        Prog.ProgettoModificato = 1;
        Prog.DescrPermanenti[12] = QString::fromUtf8("Sala Ω ≥ 5");
        prompts.messaggi.clear();
        EXPECT_FALSE(SalvaProgetto());
        QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(Prog.ProgettoModificato, 1);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        const QString testo = prompts.ultimoTesto();
        EXPECT_TRUE(testo.startsWith(QStringLiteral("Impossibile salvare il Progetto nel File:\n") + file));
        EXPECT_TRUE(testo.contains(QStringLiteral("Il file già presente non è stato modificato.")));
        EXPECT_TRUE(testo.contains(QStringLiteral("\"Descrizione del carico permanente 12\""))) << testo.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), vecchio) << "protetta " << protetta;
        f.close();
    }
}

// The disk fills up part-way through the save: the old file stays whole and the project
// stays marked as changed.
TEST_F(ProgettoSuDisco, SaveOnAFullDiskKeepsTheOldFile)
{
    const QString file = percorso(QStringLiteral("Solaio.ORX"));
    const QByteArray vecchio(3000, 'z');
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(vecchio);
    f.close();
    Prog.PercorsoProgetto = file;
    Prog.ProgettoModificato = 1;
    ASSERT_GT(Scrivi(Prog, VersioneFileProgetto()).size(), 4096);
    const int esito = ProcessoLimitato::esegui(
        [this] {
            const bool ok = SalvaProgetto();
            return (ok ? 1 : 0) | (Prog.ProgettoModificato != 1 ? 2 : 0) | (prompts.messaggi.size() != 1 ? 4 : 0);
        },
        4096);
    EXPECT_EQ(esito, 0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vecchio);
}

// The user may write the project file but not its folder, where the temporary file would go.
TEST_F(ProgettoSuDisco, WritableFileInAProtectedFolderIsSaved)
{
    const QString cartella = percorso(QStringLiteral("protetta"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString file = cartella + QStringLiteral("/Solaio.ORX");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("vecchio");
    f.close();
    const bool root = geteuid() == 0;
    // As root the save runs as an ordinary user, who may enter the folders but write
    // only into the file.
    QFile::setPermissions(m_dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadOther | QFileDevice::ExeOther);
    QFile::setPermissions(cartella,
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                              | QFileDevice::ExeOther | (root ? QFileDevice::WriteOwner : QFileDevice::Permissions()));
    QFile::setPermissions(
        file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther | QFileDevice::WriteOther);
    Prog.PercorsoProgetto = file;
    const int esito = ProcessoLimitato::esegui([&] {
        if (root && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            return 3;
        return SalvaProgetto() ? 0 : 1;
    });
    QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(esito, 0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Scrivi(Prog, VersioneFileProgetto()));
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Solaio.ORX")});
}

TEST_F(ProgettoSuDisco, LoadRefreshesTheOpenWindowsInOrder)
{
    const QString file = percorso(QStringLiteral("Solaio.ORX"));
    Prog.PercorsoProgetto = file;
    Prog.LuceSolaio = 5.25f;
    ASSERT_TRUE(SalvaProgetto());

    Prog = ModOrvantoSL{};
    Prog.PercorsoProgetto = file;
    Prog.ProgettoModificato = 1;
    aperte[0] = aperte[1] = aperte[3] = true; // state, geometry and load windows open
    modificato[1] = modificato[3] = 1;
    pannello.clear();
    ASSERT_TRUE(LeggiProgetto());

    EXPECT_FLOAT_EQ(Prog.LuceSolaio, 5.25f);
    EXPECT_EQ(Prog.NomeSezione, "IPE 200");
    EXPECT_EQ(Prog.PercorsoProgetto, file);
    EXPECT_EQ(Prog.ProgettoModificato, 0);
    EXPECT_EQ(pannello, QStringLiteral("Nome Progetto : \"") + file + QLatin1Char('"'));
    EXPECT_EQ(chiamate,
              QStringList({"modificato 1 = 0", "modificato 3 = 0", "MostraDatiGeometria", "modificato 1 = 0",
                           "MostraAnalisi", "modificato 3 = 0", "Dis_StatoProgetto"}));
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(ProgettoSuDisco, LoadOfAVerifiedProjectRunsTheVerificationAgain)
{
    const QString file = percorso(QStringLiteral("Verificato.ORX"));
    Prog.PercorsoProgetto = file;
    Prog.VerificaEseguita = 1;
    ASSERT_TRUE(SalvaProgetto());

    // Window closed: it opens and closes again.
    ASSERT_TRUE(LeggiProgetto());
    EXPECT_EQ(chiamate, QStringList({"toggle 4 1", "toggle 4 0"}));

    // Window open: the toggle is not pressed again (the run happens in place; on this
    // empty record it refuses and releases the toggle itself).
    chiamate.clear();
    aperte[4] = true;
    ASSERT_TRUE(LeggiProgetto());
    EXPECT_FALSE(chiamate.contains(QStringLiteral("toggle 4 1")));
}

TEST_F(ProgettoSuDisco, RefusedOrDamagedFileLeavesTheProjectAsItWas)
{
    const QString altra = percorso(QStringLiteral("Vecchio.ORX"));
    {
        QFile f(altra);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Scrivi(RecordCampione(), QStringLiteral("2017.3")));
    }
    const QString vuoto = percorso(QStringLiteral("Vuoto.ORX"));
    {
        QFile f(vuoto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString troncato = percorso(QStringLiteral("Troncato.ORX"));
    {
        QFile f(troncato);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Scrivi(RecordCampione(), VersioneFileProgetto()).left(50 * Record));
    }

    const struct
    {
        QString file, testo, titolo;
    } casi[] = {
        {altra,
         "Impossibile Leggere il File specificato.\nLo stesso è stato creato con la versione 2017.3 del programma.",
         "File non Leggibile"},
        {vuoto, "Impossibile Leggere il File specificato.\nLo stesso è stato creato con la versione 1.0 del programma.",
         "File non Leggibile"},
        {troncato,
         "Errore nella lettura del File/Progetto:\n" + troncato
             + "\nProbabilmente, lo stesso è stato creato con la versione 1.0\n\n"
               "Il progetto aperto non è stato modificato.\n\nRecord 51:",
         TitoloProgramma},
    };
    for (const auto &c : casi) {
        Prog = RecordCampione();
        Prog.LuceSolaio = 7;
        Prog.ProgettoModificato = 1;
        Prog.PercorsoProgetto = c.file;
        aperte[1] = true;
        modificato[1] = 1;
        pannello = QStringLiteral("prima");
        prompts.messaggi.clear();
        prompts.beeps = 0;

        EXPECT_FALSE(LeggiProgetto());
        EXPECT_EQ(Prog.LuceSolaio, 7);
        EXPECT_EQ(Prog.ProgettoModificato, 1);
        EXPECT_EQ(pannello, "prima");
        EXPECT_EQ(modificato[1], 0); // the open windows no longer count as edited
        EXPECT_EQ(prompts.beeps, 1);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_TRUE(prompts.ultimoTesto().startsWith(c.testo)) << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(prompts.messaggi.last().titolo, c.titolo);
    }
}

TEST(FileProgetto, VersionTextIsMajorPointMinor)
{
    EXPECT_EQ(VersioneFileProgetto(), QStringLiteral("%1.%2").arg(VersioneMaggiore).arg(VersioneMinore));
    EXPECT_EQ(RecordDi(Scrivi(RecordVuoto(), VersioneFileProgetto()), 1).left(8),
              QByteArray("\x06\x00"
                         "2018.1",
                         8));
}

} // namespace
