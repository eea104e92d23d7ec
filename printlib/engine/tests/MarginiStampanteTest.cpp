// On paper every command keeps its place from the sheet's corner whatever the printer's
// printable area, also when that area starts further down than across: each kind read ahead
// (every one, from the library's list) and kinds their own renderers read, printed as recorded
// pages and printed directly, on a printer whose printable area starts 5 mm from the left and
// 15 mm from the top, lands where it lands on a printer whose area is the whole sheet.
#include "DispatchComandi.h"
#include "LetturaStampa.h"
#include "PaginaCompilata.h"

#include <gtest/gtest.h>

#include <optional>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

const QString Stile = u"Carattere=DejaVu Sans|Altezza=14|Col=0|Angolo=0|Grassetto=False|Sottolineato=False|"
                      u"Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|"_s;

// A command of `tipo` with its top left corner near (40, 60) mm; none for a kind read ahead
// without a row, which fails the table: a kind added later has to get its row.
std::optional<QString> StringaDi(const QString &tipo, const QString &foto)
{
    if (tipo == u"Linea"_s)
        return u"|x1=40|y1=60|x2=80|y2=75|Col=0|TipoCont=0|SpesCont=0,5|"_s;
    if (tipo == u"Polilinea"_s)
        return u"|nVert=3|x1=40|y1=60|x2=80|y2=60|x3=60|y3=90|Col=0|TipoCont=0|SpesCont=0,5|"_s;
    if (tipo == u"Superficie"_s)
        return u"|nVert=3|x1=40|y1=60|x2=80|y2=60|x3=60|y3=90|Col=0|Campitura=6|ColCamp=0|"_s;
    if (tipo == u"Rettangolo"_s)
        return u"|x1=40|y1=60|x2=80|y2=60|x3=80|y3=90|x4=40|y4=90|Col=0|Campitura=6|ColCamp=0|"_s;
    if (tipo == u"Cerchio"_s)
        return u"|x1=55|y1=75|x2=70|y2=75|Col=0|Campitura=6|ColCamp=0|"_s;
    if (tipo == u"Testo"_s || tipo == u"Data Stampa"_s || tipo == u"Titolo Documento"_s)
        return u"|Testo=Margini|x1=40|y1=60|"_s + Stile + u"NCar=0|"_s;
    if (tipo == u"Testo Esteso"_s)
        return u"|Testo=prima riga\rseconda riga|x1=40|y1=60|"_s + Stile + u"Interlinea=8|NCar=20|"_s;
    if (tipo == u"Quota"_s)
        return u"|Quota=25|x1=40|y1=70|x2=80|y2=70|Altezza=12|AngoloQuota=0|Carattere=DejaVu Sans|"
               u"Simbolo=Frecce|DimSimbolo=2|ColLinea=0|Col=0|TipoCont=0|"_s;
    if (tipo == u"Arco"_s)
        return u"|x1=40|y1=80|x2=80|y2=80|x3=60|y3=60|Col=0|TipoCont=0|SpesCont=0,5|"_s;
    if (tipo == u"Immagine"_s)
        return u"|x1=40|y1=60|L=30|H=20|Percorso=%1|"_s.arg(foto);
    if (tipo == u"Codice a Barre"_s)
        return u"|TipoCodice=EAN8|Campo=96385074|x1=40|y1=60|Carattere=Barre EAN|Altezza=20|Col=0|Angolo=0|"
               u"NCar=0|"_s;
    if (tipo == u"Casella di Testo"_s)
        return u"|Tabella=Cliente|Campo=Nome|x1=40|y1=60|L=40|H=10|Valore=Casella|"_s + Stile
            + u"NCar=0|SpaceCar=0|BordoSup=1|BordoInf=1|BordoSx=1|BordoDx=1|"_s;
    if (tipo == u"Campo Cliente"_s)
        return u"|Campo=Nome|x1=40|y1=60|"_s + Stile + u"NCar=10|"_s;
    return std::nullopt;
}

// Every kind read ahead, then kinds their renderers read.
QStringList Tipi()
{
    return TipiLettiPrima()
        + QStringList{u"Data Stampa"_s, u"Titolo Documento"_s, u"Arco"_s,           u"Immagine"_s,
                      u"Codice a Barre"_s, u"Casella di Testo"_s, u"Campo Cliente"_s};
}

enum class Via
{
    Pagine,  // recorded pages printed (StampaPagine)
    Diretta, // each command drawn on the printer as a host calls it
};

class MarginiStampante : public ProvaStampa
{
protected:
    void SetUp() override
    {
        ProvaStampa::SetUp();
        QImage img(30, 20, QImage::Format_RGB32);
        img.fill(qRgb(20, 20, 90));
        ASSERT_TRUE(img.save(dir.filePath(u"foto.bmp"_s)));
    }

