// Where each field of the load-analysis file goes, told apart: every field of the snow and
// wind part holds a value no other field holds (three altitudes, coefficients of three
// decimals, the switches and the parapet not all alike), so a field written to, read from or
// shown in another's place fails. The expected records and texts are stated here from the
// file's record table and from the values themselves, not from the reader or the writer.
#include <gtest/gtest.h>

#include <QtEndian>
#include <bit>

#include "FileAnalisiProva.h"

using namespace ProvaFileAnalisi;
using namespace Qt::StringLiterals;

namespace {

QByteArray Single(float v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(std::bit_cast<quint32>(v), b.data());
    return b;
}

QByteArray Intero(qint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(quint16(v), b.data());
    return b;
}

// A text of plain ASCII (as the fixtures' texts are): length word, then its bytes.
QByteArray Testo(const char *t)
{
    const QByteArray testo(t);
    return Intero(qint16(testo.size())) + testo;
}

struct RecordAtteso
{
    int numero;
    QByteArray inizio; // what the record starts with
};

// What a box shows after the read.
struct Casella
{
    QString BoxCarichi::*casella;
    const char *testo;
};

struct Caso
{
    const char *nome;
    DatiFileAnalisi dati;
    std::vector<RecordAtteso> record;       // from the file's record table
    const char *calcoloNeve, *calcoloVento; // the text in record 1 after the version text
    std::vector<Casella> caselle;
    bool neve, vento;
    // What the project registered from the boxes keeps the rows computed with.
    ModOrvantoSL::ValoriCalcolo calcolo;
};

DatiFileAnalisi Base(int riga)
{
    DatiFileAnalisi d;
    d.categoria = qint16(riga);
    if (riga == 19)
        d.nomeCategoria = u"Archivio"_s;
    d.ripartito = u"2,125"_s;
    d.concentrato = u"3,375"_s;
    return d;
}

// Category row 12: the snow and wind part in records 41 to 53. Snow and wind included, no
// parapet; the site at 650 m, the snow computed at 800 m and 37,5°, the wind at 1200 m.
Caso Riga12()
{
    DatiFileAnalisi d = Base(12);
    d.ConNeve = 1;
    d.DescrCaricoNeve = u"neve qs"_s;
    d.CaricoNeve = 0.981f;
    d.Hsl = 650;
    d.ZonaNeve = u"Im"_s;
    d.CoefFormaNeve = 0.567f;
    d.CoefEsposizione = 0.912f;
    d.CoefTermico = 1.083f;
    d.NumFalde = 2;
    d.Parapetto = 0;
    d.ConVento = 1;
    d.DescrCaricoVento = u"vento p"_s;
    d.CaricoVento = 0.437f;
    d.calcolo = {800.0f, 37.5f, 1200.0f};
    return {"row 12",
            d,
            {{38, Intero(12)},
             {39, Testo("2,125")},
             {40, Testo("3,375")},
             {41, Intero(1)},
             {42, Testo("neve qs")},
             {43, Single(0.981f)},
             {44, Single(650)},
             {45, Testo("Im")},
             {46, Single(0.567f)},
             {47, Single(0.912f)},
             {48, Single(1.083f)},
             {49, Intero(2)},
             {50, Intero(0)},
             {51, Intero(1)},
             {52, Testo("vento p")},
             {53, Single(0.437f)}},
            "neve Hsl=800 alfa=37.5 #",
            "; vento Hsl=1200 #",
            {{&BoxCarichi::descrizioneNeve, "neve qs"},
             {&BoxCarichi::caricoNeve, "0,981"},
             {&BoxCarichi::altitudine, "650"},
             {&BoxCarichi::zonaNeve, "Im"},
             {&BoxCarichi::coefficienteForma, "0,567"},
             {&BoxCarichi::esposizioneNeve, "0,912"},
             {&BoxCarichi::coefficienteTermico, "1,083"},
             {&BoxCarichi::falde, "2"},
             {&BoxCarichi::parapetto, "0"},
             {&BoxCarichi::parapettoSiNo, "NO"},
             {&BoxCarichi::descrizioneVento, "vento p"},
             {&BoxCarichi::caricoVento, "0,437"},
             {&BoxCarichi::altitudineNeve, "800"},
             {&BoxCarichi::inclinazioneNeve, "37,5"},
             {&BoxCarichi::altitudineVento, "1200"},
             {&BoxCarichi::distribuitoScelto, "2,125"},
             {&BoxCarichi::concentratoScelto, "3,375"}},
            true,
            true,
            {800.0f, 37.5f, 1200.0f}};
}

// The free row 19: the name in record 39, the snow and wind part in records 42 to 54. The
// snow excluded and the wind included, a parapet on one pitch; the site at 1450 m, the snow
// computed at 1375 m and 22,5°, the wind at 980 m.
Caso Riga19()
{
    DatiFileAnalisi d = Base(19);
    d.ConNeve = 0;
    d.DescrCaricoNeve = u"qs neve"_s;
    d.CaricoNeve = 2.345f;
    d.Hsl = 1450;
    d.ZonaNeve = u"II"_s;
    d.CoefFormaNeve = 0.643f;
    d.CoefEsposizione = 1.127f;
    d.CoefTermico = 0.876f;
    d.NumFalde = 1;
    d.Parapetto = 1;
    d.ConVento = 1;
    d.DescrCaricoVento = u"p vento"_s;
    d.CaricoVento = -0.385f;
    d.calcolo = {1375.0f, 22.5f, 980.0f};
    return {"row 19",
            d,
            {{38, Intero(19)},
             {39, Testo("Archivio")},
             {40, Testo("2,125")},
             {41, Testo("3,375")},
             {42, Intero(0)},
             {43, Testo("qs neve")},
             {44, Single(2.345f)},
             {45, Single(1450)},
             {46, Testo("II")},
             {47, Single(0.643f)},
             {48, Single(1.127f)},
             {49, Single(0.876f)},
             {50, Intero(1)},
             {51, Intero(1)},
             {52, Intero(1)},
             {53, Testo("p vento")},
             {54, Single(-0.385f)}},
            "neve Hsl=1375 alfa=22.5 #",
            "; vento Hsl=980 #",
            {{&BoxCarichi::descrizioneNeve, "qs neve"},
             {&BoxCarichi::caricoNeve, "2,345"},
             {&BoxCarichi::altitudine, "1450"},
             {&BoxCarichi::zonaNeve, "II"},
             {&BoxCarichi::coefficienteForma, "0,643"},
             {&BoxCarichi::esposizioneNeve, "1,127"},
             {&BoxCarichi::coefficienteTermico, "0,876"},
             {&BoxCarichi::falde, "1"},
             {&BoxCarichi::parapetto, "1"},
             {&BoxCarichi::parapettoSiNo, "SI"},
             {&BoxCarichi::descrizioneVento, "p vento"},
             {&BoxCarichi::caricoVento, "-0,385"},
             {&BoxCarichi::altitudineNeve, "1375"},
             {&BoxCarichi::inclinazioneNeve, "22,5"},
             {&BoxCarichi::altitudineVento, "980"},
             {&BoxCarichi::nomeCategoriaLibera, "Archivio"},
             {&BoxCarichi::distribuitoScelto, "2,125"},
             {&BoxCarichi::concentratoScelto, "3,375"}},
            false,
            true,
            // The snow excluded is registered with nothing known of it.
            {std::nullopt, std::nullopt, 980.0f}};
}

} // namespace

