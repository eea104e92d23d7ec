// The samples the style dialogs show against what the page draws in the preview: every fill of
// the surface dialog's list, every line type of the swatches (surface and line dialogs) and of
// the line dialog's preview, every end symbol of the dimension dialog's list, and the text styles
// of the text and text-box dialogs' example give the same pixels' pattern as a page object of
// that code or style, drawn by its renderer on a bitmap as the preview at 100 %.
#include "DirezioniInchiostro.h"
#include "FinestraDiProva.h"
#include "ModiDiProva.h"
#include "ControlliDialogo.h"
#include "FinestraAnteprima.h"
#include "FormaValori.h"
#include "StiliPredefiniti.h"
#include "TipoLinea.h"
#include "TipoModulo_CasellaTesto.h"
#include "TipoQuota.h"
#include "TipoSuperficie.h"
#include "TipoTesto.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Dark enough to be the sample's black ink: not the grey frame, nor the cyan of a chosen swatch.
bool Inchiostro(QRgb px)
{
    return qGray(px) < 40;
}

QImage Immagine(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The ink of a block of `lato` x `lato` pixels at `angolo`, row by row.
QList<bool> Blocco(const QImage &img, QPoint angolo, int lato)
{
    QList<bool> b;
    for (int y = 0; y < lato; ++y)
        for (int x = 0; x < lato; ++x)
            b.append(Inchiostro(img.pixel(angolo + QPoint(x, y))));
    return b;
}

// Runs of ink and paper along the row of `img` between x0 and x1 that holds the most ink.
QList<std::pair<bool, int>> Corse(const QImage &img, int x0, int x1)
{
    int migliore = 0, riga = img.height() / 2;
    for (int y = 0; y < img.height(); ++y) {
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            n += Inchiostro(img.pixel(x, y));
        if (n > migliore)
            migliore = n, riga = y;
    }
    QList<std::pair<bool, int>> corse;
    for (int x = x0; x <= x1; ++x) {
        const bool i = Inchiostro(img.pixel(x, riga));
        if (!corse.isEmpty() && corse.last().first == i)
            ++corse.last().second;
        else
            corse.append({i, 1});
    }
    // Paper before the first ink and after the last is no part of the line.
    while (!corse.isEmpty() && !corse.first().first)
        corse.removeFirst();
    while (!corse.isEmpty() && !corse.last().first)
        corse.removeLast();
    return corse;
}

std::string Testo(const QList<std::pair<bool, int>> &c)
{
    std::string s;
    for (const auto &[i, n] : c)
        s += (i ? "#" : ".") + std::to_string(n) + " ";
    return s;
}

class CampioniDialoghi : public testing::Test
{
protected:
    void SetUp() override
    {
        Prompts::setInstance(&prompts);
        PaginaVuotaInAnteprima(cls, finestra);
        cls.dati().Stili() = StiliPredefiniti{};
    }
    void TearDown() override
    {
        cls.dati().finestra = nullptr;
        Prompts::setInstance(nullptr);
    }

    // The rectangle's insert dialog, shown on a black fill.
    static void RettangoloNero(TipoSuperficie &d)
    {
        d.setWindowTitle(u"Inserisci Rettangolo"_s);
        d.ImpostaModo(ModoDialogo::DiInserimento(u"Rettangolo"_s));
        d.LayoutPerTipo(u"Rettangolo"_s);
        d.MostraPredefiniti(StiliPredefiniti{});
        d.Label10->setText(u"0"_s); // black fill
        d.show();
    }

    // One command drawn by its renderer on a white 96 dpi bitmap, as the preview at 100 % draws it.
    QImage Pagina(const QString &tipo, QString specifica)
    {
        QImage img(500, 300, QImage::Format_RGB32);
        img.fill(Qt::white);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        QString t = tipo;
        cls.Pic_VisualizzaOggetto(t, specifica, true);
        cls.dati().UscitaSuStampante();
        return img;
    }

    // The line of type `codice` on the page, 2 pixels wide (SpesCont 0,56 on the preview at 100 %):
    // its runs along the line.
    QList<std::pair<bool, int>> LineaSullaPagina(int codice)
    {
        const QImage img = Pagina(u"Linea"_s, u"|x1=10|y1=40|x2=120|y2=40|Col=0|TipoCont=%1|SpesCont=0,56|"_s.arg(codice));
        return Corse(img, 0, img.width() - 1);
    }

    // The sample's runs of ink are those of the page's line: no ink where the page has none, one
    // stroke where the page has one, else its dashes and gaps in the page's order (the ends of
    // the sample cut a dash or a gap anywhere: they are left out).
    static void StessoTratto(QList<std::pair<bool, int>> campione, const QList<std::pair<bool, int>> &pagina)
    {
        SCOPED_TRACE("sample " + Testo(campione) + "/ page " + Testo(pagina));
        if (pagina.size() <= 1) {
            EXPECT_EQ(campione.size(), pagina.size());
            return;
        }
        ASSERT_GE(campione.size(), 3);
        campione.removeFirst();
        campione.removeLast();
        bool trovato = false;
        for (qsizetype i = 0; !trovato && i + campione.size() <= pagina.size(); ++i)
            trovato = pagina.mid(i, campione.size()) == campione;
        EXPECT_TRUE(trovato);
    }

    ScriptedPrompts prompts;
    FinestraDiProva finestra;
    clsModStampa cls;
};

// The swatch index of the dialogs' line types is TipoCont plus one; the first swatch, no line,
// is TipoCont 5.
int CodiceDelCampione(int indice)
{
    return indice == 0 ? 5 : indice - 1;
}

TEST_F(CampioniDialoghi, OgniCampituraDelDialogoEQuellaDellaPagina)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A picture that is not the same turned or mirrored: an L in its corner.
    const QString file = dir.filePath(u"motivo.bmp"_s);
    QImage motivo(8, 8, QImage::Format_RGB32);
    motivo.fill(Qt::white);
    for (int i = 0; i < 5; ++i) {
        motivo.setPixelColor(1, 1 + i, Qt::black);
        motivo.setPixelColor(1 + i, 5, Qt::black);
    }
    ASSERT_TRUE(motivo.save(file, "BMP"));

    TipoSuperficie d(cls);
    RettangoloNero(d);
    const int voci = d.List2->count();
    ASSERT_EQ(voci, 9);
    for (int codice = 0; codice < voci; ++codice) {
        SCOPED_TRACE(d.List2->item(codice)->text().toStdString());
        prompts.nomiFile = {file};
        d.List2->setCurrentRow(codice);
        const QImage campione = Immagine(d.Picture2);
        const QPoint centro = d.Picture2->rect().center();
        ASSERT_GT(d.Picture2->width(), 80);
        ASSERT_GT(d.Picture2->height(), 70);
        constexpr int Lato = 24;
        const QList<bool> atteso = Blocco(campione, centro - QPoint(Lato / 2, Lato / 2), Lato);

        const qint32 numero = codice == 8 ? d.MotivoCorrente() : 0;
        if (codice == 8) {
            ASSERT_NE(numero, 0);
        }
        const QImage pagina = Pagina(u"Rettangolo"_s, u"|x1=10|y1=10|x2=110|y2=10|x3=110|y3=70|x4=10|y4=70|Col=0|"
                                                      u"TipoCont=5|SpesCont=0|Campitura=%1|ColCamp=0|hBrush=%2|"_s
                                                          .arg(codice)
                                                          .arg(numero));
        // The same block somewhere within one period of the patterns (8 pixels each way).
        bool trovato = false;
        for (int dy = 0; dy < 16 && !trovato; ++dy)
            for (int dx = 0; dx < 16 && !trovato; ++dx)
                trovato = Blocco(pagina, QPoint(150 + dx, 100 + dy), Lato) == atteso;
        EXPECT_TRUE(trovato) << "the sample's fill is not the page's";
    }
    d.close();
}

