// A snow or wind row is registered only as the computation of its own parameters: every
// parameter of either load changed alone in a project file, or in a load-analysis file,
// leaves a row whose description line (which holds every factor) is no longer what the
// parameters give, and "Registra" refuses it naming the load.
#include <QBuffer>
#include <QtEndian>
#include <bit>

#include "core/CarichiNeveVento.h"
#include "core/FormatoProgetto.h"
#include "loads/FormatoAnalisi.h"
#include "platform/Regionale.h"
#include "sovraccarichiProva.h"

namespace {

using namespace FormatoProgetto;

// One parameter of a load, as a project file holds it, changed to another value.
struct Parametro
{
    QString nome;
    bool neve;
    int record;
    std::function<void(QByteArray &file)> cambia; // in a project file
    bool caricoCambia = true; // false: a parameter that leaves the load as it is
};

void Reale(QByteArray &file, int rec, float v)
{
    qToLittleEndian(std::bit_cast<quint32>(v), file.data() + (rec - 1) * 128);
}

void Intero(QByteArray &file, int rec, qint16 v)
{
    qToLittleEndian(v, file.data() + (rec - 1) * 128);
}

float LeggiReale(const QByteArray &file, int rec)
{
    return std::bit_cast<float>(qFromLittleEndian<quint32>(file.constData() + (rec - 1) * 128));
}

// A real parameter moved off its value, within its domain and far enough to change the
// load: the distance from the sea into another column of the exposure categories, the
// building's height above the least height of its category.
Parametro Spostato(const QString &nome, bool neve, int rec)
{
    return {nome, neve, rec, [rec](QByteArray &f) {
                const float v = LeggiReale(f, rec);
                Reale(f, rec, rec == RecDistanzaMare ? 5.0f : rec == RecHedificio ? 9.0f : v + 0.15f);
            }};
}

// A factor of a description line changed in the text alone: the first digit after `dopo`
// (from the start when empty) moved to the next one.
void CambiaFattore(QByteArray &file, int rec, char dopo)
{
    const qsizetype inizio = (rec - 1) * 128;
    const int lunghezza = qFromLittleEndian<quint16>(file.constData() + inizio);
    qsizetype i = inizio + 2;
    if (dopo)
        while (i < inizio + 2 + lunghezza && file[i] != dopo)
            ++i;
    while (i < inizio + 2 + lunghezza && !(file[i] >= '0' && file[i] <= '9'))
        ++i;
    ASSERT_LT(i, inizio + 2 + lunghezza);
    file[i] = char('0' + (file[i] - '0' + 1) % 10);
}

// Every parameter of both loads: the snow window's coefficient boxes and the wind
// window's boxes (the altitude they share is a value of the project, tried on its own by
// the table of its users), each by the record it fills, then the options.
std::vector<Parametro> Parametri()
{
    std::vector<Parametro> p;
    for (const CasellaNeve &c : CoefficientiNeve())
        p.push_back(Spostato(QString::fromUtf8(c.grandezza), true, c.record));
    for (const CasellaVento &c : CaselleVento())
        if (c.record != RecHsl)
            p.push_back(Spostato(QString::fromUtf8(c.grandezza), false, c.record));
    p.push_back({QStringLiteral("zona neve"), true, RecZonaNeve, [](QByteArray &f) {
                     const QByteArray t("\x02\x00Im", 4);
                     f.replace((RecZonaNeve - 1) * 128, t.size(), t);
                 }});
    p.push_back({QStringLiteral("parapetto"), true, RecParapetto, [](QByteArray &f) { Intero(f, RecParapetto, 1); }});
    // Two pitches change the roof sketch, not the load.
    p.push_back({QStringLiteral("numero di falde"), true, RecNumFalde,
                 [](QByteArray &f) { Intero(f, RecNumFalde, 2); }, false});
    // The description lines, which hold every factor: one factor changed in the text.
    p.push_back({QStringLiteral("descrizione neve"), true, RecDescrCaricoNeve,
                 [](QByteArray &f) { CambiaFattore(f, RecDescrCaricoNeve, 0); }});
    p.push_back({QStringLiteral("descrizione vento"), false, RecDescrCaricoVento,
                 [](QByteArray &f) { CambiaFattore(f, RecDescrCaricoVento, '='); }});
    p.push_back({QStringLiteral("zona vento"), false, RecZonaVento, [](QByteArray &f) { Intero(f, RecZonaVento, 3); }});
    p.push_back({QStringLiteral("classe di rugosità"), false, RecClasseRugosita,
                 [](QByteArray &f) { f[(RecClasseRugosita - 1) * 128] = 'C'; }});
    return p;
}

// The same parameter changed in a load-analysis file, which keeps the snow parameters
// only; false for one it does not keep.
bool CambiaNelFileAnalisi(int rec, DatiFileAnalisi &d)
{
    switch (rec) {
    case RecCoefFormaNeve: d.CoefFormaNeve += 0.15f; return true;
    case RecCoefEsposizione: d.CoefEsposizione += 0.15f; return true;
    case RecCoefTermico: d.CoefTermico += 0.15f; return true;
    case RecZonaNeve: d.ZonaNeve = QStringLiteral("Im"); return true;
    case RecParapetto: d.Parapetto = 1; return true;
    case RecNumFalde: d.NumFalde = 2; return true;
    case RecDescrCaricoNeve: d.DescrCaricoNeve[0] = d.DescrCaricoNeve[0] == u'0' ? u'1' : u'0'; return true;
    case RecDescrCaricoVento: {
        const qsizetype i = d.DescrCaricoVento.indexOf(u'=') + 1;
        d.DescrCaricoVento[i] = d.DescrCaricoVento[i] == u'1' ? u'2' : u'1';
        return true;
    }
    default: return false;
    }
}

class ParametriNeveVento : public Sovraccarichi
{
protected:
    void SetUp() override
    {
        Sovraccarichi::SetUp();
        // Both loads as their windows compute them at 800 m on a floor at 45°.
        ModOrvantoSL &p = Prog;
        p.Hsl = 800;
        p.InclinazioneSolaio = 45;
        p.ZonaNeve = QStringLiteral("Ia");
        p.CoefEsposizione = p.CoefTermico = 1;
        p.NumFalde = 1;
        p.Parapetto = 0;
        p.CoefFormaNeve = 0.4f;
        const RisultatoNeve n = NeveDelProgetto(p);
        ASSERT_TRUE(n.calcolato());
        p.ConNeve = 1;
        p.DescrCaricoNeve = n.descrizione;
        p.CaricoNeve = n.qs;
        p.ZonaVento = 4;
        p.ClasseRugosita = QStringLiteral("D");
        p.DistanzaMare = 50;
        p.Hedificio = 4;
        p.Ctop = p.Cdin = 1;
        p.Cpres = 0.4f;
        const RisultatoVento v = VentoDelProgetto(p);
        ASSERT_TRUE(v.completo);
        p.ConVento = 1;
        p.DescrCaricoVento = v.descrizione;
        p.CaricoVento = v.p;
        p.VelRif = v.vb;
        p.CatEsposizione = v.categoria;
        p.Cesp = v.ce;
    }

