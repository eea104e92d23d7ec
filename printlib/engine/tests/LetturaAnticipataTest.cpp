// A page whose commands are read ahead, each string walked once, is the page its renderers draw
// from the strings themselves: the same pixels at every zoom, the same boxes, the same verdict on
// the page, the same work and the same characters read, and the same count before drawing, for
// every kind read ahead. A command that does not read whole, or holds a value beyond its limits,
// is drawn and reported by its renderer.
#include "DispatchComandi.h"
#include "LavoroPagina.h"
#include "LetturaStampa.h"
#include "PaginaCompilata.h"
#include "RendererDalleStringhe.h"

#include <gtest/gtest.h>

#include <map>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

const QString Stile = u"Carattere=DejaVu Sans|Altezza=9|Col=255|Angolo=0|Grassetto=False|Sottolineato=False|"
                      u"Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|"_s;

// The commands of each kind, ordinary and unusual: values missing, white written either way,
// booleans in words, a key twice, a last field left open, a value that does not read, a value
// beyond its limits, and what only that kind reads.
const std::map<QString, QStringList> &Casi()
{
    static const std::map<QString, QStringList> casi = {
        {u"Linea"_s,
         {u"|x1=10|y1=20|x2=80,5|y2=40|Col=255|TipoCont=2|SpesCont=0,5|"_s,
          u"|x1=10|y1=20|x2=80|y2=20|Col=16777215|TipoCont=0|SpesCont=3|"_s,
          u"|x1=10|y1=20|x2=80|y2=20|Col=16.711.680|"_s, u"|x1=-5|y1=30|x2=90|y2=30|x2=20|Col=0|"_s,
          u"|x1=10|y1=50|x2=60|y2=55|Col=0|SpesCont=0,4"_s, u"|x1=abc|y1=20|x2=80|y2=20|Col=0|"_s,
          u"|x1=10|y1=20|x2=999999|y2=20|Col=0|"_s, u"|x1=10|y1=20|x2=80|y2=20|Col=0|NX=99999|"_s}},
        {u"Polilinea"_s,
         {u"|nVert=4|x1=10|y1=10|x2=50|y2=10|x3=50|y3=40|x4=10|y4=40|Col=255|TipoCont=1|SpesCont=0,3|"_s,
          u"|nVert=6|x1=10|y1=10|x3=50|y3=40|x4=10|y4=40|Col=0|"_s, u"|nVert=0|x1=10|y1=10|Col=0|"_s,
          u"|nVert=40000|x1=10|y1=10|x2=20|y2=20|Col=0|"_s, u"|nVert=3|x1=10|y1=10|x2=20|y2=x|x3=5|y3=5|Col=0|"_s,
          u"|nVert=2|x1=10|y1=10|x2=20|y2=999999|Col=0|"_s}},
        {u"Superficie"_s,
         {u"|nVert=3|x1=10|y1=10|x2=60|y2=15|x3=30|y3=50|Col=0|Campitura=6|ColCamp=12632256|"_s,
          u"|nVert=3|x1=10|y1=10|x2=60|y2=15|x3=30|y3=50|Col=255|Campitura=-1|ColCamp=65280|"_s,
          u"|nVert=4|x1=10|y1=10|x2=60|y2=10|x3=60|y3=50|x4=10|y4=50|Campitura=3|ColCamp=16777215|"_s,
          u"|nVert=3|x1=10|y1=10|x2=60|y2=15|x3=30|y3=50|Campitura=8|ColCamp=0|hBrush=42|"_s,
          u"|nVert=3|x1=10|y1=10|x2=60|y2=15|x3=30|y3=50|Campitura=65544|"_s,
          u"|nVert=3|x1=10|y1=10|x2=60|y2=15|x3=30|y3=50|Campitura=uno|"_s}},
        {u"Rettangolo"_s,
         {u"|x1=10|y1=10|x2=70|y2=10|x3=70|y3=40|x4=10|y4=40|Col=0|Campitura=6|ColCamp=255|"_s,
          u"|x1=10|y1=10|x2=70|y2=10|x3=70|y3=40|x4=10|y4=40|Col=16777215|Campitura=2|ColCamp=16777215|"_s,
          u"|x1=10|y1=10|x3=70|y3=40|Campitura=-1|"_s,
          u"|x1=10|y1=10|x2=70|y2=10|x3=70|y3=40|x4=10|y4=40|Campitura=8|hBrush=7|"_s,
          u"|x1=10|y1=10|x2=70|y2=10|x3=70|y3=40|x4=10|y4=40|ColCamp=rosso|"_s}},
        {u"Cerchio"_s,
         {u"|x1=40|y1=40|x2=55|y2=45|Col=255|Campitura=7|ColCamp=255|TipoCont=3|SpesCont=0,6|"_s,
          u"|x1=40|y1=40|x2=40|y2=40|Col=0|"_s, u"|x1=40|y1=40|x2=55|y2=45|Campitura=8|hBrush=3|"_s,
          u"|x1=40|y1=40|x2=55|y2=45|Campitura=-1|ColCamp=16.711.680|"_s,
          u"|x1=40|y1=40|x2=55|y2=45|SpesCont=mezzo|"_s}},
        {u"Testo"_s,
         {u"|Testo=Trave IPE 200 - verifica|x1=10|y1=20|"_s + Stile + u"NCar=0|"_s,
          u"|Testo=Spaziato|x1=10|y1=20|"_s + Stile + u"SpaceCar=2,5|NCar=0|"_s,
          u"|Testo=Opaco   |x1=10|y1=20|Carattere=DejaVu Serif|Altezza=14|Col=0|Angolo=30|Grassetto=Vero|"
          u"Sottolineato=True|Barrato=Falso|Corsivo=1|Opaco=True|ColoreOpaco=65535|NCar=0|"_s,
          u"|Testo=Tagliato|x1=10|y1=20|"_s + Stile + u"NCar=3|"_s,
          u"|Testo=Nessuna altezza|x1=10|y1=20|Carattere=DejaVu Sans|Altezza=0|Angolo=x|"_s,
          u"|Testo=   |x1=10|y1=20|"_s + Stile,
          u"|Testo=590123412345|x1=10|y1=20|Carattere=Barre EAN|Altezza=20|Col=0|"_s,
          u"|Testo=Angolo|x1=10|y1=20|Carattere=DejaVu Sans|Altezza=9|Angolo=trenta|"_s,
          u"|Testo=Oltre|x1=10|y1=20|"_s + Stile + u"NCar=40000|"_s, u"|x1=10|y1=20|"_s + Stile}},
        {u"Quota"_s,
         {u"|Quota= 15,00 |x1=10|y1=40|x2=70|y2=40|Altezza=8|AngoloQuota=0|Carattere=DejaVu Sans|"_s
              u"Simbolo=Frecce|DimSimbolo=2|ColLinea=255|Col=0|TipoCont=1|"_s,
          u"|Quota=3,5|x1=10|y1=40|x2=40|y2=80|Altezza=10|AngoloQuota=15|Carattere=DejaVu Serif|Simbolo=Anelli|"
          u"DimSimbolo=0|ColLinea=16777215|Col=16777215|"_s,
          u"|Quota=|x1=10|y1=40|x2=70|y2=40|Simbolo=Tacche|Carattere=DejaVu Sans|Altezza=8|"_s,
          u"|Quota=7|x1=10|y1=40|x2=70|y2=40|Simbolo=Frecce|Carattere=DejaVu Sans|Altezza=otto|"_s,
          u"|Quota=7|x1=10|y1=40|x2=70|y2=40|DimSimbolo=999999|Carattere=DejaVu Sans|Altezza=8|"_s}},
        {u"Testo Esteso"_s,
         {u"|Testo=Nota sulla trave\r\nseconda riga|x1=10|y1=20|x2=90|Interlinea=4,5|NCar=40|"_s + Stile,
          u"|Testo=una nota lunga che va a capo su molte righe una dopo l'altra|x1=10|y1=20|Interlinea=5|"
          u"NCar=12|"_s + Stile + u"SpaceCar=1|"_s,
          u"|Testo=righe fino in fondo al foglio e oltre la sua fine, una dopo l'altra, "
          u"parola per parola|x1=10|y1=270|Interlinea=9|NCar=8|"_s + Stile,
          u"|Testo=senza carattere|x1=10|y1=20|Interlinea=5|NCar=40|Altezza=9|"_s,
          u"|Testo=altezza prima del carattere|x1=10|y1=20|Altezza=9|Interlinea=5|NCar=10|Carattere=DejaVu Sans|"
          u"Col=0|"_s,
          u"|Testo=due altezze|x1=10|y1=20|Interlinea=5|NCar=5|"_s + Stile + u"Altezza=14|"_s,
          u"|Testo=nessuna riga|x1=10|y1=20|Interlinea=5|NCar=0|"_s + Stile,
          u"|Testo=interlinea|x1=10|y1=20|Interlinea=molta|NCar=5|"_s + Stile,
          u"|Testo=righe oltre i limiti|x1=10|y1=99990|Interlinea=9|NCar=4|"_s + Stile,
          u"|Testo=stile illeggibile|x1=10|y1=20|Interlinea=5|NCar=5|Carattere=DejaVu Sans|Altezza=9|Col=blu|"_s}},
    };
    return casi;
}

