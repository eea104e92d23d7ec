// Which quantity each number of the load-analysis file holds, stated here from the file's
// record table and the domains of the quantities, not from the reader's own list: each
// number is written at the ends of its own quantity's range (read) and just past them
// (refused, naming that quantity), so a field read under another quantity's rule fails.
#include <QtEndian>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "FileAnalisiProva.h"
#include "core/FileProgetto.h"

using namespace ProvaFileAnalisi;

namespace {

enum class Tipo
{
    Single,     // 4 bytes, IEEE single
    TestoValore // a value text as typed in its box
};

struct Campo
{
    int record; // in a file whose use-category row is 12 (the free row 19 moves the
                // fields after record 38 on by one)
    Tipo tipo;
    const char *nome; // the quantity's name, as every refusal of it says
    double minimo, massimo;
};

// The record table of the file (check states, codes, switches and free texts aside) and the
// quantity each number holds, with that quantity's range as the project file holds it.
const Campo Campi[] = {
    {3, Tipo::TestoValore, "Valore del carico permanente 1", 0, 1000},
    {9, Tipo::TestoValore, "Valore del carico permanente 4", 0, 1000},
    {21, Tipo::TestoValore, "Valore del carico permanente 10", 0, 1000},
    {27, Tipo::TestoValore, "Valore del carico permanente 13", 0, 1000},
    {29, Tipo::TestoValore, "Valore del carico variabile di lunga durata 1", 0, 1000},
    {37, Tipo::TestoValore, "Valore del carico variabile di lunga durata 5", 0, 1000},
    {39, Tipo::TestoValore, "Carico ripartito di media durata", 0, 1000},
    {40, Tipo::TestoValore, "Carico concentrato di media durata", 0, 10000},
    {43, Tipo::Single, "Carico da neve", 0, 100000},
    {44, Tipo::Single, "Altitudine del sito", 0, 5000},
    {46, Tipo::Single, "Coefficiente di forma della neve", 0, 10},
    {47, Tipo::Single, "Coefficiente di esposizione CE", 0, 10},
    {48, Tipo::Single, "Coefficiente termico Ct", 0, 10},
    {53, Tipo::Single, "Carico da vento", -100000, 100000},
};

QByteArray ConRecord(QByteArray file, int rec, const QByteArray &campo)
{
    QByteArray b(Record, '\0');
    b.replace(0, campo.size(), campo);
    file.replace((rec - 1) * Record, Record, b);
    return file;
}

QByteArray Single(float v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(std::bit_cast<quint32>(v), b.data());
    return b;
}

QByteArray TestoValore(const QString &t)
{
    const QByteArray testo = t.toLatin1();
    QByteArray b(2, '\0');
    qToLittleEndian(quint16(testo.size()), b.data());
    return b + testo;
}

// A good file of each layout, every number within its range.
QByteArray Base(int riga)
{
    DatiFileAnalisi d = DatiDaSalvare(riga == 19 ? BoxRiga19() : BoxRiga12());
    d.categoria = qint16(riga);
    d.nomeCategoria = riga == 19 ? QStringLiteral("Sala") : QString();
    d.ripartito = QStringLiteral("2");
    d.concentrato = QStringLiteral("2");
    return Scrivi(d);
}

TEST(CoppieFileAnalisi, EveryNumberIsCheckedAsItsOwnQuantity)
{
    const float inf = std::numeric_limits<float>::infinity();
    for (int riga : {12, 19}) {
        const QByteArray base = Base(riga);
        ASSERT_EQ(Leggi(base).esito, LetturaAnalisi::Esito::Letto) << Leggi(base).errore.toStdString();
        for (const Campo &c : Campi) {
            const int rec = c.record + (riga == 19 && c.record > 38 ? 1 : 0);
            SCOPED_TRACE(std::string(c.nome) + ", row " + std::to_string(riga) + ", record " + std::to_string(rec));
            std::vector<QByteArray> presi, rifiutati;
            if (c.tipo == Tipo::Single) {
                const float minimo = float(c.minimo), massimo = float(c.massimo);
                presi = {Single(minimo), Single(massimo)};
                rifiutati = {Single(std::nextafter(minimo, -inf)), Single(std::nextafter(massimo, inf))};
            } else {
                presi = {TestoValore(QString::number(c.minimo)), TestoValore(QString::number(c.massimo)),
                         TestoValore(QString())};
                rifiutati = {TestoValore(QStringLiteral("-0,001")),
                             TestoValore(QString::number(c.massimo) + QStringLiteral(",001")),
                             TestoValore(QStringLiteral("0,5x"))};
            }
            for (const QByteArray &v : presi) {
                const LetturaAnalisi l = Leggi(ConRecord(base, rec, v));
                EXPECT_EQ(l.esito, LetturaAnalisi::Esito::Letto)
                    << v.toHex().toStdString() << ": " << l.errore.toStdString();
            }
            for (const QByteArray &v : rifiutati) {
                const LetturaAnalisi l = Leggi(ConRecord(base, rec, v));
                EXPECT_EQ(l.esito, LetturaAnalisi::Esito::Danneggiato) << v.toHex().toStdString();
                EXPECT_TRUE(
                    l.errore.startsWith(QStringLiteral("Record %1: %2").arg(rec).arg(QString::fromUtf8(c.nome))))
                    << v.toHex().toStdString() << ": " << l.errore.toStdString();
            }
        }
    }
}

// What a save would write is checked as the reader checks it: a box whose text the file
// would refuse stops the save, naming the quantity.
TEST(CoppieFileAnalisi, AValueTheReaderRefusesIsNeverWritten)
{
    const struct
    {
        void (*imposta)(BoxCarichi &);
        const char *nome;
    } casi[] = {
        {[](BoxCarichi &b) { b.valorePermanente[4] = QStringLiteral("0,5x"); }, "Valore del carico permanente 4"},
        {[](BoxCarichi &b) { b.valorePermanente[10] = QStringLiteral("1E30"); }, "Valore del carico permanente 10"},
        {[](BoxCarichi &b) { b.valoreLungaDurata[5] = QStringLiteral("-1"); },
         "Valore del carico variabile di lunga durata 5"},
        {[](BoxCarichi &b) { b.distribuitoCategoria[12] = QStringLiteral("1E400"); },
         "Carico ripartito di media durata"},
        {[](BoxCarichi &b) { b.concentratoCategoria[12] = QStringLiteral("10000,5"); },
         "Carico concentrato di media durata"},
    };
    for (const auto &c : casi) {
        BoxCarichi b = BoxRiga12();
        c.imposta(b);
        QBuffer disco;
        disco.open(QIODevice::WriteOnly);
        QString errore;
        EXPECT_FALSE(ScriviAnalisi(disco, DatiDaSalvare(b), Versione, &errore)) << c.nome;
        EXPECT_TRUE(disco.data().isEmpty()) << c.nome;
        EXPECT_TRUE(errore.startsWith(QString::fromUtf8(c.nome))) << errore.toStdString();
    }
}

} // namespace