TEST_F(CampioniDialoghi, OgniTipoDiLineaDeiCampioniEQuelloDellaPagina)
{
    QList<std::pair<bool, int>> pagina[6];
    for (int i = 0; i < 6; ++i)
        pagina[i] = LineaSullaPagina(CodiceDelCampione(i));

    TipoSuperficie s(cls);
    TipoLinea l(cls);
    s.show();
    l.show();
    const std::pair<const char *, QWidget *const *> dialoghi[] = {{"superficie", s.picture1}, {"linea", l.picture1}};
    for (const auto &[nome, campioni] : dialoghi)
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(std::string(nome) + " / " + campioni[i]->toolTip().toStdString());
            const QImage img = Immagine(campioni[i]);
            StessoTratto(Corse(img, 2, img.width() - 3), pagina[i]);
        }

    // The line dialog's preview, 2 pixels wide (one a tenth of a millimetre).
    l.Text1->setText(u"0,2"_s);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("anteprima linea / " + l.picture1[i]->toolTip().toStdString());
        l.picture1_Click(i);
        const QImage img = Immagine(l.Picture4);
        StessoTratto(Corse(img, 0, img.width() - 1), pagina[i]);
    }
    s.close();
    l.close();
}

// Each hatch of the fill list runs in its sample as its code's hatch style runs on the sheet,
// read on the sample's own pixels: comparing the sample with the page could not see a direction
// both had wrong. "Diagonale su" (2) is the forward diagonal, its lines falling to the right as
// on the page; "Diagonale giù" (3) the backward one, rising to the right.
TEST_F(CampioniDialoghi, OgniTratteggioDelCampioneCorreNelVersoDelSuoStile)
{
    TipoSuperficie d(cls);
    RettangoloNero(d);
    ASSERT_EQ(d.List2->count(), 9);
    // Every hatch of the list (the entries before "Solido").
    for (int codice = 0; codice < d.List2->count(); ++codice) {
        if (d.List2->item(codice)->text() == u"Solido"_s)
            break;
        SCOPED_TRACE(d.List2->item(codice)->text().toStdString());
        const direzioni::TratteggioAtteso *atteso = nullptr;
        for (const direzioni::TratteggioAtteso &t : direzioni::TratteggiAttesi)
            if (t.codice == codice)
                atteso = &t;
        ASSERT_NE(atteso, nullptr) << "a hatch without its style";
        d.List2->setCurrentRow(codice);
        const QImage campione = Immagine(d.Picture2);
        const QPoint centro = d.Picture2->rect().center();
        const direzioni::Continuazioni c =
            direzioni::MisuraContinuazioni(campione, QRect(centro - QPoint(15, 15), QSize(30, 30)));
        SCOPED_TRACE(c.Testo());
        EXPECT_GT(c.inchiostro, 80);
        EXPECT_EQ(direzioni::ConfrontaTratteggio(c, *atteso), "");
    }
    d.close();
}