// What a page drawing gives: its pixels, its boxes, its verdict, its work and its reading.
struct Esito
{
    QImage immagine;
    QStringList messaggi;
    bool finita = false;
    qint64 speso = 0, letti = 0, contati = 0;
};

void Uguali(const Esito &a, const Esito &b)
{
    EXPECT_TRUE(a.immagine == b.immagine);
    EXPECT_EQ(a.messaggi, b.messaggi);
    EXPECT_EQ(a.finita, b.finita);
    EXPECT_EQ(a.speso, b.speso);
    EXPECT_EQ(a.letti, b.letti);
    EXPECT_EQ(a.contati, b.contati);
}

class LetturaAnticipata : public ProvaStampa
{
protected:
    Esito Pagina(const QList<ClsComandi> &comandi, double scala)
    {
        cls.dati().Pagina(1).Comandi = comandi;
        cls.dati().erroriMostrati.clear();
        prompts.messaggi.clear();
        Esito e;
        BilancioLavoro bilancio(LavoroPaginaMassimo);
        const qint64 prima = CaratteriLetti();
        QImage img(int(std::lround(794 * scala)), int(std::lround(1123 * scala)), QImage::Format_RGB32);
        img.fill(Qt::white);
        cls.dati().scalaPagina = scala;
        cls.dati().ImpostaUscita(&img);
        e.finita = VisualizzaPaginaAnteprima(cls, 1);
        cls.dati().UscitaSuStampante();
        e.immagine = img;
        e.contati = CaratteriLetti() - prima;
        e.speso = bilancio.speso();
        e.letti = bilancio.letti();
        for (const auto &m : prompts.messaggi)
            e.messaggi << m.testo;
        return e;
    }
};

