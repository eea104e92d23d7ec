// The two ways a page is drawn, compared over generated pages: its commands read ahead and drawn
// from what was read, and each command handed to its kind's renderer, which reads its string
// itself (every kind read ahead has its renderer replaced by one that only calls it, so that the
// page leaves those kinds to their renderers). Over every common kind, values at and past their
// limits, numbers grouped by blanks or points, strings of many lengths up to the page's reading
// budget, copies of a string, one string under two kinds, and pages mixing kinds read ahead with
// kinds always left to their renderers around 1,024 strings: the same pixels on the preview, on
// the bitmap and on the printed PDF, the same boxes and the same verdict, and the same reading:
// as many characters read, and as many of them charged to the page's reading budget, on every
// page.
#include "CaratteriLetti.h"
#include "DispatchComandi.h"
#include "EsportaBMP.h"
#include "LavoroPagina.h"
#include "LetturaStampa.h"
#include "PaginaCompilata.h"
#include "RendererDalleStringhe.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

const QString Stile = u"Carattere=DejaVu Sans|Altezza=9|Col=255|Angolo=0|Grassetto=False|Sottolineato=False|"
                      u"Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|"_s;

// What the page's budget is charged for reading while it is drawn (the reading a page makes
// before its budget opens is charged to none).
qint64 caricatiAlBilancio = 0;
void SpendiEOsserva(qint64 caratteri)
{
    SpendiLettura(caratteri);
    if (LavoroResiduo() >= 0)
        caricatiAlBilancio += caratteri;
}

// What a page drawing gives.
struct Esito
{
    QImage anteprima, ingrandita, bitmap, stampata;
    QStringList messaggi;
    bool finita = false;
    qint64 letti = 0;    // characters read in all
    qint64 caricati = 0; // of which charged to the page's budget
};

// Pages of commands made from a fixed seed.
class Generatore
{
public:
    explicit Generatore(unsigned seme, QString immagine) : m_caso(seme), m_immagine(std::move(immagine)) {}

