// The load-analysis file in memory: the hand-made files byte for byte, round trips of
// every kind of row, other versions, damaged files, texts it cannot hold, failing devices.
#include <gtest/gtest.h>

#include <functional>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include "TestSupport.h"
#include "loads/FileAnalisi.h"
#include "FileAnalisiProva.h"

using namespace ProvaFileAnalisi;

namespace {

using TestSupport::DispositivoGuasto;

// Each case pairs a .hex listing with its record count and the boxes it was made from. Writing
// DatiDaSalvare of those boxes must give exactly records × 128 bytes (53 × 128 = 6784, 54 × 128 =
// 6912) and match the listing.
TEST(FileAnalisi, WritesTheHandMadeFilesByteForByte)
{
    const struct
    {
        const char *file;
        int records;
        BoxCarichi box;
    } casi[] = {
        {"analisi-riga12.hex", 53, BoxRiga12()},
        {"analisi-riga19.hex", 54, BoxRiga19()},
    };
    for (const auto &c : casi) {
        const QByteArray atteso = LeggiHex(QString::fromLatin1(c.file), c.records);
        const QByteArray scritto = Scrivi(DatiDaSalvare(c.box));
        ASSERT_EQ(scritto.size(), c.records * Record) << c.file;
        // Comparing one record at a time, in hex with spaces, makes a failure name the record and
        // show its differing bytes, instead of one unreadable mismatch of the whole file.
        for (int rec = 1; rec <= c.records; ++rec)
            EXPECT_EQ(RecordDi(scritto, rec).toHex(' '), RecordDi(atteso, rec).toHex(' '))
                << c.file << " record " << rec;
    }
}

// Some boxes the file does not carry are given values first, to show that reading leaves them
// alone. The second file is then read into the same boxes, so each field it carries must overwrite
// the first file's value.
TEST(FileAnalisi, ReadsTheHandMadeFilesIntoTheBoxes)
{
    BoxCarichi b;
    b.descrizioneLungaDurata[2] = QStringLiteral("descrizione tenuta");
    b.distribuitoCategoria[3] = QStringLiteral("9,99"); // a row not in the file keeps its boxes
    b.distanzaMare = QStringLiteral("12");              // wind parameters are not in the file
    b.parapetto = QStringLiteral("0");
    LetturaAnalisi l = Leggi(LeggiHex(QStringLiteral("analisi-riga12.hex"), 53));
    ASSERT_EQ(l.esito, LetturaAnalisi::Esito::Letto) << l.errore.toStdString();
    EXPECT_FALSE(l.altraVersione);
    ApplicaDatiLetti(l.dati, b);
    EXPECT_TRUE(b.permanenteIncluso[1]);
    EXPECT_FALSE(b.permanenteIncluso[2]);
    EXPECT_EQ(b.valorePermanente[2], QStringLiteral("0,50"));
    EXPECT_EQ(b.valorePermanente[3], QString()); // an empty text is read as such
    // The sum counts only ticked items: item 1 (0,30) and item 10 (1,20) make 1,5, while item 2's
    // 0,50 is unticked and left out.
    EXPECT_EQ(b.sommaPermanenti, QStringLiteral("1,5"));
    EXPECT_EQ(b.sommaLungaDurata, QStringLiteral("1,5"));
    EXPECT_EQ(b.descrizioneLungaDurata[2], QStringLiteral("descrizione tenuta"));
    EXPECT_EQ(b.rigaCategoria, 12);
    // VociRiga12 set this value as " 6,00 ". The box comes back without the blanks, and the chosen
    // distributed load follows the row.
    EXPECT_EQ(b.distribuitoCategoria[12], QStringLiteral("6,00"));
    EXPECT_EQ(b.distribuitoScelto, QStringLiteral("6,00"));
    EXPECT_EQ(b.concentratoScelto, QStringLiteral("7,00"));
    EXPECT_EQ(b.distribuitoCategoria[3], QStringLiteral("9,99"));
    EXPECT_TRUE(b.neveInclusa);
    EXPECT_EQ(b.descrizioneNeve, QStringLiteral("qs = 1,17 kN/m²"));
    EXPECT_EQ(b.caricoNeve, QStringLiteral("1,17"));
    EXPECT_EQ(b.altitudine, QStringLiteral("750"));
    EXPECT_EQ(b.zonaNeve, QStringLiteral("II"));
    EXPECT_EQ(b.coefficienteForma, QStringLiteral("0,4"));
    EXPECT_EQ(b.falde, QStringLiteral("2"));
    EXPECT_EQ(b.parapetto, QStringLiteral("1")); // the snow button reads the same flag as "Registra"
    EXPECT_EQ(b.parapettoSiNo, QStringLiteral("SI"));
    EXPECT_TRUE(b.ventoIncluso);
    EXPECT_EQ(b.descrizioneVento, QStringLiteral("P = 0,47 kN/m² — vento"));
    EXPECT_EQ(b.caricoVento, QStringLiteral("0,47"));
    EXPECT_EQ(b.distanzaMare, QStringLiteral("12"));

    // Read into boxes already filled from the row 12 file, so any field left over from it would
    // show here.
    l = Leggi(LeggiHex(QStringLiteral("analisi-riga19.hex"), 54));
    ASSERT_EQ(l.esito, LetturaAnalisi::Esito::Letto) << l.errore.toStdString();
    ApplicaDatiLetti(l.dati, b);
    // Item 1 was ticked by the first file; the row 19 file unticks it.
    EXPECT_FALSE(b.permanenteIncluso[1]);
    EXPECT_EQ(b.rigaCategoria, 19);
    EXPECT_EQ(b.nomeCategoriaLibera, QStringLiteral("Sala è prove"));
    EXPECT_EQ(b.distribuitoScelto, QStringLiteral("3,5"));
    EXPECT_EQ(b.concentratoScelto, QStringLiteral("4"));
    EXPECT_FALSE(b.neveInclusa);
    EXPECT_FALSE(b.ventoIncluso);
    EXPECT_EQ(b.descrizioneNeve, QStringLiteral("Neve — Città"));
    EXPECT_EQ(b.altitudine, QStringLiteral("1200"));
    EXPECT_EQ(b.zonaNeve, QStringLiteral("Ia"));
    EXPECT_EQ(b.esposizioneNeve, QStringLiteral("0,9"));
    EXPECT_EQ(b.coefficienteTermico, QStringLiteral("1,1"));
    EXPECT_EQ(b.caricoVento, QStringLiteral("2,50")); // as the window shows a load
    EXPECT_EQ(b.parapetto, QStringLiteral("0"));
    EXPECT_EQ(b.parapettoSiNo, QStringLiteral("NO"));
}

TEST(FileAnalisi, RoundTripForEveryKindOfRow)
{
    // Row 0 carries no distributed or concentrated texts. Only row 19 carries a free category
    // name, which costs one more record: 54 instead of 53.
    for (int riga : {0, 1, 12, 18, 19}) {
        DatiFileAnalisi d;
        for (int k = 1; k <= NumPermanenti; ++k) {
            // Ticks alternate and values are built from the item and the row, so two swapped
            // records, or records read with another row's layout, would not compare equal.
            d.selPermanenti[k] = qint16(k % 2);
            d.valPermanenti[k] = QStringLiteral("%1,%2").arg(k).arg(riga);
        }
        for (int k = 1; k <= NumVarLunga; ++k) {
            d.selVarLunga[k] = qint16((k + 1) % 2);
            d.valVarLunga[k] = QStringLiteral("  %1 ").arg(k); // value texts keep their blanks
        }
        d.categoria = qint16(riga);
        if (riga == 19)
            d.nomeCategoria = QStringLiteral("Però °");
        if (riga != 0) {
            d.ripartito = QStringLiteral("1,25");
            d.concentrato = QStringLiteral("3");
        }
        d.ConNeve = 1;
        d.DescrCaricoNeve = QStringLiteral("neve €");
        d.CaricoNeve = 1.5f;
        d.Hsl = 1212.5f;
        d.ZonaNeve = QStringLiteral("Im");
        d.CoefFormaNeve = 0.53f;
        d.CoefEsposizione = 1.1f;
        d.CoefTermico = 0.9f;
        d.NumFalde = 2;
        // Not always the snow's switch nor always the wind's.
        d.Parapetto = qint16(riga % 2);
        d.ConVento = 0;
        d.DescrCaricoVento = QStringLiteral("vento");
        d.CaricoVento = 0.466f;
        const QByteArray file = Scrivi(d);
        EXPECT_EQ(file.size(), (riga == 19 ? 54 : 53) * Record) << riga;
        const LetturaAnalisi l = Leggi(file);
        ASSERT_EQ(l.esito, LetturaAnalisi::Esito::Letto) << riga << l.errore.toStdString();
        // AttendiUguali compares every field of DatiFileAnalisi with EXPECT_EQ, floats included,
        // so the written numbers must come back exactly equal.
        AttendiUguali(l.dati, d);
    }
}

// A version other than the reader's Versione (2018.1) still reads, but it sets altraVersione and
// keeps the text found so the warning can quote it.
TEST(FileAnalisi, AnotherVersionIsReadAfterAWarning)
{
    const QByteArray file = Scrivi(DatiDaSalvare(BoxRiga12()), QStringLiteral("2017.3"));
    const LetturaAnalisi l = Leggi(file);
    EXPECT_EQ(l.esito, LetturaAnalisi::Esito::Letto);
    EXPECT_TRUE(l.altraVersione);
    EXPECT_EQ(l.versione, QStringLiteral("2017.3"));
    EXPECT_EQ(MessaggioAltraVersione(l.versione),
              QStringLiteral("Attenzione! Il File di Analisi indicato è stato creato con la Versione 2017.3 del "
                             "programma.\nSi consiglia di controllare attentamente i dati Letti dal File."));
}

// A version record that is blank (or holds blanks only) names no version: the warning says
// the file does not tell it, never "la Versione  del programma".
TEST(FileAnalisi, ABlankVersionIsToldAsNotGiven)
{
    // Both the empty text and a text of blanks only must give the not-told wording.
    for (const char *versione : {"", "   "}) {
        SCOPED_TRACE(std::string("\"") + versione + "\"");
        const LetturaAnalisi l = Leggi(Scrivi(DatiDaSalvare(BoxRiga12()), QString::fromLatin1(versione)));
        EXPECT_EQ(l.esito, LetturaAnalisi::Esito::Letto);
        EXPECT_TRUE(l.altraVersione);
        EXPECT_EQ(MessaggioAltraVersione(l.versione),
                  QStringLiteral("Attenzione! Il File di Analisi indicato non riporta la Versione del programma con "
                                 "cui è stato creato.\nSi consiglia di controllare attentamente i dati Letti dal "
                                 "File."));
    }
}

// Each case damages a file written by this code, either by cutting it or by overwriting one 16-bit
// value, and gives the record the error must start with.
TEST(FileAnalisi, DamagedFilesAreRefusedNamingTheRecord)
{
    const QByteArray buono = Scrivi(DatiDaSalvare(BoxRiga12()));
    const QByteArray libero = Scrivi(DatiDaSalvare(BoxRiga19()));
    // Overwrites the 16-bit value at byte da of record rec, with records counted from 1 as in the
    // errors.
    auto con = [](const QByteArray &f, int rec, int da, quint16 v) {
        return TestSupport::ConIntero16(f, rec, da, v, Record);
    };
    // A cut is named by the first record it leaves incomplete. For example, 20 × 128 + 3 = 2563
    // bytes keeps records 1 to 20 whole and 3 bytes of record 21, so the error names 21; 53 × 128
    // − 1 leaves record 53 one byte short.
    const struct
    {
        const char *caso;
        QByteArray file;
        int record; // named in the error
    } casi[] = {
        {"empty file", QByteArray(), 1},
        {"version record cut", buono.left(10), 1},
        {"version length 65535", con(buono, 1, 0, 0xFFFF), 1},
        {"version length beyond the record", con(buono, 1, 0, 127), 1},
        {"ends after record 1", buono.left(Record), 2},
        {"ends inside record 21", buono.left(20 * Record + 3), 21},
        // record 20's check state is there, the rest of its record is not
        {"ends inside record 20 after its field", buono.left(19 * Record + 2), 20},
        {"ends one byte short of the last field", buono.left(52 * Record + 3), 53},
        {"ends a few bytes into the last record", buono.left(52 * Record + 4), 53},
        {"ends one byte short of the last record", buono.left(53 * Record - 1), 53},
        {"row 19 file cut to 53 records", libero.left(53 * Record), 54},
        {"text length beyond the record", con(buono, 3, 0, 127), 3},
        {"text length 65535", con(buono, 42, 0, 0xFFFF), 42},
        // records 43 and 44 of a row 12 file: snow load and altitude
        {"snow load infinite", con(con(buono, 43, 0, 0x0000), 43, 2, 0x7F80), 43},
        {"altitude not a number", con(con(buono, 44, 0, 0x0001), 44, 2, 0x7FC0), 44},
        {"check state 2", con(buono, 2, 0, 2), 2},
        {"check state -1", con(buono, 30, 0, 0xFFFF), 30},
        {"category row 20", con(buono, 38, 0, 20), 38},
        {"category row -1", con(buono, 38, 0, 0xFFFF), 38},
        // record 41 (the snow switch) taken as the concentrated load's text: no number
        {"row 12 file claiming row 19", con(buono, 38, 0, 19), 41},
    };
    // The snow-load and altitude cases write both 16-bit halves of the record's number to give the
    // values their names state. The reader must refuse them even though every byte is present.
    for (const auto &c : casi) {
        const LetturaAnalisi l = Leggi(c.file);
        EXPECT_EQ(l.esito, LetturaAnalisi::Esito::Danneggiato) << c.caso;
        // The number is matched together with its colon, so "Record 4:" cannot pass for "Record
        // 43:".
        EXPECT_TRUE(l.errore.startsWith(QStringLiteral("Record %1:").arg(c.record)))
            << c.caso << ": " << l.errore.toStdString();
        // Every file here was written by this version: a damaged version record is no
        // other version.
        EXPECT_FALSE(l.altraVersione) << c.caso;
    }
    // Bytes after the last record are not read.
    EXPECT_EQ(Leggi(buono + QByteArray(500, 'x')).esito, LetturaAnalisi::Esito::Letto);
}

// A text record is a 16-bit length plus the text: 2 + 126 = 128 bytes. So 126 characters is the
// longest text that fits, as the refusal of 127 characters in the next test shows, and both texts
// here take exactly 126.
TEST(FileAnalisi, TextsFillingTheirRecordRoundTrip)
{
    BoxCarichi b = BoxRiga12();
    b.valorePermanente[1] = QStringLiteral("0,") + QString(124, QLatin1Char('0')); // the whole record
    b.nomeCategoriaLibera = QString(126, QLatin1Char('x'));
    ScegliCategoria(b, 19);
    const LetturaAnalisi l = Leggi(Scrivi(DatiDaSalvare(b)));
    ASSERT_EQ(l.esito, LetturaAnalisi::Esito::Letto) << l.errore.toStdString();
    EXPECT_EQ(l.dati.valPermanenti[1], b.valorePermanente[1]);
    EXPECT_EQ(l.dati.nomeCategoria, b.nomeCategoriaLibera);
    EXPECT_EQ(l.dati.valPermanenti[2], QStringLiteral("0,50")); // the next record is untouched
}

// A text the file cannot hold as it is stops the write before any byte, naming its field.
TEST(FileAnalisi, TextsTheFileCannotHoldAreRefusedNamingTheField)
{
    // Each case edits BoxRiga12 and gives the field's name, expected in quotes in the message, and
    // a piece of the reason: the length found, the characters outside the code page, or the 126
    // limit.
    struct Caso
    {
        const char *caso;
        std::function<void(BoxCarichi &)> imposta;
        const char *campo;  // named in the message
        const char *motivo; // and why
    } casi[] = {
        {"free name of 200 characters",
         [](BoxCarichi &b) {
             b.nomeCategoriaLibera = QString(200, QLatin1Char('n'));
             // The free name goes into the file only for row 19, so the row must be chosen for the
             // name to be written at all.
             ScegliCategoria(b, 19);
         },
         "Nome della categoria d'uso", "lungo 200 caratteri"},
        {"free name outside the code page",
         [](BoxCarichi &b) {
             b.nomeCategoriaLibera = QString::fromUtf8("Sala Ω ≥ 5");
             ScegliCategoria(b, 19);
         },
         "Nome della categoria d'uso", "(Ω≥)"},
        {"item value", [](BoxCarichi &b) { b.valorePermanente[7] = QString::fromUtf8("0,5 ≈"); },
         "Valore del carico permanente 7", "(≈)"},
        {"long-duration value", [](BoxCarichi &b) { b.valoreLungaDurata[2] = QString(127, QLatin1Char('1')); },
         "Valore del carico variabile di lunga durata 2", "al più 126"},
        {"distributed value of the row",
         [](BoxCarichi &b) { b.distribuitoCategoria[12] = QString::fromUtf8("2,00 kN/m² ±5 ∑"); },
         "Carico ripartito della categoria d'uso", "(∑)"},
        {"snow description", [](BoxCarichi &b) { b.descrizioneNeve = QString::fromUtf8("qs = μ·qsk"); },
         "Descrizione del carico da neve", "(μ)"},
        {"wind description of the free row",
         [](BoxCarichi &b) {
             ScegliCategoria(b, 19);
             b.descrizioneVento = QString(130, QLatin1Char('v'));
         },
         "Descrizione del carico da vento", "lungo 130"},
    };
    for (const Caso &c : casi) {
        BoxCarichi b = BoxRiga12();
        c.imposta(b);
        QBuffer disco;
        disco.open(QIODevice::WriteOnly);
        QString errore;
        // ScriviAnalisi returns false and fills errore. The empty buffer checked next shows that
        // every text is checked before the first byte goes out.
        EXPECT_FALSE(ScriviAnalisi(disco, DatiDaSalvare(b), Versione, &errore)) << c.caso;
        EXPECT_TRUE(disco.data().isEmpty()) << c.caso;
        EXPECT_TRUE(errore.contains(QStringLiteral("\"") + QString::fromUtf8(c.campo) + QStringLiteral("\"")))
            << c.caso << ": " << errore.toStdString();
        EXPECT_TRUE(errore.contains(QString::fromUtf8(c.motivo))) << c.caso << ": " << errore.toStdString();
    }
}

// The write cases build DispositivoGuasto with counts of 0, 100 (inside record 1), 40 × 128 + 3
// (three bytes into record 41) and the file size minus one. Each write must fail and carry the
// device's own text in the error.
TEST(FileAnalisi, FailingDeviceIsReported)
{
    const DatiFileAnalisi d = DatiDaSalvare(BoxRiga12());
    const QByteArray file = Scrivi(d);
    for (qint64 limite : {qint64(0), qint64(100), qint64(40 * Record + 3), qint64(file.size() - 1)}) {
        DispositivoGuasto disco(limite);
        disco.open(QIODevice::WriteOnly);
        QString errore;
        EXPECT_FALSE(ScriviAnalisi(disco, d, Versione, &errore)) << limite;
        EXPECT_TRUE(errore.contains(QStringLiteral("guasto del disco simulato"))) << errore.toStdString();
    }
    // For reading, the device is given the whole good file, so any failure comes from the device,
    // not the data, and it must still be reported as Danneggiato with the device's text.
    for (qint64 limite : {qint64(100), qint64(40 * Record + 3), qint64(52 * Record + 3)}) {
        DispositivoGuasto disco(limite, file);
        disco.open(QIODevice::ReadOnly);
        const LetturaAnalisi l = LeggiAnalisi(disco, Versione);
        EXPECT_EQ(l.esito, LetturaAnalisi::Esito::Danneggiato) << limite;
        EXPECT_TRUE(l.errore.contains(QStringLiteral("guasto del disco simulato"))) << l.errore.toStdString();
    }
}

} // namespace
