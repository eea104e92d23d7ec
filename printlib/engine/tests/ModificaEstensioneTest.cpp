// A verb moves the whole object: for every kind the editing families handle, what the object
// draws after a mirror, a half turn or a move covers the image of what it drew before, on
// both axes and in both directions. Measured on the page drawn at 96 dpi.
#include "LetturaStampa.h"
#include "ModificaOggetti.h"

#include <QImage>

#include <gtest/gtest.h>

#include <climits>
#include <map>

using namespace lettura;

namespace {

const QString Sel = QStringLiteral("Selezionato");

// The box (mm) of every pixel that is not white.
QRectF InchiostroMm(const QImage &img)
{
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 160)
                x0 = qMin(x0, x), y0 = qMin(y0, y), x1 = qMax(x1, x), y1 = qMax(y1, y);
    if (x1 < 0)
        return {};
    return QRectF(x0 / PxPerMm96, y0 / PxPerMm96, (x1 + 1 - x0) / PxPerMm96, (y1 + 1 - y0) / PxPerMm96);
}

struct Trasformazione
{
    const char *nota, *verbo;
    PuntiModifica punti;
    // The image of a box under the transformation.
    QRectF (*immagine)(const QRectF &);
    bool copia; // the verb appends the image instead of changing the object
};

// Axes and centres inside the bitmap, away from the objects (which lie in 30-90 mm).
const Trasformazione trasformazioni[] = {
    {"mirror about x = 95, axis drawn downwards", "Specchio", {95, 10, 95, 90},
     [](const QRectF &r) { return QRectF(190 - r.right(), r.top(), r.width(), r.height()); }, true},
    {"mirror about x = 95, axis drawn upwards", "Specchio", {95, 90, 95, 10},
     [](const QRectF &r) { return QRectF(190 - r.right(), r.top(), r.width(), r.height()); }, true},
    {"mirror about y = 100, axis drawn to the right", "Specchio", {10, 100, 90, 100},
     [](const QRectF &r) { return QRectF(r.left(), 200 - r.bottom(), r.width(), r.height()); }, true},
    {"mirror about y = 100, axis drawn to the left", "Specchio", {90, 100, 10, 100},
     [](const QRectF &r) { return QRectF(r.left(), 200 - r.bottom(), r.width(), r.height()); }, true},
    {"move by (+40, +50)", "Sposta", {10, 10, 50, 60}, [](const QRectF &r) { return r.translated(40, 50); }, false},
    {"move by (-20, -25)", "Sposta", {50, 60, 30, 35}, [](const QRectF &r) { return r.translated(-20, -25); }, false},
};

// One object of each kind, black, inside 30-90 mm. A kind added to a family without a sample
// here fails the test below.
const std::map<QString, QString> &Campioni()
{
    static const std::map<QString, QString> c = {
        {QStringLiteral("Superficie"),
         QStringLiteral("|nVert=3|x1=30|y1=40|x2=70|y2=40|x3=40|y3=70|Col=0|TipoCont=0|SpesCont=0,5|Campitura=1|"
                        "ColCamp=0|")},
        {QStringLiteral("Cerchio"), QStringLiteral("|x1=50|y1=55|x2=65|y2=55|Col=0|TipoCont=0|SpesCont=0,5|")},
        {QStringLiteral("Rettangolo"),
         QStringLiteral("|x1=30|y1=40|x2=70|y2=40|x3=70|y3=60|x4=30|y4=60|Col=0|TipoCont=0|SpesCont=0,5|")},
        {QStringLiteral("Polilinea"),
         QStringLiteral("|nVert=3|x1=30|y1=40|x2=70|y2=50|x3=40|y3=75|Col=0|TipoCont=0|SpesCont=0,5|")},
        {QStringLiteral("Arco"), QStringLiteral("|x1=70|y1=50|x2=50|y2=70|x3=64,142|y3=64,142|Col=0|TipoCont=0|"
                                                "SpesCont=0,5|")},
        {QStringLiteral("Linea"), QStringLiteral("|x1=30|y1=40|x2=70|y2=65|Col=0|TipoCont=0|SpesCont=0,5|")},
        {QStringLiteral("Testo"),
         QStringLiteral("|Testo=Prova|x1=30|y1=40|Carattere=DejaVu Sans|Altezza=24|Col=0|Angolo=0|")},
        {QStringLiteral("Casella di Testo"),
         QStringLiteral("|Tabella=Clienti|Campo=Nome|Valore=|x1=30|y1=40|L=50|H=12|Angolo=0|NCar=30|"
                        "Carattere=DejaVu Sans|Altezza=10|Col=0|Allineamento=Sinistra|BordoSup=1|BordoInf=1|"
                        "BordoSx=1|BordoDx=1|")},
        {QStringLiteral("Quota"),
         QStringLiteral("|x1=30|y1=60|x2=80|y2=60|Carattere=DejaVu Sans|Altezza=10|Col=0|ColLinea=0|Simbolo=1|"
                        "DimSimbolo=3|AngoloQuota=0|")},
    };
    return c;
}