    // "Registra" on the window as it opens over the project; the message it gave, if any.
    bool registra(sovraccarichi &w, QString &detto)
    {
        const int prima = prompts.messaggi.size();
        const bool ok = w.Command1_Click();
        detto = prompts.messaggi.size() > prima ? prompts.messaggi.last().testo : QString();
        return ok;
    }
};

} // namespace

TEST_F(ParametriNeveVento, TheLoadsAsTheirParametersGiveThemAreRegistered)
{
    sovraccarichi &w = apri();
    QString detto;
    EXPECT_TRUE(registra(w, detto)) << detto.toStdString();
}

// Each parameter changed alone in a project file: the project read, its load window
// opened, "Registra" refuses the load it belongs to and names it.
TEST_F(ParametriNeveVento, EveryParameterChangedInAProjectFileIsRefusedNamingTheLoad)
{
    QBuffer b;
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    ASSERT_TRUE(ScriviDatiProgetto(b, Prog, VersioneFileProgetto()));
    const QByteArray buono = b.data();
    const ModOrvantoSL base = Prog;
    for (const Parametro &c : Parametri()) {
        SCOPED_TRACE(c.nome.toStdString());
        QByteArray file = buono;
        c.cambia(file);
        ASSERT_NE(file, buono);
        QBuffer l(&file);
        ASSERT_TRUE(l.open(QIODevice::ReadOnly));
        ModOrvantoSL letto = base;
        ASSERT_EQ(LeggiDatiProgetto(l, letto, VersioneFileProgetto()).esito, LetturaProgetto::Esito::Letto);
        Prog = letto;
        sovraccarichi &w = apri();
        QString detto;
        const bool registrato = registra(w, detto);
        EXPECT_EQ(registrato, !c.caricoCambia) << detto.toStdString();
        if (c.caricoCambia) {
            EXPECT_TRUE(detto.contains(c.neve ? QStringLiteral("Carico da neve") : QStringLiteral("Carico da vento")))
                << detto.toStdString();
            EXPECT_TRUE(detto.contains(QStringLiteral("non è stata registrata"))) << detto.toStdString();
            EXPECT_EQ(Prog.CaricoNeve, letto.CaricoNeve);
            EXPECT_EQ(Prog.CaricoVento, letto.CaricoVento);
        }
        w.Modificato = 0;
        sovraccarichi::scarica();
        Prog = base;
    }
}

