// A verb moves the whole object: for every kind the editing families handle (and the model
// objects a host registers), what the object draws after a mirror, a turn, a move, a copy or a
// stretch covers the image of what it drew before, on both axes and in both directions.
// Measured on the printed page read back at 96 dpi.
#include "LetturaStampa.h"
#include "DispatchComandi.h"
#include "ModificaOggetti.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

using namespace lettura;

namespace {

const QString Sel = QStringLiteral("Selezionato");

struct Trasformazione
{
    const char *nota, *verbo;
    PuntiModifica punti;
    // The image of a box under the transformation.
    QRectF (*immagine)(const QRectF &);
    bool copia; // the verb appends the image instead of changing the object
    // A quarter turn: what is drawn upright whatever its angle keeps its width and height,
    // its centre carried to the image of its centre.
    bool quarto = false;
};

// Turns about (95, 100) by a quarter, clockwise on the sheet (y downwards) or the other way.
QRectF QuartoOrario(const QRectF &r)
{
    return QRectF(QPointF(95 - (r.bottom() - 100), 100 + (r.left() - 95)),
                  QPointF(95 - (r.top() - 100), 100 + (r.right() - 95)));
}
QRectF QuartoAntiorario(const QRectF &r)
{
    return QRectF(QPointF(95 + (r.top() - 100), 100 - (r.right() - 95)),
                  QPointF(95 + (r.bottom() - 100), 100 - (r.left() - 95)));
}
QRectF MezzoGiro(const QRectF &r)
{
    return QRectF(190 - r.right(), 200 - r.bottom(), r.width(), r.height());
}

// Axes and centres inside the bitmap, away from the objects (which lie in 30-90 mm).
const Trasformazione trasformazioni[] = {
    {"mirror about x = 95, axis drawn downwards",
     "Specchio",
     {95, 10, 95, 90},
     [](const QRectF &r) { return QRectF(190 - r.right(), r.top(), r.width(), r.height()); },
     true},
    {"mirror about x = 95, axis drawn upwards",
     "Specchio",
     {95, 90, 95, 10},
     [](const QRectF &r) { return QRectF(190 - r.right(), r.top(), r.width(), r.height()); },
     true},
    {"mirror about y = 100, axis drawn to the right",
     "Specchio",
     {10, 100, 90, 100},
     [](const QRectF &r) { return QRectF(r.left(), 200 - r.bottom(), r.width(), r.height()); },
     true},
    {"mirror about y = 100, axis drawn to the left",
     "Specchio",
     {90, 100, 10, 100},
     [](const QRectF &r) { return QRectF(r.left(), 200 - r.bottom(), r.width(), r.height()); },
     true},
    {"move by (+40, +50)", "Sposta", {10, 10, 50, 60}, [](const QRectF &r) { return r.translated(40, 50); }, false},
    {"move by (-20, -25)", "Sposta", {50, 60, 30, 35}, [](const QRectF &r) { return r.translated(-20, -25); }, false},
    {"copy by (+40, +50)", "Copia", {10, 10, 50, 60}, [](const QRectF &r) { return r.translated(40, 50); }, true},
    // Every vertex marked by the stretch selection: the whole object goes along.
    {"stretch by (+40, +50)", "Stira", {10, 10, 50, 60}, [](const QRectF &r) { return r.translated(40, 50); }, false},
    {"stretch by (-20, -25)", "Stira", {50, 60, 30, 35}, [](const QRectF &r) { return r.translated(-20, -25); }, false},
    {"half turn about (95, 100)", "Ruota", {95, 100, 180, 0}, MezzoGiro, false},
    {"half turn the other way about (95, 100)", "Ruota", {95, 100, -180, 0}, MezzoGiro, false},
    {"quarter turn clockwise about (95, 100)", "Ruota", {95, 100, 90, 0}, QuartoOrario, false, true},
    {"quarter turn counter-clockwise about (95, 100)", "Ruota", {95, 100, -90, 0}, QuartoAntiorario, false, true},
};

// What is drawn upright whatever angle it holds: an extended text stacks its lines down the
// sheet, a picture is laid from its corner.
bool Diritto(const QString &tipo)
{
    return tipo == QLatin1String("Testo Esteso") || tipo == QLatin1String("Immagine")
        || tipo == QLatin1String("Immagine Prodotto");
}

// The model objects a host registers, as the host of this library does: data fields, the
// print date, a barcode, a VAT summary, a product picture. A column field is laid by its
// table's rows, which no verb but a move carries.
const QStringList &Modelli()
{
    static const QStringList m{QStringLiteral("Campo Cliente"), QStringLiteral("Data Stampa"),
                               QStringLiteral("Codice a Barre"), QStringLiteral("Riepilogo Imponibile IVA"),
                               QStringLiteral("Immagine Prodotto")};
    return m;
}

// One object of each kind, black, inside 30-90 mm. A kind added to a family without a sample
// here fails the test below.
const std::multimap<QString, QString> &Campioni()
{
    static const std::multimap<QString, QString> c = {
        {QStringLiteral("Superficie"),
         QStringLiteral("|nVert=3|x1=30|y1=40|x2=70|y2=40|x3=40|y3=70|Col=0|TipoCont=0|SpesCont=0,5|Campitura=1|"
                        "ColCamp=0|")},
        {QStringLiteral("Cerchio"), QStringLiteral("|x1=50|y1=55|x2=65|y2=55|Col=0|TipoCont=0|SpesCont=0,5|")},
        {QStringLiteral("Rettangolo"),
         QStringLiteral("|x1=30|y1=40|x2=70|y2=40|x3=70|y3=60|x4=30|y4=60|Col=0|TipoCont=0|SpesCont=0,5|")},
        {QStringLiteral("Polilinea"),
         QStringLiteral("|nVert=3|x1=30|y1=40|x2=70|y2=50|x3=40|y3=75|Col=0|TipoCont=0|SpesCont=0,5|")},
        {QStringLiteral("Arco"),
         QStringLiteral("|x1=70|y1=50|x2=50|y2=70|x3=64,142|y3=64,142|Col=0|TipoCont=0|"
                        "SpesCont=0,5|")},
        {QStringLiteral("Linea"), QStringLiteral("|x1=30|y1=40|x2=70|y2=65|Col=0|TipoCont=0|SpesCont=0,5|")},
        {QStringLiteral("Testo"),
         QStringLiteral("|Testo=Prova|x1=30|y1=40|Carattere=DejaVu Sans|Altezza=24|Col=0|Angolo=0|")},
        // Turned: it reads upwards from its anchor.
        {QStringLiteral("Testo"),
         QStringLiteral("|Testo=Verticale|x1=40|y1=90|Carattere=DejaVu Sans|Altezza=16|Col=0|Angolo=90|")},
        {QStringLiteral("Casella di Testo"),
         QStringLiteral("|Tabella=Clienti|Campo=Nome|Valore=|x1=30|y1=40|L=50|H=12|Angolo=0|NCar=30|"
                        "Carattere=DejaVu Sans|Altezza=10|Col=0|Allineamento=Sinistra|BordoSup=1|BordoInf=1|"
                        "BordoSx=1|BordoDx=1|")},
        // Three lines of twelve characters at most, the last one short.
        {QStringLiteral("Testo Esteso"),
         QStringLiteral("|Testo=Tavola di solaio in acciaio|x1=30|y1=40|Carattere=DejaVu Sans|Altezza=10|Col=0|"
                        "Interlinea=6|Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|Opaco=False|"
                        "ColoreOpaco=0|NCar=12|")},
        // Opaque, on black: an empty first line that draws nothing, then lines whose blanks at
        // either end take room.
        {QStringLiteral("Testo Esteso"),
         QStringLiteral("|Testo=\r\n  Prima riga   \r\n Solaio|x1=35|y1=30|Carattere=DejaVu Sans|Altezza=12|"
                        "Col=16777215|Interlinea=5|Grassetto=True|Sottolineato=False|Barrato=False|Corsivo=False|"
                        "Opaco=True|ColoreOpaco=0|NCar=15|")},
        // %1: a black picture file of the fixture. A picture is drawn upright whatever angle a
        // turn left in it.
        {QStringLiteral("Immagine"), QStringLiteral("|x1=30|y1=40|L=45|H=25|Percorso=%1|Angolo=30|")},
        {QStringLiteral("Campo Cliente"),
         QStringLiteral("|Campo=RagioneSociale|x1=30|y1=40|Carattere=DejaVu Sans|Altezza=12|Col=0|Angolo=0|"
                        "NCar=16|")},
        {QStringLiteral("Data Stampa"),
         QStringLiteral("|Testo=15/12/2026|x1=30|y1=40|Formato=dd/mm/yyyy|Carattere=DejaVu Sans|Altezza=14|Col=0|"
                        "Angolo=0|")},
        {QStringLiteral("Codice a Barre"),
         QStringLiteral("|TipoCodice=EAN13|Campo=400638133393|x1=30|y1=40|Carattere=Barre EAN|Altezza=36|Col=0|"
                        "Angolo=0|")},
        {QStringLiteral("Riepilogo Imponibile IVA"),
         QStringLiteral("|IVA=22|x1=30|y1=40|Carattere=DejaVu Sans|Altezza=12|Col=0|Angolo=0|NCar=14|")},
        {QStringLiteral("Immagine Prodotto"), QStringLiteral("|N=1|x1=30|y1=40|L=40|H=30|Angolo=0|")},
        {QStringLiteral("Quota"),
         QStringLiteral("|x1=30|y1=60|x2=80|y2=60|Carattere=DejaVu Sans|Altezza=10|Col=0|ColLinea=0|Simbolo=1|"
                        "DimSimbolo=3|AngoloQuota=0|")},
    };
    return c;
}

class ModificaEstensione : public ProvaStampa
{
protected:
    void SetUp() override
    {
        ProvaStampa::SetUp();
        QImage nero(90, 50, QImage::Format_RGB32);
        nero.fill(Qt::black);
        immagine = dir.filePath(QStringLiteral("nero.png"));
        ASSERT_TRUE(nero.save(immagine));
    }
    QString immagine;
};

// Every kind the editing families handle, each a test of its own.
std::vector<std::string> TipiModificati()
{
    std::vector<std::string> tipi;
    for (const FamigliaModifica f : FamiglieModifica())
        for (const QString &tipo : TipiDellaFamiglia(f, Modelli()))
            tipi.push_back(tipo.toStdString());
    return tipi;
}

class ModificaEstensionePerTipo : public ModificaEstensione, public testing::WithParamInterface<std::string>
{
};

TEST_P(ModificaEstensionePerTipo, EstensioneDopoIlVerbo)
{
    // Each object of the kind alone on a page before the verb, and what the verb left alone on a
    // page after it, all printed, then read back as images.
    struct Caso
    {
        QString tipo, dopo;
        const Trasformazione *t;
        int paginaPrima, paginaDopo;
    };
    QList<Caso> casi;
    QList<std::pair<QString, QString>> comandi;
    int pagine = 0;
    const auto pagina = [&](const QString &tipo, const QString &s) {
        if (pagine++ > 0)
            comandi.append({QStringLiteral("New Page"), QString()});
        comandi.append({tipo, s});
        return pagine;
    };
    const QString tipo = QString::fromStdString(GetParam());
    const auto [primo, ultimo] = Campioni().equal_range(tipo);
    ASSERT_NE(primo, ultimo) << "no sample for this kind";
    for (auto campione = primo; campione != ultimo; ++campione) {
        const QString stringa = tipo == QLatin1String("Immagine") ? campione->second.arg(immagine) : campione->second;
        const int prima = pagina(tipo, stringa);
        for (const Trasformazione &t : trasformazioni) {
            SCOPED_TRACE(t.nota);
            ClsPagina p;
            ClsComandi c(tipo, stringa);
            c.StatoComando = Sel;
            c.nvert(8);
            for (int j = 1; j <= 8; ++j)
                c.VerticeSel(j, true);
            p.Comandi.append(c);
            const auto errore = EseguiModificaPagina(p, QString::fromUtf8(t.verbo), t.punti, Modelli(),
                                                     [&](const QString &k, const QString &s) {
                                                         p.Comandi.append(ClsComandi(k, s));
                                                         return true;
                                                     });
            ASSERT_FALSE(errore) << errore->toStdString();
            ASSERT_EQ(p.Comandi.size(), t.copia ? 2 : 1);
            const QString dopo = p.Comandi.last().StringaComando;
            casi.append({tipo, dopo, &t, prima, pagina(tipo, dopo)});
        }
    }
    Registra(comandi);
    ASSERT_TRUE(StampaPagine(cls, 1, pagine));
    const QList<QImage> immagini = PagineComeBitmap(pdf, dir.filePath(QStringLiteral("pagina")), 96);
    ASSERT_EQ(immagini.size(), pagine);
    // The printer's shift, the same on every page: its offsets plus one millimetre, on a
    // drawing that starts at those offsets.
    const QPointF spostamento(1.0, 1.0);
    const auto inchiostro = [&](int n) { return InchiostroMm(immagini.at(n - 1), 96).translated(-spostamento); };

    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipo.toStdString());
        SCOPED_TRACE(c.t->nota);
        const QRectF estensione = inchiostro(c.paginaPrima);
        ASSERT_FALSE(estensione.isEmpty());
        // The ink of a text sits inside the box its letters are measured in: its image may lie
        // off by what separates the two; shapes and pictures are drawn where their points are.
        const bool forma = Diritto(c.tipo) || FamigliaDelTipo(c.tipo, {}) == FamigliaModifica::SupRetCerch
            || FamigliaDelTipo(c.tipo, {}) == FamigliaModifica::PolArcLin
            || c.tipo == QLatin1String("Casella di Testo");
        const double tolleranza = forma && c.tipo != QLatin1String("Testo Esteso") ? 0.6 : 1.0;
        const QRectF disegnato = inchiostro(c.paginaDopo);
        QRectF atteso = c.t->immagine(estensione);
        if (c.t->quarto && Diritto(c.tipo)) {
            atteso = estensione;
            atteso.moveCenter(c.t->immagine(estensione).center());
        }
        EXPECT_NEAR(disegnato.left(), atteso.left(), tolleranza) << c.dopo.toStdString();
        EXPECT_NEAR(disegnato.right(), atteso.right(), tolleranza) << c.dopo.toStdString();
        EXPECT_NEAR(disegnato.top(), atteso.top(), tolleranza) << c.dopo.toStdString();
        EXPECT_NEAR(disegnato.bottom(), atteso.bottom(), tolleranza) << c.dopo.toStdString();
    }
    EXPECT_EQ(casi.size(), std::distance(primo, ultimo) * std::ssize(trasformazioni));
}

// Every family's kinds are there, and the host's model objects with them.
TEST(ModificaEstensioneTipi, SediciTipiAlmeno)
{
    EXPECT_GE(TipiModificati().size(), 16u);
}

INSTANTIATE_TEST_SUITE_P(ModificaEstensione, ModificaEstensionePerTipo, testing::ValuesIn(TipiModificati()),
                         [](const testing::TestParamInfo<std::string> &i) {
                             std::string n = i.param;
                             for (char &c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

} // namespace
