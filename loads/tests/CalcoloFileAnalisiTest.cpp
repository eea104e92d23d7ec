// What the snow and wind rows of a load-analysis file were computed with rides in the filler
// of its first record: every record of the layout holds what it held, a file with anything
// else there (an earlier one) knows nothing, a part said of another row or of other snow
// parameters says nothing, and a text that starts as ours and does not go on as ours is damage.
#include <gtest/gtest.h>

#include <QByteArray>

#include "FileAnalisiProva.h"
#include "loads/FileAnalisi.h"

using namespace ProvaFileAnalisi;

namespace {

const QByteArray Inizio("Carichi calcolati con: ");

using Calcolo = ModOrvantoSL::ValoriCalcolo;

DatiFileAnalisi Dati(const BoxCarichi &b, const Calcolo &c)
{
    DatiFileAnalisi d = DatiDaSalvare(b);
    d.calcolo = c;
    return d;
}

// Where the text sits in a written file: its length word, found by its opening words.
qsizetype PosizioneTesto(const QByteArray &file)
{
    const qsizetype i = file.indexOf(Inizio);
    return i < 0 ? -1 : i - 2;
}

// The file with `testo` (length word and bytes) where the written file holds its own.
QByteArray ConTesto(QByteArray file, qsizetype pos, const QByteArray &testo)
{
    for (qsizetype i = pos; i < Record; ++i)
        file[i] = '\0';
    file[pos] = char(testo.size() & 0xFF);
    file[pos + 1] = char(testo.size() >> 8);
    file.replace(pos + 2, testo.size(), testo);
    return file;
}

} // namespace

// Written with what the rows were computed with, the file differs from the one written without
// only in the bytes of record 1 after the version text, and reads back whole.
TEST(CalcoloFileAnalisi, TheLayoutKeepsEveryRecordAndTheFileReadsBack)
{
    const struct
    {
        const char *nome;
        BoxCarichi box;
        Calcolo calcolo;
    } casi[] = {
        // Each value its own, so that one read into another's place fails.
        {"row 12, both loads", BoxRiga12(), {750.0f, 45.0f, 1200.0f}},
        {"row 19, both loads", BoxRiga19(), {1234.5f, 33.333332f, 612.25f}},
        {"row 12, both loads at one altitude", BoxRiga12(), {750.0f, 45.0f, 750.0f}},
        {"row 12, snow only", BoxRiga12(), {750.0f, 0.0f, std::nullopt}},
        {"row 12, wind only", BoxRiga12(), {std::nullopt, std::nullopt, 0.0f}},
        {"row 12, snow slope only", BoxRiga12(), {std::nullopt, 60.0f, std::nullopt}},
    };
    const int versione = 2 + int(Versione.size());
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const DatiFileAnalisi d = Dati(c.box, c.calcolo);
        const QByteArray senza = Scrivi(Dati(c.box, {}));
        const QByteArray con = Scrivi(d);
        ASSERT_EQ(con.size(), senza.size());
        qsizetype diversi = 0;
        for (qsizetype i = 0; i < con.size(); ++i)
            if (con[i] != senza[i]) {
                ++diversi;
                EXPECT_TRUE(i >= versione && i < Record) << "byte " << i;
            }
        EXPECT_GT(diversi, 0);
        const LetturaAnalisi l = Leggi(con);
        ASSERT_EQ(l.esito, LetturaAnalisi::Esito::Letto) << l.errore.toStdString();
        EXPECT_EQ(l.versione, Versione);
        AttendiUguali(l.dati, d);
    }
}

