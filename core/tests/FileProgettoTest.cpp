// The project file in memory: byte for byte against the hand-made sample, round trips of
// every field, texts the file cannot hold, damaged and cut files, failing devices.
#include <gtest/gtest.h>

#include <functional>

#include <QBuffer>
#include <QDir>
#include <grp.h>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <bit>
#include <cstring>
#include <limits>
#include <vector>

#include <QtEndian>

#include "TestSupport.h"
#include "core/FileProgetto.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "SupportoFileProgetto.h"

namespace {

using namespace SupportoFileProgetto;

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
    const LetturaProgetto esito = Leggi(LeggiHex(QStringLiteral("progetto-campione.hex")), p);
    ASSERT_EQ(esito.esito, LetturaProgetto::Esito::Letto) << esito.errore.toStdString();
    AttendiUguali(p, RecordCampione());
    EXPECT_EQ(Numero(p.DivMomentoMezzeria), 1 / 0.07); // all the digits of a double
    EXPECT_FLOAT_EQ(p.Cpres, 0.6f);
}

// Files of earlier versions hold 0 in the pressure coefficient's record and nothing after
// it: the coefficient given stays, every other field is read. A file this program writes
// marks the coefficient as its own: its 0 is read as 0, as the user saved it.
TEST(FileProgetto, FileWithoutPressureCoefficientKeepsTheOneGiven)
{
    ModOrvantoSL campione = RecordCampione();
    campione.Cpres = 0;
    QByteArray file = Scrivi(campione);
    // The writer's mark: 21 blanks, then "Cp:1".
    ASSERT_EQ(RecordDi(file, 169).left(25), QByteArray(21, ' ') + "Cp:1");
    const QByteArray nostro = file;
    file.replace(168 * Record + 21, 4, QByteArray(4, '\0')); // as an earlier version left it

    ModOrvantoSL p;
    p.Cpres = 0.45f;
    ASSERT_EQ(Leggi(file, p).esito, LetturaProgetto::Esito::Letto);
    EXPECT_FLOAT_EQ(p.Cpres, 0.45f);
    campione.Cpres = 0.45f;
    AttendiUguali(p, campione);

    // A coefficient of its own replaces the one given, 0 included.
    p.Cpres = 0.45f;
    ASSERT_EQ(Leggi(nostro, p).esito, LetturaProgetto::Esito::Letto);
    EXPECT_EQ(p.Cpres, 0.0f);
    campione.Cpres = 0.6f;
    ASSERT_EQ(Leggi(Scrivi(campione), p).esito, LetturaProgetto::Esito::Letto);
    EXPECT_FLOAT_EQ(p.Cpres, 0.6f);
    // A non-zero coefficient without the mark (a file of an earlier build of this program)
    // is its own as well.
    QByteArray senzaMarca = Scrivi(campione);
    senzaMarca.replace(168 * Record + 21, 4, QByteArray(4, '\0'));
    p.Cpres = 0.45f;
    ASSERT_EQ(Leggi(senzaMarca, p).esito, LetturaProgetto::Esito::Letto);
    EXPECT_FLOAT_EQ(p.Cpres, 0.6f);
}

