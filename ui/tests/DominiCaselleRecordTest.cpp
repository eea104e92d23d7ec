// Every numeric box that fills a project value against the rule of the project-file
// record that holds it, generated from the windows' own lists of boxes: the box takes the
// record's domain, or a narrower one listed here as intended. A box widened alone, or a
// record narrowed alone, fails here.
#include <QBuffer>
#include <QLineEdit>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "FinestreUiDiProva.h"
#include "StatoProgramma.h"
#include "core/FileProgetto.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "loads/AnalisiCarichi.h"
#include "core/CaricoNeve.h"
#include "core/CaricoVento.h"
#include "ui/CaselleGeometria.h"
#include "ui/frecform.h"
#include "ui/frmCoefSic.h"
#include "platform/Regionale.h"

namespace {

namespace F = FormatoProgetto;

struct RigaCasella
{
    std::string finestra, casella;
    Dominio dominio;
    int record;
};

// Boxes that take less than their record holds, and why. None: a box that took less would
// refuse, unchanged, a value another window entered (the deflection dialog opened on a
// camber of -1 the geometry window recorded).
struct Stretto
{
    const char *finestra, *casella, *motivo;
};
const std::vector<Stretto> Piu_Stretti;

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

QByteArray RecordDelProgetto(int rec)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ScriviDatiProgetto(file, Prog, VersioneFileProgetto()));
    return file.data().mid(F::Posizione(rec), F::DimensioneRecord);
}

// Two values well inside a domain, neither 0.
std::array<double, 2> DueValori(const Dominio &d)
{
    return {d.minimo + (d.massimo - d.minimo) * 0.25, d.minimo + (d.massimo - d.minimo) * 0.625};
}

// Each box of the dialogs that record into the project, and of the load window's
// "Registra", fills the record its row names: recorded at two values, the project file
// differs in that record. (The geometry, snow and wind boxes have theirs where their
// bounds are tried.)
TEST_F(DominiCaselleRecord, EveryDialogAndLoadBoxFillsTheRecordItsRowNames)
{
    Imposta_CoefNormativi_Default();
    DimensionaListe(Prog);
    const ModOrvantoSL iniziale = Prog;
    const auto registrato = [&](auto &&registra, int rec) {
        QList<QByteArray> record;
        for (int k = 0; k < 2; ++k) {
            Prog = iniziale;
            registra(k);
            record << RecordDelProgetto(rec);
        }
        EXPECT_NE(record[0], record[1]) << "record " << rec << " holds the same for both values";
    };
    for (int riga = 0; riga < frmCoefSic().Caselle().size(); ++riga) {
        SCOPED_TRACE("frmCoefSic row " + std::to_string(riga));
        registrato(
            [&](int k) {
                frmCoefSic w;
                const frmCoefSic::Casella c = w.Caselle()[riga];
                c.casella->setText(Regionale::TestoNumero(DueValori(c.dominio)[k]));
                w.Command1_Click();
            },
            frmCoefSic().Caselle()[riga].record);
    }
    for (int riga = 0; riga < frecform().Caselle().size(); ++riga) {
        SCOPED_TRACE("frecform row " + std::to_string(riga));
        registrato(
            [&](int k) {
                frecform w;
                const frecform::Casella c = w.Caselle()[riga];
                // Whole numbers: the limits take no decimals.
                c.casella->setText(Regionale::TestoNumero(std::round(DueValori(c.dominio)[k])));
                w.Command1_Click();
            },
            frecform().Caselle()[riga].record);
    }
    using C = ErroreRegistra::Casella;
    for (const CasellaRegistra &c : CaselleRegistra())
        for (int i = 1; i <= c.elementi; ++i) {
            SCOPED_TRACE("load box " + std::to_string(int(c.casella)) + " element " + std::to_string(i));
            registrato(
                [&](int k) {
                    BoxCarichi b;
                    const QString t = Regionale::TestoNumero(DueValori(c.dominio)[k]);
                    switch (c.casella) {
                    case C::ValorePermanente:
                        b.permanenteIncluso[i] = true;
                        b.valorePermanente[i] = t;
                        break;
                    case C::ValoreLungaDurata:
                        b.lungaDurataInclusa[i] = true;
                        b.valoreLungaDurata[i] = t;
                        break;
                    case C::DistribuitoCategoria:
                        ScegliCategoria(b, 5);
                        b.distribuitoCategoria[5] = t;
                        break;
                    case C::ConcentratoCategoria:
                        ScegliCategoria(b, 5);
                        b.concentratoCategoria[5] = t;
                        break;
                    }
                    ASSERT_FALSE(ControllaRegistra(b).has_value());
                    RegistraAnalisi(b, Prog);
                },
                c.record(i));
        }
}

} // namespace
