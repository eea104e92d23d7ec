// Which quantity each record of the project file holds, stated here by hand from the file's
// record table and the project record's fields (unit and admitted range), not from the
// reader's walk, its rules or the domain table: a pairing shifted by one, two records'
// domains swapped or one domain widened fails here.
//
// Every record is written in a hand-made file and read back: each at the ends of its own
// quantity's range, which it must take and put into its own field (and write back the same),
// and just past them, which it must refuse naming the record, the quantity and its limits.
// Only the record's own range admits both the ends and refuses both values past them, so a
// record read under another range, or into another field, shows.
#include <gtest/gtest.h>

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <vector>

#include "SupportoFileProgetto.h"
#include "TabellaRecordProgetto.h"
#include "core/FileProgetto.h"
#include "core/ModOrvantoSL.h"
#include "platform/Cp1252.h"
#include "platform/Regionale.h"

namespace {

using namespace SupportoFileProgetto;
using namespace TabellaRecordProgetto;

QByteArray Le16(qint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray Le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray Le64(quint64 v)
{
    QByteArray b(8, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray TestoCp1252(const QString &t)
{
    const QByteArray b = Cp1252::fromUnicode(t);
    return Le16(qint16(b.size())) + b;
}

// The bytes of `v` in record `r`'s encoding; a value record takes an int16 or a double.
QByteArray Codifica(const Riga &r, const QVariant &v)
{
    switch (r.tipo) {
    case Tipo::Reale: return Le32(std::bit_cast<quint32>(v.value<float>()));
    case Tipo::Int16: return Le16(v.value<qint16>());
    case Tipo::Int32: return Le32(quint32(v.value<qint32>()));
    case Tipo::Versione:
    case Tipo::Testo: return TestoCp1252(v.toString());
    case Tipo::TestoFisso:
    case Tipo::Riservato: return Cp1252::fromUnicode(v.toString().leftJustified(r.lunghezza, QLatin1Char(' ')));
    case Tipo::Valore:
        return v.typeId() == QMetaType::Short ? Le16(2) + Le16(v.value<qint16>())
                                              : Le16(5) + Le64(std::bit_cast<quint64>(v.toDouble()));
    }
    return {};
}

// `v` as the field of record `r` holds it.
QVariant Come(const Riga &r, double v)
{
    switch (r.tipo) {
    case Tipo::Reale: return QVariant::fromValue(float(v));
    case Tipo::Int16: return QVariant::fromValue(qint16(v));
    case Tipo::Int32: return QVariant::fromValue(qint32(v));
    default: return {};
    }
}

QByteArray ConRecord(QByteArray file, int rec, const QByteArray &inizio)
{
    file.replace((rec - 1) * Record, Record, inizio + QByteArray(Record - inizio.size(), '\0'));
    return file;
}

// The constraint of the base file: imposed moments, two divisors of its own.
const QVariant TipoBase = ValoreInt16(4), EstremiBase = ValoreDouble(2.5), MezzeriaBase = ValoreDouble(3.75);

// The value each record holds in the base file: one of its own admitted values, different in
// every record of a kind, so that a field read from another record shows.
QVariant Firma(const Riga &r)
{
    if (r.interi) {
        const qint64 n = qint64(r.massimo) - qint64(r.minimo) + 1;
        return Come(r, r.minimo + double(r.record % n));
    }
    if (!r.codici.empty())
        return r.codici[r.record % r.codici.size()].leftJustified(r.lunghezza, QLatin1Char(' '));
    switch (r.tipo) {
    case Tipo::Reale: return Come(r, r.record / 1000.0);
    case Tipo::Versione: return Versione;
    case Tipo::Testo: return r.testoLibero ? S("Campo del record %1, è così").arg(r.record) : QString();
    case Tipo::Riservato: return QString();
    case Tipo::Valore: return r.record == 35 ? TipoBase : r.record == 36 ? EstremiBase : MezzeriaBase;
    default: return {};
    }
}

// The base file, made here byte by byte from the table.
QByteArray FileBase(const std::vector<Riga> &tabella)
{
    QByteArray file(Records * Record, '\0');
    for (const Riga &r : tabella)
        file = ConRecord(file, r.record, Codifica(r, Firma(r)));
    return file;
}

bool Uguali(const QVariant &a, const QVariant &b)
{
    return a.typeId() == b.typeId() && a == b;
}

std::string Mostra(const QVariant &v)
{
    return (QString::fromLatin1(v.typeName()) + QLatin1Char(' ') + v.toString()).toStdString();
}

// Every field of the table as the base file gives it, but record `rec`, which holds `atteso`.
void AttendiCampi(const std::vector<Riga> &tabella, const M &p, int rec = 0, const QVariant &atteso = {})
{
    for (const Riga &r : tabella) {
        if (!r.leggi)
            continue;
        const QVariant voluto = r.record == rec ? atteso : Firma(r);
        EXPECT_TRUE(Uguali(r.leggi(p), voluto)) << "record " << r.record << " (" << r.campo.toStdString()
                                                << "): " << Mostra(r.leggi(p)) << ", expected " << Mostra(voluto);
    }
}

// Reads `file` whole; the field of `rec` then holds `atteso`, every other field the base
// file's value; what the writer writes of that record is the same bytes.
void AttendiPreso(const std::vector<Riga> &tabella, const QByteArray &file, const Riga &r, const QVariant &atteso)
{
    SCOPED_TRACE(r.campo.toStdString() + " = " + Mostra(atteso));
    M p;
    const LetturaProgetto esito = Leggi(file, p);
    ASSERT_EQ(esito.esito, LetturaProgetto::Esito::Letto) << esito.errore.toStdString();
    AttendiCampi(tabella, p, r.record, atteso);
    EXPECT_EQ(RecordDi(Scrivi(p), r.record).toHex().toStdString(), RecordDi(file, r.record).toHex().toStdString());
}

// `file` is refused naming record `rec`, its quantity and `perche`; the project stays.
void AttendiRifiutato(const std::vector<Riga> &tabella, const QByteArray &file, int rec, const QString &nome,
                      const QString &perche)
{
    M p;
    ASSERT_EQ(Leggi(FileBase(tabella), p).esito, LetturaProgetto::Esito::Letto);
    const LetturaProgetto esito = Leggi(file, p);
    EXPECT_EQ(esito.esito, LetturaProgetto::Esito::Errore);
    EXPECT_TRUE(esito.errore.startsWith(S("Record %1: %2 = ").arg(rec).arg(nome))) << esito.errore.toStdString();
    EXPECT_TRUE(esito.errore.contains(perche)) << esito.errore.toStdString() << " / " << perche.toStdString();
    AttendiCampi(tabella, p);
}

// The limits of a real quantity as a refusal states them.
QString Limiti(const Riga &r)
{
    QString t = S("valore fuori dai limiti: da ") + Regionale::TestoNumero(r.minimo)
        + (r.minimoEscluso ? S(" (escluso)") : QString()) + S(" a ") + Regionale::TestoNumero(r.massimo);
    if (*r.unita)
        t += QLatin1Char(' ') + S(r.unita);
    return t + QLatin1Char('.');
}

Tipo TipoDelCatalogo(CodificaRecord c)
{
    switch (c) {
    case CodificaRecord::Reale: return Tipo::Reale;
    case CodificaRecord::Int16: return Tipo::Int16;
    case CodificaRecord::Int32: return Tipo::Int32;
    case CodificaRecord::Testo: return Tipo::Testo;
    case CodificaRecord::TestoFisso: return Tipo::TestoFisso;
    case CodificaRecord::Valore: return Tipo::Valore;
    }
    return Tipo::Riservato;
}

// The table has one row for each record, 1 to 169, and the reader walks exactly the records
// 2 to 168 of the table, each with the table's encoding: a record the reader walks and the
// table does not list fails here.
TEST(CoppieFileProgetto, TheTableListsEveryRecordTheReaderWalks)
{
    const std::vector<Riga> tabella = Tabella();
    ASSERT_EQ(tabella.size(), size_t(Records));
    for (int i = 0; i < Records; ++i)
        ASSERT_EQ(tabella[i].record, i + 1) << tabella[i].campo.toStdString();
    std::set<int> letti;
    for (const CampoFileProgetto &c : CampiFileProgetto()) {
        ASSERT_TRUE(c.record >= 1 && c.record <= Records) << "record " << c.record << " beyond the table";
        const Riga &r = tabella[c.record - 1];
        EXPECT_TRUE(letti.insert(c.record).second) << "record " << c.record << " read twice";
        EXPECT_EQ(int(TipoDelCatalogo(c.codifica)), int(r.tipo))
            << "record " << c.record << " " << r.campo.toStdString();
        EXPECT_EQ(c.lunghezza, r.tipo == Tipo::TestoFisso ? r.lunghezza : 0) << "record " << c.record;
    }
    for (const Riga &r : tabella)
        EXPECT_EQ(letti.count(r.record), r.tipo == Tipo::Versione || r.tipo == Tipo::Riservato ? 0u : 1u)
            << "record " << r.record << " " << r.campo.toStdString();
}

// The base file, made by hand, reads into the fields the table names; the writer writes it
// back byte by byte (record 169 as 21 blanks).
TEST(CoppieFileProgetto, EachRecordFillsItsOwnField)
{
    const std::vector<Riga> tabella = Tabella();
    const QByteArray base = FileBase(tabella);
    M p;
    const LetturaProgetto esito = Leggi(base, p);
    ASSERT_EQ(esito.esito, LetturaProgetto::Esito::Letto) << esito.errore.toStdString();
    AttendiCampi(tabella, p);
    const QByteArray scritto = Scrivi(p);
    ASSERT_EQ(scritto.size(), base.size());
    for (const Riga &r : tabella) {
        // Record 169: its blanks, then the mark of a pressure coefficient of its own.
        const QByteArray atteso = r.tipo == Tipo::Riservato
            ? RecordDi(base, r.record).replace(21, 4, QByteArray("Cp:1"))
            : RecordDi(base, r.record);
        EXPECT_EQ(RecordDi(scritto, r.record).toHex().toStdString(), atteso.toHex().toStdString())
            << "record " << r.record << " " << r.campo.toStdString();
    }
    // Record 169 holds no field; record 1 of another version is told as such, not as damage.
    M q;
    EXPECT_EQ(Leggi(ConRecord(base, Records, QByteArray(Record, '\x7f')), q).esito, LetturaProgetto::Esito::Letto);
    EXPECT_EQ(Leggi(ConRecord(base, 1, TestoCp1252(S("2017.3"))), q).esito, LetturaProgetto::Esito::AltraVersione);
}

// Each real quantity at both ends of its own range (taken, into its own field) and just past
// them (refused, naming the record, the quantity and its limits).
TEST(CoppieFileProgetto, EachRealRecordAdmitsOnlyItsOwnRange)
{
    const std::vector<Riga> tabella = Tabella();
    const QByteArray base = FileBase(tabella);
    const float inf = std::numeric_limits<float>::infinity();
    int provati = 0;
    for (const Riga &r : tabella) {
        if (r.tipo != Tipo::Reale || r.interi)
            continue;
        ++provati;
        SCOPED_TRACE("record " + std::to_string(r.record) + " " + r.campo.toStdString());
        const float minimo = float(r.minimo), massimo = float(r.massimo);
        ASSERT_EQ(double(minimo), r.minimo);
        ASSERT_EQ(double(massimo), r.massimo);
        const float primo = r.minimoEscluso ? std::nextafter(minimo, inf) : minimo;
        const float sotto = r.minimoEscluso ? minimo : std::nextafter(minimo, -inf);
        for (float v : {primo, massimo}) {
            const QVariant atteso = QVariant::fromValue(v);
            AttendiPreso(tabella, ConRecord(base, r.record, Codifica(r, atteso)), r, atteso);
        }
        for (float v : {sotto, std::nextafter(massimo, inf)}) {
            SCOPED_TRACE(std::to_string(v) + " refused");
            AttendiRifiutato(tabella, ConRecord(base, r.record, Codifica(r, QVariant::fromValue(v))), r.record, r.nome,
                             Limiti(r));
        }
    }
    EXPECT_EQ(provati, 107);
}

// Each choice or count: every whole number of its own range taken into its own field (the
// ends and their neighbours of a large one), one past either end and a fraction refused.
TEST(CoppieFileProgetto, EachChoiceAdmitsOnlyItsOwnNumbers)
{
    const std::vector<Riga> tabella = Tabella();
    const QByteArray base = FileBase(tabella);
    for (const Riga &r : tabella) {
        if (!r.interi)
            continue;
        SCOPED_TRACE("record " + std::to_string(r.record) + " " + r.campo.toStdString());
        std::vector<double> presi;
        if (r.massimo - r.minimo <= 30)
            for (double v = r.minimo; v <= r.massimo; ++v)
                presi.push_back(v);
        else
            presi = {r.minimo, r.minimo + 1, r.massimo - 1, r.massimo};
        for (double v : presi)
            AttendiPreso(tabella, ConRecord(base, r.record, Codifica(r, Come(r, v))), r, Come(r, v));
        const QString perche = S("valore non ammesso (interi da %1 a %2)").arg(qint64(r.minimo)).arg(qint64(r.massimo));
        std::vector<QByteArray> rifiutati{Codifica(r, Come(r, r.minimo - 1))};
        if (r.tipo != Tipo::Int32)
            rifiutati.push_back(Codifica(r, Come(r, r.massimo + 1)));
        if (r.tipo == Tipo::Reale)
            rifiutati.push_back(Codifica(r, Come(r, r.minimo + 0.5)));
        for (const QByteArray &b : rifiutati) {
            SCOPED_TRACE(b.toHex().toStdString() + " refused");
            AttendiRifiutato(tabella, ConRecord(base, r.record, b), r.record, r.nome, perche);
        }
    }
}

// Each code text: every code of its own list taken into its own field; the codes of the other
// code records, and one of none, refused naming the record.
TEST(CoppieFileProgetto, EachCodeRecordAdmitsOnlyItsOwnCodes)
{
    const std::vector<Riga> tabella = Tabella();
    const QByteArray base = FileBase(tabella);
    // Every letter, and a few codes of the kind the lists hold.
    std::set<QString> tutti{S("VI"), S("IIII"), S("Ib"), S("ia"), S("iii")};
    for (char c = 'A'; c <= 'Z'; ++c)
        tutti.insert(QString(QLatin1Char(c)));
    for (const Riga &r : tabella)
        tutti.insert(r.codici.begin(), r.codici.end());
    int righe = 0;
    for (const Riga &r : tabella) {
        if (r.codici.empty())
            continue;
        ++righe;
        SCOPED_TRACE("record " + std::to_string(r.record) + " " + r.campo.toStdString());
        const auto entra = [&](const QString &c) { return r.tipo != Tipo::TestoFisso || c.size() <= r.lunghezza; };
        for (const QString &c : r.codici) {
            ASSERT_TRUE(entra(c));
            const QVariant atteso = c.leftJustified(r.lunghezza, QLatin1Char(' '));
            AttendiPreso(tabella, ConRecord(base, r.record, Codifica(r, atteso)), r, atteso);
        }
        for (const QString &c : tutti) {
            if (!entra(c) || std::find(r.codici.begin(), r.codici.end(), c) != r.codici.end())
                continue;
            SCOPED_TRACE("\"" + c.toStdString() + "\" refused");
            AttendiRifiutato(tabella, ConRecord(base, r.record, Codifica(r, c)), r.record, r.nome,
                             S("valore non ammesso"));
        }
    }
    EXPECT_EQ(righe, 3);
}

// Each free text goes into its own field: the base file holds a different one in each (see
// EachRecordFillsItsOwnField); here one at a time is changed, with the longest text its record
// holds.
TEST(CoppieFileProgetto, EachTextRecordFillsItsOwnField)
{
    const std::vector<Riga> tabella = Tabella();
    const QByteArray base = FileBase(tabella);
    int righe = 0;
    for (const Riga &r : tabella) {
        if (r.tipo != Tipo::Testo || !r.codici.empty() || !r.testoLibero)
            continue;
        ++righe;
        const QVariant atteso = S("Testo più lungo del record %1 ").arg(r.record).leftJustified(126, QLatin1Char('x'));
        AttendiPreso(tabella, ConRecord(base, r.record, Codifica(r, atteso)), r, atteso);
    }
    EXPECT_EQ(righe, 6 + 13 + 5);
}

// The constraint records: the hypothesis 1 to 4 with the divisors it admits (simply supported
// 0 and 8, fixed 12 and 24, the other two any divisor from 1 to 1E+50) in their own fields; a
// hypothesis past them or a divisor of another hypothesis refused, naming its record.
TEST(CoppieFileProgetto, TheConstraintRecordsHoldTheHypothesisAndItsDivisors)
{
    const std::vector<Riga> tabella = Tabella();
    const QByteArray base = FileBase(tabella);
    const Riga &tipo = tabella[34], &estremi = tabella[35], &mezzeria = tabella[36];
    ASSERT_EQ(tipo.record, 35);
    const auto file = [&](const QVariant &t, const QVariant &x, const QVariant &y) {
        return ConRecord(ConRecord(ConRecord(base, 35, Codifica(tipo, t)), 36, Codifica(estremi, x)), 37,
                         Codifica(mezzeria, y));
    };
    const struct
    {
        int tipo;
        QVariant estremi, mezzeria;
    } presi[] = {
        {1, ValoreInt16(0), ValoreInt16(8)},
        {2, ValoreInt16(12), ValoreInt16(24)},
        {3, ValoreDouble(36), ValoreDouble(8 * 36 / 28.0)},
        {3, ValoreDouble(8), ValoreDouble(1e50)},
        {4, ValoreDouble(1), ValoreDouble(1e50)},
        {4, ValoreDouble(1e50), ValoreDouble(1)},
    };
    for (const auto &c : presi) {
        SCOPED_TRACE(c.tipo);
        M p;
        const LetturaProgetto esito = Leggi(file(ValoreInt16(c.tipo), c.estremi, c.mezzeria), p);
        ASSERT_EQ(esito.esito, LetturaProgetto::Esito::Letto) << esito.errore.toStdString();
        EXPECT_TRUE(Uguali(p.TipoVincolo, ValoreInt16(c.tipo))) << Mostra(p.TipoVincolo);
        EXPECT_TRUE(Uguali(p.DivMomentoEstremi, c.estremi)) << Mostra(p.DivMomentoEstremi);
        EXPECT_TRUE(Uguali(p.DivMomentoMezzeria, c.mezzeria)) << Mostra(p.DivMomentoMezzeria);
    }
    const struct
    {
        QVariant tipo, estremi, mezzeria;
        const Riga &record;
    } rifiutati[] = {
        {ValoreInt16(0), EstremiBase, MezzeriaBase, tipo},
        {ValoreInt16(5), EstremiBase, MezzeriaBase, tipo},
        {ValoreInt16(1), ValoreInt16(12), ValoreInt16(8), estremi},
        {ValoreInt16(2), ValoreInt16(12), ValoreInt16(8), mezzeria},
        {ValoreInt16(4), ValoreDouble(std::nextafter(1.0, 0.0)), MezzeriaBase, estremi},
        {ValoreInt16(4), EstremiBase, ValoreDouble(std::nextafter(1e50, 1e300)), mezzeria},
        {ValoreInt16(3), ValoreDouble(0.5), MezzeriaBase, estremi},
    };
    for (const auto &c : rifiutati) {
        SCOPED_TRACE(Mostra(c.tipo) + " " + Mostra(c.estremi) + " " + Mostra(c.mezzeria));
        AttendiRifiutato(tabella, file(c.tipo, c.estremi, c.mezzeria), c.record.record, c.record.nome,
                         S("non ammesso"));
    }
}

} // namespace
