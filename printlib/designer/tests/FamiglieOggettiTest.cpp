// Each object is edited by exactly one family, whatever kinds the host registers: every verb
// and the properties on every kind of the library and of the host. And every key a verb
// writes, on each axis, at the limit and one past it.
#include "FinestraDiProva.h"
#include "Risponditore.h"
#include "EstraiValore.h"
#include "LimitiValori.h"
#include "ModificaOggetti.h"
#include "ProprietaSelezionati.h"
#include "TipiModelloOspite.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

const QString Sel = QStringLiteral("Selezionato");

// Every point key a family reads, an anchor, a column field's Y and an angle.
const QString Generica =
    QStringLiteral("|nVert=4|x1=10,000|y1=20,000|x2=30,000|y2=20,000|x3=30,000|y3=40,000|x4=10,000|y4=40,000|Y=50,000|"
                   "Angolo=0,000|L=10|H=5|Carattere=DejaVu Sans|Altezza=10|Col=0|Testo=abc|Tabella=Clienti|Campo=Nome|"
                   "Valore=Rossi|NCar=10|TipoCodice=EAN13|");

// The library's kinds and the host's, once each.
QStringList TuttiITipi(const QStringList &registrati)
{
    QStringList t = NomiComandi();
    for (const QString &r : registrati)
        if (!t.contains(r.trimmed()))
            t.append(r.trimmed());
    return t;
}

// What the host registers, and the same with every kind of the library registered too, some
// with blanks around and twice: no registration may give an object a second family.
std::vector<QStringList> Registrazioni()
{
    QStringList tutti = TipiModelloOspite();
    for (const QString &n : NomiComandi())
        tutti << n << QLatin1Char(' ') + n + QLatin1Char(' ');
    // Names the library does not know: the model objects of a host of its own.
    tutti << QStringLiteral("Cliente") << QStringLiteral("Campo Colonna Prezzo");
    return {TipiModelloOspite(), tutti};
}

ClsPagina PaginaCon(const QString &tipo, const QString &s, int quanti = 1)
{
    ClsPagina p;
    for (int i = 0; i < quanti; ++i) {
        ClsComandi c(tipo, s);
        c.StatoComando = Sel;
        c.nvert(4);
        for (int j = 1; j <= 4; ++j)
            c.VerticeSel(j, true);
        p.Comandi.append(c);
    }
    return p;
}

// The verb as the designer runs it: the eight families in their order.
void ComeIlDisegnatore(ClsPagina &p, const QString &verbo, const PuntiModifica &punti, const QStringList &registrati)
{
    for (FamigliaModifica f : FamiglieModifica())
        EXPECT_EQ(EseguiModificaFamiglia(p, f, verbo, punti, registrati, {}), std::nullopt);
}

// The numbers of a command string, key by key.
std::map<QString, double> Numeri(const QString &s)
{
    std::map<QString, double> n;
    static const QRegularExpression re(QStringLiteral("\\|([A-Za-z]+[0-9]*)=(-?[0-9]+(?:,[0-9]+)?)(?=\\|)"));
    for (auto it = re.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        n[m.captured(1)] = m.captured(2).replace(u',', u'.').toDouble();
    }
    return n;
}

struct Verbo
{
    const char *nome;
    PuntiModifica punti;
};
const Verbo Verbi[] = {
    {"Cancella", {0, 0, 0, 0}},          {"Sposta", {10, 10, 15, 7}}, {"Copia", {10, 10, 15, 7}},
    {"Stira", {10, 10, 15, 7}},          {"Ruota", {0, 0, 90, 0}},    {"Specchio", {0, 50, 100, 50}},
    {"Proprietà Oggetto", {0, 0, 0, 0}},
};

