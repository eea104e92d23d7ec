// Every numeric box that fills a project value against the rule of the project-file
// record that holds it, generated from the windows' own lists of boxes: the box takes the
// record's domain, or a narrower one listed here as intended. A box widened alone, or a
// record narrowed alone, fails here.
#include <QLineEdit>
#include <gtest/gtest.h>
#include <vector>

#include "FinestreUiDiProva.h"
#include "StatoProgramma.h"
#include "core/FileProgetto.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "loads/AnalisiCarichi.h"
#include "loads/CaricoNeve.h"
#include "loads/CaricoVento.h"
#include "ui/CaselleGeometria.h"
#include "ui/frecform.h"
#include "ui/frmCoefSic.h"

namespace {

namespace F = FormatoProgetto;

struct RigaCasella
{
    std::string finestra, casella;
    Dominio dominio;
    int record;
};

// Boxes that take less than their record holds, and why.
const struct
{
    const char *finestra, *casella, *motivo;
} Piu_Stretti[] = {
    {"neve", "Altezza Livello Mare", "the snow takes no site below the sea; the wind's does"},
    {"frecform", "Text1", "a limit of 0 (no deflection check) is the geometry window's to enter"},
    {"frecform", "Text2", "a limit of 0 (no deflection check) is the geometry window's to enter"},
    {"frecform", "Text3", "a camber below 0 is the geometry window's to enter"},
};

bool Intenzionale(const RigaCasella &r)
{
    for (const auto &p : Piu_Stretti)
        if (r.finestra == p.finestra && r.casella == p.casella)
            return true;
    return false;
}

class DominiCaselleRecord : public TestSupport::StatoProgramma
{
protected:
    FinestreUiDiProva finestre;
    SostituzioneFinestre sostituzione{finestre};

    std::vector<RigaCasella> righe()
    {
        std::vector<RigaCasella> r;
        for (const CasellaNumerica &c : CaselleGeometria)
            r.push_back({"geometria", c.oggetto, c.dominio, c.record});
        for (const CasellaNeve &c : CoefficientiNeve())
            r.push_back({"neve", c.grandezza, c.dominio, c.record});
        r.push_back({"neve", AltitudineNeve().grandezza, AltitudineNeve().dominio, AltitudineNeve().record});
        for (const CasellaVento &c : CaselleVento())
            r.push_back({"vento", c.grandezza, c.dominio, c.record});
        const char *const carichi[] = {"ValorePermanente", "ValoreLungaDurata", "DistribuitoCategoria",
                                       "ConcentratoCategoria"};
        for (const CasellaRegistra &c : CaselleRegistra())
            for (int i = 1; i <= c.elementi; ++i)
                r.push_back({"carichi", carichi[int(c.casella)] + std::to_string(i), c.dominio, c.record(i)});
        frmCoefSic coefficienti;
        for (const frmCoefSic::Casella &c : coefficienti.Caselle())
            r.push_back({"frmCoefSic", c.casella->objectName().toStdString(), c.dominio, c.record});
        frecform freccia;
        for (const frecform::Casella &c : freccia.Caselle())
            r.push_back({"frecform", c.casella->objectName().toStdString(), c.dominio, c.record});
        return r;
    }
};

TEST_F(DominiCaselleRecord, EveryBoxTakesTheDomainOfItsRecord)
{
    const std::vector<RigaCasella> caselle = righe();
    std::vector<std::string> stretti;
    for (const RigaCasella &c : caselle) {
        SCOPED_TRACE(c.finestra + " / " + c.casella);
        const RegolaRecord regola = RegolaRecordProgetto(c.record);
        ASSERT_FALSE(regola.nome.startsWith(QStringLiteral("Record "))) << "no record of the file";
        ASSERT_TRUE(regola.dominio || regola.interi) << "a record without a domain";
        // The record's domain in the box's terms: a whole number is a real one without
        // fractions.
        const Dominio record =
            regola.dominio ? *regola.dominio : Dominio{double(regola.interi->minimo), double(regola.interi->massimo)};
        const Dominio &box = c.dominio;
        const bool uguale =
            box.minimo == record.minimo && box.massimo == record.massimo && box.minimoEscluso == record.minimoEscluso;
        if (uguale) {
            EXPECT_FALSE(Intenzionale(c)) << "listed as narrower, yet the same as its record";
            continue;
        }
        // Never wider than the record: what the box takes the file must hold.
        const bool dentro = box.minimo >= record.minimo && box.massimo <= record.massimo
            && (box.minimo != record.minimo || box.minimoEscluso || !record.minimoEscluso);
        const std::string limiti = "[" + std::to_string(box.minimo) + ", " + std::to_string(box.massimo)
            + "] against the record's [" + std::to_string(record.minimo) + ", " + std::to_string(record.massimo) + "]";
        EXPECT_TRUE(dentro) << "the box takes values its record does not hold: " << limiti;
        if (dentro) {
            EXPECT_TRUE(Intenzionale(c)) << "narrower than its record, and not listed as intended: " << limiti;
        }
        stretti.push_back(c.finestra + "/" + c.casella);
    }
    // Each listed exception is a box of the lists, still narrower.
    for (const auto &p : Piu_Stretti)
        EXPECT_NE(std::find(stretti.begin(), stretti.end(), std::string(p.finestra) + "/" + p.casella), stretti.end())
            << p.finestra << " / " << p.casella << " listed as narrower, not found narrower";
}

// The boxes of a window fill different values: two rows naming one record are a copy
// left unchanged.
TEST_F(DominiCaselleRecord, NoTwoBoxesOfAWindowFillOneRecord)
{
    const std::vector<RigaCasella> caselle = righe();
    for (size_t i = 0; i < caselle.size(); ++i)
        for (size_t j = i + 1; j < caselle.size(); ++j)
            if (caselle[i].finestra == caselle[j].finestra) {
                EXPECT_NE(caselle[i].record, caselle[j].record)
                    << caselle[i].finestra << ": " << caselle[i].casella << " and " << caselle[j].casella;
            }
}

} // namespace