    int Tra(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_caso); }

    // A measure: most often an ordinary one; else at or past its limits, grouped by blanks or
    // points, or no number at all.
    QString Misura(int massimo = 190)
    {
        static const QStringList rari = {
            u"100000"_s,     u"-100000"_s,    u"100000,01"_s, u"99999,99"_s,  u"16 711 680"_s,
            u"16.711.680"_s, u"1.234"_s,      u"1 234"_s,     u"1e999"_s,     u"-0"_s,
            u"12,5"_s,       u"dieci"_s,      u""_s,          u"150000"_s,    u"2.000,5"_s,
        };
        if (Tra(0, 9) > 0)
            return u"%1,%2"_s.arg(Tra(0, massimo)).arg(Tra(0, 9));
        return rari.at(Tra(0, int(rari.size()) - 1));
    }
    QString Conteggio()
    {
        static const QStringList rari = {u"32767"_s, u"32768"_s, u"0"_s, u"-1"_s, u"1.000"_s, u"1 000"_s, u"tre"_s};
        return Tra(0, 5) > 0 ? QString::number(Tra(1, 40)) : rari.at(Tra(0, int(rari.size()) - 1));
    }
    QString Colore()
    {
        static const QStringList colori = {u"0"_s, u"255"_s, u"65280"_s, u"16711680"_s, u"16 711 680"_s,
                                           u"16.711.680"_s, u"16777215"_s};
        return colori.at(Tra(0, int(colori.size()) - 1));
    }
    // A key no renderer reads, making strings of the same command distinct and of many lengths.
    QString Nota(qsizetype lunghezza = -1)
    {
        if (lunghezza < 0)
            lunghezza = Tra(0, 3) == 0 ? Tra(0, 4000) : Tra(0, 12);
        return u"Nota="_s + QString(lunghezza, QChar(u'a' + Tra(0, 25))) + u'|';
    }

    // A command of one of the kinds read ahead.
    ClsComandi Comune(const QString &tipo)
    {
        const auto tratto = [&] { return u"Col=%1|TipoCont=%2|SpesCont=%3|"_s.arg(Colore()).arg(Tra(0, 4)).arg(Misura(2)); };
        const auto punti = [&](int n) {
            QString s;
            for (int i = 1; i <= n; ++i)
                s += u"x%1=%2|y%1=%3|"_s.arg(i).arg(Misura()).arg(Misura(280));
            return s;
        };
        QString s = u"|"_s;
        if (tipo == u"Linea"_s)
            s += punti(2) + tratto();
        else if (tipo == u"Cerchio"_s)
            s += u"x1=%1|y1=%2|x2=%3|y2=%4|Campitura=%5|ColCamp=%6|"_s.arg(Misura(), Misura(280), Misura(), Misura(280))
                     .arg(Tra(-1, 9))
                     .arg(Colore())
                 + tratto();
        else if (tipo == u"Rettangolo"_s)
            s += punti(4) + u"Campitura=%1|ColCamp=%2|"_s.arg(Tra(-1, 9)).arg(Colore()) + tratto();
        else if (tipo == u"Polilinea"_s || tipo == u"Superficie"_s) {
            const int n = Tra(0, 6);
            s += u"nVert=%1|"_s.arg(Tra(0, 7) == 0 ? Conteggio() : QString::number(n)) + punti(n)
                 + u"Campitura=%1|ColCamp=%2|"_s.arg(Tra(-1, 9)).arg(Colore()) + tratto();
        } else if (tipo == u"Testo"_s)
            s += u"Testo=Trave %1|x1=%2|y1=%3|"_s.arg(Tra(0, 999)).arg(Misura(), Misura(280)) + Stile
                 + u"SpaceCar=%1|NCar=%2|"_s.arg(Tra(0, 3) == 0 ? Misura(3) : u"0"_s, Conteggio());
        else if (tipo == u"Testo Esteso"_s)
            s += u"Testo=Nota sulla trave %1\r\nseconda riga e poi una terza|x1=%2|y1=%3|Interlinea=%4|NCar=%5|"_s
                     .arg(Tra(0, 999))
                     .arg(Misura(), Misura(280), Misura(9), Conteggio())
                 + (Tra(0, 9) == 0 ? QString() : Stile);
        else if (tipo == u"Quota"_s)
            s += u"Quota=%1|x1=%2|y1=%3|x2=%4|y2=%5|Altezza=%6|AngoloQuota=%7|Carattere=DejaVu Sans|"
                 u"Simbolo=%8|DimSimbolo=%9|"_s.arg(Misura(99), Misura(), Misura(280), Misura(), Misura(280), Misura(12),
                                                    Misura(90))
                     .arg(QStringList{u"Frecce"_s, u"Anelli"_s, u"Tacche"_s, u"Nessuno"_s}.at(Tra(0, 3)), Misura(4))
                 + u"ColLinea=%1|Col=%2|TipoCont=%3|"_s.arg(Colore(), Colore()).arg(Tra(0, 4));
        return ClsComandi(tipo, s + Nota());
    }

    // A command of a kind always left to its renderer: an arc, a picture, a barcode.
    ClsComandi Altro()
    {
        switch (Tra(0, 2)) {
        case 0:
            return ClsComandi(u"Arco"_s, u"|x1=%1|y1=%2|x2=%3|y2=%4|x3=%5|y3=%6|Col=255|"_s.arg(Misura(), Misura(280),
                                                                                              Misura(), Misura(280),
                                                                                              Misura(), Misura(280))
                                             + Nota());
        case 1:
            return ClsComandi(u"Immagine"_s, u"|x1=%1|y1=%2|L=20|H=15|Percorso=%3|"_s.arg(Misura(), Misura(280), m_immagine)
                                                 + Nota());
        default:
            return ClsComandi(u"Codice a Barre"_s, u"|TipoCodice=EAN13|Campo=4006381333931|x1=%1|y1=%2|"_s.arg(
                                                       Misura(), Misura(280))
                                                       + Stile + u"NCar=0|"_s + Nota());
        }
    }

    // `n` strings to read ahead, with `altri` commands left to their renderers among them and
    // copies (commands sharing the string of one before them).
    QList<ClsComandi> Pagina(int n, int altri, int copie)
    {
        const QStringList tipi = TipiLettiPrima();
        QList<ClsComandi> pagina;
        for (int i = 0; i < n; ++i)
            pagina.append(Comune(tipi.at(Tra(0, int(tipi.size()) - 1))));
        for (int i = 0; i < altri; ++i)
            pagina.insert(Tra(0, int(pagina.size())), Altro());
        for (int i = 0; i < copie && !pagina.isEmpty(); ++i) {
            const ClsComandi c = pagina.at(Tra(0, int(pagina.size()) - 1));
            pagina.insert(Tra(0, int(pagina.size())), c);
        }
        return pagina;
    }