TEST_F(LetturaAnticipata, OgniTipoDisegnaComeIlSuoRenderer)
{
    Registra({{u"Linea"_s, u"|x1=1|y1=1|x2=2|y2=2|"_s}});
    // Every kind read ahead has its cases, and only those kinds.
    QStringList tipi = TipiLettiPrima();
    tipi.sort();
    QStringList conCasi;
    for (const auto &[tipo, stringhe] : Casi())
        conCasi << tipo;
    conCasi.sort();
    EXPECT_EQ(tipi, conCasi);
    // A text drawn before each command: what it leaves in the painter does not reach the next.
    const ClsComandi primo(u"Testo"_s, u"|Testo=prima|x1=5|y1=5|"_s + Stile + u"Angolo=45|"_s);
    for (const auto &[tipo, stringhe] : Casi()) {
        for (const QString &s : stringhe) {
            SCOPED_TRACE((tipo + u": "_s + s).toStdString());
            const QList<ClsComandi> comandi = {primo, ClsComandi(tipo, s)};
            // The count before drawing, where the command was read ahead.
            const PaginaCompilata letta(cls, comandi);
            for (qsizetype k = 0; k < comandi.size(); ++k)
                if (letta.Elementi().at(k) >= 0) {
                    EXPECT_EQ(letta.Elementi().at(k), ElementiOggetto(comandi.at(k).NomeComando, comandi.at(k).StringaComando));
                }
            for (const double scala : {1.0, 1.73}) {
                SCOPED_TRACE(scala);
                const Esito anticipata = Pagina(comandi, scala);
                Esito dalleStringhe;
                {
                    const RendererDalleStringhe renderer;
                    RendererDalleStringhe::chiamate().clear();
                    dalleStringhe = Pagina(comandi, scala);
                    // A renderer put in place of a kind's own draws every command of that kind.
                    EXPECT_EQ(RendererDalleStringhe::chiamate()[tipo], tipo == primo.NomeComando ? 2 : 1);
                }
                Uguali(anticipata, dalleStringhe);
            }
        }
    }
}

// A page of many commands is read by several threads at once: it draws, tells, spends and reads
// as its renderers do, whatever thread read which command and however many times it holds a
// string, and it counts as they count.
TEST_F(LetturaAnticipata, UnaPaginaGrandeLettaInParallelo)
{
    Registra({{u"Linea"_s, u"|x1=1|y1=1|x2=2|y2=2|"_s}});
    // The cases that leave the page going (an error of a command that stops the page stops it
    // alike either way, and what the rest of it would have read is not read): each many times,
    // copies sharing their strings, as a page pasted over and over holds them.
    QList<ClsComandi> casi;
    for (const auto &[tipo, stringhe] : Casi())
        for (const QString &s : stringhe) {
            const RendererDalleStringhe renderer;
            if (Pagina({ClsComandi(tipo, s)}, 1.0).finita)
                casi.append(ClsComandi(tipo, s));
        }
    ASSERT_GT(casi.size(), 30);
    // Each case over and over, each time a string of its own (a key no renderer reads makes it
    // another), and after them the same strings again, copies of the first ones.
    QList<ClsComandi> comandi;
    for (int volta = 0; comandi.size() < 1500; ++volta)
        for (const ClsComandi &c : casi)
            comandi.append(ClsComandi(c.NomeComando, c.StringaComando + u"Nota=%1|"_s.arg(volta)));
    comandi += comandi.mid(0, 300);
    const PaginaCompilata letta(cls, comandi);
    qsizetype lette = 0;
    for (qsizetype k = 0; k < comandi.size(); ++k)
        if (letta.Elementi().at(k) >= 0) {
            ++lette;
            EXPECT_EQ(letta.Elementi().at(k), ElementiOggetto(comandi.at(k).NomeComando, comandi.at(k).StringaComando))
                << comandi.at(k).StringaComando.toStdString();
        }
    EXPECT_GT(lette, comandi.size() / 2);
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        const Esito anticipata = Pagina(comandi, 1.0);
        Esito dalleStringhe;
        {
            const RendererDalleStringhe renderer;
            dalleStringhe = Pagina(comandi, 1.0);
        }
        Uguali(anticipata, dalleStringhe);
    }
}

} // namespace