TEST(FamiglieOggetti, OgniVerboSuOgniTipoUnaVoltaSola)
{
    for (const QStringList &registrati : Registrazioni()) {
        for (const QString &tipo : TuttiITipi(registrati)) {
            const auto famiglia = FamigliaDelTipo(tipo, registrati);
            // Exactly the families that list the kind: one, or none.
            int elencata = 0;
            for (FamigliaModifica f : FamiglieModifica())
                elencata += int(TipiDellaFamiglia(f, registrati).count(tipo));
            EXPECT_EQ(elencata, famiglia ? 1 : 0) << tipo.toStdString();
            if (famiglia && *famiglia == FamigliaModifica::ObjModel) {
                EXPECT_TRUE(registrati.contains(tipo)
                            || registrati.contains(QLatin1Char(' ') + tipo + QLatin1Char(' ')));
            }

            for (const Verbo &v : Verbi) {
                SCOPED_TRACE(tipo.toStdString() + " / " + v.nome + " / " + std::to_string(registrati.size()));
                const QString verbo = QString::fromUtf8(v.nome);
                ClsPagina pagina = PaginaCon(tipo, Generica);
                ComeIlDisegnatore(pagina, verbo, v.punti, registrati);
                // The same verb by the kind's own family alone, once.
                ClsPagina attesa = PaginaCon(tipo, Generica);
                if (famiglia)
                    EseguiModificaFamiglia(attesa, *famiglia, verbo, v.punti, registrati, {});
                ASSERT_EQ(pagina.Comandi.size(), attesa.Comandi.size());
                for (qsizetype i = 0; i < pagina.Comandi.size(); ++i)
                    EXPECT_EQ(pagina.Comandi.at(i).StringaComando.toStdString(),
                              attesa.Comandi.at(i).StringaComando.toStdString());

                // The number of commands afterwards.
                // A column field is never mirrored: no copy is stacked on it.
                const bool colonna =
                    famiglia == FamigliaModifica::ObjModel && tipo.trimmed().startsWith(QLatin1String("Campo Colonna"));
                const bool aggiunge =
                    verbo == QLatin1String("Copia") || (verbo == QLatin1String("Specchio") && !colonna);
                const qsizetype n = !famiglia ? 1 : verbo == QLatin1String("Cancella") ? 0 : aggiunge ? 2 : 1;
                EXPECT_EQ(pagina.Comandi.size(), n);
                // Moved, stretched or copied: each key that changed moved once, by the displacement.
                if (famiglia
                    && (verbo == QLatin1String("Sposta") || verbo == QLatin1String("Stira")
                        || verbo == QLatin1String("Copia"))) {
                    const auto prima = Numeri(Generica), dopo = Numeri(pagina.Comandi.last().StringaComando);
                    const double dx = v.punti.x2 - v.punti.x1, dy = v.punti.y2 - v.punti.y1;
                    int mossi = 0;
                    for (const auto &[k, valore] : dopo) {
                        const double d = valore - prima.at(k);
                        if (d == 0)
                            continue;
                        ++mossi;
                        EXPECT_DOUBLE_EQ(d, k.startsWith(u'x') ? dx : dy) << k.toStdString();
                    }
                    EXPECT_GT(mossi, 0);
                }
            }
        }
    }
}

// "Proprietà Oggetto" on one object and on several of a kind: at most one dialog for the
// kind, and the library's kinds always their own.
class ProprietaPerTipo : public testing::Test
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

TEST_F(ProprietaPerTipo, UnDialogoPerTipoComunqueRegistrato)
{
    const QStringList registrati = TipiModelloOspite();
    for (const QString &tipo : TuttiITipi(registrati)) {
        const auto famiglia = FamigliaDelTipo(tipo, registrati);
        for (int quanti : {1, 2}) {
            SCOPED_TRACE(tipo.toStdString() + " x" + std::to_string(quanti));
            cls.dati().Pagina(1).Comandi = PaginaCon(tipo, Generica, quanti).Comandi;
            Risponditore r;
            const int aperti = ApriProprietaSelezionati(cls, 1);
            EXPECT_LE(aperti, 1);
            EXPECT_LE(r.titoli.size(), 1) << r.titoli.join(u'|').toStdString();
            if (famiglia && *famiglia != FamigliaModifica::ObjModel) {
                EXPECT_EQ(aperti, 1);
                EXPECT_EQ(r.titoli.size(), 1);
            }
            if (!famiglia) {
                EXPECT_EQ(aperti, 0);
            }
        }
    }
}

