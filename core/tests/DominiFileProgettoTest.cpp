// The project file against the rules of its records, generated from the file's own walk
// and from the domain table: every real record at each bound, just outside it, NaN and
// ±Inf; every whole number and code a ranged record admits written, read and kept; every
// constraint hypothesis with its divisors; read → write → read of the projects the
// program makes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "SupportoFileProgetto.h"
#include "TestSupport.h"
#include "core/DominiValori.h"
#include "core/FileProgetto.h"
#include "core/FormatoProgetto.h"
#include "core/ModOrvantoSL.h"

namespace {

using namespace SupportoFileProgetto;

QByteArray F32(float v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(std::bit_cast<quint32>(v), b.data());
    return b;
}

QByteArray I16(qint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray I32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray Testo(const QByteArray &t)
{
    return I16(qint16(t.size())) + t;
}

QByteArray ValoreDoppio(double v)
{
    QByteArray b(8, '\0');
    qToLittleEndian(std::bit_cast<quint64>(v), b.data());
    return I16(FormatoProgetto::TipoDouble) + b;
}

// `file` with record `rec` holding `inizio` followed by zeros.
QByteArray ConRecord(QByteArray file, int rec, const QByteArray &inizio)
{
    file.replace((rec - 1) * Record, Record, inizio + QByteArray(Record - inizio.size(), '\0'));
    return file;
}

// Reads `file`; when taken, writes the record read back and expects the same bytes in
// every record (read → write → read keeps what the file holds).
void AttendiLettoEUguale(const QByteArray &file)
{
    ModOrvantoSL p;
    p.Cpres = 0; // what a file of 0 there (no coefficient of its own) leaves
    const LetturaProgetto esito = Leggi(file, p);
    ASSERT_EQ(esito.esito, LetturaProgetto::Esito::Letto) << esito.errore.toStdString();
    const QByteArray riscritto = Scrivi(p);
    for (const CampoFileProgetto &c : CampiFileProgetto())
        EXPECT_EQ(RecordDi(riscritto, c.record).toHex().toStdString(), RecordDi(file, c.record).toHex().toStdString())
            << "record " << c.record;
}

void AttendiRifiutato(const QByteArray &file, int rec, const QString &parole)
{
    ModOrvantoSL p = RecordCampione();
    p.LuceSolaio = 6;
    const ModOrvantoSL prima = p;
    const LetturaProgetto esito = Leggi(file, p);
    EXPECT_EQ(esito.esito, LetturaProgetto::Esito::Errore);
    EXPECT_TRUE(esito.errore.startsWith(QStringLiteral("Record %1:").arg(rec))) << esito.errore.toStdString();
    EXPECT_TRUE(esito.errore.contains(parole)) << esito.errore.toStdString();
    AttendiUguali(p, prima);
}

// Every record the file walks has a rule: a real one a domain (or the whole numbers of a
// switch), a whole number its range, a fixed text its codes, the constraint hypothesis
// its range. A record added without one fails here.
TEST(DominiFileProgetto, EveryRecordOfTheWalkHasItsRule)
{
    const QList<CampoFileProgetto> campi = CampiFileProgetto();
    ASSERT_EQ(campi.size(), FormatoProgetto::UltimoRecordLetto - 1);
    for (const CampoFileProgetto &c : campi) {
        SCOPED_TRACE(c.record);
        const RegolaRecord r = RegolaRecordProgetto(c.record);
        EXPECT_FALSE(r.nome.startsWith(QStringLiteral("Record "))) << "a field without its name";
        switch (c.codifica) {
        case CodificaRecord::Reale: EXPECT_TRUE(r.dominio || r.interi); break;
        case CodificaRecord::Int16:
        case CodificaRecord::Int32: EXPECT_TRUE(r.interi.has_value()); break;
        case CodificaRecord::TestoFisso: EXPECT_FALSE(r.codici.empty()); break;
        case CodificaRecord::Valore:
            if (c.record == FormatoProgetto::RecTipoVincolo) {
                EXPECT_TRUE(r.interi.has_value());
            }
            break;
        case CodificaRecord::Testo: break;
        }
    }
}

// Each real record: its bounds are taken and kept, a value just outside either, NaN,
// ±Inf and the largest singles are refused naming the record.
TEST(DominiFileProgetto, RealRecordsAtAndBeyondTheirBounds)
{
    // Nothing known of what the loads were computed with: that record says it of the loads
    // it was written with, and of no other (a load changed here drops it).
    ModOrvantoSL campione = RecordCampione();
    campione.CalcoloNeveVento = {};
    const QByteArray buono = Scrivi(campione);
    const float inf = std::numeric_limits<float>::infinity();
    const float massimoFloat = std::numeric_limits<float>::max();
    int provati = 0;
    for (const CampoFileProgetto &c : CampiFileProgetto()) {
        if (c.codifica != CodificaRecord::Reale)
            continue;
        const RegolaRecord r = RegolaRecordProgetto(c.record);
        if (!r.dominio)
            continue;
        ++provati;
        const Dominio d = *r.dominio;
        const float minimo = float(d.minimo), massimo = float(d.massimo);
        ASSERT_EQ(double(minimo), d.minimo) << "a bound a single cannot hold, record " << c.record;
        ASSERT_EQ(double(massimo), d.massimo) << "a bound a single cannot hold, record " << c.record;
        const float sottoMinimo = std::nextafter(minimo, -inf);
        const float sopraMassimo = std::nextafter(massimo, inf);
        std::vector<float> presi{massimo, std::nextafter(massimo, -inf)};
        std::vector<float> rifiutati{sopraMassimo, sottoMinimo, std::nanf(""), inf, -inf, massimoFloat, -massimoFloat};
        if (d.minimoEscluso) {
            rifiutati.push_back(minimo);
            presi.push_back(std::nextafter(minimo, inf));
        } else {
            presi.push_back(minimo);
        }
        for (float v : presi) {
            SCOPED_TRACE(r.nome.toStdString() + " = " + std::to_string(v));
            AttendiLettoEUguale(ConRecord(buono, c.record, F32(v)));
        }
        for (float v : rifiutati) {
            SCOPED_TRACE(r.nome.toStdString() + " = " + std::to_string(v) + " (refused)");
            AttendiRifiutato(ConRecord(buono, c.record, F32(v)), c.record, QStringLiteral("fuori dai limiti"));
        }
    }
    EXPECT_GT(provati, 40);
}

// A refused single reads as the single the file holds, whatever the record: 3E+38, never the
// digits its widening to a double adds (3,00000000549776E+38).
TEST(DominiFileProgetto, ARefusedSingleReadsAsTheFileHoldsIt)
{
    const QByteArray buono = Scrivi(RecordCampione());
    const struct
    {
        float valore;
        const char *testo;
    } casi[] = {{3e38f, "3E+38"}, {-3e38f, "-3E+38"}, {1e20f, "1E+20"}, {123456.7f, "123456,7"}};
    int provati = 0;
    for (const CampoFileProgetto &c : CampiFileProgetto()) {
        if (c.codifica != CodificaRecord::Reale)
            continue;
        const RegolaRecord r = RegolaRecordProgetto(c.record);
        for (const auto &caso : casi) {
            if (r.dominio ? NelDominio(caso.valore, *r.dominio)
                          : caso.valore >= r.interi->minimo && caso.valore <= r.interi->massimo)
                continue;
            SCOPED_TRACE(r.nome.toStdString() + " = " + caso.testo);
            ++provati;
            AttendiRifiutato(ConRecord(buono, c.record, F32(caso.valore)), c.record,
                             r.nome + QStringLiteral(" = ") + QString::fromUtf8(caso.testo) + QLatin1Char(','));
        }
    }
    EXPECT_GT(provati, 150);
}

// Every whole number a ranged record admits is written, read back and kept; one past
// either end is refused. Every code of a code record likewise.
TEST(DominiFileProgetto, EveryAdmittedChoiceAndCodeIsKept)
{
    const QByteArray buono = Scrivi(RecordCampione());
    for (const CampoFileProgetto &c : CampiFileProgetto()) {
        const RegolaRecord r = RegolaRecordProgetto(c.record);
        SCOPED_TRACE(r.nome.toStdString());
        if (r.interi && c.codifica != CodificaRecord::Valore) {
            const auto codifica = [&](qint64 v) {
                return c.codifica == CodificaRecord::Reale  ? F32(float(v))
                    : c.codifica == CodificaRecord::Int32 ? I32(qint32(v))
                                                           : I16(qint16(v));
            };
            const qint64 da = r.interi->minimo, a = r.interi->massimo;
            std::vector<qint64> ammessi;
            if (a - da <= 100)
                for (qint64 v = da; v <= a; ++v)
                    ammessi.push_back(v);
            else
                ammessi = {da, da + 1, a - 1, a};
            for (qint64 v : ammessi) {
                SCOPED_TRACE(v);
                AttendiLettoEUguale(ConRecord(buono, c.record, codifica(v)));
            }
            if (c.codifica != CodificaRecord::Int32 || da > std::numeric_limits<qint32>::min())
                AttendiRifiutato(ConRecord(buono, c.record, codifica(da - 1)), c.record, QStringLiteral("non ammesso"));
            if (c.codifica != CodificaRecord::Int32 || a < std::numeric_limits<qint32>::max())
                AttendiRifiutato(ConRecord(buono, c.record, codifica(a + 1)), c.record, QStringLiteral("non ammesso"));
        }
        if (!r.codici.empty()) {
            for (const char *codice : r.codici) {
                SCOPED_TRACE(codice);
                QByteArray b(codice);
                if (c.codifica == CodificaRecord::TestoFisso)
                    b = b.leftJustified(c.lunghezza, ' ');
                else
                    b = Testo(b);
                AttendiLettoEUguale(ConRecord(buono, c.record, b));
            }
            const QByteArray estraneo = c.codifica == CodificaRecord::TestoFisso
                ? QByteArray("Z").leftJustified(c.lunghezza, ' ')
                : Testo("Z");
            AttendiRifiutato(ConRecord(buono, c.record, estraneo), c.record, QStringLiteral("non ammesso"));
        }
    }
}

// Every hypothesis the file admits has its divisors, taken at their bounds and refused
// just outside them, as NaN or infinite, or missing.
TEST(DominiFileProgetto, EveryHypothesisWithItsDivisors)
{
    using namespace FormatoProgetto;
    const QByteArray buono = Scrivi(RecordCampione());
    const double inf = std::numeric_limits<double>::infinity();
    for (int tipo = AmmessiTipoVincolo.minimo; tipo <= AmmessiTipoVincolo.massimo; ++tipo) {
        SCOPED_TRACE(tipo);
        const DivisoriVincolo *riga = nullptr;
        for (const DivisoriVincolo &d : DivisoriPerVincolo)
            if (d.tipo == tipo)
                riga = &d;
        ASSERT_NE(riga, nullptr) << "a hypothesis without its divisors";
        const QByteArray conTipo = ConRecord(buono, RecTipoVincolo, I16(TipoInt16) + I16(qint16(tipo)));
        const struct
        {
            int record;
            Dominio dominio;
            int altroRecord;
            Dominio altro;
        } divisori[] = {{RecDivMomentoEstremi, riga->estremi, RecDivMomentoMezzeria, riga->mezzeria},
                        {RecDivMomentoMezzeria, riga->mezzeria, RecDivMomentoEstremi, riga->estremi}};
        for (const auto &d : divisori) {
            const QByteArray base = ConRecord(conTipo, d.altroRecord, ValoreDoppio(d.altro.minimo));
            for (double v : {d.dominio.minimo, d.dominio.massimo}) {
                SCOPED_TRACE(v);
                AttendiLettoEUguale(ConRecord(base, d.record, ValoreDoppio(v)));
            }
            for (double v : {std::nextafter(d.dominio.minimo, -inf), std::nextafter(d.dominio.massimo, inf),
                             std::nan(""), inf, -inf}) {
                SCOPED_TRACE(std::to_string(v) + " (refused)");
                AttendiRifiutato(ConRecord(base, d.record, ValoreDoppio(v)), d.record, QStringLiteral("non ammesso"));
            }
            AttendiRifiutato(ConRecord(base, d.record, I16(TipoVuoto)), d.record, QStringLiteral("non ammesso"));
        }
    }
    // Beyond the hypotheses the file admits.
    AttendiRifiutato(ConRecord(buono, RecTipoVincolo, I16(TipoInt16) + I16(qint16(AmmessiTipoVincolo.massimo + 1))),
                     RecTipoVincolo, QStringLiteral("non ammesso"));
}

// What the program writes it reads back whole: a new project (zeros where nothing was
// entered yet), the shipped example and the generated sample.
TEST(DominiFileProgetto, ProjectsTheProgramWritesReadBackEqual)
{
    ModOrvantoSL nuovo; // the defaults of a new project
    DimensionaListe(nuovo);
    QFile esempio(QStringLiteral(EXAMPLES_DIR "/solaio-IPE.ORX"));
    ASSERT_TRUE(esempio.open(QIODevice::ReadOnly));
    const QByteArray datiEsempio = esempio.readAll();
    ModOrvantoSL dallEsempio;
    ASSERT_EQ(Leggi(datiEsempio, dallEsempio).esito, LetturaProgetto::Esito::Letto);
    for (const ModOrvantoSL &p : {nuovo, dallEsempio, RecordCampione(), RecordLeggibile()}) {
        const QByteArray scritto = Scrivi(p);
        AttendiLettoEUguale(scritto);
    }
}

// A damaged file of the program's own version is not blamed on another version; one
// whose version record names another says which.
TEST(DominiFileProgetto, DamageMessageNamesAnotherVersionOnlyWhenThereIsOne)
{
    LetturaProgetto esito;
    esito.esito = LetturaProgetto::Esito::Errore;
    esito.errore = QStringLiteral("Record 2: Luce del solaio = -4,5, valore fuori dai limiti: da 0 a 100 m.");
    for (const QString &versione : {VersioneFileProgetto(), QString()}) {
        esito.versione = versione;
        const QString m = MessaggioErroreLettura(QStringLiteral("/x/P.ORX"), esito);
        EXPECT_FALSE(m.contains(QStringLiteral("Probabilmente"))) << m.toStdString();
        EXPECT_TRUE(m.contains(esito.errore));
        EXPECT_TRUE(m.contains(QStringLiteral("/x/P.ORX")));
    }
    esito.versione = QStringLiteral("2017.3");
    EXPECT_TRUE(MessaggioErroreLettura(QStringLiteral("/x/P.ORX"), esito)
                    .contains(QStringLiteral("Probabilmente, lo stesso è stato creato con la versione 2017.3")));
}

} // namespace