// Each end symbol of the dimension dialog's sample points as on the sheet, read on the sample's
// own pixels around each end of its line (left to right): ticks cross the end rising to the right,
// from (x - s, y0 + s) to (x + s, y0 - s); an arrow head's strokes leave its end towards the other
// end; a ring covers its end all round.
TEST_F(CampioniDialoghi, OgniSimboloDelCampioneHaIlSuoVerso)
{
    // Ink in the quarters up-right, up-left, down-right, down-left of the left and the right end.
    struct Verso
    {
        const char *chiave;
        std::array<bool, 4> sinistra, destra;
    };
    const Verso versi[] = {
        {"Frecce", {true, false, true, false}, {false, true, false, true}},
        {"Tacche", {true, false, false, true}, {true, false, false, true}},
        {"Anelli", {true, true, true, true}, {true, true, true, true}},
    };
    TipoQuota d(cls);
    d.CaricaSimboli(u"Frecce"_s);
    d.Text1->setText(u"2"_s);
    d.Label2->setText(u"0"_s);
    d.show();
    ASSERT_EQ(d.logicalDpiX(), 96);
    const double s = 2.5 * 2.0 * 96.0 / 25.4; // the symbol's size in the sample, pixels
    for (int i = 0; i < d.ListView1->count(); ++i) {
        const QString simbolo = d.ListView1->item(i)->data(Qt::UserRole).toString();
        SCOPED_TRACE(simbolo.toStdString());
        const Verso *atteso = nullptr;
        for (const Verso &v : versi)
            if (simbolo == QLatin1String(v.chiave))
                atteso = &v;
        ASSERT_NE(atteso, nullptr) << "a symbol without its direction";
        d.CaricaSimboli(simbolo);
        const QImage campione = Immagine(d.Picture4);
        const QRect r = d.Picture4->rect();
        const double y0 = r.height() * 0.55;
        for (const auto &[x, quarti] : {std::pair(r.width() * 0.15, atteso->sinistra), std::pair(r.width() * 0.85, atteso->destra)}) {
            const direzioni::Quarti q = direzioni::MisuraQuarti(campione, QPointF(x, y0), s, 2.5);
            SCOPED_TRACE(q.Testo());
            const int misurati[] = {q.suDestra, q.suSinistra, q.giuDestra, q.giuSinistra};
            for (int k = 0; k < 4; ++k) {
                if (quarti[k])
                    EXPECT_GE(misurati[k], 3) << "no ink in quarter " << k;
                else
                    EXPECT_EQ(misurati[k], 0) << "ink in quarter " << k;
            }
        }
    }
    d.close();
}

// Every pixel of ink of `a` in `zona` has ink of `b` within a pixel at `spostamento` from it.
int InchiostroSenzaRiscontro(const QImage &a, const QImage &b, QRect zona, QPoint spostamento)
{
    int mancanti = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x) {
            if (qGray(a.pixel(x, y)) >= 128)
                continue;
            bool riscontro = false;
            for (int dy = -1; dy <= 1 && !riscontro; ++dy)
                for (int dx = -1; dx <= 1 && !riscontro; ++dx) {
                    const QPoint q = QPoint(x + dx, y + dy) + spostamento;
                    riscontro = b.valid(q) && qGray(b.pixel(q)) < 128;
                }
            mancanti += !riscontro;
        }
    return mancanti;
}

