// The project file's free texts both ways over generated content: every character of the
// code page (controls, line breaks and separators included), blanks at the ends, the
// shortest and the longest text a record holds; each text record of the file's own walk
// read into the field the hand-made record table names, and written back byte for byte.
#include <gtest/gtest.h>

#include <QtEndian>

#include "SupportoFileProgetto.h"
#include "TabellaRecordProgetto.h"
#include "core/FileProgetto.h"
#include "core/FormatoProgetto.h"
#include "platform/tests/LettereCp1252.h"

namespace {

using namespace SupportoFileProgetto;

// `file` with text record `rec` holding the bytes `b` (length word, then the bytes).
QByteArray ConTesto(QByteArray file, int rec, const QByteArray &b)
{
    const qsizetype da = qsizetype(rec - 1) * Record;
    QByteArray record(Record, '\0');
    qToLittleEndian(quint16(b.size()), record.data());
    record.replace(FormatoProgetto::DimLunghezza, b.size(), b);
    file.replace(da, Record, record);
    return file;
}

// The texts the records get: every character of the code page once at least (NUL and the
// other controls too), line breaks of every kind and separators inside, blanks at the ends;
// the first record an empty text, the second one character, the others as long as a
// record holds or what is left.
QStringList TestiGenerati(int quanti)
{
    QString tutto;
    for (const auto &[c, b] : LettereCp1252::Tutte(0x00))
        tutto += c;
    tutto += QStringLiteral(" riga 1\r\nriga 2\nriga 3\rriga 4\r\n\r\n;a,b|c\td\"e'f=g\\h/i:j ") + tutto;
    QStringList testi{QString(), QStringLiteral("x")};
    for (qsizetype da = 0; testi.size() < quanti; da = (da + FormatoProgetto::MaxTesto) % tutto.size()) {
        QString t = tutto.mid(da, FormatoProgetto::MaxTesto);
        if (testi.size() % 3 == 0)
            t = QStringLiteral("  ") + t.left(FormatoProgetto::MaxTesto - 4) + QStringLiteral("  ");
        testi << t;
    }
    return testi;
}

TEST(GiroTestiProgetto, EveryTextRecordKeepsEveryCharacterOfTheCodePageBothWays)
{
    // The free-text records of the file's walk: a text record with no list of codes, other
    // than the one of the program's own form (what the loads were computed with).
    QList<int> record;
    for (const CampoFileProgetto &c : CampiFileProgetto())
        if (c.codifica == CodificaRecord::Testo && RegolaRecordProgetto(c.record).codici.empty()
            && c.record != FormatoProgetto::RecCalcoloNeveVento)
            record << c.record;
    ASSERT_GE(record.size(), 20);
    const QStringList testi = TestiGenerati(int(record.size()));
    const QString insieme = testi.join(QString());
    for (const auto &[c, b] : LettereCp1252::Tutte(0x00))
        ASSERT_TRUE(insieme.contains(c)) << "byte " << int(uchar(b)) << " in no record";

    QByteArray file = Scrivi(RecordLeggibile());
    for (qsizetype i = 0; i < record.size(); ++i)
        file = ConTesto(file, record[i], LettereCp1252::Byte(testi[i]));

    // Read: each record into the field the table names, character for character.
    ModOrvantoSL letto = RecordLeggibile();
    const LetturaProgetto esito = Leggi(file, letto);
    ASSERT_EQ(esito.esito, LetturaProgetto::Esito::Letto) << esito.errore.toStdString();
    const auto tabella = TabellaRecordProgetto::Tabella();
    for (qsizetype i = 0; i < record.size(); ++i) {
        const auto riga = std::find_if(tabella.begin(), tabella.end(),
                                       [&](const TabellaRecordProgetto::Riga &r) { return r.record == record[i]; });
        ASSERT_NE(riga, tabella.end()) << record[i];
        SCOPED_TRACE(riga->campo.toStdString());
        EXPECT_EQ(riga->leggi(letto).toString(), testi[i]);
    }

    // Written: the same bytes in every record.
    const QByteArray scritto = Scrivi(letto);
    ASSERT_EQ(scritto.size(), file.size());
    for (int rec = 2; rec <= 168; ++rec)
        EXPECT_EQ(RecordDi(scritto, rec), RecordDi(file, rec)) << "record " << rec;
}

// The other way round: a record filled by the program with the generated texts, in every
// free text it keeps, is written in the code page's bytes and read back equal.
TEST(GiroTestiProgetto, TextsTheProgramHoldsAreWrittenInTheCodePageAndReadBackEqual)
{
    ModOrvantoSL p = RecordLeggibile();
    p.Cpres = 0.6f; // a coefficient of its own: a file's 0 keeps the reader's
    QList<QString *> campi;
    for (auto m : Testi)
        if (m != &ModOrvantoSL::ZonaNeve) // a code of its list
            campi << &(p.*m);
    for (auto m : ListeTesti)
        for (int i = 1; i < (p.*m).size(); ++i)
            campi << &(p.*m)[i];
    const QStringList testi = TestiGenerati(int(campi.size()));
    for (qsizetype i = 0; i < campi.size(); ++i)
        *campi[i] = testi[i];

    const QByteArray file = Scrivi(p);
    QByteArray tutti;
    for (int rec = 2; rec <= 168; ++rec)
        tutti += RecordDi(file, rec);
    for (const QString &t : testi)
        EXPECT_TRUE(t.isEmpty() || tutti.contains(LettereCp1252::Byte(t))) << t.toStdString();

    ModOrvantoSL letto;
    ASSERT_EQ(Leggi(file, letto).esito, LetturaProgetto::Esito::Letto);
    for (auto m : ListeReali)
        (letto.*m)[0] = (p.*m)[0]; // element 0 of a list is not stored
    AttendiUguali(letto, p);
}

} // namespace