// ---------------------------------------------------------------- limits

// The string with every number at 0 but `chiave` at `valore`.
QString Azzerata(const QString &chiave = {}, double valore = 0)
{
    QString s = Generica;
    // The size too: a text box's frame (x1 + L) must stay within the limits as well, so an
    // anchor can reach the limit only with no size beyond it.
    static const QRegularExpression re(QStringLiteral("\\|([xyY][0-9]*|Angolo|L|H)=(-?[0-9]+(?:,[0-9]+)?)(?=\\|)"));
    s.replace(re, QStringLiteral("|\\1=0"));
    if (!chiave.isEmpty())
        s.replace(QRegularExpression(QStringLiteral("\\|%1=0\\|").arg(chiave)),
                  QStringLiteral("|%1=%2|").arg(chiave, QString::number(valore, 'f', 0)));
    return s;
}

// The keys of `s` whose text the verb changed (in the command itself, or in the one appended).
QStringList Cambiate(const QString &s, const QString &dopo)
{
    QStringList k;
    const auto a = Numeri(s), b = Numeri(dopo);
    for (const auto &[chiave, v] : b)
        if (a.count(chiave) && a.at(chiave) != v)
            k.append(chiave);
    return k;
}

// Whether the key is a measure of the kind, as the limits table has it: a kind the table does
// not know (a host's own) has every key the verbs write as one.
bool Misura(const QString &tipo, const QString &chiave)
{
    return ChiaviMisura(tipo).isEmpty() || ValoreFuoriLimiti(tipo, Azzerata(chiave, MisuraMassima + 1)).has_value();
}

struct Spinta
{
    const char *verbo;
    const char *asse;
    // The verb's points that take a key at 0 to `limite` (a key at `limite` − its change).
    std::function<PuntiModifica(double limite)> punti;
    // +1 when a key that starts higher ends higher, -1 for a mirror.
    int verso = 1;
};

const Spinta Spinte[] = {
    {"Sposta", "x",
     [](double m) {
         return PuntiModifica{0, 0, float(m), 0};
     }},
    {"Sposta", "y",
     [](double m) {
         return PuntiModifica{0, 0, 0, float(m)};
     }},
    {"Copia", "x",
     [](double m) {
         return PuntiModifica{0, 0, float(m), 0};
     }},
    {"Copia", "y",
     [](double m) {
         return PuntiModifica{0, 0, 0, float(m)};
     }},
    {"Stira", "x",
     [](double m) {
         return PuntiModifica{0, 0, float(m), 0};
     }},
    {"Stira", "y",
     [](double m) {
         return PuntiModifica{0, 0, 0, float(m)};
     }},
    // The axis halfway: a point at 0 goes to the limit.
    {"Specchio", "x",
     [](double m) {
         return PuntiModifica{float(m / 2), 0, float(m / 2), 1};
     },
     -1},
    {"Specchio", "y",
     [](double m) {
         return PuntiModifica{0, float(m / 2), 1, float(m / 2)};
     },
     -1},
    // About the anchor itself: only the angle changes.
    {"Ruota", "angolo",
     [](double) {
         return PuntiModifica{0, 0, -10, 0};
     }},
};

