// What one page may draw: small files that ask a label array or a row grid for millions of
// objects are read, and their page is refused before any drawing, once, with a message that
// names the command; the other pages print. Bounds are counts of drawn items, never times.
#include "AmbienteTest.h"
#include "DispositivoContatore.h"
#include "FileModello.h"
#include "LavoroPagina.h"
#include "LetturaStampa.h"
#include "LimitiValori.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

QString Comando(const QString &tipo, const QString &s)
{
    return u"OGGETTO  : \r\n"_s + tipo + u"\r\nSPECIFICA: \r\n"_s + s + u"\r\n"_s;
}

QString Testo(int i)
{
    return Comando(u"Testo"_s,
                   u"|Testo=Riga %1|x1=%2|y1=%3|Carattere=DejaVu Sans|Altezza=8|Col=0|"_s.arg(i)
                       .arg(5 + i % 4 * 10)
                       .arg(5 + i / 4 * 5));
}

QString Linea(int i)
{
    return Comando(
        u"Linea"_s,
        u"|x1=%1|y1=%2|x2=%3|y2=%2|Col=0|TipoCont=0|SpesCont=0,2|"_s.arg(2 + i % 20).arg(2 + i / 20).arg(40 + i % 20));
}

QString Polilinea(int vertici)
{
    QString s = u"|nVert=%1|"_s.arg(vertici);
    for (int i = 1; i <= vertici; ++i)
        s += u"x%1=%2|y%1=%3|"_s.arg(i).arg(5 + i % 50).arg(5 + i / 50 * 2);
    return Comando(u"Polilinea"_s, s + u"Col=0|TipoCont=0|SpesCont=0|"_s);
}

QString Colonna(int i)
{
    return Comando(u"Campo Colonna"_s,
                   u"|Campo=C%1|x1=%2|x2=%3|Y=20|Carattere=DejaVu Sans|Altezza=8|Col=0|Angolo=0|"
                   "Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|Opaco=False|"
                   "ColoreOpaco=0|DX=0|NCar=5|"_s.arg(i)
                       .arg(5 + 9 * i)
                       .arg(13 + 9 * i));
}

const QString Fitta = u"|NX=181|DX=0,01|NY=181|DY=0,01|"_s;

struct Caso
{
    const char *nome;
    QString pagina;          // the commands of page 1
    const char *richiedente; // the command the refusal names; "" when the page is drawn
    int disegnatiMinimo;     // items the counting sheet must receive when drawn
};

class LavoroPagina : public ProvaStampa
{
protected:
    // Page 1 from the case, page 2 a text: read as a file.
    void Apri(const QString &pagina)
    {
        const QString file = Comando(u"New Page"_s, QString()) + pagina + Comando(u"New Page"_s, QString())
            + Comando(u"Testo"_s, u"|Testo=Fine|x1=20|y1=20|Carattere=DejaVu Sans|Altezza=12|Col=0|"_s);
        const QString percorso = dir.filePath(u"documento.qsz"_s);
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file.toLatin1());
        f.close();
        cls.Anteprima(true);
        ASSERT_TRUE(cls.ApriDocumento(percorso)) << prompts.ultimoTesto().toStdString();
        ASSERT_EQ(cls.PagineTotAnteprima(), 2);
    }
    // Page n drawn as the preview draws it on a sheet that counts.
    qint64 Disegnati(qint32 n)
    {
        DispositivoContatore foglio;
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&foglio);
        VisualizzaPaginaAnteprima(cls, n);
        cls.dati().UscitaSuStampante();
        return foglio.motore.elementi;
    }
};

