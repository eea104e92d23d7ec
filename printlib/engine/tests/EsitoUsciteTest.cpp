// Every output says what it left out, in the same words: a page refused or cut is said on
// itself by the preview, the bitmap, the PDF and the DXF, and "Crea DXF" never calls such a
// page exported whole; the kinds a DXF cannot hold are named with their numbers, once.
#include "AmbienteTest.h"
#include "DispatchComandi.h"
#include "EsportaBMP.h"
#include "EsportaDXF.h"
#include "LetturaStampa.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>

#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

class EsitoUscite : public ProvaStampa
{
protected:
    void Apri(const QString &percorso)
    {
        cls.Anteprima(true);
        ASSERT_TRUE(cls.ApriDocumento(percorso)) << prompts.ultimoTesto().toStdString();
    }
};

// Red ink in the band at the top of a page where the notice stands.
int Rossi(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height() / 8; ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            n += qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100;
        }
    return n;
}

const QDir &DatiLavoro()
{
    static const QDir d(QStringLiteral(TEST_DATA_DIR "/lavoro"));
    return d;
}

// The work fixtures, each small, each made to cost much: every one in the folder.
std::vector<std::string> FileLavoro()
{
    std::vector<std::string> r;
    for (const QString &nome : DatiLavoro().entryList({u"*.qsz"_s}, QDir::Files))
        r.push_back(nome.toStdString());
    return r;
}

// What each fixture's page comes to, from what it asks: its count beyond the limit (refused),
// its glyphs within the count but its drawing calls beyond the budget (cut), or drawn whole.
QString Atteso(const QString &nome, bool *noto)
{
    const QString rifiutata = u"Pagina 1 non disegnata: disegnerebbe "_s;
    const QString tagliata = u"Pagina 1 non disegnata tutta: oltre il limite di 200000 elementi per pagina."_s;
    const QHash<QString, QString> attesi = {
        {u"testo_lungo_in_array.qsz"_s, rifiutata},
        {u"casella_lunga_in_array.qsz"_s, rifiutata},
        {u"codice_barre_lungo_in_array.qsz"_s, rifiutata},
        {u"griglia_campi_lunghi.qsz"_s, rifiutata},
        {u"cerchio_tratteggiato_99m.qsz"_s, QString()},
        {u"poligoni_solo_nvert.qsz"_s, QString()},
        {u"testo_esteso_lungo.qsz"_s, QString()},
        {u"testo_esteso_una_lettera_per_riga.qsz"_s, tagliata},
        {u"testo_spaziato_in_array.qsz"_s, tagliata},
    };
    *noto = attesi.contains(nome);
    return attesi.value(nome);
}

TEST(EsitoUsciteFile, CeNeSonoAlmenoNove)
{
    EXPECT_GE(FileLavoro().size(), 9u);
}

class OgniUscita : public EsitoUscite, public testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        EsitoUscite::SetUp();
        nome = QString::fromStdString(GetParam());
        bool noto = false;
        atteso = Atteso(nome, &noto);
        ASSERT_TRUE(noto) << "a fixture without its expected outcome";
        Apri(DatiLavoro().filePath(nome));
    }

    QString nome, atteso;
};

// The page's one decision.
TEST_P(OgniUscita, LaPaginaDecideUnaVolta)
{
    const EsitoPagina esito = MisuraPagina(cls, 1);
    EXPECT_EQ(esito.stato == EsitoPagina::Intera, atteso.isEmpty());
    EXPECT_TRUE(esito.avviso.startsWith(atteso)) << esito.avviso.toStdString();
}

// Preview and bitmap: the notice in red at the top of the page.
TEST_P(OgniUscita, LAnteprimaDiceLaStessaCosa)
{
    const QImage anteprima = SuBitmap();
    EXPECT_EQ(Rossi(anteprima) > 50, !atteso.isEmpty()) << Rossi(anteprima);
}

TEST_P(OgniUscita, LaBitmapDiceLaStessaCosa)
{
    const QImage bitmap = ImmaginePagina(cls, 1, QSize(794, 1123), 96.0);
    EXPECT_EQ(Rossi(bitmap) > 50, !atteso.isEmpty()) << Rossi(bitmap);
}