TEST(FileProgetto, FullRecordRoundTrip)
{
    ModOrvantoSL scritto = RecordVuoto();
    // Distinct values that lie in the domain of every real field (0,1 to 1).
    float f = 0.1f;
    for (auto m : Reali)
        scritto.*m = (f += 0.013f);
    // Choices and counts: values the program writes, none the default of a new project.
    const qint16 interi16[] = {Vero, 1, 2, 1, 1, 7, 17, 5, 1};
    ASSERT_EQ(std::size(interi16), Interi16.size());
    for (size_t i = 0; i < Interi16.size(); ++i)
        scritto.*Interi16[i] = interi16[i];
    qint32 n32 = 100000;
    for (auto m : Interi32)
        scritto.*m = (n32 *= 3);
    int k = 0;
    for (auto m : Testi)
        scritto.*m = QStringLiteral("Testo %1 àèéìòù °²³ €").arg(++k);
    for (auto m : ListeReali)
        for (float &v : scritto.*m)
            v = (f += 0.002f);
    for (auto m : ListeTesti)
        for (int i = 1; i < (scritto.*m).size(); ++i)
            (scritto.*m)[i] = QStringLiteral("Voce %1 — però").arg(++k);
    for (auto m : {&ModOrvantoSL::SelPermanenti, &ModOrvantoSL::SelVarLunga})
        for (int i = 1; i < (scritto.*m).size(); ++i)
            (scritto.*m)[i] = float(i % 2); // included or not
    scritto.ZonaNeve = QStringLiteral("Im");
    scritto.ClasseRugosita = QStringLiteral("B");
    scritto.CatEsposizione = QStringLiteral("IV ");
    scritto.TipoVincolo = ValoreInt16(4);
    scritto.DivMomentoEstremi = QVariant::fromValue<qint32>(70000);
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
        {"int16", ValoreInt16(12)},
        {"int32", QVariant::fromValue<qint32>(123456)},
        {"float", QVariant::fromValue<float>(1.1f)},
        {"double", ValoreDouble(1.1)},
    };
    for (const auto &c : casi) {
        ModOrvantoSL p = RecordLeggibile();
        p.TipoVincolo = ValoreInt16(4); // divisors of the user's own
        p.DivMomentoEstremi = c.valore;
        ModOrvantoSL letto;
        ASSERT_EQ(Leggi(Scrivi(p), letto).esito, LetturaProgetto::Esito::Letto) << c.caso;
        EXPECT_EQ(letto.DivMomentoEstremi.typeId(), c.valore.typeId()) << c.caso;
        EXPECT_EQ(letto.DivMomentoEstremi, c.valore) << c.caso;
    }
}

TEST(FileProgetto, TextsFillingTheirRecordRoundTrip)
{
    ModOrvantoSL p = RecordLeggibile();
    p.NomeSezione = QString(126, QChar(0x00E8));                     // è, one byte each: the whole record
    p.DescrPermanenti[11] = QString::fromUtf8("€ “solaio” – ±5 µm"); // all in the code page
    p.ClasseRugosita = QStringLiteral("A");
    p.CatEsposizione = QStringLiteral("IV"); // padded to 3
    ModOrvantoSL letto;
    ASSERT_EQ(Leggi(Scrivi(p), letto).esito, LetturaProgetto::Esito::Letto);
    EXPECT_EQ(letto.NomeSezione, p.NomeSezione);
    EXPECT_EQ(letto.DescrPermanenti[11], p.DescrPermanenti[11]);
    EXPECT_EQ(letto.CatEsposizione, "IV ");

    // A value's text fills its record after the type code (no reader takes a text divisor).
    p.DivMomentoEstremi = QString(124, QLatin1Char('y'));
    EXPECT_EQ(RecordDi(Scrivi(p), 36), QByteArray("\x08\x00\x7C\x00", 4) + QByteArray(124, 'y'));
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
        // The same major version is not enough: the minor one counts too.
        {"another minor version", Scrivi(RecordCampione(), QStringLiteral("2018.0")), Esito::AltraVersione, "2018.0"},
        // Text after the version is part of it.
        {"trailing text", Scrivi(RecordCampione(), QStringLiteral("2018.1 beta")), Esito::AltraVersione,
         "2018.1 beta"},
        {"trailing digit", Scrivi(RecordCampione(), QStringLiteral("2018.10")), Esito::AltraVersione, "2018.10"},
        {"blanks around the version are ignored", Scrivi(RecordCampione(), QStringLiteral(" 2018.1 ")), Esito::Letto,
         "2018.1"},
        // A blank record 1: the first version of the program.
        {"blank version", Scrivi(RecordCampione(), QStringLiteral("   ")), Esito::AltraVersione, ""},
        {"empty file", QByteArray(), Esito::NonProgetto, ""},
        {"one byte", QByteArray(1, '\x06'), Esito::NonProgetto, ""},
        {"another kind of file", QByteArray("%PDF-1.4 ...", 12), Esito::NonProgetto, ""},
        {"a text document renamed", QByteArray("{\\rtf1\\ansi\\deff0 {\\fonttbl}}"), Esito::NonProgetto, ""},
        // A length that fits, over bytes that are no version number.
        {"a short text that is no version",
         [] {
             QByteArray f = Scrivi(RecordCampione());
             f.replace(0, 8, QByteArray("\x06\x00Solaio", 8));
             return f;
         }(),
         Esito::NonProgetto, ""},
        {"record 1 cut inside its text", QByteArray("\x06\x00" "20", 4), Esito::NonProgetto, ""},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ModOrvantoSL p;
        p.LuceSolaio = 6;
        const ModOrvantoSL prima = p;
        const LetturaProgetto esito = Leggi(c.file, p);
        EXPECT_EQ(esito.esito, c.esito);
        EXPECT_EQ(esito.versione, c.versione);
        if (c.esito == Esito::Letto) {
            EXPECT_EQ(p.LuceSolaio, 4.5f);
        } else {
            AttendiUguali(p, prima); // the record unchanged
        }
    }
}

