// A key is matched whole wherever a command string is read or rewritten: a value holding
// text that looks like another key ("Box1=10 y1=20") is never read as that key, nor
// rewritten when that key moves.
#include "AmbienteTest.h"
#include "DispatchComandi.h"
#include "EsportaDXF.h"
#include "EstraiValore.h"
#include "LavoroPagina.h"
#include "LetturaStampa.h"
#include "LimitiValori.h"
#include "ModificaOggetti.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

// A text that holds every point key a copy or a verb moves, each glued to a longer word.
const QString Insidia = u"Box1=10 y1=20 x2=3 y2=4 x3=5 y3=6 x4=7 y4=8"_s;

// Each text-like key a kind draws from, holding the snare.
QString Testi()
{
    QString s;
    for (const char *chiave : {"Testo", "Campo", "Valore", "Quota"})
        s += u"|"_s + QString::fromLatin1(chiave) + u"="_s + Insidia;
    return s;
}

// The regional text of v with two decimals, as the page writes a moved point.
QString Due(double v)
{
    return QString::number(v, 'f', 2).replace(u'.', u',');
}

class ChiaviIntere : public ProvaStampa
{
};

// Stands in the renderer `nome` (a kind, or the second-level name of data fields) and keeps
// the strings it is handed, whatever kind they come as.
class Cattura
{
public:
    explicit Cattura(const QString &nome) : m_nome(nome)
    {
        specifiche().clear();
        m_precedente = RegistraRenderer(nome, [](clsModStampa &, QString &, QString &s, bool) { specifiche() << ComandoLetto(s); });
    }
    ~Cattura() { RegistraRenderer(m_nome, m_precedente); }
    Cattura(const Cattura &) = delete;
    Cattura &operator=(const Cattura &) = delete;
    static QStringList &specifiche()
    {
        static QStringList s;
        return s;
    }

private:
    QString m_nome;
    RendererComando m_precedente = nullptr;
};

// Every kind a label array copies, with its points and a value holding the keys: the copies
// move the points only, and every text stays as written.
TEST_F(ChiaviIntere, CopieDiArray)
{
    int copiati = 0;
    for (const QString &tipo : NomiComandi()) {
        // The points each kind moves, as the designer writes them.
        const QString nVert = tipo == u"Polilinea"_s || tipo == u"Superficie"_s ? u"|nVert=3"_s : QString();
        const QString originale = nVert + u"|x1=1|y1=2|x2=3|y2=4|x3=5|y3=6|x4=7|y4=8"_s + Testi() + u"|Col=0|"_s;
        const int p = PuntiMossiInCopia(tipo, originale);
        if (p <= 0)
            continue;
        SCOPED_TRACE(tipo.toStdString());
        ++copiati;
        const QString nome = RendererDi(tipo) ? tipo : NomeSecondoLivello(tipo);
        Cattura spia(nome);
        Registra({{tipo, originale}});
        cls.dati().Pagina(1).Comandi.append(ClsComandi(u"Array Etichette"_s, u"|NX=3|DX=50|NY=1|DY=0|"_s));
        SuBitmap();
        const QStringList copie = Cattura::specifiche();
        ASSERT_EQ(copie.size(), 4); // the object, and its three copies
        for (int i = 0; i < 3; ++i) {
            QString atteso = nVert;
            for (int k = 1; k <= 4; ++k) {
                const bool mosso = k <= p;
                atteso += u"|x%1=%2|y%1=%3"_s.arg(k).arg(mosso ? Due(2 * k - 1 + 50.0 * i) : QString::number(2 * k - 1),
                                                         mosso ? Due(2 * k) : QString::number(2 * k));
            }
            atteso += Testi() + u"|Col=0|"_s;
            EXPECT_EQ(copie.at(i + 1), atteso);
        }
    }
    EXPECT_GE(copiati, 40);
}

// The readers of keys and points, the writer of one key, the limits, the export and the
// editing verbs, over a string whose texts hold the keys they handle.
TEST_F(ChiaviIntere, LettoriEScrittori)
{
    const QString s = u"|nVert=2"_s + Testi() + u"|x1=1|y1=2|x2=3|y2=4|Altezza=5|"_s;
    // The reader of one key.
    for (const auto &[chiave, valore] : {std::pair{"|x1=", "1"}, {"|y1=", "2"}, {"|x2=", "3"}, {"|y2=", "4"}}) {
        SCOPED_TRACE(chiave);
        EXPECT_EQ(clsEstrai_Valore(QString::fromLatin1(chiave), s), QString::fromLatin1(valore));
    }
    // The points of a polygon, read in one walk.
    EXPECT_EQ(PuntiPoligono(s, 2), (QList<QPointF>{{1, 2}, {3, 4}}));
    // The writer of one key changes that key's value only.
    QString scritto = s;
    ASSERT_TRUE(ScriviValoreChiave(scritto, u"|y1="_s, u"9"_s));
    EXPECT_EQ(scritto, QString(s).replace(u"|y1=2|"_s, u"|y1=9|"_s));
    // The limits look at the measures, not at a text that holds a huge "x1=".
    const QString enorme = u"|Testo=Box1=1E300 y1=-1E300|x1=1|y1=2|Altezza=5|"_s;
    EXPECT_FALSE(ValoreFuoriLimiti(u"Testo"_s, enorme));
    // The export writes the text at its own point.
    QBuffer dxf;
    dxf.open(QIODevice::WriteOnly);
    auto pagina = std::make_shared<ClsPagina>();
    pagina->Comandi << ClsComandi(u"Testo"_s, u"|Testo=Box1=90 y1=90|x1=1|y1=20|Altezza=5|"_s);
    ASSERT_TRUE(ScriviDXF(dxf, {pagina}, FoglioDXF{200, 280}, nullptr));
    EXPECT_TRUE(dxf.data().contains("\r\n10\r\n11\r\n20\r\n259\r\n")) << dxf.data().constData();
    // The verbs move the points of a text and leave its text as written.
    for (const char *verbo : {"Sposta", "Stira", "Copia"}) {
        SCOPED_TRACE(verbo);
        ClsPagina p;
        ClsComandi testo(u"Testo"_s, u"|Testo="_s + Insidia + u"|x1=1|y1=2|Altezza=5|"_s);
        testo.StatoComando = u"Selezionato"_s;
        p.Comandi << testo;
        const PuntiModifica punti{0, 0, 10, 0};
        EseguiModificaPagina(p, QString::fromLatin1(verbo), punti, {}, [&](const QString &t, const QString &v) {
            p.Comandi << ClsComandi(t, v);
            return true;
        });
        for (const ClsComandi &c : p.Comandi)
            EXPECT_EQ(clsEstrai_Valore(u"|Testo="_s, c.StringaComando), Insidia) << c.StringaComando.toStdString();
    }
}

} // namespace