// Kinds whose drawn extent the verbs cannot carry: an extended text has no width of its own
// in its string (its lines are cut as it is drawn) and keeps its anchor's image; a picture
// needs a file (its box is L x H, as for a text box, which stands for it).
bool Escluso(const QString &tipo)
{
    return tipo == QLatin1String("Testo Esteso") || tipo == QLatin1String("Immagine");
}

class ModificaEstensione : public ProvaStampa
{
};

TEST_F(ModificaEstensione, EstensioneDopoIlVerbo)
{
    int provati = 0;
    for (const FamigliaModifica f : FamiglieModifica()) {
        for (const QString &tipo : TipiDellaFamiglia(f, {})) {
            if (Escluso(tipo))
                continue;
            SCOPED_TRACE(tipo.toStdString());
            const auto campione = Campioni().find(tipo);
            ASSERT_NE(campione, Campioni().end()) << "no sample for this kind";
            QString prima = campione->second;
            const QRectF estensione = InchiostroMm(Disegna(tipo, prima, true, 800, 800));
            ASSERT_FALSE(estensione.isEmpty());
            // The ink of a text sits inside its measured box: its image may lie off by what
            // separates the two; shapes are drawn where their points are.
            const double tolleranza = (tipo == QLatin1String("Testo") || tipo == QLatin1String("Quota")) ? 1.5 : 0.6;
            for (const Trasformazione &t : trasformazioni) {
                SCOPED_TRACE(t.nota);
                ClsPagina pagina;
                ClsComandi c(tipo, campione->second);
                c.StatoComando = Sel;
                pagina.Comandi.append(c);
                const auto errore = EseguiModificaPagina(pagina, QString::fromUtf8(t.verbo), t.punti, {},
                                                         [&](const QString &k, const QString &s) {
                                                             pagina.Comandi.append(ClsComandi(k, s));
                                                             return true;
                                                         });
                ASSERT_FALSE(errore) << errore->toStdString();
                ASSERT_EQ(pagina.Comandi.size(), t.copia ? 2 : 1);
                QString dopo = pagina.Comandi.last().StringaComando;
                const QRectF disegnato = InchiostroMm(Disegna(tipo, dopo, true, 800, 800));
                const QRectF atteso = t.immagine(estensione);
                EXPECT_NEAR(disegnato.left(), atteso.left(), tolleranza) << dopo.toStdString();
                EXPECT_NEAR(disegnato.right(), atteso.right(), tolleranza) << dopo.toStdString();
                EXPECT_NEAR(disegnato.top(), atteso.top(), tolleranza) << dopo.toStdString();
                EXPECT_NEAR(disegnato.bottom(), atteso.bottom(), tolleranza) << dopo.toStdString();
                ++provati;
            }
        }
    }
    EXPECT_GE(provati, 9 * 6);
}

} // namespace