// Whatever the filler holds, the file reads as the layout says: what is not our text, or is
// our text of other rows or other snow parameters, knows nothing; our text damaged is damage
// told at record 1.
TEST(CalcoloFileAnalisi, TheFillerIsReadForWhatItIs)
{
    // The snow and the wind at altitudes of their own.
    const Calcolo calcolo{750.0f, 45.0f, 1200.0f};
    const DatiFileAnalisi d = Dati(BoxRiga12(), calcolo);
    const QByteArray buono = Scrivi(d);
    const qsizetype pos = PosizioneTesto(buono);
    ASSERT_GT(pos, 2 + Versione.size() - 1);
    ASSERT_LT(pos, Record);
    const QByteArray proprio = buono.mid(pos + 2, quint8(buono[pos]) + 256 * quint8(buono[pos + 1]));

    // Our text as written for other rows or other parameters.
    DatiFileAnalisi altraNeve = d;
    altraNeve.DescrCaricoNeve = QStringLiteral("qs = 1,18 kN/m²");
    altraNeve.CaricoNeve = 1.18f;
    DatiFileAnalisi altroParapetto = d;
    altroParapetto.Parapetto = 0;
    DatiFileAnalisi altroVento = d;
    altroVento.CaricoVento = 0.48f;
    const auto testoDi = [](const DatiFileAnalisi &x) {
        const QByteArray f = Scrivi(x);
        const qsizetype p = PosizioneTesto(f);
        return f.mid(p + 2, quint8(f[p]) + 256 * quint8(f[p + 1]));
    };

    enum class Esito
    {
        Noto,      // read with what it says
        Ignoto,    // read knowing nothing of either load
        SoloVento, // read knowing the wind's and not the snow's
        SoloNeve,
        Danneggiato
    };
    const struct
    {
        const char *nome;
        QByteArray file;
        Esito esito;
    } casi[] = {
        {"as written", buono, Esito::Noto},
        {"zeros (an earlier file)", ConTesto(buono, pos, {}), Esito::Ignoto},
        {"bytes of another writer", ConTesto(buono, pos, QByteArray(100, '\xA5')), Esito::Ignoto},
        {"a length beyond the record", ConTesto(buono, pos, {}).replace(pos, 2, QByteArray("\xFF\xFF", 2)),
         Esito::Ignoto},
        {"another text", ConTesto(buono, pos, "Analisi dei carichi del solaio"), Esito::Ignoto},
        {"said of another snow row", ConTesto(buono, pos, testoDi(altraNeve)), Esito::SoloVento},
        {"said of another parapet", ConTesto(buono, pos, testoDi(altroParapetto)), Esito::SoloVento},
        {"said of another wind row", ConTesto(buono, pos, testoDi(altroVento)), Esito::SoloNeve},
        {"cut short", ConTesto(buono, pos, proprio.left(proprio.size() - 3)), Esito::Danneggiato},
        {"a number that is none", ConTesto(buono, pos, QByteArray(proprio).replace("Hsl=750", "Hsl=7x0")),
         Esito::Danneggiato},
        {"an altitude out of range", ConTesto(buono, pos, QByteArray(proprio).replace("Hsl=750", "Hsl=9e9")),
         Esito::Danneggiato},
        {"a wind altitude out of range",
         ConTesto(buono, pos, QByteArray(proprio).replace("vento Hsl=1200", "vento Hsl=9e9")), Esito::Danneggiato},
        {"only its opening words", ConTesto(buono, pos, Inizio), Esito::Danneggiato},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(c.file.size(), buono.size());
        const LetturaAnalisi l = Leggi(c.file);
        if (c.esito == Esito::Danneggiato) {
            EXPECT_EQ(l.esito, LetturaAnalisi::Esito::Danneggiato);
            EXPECT_TRUE(l.errore.startsWith(QStringLiteral("Record 1:"))) << l.errore.toStdString();
            continue;
        }
        ASSERT_EQ(l.esito, LetturaAnalisi::Esito::Letto) << l.errore.toStdString();
        EXPECT_EQ(l.versione, Versione);
        const bool neve = c.esito == Esito::Noto || c.esito == Esito::SoloNeve;
        const bool vento = c.esito == Esito::Noto || c.esito == Esito::SoloVento;
        EXPECT_EQ(l.dati.calcolo.altitudineNeve, neve ? calcolo.altitudineNeve : std::nullopt);
        EXPECT_EQ(l.dati.calcolo.inclinazioneNeve, neve ? calcolo.inclinazioneNeve : std::nullopt);
        EXPECT_EQ(l.dati.calcolo.altitudineVento, vento ? calcolo.altitudineVento : std::nullopt);
        // The rest of the file as written.
        DatiFileAnalisi atteso = d;
        atteso.calcolo = l.dati.calcolo;
        AttendiUguali(l.dati, atteso);
    }
}

// A version text too long to leave room for the text: the file is written without it, whole.
TEST(CalcoloFileAnalisi, ALongVersionTextLeavesNoTextBehindIt)
{
    const DatiFileAnalisi d = Dati(BoxRiga12(), {750.0f, 45.0f, 750.0f});
    const QString lunga = QStringLiteral("2018.1234567890123");
    const QByteArray f = Scrivi(d, lunga);
    EXPECT_EQ(PosizioneTesto(f), -1);
    QByteArray copia = f;
    QBuffer b(&copia);
    b.open(QIODevice::ReadOnly);
    const LetturaAnalisi l = LeggiAnalisi(b, lunga);
    ASSERT_EQ(l.esito, LetturaAnalisi::Esito::Letto) << l.errore.toStdString();
    EXPECT_EQ(l.versione, lunga);
    EXPECT_EQ(l.dati.calcolo, Calcolo{});
}
