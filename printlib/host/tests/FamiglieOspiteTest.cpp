// Which entry of the public class moves which kind: each of the eight editing entries moves
// the kinds of its own family and leaves every other kind where it is, for the library's kinds
// and for the kinds this host registers. The pairing is written here as the families are
// documented for the host, not read from the library's table. And the host's product picture
// drawn in the box its string gives.
#include "FinestraDiProva.h"
#include "TipiModelloOspite.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QImage>

#include <gtest/gtest.h>

#include <climits>

#include <functional>
#include <map>

namespace {

using Entrata = void (clsModStampa::*)(QString &, const PuntiModifica &);

struct Famiglia
{
    const char *nome;
    Entrata entrata;
    QStringList tipi; // the kinds it moves
};

// The host's kinds that are no kind of the library, each a model object; "Casella di Testo",
// which the host registers too, stays with the text boxes.
QStringList ModelliDellOspite()
{
    return {QStringLiteral("Campo Cliente"),   QStringLiteral("Campo Documento"),
            QStringLiteral("Titolo Documento"), QStringLiteral("Data Stampa"),
            QStringLiteral("Campo Colonna"),    QStringLiteral("Impostazioni Righe"),
            QStringLiteral("Riepilogo Imponibile IVA"), QStringLiteral("Riepilogo Imposta x AliquotaIVA"),
            QStringLiteral("Codice a Barre"),   QStringLiteral("IdCarcassa"),
            QStringLiteral("Immagine Prodotto"), QStringLiteral("Array Etichette")};
}

const QList<Famiglia> &Famiglie()
{
    static const QList<Famiglia> f = {
        {"superfici", &clsModStampa::eseguiComandoModifica_su_SupRetCerch,
         {QStringLiteral("Superficie"), QStringLiteral("Cerchio"), QStringLiteral("Rettangolo")}},
        {"linee e archi", &clsModStampa::eseguiComandoModifica_su_PolArcLin,
         {QStringLiteral("Polilinea"), QStringLiteral("Arco"), QStringLiteral("Linea")}},
        {"testi", &clsModStampa::eseguiComandoModifica_su_Testi, {QStringLiteral("Testo")}},
        {"testi estesi", &clsModStampa::eseguiComandoModifica_su_TestiEstesi, {QStringLiteral("Testo Esteso")}},
        {"immagini", &clsModStampa::eseguiComandoModifica_su_Immagini, {QStringLiteral("Immagine")}},
        {"quote", &clsModStampa::eseguiComandoModifica_su_Quote, {QStringLiteral("Quota")}},
        {"caselle di testo", &clsModStampa::eseguiComandoModifica_su_CaselleTesto,
         {QStringLiteral("Casella di Testo")}},
        {"oggetti del modello", &clsModStampa::eseguiComandoModifica_su_ObjModel, ModelliDellOspite()},
    };
    return f;
}

// Every point key of every kind, an anchor, a column field's Y.
const QString Stringa =
    QStringLiteral("|nVert=4|x1=10,000|y1=20,000|x2=30,000|y2=20,000|x3=30,000|y3=40,000|x4=10,000|y4=40,000|"
                   "Y=50,000|Angolo=0,000|L=10|H=5|Carattere=DejaVu Sans|Altezza=10|Col=0|Testo=abc|Campo=Nome|");

class FamiglieOspite : public testing::Test
{
protected:
    void SetUp() override
    {
        Prompts::setInstance(&prompts);
        PaginaVuotaInAnteprima(cls, finestra);
        RegistraTipiModelloOspite(cls);
    }
    void TearDown() override
    {
        cls.dati().finestra = nullptr;
        Prompts::setInstance(nullptr);
    }
    ScriptedPrompts prompts;
    FinestraDiProva finestra;
    clsModStampa cls;
};

// Every kind of the library and of the host, selected alone on the page, moved by each entry:
// moved by the entry of its family, left as it is by every other.
TEST_F(FamiglieOspite, OgniTipoMossoSoloDallaSuaEntrata)
{
    QStringList tipi;
    for (const Famiglia &f : Famiglie())
        tipi << f.tipi;
    // The host's own list: a kind it registers without a family here fails below.
    for (const QString &t : TipiModelloOspite())
        if (!tipi.contains(t.trimmed()))
            ADD_FAILURE() << "a kind of the host with no family in this table: " << t.toStdString();
    for (const QString &tipo : tipi) {
        for (const Famiglia &f : Famiglie()) {
            SCOPED_TRACE(tipo.toStdString() + " / " + f.nome);
            ClsPagina &pagina = cls.dati().Pagina(1);
            pagina.Comandi.clear();
            ClsComandi c(tipo, Stringa);
            c.StatoComando = QStringLiteral("Selezionato");
            pagina.Comandi.append(c);
            QString verbo = QStringLiteral("Sposta");
            (cls.*f.entrata)(verbo, PuntiModifica{0, 0, 5, 7});
            ASSERT_EQ(pagina.Comandi.size(), 1);
            const bool mosso = pagina.Comandi.first().StringaComando != Stringa;
            EXPECT_EQ(mosso, f.tipi.contains(tipo));
        }
    }
}

// The product picture fills the box of its string, L wide and H high: a box wider than high
// and one higher than wide, so that width and height taken the other way round show.
TEST_F(FamiglieOspite, ImmagineProdottoNelRiquadroDellaStringa)
{
    RegistraImmaginiProdotto();
    const struct
    {
        double x, y, l, h;
    } casi[] = {{10, 10, 60, 40}, {20, 15, 30, 70}};
    for (const auto &c : casi) {
        SCOPED_TRACE(std::to_string(c.l) + " x " + std::to_string(c.h));
        QImage img(500, 500, QImage::Format_RGB32);
        img.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        QString tipo = QStringLiteral("Immagine Prodotto");
        QString s = QStringLiteral("|x1=%1|y1=%2|L=%3|H=%4|N=1|").arg(c.x).arg(c.y).arg(c.l).arg(c.h);
        cls.Pic_VisualizzaOggetto(tipo, s, true);
        cls.dati().UscitaSuStampante();
        int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255))
                    x0 = qMin(x0, x), y0 = qMin(y0, y), x1 = qMax(x1, x), y1 = qMax(y1, y);
        ASSERT_GE(x1, 0);
        const double k = 96 / 25.4; // pixels per mm
        EXPECT_NEAR(x0 / k, c.x, 0.5);
        EXPECT_NEAR(y0 / k, c.y, 0.5);
        EXPECT_NEAR((x1 + 1) / k, c.x + c.l, 0.5);
        EXPECT_NEAR((y1 + 1) / k, c.y + c.h, 0.5);
    }
}

} // namespace
