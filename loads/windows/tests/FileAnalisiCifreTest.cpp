// A load-analysis file is shown with every digit it holds: each number of the file, given
// more digits than its box's pattern, stands in its box after "Apri" as the file holds it,
// and "Registra" without a change records exactly that.
#include <QLineEdit>
#include <utility>
#include <vector>

#include "core/FormatoProgetto.h"
#include "platform/Regionale.h"
#include "sovraccarichiProva.h"

using Regionale::TestoNumero;

namespace {

namespace F = FormatoProgetto;

// The file's snow and wind rows made those of its own values: the description lines and,
// unless the row is the one under test, the loads a computation gives.
void RigheDaiValori(DatiFileAnalisi &d, const ModOrvantoSL &progetto, bool caricoNeve, bool caricoVento)
{
    FinestraNeve n;
    n.zona = ZonaNeveDaCodice(d.ZonaNeve);
    n.altitudine = TestoNumero(d.Hsl);
    n.coefficienteForma = TestoNumero(d.CoefFormaNeve);
    n.esposizione = TestoNumero(d.CoefEsposizione);
    n.coefficienteTermico = TestoNumero(d.CoefTermico);
    const RisultatoNeve rn = Calcola_qs(n);
    ASSERT_TRUE(rn.calcolato());
    d.DescrCaricoNeve = rn.descrizione;
    if (!caricoNeve)
        d.CaricoNeve = rn.qs;
    FinestraVento v;
    v.zona = progetto.ZonaVento;
    v.classe = progetto.ClasseRugosita;
    v.altitudine = TestoNumero(d.Hsl);
    v.distanzaMare = TestoNumero(progetto.DistanzaMare);
    v.altezzaEdificio = TestoNumero(progetto.Hedificio);
    v.coefficienteTopografia = TestoNumero(progetto.Ctop);
    v.coefficienteDinamico = TestoNumero(progetto.Cdin);
    v.coefficientePressione = TestoNumero(progetto.Cpres);
    const RisultatoVento rv = Calcola_P(v);
    ASSERT_TRUE(rv.completo);
    d.DescrCaricoVento = rv.descrizione;
    if (!caricoVento)
        d.CaricoVento = rv.p;
}

} // namespace

TEST_F(Sovraccarichi, EveryNumberOfALoadFileShowsAndIsRegisteredWithEveryDigit)
{
    // Zone II below 200 m (qsk 1,00), a flat floor; wind with suction (cp −0,60): zone 4
    // at 150 m, p = 490·1,8005·(−0,60) = −529,4 N/m², −0,53 kN/m².
    Prog.InclinazioneSolaio = 0;
    Prog.Cpres = -0.6f;
    const struct Riga
    {
        float DatiFileAnalisi::*dato;
        float value;
        const char *testo; // the box, as the project's boxes show the value
        QLineEdit *sovraccarichi::*casella;
        float ModOrvantoSL::*registrato;
    } righe[] = {
        // 0,80·1,00·1,293125·1,00 = 1,0345: the load, 1,03 to two decimals.
        {&DatiFileAnalisi::CaricoNeve, 1.0345f, "1,0345", &sovraccarichi::txtCarNeve, &ModOrvantoSL::CaricoNeve},
        {&DatiFileAnalisi::Hsl, 150.25f, "150,25", &sovraccarichi::Text7, &ModOrvantoSL::Hsl},
        {&DatiFileAnalisi::CoefFormaNeve, 0.80125f, "0,80125", &sovraccarichi::Text9, &ModOrvantoSL::CoefFormaNeve},
        {&DatiFileAnalisi::CoefEsposizione, 1.0625f, "1,0625", &sovraccarichi::Text10, &ModOrvantoSL::CoefEsposizione},
        {&DatiFileAnalisi::CoefTermico, 0.9375f, "0,9375", &sovraccarichi::Text16, &ModOrvantoSL::CoefTermico},
        // As the wind window computes one: −533,56 N/m².
        {&DatiFileAnalisi::CaricoVento, -0.53356f, "-0,53356", &sovraccarichi::txtCarVento, &ModOrvantoSL::CaricoVento},
    };
    // The project-file record of each field, as the file's own list of numbers names them.
    const std::vector<std::pair<float DatiFileAnalisi::*, int>> recordi = {
        {&DatiFileAnalisi::CaricoNeve, F::RecCaricoNeve},
        {&DatiFileAnalisi::Hsl, F::RecHsl},
        {&DatiFileAnalisi::CoefFormaNeve, F::RecCoefFormaNeve},
        {&DatiFileAnalisi::CoefEsposizione, F::RecCoefEsposizione},
        {&DatiFileAnalisi::CoefTermico, F::RecCoefTermico},
        {&DatiFileAnalisi::CaricoVento, F::RecCaricoVento},
    };
    const auto recordDi = [&recordi](float DatiFileAnalisi::*dato) {
        for (const auto &[d, record] : recordi)
            if (d == dato)
                return record;
        return 0;
    };
    for (const CampoRealeAnalisi &campo : CampiRealiAnalisi(1)) {
        bool conRiga = false;
        for (const Riga &r : righe)
            conRiga = conRiga || recordDi(r.dato) == campo.recordProgetto;
        EXPECT_TRUE(conRiga) << "the number of record " << campo.record << " has no row";
    }

    const ModOrvantoSL progetto = Prog;
    for (const Riga &r : righe) {
        SCOPED_TRACE(r.testo);
        DatiFileAnalisi d;
        d.categoria = 1;
        d.ripartito = QStringLiteral("2,00");
        d.concentrato = QStringLiteral("2,00");
        d.ConNeve = 1;
        d.ConVento = 1;
        d.ZonaNeve = QStringLiteral("II");
        d.Hsl = 150;
        d.CoefFormaNeve = 0.8f;
        d.CoefEsposizione = 1;
        d.CoefTermico = 1;
        d.NumFalde = 1;
        if (r.dato == &DatiFileAnalisi::CaricoNeve)
            d.CoefEsposizione = 1.293125f;
        d.*r.dato = r.value;
        RigheDaiValori(d, progetto, r.dato == &DatiFileAnalisi::CaricoNeve, r.dato == &DatiFileAnalisi::CaricoVento);
        const QString file = percorso(QStringLiteral("cifre.ACS"));
        ASSERT_TRUE(SalvaFileAnalisi(file, d));

        sovraccarichi &w = apri();
        prompts.nomeFile(file);
        w.aprisalv(QStringLiteral("Apri"));
        ASSERT_EQ(w.Text13->text(), file);
        EXPECT_EQ((w.*r.casella)->text(), QString::fromUtf8(r.testo));
        ASSERT_TRUE(w.Command1_Click()) << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(Prog.*r.registrato, r.value);
        EXPECT_EQ((w.*r.casella)->text(), QString::fromUtf8(r.testo));

        w.Modificato = 0;
        sovraccarichi::scarica();
        Prog = progetto;
    }
}
