// Counts and measures beyond their limits, through every way a command string comes in: the
// file reader, the paste and a host's calls of the drawing members. Refused with a message
// that names the key, neither stored nor drawn, and never allocated or repeated.
#include "AmbienteTest.h"
#include "EstraiValore.h"
#include "FileModello.h"
#include "LetturaStampa.h"
#include "LimitiValori.h"
#include "RenderFormeDiProva.h"
#include "SelezioneOggetti.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace lettura;
using namespace Qt::StringLiterals;
using ProvaRenderForme::Riquadro;

namespace {

class LimitiValori : public ProvaStampa
{
};

struct Caso
{
    const char *tipo;
    const char *specifica;
    const char *primaRiga; // the member's report; empty: within the limits, drawn
    const char *fuori;     // the key and value the report names
};

const Caso Casi[] = {
    // a placeholder of 10^18 characters: std::bad_alloc before the limit
    {"Campo Cliente", "|Campo=Nome|x1=10|y1=10|Altezza=10|NCar=1000000000000000000|",
     "Errore nella Stampa del Campo Nome", "NCar=1000000000000000000"},
    // 2 GiB of placeholder
    {"Campo Cliente", "|Campo=Nome|x1=10|y1=10|Altezza=10|NCar=1000000000|", "Errore nella Stampa del Campo Nome",
     "NCar=1000000000"},
    {"Riepilogo Imponibile IVA", "|IVA=22|x1=10|y1=10|Altezza=10|NCar=-40000|", "Errore nella Stampa del Riepilogo IVA",
     "NCar=-40000"},
    // every object of the page drawn 6 442 450 941 times
    {"Array Etichette", "|NX=3|DX=70|NY=2147483647|DY=37|", "Errore nella Stampa degli Oggetti Array", "NY=2147483647"},
    {"Impostazioni Righe", "|NRighexPagina=999999|Altezza=5|",
     "Errore nella Stampa delle Linee del Corpo del Documento", "NRighexPagina=999999"},
    {"Polilinea", "|nVert=32768|x1=10|y1=10|x2=50|y2=50|", "Errore nella Stampa della Polilinea.", "nVert=32768"},
    {"Superficie", "|nVert=40000|x1=10|y1=10|x2=50|y2=50|", "Errore nella Stampa della Superficie.", "nVert=40000"},
    {"Testo", "|Testo=abc|x1=10|y1=10|Altezza=10|NCar=1e12|", "Errore nella Stampa del Testo.", "NCar=1e12"},
    {"Casella di Testo", "|Valore=abc|x1=10|y1=10|L=40|H=8|Altezza=10|NCar=99999999999|",
     "Errore nella Stampa della Casella di Testo.", "NCar=99999999999"},
    {"Immagine Prodotto", "|x1=10|y1=10|L=40|H=30|N=32768|", "Errore nella Stampa dell'Immagine.", "N=32768"},
    // the largest counts are drawn
    {"Polilinea", "|nVert=32767|x1=10|y1=10|x2=50|y2=50|", "", ""},
    {"Campo Cliente", "|Campo=Nome|x1=10|y1=10|Altezza=10|NCar=32767|", "", ""},
};

TEST_F(LimitiValori, ConteggiDaUnOspiteRifiutatiDalMembro)
{
    for (const Caso &c : Casi) {
        const QString tipo = QString::fromUtf8(c.tipo), specifica = QString::fromUtf8(c.specifica);
        SCOPED_TRACE(c.specifica);

        // Drawn: the member's report names the value; nothing is drawn.
        prompts.messaggi.clear();
        QString s = specifica;
        const QImage img = Disegna(tipo, s);
        if (!*c.primaRiga) {
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.messaggi.value(0).testo.toStdString();
            EXPECT_FALSE(Riquadro(img).isNull());
            continue;
        }
        ASSERT_EQ(prompts.messaggi.size(), 1);
        const QString testo = prompts.messaggi.first().testo;
        EXPECT_TRUE(testo.startsWith(QString::fromUtf8(c.primaRiga) + QStringLiteral("\nOverflow: ")
                                     + QString::fromUtf8(c.fuori) + QStringLiteral(" supera il limite di 32767.")))
            << testo.toStdString();
        EXPECT_TRUE(testo.endsWith(QStringLiteral("\nSpecifica di Stampa:\n") + specifica));
        EXPECT_TRUE(Riquadro(img).isNull());

        // Recorded by a host: reported the same way, not stored.
        prompts.messaggi.clear();
        cls.Anteprima(true);
        QString r = specifica;
        QString t = tipo;
        InstradaComando(cls, t, r, true);
        EXPECT_TRUE(cls.dati().paginaCorrente->Comandi.isEmpty());
        EXPECT_EQ(prompts.messaggi.size(), 1);
    }
}

// The wrapped text has no report of its own: the host gets the error, and nothing is stored.
TEST_F(LimitiValori, TestoEstesoOltreIlLimiteVaAlChiamante)
{
    cls.Anteprima(true);
    QString s = QStringLiteral("|Testo=abc|x1=10|y1=10|NCar=1000000000|Interlinea=5|Carattere=DejaVu Sans|");
    try {
        cls.StampaMemo(s, true);
        ADD_FAILURE() << "nessun errore";
    } catch (const ErroreQuadrel &e) {
        EXPECT_EQ(e.numero(), 6);
        EXPECT_EQ(e.descrizione(), QStringLiteral("Overflow: NCar=1000000000 supera il limite di 32767."));
    }
    EXPECT_TRUE(cls.dati().paginaCorrente->Comandi.isEmpty());
}

TEST(LimitiDeiValori, TabellaDeiConteggiEDelleMisure)
{
    EXPECT_TRUE(NumeroNeiLimiti(32767, Grandezza::Conteggio));
    EXPECT_TRUE(NumeroNeiLimiti(-32767, Grandezza::Conteggio));
    EXPECT_FALSE(NumeroNeiLimiti(32768, Grandezza::Conteggio));
    EXPECT_TRUE(NumeroNeiLimiti(100000, Grandezza::Misura));
    EXPECT_FALSE(NumeroNeiLimiti(100000.5, Grandezza::Misura));
    EXPECT_FALSE(NumeroNeiLimiti(std::numeric_limits<double>::infinity(), Grandezza::Misura));
    const auto fuori = [](const QString &tipo, const QString &s) {
        const std::optional<ValoreFuori> f = ValoreFuoriLimiti(tipo, s);
        return f ? f->chiaveValore() : QString();
    };
    // Only the first occurrence counts, as the renderers read it; an unreadable value is the
    // renderer's to report.
    EXPECT_EQ(fuori(u"Testo"_s, u"|NCar=5|NCar=99999|"_s), QString());
    EXPECT_EQ(fuori(u"Array Etichette"_s, u"|NCar=dieci|NX=40000|"_s), u"NX=40000"_s);
    EXPECT_EQ(fuori(u"Testo"_s, u"|x1=5|x1=999999|y1=dieci|"_s), QString());
    // A key inside a longer key is not that key; nor the text after the last bar.
    EXPECT_EQ(fuori(u"IdCarcassa"_s, u"|NCaratteri=(1,99999)|PN=99999|"_s), QString());
    EXPECT_EQ(fuori(u"Testo"_s, u"|Testo=a|xx1=999999|x1=999999"_s), QString());
    // The vertices a polygon reads, and no more.
    EXPECT_EQ(fuori(u"Polilinea"_s, u"|nVert=2|x1=0|y1=0|x2=0|y2=200000|"_s), u"y2=200000"_s);
    EXPECT_EQ(fuori(u"Polilinea"_s, u"|nVert=2|x1=0|y1=0|x2=0|y2=0|x3=200000|"_s), QString());
    // Kinds outside the vocabulary have counts but no measures.
    EXPECT_EQ(fuori(u"Ignoto"_s, u"|x1=200000|NCar=40000|"_s), u"NCar=40000"_s);
    EXPECT_EQ(fuori(u"Ignoto"_s, u"|x1=200000|"_s), QString());
}

// How a command string is read for its limits: the first occurrence of each key, vertices up to
// nVert wherever nVert stands and in the renderer's order, numbers as the regional format reads
// them (spaces, grouping dots, exponents), a text box's frame with an absent key read as 0.
TEST(LimitiDeiValori, LetturaDellaStringa)
{
    const struct
    {
        const char *tipo, *specifica, *fuori; // fuori: "" when all are within
    } casi[] = {
        {"Polilinea", "|nVert=2|x1=0|y1=0|x2=5|x2=200000|y2=0|", ""},
        {"Polilinea", "|nVert=2|x2=200000|x2=5|y2=0|x1=0|y1=0|", "x2=200000"},
        {"Polilinea", "|x1=200000|y1=0|nVert=1|", "x1=200000"},
        {"Polilinea", "|nVert=2|y2=300000|x2=200000|x1=0|", "x2=200000"},
        {"Superficie", "|nVert=2|x2=200000|y1=300000|", "y1=300000"},
        {"Superficie", "|nVert=2,4|x3=1e9|x2=200000|", "x2=200000"},
        {"Polilinea", "|nVert=12|x012=200000|x+12=200000|x12=5|", ""},
        {"Polilinea", "|nVert=dieci|x1=200000|", ""},
        {"Polilinea", "|nVert=0|x1=200000|", ""},
        {"Testo", "|x1=99999,99|y1=-99999|", ""},
        {"Testo", "|x1=100000|y1=-100000,000|", ""},
        {"Testo", "|x1=100000,0001|", "x1=100000,0001"},
        {"Testo", "|x1=-100000,5|", "x1=-100000,5"},
        {"Testo", "|x1= 200000 |", "x1= 200000 "},
        {"Testo", "|x1=+200000|", "x1=+200000"},
        {"Testo", "|x1=1.000.000|", "x1=1.000.000"},
        {"Testo", "|x1=1.000|y1=1e5|Altezza=,5|Angolo=|", ""},
        {"Testo", "|x1=1,5e5|", "x1=1,5e5"},
        {"Testo", "|x1=000000000012345|", ""},
        {"Testo", "|x1=12345,|y1=1e400|", "y1=1e400"}, // a number no double holds is beyond them
        {"Testo", "|NCar=1e999|", "NCar=1e999"},
        {"Testo", "|x1=inf|y1=nan|", ""}, // not numbers: the renderer says so as it reads them
        {"Testo", "|NCar=9999,9|x1=200000|", "x1=200000"},
        {"Testo", "|NCar=32767,5|", "NCar=32767,5"},
        {"Testo", "|NCar=32.768|", "NCar=32.768"},
        {"Testo", "|x1=200000|NCar=-32768|", "NCar=-32768"},
        {"Testo", "|Testo=x1=999999|x1=5|", ""},
        {"Casella di Testo", "|x1=20|y1=0|L=99999|H=5|", "x1+L=100019"},
        {"Casella di Testo", "|x1=99999|L=5|H=5|", "x1+L=100004"},
        {"Casella di Testo", "|x1=99999|y1=abc|L=5|H=5|", ""},
        {"Casella di Testo", "|x1=99999|y1=0|L=5|H=5|Angolo=abc|", "x1+L=100004"},
        {"Casella di Testo", "|x1=0|y1=99999|L=5|H=5|Angolo=-90|", "y1+H=100004"},
    };
    for (const auto &c : casi) {
        const std::optional<ValoreFuori> f =
            ValoreFuoriLimiti(QString::fromUtf8(c.tipo), QString::fromUtf8(c.specifica));
        EXPECT_EQ(f ? f->chiaveValore() : QString(), QString::fromUtf8(c.fuori)) << c.tipo << " " << c.specifica;
    }
}

// ---------------------------------------------------------------- one table of limits

// Every number key of every command kind, as the kinds' command tables give them: the
// measures (coordinates, sizes, pitches, pen widths, font sizes, angles; -100000..100000) and
// the counts (-32767..32767). A row's string holds what its kind needs besides the key.
struct ChiaviDelTipo
{
    QStringList tipi;   // the kinds of the row; "Campo*" every field kind, "Campo Colonna*" every column kind
    QStringList misure; // measure keys
    QStringList conteggi;
    QString base; // the rest of a string of the kind
};

const QStringList ChiaviTesto = {u"x1"_s, u"y1"_s, u"Altezza"_s, u"Angolo"_s, u"SpaceCar"_s};

QList<ChiaviDelTipo> TabellaChiavi()
{
    const QString stileTesto = u"|Carattere=DejaVu Sans|Col=0|"_s;
    return {
        {{u"Linea"_s, u"Cerchio"_s}, {u"x1"_s, u"y1"_s, u"x2"_s, u"y2"_s, u"SpesCont"_s}, {}, u"|Col=0|TipoCont=0|"_s},
        {{u"Arco"_s}, {u"x1"_s, u"y1"_s, u"x2"_s, u"y2"_s, u"x3"_s, u"y3"_s, u"SpesCont"_s}, {}, u"|Col=0|"_s},
        {{u"Rettangolo"_s},
         {u"x1"_s, u"y1"_s, u"x2"_s, u"y2"_s, u"x3"_s, u"y3"_s, u"x4"_s, u"y4"_s, u"SpesCont"_s},
         {},
         u"|Col=0|Campitura=7|"_s},
        // the vertices nVert says: three here
        {{u"Polilinea"_s, u"Superficie"_s},
         {u"x1"_s, u"y1"_s, u"x2"_s, u"y2"_s, u"x3"_s, u"y3"_s, u"SpesCont"_s},
         {u"nVert"_s},
         u"|nVert=3|Col=0|"_s},
        {{u"Immagine"_s}, {u"x1"_s, u"y1"_s, u"L"_s, u"H"_s}, {}, u"|Percorso=nessuna.bmp|"_s},
        {{u"Immagine Prodotto"_s}, {u"x1"_s, u"y1"_s, u"L"_s, u"H"_s}, {u"N"_s}, u"|N=1|"_s},
        {{u"Testo"_s, u"Data Stampa"_s, u"Titolo Documento"_s}, ChiaviTesto, {u"NCar"_s}, u"|Testo=abc"_s + stileTesto},
        {{u"Testo Esteso"_s},
         {u"x1"_s, u"y1"_s, u"Interlinea"_s, u"Altezza"_s, u"Angolo"_s, u"SpaceCar"_s},
         {u"NCar"_s},
         u"|Testo=abc|NCar=10"_s + stileTesto},
        {{u"Quota"_s},
         {u"x1"_s, u"y1"_s, u"x2"_s, u"y2"_s, u"DimSimbolo"_s, u"AngoloQuota"_s, u"Altezza"_s},
         {},
         u"|Quota=10|Simbolo=Frecce"_s + stileTesto},
        {{u"Casella di Testo"_s},
         {u"x1"_s, u"y1"_s, u"L"_s, u"H"_s, u"Angolo"_s, u"SpaceCar"_s, u"Altezza"_s},
         {u"NCar"_s},
         u"|Tabella=T|Campo=C|Valore=abc"_s + stileTesto},
        {{u"Campo*"_s}, ChiaviTesto, {u"NCar"_s}, u"|Campo=Nome"_s + stileTesto},
        {{u"Campo Colonna*"_s},
         {u"x1"_s, u"x2"_s, u"Y"_s, u"DX"_s, u"Altezza"_s, u"Angolo"_s, u"SpaceCar"_s},
         {u"NCar"_s},
         u"|Campo=Prezzo"_s + stileTesto},
        {{u"Impostazioni Righe"_s}, {u"Altezza"_s, u"SpesCont"_s}, {u"NRighexPagina"_s}, u"|Linee Orizzontali=SI|"_s},
        {{u"Riepilogo Imponibile IVA"_s, u"Riepilogo Imposta x AliquotaIVA"_s},
         ChiaviTesto,
         {u"NCar"_s},
         u"|IVA=22"_s + stileTesto},
        {{u"Rigo DDTMac"_s}, ChiaviTesto, {u"NCar"_s}, u"|Rigo=Peso_MSU"_s + stileTesto},
        {{u"IdCarcassa"_s}, ChiaviTesto, {u"NCar"_s}, u"|NCaratteri=(3,8)"_s + stileTesto},
        {{u"Codice a Barre"_s},
         {u"x1"_s, u"y1"_s, u"Altezza"_s, u"Angolo"_s},
         {u"NCar"_s},
         u"|TipoCodice=EAN13|Campo=400638133393|Carattere=Barre EAN|Col=0|"_s},
        {{u"Array Etichette"_s}, {u"DX"_s, u"DY"_s}, {u"NX"_s, u"NY"_s}, u"|"_s},
        // they draw nothing and carry no number
        {{u"New Page"_s, u"CheckBox"_s, u"RadioButton"_s}, {}, {}, u"|"_s},
    };
}

// The row of a kind: by its name, or by the name's start for the field and column kinds.
const ChiaviDelTipo *RigaDelTipo(const QList<ChiaviDelTipo> &tabella, const QString &tipo)
{
    const ChiaviDelTipo *prefisso = nullptr;
    for (const ChiaviDelTipo &r : tabella)
        for (const QString &t : r.tipi) {
            if (t == tipo)
                return &r;
            if (t.endsWith(u'*') && tipo.startsWith(t.chopped(1))
                && (!prefisso || t.size() > prefisso->tipi.first().size()))
                prefisso = &r;
        }
    return prefisso;
}

struct Ingresso
{
    bool accettato;
    QString messaggio; // what the refusal said
};

class TabellaLimiti : public LimitiValori
{
protected:
    // As a file: the command alone, without a header.
    static Ingresso DaFile(const QString &tipo, const QString &s)
    {
        QBuffer b;
        b.setData((u"OGGETTO  : \r\n"_s + tipo + u"\r\nSPECIFICA: \r\n"_s + s + u"\r\n"_s).toLatin1());
        b.open(QIODevice::ReadOnly);
        const EsitoLettura e = LeggiFileModello(b, StiliPredefiniti{}, [](const QString &) { return QString(); });
        return {e.modello.has_value() && e.modello->pagine.size() == 1
                    && e.modello->pagine.first()->Comandi.size() == 2,
                e.descrizione};
    }
    // As a paste on page 2 of a copy from page 1.
    static Ingresso DaAppunti(const QString &tipo, const QString &s)
    {
        const OggettiAppunti a = LeggiAppunti(u"Pagina:1 Oggetto:"_s + tipo + u" Specifica:"_s + s + u" "_s, 2);
        return {a.oggetti.size() == 1, a.errore};
    }
    // As a host's call of the kind's drawing member while it records, and of AggiungiClasseComando.
    Ingresso DaOspite(const QString &tipo, const QString &s)
    {
        prompts.messaggi.clear();
        cls.Anteprima(true);
        QString t = tipo, r = s;
        QString eccezione;
        try {
            // The member itself, called while recording (the dispatch would draw).
            if (RendererComando membro = RendererPerTipo(tipo))
                membro(cls, t, r, true);
            else
                cls.AggiungiClasseComando(tipo, s);
        } catch (const ErroreQuadrel &e) {
            eccezione = e.descrizione(); // the wrapped text reports to its caller
        }
        const bool registrato = cls.dati().paginaCorrente->Comandi.size() == 1;
        const bool aggiunto = cls.AggiungiClasseComando(tipo, s);
        const QString detto = prompts.messaggi.isEmpty() ? eccezione : prompts.messaggi.first().testo;
        EXPECT_EQ(registrato, aggiunto) << "il membro di disegno e AggiungiClasseComando non concordano";
        return {registrato && aggiunto, detto + u"\n"_s + prompts.ultimoTesto()};
    }
};

TEST_F(TabellaLimiti, OgniChiaveNumericaDiOgniTipoPerOgniIngresso)
{
    const QList<ChiaviDelTipo> tabella = TabellaChiavi();
    int righe = 0;
    for (const QString &tipo : NomiComandi()) {
        const ChiaviDelTipo *r = RigaDelTipo(tabella, tipo);
        ASSERT_NE(r, nullptr) << "tipo senza riga nella tabella: " << tipo.toStdString();
        for (const bool conteggio : {false, true})
            for (const QString &chiave : conteggio ? r->conteggi : r->misure) {
                SCOPED_TRACE(tipo.toStdString() + " " + chiave.toStdString());
                ++righe;
                const QString massimo = conteggio ? u"32767"_s : u"100000"_s;
                const QString limite = conteggio ? u"32767"_s : u"100000"_s;
                // The key first: the first occurrence counts, a later one in the base is ignored.
                const auto stringa = [&](const QString &v) {
                    return u"|"_s + chiave + u"="_s + v + r->base + (r->base.endsWith(u'|') ? u""_s : u"|"_s);
                };
                for (const QString &v : {massimo, u"-"_s + massimo}) {
                    const QString s = stringa(v);
                    EXPECT_TRUE(DaFile(tipo, s).accettato) << s.toStdString();
                    EXPECT_TRUE(DaAppunti(tipo, s).accettato) << s.toStdString();
                    EXPECT_TRUE(DaOspite(tipo, s).accettato) << s.toStdString();
                }
                // One past the limit on either side, then far past it, up to numbers written in a
                // number's form that no double holds.
                const QString cifre400 = u"1"_s + QString(400, u'0');
                QStringList oltre = conteggio
                    ? QStringList{u"32768"_s, u"-32768"_s, u"40000"_s, u"-1e12"_s}
                    : QStringList{u"100000,001"_s, u"-100000,001"_s, u"100001"_s, u"150000"_s, u"-100000,5"_s,
                                  u"1E+300"_s};
                oltre << u"1e999"_s << u"-1E999"_s << cifre400;
                for (const QString &v : oltre) {
                    const QString s = stringa(v);
                    const QString detto = u"Overflow: %1=%2 supera il limite di %3."_s.arg(chiave, v, limite);
                    for (const Ingresso &i : {DaFile(tipo, s), DaAppunti(tipo, s), DaOspite(tipo, s)}) {
                        EXPECT_FALSE(i.accettato) << s.toStdString();
                        EXPECT_TRUE(i.messaggio.contains(detto)) << i.messaggio.toStdString();
                    }
                }
            }
    }
    EXPECT_GT(righe, 300); // the 56 kinds and their keys
}

} // namespace

