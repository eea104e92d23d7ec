// What the template writer writes, its reader reads back: every kind of the vocabulary with
// every text a writer must keep, the header's styles at the ends of their domains, and the
// largest line and file the reader takes, which the writer never exceeds.
#include "FileModelloDiProva.h"
#include "TestiAndataRitorno.h"

using namespace ProvaFileModello;
using namespace andataritorno;

namespace {

// The file's form of a string of a kind other than the extended text: one line, its line
// breaks as blanks (a CR LF as one).
QString SuUnaRiga(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

// One page per text, every kind on it; written, read back: the same pages, each kind's string
// as written (an extended text keeps its line breaks, the other kinds have them as blanks).
TEST(ModelloAndataRitorno, OgniTipoConOgniTesto)
{
    ModelloLetto m;
    Pagine attese;
    const QString esteso = QStringLiteral("Testo Esteso");
    for (const Testo &t : Testi()) {
        auto pagina = std::make_shared<ClsPagina>();
        QList<Comando> attesa = {{NewPage, QString()}};
        for (const QString &tipo : NomiComandi()) {
            if (tipo == NewPage)
                continue;
            pagina->Comandi.append(ClsComandi(tipo, Stringa(t.testo)));
            attesa.append({tipo, tipo == esteso ? Stringa(t.testo) : SuUnaRiga(Stringa(t.testo))});
        }
        m.pagine.append(pagina);
        attese.append(attesa);
    }
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QString errore;
    ASSERT_TRUE(ScriviModello(b, m.stampante, m.stili, m.pagine, &errore)) << errore.toStdString();
    const EsitoLettura e = Leggi(b.data());
    ASSERT_TRUE(e.modello) << e.descrizione.toStdString();
    const Pagine lette = Contenuto(e.modello->pagine);
    ASSERT_EQ(lette.size(), attese.size());
    const QList<Testo> testi = Testi();
    for (qsizetype p = 0; p < lette.size(); ++p) {
        SCOPED_TRACE(testi.at(p).nome);
        ASSERT_EQ(lette.at(p).size(), attese.at(p).size());
        for (qsizetype k = 0; k < lette.at(p).size(); ++k)
            EXPECT_TRUE(lette.at(p).at(k) == attese.at(p).at(k))
                << attese.at(p).at(k).first.toStdString() << ": " << lette.at(p).at(k).second.left(80).toStdString();
    }
}

// The header: every style at the lowest and at the highest value its line carries, the font
// name with every letter of the code page, and the printer's codes.
TEST(ModelloAndataRitorno, IntestazioneAiLimiti)
{
    StiliPredefiniti minimi, massimi;
    for (StiliPredefiniti *s : {&minimi, &massimi}) {
        const bool alto = s == &massimi;
        const short corto = alto ? 32767 : -32768;
        const qint32 lungo = alto ? 2147483647 : -2147483647 - 1;
        const float misura = alto ? 100000.0f : -100000.0f;
        s->tipo_camp_Sup = corto;
        s->col_camp_Sup = lungo;
        s->col_contorno_Sup = lungo;
        s->spes_contorno_Sup = alto ? misura : 0.0001234567f;
        s->tipo_contorno_Sup = corto;
        s->col_Linea = lungo;
        s->tipo_Linea = corto;
        s->spes_Linea = alto ? misura : 0.001f;
        s->CarattereTesto_gen = alto ? LettereCp1252() : QStringLiteral("Arial");
        s->DimensTesto_gen = lungo;
        s->BoldTesto_gen = alto;
        s->CorsivoTesto_gen = !alto;
        s->BarratoTesto_gen = alto;
        s->SottolineatoTesto_gen = !alto;
        s->ColoreTesto_gen = lungo;
        s->OpacoTesto_gen = alto;
        s->ColoreOpacoTesto_gen = lungo;
    }
    for (const StiliPredefiniti &stili : {minimi, massimi}) {
        SCOPED_TRACE(stili.DimensTesto_gen);
        ModelloLetto m;
        m.stili = stili;
        m.stampante = {short(-32768), short(2), short(32767)};
        const EsitoLettura e = Leggi(Scrivi(m));
        ASSERT_TRUE(e.modello) << e.descrizione.toStdString();
        EXPECT_TRUE(e.modello->stili == stili) << e.modello->stili.CarattereTesto_gen.toStdString();
        EXPECT_EQ(e.modello->stili.spes_contorno_Sup, stili.spes_contorno_Sup);
        EXPECT_EQ(e.modello->stili.spes_Linea, stili.spes_Linea);
        EXPECT_EQ(e.modello->stampante.paperSize, short(-32768));
        EXPECT_EQ(e.modello->stampante.qualita, short(32767));
    }
}

// A device that keeps only the count of the bytes it is given.
class SoloConteggio : public QIODevice
{
public:
    SoloConteggio() { open(QIODevice::WriteOnly); }
    qint64 scritti = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 n) override
    {
        scritti += n;
        return n;
    }
};

// A string one character longer than the longest line the reader takes, as the last object or
// within an extended text, and a document larger than the largest file it takes: the writer
// refuses each, says which object and why, and writes nothing.
TEST(ModelloAndataRitorno, RigaEFileOltreIlLimiteRifiutatiDalloScrittore)
{
    const QString linea = QStringLiteral("|x1=0|y1=0|x2=10|y2=0|");
    const auto lunga = [](qsizetype n, QChar c) {
        const QString testa = QStringLiteral("|Testo="), coda = QStringLiteral("|");
        return testa + QString(n - testa.size() - coda.size(), c) + coda;
    };
    const QString oltre = lunga(RigaMassimaModello + 1, u'x');
    QString estesoOltre = lunga(RigaMassimaModello + 1, u'y');
    estesoOltre[20] = u'\r';
    estesoOltre[21] = u'\n';
    const QString massima = lunga(RigaMassimaModello, u'z');
    QList<ClsComandi> moltiMassimi;
    for (qint64 n = 0; n * RigaMassimaModello <= FileMassimoModello; ++n)
        moltiMassimi.append(ClsComandi(QStringLiteral("Testo"), massima));
    const struct
    {
        const char *caso;
        QList<ClsComandi> comandi;
        QStringList detto; // parts of the message
    } casi[] = {
        {"riga oltre il limite",
         {{QStringLiteral("Linea"), linea}, {QStringLiteral("Testo"), oltre}},
         {QStringLiteral("Pagina 1, oggetto 2 (\"Testo\")"), QString::number(RigaMassimaModello + 1),
          QString::number(RigaMassimaModello)}},
        {"testo esteso oltre il limite",
         {{QStringLiteral("Testo Esteso"), estesoOltre}, {QStringLiteral("Linea"), linea}},
         {QStringLiteral("Pagina 1, oggetto 1 (\"Testo Esteso\")"), QString::number(RigaMassimaModello + 1)}},
        // The largest file holds 256 longest lines: the 256th string, with the other lines, is
        // beyond it.
        {"file oltre il limite", moltiMassimi,
         {QString::number(FileMassimoModello), QStringLiteral("Pagina 1, oggetto 256 ")}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        auto pagina = std::make_shared<ClsPagina>();
        pagina->Comandi = c.comandi;
        SoloConteggio uscita;
        QString errore;
        EXPECT_FALSE(ScriviModello(uscita, StampanteModello(), StiliPredefiniti(), {pagina}, &errore));
        EXPECT_EQ(uscita.scritti, 0);
        for (const QString &parte : c.detto)
            EXPECT_TRUE(errore.contains(parte)) << errore.toStdString();
    }
}

} // namespace