TEST(CampiDistintiFileAnalisi, EveryFieldIsWrittenReadAndShownInItsOwnPlace)
{
    for (const Caso &c : {Riga12(), Riga19()}) {
        SCOPED_TRACE(c.nome);
        const QByteArray file = Scrivi(c.dati);
        for (const RecordAtteso &r : c.record)
            EXPECT_EQ(RecordDi(file, r.numero).left(r.inizio.size()).toHex(' '), r.inizio.toHex(' '))
                << "record " << r.numero;
        // What the rows were computed with, each altitude its own.
        const QByteArray primo = RecordDi(file, 1);
        EXPECT_TRUE(primo.contains(c.calcoloNeve)) << primo.toStdString();
        EXPECT_TRUE(primo.contains(c.calcoloVento)) << primo.toStdString();

        const LetturaAnalisi l = Leggi(file);
        ASSERT_EQ(l.esito, LetturaAnalisi::Esito::Letto) << l.errore.toStdString();
        EXPECT_EQ(l.dati.calcolo, c.dati.calcolo);

        BoxCarichi b;
        ApplicaDatiLetti(l.dati, b);
        for (const Casella &k : c.caselle)
            EXPECT_EQ(b.*k.casella, QString::fromUtf8(k.testo)) << k.testo;
        EXPECT_EQ(b.neveInclusa, c.neve);
        EXPECT_EQ(b.ventoIncluso, c.vento);

        // Registered, the project keeps each load with what it was computed with.
        ModOrvantoSL p;
        p.Hsl = 300;
        BoxCarichi registra = b;
        RegistraAnalisi(registra, p);
        EXPECT_EQ(p.CalcoloNeveVento, c.calcolo);
        EXPECT_EQ(p.ConNeve, c.neve ? 1 : 0);
        EXPECT_EQ(p.ConVento, c.vento ? 1 : 0);
    }
}