TEST_F(LavoroPagina, PaginaOltreIlLimiteRifiutataUnaVolta)
{
    QString venti, quattrocento, colonne;
    for (int i = 0; i < 20; ++i)
        venti += Testo(i);
    for (int i = 0; i < 400; ++i)
        quattrocento += i % 2 ? Testo(i % 40) : Linea(i);
    for (int i = 0; i < 20; ++i)
        colonne += Colonna(i);
    const Caso casi[] = {
        // 20 objects copied 181 x 181 times, all on the sheet: 655 220 texts
        {"20 oggetti in 181 x 181", venti + Comando(u"Array Etichette"_s, Fitta), "Array Etichette", 0},
        {"400 oggetti in 181 x 181", quattrocento + Comando(u"Array Etichette"_s, Fitta), "Array Etichette", 0},
        // 250 vertices in each of 32 761 copies
        {"polilinea di 250 vertici in 181 x 181", Polilinea(250) + Comando(u"Array Etichette"_s, Fitta),
         "Array Etichette", 0},
        // 32 767 rows 0,01 mm apart under each of 20 columns, each with its lines
        {"griglia di 32767 righe per 20 colonne",
         colonne
             + Comando(u"Impostazioni Righe"_s,
                       u"|NRighexPagina=32767|Altezza=0,01|Linee Verticali=SI|Linee Orizzontali=SI|Col=0|"_s),
         "Impostazioni Righe", 0},
        // a sheet of 3 x 8 labels of 20 objects: drawn, every copy
        {"3 x 8 etichette di 20 oggetti", venti + Comando(u"Array Etichette"_s, u"|NX=3|DX=70|NY=8|DY=37|"_s), "",
         24 * 20},
        // a polyline of 2000 vertices alone: drawn
        {"polilinea di 2000 vertici", Polilinea(2000), "", 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        prompts.messaggi.clear();
        Apri(c.pagina);
        const qint64 disegnati = Disegnati(1);
        EXPECT_LE(disegnati, 2 * LavoroPaginaMassimo);
        if (!*c.richiedente) {
            EXPECT_GE(disegnati, c.disegnatiMinimo);
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
            continue;
        }
        // Refused whole, before any of it is drawn, and said once for the document on screen;
        // the page shows only why (a notice of a line or two, on its white ground).
        EXPECT_LE(disegnati, 3);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        const QString detto = prompts.messaggi.first().testo;
        EXPECT_TRUE(detto.startsWith(u"Pagina 1 non disegnata: disegnerebbe "_s)) << detto.toStdString();
        EXPECT_TRUE(detto.contains(u"oltre il limite di 200000 per pagina."_s)) << detto.toStdString();
        EXPECT_TRUE(detto.contains(u"il comando "_s + QString::fromUtf8(c.richiedente) + u":\n|"_s))
            << detto.toStdString();
        EXPECT_LE(Disegnati(1), 3);
        EXPECT_EQ(prompts.messaggi.size(), 1);
        // The other page is drawn.
        EXPECT_GT(Disegnati(2), 0);

        // Printed: said once for the job, and the rest of the document prints.
        prompts.messaggi.clear();
        QFile::remove(pdf);
        ASSERT_TRUE(StampaPagine(cls, 1, 2));
        EXPECT_EQ(PagineDelPdf(pdf), 2);
        // The refused page says so on itself, as on screen.
        EXPECT_TRUE(TestoDelPdf(pdf, 1).startsWith(u"Pagina 1 non disegnata: disegnerebbe "_s))
            << TestoDelPdf(pdf, 1).toStdString();
        EXPECT_TRUE(Cerca(ParoleDelPdf(pdf, 2), u"Fine"_s));
        EXPECT_EQ(prompts.messaggi.size(), 1);
    }
}

// The count a page is measured by: each object's vertices, a text's characters however it is
// spaced, times the copies of an array or the rows of a grid that reach the sheet.
TEST(ElementiDellaPagina, CopieOggettiVertici)
{
    const QSizeF a4(210, 297);
    const auto testo = [](const QString &altro) {
        return ClsComandi(u"Testo"_s, u"|Testo=abcdefghij|x1=5|y1=5|"_s + altro);
    };
    const ClsComandi poli(u"Polilinea"_s, u"|nVert=250|x1=5|y1=5|"_s);
    const ClsComandi rett(u"Rettangolo"_s, u"|x1=5|y1=5|x2=9|y2=5|x3=9|y3=9|x4=5|y4=9|"_s);
    const ClsComandi griglia(u"Impostazioni Righe"_s,
                             u"|NRighexPagina=10|Altezza=5|Linee Verticali=SI|Linee Orizzontali=SI|"_s);
    const ClsComandi colonna(u"Campo Colonna"_s, u"|Campo=Prezzo|x1=5|x2=20|Y=100|NCar=6|"_s);
    const auto array = [](const QString &s) { return ClsComandi(u"Array Etichette"_s, s); };
    const struct
    {
        const char *nome;
        ClsComandi comando;
        QList<ClsComandi> pagina;
        qint64 elementi;
    } casi[] = {
        {"un testo di 10 caratteri", testo(u""_s), {}, 10},
        {"un testo spaziato carattere per carattere", testo(u"SpaceCar=2|"_s), {}, 10},
        // its first vertex, and the 249 it lacks at one place: the points it draws
        {"una polilinea", poli, {}, 2},
        {"un rettangolo", rett, {}, 4},
        {"3 x 8 copie di un testo e un rettangolo",
         array(u"|NX=3|DX=70|NY=8|DY=37|"_s),
         {testo(u""_s), rett},
         24 * (10 + 4)},
        // only the copies within twice the sheet: 6 columns of 16
        {"32767 x 32767 copie a 70 x 37 mm", array(u"|NX=32767|DX=70|NY=32767|DY=37|"_s), {testo(u""_s)}, 6 * 16 * 10},
        {"181 x 181 copie di una polilinea", array(Fitta), {poli}, 181LL * 181 * 2},
        // the row grid, column fields and other arrays are not copied
        {"ciò che un array non copia", array(Fitta), {griglia, colonna, array(Fitta)}, 0},
        // 10 rows of one column: its placeholder (the name and its brackets padded, 6 + 8
        // characters) and three lines each
        {"griglia di 10 righe", griglia, {colonna, testo(u""_s)}, 10 * (14 + 3)},
        // a page break and the form controls draw nothing
        {"interruzione di pagina", ClsComandi(u"New Page"_s, QString()), {}, 0},
        {"casella di controllo", ClsComandi(u"CheckBox"_s, u"|x1=5|y1=5|"_s), {}, 0},
        // a barcode: its bars of one of the four types, its field's characters of any other
        {"codice EAN13", ClsComandi(u"Codice a Barre"_s, u"|TipoCodice=EAN13|Campo=123456789012|"_s), {}, 70},
        {"codice di altro tipo", ClsComandi(u"Codice a Barre"_s, u"|TipoCodice=X|Campo=123456789012345|"_s), {}, 15},
        {"codice di altro tipo a 4 caratteri",
         ClsComandi(u"Codice a Barre"_s, u"|TipoCodice=X|Campo=123456789012345|NCar=4|"_s), {}, 4},
        {"casella di testo", ClsComandi(u"Casella di Testo"_s, u"|Valore=abcdef|x1=5|y1=5|"_s), {}, 6},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ElementiComando(c.comando, c.pagina, a4), c.elementi);
    }
}

} // namespace