private:
    std::mt19937 m_caso;
    QString m_immagine;
};

class DisegnoDifferenziale : public ProvaStampa
{
protected:
    void SetUp() override
    {
        ProvaStampa::SetUp();
        Registra({{u"Linea"_s, u"|x1=1|y1=1|x2=2|y2=2|"_s}});
        immagine = dir.filePath(u"foto.png"_s);
        QImage foto(40, 30, QImage::Format_RGB32);
        foto.fill(QColor(30, 120, 200));
        ASSERT_TRUE(foto.save(immagine));
        RegistraSpesaLetture(&SpendiEOsserva);
    }
    void TearDown() override
    {
        RegistraSpesaLetture(&SpendiLettura);
        ProvaStampa::TearDown();
    }

    // With `tutte`, at another zoom and as the bitmap besides the preview at 100 %.
    Esito Disegna(const QList<ClsComandi> &comandi, bool tutte)
    {
        cls.dati().Pagina(1).Comandi = comandi;
        Esito e;
        const auto pulisci = [&] {
            cls.dati().erroriMostrati.clear();
            prompts.messaggi.clear();
        };
        const auto messaggi = [&] {
            QStringList m;
            for (const auto &p : prompts.messaggi)
                m << p.testo;
            return m;
        };
        pulisci();
        const qint64 prima = CaratteriLetti();
        caricatiAlBilancio = 0;
        e.anteprima = QImage(794, 1123, QImage::Format_RGB32);
        e.anteprima.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&e.anteprima);
        e.finita = VisualizzaPaginaAnteprima(cls, 1);
        cls.dati().UscitaSuStampante();
        e.letti = CaratteriLetti() - prima;
        e.caricati = caricatiAlBilancio;
        e.messaggi = messaggi();
        if (!tutte)
            return e;
        // At another zoom, and as the bitmap, each told anew.
        cls.dati().erroriMostrati.clear();
        e.ingrandita = QImage(1374, 1943, QImage::Format_RGB32);
        e.ingrandita.fill(Qt::white);
        cls.dati().scalaPagina = 1.73;
        cls.dati().ImpostaUscita(&e.ingrandita);
        VisualizzaPaginaAnteprima(cls, 1);
        cls.dati().UscitaSuStampante();
        cls.dati().scalaPagina = 1.0;
        cls.dati().erroriMostrati.clear();
        e.bitmap = ImmaginePagina(cls, 1, QSize(794, 1123), 96.0);
        // Printed to the PDF file, read back as a bitmap.
        cls.dati().erroriMostrati.clear();
        EXPECT_TRUE(StampaPagine(cls, 1, 1));
        e.stampata = PdfComeBitmap(pdf, dir.filePath(u"stampata"_s), 48);
        EXPECT_FALSE(e.stampata.isNull());
        QFile::remove(pdf);
        e.messaggi = messaggi();
        return e;
    }

    // The page drawn both ways gives the same.
    void Confronta(const QList<ClsComandi> &comandi, const std::string &traccia, bool tutte = true)
    {
        SCOPED_TRACE(traccia);
        const Esito letta = Disegna(comandi, tutte);
        Esito dalleStringhe;
        {
            const RendererDalleStringhe renderer;
            dalleStringhe = Disegna(comandi, tutte);
        }
        EXPECT_TRUE(letta.anteprima == dalleStringhe.anteprima);
        EXPECT_TRUE(letta.ingrandita == dalleStringhe.ingrandita);
        EXPECT_TRUE(letta.bitmap == dalleStringhe.bitmap);
        EXPECT_TRUE(letta.stampata == dalleStringhe.stampata);
        EXPECT_EQ(letta.messaggi.join(u"\n--\n"_s).toStdString(), dalleStringhe.messaggi.join(u"\n--\n"_s).toStdString());
        EXPECT_EQ(letta.finita, dalleStringhe.finita);
        // Reading ahead is charged as the renderers' reading is: a page they draw whole is drawn
        // whole, and one they cut is cut at the same command.
        EXPECT_EQ(letta.caricati, dalleStringhe.caricati);
        EXPECT_EQ(letta.letti, dalleStringhe.letti);
    }

    QString immagine;
};