// The limits are read from the string as its reading in force reads it, as from the string itself:
// only closed fields count. For every kind and every measure key of its own, a value beyond the
// limit in a closed field is named; the same value in a field without its closing bar is no value.
TEST(LimitiDeiValori, CampiChiusiComeNellaLetturaInVigore)
{
    int provate = 0;
    for (const QString &tipo : NomiComandi())
        for (const QString &chiave : ChiaviMisura(tipo)) {
            SCOPED_TRACE((tipo + QLatin1Char('/') + chiave).toStdString());
            const QString chiuso = QStringLiteral("|Col=0|%1=250000|").arg(chiave);
            const QString aperto = QStringLiteral("|Col=0|%1=250000").arg(chiave);
            for (const bool letta : {false, true}) {
                std::optional<LetturaComando> l1, l2;
                if (letta) {
                    l1.emplace(chiuso);
                    l2.emplace(aperto);
                }
                const std::optional<ValoreFuori> f = ValoreFuoriLimiti(tipo, chiuso);
                ASSERT_TRUE(f.has_value());
                EXPECT_EQ(f->chiaveValore(), chiave + QStringLiteral("=250000"));
                EXPECT_FALSE(ValoreFuoriLimiti(tipo, aperto).has_value());
            }
            ++provate;
        }
    EXPECT_GT(provate, 20);
}