TEST_F(CampioniDialoghi, OgniSimboloDellaQuotaEQuelloDellaPagina)
{
    TipoQuota d(cls);
    d.CaricaSimboli(u"Frecce"_s);
    d.Text1->setText(u"2"_s); // mm on the sheet; the sample shows it two and a half times as large
    d.Label2->setText(u"0"_s);
    d.show();
    const int voci = d.ListView1->count();
    ASSERT_EQ(voci, 3);
    for (int i = 0; i < voci; ++i) {
        const QString simbolo = d.ListView1->item(i)->data(Qt::UserRole).toString();
        SCOPED_TRACE(simbolo.toStdString());
        d.CaricaSimboli(simbolo);
        const QImage campione = Immagine(d.Picture4);
        const QRect r = d.Picture4->rect();
        const double y0 = r.height() * 0.55, xl = r.width() * 0.15, xr = r.width() * 0.85;
        const double s = 2.5 * 2.0 * 96.0 / 25.4; // the symbol's size in the sample, pixels
        ASSERT_EQ(d.logicalDpiX(), 96);
        // The page's line where the sample's stands, 50 pixels further, its symbol as large.
        const double mm = 25.4 / 96.0;
        const QImage pagina =
            Pagina(u"Quota"_s, u"|x1=%1|y1=%2|x2=%3|y2=%2|ColLinea=0|Simbolo=%4|DimSimbolo=5|AngoloQuota=0|"
                               u"Carattere=Arial|Altezza=10|Col=0|TipoCont=0|"_s
                                   .arg(DueDecimali((xl + 50) * mm), DueDecimali((y0 + 50) * mm),
                                        DueDecimali((xr + 50) * mm), simbolo));
        // Around the left end: its symbol and the line across it.
        const QRect zona = QRect(QPoint(int(xl - 2.5 * s), int(y0 - 2 * s)), QPoint(int(xl + 2 * s), int(y0 + 2 * s)))
                               .intersected(r.adjusted(1, 1, -1, -1));
        ASSERT_GT(zona.width(), 60);
        int inchiostro = 0;
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            for (int x = zona.left(); x <= zona.right(); ++x)
                inchiostro += qGray(campione.pixel(x, y)) < 128;
        EXPECT_GT(inchiostro, 40);
        EXPECT_EQ(InchiostroSenzaRiscontro(campione, pagina, zona, QPoint(50, 50)), 0) << "the sample has more";
        EXPECT_EQ(InchiostroSenzaRiscontro(pagina, campione, zona.translated(50, 50), QPoint(-50, -50)), 0)
            << "the page has more";
    }
    d.close();
}

