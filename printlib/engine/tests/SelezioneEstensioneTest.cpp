// An anchored object (a text, an extended text, a field, a barcode, a picture, a text box) is
// picked and caught by windows by what it draws: every line of an extended text, a turned
// text as turned. What is drawn is read back from the drawing itself, opaque on black.
#include "EstraiValore.h"
#include "LetturaStampa.h"
#include "SelezioneOggetti.h"
#include "DispatchComandi.h"

#include <QImage>

#include <gtest/gtest.h>


using namespace lettura;

namespace {

// The kinds of the library that are no anchored object: found by their points (shapes and
// dimension lines), the page break and the page's grid and arrays, and the form controls
// that draw nothing.
bool NonAncorato(const QString &tipo)
{
    static const QStringList n{QStringLiteral("Linea"),
                               QStringLiteral("Polilinea"),
                               QStringLiteral("Cerchio"),
                               QStringLiteral("Arco"),
                               QStringLiteral("Superficie"),
                               QStringLiteral("Rettangolo"),
                               QStringLiteral("Quota"),
                               QStringLiteral("New Page"),
                               QStringLiteral("Impostazioni Righe"),
                               QStringLiteral("Array Etichette"),
                               QStringLiteral("CheckBox"),
                               QStringLiteral("RadioButton")};
    return n.contains(tipo);
}

// Black on black: what a text draws is its whole opaque cell.
const QString Stile = QStringLiteral("Carattere=DejaVu Sans|Altezza=12|Col=0|Angolo=0|Grassetto=False|"
                                     "Sottolineato=False|Barrato=False|Corsivo=False|Opaco=True|ColoreOpaco=0|");

// The samples of a kind, drawn inside 30-120 mm; %1 is a black picture file. Empty for a
// kind without a sample, which fails the test.
QStringList Campioni(const QString &tipo)
{
    if (tipo == QLatin1String("Testo"))
        return {QStringLiteral("|Testo=Prova|x1=30|y1=40|") + Stile,
                // Turned a quarter: it reads upwards from its anchor.
                QStringLiteral("|Testo=Verticale|x1=40|y1=110|")
                    + QString(Stile).replace(QStringLiteral("Angolo=0"), QStringLiteral("Angolo=90"))};
    if (tipo == QLatin1String("Testo Esteso"))
        // Three lines of twelve characters at most, the last one short; then an empty first
        // line and blanks at the ends of the lines.
        return {QStringLiteral("|Testo=Tavola di solaio in acciaio|x1=30|y1=40|") + Stile
                    + QStringLiteral("Interlinea=6|NCar=12|"),
                QStringLiteral("|Testo=\r\n  Prima riga   \r\n Solaio|x1=35|y1=30|") + Stile
                    + QStringLiteral("Interlinea=5|NCar=15|")};
    if (tipo == QLatin1String("Data Stampa") || tipo == QLatin1String("Titolo Documento"))
        return {QStringLiteral("|Testo=15/12/2026|x1=30|y1=40|Formato=dd/mm/yyyy|") + Stile};
    if (tipo.startsWith(QLatin1String("Campo Colonna")))
        return {QStringLiteral("|Campo=Prezzo|x1=30|x2=90|Y=40|") + Stile + QStringLiteral("DX=3|NCar=10|")};
    if (tipo.startsWith(QLatin1String("Campo")))
        return {QStringLiteral("|Campo=RagioneSociale|x1=30|y1=40|") + Stile + QStringLiteral("NCar=16|")};
    if (tipo.startsWith(QLatin1String("Riepilogo")))
        return {QStringLiteral("|IVA=22|x1=30|y1=40|") + Stile + QStringLiteral("NCar=14|")};
    if (tipo == QLatin1String("Rigo DDTMac"))
        return {QStringLiteral("|Rigo=Lotto|NCar=12|x1=30|y1=40|") + Stile,
                QStringLiteral("|Rigo=Peso_MSU|NCar=20|x1=30|y1=40|") + Stile};
    if (tipo == QLatin1String("IdCarcassa"))
        return {QStringLiteral("|NCaratteri=(3,8)|x1=30|y1=40|") + Stile + QStringLiteral("NCar=0|")};
    if (tipo == QLatin1String("Codice a Barre"))
        return {QStringLiteral("|TipoCodice=EAN13|Campo=400638133393|x1=30|y1=40|Carattere=Barre EAN|Altezza=36|"
                               "Col=0|Angolo=0|")};
    if (tipo == QLatin1String("Immagine"))
        return {QStringLiteral("|x1=30|y1=40|L=45|H=25|Percorso=%1|Angolo=0|")};
    if (tipo == QLatin1String("Immagine Prodotto"))
        return {QStringLiteral("|N=1|x1=30|y1=40|L=40|H=30|Angolo=0|")};
    if (tipo == QLatin1String("Casella di Testo"))
        return {QStringLiteral("|Tabella=Clienti|Campo=Nome|Valore=|x1=30|y1=40|L=50|H=12|Angolo=0|NCar=30|") + Stile
                + QStringLiteral("Allineamento=Sinistra|")};
    return {};
}

constexpr int Dpi = 150;

class SelezioneEstensione : public ProvaStampa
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

// A page holding the one object, unselected.
ClsPagina Pagina(const QString &tipo, const QString &s)
{
    ClsPagina p;
    p.Comandi.append(ClsComandi(tipo, s));
    return p;
}

TEST_F(SelezioneEstensione, SceltoDaCioCheDisegna)
{
    // Each sample alone on a page, printed, read back.
    QList<std::pair<QString, QString>> righe, comandi;
    for (const QString &tipo : NomiComandi()) {
        if (NonAncorato(tipo))
            continue;
        SCOPED_TRACE(tipo.toStdString());
        const QStringList campioni = Campioni(tipo);
        ASSERT_FALSE(campioni.isEmpty()) << "no sample for this kind";
        for (QString s : campioni) {
            if (tipo == QLatin1String("Immagine"))
                s = s.arg(immagine);
            if (!righe.isEmpty())
                comandi.append({QStringLiteral("New Page"), QString()});
            comandi.append({tipo, s});
            righe.append({tipo, s});
        }
    }
    Registra(comandi);
    ASSERT_TRUE(StampaPagine(cls, 1, qint32(righe.size())));
    const QList<QImage> pagine = PagineComeBitmap(pdf, dir.filePath(QStringLiteral("pagina")), Dpi);
    ASSERT_EQ(pagine.size(), righe.size());
    // The printer's shift, the same on every page: its offsets plus one millimetre.
    const QPointF spostamento(1.0, 1.0);

    for (qsizetype i = 0; i < righe.size(); ++i) {
        const auto &[tipo, s] = righe.at(i);
        SCOPED_TRACE(tipo.toStdString());
        SCOPED_TRACE(s.toStdString());
        const QRectF e = InchiostroMm(pagine.at(i), Dpi).translated(-spostamento);
        ASSERT_FALSE(e.isEmpty());
        {
            // Inside, 0.8 mm from each corner of what is drawn, and 1.5 mm beyond each side
            // (a pick circle of 0.3 mm): a pixel of the drawing read back is a quarter of a mm.
            const double d = 0.8, fuori = 1.5;
            const QPointF c = e.center();
            const struct
            {
                const char *nota;
                QPointF p;
                bool preso;
            } clic[] = {
                {"near the top-left corner", e.topLeft() + QPointF(d, d), true},
                {"near the top-right corner", e.topRight() + QPointF(-d, d), true},
                {"near the bottom-left corner", e.bottomLeft() + QPointF(d, -d), true},
                {"near the bottom-right corner", e.bottomRight() + QPointF(-d, -d), true},
                {"left of it", QPointF(e.left() - fuori, c.y()), false},
                {"right of it", QPointF(e.right() + fuori, c.y()), false},
                {"right of it, level with its top", QPointF(e.right() + fuori, e.top() + d), false},
                {"above it", QPointF(c.x(), e.top() - fuori), false},
                {"below it", QPointF(c.x(), e.bottom() + fuori), false},
            };
            for (const auto &k : clic) {
                SCOPED_TRACE(k.nota);
                ClsPagina p = Pagina(tipo, s);
                EXPECT_EQ(SelezionaOggetto(p, float(k.p.x()), float(k.p.y()), 0.3f, MisuraTestoCarta), k.preso ? 1 : 0)
                    << "drawn " << e.left() << ", " << e.top() << " - " << e.right() << ", " << e.bottom();
            }
            // Windows: around what is drawn, and beside it on each side.
            const QRectF intorno = e.adjusted(-fuori, -fuori, fuori, fuori);
            const struct
            {
                const char *nota;
                QRectF w;
                bool preso;
            } finestre[] = {
                {"around it", intorno, true},
                {"beside it, right", QRectF(QPointF(e.right() + fuori, e.top() - 20), QSizeF(60, e.height() + 40)),
                 false},
                {"beside it, below", QRectF(QPointF(e.left() - 20, e.bottom() + fuori), QSizeF(e.width() + 40, 40)),
                 false},
                {"beside it, left", QRectF(QPointF(e.left() - 25, e.top() - 20), QSizeF(25 - fuori, e.height() + 40)),
                 false},
                {"beside it, above", QRectF(QPointF(e.left() - 20, e.top() - 25), QSizeF(e.width() + 40, 25 - fuori)),
                 false},
            };
            for (const auto &f : finestre) {
                SCOPED_TRACE(f.nota);
                const QRectF &w = f.w;
                ClsPagina intero = Pagina(tipo, s), incrocio = Pagina(tipo, s);
                // Corners given in the order a drag from bottom-right gives them.
                EXPECT_EQ(SelezionaFinestra(intero, float(w.right()), float(w.bottom()), float(w.left()),
                                            float(w.top()), MisuraTestoCarta),
                          f.preso ? 1 : 0)
                    << "drawn " << e.left() << ", " << e.top() << " - " << e.right() << ", " << e.bottom();
                EXPECT_EQ(SelezionaIntersezione(incrocio, float(w.left()), float(w.top()), float(w.right()),
                                                float(w.bottom()), MisuraTestoCarta),
                          f.preso ? 1 : 0)
                    << "drawn " << e.left() << ", " << e.top() << " - " << e.right() << ", " << e.bottom();
            }
        }
    }
    EXPECT_GE(righe.size(), 12);
}

} // namespace