// PDF: the same words on the page.
TEST_P(OgniUscita, IlPdfDiceLaStessaCosa)
{
    const EsitoPagina esito = MisuraPagina(cls, 1);
    QFile::remove(pdf);
    ASSERT_TRUE(StampaPagine(cls, 1, 1));
    const QString suCarta = TestoDelPdf(pdf, 1);
    if (atteso.isEmpty())
        EXPECT_FALSE(suCarta.contains(u"non disegnata"_s)) << suCarta.toStdString();
    else // each line of the notice (what the page drew before it was cut may stand between)
        for (const QString &riga : esito.avviso.split(u'\n'))
            EXPECT_TRUE(suCarta.contains(riga.simplified())) << suCarta.toStdString();
}

// DXF: the same words in the page's frame, and the export's message never says whole.
TEST_P(OgniUscita, IlDxfDiceLaStessaCosa)
{
    const EsitoPagina esito = MisuraPagina(cls, 1);
    QBuffer dxf;
    dxf.open(QIODevice::WriteOnly);
    const QList<EsitoPagina> esiti{esito};
    QString errore;
    ASSERT_TRUE(ScriviDXF(dxf, *cls.dati().pagine, FoglioDXF{200, 287}, &errore, &esiti)) << errore.toStdString();
    const QString messaggio = EsitoEsportazioneDXF(1, esiti, {});
    if (atteso.isEmpty()) {
        EXPECT_FALSE(dxf.data().contains("non disegnata"));
        EXPECT_TRUE(messaggio.startsWith(u"Il contenuto delle N= 1 pagine, è stato esportato"_s));
    } else {
        for (const QString &riga : esito.avviso.split(u'\n'))
            EXPECT_TRUE(dxf.data().contains("\r\n1\r\n" + riga.toLatin1() + "\r\n")) << riga.toStdString();
        EXPECT_FALSE(messaggio.contains(u"è stato esportato"_s)) << messaggio.toStdString();
        EXPECT_TRUE(messaggio.contains(esito.avviso)) << messaggio.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EsitoUscite, OgniUscita, testing::ValuesIn(FileLavoro()),
                         [](const testing::TestParamInfo<std::string> &i) {
                             std::string n = i.param.substr(0, i.param.rfind('.'));
                             for (char &c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

// The kinds a DXF cannot hold are named once each, with their number.
TEST_F(EsitoUscite, TipiNonEsportatiDettiUnaVolta)
{
    Registra({{u"Linea"_s, u"|x1=1|y1=1|x2=5|y2=5|"_s},
              {u"Arco"_s, u"|x1=1|y1=1|x2=5|y2=5|x3=3|y3=1|"_s},
              {u"Arco"_s, u"|x1=1|y1=1|x2=5|y2=5|x3=3|y3=2|"_s},
              {u"Immagine"_s, u"|x1=1|y1=1|L=5|H=5|Percorso=x|"_s},
              {u"Codice a Barre"_s, u"|x1=1|y1=1|"_s},
              {u"New Page"_s, QString()},
              {u"Campo Cliente"_s, u"|Campo=Nome|x1=1|y1=1|"_s},
              {u"Casella di Testo"_s, u"|x1=1|y1=1|"_s},
              {u"Array Etichette"_s, u"|NX=2|DX=50|NY=1|DY=0|"_s},
              {u"CheckBox"_s, u"|x1=1|y1=1|"_s}});
    const QList<std::pair<QString, qint64>> attesi = {{u"Arco"_s, 2},          {u"Immagine"_s, 1},
                                                       {u"Codice a Barre"_s, 1}, {u"Campo Cliente"_s, 1},
                                                       {u"Casella di Testo"_s, 1}, {u"Array Etichette"_s, 1},
                                                       {u"CheckBox"_s, 1}};
    EXPECT_EQ(TipiNonEsportati(*cls.dati().pagine), attesi);
    const QString messaggio = EsitoEsportazioneDXF(2, {EsitoPagina(), EsitoPagina()}, attesi);
    EXPECT_EQ(messaggio, u"Il contenuto delle N= 2 pagine, è stato esportato nel file DXF:\n\n"
                         "Non esportati, perché il file DXF non ne comprende il tipo:\n"
                         "2 Arco\n1 Immagine\n1 Codice a Barre\n1 Campo Cliente\n1 Casella di Testo\n"
                         "1 Array Etichette\n1 CheckBox"_s);
}

} // namespace