namespace {

// The same for the project records the load window fills, as the project file's record
// table numbers them: each written at its quantity's ends (read) and just past them
// (refused, naming the quantity).
TEST(CoppieFileAnalisi, EveryLoadRecordOfTheProjectFileIsCheckedAsItsOwnQuantity)
{
    const struct
    {
        int record;
        const char *nome;
        double minimo, massimo;
    } campi[] = {
        {32, "Altitudine del sito", 0, 5000},
        {34, "Coefficiente di forma della neve", 0, 10},
        {38, "Carico permanente G2", 0, 13000},
        {39, "Carico variabile Qk1", 0, 5000},
        {40, "Carico variabile Qk2", 0, 1000},
        {41, "Carico concentrato Qk2", 0, 10000},
        {42, "Coefficiente di esposizione CE", 0, 10},
        {43, "Coefficiente termico Ct", 0, 10},
        {46, "Carico da neve", 0, 100000},
        {51, "Carico da vento", -100000, 100000},
        {52, "Velocità di riferimento", 0, 1000},
        {55, "Distanza dal mare", 0, 5000},
        {58, "Coefficiente di topografia", 0, 10},
        {59, "Coefficiente di esposizione ce", 0, 1000},
        {60, "Coefficiente dinamico", 0, 10},
        {62, "Coefficiente di pressione", -10, 10},
        {64, "Valore del carico permanente 1", 0, 1000},                 // 61 + 3i, i = 1
        {100, "Valore del carico permanente 13", 0, 1000},               // i = 13
        {103, "Valore del carico variabile di lunga durata 1", 0, 1000}, // 100 + 3i
        {115, "Valore del carico variabile di lunga durata 5", 0, 1000},
        {119, "Carico ripartito di media durata", 0, 1000},
        {120, "Carico concentrato di media durata", 0, 10000},
    };
    ModOrvantoSL p;
    DimensionaListe(p);
    QBuffer scritto;
    scritto.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ScriviDatiProgetto(scritto, p, VersioneFileProgetto()));
    const QByteArray base = scritto.data();
    const auto leggi = [](const QByteArray &file) {
        QByteArray copia = file;
        QBuffer b(&copia);
        b.open(QIODevice::ReadOnly);
        ModOrvantoSL letto;
        return LeggiDatiProgetto(b, letto, VersioneFileProgetto());
    };
    ASSERT_EQ(leggi(base).esito, LetturaProgetto::Esito::Letto) << leggi(base).errore.toStdString();
    const float inf = std::numeric_limits<float>::infinity();
    for (const auto &c : campi) {
        SCOPED_TRACE(std::string(c.nome) + ", record " + std::to_string(c.record));
        const float minimo = float(c.minimo), massimo = float(c.massimo);
        for (float v : {minimo, massimo}) {
            const LetturaProgetto l = leggi(ConRecord(base, c.record, Single(v)));
            EXPECT_EQ(l.esito, LetturaProgetto::Esito::Letto) << v << ": " << l.errore.toStdString();
        }
        for (float v : {std::nextafter(minimo, -inf), std::nextafter(massimo, inf)}) {
            const LetturaProgetto l = leggi(ConRecord(base, c.record, Single(v)));
            EXPECT_NE(l.esito, LetturaProgetto::Esito::Letto) << v;
            EXPECT_TRUE(l.errore.contains(QString::fromUtf8(c.nome))) << v << ": " << l.errore.toStdString();
            EXPECT_TRUE(l.errore.contains(QStringLiteral("%1").arg(c.record))) << v << ": " << l.errore.toStdString();
        }
    }
}

} // namespace