TEST_F(DisegnoDifferenziale, PagineGenerateDisegnateAlloStessoModo)
{
    Generatore g(20261217, immagine);
    // Small pages of every kind, values of every sort, copies.
    for (int i = 0; i < 40; ++i)
        Confronta(g.Pagina(g.Tra(1, 12), g.Tra(0, 2), g.Tra(0, 3)), "pagina piccola " + std::to_string(i));
    // One string under each kind read ahead, and under a kind left to its renderer: the same data,
    // the kinds left to their renderers after those read ahead, before them, or only those read
    // ahead.
    for (const QString &primo : TipiLettiPrima()) {
        const ClsComandi c = g.Comune(primo);
        const QStringList altri{u"Arco"_s, u"Codice a Barre"_s};
        for (const QStringList &tipi : {TipiLettiPrima() + altri, altri + TipiLettiPrima(), TipiLettiPrima()}) {
            QList<ClsComandi> pagina;
            for (const QString &tipo : tipi)
                pagina.append(ClsComandi(tipo, c.StringaComando));
            Confronta(pagina, "una stringa sotto ogni tipo: " + primo.toStdString() + ", prima " + tipi.first().toStdString()
                                  + ", " + std::to_string(tipi.size()) + " tipi");
        }
    }
    // Around the number of strings a page reads by several threads, with kinds left to their
    // renderers and copies among them.
    for (const int n : {1023, 1024, 1025})
        Confronta(g.Pagina(n, 12, 40), "pagina di " + std::to_string(n) + " stringhe");
    Confronta(g.Pagina(1100, 0, 0), "pagina di 1100 stringhe senza altri tipi");
}

// Long strings: 55 commands of one kind read ahead (lines, circles, dimension lines, rectangles,
// polygons), each holding a note of 950,000 characters, the page's strings together beyond its
// reading budget (which bounds what a page reads while it draws, not the walk that counts it
// before): the same page both ways.
TEST_F(DisegnoDifferenziale, StringheLunghe)
{
    Generatore g(7, immagine);
    ASSERT_GT(55 * 950000, LavoroPaginaMassimo * CaratteriLettiPerUnita);
    for (const QString &tipo : {u"Linea"_s, u"Cerchio"_s, u"Quota"_s, u"Rettangolo"_s, u"Polilinea"_s, u"Superficie"_s}) {
        QList<ClsComandi> pagina;
        for (int i = 0; i < 55; ++i) {
            ClsComandi c = g.Comune(tipo);
            c.StringaComando += g.Nota(950000);
            pagina.append(c);
        }
        Confronta(pagina, tipo.toStdString(), false);
    }
}

} // namespace