TEST(FileProgetto, DamagedFileChangesNothing)
{
    const QByteArray buono = Scrivi(RecordCampione());
    auto conLunghezza = [&](int rec, int da, quint16 v) { return TestSupport::ConIntero16(buono, rec, da, v, Record); };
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

// A choice or a count outside the values the program writes marks the file damaged at its
// record: nothing of it is taken. Each ranged record, with the values just outside and the
// ends that are taken.
TEST(FileProgetto, ChoicesAndCountsOutsideTheirValuesAreDamage)
{
    const QByteArray buono = Scrivi(RecordCampione());
    const auto i16 = [](qint16 v) {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    const auto f32 = [](float v) {
        QByteArray b(4, '\0');
        qToLittleEndian(std::bit_cast<quint32>(v), b.data());
        return b;
    };
    const auto testo = [](const char *t) {
        const QByteArray c(t);
        QByteArray b(2, '\0');
        qToLittleEndian(quint16(c.size()), b.data());
        return b + c;
    };
    const auto valoreI16 = [&](qint16 v) { return i16(2) + i16(v); };
    const auto valoreDouble = [&](double v) {
        QByteArray b(8, '\0');
        qToLittleEndian(std::bit_cast<quint64>(v), b.data());
        return i16(5) + b;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        int record;
        const char *campo;
        std::vector<QByteArray> rifiutati, ammessi;
    } casi[] = {
        {28, "ConTavelloni", {i16(1), i16(-2)}, {i16(0), i16(-1)}},
        {33, "ZonaNeve", {testo("IV"), testo(""), testo("ia")}, {testo("I"), testo("Ia"), testo("Im"), testo("II"), testo("III")}},
        {35,
         "TipoVincolo",
         {valoreI16(0), valoreI16(5), valoreDouble(2.5), i16(0), i16(8) + testo("1")},
         {valoreI16(3), valoreI16(4), valoreDouble(4)}}, // 1 and 2 below, with their divisors
        {44, "ConNeve", {i16(2), i16(-1)}, {i16(0), i16(1)}},
        {47, "NumFalde", {i16(0), i16(3)}, {i16(1), i16(2)}},
        {48, "Parapetto", {i16(2), i16(-1)}, {i16(0), i16(1)}},
        {49, "ConVento", {i16(2), i16(-1)}, {i16(0), i16(1)}},
        {53, "ZonaVento", {i16(0), i16(10)}, {i16(1), i16(9)}},
        {54, "ClasseRugosita", {QByteArray("E"), QByteArray(" "), QByteArray("a")}, {QByteArray("A"), QByteArray("D")}},
        // The sample's hypothesis 3: divisors the constraint window accepts, 1 to 1E+50.
        {36, "DivMomentoEstremi", {valoreDouble(0.5), valoreDouble(1e51), i16(0), i16(8) + testo("12"), valoreI16(-12)},
         {valoreDouble(1), valoreDouble(1e50), valoreI16(12)}},
        {37, "DivMomentoMezzeria", {valoreDouble(0), i16(0), valoreDouble(nan)}, {valoreDouble(24)}},
        {57, "CatEsposizione", {QByteArray("VI "), QByteArray("X  ")}, {QByteArray("   "), QByteArray("I  "), QByteArray("V  ")}},
        {63, "SelPermanenti(1)", {f32(2), f32(0.5f), f32(nan)}, {f32(0), f32(1)}},
        {99, "SelPermanenti(13)", {f32(-1)}, {f32(0)}},
        {102, "SelVarLunga(1)", {f32(2)}, {f32(0)}},
        {114, "SelVarLunga(5)", {f32(nan)}, {f32(0)}},
        {117, "TipoVarMedia", {i16(20), i16(-1)}, {i16(0), i16(19)}},
        {167, "CatEdif", {i16(-7), i16(0), i16(9)}, {i16(1), i16(8)}},
        {168, "VerificaEseguita", {i16(2), i16(-1)}, {i16(0), i16(1)}},
    };
    for (const auto &c : casi) {
        const auto con = [&](const QByteArray &inizio) {
            QByteArray f = buono;
            f.replace((c.record - 1) * Record, Record, inizio + QByteArray(Record - inizio.size(), '\0'));
            return f;
        };
        for (const QByteArray &v : c.rifiutati) {
            SCOPED_TRACE(std::string(c.campo) + " = " + v.toHex(' ').toStdString());
            ModOrvantoSL p;
            p.LuceSolaio = 6;
            const ModOrvantoSL prima = p;
            const LetturaProgetto esito = Leggi(con(v), p);
            EXPECT_EQ(esito.esito, LetturaProgetto::Esito::Errore);
            EXPECT_TRUE(esito.errore.startsWith(QStringLiteral("Record %1:").arg(c.record))) << esito.errore.toStdString();
            EXPECT_TRUE(esito.errore.contains(QStringLiteral("non ammesso"))) << esito.errore.toStdString();
            AttendiUguali(p, prima);
        }
        for (const QByteArray &v : c.ammessi) {
            SCOPED_TRACE(std::string(c.campo) + " = " + v.toHex(' ').toStdString() + " (taken)");
            ModOrvantoSL p;
            const LetturaProgetto esito = Leggi(con(v), p);
            EXPECT_EQ(esito.esito, LetturaProgetto::Esito::Letto) << esito.errore.toStdString();
        }
    }
}

// Simply supported and fixed ends have their divisors: the calculation uses the file's,
// the window shows the hypothesis, so any other pair is damage.
TEST(FileProgetto, FixedHypothesesTakeOnlyTheirDivisors)
{
    const struct
    {
        const char *caso;
        Valore tipo, estremi, mezzeria;
        int record; // named in the refusal, 0 when taken
    } casi[] = {
        {"simply supported", ValoreInt16(1), ValoreInt16(0), ValoreInt16(8), 0},
        {"simply supported as doubles", ValoreDouble(1), ValoreDouble(0), ValoreDouble(8), 0},
        {"fixed", ValoreInt16(2), ValoreInt16(12), ValoreInt16(24), 0},
        {"simply supported, midspan 5", ValoreInt16(1), ValoreInt16(0), ValoreInt16(5), 37},
        {"simply supported, ends 12", ValoreInt16(1), ValoreInt16(12), ValoreInt16(8), 36},
        {"fixed, midspan 8", ValoreInt16(2), ValoreInt16(12), ValoreInt16(8), 37},
        {"fixed, no ends", ValoreInt16(2), Valore(), ValoreInt16(24), 36},
        {"hypothesis as text", QVariant(QStringLiteral("1")), ValoreInt16(0), ValoreInt16(8), 35},
        {"no hypothesis", Valore(), ValoreInt16(0), ValoreInt16(8), 35},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ModOrvantoSL p = RecordCampione();
        p.TipoVincolo = c.tipo;
        p.DivMomentoEstremi = c.estremi;
        p.DivMomentoMezzeria = c.mezzeria;
        ModOrvantoSL letto;
        const LetturaProgetto esito = Leggi(Scrivi(p), letto);
        if (c.record == 0) {
            EXPECT_EQ(esito.esito, LetturaProgetto::Esito::Letto) << esito.errore.toStdString();
        } else {
            EXPECT_EQ(esito.esito, LetturaProgetto::Esito::Errore);
            EXPECT_TRUE(esito.errore.startsWith(QStringLiteral("Record %1:").arg(c.record))) << esito.errore.toStdString();
        }
    }
}

TEST(FileProgetto, RecordsPastTheLastFieldAreNotNeeded)
{
    // The rest of record 168 and record 169 are not needed (a file without the mark of
    // record 169 takes its pressure coefficient of 0.6 as well).
    ModOrvantoSL p;
    EXPECT_EQ(Leggi(Scrivi(RecordCampione()).left(167 * Record + 2), p).esito, LetturaProgetto::Esito::Letto);
    EXPECT_EQ(p.VerificaEseguita, RecordCampione().VerificaEseguita);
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

TEST(FileProgetto, VersionTextIsMajorPointMinor)
{
    EXPECT_EQ(VersioneFileProgetto(), QStringLiteral("%1.%2").arg(VersioneMaggiore).arg(VersioneMinore));
    EXPECT_EQ(RecordDi(Scrivi(RecordVuoto(), VersioneFileProgetto()), 1).left(8),
              QByteArray("\x06\x00"
                         "2018.1",
                         8));
}

} // namespace