TEST(FamiglieOggetti, OgniChiaveDiOgniVerboAlLimiteEOltre)
{
    QStringList registrati = TipiModelloOspite();
    registrati << QStringLiteral("Cliente") << QStringLiteral("Campo Colonna Prezzo");
    int provate = 0;
    for (const QString &tipo : TuttiITipi(registrati)) {
        if (!FamigliaDelTipo(tipo, registrati))
            continue;
        for (const Spinta &sp : Spinte) {
            const QString verbo = QString::fromUtf8(sp.verbo);
            for (const double segno : {1.0, -1.0}) {
                if (verbo == QLatin1String("Ruota") && segno < 0)
                    continue;
                const double limite = segno * MisuraMassima;
                // Which keys the verb writes, and by how much, from a string at 0.
                // A mirrored object with an extent (a box, a text) moves its anchor by that
                // extent as well: its image lies past the limit and is refused as a whole, so
                // that no key of it reaches the limit exactly here.
                ClsPagina prova = PaginaCon(tipo, Azzerata());
                EseguiModificaPagina(prova, verbo, sp.punti(limite), registrati, {});
                const QString dopo = prova.Comandi.last().StringaComando;
                for (const QString &chiave : Cambiate(Azzerata(), dopo)) {
                    // The keys the verb takes to the limit (a mirror about an oblique axis
                    // moves the others by a rounding error); a turn: the angle it changes.
                    if (verbo != QLatin1String("Ruota") && std::abs(Numeri(dopo).at(chiave) - limite) > 0.01)
                        continue;
                    // A turn about the anchor changes the angle alone; what is drawn upright (an
                    // extended text) has the centre of what it draws carried round instead, its
                    // anchor on a circle, not one to one.
                    if (verbo == QLatin1String("Ruota") && chiave != QLatin1String("Angolo"))
                        continue;
                    SCOPED_TRACE(tipo.toStdString() + " / " + sp.verbo + " " + sp.asse + " / " + chiave.toStdString()
                                 + (segno > 0 ? " +" : " -"));
                    const double cambio = Numeri(dopo).at(chiave);
                    // Exactly at the limit: done, and written so.
                    const double partenza = verbo == QLatin1String("Ruota") ? limite - cambio : 0;
                    ClsPagina esatta = PaginaCon(tipo, Azzerata(chiave, partenza));
                    EXPECT_EQ(EseguiModificaPagina(esatta, verbo, sp.punti(limite), registrati, {}), std::nullopt);
                    EXPECT_EQ(Numeri(esatta.Comandi.last().StringaComando).at(chiave), limite);
                    // One past it: refused, and nothing changed. A key the verb moves one to one
                    // (a move, a turn) is named; a mirror may carry the excess to another key of
                    // the object (an arc's ends change places), or take it back (a circle's
                    // second point follows its centre).
                    const ClsPagina intatta = PaginaCon(tipo, Azzerata(chiave, partenza + segno * sp.verso));
                    ClsPagina oltre = intatta;
                    const auto rifiuto = EseguiModificaPagina(oltre, verbo, sp.punti(limite), registrati, {});
                    ++provate;
                    if (!rifiuto) {
                        // Then nothing beyond the limits was written.
                        for (const ClsComandi &k : oltre.Comandi)
                            for (const auto &[c, v] : Numeri(k.StringaComando))
                                if (Misura(tipo, c)) {
                                    EXPECT_LE(std::abs(v), MisuraMassima) << c.toStdString();
                                }
                        if (verbo != QLatin1String("Specchio") && Misura(tipo, chiave))
                            ADD_FAILURE() << "one past the limit not refused";
                        continue;
                    }
                    EXPECT_TRUE(rifiuto->endsWith(QStringLiteral(" supera il limite di 100000.")))
                        << rifiuto->toStdString();
                    if (verbo != QLatin1String("Specchio")) {
                        EXPECT_TRUE(rifiuto->startsWith(QStringLiteral("Overflow: %1=").arg(chiave)))
                            << rifiuto->toStdString();
                    }
                    ASSERT_EQ(oltre.Comandi.size(), intatta.Comandi.size());
                    EXPECT_EQ(oltre.Comandi.at(0).StringaComando, intatta.Comandi.at(0).StringaComando);
                }
            }
        }
    }
    EXPECT_GT(provate, 100);
}

} // namespace