// The box of the pixels darker than mid grey.
QRect Scuri(const QImage &img)
{
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Each style the font dialog gives a text (the words of the dialogs' read-out), in the text
// dialog's and the text-box dialog's example, against a "Testo" of that style on the page.
TEST_F(CampioniDialoghi, OgniStileDiTestoDegliEsempiEQuelloDellaPagina)
{
    struct Stile
    {
        const char *nome;
        bool grassetto, corsivo, barrato, sottolineato;
    };
    const Stile stili[] = {{"Normale", false, false, false, false},
                           {"Grassetto", true, false, false, false},
                           {"Corsivo", false, true, false, false},
                           {"Barrato", false, false, true, false},
                           {"Sottolineato", false, false, false, true}};
    const QString esempio = u"Esempio"_s;
    for (const Stile &st : stili) {
        BloccoCarattere c;
        c.nome = u"Arial"_s;
        c.dimensione = 28;
        c.grassetto = st.grassetto;
        c.corsivo = st.corsivo;
        c.barrato = st.barrato;
        c.sottolineato = st.sottolineato;
        const auto vero = [](bool b) { return b ? u"True"_s : u"False"_s; };
        const QImage pagina = Pagina(u"Testo"_s, u"|Testo=%1|x1=10|y1=10|Carattere=Arial|Altezza=28|Col=0|Angolo=0|"
                                                 u"Grassetto=%2|Sottolineato=%3|Barrato=%4|Corsivo=%5|Opaco=False|"
                                                 u"ColoreOpaco=0|NCar=0|"_s
                                                     .arg(esempio, vero(st.grassetto), vero(st.sottolineato),
                                                          vero(st.barrato), vero(st.corsivo)));
        const QRect suPagina = Scuri(pagina);
        ASSERT_FALSE(suPagina.isNull());

        TipoTesto t(cls);
        TipoModulo_CasellaTesto b(cls);
        t.carattere = c;
        b.carattere = c;
        t.Text1->setText(esempio);
        t.set_carattere();
        b.set_carattere();
        b.Label2->setText(esempio);
        for (QDialog *d : {static_cast<QDialog *>(&t), static_cast<QDialog *>(&b)}) {
            d->resize(900, d->sizeHint().height());
            d->show();
        }
        const std::pair<const char *, QLabel *> esempi[] = {{"testo", t.Label2}, {"casella di testo", b.Label2}};
        for (const auto &[nome, etichetta] : esempi) {
            SCOPED_TRACE(std::string(nome) + " / " + st.nome);
            ASSERT_EQ(etichetta->text(), esempio);
            const QImage campione = Immagine(etichetta);
            const QRect nelCampione = Scuri(campione);
            ASSERT_FALSE(nelCampione.isNull());
            // Not cut by the example's box.
            EXPECT_GT(nelCampione.left(), 0);
            EXPECT_LT(nelCampione.right(), campione.width() - 1);
            EXPECT_EQ(nelCampione.size(), suPagina.size());
            const QPoint da = suPagina.topLeft() - nelCampione.topLeft();
            EXPECT_EQ(InchiostroSenzaRiscontro(campione, pagina, nelCampione, da), 0) << "the sample has more";
            EXPECT_EQ(InchiostroSenzaRiscontro(pagina, campione, suPagina, -da), 0) << "the page has more";
        }
        t.close();
        b.close();
    }
}

// A symbol's size of 0 or below is drawn as a size of 1, on the page and in the dimension dialog's
// sample alike; at the box's upper limit the lines across the ends cross the whole sample, as they
// cross the whole page.
TEST_F(CampioniDialoghi, LaQuotaConSimboloAZeroONegativoEComeLaPagina)
{
    const auto pagina = [this](const QString &simbolo, const QString &dim) {
        return Pagina(u"Quota"_s, u"|x1=20|y1=40|x2=100|y2=40|ColLinea=0|Simbolo=%1|DimSimbolo=%2|AngoloQuota=0|"
                                  u"Carattere=Arial|Altezza=10|Col=0|TipoCont=0|"_s.arg(simbolo, dim));
    };
    // Ink in column x (or the one beside it) at row y.
    const auto inchiostroA = [](const QImage &img, double x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            if (img.valid(int(x) + dx, y) && qGray(img.pixel(int(x) + dx, y)) < 128)
                return true;
        return false;
    };
    TipoQuota d(cls);
    d.CaricaSimboli(u"Frecce"_s);
    d.Label2->setText(u"0"_s);
    d.show();
    for (const char *chiave : {"Frecce", "Tacche", "Anelli"}) {
        const QString simbolo = QString::fromLatin1(chiave);
        SCOPED_TRACE(chiave);
        d.CaricaSimboli(simbolo);
        d.Text1->setText(u"1"_s);
        const QImage campioneUno = Immagine(d.Picture4);
        const QImage paginaUna = pagina(simbolo, u"1"_s);
        const QRect r = d.Picture4->rect();
        const double y0 = r.height() * 0.55, xl = r.width() * 0.15;
        // At 1 the line across the left end reaches 1,5 sizes (2,5 mm a size in the sample) above
        // the line: the sample shows its symbols.
        EXPECT_TRUE(inchiostroA(campioneUno, xl, int(y0 - 1.5 * 2.5 * 96.0 / 25.4) + 2));
        for (const char *valore : {"0", "-0,5", "-1", "-100000"}) {
            SCOPED_TRACE(valore);
            d.Text1->setText(QString::fromLatin1(valore));
            EXPECT_TRUE(Immagine(d.Picture4) == campioneUno) << "the sample";
            EXPECT_TRUE(pagina(simbolo, QString::fromLatin1(valore)) == paginaUna) << "the page";
        }
        d.Text1->setText(u"100000"_s);
        const QImage campione = Immagine(d.Picture4);
        EXPECT_TRUE(inchiostroA(campione, xl, 1) && inchiostroA(campione, xl, r.height() - 2)) << "the sample";
        const QImage paginaAlLimite = pagina(simbolo, u"100000"_s);
        const double x1 = 20.0 * 96.0 / 25.4;
        EXPECT_TRUE(inchiostroA(paginaAlLimite, x1, 0) && inchiostroA(paginaAlLimite, x1, paginaAlLimite.height() - 1))
            << "the page";
    }
    d.close();
}

} // namespace