    // The ink box (mm of the sheet) of each page: each command on a page of its own, printed on a
    // printer whose printable area starts `sinistra` mm from the left and `alto` mm from the top.
    QList<QRectF> Stampa(Via via, double sinistra, double alto, const QList<std::pair<QString, QString>> &comandi)
    {
        QPrinter &p = cls.dati().stampante;
        EXPECT_TRUE(p.setPageMargins(QMarginsF(sinistra, alto, 5, 5), QPageLayout::Millimeter));
        cls.GetPrinterOffsets();
        // The printer takes its margins in its own points.
        EXPECT_NEAR(cls.MargineX(), -sinistra, 0.3);
        EXPECT_NEAR(cls.MargineY(), -alto, 0.3);
        QFile::remove(pdf);
        prompts.messaggi.clear();
        if (via == Via::Pagine) {
            QList<std::pair<QString, QString>> pagine;
            for (const auto &c : comandi) {
                if (!pagine.isEmpty())
                    pagine.append({u"New Page"_s, QString()});
                pagine.append(c);
            }
            Registra(pagine);
            EXPECT_TRUE(StampaPagine(cls, 1, cls.PagineTotAnteprima()));
        } else {
            cls.Anteprima(false);
            for (qsizetype k = 0; k < comandi.size(); ++k) {
                if (k > 0)
                    cls.NewPage();
                QString tipo = comandi.at(k).first, specifica = comandi.at(k).second;
                EXPECT_TRUE(InstradaComando(cls, tipo, specifica, true));
            }
            cls.EndDoc();
        }
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        const QString base = dir.filePath(u"pagina-%1-%2"_s.arg(int(via)).arg(int(alto)));
        QList<QRectF> scatole;
        for (const QImage &img : PagineComeBitmap(pdf, base, Dpi))
            scatole << InchiostroMm(img, Dpi);
        return scatole;
    }

    static constexpr int Dpi = 60;
};

TEST_F(MarginiStampante, OgniTipoAlSuoPostoConMarginiDiversi)
{
    QList<std::pair<QString, QString>> comandi;
    for (const QString &tipo : Tipi()) {
        const std::optional<QString> s = StringaDi(tipo, dir.filePath(u"foto.bmp"_s));
        ASSERT_TRUE(s.has_value()) << "a kind with no row: " << tipo.toStdString();
        comandi.append({tipo, *s});
    }
    // The whole sheet printable: each kind where its string puts it, 1 mm lower and to the right;
    // a text's first characters from (41, 61) mm.
    const QList<QRectF> foglio = Stampa(Via::Pagine, 0, 0, comandi);
    ASSERT_EQ(foglio.size(), comandi.size());
    for (qsizetype k = 0; k < comandi.size(); ++k) {
        SCOPED_TRACE(comandi.at(k).first.toStdString());
        ASSERT_TRUE(foglio.at(k).isValid());
        if (comandi.at(k).first.startsWith(u"Testo"_s)) {
            EXPECT_NEAR(foglio.at(k).left(), 41, 1.5);
            EXPECT_NEAR(foglio.at(k).top(), 61, 2.5);
        }
    }
    const double tolleranza = 2.0 * 25.4 / Dpi;
    for (const Via via : {Via::Pagine, Via::Diretta}) {
        SCOPED_TRACE(via == Via::Pagine ? "pagine registrate" : "stampa diretta");
        for (const auto &[sinistra, alto] : {std::pair{0.0, 0.0}, std::pair{5.0, 15.0}}) {
            SCOPED_TRACE(u"area stampabile da %1 mm a sinistra e %2 mm in alto"_s.arg(sinistra).arg(alto).toStdString());
            if (via == Via::Pagine && alto == 0.0)
                continue; // the reference itself
            const QList<QRectF> scatole = Stampa(via, sinistra, alto, comandi);
            ASSERT_EQ(scatole.size(), comandi.size());
            for (qsizetype k = 0; k < comandi.size(); ++k) {
                SCOPED_TRACE(comandi.at(k).first.toStdString());
                EXPECT_NEAR(scatole.at(k).left(), foglio.at(k).left(), tolleranza);
                EXPECT_NEAR(scatole.at(k).top(), foglio.at(k).top(), tolleranza);
                EXPECT_NEAR(scatole.at(k).right(), foglio.at(k).right(), tolleranza);
                EXPECT_NEAR(scatole.at(k).bottom(), foglio.at(k).bottom(), tolleranza);
            }
        }
    }
}

} // namespace
