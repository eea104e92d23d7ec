// The shipped example project: the file holds exactly what the record it was written from
// holds.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include "core/FileProgetto.h"
#include "core/ModOrvantoSL.h"
#include "SupportoFileProgetto.h"

// The example project shipped in examples/: a residential floor of IPE 200 beams in S275
// at 100 cm, span 4,50 m, hollow tiles and lightweight concrete fill, its loads recorded
// through the load window. The committed file must be what this record writes.

namespace {

ModOrvantoSL SolaioIPE()
{
    // The default factors, set on the program-wide record and copied.
    const ModOrvantoSL salvato = Prog;
    Imposta_CoefNormativi_Default();
    ModOrvantoSL p;
    p.GammaG1 = Prog.GammaG1, p.GammaG2 = Prog.GammaG2, p.GammaGQ = Prog.GammaGQ, p.GammaM = Prog.GammaM;
    p.x0i = Prog.x0i, p.x1i = Prog.x1i, p.x2i = Prog.x2i;
    Prog = salvato;

    p.LuceSolaio = 4.5f;
    p.InclinazioneSolaio = 0;
    p.InterasseProfili = 100;
    p.MontaIniziale = 0;
    p.RapportoFrecciaMax = 250;
    p.RapportoFrecciaVar = 300;

    // Section 30 and steel 2 of the shipped archives.
    p.NumProfilo = 30;
    p.NomeSezione = QStringLiteral("IPE 200");
    p.CategoriaProfilo = QStringLiteral("IPE: Profili IPE ad ali parallele");
    p.AltezzaProfilo = 200;
    p.BaseProfilo = 100;
    p.SpessoreAnima = 5.6f;
    p.SpessoreAli = 8.5f;
    p.AreaSezione = 28.5f;
    p.PesoProfilo = 22.4f;
    p.InerziaY = 1943;
    p.ModResY = 194.3f;
    p.RaggioInerziaY = 8.26f;
    p.InerziaZ = 142.4f;
    p.ModResZ = 28.47f;
    p.RaggioInerziaZ = 2.24f;

    p.NumMateriale = 2;
    p.NomeAcciaio = QStringLiteral("S275");
    p.Fyk = 275;
    p.Ftk = 430;
    p.ModuloElastico = 210000;

    p.ConTavelloni = Vero;
    p.SpessoreTavelloni = 6;
    p.PesoSpecTavelloni = 800;
    p.PesoSpecCls = 1600; // lightweight concrete fill

    p.TipoVincolo = ValoreInt16(1); // simply supported
    p.DivMomentoEstremi = ValoreInt16(0);
    p.DivMomentoMezzeria = ValoreInt16(8);

    const struct
    {
        float sel, val;
        const char *descr;
    } permanenti[] = {
        // Included items carry the load window's captions, as "Registra" writes them.
        {1, 0.56f, "Intonaco  (1,5cm)  . . . . . . . . . . . . . . . . . . . . . . . . . ."},
        {1, 0.40f, "Malta di allettamento (3,0cm) . . . . . . . . . . . . . . . . . . ."},
        {1, 0.30f, "Pavimento in gomma, linoleum, etc. . . . . . . . . . . . . . ."},
        {1, 0.40f, "Pavimento in legno . . . . . . . . . . . . . . . . . . . . . . . . . ."},
        {0, 0.20f, "Controsoffitto e impianti"}, // not included: as recorded before
    };
    for (int i = 0; i < int(std::size(permanenti)); ++i) {
        p.SelPermanenti[i + 1] = permanenti[i].sel;
        p.ValPermanenti[i + 1] = permanenti[i].val;
        p.DescrPermanenti[i + 1] = QString::fromUtf8(permanenti[i].descr);
    }
    p.G2 = 1.66f;

    p.CatEdif = 1; // A, residential
    p.TipoVarMedia = 1;
    p.DescrVarMedia = QStringLiteral("Ambienti ad uso residenziale . . . . . . . . . . . . . . . . ");
    p.ValVarMedia[1] = 2;
    p.ValVarMedia[2] = 2;
    p.Qk2 = 2;
    p.Qk2Conc = 2;

    p.Hsl = 150;
    p.ZonaNeve = QStringLiteral("II");
    p.ZonaVento = 3;
    p.Cpres = 0.4f;
    p.VerificaEseguita = 0;
    return p;
}

// The example is an input shipped with the program: it is compared, never rewritten by a
// test, so a change of the format on both the reading and the writing side shows here.
TEST(Esempio, SolaioIPEHoldsTheRecordItDescribes)
{
    QFile file(QStringLiteral(EXAMPLES_DIR "/solaio-IPE.ORX"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "examples/solaio-IPE.ORX";
    const QByteArray esempio = file.readAll();
    const QByteArray scritto = SupportoFileProgetto::Scrivi(SolaioIPE(), VersioneFileProgetto());
    ASSERT_EQ(esempio.size(), scritto.size());
    for (int rec = 1; rec <= SupportoFileProgetto::Records; ++rec)
        EXPECT_EQ(SupportoFileProgetto::RecordDi(esempio, rec).toHex(' ').toStdString(),
                  SupportoFileProgetto::RecordDi(scritto, rec).toHex(' ').toStdString())
            << "record " << rec;

    file.seek(0);
    ModOrvantoSL letto;
    ASSERT_EQ(LeggiDatiProgetto(file, letto, VersioneFileProgetto()).esito, LetturaProgetto::Esito::Letto);
    SupportoFileProgetto::AttendiUguali(letto, SolaioIPE());
}

} // namespace