// The same in a load-analysis file, which keeps the snow's parameters and both description
// lines (not the wind's parameters):
// the file saved from the project, one parameter changed, opened, "Registra". A file that
// says what the loads were computed with, written again with the parameter changed, says
// that the snow's shape coefficient was chosen at this slope: the parapet, which only
// gives the coefficient the window proposes, then leaves the load as it is.
TEST_F(ParametriNeveVento, EveryParameterALoadFileKeepsChangedIsRefusedNamingTheLoad)
{
    const ModOrvantoSL base = Prog;
    const QString file = percorso(QStringLiteral("analisi.ACS"));
    int provati = 0;
    for (const bool dice : {false, true})
    for (Parametro c : Parametri()) {
        SCOPED_TRACE(c.nome.toStdString() + (dice ? " / computed with said" : " / earlier file"));
        if (dice && c.record == RecParapetto)
            c.caricoCambia = false;
        sovraccarichi &w = apri();
        prompts.nomeFile(file);
        w.aprisalv(QStringLiteral("SalvaConNome"));
        LetturaAnalisi l = LeggiFileAnalisi(file);
        ASSERT_EQ(l.esito, LetturaAnalisi::Esito::Letto);
        if (!CambiaNelFileAnalisi(c.record, l.dati)) {
            EXPECT_FALSE(c.neve) << "a snow field the load file does not keep";
            EXPECT_NE(c.record, RecDescrCaricoVento) << "the wind description is kept";
            w.Modificato = 0;
            sovraccarichi::scarica();
            continue;
        }
        ++provati;
        if (!dice)
            l.dati.calcolo = {};
        ASSERT_TRUE(SalvaFileAnalisi(file, l.dati));
        prompts.nomeFile(file);
        w.aprisalv(QStringLiteral("Apri"));
        ASSERT_EQ(w.Text13->text(), file);
        QString detto;
        const bool registrato = registra(w, detto);
        EXPECT_EQ(registrato, !c.caricoCambia) << detto.toStdString();
        if (c.caricoCambia) {
            EXPECT_TRUE(detto.contains(c.neve ? QStringLiteral("Carico da neve") : QStringLiteral("Carico da vento")))
                << detto.toStdString();
            EXPECT_EQ(Prog.CaricoNeve, base.CaricoNeve);
            EXPECT_EQ(Prog.DescrCaricoNeve, base.DescrCaricoNeve);
            EXPECT_EQ(Prog.DescrCaricoVento, base.DescrCaricoVento);
        }
        w.Modificato = 0;
        sovraccarichi::scarica();
        Prog = base;
    }
    EXPECT_GT(provati, 4);
}
